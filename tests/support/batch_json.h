// Reading back what a scripted run wrote, for the few values a test asks
// about: its lines, a result by its symbol, a check by its name, and any
// number or text by the key before it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The output's lines without their ends: one case each, or a CSV's rows.
inline std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A number that follows `key` in a line of JSON; none when it is absent or null.
inline std::optional<double> numberAfter(const std::string& line, const std::string& key) {
    const std::size_t at = line.find(key);
    if (at == std::string::npos || line.compare(at + key.size(), 4, "null") == 0) return std::nullopt;
    return std::strtod(line.c_str() + at + key.size(), nullptr);
}

// The string that follows `key` in a line of JSON; empty when it is absent.
inline std::string textAfter(const std::string& line, const std::string& key) {
    const std::size_t at = line.find(key + "\"");
    if (at == std::string::npos) return {};
    const std::size_t start = at + key.size() + 1;
    return line.substr(start, line.find('"', start) - start);
}

// A number of the case's "ergebnisse"; none when the case has no such result.
inline std::optional<double> jsonResult(const std::string& line, const std::string& symbol) {
    const std::size_t results = line.find("\"ergebnisse\":{");
    if (results == std::string::npos) return std::nullopt;
    const std::string key = "\"" + symbol + "\":";
    const std::size_t at = line.find(key, results);
    if (at == std::string::npos || at > line.find('}', results)) return std::nullopt;
    return std::strtod(line.c_str() + at + key.size(), nullptr);
}

// The names of the case's "nachweise", in their order.
inline std::vector<std::string> jsonCheckNames(const std::string& line) {
    std::vector<std::string> names;
    const std::string key = "{\"name\":\"";
    const std::size_t hints = line.find("\"hinweise\":");
    for (std::size_t at = line.find(key); at < hints; at = line.find(key, at)) {
        at += key.size();
        names.push_back(line.substr(at, line.find('"', at) - at));
    }
    return names;
}

struct JsonCheck {
    double value, limit;
    std::optional<double> eta;
    bool met;
};

// A check of the case's "nachweise" by its name.
inline std::optional<JsonCheck> jsonCheck(const std::string& line, const std::string& name) {
    const std::size_t at = line.find("{\"name\":\"" + name + "\"");
    if (at == std::string::npos) return std::nullopt;
    const std::string entry = line.substr(at, line.find('}', at) - at);
    auto field = [&](const std::string& key) {
        return entry.c_str() + entry.find("\"" + key + "\":") + key.size() + 3;
    };
    const bool isCheck = entry.find("\"erfuellt\":") != std::string::npos;  // a hint has no verdict
    JsonCheck check{std::strtod(field("wert"), nullptr), std::strtod(field("grenze"), nullptr), std::nullopt,
                    isCheck && std::string_view(field("erfuellt")).starts_with("true")};
    if (!std::string_view(field("eta")).starts_with("null")) check.eta = std::strtod(field("eta"), nullptr);
    return check;
}

// The texts of the case's hints that say why it is not certified.
inline std::vector<std::string> jsonHintTexts(const std::string& line) {
    std::vector<std::string> texts;
    const std::string key = "{\"text\":\"";
    for (std::size_t at = line.find(key); at != std::string::npos; at = line.find(key, at)) {
        at += key.size();
        texts.push_back(line.substr(at, line.find('"', at) - at));
    }
    return texts;
}

// The case's verdict; none for a case without results.
inline std::optional<bool> jsonCaseMet(const std::string& line) {
    if (line.ends_with(",\"erfuellt\":true}")) return true;
    if (line.ends_with(",\"erfuellt\":false}")) return false;
    return std::nullopt;
}

// A demand against its capacity (a stress against its allowable stress)
// as a test expects it: the check holds its limit, is met exactly while
// |value| ≤ limit, and its utilisation is |value| / limit.
struct AtMostCheck {
    const char* name;
    double limit;
    bool met;
};

inline void expectAtMost(const std::string& line, const AtMostCheck& expected) {
    SCOPED_TRACE(expected.name);
    const std::optional<JsonCheck> check = jsonCheck(line, expected.name);
    ASSERT_TRUE(check) << line;
    EXPECT_EQ(check->limit, expected.limit);
    EXPECT_EQ(check->met, expected.met);
    EXPECT_EQ(check->met, std::abs(check->value) <= expected.limit);
    ASSERT_TRUE(check->eta);
    EXPECT_DOUBLE_EQ(*check->eta, std::abs(check->value) / expected.limit);
}
