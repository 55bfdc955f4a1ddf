#include "mrx6/development/plates/plates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/numeric.h"

#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/straight/straight.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

class Closing_Plates_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    // The plates' area formulas are the shapes' descriptor rows.
    Families();
    Heishiban_Set.共板立上シロ = 10;  // R
    Heishiban_Set.共板返しシロ = 8;   // K
    Heishiban_Set.フランジふかしシロ = 20;  // F
  }
  static void Opening(int16_t face, double x, double y, double w, double h) { Put_Opening(face, 0, "四角", x, y, w, h); }
};

// A square opening 40 × 20 about (100, 50) from origin (ox, oy): lower left (ox + 80, oy + 40), cut from
// the middle of its left side.
Entries Square_At(double ox, double oy) {
  return {5, ox + 80, oy + 50, 2049, 0, 10, 1, 40, 0, 1, 0, -20, 1, -40, 0, 1025, 0, 10};
}

TEST_F(Closing_Plates_Test, ClosingPlatesOfAChamber) {
  Shape("ﾁｬﾝﾊﾞｰ");
  Opening(5, 100, 50, 40, 20);
  Opening(6, 100, 50, 40, 20);
  // Piece 2 closes with 共板 (face 5), piece 3 with FG (face 6).
  Part_Count = {3, 2};
  Lists_Empty();
  Tenkai_Heishiban(Part_View, "閉止板共板");
  // Form 0, R 10, K 8: body 420 × 320 from (8, 8), flaps of 8; openings from R + K = 18.
  Entries want{99};
  const Entries sq = Square_At(18, 18);
  want.insert(want.end(), sq.begin(), sq.end());
  Put(want, {4, 8, 0, 1, 0, 8, 1, -8, 0, 2049, 0, 320, 1, 8, 0, 1, 0, 8, 2049, 420, 0, 1, 0, -8, 1, 8, 0,
             2049, 0, -320, 1, -8, 0, 1, 0, -8, 2049, -420, 0, 253});
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), want);
  EXPECT_EQ(Stream(Kei_List, Kei_Cnt), (Entries{99, 4, 18, 18, 1, 400, 0, 1, 0, 300, 1, -400, 0, 1, 0, -300, 254}));
  EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253}));
  EXPECT_EQ(Stream(Ori_List, Ori_Cnt), (Entries{99, 253}));
  EXPECT_TRUE(Walk_Contour(Stream(Outline_List, Outline_Cnt), 1 + sq.size()).closed);

  Part_Count = {3, 3};
  Lists_Empty();
  Tenkai_Heishiban(Part_View, "閉止板FG");
  // F 20: 440 × 340 from (0, 0), every side flagged; openings from (20, 20).
  want = {99};
  const Entries sq2 = Square_At(20, 20);
  want.insert(want.end(), sq2.begin(), sq2.end());
  Put(want, {4, 0, 0, 2049, 0, 340, 2049, 440, 0, 2049, 0, -340, 2049, -440, 0, 253});
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), want);

  // A fourth closing plate would read face 8, beyond the openings table: the plate has none.
  Part_Count = {5, 5};
  Lists_Empty();
  Tenkai_Heishiban(Part_View, "閉止板FG");
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt),
            (Entries{99, 4, 0, 0, 2049, 0, 340, 2049, 440, 0, 2049, 0, -340, 2049, -440, 0, 253}));

  // An end whose joint is neither 共板 nor FG has no closing plate: nothing in any list.
  Lists_Empty();
  Tenkai_Heishiban(Part_View, "閉止板");
  EXPECT_EQ(Outline_Cnt + Kei_Cnt + Rib_Cnt + Ori_Cnt, 0);
}

TEST_F(Closing_Plates_Test, ChamberWithTwoClosingPlatesPictures) {
  Shape("ﾁｬﾝﾊﾞｰ");
  Rib_Ari = -1;
  Teisyaku_Itadori = 4;
  Opening(5, 100, 50, 40, 20);
  Parts_Clear();
  Part_Count = {3, 1};
  Part_Next();
  Heibei_Entries_Clear();
  Tenkai_Tyokkan(Part_View);
  Part_Close(Part_View);
  const char* names[] = {"閉止板共板", "閉止板FG"};
  for (int16_t p : {2, 3}) {
    Begin_Part(3, p);
    Tenkai_Shape = names[p - 2];
    Tenkai_Heishiban(Part_View, Tenkai_Shape);
    Part_Close(Part_View);
  }
  Png(3, "chamber");
  SUCCEED();
}

TEST_F(Closing_Plates_Test, CutPlates) {
  struct Case {
    const char* name;
    Entries want;
  };
  Entered_Sizes[16] = 500;  // D
  // Corners: 角角 bottom left b 30 × a 20, others 0 (C1 = 20, C2 = 30 of the entry form).
  Entered_Sizes[31] = 20;
  Entered_Sizes[32] = 30;
  const std::vector<Case> cases = {
      {"切板_丸", {99, 4, 250, 250, 6, 250, 253}},
      {"切板_角", {99, 4, 0, 0, 2049, 0, 300, 2049, 400, 0, 2049, 0, -300, 2049, -400, 0, 253}},
      // Notch: up a, back b, then the left side H1 - a.
      {"切板_角角", {99, 4, 30, 0, 1, 0, 20, 1, -30, 0, 2049, 0, 280, 2049, 400, 0, 2049, 0, -300, 2049, -370, 0, 253}},
      {"切板_角直", {99, 4, 30, 0, 1, -30, 20, 2049, 0, 280, 2049, 400, 0, 2049, 0, -300, 2049, -370, 0, 253}},
      // Radii: bottom left r1 = C1 = 20, bottom right r4 = C2 = 30.
      {"切板_角R", {99, 4, 20, 0, 3, -20, 20, 0, 20, 2049, 0, 280, 2049, 400, 0, 2049, 0, -270, 3, -30, -30, -30, 0,
                   2049, -350, 0, 253}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape(c.name);
    Lists_Empty();
    if (std::string(c.name) == "切板_丸" || std::string(c.name) == "切板_角") {
      Tenkai_Kiriita(Part_View, c.name);
    } else {
      Tenkai_Kiriita_Kakukaku(Part_View, c.name);
    }
    const std::vector<double> s = Stream(Outline_List, Outline_Cnt);
    EXPECT_EQ(s, c.want);
    EXPECT_TRUE(Walk_Contour(s, 1).closed);
    EXPECT_EQ(Stream(Kei_List, Kei_Cnt), (Entries{99, 254}));
    EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253}));
  }
}

// Each corner takes the two sizes the entry form's figure gives it (C1-C7 in slots 31-37, the eighth in
// slot 23): lower left C2 × C1, lower right C3 × C4, upper right C6 × C5, upper left C7 × C8. The shoelace
// area of the contour is the plate area the sheet area books for it.
TEST_F(Closing_Plates_Test, CutPlateCornersComeFromTheEnteredSlots) {
  const double C[] = {0, 10, 20, 30, 40, 50, 60, 70, 80};  // C1 .. C8
  for (int k = 1; k <= 7; ++k) Entered_Sizes[30 + static_cast<std::size_t>(k)] = C[k];
  Entered_Sizes[23] = C[8];
  Sizes_M();
  struct Case {
    const char* name;
    Entries want;
    double area;  // mm², by hand
  };
  const double r2 = 10 * 10 + 20 * 20 + 30 * 30 + 40 * 40;
  const std::vector<Case> cases = {
      // Up C1, in C2; the left side 300 - C1 - C8; out C7, up C8; the top 400 - C7 - C6; down C5, out C6;
      // the right side 300 - C5 - C4; in C3, down C4; the bottom 400 - C3 - C2.
      {"切板_角角", {99, 4, 20, 0, 1, 0, 10, 1, -20, 0, 2049, 0, 210, 1, 70, 0, 1, 0, 80, 2049, 270, 0, 1, 0, -50,
                     1, 60, 0, 2049, 0, -210, 1, -30, 0, 1, 0, -40, 2049, -350, 0, 253},
       400 * 300 - (20 * 10 + 30 * 40 + 60 * 50 + 70 * 80)},
      {"切板_角直", {99, 4, 20, 0, 1, -20, 10, 2049, 0, 210, 1, 70, 80, 2049, 270, 0, 1, 60, -50, 2049, 0, -210, 1,
                     -30, -40, 2049, -350, 0, 253},
       400 * 300 - (20 * 10 + 30 * 40 + 60 * 50 + 70 * 80) / 2.0},
      // Radii C1 lower left, C4 upper left, C3 upper right, C2 lower right.
      {"切板_角R", {99, 4, 10, 0, 3, -10, 10, 0, 10, 2049, 0, 250, 3, 40, 40, 40, 0, 2049, 330, 0, 3, 30, -30, 0, -30,
                    2049, 0, -250, 3, -20, -20, -20, 0, 2049, -370, 0, 253},
       400 * 300 - r2 + PI / 4 * r2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape(c.name);
    Lists_Empty();
    Kind_Now = {};
    Tenkai_Kiriita_Kakukaku(Part_View, c.name);
    const std::vector<double> s = Stream(Outline_List, Outline_Cnt);
    EXPECT_EQ(s, c.want);
    const Contour_Walk w = Walk_Contour(s, 1);
    EXPECT_TRUE(w.closed);
    EXPECT_NEAR(Kind_Now[9], c.area / 1e6, 1e-12);
    if (std::string(c.name) != "切板_角R") {
      double twice = 0;
      for (std::size_t k = 0; k + 1 < w.points.size(); ++k)
        twice += w.points[k].first * w.points[k + 1].second - w.points[k + 1].first * w.points[k].second;
      EXPECT_DOUBLE_EQ(-twice / 2, c.area);  // the contour runs clockwise
    }
  }
}

}  // namespace
}  // namespace mrx6
