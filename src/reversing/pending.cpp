// Placeholder bodies, replaced as the operations are written.
#include "reversing/reversing.hpp"

namespace vorn {

// Returns '$' for every C, which the header gives as the mark for stepping past the last
// generator.
char NEXTGEN(char) { return '$'; }
// Neither one-step reversing changes W, and neither touches REVCONC, NBREV or REVCOMPLETE.
void LEFTREVONE(std::string&) {}
void RIGHTREVONE(std::string&) {}
// Each full reversing sets both outputs to "$", the failure result, so a caller sees every
// reversing as failed.
void LEFTREV(const std::string&, std::string& U, std::string& V) { U = V = "$"; }
void RIGHTREV(const std::string&, std::string& U, std::string& V) { U = V = "$"; }
void LEFTREVV(const std::string&, const std::string&, std::string& UU, std::string& VV) { UU = VV = "$"; }
void RIGHTREVV(const std::string&, const std::string&, std::string& UU, std::string& VV) { UU = VV = "$"; }
// Divisibility and equivalence answer false for every pair, including a word against itself.
bool LEFTDIV(const std::string&, const std::string&) { return false; }
bool RIGHTDIV(const std::string&, const std::string&) { return false; }
bool EQUIV(const std::string&, const std::string&) { return false; }
// Lcms and complements come back "$", and the existence tests answer false, so no two words have a
// common multiple.
std::string RIGHTLCM(const std::string&, const std::string&) { return "$"; }
std::string RIGHTCOMP(const std::string&, const std::string&) { return "$"; }
bool EXISTSRIGHTLCM(const std::string&, const std::string&) { return false; }
std::string LEFTLCM(const std::string&, const std::string&) { return "$"; }
std::string LEFTCOMP(const std::string&, const std::string&) { return "$"; }
bool EXISTSLEFTLCM(const std::string&, const std::string&) { return false; }
bool EXISTSRIGHTLCM3(const std::string&, const std::string&, const std::string&) { return false; }
bool EXISTSLEFTLCM3(const std::string&, const std::string&, const std::string&) { return false; }
// The gcds come back as the empty word, not "$", so they still count as a result.
std::string LEFTGCD(const std::string&, const std::string&) { return ""; }
std::string RIGHTGCD(const std::string&, const std::string&) { return ""; }
std::string LEFTRES(const std::string&, const std::string&) { return "$"; }
std::string RIGHTRES(const std::string&, const std::string&) { return "$"; }
// Coprimality answers true for every pair.
bool LEFTCOPRIME(const std::string&, const std::string&) { return true; }
bool RIGHTCOPRIME(const std::string&, const std::string&) { return true; }
// No word is a reducer, maximal or not, and both gtr operations return the empty word.
bool ISLEFTREDUCER(const std::string&, const std::string&, const std::string&) { return false; }
bool ISMAXLEFTREDUCER(const std::string&, const std::string&, const std::string&) { return false; }
bool ISRIGHTREDUCER(const std::string&, const std::string&, const std::string&) { return false; }
bool ISMAXRIGHTREDUCER(const std::string&, const std::string&, const std::string&) { return false; }
std::string LEFTGTR(const std::string&, const std::string&) { return ""; }
std::string RIGHTGTR(const std::string&, const std::string&) { return ""; }
// Tests the lowest bit: I = 4 gives true, so level 4 is negative. I = -3 gives 1 & 1 = 1 in two's
// complement, so level -3 is positive.
bool NEGLEVEL(int32_t I) { return (I & 1) == 0; }
std::string FLEXPROD(int32_t, const std::string&, const std::string&) { return ""; }
void FLEXREVV(int32_t, const std::string&, const std::string&, std::string& UU, std::string& VV) { UU = VV = "$"; }
bool ADMITCOMMONFLEXMULT(int32_t, const std::string&, const std::string&) { return false; }
std::string FLEXCOMP(int32_t, const std::string&, const std::string&) { return "$"; }
bool FLEXDIV(int32_t, const std::string&, const std::string&) { return false; }
std::string FLEXGCD(int32_t, const std::string&, const std::string&) { return ""; }
std::string FLEXGTR(int32_t, const std::string&, const std::string&) { return ""; }
// Answers false even for two empty lists.
bool EQUALLIST(const STRING_LIST&, const STRING_LIST&) { return false; }
// Every word counts as absent, so a caller that checks first would always treat U as new.
bool ABSENT(const std::string&, const STRING_LIST&) { return true; }
// Sets K to -1, the header's code for counts that differ, without comparing the counts.
bool EQUIVLISTPLUS(const STRING_LIST&, const STRING_LIST&, int32_t& K) { K = -1; return false; }
// Each append leaves its lists and list_overflow unchanged.
void APPEND(const std::string&, STRING_LIST&) {}
void APPEND2(const std::string&, const std::string&, STRING_LIST&, STRING_LIST&) {}
void APPEND3(const std::string&, const std::string&, const std::string&, STRING_LIST&, STRING_LIST&, STRING_LIST&) {}
void APPEND4(const std::string&, const std::string&, const std::string&, const std::string&, STRING_LIST&, STRING_LIST&, STRING_LIST&, STRING_LIST&) {}

} // namespace vorn
