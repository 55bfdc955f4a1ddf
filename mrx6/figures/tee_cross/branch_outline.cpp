/*
 * Builds the plan outline of a branched duct as a list of arcs and straight lines, then draws it.
 * The corner functions only append to the caller's list, so calls for several corners add up to
 * one outline, and drawing walks the finished list. Separately, the accessory entries are rebuilt
 * from the shared joint names and reinforcement counts.
 */
#include "mrx6/figures/tee_cross/branch_outline.h"

#include <cstddef>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/figure_primitives.h"

namespace mrx6 {

namespace {

void Straight(Branch_Outline& out, Figure_Point a, Figure_Point b) { out.push_back({false, a, b, {}, 0, 0, 0}); }

void Quarter(Branch_Outline& out, Figure_Point c, double r, double start, double end) {
  out.push_back({true, {}, {}, c, r, start, end});
}

}  // namespace

// Kind None appends nothing, not even the duct edge or the branch side.
void Corner_Upper_Before(Branch_Outline& out, Branch_Corner kind, double x_branch, double edge, double T,
                         double size) {
  if (kind == Branch_Corner::Round) {
    const double R = size;
    // With x_branch 500, edge 300 and R 100 the centre is (400, 400), and the arc runs from (400,
    // 300) to (500, 400), where the two straights below end.
    Quarter(out, {x_branch - R, edge + R}, R, 270, 360);
    Straight(out, {0, edge}, {x_branch - R, edge});
    Straight(out, {x_branch, T}, {x_branch, edge + R});
  } else if (kind == Branch_Corner::Taper) {
    const double C = size;
    Straight(out, {0, edge}, {x_branch - C, edge});
    Straight(out, {x_branch, T}, {x_branch - C, edge});
  }
}

void Corner_Upper_After(Branch_Outline& out, Branch_Corner kind, double x_branch, double L, double far_length,
                        double edge, double T, double size) {
  if (kind == Branch_Corner::Round) {
    const double R = size;
    // The centre is measured back from L, while the branch side uses x_branch; they meet only if
    // x_branch equals L - far_length.
    Quarter(out, {L - (far_length - R), edge + R}, R, 180, 270);
    Straight(out, {L, edge}, {L - (far_length - R), edge});
    Straight(out, {x_branch, T}, {x_branch, edge + R});
  } else if (kind == Branch_Corner::Taper) {
    const double C = size;
    Straight(out, {x_branch + C, edge}, {L, edge});
    Straight(out, {x_branch, T}, {x_branch + C, edge});
  }
}

void Corner_Lower_Before(Branch_Outline& out, Branch_Corner kind, double x_branch, double edge, double size) {
  if (kind == Branch_Corner::Round) {
    const double R = size;
    Quarter(out, {x_branch - R, edge - R}, R, 0, 90);
    Straight(out, {0, edge}, {x_branch - R, edge});
    Straight(out, {x_branch, 0}, {x_branch, edge - R});
  } else if (kind == Branch_Corner::Taper) {
    const double C = size;
    Straight(out, {0, edge}, {x_branch - C, edge});
    Straight(out, {x_branch, 0}, {x_branch - C, edge});
  }
}

// Takes no kind and always adds an arc, so the caller must skip it for a bare shape.
void Corner_Lower_After(Branch_Outline& out, double x_branch, double L, double far_length, double edge,
                        double size) {
  const double R = size;
  Quarter(out, {L - (far_length - R), edge - R}, R, 90, 180);
  Straight(out, {L, edge}, {L - (far_length - R), edge});
  Straight(out, {x_branch, 0}, {x_branch, edge - R});
}

void Draw_Branch_Outline(const Branch_Outline& out) {
  for (const Branch_Piece& p : out) {
    if (p.arc) {
      Pic_Circle(p.c.x, p.c.y, p.r, p.start, p.end, 1, 2);
    } else {
      Pic_Line(p.a.x, p.a.y, p.b.x, p.b.y, 2);
    }
  }
}

void Branch_Pipe_Accessories(const Figure_Item& item, int16_t ends) {
  Accessory_Clear();
  // Both counts are set before the list is resized and filled.
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  for (int16_t i = 0; i < Setu_Count && static_cast<std::size_t>(i) < Setu_Names.size(); ++i) {
    if (!Is_FG_Joint(Setu_Names[static_cast<std::size_t>(i)])) continue;
    // Sizes lie in W, H pairs: end 3 (i = 2) reads item[4] and item[5]. Joints past `ends` get
    // zeros.
    const double W = i < ends ? item[2 * i] : 0;
    const double H = i < ends ? item[2 * i + 1] : 0;
    Accessory_SetEnd(i, W, H, Accessory_Pos);
    // Advances only for FG joints, so skipped ends leave no gaps.
    ++Accessory_Pos;
  }
  Accessory_Steel_Max = Angle_Size_Max();
  if (Yoko_Hokyo_Su > 0) Accessory_AddYoko();
  if (Accessory_Tate_Count > 0) Accessory_AddTate();
}

}  // namespace mrx6
