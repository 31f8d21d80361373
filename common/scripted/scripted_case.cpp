// One case of a scripted run: the keys it types, how the routine is left
// when the case ends other than by returning, and the traps set again
// after a run error.
#include "scripted_case.h"

#include "platform.h"

namespace {

// How the routine is left when its case ends other than by returning (as
// it does after its pass, computed or rejected): it waits for a key no one
// types (a pass that wants more values than the case has), or it ends
// through `endProgram` (a run error, or the end after a rejected angle).
struct NoMoreKeys {};
struct ProgramEnded {};

}  // namespace

ScriptedCase::ScriptedCase(const std::vector<std::string>& values, bool withReport)
    : recorder_(withReport, values.size()) {
    for (const std::string& value : values) (typed_ += value) += '\r';
}

CaseOutcome ScriptedCase::run(void (*routine)(), const std::function<void(CaseResults&)>& judgeMore) {
    bindConsole(*this, 80, 25);
    console().recorder = &recorder_;
    try {
        routine();
        if (judgeMore && recorder_.results()) judgeMore(*recorder_.results());
    } catch (const NoMoreKeys&) {
    } catch (const ProgramEnded&) {
    } catch (const CaseRecorder::Refused&) {
    }
    // A fault left its handler by the exception, not by returning to the
    // faulting code: the traps are set anew for the next case.
    if (recorder_.outcome().runError != 0) rearmFaultTraps();
    // This case's device and recorder end with it: a fault after the case
    // must not reach them.
    unbindConsole();
    return recorder_.takeOutcome();
}

Key ScriptedCase::waitForKey(const Screen&) {
    if (next_ == typed_.size()) throw NoMoreKeys{};
    return Key{static_cast<unsigned char>(typed_[next_++]), 0};
}

void ScriptedCase::end(const Screen&, int) { throw ProgramEnded{}; }

CaseLayout layoutOf(void (*routine)()) { return ScriptedCase({}, false).run(routine).layout; }
