// The report file on Windows: a file handle, written unbuffered, opened with
// share mode read, so another writer gets a sharing violation (32) while
// the report is written and readers may look at it.
#include <windows.h>

#include <string>

#include "cp850.h"
#include "failure.h"
#include "report.h"

namespace {

// The name is typed in code page 850; Windows keeps names in UTF-16. Control
// bytes pass unchanged (Windows refuses them with its own error code).
std::wstring wideName(std::string_view name) {
    std::wstring wide;
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        wide += static_cast<wchar_t>(b < 0x80 ? b : cp850::upperHalf[b - 0x80]);
    }
    return wide;
}

HANDLE fileOf(long long handle) { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(handle)); }

}  // namespace

ReportFile::ReportFile(std::string_view name) {
    // Opened, not created anew: the share check comes before the report is
    // emptied, so one another program is writing is not cut.
    HANDLE file = CreateFileW(wideName(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) ioCheck(static_cast<int>(GetLastError()));
    handle_ = reinterpret_cast<intptr_t>(file);
    // A device (a printer port, NUL) has nothing to empty.
    if (GetFileType(file) == FILE_TYPE_DISK && !SetEndOfFile(file)) ioCheck(static_cast<int>(GetLastError()));
}

ReportFile::~ReportFile() {
    if (handle_ != -1) CloseHandle(fileOf(handle_));
}

// A write that stores less (a full disk, a quota) is the end.
void ReportFile::writeToFile(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(fileOf(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written == 0)
            runError(305);
        bytes.remove_prefix(written);
    }
}

void ReportFile::closeFile() {
    HANDLE file = fileOf(handle_);
    handle_ = -1;
    if (!CloseHandle(file)) ioCheck(static_cast<int>(GetLastError()));
}
