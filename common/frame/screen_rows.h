// The rows every program's screens are made of: the head with the banner
// and title, fixed lines, prompts with their number entry, result rows and
// the rejection of an input.
#pragma once

#include <string_view>
#include <vector>

#include "console.h"
#include "numbers.h"

// The credits line at column 4 of row 2 on every screen and line 2 of every
// report.
std::string_view bannerLine();

// `bannerLine` at (4, 2) and the title lines from (4, 4) down.
void showHead(const std::vector<std::string_view>& title);
// Fixed lines such as a sketch, one a row from `firstRow` down, each at column 4.
void showRows(int firstRow, const std::vector<std::string_view>& rows);
// A rejected input: the message at column 4 of its row, then the wait for
// Enter where someone sees the screen. The program then starts its pass
// again, or ends.
void showRejection(int row, std::string_view message);
// The prompt at (x, y), then `readNumber` right behind it.
void askNumber(int x, int y, std::string_view prompt, Real48& v);
// A result row at column 4: label, number and unit.
void showValue(int row, std::string_view label, long double x, int w, int d, std::string_view unit);
// A row that sets a value beside another (its limit, or the same value in
// other units): label, x, the text between, y, unit.
void showValues(int row, std::string_view label, long double x, int w, int d, std::string_view between,
                long double y, int yw, int yd, std::string_view unit);
