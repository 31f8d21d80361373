#include "report.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "cp850.h"
#include "failure.h"
#include "linux/faults.h"

ReportFile::ReportFile(std::string_view name) {
    // The name is typed in code page 850; Linux keeps names in UTF-8.
    std::string path = cp850::toUtf8(name);
    // A FIFO waits here for its reader, as long as the user lets it.
    fd_ = letEndingSignalsThrough([&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666); });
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

// A write that a signal cut short goes on with the rest; one that stores
// less for any other reason (a full disk, the file size limit) is the end.
void ReportFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = letEndingSignalsThrough([&] { return ::write(fd_, bytes.data(), bytes.size()); });
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) runError(305);
        bytes.remove_prefix(written);
    }
}

void ReportFile::close() {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) ioCheck(errno);
}
