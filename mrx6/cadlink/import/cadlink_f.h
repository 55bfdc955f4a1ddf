// CADLink_F (CADLink): the members a CAD-link reader put into LINKBUZAI, one line each with its shape
// text, for the user to choose which to transfer; 転送開始 imports the chosen ones into the current job.
// The window also writes the text list of the members and, for Revit data, takes the standard lengths of
// the straight-duct conversion.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace mrx6 {

// What one list entry stands for: its number as text, the system name and number and the shape text as
// the list shows them, and the key of its LINKBUZAI row, by which the import finds the entry of a row.
struct CADLink_RowText_Rec {
  std::string No;
  std::string Keitou_Name;
  std::string Keitou_No;
  std::string Shape_Name;
  int64_t Key = 0;
};
// One per list entry, in list order; cleared at every filling.
extern std::vector<CADLink_RowText_Rec> CADLink_RowText;
// The index of the last list entry; -1 for an empty table.
extern double CADLink_ListLast;

// The list line of a member: the system name (cut to 16 bytes with six blanks after it), the number (cut
// to 6), the shape text (cut to 30), each after two blanks, joined by tabs, and a tab and two blanks.
std::string CADLink_ListLine(const std::string& name, const std::string& number, const std::string& shape);

class CADLink_F_Form : public vb::Form {
 public:
  CADLink_F_Form();

  vb::ListBox List_Data{this, "List_Data"};
  vb::Label L_Max_Num{this, "L_Max_Num"};
  // 0-2, 4 the column headings; 3 the note, hidden when the window loads.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 4)}};
  vb::Frame Frame1{this, "Frame1"};  // "CADLinkデータ一括選択"
  vb::ControlArray<vb::CommandButton> CB_CKOnOFF{Frame1, "CB_CKOnOFF", {0, 1}};
  vb::CommandButton CB_Start{this, "CB_Start"};
  vb::CommandButton CB_Log{this, "CB_Log"};
  vb::CommandButton CB_Check{this, "CB_Check"};
  vb::CommandButton CB_Inf_Chg{this, "CB_Inf_Chg"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};
  vb::Frame F_Teisyaku{this, "F_Teisyaku"};  // "定尺選択", for Revit data
  vb::CheckBox CK_Tei_Flag{F_Teisyaku, "CK_Tei_Flag"};
  // (0) and (2) the first and second 共板 lengths, (1) and (3) the FG lengths.
  vb::ControlArray<vb::TextBox> TB_CAD_Tei_Size{F_Teisyaku, "TB_CAD_Tei_Size", {vb::Range(0, 3)}};
  vb::ControlArray<vb::Label> Label2{F_Teisyaku, "Label2", {0, 1}};  // "共板", "FG"

  // Rebuilds the list from LINKBUZAI and chooses every entry; when BUZAI.MDB cannot be opened the list
  // keeps what it showed.
  void SelectList_Make();
  void Form_Load();
  void CB_Start_Click();
  void CB_CKOnOFF_Click(int16_t Index);
  void CB_Log_Click();
  void CB_Check_Click();
  void CB_Inf_Chg_Click();
  void CB_Exit_Click();
};

inline auto& CADLink_F = vb::DefaultInstance<CADLink_F_Form>("CADLink_F");

// Chooses (-1) or clears (0) every entry of the list.
void CADLink_ListSelect(int16_t state);

// The English captions of the window.
void Lang_CADLink_F();

void Reset_CADLink_F_State();

}  // namespace mrx6
