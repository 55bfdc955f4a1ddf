#include "mrx6/development/settings/itatori_form.h"

#include <cmath>

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

// The size boxes of square-to-round pieces, top to bottom, with the labels beside them.
constexpr int KakuMaru_Size_Label[7] = {17, 18, 19, 21, 20, 6, 7};
constexpr const char* KakuMaru_Size_Text[7] = {"繋ぎハゼ S", "繋ぎハゼ W", "円弧ﾊｾﾞｼﾛ", "本体径補正",
                                                "ﾆｯﾌﾟﾙ差込ｼﾛ", "ﾆｯﾌﾟﾙ重ねｼﾛ", "ﾆｯﾌﾟﾙ径補正"};

// The lower bound of the next band: the band's upper bound as typed, plus 1.
std::string Next_Band(const vb::TextBox& box) { return Box_Text(Box_Number(box.Text.get()) + 1); }

// A stored whole number in a Double column chooses the option `value - offset` of a pair; a value
// without an option chooses none, and a save then keeps it.
void Choose_Of_Pair(vb::ControlArray<vb::OptionButton>& pair, double value, int offset) {
  const double index = std::nearbyint(value) - offset;  // halves to even
  if (index == 0 || index == 1) {
    pair[static_cast<int>(index)].Value = true;
  } else {
    for (int i = 0; i < 2; ++i) pair[i].Value = false;
  }
}

void Label_At(vb::Label& label, const char* text, vb::Control& in, double left, double top, double width) {
  label.Caption = text;
  label.Container = &in;
  label.Move(left, top, width, 300);
}

}  // namespace

展開板取り設定_F_Form::展開板取り設定_F_Form() {
  Caption = "形状別板取り設定";
  Move(0, 0, 10920, 6780);
  Frame1.Caption = "定尺・短管";
  Frame1.Move(120, 120, 4800, 1560);
  Frame2.Caption = "器具短管 板取りﾊﾟﾀｰﾝ";
  Frame2.Move(120, 1800, 4800, 1560);
  Frame7.Caption = "角丸設定";
  Frame7.Move(5040, 120, 5640, 5460);  // room for the English titles of the two frames at its right
  Frame4.Caption = "４枚取り繋ぎ初期設定";
  Frame4.Move(3120, 1800, 2460, 1080);  // wide enough for the English title
  Frame5.Caption = "折線印字設定";
  Frame5.Move(3120, 3120, 2460, 1080);

  // Straight and short ducts, and fixture short pipes: two bands each, the second always four plates.
  struct Band_Frame {
    vb::Frame& frame;
    int heading, first, second, four;
    vb::ControlArray<vb::Label>& bounds;
    int tilde;
  };
  const Band_Frame bands[] = {{Frame1, 7, 6, 5, 4, L_Tyoku, 0}, {Frame2, 9, 10, 11, 8, L_KiguTan, 2}};
  for (const Band_Frame& b : bands) {
    // The headings span their columns, room for the English words.
    Label_At(L_Size[b.heading], "ＷとＨの長辺サイズ", b.frame, 1140, 195, 1980);
    L_Size[b.heading].Height = 405;  // two lines, above the boxes, if the English words need them
    Label_At(L_Size[b.first], "板取1", b.frame, 120, 640, 700);
    Label_At(L_Size[b.second], "板取2", b.frame, 120, 1060, 700);
    Label_At(L_Size[b.four], "4枚取り", b.frame, 3240, 1060, 1400);
    b.bounds[0].Caption = "0";
    b.bounds[0].Move(900, 640, 600, 300);
    b.bounds[1].Move(900, 1060, 600, 300);
    Label_At(Label3[b.tilde], "～", b.frame, 1560, 640, 300);
    Label_At(Label3[b.tilde + 1], "～", b.frame, 1560, 1060, 300);
  }
  // Two lines above the choice under it in English.
  Label_At(Label1[1], "板取りﾊﾟﾀｰﾝ", Frame1, 3120, 195, 1640);
  Label1[1].Height = 405;
  TB_Tyoku[0].Move(1920, 600, 1100, 330);
  CB_Ita_Tyoku.Move(3240, 600, 1400, 330);
  TB_KiguTan.Move(1920, 600, 1100, 330);
  CB_Ita_KiguTan.Move(3240, 600, 1400, 330);
  CB_Ita_Tyoku.Style = 2;
  CB_Ita_KiguTan.Style = 2;
  // The connection V-cut widths are set in the joint dialog; their headings stay, out of sight.
  Label_At(Label1[4], "接合部Vカット幅", Frame1, 120, 1300, 1600);
  Label_At(Label1[2], "共板", Frame1, 1800, 1300, 900);
  Label_At(Label1[3], "共板以外", Frame1, 2800, 1300, 900);
  for (int i = 2; i <= 4; ++i) Label1[i].Visible = false;

  // Square-to-round pieces: three perimeter bands, then the seam and nipple sizes.
  Label_At(L_Size[0], "周長サイズ (  ( W + H ) × 2  ) ", Frame7, 120, 240, 4000);
  const char* const plates[3] = {"1枚取", "2枚取", "4枚取"};
  for (int i = 0; i < 3; ++i) {
    const double top = 640 + i * 400;
    Label_At(L_Size[1 + i], plates[i], Frame7, 120, top, 800);
    L_KakuMaru[i].Move(1000, top, 700, 300);
    Label_At(Label3[4 + i], "～", Frame7, 1740, top, 300);
    if (i < 2) TB_KakuMaru[i].Move(2100, top - 40, 1000, 330);
  }
  L_KakuMaru[0].Caption = "0";
  for (int i = 0; i < 7; ++i) {
    const double top = 1900 + i * 420;
    Label2[KakuMaru_Size_Label[i]].Caption = KakuMaru_Size_Text[i];
    Label2[KakuMaru_Size_Label[i]].Move(120, top, 1600, 380);
    TB_KakuMaru_Size[i].Move(1800, top - 40, 1000, 330);
  }
  OB_Kakumaru_Link[0].Caption = "中繋ぎ";
  OB_Kakumaru_Link[1].Caption = "角繋ぎ";
  OB_Kakumaru_App[0].Caption = "印字する";
  OB_Kakumaru_App[1].Caption = "印字しない";
  for (int i = 0; i < 2; ++i) {
    OB_Kakumaru_Link[i].Move(180, 300 + i * 360, 1600, 300);
    OB_Kakumaru_App[i].Move(180, 300 + i * 360, 1600, 300);
  }

  Label1[12].Caption = "整数のみ反映";
  Label1[12].ForeColor = vb::vbRed;
  Label1[12].Move(120, 3540, 2700, 300);
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(6840, 5760, 1500, 500);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(8640, 5760, 1500, 500);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  CB_Ita_Tyoku.LostFocus = [this] { CB_Ita_Tyoku_LostFocus(); };
  CB_Ita_KiguTan.LostFocus = [this] { CB_Ita_KiguTan_LostFocus(); };
  TB_Tyoku.Click = [this](int16_t i) { Select_All(TB_Tyoku[i]); };
  TB_KakuMaru.Click = [this](int16_t i) { Select_All(TB_KakuMaru[i]); };
  TB_KakuMaru_Size.Click = [this](int16_t i) { Select_All(TB_KakuMaru_Size[i]); };
  TB_KiguTan.Click = [this] { Select_All(TB_KiguTan); };
  TB_KakuMaru.LostFocus = [this](int16_t i) { TB_KakuMaru_LostFocus(i); };
  TB_Tyoku.KeyPress = [this](int16_t i, int16_t& k) { TB_Tyoku_KeyPress(i, k); };
  TB_KakuMaru.KeyPress = [this](int16_t i, int16_t& k) { TB_Kakumaru_KeyPress(i, k); };
  TB_KakuMaru_Size.KeyPress = [this](int16_t i, int16_t& k) { TB_Kakumaru_Size_KeyPress(i, k); };
  TB_KiguTan.KeyPress = [this](int16_t& k) { TB_KiguTan_KeyPress(k); };
}

void 展開板取り設定_F_Form::展開板取り設定_Set(const std::string& mode) {
  KeijoBetu_Rec& k = KeijoBetu_Set;
  ItaToriKakuMaru_Rec& m = ItaToriKakuMaru_Set;
  double* const sizes[7] = {&m.繋ぎﾊｾﾞ_S, &m.繋ぎﾊｾﾞ_W, &m.円弧ﾊｾﾞ, &m.口径ﾏｲﾅｽ寸法,
                            &m.ﾆｯﾌﾟﾙ差込ｼﾛ, &m.ﾆｯﾌﾟﾙ重ねｼﾛ, &m.ﾆｯﾌﾟﾙ補正};
  if (mode == "LOAD") {
    CB_Ita_Tyoku.Clear();
    for (const char* item : {"L型", "コ型", "1枚取り"}) CB_Ita_Tyoku.AddItem(item);
    // Four plates (1), and any pattern without an item, leave the list without a choice.
    const int tyoku = k.直管短管板取りﾊﾟﾀｰﾝ;
    CB_Ita_Tyoku.ListIndex = tyoku >= 2 && tyoku <= 4 ? static_cast<int16_t>(tyoku - 2) : int16_t{-1};
    TB_Tyoku[0].Text = Box_Text(k.板取り1最大サイズ);
    L_Tyoku[1].Caption = Next_Band(TB_Tyoku[0]);
    TB_KakuMaru[0].Text = Box_Text(m.上限_1枚取);
    TB_KakuMaru[1].Text = Box_Text(m.上限_2枚取);
    L_KakuMaru[1].Caption = Box_Text(m.上限_1枚取 + 1);
    L_KakuMaru[2].Caption = Box_Text(m.上限_2枚取 + 1);
    for (int i = 0; i < 7; ++i) TB_KakuMaru_Size[i].Text = Box_Text(*sizes[i]);
    Choose_Of_Pair(OB_Kakumaru_Link, m.種類_4枚取り, 3);
    Choose_Of_Pair(OB_Kakumaru_App, m.折線印字設定, 0);
    CB_Ita_KiguTan.Clear();
    for (const char* item : {"4枚取り", "2枚取り", "1枚取り"}) CB_Ita_KiguTan.AddItem(item);
    // A pattern above the list is folded back into it for good (4 -> 1, 5 -> 2, 6 -> 3).
    int16_t& kigu = k.器具短管板取りﾊﾟﾀｰﾝ;
    if (kigu > 3) {
      kigu = static_cast<int16_t>(kigu % 3);
      if (kigu == 0) kigu = 3;
    }
    CB_Ita_KiguTan.ListIndex = kigu >= 1 ? static_cast<int16_t>(kigu - 1) : int16_t{-1};
    TB_KiguTan.Text = Box_Text(k.器具短管板取り1最大サイズ);
    L_KiguTan[1].Caption = Next_Band(TB_KiguTan);
  } else if (mode == "SAVE") {
    k.板取り1最大サイズ = Box_Whole(TB_Tyoku[0].Text.get());
    m.上限_1枚取 = Box_Whole(TB_KakuMaru[0].Text.get());
    m.上限_2枚取 = Box_Whole(TB_KakuMaru[1].Text.get());
    for (int i = 0; i < 7; ++i) *sizes[i] = Box_Whole(TB_KakuMaru_Size[i].Text.get());
    // With neither option of a pair chosen (a stored value that has none), the value is kept.
    if (OB_Kakumaru_Link[0].Value) m.種類_4枚取り = 3;
    if (OB_Kakumaru_Link[1].Value) m.種類_4枚取り = 4;
    if (OB_Kakumaru_App[0].Value) m.折線印字設定 = 0;
    if (OB_Kakumaru_App[1].Value) m.折線印字設定 = 1;
    k.器具短管板取り1最大サイズ = Box_Whole(TB_KiguTan.Text.get());
    // The connection-cut columns and 4枚取 go back as memory holds them, so a save of the joint dialog
    // made meanwhile stands.
    TenkaiSet_KeijoBetu("SAVE");
    TenkaiSet_ItaToriKakuMaru("SAVE");
  }
}

void 展開板取り設定_F_Form::TB_Ita_Move(const std::string& kind, int16_t index) {
  if (kind == "直管")
    Focus_Select_All(TB_Tyoku[index]);
  else if (kind == "角丸上限サイズ")
    Focus_Select_All(TB_KakuMaru[index]);
  else if (kind == "角丸サイズ")
    Focus_Select_All(TB_KakuMaru_Size[index]);
  else if (kind == "器具短管")
    Focus_Select_All(TB_KiguTan);
}

void 展開板取り設定_F_Form::Form_Load() {
  Lang_展開板取り設定_F();
  展開板取り設定_Set("LOAD");
  Select_All(TB_Tyoku[0]);
}

void 展開板取り設定_F_Form::CB_RePair_Click() {
  展開板取り設定_Set("SAVE");
  展開板取り設定_Set("LOAD");
  Select_All(TB_Tyoku[0]);
}

void 展開板取り設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

// The patterns take effect at once, for the next development; they reach the table with the next save.
void 展開板取り設定_F_Form::CB_Ita_Tyoku_LostFocus() {
  KeijoBetu_Set.直管短管板取りﾊﾟﾀｰﾝ = static_cast<int16_t>(CB_Ita_Tyoku.ListIndex + 2);
}

void 展開板取り設定_F_Form::CB_Ita_KiguTan_LostFocus() {
  KeijoBetu_Set.器具短管板取りﾊﾟﾀｰﾝ = static_cast<int16_t>(CB_Ita_KiguTan.ListIndex + 1);
}

void 展開板取り設定_F_Form::TB_KakuMaru_LostFocus(int16_t Index) {
  L_KakuMaru[Index + 1].Caption = Next_Band(TB_KakuMaru[Index]);
}

// One ring: TB_Tyoku(0), TB_KakuMaru(0), (1), TB_KakuMaru_Size(0) .. (6), TB_KiguTan. Enter goes on,
// "*" (never typed) goes back; in a band box either key first shows the next band's lower bound.
void 展開板取り設定_F_Form::TB_Tyoku_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii == vb::vbKeyReturn) {
    L_Tyoku[1].Caption = Next_Band(TB_Tyoku[Index]);
    TB_Ita_Move("角丸上限サイズ", 0);
  } else if (KeyAscii == '*') {
    KeyAscii = 0;
    L_Tyoku[1].Caption = Next_Band(TB_Tyoku[Index]);
    TB_Ita_Move("器具短管", 0);
  }
}

void 展開板取り設定_F_Form::TB_Kakumaru_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii == vb::vbKeyReturn) {
    L_KakuMaru[Index + 1].Caption = Next_Band(TB_KakuMaru[Index]);
    Index == 0 ? TB_Ita_Move("角丸上限サイズ", 1) : TB_Ita_Move("角丸サイズ", 0);
  } else if (KeyAscii == '*') {
    KeyAscii = 0;
    L_KakuMaru[Index + 1].Caption = Next_Band(TB_KakuMaru[Index]);
    Index == 0 ? TB_Ita_Move("直管", 0) : TB_Ita_Move("角丸上限サイズ", 0);
  }
}

void 展開板取り設定_F_Form::TB_Kakumaru_Size_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii == vb::vbKeyReturn) {
    Index < 6 ? TB_Ita_Move("角丸サイズ", static_cast<int16_t>(Index + 1)) : TB_Ita_Move("器具短管", 0);
  } else if (KeyAscii == '*') {
    KeyAscii = 0;
    Index > 0 ? TB_Ita_Move("角丸サイズ", static_cast<int16_t>(Index - 1)) : TB_Ita_Move("角丸上限サイズ", 1);
  }
}

void 展開板取り設定_F_Form::TB_KiguTan_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == vb::vbKeyReturn) {
    L_KiguTan[1].Caption = Next_Band(TB_KiguTan);
    TB_Ita_Move("直管", 0);
  } else if (KeyAscii == '*') {
    KeyAscii = 0;
    L_KiguTan[1].Caption = Next_Band(TB_KiguTan);
    TB_Ita_Move("角丸サイズ", 6);
  }
}

namespace {

using P = Caption_Property;

constexpr Caption_Row kItaTori_English[] = {
    Title("Cutting depends on shape"),
    Cap("Label1", 12, "Only integers are reflected"),
    Cap("Frame1", "Standard,Short"),
    Cap("Label1", 1, "Cutting plate pattern"),
    Cap("L_Size", 7, "Size of W and H long side"),
    Cap("L_Size", 6, "plate 1"),
    Cap("L_Size", 10, "plate 1"),
    Cap("L_Size", 5, "plate 2"),
    Cap("L_Size", 11, "plate 2"),
    Cap("L_Size", 4, "4 plates"),
    Cap("L_Size", 8, "4 plates"),
    Cap("Label1", 4, "Connecting area V cut width"),
    Cap("Label1", 2, "TFD"),
    Cap("Label1", 3, "Other"),
    Cap("Frame7", "Square to round set up"),
    Cap("L_Size", 0, "Circumference size ( ( W + H ) × 2 )"),
    Cap("L_Size", 1, "1 plate "),
    Cap("L_Size", 2, "2 plates"),
    Cap("L_Size", 3, "4 plates"),
    Cap("Frame4", "Initial set up of 4 plates"),
    Cap("OB_Kakumaru_Link", 0, "Internal"),
    Cap("OB_Kakumaru_Link", 1, "Edge"),
    Cap("Frame5", "Broken line printing set up"),
    Cap("OB_Kakumaru_App", 0, "Print"),
    Cap("OB_Kakumaru_App", 1, "Do not Print"),
    Cap("Label2", 17, "Joint seam S"),
    Cap("Label2", 18, "Joint se am W"),
    Cap("Label2", 19, "Arc seam"),
    Cap("Label2", 21, "Body\r   adjustment"),
    Set("Label2", 21, P::FontSize, 8),
    Cap("Label2", 20, "Nipple\r   In seam"),
    Set("Label2", 20, P::FontSize, 8),
    Cap("Label2", 6, "Nipple\r   Pile seam"),
    Set("Label2", 6, P::FontSize, 8),
    Cap("Label2", 7, "Nipple\r   adjustment"),
    Set("Label2", 7, P::FontSize, 8),
    // The same words as L_Size(7)'s English caption.
    Cap("L_Size", 9, "Size of W and H long side"),
    Cap("Frame2", "Instrument Cutting plate pattern"),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
};

}  // namespace

void Lang_展開板取り設定_F() { Apply_Captions(*展開板取り設定_F, kItaTori_English); }

}  // namespace mrx6
