// The head a bent duct's 3D mesh hand-off record begins with, as the S pipe and the angle elbow fill it
// from the piece in hand: the item's shape and direction, the straight lengths of the two piece ends (the
// S-pipe module's), the joint kinds and flange widths of both ends, and the sizes at both ends. Each
// record's head type carries these fields by these names besides its own.
#pragma once
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/mesh_joint_head.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

template <typename Head>
void Piece_Mesh_Head(const Size_View& s, Head& h) {
  const SKan_Module& m = SKan_M;
  h.Shape = Development_Item().shape;
  h.Muki = Muki_LR;
  h.TyokuSun1 = m.Piece_TyokuSun1;
  h.TyokuSun2 = m.Piece_TyokuSun2;
  Mesh_Joint_Head(Development_Joint(1), Setu_Steel_Sizes[0], Development_Joint(2), Setu_Steel_Sizes[1], h.JointKind1,
                  h.JointKind2, h.FlangeW1, h.FlangeW2);
  h.W1 = s.W1, h.H1 = s.H1, h.W2 = s.W2, h.H2 = s.H2;
}

}  // namespace mrx6
