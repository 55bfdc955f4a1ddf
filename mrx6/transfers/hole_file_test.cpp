#include "mrx6/transfers/hole_file.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/transfers_fixture.h"

namespace mrx6::mrx4 {
namespace {

using Slot = HoleEnt_Slot;

class HoleFileTest : public testing::TransfersTest {
 protected:
  // The slots that HoleEnt_Set gives the item as record 3 of a record of `code`, with cS -4 and cW 5.
  std::vector<Slot> Slots(double id, const char* code, const char* shape, int16_t flag = 0) {
    Tensou_Sets_Open();
    Inp_Code = code;
    Inp_Shape = shape;
    Inp_RecNo = 3;
    Hosei_S[1] = -4;
    Hosei_W[1] = 5;
    HoleEnt_Ary[3] = {};
    HoleEnt_Set(id, flag);
    std::vector<Slot> slots;
    for (int s = 1; s <= HoleEnt_Slots && HoleEnt_Ary[3].Slot[static_cast<std::size_t>(s)] != Slot{}; ++s)
      slots.push_back(HoleEnt_Ary[3].Slot[static_cast<std::size_t>(s)]);
    return slots;
  }
};

TEST_F(HoleFileTest, FacesCoordinatesAndSizesByCode) {
  // 6面ﾎﾞｯｸｽ: faces 1, 3, 5 become 1, 5, 6; a face 7 still takes a slot with its kind and sizes.
  const double box = Square("6面ﾎﾞｯｸｽ");
  Opening(box, 1, 10, 20, 0, 0);
  Opening(box, 3, 0, 0, 100, 50);
  Opening(box, 5, 0, 0, 30, 41);
  Opening(box, 7, 5, 5, 5, 5, 3);
  EXPECT_EQ(Slots(box, "83", "6面ﾎﾞｯｸｽ"), (std::vector<Slot>{{1, 1, 8, 18, 150, 100},     // X + cS/2, Y + cS/2
                                                              {5, 1, 100, 52, 150, 100},   // 50 + 2.5 to even
                                                              {6, 1, 30, 44, 150, 100},    // 41 + 2.5 = 43.5 -> 44
                                                              {0, 3, 0, 0, 150, 100}}));

  // 変形ﾎﾞｯｸｽ_L: face 3 gives crosswise sizes, but a 丸 keeps its own; on face 7 only a 丸's sizes stay.
  const double lbox = Square("変形ﾎﾞｯｸｽ_L");
  Opening(lbox, 3, 7, 9, 11, 13, 1, 120, 80);
  Opening(lbox, 3, 7, 9, 11, 13, 2, 120, 80);
  Opening(lbox, 7, 7, 9, 11, 13, 2, 120, 80);
  Opening(lbox, 7, 7, 9, 11, 13, 1, 120, 80);
  Opening(lbox, 1, 7, 9, 11, 13, 1, 120, 80);  // Y2 - F1 with F1 3
  Set("Data_角_ｻｲｽﾞ", "F1", 3, lbox);
  EXPECT_EQ(Slots(lbox, "C2", "変形ﾎﾞｯｸｽ_L"), (std::vector<Slot>{{3, 1, 9, 11, 80, 120},
                                                                  {3, 2, 9, 11, 120, 80},
                                                                  {0, 2, 0, 0, 120, 80},
                                                                  {0, 1, 0, 0, 0, 0},
                                                                  {1, 1, 11, 10, 120, 80}}));

  // Closing plates: 閉止板FG moves by the フカシ, 切板_角 does not.
  const double plate = Square("閉止板FG");
  Opening(plate, 1, 0, 0, 100, 50);
  Heisi_Fukasi = 15;
  EXPECT_EQ(Slots(plate, "B3", "閉止板FG"), (std::vector<Slot>{{1, 1, 115, 65, 150, 100}}));
  EXPECT_EQ(Slots(plate, "B3", "切板_角"), (std::vector<Slot>{{1, 1, 100, 50, 150, 100}}));

  // Code 71 with flag 1 swaps faces 3 and 4 and takes Y2 + cW/2; flag 0 keeps the faces.
  const double pipe = Square("短管");
  Opening(pipe, 3, 0, 0, 40, 100);
  Opening(pipe, 4, 0, 0, 40, 101);
  Opening(pipe, 1, 60, 70, 0, 0);
  EXPECT_EQ(Slots(pipe, "71", "短管", 1),
            (std::vector<Slot>{{4, 1, 40, 102, 150, 100}, {3, 1, 40, 104, 150, 100}, {1, 1, 60, 68, 150, 100}}));
  EXPECT_EQ(Slots(pipe, "71", "短管", 0).at(0), (Slot{3, 1, 40, 102, 150, 100}));
  // Code 32 of a 短管, flag 0: face 1 is -X2 and Y + cS/2.
  EXPECT_EQ(Slots(pipe, "32", "短管", 0).at(2), (Slot{1, 1, 0, 68, 150, 100}));
}

TEST_F(HoleFileTest, AShapeTakesItsOwnRowsUnderItsWritersCodeOnly) {
  // Every opening X 10, Y 20, X2 30, Y2 40, W 150, H 100; cS/2 = -2, cW/2 = 2.5 (Slots), L1 500, S2 100,
  // フカシ 15. Crosswise rows write H, W.
  struct Case {
    const char* shape;
    const char* code;
    int16_t flag;
    std::vector<int> faces;
    std::vector<Slot> slots;
  };
  const Case cases[] = {
      // The paddle: face 1 measured down from L1 less S2 (20 - 400), X2 + cS/2; face 2 Y2, X + cS/2;
      // any other face keeps no place but its crosswise sizes.
      {"ﾊｺﾞｲﾀ", "32", 0, {1, 2, 3}, {{1, 1, -380, 28, 100, 150}, {2, 1, 40, 8, 100, 150}, {0, 1, 0, 0, 100, 150}}},
      // The louvre chamber: its face 1 is written as face 5, Y2 and X2 + cW/2 (32.5 to even).
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", "32", 1, {1, 2}, {{5, 1, 40, 32, 100, 150}, {0, 1, 0, 0, 100, 150}}},
      // Another paddle under the same code has no rows: nothing of its openings but their kind.
      {"片Rﾊｺﾞｲﾀ", "32", 0, {1}, {{0, 1, 0, 0, 0, 0}}},
      // The standard duct as the short duct, flag 1: face 3 stays, X2 and Y2 + cW/2 (42.5 to even).
      {"定尺", "32", 1, {3}, {{3, 1, 30, 42, 150, 100}}},
      // The short duct's rows hold under code 32 alone: under B7 it takes that code's empty rows.
      {"短管", "B7", 0, {1}, {{0, 1, 0, 0, 150, 100}}},
      // The plates on their own face from the far corner; the common-plate closing plate moved by the フカシ.
      {"切板_丸", "B4", 0, {1}, {{1, 1, 30, 40, 150, 100}}},
      {"閉止板共板", "B7", 0, {1}, {{1, 1, 45, 55, 150, 100}}},
  };
  Heisi_Fukasi = 15;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + c.code);
    const double item = Square(c.shape);
    Set("Data_角_ｻｲｽﾞ", "L1", 500, item);
    Set("Data_角_ｻｲｽﾞ", "S2", 100, item);
    for (int face : c.faces) Opening(item, face, 10, 20, 30, 40);
    EXPECT_EQ(Slots(item, c.code, c.shape, c.flag), c.slots);
  }
}

TEST_F(HoleFileTest, ItemsFindTheirOwnRowsAtFullWidthAndMoreThanTwentyStop) {
  const double first = Square("6面ﾎﾞｯｸｽ"), big = Square("6面ﾎﾞｯｸｽ", 40000);
  Opening(first, 1, 0, 0, 0, 0);
  Opening(big, 2, 4, 4, 0, 0);
  // The item after another whose rows were never taken still gets its own (and 40000 is no 16-bit id).
  EXPECT_EQ(Slots(big, "83", "6面ﾎﾞｯｸｽ"), (std::vector<Slot>{{2, 1, 2, 2, 150, 100}}));

  for (int i = 0; i < 20; ++i) Opening(first, 1, 0, 0, 0, 0);
  EXPECT_THROW(Slots(first, "83", "6面ﾎﾞｯｸｽ"), Transfer_Stop);

  Data_Con.Execute("UPDATE Data_角_開口 SET 開口座標Ｘ = NULL WHERE 入力ＩＤ = ?", {big});
  EXPECT_THROW(Slots(big, "83", "6面ﾎﾞｯｸｽ"), Transfer_Stop);
  Data_Con.Execute("UPDATE Data_角_開口 SET 開口座標Ｘ = 40000 WHERE 入力ＩＤ = ?", {big});
  EXPECT_THROW(Slots(big, "83", "6面ﾎﾞｯｸｽ"), Transfer_Stop);
}

}  // namespace
}  // namespace mrx6::mrx4
