#pragma once

// Allowable uniform load of a beam of three equal timbers joined by bolts or
// connectors.
void compo1();
