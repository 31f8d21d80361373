// The formats a scripted run writes its cases in: the reports as the save
// dialog writes them, JSON Lines, or CSV as German spreadsheets open it.
#pragma once

#include <memory>
#include <string>

#include "case_outcome.h"
#include "charset.h"
#include "program_card.h"

enum class BatchFormat { report, json, csv };

class CaseWriter {
public:
    virtual ~CaseWriter() = default;
    // Before the first case: what every case has (a CSV's header line).
    virtual void start(const CaseLayout&) {}
    // One case: its line number in the input and how it ended.
    virtual void write(int line, const CaseOutcome& outcome) = 0;
};

// Writes into `out`. Reports go in code page 850 with CR LF when `cp850`,
// else in `charset` with LF.
std::unique_ptr<CaseWriter> makeCaseWriter(BatchFormat format, const ProgramCard& card, bool cp850,
                                           TerminalCharset charset, std::string& out);

// What every format shares, for the writers of the design mode as well.
// The shortest decimal that reads back as the same double; the same with a
// decimal comma, as German spreadsheets read it.
std::string numberText(double x);
std::string commaNumberText(double x);
// A JSON string of UTF-8 text, in quotes and escaped.
void appendJsonString(std::string& out, std::string_view utf8);
// A case's "nachweise" and "hinweise" as JSON members.
void appendJsonChecks(std::string& out, const CaseResults& results);
// A CSV field, in quotes when it holds the separator or a quote.
std::string csvField(std::string_view utf8);
