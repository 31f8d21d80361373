// The console device on the Windows console, and the start-up of a program on it.
#include "console_window.h"

#include <algorithm>
#include <vector>

#include "cell_runs.h"
#include "cp850.h"
#include "failure.h"
#include "faults.h"
#include "key_event.h"
#include "platform.h"
#include "raw_mode.h"

namespace {

// A window change that comes without an event (the classic console when
// the buffer is larger than the window) is seen this often.
constexpr DWORD windowCheckMilliseconds = 250;

// moveTo reaches no column or row beyond 255.
constexpr int largest = 255;

CHAR_INFO cellOf(const Cell& cell) {
    CHAR_INFO info{};
    info.Char.UnicodeChar = static_cast<WCHAR>(cp850::glyphOf(cell.character));
    info.Attributes = cell.attribute;  // the console speaks the PC attribute byte
    return info;
}

HANDLE openConsole(const wchar_t* name) {
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

}  // namespace

ConsoleWindow::ConsoleWindow() {
    input_ = openConsole(L"CONIN$");
    output_ = openConsole(L"CONOUT$");
    enterRawMode(input_, output_);
    if (readWindow(window_)) {
        columns_ = window_.columns;
        rows_ = window_.rows;
    }
}

bool ConsoleWindow::readWindow(Window& window) const {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(output_, &info)) return false;
    const SMALL_RECT& r = info.srWindow;
    window = {r.Left, r.Top, static_cast<SHORT>(std::min(r.Right - r.Left + 1, largest)),
              static_cast<SHORT>(std::min(r.Bottom - r.Top + 1, largest))};
    return window.columns > 0 && window.rows > 0;
}

// The processed BEL rings without moving the cursor or storing a cell.
void ConsoleWindow::bell() { bellPending_ = true; }

void ConsoleWindow::present(const Screen& screen) {
    Window now;
    if (!readWindow(now)) return;
    if (!(now == window_) || shown_.columns != screen.columns || shown_.rows != screen.rows) {
        window_ = now;
        writeWhole(screen);
    } else {
        const int columns = std::min<int>(window_.columns, screen.columns);
        const int rows = std::min<int>(window_.rows, screen.rows);
        for (const CellRun& run : changedRuns(shown_, screen, columns, rows))
            writeRun(screen, run.row, run.first, run.last);
    }
    const COORD cursor{
        static_cast<SHORT>(window_.left + std::min<int>(screen.cursorColumn, window_.columns - 1)),
        static_cast<SHORT>(window_.top + std::min<int>(screen.cursorRow, window_.rows - 1))};
    if (cursor.X != shownCursor_.X || cursor.Y != shownCursor_.Y) SetConsoleCursorPosition(output_, cursor);
    shownCursor_ = cursor;
    if (bellPending_) {
        DWORD written = 0;
        WriteConsoleW(output_, L"\a", 1, &written, nullptr);
        bellPending_ = false;
    }
}

// The whole window: the screen where it reaches, blanks beyond it.
void ConsoleWindow::writeWhole(const Screen& screen) {
    const int columns = window_.columns, rows = window_.rows;
    std::vector<CHAR_INFO> cells(static_cast<std::size_t>(columns) * rows, cellOf(Cell{}));
    for (int row = 0; row < std::min(rows, screen.rows); ++row)
        for (int column = 0; column < std::min(columns, screen.columns); ++column)
            cells[row * columns + column] = cellOf(screen.at(column, row));
    SMALL_RECT area{window_.left, window_.top, static_cast<SHORT>(window_.left + columns - 1),
                    static_cast<SHORT>(window_.top + rows - 1)};
    WriteConsoleOutputW(output_, cells.data(), {static_cast<SHORT>(columns), static_cast<SHORT>(rows)},
                        {0, 0}, &area);
    shown_ = screen;
    shownCursor_ = {-1, -1};
}

void ConsoleWindow::writeRun(const Screen& screen, int row, int first, int last) {
    std::vector<CHAR_INFO> cells;
    for (int column = first; column <= last; ++column) {
        cells.push_back(cellOf(screen.at(column, row)));
        shown_.at(column, row) = screen.at(column, row);
    }
    SMALL_RECT area{static_cast<SHORT>(window_.left + first), static_cast<SHORT>(window_.top + row),
                    static_cast<SHORT>(window_.left + last), static_cast<SHORT>(window_.top + row)};
    WriteConsoleOutputW(output_, cells.data(), {static_cast<SHORT>(cells.size()), 1}, {0, 0}, &area);
}

// A control event ends the program here. Without a console (or once it is
// gone) no key will ever come, so the program ends as if told to.
bool ConsoleWindow::nextKeyEvent(KEY_EVENT_RECORD& event, DWORD timeoutMilliseconds) {
    endOnPendingCtrlEvent();
    HANDLE handles[] = {ctrlEventArrived(), input_};
    const DWORD woke = WaitForMultipleObjects(2, handles, FALSE, timeoutMilliseconds);
    endOnPendingCtrlEvent();
    if (woke == WAIT_TIMEOUT) return false;
    INPUT_RECORD record{};
    DWORD count = 0;
    if (woke == WAIT_FAILED || !ReadConsoleInputW(input_, &record, 1, &count)) runError(308);
    if (count == 0) return false;
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) shown_ = Screen{0, 0, 0};
    if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) return false;
    event = record.Event.KeyEvent;
    return true;
}

Key ConsoleWindow::waitForKey(const Screen& screen) {
    present(screen);
    if (repeatsLeft_ > 0) {
        --repeatsLeft_;
        return repeatedKey_;
    }
    for (;;) {
        KEY_EVENT_RECORD event{};
        const bool got = nextKeyEvent(event, windowCheckMilliseconds);
        present(screen);  // after a window change, the whole screen anew
        if (!got) continue;
        const auto key = keyOfEvent({static_cast<char16_t>(event.uChar.UnicodeChar), event.wVirtualKeyCode,
                                     event.wVirtualScanCode, event.dwControlKeyState});
        if (!key) continue;
        repeatedKey_ = *key;
        repeatsLeft_ = std::max<int>(event.wRepeatCount, 1) - 1;
        return *key;
    }
}

void ConsoleWindow::end(const Screen& screen, int exitCode) {
    present(screen);
    restoreConsoleModes();
    ExitProcess(static_cast<UINT>(exitCode));
}

int runOnTerminal(void (*routine)()) {
    // Handlers first: Ctrl+C pressed while the console modes change must
    // not end the program with the modes left changed.
    installFaultHandlers();
    static ConsoleWindow window;
    bindConsole(window, window.columns(), window.rows());
    routine();
    endProgram(0);
}
