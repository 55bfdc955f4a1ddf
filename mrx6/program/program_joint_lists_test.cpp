// The joint methods the entry form offers at each end, from the shapes' rows the program registers.
#include "mrx6/shell/joint_lists.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/cadlink/cadlink_change_f.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_master_fixture.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;
using Words = std::vector<std::string>;

// The base lists, position 0 first.
const Words A = {"共板", "FG",    "共板FG", "内共板", "内FG",     "切放",     "相FG", "ﾄﾞﾝ付共板", "ﾄﾞﾝ付FG",
                 "KD共板", "KDFG", "内曲げ", "外曲げ", "ﾒｯﾂ", "ﾐﾐ付共板", "ﾊｾﾞ抜き", "差込S", "差込W"};
const Words B = {"共板",   "FG",   "共板FG", "内共板", "内FG", "切放",     "相FG",     "ﾄﾞﾝ付共板", "ﾄﾞﾝ付FG", "KD共板",
                 "KDFG", "内曲げ", "外曲げ", "ｸﾞﾙ巻き", "ﾒｯﾂ", "ﾐﾐ付共板", "ﾊｾﾞ抜き", "差込S",     "差込W"};
const Words C = {"共板", "FG",     "共板FG", "内共板", "内FG",     "切放",     "相FG",  "ﾄﾞﾝ付共板",
                 "ﾄﾞﾝ付FG", "内曲げ", "外曲げ", "ﾒｯﾂ",   "ﾐﾐ付共板", "ﾊｾﾞ抜き", "差込S", "差込W"};
const Words D = {"共板", "FG"};
const Words E = {"共板",   "FG",   "共板FG", "内共板", "内FG",   "切放",  "相FG",
                 "ﾄﾞﾝ付共板", "ﾄﾞﾝ付FG", "KD共板", "KDFG", "内曲げ", "外曲げ"};

Words Items(int16_t off) { return Input_F->CB_Kuti[off].Items(); }

class JointListsTest : public testing::SpecMasterTest {
 protected:
  void SetUp() override {
    SpecMasterTest::SetUp();
    testing::Shape_Rows_On_The_Plain_Forms();
  }
};

TEST_F(JointListsTest, GroupListsPerEndAndDefaults) {
  struct Case {
    const char* shape;
    int16_t ends;
    std::vector<Words> lists;  // ends 1-4
    Words defaults;
  };
  const Words none;
  const std::vector<Case> cases = {
      {"S管_R", 2, {A, A, none, none}, {"共板", "共板"}},
      {"短管", 2, {B, B, none, none}, {"共板", "共板"}},
      {"ｴﾙﾎﾞ", 2, {A, B, none, none}, {"共板", "共板"}},
      {"BL6面ﾎﾞｯｸｽ分割", 1, {D, none, none, none}, {"共板"}},
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", 2, {A, {"ｸﾞﾙ巻き"}, none, none}, {"共板", "ｸﾞﾙ巻き"}},
      {"器具短管内ﾋｮｯﾄｺ", 2, {{"内ﾋｮｯﾄｺ"}, {"内ﾋｮｯﾄｺ"}, none, none}, {"内ﾋｮｯﾄｺ", "内ﾋｮｯﾄｺ"}},
      {"角丸", 2, {C, C, none, none}, {"共板FG", "共板FG"}},
      {"T管", 3, {A, A, B, none}, {"共板", "共板", "共板"}},
      {"ｸﾛｽ管", 4, {A, A, A, A}, {"共板", "共板", "共板", "共板"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    for (int16_t off : {0, 3, 6, 9}) Input_F->CB_Kuti[off].AddItem("前の");
    Shape_Name = c.shape;
    Setu_Count = c.ends;
    Setu_Names.clear();
    Kuti_Group_Set();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Items(static_cast<int16_t>(3 * k)), c.lists[static_cast<std::size_t>(k)]) << "end " << k + 1;
    EXPECT_EQ(Setu_Names, c.defaults);
  }
}

TEST_F(JointListsTest, PositionThirteenDiffersByGroup) {
  // The same stored position names a different method: ﾒｯﾂ (A), ｸﾞﾙ巻き (B), ﾊｾﾞ抜き (C).
  const struct {
    const char* shape;
    int16_t off;
    const char* at13;
  } cases[] = {{"S管_R", 0, "ﾒｯﾂ"}, {"短管", 0, "ｸﾞﾙ巻き"}, {"角丸", 0, "ﾊｾﾞ抜き"}, {"ｴﾙﾎﾞ", 0, "ﾒｯﾂ"}, {"ｴﾙﾎﾞ", 3, "ｸﾞﾙ巻き"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " " + std::to_string(c.off));
    Shape_Name = c.shape;
    Setu_Count = 2;
    Kuti_Group_Set();
    EXPECT_EQ(Input_F->CB_Kuti[c.off].List(13), c.at13);
  }
}

TEST_F(JointListsTest, ShapeOfNoGroupKeepsListsAndNames) {
  Shape_Name = "内共板面指定";
  Setu_Count = 2;
  Setu_Names = {"FG", "FG"};
  Input_F->CB_Kuti[0].AddItem("共板");
  Kuti_Group_Set();
  EXPECT_EQ(Items(0), Words{"共板"});
  EXPECT_EQ(Setu_Names, (Words{"FG", "FG"}));
}

TEST_F(JointListsTest, ExtraMethodsAddedByContentsAndShape) {
  auto& f = *Input_F;
  // End 1 starts with 共板 and holds 共板FG; end 2 holds only FG; ends 3 and 4 are empty.
  Shape_Name = "定尺";
  f.CB_Kuti[0].AddItem("共板");
  f.CB_Kuti[0].AddItem("共板FG");
  f.CB_Kuti[3].AddItem("FG");
  Kuti_Extra_Set();
  EXPECT_EQ(Items(0), (Words{"共板", "共板FG", "ﾒｯﾂ", "ﾐﾐ付共板", "ﾊｾﾞ抜き", "差込S", "差込W"}));
  EXPECT_EQ(Items(3), (Words{"FG", "差込S", "差込W"}));
  EXPECT_EQ(Items(6), (Words{"差込S", "差込W"}));

  // "BL6面ﾎﾞｯｸｽ分離" takes neither ﾐﾐ付共板 nor ﾊｾﾞ抜き, nor the insert joints.
  for (int16_t off : {0, 3, 6, 9}) f.CB_Kuti[off].Clear();
  Shape_Name = "BL6面ﾎﾞｯｸｽ分離";
  f.CB_Kuti[0].AddItem("共板");
  f.CB_Kuti[0].AddItem("共板FG");
  Kuti_Extra_Set();
  EXPECT_EQ(Items(0), (Words{"共板", "共板FG", "ﾒｯﾂ"}));
  EXPECT_TRUE(Items(3).empty());
}

TEST_F(JointListsTest, ListSetFillsOneEndAndCounts) {
  const struct {
    const char* shape;
    Words list;
  } cases[] = {{"定尺", D}, {"勾配_短管", D}, {"勾配_直管", D}, {"BL6面ﾎﾞｯｸｽ分割", D},
               {"ﾎｯﾊﾟｰ", E}, {"ﾎｯﾊﾟｰ2枚取り", E}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    Input_F->CB_Kuti[3].Clear();
    Setu_Names.clear();
    Shape_Name = c.shape;
    int16_t k = 1;
    Kuti_List_Set(3, k);
    EXPECT_EQ(Items(3), c.list);
    EXPECT_EQ(k, 2);
    ASSERT_EQ(Setu_Names.size(), 2u);
    EXPECT_EQ(Setu_Names[1], "共板");
  }
  // 短管: list E and ｸﾞﾙ巻き, 14 entries.
  Input_F->CB_Kuti[0].Clear();
  Shape_Name = "短管";
  int16_t k = 0;
  Kuti_List_Set(0, k);
  Words e_close = E;
  e_close.push_back("ｸﾞﾙ巻き");
  EXPECT_EQ(Items(0), e_close);

  // Any other shape: nothing, K unchanged.
  Shape_Name = "ｴﾙﾎﾞ";
  k = 0;
  Kuti_List_Set(6, k);
  EXPECT_EQ(k, 0);
  EXPECT_TRUE(Items(6).empty());
}

TEST_F(JointListsTest, EveryShapeOffersTheCADLinksListsAtEachEnd) {
  // The entry form and the CAD link's change form read one row per shape: at each of the four ends the
  // same methods in the same order, which the import's search by position relies on.
  int shapes = 0;
  for (const Shape_Family& family : Shape_Families())
    for (const Family_Shape& row : family.shapes) {
      bool known = false;
      const std::array<Words, 4> link = Change_Methods_Of(row.name, known);
      if (!known) continue;
      SCOPED_TRACE(row.name);
      ++shapes;
      Shape_Name = row.name;
      Setu_Count = 4;
      Kuti_Group_Set();
      for (int k = 0; k < 4; ++k) EXPECT_EQ(Items(static_cast<int16_t>(3 * k)), link[static_cast<std::size_t>(k)]) << k;
    }
  // Every shape the entry form used to sort into its eight groups.
  EXPECT_EQ(shapes, 87);
}

// The joint lists Siyo_Set leaves for every shape, and the names of the ends, are what the extras and then the
// lists by end give, from combos that already hold lists the extras add to: a shape with lists by end is
// not given the extras its lists replace, which shows in nothing it leaves.
TEST_F(JointListsTest, SpecificationFillLeavesTheListsTheExtrasAndGroupsGive) {
  struct Lists {
    std::array<Words, 4> items;
    std::array<std::vector<int32_t>, 4> codes;
    std::array<int16_t, 4> chosen{};
    std::array<std::string, 4> texts;
    Words names;
    bool operator==(const Lists&) const = default;
  };
  const auto start = [](const char* shape) {
    Shape_Name = shape;
    Setu_Count = 4;
    Setu_Names = {"前の", "前の"};
    for (int16_t off : {0, 3, 6, 9}) {
      Input_F->CB_Kuti[off].Clear();
      Add_Word(Input_F->CB_Kuti[off], Word_TFD);
      Add_Word(Input_F->CB_Kuti[off], Word_TFD_FG);
      Input_F->CB_Kuti[off].ListIndex = 1;
    }
  };
  const auto lists = [] {
    Lists l;
    for (int k = 0; k < 4; ++k) {
      const vb::ComboBox& combo = Input_F->CB_Kuti[static_cast<int16_t>(3 * k)];
      l.items[static_cast<std::size_t>(k)] = combo.Items();
      for (int16_t i = 0; i < combo.ListCount(); ++i) l.codes[static_cast<std::size_t>(k)].push_back(combo.ItemData(i));
      l.chosen[static_cast<std::size_t>(k)] = combo.ListIndex;
      l.texts[static_cast<std::size_t>(k)] = combo.Text;
    }
    l.names = Setu_Names;
    return l;
  };
  Input_Form_Name.clear();
  int grouped = 0, others = 0;
  for (const Shape_Family& family : Shape_Families())
    for (const Family_Shape& row : family.shapes) {
      SCOPED_TRACE(row.name);
      start(row.name);
      Kuti_Extra_Set();
      Kuti_Group_Set();
      const Lists expected = lists();
      start(row.name);
      Siyo_Set();
      EXPECT_TRUE(lists() == expected);
      ++(Kuti_Group_Lists() ? grouped : others);
    }
  // Both kinds of shape were seen: those whose lists by end replace the combos' and the rest.
  EXPECT_GT(grouped, 0);
  EXPECT_GT(others, 0);
}

// Through the program: a new job's entry form fills the ends of the shape a palette button chooses.
TEST_F(ProgramTest, ThePaletteShapesJointListsAreTheirRows) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBb_Erubo.UserClick();
  ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  // End 1 the general list, end 2 the one with ｸﾞﾙ巻き, the two further ends empty.
  EXPECT_EQ(f.CB_Kuti[0].Items(), A);
  EXPECT_EQ(f.CB_Kuti[3].Items(), B);
  EXPECT_EQ(f.CB_Kuti[6].ListCount(), 0);
  EXPECT_EQ(f.CB_Kuti[9].ListCount(), 0);
  EXPECT_EQ(f.CB_Kuti[3].List(13), "ｸﾞﾙ巻き");

  f.CB_Kakumaru.UserClick();
  ASSERT_EQ(Shape_Name, "角丸");
  EXPECT_EQ(f.CB_Kuti[0].Items(), C);
  ASSERT_FALSE(Setu_Names.empty());
  EXPECT_EQ(Setu_Names[0], "共板FG");
}

}  // namespace
}  // namespace mrx6
