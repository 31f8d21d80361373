// Each program's routine by its name, for the tests that run it on the
// in-memory screen; they link the routines themselves.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "canti1.h"
#include "colum1.h"
#include "colum2.h"
#include "colum3.h"
#include "colum4.h"
#include "compo1.h"
#include "joist1.h"
#include "joist2.h"
#include "notch1.h"
#include "notch2.h"
#include "notch3.h"
#include "rafter1.h"
#include "rectsec.h"
#include "roundsec.h"

inline void (*routineOf(std::string_view program))() {
    struct Named {
        std::string_view name;
        void (*routine)();
    };
    static constexpr Named routines[] = {
        {"Rectsec", rectsec}, {"Roundsec", roundsec}, {"Colum1", colum1}, {"Colum2", colum2},
        {"Colum3", colum3},   {"Colum4", colum4},     {"Notch1", notch1}, {"Notch2", notch2},
        {"Notch3", notch3},   {"Joist1", joist1},     {"Joist2", joist2}, {"Canti1", canti1},
        {"Rafter1", rafter1}, {"Compo1", compo1},
    };
    for (const Named& named : routines)
        if (named.name == program) return named.routine;
    throw std::invalid_argument("no routine named " + std::string(program));
}
