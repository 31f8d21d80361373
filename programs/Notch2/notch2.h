#pragma once

// Heel step joint: allowable strut force, notch depth and fore-wood length.
void notch2();
