#include "mrx6/forms/kaikou2_f.h"

#include <initializer_list>
#include <vector>

#include "mrx6/forms/kaikou_f.h"

namespace mrx6 {

namespace kaikou2_layout {
namespace {

// Places of the layout, in twips. The sketch has the size of the entry form's sketch, so a face is drawn
// from the same figure base as the item's own sketch; the pictures, the face buttons and the buttons
// stand in the right-hand column; the ten rows stand under the sketch in two groups of five, each group
// under its own headings, with the remaining distances framed together on the right.
constexpr double Column_X = 13260, Column_W = 3600;
constexpr double Rows_Y = 8580;
constexpr double Row_H = 330, Box_H = 300;
constexpr double Head_H = 520;  // two heading lines
constexpr double Group_H = Head_H + 5 * Row_H;
// Column offsets: row number, shape, base point, origin, X, Y, size 1, size 2, the frame of the
// remaining distances (X2, Y2 inside it), the delete mark.
constexpr double Col_Num = 120, Col_Kei = 480, Col_Kijyun = 1860, Col_Kiten = 2880, Col_X = 3960, Col_Y = 4920,
                 Col_S1 = 5880, Col_S2 = 6840, Col_Frame = 7920, Col_Del = 10140;
constexpr double Box_W = 900, In_Frame_X2 = 120, In_Frame_Y2 = 1080;
constexpr const char* Row_Numbers[10] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
constexpr const char* Face_Captions[7] = {"① 面", "② 面", "③ 面", "④ 面", "⑤ 面", "⑥ 面", "⑦ 面"};

// The headings of a group: the Label3 element, its caption, its column and its line (0 upper, 1 lower).
struct Heading {
  int16_t index[2];  // in the first group, in the second
  const char* caption;
  double left, width;
  int line;
};
constexpr Heading Headings[] = {
    {{0, 10}, "開口形状", Col_Kei, 1320, 0},
    {{5, 22}, "基準点", Col_Kijyun, 960, 0},
    {{6, 23}, "（Ａ～Ｅ）", Col_Kijyun, 960, 1},
    {{7, 24}, "開口基点", Col_Kiten, 1020, 0},
    {{8, 25}, "（芯・角）", Col_Kiten, 1020, 1},
    {{20, 16}, "開口座標", Col_X, 1860, 0},
    {{1, 11}, "X", Col_X, Box_W, 1},
    {{2, 12}, "Y", Col_Y, Box_W, 1},
    {{21, 17}, "開口サイズ", Col_S1, 1860, 0},
    {{3, 13}, "ｻｲｽﾞ1", Col_S1, Box_W, 1},
    {{4, 14}, "ｻｲｽﾞ2", Col_S2, Box_W, 1},
    {{19, 18}, "開口残座標", Col_Frame, 2100, 0},
};

void Label_At(vb::Label& label, const char* caption, double left, double top, double w, double h = 255) {
  label.Caption = caption;
  label.Move(left, top, w, h);
}

void Box_At(vb::TextBox& box, double left, double top, double w = Box_W, double h = Box_H) {
  box.Text = "";
  box.Alignment = 1;
  box.Move(left, top, w, h);
}

}  // namespace
}  // namespace kaikou2_layout


Kaikou2_F_Form::Kaikou2_F_Form() {
  using namespace kaikou2_layout;
  Caption = "開口設定 ";
  Width = 17100;
  Height = 13700;
  ScaleWidth = 16980;
  ScaleHeight = 13200;

  Pic1.Move(120, 120, 13000, 8340);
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
  // The corner letters; the sketch moves A-D to the corners of the face it draws.
  constexpr const char* Letters[4] = {"A", "B", "C", "D"};
  for (int16_t i = 0; i <= 3; ++i) {
    Label_At(Kijyun_L[i], Letters[i], 0, 0, 240);
    Kijyun_L[i].BackStyle = 0;
    Kijyun_L[i].Visible = false;  // shown at its corner once a face is drawn, not stacked in the sketch's corner
  }
  Label_At(Kijyun_L[4], "E・・・寸法芯を開口座標とする", 7200, 120, 4200);
  Label_At(L_Inf2, "※ 開口面を正面にした入力になります。", 240, 120, 6000);
  Label_At(Label6, "注意）　基準座標は『基準点』で選択になります。", 240, 420, 6600);
  Label_At(Label7, "開口の基点座標は 1 = 芯 2 = 角　になります。", 240, 720, 6600);
  Label_At(Label12, "開口座標・開口サイズには負数（-）を入れないでください。", 240, 1020, 7200);
  Label_At(L_Inf, "", 240, 7920, 9000);
  Label_At(Label10, "Y軸", 240, 7320, 600);
  Label_At(Label11, "X軸", 840, 7620, 600);
  for (vb::Label* note : {&L_Inf2, &Label6, &Label7, &Label12, &L_Inf, &Label10, &Label11, &Kijyun_L[4]}) {
    note->BackStyle = 0;
  }

  Pic_Front.Move(Column_X, 120, Column_W, 2700);
  Pic_Front.BackColor = vb::vbWhite;
  for (int16_t i : KeiPic.Indexes()) {
    KeiPic[i].Move(Column_X, 120, Column_W, 2700);
    KeiPic[i].BackColor = vb::vbWhite;
    KeiPic[i].Visible = false;
  }
  // The sloped box's picture is two boxes, the second inside the first.
  KeiPic[1].Container = &KeiPic[0];
  KeiPic[1].Move(1800, 0, 1800, 2700);
  KeiPic[1].Visible = true;

  Label_At(Label1, "開 口 面", Column_X, 2940, Column_W);
  Frame1.Caption = "表示面";
  Frame1.Move(Column_X, 3240, Column_W, 1860);
  for (int16_t i = 0; i <= 6; ++i) {
    OB_Men[i].Caption = Face_Captions[i];
    OB_Men[i].Move(120 + (i % 2) * 1740, 300 + (i / 2) * 380, 1560, 330);
    OB_Men[i].Visible = false;
  }
  CB_Del_Ent.Caption = "選択中開口の削除";
  CB_Del_Ent.Move(Column_X, 5220, Column_W, 450);
  CB_Clear.Caption = "全ての開口を削除";
  CB_Clear.Move(Column_X, 5760, Column_W, 450);
  CB_Exit.Caption = "戻　　る";
  CB_Exit.Move(Column_X, 6300, Column_W, 450);
  Pic_Side.Move(Column_X, 6900, Column_W, 1560);
  Pic_Side.BackColor = vb::vbWhite;
  for (int16_t i = 0; i <= 5; ++i) {
    const int row = i / 3, column = i % 3;  // three faces a row
    Label_At(Side_L[i], Face_Captions[i], 120 + column * 1140, 240 + row * 600, 900);
    Side_L[i].BackStyle = 0;
  }

  for (int g = 0; g < 2; ++g) {
    const double top = Rows_Y + g * Group_H;
    for (const Heading& h : Headings) {
      Label_At(Label3[h.index[g]], h.caption, h.left, top + h.line * 260, h.width, 250);
      Label3[h.index[g]].Alignment = 2;
    }
  }
  Frame2.Caption = "残り座標";
  // The frame of the remaining distances spans both groups under the first group's heading; the second
  // group's heading stands inside it.
  constexpr double frame_top = Rows_Y + 260;
  Frame2.Move(Col_Frame, frame_top, 2100, 2 * Group_H - 260);
  Label3[18].Container = &Frame2;
  Label3[18].Move(60, Group_H - 260, 1980, 250);
  for (int16_t k = 0; k <= 9; ++k) {
    const int group = k / 5, row = k % 5;  // five rows a group
    const double y = Rows_Y + group * Group_H + Head_H + row * Row_H;
    const double in_frame = y - frame_top;
    Label_At(Label2[k], Row_Numbers[k], Col_Num, y + 30, 340);
    CBox_Kei[k].Style = 2;
    CBox_Kei[k].Move(Col_Kei, y, 1320, Box_H);
    CBox_Kijyun[k].Style = 2;
    CBox_Kijyun[k].Move(Col_Kijyun, y, 960, Box_H);
    CBox_KaikouKiten[k].Style = 2;
    CBox_KaikouKiten[k].Move(Col_Kiten, y, 1020, Box_H);
    CBox_Men[k].Move(Col_Kei, y, 1320, Box_H);
    CBox_Men[k].Visible = false;  // the row's face is the face chosen with the buttons
    Box_At(TB_X[k], Col_X, y);
    Box_At(TB_Y[k], Col_Y, y);
    Box_At(TB_Size1[k], Col_S1, y);
    Box_At(TB_Size2[k], Col_S2, y);
    Box_At(TB_X2[k], In_Frame_X2, in_frame);
    Box_At(TB_Y2[k], In_Frame_Y2, in_frame);
    TB_X2[k].Locked = true;
    TB_Y2[k].Locked = true;
    Label_At(L_XPlus[k], "", In_Frame_X2, in_frame, Box_W);
    Label_At(L_YPlus[k], "", In_Frame_Y2, in_frame, Box_W);
    L_XPlus[k].Visible = false;
    L_YPlus[k].Visible = false;
    CK_Del[k].Caption = "";
    CK_Del[k].Move(Col_Del, y, 300, Box_H);
  }
  // Tab goes along a row as the shop fills it (shape, base point, opening point, X, Y, the two sizes, the
  // remaining distances, the delete mark) and on to the next row, as Enter does; the boxes were made
  // column by column. The places in the order the row controls held stay theirs.
  std::vector<vb::Control*> by_row;
  for (int16_t k = 0; k <= 9; ++k)
    for (vb::Control* c : std::initializer_list<vb::Control*>{
             &CBox_Men[k], &CBox_Kei[k], &CBox_Kijyun[k], &CBox_KaikouKiten[k], &TB_X[k], &TB_Y[k], &TB_Size1[k],
             &TB_Size2[k], &TB_X2[k], &TB_Y2[k], &CK_Del[k]})
      by_row.push_back(c);
  Tab_By_Rows(by_row);
}

}  // namespace mrx6
