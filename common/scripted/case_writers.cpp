/*
 * Turns the outcome of each case into text appended to a string the caller owns: a report, a line
 * of JSON or a row of CSV. makeCaseWriter picks the writer, and each write looks for results
 * first, then for a run error, and takes the rejection otherwise. The writers hold the output
 * string by reference, and the JSON and CSV writers the program card too, so these must outlive
 * them. Only the CSV writer carries something from one case to the next: whether its header is
 * out.
 */
#include "case_writers.h"

#include <optional>

#include "cp850.h"
#include "text_formats.h"

namespace {

std::string runErrorText(std::int32_t number) {
    std::string text = "RunError #";
    return text += std::to_string(number);
}

// ---- Reports ----------------------------------------------------------

class ReportWriter final : public CaseWriter {
public:
    ReportWriter(bool cp850, TerminalCharset charset, std::string& out)
        : cp850_(cp850), charset_(charset), out_(out) {}

    // The line number and the label have no place in a report and stay unnamed.
    void write(std::int64_t, const CaseOutcome& outcome, std::optional<std::string_view>) override {
        if (outcome.results) {
            put(outcome.results->report);
        } else if (outcome.runError != 0) {
            put(runErrorText(outcome.runError));
            put("\r\n");
        } else {
            put(outcome.rejection);
            put("\r\n");
        }
        // Ends every case, whichever branch wrote it. It is appended directly, so it does not pass
        // through the charset conversion in put.
        out_ += '\f';
    }

private:
    // Code page 850 with CR LF as in the file, or the terminal's charset
    // with LF.
    void put(std::string_view bytes) {
        if (cp850_) {
            out_ += bytes;
            return;
        }
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const unsigned char b = bytes[i];
            // Drops a CR right before an LF, so "x\r\n" becomes "x\n"; a CR standing alone is
            // passed on like any other byte.
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
            appendCp850Byte(out_, b, charset_);
        }
    }

    bool cp850_;
    TerminalCharset charset_;
    std::string& out_;
};

}  // namespace

// ---- JSON Lines -------------------------------------------------------

namespace {

// An absent number is written as null, so the key before it still has a value and the line stays
// valid JSON.
void appendNumberOrNull(std::string& out, std::optional<double> x) {
    if (x)
        appendNumber(out, *x);
    else
        out += "null";
}

// An open object: its name, value, limit and utilisation.
void appendJsonCheck(std::string& out, const CheckOutcome& check) {
    out += "{\"name\":";
    appendJsonString(out, check.name);
    out += ",\"wert\":";
    appendNumber(out, check.value);
    out += ",\"grenze\":";
    appendNumber(out, check.limit);
    out += ",\"eta\":";
    appendNumberOrNull(out, check.utilisation);
}

}  // namespace

// Writes two members, not an object: the caller must have an object open, have set the comma
// before them, and close it afterwards.
void appendJsonChecks(std::string& out, const CaseResults& results) {
    out += "\"nachweise\":[";
    for (std::size_t i = 0; i < results.checks.size(); ++i) {
        if (i > 0) out += ',';
        appendJsonCheck(out, results.checks[i]);
        // appendJsonCheck leaves its object open for this: a check adds its verdict, whereas an
        // estimate below is closed without one.
        out += ",\"erfuellt\":";
        out += results.checks[i].met ? "true" : "false";
        out += '}';
    }
    out += "],\"hinweise\":[";
    for (std::size_t i = 0; i < results.estimates.size(); ++i) {
        if (i > 0) out += ',';
        appendJsonCheck(out, results.estimates[i]);
        out += '}';
    }
    for (std::size_t i = 0; i < results.hints.size(); ++i) {
        // Hints continue the array the estimates began, so the first hint needs a comma when there
        // was an estimate: two estimates and one hint take two commas.
        if (i > 0 || !results.estimates.empty()) out += ',';
        out += "{\"text\":";
        appendJsonString(out, results.hints[i]);
        out += '}';
    }
    out += ']';
}

namespace {

class JsonWriter final : public CaseWriter {
public:
    JsonWriter(const ProgramCard& card, std::string& out) : card_(card), out_(out) {}

    void write(std::int64_t line, const CaseOutcome& outcome, std::optional<std::string_view> pos) override {
        out_ += '{';
        // Without a label the key is missing altogether; a label that is there but empty is
        // written as an empty string.
        if (pos) {
            out_ += "\"pos\":";
            appendJsonString(out_, *pos);
            out_ += ',';
        }
        out_ += "\"zeile\":";
        out_ += std::to_string(line);
        out_ += ",\"eingaben\":{";
        // Runs over the card's inputs, not the entered values, so every line has the same keys.
        // With four inputs and two values entered, the last two are null.
        for (std::size_t i = 0; i < card_.inputs.size(); ++i) {
            if (i > 0) out_ += ',';
            appendJsonString(out_, card_.inputs[i].symbol);
            out_ += ':';
            appendNumberOrNull(out_,
                               i < outcome.entered.size() ? std::optional(outcome.entered[i]) : std::nullopt);
        }
        out_ += '}';
        // One of ergebnisse, laufzeitfehler and abgelehnt appears in a line, so a reader can tell
        // the outcome by the key it finds.
        if (outcome.results) {
            writeResults(*outcome.results);
        } else if (outcome.runError != 0) {
            out_ += ",\"laufzeitfehler\":";
            out_ += std::to_string(outcome.runError);
        } else {
            out_ += ",\"abgelehnt\":";
            // The rejection is held in code page 850, while JSON is UTF-8, so it is converted
            // before it is quoted.
            appendJsonString(out_, cp850::toUtf8(outcome.rejection));
        }
        out_ += "}\n";
    }

private:
    void writeResults(const CaseResults& results) {
        out_ += ",\"ergebnisse\":{";
        for (std::size_t i = 0; i < results.values.size(); ++i) {
            if (i > 0) out_ += ',';
            appendJsonString(out_, results.values[i].first);
            out_ += ':';
            appendNumber(out_, results.values[i].second);
        }
        // Closes ergebnisse and sets the comma that appendJsonChecks relies on.
        out_ += "},";
        appendJsonChecks(out_, results);
        // The verdict on the whole case, beside the ones inside nachweise.
        out_ += ",\"erfuellt\":";
        out_ += results.met() ? "true" : "false";
    }

    const ProgramCard& card_;
    std::string& out_;
};

}  // namespace

// ---- CSV --------------------------------------------------------------

namespace {

// Joins the hints with " / ", because a row has a single column for them however many there are;
// no hints give an empty text.
std::string hintText(const std::vector<std::string_view>& hints) {
    std::string text;
    for (std::string_view hint : hints) {
        if (!text.empty()) text += " / ";
        text += hint;
    }
    return text;
}

class CsvWriter final : public CaseWriter {
public:
    // The layout is kept as a copy, the card and the output as references.
    CsvWriter(const ProgramCard& card, const CaseLayout& layout, std::string& out)
        : card_(card), layout_(layout), out_(out) {}

    void write(std::int64_t line, const CaseOutcome& outcome, std::optional<std::string_view> pos) override {
        // The header waits for the first case, which shows whether there is a pos column. Later
        // cases must agree with it, or their fields shift by one; without a case no header is
        // written.
        if (!headerWritten_) out_ += headerLine(pos.has_value());
        headerWritten_ = true;
        if (pos) out_ += csvField(*pos) + ';';
        out_ += std::to_string(line);
        for (std::size_t i = 0; i < card_.inputs.size(); ++i)
            numberField(i < outcome.entered.size() ? std::optional(outcome.entered[i]) : std::nullopt);
        if (outcome.results) {
            // From here on the fields follow the order of headerLine, and their numbers must match
            // the layout's, or the row no longer lines up with the header.
            for (const auto& value : outcome.results->values) numberField(value.second);
            for (const CheckOutcome& check : outcome.results->checks) {
                // Two fields for each check, as headerLine names two columns for it; an absent
                // utilisation leaves its field empty but still sets the separator.
                numberField(check.utilisation);
                field(check.met ? "ja" : "nein");
            }
            for (const CheckOutcome& estimate : outcome.results->estimates) numberField(estimate.utilisation);
            field(outcome.results->met() ? "ja" : "nein");
            field(csvField(hintText(outcome.results->hints)));
            // The last ';' opens the fehler column and leaves it empty.
            out_ += ";\n";
            return;
        }
        // Each ';' stands for one empty field: the results, two per check, one per estimate, and 2
        // for erfüllt and hinweis. With 3 results, 2 checks and 1 estimate that is 3 + 4 + 1 + 2 =
        // 10, and the next ';' opens the eleventh column, fehler.
        out_ += std::string(layout_.results.size() + 2 * layout_.checks.size() + layout_.estimates.size() + 2,
                            ';');
        out_ += ';';
        // A run error's text is plain ASCII and goes in as it is; a rejection is converted to
        // UTF-8 and passed through csvField.
        out_ += outcome.runError != 0 ? runErrorText(outcome.runError)
                                      : csvField(cp850::toUtf8(outcome.rejection));
        out_ += '\n';
    }

private:
    // A pos column comes first when the input has one: a header line of
    // the input names it before any case.
    std::string headerLine(bool withPos) const {
        // The order here and the order of fields in write have to be changed together: nothing
        // else ties a value to its column.
        std::vector<std::string> columns;
        if (withPos) columns.emplace_back("pos");
        columns.emplace_back("zeile");
        for (const InputField& input : card_.inputs) columns.emplace_back(input.symbol);
        columns.insert(columns.end(), layout_.results.begin(), layout_.results.end());
        for (std::string_view check : layout_.checks) {
            columns.push_back(std::string(check).append(" eta"));
            columns.push_back(std::string(check).append(" erfüllt"));
        }
        for (std::string_view estimate : layout_.estimates)
            columns.push_back(std::string(estimate).append(" eta"));
        columns.insert(columns.end(), {"erfüllt", "hinweis", "fehler"});
        return csvHeaderLine(columns);
    }

    void field(std::string_view text) {
        out_ += ';';
        out_ += text;
    }

    // Empty when there is no number.
    void numberField(std::optional<double> x) {
        out_ += ';';
        if (x) appendCommaNumber(out_, *x);
    }

    const ProgramCard& card_;
    CaseLayout layout_;
    std::string& out_;
    bool headerWritten_ = false;
};

}  // namespace

std::unique_ptr<CaseWriter> makeCaseWriter(BatchFormat format, const ProgramCard& card,
                                           const CaseLayout& layout, bool cp850, TerminalCharset charset,
                                           std::string& out) {
    // cp850 and charset matter to the report writer alone; JSON and CSV ignore them.
    switch (format) {
    case BatchFormat::json:
        return std::make_unique<JsonWriter>(card, out);
    case BatchFormat::csv:
        return std::make_unique<CsvWriter>(card, layout, out);
    // Both formats leave the switch and share the ReportWriter made below it.
    case BatchFormat::report:
    case BatchFormat::sheet:
        break;
    }
    return std::make_unique<ReportWriter>(cp850, charset, out);
}
