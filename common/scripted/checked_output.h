// Standard output written with every write and flush checked, and the one
// line that tells when it failed: a report or a list lost on a full disk
// must not pass for a run that succeeded.
#pragma once

#include <string_view>

// "<name>: Ausgabe nicht schreibbar: <Grund>" on standard error; nothing
// when the reader went away (| head), which ends a run on purpose.
void tellUnwritableOutput(std::string_view name, int errorNumber);

// Whether `text` went out whole; when not, the failure is told.
bool printChecked(std::string_view name, std::string_view text);
