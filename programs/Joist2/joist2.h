#pragma once

// Floor joist on two supports under one point load, without its own weight.
void joist2();
