// Transformations of the current presentation (renaming, compactification,
// abelianization), reached from the presentation dialogue by "T".
#include "presentation/presentation.hpp"

namespace vorn {

// Not built yet: THEREL is left as it is, so the dialogue installs the
// current presentation again.
void TRANSFORMPRESENTATION() {}

}  // namespace vorn
