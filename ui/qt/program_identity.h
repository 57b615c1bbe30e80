// How the desktop knows the program.
#pragma once

namespace veldrim {

// Names the program after its desktop entry, so that shells match the window
// to its launcher and icon. Call once the application exists.
void name_the_program();

}  // namespace veldrim
