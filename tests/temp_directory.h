// Runs a test inside a fresh empty directory, where the reports land.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempDirectory {
public:
    TempDirectory() : previous_(std::filesystem::current_path()) {
        char pattern[] = "/tmp/nadelholz-test-XXXXXX";
        path_ = mkdtemp(pattern);
        std::filesystem::current_path(path_);
    }
    ~TempDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

    // The names in the directory, sorted, separated by "|".
    std::string names() const {
        std::string all;
        for (auto& entry : std::filesystem::directory_iterator(path_))
            all += (all.empty() ? "" : "|") + entry.path().filename().string();
        return all;
    }

    static std::string contents(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
