// What the program tests check on the in-memory screen: a whole screen row
// by row, and the run errors that end a routine right below its last echo.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "console.h"
#include "cp850.h"
#include "cycle.h"
#include "memory_program_session.h"
#include "platform.h"
#include "rows.h"
#include "worked_examples.h"

// The whole screen: the rows given, the credits line on row 2 unless
// `banner` is false, every other row blank; and, when given, the cursor at
// (column, row), both 1-based. Each differing row fails on its own, with
// the whole screen shown.
inline void expectScreen(const ProgramSession& session, const Rows& rows, bool banner = true) {
    const int screenRows = console().screen.rows;
    std::string shown;
    for (int y = 1; y <= screenRows; ++y)
        shown += std::to_string(y) + ": " + cp850::toUtf8(session.row(y)) + "\n";
    for (int y = 1; y <= screenRows; ++y) {
        std::string expected = y == 2 && banner ? "   " + cp850::toUtf8(bannerLine()) : "";
        if (auto given = rows.find(y); given != rows.end()) expected = given->second;
        EXPECT_EQ(cp850::toUtf8(session.row(y)), expected) << "row " << y << "\n" << shown;
    }
}

inline void expectScreen(const ProgramSession& session, const Rows& rows, std::pair<int, int> cursor,
                         bool banner = true) {
    expectScreen(session, rows, banner);
    EXPECT_EQ(std::make_pair(console().screen.cursorColumn + 1, console().screen.cursorRow + 1), cursor)
        << "the cursor (column, row)";
}

// A typed input that ends the routine with run error `runError` and exit
// code 4 right below the row that ends in `lastEcho` (a regular
// expression): no result row follows. `row`, when not 0, pins the row of
// the run error too.
struct FaultCase {
    std::string typed;
    std::string lastEcho;
    int runError;
    int row = 0;
};

inline void expectRunErrorsBelow(void (*routine)(), std::initializer_list<FaultCase> cases) {
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const int blankRowsBelow = c.row == 0 ? 0 : 25 - c.row;  // the in-memory screen has 25 rows
        const std::string end = c.row == 0 ? "\n+$" : "\n{" + std::to_string(blankRowsBelow + 1) + "}$";
        ProgramSession session;
        EXPECT_EXIT(
            {
                installFaultHandlers();
                session.run(routine, c.typed);
            },
            testing::ExitedWithCode(4),
            c.lastEcho + "\nRunError #" + std::to_string(c.runError) + " at [0-9A-F]{8}" + end);
    }
}

// The report the example saves, as UTF-8: every report's two first lines,
// then the example's.
inline std::string reportOf(const WorkedExample& example) {
    std::string all = cp850::toUtf8(ProgramSession::reportHead());
    for (const std::string& line : example.report) all += line + "\r\n";
    return all;
}
