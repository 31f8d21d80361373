#include "program_session.h"

#include <string>

#include "cycle.h"
#include "fuzz_console.h"
#include "memory_report.h"
#include "screen_rows.h"

namespace {

// Every report begins with the common head and, once closed, ends with a
// whole line; its name is cut to 12 bytes.
void checkReports() {
    const std::string head = " \r\n  " + std::string(bannerLine()) + "\r\n";
    for (const MemoryFile& file : memoryFiles()) {
        if (file.name.size() > 12) fail("a report name longer than 12 bytes");
        if (!file.bytes.starts_with(head)) fail("a report without its head");
        if (file.closed && !file.bytes.ends_with("\r\n")) fail("a report that ends in the middle of a line");
    }
}

}  // namespace

int runProgramSession(void (*routine)(), const std::uint8_t* data, std::size_t size) {
    memoryFiles().clear();
    FuzzConsole device(asBytes(data, size));
    try {
        routine();
    } catch (const KeysExhausted&) {
    } catch (const ProgramEnded& ended) {
        // A run error shows its line; a program may also end normally
        // after the message of an input it cannot take.
        if (ended.exitCode == 4) {
            if (screenBytes().find("RunError #") == std::string::npos) fail("a run error without its line");
        } else if (ended.exitCode != 0) {
            fail("an exit code other than 0 and 4");
        }
    }
    checkCursor();
    checkReports();
    return 0;
}
