#include "mrx6/development/core/size_remap.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// Every entered slot k holds 1000 + k, so a moved value shows where it came from; the offsets of the
// item are Top 11-14 and Bottom 21-24, the set-backs 10, 20 and 30, the values handed over 501-505.
class Tenkai_Size_Remap_Test : public ::testing::Test, public Part_Block_Fixture {
 protected:
  void SetUp() override {
    Reset_Development_And_Entry_State();
    // The remap reads each shape's row from its family's descriptor, as the start-up registers it.
    Register_Shape_Families(MRX6_Catalogue());
    for (int k = 0; k < 70; ++k) Entered_Sizes[static_cast<std::size_t>(k)] = 1000 + k;
    Tenchi_Top = {11, 12, 13, 14};
    Tenchi_Bottom = {21, 22, 23, 24};
    Hikae_Leg = {0, 10, 20, 30};
    Mata_A2 = 501;
    Mata_A3 = 502;
    Mata_C3 = 503;
    Mata_B2 = 504;
    Mata_B3 = 505;
    Bunkatu_Su = {1, 1};
    Part_Count = {1, 1};
  }
  void TearDown() override { Reset_Development_And_Entry_State(); }

  // The block as the part set-up hands it to the remap.
  static std::array<double, 70> Copied() {
    std::array<double, 70> b = Entered_Sizes;
    b[52] = Tenchi_Top[0];
    b[53] = Tenchi_Bottom[0];
    return b;
  }
  static void I(int k, double v) { Entered_Sizes[static_cast<std::size_t>(k)] = v; }
};

struct Remap_Case {
  const char* label;
  const char* shape;
  int16_t part;
  std::function<void()> setup;   // further inputs of the case
  std::map<int, double> changed;  // every slot that differs from the copied block
};

// Runs each case once on a fresh copy: the listed slots hold their values and no other slot moved.
void Run_Cases(const std::vector<Remap_Case>& cases, const std::function<void()>& reset,
         const std::function<std::array<double, 70>()>& copied) {
  for (const Remap_Case& c : cases) {
    SCOPED_TRACE(c.label);
    reset();
    Entered_Shape(c.shape);
    Part_Count[1] = c.part;
    if (c.setup) c.setup();
    const std::array<double, 70> before = copied();
    std::array<double, 70> block = before;
    Tenkai_Size_Remap(Entered_Sizes, block);
    for (int k = 0; k < 70; ++k) {
      const auto it = c.changed.find(k);
      const double want = it != c.changed.end() ? it->second : before[static_cast<std::size_t>(k)];
      EXPECT_NEAR(block[static_cast<std::size_t>(k)], want, 1e-9) << "slot " << k;
    }
  }
}

TEST_F(Tenkai_Size_Remap_Test, Families) {
  const std::vector<Remap_Case> cases = {
      {"定尺 loses both flange margins, end 2 takes end 1", "定尺", 1,
       [] {
         I(12, 2000);
         FG_Siro[1].FG_W = 5;
         FG_Siro[2].FG_W = 5;
       },
       {{12, 1990}, {2, 1000}, {3, 1001}}},
      {"ﾁｬﾝﾊﾞｰ is straight too", "ﾁｬﾝﾊﾞｰ", 1, [] { FG_Siro[1].FG_W = 7.5; },
       {{12, 1012 - 7.5}, {2, 1000}, {3, 1001}}},
      {"ｴﾙﾎﾞ turned end for end, offsets negated", "ｴﾙﾎﾞ", 1,
       [] {
         I(0, 300), I(1, 200), I(2, 400), I(3, 250);
       },
       {{0, 400}, {1, 250}, {2, 300}, {3, 200}, {8, 1009}, {9, 1008}, {52, -11}, {53, -21}}},
      {"両ﾃｰﾊﾟｰｴﾙﾎﾞ keeps the offsets' sign", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, nullptr,
       {{0, 1002}, {1, 1003}, {2, 1000}, {3, 1001}, {8, 1009}, {9, 1008}, {28, 1029}, {29, 1028}, {31, 1032},
        {32, 1031}}},
      {"内ﾃｰﾊﾟｰｴﾙﾎﾞ swaps the straights S1 and S2", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, nullptr,
       {{0, 1002}, {1, 1003}, {2, 1000}, {3, 1001}, {8, 1009}, {9, 1008}, {28, 1029}, {29, 1028}, {52, -11},
        {53, -21}}},
      {"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ swaps the lengths, offsets untouched", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", 1, nullptr,
       {{0, 1002}, {1, 1003}, {2, 1000}, {3, 1001}, {8, 1009}, {9, 1008}, {12, 1013}, {13, 1012}, {31, 1032},
        {32, 1031}}},
      {"勾配ｴﾙﾎﾞ立 is an elbow of the later family", "勾配ｴﾙﾎﾞ立", 1, nullptr,
       {{0, 1002}, {1, 1003}, {2, 1000}, {3, 1001}, {8, 1009}, {9, 1008}, {52, -11}, {53, -21}}},
      {"閉止板FG: H1 into slot 0, W1 into the length", "閉止板FG", 1, [] { I(0, 500), I(1, 300); },
       {{0, 300}, {12, 500}}},
      {"6面ﾎﾞｯｸｽ: W1 into slot 2, L1 into slot 13", "6面ﾎﾞｯｸｽ", 1, nullptr, {{2, 1000}, {13, 1012}}},
      {"BL6面ﾎﾞｯｸｽ分離 only restates", "BL6面ﾎﾞｯｸｽ分離", 1, nullptr, {}},
      {"ﾎｯﾊﾟｰ whole takes the item's offsets", "ﾎｯﾊﾟｰ", 1, nullptr, {}},
      {"ﾎｯﾊﾟｰ part 1 of 2: half the length, rounded down", "ﾎｯﾊﾟｰ", 1,
       [] {
         Bunkatu_Su[0] = 2;
         I(12, 1001);
       },
       {{2, 1004}, {3, 1005}, {8, 1016}, {9, 1017}, {12, 500}, {29, 0}, {52, 1018}, {53, 1019}}},
      {"ﾎｯﾊﾟｰ part 2 of 2: the rest of the length", "ﾎｯﾊﾟｰ", 2,
       [] {
         Bunkatu_Su[0] = 2;
         I(12, 1001);
       },
       {{0, 1004}, {1, 1005}, {8, 1008 - 1016}, {9, 1009 - 1017}, {12, 501}, {28, 0}, {52, 11 - 1018},
        {53, 21 - 1019}}},
      {"ﾎｯﾊﾟｰ in 3 divisions is left alone", "ﾎｯﾊﾟｰ", 1, [] { Bunkatu_Su[0] = 3; }, {}},
      {"ﾎｯﾊﾟｰ縦分割 part 1 widening", "ﾎｯﾊﾟｰ縦分割", 1,
       [] {
         Bunkatu_Su[0] = 2;
         I(0, 2000);  // W1 >= W3
       },
       {{2, 1004}, {3, 1005}, {8, 1016}, {9, 1017}, {12, 506}, {29, 0}, {52, 1018}, {53, 1019},
        {31, 1031 + 1016}, {32, 1032 - 1018}}},
      {"ﾎｯﾊﾟｰ天地分割 part 2 narrowing keeps C1", "ﾎｯﾊﾟｰ天地分割", 2,
       [] {
         Bunkatu_Su[0] = 2;
         I(2, 500);  // W3 1004 >= W2
       },
       {{0, 1004}, {1, 1005}, {8, 1008 - 1016}, {9, 1009 - 1017}, {12, 1012 - 506}, {28, 0}, {52, 11 - 1018},
        {53, 21 - 1019}, {32, 0}}},
      {"ﾎｯﾊﾟｰR with offsets entered is left alone", "ﾎｯﾊﾟｰR", 1, nullptr, {}},
      {"ﾎｯﾊﾟｰR without offsets drops S1 and S2", "ﾎｯﾊﾟｰR", 1, [] { I(8, 0), I(9, 0); }, {{28, 0}, {29, 0}}},
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ narrowing", "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", 1, nullptr,
       // D = 1000 - (1029 + 1002) = -1031; W1 < W2: 8 = 1031, 9 = -1029
       {{29, 0}, {8, 1031}, {9, -1029}}},
      {"可変ｴﾙﾎﾞ_芯 part 2 with R2 entered", "可変ｴﾙﾎﾞ_芯", 2, nullptr,
       {{0, 1004}, {1, 1005}, {8, 0}, {31, 1043}, {32, 1044}, {35, 1047}, {36, 1048}, {38, 1039}, {52, 5.5},
        {53, 10.5}, {17, 1019}}},
      {"可変ｴﾙﾎﾞ_内 part 1 with R2 negative keeps slot 17", "可変ｴﾙﾎﾞ_内", 1, [] { I(17, -1); },
       {{2, 1004}, {3, 1005}, {9, 0}, {31, 1041}, {32, 1042}, {35, 1045}, {36, 1046}, {38, 1039}, {52, 5.5},
        {53, 10.5}}},
      {"可変ｴﾙﾎﾞ_半径 part 1 with R2 = 0", "可変ｴﾙﾎﾞ_半径", 1, [] { I(17, 0); },
       {{2, 1004}, {3, 1005}, {9, 0}, {31, 1041}, {32, 1042}, {35, 1045}, {36, 1046}, {38, 1039}, {52, 5.5},
        {53, 10.5}}},
      {"可変ｴﾙﾎﾞ part 3 does not exist", "可変ｴﾙﾎﾞ_芯", 3, nullptr, {}},
      {"S管_2分割 part 1", "S管_2分割", 1, nullptr,
       {{2, 1004}, {3, 1005}, {8, 1028}, {9, 0}, {17, 1018}, {31, 1020}, {32, 1021}, {35, 1022}, {36, 1023},
        {38, 1041}, {52, -12}, {53, -22}}},
      {"S管_3分割 part 2: both offsets from W3 and W4", "S管_3分割", 2, [] { I(4, 300), I(6, 500); },
       {{0, 300}, {1, 1005}, {2, 500}, {3, 1007}, {8, 100}, {9, 100}, {12, 1013}, {28, 0}, {29, 0}, {52, -13},
        {53, -23}}},
      {"S管_3分割 part 3", "S管_3分割", 3, nullptr,
       {{0, 1006}, {1, 1007}, {8, 0}, {9, 0}, {16, 1017}, {17, 1019}, {31, 1022}, {32, 1023}, {35, 1026},
        {36, 1027}, {38, 1042}, {52, -14}, {53, -24}}},
      {"ﾊﾘﾏｷ_分割 part 1 at 89.999 degrees is not square", "ﾊﾘﾏｷ_分割", 1, [] { I(38, 89.999); },
       {{0, 1001}, {1, 1000}, {2, 1004}, {3, 1000}, {8, 1028}, {9, 0}, {17, 1020}, {35, 1041}, {36, 1042},
        {52, 0}, {53, 0}}},
      {"ﾊﾘﾏｷ_分割 part 1 square with R1 = 2", "ﾊﾘﾏｷ_分割", 1, [] { I(38, 90), I(16, 2); },
       {{0, 1001}, {1, 1000}, {2, 1004}, {3, 1000}, {8, 1031}, {9, 1032}, {17, 1020}, {28, 0}, {29, 0}, {31, 0},
        {32, 0}, {52, 0}, {53, 0}}},
      {"ﾊﾘﾏｷ_分割 part 1 square with R1 = 1 turns the ends", "ﾊﾘﾏｷ_分割", 1, [] { I(38, 90), I(16, 1); },
       {{0, 1004}, {1, 1000}, {2, 1001}, {3, 1000}, {8, 1031}, {9, 1032}, {16, 0}, {17, 1020}, {28, 0}, {29, 0},
        {31, 0}, {32, 0}, {52, 0}, {53, 0}}},
      {"ﾊﾘﾏｷ_分割 part 3 leaves slot 53", "ﾊﾘﾏｷ_分割", 3, nullptr,
       {{0, 1006}, {1, 1000}, {2, 1003}, {3, 1000}, {8, 0}, {9, 1029}, {16, 1019}, {17, 1023}, {31, 1030},
        {32, 1037}, {35, 1048}, {36, 1047}, {38, 1039}, {52, 0}}},
      {"丸ｴﾙﾎﾞ_内繋ぎ is no family", "丸ｴﾙﾎﾞ_内繋ぎ", 1, nullptr, {}},
      {"a half-width digit names no branch", "2又_R-R", 1, [] { Muki_Tate = "横"; }, {}},
  };
  Run_Cases(cases, [this] { SetUp(); }, Copied);
}

// The shapes that share a row with a shape above, or whose row the table above leaves out, each moved by
// the row its family's descriptor gives it; a name no row holds keeps its block.
TEST_F(Tenkai_Size_Remap_Test, EveryRowOfTheDescriptors) {
  const std::function<void()> margins = [] {
    FG_Siro[1].FG_W = 5;
    FG_Siro[2].FG_W = 2.5;
  };
  const std::map<int, double> straight = {{12, 1012 - 7.5}, {2, 1000}, {3, 1001}};
  // Turned end for end: the ends and the offsets S1, S2 change places.
  const std::map<int, double> turned = {{0, 1002}, {1, 1003}, {2, 1000}, {3, 1001}, {8, 1009}, {9, 1008}};
  const auto with = [](std::map<int, double> m, std::initializer_list<std::pair<const int, double>> more) {
    for (const auto& [k, v] : more) m[k] = v;
    return m;
  };
  const std::vector<Remap_Case> cases = {
      {"短管", "短管", 1, margins, straight},
      {"勾配_直管", "勾配_直管", 1, margins, straight},
      {"勾配_短管", "勾配_短管", 1, margins, straight},
      {"外ﾃｰﾊﾟｰｴﾙﾎﾞ swaps the tapers T1 and T2", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, nullptr,
       with(turned, {{31, 1032}, {32, 1031}, {52, -11}, {53, -21}})},
      {"消音ｴﾙﾎﾞ内Ｒ swaps the lengths", "消音ｴﾙﾎﾞ内Ｒ", 1, nullptr, with(turned, {{12, 1013}, {13, 1012}})},
      {"消音ｴﾙﾎﾞ内角 swaps the lengths", "消音ｴﾙﾎﾞ内角", 1, nullptr, with(turned, {{12, 1013}, {13, 1012}})},
      {"勾配_ｴﾙﾎﾞ", "勾配_ｴﾙﾎﾞ", 1, nullptr, with(turned, {{52, -11}, {53, -21}})},
      {"閉止板共板: H1 into slot 0, W1 into the length", "閉止板共板", 1, nullptr, {{0, 1001}, {12, 1000}}},
      {"5面ﾎﾞｯｸｽ: W1 into slot 2, L1 into slot 13", "5面ﾎﾞｯｸｽ", 1, nullptr, {{2, 1000}, {13, 1012}}},
      {"ﾎｯﾊﾟｰﾂﾏ分割 whole: C1 off", "ﾎｯﾊﾟｰﾂﾏ分割", 1, nullptr, {{31, 0}}},
      {"ﾃｰﾊﾟｰｴﾙﾎﾞ has no row", "ﾃｰﾊﾟｰｴﾙﾎﾞ", 1, nullptr, {}},
      {"names are exact texts", "ｴﾙﾎﾞ ", 1, nullptr, {}},
  };
  Run_Cases(cases, [this] { SetUp(); }, Copied);
}

// The remap takes a shape's row from the registered descriptors: a catalogue without the elbow family
// leaves the elbow as entered, and with it the elbow turns.
TEST_F(Tenkai_Size_Remap_Test, TheRowIsTheRegisteredDescriptors) {
  std::vector<Shape_Family> without;
  for (const Shape_Family& family : MRX6_Catalogue())
    if (std::string_view(family.stem) != "elbow") without.push_back(family);
  ASSERT_EQ(without.size() + 1, MRX6_Catalogue().size());
  const auto start_without = [this, &without] {
    SetUp();
    Register_Shape_Families(without);
  };
  Run_Cases({{"ｴﾙﾎﾞ without its family", "ｴﾙﾎﾞ", 1, nullptr, {}}}, start_without, Copied);
  Run_Cases({{"ｴﾙﾎﾞ with its family", "ｴﾙﾎﾞ", 1, nullptr,
              {{0, 1002}, {1, 1003}, {2, 1000}, {3, 1001}, {8, 1009}, {9, 1008}, {52, -11}, {53, -21}}}},
            [this] { SetUp(); }, Copied);
}

// A divided elbow is handed to the arc division, which writes the piece itself.
// A family's remap works on the sizes it is given, not on the run's: an elbow remapped over blocks of
// its own is turned end for end in those, with the part's offsets it is given, and the run's entered
// sizes and slots are left as they were.
TEST_F(Tenkai_Size_Remap_Test, ARemapWorksOnTheSizesItIsGiven) {
  const Size_Remap_Fn remap = Family_Rows_Of("ｴﾙﾎﾞ").size_remap;
  ASSERT_NE(remap, nullptr);
  Part_Block = Copied();
  const Item_Size run_entered = Entered_Sizes;
  const std::array<double, 70> run_slots = Part_Block;
  Item_Size entered{};
  for (int k = 0; k < 70; ++k) entered[static_cast<std::size_t>(k)] = 2000 + k;
  std::array<double, 70> slots = entered;
  const std::array<double, 4> tops = {31, 32, 33, 34}, bottoms = {41, 42, 43, 44};
  Size_Remap r{.entered = entered, .slots = slots, .divisions = 1, .parts = 1, .part = 1, .tops = tops,
               .bottoms = bottoms};
  remap(r);
  EXPECT_EQ(slots[0], 2002);
  EXPECT_EQ(slots[1], 2003);
  EXPECT_EQ(slots[2], 2000);
  EXPECT_EQ(slots[3], 2001);
  EXPECT_EQ(slots[8], 2009);
  EXPECT_EQ(slots[9], 2008);
  EXPECT_EQ(slots[52], -31);
  EXPECT_EQ(slots[53], -41);
  EXPECT_EQ(Entered_Sizes, run_entered);
  EXPECT_EQ(Part_Block, run_slots);

  // The first of three pieces of a divided elbow, which the arc division works out, lands in the given
  // slots as well: it starts at the entered end 1 with the entered radius, and takes a third of the given
  // top offset 31 (10, turned), not of the run's 11.
  Item_Size divided{};
  divided[0] = 400, divided[1] = 300, divided[2] = 400, divided[3] = 300;
  divided[16] = 200, divided[17] = 600, divided[38] = 90;
  std::array<double, 70> piece = divided;
  Size_Remap d{.entered = divided, .slots = piece, .divisions = 3, .parts = 3, .part = 1, .tops = tops,
               .bottoms = bottoms};
  remap(d);
  EXPECT_EQ(piece[0], 400);
  EXPECT_EQ(piece[1], 300);
  EXPECT_EQ(piece[16], 200);
  EXPECT_EQ(piece[52], -10);
  EXPECT_EQ(Entered_Sizes, run_entered);
  EXPECT_EQ(Part_Block, run_slots);
}

TEST_F(Tenkai_Size_Remap_Test, DividedElbowGoesToTheArcDivision) {
  Entered_Shape("ｴﾙﾎﾞ");
  Bunkatu_Su[0] = 3;
  Part_Count = {3, 1};
  I(0, 400), I(1, 300), I(2, 400), I(3, 300), I(16, 200), I(17, 600), I(38, 90);
  Part_Block = Copied();
  Tenkai_Size_Remap(Entered_Sizes, Part_Block);
  // The first of three pieces of a 90° elbow spans 30°, not the turned whole elbow.
  EXPECT_NE(Part_Block[0], 1002);
  EXPECT_NE(Part_Block, Copied());
  // A part beyond the division count has no piece: the block stays.
  Part_Count = {3, 4};
  Part_Block = Copied();
  Tenkai_Size_Remap(Entered_Sizes, Part_Block);
  EXPECT_EQ(Part_Block, Copied());
}

TEST_F(Tenkai_Size_Remap_Test, Branches) {
  const std::vector<Remap_Case> cases = {
      {"２又_R-R lying, R1 = 1: no straights", "２又_R-R", 1,
       [] {
         Muki_Tate = "横";
         I(16, 1);
       },
       {{0, 1002}, {1, 1003}, {2, 1028 - 10}, {3, 1001}, {28, 0}, {29, 0}}},
      {"２又_R-R lying, R1 = 1.5 keeps them", "２又_R-R", 1,
       [] {
         Muki_Tate = "横";
         I(16, 1.5);
       },
       {{0, 1002}, {1, 1003}, {2, 1018}, {3, 1001}}},
      {"２又_R-R rising, left, part 2", "２又_R-R", 2,
       [] {
         Muki_Tate = "立上げ";
         Muki_LR = "左";
       },
       {{0, 1005}, {1, 1004}, {2, 1001}, {3, 1029 - 20}, {8, 1010}, {9, 1011}, {16, 1018}, {17, 1019},
        {52, -(1029 - 1004 - 20)}, {53, 0}}},
      {"２又_R-R falling on no side changes nothing", "２又_R-R", 1, [] { Muki_Tate = "立下げ"; }, {}},
      {"２又_R-S 外ﾌﾚ part 1 rising on the left", "２又_R-S", 1,
       [] {
         Fure_Kind = "外ﾌﾚ", Muki_Tate = "立上げ", Muki_LR = "左";
       },
       {{0, 1003}, {1, 1002}, {2, 1001}, {3, 1018}, {28, 0}, {29, 0}, {31, 0}, {32, 0}, {52, 0},
        {53, 1018 - 1002}}},
      {"２又_R-S 外ﾌﾚ part 1 falling on the left", "２又_R-S", 1,
       [] {
         Fure_Kind = "外ﾌﾚ", Muki_Tate = "立下げ", Muki_LR = "左";
       },
       {{0, 1003}, {1, 1002}, {2, 1001}, {3, 1018}, {28, 0}, {29, 0}, {31, 0}, {32, 0}, {52, 1002 - 1018},
        {53, 0}}},
      {"２又_R-S 芯ﾌﾚ lying left, no offsets", "２又_R-S", 2,
       [] {
         Fure_Kind = "芯ﾌﾚ", Muki_Tate = "横", Muki_LR = "左";
         I(10, 0), I(11, 0);
       },
       {{0, 1009}, {2, 1004}, {3, 1005}, {8, 20}, {9, 0}, {28, 0}, {29, 0}, {52, 12}, {53, 22}}},
      {"２又_R-S 芯ﾌﾚ lying right, no offsets", "２又_R-S", 2,
       [] {
         Fure_Kind = "芯ﾌﾚ", Muki_Tate = "横", Muki_LR = "右";
         I(10, 0), I(11, 0);
       },
       {{0, 1009}, {2, 1004}, {3, 1005}, {8, 0}, {9, 20}, {28, 0}, {29, 0}, {52, 12}, {53, 22}}},
      {"２又_R-S 芯ﾌﾚ lying left, F3 = -20, F4 = 10", "２又_R-S", 2,
       [] {
         Fure_Kind = "芯ﾌﾚ", Muki_Tate = "横", Muki_LR = "左";
         I(10, -20), I(11, 10);
       },
       {{0, 1009}, {2, 1004}, {3, 1005}, {8, 40}, {9, 10}, {16, 501}, {17, 1019}, {18, 1020}, {19, 1021},
        {31, 502}, {33, 1031}, {34, 1032}, {52, 12}, {53, 22}}},
      {"２又_S-S part 1, F2 = -15", "２又_S-S", 1, [] { I(9, -15); },
       {{0, 1018}, {9, -5}, {28, 1031}, {29, 1032}}},
      {"２又_S-S part 1, F2 = 15", "２又_S-S", 1, [] { I(9, 15); }, {{0, 1018}, {9, 5}, {28, 1031}, {29, 1032}}},
      {"２又_S-C part 2 left, S2 > W3", "２又_S-C", 2, [] { Muki_LR = "左"; },
       {{0, 1009}, {2, 1004}, {3, 1005}, {8, 1010 - 20}, {9, -1011}, {12, 1013}, {28, 1033}, {29, 1034},
        {52, 12}, {53, 22}}},
      {"２又_C-C part 2, S2 - HK2 equal to W3", "２又_C-C", 2, [] { I(29, 1024); },
       {{0, 1004}, {2, 1004}, {3, 1005}, {8, 1011 + 20}, {9, -1009}, {12, 1013}, {28, 1033}, {29, 1034},
        {52, 12}, {53, 22}}},
      {"２又_KR-KR part 1 at 60 degrees", "２又_KR-KR", 1, [] { I(38, 60); },
       // 10 / tan 60° = 5.7735 -> 5.774; 10 / sin 60° = 11.547
       {{0, 1018}, {8, 0}, {9, 0}, {35, 1035 + 5.774}, {36, 1036 - 11.547}}},
      // HK2 = 20: 20 / tan 60° = 11.547, 20 / sin 60° = 23.094
      {"２又_KR-KR part 2 at 60 degrees", "２又_KR-KR", 2, [] { I(38, 45), I(39, 60); },
       {{0, 1009}, {2, 1004}, {3, 1005}, {8, 0}, {9, 0}, {16, 1018}, {17, 1019}, {31, 1033}, {32, 1034},
        {35, 1037 + 11.547}, {36, 1030 - 23.094}, {38, 60}, {52, 12}, {53, 22}}},
      {"２又_KR-S part 1 above 90 degrees", "２又_KR-S", 1, [] { I(38, 120); }, {}},
      {"２又_R-C part 1 square, R1 = 1", "２又_R-C", 1, [] { I(38, 90), I(16, 1); },
       {{0, 1002}, {1, 1003}, {2, 1018}, {3, 1001}, {8, 1031}, {9, 1032}, {16, 0}, {28, 0}, {29, 0}, {31, 0},
        {32, 0}, {35, 0}, {36, 0}, {38, 0}}},
      {"３又 part 2 above 90 degrees: only the offsets", "３又", 2, [] { I(39, 100); }, {{52, 12}, {53, 22}}},
      {"３又 part 3 with an unknown offset kind", "３又", 3, [] { Fure_Kind = "ﾌﾚ"; }, {}},
      {"３又 part 3 外ﾌﾚ", "３又", 3, [] { Fure_Kind = "外ﾌﾚ"; },
       {{0, 1029 - 30}, {2, 1006}, {3, 1007}, {8, 15 + 1009}, {9, 1008 - 15}, {16, 504}, {17, 1020}, {18, 1021},
        {19, 1023}, {28, 505}, {29, 1014}, {52, 13}, {53, 23}}},
  };
  Run_Cases(cases, [this] { SetUp(); }, Copied);
}

// The straight leg of ２又_S-C as its hopper: the leg's sides shift by F3 and F4 = F3 + W3 - S2 (as the
// check gives them), and the hopper's offsets, taken the way its widths run (turned when the inlet
// S2 - HK2 is the narrower), add up to the difference of its widths, on either side and whether S2 is
// wider, as wide or narrower than W3 (HK2 = 20). S2 = W3 with both sides shifted by 184 was found
// registered without its plates.
TEST_F(Tenkai_Size_Remap_Test, StraightLegOffsetsAddUpToItsWidths) {
  struct Case {
    double s2, w3, f3;
  };
  const Case cases[] = {{500, 500, 184}, {500, 500, 0}, {600, 500, 150}, {400, 500, 30}};
  for (const char* side : {"左", "右"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(side) + " S2 " + std::to_string(c.s2) + " W3 " + std::to_string(c.w3) +
                   " F3 " + std::to_string(c.f3));
      SetUp();
      Entered_Shape("２又_S-C");
      Part_Count[1] = 2;
      Muki_LR = side;
      I(29, c.s2), I(4, c.w3), I(10, c.f3), I(11, c.f3 + c.w3 - c.s2);
      Part_Block = Copied();
      Tenkai_Size_Remap(Entered_Sizes, Part_Block);
      const double w1 = Part_Block[0], w2 = Part_Block[2];
      EXPECT_EQ(w1, c.s2 - 20);
      EXPECT_EQ(w2, c.w3);
      const double turned = w1 >= w2 ? 1 : -1;
      EXPECT_EQ(turned * (Part_Block[8] + Part_Block[9]), w1 - w2);
    }
  }
}

// A square part 2 of ３又 with R3 = 250 takes R3 as its radius and keeps S1, S2, on a second call too.
TEST_F(Tenkai_Size_Remap_Test, SquareBranchPartIsStableOnASecondCall) {
  Entered_Shape("３又");
  Part_Count[1] = 2;
  I(39, 90), I(16, 1), I(18, 250);
  Part_Block = Copied();
  for (int call = 1; call <= 2; ++call) {
    SCOPED_TRACE(call);
    Tenkai_Size_Remap(Entered_Sizes, Part_Block);
    EXPECT_EQ(Part_Block[16], 250);
    EXPECT_EQ(Part_Block[28], 1028);
    EXPECT_EQ(Part_Block[29], 1029);
    EXPECT_EQ(Part_Block[2], 1030 - 20);
  }
  // Part 1 at 90° with R1 = 1: the second call restates R1 and leaves S1, S2 at 0.
  Part_Count[1] = 1;
  I(38, 90);
  Part_Block = Copied();
  Tenkai_Size_Remap(Entered_Sizes, Part_Block);
  EXPECT_EQ(Part_Block[16], 0);
  Tenkai_Size_Remap(Entered_Sizes, Part_Block);
  EXPECT_EQ(Part_Block[16], 1);
  EXPECT_EQ(Part_Block[28], 0);
  EXPECT_EQ(Part_Block[29], 0);
}

}  // namespace
}  // namespace mrx6
