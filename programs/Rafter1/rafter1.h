#pragma once

// Single-span rafter of a pitched roof under dead load, snow and wind.
void rafter1();
