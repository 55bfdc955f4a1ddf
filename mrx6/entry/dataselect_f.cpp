#include "mrx6/entry/dataselect_f.h"

#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/list_heads.h"
#include "mrx6/common/listed_number.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/item_settings_load.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/recordset.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr const char* List_Select =
    "SELECT Data_角_単体設定.ﾃﾞｰﾀＩＤ, Data_角_ｻｲｽﾞ.入力ＩＤ, Data_角_単体設定.単品番号1, Data_角_単体設定.単品番号2, "
    "[Spec_形状名(角）].形状名, Data_角_ｻｲｽﾞ.W1, Data_角_ｻｲｽﾞ.H1, Data_角_ｻｲｽﾞ.L1, Data_角_ｻｲｽﾞ.R1, "
    "Data_角_単体設定.数量, Spec_板厚.板厚名, Spec_ﾀﾞｸﾄ材質.材質名, Data_角_㎡数.㎡数, Data_角_単体設定.入力日付, "
    "Data_角_単体設定.入力時間";
constexpr const char* List_Select_English = ", [Spec_形状名(角）].形状名_英語, Spec_ﾀﾞｸﾄ材質.材質名_英語";
constexpr const char* List_From =
    "FROM Spec_ﾀﾞｸﾄ材質 INNER JOIN (Spec_板厚 INNER JOIN (([Spec_形状名(角）] INNER JOIN (Data_角_単体設定 INNER JOIN "
    "Data_角_ｻｲｽﾞ ON Data_角_単体設定.入力ＩＤ = Data_角_ｻｲｽﾞ.入力ＩＤ) ON [Spec_形状名(角）].形状名ＩＤ = "
    "Data_角_単体設定.形状名ID) INNER JOIN Data_角_㎡数 ON Data_角_単体設定.入力ＩＤ = Data_角_㎡数.入力ＩＤ) ON "
    "Spec_板厚.板厚ＩＤ = Data_角_単体設定.板厚ＩＤ1) ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = Data_角_単体設定.ﾀﾞｸﾄ材質ＩＤ";
constexpr const char* List_Where = "Where (((Data_角_単体設定.データID) = ";
constexpr const char* List_Order = "ORDER BY Data_角_ｻｲｽﾞ.入力ＩＤ DESC;";

// In the order the list's English caption list assigns them; the total captions are blank-padded so the
// totals beside them stay in line.
constexpr Caption_Row kDataSelect_F_English[] = {
    Title("Duct Change / Delete"),
    Cap("Label1", 3, "Item No.1"),
    Cap("Label1", 4, "Item No.2"),
    Cap("Label1", 0, "Name Of Shape"),
    Cap("Label1", 5, "Quantity"),
    Cap("Label1", 6, "Thickness"),
    Cap("Label1", 7, "Material"),
    Cap("Label1", 8, "Entry / Change Date"),
    Cap("CB_Del", "Delete"),
    Cap("CB_Load", "Select"),
    Cap("CB_Exit", "Return"),
    Cap("L_TotalNum", 0, "Shape   "),
    Cap("L_TotalNum", 1, "Quantity"),
    Cap("L_TotalNum", 2, "Total   "),
};

// A text padded with blanks or cut to n bytes of the Japanese code page (a full-width character counts
// two); a double-byte character that would be split at the cut is left out.
std::string Pad(const std::string& text, int32_t n) { return vb::PadToBytes(text, n); }

}  // namespace

std::string Number_Text(double v) {
  const std::string text = vb::Format(v, "##,##0");
  const auto len = static_cast<int32_t>(vb::Len(text));
  return len >= 5 ? text : std::string(static_cast<std::size_t>(5 - len), ' ') + text;
}

std::string DataSelect_Query(double job_id) {
  const std::string where = std::string(List_Where) + vb::CStr(job_id) + "))";
  if (UI_Language == "英語")
    return std::string(List_Select) + List_Select_English + "\r" + List_From + "\r" + where + "\r" + List_Order;
  return std::string(List_Select) + " " + List_From + " " + where + " " + List_Order;
}

std::string DataSelect_Line(const DataSelect_Row& row) {
  const double width = row.w1 > 0 ? row.w1 : row.r1;
  return Pad(row.nbr1, 20) + "\t" + "   " + row.nbr2 + "\t" + std::string(10, ' ') + Pad(row.shape, 20) + "\t" +
         "   " + Number_Text(width) + "\t" + "   " + Number_Text(row.h1) + "\t" + "   " +
         Number_Text(row.quantity) + "\t" + " " + row.thickness + "t" + "\t" + " " + Pad(row.material, 12) + "\t" +
         row.date + "  " + row.time;
}

DataSelect_F_Form::DataSelect_F_Form() {
  Caption = "角ﾀﾞｸﾄ　修正・削除";
  Width = 12000;
  Height = 7200;
  static const char* const heads[] = {"形状名", "Ｗ１", "Ｈ１", "単品番号1", "単品番号2", "数量", "板厚", "材質", "登録・修正日付"};
  static const double head_left[] = {2400, 4800, 5700, 120, 1260, 6600, 7500, 8400, 9600};
  for (int16_t i = 0; i < 9; ++i) {
    Label1[i].Caption = heads[i];
    Label1[i].Move(head_left[i], 120, 1200, 255);
  }
  List_Data.Move(120, 420, 11640, 5040);
  std::vector<vb::Label*> heads_shown;
  for (int16_t i = 0; i < 9; ++i) heads_shown.push_back(&Label1[i]);
  Heads_Side_By_Side(heads_shown, 120 + 11640);
  // The row of totals: 合計数 heads it, and each of the two totals stands after its own caption, the count
  // of items after 形状数 and the total quantity after 本数計. There are two totals; 合計数 names the row.
  static const char* const totals[] = {"形状数", "本数計", "合計数"};
  for (int16_t i = 0; i < 3; ++i) L_TotalNum[i].Caption = totals[i];
  L_TotalNum[2].Move(120, 5640, 900, 255);
  L_TotalNum[0].Move(1200, 5640, 900, 255);
  L_Num[0].Move(2160, 5640, 1200, 255);
  L_TotalNum[1].Move(3600, 5640, 900, 255);
  L_Num[1].Move(4560, 5640, 1200, 255);
  CB_Load.Caption = "選　択";
  CB_Load.Move(6480, 6000, 1695, 495);
  CB_Del.Caption = "削　除";
  CB_Del.Move(8280, 6000, 1695, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(10080, 6000, 1695, 495);

  Load = [this] { Form_Load(); };
  CB_Load.Click = [this] { CB_Load_Click(); };
  CB_Del.Click = [this] { CB_Del_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void DataSelect_F_Form::Form_Load() { Apply_Captions(*this, kDataSelect_F_English); }

void DataSelect_F_Form::Make_List() {
  try {
    Make_Rows();
  } catch (const db::Error& e) {
    // A list the file cannot give is told by what the file lacks; nothing is listed.
    List_Data.Clear();
    List_IDs.clear();
    List_Count = 0;
    Msg_Database_Box(e);
  }
}

void DataSelect_F_Form::Make_Rows() {
  const bool english = UI_Language == "英語";
  db::Recordset rs;
  rs.Open(Data_Con, DataSelect_Query(Bukken_ID));
  List_Count = 0;
  double total = 0;
  List_Data.Clear();
  List_IDs.clear();
  for (; !rs.Eof(); rs.MoveNext()) {
    DataSelect_Row row;
    row.nbr1 = rs[2].AsString("");
    row.nbr2 = rs[3].AsString("");
    row.shape = rs[english ? 15 : 4].AsString("");
    row.w1 = Listed_Number(rs[5]);
    row.h1 = Listed_Number(rs[6]);
    row.r1 = Listed_Number(rs[8]);
    row.quantity = Listed_Number(rs[9]);
    row.thickness = rs[10].AsString("");
    row.material = rs[english ? 16 : 11].AsString("");
    row.date = rs["入力日付"].AsString("");
    row.time = rs["入力時間"].AsString("");
    List_Data.AddItem(DataSelect_Line(row));
    List_IDs.push_back(rs[1].AsDouble());
    List_Count += 1;
    total += row.quantity;
  }
  L_Num[0].Caption = "";
  L_Num[1].Caption = "";
  if (List_Data.ListCount() == 0) {
    Msg_Show(6);
  } else {
    List_Data.ListIndex = 0;
    Show();
  }
  L_Num[0].Caption = vb::CStr(List_Count);
  L_Num[1].Caption = vb::CStr(total);
  rs.Close();
}

void DataSelect_F_Form::CB_Load_Click() {
  // A list opened with no block has nowhere to load into: nothing is touched.
  if (!Entry_Sizes) throw vb::RuntimeError("DataSelect_F was opened with no size block of the entry form");
  const int16_t line = List_Data.ListIndex;
  if (line < 0 || line >= static_cast<int16_t>(List_IDs.size())) {
    Msg_Show(6);
  } else {
    Nyuryoku_ID = List_IDs[static_cast<std::size_t>(line)];
    Silent_Check = -1;
    bool loaded = false;
    try {
      loaded = DataKaku_Load(*Entry_Sizes, Nyuryoku_ID);
      if (loaded) {
        Kaikou_Load(Nyuryoku_ID);
        TenkaiSetting_Load(Nyuryoku_ID);
      }
    } catch (const db::Error& e) {
      // A database that cannot give the item's rows: told by what it lacks, the form as it was.
      Silent_Check = 0;
      Msg_Database_Box(e);
      return;
    } catch (...) {
      Silent_Check = 0;
      throw;
    }
    Silent_Check = 0;
    if (loaded) {
      vb::Unload(*this);
      Input_F_E->Select_Input_Kind(Family_Rows_Of(Shape_Name).circular_entry ? "丸ダクト入力" : "角ダクト入力");
    }
  }
  // Consecutive registration is off while an item is modified.
  Input_F_Form& f = *Input_F;
  if (f.CB_Out.Caption.get() == Cap_Syusei) {
    Renban_Mode = 0;
    f.CB_Input_Continue.Caption = Cap_RenbanOff;
    f.CB_Input_Continue.BackColor = vb::RGB(0, 255, 0);
  }
}

void DataSelect_F_Form::CB_Del_Click() {
  const int16_t line = List_Data.ListIndex;
  if (line < 0 || line >= static_cast<int16_t>(List_IDs.size())) {
    Msg_Show(6);
    return;
  }
  Msg_Show(2);
  if (Msg_Answer == 1 || Msg_Answer == 6) {
    Data_DeleteItem(List_IDs[static_cast<std::size_t>(line)], Kind_Kaku);
    Make_List();
  }
}

void DataSelect_F_Form::CB_Exit_Click() { vb::Unload(*this); }

// Always the list form: the CAD-link change form's load runs it for the list too.
void Lang_DataSelect_F() { Apply_Captions(*DataSelect_F, kDataSelect_F_English); }

void Item_List_Install() {
  DataSelect_Make_List = [](const std::shared_ptr<Item_Size>& sizes, int16_t&) {
    DataSelect_F->Entry_Sizes = sizes;
    DataSelect_F->Make_List();
  };
}

}  // namespace mrx6
