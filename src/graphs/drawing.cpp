// Drawing the graph files: each .dot file written is rendered to an .svg
// file beside it by Graphviz's dot, when drawing is on and dot can be found.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "graphs/graphs.hpp"

extern char** environ;

namespace vorn {

bool svg_rendering = false;

namespace {

// The one warning that every file gets: the header names the colour scheme
// "SVG", which lacks the colour of dot's default background. The file format
// is read by others and stays as it is; the warning says nothing about the
// drawing, so it is kept from the console.
bool is_colour_scheme_warning(std::string_view LINE) {
  return LINE.find("is not a known color") != std::string_view::npos;
}

// Passes dot's messages on to standard error, without the colour warning.
void forward_messages(const std::string& MESSAGES) {
  size_t start = 0;
  while (start < MESSAGES.size()) {
    size_t end = MESSAGES.find('\n', start);
    if (end == std::string::npos) end = MESSAGES.size();
    const std::string_view line(MESSAGES.data() + start, end - start);
    if (!line.empty() && !is_colour_scheme_warning(line))
      std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    start = end + 1;
  }
}

// Runs DOT on the file SOURCE, writing the drawing to TARGET. Returns the
// exit status (-1 when dot could not be started); MESSAGES receives what
// dot wrote on its standard error.
int run_dot(const std::string& DOT, const std::string& SOURCE, const std::string& TARGET,
            std::string& MESSAGES) {
  int channel[2];
  if (pipe(channel) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, channel[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, channel[0]);
  posix_spawn_file_actions_addclose(&actions, channel[1]);
  // A typed directory may begin with "-": dot must not take the file for an option.
  std::string arg0 = "dot", format = "-Tsvg", output = "-o", target = TARGET,
              source = SOURCE.starts_with('-') ? "./" + SOURCE : SOURCE;
  char* argv[] = {arg0.data(), format.data(), output.data(), target.data(), source.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, DOT.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(channel[1]);
  if (spawned != 0) {
    close(channel[0]);
    return -1;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(channel[0], buffer, sizeof buffer);
    if (got > 0) {
      MESSAGES.append(buffer, static_cast<size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  close(channel[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string find_dot_program() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return "";
  std::string_view rest(path);
  for (;;) {
    const size_t colon = rest.find(':');
    std::string dir(rest.substr(0, colon));
    if (dir.empty()) dir = ".";
    const std::string candidate = dir + "/dot";
    struct stat info {};
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0)
      return candidate;
    if (colon == std::string_view::npos) return "";
    rest.remove_prefix(colon + 1);
  }
}

void DRAWGRAPH(const std::string& DOT_PATH, int32_t NB_EDGES) {
  if (!svg_rendering) return;
  const std::string dot = find_dot_program();
  if (dot.empty()) return;  // said once, when graph drawing was activated
  std::string svg_path = DOT_PATH;
  if (svg_path.size() >= 4 && svg_path.compare(svg_path.size() - 4, 4, ".dot") == 0)
    svg_path.resize(svg_path.size() - 4);
  svg_path += ".svg";
  if (NB_EDGES > max_drawn_edges) {
    writeln("The graph has " + INTTOSTR(NB_EDGES) + " edges, more than " +
            INTTOSTR(max_drawn_edges) + ": it is not drawn as \"" + svg_path +
            "\", since laying it out could take dot many minutes.");
    return;
  }
  flush_output();
  std::string messages;
  const int status = run_dot(dot, DOT_PATH, svg_path, messages);
  forward_messages(messages);
  if (status == 0)
    writeln("The drawing is saved as \"" + svg_path + "\".");
  else
    writeln("dot could not draw \"" + svg_path + "\"; only the .dot file is written.");
}

void report_dot_availability() {
  if (svg_rendering && find_dot_program().empty())
    writeln("Graphviz's dot is not on the PATH: only .dot files will be written.");
}

void report_graph_overflow(const std::string& NAME) {
  if (!SAVEOPTION) return;
  writeln("The graph \"" + ACCESSPATH + NAME + ".dot\" is not written, because its edge list " +
          "overflowed (more than " + INTTOSTR(MAXNBEDGES) + " edges).");
}

}  // namespace vorn
