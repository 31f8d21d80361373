// Which key a key event of the Windows console is, as a table of cases.
// The mapping is pure, so it runs on every platform.
#include "key_event.h"

#include <gtest/gtest.h>

namespace {

// Runs hand-built console events through keyOfEvent and compares the result with the key expected
// for each. An event is written as character, virtual key, scan code and modifier bits, which the
// four constants here supply; a key is a code page 850 character and a scan code. Keys without a
// character, such as Home, come out as character 0 plus a scan code, and events that stand for no
// key give an empty optional.
constexpr unsigned long leftCtrl = 0x0008, rightCtrl = 0x0004, shift = 0x0010, leftAlt = 0x0002;

TEST(KeyOfEvent, GivesTheModelsKeyOrNothing) {
    struct Case {
        const char* what;
        ConsoleKeyEvent event;
        std::optional<Key> key;
    };
    // Ctrl gives some keys a second scan code: Left is 0x4B, with Ctrl 0x73. Delete has none, so
    // Ctrl+Delete stays 0x53.
    const Case cases[] = {
        {"a letter keeps its scan code", {u'a', 0x41, 0x1E, 0}, Key{'a', 0x1E}},
        {"Enter", {u'\r', 0x0D, 0x1C, 0}, Key{'\r', 0x1C}},
        {"Backspace", {u'\b', 0x08, 0x0E, 0}, Key{0x08, 0x0E}},
        {"Esc has no character in the event", {0, 0x1B, 0x01, 0}, Key{0x1B, 0x01}},
        {"an umlaut in code page 850", {u'ü', 0, 0, 0}, Key{0x81, 0}},
        {"the sharp s", {u'ß', 0, 0x0C, 0}, Key{0xE1, 0x0C}},
        {"Alt with a letter types the letter", {u'x', 0x58, 0x2D, leftAlt}, Key{'x', 0x2D}},
        {"the euro sign is not in code page 850", {u'€', 0, 0, 0}, std::nullopt},
        {"a surrogate half", {0xD83D, 0, 0, 0}, std::nullopt},
        {"Shift alone", {0, 0x10, 0x2A, shift}, std::nullopt},
        {"Ctrl alone", {0, 0x11, 0x1D, leftCtrl}, std::nullopt},
        {"Caps Lock", {0, 0x14, 0x3A, 0}, std::nullopt},
        {"Home", {0, 0x24, 0x47, 0}, Key{0, 0x47}},
        {"Left by its virtual key, whatever the scan code", {0, 0x25, 0, 0}, Key{0, 0x4B}},
        {"Delete", {0, 0x2E, 0x53, 0}, Key{0, 0x53}},
        {"Page Down", {0, 0x22, 0x51, 0}, Key{0, 0x51}},
        {"F1", {0, 0x70, 0x3B, 0}, Key{0, 0x3B}},
        {"F10", {0, 0x79, 0x44, 0}, Key{0, 0x44}},
        {"F12 has the PC's scan code, not the event's", {0, 0x7B, 0x58, 0}, Key{0, 0x86}},
        {"Shift leaves the plain key", {0, 0x26, 0x48, shift}, Key{0, 0x48}},
        {"Ctrl+Left", {0, 0x25, 0x4B, leftCtrl}, Key{0, 0x73}},
        {"right Ctrl+Page Up", {0, 0x21, 0x49, rightCtrl}, Key{0, 0x84}},
        {"Ctrl+Delete has no Ctrl code of its own", {0, 0x2E, 0x53, leftCtrl}, Key{0, 0x53}},
        {"Ctrl+F1 likewise", {0, 0x70, 0x3B, leftCtrl}, Key{0, 0x3B}},
        {"the Windows key", {0, 0x5B, 0x5B, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Key> key = keyOfEvent(c.event);
        // Must be fatal: if only one side held a key, the block below would read an empty optional
        // or skip the difference.
        ASSERT_EQ(key.has_value(), c.key.has_value()) << c.what;
        if (key) {
            EXPECT_EQ(key->character, c.key->character) << c.what;
            EXPECT_EQ(key->scan, c.key->scan) << c.what;
        }
    }
}

}  // namespace
