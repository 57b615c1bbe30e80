// The program as a whole: each front end shows the main window and runs its
// window system's event loop until the window is closed.
#pragma once

namespace veldrim {

// Takes only the program's own name: the program takes no command line.
int run_program(char* program_name);

}  // namespace veldrim
