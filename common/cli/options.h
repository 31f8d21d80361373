// What a program's command line asks for: the dialog, the help, the
// version, a scripted run or the design mode, with their options; or why it
// is no call, in one German line. Pure: it reads the arguments and nothing
// else, so that every way of writing a call is tested without a process.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "batch.h"
#include "design.h"
#include "program_card.h"

enum class CallMode { dialog, help, version, batch, design };

struct CommandLineCall {
    CallMode mode = CallMode::dialog;
    BatchOptions batch;    // for CallMode::batch
    DesignOptions design;  // for CallMode::design, --katalog among them
    std::string fault;     // why the arguments are no call; empty when they are one
};

// The arguments after the program's name. An option with a value takes it
// as `--name=value` or as the next argument, each option at most once;
// after "--" only a file name.
CommandLineCall parseCommandLine(const ProgramCard& card, const std::vector<std::string_view>& arguments);
