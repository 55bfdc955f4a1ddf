// Makes the sample hand-over that Ruza's tests read: a small job registered into a fresh Data.mdb
// (DataMdb_Create) through MRX6's item records, developed by MRX6's developments with their marking and
// rib lines, and handed over by MRX6's hand-over, so that every file and column Ruza reads is the one MRX6
// writes. The job: a straight duct with ribs, a second straight duct of two pieces' quantity, a chamber
// (a box closed at both ends) and an elbow.
//
// A developer's tool, built with the programs and not run by CTest:
//   build/apps/ruza/make_handover_sample <output folder>
// writes <output folder>/handover (the hand-over files, DBAddress.dat left out: it names a folder of
// this machine) and <output folder>/job/Data.mdb. With --rounded-plate the job is a single cut plate
// with rounded corners instead:
//   build/apps/ruza/make_handover_sample --rounded-plate <output folder>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shop_lists_fixture.h"
#include "mrx6/common/small_masters.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/item_settings_load.h"
#include "mrx6/entry/sample_item_choices.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/data_schema.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/development_state_reset.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/elbow/marking_texts.h"
#include "mrx6/development/marking/texts.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/install.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/handover/handover_install.h"
#include "mrx6/handover/handover_state_reset.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/handover/nest_transfer.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/paths.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

void Exec(const std::string& sql, const std::vector<db::Value>& params = {}) { Data_Con.Execute(sql, params); }

using testing::D;
using testing::I;
using testing::T;
using testing::Table;

// Small masters in place of the shop's, the installation's lists taken out first: every id table with its
// row 0 for "no setting".
void Masters() {
  db::Transaction tr(Data_Con);
  testing::Replace_Shipped_Lists(Data_Con);
  Table("Spec_板厚", {I("板厚ＩＤ"), T("板厚名")}, "板厚ＩＤ, 板厚名", {{0, "なし"}, {1, "0.5"}, {2, "0.6"}});
  Table("Spec_ﾊｾﾞ", {I("ﾊｾﾞID"), T("ﾊｾﾞ種類"), T("ﾊｾﾞ種類_英語")}, "ﾊｾﾞID, ﾊｾﾞ種類", {{0, "なし"}, {1, "BP"}, {2, "三井"}});
  Table("Spec_内貼", {I("内貼ID"), T("内貼名称")}, "内貼ID, 内貼名称", {{0, "なし"}, {1, "25t"}});
  Table("Spec_向き", {I("向きID"), T("向き")}, "向きID, 向き", {{0, "なし"}, {1, "右"}, {2, "左"}});
  Table("Spec_補強名称", {I("補強ID"), T("補強名")}, "補強ID, 補強名", {{0, "なし"}, {1, "FG"}});
  Table("Spec_補強_ｻｲｽﾞ", {I("補強鋼材ｻｲｽﾞID"), T("鋼材ｻｲｽﾞ"), D("幅"), D("重量")}, "補強鋼材ｻｲｽﾞID, 鋼材ｻｲｽﾞ, 幅, 重量",
        {{0, "なし", 0, 0}, {1, "L-25", 25, 2.0}});
  Table("Spec_分割数", {I("分割数ID"), T("分割数")}, "分割数ID, 分割数", {{1, "無"}, {2, "2分割"}});
  Table("Spec_工法", {I("工法ＩＤ"), T("工法名"), T("工法名_英語")}, "工法ＩＤ, 工法名", {{0, "なし"}, {1, "共板"}, {2, "FG"}});
  Table("Spec_二又ｴﾙﾎﾞ向き", {I("二又ｴﾙﾎﾞ向きID"), T("二又ｴﾙﾎﾞ向き")}, "二又ｴﾙﾎﾞ向きID, 二又ｴﾙﾎﾞ向き", {{0, "なし"}});
  Table("Spec_二又ﾌﾚ設定", {I("二又ﾌﾚ設定ID"), T("二又ﾌﾚ設定名称")}, "二又ﾌﾚ設定ID, 二又ﾌﾚ設定名称", {{0, "なし"}});
  Table("Spec_定尺板寸法", {I("定尺板寸法ID"), T("寸法名")}, "定尺板寸法ID, 寸法名", {{0, "なし"}, {1, "1820"}});
  Table("Spec_天平地平", {I("天地ＩＤ"), T("天地名称"), T("天地名称_英語")}, "天地ＩＤ, 天地名称", {{0, "なし"}, {1, "上下芯"}});
  Exec("INSERT INTO Spec_ﾀﾞｸﾄ材質 (材質名) VALUES ('ｶﾞﾙﾊﾞ')");
  Exec("INSERT INTO Spec_ﾘﾌﾞ (ﾘﾌﾞ名称) VALUES ('無')");
  Exec("INSERT INTO Spec_ﾘﾌﾞ (ﾘﾌﾞ名称) VALUES ('ﾘﾌﾞ有')");
  Exec("INSERT INTO Spec_ｼｰﾙ (ｼｰﾙ名称) VALUES ('ｼﾘｺﾝ')");
  Exec("INSERT INTO Spec_補強_材質 (材質名) VALUES ('SS400')");
  Exec("INSERT INTO Spec_現場名 (現場名) VALUES ('北倉庫')");
  Exec("INSERT INTO Spec_客先名 (客先名) VALUES ('北空調')");
  Exec("INSERT INTO Spec_発注者名称 (名称) VALUES ('南設備')");
  for (int s = 100; s <= 5000; s += 50) {
    Exec("INSERT INTO [Spec_ｻｲｽﾞ（BN）] (ｻｲｽﾞ, 個数) VALUES (?, ?)", {s, s / 50.0});
    Exec("INSERT INTO [Spec_ｻｲｽﾞ（ｸﾘｯﾌﾟ）] (ｻｲｽﾞ, 個数) VALUES (?, ?)", {s, s / 100.0});
    Exec("INSERT INTO [Spec_ｻｲｽﾞ（ﾘﾍﾞｯﾄ）] (ｻｲｽﾞ, [個数(100)], [個数(65)]) VALUES (?, ?, ?)", {s, s / 10.0, s / 25.0});
  }
  tr.Commit();
}

struct Sample_Item {
  const char* shape;
  const char* heibei;  // the item's finished area, m²
  double plasma_heibei;
  const char* joint;
  const char* rib;
  const char* nbr2;
  const char* quantity;
  double w, h, l;
  bool blanked;
  std::array<double, 4> corners{};  // the corner sizes of a cut plate, in the slots 31 to 34
};

// The entry form as the checks leave one item.
void Entry_Form_For(const Sample_Item& item) {
  Input_F_Entry& f = *Input_F_E;
  Silent_Check = -1;
  testing::Galvanised_Item_Choices(f, item.rib);
  f.TB_TanpinNbr1.Text = "SA";
  f.TB_TanpinNbr2.Text = item.nbr2;
  f.Size[26].Text = item.quantity;
  f.LB_Heibei.Caption = item.heibei;
  Plasma_Heibei = item.plasma_heibei;
  Shape_Name = item.shape;
  Tenkai_Shape = item.shape;
  f.CB_Choku_Size.Text = "1820";
  for (int16_t e = 0; e < 4; ++e) {
    f.F_Tenchi[e].Visible = false;
    const bool used = e < 2;
    const char* texts[] = {item.joint, "", ""};
    for (int16_t k = 0; k < 3; ++k) {
      vb::ComboBox& c = f.CB_Kuti[static_cast<int16_t>(3 * e + k)];
      c.Visible = used;
      c.Text = used ? texts[k] : "";
    }
    f.CK_Mekura[e].Visible = used;
    f.CK_Mekura[e].Value = used && item.blanked ? vb::vbChecked : vb::vbUnchecked;
  }
  Angle_Zai = "SS400";
  Hokyo_Sizes = {"", "", ""};
  Accessory_List.clear();
  Accessory_Last = -1;
  Item_Size& sizes = f.Sizes();
  sizes.fill(0);
  sizes[0] = item.w;
  sizes[1] = item.h;
  if (std::string(item.shape) == "ｴﾙﾎﾞ") {
    sizes[2] = item.w;
    sizes[3] = item.h;
    sizes[8] = 100;   // F1
    sizes[9] = 100;   // F2
    sizes[16] = 150;  // R1
    sizes[17] = 550;  // R2
  } else {
    sizes[12] = item.l;
  }
  for (std::size_t k = 0; k < item.corners.size(); ++k) sizes[31 + k] = item.corners[k];
  // The boxes of the form carry the same sizes, as the entry left them.
  Set_SizeSlots(sizes);
  for (int k = 0; k < Size_Symbol_Count; ++k) {
    const int16_t box = Size_Map[static_cast<std::size_t>(k)];
    if (box != Spare_Box && sizes[static_cast<std::size_t>(k)] != 0)
      f.Size[box].Text = std::to_string(static_cast<int>(sizes[static_cast<std::size_t>(k)]));
  }
  HazeSiro_S = HazeSiro_S_Org = 8;
  HazeSiro_W = HazeSiro_W_Org = 10;
  Mimi_Set = {0, 1, 1};
  FG_Cut = {0, 1, 1};
  for (std::size_t e = 1; e <= 2; ++e) FG_Siro[e] = {item.joint, item.joint == std::string("FG") ? 15.0 : 10.0, 5.0};
  Teisyaku_Itadori = 1;
}

// Letters of the usual kind, both marking lines on.
void Marking_Settings_For_Sample() {
  Marking_Values& s = Marking_Settings;
  s.ﾏｰｷﾝｸﾞ横 = 3, s.ﾏｰｷﾝｸﾞ縦 = 3, s.ﾏｰｷﾝｸﾞ移動距離 = 20, s.ﾏｰｷﾝｸﾞ行間 = 10;
  s.印刷_表示横 = 3, s.印刷_表示縦 = 3, s.印刷_表示移動距離 = 20, s.印刷_表示行間 = 10;
  s.文字列1 = -1, s.文字列2 = -1, s.文字列2_サイズ = 1, s.ﾏｰｷﾝｸﾞ印字設定 = 1;
  s.系統名表示 = 1;
  Marking_PlateText = {"T", "B", "L", "R", "F", "K", "Z"};
  ItaNo_Hyphen = "-";
  Marking_Install();
  Marking_Texts_Install();
  Erubo_Marking_Install();
}

void Make_Sample(const fs::path& out, bool rounded_plate) {
  char dir_template[] = "/tmp/helmcam-handover-sample-XXXXXX";
  if (::mkdtemp(dir_template) == nullptr) throw std::runtime_error("no temporary folder");
  const fs::path home = dir_template;
  ::setenv("HELMCAM_HOME", home.c_str(), 1);
  Reset_Handover_State();
  Lang_Init();
  UI_Language = "日本語";
  Lang_Words_Set("日本語");
  Input_F_Install();
  // The entry forms' size block, which the program's start-up makes and hands to them.
  Entry_Sizes_Hand();
  Item_Records_Install();
  Tenkai_Settings_Install();
  Handover_Install();

  Data_Folder = Default_Data_Folder();
  Data_DBName = "Data.mdb";
  fs::create_directories(Data_Folder);
  const fs::path data = fs::path(Data_Folder) / "Data.mdb";
  DataMdb_Create(data);
  Data_Con.Open(data);
  Masters();
  Exec("INSERT INTO Data_ﾒｲﾝ_設定 (物件No, 物件名ID, 客先名ID, 発注者ID, 伝票番号, 納期) VALUES ('K-100', "
       "(SELECT 物件名ID FROM Spec_現場名 WHERE 現場名 = '北倉庫'), (SELECT 客先名ID FROM Spec_客先名 WHERE 客先名 = '北空調'), "
       "(SELECT 発注者ID FROM Spec_発注者名称 WHERE 名称 = '南設備'), 'D-5', '2026-12-24')");
  Bukken_ID = static_cast<double>(Data_Con.LastInsertId());
  TenkaiMdb_Create(home / "展開Data.mdb");
  Tenkai_Con.Open(home / "展開Data.mdb");
  // Galvanised 0.5 plates go to Ruza as material 1, thickness 1: the hand-over classifies each item's
  // material by its name in the development settings, whose material-and-thickness row gives the code.
  Tenkai_Con.Execute("INSERT INTO [材質（ﾀﾞｸﾄ）] (ﾀﾞｸﾄ材質ID, 材質名) VALUES (1, 'ｶﾞﾙﾊﾞ')");
  Tenkai_Con.Execute("INSERT INTO 設定_材質別ｺｰﾄﾞ (材質ID, 展開設定ID, 材質・板厚ID) VALUES (1, 1, 1)");
  Tenkai_Con.Execute("DELETE FROM 設定_材質板厚ｺｰﾄﾞ WHERE 材質名ID = 1");
  Tenkai_Con.Execute("INSERT INTO 設定_材質板厚ｺｰﾄﾞ (材質名ID, [05]) VALUES (1, 11)");
  TenkaiDB_LoadAll();
  // Arcs in 36 chords per circle in every size band the settings leave without a count.
  for (std::size_t band = 1; band < EnkoBun_Tbl.size(); ++band) {
    if (EnkoBun_Tbl[band].分割数 == 0) EnkoBun_Tbl[band].分割数 = 36;
  }
  EnkoBun_Tbl.back().最大サイズ = std::max(EnkoBun_Tbl.back().最大サイズ, 100000.0);
  Marking_Settings_For_Sample();
  Nest_Folder = (home / "Nest").string();
  fs::create_directories(Nest_Folder);
  Nest_Target = "NEST";
  DataInf_Rec.Data_Path = DataInf_Field(Data_Folder);

  const std::vector<Sample_Item> job_items = {
      {"定尺", "3.12", 2.94, "FG", "ﾘﾌﾞ有", "1", "1", 500, 300, 1820, false},
      {"定尺", "1.38", 1.3, "共板", "無", "2", "2", 400, 250, 1000, false},
      {"ﾁｬﾝﾊﾞｰ", "2.56", 2.4, "FG", "無", "3", "1", 600, 400, 800, true},
      {"ｴﾙﾎﾞ", "0.98", 0.9, "共板", "無", "4", "1", 400, 250, 0, false},
  };
  // A cut plate with rounded corners, each of its own radius.
  const std::vector<Sample_Item> rounded_plate_items = {
      {"切板_角R", "0.15", 0.15, "共板", "無", "5", "1", 500, 300, 0, false, {50, 20, 30, 40}},
  };
  const std::vector<Sample_Item>& items = rounded_plate ? rounded_plate_items : job_items;
  Target_Form = &Input_F.Instance();
  Input_Form_Name = "Input_F";
  Print_Mode = "False";
  First_Pass = "True";
  Size_Entered = -1;
  No_Confirm = -1;
  Silent_Check = -1;
  Nest_Item_List.clear();
  // No box is being typed in: the checks take every size as it stands.
  Size_Index = -1;
  for (const Sample_Item& item : items) {
    Entry_Form_For(item);
    Touroku_Done = 0;
    kaku_records::DataKaku_Save(Input_F->Sizes());
    Nest_Item_List.push_back({Nyuryoku_ID, -1, 1, "0.5"});
  }
  Silent_Check = 0;
  Nest_Item_LastKaku = Nest_Item_LastMaru = Nest_Item_Last = static_cast<int32_t>(Nest_Item_List.size()) - 1;
  if (!Nest_Items_Handover()) throw std::runtime_error("the hand-over did not arrive");
  if (!NestItem_Skipped.empty()) throw std::runtime_error("skipped: " + NestItem_Skipped.front());

  Data_Con.Close();
  Tenkai_Con.Close();
  const fs::path handover = out / "handover";
  const fs::path job = out / "job";
  fs::remove_all(handover);
  fs::remove_all(job);
  fs::create_directories(handover);
  fs::create_directories(job);
  for (const auto& entry : fs::directory_iterator(NestPath_Text)) {
    if (entry.path().filename() == "DBAddress.dat") continue;
    vb::FileCopy(entry.path(), handover / entry.path().filename());
  }
  vb::FileCopy(data, job / "Data.mdb");
  std::error_code ignored;
  fs::remove_all(home, ignored);
}

}  // namespace
}  // namespace mrx6

int main(int argc, char** argv) {
  const bool rounded_plate = argc == 3 && std::string(argv[1]) == "--rounded-plate";
  if (argc != 2 && !rounded_plate) {
    std::fprintf(stderr, "usage: make_handover_sample [--rounded-plate] <output folder>\n");
    return 2;
  }
  try {
    mrx6::Make_Sample(argv[argc - 1], rounded_plate);
  } catch (const std::exception& e) {  // the program's top: any fault ends it with its words
    std::fprintf(stderr, "make_handover_sample: %s\n", e.what());
    return 1;
  }
  return 0;
}
