// Step and edge records, ranks, reachability and the split of a two-sided
// graph.
#include <algorithm>
#include <utility>

#include "graphs/graphs.hpp"

namespace vorn {

BIT_MATRIX ACCESSIBLE;

namespace {

// The steps of one sign between vertices 1..n, as adjacency arrays: the
// targets of vertex u are TARGET[START[u] .. START[u+1]-1]. Edges whose ends
// are not vertices of the graph are left out.
struct step_graph {
  std::vector<int32_t> START;
  std::vector<int32_t> TARGET;
};

step_graph steps_of_sign(int32_t n, const EDGE_LIST& LE, char sign) {
  step_graph g;
  g.START.assign(static_cast<size_t>(n) + 2, 0);
  auto inside = [n](int32_t v) { return v >= 1 && v <= n; };
  for (int32_t e = 1; e <= LE.L; ++e) {
    const EDGE& edge = LE.V[e];
    if (edge.N.SIGN == sign && inside(edge.S) && inside(edge.T)) g.START[edge.S + 1] += 1;
  }
  for (int32_t u = 1; u <= n + 1; ++u) g.START[u] += g.START[u - 1];
  g.TARGET.assign(static_cast<size_t>(g.START[n + 1]), 0);
  std::vector<int32_t> fill(g.START.begin(), g.START.end());
  for (int32_t e = 1; e <= LE.L; ++e) {
    const EDGE& edge = LE.V[e];
    if (edge.N.SIGN == sign && inside(edge.S) && inside(edge.T))
      g.TARGET[static_cast<size_t>(fill[edge.S]++)] = edge.T;
  }
  return g;
}

// Strongly connected components (Tarjan, without recursion). Components are
// numbered 0, 1, ... in the order they close, so every step leaving a
// component goes to a component with a smaller number. COMPONENT[v] is the
// number of vertex v; the vertices of component k are
// MEMBERS[FIRST[k] .. FIRST[k+1]-1].
struct components {
  std::vector<int32_t> COMPONENT;
  std::vector<int32_t> MEMBERS;
  std::vector<int32_t> FIRST;
  size_t count() const { return FIRST.size() - 1; }
  const int32_t* begin(size_t k) const { return MEMBERS.data() + FIRST[k]; }
  const int32_t* end(size_t k) const { return MEMBERS.data() + FIRST[k + 1]; }
};

components strong_components(int32_t n, const step_graph& g) {
  components result;
  result.COMPONENT.assign(static_cast<size_t>(n) + 1, -1);
  result.MEMBERS.reserve(static_cast<size_t>(n));
  result.FIRST.push_back(0);
  std::vector<int32_t> index(static_cast<size_t>(n) + 1, 0);
  std::vector<int32_t> low(static_cast<size_t>(n) + 1, 0);
  std::vector<char> on_stack(static_cast<size_t>(n) + 1, 0);
  std::vector<int32_t> stack;
  std::vector<std::pair<int32_t, int32_t>> calls;  // vertex, next adjacency position
  int32_t counter = 0;
  auto open = [&](int32_t v) {
    index[v] = low[v] = ++counter;
    stack.push_back(v);
    on_stack[v] = 1;
    calls.emplace_back(v, g.START[v]);
  };
  for (int32_t root = 1; root <= n; ++root) {
    if (index[root] != 0) continue;
    open(root);
    while (!calls.empty()) {
      const int32_t u = calls.back().first;
      const int32_t pos = calls.back().second;
      if (pos < g.START[u + 1]) {
        calls.back().second += 1;
        const int32_t w = g.TARGET[static_cast<size_t>(pos)];
        if (index[w] == 0)
          open(w);
        else if (on_stack[w])
          low[u] = std::min(low[u], index[w]);
        continue;
      }
      if (low[u] == index[u]) {
        const auto number = static_cast<int32_t>(result.FIRST.size() - 1);
        int32_t w;
        do {
          w = stack.back();
          stack.pop_back();
          on_stack[w] = 0;
          result.COMPONENT[w] = number;
          result.MEMBERS.push_back(w);
        } while (w != u);
        result.FIRST.push_back(static_cast<int32_t>(result.MEMBERS.size()));
      }
      calls.pop_back();
      if (!calls.empty()) {
        const int32_t parent = calls.back().first;
        low[parent] = std::min(low[parent], low[u]);
      }
    }
  }
  return result;
}

char& mark_field(FRACTION& F, char letter) {
  if (letter == 'D') return F.DTAG;
  if (letter == 'T') return F.TTAG;
  return F.UTAG;
}

bool left_side(const FRACTION& F) { return F.STAG == 'B' || F.STAG == 'L'; }
bool right_side(const FRACTION& F) { return F.STAG == 'B' || F.STAG == 'R'; }

}  // namespace

bool list_append(RED_LIST& A, REDUCTION R) { return append_entry(A, std::move(R)); }
bool list_append(EDGE_LIST& A, EDGE E) { return append_entry(A, std::move(E)); }

void BIT_MATRIX::resize(int32_t n) {
  N = n < 0 ? 0 : n;
  WORDS = (static_cast<size_t>(N) + 63) / 64;
  BITS.assign(static_cast<size_t>(N) * WORDS, 0);
}

bool BIT_MATRIX::operator()(int32_t P, int32_t Q) const {
  if (P < 1 || P > N || Q < 1 || Q > N) return false;
  const auto q = static_cast<size_t>(Q - 1);
  return (BITS[static_cast<size_t>(P - 1) * WORDS + q / 64] >> (q % 64)) & 1u;
}

void BIT_MATRIX::set(int32_t P, int32_t Q) {
  if (P < 1 || P > N || Q < 1 || Q > N) return;
  const auto q = static_cast<size_t>(Q - 1);
  BITS[static_cast<size_t>(P - 1) * WORDS + q / 64] |= uint64_t{1} << (q % 64);
}

std::string ABSTRACT(const REDUCTION& RR) {
  if (RR.SIGN == 'd') return "∂";
  std::string text(1, RR.DTAG);
  if (RR.SIGN == 'R') text += '~';
  if (RR.SIGN == 'L' || RR.SIGN == 'R') text += INTTOSTR(RR.LEVEL) + RR.NAME;
  return text;
}

void ADDRANKINFO(FRAC_LIST& LR, const EDGE_LIST& LE, const std::string& OPTION) {
  if (has_option(OPTION, 'B')) return;
  const char sign = has_option(OPTION, 'R') ? 'R' : 'L';
  const int32_t n = std::max<int32_t>(LR.L, 0);
  // The rank is the longest path of steps of that sign down to a vertex
  // without such steps. Computed over the strongly connected components, so
  // that a cycle of steps (which reduction never makes) cannot keep the
  // computation going: its vertices share one rank.
  const step_graph g = steps_of_sign(n, LE, sign);
  const components c = strong_components(n, g);
  std::vector<int32_t> rank(c.count(), 0);
  for (size_t k = 0; k < c.count(); ++k) {
    for (const int32_t* m = c.begin(k); m != c.end(k); ++m) {
      const int32_t u = *m;
      for (int32_t pos = g.START[u]; pos < g.START[u + 1]; ++pos) {
        const int32_t other = c.COMPONENT[g.TARGET[static_cast<size_t>(pos)]];
        if (static_cast<size_t>(other) != k) rank[k] = std::max(rank[k], rank[other] + 1);
      }
    }
  }
  for (int32_t v = 1; v <= n; ++v) LR.V[v].RANK = rank[c.COMPONENT[v]];
  if (n == 0) return;
  for (const char letter : {'D', 'T', 'U'}) {
    if (!has_option(OPTION, letter)) continue;
    int32_t least = LR.V[1].RANK;
    for (int32_t v = 1; v <= n; ++v)
      if (mark_field(LR.V[v], letter) == letter) least = std::min(least, LR.V[v].RANK);
    for (int32_t v = 1; v <= n; ++v) {
      char& mark = mark_field(LR.V[v], letter);
      if (mark == letter && LR.V[v].RANK == least) mark = 'M';
    }
  }
}

void ADDACCESSINFO(const FRAC_LIST& LR, const EDGE_LIST& LE, const std::string& /*OPTION*/) {
  const int32_t n = std::max<int32_t>(LR.L, 0);
  ACCESSIBLE.resize(n);
  const step_graph g = steps_of_sign(n, LE, 'L');
  const components c = strong_components(n, g);
  // Components close after every component they reach, so one pass in that
  // order fills each row from rows already complete. A component's row is
  // built in the row of its first member and copied to the others.
  const size_t words = ACCESSIBLE.WORDS;
  auto row = [&](int32_t v) { return ACCESSIBLE.BITS.data() + static_cast<size_t>(v - 1) * words; };
  for (size_t k = 0; k < c.count(); ++k) {
    const int32_t first = *c.begin(k);
    uint64_t* target = row(first);
    for (const int32_t* m = c.begin(k); m != c.end(k); ++m) ACCESSIBLE.set(first, *m);
    for (const int32_t* m = c.begin(k); m != c.end(k); ++m) {
      const int32_t u = *m;
      for (int32_t pos = g.START[u]; pos < g.START[u + 1]; ++pos) {
        const int32_t other = c.COMPONENT[g.TARGET[static_cast<size_t>(pos)]];
        if (static_cast<size_t>(other) == k) continue;
        const uint64_t* source = row(*c.begin(static_cast<size_t>(other)));
        for (size_t w = 0; w < words; ++w) target[w] |= source[w];
      }
    }
    for (const int32_t* m = c.begin(k) + 1; m != c.end(k); ++m)
      std::copy(target, target + words, row(*m));
  }
}

void SPLITGRAPH(const FRAC_LIST& LR, const EDGE_LIST& LE, FRAC_LIST& LRL, FRAC_LIST& LRR,
                EDGE_LIST& LEL, EDGE_LIST& LER) {
  const int32_t n = std::max<int32_t>(LR.L, 0);
  LRL = FRAC_LIST{};
  LRR = FRAC_LIST{};
  LEL = EDGE_LIST{};
  LER = EDGE_LIST{};
  std::vector<int32_t> renumber(static_cast<size_t>(n) + 1, 0);
  int32_t right_count = 0;
  for (int32_t v = 1; v <= n; ++v) {
    if (left_side(LR.V[v])) {
      list_append(LRL, LR.V[v]);
      renumber[v] = LRL.L;
    }
    if (right_side(LR.V[v])) ++right_count;
  }
  // The right reducts come first in LR, so the right part is its beginning.
  for (int32_t v = 1; v <= right_count; ++v) {
    FRACTION vertex = LR.V[v];
    const int32_t image = vertex.IMAGE;
    // A right reduct without a left counterpart keeps IMAGE 0.
    vertex.IMAGE = (image >= 1 && image <= n) ? renumber[image] : 0;
    list_append(LRR, std::move(vertex));
  }
  for (int32_t e = 1; e <= LE.L; ++e) {
    const EDGE& edge = LE.V[e];
    const bool ends_inside = edge.S >= 1 && edge.S <= n && edge.T >= 1 && edge.T <= n;
    if (!ends_inside) continue;
    if (edge.N.SIGN == 'L' && left_side(LR.V[edge.S]) && left_side(LR.V[edge.T])) {
      EDGE moved = edge;
      moved.S = renumber[edge.S];
      moved.T = renumber[edge.T];
      list_append(LEL, std::move(moved));
    } else if (edge.N.SIGN == 'R' && right_side(LR.V[edge.S]) && right_side(LR.V[edge.T]) &&
               edge.S <= right_count && edge.T <= right_count) {
      list_append(LER, edge);
    }
  }
  ADDRANKINFO(LRL, LEL, "L");
  ADDRANKINFO(LRR, LER, "R");
}

}  // namespace vorn
