// The POSIX calls the tests need that MinGW-w64 lacks: mkdtemp for the
// temporary directories, and the regular expressions of regex/regex.h.
#include <direct.h>
#include <io.h>
#include <stdlib.h>
#include <string.h>

#include <cctype>
#include <regex>
#include <string>

#include "regex/regex.h"

// A fresh name from the CRT, then the directory; another name when one of
// that name appeared meanwhile.
extern "C" char* mkdtemp(char* pattern) {
    const std::string original = pattern;
    for (int attempt = 0; attempt < 100; ++attempt) {
        strcpy(pattern, original.c_str());
        if (_mktemp_s(pattern, original.size() + 1) != 0) return nullptr;
        if (_mkdir(pattern) == 0) return pattern;
    }
    return nullptr;
}

namespace {

// glibc reads an escaped character that is not special, such as \], as
// that character; std::regex refuses it. Bracket expressions pass as they are.
std::string withoutNeedlessEscapes(std::string_view pattern) {
    constexpr std::string_view special = ".[\\()*+?{|^$";
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '[') {
            std::size_t end = i + 1;
            if (end < pattern.size() && pattern[end] == '^') ++end;
            if (end < pattern.size() && pattern[end] == ']') ++end;
            end = pattern.find(']', end);
            if (end == std::string_view::npos) end = pattern.size() - 1;
            out += pattern.substr(i, end - i + 1);
            i = end;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            const char escaped = pattern[++i];
            const bool needless = special.find(escaped) == std::string_view::npos &&
                                  !std::isalnum(static_cast<unsigned char>(escaped));
            if (!needless) out += c;
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

extern "C" int regcomp(regex_t* re, const char* pattern, int) {
    try {
        auto* compiled = new std::regex(withoutNeedlessEscapes(pattern), std::regex::extended);
        re->compiled = compiled;
        re->re_nsub = compiled->mark_count();
        return 0;
    } catch (const std::regex_error&) {
        re->compiled = nullptr;
        return REG_BADPAT;
    }
}

extern "C" int regexec(const regex_t* re, const char* text, size_t count, regmatch_t* matches, int) {
    std::cmatch match;
    if (!re->compiled || !std::regex_search(text, match, *static_cast<const std::regex*>(re->compiled)))
        return REG_NOMATCH;
    if (count > 0)
        matches[0] = {static_cast<regoff_t>(match.position(0)),
                      static_cast<regoff_t>(match.position(0) + match.length(0))};
    return 0;
}

extern "C" void regfree(regex_t* re) {
    delete static_cast<std::regex*>(re->compiled);
    re->compiled = nullptr;
}

extern "C" size_t regerror(int, const regex_t*, char* buffer, size_t size) {
    const char text[] = "invalid regular expression";
    if (size > 0) {
        strncpy(buffer, text, size - 1);
        buffer[size - 1] = '\0';
    }
    return sizeof text;
}
