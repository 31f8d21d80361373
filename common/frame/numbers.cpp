#include "numbers.h"

#include <cmath>
#include <cstring>

std::uint64_t Real48::store(long double x) {
    double rounded = static_cast<double>(x);
    // The x87 reports an overflow of the conversion only at its next
    // waiting instruction; wait right here so a value beyond the double
    // range faults at the store that caused it. The wait names the stored
    // double, so the compiler cannot move it ahead of the conversion.
    asm volatile("fwait" : "+m"(rounded));
    std::uint64_t bits;
    std::memcpy(&bits, &rounded, sizeof bits);
    return bits & ~std::uint64_t{0xFFFF};
}

Real48::operator long double() const {
    double value;
    std::memcpy(&value, &bits_, sizeof value);
    return value;
}

std::int32_t truncToInt(long double x) {
    if (std::isnan(x) || !(x > -2147483649.0L && x < 2147483648.0L)) return INT32_MIN;
    return static_cast<std::int32_t>(x);
}

namespace {

std::string padText(std::string text, std::int32_t w) {
    std::int64_t width = w < 0 ? -std::int64_t{w} : w;
    if (width > 255) width = 255;
    if (static_cast<std::int64_t>(text.size()) >= width) return text;
    std::string blanks(width - text.size(), ' ');
    return w > 0 ? blanks + text : text + blanks;
}

// 0.5 divided by ten `count` times, each step rounded: for two decimals this
// is slightly below 0.005, so an exact half at the last place rounds down.
long double roundingAddend(std::int64_t count) {
    long double r = 0.5L;
    for (std::int64_t i = 0; i < count; ++i) r = r / 10;
    return r;
}

char digit(std::int32_t g) { return static_cast<char>('0' + g); }

std::string formatScientific(long double x, std::int32_t w) {
    std::int64_t width = w < 0 ? -std::int64_t{w} : w;
    int decimals = width <= 8 ? 1 : width <= 25 ? static_cast<int>(width - 8) : 18;
    std::string text = x < 0 ? "-" : " ";
    long double v = x < 0 ? -x : x;
    int exponent = 0;
    if (v > 0) {
        while (v >= 10) {
            v = v / 10;
            ++exponent;
        }
        while (v < 1) {
            v = v * 10;
            --exponent;
        }
        v = v + roundingAddend(decimals);
        if (v >= 10) {
            v = v / 10;
            ++exponent;
        }
    }
    text += digit(truncToInt(v));
    text += '.';
    for (int i = 0; i < decimals; ++i) {
        v = (v - truncToInt(v)) * 10;
        text += digit(truncToInt(v));
    }
    text += exponent < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(exponent));
    text += std::string(4 - std::min<std::size_t>(4, e.size()), '0') + e;
    return text;
}

// Returns an empty text when the number needs more than 36 digits before the
// point; the caller then falls back to the scientific form.
std::string formatFixed(long double x, std::int32_t d) {
    if (d > 18) d = 18;
    std::string text = x < 0 ? "-" : "";
    long double a = (x < 0 ? -x : x) + roundingAddend(d);
    int k = 0;
    while (a >= 10) {
        a = a / 10;
        ++k;
    }
    if (k > 35) return {};
    for (int i = 0; i < k + 1 + d; ++i) {
        if (i == k + 1) text += '.';
        std::int32_t g = truncToInt(a);
        text += digit(g);
        a = (a - g) * 10;
    }
    return text;
}

}  // namespace

std::string formatNumber(long double x, std::int32_t w, std::int32_t d) {
    if (std::isnan(x)) return " nan";
    if (std::isinf(x)) return x < 0 ? "-inf" : "+inf";
    std::string text = d >= 0 ? formatFixed(x, d) : std::string{};
    if (text.empty()) text = formatScientific(x, w);
    return padText(text, w);
}
