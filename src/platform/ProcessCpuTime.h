#pragma once
// The processor time the whole process has used so far, every thread counted, in seconds.
namespace vantor::platform {

double processCpuSeconds();

}  // namespace vantor::platform
