// The report file of the fuzzers: the same class as common/report.cpp, but
// the bytes stay in memory, so a name picked by the fuzz input never becomes
// a file on the machine that runs it.
#include "memory_report.h"

#include <errno.h>

#include <cstdlib>

#include "cp850.h"
#include "failure.h"
#include "report.h"

std::vector<MemoryFile>& memoryFiles() {
    static std::vector<MemoryFile> files;
    return files;
}

ReportFile::ReportFile(std::string_view name) {
    std::string path = cp850::toUtf8(name);
    // The programs save in the current directory; a name with a directory
    // part is refused, as a missing directory refuses it on a disk.
    if (path.find('/') != std::string::npos) ioCheck(ENOENT);
    memoryFiles().push_back({std::string(name), {}, false});
    handle_ = static_cast<long long>(memoryFiles().size() - 1);
}

ReportFile::~ReportFile() = default;

void ReportFile::write(std::string_view bytes) {
    if (handle_ < 0 || memoryFiles()[handle_].closed) std::abort();  // a write after close
    memoryFiles()[handle_].bytes += bytes;
}

void ReportFile::close() {
    if (handle_ < 0 || memoryFiles()[handle_].closed) std::abort();  // closed twice
    memoryFiles()[handle_].closed = true;
    handle_ = -1;
}
