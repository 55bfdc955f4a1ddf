// The elbow as the driver develops it: the piece's geometry from the development sizes, the top and
// bottom plates by their kind, the side plates whole, split or wrapped round a closed end, the marking.
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/elbow/elbow.h"
#include "mrx6/development/elbow/drop_inner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/plate_fixture.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/size_hosei.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace erubo_run_test {
namespace {

struct Marking_Call {
  int calls = 0;
  std::vector<double> args;
};

// The plate fixture's elbow (legs 450 net, 400 wide, 300 high, straights of 15 at both ends) developed
// whole by the driver, the marking hooks recording what they are handed.
class Erubo_Run_Test : public Erubo_Plate_Test {
 protected:
  void SetUp() override {
    Erubo_Plate_Test::SetUp();
    // The part set-up reads the shape's remap and report rows from its family's descriptor.
    Families();
    // The double-seam cuts of the side plates as a shop sets them: V notches 10 wide and 7 deep, slope
    // runs of 10, skew cuts set back 30 degrees.
    HazeCut_Rec& w = HazeCut_Table[2];
    w.Vノッチ_ha1 = 10;
    w.Vノッチ_ha2 = 7;
    w.勾配カット_ha1 = w.円弧勾配カット_ha1 = 10;
    w.勾配斜めカット_控え角度 = 30;
    HazeCut_Table[1].Vノッチ_ha1 = 10;
    HazeCut_Table[1].Vノッチ_ha2 = 7;
    HazeCut_Table[1].勾配斜めカット_控え角度 = 30;
    Bunkatu_Su = {1, 0};
    Tuma_Set.ﾂﾏ板長さ_1枚取 = 3000;
    TumaIta_Bunkatu = 0;
    // The marking builders are watched on their way through: each call is counted and goes on to the
    // builder the library holds.
    Making_Erubo = [this, real = Making_Erubo](const Size_View& s, double a, double b, double c, double d, double e,
                                               double f, double g, double h, double i, double j, double k, double l,
                                               double m, double n) {
      ++marking_.calls;
      marking_.args = {a, b, c, d, e, f, g, h, i, j, k, l, m, n};
      if (real) real(s, a, b, c, d, e, f, g, h, i, j, k, l, m, n);
    };
    Making_Erubo_Guru = [this, real = Making_Erubo_Guru](const Size_View& s, double a, double b, double c, double d,
                                                         double e, double f) {
      ++guru_marking_.calls;
      guru_marking_.args = {a, b, c, d, e, f};
      if (real) real(s, a, b, c, d, e, f);
    };
  }

  // The elbow entered as the form holds it, from the sizes its development reads: the development turns an
  // elbow end for end, its heights, legs and the drops of its top and bottom plates with it (the drops
  // negated, but on the double taper), and a taper elbow's straights (inner) or outer legs (outer) too.
  // End B is as much lower as the drops take it.
  void Enter(double r1, double r2, double s28 = 0, double s29 = 0, double s31 = 0, double s32 = 0,
                    double top = 0, double bottom = 0) {
    const std::string shape = Development_Item().shape;
    const bool inner = shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ" || shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ";
    const bool outer = shape == "外ﾃｰﾊﾟｰｴﾙﾎﾞ" || shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ";
    const double turned = shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ" ? 1 : -1;
    Entered_Sizes[Sym::R1] = r1, Entered_Sizes[Sym::R2] = r2;
    Entered_Sizes[inner ? 29 : 28] = s28, Entered_Sizes[inner ? 28 : 29] = s29;
    Entered_Sizes[outer ? 32 : 31] = s31, Entered_Sizes[outer ? 31 : 32] = s32;
    Tenchi_Top[0] = turned * top, Tenchi_Bottom[0] = turned * bottom;
    Entered_Sizes[Sym::H1] = Shapes_H - top + bottom;
    Entered_Sizes[Sym::H2] = Shapes_H;
    // The sizes the part set-up makes, for the plates built without one.
    Tenkai_Size_Set(Development_Item(), Part_Block);
  }

  // Develops the piece into a fresh part, checks that every list has one group per plate and that every
  // contour closes, stores the part and draws it when a name is given.
  void Develop(int plates, const std::string& picture = "") {
    Part_Next();
    double ri = 0, ro = 0, leg = 0;
    Tenkai_Erubo(Part_View, ri, ro, leg);
    EXPECT_EQ(ri, Erubo_Ri);
    EXPECT_EQ(ro, Erubo_Ro);
    Expect_Plate_Groups(plates);
    const std::vector<double> s = Stream(Outline_List, Outline_Cnt);
    int contours = 0;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
      if (s[i] != 99) continue;
      std::size_t at = i + 1;
      while (at < s.size() && s[at] != 4) at += s[at] == 5 ? 3 : 1;  // past the plate's openings
      ASSERT_LT(at, s.size());
      ++contours;
      SCOPED_TRACE(contours);
      // A dropping top or bottom plate is a warped plate laid flat from triangles and fitted arcs: it comes
      // back to its start within the few hundredths those arcs' rounding leaves. Every other plate closes exactly.
      const bool warped = contours <= 2 && Part_Block[51 + static_cast<std::size_t>(contours)] != 0;
      const Contour_Walk w = Walk_Contour(s, at);
      EXPECT_LT(Dist(w.points.front(), w.points.back()), warped ? 0.2 : 1e-6);
    }
    EXPECT_EQ(contours, plates);
    for (int n = 1; n <= plates; ++n) EXPECT_GT(Kind_Now[static_cast<std::size_t>(8 + n)], 0) << "area of plate " << n;
    Part_Close(Part_View);
    if (!picture.empty()) Picture(picture);
  }

  // Drops the top plate or the bottom one of widths 20 to 150 over a table of legs, drops and radii up to
  // the largest `most` gives, and holds each plate to closing and to the length of its outer edge.
  void Expect_Dropping_Plates_Up_To_The_Largest_Radius(const std::string& shape,
                                                              double (*most)(double W1, double W2, double F1,
                                                                             double F2));

  Marking_Call marking_, guru_marking_;
};

// The side-plate profiles as the separate side plates take them: over a radius one segment with the
// L-size correction and the side's whole drop; over sharp corners and tapers the straights and the taper
// line, each with its share of the drop along the developed length. dx is the drop, dy the length.
TEST_F(Erubo_Run_Test, SidePlateProfilesByCornerKindAndDrop) {
  struct Seg {
    double dx_top, dx_bottom, len;
  };
  struct Case {
    const char* name;
    const char* shape;
    double R1, R2, s28, s29, s31, s32, top, bottom;
    std::vector<Seg> soto, uchi;
  };
  const double q = PI / 2;
  const double out_r = 600 + 550 * q, in_r = 600 + 150 * q;  // Ri 150, Ro 550: straights of 300
  const double taper_out = 850 * std::sqrt(2.0);
  const double taper_in = 450 * std::sqrt(2.0), taper_in2 = 350 * std::sqrt(2.0);
  const Case cases[] = {
      {"round, top drop", "ｴﾙﾎﾞ", 150, 550, 0, 0, 0, 0, 100, 0, {{-100, 0, 3 + out_r}}, {{-100, 0, 2 + in_r}}},
      // OutLen 1700 on straights of 850, InLen 900 on 450: the top drop 60 (sign -1) and the bottom -80
      // (sign -1) shared out by length.
      {"sharp, both drops", "ｴﾙﾎﾞ", 0, 0, 0, 0, 0, 0, 60, -80, {{-30, -40, 850}, {-30, -40, 850}},
       {{-30, -40, 450}, {-30, -40, 450}}},
      // Outer taper over the whole outer edge of both legs (400 + 465 = 865: 850 net each): one taper line
      // 850√2 long that takes the bottom's whole drop.
      {"outer taper", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", 150, 0, 0, 0, 865, 865, 0, 40, {{0, 40, taper_out}}, {{0, 40, 2 + in_r}}},
      // Inner taper straight from end to end: one taper line √(450² + 450²) with the top's whole drop.
      {"inner taper", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, 550, 0, 0, 0, 0, 30, 0, {{-30, 0, 3 + out_r}}, {{-30, 0, taper_in}}},
      // Straights of 100 before and after the inner taper: three segments sharing the drop by length.
      {"inner taper with straights", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, 550, 115, 115, 0, 0, 0, 50, {{0, 50, 3 + out_r}},
       {{0, 50 * 100 / (200 + taper_in2), 100}, {0, 50 * taper_in2 / (200 + taper_in2), taper_in2},
        {0, 50 * 100 / (200 + taper_in2), 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape(c.shape);
    // The L-size corrections of the outer and inner side, as the seam settings hold them.
    LSun_Hosei[2][static_cast<std::size_t>(Tenkai_ItaAtsu_Code)] = 3;
    LSun_Hosei[1][static_cast<std::size_t>(Tenkai_ItaAtsu_Code)] = 2;
    Enter(c.R1, c.R2, c.s28, c.s29, c.s31, c.s32, c.top, c.bottom);
    Part_Next();
    double ri = 0, ro = 0, leg = 0;
    Tenkai_Erubo(Part_View, ri, ro, leg);
    for (const auto& [table, want] : {std::pair{&Erubo_SotoEdge, &c.soto}, std::pair{&Erubo_UchiEdge, &c.uchi}}) {
      SCOPED_TRACE(table == &Erubo_SotoEdge ? "Soto" : "Uchi");
      for (std::size_t k = 1; k <= want->size(); ++k) {
        const Seg& w = (*want)[k - 1];
        for (std::size_t t = 1; t <= 2; ++t) {
          const double dx = t == 1 ? w.dx_top : w.dx_bottom;
          EXPECT_NEAR((*table)[k][t].dx, dx, 1e-9);
          EXPECT_NEAR((*table)[k][t].dy, w.len, 1e-9);
          EXPECT_NEAR((*table)[k][t].length, std::hypot(dx, w.len), 1e-9);
        }
      }
      // Nothing beyond the listed segments, where the table has a row beyond them (it holds three).
      if (want->size() + 1 < table->size()) {
        EXPECT_EQ((*table)[want->size() + 1][1].dy, 0);
      }
    }
    EXPECT_EQ(Erubo_EdgeSegs, static_cast<int16_t>(c.uchi.size()));
    Part_Close(Part_View);
  }
}

// Whole or split outer side plate: split by the one-piece length when the item has not chosen; a split
// length from the window is kept when it fits the plate, else the middle of the plate is taken. The
// marking gets the part count and the split plate's two values.
TEST_F(Erubo_Run_Test, OuterSidePlateWholeOrSplit) {
  const double out_len = 600 + 550 * PI / 2, full = out_len + 30, middle = out_len / 2 + 15;
  struct Case {
    const char* name;
    int16_t chosen;
    double one_len, split, rest;
    int16_t split_kind;
    double want_split;
  };
  const Case cases[] = {
      {"short enough for one part", 0, 3000, 0, 0, 1, middle},
      {"longer than one part", 0, 1000, 0, 0, 2, middle},
      {"window split kept", 2, 3000, 500, full - 500, 2, 500},
      {"rest under 40", 2, 3000, full - 30, 30, 2, middle},
      {"lengths that do not add up", 2, 3000, 500, 900, 2, middle},
      {"split past the end", 2, 3000, full, 0, 2, middle},
      {"whole chosen in the window stays whole", 1, 1000, 0, 0, 1, middle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape("ｴﾙﾎﾞ");
    Enter(150, 550);
    TumaIta_Bunkatu = c.chosen;
    Tuma_Set.ﾂﾏ板長さ_1枚取 = c.one_len;
    TumaLong_Split[0] = c.split;
    TumaLong_Split[1] = c.rest;
    marking_ = {};
    Develop(c.split_kind == 1 ? 4 : 5);
    EXPECT_EQ(TumaIta_Bunkatu, c.split_kind);
    EXPECT_NEAR(TumaLong_Split[0], c.want_split, 1e-9);
    EXPECT_NEAR(TumaLong_Split[0] + TumaLong_Split[1], full, 1e-9);
    EXPECT_NEAR(Erubo_SotoFull, full, 1e-9);
    ASSERT_EQ(marking_.calls, 1);
    EXPECT_EQ(marking_.args[5], c.split_kind == 1 ? 1.0 : 2.0);
    EXPECT_EQ(marking_.args[0], 450);
    EXPECT_NEAR(marking_.args[1], out_len, 1e-9);
    if (c.split_kind == 1) {
      EXPECT_EQ(marking_.args[6], 0);
      EXPECT_EQ(marking_.args[7], 0);
    }
  }
}

// Through the development run: one part of four plates, with the radii handed back to the run.
TEST_F(Erubo_Run_Test, TheRunDevelopsTheElbowAsOnePart) {
  Lang_Words_Set("日本語");
  Shape("ｴﾙﾎﾞ");
  Enter(150, 550);
  Tenkai_Call_Item();
  ASSERT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count[0], 1);
  int plates = 0;
  for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i)
    if (Item_Zahyou(1, i) == 253) ++plates;
  EXPECT_EQ(plates, 4);
  for (std::size_t n = 9; n <= 12; ++n) EXPECT_GT(Item_Kind[1][n], 0) << "area of plate " << n - 8;
  EXPECT_EQ(marking_.calls, 1);
}

// The taper elbows' dropping plates with no radius on the taper's far side: the top plate drops, the
// bottom plate lies flat. The driver develops all four plates, both top and bottom close, and the run
// keeps the one part with the marking of the dropping plate.
TEST_F(Erubo_Run_Test, TaperElbowsDropWithASharpOrTaperedOuterCorner) {
  struct Case {
    const char* shape;
    double s28, s31, s32;
  };
  for (const Case& c : {Case{"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 100, 0, 0}, Case{"両ﾃｰﾊﾟｰｴﾙﾎﾞ", 100, 400, 400}}) {
    SCOPED_TRACE(c.shape);
    for (bool run : {false, true}) {
      Lang_Words_Set("日本語");
      Shape(c.shape);
      Enter(1, 0, c.s28, c.s28, c.s31, c.s32, 100);
      marking_ = {};
      if (run) {
        Tenkai_Call_Item();
        ASSERT_EQ(Tenkai_Error_Text, "");
        EXPECT_EQ(Part_Count[0], 1);
        for (std::size_t n = 9; n <= 12; ++n) EXPECT_GT(Item_Kind[1][n], 0) << "area of plate " << n - 8;
      } else {
        Develop(4, std::string("erubo_drop_") + (c.s31 > 0 ? "ryo_taper" : "taper_kaku"));
        // The top plate's marking turns with its developed end B; the flat bottom plate's does not.
        EXPECT_NE(marking_.args[8], 0);
        EXPECT_EQ(marking_.args[9], 0);
      }
      EXPECT_EQ(marking_.calls, 1);
    }
  }
}

// The taper elbows with a dropping plate as entered: the run's own size preparation turns the entered
// copy end for end and takes the top and bottom offsets of end 1 (negated on the inner taper elbow, as
// they are on the other elbows; the double taper keeps their sign). Legs 465 to the end lines, 400 wide,
// straights of 115 before and after the inner taper: with the connection straights of 15 the inner edge
// runs 100 straight, the taper 350 by 350, 100 straight; the outer edge is sharp (850 by 850), or on the
// double taper a taper of 500 by 500 (slots 31 and 32) between straights of 350. The plate that does not
// drop lies as its plan, so its area is the plan's by the shoelace formula plus the two connection strips
// of 400 by 15, stored to the hundredth; the dropping plate is laid flat from its warped surface, a little
// larger. Every plate closes.
TEST_F(Erubo_Run_Test, EnteredTaperElbowsDevelopTheirDroppingPlatesThroughTheRun) {
  struct Case {
    const char* shape;
    double s31, s32;
    double top_entered, bottom_entered;  // the offsets of end 1 as the entry holds them
    double top, bottom;                  // the drops the plates get
  };
  const Case cases[] = {
      {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 0, -100, 0, 100, 0},
      {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 0, 0, 60, 0, -60},
      {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", 500, 500, 100, 0, 100, 0},
      {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", 500, 500, 0, -80, 0, -80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " top " + std::to_string(c.top) + " bottom " + std::to_string(c.bottom));
    Lang_Words_Set("日本語");
    Shape(c.shape);
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = Entered_Sizes[Sym::W2] = Erubo_W;
    Entered_Sizes[Sym::F1] = Entered_Sizes[Sym::F2] = Erubo_Leg + Erubo_Tyoku;
    Entered_Sizes[Sym::R1] = 1;
    Entered_Sizes[28] = Entered_Sizes[29] = 115;
    Entered_Sizes[31] = c.s31;
    Entered_Sizes[32] = c.s32;
    // End 2 (end B once turned) is as much lower as the drops take it.
    Entered_Sizes[Sym::H2] = Shapes_H;
    Entered_Sizes[Sym::H1] = Shapes_H - c.top + c.bottom;
    Tenchi_Top[0] = c.top_entered;
    Tenchi_Bottom[0] = c.bottom_entered;
    marking_ = {};
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_EQ(Part_Count[0], 1);
    // The part's sizes, made from the item as the run's set-up makes them.
    Tenkai_Size_Set(Development_Item(), Part_Block);
    EXPECT_EQ(Part_Block[52], c.top);
    EXPECT_EQ(Part_Block[53], c.bottom);

    const std::vector<double> s = [] {
      std::vector<double> v;
      for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i) v.push_back(Item_Zahyou(1, i));
      return v;
    }();
    // The stored outline keeps its coordinates to the millionth.
    EXPECT_EQ(Expect_Contours_Return(s, 1e-5), 4);

    // The plan from end A's outer corner: the outer edge, end B, the inner edge back, end A.
    const double t = c.s31;
    const std::vector<std::pair<double, double>> plan = {
        {0, 0}, {850 - t, 0}, {850, -t}, {850, -850}, {450, -850}, {450, -750}, {100, -400}, {0, -400}};
    double twice = 0;
    for (std::size_t k = 0; k < plan.size(); ++k) {
      const auto& [x0, y0] = plan[k];
      const auto& [x1, y1] = plan[(k + 1) % plan.size()];
      twice += x0 * y1 - x1 * y0;
    }
    const double flat = (std::fabs(twice) / 2 + 2 * Erubo_W * Erubo_Tyoku) / 1e6;
    const std::size_t dropping = c.top != 0 ? 9 : 10, level = c.top != 0 ? 10 : 9;
    EXPECT_NEAR(Item_Kind[1][level], flat, 0.005);
    EXPECT_GE(Item_Kind[1][dropping], Item_Kind[1][level]);
    EXPECT_LE(Item_Kind[1][dropping], flat * 1.01 + 0.005);
    ASSERT_EQ(marking_.calls, 1);
    // The dropping plate's marking turns with its developed end B.
    EXPECT_NE(marking_.args[c.top != 0 ? 8 : 9], 0);
  }
}

// Inner taper elbows whose ends differ in height by hundreds, so that the dropping plate is laid from a
// steep fan: the laid outer edge turns between the steps of its straights and the arcs fitted through its
// points, and its seam strips run into each other there. A long outer straight A (585 wide at end 2,
// turned to end A) laid about end B's inner corner brings end B's outer corner out above end A's, and
// end B must still be drawn down to that inner corner. Each part develops and every contour, the dropping
// plate's too, comes back to its start.
TEST_F(Erubo_Run_Test, SteeplyDroppingInnerTaperPlatesClose) {
  struct Case {
    double W1, H1, W2, H2, F1, F2, R2;
    double top_entered, bottom_entered;
  };
  const Case cases[] = {
      {119, 474, 668, 944, 42, 858, 146, 474 - 944, 0},
      {119, 474, 668, 944, 42, 858, 146, (474 - 944) / 2.0, (944 - 474) / 2.0},
      {585, 428, 116, 117, 128, 172, 79, 428 - 117, 0},
      {585, 428, 116, 117, 128, 172, 79, 0, 117 - 428},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("W1 " + std::to_string(c.W1) + " H1 " + std::to_string(c.H1) + " top " +
                 std::to_string(c.top_entered) + " bottom " + std::to_string(c.bottom_entered));
    Lang_Words_Set("日本語");
    Shape("内ﾃｰﾊﾟｰｴﾙﾎﾞ");
    Entered_Sizes = {};
    Entered_Sizes[Sym::W1] = c.W1, Entered_Sizes[Sym::H1] = c.H1;
    Entered_Sizes[Sym::W2] = c.W2, Entered_Sizes[Sym::H2] = c.H2;
    Entered_Sizes[Sym::F1] = c.F1, Entered_Sizes[Sym::F2] = c.F2;
    Entered_Sizes[Sym::R2] = c.R2;
    Tenchi_Top[0] = c.top_entered;
    Tenchi_Bottom[0] = c.bottom_entered;
    Tenkai_Call_Item();
    ASSERT_EQ(Tenkai_Error_Text, "");
    ASSERT_GE(Part_Count[0], 1);
    for (int16_t part = 1; part <= Part_Count[0]; ++part) {
      SCOPED_TRACE("part " + std::to_string(part));
      std::vector<double> s;
      for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[part]); ++i) s.push_back(Item_Zahyou(part, i));
      EXPECT_GE(Expect_Contours_Return(s, 0.02), 1);
    }
  }
}

// End 2 closed: no separate side plates and no 253 of the driver's own; one wrap-around strip in one,
// two or three parts, its profiles flat along both sides; the wrap marking gets the part count.
TEST_F(Erubo_Run_Test, ClosedEndTakesTheWrapAroundStrip) {
  struct Case {
    const char* shape;
    double R1, R2, s31, s32;
    int16_t chosen;
    int16_t uchi_segs, soto_segs;
  };
  const Case cases[] = {
      {"ｴﾙﾎﾞ", 150, 550, 0, 0, 1, 1, 1},
      {"ｴﾙﾎﾞ", 150, 550, 0, 0, 2, 1, 1},
      {"ｴﾙﾎﾞ", 150, 550, 0, 0, 3, 1, 1},
      {"ｴﾙﾎﾞ", 0, 0, 0, 0, 1, 2, 2},
      // A taper side takes the segments of its separate side plate, laid flat.
      {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", 150, 0, 865, 400, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.chosen));
    Lang_Words_Set("日本語");
    Shape(c.shape);
    Entered_Joint(2, Word_Close);
    Enter(c.R1, c.R2, 0, 0, c.s31, c.s32);
    TumaIta_Bunkatu = c.chosen;
    guru_marking_ = {};
    Develop(2 + c.chosen);
    EXPECT_EQ(Erubo_UchiSegsGuru, c.uchi_segs);
    EXPECT_EQ(Erubo_SotoSegsGuru, c.soto_segs);
    double in = 0, out = 0;
    for (std::size_t k = 1; k <= 3; ++k) {
      in += Erubo_UchiEdge[k][1].dy;
      out += Erubo_SotoEdge[k][2].dy;
      EXPECT_EQ(Erubo_UchiEdge[k][1].dx, 0);
      EXPECT_EQ(Erubo_SotoEdge[k][2].dx, 0);
    }
    EXPECT_NEAR(in, Erubo_InLen, 1e-9);
    EXPECT_NEAR(out, Erubo_OutLen, 1e-9);
    EXPECT_EQ(marking_.calls, 0);
    ASSERT_EQ(guru_marking_.calls, 1);
    EXPECT_EQ(guru_marking_.args[5], c.chosen);
  }
}

// A dropping plate with the square or sloped connection-corner cuts the driver gives it comes back to its
// start: a cut corner's connection tab must not carry the seam allowance past the plate's corner.
TEST_F(Erubo_Run_Test, DroppingPlatesCloseWithTheDriversCuts) {
  Shape("ｴﾙﾎﾞ");
  Enter(150, 550, 0, 0, 0, 0, 100);
  Part_Next();
  double ri = 0, ro = 0, leg = 0;
  Tenkai_Erubo(Part_View, ri, ro, leg);
  const std::vector<double> s = Stream(Outline_List, Outline_Cnt);
  ASSERT_EQ(s[2], 99);  // after the part header (98, n): the top plate
  ASSERT_EQ(s[3], 4);
  const Contour_Walk w = Walk_Contour(s, 3);
  EXPECT_LT(Dist(w.points.front(), w.points.back()), 0.2);
}

// Every elbow variant the driver develops, each part drawn through the window for a person to look at.
TEST_F(Erubo_Run_Test, PicturesOfEveryVariant) {
  struct Case {
    const char* name;
    const char* shape;
    double R1, R2, s28, s29, s31, s32, top, bottom;
    int16_t split;
    bool closed;
    int plates;
  };
  const Case cases[] = {
      {"erubo_R_flat", "ｴﾙﾎﾞ", 150, 550, 0, 0, 0, 0, 0, 0, 1, false, 4},
      {"erubo_sharp_flat", "ｴﾙﾎﾞ", 0, 0, 0, 0, 0, 0, 0, 0, 1, false, 4},
      {"erubo_inner_sharp_flat", "ｴﾙﾎﾞ", 0, 550, 0, 0, 0, 0, 0, 0, 1, false, 4},
      {"erubo_outer_sharp_flat", "ｴﾙﾎﾞ", 150, 0, 0, 0, 0, 0, 0, 0, 1, false, 4},
      {"erubo_drop_R", "ｴﾙﾎﾞ", 150, 550, 0, 0, 0, 0, 100, 0, 1, false, 4},
      {"erubo_drop_sharp", "ｴﾙﾎﾞ", 0, 0, 0, 0, 0, 0, 0, 100, 1, false, 4},
      {"erubo_drop_inner_sharp", "ｴﾙﾎﾞ", 0, 550, 0, 0, 0, 0, 100, -100, 1, false, 4},
      {"erubo_R_split", "ｴﾙﾎﾞ", 150, 550, 0, 0, 0, 0, 0, 0, 2, false, 5},
      {"inner_taper_flat", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, 550, 115, 115, 0, 0, 0, 0, 1, false, 4},
      {"inner_taper_drop", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, 550, 115, 115, 0, 0, 100, 0, 1, false, 4},
      {"outer_taper_flat", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", 150, 0, 0, 0, 500, 500, 0, 0, 1, false, 4},
      {"double_taper_flat", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, 0, 115, 115, 500, 500, 0, 0, 1, false, 4},
      {"erubo_wrap_1", "ｴﾙﾎﾞ", 150, 550, 0, 0, 0, 0, 0, 0, 1, true, 3},
      {"erubo_wrap_2", "ｴﾙﾎﾞ", 150, 550, 0, 0, 0, 0, 0, 0, 2, true, 4},
      {"erubo_wrap_3", "ｴﾙﾎﾞ", 0, 0, 0, 0, 0, 0, 0, 0, 3, true, 5},
      {"outer_taper_wrap_1", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", 150, 0, 0, 0, 500, 500, 0, 0, 1, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lang_Words_Set("日本語");
    Shape(c.shape);
    Entered_Joint(2, c.closed ? Word_Close : "FG");
    Enter(c.R1, c.R2, c.s28, c.s29, c.s31, c.s32, c.top, c.bottom);
    TumaIta_Bunkatu = c.split;
    TumaLong_Split[0] = TumaLong_Split[1] = 0;
    Develop(c.plates, std::string("erubo_run_") + c.name);
  }
}


// Side plates of two pieces, a straight and a taper: the seam is cut at the corners where the taper meets
// its connection end (square without ears, sloped with full or half ears) and runs through where a straight
// part reaches the end, on the outer and the inner plate alike. An outer taper leg of 850 runs up to the
// connection straight of 15 and leaves that leg no outer straight, as the whole edge of 865 does: it is the
// same plate, cut the same. Every plate closes, flat and with a drop of the top plate either way; end B's
// height is what the drop leaves of end A's.
TEST_F(Erubo_Run_Test, TwoPieceTaperSidePlatesCutWhereTheTaperMeetsTheEnd) {
  struct Case {
    const char* name;
    const char* shape;
    double R1, R2, s28, s29, s31, s32;
    int soto, uchi;  // the end whose corners are cut: 1 end A (corners 1, 2), 2 end B (3, 4), 3 both, 0 none
  };
  // Legs 450 net, 400 wide, straights 15: an outer taper leg of 865 is the whole outer edge of its leg.
  const Case cases[] = {
      {"outer taper meeting end A only", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", 150, 0, 0, 0, 865, 400, 1, 0},
      {"outer taper meeting end B only", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", 150, 0, 0, 0, 400, 865, 2, 0},
      {"outer taper running up to end A's straight", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", 150, 0, 0, 0, 850, 400, 1, 0},
      {"outer taper running up to end B's straight", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", 150, 0, 0, 0, 400, 850, 2, 0},
      {"outer taper running up to both straights", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", 150, 0, 0, 0, 850, 850, 3, 0},
      {"inner taper with a straight at end A", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, 550, 115, 0, 0, 0, 0, 2},
      {"inner taper with a straight at end B", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, 550, 0, 115, 0, 0, 0, 1},
      {"double taper, both tapers meeting end B", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, 0, 115, 0, 400, 865, 2, 2},
  };
  SetuKuti.Wハゼミミ長さ_半分 = 5;
  UchiHazeSiro_W = 6;
  for (const Case& c : cases) {
    for (int16_t ears : {1, 2, 3}) {
      for (double drop : {0.0, 60.0, -60.0}) {
        SCOPED_TRACE(std::string(c.name) + ", ears " + std::to_string(ears) + ", drop " + std::to_string(drop));
        Lang_Words_Set("日本語");
        Shape(c.shape);
        Mimi_Set = {0, ears, ears};
        Corner_RightCut_S = Corner_RightCut_W = {0, 0, 0};
        Enter(c.R1, c.R2, c.s28, c.s29, c.s31, c.s32, drop);
        TumaIta_Bunkatu = 1;
        TumaLong_Split[0] = TumaLong_Split[1] = 0;
        Develop(4);
        if (drop != 0) continue;  // a leaning edge takes its lean's cuts
        const std::string cut = ears == 1 ? Tuma_Cut_Square : Tuma_Cut_Slope;
        for (const auto& [corners, end] : {std::pair{&Soto_Cut, c.soto}, std::pair{&Uchi_Cut, c.uchi}}) {
          SCOPED_TRACE(corners == &Soto_Cut ? "Soto" : "Uchi");
          for (int k = 1; k <= 4; ++k) {
            const bool at_cut_end = end == 3 || (end == 1 && k <= 2) || (end == 2 && k >= 3);
            EXPECT_EQ((*corners)[static_cast<std::size_t>(k)], at_cut_end ? cut : "カットなし") << "corner " << k;
          }
        }
      }
    }
  }
}

// The outer side plate of an outer taper elbow split in two: a taper leg that runs up to the connection
// straight (850 beside 400 + 465 less the straight of 15) leaves its leg no outer straight. Listed with a
// straight of 0 there, the piece at that end laid the straight's seam corners as well as the taper's and
// missed its start by the two seams (30). It is laid as the taper entered as the whole edge (865) is, and
// both pieces close.
TEST_F(Erubo_Run_Test, SplitOuterTaperPlateWithNoOuterStraightCloses) {
  struct Case {
    double s31, s32;
  };
  for (const Case& c : {Case{850, 400}, Case{400, 850}, Case{850, 850}, Case{865, 400}}) {
    SCOPED_TRACE(std::to_string(c.s31) + " by " + std::to_string(c.s32));
    Lang_Words_Set("日本語");
    Shape("外ﾃｰﾊﾟｰｴﾙﾎﾞ");
    Corner_RightCut_S = Corner_RightCut_W = {0, 0, 0};
    Enter(150, 0, 0, 0, c.s31, c.s32);
    TumaIta_Bunkatu = 2;
    TumaLong_Split[0] = TumaLong_Split[1] = 0;
    EXPECT_NO_THROW(Develop(5));
  }
}

// An inner straight shorter than 10 beside its connection straight of 15 (slot 28 or 29 of 22 leaves 7)
// has no room for its seam without ears: the inner plate draws it plain, cuts that end square, and the
// item develops with every plate closed, in three pieces and in two.
TEST_F(Erubo_Run_Test, InnerTaperWithAShortStraightDevelops) {
  struct Case {
    const char* name;
    const char* shape;
    double R2, s28, s29, s31, s32;
    int16_t flagA, flagB;
  };
  const Case cases[] = {
      {"short straight at end A", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 550, 22, 115, 0, 0, -1, 0},
      {"short straight at end B", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 550, 115, 22, 0, 0, 0, -1},
      {"only a short straight at end B", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 550, 0, 22, 0, 0, 0, -1},
      {"only a short straight at end A", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 550, 22, 0, 0, 0, -1, 0},
      {"double taper, short straight at end B", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", 0, 0, 22, 500, 500, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lang_Words_Set("日本語");
    Shape(c.shape);
    Corner_RightCut_S = Corner_RightCut_W = {0, 0, 0};
    Enter(1, c.R2, c.s28, c.s29, c.s31, c.s32);
    TumaIta_Bunkatu = 1;
    TumaLong_Split[0] = TumaLong_Split[1] = 0;
    Develop(4, std::string("erubo_run_short_straight_") + (c.flagA ? "A" : "B") + (c.s28 && c.s29 ? "3" : "2") +
                   (std::string(c.shape) == "両ﾃｰﾊﾟｰｴﾙﾎﾞ" ? "_double" : ""));
    EXPECT_EQ(Corner_RightCut_W[1], c.flagA);
    EXPECT_EQ(Corner_RightCut_W[2], c.flagB);
  }
}

// A round elbow whose top plate drops 300, one leg short (450) and the other as long as a shop may
// make it: the developed plate is cut from the plan of each edge climbing its drop evenly, so its outer
// edge is as long as √(plan² + 300²) over the straights and the quarter arc of R2, its inner edge the
// same over its straights and the quarter arc of R1; the outline and the inner-shape lines close. A long
// straight leaves the arc before or after the split point in few long pieces: laid with the curve's
// length as their side, they stretched the developed edge by up to 4% of the arc. An R2 of 150, less
// than half the width 400, leaves the arc no point half the width in from the outer line.
TEST_F(Erubo_Run_Test, ADroppingRoundPlateIsAsLongAsTheEdgesItWraps) {
  struct Case {
    double R1, R2, leg;
  };
  const double drop = 300, q = PI / 2;
  for (const Case c : {Case{150, 550, 450}, Case{150, 550, 2450}, Case{150, 550, 8450}, Case{150, 550, 20450},
                       Case{100, 150, 2450}}) {
    for (const std::size_t end : {std::size_t{Sym::F1}, std::size_t{Sym::F2}}) {
      SCOPED_TRACE("R2 " + std::to_string(c.R2) + " leg " + std::to_string(c.leg) + " at F" + (end == Sym::F1 ? "1" : "2"));
      Lang_Words_Set("日本語");
      Shape("ｴﾙﾎﾞ");
      Entered_Sizes[Sym::F1] = Entered_Sizes[Sym::F2] = Erubo_Leg + Erubo_Tyoku;
      Entered_Sizes[end] = c.leg + Erubo_Tyoku;
      Enter(c.R1, c.R2, 0, 0, 0, 0, drop);
      Tenkai_Call_Item();
      ASSERT_EQ(Tenkai_Error_Text, "");
      // The plan lengths: each straight what the leg and the width leave beside the radius.
      const double out_plan = (Erubo_W + c.leg - c.R2) + (Erubo_W + Erubo_Leg - c.R2) + c.R2 * q;
      const double in_plan = (c.leg - c.R1) + (Erubo_Leg - c.R1) + c.R1 * q;

      std::vector<double> s;
      for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i) s.push_back(Item_Zahyou(1, i));
      EXPECT_EQ(Expect_Contours_Return(s, 0.2), 4);
      // The top plate's inner-shape lines: the first group of the part.
      std::vector<double> k;
      const int last = Item_Kei.Used_End(1);
      int i = 0;
      while (i + 1 < last && !(Item_Kei(1, i) == Op::Piece_Start && Item_Kei(1, i + 1) == Op::Start_Point)) ++i;
      for (; i < last; ++i) {
        k.push_back(Item_Kei(1, i));
        if (k.back() == Op::Kei_Piece_End) break;
      }
      ASSERT_EQ(k.back(), Op::Kei_Piece_End);
      const Contour_Walk w = Walk_Contour({k.begin(), k.end() - 1}, 1);
      EXPECT_LT(Dist(w.points.front(), w.points.back()), 0.2);
      const Drop_Edges e = Drop_Plate_Edges(k);
      EXPECT_NEAR(e.outer, std::hypot(out_plan, drop), 0.1);
      EXPECT_NEAR(e.inner, std::hypot(in_plan, drop), 0.1);
    }
  }
}

// A plain elbow dropping 260 over legs 31 and 69 wide round radii of 173 and 337 to 338 (the branch leg
// that found it asked for 409, which the check now holds to 338): the top plate barely turns as it is
// laid, and its end B, from the inner corner E to the outer corner B, comes out a hair past square to
// end A. Drawn back over itself it left the plate open by twice that end's width (62 mm, or 38.08 and
// 48.93 on the branch leg). The plate closes, the elbow's ends either way round, and its outer and inner
// edges are as long as the edges they wrap, each rising evenly by the drop along its plan length.
TEST_F(Erubo_Run_Test, APlateWhoseEndBLiesPastSquareCloses) {
  for (const bool turned : {false, true}) {
    for (const double r2 : {337.0, 338.0, 320.0}) {
      SCOPED_TRACE(std::to_string(r2) + (turned ? " turned round" : ""));
      Lists_Empty();
      Shape("ｴﾙﾎﾞ");
      Entered_Sizes[Sym::W1] = turned ? 69 : 31, Entered_Sizes[Sym::W2] = turned ? 31 : 69;
      Entered_Sizes[Sym::F1] = turned ? 384 : 465, Entered_Sizes[Sym::F2] = turned ? 465 : 384;
      Enter(173, r2, 0, 0, 0, 0, 260);
      ASSERT_EQ(Part_Block[52], 260);
      Part_Next();
      double ri = 0, ro = 0, leg = 0;
      Tenkai_Erubo(Part_View, ri, ro, leg);
      ASSERT_EQ(ro, r2);
      const std::vector<double> s = Stream(Outline_List, Outline_Cnt);
      ASSERT_EQ(s[2], 99);  // after the part header (98, n): the top plate
      const Contour_Walk w = Walk_Contour(s, 3);
      EXPECT_LT(Dist(w.points.front(), w.points.back()), 0.5);
      const Drop_Edges e = Drop_Plate_Edges(Piece_Groups(Stream(Kei_List, Kei_Cnt), 254).at(0));
      EXPECT_NEAR(e.outer, std::hypot(Erubo_OutLen, 260), 0.1);
      EXPECT_NEAR(e.inner, std::hypot(Erubo_InLen, 260), 0.1);
      EXPECT_NO_THROW(Part_Close(Part_View));
    }
  }
}

// A round elbow dropping 264.5 from 725 wide to 211 on radii of 68 and 212, F1 83 and F2 264 (the
// straights of 15 taken off the legs): the outer edge runs 248 along end A's straight, 106π = 333.01 round
// the arc and 581 along end B's, 1162.01 in plan, whose middle 581.005 falls 0.005 mm before the end of
// the arc (turned round, 0.005 mm after its start). The top plate's outer edge is split there for laying,
// and the half beside that tangent point kept a piece of arc 0.005 mm long, fitted through three points
// all but on each other: its radius and turn came out as noise, its seam allowance was drawn round the
// other way, and the plate missed its start by the allowance (9.9, 1.39 mm; 0, −10 turned round). The
// plate closes, and its edges are as long as the edges they wrap, each rising evenly by the drop along
// its plan.
TEST_F(Erubo_Run_Test, APlateSplitAHairFromATangentPointCloses) {
  const double drop = 264.5;
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "211 to 725" : "725 to 211");
    Lists_Empty();
    Shape("ｴﾙﾎﾞ");
    Entered_Sizes[Sym::W1] = turned ? 211 : 725, Entered_Sizes[Sym::W2] = turned ? 725 : 211;
    Entered_Sizes[Sym::F1] = turned ? 264 : 83, Entered_Sizes[Sym::F2] = turned ? 83 : 264;
    Enter(68, 212, 0, 0, 0, 0, drop);
    Part_Next();
    double ri = 0, ro = 0, leg = 0;
    Tenkai_Erubo(Part_View, ri, ro, leg);
    const double out_plan = (725 + 211 + 83 + 264 - 2 * 15 - 2 * 212) + PI * 212 / 2;
    const double in_plan = (83 + 264 - 2 * 15 - 2 * 68) + PI * 68 / 2;
    ASSERT_NEAR(Erubo_OutLen, out_plan, 1e-6);
    ASSERT_NEAR(Erubo_InLen, in_plan, 1e-6);
    const std::vector<double> s = Stream(Outline_List, Outline_Cnt);
    ASSERT_EQ(s[2], 99);  // after the part header (98, n): the top plate
    const Contour_Walk w = Walk_Contour(s, 3);
    EXPECT_LT(Dist(w.points.front(), w.points.back()), 0.5);
    const Drop_Edges e = Drop_Plate_Edges(Piece_Groups(Stream(Kei_List, Kei_Cnt), 254).at(0));
    EXPECT_NEAR(e.outer, std::hypot(out_plan, drop), 0.1);
    EXPECT_NEAR(e.inner, std::hypot(in_plan, drop), 0.1);
    EXPECT_NO_THROW(Part_Close(Part_View));
  }
}

}  // namespace
}  // namespace erubo_run_test
}  // namespace mrx6

namespace mrx6 {
namespace erubo_run_test {
namespace {

// Both ends raised by a drop taller than the duct, so that end 1 keeps its height and end 2 stands the
// drop above it: the drop the plates get is the same.
void Heights_Above(double drop, std::array<double, 70>& block) {
  Entered_Sizes[Sym::H1] += drop;
  Entered_Sizes[Sym::H2] += drop;
  Tenkai_Size_Set(Development_Item(), block);
}

// Plain elbows with a square inner corner whose top plate drops, laid about that corner as a fan. The
// outer edge climbs its drop evenly along its plan (both straights and the quarter arc of R2), so the
// developed outer edge a shop seams to the outer side plate must be √(plan² + drop²) long; the plate
// must close. The narrow ones take the largest R2 the check accepts beside widths of 20 and 31 or 31 and
// 69 ((W1 + W2) + √(2·W1·W2), 86.2 and 164.4), so that the outer arc passes a fraction of a millimetre
// from the corner: the fan triangle over that piece of arc opens most of the way round the corner.
TEST_F(Erubo_Run_Test, ASquareCorneredDroppingPlateClosesAndIsAsLongAsItsOuterEdge) {
  struct Case {
    double W1, W2, F1, F2, R2, drop;
  };
  std::vector<Case> cases;
  for (const double r2 : {85.0, 86.0, 50.0})
    for (const double drop : {260.0, 1000.0, 3000.0}) cases.push_back({20, 31, 465, 1000, r2, drop});
  for (const double drop : {260.0, 3000.0}) cases.push_back({31, 69, 200, 200, 164, drop});
  for (const double drop : {100.0, 400.0, 1000.0}) cases.push_back({300, 300, 1000, 1000, 300, drop});
  cases.push_back({300, 300, 500, 1000, 300, 700});
  for (const Case& c : cases) {
    SCOPED_TRACE("W1 " + std::to_string(c.W1) + " W2 " + std::to_string(c.W2) + " F1 " + std::to_string(c.F1) +
                 " F2 " + std::to_string(c.F2) + " R2 " + std::to_string(c.R2) + " drop " + std::to_string(c.drop));
    Lists_Empty();
    Shape("ｴﾙﾎﾞ");
    Entered_Sizes[Sym::W1] = c.W1, Entered_Sizes[Sym::W2] = c.W2;
    Entered_Sizes[Sym::F1] = c.F1, Entered_Sizes[Sym::F2] = c.F2;
    Enter(0, c.R2, 0, 0, 0, 0, c.drop);
    Heights_Above(c.drop, Part_Block);
    ASSERT_EQ(Part_Block[52], c.drop);
    Part_Next();
    double ri = 0, ro = 0, leg = 0;
    Tenkai_Erubo(Part_View, ri, ro, leg);
    ASSERT_EQ(ro, c.R2);
    const std::vector<double> s = Stream(Outline_List, Outline_Cnt);
    ASSERT_EQ(s[2], 99);  // after the part header (98, n): the top plate
    const Contour_Walk w = Walk_Contour(s, 3);
    // The plan of the outer edge: each straight what its leg (the straight at the end taken off) and the
    // other width leave beside the radius, and the quarter arc.
    const double plan = (c.W1 + c.W2 + c.F1 + c.F2 - 2 * Erubo_Tyoku - 2 * c.R2) + PI * c.R2 / 2;
    const Drop_Edges e = Drop_Plate_Edges(Piece_Groups(Stream(Kei_List, Kei_Cnt), 254).at(0));
    EXPECT_LT(Dist(w.points.front(), w.points.back()), 0.5);
    EXPECT_NEAR(e.outer, std::hypot(plan, c.drop), 0.5);
    EXPECT_NO_THROW(Part_Close(Part_View));
  }
}

// How far a point of the developed plate lies from its outer edge: its straight steps and its fitted arcs
// (an arc's points those within a chord of both its ends).
double Off_The_Outer_Edge(double u, double v) {
  double best = 1e9;
  for (int16_t j = 0; j < Ochi_ArcCount; ++j) {
    const Ochi_Arc_Rec& a = Ochi_Arc[static_cast<std::size_t>(j)];
    const double chord = std::hypot(a.x3 - a.x1, a.y3 - a.y1);
    if (std::hypot(u - a.x1, v - a.y1) <= chord && std::hypot(u - a.x3, v - a.y3) <= chord)
      best = std::min(best, std::fabs(std::hypot(u - a.x1 - a.cx, v - a.y1 + a.cy) - a.r));
  }
  for (int16_t i = 1; i <= Ochi_Div.N; ++i) {
    if (i > Ochi_Div.c1 && i <= Ochi_Div.I) continue;
    const Ochi_Dev_Rec& q = Ochi_Dev[static_cast<std::size_t>(i)];
    const double x0 = q.u - q.du, y0 = q.v - q.dv;
    const double t = std::clamp(((u - x0) * q.du + (v - y0) * q.dv) / (q.len * q.len), 0.0, 1.0);
    best = std::min(best, std::hypot(u - x0 - t * q.du, v - y0 - t * q.dv));
  }
  return best;
}

// Elbows of widths 20 to 150 on straights of 200 to 1000, dropping 260 to 3000 on the top plate or on
// the bottom one, round the largest outer radius the check accepts (`most`) and two a little smaller,
// with ribs: every dropping plate closes, its outer edge is as long as the edge it wraps, √(plan² +
// drop²) of the outer side plate it is seamed to, within a tenth, and each rib starts on that edge.
void Erubo_Run_Test::Expect_Dropping_Plates_Up_To_The_Largest_Radius(const std::string& shape,
                                                                     double (*most)(double W1, double W2, double F1,
                                                                                    double F2)) {
  for (const double W1 : {20.0, 31.0, 69.0, 150.0})
    for (const double W2 : {20.0, 31.0, 69.0, 150.0})
      for (const double F1 : {200.0, 465.0, 1000.0})
        for (const double F2 : {200.0, 1000.0}) {
          const double largest = most(W1, W2, F1, F2);
          for (const double R2 : {largest, largest - 1, largest - 7})
            for (const double drop : {260.0, 1000.0, 3000.0})
              for (const int plate : {1, 2}) {
                SCOPED_TRACE(shape + " W1 " + std::to_string(W1) + " W2 " + std::to_string(W2) + " F1 " +
                             std::to_string(F1) + " F2 " + std::to_string(F2) + " R2 " + std::to_string(R2) +
                             " drop " + std::to_string(drop) + " plate " + std::to_string(plate));
                Lists_Empty();
                Shape(shape);
                Entered_Sizes[Sym::W1] = W1, Entered_Sizes[Sym::W2] = W2;
                Entered_Sizes[Sym::F1] = F1, Entered_Sizes[Sym::F2] = F2;
                Enter(0, R2, 0, 0, 0, 0, plate == 1 ? drop : 0, plate == 2 ? drop : 0);
                Heights_Above(drop, Part_Block);
                ASSERT_EQ(std::fabs(Part_Block[static_cast<std::size_t>(51 + plate)]), drop);
                Part_Next();
                Rib_Ari = -1;
                double ri = 0, ro = 0, leg = 0;
                Tenkai_Erubo(Part_View, ri, ro, leg);
                ASSERT_GT(Erubo_RibCount, 0);
                for (int16_t k = 1; k <= Erubo_RibCount; ++k) {
                  const Ochi_RibEnd_Rec& o = Ochi_RibOut[static_cast<std::size_t>(k)];
                  EXPECT_LT(Off_The_Outer_Edge(o.u, o.v), 0.05) << "rib " << k;
                }
                const std::vector<double> s = Stream(Outline_List, Outline_Cnt);
                const std::vector<std::size_t> starts = Contour_Starts(s);
                ASSERT_GE(starts.size(), 2u);
                const Contour_Walk w = Walk_Contour(s, starts[static_cast<std::size_t>(plate - 1)]);
                EXPECT_LT(Dist(w.points.front(), w.points.back()), 0.5);
                const Drop_Edges e = Drop_Plate_Edges(
                    Piece_Groups(Stream(Kei_List, Kei_Cnt), 254).at(static_cast<std::size_t>(plate - 1)));
                EXPECT_NEAR(e.outer, std::hypot(Erubo_OutLen, drop), 0.1);
                EXPECT_NO_THROW(Part_Close(Part_View));
              }
        }
}

// The square inner corner: the outer arc may all but touch it (W1 + W2 + √(2·W1·W2)), or reach as far as
// the straights allow. A first step that falls as the fan is laid, or a step of straight B that runs
// back, had the rib's end put on the mirror of the step (6.4 mm off on W1 150, W2 20, F1 1000, F2 200
// dropping 3000).
TEST_F(Erubo_Run_Test, SquareCorneredDroppingPlatesCloseUpToTheLargestOuterRadius) {
  Expect_Dropping_Plates_Up_To_The_Largest_Radius("ｴﾙﾎﾞ", [](double W1, double W2, double F1, double F2) {
    return std::min({std::floor(W1 + W2 + std::sqrt(2 * W1 * W2)), F1 + W1, F2 + W2});
  });
}

// The inner taper: the fan's apex is an end of the taper line, a width from the arc, and the arc may
// reach both legs' outer straights' ends (F1 + W1 or F2 + W2).
TEST_F(Erubo_Run_Test, InnerTaperDroppingPlatesCloseUpToTheLargestOuterRadius) {
  Expect_Dropping_Plates_Up_To_The_Largest_Radius("内ﾃｰﾊﾟｰｴﾙﾎﾞ", [](double W1, double W2, double F1, double F2) {
    return std::min(F1 + W1, F2 + W2);
  });
}

}  // namespace
}  // namespace erubo_run_test
}  // namespace mrx6
