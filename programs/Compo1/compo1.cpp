// Compo1: allowable uniform load of a single-span beam built from three equal
// timbers laid one above the other and joined along the span by bolts or by
// connectors. The joint is flexible, so the outer timbers count only with the
// factor γ; five checks give five allowable loads and the smallest is zul q.
#include "compo1.h"

#include <cstdint>

#include "beam_drawings.h"
#include "cp850.h"
#include "cycle.h"
#include "entry.h"
#include "screen_rows.h"

namespace {

struct CompositeBeam {
    bool connectors = false;
    Real48 h, b, l, d, e;  // cm, cm, m, cm (bolts) or mm (connectors), cm
    Real48 lCm, lim, a, N1, N2, N, C, k, gamma, efI;
    Real48 q1Prime, q2Prime, q3Prime, q4Prime, q5Prime;
    Real48 q1, q2, q3, q4, q5, zulQ, f, erfE;
};

constexpr std::string_view title1 = "Berechnung und Bemessung eines mehrteiligen nachgiebig";
constexpr std::string_view title2 = "verbundenen Biegeträgers aus Nadelholz "_cp850;

void showIntroduction() {
    clearScreen();
    setTextColor(15);
    showHead({title1, title2});
    showRows(7, {"! Beachte ! "});
    showRows(10, {"Der Verbund besteht aus 3 gleichen Hölzern !"_cp850,
                  "Die Fehlflächen werden vernachlässigt !"_cp850});
    showRows(13, {"Berechnet wird die zulässige q-Last ! "_cp850});
    waitForEnter();

    clearScreen();
    showHead({});
    showRows(4, {
                    "         - b -                             ",
                    "                                           ",
                    "       ----|----                           ",
                    "      │    |    │                          "_cp850,
                    "      │    |    │   3 Hölzer übereinander, "_cp850,
                    "      │    |    │   verbunden durch        "_cp850,
                    "      │----|----│   Bolzen mit d= x cm    "_cp850,
                    "      │    |    │   oder                   "_cp850,
                    "      │    |    │   Dübel Typ D (GEKA)     "_cp850,
                    "      │    |    │                          "_cp850,
                    "      │----|----│   -                      "_cp850,
                    "      │    |    │                          "_cp850,
                    "      │    |    │   h                      "_cp850,
                    "      │    |    │                          "_cp850,
                    "       ----|----    -                      ",
                });
    waitForEnter();
}

// Only 2 selects connectors; every other answer means bolts.
bool connectorsChosen() {
    clearScreen();
    showHead({"(1) Bolzen- oder (2) Dübelverbindung ? "_cp850});
    Real48 answer;
    readChoice(answer);
    return answer == 2;
}

void readBoltInput(CompositeBeam& s) {
    clearScreen();
    showHead({"Bolzenverbindung"});
    askNumber(4, 6, "Querschnitt eines Holzes [cm]  h= ", s.h);
    askNumber(4, 7, "                         [cm]  b= ", s.b);
    askNumber(4, 8, "Stützweite               [m]   l= "_cp850, s.l);
    askNumber(4, 9, "Bolzendurchmesser        [cm]  d= ", s.d);
    askNumber(4, 10, "Bolzenabstand            [cm]  e= ", s.e);
}

void readConnectorInput(CompositeBeam& s) {
    clearScreen();
    showHead({"Dübelverbindung Typ D [GEKA]"_cp850});
    askNumber(4, 6, "Querschnitt eines Holzes               [cm]  h= ", s.h);
    askNumber(4, 7, "                                       [cm]  b= ", s.b);
    askNumber(4, 8, "Stützweite                              [m]  l= "_cp850, s.l);
    askNumber(4, 9, "Dübeldurchmesser {50, 65, 85, 95, 115} [mm]  d= "_cp850, s.d);
    askNumber(4, 10, "Dübelabstand                           [cm]  e= "_cp850, s.e);
}

long double smallerOf(long double x, long double y) { return x < y ? x : y; }

void computeSpan(CompositeBeam& s) {
    s.lCm = s.l * 100;
    s.lim = s.lCm / 200;
    s.a = s.h;  // the centroids of the outer timbers lie one timber height from the middle
}

// 9869.5877281 = 1000 · 3.14159²: π² in the flexibility term of the joint.
void computeBolts(CompositeBeam& s) {
    computeSpan(s);
    s.N1 = 0.55L * s.a * s.d;
    s.N2 = 3.3L * s.d * s.d;
    s.N = smallerOf(s.N1, s.N2);
    s.C = 667 * s.N / 100;
    s.k = 9869.5877281L * s.h * s.b * s.e / ((s.l * 100) * (s.l * 100) * s.C);
}

// Connectors of type D: the allowable load N by the whole millimetres of
// the diameter, and the displacement modulus C by the whole kN of N.
struct TableRow {
    std::int32_t key;
    long double value;
};
constexpr TableRow connectorLoadTable[] = {{50, 8.0L}, {65, 11.0L}, {85, 17.0L}, {95, 21.0L}, {115, 27.0L}};
constexpr TableRow displacementModulusTable[] = {
    {8, 15.0L}, {11, 15.0L}, {17, 22.5L}, {21, 22.5L}, {27, 22.5L}};

const TableRow* lookUp(const auto& table, long double x) {
    for (const TableRow& row : table)
        if (row.key == truncToInt(x)) return &row;
    return nullptr;
}

// False, with the message on the screen, for a diameter the table lacks.
bool computeConnectors(CompositeBeam& s) {
    computeSpan(s);
    if (const TableRow* load = lookUp(connectorLoadTable, s.d)) {
        s.N = load->value;
        s.C = lookUp(displacementModulusTable, s.N)->value;  // N is always one of its keys
        // The table holds a tenth of the modulus that the joint term takes.
        s.k = 9869.5877281L * s.h * s.b * s.e / ((s.l * 100) * (s.l * 100) * s.C * 10);
        return true;
    }
    showRejection(14,
                  std::string("Dübeldurchmesser = "_cp850) + formatNumber(s.d, 5, 2) + " mm gibt es nicht !");
    return false;
}

// Each q′ is in kN/cm and stored before it becomes kN/m, so the stored
// value is the one that is multiplied.
void computeLoads(CompositeBeam& s) {
    s.gamma = 1 / (1 + s.k);
    s.efI = 3 * (s.b * s.h * s.h * s.h / 12) + s.gamma * 2 * s.b * s.h * s.a * s.a;
    s.q1Prime = 1 / ((s.lCm * s.lCm / (8 * s.efI)) * (s.gamma * s.a + s.h / 2));
    s.q1 = s.q1Prime * 100;
    s.q2Prime = 1 / ((s.lCm * s.lCm / (8 * s.efI)) * s.h / 2);
    s.q2 = s.q2Prime * 100;
    s.q3Prime = 0.85L / ((s.lCm * s.lCm / (8 * s.efI)) * s.gamma * s.a);
    s.q3 = s.q3Prime * 100;
    s.q4Prime = s.N / ((s.lCm * s.gamma * s.h * s.b * s.a * s.e) / (2 * s.efI));
    s.q4 = s.q4Prime * 100;
    s.q5Prime = 0.09L / ((s.lCm * (s.gamma * s.b * s.h * s.a + s.b * s.h * s.h / 8)) / (2 * s.efI * s.b));
    s.q5 = s.q5Prime * 100;
    s.zulQ = smallerOf(smallerOf(smallerOf(smallerOf(s.q1, s.q2), s.q3), s.q4), s.q5);
    // 5/384 as a double constant, not the extended quotient.
    constexpr double fiveOver384 = 5.0 / 384.0;
    s.f = fiveOver384 * ((s.zulQ / 100) * s.lCm * s.lCm * s.lCm * s.lCm / (1000 * s.efI));
    s.erfE = ((s.zulQ * s.l) / 2) / (s.b * 0.2L);  // bearing pressure 0.2 kN/cm²
}

void showResults(const CompositeBeam& s) {
    clearScreen();
    showHead({});
    showValue(5, "Zulässige q-Last => zul q = "_cp850, s.zulQ, 5, 2, " kN/m");
    showValue(8, "effektiv I                                  efI = ", s.efI, 7, 3, " cm^4");
    showValue(9, "Randspgn in den Angeschlossenen Gurtteilen => q = ", s.q1, 7, 3, " kN/m");
    showValue(10, "Randspgn in den Stegteilen                 => q = ", s.q2, 7, 3, " kN/m");
    showValue(11, "Schwerpkt Spannungen                       => q = ", s.q3, 7, 3, " kN/m");
    showValue(12, "Verbindungsmittel                          => q = ", s.q4, 7, 3, " kN/m");
    showValue(13, "Schubspgn im Holz                          => q = ", s.q5, 7, 3, " kN/m");
    showValue(15, "Durchbiegung           f = ", s.f, 5, 3, " cm < z.B. l/200 = ");
    writeNumber(s.lim, 5, 3);
    writeText(" cm ??");
    showValue(16, "Auflagerpressung  erf. e = ", s.erfE, 5, 3, " cm , bei Sigma = 0,2 kN/cm²"_cp850);
}

// The report does not say which kind of connection was computed.
void saveReport(ReportFile& f, const CompositeBeam& s) {
    reportLine(f, "  " + std::string(title1));
    reportLine(f, "  " + std::string(title2));
    reportInputHeading(f);
    reportValue(f, "  Querschnitt eines Holzes   h : ", s.h, 5, 2, " cm");
    reportValue(f, "                             b : ", s.b, 5, 2, " cm");
    reportValue(f, "  Stützweite                   : "_cp850, s.l, 5, 2, " m");
    reportValue(f, "  Verbindungsmitteldurchmesser : ", s.d, 5, 2, " => Dübel = mm / Bolzen = cm"_cp850);
    reportValue(f, "  Verbindungsmittel-Abstand    : ", s.e, 5, 2, " cm");
    reportResultsHeading(f);
    reportValue(f, "  Zulässige q-Last =>  : "_cp850, s.zulQ, 5, 2, " kN/m");
    reportLine(f, " ");
    reportValue(f, "  effektiv I                                        efI= ", s.efI, 7, 2, " cm^4");
    reportValue(f, "  Randspannungen in den angeschlossenen Gurtteilen => q= ", s.q1, 5, 2, " kN/m");
    reportValue(f, "  Randspannungen in den Stegteilen                 => q= ", s.q2, 5, 2, " kN/m");
    reportValue(f, "  Schwerpunktspannungen                            => q= ", s.q3, 5, 2, " kN/m");
    reportValue(f, "  Verbindungsmittel                                => q= ", s.q4, 5, 2, " kN/m");
    reportValue(f, "  Schubspannungen im Holz                          => q= ", s.q5, 5, 2, " kN/m");
    reportLine(f, " ");
    reportValue(f, "  Durchbiegung                                        f= ", s.f, 5, 2, " cm");
    reportValue(f, "  Auflagerpressung                               erf. e= ", s.erfE, 5, 2,
                " cm, bei Sigma = 0,2 kN/cm²"_cp850);
    reportLine(f, " ");
}

// What both connections compute, in that order: a connector leaves N1 and
// N2 at 0. The loads q1 to q5 in kN/m; the q′ in kN/cm are steps to them,
// written into the formulas of q1 to q5. Where the connections differ, the
// input Verbindung picks the formula as the pass does: 2 connectors, any
// other answer bolts.
std::vector<NamedResult> results(const CompositeBeam& s) {
    return {{"lCm", &s.lCm, "l", "cm", "l * 100"},
            {"lim", &s.lim, "l/200", "cm", "lCm / 200"},
            {"a", &s.a, "a", "cm", "h"},
            {"N1", &s.N1, "N1", "kN", "Verbindung == 2 ? 0 : 0.55 * a * d"},
            {"N2", &s.N2, "N2", "kN", "Verbindung == 2 ? 0 : 3.3 * d * d"},
            {"N", &s.N, "zul N", "kN", "Verbindung == 2 ? connectorLoadTable(trunc(d)) : min(N1, N2)"},
            {"C", &s.C, "C", "kN/cm", "Verbindung == 2 ? displacementModulusTable(trunc(N)) : 667 * N / 100"},
            {"k", &s.k, "k", "–",
             "Verbindung == 2 ? 9869.5877281 * h * b * e / ((l * 100) * (l * 100) * C * 10) : 9869.5877281 * "
             "h * b * e / ((l * 100) * (l * 100) * C)"},
            {"gamma", &s.gamma, "γ", "–", "1 / (1 + k)"},
            {"efI", &s.efI, "ef I", "cm^4", "3 * (b * h * h * h / 12) + gamma * 2 * b * h * a * a"},
            {"q1", &s.q1, "q1", "kN/m", "1 / ((lCm * lCm / (8 * efI)) * (gamma * a + h / 2)) * 100"},
            {"q2", &s.q2, "q2", "kN/m", "1 / ((lCm * lCm / (8 * efI)) * h / 2) * 100"},
            {"q3", &s.q3, "q3", "kN/m", "0.85 / ((lCm * lCm / (8 * efI)) * gamma * a) * 100"},
            {"q4", &s.q4, "q4", "kN/m", "N / ((lCm * gamma * h * b * a * e) / (2 * efI)) * 100"},
            {"q5", &s.q5, "q5", "kN/m",
             "0.09 / ((lCm * (gamma * b * h * a + b * h * h / 8)) / (2 * efI * b)) * 100"},
            {"zulQ", &s.zulQ, "zul q", "kN/m", "min(min(min(min(q1, q2), q3), q4), q5)"},
            {"f", &s.f, "f", "cm", "5 / 384 * ((zulQ / 100) * lCm * lCm * lCm * lCm / (1000 * efI))"},
            {"erfE", &s.erfE, "erf. e", "cm", "((zulQ * l) / 2) / (b * 0.2)"}};
}

// The screen offers l/200 only as an example ("z.B."), and the name says so.
std::vector<Check> checks(const CompositeBeam& s) {
    return {{"Durchbiegung f < l/200 (Beispiel)", &s.f, s.lim, CheckRule::atMost}};
}

// The joint's formulas take the bolt or connector as seated within the
// timber; one wider than b is no joint at all.
std::vector<ValidityCondition> validity(const CompositeBeam& s) {
    return {{"d > b: das Verbindungsmittel ist breiter als das Holz",
             [&s] { return (s.connectors ? s.d / 10 : static_cast<long double>(s.d)) <= s.b; }}};
}

}  // namespace

const ProgramCard compo1Card{
    .name = "Compo1",
    .routine = compo1,
    .purpose =
        "berechnet die zulässige Gleichlast eines Biegeträgers aus drei gleichen, durch Bolzen oder Dübel "
        "nachgiebig verbundenen Nadelhölzern und prüft seine Durchbiegung gegen l/200.",
    .inputs = {{"Verbindung", "", "1 Bolzen, 2 Dübel Typ D (jede andere Zahl: Bolzen)"},
               {"h", "[cm]", "Höhe eines Holzes"},
               {"b", "[cm]", "Breite der Hölzer"},
               {"l", "[m]", "Stützweite"},
               {"d", "[cm|mm]", "Bolzen in cm, Dübel in mm (50, 65, 85, 95, 115)"},
               {"e", "[cm]", "Abstand der Bolzen oder Dübel"}},
    .designable = true,
    .designedUpright = true,
    // The routine computes what the beam carries; a design asks for a load.
    .designDemand = DesignDemand{.input = {"q", "[kN/m]", "Gleichlast, die der Träger tragen soll"},
                                 .result = "zulQ",
                                 .check = "zul q ≥ q"},
    .drawSystem = drawCompositeBeam,
};

void compo1() {
    CompositeBeam s;
    const CalcCycle cycle{
        .introduction = showIntroduction,
        .pass = [&]() -> bool {
            s.connectors = connectorsChosen();
            if (s.connectors) {
                // A diameter the table lacks asks for all five values again.
                do readConnectorInput(s);
                while (!computeConnectors(s));
            } else {
                readBoltInput(s);
                computeBolts(s);
            }
            computeLoads(s);
            showResults(s);
            return true;
        },
        .saveRow = 20,
        .repeatRow = 22,
        .saveTitle = {title1, title2},
        .exampleName = "COMPO1",
        .saveReport = [&](ReportFile& f) { saveReport(f, s); },
        .inputs = compo1Card.inputs,
        .results = results(s),
        .checks = checks(s),
        .validity = validity(s),
    };
    cycle.run();
    clearScreen();
}
