/*
 * Sends the gathered text; the first failure sticks and stops later sends.
 */
#include "run_output.h"

#include "platform.h"

bool RunOutput::send() {
    if (failure_ != 0) return false;
    if (!text_.empty()) failure_ = writeStandardOutput(text_);
    text_.clear();
    return failure_ == 0;
}
