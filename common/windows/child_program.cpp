// Handing the Windows console to a program the menu starts: the modes of
// before while it runs, Ctrl+C and Ctrl+Break its alone, its last screen
// left standing after a failure, then the program's modes and the whole
// screen anew.
#include "console_window.h"
#include "faults.h"
#include "platform.h"
#include "raw_mode.h"

int ConsoleWindow::runProgram(const std::wstring& path) {
    restoreConsoleModes();
    setChildRunning(true);
    std::wstring commandLine = L"\"" + path + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    DWORD code = 0;
    const bool started = CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                        nullptr, &startup, &process);
    if (started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    setChildRunning(false);
    resumeRawMode();
    repeatsLeft_ = 0;  // pressed before the hand-over: meant for no one now
    if (!started) return -1;
    if (code != 0) waitForEnterUnseen();
    readWindow(window_);
    shown_ = Screen{0, 0, 0};  // the program wrote on it: written anew
    return static_cast<int>(code);
}

// Reads keys up to Enter without writing anything, so the console keeps
// showing what is on it.
void ConsoleWindow::waitForEnterUnseen() {
    for (;;) {
        KEY_EVENT_RECORD event{};
        if (nextKeyEvent(event, INFINITE) && event.uChar.UnicodeChar == L'\r') return;
    }
}

int runProgramBeside(std::string_view name) {
    auto* window = dynamic_cast<ConsoleWindow*>(console().device);
    wchar_t self[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    if (!window || n == 0 || n == MAX_PATH) return -1;
    std::wstring path(self, n);
    path = path.substr(0, path.find_last_of(L"\\/") + 1) + std::wstring(name.begin(), name.end()) + L".exe";
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return -1;
    return window->runProgram(path);
}
