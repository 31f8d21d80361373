// A program's routine run against the in-memory screen, with typed lines,
// in a fresh directory for its reports.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cp850.h"
#include "memory_console.h"
#include "platform.h"
#include "screen_rows.h"
#include "temp_directory.h"

struct ProgramSession {
    TempDirectory directory;
    MemoryConsole device;

    void run(void (*routine)(), std::string_view typed) {
        device.type(typed);
        routine();
    }
    // The routine, given the typed lines, runs until it waits for a key
    // they do not hold: its screen then stands as the person sees it.
    ::testing::AssertionResult runsUntilItWaits(void (*routine)(), std::string_view typed) {
        device.type(typed);
        return ::runsUntilItWaits(routine);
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
