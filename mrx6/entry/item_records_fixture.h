// A GoogleTest fixture for the square-item records: a fresh Data.mdb (and 3DData.mdb) under the test
// output with one job and small specification masters, the Japanese vocabulary, scripted message boxes,
// and Input_F set up directly as a checked item leaves it (shape, boxes, joints, options, sizes in the
// block the forms are handed, accessory list), without running the form's handlers. Header only, for the test executable.
#pragma once
#include <string>
#include <vector>

#include "mrx6/entry/entry_state_reset.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shop_lists_fixture.h"
#include "mrx6/common/small_masters.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/closing_plates.h"
#include "mrx6/entry/consumables_rows.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_3d_rows.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/item_register.h"
#include "mrx6/entry/renzoku_form.h"
#include "mrx6/entry/sample_item_choices.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/test_template.h"

namespace mrx6::testing {

class ItemRecordsTest : public JobDataTest {
 protected:
  void Reset_Tested_State() override { Reset_Entry_State(); }

  void SetUp() override {
    JobDataTest::SetUp();
    Entry_Sizes_Hand();
    Item_Records_Install();
    Date_Today = [] { return std::string("2024-05-06"); };
    Time_Now = [] { return std::string("07:08:09"); };
    Bukken_ID = Job();
    // The form's own handlers stay quiet while the test sets it up: no first-pass or completion
    // re-checks.
    First_Pass = "True";
    Size_Entered = -1;
    // Shape reselection: a registration ends by pressing the item's shape buttons again, which
    // lay the form out and redraw its sketch.
    Target_Form = &Input_F.Instance();
    Input_Form_Name = "Input_F";
    Print_Mode = "False";
  }

  // A new Data.mdb with the small masters below, built once per test program and copied for each test.
  void New_Database(const std::filesystem::path& file) override {
    vb::testing::Copy_Template("Data.mdb with small masters", "Data.mdb", file, [](const std::filesystem::path& p) {
      DataMdb_Create(p);
      Data_Con.Open(p);
      db::Transaction tr(Data_Con);  // one commit, not one per row
      Masters();
      tr.Commit();
      Data_Con.Close();
    });
  }

  // Small masters; every id table has its row 0 for "no setting", as the shipped masters do. The name
  // lists and their masters are the test's alone, not added to those the installation shipped.
  static void Masters() {
    Replace_Shipped_Lists(Data_Con);
    Table("Spec_板厚", {I("板厚ＩＤ"), T("板厚名")});
    Rows("Spec_板厚", "板厚ＩＤ, 板厚名", {{0, "なし"}, {1, "0.5"}, {2, "0.6"}});
    Table("Spec_ﾊｾﾞ", {I("ﾊｾﾞID"), T("ﾊｾﾞ種類"), T("ﾊｾﾞ種類_英語")});
    Rows("Spec_ﾊｾﾞ", "ﾊｾﾞID, ﾊｾﾞ種類", {{0, "なし"}, {1, "BP"}, {2, "三井"}});
    Table("Spec_内貼", {I("内貼ID"), T("内貼名称")});
    Rows("Spec_内貼", "内貼ID, 内貼名称", {{0, "なし"}, {1, "25t"}, {2, "50t"}});
    Table("Spec_向き", {I("向きID"), T("向き")});
    Rows("Spec_向き", "向きID, 向き", {{0, "なし"}, {1, "右"}, {2, "左"}});
    Table("Spec_補強名称", {I("補強ID"), T("補強名")});
    Rows("Spec_補強名称", "補強ID, 補強名", {{0, "なし"}, {1, "FG"}, {3, "ﾄﾞﾝ付FG"}, {7, "Wﾊﾞﾗ補強"}, {10, "縦補強"}});
    Table("Spec_補強_ｻｲｽﾞ", {I("補強鋼材ｻｲｽﾞID"), T("鋼材ｻｲｽﾞ"), D("幅"), D("重量")});
    Rows("Spec_補強_ｻｲｽﾞ", "補強鋼材ｻｲｽﾞID, 鋼材ｻｲｽﾞ, 幅, 重量", {{0, "なし", 0, 0}, {1, "L-25", 25, 2.0}, {2, "L-30", 30, 1.5}});
    Table("Spec_分割数", {I("分割数ID"), T("分割数")});
    Rows("Spec_分割数", "分割数ID, 分割数", {{1, "なし"}, {2, "2分割"}});
    Table("Spec_工法", {I("工法ＩＤ"), T("工法名"), T("工法名_英語")});
    Rows("Spec_工法", "工法ＩＤ, 工法名", {{0, "なし"}, {1, "共板"}, {2, "FG"}, {3, "ﾄﾞﾝ付共板"}});
    Table("Spec_二又ｴﾙﾎﾞ向き", {I("二又ｴﾙﾎﾞ向きID"), T("二又ｴﾙﾎﾞ向き")});
    Rows("Spec_二又ｴﾙﾎﾞ向き", "二又ｴﾙﾎﾞ向きID, 二又ｴﾙﾎﾞ向き", {{0, "なし"}, {1, "横"}});
    Table("Spec_二又ﾌﾚ設定", {I("二又ﾌﾚ設定ID"), T("二又ﾌﾚ設定名称")});
    Rows("Spec_二又ﾌﾚ設定", "二又ﾌﾚ設定ID, 二又ﾌﾚ設定名称", {{0, "なし"}, {1, "芯ﾌﾚ"}});
    Table("Spec_定尺板寸法", {I("定尺板寸法ID"), T("寸法名")});
    Rows("Spec_定尺板寸法", "定尺板寸法ID, 寸法名", {{0, "なし"}, {1, "1820"}, {2, "3×6"}});
    Table("Spec_天平地平", {I("天地ＩＤ"), T("天地名称"), T("天地名称_英語")});
    Rows("Spec_天平地平", "天地ＩＤ, 天地名称", {{0, "なし"}, {1, "上下芯"}, {2, "地平"}, {3, "天平"}});
    Table("Spec_開口形状", {I("開口形状ID"), T("形状")});
    Rows("Spec_開口形状", "開口形状ID, 形状", {{1, "四角"}, {2, "丸"}});
    Table("Spec_ﾊﾟｯｷﾝ種類", {I("ﾊﾟｯｷﾝ種類ID"), T("材質名")});
    Rows("Spec_ﾊﾟｯｷﾝ種類", "ﾊﾟｯｷﾝ種類ID, 材質名", {{0, ""}, {4, "EPDM"}, {5, "ｽﾎﾟﾝｼﾞ"}});
    Table("Spec_ﾊﾟｯｷﾝｻｲｽﾞ", {I("ﾊﾟｯｷﾝｻｲｽﾞID"), T("ｻｲｽﾞ")});
    Rows("Spec_ﾊﾟｯｷﾝｻｲｽﾞ", "ﾊﾟｯｷﾝｻｲｽﾞID, ｻｲｽﾞ", {{0, ""}, {6, "3x15"}, {7, "5x20"}});
    // Counts per 50 mm step, chosen so that each count shows its step: bolts S/50, clips S/100,
    // rivets S/25 (65) and S/10 (100).
    Table("Spec_ｻｲｽﾞ（BN）", {D("ｻｲｽﾞ"), D("個数")});
    Table("Spec_ｻｲｽﾞ（ｸﾘｯﾌﾟ）", {D("ｻｲｽﾞ"), D("個数")});
    Table("Spec_ｻｲｽﾞ（ﾘﾍﾞｯﾄ）", {D("ｻｲｽﾞ"), D("個数(100)"), D("個数(65)")});
    for (int s = 100; s <= 2500; s += 50) {
      Rows("Spec_ｻｲｽﾞ（BN）", "ｻｲｽﾞ, 個数", {{s, s / 50.0}});
      Rows("Spec_ｻｲｽﾞ（ｸﾘｯﾌﾟ）", "ｻｲｽﾞ, 個数", {{s, s / 100.0}});
      Rows("Spec_ｻｲｽﾞ（ﾘﾍﾞｯﾄ）", "ｻｲｽﾞ, [個数(100)], [個数(65)]", {{s, s / 10.0, s / 25.0}});
    }
    Rows("Spec_ﾀﾞｸﾄ材質", "材質名", {{"ｶﾞﾙﾊﾞ"}, {"SUS"}});
    Rows("Spec_ﾘﾌﾞ", "ﾘﾌﾞ名称", {{"無"}, {"有"}});
    Rows("Spec_ｼｰﾙ", "ｼｰﾙ名称", {{"ｼﾘｺﾝ"}});
    Rows("Spec_補強_材質", "材質名", {{"SS400"}, {"SUS304"}});
  }

  // The id of a name in a master, as the test reads it back.
  static int16_t Id(const std::string& table, const std::string& id_col, const std::string& name_col,
                    const std::string& name) {
    return Data_Con.Scalar("SELECT [" + id_col + "] FROM [" + table + "] WHERE [" + name_col + "] = ?", {name}).AsInt16();
  }
  static int16_t Shape_Id(const std::string& shape) { return Id("Spec_形状名（角）", "形状名ID", "形状名", shape); }

  // Shows a control set of an end: joint, steel size, material.
  static void End(int16_t e, const char* joint, const char* size, const char* material) {
    auto& f = *Input_F_E;
    const char* texts[] = {joint, size, material};
    for (int16_t k = 0; k < 3; ++k) {
      vb::ComboBox& c = f.CB_Kuti[static_cast<int16_t>(3 * e + k)];
      c.Visible = true;
      c.Text = texts[k];
    }
  }
  static void Hide_End(int16_t e) {
    for (int16_t k = 0; k < 3; ++k) Input_F->CB_Kuti[static_cast<int16_t>(3 * e + k)].Visible = false;
    Input_F->CK_Mekura[e].Visible = false;
  }

  // A flange-frame entry of the accessory list.
  static Accessory_Rec Frame(const char* name, double w, double h, const char* size) {
    Accessory_Rec a;
    a.Name = name;
    a.Stored = name;
    a.W = w;
    a.H = h;
    a.SteelSize = size;
    a.Count = 1;
    return a;
  }

  // The form as a checked item leaves it: common choices, both item numbers, the quantity.
  void Common_Form(const char* nbr1, const char* nbr2, const char* quantity) {
    auto& f = *Input_F_E;
    Galvanised_Item_Choices(f, "無");
    for (int16_t e = 0; e < 4; ++e) {
      f.F_Tenchi[e].Visible = false;
      f.CK_Mekura[e].Visible = true;
    }
    f.TB_TanpinNbr1.Text = nbr1;
    f.TB_TanpinNbr2.Text = nbr2;
    f.Size[26].Text = quantity;
    Show_Area(1.25);
    Plasma_Heibei = 0.75;
  }

  // A straight duct 定尺 500 x 300, L 1820, FG at both ends with L-25 frames.
  void Straight_Item(const char* quantity = "2") {
    auto& f = *Input_F_E;
    Common_Form("SA", "5", quantity);
    Shape_Name = "定尺";
    f.CB_Choku_Size.Text = "1820";
    End(0, "FG", "L-25", "SS400");
    End(1, "FG", "L-25", "SS400");
    Hide_End(2);
    Hide_End(3);
    Angle_Zai = "SS400";
    Job_Angle_Zai = "SUS304";
    Hokyo_Sizes = {"L-25", "", ""};
    Item_Size& sizes = Input_F->Sizes();
    sizes.fill(0);
    sizes[0] = 500;
    sizes[1] = 300;
    sizes[12] = 1820;
    sizes[39] = 2;   // Sita2
    sizes[40] = 7;   // Up
    sizes[51] = 3;   // Sin_Fure
    sizes[60] = 99;  // beyond the stored slots
    Accessory_List = {Frame("FG", 500, 300, "L-25"), Frame("FG", 500, 300, "L-25")};
    Accessory_Last = 1;
    Tenchi_Top = {1, 2, 3, 4};
    Tenchi_Bottom = {5, 6, 7, 8};
    Job_Pak_FGZai = "EPDM";
    Job_Pak_FGSize = {"3x15", "", "", ""};
  }

  // An item of `shape` with two ends, 400 x 200 with `first` and 300 x 150 with `second`, the job's
  // common-plate gasket ｽﾎﾟﾝｼﾞ 5x20, for its consumables (item 77).
  void Two_End_Item(const char* shape, const char* first, const char* second) {
    Common_Form("X", "1", "1");
    Shape_Name = shape;
    End(0, first, "", "");
    End(1, second, "", "");
    Hide_End(2);
    Hide_End(3);
    Item_Size& sizes = Input_F->Sizes();
    sizes.fill(0);
    sizes[0] = 400;
    sizes[1] = 200;
    sizes[2] = 300;
    sizes[3] = 150;
    Job_Pak_KyoZai = "ｽﾎﾟﾝｼﾞ";
    Job_Pak_KyoSize = "5x20";
    Nyuryoku_ID = 77;
  }

  // An elbow ｴﾙﾎﾞ 400 x 250 to 400 x 250, 共板 at both ends, guide vanes, the end plate split 400 / 600.
  void Elbow_Item() {
    Common_Form("EL", "7", "1");
    Shape_Name = "ｴﾙﾎﾞ";
    End(0, "共板", "", "");
    End(1, "共板", "", "");
    Hide_End(2);
    Hide_End(3);
    Item_Size& sizes = Input_F->Sizes();
    sizes.fill(0);
    sizes[0] = 400;
    sizes[1] = 250;
    sizes[2] = 400;
    sizes[3] = 250;
    sizes[16] = 150;  // R1
    sizes[17] = 550;  // R2
    sizes[39] = 45;   // Sita2
    sizes[40] = 11;   // Up
    TumaLong_Split = {400, 600};
    Guide_Ari = -1;
    Guide_Len = 120;
    Accessory_Last = -1;
    Accessory_List.clear();
    Job_Pak_KyoZai = "ｽﾎﾟﾝｼﾞ";
    Job_Pak_KyoSize = "5x20";
  }

  // Every value of a stored row, in column order.
  static std::vector<db::Value> Row(const std::string& table, const std::string& key, double id,
                                    db::Connection& con = Data_Con) {
    db::Recordset rs;
    rs.Open(con, "SELECT * FROM " + table + " WHERE " + key + " = ?", {id});
    std::vector<db::Value> v;
    if (rs.Eof()) return v;
    for (int i = 0; i < rs.FieldCount(); ++i) v.push_back(rs[i].Get());
    return v;
  }
  static std::vector<std::vector<db::Value>> All_Rows(const std::string& table, db::Connection& con = Data_Con) {
    db::Recordset rs;
    rs.Open(con, "SELECT * FROM " + table);
    std::vector<std::vector<db::Value>> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
      std::vector<db::Value> v;
      v.reserve(static_cast<std::size_t>(rs.FieldCount()));
      for (int i = 0; i < rs.FieldCount(); ++i) v.push_back(rs[i].Get());
      rows.push_back(std::move(v));
    }
    return rows;
  }
  // Rows of every item table, in table order: a picture of the database to compare before and after.
  static std::vector<std::vector<std::vector<db::Value>>> Everything(db::Connection& con = Data_Con) {
    std::vector<std::vector<std::vector<db::Value>>> all{All_Rows("Data_角_単体設定", con)};
    for (const char* t : kKakuParts) all.push_back(All_Rows(t, con));
    return all;
  }

  // Presses 登録 as far as the item records go: the handler's flag, then the hook.
  void Register() {
    Touroku_Done = -1;
    int16_t mode = 0;
    DataKaku_Save(Input_F->Sizes(), mode);
  }
};

}  // namespace mrx6::testing
