#pragma once

// Section values of a solid round timber section.
void roundsec();
