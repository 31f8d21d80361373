// The formats a design run writes its lines in: text for a person, JSON
// Lines, CSV as German spreadsheets open it, and the report of the chosen
// section as the save dialog writes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "case_writers.h"
#include "section_search.h"

enum class DesignFormat { text, json, csv, report, sheet };

class DesignWriter {
public:
    virtual ~DesignWriter() = default;
    // One design line, as one whole record: its number in the input and
    // the sections found. Before the first, a CSV's header line, so that a
    // run without a line writes nothing.
    virtual void write(std::int64_t line, const Design& design) = 0;
    // After the last line: what closes the whole (a document's end).
    virtual void finish() {}
};

// Writes into `out`, which the run owns and sends (every format but the
// sheet, which makeDesignSheetWriter makes); `layout` names the program's checks, `top` says how
// many further sections the text tells. Reports as in a scripted run
// (code page 850 with CR LF when `cp850`, else `charset` with LF).
std::unique_ptr<DesignWriter> makeDesignWriter(DesignFormat format, const ProgramCard& card,
                                               const CaseLayout& layout, bool cp850, TerminalCharset charset,
                                               std::string& out);
