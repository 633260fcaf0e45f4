// graphs.hpp: vertex and edge records of reduction graphs, their output as
// .dot files, and the choice of the directory those files go to.
//
// A reduction graph has the multifractions reached from a starting one as
// vertices (a FRAC_LIST; vertex 1 is the start) and single reduction steps as
// edges. REDUCTION records one step, EDGE one step between two numbered
// vertices. RED_LIST and EDGE_LIST hold at most MAXLIST entries: list_append
// refuses more and raises list_overflow.
//
// State: SAVEOPTION and ACCESSPATH govern file output and are set by the
// dialogue of menu entry "g"; ACCESSIBLE holds the reachability relation of
// the last graph given to ADDACCESSINFO, sized to that graph.
//
// Failure: a file that cannot be written is reported on the console in one
// line naming the file and the reason; the session goes on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "fractions/fractions.hpp"

namespace vorn {

// ------------------------------------------------------------------ records

// One reduction step.
struct REDUCTION {
  char SIGN = ' ';    // 'L' left reduction, 'R' right reduction, 'd' division step
  int32_t LEVEL = 0;  // level of the step
  std::string NAME;   // the reducer
  char DTAG = ' ';    // kind of step: 'D' division, 'E' empty middle entry, 'C' with an lcm
  char TTAG = ' ';    // 'T' tame, 'W' not
  char UTAG = ' ';    // 'U' unique maximal reducer, 'M' not
};

// Reduction steps V[1..L].
struct RED_LIST {
  int32_t L = 0;
  std::vector<REDUCTION> V = std::vector<REDUCTION>(1);
};

// One edge of a reduction graph: the step N from vertex S to vertex T.
struct EDGE {
  int32_t S = 0;
  int32_t T = 0;
  REDUCTION N;
};

// Edges V[1..L].
struct EDGE_LIST {
  int32_t L = 0;
  std::vector<EDGE> V = std::vector<EDGE>(1);
};

// Append an entry; false and list_overflow when the list already holds MAXLIST.
bool list_append(RED_LIST& A, REDUCTION R);
bool list_append(EDGE_LIST& A, EDGE E);

// A square relation on vertices 1..N stored as rows of bits, so that its
// memory and the cost of clearing it follow the graph actually built.
struct BIT_MATRIX {
  int32_t N = 0;               // number of vertices
  size_t WORDS = 0;            // 64-bit words per row
  std::vector<uint64_t> BITS;  // row P starts at (P - 1) * WORDS

  void resize(int32_t n);                       // N := n, every entry false
  bool operator()(int32_t P, int32_t Q) const;  // entry [P, Q]; false outside 1..N
  void set(int32_t P, int32_t Q);               // entry [P, Q] := true
};

// ------------------------------------------------------------------ globals

extern bool SAVEOPTION;         // graph files are written only when true
extern std::string ACCESSPATH;  // directory prefix of the files, ending with "/"
extern BIT_MATRIX ACCESSIBLE;   // [P, Q]: vertex Q is reached from P by left steps

// --------------------------------------------------------------- operations

// Short text of a step: "C2ab", "D~3a", "∂" for a division step.
std::string ABSTRACT(const REDUCTION& RR);
// RANK of every vertex: the longest path of steps of the sign of OPTION ("R"
// or else "L") down to a vertex without such steps; then, for each of "D",
// "T", "U" in OPTION, the marked vertices of least rank get "M". Nothing when
// OPTION holds "B".
void ADDRANKINFO(FRAC_LIST& LR, const EDGE_LIST& LE, const std::string& OPTION);
// ACCESSIBLE := reachability by left steps among the vertices of LR.
void ADDACCESSINFO(const FRAC_LIST& LR, const EDGE_LIST& LE, const std::string& OPTION);
// Splits a two-sided graph into its left part (LRL, LEL) and its right part
// (LRR, LER), renumbering the left part, and ranks both.
void SPLITGRAPH(const FRAC_LIST& LR, const EDGE_LIST& LE, FRAC_LIST& LRL, FRAC_LIST& LRR,
                EDGE_LIST& LEL, EDGE_LIST& LER);
// Writes ACCESSPATH + NAME + ".dot" when SAVEOPTION is true, then says so.
void WRITEGRAPH(const std::string& NAME, const FRAC_LIST& LR, const EDGE_LIST& LE,
                const std::string& TITLE);
// Writes the left graph (LR, LE) and the right graph (LRR, LER) as two
// clusters with their links into ACCESSPATH + NAME + ".dot" when SAVEOPTION.
void WRITEDOUBLEGRAPH(const std::string& NAME, const FRAC_LIST& LR, const FRAC_LIST& LRR,
                      const EDGE_LIST& LE, const EDGE_LIST& LER, const std::string& TITLE);

// Creates the file PATH holding CONTENT; when that fails, says so in one
// line naming the file and the reason, and returns false.
bool save_graph_file(const std::string& PATH, const std::string& CONTENT);

// ------------------------------------------------------------------ drawing

// When true (standard output is a terminal, or the option --svg was given),
// every .dot file written is also drawn as an .svg file beside it by
// Graphviz's dot, found on the PATH.
extern bool svg_rendering;
// Graphs with more edges are not drawn: dot's layout time grows quickly with
// the size, to minutes past a few hundred edges.
constexpr int32_t max_drawn_edges = 400;

// The dot program on the PATH, "" when there is none.
std::string find_dot_program();
// Draws the graph file DOT_PATH (NB_EDGES edges) as the .svg file of the same
// name when svg_rendering is on and dot is found, and says so in one line;
// past max_drawn_edges one line says why it is not drawn. dot's warning about
// the colour scheme of the file header is not shown.
void DRAWGRAPH(const std::string& DOT_PATH, int32_t NB_EDGES);
// With svg_rendering on and no dot on the PATH, one line saying that only
// .dot files will be written.
void report_dot_availability();
// When SAVEOPTION is on, one line saying that the graph NAME was not written
// because its edge list overflowed.
void report_graph_overflow(const std::string& NAME);

// --------------------------------------------------------------- dialogue

void ACTIVATEGRAPHDRAWING();  // dialogue of menu entry "g"
// Asks for the directory and checks that LeftReducts.dot can be created
// there; on success sets ACCESSPATH and returns true, otherwise reports the
// failure in one line and changes nothing.
bool CHOOSEACCESSPATH();

// Returns the unit's state to its start-up values.
void reset_graphs_state();

}  // namespace vorn
