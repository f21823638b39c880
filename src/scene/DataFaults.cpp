#include "scene/DataFaults.h"

#include <cstdarg>
#include <cstdio>

#include "assets/DiagnosticLog.h"

namespace vantor {
namespace {
DataFaultSink* installedSink = nullptr;
}

DataFaultSink* setDataFaultSink(DataFaultSink* sink) {
    DataFaultSink* previous = installedSink;
    installedSink = sink;
    return previous;
}

void reportDataFault(const char* path, int line, const char* format, ...) {
    char message[512];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof message, format, args);
    va_end(args);
    logText("%s:%d: %s\n", path, line, message);
    if (installedSink != nullptr) installedSink->dataFault(path, line, message);
}

}  // namespace vantor
