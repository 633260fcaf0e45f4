// libFuzzer target: one input is one whole console session. The bytes
// become standard input, every unit starts from its start-up state, and the
// session runs to its end ("Q" or the end of input). Output goes nowhere;
// graph files land in the working directory, so run it from a scratch one.
//
// Some sessions ask for computations that only an interrupt ends (a formula
// search up to a huge length, by design): the target plays the user who
// presses Ctrl-C, raising the interrupt every few seconds of computing. A
// session that still outlives the fuzzer's timeout then means that an
// interrupt was not obeyed, which is a real finding.
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "basics/basics.hpp"
#include "main/mainmenu.hpp"

namespace {

std::string input_path;

constexpr int kSecondsBeforeInterrupt = 5;

void interrupt_on_alarm(int /*signal*/) { vorn::request_interrupt(); }

// Raises the interrupt every kSecondsBeforeInterrupt seconds of computing
// from now on (the process's own CPU time: the real-time alarm is the
// fuzzer's timeout), or never again with 0.
void arm_interrupts(int seconds) {
  itimerval every{};
  every.it_value.tv_sec = seconds;
  every.it_interval.tv_sec = seconds;
  setitimer(ITIMER_VIRTUAL, &every, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char scratch[] = "/tmp/vorn_fuzz_XXXXXX";
  if (mkdtemp(scratch) == nullptr) std::abort();
  input_path = std::string(scratch) + "/session.in";
  if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
  struct sigaction action {};
  action.sa_handler = interrupt_on_alarm;
  sigemptyset(&action.sa_mask);
  sigaction(SIGVTALRM, &action, nullptr);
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
  vorn::clear_interrupt();
  arm_interrupts(kSecondsBeforeInterrupt);
  vorn::run_session();
  arm_interrupts(0);
  vorn::clear_interrupt();
  return 0;
}
