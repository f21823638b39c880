/*
 * Defines the shared loader settings; destroying their prefetch pointer needs ImagePrefetch
 * complete.
 */
#include "assets/TextureLoading.h"

#include "assets/ImagePrefetch.h"

namespace vantor {

TextureLoading textureLoading;

}  // namespace vantor
