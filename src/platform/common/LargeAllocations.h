#pragma once
// How the heap treats large blocks (decoded pictures, mipmap levels, texture storage). Called before a
// GL context is made: the driver's own start frees large blocks, after which the heap would keep
// every later one.
namespace vantor::platform {

// Large blocks go straight to the system and back when freed, so that pictures freed after their upload,
// many of them on worker threads, leave no idle memory in the heap. Where the heap offers no such
// setting this does nothing.
void returnLargeBlocksToSystem();

}  // namespace vantor::platform
