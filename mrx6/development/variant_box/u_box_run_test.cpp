// The U box as the development run develops it: entered sizes in, the run's own set-up with its size
// corrections, the part closed and stored, drawn by the development view.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/development/box_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/variant_box/variant_box.h"
#include "mrx6/entry/item_load.h"

namespace mrx6 {
namespace u_box_run_tests {

constexpr double Pi = std::numbers::pi;

class U_Box_Run_Test : public Tenkai_Box_Test {
 protected:
  void SetUp() override {
    Tenkai_Box_Test::SetUp();
    TunagiHazeSiro_S = TumaHazeSiro_S = 7;
    TunagiHazeSiro_W = TumaHazeSiro_W = 12;
    TumaHago_Set.ﾂﾏ板長さ_1枚取 = 3000;
    TumaHago_Set.ﾂﾏ板長さ_2枚取 = 6000;
    Box_ItaTori = 0;
    // One arc-division band for the corner arcs the part's close divides.
    EnkoBun_Tbl[1].最大サイズ = 100000;
    EnkoBun_Tbl[1].分割数 = 72;
    Entered(0, 0);
  }
  // The shop's worked box as the entry form holds it, with the bottom radii given.
  static void Entered(double r1, double r2) {
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = 800;
    Entered_Sizes[Sym::H1] = 300;
    Entered_Sizes[Sym::F1] = 300;
    Entered_Sizes[Sym::F2] = 200;
    Entered_Sizes[Sym::F3] = 700;
    Entered_Sizes[Sym::F4] = 500;
    Entered_Sizes[Sym::L1] = 1000;
    Entered_Sizes[Sym::R1] = r1;
    Entered_Sizes[Sym::R2] = r2;
    Entered_Sizes[Sym::C1] = 300;
    Entered_Sizes[Sym::C2] = 400;
    Entered_Sizes[Sym::C3] = 300;
  }
  static void Run() {
    Tenkai_Shape = "変形ﾎﾞｯｸｽ_U";
    Entered_Shape(Tenkai_Shape);
    Tenkai_Call_Item();
  }
  // The stored outline of part 1 from its header to its end mark.
  static std::vector<double> Stored_Outline() {
    std::vector<double> s;
    for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i) s.push_back(Item_Zahyou(1, i));
    return s;
  }
  // The first opening mark (5, x, y) of the stored outline.
  static std::pair<double, double> First_Opening() {
    const std::vector<double> s = Stored_Outline();
    for (std::size_t i = 0; i + 2 < s.size(); ++i)
      if (s[i] == 99 && s[i + 1] == 5) return {s[i + 2], s[i + 3]};
    return {-1, -1};
  }
};

// The run keeps the areas to the hundredth: faces 0.65, the top of the box 0.4557 and the lower band
// 0.7557 without their seam strips; every kind and corner case is drawn for a person to look at.
TEST_F(U_Box_Run_Test, EveryKindAndCornerDevelopsAndIsDrawn) {
  Run();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Box_ItaTori, 2);
  const std::vector<double> want{0.65, 0.65, 0.46, 0.76};
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(Item_Kind[1][9 + k], want[k], 1e-12) << k;
  EXPECT_EQ(Item_Kind[1][13], 0);

  const std::pair<double, double> radii[] = {{0, 0}, {100, 0}, {0, 100}, {100, 100}};
  for (int16_t kind = 1; kind <= 4; ++kind) {
    for (const auto& [r1, r2] : radii) {
      const std::string name = "u_box_kind" + std::to_string(kind) + "_R" + std::to_string(static_cast<int>(r1)) + "_" +
                               std::to_string(static_cast<int>(r2));
      SCOPED_TRACE(name);
      Entered(r1, r2);
      Box_ItaTori = kind;
      Run();
      ASSERT_EQ(Tenkai_Error_Text, "");
      const int band = kind == 1 ? 1 : kind == 2 ? 2 : kind == 3 ? 4 - (r1 + r2 > 0) : 6 - (r1 + r2 > 0);
      int plates = 0;
      for (double v : Stored_Outline()) plates += v == 253 ? 1 : 0;
      EXPECT_EQ(plates, 2 + band);
      Png(1, name);
    }
  }
}

// A BP item: the set-up adds the box correction to the profile and the faces grow by it, while the band,
// laid half the correction inside, keeps the length round the profile as entered.
TEST_F(U_Box_Run_Test, BPCorrectionGrowsTheFacesAndLeavesTheBandAsEntered) {
  SizeHosei_Box[1][1][1][Tenkai_ItaAtsu_Code] = 4;
  SizeHosei_Box[1][1][2][Tenkai_ItaAtsu_Code] = 2;
  Entered(100, 100);
  Box_ItaTori = 4;
  Run();
  ASSERT_EQ(Tenkai_Error_Text, "");
  const Box_Unit_Data& u = Box_Unit;
  EXPECT_NEAR(u.Tuma_Total, 3600 + 100 * Pi, 1e-9);
  EXPECT_EQ(u.Box_H1, 302);  // the depth keeps its own correction
  EXPECT_EQ(u.Box_R1, 100);
  EXPECT_EQ(u.Box_W1, 800);
  EXPECT_EQ(u.Box_C2, 400);
}

// The openings of a face move by half the correction of a BP item (the face stored turned over, as it is
// cut); an item with a seam that takes no correction, developed after it, has them where a first item has.
TEST_F(U_Box_Run_Test, SpotWeldedItemAfterABPItemHasUnshiftedOpenings) {
  SizeHosei_Box[1][1][1][Tenkai_ItaAtsu_Code] = 4;
  Kaikou_Rec& e = Kaikou_List[1][0];
  e.Men = 1;
  e.Keijyou = "四角";
  e.X = e.X2 = 300;
  e.Y = e.Y2 = 200;
  e.W = 100;
  e.H = 60;
  Entered_Seam("ｽﾎﾟｯﾄ溶接");
  Run();
  ASSERT_EQ(Tenkai_Error_Text, "");
  const auto first = First_Opening();
  Entered_Seam("BP");
  Run();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(First_Opening(), (std::pair<double, double>{first.first + 2, first.second + 2}));
  Entered_Seam("ｽﾎﾟｯﾄ溶接");
  Run();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(First_Opening(), first);
}

// A radius of 1 with a correction of -4 in the shop's table: the run stops with the reason and keeps
// nothing of the item.
TEST_F(U_Box_Run_Test, ARadiusTheCorrectionTakesBelowZeroStoresNothing) {
  Run();
  ASSERT_EQ(Tenkai_Error_Text, "");
  SizeHosei_Box[1][1][1][Tenkai_ItaAtsu_Code] = -4;
  Entered(1, 0);
  Run();
  EXPECT_NE(Tenkai_Error_Text.find("R1"), std::string::npos) << Tenkai_Error_Text;
  EXPECT_EQ(Item_Kind[1][9], 0);
}

}  // namespace u_box_run_tests
}  // namespace mrx6
