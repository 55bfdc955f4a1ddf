// Input_F, the square and round duct entry form (形状入力). The figure layer moves its size boxes,
// labels and "×" signs onto the sketch, resets the form for a new shape and reads its top/bottom
// settings and joint combos; the shape entry itself (palettes, key rules, registration) fills in the
// rest of the form.
#pragma once
#include "platform/forms/form.h"

namespace mrx6 {

class Input_F_Form : public vb::Form {
 public:
  Input_F_Form();

  // The sketch; the size boxes, their labels and most option frames stand on it.
  vb::PictureBox Pic1{this, "Pic1"};
  vb::PictureBox PBox_Incline{Pic1, "PBox_Incline"};

  // Size(i) is the entry box of dimension slot i, 26 the quantity box (数量), 99 the spare box that
  // takes whatever is addressed to a symbol the current shape lacks. LabelN(i) shows the slot's symbol.
  vb::ControlArray<vb::TextBox> Size{Pic1, "Size", {vb::Range(0, 26), 99}};
  vb::ControlArray<vb::Label> LabelN{Pic1, "LabelN", {vb::Range(0, 26), 99}};
  vb::ControlArray<vb::Label> Fugou{Pic1, "Fugou", {vb::Range(0, 5)}};  // "×" between paired boxes

  vb::ControlArray<vb::Label> L_Name{Pic1, "L_Name", {vb::Range(0, 3)}};
  vb::ControlArray<vb::Label> L_SetuNum{Pic1, "L_SetuNum", {vb::Range(0, 3)}};  // "接合 １" .. "接合 ４"
  vb::ControlArray<vb::Label> L_Num{Pic1, "L_Num", {vb::Range(0, 7)}};
  vb::ControlArray<vb::Label> L_Tenchi{Pic1, "L_Tenchi", {vb::Range(0, 2)}};    // "←天", "天→", "←地"
  vb::ControlArray<vb::Label> LB_Caution{Pic1, "LB_Caution", {vb::Range(0, 9)}};
  vb::ControlArray<vb::Label> LB_InfR{Pic1, "LB_InfR", {vb::Range(0, 5)}};      // radius-code legend
  vb::ControlArray<vb::Label> L_Bunkatu{Pic1, "L_Bunkatu", {vb::Range(0, 2)}};

  // Per connection end k: the top/bottom frame holding its setting combo and its amount box.
  vb::ControlArray<vb::Frame> F_Tenchi{Pic1, "F_Tenchi", {vb::Range(0, 3)}};
  vb::ControlArray<vb::ComboBox> CBox_Tenchi{Pic1, "CBox_Tenchi", {vb::Range(0, 3)}};
  vb::ControlArray<vb::TextBox> TB_Tenchi{Pic1, "TB_Tenchi", {vb::Range(0, 3)}};

  // Connection settings (接続設定): per end k the joint method 3k, steel size 3k + 1 and steel material
  // 3k + 2; the blanking-plate ticks.
  vb::Frame F_Setu{this, "F_Setu"};
  vb::ControlArray<vb::ComboBox> CB_Kuti{F_Setu, "CB_Kuti", {vb::Range(0, 11)}};
  vb::ControlArray<vb::CheckBox> CK_Mekura{F_Setu, "CK_Mekura", {vb::Range(0, 3)}};

  vb::CommandButton CB_Kaikou{this, "CB_Kaikou"};  // 開口入力
  vb::CommandButton CB_3D{this, "CB_3D"};
  vb::CommandButton CB_Out{this, "CB_Out"};        // 登録
  vb::CommandButton CB_Tenkai{this, "CB_Tenkai"};

  // Item number.
  vb::TextBox TB_TanpinNbr1{this, "TB_TanpinNbr1"};
  vb::TextBox TB_TanpinNbr2{this, "TB_TanpinNbr2"};

  // Specification combos and their frames.
  vb::ComboBox CB_Tepp_Zai{this, "CB_Tepp_Zai"};
  vb::ControlArray<vb::Frame> Frame1{this, "Frame1", {1, 3}};  // 1 "ハゼ", 3 "リブ"
  vb::ComboBox CB_Haze{this, "CB_Haze"};
  vb::ComboBox CB_Lib{this, "CB_Lib"};
  vb::Frame F_Haze2{this, "F_Haze2"};                          // "内ハゼ"
  vb::ComboBox CB_Haze2{F_Haze2, "CB_Haze2"};

  // Shape options on the sketch.
  vb::Frame F_EruTeper{Pic1, "F_EruTeper"};
  vb::Frame F_Box{Pic1, "F_Box"};
  vb::Frame F_Box_BL{Pic1, "F_Box_BL"};
  vb::Frame F_Mekura{Pic1, "F_Mekura"};
  vb::ControlArray<vb::Frame> F_TKan{Pic1, "F_TKan", {0}};
  vb::Frame F_KhenEru{Pic1, "F_KhenEru"};
  vb::Frame F_HBox{Pic1, "F_HBox"};
  vb::Frame F_S{Pic1, "F_S"};
  vb::Frame F_Muki{Pic1, "F_Muki"};
  vb::Frame F_S_90{Pic1, "F_S_90"};
  vb::Frame F_S_Erubo{Pic1, "F_S_Erubo"};
  vb::Frame F_2_Mata{Pic1, "F_2_Mata"};
  vb::Frame F_Fure{Pic1, "F_Fure"};
  vb::Frame F_Erubo{Pic1, "F_Erubo"};
  vb::Frame F_Tsuba{Pic1, "F_Tsuba"};
  vb::Frame F_Hood{Pic1, "F_Hood"};
  vb::Frame F_Choku{Pic1, "F_Choku"};
  vb::Frame F_Incline{Pic1, "F_Incline"};
  vb::Frame F_IncLine_Erubo_L{Pic1, "F_IncLine_Erubo_L"};
  vb::Frame F_IncLine_Erubo_R{Pic1, "F_IncLine_Erubo_R"};
  vb::Frame F_IncLine_Erubo_KT{Pic1, "F_IncLine_Erubo_KT"};
  vb::Frame F_Erubo_K{Pic1, "F_Erubo_K"};
  vb::Frame F_HopHago{Pic1, "F_HopHago"};
  vb::Frame F_Yoko_Ho{Pic1, "F_Yoko_Ho"};
  vb::ComboBox CB_Yoko_Ho{F_Yoko_Ho, "CB_Yoko_Ho"};  // 四方補強, Wﾊﾞﾗ補強, ﾊﾞﾗ補強, ...
  vb::Frame F_Tate_Ho{Pic1, "F_Tate_Ho"};
  vb::Frame F_Choku_Size{Pic1, "F_Choku_Size"};
  vb::ComboBox CB_Choku_Size{F_Choku_Size, "CB_Choku_Size"};
  vb::Frame F_Uchibari{Pic1, "F_Uchibari"};
  vb::ControlArray<vb::Frame> F_Hopper_Itabun{Pic1, "F_Hopper_Itabun", {0, 1}};
  vb::Frame F_Maru_Erubo{Pic1, "F_Maru_Erubo"};
  vb::Frame F_Maru_Skan{Pic1, "F_Maru_Skan"};
  vb::Frame F_Maru_Ykan{Pic1, "F_Maru_Ykan"};
  vb::Frame F_Maru_RTkan{Pic1, "F_Maru_RTkan"};
  vb::Frame F_Maru_Nipple{Pic1, "F_Maru_Nipple"};
  vb::Frame F_Food{Pic1, "F_Food"};
  vb::Frame F_Jingasa{Pic1, "F_Jingasa"};
  vb::Frame F_FErubo_K{Pic1, "F_FErubo_K"};
  vb::Frame F_Heisi_K{Pic1, "F_Heisi_K"};
  vb::Frame F_Garari_K{Pic1, "F_Garari_K"};
  vb::Frame F_L_UchitomoMen{Pic1, "F_L_UchitomoMen"};
  vb::Frame F_R_UchitomoMen{Pic1, "F_R_UchitomoMen"};
  vb::Frame F_KiriIta{Pic1, "F_KiriIta"};
  vb::Frame F_SotoR{Pic1, "F_SotoR"};
  vb::Frame F_KiguTan{Pic1, "F_KiguTan"};
  vb::Frame F_BunSita{Pic1, "F_BunSita"};
  vb::ControlArray<vb::TextBox> TB_BunSita{F_BunSita, "TB_BunSita", {0, 1}};  // θ1, θ2 of a divided elbow
  vb::Frame F_Doren{Pic1, "F_Doren"};

  // ---- Specification controls filled from the job's spec (spec-set lists and presets).
  vb::TextBox TB_Siyo{this, "TB_Siyo"};                                  // spec-set name
  vb::ControlArray<vb::Label> LB_Keitou{this, "LB_Keitou", {0, 1}};       // 1: the job's system name
  vb::TextBox TB_Siel{this, "TB_Siel"};                                  // sealant
  vb::ControlArray<vb::CheckBox> Chk_Siel{this, "Chk_Siel", {vb::Range(0, 2)}};  // ﾊｾﾞ, ｱﾝｸﾞﾙ, ﾘﾍﾞｯﾄ
  vb::Frame F_Tepp_Size{this, "F_Tepp_Size"};                            // "板厚"
  vb::ControlArray<vb::ComboBox> CB_Tepp_Size{F_Tepp_Size, "CB_Tepp_Size", {vb::Range(0, 2)}};  // 左, 右, 中
  vb::TextBox TB_Choku_Size{F_Choku_Size, "TB_Choku_Size"};             // straight length
  // ---- end of specification controls.

  // ---- Option controls that the specification presets set (divisions, reinforcement, guide).
  vb::Frame F_BunKatu{Pic1, "F_BunKatu"};                    // "分割1"
  vb::ComboBox CB_Bunkatu{F_BunKatu, "CB_Bunkatu"};
  vb::Frame F_Bunkatu2{Pic1, "F_Bunkatu2"};                  // "分割1"
  vb::ComboBox CB_Bunkatu2{F_Bunkatu2, "CB_Bunkatu2"};
  vb::OptionButton OB_Ho_Yoko_Ari{F_Yoko_Ho, "OB_Ho_Yoko_Ari"};    // "あり"
  vb::OptionButton OB_Ho_Yoko_Nasi{F_Yoko_Ho, "OB_Ho_Yoko_Nasi"};  // "なし"
  vb::Label LB_Yoko_Ho{F_Yoko_Ho, "LB_Yoko_Ho"};                   // "形状"
  vb::OptionButton OB_Ho_Tate_Ari{F_Tate_Ho, "OB_Ho_Tate_Ari"};
  vb::OptionButton OB_Ho_Tate_Nasi{F_Tate_Ho, "OB_Ho_Tate_Nasi"};
  vb::Frame F_Guide{Pic1, "F_Guide"};                        // "ガイド"
  vb::OptionButton OB_Guide_Ari{F_Guide, "OB_Guide_Ari"};
  vb::OptionButton OB_Guide_Nasi{F_Guide, "OB_Guide_Nasi"};
  vb::Label LB_Heibei{this, "LB_Heibei"};                    // the item's ㎡
  // ---- end of the option controls.

  // ---- Controls the input checks read and set.
  vb::Frame F_Thilot{Pic1, "F_Thilot"};                      // "タイロット"
  vb::OptionButton OB_Ho_Thilot_Ari{F_Thilot, "OB_Ho_Thilot_Ari"};
  vb::OptionButton OB_Ho_Thilot_Nasi{F_Thilot, "OB_Ho_Thilot_Nasi"};
  vb::Label LB_SotoR{this, "LB_SotoR"};                      // the item's outer length
  // ---- end of the checks' controls.
};

// The default instance; the first reference builds and loads the form.
inline auto& Input_F = vb::DefaultInstance<Input_F_Form>("Input_F");

}  // namespace mrx6
