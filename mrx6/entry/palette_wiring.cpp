// The palettes' design: captions, sizes and hidden elements of the palette and kind buttons, and their
// Click events pointed at the handlers of input_palette.cpp.
#include "mrx6/entry/input_f.h"
#include "mrx6/entry/palette_tables.h"

namespace mrx6 {

namespace {

using palette::Form;

struct Square_Wire {
  vb::CommandButton Form::*button;
  void (Form::*handler)();
  const char* caption;
};
constexpr Square_Wire Square_Wiring[] = {
    {&Form::CB_Tyoku, &Form::CB_Tyoku_Click, "直管"},
    {&Form::CBb_Erubo, &Form::CBb_Erubo_Click, "ｴﾙﾎﾞ"},
    {&Form::CB_Hopper, &Form::CB_Hopper_Click, "ﾎｯﾊﾟｰ"},
    {&Form::CBb_S, &Form::CBb_S_Click, "S管"},
    {&Form::CB_FErubo, &Form::CB_FErubo_Click, "角度ｴﾙﾎﾞ"},
    {&Form::CBF_Box, &Form::CBF_Box_Click, "ﾎﾞｯｸｽ"},
    {&Form::CBb_S_Erubo, &Form::CBb_S_Erubo_Click, "消音ｴﾙﾎﾞ"},
    {&Form::CBb_HBox, &Form::CBb_HBox_Click, "変形BOX"},
    {&Form::CBF_Mekura, &Form::CBF_Mekura_Click, "閉止板"},
    {&Form::CB_Cyanba, &Form::CB_Cyanba_Click, "ﾁｬﾝﾊﾞｰ"},
    {&Form::CBb_Doren, &Form::CBb_Doren_Click, "ドレン"},
    {&Form::CB_Garari, &Form::CB_Garari_Click, "ｶﾞﾗﾘﾁｬﾝﾊﾞ"},
    {&Form::CB_Kakumaru, &Form::CB_Kakumaru_Click, "角丸"},
    {&Form::CB_TKan, &Form::CB_TKan_Click, "T管"},
    {&Form::CBb_Hari, &Form::CBb_Hari_Click, "ﾊﾘﾏｷ"},
    {&Form::CBb_KiriIta, &Form::CBb_KiriIta_Click, "切板"},
    {&Form::CBb_KiguTan, &Form::CBb_KiguTan_Click, "器具短管"},
    {&Form::CBb_Koubai, &Form::CBb_Koubai_Click, "勾配ﾀﾞｸﾄ"},
    {&Form::CBb_Sonota, &Form::CBb_Sonota_Click, "その他"},
    {&Form::CB_Cross, &Form::CB_Cross_Click, "ｸﾛｽ管"},
    {&Form::CB_Sleeb, &Form::CB_Sleeb_Click, "ｽﾘｰﾌﾞ"},
};

struct Array_Wire {
  vb::ControlArray<vb::CommandButton> Form::*array;
  void (Form::*handler)(int16_t);
  const char* caption;  // palette buttons; kind buttons take theirs from the highlight table
};
constexpr Array_Wire Round_Wiring[] = {
    {&Form::CB_Maru_Nipple, &Form::CB_Maru_Nipple_Click, "短管"},
    {&Form::CB_Maru_RKan, &Form::CB_Maru_RKan_Click, "R管"},
    {&Form::CB_Maru_Erubo, &Form::CB_Maru_Erubo_Click, "エルボ"},
    {&Form::CB_Maru_SKan, &Form::CB_Maru_SKan_Click, "S　管"},
    {&Form::CB_Maru_IkeiErubo, &Form::CB_Maru_IkeiErubo_Click, "異径ｴﾙﾎﾞ"},
    {&Form::CB_Maru_IkeiSkan, &Form::CB_Maru_IkeiSkan_Click, "異径Ｓ管"},
    {&Form::CB_Maru_TKan, &Form::CB_Maru_TKan_Click, "Ｔ　管"},
    {&Form::CB_Maru_YKan, &Form::CB_Maru_YKan_Click, "Ｙ　管"},
    {&Form::CB_Maru_RTKan, &Form::CB_Maru_RTKan_Click, "RT・RY管"},
    {&Form::CB_Maru_CrossKan, &Form::CB_Maru_CrossKan_Click, "クロス管"},
    {&Form::CB_Maru_WRTYB, &Form::CB_Maru_WRTYB_Click, "WRTYB管"},
    {&Form::CB_Maru_WRE, &Form::CB_Maru_WRE_Click, "WRE管"},
    {&Form::CB_Maru_Pinky, &Form::CB_Maru_Pinky_Click, "ピンキー"},
    {&Form::CB_Maru_FG, &Form::CB_Maru_FG_Click, "丸FG"},
    {&Form::CB_Maru_HKan, &Form::CB_Maru_HKan_Click, "H　管"},
    {&Form::CB_Maru_Ocollar, &Form::CB_Maru_Ocollar_Click, "Oカラー"},
    {&Form::CB_Maru_Opinky, &Form::CB_Maru_Opinky_Click, "Oピンキー"},
    {&Form::CB_Maru_WOT, &Form::CB_Maru_WOT_Click, "WOT管"},
    {&Form::CB_Maru_RB, &Form::CB_Maru_RB_Click, "RB管"},
};
constexpr Array_Wire Kind_Wiring[] = {
    {&Form::CBs_Choku, &Form::CBs_Choku_Click, nullptr},
    {&Form::CB_EruTeper, &Form::CB_EruTeper_Click, nullptr},
    {&Form::CB_Doren, &Form::CB_Doren_Click, nullptr},
    {&Form::CB_Erubo_K, &Form::CB_Erubo_K_Click, nullptr},
    {&Form::CBs_FErubo_K, &Form::CBs_FErubo_K_Click, nullptr},
    {&Form::CB_HopHago, &Form::CB_HopHago_Click, nullptr},
    {&Form::CB_Tenbun, &Form::CB_Tenbun_Click, nullptr},
    {&Form::CB_TumaBun, &Form::CB_TumaBun_Click, nullptr},
    {&Form::CB_Garari_K, &Form::CB_Garari_K_Click, nullptr},
    {&Form::CB_KhenEru, &Form::CB_KhenEru_Click, nullptr},
    {&Form::CBs_Keijo, &Form::CBs_Keijo_Click, nullptr},
    {&Form::CBs_S_Erubo, &Form::CBs_S_Erubo_Click, nullptr},
    {&Form::CB_Box, &Form::CB_Box_Click, nullptr},
    {&Form::CBs_HBox, &Form::CBs_HBox_Click, nullptr},
    {&Form::CB_Mekura, &Form::CB_Mekura_Click, nullptr},
    {&Form::CB_Heisi_K, &Form::CB_Heisi_K_Click, nullptr},
    {&Form::CBs_KiriIta_Kaku, &Form::CBs_KiriIta_Kaku_Click, nullptr},
    {&Form::CB_Tsuba, &Form::CB_Tsuba_Click, nullptr},
    {&Form::CB_Kigu, &Form::CB_kigu_Click, nullptr},
    {&Form::CBs_S, &Form::CBs_S_Click, nullptr},
    {&Form::CBs_Food, &Form::CBs_Food_Click, nullptr},
    {&Form::CBs_Jingasa, &Form::CBs_Jingasa_Click, nullptr},
    {&Form::CB_Maru_Erubo_Kei, &Form::CB_Maru_Erubo_Kei_Click, nullptr},
    {&Form::CB_Maru_Skan_Kei, &Form::CB_Maru_Skan_Kei_Click, nullptr},
    {&Form::CB_Maru_Ykan_Kei, &Form::CB_Maru_Ykan_Kei_Click, nullptr},
    {&Form::CB_Maru_RTkan_Kei, &Form::CB_Maru_RTkan_Kei_Click, nullptr},
    {&Form::CB_Maru_Nipple_Kei, &Form::CB_Maru_Nipple_Kei_Click, nullptr},
};

// Kind frames and their captions; each is one row of kind buttons, 615 twips high.
struct Frame_Design {
  vb::Frame Form::*frame;
  const char* caption;
  int buttons;
};
constexpr Frame_Design Kind_Frames[] = {
    {&Form::F_Choku, "形状設定", 5},        {&Form::F_EruTeper, "形状設定", 4},
    {&Form::F_Doren, "形状設定", 3},        {&Form::F_Erubo_K, "勾配設定", 2},
    {&Form::F_FErubo_K, "形状設定", 2},     {&Form::F_HopHago, "形状設定", 5},
    {&Form::F_Garari_K, "ｶﾞﾗﾘﾁｬﾝﾊﾞｰ形状", 2}, {&Form::F_KhenEru, "形状設定", 7},
    {&Form::F_S_90, "形状設定", 5},         {&Form::F_2_Mata, "２又形状", 8},
    {&Form::F_S_Erubo, "形状設定－内", 5},  {&Form::F_Box, "形状設定", 6},
    {&Form::F_HBox, "形状設定", 3},         {&Form::F_Mekura, "閉止板種類", 2},
    {&Form::F_Heisi_K, "勾配閉止板種類", 2}, {&Form::F_KiriIta, "形状設定", 5},
    {&Form::F_Tsuba, "ツバ", 2},            {&Form::F_Hood, "形状設定", 2},
    {&Form::F_KiguTan, "形状設定", 4},      {&Form::F_S, "形状設定", 8},
    {&Form::F_Food, "形状設定", 2},         {&Form::F_Jingasa, "形状設定", 2},
    {&Form::F_Maru_Erubo, "形状設定", 5},   {&Form::F_Maru_Skan, "形状設定", 2},
    {&Form::F_Maru_Ykan, "形状設定", 2},    {&Form::F_Maru_RTkan, "形状設定", 2},
    {&Form::F_Maru_Nipple, "形状設定", 2},  {&Form::F_Muki, "向き", 2},
    {&Form::F_SotoR, "外Ｒ長さ", 2},        {&Form::F_Uchibari, "内貼", 2},
    {nullptr, nullptr, 4},  // F_TKan(0), the branch-side frame
};

constexpr double Kind_Button_W = 700, Kind_Frame_H = 615;

}  // namespace

void Input_F_Form::Wire_Palette() {
  // As tall as the buttons: the material and seam column stands under the palette.
  F_Kaku.Move(120, 1300, 2160, 4120);
  F_Maru.Move(120, 1300, 2160, 4120);
  F_Maru.BackColor = vb::RGB(0, 0, 192);
  F_Maru.Visible = false;
  CBb_2_Mata.Container = &F_Kaku;
  CBb_3_Mata.Container = &F_Kaku;
  int row = 0;
  for (const Square_Wire& w : Square_Wiring) {
    vb::CommandButton& b = this->*w.button;
    b.Caption = w.caption;
    b.Move(row % 2 == 0 ? 60 : 1080, 60 + 360.0 * (row / 2), 1000, 340);
    b.Click = [this, h = w.handler] { (this->*h)(); };
    ++row;
  }
  CB_Sleeb.Visible = false;
  row = 0;
  for (const Array_Wire& w : Round_Wiring) {
    auto& array = this->*w.array;
    for (vb::CommandButton& b : array) {
      b.Caption = w.caption;
      b.BackColor = palette::Cyan;
      b.Move(row % 2 == 0 ? 60 : 1080, 60 + 400.0 * (row / 2), 1000, 380);
    }
    array.Click = [this, h = w.handler](int16_t Index) { (this->*h)(Index); };
    ++row;
  }
  CB_Maru_RB[0].Visible = false;

  for (const Frame_Design& d : Kind_Frames) {
    vb::Frame& frame = d.frame ? this->*d.frame : F_TKan[0];
    if (d.caption) frame.Caption = d.caption;
    const int buttons = d.buttons ? d.buttons : 4;
    frame.Move(frame.Left, frame.Top, 200 + Kind_Button_W * buttons, Kind_Frame_H);
    frame.Visible = false;
  }
  for (vb::Frame* f : {&F_Hopper_Itabun[0], &F_Hopper_Itabun[1]}) f->Move(f->Left, f->Top, 1600, Kind_Frame_H);
  F_Hopper_Itabun[0].Caption = "天地縦分割";
  F_Hopper_Itabun[1].Caption = "ツマ縦分割";
  for (vb::Frame* f : {&F_Incline, &F_IncLine_Erubo_L, &F_IncLine_Erubo_R, &F_IncLine_Erubo_KT}) {
    f->Caption = "勾配向き";
    f->Move(f->Left, f->Top, 1800, 1800);
  }
  F_Choku_Size.Move(F_Choku_Size.Left, F_Choku_Size.Top, 2000, 900);
  F_Box_BL.Caption = "BL-BOX分割設定";
  F_Box_BL.Visible = false;
  Garari.Caption = "ガラリ形状";
  Garari.Visible = false;
  for (vb::Label& note : LB_Caution) note.Move(note.Left, note.Top, 4000, 250);
  static const char* const notes[] = {"※ダクトサイズを入力して下さい",
                                      "※C1=ﾊｾﾞ抜きｻｲｽﾞ",
                                      "※L1値　MRX変換に反映されません",
                                      "※角度の入力は、０か９０しかできません",
                                      "※ C1・C4は接合面からの寸法です   　　　  　展開時にフランジシロがマイナスされます",
                                      "※ 水抜開口必要時はR5に10φ以上入力して下さい。",
                                      "○印部分のHサイズがUPされます。  ﾏｲﾅｽ値でDOWNします。",
                                      "○印部分側にWサイズがUPされます。",
                                      "※ 入力図は開口図と展開図とは異なる場合があります。",
                                      "※C1・C2・C3のどれかが、０値で板なし"};
  for (int16_t k = 0; k <= 9; ++k) LB_Caution[k].Caption = notes[k];

  // Kind buttons: captions from the highlight table, base colours, one row per frame.
  for (const palette::Highlight_Row& h : palette::Highlights) {
    auto& array = this->*h.array;
    for (int16_t i : array.Indexes()) {
      if (static_cast<std::size_t>(i) < h.captions.size() && h.captions[static_cast<std::size_t>(i)])
        array[i].Caption = h.captions[static_cast<std::size_t>(i)];
      array[i].BackColor = h.base;
      array[i].Move(100 + Kind_Button_W * i, 200, Kind_Button_W - 40, 340);
    }
  }
  for (const Array_Wire& w : Kind_Wiring) {
    auto& array = this->*w.array;
    array.Click = [this, h = w.handler](int16_t Index) { (this->*h)(Index); };
  }
  CBs_Hood[0].Caption = "箱形";
  CBs_Hood[1].Caption = "山形";
  CBs_Hood.Click = [this](int16_t Index) { CBs_Hood_Click(Index); };
  CBs_HBox[3].Visible = false;
  CB_Mekura[2].Container = &Garari;
  CB_Mekura[3].Container = &Garari;
  vb::Frame* const other_round[] = {&F_Maru_RTkan, &F_Maru_Skan, &F_Maru_Ykan, &F_Maru_Nipple};
  for (int16_t k = 5; k <= 8; ++k) {
    CB_Maru_Erubo_Kei[k].Container = other_round[k - 5];
    CB_Maru_Erubo_Kei[k].Visible = false;
  }

  // Branch sides of the T and cross pipes.
  F_TDire[0].Caption = " 分岐左 ";
  F_TDire[1].Caption = " 分岐右 ";
  for (auto* sides : {&OB_TKanL, &OB_TKanR}) {
    (*sides)[0].Caption = "角・丸";
    (*sides)[1].Caption = "ﾃｰﾊﾟｰ";
  }
  OB_TKanL.Click = [this](int16_t Index) { OB_TKanL_Click(Index); };
  OB_TKanR.Click = [this](int16_t Index) { OB_TKanR_Click(Index); };
  CB_Choku_Size.Click = [this] { CB_Choku_Size_Click(); };
}

}  // namespace mrx6
