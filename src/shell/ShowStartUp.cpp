/*
 * Ties the shared show to a GL context for this object's lifetime: construction puts the data
 * source and fog output in place, the loads read after that, and destruction takes both back.
 */
#include "shell/ShowStartUp.h"

#include "assets/DiagnosticLog.h"
#include "render/OpenGlSetup.h"
#include "render/OverlayResources.h"
#include "show/ShowSequence.h"

namespace vantor {

ShowStartUp::ShowStartUp(platform::GlContext& context, DataFileSource* dataSource)
    : installedSource_(dataSource != nullptr),
      previousSource_(installedSource_ ? setDataFileSource(dataSource) : nullptr) {
    logText("Initialize OpenGL");
    initOpenGL(context);
    show.director.fogOutput = &fogOutput_;
}

ShowStartUp::~ShowStartUp() {
    show.director.fogOutput = nullptr;
    // The flag decides, since previousSource_ is also null when nothing was swapped in.
    if (installedSource_) setDataFileSource(previousSource_);
}

void ShowStartUp::loadOverlays() {
    logText("Load resources");
    loadOverlayResources();
}

void ShowStartUp::loadShowData(AssetService& assets, LoadProgress* progress) { show.loadData(assets, progress); }

}  // namespace vantor
