// The drawing of each program's static system that a calculation sheet
// shows: for every program's worked examples and for a table of awkward
// cases (zero, negative and huge values, no values at all, and with them
// rejections and run errors), run as scripted cases in memory, the drawing
// is well-formed XML, writes only finite coordinates inside its picture,
// loads nothing from outside and is labelled with the values typed. A few
// cases pin that the picture follows the values: where a load stands, at
// which angle a member lies, which loads have arrows. The worked examples'
// drawings are written to build/test/drawings/ to be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform.h"
#include "program_list.h"
#include "scripted_case.h"
#include "worked_examples.h"

namespace {

// ----- A minimal reader of the drawing's XML ------------------------------

struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;
};

struct ReadXml {
    std::vector<Element> elements;  // in document order, the root first
    std::string error;              // empty when well-formed
};

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':'; }

// Character data and attribute values: an '&' only as one of XML's entities.
bool entitiesWellFormed(std::string_view text) {
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
        const std::string_view rest = text.substr(at);
        if (!rest.starts_with("&amp;") && !rest.starts_with("&lt;") && !rest.starts_with("&gt;") &&
            !rest.starts_with("&quot;") && !rest.starts_with("&apos;"))
            return false;
    }
    return true;
}

// Elements, attributes in double quotes, every tag closed in order, one
// root, no processing instruction, comment or doctype (none is written).
ReadXml readXml(std::string_view xml) {
    ReadXml read;
    std::vector<std::size_t> open;
    std::size_t at = 0;
    auto fail = [&](std::string why) {
        read.error = why + " at " + std::to_string(at);
        return read;
    };
    auto readName = [&] {
        const std::size_t start = at;
        while (at < xml.size() && isNameCharacter(xml[at])) ++at;
        return std::string(xml.substr(start, at - start));
    };
    auto skipBlanks = [&] {
        while (at < xml.size() && std::isspace(static_cast<unsigned char>(xml[at]))) ++at;
    };
    while (at < xml.size()) {
        if (xml[at] != '<') {
            const std::size_t end = std::min(xml.find('<', at), xml.size());
            const std::string_view text = xml.substr(at, end - at);
            if (!entitiesWellFormed(text) || text.find('>') != std::string_view::npos)
                return fail("bad text");
            if (open.empty() && text.find_first_not_of(" \n") != std::string_view::npos)
                return fail("text outside the root");
            if (!open.empty()) read.elements[open.back()].text += text;
            at = end;
            continue;
        }
        ++at;
        if (at < xml.size() && xml[at] == '/') {
            ++at;
            const std::string name = readName();
            if (open.empty() || read.elements[open.back()].name != name)
                return fail("unbalanced </" + name + ">");
            open.pop_back();
            skipBlanks();
            if (at >= xml.size() || xml[at++] != '>') return fail("bad closing tag");
            continue;
        }
        if (open.empty() && !read.elements.empty()) return fail("a second root");
        Element element;
        element.name = readName();
        if (element.name.empty()) return fail("no element name");
        bool closed = false;
        while (true) {
            skipBlanks();
            if (at >= xml.size()) return fail("unended tag");
            if (xml.substr(at, 2) == "/>") {
                at += 2;
                closed = true;
                break;
            }
            if (xml[at] == '>') {
                ++at;
                break;
            }
            const std::string attribute = readName();
            if (attribute.empty() || xml.substr(at, 2) != "=\"") return fail("bad attribute");
            at += 2;
            const std::size_t end = xml.find('"', at);
            if (end == std::string_view::npos) return fail("unended attribute");
            const std::string_view value = xml.substr(at, end - at);
            if (value.find('<') != std::string_view::npos || !entitiesWellFormed(value))
                return fail("bad attribute value");
            if (!element.attributes.emplace(attribute, value).second) return fail("attribute twice");
            at = end + 1;
        }
        read.elements.push_back(std::move(element));
        if (!closed) open.push_back(read.elements.size() - 1);
    }
    if (!open.empty()) return fail("unclosed <" + read.elements[open.back()].name + ">");
    if (read.elements.empty()) return fail("no element");
    return read;
}

// ----- What every drawing must be -----------------------------------------

// A number as SVG writes it, and nothing else: no nan, no inf.
std::optional<double> finiteNumber(std::string_view text) {
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value) ||
        copy.find_first_of("nNiI") != std::string::npos)
        return std::nullopt;
    return value;
}

std::vector<double> numbersOf(std::string_view list) {
    std::vector<double> numbers;
    std::string item;
    for (char c : std::string(list) + " ") {
        if (c == ' ' || c == ',') {
            if (!item.empty()) numbers.push_back(finiteNumber(item).value_or(NAN));
            item.clear();
        } else {
            item += c;
        }
    }
    return numbers;
}

struct Drawing {
    ReadXml xml;
    std::string texts;  // every <text>'s content, one a line
};

// Well-formed, self-contained, every coordinate finite and within the
// viewBox; `context` names the case in a failure.
Drawing checkedDrawing(const std::string& svg, const std::string& context) {
    SCOPED_TRACE(context);
    Drawing drawing{readXml(svg), ""};
    EXPECT_EQ(drawing.xml.error, "") << svg;
    if (!drawing.xml.error.empty()) return drawing;
    const Element& root = drawing.xml.elements.front();
    EXPECT_EQ(root.name, "svg");
    EXPECT_EQ(root.attributes.at("xmlns"), "http://www.w3.org/2000/svg");
    EXPECT_EQ(root.attributes.at("role"), "img");
    EXPECT_FALSE(root.attributes.at("aria-label").empty());
    EXPECT_EQ(root.attributes.at("font-family"), "sans-serif");
    const std::vector<double> box = numbersOf(root.attributes.at("viewBox"));
    if (box.size() != 4) {
        ADD_FAILURE() << "viewBox " << root.attributes.at("viewBox");
        return drawing;
    }
    EXPECT_EQ(root.attributes.at("width"), "360");
    EXPECT_EQ(root.attributes.at("height"), "200");
    for (std::string_view outside : {"<script", "href", "url(", "@import", "@font-face"})
        EXPECT_EQ(svg.find(outside), std::string::npos) << outside;

    const auto within = [&](double value, bool across) {
        return across ? value >= box[0] && value <= box[0] + box[2]
                      : value >= box[1] && value <= box[1] + box[3];
    };
    for (const Element& element : drawing.xml.elements) {
        if (element.name == "text") drawing.texts += element.text + "\n";
        for (const auto& [name, value] : element.attributes) {
            const bool across = name == "x" || name == "x1" || name == "x2" || name == "cx";
            const bool down = name == "y" || name == "y1" || name == "y2" || name == "cy";
            if (across || down) {
                const std::optional<double> number = finiteNumber(value);
                EXPECT_TRUE(number && within(*number, across)) << element.name << " " << name << "=" << value;
            }
            if (name == "points") {
                const std::vector<double> numbers = numbersOf(value);
                EXPECT_EQ(numbers.size() % 2, 0u) << value;
                for (std::size_t i = 0; i < numbers.size(); ++i)
                    EXPECT_TRUE(within(numbers[i], i % 2 == 0)) << element.name << " points=" << value;
            }
        }
        if (element.name == "circle") {
            const double cx = *finiteNumber(element.attributes.at("cx")),
                         cy = *finiteNumber(element.attributes.at("cy"));
            const std::optional<double> r = finiteNumber(element.attributes.at("r"));
            EXPECT_TRUE(r && within(cx - *r, true) && within(cx + *r, true) && within(cy - *r, false) &&
                        within(cy + *r, false))
                << "circle r=" << element.attributes.at("r");
        }
    }
    for (std::string_view word : {"nan", "NaN", "inf", "Inf"})
        EXPECT_EQ(drawing.texts.find(word), std::string::npos);
    return drawing;
}

// An entered value as its label shows it: as typed, with a decimal comma
// and without the zeros that end a fraction ("1.0" is "1").
std::string shownAsTyped(std::string typed) {
    for (char& c : typed)
        if (c == '.') c = ',';
    if (typed.find(',') != std::string::npos && typed.find_first_of("eE") == std::string::npos) {
        typed.erase(typed.find_last_not_of('0') + 1);
        if (typed.back() == ',') typed.pop_back();
    }
    return typed;
}

// Every value the case entered labels the drawing as "symbol = value"; a
// choice (no unit, Compo1's connection) is drawn, not written.
void expectLabels(const Drawing& drawing, const CaseOutcome& outcome, const std::vector<std::string>& typed) {
    for (std::size_t i = 0; i < outcome.entered.size() && i < outcome.layout.inputs.size(); ++i) {
        const InputField& input = outcome.layout.inputs[i];
        if (input.unit.empty()) continue;
        const std::string label = std::string(input.symbol) + " = " + shownAsTyped(typed[i]);
        EXPECT_NE(drawing.texts.find(label), std::string::npos) << label << " in\n" << drawing.texts;
    }
}

std::vector<const ProgramCard*> drawnPrograms() {
    std::vector<const ProgramCard*> cards;
    for (const ProgramCard* card : programCards())
        if (!card->inputs.empty()) cards.push_back(card);
    return cards;
}

std::string lineOf(const std::vector<std::string>& values) {
    std::string line;
    for (const std::string& value : values) line += (line.empty() ? "" : ";") + value;
    return line;
}

std::string drawingOf(const ProgramCard& card, const std::vector<std::string>& values,
                      CaseOutcome* outcome = nullptr) {
    CaseOutcome ran = ScriptedCase(values, false).run(card.routine);
    std::string svg = card.drawSystem(ran);
    if (outcome) *outcome = std::move(ran);
    return svg;
}

// ----- Every program ------------------------------------------------------

// Each case runs and is drawn as in a scripted run, with the traps of
// invalid operations, divisions by zero and overflows armed: a case's run
// error becomes its outcome, and a drawing that divides by zero ends this
// test in a signal, as it would end the run.
class SystemDrawing : public testing::Test {
protected:
    void SetUp() override { installFaultTraps(); }
};

TEST_F(SystemDrawing, EveryProgramWithInputsDrawsItsSystem) {
    EXPECT_EQ(drawnPrograms().size(), 14u);
    for (const ProgramCard* card : drawnPrograms()) EXPECT_NE(card->drawSystem, nullptr) << card->name;
}

// Each worked example's drawing, checked and written out to be looked at.
TEST_F(SystemDrawing, WorkedExamplesAreLabelledWithTheirValues) {
    const std::filesystem::path folder = DRAWINGS_DIR;
    std::filesystem::create_directories(folder);
    std::map<std::string_view, int> written;
    for (const WorkedExample& example : workedExamples()) {
        const ProgramCard& card = programCard(example.program);
        const std::vector<std::string> typed = typedValues(example);
        CaseOutcome outcome;
        const std::string svg = drawingOf(card, typed, &outcome);
        ASSERT_TRUE(outcome.results) << example.program << " " << example.line;
        expectLabels(checkedDrawing(svg, std::string(example.program) + " " + lineOf(typed)), outcome, typed);
        const int n = ++written[example.program];
        std::ofstream(folder /
                      (std::string(example.program) + (n == 1 ? "" : "-" + std::to_string(n)) + ".svg"))
            << svg;
    }
}

// The first worked example with each value in turn made zero, negative or
// huge, every value at once so, and no value at all: still a valid picture
// labelled with what was entered. Among them are cases the program rejects,
// cases that end in a run error and cases refused before any value.
TEST_F(SystemDrawing, AwkwardValuesStillGiveAValidPicture) {
    int rejected = 0, runErrors = 0, incomplete = 0;
    for (const ProgramCard* card : drawnPrograms()) {
        std::vector<std::string> example;
        for (const WorkedExample& worked : workedExamples())
            if (worked.program == card->name && example.empty()) example = typedValues(worked);
        std::vector<std::vector<std::string>> cases = {{}};
        for (const std::string awkward : {"0", "-2", "1e30", "1e-30"}) {
            cases.emplace_back(example.size(), awkward);
            for (std::size_t i = 0; i < example.size(); ++i) {
                cases.push_back(example);
                cases.back()[i] = awkward;
            }
        }
        for (const std::vector<std::string>& values : cases) {
            CaseOutcome outcome;
            const std::string svg = drawingOf(*card, values, &outcome);
            expectLabels(checkedDrawing(svg, std::string(card->name) + " " + lineOf(values)), outcome,
                         values);
            rejected += !outcome.rejection.empty();
            runErrors += outcome.runError != 0;
            incomplete += outcome.entered.size() < card->inputs.size();
        }
    }
    EXPECT_GT(rejected, 0);
    EXPECT_GT(runErrors, 0);
    EXPECT_GT(incomplete, 0);
}

// ----- The picture follows the values -------------------------------------

std::vector<std::vector<double>> pointsOf(const Drawing& drawing, std::string_view element, bool filled) {
    std::vector<std::vector<double>> all;
    for (const Element& e : drawing.xml.elements)
        if (e.name == element && e.attributes.contains("fill") == filled)
            all.push_back(numbersOf(e.attributes.at("points")));
    return all;
}

// The tips of the arrows: each arrowhead is a filled triangle, its first
// point the tip.
std::vector<std::pair<double, double>> arrowTips(const Drawing& drawing) {
    std::vector<std::pair<double, double>> tips;
    for (const std::vector<double>& head : pointsOf(drawing, "polygon", true))
        tips.emplace_back(head[0], head[1]);
    return tips;
}

TEST_F(SystemDrawing, PointLoadStandsAtItsPlaceInTheSpan) {
    // The span is drawn from 30 to 250 px.
    const std::pair<std::string, double> rows[] = {{"1", 85}, {"3", 195}, {"0", 30}, {"9", 250}, {"-1", 30}};
    for (const auto& [x, tip] : rows) {
        const std::vector<std::string> values = {x, "10", "4", "20", "10"};
        const Drawing drawing = checkedDrawing(drawingOf(programCard("Joist2"), values), lineOf(values));
        ASSERT_EQ(arrowTips(drawing).size(), 1u) << x;
        EXPECT_DOUBLE_EQ(arrowTips(drawing)[0].first, tip) << x;
    }
}

double degreesOf(double dx, double dy) { return std::atan2(-dy, dx) * 180 / 3.14159265358979323846; }

TEST_F(SystemDrawing, RafterAndStrutLieAtTheirAngle) {
    for (const std::string pitch : {"10", "35", "60"}) {
        const std::vector<std::string> rafter = {"0,55", "0,2", "0,2", pitch, "4", "80", "20", "10"};
        const Drawing roof = checkedDrawing(drawingOf(programCard("Rafter1"), rafter), lineOf(rafter));
        int members = 0;
        for (const Element& e : roof.xml.elements)
            if (e.name == "line" && e.attributes.at("stroke-width") == "3.0") {
                ++members;
                const double dx = std::stod(e.attributes.at("x2")) - std::stod(e.attributes.at("x1"));
                const double dy = std::stod(e.attributes.at("y2")) - std::stod(e.attributes.at("y1"));
                EXPECT_NEAR(degreesOf(dx, dy), std::stod(pitch), 0.2) << "Rafter1 " << pitch;
            }
        EXPECT_EQ(members, 1);

        for (std::string_view program : {"Notch1", "Notch2", "Notch3"}) {
            const std::vector<std::string> joint = {"14", "10", "16", pitch};
            const Drawing drawing = checkedDrawing(drawingOf(programCard(program), joint), lineOf(joint));
            // The member first, then the strut, whose last two points are
            // the ends of its far cut, square to its axis.
            const std::vector<std::vector<double>> outlines = pointsOf(drawing, "polygon", false);
            ASSERT_GE(outlines.size(), 2u);
            const std::vector<double>& strut = outlines[1];
            const std::size_t n = strut.size();
            EXPECT_NEAR(degreesOf(strut[n - 2] - strut[n - 4], strut[n - 1] - strut[n - 3]),
                        std::stod(pitch) + 90, 0.5)
                << program << " " << pitch;
        }
    }
}

// Colum4 draws an arrow only for a load that is not zero, and points it
// as the load's sign says: V down onto the head when it presses, Hf and qz
// onto the column's left face (143 px) when they act to the right, onto its
// right face (157 px) when they act to the left.
TEST_F(SystemDrawing, CantileverColumnDrawsTheLoadsThatAct) {
    struct Row {
        std::vector<std::string> values;  // H, h, b, V, ez, Hf, x, qz
        std::size_t arrows;
        std::vector<double> tipsAcross;  // of the horizontal loads
    };
    const Row rows[] = {
        {{"3", "24", "16", "40", "5", "0", "3", "0"}, 1, {}},
        {{"3", "24", "16", "0", "0", "0", "0", "0"}, 0, {}},
        {{"3", "24", "16", "0", "0", "2", "1,5", "0"}, 1, {143}},
        {{"3", "24", "16", "0", "0", "-2", "1,5", "0"}, 1, {157}},
        {{"3", "24", "16", "0", "0", "0", "0", "0,5"}, 7, {143, 143, 143, 143, 143, 143, 143}},
        {{"3", "24", "16", "-40", "0", "0", "0", "-0,5"}, 8, {157, 157, 157, 157, 157, 157, 157}},
    };
    for (const Row& row : rows) {
        const Drawing drawing =
            checkedDrawing(drawingOf(programCard("Colum4"), row.values), lineOf(row.values));
        const std::vector<std::pair<double, double>> tips = arrowTips(drawing);
        EXPECT_EQ(tips.size(), row.arrows) << lineOf(row.values);
        std::vector<double> across;
        for (const auto& [x, y] : tips)
            if (y > 41) across.push_back(x);  // not V's, which ends above the head at 40 px
        EXPECT_EQ(across, row.tipsAcross) << lineOf(row.values);
    }
    const Drawing pulled = checkedDrawing(
        drawingOf(programCard("Colum4"), {"3", "24", "16", "-40", "0", "0", "0", "0"}), "V < 0");
    ASSERT_EQ(arrowTips(pulled).size(), 1u);
    EXPECT_LT(arrowTips(pulled)[0].second, 20);  // pointing up, away from the head
}

// The section to scale: b across, h down.
TEST_F(SystemDrawing, RectangleKeepsTheProportionsOfItsSides) {
    const std::pair<std::vector<std::string>, double> rows[] = {
        {{"20", "10", "6"}, 0.5}, {{"10", "20", "6"}, 2}, {{"12", "12", "6"}, 1}};
    for (const auto& [values, ratio] : rows) {
        const Drawing drawing = checkedDrawing(drawingOf(programCard("Rectsec"), values), lineOf(values));
        const std::vector<double> corners = pointsOf(drawing, "polygon", false).at(0);
        EXPECT_NEAR((corners[2] - corners[0]) / (corners[5] - corners[3]), ratio, 0.01) << lineOf(values);
    }
}

}  // namespace
