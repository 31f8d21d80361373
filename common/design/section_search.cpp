#include "section_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "batch.h"
#include "case_writers.h"
#include "checks.h"
#include "cp850.h"
#include "entry.h"
#include "scripted_case.h"
#include "text_formats.h"

namespace {

bool isSectionInput(const InputField& input) { return input.symbol == "h" || input.symbol == "b"; }

// A section as b and h of the program, in one orientation.
struct Orientation {
    std::string bText, hText;  // as typed into the dialog
    double b, h;
    bool preferred;
};

// Skipped before computing: a section the member or the user excludes
// costs nothing.
bool within(const ProgramCard& card, const DesignLimits& limits, double b, double h) {
    if (card.designedUpright && h < b) return false;
    if (limits.width && b != *limits.width) return false;
    if (limits.leastWidth && b < *limits.leastWidth) return false;
    if (limits.height && h != *limits.height) return false;
    return !(limits.greatestHeight && h > *limits.greatestHeight);
}

// Lightest first; among equal areas the computed η decides (`betterOfEqualArea`).
std::vector<Orientation> orientationsOf(const ProgramCard& card, const std::vector<Section>& sections,
                                        const DesignLimits& limits) {
    std::vector<Orientation> all;
    auto add = [&](const std::string& bText, const std::string& hText, double b, double h, bool preferred) {
        if (within(card, limits, b, h)) all.push_back({bText, hText, b, h, preferred});
    };
    for (const Section& s : sections) {
        add(s.bText, s.hText, s.b, s.h, s.preferred);
        if (s.b != s.h) add(s.hText, s.bText, s.h, s.b, s.preferred);
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const Orientation& x, const Orientation& y) { return x.b * x.h < y.b * y.h; });
    return all;
}

// Of two passing sections of equal area the one with more reserve, then
// the preferred size, then the lower one.
bool betterOfEqualArea(const Trial& x, const Trial& y) {
    if (x.largestEta != y.largestEta) return x.largestEta < y.largestEta;
    if (x.preferred != y.preferred) return x.preferred;
    return x.h < y.h;
}

// A check met without a ratio governs nothing; one not met without a
// ratio governs everything.
double etaKey(const CheckOutcome& check) {
    if (check.utilisation) return *check.utilisation;
    return check.met ? 0 : std::numeric_limits<double>::infinity();
}

bool computed(const Trial& trial) { return trial.outcome.results && trial.outcome.runError == 0; }

void judge(Trial& trial) {
    trial.largestEta = std::numeric_limits<double>::infinity();
    if (!computed(trial)) return;
    const std::vector<CheckOutcome>& checks = trial.outcome.results->checks;
    for (std::size_t i = 0; i < checks.size(); ++i)
        if (!trial.governing || etaKey(checks[i]) > etaKey(checks[*trial.governing])) trial.governing = i;
    trial.largestEta = trial.governing ? etaKey(checks[*trial.governing]) : 0;
}

bool passes(const Trial& trial, const DesignLimits& limits) {
    return trial.meetsEveryCheck() && trial.largestEta <= limits.etaMax;
}

class Search {
public:
    Search(const ProgramCard& card, const std::vector<std::string>& lineValues)
        : card_(card), lineValues_(lineValues) {}

    // The values of the whole case: the section's at the places of h and b;
    // a demand, last on the line, is no input of the routine.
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
        Trial trial{o.bText, o.hText, o.b, o.h, o.b * o.h, o.preferred, {}, std::nullopt, 0};
        ScriptedCase scripted(caseValues(o), withReport);
        if (card_.designDemand)
            trial.outcome =
                scripted.run(card_.routine, [this](CaseResults& results) { judgeDemand(results); });
        else
            trial.outcome = scripted.run(card_.routine);
        judge(trial);
        return trial;
    }

    // Where the dialog refused a value: none, or the line's own value.
    std::string refusal(const Orientation& o, const CaseOutcome& outcome) const {
        if (!outcome.refused || isSectionInput(card_.inputs[outcome.entered.size()])) return {};
        return ::refusal(card_.inputs, caseValues(o), outcome.entered.size());
    }

    // The line's values as the dialog stored them, the demand last.
    std::vector<double> entered(const CaseOutcome& outcome) const {
        std::vector<double> line;
        for (std::size_t i = 0; i < outcome.entered.size() && i < card_.inputs.size(); ++i)
            if (!isSectionInput(card_.inputs[i])) line.push_back(outcome.entered[i]);
        if (storedDemand_) line.push_back(*storedDemand_);
        return line;
    }

private:
    // Within the case: the demand is stored as the dialog stores a typed
    // value, and the check divides stored values, so whatever faults is
    // this case's run error.
    void judgeDemand(CaseResults& results) const {
        const DesignDemand& demand = *card_.designDemand;
        const Real48 load = parseTypedNumber(lineValues_.back()).value;
        // A card names a result its routine stores; none would be a card's fault, which no section passes.
        const Real48 capacity = results.valueOf(demand.result).value_or(0);
        const Check check{demand.check, &capacity, Limit(load), CheckRule::atLeast};
        results.checks.push_back({check.name, static_cast<double>(static_cast<long double>(capacity)),
                                  static_cast<double>(check.limit.value()), check.met(),
                                  check.utilisation()});
        storedDemand_ = static_cast<double>(static_cast<long double>(load));
    }

    const ProgramCard& card_;
    const std::vector<std::string>& lineValues_;
    mutable std::optional<double> storedDemand_;
};

std::string sectionName(double b, double h) { return commaNumberText(b) + "/" + commaNumberText(h); }

bool rejectedInput(const Trial& t) {
    return t.outcome.runError != 0 || (!t.outcome.results && !t.outcome.exceeded);
}

// Why the line is no design when every section refuses its input: the
// program's rejection or run error, the same whatever the section.
std::string refusedByEverySection(const std::vector<Trial>& trials) {
    if (!std::all_of(trials.begin(), trials.end(), rejectedInput)) return {};
    const CaseOutcome& first = trials.front().outcome;
    if (first.runError != 0) return "in jedem Querschnitt RunError #" + std::to_string(first.runError);
    std::string text = cp850::toUtf8(first.rejection);
    text.erase(text.find_last_not_of(' ') + 1);
    return "in jedem Querschnitt abgewiesen: „" + text + "“";
}

// A hint every computed section carries, in either orientation the
// search tries, comes from the line, not from the section.
std::optional<std::string_view> hintOfTheLine(const std::vector<Trial>& trials, bool turnedTried) {
    std::vector<const Trial*> done;
    for (const Trial& t : trials)
        if (computed(t)) done.push_back(&t);
    if (done.empty()) return std::nullopt;
    const bool bothWays =
        !turnedTried || (std::any_of(done.begin(), done.end(), [](const Trial* t) { return t->b <= t->h; }) &&
                         std::any_of(done.begin(), done.end(), [](const Trial* t) { return t->b >= t->h; }));
    if (!bothWays) return std::nullopt;
    for (std::string_view hint : done.front()->outcome.results->hints)
        if (std::all_of(done.begin(), done.end(), [&](const Trial* t) {
                return std::ranges::find(t->outcome.results->hints, hint) != t->outcome.results->hints.end();
            }))
            return hint;
    return std::nullopt;
}

// A check no sound section meets and none gives a ratio: no size mends it
// (an uplift, a limit of zero).
std::optional<std::string_view> checkNoSectionMeets(const std::vector<const Trial*>& sound) {
    const std::vector<CheckOutcome>& checks = sound.front()->outcome.results->checks;
    for (std::size_t i = 0; i < checks.size(); ++i)
        if (std::all_of(sound.begin(), sound.end(), [i](const Trial* t) {
                const CheckOutcome& check = t->outcome.results->checks[i];
                return !check.met && !check.utilisation;
            }))
            return checks[i].name;
    return std::nullopt;
}

// When none passes: why, and the section to show beside it, if any.
void explainNone(const std::vector<Trial>& trials, const DesignLimits& limits, bool turnedTried,
                 Design& design) {
    if (design.refusal = refusedByEverySection(trials); !design.refusal.empty()) return;
    const auto lightestMeeting = std::ranges::find_if(trials, &Trial::meetsEveryCheck);
    if (lightestMeeting != trials.end()) {
        design.closest = *lightestMeeting;
        design.onlyReserveMissed = true;
        const Trial& mostReserve = *std::ranges::min_element(
            trials, {}, [](const Trial& t) { return t.meetsEveryCheck() ? t.largestEta : HUGE_VAL; });
        design.reason = "jeder Nachweis ist erfüllt, aber in keinem Querschnitt mit η ≤ " +
                        commaNumberText(limits.etaMax) + " (das kleinste η hat " + mostReserve.name() + ": " +
                        commaNumberText(std::round(mostReserve.largestEta * 1000) / 1000) + ")";
        return;
    }
    std::vector<const Trial*> sound;
    for (const Trial& t : trials)
        if (t.sound()) sound.push_back(&t);
    if (sound.empty()) {
        const auto exceeded =
            std::ranges::find_if(trials, [](const Trial& t) { return t.outcome.exceeded.has_value(); });
        if (const auto hint = hintOfTheLine(trials, turnedTried))
            design.reason = "in keinem Querschnitt nachgewiesen: " + std::string(*hint);
        else if (exceeded != trials.end())
            design.reason =
                std::string(exceeded->outcome.exceeded->condition) + " ist in keinem Querschnitt erfüllt";
        else
            design.reason = "kein Querschnitt ließ sich im Bereich der Nachweise rechnen";
        return;
    }
    if (const auto check = checkNoSectionMeets(sound)) {
        design.reason = "„" + std::string(*check) + "“ ist in keinem Querschnitt erfüllt";
        return;
    }
    design.reason = "kein Querschnitt der Liste erfüllt alle Nachweise";
    for (const Trial* t : sound)
        if (t->governingEta() &&
            std::ranges::all_of(t->outcome.results->checks,
                                [](const CheckOutcome& c) { return c.utilisation.has_value(); }) &&
            (!design.closest || t->largestEta < design.closest->largestEta))
            design.closest = *t;
}

// What decided a choice when no lighter section within the checks' range
// was computed at all, each failing on a limit first: that limit, with the
// heaviest lighter section that came nearest to it (a limit is an upper
// bound).
std::string decidingLimit(const std::vector<Trial>& trials, const Trial& chosen) {
    const Trial* nearest = nullptr;
    for (const Trial& t : trials) {
        if (t.area >= chosen.area) continue;
        if (t.sound()) return {};
        if (t.outcome.exceeded && (!nearest || t.outcome.exceeded->value <= nearest->outcome.exceeded->value))
            nearest = &t;
    }
    if (!nearest) return {};
    const ExceededLimit& limit = *nearest->outcome.exceeded;
    return std::string(limit.condition) + " entscheidet: " + nearest->name() + " hat " +
           std::string(limit.symbol) + " = " + commaNumberText(limit.value);
}

}  // namespace

std::optional<double> Trial::governingEta() const {
    if (!governing) return std::nullopt;
    return outcome.results->checks[*governing].utilisation;
}

bool Trial::sound() const { return computed(*this) && outcome.results->hints.empty(); }

bool Trial::meetsEveryCheck() const { return sound() && outcome.results->met(); }

std::string Trial::name() const { return sectionName(b, h); }

std::vector<InputField> designInputs(const ProgramCard& card) {
    std::vector<InputField> inputs;
    for (const InputField& input : card.inputs)
        if (!isSectionInput(input)) inputs.push_back(input);
    if (card.designDemand) inputs.push_back(card.designDemand->input);
    return inputs;
}

std::string noSectionWithin(const ProgramCard& card, const std::vector<Section>& sections,
                            const DesignLimits& limits) {
    if (!orientationsOf(card, sections, limits).empty()) return {};
    std::vector<std::string> terms;
    if (limits.width) terms.push_back("b = " + commaNumberText(*limits.width) + " cm");
    if (limits.leastWidth) terms.push_back("b ≥ " + commaNumberText(*limits.leastWidth) + " cm");
    if (limits.height) terms.push_back("h = " + commaNumberText(*limits.height) + " cm");
    if (limits.greatestHeight) terms.push_back("h ≤ " + commaNumberText(*limits.greatestHeight) + " cm");
    std::string text = "keine Querschnitte mit ";
    for (std::size_t i = 0; i < terms.size(); ++i) text += (i == 0 ? "" : ", ") + terms[i];
    return text;
}

Design designSection(const ProgramCard& card, const std::vector<std::string>& lineValues,
                     const std::vector<Section>& sections, const DesignLimits& limits, bool withReport,
                     bool keepLighter) {
    const Search search(card, lineValues);
    const std::vector<Orientation> order = orientationsOf(card, sections, limits);
    std::vector<Trial> trials;
    trials.reserve(order.size());
    Design design;
    for (std::size_t first = 0, end = 0; first < order.size(); first = end) {
        const double area = order[first].b * order[first].h;
        std::vector<Trial> passingOfArea;
        for (end = first; end < order.size() && order[end].b * order[end].h == area; ++end) {
            trials.push_back(search.run(order[end], false));
            if (design.refusal = search.refusal(order[end], trials.back().outcome); !design.refusal.empty())
                return design;
            if (passes(trials.back(), limits)) passingOfArea.push_back(trials.back());
        }
        std::stable_sort(passingOfArea.begin(), passingOfArea.end(), betterOfEqualArea);
        for (Trial& t : passingOfArea) design.passing.push_back(std::move(t));
        // Lightest first: the rest can only be heavier.
        if (design.passing.size() > static_cast<std::size_t>(limits.top)) break;
    }
    if (!trials.empty()) design.entered = search.entered(trials.front().outcome);
    if (design.passing.empty()) {
        if (!trials.empty()) explainNone(trials, limits, !card.designedUpright, design);
        return design;
    }
    if (design.passing.size() > static_cast<std::size_t>(limits.top) + 1)
        design.passing.erase(design.passing.begin() + limits.top + 1, design.passing.end());
    design.reason = decidingLimit(trials, design.passing.front());
    if (keepLighter) {
        const double chosenArea = design.passing.front().area;
        for (const Trial& t : trials)
            if (t.area <= chosenArea && !passes(t, limits)) design.lighter.push_back(t);
    }
    if (withReport) {
        const Trial& chosen = design.passing.front();
        design.passing.front() =
            search.run({chosen.bText, chosen.hText, chosen.b, chosen.h, chosen.preferred}, true);
    }
    return design;
}
