#pragma once

// Cantilever arm under a uniform load, its own weight included.
void canti1();
