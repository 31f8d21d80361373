// Scripted runs: every program's worked example (tests/support/
// worked_examples.cpp) gives the dialog's report byte for byte; every
// program's own failures mid-file stay with their line; on Colum2 and
// Colum1, every case computed as the dialog computes it, in the three
// formats, with the exit codes a script tests and the command line every
// program takes.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "batch_json.h"
#include "batch_run.h"
#include "colum1.h"
#include "colum2.h"
#include "cp850.h"
#include "program_list.h"
#include "temp_directory.h"
#include "utf8.h"
#include "worked_examples.h"

namespace {

// Every program's worked examples, from the one table of them.
TEST(Batch, EveryWorkedExampleGivesTheDialogsReportByteForByte) {
    for (const WorkedExample& e : workedExamples()) {
        SCOPED_TRACE(std::string(e.program) + " " + std::string(e.line));
        const BatchRun run =
            runProgram(std::string(e.program), {"--batch", "--cp850"}, std::string(e.line) + "\n");
        EXPECT_EQ(run.out,
                  dialogReport(programCard(e.program).routine, typedKeys(e), e.waitsAfterResults) + "\f");
        EXPECT_EQ(run.exitCode, e.exitCode);
        EXPECT_EQ(run.err, "");
    }
}

// In the terminal's charset (UTF-8 here) with LF line ends.
TEST(Batch, ReportsGoInTheTerminalsCharsetByDefault) {
    std::string expected = cp850::toUtf8(dialogReport(colum2, "3\r20\r10\r50\r"));
    expected = std::regex_replace(expected, std::regex("\r\n"), "\n");
    EXPECT_EQ(runProgram("Colum2", {"--batch"}, "3;20;10;50\n").out, expected + "\f");
}

// The stored values, each the shortest decimal that reads back as the same
// double; the checks with their utilisation and the verdict; the estimate
// of the area as a hint outside it; CSV with the same numbers.
TEST(Batch, JsonAndCsvHoldTheStoredValuesAndTheChecks) {
    const BatchRun json = runProgram("Colum2", {"--batch", "--format=json"}, "3;20;10;50\n");
    EXPECT_EQ(json.out,
              "{\"zeile\":1,\"eingaben\":{\"H\":3,\"h\":20,\"b\":10,\"F\":50},\"ergebnisse\":{\"Fges\":50."
              "359999999869615,\"Aerf\":151.503999998793,\"A\":200,\"i\":2.8867513459408656,\"lambda\":"
              "103.92304845433682,\"lambdaR\":104,\"omega\":3.2399999999906868,\"sigmaD\":809.9999999925494,"
              "\"sigmaA\":250},\"nachweise\":[{\"name\":\"Knicknachweis SigmaD\",\"wert\":809.9999999925494,"
              "\"grenze\":850,\"eta\":0.9529411764618229,\"erfuellt\":true},{\"name\":\"Auflagerpressung\","
              "\"wert\":250,\"grenze\":250,\"eta\":1,\"erfuellt\":true}],\"hinweise\":[{\"name\":\"vorh. A > "
              "erf. A (geschätzt)\",\"wert\":200,\"grenze\":151.503999998793,\"eta\":0.757519999993965}],"
              "\"erfuellt\":true}\n");
    const BatchRun csv = runProgram("Colum2", {"--batch", "--format=csv"}, "3;20;10;50\n");
    EXPECT_EQ(
        csv.out,
        "\xEF\xBB\xBFzeile;H;h;b;F;Fges;Aerf;A;i;lambda;lambdaR;omega;sigmaD;sigmaA;Knicknachweis SigmaD eta;"
        "Knicknachweis SigmaD erfüllt;Auflagerpressung eta;Auflagerpressung erfüllt;"
        "vorh. A > erf. A (geschätzt) eta;erfüllt;hinweis;fehler\n"
        "1;3;20;10;50;50,359999999869615;151,503999998793;200;2,8867513459408656;103,92304845433682;104;"
        "3,2399999999906868;809,9999999925494;250;0,9529411764618229;ja;1;ja;0,757519999993965;ja;;\n");
}

// A rejection and a run error mid-file are that case's; a line that is no
// case is told on standard error; every other line is still computed.
TEST(Batch, GoesOnPastRejectionsRunErrorsAndLinesThatAreNoCase) {
    const BatchRun run = runProgram("Colum2", {"--batch", "--format=json"},
                                    "# H;h;b;F\n"
                                    "3;2;2;50\n"
                                    "\n"
                                    "3;20;0;50\n"
                                    "3;20;zehn;50\n"
                                    "3;20;10\n"
                                    "3;20;10;50\n");
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u) << run.out;
    EXPECT_EQ(lines[0],
              "{\"zeile\":2,\"eingaben\":{\"H\":3,\"h\":2,\"b\":2,\"F\":50},\"abgelehnt\":\"Lambda : 520.00 "
              "> 150 => "
              "Nicht zulässig für einteilige Druckstäbe !\"}");
    EXPECT_EQ(lines[1],
              "{\"zeile\":4,\"eingaben\":{\"H\":3,\"h\":20,\"b\":0,\"F\":50},\"laufzeitfehler\":200}");
    EXPECT_TRUE(lines[2].starts_with("{\"zeile\":7,")) << lines[2];
    EXPECT_NE(lines[2].find("\"sigmaD\":809.9999999925494"), std::string::npos) << "a later case unchanged";
    EXPECT_EQ(run.err,
              "Colum2: Zeile 5, Feld b: „zehn“ ist keine Zahl\n"
              "Colum2: Zeile 6: 3 Werte, erwartet 4 (H;h;b;F)\n");
    EXPECT_EQ(run.exitCode, 2);
}

// Between two copies of a computed case, lines that fail in each program's
// own way: an input the dialog would reject and end on (Rafter1's pitch
// beyond whole degrees, the connector Compo1's table lacks, Colum3's z
// slenderness after the y one passed, Notch2's angle) and a run error (a
// span or side of 0 divides by zero, Rectsec's second moment beyond the
// double range). Each is its own line's case, and the copy after them
// computes as the first did.
TEST(Batch, AFailureMidFileLeavesTheLaterCasesAlone) {
    struct Failing {
        std::string line;
        std::string outcome;  // the case's JSON after its line number
    };
    struct Case {
        const char* program;
        std::string computed;
        std::vector<Failing> failing;
        int exitCode;
    };
    const Case cases[] = {
        {"Rafter1",
         "0,55;0.2;0.2;35;4;80;20;10",
         {{"0,55;0.2;0.2;91;4;80;20;10",
           "\"eingaben\":{\"g1\":0.5499999999956344,\"g2\":0.1999999999989086,\"g3\":0.1999999999989086,"
           "\"α\":91,\"l\":4,\"e\":80,\"h\":20,\"b\":10},"
           "\"abgelehnt\":\"Bitte nur ganze Gradzahlen eingeben !\"}"}},
         1},
        {"Compo1",
         "2;10;10;4;65;20",
         {{"2;10;10;4;64.9;20",
           "\"eingaben\":{\"Verbindung\":2,\"h\":10,\"b\":10,\"l\":4,\"d\":64.8999999994412,\"e\":20},"
           "\"abgelehnt\":\"Dübeldurchmesser = 64.90 mm gibt es nicht !\"}"}},
         1},
        {"Joist2",
         "2;10;4;20;10",
         {{"2;10;0;20;10",
           "\"eingaben\":{\"x\":2,\"F\":10,\"l\":0,\"h\":20,\"b\":10},\"laufzeitfehler\":200}"}},
         4},
        {"Colum3",
         "3;20;12;50;2",
         {{"5;20;8;50;2",
           "\"eingaben\":{\"H\":5,\"h\":20,\"b\":8,\"V\":50,\"q\":2},"
           "\"abgelehnt\":\"Lambda : 216.00 > 150 => Nicht zulässig für einteilige Druckstäbe !\"}"},
          {"3;20;0;50;2",
           "\"eingaben\":{\"H\":3,\"h\":20,\"b\":0,\"V\":50,\"q\":2},\"laufzeitfehler\":200}"}},
         4},
        {"Rectsec",
         "20;10;6",
         {{"1e103;10;6",
           "\"eingaben\":{\"h\":9.99999999996389e+102,\"b\":10,\"γ\":6},\"laufzeitfehler\":205}"}},
         4},
        {"Notch2",
         "14;10;16;30",
         {{"14;10;16;61",
           "\"eingaben\":{\"h\":14,\"b\":10,\"hA\":16,\"α\":61},"
           "\"abgelehnt\":\"Winkel liegt nicht zwischen 5° und 60° Grad !\"}"},
          {"0;10;16;30", "\"eingaben\":{\"h\":0,\"b\":10,\"hA\":16,\"α\":30},\"laufzeitfehler\":200}"}},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        std::string input = c.computed + "\n";
        for (const Failing& f : c.failing) input += f.line + "\n";
        input += c.computed + "\n";
        const BatchRun run = runProgram(c.program, {"--batch", "--format=json"}, input);
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_EQ(lines.size(), c.failing.size() + 2) << run.out;
        auto numbered = [](std::size_t index, const std::string& rest) {
            return "{\"zeile\":" + std::to_string(index + 1) + "," + rest;
        };
        for (std::size_t i = 0; i < c.failing.size(); ++i)
            EXPECT_EQ(lines[i + 1], numbered(i + 1, c.failing[i].outcome));
        const std::string firstCase = lines[0].substr(std::string("{\"zeile\":1,").size());
        EXPECT_EQ(lines.back(), numbered(lines.size() - 1, firstCase));
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.exitCode, c.exitCode);
    }
}

TEST(Batch, ExitCodesTellTheWorstCase) {
    struct Case {
        const char* input;
        int exitCode;
    } cases[] = {
        {"3;20;10;50\n", 0},             // every check met
        {"3;20;10;55\n", 1},             // σD above 850
        {"3;2;2;50\n", 1},               // rejected
        {"3;20;0;50\n3;20;10;55\n", 4},  // a run error outweighs a check
        {"3;20;0;50\nx;20;10;50\n", 2},  // a line that is no case outweighs all
    };
    for (const Case& c : cases)
        EXPECT_EQ(runProgram("Colum2", {"--batch"}, c.input).exitCode, c.exitCode) << c.input;
}

TEST(Batch, AFirstLineOfSymbolsOrdersTheColumns) {
    const std::string dialogOrder = runProgram("Colum2", {"--batch", "--format=json"}, "3;20;10;50\n").out;
    EXPECT_EQ(runProgram("Colum2", {"--batch", "--format=json"}, "F;b;H;h\n50;10;3;20\n").out,
              std::regex_replace(dialogOrder, std::regex("\"zeile\":1"), "\"zeile\":2"));
    // h is not H.
    const BatchRun wrong = runProgram("Colum2", {"--batch"}, "H;H;b;F\n3;20;10;50\n");
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.err.find("Zeile 1"), std::string::npos) << wrong.err;
}

TEST(Batch, ReadsAFileAsItReadsStandardInput) {
    TempDirectory directory;
    std::ofstream("fälle.txt") << "3;20;10;50\r\n4.5;22;14;35\r\n";
    const std::string path = directory.path() + "/fälle.txt";
    const BatchRun fromFile = runProgram("Colum2", {"--batch", path, "--format=csv"});
    EXPECT_EQ(fromFile.out,
              runProgram("Colum2", {"--batch", "-", "--format=csv"}, "3;20;10;50\n4.5;22;14;35\n").out);
    EXPECT_EQ(fromFile.exitCode, 0);
    const BatchRun missing = runProgram("Colum2", {"--batch", path + ".fehlt"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.out, "");
}

TEST(CommandLine, HelpVersionAndWhatIsNoOption) {
    const BatchRun help = runProgram("Colum2", {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--batch [OPTION…] [--] [DATEI]"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("  F          [kN]     Kraft"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("UTF-8-Kennung (BOM)"), std::string::npos) << help.out;
    EXPECT_EQ(runProgram("Colum2", {"--version"}).out, "Colum2 (nadelholz) " NADELHOLZ_VERSION "\n");
}

// What a program prints must reach its reader: a full disk or a closed
// output is told and ends with exit code 2, whatever the mode.
TEST(CommandLine, EveryOutputThatCannotBeWrittenExitsTwo) {
    const std::string programs = std::string(PROGRAMS_DIR) + "/";
    struct Unwritable {
        std::string command;
        std::string err;
    } unwritable[] = {
        {"./Colum2 --help > /dev/full", "Colum2: Ausgabe nicht schreibbar: kein Platz auf dem Gerät\n"},
        {"./Colum2 --version > /dev/full", "Colum2: Ausgabe nicht schreibbar: kein Platz auf dem Gerät\n"},
        {"./Holzbau --help >&-", "Holzbau: Ausgabe nicht schreibbar: nicht geöffnet\n"},
        {"./Joist1 --katalog > /dev/full", "Joist1: Ausgabe nicht schreibbar: kein Platz auf dem Gerät\n"},
        {"./Joist1 --bemessen --werte '80;2;2;4' > /dev/full",
         "Joist1: Ausgabe nicht schreibbar: kein Platz auf dem Gerät\n"},
        {"printf '3;20;10;50\\n' | ./Colum2 --batch > /dev/full",
         "Colum2: Ausgabe nicht schreibbar: kein Platz auf dem Gerät\n"},
    };
    for (const Unwritable& u : unwritable) {
        const BatchRun run = runCommand("/bin/sh", {"-c", "cd " + programs + " && " + u.command});
        EXPECT_EQ(run.err, u.err) << u.command;
        EXPECT_EQ(run.exitCode, 2) << u.command;
    }
}

// Read in an 80-column terminal, no line of any program's help wraps.
TEST(CommandLine, EveryHelpFitsIntoEightyColumns) {
    for (const ProgramCard* card : programCards()) {
        const std::string program(card->name);
        std::istringstream help(runProgram(program, {"--help"}).out);
        for (std::string line; std::getline(help, line);)
            EXPECT_LE(utf8::length(line), 79u) << program << ": " << line;
    }
}

// Options in any order, each once; "--" before a file whose name begins
// with "-". What is refused says why, and nothing runs.
TEST(CommandLine, OptionsInAnyOrderEachOnce) {
    TempDirectory directory;
    std::ofstream("-fälle.txt") << "3;20;10;50\n";
    const std::string dashed = directory.path() + "/-fälle.txt";
    const std::string csv = runProgram("Colum2", {"--batch", "--format=csv"}, "3;20;10;50\n").out;
    EXPECT_EQ(runProgram("Colum2", {"--format=csv", "--batch"}, "3;20;10;50\n").out, csv);
    EXPECT_EQ(runProgram("Colum2", {"--format=csv", "--", dashed, "--batch"}).out, "")
        << "after -- only the file";
    EXPECT_EQ(runProgram("Colum2", {"--format=csv", "--batch", "--", dashed}).out, csv);
    EXPECT_EQ(runProgram("Colum2", {"--cp850", "--batch", "--format=bericht"}, "3;20;10;50\n").exitCode, 0);

    struct Refused {
        std::vector<std::string> arguments;
        std::string reason;
    } refused[] = {
        {{"--hilfe"}, "unbekannte Option: „--hilfe“"},
        {{"datei.txt"}, "Optionen und Datei nur mit --batch"},
        {{"--format=csv"}, "Optionen und Datei nur mit --batch"},
        {{"--help", "x"}, "--help steht allein"},
        {{"--batch", "--version"}, "--version steht allein"},
        {{"--batch", "a", "b"}, "überzähliges Argument: „b“"},
        {{"--batch", "--format=xml"}, "--format: bericht, json, csv oder rechenblatt erwartet"},
        {{"--batch", "-x"}, "unbekannte Option: „-x“"},
        {{"--batch", "--batch"}, "--batch zweimal angegeben"},
        {{"--batch", "--format=csv", "--format=json"}, "--format zweimal angegeben"},
        {{"--batch", "--format=csv", "--format=csv"}, "--format zweimal angegeben"},
        {{"--batch", "--cp850", "--cp850"}, "--cp850 zweimal angegeben"},
        {{"--batch", "--cp850", "--format=json"}, "--cp850 gilt nur für --format=bericht"},
        {{"--format=csv", "--cp850", "--batch"}, "--cp850 gilt nur für --format=bericht"},
        {{"--batch", ""}, "leerer Dateiname"},
        {{"--batch", "--", ""}, "leerer Dateiname"},
        {{"--batch", "a", "\x1b[2J"}, "überzähliges Argument: „U+001B[2J“"},
    };
    for (const Refused& r : refused) {
        const BatchRun run = runProgram("Colum2", r.arguments, "3;20;10;50\n");
        EXPECT_EQ(run.err, "Colum2: " + r.reason + "\nHilfe: Colum2 --help\n") << r.arguments.back();
        EXPECT_EQ(run.exitCode, 2) << r.arguments.back();
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(runProgram("Holzbau", {"--batch"}).err,
              "Holzbau: unbekannte Option: „--batch“\nHilfe: Holzbau --help\n");
}

}  // namespace
