// The English names of the specification texts on the entry form (the form part of the UI language).
#pragma once

namespace mrx6 {

// Entry-form specification texts into their English names after a stored item has been
// loaded for modification (called in English mode only); recomputes the item's sketch last.
void Lang_Spec_All();

}  // namespace mrx6
