/*
 * Reads a shot list line by line into scenes. A "file" line opens a scene, and the lines after it
 * belong to that scene until the next one: camera and ship lines become shots, each a table of
 * keys with their numbers, and other lines are kept in order as header text. Reading stops at the
 * first faulty line, but a missing camera can only be noticed once the whole list is read. The
 * lookups on a shot serve later users of its table.
 */
#include "ShotList.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace scenegen {

// The fallback covers both an absent key and one given without numbers; of several numbers the
// first counts.
double Shot::number(const std::string& key, double fallback) const {
    auto found = values.find(key);
    return found == values.end() || found->second.empty() ? fallback : found->second[0];
}

// Stricter than number(): only an absent key takes the fallback. A key with no numbers, or any
// count but three, is an error and leaves `out` untouched.
bool Shot::vector(const std::string& key, const double fallback[3], double out[3], std::string* error) const {
    auto found = values.find(key);
    if (found == values.end()) {
        for (int i = 0; i < 3; ++i) out[i] = fallback[i];
        return true;
    }
    if (found->second.size() != 3) {
        *error = "\"" + key + "\" needs three numbers";
        return false;
    }
    for (int i = 0; i < 3; ++i) out[i] = found->second[i];
    return true;
}

namespace {

// The whole word must be used up: "-1.5" is a number, while "12m" is not and so is read as a key.
bool isNumber(const std::string& word, double* value) {
    char* end = nullptr;
    *value = strtod(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size();
}

// "KIND [WORD] key n n n key n ..." after the subject.
bool parseShot(std::istringstream& words, Shot* shot, std::string* error) {
    if (!(words >> shot->kind)) {
        *error = "a shot needs its kind";
        return false;
    }
    // Numbers collect under the latest key: "freeze 0 3 gradients" gives "freeze" the list 0, 3
    // and "gradients" an empty one.
    std::string word, key;
    while (words >> word) {
        double value;
        if (isNumber(word, &value)) {
            if (key.empty()) {
                *error = "number " + word + " before any key";
                return false;
            }
            // A repeated key adds to its list instead of replacing it.
            shot->values[key].push_back(value);
        } else if (shot->kind == "follow" && shot->word.empty() && key.empty()) {
            shot->word = word;
        } else {
            key = word;
            // Creates the empty list at once, so a key without numbers still counts as present.
            shot->values[key];
        }
    }
    return true;
}

}  // namespace

bool readShotList(const std::string& file, std::vector<SceneSpec>* scenes, std::string* error) {
    std::ifstream in(file);
    if (!in) {
        *error = file + ": cannot be read";
        return false;
    }
    std::string text;
    int lineNumber = 0;
    auto fail = [&](const std::string& message) {
        *error = file + ":" + std::to_string(lineNumber) + ": " + message;
        return false;
    };
    while (std::getline(in, text)) {
        ++lineNumber;
        // Files with Windows line ends may leave a carriage return here, which would otherwise end
        // up in the header text.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        size_t first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        text = text.substr(first);
        std::istringstream words(text);
        std::string head;
        words >> head;
        if (head == "file") {
            SceneSpec scene;
            words >> scene.path;
            scene.line = lineNumber;
            if (scene.path.empty()) return fail("\"file\" needs an archive path");
            // Scenes are added to the caller's list as they are met, so after a failure it still
            // holds those read so far.
            scenes->push_back(scene);
            continue;
        }
        if (scenes->empty()) return fail("a line before the first \"file\" line");
        // Fetched anew for each line, since adding a scene may move the others in memory.
        SceneSpec& scene = scenes->back();
        if (head == "camera" || head == "ship") {
            Shot shot;
            shot.line = lineNumber;
            if (head == "ship" && !(words >> shot.subject)) return fail("\"ship\" needs the ship's name");
            if (head == "camera") shot.subject = "camera";
            std::string message;
            if (!parseShot(words, &shot, &message)) return fail(message);
            if (head == "camera") {
                if (scene.hasCamera) return fail("a second camera shot in one scene");
                scene.camera = shot;
                scene.hasCamera = true;
            } else {
                scene.ships.push_back(shot);
            }
        } else {
            // An unknown first word is no error; the line goes into the scene unchanged but for
            // its indentation.
            scene.header.push_back(text);
        }
    }
    for (const SceneSpec& scene : *scenes)
        if (!scene.hasCamera) {
            // fail() reports the current line number, so it is set back to the scene's "file"
            // line.
            lineNumber = scene.line;
            return fail(scene.path + " has no camera shot");
        }
    return true;
}

}  // namespace scenegen
