#pragma once
// Every painter makes one picture of the given size from its seed. The catalogue says which picture
// each one makes and under which name.
#include <cstdint>

#include "Image.h"

namespace texgen {

// Planets.cpp: equirectangular planet maps and their layers.
Image paintTerran(int w, int h, uint32_t seed);
Image paintTerranLights(int w, int h, uint32_t seed);
Image paintTerranClouds(int w, int h, uint32_t seed);
Image paintDesert(int w, int h, uint32_t seed);
Image paintDesertHaze(int w, int h, uint32_t seed);
Image paintIce(int w, int h, uint32_t seed);
Image paintIceClouds(int w, int h, uint32_t seed);
Image paintLava(int w, int h, uint32_t seed);
Image paintLavaGlow(int w, int h, uint32_t seed);
Image paintMoon(int w, int h, uint32_t seed);
Image paintMoonHaze(int w, int h, uint32_t seed);
Image paintGasAmber(int w, int h, uint32_t seed);
Image paintGasTeal(int w, int h, uint32_t seed);
Image paintGasHaze(int w, int h, uint32_t seed, const V3& tint);
Image paintOcean(int w, int h, uint32_t seed);
Image paintOceanClouds(int w, int h, uint32_t seed);

// Suns.cpp: sun surfaces, their flame layers and coronas.
Image paintSunSurface(int w, int h, uint32_t seed, const V3& hot, const V3& cool);
Image paintSunFlames(int w, int h, uint32_t seed, const V3& tint);
Image paintCorona(int w, int h, uint32_t seed, const V3& tint);

// Skies.cpp: backdrops for the inside of the sky sphere and tileable ones for the cube.
Image paintSky(int w, int h, uint32_t seed, const V3& nebula, const V3& accent, double cloudiness);
// A tileable backdrop for the cube: stars over nebula clouds of the environment's colours.
Image paintSkyTile(int w, int h, uint32_t seed, const V3& nebula, const V3& accent, double cloudiness, double density);

// DeepSky.cpp: nebula sheets and galaxy discs for billboards.
Image paintNebulaSheet(int w, int h, uint32_t seed, const V3& inner, const V3& outer);
Image paintSpiralGalaxy(int w, int h, uint32_t seed, int arms, double bar, const V3& arm, const V3& core);
Image paintEllipticalGalaxy(int w, int h, uint32_t seed);
Image paintEdgeOnGalaxy(int w, int h, uint32_t seed);

// Sprites.cpp: additive sprites, all fading to black before their edges.
Image paintGlow(int w, int h, uint32_t seed, const V3& tint, double sharpness);
Image paintHalo(int w, int h, uint32_t seed, const V3& tint, double ringRadius);
Image paintStarFlare(int w, int h, uint32_t seed, const V3& tint, int spikes);
Image paintSunFlare(int w, int h, uint32_t seed);
Image paintLensHexagon(int w, int h, uint32_t seed);
Image paintLensRing(int w, int h, uint32_t seed);
Image paintLensDisc(int w, int h, uint32_t seed);
Image paintParticle(int w, int h, uint32_t seed);
Image paintFlame(int w, int h, uint32_t seed);
Image paintSpark(int w, int h, uint32_t seed, const V3& tint);

// Hulls.cpp: hull plating of ships and stations and the light maps of their windows.
struct HullStyle {
    V3 paint;       // main plate colour
    V3 trim;        // stripe and marking colour
    V3 windowLight; // colour of lit windows
    double windowRows;  // how many window rows the map holds (0: none)
    double plateScale;  // plates across the map
    bool solarPlating = false;  // the plating cell holds solar panels (stations) rather than wings
};
Image paintHull(int w, int h, uint32_t seed, const HullStyle& style);
Image paintHullLights(int w, int h, uint32_t seed, const HullStyle& style);

// Surfaces.cpp: rock, chrome reflection and tileable detail textures.
Image paintRock(int w, int h, uint32_t seed, const V3& tint);
Image paintChrome(int w, int h, uint32_t seed, const V3& sky, const V3& ground);
Image paintDetailPanels(int w, int h, uint32_t seed);
Image paintDetailGrime(int w, int h, uint32_t seed);
Image paintDetailRock(int w, int h, uint32_t seed);

// DigitSheet.cpp: the clock's digits.
Image paintDigitSheet(int w, int h, uint32_t seed);

// LoadingPictures.cpp and Icon.cpp: the pictures of the executable.
Image paintTitle(int w, int h, uint32_t seed);
Image paintTitleGlow(int w, int h, uint32_t seed);
Image paintLoaderCorner(int w, int h, uint32_t seed);
Image paintTransparentPixel(int w, int h, uint32_t seed);
Image paintIcon(int w, int h, uint32_t seed);

}  // namespace texgen
