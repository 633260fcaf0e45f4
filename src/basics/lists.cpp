// List records: the one place where their capacities are enforced.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "basics/basics.hpp"

namespace vorn {

// Any append or resize that reaches a capacity sets this flag. It stays set until
// reset_basics_state clears it.
bool list_overflow = false;

namespace {

// Entries live at V[1..L] and V[0] is unused, so N entries need N+1 slots. An N above MAXLIST
// still resizes, to MAXLIST, but returns false. Entries up to the new length are kept.
template <typename List>
bool resize_list(List& A, int32_t N) {
  bool ok = true;
  if (N > MAXLIST) {
    list_overflow = true;
    ok = false;
    N = MAXLIST;
  }
  // Any negative N marks the list as absent (L = -1), which LISTTOSTR writes as "$". Only the
  // unused slot remains.
  if (N < 0) {
    A.L = -1;
    A.V.resize(1);
    return ok;
  }
  A.V.resize(static_cast<size_t>(N) + 1);
  A.L = N;
  return ok;
}

}  // namespace

bool list_append(STRING_LIST& A, std::string W) { return append_entry(A, std::move(W)); }
bool list_append(INTEGER_LIST& A, int32_t N) { return append_entry(A, N); }
bool list_append(CHAR_LIST& A, char C) { return append_entry(A, C); }

bool list_append(STRING_MULTILIST& D, STRING_LIST A) {
  // An absent multilist becomes empty before the append. The new component goes to slot L+1, and V
  // grows only when it is too short.
  if (D.L < 0) D.L = 0;
  if (D.L >= MAXSHORTLIST) {
    list_overflow = true;
    return false;
  }
  const auto n = static_cast<size_t>(D.L) + 1;
  if (D.V.size() <= n) D.V.resize(n + 1);
  D.V[n] = std::move(A);
  D.L += 1;
  return true;
}

bool list_resize(STRING_LIST& A, int32_t N) { return resize_list(A, N); }
bool list_resize(INTEGER_LIST& A, int32_t N) { return resize_list(A, N); }
bool list_resize(CHAR_LIST& A, int32_t N) { return resize_list(A, N); }

STRING_LIST make_list(const std::vector<std::string>& WORDS) {
  STRING_LIST A;
  for (const auto& w : WORDS) list_append(A, w);
  return A;
}

void set_places(STRING_MULTILIST& D) {
  // P[I] = product of the lengths of components I..L; P[L+1] = 1. The
  // product saturates rather than wrapping.
  const int32_t n = std::min<int32_t>(std::max<int32_t>(D.L, 0), MAXSHORTLIST);
  // Clearing first leaves zero in every slot past L+1. Example: component lengths 2, 3, 4 give
  // P[4]=1, P[3]=4, P[2]=12 and P[1]=24.
  D.P.fill(0);
  D.P[static_cast<size_t>(n) + 1] = 1;
  for (int32_t i = n; i >= 1; --i) {
    const int64_t len = std::max<int32_t>(D.V[static_cast<size_t>(i)].L, 0);
    const int64_t product = len * D.P[static_cast<size_t>(i) + 1];
    D.P[static_cast<size_t>(i)] = static_cast<int32_t>(std::min<int64_t>(product, INT32_MAX));
  }
}

// Blanks are dropped and each separator ends an entry, so the last piece is always appended. With
// ',', "a, b" gives a and b, "" gives one empty entry, and "a,,b" gives three entries.
STRING_LIST STRTOLIST(const std::string& W, char SEP) {
  STRING_LIST A;
  std::string current;
  for (const char c : W) {
    if (c == SEP) {
      list_append(A, std::move(current));
      current.clear();
    } else if (c != ' ') {
      current.push_back(c);
    }
  }
  list_append(A, std::move(current));
  return A;
}

std::string LISTTOSTR(const STRING_LIST& A, char SEP) {
  if (A.L == -1) return "$";
  std::string result;
  for (int32_t i = 1; i <= A.L; ++i) {
    if (i > 1) result.push_back(SEP);
    result += A.V[static_cast<size_t>(i)];
  }
  return result;
}

void WRITELIST(const STRING_LIST& A, std::string_view STYLE) {
  const bool numbered = STYLE.find("1:") != std::string_view::npos;
  const bool comma = has_option(STYLE, ',');
  const bool semicolon = has_option(STYLE, ';');
  const bool star = has_option(STYLE, '*');
  const bool slash = has_option(STYLE, '/');
  const bool newline = STYLE.find("RC") != std::string_view::npos;
  for (int32_t p = 1; p <= A.L; ++p) {
    if (numbered) {
      write(INTTOSTR(p));
      write(": ");
    }
    const std::string& entry = A.V[static_cast<size_t>(p)];
    // An empty entry is written as "1".
    write(entry.empty() ? "1" : entry);
    if (comma && p < A.L) write(", ");
    // Unlike the comma, the semicolon follows every entry, the last one included.
    if (semicolon) write("; ");
    if (star && p < A.L) write("*");
    if (slash && p < A.L) write("/");
    if (newline) writeln();
  }
}

// Turns a 1-based position NN into one 1-based index per component, in mixed radix over the places
// from set_places, which must match DD. Example with lengths 2, 3, 4: NN=7 gives 6/12 = 0, then
// 6/4 = 1 leaving NN=3, then 2/1 = 2, so the indices are 1, 2, 3.
INTEGER_LIST SPLITTING(int32_t NN, const STRING_MULTILIST& DD) {
  INTEGER_LIST result;
  const int32_t n = std::min<int32_t>(std::max<int32_t>(DD.L, 0), MAXSHORTLIST);
  list_resize(result, n);
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t place = DD.P[static_cast<size_t>(i) + 1];
    // A zero place, caused by an empty component further on, gives index 1 instead of dividing by
    // zero.
    const int32_t q = place == 0 ? 0 : (NN - 1) / place;
    NN -= q * place;
    result.V[static_cast<size_t>(i)] = q + 1;
  }
  return result;
}

STRING_LIST MULTIELEMENT(int32_t NN, const STRING_MULTILIST& DD) {
  const INTEGER_LIST index = SPLITTING(NN, DD);
  STRING_LIST result;
  list_resize(result, index.L);
  for (int32_t i = 1; i <= index.L; ++i) {
    const STRING_LIST& component = DD.V[static_cast<size_t>(i)];
    const int32_t k = index.V[static_cast<size_t>(i)];
    // An index outside the component, as when the component is empty, leaves that entry an empty
    // string.
    if (k >= 1 && k <= component.L)
      result.V[static_cast<size_t>(i)] = component.V[static_cast<size_t>(k)];
  }
  return result;
}

bool identical_entries(const STRING_LIST& A, const STRING_LIST& B) {
  // Slot 0 is never compared, and two absent lists (L = -1) count as identical.
  if (A.L != B.L) return false;
  for (int32_t K = 1; K <= A.L; ++K)
    if (A.V[static_cast<size_t>(K)] != B.V[static_cast<size_t>(K)]) return false;
  return true;
}

}  // namespace vorn
