#pragma once

// Buckling check of a pinned softwood column under a vertical load and a
// lateral line load, about both axes.
void colum3();
