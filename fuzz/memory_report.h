// The reports a fuzzed session saved, in the order it opened them.
#pragma once

#include <string>
#include <vector>

struct MemoryFile {
    std::string name;  // as typed, in code page 850
    std::string bytes;
    bool closed = false;
};

std::vector<MemoryFile>& memoryFiles();
