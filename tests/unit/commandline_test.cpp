// The command line: --seed, --help, --version and refused arguments.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "console_input.hpp"
#include "garside/garside.hpp"
#include "main/mainmenu.hpp"

namespace vorn {
namespace {

struct Outcome {
  int status;
  std::string out, err;
};

// PREPARE, when given, changes the start-up state before the run.
Outcome run(const std::vector<std::string>& ARGS, const std::string& INPUT = "Q\n",
            void (*PREPARE)() = nullptr) {
  reset_all_units();
  if (PREPARE != nullptr) PREPARE();
  feed_console(INPUT);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = run_vorn(ARGS);
  flush_output();
  Outcome r{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
  return r;
}

// The random multifraction that menu "O" draws for "10/3".
std::string drawn_multifraction(const std::vector<std::string>& ARGS) {
  const Outcome r = run(ARGS, "O\n10/3\nN\nN\nQ\n");
  EXPECT_EQ(r.status, 0);
  const size_t at = r.out.find("    A = ");
  if (at == std::string::npos) return "";
  return r.out.substr(at, r.out.find(',', at) - at);
}

TEST(CommandLine, HelpVersionAndRefusals) {
  const std::string usage =
      "usage: vorn [--seed N] [--batch] [--echo] [--no-history] [--svg] [--help] [--version]\n";
  Outcome r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind(usage, 0), 0u);
  EXPECT_NE(r.out.find("--seed N"), std::string::npos);
  EXPECT_EQ(r.out.find("MAIN MENU"), std::string::npos);  // no session
  r = run({"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "vorn 1.4\n");
  const std::vector<std::vector<std::string>> refused = {
      {"--bogus"}, {"--seed"}, {"--seed", "x"}, {"--seed", "-1"}, {"--seed="}, {"extra"}};
  for (const auto& args : refused) {
    SCOPED_TRACE(args.back());
    r = run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(usage), std::string::npos);
  }
}

// A refused argument names itself, and a bad value of --seed names the value.
TEST(CommandLine, RefusalsNameTheirValue) {
  const std::string bad_seed = "\" is not a whole number from 0 to 9999999999999999999\n";
  struct Row {
    std::vector<std::string> args;
    std::string line;
  };
  const Row rows[] = {
      {{"--seed", "abc"}, "vorn: --seed: \"abc" + bad_seed},
      {{"--seed=-1"}, "vorn: --seed: \"-1" + bad_seed},
      {{"--seed", "12345678901234567890"}, "vorn: --seed: \"12345678901234567890" + bad_seed},
      {{"--seed="}, "vorn: --seed: \"" + bad_seed},
      {{"--seed"}, "vorn: --seed: a whole number must follow\n"},
      {{"--bogus"}, "vorn: unknown argument '--bogus'\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const Outcome r = run(row.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind(row.line, 0), 0u);
  }
  // The help says how to type answers.
  EXPECT_NE(run({"--help"}).out.find("\nTyping input\n"), std::string::npos);
}

TEST(CommandLine, SeedGivesFreshDraws) {
  const std::string plain = drawn_multifraction({});
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(drawn_multifraction({}), plain);  // the same draws on every run
  EXPECT_EQ(drawn_multifraction({"--seed", "1"}), plain);
  const std::string seeded = drawn_multifraction({"--seed", "12345"});
  EXPECT_NE(seeded, plain);
  EXPECT_EQ(drawn_multifraction({"--seed=12345"}), seeded);
}

TEST(CommandLine, EchoWritesEachLineAfterItsPrompt) {
  const std::string script = "L\nab\nba\nQ\n";
  const Outcome echoed = run({"--echo"}, script);
  EXPECT_EQ(echoed.status, 0);
  for (const char* line : {"     > L\n", "    u = ab\n", "    v = ba\n", "     > Q\n"}) {
    SCOPED_TRACE(line);
    EXPECT_NE(echoed.out.find(line), std::string::npos);
  }
  // Without the option nothing read appears; with it, nothing else changes.
  std::string plain = run({}, script).out;
  EXPECT_EQ(plain.find("    u = ab\n"), std::string::npos);
  std::string unechoed = echoed.out;
  for (const std::string echo : {"L\n", "ab\n", "ba\n", "Q\n"}) {
    unechoed.erase(unechoed.find(echo, unechoed.find("> ")), echo.size());
  }
  EXPECT_EQ(unechoed, plain);
}

TEST(CommandLine, BatchScriptsReadTheSameOnSlowAndFastMachines) {
  // A closure bound already passed stands for a slow machine: without
  // --batch the question takes the script's next answer; with it the
  // transcript is the one of a fast machine.
  const std::string script = "P\n4\nL\nab\nba\nQ\n";
  const auto slow = [] { closure_time_limit = -1; };
  const Outcome fast = run({"--batch"}, script);
  EXPECT_EQ(fast.out.find("is long; continue?"), std::string::npos);
  EXPECT_EQ(run({"--batch"}, script, slow).out, fast.out);
  EXPECT_NE(run({}, script, slow).out.find("Computing the closure is long; continue?"),
            std::string::npos);
}

TEST(Interrupt, SecondCtrlCWithinASecondEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Both presses before any check took up the first: status 130.
  EXPECT_EXIT(
      {
        install_interrupt_handler();
        std::raise(SIGINT);
        std::raise(SIGINT);
        std::exit(0);
      },
      testing::ExitedWithCode(EXIT_INTERRUPTED), "");
  // A press already taken up does not count: the second one only asks.
  EXPECT_EXIT(
      {
        install_interrupt_handler();
        std::raise(SIGINT);
        clear_interrupt();
        std::raise(SIGINT);
        std::exit(interrupt_requested() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vorn
