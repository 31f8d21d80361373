#pragma once

// Front step joint: allowable strut force, notch depth and fore-wood length.
void notch1();
