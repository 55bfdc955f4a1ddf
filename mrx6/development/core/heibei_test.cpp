#include "mrx6/development/core/heibei.h"

#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"

#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "platform/forms/forms_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

class Tenkai_Heibei_Test : public vb::FormsTest, public Part_Block_Fixture {
 protected:
  void SetUp() override {
    vb::FormsTest::SetUp();
    Reset_Development_And_Entry_State();
    // The flat plates' area formulas are the shapes' descriptor rows, which the start-up registers.
    Register_Shape_Families(MRX6_Catalogue());
  }
  void TearDown() override {
    vb::FormsTest::TearDown();
    Reset_Development_And_Entry_State();
  }
  // Plate areas 1-8 of Kind_Now.
  static std::vector<double> Plates() { return {Kind_Now.begin() + 9, Kind_Now.begin() + 17}; }
  // Sizes in millimetres into the metre copy the base areas are handed.
  void Size_MM(int slot, double mm) { Part_Copies.M_Block[static_cast<std::size_t>(slot)] = mm / 1000; }
};

// Each strip alone in a fresh part: what it books into entry 1.
TEST_F(Tenkai_Heibei_Test, StripAreas) {
  struct Case {
    double length, width, angle;
    std::string kind;
    double haze, setu;
  };
  // The ring sector between 600 and 500 mm over 90 degrees: PI·(0.36 - 0.25)/4.
  const double sector = PI * (0.36 - 0.25) / 4;
  const Case cases[] = {
      {1000, 10, 0, "ハゼ", 0.01, 0},
      {2000, 25, 0, "接続口", 0, 0.05},
      {600, 500, 90, "ハゼ", sector, 0},
      {500, 600, 90, "ハゼ", sector, 0},  // the radii either way round
      {600, 500, -30, "ハゼ", 0, 0},
      {1000, 10, 0, "ﾊｾﾞ", 0, 0},  // half-width kana is another kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " " + std::to_string(c.angle));
    Heibei_Entries_Clear();
    Heibei_Add(c.length, c.width, c.angle, c.kind);
    // Every strip opens the entry, whatever it books.
    EXPECT_EQ(Heibei_Index, 1);
    EXPECT_EQ(Heibei_Open, -1);
    EXPECT_NEAR(Heibei_Haze[1], c.haze, 1e-15);
    EXPECT_NEAR(Heibei_Setu[1], c.setu, 1e-15);
  }
}

// Strips go to one plate's entry until an inner-shape line ends it; the next strip opens the next entry.
TEST_F(Tenkai_Heibei_Test, InnerShapeLinesEndThePlateEntry) {
  Heibei_Add(1000, 10, 0, "ハゼ");
  Heibei_Add(500, 10, 0, "ハゼ");
  Heibei_Add(1000, 30, 0, "接続口");
  Kei_Move(100, 0);
  Kei_Move(0, 100);  // a second line with no strip between opens nothing
  Heibei_Add(2000, 10, 0, "ハゼ");
  Kei_Line(5, 5);
  Heibei_Add(400, 10, 0, "接続口");
  EXPECT_EQ(Heibei_Index, 3);
  EXPECT_DOUBLE_EQ(Heibei_Haze[1], 0.015);
  EXPECT_DOUBLE_EQ(Heibei_Setu[1], 0.03);
  EXPECT_DOUBLE_EQ(Heibei_Haze[2], 0.02);
  EXPECT_DOUBLE_EQ(Heibei_Setu[3], 0.004);
  EXPECT_EQ(Heibei_Haze[0], 0);
}

TEST_F(Tenkai_Heibei_Test, ANinthPlateEntryEndsTheRun) {
  for (int k = 1; k <= 8; ++k) {
    Heibei_Add(1000, 10, 0, "ハゼ");
    Kei_Move(1, 0);
  }
  EXPECT_THROW(Heibei_Add(1000, 10, 0, "ハゼ"), Tenkai_Error);
  EXPECT_EQ(Heibei_Index, 8);
  EXPECT_DOUBLE_EQ(Heibei_Haze[8], 0.01);
}

// The close adds the strips the two settings ask for and rounds every plate to 0.01 m².
TEST_F(Tenkai_Heibei_Test, PartTotalBySettingsAndRounding) {
  struct Case {
    int16_t haze, setu;
    double plate1;
  };
  // Plate 1: base 1.0, seam strips 0.123, connection strips 0.2.
  const Case cases[] = {
      {-1, -1, 1.32},  // 1.323
      {-1, 0, 1.12},   // 1.123
      {0, -1, 1.2},
      {0, 0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.haze) + " " + std::to_string(c.setu));
    Kind_Now = {};
    Kind_Now[9] = 1.0;
    Kind_Now[10] = 1.234;
    Kind_Now[11] = 1.235;
    Kind_Now[12] = -1.234;  // Int(-123.4 + 0.5) = -123
    Kind_Now[16] = 0.785398;
    Heibei_Entries_Clear();
    Heibei_Haze[0] = 5;  // entry 0 belongs to no plate
    Heibei_Setu[0] = 5;
    Heibei_Haze[1] = 0.123;
    Heibei_Setu[1] = 0.2;
    ハゼM2 = c.haze;
    接続口M2 = c.setu;
    Heibei_PartTotal();
    EXPECT_EQ(Plates(), (std::vector<double>{c.plate1, 1.23, 1.24, -1.23, 0, 0, 0, 0.79}));
    EXPECT_EQ(Kind_Now[8], 0);
  }
}

// A part closed through the streams: base area and strips reach the stored kind record rounded.
TEST_F(Tenkai_Heibei_Test, ClosedPartCarriesItsRoundedPlates) {
  ハゼM2 = -1;
  接続口M2 = 0;
  Part_Count = {1, 1};
  Part_Next();
  Size_MM(0, 1000);
  Size_MM(1, 500);
  Size_MM(12, 2000);
  Heibei_5Box(Part_Copies.M, 6);
  Heibei_Add(2000, 7, 0, "ハゼ");  // plate 1 gets 0.014
  Heibei_Add(1000, 30, 0, "接続口");  // left out: 接続口㎡ is off
  Kei_Move(10, 0);
  Heibei_Add(2000, 7, 0, "ハゼ");
  Part_Close(Part_View);
  const auto& k = Item_Kind[1];
  EXPECT_EQ(std::vector<double>(k.begin() + 9, k.begin() + 17), (std::vector<double>{2.01, 1.01, 1, 0.5, 0.5, 0, 0, 0}));
}

// Base areas against rectangle areas worked by hand: W1 1000, H1 500, H2 400, L1 2000 mm, flange margins
// 30 mm at both ends (Le = 2.06 m).
TEST_F(Tenkai_Heibei_Test, BaseAreas) {
  struct Case {
    const char* what;
    void (*run)(const Size_View& m);
    std::vector<double> plates;
  };
  const Case cases[] = {
      {"直管 0", [](const Size_View& m) { Teisyaku_Itadori = 0; Heibei_Tyokkan(m); }, {2.06, 2.06, 1.03, 1.03, 0, 0, 0, 0}},
      {"直管 1", [](const Size_View& m) { Teisyaku_Itadori = 1; Heibei_Tyokkan(m); }, {2.06, 2.06, 1.03, 1.03, 0, 0, 0, 0}},
      {"直管 2", [](const Size_View& m) { Teisyaku_Itadori = 2; Heibei_Tyokkan(m); }, {3.09, 3.09, 0, 0, 0, 0, 0, 0}},
      {"直管 3", [](const Size_View& m) { Teisyaku_Itadori = 3; Heibei_Tyokkan(m); }, {4.12, 2.06, 0, 0, 0, 0, 0, 0}},
      {"直管 4", [](const Size_View& m) { Teisyaku_Itadori = 4; Heibei_Tyokkan(m); }, {6.18, 0, 0, 0, 0, 0, 0, 0}},
      {"直管 -1", [](const Size_View& m) { Teisyaku_Itadori = -1; Heibei_Tyokkan(m); }, {0, 0, 0, 0, 0, 0, 0, 0}},
      // ｸﾞﾙ巻き: the bare length, end plates 300 mm.
      {"ｸﾞﾙ 3", [](const Size_View& m) { Heibei_Tyokkan_Guru(m, 3, 300); }, {2, 2, 0.15, 0, 0, 0, 0, 0}},
      {"ｸﾞﾙ 4", [](const Size_View& m) { Heibei_Tyokkan_Guru(m, 4, 300); }, {2, 2, 0.15, 0.15, 0, 0, 0, 0}},
      {"ｸﾞﾙ 5", [](const Size_View& m) { Heibei_Tyokkan_Guru(m, 5, 300); }, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"5面 1", [](const Size_View& m) { Heibei_5Box(m, 1); }, {2, 3, 0, 0, 0, 0, 0, 0}},
      {"5面 4", [](const Size_View& m) { Heibei_5Box(m, 4); }, {2, 1.5, 1.5, 0, 0, 0, 0, 0}},
      {"5面 5", [](const Size_View& m) { Heibei_5Box(m, 5); }, {3, 1, 1, 0, 0, 0, 0, 0}},
      {"5面 6", [](const Size_View& m) { Heibei_5Box(m, 6); }, {2, 1, 1, 0.5, 0.5, 0, 0, 0}},
      {"5面 7", [](const Size_View& m) { Heibei_5Box(m, 7); }, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"6面 2", [](const Size_View& m) { Heibei_6Box(m, 2); }, {2, 2, 3, 0, 0, 0, 0, 0}},
      {"6面 3", [](const Size_View& m) { Heibei_6Box(m, 3); }, {2, 2, 1.5, 1.5, 0, 0, 0, 0}},
      {"6面 5", [](const Size_View& m) { Heibei_6Box(m, 5); }, {2, 2, 1, 1, 0.5, 0.5, 0, 0}},
      {"6面 0", [](const Size_View& m) { Heibei_6Box(m, 0); }, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"BL5面 2", [](const Size_View& m) { Heibei_BL5Box(m, 2); }, {3, 1, 1, 0, 0, 0, 0, 0}},
      {"BL5面 3", [](const Size_View& m) { Heibei_BL5Box(m, 3); }, {4, 0.5, 0.5, 0, 0, 0, 0, 0}},
      {"BL5面 5", [](const Size_View& m) { Heibei_BL5Box(m, 5); }, {2, 0.5, 0.5, 1, 1, 0, 0, 0}},
      {"BL5面 6", [](const Size_View& m) { Heibei_BL5Box(m, 6); }, {0, 0, 0, 0, 0, 0, 0, 0}},
      // 勾配_短管 with slot 40 = 750: the sloped plate is √(1² + 0.75²) = 1.25 m wide.
      {"勾配", [](const Size_View& m) { Heibei_KoubaiTankan(m); }, {2.575, 2.06, 1.03, 0.824, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kind_Now = {};
    Size_MM(0, 1000);
    Size_MM(1, 500);
    Size_MM(3, 400);
    Size_MM(12, 2000);
    Size_MM(40, 750);
    FG_Siro[1].FG_W = 30;
    FG_Siro[2].FG_W = 30;
    c.run(Part_Copies.M);
    const std::vector<double> got = Plates();
    for (std::size_t k = 0; k < 8; ++k) EXPECT_NEAR(got[k], c.plates[k], 1e-12) << "plate " << k + 1;
  }
}

// 変形ﾎﾞｯｸｽ_T: W1 1000, H1 500, L1 2000; the rectangles above the shoulders 200 × 300
// (slots 8, 31) and 100 × 500 (slots 9, 33).
TEST_F(Tenkai_Heibei_Test, VariantBoxT) {
  const struct {
    int16_t mode;
    std::vector<double> plates;
  } cases[] = {
      // 2 - 0.06 - 0.05 = 1.89 for the two faces.
      {1, {1.89, 1.89, 3, 0, 0, 0, 0, 0}},
      // (0.2 + 0.3 + 0.4 + 0.1 + 0.5)·0.5 and (0.6 + 0.7 + 2)·0.5.
      {2, {1.89, 1.89, 0.75, 1.65, 0, 0, 0, 0}},
      {3, {1.89, 1.89, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    Kind_Now = {};
    for (auto [slot, mm] : {std::pair{0, 1000.0}, {1, 500.0}, {12, 2000.0}, {8, 200.0}, {31, 300.0}, {9, 100.0},
                            {32, 400.0}, {33, 500.0}, {28, 600.0}, {29, 700.0}}) {
      Size_MM(slot, mm);
    }
    Heibei_HBoxT(Part_Copies.M, c.mode);
    const std::vector<double> got = Plates();
    for (std::size_t k = 0; k < 8; ++k) EXPECT_NEAR(got[k], c.plates[k], 1e-12) << "plate " << k + 1;
  }
}

// Closing and cut plates, 1000 × 500: margins count only on the closing-plate items.
TEST_F(Tenkai_Heibei_Test, ClosingAndCutPlates) {
  Heishiban_Set.フランジふかしシロ = 20;
  Heishiban_Set.共板立上シロ = 15;
  Heishiban_Set.共板返しシロ = 10;
  const struct {
    const char* shape;
    double plate1;
  } closing[] = {
      {"閉止板FG", 0.5 + 3 * 0.02},       // the rim 2·(1 + 0.5) m times 20 mm
      {"閉止板共板", 0.5 + 3 * 0.025},
      {"定尺", 0.5},                      // a straight piece's blanked end
  };
  for (const auto& c : closing) {
    SCOPED_TRACE(c.shape);
    Kind_Now = {};
    Entered_Shape(c.shape);
    Size_MM(0, 1000);
    Size_MM(1, 500);
    Heibei_Heishiban(Part_Copies.M);
    EXPECT_NEAR(Kind_Now[9], c.plate1, 1e-12);
  }

  // Corners 100 × 50, 60 × 40, 30 × 20 and 10 × 10 (slots 31-36, 23 and 37): 0.005 + 0.0024 + 0.0006 +
  // 0.0001 = 0.0081 m².
  const struct {
    const char* name;
    double plate1;
  } cut[] = {
      {"切板_丸", PI * 0.25},  // diameter 1000 in slot 16
      {"切板_角", 0.5},
      {"切板_角角", 0.5 - 0.0081},
      {"切板_角直", 0.5 - 0.0081 / 2},
      // Radii 100, 50, 60, 40 mm: the square corners 0.0177 m² give way to quarter circles.
      {"切板_角R", 0.5 - 0.0177 + PI / 4 * 0.0177},
      {"切板_他", 7},
  };
  for (const auto& c : cut) {
    SCOPED_TRACE(c.name);
    Kind_Now = {};
    Kind_Now[9] = 7;
    for (auto [slot, mm] : {std::pair{0, 1000.0}, {1, 500.0}, {16, 1000.0}, {31, 100.0}, {32, 50.0}, {33, 60.0},
                            {34, 40.0}, {35, 30.0}, {36, 20.0}, {23, 10.0}, {37, 10.0}}) {
      Size_MM(slot, mm);
    }
    Heibei_KiriIta(Part_Copies.M, c.name);
    EXPECT_NEAR(Kind_Now[9], c.plate1, 1e-12);
  }
  // The round cut plate closes at 0.79.
  Kind_Now = {};
  Size_MM(16, 1000);
  Heibei_KiriIta(Part_Copies.M, "切板_丸");
  Heibei_PartTotal();
  EXPECT_EQ(Kind_Now[9], 0.79);
}

}  // namespace
}  // namespace mrx6
