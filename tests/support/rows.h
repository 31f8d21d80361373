// Expected screen rows, as the program tests and the sessions give them.
#pragma once

#include <map>
#include <string>

// Screen rows in UTF-8 by their 1-based number; a row not named is
// whatever the check says of the rest (blank, for a whole screen).
using Rows = std::map<int, std::string>;
