/*
 * Starts programs as child processes on pipes, feeds their standard input and collects what they
 * write and how they end. Each pipe run goes through started, after which the parent closes its
 * copies of the child's ends, because a read reaches end of file only when no writer is left. The
 * plain runs then leave the pipes to exchange; the other two drive them themselves and pass on
 * descriptor 2, so the program shares the test's standard error. The dialog report instead comes
 * from a routine called within the test's own process.
 */
#include "batch_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

#include "memory_program_session.h"

namespace {

// Feeds the input and drains both outputs at once, so no pipe fills up
// while the program waits on another.
void exchange(int in, int out, int err, const std::string& input, BatchRun& run) {
    std::size_t sent = 0;
    // With nothing to send, the program gets end of file at once. From here on -1 marks a closed
    // descriptor, which poll passes over without reporting events.
    if (input.empty()) ::close(in), in = -1;
    while (out >= 0 || err >= 0) {
        pollfd fds[3] = {{in, POLLOUT, 0}, {out, POLLIN, 0}, {err, POLLIN, 0}};
        poll(fds, 3, -1);
        if (in >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = ::write(in, input.data() + sent, input.size() - sent);
            sent += n > 0 ? n : 0;
            // The close is what gives the program end of file. A failed write, as when the program
            // has ended, stops the feeding too.
            if (n < 0 || sent == input.size()) ::close(in), in = -1;
        }
        // Pointers, so that the close below sets out or err itself and the outer loop can end.
        for (auto [fd, text] : {std::pair{&out, &run.out}, std::pair{&err, &run.err}}) {
            const pollfd& ready = *fd == out ? fds[1] : fds[2];
            // Once the writer is gone, POLLHUP may come without POLLIN; the read then returns 0
            // and the descriptor is closed.
            if (*fd < 0 || !(ready.revents & (POLLIN | POLLHUP))) continue;
            char bytes[65536];
            const ssize_t n = ::read(*fd, bytes, sizeof bytes);
            if (n > 0) {
                text->append(bytes, n);
            } else {
                ::close(*fd);
                *fd = -1;
            }
        }
    }
}

// The program started with the three descriptors as its standard input,
// output and error.
pid_t started(const std::string& path, const std::vector<std::string>& arguments, int in, int out, int err) {
    // A program that ends before it reads all its input (a refused option)
    // must fail the write of it, not end the test: the test ignores SIGPIPE,
    // the program gets it back as it would from a shell.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // An ignored signal stays ignored across execv, so the default must be back before it.
        std::signal(SIGPIPE, SIG_DFL);
        // The copies made by dup2 stay open across execv, while the O_CLOEXEC originals close
        // there.
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(path.c_str(), argv.data());
        // Reached only when execv fails. _exit keeps the child from running the test's exit
        // handlers; 127 is what a shell gives for a command not found.
        _exit(127);
    }
    return child;
}

}  // namespace

BatchRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                    const std::string& input) {
    return runCommand(std::string(PROGRAMS_DIR) + "/" + program, arguments, input);
}

BatchRun runCommand(const std::string& path, const std::vector<std::string>& arguments,
                    const std::string& input) {
    int in[2], out[2], err[2];
    // Without O_CLOEXEC the program would inherit in[1] and, as a writer of its own input, never
    // see that input end.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipes");
    const pid_t child = started(path, arguments, in[0], out[1], err[1]);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    BatchRun run;
    exchange(in[1], out[0], err[0], input, run);
    int status = 0;
    waitpid(child, &status, 0);
    // A program ended by SIGTERM (15) gives 143, as in a shell.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

std::string outputWhileInputOpen(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::string& input, int lines, int seconds) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    const pid_t child = started(std::string(PROGRAMS_DIR) + "/" + program, arguments, in[0], out[1], 2);
    ::close(in[0]);
    ::close(out[1]);
    if (::write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        throw std::runtime_error("input not written");
    std::string output;
    pollfd ready{out[0], POLLIN, 0};
    // The time limit applies to each wait for more output. A read takes what is there, so the
    // result may hold more than `lines` lines.
    while (std::count(output.begin(), output.end(), '\n') < lines && poll(&ready, 1, seconds * 1000) > 0) {
        char bytes[4096];
        const ssize_t n = ::read(out[0], bytes, sizeof bytes);
        if (n <= 0) break;
        output.append(bytes, n);
    }
    ::close(in[1]);
    ::close(out[0]);
    waitpid(child, nullptr, 0);
    return output;
}

BatchRun signalledWhileWriting(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& line, std::size_t bytes, int signal) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    const pid_t child = started(std::string(PROGRAMS_DIR) + "/" + program, arguments, in[0], out[1], 2);
    ::close(in[0]);
    ::close(out[1]);
    // The input from a process of its own, which ends when its reader does.
    const pid_t feeder = fork();
    if (feeder == 0) {
        ::close(out[0]);
        // `line` must not be empty, or the loop that fills this never ends.
        std::string lines;
        while (lines.size() < 65536) lines += line;
        // SIGPIPE is ignored here too, inherited from started, so the write fails once the program
        // is gone and the loop ends.
        while (::write(in[1], lines.data(), lines.size()) > 0) {
        }
        _exit(0);
    }
    ::close(in[1]);
    BatchRun run;
    bool signalled = false;
    char piece[65536];
    for (ssize_t n; (n = ::read(out[0], piece, sizeof piece)) > 0;) {
        run.out.append(piece, n);
        // Sent once; the reading goes on to the end of the output, so what the program writes
        // after the signal is kept.
        if (!signalled && run.out.size() >= bytes) signalled = ::kill(child, signal) == 0;
    }
    ::close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    waitpid(feeder, nullptr, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

std::string dialogReport(void (*routine)(), const std::string& typed, bool waitsAfterResults) {
    ProgramSession session;
    // With "12\r" typed and waitsAfterResults true, the keys are "12\r\r1\rCASE\r"; when it is
    // false, the second "\r" is left out.
    EXPECT_TRUE(session.runsUntilItWaits(routine, typed + (waitsAfterResults ? "\r" : "") + "1\rCASE\r"));
    return session.report("CASE.dat");
}
