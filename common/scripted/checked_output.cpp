#include "checked_output.h"

#include <cerrno>
#include <cstdio>

#include "system_reasons.h"

int writeToStandardOutput(std::string_view text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) return 0;
    return errno != 0 ? errno : EIO;
}

void tellUnwritableOutput(std::string_view name, int errorNumber) {
    if (errorNumber == EPIPE) return;
    std::fprintf(stderr, "%.*s: Ausgabe nicht schreibbar: %s\n", static_cast<int>(name.size()), name.data(),
                 reasonInGerman(errorNumber).c_str());
}

bool printChecked(std::string_view name, std::string_view text) {
    const int failure = writeToStandardOutput(text);
    if (failure != 0) tellUnwritableOutput(name, failure);
    return failure == 0;
}
