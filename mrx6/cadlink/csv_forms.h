// The CSV menu CSV_Main_F ("CSVデータ出力") and the two column-settings forms, one design on two lists:
// CSV_Ita_Inf_F ("CSV 板情報") on CSV_Ita_List and table CSV_Ita, CSV_Sheet_Inf ("CSV　シート情報") on
// CSV_Sheet_List and table CSV_Sheet. A settings form works on the shared list itself: 更 新 copies the
// ticks and moves an entry at once, so an open selection form's next output follows; only 設定保存・終了
// writes the table.
#pragma once
#include <cstdint>

#include "mrx6/cadlink/csv_settings.h"
#include "platform/forms/forms.h"

namespace mrx6 {

class CSV_Main_F_Form : public vb::Form {
 public:
  CSV_Main_F_Form();
  vb::Frame Frame1{this, "Frame1"};  // 板情報
  vb::CommandButton CB_CSV_Ita_Inf{Frame1, "CB_CSV_Ita_Inf"};
  vb::CommandButton CB_Select{Frame1, "CB_Select"};
  vb::Frame Frame2{this, "Frame2"};  // シート情報
  vb::CommandButton CB_CSV_Sheet_Inf{Frame2, "CB_CSV_Sheet_Inf"};
  vb::CommandButton CB_Sheet{Frame2, "CB_Sheet"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};
};

inline auto& CSV_Main_F = vb::DefaultInstance<CSV_Main_F_Form>("CSV_Main_F");

// The column-settings design; `sheet` picks the sheet list and its table.
class CSV_Inf_Form : public vb::Form {
 public:
  explicit CSV_Inf_Form(bool sheet);

  vb::Label Label1{this, "Label1"};
  vb::ListBox List1{this, "List1"};  // a line per entry, ticked when written
  vb::Label Label2{this, "Label2"};
  vb::ComboBox CBox_App{this, "CBox_App"};  // the position to move the selected entry to
  vb::CommandButton CB_ReList{this, "CB_ReList"};
  vb::CommandButton CB_DSave{this, "CB_DSave"};

  // CSV_Ita_List_Make / CSV_Sheet_List_Make.
  void List_Make();
  // CSV_Ita_CK_Box / CSV_Sheet_CK_Box and CSV_Ita_CK / CSV_Sheet_CK: the lines' ticks into Col_Out.
  void CK_Box();
  void Form_Load();
  void List1_Click();
  void CB_ReList_Click();
  void CB_DSave_Click();

 protected:
  CSV_Col_List& List() const;
  double& Count() const;
  void Load_Save(int16_t mode) const;
  bool sheet_;
  int count_ = 0;  // the entries the last build showed
};

class CSV_Ita_Inf_F_Form : public CSV_Inf_Form {
 public:
  CSV_Ita_Inf_F_Form();
  vb::CommandButton CB_Exit{this, "CB_Exit"};  // ｷｬﾝｾﾙ
};

class CSV_Sheet_Inf_Form : public CSV_Inf_Form {
 public:
  CSV_Sheet_Inf_Form() : CSV_Inf_Form(true) {}
};

inline auto& CSV_Ita_Inf_F = vb::DefaultInstance<CSV_Ita_Inf_F_Form>("CSV_Ita_Inf_F");
inline auto& CSV_Sheet_Inf = vb::DefaultInstance<CSV_Sheet_Inf_Form>("CSV_Sheet_Inf");

// English captions (UI language "英語" only).
void Lang_CSV_Main_F();
void Lang_CSV_Ita_Inf_F();
void Lang_CSV_Sheet_Inf();

}  // namespace mrx6
