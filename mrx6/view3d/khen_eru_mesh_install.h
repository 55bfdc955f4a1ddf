// The angle-elbow development's hand-off records (mrx6/development/angle_elbow/mesh.h) turned into the
// hand-over blocks of the variable-elbow mesh builders, and the builder the development runs under the
// 3D command.
#pragma once

#include "mrx6/development/angle_elbow/mesh.h"
#include "mrx6/view3d/byouga_data_3d.h"

namespace mrx6 {

// Each block from its record: the joint head, the added straights, the angle and the drops, then the
// walls by the builder's names (the straights beside the arcs are those without the added straights).
KhenEru1_Block KhenEru1_From(const Mesh3D_KhenEru1Rec& r);
KhenEru2_Block KhenEru2_From(const Mesh3D_KhenEru2Rec& r);
KhenEru3_Block KhenEru3_From(const Mesh3D_KhenEru3Rec& r);
KhenEru4_Block KhenEru4_From(const Mesh3D_KhenEru4Rec& r);

// Points the development's KhenEru_Mesh_Builder at the four builders.
void KhenEru_Mesh_Install();

}  // namespace mrx6
