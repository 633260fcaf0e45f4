// Enumeration of all reducts: one-step reducts, the reduction graph and its
// marks, the irreducible reducts, the two-sided graph and its common reduct.
#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "invariants/invariants.hpp"
#include "reductions/reductions.hpp"
#include "reversing/reversing.hpp"

namespace vorn {

char ALLREDUCTSCONC = '?';
char ALLRLREDUCTSCONC = '?';
ENUMERATION_STOP reducts_stop = ENUMERATION_STOP::NONE;
ENUMERATION_STOP rl_reducts_stop = ENUMERATION_STOP::NONE;
int32_t LASTRIGHTREDUCT = 0;
int32_t NBRIGHTREDUCTS = 0;
int32_t NBLEFTREDUCTS = 0;

namespace {

// ------------------------------------------------------------ vertex index
//
// The vertices met so far, grouped by depth and the equivalence keys of
// their entries (words whose keys differ are never compared by reversing); entry words are interned
// and EQUIV is asked at most once per ordered pair of distinct words (and once per word for
// itself), so the comparisons give exactly the answers of EQUIVPFRAC at a fraction of the
// reversings.
struct vertex_index {
  EQUIVALENCE_KEYS INV;
  bool FILTER = true;  // keys refine the depth (no foreign character at the start)
  std::unordered_map<std::string, int32_t> WORD_ID;
  std::vector<std::string> WORDS;
  std::vector<std::string> WORD_KEY;
  std::vector<signed char> SELF_EQUIV;  // EQUIV(w, w); -1 unknown
  std::unordered_map<uint64_t, bool> PAIR_EQUIV;
  std::vector<std::vector<int32_t>> ENTRIES;  // entry ids of each vertex (index 0 unused)
  std::unordered_map<std::string, std::vector<int32_t>> BUCKETS;
};

// A multifraction as the index sees it: entry ids and the bucket key.
struct indexed_fraction {
  std::vector<int32_t> IDS;
  std::string KEY;
};

int32_t intern(vertex_index& X, const std::string& W) {
  const auto found = X.WORD_ID.find(W);
  if (found != X.WORD_ID.end()) return found->second;
  const auto id = static_cast<int32_t>(X.WORDS.size());
  X.WORD_ID.emplace(W, id);
  X.WORDS.push_back(W);
  X.WORD_KEY.push_back(X.FILTER ? equivalence_key(X.INV, W) : std::string());
  X.SELF_EQUIV.push_back(-1);
  return id;
}

bool equiv_words(vertex_index& X, int32_t a, int32_t b) {
  if (a == b) {
    signed char& known = X.SELF_EQUIV[static_cast<size_t>(a)];
    if (known < 0)
      known = EQUIV(X.WORDS[static_cast<size_t>(a)], X.WORDS[static_cast<size_t>(a)]) ? 1 : 0;
    return known == 1;
  }
  if (X.WORD_KEY[static_cast<size_t>(a)] != X.WORD_KEY[static_cast<size_t>(b)]) return false;
  const uint64_t pair =
      (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
  const auto found = X.PAIR_EQUIV.find(pair);
  if (found != X.PAIR_EQUIV.end()) return found->second;
  const bool result = EQUIV(X.WORDS[static_cast<size_t>(a)], X.WORDS[static_cast<size_t>(b)]);
  X.PAIR_EQUIV.emplace(pair, result);
  return result;
}

indexed_fraction index_fraction(vertex_index& X, const std::string& AA) {
  indexed_fraction F;
  const STRING_LIST A = LIST(AA);
  append_key_number(F.KEY, A.L);
  for (int32_t i = 1; i <= A.L; ++i) {
    const int32_t id = intern(X, A.V[i]);
    F.IDS.push_back(id);
    F.KEY += X.WORD_KEY[static_cast<size_t>(id)];
  }
  return F;
}

// EQUIVPFRAC(first, second) on indexed forms.
bool equiv_fractions(vertex_index& X, const indexed_fraction& A, const indexed_fraction& B) {
  if (A.IDS.size() != B.IDS.size()) return false;
  for (size_t i = 0; i < A.IDS.size(); ++i)
    if (!equiv_words(X, A.IDS[i], B.IDS[i])) return false;
  return true;
}

// The first vertex EQUIVPFRAC to F, 0 when none.
int32_t find_vertex(vertex_index& X, const indexed_fraction& F) {
  const auto bucket = X.BUCKETS.find(F.KEY);
  if (bucket == X.BUCKETS.end()) return 0;
  for (const int32_t P : bucket->second) {
    const std::vector<int32_t>& ids = X.ENTRIES[static_cast<size_t>(P)];
    if (ids.size() != F.IDS.size()) continue;
    bool same = true;
    for (size_t i = 0; i < ids.size() && same; ++i) same = equiv_words(X, ids[i], F.IDS[i]);
    if (same) return P;
  }
  return 0;
}

// Records F as vertex P (numbers are added in increasing order).
void add_vertex(vertex_index& X, int32_t P, const indexed_fraction& F) {
  if (X.ENTRIES.size() <= static_cast<size_t>(P)) X.ENTRIES.resize(static_cast<size_t>(P) + 1);
  X.ENTRIES[static_cast<size_t>(P)] = F.IDS;
  X.BUCKETS[F.KEY].push_back(P);
}

// A fresh index for a graph whose starting multifraction is AA: the keys
// are only used when every character of AA is a generator.
void start_index(vertex_index& X, const std::string& AA) {
  X = vertex_index{};
  X.INV = equivalence_keys();
  const STRING_LIST A = LIST(AA);
  for (int32_t i = 1; i <= A.L && X.FILTER; ++i)
    for (const char c : A.V[i])
      if (!X.INV.knows(c)) X.FILTER = false;
}

std::string compar3(vertex_index& X, const indexed_fraction& F, const indexed_fraction& F1,
                    const indexed_fraction& F2, const indexed_fraction& F3) {
  std::string code;
  if (equiv_fractions(X, F, F1)) code += 'r';
  if (equiv_fractions(X, F, F2)) code += 'b';
  if (equiv_fractions(X, F, F3)) code += 't';
  return code;
}

int32_t vertex_limit() { return std::clamp<int32_t>(MAXNBVERTICES, 1, MAXLIST); }
int32_t edge_limit() { return std::clamp<int32_t>(MAXNBEDGES, 0, MAXLIST); }

// Whether each vertex of the last completed enumeration had a one-step
// reduct; known while the vertex is processed, whatever becomes of the
// edges afterwards.
std::vector<char> vertex_reducible;

// The one-step reducts of vertex FIRST; false (and the enumeration must
// stop) when they do not fit in a list.
bool one_step_reducts(const std::string& BB, const std::string& OPTION, FRAC_LIST& LR1,
                      RED_LIST& LN1) {
  const bool earlier = list_overflow;
  list_overflow = false;
  LISTALL1REDUCTS(BB, OPTION, LR1, LN1);
  const bool overflowed = list_overflow;
  list_overflow = earlier || overflowed;
  return !overflowed;
}

// Whether an enumeration whose outcome is STOP goes on: nothing stopped it
// and the user did not decline (a decline is recorded in STOP).
bool going(ENUMERATION_STOP& STOP) {
  if (STOP == ENUMERATION_STOP::NONE && ABORT) STOP = ENUMERATION_STOP::DECLINED;
  return STOP == ENUMERATION_STOP::NONE;
}

// One breadth-first enumeration with the reducers and marks of OPTION.
void enumerate(const std::string& AA, FRAC_LIST& LR, EDGE_LIST& LE, const std::string& OPTION) {
  ALLREDUCTSCONC = '?';
  STARTCLOCK(3);
  ABORT = false;
  reducts_stop = ENUMERATION_STOP::NONE;
  // The tame reducts are computed under the same duration as the vertices.
  const WATCH_GUARD watch(3, "all reducts");
  bool too_many_edges = false;
  const std::string DRA = REDTAME(AA);
  const std::string DBA = REDTAMEB(AA);
  const std::string DTA = REDTAMET(AA);
  if (ABORT) {
    reducts_stop = ENUMERATION_STOP::DECLINED;
    return;
  }

  vertex_index X;
  start_index(X, AA);
  const indexed_fraction RA = index_fraction(X, DRA);
  const indexed_fraction BA = index_fraction(X, DBA);
  const indexed_fraction TA = index_fraction(X, DTA);

  LR = FRAC_LIST{};
  LE = EDGE_LIST{};
  vertex_reducible.assign(2, 0);
  FRACTION start;
  start.NAME = AA;
  start.DTAG = 'D';
  start.TTAG = 'T';
  start.UTAG = 'U';
  const indexed_fraction F1 = index_fraction(X, AA);
  start.RTAG = compar3(X, F1, RA, BA, TA);
  list_append(LR, std::move(start));
  add_vertex(X, 1, F1);

  const bool divisions = has_option(OPTION, 'D');
  const int32_t max_vertices = vertex_limit();
  const int32_t max_edges = edge_limit();
  FRAC_LIST LR1;
  RED_LIST LN1;
  // The vertices kept, and the one-step reducts of the current one, in bytes
  // (each vertex is held as its text and once more in the index).
  size_t kept_bytes = 2 * AA.size();
  for (int32_t FIRST = 1; FIRST <= LR.L && going(reducts_stop); ++FIRST) {
    const std::string BB = LR.V[FIRST].NAME;
    if (!one_step_reducts(BB, OPTION, LR1, LN1)) {
      reducts_stop = ENUMERATION_STOP::LIST_FULL;
      break;
    }
    size_t reducts_bytes = 0;
    for (int32_t R = 1; R <= LR1.L; ++R) reducts_bytes += LR1.V[R].NAME.size();
    if (!memory_allows(kept_bytes + reducts_bytes)) {
      reducts_stop = ENUMERATION_STOP::MEMORY;
      break;
    }
    vertex_reducible[static_cast<size_t>(FIRST)] = LR1.L > 0 ? 1 : 0;
    for (int32_t R = 1; R <= LR1.L && going(reducts_stop); ++R) {
      // One vertex of a deep multifraction has thousands of reducts, each
      // indexed in time linear in its length: the duration is watched
      // between them, not only between vertices.
      if (R > 1 && watch_stop()) break;
      const std::string& CC = LR1.V[R].NAME;
      const indexed_fraction F = index_fraction(X, CC);
      int32_t P = find_vertex(X, F);
      if (P == 0) {
        if (LR.L >= max_vertices) {
          reducts_stop = ENUMERATION_STOP::VERTICES;  // no vertex is stored past the bound
          break;
        }
        kept_bytes += 2 * CC.size();
        FRACTION vertex;
        vertex.NAME = CC;
        vertex.RTAG = compar3(X, F, RA, BA, TA);
        list_append(LR, std::move(vertex));
        P = LR.L;
        add_vertex(X, P, F);
        vertex_reducible.push_back(0);
      }
      const REDUCTION& step = LN1.V[R];
      if (divisions && LR.V[FIRST].DTAG == 'D' && step.DTAG == 'D') LR.V[P].DTAG = 'D';
      EDGE edge{FIRST, P, step};
      if (LE.L >= max_edges) {
        too_many_edges = true;
        if (LE.L > 0) LE.V[LE.L] = std::move(edge);  // the count stays at the bound
      } else {
        list_append(LE, std::move(edge));
      }
    }
    show_progress("all reducts", LR.L, "vertices");
    if (going(reducts_stop)) watch_stop();
  }
  if (!going(reducts_stop)) return;
  if (has_option(OPTION, 'r')) ADDRANKINFO(LR, LE, OPTION);
  if (has_option(OPTION, 't')) ADDTAMEINFO(LR, LE, OPTION);
  if (has_option(OPTION, 'A'))
    ALLREDUCTSCONC = too_many_edges ? 'a' : 'A';
  else if (has_option(OPTION, 'M'))
    ALLREDUCTSCONC = too_many_edges ? 'm' : 'M';
}

}  // namespace

void ADDALL1REDUCTS(const std::string& AA, const std::string& OPTION, char SIGN, FRAC_LIST& LR,
                    RED_LIST& LN) {
  const STRING_LIST A = LIST(AA);
  // The steps take their sign from the option word: the one asked for here.
  std::string step_option;
  for (const char c : OPTION)
    if (c != 'R' && c != 'L') step_option += c;
  step_option += SIGN == 'R' ? 'R' : 'L';
  const bool atoms = has_option(OPTION, 'A');
  for (int32_t I = 1; I <= A.L; ++I) {
    // Each entry's reducer search can be long on deep multifractions.
    if (I > 1 && watch_stop()) return;
    const STRING_LIST reducers =
        atoms ? LISTOFALLATOMREDUCERS(A, SIGN, I) : LISTOFALLMAXREDUCERS(A, SIGN, I);
    for (int32_t k = 1; k <= reducers.L; ++k) {
      if (LR.L >= MAXLIST || LN.L >= MAXLIST) {
        list_overflow = true;
        return;
      }
      REDUCTION RR;
      const STRING_LIST B = REDONEDEF(A, I, reducers.V[k], step_option, RR);
      FRACTION reduct;
      reduct.NAME = FRAC(B);
      list_append(LR, std::move(reduct));
      list_append(LN, std::move(RR));
    }
  }
}

void LISTALL1REDUCTS(const std::string& AA, const std::string& OPTION, FRAC_LIST& LR,
                     RED_LIST& LN) {
  LR = FRAC_LIST{};
  LN = RED_LIST{};
  if (has_option(OPTION, 'L')) ADDALL1REDUCTS(AA, OPTION, 'L', LR, LN);
  if (has_option(OPTION, 'R')) ADDALL1REDUCTS(AA, OPTION, 'R', LR, LN);
}

std::string COMPAR3(const std::string& AA, const std::string& AA1, const std::string& AA2,
                    const std::string& AA3) {
  std::string code;
  if (EQUIVPFRAC(AA, AA1)) code += 'r';
  if (EQUIVPFRAC(AA, AA2)) code += 'b';
  if (EQUIVPFRAC(AA, AA3)) code += 't';
  return code;
}

void LISTALLREDUCTS(const std::string& AA, FRAC_LIST& LR, EDGE_LIST& LE,
                    const std::string& OPTION) {
  enumerate(AA, LR, LE, OPTION);
  if (ALLREDUCTSCONC != '?' || !has_option(OPTION, 'A')) return;
  // Atoms gave too much: once more with the maximal reducers.
  std::string option;
  for (const char c : OPTION)
    if (c != 'A') option += c;
  option += 'M';
  enumerate(AA, LR, LE, option);
}

void ADDTAMEINFO(FRAC_LIST& LR, EDGE_LIST& LE, const std::string& OPTION) {
  const char sign = has_option(OPTION, 'R') ? 'R' : 'L';
  const std::string strategy = std::string(1, sign) + "T";
  const int32_t n = std::max<int32_t>(LR.L, 0);
  // The tame reducer of a source and level, computed once for all the edges
  // that share them.
  std::unordered_map<uint64_t, std::string> tame_reducer;
  for (int32_t e = 1; e <= LE.L; ++e) {
    EDGE& edge = LE.V[e];
    if (edge.S < 1 || edge.S > n) {
      edge.N.TTAG = 'W';
      continue;
    }
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(edge.S)) << 32) |
                         static_cast<uint32_t>(edge.N.LEVEL);
    auto found = tame_reducer.find(key);
    if (found == tame_reducer.end())
      found = tame_reducer.emplace(key, THEREDUCER(LIST(LR.V[edge.S].NAME), edge.N.LEVEL, strategy))
                  .first;
    const int32_t J = sign == 'L' ? edge.N.LEVEL : edge.N.LEVEL + 1;
    edge.N.TTAG = FLEXDIV(J, edge.N.NAME, found->second) ? 'T' : 'W';
  }
  for (int32_t v = 1; v <= n; ++v) LR.V[v].TTAG = v == 1 ? 'T' : ' ';
  if (n == 0) return;
  // Vertices reached from vertex 1 by tame edges.
  std::vector<std::vector<int32_t>> tame_targets(static_cast<size_t>(n) + 1);
  for (int32_t e = 1; e <= LE.L; ++e) {
    const EDGE& edge = LE.V[e];
    if (edge.N.TTAG == 'T' && edge.S >= 1 && edge.S <= n && edge.T >= 1 && edge.T <= n)
      tame_targets[static_cast<size_t>(edge.S)].push_back(edge.T);
  }
  std::vector<int32_t> queue{1};
  for (size_t k = 0; k < queue.size(); ++k)
    for (const int32_t t : tame_targets[static_cast<size_t>(queue[k])])
      if (LR.V[t].TTAG != 'T') {
        LR.V[t].TTAG = 'T';
        queue.push_back(t);
      }
}

void LISTALLIRREDREDUCTS(const std::string& AA, char SIGN, FRAC_LIST& LR, FRAC_LIST& LI,
                         EDGE_LIST& LE) {
  LI = FRAC_LIST{};
  LISTALLREDUCTS(AA, LR, LE, std::string(1, SIGN) + "A");
  if (ALLREDUCTSCONC == '?') return;
  ADDRANKINFO(LR, LE, std::string(1, SIGN));
  for (int32_t v = 1; v <= LR.L; ++v)
    if (static_cast<size_t>(v) < vertex_reducible.size() &&
        !vertex_reducible[static_cast<size_t>(v)])
      list_append(LI, LR.V[v]);
}

void LISTALLRLREDUCTS(const std::string& AA, const std::string& OPTION, FRAC_LIST& LR,
                      EDGE_LIST& LE) {
  ALLRLREDUCTSCONC = '?';
  LISTALLREDUCTS(AA, LR, LE, "ADRG");
  if (ALLREDUCTSCONC != 'A') {
    rl_reducts_stop = reducts_stop;
    return;
  }
  LASTRIGHTREDUCT = LR.L;
  for (int32_t v = 1; v <= LR.L; ++v) {
    LR.V[v].STAG = 'R';
    LR.V[v].XTAG = ' ';
  }
  for (int32_t e = 1; e <= LE.L; ++e) {
    const EDGE& edge = LE.V[e];
    if (edge.N.DTAG == 'C' && edge.T >= 1 && edge.T <= LR.L) LR.V[edge.T].XTAG = 'X';
  }

  STARTCLOCK(3);
  ABORT = false;
  rl_reducts_stop = ENUMERATION_STOP::NONE;
  const WATCH_GUARD watch(3, "all double reducts");
  vertex_index X;
  start_index(X, AA);
  for (int32_t v = 1; v <= LR.L; ++v) add_vertex(X, v, index_fraction(X, LR.V[v].NAME));
  const int32_t max_vertices = vertex_limit();
  const int32_t max_edges = edge_limit();
  FRAC_LIST LR1;
  RED_LIST LN1;
  for (int32_t FIRST = 1; FIRST <= LR.L && going(rl_reducts_stop); ++FIRST) {
    const std::string BB = LR.V[FIRST].NAME;
    if (!one_step_reducts(BB, "ALD", LR1, LN1)) {
      rl_reducts_stop = ENUMERATION_STOP::LIST_FULL;
      break;
    }
    for (int32_t R = 1; R <= LR1.L && going(rl_reducts_stop); ++R) {
      if (R > 1 && watch_stop()) break;
      const indexed_fraction F = index_fraction(X, LR1.V[R].NAME);
      int32_t P = find_vertex(X, F);
      if (P == 0) {
        if (LR.L >= max_vertices) {
          rl_reducts_stop = ENUMERATION_STOP::VERTICES;
          break;
        }
        FRACTION vertex;
        vertex.NAME = LR1.V[R].NAME;
        list_append(LR, std::move(vertex));
        P = LR.L;
        add_vertex(X, P, F);
      }
      const REDUCTION& step = LN1.V[R];
      if (LR.V[FIRST].DTAG == 'D' && step.DTAG == 'D') LR.V[P].DTAG = 'D';
      if (LE.L >= max_edges) {
        rl_reducts_stop = ENUMERATION_STOP::EDGES;  // the edge is dropped
        break;
      }
      list_append(LE, EDGE{FIRST, P, step});
    }
    show_progress("all double reducts", LR.L, "vertices");
    if (going(rl_reducts_stop)) watch_stop();
  }
  if (!going(rl_reducts_stop)) {
    if (has_option(OPTION, 'W')) writeln("the graph of double reducts could not be completed.");
    return;
  }
  ADDRANKINFO(LR, LE, "L");
  ADDACCESSINFO(LR, LE, "L");
  NBRIGHTREDUCTS = LASTRIGHTREDUCT;
  NBLEFTREDUCTS = 0;
  for (int32_t v = 1; v <= LR.L; ++v) {
    const bool reached = ACCESSIBLE(1, v);
    if (reached) ++NBLEFTREDUCTS;
    if (v <= LASTRIGHTREDUCT) {
      if (reached) LR.V[v].STAG = 'B';
    } else {
      LR.V[v].STAG = reached ? 'L' : ' ';
    }
  }
  ALLRLREDUCTSCONC = 'S';
  if (has_option(OPTION, 'W') || has_option(OPTION, 'w'))
    write("There are " + INTTOSTR(NBLEFTREDUCTS) + " left and " + INTTOSTR(NBRIGHTREDUCTS) +
          " right reducts; ");
}

std::string NABLA(FRAC_LIST& LR, const EDGE_LIST& /*LE*/) {
  const int32_t n = std::max<int32_t>(LR.L, 0);
  const int32_t rights = std::clamp<int32_t>(LASTRIGHTREDUCT, 0, n);
  auto left_side = [&](int32_t q) { return LR.V[q].STAG == 'B' || LR.V[q].STAG == 'L'; };
  for (int32_t P = 1; P <= rights; ++P) {
    int32_t image = 0;
    for (int32_t Q = 1; Q <= n; ++Q)
      if (left_side(Q) && ACCESSIBLE(P, Q) && (image == 0 || LR.V[Q].RANK > LR.V[image].RANK))
        image = Q;
    LR.V[P].IMAGE = image;
  }
  std::vector<int32_t> common;
  for (int32_t Q = 1; Q <= n; ++Q) {
    if (!left_side(Q)) continue;
    bool everywhere = true;
    for (int32_t P = 1; P <= rights && everywhere; ++P) everywhere = ACCESSIBLE(P, Q);
    if (everywhere) common.push_back(Q);
  }
  for (auto it = common.rbegin(); it != common.rend(); ++it) {
    bool reached = false;
    for (const int32_t other : common)
      if (other != *it && ACCESSIBLE(other, *it)) {
        reached = true;
        break;
      }
    if (!reached) return LR.V[*it].NAME;
  }
  return "$";
}

void reset_reduction_outcomes() {
  NBRED = 0;
  REDSUMMARY.clear();
  LEVELSUMMARY = INTEGER_LIST{};
  tame_passes_cut = false;
  ALLREDUCTSCONC = '?';
  ALLRLREDUCTSCONC = '?';
  reducts_stop = ENUMERATION_STOP::NONE;
  rl_reducts_stop = ENUMERATION_STOP::NONE;
  LASTRIGHTREDUCT = 0;
  NBRIGHTREDUCTS = 0;
  NBLEFTREDUCTS = 0;
  vertex_reducible.clear();
}

}  // namespace vorn
