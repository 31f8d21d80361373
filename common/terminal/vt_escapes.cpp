#include "vt_escapes.h"

namespace {

// PC colour numbers (blue = 1, red = 4) in ANSI order (red = 1, blue = 4).
constexpr int ansiColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

// Light grey on black, the usual attribute, is the terminal's own default
// colours, so the screens read well on dark and light themes alike; white
// is its bold form.
std::string selectGraphicRendition(unsigned char attribute) {
    int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & 0x07;
    std::string sgr = "\x1b[0";
    if (attribute & 0x80) sgr += ";5";
    if (background == 0 && (foreground == 7 || foreground == 15)) {
        if (foreground == 15) sgr += ";1";
    } else {
        int base = foreground < 8 ? 30 : 90;
        sgr += ';';
        sgr += std::to_string(base + ansiColor[foreground & 7]);
        if (background != 0) {
            sgr += ';';
            sgr += std::to_string(40 + ansiColor[background]);
        }
    }
    sgr += 'm';
    return sgr;
}

// In raw mode a line feed goes straight down and a carriage return to the left
// edge, so short moves cost a byte or two against eight for a full address.
std::string cursorMotion(int fromColumn, int fromRow, int column, int row) {
    auto csi = [](int count, char final) {
        std::string sequence = "\x1b[";
        if (count != 1) sequence += std::to_string(count);
        return sequence += final;
    };
    std::string best = "\x1b[";
    if (row != 0 || column != 0) best += std::to_string(row + 1);
    if (column != 0) best += ';' + std::to_string(column + 1);
    best += 'H';
    if (fromColumn < 0 || fromRow < 0) return best;

    std::string down;
    if (row > fromRow) {
        down = row - fromRow <= 3 ? std::string(row - fromRow, '\n') : csi(row - fromRow, 'B');
    } else if (row < fromRow) {
        down = csi(fromRow - row, 'A');
    }
    std::string across;
    if (column == 0 && fromColumn != 0) {
        across = "\r";
    } else if (column > fromColumn) {
        across = csi(column - fromColumn, 'C');
    } else if (column < fromColumn) {
        across = fromColumn - column <= 3 ? std::string(fromColumn - column, '\b') : csi(column + 1, 'G');
    }
    if (down.size() + across.size() < best.size()) best = down + across;
    return best;
}
