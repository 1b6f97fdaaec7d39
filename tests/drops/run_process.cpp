// The end-to-end test runs atrivo-run as a child process with the runner tests' helper, compiled here from the same
// source file.
#include "tests/runner/RunProcess.cpp"
