// Purazuma_F (展開), the development window: the picture the developed plates of one part are drawn in,
// the trace list of what was drawn, the zoom buttons and scroll bars of the picture, the frame of plate
// areas, the window's command buttons, and the option frames and value boxes with which the user changes
// how the item is developed. The handlers belong to the development library, which builds the form with
// them (Build_As).
//
// Layout: the picture with the trace list and the area frame on the left; the command buttons and the
// end and seam frames in the right-hand column; the option frames in a band under the picture, where the
// frames that serve different shapes share a place (the window's set-up shows only those of the item's
// shape). Every option frame is hidden by design.
#pragma once

#include "platform/forms/forms.h"

namespace mrx6 {

class Purazuma_F_Form : public vb::Form {
 public:
  Purazuma_F_Form();

  // The frames most square items share (joints, seams, plate taking, ears and cuts, end plates, parts,
  // branches, divided hoppers) stand in one borderless frame over the whole window, so that the shapes
  // with their own frames (boxes, transitions, caps, round items) hide them all at once. It is made
  // first so that it lies under the picture.
  vb::Frame F_Public{this, "F_Public"};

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

  // ---- The window's commands.
  vb::CommandButton CB_TenkaiLine{this, "CB_TenkaiLine"};  // development lines on / off
  vb::CommandButton Command1{this, "Command1"};            // 印刷
  vb::CommandButton CB_Zahyo_Save{this, "CB_Zahyo_Save"};  // 座標ﾃﾞｰﾀ化: append to the hand-over files
  vb::CommandButton CB_Zahyo_Cls{this, "CB_Zahyo_Cls"};    // 座標ﾃﾞｰﾀｸﾘｱ: clear them
  vb::CommandButton CB_Zahyo_Write{this, "CB_Zahyo_Write"};  // 座標ﾃﾞｰﾀﾌｧｲﾙ化: back to the entry form
  vb::CommandButton CB_CAD{this, "CB_CAD"};                // VA-ZIV起動
  vb::CommandButton CB_Inf{this, "CB_Inf"};                // 設定変更
  vb::CommandButton CB_Cancel{this, "CB_Cancel"};          // 戻る

  // ---- Right-hand column: the connection ends and the seam allowances.
  // 接合部　共通設定: per end W1-W4 its joint, flange margin, return margin and straight length.
  vb::Frame Frame2{this, "Frame2"};
  vb::Label Label3{Frame2, "Label3"};  // 工法
  vb::Label Label4{Frame2, "Label4"};  // フランジ
  vb::Label Label1{Frame2, "Label1"};  // シロ
  vb::ControlArray<vb::Label> Label5{Frame2, "Label5", {vb::Range(0, 4)}};  // 0 返しシロ, 2 直寸法; 1, 3, 4 elsewhere
  vb::ControlArray<vb::Label> L_Kind{Frame2, "L_Kind", {vb::Range(0, 4), vb::Range(7, 18), 21, 22}};  // side labels
  vb::ControlArray<vb::Label> L_SetuName{Frame2, "L_SetuName", {vb::Range(0, 3)}};
  vb::ControlArray<vb::TextBox> TB_FG_Siro{Frame2, "TB_FG_Siro", {vb::Range(0, 3)}};
  vb::ControlArray<vb::TextBox> TB_FG_Kaesi{Frame2, "TB_FG_Kaesi", {vb::Range(0, 3)}};
  vb::ControlArray<vb::TextBox> TB_FG_TyokuSun{Frame2, "TB_FG_TyokuSun", {vb::Range(0, 3)}};
  // 角丸設定: plate taking, the joining and nipple allowances, and the joint of the round end.
  vb::Frame F_Kakumaru{this, "F_Kakumaru"};
  vb::ControlArray<vb::CommandButton> CB_SlectKakuMaru{F_Kakumaru, "CB_SlectKakuMaru", {vb::Range(0, 3)}};
  vb::Label Label9{F_Kakumaru, "Label9"};    // 工法
  vb::Label Label10{F_Kakumaru, "Label10"};  // シロ
  vb::ControlArray<vb::Label> Label7{F_Kakumaru, "Label7", {vb::Range(0, 15)}};  // box titles of several frames
  vb::ControlArray<vb::TextBox> TB_KakuMaru_Size{F_Kakumaru, "TB_KakuMaru_Size", {vb::Range(0, 6)}};
  vb::Label L_SetuKakuMaru{F_Kakumaru, "L_SetuKakuMaru"};
  vb::ControlArray<vb::TextBox> TB_Setu_KakuMaru{F_Kakumaru, "TB_Setu_KakuMaru", {vb::Range(0, 2)}};
  // Round ducts: 接合ﾊｾﾞ and 繋ぎﾊｾﾞ S and W; the T and Y pipes' 繋ぎ S, W and 取出口; the RT pipes' five;
  // the pinky's 取出口.
  vb::Frame F_Maru{this, "F_Maru"};
  vb::ControlArray<vb::Label> Label6{F_Maru, "Label6", {vb::Range(0, 6), vb::Range(8, 10)}};  // seam titles
  vb::ControlArray<vb::TextBox> TB_Maru_Haze{F_Maru, "TB_Maru_Haze", {vb::Range(0, 3)}};
  vb::Frame F_Maru_Ver2{this, "F_Maru_Ver2"};
  vb::ControlArray<vb::TextBox> TB_Maru_Haze_TY{F_Maru_Ver2, "TB_Maru_Haze_TY", {vb::Range(0, 2)}};
  vb::Frame F_Maru_Ver3{this, "F_Maru_Ver3"};
  vb::ControlArray<vb::TextBox> TB_Maru_Haze_RT{F_Maru_Ver3, "TB_Maru_Haze_RT", {vb::Range(0, 4)}};
  vb::Frame F_Maru_Ver4{this, "F_Maru_Ver4"};
  vb::ControlArray<vb::TextBox> TB_Maru_Haze_Pinky{F_Maru_Ver4, "TB_Maru_Haze_Pinky", {0}};
  // ハゼ設定: ハゼシロ S (0), W (1), 内ハゼ S (2), W (3); the end plates' seams 7 and 9 in Frame4.
  vb::Frame Frame3{this, "Frame3"};
  vb::ControlArray<vb::TextBox> TB_Haze_Siro{Frame3, "TB_Haze_Siro", {vb::Range(0, 3), 7, 9}};
  vb::Frame Frame4{this, "Frame4"};  // ツマ板　ハゼ設定

  // ---- The band under the picture: plate taking.
  vb::Frame F_ItaTori{this, "F_ItaTori"};  // 板取り設定 of straight ducts
  vb::ControlArray<vb::CommandButton> CB_TyokuIta{F_ItaTori, "CB_TyokuIta", {vb::Range(0, 3)}};
  vb::Label L_Itatori{F_ItaTori, "L_Itatori"};
  vb::Frame F_Gaku{this, "F_Gaku"};  // 額縁板取り設定
  vb::ControlArray<vb::CommandButton> CB_Gaku{F_Gaku, "CB_Gaku", {vb::Range(0, 2)}};
  vb::Frame F_KiguTan_Ita{this, "F_KiguTan_Ita"};  // 器具短管板取設定
  vb::ControlArray<vb::CommandButton> CB_KiguTan_Ita{F_KiguTan_Ita, "CB_KiguTan_Ita", {vb::Range(0, 2)}};
  vb::Frame F_Jingasa_Kaku{this, "F_Jingasa_Kaku"};  // 板取り設定 of 陣笠_角; its button 3 stands in F_MaruOval
  vb::ControlArray<vb::CommandButton> CB_Jingasa_Kaku{F_Jingasa_Kaku, "CB_Jingasa_Kaku", {vb::Range(0, 3)}};
  vb::Frame F_MaruOval{this, "F_MaruOval"};  // 板取り設定 of the oval round fittings
  vb::ControlArray<vb::CommandButton> CB_Maru_Oval{F_MaruOval, "CB_Maru_Oval", {vb::Range(0, 1)}};
  vb::Frame F_Hopper_Haze{this, "F_Hopper_Haze"};  // ホッパーハゼ選択
  vb::ControlArray<vb::CommandButton> CB_Slect_Hopper_Haze{F_Hopper_Haze, "CB_Slect_Hopper_Haze", {vb::Range(0, 1)}};
  vb::Frame F_Maru_ItaBun{this, "F_Maru_ItaBun"};  // 板分割 of the one-stroke round elbow
  vb::ControlArray<vb::OptionButton> OB_Maru_Bun{F_Maru_ItaBun, "OB_Maru_Bun", {vb::Range(0, 1)}};
  // Boxes.
  vb::Frame F_5Box{this, "F_5Box"};
  vb::ControlArray<vb::CommandButton> CB_5Box{F_5Box, "CB_5Box", {vb::Range(0, 5)}};
  vb::ControlArray<vb::Label> Label2{F_5Box, "Label2", {0, 1, 15}};  // 1 and 15: the centre-joint note
  vb::Frame F_6Box{this, "F_6Box"};
  vb::ControlArray<vb::CommandButton> CB_6Box{F_6Box, "CB_6Box", {vb::Range(0, 4)}};
  vb::Frame F_BL5Box{this, "F_BL5Box"};
  vb::ControlArray<vb::CommandButton> CB_BL5Box{F_BL5Box, "CB_BL5Box", {vb::Range(0, 5)}};
  vb::Frame F_BL6Box{this, "F_BL6Box"};
  vb::ControlArray<vb::CommandButton> CB_BL6Box{F_BL6Box, "CB_BL6Box", {vb::Range(0, 5)}};
  vb::Frame F_KBox_Bun{this, "F_KBox_Bun"};  // 分割
  vb::ControlArray<vb::CommandButton> CB_KBox_Bun{F_KBox_Bun, "CB_KBox_Bun", {vb::Range(0, 3)}};
  vb::Frame F_HBox{this, "F_HBox"};
  vb::ControlArray<vb::CommandButton> CB_Hbox_Bun{F_HBox, "CB_Hbox_Bun", {vb::Range(0, 1)}};
  vb::Frame F_Lbox{this, "F_Lbox"};  // ツマ板分割
  vb::ControlArray<vb::CommandButton> CB_Lbox_Bun{F_Lbox, "CB_Lbox_Bun", {vb::Range(0, 3)}};
  vb::Frame F_Ubox{this, "F_Ubox"};  // ツマ板分割
  vb::ControlArray<vb::CommandButton> CB_Ubox_Bun{F_Ubox, "CB_Ubox_Bun", {vb::Range(0, 3)}};

  // ---- Connection ends: ears and flange cuts, by buttons and by lists.
  vb::Frame F_SetuCut{this, "F_SetuCut"};  // 接合部設定
  vb::ControlArray<vb::CommandButton> CB_MimiInf{F_SetuCut, "CB_MimiInf", {vb::Range(0, 4)}};
  vb::ControlArray<vb::CommandButton> CB_FGCutInf{F_SetuCut, "CB_FGCutInf", {vb::Range(0, 3)}};
  vb::ControlArray<vb::ComboBox> CB_Mimi{F_SetuCut, "CB_Mimi", {vb::Range(0, 1)}};
  vb::ControlArray<vb::ComboBox> CB_FGCut{F_SetuCut, "CB_FGCut", {vb::Range(0, 1)}};

  // ---- The end plates and the seams of divided plates.
  vb::Frame F_TumaBun{this, "F_TumaBun"};  // ツマ板分割
  vb::Frame Frame8{F_TumaBun, "Frame8"};   // 分割 なし / あり
  vb::ControlArray<vb::CommandButton> CB_TumaBun{Frame8, "CB_TumaBun", {vb::Range(0, 1)}};
  vb::ControlArray<vb::OptionButton> OB_TumaBun{Frame8, "OB_TumaBun", {vb::Range(0, 2)}};
  vb::Frame F_Tuma_BunNum2{F_TumaBun, "F_Tuma_BunNum2"};  // 分割 1, 2角, 2中, 3
  vb::ControlArray<vb::CommandButton> CB_TumaBun2{F_Tuma_BunNum2, "CB_TumaBun2", {vb::Range(0, 3)}};
  vb::Frame F_Tuma_BunNum3{F_TumaBun, "F_Tuma_BunNum3"};  // 分割 1, 2, 3
  vb::ControlArray<vb::CommandButton> CB_TumaBun3{F_Tuma_BunNum3, "CB_TumaBun3", {vb::Range(0, 2)}};
  // The joining-seam allowances of divided end plates, S (0) and W (1).
  vb::ControlArray<vb::TextBox> TB_TunagiH_Siro{F_TumaBun, "TB_TunagiH_Siro", {vb::Range(0, 1)}};
  // 板分割ハゼ設定 of the divided hoppers: 天地板 なし / あり (0, 1), ツマ板 あり / なし (2, 3).
  vb::Frame F_BunKatu{this, "F_BunKatu"};
  vb::Frame Frame7{F_BunKatu, "Frame7"};  // 天地板
  vb::Frame Frame5{F_BunKatu, "Frame5"};  // ツマ板
  vb::ControlArray<vb::CommandButton> CB_Bunkatu{Frame7, "CB_Bunkatu", {vb::Range(0, 3)}};
  vb::Label L_TenchiHaze{F_BunKatu, "L_TenchiHaze"};
  vb::ControlArray<vb::TextBox> TB_Bunkatu_Siro{F_BunKatu, "TB_Bunkatu_Siro", {vb::Range(0, 1)}};
  // 外R 分割長さ: the first piece of a divided outer-R end plate.
  vb::Frame F_TumaBun_L{this, "F_TumaBun_L"};
  vb::TextBox TB_TumaLong_Num{F_TumaBun_L, "TB_TumaLong_Num"};
  // ツマ板長さ: the inner-R and outer-R end-plate lengths (L_TumaLong_Size 0, 1); 2, the second piece, in
  // F_TumaBun_L.
  vb::Frame F_TumaLong{this, "F_TumaLong"};
  vb::ControlArray<vb::Label> L_Tuma{F_TumaLong, "L_Tuma", {vb::Range(0, 4)}};
  vb::ControlArray<vb::Label> L_TumaLong_Size{F_TumaLong, "L_TumaLong_Size", {vb::Range(0, 2)}};
  // The part buttons of items of several parts.
  vb::Frame F_BunNum{this, "F_BunNum"};
  vb::ControlArray<vb::CommandButton> CB_SlectBun{F_BunNum, "CB_SlectBun", {vb::Range(0, 4)}};
  vb::Frame F_BLBun_Num{this, "F_BLBun_Num"};
  vb::ControlArray<vb::CommandButton> CB_SlectBun_BL{F_BLBun_Num, "CB_SlectBun_BL", {vb::Range(0, 4)}};
  // Boxes: fall-prevention seam, body seams, joining seams, the split and separate BL boxes' margins.
  vb::Frame F_Box{this, "F_Box"};
  vb::CommandButton CB_Box_Rakka{F_Box, "CB_Box_Rakka"};
  vb::Frame F_Box_Haze{F_Box, "F_Box_Haze"};  // 本体ハゼ設定
  vb::ControlArray<vb::TextBox> TB_Box_Haze{F_Box_Haze, "TB_Box_Haze", {vb::Range(0, 1)}};
  vb::Frame F_Box_Tunagi{F_Box, "F_Box_Tunagi"};  // 繋ぎハゼ設定
  vb::ControlArray<vb::TextBox> TB_Box_TunagiHaze{F_Box_Tunagi, "TB_Box_TunagiHaze", {vb::Range(0, 1)}};
  vb::Frame F_BLBun{F_Box, "F_BLBun"};  // 分割設定
  vb::ControlArray<vb::TextBox> TB_Box_Bun{F_BLBun, "TB_Box_Bun", {vb::Range(0, 1)}};
  vb::Frame F_BLSep{this, "F_BLSep"};  // FG返しシロ設定
  vb::ControlArray<vb::TextBox> TB_Box_Sep{F_BLSep, "TB_Box_Sep", {vb::Range(0, 1)}};
  vb::Frame F_Jingasa{this, "F_Jingasa"};  // 繋ぎハゼ設定 of the caps
  vb::ControlArray<vb::TextBox> TB_Jingasa{F_Jingasa, "TB_Jingasa", {vb::Range(0, 1)}};
  vb::Frame F_23Mata{this, "F_23Mata"};  // 二又・三又設定
  // The clasp margins S (0) and W (1) of the two- and three-way branches, as the settings give them.
  vb::ControlArray<vb::Label> L_23Mata_Siro{F_23Mata, "L_23Mata_Siro", {vb::Range(0, 1)}};
  // Division of the silencer elbows: kept hidden for now.
  vb::Frame F_SEruboBun{this, "F_SEruboBun"};

};

inline auto& Purazuma_F = vb::DefaultInstance<Purazuma_F_Form>("Purazuma_F");

}  // namespace mrx6
