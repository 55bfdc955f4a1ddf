// The print forms: Print_F (square, round and secondary items, and the report menu) and PrintBK_F (block
// items). A report run draws each item's sketch on the form's picture Pic1. Print_F is also the report
// menu: the report boxes, the date list and the buttons; the report library attaches their procedures.
#pragma once
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

namespace mrx6 {

class Print_F_Form : public vb::Form {
 public:
  Print_F_Form();
  vb::PictureBox Pic1{this, "Pic1"};

  // One box per report sheet (the sheet table of the report run names which box builds which sheet).
  vb::ControlArray<vb::CheckBox> CBox_Print{this, "CBox_Print", {vb::Range(0, 11)}};
  vb::CheckBox CK_OutTei{this, "CK_OutTei"};  // 定尺ダクト除く
  // 表示㎡: (0) 周長, (1) プラズマ.
  vb::Frame Frame2{this, "Frame2"};
  vb::ControlArray<vb::OptionButton> OB_M2_Select{Frame2, "OB_M2_Select", {0, 1}};
  // The job's input dates, newest first; any number of rows may be chosen.
  vb::ListBox PrintList_Data{this, "PrintList_Data"};
  // 印刷データ一括選択: (0) ON, (1) OFF.
  vb::Frame Frame1{this, "Frame1"};
  vb::ControlArray<vb::CommandButton> CB_CKOnOFF{Frame1, "CB_CKOnOFF", {0, 1}};
  vb::CommandButton CB_Make{this, "CB_Make"};                    // 帳票作成
  vb::CommandButton CB_Excel{this, "CB_Excel"};                  // Excel表示
  vb::CommandButton CB_PrintFlag_Ini{this, "CB_PrintFlag_Ini"};  // 初期値保存
  vb::CommandButton CB_BTotalM2{this, "CB_BTotalM2"};            // 物件㎡一覧
  vb::CommandButton CB_Exit{this, "CB_Exit"};                    // 戻る
  // Headings: (0) 単品図, (1) the count columns, (2) 各総形状数, (6) 作成日; Label2 リスト; Label3 the note.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {0, 1, 2, 6}};
  vb::Label Label2{this, "Label2"};
  vb::Label Label3{this, "Label3"};
};

class PrintBK_F_Form : public vb::Form {
 public:
  PrintBK_F_Form();
  vb::PictureBox Pic1{this, "Pic1"};
};

inline auto& Print_F = vb::DefaultInstance<Print_F_Form>("Print_F");
inline auto& PrintBK_F = vb::DefaultInstance<PrintBK_F_Form>("PrintBK_F");

// The English captions of the report menu when the language is English; nothing changes in Japanese.
void Lang_Print_F();

}  // namespace mrx6
