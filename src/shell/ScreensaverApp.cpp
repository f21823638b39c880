#include "shell/ScreensaverApp.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "assets/ArchiveFile.h"
#include "platform/DesktopWindows.h"
#include "platform/Displays.h"
#include "platform/FolderEntries.h"
#include "platform/HelpFacts.h"
#include "platform/HostWindow.h"
#include "platform/MessageBox.h"
#include "platform/PreviewWindow.h"
#include "platform/TerminationSignals.h"
#include "settings/ConfigurationDialog.h"
#include "settings/DefaultsText.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "settings/TextTable.h"
#include "shell/DisplayGeometry.h"
#include "shell/IdleWatcher.h"
#include "shell/PreviewRun.h"
#include "shell/SaverRun.h"

namespace vantor {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The window number after a C or P switch: every non-digit is skipped, then the decimal number there
// (held at the largest 32-bit number); 0 when no digit follows.
platform::NativeWindowHandle windowNumberAfter(const char* p) {
    while (*p != '\0' && !isDigit(*p)) ++p;
    long long value = 0;
    for (; isDigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        if (value > INT_MAX) value = INT_MAX;
    }
    return static_cast<platform::NativeWindowHandle>(value);
}

void copyName(char (&destination)[128], const std::string& name) {
    snprintf(destination, sizeof destination, "%s", name.c_str());
}

}  // namespace

ScreensaverApp::ScreensaverApp(std::string commandLineText, HostOptions hostOptions)
    : commandLine(std::move(commandLineText)), host(std::move(hostOptions)) {}

RunMode ScreensaverApp::parseCommandLine(const char* text) {
    parentWindow = 0;
    const char* p = text;
    // The program token: a quoted path whole, else up to the first space.
    if (*p == '"') {
        ++p;
        while (*p != '\0' && *p != '"') ++p;
        if (*p == '"') ++p;
    } else {
        while (*p != '\0' && *p != ' ') ++p;
        if (*p == ' ') ++p;
    }
    while (*p != '\0' && *p != '/' && *p != '-') ++p;
    if (*p == '\0') return RunMode::Configure;
    // Only the first switch counts.
    const char letter = p[1];
    switch (letter) {
    case 'C':
    case 'c':
        parentWindow = windowNumberAfter(p + 2);
        return RunMode::Configure;
    case 'P':
    case 'p':
        parentWindow = windowNumberAfter(p + 2);
        return RunMode::Preview;
    case 'T':
    case 't':
        return RunMode::Test;
    default:
        return RunMode::Saver;
    }
}

void ScreensaverApp::enumerateMonitors() {
    monitorCount = 0;
    const int count = platform::displayCount();
    for (int display = 0; display < count && monitorCount < kMaxMonitors; ++display) {
        MonitorInfo entry;
        const std::string name = platform::displayName(display);
        copyName(entry.adapterName, name);
        copyName(entry.monitorName, name);
        platform::DisplayMode mode;
        platform::DisplayArea area;
        if (platform::currentDisplayMode(display, mode)) {
            const bool placed = platform::displayArea(display, area);
            // The first display is the primary one, where the show goes. On X it need not start at the
            // desktop's origin (an output may lie left of it), so every display keeps its own place:
            // the covers of the others must not be taken for the show's own area.
            entry.rect.left = placed ? area.x : 0;
            entry.rect.top = placed ? area.y : 0;
            entry.rect.right = entry.rect.left + mode.width;
            entry.rect.bottom = entry.rect.top + mode.height;
            entry.monitorHandle = display;
        }
        // A display showing the same area as one already recorded is a mirror: it takes no slot.
        bool mirror = false;
        for (uint32_t i = 0; i < monitorCount && entry.monitorHandle != kNoMonitor; ++i) {
            const MonitorRect& r = monitors[i].rect;
            mirror = mirror || (r.left == entry.rect.left && r.top == entry.rect.top && r.right == entry.rect.right &&
                                r.bottom == entry.rect.bottom);
        }
        if (mirror) continue;
        monitors[monitorCount++] = entry;
    }
}

void ScreensaverApp::startUp() {
    loadDefaultsText();
    textTable.load();
    applyDefaults(settings);
    runMode = parseCommandLine(commandLine.c_str());
    // The host options ask for the show; the test mode is the same show.
    if (host.selectsShow() && runMode != RunMode::Test) runMode = RunMode::Saver;
    loadRegistry();
    host.overrides.applyTo(settings);
    if (runMode == RunMode::Saver || runMode == RunMode::Test) enumerateMonitors();
    platform::DisplayMode desktop;
    if (settings.UseDesktop && platform::desktopDisplayMode(0, desktop)) {
        settings.Width = static_cast<uint32_t>(desktop.width);
        settings.Height = static_cast<uint32_t>(desktop.height);
        settings.Depth = static_cast<uint32_t>(desktop.bitsPerPixel);
    }
    deriveDisplayValues(settings);
    defaultSettings = settings;
    applyDefaults(defaultSettings);
}

int runScreensaver(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "vantor3d";
    const platform::HelpFacts& facts = platform::helpFacts();
    HostOptions host;
    std::vector<std::string> saverArguments;
    std::string error;
    // Before any window exists, a fault in the options goes where the help would go.
    if (!parseHostOptions(argc, argv, platform::hostWindowText(), host, saverArguments, error)) {
        platform::showLongText(facts.programName, (error + " (see " + facts.programName + " --help)").c_str(), true);
        return 2;
    }
    if ((host.windowId != 0 || host.root) && platform::hostWindowRefusal() != nullptr) {
        platform::showLongText(facts.programName,
                               (std::string("--window-id and --root ") + platform::hostWindowRefusal()).c_str(), true);
        return 2;
    }
    if (host.help) {
        platform::showLongText(facts.programName, usageText(facts, settingsFilePath()).c_str());
        return 0;
    }
    if (!host.dataFolder.empty() && !platform::isFolder(host.dataFolder)) {
        fprintf(stderr, "vantor3d: %s is not a folder\n", host.dataFolder.c_str());
        return 1;
    }
    if (!host.archivePath.empty() && !useArchiveFile(host.archivePath.c_str(), &error)) {
        platform::showMessageBox("vantor3d", error.c_str(), platform::MessageIcon::Error);
        return 1;
    }
    if (host.idleMilliseconds > 0) {
        std::vector<std::string> showArguments{"/s"};
        showArguments.insert(showArguments.end(), host.passedOn.begin(), host.passedOn.end());
        return runIdleWatcher(host.idleMilliseconds, showArguments);
    }

    int result = 0;
    {
        ScreensaverApp app(joinCommandLine(program, saverArguments), host);
        // Refused before the start-up asks the displays anything.
        if (app.parseCommandLine(app.commandLine.c_str()) == RunMode::Preview && platform::previewRefusal() != nullptr) {
            platform::showMessageBox("vantor3d", (std::string("/p ") + platform::previewRefusal()).c_str(),
                                     platform::MessageIcon::Error);
            return 2;
        }
        app.startUp();
        switch (app.runMode) {
        case RunMode::Saver:
        case RunMode::Test:
            result = runSaver(app);
            break;
        case RunMode::Configure:
            result = runConfigurationDialog(app, app.parentWindow);
            break;
        case RunMode::Preview:
            result = runPreview(app);
            break;
        }
    }
    platform::closeDisplays();
    platform::endByCaughtSignal();
    return result;
}

}  // namespace vantor
