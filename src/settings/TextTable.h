#pragma once
// The localised text table (resource 120): "#key#" lines, each followed by its text.
#include <cstdint>
#include <string>

namespace vantor {

class TextTable {
public:
    static constexpr int kMaxLines = 200;
    static constexpr int kAboutLines = 7;

    void load();  // from resource 120 in the user's language
    void load(const unsigned char* bytes, uint32_t size);
    // The text under key, or "" when absent.
    std::string text(const char* key) const;
    const std::string& aboutLine(int index) const { return aboutLines_[index]; }
    int lineCount() const { return lineCount_; }

private:
    std::string lines_[kMaxLines];
    int lineCount_ = 0;
    std::string aboutLines_[kAboutLines];
};

extern TextTable textTable;

}  // namespace vantor
