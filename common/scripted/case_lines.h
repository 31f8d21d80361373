// The lines of a scripted run's input as they come in: read in pieces as
// the input gives them, never the whole input held, each line kept up to a
// length no case needs; and the lines that hold something, split into
// their fields, as both the case lines and a section list are read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "program_card.h"

class LineReader {
public:
    // No case line comes near it; a longer line is cut and never computed.
    static constexpr std::size_t longestLine = 1 << 16;

    // Reads what is there into the bytes given, at most their count: the
    // count read, 0 at the end of the input, or minus the error number.
    using ReadSome = std::function<long(char* into, long size)>;
    // `beforeWaiting` is called before each read, the moment a line may
    // have to be waited for.
    LineReader(ReadSome readSome, std::function<void()> beforeWaiting);

    // The next line, false at the end of the input, on a failure or for an
    // input in UTF-16. A UTF-8 byte-order mark at the start of the input
    // and the line end (LF, CR LF or CR alone) are not part of it.
    bool next();
    std::string_view line() const { return line_; }
    // 64 bits: an endless input counts on without turning negative.
    std::int64_t number() const { return number_; }
    bool cut() const { return cut_; }  // longer than longestLine, kept up to it
    // Why the input could not be read to its end, in German words that
    // follow its name; empty when it could.
    std::string whyUnreadable() const;

private:
    bool fill();
    bool startsAsUtf16();
    void dropLfAfterCr();

    ReadSome readSome_;
    std::function<void()> beforeWaiting_;
    std::string buffer_;
    std::size_t start_ = 0;  // of the unread bytes in buffer_
    std::string line_;
    std::int64_t number_ = 0;
    bool cut_ = false;
    bool afterCr_ = false;  // the last line ended with a CR: an LF next belongs to it
    bool atEnd_ = false;
    bool utf16_ = false;
    int failure_ = 0;  // the error number of a failed read
};

// Reads the text given and then ends, as an input would: a line given on
// the command line, a list built into the program.
LineReader::ReadSome readingText(std::string_view text);

// "Zeile 12": how every message names a line of the input.
std::string lineName(std::int64_t number);

// The lines of an input that hold something, each split into its fields:
// blank lines and comments (# first) are skipped. A first line that names
// the columns is their header, and so is a comment before it that holds
// exactly the columns' symbols, as numerical tools write a header
// (`# e g p l b h`).
class CaseLines {
public:
    enum class Kind {
        values,
        header,
        overlong,  // refused by its number before anything else: its end was never seen
    };

    CaseLines(LineReader& lines, const std::vector<InputField>& columns);

    // False at the end of the input, or where it cannot be read
    // (LineReader::whyUnreadable).
    bool next();
    Kind kind() const { return kind_; }
    std::int64_t number() const { return lines_.number(); }
    const std::vector<std::string>& fields() const { return fields_; }
    // Whether the line's fields were separated by blanks rather than ';'.
    bool blankSeparated() const { return blankSeparated_; }
    // The refusal of an overlong line.
    static std::string overlongFault();

private:
    bool isCommentHeader(std::string_view comment) const;

    LineReader& lines_;
    const std::vector<InputField>& columns_;
    Kind kind_ = Kind::values;
    std::vector<std::string> fields_;
    bool seenFirstLine_ = false;
    bool blankSeparated_ = false;
};
