// The cycle every program runs in, on a probe program: the save menu, the
// save dialog with its file name, and the repeat menu.
#include <gtest/gtest.h>

#include "cp850.h"
#include "probe_program.h"

namespace {

TEST(CalcCycle, SaveMenuAnswer2SkipsTheDialog) {
    ProbeProgram program;
    program.run("\r2\r2\r");
    EXPECT_EQ(program.directory.names(), "");
    EXPECT_EQ(program.device.row(10), "   pass 1");
    EXPECT_EQ(program.device.row(22), "   (1) Daten in Datei speichern ? (2) Weiter ? 2");
    EXPECT_EQ(program.device.row(24), "   (1) Weitere Eingabe ? (2) Beenden ? 2");
}

TEST(CalcCycle, EveryOtherSaveAnswerOpensTheDialog) {
    // The last answer starts with an empty line that has to be passed over. If it counted as the
    // answer, the dialog would take 5 as the name and write 5.dat.
    for (const char* answer : {"1\r", "x\r", "0\r", "3\r", "1.5\r", "\r5\r"}) {
        ProbeProgram program;
        program.run(std::string("\r") + answer + "bericht\r2\r");
        EXPECT_EQ(program.directory.names(), "bericht.dat") << answer;
    }
}

TEST(CalcCycle, TheDialogAsksForTheNameAndTheRepeatMenuStandsBelowIt) {
    ProbeProgram program;
    program.run("\r1\rbericht\r2\r");
    EXPECT_EQ(program.device.row(2), "   " + std::string(bannerLine()));
    EXPECT_EQ(program.device.row(4), "   Probe");
    EXPECT_EQ(program.device.row(7),
              "   Ein vorhandener Dateiname wird ohne Nachfrage überschrieben !"_cp850);
    EXPECT_EQ(program.device.row(9), "   Dateiname (z.B. Probe1) :bericht");
    // The first test finds the pass line on row 10, so an empty row shows that it is gone once the
    // dialog is up.
    EXPECT_EQ(program.device.row(10), "");
    EXPECT_EQ(program.device.row(24), "   (1) Weitere Eingabe ? (2) Beenden ? 2");
    EXPECT_EQ(TempDirectory::contents("bericht.dat"), program.reportOf(1));
}

TEST(CalcCycle, RepeatAnswer1StartsAgainAndAnyOtherEnds) {
    ProbeProgram program;
    // Four answers equal to 1 lead to four more passes, and the 2 ends the fifth: the value
    // counts, not the spelling.
    program.run("\r2\r1\r\r2\r1.0\r\r2\r+1\r\r2\r1e0\r\r2\r2\r");
    EXPECT_EQ(program.passes, 5);
    for (const char* answer : {"0", "x", "9", "1.5"}) {
        ProbeProgram program;
        program.run(std::string("\r2\r") + answer + "\r");
        EXPECT_EQ(program.passes, 1) << answer;
    }
}

TEST(CalcCycle, ARejectedPassStartsAgainWithoutMenus) {
    ProbeProgram program;
    // Passes 1 and 2 return false, pass 3 true. A menu after a rejected pass would use up the
    // answers and end the run at one pass.
    program.cycle.pass = [&program] { return ++program.passes > 2; };
    program.run("\r2\r2\r");
    EXPECT_EQ(program.passes, 3);
}

TEST(CalcCycle, TheNameGetsDatAndIsCutTo12Bytes) {
    struct Case {
        const char* typed;
        const char* file;
    };
    // abcdefghi with .dat makes 13 bytes, so the t is lost. The literal is split after \x81, which
    // is ü in CP850, because the f would be read as another hex digit.
    for (Case c :
         {Case{"bericht", "bericht.dat"}, Case{"abcdefgh", "abcdefgh.dat"}, Case{"abcdefghi", "abcdefghi.da"},
          Case{"abcdefghijkl", "abcdefghijkl"}, Case{"abcdefghijklmno", "abcdefghijkl"}, Case{"", ".dat"},
          Case{"Pr\x81"
               "fung",
               "Prüfung.dat"}}) {
        ProbeProgram program;
        program.run(std::string("\r1\r") + c.typed + "\r2\r");
        EXPECT_EQ(program.directory.names(), c.file) << c.typed;
    }
}

TEST(CalcCycle, SavingTwiceUnderOneNameKeepsOnlyTheSecondReport) {
    ProbeProgram program;
    program.cycle.saveReport = [&program](ReportFile& f) {
        // Pass 1 writes two lines (i = 1 and 2), pass 2 only one, so a file not emptied first
        // would keep a rest of the longer report.
        for (int i = program.passes; i < 3; ++i) reportLine(f, "  pass " + std::to_string(program.passes));
    };
    program.run("\r1\rsame\r1\r\r1\rsame\r2\r");
    EXPECT_EQ(TempDirectory::contents("same.dat"),
              " \r\n  " + std::string(bannerLine()) + "\r\n  pass 2\r\n");
}

}  // namespace
