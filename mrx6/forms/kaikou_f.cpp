#include "mrx6/forms/kaikou_f.h"

#include <algorithm>
#include <initializer_list>

namespace mrx6 {

void Tab_By_Rows(const std::vector<vb::Control*>& controls) {
  std::vector<int16_t> places;
  for (const vb::Control* c : controls) places.push_back(c->TabIndex);
  std::sort(places.begin(), places.end());
  for (std::size_t i = 0; i < controls.size(); ++i) controls[i]->TabIndex = places[i];
}

namespace {

// Places of the layout, in twips. The sketch has the size of the entry form's sketch, so a face is drawn
// from the same figure base as the item's own sketch. The ten rows stand under it in two blocks of five,
// each block with its own headings.
constexpr double Column_X = 13260, Column_W = 3600;  // the right-hand column
constexpr double Rows_Y = 8640;                      // the headings of both blocks
constexpr double Row_H = 390;
constexpr double Block_X[2] = {120, 6720};
// Column offsets inside a block: row number, shape, X, Y, W, H, remaining X, remaining Y.
constexpr double Col_Num = 0, Col_Kei = 360, Col_X = 1440, Col_Y = 2160, Col_W = 2880, Col_H = 3600,
                 Col_X2 = 4440, Col_Y2 = 5160, Col_Box = 700;
constexpr const char* Row_Numbers[10] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
constexpr const char* Face_Captions[7] = {"① 面", "② 面", "③ 面", "④ 面", "⑤ 面", "⑥ 面", "⑦ 面"};
// The headings of each block: shape, position, size, remaining distances.
constexpr int Heading_Index[2][4] = {{0, 20, 21, 19}, {10, 16, 17, 18}};

void Label_At(vb::Label& label, const char* caption, double left, double top, double w, double h = 255) {
  label.Caption = caption;
  label.Move(left, top, w, h);
}

void Box_At(vb::TextBox& box, double left, double top, double w = Col_Box, double h = 330) {
  box.Text = "";
  box.Alignment = 1;
  box.Move(left, top, w, h);
}

}  // namespace

Kaikou_F_Form::Kaikou_F_Form() {
  Caption = "開口設定 ";
  Width = 17100;
  Height = 11900;
  ScaleWidth = 16980;
  ScaleHeight = 11390;

  Pic1.Move(120, 120, 13000, 8400);
  Pic1.BackColor = vb::vbWhite;
  for (int16_t i : Size.Indexes()) {
    Box_At(Size[i], 0, 0, 800, 300);
    Size[i].Visible = false;
    Size[i].Locked = true;  // the item's sizes are shown, not changed, here
  }
  for (int16_t i : LabelN.Indexes()) {
    Label_At(LabelN[i], "", 0, 0, 420);
    LabelN[i].Visible = false;
  }
  for (int16_t i : Fugou.Indexes()) {
    Label_At(Fugou[i], "×", 0, 0, 200);
    Fugou[i].Visible = false;
  }
  // The notes and the axis legend stand on the sketch without hiding it.
  Label_At(L_Inf2, "※ 開口面を正面にした入力になります。", 240, 120, 6000);
  Label_At(Label7, "開口の基準座標はｾﾝﾀｰになります。", 240, 420, 6000);
  Label_At(Label6, "注意）　基準座標は左下になります。", 240, 720, 6000);
  Label_At(L_Inf, "", 240, 7980, 9000);
  Label_At(Label10, "Y軸", 240, 7380, 600);
  Label_At(Label11, "X軸", 840, 7680, 600);
  for (vb::Label* note : {&L_Inf2, &Label7, &Label6, &L_Inf, &Label10, &Label11}) note->BackStyle = 0;

  Pic_Front.Move(Column_X, 120, Column_W, 2700);
  Pic_Front.BackColor = vb::vbWhite;
  KeiPic[0].Move(Column_X, 120, Column_W, 2700);
  KeiPic[0].Visible = false;

  Label_At(Label1, "開 口 面", Column_X, 2940, Column_W);
  Frame1.Caption = "表示面";
  Frame1.Move(Column_X, 3240, Column_W, 1860);
  for (int16_t i = 0; i <= 6; ++i) {
    OB_Men[i].Caption = Face_Captions[i];
    OB_Men[i].Move(120 + (i % 2) * 1740, 300 + (i / 2) * 380, 1560, 330);
    OB_Men[i].Visible = false;
  }
  CB_Clear.Caption = "開口データクリア";
  CB_Clear.Move(Column_X, 5280, Column_W, 480);
  CB_Exit.Caption = "戻　　る";
  CB_Exit.Move(Column_X, 5880, Column_W, 480);

  for (int b = 0; b < 2; ++b) {
    const double x = Block_X[b];
    Label_At(Label3[Heading_Index[b][0]], "開口形状", x + Col_Kei, Rows_Y, 1020);
    Label_At(Label3[Heading_Index[b][1]], "開口座標", x + Col_X, Rows_Y, 1400);
    Label_At(Label3[Heading_Index[b][2]], "開口サイズ", x + Col_W, Rows_Y, 1400);
    // Over both remaining-distance columns, wide enough for "remaining coordinates" on one line.
    Label_At(Label3[Heading_Index[b][3]], "開口残座標", x + Col_X2, Rows_Y, 2100);
  }
  for (int16_t k = 0; k <= 9; ++k) {
    const double x = Block_X[k / 5];
    const double y = Rows_Y + 300 + (k % 5) * Row_H;
    Label_At(L_Row[k], Row_Numbers[k], x + Col_Num, y + 40, 340);
    CBox_Men[k].Move(x + Col_Kei, y, 1020, 330);
    CBox_Men[k].Visible = false;  // the row's face is the face chosen with the buttons
    CBox_Kei[k].Move(x + Col_Kei, y, 1020, 330);
    Box_At(TB_X[k], x + Col_X, y);
    Box_At(TB_Y[k], x + Col_Y, y);
    Box_At(TB_Size1[k], x + Col_W, y);
    Box_At(TB_Size2[k], x + Col_H, y);
    Box_At(TB_X2[k], x + Col_X2, y);
    Box_At(TB_Y2[k], x + Col_Y2, y);
    TB_X2[k].Locked = true;
    TB_Y2[k].Locked = true;
    Label_At(L_XPlus[k], "", x + Col_X2, y, Col_Box);
    Label_At(L_YPlus[k], "", x + Col_Y2, y, Col_Box);
    L_XPlus[k].Visible = false;
    L_YPlus[k].Visible = false;
  }
  // Tab goes along a row as the shop fills it (shape, X, Y, W, H, then the remaining distances) and on to
  // the next row, as Enter does; the boxes were made column by column. The places in the order the row
  // controls held stay theirs, so the other controls keep their turn.
  std::vector<vb::Control*> by_row;
  for (int16_t k = 0; k <= 9; ++k)
    for (vb::Control* c : std::initializer_list<vb::Control*>{&CBox_Men[k], &CBox_Kei[k], &TB_X[k], &TB_Y[k],
                                                              &TB_Size1[k], &TB_Size2[k], &TB_X2[k], &TB_Y2[k]})
      by_row.push_back(c);
  Tab_By_Rows(by_row);
}

}  // namespace mrx6
