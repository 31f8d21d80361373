// The whole-program fuzzer: the routine of one program (FUZZED_ROUTINE, set
// per fuzzer by the build) run with the fuzz input as the keys typed.
#include <string_view>

#include "canti1.h"
#include "colum1.h"
#include "colum2.h"
#include "colum3.h"
#include "colum4.h"
#include "compo1.h"
#include "holzbau.h"
#include "joist1.h"
#include "joist2.h"
#include "notch1.h"
#include "notch2.h"
#include "notch3.h"
#include "program_session.h"
#include "rafter1.h"
#include "rectsec.h"
#include "roundsec.h"

namespace {

// The menu starts no process here: Roundsec is missing, as in an install
// without it, so the menu's notice is reached too; every other program
// ends at once, as one the user quits straight away.
int startNothing(std::string_view name) { return name == "Roundsec" ? -1 : 0; }

[[maybe_unused]] void holzbauStartingNothing() { holzbau(startNothing); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return runProgramSession(FUZZED_ROUTINE, data, size);
}
