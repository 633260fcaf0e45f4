// Entry point of the vorn program.
#include <string>
#include <vector>

#include "main/mainmenu.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return vorn::run_vorn(args);
}
