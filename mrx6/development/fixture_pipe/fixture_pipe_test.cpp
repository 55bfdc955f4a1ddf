#include "mrx6/development/fixture_pipe/fixture_pipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/shape3_state.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/development/fixture_pipe/step_notch.h"
#include "mrx6/development/core/view.h"
#include "mrx6/development/part_block_fixture.h"
#include "mrx6/common/stored_names.h"

namespace mrx6 {
namespace kigutan_test {

const std::string N = Tuma_Cut_None, G = Tuma_Cut_Slope, Sq = Tuma_Cut_Square, V = Tuma_Cut_V,
                  K2 = Tuma_Cut_Skew;

// The collar profile of one face by hand: the rise over the lead, the collar's step, the fall over the last
// 7 mm (the stepped-notch edge), as the area between the profile and the face's top line.
double Profile_Area(double lead, double collar, double tail, double rise, double step) {
  return rise * (lead / 2 + collar + tail - 7 + 7.0 / 2) + step * (collar - 2);
}

// The fixture stub of the shop check: W1 400 × H1 300, L1 150, bottom band C1 30, end 1 joined FG with a
// flange A = 0; the inner collar, when there is one, W2 300 and H2 200 with leads, tails and rises of 50
// and a step of 10.
class KiguTan_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Entered_End(1, "FG", 0, 0);
    HazeCut_Table[2].ﾊｾﾞ抜きｶｯﾄ_ha2 = 15;
    Stub("器具短管", 400, 300, 150, 30);
  }
  void Stub(const std::string& shape, double w1, double h1, double l1, double c1) {
    Shape(shape);
    Entered_Sizes = {};
    Entered_Sizes[0] = w1, Entered_Sizes[1] = h1, Entered_Sizes[12] = l1, Entered_Sizes[31] = c1;
    Entered_Sizes[2] = 300, Entered_Sizes[3] = 200;
    for (std::size_t k = 32; k <= 35; ++k) Entered_Sizes[k] = 50;
    Entered_Sizes[36] = 10;
    // The sizes the part set-up makes, for the tables read without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
  void Develop(int16_t plates) {
    Lists_Empty();
    Kind_Now = {};
    Kigu_Itadori = plates;
    Tenkai_KiguTan(Part_View);
  }
  static std::vector<std::vector<double>> Contours() { return Split_Contours(Stream(Outline_List, Outline_Cnt)); }
  static void Expect_Closed(std::size_t count) {
    const auto contours = Contours();
    ASSERT_EQ(contours.size(), count);
    Expect_Contours_Closed(contours);
  }
  static bool Has_Code(const std::vector<double>& contour, double code) {
    for (std::size_t j = 3; j < contour.size(); j += (contour[j] == 2 || contour[j] == 3) ? 5 : 3)
      if (contour[j] == code) return true;
    return false;
  }
};

// The plates' areas by layout: the band C1 is left out of the two- and one-plate layouts and kept in the
// four-plate one; a flange A restores the plate to the full length L1.
TEST_F(KiguTan_Test, AreasByLayout) {
  struct Case {
    int16_t plates;
    double a;
    std::size_t contours;
    double area1, area2;
  };
  for (const Case& c : {Case{3, 0, 1, 2 * 700.0 * 120 / 1e6, 0},  // 0.168
                        Case{2, 0, 2, 700.0 * 120 / 1e6, 700.0 * 120 / 1e6},
                        Case{1, 0, 4, 400.0 * 150 / 1e6, 400.0 * 150 / 1e6},
                        Case{1, 20, 4, 400.0 * 150 / 1e6, 400.0 * 150 / 1e6},
                        Case{2, 20, 2, 700.0 * 120 / 1e6, 700.0 * 120 / 1e6},
                        Case{3, 20, 1, 1400.0 * 120 / 1e6, 0}}) {
    SCOPED_TRACE(std::to_string(c.plates) + " A " + std::to_string(c.a));
    Entered_End(1, "FG", c.a, 0);
    Develop(c.plates);
    EXPECT_EQ(Tyoku_Len1, c.a);
    EXPECT_EQ(Setu_No1, 1);
    EXPECT_NEAR(Plate_Area(1), c.area1, 1e-12);
    EXPECT_NEAR(Plate_Area(2), c.area2, 1e-12);
    Expect_Closed(c.contours);
  }
  EXPECT_NEAR(2 * 700.0 * 120 / 1e6, 0.168, 1e-12);
}

// The four-plate layout's W plates: a band of 0 marks the side seams 5120 and 4096 and leaves the bottom
// unmarked; a band carries the bottom's 3072. Its inner shape runs the band, the top line, the joint part.
TEST_F(KiguTan_Test, FourPlatesEdgeMarksAndInnerShape) {
  Develop(1);
  auto plate1 = Contours().at(0);
  EXPECT_EQ(std::vector<double>(plate1.end() - 4, plate1.end()), (std::vector<double>{3073, -400, 0, 253}));
  // The seam runs take the start mark (5120, the W mark 2048 on the run) and the end mark (4096, the H
  // mark 1024) only without a band.
  EXPECT_FALSE(Has_Code(plate1, 2049));
  EXPECT_FALSE(Has_Code(plate1, 1025));
  const Entries kei{99, 4, 0, 0, 1, 0, 30, 1, 400, 0, 20, -400, 0, 1, 0, 120, 1, 400, 0, 20, -400, 0,
                    1, 0, 0, 1, 400, 0, 1, 0, 0, 1, 0, -150, 254};
  for (std::size_t i = 0; i < kei.size(); ++i) EXPECT_EQ(Kei_List[i], kei[i]) << "kei entry " << i;

  Entered_Sizes[31] = 0;
  Develop(1);
  plate1 = Contours().at(0);
  EXPECT_EQ(std::vector<double>(plate1.end() - 4, plate1.end()), (std::vector<double>{1, -400, 0, 253}));
  EXPECT_TRUE(Has_Code(plate1, 2049));
  EXPECT_TRUE(Has_Code(plate1, 1025));
  EXPECT_EQ(Edge_Flag, 0);
  Expect_Closed(4);
}

// An inner collar: each face's top is the stepped profile, lead + collar + tail spanning the face; the
// plate gains the profile's area.
TEST_F(KiguTan_Test, InnerCollarProfiles) {
  Stub("器具短管内ﾋｮｯﾄｺ", 400, 300, 150, 30);
  Entered_End(1, std::string(Stored_In_Bend2), 20, 0);
  const double w = Profile_Area(50, 300, 50, 50, 10), h = Profile_Area(50, 200, 50, 50, 10);
  Develop(1);
  EXPECT_NEAR(Plate_Area(1), 400.0 * 150 / 1e6 + w / 1e6, 1e-12);
  EXPECT_NEAR(Plate_Area(2), Plate_Area(1), 1e-12);
  Expect_Closed(4);
  // The W plate's top: the profile moves over lead 50, collar 300, tail 50.
  const std::vector<double> top{1, 50, 50, 1, 2, 10, 3073, 296, 0, 1, 2, -10, 1, 43, 0, 1, 7, -50};
  const auto plate1 = Contours().at(0);
  EXPECT_NE(std::search(plate1.begin(), plate1.end(), top.begin(), top.end()), plate1.end());
  Develop(2);
  EXPECT_NEAR(Plate_Area(1), (100.0 * 700 + 20.0 * 700 + w + h) / 1e6, 1e-12);
  Expect_Closed(2);
  Develop(3);
  EXPECT_NEAR(Plate_Area(1), (100.0 * 1400 + 20.0 * 1400 + 2 * (w + h)) / 1e6, 1e-12);
  Expect_Closed(1);
  // A joint other than 内ﾋｮｯﾄｺ gives a plain connection top even on this shape.
  Entered_End(1, "FG", 20, 0);
  Develop(3);
  EXPECT_NEAR(Plate_Area(1), 1400.0 * 120 / 1e6, 1e-12);

  // A profile that does not span its face leaves the plate open: a development error naming the item,
  // the face and both spans. Face 1 (H 300): lead C5 60 + collar 200 + tail C4 50 = 310.
  Entered_End(1, std::string(Stored_In_Bend2), 20, 0);
  Entered_Sizes[35] = 60;
  try {
    Develop(3);
    ADD_FAILURE() << "no error";
  } catch (const Tenkai_Error& e) {
    EXPECT_EQ(e.id(), Tenkai_Msg::Collar_Span);
    EXPECT_EQ(e.values(), (std::vector<std::string>{"器具短管内ﾋｮｯﾄｺ", "1", "310", "300"}));
  }
}

// The collar is the joint of the item handed over, not the one the entry form's last classification
// copied into the end's record: a stored 内ﾋｮｯﾄｺ stub typed on an English screen ("In bend2") is handed
// over with the stored Japanese joint and keeps its collar; an FG stub handed after a collar was classified
// gets the plain top. The three-plate layout with A = 20: 1400 × (100 + 20) plus both profiles of each
// face, or 1400 × 120.
TEST_F(KiguTan_Test, TheCollarIsTheJointOfTheItemHandedNotOfTheLastClassification) {
  Stub("器具短管内ﾋｮｯﾄｺ", 400, 300, 150, 30);
  const double w = Profile_Area(50, 300, 50, 50, 10), h = Profile_Area(50, 200, 50, 50, 10);
  struct Case {
    const char* language;  // of the form that classified last
    const char* shown;     // the joint that form showed
    const char* handed;    // the joint of the item handed over, in the stored words
    double area;
  };
  for (const Case& c : {Case{"英語", "In bend2", "内ﾋｮｯﾄｺ", (120.0 * 1400 + 2 * (w + h)) / 1e6},
                        Case{"日本語", "内ﾋｮｯﾄｺ", "FG", 1400.0 * 120 / 1e6}}) {
    SCOPED_TRACE(std::string(c.shown) + " classified, " + c.handed + " handed");
    Entered_End(1, "FG", 20, 0);
    Handed_Over_After_Classification(c.language, 1, c.shown, c.handed);
    Develop(3);
    EXPECT_NEAR(Plate_Area(1), c.area, 1e-12);
    Expect_Closed(1);
  }
}

// No plate taking: nothing developed; a four-plate stub with a negative band: a development error.
TEST_F(KiguTan_Test, NoLayoutAndNegativeBand) {
  Develop(0);
  EXPECT_EQ(Outline_Cnt, 0);
  Entered_Sizes[31] = -5;
  try {
    Develop(1);
    ADD_FAILURE() << "no error";
  } catch (const Tenkai_Error& e) {
    EXPECT_NE(std::string(e.what()).find("器具短管"), std::string::npos) << e.what();
  }
}

// ---- The offset stub: W1 300 at the bottom, W2 200 at the top, F1 = F2 = 50, L1 200, S1 20, S2 30, no
// band, A = 0, the top and bottom plates flat (their rises 0) and the ends 200 high.
class KiguTanFure_Test : public KiguTan_Test {
 protected:
  void SetUp() override {
    KiguTan_Test::SetUp();
    TyokuSun_W1 = 0;
    Fure(300, 200, 50, 50, 20, 30, 0, 0);
  }
  void Fure(double w1, double w2, double f1, double f2, double s1, double s2, double t, double b) {
    Shape("器具短管ﾌﾚ");
    Entered_Sizes = {};
    // The top end is as much higher than the bottom as the top plate rises above the bottom plate.
    Entered_Sizes[0] = w1, Entered_Sizes[1] = 200, Entered_Sizes[3] = 200 + t - b, Entered_Sizes[2] = w2;
    Entered_Sizes[8] = f1, Entered_Sizes[9] = f2, Entered_Sizes[12] = 200;
    Entered_Sizes[28] = s1, Entered_Sizes[29] = s2, Tenchi_Top[0] = t, Tenchi_Bottom[0] = b;
    // The sizes the part set-up makes, for the tables read without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }
  void Develop_Fure() {
    Lists_Empty();
    Kind_Now = {};
    Tenkai_KiguTan_Fure(Part_View);
  }
};

// U = 30, h = 200 - 30 - 20 = 150: the plate is 300 × 20, the trapezoid 300 to 200 over the slant s, and
// 200 × 30; s = 150 flat, √(80² + 150²) = 170 with a rise of 80.
TEST_F(KiguTanFure_Test, AreasAndContours) {
  Develop_Fure();
  EXPECT_NEAR(Plate_Area(1), (300.0 * 20 + 250.0 * 150 + 200.0 * 30) / 1e6, 1e-12);
  EXPECT_NEAR(Plate_Area(1), 0.0495, 1e-12);
  Expect_Closed(4);
  // Plate 1's inner shape: the line over the lower straight, up the slant, the line under the upper
  // straight and the top line, the joint part of A = 0, back down and along the bottom.
  const Entries kei{99, 4, 0, 0, 1, 0, 20, 1, 300, 0, 20, -300, 0, 1, 50, 150, 1, 200, 0, 20, -200, 0,
                    1, 0, 30, 1, 200, 0, 20, -200, 0, 1, 0, 0, 1, 200, 0, 1, 0, 0, 1, 0, -30, 1, 50, -150,
                    1, 0, -20, 20, -300, 0, 254};
  for (std::size_t i = 0; i < kei.size(); ++i) EXPECT_EQ(Kei_List[i], kei[i]) << "kei entry " << i;
  Fure(300, 200, 50, 50, 20, 30, 80, 0);
  Develop_Fure();
  EXPECT_NEAR(Plate_Area(1), (300.0 * 20 + 250.0 * 170 + 200.0 * 30) / 1e6, 1e-12);
  EXPECT_NEAR(Plate_Area(1), 0.0545, 1e-12);
  EXPECT_NEAR(Plate_Area(2), 0.0495, 1e-12);
  Expect_Closed(4);
  // A top that does not meet the bottom through the offsets: a development error.
  Entered_Sizes[9] = 40;
  EXPECT_THROW(Develop_Fure(), Tenkai_Error);
  // F1 = -30 under a wider bottom: Fa = -30 (and Fb = 130 to meet it), the plate starts at x = 30.
  Fure(300, 200, -30, 130, 20, 30, 0, 0);
  Develop_Fure();
  EXPECT_EQ(Outline_List[2], 30);
  Expect_Closed(4);
}

// The plain offset stub joined 内ﾋｮｯﾄｺ: the collar's lead, tail, rise and step are the collar shape's sizes,
// so it has no profile for its top, whatever W3 (here W3 = W2, which still left its plates open by the top's
// 200): refused, the message naming the shape to enter instead.
TEST_F(KiguTanFure_Test, PlainStubJoinedWithACollarIsRefusedWithTheShapeToEnter) {
  Entered_End(1, std::string(Stored_In_Bend2), 20, 0);
  Entered_Sizes[4] = 200;
  try {
    Develop_Fure();
    ADD_FAILURE() << "no error";
  } catch (const Tenkai_Error& e) {
    EXPECT_EQ(e.id(), Tenkai_Msg::Kigutan_Fure_Collar);
    EXPECT_NE(std::string(e.what()).find("「器具短管ﾌﾚ内ﾋｮｯﾄｺ」で入力してください"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Outline_Cnt, 0);
}

// The cut words of the twelve slots by the offsets, straights and rise (S square, K sloped, N slanted
// sloped, V V notch, O none; no collar, no ears).
TEST_F(KiguTanFure_Test, CutSlotTable) {
  struct Case {
    const char* name;
    double w1, w2, f1, f2, s1, s2, c1, off;
    std::vector<std::string> slots;  // 0-11
  };
  const std::string E = Sq;  // the ear word without ears
  for (const Case& c : std::vector<Case>{
           {"flaring both sides", 300, 200, 50, 50, 20, 30, 0, 0, {Sq, G, K2, G, G, N, N, G, G, K2, G, Sq}},
           {"narrowing with F1 < 0", 300, 200, -50, 50, 20, 0, 0, 0, {Sq, G, G, E, "", "", "", "", E, K2, G, Sq}},
           {"straight sides, rise", 300, 300, 0, 0, 20, 30, 0, 10, {Sq, V, V, V, V, N, N, V, V, V, V, Sq}},
           {"straight sides, flat, short band", 300, 300, 0, 0, 20, 0, 15, 0, {Sq, N, Sq, N, "", "", "", "", N, Sq, N, Sq}},
           {"straight sides, flat, long band", 300, 300, 0, 0, 40, 30, 15, 0, {Sq, N, N, N, N, N, N, N, N, N, N, Sq}},
           {"no lower straight, rise", 300, 300, 0, 0, 0, 30, 0, 10, {"", "", Sq, V, V, N, N, V, Sq, Sq, "", ""}},
           {"equal widths with offsets", 300, 300, 20, -20, 20, 30, 0, 0, {Sq, G, "", "", G, N, N, G, "", "", G, Sq}},
       }) {
    SCOPED_TRACE(c.name);
    Fure(c.w1, c.w2, c.f1, c.f2, c.s1, c.s2, 0, 0);
    Entered_Sizes[31] = c.c1;
    Tenkai_Size_Set(Development_Item(), Part_Block);
    Cut_Slots_Clear();
    KiguTanFure_Cuts(Part_View, c.off);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(Cut_Slots[i], c.slots[i]) << "slot " << i;
  }
  // Ears on the double seam turn the ear word sloped.
  Mimi_Set[2] = 2;
  Fure(300, 200, 50, 50, 20, 0, 0, 0);
  Cut_Slots_Clear();
  KiguTanFure_Cuts(Part_View, 0);
  EXPECT_EQ(Cut_Slots[3], G);
  EXPECT_EQ(Cut_Slots[8], G);
}

// Each stub through the run for a person to look at.
TEST_F(KiguTanFure_Test, RunPictures) {
  for (int16_t plates : {1, 2, 3}) {
    Stub("器具短管内ﾋｮｯﾄｺ", 400, 300, 150, 30);
    Entered_End(1, std::string(Stored_In_Bend2), 20, 0);
    Shape_Name = "器具短管内ﾋｮｯﾄｺ";
    Kigu_Itadori = plates;
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    View_Scale /= 2;
    Png(1, "kigutan_" + std::to_string(plates));
  }
  Entered_End(1, "FG", 0, 0);
  Fure(300, 200, 50, 50, 20, 30, 80, 0);
  Shape_Name = "器具短管ﾌﾚ";
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  View_Scale /= 2;
  Png(1, "kigutan_fure");
}

}  // namespace kigutan_test
}  // namespace mrx6
