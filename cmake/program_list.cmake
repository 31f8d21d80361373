# The programs of the suite are named once, by the add_program lines of
# programs/CMakeLists.txt, in their order (the menu last). The suite's build
# checks that those lines are all its add_program calls; the fuzzers'
# project, which builds the routines apart with clang, reads the names from
# the same lines. Both write from them, into their build folder, the table
# of every program's card that the tests and fuzzers link
# (programs/program_list.h) and program_names.txt, one name a line, which
# the scripts loop over.
include_guard(GLOBAL)

# The names of the lines that start with `add_program(`, in order.
function(nadelholz_program_names out)
  file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../programs/CMakeLists.txt calls REGEX "^add_program\\(")
  list(TRANSFORM calls REPLACE "^add_program\\(([A-Za-z0-9_]+).*" "\\1")
  set(${out} ${calls} PARENT_SCOPE)
endfunction()

# Writes program_cards.cpp and program_names.txt into `folder`. Each
# program's folder declares its card `<name in lower case>Card` in
# `<name in lower case>.h`. A file is written only when it changes, so a new
# configure rebuilds nothing.
function(nadelholz_write_program_list folder names)
  set(includes "")
  set(cards "")
  foreach(name IN LISTS names)
    string(TOLOWER ${name} lower)
    string(APPEND includes "#include \"${lower}.h\"\n")
    string(APPEND cards "        &${lower}Card,\n")
  endforeach()
  file(CONFIGURE OUTPUT ${folder}/program_cards.cpp @ONLY CONTENT [=[
// Written by the build from the add_program lines of programs/CMakeLists.txt
// (cmake/program_list.cmake): change those, not this file.
#include "program_list.h"
@includes@
std::span<const ProgramCard* const> programCards() {
    static const ProgramCard* const cards[] = {
@cards@    };
    return cards;
}
]=])
  list(JOIN names "\n" lines)
  file(CONFIGURE OUTPUT ${folder}/program_names.txt @ONLY CONTENT "@lines@\n")
endfunction()
