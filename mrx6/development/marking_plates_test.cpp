// Marked plates for a person to look at: a short duct, a six-face box and an elbow are developed by their
// own developments with the marking builders installed, and each stored part is drawn plate by plate with
// its marking entries over it (the start point of line 1 in red, of line 2 in blue, each with a stroke as
// long as its line along the text's angle) into PNGs under the test output folder. Every marked plate's
// two text lines must start on the plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/box_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/elbow/elbow.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/elbow/marking_texts.h"
#include "mrx6/development/fixture_pipe/marking_texts.h"
#include "mrx6/development/marking/texts.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/entry/item_inputs.h"
#include "platform/files/test_folder.h"
#include "platform/picture/picture.h"
#include "platform/text/vb_string.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace marking_plates_test {
namespace {

// One plate of a stored part: its outline's corner points in the plate's own coordinates.
struct Plate_Outline {
  std::vector<std::pair<double, double>> points;
  double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
};

// The outer contour of each plate of stored part p, in plate order (openings are passed over).
std::vector<Plate_Outline> Stored_Plates(int p) {
  std::vector<double> s;
  for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[static_cast<std::size_t>(p)]); ++i) s.push_back(Item_Zahyou(p, i));
  std::vector<Plate_Outline> plates;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != 99) continue;
    std::size_t at = i + 1;
    while (at < s.size() && s[at] != 4) at += s[at] == 5 ? 3 : 1;
    if (at >= s.size()) break;
    Plate_Outline plate;
    plate.points = Walk_Contour(s, at).points;
    for (const auto& [x, y] : plate.points) {
      plate.x0 = std::min(plate.x0, x), plate.x1 = std::max(plate.x1, x);
      plate.y0 = std::min(plate.y0, y), plate.y1 = std::max(plate.y1, y);
    }
    plates.push_back(plate);
    i = at;
  }
  return plates;
}

// Letters of the usual kind, both lines on, characters 3 × 3 so a person can read the blocks' extent.
void Marking_Settings_For_Pictures() {
  Marking_Values& s = Marking_Settings;
  s.ﾏｰｷﾝｸﾞ横 = 3, s.ﾏｰｷﾝｸﾞ縦 = 3, s.ﾏｰｷﾝｸﾞ移動距離 = 20, s.ﾏｰｷﾝｸﾞ行間 = 10;
  s.印刷_表示横 = 3, s.印刷_表示縦 = 3, s.印刷_表示移動距離 = 20, s.印刷_表示行間 = 10;
  s.文字列1 = -1, s.文字列2 = -1, s.文字列2_サイズ = 1, s.ﾏｰｷﾝｸﾞ印字設定 = 1;
  Marking_PlateText = {"T", "B", "L", "R", "F", "K", "Z"};
  ItaNo_Hyphen = "-";
  Marking_Install();
  Marking_Texts_Install();
  Erubo_Marking_Install();
}

std::string Trimmed(const std::string& text) { return vb::RTrim(text); }

// Draws the plates side by side with the record's marking entries (entry n on plate n) and checks that
// both lines of every marked plate start on it. Returns the number of marked plates.
int Draw_And_Check(const std::string& name, const std::vector<Plate_Outline>& plates, const Tenkai_Marking_Rec& rec) {
  const double gap = 100, wd = Marking_Settings.ﾏｰｷﾝｸﾞ横;
  double width = gap, top = 0, bottom = 0;
  for (const Plate_Outline& p : plates) {
    width += p.x1 - p.x0 + gap;
    top = std::max(top, p.y1), bottom = std::min(bottom, p.y0);
  }
  const double height = top - bottom + 2 * gap;
  vb::Picture pic;
  const double twips_per_mm = std::max(1.0, 24000 / width);
  pic.SetPictureSize(width * twips_per_mm, height * twips_per_mm);
  pic.Scale(0, top + gap, width, bottom - gap);
  pic.state.FontSize = 8;

  int marked = 0;
  double ox = gap;
  for (std::size_t k = 0; k < plates.size(); ++k) {
    const Plate_Outline& p = plates[k];
    const double dx = ox - p.x0;
    for (std::size_t i = 1; i < p.points.size(); ++i) {
      pic.Line(p.points[i - 1].first + dx, p.points[i - 1].second, p.points[i].first + dx, p.points[i].second,
               vb::vbBlack);
    }
    const std::size_t n = k + 1;
    if (n < rec.Marking.size() && (rec.Marking[n].Len1 > 0 || rec.Marking[n].Len2 > 0)) {
      const Tenkai_Marking_Entry& e = rec.Marking[n];
      SCOPED_TRACE(name + " plate " + std::to_string(n));
      ++marked;
      const double a = e.Angle * 3.14159265358979323846 / 180;
      auto line = [&](double x, double y, int16_t len, vb::Color c, const std::string& text) {
        if (len == 0) return;
        EXPECT_GE(x, p.x0);
        EXPECT_LE(x, p.x1);
        EXPECT_GE(y, p.y0);
        EXPECT_LE(y, p.y1);
        const double l = len * 9 * wd;
        pic.Circle(x + dx, y, 6, c);
        pic.Line(x + dx, y, x + dx + l * std::cos(a), y + l * std::sin(a), c);
        pic.CurrentX = x + dx;
        pic.CurrentY = y - 8;
        pic.state.ForeColor = c;
        pic.Print(Trimmed(text));
      };
      line(e.X1, e.Y1, e.Len1, vb::vbRed, e.Text1);
      line(e.X2, e.Y2, e.Len2, vb::vbBlue, e.Text2);
    }
    ox += p.x1 - p.x0 + gap;
  }
  if (!vb::testing::PicturesWanted()) return marked;
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  const auto dir =
      std::filesystem::path(out ? out : std::filesystem::temp_directory_path().string()) / "marked_plates";
  std::filesystem::create_directories(dir);
  vb::WritePng(pic, (dir / (name + ".png")).string());
  return marked;
}

// The same for stored part 1 of the item developed last.
int Draw_And_Check(const std::string& name) { return Draw_And_Check(name, Stored_Plates(1), Item_Marking[1]); }

// A plain rectangle w × l with its corner at the origin.
Plate_Outline Rectangle(double w, double l) {
  Plate_Outline p;
  p.points = {{0, 0}, {w, 0}, {w, l}, {0, l}, {0, 0}};
  p.x0 = 0, p.y0 = 0, p.x1 = w, p.y1 = l;
  return p;
}

// The box fixture's duct (W 400, H 300, L 1000) through the development run.
class Marked_Box_Test : public Tenkai_Box_Test {
 protected:
  void SetUp() override {
    Tenkai_Box_Test::SetUp();
    EnkoBun_Tbl[1].最大サイズ = 100000;
    EnkoBun_Tbl[1].分割数 = 72;
    Rakka_Haze = -1;
    Marking_Settings_For_Pictures();
    Marking_ItemText = "12";
  }
  static void Run(const std::string& shape, double length) {
    Entered_Sizes = {};
    Entered_Sizes[0] = Box_W;
    Entered_Sizes[1] = Box_H;
    Entered_Sizes[12] = length;
    Tenkai_Shape = shape;
    Entered_Shape(Tenkai_Shape);
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
  }
};

TEST_F(Marked_Box_Test, ShortDuctAndSixFaceBoxCarryOneTextPerPlate) {
  Teisyaku_Itadori = 1;
  // The length entered includes both flange margins of 15.
  Run("短管", Box_L + 2 * Shapes_F);
  EXPECT_EQ(Draw_And_Check("short_duct_four_plates"), 4);
  Box_ItaTori = 5;
  Run("6面ﾎﾞｯｸｽ", Box_L);
  EXPECT_EQ(Draw_And_Check("six_face_box_six_plates"), 6);
}

// The plate fixture's elbow developed whole by its development: top, bottom and the two cheeks.
class Marked_Elbow_Test : public Erubo_Plate_Test {
 protected:
  void SetUp() override {
    Erubo_Plate_Test::SetUp();
    HazeCut_Rec& w = HazeCut_Table[2];
    w.Vノッチ_ha1 = 10;
    w.Vノッチ_ha2 = 7;
    w.勾配カット_ha1 = w.円弧勾配カット_ha1 = 10;
    Bunkatu_Su = {1, 0};
    Tuma_Set.ﾂﾏ板長さ_1枚取 = 3000;
    TumaIta_Bunkatu = 1;
    Muki_LR = "左";
    Marking_Settings_For_Pictures();
    Marking_ItemText = "12";
  }
};

TEST_F(Marked_Elbow_Test, ElbowCheeksCarryTheirTexts) {
  Lang_Words_Set("日本語");
  Entered_Joint(2, "FG");
  Entered_Sizes[16] = 150;
  Entered_Sizes[17] = 550;
  Part_Next();
  double ri = 0, ro = 0, leg = 0;
  Tenkai_Erubo(Part_View, ri, ro, leg);
  Part_Close(Part_View);
  EXPECT_EQ(Draw_And_Check("elbow_cheeks"), 4);
  // A left-hand elbow shows its right cheek first; texts are stored in full width.
  EXPECT_EQ(Trimmed(Item_Marking[1].Marking[3].Text2), "１２－Ｒ");
  EXPECT_EQ(Trimmed(Item_Marking[1].Marking[4].Text2), "１２－Ｌ");
}

// The same elbow closed at end 2: its cheeks wrap round in two pieces, the near one lettered first and
// the far one read from its other end, turned over.
TEST_F(Marked_Elbow_Test, WrapAroundCheekPiecesCarryTheirTexts) {
  Lang_Words_Set("日本語");
  Entered_Joint(2, Word_Close);
  TumaIta_Bunkatu = 2;
  Entered_Sizes[16] = 150;
  Entered_Sizes[17] = 550;
  Part_Next();
  double ri = 0, ro = 0, leg = 0;
  Tenkai_Erubo(Part_View, ri, ro, leg);
  Part_Close(Part_View);
  EXPECT_EQ(Draw_And_Check("elbow_wrap_around_cheek"), 4);
  EXPECT_EQ(Trimmed(Item_Marking[1].Marking[3].Text2), "１２－Ｌ");
  EXPECT_EQ(Trimmed(Item_Marking[1].Marking[4].Text2), "１２－Ｒ");
  EXPECT_DOUBLE_EQ(Item_Marking[1].Marking[4].Angle, 180);
}

// A fixture stub W 400 × H 300, 200 long, whose development is still to come: its plates laid by hand as
// the plate taking cuts them, the texts from the stub's own builder. Taken in one sheet the girth is
// 2 × (400 + 300) = 1400 and the text stands on the top face past the first side face (300 + 400/2 = 500).
TEST_F(Marked_Box_Test, FixtureStubTakenInOneSheetAndInFour) {
  // The stub's builder reads the shape's marking row from its family's descriptor, as the start-up
  // registers it.
  Register_Shape_Families(MRX6_Catalogue());
  Tenkai_Shape = "器具短管";
  Entered_Sizes = {};
  Entered_Sizes[0] = 400;
  Entered_Sizes[1] = 300;
  for (std::size_t k = 0; k < 2; ++k) Part_Copies.CM_Block[k] = Part_Block[k] / 10;
  Kigu_Itadori = 3;
  Marking_Now = {};
  Making_KiguTan(Part_View);
  EXPECT_EQ(Draw_And_Check("fixture_stub_one_sheet", {Rectangle(1400, 200)}, Marking_Now), 1);
  // Both lines centred on 500: a character is 9 × 3 long, line 2 "12" two characters.
  const Tenkai_Marking_Entry& e = Marking_Now.Marking[1];
  EXPECT_DOUBLE_EQ(e.X1, 500 - e.Len1 * 27 / 2.0);
  EXPECT_EQ(e.Len2, 2);
  EXPECT_DOUBLE_EQ(e.X2, 500 - 27);

  Kigu_Itadori = 1;
  Marking_Now = {};
  Making_KiguTan(Part_View);
  EXPECT_EQ(Draw_And_Check("fixture_stub_four_plates",
                           {Rectangle(400, 200), Rectangle(400, 200), Rectangle(300, 200), Rectangle(300, 200)},
                           Marking_Now),
            4);
}

}  // namespace
}  // namespace marking_plates_test
}  // namespace mrx6
