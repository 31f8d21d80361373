// Every program's worked examples (tests/support/worked_examples.cpp)
// against the in-memory screen: the screen the results leave, and the
// report saved under the name the dialog offers. What only one program
// does with its example stays in that program's test.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "memory_program_session.h"
#include "program_checks.h"
#include "program_list.h"
#include "worked_examples.h"

namespace {

// What a program shows around its results: the attribute it writes in, the
// save dialog, and what it leaves when it ends.
struct ProgramLook {
    std::string_view program;
    std::string offeredName;  // the report name the save dialog suggests
    std::string title;        // five rows above the name
    // The dialog's row: one up where the answer to the repeat menu on row
    // 25 scrolled the screen.
    int nameRow;
    // The attribute the program writes in; 0x07 where it sets none of its own.
    unsigned char attribute;
    // Compo1 clears the screen before it ends; every other program leaves
    // the answered repeat menu on row 24.
    bool clearsAtTheEnd = false;
};

const ProgramLook looks[] = {
    {"Colum1", "Colum1", "   Eingespannte Stütze mit mittigem Kraftangriff aus Nadelholz", 9, 0x0F},
    {"Colum2", "Colum2", "   Pendel-Stütze mit mittigem Kraftangriff aus Nadelholz", 9, 0x0F},
    {"Colum3", "Colum3", "   Pendel-Stütze mit mittiger V-Last und seitlicher q-Last aus Nadelholz", 8, 0x0F},
    {"Colum4", "Colum4", "   Krag - Stütze aus Nadelholz; außermittiger Kraftangriff möglich", 8, 0x0F},
    {"Notch1", "STREBE1", "   Stirnversatz - für Winkel von 5° bis 60° !", 9, 0x07},
    {"Notch2", "STREBE1", "   Fersenversatz - für Winkel von 5° bis 60° !", 9, 0x07},
    {"Notch3", "STREBE1", "   Doppelter-Versatz - für Winkel von 5° bis 60° !", 8, 0x07},
    {"Joist1", "TRAEGER1", "   Deckenbalken als Einfeldträger mit Gleichlast q", 8, 0x0F},
    {"Joist2", "TRAEGER2", "   Deckenbalken als Einfeldträger mit einer Einzellast", 8, 0x0F},
    {"Canti1", "CANTI1", "   Eingespannter Kragarm mit gleicher q-Last aus Nadelholz", 9, 0x0F},
    {"Rafter1", "RAFTER1", "   Einfeldsparren", 8, 0x07},
    {"Compo1", "COMPO1", "", 0, 0x0F, true},
    {"Rectsec", "TEIL1", "   Statische Werte von Rechteckquerschnitten", 9, 0x0F},
    {"Roundsec", "TEIL2", "   Statische Werte von Rundquerschnitten", 9, 0x0F},
};

const ProgramLook& lookOf(std::string_view program) {
    for (const ProgramLook& look : looks)
        if (look.program == program) return look;
    throw std::invalid_argument("no look of " + std::string(program));
}

std::string utf8Row(const ProgramSession& session, int y) { return cp850::toUtf8(session.row(y)); }

// The screen once the results stand and the program waits for its next
// key: the whole screen where the example pins it, else its result rows.
TEST(WorkedExamples, OnTheScreen) {
    for (const WorkedExample& e : workedExamples()) {
        if (e.screen.empty() && e.resultRows.empty()) continue;
        SCOPED_TRACE(std::string(e.program) + " " + std::string(e.line));
        ProgramSession session;
        EXPECT_TRUE(session.runsUntilItWaits(programCard(e.program).routine, typedKeys(e)));
        if (!e.screen.empty()) expectScreen(session, e.screen, e.cursor);
        for (const auto& [y, text] : e.resultRows) EXPECT_EQ(utf8Row(session, y), text) << "row " << y;
        EXPECT_EQ(console().screen.at(3, 3).attribute, lookOf(e.program).attribute);
    }
}

// Saved under the offered name, then 2 to the repeat menu.
TEST(WorkedExamples, InTheReport) {
    for (const WorkedExample& e : workedExamples()) {
        if (e.report.empty()) continue;
        SCOPED_TRACE(std::string(e.program) + " " + std::string(e.line));
        const ProgramLook& look = lookOf(e.program);
        const std::string toTheSaveMenu = e.waitsAfterResults ? "\r" : "";
        ProgramSession session;
        session.run(programCard(e.program).routine,
                    typedKeys(e) + toTheSaveMenu + "1\r" + look.offeredName + "\r2\r");
        EXPECT_EQ(cp850::toUtf8(session.report(look.offeredName + ".dat")), reportOf(e));
        if (look.clearsAtTheEnd) {
            expectScreen(session, {}, {1, 1}, false);
            continue;
        }
        EXPECT_EQ(utf8Row(session, look.nameRow - 5), look.title);
        EXPECT_EQ(session.row(look.nameRow),
                  "   Dateiname (z.B. " + look.offeredName + ") :" + look.offeredName);
        EXPECT_EQ(session.row(24), "   (1) Weitere Eingabe ? (2) Beenden ? 2");
    }
}

}  // namespace
