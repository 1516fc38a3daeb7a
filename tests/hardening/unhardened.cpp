// A program built with none of the hardening, for the check to refuse: a local buffer (what
// the stack protector guards) and a call the C library has a checked form of.
#include <cstdio>

int main(int argc, char** argv) {
  char text[64];
  std::snprintf(text, sizeof text, "%d %s", argc, argv[0]);
  std::puts(text);
  return 0;
}
