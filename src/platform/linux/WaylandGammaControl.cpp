/*
 * Sets an output's gamma through a control that stays open between calls. The first
 * setWaylandGamma connects, finds the output by its corner and waits for the ramp size; that call
 * and later ones send a resampled ramp through a memory file. The listeners write the size and the
 * failure flag into the GammaControl during roundtrips, so each answer is read only after one.
 * releaseWaylandGamma drops the object, whose destructor gives up the control.
 */
#include "platform/linux/WaylandGammaControl.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/linux/WaylandConnection.h"
#include "wlr-gamma-control-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

namespace vantor::platform::host {
namespace {

struct OutputPlace {
    wl_output* output = nullptr;
    int x = 0, y = 0;
    // Tells a reported position of (0, 0) from no report at all.
    bool placed = false;
};

// One control for the length of the show, on the output the show fills.
struct GammaControl {
    WaylandConnection connection;
    zwlr_gamma_control_manager_v1* manager = nullptr;
    std::vector<OutputPlace> outputs;
    zwlr_gamma_control_v1* control = nullptr;
    uint32_t size = 0;
    bool failed = false;

    // The proxies go before the connection they live on.
    ~GammaControl() {
        if (control != nullptr) zwlr_gamma_control_v1_destroy(control);
        if (manager != nullptr) zwlr_gamma_control_manager_v1_destroy(manager);
        for (OutputPlace& place : outputs) wl_output_destroy(place.output);
        // Waits until the compositor has handled the destroy requests, before the connection
        // member closes.
        if (control != nullptr || manager != nullptr) connection.roundtrip();
    }
};
std::unique_ptr<GammaControl> current;
// While no control is open, each setWaylandGamma tries again; this flag keeps the message from
// repeating with every try.
bool absenceSaid = false;

void sayOnce(const char* why) {
    if (absenceSaid) return;
    absenceSaid = true;
    fprintf(stderr, "vantor3d: %s; the brightness is left alone\n", why);
}

// Where each output lies in the layout, as xdg-output tells it.
std::vector<OutputPlace> placeOutputs(WaylandConnection& connection) {
    std::vector<OutputPlace> places;
    auto* outputs = static_cast<zxdg_output_manager_v1*>(connection.bind(zxdg_output_manager_v1_interface, 2));
    for (void* output : connection.bindAll(wl_output_interface, 1)) places.push_back({static_cast<wl_output*>(output)});
    // Without xdg-output no place is marked as placed, so outputAt can succeed only with a single
    // output.
    if (outputs == nullptr) return places;
    static const zxdg_output_v1_listener listener = {
        [](void* data, zxdg_output_v1*, int32_t x, int32_t y) {
            auto* place = static_cast<OutputPlace*>(data);
            place->x = x;
            place->y = y;
            place->placed = true;
        },
        [](void*, zxdg_output_v1*, int32_t, int32_t) {}, [](void*, zxdg_output_v1*) {},
        [](void*, zxdg_output_v1*, const char*) {}, [](void*, zxdg_output_v1*, const char*) {}};
    std::vector<zxdg_output_v1*> described;
    // The listeners keep pointers into `places`, so the vector must not grow from here on.
    for (OutputPlace& place : places) {
        described.push_back(zxdg_output_manager_v1_get_xdg_output(outputs, place.output));
        zxdg_output_v1_add_listener(described.back(), &listener, &place);
    }
    // The positions arrive here. The described proxies are destroyed right after, so no later
    // event writes through those pointers.
    connection.roundtrip();
    for (zxdg_output_v1* output : described) zxdg_output_v1_destroy(output);
    zxdg_output_manager_v1_destroy(outputs);
    return places;
}

wl_output* outputAt(const std::vector<OutputPlace>& places, int x, int y) {
    for (const OutputPlace& place : places)
        if (place.placed && place.x == x && place.y == y) return place.output;
    // A single output needs no place to be found.
    return places.size() == 1 ? places[0].output : nullptr;
}

std::unique_ptr<GammaControl> openControl(int x, int y) {
    // On the heap because the listener below keeps the object's address; handing the unique_ptr on
    // does not move the object. An early return destroys whatever was bound so far.
    auto gamma = std::make_unique<GammaControl>();
    if (!gamma->connection.open()) return nullptr;
    gamma->manager = static_cast<zwlr_gamma_control_manager_v1*>(
        gamma->connection.bind(zwlr_gamma_control_manager_v1_interface, 1));
    if (gamma->manager == nullptr) {
        sayOnce("the compositor offers no gamma control");
        return nullptr;
    }
    gamma->outputs = placeOutputs(gamma->connection);
    wl_output* output = outputAt(gamma->outputs, x, y);
    if (output == nullptr) {
        sayOnce("the show's output is not among the compositor's");
        return nullptr;
    }
    static const zwlr_gamma_control_v1_listener listener = {
        [](void* data, zwlr_gamma_control_v1*, uint32_t size) { static_cast<GammaControl*>(data)->size = size; },
        [](void* data, zwlr_gamma_control_v1*) { static_cast<GammaControl*>(data)->failed = true; }};
    gamma->control = zwlr_gamma_control_manager_v1_get_gamma_control(gamma->manager, output);
    zwlr_gamma_control_v1_add_listener(gamma->control, &listener, gamma.get());
    gamma->connection.roundtrip();
    // The size stays 0 when no size event came, and a ramp needs at least its two ends.
    if (gamma->failed || gamma->size < 2) {
        sayOnce("the compositor refuses a gamma ramp for the show's output");
        return nullptr;
    }
    return gamma;
}

// The ramp at the output's size, red, green and blue tables one after the other, in a memory file.
int rampFile(const GammaRamp& ramp, uint32_t size) {
    std::vector<uint16_t> tables(size_t(size) * 3);
    for (uint32_t i = 0; i < size; ++i) {
        // Stretches or thins 256 entries to the output's size: with 1024 entries, i = 4 takes
        // entry 1 and i = 1023 takes entry 255. As i stays below size, the index never passes 255.
        const size_t at = size_t(i) * 256 / size;
        tables[i] = ramp.red[at];
        tables[size + i] = ramp.green[at];
        tables[2 * size + i] = ramp.blue[at];
    }
    const int fd = memfd_create("vantor3d-gamma", MFD_CLOEXEC);
    if (fd < 0) return -1;
    const size_t bytes = tables.size() * sizeof(uint16_t);
    // The write leaves the file offset at the end, and the descriptor sent to the compositor
    // shares that offset, so it is rewound for reading. A short write counts as a failure.
    if (write(fd, tables.data(), bytes) != static_cast<ssize_t>(bytes) || lseek(fd, 0, SEEK_SET) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool setWaylandGamma(int x, int y, const GammaRamp& ramp) {
    // The position matters only while no control is open; afterwards the ramp goes to the output
    // chosen then, until releaseWaylandGamma.
    if (current == nullptr) current = openControl(x, y);
    if (current == nullptr) return false;
    const int fd = rampFile(ramp, current->size);
    if (fd < 0) return false;
    zwlr_gamma_control_v1_set_gamma(current->control, fd);
    // libwayland duplicates a descriptor when it queues the request, so ours can be closed before
    // the roundtrip sends it.
    close(fd);
    // A refused ramp comes back as a failure of the control.
    return current->connection.roundtrip() && !current->failed;
}

// Does nothing when no control is open; the next setWaylandGamma opens a new one.
void releaseWaylandGamma() { current.reset(); }

}  // namespace vantor::platform::host
