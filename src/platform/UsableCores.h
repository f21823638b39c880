#pragma once
// How many processor cores this process may run on: those of its affinity where the system has one
// (a process pinned to two cores of fifteen gets 2), else the machine's count; at least 1.
namespace vantor::platform {

int usableCores();

}  // namespace vantor::platform
