/*
 * Passes only argv[0] to run_program, whose result becomes the exit status.
 */
#include "ui/program.h"

int main(int, char* argv[]) { return veldrim::run_program(argv[0]); }
