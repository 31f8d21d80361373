/*
 * Plays the fuzz bytes as keys to rectsec, then checks cursor and reports.
 */
#include "program_session.h"
#include "rectsec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return runProgramSession(rectsec, data, size);
}
