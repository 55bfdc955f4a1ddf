// The MRX4 transfer's forms with their procedures: SelectPurazuma_F lists the transfer groups of the job
// (one material and thickness class with developed, not yet transferred items) and opens the chosen
// group's item sets; frmMRX変換 runs the transfer and, on 戻る after a run, has the selection form flag
// the items that the run wrote; SelectCheck_F clears the flag of whole groups so that they go again.
//
//   Menu_Hooks.MRX4_Select(0);   // the main menu's MRX4転送 with a job chosen: the group list
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/forms/mrx4_select_f.h"
#include "mrx6/transfers/transfer_run.h"

namespace mrx6 {

// The thickness condition of a class text: "1.2以下" "<=5", "1.5以上" ">=6", any other class "".
std::string Ita_Jouken_Of(const std::string& class_text);

// A line of a group list: the material id as text and the class text as 板厚区分 holds it.
struct MRX4_Group_Row {
  std::string zai;
  std::string ita;
};

// What the last completed run wrote, kept for the flag pass of 戻る; cleared when a run starts.
struct MRX4_Last_Run {
  bool done = false;      // a run completed and copied its files
  bool at_limit = false;  // it stopped with items left because the item file was full
  mrx4::MRX4_Run_Result result;
};
extern MRX4_Last_Run MRX4_Last;

class SelectPurazuma_F_Entry : public SelectPurazuma_F_Form {
 public:
  SelectPurazuma_F_Entry();

  std::vector<MRX4_Group_Row> Rows;  // row i describes line i

  void SelectList_Make(int16_t unused);
  // Pattern 1 flags the items that the last run wrote (MRX4_Last) within the group; pattern 2 clears the
  // flag on every item of the group and rebuilds the list; any other pattern does nothing.
  void MRX_Check(int16_t zai, const std::string& jouken, int16_t pattern);

  void Form_Load();
  void CB_Send_Click();
  void CB_Reset_Click();
  void CB_TenkaiInf_Click();
  void CB_Exit_Click();
};

class SelectCheck_F_Entry : public SelectCheck_F_Form {
 public:
  SelectCheck_F_Entry();

  std::vector<MRX4_Group_Row> Rows;

  void SelectRepairList_Make(int16_t unused);
  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
};

class frmMRX変換_Entry : public frmMRX変換_Form {
 public:
  frmMRX変換_Entry();

  // The nine settings files; false, after a message naming it, when a folder file is missing.
  bool 変換設定_取込();
  void Form_Load();
  void cmd変換開始_Click();
  void cmd変換設定_Click();
  void cmd戻る_Click();
  void Form_Unload(int16_t& Cancel);
};

// The MRX4 menu program's command line: program and arguments, "{folder}" in them standing for
// MRX4_Folder (a compatibility runner and {folder}/menu.exe, or a native program). Empty: none is set,
// and the start after a transfer reports the program as missing.
extern std::vector<std::string> MRX4_Menu_Command;

// Builds the three forms with their procedures and gives the main menu its MRX4 entry.
void MRX4_Select_Install();

void Reset_MRX4_Select_State();

}  // namespace mrx6
