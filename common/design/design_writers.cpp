/*
 * Turns the designs of a run into text, JSON Lines, CSV or reports, each writer appending one
 * whole record per call to a string the caller owns. The first entry of passing is the choice and
 * the later ones are alternatives; when passing is empty, the closest section stands in, marked as
 * not chosen, except in reports, which then get nothing. Text, JSON and CSV fix their inputs at
 * construction and pair them by index with the values entered, which may be fewer. The search has
 * to fill the Design before it comes here.
 */
#include "design_writers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "section_search.h"
#include "text_formats.h"

namespace {

// A value for the eye: three significant digits or more, no exponent,
// a decimal comma.
std::string shownNumber(double x) {
    // Infinity or NaN would give a logarithm that cannot be cast to int.
    if (!std::isfinite(x)) return commaNumberText(x);
    // Counts the digits before the comma; values below 1, zero included, count as one, which also
    // avoids the logarithm of zero. So 12.345 has two digits and one decimal, giving 12,3, while
    // 1234.6 has four and no decimals, giving 1235.
    const int before = std::fabs(x) < 1 ? 1 : static_cast<int>(std::floor(std::log10(std::fabs(x)))) + 1;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(3 - before, 0, 3), x);
    return withDecimalComma(text);
}

// An input as the user typed it, without the last bits of its stored form.
std::string inputText(double x) {
    char text[32];
    // Ten significant digits round the storage error away: 0.09999999999991 prints as 0,1. From
    // 1e10 on, %g changes to an exponent.
    std::snprintf(text, sizeof text, "%.10g", x);
    return withDecimalComma(text);
}

std::string etaText(const std::optional<double>& eta) {
    if (!eta) return "–";
    char text[32];
    // Rounding is for display only: 0.9996 reads 1,000 although the search compared the unrounded
    // ratio.
    std::snprintf(text, sizeof text, "%.3f", *eta);
    return withDecimalComma(text);
}

std::string sectionText(const Trial& trial) {
    return trial.name() + " cm (b/h), Fläche " + commaNumberText(trial.area) + " cm²";
}

std::string shortSectionText(const Trial& trial) {
    return trial.name() + ", " + commaNumberText(trial.area) + " cm²";
}

std::string_view governingName(const Trial& trial) {
    // The search sets governing only for a case that was computed, so results can be read without
    // a further test.
    return trial.governing ? trial.outcome.results->checks[*trial.governing].name : std::string_view("–");
}

// Columns count characters, and the texts are UTF-8.
std::size_t shownWidth(std::string_view text) {
    std::size_t shown = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "maßgebend" has ten
    // bytes but nine characters.
    for (unsigned char c : text) shown += (c & 0xC0) != 0x80;
    return shown;
}

std::string padded(std::string_view text, std::size_t width) {
    const std::size_t shown = shownWidth(text);
    // The comparison guards the unsigned subtraction, which would wrap to a huge count for a text
    // longer than the column. Such a text is kept whole.
    return std::string(text) + std::string(shown < width ? width - shown : 0, ' ');
}

// ---- Text -------------------------------------------------------------

class TextWriter final : public DesignWriter {
public:
    TextWriter(const ProgramCard& card, std::string& out) : inputs_(designInputs(card)), out_(out) {}

    void write(std::int64_t line, const Design& design) override {
        out_ += "Zeile " + std::to_string(line) + ':';
        // Stops at the shorter list, so inputs the dialog did not store are left out here, where
        // JSON writes null and CSV an empty field.
        for (std::size_t i = 0; i < inputs_.size() && i < design.entered.size(); ++i)
            out_ += std::string(i == 0 ? " " : ", ") + std::string(inputs_[i].symbol) + " = " +
                    inputText(design.entered[i]);
        out_ += '\n';
        if (!design.passing.empty()) {
            out_ += "  gewählt: " + sectionText(design.passing.front()) + '\n';
            writeChecks(design.passing.front());
            // A choice can have a reason too: the limit that ruled out the lighter sections.
            if (!design.reason.empty()) out_ += "  " + design.reason + '\n';
            // Starts at 1 because the chosen section is already written. Both prefixes are eleven
            // characters wide, which keeps the alternatives aligned.
            for (std::size_t i = 1; i < design.passing.size(); ++i)
                out_ += std::string(i == 1 ? "  weitere: " : "           ") +
                        shortSectionText(design.passing[i]) + ", η " +
                        etaText(design.passing[i].governingEta()) + " (" +
                        std::string(governingName(design.passing[i])) + ")\n";
        } else {
            out_ += "  " + design.reason + '\n';
            if (design.closest) {
                out_ += std::string(design.onlyReserveMissed ? "  am leichtesten: " : "  am nächsten: ") +
                        sectionText(*design.closest) + '\n';
                // The search takes closest only from computed sections, so writeChecks finds
                // results to read.
                writeChecks(*design.closest);
            }
        }
        out_ += '\n';
    }

private:
    void writeChecks(const Trial& trial) {
        const std::vector<CheckOutcome>& checks = trial.outcome.results->checks;
        std::size_t nameWidth = 24;
        // The name column is at least 24 characters wide and leaves two after the longest name: a
        // name of 30 makes it 32. Bytes would misalign names with umlauts.
        for (const CheckOutcome& check : checks) nameWidth = std::max(nameWidth, shownWidth(check.name) + 2);
        for (std::size_t i = 0; i < checks.size(); ++i) {
            out_ += "    " + padded(checks[i].name, nameWidth) + padded(shownNumber(checks[i].value), 8) +
                    " / " + padded(shownNumber(checks[i].limit), 8) + "η " + etaText(checks[i].utilisation) +
                    '\n';
        }
        out_ += "    maßgebend: " + std::string(governingName(trial)) + ", η " +
                etaText(trial.governingEta()) + '\n';
    }

    std::vector<InputField> inputs_;
    std::string& out_;
};

// ---- JSON Lines -------------------------------------------------------

void appendSection(std::string& out, const Trial& trial) {
    // Uses numberText and not the comma form, since a JSON number needs a decimal point.
    out += "{\"b\":" + numberText(trial.b) + ",\"h\":" + numberText(trial.h) +
           ",\"flaeche\":" + numberText(trial.area) + '}';
}

// Writes two members without braces or a comma around them; the caller supplies both.
void appendGoverning(std::string& out, const Trial& trial) {
    out += "\"massgebend\":";
    if (trial.governing) {
        appendJsonString(out, governingName(trial));
    } else {
        out += "null";
    }
    out += ",\"eta\":";
    // A governing check without a ratio gives a name with a null eta. The infinity the search
    // ranks such a failed check by does not reach the output.
    const std::optional<double> eta = trial.governingEta();
    out += eta ? numberText(*eta) : "null";
}

class JsonWriter final : public DesignWriter {
public:
    JsonWriter(const ProgramCard& card, std::string& out) : inputs_(designInputs(card)), out_(out) {}

    void write(std::int64_t line, const Design& design) override {
        out_ += "{\"zeile\":" + std::to_string(line) + ",\"eingaben\":{";
        for (std::size_t i = 0; i < inputs_.size(); ++i) {
            if (i > 0) out_ += ',';
            appendJsonString(out_, inputs_[i].symbol);
            out_ += ':';
            // A missing value still gets its key, so each record names the same inputs.
            out_ += i < design.entered.size() ? numberText(design.entered[i]) : "null";
        }
        out_ += "},\"querschnitt\":";
        const Trial* shown = design.passing.empty() ? nullptr : &design.passing.front();
        if (shown) {
            appendSection(out_, *shown);
        } else {
            // Nothing passes: the closest section, told apart from a choice.
            shown = design.closest ? &*design.closest : nullptr;
            // The key "naechster" appears only when nothing passes; "querschnitt" is then null, so
            // a reader cannot take the closest section for a choice.
            out_ += "null,\"naechster\":";
            if (shown)
                appendSection(out_, *shown);
            else
                out_ += "null";
        }
        out_ += ',';
        writeShown(shown);
        out_ += ",\"kandidaten\":[";
        for (std::size_t i = 1; i < design.passing.size(); ++i) {
            // The loop starts at 1, so the first candidate is the one without a comma.
            if (i > 1) out_ += ',';
            out_ += "{\"b\":" + numberText(design.passing[i].b) +
                    ",\"h\":" + numberText(design.passing[i].h) + ',';
            appendGoverning(out_, design.passing[i]);
            out_ += '}';
        }
        out_ += "],\"grund\":";
        if (design.reason.empty())
            out_ += "null";
        else
            appendJsonString(out_, design.reason);
        out_ += "}\n";
    }

private:
    void writeShown(const Trial* shown) {
        if (!shown) {
            // With neither a choice nor a closest section, the members are still written, as null
            // and empty lists.
            out_ += "\"massgebend\":null,\"eta\":null,\"nachweise\":[],\"hinweise\":[]";
            return;
        }
        appendGoverning(out_, *shown);
        out_ += ',';
        appendJsonChecks(out_, *shown->outcome.results);
    }

    std::vector<InputField> inputs_;
    std::string& out_;
};

// ---- CSV --------------------------------------------------------------

class CsvWriter final : public DesignWriter {
public:
    CsvWriter(const ProgramCard& card, const CaseLayout& layout, std::string& out)
        : inputs_(designInputs(card)),
          demand_(card.designDemand),
          layout_(layout),
          checkCount_(layout.checks.size() + (demand_ ? 1 : 0)),
          out_(out) {}

    // A line where nothing passes shows the closest section, not met.
    void write(std::int64_t line, const Design& design) override {
        if (!headerWritten_) out_ += headerLine();
        headerWritten_ = true;
        out_ += std::to_string(line);
        for (std::size_t i = 0; i < inputs_.size(); ++i)
            out_ += ';' + (i < design.entered.size() ? commaNumberText(design.entered[i]) : std::string());
        const Trial* shown = !design.passing.empty() ? &design.passing.front()
                             : design.closest        ? &*design.closest
                                                     : nullptr;
        if (!shown) {
            // One empty field per column between the inputs and "erfüllt": b, h, flaeche,
            // massgebend and eta, the demand's result, and the checks. With two layout checks and
            // a demand that is 5 + 1 + 3 = 9. A column added to headerLine has to be counted here
            // too.
            out_ += std::string(5 + (demand_ ? 1 : 0) + checkCount_, ';') + ";nein;" +
                    csvField(design.reason) + '\n';
            return;
        }
        out_ += ';' + commaNumberText(shown->b) + ';' + commaNumberText(shown->h) + ';' +
                commaNumberText(shown->area) + ';' + csvField(governingName(*shown)) + ';' +
                etaField(shown->governingEta());
        // A result the routine did not store is written as 0, the value the search also judged the
        // demand with.
        if (demand_)
            out_ += ';' + commaNumberText(shown->outcome.results->valueOf(demand_->result).value_or(0));
        // Columns match only if the checks come in the layout's order; the search appends the
        // demand's check last, as the header does.
        for (const CheckOutcome& check : shown->outcome.results->checks)
            out_ += ';' + etaField(check.utilisation);
        // The verdict follows passing alone, so a closest section is shown with its figures but
        // marked "nein".
        out_ += std::string(design.passing.empty() ? ";nein;" : ";ja;") + csvField(design.reason) + '\n';
    }

private:
    // The order here must match the fields in write, which are placed by position only.
    std::string headerLine() const {
        std::vector<std::string> columns{"zeile"};
        for (const InputField& input : inputs_) columns.emplace_back(input.symbol);
        columns.insert(columns.end(), {"b", "h", "flaeche", "massgebend", "eta"});
        if (demand_) columns.emplace_back(demand_->result);
        for (std::string_view check : layout_.checks) columns.push_back(std::string(check).append(" eta"));
        if (demand_) columns.push_back(std::string(demand_->check).append(" eta"));
        columns.insert(columns.end(), {"erfüllt", "grund"});
        return csvHeaderLine(columns);
    }

    // A missing ratio gives an empty field, not the dash of the text output.
    static std::string etaField(const std::optional<double>& eta) { return eta ? commaNumberText(*eta) : ""; }

    std::vector<InputField> inputs_;
    std::optional<DesignDemand> demand_;
    CaseLayout layout_;
    // Computed from demand_ in the constructor, so it has to stay declared after it: members are
    // initialised in order of declaration.
    std::size_t checkCount_;
    std::string& out_;
    bool headerWritten_ = false;
};

// ---- Reports ----------------------------------------------------------

// The report of the chosen section, as a scripted run writes it; a line
// without one is told on standard error by the run.
class ReportWriter final : public DesignWriter {
public:
    ReportWriter(const ProgramCard& card, const CaseLayout& layout, bool cp850, TerminalCharset charset,
                 std::string& out)
        : reports_(makeCaseWriter(BatchFormat::report, card, layout, cp850, charset, out)) {}

    void write(std::int64_t line, const Design& design) override {
        // The search computes its trials without a report and repeats the chosen section with one
        // only when called with withReport, so this writer relies on that flag.
        if (!design.passing.empty()) reports_->write(line, design.passing.front().outcome, std::nullopt);
    }

private:
    std::unique_ptr<CaseWriter> reports_;
};

}  // namespace

std::unique_ptr<DesignWriter> makeDesignWriter(DesignFormat format, const ProgramCard& card,
                                               const CaseLayout& layout, bool cp850, TerminalCharset charset,
                                               std::string& out) {
    switch (format) {
    case DesignFormat::json:
        return std::make_unique<JsonWriter>(card, out);
    case DesignFormat::csv:
        return std::make_unique<CsvWriter>(card, layout, out);
    case DesignFormat::report:
        return std::make_unique<ReportWriter>(card, layout, cp850, charset, out);
    case DesignFormat::text:
    // Named so that the switch covers each format; a sheet asked for here is written as text.
    case DesignFormat::sheet:
        break;
    }
    return std::make_unique<TextWriter>(card, out);
}
