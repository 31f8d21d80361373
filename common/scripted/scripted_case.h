// One case of a scripted run: the console device the program's routine
// runs on while it computes that case. It types the case's values as the
// user would and shows nothing; its recorder, bound to the console beside
// it, keeps how the case ended: with its results (and the report the save
// dialog would write), rejected by the program, or with a run error.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "case_outcome.h"
#include "case_recorder.h"
#include "console.h"

class ScriptedCase final : public ConsoleDevice {
public:
    // The values are typed in the order the dialog asks for them, each
    // followed by Enter.
    // The report is written only when `withReport`.
    ScriptedCase(const std::vector<std::string>& values, bool withReport);

    // Binds the console to this case and its recorder and runs the routine
    // on it; `judgeMore`, when given, judges what the pass computed within
    // the case, where a fault is the case's run error like the routine's.
    // The console is left bound to no device.
    CaseOutcome run(void (*routine)(), const std::function<void(CaseResults&)>& judgeMore = {});

    void bell() override {}
    Key waitForKey(const Screen& screen) override;
    [[noreturn]] void end(const Screen& screen, int exitCode) override;
    bool showsScreen() const override { return false; }

private:
    std::string typed_;
    std::size_t next_ = 0;
    CaseRecorder recorder_;
};

// The result symbols, check and estimate names of the program: a first run
// without values, which ends at the first question but has laid out its
// cycle by then.
CaseLayout layoutOf(void (*routine)());
