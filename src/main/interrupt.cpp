// Ctrl-C: the signal only raises the interrupt flag, which the long
// computations test at their checks and the console tests while it waits for
// input. A second Ctrl-C within one second, while the first has not been
// taken up, ends the program: the way out of a computation that never checks.
#include <unistd.h>

#include <csignal>
#include <ctime>

#include "basics/basics.hpp"
#include "main/mainmenu.hpp"

namespace vorn {

namespace {

constexpr double kDoublePressSeconds = 1.0;
double last_press = 0;  // only the handler reads and writes it

void on_interrupt(int) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const double at = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  if (interrupt_requested() && at - last_press < kDoublePressSeconds) {
    if (::write(STDERR_FILENO, "\n", 1) < 0) {
      // nothing more can be said
    }
    _exit(EXIT_INTERRUPTED);
  }
  last_press = at;
  request_interrupt();
}

}  // namespace

void install_interrupt_handler() {
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  // Interrupted writes go on by themselves; waiting for input is done with
  // poll, which returns at a signal whatever this flag says.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
}

void remove_interrupt_handler() { std::signal(SIGINT, SIG_DFL); }

}  // namespace vorn
