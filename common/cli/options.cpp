/*
 * Turns a program's arguments into a call, or into one whose fault holds a German message.
 * ArgumentReader first sorts them into options and at most one file, refusing what is unknown,
 * repeated or without a value. parseCommandLine then finds the mode and checks that the rest fits
 * it, and batchCall or designCall interprets the values. Each stage ends at its first fault, so
 * the next may rely on what was checked before. The options table ties them together: its keys
 * make an alias the same option, its mode bits say where an option is allowed.
 */
#include "options.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "case_fields.h"

namespace {

// The modes an option may be given in, as bits.
constexpr unsigned batchMode = 1, designMode = 2, catalogueMode = 4;

// Which option, whatever its spelling.
enum class Key {
    help,
    version,
    batch,
    design,
    catalogue,
    format,
    cp850,
    line,
    etaMax,
    width,
    leastWidth,
    height,
    greatestHeight,
    top,
    sectionFile,
    project,
    author
};

enum class Kind {
    alone,       // the only argument
    modeSwitch,  // chooses the mode; `modes` holds just that one
    flag,        // no value
    valued,      // --name=value or --name value
};

// An empty alias means there is none. The modes are 0 for --help and --version, which known lets
// in by their kind.
struct Option {
    Key key;
    std::string_view name;
    std::string_view alias;  // the same option in another spelling
    Kind kind;
    unsigned modes;
};

// Every option of every program. A program knows an option when it has
// one of the option's modes; what a value means is read per mode below.
constexpr Option options[] = {
    {Key::help, "--help", {}, Kind::alone, 0},
    {Key::version, "--version", {}, Kind::alone, 0},
    {Key::batch, "--batch", {}, Kind::modeSwitch, batchMode},
    {Key::design, "--bemessen", {}, Kind::modeSwitch, designMode},
    {Key::catalogue, "--katalog", {}, Kind::modeSwitch, catalogueMode},
    {Key::format, "--format", {}, Kind::valued, batchMode | designMode},
    {Key::cp850, "--cp850", {}, Kind::flag, batchMode | designMode},
    {Key::line, "--werte", {}, Kind::valued, designMode},
    {Key::etaMax, "--eta-max", {}, Kind::valued, designMode},
    {Key::width, "--b", "--breite", Kind::valued, designMode},
    {Key::leastWidth, "--b-min", {}, Kind::valued, designMode},
    {Key::height, "--h", {}, Kind::valued, designMode},
    {Key::greatestHeight, "--h-max", "--hoehe-max", Kind::valued, designMode},
    {Key::top, "--top", {}, Kind::valued, designMode},
    {Key::sectionFile, "--querschnitte", {}, Kind::valued, designMode | catalogueMode},
    {Key::project, "--projekt", {}, Kind::valued, batchMode | designMode},
    {Key::author, "--bearbeiter", {}, Kind::valued, batchMode | designMode},
};

// The mode switches by the bit of their mode, for messages.
constexpr std::pair<unsigned, std::string_view> modeSwitches[] = {
    {batchMode, "--batch"}, {designMode, "--bemessen"}, {catalogueMode, "--katalog"}};

// The switches of `modes`, joined by "oder".
std::string switchesOf(unsigned modes) {
    // Names follow the order of modeSwitches: designMode | catalogueMode gives "--bemessen oder
    // --katalog".
    std::string text;
    for (const auto& [mode, name] : modeSwitches)
        if (modes & mode) text += (text.empty() ? "" : " oder ") + std::string(name);
    return text;
}

// The modes this program has: a scripted run when it has inputs, the
// design mode and its list when it is a member with a section h, b.
unsigned modesOf(const ProgramCard& card) {
    // The design and catalogue bits come together or not at all, so testing either one tells
    // whether a program has both.
    return (card.inputs.empty() ? 0 : batchMode) | (card.designable ? designMode | catalogueMode : 0);
}

// A spelling must match in full: "--form" does not find "--format". The null pointer for no match
// becomes the unknown option in takeOption.
const Option* optionSpelled(std::string_view spelling) {
    const auto option = std::find_if(std::begin(options), std::end(options), [&](const Option& o) {
        return o.name == spelling || (!o.alias.empty() && o.alias == spelling);
    });
    return option == std::end(options) ? nullptr : option;
}

// The option points into the constant table and is not null once admitted. The spelling is a view
// of the caller's argument, which must live as long; the value is a copy.
struct Given {
    const Option* option;
    std::string_view spelling;  // its name or its alias, as typed
    std::string value;
};

// The arguments read one by one, before any is interpreted.
struct Arguments {
    std::vector<Given> given;  // in the order typed
    std::optional<std::string> file;
    std::string fault;

    // The pointer leads into the vector and does not survive a further push_back; admit is done
    // with it before it adds an option.
    const Given* find(Key key) const {
        const auto found =
            std::find_if(given.begin(), given.end(), [&](const Given& g) { return g.option->key == key; });
        return found == given.end() ? nullptr : &*found;
    }

    // The first one found is the only one, because admit refuses a second switch.
    const Given* modeSwitch() const {
        const auto found = std::find_if(given.begin(), given.end(),
                                        [](const Given& g) { return g.option->kind == Kind::modeSwitch; });
        return found == given.end() ? nullptr : &*found;
    }
};

std::string quoted(std::string_view argument) { return "„" + shownSafely(argument) + "“"; }

// Good for one read only, as that moves the result out. It keeps a reference to the argument list,
// which has to outlive it.
class ArgumentReader {
public:
    ArgumentReader(const ProgramCard& card, const std::vector<std::string_view>& arguments)
        : arguments_(arguments), modes_(modesOf(card)) {}

    Arguments read() {
        bool optionsEnded = false;
        // Stops at the first fault, so the message is about the leftmost mistake.
        for (std::size_t i = 0; i < arguments_.size() && read_.fault.empty(); ++i) {
            const std::string_view argument = arguments_[i];
            // A lone "-" is a file, not an option. After "--" whatever follows is one too, which
            // lets a file name begin with a dash.
            if (optionsEnded || argument == "-" || !argument.starts_with("-")) {
                takeFile(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else {
                // Passed by reference: when the value is the next argument, takeOption moves the
                // index on and the loop does not read that value again.
                takeOption(i);
            }
        }
        // A member would be copied on return without the move.
        return std::move(read_);
    }

private:
    void takeFile(std::string_view argument) {
        // Too many is a second file, or a first one for a program that has neither the batch nor
        // the design mode.
        if (read_.file || (modes_ & (batchMode | designMode)) == 0)
            read_.fault = "überzähliges Argument: " + quoted(argument);
        else if (argument.empty())
            read_.fault = "leerer Dateiname";
        else
            read_.file = argument;
    }

    // The option at `i`, and its value when it takes one: joined by "=" or
    // the next argument, whatever that holds.
    void takeOption(std::size_t& i) {
        const std::string_view argument = arguments_[i];
        // Only the first equals sign separates: "--projekt=a=b" has the value "a=b". Without one,
        // equals is npos and substr keeps the whole argument.
        const std::size_t equals = argument.find('=');
        const Given given{optionSpelled(argument.substr(0, equals)), argument.substr(0, equals), {}};
        const bool designSwitch = given.option && given.option->kind == Kind::modeSwitch &&
                                  (given.option->modes & (designMode | catalogueMode));
        // Has to precede the check for unknown options, which would otherwise catch these two
        // switches in a program without a section and give the less helpful message.
        if (designSwitch && !(modes_ & designMode)) {
            read_.fault =
                "--bemessen und --katalog gelten nur für die Bauteile mit einem Rechteckquerschnitt h, b";
        } else if (!given.option || !known(*given.option) ||
                   (equals != std::string_view::npos && given.option->kind != Kind::valued)) {
            // A value joined to an option that takes none ends here too, such as "--batch=x".
            read_.fault = "unbekannte Option: " + quoted(argument);
        } else if (given.option->kind == Kind::valued) {
            const bool joined = equals != std::string_view::npos;
            // Without an equals sign and with no argument left there is nothing to read; the test
            // also keeps ++i below within the list.
            if (!joined && i + 1 == arguments_.size()) return noValue(given);
            Given valued = given;
            valued.value = joined ? argument.substr(equals + 1) : arguments_[++i];
            // Covers both "--format=" and an empty next argument, so the later stages never meet
            // an empty value.
            if (valued.value.empty()) return noValue(given);
            admit(valued);
        } else {
            admit(given);
        }
    }

    bool known(const Option& option) const { return option.kind == Kind::alone || (option.modes & modes_); }

    void noValue(const Given& given) { read_.fault = std::string(given.spelling) + " ohne Wert"; }

    // Each option once, as a second one would silently win; an alias is
    // the same option.
    void admit(const Given& given) {
        const std::string spelling(given.spelling);
        // Counts all arguments, not just those read so far, so --help is refused beside others
        // wherever it stands.
        if (given.option->kind == Kind::alone && arguments_.size() > 1) {
            read_.fault = spelling + " steht allein";
        } else if (const Given* earlier = read_.find(given.option->key)) {
            // The search goes by key, so "--b 10 --breite 12" is caught as well, and the message
            // then gives both spellings.
            read_.fault = spelling + " zweimal angegeben";
            if (earlier->spelling != given.spelling)
                read_.fault += " (als " + std::string(earlier->spelling) + " und " + spelling + ")";
        } else if (const Given* other = read_.modeSwitch(); other && given.option->kind == Kind::modeSwitch) {
            // Two different switches exclude each other, --bemessen and --katalog included; the
            // same switch twice has already been caught above.
            read_.fault = std::string(other->spelling) + " und " + spelling + " schließen einander aus";
        } else {
            read_.given.push_back(given);
        }
    }

    const std::vector<std::string_view>& arguments_;
    unsigned modes_;  // of this program
    Arguments read_;
};

CommandLineCall callOf(CallMode mode) {
    CommandLineCall call;
    call.mode = mode;
    return call;
}

// The mode keeps its default here, so a caller has to look at the fault before the mode.
CommandLineCall refused(std::string fault) {
    CommandLineCall call;
    call.fault = std::move(fault);
    return call;
}

// Options or a file without a mode: the switch they all fit is named.
std::string modelessFault(const Arguments& read, unsigned programModes) {
    // Each option narrows the modes left, and the first in table order is named. In a program with
    // all three, "--top 5" leads to --bemessen, while "--projekt X" fits two modes and leads to
    // --batch.
    unsigned fitting = programModes;
    for (const Given& given : read.given) fitting &= given.option->modes;
    // A file can be read by --batch and --bemessen, but not by --katalog.
    if (read.file) fitting &= batchMode | designMode;
    const auto first = std::find_if(std::begin(modeSwitches), std::end(modeSwitches),
                                    [&](const auto& s) { return (fitting & s.first) != 0; });
    return "Optionen und Datei nur mit " +
           std::string(first == std::end(modeSwitches) ? "--batch" : first->second);
}

// An option or a file the chosen mode does not take.
std::string misplacedFault(const Arguments& read, unsigned mode) {
    if (mode == catalogueMode) {
        // The switch --katalog is itself among the given options and passes because it carries the
        // catalogue bit.
        const bool alone =
            !read.file && std::all_of(read.given.begin(), read.given.end(),
                                      [](const Given& g) { return g.option->modes & catalogueMode; });
        return alone ? "" : "--katalog steht allein oder mit --querschnitte DATEI";
    }
    // With --batch, "--top 5" is answered by "--top gilt nur mit --bemessen". A file needs no test
    // here, since both remaining modes take one.
    for (const Given& given : read.given)
        if (!(given.option->modes & mode))
            return std::string(given.spelling) + " gilt nur mit " + switchesOf(given.option->modes);
    return {};
}

// The table's length is deduced, so each mode can pass its own list. Names must match exactly, in
// lower case as listed.
template <typename Format, std::size_t count>
std::optional<Format> formatNamed(const std::pair<std::string_view, Format> (&formats)[count],
                                  std::string_view name) {
    for (const auto& [known, format] : formats)
        if (known == name) return format;
    return std::nullopt;
}

// The title block's texts: only a calculation sheet has one.
std::string headingFault(const Arguments& read, bool sheet, SheetHeading& heading) {
    for (auto [key, text] :
         {std::pair{Key::project, &heading.project}, std::pair{Key::author, &heading.author}}) {
        const Given* given = read.find(key);
        if (!given) continue;
        // Refused rather than ignored for other formats. The caller must therefore have settled
        // the format before it calls this.
        if (!sheet) return std::string(given->spelling) + " gilt nur für --format=rechenblatt";
        *text = given->value;
    }
    return {};
}

CommandLineCall batchCall(const Arguments& read) {
    CommandLineCall call = callOf(CallMode::batch);
    if (read.file) call.batch.source.file = *read.file;
    if (const Given* format = read.find(Key::format)) {
        constexpr std::pair<std::string_view, BatchFormat> formats[] = {{"bericht", BatchFormat::report},
                                                                        {"json", BatchFormat::json},
                                                                        {"csv", BatchFormat::csv},
                                                                        {"rechenblatt", BatchFormat::sheet}};
        const std::optional<BatchFormat> known = formatNamed(formats, format->value);
        if (!known) return refused("--format: bericht, json, csv oder rechenblatt erwartet");
        call.batch.format = *known;
    }
    // Checked after the format has been read, wherever the two stand on the command line. Without
    // --format the report is the default, so --cp850 alone is accepted.
    call.batch.cp850 = read.find(Key::cp850) != nullptr;
    if (call.batch.cp850 && call.batch.format != BatchFormat::report)
        return refused("--cp850 gilt nur für --format=bericht");
    if (std::string fault = headingFault(read, call.batch.format == BatchFormat::sheet, call.batch.sheet);
        !fault.empty())
        return refused(fault);
    return call;
}

// A number option's value, read by the rules of a case's field; none
// when it is no number.
std::optional<double> numberOf(std::string_view text) {
    // Has to come first: strtod would stop at the first character it cannot use and return the
    // number before it.
    if (fieldFault(text)) return std::nullopt;
    std::string value(text);
    // A decimal comma is accepted: "6,5" becomes "6.5" and gives 6.5.
    std::replace(value.begin(), value.end(), ',', '.');
    return std::strtod(value.c_str(), nullptr);
}

// The values of the limit options in `limits`; a fault when one is wrong.
std::string limitsFault(const Arguments& read, DesignLimits& limits) {
    if (const Given* eta = read.find(Key::etaMax)) {
        const std::optional<double> value = numberOf(eta->value);
        // "0,95" and 1 pass, 0 and 1.2 do not. Written as a negation, the test also refuses a
        // value that is not a number, for which every comparison is false.
        if (!value || !(*value > 0 && *value <= 1))
            return std::string(eta->spelling) + ": eine Zahl über 0 bis 1 erwartet";
        limits.etaMax = *value;
    }
    // Pairs each key with the field it fills, so the four lengths share one rule. A length that is
    // not given leaves its field untouched.
    for (auto [key, limit] :
         {std::pair{Key::width, &limits.width}, std::pair{Key::leastWidth, &limits.leastWidth},
          std::pair{Key::height, &limits.height}, std::pair{Key::greatestHeight, &limits.greatestHeight}}) {
        const Given* given = read.find(key);
        if (!given) continue;
        *limit = numberOf(given->value);
        // The field has been written already, but on a fault designCall returns a fresh call and
        // these limits are dropped.
        if (!*limit || !(**limit > 0))
            return std::string(given->spelling) + ": eine Zahl über 0 erwartet (cm)";
    }
    if (const Given* top = read.find(Key::top)) {
        // At most three digits keep std::stoi within range, and the reader has refused an empty
        // value, so it cannot throw. "007" is read as 7.
        if (top->value.size() > 3 || top->value.find_first_not_of("0123456789") != std::string::npos)
            return std::string(top->spelling) + ": eine ganze Zahl von 0 bis 999 erwartet";
        limits.top = std::stoi(top->value);
    }
    return {};
}

CommandLineCall designCall(const Arguments& read) {
    CommandLineCall call = callOf(CallMode::design);
    DesignOptions& design = call.design;
    // --katalog comes through here as well. misplacedFault has let only --querschnitte pass beside
    // it, so the other searches below find nothing.
    design.printList = read.find(Key::catalogue) != nullptr;
    if (read.file) design.source.file = *read.file;
    if (const Given* line = read.find(Key::line)) {
        // Both would set the source of the cases, and neither has precedence.
        if (read.file) return refused("--werte oder eine DATEI, nicht beides");
        // The value stands for one line of a file, so it must not bring a line break of its own.
        if (line->value.find_first_of("\r\n") != std::string::npos)
            return refused("--werte: eine einzige Zeile");
        design.source.line = line->value;
    }
    if (const Given* sectionFile = read.find(Key::sectionFile)) design.sectionFile = sectionFile->value;
    if (const Given* format = read.find(Key::format)) {
        constexpr std::pair<std::string_view, DesignFormat> formats[] = {
            {"text", DesignFormat::text},
            {"json", DesignFormat::json},
            {"csv", DesignFormat::csv},
            {"bericht", DesignFormat::report},
            {"rechenblatt", DesignFormat::sheet}};
        const std::optional<DesignFormat> known = formatNamed(formats, format->value);
        if (!known) return refused("--format: text, json, csv, bericht oder rechenblatt erwartet");
        design.format = *known;
    }
    design.cp850 = read.find(Key::cp850) != nullptr;
    if (design.cp850 && design.format != DesignFormat::report)
        return refused("--cp850 gilt nur für --format=bericht");
    // Needs design.format, so it stays below the reading of --format.
    if (std::string fault = headingFault(read, design.format == DesignFormat::sheet, design.sheet);
        !fault.empty())
        return refused(fault);
    if (std::string fault = limitsFault(read, design.limits); !fault.empty()) return refused(fault);
    return call;
}

}  // namespace

CommandLineCall parseCommandLine(const ProgramCard& card, const std::vector<std::string_view>& arguments) {
    if (arguments.empty()) return {};
    const Arguments read = ArgumentReader(card, arguments).read();
    if (!read.fault.empty()) return refused(read.fault);
    // These two can be answered without looking further, because the reader admits them only as
    // the sole argument.
    if (read.find(Key::help)) return callOf(CallMode::help);
    if (read.find(Key::version)) return callOf(CallMode::version);
    const Given* modeSwitch = read.modeSwitch();
    if (!modeSwitch) return refused(modelessFault(read, modesOf(card)));
    // A switch carries exactly one mode bit, so its modes can serve as the chosen mode.
    if (std::string fault = misplacedFault(read, modeSwitch->option->modes); !fault.empty())
        return refused(fault);
    // --bemessen and --katalog share designCall, which tells them apart by the key.
    return modeSwitch->option->key == Key::batch ? batchCall(read) : designCall(read);
}
