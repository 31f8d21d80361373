#pragma once

// Buckling check of a softwood column fixed at its base under a central force.
void colum1();
