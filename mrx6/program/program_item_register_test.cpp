#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "formats/job_schema.h"
#include "mrx6/entry/item_records_fixture.h"
#include "mrx6/entry/item_rows.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/program/changed_row_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/shell/entry_item.h"
#include "platform/files/error_log.h"
#include "platform/files/text_file.h"
#include "platform/text/vb_number.h"

namespace mrx6::testing {
namespace {

using Texts = std::vector<std::string>;

// A stored value as text, so that rows compare whatever numeric type a column has: Null "Null",
// numbers as CStr writes them, flags -1 / 0.
std::string Text(const db::Value& v) {
  switch (v.type()) {
    case db::Value::Type::Null: return "Null";
    case db::Value::Type::Text: return v.AsString();
    default: return vb::CStr(v.AsDouble());
  }
}
Texts Text(const std::vector<db::Value>& row) {
  Texts t;
  for (const db::Value& v : row) t.push_back(Text(v));
  return t;
}
std::string S(double v) { return vb::CStr(v); }

// What a box says of a statement the job database refused for no cause the user can act on: the file
// named; the database's own words go to the log.
std::string Refused_Text() { return Data_Con.path().string() + " を読み書きできません。"; }

// The shapes' rows the program's start-up registers choose which items keep their end-plate split and
// which store a standard length.
class ItemRegisterTest : public Entry_With_Shape_Rows<ItemRecordsTest> , protected Entry_Sizes_Handed {};

TEST_F(ItemRegisterTest, AStraightDuctWritesEveryRowInColumnOrder) {
  Straight_Item();
  auto& f = *Input_F_E;
  Koubai_Muki = 9;
  f.F_Tenchi[0].Visible = true;
  f.CBox_Tenchi[0].Text = "地平";
  f.TB_Tenchi[0].Text = "15.5mm";
  f.TB_YobiNo.Text = "memo";
  f.CK_TextClear.Value = vb::vbUnchecked;  // "保持" off: the free text is emptied after 登録
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  Register();

  const double id = Data_Con.Scalar("SELECT MAX(入力ＩＤ) FROM Data_角_単体設定").AsDouble();
  EXPECT_EQ(Nyuryoku_ID, id);
  const std::string job = S(Bukken_ID), shape = S(Shape_Id("定尺")), zai = S(Id("Spec_ﾀﾞｸﾄ材質", "ﾀﾞｸﾄ材質ＩＤ", "材質名", "ｶﾞﾙﾊﾞ"));
  const std::string rib = S(Id("Spec_ﾘﾌﾞ", "ﾘﾌﾞID", "ﾘﾌﾞ名称", "無")), seal = S(Id("Spec_ｼｰﾙ", "ｼｰﾙＩＤ", "ｼｰﾙ名称", "ｼﾘｺﾝ"));
  const std::string ss = S(Id("Spec_補強_材質", "補強材質ＩＤ", "材質名", "SS400"));
  const std::string k = S(id);
  // Positions 0-43 as the header table lays them out; 7, 8, 21 and 40 hold 開口ﾌﾗｸﾞ, 単品予備,
  // チェック項目 and ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ; then the date, the time and the update tool's four flags.
  EXPECT_EQ(Text(Row("Data_角_単体設定", "入力ＩＤ", id)),
            (Texts{k,   job, shape, zai, "1", "0", "0", "0", "memo", "1", "2", "1", "0", "" + rib, seal, "0", "1",
                   "0", "0", "SA", "5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                   "0", "0", "9", "1", "0", "1", "0", "0", "2024-05-06", "07:08:09", "0", "0", "0", "0"}));
  // Sizes: W1 H1 L1 at 1-3, Up at 40, Sin_Fure at 51, Sita2 last; slot 60 is not stored.
  Texts sizes(53, "0");
  sizes[0] = k;
  sizes[1] = "500";
  sizes[2] = "300";
  sizes[3] = "1820";
  sizes[40] = "7";
  sizes[51] = "3";
  sizes[52] = "2";
  EXPECT_EQ(Text(Row("Data_角_ｻｲｽﾞ", "入力ＩＤ", id)), sizes);
  // FG is joint id 2, L-25 steel size 1; ends 3 and 4 have no joint.
  EXPECT_EQ(Text(Row("Data_角_接続口", "入力ＩＤ", id)),
            (Texts{k, "2", "1", ss, "0", "2", "1", ss, "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
  // End 1 shows 地平 (id 2) and 15.5; the hidden ends keep 0; offsets of ends 1-3, then end 4 by name.
  EXPECT_EQ(Text(Row("Data_角_天平地平", "入力ＩＤ", id)),
            (Texts{k, "2", "15.5", "0", "0", "0", "0", "0", "0", "1", "2", "3", "5", "6", "7", "4", "8"}));
  // Two FG frames: kind 1 weighs 2 * (0.5 + 0.3 + 2 * 0.025) m * 2.0 kg/m = 3.4 kg; 枚数 1 * quantity 2.
  const Texts frame{k, "1", "1", ss, "0", "500", "300", "0", "0", "0", "2", "3.4"};
  EXPECT_EQ(All_Rows("Data_角_補強").size(), 2u);
  for (const auto& r : All_Rows("Data_角_補強")) EXPECT_EQ(Text(r), frame);
  EXPECT_EQ(Text(Row("Data_角_㎡数", "入力ＩＤ", id)), (Texts{k, "1.25", "0.75"}));
  // FG at both ends of a straight duct: bolts BN(500) + BN(300) = 10 + 6 from end 1 only; rivets
  // 2 * (R65(500) + R65(300)) = 2 * (20 + 12); gasket 2 * (500 + 300) with the FG gasket (4, 6).
  EXPECT_EQ(Text(Row("Data_角_消耗品関連", "入力ID", id)),
            (Texts{k, "2", "16", "32", "0", "0", "1600", "3200", "4", "6", "0", "0", "0", "0", "64", "128", "0", "0",
                   "0", "0"}));
  EXPECT_EQ(Count("Data_角_開口"), 0);
  EXPECT_EQ(Count("Data_角_展開設定", "入力ＩＤ", id), 1);

  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "6");
  EXPECT_EQ(Tanpin2_First, 5);
  EXPECT_EQ(f.TB_YobiNo.Text.get(), "");
  EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Touroku);
  EXPECT_EQ(Touroku_Done, -1);
}

TEST_F(ItemRegisterTest, AnElbowKeepsItsEndPlateSplitAndRegistersItsPlateInTheSameRun) {
  Elbow_Item();
  auto& f = *Input_F_E;
  f.CK_Mekura[1].Value = vb::vbChecked;
  f.CK_TextClear.Value = vb::vbChecked;
  f.TB_YobiNo.Text = "keep";
  dialogs.Answer(vb::vbOK, "登録しますか?");
  Register();
  const double item = Nyuryoku_ID;
  // The 登録 handler asks for the plates afterwards; they are in already.
  Kanren_No = item;
  int16_t mode = 0;
  Mekura_Save(Input_F->Sizes(), mode);

  const auto size = Text(Row("Data_角_ｻｲｽﾞ", "入力ＩＤ", item));
  EXPECT_EQ(size[3], "400");  // L1 = first piece of the end plate
  EXPECT_EQ(size[6], "600");  // L2 = the rest
  // 共板 at both ends: 4 bolts (end 1), clips C(400) + C(250) per end = 2 * (4 + 2.5), 8 corners,
  // gasket 2 * (400 + 250) of the 共板 gasket (5, 7); guide vane H1 250 and length 120.
  EXPECT_EQ(Text(Row("Data_角_消耗品関連", "入力ID", item)),
            (Texts{S(item), "1", "4", "4", "13", "13", "1300", "1300", "5", "7", "0", "0", "8", "8", "0", "0", "0", "0",
                   "250", "120"}));

  // One plate, on end 2 (a 共板 end: shape 35), of W2 x H2, linked to the elbow.
  const auto plates = All_Rows("Data_角_単体設定");
  ASSERT_EQ(plates.size(), 2u);
  const double plate = plates[1][0].AsDouble();
  const auto header = Text(Row("Data_角_単体設定", "入力ＩＤ", plate));
  EXPECT_EQ(header[2], "35");
  EXPECT_EQ(header[10], "1");     // the parent's quantity
  EXPECT_EQ(header[20], "7");     // the parent's item number 2
  EXPECT_EQ(header[22], S(item)); // 関連No
  EXPECT_EQ(header[11], "0");     // no seam
  EXPECT_EQ(header[16], "0");     // no direction
  const auto plate_size = Text(Row("Data_角_ｻｲｽﾞ", "入力ＩＤ", plate));
  EXPECT_EQ(plate_size[1], "400");   // W1 = W2 of the end
  EXPECT_EQ(plate_size[3], "250");   // L1 = H2 of the end
  EXPECT_EQ(plate_size[13], "0");    // R1 cleared
  EXPECT_EQ(plate_size[40], "11");   // Up kept
  EXPECT_EQ(plate_size[52], "45");   // Sita2 kept
  Texts no_joints(17, "0");
  no_joints[0] = S(plate);
  EXPECT_EQ(Text(Row("Data_角_接続口", "入力ＩＤ", plate)), no_joints);
  EXPECT_EQ(Count("Data_角_天平地平", "入力ＩＤ", plate), 1);
  for (const char* t : {"Data_角_補強", "Data_角_㎡数", "Data_角_消耗品関連", "Data_角_展開設定"})
    EXPECT_EQ(Count(t, "入力ＩＤ", plate), 0) << t;

  EXPECT_EQ(Nyuryoku_ID, item);
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "8");
  EXPECT_EQ(f.TB_YobiNo.Text.get(), "keep");
}

// Whether the register keeps the end-plate split the form shows is the shape's row: with the inner
// taper elbow's row (a register keeps it) the elbow stores L1 400 and L2 600 of the split; with no row it
// stores the sizes the form holds, 0.
TEST_F(ItemRegisterTest, TheEndPlateSplitKeptFollowsTheShapesRow) {
  const std::pair<Keep_End_Split, const char*> cases[] = {{{.on_register = true}, "400"}, {{}, "0"}};
  for (const auto& [keep, l1] : cases) {
    SCOPED_TRACE(l1);
    const Keep_End_Split kept = keep;  // a structured binding is not captured by every compiler we build with
    Catalogue_With_Row rows("ｴﾙﾎﾞ", [kept](Family_Shape& r) { r.keep_end_split = kept; });
    Elbow_Item();
    dialogs.Answer(vb::vbOK, "登録しますか?");
    Register();
    const auto size = Text(Row("Data_角_ｻｲｽﾞ", "入力ＩＤ", Nyuryoku_ID));
    EXPECT_EQ(size[3], l1);
    EXPECT_EQ(size[6], keep.on_register ? "600" : "0");
  }
}

TEST_F(ItemRegisterTest, The3DSetReplacesTheEarlierOneAndLeavesDataMdbAlone) {
  const auto file = dir / "3DData.mdb";
  New_Data3D(file);
  Data3D_Con.Open(file);
  Elbow_Item();
  TumaLong_Split = {300, 700};
  Kaikou_List[1][0] = {1, "四角", 5, 6, 7, 8, 90, 80, 0, 1, 1};
  Koubai_New_Entry = -1;
  int16_t mode = 0;
  ASSERT_TRUE(Data3D_Save(Input_F->Sizes(), mode));
  const double first = Data3D_ID;
  ASSERT_TRUE(Data3D_Save(Input_F->Sizes(), mode));
  EXPECT_GT(Data3D_ID, first);
  Last_3D_NyuryokuID();
  EXPECT_EQ(Data3D_No, Data3D_ID);
  for (const char* t : {"Data_角_単体設定", "Data_角_接続口", "Data_角_ｻｲｽﾞ", "Data_角_天平地平", "Data_角_開口", "Data_角_展開設定"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(Count(t, Data3D_Con), 1);
    EXPECT_EQ(Count(t, "入力ＩＤ", Data3D_ID, Data3D_Con), 1);
  }
  const auto size = Row("Data_角_ｻｲｽﾞ", "入力ＩＤ", Data3D_ID, Data3D_Con);
  EXPECT_EQ(size[3].AsDouble(), 300);
  EXPECT_EQ(size[6].AsDouble(), 700);
  EXPECT_EQ(Input_F->Sizes()[12], 300);
  EXPECT_EQ(Row("Data_角_単体設定", "入力ＩＤ", Data3D_ID, Data3D_Con)[7].AsInt32(), -1);  // 開口ﾌﾗｸﾞ
  EXPECT_EQ(Everything(), decltype(Everything())(9));  // Data.mdb untouched
  EXPECT_EQ(Input_F->TB_TanpinNbr2.Text.get(), "7");
  EXPECT_EQ(Koubai_New_Entry, 0);

  // A press that fails leaves the last set as it was and says so.
  const auto kept = Everything(Data3D_Con);
  Input_F->CB_Haze.Text = "ﾎﾞﾀﾝ";
  dialogs.Answer(vb::vbOK, std::nullopt, "登録エラー");
  EXPECT_FALSE(Data3D_Save(Input_F->Sizes(), mode));
  EXPECT_EQ(Everything(Data3D_Con), kept);
}

// Whether the 3D hand-over stores the end-plate split the form shows is the register's rule of the
// shape's row: with the row's split taken away the elbow hands over the sizes the form holds (L1 and L2
// 0); with the inner taper elbow's row (kept on a register) it hands over the split, 300 and 700.
TEST_F(ItemRegisterTest, The3DSetsEndPlateSplitFollowsTheShapesRow) {
  const auto file = dir / "3DData.mdb";
  New_Data3D(file);
  Data3D_Con.Open(file);
  const std::pair<Keep_End_Split, double> cases[] = {{{}, 0}, {{.on_register = true}, 300}};
  for (const auto& [keep, l1] : cases) {
    SCOPED_TRACE(l1);
    const Keep_End_Split kept = keep;
    Catalogue_With_Row rows("ｴﾙﾎﾞ", [kept](Family_Shape& r) { r.keep_end_split = kept; });
    Elbow_Item();
    TumaLong_Split = {300, 700};
    int16_t mode = 0;
    ASSERT_TRUE(Data3D_Save(Input_F->Sizes(), mode));
    const auto size = Row("Data_角_ｻｲｽﾞ", "入力ＩＤ", Data3D_ID, Data3D_Con);
    EXPECT_EQ(size[3].AsDouble(), l1);
    EXPECT_EQ(size[6].AsDouble(), l1 == 0 ? 0 : 700);
  }
}

// The consumables of a one-size item count end 2 on end 1's size. Ends 400 x 200 and 300 x 150, both
// 共板: clips of S / 100 per side, so one size gives (4 + 2) twice = 12 and two sizes 4 + 2 + 3 + 1.5
// = 10.5; the gasket of end 1 alone (2 x (400 + 200)), four corners and four bolts at each end.
TEST_F(ItemRegisterTest, ConsumablesCountEnd2OnEnd1sSizeByTheShapesRow) {
  struct Case {
    const char* shape;
    bool one_size;
    double clip;
  };
  const Case cases[] = {{"定尺", true, 12}, {"短管", true, 12}, {"ｴﾙﾎﾞ", false, 10.5},
                        {"ｴﾙﾎﾞ", true, 12}, {"定尺", false, 10.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + (c.one_size ? " one size" : " two sizes"));
    const bool one = c.one_size;
    Catalogue_With_Row rows(c.shape, [one](Family_Shape& r) { r.one_size_consumables = one; });
    Two_End_Item(c.shape, "共板", "共板");
    Syoumou_Row_Save(Item_Of_Entry_Form(*Input_F), vb::Val(Input_F->Size[26].Text));
    const Syoumou_Rec_Type& r = Syoumou_Rec;
    EXPECT_EQ((std::vector<double>{r.BN, r.Clip, r.Packing, double(r.Corner)}),
              (std::vector<double>{4, c.clip, 1200, 8}));
  }
}

TEST_F(ItemRegisterTest, AModificationRewritesInPlaceAndStoresSwitchedOffOptions) {
  Straight_Item("1");
  auto& f = *Input_F_E;
  f.OB_Ho_Yoko_Ari.Value = true;
  f.CB_Yoko_Ho.UserSelect(std::string_view("Wﾊﾞﾗ補強"));
  Kaikou_On = -1;  // the straight duct offers openings
  Kaikou_List[3][0] = {3, "四角", 10, 20, 30, 40, 200, 100, 0, 0, 0};
  f.CK_Mekura[0].Value = vb::vbChecked;
  dialogs.Answer(vb::vbOK, "登録しますか?");
  Register();
  const double id = Nyuryoku_ID;
  auto header = Text(Row("Data_角_単体設定", "入力ＩＤ", id));
  EXPECT_EQ(header[26], "-1");
  EXPECT_EQ(header[27], "7");
  EXPECT_EQ(header[7], "-1");
  // Base point and origin both 0 are stored as 1 and 1; the print flag follows the opening button.
  EXPECT_EQ(Text(Row("Data_角_開口", "入力ＩＤ", id)),
            (Texts{S(id), "3", "10", "20", "30", "40", "1", "200", "100", "-1", "1", "1"}));
  EXPECT_EQ(Count("Data_角_単体設定", "関連No", id), 1);  // the FG plate of end 1

  // The loader leaves the item's id and the modify caption; the user switches the reinforcement off,
  // removes the opening and the plate.
  Straight_Item("1");  // shape reselection: the registration laid the form out afresh; the load restores it
  Nyuryoku_ID = id;
  f.CB_Out.Caption = Cap_Syusei;
  f.OB_Ho_Yoko_Nasi.Value = true;
  Kaikou_List_Erase();
  f.CK_Mekura[0].Value = vb::vbUnchecked;
  f.Size[26].Text = "3";
  Time_Now = [] { return std::string("10:11:12"); };
  dialogs.Answer(vb::vbOK, "修正しますか?", "確認");
  Register();

  EXPECT_EQ(Nyuryoku_ID, id);
  EXPECT_EQ(Count("Data_角_単体設定"), 1);
  header = Text(Row("Data_角_単体設定", "入力ＩＤ", id));
  EXPECT_EQ(header[26], "0");
  EXPECT_EQ(header[27], "0");
  EXPECT_EQ(header[7], "0");
  EXPECT_EQ(header[10], "3");
  EXPECT_EQ(header[45], "10:11:12");
  EXPECT_EQ(Count("Data_角_開口"), 0);
  for (const char* t : {"Data_角_ｻｲｽﾞ", "Data_角_接続口", "Data_角_天平地平", "Data_角_㎡数", "Data_角_消耗品関連", "Data_角_展開設定"})
    EXPECT_EQ(Count(t), 1) << t;
  EXPECT_EQ(Count("Data_角_補強"), 2);
  EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Touroku);
}

TEST_F(ItemRegisterTest, AFailureHalfWayWritesNothingAndTellsTheUser) {
  Straight_Item();
  auto& f = *Input_F_E;
  Data_Con.Execute("CREATE TRIGGER refuse BEFORE INSERT ON Data_角_消耗品関連 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  dialogs.Answer(vb::vbOK, "登録しますか?");
  dialogs.Answer(vb::vbOK, std::nullopt, "登録エラー");
  Register();
  EXPECT_EQ(Everything(), decltype(Everything())(9));
  EXPECT_EQ(Touroku_Done, 0);
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "5");  // not advanced: the same numbers can be registered again
  EXPECT_EQ(Tanpin2_First, 0);
  EXPECT_NE(dialogs.Transcript().back().prompt.find(Refused_Text()), std::string::npos);
    EXPECT_NE(vb::ReadFileBytes(vb::Error_Log_Path("MRX6")).find("disk full"), std::string::npos);

  // A modification that fails keeps the stored item whole, its old part rows included.
  Data_Con.Execute("DROP TRIGGER refuse");
  dialogs.Answer(vb::vbOK, "登録しますか?");
  Register();
  const auto stored = Everything();
  f.CB_Out.Caption = Cap_Syusei;
  f.CB_Tepp_Zai.Text = "鉄";  // no such material in the master
  dialogs.Answer(vb::vbOK, "修正しますか?");
  dialogs.Answer(vb::vbOK, std::nullopt, "登録エラー");
  Register();
  EXPECT_EQ(Everything(), stored);
  EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);
}

// A registration writes its header row, eight kinds of part rows and the header of its closing plate
// in one transaction. Whichever of them the database refuses, the whole registration goes back: a new
// item leaves no row anywhere, a modification leaves the stored item as it was (its old part rows, which
// the modification deletes first, included), and the user is told why.
TEST_F(ItemRegisterTest, AFaultInAnyTableRollsTheWholeRegistrationBack) {
  struct Case {
    const char* table;
    const char* when = "";  // a condition narrowing the refused rows
  };
  const Case cases[] = {
      {"Data_角_単体設定"},
      {"Data_角_接続口"},
      {"Data_角_ｻｲｽﾞ"},
      {"Data_角_天平地平"},
      {"Data_角_補強"},
      {"Data_角_㎡数"},
      {"Data_角_開口"},
      {"Data_角_消耗品関連"},
      {"Data_角_展開設定"},
      {"Data_角_単体設定", " WHEN NEW.関連No > 0"},  // the closing plate's header, the last row written
  };
  auto& f = *Input_F;
  // The straight duct with an opening and a closing plate on end 1, so that every table gets a row.
  auto item = [this, &f](const std::string& caption) {
    Straight_Item();
    Kaikou_On = -1;  // the straight duct offers openings
    Kaikou_List[3][0] = {3, "四角", 10, 20, 30, 40, 200, 100, 0, 0, 0};
    f.CK_Mekura[0].Value = vb::vbChecked;
    f.CB_Out.Caption = caption;
  };
  auto refuse = [](const Case& c) {
    for (const char* event : {"INSERT", "UPDATE"})
      Data_Con.Execute(std::string("CREATE TRIGGER refuse_") + event + " BEFORE " + event + " ON " + c.table + c.when +
                       " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  };
  auto allow = [] {
    for (const char* event : {"INSERT", "UPDATE"}) Data_Con.Execute(std::string("DROP TRIGGER refuse_") + event);
  };
  auto told = [this] {
    ASSERT_FALSE(dialogs.Transcript().empty());
    EXPECT_EQ(dialogs.Transcript().back().title, "登録エラー");
    EXPECT_NE(dialogs.Transcript().back().prompt.find(Refused_Text()), std::string::npos);
    EXPECT_NE(vb::ReadFileBytes(vb::Error_Log_Path("MRX6")).find("disk full"), std::string::npos);
  };

  const auto empty = Everything();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("登録, refused in ") + c.table + c.when);
    item(Cap_Touroku);
    refuse(c);
    dialogs.Answer(vb::vbOK, "登録しますか?");
    dialogs.Answer(vb::vbOK, std::nullopt, "登録エラー");
    Register();
    allow();
    EXPECT_EQ(Everything(), empty);
    EXPECT_EQ(Touroku_Done, 0);
    EXPECT_EQ(Nyuryoku_ID, 0);
    EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "5");  // the same numbers can be registered again
    told();
  }

  item(Cap_Touroku);
  dialogs.Answer(vb::vbOK, "登録しますか?");
  Register();
  const double id = Nyuryoku_ID;
  const auto stored = Everything();
  ASSERT_EQ(Count("Data_角_単体設定"), 2);  // the item and its plate
  ASSERT_EQ(Count("Data_角_開口"), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("修正, refused in ") + c.table + c.when);
    item(Cap_Syusei);
    Nyuryoku_ID = id;
    f.Size[26].Text = "3";  // a new quantity, so that every rewritten row differs from the stored one
    refuse(c);
    dialogs.Answer(vb::vbOK, "修正しますか?");
    dialogs.Answer(vb::vbOK, std::nullopt, "登録エラー");
    Register();
    allow();
    EXPECT_EQ(Everything(), stored);
    EXPECT_EQ(Nyuryoku_ID, id);
    EXPECT_EQ(f.CB_Out.Caption.get(), Cap_Syusei);  // still modifying the loaded item
    told();
  }
}

// The closing plates written on their own, after their item was stored (the registration did not write
// them itself, as when the program drives the entry form). The database refuses the second plate's size
// row after its header and end rows went in: no plate stays, not even the first, whole one; the item
// stays stored; the form's numbers are as before; and the user is told that the item is stored but its
// plates are not, so that registering the item again does not make a second copy of it.
TEST_F(ItemRegisterTest, PlatesThatFailOnTheirOwnLeaveTheItemAndNoHalfPlate) {
  Straight_Item();
  auto& f = *Input_F;
  f.CK_Mekura[0].Value = vb::vbChecked;
  f.CK_Mekura[1].Value = vb::vbChecked;
  Auto_Input_ID = 1;  // driven by the program: no question, and the plates are left to Mekura_Save
  Register();
  ASSERT_EQ(Touroku_Done, -1);
  const double item = Nyuryoku_ID;
  ASSERT_EQ(Count("Data_角_単体設定"), 1);
  const auto stored = Everything();
  const std::string nbr2 = f.TB_TanpinNbr2.Text;

  Data_Con.Execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON Data_角_ｻｲｽﾞ "
      "WHEN (SELECT COUNT(*) FROM Data_角_単体設定 WHERE 関連No > 0) >= 2 "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  dialogs.Answer(vb::vbOK, std::nullopt, "登録エラー");
  int16_t mode = 0;
  Kanren_No = item;
  Mekura_Save(Input_F->Sizes(), mode);

  EXPECT_EQ(Everything(), stored);
  EXPECT_EQ(Count("Data_角_単体設定", "関連No", item), 0);
  EXPECT_EQ(Nyuryoku_ID, item);
  EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), nbr2);
  const std::string prompt = dialogs.Transcript().back().prompt;
  EXPECT_NE(prompt.find("閉止板を登録できませんでした。"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find("単品は登録されています"), std::string::npos) << prompt;
  EXPECT_NE(prompt.find(Refused_Text()), std::string::npos) << prompt;
  EXPECT_NE(vb::ReadFileBytes(vb::Error_Log_Path("MRX6")).find("disk full"), std::string::npos);

  // With the fault gone both plates go in, of W1 x H1 each (a straight duct's ends are both end 1's).
  Data_Con.Execute("DROP TRIGGER refuse");
  Mekura_Save(Input_F->Sizes(), mode);
  const auto plates = All_Rows("Data_角_単体設定");
  ASSERT_EQ(plates.size(), 3u);
  for (std::size_t p = 1; p < 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Text(plates[p][22]), S(item));
    const auto size = Text(Row("Data_角_ｻｲｽﾞ", "入力ＩＤ", plates[p][0].AsDouble()));
    EXPECT_EQ(size[1], "500");
    EXPECT_EQ(size[3], "300");
  }
}

TEST_F(ItemRegisterTest, CancelWritesNothing) {
  Straight_Item();
  dialogs.Answer(vb::vbCancel, "登録しますか?");
  Register();
  EXPECT_EQ(Count("Data_角_単体設定"), 0);
  EXPECT_EQ(Touroku_Done, 0);
  EXPECT_EQ(Input_F->TB_TanpinNbr2.Text.get(), "5");
}

TEST_F(ItemRegisterTest, ConsecutiveCopiesTakeTheirOwnNumbersOpeningsAndPlates) {
  Straight_Item("3");
  Kaikou_List[2][0] = {2, "丸", 1, 2, 3, 4, 150, 150, 0, 2, 0};
  Input_F->CK_Mekura[0].Value = vb::vbChecked;
  for (int i = 0; i < 3; ++i) Renzoku_Rows[i] = {double(i + 1), "RB", double(10 + i), i == 0 ? int16_t(-1) : int16_t(0), "c" + std::to_string(i)};
  dialogs.Answer(vb::vbOK, "登録しますか?");
  DataKaku_Save_Ren(Input_F->Sizes(), -1);

  const auto headers = All_Rows("Data_角_単体設定");
  ASSERT_EQ(headers.size(), 6u);  // three copies, each followed by its plate
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto copy = Text(headers[2 * i]);
    const auto plate = Text(headers[2 * i + 1]);
    EXPECT_EQ(copy[2], S(Shape_Id("定尺")));  // not the previous copy's plate shape
    EXPECT_EQ(copy[10], "1");
    EXPECT_EQ(copy[19], "RB");
    EXPECT_EQ(copy[20], S(10 + i));
    EXPECT_EQ(copy[8], "c" + std::to_string(i));
    EXPECT_EQ(copy[22], "0");
    EXPECT_EQ(copy[7], i == 0 ? "-1" : "0");  // the opening flag follows the rows written
    EXPECT_EQ(plate[2], "34");                 // FG end
    EXPECT_EQ(plate[22], copy[0]);
    EXPECT_EQ(Count("Data_角_開口", "入力ＩＤ", headers[2 * i][0].AsDouble()), i == 0 ? 1 : 0);
    // Each copy's size row is the duct's, not the previous plate's.
    EXPECT_EQ(Text(Row("Data_角_ｻｲｽﾞ", "入力ＩＤ", headers[2 * i][0].AsDouble()))[2], "300");
  }
  // 基準点 2 with 開口基点 0 is stored as it stands.
  const auto opening = Text(All_Rows("Data_角_開口")[0]);
  EXPECT_EQ(opening[10], "2");
  EXPECT_EQ(opening[11], "0");
  // Shape reselection: the form is laid out for the next item, its quantity box empty.
  EXPECT_EQ(Input_F->Size[26].Text.get(), "");
}

TEST_F(ItemRegisterTest, ThePartTablesHaveTheColumnsTheWritersAddressByPosition) {
  const auto& tables = formats::Job_Db_Tables(formats::Job_Db_Version);
  auto columns = [&](const std::string& name) {
    for (const auto& t : tables)
      if (t.name == name) return t.columns;
    return std::vector<db::ColumnDef>{};
  };
  const auto size = columns("Data_角_ｻｲｽﾞ");
  ASSERT_EQ(size.size(), 53u);
  for (int p = 1; p < 53; ++p) EXPECT_EQ(size[p].name, Size_Row_Columns[p - 1].name) << p;
  const auto header = columns("Data_角_単体設定");
  const std::pair<int, const char*> named[] = {{1, "ﾃﾞｰﾀＩＤ"}, {10, "数量"}, {19, "単品番号1"}, {20, "単品番号2"},
                                               {22, "関連No"}, {25, "ﾌﾞﾛｯｸID"}, {37, "横補強仕様ﾌﾗｸﾞ"}, {43, "分割鋼材ｻｲｽﾞ3"}};
  for (const auto& [p, name] : named) EXPECT_EQ(header[p].name, name);
  EXPECT_EQ(columns("Data_角_接続口")[Setu_Row_Position(3, 3)].name, "3閉止板");
  EXPECT_EQ(columns("Data_角_天平地平")[Tenchi_Row_Setting(4)].name, "天平地平（W4)");
}

// A fresh machine: the masters are those a new Data.mdb is made with, none of the test's own. An elbow
// with the seam BP, thickness 0.5 and ﾊｾﾞ抜き at both ends (a joint that needs no consumable counts), of
// the installation's galvalume, ribbed and sealed with butyl, registers with the ids those masters fix.
TEST_F(ItemRegisterTest, AFreshDatabaseRegistersAnItemThroughItsOwnMasters) {
  Data_Con.Close();
  const std::filesystem::path fresh = dir / "fresh";
  std::filesystem::create_directories(fresh);
  New_DataMdb(fresh / "Data.mdb");
  Data_Con.Open(fresh / "Data.mdb");
  Bukken_ID = Job();
  Elbow_Item();
  auto& f = *Input_F_E;
  f.CB_Tepp_Zai.Text = "ｶﾞﾙﾊﾞ";
  f.CB_Lib.Text = "有";
  f.TB_Siel.Text = "ﾌﾞﾁﾙ";
  End(0, "ﾊｾﾞ抜き", "", "");
  End(1, "ﾊｾﾞ抜き", "", "");
  Hokyo_Sizes = {"", "", ""};  // no angle frames
  dialogs.Answer(vb::vbOK, "登録しますか?");
  Register();
  ASSERT_EQ(Touroku_Done, -1);

  const auto header = Text(Row("Data_角_単体設定", "入力ＩＤ", Nyuryoku_ID));
  ASSERT_FALSE(header.empty());
  EXPECT_EQ(header[2], "3");   // ｴﾙﾎﾞ
  EXPECT_EQ(header[3], "2");   // ｶﾞﾙﾊﾞ, the second plate material
  EXPECT_EQ(header[4], "1");   // 0.5
  EXPECT_EQ(header[9], "1");   // no division
  EXPECT_EQ(header[11], "1");  // BP
  EXPECT_EQ(header[13], "1");  // 有, the second rib (ribs count from 0)
  EXPECT_EQ(header[14], "2");  // ﾌﾞﾁﾙ, the second sealant
  EXPECT_EQ(header[16], "1");  // 右, no direction option chosen
  const auto ends = Text(Row("Data_角_接続口", "入力ＩＤ", Nyuryoku_ID));
  EXPECT_EQ(ends[1], "15");  // end 1: ﾊｾﾞ抜き
  EXPECT_EQ(ends[5], "15");  // end 2
  EXPECT_EQ(ends[9], "0");   // end 3: none
}

// The closing plates take each end's own size, but end 2 of a shape of one size along its length and end 4
// of a cross pipe take end 1's, as the shapes' rows say.
TEST_F(ItemRegisterTest, PlatesOnlyForMappedJointsWithTheEndsSizes) {
  Kuti_WH = {500, 400, 300, 200, 50, 40, 30, 20};  // W1-W4, H1-H4
  const std::tuple<const char*, int16_t, double, double> sizes[] = {
      {"短管", 1, 500, 50}, {"ｴﾙﾎﾞ", 1, 400, 40}, {"ｸﾛｽ管両R", 3, 500, 50}, {"T管両R", 3, 200, 20}, {"ｴﾙﾎﾞ", 4, 0, 0}};
  for (const auto& [shape, end, w, h] : sizes) {
    SCOPED_TRACE(std::string(shape) + " " + std::to_string(end));
    Shape_Name = shape;
    EXPECT_EQ(Mekura_Size(end, "W"), w);
    EXPECT_EQ(Mekura_Size(end, "H"), h);
  }

  // An end blanked with a joint that has no plate shape (ﾄﾞﾝ付共板, id 3) gets no plate.
  Straight_Item();
  Spec_IDs.Kuti_IDs = {Kuti_ID_Rec{3, 0, 0, 1}, Kuti_ID_Rec{2, 0, 0, 1}, {}, {}};
  Spec_IDs.Kei_Name_ID = 99;
  Kanren_No = 5;
  kaku_records::Mekura_Save(Item_Of_Entry_Form(*Input_F), Input_F->Sizes());
  const auto headers = All_Rows("Data_角_単体設定");
  ASSERT_EQ(headers.size(), 1u);
  EXPECT_EQ(headers[0][2].AsInt16(), 34);
  EXPECT_EQ(Mekura_List[0].Mekura, 1);
}

}  // namespace
}  // namespace mrx6::testing
