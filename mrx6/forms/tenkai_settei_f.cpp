#include "mrx6/forms/tenkai_settei_f.h"

namespace mrx6 {

namespace {

// Each button of the hub with the description under it, by frame. A frame's buttons stand in slots of
// one or two columns; a slot is the button and its description below.
struct Hub_Button {
  vb::Frame 展開設定_F_Form::*frame;
  vb::CommandButton 展開設定_F_Form::*button;
  const char* caption;
  int label;            // L_Size element, -1 for none
  const char* description;
  int column, row;      // slot in the frame
};

using F = 展開設定_F_Form;
constexpr Hub_Button Hub_Buttons[] = {
    {&F::Frame1, &F::CB_HazeZai, "ハゼシロサイズ設定", 0, "材質・ハゼ形状・板厚別　　　ハゼシロ設定", 0, 0},
    {&F::Frame1, &F::CB_HazeCut, "ハゼカット設定", 1, "各種ハゼカット別　　　　　　ハゼシロ設定", 0, 1},
    {&F::Frame3, &F::CB_SetuSize, "接合サイズ設定", 2, "材質・接合部形状・サイズ別ﾌﾗﾝｼﾞｼﾛ・返しｼﾛ設定", 0, 0},
    {&F::Frame3, &F::CB_TyokuSun, "共板直寸法設定", 3, "ダクト形状・板厚保別　　　　直寸法設定", 0, 1},
    {&F::Frame3, &F::CB_KoubaiCut, "ミミ・カット設定", 4, "ミミ・FGカットの初期設定", 0, 2},
    {&F::Frame3, &F::CB_UtiTomo, "内共板設定", 5, "内共板ﾊﾟﾀｰﾝの初期設定　ﾊﾟﾀｰﾝ別各種ｻｲｽﾞ設定", 0, 3},
    {&F::Frame4, &F::CB_KeiInf, "閉止板・抱合せ設定", 6, "閉止版・2又・3又　　　　　　各種ｻｲｽﾞ設定", 0, 0},
    {&F::Frame4, &F::CB_Tuma, "ツマ板設定", 7, "各種初期設定・板取設定　　ﾊｾﾞ形状・板厚別繋ぎｻｲｽﾞ設定", 0, 1},
    {&F::Frame5, &F::CB_ItaSet, "形状別板取り設定", 8, "直管・角丸・器具短管　　　　板取設定", 0, 0},
    {&F::Frame5, &F::CB_ItaSetBox, "ボックス板取り設定", 9, "ﾎﾞｯｸｽｻｲｽﾞ別板取設定", 0, 1},
    {&F::Frame5, &F::CB_ItaSetBL, "BLボックス板取り設定", 10, "BLﾎﾞｯｸｽｻｲｽﾞ別板取設定", 0, 2},
    {&F::Frame6, &F::CB_MarkingInf, "マーキング設定", 11, "ﾏｰｷﾝｸﾞ文字設定　　　　　　㎡計算仕様設定", 0, 0},
    {&F::Frame6, &F::CB_ItaSize, "切断板サイズ設定", 12, "材質別板ｻｲｽﾞ設定", 1, 0},
    {&F::Frame6, &F::CB_EnkoBun, "円弧部分割設定", 13, "円弧部半径別分割数設定", 0, 1},
    {&F::Frame6, &F::CB_Setudan, "切断設定", 14, "プラズマ切断設定", 1, 1},
    {&F::Frame6, &F::CB_Heibei, "プラズマ㎡設定", 15, "プラズマ㎡に関する設定", 0, 2},
    {&F::Frame6, &F::CB_Kirihaba, "切幅補正設定", 16, "通常切断・開口切断　　　　板厚別補正値設定", 1, 2},
    {&F::Frame6, &F::CB_Rib, "リブ設定", -1, "", 0, 3},
    {&F::Frame7, &F::CB_SizeHosei, "Ｗ寸法補正値設定", 17, "ダクト形状・ハゼ形状別補正値", 0, 0},
    {&F::Frame7, &F::CB_LSunHosei, "Ｌ寸法補正値設定", 18, "内R・外R寸補正値", 0, 1},
    {&F::Frame9, &F::Command3, "丸ダクト設定", 19, "板厚・各ﾊｾﾞｻｲｽﾞ設定", 0, 0},
    {&F::F_Hoon, &F::CB_Hoon, "保温設定", -1, "", 0, 0},
};

struct Hub_Frame {
  vb::Frame 展開設定_F_Form::*frame;
  const char* caption;
  double left, top;
  int columns, rows;
};
constexpr Hub_Frame Hub_Frames[] = {
    {&F::Frame1, "ハゼ設定", 120, 120, 1, 2},
    {&F::Frame7, "ダクトサイズ設定", 120, 2800, 1, 2},
    {&F::Frame9, "丸ダクト設定", 120, 5480, 1, 1},
    {&F::Frame3, "接合部設定", 2880, 120, 1, 4},
    {&F::Frame4, "形状別サイズ設定", 2880, 5000, 1, 2},
    {&F::Frame6, "ネスティング設定", 5640, 120, 2, 4},
    {&F::Frame5, "板取設定", 5640, 5000, 1, 3},
    {&F::F_Hoon, "保温設定", 120, 6960, 1, 1},
};

// Twips: a slot is 2640 wide and 1100 high, its button 120 in from the slot's left, inside a frame whose
// caption takes the top 300.
constexpr double Slot_Width = 2640, Slot_Height = 1100, Frame_Head = 300, Frame_Foot = 60;
constexpr double Button_Width = 2400, Button_Height = 420, Label_Height = 540;

}  // namespace

展開設定_F_Form::展開設定_F_Form() {
  Caption = "展開設定";
  for (const Hub_Frame& f : Hub_Frames) {
    vb::Frame& frame = this->*f.frame;
    frame.Caption = f.caption;
    frame.Move(f.left, f.top, Slot_Width * f.columns, Frame_Head + Slot_Height * f.rows + Frame_Foot);
  }
  for (const Hub_Button& b : Hub_Buttons) {
    vb::CommandButton& button = this->*b.button;
    const double left = 120 + b.column * Slot_Width, top = Frame_Head + b.row * Slot_Height;
    button.Caption = b.caption;
    button.Move(left, top, Button_Width, Button_Height);
    if (b.label < 0) continue;
    vb::Label& label = L_Size[b.label];
    label.Container = &(this->*b.frame);
    label.Caption = b.description;
    label.WordWrap = true;
    label.FontSize = 8;
    label.Move(left, top + Button_Height + 40, Button_Width, Label_Height);
  }
  // Shown only where the round-duct settings are offered: the menu and the development window.
  Frame9.Visible = false;
  CB_Exit.Caption = "戻る";
  CB_Exit.Move(8520, 7920, 2400, 600);
  Move(0, 0, 11160, 9165);
  ScaleWidth = 11040;
  ScaleHeight = 8760;
}

}  // namespace mrx6
