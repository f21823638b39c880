#pragma once
// The show's start-up on a GL context, one sequence for the saver, the render tool and the benchmarks:
// GL set up, the scenes' fog output installed, then the overlays' pictures and every data file loaded
// from the data source given (nullptr: the one installed, the data archive unless a tool put another
// in its place). After it the show is ready for show.start.
#include "assets/AssetService.h"
#include "assets/DataFileSource.h"
#include "platform/GlContext.h"
#include "render/GlFogOutput.h"
#include "scene/ObjectFileLoader.h"

namespace vantor {

class ShowStartUp {
public:
    // Sets GL up on the context and installs the fog output and the data source for the run.
    explicit ShowStartUp(platform::GlContext& context, DataFileSource* dataSource = nullptr);
    // Takes the fog output and the data source away again (GL itself is shut down by its owner).
    ~ShowStartUp();
    ShowStartUp(const ShowStartUp&) = delete;
    ShowStartUp& operator=(const ShowStartUp&) = delete;

    // The two loads, in this order; the benchmarks time them apart.
    void loadOverlays();
    void loadShowData(AssetService& assets, LoadProgress* progress);
    void load(AssetService& assets, LoadProgress* progress) {
        loadOverlays();
        loadShowData(assets, progress);
    }

private:
    // The scenes' fog lines reach GL only through this; without it fogged meshes take GL's default fog.
    GlFogOutput fogOutput_;
    bool installedSource_;
    DataFileSource* previousSource_;
};

}  // namespace vantor
