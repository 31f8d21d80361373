/*
 * Runs case lines through a handler, sends what it computes to standard output and sums the
 * outcomes up in one exit code. `runCaseLines` opens the source and gives its lines to a
 * `CaseLineRun`, which checks the fields, puts them in the order of the inputs and calls the
 * handler. In `runBatch` the handler computes a `ScriptedCase` and passes its outcome to a writer
 * that fills the text of the shared `RunOutput`. After the lines the writer must finish before
 * `sentAtEnd` sends the rest.
 */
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

// Severity is not the numeric order: `notACase` (2) ranks 3, above `runError` (4) with rank 2. A
// new exit code needs its own case here, or it ranks with `allMet` and never raises anything.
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

// Keeps the worst code so far: a run at 4 that meets a faulty line goes to 2, and a later 1 leaves
// it there.
void raise(int& exitCode, int to) {
    if (rank(to) > rank(exitCode)) exitCode = to;
}

// The run error is tested first, so a case that has one yields 4 whether or not it has results.
int exitCodeOf(const CaseOutcome& outcome) {
    if (outcome.runError != 0) return runError;
    if (!outcome.results) return notMet;  // rejected
    return outcome.results->met() ? allMet : notMet;
}

// State of one run over one source. The inputs, the output and the handler are held by reference
// and the name as a view, so the caller keeps them alive until `run` returns.
class CaseLineRun {
public:
    CaseLineRun(std::string_view name, const std::vector<InputField>& inputs, RunOutput& output,
                const CaseHandler& handle)
        : name_(name), inputs_(inputs), output_(output), handle_(handle) {
        // Without a header the columns are the inputs in their own order, so messages can look up
        // a column's symbol either way.
        for (const InputField& input : inputs) columnSymbols_.emplace_back(input.symbol);
    }

    int run(LineReader& reader, const std::string& inputName) {
        CaseLines lines(reader, inputs_);
        while (!stopped_ && output_.failure() == 0 && lines.next()) take(lines);
        // An unreadable input explains an empty run by itself, so "keine Fälle" is told only when
        // reading went well and no faulty header stopped it.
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
        runCase(lines, at);
        // Past 65536 bytes the text goes out at once; input that keeps coming without a wait would
        // otherwise let it grow with the number of cases.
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
        posColumn_ = order.posColumn;
        // Includes the pos column, so the index of a field is also the index of its symbol.
        columnSymbols_ = fields;
    }

    // A faulty line is told and skipped, and the run goes on with the next; only its first faulty
    // field is named.
    void runCase(const CaseLines& lines, const std::string& at) {
        const std::vector<std::string>& fields = lines.fields();
        // With four inputs and a pos column a line must hold five fields.
        const std::size_t expected = inputs_.size() + (posColumn_ ? 1 : 0);
        if (fields.size() != expected) {
            complain(at + ": " + std::to_string(fields.size()) + " Werte, erwartet " +
                     std::to_string(expected) + " (" + columnList() + ")");
            return;
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // An empty `posColumn_` equals no index, so without a pos column every field is
            // checked as a value.
            const auto fault =
                i == posColumn_ ? posFault(fields[i], lines.blankSeparated()) : fieldFault(fields[i]);
            if (fault) {
                complain(at + ", Feld " + columnSymbols_[i] + ": " + *fault);
                return;
            }
        }
        std::vector<std::string> values;
        values.reserve(inputs_.size());
        // `columnOrder_[i]` is the column that holds input i: for inputs H and b under the header
        // "b;H" it is {1, 0}, and `values[0]` comes from `fields[1]`.
        for (std::size_t i = 0; i < inputs_.size(); ++i)
            values.push_back(columnOrder_.empty() ? fields[i] : fields[columnOrder_[i]]);
        const std::optional<std::string_view> pos =
            posColumn_ ? std::optional<std::string_view>(fields[*posColumn_]) : std::nullopt;
        const CaseHandling handling = handle_(lines.number(), values, pos);
        // A fault counts as `notACase` whatever exit code the handler set beside it.
        if (!handling.fault.empty()) return complain(at + ": " + handling.fault);
        if (!handling.note.empty()) tell(at + ": " + handling.note);
        raise(exitCode_, handling.exitCode);
    }

    // The columns as a line must hold them, as "H;h;b;F".
    std::string columnList() const {
        if (!posColumn_) return symbolList(inputs_);
        std::string list;
        for (const std::string& symbol : columnSymbols_) list += (list.empty() ? "" : ";") + symbol;
        return list;
    }

    void complain(const std::string& what) {
        tell(what);
        raise(exitCode_, notACase);
    }

    // Standard output first, so that both streams keep the order of the lines.
    void tell(const std::string& what) {
        output_.send();
        // The name is a view without a promised terminating zero, hence the explicit length.
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(name_.size()), name_.data(), what.c_str());
    }

    std::string_view name_;
    const std::vector<InputField>& inputs_;
    RunOutput& output_;
    const CaseHandler& handle_;
    std::vector<std::size_t> columnOrder_;    // empty: the dialog's order
    std::optional<std::size_t> posColumn_;    // a header's column of case labels
    std::vector<std::string> columnSymbols_;  // what each column holds, for messages
    bool stopped_ = false;
    bool anyCase_ = false;
    int exitCode_ = allMet;
};

}  // namespace

int sentAtEnd(std::string_view name, RunOutput& output, int exitCode) {
    // A failure that came up earlier is not told a second time here.
    if (output.failure() == 0 && !output.send()) {
        tellUnwritableOutput(name, output.failure());
        raise(exitCode, notACase);
    }
    return exitCode;
}

// `refused` indexes both vectors and must be below the size of each.
std::string refusal(const std::vector<InputField>& inputs, const std::vector<std::string>& values,
                    std::size_t refused) {
    return shownInQuotes(values[refused]) + " ist keine Zahl (" + std::string(inputs[refused].symbol) + ")";
}

int runCaseLines(std::string_view name, const std::vector<InputField>& inputs, const CaseSource& source,
                 RunOutput& output, const CaseHandler& handle) {
    if (source.line) {
        // One line given on the command line, as if it were the input.
        CaseLineRun run(name, inputs, output, handle);
        // The line is already at hand, so there is nothing to send before a wait.
        LineReader lines(readingText(*source.line), [] {});
        return run.run(lines, "die Zeile");
    }
    const std::string inputName = source.file == "-" ? "die Standardeingabe" : shownInQuotes(source.file);
    // A negative result is the error number negated, which is why it is turned round for the
    // message.
    const int input = openInputFile(source.file);
    if (input < 0) {
        std::fprintf(stderr, "%.*s: %s ist nicht lesbar: %s\n", static_cast<int>(name.size()), name.data(),
                     inputName.c_str(), reasonInGerman(-input).c_str());
        return notACase;
    }
    CaseLineRun run(name, inputs, output, handle);
    // The reader calls back into `run` before it waits, so `run` is declared first and outlives
    // it.
    LineReader lines([input](char* into, long size) { return readInputFile(input, into, size); },
                     [&run] { run.send(); });
    return run.run(lines, inputName);
}

int runBatch(const ProgramCard& card, const BatchOptions& options) {
    installFaultTraps();
    RunOutput output;
    const CaseLayout layout = layoutOf(card.routine);
    // The writer is built on `output.text()`, so `output` has to be declared before it.
    const std::unique_ptr<CaseWriter> writer =
        options.format == BatchFormat::sheet
            ? makeSheetWriter(card, layout, options.sheet, output.text())
            : makeCaseWriter(options.format, card, layout, options.cp850, localeCharset(), output.text());
    const bool withReports = options.format == BatchFormat::report;
    const CaseHandler handle = [&](std::int64_t line, const std::vector<std::string>& values,
                                   std::optional<std::string_view> pos) {
        const CaseOutcome outcome = ScriptedCase(values, withReports).run(card.routine);
        // The values entered before the refusal are counted: after two accepted ones the index is
        // 2, the third input. A refused case returns before the writer, so it leaves no record.
        if (outcome.refused)
            return CaseHandling{.exitCode = notACase,
                                .fault = refusal(card.inputs, values, outcome.entered.size()),
                                .note = {}};
        writer->write(line, outcome, pos);
        return CaseHandling{.exitCode = exitCodeOf(outcome), .fault = {}, .note = {}};
    };
    const int exitCode = runCaseLines(card.name, card.inputs, options.source, output, handle);
    // The lines' own last send is over by now, so whatever `finish` adds depends on `sentAtEnd` to
    // go out.
    writer->finish();
    return sentAtEnd(card.name, output, exitCode);
}
