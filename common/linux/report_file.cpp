// The report file on Linux: a file descriptor, written unbuffered, with a
// POSIX advisory lock that keeps another copy of these programs from writing
// the same report at the same time.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "charset.h"
#include "failure.h"
#include "faults.h"
#include "platform.h"
#include "report.h"

ReportFile::ReportFile(std::string_view name) {
    // The name is typed in code page 850; it goes to disk in the locale's
    // charset, as the screen does, so that ls in the same terminal shows it.
    const std::string path = cp850InCharset(name, localeCharset());
    // A FIFO waits here for its reader, as long as the user lets it.
    const int fd =
        letEndingSignalsThrough([&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666); });
    if (fd < 0) ioCheck(errno);
    handle_ = fd;
    // Lock before emptying, so a report another program is writing is
    // neither cut nor mixed with this one.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_SETLK, &lock) != 0) ioCheck(errno);
    // A device (a printer, /dev/null) has nothing to empty.
    struct stat file {};
    if (fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && ftruncate(fd, 0) != 0) ioCheck(errno);
}

ReportFile::~ReportFile() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

// A write that a signal cut short goes on with the rest; one that stores
// less for any other reason (a full disk, the file size limit) is the end.
void ReportFile::writeToFile(std::string_view bytes) {
    const int fd = static_cast<int>(handle_);
    while (!bytes.empty()) {
        ssize_t written = letEndingSignalsThrough([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) runError(305);
        bytes.remove_prefix(written);
    }
}

void ReportFile::closeFile() {
    const int fd = static_cast<int>(handle_);
    handle_ = -1;
    if (::close(fd) != 0) ioCheck(errno);
}
