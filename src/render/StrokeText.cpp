/*
 * Turns text into GL line strips from a table of digit strings. drawStrokeText walks the text one
 * cell at a time, stripsOf finds the character's string, and drawGlyph decodes it into vertices.
 * No GL state is set here, so colour, line width and matrices are the caller's.
 */
#include "render/StrokeText.h"

#include <cctype>

#include "platform/OpenGl.h"

namespace vantor {
namespace {

// Each glyph: its points as digit pairs "xy" on a 4 by 6 grid (baseline at y 0), strips separated by
// blanks.
struct StrokeGlyph {
    char character;
    const char* strips;
};

// "002640 1333" for 'A' is one strip (0,0), (2,6), (4,0) and a bar from (1,3) to (3,3). Strings
// may hold only digit pairs and blanks: drawGlyph steps over nothing else, so an odd digit or a
// stray character would keep its loop from ending.
constexpr StrokeGlyph kGlyphs[] = {
    {'A', "002640 1333"},
    {'B', "00063645443303 3342413000"},
    {'C', "4536160501103041"},
    {'D', "00063645413000"},
    {'E', "40000646 0333"},
    {'F', "000646 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "1030 2026 1636"},
    {'J', "4641301001"},
    {'K', "0006 4602 1340"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645443303"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2026"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0610233046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'a', "4440 4334140301103041"},
    {'b', "0600 0314344341301001"},
    {'c', "4334140301103041"},
    {'d', "4640 4334140301103041"},
    {'e', "024243341403011040"},
    {'f', "10152646 0434"},
    {'g', "43341403123243 44413000"},
    {'h', "0600 0314344340"},
    {'i', "2024 2526"},
    {'j', "34312000 3536"},
    {'k', "0600 4401 1240"},
    {'l', "16262130"},
    {'m', "0004 03142320 23344340"},
    {'n', "0004 0314344340"},
    {'o', "011030414334140301"},
    {'p', "0004 0434433202"},
    {'q', "4044 4414031242"},
    {'r', "0004 03143443"},
    {'s', "43341403123241301001"},
    {'t', "16112040 0434"},
    {'u', "0401103041 4440"},
    {'v', "042044"},
    {'w', "0410233044"},
    {'x', "0044 0440"},
    {'y', "0402113142 44413000"},
    {'z', "04440040"},
    {'0', "100105163645413010 0541"},
    {'1', "142620 1030"},
    {'2', "05163645440040"},
    {'3', "05163645443313 334241301001"},
    {'4', "30360242"},
    {'5', "460604344341301001"},
    {'6', "453616050110304142331302"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "443313040516364541301001"},
    {'(', "36141230"},
    {')', "16343210"},
    {'[', "36161030"},
    {']', "16363010"},
    {'.', "1020211110"},
    {',', "2110"},
    {'-', "1333"},
    {'+', "1333 2125"},
    {':', "2021 2425"},
    {';', "1021 2425"},
    {'/', "0046"},
    {'\\', "0640"},
    {'"', "1614 3634"},
    {'\'', "2624"},
    {'_', "0040"},
    {'=', "0242 0444"},
    {'<', "450341"},
    {'>', "054301"},
    {'?', "05163645442322 2120"},
    {'!', "2622 2120"},
    {'#', "1016 3036 0242 0444"},
    {'%', "0046 0615 3140"},
    {'*', "1335 1533 2125"},
    {'|', "2026"},
};

const char* glyphOf(char c) {
    for (const StrokeGlyph& glyph : kGlyphs)
        if (glyph.character == c) return glyph.strips;
    return nullptr;
}

// The character's own glyph; a letter without one (none today) as its capital.
const char* stripsOf(char c) {
    const char* strips = glyphOf(c);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char above 127 may be.
    return strips != nullptr ? strips : glyphOf(static_cast<char>(toupper(static_cast<unsigned char>(c))));
}

void drawGlyph(float x, float y, float unit, const char* strips) {
    const char* p = strips;
    while (*p != '\0') {
        glBegin(GL_LINE_STRIP);
        // With x 10, y 20 and unit 2, the pair "46" becomes the vertex (18, 32). p[1] is read only
        // after p[0] proved to be a digit, so the test never looks past the terminator.
        for (; p[0] >= '0' && p[0] <= '9' && p[1] >= '0' && p[1] <= '9'; p += 2)
            glVertex2f(x + unit * static_cast<float>(p[0] - '0'), y + unit * static_cast<float>(p[1] - '0'));
        glEnd();
        while (*p == ' ') ++p;
    }
}

}  // namespace

void drawStrokeText(float x, float y, float height, const char* text) {
    const float unit = height / 6.0f;
    // The advance sits in the loop header so that a skipped blank still takes up its cell; at
    // height 12 the unit is 2 and each cell 10 wide.
    for (const char* c = text; *c != '\0'; ++c, x += strokeAdvance(height)) {
        if (*c == ' ') continue;
        const char* strips = stripsOf(*c);
        // '?' has an entry in the table, so this fallback cannot be nullptr. Lookup goes byte by
        // byte, so a UTF-8 character of several bytes shows several '?'.
        drawGlyph(x, y, unit, strips != nullptr ? strips : stripsOf('?'));
    }
}

}  // namespace vantor
