// 展開設定_F (展開設定), the hub of the development settings: framed buttons, each with a short description
// under it, that show the settings dialogs modeless, and 戻る. It holds no settings itself. The frame
// 丸ダクト設定 is hidden until the menu or the development window shows the hub with it. The buttons'
// handlers belong to the development library, which builds the hub with them (Build_As).
#pragma once

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開設定_F_Form : public vb::Form {
 public:
  展開設定_F_Form();

  vb::Frame Frame1{this, "Frame1"};  // ハゼ設定
  vb::CommandButton CB_HazeZai{Frame1, "CB_HazeZai"};
  vb::CommandButton CB_HazeCut{Frame1, "CB_HazeCut"};
  vb::Frame Frame3{this, "Frame3"};  // 接合部設定
  vb::CommandButton CB_SetuSize{Frame3, "CB_SetuSize"};
  vb::CommandButton CB_TyokuSun{Frame3, "CB_TyokuSun"};
  vb::CommandButton CB_KoubaiCut{Frame3, "CB_KoubaiCut"};
  vb::CommandButton CB_UtiTomo{Frame3, "CB_UtiTomo"};
  vb::Frame Frame4{this, "Frame4"};  // 形状別サイズ設定
  vb::CommandButton CB_KeiInf{Frame4, "CB_KeiInf"};
  vb::CommandButton CB_Tuma{Frame4, "CB_Tuma"};
  vb::Frame Frame5{this, "Frame5"};  // 板取設定
  vb::CommandButton CB_ItaSet{Frame5, "CB_ItaSet"};
  vb::CommandButton CB_ItaSetBox{Frame5, "CB_ItaSetBox"};
  vb::CommandButton CB_ItaSetBL{Frame5, "CB_ItaSetBL"};
  vb::Frame Frame6{this, "Frame6"};  // ネスティング設定
  vb::CommandButton CB_MarkingInf{Frame6, "CB_MarkingInf"};
  vb::CommandButton CB_ItaSize{Frame6, "CB_ItaSize"};
  vb::CommandButton CB_EnkoBun{Frame6, "CB_EnkoBun"};
  vb::CommandButton CB_Setudan{Frame6, "CB_Setudan"};
  vb::CommandButton CB_Heibei{Frame6, "CB_Heibei"};
  vb::CommandButton CB_Kirihaba{Frame6, "CB_Kirihaba"};
  vb::CommandButton CB_Rib{Frame6, "CB_Rib"};
  vb::Frame Frame7{this, "Frame7"};  // ダクトサイズ設定
  vb::CommandButton CB_SizeHosei{Frame7, "CB_SizeHosei"};
  vb::CommandButton CB_LSunHosei{Frame7, "CB_LSunHosei"};
  vb::Frame Frame9{this, "Frame9"};  // 丸ダクト設定
  vb::CommandButton Command3{Frame9, "Command3"};
  vb::Frame F_Hoon{this, "F_Hoon"};  // 保温設定
  vb::CommandButton CB_Hoon{F_Hoon, "CB_Hoon"};
  // The description under each button, in the order of the hub's buttons above (CB_Rib has none).
  vb::ControlArray<vb::Label> L_Size{this, "L_Size", {vb::Range(0, 19)}};
  vb::CommandButton CB_Exit{this, "CB_Exit"};  // 戻る
};

inline auto& 展開設定_F = vb::DefaultInstance<展開設定_F_Form>("展開設定_F");

// The hub's English captions (under the English UI only); its Form_Load calls nothing else.
void Lang_展開設定_F();

}  // namespace mrx6
