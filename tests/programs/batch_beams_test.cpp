// Scripted runs of the beams (Joist1, Joist2, Canti1, Rafter1, Compo1) and
// the command line of the menu Holzbau (their worked examples and their
// failures mid-file are checked in batch_test.cpp): each program's results
// and checks carry their values and directions.
#include <gtest/gtest.h>

#include "batch_json.h"
#include "batch_run.h"
#include "canti1.h"
#include "compo1.h"
#include "joist1.h"
#include "joist2.h"
#include "rafter1.h"

namespace {

// Each line of JSON from `ergebnisse` or `nachweise` on: the stored values
// by symbol, and each check's value, limit, η and verdict.
struct JsonCase {
    const char* program;
    std::string input;
    std::vector<std::string> endings;  // one for each case, in order
};

const JsonCase jsonCases[] = {
    // I and Wy hold while they reach what is required: η = erf / vorh.
    {"Joist1",
     "80;2;2;4;20;10\n",
     {"\"ergebnisse\":{\"q\":3290,\"A\":6580,\"AkN\":6.5799999999580905,\"M\":658000,\"MkNm\":6.5799999999580"
      "905,\"erfWy\":658,\"erfI\":8238.159999966621,\"I\":6666.66666662693,\"Wy\":666.6666666641831,\"tau\""
      ":49.34999999962747,\"f\":1.6448947199969552,\"sigma\":987,\"maxF\":1.3333333333284827,\"erfE\":3.2"
      "899999999790452},\"nachweise\":[{\"name\":\"I > erf. I\",\"wert\":6666.66666662693,\"grenze\":8238.1"
      "59999966621,\"eta\":1.2357240000023586,\"erfuellt\":false},{\"name\":\"Wy > erf. Wy\",\"wert\":666.6"
      "666666641831,\"grenze\":658,\"eta\":0.9870000000036768,\"erfuellt\":true},{\"name\":\"Sigma\",\"wert\""
      ":987,\"grenze\":1000,\"eta\":0.987,\"erfuellt\":true},{\"name\":\"Tau\",\"wert\":49.34999999962747,"
      "\"gr"
      "enze\":90,\"eta\":0.5483333333291941,\"erfuellt\":true},{\"name\":\"Durchbiegung f\",\"wert\":1.64489"
      "47199969552,\"grenze\":1.3333333333284827,\"eta\":1.2336710400022044,\"erfuellt\":false}],"
      "\"hinweise\":[],\"erfuellt\":false}"}},
    {"Joist2",
     "2;10;4;20;10\n",
     {"\"ergebnisse\":{\"A\":5000,\"AkN\":5,\"B\":5000,\"BkN\":5,\"M\":1e+06,\"MkNm\":10,\"erfWy\":1000,"
      "\"erfI\":10000,"
      "\"I\":6666.66666662693,\"Wy\":666.6666666641831,\"tauA\":37.5,\"tauB\":37.5,\"f\":1.9968000000080792,"
      "\"sigma\":"
      "1500,\"maxF\":1.3333333333284827,\"erfE\":2.5},\"nachweise\":[{\"name\":\"I > erf. I\",\"wert\":6666."
      "66666662693,\"grenze\":10000,\"eta\":1.5000000000089406,\"erfuellt\":false},{\"name\":\"Wy > erf. "
      "Wy\","
      "\"wert\":666.6666666641831,\"grenze\":1000,\"eta\":1.500000000005588,\"erfuellt\":false},{\"name\":"
      "\"Sigma\","
      "\"wert\":1500,\"grenze\":1000,\"eta\":1.5,\"erfuellt\":false},{\"name\":\"Tau Aufl. A\",\"wert\":37.5,"
      "\"grenze\":90,\"eta\":0.4166666666666667,\"erfuellt\":true},{\"name\":\"Tau Aufl. B\",\"wert\":37.5,"
      "\"grenze\":90,\"eta\":0.4166666666666667,\"erfuellt\":true},{\"name\":\"Durchbiegung f\",\"wert\":1."
      "9968000000080792,\"grenze\":1.3333333333284827,\"eta\":1.4976000000115077,\"erfuellt\":false}],"
      "\"hinweise\":[],\"erfuellt\":false}"}},
    // The moment keeps its minus sign; erf Wy and Sigma are positive. erf Wy
    // is an estimate the screen names so: a hint, outside the verdict.
    {"Canti1",
     "2;2;20;10\n",
     {"\"ergebnisse\":{\"A\":200,\"qTotal\":2.1199999999953434,\"M\":-4.239999999990687,\"B\":4."
      "239999999990687,"
      "\"erfWy\":423.9999999962747,\"Wy\":666.6666666641831,\"Iy\":6666.66666662693,\"T\":317.9999999962747,"
      "\"maxF\":"
      "1.3333333333284827,\"f\":0.635999999998603,\"sigma\":636},\"nachweise\":[{\"name\":\"vorh "
      "T\",\"wert\":317.9999999962747,\"grenze\":900,\"eta\":0."
      "35333333332919414,\"erfuellt\":true},{\"name\":\"Sigma\",\"wert\":636,\"grenze\":1000,\"eta\":0.636,"
      "\"erfuellt\":true},{\"name\":\"Durchbiegung "
      "f\",\"wert\":0.635999999998603,\"grenze\":1.3333333333284827,"
      "\"eta\":0.4770000000006876,\"erfuellt\":true}],\"hinweise\":[{\"name\":\"vorh Wy > erf Wy "
      "(geschätzt)\",\"wert\":666.6666666641831,\"grenze\":423.9999999962747,\"eta\":0.6359999999967814}],"
      "\"erfuellt\":true}"}},
    // The worked example; at 45° the notch is too short although the row
    // reads "erf. e > vrh. e"; a light roof lifts, with no η. The pitch by
    // its symbol α in a header of another order.
    {"Rafter1",
     "α;g1;g2;g3;l;e;h;b\n35;0,55;0.2;0.2;4;80;20;10\n45;0,55;0.2;0.2;4;80;20;10\n45;0.05;0.05;0.05;4;80;20;"
     "10\n",
     {"\"ergebnisse\":{\"g\":0.9499999999898137,\"gH\":1.159735440305667,\"ks\":0.8699999999953434,\"s\":0."
      "6524999999965075,\"w\":0.25,\"ws\":0.3499999999985448,\"q\":1.8122354403021745,\"L\":4."
      "883096590812784,\"A\":"
      "4.124470880546141,\"V\":3.579380877810763,\"M\":4.3696156404330395,\"sigma\":524.3538768514991,"
      "\"tau\":26."
      "031860929448158,\"zulTau\":45.89999999990687,\"vrhE\":6.102068281208631,\"erfE\":5.774259232741315,"
      "\"zulF\":"
      "2.441548295406392,\"f\":1.3023984788014786,\"Fw\":0.854541903383506,\"Fg\":2.319470880611334,"
      "\"Ftrag\":-1."
      "51919793705747},\"nachweise\":[{\"name\":\"Sigma\",\"wert\":524.3538768514991,\"grenze\":1000,\"eta\":"
      "0."
      "524353876851499,\"erfuellt\":true},{\"name\":\"Tau\",\"wert\":26.031860929448158,\"grenze\":45."
      "89999999990687,\"eta\":0.5671429396405442,\"erfuellt\":true},{\"name\":\"Auflagerpressung erf. "
      "e\",\"wert\":"
      "5.774259232741315,\"grenze\":6.102068281208631,\"eta\":0.9462790264938846,\"erfuellt\":true},{"
      "\"name\":"
      "\"Durchbiegung max. f e\",\"wert\":1.3023984788014786,\"grenze\":2.441548295406392,\"eta\":0."
      "5334313809199898,\"erfuellt\":true},{\"name\":\"Abheben F "
      "trag\",\"wert\":-1.51919793705747,\"grenze\":0,"
      "\"eta\":null,\"erfuellt\":true}],\"hinweise\":[],\"erfuellt\":true}",
      "{\"name\":\"Auflagerpressung erf. "
      "e\",\"wert\":5.763805580150802,\"grenze\":4.949750751955435,\"eta\":1."
      "1644638021164537,\"erfuellt\":false},{\"name\":\"Durchbiegung max. f e\",\"wert\":1.8467986132745864,"
      "\"grenze\":2.8284252483572345,\"eta\":0.6529423446305387,\"erfuellt\":true},{\"name\":\"Abheben F "
      "trag\","
      "\"wert\":-1.7599233283835929,\"grenze\":0,\"eta\":null,\"erfuellt\":true}],\"hinweise\":[],"
      "\"erfuellt\":false}",
      "{\"name\":\"Abheben F "
      "trag\",\"wert\":0.9142241791341803,\"grenze\":0,\"eta\":null,\"erfuellt\":false}],\"hinweise\":[],"
      "\"erfuellt\":false}"}},
    // Connectors after bolts: N1 and N2 are not left over from the case before.
    {"Compo1",
     "1;10;10;4;1.6;10\n2;10;10;4;65;20\n",
     {"\"ergebnisse\":{\"lCm\":400,\"lim\":2,\"a\":10,\"N1\":8.79999999993015,\"N2\":8.447999999858439,\"N\":"
      "8."
      "447999999858439,\"C\":56.34815999865532,\"k\":1.094710515870247,\"gamma\":0.47739293445192743,\"efI\":"
      "12047."
      "858688950539,\"q1\":6.163262626621872,\"q2\":12.047858688863926,\"q3\":10.725629922933877,\"q4\":10."
      "66001430444885,\"q5\":8.999999999883585,\"zulQ\":6.163262626621872,\"f\":1.705216610323987,\"erfE\":6."
      "163262626621872},\"nachweise\":[{\"name\":\"Durchbiegung f < l/200 "
      "(Beispiel)\",\"wert\":1.705216610323987,"
      "\"grenze\":2,\"eta\":0.8526083051619935,\"erfuellt\":true}],\"hinweise\":[],\"erfuellt\":true}",
      "\"ergebnisse\":{\"lCm\":400,\"lim\":2,\"a\":10,\"N1\":0,\"N2\":0,\"N\":11,\"C\":15,\"k\":0."
      "8224656440070248,"
      "\"gamma\":0.548707188681874,\"efI\":13474.143773555756,\"q1\":6.424168690224178,\"q2\":13."
      "474143773317337,"
      "\"q3\":10.4363697465742,\"q4\":6.752945130167063,\"q5\":8.999999999883585,\"zulQ\":6.424168690224178,"
      "\"f\":1."
      "5892583598470083,\"erfE\":6.424168690224178},\"nachweise\":[{\"name\":\"Durchbiegung f < l/200 "
      "(Beispiel)\","
      "\"wert\":1.5892583598470083,\"grenze\":2,\"eta\":0.7946291799235041,\"erfuellt\":true}],\"hinweise\":["
      "],\"erfuellt\":true}"}},
};

TEST(BatchBeams, ResultsAndChecksCarryTheirValuesAndDirections) {
    for (const JsonCase& c : jsonCases) {
        SCOPED_TRACE(c.program);
        const std::vector<std::string> lines =
            linesOf(runProgram(c.program, {"--batch", "--format=json"}, c.input).out);
        ASSERT_EQ(lines.size(), c.endings.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const std::string& ending = c.endings[i];
            EXPECT_EQ(line.substr(line.size() - std::min(line.size(), ending.size())), ending) << line;
        }
    }
}

// Joist1's line load is the floor load over the spacing plus the joist's
// own weight per metre at 4.5 kN/m³ (90 N/m for 20/10): the same for every
// span, none included.
TEST(BatchBeams, Joist1sLineLoadHoldsTheJoistsWeightPerMetreForAnySpan) {
    struct Case {
        const char* line;
        double q;
    };
    for (const Case& c :
         {Case{"80;2;2;4;20;10", 3290}, Case{"80;2;2;0;20;10", 3290}, Case{"80;2;2;7,5;20;10", 3290},
          Case{"80;0;0;4;20;10", 90}, Case{"62,5;1;0,5;4;24;12", 937.5 + 129.6}}) {
        const std::string out =
            runProgram("Joist1", {"--batch", "--format=json"}, std::string(c.line) + "\n").out;
        ASSERT_TRUE(jsonResult(out, "q")) << out;
        EXPECT_NEAR(*jsonResult(out, "q"), c.q, 1e-6) << c.line;  // as stored, to 48 bits
    }
}

// A load and its mirror image about mid-span, x and l - x, need the same
// section: with inputs exact in binary, moment, stress, required stiffness,
// deflection and bearing length agree to the last bit, and the support
// forces change places. A load
// on a support (x = 0 as x = l) gives no deflection and no run error.
TEST(BatchBeams, Joist2sMirroredLoadsGiveTheSameResults) {
    struct Mirror {
        const char* x;
        const char* mirroredX;
        const char* rest;  // F;l;h;b
    };
    for (const Mirror& m :
         {Mirror{"1", "3", "10;4;20;10"}, Mirror{"0,5", "3,5", "10;4;20;10"}, Mirror{"0", "4", "10;4;20;10"},
          Mirror{"0,25", "7,75", "7;8;24;12"}, Mirror{"-1", "5", "10;4;20;10"}}) {
        SCOPED_TRACE(std::string("x = ") + m.x + " and " + m.mirroredX + ", F;l;h;b = " + m.rest);
        const std::vector<std::string> lines =
            linesOf(runProgram("Joist2", {"--batch", "--format=json"},
                               std::string(m.x) + ";" + m.rest + "\n" + m.mirroredX + ";" + m.rest + "\n")
                        .out);
        ASSERT_EQ(lines.size(), 2u);
        for (const char* symbol : {"M", "sigma", "erfI", "f", "erfE"}) {
            ASSERT_TRUE(jsonResult(lines[0], symbol)) << lines[0];
            EXPECT_EQ(jsonResult(lines[0], symbol), jsonResult(lines[1], symbol)) << symbol;
        }
        EXPECT_EQ(jsonResult(lines[0], "A"), jsonResult(lines[1], "B"));
        EXPECT_EQ(jsonResult(lines[0], "B"), jsonResult(lines[1], "A"));
        EXPECT_GE(*jsonResult(lines[0], "f") * *jsonResult(lines[0], "M"), 0) << "f bends the way M does";
    }
    const std::string onSupportA = runProgram("Joist2", {"--batch", "--format=json"}, "0;10;4;20;10\n").out;
    EXPECT_EQ(jsonResult(onSupportA, "f"), 0);
    EXPECT_EQ(jsonResult(onSupportA, "erfI"), 0);
}

// The menu has no inputs, so its help offers no scripted run and it
// refuses --batch as it refuses any other option.
TEST(BatchBeams, HolzbauTakesHelpAndVersionOnly) {
    const BatchRun help = runProgram("Holzbau", {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Holzbau --help | --version"), std::string::npos) << help.out;
    EXPECT_EQ(help.out.find("--batch"), std::string::npos) << help.out;
    EXPECT_EQ(runProgram("Holzbau", {"--version"}).out, "Holzbau (nadelholz) " NADELHOLZ_VERSION "\n");
    for (const char* option : {"--batch", "--hilfe", "Colum2"}) {
        const BatchRun refused = runProgram("Holzbau", {option});
        EXPECT_EQ(refused.exitCode, 2) << option;
        EXPECT_EQ(refused.out, "") << option;
        EXPECT_NE(refused.err.find("Hilfe: Holzbau --help"), std::string::npos) << refused.err;
    }
}

}  // namespace
