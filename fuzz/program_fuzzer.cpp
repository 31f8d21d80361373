// The whole-program fuzzer: the routine of one program (FUZZED_PROGRAM, its
// name, set per fuzzer by the build) run with the fuzz input as the keys
// typed.
#include <string_view>

#include "holzbau.h"
#include "program_list.h"
#include "program_session.h"

namespace {

// The menu starts no process here: Roundsec is missing, as in an install
// without it, so the menu's notice is reached too; every other program
// ends at once, as one the user quits straight away.
int startNothing(std::string_view name) { return name == "Roundsec" ? -1 : 0; }

void holzbauStartingNothing() { holzbau(startNothing); }

// The menu's card carries no routine, as its main binds the starter.
void (*fuzzedRoutine())() {
    const ProgramCard& card = programCard(FUZZED_PROGRAM);
    return &card == &holzbauCard ? holzbauStartingNothing : card.routine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static void (*const routine)() = fuzzedRoutine();
    return runProgramSession(routine, data, size);
}
