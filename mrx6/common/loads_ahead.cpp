/*
 * Holds the one shared span, which starts out unset.
 */
#include "mrx6/common/loads_ahead.h"

namespace mrx6 {

std::optional<Item_Id_Span> Loads_Ahead_Span;

}  // namespace mrx6
