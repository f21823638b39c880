#include "scene/DataFaults.h"

#include <cstdarg>
#include <cstdio>

#include "assets/DiagnosticLog.h"

namespace vantor {
namespace {

DataFaultSink* installedSink = nullptr;

}  // namespace

void reportDataArgs(DataReport kind, const char* path, int line, const char* format, va_list args) {
    char message[512];
    vsnprintf(message, sizeof message, format, args);
    const bool note = kind == DataReport::Note;
    logText("%s:%d: %s%s\n", path, line, note ? "note: " : "", message);
    if (installedSink == nullptr) return;
    if (note)
        installedSink->dataNote(path, line, message);
    else
        installedSink->dataFault(path, line, message);
}

DataFaultSink* setDataFaultSink(DataFaultSink* sink) {
    DataFaultSink* previous = installedSink;
    installedSink = sink;
    return previous;
}

void reportDataFault(const char* path, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    reportDataArgs(DataReport::Fault, path, line, format, args);
    va_end(args);
}

void reportDataNote(const char* path, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    reportDataArgs(DataReport::Note, path, line, format, args);
    va_end(args);
}

}  // namespace vantor
