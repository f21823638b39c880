#pragma once
// The fog a scene file asks for. The director keeps the parameters and hands each change on to the
// output that the renderer installs; without one (trace, check, tests) nothing reaches GL.
namespace vantor {

struct FogParameters {
    enum Mode { kNone, kExponential, kLinear };
    Mode mode = kNone;
    float density = 1.0f;
    float start = 0.0f;
    float end = 1.0f;
    float color[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

class FogOutput {
public:
    virtual ~FogOutput() = default;
    virtual void exponentialFog(float density) = 0;
    virtual void linearFog(float start, float end) = 0;
    virtual void fogColor(const float rgba[4]) = 0;
};

}  // namespace vantor
