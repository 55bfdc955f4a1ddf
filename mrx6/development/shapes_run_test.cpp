// The straight ducts, short pipes, chambers, closing and cut plates as the development run develops them:
// entered sizes in, the run's own set-up, sizes and part changes, the parts stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/install.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/entry_item.h"

namespace mrx6 {
namespace {

// The item on the entry form, with the sizes entered.
Item Entered_Form_Item() {
  Item item = Item_Of_Entry_Form(*Input_F);
  item.sizes = Entered_Sizes;
  return item;
}

// The fixture's duct entered as the form holds it: W 400, H 300, and a length of 1030 that includes
// both flange margins of 15, which the development takes off again.
class Shapes_Run_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Lang_Words_Set("日本語");
    Entered_Sizes = {};
    Entered_Sizes[0] = Shapes_W;
    Entered_Sizes[1] = Shapes_H;
    Entered_Sizes[12] = Shapes_L + 2 * Shapes_F;
    Heishiban_Set.共板立上シロ = 10;
    Heishiban_Set.共板返しシロ = 8;
    Heishiban_Set.フランジふかしシロ = 20;
    // One arc-division band for the drawing of the discs and corner arcs.
    EnkoBun_Tbl[1].最大サイズ = 100000;
    EnkoBun_Tbl[1].分割数 = 72;
  }
  static void Run(const std::string& shape) {
    Entered_Shape(shape);
    Tenkai_Shape = shape;
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
  }
  // The plate areas of stored part p, m², up to the first empty one.
  static std::vector<double> Areas(int p) {
    std::vector<double> a;
    for (std::size_t k = 9; k <= 16 && Item_Kind[static_cast<std::size_t>(p)][k] != 0; ++k)
      a.push_back(Item_Kind[static_cast<std::size_t>(p)][k]);
    return a;
  }
  static double Shape_Id(const std::string& name) {
    return Data_Con.Scalar("SELECT 形状名ID FROM [Spec_形状名(角）] WHERE 形状名 = ?", {name}).AsDouble();
  }
  // The stored outline of part p from its header to its end mark.
  static std::vector<double> Stored_Outline(int p) {
    std::vector<double> s;
    for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[static_cast<std::size_t>(p)]); ++i) s.push_back(Item_Zahyou(p, i));
    return s;
  }
  static int Plates(const std::vector<double>& s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (s[i] == 253) ++n;
    return n;
  }
};

// The development works on the item it is handed, whatever an item developed before it held: another
// duct, 1000 × 800 with 2000 entered (W plates 1.0 × 2.0 = 2 m², H plates 0.8 × 2.0 = 1.6 m²), is developed
// first; then the straight duct of the fixture, W 400 × H 300 with plates 1.03 m long, gives its W plates
// 0.4 × 1.03 = 0.412 m² and its H plates 0.3 × 1.03 = 0.309 m², each closed and as long as the handed
// item's duct with its flanges and returns.
TEST_F(Shapes_Run_Test, TheItemHandedOverIsDevelopedNotOneDevelopedBefore) {
  const Item_Size entered = Entered_Sizes;
  Item before = Development_Item();
  before.sizes = {};
  before.sizes[Sym::W1] = 1000;
  before.sizes[Sym::H1] = 800;
  before.sizes[Sym::L1] = 2000;
  Development_Item_Set(before);
  Teisyaku_Itadori = 1;
  Run("定尺");
  EXPECT_EQ(Areas(1), (std::vector<double>{2.0, 2.0, 1.6, 1.6}));

  Entered_Sizes = entered;
  Run("定尺");
  EXPECT_EQ(Areas(1), (std::vector<double>{0.41, 0.41, 0.31, 0.31}));
  const std::vector<double> s = Stored_Outline(1);
  for (std::size_t at = 0; at < s.size(); ++at) {
    if (s[at] != 4) continue;
    const Contour_Walk w = Walk_Contour(s, at);
    EXPECT_TRUE(w.closed);
    double ymin = 1e9, ymax = -1e9;
    for (const auto& pt : w.points) ymin = std::min(ymin, pt.second), ymax = std::max(ymax, pt.second);
    EXPECT_DOUBLE_EQ(ymax - ymin, Shapes_L + 2 * Shapes_F + 2 * Shapes_K);
  }
}

// Each plate is 1.03 m long (1000 between the joint lines and 15 of flange at each end): the W plates
// 0.4 × 1.03 = 0.412 and the H plates 0.3 × 1.03 = 0.309 m², stored to the hundredth.
TEST_F(Shapes_Run_Test, StraightDuctAndShortPipeDevelopIntoTheirPlates) {
  struct Case {
    std::string shape;
    int16_t taking;
    std::vector<double> areas;
  };
  const Case cases[] = {
      {"定尺", 1, {0.41, 0.41, 0.31, 0.31}},
      {"定尺", 2, {0.72, 0.72}},  // (0.4 + 0.3) × 1.03 = 0.721
      {"短管", 3, {1.03, 0.41}},  // (0.4 + 2 × 0.3) × 1.03 and the flat W plate
      {"短管", 4, {1.44}},        // 2 × (0.4 + 0.3) × 1.03 = 1.442
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape + " taking " + std::to_string(c.taking));
    Teisyaku_Itadori = c.taking;
    Run(c.shape);
    EXPECT_EQ(Part_Count[0], 1);
    EXPECT_EQ(Item_Kind[1][4], Shape_Id(c.shape));
    EXPECT_EQ(Areas(1), c.areas);
    EXPECT_EQ(Plates(Stored_Outline(1)), static_cast<int>(c.areas.size()));
    // Every plate closes and runs from the return below the end-1 flange, K under the plate's lower edge
    // at y = 0, to the return above the end-2 flange: 15 + 1000 + 15 between the edges, 5 more each end.
    const std::vector<double> s = Stored_Outline(1);
    int contours = 0;
    for (std::size_t at = 0; at < s.size(); ++at) {
      if (s[at] != 4) continue;
      const Contour_Walk w = Walk_Contour(s, at);
      EXPECT_TRUE(w.closed);
      double ymin = 1e9, ymax = -1e9;
      for (const auto& pt : w.points) ymin = std::min(ymin, pt.second), ymax = std::max(ymax, pt.second);
      EXPECT_DOUBLE_EQ(ymin, -Shapes_K);
      EXPECT_DOUBLE_EQ(ymax, 2 * Shapes_F + Shapes_L + Shapes_K);
      ++contours;
      at += 2;
    }
    EXPECT_EQ(contours, static_cast<int>(c.areas.size()));
  }
}

// A chamber with end 1 closed by a 共板 plate and end 2 by an FG plate: the body, then one part per plate,
// each W1 × H1 = 0.12 m² (the margins of a closing plate count only for a closing-plate item).
TEST_F(Shapes_Run_Test, ChamberWithTwoClosingPlatesIsThreeParts) {
  Teisyaku_Itadori = 1;
  Mekura_End[1] = {true, "共板"};
  Mekura_End[2] = {true, "FG"};
  Run("ﾁｬﾝﾊﾞｰ");
  ASSERT_EQ(Part_Count[0], 3);
  EXPECT_EQ(Areas(1), (std::vector<double>{0.41, 0.41, 0.31, 0.31}));
  EXPECT_EQ(Areas(2), (std::vector<double>{0.12}));
  EXPECT_EQ(Areas(3), (std::vector<double>{0.12}));
  EXPECT_EQ(Item_Kind[2][4], Shape_Id("閉止板共板"));
  EXPECT_EQ(Item_Kind[3][4], Shape_Id("閉止板FG"));
  // The 共板 plate: the body 2R + W1 = 420 by 2R + H1 = 320 with flaps of K = 8 all round; the FG plate
  // 2F + W1 = 440 by 2F + H1 = 340. Each closes where it starts.
  for (int p : {2, 3}) {
    const std::vector<double> s = Stored_Outline(p);
    std::size_t at = 0;
    while (s[at] != 4) ++at;
    const Contour_Walk w = Walk_Contour(s, at);
    EXPECT_TRUE(w.closed) << "part " << p;
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (const auto& [x, y] : w.points) {
      xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    EXPECT_DOUBLE_EQ(xmax - xmin, p == 2 ? 436 : 440) << "part " << p;
    EXPECT_DOUBLE_EQ(ymax - ymin, p == 2 ? 336 : 340) << "part " << p;
  }
}

// Cut plates by the table's fixed text and by the entered shape, and the sloped short pipe.
TEST_F(Shapes_Run_Test, CutPlatesAndTheSlopedShortPipe) {
  Entered_Sizes[16] = 500;  // the disc's diameter
  Run("切板_丸");
  EXPECT_EQ(Areas(1), (std::vector<double>{0.2}));  // π × 0.25² = 0.196
  Run("切板_角");
  EXPECT_EQ(Areas(1), (std::vector<double>{0.12}));
  // Eight corners of the entry form, C1-C7 and the eighth in R8's slot.
  const double corners[] = {10, 20, 30, 40, 50, 60, 70};
  for (std::size_t k = 0; k < 7; ++k) Entered_Sizes[31 + k] = corners[k];
  Entered_Sizes[23] = 80;
  Run("切板_角角");
  // 400 × 300 less the notches 20 × 10, 30 × 40, 60 × 50 and 70 × 80: 120000 - 10000 mm².
  EXPECT_EQ(Areas(1), (std::vector<double>{0.11}));
  EXPECT_EQ(Plates(Stored_Outline(1)), 1);

  Entered_Sizes = {};
  Entered_Sizes[0] = Shapes_W;
  Entered_Sizes[1] = Shapes_H;
  Entered_Sizes[12] = Shapes_L + 2 * Shapes_F;
  Run("勾配_短管");
  EXPECT_EQ(Part_Count[0], 1);
  EXPECT_EQ(Areas(1), (std::vector<double>{0.41, 0.41, 0.31, 0.31}));
  EXPECT_EQ(Plates(Stored_Outline(1)), 4);
}

// Registering an item stores the plasma area its development gives: the four plates of the straight
// duct, 0.41 + 0.41 + 0.31 + 0.31.
TEST_F(Shapes_Run_Test, ARegisteredStraightDuctCarriesItsPlasmaArea) {
  Tenkai_Settings_Install();  // the development as the program installs it, the registration reaching it
  Teisyaku_Itadori = 1;
  Entered_Shape("定尺");
  Heibei_Calc_Item(Entered_Form_Item());
  EXPECT_DOUBLE_EQ(Plasma_Heibei, 1.44);
  vb::Unload(Input_F);
}

}  // namespace
}  // namespace mrx6
