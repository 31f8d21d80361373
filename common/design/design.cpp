/*
 * Runs the design mode: it loads the section list, settles the cases that need no input, then
 * designs a section for each input line and hands the result to the writer of the chosen format.
 * The writer fills the text of `output`, which `sentAtEnd` receives with the exit code once all
 * lines are done.
 */
#include "design.h"

#include <cstdio>
#include <memory>

#include "checked_output.h"
#include "design_sheet.h"
#include "platform.h"
#include "scripted_case.h"

int runDesign(const ProgramCard& card, const DesignOptions& options) {
    const SectionList list = options.sectionFile ? sectionsFromFile(*options.sectionFile) : builtInSections();
    if (!list.fault.empty()) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(card.name.size()), card.name.data(),
                     list.fault.c_str());
        return notACase;
    }
    // Stands before the check of the limits, so the list is printed whole whatever limits were
    // given.
    if (options.printList) return printChecked(card.name, sectionListCsv(list.sections)) ? allMet : notACase;
    if (const std::string none = noSectionWithin(card, list.sections, options.limits); !none.empty()) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(card.name.size()), card.name.data(),
                     none.c_str());
        return notACase;
    }
    installFaultTraps();
    // Declared before the writer, and so destroyed after it.
    RunOutput output;
    // The layout names the checks, for the CSV's header.
    const CaseLayout layout = layoutOf(card.routine);
    const bool sheet = options.format == DesignFormat::sheet;
    const std::unique_ptr<DesignWriter> writer =
        sheet ? makeDesignSheetWriter(card, layout, {options.sheet, options.limits, options.sectionFile},
                                      output.text())
              : makeDesignWriter(options.format, card, layout, options.cp850, localeCharset(), output.text());
    const bool withReport = options.format == DesignFormat::report;
    const CaseHandler handle = [&](std::int64_t line, const std::vector<std::string>& values,
                                   std::optional<std::string_view>) {
        const Design design = designSection(card, values, list.sections, options.limits, withReport, sheet);
        // Returns before the write, so a refused line adds nothing to the output.
        if (!design.refusal.empty()) return CaseHandling{notACase, design.refusal, {}};
        writer->write(line, design);
        if (!design.passing.empty()) return CaseHandling{allMet, {}, {}};
        // The reason is passed on for the report format alone; the other formats give an empty
        // text here.
        return CaseHandling{notMet, {}, withReport ? design.reason : ""};
    };
    const int exitCode = runCaseLines(card.name, designInputs(card), options.source, output, handle);
    // Has to follow the last line and precede `sentAtEnd`, so that what the writer adds at the end
    // is still sent.
    writer->finish();
    return sentAtEnd(card.name, output, exitCode);
}
