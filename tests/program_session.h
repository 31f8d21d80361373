// A program's routine run against the in-memory screen, with typed lines,
// in a fresh directory for its reports.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cp850.h"
#include "screen_rows.h"
#include "screen_rows.h"
#include "platform.h"
#include "memory_console.h"
#include "temp_directory.h"

struct ProgramSession {
    TempDirectory directory;
    MemoryConsole device;

    void run(void (*routine)(), std::string_view typed) {
        device.type(typed);
        routine();
    }
    std::string row(int y) const { return device.row(y); }
    // Rows first to last in UTF-8, trailing blanks removed.
    std::vector<std::string> rows(int first, int last) const {
        std::vector<std::string> texts;
        for (int y = first; y <= last; ++y) texts.push_back(cp850::toUtf8(row(y)));
        return texts;
    }
    std::string report(const std::string& name) const { return TempDirectory::contents(name); }

    // The two lines every report begins with.
    static std::string reportHead() { return " \r\n  " + std::string(bannerLine()) + "\r\n"; }
};

// The report lines joined with CR LF after each, as the file holds them.
inline std::string reportLines(std::initializer_list<std::string_view> lines) {
    std::string all;
    for (auto line : lines) all += std::string(line) + "\r\n";
    return all;
}

// The routine, given the typed lines, ends with run error `number` and exit
// code 4 right below the row that ends in `lastEcho`: no result row follows.
inline void expectRunErrorBelow(void (*routine)(), std::string_view typed, const std::string& lastEcho,
                                int number) {
    ProgramSession session;
    EXPECT_EXIT(
        {
            installFaultHandlers();
            session.run(routine, typed);
        },
        testing::ExitedWithCode(4),
        lastEcho + "\nRunError #" + std::to_string(number) + " at [0-9A-F]{8}\n+$");
}

// Each typed input ends with its run error right below its last echo.
struct FaultCase {
    std::string typed;
    const char* lastEcho;
    int runError;
};
inline void expectRunErrorsBelow(void (*routine)(), std::initializer_list<FaultCase> cases) {
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.typed);
        expectRunErrorBelow(routine, c.typed, c.lastEcho, c.runError);
    }
}
