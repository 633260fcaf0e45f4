// Line editing at a terminal: cursor keys, Home/End, Ctrl-A/E/K/U/W, the
// history of the session under Up/Down, and a history file kept between
// sessions. Built only when the line-editing library was found; otherwise
// start_line_editor says so and the console reads plainly.
#include "basics/basics.hpp"

#ifdef VORN_HAVE_LIBEDIT

#include <histedit.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace vorn {

namespace {

EditLine* editor = nullptr;
History* history_list = nullptr;
std::string history_path;  // empty: no history file
std::string current_prompt;

constexpr int kHistorySize = 1000;

char* prompt_text(EditLine*) { return current_prompt.data(); }

// One byte of standard input for the editor, each byte one character so that
// the line comes back byte for byte. Ctrl-C while waiting ends the line with
// an error, which edit_line reports as an interrupt.
int read_byte(EditLine*, wchar_t* out) {
  *out = 0;
  for (;;) {
    // The flag is read before each wait and at least every 0.1 s: a Ctrl-C
    // that arrives while the editor redraws the line is not lost.
    if (interrupt_requested()) return -1;
    pollfd watched{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&watched, 1, 100);
    if (ready == 0) continue;
    if (ready < 0) {
      if (errno != EINTR) return -1;
      continue;
    }
    unsigned char byte = 0;
    const ssize_t n = read(STDIN_FILENO, &byte, 1);
    if (n == 1) {
      *out = static_cast<wchar_t>(byte);
      return 1;
    }
    if (n == 0) return 0;
    if (errno != EINTR) return -1;
    if (interrupt_requested()) return -1;
  }
}

// $XDG_STATE_HOME/vorn/history, else ~/.local/state/vorn/history, with its
// folders made; empty when neither is known or the folders cannot be made.
std::string find_history_path() {
  std::string base;
  const char* state = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  if (state != nullptr && state[0] == '/') {
    base = state;
  } else if (home != nullptr && home[0] != '\0') {
    base = std::string(home) + "/.local/state";
  } else {
    return "";
  }
  std::string folder = base + "/vorn";
  for (size_t at = 1; at != std::string::npos; at = folder.find('/', at + 1)) {
    const std::string part = folder.substr(0, folder.find('/', at + 1));
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return "";
  }
  return folder + "/history";
}

void bind(const char* KEYS, const char* COMMAND) {
  el_set(editor, EL_BIND, KEYS, COMMAND, nullptr);
}

}  // namespace

bool start_line_editor(bool HISTORY) {
  editor = el_init("vorn", stdin, stdout, stderr);
  if (editor == nullptr) return false;
  history_list = history_init();
  HistEvent event;
  history(history_list, &event, H_SETSIZE, kHistorySize);
  history(history_list, &event, H_SETUNIQUE, 1);
  el_set(editor, EL_EDITOR, "emacs");
  el_set(editor, EL_SIGNAL, 0);
  el_set(editor, EL_PROMPT, prompt_text);
  el_set(editor, EL_HIST, history, history_list);
  el_set(editor, EL_GETCFN, read_byte);
  // The keys of a shell, whatever the terminal description says.
  bind("^A", "ed-move-to-beg");
  bind("^E", "ed-move-to-end");
  bind("^K", "ed-kill-line");
  bind("^U", "vi-kill-line-prev");
  bind("^W", "ed-delete-prev-word");
  for (const char* keys : {"\\e[A", "\\eOA"}) bind(keys, "ed-prev-history");
  for (const char* keys : {"\\e[B", "\\eOB"}) bind(keys, "ed-next-history");
  for (const char* keys : {"\\e[C", "\\eOC"}) bind(keys, "ed-next-char");
  for (const char* keys : {"\\e[D", "\\eOD"}) bind(keys, "ed-prev-char");
  for (const char* keys : {"\\e[H", "\\eOH", "\\e[1~", "\\e[7~"}) bind(keys, "ed-move-to-beg");
  for (const char* keys : {"\\e[F", "\\eOF", "\\e[4~", "\\e[8~"}) bind(keys, "ed-move-to-end");
  bind("\\e[3~", "ed-delete-next-char");
  history_path = HISTORY ? find_history_path() : "";
  if (!history_path.empty()) history(history_list, &event, H_LOAD, history_path.c_str());
  return true;
}

EditOutcome edit_line(const std::string& PROMPT, std::string& LINE) {
  current_prompt = PROMPT;
  int count = 0;
  const wchar_t* text = el_wgets(editor, &count);
  if (text == nullptr || count <= 0) {
    if (interrupt_requested()) {
      el_reset(editor);
      return EditOutcome::interrupted;
    }
    return EditOutcome::ended;
  }
  LINE.clear();
  for (int i = 0; i < count; ++i) LINE.push_back(static_cast<char>(text[i]));
  while (!LINE.empty() && (LINE.back() == '\n' || LINE.back() == '\r')) LINE.pop_back();
  if (!LINE.empty()) {
    HistEvent event;
    history(history_list, &event, H_ENTER, LINE.c_str());
    // Saved at every line, so that a session ended by a double Ctrl-C keeps it.
    if (!history_path.empty()) history(history_list, &event, H_SAVE, history_path.c_str());
  }
  return EditOutcome::line;
}

void stop_line_editor() {
  if (editor != nullptr) el_end(editor);
  if (history_list != nullptr) history_end(history_list);
  editor = nullptr;
  history_list = nullptr;
}

}  // namespace vorn

#else

namespace vorn {

bool start_line_editor(bool) { return false; }
EditOutcome edit_line(const std::string&, std::string&) { return EditOutcome::ended; }
void stop_line_editor() {}

}  // namespace vorn

#endif
