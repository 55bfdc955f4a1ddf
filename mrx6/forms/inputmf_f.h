// InputMF_F, the entry form of secondary materials and round fittings: the item number, the kind buttons
// of the four groups, the plate and angle choices, and the sketch Pic1 that holds the size boxes and the
// option frames each kind shows. The figure layer moves its size boxes onto the sketch, clears and resets
// them and labels them by the slot map; the secondary-material entry attaches the handlers.
#pragma once
#include <vector>

#include "mrx6/forms/entry_sizes.h"
#include "platform/forms/form.h"

namespace mrx6 {

class InputMF_F_Form : public vb::Form, public Sized_Form {
 public:
  InputMF_F_Form();

  // The controls only some kinds show; hidden until a kind button shows its own.
  std::vector<vb::Control*> Kind_Controls();

  // Job header.
  vb::Label L_BName{this, "L_BName"};  // 現場名
  vb::Label L_BCode{this, "L_BCode"};  // 物件No
  vb::ControlArray<vb::Label> LB_Keitou{this, "LB_Keitou", {0, 1}};  // 系統

  // Item number: letters and digits, then a number.
  vb::Frame Frame3{this, "Frame3"};  // "単品No."
  vb::TextBox TB_TanpinNbr1{Frame3, "TB_TanpinNbr1"};
  vb::Label Label9{Frame3, "Label9"};  // "-"
  vb::TextBox TB_TanpinNbr2{Frame3, "TB_TanpinNbr2"};
  vb::CommandButton CB_ReDel{this, "CB_ReDel"};  // "修正・削除"

  vb::ControlArray<vb::Frame> F_Siyo{this, "F_Siyo", {0}};  // "仕様"
  vb::TextBox TB_Siyo{F_Siyo[0], "TB_Siyo"};

  // The kind buttons of the four groups. CB_FG holds the flange-type buttons (no index 2) and, in F_Hoka,
  // the hood, net and canvas buttons.
  vb::Frame F_Maru_Pz{this, "F_Maru_Pz"};  // "丸ﾀﾞｸﾄ－ﾌﾟﾗｽﾞﾏ切断"
  vb::ControlArray<vb::CommandButton> CB_Maru{F_Maru_Pz, "CB_Maru", {vb::Range(0, 5)}};
  vb::Frame F_Maru_Kisei{this, "F_Maru_Kisei"};  // "丸ﾀﾞｸﾄ-既製品"
  vb::ControlArray<vb::CommandButton> CB_Maru_Kisei{F_Maru_Kisei, "CB_Maru_Kisei", {vb::Range(0, 23)}};
  vb::Frame F_Fureki{this, "F_Fureki"};  // "フレキ類"
  vb::ControlArray<vb::CommandButton> CB_Fureki{F_Fureki, "CB_Fureki", {vb::Range(0, 1)}};
  vb::Frame F_FG{this, "F_FG"};      // "フランジ類"
  vb::Frame F_Hoka{this, "F_Hoka"};  // "その他"
  vb::ControlArray<vb::CommandButton> CB_FG{F_FG, "CB_FG", {0, 1, vb::Range(3, 9), 21, 31, 41}};

  // Ends of a ready-made round fitting: method, angle material and angle size of ends C1 to C4.
  vb::Frame F_Maru_Kisei_Kouhou{this, "F_Maru_Kisei_Kouhou"};  // "丸-接続設定"
  vb::ControlArray<vb::Label> LB_C{F_Maru_Kisei_Kouhou, "LB_C", {vb::Range(0, 3)}};
  vb::ControlArray<vb::Label> Label11{F_Maru_Kisei_Kouhou, "Label11", {vb::Range(0, 2)}};  // headings
  vb::ControlArray<vb::ComboBox> CB_Kisei_Kouhou{F_Maru_Kisei_Kouhou, "CB_Kisei_Kouhou", {vb::Range(0, 3)}};
  vb::ControlArray<vb::ComboBox> CB_Kisei_Angle_Zai{F_Maru_Kisei_Kouhou, "CB_Kisei_Angle_Zai", {vb::Range(0, 3)}};
  vb::ControlArray<vb::ComboBox> CB_Kisei_Angle_Size{F_Maru_Kisei_Kouhou, "CB_Kisei_Angle_Size", {vb::Range(0, 3)}};

  vb::Frame F_Teppan{this, "F_Teppan"};  // "鉄板"
  vb::ControlArray<vb::Label> Label12{F_Teppan, "Label12", {vb::Range(0, 1)}};  // "材質", "板厚"
  vb::ComboBox CB_Tepp_Zai{F_Teppan, "CB_Tepp_Zai"};
  vb::ComboBox CB_Tepp_Size{F_Teppan, "CB_Tepp_Size"};
  vb::Frame F_Angle{this, "F_Angle"};  // "ｱﾝｸﾞﾙ"
  vb::ComboBox CB_Angle_Zai{F_Angle, "CB_Angle_Zai"};
  vb::ComboBox CB_Angle_Size{F_Angle, "CB_Angle_Size"};

  vb::CommandButton CB_Out{this, "CB_Out"};        // 登録 / 修正
  vb::CommandButton CB_Print{this, "CB_Print"};    // "印刷(&P)"
  vb::CommandButton CB_Cancel{this, "CB_Cancel"};  // "戻る"
  vb::ControlArray<vb::Label> L_Kg{this, "L_Kg", {vb::Range(0, 1)}};  // "重量" and the weight

  // The sketch, with the size boxes, their labels, the "×" signs and the option frames on it.
  vb::PictureBox Pic1{this, "Pic1"};
  // Entry boxes 0-12, the quantity 13 and the spare box 99; labels 0-12, 22 and the spare label 99.
  vb::ControlArray<vb::TextBox> Size{Pic1, "Size", {vb::Range(0, 13), 99}};
  vb::ControlArray<vb::Label> LabelN{Pic1, "LabelN", {vb::Range(0, 12), 22, 99}};
  vb::ControlArray<vb::Label> Fugou{Pic1, "Fugou", {vb::Range(0, 5)}};  // "×"

  vb::Frame F_Maru_Bun{Pic1, "F_Maru_Bun"};  // "分割数"
  vb::ComboBox CB_Maru_Bun{F_Maru_Bun, "CB_Maru_Bun"};
  vb::Frame F_Maru_Kouhou{Pic1, "F_Maru_Kouhou"};  // "工法"
  vb::ComboBox CB_Maru_Kouhou{F_Maru_Kouhou, "CB_Maru_Kouhou"};
  vb::Label L_Set_Siro{Pic1, "L_Set_Siro"};  // "接続ｼﾛ"
  vb::TextBox TB_Set_Siro{Pic1, "TB_Set_Siro"};

  vb::Frame F_FG_Ana{Pic1, "F_FG_Ana"};  // "穴"
  vb::ControlArray<vb::OptionButton> OB_Ana{F_FG_Ana, "OB_Ana", {vb::Range(0, 1)}};  // "有", "無"
  vb::Frame F_FG_Number{Pic1, "F_FG_Number"};  // "形状設定"
  vb::ControlArray<vb::CommandButton> CBs_Number{F_FG_Number, "CBs_Number", {vb::Range(0, 4)}};
  vb::Frame F_Ana_Size{Pic1, "F_Ana_Size"};  // "穴ｻｲｽﾞ設定"
  vb::ControlArray<vb::ComboBox> CB_Ana_Size{F_Ana_Size, "CB_Ana_Size", {vb::Range(0, 1)}};
  vb::Label LB_Ana1{F_Ana_Size, "LB_Ana1"};
  vb::Label LB_Ana2{F_Ana_Size, "LB_Ana2"};
  vb::Frame F_Ana_Point{Pic1, "F_Ana_Point"};  // "穴位置設定"
  vb::ControlArray<vb::ComboBox> CB_Ana_Point{F_Ana_Point, "CB_Ana_Point", {vb::Range(0, 1)}};
  vb::Label L_Ana_Pich{Pic1, "L_Ana_Pich"};  // "穴ﾋﾟｯﾁ"
  vb::TextBox TB_Ana_Pich{Pic1, "TB_Ana_Pich"};
  vb::Frame F_Ana_Basyo{Pic1, "F_Ana_Basyo"};  // "ﾎﾞﾙﾄ穴場所"
  vb::ComboBox CB_Ana_Basyo{F_Ana_Basyo, "CB_Ana_Basyo"};
  vb::Frame F_Ana_Kazu{Pic1, "F_Ana_Kazu"};  // "ﾎﾞﾙﾄ穴数"
  vb::ComboBox CB_Ana_Kazu{F_Ana_Kazu, "CB_Ana_Kazu"};
  vb::Frame F_Sukima{Pic1, "F_Sukima"};  // "隙間"
  vb::ControlArray<vb::CommandButton> CB_Sukima{F_Sukima, "CB_Sukima", {vb::Range(0, 1)}};
  vb::Frame F_Asi_Kazu{Pic1, "F_Asi_Kazu"};  // "足数"
  vb::ControlArray<vb::CommandButton> CBs_Asi{F_Asi_Kazu, "CBs_Asi", {vb::Range(0, 1)}};

  vb::Frame F_Hood{Pic1, "F_Hood"};  // "ﾌｰﾄﾞ設定"
  vb::ComboBox CB_Hood_Kata{F_Hood, "CB_Hood_Kata"};
  vb::ComboBox CB_Hood_Kuchi{F_Hood, "CB_Hood_Kuchi"};
  vb::ComboBox CB_Hood_Siage{F_Hood, "CB_Hood_Siage"};
  vb::ComboBox CB_Hood_Bun{F_Hood, "CB_Hood_Bun"};

  // The net's four choices, each option group in a frame of its own inside F_Ami.
  vb::Frame F_Ami{Pic1, "F_Ami"};  // "金網設定"
  vb::Frame F_Ami_Zai{F_Ami, "F_Ami_Zai"};
  vb::ControlArray<vb::OptionButton> OB_Ami_Zai{F_Ami_Zai, "OB_Ami_Zai", {vb::Range(0, 1)}};
  vb::Frame F_Ami_Kata{F_Ami, "F_Ami_Kata"};
  vb::ControlArray<vb::OptionButton> OB_Ami_Kata{F_Ami_Kata, "OB_Ami_Kata", {vb::Range(0, 2)}};
  vb::Frame F_Ami_Kouhou{F_Ami, "F_Ami_Kouhou"};
  vb::ControlArray<vb::OptionButton> OB_Ami_Kouhou{F_Ami_Kouhou, "OB_Ami_Kouhou", {vb::Range(0, 1)}};
  vb::Frame F_Ami_Ho{F_Ami, "F_Ami_Ho"};
  vb::ControlArray<vb::OptionButton> OB_Ami_Ho{F_Ami_Ho, "OB_Ami_Ho", {vb::Range(0, 3)}};

  vb::Frame F_Kyan{Pic1, "F_Kyan"};  // "ｷｬﾝﾊﾞｽ設定"
  vb::ComboBox CB_Kyan_Zai{F_Kyan, "CB_Kyan_Zai"};
  vb::ComboBox CB_Kyan_Spec{F_Kyan, "CB_Kyan_Spec"};
  // Joints ① and ② of a canvas joint.
  vb::ControlArray<vb::ComboBox> CB_Kuti{F_Kyan, "CB_Kuti", {vb::Range(0, 1)}};
  vb::ControlArray<vb::Label> LB_Kuti{F_Kyan, "LB_Kuti", {vb::Range(0, 1)}};  // "①", "②"

  vb::Frame F_Fureki_Set{Pic1, "F_Fureki_Set"};  // "ﾌﾚｷ設定"
  vb::ComboBox CB_Fureki_Zai{F_Fureki_Set, "CB_Fureki_Zai"};  // 種類
  vb::ComboBox CB_Fureki_L{F_Fureki_Set, "CB_Fureki_L"};      // 長さ(ｍ)
  vb::Frame F_KakuMaru{Pic1, "F_KakuMaru"};  // never shown

  vb::ControlArray<vb::Label> Label10{Pic1, "Label10", {vb::Range(0, 1)}};  // "内  径", "ﾎﾞﾙﾄ穴径"
  vb::Label LB_Name{Pic1, "LB_Name"};
  vb::Label LB_Label{Pic1, "LB_Label"};  // "※Ｗ１・Ｈ１はﾀﾞｸﾄｻｲｽﾞ"
};

inline auto& InputMF_F = vb::DefaultInstance<InputMF_F_Form>("InputMF_F");

}  // namespace mrx6
