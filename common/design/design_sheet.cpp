/*
 * Renders each design line as one HTML section appended to a string the caller owns. The first
 * call of write puts the document's start before its section, and finish closes the document only
 * if that happened, so finish belongs after the last write and a run without lines appends
 * nothing. A section states the question, then either the reason why nothing passes or the chosen
 * section's case sheet with a table of the rejected ones.
 */
#include "design_sheet.h"

#include "text_formats.h"

namespace {

std::string etaText(const std::optional<double>& eta) { return eta ? sheetNumber(*eta) : "–"; }

std::string sectionText(const Trial& trial) {
    return sheetNumber(trial.b) + "/" + sheetNumber(trial.h) + " cm (b/h), A = " + sheetNumber(trial.area) +
           " cm²";
}

// Why a lighter section is not chosen: its governing check, or that it
// was not computed, lies outside the checks' range, or exceeds η max.
std::string whyNot(const Trial& trial, double etaMax) {
    // Has to come first, since the lines below read the results. A case stopped by an exceeded
    // limit without results also reads "abgelehnt".
    if (!trial.outcome.results) return trial.outcome.runError != 0 ? "Laufzeitfehler" : "abgelehnt";
    const CaseResults& results = *trial.outcome.results;
    // The search leaves governing empty when a case has no checks; without this test the index
    // below would read an empty optional.
    if (!trial.governing) return "kein Nachweis mit η";
    const CheckOutcome& check = results.checks[*trial.governing];
    // A failed governing check outranks a hint, so a section with both reads "nicht erfüllt".
    if (!check.met) return "nicht erfüllt";
    if (!results.hints.empty()) return "außerhalb des Geltungsbereichs";
    if (trial.largestEta > etaMax) return "η über " + sheetNumber(etaMax);
    // Left over is a section whose governing check is met while another fails, say one met at η
    // 0.95 and one not met at 0.90: the larger ratio governs, not the failure.
    return "nicht erfüllt";
}

class DesignSheetWriter final : public DesignWriter {
public:
    DesignSheetWriter(const ProgramCard& card, const CaseLayout& layout, const DesignQuestion& question,
                      std::string& out)
        : card_(card), layout_(layout), question_(question), inputs_(designInputs(card)), out_(out) {}

    void write(std::int64_t line, const Design& design) override {
        if (!started_) appendSheetStart(out_, card_, layout_, question_.heading);
        started_ = true;
        out_ += "<section class=\"fall\">\n<h2>Bemessung, Zeile " + std::to_string(line) + "</h2>\n";
        appendQuestion(design);
        if (design.passing.empty()) {
            // The search's reason, as the text output gives it.
            out_ += "<p class=\"abgelehnt\">✘ " + htmlEscaped(design.reason);
            // With onlyReserveMissed, closest is the lightest section that meets every check but
            // exceeds η max. Closest can also be empty; then the reason stands alone.
            if (design.closest)
                out_ += std::string(design.onlyReserveMissed ? "; am leichtesten: " : "; am nächsten: ") +
                        sectionText(*design.closest) + ", η = " + etaText(design.closest->governingEta()) +
                        ".";
            out_ += "</p>\n";
        } else {
            out_ += "<h3>Gewählt: " + sectionText(design.passing.front()) + "</h3>\n";
            appendCaseBody(out_, card_, design.passing.front().outcome);
            appendLighter(design);
        }
        appendCaseFooter(out_, card_, line);
        out_ += "</section>\n";
    }

    void finish() override {
        if (started_) appendSheetEnd(out_);
    }

private:
    void appendQuestion(const Design& design) {
        out_ += "<h3>Aufgabe</h3>\n<table class=\"kopf\">\n";
        // The search fills entered in the order of designInputs, without b and h and with a demand
        // last, so one index serves both. It is shorter when the dialog stopped early, hence the
        // dash.
        for (std::size_t i = 0; i < inputs_.size(); ++i)
            out_ += "<tr><th>" + htmlEscaped(inputs_[i].symbol) + "</th><td>" +
                    htmlEscaped(inputs_[i].meaning) + ": " +
                    (i < design.entered.size() ? enteredNumber(design.entered[i]) : "–") + " " +
                    htmlEscaped(inputs_[i].unit) + "</td></tr>\n";
        out_ += "<tr><th>Liste</th><td>" +
                (question_.sectionFile ? "Datei " + htmlEscaped(*question_.sectionFile)
                                       : std::string("eingebaute Liste der Schnittholzquerschnitte")) +
                "</td></tr>\n<tr><th>Vorgaben</th><td>" + limitsText() + "</td></tr>\n</table>\n";
    }

    // Width and height are exact, leastWidth and greatestHeight are bounds, as the search applies
    // them. The caller inserts the text unescaped, which ≤ and ≥ allow but < would not.
    std::string limitsText() const {
        const DesignLimits& limits = question_.limits;
        std::string text = "η ≤ " + sheetNumber(limits.etaMax);
        if (limits.width) text += ", b = " + sheetNumber(*limits.width) + " cm";
        if (limits.leastWidth) text += ", b ≥ " + sheetNumber(*limits.leastWidth) + " cm";
        if (limits.height) text += ", h = " + sheetNumber(*limits.height) + " cm";
        if (limits.greatestHeight) text += ", h ≤ " + sheetNumber(*limits.greatestHeight) + " cm";
        return text;
    }

    void appendLighter(const Design& design) {
        out_ += "<h3>Leichtere Querschnitte</h3>\n";
        // The search fills this list only when called with keepLighter, so the sentence below
        // holds only for such a design.
        if (design.lighter.empty()) {
            out_ += "<p>Keiner: der gewählte ist der leichteste der Liste.</p>\n";
            return;
        }
        out_ +=
            "<table class=\"leichter\">\n<thead><tr><th>b/h [cm]</th><th class=\"zahl\">A [cm²]</th>"
            "<th>maßgebend</th><th class=\"zahl\">η</th><th>Ergebnis</th></tr></thead>\n<tbody>\n";
        // Failing sections of the same area as the chosen one are listed too.
        for (const Trial& trial : design.lighter) {
            const std::string governing =
                trial.governing ? htmlEscaped(trial.outcome.results->checks[*trial.governing].name) : "–";
            out_ += "<tr><td>" + sheetNumber(trial.b) + "/" + sheetNumber(trial.h) +
                    "</td><td class=\"zahl\">" + sheetNumber(trial.area) + "</td><td>" + governing +
                    "</td><td class=\"zahl\">" + etaText(trial.governingEta()) +
                    "</td><td><span class=\"nein\">✘ " + whyNot(trial, question_.limits.etaMax) +
                    "</span></td></tr>\n";
        }
        out_ += "</tbody>\n</table>\n";
    }

    // The card and the output string are held by reference and must outlive the writer; layout and
    // question are copies.
    const ProgramCard& card_;
    CaseLayout layout_;
    DesignQuestion question_;
    std::vector<InputField> inputs_;
    std::string& out_;
    bool started_ = false;
};

}  // namespace

std::unique_ptr<DesignWriter> makeDesignSheetWriter(const ProgramCard& card, const CaseLayout& layout,
                                                    const DesignQuestion& question, std::string& out) {
    return std::make_unique<DesignSheetWriter>(card, layout, question, out);
}
