// Why the system could not read or write a file, in German words: the one
// line a scripted run writes on standard error must be readable by a user
// whatever the locale, so the reasons are the program's own, not strerror's.
#pragma once

#include <string>

// For an error number of <cerrno>; an unknown one is given by its number.
std::string reasonInGerman(int errorNumber);
