/*
 * Fills a list window with one line for each LINKBUZAI row, lets the user mark lines, and starts
 * the transfer, the text log or the settings window from its buttons. SelectList_Make reads the
 * rows once into two parallel lists, the visible lines in List_Data and the records in
 * CADLink_RowText, so an index means the same row in both. The log is written from the records
 * alone, without opening the database again. The constructor lays out the controls and binds the
 * handlers; Form_Load then applies what depends on CADLink_Soft, which therefore has to be set
 * before the window loads.
 */
#include "mrx6/cadlink/import/cadlink_f.h"

#include <fstream>
#include <system_error>

#include "mrx6/cadlink/cadlink_inf_f.h"
#include "mrx6/cadlink/import/import_run.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/import/member_codes.h"
#include "mrx6/cadlink/import/size_conv.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/spec_tables.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/process/launch.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

std::vector<CADLink_RowText_Rec> CADLink_RowText;
// Starts at -1 so that the loop of CB_CKOnOFF_Click ends at once until a filling has run.
double CADLink_ListLast = -1;

namespace {

// ON, OFF and FG are left out because they are Latin text already, and L_Max_Num because every
// filling rewrites it.
constexpr Caption_Row kCADLink_F_English[] = {
    Title("CADLink"),
    Cap("Label1", 0, "Item number"),
    Cap("Label1", 1, "Shape"),
    Cap("Label1", 2, "Material"),
    Cap("Label1", 3, "* CAD data can be transferred to the same job only once."),
    Cap("Label1", 4, "Transfer check"),
    Cap("Frame1", "Select all CADLink data"),
    Cap("CB_Start", "Start transfer"),
    Cap("CB_Log", "Make transfer data list"),
    Cap("CB_Check", "Simple seam check"),
    Cap("CB_Inf_Chg", "Settings"),
    Cap("CB_Exit", "Cancel"),
    Cap("F_Teisyaku", "Standard length"),
    Cap("CK_Tei_Flag", "Convert"),
    Cap("Label2", 0, "TDF"),
};

// The buttons and the list locked while a run works on the member record, and unlocked as they were
// however the run ends.
class Run_Lock {
 public:
  // Notes each Enabled before clearing it: CB_Check may still be disabled from the constructor and
  // must not come out of the run enabled by accident.
  explicit Run_Lock(CADLink_F_Form& f)
      : controls_{&f.List_Data, &f.CB_CKOnOFF[0], &f.CB_CKOnOFF[1], &f.CB_Start, &f.CB_Log, &f.CB_Check, &f.CB_Inf_Chg, &f.CB_Exit} {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      was_[i] = controls_[i]->Enabled;
      controls_[i]->Enabled = false;
    }
    CADLink_Running = -1;
  }
  ~Run_Lock() {
    CADLink_Running = 0;
    for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i]->Enabled = was_[i];
  }
  // A copy would clear CADLink_Running and unlock the buttons as soon as the first of the two
  // objects ended.
  Run_Lock(const Run_Lock&) = delete;
  Run_Lock& operator=(const Run_Lock&) = delete;

 private:
  // These point into the form, so the lock must not outlive it. The size has to match the
  // constructor's list: a missing entry would be a null pointer that the loops dereference.
  std::array<vb::Control*, 8> controls_;
  std::array<bool, 8> was_{};
};

std::filesystem::path Log_Path() { return vb::HomeFolder() / "CADLink_Log.txt"; }

}  // namespace

// Only the shape gets enough blanks to fill its column at any length. "A" becomes 7 bytes, well
// under 16, so the columns rely on the tabs; "12" becomes 8 bytes and is cut to 6.
std::string CADLink_ListLine(const std::string& name, const std::string& number, const std::string& shape) {
  return "  " + vb::CutToBytes(name + "      ", 16) + "\t" + "  " + vb::CutToBytes(number + "      ", 6) + "\t" + "  " +
         vb::CutToBytes(shape + std::string(30, ' '), 30) + "\t" + "  ";
}

CADLink_F_Form::CADLink_F_Form() {
  Caption = "CADLink";
  Move(0, 0, 9900, 8160);
  Label1[0].Caption = "単品番号";
  Label1[0].Move(360, 240, 1800, 255);
  Label1[1].Caption = "形状名";
  Label1[1].Move(2880, 240, 1500, 255);
  Label1[2].Caption = "材質";
  Label1[2].Move(4680, 240, 1000, 255);
  Label1[4].Caption = "転送チェック";
  Label1[4].Move(5880, 240, 1500, 255);
  List_Data.MultiSelect = 1;
  List_Data.Move(240, 540, 7200, 4860);
  // A row is the system name and number under 単品番号, then the shape under 形状名.
  List_Data.Field_Headings = {0, 0, 1};
  L_Max_Num.Caption = "総本数";
  L_Max_Num.Move(240, 5520, 3600, 255);
  Label1[3].Caption = "※同じ物件ファイルには1度しか転送できません。";
  Label1[3].Move(240, 5880, 7200, 255);
  Frame1.Caption = "CADLinkデータ一括選択";
  Frame1.Move(7680, 480, 2100, 1320);  // wide enough for the English title
  CB_CKOnOFF[0].Caption = "ON";
  CB_CKOnOFF[0].Move(180, 300, 1560, 420);
  CB_CKOnOFF[1].Caption = "OFF";
  CB_CKOnOFF[1].Move(180, 780, 1560, 420);
  CB_Start.Caption = "転送開始";
  CB_Start.Move(7680, 2040, 1920, 495);
  CB_Log.Caption = "転送データ一覧作成";
  CB_Log.Move(7680, 2640, 1920, 495);
  CB_Check.Caption = "簡易ハゼチェック";
  CB_Check.Move(7680, 3240, 1920, 495);
  CB_Check.Enabled = false;
  CB_Inf_Chg.Caption = "設定変更";
  CB_Inf_Chg.Move(7680, 3840, 1920, 495);
  CB_Exit.Caption = "ｷｬﾝｾﾙ";
  CB_Exit.Move(7680, 4440, 1920, 495);
  F_Teisyaku.Caption = "定尺選択";
  F_Teisyaku.Move(240, 6240, 7200, 1260);
  // Form_Load shows the frame for Revit only, and CB_Start_Click takes this visibility as part of
  // its test for storing the lengths.
  F_Teisyaku.Visible = false;
  CK_Tei_Flag.Caption = "変換";
  CK_Tei_Flag.Move(240, 480, 1080, 300);
  Label2[0].Caption = "共板";
  Label2[0].Move(1560, 300, 900, 255);
  Label2[1].Caption = "FG";
  Label2[1].Move(1560, 780, 900, 255);
  TB_CAD_Tei_Size[0].Move(2520, 240, 1320, 360);
  TB_CAD_Tei_Size[1].Move(2520, 720, 1320, 360);
  TB_CAD_Tei_Size[2].Move(4080, 240, 1320, 360);
  TB_CAD_Tei_Size[3].Move(4080, 720, 1320, 360);

  Load = [this] { Form_Load(); };
  CB_Start.Click = [this] { CB_Start_Click(); };
  CB_CKOnOFF.Click = [this](int16_t i) { CB_CKOnOFF_Click(i); };
  CB_Log.Click = [this] { CB_Log_Click(); };
  CB_Check.Click = [this] { CB_Check_Click(); };
  CB_Inf_Chg.Click = [this] { CB_Inf_Chg_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void Lang_CADLink_F() { Apply_Captions(*CADLink_F, kCADLink_F_English); }

void CADLink_F_Form::Form_Load() {
  Lang_CADLink_F();
  Label1[3].Visible = false;
  if (CADLink_Soft != "Revit") return;
  F_Teisyaku.Visible = true;
  // The shop's initial standard length; none set leaves both boxes at 0.
  const Siyo_Slit_Type* initial = nullptr;
  // Records count from 1, and the first one with the flag at -1 wins; the size test allows for a
  // table shorter than six.
  for (std::size_t k = 1; k <= 6 && k < Siyo_Slit_Ary.size() && !initial; ++k)
    if (Siyo_Slit_Ary[k].初期ﾌﾗｸﾞ == -1) initial = &Siyo_Slit_Ary[k];
  TB_CAD_Tei_Size[0].Text = initial ? vb::CStr(initial->ｻｲｽﾞ_共板) : "0";
  TB_CAD_Tei_Size[1].Text = initial ? vb::CStr(initial->ｻｲｽﾞ_FG) : "0";
  TB_CAD_Tei_Size[2].Text = "0";
  TB_CAD_Tei_Size[3].Text = "0";
}

void CADLink_F_Form::SelectList_Make() {
  BuzaiDB_Conn("Open");
  // Leaving before anything is cleared keeps the old lines and their records together.
  if (!BuzaiDB_Open) return;
  db::Recordset rs;
  LinkBuzai_Open_Rows(rs, BuzaiDB_Con);
  CADLink_RowText.clear();
  List_Data.Clear();
  int64_t n = 0;
  for (; !rs.Eof(); rs.MoveNext(), ++n) {
    // A row without a system name is imported as "Link"; the list shows it so.
    const std::string name = rs["Keitou_Name"].IsNull() ? "Link" : rs["Keitou_Name"].AsString();
    const std::string number = rs["Keitou_No"].AsString("");
    std::string joint;
    Buzai_JointKind(joint, Link_Whole(rs, "Windward_Shape_Fg1", 0), Link_Whole(rs, "Windward_Shape_Fg2", 0));
    // The name depends on more than the code: 30001 is listed as 定尺 or 短管 according to its joints
    // and La.
    const std::string shape = Buzai_ShapeName(Link_Column(rs, "Buzai_Code").value_or(0), joint,
                                              Link_Column(rs, "La").value_or(0));
    List_Data.AddItem(CADLink_ListLine(name, number, shape));
    // No is the index from 0 as text, so it is not empty for any record made here.
    CADLink_RowText.push_back({std::to_string(n), name, number, shape, LinkBuzai_RowKey(rs)});
  }
  // n is now the row count: three rows give 2, an empty table gives -1.
  CADLink_ListLast = static_cast<double>(n - 1);
  L_Max_Num.Caption = "総本数 " + std::to_string(n) + " 本";
  rs.Close();
  // Has to follow the setting of CADLink_ListLast, which bounds the handler's loop; index 0 is the
  // ON button.
  CB_CKOnOFF_Click(0);
  BuzaiDB_Conn("Close");
}

// A nonzero state chooses, the reverse of CB_CKOnOFF_Click, where index 0 chooses.
void CADLink_ListSelect(int16_t state) {
  vb::ListBox& list = CADLink_F->List_Data;
  for (int16_t i = 0; i < list.ListCount(); ++i) list.SetSelected(i, state != 0);
}

void CADLink_F_Form::CB_CKOnOFF_Click(int16_t Index) {
  for (int16_t i = 0; i <= CADLink_ListLast && i < List_Data.ListCount(); ++i) List_Data.SetSelected(i, Index == 0);
}

void CADLink_F_Form::CB_Start_Click() {
  if (F_Teisyaku.Visible && CK_Tei_Flag.Value == vb::vbChecked) {
    // Stored before the run because CADLink_Start takes no arguments. Val reads the leading
    // number, so "1820mm" gives 1820 and "abc" gives 0.
    CADLink_Teisyaku[1] = {vb::Val(TB_CAD_Tei_Size[0].Text.get()), vb::Val(TB_CAD_Tei_Size[1].Text.get())};
    CADLink_Teisyaku[2] = {vb::Val(TB_CAD_Tei_Size[2].Text.get()), vb::Val(TB_CAD_Tei_Size[3].Text.get())};
  }
  {
    Run_Lock lock(*this);
    CADLink_Start();
  }
  // Must stay outside the block above: the lock's destructor puts CB_Check back as it was and
  // would undo this.
  CB_Check.Enabled = true;
}

void CADLink_F_Form::CB_Log_Click() {
  const std::filesystem::path path = Log_Path();
  std::error_code ignored;
  // A failure here is passed over because the stream check after writing reports a file that
  // cannot be written.
  std::filesystem::remove(path, ignored);
  std::ofstream out(path, std::ios::binary);
  for (const CADLink_RowText_Rec& r : CADLink_RowText) {
    if (r.No.empty()) break;
    out << Fix_Width(r.Keitou_Name, 20) << Fix_Width(r.Keitou_No, 10) << r.Shape_Name << "\n";
  }
  // Closed before the test so that a failure in writing out the last buffered bytes also counts.
  out.close();
  if (!out) {
    vb::MsgBox(path.string() + " を書き込めません。", vb::vbOKOnly | vb::vbExclamation, "CADLink 確認");
    return;
  }
  vb::MsgBox("CADLink転送データログ保存", vb::vbOKOnly, "CADLink 確認");
  // The log is already complete here, so a viewer that does not start costs only a message.
  try {
    vb::Launch("xdg-open", {path.string()});
  } catch (const vb::LaunchError& e) {
    vb::MsgBox(e.what(), vb::vbOKOnly | vb::vbExclamation, "CADLink 確認");
  }
}

void CADLink_F_Form::CB_Check_Click() {
  if (vb::Forms::Exists("CADLink_CK_F")) vb::Forms::Get("CADLink_CK_F").Show();
}

void CADLink_F_Form::CB_Inf_Chg_Click() { CADLinkInf_F->Show(); }

void CADLink_F_Form::CB_Exit_Click() { vb::Unload(*this); }

// The list box keeps its lines, but with the index at -1 the ON and OFF buttons no longer change
// them.
void Reset_CADLink_F_State() {
  CADLink_RowText.clear();
  CADLink_ListLast = -1;
}

}  // namespace mrx6
