#pragma once

// Buckling check of a pinned softwood column under a central force.
void colum2();
