#include "mrx6/forms/print_f.h"

namespace mrx6 {

namespace {

// Captions of the report boxes by box index, and where each stands: the single-item sheets in the left
// column, the lists in the right one, in the order the menu shows them.
struct Box_Place {
  int16_t box;
  const char* caption;
  double left, top;
};
constexpr Box_Place Box_Places[] = {
    {0, "単品図(角・丸）", 240, 600},
    {7, "単品図（開口詳細）", 240, 960},
    {2, "単品図（ブロック）", 240, 1320},
    {1, "単品図（副資材）", 240, 1680},
    {6, "定尺 リスト", 3600, 600},
    {5, "フランジ リスト", 3600, 960},
    {3, "角ダクト㎡ リスト(周長㎡)", 3600, 1320},
    {10, "角ダクト㎡ リスト(プラズマ㎡)", 3600, 1680},
    {11, "角ダクト㎡ リスト(比較)", 3600, 2040},
    {4, "丸ダクト リスト", 3600, 2400},
    {8, "消耗品リスト（角・FG）", 3600, 2760},
    {9, "消耗品リスト（副資材）", 3600, 3120},
};

void Menu_Label(vb::Label& label, const char* caption, double left, double top, double width) {
  label.Caption = caption;
  label.Move(left, top, width, 255);
}

}  // namespace

Print_F_Form::Print_F_Form() {
  Caption = "印刷用";
  Width = 7800;
  Height = 9000;
  // The report run draws each item's sketch here and carries the picture into the sheet; the user does
  // not see it, and it would cover the report boxes.
  Pic1.Visible = false;

  Menu_Label(Label1[0], "◆  単品図  ◆", 240, 240, 3000);
  Menu_Label(Label2, "◆  リスト  ◆", 3600, 240, 3000);
  for (const Box_Place& b : Box_Places) {
    CBox_Print[b.box].Caption = b.caption;
    CBox_Print[b.box].Move(b.left, b.top, 3300, 300);
  }
  CK_OutTei.Caption = "定尺ダクト除く";
  CK_OutTei.Move(480, 2040, 2800, 300);

  Frame2.Caption = "表示㎡";
  Frame2.Move(240, 2520, 3000, 700);
  OB_M2_Select[0].Caption = "周長";
  OB_M2_Select[0].Move(240, 300, 1200, 300);
  OB_M2_Select[1].Caption = "プラズマ";
  OB_M2_Select[1].Move(1560, 300, 1300, 300);

  Menu_Label(Label1[6], "作成日", 240, 3600, 1500);
  Menu_Label(Label1[2], "各総形状数", 2400, 3600, 1500);
  Menu_Label(Label1[1], "ダクト   ブロック　  副資材", 2400, 3870, 4000);  // under its heading
  PrintList_Data.MultiSelect = 1;
  PrintList_Data.Move(240, 4140, 7000, 2400);
  Menu_Label(Label3, "※　選択された日付のデータが印刷されます。", 240, 6600, 7000);

  Frame1.Caption = "印刷データ一括選択";
  Frame1.Move(240, 6960, 3000, 700);
  CB_CKOnOFF[0].Caption = "ON";
  CB_CKOnOFF[0].Move(240, 280, 1200, 340);
  CB_CKOnOFF[1].Caption = "OFF";
  CB_CKOnOFF[1].Move(1560, 280, 1200, 340);

  CB_Make.Caption = "帳票作成";
  CB_Make.Move(3600, 7020, 1700, 420);
  CB_Excel.Caption = "Excel表示";
  CB_Excel.Move(5460, 7020, 1700, 420);
  CB_PrintFlag_Ini.Caption = "初期値保存";
  CB_PrintFlag_Ini.Move(240, 7860, 1700, 420);
  CB_BTotalM2.Caption = "物件㎡一覧";
  CB_BTotalM2.Move(3600, 7860, 1700, 420);
  CB_Exit.Caption = "戻る";
  CB_Exit.Move(5460, 7860, 1700, 420);
}

PrintBK_F_Form::PrintBK_F_Form() = default;

}  // namespace mrx6
