// The sections a design chooses from: the sawn sizes built into the
// programs (data/querschnitte.csv) or a user's own list in the same form,
// one section a line as `b;h;vorzug`, read by the rules of the case lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Section {
    std::string bText, hText;  // as written in the list, typed into the dialog so
    double b, h;               // cm
    bool preferred;            // widely stocked: chosen first among equal areas
};

// The sections of a list, or why it is none: the line that is wrong.
struct SectionList {
    std::vector<Section> sections;
    std::string fault;  // empty when the list holds
};

// The list built into the programs.
SectionList builtInSections();
// A user's list from the file of that name ("-": standard input).
SectionList sectionsFromFile(const std::string& name);
// A list given as text; `name` names it in a fault.
SectionList sectionsFromText(std::string_view text, const std::string& name);

// The list as --katalog prints it: CSV with a byte-order mark, read back
// as it is.
std::string sectionListCsv(const std::vector<Section>& sections);
