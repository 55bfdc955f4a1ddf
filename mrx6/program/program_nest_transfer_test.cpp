// The items of a job handed over to NEST, in the program as its start-up leaves it: the items entered on a
// new installation's job are loaded one by one as for no one to see, developed by the program's own
// development and written to the hand-over folder; only the items whose files arrived are flagged.
#include "mrx6/handover/nest_transfer.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "formats/handover_files.h"
#include "mrx6/forms/tenkai_settei_f.h"
#include "mrx6/development/settings/enko_bun_form.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/core/purazuma_f.h"
#include "platform/text/vb_number.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/item_copies_fixture.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/handover/zahyou_rewrite.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/program/refused_piece_fixture.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace nest_transfer_program_test {
namespace {

namespace fs = std::filesystem;

// Two straight ducts RA 1, RA 2 (定尺 500 × 300, FG ends with L-25 angles) and a separated BL box RA 3 (the
// sizes its check proposes; the box and its separated plate, two parts), quantities 2, entered and
// registered on a new job; the program's development of each, observed for what it was asked for.
class NestTransferTest : public testing::RefusedPieceTest {
 protected:
  struct Developed {
    std::string nbr2;
    int16_t running;
    double first_part;
    int16_t parts;
  };

  void SetUp() override {
    RefusedPieceTest::SetUp();
    New_Job();
    Start_F->CB_KakuInput.UserClick();
    Straight_Piece("1", false);
    Straight_Piece("2", false);
    Straight_Piece("3", true);
    Tenkai_Call = [this, real = Tenkai_Call](int16_t& mode) {
      Developed d{Development_Item().number2, Handover_Running, Tenkai_Item_Seq, 0};
      real(mode);
      d.parts = Part_Count[0];
      developed.push_back(d);
    };
    Nest_Target = "NEST";
    Nest_Folder = home.string();
  }
  void TearDown() override {
    Silent_Check = 0;
    RefusedPieceTest::TearDown();
  }

  // RA-`nbr2` registered: a 定尺 of the straight palette, or a BL6面ﾎﾞｯｸｽ分離 of the box palette.
  void Straight_Piece(const char* nbr2, bool box) {
    Input_F_Entry& f = *Input_F_E;
    Item_Number("RA", nbr2);
    if (box) {
      f.CBF_Box.UserClick();
      f.CB_Box[5].UserClick();
      ASSERT_EQ(Shape_Name, "BL6面ﾎﾞｯｸｽ分離");
      Sizes_Typed({});
    } else {
      f.CB_Tyoku.UserClick();
      f.CBs_Choku[0].UserClick();
      ASSERT_EQ(Shape_Name, "定尺");
      Sizes_Typed({{"W1", "500"}, {"H1", "300"}});
    }
    f.Size[26].Type("2+");
    ASSERT_EQ(Figure_Ready, -1);
    if (!box) {
      for (int16_t k : {0, 3}) {
        f.CB_Kuti[k].UserSelect(std::string_view("FG"));
        f.CB_Kuti[k + 1].UserSelect(std::string_view("L-25"));
      }
    }
    Registered();
  }
  // The elbow the development refuses, RA-`nbr2`, registered without a plasma area: its id.
  double Refused_Elbow(const char* nbr2) {
    Refused_Elbow_Entered("RA", nbr2);
    dialogs.Answer(vb::vbOK, std::string(Elbow_Refused) + "\r\rプラズマ㎡数が計算できないため、プラズマ㎡数なしで登録します。",
                   "展開エラー");
    Registered();
    return Nyuryoku_ID;
  }
  void Registered() {
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    Input_F_E->CB_Out.UserClick();
    ids.push_back(Nyuryoku_ID);
  }
  // Item `to` takes the piece of item `from`: its shape and every stored size; its number stays its own.
  static void Same_Piece(double to, double from) {
    Data_Con.Execute("UPDATE Data_角_単体設定 SET 形状名ID = (SELECT 形状名ID FROM Data_角_単体設定 WHERE 入力ＩＤ = ?) "
                     "WHERE 入力ＩＤ = ?",
                     {from, to});
    const std::vector<db::ColumnInfo> columns = db::Columns(Data_Con, "Data_角_ｻｲｽﾞ");
    for (std::size_t c = 1; c < columns.size(); ++c) {
      const std::string column = db::QuoteIdent(columns[c].name), key = db::QuoteIdent(columns[0].name);
      Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET " + column + " = (SELECT " + column + " FROM Data_角_ｻｲｽﾞ WHERE " + key +
                           " = ?) WHERE " + key + " = ?",
                       {from, to});
    }
  }

  void Select(const std::vector<bool>& selected) {
    Nest_Item_List.clear();
    for (std::size_t i = 0; i < ids.size(); ++i)
      Nest_Item_List.push_back({ids[i], static_cast<int16_t>(selected[i] ? -1 : 0), 1, "0.5"});
    Nest_Item_LastKaku = Nest_Item_LastMaru = Nest_Item_Last = static_cast<int32_t>(ids.size()) - 1;
  }
  bool Flag(double id) {
    return Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsBool(false);
  }

  std::vector<double> ids;
  std::vector<Developed> developed;
};

TEST_F(NestTransferTest, SelectedItemsAreDevelopedHandedOverAndThenFlagged) {
  Select({true, false, true});
  ASSERT_TRUE(Nest_Items_Handover());

  ASSERT_EQ(developed.size(), 2u);
  EXPECT_EQ(developed[0].nbr2, "1");
  EXPECT_EQ(developed[1].nbr2, "3");
  // Each development ran as a hand-over, the second item numbered after the first.
  EXPECT_EQ(developed[0].running, -1);
  EXPECT_EQ(developed[1].running, -1);
  EXPECT_EQ(developed[0].first_part, 1);
  EXPECT_EQ(developed[1].first_part, 2);
  EXPECT_EQ(developed[0].parts, 1);
  EXPECT_EQ(developed[1].parts, 2);
  EXPECT_EQ(Handover_Running, 0);
  EXPECT_EQ(Silent_Check, 0);
  // One running number a part: 1 for RA 1, 2 and 3 for RA 3's two; 4 is the next.
  EXPECT_EQ(Tenkai_Item_Seq, 4);
  // One shape entry per part, RA 3's two parts each under its own running number.
  EXPECT_EQ(Syurui_Table.size(), 3u);
  EXPECT_EQ(Syurui_Table.count(3), 1u);

  EXPECT_EQ(vb::ReadFileBytes(home / "NESTData" / "FolderNo.dat"), std::string("\x01\x00", 2));
  EXPECT_TRUE(fs::exists(home / "NESTData" / "1" / "ﾏｰｷﾝｸﾞ.dat"));
  EXPECT_TRUE(Flag(ids[0]));
  EXPECT_FALSE(Flag(ids[1]));
  EXPECT_TRUE(Flag(ids[2]));
}

// The hand-over develops its items from their rows and leaves the entry form's boxes and captions as they
// were, and the next shape chosen is drawn and captioned as ever.
TEST_F(NestTransferTest, AfterAHandOverTheEntryFormDrawsAndCaptionsTheNextShape) {
  Input_F_Entry& f = *Input_F_E;
  const auto shown = [&f] {
    std::vector<std::string> v{f.LB_Heibei.Caption.get()};
    for (int16_t i = 0; i <= 25; ++i)
      v.push_back(std::to_string(f.Size[i].Visible.get()) + std::to_string(f.LabelN[i].Visible.get()) + f.LabelN[i].Caption.get());
    return v;
  };
  const std::vector<std::string> before = shown();
  Select({true, true, true});
  ASSERT_TRUE(Nest_Items_Handover());
  EXPECT_EQ(shown(), before);

  f.CB_Tyoku.UserClick();
  f.CBs_Choku[0].UserClick();
  ASSERT_EQ(Shape_Name, "定尺");
  for (const char* symbol : {"W1", "H1"}) {
    const int16_t box = Size_Map[static_cast<std::size_t>(Size_Symbol_Index(symbol))];
    EXPECT_TRUE(f.Size[box].Visible.get()) << symbol;
    EXPECT_TRUE(f.LabelN[box].Visible.get()) << symbol;
    EXPECT_EQ(f.LabelN[box].Caption.get(), symbol);
  }
  std::size_t lines = 0;
  for (const vb::DrawOp& op : f.Pic1.DisplayList()) lines += std::holds_alternative<vb::LineOp>(op.op);
  EXPECT_GT(lines, 4u);
  Sizes_Typed({{"W1", "500"}, {"H1", "300"}});
  f.Size[26].Type("2+");
  EXPECT_FALSE(f.LB_Heibei.Caption->empty());
}

// An item whose rows are incomplete is left out with the reason the load gives, in the one list of the
// items left out: no message of its own stops the hand-over for each such item.
TEST_F(NestTransferTest, AnItemWhoseRowsAreGoneIsNamedAndSkipped) {
  Data_Con.Execute("DELETE FROM Data_角_ｻｲｽﾞ WHERE 入力ＩＤ = ?", {ids[1]});
  Select({true, true, true});
  const std::string why =
      "この単品は読み込めません。登録データが不完全です。\n"
      "Data.mdb の Data_角_ｻｲｽﾞ, Data_角_天平地平 にこの単品の行（またはその行が指す仕様の行）がありません。";
  dialogs.Answer(vb::vbOK, "次の単品は展開できないため転送しません。\nRA 2：" + why, "転送");
  ASSERT_TRUE(Nest_Items_Handover());

  ASSERT_EQ(NestItem_Skipped.size(), 1u);
  EXPECT_EQ(NestItem_Skipped[0], "RA 2");
  EXPECT_EQ(NestItem_Skip_Reasons, (std::vector<std::string>{why}));
  EXPECT_EQ(developed.size(), 2u);
  EXPECT_TRUE(Flag(ids[0]));
  EXPECT_FALSE(Flag(ids[1]));
  EXPECT_TRUE(Flag(ids[2]));
}

// In English the list gives each item with the English reason of its development.
TEST_F(NestTransferTest, ARefusedItemIsListedWithItsReasonInTheInterfacesLanguage) {
  Refused_Elbow("4");
  UI_Language = "英語";
  const std::string why = Elbow_Refused_English;
  Select({true, true, true, true});
  dialogs.Answer(vb::vbOK, "These items could not be developed and are not handed over:\nRA 4: " + why, "Transfer");
  ASSERT_TRUE(Nest_Items_Handover());
  EXPECT_EQ(NestItem_Skip_Reasons, (std::vector<std::string>{why}));
  EXPECT_TRUE(Flag(ids[1]));
  EXPECT_FALSE(Flag(ids[3]));
  UI_Language = "日本語";
}

// An item whose development or cut paths fail in the hand-over is left out with its reason, as an item
// that does not develop is, and the rest of its group is handed over and flagged: in one process and
// on every core alike.
TEST_F(NestTransferTest, AnItemThatFailsInTheHandOverIsLeftOutAndTheRestHandedOver) {
  Refused_Elbow("4");
  const auto hand_over = [&] {
    Select(std::vector<bool>(ids.size(), true));
    Nest_Items_Unflag();
    dialogs.Answer(vb::vbOK, std::nullopt, "転送");  // the items left out
    ASSERT_TRUE(Nest_Items_Handover()) << dialogs.Transcript().back().prompt;
    std::vector<std::string> named, reasons;
    for (double id : ids) {
      const bool refused = Data_Con.Scalar("SELECT 単品番号2 FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id}).AsString() == "4";
      if (refused) named.push_back("RA 4"), reasons.push_back(Elbow_Refused);
      EXPECT_EQ(Flag(id), !refused) << id;
    }
    EXPECT_EQ(NestItem_Skipped, named);
    EXPECT_EQ(NestItem_Skip_Reasons, reasons);
    EXPECT_NE(dialogs.Transcript().back().prompt.find(std::string("RA 4：") + Elbow_Refused), std::string::npos)
        << dialogs.Transcript().back().prompt;
  };
  {
    SCOPED_TRACE("in one process");
    db::Transaction in_one_process(Data_Con);
    hand_over();
  }
  SCOPED_TRACE("on every core");
  testing::Copy_Items(Data_Con, ids, 120);
  hand_over();
}

// The same elbow opened in the development window: the window says why it has no plates, as for any item
// that does not develop, and the entry form waits for the window to be closed.
TEST_F(NestTransferTest, TheDevelopmentWindowSaysWhyTheItemHasNoPlates) {
  Refused_Elbow_Entered("RA", "4");
  dialogs.Answer(vb::vbOK, Elbow_Refused, "展開エラー");
  Input_F_E->CB_Tenkai.UserClick();
  ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
  EXPECT_EQ(Part_Count[0], 0);
  EXPECT_FALSE(Input_F_E->Enabled);
}

// 座標ﾃﾞｰﾀ化 of that window appends nothing of the elbow: it names the item with the reason, as the
// hand-over names the items it leaves out, and the window stays open.
TEST_F(NestTransferTest, TheDevelopmentWindowAppendsNoPlatesOfAnItemThatCannotBeCut) {
  Refused_Elbow_Entered("RA", "4");
  dialogs.Answer(vb::vbOK, Elbow_Refused, "展開エラー");
  Input_F_E->CB_Tenkai.UserClick();
  ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
  dialogs.Answer(vb::vbOK, Elbow_Refused, "展開エラー");  // the focus leaving its box develops it again
  dialogs.Answer(vb::vbOK, std::string("次の単品は展開できないため転送しません。\nRA 4：") + Elbow_Refused, "転送");
  Purazuma_F->CB_Zahyo_Save.UserClick();
  EXPECT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
  for (std::string_view name : Handover_File_Names) EXPECT_FALSE(fs::exists(home / name)) << name;
}

// The VA-ZIV transfer hands over what the development window appended, under the settings of the moment:
// straight ducts RB 1, RB 3 (500 × 300, 共板 ends, corners of R192) and an elbow RB 2 (400 × 300, inner and
// outer radius 200 and 600 over 60°), appended from the window; then the bands of diameters above 900
// divided 32,767 times, so that the elbow's outer arc of 60° would take 6,000 points, more than an arc may
// have, while the ducts' corners lie in a band below.
class VaZivTransferTest : public NestTransferTest {
 protected:
  void Appended() {
    Input_F_E->CB_Tenkai.UserClick();
    ASSERT_TRUE(vb::Forms::IsLoaded("Purazuma_F"));
    ASSERT_EQ(Tenkai_Error_Text, "");
    dialogs.Answer(vb::vbOK, "展開データを保存しました。", "確認");
    Purazuma_F->CB_Zahyo_Save.UserClick();
    ASSERT_FALSE(vb::Forms::IsLoaded("Purazuma_F"));
  }
  void Straight(const char* nbr2) {
    Input_F_Entry& f = *Input_F_E;
    Item_Number("RB", nbr2);
    f.CB_Tyoku.UserClick();
    f.CBs_Choku[0].UserClick();
    Sizes_Typed({{"W1", "500"}, {"H1", "300"}});
    f.Size[26].Type("1+");
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
    Appended();
  }
  void Elbow(const char* nbr2) {
    Input_F_Entry& f = *Input_F_E;
    f.CB_FErubo.UserClick();
    f.CB_KhenEru[0].UserClick();
    ASSERT_EQ(Shape_Name, "可変ｴﾙﾎﾞ_半径");
    Item_Number("RB", nbr2);
    Sizes_Typed({{"W1", "400"}, {"H1", "300"}, {"W2", "400"}, {"H2", "300"}, {"R1", "200"}, {"R2", "600"}, {"θ", "60"}});
    f.Size[26].Type("1+");
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
    Appended();
  }
  // Through the main menu's 展開切断設定 and its arc division dialog.
  void Bands_Above_900_Overdivided() {
    Start_F->CB_TenkaiInf.UserClick();
    展開設定_F->CB_EnkoBun.UserClick();
    ASSERT_EQ(展開円弧分割設定_F->L_MaxSize[6].Caption.get(), "～900");
    for (int16_t k = 7; k < 10; ++k) 展開円弧分割設定_F->TB_TenkaiTB[k].Text = "32767";
    展開円弧分割設定_F->CB_RePair.UserClick();
    展開円弧分割設定_F->CB_Exit.UserClick();
  }
  // The running numbers of the parts in a kind file (312 bytes a record, the number its second Double).
  std::vector<double> Kind_Numbers(const char* file) const {
    const std::string bytes = vb::ReadFileBytes(home / file);
    std::vector<double> numbers;
    for (std::size_t at = 0; at + 312 <= bytes.size(); at += 312) numbers.push_back(formats::Double_At(bytes, at + 8));
    return numbers;
  }
  static std::string Left_Out_Prompt(double elbow) {
    return "次の単品は展開できないため転送しません。\n可変ｴﾙﾎﾞ_半径 " + vb::CStr(elbow) + "：";
  }
};

// The elbow is taken out of all nine files and named with its reason; the two ducts are rewritten and
// handed over, paired as before, and Ruza is started.
TEST_F(VaZivTransferTest, AnItemItCannotCutIsLeftOutAndTheRestHandedOver) {
  Straight("1");
  Elbow("2");
  Straight("3");
  const std::vector<double> before = Kind_Numbers("種類.dat");
  ASSERT_EQ(before.size(), 3u);
  Bands_Above_900_Overdivided();

  const std::size_t told = dialogs.Transcript().size();
  dialogs.Answer(vb::vbOK, std::nullopt, "転送");
  dialogs.Answer(vb::vbOK, std::nullopt, "起動エラー");  // the files handed over, Ruza is started (and is not there)
  Start_F->CB_Test.UserClick();
  ASSERT_EQ(dialogs.Transcript().size(), told + 2);
  const std::string& left = dialogs.Transcript()[told].prompt;
  EXPECT_EQ(left.rfind(Left_Out_Prompt(before[1]), 0), 0u) << left;
  EXPECT_NE(left.find("Arc_Points 3001"), std::string::npos) << left;  // the points an arc may have
  EXPECT_EQ(dialogs.Transcript()[told + 1].prompt.rfind("ruza を起動できません。", 0), 0u);

  const std::vector<double> kept = {before[0], before[2]};
  EXPECT_EQ(Kind_Numbers("種類.dat"), kept);
  EXPECT_EQ(Kind_Numbers("種類CAD.dat"), kept);
  for (const auto& [file, record] : std::vector<std::pair<const char*, std::size_t>>{
           {"ﾏｰｷﾝｸﾞ.dat", 2434}, {"展開帳票.dat", 128}, {"表示順.dat", 1040}})
    EXPECT_EQ(fs::file_size(home / file), 2 * record + 8) << file;
  for (const char* file : {"座標.dat", "座標CAD.dat", "ﾘﾌﾞ線.dat", "折線.dat"}) {
    const std::vector<double> v = formats::Doubles_Of(vb::ReadFileBytes(home / file));
    std::vector<double> heads;
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
      if (v[i] == 98 && std::find(before.begin(), before.end(), v[i + 1]) != before.end()) heads.push_back(v[i + 1]);
    EXPECT_EQ(heads, kept) << file;
    EXPECT_EQ(v.back(), 255) << file;
  }
}

// With nothing else appended there is nothing to hand over: the elbow is named, no file changes and
// Ruza is not started.
TEST_F(VaZivTransferTest, WhenEveryItemIsLeftOutNothingIsHandedOver) {
  Elbow("2");
  const std::vector<double> before = Kind_Numbers("種類.dat");
  ASSERT_EQ(before.size(), 1u);
  Bands_Above_900_Overdivided();
  std::map<std::string_view, std::string> files;
  for (std::string_view name : Handover_File_Names) files[name] = vb::ReadFileBytes(home / name);

  const std::size_t told = dialogs.Transcript().size();
  dialogs.Answer(vb::vbOK, std::nullopt, "転送");
  Start_F->CB_Test.UserClick();
  ASSERT_EQ(dialogs.Transcript().size(), told + 1);
  EXPECT_EQ(dialogs.Transcript()[told].prompt.rfind(Left_Out_Prompt(before[0]), 0), 0u) << dialogs.Transcript()[told].prompt;
  for (const auto& [name, bytes] : files) EXPECT_EQ(vb::ReadFileBytes(home / name), bytes) << name;
}

TEST_F(NestTransferTest, FilesThatDidNotArriveLeaveEveryFlagUnset) {
  NestData_Copy_Check = [](const fs::path& source, const fs::path&) {
    if (source.filename() == "ﾏｰｷﾝｸﾞ.dat") throw vb::FileError("Cannot copy", source);
  };
  Select({true, true, true});
  const std::size_t before = dialogs.Transcript().size();
  dialogs.Answer(vb::vbOK);
  EXPECT_FALSE(Nest_Items_Handover());

  ASSERT_EQ(dialogs.Transcript().size(), before + 1);  // one box says what went wrong
  const std::string& told = dialogs.Transcript().back().prompt;
  EXPECT_NE(told.find("ﾏｰｷﾝｸﾞ.dat"), std::string::npos) << told;
  for (double id : ids) EXPECT_FALSE(Flag(id));
}

TEST_F(NestTransferTest, AnInnerBendStubDevelopsWithItsOwnEndOneJoint) {
  const double shape = Data_Con.Scalar("SELECT 形状名ID FROM [Spec_形状名(角）] WHERE 形状名 = '器具短管内ﾋｮｯﾄｺ'").AsDouble();
  Data_Con.Execute("UPDATE Data_角_単体設定 SET 形状名ID = ? WHERE 入力ＩＤ = ?", {shape, ids[0]});
  std::vector<std::string> joints;
  Tenkai_Call = [&, real = Tenkai_Call](int16_t& mode) {
    joints.push_back(Development_Item().shape + ":" + Mekura_End[1].Joint + ":" + Mekura_End[2].Joint);
    real(mode);
  };
  Select({true, true, false});
  ASSERT_TRUE(Nest_Items_Handover());
  ASSERT_EQ(joints.size(), 2u);
  EXPECT_EQ(joints[0], "器具短管内ﾋｮｯﾄｺ:" + Word_In_Bend2 + ":FG");
  EXPECT_EQ(joints[1], "定尺:FG:FG");
}

// An item with an inner common-plate end takes the straight ducts' connection sizes of the shape settings
// whatever its shape: a chamber with 内共板 at end 1 and a straight duct with it at end 2; a chamber without
// it keeps none.
TEST_F(NestTransferTest, AnInnerCommonPlateEndTakesTheStraightDuctsConnectionSizes) {
  const double chamber = Data_Con.Scalar("SELECT 形状名ID FROM [Spec_形状名(角）] WHERE 形状名 = 'ﾁｬﾝﾊﾞｰ'").AsDouble();
  const double inner = Data_Con.Scalar("SELECT 工法ＩＤ FROM Spec_工法 WHERE 工法名 = '内共板'").AsDouble();
  for (double id : {ids[0], ids[2]})
    Data_Con.Execute("UPDATE Data_角_単体設定 SET 形状名ID = ? WHERE 入力ＩＤ = ?", {chamber, id});
  Data_Con.Execute("UPDATE Data_角_接続口 SET [1工法ID] = ? WHERE 入力ＩＤ = ?", {inner, ids[0]});
  Data_Con.Execute("UPDATE Data_角_接続口 SET [2工法ID] = ? WHERE 入力ＩＤ = ?", {inner, ids[1]});
  KeijoBetu_Set.直管短管接続サイズ_共板 = 25;
  KeijoBetu_Set.直管短管接続サイズ_その他 = 30;
  std::vector<std::string> seen;
  Tenkai_Call = [&, real = Tenkai_Call](int16_t& mode) {
    seen.push_back(Development_Item().shape + " " + std::to_string(Tyoku_SetuSize_Tomo) + " " + std::to_string(Tyoku_SetuSize_Sonota));
    real(mode);
  };
  Select({true, true, true});
  ASSERT_TRUE(Nest_Items_Handover());
  EXPECT_EQ(seen, (std::vector<std::string>{"ﾁｬﾝﾊﾞｰ 25 30", "定尺 25 30", "ﾁｬﾝﾊﾞｰ 0 0"}));
}

// The job's files come out byte for byte the same whether its items are read ahead, the job's rows at
// once or only those of the items between two ids, or each by its own queries (a write between items
// makes every load a first one). The development draws every item from the sizes the load brought, so
// the files show every item as it was loaded.
TEST_F(NestTransferTest, TheFilesOfAJobAreTheSameWhetherItsItemsAreReadAheadOrEachAlone) {
  for (std::size_t i = 0; i < ids.size(); ++i)
    Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = ?, H1 = ? WHERE 入力ＩＤ = ?", {600.0 + 10 * i, 250.0 + 7 * i, ids[i]});
  const auto develop = Tenkai_Call;
  const auto hand_over = [&](bool each_alone, int folder, std::optional<Item_Id_Span> span) {
    Reset_Item_Load_State();
    Loads_Ahead_Span = span;
    Tenkai_Call = [&, each_alone](int16_t& mode) {
      develop(mode);
      if (each_alone) Data_Con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = Ver_No");
    };
    Select({true, true, true});
    EXPECT_TRUE(Nest_Items_Handover());
    Tenkai_Call = develop;
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(home / "NESTData" / std::to_string(folder)))
      files[entry.path().filename().string()] = vb::ReadFileBytes(entry.path());
    return files;
  };
  const auto ahead = hand_over(false, 1, std::nullopt);
  const auto alone = hand_over(true, 2, std::nullopt);
  // The second item from the rows read ahead, the first and the third, outside the span, each alone.
  const auto within = hand_over(false, 3, Item_Id_Span{ids[1], ids[1]});
  EXPECT_EQ(developed.size(), 9u);
  // The report file holds each item's W1 as loaded: 600 for RA 1, then 610 for RA 2 (doubles).
  ASSERT_TRUE(ahead.count("展開帳票.dat"));
  const std::string& report = ahead.at("展開帳票.dat");
  const std::size_t w600 = report.find(std::string("\0\0\0\0\0\xC0\x82\x40", 8));
  const std::size_t w610 = report.find(std::string("\0\0\0\0\0\x10\x83\x40", 8));
  ASSERT_NE(w600, std::string::npos);
  ASSERT_NE(w610, std::string::npos);
  EXPECT_LT(w600, w610);
  ASSERT_EQ(ahead.size(), alone.size());
  EXPECT_EQ(alone, ahead);
  EXPECT_EQ(within, ahead);
}

// The development reads the shape of the item it is handed, not the shape the entry form shows: the job's
// straight ducts and separated box develop into the same hand-over files whether the form shows their own
// shape, an elbow or no shape at all while each is developed.
TEST_F(NestTransferTest, ItemsDevelopAsTheirOwnShapeWhateverShapeTheEntryFormShows) {
  const auto develop = Tenkai_Call;
  int folder = 0;
  const auto hand_over = [&](std::optional<std::string> shown) {
    Tenkai_Call = [&](int16_t& mode) {
      const std::string loaded = Shape_Name;
      if (shown) Shape_Name = *shown;
      develop(mode);
      Shape_Name = loaded;
    };
    Select({true, true, true});
    EXPECT_TRUE(Nest_Items_Handover());
    Tenkai_Call = develop;
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(home / "NESTData" / std::to_string(++folder)))
      files[entry.path().filename().string()] = vb::ReadFileBytes(entry.path());
    return files;
  };
  const auto own = hand_over(std::nullopt);
  for (const char* name : {"座標.dat", "種類.dat", "展開帳票.dat", "ﾏｰｷﾝｸﾞ.dat"})
    ASSERT_FALSE(own.count(name) == 0 || own.at(name).empty()) << name;
  // Each item developed: one part for each duct, two for the box.
  ASSERT_EQ(developed.size(), 3u);
  EXPECT_EQ(developed[2].parts, 2);
  EXPECT_EQ(hand_over("ｴﾙﾎﾞ"), own);
  EXPECT_EQ(hand_over(""), own);
  ASSERT_EQ(developed.size(), 9u);
  for (const Developed& d : developed) EXPECT_EQ(d.parts, d.nbr2 == "3" ? 2 : 1) << d.nbr2;
}

TEST_F(NestTransferTest, MarkingTextsFollowTheSystemNameSetting) {
  Data_Con.Execute("INSERT INTO Spec_現場名 (現場名) VALUES ('北倉庫')");
  Data_Con.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 物件名ID = ? WHERE ﾃﾞｰﾀＩＤ = ?",
                   {static_cast<double>(Data_Con.LastInsertId()), Bukken_ID});
  Data_Con.Execute("UPDATE Data_角_単体設定 SET 単品番号1 = 'A-1', 単品番号2 = '12', 単品予備 = '２階' WHERE 入力ＩＤ = ?",
                   {ids[0]});
  struct Case {
    int16_t setting;
    const char* label;
    const char* system_name;
    const char* separator_after;
  };
  const Case cases[] = {
      {1, "A-1-12", "A-1", "-"},
      {0, "12", "", ""},  // the separator stays empty until the settings are loaded again
      {2, "old", "oldsys", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    Marking_Settings.系統名表示 = c.setting;
    KeitouNo_Hyphen = "-";
    ItaNo_Hyphen = " ";
    Marking_ItemText = "old";
    Item_TanpinNo1 = "oldsys";
    NestItem_Marking_Texts(ids[0]);
    EXPECT_EQ(Marking_ItemText, c.label);
    EXPECT_EQ(Item_TanpinNo1, c.system_name);
    EXPECT_EQ(KeitouNo_Hyphen, c.separator_after);
    EXPECT_EQ(Marking_Sep1, c.separator_after);
    EXPECT_EQ(Marking_Sep2, " ");
    EXPECT_EQ(Item_TanpinNo2, 12);
    EXPECT_EQ(Free_Text, "２階");
    EXPECT_EQ(Item_GenbaName, "北倉庫");
    EXPECT_EQ(Item_NyuryokuID, ids[0]);
  }
}

// A selection large enough develops on every core, with the files, the shape of every part, the flags and
// the items left out (named with their reasons, in item order) that one process gives: the same selection
// handed over while the job database is in a transaction, which keeps the development in this process.
TEST_F(NestTransferTest, ALargeSelectionDevelopsOnEveryCoreAsInOneProcess) {
  testing::Copy_Items(Data_Con, ids, 117);
  // Two of the copies (an RA 2 and an RA 3) become a piece the development refuses.
  const double elbow = Refused_Elbow("4");
  ids.pop_back();
  const std::set<double> refused = {ids[40], ids[95]};
  for (double id : refused) Same_Piece(id, elbow);
  int developed_here = 0;
  Tenkai_Call = [&developed_here, real = Tenkai_Call](int16_t& mode) {
    ++developed_here;
    real(mode);
  };
  std::vector<bool> all(ids.size(), true);
  const auto hand_over = [&](int folder) {
    Select(all);
    dialogs.Answer(vb::vbOK);  // the items left out
    EXPECT_TRUE(Nest_Items_Handover());
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(home / "NESTData" / std::to_string(folder)))
      files[entry.path().filename().string()] = vb::ReadFileBytes(entry.path());
    std::vector<bool> flags;
    for (double id : ids) flags.push_back(Flag(id));
    return std::tuple{files, Syurui_Table, NestItem_Skipped, NestItem_Skip_Reasons, flags, Tenkai_Item_Seq};
  };
  decltype(hand_over(1)) here;
  {
    db::Transaction in_one_process(Data_Con);
    here = hand_over(1);
  }
  EXPECT_EQ(developed_here, 120);
  Tenkai_Item_Seq = Part_Serial = 1;
  const auto sliced = hand_over(2);
  EXPECT_EQ(developed_here, 120);  // every item developed in a copy
  const auto& [files, shapes, skipped, reasons, flags, seq] = sliced;
  EXPECT_EQ(skipped, (std::vector<std::string>{"RA 2", "RA 3"}));
  EXPECT_EQ(reasons, (std::vector<std::string>{Elbow_Refused, Elbow_Refused}));
  // 120 items, every third (RA 3) of two parts: 160, less the one part of RA 2 and the two of RA 3 refused.
  EXPECT_EQ(shapes.size(), 157u);
  EXPECT_FALSE(flags[40]);
  EXPECT_TRUE(flags[41]);
  EXPECT_EQ(seq, std::get<5>(here));
  EXPECT_EQ(shapes, std::get<1>(here));
  EXPECT_EQ(skipped, std::get<2>(here));
  EXPECT_EQ(reasons, std::get<3>(here));
  EXPECT_EQ(files.size(), std::get<0>(here).size());
  for (const auto& [name, bytes] : std::get<0>(here)) {
    ASSERT_TRUE(files.count(name)) << name;
    EXPECT_TRUE(files.at(name) == bytes) << name;
  }
  EXPECT_EQ(flags, std::get<4>(here));
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(flags[i], !refused.count(ids[i])) << i;
}

}  // namespace
}  // namespace nest_transfer_program_test
}  // namespace mrx6
