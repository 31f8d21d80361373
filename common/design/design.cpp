#include "design.h"

#include <cstdio>
#include <memory>

#include "checked_output.h"
#include "platform.h"
#include "scripted_case.h"

int runDesign(const ProgramCard& card, const DesignOptions& options) {
    const SectionList list = options.sectionFile ? sectionsFromFile(*options.sectionFile) : builtInSections();
    if (!list.fault.empty()) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(card.name.size()), card.name.data(),
                     list.fault.c_str());
        return notACase;
    }
    if (options.printList) return printChecked(card.name, sectionListCsv(list.sections)) ? allMet : notACase;
    installFaultTraps();
    const CaseLayout layout = layoutOf(card.routine);  // the checks, for the CSV's header
    std::unique_ptr<DesignWriter> writer;
    const bool withReport = options.format == DesignFormat::report;
    const CaseHandler handle = [&](int line, const std::vector<std::string>& values, std::string& out) {
        const Design design = designSection(card, values, list.sections, options.limits, withReport);
        if (!design.refusal.empty()) return CaseHandling{notACase, design.refusal, {}};
        if (!writer)
            writer = makeDesignWriter(options.format, card, layout, options.cp850, localeCharset(), out);
        writer->write(line, design);
        if (!design.passing.empty()) return CaseHandling{allMet, {}, {}};
        return CaseHandling{
            notMet, {}, withReport ? "kein Querschnitt der Liste erfüllt alle Nachweise" : ""};
    };
    return runCaseLines(card.name, designInputs(card), options.source, handle);
}
