/*
 * Reads the shared joint name of end 2, not the item passed in; a result of 0 adds no face.
 */
#include "mrx6/development/elbow/opening_faces.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"

namespace mrx6 {

uint8_t Elbow_More_Faces(const Opening_Item&) { return Tenkai_Setu_Names[2] == Stored_Close ? Opening_Face_Bit(5) : 0; }

}  // namespace mrx6
