#pragma once

// Section values of a solid rectangular timber section.
void rectsec();
