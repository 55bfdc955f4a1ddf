// The separated BL six-face box: box W1 600 × L1 800 × H1 400 with its short pipe W2 200 × L2 300 × H2 150
// set in at F1 200, F2 250, opening correction 4, fold allowance 15, unseamed foot C1 20. The box seams
// and cuts are 0 (bl_box_fixture.h), so each seam edge is one straight move of its length and an
// unseamed end is a move of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/bl_box_fixture.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/variant_box/variant_box.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

constexpr double W1 = 600, L1 = 800, H1 = 400, W2 = 200, L2 = 300, H2 = 150, F1 = 200, F2 = 250;

class BL6_Separated_Test : public BL_Box_Test {
 protected:
  void SetUp() override {
    BL_Box_Test::SetUp();
    Install_Variant_Box();
    Shape("BL6面ﾎﾞｯｸｽ分離");
    Lang_Words_Set("日本語");
    Entered_Seam("BP");
    TumaHazeSiro_S = TumaHazeSiro_W = 5;
    Tuma_Set.ハゼ抜き長さ_W = 30;
    Tuma_Set.ハゼ抜き長さ = 20;
    Tuma_Set.ハゼ抜き長さ_重ね回避_W = 15;
    Tuma_Set.ハゼ抜き長さ_重ね回避 = 12;
    Tuma_Set.Boxハゼ抜きパターン = 2;
    Sizes_Set(4, 1, 1);
  }
  void Sizes_Set(double hosei, double seam, double plates) {
    Part_Block = {};
    Part_Block[0] = W1, Part_Block[1] = H1, Part_Block[12] = L1;
    Part_Block[2] = W2, Part_Block[13] = L2, Part_Block[3] = H2;
    Part_Block[8] = F1, Part_Block[9] = F2;
    Part_Block[31] = 20, Part_Block[16] = 15, Part_Block[17] = seam, Part_Block[18] = plates;
    Part_Block[19] = hosei;
    Entered_Sizes = Part_Block;
    Sizes_M();
  }
  void Develop_Box(int16_t kind) {
    Lists_Empty();
    Kind_Now = {};
    Box_ItaTori = kind;
    Tenkai_BL6Box_Bunri1(Part_View);
  }
  void Develop_Pipe() {
    Lists_Empty();
    Kind_Now = {};
    Tenkai_BL6Bunri_Tankan(Part_View);
  }
  // The plate groups of a list from each 99 to its end mark, entries whole.
  static std::vector<Entries> Groups(const Tenkai_List& list, double cnt, bool kei) {
    std::vector<Entries> out;
    const double end = kei ? Op::Kei_Piece_End : Op::Piece_End;
    for (std::size_t i = 0; i < static_cast<std::size_t>(cnt);) {
      const double c = list[i];
      if (c == Op::Piece_Start) {
        out.push_back({c});
        ++i;
      } else if (c == end) {
        out.back().push_back(c);
        ++i;
      } else {
        const std::size_t w = c == Op::Circle ? 2 : 3;
        out.back().insert(out.back().end(), list.begin() + static_cast<long>(i), list.begin() + static_cast<long>(i + w));
        i += w;
      }
    }
    return out;
  }
  // A body plate's length along the band and its folds: the lines drawn across it (H1 long) inside it.
  struct Band {
    double girth = 0;
    std::vector<double> folds;
  };
  static Band Band_Of(const Entries& kei) {
    Band b;
    double y = kei[3];
    std::vector<double> across;
    for (std::size_t i = 4; i + 2 < kei.size(); i += 3) {
      if (kei[i] == 1 && kei[i + 2] == 0 && std::fabs(kei[i + 1]) == H1) across.push_back(y);
      y += kei[i + 2];
      b.girth = std::max(b.girth, y);
    }
    for (double a : across)
      if (a > 0 && a < b.girth) b.folds.push_back(a);
    return b;
  }
};

// The second end plate carries the cut-out the pipe stands in: its section grown by the correction, its
// lower left corner at (F2, F1) less half of it; the first end plate has none. Both are W1 × L1.
TEST_F(BL6_Separated_Test, SecondEndPlateHasThePipeCutOut) {
  struct Case {
    double hosei;
    Entries cut;
  };
  const Case cases[] = {
      {4, {5, 248, 300, 2049, 0, 102, 1, 304, 0, 1, 0, -204, 1, -304, 0, 1025, 0, 102}},
      {0, {5, 250, 300, 2049, 0, 100, 1, 300, 0, 1, 0, -200, 1, -300, 0, 1025, 0, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hosei);
    Sizes_Set(c.hosei, 1, 1);
    Develop_Box(0);
    const std::vector<Entries> plates = Groups(Outline_List, Outline_Cnt, false);
    // A plate taking outside 1-5 leaves the end plates alone.
    ASSERT_EQ(plates.size(), 2u);
    Entries end1{99, 4, 0, 0, 3073, 0, 600, 1, 800, 0, 3073, 0, -600, 1, -800, 0, 253};
    EXPECT_EQ(plates[0], end1);
    Entries end2{99};
    end2.insert(end2.end(), c.cut.begin(), c.cut.end());
    Put(end2, {4, 0, 0, 3073, 0, 600, 1, 800, 0, 3073, 0, -600, 1, -800, 0, 253});
    EXPECT_EQ(plates[1], end2);
    EXPECT_DOUBLE_EQ(Kind_Now[9], 0.48);
    EXPECT_DOUBLE_EQ(Kind_Now[10], 0.48);
    EXPECT_EQ(Kind_Now[11], 0);
  }
  // The cut-out's perimeter less four corrections is the pipe's girth.
  EXPECT_EQ(2 * (304 + 204) - 4 * 4, 2 * (L2 + W2));
}

// The first end plate's face-2 openings start four thickness corrections in from its edge.
TEST_F(BL6_Separated_Test, FirstEndPlateOpeningsStartAtTheThicknessCorrection) {
  ItaAtsu_Hosei2 = 1.5;
  Kaikou_Rec& e = Kaikou_List[2][0];
  e = {};
  e.Men = 2, e.Keijyou = "丸", e.X2 = 100, e.Y = 200, e.W = 50;
  Develop_Box(0);
  const Entries first = Groups(Outline_List, Outline_Cnt, false)[0];
  EXPECT_EQ(Entries(first.begin(), first.begin() + 6), (Entries{99, 5, 97, 200, 6, 25}));
}

// Body kind 1 under pattern 2: the first and last face of each side keep the overlap-avoiding lengths at
// the plate's ends, the joints across keep their unseamed corners; folds cut every face end.
TEST_F(BL6_Separated_Test, BodyKindOnePatternTwoByHand) {
  Develop_Box(1);
  const std::vector<Entries> plates = Groups(Outline_List, Outline_Cnt, false);
  ASSERT_EQ(plates.size(), 3u);
  EXPECT_EQ(plates[2], (Entries{99, 4, 0, 0,
                                1, 0, 15, 1, 0, 585, 1, 0, 800, 1, 0, 600, 1, 0, 788, 1, 0, 12,
                                1, 20, 0, 3073, 360, 0, 1, 20, 0,
                                1, 0, -12, 1, 0, -788, 1, 0, -600, 1, 0, -800, 1, 0, -585, 1, 0, -15,
                                1, -30, 0, 3073, -340, 0, 1, -30, 0, 253}));
  const std::vector<Entries> kei = Groups(Kei_List, Kei_Cnt, true);
  ASSERT_EQ(kei.size(), 3u);
  EXPECT_EQ(kei[2], (Entries{99, 4, 0, 0, 1, 0, 600, 1, 400, 0, 20, -400, 0, 1, 0, 800, 1, 400, 0, 20, -400, 0,
                             1, 0, 600, 1, 400, 0, 20, -400, 0, 1, 0, 800, 1, 400, 0, 1, 0, -800, 1, 0, -600,
                             1, 0, -800, 1, 0, -600, 1, -400, 0, 254}));
  EXPECT_DOUBLE_EQ(Kind_Now[11], 1.12);
}

// Pattern 1 unseams only the joints across (both kinds that have record edges); kinds 2 and 4 never.
TEST_F(BL6_Separated_Test, PatternOneUnseamsOnlyTheJoints) {
  Tuma_Set.Boxハゼ抜きパターン = 1;
  Develop_Box(1);
  EXPECT_EQ(Groups(Outline_List, Outline_Cnt, false)[2],
            (Entries{99, 4, 0, 0, 1, 0, 600, 1, 0, 800, 1, 0, 600, 1, 0, 800, 1, 20, 0, 3073, 360, 0, 1, 20, 0,
                     1, 0, -800, 1, 0, -600, 1, 0, -800, 1, 0, -600, 1, -30, 0, 3073, -340, 0, 1, -30, 0, 253}));
  for (int16_t kind : {2, 4, 5}) {
    SCOPED_TRACE(kind);
    Develop_Box(kind);
    const std::vector<Entries> plates = Groups(Outline_List, Outline_Cnt, false);
    // Every body edge is one move: 4 entries per face edge, 4 for the joints, 99 … 253.
    for (std::size_t p = 2; p < plates.size(); ++p) {
      const std::size_t moves = (plates[p].size() - 5) / 3;
      const std::size_t faces = kind == 2 ? 5 : kind == 4 ? 3 : 1;
      EXPECT_EQ(moves, 2 * faces + 2) << p;
    }
  }
}

// Every kind wraps the body round the corrected box: the plates' lengths add up to 2(W1 + L1) less the
// correction on each side and every fold lies where a face ends; the areas are H1 by the plate's length
// plus both joining strips. The face-1 openings stand where face 1 starts on the plate that holds it.
TEST_F(BL6_Separated_Test, EveryKindWrapsTheCorrectedBox) {
  SizeHosei_Box[1][1][1][Tenkai_ItaAtsu_Code] = 4;
  TunagiHazeSiro_S = 7;
  TunagiHazeSiro_W = 12;
  Kaikou_Rec& e = Kaikou_List[1][0];
  e = {};
  e.Men = 1, e.Keijyou = "四角", e.X2 = 100, e.Y2 = 150, e.W = 80, e.H = 60;
  const double w = W1 - 4, l = L1 - 4;
  struct Case {
    int16_t kind;
    std::vector<double> lengths;
    std::vector<double> folds;  // the same on every plate of the kind
    std::size_t opening_plate;  // index among the body plates
    double opening_y;
  };
  const Case cases[] = {
      {1, {2 * (w + l)}, {w, w + l, 2 * w + l}, 0, w + 100},
      {2, {2 * (w + l)}, {l / 2, l / 2 + w, l / 2 + w + l, l / 2 + 2 * w + l}, 0, l / 2 + w + 100},
      {3, {w + l, w + l}, {w}, 0, w + 100},
      {4, {w + l, w + l}, {l / 2, l / 2 + w}, 0, l / 2 + w + 100},
      {5, {w, l, w, l}, {}, 1, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Develop_Box(c.kind);
    const std::vector<Entries> kei = Groups(Kei_List, Kei_Cnt, true);
    ASSERT_EQ(kei.size(), 2 + c.lengths.size());
    double girth = 0;
    for (std::size_t p = 0; p < c.lengths.size(); ++p) {
      const Band b = Band_Of(kei[2 + p]);
      EXPECT_NEAR(b.girth, c.lengths[p], 1e-9) << p;
      ASSERT_EQ(b.folds.size(), c.folds.size()) << p;
      for (std::size_t f = 0; f < c.folds.size(); ++f) EXPECT_NEAR(b.folds[f], c.folds[f], 1e-9) << p << " " << f;
      girth += b.girth;
      EXPECT_NEAR(Kind_Now[11 + p], (c.lengths[p] * H1 + (7 + 12) * H1) / 1e6, 1e-12) << p;
    }
    EXPECT_NEAR(girth, 2 * (w + l), 1e-9);
    const std::vector<Entries> plates = Groups(Outline_List, Outline_Cnt, false);
    for (std::size_t p = 0; p < c.lengths.size(); ++p) {
      const Entries& g = plates[2 + p];
      // The opening, turned along the plate: 60 across (x), 80 along (y), its mark at its left middle.
      const bool here = p == c.opening_plate;
      EXPECT_EQ(g[1] == 5, here) << p;
      if (here) EXPECT_EQ(Entries(g.begin() + 1, g.begin() + 4), (Entries{5, 150 - 30, c.opening_y})) << p;
    }
    EXPECT_EQ(Kind_Now[11 + c.lengths.size()], 0);
  }
}

// Kind 2: the folds at 400, 1000, 1800 and 2400, face 1 from 1000, 1.12 m² and the joining strips of
// 7 and 12 over the 400 of H1.
TEST_F(BL6_Separated_Test, KindTwoFoldsAtTheFaceEnds) {
  TunagiHazeSiro_S = 7;
  TunagiHazeSiro_W = 12;
  Develop_Box(2);
  EXPECT_EQ(Band_Of(Groups(Kei_List, Kei_Cnt, true)[2]).folds, (std::vector<double>{400, 1000, 1800, 2400}));
  EXPECT_NEAR(Kind_Now[11], 1.1276, 1e-12);
}

// Kind 4 cuts face 1 at its middle: each opening comes from the plate that holds it, one across the cut
// is a development error naming it.
TEST_F(BL6_Separated_Test, KindFourCutsFaceOneOpeningsFromTheirPlate) {
  auto& row = Kaikou_List[1];
  row[0] = {};
  row[0].Men = 1, row[0].Keijyou = "丸", row[0].X2 = 100, row[0].Y2 = 150, row[0].W = 50;
  row[1] = {};
  row[1].Men = 1, row[1].Keijyou = "丸", row[1].X2 = 700, row[1].Y2 = 250, row[1].W = 50;
  Develop_Box(4);
  const std::vector<Entries> plates = Groups(Outline_List, Outline_Cnt, false);
  ASSERT_EQ(plates.size(), 4u);
  EXPECT_EQ(Entries(plates[2].begin(), plates[2].begin() + 6), (Entries{99, 5, 150, 400 + 600 + 100, 6, 25}));
  EXPECT_EQ(Entries(plates[3].begin(), plates[3].begin() + 6), (Entries{99, 5, 250, 700 - 400, 6, 25}));

  row[1].X2 = 390;  // 365 to 415 across the cut at 400
  try {
    Develop_Box(4);
    FAIL() << "an opening across the cut developed";
  } catch (const Tenkai_Error& err) {
    EXPECT_EQ(err.id(), Tenkai_Msg::Opening_Across_Joint);
  }
}

// The short pipe: its plates hold L2 + W2 round twice in one, two or four plates, each P × (H2 + 折りシロ);
// the faces add up to the cut-out less its corrections.
TEST_F(BL6_Separated_Test, PipePlatesByPlateTaking) {
  struct Case {
    double plates;
    std::vector<double> faces;
  };
  const Case cases[] = {{1, {1000}}, {2, {500, 500}}, {4, {300, 200, 300, 200}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plates);
    Sizes_Set(4, 1, c.plates);
    Develop_Pipe();
    const std::vector<Kei_Plate> kei = Kei_Plates(Stream(Kei_List, Kei_Cnt));
    ASSERT_EQ(kei.size(), c.faces.size());
    double girth = 0;
    for (std::size_t p = 0; p < c.faces.size(); ++p) {
      double w = 0;
      for (const auto& q : kei[p].net) w = std::max(w, q.first);
      EXPECT_NEAR(w, c.faces[p], 1e-9) << p;
      girth += w;
      EXPECT_NEAR(Kind_Now[9 + p], c.faces[p] * (H2 + 15) / 1e6, 1e-12) << p;
    }
    EXPECT_NEAR(girth, 2 * (304 + 204) - 4 * 4, 1e-9);
    const std::vector<Entries> out = Groups(Outline_List, Outline_Cnt, false);
    for (std::size_t p = 0; p < out.size(); ++p) {
      const Contour_Walk cw = Walk_Contour(out[p], 1);
      EXPECT_TRUE(cw.closed) << p;
    }
  }
  EXPECT_NEAR(Kind_Now[9], 0.0495, 1e-12);  // the W2 face of four, 300 × 165
  Sizes_Set(4, 1, 2);
  Part_Block[3] = 150;
  Develop_Pipe();
  EXPECT_NEAR(Kind_Now[9], 0.0825, 1e-12);
  EXPECT_NEAR(Kind_Now[10], 0.0825, 1e-12);
}

// The one-plate pipe by hand, its seams of no allowance: up the fold allowance 15 and the left seam with
// its lowest 20 unseamed, the four faces of the FG end 1 (flange 15, return 5; a connection cut 12 wide
// and 11 deep between faces; the run's marks first and last), down again, and the bottom faces back with
// V cuts 4 wide and C1 + 折りシロ = 35 deep between them. Its shape lines: across at the top of the
// unseamed zone and at the flange line, the outline, and down each fold.
TEST_F(BL6_Separated_Test, OnePlatePipeByHand) {
  HazeCut_Table[1].Vノッチハゼ0_ha1 = 8;
  Develop_Pipe();
  const std::vector<Entries> out = Groups(Outline_List, Outline_Cnt, false);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], (Entries{99, 4, 0, 0, 1, 0, 15, 1, 0, 20, 1, 0, 115,
                             1, 0, 15, 1, 0, 5, 2049, 294, 0, 4097, 6, -11,
                             4097, 6, 11, 1, 188, 0, 4097, 6, -11,
                             4097, 6, 11, 1, 288, 0, 4097, 6, -11,
                             4097, 6, 11, 1025, 194, 0, 1, 0, -5, 1, 0, -15,
                             1, 0, -115, 1, 0, -20, 1, 0, -15,
                             2049, -196, 0, 4097, -4, 35,
                             4097, -4, -35, 1, -292, 0, 4097, -4, 35,
                             4097, -4, -35, 1, -192, 0, 4097, -4, 35,
                             4097, -4, -35, 1025, -296, 0, 253}));
  const std::vector<Entries> kei = Groups(Kei_List, Kei_Cnt, true);
  ASSERT_EQ(kei.size(), 1u);
  EXPECT_EQ(kei[0], (Entries{99, 4, 0, 15, 1, 0, 20, 1, 1000, 0, 20, -1000, 0, 1, 0, 115, 1, 1000, 0, 20, -1000, 0,
                             1, 0, 15, 1, 300, 0, 1, 0, -150, 20, 0, 150, 1, 200, 0, 1, 0, -150, 20, 0, 150,
                             1, 300, 0, 1, 0, -150, 20, 0, 150, 1, 200, 0, 1, 0, -150, 1, -1000, 0, 254}));
  EXPECT_NEAR(Kind_Now[9], 1000 * 165 / 1e6, 1e-12);
}

// The pipe's seams take the allowances of its own seam for the item's material and thickness; the item's
// allowances, which its development settings save, stay as they were.
TEST_F(BL6_Separated_Test, PipeTakesItsOwnAllowancesAndLeavesTheItems) {
  const auto m = static_cast<std::size_t>(Zai_TenkaiID), t = static_cast<std::size_t>(ItaAtsu_Code);
  HazeSiro_Table[m][5][1][t] = 6;  // spot welding
  HazeSiro_Table[m][5][2][t] = 9;
  HazeSiro_S = 3, HazeSiro_W = 4;
  Sizes_Set(4, 3, 4);
  Develop_Pipe();
  EXPECT_EQ(HazeSiro_S, 3);
  EXPECT_EQ(HazeSiro_W, 4);
  const std::vector<Entries> out = Groups(Outline_List, Outline_Cnt, false);
  ASSERT_EQ(out.size(), 4u);
  // Plates 1 and 3 (the L2 faces) are double-seamed, 2 and 4 single: the seam stands out on the left by
  // its allowance.
  for (std::size_t p = 0; p < 4; ++p) {
    const Contour_Walk cw = Walk_Contour(out[p], 1);
    double min_x = 0;
    for (const auto& q : cw.points) min_x = std::min(min_x, q.first);
    EXPECT_NEAR(min_x, p % 2 == 0 ? -9 : -6, 1e-9) << p;
  }
  EXPECT_EQ(Haze_Kind_No(""), 7);  // a seam number outside 1-3 takes row 7
}

// A plate taking of the pipe other than 1, 2 or 4 is a development error naming it, not an empty part.
TEST_F(BL6_Separated_Test, PipePlateTakingOutsideOneTwoFourIsAnError) {
  for (double bad : {0.0, 3.0, 5.0}) {
    SCOPED_TRACE(bad);
    Sizes_Set(4, 1, bad);
    try {
      Develop_Pipe();
      FAIL() << "developed";
    } catch (const Tenkai_Error& err) {
      EXPECT_EQ(err.id(), Tenkai_Msg::Tankan_Itadori_None);
      EXPECT_NE(std::string(err.what()).find(bad == 3 ? "3" : bad == 5 ? "5" : "0"), std::string::npos) << err.what();
    }
  }
}

// As the development run develops it: two parts, the box and the pipe, each numbering its plates from 1,
// the item's seam allowances unchanged after the run; drawn for a person to look at.
TEST_F(BL6_Separated_Test, TheRunDevelopsBothPartsAndIsDrawn) {
  const double s = HazeSiro_S, w = HazeSiro_W;
  for (int16_t kind = 1; kind <= 5; ++kind) {
    for (double plates : {1.0, 2.0, 4.0}) {
      const std::string name = "bl6_separated_kind" + std::to_string(kind) + "_pipe" + std::to_string(int(plates));
      SCOPED_TRACE(name);
      Sizes_Set(4, 2, plates);
      Box_ItaTori = kind;
      Tenkai_Call_Item();
      ASSERT_EQ(Tenkai_Error_Text, "");
      EXPECT_EQ(Part_Count[0], 2);
      EXPECT_EQ(Item_Kind[1][9], 0.48);
      EXPECT_GT(Item_Kind[2][9], 0);
      EXPECT_EQ(Item_Kind[2][9 + static_cast<std::size_t>(plates)], 0);
      EXPECT_EQ(HazeSiro_S, s);
      EXPECT_EQ(HazeSiro_W, w);
      if (plates == 1 || kind == 4) Png(2, name);
    }
  }
}

}  // namespace
}  // namespace mrx6
