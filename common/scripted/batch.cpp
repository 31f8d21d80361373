#include "batch.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "case_fields.h"
#include "case_lines.h"
#include "checked_output.h"
#include "platform.h"
#include "scripted_case.h"
#include "system_reasons.h"

namespace {

int rank(int exitCode) {
    switch (exitCode) {
    case notACase:
        return 3;
    case runError:
        return 2;
    case notMet:
        return 1;
    default:
        return 0;
    }
}

void raise(int& exitCode, int to) {
    if (rank(to) > rank(exitCode)) exitCode = to;
}

int exitCodeOf(const CaseOutcome& outcome) {
    if (outcome.runError != 0) return runError;
    if (!outcome.results) return notMet;  // rejected
    return outcome.results->met() ? allMet : notMet;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Standard output, written in large pieces, each checked.
class Output {
public:
    std::string& text() { return text_; }

    // Sends what was written so far; false once a write has failed.
    bool send() {
        if (failure_ != 0) return false;
        failure_ = writeToStandardOutput(text_);
        text_.clear();
        return failure_ == 0;
    }

    int failure() const { return failure_; }

private:
    std::string text_;
    int failure_ = 0;
};

class CaseLineRun {
public:
    CaseLineRun(std::string_view name, const std::vector<InputField>& inputs, const CaseHandler& handle)
        : name_(name), inputs_(inputs), handle_(handle) {
        for (const InputField& input : inputs) columnSymbols_.emplace_back(input.symbol);
    }

    int run(LineReader& lines, const std::string& inputName) {
        while (!stopped_ && output_.failure() == 0 && lines.next()) take(lines);
        if (lines.failure() != 0) {
            complain(inputName + " ist nicht lesbar: " + reasonInGerman(lines.failure()));
        } else if (cases_ == 0 && !stopped_) {
            complain("keine Fälle");
        }
        if (!output_.send()) {
            tellUnwritableOutput(name_, output_.failure());
            raise(exitCode_, notACase);
        }
        return exitCode_;
    }

    // Before the input is waited for: what is computed goes out.
    void send() { output_.send(); }

private:
    void take(const LineReader& lines) {
        const std::string_view content = trimmed(lines.line());
        if (content.empty() || content.front() == '#') return;
        const std::vector<std::string> fields = splitCaseLine(content);
        const std::string at = "Zeile " + std::to_string(lines.number());
        if (!seenFirstLine_) {
            seenFirstLine_ = true;
            if (isHeaderLine(fields, inputs_)) return takeHeader(at, fields);
        }
        ++cases_;
        runCase(lines.number(), at, fields, lines.cut());
        if (output_.text().size() > 1 << 16) output_.send();
    }

    // A header that orders no inputs would have every later line read in
    // the wrong columns: it ends the run.
    void takeHeader(const std::string& at, const std::vector<std::string>& fields) {
        ColumnOrder order = columnOrderOf(fields, inputs_);
        if (!order.fault.empty()) {
            complain(at + ": " + order.fault);
            stopped_ = true;
            return;
        }
        columnOrder_ = std::move(order.columns);
        columnSymbols_ = fields;
    }

    void runCase(int number, const std::string& at, const std::vector<std::string>& fields, bool cut) {
        if (fields.size() != inputs_.size()) {
            complain(at + ": " + std::to_string(fields.size()) + " Werte, erwartet " +
                     std::to_string(inputs_.size()) + " (" + symbolList(inputs_) + ")");
            return;
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (const auto fault = fieldFault(fields[i])) {
                complain(at + ", Feld " + columnSymbols_[i] + ": " + *fault);
                return;
            }
        }
        if (cut) {
            complain(at + ": länger als " + std::to_string(LineReader::longestLine) + " Zeichen");
            return;
        }
        std::vector<std::string> values;
        values.reserve(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            values.push_back(columnOrder_.empty() ? fields[i] : fields[columnOrder_[i]]);
        const CaseHandling handling = handle_(number, values, output_.text());
        if (!handling.fault.empty()) return complain(at + ": " + handling.fault);
        if (!handling.note.empty()) tell(at + ": " + handling.note);
        raise(exitCode_, handling.exitCode);
    }

    void complain(const std::string& what) {
        tell(what);
        raise(exitCode_, notACase);
    }

    // Standard output first, so that both streams keep the order of the lines.
    void tell(const std::string& what) {
        output_.send();
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(name_.size()), name_.data(), what.c_str());
    }

    std::string_view name_;
    const std::vector<InputField>& inputs_;
    const CaseHandler& handle_;
    Output output_;
    std::vector<std::size_t> columnOrder_;    // empty: the dialog's order
    std::vector<std::string> columnSymbols_;  // what each column holds, for messages
    bool seenFirstLine_ = false;
    bool stopped_ = false;
    int cases_ = 0;
    int exitCode_ = allMet;
};

// One scripted case a line: computed and written as the options say.
class BatchCases {
public:
    BatchCases(const ProgramCard& card, const BatchOptions& options, std::string& out)
        : card_(card),
          withReports_(options.format == BatchFormat::report),
          writer_(makeCaseWriter(options.format, card, options.cp850, localeCharset(), out)),
          layout_(layoutOf(card.routine)) {}

    CaseHandling take(int line, const std::vector<std::string>& values) {
        const CaseOutcome outcome = ScriptedCase(values, withReports_).run(card_.routine);
        if (outcome.refused)
            return {.exitCode = notACase,
                    .fault = refusal(card_.inputs, values, outcome.entered.size()),
                    .note = {}};
        if (!started_) writer_->start(layout_);
        started_ = true;
        writer_->write(line, outcome);
        return {.exitCode = exitCodeOf(outcome), .fault = {}, .note = {}};
    }

private:
    const ProgramCard& card_;
    bool withReports_;
    std::unique_ptr<CaseWriter> writer_;
    CaseLayout layout_;
    bool started_ = false;
};

}  // namespace

std::string refusal(const std::vector<InputField>& inputs, const std::vector<std::string>& values,
                    std::size_t refused) {
    return "„" + values[refused] + "“ ist keine Zahl (" + std::string(inputs[refused].symbol) + ")";
}

int runCaseLines(std::string_view name, const std::vector<InputField>& inputs, const CaseSource& source,
                 const CaseHandler& handle) {
    if (source.line) {
        // One line given on the command line, as if it were the input.
        CaseLineRun run(name, inputs, handle);
        LineReader lines(readingText(*source.line), [] {});
        return run.run(lines, "die Zeile");
    }
    const std::string inputName =
        source.file == "-" ? "die Standardeingabe" : "„" + shownSafely(source.file) + "“";
    const int input = openInputFile(source.file);
    if (input < 0) {
        std::fprintf(stderr, "%.*s: %s ist nicht lesbar: %s\n", static_cast<int>(name.size()), name.data(),
                     inputName.c_str(), reasonInGerman(-input).c_str());
        return notACase;
    }
    CaseLineRun run(name, inputs, handle);
    LineReader lines([input](char* into, long size) { return readInputFile(input, into, size); },
                     [&run] { run.send(); });
    return run.run(lines, inputName);
}

int runBatch(const ProgramCard& card, const BatchOptions& options) {
    installFaultTraps();
    std::unique_ptr<BatchCases> cases;
    const CaseHandler handle = [&](int line, const std::vector<std::string>& values, std::string& out) {
        // Made at the first case: the writer writes into the run's output.
        if (!cases) cases = std::make_unique<BatchCases>(card, options, out);
        return cases->take(line, values);
    };
    return runCaseLines(card.name, card.inputs, options.source, handle);
}
