/*
 * Reads a list of timber sections from the built-in text or from a user's file and writes such a
 * list back as CSV. Both sources go through readSections, which checks each line and stops at the
 * first wrong one. The result is either a complete list with an empty fault or no sections and a
 * fault naming the source, so callers test the fault before using the sections.
 */
#include "section_catalogue.h"

#include <algorithm>
#include <cstdlib>

#include "case_fields.h"
#include "case_lines.h"
#include "platform.h"
#include "system_reasons.h"
#include "text_formats.h"

// The text of data/querschnitte.csv, written into a generated source by the build.
extern const std::string_view builtInSectionText;

namespace {

// The bound itself is allowed: 1000 is accepted, 1000,5 is not.
constexpr double greatestSize = 1000;  // cm

const std::vector<InputField> listColumns = {{"b", "[cm]", ""}, {"h", "[cm]", ""}, {"vorzug", "", ""}};

double valueOf(const std::string& field) {
    std::string text = field;
    // Makes "14,5" readable as 14.5. strtod stops silently at a character it cannot read, so
    // sectionFault lets fieldFault check the field before calling this.
    std::replace(text.begin(), text.end(), ',', '.');
    return std::strtod(text.c_str(), nullptr);
}

// Why a line is no section, or nothing; the section into `section`.
std::string sectionFault(const std::vector<std::string>& fields, Section& section) {
    // The third field may be left out; the section then counts as not preferred.
    if (fields.size() < 2 || fields.size() > 3)
        return std::to_string(fields.size()) + " Werte, erwartet b;h;vorzug";
    for (std::size_t i = 0; i < 2; ++i) {
        if (const auto fault = fieldFault(fields[i]))
            return "Feld " + std::string(i == 0 ? "b" : "h") + ": " + *fault;
        // Finite and within what the programs compute: b·h and the powers
        // of h the routines take stay far from the double range.
        if (const double value = valueOf(fields[i]); !(value > 0 && value <= greatestSize))
            return "Feld " + std::string(i == 0 ? "b" : "h") + ": eine Größe über 0 bis " +
                   std::to_string(static_cast<int>(greatestSize)) + " cm erwartet";
    }
    if (fields.size() == 3 && fields[2] != "ja" && fields[2] != "nein")
        return "Feld vorzug: " + shownInQuotes(fields[2]) + ", erwartet ja oder nein";
    // Reached only after every test, so a faulty line leaves section untouched. The texts are kept
    // beside the numbers because the search types them into the dialog as written.
    section = {fields[0], fields[1], valueOf(fields[0]), valueOf(fields[1]),
               fields.size() == 3 && fields[2] == "ja"};
    return {};
}

// A section listed twice, in either orientation, would be tried twice.
bool listedBefore(const std::vector<Section>& sections, const Section& section) {
    return std::any_of(sections.begin(), sections.end(), [&](const Section& s) {
        return (s.b == section.b && s.h == section.h) || (s.b == section.h && s.h == section.b);
    });
}

SectionList readSections(LineReader& reader, const std::string& name) {
    SectionList list;
    CaseLines lines(reader, listColumns);
    while (lines.next()) {
        if (lines.kind() == CaseLines::Kind::header) continue;
        const std::string at = name + ", " + lineName(lines.number()) + ": ";
        // Tested before the fields are read, so an overlong line gets its own fault.
        if (lines.kind() == CaseLines::Kind::overlong) return {{}, at + CaseLines::overlongFault()};
        Section section;
        if (std::string fault = sectionFault(lines.fields(), section); !fault.empty())
            return {{}, at + fault};
        if (listedBefore(list.sections, section)) return {{}, at + "Querschnitt doppelt"};
        list.sections.push_back(section);
    }
    // The loop also ends when reading fails, so without this test a list cut short would pass as
    // complete. It precedes the test for an empty list so that the real cause is told.
    if (const std::string why = reader.whyUnreadable(); !why.empty()) return {{}, name + " " + why};
    if (list.sections.empty()) return {{}, name + ": keine Querschnitte"};
    return list;
}

}  // namespace

SectionList builtInSections() {
    return sectionsFromText(builtInSectionText, "die eingebaute Querschnittsliste");
}

SectionList sectionsFromText(std::string_view text, const std::string& name) {
    LineReader lines(readingText(text), [] {});
    return readSections(lines, name);
}

SectionList sectionsFromFile(const std::string& name) {
    const std::string shown = "Querschnittsliste " + shownInQuotes(name);
    const int input = openInputFile(name);
    // A negative result carries the error number with its sign reversed.
    if (input < 0) return {{}, shown + " ist nicht lesbar: " + reasonInGerman(-input)};
    LineReader lines([input](char* into, long size) { return readInputFile(input, into, size); }, [] {});
    return readSections(lines, shown);
}

// Writes the numbers, not the original texts, and always a third field: a section listed without
// vorzug comes out with "nein".
std::string sectionListCsv(const std::vector<Section>& sections) {
    std::string csv = csvHeaderLine({"b", "h", "vorzug"});
    for (const Section& section : sections)
        csv += commaNumberText(section.b) + ';' + commaNumberText(section.h) +
               (section.preferred ? ";ja\n" : ";nein\n");
    return csv;
}
