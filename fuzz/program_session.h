// A whole program routine run on the fuzz input as the keys typed, with its
// reports kept in memory.
#pragma once

#include <cstddef>
#include <cstdint>

int runProgramSession(void (*routine)(), const std::uint8_t* data, std::size_t size);
