#include "mrx6/shell/dataapp_form.h"

#include "mrx6/common/current_job.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_delete.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/settings_tables.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

std::string StrCut_M(std::string_view text, int32_t width) { return vb::PadToBytes(text, width); }

std::string Job_Line_Head(const std::array<std::string, 8>& t, const std::string& spec) {
  return StrCut_M(t[2], 15) + "\t" + vb::Space(12) + StrCut_M(t[6], 30) + "\t" + vb::Space(5) + StrCut_M(t[3], 6) +
         "\t" + StrCut_M(t[4], 8) + "\t" + vb::Space(5) + StrCut_M(t[5], 10) + "\t" + vb::Space(5) + spec;
}

namespace {

// The job's names are joined from the left, so a job whose site, system or client row is missing (a
// blank name saved as id 0) is still listed, with a blank in its place.
constexpr const char* kJobNames =
    "FROM Data_ﾒｲﾝ_設定 AS M "
    "LEFT JOIN Spec_現場名 AS G ON G.物件名ID = M.物件名ID "
    "LEFT JOIN Spec_系統名 AS K ON K.系統ID = M.系統ID "
    "LEFT JOIN Spec_客先名 AS C ON C.客先名ID = M.客先名ID "
    "LEFT JOIN 仕様_総合設定 AS S ON S.ID = M.仕様ID ";
constexpr const char* kJobColumns = "SELECT M.ﾃﾞｰﾀＩＤ, M.物件No, G.現場名, M.階, K.系統名, M.日付, C.客先名, S.仕様名, M.伝票番号";

// The voucher cell: its first 12 characters, or "-" when there is none.
std::string Voucher_Cell(const std::string& stored) {
  const std::string head = vb::Left(stored, 12);
  return stored.empty() || head == vb::Space(12) ? "-" : head;
}

// In the order the job list's English caption list assigns them.
constexpr Caption_Row kDataApp_F_English[] = {
    Title("Property Choice"),
    Cap("Label1", 0, "Property No."),
    Cap("Label1", 1, "Site Name"),
    Cap("Label1", 3, "Floor"),
    Cap("Label1", 4, "System"),
    Cap("Label1", 2, "Date"),
    Cap("Label1", 6, "Spec"),
    Cap("Label1", 5, "Duct Num"),
    Cap("CB_Del", "Delete"),
    Cap("CB_Load", "Select"),
    Cap("CB_Exit", "Return"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("CB_App_Pattern", "Normal"),
};

}  // namespace

void Lang_DataApp_F() { Apply_Captions(*DataApp_F, kDataApp_F_English); }

Job_List_Form::Job_List_Form(bool voucher_column) : voucher_(voucher_column) {
  Caption = "物件選択";
  Move(0, 0, 12000, 7000);
  static const char* const headings[] = {"物件番号", "現場名", "階", "系統", "日付", "仕様", "角ダクト総本数"};
  // The element of each heading, left to right: the job list keeps the element numbers of its design
  // (date 2, floor 3, system 4, count 5, specification 6), which its English captions address; the
  // voucher list puts its voucher number first and the rest after it in order.
  static constexpr int job_list_element[] = {0, 1, 3, 4, 2, 6, 5};
  const int first = voucher_ ? 1 : 0;
  if (voucher_) {
    Label1[0].Caption = "伝票番号";
    Label1[0].Move(240, 120, 1300, 255);
  }
  // Each column as wide as the longest text of its field (its bytes at a half-width character each), so
  // that a long site name does not push the floor and the columns after it off their headings.
  static constexpr double widths[] = {1400, 2800, 800, 1000, 1200, 1400, 1400};
  double left = 240 + first * 1400.0;
  for (int i = 0; i < 7; ++i) {
    const int element = voucher_ ? first + i : job_list_element[i];
    Label1[element].Caption = headings[i];
    Label1[element].Move(left, 120, widths[i] - 100, 255);
    left += widths[i];
  }
  if (!voucher_) Label1[7].Visible = false;
  List_Data.Move(120, 420, 11640, 5100);
  CB_Load.Caption = "選　択";
  CB_Load.Move(6600, 5760, 1500, 495);
  CB_Del.Caption = "削　除";
  CB_Del.Move(8280, 5760, 1500, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(9960, 5760, 1500, 495);

  Load = [this] { Form_Load(); };
  CB_Load.Click = [this] { CB_Load_Click(); };
  CB_Del.Click = [this] { CB_Del_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void Job_List_Form::Form_Load() {
  Before_List();
  Make_List(Fuku_Pattern());
}

void Job_List_Form::Make_List(bool fuku) {
  std::string sql = kJobColumns;
  if (fuku) {
    sql += std::string(" ") + kJobNames + "INNER JOIN Data_丸副_単体設定 AS F ON F.ﾃﾞｰﾀID = M.ﾃﾞｰﾀＩＤ ";
  } else {
    // Every job, with the total of its square items' quantities (0 without items).
    const bool has_quantity = db::ColumnExists(Data_Con, "Data_角_単体設定", "数量");
    sql += std::string(", ") + (has_quantity ? "TOTAL(Q.数量)" : "0") + " AS 数量の合計 " + kJobNames +
           "LEFT JOIN Data_角_単体設定 AS Q ON Q.ﾃﾞｰﾀＩＤ = M.ﾃﾞｰﾀＩＤ ";
  }
  sql += "GROUP BY M.ﾃﾞｰﾀＩＤ ORDER BY M.ﾃﾞｰﾀＩＤ DESC";

  List_Data.Clear();
  Row_IDs.clear();
  Row_Texts.clear();
  Row_Count = 0;
  try {
    Make_Rows(sql, fuku);
  } catch (const db::Error& e) {
    // A list the file cannot give is told by what the file lacks; the list stays empty.
    List_Data.Clear();
    Row_IDs.clear();
    Row_Texts.clear();
    Row_Count = 0;
    Msg_Database_Box(e);
    return;
  }
  if (List_Data.ListCount() > 0) {
    List_Data.ListIndex = 0;
  } else {
    Msg_Show(1);
  }
  if (Row_Count > Job_Count_Warn) Msg_Show(3);
}

void Job_List_Form::Make_Rows(const std::string& sql, bool fuku) {
  db::Recordset rs;
  rs.Open(Data_Con, sql);
  for (; !rs.Eof(); rs.MoveNext()) {
    std::array<std::string, 8> t;
    t[1] = rs[2].AsString("");
    t[2] = rs[1].AsString("");
    t[3] = rs[3].AsString("");
    t[4] = rs[4].AsString("");
    t[5] = Date_Show(rs[5].AsString(""));
    t[6] = vb::Left(t[1], 12);
    std::string line;
    if (voucher_) {
      t[7] = Voucher_Cell(rs[8].AsString(""));
      line = StrCut_M(t[7], 15) + "\t";
    }
    line += Job_Line_Head(t, rs[7].AsString(""));
    if (!fuku) line += "\t" + vb::Space(5) + vb::CStr(rs[9].AsDouble(0));
    Row_IDs.push_back(rs[0].AsDouble());
    Row_Texts.push_back(std::move(t));
    List_Data.AddItem(line);
    Row_Count += 1;
  }
  rs.Close();
}

void Job_List_Form::CB_Load_Click() {
  const int16_t r = List_Data.ListIndex;
  if (r == -1) {
    Msg_Show(1);
    return;
  }
  if (Row_IDs.empty() || Row_IDs[0] == 0) return;
  const auto& t = Row_Texts[static_cast<std::size_t>(r)];
  const double before = Bukken_ID;
  Bukken_ID = Row_IDs[static_cast<std::size_t>(r)];
  try {
    DataMain_Load();
  } catch (const db::Error& e) {
    // The job stays unopened and the one open before stays the current job; the list stays for another.
    Msg_Database_Box(e);
    Bukken_ID = before;
    try {
      if (Bukken_ID > 0) DataMain_Load();
    } catch (const db::Error&) {  // the same job, open before its row was damaged
      Bukken_ID = 0;
      Start_F->L_BName.Caption = "";
    }
    return;
  }
  Bukken_Name = t[1];
  Bukken_No = t[2];
  Bukken_Prefix = vb::Left(t[1], 6) + t[4] + t[3];
  Start_F->L_BName.Caption = " " + Bukken_Name;
  Start_F->CB_Set.Enabled = false;
  Tanpin_No2_Next = 1;
  vb::Unload(*this);
}

void Job_List_Form::CB_Del_Click() {
  if (List_Data.ListIndex == -1) {
    Msg_Show(1);
    return;
  }
  Msg_Show(2);
  if (Msg_Answer == 1 || Msg_Answer == 6) {
    Select_DelData();
    Form_Load();
  }
}

void Job_List_Form::Select_DelData() {
  const double id = Row_IDs[static_cast<std::size_t>(List_Data.ListIndex)];
  Bukken_ID = id;
  Data_DeleteJob(id);
  Bukken_ID = 0;
  Start_F->L_BName.Caption = "";
}

void Job_List_Form::CB_Exit_Click() { vb::Unload(*this); }

DataApp_F_Form::DataApp_F_Form() : Job_List_Form(false) {
  CB_App_Pattern.Move(240, 5760, 1500, 495);
  CB_App_Pattern.Click = [this] { CB_App_Pattern_Click(); };
}

bool DataApp_F_Form::Fuku_Pattern() const { return Hyouji_Koumoku == 10; }

void DataApp_F_Form::Before_List() {
  if (Hyouji_Koumoku == 0) CB_App_Pattern.Caption = "通常";
  if (Hyouji_Koumoku == 10) CB_App_Pattern.Caption = "副資材";
}

void DataApp_F_Form::Make_ListFuku() { Make_List(true); }

void DataApp_F_Form::CB_App_Pattern_Click() {
  if (Hyouji_Koumoku == 0) {
    CB_App_Pattern.Caption = "副資材";
    Hyouji_Koumoku = 10;
  } else if (Hyouji_Koumoku == 10) {
    CB_App_Pattern.Caption = "通常";
    Hyouji_Koumoku = 0;
  }
  HyoujiKoumoku_LoadSave("SAVE");
}

Data_App_Ver2_F_Form::Data_App_Ver2_F_Form() : Job_List_Form(true) {}

}  // namespace mrx6
