// The viewer's start: "/PDTOPEN" shows the window over the report pages of the working
// folder; "/PDTOPEN --pdf FILE" writes them all to one PDF without a window.
#pragma once

#include <string>
#include <vector>

namespace viewer {

struct Arguments {
  bool ok = true;
  std::string error;
  std::string pdf;  // batch export target, empty for the window
};

// Reads the command line (without the program name). "/PDTOPEN" may be written in any
// letter case.
Arguments ParseArguments(const std::vector<std::string>& args);

// The program: returns its exit code (0 done, 1 failed with a message on standard error).
int RunViewer(int argc, char** argv);

}  // namespace viewer
