// The report file on Windows: another writer is kept out with a sharing
// violation, readers see each write at once, the typed code page 850 name
// is the file's UTF-16 name.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "memory_console.h"
#include "report.h"
#include "temp_directory.h"

namespace {

// The file's bytes, read with others still writing it.
std::string sharedContents(const wchar_t* name) {
    HANDLE file = CreateFileW(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "(not readable: " + std::to_string(GetLastError()) + ")";
    char bytes[256];
    DWORD n = 0;
    ReadFile(file, bytes, sizeof bytes, &n, nullptr);
    CloseHandle(file);
    return std::string(bytes, n);
}

TEST(ReportFileDeathTest, AFileAnotherWriterHoldsIsASharingViolationAndStaysUntouched) {
    TempDirectory dir;
    HANDLE other =
        CreateFileW(L"busy.dat", GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(other, "theirs", 6, &written, nullptr);
    EXPECT_EXIT(
        {
            MemoryConsole device;
            ReportFile report("busy.dat");
        },
        testing::ExitedWithCode(4), "^I/O error: status = 32  API code = 32\nRunError #32 at [0-9A-F]{8}\n");
    CloseHandle(other);
    EXPECT_EQ(TempDirectory::contents("busy.dat"), "theirs");
}

TEST(ReportFile, IsReadableWhileWrittenAndEmptiedWhenOpenedAgain) {
    TempDirectory dir;
    {
        ReportFile report("a.dat");
        report.write("first line that is long\r\n");
        report.close();
    }
    ReportFile report("a.dat");
    EXPECT_EQ(sharedContents(L"a.dat"), "");
    report.write("zwei\r\n");
    EXPECT_EQ(sharedContents(L"a.dat"), "zwei\r\n");
    report.close();
}

TEST(ReportFile, TheCodePage850NameIsTheFilesUnicodeName) {
    TempDirectory dir;
    ReportFile report(
        "Pr\x81"
        "fung.dat");
    report.close();
    EXPECT_TRUE(std::filesystem::exists(L"Pr\u00FCfung.dat"));
}

TEST(ReportFileDeathTest, ANameWindowsRefusesEndsWithItsErrorCode) {
    TempDirectory dir;
    // ERROR_PATH_NOT_FOUND: Windows' own code, where Linux gives ENOENT (2).
    EXPECT_EXIT(
        {
            MemoryConsole device;
            ReportFile report("no/such.dat");
        },
        testing::ExitedWithCode(4), "^I/O error: status = 3  API code = 3\n");
}

}  // namespace
