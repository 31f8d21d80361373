// Two constants as the tables of the trade print them. The programs compute
// with these digits, not with the exact values, and their worked examples
// (the program tests) come out digit for digit only so.
#pragma once

// The radius of gyration of a rectangle per unit of the side it buckles
// across: 0.289 as the tables round it, not 1/√12 = 0.28868.
inline constexpr long double gyrationFactor = 0.289L;

// π as 3.14159, the value the tables use.
inline constexpr long double tablePi = 3.14159L;
