#pragma once
// Lines an author reads over the picture: where the free camera is and what it sees nearest, and the
// fault of an edit that did not load. Drawn last, at the top left, in window pixels.
namespace vantor {

struct AuthorLines {
    static constexpr int kCapacity = 8;
    const char* text[kCapacity] = {};
    bool fault[kCapacity] = {};  // drawn in red over a darker band
    int count = 0;

    void add(const char* line, bool isFault = false) {
        if (count == kCapacity || line == nullptr || *line == '\0') return;
        text[count] = line;
        fault[count] = isFault;
        ++count;
    }
};

// Glyph height in pixels for the window: readable on a small window, not huge on a large one.
float authorLineHeight();
void drawAuthorLines(const AuthorLines& lines);

}  // namespace vantor
