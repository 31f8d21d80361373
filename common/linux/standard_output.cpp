// Standard output of a scripted run on Linux: the descriptor written
// directly, as stdio's buffer would cut the bytes into pieces of its own
// size, and a signal between two pieces would leave half a record.
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform.h"

int writeStandardOutput(std::string_view bytes) {
    // The signals that end a run by default wait until the bytes are out;
    // a pending one ends the program when the mask is given back.
    sigset_t ending, before;
    sigemptyset(&ending);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
    sigprocmask(SIG_BLOCK, &ending, &before);
    int failure = 0;
    while (!bytes.empty()) {
        const ssize_t count = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            failure = errno;
            break;
        }
        bytes.remove_prefix(count);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return failure;
}
