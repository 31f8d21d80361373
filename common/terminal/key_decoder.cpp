#include "key_decoder.h"

#include <algorithm>

#include "cp850.h"

namespace {

constexpr unsigned char escape = 0x1B;
constexpr unsigned char backspace = 0x08;

// PC scan codes of the keys that have no character.
constexpr unsigned char f1 = 0x3B, f2 = 0x3C, f3 = 0x3D, f4 = 0x3E, f5 = 0x3F, f6 = 0x40, f7 = 0x41,
                        f8 = 0x42, f9 = 0x43, f10 = 0x44, f11 = 0x85, f12 = 0x86;
constexpr unsigned char home = 0x47, up = 0x48, pageUp = 0x49, left = 0x4B, right = 0x4D, end = 0x4F,
                        down = 0x50, pageDown = 0x51, insert = 0x52, del = 0x53;

// Keys sent as ESC [ number ~ (VT220, rxvt, Linux console). 1/7 and 4/8 are
// the two Home/End flavours of the VT220 "Find/Select" and the rxvt keys.
struct NumberKey {
    int number;
    unsigned char scan;
};
constexpr NumberKey csiTildeKeys[] = {
    {1, home}, {2, insert}, {3, del}, {4, end},  {5, pageUp}, {6, pageDown}, {7, home},
    {8, end},  {11, f1},    {12, f2}, {13, f3},  {14, f4},    {15, f5},      {17, f6},
    {18, f7},  {19, f8},    {20, f9}, {21, f10}, {23, f11},   {24, f12},
};

// Keys sent as ESC [ letter or ESC O letter (xterm, in normal and in
// application cursor mode alike).
struct LetterKey {
    char letter;
    unsigned char scan;
};
constexpr LetterKey letterKeys[] = {
    {'A', up},  {'B', down}, {'C', right}, {'D', left}, {'H', home},
    {'F', end}, {'P', f1},   {'Q', f2},    {'R', f3},   {'S', f4},
};

// The keys the PC keyboard gives a scan code of their own when Ctrl is held.
struct CtrlKey {
    unsigned char plain;
    unsigned char withCtrl;
};
constexpr CtrlKey ctrlKeys[] = {
    {left, 0x73}, {right, 0x74},  {end, 0x75}, {pageDown, 0x76},
    {home, 0x77}, {pageUp, 0x84}, {up, 0x8D},  {down, 0x91},
};

// xterm encodes modifiers as 1 + (Shift 1 | Alt 2 | Ctrl 4 | Meta 8).
constexpr int noModifier = 1, shiftModifier = 2, ctrlModifier = 5, ctrlShiftModifier = 6;
constexpr int highestModifier = 16;

// No key sends more than a dozen bytes, but a longer sequence (a report, a
// paste of noise) is still dropped whole, up to its final byte, so no tail
// of it is typed as text. A run longer than this is line noise that must
// not keep the decoder waiting for a final byte forever.
constexpr std::size_t longestSequence = 4096;

DecodedKey character(unsigned char c, std::size_t length = 1) {
    return {DecodedKey::complete, {c, 0}, length};
}
DecodedKey scanKey(unsigned char scan, std::size_t length) {
    return {DecodedKey::complete, {0, scan}, length};
}
DecodedKey drop(std::size_t length) { return {DecodedKey::dropped, {}, length}; }
DecodedKey waitForMore() { return {DecodedKey::incomplete, {}, 0}; }

bool inRange(char c, unsigned char low, unsigned char high) {
    const auto b = static_cast<unsigned char>(c);
    return b >= low && b <= high;
}

// The scan code of a complete ESC [ or ESC O sequence, or 0 when it is no
// key of the PC keyboard (reports, pastes, keys the PC lacks).
unsigned char sequenceScan(char introducer, std::string_view parameters, char finalByte) {
    // Up to two numbers split by ';'; an omitted number reads as 0. Private
    // markers (< = > ?) and ':' sub-parameters only occur in reports.
    int numbers[2] = {0, 0};
    int count = parameters.empty() ? 0 : 1;
    for (char c : parameters) {
        if (c == ';' && count < 2) {
            ++count;
        } else if (c >= '0' && c <= '9') {
            int& n = numbers[count - 1];
            n = n < 10000 ? n * 10 + (c - '0') : n;  // no key number is this large; stop before overflow
        } else {
            return 0;
        }
    }

    unsigned char scan = 0;
    int modifier = noModifier;
    if (introducer == '[' && (finalByte == '~' || finalByte == '^' || finalByte == '$' || finalByte == '@')) {
        for (const auto& key : csiTildeKeys)
            if (key.number == numbers[0]) scan = key.scan;
        // xterm puts the modifier into a second number, rxvt into the final byte.
        if (finalByte == '~')
            modifier = numbers[1];
        else if (count > 1)
            return 0;
        else if (finalByte == '^')
            modifier = ctrlModifier;
        else if (finalByte == '@')
            modifier = ctrlShiftModifier;
        else
            modifier = shiftModifier;
    } else if (finalByte >= 'a' && finalByte <= 'd' && count == 0) {
        // rxvt: ESC O a..d are the Ctrl arrows, ESC [ a..d the Shift arrows.
        for (const auto& key : letterKeys)
            if (key.letter == finalByte - 'a' + 'A') scan = key.scan;
        modifier = introducer == 'O' ? ctrlModifier : shiftModifier;
    } else {
        for (const auto& key : letterKeys)
            if (key.letter == finalByte) scan = key.scan;
        // xterm sends ESC [ 1 ; modifier letter; some terminals send
        // ESC O modifier letter. Any other first number is not a key:
        // a cursor position report ESC [ row ; column R looks alike.
        if (introducer == 'O' && count == 1)
            modifier = numbers[0];
        else if (numbers[0] > 1)
            return 0;
        else
            modifier = numbers[1];
    }
    if (modifier == 0) modifier = noModifier;
    if (scan == 0 || modifier > highestModifier) return 0;

    // Ctrl picks the key's Ctrl scan code where the PC keyboard has one;
    // Shift and Alt, and Ctrl on any other key, leave the plain key.
    if ((modifier - 1) & 4)
        for (const auto& key : ctrlKeys)
            if (key.plain == scan) return key.withCtrl;
    return scan;
}

DecodedKey decodeEscape(std::string_view bytes, bool final) {
    if (bytes.size() == 1) return final ? character(escape) : waitForMore();
    const char introducer = bytes[1];
    // Esc typed on its own, or Alt with a key: Esc now, the rest on the next call.
    if (introducer != '[' && introducer != 'O') return character(escape);

    // Linux console F1..F5: ESC [ [ A..E, which the generic form below cannot
    // read, as '[' is already a final byte there.
    if (bytes.starts_with("\x1b[[")) {
        if (bytes.size() == 3 && !final) return waitForMore();
        if (bytes.size() > 3 && inRange(bytes[3], 'A', 'E'))
            return scanKey(static_cast<unsigned char>(f1 + (bytes[3] - 'A')), 4);
    }

    // Parameter bytes, then intermediate bytes, then one final byte.
    const std::size_t limit = std::min(bytes.size(), longestSequence);
    std::size_t i = 2;
    while (i < limit && inRange(bytes[i], 0x30, 0x3F)) ++i;
    const std::size_t parametersEnd = i;
    // rxvt ends its Shift forms (ESC [ 3 $) with '$', elsewhere an
    // intermediate byte; read as one, it would swallow the next key.
    const bool rxvtShift = i < limit && bytes[i] == '$';
    while (!rxvtShift && i < limit && inRange(bytes[i], 0x20, 0x2F)) ++i;
    if (i == longestSequence) return drop(i);
    if (i == bytes.size()) return final ? drop(i) : waitForMore();
    // A byte that fits nowhere breaks the sequence off; it stays for the next call.
    if (!rxvtShift && !inRange(bytes[i], 0x40, 0x7E)) return drop(i);
    std::size_t length = i + 1;

    // An X10 mouse report carries three raw bytes after ESC [ M.
    if (introducer == '[' && length == 3 && bytes[2] == 'M') {
        length += 3;
        if (bytes.size() < length) return final ? drop(bytes.size()) : waitForMore();
        return drop(length);
    }

    const bool hasIntermediates = i != parametersEnd;  // no key sends any
    const unsigned char scan =
        hasIntermediates ? 0 : sequenceScan(introducer, bytes.substr(2, parametersEnd - 2), bytes[i]);
    return scan != 0 ? scanKey(scan, length) : drop(length);
}

DecodedKey decodeUtf8(std::string_view bytes, bool final) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length;
    char32_t c;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return drop(1);  // a stray continuation byte, or a lead byte UTF-8 never uses
    }
    // Narrowing the second byte's range rules out overlong forms, surrogates
    // and code points past U+10FFFF, so each decodes to one character only.
    unsigned char low = 0x80, high = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;

    for (std::size_t i = 1; i < length; ++i) {
        if (i == bytes.size()) return final ? drop(i) : waitForMore();
        if (!inRange(bytes[i], low, high)) return drop(i);  // the bad byte starts anew
        c = (c << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    const int cp850Byte = cp850::byteOf(c);
    if (cp850Byte < 0) return drop(length);  // typeable, but code page 850 has no place for it
    return character(static_cast<unsigned char>(cp850Byte), length);
}

DecodedKey decodeSingleByte(unsigned char b, TerminalCharset charset) {
    const int cp850Byte = cp850::byteOf(characterOfByte(b, charset));
    if (cp850Byte <= 0) return drop(1);  // a C1 control, or a sign code page 850 lacks
    return character(static_cast<unsigned char>(cp850Byte));
}

}  // namespace

DecodedKey decodeKey(std::string_view bytes, bool final, TerminalCharset charset) {
    if (bytes.empty()) return waitForMore();
    const auto first = static_cast<unsigned char>(bytes[0]);

    if (first == escape) return decodeEscape(bytes, final);
    if (first >= 0x80)
        return charset == TerminalCharset::utf8 ? decodeUtf8(bytes, final) : decodeSingleByte(first, charset);
    if (first == 0x00) return drop(1);  // Ctrl+Space: the PC keyboard has no such key
    // Terminals send DEL or BS for the Backspace key, depending on their setup.
    if (first == 0x7F || first == backspace) return character(backspace);
    // Printable ASCII, Enter as CR or LF, and the other control bytes, which
    // the line editor ignores itself.
    return character(first);
}
