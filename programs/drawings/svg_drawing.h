// The small drawings of the static systems a calculation sheet shows, one
// writer for all fourteen programs: lines, arrows, supports, dimension lines
// and labels in an inline SVG of 360 × 200 px. It lives beside the programs
// and not in common/: only the programs' cards draw, and the sheet that
// prints a drawing reaches it through the card alone. The beams and the
// sections, which have no family folder, draw with it here.
//
// Every coordinate is written clamped into the picture, and a value that is
// no number is written as 0: a case with absurd values still gives a valid
// picture, however wrong its proportions. The drawings themselves keep
// their geometry sane first; this is the last guard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "case_outcome.h"

struct Point {
    double x, y;
};

inline constexpr double drawingWidth = 360, drawingHeight = 200;

enum class Anchor { start, middle, end };

class SvgDrawing {
public:
    // `description` becomes the picture's aria-label.
    explicit SvgDrawing(std::string_view description);

    void line(Point from, Point to, double width = 1);
    void dashedLine(Point from, Point to);  // an axis: dash-dot, thin
    void polyline(const std::vector<Point>& points, double width = 1);
    void polygon(const std::vector<Point>& points, bool filled = false);
    void rectangle(Point topLeft, double width, double height);
    void circle(Point centre, double radius);
    void text(Point at, std::string_view utf8, Anchor anchor = Anchor::middle);
    // A line with its head at `to`.
    void arrow(Point from, Point to);
    // A row of arrows from the line `from`–`to` toward the member, `depth`
    // above it along `normal` (a unit vector pointing away from the member).
    void uniformLoad(Point from, Point to, Point normal, double depth);
    // A wall the member is fixed in: a line across `at` along `along`,
    // hatched on the side away from `toward` (the member's direction).
    void fixedSupport(Point at, Point along, Point toward);
    // A triangle under `at`; a roller adds a second line under it.
    void pinnedSupport(Point at, bool roller = false);
    // The same turned sideways: the triangle to the right of `at` (for a
    // column's head, which is held sideways).
    void sidewaysPinnedSupport(Point at, bool roller);
    // A dimension line from `from` to `to` with ticks, the label beside it
    // at `labelOffset`: negative above a horizontal line or left of a
    // vertical one, positive below or right.
    void dimension(Point from, Point to, std::string_view label, double labelOffset = -5);
    // An arc of radius r round `centre` from angle `fromDegrees` to
    // `toDegrees`, counterclockwise as an engineer reads it (y up).
    void angleArc(Point centre, double radius, double fromDegrees, double toDegrees);

    std::string svg() const;

private:
    std::string description_;
    std::string body_;
};

// ----- Numbers and labels --------------------------------------------------

// A number with a decimal comma, at most `digits` significant digits and no
// trailing zeros: an entered value at 10 shows as typed (the stored 0.2 is
// 0.19999999999709), a result at 4 as a drawing needs it. 1e30 is "1e30".
std::string decimalText(double value, int digits = 10);

// x within [low, high]; a value that is no number becomes `low`.
double clamped(double x, double low, double high);

// What a drawing reads of its case: the entered values by the card's
// symbols, the results by theirs. A value the case never reached is absent.
class CaseValues {
public:
    explicit CaseValues(const CaseOutcome& outcome) : outcome_(outcome) {}

    std::optional<double> entered(std::string_view symbol) const;
    std::optional<double> result(std::string_view symbol) const;
    // The entered value when it is a finite number above 0, else `fallback`:
    // the length a drawing can take to scale.
    double positiveOr(std::string_view symbol, double fallback) const;
    // The entered value when finite, else 0: a load whose sign and presence count.
    double signedOr0(std::string_view symbol) const;
    // "l = 4 m" with the card's unit ("α = 35°"), "l" alone for a value
    // never entered.
    std::string label(std::string_view symbol) const;
    // The same in a unit of the drawing's choice, where the card's names two.
    std::string label(std::string_view symbol, std::string_view unit) const;
    // A result with 4 digits: "F = 23,45 kN"; `shown` alone without one.
    std::string resultLabel(std::string_view symbol, std::string_view shown, std::string_view unit) const;

private:
    const CaseOutcome& outcome_;
};

// The width and height in px of a section b × h drawn within `maxSide`.
Point sectionSize(double b, double h, double maxSide);

// The section b × h beside the system, to scale within `maxSide` px, with
// `labels` one under another below it.
void drawSection(SvgDrawing& drawing, Point centre, double b, double h, double maxSide,
                 const std::vector<std::string>& labels);
