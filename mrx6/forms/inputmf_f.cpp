#include "mrx6/forms/inputmf_f.h"

#include <array>

namespace mrx6 {

namespace {

template <std::size_t N>
void Caption_All(vb::ControlArray<vb::CommandButton>& buttons, const std::array<const char*, N>& captions,
                 int16_t first = 0) {
  for (std::size_t k = 0; k < N; ++k) buttons[static_cast<int16_t>(first + k)].Caption = captions[k];
}

}  // namespace

InputMF_F_Form::InputMF_F_Form() {
  Caption = "副資材入力";
  // As tall as the sketch standing under the four-end connection frame (see Pic1).
  Move(0, 0, 15400, 11150);

  Frame3.Caption = "単品No.";
  Frame3.Move(120, 120, 2400, 700);
  TB_TanpinNbr1.Move(120, 260, 900, 330);
  Label9.Caption = "-";
  Label9.Move(1080, 300, 150, 250);
  TB_TanpinNbr2.Move(1290, 260, 900, 330);
  CB_ReDel.Caption = "修正・削除";
  CB_ReDel.Move(120, 900, 2400, 450);
  F_Siyo[0].Caption = "仕様";
  F_Siyo[0].Move(2700, 120, 5000, 700);
  TB_Siyo.Move(120, 260, 4700, 330);
  L_BName.Move(7900, 160, 4000, 300);
  L_BCode.Move(7900, 500, 2000, 300);
  LB_Keitou[1].Move(10000, 500, 2000, 300);
  LB_Keitou[0].Visible = false;  // the square form's heading; unused here

  // Kind buttons, left of the sketch.
  F_Maru_Pz.Caption = "丸ﾀﾞｸﾄ－ﾌﾟﾗｽﾞﾏ切断";
  F_Maru_Pz.Move(120, 1450, 2400, 1300);
  Caption_All(CB_Maru, std::array{"エルボ", "S　管", "Ｔ　管", "Ｙ　管", "片落管", "ニップル"});
  for (int16_t k = 0; k <= 5; ++k) CB_Maru[k].Move(120 + (k % 2) * 1100, 250 + (k / 2) * 330, 1050, 320);
  F_Maru_Kisei.Caption = "丸ﾀﾞｸﾄ-既製品";
  F_Maru_Kisei.Move(120, 2800, 2400, 2600);
  Caption_All(CB_Maru_Kisei, std::array{"直管", "E90", "E45", "片落管", "Ｔ管", "ＲＴ管", "ＴＭ管", "ｸﾛｽ管",
                                        "ｸﾛｽM管", "Rｸﾛｽ管", "ﾆｯﾌﾟﾙ", "ﾈｯｸ", "ｷｬｯﾌﾟ", "ｶﾗｰ", "ﾋﾟﾝｷｰ", "Ｙ管",
                                        "ＲＹ管", "ＴＹ管", "ＲＴＹ管", "PE90", "PE45", "ｽﾘｰﾌﾞ", "実管", "Ｓ管"});
  for (int16_t k = 0; k <= 23; ++k)
    CB_Maru_Kisei[k].Move(100 + (k % 3) * 740, 250 + (k / 3) * 290, 720, 280);
  F_Fureki.Caption = "フレキ類";
  F_Fureki.Move(120, 5450, 2400, 650);
  Caption_All(CB_Fureki, std::array{"一般", "消音"});
  for (int16_t k = 0; k <= 1; ++k) CB_Fureki[k].Move(120 + k * 1100, 250, 1050, 320);
  F_FG.Caption = "フランジ類";
  F_FG.Move(120, 6150, 2400, 1650);
  Caption_All(CB_FG, std::array{"角ＦＧ", "ﾌﾞﾗｹｯﾄ"});
  Caption_All(CB_FG, std::array{"丸FG", "ﾌﾚ止め", "ｽﾞﾘ止め", "Wｱﾝｸﾞﾙ", "ｳﾏ架台", "ﾀﾞｸﾄ足", "共板FG"}, 3);
  const std::array<int16_t, 9> fg_order = {0, 1, 3, 4, 5, 6, 7, 8, 9};
  for (std::size_t k = 0; k < fg_order.size(); ++k) {
    const std::size_t column = k % 3, row = k / 3;
    CB_FG[fg_order[k]].Move(100 + static_cast<double>(column) * 740, 250 + static_cast<double>(row) * 330, 720, 320);
  }
  F_Hoka.Caption = "その他";
  F_Hoka.Move(120, 7850, 2400, 650);
  const std::array<int16_t, 3> hoka = {21, 31, 41};
  const std::array<const char*, 3> hoka_captions = {"フード", "金網", "ｷｬﾝﾊﾞｽ"};
  for (std::size_t k = 0; k < hoka.size(); ++k) {
    vb::CommandButton& b = CB_FG[hoka[k]];
    b.Container = &F_Hoka;
    b.Caption = hoka_captions[k];
    b.Move(100 + static_cast<double>(k) * 740, 250, 720, 320);
  }

  // Specification frames above the sketch.
  F_Maru_Kisei_Kouhou.Caption = "丸-接続設定";
  F_Maru_Kisei_Kouhou.Move(9400, 900, 5800, 1700);
  const std::array<const char*, 3> heads = {"工法", "ｱﾝｸﾞﾙ材質", "ｱﾝｸﾞﾙｻｲｽﾞ"};
  for (int16_t k = 0; k <= 2; ++k) {
    Label11[k].Caption = heads[static_cast<std::size_t>(k)];
    Label11[k].Move(600 + k * 1750, 220, 1600, 250);  // the last within the frame's 5800
  }
  for (int16_t n = 0; n <= 3; ++n) {
    LB_C[n].Caption = "C" + std::to_string(n + 1);
    LB_C[n].Move(120, 520 + n * 290, 400, 250);
    CB_Kisei_Kouhou[n].Move(600, 500 + n * 290, 1000, 280);
    CB_Kisei_Angle_Zai[n].Move(2350, 500 + n * 290, 1600, 280);
    CB_Kisei_Angle_Size[n].Move(4100, 500 + n * 290, 1600, 280);
  }
  F_Teppan.Caption = "鉄板";
  F_Teppan.Move(2700, 900, 3300, 700);
  Label12[0].Caption = "材質";
  Label12[1].Caption = "板厚";
  Label12[0].Move(120, 300, 450, 250);
  CB_Tepp_Zai.Move(600, 260, 1200, 300);
  Label12[1].Move(1850, 300, 450, 250);
  CB_Tepp_Size.Move(2300, 260, 900, 300);
  F_Angle.Caption = "ｱﾝｸﾞﾙ";
  F_Angle.Move(6100, 900, 3200, 700);
  CB_Angle_Zai.Move(120, 260, 1400, 300);
  CB_Angle_Size.Move(1600, 260, 1500, 300);

  CB_Out.Caption = "登  録";
  CB_Out.Move(120, 8600, 2400, 500);
  CB_Print.Caption = "印刷(&P)";
  CB_Print.Move(120, 9150, 1150, 450);
  CB_Cancel.Caption = "戻る";
  CB_Cancel.Move(1370, 9150, 1150, 450);
  L_Kg[0].Caption = "重量";
  L_Kg[0].Move(12400, 160, 600, 300);
  L_Kg[1].Move(13000, 160, 1200, 300);

  // The sketch and what stands on it, under the specification frames: the round fittings' connection
  // frame needs its four rows (C1 to C4), and at 1700 the sketch hid all but the first.
  Pic1.Move(2700, 2650, 12500, 7800);
  Pic1.BackColor = vb::vbWhite;
  for (vb::TextBox& box : Size) box.Width = 615;
  for (vb::Label& sign : Fugou) sign.Caption = "×";
  F_Maru_Bun.Caption = "分割数";
  F_Maru_Bun.Move(9000, 150, 1500, 650);
  CB_Maru_Bun.Move(120, 260, 1320, 300);  // "2 division" whole beside the arrow
  F_Maru_Kouhou.Caption = "工法";
  F_Maru_Kouhou.Move(10600, 150, 1500, 650);
  CB_Maru_Kouhou.Move(120, 260, 1200, 300);
  L_Set_Siro.Caption = "接続ｼﾛ";
  L_Set_Siro.Move(9000, 900, 800, 300);
  TB_Set_Siro.Move(9850, 870, 700, 300);
  F_FG_Ana.Caption = "穴";
  F_FG_Ana.Move(200, 6800, 1500, 700);
  OB_Ana[0].Caption = "有";
  OB_Ana[1].Caption = "無";
  for (int16_t k = 0; k <= 1; ++k) OB_Ana[k].Move(120 + k * 650, 300, 600, 300);
  F_FG_Number.Caption = "形状設定";
  F_FG_Number.Move(200, 6800, 3000, 700);
  Caption_All(CBs_Number, std::array{"Ⅰ", "Ⅱ", "Ⅲ", "Ｌ型", "Ⅳ"});
  for (int16_t k = 0; k <= 4; ++k) CBs_Number[k].Move(100 + k * 570, 260, 550, 350);
  F_Ana_Size.Caption = "穴ｻｲｽﾞ設定";
  F_Ana_Size.Move(3200, 6500, 2200, 900);
  LB_Ana1.Move(120, 280, 700, 250);
  CB_Ana_Size[0].Move(850, 250, 1200, 300);
  LB_Ana2.Move(120, 580, 700, 250);
  CB_Ana_Size[1].Move(850, 550, 1200, 300);
  F_Ana_Point.Caption = "穴位置設定";
  F_Ana_Point.Move(1700, 6640, 2400, 900);
  for (int16_t k = 0; k <= 1; ++k) CB_Ana_Point[k].Move(120, 250 + k * 300, 2100, 300);
  L_Ana_Pich.Caption = "穴ﾋﾟｯﾁ";
  L_Ana_Pich.Move(4300, 6900, 800, 300);
  TB_Ana_Pich.Move(5150, 6870, 700, 300);
  F_Ana_Basyo.Caption = "ﾎﾞﾙﾄ穴場所";
  F_Ana_Basyo.Move(5400, 6690, 1400, 700);
  CB_Ana_Basyo.Move(120, 280, 1150, 300);
  F_Ana_Kazu.Caption = "ﾎﾞﾙﾄ穴数";
  F_Ana_Kazu.Move(1700, 6800, 1400, 700);
  CB_Ana_Kazu.Move(120, 280, 1150, 300);
  F_Sukima.Caption = "隙間";
  F_Sukima.Move(200, 6800, 2000, 700);
  Caption_All(CB_Sukima, std::array{"3分用", "4分用"});
  for (int16_t k = 0; k <= 1; ++k) CB_Sukima[k].Move(100 + k * 920, 260, 900, 350);
  F_Asi_Kazu.Caption = "足数";
  F_Asi_Kazu.Move(200, 6800, 2000, 700);
  Caption_All(CBs_Asi, std::array{"２本", "４本"});
  for (int16_t k = 0; k <= 1; ++k) CBs_Asi[k].Move(100 + k * 920, 260, 900, 350);
  F_Hood.Caption = "ﾌｰﾄﾞ設定";
  F_Hood.Move(200, 6500, 6400, 700);
  CB_Hood_Kata.Move(120, 280, 1500, 300);
  CB_Hood_Kuchi.Move(1700, 280, 800, 300);
  CB_Hood_Siage.Move(2600, 280, 1500, 300);
  // As wide as the longest division word in the field beside the arrow ("2 division").
  CB_Hood_Bun.Move(4200, 280, 1320, 300);
  F_Ami.Caption = "金網設定";
  // Each option is as wide as its mark, the gap after it and its longest word at the form's font
  // ("ｸﾘﾝﾌﾟ" and "縦-１" 50 px, "共板" 44 px); the four frames stand side by side at those widths.
  F_Ami.Move(200, 5400, 8750, 1000);
  const std::array<vb::Frame*, 4> ami_frames = {&F_Ami_Zai, &F_Ami_Kata, &F_Ami_Kouhou, &F_Ami_Ho};
  const std::array<double, 4> ami_widths = {1300, 2450, 1450, 3200};
  double ami_left = 100;
  for (std::size_t k = 0; k < ami_frames.size(); ++k) {
    ami_frames[k]->Move(ami_left, 220, ami_widths[k], 700);
    ami_left += ami_widths[k] + 50;
  }
  const std::array<const char*, 2> ami_zai = {"SUS", "鉄"};
  const std::array<const char*, 3> ami_kata = {"ｸﾘﾝﾌﾟ", "防虫", "防鳥"};
  const std::array<const char*, 2> ami_kouhou = {"共板", "FG"};
  const std::array<const char*, 4> ami_ho = {"なし", "縦-１", "縦-２", "十字"};
  for (int16_t k = 0; k <= 1; ++k) OB_Ami_Zai[k].Caption = ami_zai[static_cast<std::size_t>(k)];
  for (int16_t k = 0; k <= 2; ++k) OB_Ami_Kata[k].Caption = ami_kata[static_cast<std::size_t>(k)];
  for (int16_t k = 0; k <= 1; ++k) OB_Ami_Kouhou[k].Caption = ami_kouhou[static_cast<std::size_t>(k)];
  for (int16_t k = 0; k <= 3; ++k) OB_Ami_Ho[k].Caption = ami_ho[static_cast<std::size_t>(k)];
  for (int16_t k = 0; k <= 1; ++k) OB_Ami_Zai[k].Move(80 + k * 600, 300, 580, 300);
  for (int16_t k = 0; k <= 2; ++k) OB_Ami_Kata[k].Move(80 + k * 780, 300, 760, 300);
  for (int16_t k = 0; k <= 1; ++k) OB_Ami_Kouhou[k].Move(80 + k * 680, 300, 660, 300);
  for (int16_t k = 0; k <= 3; ++k) OB_Ami_Ho[k].Move(80 + k * 780, 300, 760, 300);
  F_Kyan.Caption = "ｷｬﾝﾊﾞｽ設定";
  F_Kyan.Move(200, 6200, 6400, 1200);
  CB_Kyan_Zai.Move(120, 280, 2000, 300);
  CB_Kyan_Spec.Move(2200, 280, 900, 300);
  LB_Kuti[0].Caption = "①";
  LB_Kuti[1].Caption = "②";
  for (int16_t k = 0; k <= 1; ++k) {
    LB_Kuti[k].Move(3300 + k * 1550, 300, 250, 250);
    CB_Kuti[k].Move(3580 + k * 1550, 280, 1250, 300);
  }
  F_Fureki_Set.Caption = "ﾌﾚｷ設定";
  F_Fureki_Set.Move(200, 6600, 4600, 900);
  CB_Fureki_Zai.Move(120, 350, 2900, 300);
  CB_Fureki_L.Move(3150, 350, 1300, 300);
  F_KakuMaru.Caption = "形状設定";
  F_KakuMaru.Visible = false;
  // The two sketch labels of the round flange: the kind places them, each as wide as its caption.
  Label10[0].Caption = "内  径";
  Label10[1].Caption = "ﾎﾞﾙﾄ穴径";
  Label10[0].Move(0, 0, 600, 250);
  Label10[1].Move(0, 0, 800, 250);
  LB_Name.Caption = "３分用";
  LB_Name.Move(4800, 1000, 1200, 300);
  LB_Label.Caption = "※Ｗ１・Ｈ１はﾀﾞｸﾄｻｲｽﾞ";
  LB_Label.Move(6000, 7200, 3000, 300);
  for (vb::TextBox& box : Size) box.Height = 300;
  // The sketch's labels stand hidden until a kind's sketch places them: the clearing of the sketch
  // hides only the first twelve, and the thirteenth, left shown, stood as a grey patch in its corner.
  for (vb::Label& label : LabelN) {
    label.Move(0, 0, 400, 250);
    label.Visible = false;
  }
  for (vb::Label& sign : Fugou) sign.Move(0, 0, 200, 250);
  // The quantity stands in the picture's lower right corner, clear of the option frames along the bottom
  // edge and of the sketches above; the spare box takes what is addressed to a size the kind lacks and is
  // never shown, so no click can reach it.
  LabelN[22].Caption = "数量";
  LabelN[22].Visible = true;
  LabelN[22].Move(10900, 7380, 600, 250);
  Size[13].Move(11550, 7350, 800, 300);
  Size[99].Visible = false;
  LabelN[99].Visible = false;
  for (vb::Control* c : Kind_Controls()) c->Visible = false;
}

std::vector<vb::Control*> InputMF_F_Form::Kind_Controls() {
  return {&F_Teppan,   &F_Angle,     &F_Maru_Bun,  &F_Maru_Kouhou, &F_Maru_Kisei_Kouhou, &L_Set_Siro, &TB_Set_Siro,
          &F_FG_Ana,   &F_FG_Number, &F_Ana_Size,  &F_Ana_Point,   &F_Sukima,            &F_Asi_Kazu, &F_Ana_Kazu,
          &F_Ana_Basyo, &F_Hood,     &F_Ami,       &F_Kyan,        &L_Ana_Pich,          &TB_Ana_Pich, &F_Fureki_Set,
          &Label10[0], &Label10[1],  &LB_Name,     &LB_Label,      &F_KakuMaru};
}

}  // namespace mrx6
