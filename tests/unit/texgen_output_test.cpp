// The generated textures and loading-screen pictures, read back as the show reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/EmbeddedResources.h"
#include "assets/LoadJpeg.h"
#include "assets/LoadTga.h"

namespace vantor {
namespace {

// A picture as the show decodes it, read with the top row first.
struct Decoded {
    // Stays false when decoding failed; the pixels may then be empty, so tests assert it before
    // they call at.
    bool ok = false;
    int width = 0, height = 0;
    JpegImage image;
    // Rows are stored bottom first, so y is flipped: in a picture 256 high, y = 0 reads stored row
    // 255. rowBytes is the step between rows, and c picks one of three bytes per pixel. Nothing is
    // range-checked, so x and y must lie inside the picture.
    int at(int x, int y, int c) const {
        return image.pixels[static_cast<size_t>(height - 1 - y) * image.rowBytes + x * 3 + c];
    }
    int brightest(int x, int y) const { return std::max(at(x, y, 0), std::max(at(x, y, 1), at(x, y, 2))); }
};

Decoded fromJpeg(bool ok, JpegImage image) {
    Decoded d;
    d.ok = ok;
    d.width = image.width;
    d.height = image.height;
    d.image = std::move(image);
    return d;
}

// A member of the embedded data archive.
Decoded texture(const std::string& member) {
    JpegImage image;
    // Loaded in a statement of its own: inside the call below, the image could be moved from
    // before LoadJpeg had filled it, as the order of arguments is not fixed.
    bool ok = LoadJpeg(member.c_str(), false, 0, &image);
    return fromJpeg(ok, std::move(image));
}

// The textures the generator painted, by their member paths ("textures\\x.jpg").
std::vector<std::string> generatedTextures() {
    std::vector<std::string> out;
    // Lists the generator's output folder in the build tree, not the archive, so a texture that
    // was painted but not packed fails to load in the test. A missing folder throws.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VANTOR_BINARY_DIR) + "/gen/textures/textures"))
        out.push_back("textures\\" + entry.path().filename().string());
    // Directory order is unspecified; sorting keeps the order of failures the same from run to
    // run.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(GeneratedTextures, EveryGeneratedTextureIsInTheArchiveAndDecodesWithinTheSizeRange) {
    std::vector<std::string> members = generatedTextures();
    for (const std::string& member : members) {
        SCOPED_TRACE(member);
        EXPECT_EQ(member.substr(member.size() - 4), ".jpg");
        Decoded d = texture(member);
        ASSERT_TRUE(d.ok);
        EXPECT_GE(std::min(d.width, d.height), 128 / 4);  // thin sprites: at least a quarter of the long side
        // With the check above, this allows a sprite of 128 by 32 but not one of 128 by 16.
        EXPECT_GE(std::max(d.width, d.height), 128);
        EXPECT_LE(std::max(d.width, d.height), 1024);
    }
    // Without a lower bound, an empty folder would skip the loop and the test would pass having
    // checked nothing.
    EXPECT_GE(members.size(), 60u);
}

TEST(GeneratedTextures, NamedMembersHaveTheirSizes) {
    struct Case { const char* member; int width, height; };
    const Case cases[] = {
        {"c.jpg", 256, 256},
        {"textures\\particle.jpg", 128, 128},
        {"textures\\lens0.jpg", 128, 128},
        {"textures\\lens1.jpg", 128, 128},
        {"textures\\lens2.jpg", 128, 128},
        {"textures\\desert.jpg", 720, 360},
        {"textures\\terran.jpg", 1024, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        Decoded d = texture(c.member);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.width, c.width);
        EXPECT_EQ(d.height, c.height);
    }
}

// Mean absolute difference between two columns.
double columnDifference(const Decoded& d, int a, int b) {
    // Sums over the full height and three channels, then divides by height * 3, so the result is
    // in colour levels from 0 to 255 and does not depend on picture size.
    double sum = 0;
    for (int y = 0; y < d.height; ++y)
        for (int c = 0; c < 3; ++c) sum += std::abs(d.at(a, y, c) - d.at(b, y, c));
    return sum / (d.height * 3.0);
}

TEST(GeneratedTextures, SphereMapsWrapInLongitudeAndHoldOneColourAtEachPole) {
    const char* maps[] = {"textures\\terran.jpg", "textures\\desert.jpg", "textures\\moon.jpg",
                          "textures\\gas_amber.jpg", "textures\\lava.jpg", "textures\\terran_clouds.jpg",
                          "textures\\sky_green.jpg", "textures\\rock_grey.jpg"};
    for (const char* member : maps) {
        SCOPED_TRACE(member);
        Decoded d = texture(member);
        ASSERT_TRUE(d.ok);
        // Longitude spans 360 degrees and latitude 180, so equal steps in both give a map twice as
        // wide as high.
        EXPECT_EQ(d.width, 2 * d.height);
        // Across the seam the picture changes no more than between neighbouring columns inside it.
        double inside = (columnDifference(d, d.width / 3, d.width / 3 + 1) +
                         columnDifference(d, 2 * d.width / 3, 2 * d.width / 3 + 1)) / 2;
        // The limit scales with the picture's own detail: an inside difference of 4 allows 4 * 1.5
        // + 2 = 8. The fixed 2 leaves room for coding noise in flat pictures, where inside is near
        // 0.
        EXPECT_LE(columnDifference(d, d.width - 1, 0), inside * 1.5 + 2.0);
        // The sphere mesh samples the first and last rows at one point for each pole: each row must
        // be one colour, or the pole shows a pinwheel (JPEG coding of the rows below leaves a few levels).
        for (int y : {0, d.height - 1}) {
            int lo = 255, hi = 0;
            for (int x = 0; x < d.width; ++x) {
                lo = std::min(lo, d.at(x, y, 1));
                hi = std::max(hi, d.at(x, y, 1));
            }
            EXPECT_LE(hi - lo, 16) << "row " << y;
        }
    }
}

// Mean absolute difference between two rows.
double rowDifference(const Decoded& d, int a, int b) {
    double sum = 0;
    for (int x = 0; x < d.width; ++x)
        for (int c = 0; c < 3; ++c) sum += std::abs(d.at(x, a, c) - d.at(x, b, c));
    return sum / (d.width * 3.0);
}

// Unlike the sphere maps, these repeat in both directions, so the last row must also run on into
// the first. Neighbouring lines at the middle give the measure of normal change.
TEST(GeneratedTextures, TileableTexturesMeetThemselvesAcrossBothEdges) {
    const char* tiles[] = {"textures\\cube_green.jpg", "textures\\cube_deep.jpg", "textures\\detail_grime.jpg",
                           "textures\\detail_rock.jpg"};
    for (const char* member : tiles) {
        SCOPED_TRACE(member);
        Decoded d = texture(member);
        ASSERT_TRUE(d.ok);
        double insideX = columnDifference(d, d.width / 2, d.width / 2 + 1);
        double insideY = rowDifference(d, d.height / 2, d.height / 2 + 1);
        EXPECT_LE(columnDifference(d, d.width - 1, 0), insideX * 1.5 + 2.0);
        EXPECT_LE(rowDifference(d, d.height - 1, 0), insideY * 1.5 + 2.0);
    }
}

TEST(GeneratedTextures, AdditiveSpritesAreBlackAtTheirEdges) {
    const char* sprites[] = {"textures\\particle.jpg", "textures\\lens0.jpg",     "textures\\lens1.jpg",
                             "textures\\lens2.jpg",    "textures\\flame.jpg",     "textures\\glow_white.jpg",
                             "textures\\atmo_blue.jpg",     "textures\\flare_sun.jpg", "textures\\corona_yellow.jpg",
                             "textures\\nebula_blue.jpg", "textures\\galaxy_spiral.jpg", "textures\\galaxy_edge.jpg"};
    for (const char* member : sprites) {
        SCOPED_TRACE(member);
        Decoded d = texture(member);
        ASSERT_TRUE(d.ok);
        // Additive drawing adds the sprite's colour to what is behind it, so black leaves no
        // trace. Any light left on the border would show the outline of the quad; up to 3 levels
        // are allowed for JPEG coding.
        int edge = 0;
        for (int x = 0; x < d.width; ++x) edge = std::max({edge, d.brightest(x, 0), d.brightest(x, d.height - 1)});
        for (int y = 0; y < d.height; ++y) edge = std::max({edge, d.brightest(0, y), d.brightest(d.width - 1, y)});
        EXPECT_LE(edge, 3);
        // An all-black picture would pass the edge check, so the brightest pixel must also reach
        // 150.
        int peak = 0;  // and something to see
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x) peak = std::max(peak, d.brightest(x, y));
        EXPECT_GE(peak, 150);
    }
}

TEST(GeneratedTextures, DigitSheetHoldsThirteenGlyphsInItsGrid) {
    Decoded d = texture("c.jpg");
    ASSERT_TRUE(d.ok);
    for (int cell = 0; cell < 16; ++cell) {
        SCOPED_TRACE(cell);
        // Cells run left to right, then down: cell 6 starts at x = (6 % 4) * 64 = 128 and y = (6 /
        // 4) * 64 = 64.
        int x0 = (cell % 4) * 64, y0 = (cell / 4) * 64;
        int bright = 0, border = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                int v = d.brightest(x0 + x, y0 + y);
                if (v > 160) ++bright;
                // Covers a frame two pixels wide, columns and rows 0, 1, 62 and 63. Light there
                // would bleed into the neighbouring glyph when the sheet is sampled with
                // filtering.
                if (x < 2 || y < 2 || x > 61 || y > 61) border = std::max(border, v);
            }
        if (cell <= 12) EXPECT_GT(bright, 20);  // 0-9, the colon, AM and PM
        else EXPECT_EQ(bright, 0);              // the rest of the bottom row
        EXPECT_LE(border, 6);                   // glyphs stay inside their cells
    }
}

TEST(GeneratedTextures, LightMapWindowsSitOnTheHullsWindows) {
    const char* hulls[] = {"shuttle", "fregat", "st1"};
    for (const char* name : hulls) {
        SCOPED_TRACE(name);
        Decoded hull = texture(std::string("textures\\") + name + ".jpg");
        Decoded light = texture(std::string("textures\\") + name + "_light.jpg");
        ASSERT_TRUE(hull.ok && light.ok);
        // Both pictures are read at the same x and y below, so a size mismatch has to stop the
        // test here.
        ASSERT_EQ(hull.width, light.width);
        ASSERT_EQ(hull.height, light.height);
        int lit = 0, onDarkGlass = 0;
        for (int y = 0; y < hull.height / 2; ++y)  // the hull band, where the windows are
            for (int x = 0; x < hull.width; ++x)
                if (light.at(x, y, 0) > 150 && light.at(x, y, 1) > 150) {
                    ++lit;
                    if (hull.brightest(x, y) < 70) ++onDarkGlass;
                }
        // Needs a fair number of lit pixels first; with none, the share checked next would be a
        // comparison of 0 with 0.
        EXPECT_GT(lit, 50);
        // Four fifths rather than all, since coding blurs window edges. The division is in
        // integers: 51 lit pixels give a bound of 40, so at least 41 must lie on dark glass.
        EXPECT_GT(onDarkGlass, lit * 8 / 10);
    }
}

struct Tga {
    int type = 0, width = 0, height = 0, depth = 0, descriptor = 0;
    std::vector<unsigned char> pixels;  // as stored: blue, green, red, alpha
};

// Reads the header fields by hand, independently of the show's own reader, so the tests see the
// stored bytes themselves.
Tga parseTga(const ResourceBytes& r) {
    Tga t;
    // A TGA header is 18 bytes. A missing or shorter resource returns the zeroed struct, which
    // then fails the callers' check for type 2.
    if (!r.found || r.size < 18) return t;
    const unsigned char* b = r.data;
    t.type = b[2];
    // Sizes are stored low byte first: a width of 256 is the bytes 0 and 1, giving 0 | (1 << 8) =
    // 256.
    t.width = b[12] | (b[13] << 8);
    t.height = b[14] | (b[15] << 8);
    t.depth = b[16];
    t.descriptor = b[17];
    // b[0] is the length of the optional ID field between header and pixels. Everything after it
    // is taken, so trailing data makes the callers' size check fail.
    t.pixels.assign(b + 18 + b[0], b + r.size);
    return t;
}

TEST(LoadingPictures, CornerPiecesAreUncompressed32BitTgasWithAlpha) {
    struct Case { uint16_t id; int width, height; };
    const Case cases[] = {{kResLoaderRightDown, 256, 128}, {kResLoaderLeftDown, 1, 1},
                          {kResLoaderRightUp, 1, 1},       {kResLoaderLeftUp, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Tga t = parseTga(findResource(kCustomData, c.id));
        EXPECT_EQ(t.type, 2);
        EXPECT_EQ(t.depth, 32);
        EXPECT_EQ(t.descriptor, 8);  // eight alpha bits, bottom-left origin
        EXPECT_EQ(t.width, c.width);
        EXPECT_EQ(t.height, c.height);
        ASSERT_EQ(t.pixels.size(), static_cast<size_t>(c.width) * c.height * 4);
        int transparent = 0, opaque = 0;
        // Alpha is the fourth byte of a pixel, so the walk starts at 3 and steps by 4.
        for (size_t i = 3; i < t.pixels.size(); i += 4) {
            if (t.pixels[i] == 0) ++transparent;
            if (t.pixels[i] >= 200) ++opaque;
        }
        TgaImage decoded;  // and the show's own reader takes it as 32-bit
        ASSERT_TRUE(LoadTga("4loader.tga", &decoded, true, c.id));
        EXPECT_EQ(decoded.bytesPerPixel(), 4);
        if (c.width == 1) {
            // A one-pixel piece has a single alpha byte, and it must be 0 so that the piece adds
            // nothing to the picture.
            EXPECT_EQ(transparent, 1);
        } else {  // a real alpha channel: see-through and solid parts both
            EXPECT_GT(transparent, 1000);
            EXPECT_GT(opaque, 200);
        }
    }
}

TEST(LoadingPictures, TitleArtAndGlowDecodeAt256) {
    for (uint16_t id : {kResLoadPicture, kResLoadGlowPicture}) {
        SCOPED_TRACE(id);
        JpegImage image;
        ASSERT_TRUE(LoadJpeg("load.jpg", true, id, &image));
        EXPECT_EQ(image.width, 256);
        EXPECT_EQ(image.height, 256);
        // 256 pixels of 3 bytes make 768, so the rows carry no padding.
        EXPECT_EQ(image.rowBytes, 768);
    }
}

TEST(LoadingPictures, IconIsASquareTgaWithTransparentCorners) {
    Tga t = parseTga(findResource(kIconType, kResIcon));
    EXPECT_EQ(t.type, 2);
    EXPECT_EQ(t.depth, 32);
    ASSERT_EQ(t.width, t.height);
    ASSERT_EQ(t.pixels.size(), static_cast<size_t>(t.width) * t.height * 4);
    EXPECT_EQ(t.pixels[3], 0);                     // a corner
    // Index of the middle pixel's first byte: a 32 by 32 icon would give (16 * 32 + 16) * 4 =
    // 2112, with its alpha at 2115.
    size_t middle = (static_cast<size_t>(t.height / 2) * t.width + t.width / 2) * 4;
    EXPECT_EQ(t.pixels[middle + 3], 255);          // the planet
}

}  // namespace
}  // namespace vantor
