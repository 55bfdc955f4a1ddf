// CADLink_SOFT_F (CADリンクファイル選択): where a CAD-link import begins. The user picks the CAD program
// whose export is to be read and then the file; the window starts that program's reader, which fills
// LINKBUZAI, and hands over to the CAD-link list window. The readers of the other programs and the list
// window belong to their own modules and are reached through CADLink_Hooks.
#pragma once
#include <functional>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

// The procedures of other modules this window calls; an empty hook does nothing.
struct CADLink_Hooks_Type {
  std::function<void()> SelectList_Make;   // CADLink_F.SelectList_Make 0, then CADLink_F shown modeless
  std::function<bool()> ErrList_Visible;   // whether the error list window CADLinkERR_F is visible
  std::function<void()> DAITEC_Show;       // the Tfas settings window, where the Tfas run continues
  std::function<void()> PowerSP_Read;
  std::function<void()> XML_Read;          // Revit
  std::function<void()> Rebro_Run;         // unpack, read, clean up
  std::function<void()> CSVLink_Read;
  std::function<void()> SelectList_Rebuild;  // CADLink_F.SelectList_Make after the settings changed
};
extern CADLink_Hooks_Type CADLink_Hooks;

// The Rebro reader's unpack folder, set by the Rebro button.
extern std::string Rebro_WorkFolder;

class CADLink_SOFT_F_Form : public vb::Form {
 public:
  CADLink_SOFT_F_Form();

  // 4 the heading; 0 the openings note; 1, 2 the Rebro note.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {0, 1, 2, 4}};
  vb::CommandButton CB_Select{this, "CB_Select"};      // CADEWA
  vb::CommandButton CB_Dai{this, "CB_Dai"};            // Tfas
  vb::CommandButton CB_Power_SP{this, "CB_Power_SP"};  // POWER_SP
  vb::CommandButton CB_Revit{this, "CB_Revit"};
  vb::CommandButton CB_Rebro{this, "CB_Rebro"};
  vb::CommandButton CB_CSV{this, "CB_CSV"};
  vb::CommandButton CB_Inf_Chg{this, "CB_Inf_Chg"};    // 設定変更
  vb::CommandButton CB_Exit{this, "CB_Exit"};          // ｷｬﾝｾﾙ

  // The list rebuilt from LINKBUZAI and shown; this window unloaded. Works when it is not loaded too.
  void CADLink_転送();
  void CADLink_CADEWA_Main();
  void CADLink_DAITEC_Main();
  void CADLink_Revit_Main();  // the CSV reader, as the button's old name says otherwise

 private:
  void Form_Load();
  // The Open dialog with `filter`; the chosen path, or empty after the cancel message.
  std::string Choose(const std::string& filter);
  // After a reader: on to the list unless the error list window is showing its texts.
  void After_Reader();
  void CB_Select_Click();
  void CB_Dai_Click();
  void CB_Power_SP_Click();
  void CB_Revit_Click();
  void CB_Rebro_Click();
  void CB_CSV_Click();

  std::string initial_folder_;  // the program folder from the second dialog on
};

inline auto& CADLink_SOFT_F = vb::DefaultInstance<CADLink_SOFT_F_Form>("CADLink_SOFT_F");

// The English captions of the window.
void Lang_CADLink_SOFT_F();

void Reset_CADLink_Soft_State();

}  // namespace mrx6
