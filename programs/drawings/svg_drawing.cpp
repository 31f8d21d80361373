/*
 * Turns drawing calls into SVG markup and the values of a case into numbers and labels for it.
 * Shapes are appended to body_ in the order of the calls, so a later one lies over an earlier one,
 * and svg() wraps the result in its root element. Supports, loads, arrows and dimensions are
 * composed of lines, polygons and text. Coordinates are in picture units with y growing downward,
 * and each is clamped to the picture when written. CaseValues finds inputs and results by symbol,
 * with fallbacks that let a picture be drawn from an incomplete case.
 */
#include "svg_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double pi = 3.14159265358979323846;

// Works byte by byte, which leaves UTF-8 intact: the bytes of a multi-byte character never equal
// one of these ASCII characters. The quote is escaped because the description stands inside an
// attribute.
std::string xmlEscaped(std::string_view utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// One decimal is a tenth of a pixel, finer than any screen shows.
std::string coordinate(double value, double limit) {
    char text[32];
    // Clamping turns NaN into 0.0 and an infinite value into an edge of the picture, so neither
    // nan nor inf reaches the markup, and the text stays short enough for the buffer.
    std::snprintf(text, sizeof text, "%.1f", clamped(value, 0, limit));
    return text;
}

std::string xy(Point p) { return coordinate(p.x, drawingWidth) + "," + coordinate(p.y, drawingHeight); }

// A comma joins x and y, a space separates the points, as in 85.0,35.0 215.0,35.0.
std::string pointsOf(const std::vector<Point>& points) {
    std::string text;
    for (const Point& p : points) {
        if (!text.empty()) text += ' ';
        text += xy(p);
    }
    return text;
}

// Appended piece by piece: GCC 12 warns on "text" + std::string (its bug 105329).
std::string attribute(std::string_view name, double value, double limit) {
    // The leading space lets attributes be strung together directly after the element name.
    std::string text = " ";
    text += name;
    text += "=\"";
    text += coordinate(value, limit);
    text += '"';
    return text;
}

Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point times(Point a, double f) { return {a.x * f, a.y * f}; }

// The unit of a card without its brackets; "" for a choice.
std::string unitOf(std::string_view cardUnit) {
    // The size is tested first because front() and back() are undefined on an empty view. [cm]
    // becomes cm; a text without both brackets is kept whole.
    if (cardUnit.size() >= 2 && cardUnit.front() == '[' && cardUnit.back() == ']')
        cardUnit = cardUnit.substr(1, cardUnit.size() - 2);
    return std::string(cardUnit);
}

// The degree sign follows the number directly, as in 30°, other units after a space, as in 20 cm.
std::string withUnit(std::string text, std::string_view unit) {
    if (unit.empty()) return text;
    return text + (unit == "°" ? "" : " ") + std::string(unit);
}

}  // namespace

SvgDrawing::SvgDrawing(std::string_view description) : description_(description) {}

void SvgDrawing::line(Point from, Point to, double width) {
    char stroke[16];
    std::snprintf(stroke, sizeof stroke, "%.1f", width);
    body_ += "<line" + attribute("x1", from.x, drawingWidth) + attribute("y1", from.y, drawingHeight) +
             attribute("x2", to.x, drawingWidth) + attribute("y2", to.y, drawingHeight) + " stroke-width=\"" +
             stroke + "\"/>\n";
}

void SvgDrawing::dashedLine(Point from, Point to) {
    body_ += "<line" + attribute("x1", from.x, drawingWidth) + attribute("y1", from.y, drawingHeight) +
             attribute("x2", to.x, drawingWidth) + attribute("y2", to.y, drawingHeight) +
             " stroke-width=\"0.6\" stroke-dasharray=\"8 2 2 2\"/>\n";
}

void SvgDrawing::polyline(const std::vector<Point>& points, double width) {
    char stroke[16];
    std::snprintf(stroke, sizeof stroke, "%.1f", width);
    body_ += "<polyline points=\"" + pointsOf(points) + "\" stroke-width=\"" + stroke + "\"/>\n";
}

void SvgDrawing::polygon(const std::vector<Point>& points, bool filled) {
    body_ += "<polygon points=\"" + pointsOf(points) + "\"" + (filled ? " fill=\"black\"" : "") + "/>\n";
}

// Each corner is clamped separately, so a rectangle that overruns the picture is cut off at its
// edge.
void SvgDrawing::rectangle(Point topLeft, double width, double height) {
    polygon({topLeft,
             {topLeft.x + width, topLeft.y},
             {topLeft.x + width, topLeft.y + height},
             {topLeft.x, topLeft.y + height}});
}

void SvgDrawing::circle(Point centre, double radius) {
    // The radius shrinks to what the picture holds round the centre.
    const double cx = clamped(centre.x, 0, drawingWidth), cy = clamped(centre.y, 0, drawingHeight);
    // With the centre already clamped, the distance to the nearest edge cannot be negative; a
    // centre on an edge leaves a radius of 0.
    const double room = std::min({cx, cy, drawingWidth - cx, drawingHeight - cy});
    body_ += "<circle" + attribute("cx", cx, drawingWidth) + attribute("cy", cy, drawingHeight) +
             attribute("r", clamped(radius, 0, room), drawingWidth) + "/>\n";
}

void SvgDrawing::text(Point at, std::string_view utf8, Anchor anchor) {
    // Indexed by the value of Anchor, so the order here has to match its enumerators.
    static constexpr std::string_view anchors[] = {"start", "middle", "end"};
    // Stroke and fill are set here because the root element's black stroke and empty fill would
    // otherwise be inherited and give outlined letters.
    body_ += "<text" + attribute("x", at.x, drawingWidth) + attribute("y", at.y, drawingHeight) +
             " text-anchor=\"" + std::string(anchors[static_cast<int>(anchor)]) +
             "\" stroke=\"none\" fill=\"black\">" + xmlEscaped(utf8) + "</text>\n";
}

void SvgDrawing::arrow(Point from, Point to) {
    line(from, to, 1.2);
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // Without a length there is no direction for the head and the division below would fail;
    // written this way the test also stops NaN.
    if (!(length > 0)) return;
    // The head reaches 7 back from the tip toward the tail and 0.4 · 7 = 2.8 to either side.
    const Point back = times({from.x - to.x, from.y - to.y}, 7 / length);
    const Point side = {-back.y * 0.4, back.x * 0.4};
    polygon({to, plus(plus(to, back), side), plus(plus(to, back), times(side, -1))}, true);
}

// The normal points from the member to the side the load comes from and should have length 1, so
// that depth is the arrows' length.
void SvgDrawing::uniformLoad(Point from, Point to, Point normal, double depth) {
    const Point offset = times(normal, depth);
    line(plus(from, offset), plus(to, offset));
    const int arrows = 7;
    for (int i = 0; i < arrows; ++i) {
        // Dividing by one less than the number of arrows puts the first at t = 0 and the last at t
        // = 1, exactly on the ends.
        const double t = static_cast<double>(i) / (arrows - 1);
        const Point foot = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        arrow(plus(foot, offset), foot);
    }
}

// `along` runs in the plane of the support and `toward` points to the member, both of length 1.
// The hatching goes the other way, behind the line.
void SvgDrawing::fixedSupport(Point at, Point along, Point toward) {
    const Point half = times(along, 16);
    line(plus(at, times(half, -1)), plus(at, half), 2);
    const Point hatch = plus(times(toward, -7), times(along, -5));
    for (int i = -3; i <= 4; ++i) {
        // The strokes start from -3 · 4.5 - 2 = -15.5 to 4 · 4.5 - 2 = 16, within the 16 the line
        // extends to each side.
        const Point start = plus(at, times(along, i * 4.5 - 2));
        line(start, plus(start, hatch), 0.7);
    }
}

// The tip of the triangle is at `at`. A roller gets a plate under the triangle and the ground 4
// lower, the gap marking that it can move.
void SvgDrawing::pinnedSupport(Point at, bool roller) {
    polygon({at, {at.x - 8, at.y + 12}, {at.x + 8, at.y + 12}});
    const double ground = roller ? at.y + 16 : at.y + 12;
    if (roller) line({at.x - 11, at.y + 12}, {at.x + 11, at.y + 12}, 0.8);
    line({at.x - 11, ground}, {at.x + 11, ground}, 1.2);
    for (int i = 0; i < 5; ++i) line({at.x - 9 + i * 5, ground}, {at.x - 13 + i * 5, ground + 4}, 0.7);
}

// The same symbol turned on its side, with the wall to the right of `at`; here the roller's gap
// lies between plate and wall.
void SvgDrawing::sidewaysPinnedSupport(Point at, bool roller) {
    polygon({at, {at.x + 12, at.y - 8}, {at.x + 12, at.y + 8}});
    const double wall = roller ? at.x + 16 : at.x + 12;
    if (roller) line({at.x + 12, at.y - 11}, {at.x + 12, at.y + 11}, 0.8);
    line({wall, at.y - 11}, {wall, at.y + 11}, 1.2);
    for (int i = 0; i < 5; ++i) line({wall, at.y - 9 + i * 5}, {wall + 4, at.y - 13 + i * 5}, 0.7);
}

void SvgDrawing::dimension(Point from, Point to, std::string_view label, double labelOffset) {
    line(from, to, 0.6);
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // The unit normal of the line, along which the end ticks reach 4 each way. With both ends at
    // one point it is set to vertical, which avoids dividing by zero.
    const Point across =
        length > 0 ? Point{-(to.y - from.y) / length, (to.x - from.x) / length} : Point{0, 1};
    for (Point end : {from, to}) line(plus(end, times(across, -4)), plus(end, times(across, 4)), 0.6);
    const Point middle = {(from.x + to.x) / 2, (from.y + to.y) / 2};
    // A mostly horizontal line has its label centred, a positive offset putting it below. Beside a
    // steeper line a positive offset puts it to the right, starting there, and any other ends it
    // at the left; the 4 lowers the baseline so that the text sits about level with the middle.
    if (std::abs(to.x - from.x) >= std::abs(to.y - from.y))
        text({middle.x, middle.y + labelOffset}, label);
    else
        text({middle.x + labelOffset, middle.y + 4}, label, labelOffset > 0 ? Anchor::start : Anchor::end);
}

void SvgDrawing::angleArc(Point centre, double radius, double fromDegrees, double toDegrees) {
    std::vector<Point> arc;
    const int steps = 12;
    for (int i = 0; i <= steps; ++i) {
        const double angle = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * pi / 180;
        // The sine is subtracted because y grows downward, so angles open counterclockwise from
        // the right, as on paper.
        arc.push_back({centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)});
    }
    polyline(arc, 0.7);
}

// Clamping uses drawingWidth and drawingHeight, so those must agree with the 360 by 200 written
// out here. The description is escaped now, whereas body_ had its texts escaped on the way in.
std::string SvgDrawing::svg() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 360 200\" width=\"360\" height=\"200\" "
           "role=\"img\" aria-label=\"" +
           xmlEscaped(description_) +
           "\" font-family=\"sans-serif\" font-size=\"11\" stroke=\"black\" fill=\"none\">\n"
           "<g>\n" +
           body_ + "</g>\n</svg>\n";
}

// ----- Numbers and labels --------------------------------------------------

std::string decimalText(double value, int digits) {
    if (std::isnan(value)) return "keine Zahl";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    if (value == 0) value = 0;  // no "-0"
    char text[40];
    // The precision counts significant digits, not decimals, and %g drops trailing zeros: with 4
    // digits 2.71828 becomes 2.718 and 2.50 becomes 2.5.
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    std::string out = text;
    if (const std::size_t e = out.find('e'); e != std::string::npos) {
        // 1e+30 as 1e30, 1e-05 as 1e-5
        std::string exponent = out.substr(e + 1);
        // The sign has to be read before the erase removes it together with the leading zeros.
        const bool negative = exponent.front() == '-';
        exponent.erase(0, exponent.find_first_not_of("+-0"));
        out = out.substr(0, e + 1) + (negative ? "-" : "") + exponent;
    }
    // The labels are German, so the decimal point becomes a comma.
    if (const std::size_t point = out.find('.'); point != std::string::npos) out[point] = ',';
    return out;
}

double clamped(double x, double low, double high) {
    // NaN needs its own test, since every comparison with it is false and min and max would hand
    // it through.
    if (std::isnan(x)) return low;
    return std::min(std::max(x, low), high);
}

std::optional<double> CaseValues::entered(std::string_view symbol) const {
    const auto& inputs = outcome_.layout.inputs;
    // Values belong to inputs by position; the second bound stops the search where fewer values
    // than inputs are present.
    for (std::size_t i = 0; i < inputs.size() && i < outcome_.entered.size(); ++i)
        if (inputs[i].symbol == symbol) return outcome_.entered[i];
    return std::nullopt;
}

std::optional<double> CaseValues::result(std::string_view symbol) const {
    // A case without results is treated like an unknown symbol, so callers need only one check.
    if (!outcome_.results) return std::nullopt;
    for (const auto& [name, value] : outcome_.results->values)
        if (name == symbol) return value;
    return std::nullopt;
}

double CaseValues::positiveOr(std::string_view symbol, double fallback) const {
    const std::optional<double> value = entered(symbol);
    // Zero, negative, infinite and missing values all yield the fallback, so with a positive
    // fallback the result can serve as a divisor or a size.
    return value && std::isfinite(*value) && *value > 0 ? *value : fallback;
}

double CaseValues::signedOr0(std::string_view symbol) const {
    const std::optional<double> value = entered(symbol);
    // Keeps the sign, from which the drawings choose a load's direction; missing or non-finite
    // input counts as no load.
    return value && std::isfinite(*value) ? *value : 0;
}

std::string CaseValues::label(std::string_view symbol) const {
    std::string unit;
    for (const InputField& input : outcome_.layout.inputs)
        if (input.symbol == symbol) unit = unitOf(input.unit);
    return label(symbol, unit);
}

std::string CaseValues::label(std::string_view symbol, std::string_view unit) const {
    const std::optional<double> value = entered(symbol);
    // Without a value the symbol stands alone, with no unit, so the picture still names the
    // quantity.
    if (!value) return std::string(symbol);
    return withUnit(std::string(symbol) + " = " + decimalText(*value), unit);
}

std::string CaseValues::resultLabel(std::string_view symbol, std::string_view shown,
                                    std::string_view unit) const {
    const std::optional<double> value = result(symbol);
    if (!value) return std::string(shown);
    // Results are cut to four significant digits: 2.71828 shown as q in kN/m reads q = 2,718 kN/m.
    return withUnit(std::string(shown) + " = " + decimalText(*value, 4), unit);
}

Point sectionSize(double b, double h, double maxSide) {
    // A section far out of proportion is drawn at 1 : 12 at most, still
    // plainly a slender one.
    const double ratio = clamped(b / h, 1.0 / 12, 12);
    // The longer side takes maxSide: at 44, b = 10 and h = 20 give 22 by 44, while b = 40 and h =
    // 20 give 44 by 22.
    return ratio >= 1 ? Point{maxSide, maxSide / ratio} : Point{maxSide * ratio, maxSide};
}

void drawSection(SvgDrawing& drawing, Point centre, double b, double h, double maxSide,
                 const std::vector<std::string>& labels) {
    const Point size = sectionSize(b, h, maxSide);
    drawing.rectangle({centre.x - size.x / 2, centre.y - size.y / 2}, size.x, size.y);
    // Measured from maxSide rather than the drawn height, so the labels keep their place whatever
    // the proportions: centre 62 and side 44 put the first at 98, the next at 111.
    double y = centre.y + maxSide / 2 + 14;
    for (const std::string& label : labels) {
        drawing.text({centre.x, y}, label);
        y += 13;
    }
}
