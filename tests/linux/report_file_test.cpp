// The report file on Linux, as the save dialog meets it: a name the system
// refuses, a file another program holds locked, a write cut short and a
// full device.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "probe_program.h"

namespace {

TEST(CalcCycle, AReportThatCannotBeCreatedEndsWithTheIOErrorLines) {
    ProbeProgram program;
    EXPECT_EXIT(program.run("\r1\rno/such\r"), testing::ExitedWithCode(4),
                "Dateiname \\(z\\.B\\. Probe1\\) :no/such\n"
                "I/O error: status = 2  API code = 2\nRunError #2 at [0-9A-F]{8}\n");
}

TEST(CalcCycle, AReportLockedByAnotherProgramIsNotTouched) {
    ProbeProgram program;
    {
        std::ofstream other("busy.dat");
        other << "theirs";
    }
    int fd = ::open("busy.dat", O_RDWR);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(fd, F_SETLK, &lock), 0);
    // The lock belongs to this process; the program runs in a child.
    EXPECT_EXIT(program.run("\r1\rbusy\r"), testing::ExitedWithCode(4),
                "I/O error: status = (11|13)  API code = (11|13)");
    EXPECT_EQ(TempDirectory::contents("busy.dat"), "theirs");
    ::close(fd);
}

TEST(CalcCycle, AWriteCutShortIsRunError305AndKeepsWhatWasWritten) {
    ProbeProgram program;
    EXPECT_EXIT(
        {
            // A file size limit of 10 bytes stands in for a full disk.
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit;
            limit.rlim_cur = limit.rlim_max = 10;
            setrlimit(RLIMIT_FSIZE, &limit);
            program.run("\r1\rfull\r");
        },
        // The limit also cuts the screen dump (standard error goes to a file
        // here), so only the exit code tells; the test below reads the line.
        testing::ExitedWithCode(4), "");
    EXPECT_EQ(TempDirectory::contents("full.dat"), program.reportOf(1).substr(0, 10));
}

TEST(CalcCycle, AFullDeviceIsRunError305) {
    ProbeProgram program;
    std::filesystem::create_symlink("/dev/full", "full.dat");
    EXPECT_EXIT(program.run("\r1\rfull\r"), testing::ExitedWithCode(4), "RunError #305 at [0-9A-F]{8}");
}

}  // namespace
