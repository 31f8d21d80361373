// Raw mode of the Linux terminal, saved and given back.
#include "raw_mode.h"

#include <termios.h>
#include <unistd.h>

namespace {

// The modes the terminal had before start-up, put back on every way out,
// and the raw modes the program reads keys in.
int modesFd = -1;
termios savedModes;
termios rawModes;

}  // namespace

// TCSANOW: the bytes already written were processed when they were written,
// and waiting for a terminal that does not read would keep the program from
// ending.
void restoreModes() {
    if (modesFd >= 0) tcsetattr(modesFd, TCSANOW, &savedModes);
}

void enterRawMode(int fd) {
    if (tcgetattr(fd, &savedModes) != 0) return;
    termios& raw = rawModes;
    raw = savedModes;
    raw.c_iflag &= ~(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
    raw.c_oflag &= ~OPOST;
    raw.c_cflag |= CS8;
    // ISIG stays: Ctrl+C and the break key arrive as signals. Ctrl+Z is
    // just a key here, which the line editor ignores.
    raw.c_lflag &= ~(ECHO | ICANON | IEXTEN);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;
    modesFd = fd;
    tcsetattr(fd, TCSANOW, &raw);
}

void leaveTerminal() {
    if (modesFd < 0) return;
    constexpr char plain[] = "\x1b[0m\x1b[?25h";
    (void)!::write(modesFd, plain, sizeof plain - 1);
    restoreModes();
}

void resumeRawMode() {
    if (modesFd >= 0) tcsetattr(modesFd, TCSANOW, &rawModes);
}
