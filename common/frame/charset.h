// The character set the terminal speaks: the screen's characters are sent
// in it and the typed bytes are read in it. UTF-8 unless the locale says
// ISO-8859-1 or ISO-8859-15, whose single bytes hold every letter and sign
// the programs use; the platform layer asks the locale.
#pragma once

#include <string>
#include <string_view>

enum class TerminalCharset { utf8, latin1, latin9 };

// The charset of a codeset name as nl_langinfo(CODESET) gives it.
TerminalCharset charsetOfCodeset(std::string_view codeset);

// Appends character c in the charset; a character a single-byte charset
// lacks is shown by a look-alike (a box line as | - +) or '?'.
void appendInCharset(std::string& out, char32_t c, TerminalCharset charset);

// A byte of code page 850 appended in the charset: ASCII as it is, the
// upper half by the character it shows.
void appendCp850Byte(std::string& out, unsigned char b, TerminalCharset charset);
// A text of code page 850 in the charset, byte by byte.
std::string cp850InCharset(std::string_view cp850Text, TerminalCharset charset);

// The character of a byte 0xA0 to 0xFF in a single-byte charset, or 0 for a
// byte that is no printable character there (0x80 to 0x9F).
char32_t characterOfByte(unsigned char b, TerminalCharset charset);
