/*
 * Formats each log entry once and hands the same text to the log stream and to the sink, each only
 * if present.
 */
#include "assets/DiagnosticLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vantor {
namespace {

// Chosen at the first entry and kept, so later changes to the variable have no effect. A file that
// cannot be opened gives null, which drops the text as an unset variable does.
FILE* logStream() {
    static FILE* stream = [] {
        const char* target = getenv("VANTOR3D_LOG");
        if (target == nullptr || *target == '\0') return static_cast<FILE*>(nullptr);
        if (strcmp(target, "-") == 0) return stderr;
        return fopen(target, "a");
    }();
    return stream;
}

LogSink logSink = nullptr;
void* logSinkContext = nullptr;

}  // namespace

void setLogSink(LogSink sink, void* context) {
    logSink = sink;
    logSinkContext = context;
}

void logText(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up `args`, so the second pass needs its own copy.
    va_list again;
    va_copy(again, args);
    const int length = vsnprintf(line, sizeof line, format, args);
    va_end(args);
    // Long entries (a driver's extension string runs to kilobytes) are written whole.
    char* text = line;
    // The length leaves out the final zero: 1023 characters fit, 1024 need the heap. If malloc
    // fails, the cut-off line is written.
    if (length >= static_cast<int>(sizeof line)) {
        text = static_cast<char*>(malloc(static_cast<size_t>(length) + 1));
        if (text != nullptr) vsnprintf(text, static_cast<size_t>(length) + 1, format, again);
        else text = line;
    }
    va_end(again);
    if (FILE* out = logStream()) {
        fputs(text, out);
        fflush(out);
    }
    if (logSink != nullptr) logSink(text, logSinkContext);
    if (text != line) free(text);
}

}  // namespace vantor
