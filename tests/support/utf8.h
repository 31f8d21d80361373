// UTF-8 and ISO-8859-15 as the test harness reads and writes them. Its own
// code, not the programs': the tests check the programs' encoding against
// it, so it must not share a mistake with them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// Appends the UTF-8 form of c.
void append(std::string& out, char32_t c);

// The character that starts at `at`, and `at` moved behind it; throws
// std::invalid_argument on a character cut off by the end of the text.
char32_t next(std::string_view text, std::size_t& at);

// Characters, not bytes: the cells the text takes on a terminal.
std::size_t length(std::string_view text);

// ISO-8859-15 bytes as UTF-8.
std::string fromLatin9(std::string_view bytes);
// One character as its ISO-8859-15 byte; throws std::invalid_argument when
// that charset has none.
char latin9Byte(char32_t c);

}  // namespace utf8
