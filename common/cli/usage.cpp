/*
 * Builds the German help text of a program as one UTF-8 string from its card and prints nothing
 * itself. The calls come first, then the input table and the batch options, then the design part;
 * a card without inputs ends after the calls. The purpose line, the design paragraph and the calls
 * go through helpers that count characters to break or pad them, while the option tables are
 * literals whose breaks and columns are set by hand.
 */
#include "usage.h"

#include <algorithm>

#include "case_fields.h"
#include "section_search.h"

namespace {

// Columns count characters, and the texts are UTF-8.
std::size_t shownWidth(std::string_view text) {
    std::size_t shown = 0;
    // A UTF-8 continuation byte has the form 10xxxxxx and is not counted, so "h²" is three bytes
    // but two characters.
    for (unsigned char c : text) shown += (c & 0xC0) != 0x80;
    return shown;
}

// Appends blanks up to the width and never cuts: a text already that wide comes back unchanged,
// with no blank before whatever follows it.
std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    if (const std::size_t shown = shownWidth(text); shown < width) out.append(width - shown, ' ');
    return out;
}

// Words filled into lines of at most 79 characters.
std::string wrapped(std::string_view text) {
    // `out` holds the finished lines, `line` the one still growing; the return adds that last one,
    // so an empty text gives a single line break.
    std::string out, line;
    for (std::size_t start = 0; start < text.size();) {
        // Behind the last blank `find` gives npos, which `min` turns into the end of the text, so
        // the last word is taken like the others.
        std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        // The 1 is the blank before the word: 70 characters and a word of 8 make 79 and stay
        // together, a word of 9 starts a new line. A single word over 79 is not split and makes a
        // longer line.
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
    // An empty call leaves just the indent, which is padded like a call, so its text continues the
    // description of the line above.
    const std::string shown = "  " + call;
    if (meaning.empty()) return shown + '\n';
    // A call that reaches the description's column gets a line of its own.
    if (shownWidth(shown) >= 31) return shown + '\n' + std::string(32, ' ') + std::string(meaning) + '\n';
    // At most 30 characters arrive here, so at least two blanks separate the call from its
    // description.
    return padded(shown, 32) + std::string(meaning) + '\n';
}

// The list of symbols varies with the program, so its paragraph is wrapped at run time; the option
// lines after it are literals, and a change there has to keep to 79 characters by hand.
std::string designUsage(const ProgramCard& card) {
    return "\n" +
           wrapped(
               "Bemessen (--bemessen): jede Zeile enthält die Eingaben ohne h und b (" +
               symbolList(designInputs(card)) +
               "), gelesen wie bei --batch. Jeder Querschnitt der Liste wird gerechnet, ein Biegeträger nur "
               "stehend (h ≥ b), eine Stütze in beiden Lagen; gewählt wird der leichteste, der jeden "
               "Nachweis erfüllt und keinen Hinweis trägt, dass er außerhalb des Bereichs der Nachweise "
               "liegt (kleinste Fläche b·h, dann kleinstes η, dann ein gängiges Maß, in der Liste mit "
               "vorzug markiert); eine Schätzung schließt keinen aus.") +
           "  --werte \"…\"        eine Zeile von der Befehlszeile statt einer DATEI\n"
           "  --eta-max=0,9      Reserve: jedes η höchstens so groß (über 0 bis 1)\n"
           "  --b=B              nur Querschnitte mit b = B cm\n"
           "  --b-min=B          nur Querschnitte mit b mindestens B cm\n"
           "  --h=H              nur Querschnitte mit h = H cm\n"
           "  --h-max=H          nur Querschnitte mit h höchstens H cm\n"
           "                     (--breite für --b, --hoehe-max für --h-max)\n"
           "  --top N            N weitere passende Querschnitte (Voreinstellung 3)\n"
           "  --querschnitte DATEI  eine eigene Liste b;h;vorzug statt der eingebauten\n"
           "  --format=text      je Zeile der gewählte Querschnitt mit seinen Nachweisen\n"
           "                     (Voreinstellung); json, csv wie bei --batch; bericht der\n"
           "                     Bericht des gewählten Querschnitts (--cp850 dazu möglich);\n"
           "                     rechenblatt je Zeile die Aufgabe, der gewählte Querschnitt\n"
           "                     mit Rechengang und jeder leichtere mit seinem Scheitern\n"
           "Exit-Status: 0 jede Zeile hat einen Querschnitt, 1 eine Zeile keinen, 2 ein\n"
           "Fehler im Aufruf, in der Liste oder in einer Zeile.\n";
}

}  // namespace

std::string usage(const ProgramCard& card) {
    const std::string name(card.name);
    std::string text = wrapped(name + " – " + std::string(card.purpose)) + "\nAufruf:\n";
    text += callLine(name, "der Dialog am Bildschirm (80×25)");
    if (!card.inputs.empty()) {
        text += callLine(name + " --batch [OPTION…] [--] [DATEI]", "jede Zeile der Datei ist ein Fall,");
        text += callLine("", "ohne DATEI oder mit - die Standardeingabe");
    }
    if (card.designable) {
        text += callLine(name + " --bemessen [OPTION…] [DATEI]", "je Zeile der leichteste Querschnitt,");
        text += callLine("", "der jeden Nachweis erfüllt");
        text += callLine(name + " --katalog", "die Querschnittsliste (b;h;vorzug)");
    }
    text += callLine(name + " --help | --version", "");
    if (card.inputs.empty()) return text;

    text +=
        "\nEingaben eines Falls, in der Reihenfolge des Dialogs (getrennt durch ; oder,\n"
        "in einer Zeile ohne ;, durch Leerzeichen und Tabulatoren; eine erste Zeile mit\n"
        "den Symbolen legt eine andere Reihenfolge fest; leere Zeilen und Zeilen mit #\n"
        "am Anfang zählen nicht):\n";
    // Symbols start at column 3, units at 14 (after 2 + 11) and meanings at 23 (after 9 more). A
    // symbol needs to stay under 11 characters and a unit under 9 to keep a blank behind it; the
    // meaning is not wrapped.
    for (const InputField& input : card.inputs)
        text += "  " + padded(input.symbol, 11) + padded(input.unit, 9) + std::string(input.meaning) + "\n";
    text +=
        "Jeder Wert ist eine Zahl, ganz geschrieben: Vorzeichen, Ziffern mit höchstens\n"
        "einem Dezimalpunkt oder -komma, Exponent; höchstens 15 Zeichen, nie leer.\n"
        "Eine Spalte pos in der Kopfzeile gibt jedem Fall eine Bezeichnung (höchstens\n"
        "60 Zeichen, kein Steuerzeichen, nie das Trennzeichen der Zeile): Überschrift\n"
        "im Rechenblatt, erstes Feld in JSON und CSV.\n"
        "\nOptionen zu --batch, in beliebiger Reihenfolge, jede höchstens einmal\n"
        "(-- vor einer DATEI, deren Name mit - beginnt):\n"
        "  --format=bericht   die Berichte, wie sie gespeichert würden (Voreinstellung),\n"
        "                     jeder gefolgt von einem Seitenvorschub\n"
        "  --format=json      eine Zeile JSON je Fall: Eingaben, Ergebnisse, Nachweise\n"
        "  --format=csv       eine Kopfzeile und eine Zeile je Fall, ; und Dezimalkomma;\n"
        "                     am Anfang die UTF-8-Kennung (BOM) für Tabellenprogramme\n"
        "  --format=rechenblatt  ein Rechenblatt (HTML, für A4 zum Drucken): je Fall\n"
        "                     eine Seite mit System, Eingaben, Rechengang, Nachweisen\n"
        "  --projekt TEXT, --bearbeiter TEXT  im Kopf des Rechenblatts\n"
        "  --cp850            die Berichte als Bytes der .dat-Datei (Codepage 850,\n"
        "                     CR LF), nur mit --format=bericht\n"
        "\nExit-Status: 0 jeder Nachweis erfüllt, 1 ein Nachweis nicht erfüllt, ein Fall\n"
        "außerhalb des Bereichs seiner Nachweise (Hinweis) oder abgelehnt, 4 ein\n"
        "Laufzeitfehler (er beendet nur seinen Fall), 2 eine Zeile ist kein Fall, die\n"
        "Kopfzeile ist falsch, es gibt keine Fälle, die Eingabe ist nicht lesbar oder\n"
        "die Ausgabe nicht schreibbar.\n";
    // Comes after the batch options because its text refers back to them with "wie bei --batch".
    if (card.designable) text += designUsage(card);
    text += "Mehr: man " + name + "\n";
    return text;
}
