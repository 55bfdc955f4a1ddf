// Hoon_F (保温設定), the insulation settings of the development settings hub: boxes for the initial
// insulation values and the lining kind, the division of the W plate, the L-size correction and a table
// of "Up" sizes. It keeps no settings: nothing fills the boxes when it opens, 修　正 has no action and
// nothing else in the program reads them. Its handlers (moving between the boxes, 戻　る) belong to the
// development library, which builds it with them (Build_As).
#pragma once

#include "platform/forms/forms.h"

namespace mrx6 {

class Hoon_F_Form : public vb::Form {
 public:
  Hoon_F_Form();

  vb::ControlArray<vb::Frame> Frame12{this, "Frame12", {1}};  // Upサイズ設定
  vb::Frame Frame2{this, "Frame2"};                          // 保温初期値設定
  vb::Frame Frame3{Frame2, "Frame3"};                        // 種別
  vb::Frame Frame1{this, "Frame1"};                          // W板分割設定
  vb::Frame Frame14{this, "Frame14"};                        // L寸補正設定
  vb::PictureBox Picture1{Frame12[1], "Picture1"};
  // One array over the frames: 0-7 the Up sizes A-H lined inside, 8-15 lined outside, 16 and 17 the
  // L-size correction inside and outside, 18-20 the W-plate division, 21 the insulation thickness.
  vb::ControlArray<vb::TextBox> TB_Hoon{this, "TB_Hoon", {vb::Range(0, 21)}};
  vb::ControlArray<vb::OptionButton> OB_HariKind{Frame3, "OB_HariKind", {vb::Range(0, 1)}};  // 内貼, 外貼
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 23)}};
  vb::CommandButton CB_RePair{this, "CB_RePair"};  // 修　正
  vb::CommandButton CB_Exit{this, "CB_Exit"};      // 戻　る
};

inline auto& Hoon_F = vb::DefaultInstance<Hoon_F_Form>("Hoon_F");

}  // namespace mrx6
