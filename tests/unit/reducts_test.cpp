// Enumeration of all reducts: graphs, marks, irreducible reducts, the
// two-sided graph and its common reduct.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "basics/basics.hpp"
#include "fixture.hpp"
#include "fractions/fractions.hpp"
#include "graphs/graphs.hpp"
#include "main/mainmenu.hpp"
#include "presentation/presentation.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {
namespace {

const std::string kCommuting = "a=a,b=b,c=c,ab=ba,ac=ca,bc=cb,";
const std::string kRightAngled = "a=a,b=b,c=c,ab=ba,ac=ca,";  // b and c are free

class Reducts : public ::testing::Test {
 protected:
  void SetUp() override {
    start_from_startup_state();
    MAXDURATION[3] = 1e9;  // no question about the duration
  }
  void TearDown() override { input_ended = false; }
  // Installs a presentation whose relations keep lengths.
  static void install_homogeneous(const std::string& code) {
    install(code);
    ASSERT_TRUE(HOMOGENEOUS) << code;
  }
};

// The enumeration read literally: every new reduct is compared with every
// vertex by EQUIVPFRAC; past the vertex bound nothing is stored and the run
// stops.
void literal_run(const std::string& AA, FRAC_LIST& LR, EDGE_LIST& LE, const std::string& OPTION,
                 char& conc) {
  conc = '?';
  bool aborted = false;
  bool too_many_edges = false;
  const std::string DRA = REDTAME(AA), DBA = REDTAMEB(AA), DTA = REDTAMET(AA);
  LR = FRAC_LIST{};
  LE = EDGE_LIST{};
  FRACTION start;
  start.NAME = AA;
  start.DTAG = 'D';
  start.TTAG = 'T';
  start.UTAG = 'U';
  start.RTAG = COMPAR3(AA, DRA, DBA, DTA);
  list_append(LR, start);
  for (int32_t first = 1; first <= LR.L && !aborted; ++first) {
    FRAC_LIST LR1;
    RED_LIST LN1;
    LISTALL1REDUCTS(LR.V[first].NAME, OPTION, LR1, LN1);
    for (int32_t r = 1; r <= LR1.L && !aborted; ++r) {
      const std::string& CC = LR1.V[r].NAME;
      int32_t P = 0;
      for (int32_t v = 1; v <= LR.L && P == 0; ++v)
        if (EQUIVPFRAC(LR.V[v].NAME, CC)) P = v;
      if (P == 0) {
        if (LR.L >= MAXNBVERTICES) {
          aborted = true;
          break;
        }
        FRACTION vertex;
        vertex.NAME = CC;
        vertex.RTAG = COMPAR3(CC, DRA, DBA, DTA);
        list_append(LR, vertex);
        P = LR.L;
      }
      if (has_option(OPTION, 'D') && LR.V[first].DTAG == 'D' && LN1.V[r].DTAG == 'D')
        LR.V[P].DTAG = 'D';
      if (LE.L >= MAXNBEDGES) {
        too_many_edges = true;
        LE.V[LE.L] = EDGE{first, P, LN1.V[r]};
      } else {
        list_append(LE, EDGE{first, P, LN1.V[r]});
      }
    }
  }
  if (aborted) return;
  if (has_option(OPTION, 'A')) conc = too_many_edges ? 'a' : 'A';
  if (has_option(OPTION, 'M') && !has_option(OPTION, 'A')) conc = too_many_edges ? 'm' : 'M';
}

void expect_same_graph(const FRAC_LIST& LR, const EDGE_LIST& LE, const FRAC_LIST& LR2,
                       const EDGE_LIST& LE2) {
  ASSERT_EQ(LR.L, LR2.L);
  for (int32_t v = 1; v <= LR.L; ++v) {
    EXPECT_EQ(LR.V[v].NAME, LR2.V[v].NAME) << "vertex " << v;
    EXPECT_EQ(LR.V[v].DTAG, LR2.V[v].DTAG) << "vertex " << v;
    EXPECT_EQ(LR.V[v].RTAG, LR2.V[v].RTAG) << "vertex " << v;
  }
  ASSERT_EQ(LE.L, LE2.L);
  for (int32_t e = 1; e <= LE.L; ++e) {
    EXPECT_EQ(LE.V[e].S, LE2.V[e].S) << "edge " << e;
    EXPECT_EQ(LE.V[e].T, LE2.V[e].T) << "edge " << e;
    EXPECT_EQ(ABSTRACT(LE.V[e].N), ABSTRACT(LE2.V[e].N)) << "edge " << e;
  }
}

TEST_F(Reducts, GraphsAgreeWithTheLiteralEnumeration) {
  struct Row {
    const char* name;
    std::string code, start, option;
    int32_t vertices, edges;
  };
  const Row rows[] = {
      {"braids, atoms", "A323", "ab/cb/ac/ba", "LAD", 5000, 5000},
      {"braids, maximal", "A323", "ab/cb/ac/ba/cb", "LMD", 5000, 5000},
      {"braids, right", "A323", "ab/cb/ac/ba/cb", "RAD", 5000, 5000},
      {"A2tilde", "A333", "ab/cb/ac/ba/cb/ab", "LAD", 5000, 5000},
      {"A2tilde, long entries", "A333", "abcab/cabca/bcabc/acb", "LA", 5000, 5000},
      {"commuting letters", kCommuting, "abc/bca/cab/abc/bca", "LAD", 5000, 5000},
      {"right-angled", kRightAngled, "abc/bca/cab/abc/bca", "LAD", 5000, 5000},
      {"edge bound", "A323", "ab/cb/ac/ba/cb", "LAD", 5000, 40},
      {"vertex bound", "A323", "ab/cb/ac/ba/cb", "LMD", 25, 5000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    install_homogeneous(row.code);
    MAXNBVERTICES = row.vertices;
    MAXNBEDGES = row.edges;
    FRAC_LIST LR, LR2;
    EDGE_LIST LE, LE2;
    char conc;
    literal_run(row.start, LR2, LE2, row.option, conc);
    LISTALLREDUCTS(row.start, LR, LE, row.option);
    EXPECT_EQ(ALLREDUCTSCONC, conc);
    expect_same_graph(LR, LE, LR2, LE2);
    EXPECT_GT(LR.L, 3);
  }
}

TEST_F(Reducts, IrreducibleMultifractionIsItsOnlyReduct) {
  install_homogeneous("A323");
  FRAC_LIST LR, LI;
  EDGE_LIST LE;
  LISTALLIRREDREDUCTS("a/b", 'L', LR, LI, LE);
  EXPECT_EQ(ALLREDUCTSCONC, 'A');
  ASSERT_EQ(LR.L, 1);
  EXPECT_EQ(LE.L, 0);
  ASSERT_EQ(LI.L, 1);
  EXPECT_EQ(LI.V[1].NAME, "a/b");
  // Tame reduction leaves it alone three times over.
  EXPECT_EQ(LR.V[1].RTAG, "rbt");
  EXPECT_EQ(COMPAR3("a/b", "a/b", "a/b", "a/b"), "rbt");
  EXPECT_EQ(COMPAR3("a/b", "b/a", "ab", "a/b"), "t");
}

TEST_F(Reducts, EquivalentReductsShareOneVertex) {
  install_homogeneous("A323");
  // a and c both divide ac (= ca): the two paths end in ac// and ca//,
  // spelled differently, which are one vertex reached by two edges.
  FRAC_LIST LR;
  EDGE_LIST LE;
  LISTALLREDUCTS("//ac", LR, LE, "LA");
  EXPECT_EQ(ALLREDUCTSCONC, 'A');
  ASSERT_EQ(LR.L, 4);
  EXPECT_EQ(LR.V[2].NAME, "a//c");
  EXPECT_EQ(LR.V[3].NAME, "c//a");
  EXPECT_EQ(LR.V[4].NAME, "ac//");
  ASSERT_EQ(LE.L, 4);
  EXPECT_EQ(LE.V[3].S, 2);
  EXPECT_EQ(LE.V[3].T, 4);
  EXPECT_EQ(LE.V[4].S, 3);
  EXPECT_EQ(LE.V[4].T, 4);
  EXPECT_EQ(FRAC(LEFTREDONE(LIST("c//a"), 2, "a")), "ca//");
}

TEST_F(Reducts, IrreducibleReductsSurviveAnEdgeOverflow) {
  // Reduction converges in the 4-strand braid monoid, but this graph has
  // more than 5000 edges: the ones past the bound overwrite the last, and
  // vertices whose edges were lost would have rank 0.
  install_homogeneous("A323");
  FRAC_LIST LR, LI;
  EDGE_LIST LE;
  LISTALLIRREDREDUCTS("ab/cb/ac/ba/cb/ab", 'L', LR, LI, LE);
  EXPECT_EQ(ALLREDUCTSCONC, 'a');
  EXPECT_EQ(LE.L, 5000);
  ASSERT_EQ(LI.L, 1);
  EXPECT_EQ(LI.V[1].NAME, "acb/abc////");
  int32_t rank_zero = 0;
  for (int32_t v = 1; v <= LR.L; ++v) rank_zero += LR.V[v].RANK == 0 ? 1 : 0;
  EXPECT_GT(rank_zero, 1);  // what the ranks alone would have listed
  // Exactly the vertices without a one-step reduct.
  int32_t without = 0;
  for (int32_t v = 1; v <= LR.L; ++v) {
    FRAC_LIST LR1;
    RED_LIST LN1;
    LISTALL1REDUCTS(LR.V[v].NAME, "LA", LR1, LN1);
    if (LR1.L == 0) ++without;
  }
  EXPECT_EQ(without, 1);
}

TEST_F(Reducts, BoundsAndRetryWithMaximalReducers) {
  install_homogeneous("A323");
  FRAC_LIST LR;
  EDGE_LIST LE;
  // Too many vertices by atoms: the maximal reducers make a smaller graph.
  MAXNBVERTICES = 60;
  LISTALLREDUCTS("ab/cb/ac/ba/cb", LR, LE, "LA");
  EXPECT_EQ(ALLREDUCTSCONC, 'M');
  EXPECT_LE(LR.L, 60);
  EXPECT_EQ(reducts_stop, ENUMERATION_STOP::NONE);
  EXPECT_FALSE(ABORT);
  // Too many for both: nothing is stored past the bound, the outcome is open.
  MAXNBVERTICES = 5;
  LISTALLREDUCTS("ab/cb/ac/ba/cb", LR, LE, "LA");
  EXPECT_EQ(ALLREDUCTSCONC, '?');
  EXPECT_EQ(LR.L, 5);
  // A capacity stop is its own outcome: the user declined nothing.
  EXPECT_EQ(reducts_stop, ENUMERATION_STOP::VERTICES);
  EXPECT_FALSE(ABORT);
  // Too many edges: complete, lower-case outcome, the count at the bound.
  MAXNBVERTICES = 5000;
  MAXNBEDGES = 10;
  LISTALLREDUCTS("ab/cb/ac/ba/cb", LR, LE, "LM");
  EXPECT_EQ(ALLREDUCTSCONC, 'm');
  EXPECT_EQ(LE.L, 10);
}

TEST_F(Reducts, RefusedContinuationStopsBothRuns) {
  install_homogeneous("A323");
  MAXDURATION[3] = -1;  // past the bound at the first check
  input_ended = true;   // the answer is empty: stop
  FRAC_LIST LR;
  EDGE_LIST LE;
  testing::internal::CaptureStdout();
  LISTALLREDUCTS("ab/cb/ac/ba", LR, LE, "LA");
  const std::string question =
      "\nComputing all reducts is long; continue? Y(es)/N(o)/U(nlimited) \n    > ";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), question + question);
  EXPECT_EQ(ALLREDUCTSCONC, '?');
  EXPECT_EQ(reducts_stop, ENUMERATION_STOP::DECLINED);
  EXPECT_TRUE(ABORT);
}

TEST_F(Reducts, OneStepReductsOfBothSigns) {
  install_homogeneous("A323");
  FRAC_LIST LR;
  RED_LIST LN;
  LISTALL1REDUCTS("ab/b", "LRA", LR, LN);
  ASSERT_EQ(LR.L, 2);
  EXPECT_EQ(LR.V[1].NAME, "a/");
  EXPECT_EQ(ABSTRACT(LN.V[1]), "D1b");
  EXPECT_EQ(LR.V[2].NAME, "a/");
  EXPECT_EQ(ABSTRACT(LN.V[2]), "D~2b");
  // With "T" and "U" every step carries its tame and unique marks.
  LISTALL1REDUCTS("/cab/ac", "LAT", LR, LN);
  ASSERT_EQ(LR.L, 2);
  EXPECT_EQ(ABSTRACT(LN.V[1]), "D2a");
  EXPECT_EQ(LN.V[1].TTAG, 'T');
  EXPECT_EQ(LN.V[1].UTAG, 'U');
}

TEST_F(Reducts, RanksAndTameMarks) {
  FRAC_LIST LR;
  EDGE_LIST LE;
  // In A2tilde the maximal reducers at level 2 of /aa/cbc are b and c
  // (neither has a common multiple with aa once the other is added): their
  // gcd is empty, so neither step is tame, and both are not unique.
  install_homogeneous("A333");
  LISTALLREDUCTS("/aa/cbc", LR, LE, "LArtTUD");
  EXPECT_EQ(ALLREDUCTSCONC, 'A');
  ASSERT_EQ(LR.L, 3);
  EXPECT_EQ(LR.V[2].NAME, "ba/abb/cb");
  EXPECT_EQ(LR.V[3].NAME, "ca/acc/bc");
  EXPECT_EQ(LR.V[1].RANK, 1);
  EXPECT_EQ(LR.V[2].RANK, 0);
  EXPECT_EQ(LR.V[1].RTAG, "rbt");  // tame reduction is stuck there
  EXPECT_EQ(LR.V[1].UTAG, 'M');    // the only "U" vertex, of least rank
  EXPECT_EQ(LR.V[1].DTAG, 'M');
  EXPECT_EQ(LR.V[2].DTAG, ' ');  // a step of kind C
  ASSERT_EQ(LE.L, 2);
  for (int32_t e = 1; e <= 2; ++e) {
    EXPECT_EQ(LE.V[e].N.TTAG, 'W');
    EXPECT_EQ(LE.V[e].N.UTAG, 'M');
  }
  EXPECT_EQ(LR.V[1].TTAG, 'T');
  EXPECT_EQ(LR.V[2].TTAG, ' ');
  // At level 2 of //ac the gcd of the maximal reducers is ac, which both
  // atoms divide: every step is tame and every vertex reached tamely.
  install_homogeneous("A323");
  LISTALLREDUCTS("//ac", LR, LE, "LAt");
  ASSERT_EQ(LR.L, 4);
  for (int32_t e = 1; e <= LE.L; ++e) EXPECT_EQ(LE.V[e].N.TTAG, 'T');
  for (int32_t v = 1; v <= LR.L; ++v) EXPECT_EQ(LR.V[v].TTAG, 'T');
}

TEST_F(Reducts, TwoSidedGraphAndCommonReduct) {
  install_homogeneous("A323");
  FRAC_LIST LR;
  EDGE_LIST LE;
  testing::internal::CaptureStdout();
  LISTALLRLREDUCTS("ab/cb/ac", "w", LR, LE);
  const std::string said = testing::internal::GetCapturedStdout();
  ASSERT_EQ(ALLRLREDUCTSCONC, 'S');
  EXPECT_EQ(said, "There are " + std::to_string(NBLEFTREDUCTS) + " left and " +
                      std::to_string(NBRIGHTREDUCTS) + " right reducts; ");
  EXPECT_EQ(NBRIGHTREDUCTS, LASTRIGHTREDUCT);
  EXPECT_GT(LASTRIGHTREDUCT, 1);
  EXPECT_EQ(LR.V[1].STAG, 'B');
  int32_t reached = 0;
  for (int32_t v = 1; v <= LR.L; ++v) {
    SCOPED_TRACE(LR.V[v].NAME);
    const char stag = LR.V[v].STAG;
    if (v <= LASTRIGHTREDUCT) {
      EXPECT_TRUE(stag == 'B' || stag == 'R');
    } else {
      EXPECT_TRUE(stag == 'L' || stag == ' ');
    }
    if (stag == 'B' || stag == 'L') ++reached;
  }
  EXPECT_EQ(reached, NBLEFTREDUCTS);
  // The common reduct is reached from every right reduct, and from no other
  // common reduct; the irreducible reduct lies below it.
  const std::string nabla = NABLA(LR, LE);
  int32_t Q = 0;
  for (int32_t v = 1; v <= LR.L && Q == 0; ++v)
    if (LR.V[v].NAME == nabla) Q = v;
  ASSERT_GT(Q, 0) << nabla;
  for (int32_t P = 1; P <= LASTRIGHTREDUCT; ++P) {
    EXPECT_TRUE(ACCESSIBLE(P, Q));
    EXPECT_GT(LR.V[P].IMAGE, 0);
  }
  STRING_LIST B = LIST("ab/cb/ac");
  STRATREDUCE(B, "LM");
  int32_t bottom = 0;
  for (int32_t v = 1; v <= LR.L; ++v)
    if (EQUIVPFRAC(LR.V[v].NAME, FRAC(B))) bottom = v;
  ASSERT_GT(bottom, 0);
  EXPECT_TRUE(ACCESSIBLE(Q, bottom));
}

TEST_F(Reducts, NoCommonReduct) {
  // Vertex 1 and the right reduct 2 reach no common left reduct.
  FRAC_LIST LR;
  for (const char* name : {"a/b", "b/a", "/ab"}) {
    FRACTION vertex;
    vertex.NAME = name;
    list_append(LR, vertex);
  }
  LR.V[1].STAG = 'B';
  LR.V[2].STAG = 'R';
  LR.V[3].STAG = 'L';
  LR.V[3].RANK = 0;
  LR.V[1].RANK = 1;
  EDGE_LIST LE;
  REDUCTION step;
  step.SIGN = 'L';
  list_append(LE, EDGE{1, 3, step});
  ADDACCESSINFO(LR, LE, "L");
  LASTRIGHTREDUCT = 2;
  EXPECT_EQ(NABLA(LR, LE), "$");
  EXPECT_EQ(LR.V[1].IMAGE, 1);
  EXPECT_EQ(LR.V[2].IMAGE, 0);
}

TEST_F(Reducts, TwoSidedGraphStopsAtTheEdgeBound) {
  install_homogeneous("A323");
  MAXNBEDGES = 8;
  FRAC_LIST LR;
  EDGE_LIST LE;
  testing::internal::CaptureStdout();
  LISTALLRLREDUCTS("ab/cb/ac", "W", LR, LE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "the graph of double reducts could not be completed.\n");
  EXPECT_EQ(ALLRLREDUCTSCONC, '?');
  EXPECT_EQ(LE.L, 8);
  EXPECT_EQ(rl_reducts_stop, ENUMERATION_STOP::EDGES);
  EXPECT_FALSE(ABORT);
}

// A right pass that stops at a capacity is the outcome of the two-sided
// enumeration (the experiments count only completed ones).
TEST_F(Reducts, TwoSidedGraphReportsTheStopOfItsRightPass) {
  install_homogeneous("A323");
  MAXNBVERTICES = 5;
  FRAC_LIST LR;
  EDGE_LIST LE;
  LISTALLRLREDUCTS("ab/cb/ac/ba/cb", "-", LR, LE);
  EXPECT_EQ(ALLRLREDUCTSCONC, '?');
  EXPECT_EQ(rl_reducts_stop, ENUMERATION_STOP::VERTICES);
  EXPECT_FALSE(ABORT);
}

}  // namespace
}  // namespace vorn
