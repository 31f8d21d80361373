// A program's first worked example, for the scripts that run the real
// programs on it (scripts/pictures.sh, bench/batch.sh):
//   worked_example <program>           its line, as a scripted run reads it
//   worked_example --typed <program>   the lines typed in the dialog, one a
//                                      line: the introduction's Enters as
//                                      empty lines, then each value
// Nothing for a program without one (the menu, which has no scripted run).
#include <iostream>
#include <string>
#include <string_view>

#include "worked_examples.h"

namespace {

const WorkedExample* firstExampleOf(std::string_view program) {
    for (const WorkedExample& example : workedExamples())
        if (example.program == program) return &example;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const bool typed = argc == 3 && std::string_view(argv[1]) == "--typed";
    if (argc != 2 && !typed) {
        std::cerr << "usage: worked_example [--typed] <program>\n";
        return 2;
    }
    const WorkedExample* example = firstExampleOf(argv[argc - 1]);
    if (example == nullptr) return 0;
    if (!typed) {
        std::cout << example->line << '\n';
        return 0;
    }
    for (char key : typedKeys(*example)) std::cout << (key == '\r' ? '\n' : key);
    return 0;
}
