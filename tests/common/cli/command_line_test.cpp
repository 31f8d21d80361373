// The command line read without a process: each row is the arguments and
// the call they make, written out, or the German line that refuses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"

namespace {

// The card that rows get unless they name another. It is designable, so --bemessen and --katalog
// are open to it. The routine can be null because these tests only parse and never run a program.
const ProgramCard member{
    .name = "Stab",
    .routine = nullptr,
    .purpose = "",
    .inputs = {{"H", "[m]", ""}, {"h", "[cm]", ""}, {"b", "[cm]", ""}, {"F", "[kN]", ""}},
    .designable = true};
// Has the inputs h and b like member but is not marked designable: the inputs alone do not open
// --bemessen, --katalog or --top, while --batch still works.
const ProgramCard section{
    .name = "Schnitt", .routine = nullptr, .purpose = "", .inputs = {{"h", "[cm]", ""}, {"b", "[cm]", ""}}};
// A card without inputs: the rows expect --batch to be an unknown option here and a file name to
// be surplus, yet --help is still answered.
const ProgramCard menu{.name = "Menue", .routine = nullptr, .purpose = "", .inputs = {}};

std::string number(const std::optional<double>& value, const char* name) {
    if (!value) return "";
    std::string text = std::to_string(*value);
    // The search stops at the decimal point at the latest, so the zeros of a whole number survive:
    // "10.000000" becomes "10." here and "10" once the point is dropped.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return std::string(" ") + name + "=" + text;
}

// The file "-" is left out, so "--batch -" and a bare "--batch" must both come out as "batch
// bericht". An empty file name would still show, as " datei=".
std::string describedSource(const CaseSource& source) {
    return (source.file == "-" ? "" : " datei=" + source.file) +
           (source.line ? " werte=" + *source.line : "");
}

// Tests whether a text was given, not whether it is empty. Batch and design calls share it, so
// both show the heading in the same form.
std::string describedHeading(const SheetHeading& heading) {
    return (heading.project ? " projekt=" + *heading.project : "") +
           (heading.author ? " bearbeiter=" + *heading.author : "");
}

// The parts come in a fixed order whatever the order of the arguments, and a row's expected text
// has to follow it: "--b-min 8 --h-max=24 --top 1 --eta-max=0,8" reads "eta=0.8 bmin=8 hmax=24
// top=1". Limits at their default are left out.
std::string describedDesign(const DesignOptions& design) {
    // Indexed by the enum's value, so the names must stand in the order of its enumerators. The
    // order differs from that of the batch formats in described(), and a new format needs its
    // entry here, or the index runs past the end.
    const char* formats[] = {"text", "json", "csv", "bericht", "rechenblatt"};
    std::string text = std::string("bemessen ") + formats[static_cast<int>(design.format)];
    // Replaces mode and format together, but the parts below are still appended: the list file
    // turns it into "katalog liste=eigene.csv".
    if (design.printList) text = "katalog";
    if (design.cp850) text += " cp850";
    text += describedHeading(design.sheet) + describedSource(design.source);
    if (design.sectionFile) text += " liste=" + *design.sectionFile;
    const DesignLimits& limits = design.limits;
    // 1 is the limit without --eta-max, so a row cannot tell an explicit 1 from an omitted option.
    // The same holds for 3 and --top below.
    if (limits.etaMax != 1) text += number(limits.etaMax, "eta");
    text += number(limits.width, "b") + number(limits.leastWidth, "bmin") + number(limits.height, "h") +
            number(limits.greatestHeight, "hmax");
    // Compared with the default rather than with zero: "--top 0" is a valid request and has to
    // show as "top=0".
    if (limits.top != 3) text += " top=" + std::to_string(limits.top);
    return text;
}

// The call as a line of text; a refusal as "! " and its reason.
std::string described(const CommandLineCall& call) {
    // Comes before the mode, so a refused call is compared by its reason alone; whatever else the
    // parser had filled in by then is not tested.
    if (!call.fault.empty()) return "! " + call.fault;
    switch (call.mode) {
    case CallMode::dialog:
        return "dialog";
    case CallMode::help:
        return "help";
    case CallMode::version:
        return "version";
    case CallMode::batch: {
        // In the order of the batch format's own enumerators, where the report comes first and
        // there is no "text".
        const char* formats[] = {"bericht", "json", "csv", "rechenblatt"};
        return std::string("batch ") + formats[static_cast<int>(call.batch.format)] +
               (call.batch.cp850 ? " cp850" : "") + describedHeading(call.batch.sheet) +
               describedSource(call.batch.source);
    }
    case CallMode::design:
        return describedDesign(call.design);
    }
    // No row expects "?", so a mode added without a case above fails the first row that uses it.
    return "?";
}

// One call and its expected text. The card comes last and has a default, so only rows for another
// program need to name it. The arguments are views, which is fine for the string literals used
// here but would dangle on a temporary string.
struct Row {
    std::vector<std::string_view> arguments;
    std::string call;
    const ProgramCard* card = &member;
};

// A failing row does not stop the ones after it. The brackets around each argument keep empty ones
// and blanks visible in the message: "--batch" with an empty file name shows as " [--batch] []".
void expectRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        std::string shown;
        for (std::string_view argument : row.arguments) shown += " [" + std::string(argument) + "]";
        EXPECT_EQ(described(parseCommandLine(*row.card, row.arguments)), row.call) << row.card->name << shown;
    }
}

// Options may stand before or after the mode, and a short and a long name such as --b and --breite
// fill the same limit. Numbers take a comma or a point: "0,9" and "0.9" both give 0.9. The project
// text arrives unchanged, with <, & and quotes as typed.
TEST(CommandLineOptions, EveryValueJoinedOrAsTheNextArgument) {
    expectRows({
        {{}, "dialog"},
        {{"--help"}, "help"},
        {{"--version"}, "version"},
        {{"--batch"}, "batch bericht"},
        {{"--batch", "--format=csv"}, "batch csv"},
        {{"--format", "json", "--batch"}, "batch json"},
        {{"--cp850", "--batch", "--format=bericht"}, "batch bericht cp850"},
        {{"--bemessen", "--format=json"}, "bemessen json"},
        {{"--bemessen", "--format", "bericht", "--cp850"}, "bemessen bericht cp850"},
        {{"--batch", "--format=rechenblatt", "--projekt", "Haus <&\"> 1", "--bearbeiter=A. B."},
         "batch rechenblatt projekt=Haus <&\"> 1 bearbeiter=A. B."},
        {{"--bemessen", "--bearbeiter", "C", "--format=rechenblatt"}, "bemessen rechenblatt bearbeiter=C"},
        {{"--bemessen", "--werte=3;50"}, "bemessen text werte=3;50"},
        {{"--bemessen", "--werte", "3;50"}, "bemessen text werte=3;50"},
        {{"--bemessen", "--werte", "-3;50"},
         "bemessen text werte=-3;50"},  // the next argument, whatever it is
        {{"--bemessen", "--eta-max=0,9"}, "bemessen text eta=0.9"},
        {{"--bemessen", "--eta-max", "0.9"}, "bemessen text eta=0.9"},
        {{"--bemessen", "--b=10"}, "bemessen text b=10"},
        {{"--bemessen", "--b", "10"}, "bemessen text b=10"},
        {{"--bemessen", "--breite=10"}, "bemessen text b=10"},
        {{"--bemessen", "--breite", "10"}, "bemessen text b=10"},
        {{"--bemessen", "--b-min=8"}, "bemessen text bmin=8"},
        {{"--bemessen", "--b-min", "8"}, "bemessen text bmin=8"},
        {{"--bemessen", "--h=20"}, "bemessen text h=20"},
        {{"--bemessen", "--h", "20"}, "bemessen text h=20"},
        {{"--bemessen", "--h-max=24"}, "bemessen text hmax=24"},
        {{"--bemessen", "--h-max", "24"}, "bemessen text hmax=24"},
        {{"--bemessen", "--hoehe-max=24"}, "bemessen text hmax=24"},
        {{"--bemessen", "--hoehe-max", "24,5"}, "bemessen text hmax=24.5"},
        {{"--bemessen", "--top=5"}, "bemessen text top=5"},
        {{"--bemessen", "--top", "0"}, "bemessen text top=0"},
        {{"--bemessen", "--querschnitte=eigene.csv"}, "bemessen text liste=eigene.csv"},
        {{"--querschnitte", "eigene.csv", "--bemessen"}, "bemessen text liste=eigene.csv"},
        {{"--katalog"}, "katalog"},
        {{"--katalog", "--querschnitte", "eigene.csv"}, "katalog liste=eigene.csv"},
        {{"--bemessen", "--b-min", "8", "--h-max=24", "--top", "1", "--eta-max=0,8"},
         "bemessen text eta=0.8 bmin=8 hmax=24 top=1"},
    });
}

// After "--" nothing is read as an option any more, so "--top" becomes a file name, and
// "--format=csv -- --batch" has no mode and is refused. Only one file is accepted: of "-a" and
// "-b" the second is the surplus one. An empty name is refused on either side of "--" and does not
// count as no file.
TEST(CommandLineOptions, AFileAfterDoubleDashOrAsTheOneArgumentLeft) {
    expectRows({
        {{"--batch", "fälle.txt"}, "batch bericht datei=fälle.txt"},
        {{"fälle.txt", "--batch"}, "batch bericht datei=fälle.txt"},
        {{"--batch", "-"}, "batch bericht"},
        {{"--batch", "--", "-fälle.txt"}, "batch bericht datei=-fälle.txt"},
        {{"--bemessen", "--", "--top"}, "bemessen text datei=--top"},
        {{"--batch", "--", "-a", "-b"}, "! überzähliges Argument: „-b“"},
        {{"--batch", "a", "b"}, "! überzähliges Argument: „b“"},
        {{"--format=csv", "--", "--batch"}, "! Optionen und Datei nur mit --batch"},
        {{"--batch", ""}, "! leerer Dateiname"},
        {{"--batch", "--", ""}, "! leerer Dateiname"},
        {{"datei"}, "! überzähliges Argument: „datei“", &menu},
    });
}

// Repeating an option is refused even with the same value, and two names of one option count as
// the same: after --b=10, --breite=12 is the second. The message leads with the later spelling,
// then lists both in the order given. A value is missing alike when the arguments end, when
// nothing follows "=" and when the next argument is empty.
TEST(CommandLineOptions, EachOptionOnceAndWithItsValue) {
    expectRows({
        {{"--batch", "--batch"}, "! --batch zweimal angegeben"},
        {{"--batch", "--format=csv", "--format", "csv"}, "! --format zweimal angegeben"},
        {{"--batch", "--cp850", "--cp850"}, "! --cp850 zweimal angegeben"},
        {{"--bemessen", "--top", "1", "--top=2"}, "! --top zweimal angegeben"},
        {{"--bemessen", "--b=10", "--breite=12"}, "! --breite zweimal angegeben (als --b und --breite)"},
        {{"--bemessen", "--hoehe-max", "20", "--h-max=24"},
         "! --h-max zweimal angegeben (als --hoehe-max und --h-max)"},
        {{"--bemessen", "--top"}, "! --top ohne Wert"},
        {{"--bemessen", "--breite"}, "! --breite ohne Wert"},
        {{"--bemessen", "--werte="}, "! --werte ohne Wert"},
        {{"--bemessen", "--werte", ""}, "! --werte ohne Wert"},
        {{"--batch", "--format="}, "! --format ohne Wert"},
    });
}

// A name has to match as a whole, so "--format-csv" and "--breite10" are no abbreviations of a
// valid option, and a switch takes no "=". Refused text is quoted with control characters spelled
// out: the ESC byte shows as "U+001B", so the message cannot clear the terminal. The card decides
// as well: the same option can be valid for one program and unknown to another.
TEST(CommandLineOptions, WhatIsNoOptionOfThisProgram) {
    expectRows({
        {{"--hilfe"}, "! unbekannte Option: „--hilfe“"},
        {{"--batch", "-x"}, "! unbekannte Option: „-x“"},
        {{"--batch", "--format-csv"}, "! unbekannte Option: „--format-csv“"},
        {{"--batch", "--cp850=ja"}, "! unbekannte Option: „--cp850=ja“"},
        {{"--bemessen", "--breite10"}, "! unbekannte Option: „--breite10“"},
        {{"--batch", "--\x1b[2J"}, "! unbekannte Option: „--U+001B[2J“"},
        {{"--batch", "--top", "2"}, "! unbekannte Option: „--top“", &section},
        {{"--batch"}, "! unbekannte Option: „--batch“", &menu},
        {{"--bemessen"},
         "! --bemessen und --katalog gelten nur für die Bauteile mit einem Rechteckquerschnitt h, b",
         &section},
        {{"--katalog"},
         "! --bemessen und --katalog gelten nur für die Bauteile mit einem Rechteckquerschnitt h, b",
         &menu},
        {{"--batch", "--format=csv"}, "batch csv", &section},
        {{"--help"}, "help", &menu},
    });
}

// The message names the two modes in the order they were typed. --help and --version tolerate
// nothing beside them, not even themselves, so a second --help is "steht allein" and not
// "zweimal". Without a mode, the refusal names one that fits the option: --batch for --format,
// --bemessen for --eta-max.
TEST(CommandLineOptions, ModesThatExcludeEachOther) {
    expectRows({
        {{"--batch", "--bemessen"}, "! --batch und --bemessen schließen einander aus"},
        {{"--bemessen", "--batch"}, "! --bemessen und --batch schließen einander aus"},
        {{"--katalog", "--batch"}, "! --katalog und --batch schließen einander aus"},
        {{"--bemessen", "--katalog"}, "! --bemessen und --katalog schließen einander aus"},
        {{"--help", "x"}, "! --help steht allein"},
        {{"--help", "--help"}, "! --help steht allein"},
        {{"--batch", "--version"}, "! --version steht allein"},
        {{"--version", "--help"}, "! --version steht allein"},
        {{"--format=csv"}, "! Optionen und Datei nur mit --batch"},
        {{"datei.txt"}, "! Optionen und Datei nur mit --batch"},
        {{"--eta-max=0,9", "datei.txt"}, "! Optionen und Datei nur mit --bemessen"},
        {{"--batch", "--werte", "3;50"}, "! --werte gilt nur mit --bemessen"},
        {{"--batch", "--querschnitte", "l.csv"}, "! --querschnitte gilt nur mit --bemessen oder --katalog"},
        {{"--katalog", "--top", "2"}, "! --katalog steht allein oder mit --querschnitte DATEI"},
        {{"--katalog", "datei"}, "! --katalog steht allein oder mit --querschnitte DATEI"},
    });
}

// The limits are tried at or just past their edges: η excludes 0, and --top ends at 999. A message
// repeats the spelling that was typed, --breite or --b. Which formats are valid depends on the
// mode: "text" belongs to --bemessen alone, and as its default it also makes a bare --cp850 wrong
// there. --werte holds one line, so a line break in it is refused.
TEST(CommandLineOptions, ValuesOutsideTheirRange) {
    expectRows({
        {{"--batch", "--format=xml"}, "! --format: bericht, json, csv oder rechenblatt erwartet"},
        {{"--batch", "--format", "text"}, "! --format: bericht, json, csv oder rechenblatt erwartet"},
        {{"--bemessen", "--format", "xml"}, "! --format: text, json, csv, bericht oder rechenblatt erwartet"},
        {{"--batch", "--cp850", "--format=json"}, "! --cp850 gilt nur für --format=bericht"},
        {{"--bemessen", "--cp850"}, "! --cp850 gilt nur für --format=bericht"},
        {{"--batch", "--projekt=X"}, "! --projekt gilt nur für --format=rechenblatt"},
        {{"--bemessen", "--format=json", "--bearbeiter", "Y"},
         "! --bearbeiter gilt nur für --format=rechenblatt"},
        {{"--bemessen", "--eta-max=0"}, "! --eta-max: eine Zahl über 0 bis 1 erwartet"},
        {{"--bemessen", "--eta-max", "1,2"}, "! --eta-max: eine Zahl über 0 bis 1 erwartet"},
        {{"--bemessen", "--b=-8"}, "! --b: eine Zahl über 0 erwartet (cm)"},
        {{"--bemessen", "--breite", "zehn"}, "! --breite: eine Zahl über 0 erwartet (cm)"},
        {{"--bemessen", "--b-min=0"}, "! --b-min: eine Zahl über 0 erwartet (cm)"},
        {{"--bemessen", "--h", "x"}, "! --h: eine Zahl über 0 erwartet (cm)"},
        {{"--bemessen", "--hoehe-max=0"}, "! --hoehe-max: eine Zahl über 0 erwartet (cm)"},
        {{"--bemessen", "--top", "1000"}, "! --top: eine ganze Zahl von 0 bis 999 erwartet"},
        {{"--bemessen", "--top=-1"}, "! --top: eine ganze Zahl von 0 bis 999 erwartet"},
        {{"--bemessen", "--werte", "3;50", "datei"}, "! --werte oder eine DATEI, nicht beides"},
        {{"--bemessen", "--werte", "3;50\n4;60"}, "! --werte: eine einzige Zeile"},
    });
}

}  // namespace
