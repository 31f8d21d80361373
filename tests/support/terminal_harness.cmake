# The pseudo-terminal harness (terminal_session.h) as a library of its own:
# the tests, the screen pictures and the benchmark (built without the
# tests) all include this file.
include_guard(GLOBAL)

find_library(VTERM_LIBRARY vterm)
find_path(VTERM_INCLUDE_DIR vterm.h)
if(NOT VTERM_LIBRARY OR NOT VTERM_INCLUDE_DIR)
  message(FATAL_ERROR
    "libvterm not found (library: ${VTERM_LIBRARY}, header: ${VTERM_INCLUDE_DIR}); "
    "the pseudo-terminal harness needs it: install libvterm-dev")
endif()

add_library(terminal_harness STATIC
  ${CMAKE_CURRENT_LIST_DIR}/terminal_session.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf8.cpp
)
target_include_directories(terminal_harness PUBLIC ${CMAKE_CURRENT_LIST_DIR} PRIVATE ${VTERM_INCLUDE_DIR})
target_link_libraries(terminal_harness PRIVATE ${VTERM_LIBRARY} util)
# GCC 12 at -O3 takes a string appended to a string for overlapping copies
# (its bug 105329); the harness builds its cell texts that way.
target_compile_options(terminal_harness PRIVATE -Wno-restrict)
