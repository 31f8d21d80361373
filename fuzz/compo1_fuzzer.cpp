/*
 * Types the fuzz bytes into compo1 as keys, with reports kept in memory.
 */
#include "compo1.h"
#include "program_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return runProgramSession(compo1, data, size);
}
