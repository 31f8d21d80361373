// Checks on a terminal session, each explaining a failure with the screen,
// the differing report lines or the changed terminal modes; and the texts
// every program shows.
#pragma once

#include <gtest/gtest.h>
#include <termios.h>

#include <string>
#include <string_view>
#include <vector>

#include "temp_directory.h"
#include "terminal_session.h"
#include "worked_examples.h"

// The built binary of a program, by name ("Colum3").
inline std::string programPath(std::string_view name) {
    return std::string(PROGRAMS_DIR) + "/" + std::string(name);
}

// UTF-8 text as code page 850 bytes; throws on a character the code page lacks.
std::string toCp850(std::string_view utf8);

// Rows are compared without trailing blanks, so `text` may end in the blank
// a prompt leaves before the input.

// Row `row` reads `text`, waiting for it to appear.
::testing::AssertionResult rowBecomes(TerminalSession& term, int row, std::string_view text);
// Row `row` reads `text` and the cursor stands at (column, row): the program
// has written everything up to the point where it waits for a key.
::testing::AssertionResult waitsAt(TerminalSession& term, int row, std::string_view text, int column);
// Row `row` reads `text` and the cursor stands right behind it (behind its
// trailing blanks too): the program waits for input typed there.
::testing::AssertionResult waitsBehind(TerminalSession& term, int row, std::string_view text);

// The report file holds `expectedUtf8` as code page 850 lines, each ended by
// CR LF and nothing after the last. Line 2 holds the credits line: it must
// start with two blanks and carry the same text as `bannerRow` (screen row 2,
// whose text starts at column 4).
::testing::AssertionResult reportMatches(const std::string& path,
                                         const std::vector<std::string>& expectedUtf8,
                                         const std::string& bannerRow);

// The same for the report a worked example saves.
inline ::testing::AssertionResult reportMatches(const std::string& path, const WorkedExample& example,
                                                const std::string& bannerRow) {
    std::vector<std::string> lines = {" ", "  (credits line)"};
    lines.insert(lines.end(), example.report.begin(), example.report.end());
    return reportMatches(path, lines, bannerRow);
}

// The pty's settings `now` are those of `before`.
::testing::AssertionResult sameModes(const termios& before, const termios& now);
// The program ended by itself and left the pty's settings as they were
// before it started.
::testing::AssertionResult terminalRestored(const TerminalSession& term);

// Screen row 2 holds the credits line starting at column 4.
::testing::AssertionResult bannerAtColumn4(const std::string& row2);

// Texts every program shows.
inline constexpr std::string_view retryMessage = "Fehlerhafte Eingabe! Bitte verbessern: ";
inline constexpr std::string_view saveMenu = "   (1) Daten in Datei speichern ? (2) Weiter ? ";
inline constexpr std::string_view repeatMenu = "   (1) Weitere Eingabe ? (2) Beenden ? ";
inline constexpr std::string_view overwriteNote =
    "   Ein vorhandener Dateiname wird ohne Nachfrage überschrieben !";
