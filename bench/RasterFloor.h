#pragma once
// The rasteriser's floor: what the frames' pixel work alone costs on this machine. The fragments a
// frame draws are counted with an occlusion query; the same number is then drawn as plain textured,
// blended full-screen quads and timed.
namespace vantor::platform {
class GlContext;
}

namespace bench {

// Counts the fragments drawn between begin() and end(); the count is read after the frame is done.
class FragmentCounter {
public:
    explicit FragmentCounter(vantor::platform::GlContext& context);
    ~FragmentCounter();
    FragmentCounter(const FragmentCounter&) = delete;
    FragmentCounter& operator=(const FragmentCounter&) = delete;
    void begin();
    double end();  // fragments since begin()

    struct Entries;

private:
    const Entries& gl_;
    unsigned query_ = 0;
};

// Seconds per frame to draw `fragments` fragments as textured blended quads over a width x height
// window: the mean of `repeats` frames, each finished before the next.
double floorSeconds(int width, int height, double fragments, int repeats);

}  // namespace bench
