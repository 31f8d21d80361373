/*
 * Writes a text to standard output and turns a failed write into a German message and a false
 * result; a closed pipe shows in the result alone.
 */
#include "checked_output.h"

#include <cerrno>
#include <cstdio>

#include "platform.h"
#include "system_reasons.h"

void tellUnwritableOutput(std::string_view name, int errorNumber) {
    if (errorNumber == EPIPE) return;
    std::fprintf(stderr, "%.*s: Ausgabe nicht schreibbar: %s\n", static_cast<int>(name.size()), name.data(),
                 reasonInGerman(errorNumber).c_str());
}

bool printChecked(std::string_view name, std::string_view text) {
    const int failure = writeStandardOutput(text);
    if (failure != 0) tellUnwritableOutput(name, failure);
    return failure == 0;
}
