/*
 * Lists the pictures to be made, as two vectors of records, and paints none of them. Each record
 * carries its path, size and format, and a callable that paints it later from a width, a height
 * and a seed; painters that need colours or a style are wrapped in lambdas that hold them. The
 * seed comes from seedOf(), which hashes the seed key or, without one, the path. So renaming a
 * picture that has no key also changes the random numbers it is painted from.
 */
#include "Catalogue.h"

#include "Painters.h"
#include "Random.h"

namespace texgen {
namespace {

using Format = Picture::Format;

// The braces fill Picture in the order its members are declared, so a member added in the middle
// there must be added here too. The name is the full path with its extension; nothing is appended
// to it.
Picture jpeg(const std::string& name, int w, int h, std::function<Image(int, int, uint32_t)> paint,
             const std::string& seedKey = "") {
    return {name, w, h, Format::Jpeg, std::move(paint), seedKey};
}

// The style is captured by value because the lambda runs after this call has returned, when the
// caller's object may be gone. The bare mesh name is the seed key: "inter" seeds both
// textures/inter.jpg and textures/inter_light.jpg.
Picture hull(const std::string& mesh, int w, int h, const HullStyle& style) {
    return jpeg("textures/" + mesh + ".jpg", w, h,
                [style](int pw, int ph, uint32_t s) { return paintHull(pw, ph, s, style); }, mesh);
}
Picture hullLights(const std::string& mesh, int w, int h, const HullStyle& style) {
    return jpeg("textures/" + mesh + "_light.jpg", w, h,
                [style](int pw, int ph, uint32_t s) { return paintHullLights(pw, ph, s, style); }, mesh);
}

}  // namespace

// For terran_lights.jpg this hashes "terran", but for the desert the whole of
// "textures/desert.jpg". Pictures with equal keys get equal seeds whatever their size.
uint32_t seedOf(const Picture& picture) {
    return hashName(picture.seedKey.empty() ? picture.path : picture.seedKey);
}

std::vector<Picture> archivePictures() {
    std::vector<Picture> p;
    // Planets: surface maps and their cloud or atmosphere layers.
    p.push_back(jpeg("textures/terran.jpg", 1024, 512, paintTerran, "terran"));
    // Shares the key of the surface map so that the lights can match it; seeded from its own path
    // it would be painted from other random numbers.
    p.push_back(jpeg("textures/terran_lights.jpg", 1024, 512, paintTerranLights, "terran"));
    // No key here: the clouds take a seed of their own and need not match the surface below.
    p.push_back(jpeg("textures/terran_clouds.jpg", 1024, 512, paintTerranClouds));
    // The surface and cloud maps are twice as wide as high, like 360 degrees of longitude by 180
    // of latitude; 720 x 360 gives two pixels a degree.
    p.push_back(jpeg("textures/desert.jpg", 720, 360, paintDesert));
    p.push_back(jpeg("textures/desert_haze.jpg", 720, 360, paintDesertHaze));
    p.push_back(jpeg("textures/ice.jpg", 512, 256, paintIce));
    p.push_back(jpeg("textures/ice_clouds.jpg", 512, 256, paintIceClouds));
    p.push_back(jpeg("textures/lava.jpg", 1024, 512, paintLava));
    p.push_back(jpeg("textures/lava_glow.jpg", 512, 256, paintLavaGlow));
    p.push_back(jpeg("textures/moon.jpg", 720, 360, paintMoon));
    p.push_back(jpeg("textures/moon_haze.jpg", 256, 128, paintMoonHaze));
    p.push_back(jpeg("textures/gas_amber.jpg", 1024, 512, paintGasAmber));
    // paintGasHaze() needs a colour on top of size and seed, so a lambda supplies it; painters
    // that take only those three arguments are passed by name.
    p.push_back(jpeg("textures/gas_amber_haze.jpg", 512, 256,
                     [](int w, int h, uint32_t s) { return paintGasHaze(w, h, s, rgb(255, 200, 140)); }));
    p.push_back(jpeg("textures/gas_teal.jpg", 1024, 512, paintGasTeal));
    p.push_back(jpeg("textures/gas_teal_haze.jpg", 512, 256,
                     [](int w, int h, uint32_t s) { return paintGasHaze(w, h, s, rgb(140, 220, 255)); }));
    p.push_back(jpeg("textures/ocean.jpg", 1024, 512, paintOcean));
    p.push_back(jpeg("textures/ocean_clouds.jpg", 1024, 512, paintOceanClouds));
    p.push_back(jpeg("textures/atmo_blue.jpg", 256, 256,
                     [](int w, int h, uint32_t s) { return paintHalo(w, h, s, rgb(110, 170, 255), 0.78); }));
    p.push_back(jpeg("textures/atmo_amber.jpg", 256, 256,
                     [](int w, int h, uint32_t s) { return paintHalo(w, h, s, rgb(255, 170, 90), 0.78); }));

    // Suns: self-luminous surfaces, flame layers and coronas.
    struct SunColours { const char* name; V3 hot, cool, corona; };
    const SunColours suns[] = {{"yellow", rgb(255, 246, 200), rgb(230, 120, 20), rgb(255, 200, 110)},
                               {"red", rgb(255, 170, 90), rgb(150, 30, 10), rgb(255, 110, 60)},
                               {"blue", rgb(230, 245, 255), rgb(70, 120, 230), rgb(140, 190, 255)}};
    for (const SunColours& s : suns) {
        std::string n = s.name;
        // Copies for the lambdas, which outlive both this loop and the suns array; a captured
        // reference to s would dangle by the time the painter runs.
        V3 hot = s.hot, cool = s.cool, corona = s.corona;
        p.push_back(jpeg("textures/sun_" + n + ".jpg", 512, 256,
                         [hot, cool](int w, int h, uint32_t sd) { return paintSunSurface(w, h, sd, hot, cool); }));
        p.push_back(jpeg("textures/corona_" + n + ".jpg", 512, 512,
                         [corona](int w, int h, uint32_t sd) { return paintCorona(w, h, sd, corona); }));
    }
    p.push_back(jpeg("textures/sun_flames.jpg", 512, 256,
                     [](int w, int h, uint32_t s) { return paintSunFlames(w, h, s, rgb(255, 170, 80)); }));

    // Sky backdrops of the four environments, a dark void and tileable star fields.
    p.push_back(jpeg("textures/sky_green.jpg", 1024, 512,
                     [](int w, int h, uint32_t s) { return paintSky(w, h, s, rgb(40, 170, 90), rgb(150, 200, 60), 0.9); }));
    // The colour pairs of the green, blue, red and deep skies are repeated in the cubes table
    // below; change both together to keep them alike.
    p.push_back(jpeg("textures/sky_blue.jpg", 1024, 512,
                     [](int w, int h, uint32_t s) { return paintSky(w, h, s, rgb(40, 90, 220), rgb(120, 60, 200), 0.9); }));
    p.push_back(jpeg("textures/sky_red.jpg", 1024, 512,
                     [](int w, int h, uint32_t s) { return paintSky(w, h, s, rgb(210, 50, 40), rgb(220, 130, 40), 0.9); }));
    p.push_back(jpeg("textures/sky_deep.jpg", 1024, 512,
                     [](int w, int h, uint32_t s) { return paintSky(w, h, s, rgb(60, 50, 110), rgb(30, 70, 120), 0.35); }));
    p.push_back(jpeg("textures/void.jpg", 1024, 512,
                     [](int w, int h, uint32_t s) { return paintSky(w, h, s, rgb(20, 20, 40), rgb(20, 30, 50), 0.1); }));
    // Cube backdrops (meshes\\env.dat shows one tile per face, so these tile both ways).
    struct CubeColours { const char* name; V3 nebula, accent; double clouds, stars; };
    // The deep set has weaker clouds and stronger stars than the rest: 0.3 against 0.8, and 1.6
    // against 1.2.
    const CubeColours cubes[] = {{"green", rgb(40, 170, 90), rgb(150, 200, 60), 0.8, 1.2},
                                 {"blue", rgb(40, 90, 220), rgb(120, 60, 200), 0.8, 1.2},
                                 {"red", rgb(210, 50, 40), rgb(220, 130, 40), 0.8, 1.2},
                                 {"deep", rgb(60, 50, 110), rgb(30, 70, 120), 0.3, 1.6}};
    for (const CubeColours& c : cubes) {
        V3 nebula = c.nebula, accent = c.accent;
        double clouds = c.clouds, stars = c.stars;
        p.push_back(jpeg(std::string("textures/cube_") + c.name + ".jpg", 512, 512, [=](int w, int h, uint32_t s) {
            return paintSkyTile(w, h, s, nebula, accent, clouds, stars);
        }));
    }

    // Nebula sheets and galaxy discs for billboards.
    struct NebulaColours { const char* name; V3 inner, outer; int w, h; };
    // The size stands in the table, so one sheet can change its shape without touching the loop;
    // paintNebulaSheet() allows for the aspect.
    const NebulaColours nebulae[] = {{"green", rgb(190, 255, 200), rgb(30, 160, 90), 512, 512},
                                     {"blue", rgb(200, 230, 255), rgb(40, 80, 220), 512, 512},
                                     {"red", rgb(255, 210, 170), rgb(200, 40, 50), 512, 512}};
    for (const NebulaColours& nb : nebulae) {
        V3 inner = nb.inner, outer = nb.outer;
        p.push_back(jpeg(std::string("textures/nebula_") + nb.name + ".jpg", nb.w, nb.h,
                         [inner, outer](int w, int h, uint32_t s) { return paintNebulaSheet(w, h, s, inner, outer); }));
    }
    p.push_back(jpeg("textures/galaxy_spiral.jpg", 512, 512, [](int w, int h, uint32_t s) {
        // Two arms and a bar strength of 0, which multiplies the bar's light away; the barred
        // galaxy below passes 1 to the same painter.
        return paintSpiralGalaxy(w, h, s, 2, 0.0, rgb(150, 180, 255), rgb(255, 225, 170));
    }));
    p.push_back(jpeg("textures/galaxy_barred.jpg", 512, 512, [](int w, int h, uint32_t s) {
        return paintSpiralGalaxy(w, h, s, 2, 1.0, rgb(170, 200, 255), rgb(255, 210, 150));
    }));
    p.push_back(jpeg("textures/galaxy_elliptical.jpg", 256, 256, paintEllipticalGalaxy));
    p.push_back(jpeg("textures/galaxy_edge.jpg", 512, 128, paintEdgeOnGalaxy));
    p.push_back(jpeg("textures/bs.jpg", 128, 128,
                     [](int w, int h, uint32_t s) { return paintGlow(w, h, s, rgb(150, 180, 255), 1.5); }));

    // Glows, halos, flares and lens ghosts.
    struct GlowColours { const char* name; V3 tint; };
    const GlowColours glows[] = {{"white", rgb(220, 230, 255)}, {"yellow", rgb(255, 220, 120)},
                                 {"blue", rgb(110, 160, 255)}};
    for (const GlowColours& g : glows) {
        V3 tint = g.tint;
        p.push_back(jpeg(std::string("textures/glow_") + g.name + ".jpg", 256, 256,
                         [tint](int w, int h, uint32_t s) { return paintGlow(w, h, s, tint, 1.0); }));
    }
    p.push_back(jpeg("textures/flare_star.jpg", 256, 256,
                     [](int w, int h, uint32_t s) { return paintStarFlare(w, h, s, rgb(200, 220, 255), 2); }));
    p.push_back(jpeg("textures/flare_sun.jpg", 512, 512, paintSunFlare));
    p.push_back(jpeg("textures/lens0.jpg", 128, 128, paintLensHexagon));
    p.push_back(jpeg("textures/lens1.jpg", 128, 128, paintLensRing));
    p.push_back(jpeg("textures/lens2.jpg", 128, 128, paintLensDisc));
    p.push_back(jpeg("textures/particle.jpg", 128, 128, paintParticle));
    p.push_back(jpeg("textures/flame.jpg", 128, 128, paintFlame));
    p.push_back(jpeg("textures/spark_red.jpg", 128, 128,
                     [](int w, int h, uint32_t s) { return paintSpark(w, h, s, rgb(255, 70, 50)); }));
    p.push_back(jpeg("textures/spark_green.jpg", 128, 128,
                     [](int w, int h, uint32_t s) { return paintSpark(w, h, s, rgb(70, 255, 110)); }));

    // Hulls and their light maps, named after the meshes: paint, trim, window light, window rows, plates.
    struct HullEntry { const char* mesh; int w, h; HullStyle style; };
    // A row may stop short of the last flag, as inter does, and that member then takes its
    // default. Only st1, st2, st3 and relay set it.
    const HullEntry hulls[] = {
        {"inter", 512, 512, {rgb(150, 156, 164), rgb(170, 60, 40), rgb(255, 200, 120), 0, 10}},
        {"bomber", 512, 512, {rgb(110, 116, 104), rgb(190, 150, 50), rgb(255, 190, 110), 2, 10}},
        {"shuttle", 512, 512, {rgb(196, 196, 190), rgb(40, 90, 160), rgb(255, 230, 180), 4, 8}},
        {"corvette", 512, 512, {rgb(128, 136, 150), rgb(60, 110, 170), rgb(200, 230, 255), 4, 12}},
        {"cargo", 1024, 1024, {rgb(150, 130, 100), rgb(200, 120, 40), rgb(255, 214, 150), 2, 16}},
        {"fregat", 1024, 1024, {rgb(128, 134, 140), rgb(70, 90, 130), rgb(255, 214, 150), 8, 18}},
        {"st1", 1024, 1024, {rgb(140, 142, 146), rgb(180, 150, 60), rgb(255, 220, 160), 12, 22, true}},
        {"st2", 1024, 1024, {rgb(160, 160, 166), rgb(60, 120, 180), rgb(200, 235, 255), 12, 20, true}},
        {"st3", 512, 512, {rgb(110, 116, 112), rgb(150, 60, 40), rgb(170, 255, 220), 6, 14, true}},
        {"relay", 512, 512, {rgb(176, 172, 160), rgb(200, 170, 60), rgb(255, 220, 170), 2, 10, true}},
        {"gate", 512, 512, {rgb(100, 104, 120), rgb(90, 160, 220), rgb(150, 220, 255), 2, 12}},
    };
    // One row makes two files, so the eleven meshes give 22 pictures. Both calls take the same
    // row, which keeps size and style equal between a hull and its light map.
    for (const HullEntry& e : hulls) {
        p.push_back(hull(e.mesh, e.w, e.h, e.style));
        p.push_back(hullLights(e.mesh, e.w, e.h, e.style));
    }

    // Asteroid rock, chrome reflection maps and tileable detail textures.
    p.push_back(jpeg("textures/rock_grey.jpg", 512, 256,
                     [](int w, int h, uint32_t s) { return paintRock(w, h, s, rgb(190, 184, 176)); }));
    // Differs from the grey rock in seed as well as colour, because the path is hashed; a mere
    // recolouring would need a shared key.
    p.push_back(jpeg("textures/rock_brown.jpg", 512, 256,
                     [](int w, int h, uint32_t s) { return paintRock(w, h, s, rgb(196, 160, 124)); }));
    p.push_back(jpeg("textures/chrome.jpg", 256, 256, [](int w, int h, uint32_t s) {
        return paintChrome(w, h, s, rgb(150, 180, 230), rgb(70, 60, 55));
    }));
    p.push_back(jpeg("textures/detail_panels.jpg", 256, 256, paintDetailPanels));
    p.push_back(jpeg("textures/detail_grime.jpg", 256, 256, paintDetailGrime));
    p.push_back(jpeg("textures/detail_rock.jpg", 256, 256, paintDetailRock));

    // The clock's digit sheet, at the archive root.
    p.push_back(jpeg("c.jpg", 256, 256, paintDigitSheet));
    return p;
}

std::vector<Picture> executablePictures() {
    // No entry names a seed key, so seeds come from the file names and paintIcon gets another seed
    // at each size; anything it drew at random would differ between the icons.
    return {
        {"4loader_rd.tga", 256, 128, Format::Tga, paintLoaderCorner, ""},
        {"4loader_ld.tga", 1, 1, Format::Tga, paintTransparentPixel, ""},
        {"4loader_ru.tga", 1, 1, Format::Tga, paintTransparentPixel, ""},
        {"4loader_lu.tga", 1, 1, Format::Tga, paintTransparentPixel, ""},
        {"load.jpg", 256, 256, Format::Jpeg, paintTitle, ""},
        {"loadg.jpg", 256, 256, Format::Jpeg, paintTitleGlow, ""},
        {"icon.tga", 64, 64, Format::Tga, paintIcon, ""},
        {"vantor3d-48.png", 48, 48, Format::Png, paintIcon, ""},
        {"vantor3d-128.png", 128, 128, Format::Png, paintIcon, ""},
        {"vantor3d-256.png", 256, 256, Format::Png, paintIcon, ""},
    };
}

}  // namespace texgen
