/*
 * Lays out the job selection form: the date filter at the top, the job list with its column
 * headings in the middle and the buttons at the bottom. Places inside a frame count from that
 * frame's corner, so moving a frame carries its controls along. The lists and date boxes are left
 * empty here.
 */
#include "mrx6/forms/select_datamain_f.h"

#include "mrx6/common/list_heads.h"

namespace mrx6 {

// The buttons' places are relative to the frame, so the array must have been created with this
// frame as its parent and must hold indexes 0 and 1.
void CKOnOFF_Lay_Out(vb::Frame& frame, vb::ControlArray<vb::CommandButton>& buttons, double left, double top) {
  frame.Caption = "転送データ一括選択";
  frame.Move(left, top, 2055, 855);
  buttons[0].Caption = "ON";
  buttons[0].Move(120, 300, 855, 375);
  buttons[1].Caption = "OFF";
  buttons[1].Move(1080, 300, 855, 375);
}

Select_DataMain_Form::Select_DataMain_Form() {
  Caption = "物件一括選択";
  Move(0, 0, 12600, 8400);

  Frame1.Caption = "日付選択";
  Frame1.Move(120, 120, 7800, 1455);
  OB_Date[0].Caption = "なし";
  OB_Date[0].Move(120, 300, 855, 255);
  OB_Date[1].Caption = "あり";
  OB_Date[1].Move(120, 660, 855, 255);
  F_Date.Caption = "日付範囲選択";
  F_Date.Move(1080, 180, 5040, 1155);
  for (int16_t side = 0; side <= 1; ++side) {
    const double top = 300 + side * 420.0;
    Label_Date[side].Caption = side == 0 ? "開始" : "終了";
    // Labels stand 60 lower than the boxes of their row, to line their text up with the text in
    // the taller boxes.
    Label_Date[side].Move(120, top + 60, 495, 255);
    CBox_Year[side].Move(660, top, 1095, 300);
    CBox_Month[side].Move(2160, top, 735, 300);
    CBox_Day[side].Move(3300, top, 735, 300);
    static const char* const units[] = {"年", "月", "日"};
    static const double unit_left[] = {1800, 2940, 4080};
    for (int u = 0; u < 3; ++u) {
      // Indexes 0 and 1 are taken by the row titles, so the units start at 2, three to a row: 日 of
      // the end row is 2 + 3 + 2 = 7.
      vb::Label& l = Label_Date[static_cast<int16_t>(2 + side * 3 + u)];
      l.Caption = units[u];
      l.Move(unit_left[u], top + 60, 255, 255);
    }
  }
  CB_ReList.Caption = "リスト更新";
  CB_ReList.Move(6240, 480, 1395, 495);

  CKOnOFF_Lay_Out(Frame2, CB_CKOnOFF, 8040, 120);

  F_Print_Total.Caption = "表示㎡選択";
  F_Print_Total.Move(10200, 120, 2175, 855);
  OB_M2[0].Caption = "周長";
  OB_M2[0].Move(120, 360, 855, 255);
  OB_M2[1].Caption = "プラズマ";
  OB_M2[1].Move(1080, 360, 1035, 255);
  F_Print_Total.Visible = false;

  Label1[0].Caption = "物件選択";
  Label1[0].Move(120, 1680, 1200, 255);
  static const char* const headings[] = {"物件番号", "現場名", "階", "系統", "日付", "仕様", "角ダクト総本数"};
  static const double heading_left[] = {240, 1920, 5040, 5880, 7080, 8520, 10200};
  for (int16_t i = 0; i < 7; ++i) {
    Label1[static_cast<int16_t>(i + 1)].Caption = headings[i];
    // The common width of 1500 overlaps close neighbours: 階 would reach from 5040 to 6540, past 系統
    // at 5880. The headings are therefore handed on to Heads_Side_By_Side below.
    Label1[static_cast<int16_t>(i + 1)].Move(heading_left[i], 1980, 1500, 255);
  }
  List_Data.MultiSelect = 1;
  List_Data.Move(120, 2280, 12240, 4920);
  std::vector<vb::Label*> heads;
  for (int16_t i = 1; i <= 7; ++i) heads.push_back(&Label1[i]);
  // The limit is the list's right edge, its left 120 plus its width 12240. Change it together with
  // the Move of List_Data.
  Heads_Side_By_Side(heads, 120 + 12240);
  CB_Select.Caption = "選　択";
  CB_Select.Move(8880, 7320, 1575, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(10680, 7320, 1575, 495);
}

}  // namespace mrx6
