#include "mrx6/development/core/run.h"

#include <gtest/gtest.h>

#include <cmath>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/catalogue_fixture.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/development/core/run_steps.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/round_settings.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/view.h"
#include "mrx6/development/install.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/shell/entry_item.h"
#include "platform/db/recordset.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {
namespace {

// The item on the entry form, with the sizes entered.
Item Entered_Form_Item() {
  Item item = Item_Of_Entry_Form(*Input_F);
  item.sizes = Entered_Sizes;
  return item;
}

// A new Data.mdb (the shape table) and 展開Data.mdb (material codes) open; material 13 has the codes
// 75 for 0.5 mm, 69 for 0.6 mm and 12 for 1.0 mm. The run is installed with no family registered, so
// that each test registers the stand-in procedures it watches.
class Tenkai_Run_Test : public testing::Tenkai_Settings_Test, public Part_Block_Fixture {
 protected:
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    Install_Tenkai();
    Entry_Sizes_Hand();
    for (const Shape_Family& family : Shape_Families())
      for (const Tenkai_Row& row : family.tenkai)
        for (const char* proc : {row.proc, row.proc2})
          if (proc != nullptr) Register_Tenkai(std::string_view(proc), {});
    Lang_Words_Set("日本語");
    testing::New_DataMdb(home_ / "Data.mdb");
    Data_Con.Open(home_ / "Data.mdb");
    Tenkai_Con.Execute("INSERT INTO 設定_材質板厚ｺｰﾄﾞ (材質名ID, [05], [06], [10]) VALUES (?, ?, ?, ?)", {13, 75, 69, 12});
    Item_MaterialID = 13;
    Entered_Thicknesses({"0.5", "0.6", "1.0"});
  }
  void TearDown() override {
    Data_Con.Close();
    Tenkai_Settings_Test::TearDown();
  }
  static double Shape_Id(const std::string& name) {
    return Data_Con.Scalar("SELECT 形状名ID FROM [Spec_形状名(角）] WHERE 形状名 = ?", {name}).AsDouble();
  }
  // A procedure that develops one plate: its header group, one edge, and the plate's area in plate 1.
  static void One_Plate(Tenkai_Args& a) {
    Tenkai_ItemSetup(a.Sizes);
    Outline_List[static_cast<std::size_t>(Outline_Cnt)] = 99;
    Outline_Cnt += 1;
    Outline_Add(100, 0, 0);
    Outline_List[static_cast<std::size_t>(Outline_Cnt)] = 253;
    Outline_Cnt += 1;
    Ori_Blank_Add(1);
    Rib_Blank_Add(1);
    Kind_Now[9] = 0.25;
  }
  // The shapes each stored part was developed under, by its shape id.
  static std::vector<double> Stored_Shape_Ids() {
    std::vector<double> ids;
    for (int p = 1; p <= Part_Count[0] && p < Tenkai_Part_Slots; ++p) ids.push_back(Item_Kind[static_cast<std::size_t>(p)][4]);
    return ids;
  }
  static void Run(const std::string& shape) {
    Entered_Shape(shape);
    Tenkai_Call_Item();
  }
};

// ---- The part set-up.

TEST_F(Tenkai_Run_Test, SetUpFillsTheThreeRecords) {
  struct Case {
    std::string shape, dev_shape;
    int16_t piece, nest_mode, rib, hanten;
    double code, rib_mark, face;
  };
  const Case cases[] = {
      // 0.5 mm gives code 75: (75 mod 10) + 10 in 通常NEST, unchanged in another mode.
      {"定尺", "定尺", 0, 0, -1, -1, 15, 1.0, 0.0},
      {"定尺", "定尺", 0, 1, 0, 0, 75, 0.0, 1.0},
      // A branch takes the thickness of its part: part 2 is 0.6 mm, code 69 stays below 70.
      {"２又_R-S", "ｴﾙﾎﾞ", 2, 0, -1, 0, 69, 1.0, 1.0},
      // ... and part 3 1.0 mm; an item not split takes part 1's even for a branch.
      {"３又", "ﾎｯﾊﾟｰ", 3, 0, 0, -1, 12, 0.0, 0.0},
      {"３又", "ﾎｯﾊﾟｰ", 0, 0, 0, -1, 15, 0.0, 0.0},
      // Ribs are never marked on round shapes nor on 角丸.
      {"丸短管", "丸短管", 0, 0, -1, -1, 15, 0.0, 0.0},
      {"角丸", "角丸", 0, 0, -1, -1, 15, 0.0, 0.0},
  };
  Item_Quantity = 4;
  Item_NyuryokuID = 812;
  Tenkai_Item_Seq = 17;
  Part_Serial = 9;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape + " part " + std::to_string(c.piece));
    Kind_Now.fill(7);  // what an earlier part left
    Entered_Shape(c.shape);
    Tenkai_Shape = c.dev_shape;
    Part_Count = {3, c.piece};
    Nest_Mode = c.nest_mode;
    Rib_Ari = c.rib;
    Hanten_Sentaku = c.hanten;
    Tenkai_ItemSetup(Part_View);
    EXPECT_EQ(Kind_Now[0], 99.0);
    EXPECT_EQ(Kind_Now[1], 17);
    EXPECT_EQ(Kind_Now[2], 4);
    EXPECT_EQ(Kind_Now[3], 812);
    EXPECT_EQ(Kind_Now[4], Shape_Id(c.dev_shape));
    EXPECT_EQ(Kind_Now[5], c.piece);
    EXPECT_EQ(Kind_Now[6], 9);
    EXPECT_EQ(Kind_Now[7], c.code);
    EXPECT_EQ(Kind_Now[8], 7);  // plate 0 is not the set-up's
    for (std::size_t s = 9; s <= 16; ++s) EXPECT_EQ(Kind_Now[s], 0) << s;
    EXPECT_EQ(Kind_Now[19], c.rib_mark);
    EXPECT_EQ(Kind_Now[20], c.face);
    EXPECT_EQ(Kind_Now[38], 254.0);
    // The display-order record starts empty apart from its marks.
    Tenkai_Order_Rec order{};
    order[0] = 99;
    order[1] = 17;
    order[2] = 812;
    order[129] = 254;
    EXPECT_EQ(Order_Now, order);
  }
}

// The set-up's shape rules are the descriptors' rows: with the branch, square-to-round and sloped families
// left out of the catalogue, a fork's part 2 takes part 1's 0.5 mm (code 75 → 15), 角丸 keeps the rib
// mark and the sloped elbow, which the shape master spells 勾配_ｴﾙﾎ, finds no shape id; registered, the
// part takes its own 0.6 mm (code 69), 角丸 is handed over without ribs and the elbow takes row 58.
TEST_F(Tenkai_Run_Test, SetUpTakesItsShapeRulesFromTheDescriptors) {
  const std::vector<Shape_Family> without = testing::Catalogue_Without({"branch", "square_to_round", "drain_slope"});
  Rib_Ari = -1;
  for (const bool registered : {false, true}) {
    SCOPED_TRACE(registered);
    if (registered) Register_Shape_Families(MRX6_Catalogue());
    else Register_Shape_Families(without);
    Entered_Shape("２又_R-S");
    Tenkai_Shape = "ｴﾙﾎﾞ";
    Part_Count = {2, 2};
    Tenkai_ItemSetup(Part_View);
    EXPECT_EQ(Kind_Now[7], registered ? 69 : 15);
    Tenkai_Shape = "角丸";
    Entered_Shape(Tenkai_Shape);
    Part_Count = {0, 0};
    Tenkai_ItemSetup(Part_View);
    EXPECT_EQ(Kind_Now[19], registered ? 0.0 : 1.0);
    Tenkai_Shape = "勾配_ｴﾙﾎﾞ";
    Entered_Shape(Tenkai_Shape);
    if (registered) {
      Tenkai_ItemSetup(Part_View);
      EXPECT_EQ(Kind_Now[4], Shape_Id("勾配_ｴﾙﾎ"));
      EXPECT_EQ(Kind_Now[4], 58);
    } else {
      EXPECT_THROW(Tenkai_ItemSetup(Part_View), Tenkai_Error);
    }
  }
}

TEST_F(Tenkai_Run_Test, SetUpTextsMarkingAndSetBacks) {
  Tenkai_Shape = "定尺";
  Entered_Shape(Tenkai_Shape);
  Item_GenbaName = std::string(45, 'A');
  Item_TanpinNo1 = "系統Ａ";
  Item_TanpinNo2 = 12;
  Marking_Sep1 = "-";
  Marking_Sep2 = " ";
  Marking_ItemText = "from the hand-over";
  Marking_Settings.ﾏｰｷﾝｸﾞ横 = 8;
  Marking_Settings.印刷_表示縦 = 5;
  Marking_Settings.ﾏｰｷﾝｸﾞ印字設定 = 3;
  Mata23_Set = {0, 0, 5, 6, 8, 10, 12, 16};
  Maru_Duct.切幅 = {0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
  Entered_Thicknesses({"1.0", "1.6", "0.8"});

  Part_Count = {1, 0};
  Tenkai_ItemSetup(Part_View);
  EXPECT_EQ(Marking_ItemText, "from the hand-over");  // an item not split keeps the hand-over's text
  EXPECT_EQ(Report_Now.現場名, std::string(40, 'A'));
  EXPECT_EQ(Report_Now.単品番号1, "系統Ａ" + std::string(37, ' '));
  EXPECT_EQ(Report_Now.単品番号2, 12);
  EXPECT_EQ(Marking_Now.Mark, 99.0);
  EXPECT_EQ(Marking_Now.End_Mark, 254.0);
  EXPECT_EQ(Marking_Now.ﾏｰｷﾝｸﾞ横, 8);
  EXPECT_EQ(Marking_Now.印刷表示縦, 5);
  EXPECT_EQ(Marking_Now.ﾏｰｷﾝｸﾞ印字設定, 3);
  // Set-backs by each leg's thickness text; any text not in the list takes 控え寸法16.
  EXPECT_EQ(Hikae_Leg, (std::array<double, 4>{0, 10, 16, 8}));
  EXPECT_EQ(Maru_CutWidth, 1.4);  // thickness 1.0 is class 4

  Part_Count = {2, 2};
  Tenkai_ItemSetup(Part_View);
  EXPECT_EQ(Marking_ItemText, "系統Ａ-12 2");

  // A round shape: the round marking option "not printed" (0) turns setting 1 into 3.
  Tenkai_Shape = "丸短管";
  Marking_Settings.ﾏｰｷﾝｸﾞ印字設定 = 1;
  Maru_Marking_Mode = 0;
  Tenkai_ItemSetup(Part_View);
  EXPECT_EQ(Marking_Now.ﾏｰｷﾝｸﾞ印字設定, 3);
  Maru_Marking_Mode = 1;
  Marking_Settings.ﾏｰｷﾝｸﾞ印字設定 = 2;
  Tenkai_ItemSetup(Part_View);
  EXPECT_EQ(Marking_Now.ﾏｰｷﾝｸﾞ印字設定, 0);
}

// Each part's report carries its own item's site and number at 40 characters, as the names change from
// item to item and back.
TEST_F(Tenkai_Run_Test, EachPartsReportCarriesItsItemsSiteAndNumber) {
  Tenkai_Shape = "定尺";
  Entered_Shape(Tenkai_Shape);
  Part_Count = {1, 1};
  struct Case {
    std::string site, number;
    std::string site40, number40;
  };
  const Case cases[] = {
      {"現場Ａ", "系統1", "現場Ａ" + std::string(37, ' '), "系統1" + std::string(37, ' ')},
      {"現場Ａ", "系統2", "現場Ａ" + std::string(37, ' '), "系統2" + std::string(37, ' ')},
      {std::string(45, 'B'), "系統2", std::string(40, 'B'), "系統2" + std::string(37, ' ')},
      {"現場Ａ", "", "現場Ａ" + std::string(37, ' '), std::string(40, ' ')},
      {"", "系統1", std::string(40, ' '), "系統1" + std::string(37, ' ')},
      {"", "系統1", std::string(40, ' '), "系統1" + std::string(37, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.site + " / " + c.number);
    Item_GenbaName = c.site;
    Item_TanpinNo1 = c.number;
    Report_Now = {};
    Tenkai_ItemSetup(Part_View);
    EXPECT_EQ(Report_Now.現場名, c.site40);
    EXPECT_EQ(Report_Now.単品番号1, c.number40);
  }
}

// The item text carries the second number as the general number text: whole numbers as their digits,
// anything else (a fraction, a number from 1E+15 on) as the general formatting writes it.
TEST_F(Tenkai_Run_Test, TheItemTextWritesTheSecondNumberAsTheGeneralNumberText) {
  Tenkai_Shape = "定尺";
  Entered_Shape(Tenkai_Shape);
  Item_TanpinNo1 = "A";
  Marking_Sep1 = "-";
  Marking_Sep2 = "/";
  Part_Count = {1, 1};
  // The general number text: whole numbers as their digits, fractions with a leading zero, 15
  // significant digits, the exponent form from 1E+15 on and below 1E-04.
  const std::pair<double, const char*> cases[] = {
      {12, "A-12/1"},        {-0.0, "A-0/1"},       {-1, "A--1/1"},
      {12.25, "A-12.25/1"},  {0.5, "A-0.5/1"},      {0.1 + 0.2, "A-0.3/1"},
      {1e15, "A-1E+15/1"},   {1234567890123456.0, "A-1.23456789012346E+15/1"},
      {999999999999999.0, "A-999999999999999/1"}, {1e-5, "A-1E-05/1"},
  };
  for (const auto& [v, text] : cases) {
    SCOPED_TRACE(v);
    Item_TanpinNo2 = v;
    Tenkai_ItemSetup(Part_View);
    EXPECT_EQ(Marking_ItemText, text);
  }
}

// The branch remap reads the set-backs and the cut width while the sizes are made: they must be this
// item's, not the previous one's.
TEST_F(Tenkai_Run_Test, SetBacksAreTheItemsWhenTheSizesAreMade) {
  Mata23_Set = {0, 0, 5, 6, 8, 10, 12, 16};
  Maru_Duct.切幅 = {0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
  Tenkai_Shape = "２又_R-R";
  Entered_Shape(Tenkai_Shape);
  std::array<double, 4> seen{};
  double cut = 0;
  Tenkai_Size_Set_Hook = [&, real = Tenkai_Size_Set_Hook](const Size_View& sizes) {
    seen = Hikae_Leg;
    cut = Maru_CutWidth;
    real(sizes);
  };
  Entered_Thicknesses({"0.5", "0.5", "0.5"});
  Tenkai_ItemSetup(Part_View);
  Entered_Thicknesses({"1.2", "0.6", "2.3"});
  Tenkai_ItemSetup(Part_View);
  EXPECT_EQ(seen, (std::array<double, 4>{0, 12, 6, 16}));
  EXPECT_EQ(cut, 1.5);
}

TEST_F(Tenkai_Run_Test, SetUpClearsTheStripEntriesAndRefusesAShapeWithoutId) {
  Tenkai_Shape = "定尺";
  Heibei_Haze[1] = 0.5;
  Heibei_Index = 3;
  Setu_SiroRec_Cnt = 2;
  Tenkai_ItemSetup(Part_View);
  EXPECT_EQ(Heibei_Haze[1], 0);
  EXPECT_EQ(Heibei_Index, 0);
  EXPECT_EQ(Setu_SiroRec_Cnt, 0);

  Tenkai_Shape = "定尺 ";  // a name is exact text
  EXPECT_THROW(Tenkai_ItemSetup(Part_View), Tenkai_Error);
}

TEST_F(Tenkai_Run_Test, BlankGroupsAndRibPitch) {
  Ori_Cnt = 2;
  Ori_Blank_Add(4);
  EXPECT_EQ(Ori_Cnt, 10);
  EXPECT_EQ(std::vector<double>(Ori_List.begin() + 2, Ori_List.begin() + 10),
            (std::vector<double>{99, 253, 99, 253, 99, 253, 99, 253}));
  Ori_Blank_Add(0);
  Rib_Blank_Add(-1);
  EXPECT_EQ(Ori_Cnt, 10);
  EXPECT_EQ(Rib_Cnt, 0);
  Rib_Cnt = static_cast<double>(Tenkai_List_Size) - 1;
  EXPECT_THROW(Rib_Blank_Add(1), Tenkai_Error);

  struct Case {
    double length;
    int16_t n;
    double margin;
  };
  // n = Int(L/300 + 0.99999) - 1, margin (L - (300n - 300)) / 2.
  // A length less than 0.003 over a multiple of 300 counts as that multiple (600.002: one rib at 300.001).
  const Case cases[] = {{1820, 6, (1820 - 1500) / 2.0}, {900, 2, (900 - 300) / 2.0}, {300, 0, 300}, {0, -1, 300},
                        {1000, 3, 200},    {601, 2, 150.5},  {600.002, 1, 300.001}, {600, 1, 300},
                        {33300, 110, 300},
                        // Past a 16-bit span: 33,300.004 / 300 + 0.99999 = 112.00000..., so 111 ribs over
                        // 110 · 300 = 33,000, 150.002 either side; 99,997.87 has Int(333.33 + 0.99999) - 1
                        // = 333 over 332 · 300 = 99,600, 198.935 either side.
                        {33300.004, 111, (33300.004 - 33000) / 2.0}, {99997.87, 333, (99997.87 - 99600) / 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    Rib_Pitch_Set(c.length);
    EXPECT_EQ(Rib_Pitch_Count, c.n);
    EXPECT_DOUBLE_EQ(Rib_Pitch_Margin, c.margin);
  }
}

// ---- Routing.

TEST_F(Tenkai_Run_Test, TheTableHoldsEveryShapeOnceAndKnowsItsProcedures) {
  std::vector<std::string> seen;
  for (const Shape_Family& family : Shape_Families()) {
    for (const Tenkai_Row& row : family.tenkai) {
      EXPECT_NE(row.names[0], nullptr);
      for (const char* n : row.names) {
        if (n == nullptr) continue;
        for (const std::string& s : seen) EXPECT_NE(s, n);
        seen.emplace_back(n);
      }
    }
  }
  // The chamber develops by the straight duct's procedures in an entry of its own; a branch by its legs.
  EXPECT_STREQ(Tenkai_Row_Of("ﾁｬﾝﾊﾞｰ")->proc, "Tenkai_Tyokkan");
  EXPECT_NE(Tenkai_Row_Of("ﾁｬﾝﾊﾞｰ")->entry, Tenkai_Row_Of("定尺")->entry);
  EXPECT_EQ(Tenkai_Row_Of("３又")->proc, nullptr);
  EXPECT_EQ(Tenkai_Row_Of("３又")->entry, Tenkai_Row_Of("２又_R-R")->entry);
  EXPECT_EQ(Tenkai_Row_Of("定尺 "), nullptr);
  EXPECT_THROW(Register_Tenkai(std::string_view("Tenkai_Nothing"), One_Plate), std::invalid_argument);
}

// A new job database marks a shape developable exactly when the run has an entry for it, so the
// development list and the transfers offer what can be developed: a straight duct from the start, no
// shape, the spare id or the CAD placeholder never. The shapes from id 119 on are marked as the update
// steps that added them marked every row, whether the run knows them or not.
TEST_F(Tenkai_Run_Test, ANewJobDatabaseMarksTheShapesTheRunDevelops) {
  const auto developable = [](const char* name) {
    return Data_Con.Scalar("SELECT 展開ﾌﾗｸﾞ FROM [Spec_形状名(角）] WHERE 形状名 = ?", {name}).AsInt32() != 0;
  };
  for (const char* yes : {"定尺", "短管", "ｴﾙﾎﾞ", "ﾁｬﾝﾊﾞｰ", "２又_R-S", "丸短管", "丸ｴﾙﾎﾞ_外繋ぎ", "切板_三角", "内共板面指定"})
    EXPECT_TRUE(developable(yes)) << yes;
  for (const char* no : {"なし", "空欄", "TW_CAD", "閉止板丸"}) EXPECT_FALSE(developable(no)) << no;

  db::Recordset rs;
  rs.Open(Data_Con, "SELECT 形状名ID, 形状名, 展開ﾌﾗｸﾞ FROM [Spec_形状名(角）] ORDER BY 形状名ID");
  int rows = 0;
  for (; !rs.Eof(); rs.MoveNext(), ++rows) {
    const int id = rs["形状名ID"].AsInt32();
    const std::string name = rs["形状名"].AsString();
    SCOPED_TRACE(std::to_string(id) + " " + name);
    // A shape the master spells its own way is developed under the family's name for it.
    EXPECT_EQ(rs["展開ﾌﾗｸﾞ"].AsInt32() != 0, id >= 119 || Tenkai_Row_Of(Shape_Of_Stored_Name(name)) != nullptr);
  }
  EXPECT_EQ(rows, 165);  // every shape id, 0 to 164
}

TEST_F(Tenkai_Run_Test, ARegisteredShapeDevelopsAndAnUnregisteredOneStoresNothing) {
  Entered_Sizes[0] = 500;
  Entered_Sizes[12] = 1820;
  Tenkai_Item_Seq = 4;
  std::vector<std::string> calls;
  Register_Tenkai("Tenkai_Tyokkan", [&](Tenkai_Args& a) {
    calls.push_back("Tenkai_Tyokkan " + a.Shape);
    One_Plate(a);
  });
  Register_Tenkai("Tenkai_Tyokkan_Guru", [&](Tenkai_Args& a) {
    calls.push_back("Tenkai_Tyokkan_Guru " + a.Shape);
    One_Plate(a);
  });
  Run("短管");
  Entered_Joint(2, "ｸﾞﾙ巻き");
  Run("定尺");
  EXPECT_EQ(calls, (std::vector<std::string>{"Tenkai_Tyokkan 短管", "Tenkai_Tyokkan_Guru 定尺"}));
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Part_Count, (std::array<int16_t, 2>{1, 1}));
  EXPECT_EQ(Stored_Shape_Ids(), (std::vector<double>{Shape_Id("定尺")}));
  EXPECT_EQ(Item_Zahyou(1, 0), 98);
  EXPECT_EQ(Item_Zahyou(1, 1), 4);  // the header carries the running part number, not raised by the run
  EXPECT_EQ(View_Scale, Preview_Scale(500, 1820));
  EXPECT_EQ(Mimi_Set[1], 1);  // ears 1
  EXPECT_EQ(Mimi_Set[2], 1);
  EXPECT_EQ(SetuCut_Visible, 0);
  EXPECT_EQ(BunNum_Visible, 0);

  // 閉止板FG has a row but its family has not registered: nothing stored, and the run says why.
  BunNum_Visible = -1;
  Run("閉止板FG");
  EXPECT_EQ(Item_Zahyou(1, 0), 0);
  EXPECT_EQ(Item_Kind[1][0], 0);
  EXPECT_EQ(Part_Count[0], 0);
  EXPECT_EQ(Tenkai_Error_Text, "閉止板FGはまだ展開できません。");
  Run("まぼろし");
  EXPECT_EQ(Item_Zahyou(1, 0), 0);
  EXPECT_EQ(Part_Count[0], 1);
}

// A procedure reads the sizes it develops from its arguments once its part is set up: those of the item
// the run was given, never those an earlier run left. Both items take the same corrections, so the
// widths a procedure is handed differ as the entered widths do.
TEST_F(Tenkai_Run_Test, AProcedureIsHandedTheSizesOfTheItemTheRunDevelops) {
  std::vector<double> widths, lengths;
  Register_Tenkai("Tenkai_Tyokkan", [&](Tenkai_Args& a) {
    One_Plate(a);
    widths.push_back(a.Sizes.W1);
    lengths.push_back(a.Sizes.L1);
  });
  for (double w : {500.0, 700.0}) {
    Entered_Sizes[0] = w;
    Entered_Sizes[12] = 1820;
    Run("短管");
  }
  ASSERT_EQ(widths.size(), 2u);
  EXPECT_EQ(widths[1] - widths[0], 200);
  EXPECT_EQ(lengths[1], lengths[0]);
  EXPECT_GT(widths[0], 0);
}

// The run finds a row's procedure again after the registry changed under it: a procedure removed after
// a run is not developed any more, one registered again or replaced is the one the next run calls.
TEST_F(Tenkai_Run_Test, ARunCallsTheProcedureRegisteredNow) {
  std::vector<std::string> calls;
  auto proc = [&](const std::string& name) {
    return [this, &calls, name](Tenkai_Args& a) {
      calls.push_back(name);
      One_Plate(a);
    };
  };
  Register_Tenkai("Tenkai_Tyokkan", proc("first"));
  Run("短管");
  Register_Tenkai("Tenkai_Tyokkan", {});
  Run("短管");
  EXPECT_EQ(Tenkai_Error_Text, "短管はまだ展開できません。");
  EXPECT_EQ(Part_Count[0], 0);
  Register_Tenkai("Tenkai_Tyokkan", proc("second"));
  Run("短管");
  Register_Tenkai("Tenkai_Tyokkan", proc("third"));
  Run("短管");
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(Item_Zahyou(1, 0), 98);

  // A name handed in a buffer that later holds another name calls the procedure of the name it holds.
  Register_Tenkai("Tenkai_Heishiban", proc("closing plate"));
  calls.clear();
  std::array<char, 32> name{};
  Tenkai_Args a{"", 0, {}, Part_View};
  for (const char* text : {"Tenkai_Tyokkan", "Tenkai_Heishiban", "Tenkai_Tyokkan"}) {
    std::snprintf(name.data(), name.size(), "%s", text);
    tenkai_step::Call(name.data(), a);
  }
  std::snprintf(name.data(), name.size(), "%s", "Tenkai_Nothing");
  EXPECT_ANY_THROW(tenkai_step::Call(name.data(), a));  // not registered: the run's own signal
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "closing plate", "third"}));
}

// Each run develops in a block of its own, with copies of its own in centimetres and metres: a procedure
// finds nothing of the item developed before until its part's set-up fills the block it was handed, and
// the copies beside it, from the item.
TEST_F(Tenkai_Run_Test, EachRunDevelopsInABlockOfItsOwn) {
  std::vector<double> before_setup, after_setup, cm_before, cm_after, m_before, m_after;
  Register_Tenkai("Tenkai_Tyokkan", [&](Tenkai_Args& a) {
    before_setup.push_back(a.Sizes.W1);
    cm_before.push_back(a.Sizes.Copies().CM.W1);
    m_before.push_back(a.Sizes.Copies().M.L1);
    One_Plate(a);
    after_setup.push_back(a.Sizes.W1);
    cm_after.push_back(a.Sizes.Copies().CM.W1);
    m_after.push_back(a.Sizes.Copies().M.L1);
  });
  Entered_Sizes[Sym::W1] = 500;
  Entered_Sizes[Sym::L1] = 1820;
  Run("短管");
  Entered_Sizes[Sym::W1] = 300;
  Run("短管");
  ASSERT_EQ(Tenkai_Error_Text, "");
  // The item has no seam: the set-up corrects nothing and the widths are the entered ones.
  EXPECT_EQ(before_setup, (std::vector<double>{0, 0}));
  EXPECT_EQ(after_setup, (std::vector<double>{500, 300}));
  // W1 in centimetres, L1 1820 mm in metres.
  EXPECT_EQ(cm_before, (std::vector<double>{0, 0}));
  EXPECT_EQ(cm_after, (std::vector<double>{50, 30}));
  EXPECT_EQ(m_before, (std::vector<double>{0, 0}));
  EXPECT_EQ(m_after, (std::vector<double>{1.82, 1.82}));
}

TEST_F(Tenkai_Run_Test, TheRuzaHandOverStoresAsTheButtonDoesWithoutDrawingTheWindow) {
  Entered_Sizes[0] = 500;
  Entered_Sizes[12] = 1820;
  Register_Tenkai("Tenkai_Tyokkan", [&](Tenkai_Args& a) { One_Plate(a); });
  // The stored part as the button's run leaves it.
  auto stored = [] {
    std::vector<double> values;
    for (int j = 0; j <= Item_Zahyou_Last[1]; ++j) values.push_back(Item_Zahyou(1, j));
    values.insert(values.end(), Item_Kind[1].begin(), Item_Kind[1].end());
    return values;
  };
  Run("短管");
  const std::vector<double> outline = stored();
  ASSERT_GT(Item_Zahyou_Last[1], 0);
  EXPECT_FALSE(Purazuma_F->Pic1.DisplayList().empty());
  EXPECT_FALSE(Purazuma_F->List1.Items().empty());

  Purazuma_F->Pic1.Cls();
  Purazuma_F->List1.Clear();
  const std::size_t cleared = Purazuma_F->Pic1.DisplayList().size();
  Handover_Running = -1;
  Run("短管");
  Handover_Running = 0;
  EXPECT_EQ(stored(), outline);
  EXPECT_EQ(Part_Count[0], 1);
  EXPECT_EQ(Purazuma_F->Pic1.DisplayList().size(), cleared);
  EXPECT_TRUE(Purazuma_F->List1.Items().empty());
}

TEST_F(Tenkai_Run_Test, ADevelopmentErrorStoresNothingAndKeepsTheReason) {
  Register_Tenkai("Tenkai_Tyokkan", One_Plate);
  Run("定尺");
  ASSERT_EQ(Item_Zahyou(1, 0), 98);

  struct Case {
    std::string shape;
    std::function<void(Tenkai_Args&)> proc;
    std::string reason;
  };
  const Case cases[] = {
      {"短管", [&](Tenkai_Args& a) {
         One_Plate(a);
         throw Tenkai_Error(Tenkai_Msg::Too_Many_Parts, 6);
       }, "単品の分割は5つまでです（6）。"},
      {"短管", [&](Tenkai_Args& a) {
         One_Plate(a);
         Div_Checked(1, 0);
       }, ""},
      // A plate whose geometry gave a length that is no number (the root of a negative no one caught)
      // does not make the shape: nothing of it reaches the window or the hand-over.
      {"短管", [](Tenkai_Args& a) {
         Tenkai_ItemSetup(a.Sizes);
         Outline_List[static_cast<std::size_t>(Outline_Cnt)] = 99;
         Outline_Cnt += 1;
         Outline_Add(std::sqrt(-1.0), 0, 0);
         Outline_List[static_cast<std::size_t>(Outline_Cnt)] = 253;
         Outline_Cnt += 1;
       }, "短管はこの寸法では展開できません。寸法を見直してください。"},
      // A shape the job database does not know is refused by the set-up.
      {"ﾁｬﾝﾊﾞｰ", One_Plate, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    Register_Tenkai("Tenkai_Tyokkan", c.proc);
    if (c.shape == "ﾁｬﾝﾊﾞｰ") Data_Con.Execute("DELETE FROM [Spec_形状名(角）] WHERE 形状名 = 'ﾁｬﾝﾊﾞｰ'");
    Run(c.shape);
    EXPECT_NE(Tenkai_Error_Text, "");
    if (!c.reason.empty()) {
      EXPECT_EQ(Tenkai_Error_Text, c.reason);
    }
    EXPECT_EQ(Part_Count[0], 0);
    EXPECT_EQ(Item_Zahyou(1, 0), 0);
    EXPECT_EQ(Item_Kind[1][0], 0);
  }
  // The next run that ends well clears the reason.
  Register_Tenkai("Tenkai_Tyokkan", One_Plate);
  Run("定尺");
  EXPECT_EQ(Tenkai_Error_Text, "");
}

// A chamber with blanked ends: the body, then one closing plate per blanked end whose joint takes one.
TEST_F(Tenkai_Run_Test, BlankedChamberEndsAddClosingPlates) {
  std::vector<std::string> calls;
  Register_Tenkai("Tenkai_Tyokkan", [&](Tenkai_Args& a) {
    calls.push_back(a.Shape);
    One_Plate(a);
  });
  Register_Tenkai("Tenkai_Heishiban", [&](Tenkai_Args& a) {
    calls.push_back(a.Shape);
    One_Plate(a);
  });
  Entered_Sizes[0] = 600;
  Entered_Sizes[12] = 900;
  Mekura_End[1] = {true, "共板"};
  Mekura_End[2] = {true, "差込"};  // no closing plate for this joint
  Mekura_End[3] = {true, "FG"};
  Mekura_End[4] = {false, "FG"};
  Tenkai_Item_Seq = 10;
  Run("ﾁｬﾝﾊﾞｰ");
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(calls, (std::vector<std::string>{"ﾁｬﾝﾊﾞｰ", "閉止板共板", "閉止板FG"}));
  EXPECT_EQ(Part_Count, (std::array<int16_t, 2>{3, 3}));
  EXPECT_EQ(Stored_Shape_Ids(), (std::vector<double>{Shape_Id("ﾁｬﾝﾊﾞｰ"), Shape_Id("閉止板共板"), Shape_Id("閉止板FG")}));
  // Pieces 1 to 3, each headed by the next running part number.
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(Item_Kind[static_cast<std::size_t>(p)][5], p);
    EXPECT_EQ(Item_Zahyou(p, 1), 9 + p);
  }
  // The closing plates keep the body's scale.
  EXPECT_EQ(View_Scale, Preview_Scale(600, 900));
  EXPECT_EQ(BunNum_Visible, -1);
  EXPECT_EQ(SlectBun_Visible[2], -1);
  EXPECT_EQ(SlectBun_Visible[3], 0);
  EXPECT_EQ(SlectBun_Visible[4], 0);
}

TEST_F(Tenkai_Run_Test, TheRunCopiesTheReturnMarginOfMetzEnds) {
  Entered_Joint(2, "ﾒｯﾂ");
  Metz_Siro[2] = 7.5;
  FG_Siro[2].FG_Kaesi = 1;
  FG_Siro[1].FG_Kaesi = 1;
  Run("まぼろし");  // also for a shape that develops nothing
  EXPECT_EQ(FG_Siro[2].FG_Kaesi, 7.5);
  EXPECT_EQ(FG_Siro[1].FG_Kaesi, 1);
  // The entry form's combo of end 1 turned to ﾒｯﾂ since the item was handed: the run goes by the item.
  Tenkai_Setu_Names[1] = "ﾒｯﾂ";
  Metz_Siro[1] = 9;
  Run("まぼろし");
  EXPECT_EQ(FG_Siro[1].FG_Kaesi, 1);
}

// Divided elbows are developed piece by piece as variable elbows from the arc division.
TEST_F(Tenkai_Run_Test, ADividedElbowGivesItsPieces) {
  std::vector<std::string> calls;
  Register_Tenkai("Tenkai_Erubo", [&](Tenkai_Args& a) { calls.push_back("E " + a.Shape); });
  Register_Tenkai("Tenkai_KahenErubo", [&](Tenkai_Args& a) {
    calls.push_back("K " + a.Shape + " " + std::to_string(Part_Count[1]));
    Tenkai_ItemSetup(a.Sizes);
  });
  Entered_Sizes[0] = 400;
  Entered_Sizes[2] = 300;
  Entered_Sizes[16] = 200;
  Entered_Sizes[17] = 500;
  Entered_Sizes[20] = 90;
  Bunkatu_Su[0] = 3;
  Run("ｴﾙﾎﾞ");
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(calls, (std::vector<std::string>{"K 可変ｴﾙﾎﾞ_内 1", "K 可変ｴﾙﾎﾞ_内 2", "K 可変ｴﾙﾎﾞ_内 3"}));
  EXPECT_EQ(Part_Count, (std::array<int16_t, 2>{3, 3}));
  EXPECT_EQ(SlectBun_Visible[2], -1);
  calls.clear();
  Bunkatu_Su[0] = 1;
  Run("ｴﾙﾎﾞ");
  EXPECT_EQ(calls, (std::vector<std::string>{"E ｴﾙﾎﾞ"}));
  // A sixth piece has no part to go to: the run says so before it develops any piece.
  calls.clear();
  Bunkatu_Su[0] = 6;
  Run("ｴﾙﾎﾞ");
  EXPECT_EQ(Tenkai_Error_Text, "6分割のｴﾙﾎﾞは展開できません。分割は5までです。");
  EXPECT_TRUE(calls.empty());
}

// Registering an item stores the plasma area that the development gives it.
TEST_F(Tenkai_Run_Test, ARegisteredItemCarriesItsPlasmaArea) {
  Tenkai_Settings_Install();  // the development as the program installs it, the registration reaching it
  Register_Tenkai("Tenkai_Tyokkan", One_Plate);
  Shape_Name = "定尺";
  Heibei_Calc_Item(Entered_Form_Item());
  EXPECT_DOUBLE_EQ(Plasma_Heibei, 0.25);
  // Not developed yet: no plasma area, and the registration's box says why.
  Shape_Name = "閉止板FG";
  dialogs.Answer(vb::vbOK, "閉止板FGはまだ展開できません。\r\rプラズマ㎡数が計算できないため、プラズマ㎡数なしで登録します。",
                 "展開エラー");
  Heibei_Calc_Item(Entered_Form_Item());
  EXPECT_EQ(Plasma_Heibei_NG, -1);
}

}  // namespace
}  // namespace mrx6
