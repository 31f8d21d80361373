// Holds a file open for writing, with others allowed to read only, as a
// second copy of a program writing its report would, until Enter:
//   HoldFile.exe NAME
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    HANDLE file = CreateFileW(argv[1], GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    std::puts("holding");
    std::fflush(stdout);
    std::getchar();
    CloseHandle(file);
    return 0;
}
