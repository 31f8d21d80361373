// The modes of the Windows console, saved and given back.
#include "raw_mode.h"

namespace {

// The modes the console had before start-up, put back on every way out.
struct SavedModes {
    HANDLE input = INVALID_HANDLE_VALUE;
    HANDLE output = INVALID_HANDLE_VALUE;
    DWORD inputMode = 0;
    DWORD outputMode = 0;
    WORD attribute = 0x07;
    bool saved = false;
} savedModes;

// Keys as input events, Ctrl+C as a control event, window size changes as
// events; no line editing, no echo, no mouse. Quick edit (selecting with
// the mouse) stays as the user set it.
DWORD programInputMode(DWORD before) {
    return ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS |
           (before & ENABLE_QUICK_EDIT_MODE);
}

}  // namespace

void resumeRawMode() {
    if (savedModes.saved) SetConsoleMode(savedModes.input, programInputMode(savedModes.inputMode));
}

bool enterRawMode(HANDLE input, HANDLE output) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleMode(input, &savedModes.inputMode) || !GetConsoleMode(output, &savedModes.outputMode) ||
        !GetConsoleScreenBufferInfo(output, &info))
        return false;
    savedModes.input = input;
    savedModes.output = output;
    savedModes.attribute = info.wAttributes;
    savedModes.saved = true;
    resumeRawMode();
    return true;
}

void restoreConsoleModes() {
    if (!savedModes.saved) return;
    SetConsoleMode(savedModes.input, savedModes.inputMode);
    SetConsoleMode(savedModes.output, savedModes.outputMode);
    SetConsoleTextAttribute(savedModes.output, savedModes.attribute);
}
