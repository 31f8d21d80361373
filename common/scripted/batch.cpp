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

class CaseLineRun {
public:
    CaseLineRun(std::string_view name, const std::vector<InputField>& inputs, RunOutput& output,
                const CaseHandler& handle)
        : name_(name), inputs_(inputs), output_(output), handle_(handle) {
        for (const InputField& input : inputs) columnSymbols_.emplace_back(input.symbol);
    }

    int run(LineReader& reader, const std::string& inputName) {
        CaseLines lines(reader, inputs_);
        while (!stopped_ && output_.failure() == 0 && lines.next()) take(lines);
        if (const std::string why = reader.whyUnreadable(); !why.empty()) {
            complain(inputName + " " + why);
        } else if (!anyCase_ && !stopped_) {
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
    void take(const CaseLines& lines) {
        const std::string at = lineName(lines.number());
        switch (lines.kind()) {
        case CaseLines::Kind::header:
            return takeHeader(at, lines.fields());
        case CaseLines::Kind::overlong:
            anyCase_ = true;
            return complain(at + ": " + CaseLines::overlongFault());
        case CaseLines::Kind::values:
            break;
        }
        anyCase_ = true;
        runCase(lines.number(), at, lines.fields());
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

    void runCase(std::int64_t number, const std::string& at, const std::vector<std::string>& fields) {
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
        std::vector<std::string> values;
        values.reserve(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            values.push_back(columnOrder_.empty() ? fields[i] : fields[columnOrder_[i]]);
        const CaseHandling handling = handle_(number, values);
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
    RunOutput& output_;
    const CaseHandler& handle_;
    std::vector<std::size_t> columnOrder_;    // empty: the dialog's order
    std::vector<std::string> columnSymbols_;  // what each column holds, for messages
    bool stopped_ = false;
    bool anyCase_ = false;
    int exitCode_ = allMet;
};

}  // namespace

std::string refusal(const std::vector<InputField>& inputs, const std::vector<std::string>& values,
                    std::size_t refused) {
    return shownInQuotes(values[refused]) + " ist keine Zahl (" + std::string(inputs[refused].symbol) + ")";
}

int runCaseLines(std::string_view name, const std::vector<InputField>& inputs, const CaseSource& source,
                 RunOutput& output, const CaseHandler& handle) {
    if (source.line) {
        // One line given on the command line, as if it were the input.
        CaseLineRun run(name, inputs, output, handle);
        LineReader lines(readingText(*source.line), [] {});
        return run.run(lines, "die Zeile");
    }
    const std::string inputName = source.file == "-" ? "die Standardeingabe" : shownInQuotes(source.file);
    const int input = openInputFile(source.file);
    if (input < 0) {
        std::fprintf(stderr, "%.*s: %s ist nicht lesbar: %s\n", static_cast<int>(name.size()), name.data(),
                     inputName.c_str(), reasonInGerman(-input).c_str());
        return notACase;
    }
    CaseLineRun run(name, inputs, output, handle);
    LineReader lines([input](char* into, long size) { return readInputFile(input, into, size); },
                     [&run] { run.send(); });
    return run.run(lines, inputName);
}

int runBatch(const ProgramCard& card, const BatchOptions& options) {
    installFaultTraps();
    RunOutput output;
    const std::unique_ptr<CaseWriter> writer = makeCaseWriter(options.format, card, layoutOf(card.routine),
                                                              options.cp850, localeCharset(), output.text());
    const bool withReports = options.format == BatchFormat::report;
    const CaseHandler handle = [&](std::int64_t line, const std::vector<std::string>& values) {
        const CaseOutcome outcome = ScriptedCase(values, withReports).run(card.routine);
        if (outcome.refused)
            return CaseHandling{.exitCode = notACase,
                                .fault = refusal(card.inputs, values, outcome.entered.size()),
                                .note = {}};
        writer->write(line, outcome);
        return CaseHandling{.exitCode = exitCodeOf(outcome), .fault = {}, .note = {}};
    };
    return runCaseLines(card.name, card.inputs, options.source, output, handle);
}
