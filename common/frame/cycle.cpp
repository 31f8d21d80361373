#include "cycle.h"

#include <string>

#include "case_recorder.h"
#include "console.h"
#include "cp850.h"
#include "entry.h"
#include "screen_rows.h"

namespace {

// The answer is compared exactly after it is stored: "1", "1.0" and "1e0"
// are 1, "1.5" is neither 1 nor 2.
long double askMenu(int row, std::string_view question, Real48& answer) {
    moveTo(4, row);
    writeText(question);
    readChoice(answer);
    return answer;
}

void saveDialog(const CalcCycle& cycle) {
    clearScreen();
    showHead(cycle.saveTitle);
    moveTo(4, 7);
    writeText("Ein vorhandener Dateiname wird ohne Nachfrage überschrieben !"_cp850);
    moveTo(4, 9);
    writeText("Dateiname (z.B. ");
    writeText(cycle.exampleName);
    writeText(") :");
    std::string name;
    readFileName(name);
    name = (name + ".dat").substr(0, 12);

    ReportFile file(name);
    writeReport(cycle, file);
    file.close();
}

// A scripted case's one pass in place of the dialog: the layout first, so a
// rejected case has it too, then what the pass computed with its report.
void recordPass(const CalcCycle& cycle, CaseRecorder& recorder) {
    recorder.laidOut(cycle.saveTitle, cycle.inputs, cycle.results, cycle.checks, cycle.estimates);
    if (!cycle.pass()) return;
    CaseResults results = resultsOf(cycle.results, cycle.checks, cycle.estimates, cycle.validity);
    if (recorder.wantsReport()) {
        ReportFile report = ReportFile::inMemory(results.report);
        writeReport(cycle, report);
    }
    recorder.computed(std::move(results));
}

}  // namespace

void writeReport(const CalcCycle& cycle, ReportFile& file) {
    reportLine(file, " ");
    reportLine(file, "  " + std::string(bannerLine()));
    cycle.saveReport(file);
}

void CalcCycle::run() const {
    if (CaseRecorder* recorder = console().recorder) {
        recordPass(*this, *recorder);
        return;
    }
    Real48 answer;  // one variable for both menus
    if (introduction) introduction();
    for (;;) {
        if (!pass()) continue;  // rejected: back to the restart point
        if (waitAfterResults) waitForEnter();
        if (askMenu(saveRow, "(1) Daten in Datei speichern ? (2) Weiter ? ", answer) != 2) saveDialog(*this);
        if (askMenu(repeatRow, "(1) Weitere Eingabe ? (2) Beenden ? ", answer) != 1) return;
    }
}
