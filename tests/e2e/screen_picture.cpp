// Renders a program's screen as an SVG picture: the program runs in the
// 80x25 pseudo-terminal of the sessions, gets the typed lines one by one
// (each as soon as the screen has settled), and the settled screen after
// the last one is drawn with its colours.
//   screen_picture <program> <picture.svg> [line]...
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "temp_directory.h"
#include "terminal_session.h"

namespace {

using namespace std::chrono;

// The VGA colours of a PC text screen, in the terminal's palette order
// (red = 1, blue = 4); the default foreground is light grey, its bold form white.
constexpr const char* palette[16] = {
    "#000000", "#aa0000", "#00aa00", "#aa5500", "#0000aa", "#aa00aa", "#00aaaa", "#aaaaaa",
    "#555555", "#ff5555", "#55ff55", "#ffff55", "#5555ff", "#ff55ff", "#55ffff", "#ffffff",
};
constexpr int cellWidth = 10, cellHeight = 20, fontSize = 16;

// Waits until the screen has not changed for a while.
bool settle(TerminalSession& term) {
    std::string last = term.screenDump();
    auto changed = steady_clock::now();
    return term.waitUntil(
        [&] {
            std::string now = term.screenDump();
            if (now != last) {
                last = now;
                changed = steady_clock::now();
            }
            return steady_clock::now() - changed > milliseconds(300);
        },
        seconds(10));
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

std::string foregroundOf(const TerminalSession::CellLook& look) {
    if (look.foreground < 0) return look.bold ? palette[15] : palette[7];
    return palette[look.bold && look.foreground < 8 ? look.foreground + 8 : look.foreground];
}

std::string svgOf(const TerminalSession& term, const std::string& title) {
    const int width = term.columns() * cellWidth, height = term.rows() * cellHeight;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) +
                      "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) +
                      " " + std::to_string(height) + "\">\n<title>" + escaped(title) + "</title>\n" +
                      "<rect width=\"100%\" height=\"100%\" fill=\"#000000\"/>\n" +
                      "<g font-family=\"DejaVu Sans Mono, Consolas, monospace\" font-size=\"" +
                      std::to_string(fontSize) + "\" xml:space=\"preserve\">\n";
    for (int row = 1; row <= term.rows(); ++row) {
        // Runs of cells that look alike, each one text element.
        for (int column = 1; column <= term.columns();) {
            const auto look = term.look(row, column);
            std::string text;
            int end = column;
            for (; end <= term.columns(); ++end) {
                auto next = term.look(row, end);
                if (next.foreground != look.foreground || next.background != look.background ||
                    next.bold != look.bold)
                    break;
                text += next.text;
            }
            const int x = (column - 1) * cellWidth, y = (row - 1) * cellHeight;
            const int cells = end - column;
            if (look.background >= 0)
                svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                       std::to_string(cells * cellWidth) + "\" height=\"" + std::to_string(cellHeight) +
                       "\" fill=\"" + palette[look.background] + "\"/>\n";
            const auto last = text.find_last_not_of(' ');
            if (last != std::string::npos) {
                text.erase(last + 1);
                int shown = 0;  // cells of the text without its trailing blanks
                for (unsigned char c : text)
                    if ((c & 0xC0) != 0x80) ++shown;
                svg += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y + cellHeight - 5) +
                       "\" textLength=\"" + std::to_string(shown * cellWidth) + "\" fill=\"" +
                       foregroundOf(look) + "\"" + (look.bold ? " font-weight=\"bold\"" : "") + ">" +
                       escaped(text) + "</text>\n";
            }
            column = end;
        }
    }
    return svg + "</g>\n</svg>\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: screen_picture <program> <picture.svg> [line]...\n";
        return 2;
    }
    // Absolute, as the session runs in a folder of its own.
    const std::string program = std::filesystem::absolute(argv[1]);
    const std::string picture = std::filesystem::absolute(argv[2]);
    TempDirectory dir;  // for a report, should the lines save one
    TerminalSession term;
    term.start(program, dir.path());
    if (!term.waitForRawMode() || !settle(term)) {
        std::cerr << program << " did not wait for a key\n" << term.screenDump();
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        term.type(std::string(argv[i]) + "\r");
        if (!settle(term)) {
            std::cerr << program << " did not settle after \"" << argv[i] << "\"\n" << term.screenDump();
            return 1;
        }
    }
    if (!term.running()) {
        std::cerr << program << " ended before the picture\n" << term.screenDump();
        return 1;
    }
    const std::string name = program.substr(program.rfind('/') + 1);
    std::ofstream(picture) << svgOf(term, name);
    std::cout << argv[2] << "\n";
    return 0;
}
