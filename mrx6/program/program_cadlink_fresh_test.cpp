// A new shop's first CAD-link import: a small CADEWA file of an elbow and chambers transferred into the
// first job of a new installation, the stored rows of each item, the reason of a refused member, and the
// entry form a user opens after a refusal.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "mrx6/cadlink/csv_forms.h"
#include "mrx6/cadlink/csv_select.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/cadlink/daitec_inf_f.h"
#include "mrx6/cadlink/tfas_test_blocks.h"
#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/satellite_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/block_entry_step.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/shell/dataapp_form.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/files/paths.h"
#include "platform/text/cp932.h"

namespace mrx6 {
namespace {

using testing::Cadewa_Header;
using testing::FreshCADLinkTest;

class FreshImportTest : public FreshCADLinkTest {
 protected:
  // The items of the job, plates left out: shape, system name and number, the sizes stored, the quantity.
  static std::vector<std::vector<db::Value>> Items() {
    return Rows_Of(
      "SELECT s.形状名, k.単品番号1, k.単品番号2, z.W1, z.H1, z.W2, z.H2, z.L1, z.R1, z.F1, z.F2, k.数量 "
      "FROM Data_角_単体設定 k JOIN [Spec_形状名（角）] s ON s.形状名ID = k.形状名ID "
      "JOIN Data_角_ｻｲｽﾞ z ON z.入力ＩＤ = k.入力ＩＤ WHERE k.関連No = 0 ORDER BY k.入力ＩＤ");
  }
  void Flange_Kinds_Register();
  void Job_Loads_Its_Material_And_Rib(const char* material, const char* rib);
};

// File codes of the header: ends "1" are flanges (FG), "2" common-plate (共板).
const Cadewa_Header Elbow{.code = "10101", .name = "SA-1", .number = "1", .end1 = "1", .end2 = "1"};
const std::vector<std::string> Elbow_Values{"500", "350", "500", "350", "100", "100", "0", "0", "90", "200"};
const Cadewa_Header Chamber{.code = "160101", .name = "SA-1", .number = "2", .end1 = "1", .end2 = "1"};
const std::vector<std::string> Chamber_Values{"700", "450", "700", "450", "800"};

// Every member of the file registers with the sizes the file gives, ends of either joint.
TEST_F(FreshImportTest, AnElbowAndChambersRegisterWithTheFilesSizes) {
  First_Specification();
  First_Job();
  Cadewa_Header tfd_chamber = Chamber;
  tfd_chamber.number = "3";
  tfd_chamber.end1 = tfd_chamber.end2 = "2";
  tfd_chamber.quantity = "2";
  // The chamber of the reader's own test file.
  const Cadewa_Header ch{.code = "160101", .material = "1", .name = "CH", .number = "5", .seam = "1", .end1 = "1",
                         .end2 = "1", .end3 = "", .end4 = "", .thick = "3"};
  Read_PL2({{Elbow, Elbow_Values},
            {Chamber, Chamber_Values},
            {tfd_chamber, Chamber_Values},
            {ch, {"600", "500", "600", "500", "1000"}}});
  ASSERT_TRUE(CADLink_F.IsLoaded());
  EXPECT_EQ(Transfer(false), std::vector<std::string>{});
  const std::vector<std::vector<db::Value>> items = Items();
  ASSERT_EQ(items.size(), 4u);
  const db::Value elbow_l1 = items[0][7];  // an elbow's L1 is its check's own, not a size of the file
  const std::vector<std::vector<db::Value>> expected = {
      {"ｴﾙﾎﾞ", "SA-1", 1.0, 500.0, 350.0, 500.0, 350.0, elbow_l1, 200.0, 100.0, 100.0, 1.0},
      {"ﾁｬﾝﾊﾞｰ", "SA-1", 2.0, 700.0, 450.0, 700.0, 450.0, 800.0, 0.0, 0.0, 0.0, 1.0},
      {"ﾁｬﾝﾊﾞｰ", "SA-1", 3.0, 700.0, 450.0, 700.0, 450.0, 800.0, 0.0, 0.0, 0.0, 2.0},
      {"ﾁｬﾝﾊﾞｰ", "CH", 5.0, 600.0, 500.0, 600.0, 500.0, 1000.0, 0.0, 0.0, 0.0, 1.0},
  };
  EXPECT_EQ(items, expected);
}

// Each kind of flange end is stored with its flange angles, whose kinds a new installation names: straight
// ducts with FG (file code 1), ﾄﾞﾝ付FG (6), 内FG (5) and 相FG (7) at both ends. The rows are the same in
// either language: an English desktop shows the joints by their English names, the rows keep the kinds'.
void FreshImportTest::Flange_Kinds_Register() {
  First_Specification();
  First_Job();
  std::vector<std::pair<Cadewa_Header, std::vector<std::string>>> members;
  int number = 1;
  for (const char* end : {"1", "6", "5", "7"}) {
    Cadewa_Header h{.code = "140101", .name = "SA-3", .number = std::to_string(number++), .end1 = end, .end2 = end};
    members.push_back({h, {"400", "250", "400", "250", "1500"}});
  }
  Read_PL2(members);
  EXPECT_EQ(Transfer(false), std::vector<std::string>{});
  const std::vector<std::vector<db::Value>> items = Items();
  ASSERT_EQ(items.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i], (std::vector<db::Value>{"短管", "SA-3", static_cast<double>(i + 1), 400.0, 250.0, 400.0, 250.0,
                                                 1500.0, 0.0, 0.0, 0.0, 1.0}));
  }
  // Two flange frames to an item, stored under the kind of its ends.
  EXPECT_EQ(Rows_Of("SELECT n.補強名, COUNT(*) FROM Data_角_補強 r JOIN Spec_補強名称 n ON n.補強ID = r.補強ID "
                    "GROUP BY n.補強名 ORDER BY MIN(r.入力ＩＤ)"),
            (std::vector<std::vector<db::Value>>{{"FG", 2}, {"ﾄﾞﾝ付FG", 2}, {"内FG", 2}, {"相FG", 2}}));
}

TEST_F(FreshImportTest, StraightDuctsWithEveryFlangeKindRegister) { Flange_Kinds_Register(); }

// The coefficients of each pass that completes a straight duct, as its check sees them.
std::vector<std::array<float, 3>> Completed_Coefficients;
void Straight_Check_Watched() {
  if (Size_Entered == -1) Completed_Coefficients.push_back(Heibei_Keisu);
  NumSet_Tyoku();
}

// A member's plate thickness chooses the coefficient of the legs the form shows no thickness for: a
// straight duct of the 0.6 plate (file code 2) is completed with the 06t coefficient of the straight
// ducts' row on its second and third legs, where the user's own "+" takes the thickest plate's (16t), and
// does so again after the run.
TEST_F(FreshImportTest, AMembersThicknessChoosesTheCoefficientOfTheLegsWithoutAThicknessBox) {
  First_Specification();
  Exec("UPDATE 仕様_㎡係数 SET [06t] = 1.3, [16t] = 1.6 WHERE 仕様名 = '直管'");
  Spec_LoadAll();
  First_Job();
  Completed_Coefficients.clear();
  Register_Check("NumSet_Tyoku", Straight_Check_Watched);
  const Cadewa_Header duct{.code = "140101", .name = "SA-3", .number = "1", .thick = "2"};
  Read_PL2({{duct, {"400", "250", "400", "250", "1500"}}});
  EXPECT_EQ(Transfer(false), std::vector<std::string>{});
  ASSERT_EQ(Items().size(), 1u);
  ASSERT_FALSE(Completed_Coefficients.empty());
  EXPECT_FLOAT_EQ(Completed_Coefficients.back()[1], 1.3f);
  EXPECT_FLOAT_EQ(Completed_Coefficients.back()[2], 1.3f);
  CADLink_F->CB_Exit.UserClick();

  // The user's own straight duct, completed with "+".
  Completed_Coefficients.clear();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Tyoku.UserClick();
  f.CBs_Choku[1].UserClick();
  ASSERT_EQ(Shape_Name, "短管");
  Item_Number("SA", "9");
  Sizes_Typed({{"W1", "400"}, {"H1", "250"}, {"L1", "1000"}});
  f.Size[26].Type("1+");
  ASSERT_FALSE(Completed_Coefficients.empty());
  EXPECT_FLOAT_EQ(Completed_Coefficients.back()[1], 1.6f);
}

// The job the user chooses from the job list brings its plate material and rib in the user's language:
// a new installation's first job on its first material (亜鉛, "Zinc") and first rib (無, "Nothing").
void FreshImportTest::Job_Loads_Its_Material_And_Rib(const char* material, const char* rib) {
  First_Specification();
  First_Job();
  Start_F->CB_LoadBukken.UserClick();
  ASSERT_EQ(DataApp_F->List_Data.ListCount(), 1);
  DataApp_F->List_Data.UserSelect(int16_t{0});
  DataApp_F->CB_Load.UserClick();
  EXPECT_EQ(Bukken_Material, material);
  EXPECT_EQ(Bukken_Rib, rib);
}

TEST_F(FreshImportTest, AChosenJobBringsItsPlateMaterialAndRib) { Job_Loads_Its_Material_And_Rib("亜鉛", "無"); }

// The same shop on an English desktop.
class FreshEnglishImportTest : public FreshImportTest {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_LANG", "en", 1);
    FreshImportTest::SetUp();
  }
  void TearDown() override {
    FreshImportTest::TearDown();
    ::unsetenv("HELMCAM_LANG");
  }
};

TEST_F(FreshEnglishImportTest, StraightDuctsWithEveryFlangeKindRegister) {
  ASSERT_EQ(UI_Language, "英語");
  Flange_Kinds_Register();
}

TEST_F(FreshEnglishImportTest, AChosenJobBringsItsPlateMaterialAndRib) {
  ASSERT_EQ(UI_Language, "英語");
  Job_Loads_Its_Material_And_Rib("Zinc", "Nothing");
}

// The other readers fill the same member table and the same import registers their members: a Tfas file
// of a straight duct, read with its settings window's 転送開始, becomes its item.
TEST_F(FreshImportTest, TfasMembersRegisterOnANewInstallation) {
  First_Specification();
  First_Job();
  testing::Tfas_Block duct{.name = "SA", .number = "7", .type = {3, 1}, .keys = {"WA=400", "HA=300"}};
  duct.P = "0,0,0";
  duct.E2 = "-1500,0,0";
  duct.V1 = "1,0,0";
  duct.windward = "1,0,0,0";
  const std::filesystem::path file = home / "JOB.DCD";
  vb::WriteFileBytes(file, testing::Tfas_File({duct}));
  Start_F->CB_CADLink.UserClick();
  dialogs.AnswerOpenFile(file.string());
  CADLink_SOFT_F->CB_Dai.UserClick();
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  DAITEC_Inf_F->CB_DataMade.UserClick();
  ASSERT_TRUE(CADLink_F.IsLoaded());
  EXPECT_EQ(Transfer(false), std::vector<std::string>{});
  // A Tfas file names no joints: the duct takes the job's (共板 at this size).
  EXPECT_EQ(Items(), (std::vector<std::vector<db::Value>>{
                         {"短管", "SA", 7.0, 400.0, 300.0, 0.0, 0.0, 1500.0, 0.0, 0.0, 0.0, 1.0}}));
}

// A Tfas duct longer than the division size is cut into standard lengths and a remainder (the settings
// window's 1740 and 100): 4000 = 1740 + 1740 + 520. Each piece is an item of its own with a number of its
// own, the first keeping the duct's and the others taking the next numbers the file leaves free (SA-8 is
// another duct's), so every piece registers.
TEST_F(FreshImportTest, EachPieceOfACutTfasDuctRegistersUnderItsOwnNumber) {
  First_Specification();
  First_Job();
  auto duct = [](const char* number, const char* length) {
    testing::Tfas_Block b{.name = "SA", .number = number, .type = {3, 1}, .keys = {"WA=400", "HA=300"}};
    b.P = "0,0,0";
    b.E2 = std::string("-") + length + ",0,0";
    b.V1 = "1,0,0";
    b.windward = "1,0,0,0";
    return b;
  };
  const std::filesystem::path file = home / "JOB.DCD";
  vb::WriteFileBytes(file, testing::Tfas_File({duct("7", "4000"), duct("8", "1000")}));
  Start_F->CB_CADLink.UserClick();
  dialogs.AnswerOpenFile(file.string());
  CADLink_SOFT_F->CB_Dai.UserClick();
  dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
  DAITEC_Inf_F->CB_DataMade.UserClick();
  ASSERT_TRUE(CADLink_F.IsLoaded());
  EXPECT_EQ(Transfer(false), std::vector<std::string>{});
  EXPECT_EQ(Items(), (std::vector<std::vector<db::Value>>{
                         {"定尺", "SA", 7.0, 400.0, 300.0, 0.0, 0.0, 1740.0, 0.0, 0.0, 0.0, 1.0},
                         {"定尺", "SA", 9.0, 400.0, 300.0, 0.0, 0.0, 1740.0, 0.0, 0.0, 0.0, 1.0},
                         {"短管", "SA", 10.0, 400.0, 300.0, 0.0, 0.0, 520.0, 0.0, 0.0, 0.0, 1.0},
                         {"短管", "SA", 8.0, 400.0, 300.0, 0.0, 0.0, 1000.0, 0.0, 0.0, 0.0, 1.0}}));
}

// A new installation brings the mapping databases of the CSV and Revit links without rows: which CAD
// shape, material, seam or joint word is which member is the site's own knowledge. A member of either
// file is refused in the error list naming the database, the table and the value the site has to add.
TEST_F(FreshImportTest, AMemberTheMappingDatabaseLacksIsRefusedNamingTheRowToAdd) {
  First_Specification();
  First_Job();
  const std::filesystem::path csv = home / "LINK.CSV";
  vb::WriteFileBytes(csv, vb::ToCP932("形状ID,,系統,番号,材質,はぜ,工法1,,,,工法2\r\n"
                                      "20,,SA,1,GI0.8,ピッツ,TF,,,,TF,,,,,,,,,,,,400,300,1000\r\n"));
  Start_F->CB_CADLink.UserClick();
  dialogs.AnswerOpenFile(csv.string());
  CADLink_SOFT_F->CB_CSV.UserClick();
  ASSERT_TRUE(CADLinkERR_F.IsLoaded());
  EXPECT_EQ(CADLinkERR_F->L_CADLinkERR.Items(),
            std::vector<std::string>{"不可 2行目 設定CSV.mdbのCSV_形状名に「20」がありません"});
  CADLinkERR_F->CB_OK.UserClick();
  ASSERT_TRUE(CADLink_F.IsLoaded());
  CADLink_F->CB_Exit.UserClick();

  const std::filesystem::path xml = home / "LINK.XML";
  vb::WriteFileBytes(xml, "<informations><duct><v>30</v><v>-</v><v>SA</v><v>2</v><v>-</v><v>右</v>"
                          "<v>400</v><v>300</v><v>1000</v><v>-</v><v>0.8</v><v>GI</v><v>FG</v><v>FG</v></duct>"
                          "</informations>");
  Start_F->CB_CADLink.UserClick();
  dialogs.AnswerOpenFile(xml.string());
  CADLink_SOFT_F->CB_Revit.UserClick();
  ASSERT_TRUE(CADLinkERR_F.IsLoaded());
  EXPECT_EQ(CADLinkERR_F->L_CADLinkERR.Items(),
            std::vector<std::string>{"不可　転送不可 データ異常 Link設定.mdbのCSV_形状名に「30」がありません  SA  2"});
  EXPECT_TRUE(vb::File_Exists(home / "Link設定.mdb"));
  CADLinkERR_F->CB_OK.UserClick();
  EXPECT_TRUE(Items().empty());
}

// A member the entry form refuses, or one without a height, is listed with the reason and leaves nothing
// stored; the others register. After the run the shop enters a chamber by hand: the form shows the chamber's boxes
// and sketch as on any day, and registers it.
TEST_F(FreshImportTest, ARefusedMemberSaysWhyAndTheEntryFormGoesOnAsBefore) {
  First_Specification();
  First_Job();
  Cadewa_Header unnumbered = Chamber;
  unnumbered.number = "0";  // a system number 0 is no item number
  Cadewa_Header again = Chamber;
  again.number = "1";       // the elbow's number
  // An elbow of H 0 is no duct: its side plates would be cut with no width. The form takes such a height
  // as typed, so the import refuses it, naming the size it lacks.
  Cadewa_Header flat = Elbow;
  flat.number = "4";
  std::vector<std::string> flat_values = Elbow_Values;
  flat_values[1] = flat_values[3] = "0";
  Read_PL2({{Elbow, Elbow_Values}, {unnumbered, Chamber_Values}, {again, Chamber_Values}, {flat, flat_values}});
  // Each entry: the kind, the entry form's message or the size lacking, the member's system name and number.
  EXPECT_EQ(Transfer(true), (std::vector<std::string>{
                                "不可　転送不可 単品番号2が正常に入力されていない為登録出来ません。  SA-1  0",
                                "不可　転送不可 同じ単品番号がある為登録出来ません。  SA-1  1",
                                "不可　入力サイズ H1 0  SA-1  4",
                            }));
  CADLinkERR_F->CB_OK.UserClick();
  EXPECT_EQ(Items().size(), 1u);
  // The entry's flags as the run found them: raised, they would keep the option buttons from checking
  // the item again and every check from keeping the sizes typed.
  EXPECT_EQ(Size_Entered, 0);
  EXPECT_EQ(Option_Changed, 0);

  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Cyanba.UserClick();
  ASSERT_EQ(Shape_Name, "ﾁｬﾝﾊﾞｰ");
  EXPECT_TRUE(f.Size[Size_Map[Sym::W1]].Visible.get());
  EXPECT_TRUE(f.Size[Size_Map[Sym::L1]].Visible.get());
  EXPECT_FALSE(f.Pic1.DisplayList().empty());
  Item_Number("SA-2", "1");
  Sizes_Typed({{"W1", "700"}, {"H1", "450"}, {"L1", "800"}});
  EXPECT_GT(f.Pic1.DisplayList().size(), 20u);
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  const std::vector<std::vector<db::Value>> items = Items();
  ASSERT_EQ(items.size(), 2u);
  // By hand a chamber has no second end to enter: W2 and H2 stay 0 (the import keeps the file's).
  EXPECT_EQ(items[1], (std::vector<db::Value>{"ﾁｬﾝﾊﾞｰ", "SA-2", 1.0, 700.0, 450.0, 0.0, 0.0, 800.0, 0.0, 0.0, 0.0, 1.0}));
}

// The chamber's two ends are closed by plates, registered with it as items of its own that belong to it;
// what a new shop registers after the import (a block cut into pieces) belongs to no item. The transfer
// list offers every item that is no part of another, the chamber handing over its plates as parts of
// its own; the CSV has a line for each of them, the chamber's area counting its plates.
TEST_F(FreshImportTest, AChambersPlatesGoWithItAndWhatIsRegisteredAfterIsListed) {
  First_Specification();
  First_Job();
  Read_PL2({{Elbow, Elbow_Values}, {Chamber, Chamber_Values}});
  EXPECT_EQ(Transfer(false), std::vector<std::string>{});
  CADLink_F->CB_Exit.UserClick();
  // A block straight after the import: a straight of 1210 and a short piece of 400.
  auto& b = testing::Block_Straight_Entered();
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  b.CB_Out.UserClick();
  b.CB_Cancel.UserClick();

  const auto rows = Rows_Of(
      "SELECT k.入力ＩＤ, s.形状名, k.単品番号1, k.単品番号2, k.関連No, z.W1, z.H1, z.L1 FROM Data_角_単体設定 k "
      "JOIN [Spec_形状名（角）] s ON s.形状名ID = k.形状名ID JOIN Data_角_ｻｲｽﾞ z ON z.入力ＩＤ = k.入力ＩＤ "
      "ORDER BY k.入力ＩＤ");
  ASSERT_EQ(rows.size(), 6u);
  const db::Value chamber = rows[1][0];
  const db::Value parent(chamber.AsDouble());  // 関連No is a number, the id a whole number
  const db::Value elbow_l1 = rows[0][7];       // the elbow's check's own
  // The plates of the chamber's flanged ends under the chamber's number, each a flat plate W by L: the
  // end's 700 by its 450.
  const std::vector<std::vector<db::Value>> expected = {
      {"ｴﾙﾎﾞ", "SA-1", 1.0, 0.0, 500.0, 350.0, elbow_l1},   {"ﾁｬﾝﾊﾞｰ", "SA-1", 2.0, 0.0, 700.0, 450.0, 800.0},
      {"閉止板FG", "SA-1", 2.0, parent, 700.0, 0.0, 450.0},  {"閉止板FG", "SA-1", 2.0, parent, 700.0, 0.0, 450.0},
      {"定尺", "3b", 1.0, 0.0, 500.0, 300.0, 1210.0},      {"短管", "3b", 2.0, 0.0, 500.0, 300.0, 400.0},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::vector<db::Value>(rows[i].begin() + 1, rows[i].end()), expected[i]);
  }
  // A plate has no area of its own: the chamber's counts its four sides, 2 (0.7 + 0.45) x 0.8 = 1.84 m2,
  // and its two closed ends, 2 x 0.7 x 0.45 = 0.63 m2.
  const auto areas = Rows_Of("SELECT 入力ＩＤ, ㎡数 FROM Data_角_㎡数 ORDER BY 入力ＩＤ");
  ASSERT_EQ(areas.size(), 4u);
  EXPECT_EQ(areas[1][0], chamber);
  EXPECT_NEAR(areas[1][1].AsDouble(0), 2.47, 0.005);

  // Nest転送: the elbow, the chamber and both block pieces (all of the first thickness group).
  Start_F->CB_Purazuma.UserClick();
  std::vector<double> listed;
  listed.reserve(Nest_Item_List.size());
  for (const Nest_Item_Rec& item : Nest_Item_List) listed.push_back(item.Key);
  EXPECT_EQ(listed, (std::vector<double>{rows[0][0].AsDouble(), chamber.AsDouble(), rows[4][0].AsDouble(),
                                         rows[5][0].AsDouble()}));
  EXPECT_EQ(SelectNest_F->List_Data.ListCount(), 4);
  SelectNest_F->CB_Exit.UserClick();

  // The CSV: one line for each of those four items, no notice of the plates.
  Start_F->CB_CSV.UserClick();
  CSV_Main_F->CB_Select.UserClick();
  CSV_Select_Form& f = *Select_CSV_Ita_F;
  f.CB_CKOnOFF[0].UserClick();
  dialogs.Answer(vb::vbOK, "CSV出力終了しました。", "確認");
  f.CB_Select.UserClick();
  const std::string file = vb::FromCP932(vb::ReadFileBytes(home / "CSV" / "CSVIta.csv"));
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(file.substr(at, end - at));
  ASSERT_EQ(lines.size(), 5u) << file;
  for (const auto& [line, number] : std::vector<std::pair<std::string, std::string>>{
           {lines[1], ",SA-1,1,"}, {lines[2], ",SA-1,2,"}, {lines[3], ",3b,1,"}, {lines[4], ",3b,2,"}})
    EXPECT_NE(line.find(number), std::string::npos) << line;
  EXPECT_NE(lines[2].find(",2.47,"), std::string::npos) << lines[2];
}

// A member with an absurd size (a width of 1e308, which no whole number holds) is refused with that reason,
// and the members after it are imported all the same.
TEST_F(FreshImportTest, AnAbsurdSizeRefusesOnlyItsMember) {
  First_Specification();
  First_Job();
  Cadewa_Header huge = Chamber;
  huge.number = "7";
  std::vector<std::string> huge_values = Chamber_Values;
  huge_values[0] = huge_values[2] = "1e308";
  Read_PL2({{huge, huge_values}, {Elbow, Elbow_Values}, {Chamber, Chamber_Values}});
  const std::vector<std::string> errors = Transfer(true);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("不可　転送不可 サイズが扱える範囲を超えています（", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("SA-1  7"), std::string::npos) << errors[0];
  CADLinkERR_F->CB_OK.UserClick();
  const std::vector<std::vector<db::Value>> items = Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0][0], db::Value("ｴﾙﾎﾞ"));
  EXPECT_EQ(items[1][0], db::Value("ﾁｬﾝﾊﾞｰ"));
  EXPECT_EQ(items[1][3], db::Value(700.0));
}

}  // namespace
}  // namespace mrx6
