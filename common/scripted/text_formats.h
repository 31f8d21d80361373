// The texts every output format is built of, in one place: numbers as the
// shortest decimal that reads back as the same double (with a point for
// JSON, a comma for German spreadsheets), JSON strings, CSV fields and the
// head of a CSV file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The shortest decimal that reads back as the same double.
void appendNumber(std::string& out, double x);
std::string numberText(double x);
// The same with a decimal comma, as German spreadsheets read it.
void appendCommaNumber(std::string& out, double x);
std::string commaNumberText(double x);
// A number written with a point, given its decimal comma.
std::string withDecimalComma(std::string text);

// A JSON string of UTF-8 text, in quotes and escaped.
void appendJsonString(std::string& out, std::string_view utf8);

// A CSV field, in quotes when it holds the separator or a quote.
std::string csvField(std::string_view utf8);
// The first line of a CSV file: the byte-order mark, then the column names
// as fields.
std::string csvHeaderLine(const std::vector<std::string>& columns);
