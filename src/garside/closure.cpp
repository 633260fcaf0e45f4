// The atoms and the closures that give the basic and simple elements.
// Installation calls these after the complement tables are filled.
#include "garside/garside.hpp"

namespace vorn {

void INSTALLATOMLIST(const std::string& /*OPTION*/) {}

void INSTALLPRIMLISTS(const std::string& /*OPTION*/) {}

void INSTALLSIMPLELISTS(const std::string& /*OPTION*/) {}

}  // namespace vorn
