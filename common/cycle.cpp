#include "cycle.h"

#include <string>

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
    reportLine(file, " ");
    reportLine(file, "  " + std::string(bannerLine()));
    cycle.saveReport(file);
    file.close();
}

}  // namespace

void CalcCycle::run() const {
    Real48 answer;  // one variable for both menus
    if (introduction) introduction();
    for (;;) {
        if (!pass()) continue;  // rejected: back to the restart point
        if (waitAfterResults) waitForEnter();
        if (askMenu(saveRow, "(1) Daten in Datei speichern ? (2) Weiter ? ", answer) != 2) saveDialog(*this);
        if (askMenu(repeatRow, "(1) Weitere Eingabe ? (2) Beenden ? ", answer) != 1) return;
    }
}
