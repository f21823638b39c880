#pragma once
// A shot list: for each scene file, the lines it carries over as they are (fades, routing, fog, look
// constraints) and the shots that make its camera track and its ships' tracks.
#include <map>
#include <string>
#include <vector>

namespace scenegen {

// One "camera ..." or "ship NAME ..." line: the kind of path and its named numbers.
struct Shot {
    std::string subject;  // "camera" or the ship's name
    std::string kind;     // orbit, flyby, dolly, follow, line, arc
    std::map<std::string, std::vector<double>> values;
    std::string word;     // follow: the ship followed
    int line = 0;

    bool has(const std::string& key) const { return values.count(key) != 0; }
    double number(const std::string& key, double fallback) const;
    // Three numbers, or the fallback when absent; a wrong count is an error at the shot's line.
    bool vector(const std::string& key, const double fallback[3], double out[3], std::string* error) const;
};

struct SceneSpec {
    std::string path;                 // archive path, '\' separated
    std::vector<std::string> header;  // lines written before the camera block, in order
    std::vector<Shot> ships;          // in file order, written after the camera block
    Shot camera;
    bool hasCamera = false;
    int line = 0;
};

// Reads a shot list; on failure returns false with "file:line: message".
bool readShotList(const std::string& file, std::vector<SceneSpec>* scenes, std::string* error);

}  // namespace scenegen
