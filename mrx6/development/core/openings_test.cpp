#include "mrx6/common/entry_frame_state.h"
#include "mrx6/development/core/openings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/core/size_hosei.h"

namespace mrx6 {
namespace {

class Openings_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
  }
  static void Expect_Stream(const Entries& want) { Expect_Stream_Near(Stream(Outline_List, Outline_Cnt), want); }
};

// A rectangle w × h about its centre (cx, cy): marked and cut from the middle of its left side.
Entries Rect(double cx, double cy, double w, double h) {
  return {5, cx - w / 2, cy, 2049, 0, h / 2, 1, w, 0, 1, 0, -h, 1, -w, 0, 1025, 0, h / 2};
}

// The correction shift by development shape, plate-taking and face: W 2, H 6, L 4, plate W 10, plate
// H 20, the one-piece faces 1, 3, 5, 7.
TEST_F(Openings_Test, ShiftByShapeTakingAndFace) {
  Hosei_W = 2;
  Hosei_H = 6;
  Hosei_L = 4;
  Hosei_PlateW = 10;
  Hosei_PlateH = 20;
  Hosei_Face = {0, 1, 3, 5, 7};
  struct Case {
    std::string shape;
    int16_t taking;  // Teisyaku_Itadori, Box_ItaTori or BLBox_Itadori by shape
    int16_t face;
    double dx, dy;
  };
  const Case cases[] = {
      {"定尺", 1, 1, 1, 2},   {"定尺", 1, 3, 3, 2},   {"定尺", 6, 4, 3, 2},   {"定尺", 1, 0, 0, 2},
      {"短管", 4, 2, 1.5, 2}, {"短管", 3, 4, 3.5, 2}, {"ﾁｬﾝﾊﾞｰ", 4, 2, 1, 2}, {"ﾁｬﾝﾊﾞｰ", 4, 4, 3, 2},
      {"ﾁｬﾝﾊﾞｰ", 4, 5, 0, 2}, {"閉止板FG", 0, 5, 5, 10}, {"切板_角R", 0, 1, 5, 10}, {"切板_丸", 0, 1, 5, 5},
      {"ﾊｺﾞｲﾀ", 0, 2, 1, 0},  {"ﾊｺﾞｲﾀ", 0, 5, 3, 0},   {"6面ﾎﾞｯｸｽ", 0, 2, 1, 1}, {"6面ﾎﾞｯｸｽ", 0, 6, 3, 0},
      {"6面ﾎﾞｯｸｽ", 0, 7, 0, 0}, {"5面ﾎﾞｯｸｽ", 5, 3, 1, 1}, {"5面ﾎﾞｯｸｽ", 5, 1, 3, 0}, {"5面ﾎﾞｯｸｽ", 1, 1, 1, 1},
      {"5面ﾎﾞｯｸｽ", 1, 3, 3, 0}, {"勾配ﾎﾞｯｸｽ", 0, 6, 3, 0}, {"BL5面ﾎﾞｯｸｽ", 2, 2, 1, 1}, {"BL5面ﾎﾞｯｸｽ", 2, 4, 3, 0},
      {"BL5面ﾎﾞｯｸｽ", 4, 3, 1, 1}, {"BL5面ﾎﾞｯｸｽ", 4, 1, 0, 3}, {"BL5面ﾎﾞｯｸｽ", 5, 3, 3, 3}, {"BL5面ﾎﾞｯｸｽ", 5, 2, 0, 1},
      {"BL5面ﾎﾞｯｸｽ", 3, 3, 0, 0}, {"BL6面ﾎﾞｯｸｽ", 2, 2, 1, 1}, {"BL6面ﾎﾞｯｸｽ", 3, 2, 3, 3}, {"BL6面ﾎﾞｯｸｽ", 3, 1, 0, 0},
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", 0, 1, 0, 0}, {"勾配閉止板_FG", 0, 1, 0, 0}, {"ｴﾙﾎﾞ", 0, 1, 1, 0}, {"ｴﾙﾎﾞ", 0, 3, 3, 0},
      {"ｴﾙﾎﾞ", 0, 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape + " " + std::to_string(c.taking) + " face " + std::to_string(c.face));
    Tenkai_Shape = c.shape;
    Teisyaku_Itadori = Box_ItaTori = BLBox_Itadori = c.taking;
    double x = 100, y = 200;
    Kaikou_PosHosei(x, y, c.face);
    EXPECT_DOUBLE_EQ(x, 100 + c.dx);
    EXPECT_DOUBLE_EQ(y, 200 + c.dy);
  }
  // Without a length correction nothing moves along the duct.
  Hosei_L = 0;
  Tenkai_Shape = "定尺";
  Teisyaku_Itadori = 1;
  double x = 0, y = 0;
  Kaikou_PosHosei(x, y, 1);
  EXPECT_EQ(y, 0);
}

// A rectangle 200 × 100 at (300, 150) of face 1, its circle 80 across at (40, 60), and an entry of face 2
// left in face 1's row (skipped): placed by the first or second stored pair, the face laid as entered or
// turned a quarter.
TEST_F(Openings_Test, PairsTurnsAndShifts) {
  Kaikou_Rec& r = Put_Opening(1, 0, "四角", 300, 150, 200, 100);
  r.X2 = 50;
  r.Y2 = 70;
  Put_Opening(1, 1, "丸", 40, 60, 80, 0);
  Put_Opening(1, 2, "四角", 1, 1, 10, 10).Men = 2;
  struct Case {
    double ox, oy;
    int16_t refX, refY, turn;
    Entries want;
  };
  const std::vector<Case> cases = {
      {0, 0, 1, 1, 0, [] {
         Entries e = Rect(300, 150, 200, 100);
         Put(e, {5, 40, 60, 6, 40});
         return e;
       }()},
      // Turned: X runs along y, the rectangle 100 wide and 200 high; the circle keeps its 80.
      {0, 0, 1, 1, -1, [] {
         Entries e = Rect(150, 300, 100, 200);
         Put(e, {5, 60, 40, 6, 40});
         return e;
       }()},
      // The second pair for x only, then for both, from an origin of (10, 20).
      {10, 20, 2, 1, 0, [] {
         Entries e = Rect(60, 170, 200, 100);
         Put(e, {5, 10 + 0, 20 + 60, 6, 40});  // the circle's X2 is 0
         return e;
       }()},
      {10, 20, 2, 2, -1, [] {
         Entries e = Rect(80, 70, 100, 200);
         Put(e, {5, 10, 20, 6, 40});
         return e;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.refX) + "/" + std::to_string(c.refY) + " turn " + std::to_string(c.turn));
    Lists_Empty();
    Kaikou_Outline(1, c.ox, c.oy, c.refX, c.refY, c.turn);
    Expect_Stream(c.want);
  }
  // The shift follows the face: a 定尺 of four plates corrected by W 2 and L 4 moves face 1 by (1, 2).
  Hosei_W = 2;
  Hosei_L = 4;
  Teisyaku_Itadori = 1;
  Lists_Empty();
  Kaikou_Outline(1, 0, 0, 1, 1, 0);
  Entries want = Rect(301, 152, 200, 100);
  Put(want, {5, 41, 62, 6, 40});
  Expect_Stream(want);
  // Faces without openings and faces outside the table add nothing.
  Lists_Empty();
  for (int16_t face : {0, 3, 7, 8, -1}) Kaikou_Outline(face, 0, 0, 1, 1, 0);
  EXPECT_EQ(Outline_Cnt, 0);
}

// Ovals of the three kinds on both turns, about (500, 400); the straight part of the 縦指定 and 横指定 slots
// makes their circumference that of a circle of the entered width: π (300 - 200) / 2 = 50π.
TEST_F(Openings_Test, Ovals) {
  const double s = 50 * PI;
  auto horizontal = [](double d, double len) {
    return Entries{5, 500, 400 + d / 2, 2049, len / 2, 0, 3, 0, -d, 0, -d / 2, 1, -len, 0,
                   3, 0, d, 0, d / 2, 1025, len / 2, 0};
  };
  auto vertical = [](double d, double len) {
    return Entries{5, 500 - d / 2, 400, 2049, 0, len / 2, 3, d, 0, d / 2, 0, 1, 0, -len,
                   3, -d, 0, -d / 2, 0, 1025, 0, len / 2};
  };
  struct Case {
    std::string kind;
    double w, h;
    int16_t turn;
    Entries want;
  };
  const std::vector<Case> cases = {
      {"ｵｰﾊﾞﾙ", 300, 200, 0, horizontal(200, 100)},
      {"ｵｰﾊﾞﾙ", 200, 300, -1, vertical(200, 100)},
      {"ｵｰﾊﾞﾙ", 250, 250, 0, {5, 500, 400, 6, 125}},
      {"ｵｰﾊﾞﾙ縦指定", 300, 200, 0, horizontal(200, s)},
      {"ｵｰﾊﾞﾙ縦指定", 200, 300, -1, vertical(200, s)},
      {"ｵｰﾊﾞﾙ横指定", 300, 200, 0, vertical(200, s)},
      {"ｵｰﾊﾞﾙ横指定", 200, 300, -1, horizontal(200, s)},
      // Equal sizes leave a straight part of 0 between two half circles.
      {"ｵｰﾊﾞﾙ縦指定", 200, 200, 0, horizontal(200, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " " + std::to_string(c.turn));
    Lists_Empty();
    Kaikou_Oval(500, 400, c.w, c.h, c.kind, c.turn);
    Expect_Stream(c.want);
    if (c.want[3] != 6) {
      EXPECT_TRUE(Walk_Contour(Stream(Outline_List, Outline_Cnt), 0).closed);
    }
  }
}

// The flat list draws rectangles and circles without a shift and skips ovals; the position table gives
// the centres its callers placed.
TEST_F(Openings_Test, FlatListAndPositionTable) {
  Hosei_W = 2;
  Kaikou_FlatList[0] = {};
  Kaikou_FlatList[0].Keijyou = "四角";
  Kaikou_FlatList[0].X = 100;
  Kaikou_FlatList[0].Y = 50;
  Kaikou_FlatList[0].W = 40;
  Kaikou_FlatList[0].H = 20;
  Kaikou_FlatList[1] = Kaikou_FlatList[0];
  Kaikou_FlatList[1].Keijyou = "ｵｰﾊﾞﾙ";
  Kaikou_FlatList[2] = Kaikou_FlatList[0];
  Kaikou_FlatList[2].Keijyou = "丸";
  Kaikou_FlatList[3] = Kaikou_FlatList[0];
  Lists_Empty();
  Kaikou_Outline_List(2);
  Entries want = Rect(100, 50, 40, 20);
  Put(want, {5, 100, 50, 6, 20});
  Expect_Stream(want);

  Tenkai_Shape = "ｴﾙﾎﾞ";
  Put_Opening(2, 0, "四角", 999, 999, 40, 20);
  Kaikou_PosTable[2][0] = {300, 120};
  Lists_Empty();
  Kaikou_Outline_Pos(2, 1, 1, 0);
  Expect_Stream(Rect(301, 120, 40, 20));
}

}  // namespace
}  // namespace mrx6
