// The sided operations, which pick the left or the right version of an
// operation by the parity of a level, and the lists kept up to equivalence.
#include <initializer_list>
#include <utility>

#include "reversing/reversing.hpp"

namespace vorn {

bool NEGLEVEL(int32_t I) { return (I & 1) == 0; }

std::string FLEXPROD(int32_t I, const std::string& U, const std::string& V) {
  return NEGLEVEL(I) ? U + V : V + U;
}

void FLEXREVV(int32_t I, const std::string& U, const std::string& V, std::string& UU,
              std::string& VV) {
  if (NEGLEVEL(I))
    RIGHTREVV(U, V, UU, VV);
  else
    LEFTREVV(U, V, UU, VV);
}

bool ADMITCOMMONFLEXMULT(int32_t I, const std::string& U, const std::string& V) {
  return NEGLEVEL(I) ? EXISTSRIGHTLCM(U, V) : EXISTSLEFTLCM(U, V);
}

std::string FLEXCOMP(int32_t I, const std::string& U, const std::string& V) {
  // Both ways the result completes U: U·X at a negative level, X·U at a
  // positive one.
  return NEGLEVEL(I) ? RIGHTCOMP(U, V) : LEFTCOMP(V, U);
}

bool FLEXDIV(int32_t I, const std::string& U, const std::string& V) {
  return NEGLEVEL(I) ? LEFTDIV(U, V) : RIGHTDIV(U, V);
}

std::string FLEXGCD(int32_t I, const std::string& U, const std::string& V) {
  return NEGLEVEL(I) ? LEFTGCD(U, V) : RIGHTGCD(U, V);
}

std::string FLEXGTR(int32_t I, const std::string& U, const std::string& V) {
  return NEGLEVEL(I) ? LEFTGTR(U, V) : RIGHTGTR(U, V);
}

namespace {

const std::string& entry(const STRING_LIST& L, int32_t I) { return L.V[static_cast<size_t>(I)]; }

// Appends one entry to each of the parallel lists, or to none of them when
// the first is full (so they stay parallel).
void append_tuple(std::initializer_list<std::pair<const std::string*, STRING_LIST*>> items) {
  for (const auto& item : items) {
    if (item.second->L >= MAXLIST) {
      list_overflow = true;
      return;
    }
  }
  for (const auto& item : items) list_append(*item.second, *item.first);
}

}  // namespace

bool EQUALLIST(const STRING_LIST& L, const STRING_LIST& LL) {
  if (L.L != LL.L) return false;
  for (int32_t i = 1; i <= L.L; ++i)
    if (!EQUIV(entry(L, i), entry(LL, i))) return false;
  return true;
}

bool ABSENT(const std::string& U, const STRING_LIST& L) {
  for (int32_t i = 1; i <= L.L; ++i) {
    const std::string& w = entry(L, i);
    if (HOMOGENEOUS && w.size() != U.size()) continue;
    if (EQUIV(U, w)) return false;
  }
  return true;
}

bool EQUIVLISTPLUS(const STRING_LIST& L, const STRING_LIST& LL, int32_t& K) {
  K = -1;
  if (L.L != LL.L) return false;
  for (int32_t i = 1; i <= L.L; ++i) {
    if (ABSENT(entry(L, i), LL)) {
      K = i;
      return false;
    }
  }
  return true;
}

void APPEND(const std::string& U, STRING_LIST& L) {
  if (ABSENT(U, L)) list_append(L, U);
}

void APPEND2(const std::string& U, const std::string& V, STRING_LIST& LU, STRING_LIST& LV) {
  for (int32_t i = 1; i <= LU.L; ++i)
    if (EQUIV(U, entry(LU, i)) && EQUIV(V, entry(LV, i))) return;
  append_tuple({{&U, &LU}, {&V, &LV}});
}

void APPEND3(const std::string& U, const std::string& V, const std::string& W, STRING_LIST& LU,
             STRING_LIST& LV, STRING_LIST& LW) {
  for (int32_t i = 1; i <= LU.L; ++i)
    if (EQUIV(U, entry(LU, i)) && EQUIV(V, entry(LV, i)) && EQUIV(W, entry(LW, i))) return;
  append_tuple({{&U, &LU}, {&V, &LV}, {&W, &LW}});
}

void APPEND4(const std::string& U, const std::string& V, const std::string& W, const std::string& X,
             STRING_LIST& LU, STRING_LIST& LV, STRING_LIST& LW, STRING_LIST& LX) {
  for (int32_t i = 1; i <= LU.L; ++i)
    if (EQUIV(U, entry(LU, i)) && EQUIV(V, entry(LV, i)) && EQUIV(W, entry(LW, i)) &&
        EQUIV(X, entry(LX, i)))
      return;
  append_tuple({{&U, &LU}, {&V, &LV}, {&W, &LW}, {&X, &LX}});
}

}  // namespace vorn
