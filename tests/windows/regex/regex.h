// POSIX extended regular expressions for GoogleTest in the Windows build,
// which MinGW-w64 lacks: without them GoogleTest falls back to a simple
// syntax with no brackets or counts, and the shared death tests' patterns
// would not compile. Implemented with std::regex in posix_compat.cpp.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    void* compiled;  // the std::regex
    size_t re_nsub;
} regex_t;

typedef long regoff_t;
typedef struct {
    regoff_t rm_so;
    regoff_t rm_eo;
} regmatch_t;

#define REG_EXTENDED 1
#define REG_NOMATCH 1
#define REG_BADPAT 2

int regcomp(regex_t* re, const char* pattern, int flags);
int regexec(const regex_t* re, const char* text, size_t count, regmatch_t* matches, int flags);
void regfree(regex_t* re);
size_t regerror(int code, const regex_t* re, char* buffer, size_t size);

#ifdef __cplusplus
}
#endif
