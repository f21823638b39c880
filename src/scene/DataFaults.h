#pragma once
// Faults found in data files. Each is written to the diagnostic log as "path:line: message" and handed
// to the sink that a checking tool installs; the show itself carries on after every one. Notes are
// lines that load as written but may not say what their author meant: reported the same way, they
// do not make a file fail.
#include <cstdarg>
#include <string>

namespace vantor {

class DataFaultSink {
public:
    virtual ~DataFaultSink() = default;
    virtual void dataFault(const char* path, int line, const char* message) = 0;
    virtual void dataNote(const char* path, int line, const char* message) { dataFault(path, line, message); }
};

// "path:line: KIND message", or "path: KIND message" for a file as a whole (line 0: missing, refused).
std::string formatDataReport(const char* path, int line, const char* kind, const char* message);

// Each fault goes to the log once, however often it comes (a missing scene file is looked for at every
// frame); forgetting them logs each again, as a reload does for the data it reads anew.
void forgetLoggedDataFaults();

// Installs the sink (nullptr: the log only); returns the previous one.
DataFaultSink* setDataFaultSink(DataFaultSink* sink);

enum class DataReport { Fault, Note };

void reportDataFault(const char* path, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
void reportDataNote(const char* path, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Either, for readers that take their own variable arguments.
void reportDataArgs(DataReport kind, const char* path, int line, const char* format, va_list args);

}  // namespace vantor
