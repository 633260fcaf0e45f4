// Reduction graphs: step texts, ranks, reachability, the split of a
// two-sided graph, the .dot files and the choice of their directory.
#include "graphs/graphs.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fixture.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

namespace fs = std::filesystem;

// This is a vertex with only its name set; every tag, rank and image keeps its default.
FRACTION vertex(const std::string& name) {
  FRACTION v;
  v.NAME = name;
  return v;
}

// Builds one reduction step. The sign 'L' or 'R' picks the side and 'd' marks a division step, and
// the three tags default to 'C' and blanks.
REDUCTION step(char sign, int32_t level, const std::string& reducer, char dtag = 'C',
               char ttag = ' ', char utag = ' ') {
  REDUCTION r;
  r.SIGN = sign;
  r.LEVEL = level;
  r.NAME = reducer;
  r.DTAG = dtag;
  r.TTAG = ttag;
  r.UTAG = utag;
  return r;
}

// S and T are 1-based indices into the vertex list, as in LR.V[1].
void add_edge(EDGE_LIST& LE, int32_t s, int32_t t, const REDUCTION& r) {
  EDGE e;
  e.S = s;
  e.T = t;
  e.N = r;
  list_append(LE, e);
}

// The file is read in binary so the comparison sees its bytes exactly.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh directory per test, removed afterwards; graph output goes there.
class GraphFiles : public testing::Test {
 protected:
  void SetUp() override {
    reset_all_units();
    // mkdtemp replaces the XXXXXX in place and creates the directory, so each test gets a
    // directory of its own.
    std::string pattern = (fs::temp_directory_path() / "vorn-graphs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    SAVEOPTION = true;
    // The trailing slash is needed because file names are appended to ACCESSPATH directly, as the
    // console messages below show.
    ACCESSPATH = dir.string() + "/";
  }
  void TearDown() override {
    std::error_code ignored;
    // Errors are ignored so that a failed removal does not fail the test.
    fs::remove_all(dir, ignored);
  }
  fs::path dir;
};

// The hand-made graph used for ranks and reachability:
//   left steps 1->2, 1->3, 2->4, 3->4, 4->5, 3->5; a right step 5->6; a
//   division step 2->6 (neither left nor right).
void hand_made_graph(FRAC_LIST& LR, EDGE_LIST& LE) {
  // Both lists are emptied first, so the helper can also refill lists that already hold a graph.
  LR = FRAC_LIST{};
  LE = EDGE_LIST{};
  for (int32_t v = 1; v <= 6; ++v) list_append(LR, vertex("v" + INTTOSTR(v)));
  for (const auto& [s, t] : {std::pair{1, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 5}, {3, 5}})
    add_edge(LE, s, t, step('L', 2, "a"));
  add_edge(LE, 5, 6, step('R', 2, "b"));
  add_edge(LE, 2, 6, step('d', 0, ""));
}

TEST(Graphs, AbstractTexts) {
  struct Row {
    const char* name;
    REDUCTION step;
    std::string text;
  };
  const Row rows[] = {
      {"left step with an lcm", step('L', 2, "ab", 'C'), "C2ab"},
      {"right division", step('R', 3, "a", 'D'), "D~3a"},
      {"empty middle entry", step('L', 12, "ba", 'E'), "E12ba"},
      {"empty reducer", step('L', 1, "", 'D'), "D1"},
      {"division step", step('d', 4, "abc", 'D'), "∂"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ABSTRACT(row.step), row.text);
  }
}

TEST(Graphs, RanksAndMarksOnHandMadeGraph) {
  FRAC_LIST LR;
  EDGE_LIST LE;
  hand_made_graph(LR, LE);
  // Marks are placed before ranking: D on vertices 1, 2, 4, 6 and T on vertices 1, 2, 3.
  for (const int32_t v : {1, 2, 4, 6}) LR.V[v].DTAG = 'D';
  for (const int32_t v : {1, 2, 3}) LR.V[v].TTAG = 'T';
  LR.V[5].UTAG = 'U';

  ADDRANKINFO(LR, LE, "LDT");
  const int32_t left_ranks[] = {0, 3, 2, 2, 1, 0, 0};
  // Left ranks here are the longest chain of left steps down to a vertex without one: 1→2→4→5
  // gives 3 for vertex 1. Vertex 6, reached only by the other steps, has rank 0.
  for (int32_t v = 1; v <= 6; ++v) EXPECT_EQ(LR.V[v].RANK, left_ranks[v]) << "vertex " << v;
  // Least rank among the marked vertices, counted from the rank of vertex 1.
  const char dtags[] = " DD D M";
  const char ttags[] = " TMM   ";
  for (int32_t v = 1; v <= 6; ++v) {
    EXPECT_EQ(LR.V[v].DTAG, dtags[v]) << "vertex " << v;
    EXPECT_EQ(LR.V[v].TTAG, ttags[v]) << "vertex " << v;
  }
  EXPECT_EQ(LR.V[5].UTAG, 'U');  // "U" was not asked for

  ADDRANKINFO(LR, LE, "R");
  // With "R" only the right step 5→6 counts, so vertex 5 alone gets rank 1 and every rank is set
  // afresh.
  const int32_t right_ranks[] = {0, 0, 0, 0, 0, 1, 0};
  for (int32_t v = 1; v <= 6; ++v) EXPECT_EQ(LR.V[v].RANK, right_ranks[v]) << "vertex " << v;

  for (int32_t v = 1; v <= 6; ++v) LR.V[v].RANK = 99;
  ADDRANKINFO(LR, LE, "LB");
  // With "LB" the ranks are left untouched.
  for (int32_t v = 1; v <= 6; ++v) EXPECT_EQ(LR.V[v].RANK, 99);
}

TEST(Graphs, AccessibilityOnHandMadeGraph) {
  FRAC_LIST LR;
  EDGE_LIST LE;
  hand_made_graph(LR, LE);
  ADDACCESSINFO(LR, LE, "");
  // Row p lists whether p reaches each q. Every vertex reaches itself, and only left steps are
  // followed, so vertex 1 does not reach 6 through the right step 5→6 or the division step 2→6.
  const char* const rows[] = {"", "111110", "010110", "001110", "000110", "000010", "000001"};
  for (int32_t p = 1; p <= 6; ++p)
    for (int32_t q = 1; q <= 6; ++q)
      EXPECT_EQ(ACCESSIBLE(p, q), rows[p][q - 1] == '1') << p << " -> " << q;
  EXPECT_FALSE(ACCESSIBLE(7, 7));  // outside the graph
  // The relation is sized to the graph: one 64-bit word per row here.
  EXPECT_EQ(ACCESSIBLE.BITS.size(), 6u);

  // A bigger graph and then a small one: the storage follows each graph.
  FRAC_LIST big;
  EDGE_LIST chain;
  // A chain of 3000 vertices needs a far larger relation than the six-vertex graph; reachability
  // runs along the whole chain but never backwards.
  for (int32_t v = 1; v <= 3000; ++v) list_append(big, vertex("x"));
  for (int32_t v = 1; v < 3000; ++v) add_edge(chain, v, v + 1, step('L', 1, "a"));
  ADDACCESSINFO(big, chain, "");
  EXPECT_TRUE(ACCESSIBLE(1, 3000));
  EXPECT_FALSE(ACCESSIBLE(3000, 1));
  EXPECT_TRUE(ACCESSIBLE(1500, 2999));
  // Rebuilding for the small graph shrinks the storage back to six rows.
  ADDACCESSINFO(LR, LE, "");
  EXPECT_EQ(ACCESSIBLE.BITS.size(), 6u);
}

TEST(Graphs, CyclesDoNotStopRanksOrReachability) {
  FRAC_LIST LR;
  EDGE_LIST LE;
  for (int32_t v = 1; v <= 4; ++v) list_append(LR, vertex("c"));
  // Vertices 2 and 3 form a cycle and vertex 4 has a loop, yet ranks and reachability are still
  // computed.
  for (const auto& [s, t] : {std::pair{1, 2}, {2, 3}, {3, 2}, {3, 4}, {4, 4}})
    add_edge(LE, s, t, step('L', 1, "a"));
  ADDRANKINFO(LR, LE, "L");
  EXPECT_EQ(LR.V[1].RANK, 2);
  // Vertices 2 and 3 on the cycle share rank 1, one left step above vertex 4.
  EXPECT_EQ(LR.V[2].RANK, 1);
  EXPECT_EQ(LR.V[3].RANK, 1);
  EXPECT_EQ(LR.V[4].RANK, 0);
  ADDACCESSINFO(LR, LE, "");
  // The back step 3→2 makes 2 reachable from 3, while no step leads back to 1.
  EXPECT_TRUE(ACCESSIBLE(3, 2));
  EXPECT_TRUE(ACCESSIBLE(2, 4));
  EXPECT_FALSE(ACCESSIBLE(2, 1));
}

TEST(Graphs, SplitTwoSidedGraph) {
  FRAC_LIST LR;
  EDGE_LIST LE;
  // Side tags per vertex: B for both, R for right, L for left and blank for neither; index 0 is
  // unused.
  const char stags[] = " BRBLL ";
  for (int32_t v = 1; v <= 6; ++v) {
    FRACTION f = vertex("w" + INTTOSTR(v));
    f.STAG = stags[v];
    list_append(LR, f);
  }
  // The IMAGE of a right vertex names its left counterpart in the original numbering, or 0 for
  // none.
  LR.V[1].IMAGE = 1;
  LR.V[2].IMAGE = 4;
  LR.V[3].IMAGE = 0;
  add_edge(LE, 1, 2, step('R', 2, "a"));
  add_edge(LE, 1, 3, step('R', 2, "b"));
  add_edge(LE, 1, 4, step('L', 1, "c"));
  add_edge(LE, 3, 5, step('L', 2, "a"));
  add_edge(LE, 2, 4, step('L', 2, "b"));  // 2 is a right reduct only
  add_edge(LE, 4, 6, step('L', 2, "c"));  // 6 is on neither side

  FRAC_LIST LRL, LRR;
  EDGE_LIST LEL, LER;
  // The left part keeps the B and L vertices 1, 3, 4, 5, renumbered 1 to 4, with the left steps
  // 1→4 and 3→5 becoming 1→3 and 2→4. The right part keeps the B and R vertices 1, 2, 3 with their
  // right steps. Images are renumbered into the left part, and ranks are computed again inside
  // each part.
  SPLITGRAPH(LR, LE, LRL, LRR, LEL, LER);
  ASSERT_EQ(LRL.L, 4);
  EXPECT_EQ(LRL.V[1].NAME, "w1");
  EXPECT_EQ(LRL.V[2].NAME, "w3");
  EXPECT_EQ(LRL.V[3].NAME, "w4");
  EXPECT_EQ(LRL.V[4].NAME, "w5");
  ASSERT_EQ(LRR.L, 3);
  EXPECT_EQ(LRR.V[1].IMAGE, 1);
  EXPECT_EQ(LRR.V[2].IMAGE, 3);  // vertex 4 is the third left vertex
  EXPECT_EQ(LRR.V[3].IMAGE, 0);  // no counterpart
  ASSERT_EQ(LEL.L, 2);
  EXPECT_EQ(LEL.V[1].S, 1);
  EXPECT_EQ(LEL.V[1].T, 3);
  EXPECT_EQ(LEL.V[2].S, 2);
  EXPECT_EQ(LEL.V[2].T, 4);
  ASSERT_EQ(LER.L, 2);
  EXPECT_EQ(LER.V[2].T, 3);
  EXPECT_EQ(LRL.V[1].RANK, 1);
  EXPECT_EQ(LRL.V[3].RANK, 0);
  EXPECT_EQ(LRR.V[1].RANK, 1);
  EXPECT_EQ(LRR.V[2].RANK, 0);
}

TEST(Graphs, StepAndEdgeListCapacity) {
  RED_LIST LN;
  EDGE_LIST LE;
  list_overflow = false;
  // Step and edge lists keep the same capacity rule as the other lists: MAXLIST appends succeed,
  // and the next fails and sets list_overflow.
  for (int32_t i = 0; i < MAXLIST; ++i) {
    ASSERT_TRUE(list_append(LN, REDUCTION{}));
    ASSERT_TRUE(list_append(LE, EDGE{}));
  }
  EXPECT_FALSE(list_overflow);
  EXPECT_FALSE(list_append(LN, REDUCTION{}));
  EXPECT_FALSE(list_append(LE, EDGE{}));
  EXPECT_TRUE(list_overflow);
  EXPECT_EQ(LN.L, MAXLIST);
  EXPECT_EQ(LE.L, MAXLIST);
}

TEST_F(GraphFiles, OneVertexGraph) {
  FRAC_LIST LR;
  list_append(LR, vertex("ab/c"));
  // WRITEGRAPH reports the saved path on the console; the file is named after its first argument
  // with .dot added, inside ACCESSPATH.
  const std::string console = captured([&] { WRITEGRAPH("LeftReducts", LR, EDGE_LIST{}, "ab/c"); });
  const fs::path file = dir / "LeftReducts.dot";
  EXPECT_EQ(console, "The graph of left-reducts of A is saved as \"" + file.string() + "\". \n");
  // The title goes into the graph label and vertex 1 is drawn as a double octagon; here the vertex
  // label is its empty RTAG, a blank, then its name.
  EXPECT_EQ(
      read_file(file),
      "digraph Reductions {\n"
      "graph [fontname=\"Times\",colorscheme=\"SVG\",fontsize=10,labelloc=\"t\",label=\"ab/c\"];\n"
      "node [shape=none,fontname=\"Verdana\",fontsize=8];\n"
      "edge [fontname=\"Verdana\",fontsize=8,arrowsize=1];\n"
      "1 [shape=doubleoctagon,label=\" ab/c\"];\n"
      "{rank=same; 1 }\n"
      "{rank=same;  }\n"
      " }\n");
}

// A graph that sets every vertex and edge attribute of the writer.
void marked_graph(FRAC_LIST& LR, EDGE_LIST& LE) {
  LR = FRAC_LIST{};
  LE = EDGE_LIST{};
  FRACTION a = vertex("ab/c");
  a.TTAG = 'T';
  a.DTAG = 'D';
  a.RTAG = "rbt";
  FRACTION b = vertex("b/");
  b.DTAG = 'M';
  b.TTAG = 'M';
  b.XTAG = 'Y';
  b.STAG = 'S';
  b.RTAG = "r";
  // IMAGE 3 shows up in this vertex's label as "-> 3".
  b.IMAGE = 3;
  b.RANK = 1;
  b.ITAG = 'R';
  FRACTION c = vertex("/");
  c.ITAG = 'R';
  list_append(LR, a);
  list_append(LR, b);
  list_append(LR, c);
  a.RANK = 2;
  LR.V[1].RANK = 2;
  // The first edge is a right step, labelled with "~" and drawn with both arrowheads; the division
  // step 2→3 is labelled ∂.
  add_edge(LE, 1, 2, step('R', 2, "a", 'D', 'T', 'M'));
  add_edge(LE, 1, 3, step('L', 1, "b", 'E', 'W', 'U'));
  add_edge(LE, 2, 3, step('d', 0, "", ' '));
}

TEST_F(GraphFiles, EveryVertexAndEdgeAttribute) {
  FRAC_LIST LR;
  EDGE_LIST LE;
  marked_graph(LR, LE);
  captured([&] { WRITEGRAPH("Marked", LR, LE, "title"); });
  const std::string text = read_file(dir / "Marked.dot");
  const std::string expected_body =
      "1 [shape=doubleoctagon,style=filled,bgcolor=grey,fontcolor=blue,fontcolor=red,"
      "label=\"rbt ab/c\"];\n"
      "2 [shape=octagon,style=filled,bgcolor=grey,fontcolor=blue,fontcolor=red,color=red,"
      "fontcolor=red,label=\"r2: \n b/ -> 3\n\"];\n"
      "3 [shape=octagon,label=\" /\"];\n"
      "{rank=same; 3 }\n"
      "{rank=same; 2, 3 }\n"
      "1 -> 2 [arrowhead=dot,arrowhead=empty,color=blue,fontcolor=blue,"
      "dir=both,arrowtail=odiamond,label=\"D~2a\"];\n"
      "1 -> 3 [arrowhead=empty,style=dashed,label=\"E1b\"];\n"
      "2 -> 3 [style=dotted,color=red,style=dashed,label=\"∂\"];\n"
      " }\n";
  // Only the tail after the header is compared, since the header carries the title.
  ASSERT_GE(text.size(), expected_body.size());
  EXPECT_EQ(text.substr(text.size() - expected_body.size()), expected_body);
}

TEST_F(GraphFiles, DoubleGraph) {
  // SAVEOPTION and ACCESSPATH are set again after start_from_startup_state, so they hold for the
  // writes below.
  start_from_startup_state();
  SAVEOPTION = true;
  ACCESSPATH = dir.string() + "/";
  INSTALLPRESENTATION("aba=bab", "-");
  FRAC_LIST LR, LRR;
  EDGE_LIST LE, LER;
  FRACTION l1 = vertex("aba/b");
  l1.STAG = 'B';
  l1.TTAG = 'T';
  FRACTION l2 = vertex("a/");
  l2.STAG = 'L';
  l2.RTAG = "t";
  l2.RANK = 0;
  l1.RANK = 1;
  list_append(LR, l1);
  list_append(LR, l2);
  add_edge(LE, 1, 2, step('L', 1, "b", 'D', 'T'));
  FRACTION r1 = vertex("bab/b");  // equivalent to left vertex 1
  r1.STAG = 'B';
  r1.IMAGE = 1;
  r1.RANK = 1;
  FRACTION r2 = vertex("b/a");
  r2.STAG = 'R';
  r2.IMAGE = 2;
  FRACTION r3 = vertex("a/a");
  r3.STAG = 'R';
  r3.XTAG = 'X';  // no link drawn
  r3.IMAGE = 2;
  FRACTION r4 = vertex("b/b");
  r4.STAG = 'R';  // IMAGE 0: no counterpart, no link
  for (const auto& r : {r1, r2, r3, r4}) list_append(LRR, r);
  add_edge(LER, 1, 2, step('R', 2, "a", 'C'));
  add_edge(LER, 1, 3, step('R', 2, "b", 'D'));
  const std::string console =
      captured([&] { WRITEDOUBLEGRAPH("CrossConfluence", LR, LRR, LE, LER, "aba/b"); });
  // Unlike WRITEGRAPH, WRITEDOUBLEGRAPH prints nothing here.
  EXPECT_EQ(console, "");
  // Left vertices keep their numbers and right ones are prefixed with R, each side in its own
  // cluster. A link runs from a right vertex to its IMAGE: dashed and labelled = for R1, whose
  // side tag is B, and plain red for R2. No link is drawn for R3, which has XTAG X, or for R4,
  // which has no image.
  EXPECT_EQ(
      read_file(dir / "CrossConfluence.dot"),
      "digraph Reductions {\n"
      "graph [fontname=\"Times\",colorscheme=\"SVG\",fontsize=10,labelloc=\"t\",label=\"aba/b\"];\n"
      "node [shape=none,fontname=\"Verdana\",fontsize=8];\n"
      "edge [fontname=\"Verdana\",fontsize=8,arrowsize=1];\n"
      "subgraph cluster_1 {\n"
      "label=\"Left-reducts\";\n"
      "1 [shape=doubleoctagon,style=filled,fontcolor=blue,label=\" aba/b\"];\n"
      "2 [shape=octagon,style=solid,fontcolor=red,label=\"t a/\"];\n"
      "{rank=same; 2 }\n"
      "1 -> 2 [arrowhead=empty,color=blue,fontcolor=blue,label=\"D1b\"];\n"
      " }\n"
      "subgraph cluster_2 {\n"
      "label=\"Right-reducts\";\n"
      "R1 [shape=doubleoctagon,style=filled,label=\"bab/b\"];\n"
      "R2 [shape=octagon,style=solid,label=\"b/a\"];\n"
      "R3 [shape=octagon,style=solid,label=\"a/a\"];\n"
      "R4 [shape=octagon,style=solid,label=\"b/b\"];\n"
      "{rank=same; R2, R3, R4 }\n"
      "R1 -> R2 [arrowhead=dot,label=\"C~2a\"];\n"
      "R1 -> R3 [arrowhead=empty,label=\"D~2b\"];\n"
      " }\n"
      "R1 -> 1 [style=dashed,arrowhead=none,color=red,fontcolor=red,label=\"=\",];\n"
      "R2 -> 2 [color=red,];\n"
      " }\n");
}

TEST_F(GraphFiles, NothingWithoutSaveOption) {
  SAVEOPTION = false;
  FRAC_LIST LR;
  list_append(LR, vertex("a"));
  const std::string console = captured([&] {
    WRITEGRAPH("LeftReducts", LR, EDGE_LIST{}, "a");
    WRITEDOUBLEGRAPH("CrossConfluence", LR, LR, EDGE_LIST{}, EDGE_LIST{}, "a");
  });
  EXPECT_EQ(console, "");
  // Without SAVEOPTION neither writer prints or creates anything.
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(GraphFiles, FailedWriteIsReportedAndSessionGoesOn) {
  ACCESSPATH = (dir / "missing").string() + "/";
  FRAC_LIST LR;
  list_append(LR, vertex("a"));
  const std::string console = captured([&] {
    WRITEGRAPH("LeftReducts", LR, EDGE_LIST{}, "a");
    WRITEDOUBLEGRAPH("CrossConfluence", LR, LR, EDGE_LIST{}, EDGE_LIST{}, "a");
  });
  // Each writer reports its failure with the system's error text, and the second write is still
  // attempted.
  EXPECT_EQ(console, "Could not write the file \"" + ACCESSPATH +
                         "LeftReducts.dot\": No such file or directory.\n"
                         "Could not write the file \"" +
                         ACCESSPATH + "CrossConfluence.dot\": No such file or directory.\n");
  // SAVEOPTION stays on after a failed write.
  EXPECT_TRUE(SAVEOPTION);
}

// Renders FILE with Graphviz; the output of dot on its error stream, less
// the one warning of old Graphviz versions about their own SVG colour
// scheme (it names no colour of the file), must be empty.
void expect_rendered(const fs::path& file) {
  // dot writes an SVG next to the file, and its error stream goes to a .err file that is read back
  // line by line.
  const fs::path errors = file.string() + ".err";
  const std::string command = "dot -Tsvg '" + file.string() + "' -o '" + file.string() +
                              ".svg' 2> '" + errors.string() + "'";
  const int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << file;
  std::istringstream lines(read_file(errors));
  std::string line;
  while (std::getline(lines, line))
    if (line != "Warning: transparent is not a known color.")
      ADD_FAILURE() << file.filename() << ": " << line;
}

TEST_F(GraphFiles, RenderedByGraphviz) {
  // command -v fails when dot is not on the PATH, and the test is then skipped.
  if (std::system("command -v dot > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "dot is not installed here (CI installs Graphviz)";
  start_from_startup_state();
  SAVEOPTION = true;
  ACCESSPATH = dir.string() + "/";
  INSTALLPRESENTATION("aba=bab", "-");
  FRAC_LIST LR, LRR;
  EDGE_LIST LE, LER;
  list_append(LR, vertex("ab/c"));
  captured([&] { WRITEGRAPH("One", LR, LE, "ab/c"); });
  marked_graph(LR, LE);
  // Titles and names are drawn as typed: quotes, backslashes, control
  // characters and stray bytes must not break the file.
  LR.V[3].NAME = "a\"b\\";
  captured([&] { WRITEGRAPH("Marked", LR, LE, "say \"hi\" \\ \x01 \xff ∂ end\\"); });
  // The right side reuses the marked graph: vertex 1 is linked as B to left vertex 1, vertex 2 has
  // no image and vertex 3 has XTAG X. This way each kind of link, or its absence, is rendered.
  LRR = LR;
  LRR.V[1].IMAGE = 1;
  LRR.V[1].STAG = 'B';
  LRR.V[2].IMAGE = 0;
  LRR.V[3].XTAG = 'X';
  add_edge(LER, 1, 2, step('R', 2, "a", 'D'));
  captured([&] { WRITEDOUBLEGRAPH("Double", LR, LRR, LE, LER, "double \"graph\""); });
  std::ofstream(dir / "LeftReducts.dot");  // the empty file of the directory check
  for (const char* name : {"One", "Marked", "Double", "LeftReducts"}) {
    SCOPED_TRACE(name);
    expect_rendered(dir / (std::string(name) + ".dot"));
  }
}

// The dialogue reads standard input: each test points it at a file.
class GraphDialogue : public GraphFiles {
 protected:
  // The answers are written to a file inside the test directory and stdin is reopened on it;
  // input_ended is cleared so the dialogue reads the new answers.
  void answer(const std::string& lines) {
    const fs::path input = dir / "answers.txt";
    std::ofstream(input) << lines;
    ASSERT_NE(std::freopen(input.c_str(), "r", stdin), nullptr);
    input_ended = false;
  }
  void TearDown() override {
    // stdin is pointed at /dev/null before the directory holding the answers file is removed, so
    // later reads meet end of input.
    std::freopen("/dev/null", "r", stdin);
    input_ended = false;
    GraphFiles::TearDown();
  }
};

TEST_F(GraphDialogue, TypedDirectoryIsCheckedAndKept) {
  SAVEOPTION = false;
  ACCESSPATH.clear();
  const std::string typed = dir.string() + "/";
  answer(typed + "\n");
  // The dialogue checks the typed directory by creating an empty LeftReducts.dot there, then
  // switches saving on and keeps the path.
  const std::string console = captured([] { ACTIVATEGRAPHDRAWING(); });
  EXPECT_TRUE(SAVEOPTION);
  EXPECT_EQ(ACCESSPATH, typed);
  ASSERT_TRUE(fs::exists(dir / "LeftReducts.dot"));
  EXPECT_EQ(fs::file_size(dir / "LeftReducts.dot"), 0u);
  EXPECT_NE(console.find("OK, saving in " + typed + "\n"), std::string::npos);
}

TEST_F(GraphDialogue, MissingDirectoryLeavesEverythingAsItWas) {
  const std::string missing = (dir / "missing").string() + "/";
  struct Row {
    const char* name;
    bool saving_before;
  };
  // Both starting states are tried: a failed check keeps SAVEOPTION and ACCESSPATH as they were,
  // and the failure message is the last thing printed.
  for (const Row row : {Row{"first activation", false}, Row{"after an earlier choice", true}}) {
    SCOPED_TRACE(row.name);
    SAVEOPTION = row.saving_before;
    ACCESSPATH = "./before/";
    answer(missing + "\n");
    const std::string console = captured([] { ACTIVATEGRAPHDRAWING(); });
    EXPECT_EQ(SAVEOPTION, row.saving_before);
    EXPECT_EQ(ACCESSPATH, "./before/");
    const std::string failure =
        "Could not write the file \"" + missing + "LeftReducts.dot\": No such file or directory.\n";
    ASSERT_GE(console.size(), failure.size());
    EXPECT_EQ(console.substr(console.size() - failure.size()), failure);
  }
}

TEST_F(GraphDialogue, EndOfInputChangesNothing) {
  SAVEOPTION = false;
  answer("tmp\n");
  // Saving stays off and no check file appears in the current directory.
  captured([] { ACTIVATEGRAPHDRAWING(); });
  EXPECT_FALSE(SAVEOPTION);
  EXPECT_FALSE(fs::exists("LeftReducts.dot"));
}

}  // namespace
}  // namespace vorn
