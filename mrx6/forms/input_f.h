// Input_F, the square and round duct entry form (形状入力): its controls, control arrays and layout as
// designed. The entry (mrx6/entry) builds the form as its Input_F_Entry, which attaches the event
// procedures; the libraries below it see the controls alone: the figure layer moves the size boxes,
// labels and "×" signs onto the sketch and reads the top/bottom settings and joint combos, the
// specification presets fill the combos, the checks set the option frames.
#pragma once
#include "mrx6/forms/entry_sizes.h"
#include "platform/forms/form.h"

namespace mrx6 {

class Input_F_Form : public vb::Form, public Sized_Form {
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

  // Per connection end k: the top/bottom frame holding its setting combo and its amount box.
  vb::ControlArray<vb::Frame> F_Tenchi{Pic1, "F_Tenchi", {vb::Range(0, 3)}};
  vb::ControlArray<vb::ComboBox> CBox_Tenchi{Pic1, "CBox_Tenchi", {vb::Range(0, 3)}};
  vb::ControlArray<vb::TextBox> TB_Tenchi{Pic1, "TB_Tenchi", {vb::Range(0, 3)}};

  // Connection settings (接続設定): per end k the joint method 3k, steel size 3k + 1 and steel material
  // 3k + 2; the blanking-plate ticks.
  vb::Frame F_Setu{this, "F_Setu"};
  vb::ControlArray<vb::ComboBox> CB_Kuti{F_Setu, "CB_Kuti", {vb::Range(0, 11)}};
  vb::ControlArray<vb::CheckBox> CK_Mekura{F_Setu, "CK_Mekura", {vb::Range(0, 3)}};
  // The names of the division joints ("分①", "分②"; "分割" of the divided BL box), which a divided item
  // takes in rows 3 and 4 of the connection panel, in the place of those ends' names.
  vb::ControlArray<vb::Label> L_Bunkatu{F_Setu, "L_Bunkatu", {vb::Range(0, 2)}};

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

  // Specification controls filled from the job's spec (spec-set lists and presets).
  vb::TextBox TB_Siyo{this, "TB_Siyo"};                                  // spec-set name
  vb::ControlArray<vb::Label> LB_Keitou{this, "LB_Keitou", {0, 1}};       // 1: the job's system name
  vb::TextBox TB_Siel{this, "TB_Siel"};                                  // sealant
  vb::ControlArray<vb::CheckBox> Chk_Siel{this, "Chk_Siel", {vb::Range(0, 2)}};  // ﾊｾﾞ, ｱﾝｸﾞﾙ, ﾘﾍﾞｯﾄ
  vb::Frame F_Tepp_Size{this, "F_Tepp_Size"};                            // "板厚"
  vb::ControlArray<vb::ComboBox> CB_Tepp_Size{F_Tepp_Size, "CB_Tepp_Size", {vb::Range(0, 2)}};  // 左, 右, 中
  vb::TextBox TB_Choku_Size{F_Choku_Size, "TB_Choku_Size"};             // straight length

  // Option controls that the specification presets set (divisions, reinforcement, guide).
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

  // Controls the input checks read and set.
  vb::Frame F_Thilot{Pic1, "F_Thilot"};                      // "タイロット"
  vb::OptionButton OB_Ho_Thilot_Ari{F_Thilot, "OB_Ho_Thilot_Ari"};
  vb::OptionButton OB_Ho_Thilot_Nasi{F_Thilot, "OB_Ho_Thilot_Nasi"};
  vb::Label LB_SotoR{this, "LB_SotoR"};                      // the item's outer length

  // Branch set-up, directions, slope directions, faces, lining and the angle calculator button.
  // Branch buttons of the square palette ("二又", "三又"); the palette frame takes them in as their container.
  vb::CommandButton CBb_2_Mata{this, "CBb_2_Mata"};
  vb::CommandButton CBb_3_Mata{this, "CBb_3_Mata"};
  // Kinds of the two-way branch in "２又形状": Ｒ-Ｓ, Ｒ-Ｒ, Ｓ-Ｓ, 直-直, ＫＲ-ＫＲ, ＫＲ-Ｓ, ＫＲ-直, Ｓ-直.
  vb::ControlArray<vb::CommandButton> CBs_2_Mata{F_2_Mata, "CBs_2_Mata", {vb::Range(0, 7)}};
  // Direction "向き": 0 "右", 1 "左".
  vb::ControlArray<vb::OptionButton> OB_Muki{F_Muki, "OB_Muki", {0, 1}};
  vb::ComboBox CBox_R_Muki{F_Erubo, "CBox_R_Muki"};  // "横", "立上げ", "立下げ"
  vb::ComboBox CBox_Fure{F_Fure, "CBox_Fure"};       // offset kind of a stored branch; no items
  // Leg names of the plate-thickness combos: "左", "右", "中".
  vb::ControlArray<vb::Label> LB_Tepp_Size{F_Tepp_Size, "LB_Tepp_Size", {vb::Range(0, 2)}};
  // Slope-direction arrays ("勾配向き"), one per sloped-shape family; the arrow picture shows in
  // PBox_Incline through Img_Incline.
  vb::ControlArray<vb::CommandButton> CB_Incline{F_Incline, "CB_Incline", {vb::Range(0, 7)}};
  vb::ControlArray<vb::CommandButton> CB_Incline_E{F_IncLine_Erubo_L, "CB_Incline_E", {vb::Range(0, 5)}};
  vb::ControlArray<vb::CommandButton> CB_Incline_ER{F_IncLine_Erubo_R, "CB_Incline_ER", {vb::Range(0, 5)}};
  vb::ControlArray<vb::CommandButton> CB_Incline_Ekt{F_IncLine_Erubo_KT, "CB_Incline_Ekt", {vb::Range(0, 3)}};
  vb::Image Img_Incline{PBox_Incline, "Img_Incline"};
  // Face buttons of "内共板面指定": left frame 天, 地, 左, 右; right frame 天, 地, 右, 左.
  vb::ControlArray<vb::CommandButton> CB_L_SelectMen{F_L_UchitomoMen, "CB_L_SelectMen", {vb::Range(0, 3)}};
  vb::ControlArray<vb::CommandButton> CB_R_SelectMen{F_R_UchitomoMen, "CB_R_SelectMen", {vb::Range(0, 3)}};
  // Lining "内貼": 0 "25ｔ", 1 "50ｔ".
  vb::ControlArray<vb::OptionButton> OB_Uchibari{F_Uchibari, "OB_Uchibari", {0, 1}};
  vb::CommandButton CB_60進法{this, "CB_60進法"};  // "60"; created hidden

  // The form's frame and the two shape palettes with their kind frames.
  // Item number frame "単品No." and the free text "自由文字" (CK_TextClear "保持" keeps it after 登録).
  vb::Frame Frame3{this, "Frame3"};
  vb::Frame Frame4{this, "Frame4"};
  vb::TextBox TB_YobiNo{Frame4, "TB_YobiNo"};
  vb::CheckBox CK_TextClear{Frame4, "CK_TextClear"};
  // The job's site name and number; the pointer position over Pic1.
  vb::Label L_BName{this, "L_BName"};
  vb::Label L_BCode{this, "L_BCode"};
  vb::Label LabelX{this, "LabelX"};
  vb::Label LabelY{this, "LabelY"};
  // Square/round toggle (its caption names the palette it switches to) and the 連番登録 toggle.
  vb::CommandButton CB_Select_Input{this, "CB_Select_Input"};
  vb::CommandButton CB_Input_Continue{this, "CB_Input_Continue"};
  // BL box division (kept hidden): 分割数 and 分割工法.
  vb::ComboBox CBox_Bun{F_Box_BL, "CBox_Bun"};
  vb::ComboBox CBox_Setu{F_Box_BL, "CBox_Setu"};

  // The square palette.
  vb::Frame F_Kaku{this, "F_Kaku"};
  vb::CommandButton CB_Tyoku{F_Kaku, "CB_Tyoku"}, CBb_Erubo{F_Kaku, "CBb_Erubo"}, CB_Hopper{F_Kaku, "CB_Hopper"},
      CBb_S{F_Kaku, "CBb_S"}, CB_FErubo{F_Kaku, "CB_FErubo"}, CBF_Box{F_Kaku, "CBF_Box"},
      CBb_S_Erubo{F_Kaku, "CBb_S_Erubo"}, CBb_HBox{F_Kaku, "CBb_HBox"}, CBF_Mekura{F_Kaku, "CBF_Mekura"},
      CB_Cyanba{F_Kaku, "CB_Cyanba"}, CBb_Doren{F_Kaku, "CBb_Doren"}, CB_Garari{F_Kaku, "CB_Garari"},
      CB_Kakumaru{F_Kaku, "CB_Kakumaru"}, CB_TKan{F_Kaku, "CB_TKan"}, CBb_Hari{F_Kaku, "CBb_Hari"},
      CBb_KiriIta{F_Kaku, "CBb_KiriIta"}, CBb_KiguTan{F_Kaku, "CBb_KiguTan"}, CBb_Koubai{F_Kaku, "CBb_Koubai"},
      CBb_Sonota{F_Kaku, "CBb_Sonota"}, CB_Cross{F_Kaku, "CB_Cross"};
  vb::CommandButton CB_Sleeb{this, "CB_Sleeb"};  // beside the palette, hidden; the item loader presses it
  // The round palette: one-element arrays (index 0; 丸FG index 1).
  vb::Frame F_Maru{this, "F_Maru"};
  vb::ControlArray<vb::CommandButton> CB_Maru_Nipple{F_Maru, "CB_Maru_Nipple", {0}},
      CB_Maru_RKan{F_Maru, "CB_Maru_RKan", {0}}, CB_Maru_Erubo{F_Maru, "CB_Maru_Erubo", {0}},
      CB_Maru_SKan{F_Maru, "CB_Maru_SKan", {0}}, CB_Maru_IkeiErubo{F_Maru, "CB_Maru_IkeiErubo", {0}},
      CB_Maru_IkeiSkan{F_Maru, "CB_Maru_IkeiSkan", {0}}, CB_Maru_TKan{F_Maru, "CB_Maru_TKan", {0}},
      CB_Maru_YKan{F_Maru, "CB_Maru_YKan", {0}}, CB_Maru_RTKan{F_Maru, "CB_Maru_RTKan", {0}},
      CB_Maru_CrossKan{F_Maru, "CB_Maru_CrossKan", {0}}, CB_Maru_WRTYB{F_Maru, "CB_Maru_WRTYB", {0}},
      CB_Maru_WRE{F_Maru, "CB_Maru_WRE", {0}}, CB_Maru_Pinky{F_Maru, "CB_Maru_Pinky", {0}},
      CB_Maru_FG{F_Maru, "CB_Maru_FG", {1}}, CB_Maru_HKan{F_Maru, "CB_Maru_HKan", {0}},
      CB_Maru_Ocollar{F_Maru, "CB_Maru_Ocollar", {0}}, CB_Maru_Opinky{F_Maru, "CB_Maru_Opinky", {0}},
      CB_Maru_WOT{F_Maru, "CB_Maru_WOT", {0}}, CB_Maru_RB{F_Maru, "CB_Maru_RB", {0}};

  // Kind buttons of the kind frames on the sketch.
  vb::ControlArray<vb::CommandButton> CBs_Choku{F_Choku, "CBs_Choku", {vb::Range(0, 4)}};
  vb::ControlArray<vb::CommandButton> CB_EruTeper{F_EruTeper, "CB_EruTeper", {vb::Range(0, 3)}};
  vb::ControlArray<vb::CommandButton> CB_Doren{F_Doren, "CB_Doren", {vb::Range(0, 2)}};
  vb::ControlArray<vb::CommandButton> CB_Erubo_K{F_Erubo_K, "CB_Erubo_K", {0, 1}};
  vb::ControlArray<vb::CommandButton> CBs_FErubo_K{F_FErubo_K, "CBs_FErubo_K", {0, 1}};
  vb::ControlArray<vb::CommandButton> CB_HopHago{F_HopHago, "CB_HopHago", {vb::Range(0, 4)}};
  vb::ControlArray<vb::CommandButton> CB_Tenbun{F_Hopper_Itabun[0], "CB_Tenbun", {0, 1}};
  vb::ControlArray<vb::CommandButton> CB_TumaBun{F_Hopper_Itabun[1], "CB_TumaBun", {0, 1}};
  vb::ControlArray<vb::CommandButton> CB_Garari_K{F_Garari_K, "CB_Garari_K", {0, 1}};
  vb::ControlArray<vb::CommandButton> CB_KhenEru{F_KhenEru, "CB_KhenEru", {vb::Range(0, 6)}};
  vb::ControlArray<vb::CommandButton> CBs_Keijo{F_S_90, "CBs_Keijo", {vb::Range(0, 4)}};
  vb::ControlArray<vb::CommandButton> CBs_S_Erubo{F_S_Erubo, "CBs_S_Erubo", {vb::Range(0, 4)}};
  vb::ControlArray<vb::CommandButton> CB_Box{F_Box, "CB_Box", {vb::Range(0, 5)}};
  vb::ControlArray<vb::CommandButton> CBs_HBox{F_HBox, "CBs_HBox", {vb::Range(0, 3)}};  // 3 山形 hidden
  vb::Frame Garari{Pic1, "Garari"};  // "ガラリ形状", never shown; holds CB_Mekura 2 and 3
  vb::ControlArray<vb::CommandButton> CB_Mekura{F_Mekura, "CB_Mekura", {vb::Range(0, 3)}};
  vb::ControlArray<vb::CommandButton> CB_Heisi_K{F_Heisi_K, "CB_Heisi_K", {0, 1}};
  vb::ControlArray<vb::CommandButton> CBs_KiriIta_Kaku{F_KiriIta, "CBs_KiriIta_Kaku", {vb::Range(0, 4)}};
  vb::ControlArray<vb::CommandButton> CB_Tsuba{F_Tsuba, "CB_Tsuba", {0, 1}};
  vb::ControlArray<vb::CommandButton> CBs_Hood{F_Hood, "CBs_Hood", {0, 1}};
  vb::ControlArray<vb::CommandButton> CB_Kigu{F_KiguTan, "CB_Kigu", {vb::Range(0, 3)}};
  vb::ControlArray<vb::CommandButton> CBs_S{F_S, "CBs_S", {vb::Range(0, 7)}};
  vb::ControlArray<vb::CommandButton> CBs_Food{F_Food, "CBs_Food", {0, 1}};
  vb::ControlArray<vb::CommandButton> CBs_Jingasa{F_Jingasa, "CBs_Jingasa", {0, 1}};
  // Round kinds; CB_Maru_Erubo_Kei 5-8 ("異径") stand hidden in the RT, S, Y and nipple frames.
  vb::ControlArray<vb::CommandButton> CB_Maru_Erubo_Kei{F_Maru_Erubo, "CB_Maru_Erubo_Kei", {vb::Range(0, 8)}};
  vb::ControlArray<vb::CommandButton> CB_Maru_Skan_Kei{F_Maru_Skan, "CB_Maru_Skan_Kei", {0, 1}};
  vb::ControlArray<vb::CommandButton> CB_Maru_Ykan_Kei{F_Maru_Ykan, "CB_Maru_Ykan_Kei", {0, 1}};
  vb::ControlArray<vb::CommandButton> CB_Maru_RTkan_Kei{F_Maru_RTkan, "CB_Maru_RTkan_Kei", {0, 1}};
  vb::ControlArray<vb::CommandButton> CB_Maru_Nipple_Kei{F_Maru_Nipple, "CB_Maru_Nipple_Kei", {0, 1}};
  // Branch sides of the T and cross pipes: " 分岐左 " and " 分岐右 ", each 0 "角・丸", 1 "ﾃｰﾊﾟｰ".
  vb::ControlArray<vb::Frame> F_TDire{F_TKan[0], "F_TDire", {0, 1}};
  vb::ControlArray<vb::OptionButton> OB_TKanL{F_TDire[0], "OB_TKanL", {0, 1}};
  vb::ControlArray<vb::OptionButton> OB_TKanR{F_TDire[1], "OB_TKanR", {0, 1}};

  // Registration: 戻る and 修正・削除 (登録, 3D描画, 展開図 and 開口入力 stand above).
  vb::CommandButton CB_Cancel{this, "CB_Cancel"};  // "戻　る"
  vb::CommandButton CB_ReDel{this, "CB_ReDel"};    // "修正・削除"

  // Controls the square-item rows read.
  vb::Frame F_Syusei{this, "F_Syusei"};     // "修正"
  vb::CheckBox CK_R{F_Syusei, "CK_R"};      // "R": stored as チェック項目

  // The name of each end ("接合１" .. "接合４") before its three joint combos in the connection panel.
  vb::ControlArray<vb::Label> LB_SetuEnd{F_Setu, "LB_SetuEnd", {vb::Range(0, 3)}};

 private:
  // The design, part by part (input_f.cpp, input_f_palette.cpp).
  void Place_Frame();
  void Place_Options();
  void Place_Spec_Panel();
  void Place_Ends_Options();
  void Place_Palette();
};

// The default instance; the first reference builds and loads the form.
inline auto& Input_F = vb::DefaultInstance<Input_F_Form>("Input_F");

}  // namespace mrx6
