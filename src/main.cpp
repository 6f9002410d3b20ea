#include <cstdio>

// The terminal host is not in place yet; the program needs it to run.
int main() {
  std::fputs("nimbrel: no terminal support in this build\n", stderr);
  return 2;
}
