#pragma once

// Buckling check of a softwood cantilever column under an eccentric
// vertical load and lateral loads.
void colum4();
