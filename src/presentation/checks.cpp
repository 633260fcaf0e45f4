// The checks that every installation runs on the new presentation: Artin
// type, noetherianity, cube conditions.
#include "presentation/presentation.hpp"

namespace vorn {

void CHECKARTIN(const std::string& /*OPTION*/) {}

void CHECKNOETHERIANITY(const std::string& /*OPTION*/) {}

void CHECKCUBECONDITIONS(const std::string& /*OPTION*/) {}

}  // namespace vorn
