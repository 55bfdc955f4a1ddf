// An angle-elbow piece set up by hand as the part set-up leaves it: the elbow plates' seams and cuts
// (plate_fixture.h), a variable elbow by radius not divided, both joint straights 30, sides 300
// high, no ribs. A piece is given by its angle, width, the legs of the inner side as entered (to where
// the inner side lines meet, joint straights included) and its radii; the outer legs follow from the
// width, so the four side lines are those of a true elbow.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/angle_elbow/angle_elbow.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {

inline constexpr double Kakudo_T = 30, Kakudo_H = 300;

class Kakudo_Test : public Erubo_Plate_Test {
 protected:
  void SetUp() override {
    Erubo_Plate_Test::SetUp();
    Shape("可変ｴﾙﾎﾞ_半径");
    Bunkatu_Su = {1, 0};
    Part_Count = {1, 1};
    TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = Kakudo_T;
    Rib_Ari = 0;
    Muki_LR = "左";
    // The side plates' double seams slope-cut by a run of 10, as a shop sets them.
    HazeCut_Table[2].勾配カット_ha1 = 10;
  }
  void Piece(double angle, double w, double in1, double in2, double r1, double r2) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = Entered_Sizes[Sym::W2] = w;
    Entered_Sizes[Sym::H1] = Entered_Sizes[Sym::H2] = Kakudo_H;
    Entered_Sizes[Sym::R1] = r1;
    Entered_Sizes[Sym::R2] = r2;
    const double t = std::tan(angle / 2 * PI / 180);
    Entered_Sizes[Sym::C1] = in1, Entered_Sizes[Sym::C2] = in2;
    Entered_Sizes[Sym::C3] = in1 + w / 2 * t, Entered_Sizes[Sym::C4] = in2 + w / 2 * t;
    Entered_Sizes[Sym::C5] = in1 + w * t, Entered_Sizes[Sym::C6] = in2 + w * t;
    Entered_Sizes[Sym::Sita1] = angle;
    // The sizes the part set-up makes, for the plates built without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
  // The whole piece into a fresh part.
  void Develop() {
    Lists_Empty();
    Part_Next();
    double a = 0, b = 0, c = 0;
    Tenkai_KahenErubo(Part_View, a, b, c);
  }
};

}  // namespace mrx6
