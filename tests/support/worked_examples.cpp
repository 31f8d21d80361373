#include "worked_examples.h"

namespace {

const WorkedExample examples[] = {
    {"Rectsec", "20;10;6"},
    {"Roundsec", "20;6"},
    {"Roundsec", "10 6"},
    {"Colum1", "1,5;24;12;80", 1},  // the bearing pressure is above 250
    {"Colum2", "3 20 10 50"},
    {"Colum2", "4.5\t22\t14\t35"},
    {"Colum3", "3;20;12;50;2", 0, "\r"},
    {"Colum3", "3 20 12 50 -2", 0, "\r"},  // only the magnitude of q counts
    // Every check met, but b < h leaves the buckling about side b unchecked.
    {"Colum4", "3;24;16;40;5;2;3;0,5", 1, "\r"},
    {"Colum4", "4\t24\t16\t40\t5\t2\t3\t0.5", 1, "\r"},  // σD 1077.60
    // Every step joint keeps σD below 1000 N/cm².
    {"Notch1", "14;10;16;30", 0, "", false},
    {"Notch1", "14;10;20;30", 0, "", false},
    {"Notch1", "12;10;12;60", 0, "", false},
    {"Notch1", "12;10;12;60.9", 0, "", false},
    {"Notch1", "14;10;16;11", 0, "", false},
    {"Notch1", "14;10;16;12", 0, "", false},
    {"Notch1", "14;10;16;27", 0, "", false},
    {"Notch1", "14;10;24;49.9", 0, "", false},
    {"Notch1", "14;10;24;50", 0, "", false},
    {"Notch1", "14;10;1;30", 0, "", false},
    {"Notch1", "-14;10;16,5;30", 0, "", false},
    {"Notch2", "14;10;16;30", 0, "", false},
    {"Notch2", "14;10;20;30", 0, "", false},
    {"Notch2", "12;10;12;60", 0, "", false},
    {"Notch2", "14;10;16;5", 0, "", false},
    {"Notch2", "14;10;16;6", 0, "", false},
    {"Notch2", "14;10;16;7", 0, "", false},
    {"Notch2", "14;10;16;35", 0, "", false},
    {"Notch2", "14;10;16;36", 0, "", false},
    {"Notch2", "14;10;1;30", 0, "", false},
    {"Notch3", "14;10;16;30", 0, "", false},
    {"Notch3", "14;10;20;30", 0, "", false},
    {"Notch3", "12;10;12;60", 0, "", false},
    {"Notch3", "14;10;16;7", 0, "", false},
    {"Notch3", "14;10;1;30", 0, "", false},
    {"Joist1", "80;2;2;4;20;10", 1},  // I below erf. I, f above max f
    {"Joist2", "2;10;4;20;10", 1},    // Sigma 1500
    {"Canti1", "2;2;20;10"},
    {"Rafter1", "0,55;0.2;0.2;35;4;80;20;10", 0, "", false},
    {"Compo1", "1;10;10;4;1.6;10", 0, "\r\r"},
    {"Compo1", "1;10;10;4;1.0;10", 1, "\r\r"},  // f 2.091 above l/200
    {"Compo1", "2;10;10;4;65;20", 0, "\r\r"},
    {"Compo1", "2;16;12;6;85;25", 0, "\r\r"},
    {"Compo1", "2;10;10;4;50,7;20", 0, "\r\r"},
};

bool separatesValues(char c) { return c == ';' || c == ' ' || c == '\t'; }

}  // namespace

std::span<const WorkedExample> workedExamples() { return examples; }

std::string typedKeys(const WorkedExample& example) {
    std::string typed(example.introduction);
    for (char c : example.line) typed += separatesValues(c) ? '\r' : c;
    return typed + '\r';
}
