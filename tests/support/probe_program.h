// A program of the plainest kind for the tests of the calculation cycle and
// of the report file: one screen, a counter for the passes, one report line.
#pragma once

#include <string>
#include <string_view>

#include "cycle.h"
#include "memory_console.h"
#include "screen_rows.h"
#include "temp_directory.h"

struct ProbeProgram {
    TempDirectory directory;
    MemoryConsole device;
    int passes = 0;
    CalcCycle cycle;

    ProbeProgram() {
        cycle.pass = [this] {
            clearScreen();
            moveTo(4, 10);
            writeText("pass " + std::to_string(++passes));
            return true;
        };
        cycle.saveTitle = {"Probe"};
        cycle.exampleName = "Probe1";
        cycle.saveReport = [this](ReportFile& f) { reportLine(f, "  pass " + std::to_string(passes)); };
    }

    std::string reportOf(int pass) const {
        return " \r\n  " + std::string(bannerLine()) + "\r\n  pass " + std::to_string(pass) + "\r\n";
    }

    void run(std::string_view typed) {
        device.type(typed);
        cycle.run();
    }
};
