// libFuzzer target: one input is one whole console session. The bytes
// become standard input, every unit starts from its start-up state, and the
// session runs to its end ("Q" or the end of input). Output goes nowhere;
// graph files land in the working directory, so run it from a scratch one.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "basics/basics.hpp"
#include "main/mainmenu.hpp"

namespace {

std::string input_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char scratch[] = "/tmp/vorn_fuzz_XXXXXX";
  if (mkdtemp(scratch) == nullptr) std::abort();
  input_path = std::string(scratch) + "/session.in";
  if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* DATA, size_t SIZE) {
  FILE* file = std::fopen(input_path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (SIZE > 0 && std::fwrite(DATA, 1, SIZE, file) != SIZE) std::abort();
  std::fclose(file);
  if (std::freopen(input_path.c_str(), "rb", stdin) == nullptr) std::abort();
  vorn::reset_all_units();
  vorn::input_ended = false;
  vorn::run_session();
  return 0;
}
