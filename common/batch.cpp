/*
 * Runs a program's routine once for each case line of a text and gathers what a case writer makes
 * of the outcomes in one buffer for standard output. runBatch reads the text, installs the fault
 * traps and hands over to Batch, which first asks the routine for its layout, then tries the first
 * line with content as a header and takes the later ones as cases. Complaints about single lines
 * go to standard error and do not stop the run. The exit code can only rise, in the order that
 * rank gives.
 */
#include "batch.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "platform.h"

namespace {

constexpr std::string_view blanks = " \t";

// Strips spaces and tabs only; a carriage return stays, which is why Batch::run removes it
// beforehand.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<std::string> readAll(const std::string& file) {
    std::ostringstream text;
    if (file == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    text << in.rdbuf();
    // An empty file is no failure: it sets the fail bit of text, not of in, and gives an empty
    // string.
    if (in.bad()) return std::nullopt;
    return text.str();
}

// The codes' own values do not order them: 4 ranks below 2. After a run error (4) a line that is
// no case gives 2, and a later unmet check (1) leaves it at 2.
int rank(int exitCode) {
    switch (exitCode) {
    case notACase:
        return 3;
    case runErrorMet:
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
    // Asked first, so that a run error wins whether or not the outcome has results.
    if (outcome.runError != 0) return runErrorMet;
    if (!outcome.results) return notMet;  // rejected
    return outcome.results->met() ? allMet : notMet;
}

class Batch {
public:
    Batch(const ProgramCard& card, void (*routine)(), const BatchOptions& options)
        : card_(card),
          routine_(routine),
          withReports_(options.format == BatchFormat::report),
          writer_(makeCaseWriter(options.format, card, options.cp850, localeCharset(), out_)) {}

    int run(const std::string& text) {
        // A first run without values tells the result symbols and checks.
        writer_->start(ScriptedCase({}, false).run(routine_).layout);
        std::istringstream lines(text);
        std::string line;
        // Blank lines and comments are counted too, so the number in a complaint is the line's
        // place in the file.
        for (int number = 1; std::getline(lines, line); ++number) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string_view content = trimmed(line);
            // Skipped before the header is looked for, so a header may follow comments.
            if (content.empty() || content.front() == '#') continue;
            if (!seenFirstLine_ && takeHeader(number, content)) continue;
            seenFirstLine_ = true;
            runCase(number, content);
            // Beyond 65536 bytes the buffer is emptied, which keeps it from growing with the
            // number of cases.
            if (out_.size() > 1 << 16) flush();
        }
        flush();
        return exitCode_;
    }

private:
    // A first line of symbols names the columns; false when it holds values.
    bool takeHeader(int number, std::string_view line) {
        // Set whatever the result, so only one line is ever tried as a header.
        seenFirstLine_ = true;
        const std::vector<std::string> fields = splitCaseLine(line);
        auto isSymbol = [&](const std::string& field) {
            return std::any_of(card_.inputs.begin(), card_.inputs.end(),
                               [&](const InputField& input) { return input.symbol == field; });
        };
        // One known symbol is enough to make the line a header, so a misspelt name beside right
        // ones gets a complaint instead of being computed as a value.
        if (std::none_of(fields.begin(), fields.end(), isSymbol)) return false;
        std::vector<std::size_t> order;  // for each dialog input, its column
        for (const InputField& input : card_.inputs) {
            const auto column = std::find(fields.begin(), fields.end(), input.symbol);
            if (column == fields.end() || std::count(fields.begin(), fields.end(), input.symbol) > 1) {
                complain(number, "die Kopfzeile nennt " + std::string(input.symbol) + " nicht genau einmal");
                // True although the header is bad: the line is used up and must not be run as a
                // case as well.
                return true;
            }
            // With the inputs h, b and the header "b;h" the order becomes 1, 0, and runCase turns
            // the line "10;20" into the values 20, 10.
            order.push_back(column - fields.begin());
        }
        // Each input has been found by now, so a different count can only come from extra columns.
        if (fields.size() != card_.inputs.size()) {
            complain(number, "die Kopfzeile nennt Spalten, die keine Eingaben sind");
            return true;
        }
        // Stored only once all checks have passed, so a half-filled order never reaches runCase.
        columnOrder_ = std::move(order);
        return true;
    }

    void runCase(int number, std::string_view line) {
        std::vector<std::string> fields = splitCaseLine(line);
        // The indexing below relies on this: columnOrder_ is either empty or as long as the
        // inputs, with each index below that length.
        if (fields.size() != card_.inputs.size()) {
            complain(number, std::to_string(fields.size()) + " Werte, erwartet " +
                                 std::to_string(card_.inputs.size()) + " (" + symbolList() + ")");
            return;
        }
        std::vector<std::string> values;
        for (std::size_t i = 0; i < fields.size(); ++i)
            values.push_back(columnOrder_.empty() ? fields[i] : fields[columnOrder_[i]]);
        CaseOutcome outcome = ScriptedCase(values, withReports_).run(routine_);
        if (outcome.refused) {
            // The number of values entered before the refusal is the index of the refused one:
            // after one accepted value it is values[1], named by the second input's symbol.
            const std::size_t at = outcome.entered.size();
            std::string what = "„";
            what += values[at];
            what += "“ ist keine Zahl (";
            what += card_.inputs[at].symbol;
            complain(number, what + ")");
            return;
        }
        writer_->write(number, outcome);
        raise(exitCode_, exitCodeOf(outcome));
    }

    std::string symbolList() const {
        std::string list;
        for (const InputField& input : card_.inputs) {
            if (!list.empty()) list += ';';
            list += input.symbol;
        }
        return list;
    }

    void complain(int number, const std::string& what) {
        flush();
        std::fprintf(stderr, "%.*s: Zeile %d: %s\n", static_cast<int>(card_.name.size()), card_.name.data(),
                     number, what.c_str());
        raise(exitCode_, notACase);
    }

    // Written in large pieces; and before a complaint, so that standard
    // output and standard error interleave in the order of the lines.
    void flush() {
        std::fwrite(out_.data(), 1, out_.size(), stdout);
        std::fflush(stdout);
        out_.clear();
    }

    const ProgramCard& card_;
    void (*routine_)();
    bool withReports_;
    std::string out_;
    // Must stay declared after out_, which is passed to makeCaseWriter and has to be constructed
    // by then.
    std::unique_ptr<CaseWriter> writer_;
    std::vector<std::size_t> columnOrder_;  // empty: the dialog's order
    bool seenFirstLine_ = false;
    int exitCode_ = allMet;
};

}  // namespace

// A single semicolon makes semicolons the separators, and empty fields then count: "20;;6" gives
// three fields and "20;" two. Without one, runs of blanks separate and no field is empty.
std::vector<std::string> splitCaseLine(std::string_view line) {
    std::vector<std::string> fields;
    if (line.find(';') != std::string_view::npos) {
        for (std::size_t start = 0;;) {
            const std::size_t end = line.find(';', start);
            // For the last field end is npos; the length is then far too large and substr cuts it
            // at the end of the line.
            fields.emplace_back(trimmed(line.substr(start, end - start)));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        return fields;
    }
    for (std::size_t start = line.find_first_not_of(blanks); start != std::string_view::npos;) {
        const std::size_t end = line.find_first_of(blanks, start);
        fields.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(blanks, end);
    }
    return fields;
}

int runBatch(const ProgramCard& card, void (*routine)(), const BatchOptions& options) {
    const std::optional<std::string> text = readAll(options.file);
    if (!text) {
        std::fprintf(stderr, "%.*s: %s kann nicht gelesen werden\n", static_cast<int>(card.name.size()),
                     card.name.data(), options.file.c_str());
        return notACase;
    }
    // Has to come before run, which calls the routine for its layout even when the text holds no
    // case.
    installFaultTraps();
    return Batch(card, routine, options).run(*text);
}
