// A sampler of plates built through the stream appends and drawn through the development view, written
// as SVG and PNG files into the test output folder for a person to look at: a rectangular plate with a
// square and a round opening, a small hole, a plain fold, a bend, an inner-shape line and a rib; a plate
// with a rounded corner; a plate with a connection edge, a seam edge, a seamed arc and a notched edge;
// and the same part closed again cut face up, so that its pieces come back mirrored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

std::string Sampler_Output(const std::string& name) {
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  const std::filesystem::path dir =
      std::filesystem::path(out ? out : std::filesystem::temp_directory_path().string()) / "development_sampler";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// Codes and operands that have no append of their own: piece separators, contour starts, end marks.
void Sampler_Put(Tenkai_List& list, double& count, std::initializer_list<double> values) {
  for (double v : values) list[static_cast<std::size_t>(count++)] = v;
}

// A drawn segment of the picture, its colour and style, without its direction.
struct Sampler_Seg {
  double x1, y1, x2, y2;
  vb::Color color;
  int16_t style;
};

class Tenkai_Sampler_Test : public ::testing::Test, public Part_Block_Fixture {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    // The mirroring reads the pieces of the shape from its family's descriptor, as the start-up registers it.
    Register_Shape_Families(MRX6_Catalogue());
    vb::Unload(Purazuma_F);
    EnkoBun_Tbl[1] = {100000, 72, 72};  // arcs in steps of 5 degrees
    Tenkai_Shape = "定尺";
    Teisyaku_Itadori = 4;
    Tenkai_Line_Show = -1;
    M2表示 = -1;
    // The edges of plate C: single seam 8 with V notches 6 wide and 3 deep; end 1 an FG flange of 15
    // with a return of 5 and a straight length of 30, no ears.
    HazeSiro_S = 8;
    HazeCut_Table[1].Vノッチ_ha1 = 6;
    HazeCut_Table[1].Vノッチ_ha2 = 3;
    FG_Cut = {0, 1, 1};
    Mimi_Set = {0, 1, 1};
    FG_Siro[1].FG_W = 15;
    FG_Siro[1].FG_Kaesi = 5;
    TyokuSun_W1 = 30;
    Entered_Joint(1, "FG");
  }
  void TearDown() override {
    vb::Unload(Purazuma_F);
    Reset_Development_And_Entry_State();
  }

  // Plate A, 600 × 400: a square opening 120 across and 80 high with its lower left corner at (100, 150),
  // a round opening of diameter 100 about (400, 200), a hole at (500, 320); a plain fold at x = 150 and a
  // bend at x = 450; an inner-shape line up the middle; a rib across.
  static void Plate_A() {
    Sampler_Put(Outline_List, Outline_Cnt, {99});
    Port_Add(100, 150, 120, 80, "四角");
    Port_Add(400, 200, 0, 100, "丸");
    Port_Add(500, 320, 0, 5, "丸");
    Sampler_Put(Outline_List, Outline_Cnt, {4, 0, 0});
    Outline_Add(600, 0, 0);
    Outline_Add(0, 400, 0);
    Outline_Add(-600, 0, 0);
    Outline_Add(0, -400, 0);
    Sampler_Put(Outline_List, Outline_Cnt, {253});

    Sampler_Put(Kei_List, Kei_Cnt, {99});
    Kei_Line(300, 0);
    Kei_Move(0, 400);
    Sampler_Put(Kei_List, Kei_Cnt, {254});

    Sampler_Put(Ori_List, Ori_Cnt, {99});
    Ori_Move(150, 0);
    Ori_Line(0, 400, 20000);
    Ori_Move(300, -400);
    Ori_Line(0, 400, 30000);
    Sampler_Put(Ori_List, Ori_Cnt, {253});

    Sampler_Put(Rib_List, Rib_Cnt, {99});
    Rib_Move(50, 50);
    Rib_Line(500, 300);
    Sampler_Put(Rib_List, Rib_Cnt, {253});
  }

  // Plate B, 400 × 300 with its upper right corner rounded to a radius of 100 (counter-clockwise from
  // (400, 200) about (300, 200) to (300, 300)); no inner, fold or rib lines.
  static void Plate_B() {
    Sampler_Put(Outline_List, Outline_Cnt, {99, 4, 0, 0});
    Outline_Add(400, 0, 0);
    Outline_Add(0, 200, 0);
    Outline_Add5(-100, 100, -100, 0, 2);
    Outline_Add(-300, 0, 0);
    Outline_Add(0, -300, 0);
    Sampler_Put(Outline_List, Outline_Cnt, {253});
    Sampler_Put(Kei_List, Kei_Cnt, {99, 254});
    Sampler_Put(Ori_List, Ori_Cnt, {99, 253});
    Sampler_Put(Rib_List, Rib_Cnt, {99, 253});
  }

  // Plate C, walked clockwise from its lower left corner: an FG connection edge up the left side, a seam
  // edge with V notches along the top, a seamed arc of radius 100 round the upper right corner, a plain
  // run down the right side and an edge notched at a pitch of 100 back along the bottom. The FG edge runs
  // from seam line to seam line of its corners, 300 + 2 · 8 = 316 up: flange 15 and return 5 out to the
  // left, the corner steps of 8, and back. The V notches leave 8 − 3 = 5 of the seam standing; the arc
  // steps out to its seam line at radius 108 and back. So the plate is 600 wide and 316 high; its
  // outline reaches from x −20 to 608 and from y 0 to 324.
  static void Plate_C() {
    Sampler_Put(Outline_List, Outline_Cnt, {99, 4, 0, 0});
    Setu_Edge(180, 1, "ﾊｾﾞｼﾝｸﾞﾙ", 0, 0, "カットなし", "カットなし", 300);
    Haze_Edge(500, 0, "ハゼVノッチカット", "ハゼVノッチカット", "ﾊｾﾞｼﾝｸﾞﾙ", 500);
    Haze_Arc(0, -100, 100, -100, "ハゼ直角カット", "ハゼ直角カット", "3", 0, 0);
    Outline_Add(0, -216, 0);
    Notch_Edge(600, 100, 10, 5, 20, 0, 0, -1, -1);
    Sampler_Put(Outline_List, Outline_Cnt, {253});
    Sampler_Put(Kei_List, Kei_Cnt, {99, 254});
    Sampler_Put(Ori_List, Ori_Cnt, {99, 253});
    Sampler_Put(Rib_List, Rib_Cnt, {99, 253});
  }

  void Build_Part(int16_t part, int16_t cut_face) {
    Part_Count = {2, part};  // the part slot the close writes
    Hanten_Sentaku = cut_face;
    Part_Next();
    Plate_A();
    Plate_B();
    Plate_C();
    // Plate areas in m²: A 0.6 · 0.4; B 0.4 · 0.3 less the corner square 0.1² plus its quarter circle
    // π · 0.1² / 4, 0.1179 rounded to 0.12 at the close; C 0.6 · 0.316 with the same corner, 0.1875 to
    // 0.19. The strips are not counted (the ㎡ switches are off).
    Kind_Now = {};
    const double corner = 0.1 * 0.1 - 3.14159265358979 * 0.01 / 4;
    Kind_Now[9] = 0.6 * 0.4;
    Kind_Now[10] = 0.4 * 0.3 - corner;
    Kind_Now[11] = 0.6 * 0.316 - corner;
    Part_Close(Part_View);
  }

  static void Draw(int16_t part, const std::string& name) {
    Tenkai_Bun_No = part;
    Tenkai_View_Reset();
    Tenkai_Byouga();
    vb::WriteSvg(Purazuma_F->Pic1, Sampler_Output(name + ".svg"));
    vb::WritePng(Purazuma_F->Pic1, Sampler_Output(name + ".png"), 2);
  }

  static std::vector<Sampler_Seg> Segments() {
    std::vector<Sampler_Seg> v;
    for (const vb::DrawOp& op : Purazuma_F->Pic1.DisplayList())
      if (const auto* l = std::get_if<vb::LineOp>(&op.op))
        v.push_back({l->x1, l->y1, l->x2, l->y2, l->color, op.state.DrawStyle});
    return v;
  }
};

bool Same_Segment(const Sampler_Seg& a, const Sampler_Seg& b) {
  constexpr double tol = 0.01;
  auto near = [](double p, double q) { return std::fabs(p - q) < tol; };
  const bool forward = near(a.x1, b.x1) && near(a.y1, b.y1) && near(a.x2, b.x2) && near(a.y2, b.y2);
  const bool backward = near(a.x1, b.x2) && near(a.y1, b.y2) && near(a.x2, b.x1) && near(a.y2, b.y1);
  return (forward || backward) && a.color == b.color && a.style == b.style;
}

// The segments of the piece whose picture x lies in [from, to), moved so that the piece's outline starts
// at x 0, and mirrored across its width when asked.
std::vector<Sampler_Seg> Piece_Segments(const std::vector<Sampler_Seg>& all, double from, double to, bool mirror) {
  std::vector<Sampler_Seg> piece;
  double left = 1e300, right = -1e300;
  for (const Sampler_Seg& s : all) {
    if (std::min(s.x1, s.x2) < from || std::max(s.x1, s.x2) >= to) continue;
    piece.push_back(s);
    if (s.color == vb::RGB(0, 255, 0)) {
      left = std::min({left, s.x1, s.x2});
      right = std::max({right, s.x1, s.x2});
    }
  }
  for (Sampler_Seg& s : piece) {
    s.x1 = mirror ? right - s.x1 : s.x1 - left;
    s.x2 = mirror ? right - s.x2 : s.x2 - left;
  }
  return piece;
}

TEST_F(Tenkai_Sampler_Test, ThePlatesAreDrawnClosedAndTheCutFaceCopyIsTheirMirrorImage) {
  Parts_Clear();
  Build_Part(1, -1);  // cut inner face up: 定尺 mirrors nothing
  Build_Part(2, 0);   // cut outer face up: every piece of a 定尺 is mirrored

  View_Scale = Preview_Scale(600, 400);  // 2.8 for a largest size up to 1000
  ASSERT_EQ(View_Scale, 2.8);
  Tenkai_DrawMode = "描画_通常";

  std::vector<std::vector<Sampler_Seg>> drawn;
  for (int16_t part : {1, 2}) {
    SCOPED_TRACE(part);
    Draw(part, "sampler_part" + std::to_string(part));
    drawn.push_back(Segments());
    // Every plate closes, whichever way round it is walked: the closure line's outline sums are 0.
    int closures = 0;
    for (const std::string& line : Purazuma_F->List1.Items()) {
      if (line.rfind("座標　X=", 0) != 0) continue;
      closures += 1;
      const std::size_t x = line.find("X=") + 2, y = line.find("  Y=") + 4;
      EXPECT_NEAR(std::stod(line.substr(x)), 0, 1e-9) << line;
      EXPECT_NEAR(std::stod(line.substr(y)), 0, 1e-9) << line;
    }
    EXPECT_EQ(closures, 3);
    EXPECT_EQ(Purazuma_F->L_M2[0].Caption, "0.24");
    EXPECT_EQ(Purazuma_F->L_M2[1].Caption, "0.12");
    EXPECT_EQ(Purazuma_F->L_M2[2].Caption, "0.19");
    EXPECT_EQ(Purazuma_F->L_M2[6].Caption, "0.55");
  }

  // Plate A is drawn from 200·2.8 = 560 and reaches 560 + 600·2.8 = 2240; plate B starts at
  // 560 + R(2240) = 2760 and reaches 3880; plate C's origin is 560 + R(3880 + 20·2.8) = 4460, its flange
  // reaching 56 to the left of it (on the right once mirrored).
  for (const auto& [from, to, width, height] :
       {std::array<double, 4>{0, 2500, 600, 400}, std::array<double, 4>{2500, 4200, 400, 300},
        std::array<double, 4>{4200, 1e9, 628, 324}}) {
    SCOPED_TRACE(from);
    const std::vector<Sampler_Seg> plain = Piece_Segments(drawn[0], from, to, false);
    const std::vector<Sampler_Seg> mirrored = Piece_Segments(drawn[1], from, to, true);
    ASSERT_FALSE(plain.empty());
    ASSERT_EQ(plain.size(), mirrored.size());
    double w = 0, top = 1e300, bottom = -1e300;
    for (const Sampler_Seg& s : plain) {
      if (s.color != vb::RGB(0, 255, 0)) continue;
      w = std::max({w, s.x1, s.x2});
      top = std::min({top, s.y1, s.y2});
      bottom = std::max({bottom, s.y1, s.y2});
    }
    EXPECT_NEAR(w, width * 2.8, 1e-6);
    EXPECT_NEAR(bottom - top, height * 2.8, 1e-6);
    for (const Sampler_Seg& s : plain) {
      const bool found =
          std::any_of(mirrored.begin(), mirrored.end(), [&](const Sampler_Seg& m) { return Same_Segment(s, m); });
      EXPECT_TRUE(found) << "no mirror of (" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")";
    }
  }

  // Plate C close up, as the window's zoom and scroll bar show it: three zooms in (5.8) and the picture
  // scrolled 40 to the right, so that the flange, the notches and the seam steps can be seen.
  Tenkai_Bun_No = 1;
  for (int k = 0; k < 3; ++k) Tenkai_Zoom(0);
  EXPECT_EQ(Purazuma_F->TB_Rate.Text, "5.8");
  Purazuma_F->HScroll.Value = 40;
  Tenkai_Scroll();
  vb::WriteSvg(Purazuma_F->Pic1, Sampler_Output("sampler_part1_zoomed.svg"));
  vb::WritePng(Purazuma_F->Pic1, Sampler_Output("sampler_part1_zoomed.png"), 2);

  for (const char* file : {"sampler_part1.svg", "sampler_part1.png", "sampler_part2.svg", "sampler_part2.png",
                           "sampler_part1_zoomed.svg", "sampler_part1_zoomed.png"}) {
    EXPECT_GT(std::filesystem::file_size(Sampler_Output(file)), 0u) << file;
  }
}

}  // namespace
}  // namespace mrx6
