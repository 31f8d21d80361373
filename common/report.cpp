#include "report.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "cp850.h"
#include "failure.h"

ReportFile::ReportFile(std::string_view name) {
    // The name is typed in code page 850; Linux keeps names in UTF-8.
    std::string path = cp850::toUtf8(name);
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) ioCheck(errno);
    // Lock before emptying, so a report another program is writing is
    // neither cut nor mixed with this one.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd_, F_SETLK, &lock) != 0) ioCheck(errno);
    // A device (a printer, /dev/null) has nothing to empty.
    struct stat file {};
    if (fstat(fd_, &file) == 0 && S_ISREG(file.st_mode) && ftruncate(fd_, 0) != 0) ioCheck(errno);
}

ReportFile::~ReportFile() {
    if (fd_ >= 0) ::close(fd_);
}

void ReportFile::write(std::string_view bytes) {
    if (bytes.empty()) return;
    ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written != static_cast<ssize_t>(bytes.size())) runError(305);
}

void ReportFile::close() {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) ioCheck(errno);
}
