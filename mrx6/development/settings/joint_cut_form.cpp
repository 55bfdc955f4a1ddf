#include "mrx6/development/settings/joint_cut_form.h"

#include <cmath>
#include <limits>
#include <optional>

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/plate_settings.h"

namespace mrx6 {

namespace {

// A label of the dialog: Label2 index, its frame, caption and place.
struct JC_Label {
  int index;
  vb::Frame 展開接合部設定_F_Form::*frame;
  const char* caption;
  double left, top, width, height;
};

constexpr JC_Label JC_Labels[] = {
    {2, &展開接合部設定_F_Form::Frame5, "S側", 120, 300, 1500, 240},
    {3, &展開接合部設定_F_Form::Frame5, "Ｗ側", 2300, 300, 1500, 240},
    {4, &展開接合部設定_F_Form::Frame6, "S側", 120, 300, 1500, 240},
    {1, &展開接合部設定_F_Form::Frame6, "W側", 2300, 300, 1500, 240},
    {8, &展開接合部設定_F_Form::Frame6, "※ミミを掛けれない状態の時にはフランジカットはできません", 120, 1300, 4300, 450},
    {0, &展開接合部設定_F_Form::Frame7, "勾配カット幅", 120, 300, 1250, 240},
    {5, &展開接合部設定_F_Form::Frame7, "※FG返しシロをカット", 120, 700, 1900, 480},
    {6, &展開接合部設定_F_Form::Frame9, "カット幅", 120, 300, 1250, 240},
    {7, &展開接合部設定_F_Form::Frame9, "※FG返しシロをカット", 120, 700, 1900, 480},
    {9, &展開接合部設定_F_Form::Frame9, "カット幅を超えるとカットしません。", 120, 1180, 2000, 480},
    {12, &展開接合部設定_F_Form::Frame10, "A", 120, 300, 300, 240},
    {13, &展開接合部設定_F_Form::Frame10, "B", 1400, 300, 300, 240},
    {10, &展開接合部設定_F_Form::Frame10, "※FG返しシロをカット", 120, 700, 4300, 240},
    {16, &展開接合部設定_F_Form::Frame12, "A", 1500, 270, 800, 240},
    {17, &展開接合部設定_F_Form::Frame12, "B", 2500, 270, 800, 240},
    {11, &展開接合部設定_F_Form::Frame12, "共板", 120, 560, 1300, 240},
    {14, &展開接合部設定_F_Form::Frame12, "その他", 120, 920, 1300, 240},
    {15, &展開接合部設定_F_Form::Frame12, "FGｼﾛ=0", 120, 1280, 1300, 240},
    {23, &展開接合部設定_F_Form::Frame12, "※FG返しｼﾛ=0も含む", 120, 1640, 2200, 240},
    {24, &展開接合部設定_F_Form::Frame12, "　（B <= FGｼﾛ)", 2400, 1640, 2000, 240},
    {19, &展開接合部設定_F_Form::Frame13, "A", 120, 300, 300, 240},
    {20, &展開接合部設定_F_Form::Frame13, "B", 1250, 300, 300, 240},
    {18, &展開接合部設定_F_Form::Frame13, "キザミ最低寸法", 2350, 300, 1480, 240},
};

constexpr int16_t Int16_Low = std::numeric_limits<int16_t>::min();
constexpr int16_t Int16_High = std::numeric_limits<int16_t>::max();

// Ticks option `choice` of a group, or none when the stored value has no option.
void JC_Tick(vb::ControlArray<vb::OptionButton>& group, int16_t choice) {
  if (group.Exists(choice)) {
    group[choice].Value = true;
    return;
  }
  for (int16_t i : group.Indexes()) group[i].Value = false;
}

// The option index a stored choice number stands for (numbers count from 1), kept as it is when it is
// outside the 16-bit range.
int16_t JC_Choice(int16_t stored) { return static_cast<int16_t>(stored - 1); }

}  // namespace

展開接合部設定_F_Form::展開接合部設定_F_Form() {
  Caption = "ミミ・カット設定";
  ScaleWidth = 9600;
  ScaleHeight = 6700;
  Width = 9600 + 240;
  Height = 6700 + 570;

  Label1[7].Caption = "整数のみ反映";
  Label1[7].ForeColor = vb::vbRed;
  Label1[7].Move(6840, 60, 2700, 240);

  Frame5.Caption = "直部分のミミ設定";
  Frame5.Move(120, 300, 4600, 2100);
  for (vb::Frame* f : {&F_Mimi_S, &F_Mimi_W, &F_KoubaiCut_S, &F_KoubaiCut_W}) {
    f->Caption = "";
    f->BorderStyle = 0;
  }
  F_Mimi_S.Move(120, 540, 2100, 700);
  F_Mimi_W.Move(2300, 540, 2200, 1050);
  constexpr const char* mimi[3] = {"A　ミミ無し", "B　ミミ付き", "C　ミミ付き（半分）"};
  for (int16_t i = 0; i < 2; ++i) {
    OB_Mimi_S[i].Caption = mimi[i];
    OB_Mimi_S[i].Move(0, i * 330, 2000, 300);
  }
  for (int16_t i = 0; i < 3; ++i) {
    OB_Mimi_W[i].Caption = mimi[i];
    OB_Mimi_W[i].Move(0, i * 330, 2150, 300);
  }
  L_MimiLong.Caption = "ミミの長さ";
  L_MimiLong.Move(2300, 1680, 1200, 240);
  TB_MimiLong.Move(3500, 1650, 800, 300);

  Frame6.Caption = "勾配部分のカット設定";
  Frame6.Move(120, 2520, 4600, 1850);
  F_KoubaiCut_S.Move(110, 540, 2190, 700);
  F_KoubaiCut_W.Move(2300, 540, 2200, 700);
  constexpr const char* cut[2] = {"A　カットなし", "B　ハゼ勾配カット"};
  for (int16_t i = 0; i < 2; ++i) {
    OB_KoubaiCut_S[i].Caption = cut[i];
    OB_KoubaiCut_S[i].Move(0, i * 330, 2190, 300);  // room for "Seam gradient cutting"
    OB_KoubaiCut_W[i].Caption = cut[i];
    OB_KoubaiCut_W[i].Move(0, i * 330, 2190, 300);
  }

  Frame8.Caption = "カット幅設定";
  Frame8.Move(120, 4490, 4600, 2050);
  Frame7.Caption = "ドン付けカット設定";
  Frame7.Move(120, 270, 2150, 1680);
  TB_DonNUm.Move(1380, 270, 700, 300);
  Frame9.Caption = "勾配カット幅設定";
  Frame9.Move(2330, 270, 2150, 1680);
  TB_SetuCut.Move(1380, 270, 700, 300);

  Frame10.Caption = "差込S 返しシロカット設定";
  Frame10.Move(4860, 300, 4600, 1100);
  TB_SasiCutH[1].Move(420, 270, 800, 300);
  TB_SasiCutH[2].Move(1700, 270, 800, 300);
  Frame11.Caption = "差込W工法 ﾀﾞﾌﾞﾙ側ミミ設定";
  Frame11.Move(4860, 1520, 4600, 700);
  OB_HazeSasi_Mimi[0].Caption = "ミミ無し";
  OB_HazeSasi_Mimi[0].Move(120, 300, 1600, 300);
  OB_HazeSasi_Mimi[1].Caption = "ミミ付き";
  OB_HazeSasi_Mimi[1].Move(1800, 300, 1600, 300);
  Frame12.Caption = "接続口カット設定";
  Frame12.Move(4860, 2340, 4600, 2000);
  for (int16_t i = 0; i < 6; ++i) TB_SetuKuti[i].Move(1500 + (i % 2) * 1000, 530 + (i / 2) * 360, 800, 300);
  Frame13.Caption = "ドン付キザミカット設定";
  Frame13.Move(4860, 4460, 4600, 800);
  TB_DonCut[0].Move(420, 270, 700, 300);
  TB_DonCut[1].Move(1550, 270, 700, 300);
  TB_DonCut[2].Move(3850, 270, 700, 300);

  for (const JC_Label& l : JC_Labels) {
    vb::Label& label = Label2[l.index];
    label.Container = &(this->*l.frame);
    label.Caption = l.caption;
    label.WordWrap = true;
    label.Move(l.left, l.top, l.width, l.height);
  }
  Label2[5].ForeColor = Label2[7].ForeColor = Label2[8].ForeColor = Label2[9].ForeColor = vb::vbRed;
  Label2[21].Visible = false;  // spare places of the design
  Label2[22].Visible = false;

  CB_RePair.Caption = "修　正";
  CB_RePair.Move(5900, 5900, 1700, 550);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(7750, 5900, 1700, 550);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  OB_Mimi_S.Click = [this](int16_t i) { Mimi_S_Select = i; };
  OB_Mimi_W.Click = [this](int16_t i) { Mimi_W_Select = i; };
  OB_KoubaiCut_S.Click = [this](int16_t i) { KoubaiCut_S_Select = i; };
  OB_KoubaiCut_W.Click = [this](int16_t i) { KoubaiCut_W_Select = i; };
  OB_HazeSasi_Mimi.Click = [this](int16_t i) { HazeSasi_Mimi_Select = i; };
}

bool 展開接合部設定_F_Form::展開接合部設定_Set(const std::string& mode) {
  SetuKuti_Rec& s = SetuKuti;
  KeijoBetu_Rec& k = KeijoBetu_Set;
  if (mode == "LOAD") {
    Mimi_S_Select = JC_Choice(s.接合部カットパターン_S);
    Mimi_W_Select = JC_Choice(s.接合部カットパターン_W);
    JC_Tick(OB_Mimi_S, Mimi_S_Select);
    JC_Tick(OB_Mimi_W, Mimi_W_Select);
    TB_MimiLong.Text = Box_Text(s.Wハゼミミ長さ_半分);
    KoubaiCut_S_Select = JC_Choice(s.FGカット_S);
    KoubaiCut_W_Select = JC_Choice(s.FGカット_W);
    JC_Tick(OB_KoubaiCut_S, KoubaiCut_S_Select);
    JC_Tick(OB_KoubaiCut_W, KoubaiCut_W_Select);
    TB_DonNUm.Text = Box_Text(s.ﾄﾞﾝ付カット幅);
    TB_SetuCut.Text = Box_Text(s.接続口カット幅);
    TB_SasiCutH[1].Text = Box_Text(s.差込ｶｯﾄ_Ha1);
    TB_SasiCutH[2].Text = Box_Text(s.差込ｶｯﾄ_Ha2);
    // The flag is a number column: a value other than 0 or 1 after rounding ticks neither.
    const double flag = std::nearbyint(s.ﾊｾﾞ差ミミフラグ);
    HazeSasi_Mimi_Select = flag == 1 ? 1 : 0;
    if (flag == 0 || flag == 1)
      JC_Tick(OB_HazeSasi_Mimi, HazeSasi_Mimi_Select);
    else
      JC_Tick(OB_HazeSasi_Mimi, -1);
    TB_SetuKuti[0].Text = Box_Text(k.直管短管接続サイズ_共板);
    TB_SetuKuti[1].Text = Box_Text(k.接合部カットH_共板);
    TB_SetuKuti[2].Text = Box_Text(k.直管短管接続サイズ_その他);
    TB_SetuKuti[3].Text = Box_Text(k.接合部カットH_その他);
    TB_SetuKuti[4].Text = Box_Text(k.FG0幅);
    TB_SetuKuti[5].Text = Box_Text(k.接合部カットH_0);
    TB_DonCut[0].Text = Box_Text(s.ドン付キザミHa);
    TB_DonCut[1].Text = Box_Text(s.ドン付キザミHb);
    TB_DonCut[2].Text = Box_Text(s.ドン付キザミ最低寸法);
    return true;
  }
  if (mode != "SAVE") return true;

  // The boxes that must hold whole numbers, checked in the dialog's order before anything is kept.
  vb::TextBox* const whole_boxes[11] = {&TB_SasiCutH[1], &TB_SasiCutH[2], &TB_SetuKuti[0], &TB_SetuKuti[1],
                                        &TB_SetuKuti[2], &TB_SetuKuti[3], &TB_SetuKuti[4], &TB_SetuKuti[5],
                                        &TB_DonCut[0],   &TB_DonCut[1],   &TB_DonCut[2]};
  int16_t whole[11];
  for (int i = 0; i < 11; ++i) {
    const std::optional<int16_t> v = Box_Whole_Checked(*whole_boxes[i], Int16_Low, Int16_High);
    if (!v) return false;
    whole[i] = *v;
  }

  s.接合部カットパターン_S = static_cast<int16_t>(Mimi_S_Select + 1);
  s.接合部カットパターン_W = static_cast<int16_t>(Mimi_W_Select + 1);
  s.Wハゼミミ長さ_半分 = Box_Whole(TB_MimiLong.Text);
  s.FGカット_S = static_cast<int16_t>(KoubaiCut_S_Select + 1);
  s.FGカット_W = static_cast<int16_t>(KoubaiCut_W_Select + 1);
  s.ﾄﾞﾝ付カット幅 = Box_Whole(TB_DonNUm.Text);
  s.接続口カット幅 = Box_Whole(TB_SetuCut.Text);
  s.差込ｶｯﾄ_Ha1 = whole[0];
  s.差込ｶｯﾄ_Ha2 = whole[1];
  s.ﾊｾﾞ差ミミフラグ = HazeSasi_Mimi_Select;
  k.直管短管接続サイズ_共板 = whole[2];
  k.接合部カットH_共板 = whole[3];
  k.直管短管接続サイズ_その他 = whole[4];
  k.接合部カットH_その他 = whole[5];
  k.FG0幅 = whole[6];
  k.接合部カットH_0 = whole[7];
  s.ドン付キザミHa = whole[8];
  s.ドン付キザミHb = whole[9];
  s.ドン付キザミ最低寸法 = whole[10];
  TenkaiSet_SetuKuti("SAVE");
  TenkaiSet_KeijoBetu("SAVE");
  return true;
}

void 展開接合部設定_F_Form::Form_Load() {
  Lang_展開接合部設定_F();
  展開接合部設定_Set("LOAD");
}

void 展開接合部設定_F_Form::CB_RePair_Click() {
  // A refused store leaves the boxes as typed, for the user to mend.
  if (展開接合部設定_Set("SAVE")) 展開接合部設定_Set("LOAD");
}

void 展開接合部設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

namespace {

constexpr Caption_Row kJoint_Cut_English[] = {
    Title("Cover cut"),
    Cap("Label1", 7, "Only integers are reflected"),
    Cap("Frame5", "Straight area cover set up"),
    Cap("Label2", 3, "W side"),
    Cap("OB_Mimi_W", 0, "No cover"),
    Cap("OB_Mimi_W", 1, "With covers"),
    Cap("OB_Mimi_W", 2, "With covers(half)"),
    Cap("L_MimiLong", "Cover length"),
    Cap("Label2", 2, "S side"),
    Cap("Label2", 4, "S side"),
    Cap("OB_Mimi_S", 0, "No cover"),
    Cap("OB_Mimi_S", 1, "With covers"),
    Cap("Frame6", "Gradient area cutting set up"),
    Cap("OB_KoubaiCut_S", 0, "No cutting"),
    Cap("OB_KoubaiCut_S", 1, "Seam gradient cutting"),
    Cap("Label2", 1, "W side"),
    Cap("OB_KoubaiCut_W", 0, "No cutting"),
    Cap("OB_KoubaiCut_W", 1, "Seam gradient cutting"),
    Cap("Label2", 8, "※ Flange cutting cannot be performed\r     when covers cannot be attached."),
    Cap("Frame10", "In S return seam cutting set up"),
    Cap("Label2", 10, "※ Cutting of FG return seam"),
    Cap("Frame11", "In W method W side cover set up"),
    Cap("OB_HazeSasi_Mimi", 0, "No cover"),
    Cap("OB_HazeSasi_Mimi", 1, "With covers"),
    Cap("Frame8", "Cutting width set up"),
    Cap("Frame7", "Don cutting set up"),
    Cap("Label2", 0, "Cutting width"),
    Cap("Label2", 5, "※ Cutting of FG\r          return seam"),
    Cap("Label2", 7, "※ Cutting of FG\r          return seam"),
    Cap("Frame9", "Gradient cutting set up"),
    Cap("Label2", 6, "Cutting width"),
    Cap("Label2", 9, "Not cut if the cutting \r     width is exceeded"),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", Caption_Property::FontSize, 9),
    Cap("CB_Exit", "Return"),
    Cap("Frame12", "Connect cut set up"),
    Cap("Label2", 11, "TFD"),
    Cap("Label2", 14, "Others"),
    Cap("Label2", 15, "Fg seam = 0"),
    Cap("Frame13", "KD cut set up"),
    Cap("Label2", 18, "The minimum size"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("Label2", 23, "※ FG re seam = 0 too"),
    Cap("Label2", 24, "(B <= FG seam)"),
};

}  // namespace

void Lang_展開接合部設定_F() { Apply_Captions(*展開接合部設定_F, kJoint_Cut_English); }

}  // namespace mrx6
