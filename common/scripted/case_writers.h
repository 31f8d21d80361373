// The formats a scripted run writes its cases in: the reports as the save
// dialog writes them, JSON Lines, CSV as German spreadsheets open it, or
// the calculation sheet (sheet_writer.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "case_outcome.h"
#include "charset.h"
#include "program_card.h"

enum class BatchFormat { report, json, csv, sheet };

class CaseWriter {
public:
    virtual ~CaseWriter() = default;
    // One case, as one whole record: its line number in the input, how it
    // ended, and its label when the input has a pos column (JSON and CSV
    // then carry it first). Before the first, what every case has (a CSV's
    // header line), so that a run without a case writes nothing.
    virtual void write(std::int64_t line, const CaseOutcome& outcome,
                       std::optional<std::string_view> pos) = 0;
    // After the last case: what closes the whole (a document's end).
    virtual void finish() {}
};

// Writes into `out`, which the run owns and sends (every format but the
// sheet, which makeSheetWriter makes); `layout` names the
// program's results and checks. Reports go in code page 850 with CR LF when
// `cp850`, else in `charset` with LF.
std::unique_ptr<CaseWriter> makeCaseWriter(BatchFormat format, const ProgramCard& card,
                                           const CaseLayout& layout, bool cp850, TerminalCharset charset,
                                           std::string& out);

// A case's "nachweise" and "hinweise" as JSON members, for the design
// mode's JSON as well.
void appendJsonChecks(std::string& out, const CaseResults& results);
