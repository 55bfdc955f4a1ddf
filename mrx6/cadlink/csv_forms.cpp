/*
 * Builds the CSV menu and the two column-settings forms, and carries ticks and positions between
 * the controls and the shared column lists. The menu's buttons show the other forms. A settings
 * form fills its list box from its column list on Load, and CK_Box takes the ticks back before a
 * move or a save. The count_ set by List_Make bounds what CK_Box and the move touch, so the list
 * box and the column list must stay in step.
 */
#include "mrx6/cadlink/csv_forms.h"

#include <string>

#include "mrx6/cadlink/csv_select.h"
#include "mrx6/cadlink/settei_csv.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/shell/start_f.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/error.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The first argument of a Cap row is the control's name as given in the form class, so renaming a
// control there means changing its row here.
constexpr Caption_Row kCSV_Main_F_English[] = {
    Title("CSV data output"),
    Cap("Frame1", "Plate information"),
    Cap("CB_CSV_Ita_Inf", "Settings"),
    Cap("CB_Select", "Select jobs"),
    Cap("Frame2", "Sheet information"),
    Cap("CB_CSV_Sheet_Inf", "Settings"),
    Cap("CB_Sheet", "Select sheets"),
    Cap("CB_Exit", "Cancel"),
};
// Rows for the controls both settings forms share; the titles and the plate form's CB_Exit stand
// in the two tables below.
constexpr Caption_Row kCSV_Inf_English[] = {
    Cap("Label1", "Columns (ticked: written)"),
    Cap("Label2", "Position"),
    Cap("CB_ReList", "Update"),
    Cap("CB_DSave", "Save and close"),
};
constexpr Caption_Row kCSV_Ita_Inf_F_English[] = {Title("CSV plate information"), Cap("CB_Exit", "Cancel")};
constexpr Caption_Row kCSV_Sheet_Inf_English[] = {Title("CSV sheet information")};

}  // namespace

CSV_Main_F_Form::CSV_Main_F_Form() {
  Caption = "CSVデータ出力";
  Move(0, 0, 4800, 3900);
  ScaleWidth = 4680;
  ScaleHeight = 3480;
  Frame1.Caption = "板情報";
  Frame1.Move(120, 120, 4440, 1080);
  CB_CSV_Ita_Inf.Caption = "設定";
  CB_CSV_Ita_Inf.Move(240, 360, 1800, 495);
  CB_Select.Caption = "物件選択";
  CB_Select.Move(2400, 360, 1800, 495);
  Frame2.Caption = "シート情報";
  Frame2.Move(120, 1320, 4440, 1080);
  CB_CSV_Sheet_Inf.Caption = "設定";
  CB_CSV_Sheet_Inf.Move(240, 360, 1800, 495);
  CB_Sheet.Caption = "シート選択";
  CB_Sheet.Move(2400, 360, 1800, 495);
  CB_Exit.Caption = "ｷｬﾝｾﾙ";
  CB_Exit.Move(2760, 2640, 1800, 495);

  Load = [] { Lang_CSV_Main_F(); };
  CB_CSV_Ita_Inf.Click = [] { CSV_Ita_Inf_F->Show(vb::vbModeless); };
  CB_CSV_Sheet_Inf.Click = [] { CSV_Sheet_Inf->Show(vb::vbModeless); };
  CB_Select.Click = [] { Select_CSV_Ita_F->Show(vb::vbModeless); };
  CB_Sheet.Click = [] {
    // Ruza's database is opened before the form: one that is missing or will not open is named, and
    // the form is not shown.
    try {
      NestDB_OpenClose("Open");
    } catch (const helmcam::Error& e) {
      Msg_Text2 = NestDB_Path().string();
      Msg_Show_Failure(128, e, NestDB_Path());
      return;
    }
    Select_CSV_Sheet_F->Show(vb::vbModeless);
  };
  CB_Exit.Click = [this] { vb::Unload(*this); };
}

void Lang_CSV_Main_F() { Apply_Captions(*CSV_Main_F, kCSV_Main_F_English); }

// The flag is kept in sheet_, through which List, Count and Load_Save pick their target, so the
// handlers are written once for both forms.
CSV_Inf_Form::CSV_Inf_Form(bool sheet) : sheet_(sheet) {
  Caption = sheet ? "CSV　シート情報" : "CSV 板情報";
  Move(0, 0, 5400, 6900);
  ScaleWidth = 5280;
  ScaleHeight = 6480;
  Label1.Caption = "出力項目";
  Label1.Move(120, 120, 3000, 255);
  // Several lines can be ticked at a time, while ListIndex still names the one line that CB_ReList
  // moves.
  List1.MultiSelect = 1;
  List1.Move(120, 420, 3360, 5880);
  Label2.Caption = "移動先";
  Label2.Move(3720, 420, 1400, 255);
  CBox_App.Style = 2;
  CBox_App.Move(3720, 720, 1400, 315);
  CB_ReList.Caption = "更 新";
  CB_ReList.Move(3720, 1260, 1400, 495);
  CB_DSave.Caption = "設定保存・終了";
  CB_DSave.Move(3720, 4920, 1440, 495);

  Load = [this] { Form_Load(); };
  List1.Click = [this] { List1_Click(); };
  CB_ReList.Click = [this] { CB_ReList_Click(); };
  CB_DSave.Click = [this] { CB_DSave_Click(); };
}

CSV_Ita_Inf_F_Form::CSV_Ita_Inf_F_Form() : CSV_Inf_Form(false) {
  CB_Exit.Caption = "ｷｬﾝｾﾙ";
  CB_Exit.Move(3720, 5580, 1440, 495);
  // Unloading writes nothing to the table, but it does not undo what CB_ReList has already put
  // into the shared list either.
  CB_Exit.Click = [this] { vb::Unload(*this); };
}

void Lang_CSV_Ita_Inf_F() {
  Apply_Captions(*CSV_Ita_Inf_F, kCSV_Inf_English);
  Apply_Captions(*CSV_Ita_Inf_F, kCSV_Ita_Inf_F_English);
}
void Lang_CSV_Sheet_Inf() {
  Apply_Captions(*CSV_Sheet_Inf, kCSV_Inf_English);
  Apply_Captions(*CSV_Sheet_Inf, kCSV_Sheet_Inf_English);
}

CSV_Col_List& CSV_Inf_Form::List() const { return sheet_ ? CSV_Sheet_List : CSV_Ita_List; }
double& CSV_Inf_Form::Count() const { return sheet_ ? CSV_Sheet_Count : CSV_Ita_Count; }
void CSV_Inf_Form::Load_Save(int16_t mode) const { sheet_ ? CSV_Sheet_LoadSave(mode) : CSV_Ita_LoadSave(mode); }

void CSV_Inf_Form::Form_Load() {
  if (sheet_) {
    Lang_CSV_Sheet_Inf();
  } else {
    Lang_CSV_Ita_Inf_F();
  }
  List_Make();
}

// Stops at the first entry without a name, even below Count(): with a count of 5 and the fourth
// name empty, three lines are shown and count_ is 3. Line i stands for list entry i, and its shown
// position is i + 1.
void CSV_Inf_Form::List_Make() {
  List1.Clear();
  CBox_App.Clear();
  const CSV_Col_List& list = List();
  count_ = 0;
  for (int i = 0; i < static_cast<int>(Count()) && i < CSV_List_Slots; ++i) {
    const CSV_Col_Rec& r = list[static_cast<std::size_t>(i)];
    if (r.Col_Name.empty()) break;
    CBox_App.AddItem(std::to_string(i + 1));
    List1.AddItem("   " + std::to_string(i + 1) + "\t" + vb::Space(6) + r.Col_Name);
    List1.SetSelected(static_cast<int16_t>(i), r.Col_Out == -1);
    ++count_;
  }
  if (count_ > 0) {
    // Going through -1 makes the step to 0 a change of index, whatever index the filling left
    // behind.
    List1.ListIndex = -1;
    List1.ListIndex = 0;
  }
}

// Only the first count_ entries have a line, so the slots after them keep their Col_Out. A tick is
// stored as -1, the value List_Make tests for.
void CSV_Inf_Form::CK_Box() {
  CSV_Col_List& list = List();
  for (int i = 0; i < count_; ++i)
    list[static_cast<std::size_t>(i)].Col_Out = static_cast<int16_t>(List1.Selected(static_cast<int16_t>(i)) ? -1 : 0);
}

void CSV_Inf_Form::List1_Click() {
  if (List1.ListIndex >= 0 && List1.ListIndex < CBox_App.ListCount()) CBox_App.ListIndex = List1.ListIndex;
}

void CSV_Inf_Form::CB_ReList_Click() {
  // Ticks are copied before the move because List_Make rebuilds them from Col_Out; otherwise those
  // changed since the last build would be lost.
  CK_Box();
  CSV_Move_Entry(List(), count_, List1.ListIndex, CBox_App.ListIndex);
  List_Make();
}

// A position picked in CBox_App but not applied with CB_ReList is not saved. After a failure the
// form stays open with its ticks.
void CSV_Inf_Form::CB_DSave_Click() {
  SetteiCSV_OpenClose("Open");
  CK_Box();
  try {
    // SetteiCSV_Opened is -1 when the open worked; with another value Load_Save is not reached.
    if (SetteiCSV_Opened != -1) throw vb::RuntimeError(SetteiCSV_Name);
    Load_Save(1);
  } catch (const helmcam::Error& e) {
    SetteiCSV_OpenClose("Close");
    Msg_Show_Failure(129, e);
    return;
  }
  SetteiCSV_OpenClose("Close");
  vb::MsgBox("設定を保存しました。", vb::vbOKOnly, "確認");
  vb::Unload(*this);
}

}  // namespace mrx6
