#include "beam_drawings.h"

#include <cmath>

#include "svg_drawing.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// The span of every horizontal beam, the section beside it on the right.
constexpr Point spanStart{30, 120}, spanEnd{250, 120};
constexpr Point sectionCentre{315, 62};
constexpr double sectionSide = 44;
constexpr double loadDepth = 28;

// A load acting downward is drawn above the beam, one acting upward below it.
Point loadSide(double load) { return {0, load < 0 ? 1.0 : -1.0}; }

void drawSpanDimension(SvgDrawing& drawing, const std::string& label, double y = 178) {
    drawing.dimension({spanStart.x, y}, {spanEnd.x, y}, label);
}

void drawSimpleSpan(SvgDrawing& drawing) {
    drawing.line(spanStart, spanEnd, 3);
    drawing.pinnedSupport(spanStart);
    drawing.pinnedSupport(spanEnd, true);
}

void drawRectangularSection(SvgDrawing& drawing, const CaseValues& values,
                            std::vector<std::string> more = {}) {
    std::vector<std::string> labels = {values.label("h"), values.label("b")};
    labels.insert(labels.end(), more.begin(), more.end());
    drawSection(drawing, sectionCentre, values.positiveOr("b", 10), values.positiveOr("h", 20), sectionSide,
                labels);
}

// The load's label above its arrows, or below them for an upward load.
void labelLoad(SvgDrawing& drawing, double load, double x, const std::string& label) {
    const double y = load < 0 ? spanStart.y + loadDepth + 14 : spanStart.y - loadDepth - 6;
    drawing.text({x, y}, label);
}

// The three timbers one above the other, b × 3h to scale, joined by a bolt
// through all three or by a connector in each joint.
void drawCompositeSection(SvgDrawing& drawing, const CaseValues& values, bool connectors) {
    const double b = values.positiveOr("b", 10), h = values.positiveOr("h", 20);
    const std::string d =
        connectors ? "Dübel " + values.label("d", "mm") : "Bolzen " + values.label("d", "cm");
    drawSection(drawing, sectionCentre, b, 3 * h, sectionSide, {values.label("h"), values.label("b"), d});
    const Point size = sectionSize(b, 3 * h, sectionSide);
    const double left = sectionCentre.x - size.x / 2, top = sectionCentre.y - size.y / 2;
    for (int joint = 1; joint <= 2; ++joint) {
        const double y = top + size.y * joint / 3;
        drawing.line({left, y}, {left + size.x, y}, 0.7);
        if (connectors) drawing.rectangle({sectionCentre.x - 5, y - 2}, 10, 4);
    }
    if (!connectors) drawing.line({sectionCentre.x, top - 3}, {sectionCentre.x, top + size.y + 3}, 1.5);
}

}  // namespace

std::string drawUniformlyLoadedJoist(const CaseOutcome& outcome) {
    const CaseValues values(outcome);
    SvgDrawing drawing("Einfeldträger mit Gleichlast q");
    const double q = values.result("q").value_or(1);
    drawing.uniformLoad(spanStart, spanEnd, loadSide(q), loadDepth);
    drawSimpleSpan(drawing);
    labelLoad(drawing, q, (spanStart.x + spanEnd.x) / 2, values.resultLabel("q", "q", "N/m"));
    drawing.text({10, 16}, values.label("g") + "   " + values.label("p"), Anchor::start);
    drawing.text({10, 30}, values.label("e"), Anchor::start);
    drawSpanDimension(drawing, values.label("l"));
    drawRectangularSection(drawing, values);
    return drawing.svg();
}

std::string drawPointLoadedJoist(const CaseOutcome& outcome) {
    const CaseValues values(outcome);
    SvgDrawing drawing("Einfeldträger mit Einzellast F");
    const double F = values.signedOr0("F");
    // A load outside the supports is drawn at the nearer one.
    const double at = clamped(values.signedOr0("x") / values.positiveOr("l", 1), 0, 1);
    const Point foot = {spanStart.x + (spanEnd.x - spanStart.x) * at, spanStart.y - 2};
    const Point tail = {foot.x, foot.y - 50};
    if (F > 0) drawing.arrow(tail, foot);
    if (F < 0) drawing.arrow(foot, tail);
    drawing.text({tail.x, tail.y - 6}, values.label("F"));
    drawSimpleSpan(drawing);
    drawing.dimension({spanStart.x, 152}, {foot.x, 152}, values.label("x"));
    drawSpanDimension(drawing, values.label("l"));
    drawRectangularSection(drawing, values);
    return drawing.svg();
}

std::string drawCantilever(const CaseOutcome& outcome) {
    const CaseValues values(outcome);
    SvgDrawing drawing("Eingespannter Kragarm mit Gleichlast q");
    const Point fixedEnd = {spanStart.x + 20, spanStart.y};
    const double q = values.signedOr0("q");
    if (q != 0) drawing.uniformLoad(fixedEnd, spanEnd, loadSide(q), loadDepth);
    labelLoad(drawing, q, (fixedEnd.x + spanEnd.x) / 2, values.label("q"));
    drawing.line(fixedEnd, spanEnd, 3);
    drawing.fixedSupport(fixedEnd, {0, 1}, {1, 0});
    drawing.dimension({fixedEnd.x, 178}, {spanEnd.x, 178}, values.label("l"));
    drawRectangularSection(drawing, values);
    return drawing.svg();
}

// The rafter rises from its foot at the pitch drawn, its horizontal length
// as long as the picture allows at that pitch.
std::string drawRafter(const CaseOutcome& outcome) {
    const CaseValues values(outcome);
    SvgDrawing drawing("Einfeldsparren mit der Dachneigung α");
    const double pitch = clamped(values.signedOr0("α"), 0, 70);
    const double slope = std::tan(pitch * pi / 180);
    const double maxRun = 200, maxRise = 110;
    const double run = maxRun * slope > maxRise ? maxRise / slope : maxRun;
    const Point foot = {40, 160}, top = {foot.x + run, foot.y - run * slope};
    drawing.uniformLoad(foot, top, {0, -1}, loadDepth);
    // Right of the upper support, where neither rafter nor load reaches.
    drawing.text({top.x + 14, top.y - 12}, values.resultLabel("q", "q", "kN/m²"), Anchor::start);
    drawing.line(foot, top, 3);
    drawing.pinnedSupport(foot);
    drawing.pinnedSupport(top, true);
    drawing.angleArc(foot, 34, 0, pitch);
    drawing.line(foot, {foot.x + 44, foot.y}, 0.6);
    drawing.text({foot.x + 40, foot.y - 6}, values.label("α"), Anchor::start);
    drawing.dimension({foot.x, 190}, {top.x, 190}, values.label("l"));
    const double b = values.positiveOr("b", 10), h = values.positiveOr("h", 20);
    drawSection(drawing, {322, 30}, b, h, 36, {});
    double y = 70;
    for (std::string_view symbol : {"h", "b", "e", "g1", "g2", "g3"}) {
        drawing.text({355, y}, values.label(symbol), Anchor::end);
        y += 13;
    }
    return drawing.svg();
}

// The beam of three timbers in elevation with its bolts or connectors at
// their spacing, and its section of the three timbers.
std::string drawCompositeBeam(const CaseOutcome& outcome) {
    const CaseValues values(outcome);
    const bool connectors = values.entered("Verbindung") == 2.0;
    SvgDrawing drawing(connectors ? "Dreiteiliger Biegeträger mit Dübeln"
                                  : "Dreiteiliger Biegeträger mit Bolzen");
    const double layer = 7, top = spanStart.y - 3 * layer;
    drawing.uniformLoad({spanStart.x, top}, {spanEnd.x, top}, {0, -1}, loadDepth);
    drawing.text({(spanStart.x + spanEnd.x) / 2, top - loadDepth - 6},
                 values.resultLabel("zulQ", "zul q", "kN/m"));
    drawing.rectangle({spanStart.x, top}, spanEnd.x - spanStart.x, 3 * layer);
    for (int joint = 1; joint <= 2; ++joint)
        drawing.line({spanStart.x, top + joint * layer}, {spanEnd.x, top + joint * layer}, 0.7);
    // As many as the spacing gives over the span, within what can be told apart.
    const double spacing = values.positiveOr("e", 1) / 100;
    const int count = static_cast<int>(clamped(std::round(values.positiveOr("l", 1) / spacing), 2, 24));
    const double pitch = (spanEnd.x - spanStart.x) / count;
    for (int i = 0; i < count; ++i) {
        const double x = spanStart.x + pitch * (i + 0.5);
        if (connectors)
            for (int joint = 1; joint <= 2; ++joint)
                drawing.rectangle({x - 2, top + joint * layer - 2}, 4, 4);
        else
            drawing.line({x, top - 2}, {x, spanStart.y + 2}, 1.2);
    }
    const double middle = spanStart.x + pitch * (count / 2 - 0.5);
    drawing.dimension({middle, 148}, {middle + pitch, 148}, values.label("e"), 12);
    drawing.pinnedSupport(spanStart);
    drawing.pinnedSupport(spanEnd, true);
    drawSpanDimension(drawing, values.label("l"));
    drawCompositeSection(drawing, values, connectors);
    return drawing.svg();
}
