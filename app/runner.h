#pragma once

// The `cathome` command line; returns the process exit status.
int RunCathome(int argc, char** argv);
