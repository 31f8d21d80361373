#include "cycle.h"

#include <string>

#include "cp850.h"
#include "entry.h"

std::string_view bannerLine() {
    return "Holzbau-Statik: Nadelholz nach zulässigen Spannungen"_cp850;
}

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

void showHead(const std::vector<std::string_view>& title) {
    moveTo(4, 2);
    writeText(bannerLine());
    showRows(4, title);
}

void showRows(int firstRow, const std::vector<std::string_view>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        moveTo(4, firstRow + static_cast<int>(i));
        writeText(rows[i]);
    }
}

void showRejection(int row, std::string_view message) {
    moveTo(4, row);
    writeText(message);
    newLine();
    waitForEnter();
}

void askNumber(int x, int y, std::string_view prompt, Real48& v) {
    moveTo(x, y);
    writeText(prompt);
    readNumber(v);
}

void showValue(int row, std::string_view label, long double x, int w, int d, std::string_view unit) {
    moveTo(4, row);
    writeText(label);
    writeNumber(x, w, d);
    writeText(unit);
}

void showValues(int row, std::string_view label, long double x, int w, int d, std::string_view between,
                long double y, int yw, int yd, std::string_view unit) {
    showValue(row, label, x, w, d, between);
    writeNumber(y, yw, yd);
    writeText(unit);
}

void reportLine(ReportFile& file, std::string_view text) {
    writeText(file, text);
    newLine(file);
}

void reportInputHeading(ReportFile& file) {
    for (std::string_view line : {" ", " ", "  Eingabedaten: ", " "}) reportLine(file, line);
}

void reportResultsHeading(ReportFile& file) {
    for (std::string_view line : {" ", " ", " ", "  Berechnete Werte: ", " "}) reportLine(file, line);
}

void reportValue(ReportFile& file, std::string_view label, long double x, int w, int d,
                 std::string_view unit) {
    writeText(file, label);
    writeNumber(file, x, w, d);
    writeText(file, unit);
    newLine(file);
}

void reportValues(ReportFile& file, std::string_view label, long double x, int w, int d,
                  std::string_view between, long double y, int yw, int yd, std::string_view unit) {
    writeText(file, label);
    writeNumber(file, x, w, d);
    writeText(file, between);
    writeNumber(file, y, yw, yd);
    writeText(file, unit);
    newLine(file);
}
