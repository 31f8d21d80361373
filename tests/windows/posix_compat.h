// The POSIX calls the shared test helpers use that MinGW-w64 lacks,
// included into every test source of the Windows build.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
// Creates a directory of a new name made from `pattern` (ending in XXXXXX)
// and returns the pattern, or NULL.
char* mkdtemp(char* pattern);
#ifdef __cplusplus
}
#endif
