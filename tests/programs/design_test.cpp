// The design mode of the real programs: the section chosen for a line is
// the lightest of the list that passes, the one just lighter fails, the
// chosen one fed back through --batch gives the same η, and the options,
// the lists and the unsound orientations behave as the manual pages say.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "batch_json.h"
#include "batch_run.h"

namespace {

struct Chosen {
    double b = 0, h = 0, eta = 0;
    std::string governing;
};

Chosen chosenOf(const std::string& line) {
    const auto b = numberAfter(line, "\"querschnitt\":{\"b\":");
    const std::size_t section = line.find("\"querschnitt\":{");
    const auto h = numberAfter(line.substr(section == std::string::npos ? 0 : section), ",\"h\":");
    return {b.value_or(0), h.value_or(0), numberAfter(line, "\"eta\":").value_or(0),
            textAfter(line, "\"massgebend\":")};
}

// A case line with the section's fields named h and b: the design line
// without them, or the case with the section's values in their place.
std::string withSection(const std::string& template_, const std::string& b, const std::string& h) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t end; start <= template_.size(); start = end + 1) {
        end = std::min(template_.find(';', start), template_.size());
        std::string field = template_.substr(start, end - start);
        if (field == "h") field = h;
        if (field == "b") field = b;
        if (field.empty()) continue;
        out += (out.empty() ? "" : ";") + field;
    }
    return out;
}

std::string number(double x) {
    std::string text = std::to_string(x);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

struct DesignCase {
    const char* program;
    const char* caseLine;  // h and b where the section goes
    double b, h;           // chosen
    const char* governing;
    double lighterB, lighterH;     // the section just lighter in the list's order
    const char* lighterFailsWith;  // its check with the largest η, a hint's start, or "" when rejected
    const char* demand = "";       // the load a design line brings last, for a program that asks one
};

// The lightest section by the stated rule, found by hand from the list:
// beams upright only, columns in either orientation their checks hold for.
const DesignCase designCases[] = {
    {"Colum1", "2;h;b;60", 16, 16, "Auflagerpressung", 14, 16, "Auflagerpressung"},
    {"Colum1", "3;h;b;40", 16, 16, "Knicknachweis SigmaD", 10, 24, ""},  // beyond the ω table
    {"Colum2", "3;h;b;50", 10, 20, "Auflagerpressung", 20, 10, "h < b"},
    {"Colum2", "4,5;h;b;120", 20, 24, "Auflagerpressung", 24, 20, "h < b"},
    {"Colum3", "3;h;b;50;2", 14, 16, "Knicknachweis SigmaD (z)", 16, 14, "b > h"},
    {"Colum3", "3,5;h;b;30;4", 14, 20, "Knicknachweis SigmaD (z)", 10, 26, "Knicknachweis SigmaD (z)"},
    // The moment about the strong axis: lighter than any section with b ≥ h.
    {"Colum4", "3;h;b;40;5;2;3;0,5", 14, 26, "Knicknachweis SigmaD", 14, 24, "Knicknachweis SigmaD"},
    // b < h holds where the direction of b does: the lighter 12/22 fails on it.
    {"Colum4", "2;h;b;60;0;0;0;2", 14, 20, "Knicknachweis SigmaD", 12, 22, "Knicknachweis Richtung b SigmaD"},
    // Beams: the flat twin of equal area (22/10, 24/10, …) is never tried.
    {"Joist1", "80;2;2;4;h;b", 10, 22, "I > erf. I", 8, 22, "I > erf. I"},
    {"Joist1", "62,5;1;2;5;h;b", 10, 24, "I > erf. I", 10, 22, "I > erf. I"},
    {"Joist2", "2;10;4;h;b", 10, 26, "Wy > erf. Wy", 10, 24, "Wy > erf. Wy"},
    {"Canti1", "2;2;h;b", 8, 18, "Sigma", 8, 16, "Sigma"},
    {"Canti1", "1,5;4;h;b", 8, 20, "Sigma", 8, 18, "Sigma"},
    {"Rafter1", "0,55;0.2;0.2;35;4;80;h;b", 10, 18, "Auflagerpressung erf. e", 10, 16,
     "Durchbiegung max. f e"},
    {"Rafter1", "0,8;0,3;0,2;45;5;70;h;b", 16, 20, "Auflagerpressung erf. e", 14, 20,
     "Auflagerpressung erf. e"},
    {"Compo1", "1;h;b;4;1,6;10", 6, 8, "Durchbiegung f < l/200 (Beispiel)", 6, 6,
     "Durchbiegung f < l/200 (Beispiel)", "2"},
};

std::string largestEtaCheck(const std::string& line) {
    std::string largest;
    double eta = -1;
    for (const std::string& name : jsonCheckNames(line)) {
        const auto check = jsonCheck(line, name);
        const double key = check->eta ? *check->eta : (check->met ? 0 : 1e300);
        if (key > eta) eta = key, largest = name;
    }
    return largest;
}

TEST(Design, ChoosesTheLightestPassingSectionAndTheOneBeforeItFails) {
    for (const DesignCase& c : designCases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.caseLine);
        const std::string line =
            withSection(c.caseLine, "", "") + (*c.demand ? ";" + std::string(c.demand) : "");
        const BatchRun design = runProgram(c.program, {"--bemessen", "--werte", line, "--format=json"});
        ASSERT_EQ(design.exitCode, 0) << design.err;
        const Chosen chosen = chosenOf(design.out);
        EXPECT_EQ(chosen.b, c.b) << design.out;
        EXPECT_EQ(chosen.h, c.h) << design.out;
        EXPECT_EQ(chosen.governing, c.governing);

        // Fed back as a scripted case: met, with the same η.
        const std::string chosenCase = withSection(c.caseLine, number(c.b), number(c.h)) + "\n";
        const BatchRun back = runProgram(c.program, {"--batch", "--format=json"}, chosenCase);
        EXPECT_EQ(back.exitCode, 0) << back.out;
        ASSERT_TRUE(jsonCheck(back.out, c.governing)) << back.out;
        EXPECT_EQ(jsonCheck(back.out, c.governing)->eta, chosen.eta);

        const std::string lighterCase =
            withSection(c.caseLine, number(c.lighterB), number(c.lighterH)) + "\n";
        const BatchRun lighter = runProgram(c.program, {"--batch", "--format=json"}, lighterCase);
        EXPECT_EQ(lighter.exitCode, 1) << lighter.out;
        const std::vector<std::string> hints = jsonHintTexts(lighter.out);
        if (*c.lighterFailsWith == '\0') {
            EXPECT_NE(lighter.out.find("\"abgelehnt\""), std::string::npos) << lighter.out;
        } else if (!hints.empty()) {
            EXPECT_TRUE(hints[0].starts_with(c.lighterFailsWith)) << hints[0];
        } else {
            EXPECT_EQ(largestEtaCheck(lighter.out), c.lighterFailsWith) << lighter.out;
        }
    }
}

// The orientation a program's checks do not hold for is never chosen,
// whatever the load. Colum4 checks both directions and takes either.
TEST(Design, NeverChoosesAnOrientationOutsideTheChecks) {
    struct Orientation {
        const char* program;
        const char* lines;
        bool (*sound)(double b, double h);
    };
    const Orientation orientations[] = {
        {"Colum1", "2;20\n2;60\n3;90\n", [](double b, double h) { return h >= b; }},
        {"Colum2", "3;20\n3;80\n5;120\n", [](double b, double h) { return h >= b; }},
        {"Colum3", "3;20;1\n3;50;2\n4;80;3\n3,5;30;4\n", [](double b, double h) { return b <= h; }},
    };
    for (const Orientation& o : orientations) {
        SCOPED_TRACE(o.program);
        const BatchRun run = runProgram(o.program, {"--bemessen", "--format=json", "--top", "5"}, o.lines);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        for (const std::string& line : linesOf(run.out)) {
            const Chosen chosen = chosenOf(line);
            EXPECT_TRUE(o.sound(chosen.b, chosen.h)) << line;
            EXPECT_TRUE(jsonHintTexts(line).empty()) << line;
        }
    }
}

// A beam is designed upright: neither the choice nor any further section
// is a flat or turned twin, though one of equal area would have won by the
// lower h (Canti1's 24/20 against 20/24, Joist2's 8/6, Rafter1's 18/16).
TEST(Design, DesignsABeamUprightOnly) {
    const std::pair<const char*, const char*> beams[] = {
        {"Joist1", "80;2;2;4\n62,5;1;2;5\n"},
        {"Joist2", "1;0,5;2\n2;10;4\n"},
        {"Canti1", "2,3;5,31\n2;2\n"},
        {"Rafter1", "0,55;0,2;0,2;45;4,5;75\n0,55;0.2;0.2;35;4;80\n"},
        {"Compo1", "1;4;1,6;10;2\n2;8;115;30;5\n"},
    };
    for (const auto& [program, lines] : beams) {
        SCOPED_TRACE(program);
        const BatchRun run = runProgram(program, {"--bemessen", "--format=json", "--top", "5"}, lines);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        for (const std::string& line : linesOf(run.out))
            for (std::size_t at = line.find("{\"b\":"); at != std::string::npos;
                 at = line.find("{\"b\":", at + 1)) {
                const double b = std::strtod(line.c_str() + at + 5, nullptr);
                const auto h = numberAfter(line.substr(at), ",\"h\":");
                EXPECT_GE(h.value_or(0), b) << line;
            }
    }
}

// Compo1 computes what its beam carries: a design line brings the load q,
// the choice carries it, and a lighter section does not.
TEST(Design, DesignsCompo1ForItsLoad) {
    const BatchRun run = runProgram("Compo1", {"--bemessen", "--format=json", "--werte", "2;8;115;30;5"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const Chosen chosen = chosenOf(run.out);
    EXPECT_EQ(chosen.b, 12);
    EXPECT_EQ(chosen.h, 16);
    const auto check = jsonCheck(run.out, "zul q ≥ q");
    ASSERT_TRUE(check) << run.out;
    const BatchRun back = runProgram("Compo1", {"--batch", "--format=json"}, "2;16;12;8;115;30\n");
    EXPECT_EQ(numberAfter(back.out, "\"zulQ\":"), check->value);
    EXPECT_GE(check->value, 5);
    EXPECT_DOUBLE_EQ(*check->eta, 5 / check->value);
    const BatchRun lighter = runProgram("Compo1", {"--batch", "--format=json"}, "2;14;12;8;115;30\n");
    EXPECT_LT(*numberAfter(lighter.out, "\"zulQ\":"), 5);
    // A connector of 11,5 cm in timber 10 cm wide is no joint.
    const BatchRun wide = runProgram("Compo1", {"--batch", "--format=json"}, "2;20;10;8;115;30\n");
    EXPECT_EQ(wide.exitCode, 1);
    EXPECT_NE(wide.out.find("d > b: das Verbindungsmittel ist breiter als das Holz"), std::string::npos);
    const BatchRun csv = runProgram("Compo1", {"--bemessen", "--format=csv", "--werte", "2;8;115;30;5"});
    EXPECT_NE(csv.out.find(";eta;zulQ;"), std::string::npos) << csv.out;
}

// Why a line gets no section, or what decided it: the reason every section
// shares, with exit 2 for an input the dialog refuses and 1 for a load no
// section carries.
TEST(Design, SaysWhyALineGetsNoSection) {
    struct Reason {
        const char* program;
        const char* line;
        std::vector<std::string> options;
        int exitCode;
        const char* said;  // on standard output, or for exit 2 on standard error
    };
    const Reason reasons[] = {
        {"Rafter1",
         "0,55;0,2;0,2;95;4;80",
         {},
         2,
         "Rafter1: Zeile 1: in jedem Querschnitt abgewiesen: „Bitte nur ganze Gradzahlen eingeben !“\n"},
        {"Compo1", "2;4;64,9;20;5", {}, 2, "„Dübeldurchmesser = 64.90 mm gibt es nicht !“"},
        {"Rafter1", "0,55;0,2;0,2;0;4;80", {}, 2, "Zeile 1: in jedem Querschnitt RunError #200\n"},
        {"Colum2",
         "3;-30",
         {},
         1,
         "  in keinem Querschnitt nachgewiesen: F < 0: ein Zug, der Knicknachweis mit Omega gilt nur für "
         "Druck\n\n"},
        {"Colum2", "10;10", {}, 1, "  λ ≤ 150 ist in keinem Querschnitt erfüllt\n\n"},
        {"Rafter1", "0;0;0;35;4;80", {}, 1, "  „Abheben F trag“ ist in keinem Querschnitt erfüllt\n\n"},
        {"Joist1", "80;2;2;0", {}, 1, "  „Durchbiegung f“ ist in keinem Querschnitt erfüllt\n\n"},
        {"Colum1", "3,5;10", {}, 0, "  λ ≤ 150 entscheidet: 16/24 hat λ = 151\n"},
        {"Colum2",
         "3;50",
         {"--eta-max=0,3"},
         1,
         "  jeder Nachweis ist erfüllt, aber in keinem Querschnitt mit η ≤ 0,3 (das kleinste η hat 20/28: "
         "0,357)\n  am leichtesten: 10/20 cm (b/h)"},
        {"Joist1", "80;2;2;4", {"--breite=7"}, 2, "Joist1: keine Querschnitte mit b = 7 cm\n"},
        {"Joist1", "80;2;2;4", {"--hoehe-max=20", "--breite=8", "--top", "0"}, 1, "  am nächsten: 8/20 cm"},
    };
    for (const Reason& r : reasons) {
        SCOPED_TRACE(std::string(r.program) + " " + r.line);
        std::vector<std::string> arguments = {"--bemessen", "--werte", r.line};
        arguments.insert(arguments.end(), r.options.begin(), r.options.end());
        const BatchRun run = runProgram(r.program, arguments);
        EXPECT_EQ(run.exitCode, r.exitCode);
        EXPECT_NE((r.exitCode == 2 ? run.err : run.out).find(r.said), std::string::npos)
            << run.out << run.err;
        if (r.exitCode == 1 && r.options.empty()) {
            // No section is offered as close where a check has no ratio or none is within the checks.
            EXPECT_EQ(run.out.find("am nächsten"), std::string::npos) << run.out;
        }
    }
    const BatchRun json = runProgram("Colum2", {"--bemessen", "--format=json", "--werte", "3;-30"});
    EXPECT_NE(json.out.find("\"grund\":\"in keinem Querschnitt nachgewiesen: F < 0"), std::string::npos)
        << json.out;
}

TEST(Design, WidthHeightAndReserveNarrowTheChoice) {
    const std::string line = "80;2;2;4";
    auto chosen = [&](std::vector<std::string> options) {
        options.insert(options.begin(), {"--format=json", "--werte", line, "--bemessen"});
        const BatchRun run = runProgram("Joist1", options);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return chosenOf(run.out);
    };
    const Chosen free = chosen({});
    const Chosen wide = chosen({"--breite=12"});
    EXPECT_EQ(wide.b, 12);
    EXPECT_GT(wide.b * wide.h, free.b * free.h);
    const Chosen low = chosen({"--hoehe-max=20"});
    EXPECT_LE(low.h, 20);
    EXPECT_GT(low.b * low.h, free.b * free.h);
    const Chosen reserve = chosen({"--eta-max=0,9"});
    EXPECT_LE(reserve.eta, 0.9);
    EXPECT_GT(free.eta, 0.9);
    EXPECT_GT(reserve.b * reserve.h, free.b * free.h);
}

// Nothing in the list passes: the closest section and its governing check,
// exit code 1; a line whose every section is outside the checks has none.
TEST(Design, TellsWhenNothingPasses) {
    const BatchRun text = runProgram("Colum1", {"--bemessen", "--werte", "3;150"});
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_NE(
        text.out.find("kein Querschnitt der Liste erfüllt alle Nachweise\n  am nächsten: 20/28 cm (b/h)"),
        std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("maßgebend"), std::string::npos);

    const BatchRun json = runProgram("Colum1", {"--bemessen", "--format=json"}, "3;150\n2;60\n");
    EXPECT_EQ(json.exitCode, 1);
    const std::vector<std::string> lines = linesOf(json.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"querschnitt\":null,\"naechster\":{\"b\":20,\"h\":28"), std::string::npos)
        << lines[0];
    EXPECT_EQ(chosenOf(lines[1]).b, 16);

    const BatchRun beyond = runProgram("Joist2", {"--bemessen", "--werte", "5;10;4", "--format=json"});
    EXPECT_EQ(beyond.exitCode, 1);
    EXPECT_NE(beyond.out.find("\"querschnitt\":null,\"naechster\":null"), std::string::npos) << beyond.out;

    const BatchRun report = runProgram("Colum1", {"--bemessen", "--werte", "3;150", "--format=bericht"});
    EXPECT_EQ(report.exitCode, 1);
    EXPECT_EQ(report.out, "");
    EXPECT_EQ(report.err, "Colum1: Zeile 1: kein Querschnitt der Liste erfüllt alle Nachweise\n");
}

std::string writtenFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(Design, TakesAUsersListAndRefusesAWrongOne) {
    const std::string own = writtenFile("eigene.csv",
                                        "\xEF\xBB\xBF"
                                        "b;h;vorzug\n# Lager\n8;16;ja\n14;14;nein\n11,5;20\n");
    const BatchRun run =
        runProgram("Colum2", {"--bemessen", "--querschnitte", own, "--werte", "3;50", "--format=json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const Chosen chosen = chosenOf(run.out);
    // 8/16 and 14/14 are lighter, but too small to bear F.
    EXPECT_EQ(chosen.b, 11.5);
    EXPECT_EQ(chosen.h, 20);
    EXPECT_NE(run.out.find("\"kandidaten\":[]"), std::string::npos) << run.out;

    // Read by the same reader as the case lines: CR line ends, quoted
    // fields and a comment header as a spreadsheet or a script writes them.
    const std::string written =
        writtenFile("eigen.txt", "# b h vorzug\r\"8\";\"16\";\"ja\"\r14 14\r11,5;20\r");
    EXPECT_EQ(chosenOf(runProgram("Colum2", {"--bemessen", "--querschnitte", written, "--werte", "3;50",
                                             "--format=json"})
                           .out)
                  .h,
              20);

    struct WrongList {
        std::string text;
        const char* fault;
    };
    const WrongList wrongLists[] = {
        {"6;8\n" + std::string(1 << 16, ' ') + "8;10\n", "Zeile 2: länger als 65536 Zeichen"},
        {std::string("\xFF\xFE"
                     "6\0;\0"
                     "8\0\n\0",
                     10),
         "“ ist UTF-16-Text; bitte als UTF-8 speichern"},
        {"b;h;vorzug\n6;6;ja\n6;x8;ja\n", "Zeile 3: Feld h: "},
        {"6;8;vielleicht\n", "Zeile 1: Feld vorzug: „vielleicht“, erwartet ja oder nein"},
        {"6;8;ja\n\n8;6;nein\n", "Zeile 3: Querschnitt doppelt"},
        {"0;8\n", "Zeile 1: Feld b: eine Größe über 0 bis 1000 cm erwartet"},
        {"8;1000,5\n", "Zeile 1: Feld h: eine Größe über 0 bis 1000 cm erwartet"},
        {"1e400;20\n", "Zeile 1: Feld b: eine Größe über 0 bis 1000 cm erwartet"},
        {"1e155;1e155\n10;22\n", "Zeile 1: Feld b: eine Größe über 0 bis 1000 cm erwartet"},
        {"6;8;ja;1\n", "Zeile 1: 4 Werte, erwartet b;h;vorzug"},
        {"b;h;vorzug\n", ": keine Querschnitte"},
    };
    for (const WrongList& wrong : wrongLists) {
        SCOPED_TRACE(wrong.text);
        const std::string path = writtenFile("falsch.csv", wrong.text);
        const BatchRun refused =
            runProgram("Colum2", {"--bemessen", "--werte", "3;50", "--querschnitte", path});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(refused.out, "");
        EXPECT_TRUE(refused.err.starts_with("Colum2: Querschnittsliste „" + path + "“"));
        EXPECT_NE(refused.err.find(wrong.fault), std::string::npos) << refused.err;
    }
}

// The built-in list as --katalog prints it, read back as a user's list,
// chooses the same.
TEST(Design, PrintsTheBuiltInListReadableAsAUsersOwn) {
    const BatchRun list = runProgram("Joist1", {"--katalog"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_TRUE(
        list.out.starts_with("\xEF\xBB\xBF"
                             "b;h;vorzug\n6;6;ja\n6;8;ja\n6;10;nein\n"));
    EXPECT_EQ(linesOf(list.out).size(), 52u);
    const std::string path = writtenFile("katalog.csv", list.out);
    const std::string lines = "80;2;2;4\n62,5;1;2;5\n";
    EXPECT_EQ(runProgram("Joist1", {"--bemessen", "--format=json", "--querschnitte", path}, lines).out,
              runProgram("Joist1", {"--bemessen", "--format=json"}, lines).out);
}

// The report is the one the scripted run gives the chosen section.
TEST(Design, ReportsTheChosenSectionAsTheSaveDialogWould) {
    const BatchRun report =
        runProgram("Canti1", {"--cp850", "--bemessen", "--format=bericht", "--werte", "2;2"});
    EXPECT_EQ(report.exitCode, 0);
    const BatchRun batch = runProgram("Canti1", {"--batch", "--cp850"}, "2;2;18;8\n");
    EXPECT_EQ(report.out, batch.out);
}

// Twenty lines as a spreadsheet opens them: a byte-order mark, a header,
// one row a line with decimal commas, the not-met ones marked.
TEST(Design, WritesOneCsvRowALine) {
    std::string lines = "H;F\n";
    for (int i = 0; i < 20; ++i)
        lines += std::to_string(2 + i % 3) + ";" + std::to_string(20 + 7 * i) + ",5\n";
    const BatchRun csv = runProgram("Colum2", {"--bemessen", "--format=csv"}, lines);
    const std::vector<std::string> rows = linesOf(csv.out);
    ASSERT_EQ(rows.size(), 21u) << csv.out;
    EXPECT_EQ(rows[0],
              "\xEF\xBB\xBFzeile;H;F;b;h;flaeche;massgebend;eta;Knicknachweis SigmaD eta;Auflagerpressung "
              "eta;erfüllt;grund");
    EXPECT_TRUE(rows[1].starts_with("2;2;20,5;")) << rows[1];
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(std::count(rows[i].begin(), rows[i].end(), ';'), 11) << rows[i];
        EXPECT_TRUE(rows[i].ends_with(";ja;") || rows[i].find(";nein;") != std::string::npos) << rows[i];
    }
}

TEST(Design, RefusesWhatIsNoDesign) {
    struct Refusal {
        const char* program;
        std::vector<std::string> arguments;
        const char* fault;
    };
    const Refusal refusals[] = {
        {"Notch1", {"--bemessen"}, "gelten nur für die Bauteile mit einem Rechteckquerschnitt"},
        {"Rectsec", {"--katalog"}, "gelten nur für die Bauteile mit einem Rechteckquerschnitt"},
        {"Colum2", {"--bemessen", "--eta-max=0"}, "--eta-max: "},
        {"Colum2", {"--bemessen", "--eta-max=1,2"}, "--eta-max: "},
        {"Colum2", {"--bemessen", "--top", "x"}, "--top: "},
        {"Colum2", {"--bemessen", "--top"}, "--top ohne Wert"},
        {"Colum2", {"--bemessen", "--breite=-8"}, "--breite: "},
        {"Colum2", {"--bemessen", "--werte", "3;50", "datei"}, "nicht beides"},
        {"Colum2", {"--bemessen", "--cp850"}, "--cp850 gilt nur für --format=bericht"},
        {"Colum2", {"--bemessen", "--format=csv", "--format=json"}, "--format zweimal angegeben"},
        {"Colum2", {"--bemessen", "--batch"}, "--bemessen und --batch schließen einander aus"},
        {"Colum2", {"--katalog", "--top", "2"}, "--katalog steht allein"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.arguments.back());
        const BatchRun run = runProgram(r.program, r.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(r.fault), std::string::npos) << run.err;
    }
    // A line is read as a scripted run reads it, without h and b.
    const BatchRun line = runProgram("Colum2", {"--bemessen"}, "3;50\n3;20;10;50\n3;x\n");
    EXPECT_EQ(line.exitCode, 2);
    EXPECT_EQ(line.err,
              "Colum2: Zeile 2: 4 Werte, erwartet 2 (H;F)\nColum2: Zeile 3, Feld F: „x“ ist keine Zahl\n");
    EXPECT_NE(line.out.find("gewählt: 10/20 cm (b/h)"), std::string::npos);
}

}  // namespace
