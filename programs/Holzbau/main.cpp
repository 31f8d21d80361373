#include <limits.h>
#include <unistd.h>

#include <string>

#include "holzbau.h"
#include "linux/terminal.h"

namespace {

// The programs lie beside the menu: in the build folder, or in the bin/ of
// the install prefix.
int startBeside(std::string_view name) {
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self);
    if (n <= 0 || n == sizeof self) return -1;
    std::string path(self, n);
    path = path.substr(0, path.rfind('/') + 1) + std::string(name);
    if (access(path.c_str(), X_OK) != 0) return -1;
    return runProgram(path);
}

}  // namespace

int main() { return runOnTerminal([] { holzbau(startBeside); }); }
