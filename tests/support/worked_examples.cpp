/*
 * Supplies expected runs of the structural programs: what is typed, what the screen shows, where
 * the cursor ends, what the report says and which exit code follows. Small helpers build screens
 * and reports from text, and table() assembles them into one constant list on its first call.
 * workedExamples and workedExample hand out views into that list, so their results refer to shared
 * entries and not to copies. typedValues, valueKeys and typedKeys turn an example's line into
 * values or keystrokes. They split it with the same valuesOf that typedInto uses for the screens,
 * so the keys sent and the values expected behind the prompts come from one reading of the line.
 */
#include "worked_examples.h"

#include <stdexcept>

namespace {

// The comma is not a separator because the lines use it as a decimal mark: "1,5;24;12;80" holds
// four values, the first of them 1,5. Adding it here would turn that line into five values and
// push each later one onto the wrong prompt.
bool separatesValues(char c) { return c == ';' || c == ' ' || c == '\t'; }

// Splits a line into its values and keeps them as the text that was written, without reading them
// as numbers. "0,5" and "0.5" therefore stay different, which matters because the screen shows a
// value the way it was typed. The separators may be mixed, and a line that is empty or holds
// nothing but separators gives an empty list.
std::vector<std::string> valuesOf(std::string_view line) {
    std::vector<std::string> values;
    std::string value;
    // One pass is enough: `value` collects characters until a separator ends it. A minus sign is
    // an ordinary character here, so "3 20 12 50 -2" ends with the value -2.
    for (char c : line) {
        if (!separatesValues(c)) {
            value += c;
        } else if (!value.empty()) {
            // Reached only with characters collected, so a separator at the front of the line or a
            // second one in a row adds no empty value. An empty value would count as an input of
            // its own and shift the ones behind it.
            values.push_back(value);
            // Without this the next value would grow onto the last one: "20;10" would give 20 and
            // then 2010.
            value.clear();
        }
    }
    // The last value has no separator behind it, so the loop ends with it still in hand; "20;10;6"
    // would lose its 6 here. After a trailing separator `value` is empty and nothing is added.
    if (!value.empty()) values.push_back(value);
    return values;
}

// An input screen with the line's values typed behind its prompts, the
// first on row `firstRow`, and more rows below.
Rows typedInto(Rows screen, int firstRow, std::string_view line, const Rows& more) {
    // Each value goes onto the next row, so the prompts must stand on consecutive rows from
    // `firstRow` on and in the order of the line. With "2;20;10;50" and 7, row 7 ends in "H= 2"
    // and row 10 in "F= 50". The value is appended directly, which is why the prompts carry their
    // own trailing space. Both `screen` and `firstRow` are the function's own copies, so counting
    // up and appending change nothing for the caller.
    for (const std::string& value : valuesOf(line)) screen[firstRow++] += value;
    // These rows are assigned and not appended, so a number that is also a prompt's row would wipe
    // out the prompt and its value. The callers stay clear of that: their result rows start at 14
    // or 16, while the last prompt stands on row 13 at the lowest.
    for (const auto& [y, text] : more) screen[y] = text;
    return screen;
}

// ---- The column programs Colum1 to Colum4 ----

Rows colum1Inputs() {
    // Rows 4 and 5 are headings and the first prompt is on row 7, so typedInto has to be called
    // with 7 for this screen. Both Colum1 examples build on it, with the values in the order H, h,
    // b, F. A prompt added or moved here needs the same change in the order of their lines.
    return {
        {4, "   Eingespannte Stütze mit mittigem Kraftangriff aus Nadelholz"},
        {5, "   Eigengewicht wird berücksichtigt, h => breite Seite !"},
        {7, "   Höhe der Stütze  [m] H= "},
        {8, "   Breite          [cm] h= "},
        {9, "   Dicke           [cm] b= "},
        {10, "   Kraft           [kN] F= "},
    };
}

// Laid out like the Colum1 screen, with two headings and four prompts from row 7 on, but not
// interchangeable with it: the heading differs, and each prompt has one more space in front of its
// unit. That moves the typed values one column to the right.
Rows colum2Inputs() {
    return {
        {4, "   Pendel-Stütze mit mittigem Kraftangriff aus Nadelholz"},
        {5, "   Eigengewicht wird berücksichtigt, h => breite Seite !"},
        {7, "   Höhe der Stütze   [m] H= "},
        {8, "   Breite           [cm] h= "},
        {9, "   Dicke            [cm] b= "},
        {10, "   Kraft            [kN] F= "},
    };
}

// This screen has no heading rows. The prompts start on row 4 and run to row 8, so typedInto gets
// 4 as its first row and needs five values, in the order H, h, b, V, q.
Rows colum3Inputs() {
    return {
        {4, "   Höhe der Stütze  [m]    H = "}, {5, "   Breite           [cm]   h = "},
        {6, "   Dicke            [cm]   b = "}, {7, "   V-Last           [kN]   V = "},
        {8, "   H-Last           [kN/m] q = "},
    };
}

// Row 4 is a note and row 5 stays empty, so the prompts run from row 6 to row 13 and typedInto is
// called with 6. The line must bring eight values in this order: "3;24;16;40;5;2;3;0,5" puts the
// first 3 behind the height on row 6 and 0,5 behind qz on row 13. Two prompts are labelled H, the
// height on row 6 and the horizontal force on row 11; only their position tells them apart.
Rows colum4Inputs() {
    return {
        {4, "   ! h => Seite um die das Moment wirkt !"},
        {6, "   Höhe der Stütze                             [m] H  = "},
        {7, "   Breite                                     [cm] h  = "},
        {8, "   Dicke                                      [cm] b  = "},
        {9, "   Vertikalkraft                              [kN] V  = "},
        {10, "   Aussermittigkeit                           [cm] ez = "},
        {11, "   Horizontalkraft                            [kN] H  = "},
        {12, "   H wirkt in Höhe                             [m] x  = "},
        {13, "   qz                                       [kN/m] qz = "},
    };
}

// Kept without indentation because the screen and the report both use these lines, the screen
// behind three spaces and the report behind two. They are plain pointers to literals, so they are
// ready even when the table is built during the start-up of another file; colum3Example has to
// wrap the indentation in std::string before it can join the two.
const char* const colum3Note[] = {
    "Anmk.: Es werden beide Seiten bemessen, um Eingabefehler auszuschließen",
    "Normal nur SigmaD (z) maßgebend, da dort eh der größere Wert kommen muß,",
    "da das Moment, lt. Definition, um die Z-Achse wirken soll.",
};

// H = 3, h = 20, b = 12, V = 50 and a lateral load q: only its size
// counts, so q = 2 and q = -2 give the same results; the report keeps the
// sign.
WorkedExample colum3Example(std::string_view line, const std::string& reportedQ) {
    // `line` serves twice, as the key the example is found by and as the source of the values on
    // rows 4 to 8, so the screen shows q with the sign that was typed. The report cannot be
    // derived that way and gets q as finished text; " 2.00" and "-2.00" are equally wide, which
    // keeps the column. The figures hang together: 50 kN on 20 x 12 = 240 cm² is 208.333 N/cm²,
    // and Omega 1.46 times that is the 304.167 of SigmaD (y). The cursor is given as column, then
    // row: the start of the row below the last note.
    return {
        .program = "Colum3",
        .line = line,
        .introduction = "\r",
        .screen = typedInto(colum3Inputs(), 4, line,
                            {{14, "   F gesamt                =   50.43 kN"},
                             {15, "   lambda (z)              =    87 => Omega = 2.46"},
                             {16, "   lambda (y)              =    52 => Omega = 1.46"},
                             {17, "   Knicknachweis SigmaD (z) = 751.562 N/cm² < 850 N/cm² ?"},
                             {18, "   Knicknachweis SigmaD (y) = 304.167 N/cm² < 850 N/cm² ?"},
                             {19, "   Auflagerpressung      = 208.333 N/cm² < 250 N/cm² ?"},
                             {21, std::string("   ") + colum3Note[0]},
                             {22, std::string("   ") + colum3Note[1]},
                             {23, std::string("   ") + colum3Note[2]}}),
        .cursor = {1, 24},
        .report = {"  Pendel-Stütze mit mittiger V-Last und seitlicher q-Last ",
                   " ",
                   " ",
                   "  Eingabedaten: ",
                   " ",
                   "  Höhe der Stütze   :  3.00 m",
                   "  Breite der Stütze : 20.00 cm",
                   "  Dicke der Stütze  : 12.00 cm",
                   "  Vertikal-Last     : 50.00 kN",
                   "  Horizontal-Last   : " + reportedQ + " kN/m",
                   " ",
                   " ",
                   " ",
                   "  Berechnete Werte: ",
                   " ",
                   "  F gesamt                 : 50.43 kN",
                   "  vorh. A                  : 240.00 cm²",
                   "  Lambda (y)               : 52.00 => Omega = 1.46",
                   "  Lambda (z)               : 87.00 => Omega = 2.46",
                   "  Knicknachweis SigmaD (z) : 751.56 N/cm² < 850 N/cm²",
                   "  Knicknachweis SigmaD (y) : 304.17 N/cm² < 850 N/cm²",
                   "  Auflagerpressung         : 208.33 N/cm² < 250 N/cm²",
                   " ",
                   " ",
                   std::string("  ") + colum3Note[0],
                   std::string("  ") + colum3Note[1],
                   std::string("  ") + colum3Note[2],
                   " "},
    };
}

// First report line of both Colum4 examples. The two spaces in front and the one at the end belong
// to the expected text. Like the Colum3 notes it is a constant pointer, so the table can read it
// whenever it is built.
const char* const colum4Title = "  Krag - Stütze aus Nadelholz; außermittiger Kraftangriff möglich ";

// ---- The step joints Notch1 to Notch3 ----

Rows singleStepRows(const char* F, const char* tv, const char* lv, const char* sigmaD) {
    // The four result rows that Notch1 and Notch2 have in common. The numbers come in as text and
    // are inserted unchanged, so the caller decides on decimals and sign, as with "-208.77" for a
    // negative height. All four parameters have the same type, so the compiler does not notice two
    // that are swapped; the order is force, depth, length, stress, which is also the order of the
    // rows from top to bottom.
    return {
        {15, std::string("   Aufnehmbare Strebendruck-Kraft       F = ") + F + " kN"},
        {16, std::string("   Versatztiefe                        tv = ") + tv + " cm"},
        {17, std::string("   erf. Vorholzlänge             erf. lv >= ") + lv + " cm"},
        {18, std::string("   SigmaD-Nachweis der Strebe             = ") + sigmaD + " N/cm² < 1000 N/cm² ?"}};
}

// The Notch3 counterpart of singleStepRows, with a depth and a length for each of the two steps.
// It starts one row higher and ends one row lower, on rows 14 to 19, and its force row has one
// more space before the F. A force row written out by hand for row() must therefore use row 14 and
// the wider text for Notch3, but row 15 and the narrower text for the other two.
Rows doubleStepRows(const char* F, const char* tv1, const char* tv2, const char* lv1, const char* lv2,
                    const char* sigmaD) {
    // The arguments map onto the rows in their own order: for h = 14, b = 10, hA = 16 and 30° the
    // force 47.63 lands on row 14, the depths 3.20 and 4.00 on rows 15 and 16, the lengths 22.50
    // and 45.82 on rows 17 and 18, and the stress 340.22 on row 19.
    return {
        {14, std::string("   Aufnehmbare Strebendruck-Kraft        F = ") + F + " kN"},
        {15, std::string("   Versatztiefe                        tv1 = ") + tv1 + " cm"},
        {16, std::string("   Versatztiefe                        tv2 = ") + tv2 + " cm"},
        {17, std::string("   erf. Vorholzlänge             erf. lv1 >= ") + lv1 + " cm"},
        {18, std::string("   erf. Vorholzlänge             erf. lv2 >= ") + lv2 + " cm"},
        {19, std::string("   SigmaD-Nachweis der Strebe             = ") + sigmaD + " N/cm² < 1000 N/cm² ?"}};
}

// One row of the result screen.
Rows row(int y, const std::string& text) { return {{y, text}}; }

// The save menu follows the results at once.
WorkedExample notch(std::string_view program, std::string_view line, Rows resultRows,
                    std::vector<std::string> report = {}) {
    // Fills `resultRows` and leaves `screen` and `cursor` unset, so a case may list as little as
    // the one row it is about. Without a `report` argument the report stays empty; the cases that
    // pass one are the first of each program and the 60° case of Notch2. Rows and report arrive by
    // value and are moved on, so a freshly built list is not copied again. The designated names
    // must keep the order in which WorkedExample declares its members.
    return {.program = program,
            .line = line,
            .waitsAfterResults = false,
            .resultRows = std::move(resultRows),
            .report = std::move(report)};
}

// A step joint whose σD is met but says nothing about the joint: the case
// carries a hint and is not certified.
WorkedExample uncertified(WorkedExample example) {
    // Works on its own copy, so a notch(...) call can be wrapped directly and no other entry
    // changes. Only the exit code is altered; the expected rows and the report stay as notch built
    // them. The wrapper is needed even where the stress row looks harmless, as with 0.00 against
    // 1000 for a joint that carries no force.
    example.exitCode = 1;
    return example;
}

// The report of Notch1's h = 14, b = 10, hA = 16, α = 30.
std::vector<std::string> frontStepReport() {
    return {
        "  Stirnversatz für Winkel von 5° - 60° !",
        " ",
        "  Es wird die zulässige Strebendruck-Kraft berechnet.",
        "  Ebenfalls die erforderliche Versatztiefe und Vorholzlänge.",
        " ",
        " ",
        "  Eingabedaten: ",
        " ",
        "  Höhe der Strebe                      h= 14.000 cm",
        "  Breite der Strebe und Anschlußstab   b= 10.000 cm",
        "  Höhe Anschlußstab                    h= 16.000 cm",
        "  Anschlußwinkel                        = 30.00°",
        " ",
        " ",
        " ",
        "  Berechnete Werte: ",
        " ",
        "  Aufnehmbare Strebendruck-Kraft            F = 29.23 kN",
        "  Versatztiefe                             tv = 4.00 cm",
        "  Erforderliche Vorholzlänge              lv1 = 28.12 cm",
        "  SigmaD-Nachweis der Strebe                  = 208.77 N/cm² < 1000 N/cm² ?",
        " ",
        " ",
        "  Für lv sollte min. 20 cm genommen werden, wegen Spaltgefahr des Holzes.",
        "  Der Versatz ist durch Bolzen, Laschen, etc. konstruktiv zu sichern.",
        " ",
    };
}

// Describes the same joint as frontStepReport, h = 14, b = 10, hA = 16 and 30°, so the input lines
// can be taken over as they are. Only the title and three of the four results are exchanged.
std::vector<std::string> heelStepReport() {
    std::vector<std::string> report = frontStepReport();
    report[0] = "  Fersenversatz für Winkel von 5° - 60° !";
    report[17] = "  Aufnehmbare Strebendruck-Kraft            F = 24.25 kN";
    // The label changes along with the number, from lv1 to lv2. steepHeelStepReport and
    // doubleStepReport bring their own text for this result, so they do not depend on which label
    // stands here.
    report[19] = "  Erforderliche Vorholzlänge              lv2 = 23.32 cm";
    report[20] = "  SigmaD-Nachweis der Strebe                  = 173.20 N/cm² < 1000 N/cm² ?";
    return report;
}

// Notch2's h = 12, b = 10, hA = 12, α = 60.
std::vector<std::string> steepHeelStepReport() {
    // Starts from the heel report and not from the front one, so the title is already right. What
    // is left to change is whatever depends on the other dimensions and the steeper angle.
    std::vector<std::string> report = heelStepReport();
    report[8] = "  Höhe der Strebe                      h= 12.000 cm";
    report[10] = "  Höhe Anschlußstab                    h= 12.000 cm";
    report[11] = "  Anschlußwinkel                        = 60.00°";
    report[17] = "  Aufnehmbare Strebendruck-Kraft            F = 11.48 kN";
    // Unlike in heelStepReport the depth has to be replaced too. The expected 2.00 goes with 12 /
    // 5 = 2.4, just as 4.00 goes with 24 / 5 = 4.8 in the 50° case of Notch1.
    report[18] = "  Versatztiefe                             tv = 2.00 cm";
    report[19] = "  Erforderliche Vorholzlänge              lv2 = 6.38 cm";
    // The stress belongs to the unrounded force: 95.70 x 120 cm² is 11.484 kN, printed as 11.48.
    // Working backwards from the printed force would give 95.67, so expected values should not be
    // calculated from one another's rounded form.
    report[20] = "  SigmaD-Nachweis der Strebe                  = 95.70 N/cm² < 1000 N/cm² ?";
    return report;
}

// Keeps the inputs, the explanatory lines and the closing hints of the front step report and
// exchanges the title and the whole block of results. Overwriting line by line, as the heel
// reports do, is not enough here, because six result lines take the place of four and the report
// grows from 26 lines to 28.
std::vector<std::string> doubleStepReport() {
    std::vector<std::string> report = frontStepReport();
    report[0] = "  Doppelter-Versatz für Winkel von 5° - 60° !";
    report.erase(report.begin() + 17, report.begin() + 21);
    // The numbers tie in with the two single steps for the same joint. tv1 is four fifths of tv2,
    // 3.20 of 4.00. Four fifths of the front step's 29.23 kN are 23.38, and with the heel step's
    // 24.25 that makes 47.63. The 60° rows of Notch3 agree: 0.8 x 14.00 + 11.48 = 22.68.
    const std::vector<std::string> results = {
        "  Aufnehmbare Strebendruck-Kraft             F = 47.63 kN",
        "  Versatztiefe                             tv1 = 3.20 cm",
        "  Versatztiefe                             tv2 = 4.00 cm",
        "  Erforderliche Vorholzlänge               lv1 = 22.50 cm",
        "  Erforderliche Vorholzlänge               lv2 = 45.82 cm",
        "  SigmaD-Nachweis der Strebe                  = 340.22 N/cm² < 1000 N/cm² ?",
    };
    report.insert(report.begin() + 17, results.begin(), results.end());
    return report;
}

// ---- Compo1 ----

// The result screen: zul q, efI, q1 … q5, f, l/200, erf e as shown; the
// cursor behind row 16 (a label of 27 characters from column 4, erf e, 28
// characters of unit).
WorkedExample compo1Example(std::string_view line, int exitCode, const std::vector<std::string>& n,
                            std::vector<std::string> reported) {
    // `n` must hold ten texts, since the indices are not checked. They are inserted unchanged, so
    // leading spaces as in "  6.163" are part of the expected alignment. In each example n[0] is
    // the smallest of the loads n[2] to n[6] with two decimals: 4.869 gives " 4.87". n[8] follows
    // from the span, 400 cm / 200 = 2.000. The cursor moves with the width of n[9]: "6.163" gives
    // 4 + 27 + 5 + 28 = column 64, "10.863" column 65. The 28 is counted in characters, as the "²"
    // takes more than one byte; size() is enough for the digits.
    return {
        .program = "Compo1",
        .line = line,
        .exitCode = exitCode,
        .introduction = "\r\r",  // both introduction screens
        .screen =
            {
                {5, "   Zulässige q-Last => zul q = " + n[0] + " kN/m"},
                {8, "   effektiv I                                  efI = " + n[1] + " cm^4"},
                {9, "   Randspgn in den Angeschlossenen Gurtteilen => q = " + n[2] + " kN/m"},
                {10, "   Randspgn in den Stegteilen                 => q = " + n[3] + " kN/m"},
                {11, "   Schwerpkt Spannungen                       => q = " + n[4] + " kN/m"},
                {12, "   Verbindungsmittel                          => q = " + n[5] + " kN/m"},
                {13, "   Schubspgn im Holz                          => q = " + n[6] + " kN/m"},
                {15, "   Durchbiegung           f = " + n[7] + " cm < z.B. l/200 = " + n[8] + " cm ??"},
                {16, "   Auflagerpressung  erf. e = " + n[9] + " cm , bei Sigma = 0,2 kN/cm²"},
            },
        .cursor = {4 + 27 + static_cast<int>(n[9].size()) + 28, 16},
        .report = std::move(reported),
    };
}

// The report: h, b, l, d, e, zul q, efI, q1 … q5, f, erf e as written.
std::vector<std::string> compo1Report(const std::vector<std::string>& n) {
    // Takes fourteen texts in an order of its own, so the list given to compo1Example cannot be
    // reused: n[0] to n[4] are the inputs, n[5] is the permissible load, n[7] to n[11] are the
    // five single loads, and l/200 does not occur. The values carry two decimals and are passed
    // separately because the rounding cannot be read off the screen's three: 1.705 appears as
    // 1.71, but 1.215 as 1.21.
    return {
        "  Berechnung und Bemessung eines mehrteiligen nachgiebig",
        "  verbundenen Biegeträgers aus Nadelholz ",
        " ",
        " ",
        "  Eingabedaten: ",
        " ",
        "  Querschnitt eines Holzes   h : " + n[0] + " cm",
        "                             b : " + n[1] + " cm",
        "  Stützweite                   : " + n[2] + " m",
        "  Verbindungsmitteldurchmesser : " + n[3] + " => Dübel = mm / Bolzen = cm",
        "  Verbindungsmittel-Abstand    : " + n[4] + " cm",
        " ",
        " ",
        " ",
        "  Berechnete Werte: ",
        " ",
        "  Zulässige q-Last =>  : " + n[5] + " kN/m",
        " ",
        "  effektiv I                                        efI= " + n[6] + " cm^4",
        "  Randspannungen in den angeschlossenen Gurtteilen => q= " + n[7] + " kN/m",
        "  Randspannungen in den Stegteilen                 => q= " + n[8] + " kN/m",
        "  Schwerpunktspannungen                            => q= " + n[9] + " kN/m",
        "  Verbindungsmittel                                => q= " + n[10] + " kN/m",
        "  Schubspannungen im Holz                          => q= " + n[11] + " kN/m",
        " ",
        "  Durchbiegung                                        f= " + n[12] + " cm",
        "  Auflagerpressung                               erf. e= " + n[13] + " cm, bei Sigma = 0,2 kN/cm²",
        " ",
    };
}

// ---- The table ----

// Built on first use, also from another file's globals: everything it reads
// is built here or is constant.
const std::vector<WorkedExample>& table() {
    // The order matters: the command-line tool takes the first entry of a program as its example,
    // so a new case belongs behind the existing ones. Program and line together are the key, and a
    // second entry with the same pair would never be found by workedExample. Members that are not
    // named keep their defaults, so an entry can be as short as Colum2's second one, which gives
    // only program and line. An exitCode of 1 goes with a check that is not met or a joint that is
    // not certified; a value exactly on its limit, like Colum2's 250.000 against 250, is not
    // marked.
    static const std::vector<WorkedExample> examples = {
        {.program = "Rectsec",
         .line = "20;10;6",
         .screen = {{4, "   Statische Werte von Rechteckquerschnitten"},
                    {6, "   ý=Spezifisches Gewicht, für Nadelholz z.B. 6.0 kN/m³"},
                    {8, "   Höhe       [cm] h= 20"},
                    {9, "   Breite     [cm] b= 10"},
                    {10, "   Gamma   [kN/m³] ý= 6"},
                    {12, "   A  = 200.000 cm²"},
                    {13, "   G  = 120.000 N/m"},
                    {14, "   Wy = 666.667 cm³"},
                    {15, "   Iy = 6666.667 cm^4"},
                    {16, "   Wz = 333.333 cm³"},
                    {17, "   Iz = 1666.667 cm^4"},
                    {18, "   iz =   2.890 cm"},
                    {19, "   iy =   5.780 cm"}},
         .cursor = {19, 19},  // right behind " cm"
         .report = {"  Statische Werte von Rechteckquerschnitten",
                    " ",
                    " ",
                    "  Eingabedaten: ",
                    " ",
                    "  Höhe         h= 20.00 cm",
                    "  Breite       b= 10.00 cm",
                    "  Gamma         =  6.00 kN/m³",
                    " ",
                    " ",
                    " ",
                    "  Berechnete Werte: ",
                    " ",
                    "  A             = 200.000 cm²",
                    "  G             = 120.000 N/m",
                    "  Wy            = 666.667 cm³",
                    "  Iy            = 6666.667 cm^4",
                    "  Wz            = 333.333 cm³",
                    "  Iz            = 1666.667 cm^4",
                    "  iz            =   2.890 cm",
                    "  iy            =   5.780 cm",
                    " "}},
        {.program = "Roundsec",
         .line = "20;6",
         .screen = {{4, "   Statische Werte von Rundquerschnitten"},
                    {6, "   ý=Spezifisches Gewicht, für Nadelholz z.B. 6.0 kN/m³"},
                    {8, "   Durchmesser    [cm] d= 20"},
                    {9, "   Gamma       [kN/m³] ý= 6"},
                    {11, "   U = 62.832 cm"},
                    {12, "   A = 314.159 cm²"},
                    {13, "   G = 188.495 N/m"},
                    {14, "   I = 7853.975 cm^4"},
                    {15, "   W = 785.397 cm³"},
                    {16, "   i = 5.000 cm"},
                    {18, "   max Sk = 7.500 m für max Lambda = 150"}},
         .cursor = {41, 18},  // right behind "150"
         .report = {"  Statische Werte von Rundquerschnitten",
                    " ",
                    " ",
                    "  Eingabedaten: ",
                    " ",
                    "  Durchmesser   d= 20.00 cm",
                    "  Gamma          =  6.00 kN/m³",
                    " ",
                    " ",
                    " ",
                    "  Berechnete Werte: ",
                    " ",
                    "  U             =  62.832 cm",
                    "  A             = 314.159 cm²",
                    "  G             = 188.495 N/m",
                    "  I             = 7853.975 cm^4",
                    "  W             = 785.397 cm³",
                    "  i             =   5.000 cm",
                    " ",
                    "  max Sk = 7.500 m für Lambda = 150",
                    " "}},
        {.program = "Roundsec",
         .line = "10 6",
         .screen = {{4, "   Statische Werte von Rundquerschnitten"},
                    {6, "   ý=Spezifisches Gewicht, für Nadelholz z.B. 6.0 kN/m³"},
                    {8, "   Durchmesser    [cm] d= 10"},
                    {9, "   Gamma       [kN/m³] ý= 6"},
                    {11, "   U = 31.416 cm"},
                    {12, "   A = 78.540 cm²"},
                    {13, "   G = 47.124 N/m"},
                    {14, "   I = 490.873 cm^4"},
                    {15, "   W = 98.175 cm³"},
                    {16, "   i = 2.500 cm"},
                    {18, "   max Sk = 3.750 m für max Lambda = 150"}},
         .cursor = {41, 18}},

        // The required area comes from F, not from the total load: 214.34 with it.
        {.program = "Colum1",
         .line = "2;20;10;50",
         .exitCode = 1,  // σD 1427.50
         .screen =
             typedInto(colum1Inputs(), 7, "2;20;10;50",
                       {{16, "   F gesamt                =   50.24 KN"},
                        {17, "   vorh. A                 =  200.00 cm² > erf. A (geschätzt): 214.00 cm² ?"},
                        {18, "   lambda                  = 138 => Omega = 5.71"},
                        {19, "   Knicknachweis SigmaD    = 1427.500 N/cm² < 850 N/cm² ?"},
                        {20, "   Auflagerpressung        = 250.000 N/cm² < 250 N/cm² ?"}}),
         .cursor = {57, 20},
         .report = {"  Eingespannte Stütze mit mittigem Kraftangriff aus Nadelholz", " ", " ",
                    "  Eingabedaten: ", " ", "  Höhe der Stütze   :  2.00 m",
                    "  Breite der Stütze : 20.00 cm", "  Dicke der Stütze  : 10.00 cm",
                    "  Kraft             : 50.00 kN", " ", " ", " ", "  Berechnete Werte: ", " ",
                    "  F gesamt             : 50.24 kN", "  vorh. A              : 200.00 cm²",
                    "  Lambda               : 138.00 => Omega = 5.71",
                    "  Knicknachweis SigmaD : 1427.50 N/cm² < 850 N/cm²",
                    "  Auflagerpressung     : 250.00 N/cm² < 250 N/cm²"}},
        {.program = "Colum1",
         .line = "1,5;24;12;80",
         .exitCode = 1,  // the bearing pressure is above 250
         .screen =
             typedInto(colum1Inputs(), 7, "1,5;24;12;80",
                       {{16, "   F gesamt                =   80.26 KN"},
                        {17, "   vorh. A                 =  288.00 cm² > erf. A (geschätzt): 193.00 cm² ?"},
                        {18, "   lambda                  =  87 => Omega = 2.46"},
                        {19, "   Knicknachweis SigmaD    = 683.333 N/cm² < 850 N/cm² ?"},
                        {20, "   Auflagerpressung        = 277.778 N/cm² < 250 N/cm² ?"}}),
         .cursor = {57, 20},
         .report = {"  Eingespannte Stütze mit mittigem Kraftangriff aus Nadelholz", " ", " ",
                    "  Eingabedaten: ", " ", "  Höhe der Stütze   :  1.50 m",
                    "  Breite der Stütze : 24.00 cm", "  Dicke der Stütze  : 12.00 cm",
                    "  Kraft             : 80.00 kN", " ", " ", " ", "  Berechnete Werte: ", " ",
                    "  F gesamt             : 80.26 kN", "  vorh. A              : 288.00 cm²",
                    "  Lambda               : 87.00 => Omega = 2.46",
                    "  Knicknachweis SigmaD : 683.33 N/cm² < 850 N/cm²",
                    "  Auflagerpressung     : 277.78 N/cm² < 250 N/cm²"}},
        {.program = "Colum2",
         .line = "3 20 10 50",
         .screen =
             typedInto(colum2Inputs(), 7, "3 20 10 50",
                       {{16, "   F gesamt                =   50.36 kN"},
                        {17, "   vorh. A                 =  200.00 cm² > erf. A (geschätzt): 151.50 cm² ?"},
                        {18, "   lambda                  =   104 => Omega = 3.24"},
                        {19, "   Knicknachweis SigmaD    = 810.000 N/cm² < 850 N/cm² ?"},
                        {20, "   Auflagerpressung        = 250.000 N/cm² < 250 N/cm² ?"}}),
         .cursor = {57, 20},
         .report = {"  Pendel-Stütze mit mittigem Kraftangriff aus Nadelholz", " ", " ", "  Eingabedaten: ",
                    " ", "  Höhe der Stütze   :  3.00 m", "  Breite der Stütze : 20.00 cm",
                    "  Dicke der Stütze  : 10.00 cm", "  Kraft             : 50.00 kN", " ", " ", " ",
                    "  Berechnete Werte: ", " ", "  F gesamt             : 50.36 kN",
                    "  vorh. A              : 200.00 cm²", "  Lambda               : 104.00 => Omega = 3.24",
                    "  Knicknachweis SigmaD : 810.00 N/cm² < 850 N/cm²",
                    "  Auflagerpressung     : 250.00 N/cm² < 250 N/cm²"}},
        {"Colum2", "4.5\t22\t14\t35"},
        colum3Example("3;20;12;50;2", " 2.00"),
        colum3Example("3 20 12 50 -2", "-2.00"),
        // Every check met; sideways, in the direction of b, λ 130 gives 528.13 N/cm².
        {.program = "Colum4",
         .line = "3;24;16;40;5;2;3;0,5",
         .introduction = "\r",
         .screen = typedInto(colum4Inputs(), 6, "3;24;16;40;5;2;3;0,5",
                             {{16, "   F gesamt                =   40.69 kN"},
                              {17, "   vorh. A                 =  384.00 cm²"},
                              {18, "   max M                   = 10.250 kNm"},
                              {19, "   lambda                  =    87 => Omega = 2.46"},
                              {20, "   Knicknachweis SigmaD    = 823.470 N/cm² < 850 N/cm² ?"},
                              {21, "   Schubspgn Tau           = 13.672 N/cm² < 90 N/cm² ?"},
                              {22, "   Auflagerpressung        = 104.167 N/cm² < 250 N/cm² ?"}}),
         .cursor = {57, 22},
         .report = {colum4Title,
                    " ",
                    " ",
                    "  Eingabedaten: ",
                    " ",
                    "  Höhe der Stütze   :  3.00 m",
                    "  Breite der Stütze : 24.00 cm",
                    "  Dicke der Stütze  : 16.00 cm",
                    "  Kraft             : 40.00 kN",
                    "  Vertikalkraft     : 40.00 kN",
                    "  Aussermittigkeit  :  5.00 cm",
                    "  Horizontalkraft   :  2.00 kN",
                    "  H wirkt in Höhe   :  3.00 m",
                    "  qz                :  0.50 kN/m",
                    " ",
                    " ",
                    " ",
                    "  Berechnete Werte: ",
                    " ",
                    "  F gesamt             : 40.69 kN",
                    "  vorh. A              : 384.00 cm²",
                    "  max M                : 10.250 kNm",
                    "  Lambda               : 87.00 => Omega = 2.46",
                    "  Knicknachweis SigmaD : 823.47 N/cm² < 850 N/cm² ?",
                    "  Schubspannung  Tau   : 13.67 N/cm² < 90 N/cm² ?",
                    "  Auflagerpressung     : 104.17 N/cm² < 250 N/cm² ?",
                    " "}},
        {.program = "Colum4",
         .line = "4\t24\t16\t40\t5\t2\t3\t0.5",
         .exitCode = 1,  // σD 1077.60; in the direction of b λ 173 lies beyond the table
         .introduction = "\r",
         .screen = typedInto(colum4Inputs(), 6, "4\t24\t16\t40\t5\t2\t3\t0.5",
                             {{16, "   F gesamt                =   40.92 kN"},
                              {17, "   vorh. A                 =  384.00 cm²"},
                              {18, "   max M                   = 12.000 kNm"},
                              {19, "   lambda                  =   115 => Omega = 3.97"},
                              {20, "   Knicknachweis SigmaD    = 1077.604 N/cm² < 850 N/cm² ?"},
                              {21, "   Schubspgn Tau           = 15.625 N/cm² < 90 N/cm² ?"},
                              {22, "   Auflagerpressung        = 104.167 N/cm² < 250 N/cm² ?"}}),
         .cursor = {57, 22},
         .report = {colum4Title,
                    " ",
                    " ",
                    "  Eingabedaten: ",
                    " ",
                    "  Höhe der Stütze   :  4.00 m",
                    "  Breite der Stütze : 24.00 cm",
                    "  Dicke der Stütze  : 16.00 cm",
                    "  Kraft             : 40.00 kN",
                    "  Vertikalkraft     : 40.00 kN",
                    "  Aussermittigkeit  :  5.00 cm",
                    "  Horizontalkraft   :  2.00 kN",
                    "  H wirkt in Höhe   :  3.00 m",
                    "  qz                :  0.50 kN/m",
                    " ",
                    " ",
                    " ",
                    "  Berechnete Werte: ",
                    " ",
                    "  F gesamt             : 40.92 kN",
                    "  vorh. A              : 384.00 cm²",
                    "  max M                : 12.000 kNm",
                    "  Lambda               : 115.00 => Omega = 3.97",
                    "  Knicknachweis SigmaD : 1077.60 N/cm² < 850 N/cm² ?",
                    "  Schubspannung  Tau   : 15.63 N/cm² < 90 N/cm² ?",
                    "  Auflagerpressung     : 104.17 N/cm² < 250 N/cm² ?",
                    " "}},

        // Every step joint keeps σD below 1000 N/cm².
        notch("Notch1", "14;10;16;30", singleStepRows("29.23", "4.00", "28.12", "208.77"), frontStepReport()),
        // hA / 4 = 5 is an odd whole number: the depth stays 4
        notch("Notch1", "14;10;20;30", singleStepRows("29.23", "4.00", "28.12", "208.77")),
        notch("Notch1", "12;10;12;60", singleStepRows("14.00", "2.00", "7.78", "116.67")),
        // the 60° row just inside the upper end
        notch("Notch1", "12;10;12;60.9", singleStepRows("14.00", "2.00", "7.78", "116.67")),
        notch("Notch1", "14;10;16;11", row(17, "   erf. Vorholzlänge             erf. lv >= 34.28 cm")),
        notch("Notch1", "14;10;16;12", row(17, "   erf. Vorholzlänge             erf. lv >= 34.36 cm")),
        notch("Notch1", "14;10;16;27", row(15, "   Aufnehmbare Strebendruck-Kraft       F = 29.46 kN")),
        // the divisor goes from 4 to 5 at 50°
        notch("Notch1", "14;10;24;49.9", singleStepRows("42.06", "6.00", "30.66", "300.43")),
        notch("Notch1", "14;10;24;50", singleStepRows("28.02", "4.00", "20.00", "200.11")),
        // no notch depth, no force
        uncertified(notch("Notch1", "14;10;1;30", singleStepRows("0.00", "0.00", "0.00", "0.00"))),
        // negative inputs give negative results without a message, the decimal
        // comma reads as a point
        uncertified(notch("Notch1", "-14;10;16,5;30", singleStepRows("29.23", "4.00", "28.12", "-208.77"))),

        notch("Notch2", "14;10;16;30", singleStepRows("24.25", "4.00", "23.32", "173.20"), heelStepReport()),
        notch("Notch2", "14;10;20;30", singleStepRows("24.25", "4.00", "23.32", "173.20")),
        notch("Notch2", "12;10;12;60", singleStepRows("11.48", "2.00", "6.38", "95.70"),
              steepHeelStepReport()),
        // the 5° row just inside the lower end
        notch("Notch2", "14;10;16;5", singleStepRows("31.86", "4.00", "35.24", "227.54")),
        notch("Notch2", "14;10;16;6", row(15, "   Aufnehmbare Strebendruck-Kraft       F = 31.46 kN")),
        // the heel-step table's 7° entry lies above both its neighbours
        uncertified(
            notch("Notch2", "14;10;16;7", row(15, "   Aufnehmbare Strebendruck-Kraft       F = 35.06 kN"))),
        notch("Notch2", "14;10;16;35", row(15, "   Aufnehmbare Strebendruck-Kraft       F = 20.90 kN")),
        notch("Notch2", "14;10;16;36", row(15, "   Aufnehmbare Strebendruck-Kraft       F = 23.14 kN")),
        uncertified(notch("Notch2", "14;10;1;30", singleStepRows("0.00", "0.00", "0.00", "0.00"))),

        notch("Notch3", "14;10;16;30", doubleStepRows("47.63", "3.20", "4.00", "22.50", "45.82", "340.22"),
              doubleStepReport()),
        notch("Notch3", "14;10;20;30", doubleStepRows("47.63", "3.20", "4.00", "22.50", "45.82", "340.22")),
        notch("Notch3", "12;10;12;60", doubleStepRows("22.68", "1.60", "2.00", "6.22", "12.60", "189.03")),
        uncertified(
            notch("Notch3", "14;10;16;7", row(14, "   Aufnehmbare Strebendruck-Kraft        F = 61.09 kN"))),
        uncertified(
            notch("Notch3", "14;10;1;30", doubleStepRows("0.00", "0.00", "0.00", "0.00", "0.00", "0.00"))),

        // I below erf. I, f above max f; the last row ends with a line end.
        {.program = "Joist1",
         .line = "80;2;2;4;20;10",
         .exitCode = 1,
         .screen = {{4, "   Deckenbalken als Einfeldträger mit Gleichlast q"},
                    {5, "   Eigengewicht des Balkens wird berücksichtigt !"},
                    {7, "   Balkenabstand        [cm] e= 80"},
                    {8, "   Ständige Last     [kN/m²] g= 2"},
                    {9, "   Verkehrs-Last     [kN/m²] p= 2"},
                    {10, "   Stützweite            [m] l= 4"},
                    {11, "   Querschnitts-Höhe    [cm] h= 20"},
                    {12, "   Querschnitts-Breite  [cm] b= 10"},
                    {15, "   I                       = 6666.667 cm^4 > erf. I=8238.160 cm^4 ?"},
                    {16, "   Wy                      = 666.667 cm³ > erf. Wy=658.000 cm³ ?"},
                    {17, "   max.M                   = 658000.000 Ncm = 6.580 kNm"},
                    {18, "   Auflagerkräfte A=B      = 6580.000 N = 6.580 kN"},
                    {19, "   Sigma                   = 987.000 N/cm² < 1000 N/cm² ?"},
                    {20, "   Tau                     = 49.350 N/cm² < 90 N/cm² ?"},
                    {21, "   Auflagerpressung erf. e = 3.290 cm, bei Sigma = 0,2 kN/cm²"},
                    {22, "   Durchbiegung f          = 1.645 cm < max f=1.333 cm ?"}},
         .cursor = {1, 23},
         .report = {"  Deckenbalken als Einfeldträger mit Gleichlast q",
                    " ",
                    " ",
                    "  Eingabedaten: ",
                    " ",
                    "  Balkenabstand     e= 80.00 cm",
                    "  Ständige Last     g=  2.00 kN/m²",
                    "  Verkehrs-Last     p=  2.00 kN/m²",
                    "  Stützweite        l=  4.00 m",
                    "  Balkenquerschnitt h= 20.00 cm",
                    "                    b= 10.00 cm",
                    " ",
                    " ",
                    " ",
                    "  Berechnete Werte: ",
                    " ",
                    "  Trägheitsmoment       I= 6666.67 > 8238.16 cm^4 ?",
                    "  Widerstandsmoment    Wy= 666.67 > 658.00 cm³ ?",
                    "  max. Moment          My=  6.58 kNm",
                    "  Auflagerkräfte      A=B=  6.58 kN",
                    "  Sigma                  = 987.00 N/cm² < 1000 N/cm² ?",
                    "  Tau                    = 49.35 N/cm² < 90 N/cm² ?",
                    "  Auflagerpressung erf. e=  3.29 cm, bei Sigma =  200 N/cm²",
                    "  Durchbiegung          f=  1.64 <  1.33 cm ?"}},
        // The load at mid-span: Sigma 1500; the report's shear rows end without " ?".
        {.program = "Joist2",
         .line = "2;10;4;20;10",
         .exitCode = 1,
         .screen = {{4, "   Deckenbalken als Einfeldträger mit einer Einzellast"},
                    {7, "   Angriffspkt der Last  [m] x= 2"},
                    {8, "   Last                 [kN] F= 10"},
                    {9, "   Stützweite            [m] l= 4"},
                    {10, "   Querschnitts-Höhe    [cm] h= 20"},
                    {11, "   Querschnitts-Breite  [cm] b= 10"},
                    {14, "   I                        = 6666.667 cm^4 > erf. I=10000.000 cm^4 ?"},
                    {15, "   Wy                       = 666.667 cm³ > erf. Wy=1000.000 cm³ ?"},
                    {16, "   max.M                    = 1000000.000 Ncm =  10.000 kNm"},
                    {17, "   Auflagerkraft  A         = 5000.000 N =  5.000 kN"},
                    {18, "   Auflagerkraft  B         = 5000.000 N =  5.000 kN"},
                    {19, "   Sigma                    = 1500.000 N/cm² < 1000 N/cm² ?"},
                    {20, "   Tau Aufl. A              = 37.500 N/cm² < 90 N/cm² ?"},
                    {21, "   Tau Aufl. B              = 37.500 N/cm² < 90 N/cm² ?"},
                    {22, "   Auflagerpressung  erf. e = 2.500 cm, bei Sigma = 0,2 kN/cm²"},
                    {23, "   Durchbiegung f           = 1.997 cm < max f=1.333 cm ?"}},
         .cursor = {1, 24},
         .report = {"  Deckenbalken als Einfeldträger mit einer Einzellast",
                    " ",
                    " ",
                    "  Eingabedaten: ",
                    " ",
                    "  Angriffspkt der Last x=  2.00 m",
                    "  Last                 F= 10.00 kN",
                    "  Stützweite           l=  4.00 m",
                    "  Balkenquerschnitt    h= 20.00 cm",
                    "                       b= 10.00 cm",
                    " ",
                    " ",
                    " ",
                    "  Berechnete Werte: ",
                    " ",
                    "  Trägheitsmoment       I= 6666.67 > 10000.00 cm^4 ?",
                    "  Widerstandsmoment    Wy= 666.67 > 1000.00 cm³ ?",
                    "  max. Moment          My= 10.00 kNm",
                    "  Auflagerkraft         A=  5.00 kN",
                    "  Auflagerkraft         B=  5.00 kN",
                    "  Sigma                  = 1500.00 N/cm² < 1000 N/cm² ?",
                    "  Tau Auflager A         = 37.50 N/cm² < 90 N/cm²",
                    "  Tau Auflager B         = 37.50 N/cm² < 90 N/cm²",
                    "  Auflagerpressung erf. e=  2.50 cm, bei Sigma =  200 N/cm²",
                    "  Durchbiegung          f=  2.00 <  1.33 cm ?"}},
        // The report leaves out the area. No line end after the last row: the
        // wait reads right behind " cm ?".
        {.program = "Canti1",
         .line = "2;2;20;10",
         .screen = {{4, "   Eingespannter Kragarm mit gleicher q-Last aus Nadelholz"},
                    {5, "   Eigengewicht wird berücksichtigt !"},
                    {7, "   Länge        [m] l= 2"},
                    {8, "   Last      [kN/m] q= 2"},
                    {9, "   Querschnitt [cm] h= 20"},
                    {10, "               [cm] b= 10"},
                    {13, "   Querschnittsfläche A = 200.000 cm²"},
                    {14, "   Gesamte q-Last     q = 2.120 kN/m"},
                    {15, "   Auflagerkraft      B =  4.24 kN"},
                    {16, "   max M                = -4.240 kNm"},
                    {17, "   vorh Wy           Wy = 666.667 cm³ > erf Wy (geschätzt) = 424.000 cm³ ?"},
                    {18, "   vorh Iy           Iy = 6666.667 cm^4"},
                    {19, "   vorh T             T = 318.000 kN/m² < zul T = 900 kN/m² ?"},
                    {20, "   Sigma                = 636.000 N/cm² < zul Sigma = 1000 N/cm² ?"},
                    {21, "   Durchbiegung       f = 0.636 cm < max f = l/150 = 1.333 cm ?"}},
         .cursor = {64, 21},
         .report = {"  Eingespannter Kragarm mit gleicher q-Last aus Nadelholz",
                    " ",
                    " ",
                    "  Eingabedaten: ",
                    " ",
                    "  Balkenlänge       l=  2.00 m",
                    "  Last              q=  2.00 kN/m",
                    "  Balkenquerschnitt h= 20.00 cm",
                    "                    b= 10.00 cm",
                    " ",
                    " ",
                    " ",
                    "  Berechnete Werte: ",
                    " ",
                    "  Gesamte q-Last        q=  2.12 kN/m",
                    "  Trägheitsmoment       I= 6666.67 cm^4",
                    "  Widerstandsmoment    Wy= 666.67 cm³ > erf Wy (geschätzt) = 424.00 cm³ ?",
                    "  max. Moment          My= -4.24 kNm",
                    "  Auflagerkraft         B=  4.24 kN",
                    "  Sigma                  = 636.00 N/cm² < 1000 N/cm² ?",
                    "  Tau                    = 318.00 kN/m² < zul T = 900 kN/m² ?",
                    "  Durchbiegung          f=  0.64 <  1.33 cm ?"}},
        // The save menu follows the results at once. The report has its own
        // texts: "Grundmass", the fixed 90 N/cm² and M and A.
        {.program = "Rafter1",
         .line = "0,55;0.2;0.2;35;4;80;20;10",
         .waitsAfterResults = false,
         .screen = {{4, "   Einfeldsparren"},
                    {7, "   Dacheindeckung [0,55]   [kN/m²] g1= 0,55"},
                    {8, "   Konstruktion   [0,20]   [kN/m²] g2= 0.2"},
                    {9, "   Unterdecke     [0,20]   [kN/m²] g3= 0.2"},
                    {10, "   Dachneigung in °                  = 35"},
                    {11, "   Grundmaß                     [m] l= 4"},
                    {12, "   Sparrenabstand              [cm] e= 80"},
                    {13, "   Querschnitts-Höhe           [cm] h= 20"},
                    {14, "   Querschnitts-Breite         [cm] b= 10"},
                    {17, "   Sigma                           = 524.354 N/cm² < 1000 N/cm² ?"},
                    {18, "   Tau                             = 26.032 N/cm² < zulTau= 45.900 N/cm² ?"},
                    {19, "   Auflagerpressung         erf. e = 5.77 cm > vrh. e= 6.10 cm ?"},
                    {20, "   Durchbiegung           max. f e = 1.30 cm < zul. f= 2.44 cm ?"},
                    {21, "   Abheben                  F trag = -1.52 kN/cm² < 0 ?"},
                    {24, "   (1) Daten in Datei speichern ? (2) Weiter ?"}},
         .cursor = {48, 24},
         .report = {"  Einfeldsparren",
                    " ",
                    "  Als Schneelast wird s = 0,75 kN/m² angenommen und",
                    "  je nach Dachneigung mit ks abgemindert. ",
                    "  Die Windlast wird für h > 8 m über Geländeoberkante berechnet. ",
                    "  Als Kerve wird 3,5 cm angenommen => Winkel-Obholz = h-3,5 ",
                    " ",
                    " ",
                    "  Eingabedaten: ",
                    " ",
                    "  Dacheindeckung        g1= 0.550 kN/m²",
                    "  Konstruktion          g2= 0.200 kN/m²",
                    "  Unterdecke            g3= 0.200 kN/m²",
                    "  Dachneigung             = 35.00°",
                    "  Grundmass              l=  4.00 m",
                    "  Sparrenabstand         e= 80.00 cm",
                    "  Querschnitts-Höhe      h= 20.00 cm",
                    "  Querschnitts-Breite    b= 10.00 cm",
                    " ",
                    " ",
                    " ",
                    "  Berechnete Werte: ",
                    " ",
                    "  max. Moment          My= 4.37 kNm",
                    "  Auflagerkräfte      A=B= 4.12 kN",
                    "  Sigma                  = 524.35 N/cm² < 1000 N/cm² ?",
                    "  Tau                    = 26.03 N/cm² < 90 N/cm² ?",
                    "  Auflagerpressung erf. e= 5.77 cm, > vrh. e= 6.102 cm ?",
                    "  Durchbiegung          f= 1.30 < 2.44 cm ?",
                    "  Abheben               f= -1.52 <  0 ?",
                    " "}},

        // Bolts: N2 = 8.448 below N1 = 8.8; q1 is the smallest load.
        compo1Example("1;10;10;4;1.6;10", 0,
                      {" 6.16", "12047.859", "  6.163", " 12.048", " 10.726", " 10.660", "  9.000", "1.705",
                       "2.000", "6.163"},
                      compo1Report({"10.00", "10.00", " 4.00", " 1.60", "10.00", " 6.16", "12047.86", " 6.16",
                                    "12.05", "10.73", "10.66", " 9.00", " 1.71", " 6.16"})),
        // Thinner bolts: N2 = 3.3 and the fasteners govern; f 2.091 above l/200.
        compo1Example("1;10;10;4;1.0;10", 1,
                      {" 4.87", "7759.754", "  5.085", "  7.760", " 12.540", "  4.869", "  9.000", "2.091",
                       "2.000", "4.869"},
                      compo1Report({"10.00", "10.00", " 4.00", " 1.00", "10.00", " 4.87", "7759.75", " 5.09",
                                    " 7.76", "12.54", " 4.87", " 9.00", " 2.09", " 4.87"})),
        // Connectors: N = 11, C = 15 used as 150.
        compo1Example("2;10;10;4;65;20", 0,
                      {" 6.42", "13474.144", "  6.424", " 13.474", " 10.436", "  6.753", "  9.000", "1.589",
                       "2.000", "6.424"},
                      compo1Report({"10.00", "10.00", " 4.00", "65.00", "20.00", " 6.42", "13474.14", " 6.42",
                                    "13.47", "10.44", " 6.75", " 9.00", " 1.59", " 6.42"})),
        compo1Example("2;16;12;6;85;25", 0,
                      {" 8.69", "74314.755", "  9.126", " 20.643", " 13.904", "  8.690", " 11.520", "1.973",
                       "3.000", "10.863"},
                      compo1Report({"16.00", "12.00", " 6.00", "85.00", "25.00", " 8.69", "74314.76", " 9.13",
                                    "20.64", "13.90", " 8.69", "11.52", " 1.97", "10.86"})),
        // 50.7 is the connector 50 (N = 8, C = 15); the report keeps the typed value.
        compo1Example("2;10;10;4;50,7;20", 0,
                      {" 4.91", "13474.144", "  6.424", " 13.474", " 10.436", "  4.911", "  9.000", "1.215",
                       "2.000", "4.911"},
                      compo1Report({"10.00", "10.00", " 4.00", "50.70", "20.00", " 4.91", "13474.14", " 6.42",
                                    "13.47", "10.44", " 4.91", " 9.00", " 1.21", " 4.91"})),
    };
    // The list is constant and lives until the program ends, so references and pointers to its
    // entries stay valid after the call. Later calls skip the construction and return the same
    // object.
    return examples;
}

}  // namespace

// The span is only a view of the static list: nothing is copied, and the entries come in the order
// of the table. Going through table() also makes this usable from the initialisers of other files,
// since the first call builds the list.
std::span<const WorkedExample> workedExamples() { return table(); }

// Finds an entry by the exact text of its line, not by the values in it. "3;20;12;50;2" is listed,
// while the same numbers separated by spaces are not, although valuesOf would split both alike.
// Callers have to repeat separators, decimal marks and signs as they stand in the table. The
// program must match too, because Notch1, Notch2 and Notch3 share several lines.
const WorkedExample& workedExample(std::string_view program, std::string_view line) {
    // The returned reference points into the static table, so the caller may keep it. A loop over
    // a copy of the list would leave it dangling.
    for (const WorkedExample& example : table())
        if (example.program == program && example.line == line) return example;
    // A missing entry is a mistake in the calling test, so it ends in an exception that names both
    // parts of the key and not in an empty result. The views are turned into std::string first
    // because text and string_view cannot be joined with + here.
    throw std::invalid_argument("no worked example of " + std::string(program) + " on " + std::string(line));
}

// The values one by one, in the order of the prompts and spelled as in the line: Rafter1's example
// gives eight, starting with "0,55" and "0.2". The list belongs to the caller and is split anew on
// each call.
std::vector<std::string> typedValues(const WorkedExample& example) { return valuesOf(example.line); }

// Types the values without the introduction, for a run that already stands at the first prompt.
// The separators of the line do not appear in the result, so lines that differ only in them give
// the same keys.
std::string valueKeys(const WorkedExample& example) {
    std::string typed;
    // Each value is finished with Enter, the last one included, because the program would
    // otherwise still be waiting at its final prompt. "20;6" becomes "20\r6\r".
    for (const std::string& value : valuesOf(example.line)) typed += value + '\r';
    return typed;
}

// The full sequence from the start of a program. The introduction has to come first, since its
// Enters dismiss the screens in front of the inputs: Compo1 gets "\r\r" and then "1\r10\r" and so
// on. If they were missing, the first values would go to those screens and not to the prompts. The
// command-line tool prints this sequence with each "\r" turned into a line end.
std::string typedKeys(const WorkedExample& example) {
    // The conversion gives the + a std::string to work on and leaves the shared example unchanged.
    return std::string(example.introduction) + valueKeys(example);
}
