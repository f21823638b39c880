/*
 * Fills the one global set of pictures the flat layers draw from and has the digit glyphs built
 * from their own texture.
 */
#include "render/OverlayResources.h"

#include "assets/EmbeddedResources.h"
#include "assets/Textures.h"
#include "render/DigitGlyphs.h"

namespace vantor {

OverlayResources overlayResources;

void loadOverlayResources() {
    createDigitGlyphs(loadTexture("c.jpg"));
    // No flat layer of the show writes text, so no bitmap font is made.
    overlayResources.loadPicture = loadTexture("load.jpg", true, kResLoadPicture);
    overlayResources.glowPicture = loadTexture("loadg.jpg", true, kResLoadGlowPicture);
    // The index says where the piece sits on screen, so array slot, file and resource id must
    // change together: "rd" goes with kCornerRightDown.
    overlayResources.corners[kCornerRightDown] = LoadTgaTexture("4loader_rd.tga", kResLoaderRightDown);
    overlayResources.corners[kCornerLeftDown] = LoadTgaTexture("4loader_ld.tga", kResLoaderLeftDown);
    overlayResources.corners[kCornerLeftUp] = LoadTgaTexture("4loader_lu.tga", kResLoaderLeftUp);
    overlayResources.corners[kCornerRightUp] = LoadTgaTexture("4loader_ru.tga", kResLoaderRightUp);
}

}  // namespace vantor
