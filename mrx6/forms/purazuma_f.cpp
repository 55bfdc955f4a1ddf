#include "mrx6/forms/purazuma_f.h"

namespace mrx6 {

namespace {

// The plate labels of the area frame by label index: ① to ⑥, the total, then ⑦ and ⑧, as the kind
// record's plate areas 9-14, the sum, 15 and 16 are shown.
constexpr const char* Purazuma_M2_Captions[9] = {"①", "②", "③", "④", "⑤", "⑥", "合計", "⑦", "⑧"};

}  // namespace

Purazuma_F_Form::Purazuma_F_Form() {
  Caption = "展開";
  Width = 15600;
  Height = 10800;
  ScaleWidth = 15480;
  ScaleHeight = 10290;

  // The plates are drawn in light colours, so the picture is dark.
  Pic1.Move(120, 120, 11400, 8400);
  Pic1.BackColor = vb::vbBlack;
  Pic1.ForeColor = vb::RGB(0, 255, 0);
  VScroll.Move(11520, 120, 255, 8400);
  HScroll.Move(120, 8520, 11400, 255);
  for (vb::ScrollBar* bar : {static_cast<vb::ScrollBar*>(&HScroll), static_cast<vb::ScrollBar*>(&VScroll)}) {
    bar->Min = 0;
    bar->Max = 100;
    bar->SmallChange = 1;
    bar->LargeChange = 10;
  }

  CB_Zoom[0].Caption = "拡大";
  CB_Zoom[0].Move(120, 8880, 1095, 375);
  CB_Zoom[1].Caption = "縮小";
  CB_Zoom[1].Move(1260, 8880, 1095, 375);
  TB_Rate.Move(2400, 8880, 735, 375);
  TB_Rate.Locked = true;

  List1.Move(11880, 120, 3480, 5415);

  F_M2.Caption = "板別㎡";
  F_M2.Move(11880, 5640, 3480, 3255);
  for (int16_t j = 0; j <= 8; ++j) {
    // One row per label: the plate's sign, then its area right-aligned beside it.
    const double top = 300 + 320.0 * j;
    L_M2_Num[j].Caption = Purazuma_M2_Captions[j];
    L_M2_Num[j].Move(120, top, 900, 285);
    L_M2[j].Caption = "";
    L_M2[j].Alignment = 1;
    L_M2[j].Move(1080, top, 2160, 285);
  }

  F_TumaBun.Caption = "ツマ板分割";
  F_TumaBun.Move(3300, 8760, 2400, 1215);
  Frame8.Caption = "分割";
  Frame8.Move(120, 240, 2160, 855);
  CB_TumaBun[0].Caption = "なし";
  CB_TumaBun[0].Move(120, 300, 915, 375);
  CB_TumaBun[1].Caption = "あり";
  CB_TumaBun[1].Move(1110, 300, 915, 375);
}

}  // namespace mrx6
