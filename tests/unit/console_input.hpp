// Feeds prepared answers to the console reads of the code under test.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "basics/basics.hpp"

namespace vorn {

// Standard input becomes TEXT (lines of answers); the end of input is cleared.
inline void feed_console(const std::string& TEXT) {
  // One file per process: ctest runs test processes side by side.
  const std::string path =
      testing::TempDir() + "vorn_console_input_" + std::to_string(getpid()) + ".txt";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << TEXT;
  }
  ASSERT_NE(std::freopen(path.c_str(), "r", stdin), nullptr);
  // Standard input keeps the open file; its name goes at once, so that no
  // test leaves a file behind in the temporary directory, whatever its end.
  std::remove(path.c_str());
  input_ended = false;
}

}  // namespace vorn
