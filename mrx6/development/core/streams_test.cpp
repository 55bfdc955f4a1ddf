#include "mrx6/development/core/streams.h"

#include <gtest/gtest.h>

#include "mrx6/development/entered_item_fixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/mirror.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

class Tenkai_Streams_Test : public ::testing::Test, public Part_Block_Fixture {
 protected:
  void SetUp() override { Reset_Development_And_Entry_State(); }
  void TearDown() override {
    Reset_Development_And_Entry_State();
  }

  // The head of a list, count values from index 0.
  static std::vector<double> Head(const Tenkai_List& list, double count) {
    return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count)};
  }
  static std::vector<double> Stored(const Tenkai_Item_Stream& s, int part, int from, int to) {
    std::vector<double> v;
    for (int j = from; j <= to; ++j) v.push_back(s(part, j));
    return v;
  }
  // What the run writes before the first part: every list headed with the running part number.
  static void Run_Start(double part_no) {
    Tenkai_Item_Seq = part_no;
    Outline_List[0] = Rib_List[0] = Ori_List[0] = 98;
    Outline_List[1] = Rib_List[1] = Ori_List[1] = part_no;
    Outline_Cnt = Rib_Cnt = Ori_Cnt = 2;
  }
};

enum class Which { Outline, Kei, Rib, Ori };

struct Append_Case {
  const char* name;
  std::function<void()> append;
  Which list;
  std::vector<double> expected;
};

TEST_F(Tenkai_Streams_Test, EachAppendWritesItsCodeAndOperands) {
  const std::vector<Append_Case> cases = {
      {"plain segment", [] { Outline_Add(3, -4, 0); }, Which::Outline, {1, 3, -4}},
      {"zero segment kept", [] { Outline_Add(0, 0, 0); }, Which::Outline, {1, 0, 0}},
      {"curve-run first flag", [] { Outline_Add(0, 0, 256); }, Which::Outline, {257, 0, 0}},
      {"both edge marks", [] { Outline_Add(5, 0, 3072); }, Which::Outline, {3073, 5, 0}},
      {"seam strip", [] { Outline_Add(0, 12, 4096); }, Which::Outline, {4097, 0, 12}},
      {"arc", [] { Outline_Add5(-20, 20, -20, 0, 3); }, Which::Outline, {3, -20, 20, -20, 0}},
      {"circle", [] { Circle_Add(12.5); }, Which::Outline, {6, 12.5}},
      {"circle by diameter", [] { Circle_Add_D(7, 8, 25); }, Which::Outline, {6, 12.5}},
      {"round port of 5 is a hole", [] { Port_Add(10, 20, 0, 5, "丸"); }, Which::Outline, {8, 10, 20}},
      // 5.01 is above the hole size: a port start and a circle of radius 5.01 / 2.
      {"round port", [] { Port_Add(10, 20, 0, 5.01, "丸"); }, Which::Outline, {5, 10, 20, 6, 2.505}},
      // h = 60 across, w = 100 high at (10, 20): started half the height up (20 + 50), cut clockwise.
      {"square port",
       [] { Port_Add(10, 20, 60, 100, "四角"); },
       Which::Outline,
       {5, 10, 70, 2049, 0, 50, 1, 60, 0, 1, 0, -100, 1, -60, 0, 1025, 0, 50}},
      {"other port kind leaves the start", [] { Port_Add(10, 20, 60, 100, "長円"); }, Which::Outline, {5, 10, 20}},
      {"Tenkai_Add", [] { Tenkai_Add(0, 5, 4097, Outline_List, Outline_Cnt); }, Which::Outline, {4097, 0, 5}},
      {"Tenkai_Add skips a zero move", [] { Tenkai_Add(0, -0.0, 1, Outline_List, Outline_Cnt); }, Which::Outline, {}},
      {"Tenkai_Add5", [] { Tenkai_Add5(3, 4, 1, 2, Outline_List, Outline_Cnt, "3"); }, Which::Outline, {3, 3, 4, 1, 2}},
      {"Tenkai_Add5 skips a zero move", [] { Tenkai_Add5(0, 0, 1, 2, Outline_List, Outline_Cnt, "2"); }, Which::Outline,
       {}},
      {"Kei_Move draws", [] { Kei_Move(3, 4); }, Which::Kei, {1, 3, 4}},
      {"Kei_Line moves", [] { Kei_Line(3, 4); }, Which::Kei, {20, 3, 4}},
      {"Rib_Move", [] { Rib_Move(5, 6); }, Which::Rib, {4, 5, 6}},
      {"Rib_Line", [] { Rib_Line(5, 6); }, Which::Rib, {10, 5, 6}},
      {"Ori_Move", [] { Ori_Move(5, 6); }, Which::Ori, {4, 5, 6}},
      {"fold kind 1", [] { Ori_Line(5, 6, 20000); }, Which::Ori, {10, 5, 6}},
      {"fold kind 2", [] { Ori_Line(5, 6, 30000); }, Which::Ori, {20, 5, 6}},
      {"fold kind 3", [] { Ori_Line(5, 6, 40000); }, Which::Ori, {30, 5, 6}},
      {"unknown fold kind", [] { Ori_Line(5, 6, 25000); }, Which::Ori, {5, 6}},
  };
  for (const Append_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Development_And_Entry_State();
    c.append();
    switch (c.list) {
      case Which::Outline: EXPECT_EQ(Head(Outline_List, Outline_Cnt), c.expected); break;
      case Which::Kei: EXPECT_EQ(Head(Kei_List, Kei_Cnt), c.expected); break;
      case Which::Rib: EXPECT_EQ(Head(Rib_List, Rib_Cnt), c.expected); break;
      case Which::Ori: EXPECT_EQ(Head(Ori_List, Ori_Cnt), c.expected); break;
    }
  }
}

TEST_F(Tenkai_Streams_Test, InnerShapeAppendsCloseTheOpenRuns) {
  for (auto append : {&Kei_Move, &Kei_Line}) {
    Setu_SiroRec_Open = -1;
    Heibei_Open = -1;
    append(1, 2);
    EXPECT_EQ(Setu_SiroRec_Open, 0);
    EXPECT_EQ(Heibei_Open, 0);
  }
  Setu_SiroRec_Open = -1;
  Rib_Line(1, 2);
  EXPECT_EQ(Setu_SiroRec_Open, -1);
}

TEST_F(Tenkai_Streams_Test, AnEdgeIsBuiltInALocalListFromIndexOne) {
  std::array<double, 100> local{};
  double count = 1;
  Tenkai_Add(10, 0, 1, local, count);
  Tenkai_Add(0, 0, 4097, local, count);
  Tenkai_Add(0, 15, 4097, local, count);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(std::vector<double>(local.begin(), local.begin() + 7), (std::vector<double>{0, 1, 10, 0, 4097, 0, 15}));
}

TEST_F(Tenkai_Streams_Test, AnOverfullListEndsTheRunAndWritesNothing) {
  constexpr double last = static_cast<double>(Tenkai_List_Size) - 1;
  Outline_Cnt = last - 1;  // room for two values, not three
  EXPECT_THROW(Outline_Add(1, 2, 0), Tenkai_Error);
  EXPECT_EQ(Outline_Cnt, last - 1);
  EXPECT_EQ(Outline_List[Tenkai_List_Size - 2], 0);
  Outline_Cnt = last - 2;  // the last three places are still free
  Outline_Add(1, 2, 0);
  EXPECT_EQ(Outline_List[Tenkai_List_Size - 1], 2);
  EXPECT_THROW(Part_Close(Part_View), Tenkai_Error);  // no place left for the end mark

  std::array<double, 100> local{};
  double count = 98;
  EXPECT_THROW(Tenkai_Add(1, 1, 1, local, count), Tenkai_Error);
  EXPECT_THROW(Tenkai_Add5(1, 1, 1, 1, local, count, "2"), Tenkai_Error);
  Kei_Cnt = last;
  EXPECT_THROW(Kei_Move(1, 1), Tenkai_Error);
  Ori_Cnt = last - 0.5;  // a count that is no index
  EXPECT_THROW(Ori_Move(1, 1), Tenkai_Error);
}

TEST_F(Tenkai_Streams_Test, PartNextErasesTheListsAndHeadsTheNextPart) {
  Tenkai_Item_Seq = 4;
  Part_Serial = 9;
  Part_Count = {3, 2};
  Outline_Add(1, 1, 0);
  Kei_Move(1, 1);
  Rib_Line(1, 1);
  Ori_Line(1, 1, 20000);
  Part_Next();
  EXPECT_EQ(Tenkai_Item_Seq, 5);
  EXPECT_EQ(Part_Serial, 10);
  EXPECT_EQ(Part_Count, (std::array<int16_t, 2>{3, 2}));
  EXPECT_EQ(Head(Outline_List, 5), (std::vector<double>{98, 5, 0, 0, 0}));
  EXPECT_EQ(Head(Rib_List, 5), (std::vector<double>{98, 5, 0, 0, 0}));
  EXPECT_EQ(Head(Ori_List, 5), (std::vector<double>{98, 5, 0, 0, 0}));
  EXPECT_EQ(Head(Kei_List, 3), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(Outline_Cnt, 2);
  EXPECT_EQ(Rib_Cnt, 2);
  EXPECT_EQ(Ori_Cnt, 2);
  EXPECT_EQ(Kei_Cnt, 0);
}

// One 100 × 50 plate of a 定尺 cut face up (nothing mirrored), with a zero segment, a doubled fold
// separator and one rib line, closed and stored as the first part.
TEST_F(Tenkai_Streams_Test, CloseStoresThePartWithItsEndMarksAndLastIndexes) {
  // The report's plate count is the shape's descriptor row, as the program's start-up registers it.
  Register_Shape_Families(MRX6_Catalogue());
  Tenkai_Shape = "定尺";
  Hanten_Sentaku = -1;
  Teisyaku_Itadori = 4;
  Run_Start(7);
  for (double v : {99.0, 4.0, 0.0, 0.0}) Outline_List[static_cast<std::size_t>(Outline_Cnt++)] = v;
  Outline_Add(100, 0, 0);
  Outline_Add(0, 0, 0);
  Outline_Add(0, 50, 0);
  Outline_Add(-100, 0, 0);
  Outline_Add(0, -50, 0);
  Outline_List[static_cast<std::size_t>(Outline_Cnt)] = 253;
  Outline_Cnt += 1;

  for (double v : {99.0, 99.0}) Ori_List[static_cast<std::size_t>(Ori_Cnt++)] = v;
  Ori_Move(10, 0);
  Ori_Line(0, 50, 30000);
  Ori_List[static_cast<std::size_t>(Ori_Cnt++)] = 253;

  Rib_List[static_cast<std::size_t>(Rib_Cnt++)] = 99;
  Rib_Move(5, 25);
  Rib_Line(90, 0);
  Rib_List[static_cast<std::size_t>(Rib_Cnt++)] = 253;

  Kei_List[0] = 99;
  Kei_Cnt = 1;
  Kei_Line(0, 0);
  Kei_Move(0, 50);
  Kei_List[static_cast<std::size_t>(Kei_Cnt++)] = 254;

  Kind_Now[0] = 99;
  Kind_Now[9] = 0.5;
  Kind_Now[38] = 254;
  Report_Now.W1 = 500;
  Report_Now.H1 = 300;
  Report_Now.W2 = 1;
  Marking_Now.Print[0].Text1 = "A-1";
  Order_Now[0] = 99;
  // The sheet area completes plate 2 from its collected seam strip before the kind record is copied.
  ハゼM2 = -1;
  Heibei_Haze[2] = 0.25;

  Part_Close(Part_View);

  EXPECT_EQ(Part_Count[1], 1);
  // The outline: the zero segment at 9-11 is left out, so its places stay 0; the 254 at 22 is the last index.
  EXPECT_EQ(Stored(Item_Zahyou, 1, 0, 23), (std::vector<double>{98, 7, 99, 4, 0, 0, 1, 100, 0, 0, 0, 0, 1, 0, 50, 1,
                                                                 -100, 0, 1, 0, -50, 253, 254, 0}));
  EXPECT_EQ(Outline_List[9], 1);  // the working list keeps it
  EXPECT_EQ(Item_Zahyou_Last[1], 22);
  // The fold lines: the doubled 99 is written once, so the list moves up one place and its last copied
  // position is 4999.
  EXPECT_EQ(Stored(Item_Ori, 1, 0, 11), (std::vector<double>{98, 7, 99, 4, 10, 0, 20, 0, 50, 253, 254, 0}));
  EXPECT_EQ(Item_Ori_Last[1], 4999);
  EXPECT_EQ(Stored(Item_Rib, 1, 0, 11), (std::vector<double>{98, 7, 99, 4, 5, 25, 10, 90, 0, 253, 254, 0}));
  EXPECT_EQ(Item_Rib_Last[1], 10);
  EXPECT_EQ(Stored(Item_Kei, 1, 0, 8), (std::vector<double>{99, 20, 0, 0, 1, 0, 50, 254, 0}));
  EXPECT_EQ(Item_Kind[1][9], 0.5);
  EXPECT_EQ(Item_Kind[1][10], 0.25);
  EXPECT_EQ(Item_Kind[1][38], 254);
  EXPECT_EQ(Item_Marking[1].Print[0].Text1, "A-1");
  // 定尺 with plate-taking 4 is kind 2, and its second sizes are its first.
  EXPECT_EQ(Item_Report[1].Ita_Kind, 2);
  EXPECT_EQ(Item_Report[1].W2, 500);
  EXPECT_EQ(Item_Report[1].H2, 300);
  EXPECT_EQ(Item_Order[1][0], 99);
  // The close leaves the counts on the end marks; the mirroring pass then sets the others to 0.
  EXPECT_EQ(Outline_Cnt, 22);
  EXPECT_EQ(Kei_Cnt, 0);
  EXPECT_EQ(Rib_Cnt, 0);
  EXPECT_EQ(Ori_Cnt, 0);
}

TEST_F(Tenkai_Streams_Test, AFoldListWithoutDoubledSeparatorsEndsAt5000) {
  Tenkai_Shape = "定尺";
  Hanten_Sentaku = -1;
  Run_Start(1);
  Part_Close(Part_View);
  EXPECT_EQ(Item_Ori_Last[1], 5000);
  EXPECT_EQ(Stored(Item_Ori, 1, 0, 3), (std::vector<double>{98, 1, 254, 0}));
  EXPECT_EQ(Item_Rib_Last[1], 2);
  EXPECT_EQ(Item_Zahyou_Last[1], 2);
}

// A part whose fold lines pass the 5,001 places of the fold record keeps them all: the record runs to the
// list's end mark, the doubled separator written once, and nothing is cut off.
TEST_F(Tenkai_Streams_Test, AFoldListLongerThanTheFoldSpanRunsToItsOwnEnd) {
  Tenkai_Shape = "定尺";
  Hanten_Sentaku = -1;
  Run_Start(1);
  Ori_List[2] = 99;
  Ori_List[3] = 99;
  for (std::size_t j = 4; j < 7000; ++j) Ori_List[j] = 10;
  Ori_List[7000] = 253;
  Ori_Cnt = 7001;
  Part_Close(Part_View);
  EXPECT_EQ(Item_Ori_Last[1], 7000);  // the list's 254 at 7001, one place up
  EXPECT_EQ(Stored(Item_Ori, 1, 0, 4), (std::vector<double>{98, 1, 99, 10, 10}));
  EXPECT_EQ(Stored(Item_Ori, 1, 6997, 7001), (std::vector<double>{10, 10, 253, 254, 0}));
}

// A slot stored a second time within an item holds only the later part: the longer inner-shape and
// fold lists of the first leave nothing behind, and a -0 in the inner-shape lines is copied as it is.
TEST_F(Tenkai_Streams_Test, ASlotStoredAgainHoldsOnlyTheLaterPart) {
  Tenkai_Shape = "定尺";
  Hanten_Sentaku = -1;
  Run_Start(1);
  for (std::size_t j = 2; j < 300; ++j) Ori_List[j] = 7;
  Ori_Cnt = 300;
  for (std::size_t j = 0; j <= 400; ++j) Kei_List[j] = 5;
  Kei_Cnt = 401;
  Part_Close(Part_View);
  ASSERT_EQ(Item_Kei(1, 400), 5);
  ASSERT_EQ(Item_Ori(1, 299), 7);

  Part_Next();
  Kei_List[0] = 99;
  Kei_List[40] = -0.0;
  Kei_Cnt = 41;
  Part_Close(Part_View);
  const Tenkai_Item_Stream& kei = Item_Kei;
  const Tenkai_Item_Stream& folds = Item_Ori;
  EXPECT_EQ(kei(1, 0), 99);
  EXPECT_TRUE(kei(1, 40) == 0 && std::signbit(kei(1, 40)));
  int kei_left = 0, folds_left = 0;
  for (int j = 1; j <= 5000; ++j) {
    if (j != 40) kei_left += kei(1, j) != 0 || std::signbit(kei(1, j));
    if (j > 2) folds_left += folds(1, j) != 0 || std::signbit(folds(1, j));
  }
  EXPECT_EQ(kei_left, 0);
  EXPECT_EQ(Stored(Item_Ori, 1, 0, 2), (std::vector<double>{98, 2, 254}));
  EXPECT_EQ(folds_left, 0);
  EXPECT_EQ(Item_Ori_Last[1], 5000);
}

// The walks of a stored part stop one past its last value that is not 0; a value at the very last
// index, a -0.0 (equal to 0) and the other parts' values are where a wrong end would show.
TEST_F(Tenkai_Streams_Test, UsedEndIsOnePastThePartsLastValueThatIsNotZero) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, double>> values;  // (index, value) of part 2
    int end;
  };
  const Case cases[] = {
      {"empty", {}, 0},
      {"first only", {{0, 98}}, 1},
      {"gap of zeros inside", {{0, 98}, {1, 1}, {7, 254}}, 8},
      {"a trailing -0.0 counts as 0", {{0, 4}, {1, 5}, {2, -0.0}}, 2},
      {"the last index", {{0, 98}, {5000, 1}}, 5001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tenkai_Item_Stream st;
    st(1, 4000) = 7;  // the neighbouring parts, stored interleaved, do not count
    st(3, 4500) = 7;
    for (const auto& [j, v] : c.values) st(2, j) = v;
    EXPECT_EQ(st.Used_End(2), c.end);
  }
  Tenkai_Item_Stream st;
  st(5, 10) = 1;
  EXPECT_EQ(st.Used_End(5), 11);
  EXPECT_EQ(st.Used_End(6), 0);
  EXPECT_EQ(st.Used_End(-1), 0);
}

TEST_F(Tenkai_Streams_Test, AListEndsAfterItsLastValueAndOnlyTheUsedEndPassesOverMinusZero) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, double>> values;
    int written, used;
  };
  const Case cases[] = {
      {"empty", {}, 0, 0},
      {"first only", {{0, 98}}, 1, 1},
      {"the last of a block of eight", {{7, 1}}, 8, 8},
      {"the first of the next block", {{8, 1}}, 9, 9},
      {"a gap of zeros inside", {{0, 98}, {3, 0}, {20, 254}}, 21, 21},
      {"a trailing -0.0", {{0, 4}, {1, 5}, {2, -0.0}}, 3, 2},
      {"-0.0 alone, far on", {{4000, -0.0}}, 4001, 0},
      {"the last place", {{0, 98}, {5000, 1}}, 5001, 5001},
      {"the last place -0.0", {{4993, 1}, {5000, -0.0}}, 5001, 4994},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tenkai_List list{};
    for (const auto& [j, v] : c.values) list[static_cast<std::size_t>(j)] = v;
    EXPECT_EQ(List_Written_End(list), c.written);
    EXPECT_EQ(List_Used_End(list), c.used);
  }
}

TEST_F(Tenkai_Streams_Test, AnUnheadedPartIsClosedButNotStored) {
  Item_Zahyou(1, 0) = 42;
  Item_Rib(1, 0) = 42;
  Rib_Line(1, 1);
  Part_Close(Part_View);
  EXPECT_EQ(Outline_List[0], 254);
  EXPECT_EQ(Rib_List[3], 254);
  EXPECT_EQ(Ori_List[0], 254);
  EXPECT_EQ(Item_Zahyou(1, 0), 42);
  EXPECT_EQ(Item_Rib(1, 0), 42);
  EXPECT_EQ(Item_Zahyou_Last[1], 0);
}

TEST_F(Tenkai_Streams_Test, HeadlessRibAndFoldListsStoreOnlyTheirFirstPlace) {
  Run_Start(3);
  Rib_List[0] = Rib_List[1] = 0;
  Ori_List[0] = Ori_List[1] = 0;
  Item_Rib(1, 2) = 77;  // past the first place nothing is copied
  Item_Ori(1, 2) = 77;
  Part_Close(Part_View);
  EXPECT_EQ(Rib_List[2], 254);
  EXPECT_EQ(Item_Rib(1, 0), 0);
  EXPECT_EQ(Item_Rib(1, 2), 77);
  EXPECT_EQ(Item_Rib_Last[1], 0);
  EXPECT_EQ(Item_Ori(1, 0), 0);
  EXPECT_EQ(Item_Ori(1, 2), 77);
  EXPECT_EQ(Item_Ori_Last[1], 0);
}

TEST_F(Tenkai_Streams_Test, APartOutsideTheFiveSlotsEndsTheRun) {
  Run_Start(1);
  Part_Count[1] = 6;
  EXPECT_THROW(Part_Close(Part_View), Tenkai_Error);
  Part_Count[1] = -1;
  EXPECT_THROW(Part_Store(), Tenkai_Error);
}

TEST_F(Tenkai_Streams_Test, ARibListWithoutItsEndMarkEndsTheRun) {
  Run_Start(1);
  Rib_List.fill(10);  // no 254 anywhere
  EXPECT_THROW(Part_Store(), Tenkai_Error);
}

struct Kind_Case {
  const char* shape;
  int16_t teisyaku, kigu, jingasa, kakumaru;
  double kind;
};

TEST_F(Tenkai_Streams_Test, ReportKindFollowsTheShapeAndItsPlateTaking) {
  const std::vector<Kind_Case> cases = {
      {"定尺", 4, 0, 0, 0, 2},          {"短管", 3, 0, 0, 0, 1},        {"ﾁｬﾝﾊﾞｰ", 4, 0, 0, 0, 1},
      {"閉止板FG", 0, 0, 0, 0, 2},      {"切板_角R", 0, 0, 0, 0, 2},    {"丸ｴﾙﾎﾞ_一筆書き", 0, 0, 0, 0, 2},
      {"丸FG", 0, 0, 0, 0, 2},          {"器具短管", 0, 3, 0, 0, 2},    {"器具短管内ﾋｮｯﾄｺ", 0, 2, 0, 0, 1},
      {"陣笠_角", 0, 0, 0, 0, 2},       {"陣笠_角", 0, 0, 1, 0, 1},     {"角丸", 0, 0, 0, 1, 3},
      {"角丸", 0, 0, 0, 2, 1},          {"ｴﾙﾎﾞ", 4, 3, 0, 1, 1},
  };
  for (const Kind_Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.teisyaku));
    Reset_Development_And_Entry_State();
    Register_Shape_Families(MRX6_Catalogue());
    Tenkai_Shape = c.shape;
    Teisyaku_Itadori = c.teisyaku;
    Kigu_Itadori = c.kigu;
    Jingasa_Itadori = c.jingasa;
    KakuMaru_Set.Itadori = c.kakumaru;
    Report_Now = {"現場", "A", 0, 500, 400, 300, 200, 9};
    Report_Kind_Set();
    EXPECT_EQ(Report_Now.Ita_Kind, c.kind);
    const bool same_ends = std::string(c.shape) == "定尺" || std::string(c.shape) == "短管" ||
                           std::string(c.shape) == "ﾁｬﾝﾊﾞｰ";
    EXPECT_EQ(Report_Now.W2, same_ends ? 500 : 400);
    EXPECT_EQ(Report_Now.H2, same_ends ? 300 : 200);
  }
}

TEST_F(Tenkai_Streams_Test, FlatAndOneStrokePlatesCountTwoPlatesByTheirFamilysRow) {
  Register_Shape_Families(MRX6_Catalogue());
  auto kind_of = [](const char* shape) {
    Tenkai_Shape = shape;
    Report_Now = {"現場", "A", 0, 500, 400, 300, 200, 9};
    Report_Kind_Set();
    return Report_Now.Ita_Kind;
  };
  for (const char* shape : {"閉止板FG", "閉止板共板", "切板_角", "切板_丸", "切板_角角", "切板_角R", "切板_角直",
                            "勾配閉止板_共板", "勾配閉止板_FG", "陣笠_丸", "丸ｴﾙﾎﾞ_一筆書き", "丸S管_一筆書き", "丸FG"}) {
    SCOPED_TRACE(shape);
    EXPECT_EQ(kind_of(shape), 2);
    EXPECT_EQ(Report_Now.W2, 400);
    EXPECT_EQ(Report_Now.H2, 200);
  }
  // Without the plates family its plates are shapes of no row: one plate.
  std::vector<Shape_Family> without;
  for (const Shape_Family& family : MRX6_Catalogue())
    if (std::string_view(family.stem) != "plates") without.push_back(family);
  Register_Shape_Families(without);
  EXPECT_EQ(kind_of("閉止板FG"), 1);
  EXPECT_EQ(kind_of("丸FG"), 2);
}

TEST_F(Tenkai_Streams_Test, OrderEntriesSumTheRoundPieces) {
  Maru_Piece_List[1] = {"胴", 2, 0, 10, 20, 3};
  Maru_Piece_List[2] = {"胴", 0, 0, 5, 6, 7};
  Order_Now[Order_Entry(0)] = 42;
  Order_Fill();
  EXPECT_EQ(Order_Now[Order_Entry(0)], 42);
  EXPECT_EQ(std::vector<double>(Order_Now.begin() + 8, Order_Now.begin() + 18),
            (std::vector<double>{10, 20, 3, 0, 1, 15, 26, 7, 0, 1}));
  EXPECT_EQ(Order_Now[Order_Entry(3)], 0);

  Reset_Development_And_Entry_State();
  Order_Fill();  // no pieces: nothing
  EXPECT_EQ(Order_Now, Tenkai_Order_Rec{});
  Maru_Piece_List[1].Count = 16;  // more than the order record holds
  EXPECT_THROW(Order_Fill(), Tenkai_Error);
}

TEST_F(Tenkai_Streams_Test, PartsClearErasesStreamsKindsAndMarkingsOnly) {
  Item_Zahyou(3, 100) = 1;
  Item_Kei(5, 5000) = 1;
  Item_Rib(1, 0) = 1;
  Item_Ori(2, 7) = 1;
  Item_Kind[2][0] = 99;
  Item_Marking[4].Mark = 99;
  Item_Report[2].W1 = 500;
  Item_Order[2][0] = 99;
  Item_Zahyou_Last[2] = 30;
  Parts_Clear();
  EXPECT_EQ(Item_Zahyou(3, 100), 0);
  EXPECT_EQ(Item_Kei(5, 5000), 0);
  EXPECT_EQ(Item_Rib(1, 0), 0);
  EXPECT_EQ(Item_Ori(2, 7), 0);
  EXPECT_EQ(Item_Kind[2][0], 0);
  EXPECT_EQ(Item_Marking[4].Mark, 0);
  EXPECT_EQ(Item_Report[2].W1, 500);
  EXPECT_EQ(Item_Order[2][0], 99);
  EXPECT_EQ(Item_Zahyou_Last[2], 30);
}

// A cleared marking record is a new one in every member, whatever the part before left in it.
TEST_F(Tenkai_Streams_Test, AClearedMarkingRecordIsANewOne) {
  Tenkai_Marking_Rec r;
  r.Mark = 99;
  r.Part_Total = 12;
  for (auto* entries : {&r.Print, &r.Marking}) {
    double v = 1;
    for (Tenkai_Marking_Entry& e : *entries) {
      e = {std::string(40, 'A'), "ｻｲｽﾞ 300ｘ200", v, v + 1, v + 2, -0.0, 90, 40, 12};
      v += 10;
    }
  }
  r.End_Mark = 254;
  r.ﾏｰｷﾝｸﾞ横 = 1;
  r.ﾏｰｷﾝｸﾞ縦 = 2;
  r.印刷表示横 = 3;
  r.印刷表示縦 = 4;
  for (auto& point : r.Ref_Point) point = {5, -6};
  r.ﾏｰｷﾝｸﾞ印字設定 = 3;
  Item_Marking[3] = r;
  Parts_Clear();
  EXPECT_TRUE(Item_Marking[3] == Tenkai_Marking_Rec{});
  EXPECT_TRUE(Item_Marking[3].Print[8].Text1.empty());
  EXPECT_FALSE(std::signbit(Item_Marking[3].Marking[0].Y2));  // +0, as a new record holds it
  r.Clear();
  EXPECT_TRUE(r == Tenkai_Marking_Rec{});
}

TEST_F(Tenkai_Streams_Test, ItemStreamsRefusePositionsOutsideTheirBounds) {
  EXPECT_THROW(Item_Zahyou(6, 0), Tenkai_Error);
  EXPECT_NO_THROW(Item_Zahyou(1, static_cast<int>(Tenkai_List_Size) - 1));
  EXPECT_THROW(Item_Zahyou(1, static_cast<int>(Tenkai_List_Size)), Tenkai_Error);
  EXPECT_THROW(Item_Zahyou(-1, 0), Tenkai_Error);
}

// The close holds every contour of a guarded shape's part to its start, walked as the nesting reads it:
// an opening's own contour, a round hole or plate, a small hole and arcs all close; a plate that misses
// by more than half a millimetre, in its outer contour or in an opening's, ends the run naming the shape
// and the gap, and nothing of the part is stored, a part with a drop as any other. A shape still listed
// as unguarded, or a part with a drop of a shape listed as open when set off in height, is stored as it is.
TEST_F(Tenkai_Streams_Test, APartWhoseContourDoesNotComeBackToItsStartIsADevelopmentError) {
  Register_Shape_Families(MRX6_Catalogue());
  struct Case {
    const char* name;
    std::string shape;
    std::function<void()> plate;
    std::string error;  // "" when the part is stored
    std::string item = "";  // the item entered, when the part is laid under another shape's name
  };
  // The 100 × 50 rectangle from (0, 0), its last side `short_by` short of the start.
  const auto rectangle = [](double short_by) {
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
    Outline_Add(100, 0, 2048);
    Outline_Add(0, 50, 0);
    Outline_Add(-100, 0, 4096);
    Outline_Add(0, -50 + short_by, 1024);
  };
  const auto end = [] { Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End}); };
  const Case cases[] = {
      {"closed, with a square and a round opening and a small hole", "定尺",
       [&] {
         rectangle(0);
         Port_Add(20, 10, 30, 20, "四角");
         Port_Add(70, 25, 0, 30, "丸");
         Port_Add(90, 40, 0, 4, "丸");
         end();
       },
       ""},
      {"a round plate and a contour of arcs", "定尺",
       [&] {
         Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 100, 0});
         Circle_Add(50);
         end();
         Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
         Outline_Add5(100, 0, 50, 0, Op::Arc_CCW);
         Outline_Add5(-100, 0, -50, 0, Op::Arc_CCW);
         end();
       },
       ""},
      {"within the tolerance", "定尺", [&] { rectangle(0.4), end(); }, ""},
      {"open by 0.6", "定尺", [&] { rectangle(0.6), end(); },
       "定尺の板が閉じません（外形の終点が始点から 0, 0.6 mm ずれます）。"},
      {"the outer contour open before its opening", "定尺",
       [&] {
         rectangle(8);
         Port_Add(20, 10, 30, 20, "四角");
         end();
       },
       "外形の終点が始点から 0, 8 mm"},
      {"an opening that does not close", "定尺",
       [&] {
         rectangle(0);
         Stream_Put(Outline_List, Outline_Cnt, {Op::Opening_Start, 20, 10});
         Outline_Add(30, 0, 0);
         Outline_Add(0, 20, 0);
         Outline_Add(-15, 0, 0);
         end();
       },
       "外形の終点が始点から 15, 20 mm"},
      {"the second plate open", "定尺",
       [&] {
         rectangle(0), end();
         rectangle(-3), end();
       },
       "外形の終点が始点から 0, -3 mm"},
      {"a dropping part (a bottom offset) is held as any other", "定尺",
       [&] {
         Part_Block[Size_Slot::Tenchi_Bottom] = 60;
         rectangle(60), end();
       },
       "外形の終点が始点から 0, 60 mm"},
      // The S pipe with a middle straight, and the S legs the branches lay as it, are held set off in
      // height too; a leg is named as the branch.
      {"a dropping S pipe with a middle straight", "S管_R_中直",
       [&] {
         Part_Block[Size_Slot::Tenchi_Bottom] = 60;
         rectangle(60), end();
       },
       "S管_R_中直の板が閉じません（外形の終点が始点から 0, 60 mm"},
      {"a dropping S leg of a branch", "S管_R_中直",
       [&] {
         Part_Block[Size_Slot::Tenchi_Bottom] = 60;
         rectangle(60), end();
       },
       "２又_S-Sの板が閉じません（外形の終点が始点から 0, 60 mm", "２又_S-S"},
      // ﾎｯﾊﾟｰR's own plates are held with an offset, and a branch's centre hopper laid as it.
      {"a dropping part of a shape whose own plates close", "ﾎｯﾊﾟｰR",
       [&] {
         Part_Block[Size_Slot::Tenchi_Bottom] = 60;
         rectangle(60), end();
       },
       "ﾎｯﾊﾟｰRの板が閉じません（外形の終点が始点から 0, 60 mm"},
      {"a dropping piece laid under its name by a branch", "ﾎｯﾊﾟｰR",
       [&] {
         Part_Block[Size_Slot::Tenchi_Bottom] = 60;
         rectangle(60), end();
       },
       "２又_R-Sの板が閉じません（外形の終点が始点から 0, 60 mm", "２又_R-S"},
      {"the same piece without an offset is held", "ﾎｯﾊﾟｰR", [&] { rectangle(60), end(); },
       "２又_R-Sの板が閉じません（外形の終点が始点から 0, 60 mm", "２又_R-S"},
      {"an unguarded shape's open stroke", "丸ｴﾙﾎﾞ_一筆書き",
       [&] {
         Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 50});
         Outline_Add(100, 0, 0);
         Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, 0, 0});
         Outline_Add(100, 0, 0);
         Outline_Add(0, 100, 0);
         Outline_Add(-100, 0, 0);
         Outline_Add(0, -100, 0);
         end();
       },
       ""},
      // A branch's bent leg is laid as a variable elbow piece: it is the branch's plate, held and named so.
      {"a piece laid under another shape's name", "可変ｴﾙﾎﾞ_内", [&] { rectangle(8), end(); },
       "２又_KR-KRの板が閉じません（外形の終点が始点から 0, 8 mm", "２又_KR-KR"},
      // Also the bent legs of the branches whose checks keep their inner straights past the joints.
      {"a bent leg of a KR branch", "可変ｴﾙﾎﾞ_内", [&] { rectangle(8), end(); },
       "２又_R-Cの板が閉じません（外形の終点が始点から 0, 8 mm", "２又_R-C"},
      {"a bent leg of the three-way branch", "可変ｴﾙﾎﾞ_内", [&] { rectangle(8), end(); },
       "３又の板が閉じません（外形の終点が始点から 0, 8 mm", "３又"},
      {"a held piece of an item whose own plates are not held", "U字管", [&] { rectangle(8), end(); },
       "ﾊﾘﾏｷ_内角の板が閉じません（外形の終点が始点から 0, 8 mm", "ﾊﾘﾏｷ_内角"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Development_And_Entry_State();
    Register_Shape_Families(MRX6_Catalogue());
    Entered_Shape(c.item.empty() ? c.shape : c.item);
    Tenkai_Shape = c.shape;
    Hanten_Sentaku = -1;  // no piece mirrored
    Run_Start(1);
    c.plate();
    if (c.error.empty()) {
      EXPECT_NO_THROW(Part_Close(Part_View));
      EXPECT_EQ(Item_Zahyou(1, 0), 98);
      continue;
    }
    try {
      Part_Close(Part_View);
      ADD_FAILURE() << "the open plate was stored";
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), Tenkai_Msg::Plate_Open);
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    EXPECT_EQ(Item_Zahyou(1, 0), 0);
  }
}

// Every check of a plate's contour holds it to one tolerance, half a millimetre, and a contour that
// misses its start by less is closed before it is stored: the part's close and the check a development
// makes of one plate on its own refuse 0.6 (the gap in hundredths) and take, closed, a gap of a thousandth
// left by arcs as well as one of 0.044, whatever the shape's row says of its outlines; an arc before the
// last straight keeps its shape.
TEST_F(Tenkai_Streams_Test, EveryContourCheckHoldsOneToleranceAndClosesTheNoiseBelowIt) {
  Register_Shape_Families(MRX6_Catalogue());
  // From (0, 0): a half circle of radius 50 up to (0, 100), then straight back to (dx, dy) off the start.
  const auto plate = [](double dx, double dy) {
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
    Outline_Add(100, 0, 0);
    Outline_Add5(0, 100, 0, 50, Op::Arc_CCW);
    Outline_Add(-100, 0, 0);
    Outline_Add(dx, -100 + dy, 0);
  };
  const auto walked = [](int from, int to) {
    double x = 0, y = 0;
    for (auto i = static_cast<std::size_t>(from) + 3; i < static_cast<std::size_t>(to);) {
      const double code = Outline_List[i];
      x += Outline_List[i + 1], y += Outline_List[i + 2];
      i += code == Op::Arc_CCW || code == Op::Arc_CW ? 5 : 3;
    }
    return std::hypot(x, y);
  };
  struct Case {
    const char* shape;
    bool part_close;  // else the one plate's own check
    double dx, dy;
    const char* error;  // "" when it is taken
  };
  const Case cases[] = {
      {"定尺", true, 0.0011, 0.0013, ""},
      {"定尺", true, 0.044, 0, ""},
      {"定尺", true, 0, 0.6, "の板が閉じません（外形の終点が始点から 0, 0.6 mm"},
      {"丸ｴﾙﾎﾞ_一筆書き", true, 0.044, 0.01, ""},
      {"消音ｴﾙﾎﾞ内Ｒ", false, 0.00110558788639992, 0.00129853550478742, ""},
      {"消音ｴﾙﾎﾞ内Ｒ", false, 0.3, 0.3, ""},
      {"消音ｴﾙﾎﾞ内Ｒ", false, 0.4, -0.4, "の板が閉じません（外形の終点が始点から 0.4, -0.4 mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + (c.part_close ? " at the close " : " on its own ") + std::to_string(c.dx) +
                 ", " + std::to_string(c.dy));
    Reset_Development_And_Entry_State();
    Register_Shape_Families(MRX6_Catalogue());
    Entered_Shape(c.shape);
    Tenkai_Shape = c.shape;
    Hanten_Sentaku = -1;
    Run_Start(1);
    const int start = static_cast<int>(Outline_Cnt) + 1;  // the start point after the piece mark
    plate(c.dx, c.dy);
    const int end_at = static_cast<int>(Outline_Cnt);
    try {
      if (c.part_close) {
        Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
        Part_Close(Part_View);
      } else {
        Tuma_Contour_Check(start, "side plate");
      }
      EXPECT_STREQ(c.error, "");
    } catch (const Tenkai_Error& e) {
      EXPECT_EQ(e.id(), Tenkai_Msg::Plate_Open);
      EXPECT_NE(std::string(c.error), "") << e.what();
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
      continue;
    }
    EXPECT_LT(walked(start, end_at), 1e-9);
    // The arc still runs from (100, 0) to (100, 100) about (100, 50); the gap was taken up by the last side.
    const auto at = [&](int k) { return Outline_List[static_cast<std::size_t>(start + k)]; };
    EXPECT_EQ(at(6), Op::Arc_CCW);
    EXPECT_EQ(at(7), 0);
    EXPECT_EQ(at(8), 100);
    EXPECT_NEAR(at(15), 0, 1e-12);
    EXPECT_NEAR(at(16), -100, 1e-12);
    if (c.part_close) EXPECT_EQ(Item_Zahyou(1, 0), 98);
  }
}

}  // namespace
}  // namespace mrx6
