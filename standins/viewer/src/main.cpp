/*
 * Starts the viewer; RunViewer's result is the process's exit code.
 */
#include "viewer/app.h"

int main(int argc, char** argv) { return viewer::RunViewer(argc, argv); }
