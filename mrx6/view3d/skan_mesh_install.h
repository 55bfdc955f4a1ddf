// The S-pipe development's hand-off records (mrx6/development/s_pipe/mesh.h) turned into the
// hand-over blocks of the S-pipe mesh builders, and the builder the development runs under the 3D command.
#pragma once

#include "mrx6/development/s_pipe/mesh.h"
#include "mrx6/view3d/byouga_data_3d.h"

namespace mrx6 {

// Each block from its record: the head as the record has it, the sides' arcs, straights and diagonals
// by the builder's names (side A the left wall, side B the right one), the drops and slopes.
SKan1_Block SKan1_From(const Mesh3D_SKanRec& r);
SKan2_Block SKan2_From(const Mesh3D_SKanInRec& r);
SKan3_Block SKan3_From(const Mesh3D_SKanKakuRec& r);
SKan4_Block SKan4_From(const Mesh3D_SKanRec& r);

// Points the development's SKan_Mesh_Builder at the four builders.
void SKan_Mesh_Install();

}  // namespace mrx6
