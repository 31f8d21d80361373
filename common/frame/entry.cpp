#include "entry.h"

#include <algorithm>
#include <cmath>

#include "case_recorder.h"
#include "console.h"
#include "failure.h"

namespace {

constexpr std::size_t lineCapacity = 253;
constexpr std::size_t numberLength = 15;
constexpr std::size_t fileNameLength = 12;

constexpr unsigned char backspace = 0x08, escape = 0x1B;

// A written exponent is read up to this size and held there: far more than
// a line has digits, so the sum with the count of fraction digits stays
// exact for any line, and far beyond any exponent that gives a number.
constexpr std::int64_t writtenExponentCap = 1'000'000'000'000'000;

// The scan codes that a PC keyboard sends behind 0xE0 for its separate
// cursor block; any other byte after 0xE0 is the character "Ó".
bool isNavigationScanCode(unsigned char scan) {
    switch (scan) {
    case 0x47:
    case 0x48:
    case 0x49:
    case 0x4B:
    case 0x4D:
    case 0x4F:
    case 0x50:
    case 0x51:
    case 0x52:
    case 0x53:
    case 0x73:
    case 0x74:
    case 0x75:
    case 0x76:
    case 0x77:
    case 0x84:
    case 0x8D:
    case 0x91:
        return true;
    default:
        return false;
    }
}

void readLine();

// The keyboard line is the console's: binding a console starts it empty.
KeyboardLine& keyboardLine() { return console().keyboard; }

unsigned char peekByte() {
    if (keyboardLine().position >= keyboardLine().bytes.size()) readLine();
    return static_cast<unsigned char>(keyboardLine().bytes[keyboardLine().position]);
}

void stepByte() { ++keyboardLine().position; }

// Up to `limit` bytes of the line before its CR.
std::string takeLine(std::size_t limit) {
    std::string text;
    while (text.size() < limit && peekByte() != '\r') {
        text += static_cast<char>(peekByte());
        stepByte();
    }
    return text;
}

void skipRestOfLine() {
    while (peekByte() != '\r') stepByte();
    stepByte();
    const KeyboardLine& line = keyboardLine();
    if (line.position < line.bytes.size() && line.bytes[line.position] == '\n') stepByte();
}

// Editing happens only at the end of the line: the byte goes, and so does
// its echo.
void eraseLastByte(std::string& line) {
    line.pop_back();
    writeChars("\b \b");
}

bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The lenient reader of the menus.
long double scanNumber() {
    while (isBlank(peekByte())) stepByte();
    bool minus = peekByte() == '-';
    if (peekByte() == '-' || peekByte() == '+') stepByte();
    long double value = 0;
    for (; isDigit(peekByte()); stepByte()) value = value * 10 + (peekByte() - '0');
    if (peekByte() == '.') {
        stepByte();
        long double scale = 0.1;  // the double nearest 0.1, then divided in extended
        for (; isDigit(peekByte()); stepByte()) {
            value = value + scale * (peekByte() - '0');
            scale = scale / 10;
        }
    }
    if (peekByte() == 'E' || peekByte() == 'e') {
        stepByte();
        bool negative = peekByte() == '-';
        if (peekByte() == '-' || peekByte() == '+') stepByte();
        std::int32_t n = 0;
        for (; isDigit(peekByte()); stepByte()) {
            if (n > (INT32_MAX - (peekByte() - '0')) / 10) runError(215);
            n = n * 10 + (peekByte() - '0');
        }
        if (negative) n = -n;
        // Beyond this the power of ten leaves the extended range.
        constexpr long double largestExponent = 11356.349677999999L;
        long double t = n * 2.302585092994045684018L;  // n times ln 10
        if (t > largestExponent) runError(215);
        value = value * (t <= -largestExponent ? 0.0L : std::exp(t));
    }
    return minus ? -value : value;
}

// One key: its character byte, or 0 followed by its scan code at the next call.
unsigned char readKey() {
    unsigned char& pendingScanCode = keyboardLine().pendingScanCode;
    if (pendingScanCode != 0) {
        unsigned char scan = pendingScanCode;
        pendingScanCode = 0;
        return scan;
    }
    Key key = console().device->waitForKey(console().screen);
    if (key.character == 0 || (key.character == 0xE0 && isNavigationScanCode(key.scan))) {
        pendingScanCode = key.scan;
        return 0;
    }
    return key.character;
}

// The line editor: fills the keyboard line up to Enter.
void readLine() {
    std::string& line = keyboardLine().bytes;
    line.clear();
    keyboardLine().position = 0;
    for (;;) {
        unsigned char b = readKey();
        if (b == '\r' || b == '\n') {
            line += "\r\n";
            writeChars("\r\n");
            return;
        }
        if (b >= 0x20) {
            if (line.size() < lineCapacity) {
                line += static_cast<char>(b);
                writeChars(std::string_view(line).substr(line.size() - 1));
            }
        } else if (b == backspace && !line.empty()) {
            eraseLastByte(line);
        } else if (b == escape) {
            while (!line.empty()) eraseLastByte(line);
        }
    }
}

}  // namespace

ParsedNumber parseNumber(std::string_view s) {
    std::size_t i = 0;
    const std::size_t end = s.size();
    auto at = [&](std::size_t k) { return k < end ? static_cast<unsigned char>(s[k]) : -1; };

    while (isBlank(at(i))) ++i;
    const std::size_t start = i;
    bool minus = at(i) == '-';
    if (at(i) == '-' || at(i) == '+') ++i;

    long double value = 0;
    std::int64_t p = 0;  // decimal exponent: fraction digits, then the written exponent
    bool seen = false, fraction = false;
    for (; at(i) == '.' || isDigit(at(i)); ++i) {
        seen = true;
        if (at(i) == '.') {
            fraction = true;
        } else {
            value = value * 10 + (at(i) - '0');
            if (fraction) --p;
        }
    }
    if (!seen) {
        i = start;
        value = 0;
    } else if (at(i) == 'E' || at(i) == 'e') {
        const std::size_t ePosition = i++;
        if (at(i) == '+' || at(i) == '-' || isDigit(at(i))) {
            const std::size_t signPosition = i;
            bool negative = at(i) == '-';
            if (!isDigit(at(i))) ++i;
            if (isDigit(at(i))) {
                std::int64_t n = 0;
                for (; isDigit(at(i)); ++i) n = std::min(n * 10 + (at(i) - '0'), writtenExponentCap);
                p += negative ? -n : n;
            } else {
                i = signPosition;
            }
        } else {
            i = ePosition;
        }
    }
    // A mantissa of digits other than 0 lies between 1 and the extended
    // maximum 1.19e4932: ten to the power 32767 takes any of them beyond the
    // extended range (the overflow "1e400" meets at its store), ten to the
    // power -32768 below its smallest number (0). So an exponent beyond these
    // steps gives what they give, in at most 32768 steps of ten.
    p = std::clamp<std::int64_t>(p, INT16_MIN, INT16_MAX);
    for (; p < 0; ++p) value = value / 10;
    for (; p > 0; --p) value = value * 10;
    if (minus) value = -value;
    return {value, i == end ? 0 : static_cast<int>(i + 1)};
}

ParsedNumber parseTypedNumber(std::string line) {
    if (auto comma = line.find(','); comma != std::string::npos) line[comma] = '.';
    return parseNumber(line);
}

void readNumber(Real48& v) {
    for (;;) {
        std::string s = takeLine(numberLength);
        skipRestOfLine();
        ParsedNumber parsed = parseTypedNumber(std::move(s));
        CaseRecorder* recorder = console().recorder;
        if (parsed.code == 0) {
            v = parsed.value;
            if (recorder) recorder->entered(v);
            return;
        }
        if (recorder) recorder->refused();
        writeText("Fehlerhafte Eingabe! Bitte verbessern: ");
    }
}

void readChoice(Real48& v) {
    long double value = scanNumber();
    skipRestOfLine();
    v = value;
    if (CaseRecorder* recorder = console().recorder) recorder->entered(v);
}

void readFileName(std::string& name) {
    name = takeLine(fileNameLength);
    skipRestOfLine();
}

void waitForEnter() { skipRestOfLine(); }
