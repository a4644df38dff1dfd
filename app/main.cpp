/*
 * Hands the process arguments to RunCathome and returns its exit status.
 */
#include "app/runner.h"

int main(int argc, char** argv) { return RunCathome(argc, argv); }
