// Standard output of a scripted run or a design run, made before the first
// case and handed to its writers: they append whole records to its text,
// and the run sends what is there at a record's end, so no record is ever
// split between two writes.
#pragma once

#include <string>

class RunOutput {
public:
    // Where the writers append, one whole record at a time.
    std::string& text() { return text_; }

    // Sends what was written so far, in one piece; false once a write has
    // failed. Every write is checked, as a report lost on a full disk must
    // not pass for a run that succeeded.
    bool send();
    int failure() const { return failure_; }

private:
    std::string text_;
    int failure_ = 0;
};
