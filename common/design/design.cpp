#include "design.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "case_fields.h"
#include "platform.h"
#include "scripted_case.h"

namespace {

// A number option's value, read by the rules of a case's field; none
// when it is no number.
std::optional<double> numberOf(std::string_view text) {
    if (fieldFault(text)) return std::nullopt;
    std::string value(text);
    std::replace(value.begin(), value.end(), ',', '.');
    return std::strtod(value.c_str(), nullptr);
}

// The options that take a value, by name (`--name=value` or `--name value`).
struct ValueOption {
    std::string_view name;
    std::string* text;
    bool separate;  // its value is the next argument
};

std::string noValue(std::string_view option) { return std::string(option) + " ohne Wert"; }

// Turns the values of the options into limits; a fault when one is wrong.
std::string limitsFault(DesignOptions& options, const std::string& eta, const std::string& width,
                        const std::string& height, const std::string& top) {
    if (!eta.empty()) {
        const std::optional<double> value = numberOf(eta);
        if (!value || !(*value > 0 && *value <= 1)) return "--eta-max: eine Zahl über 0 bis 1 erwartet";
        options.limits.etaMax = *value;
    }
    for (auto [text, limit, name] : {std::tuple{&width, &options.limits.width, "--breite"},
                                     std::tuple{&height, &options.limits.greatestHeight, "--hoehe-max"}}) {
        if (text->empty()) continue;
        *limit = numberOf(*text);
        if (!*limit || !(**limit > 0)) return std::string(name) + ": eine Zahl über 0 erwartet (cm)";
    }
    if (!top.empty()) {
        if (top.size() > 3 || top.find_first_not_of("0123456789") != std::string::npos)
            return "--top: eine ganze Zahl von 0 bis 999 erwartet";
        options.limits.top = std::stoi(top);
    }
    return {};
}

}  // namespace

bool asksForDesign(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") return false;
        if (argument == "--bemessen" || argument == "--katalog") return true;
    }
    return false;
}

DesignCall designCallOf(const ProgramCard& card, int argc, char** argv) {
    if (!card.designable)
        return {{},
                "--bemessen und --katalog gelten nur für die Bauteile mit einem Rechteckquerschnitt h, b"};
    DesignOptions options;
    std::string format, eta, width, height, top, sectionFile, line;
    bool design = false, fileGiven = false, optionsEnded = false;
    const ValueOption valueOptions[] = {
        {"--format", &format, false},    {"--eta-max", &eta, false}, {"--breite", &width, false},
        {"--hoehe-max", &height, false}, {"--top", &top, true},      {"--querschnitte", &sectionFile, true},
        {"--werte", &line, true},
    };
    bool valueGiven[std::size(valueOptions)] = {};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        bool* given = nullptr;
        if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
            if (fileGiven) return {{}, "überzähliges Argument „" + shownSafely(argument) + "“"};
            if (argument.empty()) return {{}, "leerer Dateiname"};
            options.source.file = argument;
            fileGiven = true;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--bemessen") given = &design;
        if (argument == "--katalog") given = &options.printList;
        if (argument == "--cp850") given = &options.cp850;
        for (std::size_t k = 0; k < std::size(valueOptions) && !given; ++k) {
            const ValueOption& option = valueOptions[k];
            const bool joined = !option.separate && argument.starts_with(std::string(option.name) + "=");
            if (!joined && !(option.separate && argument == option.name)) continue;
            if (option.separate && i + 1 == argc) return {{}, noValue(option.name)};
            *option.text = joined ? std::string(argument.substr(option.name.size() + 1)) : argv[++i];
            if (option.text->empty()) return {{}, noValue(option.name)};
            given = &valueGiven[k];
        }
        if (!given) return {{}, "unbekannte Option „" + shownSafely(argument) + "“"};
        if (*given) return {{}, std::string(argument.substr(0, argument.find('='))) + " zweimal angegeben"};
        *given = true;
    }
    if (options.printList) {
        if (design || fileGiven || argc - 1 != 1 + 2 * !sectionFile.empty())
            return {{}, "--katalog steht allein oder mit --querschnitte DATEI"};
    } else if (!design) {
        return {{}, "Optionen und Datei nur mit --bemessen"};
    }
    if (!line.empty()) {
        if (fileGiven) return {{}, "--werte oder eine DATEI, nicht beides"};
        if (line.find_first_of("\r\n") != std::string::npos) return {{}, "--werte: eine einzige Zeile"};
        options.source.line = line;
    }
    if (!sectionFile.empty()) options.sectionFile = sectionFile;
    const std::pair<std::string_view, DesignFormat> formats[] = {{"text", DesignFormat::text},
                                                                 {"json", DesignFormat::json},
                                                                 {"csv", DesignFormat::csv},
                                                                 {"bericht", DesignFormat::report}};
    if (!format.empty()) {
        const auto known = std::find_if(std::begin(formats), std::end(formats),
                                        [&](const auto& f) { return f.first == format; });
        if (known == std::end(formats)) return {{}, "--format: text, json, csv oder bericht erwartet"};
        options.format = known->second;
    }
    if (options.cp850 && options.format != DesignFormat::report)
        return {{}, "--cp850 gilt nur für --format=bericht"};
    if (std::string fault = limitsFault(options, eta, width, height, top); !fault.empty()) return {{}, fault};
    return {options, {}};
}

int runDesign(const ProgramCard& card, const DesignOptions& options) {
    const SectionList list = options.sectionFile ? sectionsFromFile(*options.sectionFile) : builtInSections();
    if (!list.fault.empty()) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(card.name.size()), card.name.data(),
                     list.fault.c_str());
        return notACase;
    }
    if (options.printList) {
        const std::string csv = sectionListCsv(list.sections);
        return std::fwrite(csv.data(), 1, csv.size(), stdout) == csv.size() && std::fflush(stdout) == 0
                   ? allMet
                   : notACase;
    }
    if (const std::string none = noSectionWithin(card, list.sections, options.limits); !none.empty()) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(card.name.size()), card.name.data(),
                     none.c_str());
        return notACase;
    }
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
        return CaseHandling{notMet, {}, withReport ? design.reason : ""};
    };
    return runCaseLines(card.name, designInputs(card), options.source, handle);
}
