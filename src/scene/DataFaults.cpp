/*
 * Turns a report into one line of text, logs that text the first time it comes and passes the
 * report to the installed sink every time. Faults and notes both go through reportDataArgs and
 * differ in the prefix and in the sink method called.
 */
#include "scene/DataFaults.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

#include "assets/DiagnosticLog.h"

namespace vantor {
namespace {

DataFaultSink* installedSink = nullptr;

std::mutex loggedGuard;
// Built on first use, so a report made during static initialisation finds it ready.
std::set<std::string>& logged() {
    static std::set<std::string> texts;
    return texts;
}

}  // namespace

std::string formatDataReport(const char* path, int line, const char* kind, const char* message) {
    // kind brings its own colon and blank: "a.txt", 12, "note: ", "odd" gives "a.txt:12: note:
    // odd".
    std::string text = path;
    if (line > 0) text += ":" + std::to_string(line);
    return text + ": " + kind + message;
}

void forgetLoggedDataFaults() {
    std::lock_guard<std::mutex> lock(loggedGuard);
    logged().clear();
}

void reportDataArgs(DataReport kind, const char* path, int line, const char* format, va_list args) {
    // Longer messages are cut to 511 characters, for the log and the sink alike.
    char message[512];
    vsnprintf(message, sizeof message, format, args);
    const bool note = kind == DataReport::Note;
    const std::string text = formatDataReport(path, line, note ? "note: " : "", message);
    bool first;
    {
        // The lock ends with this block, so a sink may itself report or forget without a deadlock.
        std::lock_guard<std::mutex> lock(loggedGuard);
        first = logged().insert(text).second;
    }
    if (first) logText("%s\n", text.c_str());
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
