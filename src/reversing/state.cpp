// State of the reversing unit: the generators and complement tables of the
// reference presentation, and the report of the last reversing.
#include "reversing/reversing.hpp"

namespace vorn {

std::string THEGEN;
int32_t NBGEN = 0;
char FIRSTGEN = 0;
char LASTGEN = 0;
std::string THESYMGEN;
COMP_TABLE COMP;
COMP_TABLE COMPTILDE;
bool HOMOGENEOUS = false;
bool ARTINALLEXP3 = false;
bool relations_keep_letters = false;

char REVCONC = 0;
bool REVCOMPLETE = false;
int32_t NBREV = 0;
int32_t MAXNBREV = 0;
int32_t MAXLENGTHREV = 0;
bool reversing_escaped = false;

void reset_reversing_state() {
  THEGEN.clear();
  NBGEN = 0;
  FIRSTGEN = 0;
  LASTGEN = 0;
  THESYMGEN.clear();
  for (auto& row : COMP.E)
    for (auto& entry : row.E) entry.clear();
  for (auto& row : COMPTILDE.E)
    for (auto& entry : row.E) entry.clear();
  HOMOGENEOUS = false;
  ARTINALLEXP3 = false;
  relations_keep_letters = false;
  REVCONC = 0;
  REVCOMPLETE = false;
  NBREV = 0;
  MAXNBREV = 0;
  MAXLENGTHREV = 0;
  reversing_escaped = false;
}

}  // namespace vorn
