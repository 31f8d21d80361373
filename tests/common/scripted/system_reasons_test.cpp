// The system's reasons in German, whatever the locale.
#include <gtest/gtest.h>

#include <cerrno>

#include "system_reasons.h"

namespace {

TEST(SystemReasons, InGermanWordsOrByNumber) {
    EXPECT_EQ(reasonInGerman(ENOSPC), "kein Platz auf dem Gerät");
    // The LineReader test for a failed read expects these same words after "ist nicht lesbar: ",
    // so a rewording must change both.
    EXPECT_EQ(reasonInGerman(EISDIR), "ist ein Verzeichnis");
    EXPECT_EQ(reasonInGerman(EACCES), "Zugriff verweigert");
    EXPECT_EQ(reasonInGerman(ENOENT), "nicht gefunden");
    EXPECT_EQ(reasonInGerman(EBADF), "nicht geöffnet");
    // Far above the errno values systems define, so it reaches the fallback, which keeps the
    // number.
    EXPECT_EQ(reasonInGerman(99999), "Systemfehler 99999");
}

}  // namespace
