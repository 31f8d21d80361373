#include "section_search.h"

#include <algorithm>
#include <limits>

#include "batch.h"
#include "scripted_case.h"

namespace {

bool isSectionInput(const InputField& input) { return input.symbol == "h" || input.symbol == "b"; }

// A section as b and h of the program, each orientation once.
struct Orientation {
    std::string bText, hText;  // as typed into the dialog
    double b, h;
    bool preferred;
};

std::vector<Orientation> orientationsOf(const std::vector<Section>& sections, const DesignLimits& limits) {
    std::vector<Orientation> all;
    auto add = [&](const std::string& bText, const std::string& hText, double b, double h, bool preferred) {
        // Skipped before computing: a section the user excluded costs nothing.
        if (limits.width && b != *limits.width) return;
        if (limits.greatestHeight && h > *limits.greatestHeight) return;
        all.push_back({bText, hText, b, h, preferred});
    };
    for (const Section& s : sections) {
        add(s.bText, s.hText, s.b, s.h, s.preferred);
        if (s.b != s.h) add(s.hText, s.bText, s.h, s.b, s.preferred);
    }
    // Lightest first; on equal area the preferred size, then the smaller h.
    std::stable_sort(all.begin(), all.end(), [](const Orientation& x, const Orientation& y) {
        if (x.b * x.h != y.b * y.h) return x.b * x.h < y.b * y.h;
        if (x.preferred != y.preferred) return x.preferred;
        return x.h < y.h;
    });
    return all;
}

// A check met without a ratio governs nothing; one not met without a
// ratio governs everything.
double etaKey(const CheckOutcome& check) {
    if (check.utilisation) return *check.utilisation;
    return check.met ? 0 : std::numeric_limits<double>::infinity();
}

void judge(Trial& trial) {
    trial.largestEta = std::numeric_limits<double>::infinity();
    if (!trial.outcome.results) return;
    const std::vector<CheckOutcome>& checks = trial.outcome.results->checks;
    for (std::size_t i = 0; i < checks.size(); ++i)
        if (!trial.governing || etaKey(checks[i]) > etaKey(checks[*trial.governing])) trial.governing = i;
    trial.largestEta = trial.governing ? etaKey(checks[*trial.governing]) : 0;
}

bool passes(const Trial& trial, const DesignLimits& limits) {
    return trial.outcome.results && trial.outcome.results->met() && trial.largestEta <= limits.etaMax;
}

// Close to passing: computed, within the range of its checks.
bool sound(const Trial& trial) { return trial.outcome.results && trial.outcome.results->hints.empty(); }

class Search {
public:
    Search(const ProgramCard& card, const std::vector<std::string>& lineValues)
        : card_(card), lineValues_(lineValues) {}

    // The values of the whole case: the section's at the places of h and b.
    std::vector<std::string> caseValues(const Orientation& o) const {
        std::vector<std::string> values;
        std::size_t next = 0;
        for (const InputField& input : card_.inputs) {
            if (input.symbol == "h")
                values.push_back(o.hText);
            else if (input.symbol == "b")
                values.push_back(o.bText);
            else
                values.push_back(lineValues_[next++]);
        }
        return values;
    }

    Trial run(const Orientation& o, bool withReport) const {
        Trial trial{o.bText,
                    o.hText,
                    o.b,
                    o.h,
                    o.b * o.h,
                    o.preferred,
                    ScriptedCase(caseValues(o), withReport).run(card_.routine),
                    std::nullopt,
                    0};
        judge(trial);
        return trial;
    }

    // Where the dialog refused a value: none, or the line's own value.
    std::string refusal(const Orientation& o, const CaseOutcome& outcome) const {
        if (!outcome.refused || isSectionInput(card_.inputs[outcome.entered.size()])) return {};
        return ::refusal(card_.inputs, caseValues(o), outcome.entered.size());
    }

private:
    const ProgramCard& card_;
    const std::vector<std::string>& lineValues_;
};

std::vector<double> lineEntered(const ProgramCard& card, const std::vector<double>& entered) {
    std::vector<double> line;
    for (std::size_t i = 0; i < entered.size() && i < card.inputs.size(); ++i)
        if (!isSectionInput(card.inputs[i])) line.push_back(entered[i]);
    return line;
}

}  // namespace

std::optional<double> Trial::governingEta() const {
    if (!governing) return std::nullopt;
    return outcome.results->checks[*governing].utilisation;
}

std::vector<InputField> designInputs(const ProgramCard& card) {
    std::vector<InputField> inputs;
    for (const InputField& input : card.inputs)
        if (!isSectionInput(input)) inputs.push_back(input);
    return inputs;
}

Design designSection(const ProgramCard& card, const std::vector<std::string>& lineValues,
                     const std::vector<Section>& sections, const DesignLimits& limits, bool withReport,
                     bool keepLighter) {
    const Search search(card, lineValues);
    Design design;
    std::optional<Orientation> chosen;
    for (const Orientation& o : orientationsOf(sections, limits)) {
        Trial trial = search.run(o, false);
        if (design.entered.empty()) design.entered = lineEntered(card, trial.outcome.entered);
        if (design.refusal = search.refusal(o, trial.outcome); !design.refusal.empty()) return design;
        if (passes(trial, limits)) {
            if (!chosen) chosen = o;
            design.passing.push_back(std::move(trial));
            // Lightest first: the rest can only be heavier.
            if (design.passing.size() > static_cast<std::size_t>(limits.top)) break;
            continue;
        }
        if (keepLighter && design.passing.empty()) design.lighter.push_back(trial);
        if (design.passing.empty() && sound(trial) &&
            (!design.closest || trial.largestEta < design.closest->largestEta)) {
            design.closest = std::move(trial);
        }
    }
    if (chosen) design.closest.reset();
    if (chosen && withReport) design.passing.front() = search.run(*chosen, true);
    return design;
}
