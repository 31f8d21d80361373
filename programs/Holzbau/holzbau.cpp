// Holzbau: the start menu. It lists the programs in their four groups with
// their titles and starts the one whose number is typed; when that ends, the
// menu comes back.
#include "holzbau.h"

#include <string>
#include <vector>

#include "cp850.h"
#include "cycle.h"
#include "entry.h"
#include "screen_rows.h"

namespace {

struct Program {
    std::string_view name;
    // The title as the program shows it; a title too long for one row
    // goes on in a second one.
    std::vector<std::string_view> titleRows;
};

struct Group {
    std::string_view heading;
    std::vector<Program> programs;
};

// Returned rather than written as the initializer of the list below:
// clang 14, which builds the fuzzers, crashes on a variable initialized
// from these nested braces.
std::vector<Group> listedGroups() {
    return {
        {"Stützen"_cp850,
         {{"Colum1", {"Eingespannte Stütze mit mittigem Kraftangriff aus Nadelholz"_cp850}},
          {"Colum2", {"Pendel-Stütze mit mittigem Kraftangriff aus Nadelholz"_cp850}},
          {"Colum3", {"Pendel-Stütze mit mittiger V-Last und seitlicher q-Last aus Nadelholz"_cp850}},
          {"Colum4", {"Krag - Stütze aus Nadelholz; außermittiger Kraftangriff möglich"_cp850}}}},
        {"Versätze"_cp850,
         {{"Notch1", {"Stirnversatz für Winkel von 5° - 60°"_cp850}},
          {"Notch2", {"Fersenversatz für Winkel von 5° - 60°"_cp850}},
          {"Notch3", {"Doppelter-Versatz für Winkel von 5° - 60°"_cp850}}}},
        {"Träger"_cp850,
         {{"Joist1", {"Deckenbalken als Einfeldträger mit Gleichlast q"_cp850}},
          {"Joist2", {"Deckenbalken als Einfeldträger mit einer Einzellast"_cp850}},
          {"Canti1", {"Eingespannter Kragarm mit gleicher q-Last aus Nadelholz"_cp850}},
          {"Rafter1", {"Einfeldsparren"}},
          {"Compo1",
           {"Berechnung und Bemessung eines mehrteiligen nachgiebig verbundenen",
            "Biegeträgers aus Nadelholz"_cp850}}}},
        {"Querschnittswerte",
         {{"Rectsec", {"Statische Werte von Rechteckquerschnitten"}},
          {"Roundsec", {"Statische Werte von Rundquerschnitten"}}}},
    };
}

const std::vector<Group>& groups() {
    static const std::vector<Group> all = listedGroups();
    return all;
}

constexpr int choiceRow = 24;
constexpr int noticeRow = 25;

void showMenu(const std::string& notice) {
    clearScreen();
    setTextColor(15);
    showHead({});
    int row = 4;
    int number = 0;
    for (const Group& group : groups()) {
        setTextColor(14);
        moveTo(4, row++);
        writeText(group.heading);
        setTextColor(15);
        for (const Program& program : group.programs) {
            moveTo(5, row);
            writeNumber(++number, 2, 0);
            for (std::string_view title : program.titleRows) {
                moveTo(9, row++);
                writeText(title);
            }
        }
    }
    moveTo(4, noticeRow);
    writeText(notice);
    moveTo(4, choiceRow);
    writeText("Nummer des Programms (0 = Ende): ");
}

// The program of the number, or none for any other answer.
const Program* chosenProgram(const Real48& choice) {
    int number = 0;
    for (const Group& group : groups())
        for (const Program& program : group.programs)
            if (choice == ++number) return &program;
    return nullptr;
}

}  // namespace

const ProgramCard holzbauCard{
    .name = "Holzbau",
    .purpose =
        "startet die vierzehn Programme zu Stützen, Versätzen, Trägern und Querschnittswerten aus Nadelholz.",
    .inputs = {},
};

void holzbau(ProgramStarter start) {
    Real48 choice;
    std::string notice;
    for (;;) {
        showMenu(notice);
        notice.clear();
        readChoice(choice);
        const Program* program = chosenProgram(choice);
        if (!program) return;
        if (start(program->name) < 0)
            notice = "Das Programm " + std::string(program->name) + " ist nicht vorhanden.";
    }
}
