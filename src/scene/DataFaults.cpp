#include "scene/DataFaults.h"

#include <cstdarg>
#include <cstdio>

#include "assets/DiagnosticLog.h"

namespace vantor {
namespace {

DataFaultSink* installedSink = nullptr;

void deliver(bool note, const char* path, int line, const char* format, va_list args) {
    char message[512];
    vsnprintf(message, sizeof message, format, args);
    logText("%s:%d: %s%s\n", path, line, note ? "note: " : "", message);
    if (installedSink == nullptr) return;
    if (note)
        installedSink->dataNote(path, line, message);
    else
        installedSink->dataFault(path, line, message);
}

}  // namespace

DataFaultSink* setDataFaultSink(DataFaultSink* sink) {
    DataFaultSink* previous = installedSink;
    installedSink = sink;
    return previous;
}

void reportDataFault(const char* path, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    deliver(false, path, line, format, args);
    va_end(args);
}

void reportDataNote(const char* path, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    deliver(true, path, line, format, args);
    va_end(args);
}

}  // namespace vantor
