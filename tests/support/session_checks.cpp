/*
 * Checks a terminal session, the report it saved and the terminal settings it left, each as a
 * gtest result whose failure message shows what was found. The screen checks wait on the session
 * for the wanted text and add a dump of the screen when it does not come. Screen text is compared
 * in UTF-8 without trailing blanks; report lines are compared as code page 850 bytes, for which
 * toCp850 converts the expected text.
 */
#include "session_checks.h"

#include "cp850.h"
#include "temp_directory.h"
#include "utf8.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// A byte string with everything outside printable ASCII as \xNN.
std::string visible(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        // Byte 0x82 comes out as \x82, so a failure message stays readable whatever the report
        // holds. A backslash is printable and stays as it is.
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string rtrim(std::string s) {
    // For an empty or all-blank string find_last_not_of gives npos, and npos + 1 is 0, so
    // everything is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace

std::string toCp850(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // Moves i past the character it reads, which is why the loop has no step of its own.
        const char32_t c = utf8::next(text, i);
        const int byte = cp850::byteOf(c);
        // Throws rather than putting in a substitute, so an expected text that the code page
        // cannot hold does not pass for a difference in the report.
        if (byte < 0) throw std::invalid_argument("no code page 850 byte for U+" + std::to_string(c));
        out += static_cast<char>(byte);
    }
    return out;
}

::testing::AssertionResult rowBecomes(TerminalSession& term, int row, std::string_view text) {
    if (term.waitForRow(row, rtrim(std::string(text)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " should read\n   |" << text << "\n"
                                         << term.screenDump();
}

::testing::AssertionResult waitsAt(TerminalSession& term, int row, std::string_view text, int column) {
    const std::string trimmed = rtrim(std::string(text));
    // Text and cursor must be right at the same moment: a row may be complete before the cursor
    // has reached its place.
    bool ok = term.waitUntil([&] {
        return term.row(row) == trimmed && term.cursor() == std::pair{column, row};
    });
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " should read\n   |" << text
                                         << "\nwith the cursor at column " << column << "\n"
                                         << term.screenDump();
}

::testing::AssertionResult waitsBehind(TerminalSession& term, int row, std::string_view text) {
    // Columns count characters, not UTF-8 bytes.
    return waitsAt(term, row, text, static_cast<int>(utf8::length(text)) + 1);
}

::testing::AssertionResult reportMatches(const std::string& path,
                                         const std::vector<std::string>& expectedUtf8,
                                         const std::string& bannerRow) {
    const std::string bytes = TempDirectory::contents(path);
    if (bytes.empty()) return ::testing::AssertionFailure() << "no report (or an empty one) at " << path;

    std::vector<std::string> lines;
    size_t start = 0;
    // For "a\r\nb\r\n" start goes 0, 3, 6 and stops at the size, giving "a" and "b". The last line
    // needs its CR LF as well.
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            return ::testing::AssertionFailure()
                   << "the report does not end with CR LF; it ends with\n  " << visible(bytes.substr(start));
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }

    std::ostringstream problems;
    for (size_t i = 0; i < std::max(lines.size(), expectedUtf8.size()); ++i) {
        const std::string expected = i < expectedUtf8.size() ? toCp850(expectedUtf8[i]) : "";
        const std::string actual = i < lines.size() ? lines[i] : "";
        if (i >= lines.size()) {
            problems << "line " << i + 1 << " is missing, expected\n    |" << visible(expected) << "|\n";
        } else if (i >= expectedUtf8.size()) {
            problems << "line " << i + 1 << " is extra:\n    |" << visible(actual) << "|\n";
        } else if (i == 1) {
            // The credits line: its text is the one on the screen.
            const std::string banner = bannerRow.size() > 3 ? bannerRow.substr(3) : "";
            // The screen row has three blanks before the credits and the report line two, hence
            // the different cuts. The text given in expectedUtf8 for this line is not compared,
            // but it must be there, or the line counts as extra.
            if (actual.rfind("  ", 0) != 0 || rtrim(actual.substr(2)) != toCp850(banner)) {
                problems << "line 2 should be two blanks and the credits line of the screen\n    |  "
                         << visible(toCp850(banner)) << "|\n  but is\n    |" << visible(actual) << "|\n";
            }
        } else if (actual != expected) {
            problems << "line " << i + 1 << " should be\n    |" << visible(expected) << "|\n  but is\n    |"
                     << visible(actual) << "|\n";
        }
    }
    if (problems.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << path << " (" << lines.size() << " lines, " << expectedUtf8.size() << " expected):\n"
           << problems.str();
}

::testing::AssertionResult sameModes(const termios& before, const termios& now) {
    std::ostringstream diff;
    // Shown in octal, the usual notation for these flags; std::dec sets the stream back for the
    // numbers that follow.
    auto flags = [&](const char* name, tcflag_t a, tcflag_t b) {
        if (a != b)
            diff << "  " << name << " was 0" << std::oct << a << ", is now 0" << b << std::dec << "\n";
    };
    flags("c_iflag", before.c_iflag, now.c_iflag);
    flags("c_oflag", before.c_oflag, now.c_oflag);
    flags("c_cflag", before.c_cflag, now.c_cflag);
    flags("c_lflag", before.c_lflag, now.c_lflag);
    // The control characters are printed as numbers, since many of them have no visible form.
    for (int i = 0; i < NCCS; ++i)
        if (before.c_cc[i] != now.c_cc[i])
            diff << "  c_cc[" << i << "] was " << int(before.c_cc[i]) << ", is now " << int(now.c_cc[i])
                 << "\n";
    if (diff.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the pty settings were not restored:\n" << diff.str();
}

::testing::AssertionResult terminalRestored(const TerminalSession& term) {
    // The settings afterwards are optional and must be checked before they are read below.
    if (!term.termiosAfter()) return ::testing::AssertionFailure() << "the program did not end by itself";
    return sameModes(term.termiosBefore(), *term.termiosAfter());
}

::testing::AssertionResult bannerAtColumn4(const std::string& row2) {
    // The length is checked first because row2[3] is read after it. A fourth blank fails, so the
    // text must start exactly at column 4.
    if (row2.size() > 3 && row2.compare(0, 3, "   ") == 0 && row2[3] != ' ')
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "row 2 should hold the credits line from column 4, but is\n   |" << row2;
}
