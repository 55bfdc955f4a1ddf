/*
 * Lets the user edit the marking settings: text sizes, line choices, plate letters, hyphens and
 * what the plasma prints. 展開マーキング設定_Set moves the values both ways between the controls and
 * Marking_Settings, Marking_PlateText, KeitouNo_Hyphen and ItaNo_Hyphen; edits stay in the
 * controls until a save. The click handlers only show and hide frames and choices, but the
 * visibility of F_SizeApp also counts when saving. Order matters while loading, because showing
 * that frame resets the plate choice inside it.
 */
#include "mrx6/development/settings/marking_settei_f.h"

#include <array>
#include <cstdint>

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/shell/spec_editor_support.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// The Enter ring of the dialog's boxes: the marking row, the print row, then the plate letters.
enum class Marking_Box_Kind : int8_t { FontSize, AppSize, SpaceSize, strMoji };
// Names a box by kind and index instead of by pointer, so the ring can be a compile-time constant
// that works for whichever form instance is passed to Marking_Box.
struct Marking_Box_Ref {
  Marking_Box_Kind Kind;
  int16_t Index;
};
// The array order is the Enter order. Its 15 entries are the 4 font boxes, 2 A boxes, 2 B boxes
// and 7 plate letters; a box left out would ignore Enter, since Box_KeyPress finds the current box
// by searching here.
constexpr std::array<Marking_Box_Ref, 15> Marking_Box_Ring = {{
    {Marking_Box_Kind::FontSize, 0},  {Marking_Box_Kind::FontSize, 1}, {Marking_Box_Kind::AppSize, 0},
    {Marking_Box_Kind::SpaceSize, 0}, {Marking_Box_Kind::FontSize, 2}, {Marking_Box_Kind::FontSize, 3},
    {Marking_Box_Kind::AppSize, 1},   {Marking_Box_Kind::SpaceSize, 1}, {Marking_Box_Kind::strMoji, 0},
    {Marking_Box_Kind::strMoji, 1},   {Marking_Box_Kind::strMoji, 2},  {Marking_Box_Kind::strMoji, 3},
    {Marking_Box_Kind::strMoji, 4},   {Marking_Box_Kind::strMoji, 5},  {Marking_Box_Kind::strMoji, 6},
}};

// Turns a ring entry into the control itself. The strMoji case leaves the switch for the last
// return, so the function returns a box on every path.
vb::TextBox& Marking_Box(展開マーキング設定_F_Form& f, Marking_Box_Ref r) {
  switch (r.Kind) {
    case Marking_Box_Kind::FontSize:
      return f.TB_FontSize[r.Index];
    case Marking_Box_Kind::AppSize:
      return f.TB_AppSize[r.Index];
    case Marking_Box_Kind::SpaceSize:
      return f.TB_SpaceSize[r.Index];
    case Marking_Box_Kind::strMoji:
      break;
  }
  return f.TB_strMoji[r.Index];
}

// A line-1 setting (0 off, 1 every plate, 2 bottom plate only) onto its check box and the plate choice.
void Marking_Line1_Load(展開マーキング設定_F_Form& f, int16_t check, int16_t value) {
  // Zero unticks the box and leaves the plate choice alone, because the other line-1 setting uses
  // the same pair of buttons. A value outside 0 to 2 changes nothing.
  if (value == 0) {
    f.CK_Marking[check].Value = vb::vbUnchecked;
  } else if (value == 1 || value == 2) {
    // The tick goes before the plate choice: SizeApp_Refresh selects button (0) when it brings the
    // frame up, so a click raised by the tick would otherwise undo the choice. Value 1 selects
    // button (0) and value 2 button (1).
    f.CK_Marking[check].Value = vb::vbChecked;
    f.OB_Size_App[static_cast<int16_t>(value - 1)].Value = true;
  }
}

int16_t Marking_Line1_Save(展開マーキング設定_F_Form& f, int16_t check) {
  int16_t value = f.CK_Marking[check].Value == vb::vbChecked ? 1 : 0;
  // The bottom-plate button counts only while its frame is shown. A ticked box with 地板のみ chosen
  // gives 2, but gives 1 if F_SizeApp is hidden; an unticked box gives 0 either way.
  if (value == 1 && f.F_SizeApp.Visible && f.OB_Size_App[1].Value) value = 2;
  return value;
}

using P = Caption_Property;

// Besides captions, the rows move and resize some labels over the constructor's layout, so the two
// must be changed together. Label3 (3), for example, gets top 480 and height 450 and so ends at
// 930, just where the constructor puts Label3 (4).
constexpr Caption_Row k展開マーキング設定_F_English[] = {
    Title("Marking set up"),
    Cap("Label1", 7, "Configure to one decimal place"),
    Cap("Frame1", "Marking text"),
    Cap("Frame7", "Plasma printing set up"),
    Cap("CK_Marking_App", 1, "Text"),
    Cap("CK_Marking_App", 2, "Rib"),
    Cap("CK_Marking", 0, "System\r name"),
    Cap("OB_Marking", 0, "① System name + ② Size"),
    Cap("F_2_Inf", "② Size set up"),
    Cap("CK_Marking", 1, "Size"),
    Cap("CK_Marking", 2, "Free text"),
    Cap("F_SizeApp", "Display plate set up"),
    Cap("OB_Size_App", 0, "All"),
    Cap("OB_Size_App", 1, "Only bottom"),
    Cap("OB_Marking", 1, "① Only system name"),
    Cap("Frame3", "Configura various font sizes"),
    Cap("Label3", 1, "Width"),
    Cap("Label3", 5, "Height"),
    Cap("Label3", 3, "Plasma print and\r   screen display"),
    Set("Label3", 3, P::Height, 450),  // the two lines in the screen font's line height
    Set("Label3", 3, P::Top, 480),
    Set("Label3", 3, P::Left, 120),
    Cap("Label3", 4, "Print"),
    Set("Label3", 4, P::Left, 120),
    Cap("Label3", 0, "Only integers are reflected"),
    Cap("Label3", 18, "A = Text 1 display position"),
    Cap("Label3", 19, "B = Spacing size of character string"),
    Cap("Frame4", "Marking text set up"),
    Cap("Label3", 9, "Top"),
    Set("Label3", 9, P::Left, 120),
    Cap("Label3", 7, "Left"),
    Set("Label3", 7, P::Left, 120),
    Cap("Label3", 11, "Front"),
    Set("Label3", 11, P::Left, 120),
    Cap("Label3", 6, "Bottom"),
    Set("Label3", 6, P::Left, 1560),
    Cap("Label3", 8, "Right"),
    Set("Label3", 8, P::Left, 1560),
    Cap("Label3", 12, "Back"),
    Set("Label3", 12, P::Left, 1560),
    Cap("Label3", 10, "W plate"),
    Set("Label3", 10, P::Left, 120),
    Set("Label3", 10, P::Width, 735),
    Cap("Frame5", "System number hyphen"),
    Cap("OB_MojiKind", 0, "No"),
    Cap("OB_MojiKind", 2, "No"),
    Cap("OB_MojiKind", 1, "Yes"),
    Cap("OB_MojiKind", 3, "Yes"),
    Cap("Frame8", "Plate number hyphen"),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("OB_Marking", 2, "None"),
    Cap("Label3", 14, "A Place of text 1"),
    Cap("Label3", 15, "B Line spacing"),
    Cap("Label3", 16, "Seams and ends in ㎡?"),
    Cap("Frame2", "㎡ rules"),
    Cap("CK_M2App", 0, "Seam ㎡"),
    Cap("CK_M2App", 1, "End ㎡"),
};

}  // namespace

void Lang_展開マーキング設定_F() { Apply_Captions(*展開マーキング設定_F, k展開マーキング設定_F_English); }

展開マーキング設定_F_Form::展開マーキング設定_F_Form() {
  Caption = "マーキング設定";
  Move(0, 0, 9840, 6600);
  // The inner width equals the right edge of the right-hand frames, 4920 + 4800 = 9720.
  ScaleWidth = 9720;
  ScaleHeight = 6195;

  Frame1.Caption = "マーキング文字";
  Frame1.Move(120, 120, 4680, 3600);
  CK_Marking[0].Caption = "系統名";
  CK_Marking[0].Move(120, 1260, 1020, 300);
  Frame7.Caption = "プラズマ印字　設定";
  Frame7.Move(120, 300, 4440, 780);
  CK_Marking_App[1].Caption = "文字";
  CK_Marking_App[1].Move(240, 330, 1200, 300);
  CK_Marking_App[2].Caption = "リブ";
  CK_Marking_App[2].Move(1680, 330, 1200, 300);
  const char* lines[3] = {"①系統名 +  ②サイズ", "①系統名のみ", "なし"};
  // Tops are 1200, 1530 and 1860, so the last choice ends at 2160, clear of F_2_Inf at 2280.
  for (int16_t i = 0; i < 3; ++i) {
    OB_Marking[i].Caption = lines[i];
    OB_Marking[i].Move(1260, 1200 + 330 * i, 3300, 300);
  }
  F_2_Inf.Caption = "②サイズ　設定";
  F_2_Inf.Move(120, 2280, 4440, 1200);
  CK_Marking[1].Caption = "サイズ";
  // The array is declared in Frame1; moving (1) and (2) into F_2_Inf makes them disappear together
  // with that frame, and their positions count from its corner.
  CK_Marking[1].Container = &F_2_Inf;
  CK_Marking[1].Move(240, 330, 1200, 300);
  CK_Marking[2].Caption = "自由文字";
  CK_Marking[2].Container = &F_2_Inf;
  CK_Marking[2].Move(240, 720, 1200, 300);
  F_SizeApp.Caption = "表示板設定";
  F_SizeApp.Move(1680, 240, 2640, 840);
  OB_Size_App[0].Caption = "すべて";
  OB_Size_App[0].Move(180, 330, 1100, 300);
  OB_Size_App[1].Caption = "地板のみ";
  OB_Size_App[1].Move(1320, 330, 1290, 300);  // room for "Only bottom"

  Frame3.Caption = "各種フォントサイズ設定";
  Frame3.Move(4920, 120, 4800, 2160);
  const std::array<std::pair<int16_t, const char*>, 4> heads = {{{1, "幅"}, {5, "高さ"}, {2, "A"}, {13, "B"}}};
  // The heads stand over the columns of boxes placed below: lefts 1710, 2490, 3270 and 4050, in
  // steps of 780. Alignment 2 centres the text.
  for (std::size_t c = 0; c < heads.size(); ++c) {
    Label3[heads[c].first].Container = &Frame3;
    Label3[heads[c].first].Caption = heads[c].second;
    Label3[heads[c].first].Alignment = 2;
    Label3[heads[c].first].Move(1710 + 780 * static_cast<double>(c), 240, 720, 255);
  }
  Label3[3].Container = &Frame3;
  Label3[3].Caption = "印字・画面表示";
  Label3[3].Move(120, 540, 1590, 255);  // up to the boxes
  Label3[4].Container = &Frame3;
  Label3[4].Caption = "印刷";
  Label3[4].Move(120, 930, 1380, 255);  // under the two English lines above it
  // Row 0 is the marking row and row 1 the print row. The font boxes hold width and height side by
  // side, so row 1 takes TB_FontSize (2) and (3), while A and B have one box per row.
  for (int16_t row = 0; row < 2; ++row) {
    const double top = 510 + 360 * row;
    TB_FontSize[static_cast<int16_t>(2 * row)].Move(1710, top, 720, 285);
    TB_FontSize[static_cast<int16_t>(2 * row + 1)].Move(2490, top, 720, 285);
    TB_AppSize[row].Move(3270, top, 720, 285);
    TB_SpaceSize[row].Move(4050, top, 720, 285);
  }
  const std::array<std::pair<int16_t, const char*>, 3> notes = {
      {{18, "A = 文字１の表示位置"}, {19, "B = 文字列の行間サイズ"}, {0, "※サイズは整数のみです"}}};
  for (std::size_t k = 0; k < notes.size(); ++k) {
    Label3[notes[k].first].Container = &Frame3;
    Label3[notes[k].first].Caption = notes[k].second;
    Label3[notes[k].first].Move(120, 1260 + 270 * static_cast<double>(k), 4500, 255);
  }
  Label3[14].Caption = "A 文字１の表示位置";
  Label3[14].Move(4920, 2340, 2400, 255);
  Label3[15].Caption = "B 文字列の行間サイズ";
  Label3[15].Move(4920, 2610, 2400, 255);
  Label1[7].Caption = "小数点第1位まで反映";
  Label1[7].Move(7380, 2340, 2340, 450);  // two lines in English

  Frame4.Caption = "マーキング文字設定";
  Frame4.Move(4920, 2940, 4800, 2400);
  // Plate names with their boxes: 天板 左板 前板 ツマ down the left, 地板 右板 後板 down the right.
  struct Plate_Place {
    int16_t label;
    const char* name;
    int16_t box;
    double left, top;
  };
  // Label indexes do not follow the plate order, so each entry ties a label to its name and its
  // box. The box number is also the index into Marking_PlateText and must keep that meaning.
  const Plate_Place plates[7] = {{9, "天板", 0, 120, 300},   {6, "地板", 1, 1560, 300}, {7, "左板", 2, 120, 660},
                                 {8, "右板", 3, 1560, 660},  {11, "前板", 4, 120, 1020}, {12, "後板", 5, 1560, 1020},
                                 {10, "ツマ", 6, 120, 1380}};
  for (const Plate_Place& p : plates) {
    Label3[p.label].Container = &Frame4;
    Label3[p.label].Caption = p.name;
    Label3[p.label].Move(p.left, p.top, 600, 255);
    // In the left column the box starts at 120 + 740 = 860, after the 735 wide English label that
    // ends at 855, and ends at 1520, before the right column's labels at 1560.
    TB_strMoji[p.box].Move(p.left + 740, p.top - 30, 660, 285);  // clear of the English "W plate"
  }
  Frame5.Caption = "系統番号ハイフン";
  Frame5.Move(3000, 240, 1800, 900);  // wide enough for the English title
  Frame8.Caption = "板番号ハイフン";
  Frame8.Move(3000, 1200, 1800, 900);
  const char* hyphen[2] = {"なし", "あり"};
  for (int16_t i = 0; i < 4; ++i) {
    // Option buttons exclude one another within their container. Splitting the array over two
    // frames is what makes (0)/(1) and (2)/(3) two independent choices; in one frame, picking a
    // plate hyphen would clear the system hyphen.
    OB_MojiKind[i].Container = i < 2 ? &Frame5 : &Frame8;
    OB_MojiKind[i].Caption = hyphen[i % 2];
    OB_MojiKind[i].Move(120 + 780 * (i % 2), 360, 720, 300);
  }

  Frame2.Caption = "㎡計算仕様";
  Frame2.Move(120, 3840, 4680, 1200);
  CK_M2App[0].Caption = "ハゼ㎡";
  CK_M2App[0].Move(240, 330, 1400, 300);
  CK_M2App[1].Caption = "接続口㎡";
  CK_M2App[1].Move(1800, 330, 1400, 300);
  Label3[16].Container = &Frame2;
  Label3[16].Caption = "㎡計算にハゼと接続口を含むかの選択";
  Label3[16].Move(240, 720, 4200, 255);
  Label3[17].Visible = false;  // an element of the array the dialog has no text for

  CB_RePair.Caption = "修　正";
  CB_RePair.Move(6480, 5520, 1380, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(8040, 5520, 1380, 495);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  CK_Marking.Click = [this](int16_t i) { CK_Marking_Click(i); };
  CK_Marking_App.Click = [this](int16_t i) { CK_Marking_App_Click(i); };
  OB_Marking.Click = [this](int16_t i) { OB_Marking_Click(i); };
  // The lambdas copy the pointer, not the loop variable's address. It points at a member array,
  // which lives as long as the form that owns the handlers.
  for (vb::ControlArray<vb::TextBox>* boxes : {&TB_FontSize, &TB_AppSize, &TB_SpaceSize, &TB_strMoji}) {
    boxes->Click = [this, boxes](int16_t i) { Box_Click((*boxes)[i]); };
    boxes->KeyPress = [this, boxes](int16_t i, int16_t& k) { Box_KeyPress((*boxes)[i], k); };
  }
}

void 展開マーキング設定_F_Form::展開マーキング設定_Set(const std::string& Mode) {
  Marking_Values& s = Marking_Settings;
  // The eight numbers, marking row then print row, each as 幅, 高さ, A, B.
  const std::array<std::pair<vb::TextBox*, double*>, 8> numbers = {{
      {&TB_FontSize[0], &s.ﾏｰｷﾝｸﾞ横},
      {&TB_FontSize[1], &s.ﾏｰｷﾝｸﾞ縦},
      {&TB_AppSize[0], &s.ﾏｰｷﾝｸﾞ移動距離},
      {&TB_SpaceSize[0], &s.ﾏｰｷﾝｸﾞ行間},
      {&TB_FontSize[2], &s.印刷_表示横},
      {&TB_FontSize[3], &s.印刷_表示縦},
      {&TB_AppSize[1], &s.印刷_表示移動距離},
      {&TB_SpaceSize[1], &s.印刷_表示行間},
  }};
  if (Mode == "LOAD") {
    for (auto [box, value] : numbers) box->Text = Box_Text(*value);
    // Any nonzero value counts as on. Every combination without 文字列2, including 文字列1 alone, shows
    // as なし.
    if (s.文字列1 != 0 && s.文字列2 != 0) {
      OB_Marking[0].Value = true;
    } else if (s.文字列1 == 0 && s.文字列2 != 0) {
      OB_Marking[1].Value = true;
    } else {
      OB_Marking[2].Value = true;
    }
    CK_M2App[0].Value = vb::CInt(s.ハゼ面積);
    CK_M2App[1].Value = vb::CInt(s.接続口面積);
    for (int16_t i = 0; i < 7; ++i) TB_strMoji[i].Text = Marking_PlateText[static_cast<std::size_t>(i)];
    // A separator other than a blank or a hyphen selects neither button of its pair.
    if (KeitouNo_Hyphen == " ") OB_MojiKind[0].Value = true;
    if (KeitouNo_Hyphen == "-") OB_MojiKind[1].Value = true;
    if (ItaNo_Hyphen == " ") OB_MojiKind[2].Value = true;
    if (ItaNo_Hyphen == "-") OB_MojiKind[3].Value = true;
    CK_Marking[0].Value = s.系統名表示;
    // Both boxes are cleared first, because the tests below only tick. The setting is a sum of 1
    // for letters and 2 for ribs, so 3 ticks both and 0 leaves both off.
    CK_Marking_App[1].Value = vb::vbUnchecked;
    CK_Marking_App[2].Value = vb::vbUnchecked;
    if (s.ﾏｰｷﾝｸﾞ印字設定 == 1 || s.ﾏｰｷﾝｸﾞ印字設定 == 3) CK_Marking_App[1].Value = vb::vbChecked;
    if (s.ﾏｰｷﾝｸﾞ印字設定 == 2 || s.ﾏｰｷﾝｸﾞ印字設定 == 3) CK_Marking_App[2].Value = vb::vbChecked;
    // Runs after OB_Marking and the letters box are set, since it reads both to decide what is
    // visible. Index 1 is the letters box; the handler ignores other indexes.
    CK_Marking_App_Click(1);
    // Must precede the two loads below: when it shows the frame it selects すべて, which would
    // overwrite a stored 2.
    SizeApp_Refresh();
    Marking_Line1_Load(*this, 1, s.文字列2_サイズ);
    Marking_Line1_Load(*this, 2, s.文字列2_自由文字);
  } else if (Mode == "SAVE") {
    // Box_Tenth cuts down to one decimal, toward the lower number: "1.99" becomes 1.9 and "-1.25"
    // becomes -1.3.
    for (auto [box, value] : numbers) *value = Box_Tenth(box->Text.get());
    // On is stored as -1, the VB True. With no button chosen the two fields keep their values.
    if (OB_Marking[0].Value) {
      s.文字列1 = -1, s.文字列2 = -1;
    } else if (OB_Marking[1].Value) {
      s.文字列1 = 0, s.文字列2 = -1;
    } else if (OB_Marking[2].Value) {
      s.文字列1 = 0, s.文字列2 = 0;
    }
    s.ハゼ面積 = CK_M2App[0].Value;
    s.接続口面積 = CK_M2App[1].Value;
    for (int16_t i = 0; i < 7; ++i) Marking_PlateText[static_cast<std::size_t>(i)] = TB_strMoji[i].Text;
    // Only the なし buttons are asked, so a pair with nothing chosen is saved as a hyphen.
    KeitouNo_Hyphen = OB_MojiKind[0].Value ? " " : "-";
    ItaNo_Hyphen = OB_MojiKind[2].Value ? " " : "-";
    s.系統名表示 = CK_Marking[0].Value;
    s.文字列2_サイズ = Marking_Line1_Save(*this, 1);
    s.文字列2_自由文字 = Marking_Line1_Save(*this, 2);
    const bool letters = CK_Marking_App[1].Value == vb::vbChecked;
    const bool ribs = CK_Marking_App[2].Value == vb::vbChecked;
    // The reverse of the split in LOAD: letters add 1 and ribs add 2, so ribs alone give 2.
    s.ﾏｰｷﾝｸﾞ印字設定 = static_cast<int16_t>((letters ? 1 : 0) + (ribs ? 2 : 0));
    // Comes last, once memory holds all the new values.
    TenkaiSet_Marking("SAVE");
  }
}

// The kinds are compared as exact strings; the two 行間 kinds contain a full-width space, and a
// half-width one would match nothing.
void 展開マーキング設定_F_Form::Move_TextBox_Marking(const std::string& Kind, int16_t Index) {
  if (Kind == "マーキング文字") {
    Focus_Select_All(TB_strMoji[Index]);
  } else if (Kind == "フォントサイズ") {
    Focus_Select_All(TB_FontSize[Index]);
  } else if (Kind == "行間　A") {
    Focus_Select_All(TB_AppSize[Index]);
  } else if (Kind == "行間　B") {
    Focus_Select_All(TB_SpaceSize[Index]);
  }
}

void 展開マーキング設定_F_Form::Form_Load() {
  Lang_展開マーキング設定_F();
  展開マーキング設定_Set("LOAD");
  // Follows the load so that the selection covers the loaded text. It only selects: during Load
  // the form is not visible yet, and VB refuses to set the focus to a control that cannot be seen.
  Select_All(TB_strMoji[0]);
}

void 展開マーキング設定_F_Form::CB_RePair_Click() {
  展開マーキング設定_Set("SAVE");
  // Reloading shows the values as they were rounded, so a typed 1.99 turns into 1.9 on screen. The
  // dialog stays open.
  展開マーキング設定_Set("LOAD");
}

void 展開マーキング設定_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void 展開マーキング設定_F_Form::CK_Marking_Click(int16_t /*Index*/) { SizeApp_Refresh(); }

void 展開マーキング設定_F_Form::CK_Marking_App_Click(int16_t Index) {
  if (Index != 1) return;
  const bool letters = CK_Marking_App[1].Value == vb::vbChecked;
  // With letters on, the line-1 frame comes back only if the choice that uses it is selected;
  // otherwise it stays as it is. OB_Marking (2), なし, is not touched here and so remains visible in
  // both states.
  if (letters && OB_Marking[0].Value) F_2_Inf.Visible = true;
  if (!letters) F_2_Inf.Visible = false;
  CK_Marking[0].Visible = letters;
  OB_Marking[0].Visible = letters;
  OB_Marking[1].Visible = letters;
}

void 展開マーキング設定_F_Form::OB_Marking_Click(int16_t Index) {
  if (Index == 0) F_2_Inf.Visible = true;
  if (Index == 1) F_2_Inf.Visible = false;
}

void 展開マーキング設定_F_Form::Box_Click(vb::TextBox& box) { Select_All(box); }

// Finds the box in the ring by comparing addresses, then moves to the next entry. The remainder
// wraps the end: from entry 14, the last plate letter, (14 + 1) % 15 gives 0, the first font box.
// Other keys pass through unchanged.
void 展開マーキング設定_F_Form::Box_KeyPress(vb::TextBox& box, int16_t& KeyAscii) {
  if (KeyAscii != vb::vbKeyReturn) return;
  for (std::size_t k = 0; k < Marking_Box_Ring.size(); ++k) {
    if (&Marking_Box(*this, Marking_Box_Ring[k]) != &box) continue;
    Focus_Select_All(Marking_Box(*this, Marking_Box_Ring[(k + 1) % Marking_Box_Ring.size()]));
    return;
  }
}

// Shows the plate choice while at least one line-1 box is ticked. すべて is selected only when the
// frame goes from hidden to shown, so ticking the second box while the first is on keeps a chosen
// 地板のみ.
void 展開マーキング設定_F_Form::SizeApp_Refresh() {
  if (CK_Marking[1].Value != vb::vbChecked && CK_Marking[2].Value != vb::vbChecked) {
    F_SizeApp.Visible = false;
  } else if (!F_SizeApp.Visible) {
    F_SizeApp.Visible = true;
    OB_Size_App[0].Value = true;
  }
}

}  // namespace mrx6
