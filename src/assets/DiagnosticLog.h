#pragma once
// The diagnostic log: progress lines of start-up and the loaders. Formatted and, unless the environment
// variable VANTOR3D_LOG names a file ("-" for standard error), discarded.
namespace vantor {

void logText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Every entry is also handed to the sink while one is set (tests read what the loaders log).
using LogSink = void (*)(const char* text, void* context);
void setLogSink(LogSink sink, void* context);

}  // namespace vantor
