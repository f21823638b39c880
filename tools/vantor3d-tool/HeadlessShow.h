#pragma once
// The show loaded on a headless context of its own and started, as the tool's drawing commands run it.
#include <memory>

#include "ToolShow.h"
#include "assets/GlAssetService.h"
#include "platform/HeadlessGlContext.h"
#include "shell/ShowStartUp.h"

namespace vantor::tool {

class HeadlessShow {
public:
    // The context, then the show's start-up and its data loaded. False (with a message on standard
    // error naming `command`) when no context can be made, or when the data cannot start the show and
    // the choice names no scene to start in.
    bool load(const platform::HeadlessOptions& options, const char* command, const ShowChoice& choice);
    // Starts the show with the seed chosen, or with one of the clock's, which is printed.
    void start(const ShowChoice& choice);
    platform::HeadlessGlContext& context() { return *context_; }

private:
    std::unique_ptr<platform::HeadlessGlContext> context_;
    std::unique_ptr<ShowStartUp> startUp_;
    std::unique_ptr<GlAssetService> assets_;
};

}  // namespace vantor::tool
