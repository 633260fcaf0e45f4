// The choice of the directory that receives the graph files (menu "g").
#include "graphs/graphs.hpp"

namespace vorn {

bool SAVEOPTION = false;
std::string ACCESSPATH;

bool CHOOSEACCESSPATH() {
  writeln("Choose an existing (otherwise, the program crashes) directory to save the files:");
  writeln("    type 1 for saving in the directory where Vorn is,");
  writeln("    type 2 for saving on the desktop,");
  writeln("    or type a full address like \"./Desktop/Output/\" after creating \"Output\": ");
  write("    > ");
  std::string W = read_line();
  if (input_ended) return false;
  if (W != "1" && W != "2" && W != "3" && (W.empty() || W.back() != '/')) {
    writeln("Does not seem to be the name of a directory (should end in \"/\"); retry");
    write("    > ");
    W = read_line();
    if (input_ended) return false;
  }
  std::string path = W;
  if (W == "3")
    path = "./Desktop/Output/";
  else if (W == "2")
    path = "./Desktop/";
  else if (W == "1")
    path = "./";
  // An empty file shows that the directory exists and can be written; on
  // failure the earlier choice, if any, stays in force.
  if (!save_graph_file(path + "LeftReducts.dot", "")) return false;
  ACCESSPATH = path;
  if (path == "./Desktop/Output/")
    writeln("The files will be saved in \"Output\" on the desktop.");
  else if (path == "./Desktop/")
    writeln("The files will be saved on the desktop.");
  else if (path == "./")
    writeln("The files will be saved in the directory where Vorn is.");
  else
    writeln("OK, saving in " + W);
  return true;
}

void ACTIVATEGRAPHDRAWING() {
  writeln("This procedure lets the program produce external .dot files for reduction graphs.");
  if (!CHOOSEACCESSPATH()) return;
  SAVEOPTION = true;
  report_dot_availability();
}

void reset_graphs_state() {
  SAVEOPTION = false;
  svg_rendering = false;
  ACCESSPATH.clear();
  ACCESSIBLE = BIT_MATRIX{};
}

}  // namespace vorn
