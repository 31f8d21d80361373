// The one list of the programs, the add_program lines that the build turns
// into programCards() and program_names.txt, against what each program
// brings beside it: its folder with a main, its manual page and, where it
// has a scripted run, its worked example. A program added without one of
// them, or a page or folder left behind, shows here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "program_list.h"
#include "worked_examples.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> listedNames() {
    std::vector<std::string> names;
    for (const ProgramCard* card : programCards()) names.emplace_back(card->name);
    return names;
}

std::set<std::string> listedSet() {
    const std::vector<std::string> names = listedNames();
    return {names.begin(), names.end()};
}

TEST(ProgramList, EveryFolderWithAMainIsAListedProgram) {
    std::set<std::string> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(SOURCE_DIR) / "programs"))
        if (fs::exists(entry.path() / "main.cpp")) folders.insert(entry.path().filename().string());
    EXPECT_EQ(folders, listedSet());
}

TEST(ProgramList, EveryProgramHasItsManualPageAndEveryPageItsProgram) {
    std::set<std::string> pages;
    const std::string suffix = ".1.in";
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(SOURCE_DIR) / "man" / "src")) {
        const std::string file = entry.path().filename().string();
        if (file.ends_with(suffix)) pages.insert(file.substr(0, file.size() - suffix.size()));
    }
    EXPECT_EQ(pages, listedSet());
}

// The menu has no scripted run, so no worked example.
TEST(ProgramList, EveryProgramWithAScriptedRunHasAWorkedExample) {
    std::set<std::string> scripted;
    for (const ProgramCard* card : programCards())
        if (!card->inputs.empty()) scripted.emplace(card->name);
    std::set<std::string> exemplified;
    for (const WorkedExample& example : workedExamples()) exemplified.emplace(example.program);
    EXPECT_EQ(exemplified, scripted);
}

TEST(ProgramList, TheScriptsReadTheSameNamesInTheSameOrder) {
    std::ifstream file(PROGRAM_NAMES_FILE);
    ASSERT_TRUE(file) << PROGRAM_NAMES_FILE;
    std::vector<std::string> names;
    for (std::string name; std::getline(file, name);) names.push_back(name);
    EXPECT_EQ(names, listedNames());
}

}  // namespace
