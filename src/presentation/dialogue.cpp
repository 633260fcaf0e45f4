// The presentation dialogue and the summary of the current presentation.
#include "presentation/presentation.hpp"

namespace vorn {

void ENTERPRESENTATION() {}

void SHOWPRESENTATION(const std::string& /*OPTION*/) {}

}  // namespace vorn
