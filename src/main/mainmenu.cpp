// Start-up, the main menu, the help text and the parameter dialogue.
#include "main/mainmenu.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "basics/basics.hpp"
#include "experiments/experiments.hpp"
#include "fractions/fractions.hpp"
#include "garside/garside.hpp"
#include "global/global.hpp"
#include "graphs/graphs.hpp"
#include "invariants/invariants.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

// Holds the character ASKMENU last read. run_session tests it for 'Q' and passes every other value
// to dispatch_menu, and reset_all_units sets it back to 0.
char MENU = 0;

namespace {

// Printed once by INITIALIZE, between two horizontal rules, before any presentation is installed.
constexpr const char* kBannerLines[] = {
    "   Vorn (monoid calculus), version 1.4 (Jan.15, 2017)",
    "   Written and maintained by the Vorn development team",
    "   Contact: vorn-team@example.org",
    "   Web: https://vorn.example.org",
};

// The letter at the end of each line is the character dispatch_menu matches, case-sensitively, so
// 'p' and 'P' choose different procedures. The letters '3', '4', 'X', 'Y' and 'x' are dispatched
// but appear on no line here.
constexpr const char* kMenuLines[] = {
    "MAIN MENU Choose a procedure:",
    "  Help",
    "    Explanations about the program and references ....................... H ",
    "    Reset the base parameters ........................................... r ",
    "    Activate external graph drawing ..................................... g ",
    "  Reference monoid",
    "    Show the current reference monoid ................................... p ",
    "    Check the Ore conditions ............................................ o ",
    "    Enter a new presentation ............................................ P ",
    "  Work with elements of the monoid",
    "    Compare two elements, normal form, lcm, gcd, etc., .................. L ",
    "    List the divisors of an element ...... .............................. D ",
    "    List the elements satisfying a formula .............................. M ",
    "  Work with elements of the enveloping group",
    "    Reduce one multifraction ............................................ O ",
    "    Compare two multifractions .......................................... T ",
    "    List the elements satisfying a formula .............................. G ",
    "  Recorded experiments:",
    "    Test Conjecture B for one or random multifractions .................. B ",
    "    Test Conjecture B for all lcm-expansions of one multifraction ....... E ",
    "    Test Conjecture B for all lcm-expansions of all multifractions ...... A ",
    "    Test Conjecture C for random multifractions ......................... C ",
    "    Test Conjecture C_unif for one or random multifractions ............. U ",
    "  Further procedures",
    "    Study proportion of more than one irreducible reduct ................ I ",
    "  Quit .................................................................. Q ",
};

// Shown for menu letter H. The command-line options and the input syntax are covered by print_help
// instead.
constexpr const char* kHelpLines[] = {
    "Explanations about this program",
    "",
    "This program implements various algorithms for working in a monoid defined",
    "by a complemented presentation, typically an Artin-Tits monoid, and in its",
    "enveloping group. The elements of the monoid are handled via words in the",
    "alphabet of the specified presentation; the elements of the enveloping group",
    "are specified by signed words, or by multifractions, i.e., finite sequences",
    "of elements of the monoid. The main tools are subword reversing for the elements",
    "of the monoid, and multifraction reduction for those of the group.",
    "",
    "Complemented presentations",
    "",
    "A monoid presentation, i.e., a list of relations u = v where u, v are (positive)",
    "word in the reference alphabet S is called \"right-complemented\" if, for each ",
    "pair of generators s,t, there exists at most one relation of the form s...=t...",
    "in the presentation. If (S,R) is a right-complemented presentation and moreover",
    "it is noetherian and satisfies a combinatorial condition called the right",
    "cube condition, then it is known that two (positive) S-words u, v represent the",
    "same element of the monoid iff the signed S-word u^{-1}v right-reverses to the",
    "empty word, where right-reversing is the signed word transformation consisting",
    "in deleting factors s^{-1}s and replacing factors s^{-1}t with vu^{-1} if sv=tu",
    "is a relation of the presentation. This is the basic procedure used in Vorn.",
    "The approach is known to work for all Artin-Tits presentations. The user chooses",
    "whatever complemented presentation he wishes, but the program works only if the",
    "noetherianity and cube conditions can be checked.",
    "",
    "Reference:",
    "   Notes on subword reversing, complemented presentations and the cube condition.",
    "",
    "Multifraction reduction",
    "",
    "If M is a monoid, the elements of the enveloping group G of M can be ",
    "represented by multifractions on M, namely finite sequences of elements of M ",
    "where the successive entries are thought as having alternating signs. ",
    "Reduction is a rewrite system, whose rules transform a multifraction ",
    "into an equivalent one, i.e., one that represents the same element of G.",
    "So, a multifraction rewriting into a trivial multifraction 1/.../1 certainly",
    "represents 1 in G. Here one is interested in the converse implication, namely",
    "whether every multifraction representing 1 in G necessarily rewrites into a ",
    "trivial multifraction. This is true for every Artin-Tits monoid of type FC [1], ",
    "and conjecturally for every Artin-Tits monoid [2]. The program proposes to try",
    "reduction on various multifractions and to test the above conjecture.",
    "",
    "References:",
    " [1] Notes on multifraction reduction in Artin-Tits monoids of type FC:",
    "     every multifraction that represents 1 reduces to a trivial one.",
    " [2] Notes on multifraction reduction in general Artin-Tits monoids:",
    "     the conjectures and the cases where they are known to hold.",
    " [3] Notes on semi-convergence: the monoids of the catalogue where",
    "     reduction is semi-convergent but not convergent.",
    " [4] Notes on tame reduction, cross-confluence and the Conjectures B,",
    "     C and C_unif tested by the recorded experiments of this program",
    "     (see the menu entries B, E, A, C, U and I).",
    "",
    "The initial default monoid is the Artin-Tits monoid of type A2tilde.",
};

}  // namespace

// The escape limits and graph bounds are set before anything is installed. SETRECORDEDPRES fills
// the recorded catalogue entries before the default monoid is installed last.
void INITIALIZE() {
  MAXNBREV = kStartMaxNbRev;
  MAXLENGTHREV = kStartMaxLengthRev;
  MAXNBVERTICES = kStartMaxNbVertices;
  MAXNBEDGES = kStartMaxNbEdges;
  writeln();
  HRULE();
  write_lines(kBannerLines);
  HRULE();
  writeln();
  SAVEOPTION = false;
  SETRECORDEDPRES();
  // ARTINREL("A333") is evaluated before the call, so INSTALLPRESENTATION runs with NBGEN set to
  // 3, THEGEN set to "abc" and THEREL set to the three-generator list. This also replaces whatever
  // the SETRECORDEDPRES loop left in those globals.
  INSTALLPRESENTATION(ARTINREL("A333"), "PGW");
}

// run_session checks input_ended right after this returns, so whatever read_menu_char yields at
// the end of input is never dispatched.
void ASKMENU() {
  writeln();
  HRULE();
  write_lines(kMenuLines);
  write("     > ");
  MENU = read_menu_char("(Ctrl-C stops a computation; to leave Vorn, answer Q at this menu.)");
  HRULE();
  writeln();
}

void HELP() {
  HRULE();
  write_lines(kHelpLines);
  HRULE();
}

// The escape limits: Enter (no number) keeps the current value; a limit
// below 1 would stop every reversing at its first step.
void RESETPARAMETERS() {
  // The bound on the second answer. The same number is spelled out in that prompt's text, so the
  // two must change together.
  constexpr int32_t kMaxNbRev = 15388;
  write("The current value of the escape length in reversing is ");
  write(INTTOSTR(MAXLENGTHREV));
  writeln();
  // The lower bound 1 applies even when a larger value is typed over the current one. The upper
  // bound is the largest int32_t.
  ask_integer("Enter the new value: ", 1, std::numeric_limits<int32_t>::max(), true, MAXLENGTHREV);
  // If input ends at the first prompt, the dialogue stops there and MAXNBREV is never asked, so it
  // keeps its value.
  if (input_ended) return;
  write("The current value of the escape number of steps in reversing is ");
  write(INTTOSTR(MAXNBREV));
  writeln();
  ask_integer("Enter the new value (maximal possible value: 15388): ", 1, kMaxNbRev, true,
              MAXNBREV);
  // MAXLIST is only reported here; the dialogue offers no prompt for it.
  write("The maximal size of a string_list is currently ");
  write(INTTOSTR(MAXLIST));
  writeln();
}

void QUIT() { writeln("bye."); }

// Unlisted characters, including a MENU still at 0, reach default and do nothing. 'Q' never
// arrives here because run_session leaves the loop first. 'M' and 'G' pass their own letter, so
// one procedure serves both menu entries.
void dispatch_menu(char C) {
  switch (C) {
    case 'H': HELP(); break;
    case 'r': RESETPARAMETERS(); break;
    case 'g': ACTIVATEGRAPHDRAWING(); break;
    // Passes the same option letter 'W' with which the installation checks decide whether to write
    // their reports.
    case 'p': SHOWPRESENTATION("W"); break;
    case 'o': TREATORECONDITIONS("W"); break;
    case 'P': ENTERPRESENTATION(); break;
    case 'L': TREATTWOWORDS(); break;
    case 'D': LISTDIVISORS(); break;
    case 'M': SOLVEFORMULA('M'); break;
    case 'O': TREATONEFRAC(); break;
    case 'T': COMPARETWOFRAC(); break;
    case 'G': SOLVEFORMULA('G'); break;
    case 'B': CONJBRANDOM(); break;
    case 'E': CONJBALLEXPONE(); break;
    case 'A': CONJBALLEXPALL(); break;
    case 'C': CONJCRANDOM(); break;
    case 'U': CONJCUNIFRANDOM(); break;
    case 'I': PROPORTIONMORETHANONEIRRED(); break;
    // These five letters can be chosen only by typing them, since no menu line lists them.
    case '3': EMBEDDING(); break;
    case '4': GCDPRESERVE(); break;
    case 'X': EXPERIMENT2(); break;
    case 'Y': ANALYZETWOFRACTIONS(); break;
    case 'x': EXPERIMENT1(); break;
    default: break;
  }
}

namespace {

// After a computation that Ctrl-C stopped at its next check: everything it
// had installed or counted stays as it was left.
void report_interrupt() {
  // Returns at once unless the flag is set. Otherwise it starts a fresh line only when output
  // stopped mid-line, so the message never runs into partial output. Clearing the flag means the
  // next computation starts unflagged.
  if (!interrupt_requested()) return;
  if (!at_line_start()) writeln();
  writeln("Interrupted.");
  clear_interrupt();
}

}  // namespace

// Each dispatched procedure is followed by report_interrupt, so a Ctrl-C from one computation is
// reported and cleared before the menu appears again.
void run_session() {
  INITIALIZE();
  // Also runs after start-up, so a Ctrl-C during INITIALIZE is reported before the first menu.
  report_interrupt();
  // input_ended is tested before printing the menu and again right after reading. A read that hits
  // the end of input therefore ends the loop exactly like 'Q'.
  while (!input_ended) {
    ASKMENU();
    if (MENU == 'Q' || input_ended) break;
    dispatch_menu(MENU);
    report_interrupt();
  }
  // The last output, or an unanswered menu prompt, may have left a partial line. This keeps "bye."
  // on a line of its own.
  if (!at_line_start()) writeln();
  QUIT();
  // Runs before run_vorn stops the console, so nothing written during the session is left pending.
  flush_output();
}

// Only returns state to its start-up values. Neither the banner nor the default presentation comes
// back until INITIALIZE runs again. MENU is reset last because it is the one piece of state this
// file owns.
void reset_all_units() {
  reset_basics_state();
  reset_watch_state();
  reset_invariants_state();
  reset_presentation_state();
  reset_reversing_state();
  reset_garside_state();
  reset_fractions_state();
  reset_reductions_state();
  reset_graphs_state();
  reset_global_state();
  reset_experiments_state();
  MENU = 0;
}

namespace {

// Shared by print_help and by every argument error written to standard error.
constexpr const char* kUsage =
    "usage: vorn [--seed N] [--batch] [--echo] [--no-history] [--svg] [--help] [--version]";

// Runs while the options are still being read, before start_console, so it writes with printf
// rather than the console routines.
void print_help() {
  std::printf("%s\n", kUsage);
  std::printf(
      "\n"
      "Vorn: computations in monoids given by complemented presentations and in\n"
      "their enveloping groups. The program reads its dialogue from standard input\n"
      "and writes to standard output; type H at the main menu for explanations.\n"
      "\n"
      "  --seed N    start the random generator from N (a non-negative integer),\n"
      "              so that random experiments draw a fresh sequence; without it\n"
      "              every run draws the same sequence\n"
      "  --batch     never ask whether to continue a long computation: go on as\n"
      "              if the answer were U (unlimited), so that a script's answers\n"
      "              always meet the prompts they were written for, on any\n"
      "              machine; experiments still stop at the duration you type;\n"
      "              nor wait for Enter after a counter-example\n"
      "  --echo      write each line read from standard input right after its\n"
      "              prompt, so that 'vorn --echo < answers > out' reads like the\n"
      "              session\n"
      "  --no-history  keep no history file of the lines typed at a terminal\n"
      "  --svg       draw every graph file written (menu g) as an .svg file beside\n"
      "              it with Graphviz's dot; this is the default when standard\n"
      "              output is a terminal\n"
      "  --help      print this text and exit\n"
      "  --version   print the version and exit\n"
      "\n"
      "Typing input\n"
      "  Lower-case letters are the generators of the current presentation, and\n"
      "  upper-case letters their inverses (A is the inverse of a). Blanks are ignored.\n"
      "  Words (menus L and D): generators only; 1 alone is the identity.\n"
      "  Multifractions (menus O, T, B, C, U, ...): \"ab/bc/cb\", whose entries, separated\n"
      "    by /, are read with alternating signs; or a signed word \"abCBcb\"; or a\n"
      "    central cross \"ab#bc#c#b\" (menus B, E). Characters that are not letters of\n"
      "    the presentation are dropped, and the program says which.\n"
      "  Random multifractions: an answer starting with a digit is a length l, or\n"
      "    l/n for a length l and n entries; add # (lcm-expansions of central\n"
      "    crosses) or $ (trivial pairs and relations) for ones that represent 1.\n"
      "  Relations (menu P): u=v, u=v, ... with positive words u and v.\n"
      "  Numbers: Enter keeps the current value where a prompt shows one; an answer\n"
      "    outside the range a prompt states is refused and asked again.\n"
      "\n"
      "At a terminal, lines are edited with the cursor keys, Home/End and\n"
      "Ctrl-A/E/K/U/W; Up and Down recall earlier lines, which are kept in\n"
      "$XDG_STATE_HOME/vorn/history (else ~/.local/state/vorn/history).\n"
      "Ctrl-C stops the running computation and returns to the main menu, with\n"
      "the presentation, parameters and results kept; at a prompt it drops the\n"
      "line being typed. Twice within a second, while a computation does not\n"
      "stop, it ends the program.\n"
      "\n"
      "Exit status: 0 after Q or at the end of input, 2 for a bad argument,\n"
      "130 after a double Ctrl-C.\n");
}

// The largest seed of at most 19 digits, all of which fit 64 bits.
constexpr const char* kMaxSeed = "9999999999999999999";

// Accepts 1 to 19 decimal digits and nothing else: no sign, blank or trailing text. Leading zeros
// count toward the 19, so "0000000000000000000007" (22 characters) is refused. Any 19-digit value
// is below 10^19, which is under 2^64 ≈ 1.8·10^19, so the loop cannot overflow. Example: "042"
// accumulates 0, 4, then 42. On failure SEED is left untouched.
bool parse_seed(const std::string& text, uint64_t& seed) {
  if (text.empty() || text.size() > 19) return false;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  seed = value;
  return true;
}

}  // namespace

// Options are read left to right. --help and --version return before later arguments are examined,
// so "vorn --help --bogus" prints help and exits with 0. A repeated --seed keeps the last valid
// value, and any bad argument ends the run before the session starts.
int run_vorn(const std::vector<std::string>& ARGS) {
  uint64_t seed = DEFAULT_SEED;
  bool history = true;
  for (size_t i = 0; i < ARGS.size(); ++i) {
    const std::string& arg = ARGS[i];
    if (arg == "--help" || arg == "-h") {
      print_help();
      return 0;
    }
    if (arg == "--version") {
      std::printf("vorn 1.4\n");
      return 0;
    }
    if (arg == "--batch") {
      batch_mode = true;
      continue;
    }
    if (arg == "--svg") {
      svg_rendering = true;
      continue;
    }
    if (arg == "--echo") {
      echo_input = true;
      continue;
    }
    if (arg == "--no-history") {
      history = false;
      continue;
    }
    // "--seed N" consumes the next argument by advancing i, so N is never read as an option.
    // "--seed=N" takes the text after the 7-character prefix; "--seed=" alone yields an empty
    // value, which parse_seed refuses.
    if (arg == "--seed" || arg.rfind("--seed=", 0) == 0) {
      const bool separate = arg == "--seed";
      if (separate && i + 1 >= ARGS.size()) {
        std::fprintf(stderr, "vorn: --seed: a whole number must follow\n%s\n", kUsage);
        return 2;
      }
      const std::string value = separate ? ARGS[++i] : arg.substr(7);
      if (!parse_seed(value, seed)) {
        std::fprintf(stderr, "vorn: --seed: \"%s\" is not a whole number from 0 to %s\n%s\n",
                     value.c_str(), kMaxSeed, kUsage);
        return 2;
      }
      continue;
    }
    std::fprintf(stderr, "vorn: unknown argument '%s'\n%s\n", arg.c_str(), kUsage);
    return EXIT_BAD_ARGUMENT;
  }
  // Set once, after every option is read. Without a valid --seed, the generator starts from
  // DEFAULT_SEED and every run draws the same sequence.
  set_random_seed(seed);
  // A terminal on standard output turns SVG drawing on even without --svg; no option here turns it
  // off.
  if (isatty(STDOUT_FILENO)) svg_rendering = true;
  // The handler is installed before the console starts and removed after it stops, so Ctrl-C is
  // caught for the whole session, including start-up.
  install_interrupt_handler();
  start_console(history);
  run_session();
  stop_console();
  remove_interrupt_handler();
  echo_input = false;
  return 0;
}

}  // namespace vorn
