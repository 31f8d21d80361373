/*
 * Renders cases as one printable German HTML document, appended piece by piece to the caller's
 * string. The first case brings the document's head with it, each case becomes a section, and the
 * closing tags follow only if there was a case. A computed case shows its drawing, inputs,
 * calculation, checks and hints; another shows its inputs and why it was not computed. For the
 * calculation, each result's formula is split into tokens and printed twice, with symbols and with
 * the case's values looked up by recorded symbol. Two number forms are kept apart: six significant
 * digits for computed values, the shortest exact form for entered ones.
 */
#include "sheet_writer.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "cp850.h"
#include "formula_text.h"
#include "numbers.h"
#include "text_formats.h"

#ifndef NADELHOLZ_VERSION
#error "the build gives the suite's version"
#endif

// ---- Numbers and texts --------------------------------------------------

namespace {

// Without a comma the zeros belong to the value, so 1500 stays as it is. "2,500" becomes "2,5",
// and "3,000" loses its comma too and becomes "3".
void dropTrailingZeros(std::string& digits) {
    if (digits.find(',') == std::string::npos) return;
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == ',') digits.pop_back();
}

}  // namespace

// Gives six significant digits: 1234567 is rounded to 1.23457e+06 and shown as 1234570. Exponents
// from -4 to 8 are written out, others as a power of ten, so 1e12 shows as 1·10^12.
std::string sheetNumber(double x) {
    if (!std::isfinite(x)) return commaNumberText(x);
    // Negative zero ends here as well and loses its sign.
    if (x == 0) return "0";
    // The six digits and the exponent as printf rounds them, so the fixed
    // form and the exponent form round alike.
    char text[32];
    // The absolute value keeps the layout fixed: the first digit at 0, the decimal point at 1,
    // five digits from 2, the "e" at 7 and the signed exponent from 8. The sign is put back
    // through `shown`.
    std::snprintf(text, sizeof text, "%.5e", std::fabs(x));
    const std::string digits = std::string(1, text[0]) + std::string(text + 2, 5);
    const int exponent = std::atoi(text + 8);
    std::string shown = x < 0 ? "-" : "";
    // The exponent is taken after rounding, so 999999.9 counts as 1.00000e+06 and shows as
    // 1000000.
    if (exponent < -4 || exponent >= 9) {
        std::string mantissa = digits.substr(0, 1) + ',' + digits.substr(1);
        dropTrailingZeros(mantissa);
        return shown + mantissa + "·10^" + std::to_string(exponent);
    }
    // Places the comma among the six digits. 0.00025 has exponent -4, so three zeros go before
    // "250000" and trimming leaves 0,00025. 687.656 has exponent 2, so the comma follows the third
    // digit. From exponent 5 on, the digits are all whole and zeros fill up the rest.
    std::string fixed;
    if (exponent < 0)
        fixed = "0," + std::string(-exponent - 1, '0') + digits;
    else if (exponent >= 5)
        fixed = digits + std::string(exponent - 5, '0');
    else
        fixed = digits.substr(0, exponent + 1) + ',' + digits.substr(exponent + 1);
    dropTrailingZeros(fixed);
    return shown + fixed;
}

std::string enteredNumber(double x) {
    if (!std::isfinite(x) || x == 0) return commaNumberText(x);
    // The fewest significant digits that store as the same value, written
    // without an exponent, as the dialog's number line takes it.
    char text[400];
    // Tries one digit more each time until the text reads back as the same Real48. Comparing as
    // Real48 and not as double keeps out digits which that format cannot tell apart.
    int precision = 1;
    for (; precision < 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, x);
        if (static_cast<long double>(Real48(std::strtold(text, nullptr))) ==
            static_cast<long double>(Real48(x)))
            break;
    }
    // Turns the significant digits into decimals. 12.5 is found with three digits as 1.25e+01, so
    // 3 - 1 - 1 = 1 decimal is printed; 1200 is found with two digits and exponent 3, which gives
    // -2 and is raised to 0. The rounded text is printed, not `x`, so that no further digits of
    // `x` come back.
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    std::snprintf(text, sizeof text, "%.*f", std::max(0, precision - 1 - exponent),
                  std::strtod(text, nullptr));
    return withDecimalComma(text);
}

// A given epoch replaces `now` if the whole string is a number in range; when it is null, empty,
// followed by other characters or too large, `now` stays. The date is the UTC day, whatever the
// local time zone.
std::string sheetDate(const char* sourceDateEpoch, std::int64_t now) {
    std::int64_t seconds = now;
    if (sourceDateEpoch && *sourceDateEpoch) {
        char* end = nullptr;
        errno = 0;
        const long long given = std::strtoll(sourceDateEpoch, &end, 10);
        if (*end == '\0' && errno == 0) seconds = given;
    }
    // Days since 1970 to the civil date, without the platform's calendar.
    const std::int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    // The shift lets the years begin on 1 March, so a leap day comes last in its year; an era is
    // 400 years of 146097 days. Day 0 gives z = 719468, era 4, day 135080 of the era, year 369,
    // day 306 of the year and shifted month 10, which is 01.01.1970. Negative seconds were rounded
    // down before, so -1 is day -1, the 31.12.1969.
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February close the shifted year, so they belong to the next civil year.
    const long long year = yearOfEra + era * 400 + (month <= 2);
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%lld", day, month, year);
    return text;
}

// Works byte by byte: the bytes of a multi-byte UTF-8 character are 0x80 or above and pass
// unchanged. With both quotes replaced, the result also fits into a quoted attribute. Call it once
// per text, since a second pass would escape the "&" again.
std::string htmlEscaped(std::string_view utf8) {
    std::string escaped;
    escaped.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// ---- The formulas -------------------------------------------------------

namespace {

// A name of a formula: the symbol the sheet prints and its value.
struct ShownValue {
    // The symbol as formulas write it. This and `shown` are views, so the texts behind them must
    // outlive the list.
    std::string_view recorded;
    std::string_view shown;
    double value;
};

// The case's inputs and results by their recorded symbols.
std::vector<ShownValue> valuesOf(const CaseOutcome& outcome) {
    std::vector<ShownValue> values;
    const CaseLayout& layout = outcome.layout;
    // A case can end before all its inputs were entered, so the shorter of the two lists sets the
    // end.
    for (std::size_t i = 0; i < layout.inputs.size() && i < outcome.entered.size(); ++i)
        values.push_back({layout.inputs[i].symbol, layout.inputs[i].symbol, outcome.entered[i]});
    if (!outcome.results) return values;
    for (std::size_t i = 0; i < outcome.results->values.size(); ++i)
        values.push_back(
            {outcome.results->values[i].first,
             i < layout.resultTexts.size() ? layout.resultTexts[i].shown : outcome.results->values[i].first,
             outcome.results->values[i].second});
    return values;
}

// The first match wins, and inputs stand before results in the list. The pointer stays valid while
// `values` is not changed; it is null for an unknown name.
const ShownValue* named(const std::vector<ShownValue>& values, std::string_view name) {
    const auto found =
        std::find_if(values.begin(), values.end(), [&](const ShownValue& v) { return v.recorded == name; });
    return found == values.end() ? nullptr : &*found;
}

// An operation as printed: a product as a dot, comparisons as their signs.
std::string_view shownOperation(std::string_view operation) {
    // Signs not listed here, such as "+", "/" and "<", are printed as written.
    constexpr std::pair<std::string_view, std::string_view> signs[] = {
        {"*", "·"}, {"<=", "≤"}, {">=", "≥"}, {"==", "="}};
    for (const auto& [written, sign] : signs)
        if (written == operation) return sign;
    return operation;
}

// The formula in shown symbols (`withValues` false) or with the case's
// values in their place, as HTML.
std::string formulaText(const std::vector<FormulaToken>& tokens, const std::vector<ShownValue>& values,
                        bool withValues) {
    std::string text;
    bool operandExpected = true;  // a minus here is a sign, not a difference
    for (const FormulaToken& token : tokens) {
        switch (token.kind) {
        case FormulaToken::Kind::name: {
            const ShownValue* value = named(values, token.text);
            // A name without a value appears as written in both versions of the formula, so the
            // row is still printed.
            if (!value) {
                text += htmlEscaped(token.text);
            } else if (!withValues) {
                text += htmlEscaped(value->shown);
            } else {
                const std::string number = sheetNumber(value->value);
                // A negative value gets brackets, so that "a - b" with b = -3 reads "a - (-3)" and
                // not as two signs in a row.
                text += value->value < 0 ? "(" + number + ")" : number;
            }
            operandExpected = false;
            break;
        }
        case FormulaToken::Kind::number:
            text += withDecimalComma(std::string(token.text));
            operandExpected = false;
            break;
        case FormulaToken::Kind::operation:
            // Arguments are separated by a semicolon because the comma is the decimal sign here. A
            // minus at the start, after an operation or after "(" is a sign and gets no blanks:
            // "-M / 0.01" becomes "-M / 0,01".
            if (token.text == ",")
                text += "; ";
            else if (token.text == "-" && operandExpected)
                text += '-';
            else
                text += " " + htmlEscaped(shownOperation(token.text)) + " ";
            operandExpected = true;
            break;
        case FormulaToken::Kind::open:
            text += '(';
            operandExpected = true;
            break;
        case FormulaToken::Kind::close:
            text += ')';
            operandExpected = false;
            break;
        case FormulaToken::Kind::function:
            // The "(" follows as the next token and sets `operandExpected`, so it need not be set
            // here.
            text += token.text;
            break;
        }
    }
    return text;
}

// A formula that is one call of a rounding or a table, which the sheet
// shows as a step of its own; its kind and, when the argument is one
// value, that value.
struct Step {
    FunctionKind kind;
    // Empty when the argument is an expression, a number or an unknown name.
    std::optional<double> argument;
};

// Recognises a formula that is one call from its first token to its last; arithmetic functions
// such as sqrt are no step and give nullopt.
std::optional<Step> stepOf(const std::vector<FormulaToken>& tokens, const std::vector<ShownValue>& values) {
    if (tokens.size() < 3 || tokens.front().kind != FormulaToken::Kind::function ||
        tokens.back().kind != FormulaToken::Kind::close)
        return std::nullopt;
    // The loop leaves out the last ")", so within a single call the depth stays at 1 or more. In
    // "round(a) + trunc(b)" it falls to 0 after "a)", although the formula also begins with a
    // function and ends with ")".
    int depth = 0;
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
        depth += tokens[i].kind == FormulaToken::Kind::open    ? 1
                 : tokens[i].kind == FormulaToken::Kind::close ? -1
                                                               : 0;
        if (depth == 0) return std::nullopt;  // the call closes before the end
    }
    const std::optional<FunctionKind> kind = functionKind(tokens.front().text);
    if (!kind || *kind == FunctionKind::arithmetic) return std::nullopt;
    Step step{*kind, std::nullopt};
    // Four tokens are exactly function, "(", name and ")". For "round(a / b)" the argument stays
    // empty, and the row then does not say which way it was rounded.
    if (tokens.size() == 4 && tokens[2].kind == FormulaToken::Kind::name)
        if (const ShownValue* value = named(values, tokens[2].text)) step.argument = value->value;
    return step;
}

// An argument of 48.6 with result 49 gives " aufgerundet", with result 48 " abgerundet". The word
// is dropped when rounding changed nothing.
std::string roundingWord(const Step& step, double result) {
    if (!step.argument || *step.argument == result) return {};
    return result > *step.argument ? " aufgerundet" : " abgerundet";
}

// The dash stands in for a missing unit and is left out, like an empty one.
std::string unitText(std::string_view unit) {
    return unit.empty() || unit == "–" ? std::string() : " " + htmlEscaped(unit);
}

// One row of the calculation: "σ = M / Wy = 660150 / 960 = 687,656 N/cm²".
std::string calculationRow(const ResultText& text, double result, const std::vector<ShownValue>& values) {
    const std::string shownResult = "<b>" + sheetNumber(result) + "</b>" + unitText(text.unit);
    std::string row = "<tr><th>" + htmlEscaped(text.shown) + "</th><td>= ";
    const std::optional<std::vector<FormulaToken>> tokens = formulaTokens(text.formula);
    // A result without a formula, or with one that has an unknown character, still gets its row:
    // symbol, value and unit.
    if (!tokens || tokens->empty()) return row + shownResult + "</td></tr>\n";
    const std::string symbols = formulaText(*tokens, values, false);
    const std::string numbers = formulaText(*tokens, values, true);
    row += symbols;
    // A formula without known names reads the same both ways and is printed once.
    if (numbers != symbols) row += " = " + numbers;
    if (const std::optional<Step> step = stepOf(*tokens, values)) {
        // An arrow instead of "=", since the rounded result usually differs from its argument.
        if (step->kind == FunctionKind::rounding)
            return row + " → " + shownResult + roundingWord(*step, result) + "</td></tr>\n";
        return row + " = " + shownResult + " aus der Tafel</td></tr>\n";
    }
    // When the formula is just one value, the inserted number already is the result and is not
    // repeated. A negative one stands in brackets, so it differs and the result follows after all.
    if (numbers == sheetNumber(result)) return row + unitText(text.unit) + "</td></tr>\n";
    return row + " = " + shownResult + "</td></tr>\n";
}

// ---- The parts of a case ------------------------------------------------

void appendInputs(std::string& out, const CaseOutcome& outcome) {
    out +=
        "<h3>Eingaben</h3>\n<table class=\"eingaben\">\n"
        "<thead><tr><th>Größe</th><th>Bedeutung</th><th "
        "class=\"zahl\">Wert</th><th>Einheit</th></tr></thead>\n"
        "<tbody>\n";
    const CaseLayout& layout = outcome.layout;
    // Every input gets a row, so that a case which ended early shows by a dash what was not
    // entered. The values go through enteredNumber and not sheetNumber, which would cut them to
    // six digits.
    for (std::size_t i = 0; i < layout.inputs.size(); ++i) {
        const InputField& input = layout.inputs[i];
        out += "<tr><th>" + htmlEscaped(input.symbol) + "</th><td>" + htmlEscaped(input.meaning) +
               "</td><td class=\"zahl\">" +
               (i < outcome.entered.size() ? enteredNumber(outcome.entered[i]) : "–") + "</td><td>" +
               htmlEscaped(input.unit) + "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n";
}

// Needs `outcome.results`, which is read unchecked; appendCaseBody calls it only when they are
// there.
void appendCalculation(std::string& out, const CaseOutcome& outcome) {
    const std::vector<ShownValue> values = valuesOf(outcome);
    out += "<h3>Rechengang</h3>\n<table class=\"rechengang\">\n<tbody>\n";
    const CaseResults& results = *outcome.results;
    for (std::size_t i = 0; i < results.values.size(); ++i) {
        // A result beyond the layout's texts is shown under its recorded symbol, without formula
        // and unit.
        const ResultText text = i < outcome.layout.resultTexts.size()
                                    ? outcome.layout.resultTexts[i]
                                    : ResultText{results.values[i].first, {}, {}};
        out += calculationRow(text, results.values[i].second, values);
    }
    out += "</tbody>\n</table>\n";
}

// Every rule but `atLeast` is an upper limit, also `notPositive`, whose limit is 0.
std::string_view relationOf(CheckRule rule) { return rule == CheckRule::atLeast ? "≥" : "≤"; }

std::string limitText(const CheckOutcome& check) {
    // For `notPositive` the check's own `limit` is not read.
    return check.rule == CheckRule::notPositive ? "0" : sheetNumber(check.limit);
}

std::string etaText(const CheckOutcome& check) {
    return check.utilisation ? sheetNumber(*check.utilisation) : "–";
}

// The check with the largest η; none when no check has one.
std::optional<std::size_t> governingCheck(const std::vector<CheckOutcome>& checks) {
    // The strict comparison keeps the first of several checks with the same η. Checks without η
    // are passed over.
    std::optional<std::size_t> governing;
    for (std::size_t i = 0; i < checks.size(); ++i)
        if (checks[i].utilisation && (!governing || *checks[i].utilisation > *checks[*governing].utilisation))
            governing = i;
    return governing;
}

std::string_view verdictText(bool met) {
    return met ? "<span class=\"ja\">✔ erfüllt</span>" : "<span class=\"nein\">✘ nicht erfüllt</span>";
}

void appendChecks(std::string& out, const CaseResults& results) {
    out +=
        "<h3>Nachweise</h3>\n<table class=\"nachweise\">\n"
        "<thead><tr><th>Nachweis</th><th class=\"zahl\">Wert</th><th></th><th class=\"zahl\">Grenze</th>"
        "<th class=\"zahl\">η</th><th>Ergebnis</th><th></th></tr></thead>\n<tbody>\n";
    const std::optional<std::size_t> governing = governingCheck(results.checks);
    for (std::size_t i = 0; i < results.checks.size(); ++i) {
        const CheckOutcome& check = results.checks[i];
        // An empty `governing` equals no index, so without any η no row is marked.
        out += std::string(i == governing ? "<tr class=\"massgebend\">" : "<tr>") + "<td>" +
               htmlEscaped(check.name) + "</td><td class=\"zahl\">" + sheetNumber(check.value) + "</td><td>" +
               std::string(relationOf(check.rule)) + "</td><td class=\"zahl\">" + limitText(check) +
               "</td><td class=\"zahl\">" + etaText(check) + "</td><td>" +
               std::string(verdictText(check.met)) + "</td><td>" + (i == governing ? "maßgebend" : "") +
               "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n<p class=\"urteil\">";
    // met() can be false although each listed check is met. The second text then sends the reader
    // to the hints, as the table shows no failed check.
    if (results.met())
        out += "<span class=\"ja\">✔ Alle Nachweise erfüllt.</span>";
    else if (std::all_of(results.checks.begin(), results.checks.end(),
                         [](const CheckOutcome& c) { return c.met; }))
        out +=
            "<span class=\"nein\">✘ Nicht nachgewiesen: außerhalb des Geltungsbereichs (siehe "
            "Hinweise).</span>";
    else
        out += "<span class=\"nein\">✘ Nicht erfüllt.</span>";
    out += "</p>\n";
}

void appendHints(std::string& out, const CaseResults& results) {
    // Without estimates and hints the whole box is left out, heading included.
    if (results.estimates.empty() && results.hints.empty()) return;
    out += "<div class=\"hinweise\">\n<h3>Hinweise</h3>\n<ul>\n";
    // Estimates appear here and not in the table of checks, so they are not considered for the
    // governing check either.
    for (const CheckOutcome& estimate : results.estimates)
        out += "<li>Abschätzung " + htmlEscaped(estimate.name) + ": " + sheetNumber(estimate.value) + " " +
               std::string(relationOf(estimate.rule)) + " " + limitText(estimate) +
               ", η = " + etaText(estimate) + " (nicht Teil des Nachweises)</li>\n";
    for (std::string_view hint : results.hints) out += "<li>" + htmlEscaped(hint) + "</li>\n";
    out += "</ul>\n</div>\n";
}

// What a user may meet, as the manual pages word it.
std::string runErrorMeaning(std::int32_t number) {
    constexpr std::pair<std::int32_t, std::string_view> meanings[] = {
        {200, "Division durch null"},
        {205, "Gleitkommaüberlauf"},
        {207, "ungültige Rechnung, meist 0 durch 0"},
        {215, "zu großer Exponent oder Quadratwurzel einer negativen Zahl"},
    };
    // A number not in the list gets the general wording below, so the message is never without a
    // meaning.
    for (const auto& [known, meaning] : meanings)
        if (known == number) return std::string(meaning);
    return "Fehler im Programm";
}

void appendDrawing(std::string& out, const ProgramCard& card, const CaseOutcome& outcome) {
    // A program without a drawing gets no heading either. What drawSystem returns goes into the
    // page as markup, so it has to escape its own texts.
    if (!card.drawSystem) return;
    out += "<h3>System</h3>\n<div class=\"system\">";
    out += card.drawSystem(outcome);
    out += "</div>\n";
}

// Joins the title lines, which are in code page 850, into one line of UTF-8 with a blank between
// them.
std::string titleText(const CaseLayout& layout) {
    std::string title;
    for (std::string_view line : layout.title) {
        const std::string utf8 = cp850::toUtf8(line);
        // `utf8` must stay a named variable because the view points into it. For a line of blanks
        // only, npos + 1 wraps to 0 and the view is empty.
        const std::string_view trimmedLine = std::string_view(utf8).substr(0, utf8.find_last_not_of(' ') + 1);
        if (!title.empty()) title += ' ';
        title += trimmedLine;
    }
    return title;
}

constexpr std::string_view style = R"(<style>
@page { size: A4; margin: 16mm 15mm 18mm 18mm;
  @bottom-center { content: "@PROGRAM@ – Seite " counter(page); font: 8pt sans-serif; } }
body { font: 10pt/1.35 "DejaVu Sans", Arial, sans-serif; color: #000; max-width: 48em; margin: 1em auto; }
h1 { font-size: 14pt; margin: 0 0 .3em; }
h2 { font-size: 12pt; margin: 0 0 .4em; border-bottom: 1px solid #000; }
h3 { font-size: 10.5pt; margin: .8em 0 .3em; break-after: avoid; }
table { border-collapse: collapse; width: 100%; }
th, td { text-align: left; vertical-align: top; padding: .15em .4em; border-bottom: 1px solid #bbb;
  overflow-wrap: anywhere; }
tr { break-inside: avoid; }
.zahl { text-align: right; white-space: nowrap; }
.kopf th { width: 9em; }
.rechengang th { width: 4em; }
.massgebend { font-weight: bold; }
.ja { color: #060; }
.nein { color: #a00; font-weight: bold; }
.hinweise { border: 1.5px solid #000; padding: .2em .8em; margin-top: 1em; break-inside: avoid; }
.abgelehnt { border: 1.5px solid #a00; padding: .4em .8em; }
.system svg { max-width: 100%; height: auto; }
.fall + .fall { break-before: page; }
.fuss { font-size: 8pt; color: #333; border-top: 1px solid #000; margin-top: 1.5em; padding-top: .2em; }
</style>
)";

}  // namespace

// ---- The document -------------------------------------------------------

void appendSheetStart(std::string& out, const ProgramCard& card, const CaseLayout& layout,
                      const SheetHeading& heading) {
    const std::string title = titleText(layout);
    std::string css(style);
    // 9 is the length of "@PROGRAM@". Only its first occurrence is replaced, and if the style lost
    // it, replace would throw std::out_of_range.
    css.replace(css.find("@PROGRAM@"), 9, card.name);
    out +=
        "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"de\">\n<head>\n"
        "<meta charset=\"utf-8\"/>\n<title>";
    out += htmlEscaped(std::string(card.name) + " – " + title);
    out += "</title>\n" + css + "</head>\n<body>\n<header class=\"titelblock\">\n<h1>";
    out += htmlEscaped(title) +
           "</h1>\n<p>Nachweis nach zulässigen Spannungen, Nadelholz</p>\n<table class=\"kopf\">\n";
    // Escapes the value but not the name, which must be ready for HTML as it stands.
    const auto row = [&](std::string_view name, const std::string& value) {
        out += "<tr><th>" + std::string(name) + "</th><td>" + htmlEscaped(value) + "</td></tr>\n";
    };
    // Project and author get a row only when given; date and program are always shown.
    if (heading.project) row("Projekt", *heading.project);
    if (heading.author) row("Bearbeiter", *heading.author);
    // SOURCE_DATE_EPOCH fixes the date, so that repeated runs can give the same document byte for
    // byte.
    row("Datum", sheetDate(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr)));
    row("Programm", std::string(card.name) + " (nadelholz) " NADELHOLZ_VERSION);
    out += "</table>\n</header>\n";
}

void appendCaseBody(std::string& out, const ProgramCard& card, const CaseOutcome& outcome) {
    // The drawing needs computed results, yet stands before the inputs, hence the separate test
    // ahead of the branches below.
    if (outcome.results) appendDrawing(out, card, outcome);
    appendInputs(out, outcome);
    if (outcome.results) {
        appendCalculation(out, outcome);
        appendChecks(out, *outcome.results);
        appendHints(out, *outcome.results);
    } else if (outcome.runError != 0) {
        out += "<p class=\"abgelehnt\">✘ Laufzeitfehler " + std::to_string(outcome.runError) + ": " +
               runErrorMeaning(outcome.runError) + ". Der Fall ist nicht gerechnet.</p>\n";
    } else {
        out +=
            "<p class=\"abgelehnt\">✘ Abgelehnt: " + htmlEscaped(cp850::toUtf8(outcome.rejection)) + "</p>\n";
    }
}

void appendCaseFooter(std::string& out, const ProgramCard& card, std::int64_t line) {
    // The version is a string literal that the preprocessor puts in, joined with its neighbours at
    // compile time.
    out += "<p class=\"fuss\">" + std::string(card.name) + " (nadelholz) " NADELHOLZ_VERSION " · Zeile " +
           std::to_string(line) + "</p>\n";
}

void appendSheetEnd(std::string& out) { out += "</body>\n</html>\n"; }

namespace {

// Keeps the one state the document needs between cases: whether its start has been written. Layout
// and heading are copied, while the card and the output string are references and must outlive the
// writer.
class SheetWriter final : public CaseWriter {
public:
    SheetWriter(const ProgramCard& card, const CaseLayout& layout, const SheetHeading& heading,
                std::string& out)
        : card_(card), layout_(layout), heading_(heading), out_(out) {}

    void write(std::int64_t line, const CaseOutcome& outcome, std::optional<std::string_view> pos) override {
        // The head goes into the same append as the first case, so the two can be sent together as
        // one record.
        if (!started_) appendSheetStart(out_, card_, layout_, heading_);
        started_ = true;
        out_ += "<section class=\"fall\">\n<h2>";
        // An empty label counts as none, so the heading then names the input line.
        out_ += pos && !pos->empty() ? htmlEscaped(*pos) : "Fall aus Zeile " + std::to_string(line);
        out_ += "</h2>\n";
        appendCaseBody(out_, card_, outcome);
        appendCaseFooter(out_, card_, line);
        out_ += "</section>\n";
    }

    void finish() override {
        // To be called once, after the last case: a second call would append the closing tags
        // again.
        if (started_) appendSheetEnd(out_);
    }

private:
    const ProgramCard& card_;
    CaseLayout layout_;
    SheetHeading heading_;
    std::string& out_;
    bool started_ = false;
};

}  // namespace

std::unique_ptr<CaseWriter> makeSheetWriter(const ProgramCard& card, const CaseLayout& layout,
                                            const SheetHeading& heading, std::string& out) {
    return std::make_unique<SheetWriter>(card, layout, heading, out);
}
