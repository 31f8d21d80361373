#include "screen_update.h"

#include <algorithm>

#include "cp850.h"
#include "vt_escapes.h"

namespace {

// A blank shows only its background (and blinks on none), so blanks that
// differ in their foreground look the same and need not be sent.
bool looksSame(const Cell& a, const Cell& b) {
    auto blank = [](const Cell& cell) { return cell.character == ' ' || cell.character == 0; };
    return a == b || (blank(a) && blank(b) && (a.attribute & 0xF0) == (b.attribute & 0xF0));
}

// Erasing fills with the current background; with none, and not blinking,
// it leaves blanks like those of a cleared screen.
bool erasesToBlank(int attribute) { return attribute >= 0 && (attribute & 0xF0) == 0; }

// The one place a cell's character goes out, in the terminal's charset.
void appendGlyph(std::string& out, unsigned char character, TerminalCharset charset) {
    appendInCharset(out, cp850::glyphOf(character), charset);
}

// An update longer than this may reach the terminal in pieces (a slow link
// takes milliseconds per byte), so the cursor is hidden while it draws;
// shorter ones, a typed character above all, go without.
constexpr std::size_t flickerFreeBytes = 32;

// One update being worked out: the screen it brings, and the part of it
// the terminal can show.
struct Update {
    const Screen& screen;
    const TerminalView& view;
    std::string out;

    int columns() const { return std::min(screen.columns, view.columns); }
    int rows() const { return std::min(screen.rows, view.rows); }
};

// Puts the terminal's cursor on (column, row) the shortest way: a motion,
// or along the row by sending again the cells it passes when they look the
// same in the current attribute and that is shorter.
void moveCursor(Update& update, ShownScreen& shown, int column, int row) {
    if (column == shown.column && row == shown.row) return;
    std::string& out = update.out;
    const std::string motion = cursorMotion(shown.column, shown.row, column, row);
    if (row == shown.row && shown.column >= 0 && column > shown.column &&
        column - shown.column < static_cast<int>(motion.size())) {
        const std::size_t mark = out.size();
        int x = shown.column;
        while (x < column && looksSame(update.screen.at(x, row), shown.cells.at(x, row)) &&
               looksSame(Cell{shown.cells.at(x, row).character, static_cast<unsigned char>(shown.attribute)},
                         shown.cells.at(x, row)))
            appendGlyph(out, shown.cells.at(x++, row).character, update.view.charset);
        if (x == column && out.size() - mark <= motion.size()) {
            shown.column = column;
            return;
        }
        out.resize(mark);
    }
    out += motion;
    shown.column = column;
    shown.row = row;
}

// Erases the row from the cursor on when the rest of the row is blank and
// that is shorter than sending the blanks that changed.
bool eraseRowEnd(Update& update, ShownScreen& shown, int column, int row) {
    constexpr Cell blank{};
    int changed = 0;
    for (int x = column; x < update.columns(); ++x) {
        if (!looksSame(update.screen.at(x, row), blank)) return false;
        if (!looksSame(shown.cells.at(x, row), blank)) ++changed;
    }
    const std::string erase = erasesToBlank(shown.attribute) ? "\x1b[K" : "\x1b[0m\x1b[K";
    if (static_cast<int>(erase.size()) >= changed) return false;
    update.out += erase;
    if (!erasesToBlank(shown.attribute)) shown.attribute = blank.attribute;
    for (int x = column; x < update.columns(); ++x) shown.cells.at(x, row) = blank;
    return true;
}

// The bytes that turn what the terminal shows into the screen, with the
// cursor left on the screen's cursor; `shown` follows them. Cells beyond a
// window made smaller would only be clamped onto its edge; they wait until
// it grows again.
std::string changes(ShownScreen& shown, const Screen& screen, const TerminalView& view) {
    Update update{screen, view, {}};
    for (int y = 0; y < update.rows(); ++y) {
        for (int x = 0; x < update.columns(); ++x) {
            const Cell& cell = screen.at(x, y);
            if (looksSame(cell, shown.cells.at(x, y))) continue;
            moveCursor(update, shown, x, y);
            if (eraseRowEnd(update, shown, x, y)) break;
            if (cell.attribute != shown.attribute) {
                update.out += selectGraphicRendition(cell.attribute);
                shown.attribute = cell.attribute;
            }
            appendGlyph(update.out, cell.character, view.charset);
            shown.cells.at(x, y) = cell;
            // After the last column the terminal waits to wrap; from there
            // only a full address is safe.
            shown.column = x + 1 < view.columns ? x + 1 : -1;
        }
    }
    moveCursor(update, shown, screen.cursorColumn, screen.cursorRow);
    // A cursor outside a window made smaller is clamped onto its edge.
    if (screen.cursorColumn >= view.columns || screen.cursorRow >= view.rows) shown.column = shown.row = -1;
    return std::move(update.out);
}

}  // namespace

std::string screenUpdate(ShownScreen& shown, const Screen& screen, const TerminalView& view) {
    ShownScreen erased;
    erased.cells = Screen(screen.columns, screen.rows, 0x07);
    erased.attribute = erasesToBlank(shown.attribute) ? shown.attribute : 0x07;
    erased.column = shown.column;  // the erase leaves the cursor where it is
    erased.row = shown.row;
    std::string update = erasesToBlank(shown.attribute) ? "\x1b[2J" : "\x1b[0m\x1b[2J";
    update += changes(erased, screen, view);
    // Unknown, the cursor may also have been left hidden: it is shown again.
    const bool known = shown.cells.columns == screen.columns && shown.cells.rows == screen.rows;
    if (known) {
        ShownScreen kept = shown;
        std::string keptUpdate = changes(kept, screen, view);
        if (keptUpdate.size() <= update.size()) {
            update = std::move(keptUpdate);
            erased = std::move(kept);
        }
    }
    shown = std::move(erased);
    if (!known || update.size() > flickerFreeBytes) update = "\x1b[?25l" + update + "\x1b[?25h";
    return update;
}
