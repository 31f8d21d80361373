/*
 * Turns the program's arguments into one action and its exit status. No argument runs the routine
 * on the terminal; a lone help or version option prints to standard output and returns 0; after
 * --batch the options are collected into one structure and handed to `runBatch`, whose result is
 * returned. Arguments that fit none of these end in `refuse` before a batch starts. A card without
 * inputs neither shows nor accepts --batch.
 */
#include "command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "batch.h"
#include "platform.h"

#ifndef NADELHOLZ_VERSION
#error "the build gives the suite's version"
#endif

namespace {

// A string_view need not end in a zero byte, so its length is passed along.
void print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Columns count characters, and the texts are UTF-8.
std::size_t shownWidth(std::string_view text) {
    std::size_t shown = 0;
    for (unsigned char c : text) shown += (c & 0xC0) != 0x80;
    return shown;
}

std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    if (const std::size_t shown = shownWidth(text); shown < width) out.append(width - shown, ' ');
    return out;
}

// Words filled into lines of at most 79 characters.
std::string wrapped(std::string_view text) {
    std::string out, line;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        // The test for an empty line keeps a word over 79 characters at the start from putting a
        // blank line before itself.
        if (!line.empty() && shownWidth(line) + 1 + shownWidth(word) > 79) {
            out += line + '\n';
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        start = end + 1;
    }
    return out + line + '\n';
}

// One way to call the program, its description from column 33.
std::string callLine(const std::string& call, std::string_view meaning) {
    // The description starts right after 32 characters, so a call may have up to 29 to keep a
    // blank before it; " --batch [DATEI]" takes 16 of them, which leaves 13 for the name.
    return meaning.empty() ? "  " + call + '\n' : padded("  " + call, 32) + std::string(meaning) + '\n';
}

std::string usage(const ProgramCard& card) {
    const std::string name(card.name);
    std::string text = wrapped(name + " – " + std::string(card.purpose)) + "\nAufruf:\n";
    text += callLine(name, "der Dialog am Bildschirm (80×25)");
    if (!card.inputs.empty()) {
        text += callLine(name + " --batch [DATEI]", "jede Zeile der Datei ist ein Fall,");
        text += callLine("", "ohne DATEI oder mit - die Standardeingabe");
    }
    text += callLine(name + " --help | --version", "");
    if (card.inputs.empty()) return text;

    text +=
        "\nEingaben eines Falls, in der Reihenfolge des Dialogs (getrennt durch ;,\n"
        "Tabulatoren oder Leerzeichen; eine erste Zeile mit den Symbolen legt eine\n"
        "andere Reihenfolge fest; leere Zeilen und Zeilen mit # am Anfang zählen nicht):\n";
    for (const InputField& input : card.inputs)
        text += "  " + padded(input.symbol, 11) + padded(input.unit, 9) + std::string(input.meaning) + "\n";
    text +=
        "\nOptionen zu --batch:\n"
        "  --format=bericht   die Berichte, wie sie gespeichert würden (Voreinstellung),\n"
        "                     jeder gefolgt von einem Seitenvorschub\n"
        "  --format=json      eine Zeile JSON je Fall: Eingaben, Ergebnisse, Nachweise\n"
        "  --format=csv       eine Kopfzeile und eine Zeile je Fall, ; und Dezimalkomma\n"
        "  --cp850            die Berichte als Bytes der .dat-Datei (Codepage 850, CR LF)\n"
        "\nExit-Status: 0 jeder Nachweis erfüllt, 1 ein Nachweis nicht erfüllt oder ein\n"
        "Fall abgelehnt, 4 ein Laufzeitfehler, 2 eine Zeile ist kein Fall oder die Datei\n"
        "ist nicht lesbar.\n";
    text += "Mehr: man " + name + "\n";
    return text;
}

// Writes to standard error, so that the message does not mix with results on standard output. The
// callers return its 2 directly as the exit status.
int refuse(const ProgramCard& card, const std::string& what) {
    const std::string name(card.name);
    std::fprintf(stderr, "%s: %s\nHilfe: %s --help\n", name.c_str(), what.c_str(), name.c_str());
    return 2;
}

}  // namespace

int runCommandLine(const ProgramCard& card, void (*routine)(), int argc, char** argv) {
    // Has to come first: without arguments argv[1] is a null pointer, from which no string_view
    // may be built.
    if (argc <= 1) return runOnTerminal(routine);
    const std::string_view first = argv[1];
    if (argc == 2 && first == "--help") {
        print(usage(card));
        return 0;
    }
    if (argc == 2 && first == "--version") {
        print(std::string(card.name) + " (nadelholz) " NADELHOLZ_VERSION "\n");
        return 0;
    }
    if (first != "--batch" || card.inputs.empty()) {
        // A help or version option gets here only with something after it, so argv[2] exists and
        // is the one to name: `--help x` reports x. Otherwise the first argument is named, even
        // --batch when the card has no inputs.
        const std::string_view stray = first == "--help" || first == "--version" ? argv[2] : first;
        return refuse(card, "unbekannte Option oder überzähliges Argument „" + std::string(stray) + "“");
    }

    BatchOptions options;
    bool fileGiven = false;
    // Options may stand before or after the file, and a later format replaces an earlier one:
    // json, then csv, gives csv.
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--format=bericht") {
            options.format = BatchFormat::report;
        } else if (argument == "--format=json") {
            options.format = BatchFormat::json;
        } else if (argument == "--format=csv") {
            options.format = BatchFormat::csv;
        } else if (argument == "--cp850") {
            options.cp850 = true;
        } else if (!fileGiven && (argument == "-" || !argument.starts_with("-"))) {
            // A lone "-" counts as a file although it starts with a dash; a second file fails the
            // `fileGiven` test and is refused below.
            options.file = argument;
            fileGiven = true;
        } else {
            return refuse(card,
                          "unbekannte Option oder überzähliges Argument „" + std::string(argument) + "“");
        }
    }
    return runBatch(card, routine, options);
}
