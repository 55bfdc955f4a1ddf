#include "mrx6/development/tenkai_closing_plates.h"

#include <gtest/gtest.h>

#include "mrx6/development/tenkai_shapes_fixture.h"
#include "mrx6/development/tenkai_straight.h"

namespace mrx6 {
namespace {

class Closing_Plates_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Heishiban_Set.共板立上シロ = 10;  // R
    Heishiban_Set.共板返しシロ = 8;   // K
    Heishiban_Set.フランジふかしシロ = 20;  // F
  }
  static void Opening(int16_t face, double x, double y, double w, double h) {
    Kaikou_Rec& e = Kaikou_List[static_cast<std::size_t>(face)][0];
    e = {};
    e.Men = face;
    e.Keijyou = "四角";
    e.X = x;
    e.Y = y;
    e.W = w;
    e.H = h;
  }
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
  Tenkai_Heishiban("閉止板共板");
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
  Tenkai_Heishiban("閉止板FG");
  // F 20: 440 × 340 from (0, 0), every side flagged; openings from (20, 20).
  want = {99};
  const Entries sq2 = Square_At(20, 20);
  want.insert(want.end(), sq2.begin(), sq2.end());
  Put(want, {4, 0, 0, 2049, 0, 340, 2049, 440, 0, 2049, 0, -340, 2049, -440, 0, 253});
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt), want);

  // A fourth closing plate would read face 8, beyond the openings table: the plate has none.
  Part_Count = {5, 5};
  Lists_Empty();
  Tenkai_Heishiban("閉止板FG");
  EXPECT_EQ(Stream(Outline_List, Outline_Cnt),
            (Entries{99, 4, 0, 0, 2049, 0, 340, 2049, 440, 0, 2049, 0, -340, 2049, -440, 0, 253}));

  // An end whose joint is neither 共板 nor FG has no closing plate: nothing in any list.
  Lists_Empty();
  Tenkai_Heishiban("閉止板");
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
  Tenkai_Tyokkan();
  Part_Close();
  const char* names[] = {"閉止板共板", "閉止板FG"};
  for (int16_t p : {2, 3}) {
    Part_Count = {3, p};
    Part_Next();
    Heibei_Entries_Clear();
    Setu_SiroRec_Cnt = 0;
    Tenkai_Shape = names[p - 2];
    Tenkai_Heishiban(Tenkai_Shape);
    Part_Close();
  }
  Png(3, "chamber");
  SUCCEED();
}

TEST_F(Closing_Plates_Test, CutPlates) {
  struct Case {
    const char* name;
    Entries want;
  };
  Tenkai_Size[16] = 500;  // D
  // Corners: 角角 bottom left b 30 × a 20, others 0.
  Tenkai_Size[29] = 20;
  Tenkai_Size[30] = 30;
  const std::vector<Case> cases = {
      {"切板_丸", {99, 4, 250, 250, 6, 250, 253}},
      {"切板_角", {99, 4, 0, 0, 2049, 0, 300, 2049, 400, 0, 2049, 0, -300, 2049, -400, 0, 253}},
      // Notch: up a, back b, then the left side H1 - a.
      {"切板_角角", {99, 4, 30, 0, 1, 0, 20, 1, -30, 0, 2049, 0, 280, 2049, 400, 0, 2049, 0, -300, 2049, -370, 0, 253}},
      {"切板_角直", {99, 4, 30, 0, 1, -30, 20, 2049, 0, 280, 2049, 400, 0, 2049, 0, -300, 2049, -370, 0, 253}},
      // Radii: bottom left r1 = slot 29 = 20, bottom right r4 = slot 30 = 30.
      {"切板_角R", {99, 4, 20, 0, 3, -20, 20, 0, 20, 2049, 0, 280, 2049, 400, 0, 2049, 0, -270, 3, -30, -30, -30, 0,
                   2049, -350, 0, 253}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shape(c.name);
    Lists_Empty();
    if (std::string(c.name) == "切板_丸" || std::string(c.name) == "切板_角") {
      Tenkai_Kiriita(c.name);
    } else {
      Tenkai_Kiriita_Kakukaku(c.name);
    }
    const std::vector<double> s = Stream(Outline_List, Outline_Cnt);
    EXPECT_EQ(s, c.want);
    EXPECT_TRUE(Walk_Contour(s, 1).closed);
    EXPECT_EQ(Stream(Kei_List, Kei_Cnt), (Entries{99, 254}));
    EXPECT_EQ(Stream(Rib_List, Rib_Cnt), (Entries{99, 253}));
  }
}

}  // namespace
}  // namespace mrx6
