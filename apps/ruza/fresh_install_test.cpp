// A new installation from its first items to a hand-over that Ruza reads: MRX6 starts on a fresh home
// folder and makes its two databases, a straight duct and an elbow of galvalume are entered and registered
// on the entry form, the job's area list prints them, the transfer form develops and hands them over, and
// Ruza's reader reads the hand-over folder. Nothing of the development settings is written by the test:
// the margins, the material class, the material code and the marking come from the new 展開Data.mdb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/program/program_install.h"
#include "mrx6/reports/print_dates.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/program/program_state_reset.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/start_f.h"
#include "nest/exchange/exchange_state_reset.h"
#include "nest/exchange/handover_reader.h"
#include "nest/exchange/parts_list_stand_in.h"
#include "nest/shape/shape_record.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms_fixture.h"
#include "platform/sheet/testing/sheet_readback.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

class FreshInstallTest : public vb::FormsTest {
 protected:
  void SetUp() override {
    home = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home.c_str(), 1);
    Reset_All_State();
    nest::Reset_Nest_Exchange_State();
    Date_Today = [] { return std::string("2026-12-18"); };
    Time_Now = [] { return std::string("09:30:00"); };
    // Ruza is a stand-in on PATH that only notes it was started; the suite's folder after it, where the
    // files MRX6 ships beside itself (the report template) are found.
    const fs::path bin = home / "bin";
    fs::create_directories(bin);
    vb::WriteFileBytes(bin / "ruza", "#!/bin/sh\ntouch \"$HELMCAM_HOME/ruza.started\"\n");
    fs::permissions(bin / "ruza", fs::perms::owner_all);
    old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.string() + ":" + MRX6_PROGRAM_FOLDER + ":" + old_path).c_str(), 1);

    Install_MRX6();
    ASSERT_TRUE(Start_F->Form_Initialize());
  }
  void TearDown() override {
    ::setenv("PATH", old_path.c_str(), 1);
    vb::FormsTest::TearDown();
    Reset_All_State();
    nest::Reset_Nest_Exchange_State();
    ::unsetenv("HELMCAM_HOME");
  }

  // The shop's first job, on the name lists and masters the installation brought: galvalume (the second
  // plate material, id 2), the first rib (無, id 0) and angle paint (無塗装, id 0), every typed name left
  // blank (the job form stores 0 for those).
  static void First_Job() {
    Data_Con.Execute(
        "INSERT INTO Data_ﾒｲﾝ_設定 (物件No, 物件名ID, 客先名ID, 発注者ID, 納期場所ID, 納期時間ID, 自社名ID, "
        "角ﾀﾞｸﾄ発注先ID, [丸・副資材発注先ID], FG発注先ID, 系統ID, 仕様ID, その他設定ID, ﾘﾌﾞID, ｱﾝｸﾞﾙ塗装ID, 鉄板材質ID, "
        "ｱﾝｸﾞﾙ材質ID, ｼｰﾙ材質ID, 日付) VALUES ('K-1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 2, 0, 0, '2026-12-18')");
    Spec_LoadAll();
    Bukken_ID = static_cast<double>(Data_Con.LastInsertId());
    ASSERT_TRUE(DataMain_Load());
    EXPECT_EQ(Job_Tepp_Zai, "ｶﾞﾙﾊﾞ");
    EXPECT_EQ(Job_Lib, "無");
    EXPECT_EQ(Job_Angle_Color, "無塗装");
  }

  // Types a size into the box that has the focus and presses Enter, box after box.
  static void Type_Sizes(const std::vector<std::pair<const char*, const char*>>& sizes) {
    auto& f = *Input_F_E;
    for (const auto& [symbol, value] : sizes) {
      SCOPED_TRACE(symbol);
      const int16_t box = Size_Index;
      ASSERT_LE(box, 25);
      ASSERT_EQ(f.LabelN[box].Caption.get(), symbol);
      f.Size[box].Text = "";
      f.Size[box].Type(std::string(value) + "\r");
    }
  }

  // The item number, the sizes and the quantity as a user types them, the choices picked, 登録.
  void Enter(const char* nbr2, const std::vector<std::pair<const char*, const char*>>& sizes) {
    auto& f = *Input_F_E;
    f.TB_TanpinNbr1.Text = "";
    f.TB_TanpinNbr1.Type("SA\r");
    f.TB_TanpinNbr2.Text = "";
    f.TB_TanpinNbr2.Type(std::string(nbr2) + "\r");
    f.TB_YobiNo.Type("\r");
    ASSERT_EQ(Size_Index, 0);
    Type_Sizes(sizes);
    ASSERT_EQ(Size_Index, 26);
    f.Size[26].Type("1+");
    f.CB_Tepp_Zai.UserSelect(std::string_view("ｶﾞﾙﾊﾞ"));
    f.CB_Tepp_Size[0].UserSelect(std::string_view("0.5"));
    f.CB_Haze.UserSelect(std::string_view("BP"));
    f.CB_Kuti[0].UserSelect(std::string_view("共板"));
    f.CB_Kuti[3].UserSelect(std::string_view("共板"));
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    f.CB_Out.UserClick();
  }

  fs::path home;
  std::string old_path;
};

TEST_F(FreshInstallTest, AStraightDuctAndAnElbowAreDevelopedWithMarginsAndReadByRuza) {
  First_Job();
  Input_F.Instance();
  Start_F->CB_KakuInput.UserClick();
  ASSERT_TRUE(Input_F->Visible);
  auto& f = *Input_F_E;

  f.CB_Tyoku.UserClick();
  f.CBs_Choku[0].UserClick();
  ASSERT_EQ(Shape_Name, "定尺");
  // The shape chosen, the entry form offers the installation's lists, in their order.
  using Words = std::vector<std::string>;
  EXPECT_EQ(f.CB_Tepp_Zai.Items(), (Words{"亜鉛", "ｶﾞﾙﾊﾞ", "SUS304", "塩ﾋﾞ片面", "塩ﾋﾞ両面", "鋼板", "ﾎﾞﾝﾃﾞ", "SUS430",
                                           "ｽｰﾊﾟｰﾀﾞｲﾏ", "SS"}));
  for (int16_t i = 0; i < 3; ++i)
    EXPECT_EQ(f.CB_Tepp_Size[i].Items(), (Words{"0.5", "0.6", "0.8", "1.0", "1.2", "1.5", "1.6"})) << i;
  EXPECT_EQ(f.CB_Haze.Items(), (Words{"BP", "三井", "ｽﾎﾟｯﾄ溶接"}));
  EXPECT_EQ(f.CB_Lib.Items(), (Words{"無", "有"}));
  EXPECT_EQ(f.CB_Kuti[1].Items(), (Words{"L-25", "L-30", "L-40", "L-50", "L-65"}));
  EXPECT_EQ(f.CB_Kuti[2].Items(), (Words{"SS", "SUS"}));
  Enter("1", {{"W1", "500"}, {"H1", "300"}});
  // Galvalume is a zinc-coated sheet (class 1), handed to Ruza as its galvalume (3).
  EXPECT_EQ(Zai_TenkaiID, 1);
  EXPECT_EQ(Zai_ItaAtsuID, 4);

  f.CBb_Erubo.UserClick();
  ASSERT_EQ(Shape_Name, "ｴﾙﾎﾞ");
  Enter("2", {{"W1", "400"}, {"H1", "250"}, {"W2", "400"}, {"H2", "250"}, {"F1", "100"}, {"F2", "100"},
              {"R1", "100"}, {"R2", "500"}});
  ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 2);

  // 帳票: the duct area list of the job prints a line for each item, its area as registered, and the
  // run reports no fault (the job's blank names join their row 0).
  Start_F->Command1.UserClick();
  Print_F_Form& p = *Print_F;
  ASSERT_EQ(p.PrintList_Data.ListCount(), 1);  // one input date
  p.PrintList_Data.SetSelected(0, true);
  Print_DateFlags_Read();
  for (int16_t i = 0; i <= 11; ++i) p.CBox_Print[i].Value = i == 3 ? vb::vbChecked : vb::vbUnchecked;
  dialogs.Answer(vb::vbOK);
  p.CB_Make.UserClick();
  ASSERT_FALSE(dialogs.Transcript().empty());
  EXPECT_EQ(dialogs.Transcript().back().prompt.find("データに異常"), std::string::npos) << dialogs.Transcript().back().prompt;
  auto v = sheet::testing::ReadBack(Report_Book_Path());
  const char* shapes[] = {"定尺", "ｴﾙﾎﾞ"};
  for (int item = 0; item < 2; ++item) {
    SCOPED_TRACE(item);
    const std::string row = std::to_string(7 + item);
    const double area =
        Data_Con.Scalar("SELECT ㎡数 FROM Data_角_㎡数 ORDER BY 入力ＩＤ LIMIT 1 OFFSET ?", {item}).AsDouble();
    EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!A" + row + ".value"], "SA-" + std::to_string(item + 1));
    EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!B" + row + ".value"], shapes[item]);
    EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!C" + row + ".value"], "ｶﾞﾙﾊﾞ");
    EXPECT_EQ(v["ﾀﾞｸﾄ㎡ﾘｽﾄ!G" + row + ".value"], "=ROUNDUP(" + vb::CStr(area) + ",2)");
  }
  Print_F->Hide();

  // 転送: both items in the 0.5 group, within the starting limit, go at once.
  Start_F->CB_Purazuma.UserClick();
  SelectNest_F_Form& t = *SelectNest_F;
  ASSERT_EQ(t.List_Data.ListCount(), 2);
  t.CB_Send.UserClick();
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定 WHERE ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ <> 0").AsInt32(), 2);
  const fs::path folder = vb::HomeFolder() / "NESTData" / "1";
  ASSERT_TRUE(fs::exists(folder / "座標.dat"));

  // Ruza's reader: every plate of both items, galvalume 0.5.
  nest::testing::PartsListStandIn list;
  nest::T_DuctDataClass reader(&list);
  ASSERT_FALSE(reader.Load(folder));
  ASSERT_GE(list.headers.HeaderCount, 2);
  for (int i = 1; i <= list.headers.HeaderCount; ++i) {
    SCOPED_TRACE(i);
    const nest::T_DuctPartsHeaderDataClass& h = *list.headers.Slots[static_cast<std::size_t>(i)];
    EXPECT_EQ(h.Material, 3);
    EXPECT_EQ(h.Thickness, 1);
  }
  // The straight duct's four plates, 910 long (the 3尺 standard length): top and bottom take the button
  // punch seam's single side (8) at both edges, the sides its double side (10); every plate reaches past
  // both ends by at least the common-plate flange (18).
  ASSERT_GE(list.parts.PartsCount, 4 + 3);
  const double across[] = {500 + 8 + 8, 500 + 8 + 8, 300 + 10 + 10, 300 + 10 + 10};
  for (int slot = 1; slot <= 4; ++slot) {
    SCOPED_TRACE(slot);
    const nest::T_DuctPartsDataClass& part = *list.parts.Slots[static_cast<std::size_t>(slot)];
    EXPECT_EQ(part.Header->DuctID, 1);
    EXPECT_DOUBLE_EQ(part.Width, across[slot - 1]);
    EXPECT_GE(part.Height, 910 + 2 * 18);
  }
  // The elbow's plates follow, each with an outline.
  for (int slot = 5; slot <= list.parts.PartsCount; ++slot) {
    SCOPED_TRACE(slot);
    const nest::T_DuctPartsDataClass& part = *list.parts.Slots[static_cast<std::size_t>(slot)];
    EXPECT_EQ(part.Header->DuctID, 2);
    EXPECT_GT(part.Width, 0);
    EXPECT_GT(part.Height, 0);
  }
}

// The marking a new installation gives each cut plate, as Ruza reads it back: line 1 the size in
// centimetres, line 2 the item's label (system name, hyphen, number), a hyphen and the plate's letter;
// Ruza's part list takes the system from the report file and the plate-taking text from line 2 after its
// last hyphen. Each line is centred across its plate, line 1 20 mm in from the plate's end and line 2 one
// 48 mm line and 10 mm further in, so the text stands on the plate it names.
TEST_F(FreshInstallTest, EveryPlateOfAHandedOverDuctCarriesItsSystemAndLetter) {
  First_Job();
  Input_F.Instance();
  Start_F->CB_KakuInput.UserClick();
  auto& f = *Input_F_E;
  f.CB_Tyoku.UserClick();
  f.CBs_Choku[0].UserClick();
  Enter("1", {{"W1", "500"}, {"H1", "300"}});
  Start_F->CB_Purazuma.UserClick();
  SelectNest_F->CB_Send.UserClick();

  nest::testing::PartsListStandIn list;
  nest::T_DuctDataClass reader(&list);
  ASSERT_FALSE(reader.Load(vb::HomeFolder() / "NESTData" / "1"));
  ASSERT_EQ(list.parts.PartsCount, 4);
  // Top and bottom 500 wide with the 8 mm single seam side at both edges; left and right 300 with the
  // 10 mm double side. 9 x 3 mm a character: line 1 (5 characters) 135 mm long, line 2 (6) 162.
  struct Plate {
    const char* size;
    const char* label;
    const char* letter;
    double width;
  };
  const Plate plates[] = {{"５０ｘ３０", "ＳＡ－１－Ｔ", "Ｔ", 516},
                          {"５０ｘ３０", "ＳＡ－１－Ｂ", "Ｂ", 516},
                          {"３０ｘ５０", "ＳＡ－１－Ｌ", "Ｌ", 320},
                          {"３０ｘ５０", "ＳＡ－１－Ｒ", "Ｒ", 320}};
  for (int slot = 1; slot <= 4; ++slot) {
    SCOPED_TRACE(slot);
    const Plate& want = plates[slot - 1];
    const nest::T_DuctPartsDataClass& part = *list.parts.Slots[static_cast<std::size_t>(slot)];
    EXPECT_EQ(part.GetCutMarkingText1(), want.size);
    EXPECT_EQ(part.GetCutMarkingText2(), want.label);
    EXPECT_EQ(part.GetKeitouName(), "SA");
    EXPECT_EQ(part.GetPartsSuffix(), want.letter);
    EXPECT_EQ(part.Header->MarkingPrintSetting, 1) << "the plasma marks the letters";
    const nest::MarkingEntry& m = part.Header->CutMarkingText[part.PartsNumber];
    EXPECT_EQ(m.Length1, 5);
    EXPECT_EQ(m.Length2, 6);
    EXPECT_DOUBLE_EQ(m.Angle, 0);
    const nest::ShapeRecord box = part.PartsRecord;
    ASSERT_DOUBLE_EQ(box.Double(nest::kPartBoxMaxX) - box.Double(nest::kPartBoxMinX), want.width);
    const double middle = (box.Double(nest::kPartBoxMinX) + box.Double(nest::kPartBoxMaxX)) / 2;
    EXPECT_DOUBLE_EQ(m.X1 + 135.0 / 2, middle);
    EXPECT_DOUBLE_EQ(m.X2 + 162.0 / 2, middle);
    EXPECT_DOUBLE_EQ(m.Y1, 20);
    EXPECT_DOUBLE_EQ(m.Y2, 20 + 48 + 10);
    EXPECT_GT(m.Y1, box.Double(nest::kPartBoxMinY));
    EXPECT_LT(m.Y2 + 48, box.Double(nest::kPartBoxMaxY));
  }
}

}  // namespace
}  // namespace mrx6
