#include "step_joint_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "svg_drawing.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// The connecting member lies along the bottom, its top at tieTop; the strut
// comes down from the upper right and bears on it through the notches, the
// fore-wood reaching left to the member's end. The strut and the member's
// depths share one scale; the angle is drawn as entered within 5° to 75°,
// the range the tables hold and a little beyond.
constexpr double tieTop = 105, frontFace = 150, tieEnd = 275;
constexpr double deepest = 56;  // px, of the member and of the strut

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point times(Point a, double f) { return {a.x * f, a.y * f}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

struct JointFrame {
    double angle;       // radians
    Point along;        // the strut's axis, up to the right
    Point across;       // toward the strut's upper edge
    double scale;       // px per cm
    double tieDepth;    // px
    double strutDepth;  // px
};

JointFrame frameOf(const CaseValues& values) {
    const double angle = clamped(values.signedOr0("α"), 5, 75) * pi / 180;
    const double h = values.positiveOr("h", 20), hA = values.positiveOr("hA", 20);
    const double scale = deepest / std::max(h, hA);
    return {.angle = angle,
            .along = {std::cos(angle), -std::sin(angle)},
            .across = {-std::sin(angle), -std::cos(angle)},
            .scale = scale,
            .tieDepth = clamped(hA * scale, 8, deepest),
            .strutDepth = clamped(h * scale, 8, deepest)};
}

// A notch depth to scale, within what the member can show; a quarter of it
// where the case has none. A flat strut's notch runs out long behind its
// face: the `notches` of a joint together stay within about 100 px of it.
double depthOf(const CaseValues& values, const JointFrame& frame, std::string_view symbol, int notches) {
    const double deepest = std::min(frame.tieDepth * 0.6, 100 * std::tan(frame.angle) / notches);
    const std::optional<double> depth = values.result(symbol);
    return depth ? clamped(*depth * frame.scale, 2, deepest) : std::min(frame.tieDepth / 4, deepest);
}

// The front step's face halves the angle between the strut's upper edge and
// the member's top: its bottom lies `depth` below the top at `at`.
Point frontNotchBottom(const JointFrame& frame, Point at, double depth) {
    return {at.x + depth * std::tan(frame.angle / 2), at.y + depth};
}

// The heel step's face stands square to the strut's axis.
Point heelNotchBottom(const JointFrame& frame, Point at, double depth) {
    return {at.x + depth * std::tan(frame.angle), at.y + depth};
}

// Where the strut's lower edge, leaving a notch's bottom along the axis,
// comes up to the member's top.
Point backOfNotch(const JointFrame& frame, Point bottom) {
    return plus(bottom, times(frame.along, (bottom.y - tieTop) / std::sin(frame.angle)));
}

// Where the front face, rising from `at` on the member's top, meets the
// strut's upper edge, which lies strutDepth above the lower edge through `bottom`.
Point frontFaceTop(const JointFrame& frame, Point at, Point bottom) {
    const Point up = {-std::sin(frame.angle / 2), -std::cos(frame.angle / 2)};
    const double rise =
        (frame.strutDepth - dot(frame.across, plus(at, times(bottom, -1)))) / std::cos(frame.angle / 2);
    return plus(at, times(up, std::max(rise, 0.0)));
}

// The member with its notch profile (left to right along its top), and the
// strut from its end face (`faceTop` down to `profile`'s bottoms) up to where
// the picture ends.
void drawJoint(SvgDrawing& drawing, const CaseValues& values, const JointFrame& frame, double tieStart,
               const std::vector<Point>& profile, Point faceTop, std::string_view forceSymbol) {
    const double tieBottom = tieTop + frame.tieDepth;
    std::vector<Point> tie = {{tieStart, tieTop}};
    tie.insert(tie.end(), profile.begin(), profile.end());
    tie.insert(tie.end(), {{tieEnd, tieTop}, {tieEnd, tieBottom}, {tieStart, tieBottom}});
    drawing.polygon(tie);

    const Point lowest = profile[profile.size() - 2];  // the last notch's bottom
    const double length = std::clamp(
        std::min((lowest.y - frame.strutDepth * std::cos(frame.angle) - 12) / std::sin(frame.angle),
                 (345 - lowest.x) / std::cos(frame.angle)),
        20.0, 170.0);
    const Point farLower = plus(lowest, times(frame.along, length));
    const Point farUpper = plus(farLower, times(frame.across, frame.strutDepth));
    std::vector<Point> strut = {faceTop};
    strut.insert(strut.end(), profile.begin() + 1, profile.end() - 1);
    strut.insert(strut.end(), {farLower, farUpper});
    drawing.polygon(strut);

    const Point back = profile.back();
    drawing.angleArc(back, 30, 0, frame.angle * 180 / pi);
    // A flat strut leaves no room above the member: the label goes into it.
    const double labelHeight = frame.angle < 15 * pi / 180 ? tieTop + 13 : tieTop - 4;
    drawing.text({std::min(back.x + 34, 290.0), labelHeight}, values.label("α"), Anchor::start);
    drawing.dimension({tieEnd + 6, tieTop}, {tieEnd + 6, tieBottom}, values.label("hA"), 4);

    const Point arrowOffset = times(frame.across, frame.strutDepth + 10);
    const Point tail = plus(plus(lowest, times(frame.along, length * 0.8)), arrowOffset);
    drawing.arrow(tail, plus(plus(lowest, times(frame.along, length * 0.5)), arrowOffset));
    drawing.text({tail.x, tail.y - 6}, values.resultLabel(forceSymbol, "F", "kN"), Anchor::end);

    drawSection(drawing, {40, 32}, values.positiveOr("b", 10), values.positiveOr("h", 20), 32,
                {values.label("h"), values.label("b")});
}

// A notch depth's label left of the front face, with a leader to its bottom.
void labelDepth(SvgDrawing& drawing, const std::string& label, double y, Point bottom) {
    drawing.text({frontFace - 24, y}, label, Anchor::end);
    drawing.line({frontFace - 22, y - 4}, bottom, 0.5);
}

// The fore-wood length, from the member's end to a notch's face on its top.
void dimensionForeWood(SvgDrawing& drawing, const JointFrame& frame, double tieStart, double face,
                       double below, const std::string& label) {
    const double y = tieTop + frame.tieDepth + below;
    drawing.dimension({tieStart, y}, {face, y}, label, 11);
}

double tieStartFor(const CaseValues& values, const JointFrame& frame, std::string_view lengthSymbol) {
    const std::optional<double> length = values.result(lengthSymbol);
    return frontFace - (length ? clamped(*length * frame.scale, 25, 125) : 60);
}

}  // namespace

std::string drawFrontStep(const CaseOutcome& outcome) {
    const CaseValues values(outcome);
    SvgDrawing drawing("Stirnversatz: Strebe unter dem Winkel α");
    const JointFrame frame = frameOf(values);
    const Point front = {frontFace, tieTop};
    const Point bottom = frontNotchBottom(frame, front, depthOf(values, frame, "tv", 1));
    const double tieStart = tieStartFor(values, frame, "lv");
    drawJoint(drawing, values, frame, tieStart, {front, bottom, backOfNotch(frame, bottom)},
              frontFaceTop(frame, front, bottom), "F");
    labelDepth(drawing, values.resultLabel("tv", "tv", "cm"), tieTop - 6, bottom);
    dimensionForeWood(drawing, frame, tieStart, frontFace, 10, values.resultLabel("lv", "lv", "cm"));
    return drawing.svg();
}

std::string drawHeelStep(const CaseOutcome& outcome) {
    const CaseValues values(outcome);
    SvgDrawing drawing("Fersenversatz: Strebe unter dem Winkel α");
    const JointFrame frame = frameOf(values);
    const Point face = {frontFace, tieTop};
    const Point bottom = heelNotchBottom(frame, face, depthOf(values, frame, "tv", 1));
    const double tieStart = tieStartFor(values, frame, "lv");
    drawJoint(drawing, values, frame, tieStart, {face, bottom, backOfNotch(frame, bottom)},
              plus(bottom, times(frame.across, frame.strutDepth)), "F");
    labelDepth(drawing, values.resultLabel("tv", "tv", "cm"), tieTop - 6, bottom);
    dimensionForeWood(drawing, frame, tieStart, frontFace, 10, values.resultLabel("lv", "lv", "cm"));
    return drawing.svg();
}

// The front step at the front face, then, where the strut's underside comes
// up out of it, the heel step.
std::string drawDoubleStep(const CaseOutcome& outcome) {
    const CaseValues values(outcome);
    SvgDrawing drawing("Doppelter Versatz: Strebe unter dem Winkel α");
    const JointFrame frame = frameOf(values);
    const Point front = {frontFace, tieTop};
    const Point frontBottom = frontNotchBottom(frame, front, depthOf(values, frame, "tv1", 2));
    const Point heel = backOfNotch(frame, frontBottom);
    const Point heelBottom = heelNotchBottom(frame, heel, depthOf(values, frame, "tv2", 2));
    const double tieStart = tieStartFor(values, frame, "lv1");
    drawJoint(drawing, values, frame, tieStart,
              {front, frontBottom, heel, heelBottom, backOfNotch(frame, heelBottom)},
              frontFaceTop(frame, front, heelBottom), "F");
    labelDepth(drawing, values.resultLabel("tv1", "tv1", "cm"), tieTop - 20, frontBottom);
    labelDepth(drawing, values.resultLabel("tv2", "tv2", "cm"), tieTop - 6, heelBottom);
    dimensionForeWood(drawing, frame, tieStart, frontFace, 8, values.resultLabel("lv1", "lv1", "cm"));
    dimensionForeWood(drawing, frame, tieStart, heel.x, 24, values.resultLabel("lv2", "lv2", "cm"));
    return drawing.svg();
}
