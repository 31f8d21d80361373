#!/usr/bin/env bash
# Cross-builds for Windows with MinGW-w64 into build/windows/ and runs the
# Windows tests there under Wine: bash scripts/windows.sh
#
# Until the programs have their Windows platform code, the build is a smoke
# project that this script writes into build/windows/smoke/: GoogleTest from
# Debian's source package, cross-built, checking what the programs rely on
# (the 80-bit long double and its formatting, x87 traps reaching a vectored
# exception handler, exit codes).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/ensure-packages.sh"

ensure_packages "${build_packages[@]}"
ensure_packages --no-recommends "${windows_packages[@]}"

build=$top/build/windows
mkdir -p "$build"

# A private, headless Wine: its prefix lives in the build folder, no window
# is ever tried, the Mono and Gecko installers are skipped and Wine's own
# diagnostics stay off the programs' output.
export WINEPREFIX=$build/wineprefix
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"
# One server for all the runs (it would otherwise start and stop with each
# program), ended however this script ends.
wineserver --persistent
trap 'wineserver --kill' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Creating the Wine prefix $WINEPREFIX" >&2
  wineboot --init >/dev/null 2>&1
fi

smoke=$build/smoke
mkdir -p "$smoke"
cat >"$smoke/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.20)
project(windows_smoke CXX C)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
add_executable(smoke_test smoke_test.cpp)
target_link_libraries(smoke_test GTest::gtest_main)
enable_testing()
include(GoogleTest)
gtest_discover_tests(smoke_test DISCOVERY_MODE PRE_TEST)
EOF
cat >"$smoke/smoke_test.cpp" <<'EOF'
#include <gtest/gtest.h>
#include <windows.h>

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <sstream>

TEST(LongDouble, IsTheX87ExtendedType) {
    EXPECT_EQ(LDBL_MANT_DIG, 64);
    EXPECT_EQ(LDBL_MAX_EXP, 16384);
}

TEST(LongDouble, FormatsAndParsesEveryDigit) {
    struct Case { const char* format; long double value; const char* text; };
    const Case cases[] = {
        {"%.20Lf", 1.0L / 3.0L, "0.33333333333333333334"},
        {"%Le", LDBL_MAX, "1.189731e+4932"},
        {"%.21Lg", 2.5e-3L, "0.00249999999999999999995"},
        {"%.3Lf", 12345.6785L, "12345.678"},
    };
    for (const Case& c : cases) {
        char text[64];
        std::snprintf(text, sizeof text, c.format, c.value);
        EXPECT_STREQ(text, c.text) << c.format;
    }
    std::ostringstream out;
    out.precision(20);
    out << 1.0L / 3.0L;
    EXPECT_EQ(out.str(), "0.33333333333333333334");
    EXPECT_EQ(std::strtold("0.1", nullptr), 0.1L);
}

namespace {

LONG CALLBACK endWithCode(EXCEPTION_POINTERS* e) {
    DWORD code = e->ExceptionRecord->ExceptionCode;
    if ((code & 0xF0000000) != 0xC0000000 && code != EXCEPTION_BREAKPOINT) return EXCEPTION_CONTINUE_SEARCH;
    std::fprintf(stderr, "exception %08lX\n", code);
    std::fflush(stderr);
    ExitProcess(4);
}

// The x87 control word with invalid operation, division by zero, overflow
// and underflow unmasked; the MSVC-style _control87 of 64-bit Windows sets
// only the SSE unit, so the x87 word is loaded directly.
void unmaskX87Traps() {
    unsigned short word;
    asm volatile("fnstcw %0" : "=m"(word));
    word = static_cast<unsigned short>(word & ~(0x01 | 0x04 | 0x08 | 0x10));
    asm volatile("fclex\n\tfldcw %0" : : "m"(word));
}

[[noreturn]] void faultWith(int which) {
    AddVectoredExceptionHandler(1, endWithCode);
    unmaskX87Traps();
    volatile long double one = 1.0L, zero = 0.0L, big = LDBL_MAX, tiny = LDBL_MIN;
    volatile int intOne = 1, intZero = 0;
    volatile long double r = 0;
    switch (which) {
    case 0: r = one / zero; break;
    case 1: r = zero / zero; break;
    case 2: r = big * big; break;
    case 3: r = tiny * tiny; break;
    case 4: intOne = intOne / intZero; break;
    case 5: *reinterpret_cast<volatile int*>(16) = 1; break;
    case 6: __debugbreak(); break;
    }
    asm volatile("fwait");
    (void)r;
    std::exit(0);
}

}  // namespace

TEST(Faults, ReachTheVectoredHandlerWithTheirExceptionCode) {
    struct Case { int which; const char* code; };
    const Case cases[] = {
        {0, "C000008E"}, {1, "C0000090"}, {2, "C0000091"}, {3, "C0000093"},
        {4, "C0000094"}, {5, "C0000005"}, {6, "80000003"},
    };
    for (const Case& c : cases)
        EXPECT_EXIT(faultWith(c.which), testing::ExitedWithCode(4), c.code) << c.which;
}
EOF

echo "Building into $build" >&2
cmake -S "$smoke" -B "$build/smoke-build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$build/smoke-build" -j "$(nproc)"

# The programs must need no DLL but those that come with Windows.
for exe in "$build"/smoke-build/*.exe; do
  if x86_64-w64-mingw32-objdump -p "$exe" | grep 'DLL Name' |
    grep -viE 'DLL Name: (kernel32|msvcrt|user32|advapi32|ws2_32|shell32)\.dll'; then
    echo "$exe needs a DLL that Windows does not bring" >&2
    exit 1
  fi
done

ctest --test-dir "$build/smoke-build" --output-on-failure -j "$(nproc)"
