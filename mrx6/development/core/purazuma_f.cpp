/*
 * Lays out the development window: the constructor gives the controls their captions, places,
 * parent frames and starting visibility, and reads no item or setting. The picture and its list
 * stand at the left, the commands and the joint and seam frames in the right-hand column, and the
 * option frames in a band below, divided into slots A to D. Several frames share one place, so
 * Frame_At leaves them hidden until the window is set up for a shape. Nine of them are hung into
 * F_Public at the end and so follow its visibility.
 */
#include "mrx6/development/core/purazuma_f.h"

#include <initializer_list>

namespace mrx6 {

namespace {

// The plate labels of the area frame by label index: ① to ⑥, the total, then ⑦ and ⑧, as the kind
// record's plate areas 9-14, the sum, 15 and 16 are shown.
constexpr const char* Purazuma_M2_Captions[9] = {"①", "②", "③", "④", "⑤", "⑥", "合計", "⑦", "⑧"};

// Places of the layout, in twips.
constexpr double Column_X = 15600, Column_W = 4560;  // the right-hand column
constexpr double Band_Y = 9360;                      // the band of option frames under the picture
// The slots stand 120 apart, so a width cannot grow alone: A ends at 3720 and B starts at 3840, B
// ends at 7200 and C starts at 7320, C ends at 10800 and D starts at 10920.
constexpr double Slot_A = 120, Slot_A_W = 3600;      // plate taking
constexpr double Slot_B = 3840, Slot_B_W = 3360;     // ears and flange cuts
constexpr double Slot_C = 7320, Slot_C_W = 3480;     // end plates, divided plates, boxes
// Has no common width: its frames are 2400 wide, and F_BLSep fits beside them from 13440 to 15480,
// 120 short of Column_X.
constexpr double Slot_D = 10920;                     // parts, end-plate lengths, BL margins

// A row of buttons, `cols` to a row, each w × h with a gap of 60.
void Button_Grid(vb::ControlArray<vb::CommandButton>& buttons, std::initializer_list<const char*> captions, double left,
                 double top, double w, double h, int cols) {
  // Caption k goes to the k-th entry of Indexes(), not to index k, so the array must have at least
  // as many buttons as there are captions. Buttons beyond the last caption are left untouched, as
  // CB_Jingasa_Kaku[3] is.
  int k = 0;
  for (const char* caption : captions) {
    vb::CommandButton& b = buttons[buttons.Indexes()[static_cast<std::size_t>(k)]];
    b.Caption = caption;
    // Fills row by row: with cols = 3, button 4 gets row 1 and column 1, and for 1080 × 555
    // buttons from (120, 240) that is (1260, 855).
    const int row = k / cols, column = k % cols;
    b.Move(left + column * (w + 60), top + row * (h + 60), w, h);
    ++k;
  }
}

// Hides the frame it places. Frames given the same place lie on top of each other, so the one to
// be used has to be made visible afterwards.
void Frame_At(vb::Frame& frame, const char* caption, double left, double top, double w, double h) {
  frame.Caption = caption;
  frame.Move(left, top, w, h);
  frame.Visible = false;
}

void Label_At(vb::Label& label, const char* caption, double left, double top, double w, double h = 255) {
  label.Caption = caption;
  label.Move(left, top, w, h);
}

// Empties the box, so it must not run after values have been filled in; Alignment 1 sets the text
// to the right.
void Box_At(vb::TextBox& box, double left, double top, double w = 900, double h = 330) {
  box.Text = "";
  box.Alignment = 1;
  box.Move(left, top, w, h);
}

}  // namespace

Purazuma_F_Form::Purazuma_F_Form() {
  Caption = "展開";
  Width = 20400;
  Height = 13920;
  // The inner width the layout counts on: the right-hand column ends at 15600 + 4560 = 20160, 120
  // inside it.
  ScaleWidth = 20280;
  ScaleHeight = 13410;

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
  // Index 6 is the total, not a plate, so ⑦ and ⑧ sit at 7 and 8. The ninth row starts at 2860 and
  // ends at 3145, just inside the frame's 3255.
  for (int16_t j = 0; j <= 8; ++j) {
    // One row per label: the plate's sign, then its area right-aligned beside it.
    const double top = 300 + 320.0 * j;
    L_M2_Num[j].Caption = Purazuma_M2_Captions[j];
    L_M2_Num[j].Move(120, top, 900, 285);
    L_M2[j].Caption = "";
    L_M2[j].Alignment = 1;
    L_M2[j].Move(1080, top, 2160, 285);
  }

  // ---- Commands: two columns of four at the top of the right-hand column.
  const struct {
    vb::CommandButton* button;
    const char* caption;
  } commands[] = {
      {&CB_TenkaiLine, "展開線"},     {&Command1, "印刷"},    {&CB_Zahyo_Save, "座標ﾃﾞｰﾀ化"},
      {&CB_Zahyo_Cls, "座標ﾃﾞｰﾀｸﾘｱ"}, {&CB_Zahyo_Write, "座標ﾃﾞｰﾀﾌｧｲﾙ化"}, {&CB_CAD, "VA-ZIV起動"},
      {&CB_Inf, "設定変更"},          {&CB_Cancel, "戻る"},
  };
  // The table's order is the order on screen. Button 5 gets row 2 and column 1, at (17940, 1140);
  // the last row ends at 2100, above L_Mode at 2220, so a fifth row would not fit.
  for (int k = 0; k < 8; ++k) {
    commands[k].button->Caption = commands[k].caption;
    const int row = k / 2, column = k % 2;  // two buttons a row
    commands[k].button->Move(Column_X + column * 2340, 120 + row * 510.0, 2220, 450);
  }
  L_Mode.Move(Column_X, 2220, Column_W, 300);
  L_Mode.FontSize = 12;

  // ---- 接合部　共通設定: a row per end.
  Frame_At(Frame2, "接合部　共通設定", Column_X, 2640, Column_W, 2520);
  Label_At(Label4, "フランジ", 1980, 240, 1620);
  Label_At(Label3, "工法", 720, 480, 1200);
  Label_At(Label1, "シロ", 1980, 480, 780);
  // Label5 is spread over three frames: 0 and 2 head columns here, 3 and 4 stand in F_Kakumaru and
  // 1 in F_SetuCut, so an index does not tell where its label is.
  Label_At(Label5[0], "返しシロ", 2820, 480, 780);
  Label_At(Label5[2], "直寸法", 3660, 480, 780);
  constexpr const char* end_sides[4] = {"W1側", "W2側", "W3側", "W4側"};
  for (int16_t i = 0; i <= 3; ++i) {
    // The captions stand 40 lower than the boxes, which centres a 255 high label beside a 330 high
    // box.
    const double top = 780 + 420.0 * i;
    Label_At(L_Kind[i], end_sides[i], 120, top + 40, 600);
    Label_At(L_SetuName[i], "", 720, top + 40, 1200);
    Box_At(TB_FG_Siro[i], 1980, top, 780);
    Box_At(TB_FG_Kaesi[i], 2820, top, 780);
    Box_At(TB_FG_TyokuSun[i], 3660, top, 780);
  }

  // ---- 角丸設定, in the place of the end and seam frames, which a square-to-round item does not use.
  Frame_At(F_Kakumaru, "角丸設定", Column_X, 2640, Column_W, 3480);
  Button_Grid(CB_SlectKakuMaru, {"1枚取り", "2枚取り", "4枚取り中", "4枚取り角"}, 120, 240, 1050, 420, 4);
  const struct {
    // The Label7 index; the row's place in the table is the TB_KakuMaru_Size index, so box 6 is
    // captioned by Label7[13].
    int16_t label;
    const char* caption;
  } kakumaru_rows[7] = {{0, "繋ぎハゼ S側"}, {6, "繋ぎハゼ W側"}, {7, "円弧ﾊｾﾞｼﾛ"},  {8, "ﾆｯﾌﾟﾙ差込ｼﾛ"},
                        {9, "本体φ補正"},   {10, "ﾆｯﾌﾟﾙ重ねｼﾛ"}, {13, "ﾆｯﾌﾟﾙφ補正"}};
  for (int16_t i = 0; i <= 6; ++i) {
    const double left = (i % 2 == 0) ? 120 : 2340;
    const int row = i / 2;  // two sizes a row
    const double top = 780 + 420.0 * row;
    Label_At(Label7[kakumaru_rows[i].label], kakumaru_rows[i].caption, left, top + 40, 1320);
    Box_At(TB_KakuMaru_Size[i], left + 1320, top, 780);
  }
  Label_At(Label9, "工法", 120, 2520, 1440);
  Label_At(Label10, "シロ", 1680, 2520, 780);
  Label5[4].Container = &F_Kakumaru;
  Label_At(Label5[4], " 返しシロ", 2520, 2520, 780);
  Label5[3].Container = &F_Kakumaru;
  Label_At(Label5[3], "  直寸法", 3360, 2520, 780);
  Label_At(L_SetuKakuMaru, "", 120, 2860, 1440);
  // The steps of 840 keep the boxes under their headings at 1680, 2520 and 3360.
  for (int16_t i = 0; i <= 2; ++i) Box_At(TB_Setu_KakuMaru[i], 1680 + 840.0 * i, 2820, 780);
  Label_At(Label7[2], "", 120, 3180, 1440);

  // ---- Round ducts, under the end frame.
  Frame_At(F_Maru, "", Column_X, 5280, Column_W, 1440);
  Label_At(Label6[2], "接合ﾊｾﾞ", 1680, 240, 1200, 300);
  Label_At(Label6[3], "繋ぎﾊｾﾞ", 3000, 240, 1200, 300);
  // Only the parent is set here; caption and place follow with the other labels of F_SetuCut.
  Label5[1].Container = &F_SetuCut;
  L_Kind[15].Container = &F_Maru;
  L_Kind[16].Container = &F_Maru;
  Label_At(L_Kind[15], "シングル側", 120, 640, 1440);
  Label_At(L_Kind[16], "ダブル側", 120, 1000, 1440);
  // The boxes are numbered down each column: 0 and 1 are the single and double side of 接合ﾊｾﾞ, 2
  // and 3 those of 繋ぎﾊｾﾞ.
  Box_At(TB_Maru_Haze[0], 1680, 600, 1200);
  Box_At(TB_Maru_Haze[1], 1680, 960, 1200);
  Box_At(TB_Maru_Haze[2], 3000, 600, 1200);
  Box_At(TB_Maru_Haze[3], 3000, 960, 1200);

  // F_Maru, F_Maru_Ver2 and F_Maru_Ver3 take the same place, so showing more than one would cover
  // the others. F_Kakumaru, which reaches down to 6120, overlaps them as well.
  Frame_At(F_Maru_Ver2, "", Column_X, 5280, Column_W, 1440);
  for (int16_t j : {4, 5}) Label6[j].Container = &F_Maru_Ver2;
  Label_At(Label6[4], "繋ぎﾊｾﾞ", 1680, 240, 1200, 300);
  Label_At(Label6[5], "取出口ﾊｾﾞ", 3000, 240, 1200, 300);
  for (int16_t j : {17, 18}) L_Kind[j].Container = &F_Maru_Ver2;
  // 18 is the single side and 17 the double side, the other way round from 21 and 22 in
  // F_Maru_Ver3.
  Label_At(L_Kind[18], "シングル側", 120, 640, 1440);
  Label_At(L_Kind[17], "ダブル側", 120, 1000, 1440);
  Box_At(TB_Maru_Haze_TY[0], 1680, 600, 1200);
  Box_At(TB_Maru_Haze_TY[1], 1680, 960, 1200);
  Box_At(TB_Maru_Haze_TY[2], 3000, 600, 1200);

  Frame_At(F_Maru_Ver3, "", Column_X, 5280, Column_W, 1440);
  for (int16_t j : {8, 9, 10}) Label6[j].Container = &F_Maru_Ver3;
  Label_At(Label6[10], "接合ﾊｾﾞ", 1440, 240, 960, 300);
  Label_At(Label6[9], "繋ぎﾊｾﾞ", 2460, 240, 960, 300);
  Label_At(Label6[8], "取出口ﾊｾﾞ", 3480, 240, 960, 300);
  for (int16_t j : {21, 22}) L_Kind[j].Container = &F_Maru_Ver3;
  Label_At(L_Kind[21], "シングル側", 120, 640, 1200);
  Label_At(L_Kind[22], "ダブル側", 120, 1000, 1200);
  Box_At(TB_Maru_Haze_RT[0], 1440, 600, 900);
  Box_At(TB_Maru_Haze_RT[1], 1440, 960, 900);
  Box_At(TB_Maru_Haze_RT[2], 2460, 600, 900);
  Box_At(TB_Maru_Haze_RT[3], 2460, 960, 900);
  Box_At(TB_Maru_Haze_RT[4], 3480, 600, 900);

  // ---- ハゼ設定: two columns, シングル側 and ダブル側 rows.
  Frame_At(Frame3, "ハゼ設定", Column_X, 6840, Column_W, 1320);
  for (int16_t j : {0, 1}) Label6[j].Container = &Frame3;
  Label_At(Label6[0], "ハゼシロ", 1680, 240, 1200);
  Label_At(Label6[1], "内ハゼ", 3000, 240, 1200);
  for (int16_t j : {4, 12}) L_Kind[j].Container = &Frame3;
  // The index gives no hint of the side: 12 is the single row and 4 the double row.
  Label_At(L_Kind[12], "シングル側", 120, 580, 1440);
  Label_At(L_Kind[4], "ダブル側", 120, 940, 1440);
  Box_At(TB_Haze_Siro[0], 1680, 540, 1200);
  Box_At(TB_Haze_Siro[1], 1680, 900, 1200);
  Box_At(TB_Haze_Siro[2], 3000, 540, 1200);
  Box_At(TB_Haze_Siro[3], 3000, 900, 1200);

  Frame_At(Frame4, "ツマ板　ハゼ設定", Column_X, 8280, Column_W, 900);
  for (int16_t j : {7, 9}) TB_Haze_Siro[j].Container = &Frame4;
  Box_At(TB_Haze_Siro[7], 1680, 360, 1200);
  Box_At(TB_Haze_Siro[9], 3000, 360, 1200);

  // Lies exactly over Frame4, so the two are alternatives.
  Frame_At(F_Maru_Ver4, "", Column_X, 8280, Column_W, 900);
  Label6[6].Container = &F_Maru_Ver4;
  Label_At(Label6[6], "取出口ﾊｾﾞ", 120, 400, 1440);
  Box_At(TB_Maru_Haze_Pinky[0], 1680, 360, 1200);

  // ---- Band, slot A: plate taking. One group at a time, by shape.
  Frame_At(F_ItaTori, "板取り設定", Slot_A, Band_Y, Slot_A_W, 1200);
  Button_Grid(CB_TyokuIta, {"4枚", "L型", "コ型", "1枚"}, 120, 300, 820, 420, 4);
  Label_At(L_Itatori, "", 120, 840, 3360);
  Frame_At(F_Gaku, "額縁板取り設定", Slot_A, Band_Y, Slot_A_W, 900);
  Button_Grid(CB_Gaku, {"4枚", "L型", "コ型"}, 120, 300, 820, 420, 4);
  Frame_At(F_KiguTan_Ita, "器具短管板取設定", Slot_A, Band_Y, Slot_A_W, 900);
  Button_Grid(CB_KiguTan_Ita, {"4枚", "2枚", "1枚"}, 120, 300, 820, 420, 4);
  Frame_At(F_Jingasa_Kaku, "板取り設定", Slot_A, Band_Y, Slot_A_W, 900);
  Button_Grid(CB_Jingasa_Kaku, {"1枚取り", "2枚取り", "4枚取り"}, 120, 300, 1080, 420, 3);
  Frame_At(F_MaruOval, "板取り設定", Slot_B, Band_Y, Slot_B_W, 900);
  Button_Grid(CB_Maru_Oval, {"1枚取り", "2枚取り"}, 120, 300, 1000, 420, 3);
  // The fourth button of the array belongs to another frame than the first three and continues
  // this row: the grid's step of 1000 + 60 puts it at 2240.
  CB_Jingasa_Kaku[3].Container = &F_MaruOval;
  CB_Jingasa_Kaku[3].Caption = "4枚取り";
  CB_Jingasa_Kaku[3].Move(120 + 2 * 1060, 300, 1000, 420);
  Frame_At(F_Hopper_Haze, "ホッパーハゼ選択", Slot_A, Band_Y, Slot_A_W, 900);
  Button_Grid(CB_Slect_Hopper_Haze, {"コ型板 W", "コ型板 S"}, 120, 300, 1620, 420, 2);
  Frame_At(F_Maru_ItaBun, "板分割", Slot_A, Band_Y, 1695, 1080);
  OB_Maru_Bun[0].Caption = "分割なし";
  OB_Maru_Bun[0].Move(120, 300, 1335, 300);
  OB_Maru_Bun[1].Caption = "分割あり";
  OB_Maru_Bun[1].Move(120, 660, 1335, 300);

  // Boxes: two-line captions.
  const char* centre_note = "※センター繋ぎの時は分割箇所に開口できません。";
  Frame_At(F_5Box, "", Slot_A, Band_Y, Slot_A_W, 1800);
  // The \r in a caption starts its second line, for which these buttons are 555 high instead of
  // 420 as in the one-line groups above. Six captions at three to a row make two rows.
  Button_Grid(CB_5Box,
              {"2枚取り\rｺｰﾅｰ繋ぎ", "2枚取り\rｾﾝﾀｰ繋ぎ", "3枚取り\rｺｰﾅｰ繋ぎ", "3枚取り\rｾﾝﾀｰ繋ぎ", "3枚取り\rｸﾞﾙ巻き",
               "5枚取り"},
              120, 240, 1080, 555, 3);
  Label_At(Label2[1], centre_note, 120, 1380, 3360, 400);  // two lines under the buttons
  Label2[1].FontSize = 8;
  Frame_At(F_6Box, "", Slot_A, Band_Y, Slot_A_W, 1800);
  Button_Grid(CB_6Box,
              {"3枚取り\rｺｰﾅｰ繋ぎ", "3枚取り\rｾﾝﾀｰ繋ぎ", "4枚取り\rｺｰﾅｰ繋ぎ", "4枚取り\rｾﾝﾀｰ繋ぎ", "6枚取り"}, 120, 240,
              1080, 555, 3);
  Label2[15].Container = &F_6Box;
  Label_At(Label2[15], centre_note, 120, 1380, 3360, 400);  // two lines under the buttons
  Label2[15].FontSize = 8;
  Frame_At(F_BL5Box, "", Slot_A, Band_Y, Slot_A_W, 1500);
  Button_Grid(CB_BL5Box,
              {"グル巻Ａ型\r天板Ｓ", "グル巻Ａ型\r天板Ｗ", "グル巻Ｂ型\r天板Ｓ", "５面バラ\r天板Ｓ", "５面バラ\r天板Ｗ",
               "４枚取り\r特殊"},
              120, 240, 1080, 555, 3);
  Frame_At(F_BL6Box, "", Slot_A, Band_Y, Slot_A_W, 1500);
  Button_Grid(CB_BL6Box,
              {"一体型\r３枚取", "一体型\r５枚取　天板S", "一体型\r５枚取　天板W", "短管分離型\rセンター繋ぎ",
               "短管分離型\rコーナー繋ぎ", "短管分離型\r４枚取"},
              120, 240, 1080, 555, 3);
  Frame_At(F_KBox_Bun, "分割", Slot_A, Band_Y, Slot_A_W, 900);
  Button_Grid(CB_KBox_Bun, {"1", "2A", "2B", "4"}, 120, 300, 780, 420, 4);
  Frame_At(F_HBox, "", Slot_A, Band_Y, Slot_A_W, 900);
  Button_Grid(CB_Hbox_Bun, {"ツマ板分割\rなし", "ツマ板分割\rあり"}, 120, 240, 1620, 555, 2);
  Frame_At(F_Lbox, "ツマ板分割", Slot_A, Band_Y, Slot_A_W, 900);
  Button_Grid(CB_Lbox_Bun, {"1枚取り", "2枚取り", "3枚取り", "5枚取り"}, 120, 300, 820, 420, 4);
  Frame_At(F_Ubox, "ツマ板分割", Slot_A, Band_Y, Slot_A_W, 900);
  Button_Grid(CB_Ubox_Bun, {"1枚取り", "2枚取り", "3･4枚取り", "5・6枚取り"}, 120, 300, 820, 420, 4);

  // ---- Slot B: ears and flange cuts of the single and the double side.
  Frame_At(F_SetuCut, "接合部設定", Slot_B, Band_Y, Slot_B_W, 1560);
  Label2[0].Container = &F_SetuCut;
  Label_At(Label2[0], "ミミ設定", 1080, 240, 1160);
  Label_At(Label5[1], "FGカット", 2280, 240, 960);
  for (int16_t j : {7, 8}) L_Kind[j].Container = &F_SetuCut;
  Label_At(L_Kind[8], "シングル側", 120, 600, 900);
  Label_At(L_Kind[7], "ダブル側", 120, 1080, 900);
  const struct {
    vb::CommandButton* button;
    const char* caption;
    double left, top;
  } cut_buttons[] = {
      {&CB_MimiInf[0], "なし", 1080, 540},  {&CB_MimiInf[1], "あり", 1470, 540},  {&CB_MimiInf[2], "なし", 1080, 1020},
      {&CB_MimiInf[3], "あり", 1470, 1020}, {&CB_MimiInf[4], "半分", 1860, 1020}, {&CB_FGCutInf[0], "なし", 2280, 540},
      {&CB_FGCutInf[1], "あり", 2670, 540}, {&CB_FGCutInf[2], "なし", 2280, 1020}, {&CB_FGCutInf[3], "あり", 2670, 1020},
  };
  // The rows are uneven, which Button_Grid could not lay out: ear buttons 0 and 1 are the single
  // side's, 2 to 4 the double side's with 半分 as a third choice, and the flange cuts have two a
  // side.
  for (const auto& b : cut_buttons) {
    b.button->Caption = b.caption;
    b.button->Move(b.left, b.top, 380, 390);
  }
  // The lists stand where the buttons are; the set-up shows one or the other.
  for (int16_t side : {0, 1}) {
    // Style 2 is a drop-down list whose text cannot be typed, so the choice is one of its entries.
    CB_Mimi[side].Style = 2;
    CB_Mimi[side].Move(1080, side == 0 ? 540 : 1020, 1160, 330);
    CB_Mimi[side].Visible = false;
    CB_FGCut[side].Style = 2;
    CB_FGCut[side].Move(2280, side == 0 ? 540 : 1020, 960, 330);
    CB_FGCut[side].Visible = false;
  }

  // ---- Slot C: end plates.
  Frame_At(F_TumaBun, "ツマ板分割", Slot_C, Band_Y, Slot_C_W, 2280);
  Frame8.Caption = "分割";
  Frame8.Move(120, 240, 1560, 1080);
  Button_Grid(CB_TumaBun, {"なし", "あり"}, 120, 300, 640, 390, 2);
  OB_TumaBun[0].Caption = "無";
  OB_TumaBun[1].Caption = "なし";
  OB_TumaBun[2].Caption = "あり";
  for (int16_t j = 0; j <= 2; ++j) OB_TumaBun[j].Move(120 + 480.0 * j, 780, 460, 255);
  F_Tuma_BunNum2.Caption = "分割";
  F_Tuma_BunNum2.Move(1800, 240, 1560, 1080);
  Button_Grid(CB_TumaBun2, {"1", "2角", "2中", "3"}, 120, 240, 660, 360, 2);
  F_Tuma_BunNum3.Caption = "分割";
  F_Tuma_BunNum3.Move(1800, 240, 1560, 1080);
  // Shares its place with F_Tuma_BunNum2, so it starts hidden, and showing it calls for hiding the
  // other.
  F_Tuma_BunNum3.Visible = false;
  Button_Grid(CB_TumaBun3, {"1", "2", "3"}, 120, 300, 420, 390, 3);
  for (int16_t j : {3, 4}) Label7[j].Container = &F_TumaBun;
  Label_At(Label7[3], "繋ぎハゼ S側", 120, 1480, 1560);
  Label_At(Label7[4], "繋ぎハゼW側", 120, 1900, 1560);
  Box_At(TB_TunagiH_Siro[0], 1800, 1440);
  Box_At(TB_TunagiH_Siro[1], 1800, 1860);

  // Divided plates of the hoppers: the 天地板 and ツマ板 choices.
  Frame_At(F_BunKatu, "板分割ハゼ設定", Slot_C, Band_Y, Slot_C_W, 2280);
  Frame7.Caption = "天地板";
  Frame7.Move(120, 240, 1560, 780);
  Frame5.Caption = "ツマ板";
  Frame5.Move(1800, 240, 1560, 780);
  for (int16_t j : {2, 3}) CB_Bunkatu[j].Container = &Frame5;
  // The pairs run opposite ways: 0 is なし and 1 あり, but 2 is あり and 3 なし, so the parity of the
  // index does not give the choice.
  const char* bunkatu_captions[4] = {"なし", "あり", "あり", "なし"};
  for (int16_t j = 0; j <= 3; ++j) {
    CB_Bunkatu[j].Caption = bunkatu_captions[j];
    CB_Bunkatu[j].Move(120 + 700.0 * (j % 2), 300, 640, 390);
  }
  Label_At(L_TenchiHaze, "", 120, 1080, 3240);
  for (int16_t j : {11, 12}) Label7[j].Container = &F_BunKatu;
  Label_At(Label7[11], "繋ぎハゼ S側", 120, 1480, 1560);
  Label_At(Label7[12], "繋ぎハゼW側", 120, 1900, 1560);
  Box_At(TB_Bunkatu_Siro[0], 1800, 1440);
  Box_At(TB_Bunkatu_Siro[1], 1800, 1860);

  // Boxes: the fall-prevention seam over the three seam frames.
  Frame_At(F_Box, "", Slot_C, Band_Y, Slot_C_W, 3960);
  CB_Box_Rakka.Caption = "落下防止ハゼ";
  CB_Box_Rakka.Move(120, 240, 3240, 420);
  // The three frames end at 1740, 2820 and 3900 within F_Box's 3960, and F_Box itself ends at
  // 13320 of the window's 13410, so the stack has no room to grow.
  F_Box_Haze.Caption = "本体ハゼ設定";
  F_Box_Haze.Move(120, 720, 3240, 1020);
  for (int16_t j : {9, 10}) L_Kind[j].Container = &F_Box_Haze;
  Label_At(L_Kind[9], "シングル側", 120, 300, 1440);
  Label_At(L_Kind[10], "ダブル側", 120, 660, 1440);
  Box_At(TB_Box_Haze[0], 1680, 260);
  Box_At(TB_Box_Haze[1], 1680, 620);
  F_Box_Tunagi.Caption = "繋ぎハゼ設定";
  F_Box_Tunagi.Move(120, 1800, 3240, 1020);
  for (int16_t j : {1, 5}) Label7[j].Container = &F_Box_Tunagi;
  Label_At(Label7[1], "繋ぎハゼ S側", 120, 300, 1440);
  Label_At(Label7[5], "繋ぎハゼW側", 120, 660, 1440);
  Box_At(TB_Box_TunagiHaze[0], 1680, 260);
  Box_At(TB_Box_TunagiHaze[1], 1680, 620);
  F_BLBun.Caption = "分割設定";
  F_BLBun.Move(120, 2880, 3240, 1020);
  for (int16_t j : {14, 15}) Label7[j].Container = &F_BLBun;
  Label_At(Label7[14], "ＦＧ返しシロ", 120, 300, 1440);
  Label_At(Label7[15], "ＦＧシロ", 120, 660, 1440);
  Box_At(TB_Box_Bun[0], 1680, 260);
  Box_At(TB_Box_Bun[1], 1680, 620);

  Frame_At(F_Jingasa, "繋ぎハゼ設定", Slot_C, Band_Y, Slot_C_W, 1080);
  Box_At(TB_Jingasa[0], 120, 360);
  Box_At(TB_Jingasa[1], 1080, 360);
  Frame_At(F_23Mata, "二又・三又設定", Slot_C, Band_Y, Slot_C_W, 1080);
  for (int16_t j : {11, 13, 14}) L_Kind[j].Container = &F_23Mata;
  Label_At(L_Kind[11], "抱き合わせシロ", 120, 300, 1560);
  Label_At(L_Kind[13], "シングル", 120, 660, 1200);
  Label_At(L_Kind[14], "ダブル", 1440, 660, 1200);

  // ---- Slot D: the parts, the end-plate lengths, the BL margins.
  Frame_At(F_BunNum, "分割", Slot_D, Band_Y, 2400, 900);
  Button_Grid(CB_SlectBun, {"1", "2", "3", "4", "5"}, 120, 300, 390, 420, 5);
  Frame_At(F_BLBun_Num, "分割", Slot_D, Band_Y, 2400, 900);
  Button_Grid(CB_SlectBun_BL, {"1", "2", "3", "4", "5"}, 120, 300, 390, 420, 5);
  // F_BunNum above ends at 10260, this frame runs from 10380 to 11700 and F_TumaBun_L starts at
  // 11820, so a taller frame would run into the next.
  Frame_At(F_TumaLong, "ツマ板長さ", Slot_D, Band_Y + 1020, 2400, 1320);
  const char* tuma_captions[5] = {"内R", "外R", "右", "左", ""};
  // Captions 0 and 2 share the first line and 1 and 3 the second, so either 内R and 外R or 右 and 左
  // can be shown at a time, beside the same two sizes. Element 4 would land on the first line and
  // is moved to its own below.
  for (int16_t j = 0; j <= 4; ++j) Label_At(L_Tuma[j], tuma_captions[j], 120, 300 + 360.0 * (j % 2), 600);
  L_Tuma[4].Move(120, 1000, 2160, 255);
  Label_At(L_TumaLong_Size[0], "", 720, 300, 1560);
  Label_At(L_TumaLong_Size[1], "", 720, 660, 1560);
  Frame_At(F_TumaBun_L, "外R 分割長さ", Slot_D, Band_Y + 2460, 2400, 1080);
  TB_TumaLong_Num.Text = "";
  TB_TumaLong_Num.Alignment = 1;
  TB_TumaLong_Num.Move(120, 300, 900, 330);
  TB_TumaLong_Num.ToolTipText = "※整数のみ､返しｼﾛ含まず";
  L_TumaLong_Size[2].Container = &F_TumaBun_L;
  Label_At(L_TumaLong_Size[2], "", 1080, 340, 1200);
  Frame_At(F_BLSep, "FG返しシロ設定", Slot_D + 2520, Band_Y, 2040, 1080);
  Box_At(TB_Box_Sep[0], 120, 360);
  Box_At(TB_Box_Sep[1], 1080, 360);
  L_23Mata_Siro[0].Move(1320, 300, 900, 255);
  L_23Mata_Siro[1].Move(2280, 300, 900, 255);
  for (int16_t j = 0; j <= 1; ++j) {
    L_23Mata_Siro[j].Caption = "";
    L_23Mata_Siro[j].Alignment = 1;
  }
  Frame_At(F_SEruboBun, "分割", Slot_D, Band_Y, 2400, 900);

  // The shared frames keep their places: F_Public spans the window at its origin. The joint and seam
  // frames show whenever it does.
  F_Public.Caption = "";
  // Without a border and at the origin, the frame measures its children's places just as the
  // window does, so the frames hung into it below need no new coordinates.
  F_Public.BorderStyle = 0;
  F_Public.Move(0, 0, ScaleWidth, ScaleHeight);
  F_Public.Visible = false;
  // A frame in this list appears only when both its own Visible and F_Public's are set, so hiding
  // F_Public takes all nine off the window at once.
  for (vb::Frame* shared : {&Frame2, &Frame3, &Frame4, &F_ItaTori, &F_SetuCut, &F_TumaBun, &F_BunKatu, &F_BunNum,
                            &F_23Mata})
    shared->Container = &F_Public;
  // Undoes the hiding by Frame_At; with F_Public still hidden, neither frame appears yet.
  Frame2.Visible = true;
  Frame3.Visible = true;
}

}  // namespace mrx6
