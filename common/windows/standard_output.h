// Standard output on Windows, where a scripted run writes its results.
#pragma once

// Bytes pass unchanged: no LF becomes CR LF, so `--cp850` gives the report
// file's exact bytes and the other formats end their lines with LF alone,
// as on Linux.
void makeStandardOutputBinary();
