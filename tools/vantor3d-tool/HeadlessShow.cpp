/*
 * Brings the show up on a headless GL context and sets it going. load() builds in a fixed order,
 * context, start-up object, asset service, then the data, because each step uses what came before,
 * and start() then seeds the global show. Call context() and start() only after load() has
 * returned true.
 */
#include "HeadlessShow.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "ToolDataSource.h"
#include "render/LoadingScreen.h"
#include "render/ShowWarmUp.h"
#include "settings/Settings.h"
#include "show/ShowSequence.h"
#include "show/ShowStartCheck.h"

namespace vantor::tool {

bool HeadlessShow::load(const platform::HeadlessOptions& options, const char* command, const ShowChoice& choice) {
    context_ = platform::createHeadlessGlContext(options);
    if (context_ == nullptr) return false;
    startUp_ = std::make_unique<ShowStartUp>(*context_);
    assets_ = std::make_unique<GlAssetService>(settings.MultiTexture);
    LoadingProgressScreen progress(*context_);
    LoadFaults faults;
    startUp_->load(*assets_, &progress);
    if (choice.warmUp) warmUpShowDrawing(show);
    // With a world named, the problem string stays empty, so data that cannot start the whole
    // sequence can still serve a single scene.
    const std::string cannotStart = choice.world == nullptr ? showStartProblem(show) : std::string();
    if (cannotStart.empty()) return true;
    faults.reportCannotStart(command, cannotStart);
    return false;
}

void HeadlessShow::start(const ShowChoice& choice) {
    const uint32_t seed = choice.seedGiven ? choice.seed : static_cast<uint32_t>(time(nullptr));
    if (!choice.seedGiven) printf("seed %u\n", seed);
    show.start(seed);
}

}  // namespace vantor::tool
