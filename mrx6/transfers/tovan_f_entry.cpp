/*
 * Runs the take-off form: opening it empties the working tables, stores the chosen jobs, builds
 * their rows and lists them. The list and the stored choice are tied by position alone, so
 * Make_ListTovan and Select_Data_Save read the rows with the same query. The option boxes are
 * followed in the PB_ members, which go back into Hiroi_Setting when the form is left.
 */
#include "mrx6/transfers/tovan_f_entry.h"

#include <string>

#include "mrx6/common/current_job.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/settings_tables.h"
#include "mrx6/common/takeoff_schema.h"
#include "mrx6/forms/select_datamain_f.h"
#include "mrx6/shell/dataapp_form.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/transfers/takeoff_build.h"
#include "mrx6/transfers/takeoff_file.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

// The rows in the order of their key: the list and the stored choice walk them alike.
constexpr const char* Rows_In_Order = "SELECT * FROM 拾い転送_Base ORDER BY 通し番号";

// A chosen row reads "-1" (or "True", as Jet wrote a Boolean into the text of stored jobs).
bool Chosen(const db::Value& v) {
  // A row whose choice is Null counts as not chosen.
  if (v.IsNull()) return false;
  const std::string t = v.AsString();
  return t == "-1" || t == "True";
}

// A column's text fitted to its width, an empty value as blanks.
std::string Cell(const db::Value& v, int32_t width) { return StrCut_M(v.IsNull() ? "" : v.AsString(), width); }

}  // namespace

// The handlers hold this, so the form must stay at its address while its controls can raise
// events.
Tovan_F_Entry::Tovan_F_Entry() {
  Load = [this] { Form_Load(); };
  OB_M2.Click = [this](int16_t i) { OB_M2_Click(i); };
  CK_M2Up.Click = [this] { CK_M2Up_Click(); };
  CK_M2_App.Click = [this] { CK_M2_App_Click(); };
  OB_M2_App.Click = [this](int16_t i) { OB_M2_App_Click(i); };
  CB_CKOnOFF.Click = [this](int16_t i) { CB_CKOnOFF_Click(i); };
  List_Data.Click = [this] { List_Data_Click(); };
  TB_FileName.Click = [this] { TB_FileName_Click(); };
  CB_Send.Click = [this] { CB_Send_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void Tovan_F_Entry::Form_Load() {
  // A stored value other than 1 falls back to the first basis.
  const int16_t basis = Hiroi_Setting[Hiroi_転送M2] == 1 ? 1 : 0;
  OB_M2[basis].Value = true;
  CK_M2Up.Value = Hiroi_Setting[Hiroi_M2制限] == 1 ? vb::vbChecked : vb::vbUnchecked;
  CK_M2_App.Value = Hiroi_Setting[Hiroi_1M2以下の追加] == 1 ? vb::vbChecked : vb::vbUnchecked;
  // Called directly so that the PB_ members match the boxes whether or not setting Value raises
  // Click; the end of this procedure reads one of them.
  CK_M2Up_Click();
  CK_M2_App_Click();

  // Rows left from an earlier opening would be listed among the new ones, so the tables are
  // emptied before the build.
  Delete_Rows(0, "拾い転送_Base", "拾い転送_Base.入力ID");
  Delete_Rows(0, "拾い転送_共板FG", "拾い転送_共板FG.入力ID");
  Delete_Rows(0, "拾い転送_選択物件", "拾い転送_選択物件.選択物件ID");
  {
    db::Transaction tr(Data_Con);
    // The first 0 ends the chosen ids. The place counted from 1 is the 順番 that leads the row keys:
    // the third job's rows start at 30001.
    for (std::size_t k = 0; k < Select_BukkenIDs.size() && Select_BukkenIDs[k] != 0; ++k)
      Data_Con.Execute("INSERT INTO 拾い転送_選択物件 (選択物件ID, 順番) VALUES (?, ?)",
                       {Select_BukkenIDs[k], static_cast<double>(k + 1)});
    tr.Commit();
  }
  // A failed build does not stop the opening: the rows saved before the failing item are listed.
  Takeoff_Make_Rows();
  Make_ListTovan();

  TB_FileName.Text = Select_GenbaName;
  TB_FileName_Click();
  Frame4.Visible = PB_Tovan_05_10_App != 0;
  OB_M2_App[PB_Tovan_05_10_App != 0 ? 1 : 0].Value = true;
}

void Tovan_F_Entry::Make_ListTovan() {
  List_Data.Clear();
  int16_t i = 0;
  db::Recordset rs;
  rs.Open(Data_Con, Rows_In_Order);
  for (; !rs.Eof(); rs.MoveNext()) {
    const db::Value date = rs["日付"].Get();
    const std::string line =
        Cell(rs["現場名"].Get(), 30) + "\t" + vb::Space(8) + Cell(rs["系統"].Get(), 10) + "\t" + vb::Space(1) +
        Cell(rs["単品番号"].Get(), 12) + "\t" + Cell(rs["階"].Get(), 6) + "\t" + vb::Space(1) +
        Cell(rs["形状名"].Get(), 30) + "\t" + vb::Space(1) + Cell(rs["板厚"].Get(), 10) + "\t" + vb::Space(1) +
        Cell(rs["工法"].Get(), 14) + "\t" + vb::Space(1) +
        StrCut_M(date.IsNull() ? "" : Date_Show(date.AsString()), 10) + "\t" + vb::Space(1) +
        Cell(rs["数量"].Get(), 8);
    List_Data.AddItem(line);
    List_Data.SetSelected(i, Chosen(rs["見積選択"].Get()));
    ++i;
  }
  Listed_Count = i;
  // An empty list has no line to put the cursor on, so message 1 is shown instead.
  if (i > 0) {
    List_Data.ListIndex = 0;
  } else {
    Msg_Show(1);
  }
}

void Tovan_F_Entry::Select_Data_Save() {
  db::Transaction tr(Data_Con);
  db::Recordset rs;
  rs.Open(Data_Con, Rows_In_Order);
  for (int16_t i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
    // Rows beyond the end of the list are stored as not chosen.
    rs["見積選択"] = takeoff::Flag(i < List_Data.ListCount() && List_Data.Selected(i));
    rs.Update();
  }
  tr.Commit();
}

void Tovan_F_Entry::Select_Num() {}

// Goes straight into the settings, unlike the two check boxes, which wait in PB_ members until
// CB_Exit_Click.
void Tovan_F_Entry::OB_M2_Click(int16_t index) { Hiroi_Setting[Hiroi_転送M2] = index; }

void Tovan_F_Entry::CK_M2Up_Click() { PB_Tovan_M2 = CK_M2Up.Value != vb::vbUnchecked ? -1 : 0; }

void Tovan_F_Entry::CK_M2_App_Click() { PB_Tovan_05_10_App = CK_M2_App.Value != vb::vbUnchecked ? -1 : 0; }

void Tovan_F_Entry::OB_M2_App_Click(int16_t index) { Frame4.Visible = index == 1; }

// Button 0 chooses every listed line, another index clears them.
void Tovan_F_Entry::CB_CKOnOFF_Click(int16_t index) {
  for (int16_t i = 0; i < static_cast<int16_t>(Listed_Count); ++i) List_Data.SetSelected(i, index == 0);
  Select_Num();
}

void Tovan_F_Entry::List_Data_Click() { Select_Num(); }

// Selects the whole name, so that typing replaces it.
void Tovan_F_Entry::TB_FileName_Click() {
  TB_FileName.SelStart = 0;
  TB_FileName.SelLength = vb::Len(TB_FileName.Text.get());
}

// The options must be in Hiroi_Setting before SAVE, and the form's members are not touched after
// Unload.
void Tovan_F_Entry::CB_Exit_Click() {
  Hiroi_Setting[Hiroi_M2制限] = PB_Tovan_M2 != 0 ? 1 : 0;
  Hiroi_Setting[Hiroi_1M2以下の追加] = PB_Tovan_05_10_App != 0 ? 1 : 0;
  HiroiTensou_LoadSave("SAVE");
  vb::Unload(*this);
  Select_DataMain->Show();
}

void Tovan_F_Install() { Tovan_F.Build_As<Tovan_F_Entry>(); }

}  // namespace mrx6
