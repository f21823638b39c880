#include "assets/DiagnosticLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vantor {
namespace {

FILE* logStream() {
    static FILE* stream = [] {
        const char* target = getenv("VANTOR3D_LOG");
        if (target == nullptr || *target == '\0') return static_cast<FILE*>(nullptr);
        if (strcmp(target, "-") == 0) return stderr;
        return fopen(target, "a");
    }();
    return stream;
}

}  // namespace

void logText(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (FILE* out = logStream()) {
        fputs(line, out);
        fflush(out);
    }
}

}  // namespace vantor
