#pragma once
namespace vantor {

// Builds the one application object, runs the shared start-up and exactly one path; the exit code.
int runScreensaver(int argc, char** argv);

}  // namespace vantor
