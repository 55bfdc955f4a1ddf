// DataCopy_F (コピーする物件の選択): the choice of the jobs a data-folder extract keeps. Every job of the
// job database is listed, newest first; 選択 leaves the ids of the selected rows in Copy_Keep_IDs. Opened
// by 作成 of an extract whose jobs were not chosen yet, it holds that copy's folder name: 選択 then makes
// the extract, 戻る leaves it unmade and says so.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/form.h"

namespace mrx6 {

class DataCopy_F_Form : public vb::Form {
 public:
  DataCopy_F_Form();

  // Column headings above the list, numbered as designed (left to right 0, 1, 3, 4, 2, 6).
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 4), 6}};
  vb::ListBox List_Data{this, "List_Data"};
  vb::CommandButton CB_Load{this, "CB_Load"};  // 選　択
  vb::CommandButton CB_Exit{this, "CB_Exit"};  // 戻　る

  // The ﾃﾞｰﾀＩＤ of each list row, at the row's index.
  std::vector<double> Row_IDs;
  // The folder name of the extract that waits for the choice; none when the chooser was opened to choose
  // only.
  std::optional<std::string> Copy_After_Choice;

  void Form_Load();
  void CB_Load_Click();
  void CB_Exit_Click();
};

inline auto& DataCopy_F = vb::DefaultInstance<DataCopy_F_Form>("DataCopy_F");

// The job chooser's English captions, from its load; acts only in English.
void Lang_DataCopy_F();

}  // namespace mrx6
