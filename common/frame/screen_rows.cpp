/*
 * Draws dialog rows by placing the cursor and then writing the pieces in order, each continuing
 * where the last one stopped. A rejection reaches the recorder, if one is attached, before it is
 * drawn.
 */
#include "screen_rows.h"

#include "case_recorder.h"
#include "console.h"
#include "cp850.h"
#include "entry.h"

std::string_view bannerLine() { return "Holzbau-Statik: Nadelholz nach zulässigen Spannungen"_cp850; }

void showHead(const std::vector<std::string_view>& title) {
    moveTo(4, 2);
    writeText(bannerLine());
    showRows(4, title);
}

// Entry i goes to row firstRow + i, so three title lines starting at 4 fill rows 4 to 6; an empty
// list draws nothing.
void showRows(int firstRow, const std::vector<std::string_view>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        moveTo(4, firstRow + static_cast<int>(i));
        writeText(rows[i]);
    }
}

void showRejection(int row, std::string_view message) {
    if (CaseRecorder* recorder = console().recorder) recorder->rejected(message);
    moveTo(4, row);
    writeText(message);
    newLine();
    // The wait lets the message be read; with no one to read it, the pass
    // goes straight on to its end.
    if (!console().unseen) waitForEnter();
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
    // Passing `between` as the unit leaves the cursor right behind it, so y follows on the same
    // row without another moveTo.
    showValue(row, label, x, w, d, between);
    writeNumber(y, yw, yd);
    writeText(unit);
}
