// Entry point of the game. The window front end replaces this placeholder start.
#include <cstdio>

int main() {
  std::puts("Spanner Street: the game window is not built yet.");
  return 0;
}
