#pragma once
// What a show command runs on: the default settings, and the embedded archive (or the one the tool's
// --archive FILE put in its place), or a folder of loose files laid out like the archive (--dir DIR).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "authoring/FolderDataFiles.h"
#include "render/ClockOverlay.h"
#include "scene/DataFaults.h"

namespace vantor::tool {

class ToolDataSource {
public:
    // Takes "--dir DIR" at argv[i] (advancing i); false when argv[i] is not that option.
    bool takeOption(int argc, char** argv, int& i);
    // The folder a command parsed itself.
    void useFolder(const char* folder) { folder_ = folder; }
    // Installs the chosen data; false with a message on standard error.
    bool install(const char* command);
    // The path of every file of the chosen data, as a data file names it ('\' between folders); false
    // with the fault when the archive cannot be listed.
    bool memberPaths(std::vector<std::string>* paths, std::string* problem) const;

private:
    std::string folder_;
    std::unique_ptr<FolderDataFiles> folderFiles_;
};

// The first faults of a load, kept while it lives, to say why a show cannot start.
class LoadFaults : public DataFaultSink {
public:
    LoadFaults() : previous_(setDataFaultSink(this)) {}
    ~LoadFaults() override { setDataFaultSink(previous_); }
    LoadFaults(const LoadFaults&) = delete;
    LoadFaults& operator=(const LoadFaults&) = delete;

    void dataFault(const char* path, int line, const char* message) override;
    void dataNote(const char*, int, const char*) override {}
    // "COMMAND: problem" and the faults that may be its cause, one a line, on standard error.
    void reportCannotStart(const char* command, const std::string& problem) const;

private:
    static constexpr size_t kKept = 8;
    DataFaultSink* previous_;
    std::vector<std::string> lines_;
};

// The settings the show starts with before any user's file: the defaults text and the display values
// derived from them.
void useDefaultSettings();

// Parses a whole decimal or floating number; false when the text is not one.
bool parseNumber(const char* text, double& value);
// Parses a seed of the shared random generator: a whole decimal number from 0 to 4294967295.
bool parseSeed(const char* text, uint32_t* seed);
// Parses WxH within the bounds given for each side.
bool parseFrameSize(const char* text, int minWidth, int minHeight, int maxWidth, int maxHeight, int* width, int* height);
// Parses seconds of show time, 0 to 86400.
bool parseSeconds(const char* text, double* value);
// Parses a time of day as HH:MM:SS.
bool parseClockTime(const char* text, ClockTime* time);

}  // namespace vantor::tool
