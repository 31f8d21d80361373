// Process-level figures of the programs on a pseudo-terminal of 80 by 25:
// time from exec to the first complete screen against the minimal C
// program, bytes per screen, per typed key and per worked example against
// the computed minimum for the same screens, system calls per key and
// peak memory. Run through bench/run.sh.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "terminal_session.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string programPath(const std::string& name) {
    const char* dir = std::getenv("NADELHOLZ_PROGRAMS");  // to measure another build
    return std::string(dir != nullptr ? dir : PROGRAMS_DIR) + "/" + name;
}

// What a terminal shows in a cell, as libvterm renders it.
struct Look {
    std::string glyph = " ";
    bool bold = false, blink = false;
    int foreground = -1, background = -1;  // -1: the terminal's default
    bool operator==(const Look&) const = default;
    bool plain() const { return glyph == " " && *this == Look{}; }
};

struct Snapshot {
    std::vector<Look> cells = std::vector<Look>(80 * 25);
    int column = 0, row = 0;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(const TerminalSession& term) {
    Snapshot shot;
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 80; ++column) {
            const TerminalSession::CellLook cell = term.look(row + 1, column + 1);
            Look& look = shot.cells[row * 80 + column];
            look = {cell.text, cell.bold, cell.blink, cell.foreground, cell.background};
            // A blank shows only its background.
            if (look.glyph == " ") look.bold = false, look.foreground = -1;
        }
    }
    const auto [column, row] = term.cursor();
    shot.column = column - 1;
    shot.row = row - 1;
    return shot;
}

// A binary on a fresh pseudo-terminal; the session is opened before the
// clock starts, which its start-up time counts from.
void start(TerminalSession& term, const std::vector<std::string>& command) { term.start(command, "."); }

// Reads what comes until the program has been quiet for a while.
void readUntilQuiet(TerminalSession& term, int firstMilliseconds = 500, int quietMilliseconds = 60) {
    term.readUntilQuiet(std::chrono::milliseconds(firstMilliseconds),
                        std::chrono::milliseconds(quietMilliseconds));
}

// Waits for the program to end by itself and returns what it used.
rusage end(TerminalSession& term) {
    term.waitForExit();
    return term.usage();
}

// The computed minimum: the bytes that change one screen into another as a
// careful encoder of its own finds them, greedily, cell by cell (so a
// single update of the program may come out a little below it): every changed glyph; between changed cells
// the shortest of a full address, a relative move or the unchanged cells again; the shortest colour change;
// erasing a row's end or the whole screen where that is shorter. Nothing for hiding the cursor.
class Minimum {
public:
    // From an unknown terminal in its default colours: an erase, and no
    // cursor position known.
    std::size_t firstScreen(const Snapshot& to) {
        column_ = row_ = -1;
        return 4 + update(Snapshot{}, to);
    }

    // From a known screen and cursor, in the colours the encoder left.
    std::size_t next(const Snapshot& from, const Snapshot& to) {
        Minimum kept = *this;
        kept.column_ = from.column;
        kept.row_ = from.row;
        Minimum erased = kept;
        const std::size_t keptBytes = kept.update(from, to);
        const Look plainBackground{" ", colour_.bold, false, colour_.foreground, -1};
        const std::size_t erasedBytes =
            4 + colourChange(colour_, plainBackground) + erased.update(Snapshot{}, to);
        *this = keptBytes <= erasedBytes ? kept : erased;
        return std::min(keptBytes, erasedBytes);
    }

private:
    static std::size_t digits(int n) { return std::to_string(n).size(); }

    std::size_t motion(int column, int row) const {
        std::size_t best = 3 + (row || column ? digits(row + 1) : 0) + (column ? 1 + digits(column + 1) : 0);
        if (column_ < 0 || row_ < 0) return best;
        std::size_t vertical = 0, horizontal = 0;
        if (row > row_)
            vertical = std::min<std::size_t>(row - row_, 2 + (row - row_ == 1 ? 0 : digits(row - row_)) + 1);
        if (row < row_) vertical = 3 + (row_ - row == 1 ? 0 : digits(row_ - row));
        if (column == 0 && column_ != 0)
            horizontal = 1;
        else if (column > column_)
            horizontal = 3 + (column - column_ == 1 ? 0 : digits(column - column_));
        else if (column < column_)
            horizontal = std::min<std::size_t>(column_ - column, 3 + digits(column + 1));
        return std::min(best, vertical + horizontal);
    }

    static std::size_t colourChange(const Look& from, const Look& to) {
        auto parameters = [](const Look& look) {
            std::size_t length = 0, count = 0;
            if (look.bold) length += 1, ++count;
            if (look.blink) length += 1, ++count;
            if (look.foreground >= 0) length += 2, ++count;
            if (look.background >= 0) length += 2, ++count;
            return length + (count > 0 ? count - 1 : 0);
        };
        if (to.bold == from.bold && to.blink == from.blink && to.foreground == from.foreground &&
            to.background == from.background)
            return 0;
        const bool extra = (from.bold && !to.bold) || (from.blink && !to.blink) ||
                           (from.foreground >= 0 && to.foreground < 0) ||
                           (from.background >= 0 && to.background < 0);
        // From scratch: a reset (an empty parameter) where something goes.
        std::size_t fresh = 3 + parameters(to) + (extra && parameters(to) > 0 ? 1 : 0);
        // Or only what differs.
        std::size_t length = 0, count = 0;
        auto add = [&](bool differs, std::size_t size) {
            if (differs) length += size, ++count;
        };
        add(from.bold != to.bold, to.bold ? 1 : 2);
        add(from.blink != to.blink, to.blink ? 1 : 2);
        add(from.foreground != to.foreground, 2);
        add(from.background != to.background, 2);
        return std::min(fresh, 3 + length + count - 1);
    }

    // The colours to write a cell in: a blank keeps the current foreground.
    Look colours(const Look& cell) const {
        Look look = cell;
        look.glyph = colour_.glyph;
        if (cell.glyph == " ") look.bold = colour_.bold, look.foreground = colour_.foreground;
        return look;
    }

    std::size_t update(const Snapshot& from, const Snapshot& to) {
        std::size_t bytes = 0;
        for (int row = 0; row < 25; ++row) {
            for (int column = 0; column < 80; ++column) {
                const Look& target = to.cells[row * 80 + column];
                if (target == from.cells[row * 80 + column]) continue;
                // A gap of unchanged cells in the current colours may be sent again.
                std::size_t move = motion(column, row);
                if (row == row_ && column_ >= 0 && column > column_) {
                    std::size_t again = 0;
                    for (int x = column_; x < column && again < move; ++x) {
                        const Look& cell = to.cells[row * 80 + x];
                        again = colours(cell) == colour_ ? again + cell.glyph.size() : move;
                    }
                    move = std::min(move, again);
                }
                if (column != column_ || row != row_) bytes += move;
                column_ = column;
                row_ = row;
                std::size_t tail = 0;
                bool blankTail = true;
                for (int x = column; x < 80 && blankTail; ++x) {
                    blankTail = to.cells[row * 80 + x].plain();
                    if (!(to.cells[row * 80 + x] == from.cells[row * 80 + x])) ++tail;
                }
                if (blankTail && colourChange(colour_, Look{}) + 3 < tail) {
                    bytes += colourChange(colour_, Look{}) + 3;
                    colour_ = Look{};
                    break;
                }
                bytes += colourChange(colour_, colours(target)) + target.glyph.size();
                colour_ = colours(target);
                column_ = column + 1 < 80 ? column + 1 : -1;
            }
        }
        if (to.column != column_ || to.row != row_) bytes += motion(to.column, to.row);
        return bytes;
    }

    int column_ = 0, row_ = 0;
    Look colour_;
};

// The keys of the worked example h=20, b=10, Gamma mistyped and given
// again, the report saved as TEIL1 and the program ended; one at a time.
const std::vector<std::string> workedExample = {"2",  "0", "\r", "1", "0",  "\r", "2", "x",
                                                "\r", "6", ",",  "0", "\r", "\r", "x", "\r",
                                                "T",  "E", "I",  "L", "1",  "\r", "2", "\r"};

struct FirstScreen {
    std::size_t bytes = 0;
    Snapshot shown;
};

FirstScreen firstScreen(const std::string& path) {
    TerminalSession term;
    start(term, {path});
    readUntilQuiet(term, 2000, 300);
    return {term.received().size(), snapshot(term)};
}

std::map<std::string, std::size_t> firstScreenBytes;  // what the start-up runs wait for

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct StartUp {
    double programMicroseconds = 0, minimalMicroseconds = 0;
    double ratio() const { return programMicroseconds / minimalMicroseconds; }
};
std::map<std::string, StartUp> startUps;

// exec to the last byte of the first screen, the program and the minimal C
// program taking turns so that both see the same machine.
void startToFirstScreen(benchmark::State& state, const std::string& name) {
    const std::string program = programPath(name);
    std::vector<double> programTimes, minimalTimes;
    auto time = [](const std::string& path, std::size_t bytes) {
        TerminalSession term;
        start(term, {path});
        if (!term.waitForBytes(bytes, std::chrono::seconds(5))) return -1.0;
        return std::chrono::duration<double>(Clock::now() - term.startedAt()).count();
    };
    for (auto _ : state) {
        double minimal = time(MINIMAL_SCREEN, firstScreenBytes[MINIMAL_SCREEN]);
        double seconds = time(program, firstScreenBytes[program]);
        if (seconds < 0 || minimal < 0) {
            state.SkipWithError("the first screen did not come");
            break;
        }
        minimalTimes.push_back(minimal);
        programTimes.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    StartUp& startUp = startUps[name];
    startUp.programMicroseconds = state.counters["median_us"] = median(programTimes) * 1e6;
    startUp.minimalMicroseconds = state.counters["minimal_c_us"] = median(minimalTimes) * 1e6;
    state.counters["ratio"] = startUp.ratio();
}

// System calls the program makes per typed digit, counted by strace.
double systemCallsPerKey(const std::string& program) {
    if (std::system("command -v strace >/dev/null") != 0) return -1;
    const std::string log = "strace.log";
    TerminalSession term;
    start(term, {"/usr/bin/strace", "-qq", "-o", log, program});
    readUntilQuiet(term, 3000, 300);
    const std::string digits = "123456";
    for (char digit : digits) {
        term.send(std::string(1, digit));
        readUntilQuiet(term);
    }
    term.send("\x03");
    end(term);
    std::ifstream in(log);
    std::vector<std::string> calls;
    for (std::string line; std::getline(in, line);) calls.push_back(line);
    auto readOf = [&](char digit) {
        const std::string shape = std::string(", \"") + digit + "\", ";
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].rfind("read(", 0) == 0 && calls[i].find(shape) != std::string::npos) return i;
        return calls.size();
    };
    const std::size_t first = readOf(digits.front()), last = readOf(digits.back());
    if (last >= calls.size() || first >= last) return -1;
    return static_cast<double>(last - first) / (digits.size() - 1);
}

struct Session {
    std::size_t bytes = 0, minimum = 0, firstKeyBytes = 0;
    long peakKilobytes = 0;
};

Session workedExampleSession(const std::string& program) {
    Session session;
    TerminalSession term;
    start(term, {program});
    readUntilQuiet(term, 3000, 300);
    Snapshot before = snapshot(term);
    Minimum fewest;
    session.minimum = fewest.firstScreen(before);
    for (const std::string& key : workedExample) {
        const std::size_t sent = term.received().size();
        term.send(key);
        readUntilQuiet(term);
        if (session.firstKeyBytes == 0) session.firstKeyBytes = term.received().size() - sent;
        const Snapshot after = snapshot(term);
        const std::size_t fewestBytes = fewest.next(before, after);
        session.minimum += fewestBytes;
        before = after;
    }
    session.peakKilobytes = end(term).ru_maxrss;
    session.bytes = term.received().size();
    return session;
}

long minimalPeakKilobytes() {
    TerminalSession term;
    start(term, {MINIMAL_SCREEN});
    readUntilQuiet(term, 2000, 200);
    term.send("\r");
    return end(term).ru_maxrss;
}

void verdict(const char* what, double ratio, double limit, const char* unit = "x") {
    std::printf("%-44s %8.2f%s   (target <= %.2f%s: %s)\n", what, ratio, unit, limit, unit,
                ratio <= limit ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    // The session saves a report: in a folder of its own.
    char folder[] = "/tmp/nadelholz-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) return 1;
    benchmark::Initialize(&argc, argv);

    const std::string rectsec = programPath("Rectsec");
    const FirstScreen minimal = firstScreen(MINIMAL_SCREEN);
    const FirstScreen program = firstScreen(rectsec);
    firstScreenBytes[MINIMAL_SCREEN] = minimal.bytes;
    firstScreenBytes[rectsec] = program.bytes;
    if (!(minimal.shown == program.shown)) {
        std::fprintf(stderr, "The minimal C program no longer shows Rectsec's first screen.\n");
        return 1;
    }

    for (const char* name : {"Rectsec"})
        benchmark::RegisterBenchmark((std::string("StartToFirstScreen/") + name).c_str(), startToFirstScreen,
                                     name)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(300);
    benchmark::RunSpecifiedBenchmarks();

    const Session session = workedExampleSession(rectsec);
    const double calls = systemCallsPerKey(rectsec);
    const long minimalPeak = minimalPeakKilobytes();
    const std::size_t firstMinimum = Minimum().firstScreen(program.shown);

    std::printf("\nRectsec on an 80x25 pseudo-terminal, measured in this run\n");
    const StartUp& startUp = startUps["Rectsec"];
    std::printf("%-44s %8.0f us (minimal C program %.0f us)\n", "exec to first screen, median",
                startUp.programMicroseconds, startUp.minimalMicroseconds);
    verdict("  start-up against the minimal C program", startUp.ratio(), 1.3);
    std::printf("%-44s %8zu bytes (minimal C program %zu, computed minimum %zu)\n", "first screen",
                program.bytes, minimal.bytes, firstMinimum);
    verdict("  first screen against the minimum", double(program.bytes) / firstMinimum, 1.5);
    std::printf("%-44s %8zu bytes (computed minimum %zu)\n", "worked example, start to end", session.bytes,
                session.minimum);
    verdict("  worked example against the minimum", double(session.bytes) / session.minimum, 1.5);
    verdict("typed digit (minimum: 1)", double(session.firstKeyBytes), 4, " bytes");
    if (calls >= 0) std::printf("%-44s %8.1f\n", "system calls per typed digit", calls);
    std::printf("%-44s %8ld kB (minimal C program %ld kB)\n", "peak resident memory", session.peakKilobytes,
                minimalPeak);
    return 0;
}
