// What a scripted run reads and writes, on the real programs: each field
// read exactly as written or the line refused with its reason, a header
// that orders no inputs ending the run, input that cannot be read and
// output that cannot be written told with exit code 2, and cases streamed
// through as they come.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <regex>

#include "batch_run.h"

namespace {

struct Refusal {
    std::string input;
    std::string error;  // after "Colum2: "
};

// The dialog would cut, skip or edit with these; a script must hear of it.
TEST(BatchInput, AFieldThatIsNotOneNumberWrittenInFullIsRefused) {
    const Refusal refusals[] = {
        {"3;20;10;5.000000000000000000e+01\n", "Zeile 1, Feld F: Wert länger als 15 Zeichen"},
        {"3;20;10;" + std::string(1 << 20, '5') + "\n", "Zeile 1: länger als 65536 Zeichen"},
        {"# H;h;b;F\n\n;20;10;50\n", "Zeile 3, Feld H: leeres Feld"},
        {"3;20;10;\n", "Zeile 1, Feld F: leeres Feld"},
        {"3;20\v;10;50\n", "Zeile 1, Feld h: „20U+000B“ enthält ein Steuerzeichen"},
        {"3;2\b0;10;50\n", "Zeile 1, Feld h: „2U+00080“ enthält ein Steuerzeichen"},
        {std::string("3;2") + '\0' + "0;10;50\n", "Zeile 1, Feld h: „2U+00000“ enthält ein Steuerzeichen"},
        {"3;20;10;\x1b]0;x\a\n", "Zeile 1: 5 Werte, erwartet 4 (H;h;b;F)"},
        {"3;20;10;\x1b[2J\n", "Zeile 1, Feld F: „U+001B[2J“ enthält ein Steuerzeichen"},
        {"3;20;10;5\xc2\x9b"
         "2J\n",
         "Zeile 1, Feld F: „5U+009B2J“ ist keine Zahl"},
        // Invisible characters are named: the field would look like a number.
        {"3;20\xc2\xa0;10;50\n", "Zeile 1, Feld h: „20U+00A0“ ist keine Zahl"},
        {"3;20;10;5\xe2\x80\xae"
         "05\n",
         "Zeile 1, Feld F: „5U+202E05“ ist keine Zahl"},
        {"\"3\";\"2\"0;10;50\n", "Zeile 1, Feld h: „\"2\"0“ ist keine Zahl"},
        {"3;2abc;10;50\n", "Zeile 1, Feld h: „2abc“ ist keine Zahl"},
        {"3;20;10;50 kN\n", "Zeile 1, Feld F: „50 kN“ ist keine Zahl"},
        {"3;1.2.3;10;50\n", "Zeile 1, Feld h: „1.2.3“ ist keine Zahl"},
        {"3;1,5.0;10;50\n", "Zeile 1, Feld h: „1,5.0“ ist keine Zahl"},
        {"3;2e;10;50\n", "Zeile 1, Feld h: „2e“ ist keine Zahl"},
        {"3;+-2;10;50\n", "Zeile 1, Feld h: „+-2“ ist keine Zahl"},
        {"3;.;10;50\n", "Zeile 1, Feld h: „.“ ist keine Zahl"},
        {"3;20;10;Länge\n", "Zeile 1, Feld F: „Länge“ ist keine Zahl"},
        {"F;b;H;h\n50;;3;20\n", "Zeile 2, Feld b: leeres Feld"},  // named by the header's column
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.error);
        const BatchRun run = runProgram("Colum2", {"--batch", "--format=json"}, r.input);
        EXPECT_EQ(run.err, "Colum2: " + r.error + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.exitCode, 2);
    }
    // Compo1's first field is a choice, which the dialog reads up to the
    // first non-digit; an empty first field would shift every value.
    for (const char* line : {"2abc;10;10;4;65;20\n", ";10;10;4;65;20\n"}) {
        const BatchRun run = runProgram("Compo1", {"--batch"}, line);
        EXPECT_TRUE(run.err.starts_with("Compo1: Zeile 1, Feld Verbindung: ")) << run.err;
        EXPECT_EQ(run.exitCode, 2);
    }
}

// Every way to write a number the dialog takes gives the same stored value.
TEST(BatchInput, EveryFormOfANumberReadsAsTheDialogReadsIt) {
    const std::string plain = runProgram("Colum2", {"--batch", "--format=json"}, "3;20;10;50\n").out;
    for (const char* line : {"+3;20;10;50\n", "3,0;20.;10;5e1\n", "3;2,0E+1;100e-1;50.000000000000\n",
                             "3.;0.2e2;10;0050\n", "\t3 ; 20 ;10;50 \r\n", "3;20;10;50\r",
                             "\"3\";\"20\";\"10\";\"50\"\n", "\"3\" \"20\"\t\"10\" 50\n"}) {
        const BatchRun run = runProgram("Colum2", {"--batch", "--format=json"}, line);
        EXPECT_EQ(run.out, plain) << line;
        EXPECT_EQ(run.err, "") << line;
    }
}

// A header is checked before any case: a wrong one would put every value
// in the wrong column and still give plausible results.
TEST(BatchInput, AHeaderThatOrdersNoInputsEndsTheRun) {
    const Refusal refusals[] = {
        {"h;b;x\n", "Zeile 1: „x“ in der Kopfzeile ist keine Eingabe (H;h;b;F)"},
        {"H;h;b\n", "Zeile 1: F fehlt in der Kopfzeile"},
        {"H;h;B;F\n", "Zeile 1: „B“ in der Kopfzeile ist keine Eingabe (H;h;b;F)"},
        {"h;H;b;b\n", "Zeile 1: b steht mehr als einmal in der Kopfzeile"},
        {"H;h;b;F;F\n", "Zeile 1: F steht mehr als einmal in der Kopfzeile"},
        {"# Spalten\nHöhe;h;b;F\n", "Zeile 2: „Höhe“ in der Kopfzeile ist keine Eingabe (H;h;b;F)"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.error);
        const BatchRun run = runProgram("Colum2", {"--batch", "--format=csv"}, r.input + "3;20;10;50\n");
        EXPECT_EQ(run.err, "Colum2: " + r.error + "\n");
        EXPECT_EQ(run.out, "") << "no case after a bad header";
        EXPECT_EQ(run.exitCode, 2);
    }
}

// What a spreadsheet writes: a byte-order mark before the first line.
TEST(BatchInput, AByteOrderMarkAtTheStartIsSkipped) {
    const std::string json = runProgram("Colum2", {"--batch", "--format=json"}, "3;20;10;50\n").out;
    EXPECT_EQ(runProgram("Colum2", {"--batch", "--format=json"},
                         "\xEF\xBB\xBF"
                         "3;20;10;50\n")
                  .out,
              json);
    EXPECT_EQ(runProgram("Colum2", {"--batch", "--format=json"},
                         "\xEF\xBB\xBF"
                         "F;b;H;h\n50;10;3;20\n")
                  .out,
              std::regex_replace(json, std::regex("\"zeile\":1"), "\"zeile\":2"));
    // Only at the start: anywhere else it is no number, and named, as it
    // cannot be seen.
    EXPECT_EQ(runProgram("Colum2", {"--batch"},
                         "3;20;10;50\n\xEF\xBB\xBF"
                         "3;20;10;50\n")
                  .err,
              "Colum2: Zeile 2, Feld H: „U+FEFF3“ ist keine Zahl\n");
}

// LF, CR LF and CR alone each end a line, as Unix, Windows and old Mac
// text write them; mixed, too.
TEST(BatchInput, EveryKindOfLineEndEndsALine) {
    const BatchRun run = runProgram("Colum2", {"--batch", "--format=csv"},
                                    "3;20;10;50\r4;20;10;50\r\n\r5;20;10;50\n6;20;10;50");
    EXPECT_EQ(run.err, "");
    std::vector<std::string> lineNumbers;
    for (std::size_t end = run.out.find('\n'); end != std::string::npos; end = run.out.find('\n', end + 1))
        lineNumbers.push_back(run.out.substr(end + 1, run.out.find(';', end) - end - 1));
    EXPECT_EQ(lineNumbers, (std::vector<std::string>{"1", "2", "4", "5", ""}));
}

// A line longer than the reader holds is refused by its number, whatever
// it held: blanks before a case, or a case of a hundred thousand fields.
TEST(BatchInput, AnOverlongLineIsRefusedByItsNumber) {
    for (const std::string& overlong :
         {std::string(1 << 16, ' ') + "3;20;10;50", std::string(1 << 17, ';')}) {
        const BatchRun run =
            runProgram("Colum2", {"--batch", "--format=json"}, "3;20;10;50\n" + overlong + "\n4;20;10;50\n");
        EXPECT_EQ(run.err, "Colum2: Zeile 2: länger als 65536 Zeichen\n");
        EXPECT_TRUE(run.out.starts_with("{\"zeile\":1,")) << run.out;
        EXPECT_NE(run.out.find("\n{\"zeile\":3,"), std::string::npos) << run.out;
        EXPECT_EQ(run.exitCode, 2);
    }
}

// A spreadsheet's "Unicode text" is UTF-16: named, with what to do, and
// not read as a header that orders nothing.
TEST(BatchInput, Utf16InputIsNamedWithAdvice) {
    const std::string utf16le("\xFF\xFEH\0;\0h\0;\0b\0;\0F\0\r\0\n\0", 20);
    for (const std::string& input : {utf16le, utf16le.substr(2),
                                     std::string("\0"
                                                 "3\0;\0"
                                                 "2\0\n",
                                                 9)}) {
        const BatchRun run = runProgram("Colum2", {"--batch"}, input);
        EXPECT_EQ(run.err, "Colum2: die Standardeingabe ist UTF-16-Text; bitte als UTF-8 speichern\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.exitCode, 2);
    }
}

// numpy's savetxt and other tools write the header as a comment: when it
// names exactly the inputs, it orders the columns; read in the dialog's
// order instead, the case would give other results.
TEST(BatchInput, ACommentOfExactlyTheInputsIsTheHeader) {
    const std::string json = runProgram("Colum2", {"--batch", "--format=json"}, "\n3;20;10;50\n").out;
    for (const char* input : {"# F b H h\n50 10 3 20\n", "#F;b;H;h\n50;10;3;20\n"}) {
        const BatchRun run = runProgram("Colum2", {"--batch", "--format=json"}, input);
        EXPECT_EQ(run.out, json) << input;
        EXPECT_EQ(run.err, "") << input;
    }
    // Any other comment stays one.
    EXPECT_EQ(runProgram("Colum2", {"--batch", "--format=json"}, "# F b H\n3;20;10;50\n").out, json);
}

// Input that cannot be read looked like an empty file; an empty file looked
// like a run with every check met.
TEST(BatchInput, InputThatCannotBeReadOrHoldsNoCaseSaysWhy) {
    const std::string colum2 = std::string(PROGRAMS_DIR) + "/Colum2 --batch";
    const Refusal refusals[] = {
        {colum2 + " .", "„.“ ist nicht lesbar: ist ein Verzeichnis"},
        {colum2 + " < .", "die Standardeingabe ist nicht lesbar: ist ein Verzeichnis"},
        {colum2 + " <&-", "die Standardeingabe ist nicht lesbar: nicht geöffnet"},
        {colum2 + " /nicht/da.txt", "„/nicht/da.txt“ ist nicht lesbar: nicht gefunden"},
        {colum2 + " < /dev/null", "keine Fälle"},
        {"printf '# nur Notizen\\n\\n' | " + colum2, "keine Fälle"},
        {"printf 'H;h;b;F\\n' | " + colum2 + " --format=csv", "keine Fälle"},
    };
    for (const Refusal& r : refusals) {
        const BatchRun run = runCommand("/bin/sh", {"-c", r.input});
        EXPECT_EQ(run.err, "Colum2: " + r.error + "\n") << r.input;
        EXPECT_EQ(run.out, "") << r.input;
        EXPECT_EQ(run.exitCode, 2) << r.input;
    }
}

// Reports lost on a full disk or a closed output must not pass for a run
// that succeeded; a reader that stops early (| head) ends the run quietly.
TEST(BatchOutput, OutputThatCannotBeWrittenIsAnError) {
    const std::string colum2 = "printf '3;20;10;50\\n' | " + std::string(PROGRAMS_DIR) + "/Colum2 --batch";
    const Refusal refusals[] = {
        {colum2 + " > /dev/full", "Ausgabe nicht schreibbar: kein Platz auf dem Gerät"},
        {colum2 + " --format=csv > /dev/full", "Ausgabe nicht schreibbar: kein Platz auf dem Gerät"},
        {colum2 + " >&-", "Ausgabe nicht schreibbar: nicht geöffnet"},
    };
    for (const Refusal& r : refusals) {
        const BatchRun run = runCommand("/bin/sh", {"-c", r.input});
        EXPECT_EQ(run.err, "Colum2: " + r.error + "\n") << r.input;
        EXPECT_EQ(run.exitCode, 2) << r.input;
    }
    // An endless input: the header comes out at once and the run ends with
    // its reader, without a word.
    const BatchRun endless =
        runCommand("/bin/sh", {"-c", "yes '3;20;10;50' | timeout 60 " + std::string(PROGRAMS_DIR) +
                                         "/Colum2 --batch --format=csv | head -n 2; echo \"${?}\""});
    EXPECT_TRUE(endless.out.starts_with("\xEF\xBB\xBFzeile;H;h;b;F;")) << endless.out;
    EXPECT_NE(endless.out.find("\n1;3;20;10;50;"), std::string::npos) << endless.out;
    EXPECT_EQ(endless.err, "");
}

// A run stopped by a signal leaves only whole records: each goes out in
// one write that the signal waits for, never cut by a buffer's size.
TEST(BatchOutput, ARunEndedBySigtermLeavesWholeRecords) {
    for (const char* format : {"--format=csv", "--format=json"}) {
        SCOPED_TRACE(format);
        const BatchRun run =
            signalledWhileWriting("Colum2", {"--batch", format}, "3;20;10;50\n", 300000, SIGTERM);
        EXPECT_EQ(run.exitCode, 128 + SIGTERM);
        ASSERT_GE(run.out.size(), 300000u);
        EXPECT_TRUE(run.out.ends_with('\n'));
        const std::string first = run.out.substr(0, run.out.find('\n'));
        const std::string last = run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1);
        EXPECT_EQ(std::count(last.begin(), last.end(), ';'), std::count(first.begin(), first.end(), ';'))
            << last;
        if (std::string(format) == "--format=json") {
            EXPECT_TRUE(last.ends_with("}\n")) << last;
        }
    }
}

// A pipe gets each case as it is computed, not when the input ends.
TEST(BatchOutput, EachCaseGoesOutBeforeTheNextLineIsAwaited) {
    const std::string csv =
        outputWhileInputOpen("Colum2", {"--batch", "--format=csv"}, "3;20;10;50\n", 2, 20);
    EXPECT_NE(csv.find(";fehler\n1;3;20;10;50;"), std::string::npos) << csv;
    const std::string json =
        outputWhileInputOpen("Colum2", {"--batch", "--format=json"}, "3;1\n3;20;10;50\n", 1, 20);
    EXPECT_TRUE(json.starts_with("{\"zeile\":2,")) << json;
}

}  // namespace
