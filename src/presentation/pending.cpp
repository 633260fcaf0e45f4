// Placeholder bodies, replaced as the operations are written.
#include "presentation/presentation.hpp"

namespace vorn {

std::string THEREL;
std::string INSTALLLOG;
bool RIGHTCOMPLEMENTED = false;
bool LEFTCOMPLEMENTED = false;
bool COMPLEMENTED = false;
bool ARTIN = false;
bool RIGHTCUBECONDITION = false;
bool LEFTCUBECONDITION = false;
bool CUBECONDITIONS = false;
// Installation sets this only when both complement passes succeeded, the monoid is noetherian and
// both cube conditions hold; a stopped installation clears it.
bool GCDMONOID = false;
// The header names CHECKNOETHERIANITY as setting this, together with HOMOGENEOUS and NOETHERIAN.
WEIGHT WITNESS;
CHAR_INDEXED<char> SUBSTCHAR;
std::array<std::string, MAXRECORDEDPRES> RECORDEDPRES;
std::array<std::string, MAXRECORDEDPRES> RECORDEDNAME;

void INSTALLPRESENTATION(const std::string&, const std::string&) {}
void TRYPRESENTATION(const std::string&, bool& OK) { OK = false; }
std::string ARTINREL(const std::string&) { return ""; }
std::string PROD(char, char, int32_t) { return ""; }
void SETRECORDEDPRES() {}

} // namespace vorn
