#pragma once

// Floor joist on two supports under a uniform load, its own weight included.
void joist1();
