/*
 * Hands out one constant set of facts, built on the first call.
 */
#include "platform/HelpFacts.h"

namespace vantor::platform {

const HelpFacts& helpFacts() {
    static const HelpFacts facts{"vantor3d", "docs/AUTHORING.md", true, true};
    return facts;
}

}  // namespace vantor::platform
