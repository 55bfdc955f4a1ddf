// Purazuma_F (展開), the development window: the picture the developed plates of one part are drawn in,
// the trace list of what was drawn, the zoom buttons and scroll bars of the picture, and the frame of
// plate areas. The window's option frames and value boxes come with the window's own handlers; the
// drawing's zoom and scroll handlers belong to the development library, which builds the form with them.
#pragma once

#include "platform/forms/forms.h"

namespace mrx6 {

class Purazuma_F_Form : public vb::Form {
 public:
  Purazuma_F_Form();

  // The drawing: twips, dark background, y down; the base line of the drawing stands 200 units per
  // millimetre of scale above its bottom edge.
  vb::PictureBox Pic1{this, "Pic1"};
  vb::HScrollBar HScroll{this, "HScroll"};
  vb::VScrollBar VScroll{this, "VScroll"};
  // One line per drawn outline move and a closure line per plate.
  vb::ListBox List1{this, "List1"};
  vb::ControlArray<vb::CommandButton> CB_Zoom{this, "CB_Zoom", {vb::Range(0, 1)}};  // 拡大, 縮小
  vb::TextBox TB_Rate{this, "TB_Rate"};  // the view scale after a zoom
  // 板別㎡: the area of each plate of the shown part; labels 0-5 ① to ⑥, 6 合計, 7 ⑦, 8 ⑧.
  vb::Frame F_M2{this, "F_M2"};
  vb::ControlArray<vb::Label> L_M2_Num{F_M2, "L_M2_Num", {vb::Range(0, 8)}};
  vb::ControlArray<vb::Label> L_M2{F_M2, "L_M2", {vb::Range(0, 8)}};
  // Which face of the sheet the pattern is shown from, and for items of several parts which part.
  vb::Label L_Mode{this, "L_Mode"};
  // The joining-seam allowances of the item, S (0) and W (1): of box bodies, and of divided end plates.
  vb::ControlArray<vb::TextBox> TB_Box_TunagiHaze{this, "TB_Box_TunagiHaze", {vb::Range(0, 1)}};
  vb::ControlArray<vb::TextBox> TB_TunagiH_Siro{this, "TB_TunagiH_Siro", {vb::Range(0, 1)}};
  // ツマ板分割: whether the end plate is taken whole (0 "なし") or in two pieces (1 "あり").
  vb::Frame F_TumaBun{this, "F_TumaBun"};
  vb::Frame Frame8{F_TumaBun, "Frame8"};
  vb::ControlArray<vb::CommandButton> CB_TumaBun{Frame8, "CB_TumaBun", {vb::Range(0, 1)}};
};

inline auto& Purazuma_F = vb::DefaultInstance<Purazuma_F_Form>("Purazuma_F");

}  // namespace mrx6
