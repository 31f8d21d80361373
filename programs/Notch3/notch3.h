#pragma once

// Double step joint: allowable strut force, the two notch depths and the two
// fore-wood lengths.
void notch3();
