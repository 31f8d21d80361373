// Runs a test inside a fresh empty directory, where the reports land.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Creates a new directory under /tmp and moves the whole process into it, so files written under
// relative names land there; the destructor moves back and deletes it with its contents. The
// working directory belongs to the process, so nested instances must end in reverse order.
class TempDirectory {
public:
    TempDirectory() : previous_(std::filesystem::current_path()) {
        char pattern[] = "/tmp/nadelholz-test-XXXXXX";
        path_ = mkdtemp(pattern);
        std::filesystem::current_path(path_);
    }
    ~TempDirectory() {
        // Leaving comes before deleting, so the process does not stand in a removed directory.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

    const std::string& path() const { return path_; }

    // The names of the files in it, sorted.
    std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The same names separated by "|".
    std::string names() const {
        std::string all;
        for (const std::string& name : fileNames()) all += (all.empty() ? "" : "|") + name;
        return all;
    }

    // A relative `name` resolves against the current directory; a file that cannot be opened reads
    // as "".
    static std::string contents(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path previous_;
    std::string path_;
};
