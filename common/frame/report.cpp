/*
 * Sends report text to a string when memory_ is set, otherwise to the platform's open file. The
 * line helpers hand over label, number and unit as separate writes and finish with newLine, so a
 * failure can leave part of a line behind.
 */
#include "report.h"

void ReportFile::write(std::string_view bytes) {
    if (memory_) {
        memory_->append(bytes);
        return;
    }
    writeToFile(bytes);
}

// A report in memory has nothing to close; its text stays in the caller's string, which must
// outlive it.
void ReportFile::close() {
    if (!memory_) closeFile();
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
