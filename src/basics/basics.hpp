// basics.hpp: what every unit shares: the console, the clocks and duration
// control, the one random generator, letters and signed words, and the list
// records with their capacities.
//
// Letters: "a".."z" are generators, "A".."Z" their inverses; any other
// character is not a letter. Words are std::string; positions in words
// and lists count from 1, the code converts at the point of use.
//
// Lists: STRING_LIST, INTEGER_LIST and CHAR_LIST keep their entries at
// V[1..L] (slot 0 is unused, or free for callers in INTEGER_LIST); L = -1
// marks an undefined list. A list never holds more than MAXLIST entries:
// list_append and list_resize refuse anything beyond and raise
// list_overflow, which the dialogue that started the computation reports.
//
// Console: every byte of input and output goes through write/writeln and the
// read_* operations, which flush standard output first. At end of input a read
// returns an empty answer and sets input_ended; the main loop then says "bye."
// and the program ends with status 0.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorn {

// ---------------------------------------------------------------- console

void write(std::string_view TEXT);         // writes TEXT, no line end
void writeln(std::string_view TEXT = "");  // writes TEXT and a line end
// Writes each of LINES (an array or a list of texts) followed by a line end.
template <typename Lines>
void write_lines(const Lines& LINES) {
  for (const auto& line : LINES) writeln(line);
}
inline void write_lines(std::initializer_list<const char*> LINES) {
  for (const char* line : LINES) writeln(line);
}
void write_int(int64_t N);  // writes N in decimal
void write_real(double X);  // writes X with two decimals
void flush_output();        // flushes standard output
bool at_line_start();       // the last character written ends a line

std::string read_line();  // one whole input line, without its line end
char read_char();         // first character of the next line (' ' if empty)
int32_t read_integer();   // integer at the start of the next line (0 if none)
double read_real();       // real at the start of the next line (0 if none)

extern bool input_ended;  // a read met the end of standard input
extern bool echo_input;   // --echo: each line read is written after its prompt

// The main-menu read: like read_char, and Ctrl-C at its prompt writes HINT
// before asking again.
char read_menu_char(std::string_view HINT);

// The program's own run reads through start_console: Ctrl-C at a prompt drops
// the line and asks again, and when standard input and output are both
// terminals, lines are edited (with a history file when HISTORY is set).
// stop_console returns to plain reading and saves the history.
void start_console(bool HISTORY);
void stop_console();
// Forgets the reads made after an end of input, so that a session started
// afresh in the same process (tests, the fuzzing target) gets the whole
// safety margin again.
void reset_console_state();

// Line editing, used by the console only (basics/lineedit.cpp).
enum class EditOutcome { line, ended, interrupted };
bool start_line_editor(bool HISTORY);  // false when no line editor is built in
EditOutcome edit_line(const std::string& PROMPT, std::string& LINE);
void stop_line_editor();

// Live status of a long computation on standard error, only when standard
// error is a terminal and the computation has run for more than 2 seconds:
// what runs, the elapsed time and a count. show_progress is cheap enough for
// every progress point; the first computation to report owns the line until
// end_progress names it or the next read ends every status. The line is
// hidden before any output.
void show_progress(std::string_view WHAT, int64_t COUNT, std::string_view UNIT);
void end_progress(std::string_view WHAT);
void end_all_progress();
void hide_progress();
void start_progress_display(bool ON);
// The words written since the last line end when standard output is a
// terminal (empty otherwise); false when they are too long to be kept.
bool terminal_line(std::string_view& TEXT);

// True iff the option string OPTION contains the letter C.
bool has_option(std::string_view OPTION, char C);

// ------------------------------------------- reading and checking answers
//
// Every typed answer is either understood or refused with one line naming
// what was wrong, after which the question is asked again. At the end of
// input the ask_* operations return false at once and leave the value as it
// was, so that the dialogue ends cleanly. The *_refusal operations check one
// answer without reading: they return the refusal line, or "" when the answer
// is understood (and then set the value).

bool is_blank(char C);  // a blank or a tab: ignored in typed words
// The distinct characters of W that are neither blanks nor in KEEP, in the
// order of their first occurrence; a UTF-8 sequence counts as one character.
std::vector<std::string> foreign_characters(std::string_view W, std::string_view KEEP);
// The texts joined by ", ", each in double quotes when QUOTED.
std::string listed(const std::vector<std::string>& TEXTS, bool QUOTED = false);
// "\"d\" is not a generator; the generators are a, b, c" (or "... are not
// generators; ..." for several).
std::string not_generators(const std::vector<std::string>& FOREIGN, std::string_view GENERATORS);

// A whole number from LOW to HIGH at the start of ANSWER; with KEEP, an
// answer holding no number keeps VALUE.
std::string integer_refusal(std::string_view ANSWER, int32_t LOW, int32_t HIGH, bool KEEP,
                            int32_t& VALUE);
// A number of at least LOW at the start of ANSWER.
std::string real_refusal(std::string_view ANSWER, double LOW, double& VALUE);
// A positive word over GENERATORS: blanks are ignored and "1" alone is the
// identity (the empty word).
std::string positive_word_refusal(std::string_view ANSWER, std::string_view GENERATORS,
                                  std::string& WORD);

// Write PROMPT (no line end) and read answers until one is understood.
bool ask_integer(std::string_view PROMPT, int32_t LOW, int32_t HIGH, bool KEEP, int32_t& VALUE);
bool ask_real(std::string_view PROMPT, double LOW, double& VALUE);
bool ask_positive_word(std::string_view PROMPT, std::string_view GENERATORS, std::string& WORD);

// ------------------------------------------------- clocks and duration control

constexpr int NBCLOCKS = 32;     // clocks 1..32
constexpr int NBDURATIONS = 20;  // duration bounds 1..20

extern std::array<double, NBCLOCKS + 1> CLOCK;           // start time of each clock
extern std::array<double, NBDURATIONS + 1> MAXDURATION;  // allowed duration per clock
extern char CONTROL;                                     // last one-character answer to a question
extern bool ABORT;             // the user declined to continue a long computation
extern bool COUNTEREX;         // flag of the recorded test of the proportion experiment
extern int32_t MAXNBVERTICES;  // vertex bound when all reducts are listed
extern int32_t MAXNBEDGES;     // edge bound when all reducts are listed
extern bool batch_mode;        // --batch: "is long; continue?" is never asked, PAUSE never waits

// Interrupt (Ctrl-C): the signal handler requests it; long computations poll
// it at their checks and stop as if the user had declined to continue.
void request_interrupt();  // safe in a signal handler
bool interrupt_requested();
void clear_interrupt();

double now_units();         // current date and time in days times 100000
void PAUSE();               // reads one character into CONTROL
void STARTCLOCK(int I);     // CLOCK[I] := now
double ELAPSEDTIME(int I);  // now minus CLOCK[I]
void ASKDURATION(int I);    // asks the user for MAXDURATION[I]
// Asks whether to go on once clock I is past its bound (never asks in batch
// mode: goes on as if the answer were "U"); a pending interrupt sets ABORT.
void CHECKDURATION(int I, std::string_view COMMENT);
void HRULE();                          // 80 "=" and a line end
std::string INTTOSTR(int32_t N);       // decimal text of N
int32_t STRTOINT(std::string_view U);  // decimal value of a string of digits

// ------------------------------------------------ watch over long loops
// A computation timed by clock I opens a watch for as long as it runs
// (WATCH_GUARD, which restores the previous watch when it goes). The long
// loops it calls ask watch_stop() at every step: true when they must stop,
// because an interrupt is pending (ABORT is set), or because the clock is
// past its duration and the user declined to go on (COMMENT names the
// computation in the question of CHECKDURATION), or, when COMMENT is empty
// (a computation that never asks), because the clock is past its duration by
// half a second. Without a watch only the interrupt stops them. Once true, it
// stays true (and sets ABORT) until the outermost watch goes, for every watch
// opened inside, and raises watch_cut, which the dialogue reports.
struct WATCH_GUARD {
  WATCH_GUARD(int I, std::string_view COMMENT);
  ~WATCH_GUARD();
  WATCH_GUARD(const WATCH_GUARD&) = delete;
  WATCH_GUARD& operator=(const WATCH_GUARD&) = delete;

 private:
  int previous_clock;
  bool previous_asks;
  std::string previous_comment;
};
bool watch_stop();      // checks and tells whether the watched loops must stop
bool watch_stopped();   // whether they were told to stop, without checking again
extern bool watch_cut;  // a watched loop was stopped before its end

// Memory: no request may work on more than max_working_bytes. A computation
// that estimates its working set asks memory_allows(BYTES) before it starts
// or as it grows; a refusal is remembered until memory_was_refused() reads it.
constexpr size_t max_working_bytes = size_t{1} << 30;
bool memory_allows(size_t BYTES);
bool memory_was_refused();  // reads and clears the refusal
void reset_watch_state();

// ------------------------------------------------------------------ chance

int32_t RANDOM(int32_t N);            // uniform integer in 0..N-1 (0 when N <= 1)
void set_random_seed(uint64_t SEED);  // restarts the one generator from SEED
constexpr uint64_t DEFAULT_SEED = 1;  // seed at start-up: same draws on every run

// ------------------------------------------------------------------ letters

bool ISPOSLETTER(char C);  // "a".."z"
bool ISNEGLETTER(char C);  // "A".."Z"
bool ISLETTER(char C);     // positive or negative letter
char INVCHAR(char C);      // inverse letter; other characters unchanged

// ------------------------------------------------------------------- words

// W is the failure marker "$", the word that stands for no result.
inline bool is_failure(std::string_view W) { return W.size() == 1 && W[0] == '$'; }

std::string INVSTR(const std::string& W);                          // formal inverse
bool ISPOSSTR(const std::string& W);                               // only positive letters
bool FREEREDUCED(const std::string& W);                            // no factor x INVCHAR(x)
void FREEREDUCE(std::string& W);                                   // free reduction in place
bool SHORTLEXSMALLER(const std::string& U, const std::string& V);  // strict shortlex order
std::string SUBST(const std::string& U, const std::string& SOURCE,
                  const std::string& IMAGE);  // letters of SOURCE replaced by IMAGE entries
std::string PADDING(const std::string& W, std::string_view STYLE);  // separators for display
std::string THEPOSLETTERS(
    const std::string& U);  // distinct positive letters, first-occurrence order
std::string THENEGLETTERS(
    const std::string& U);                     // distinct negative letters, first-occurrence order
std::string THELETTERS(const std::string& W);  // distinct positive letters, alphabetical
int32_t NBLETTERS(const std::string& W);       // length of THELETTERS(W)
void ERASEBLOCK(const std::string& U, std::string& W);    // deletes every occurrence of U
void ERASEALLCHAR(const std::string& U, std::string& W);  // deletes every character of U

std::string THESTRING(int32_t NN, int32_t M);  // NN-th word over M letters, shortlex
std::string THEREFSTRING(int32_t NN, const std::string& WREF);  // NN-th word over WREF, shortlex
std::string THEELREFSTRING(int32_t NN, int32_t L,
                           const std::string& WREF);  // NN-th word of length L
// Number of the last word of length <= L; INT32_MAX when it does not fit.
int32_t NBREFSTRING(int32_t L, const std::string& WREF);
int32_t NBELREFSTRING(int32_t L, const std::string& WREF);  // N^L

// Splits one atomic formula "u=v" or "u \\rel v" into left term, relation
// name and right term; letters only in the terms, other characters skipped.
void PARSEATOMICFORMULA(const std::string& W, std::string& TL, std::string& REL, std::string& TR);

// ------------------------------------------------------------------- lists

constexpr int32_t MINLIST = 1;        // lowest index of a list
constexpr int32_t MAXLIST = 5000;     // capacity of every list
constexpr int32_t MAXSHORTLIST = 15;  // capacity of a multilist

struct STRING_LIST {
  int32_t L = 0;                                             // number of entries; -1 = undefined
  char S = 0;                                                // tag some callers set
  std::vector<std::string> V = std::vector<std::string>(1);  // entries V[1..L]
};

struct CHAR_LIST {
  int32_t L = 0;
  std::vector<char> V = std::vector<char>(1);  // entries V[1..L]
};

struct INTEGER_LIST {
  int32_t L = 0;
  std::vector<int32_t> V = std::vector<int32_t>(1);  // entries V[1..L]; V[0] free for callers
};

struct STRING_MULTILIST {
  int32_t L = 0;                                             // number of component lists
  std::vector<STRING_LIST> V = std::vector<STRING_LIST>(1);  // components V[1..L]
  std::array<int32_t, MAXSHORTLIST + 2> P{};                 // place values, P[L+1] = 1
};

extern bool list_overflow;  // a list or multilist refused an entry beyond its capacity

// Entry I of the list A, counted from 1; the checked build asserts that A
// has that entry (1 <= I <= L).
template <typename List>
auto& list_at(List& A, int32_t I) {
  assert(I >= 1 && I <= A.L);
  return A.V[static_cast<size_t>(I)];
}

// The capacity rule of every list record (a count L, entries at V[1..L]):
// appends ENTRY (an undefined list becomes empty first), or refuses it and
// raises list_overflow when the list already holds MAXLIST entries.
template <typename List, typename Entry>
bool append_entry(List& A, Entry&& ENTRY) {
  if (A.L < 0) A.L = 0;
  if (A.L >= MAXLIST) {
    list_overflow = true;
    return false;
  }
  const auto n = static_cast<size_t>(A.L) + 1;
  if (A.V.size() <= n) A.V.resize(n + 1);
  A.V[n] = std::forward<Entry>(ENTRY);
  A.L += 1;
  return true;
}

// Appends an entry (an undefined list becomes empty first); false and
// list_overflow when the list is full.
bool list_append(STRING_LIST& A, std::string W);
bool list_append(INTEGER_LIST& A, int32_t N);
bool list_append(CHAR_LIST& A, char C);
bool list_append(STRING_MULTILIST& D, STRING_LIST A);
// Sets the count to N (new entries empty); N above capacity is cut to the
// capacity and raises list_overflow; N = -1 makes the list undefined.
bool list_resize(STRING_LIST& A, int32_t N);
bool list_resize(INTEGER_LIST& A, int32_t N);
bool list_resize(CHAR_LIST& A, int32_t N);
// Same count and the same words in order, letter for letter.
bool identical_entries(const STRING_LIST& A, const STRING_LIST& B);
// The list holding exactly the given words.
STRING_LIST make_list(const std::vector<std::string>& WORDS);
// Sets P[1..L+1] of D from the lengths of its components.
void set_places(STRING_MULTILIST& D);

STRING_LIST STRTOLIST(const std::string& W, char SEP);           // split at SEP, blanks skipped
std::string LISTTOSTR(const STRING_LIST& A, char SEP);           // join with SEP; "$" if undefined
void WRITELIST(const STRING_LIST& A, std::string_view STYLE);    // console output by style flags
INTEGER_LIST SPLITTING(int32_t NN, const STRING_MULTILIST& DD);  // mixed-radix digits of NN
STRING_LIST MULTIELEMENT(int32_t NN, const STRING_MULTILIST& DD);  // NN-th combination

// Returns the unit's state to its start-up values (clocks, flags, bounds,
// the generator's seed); the console keeps its streams.
void reset_basics_state();

}  // namespace vorn
