#pragma once
namespace vantor {

// Puts the program's icon (the embedded 32-bit TGA) on the show's main window; without it, nothing.
void applyWindowIcon();

}  // namespace vantor
