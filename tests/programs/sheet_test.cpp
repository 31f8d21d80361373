// The calculation sheet and the pos column through the real programs: the
// label carried into JSON and CSV and refused like a field, the title block,
// the steps of a rounding and a table look-up, a rejection and a run error
// on the sheet, and the size of a one-case sheet.
#include <gtest/gtest.h>

#include <cstdlib>

#include "batch_run.h"

namespace {

// Counts overlapping hits too, because the search resumes one character after the last one. An
// empty part would be found at every position, the end included, so pass a non-empty one.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

TEST(Pos, CarriedFirstIntoJsonAndCsvWhenTheHeaderHasIt) {
    // The label is a quoted CSV field in which the doubled quote stands for one, so the label read
    // is: Pos. 1 <&"> Stütze.
    const std::string input = "pos;H;h;b;F\n\"Pos. 1 <&\"\"> Stütze\";3;20;10;50\n";
    const BatchRun json = runProgram("Colum2", {"--batch", "--format=json"}, input);
    EXPECT_TRUE(json.out.starts_with("{\"pos\":\"Pos. 1 <&\\\"> Stütze\",\"zeile\":2,\"eingaben\":{\"H\":3,"))
        << json.out;
    const BatchRun csv = runProgram("Colum2", {"--batch", "--format=csv"}, input);
    // The three bytes are the UTF-8 byte order mark, expected once before the header. The last hex
    // escape ends at the "p", which is no hex digit.
    EXPECT_TRUE(csv.out.starts_with("\xEF\xBB\xBFpos;zeile;H;h;b;F;")) << csv.out;
    // The leading line break ties the label to the start of its row, where it is quoted again with
    // its quote doubled.
    EXPECT_NE(csv.out.find("\n\"Pos. 1 <&\"\"> Stütze\";2;3;20;10;50;"), std::string::npos) << csv.out;
    // In any column, and a line without a header needs none.
    EXPECT_EQ(runProgram("Colum2", {"--batch", "--format=json"}, "H;h;pos;b;F\n3;20;P1;10;50\n").out,
              runProgram("Colum2", {"--batch", "--format=json"}, "pos H h b F\nP1 3 20 10 50\n").out);
}

TEST(Pos, ABadLabelIsRefusedWithItsLine) {
    // The blanks in the header make the blank the separator, so "Pos 1" is refused even in quotes.
    // The next label has 61 characters, one more than allowed.
    const BatchRun run = runProgram("Colum2", {"--batch", "--format=json"},
                                    "pos H h b F\n"
                                    "\"Pos 1\" 3 20 10 50\n" +
                                        std::string("P") + std::string(60, 'x') + " 3 20 10 50\n" +
                                        "P\x01 3 20 10 50\n"
                                        "P2 3 20 10\n"
                                        "P3 3 20 10 50\n");
    // Compares the whole error output, so each bad line gives exactly one message, in input order.
    // The count of 5 expected values includes pos.
    EXPECT_EQ(run.err,
              "Colum2: Zeile 2, Feld pos: „Pos 1“ enthält das Trennzeichen der Zeile\n"
              "Colum2: Zeile 3, Feld pos: länger als 60 Zeichen\n"
              "Colum2: Zeile 4, Feld pos: „PU+0001“ enthält ein Steuerzeichen\n"
              "Colum2: Zeile 5: 4 Werte, erwartet 5 (pos;H;h;b;F)\n");
    // Only the good line reaches the output, and its number still counts the refused lines before
    // it.
    EXPECT_TRUE(run.out.starts_with("{\"pos\":\"P3\",\"zeile\":6,")) << run.out;
    EXPECT_EQ(run.exitCode, 2);
}

class Sheet : public testing::Test {
protected:
    // Midnight UTC on 16.12.2026, the date the title block must show. The last argument replaces a
    // value already set in the environment.
    void SetUp() override { setenv("SOURCE_DATE_EPOCH", "1797379200", 1); }
    // The variable belongs to the whole test process, so it must not outlast the test.
    void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }
};

TEST_F(Sheet, TitleBlockCasesAndTheirSteps) {
    // One case per outcome: a result, a rejection (b = 2 gives λ = 300 / 0.577, rounded up to 520,
    // above 150) and a division by zero from b = 0. The two options also cover both spellings,
    // with a separate value and with "=".
    const BatchRun run = runProgram(
        "Colum2", {"--batch", "--format=rechenblatt", "--projekt", "Haus <&\"> 1", "--bearbeiter=I. K."},
        "pos;H;h;b;F\nPos. <1>;3;20;10;50\nPos. 2;3;2;2;50\nPos. 3;3;20;0;50\n");
    const std::string& sheet = run.out;
    EXPECT_TRUE(sheet.starts_with("<!DOCTYPE html>\n")) << sheet;
    EXPECT_TRUE(sheet.ends_with("</body>\n</html>\n"));
    EXPECT_NE(sheet.find("<h1>Pendel-Stütze mit mittigem Kraftangriff aus Nadelholz</h1>\n"
                         "<p>Nachweis nach zulässigen Spannungen, Nadelholz</p>"),
              std::string::npos);
    // The numbers follow from the first case: λ = 300 / 2.887 = 103.923, rounded up to 104, ω =
    // 3.24, then 3.24 · 50 · 1000 / 200 = 810 and 810 / 850 = 0.952941. Adjacent literals join, so
    // a lost comma would merge two parts into one.
    for (const char* part :
         {"<tr><th>Projekt</th><td>Haus &lt;&amp;&quot;&gt; 1</td></tr>",
          "<tr><th>Bearbeiter</th><td>I. K.</td></tr>", "<tr><th>Datum</th><td>16.12.2026</td></tr>",
          "<tr><th>Programm</th><td>Colum2 (nadelholz) " NADELHOLZ_VERSION "</td></tr>",
          "<h2>Pos. &lt;1&gt;</h2>", "= round(λ) = round(103,923) → <b>104</b> aufgerundet",
          "= omega(λ) = omega(104) = <b>3,24</b> aus der Tafel",
          "= ω · F · 1000,0 / (b · h) = 3,24 · 50 · 1000,0 / (10 · 20) = <b>810</b> N/cm²",
          "<td>Knicknachweis SigmaD</td><td class=\"zahl\">810</td><td>≤</td>"
          "<td class=\"zahl\">850</td><td class=\"zahl\">0,952941</td><td><span "
          "class=\"ja\">✔ erfüllt</span></td><td></td>",
          "<tr class=\"massgebend\"><td>Auflagerpressung</td>",
          "✘ Abgelehnt: Lambda : 520.00 &gt; 150 =&gt; Nicht zulässig für einteilige Druckstäbe !",
          "✘ Laufzeitfehler 200: Division durch null.",
          "Colum2 (nadelholz) " NADELHOLZ_VERSION " · Zeile 4</p>"})
        EXPECT_NE(sheet.find(part), std::string::npos) << part;
    // The rejected case and the one with the run error get a section as well.
    EXPECT_EQ(count(sheet, "<section class=\"fall\">"), 3u);
    EXPECT_EQ(count(sheet, "<!DOCTYPE"), 1u);
    EXPECT_EQ(run.exitCode, 4);
}

TEST_F(Sheet, WithoutTheOptionsOrAPosAndSmall) {
    // Without a pos the heading falls back to the line number, here 1 as there is no header.
    const BatchRun run = runProgram("Joist1", {"--batch", "--format=rechenblatt"}, "80;2;2;4;20;10\n");
    EXPECT_EQ(run.out.find("Projekt"), std::string::npos);
    EXPECT_EQ(run.out.find("Bearbeiter"), std::string::npos);
    EXPECT_NE(run.out.find("<h2>Fall aus Zeile 1</h2>"), std::string::npos);
    EXPECT_LT(run.out.size(), 60u * 1024);
    // No case, no document: as a CSV without a case has no header.
    EXPECT_EQ(runProgram("Joist1", {"--batch", "--format=rechenblatt"}, "# nichts\n").out, "");
}

TEST_F(Sheet, DesignShowsTheQuestionTheChoiceAndEveryLighterSection) {
    // The line stops after four of the six values used above: the section is what the program has
    // to find, with b held at 10.
    const BatchRun run = runProgram("Joist1", {"--bemessen", "--format=rechenblatt", "--b=10"}, "80;2;2;4\n");
    const std::string& sheet = run.out;
    for (const char* part : {"<h3>Aufgabe</h3>", "eingebaute Liste", "η ≤ 1, b = 10 cm", "<h3>Gewählt: ",
                             "<h3>Rechengang</h3>", "<h3>Leichtere Querschnitte</h3>", "✘ nicht erfüllt"})
        EXPECT_NE(sheet.find(part), std::string::npos) << part;
    EXPECT_EQ(run.exitCode, 0);
    // A span no section of the list carries.
    const BatchRun none = runProgram("Joist1", {"--bemessen", "--format=rechenblatt"}, "80;20;20;12\n");
    // When nothing fits, the sheet still names the nearest section, and the exit code changes from
    // 0 to 1.
    EXPECT_NE(none.out.find("✘ kein Querschnitt der Liste erfüllt alle Nachweise; am nächsten: 20/28"),
              std::string::npos)
        << none.out;
    EXPECT_EQ(none.exitCode, 1);
}

}  // namespace
