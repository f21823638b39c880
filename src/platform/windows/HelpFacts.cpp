#include "platform/HelpFacts.h"

namespace vantor::platform {

// The zip and the setup program's install folder carry the guide as text.
const HelpFacts& helpFacts() {
    static const HelpFacts facts{"vantor3d.scr", "AUTHORING.txt beside vantor3d-tool.exe", false, false};
    return facts;
}

}  // namespace vantor::platform
