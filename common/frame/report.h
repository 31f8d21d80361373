// The report file that the save dialog opens, and the writes that fill it
// line by line. The file itself is the platform's (linux/report_file.cpp):
// written unbuffered, one write per text, closed before the cycle goes on.
// A scripted run writes the same lines into memory.
#pragma once

#include <string>
#include <string_view>

#include "numbers.h"

class ReportFile {
public:
    // Creates the file in the current directory, or empties it, and keeps
    // others from writing it while it is open. A name the file system
    // refuses ends the program with the I/O error report.
    explicit ReportFile(std::string_view name);
    // A report kept in memory, as a scripted run writes it: no file at all.
    static ReportFile inMemory(std::string& bytes) { return ReportFile(&bytes); }
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;
    ~ReportFile();

    // A write cut short (a full disk) ends the program with run error 305;
    // what was written before stays in the file.
    void write(std::string_view bytes);
    void close();

private:
    explicit ReportFile(std::string* memory) : memory_(memory) {}

    // The platform's part: the file on disk.
    void writeToFile(std::string_view bytes);
    void closeFile();

    long long handle_ = -1;  // the platform's handle of the open file; -1 once closed
    std::string* memory_ = nullptr;
};

// The console's writes, with the report file as their target.
inline void writeText(ReportFile& file, std::string_view text) { file.write(text); }
inline void writeNumber(ReportFile& file, long double x, int w, int d) { file.write(formatNumber(x, w, d)); }
inline void newLine(ReportFile& file) { file.write("\r\n"); }

// Report lines: each ends with CR LF.
// The blank lines and headings every report puts after its title and
// between its input values and its results.
void reportInputHeading(ReportFile& file);
void reportResultsHeading(ReportFile& file);
void reportLine(ReportFile& file, std::string_view text);
void reportValue(ReportFile& file, std::string_view label, long double x, int w, int d,
                 std::string_view unit);
void reportValues(ReportFile& file, std::string_view label, long double x, int w, int d,
                  std::string_view between, long double y, int yw, int yd, std::string_view unit);
