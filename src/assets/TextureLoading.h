#pragma once
// How the texture loaders work and what their last load cost. The show keeps the defaults; the
// benchmarks switch them to measure the straightforward load beside this one.
#include <memory>

namespace vantor {

class ImagePrefetch;

struct TextureLoading {
    // Pictures decoded ahead on worker threads while the object files are read; uploads stay on the
    // main thread, in the order of the texture lines, so every texture gets the name it would get
    // without workers. A picture loaded again is not decoded again while the data set loads.
    bool decodeAhead = true;
    int workerThreads = 0;  // 0: one fewer than the cores the process may use, at most 8, at least 1
    // Levels below the first made by the GL (GL_GENERATE_MIPMAP) where the driver offers it and the
    // picture's sides are powers of two; otherwise by gluBuild2DMipmaps. Pictures decoded ahead come
    // with their levels made on the workers, as gluBuild2DMipmaps makes them. Off: on a software
    // renderer the GL's levels cost more than gluBuild2DMipmaps, and they are not the same bytes.
    bool mipmapsByGl = false;
    // Lines that name the same picture for the same kind of texture, or the same mesh file, share one
    // GL object, which draws what each of their own would. Off: one object per line, to compare with.
    bool shareObjects = true;

    // Main-thread seconds since the figures were last cleared.
    double decodeSeconds = 0.0;  // decoding, or waiting for a worker's decode
    double uploadSeconds = 0.0;  // mipmaps and uploads
    int texturesLoaded = 0;

    // Set by the asset service while a data set loads with decodeAhead.
    std::unique_ptr<ImagePrefetch> prefetch;

    void clearFigures() {
        decodeSeconds = uploadSeconds = 0.0;
        texturesLoaded = 0;
    }
};

extern TextureLoading textureLoading;

}  // namespace vantor
