// The lines of a scripted run's input as they come in: read in pieces as
// the input gives them, never the whole input held, each line kept up to a
// length no case needs.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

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

    // The next line, false at the end of the input or on a failure. A
    // UTF-8 byte-order mark at the start of the input and the line end (LF
    // or CR LF) are not part of it.
    bool next();
    std::string_view line() const { return line_; }
    int number() const { return number_; }
    bool cut() const { return cut_; }         // longer than longestLine, kept up to it
    int failure() const { return failure_; }  // the error number after a failed read, else 0

private:
    bool fill();

    ReadSome readSome_;
    std::function<void()> beforeWaiting_;
    std::string buffer_;
    std::size_t start_ = 0;  // of the unread bytes in buffer_
    std::string line_;
    int number_ = 0;
    bool cut_ = false;
    bool atEnd_ = false;
    int failure_ = 0;
};

// Reads the text given and then ends, as an input would: a line given on
// the command line, a list built into the program.
LineReader::ReadSome readingText(std::string_view text);
