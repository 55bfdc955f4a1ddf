/*
 * Builds the machine settings dialog in code and moves values between its controls and a working
 * copy of the machine record. FormShow copies the machine in use into Work() and fills the
 * controls; OK writes the controls back to the copy and assigns that to the machine in use. Tables
 * tie controls to record offsets, so plain fields are loaded and stored by the same rows. The
 * sheet and laser pages show one material at a time, so the displayed rows must be stored before
 * another material is loaded. SettingsToControls raises loading_ while it runs to keep two of the
 * list handlers quiet.
 */
#include "nest/shell/folder_settings.h"
#include "nest/shell/machine_setting_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <utility>

#include "nest/shell/layout_file.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/setting_dialog.h"
#include "nest/shell/shell_utilities.h"
#include "nest/shell/ui_words.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/files/paths.h"

namespace nest {

namespace {

namespace fs = std::filesystem;
namespace mo = machine_offset;
namespace mso = main_offset;
using F = Tfrm機械設定;

// Layout in pixels of the screen (15 twips each).
double P(double pixels) { return pixels * 15; }

// The actions: tag, name, caption of its button, category (0 テーブル ... 4 その他).
struct ActionRow {
  int32_t tag;
  const char* name;
  const char* caption;
  int32_t category;
};
// A row's position must equal its tag, because BuildLayout takes a page's caption from
// kActions[tag].
constexpr ActionRow kActions[F::kPageCount] = {
    {0, "Action_テーブル_原点とサイズ", "原点とサイズ", 0},
    {1, "Action_シート_亜鉛", "亜鉛", 1},
    {2, "Action_シート_ＳＵＳ", "ＳＵＳ", 1},
    {3, "Action_シート_ガルバ", "ガルバ", 1},
    {4, "Action_シート_塩ビ", "塩ビ", 1},
    {5, "Action_シート_ボンデ", "ボンデ", 1},
    {6, "Action_シート_鋼板", "鋼板", 1},
    {7, "Action_シート_ダイマ", "スーパーダイマ", 1},
    {8, "Action_ネスティング_自動", "自動ネスティング", 2},
    {9, "Action_NCデータ_NCメーカー", "NCメーカー", 3},
    {10, "Action_ＮＣデータ_NCファイル", "NCファイル", 3},
    {11, "Action_NCデータ_マーキングその１", "マーキングその１", 3},
    {12, "Action_NCデータ_マーキングその２", "マーキングその２", 3},
    {13, "Action_NCデータ_NC設定その１", "NC設定その１", 3},
    {14, "Action_NCデータ_NC設定その２", "NC設定その２", 3},
    {15, "Action_ＮＣデータ_NC円弧", "NC円弧", 3},
    {16, "Action_ピアシング", "NCピアシング", 3},
    {17, "Action_Laser1", "レーザーその１", 3},
    {18, "Action_Laser2", "レーザーその２", 3},
    {19, "Action_DXF出力設定", "DXF出力設定", 3},
    {20, "Action_その他_CSV設定", "CSV設定", 4},
};
// Indexed by tag. Tags 2 to 7 have no name since they borrow the sheet page and no frame is made
// for them.
constexpr const char* kPageNames[F::kPageCount] = {
    "TabSheet_原点位置とサイズ", "TabSheet_板", "", "", "", "", "", "", "TabSheet_自動ネスティング",
    "TabSheet_NCメーカー", "TabSheet_NCファイル", "TabSheet_NCマーキングその１", "TabSheet_NCマーキングその２",
    "TabSheet_NC設定その１", "TabSheet_NC設定その２", "TabSheet_NC円弧", "TabSheet_NCピアシング",
    "TabSheet_NCレーザーその１", "TabSheet_NCレーザーその２", "TabSheet_DXF出力設定", "TabSheet_CSV設定",
};
constexpr int32_t kSheetPage = 1;
// The page each tag shows: the seven materials share the sheet page.
constexpr int32_t PageOfTag(int32_t tag) { return tag >= 1 && tag <= 7 ? kSheetPage : tag; }

// Numeric edits and the fields they edit.
enum class Field { U16, I16, Double };
// The control is held as a member pointer and reached with this->*, so one constant table serves
// any instance of the form.
struct EditRow {
  TNumEdit F::*edit;
  std::size_t offset;
  // Decides how the 16 bits are shown: a stored 65521 reads 65521 as U16 but -15 as I16.
  Field kind;
  bool main_record;  // the main settings record, else the machine record
  bool no_sign;
  bool no_point;
};
// The rows marked for the main record are filled by the common loading loop but skipped by the
// storing loop, because ControlsToSettings first puts the two ends of the folder range in order.
const EditRow kEdits[] = {
    {&F::Edit_W, mo::TableWidth, Field::U16, false, true, true},
    {&F::Edit_H, mo::TableHeight, Field::U16, false, true, true},
    {&F::Edit_隅移動中止数, 5000, Field::U16, false, false, true},
    {&F::Edit_NCDataPulseRateX, mo::PulseRateX, Field::Double, false, false, true},
    {&F::Edit_NCDataPulseRateY, mo::PulseRateY, Field::Double, false, false, true},
    {&F::Edit_NCDataFolderNo, mso::NewNCDataFolderNo, Field::U16, true, true, true},
    {&F::Edit_NCDataFolderNoStart, mso::NCDataFolderNoStart, Field::U16, true, true, true},
    {&F::Edit_NCDataFolderNoEnd, mso::NCDataFolderNoEnd, Field::U16, true, true, true},
    {&F::Edit_マーキング終了後移動距離X, 3108, Field::I16, false, false, true},
    {&F::Edit_マーキング終了後移動距離Y, 3110, Field::I16, false, false, true},
    {&F::Edit_マーキングトーチオフセットX, 3112, Field::I16, false, false, true},
    {&F::Edit_マーキングトーチオフセットY, 3114, Field::I16, false, false, true},
    {&F::Edit_切断終了後移動X, mo::MoveAfterCutX, Field::I16, false, false, true},
    {&F::Edit_切断終了後移動Y, mo::MoveAfterCutY, Field::I16, false, false, true},
    {&F::Edit_最終カット_部品からの距離, mo::LastCutDistance, Field::I16, false, false, true},
    {&F::Edit_最終カット_下側, mo::LastCutLower, Field::I16, false, false, true},
    {&F::Edit_最終カット_上側, mo::LastCutUpper, Field::I16, false, false, true},
    {&F::Edit_ピアシングなしの円のサイズ, 4992, Field::U16, false, false, true},
    {&F::Edit_ドットにする円のサイズ, 4994, Field::U16, false, false, true},
    {&F::NumEdit_NCピアシング一本線の長さ, mo::PiercingLineLength, Field::Double, false, false, false},
    {&F::NumEdit_NCピアシング一本線の円の大きさ, mo::PiercingLineCircle, Field::Double, false, false, true},
    {&F::NumEdit_ミクロジョイントを追加するための分割する長さ, mo::MicroJointDivideLength, Field::U16, false, false, true},
    {&F::NumEdit_ミクロジョイントを有効にしていくピッチ, mo::MicroJointPitch, Field::U16, false, false, true},
    {&F::NumEdit_角開口のミクロジョイントを行う, 5006, Field::U16, false, false, true},
    {&F::NumEdit_丸開口のミクロジョイントを行う, 5064, Field::U16, false, false, true},
};

// Spin edits and the range they keep to.
struct SpinRow {
  vb::SpinEdit F::*spin;
  std::size_t offset;
  // Used twice: as the limits of the control, and again as a clamp when the value is stored.
  int32_t min, max;
};
const SpinRow kSpins[] = {
    {&F::SpinEdit_切断順番番号位置Y, mo::CutOrderNumberY, 0, 100},
    {&F::SpinEdit_DXF出力_ペン番号_切断, 5024, 0, 9},
    {&F::SpinEdit_DXF出力_ペン番号_ピアシング, 5026, 0, 9},
    {&F::SpinEdit_DXF出力_ペン番号_マーキング, 5028, 0, 9},
    {&F::SpinEdit_DXF出力_ペン番号_リブ, 5030, 0, 9},
    {&F::SpinEdit_DXF出力_レイヤ番号_切断, 5044, 0, 9},
    {&F::SpinEdit_DXF出力_レイヤ番号_ピアシング, 5046, 0, 9},
    {&F::SpinEdit_DXF出力_レイヤ番号_マーキング, 5048, 0, 9},
    {&F::SpinEdit_DXF出力_レイヤ番号_リブ, 5050, 0, 9},
};

// Check boxes and option buttons, each its own one-byte flag of the machine record.
struct CheckRow {
  vb::CheckBox F::*box;
  std::size_t offset;
};
const CheckRow kChecks[] = {
    {&F::CheckBox_自動ネスティング終了後部品隅移動する, 5594},
    {&F::CheckBox_縦だけネスティングも行う, 5628},
    {&F::CheckBox_抱き合わせ_使用する, 5593},
    {&F::CheckBox_抱き合わせ_ミラーを使用する, 5592},
    {&F::CheckBox_マーキング_部品名, 5595},
    {&F::CheckBox_マーキング_リブ, 5597},
    {&F::CheckBox_マーキング_表の部品, 5596},
    {&F::CheckBox_マーキング_折線, 5598},
    {&F::CheckBox_NC作成前に干渉チェックをする, 5614},
    {&F::CheckBox_NC図形シート_印刷２シート, 5606},
    {&F::CheckBox_シートリスト印刷, 5615},
    {&F::CheckBox_NC円弧を直線化する, 5610},
    {&F::CheckBox_切り出し候補点を強制的にミクロジョイントを有効にする, 5629},
    {&F::CheckBox_NC化する時にミクロジョイント処理を行う, 5630},
    {&F::CheckBox_開口のミクロジョイントを行う, 5632},
    {&F::CheckBox_DXF出力_ピアシングを出力する, 5631},
};
struct OptionRow {
  vb::OptionButton F::*button;
  std::size_t offset;
};
// Each button has its own byte, even where two or three form one choice. Storing writes them all,
// so choosing one also stores 0 for the others of its group.
const OptionRow kOptions[] = {
    {&F::RadioButton_自動ネスティングの方法_標準, 5622},
    {&F::RadioButton_自動ネスティングの方法_同一部品同一方向優先, 5623},
    {&F::RadioButton_マーキングと切断は部品単位で交互に行う, 5602},
    {&F::RadioButton_すべてのマーキング終了後切断を行う, 5603},
    {&F::RadioButton_NCデータマーキング_ベクトル出力, 5626},
    {&F::RadioButton_NCデータマーキング_テキスト出力, 5627},
    {&F::RadioButton_NC図形シート_印刷方向縦, 5604},
    {&F::RadioButton_NC図形シート_印刷方向横, 5605},
    {&F::RadioButton_NC図形シート_印刷方法_リスト共, 5607},
    {&F::RadioButton_NC図形シート_印刷方法_リスト別, 5608},
    {&F::RadioButton_NC図形シート_印刷方法_リストなし, 5609},
    {&F::RadioButton_NCデータ番号_通常, 5612},
    {&F::RadioButton_NCデータ番号_フォルダーごとリセット, 5613},
    {&F::RadioButton_異なる材質_同じフォルダーでNC番号更新, 5624},
    {&F::RadioButton_異なる材質_NCフォルダー番号更新, 5621},
};
// The pairing shapes: Japanese caption, English caption, flag.
struct PairingRow {
  // Both captions are kept because the list may show either language; the offset ties the row to
  // its flag whatever the text.
  const char* japanese;
  const char* english;
  std::size_t offset;
};
constexpr PairingRow kPairing[] = {
    {"エルボ", "Elbow", 5619},          {"可変エルボ内", "Angle E", 5617},
    {"Ｓ管Ｒ", "S R", 5620},            {"ホッパー", "Hopper", 5616},
    {"丸エルボ内外繋ぎ", "SP Elbow Both Con", 5618},
};
constexpr const char* kMachineTypes[] = {"Brenmore１ （ 旧Torvex )", "Brenmore２ ( 新Torvex )",
                                         "Brenmore３ ( 新Torvex、旧フォルダー )", "レーザー１", "DXF"};
constexpr const char* kLaserMaterials[] = {"亜鉛", "SUS", "ガルバ", "塩ビ", "ボンデ", "鋼板", "スーパーダイマ"};
// Entry 0 is a filler so that thickness indexes 1 to 8 can be used directly. The codes become part
// of control names, such as Edit_W05 for the first row.
constexpr const char* kThicknessCodes[9] = {"", "05", "06", "08", "10", "12", "15", "16", "23"};
constexpr const char* kThicknessTexts[9] = {"", "0.5", "0.6", "0.8", "1.0", "1.2", "1.5", "1.6", "2.3"};
// Key code of the keypad's minus key.
constexpr int16_t kKeypadMinus = 109;

// Takes the part after the last underscore, so CheckBox_マーキング_部品名 gives 部品名. A name without an
// underscore is returned whole.
std::string CaptionOf(const std::string& name) {
  const std::size_t us = name.rfind('_');
  return us == std::string::npos ? name : name.substr(us + 1);
}

// The row of a pairing shape, by its Japanese caption, else its English one; -1 when neither is there.
int32_t FindPairingItem(const vb::ListView& list, const PairingRow& row) {
  // The whole list is searched for the Japanese caption before the English one is tried.
  for (const char* caption : {row.japanese, row.english}) {
    for (int32_t i = 0; i < list.ItemCount(); ++i) {
      if (list.Item(i).Text == caption) return i;
    }
  }
  return -1;
}

}  // namespace

// The controls must be built before they are wired, since WireEvents follows the pointers in
// ActionButton and SheetRow that BuildLayout fills.
Tfrm機械設定::Tfrm機械設定() {
  BuildLayout();
  WireEvents();
  Load = [this] { FormCreate(); };
  Resize = [this] { FitToWindow(); };
}

Tfrm機械設定::~Tfrm機械設定() = default;

// The working copy belongs to MainSetting, not to this form. Edits collect there until OK copies
// them to the machine in use.
T_MachineSettingClass& Tfrm機械設定::Work() { return MainSetting->GetWorkMachine(); }

// Creates the repeated controls on the heap and sets positions and limits; values come later from
// SettingsToControls. made_ owns what is created here, while ActionButton, Page, SheetRow and the
// laser arrays hold plain pointers into it.
void Tfrm機械設定::BuildLayout() {
  Caption = "機械設定";
  Width = P(800);
  Height = P(740);
  ScaleWidth = P(790);
  ScaleHeight = P(705);
  auto place = [](vb::Control& c, vb::Control* container, double l, double t, double w, double h) {
    // The container is set before the move because the position counts from it. A null container
    // leaves the control where it was created.
    if (container) c.Container = container;
    c.Move(P(l), P(t), P(w), P(h));
  };
  Label_機械名.Caption = "機械名";
  place(Label_機械名, nullptr, 200, 12, 60, 20);
  ComboBox_MachineName.Style = 2;
  for (int i = 1; i <= 9; ++i) {
    char t[4];
    std::snprintf(t, sizeof t, "%02d", i);
    ComboBox_MachineName.AddItem(t);
  }
  place(ComboBox_MachineName, nullptr, 260, 8, 80, 24);

  // Categories and their action buttons.
  vb::Frame* categories[] = {&CategoryPanel_テーブル, &CategoryPanel_シート, &CategoryPanel_自動ネスティング,
                             &CategoryPanel_ＮＣデータ, &CategoryPanel_その他};
  const char* category_captions[] = {"テーブル", "シート", "自動ネスティング", "ＮＣデータ", "その他"};
  // Counts the buttons placed so far in each category: the third of a category lands at 20 + 25 *
  // 2 = 70 pixels.
  int count[5] = {};
  for (const ActionRow& a : kActions) {
    auto button = std::make_unique<vb::CommandButton>(*categories[a.category], a.name);
    button->Caption = a.caption;
    button->Tag = std::to_string(a.tag);
    button->Move(P(8), P(20 + 25 * count[a.category]++), P(164), P(24));
    // The plain pointer is taken before ownership moves into made_; after the move the local
    // variable is empty.
    ActionButton[static_cast<std::size_t>(a.tag)] = button.get();
    made_.push_back(std::move(button));
  }
  for (int c = 0; c < 5; ++c) categories[c]->Caption = category_captions[c];
  // Hidden before ArrangeCategories runs, which then leaves no gap for it.
  ActionButton[19]->Visible = false;  // the DXF output page is reached only from code
  ArrangeCategories();

  // The pages, stacked in the page control; one shows at a time.
  place(Panel_Page, nullptr, 196, 40, 590, 610);
  Panel_Page.BorderStyle = 0;
  place(PageControl, nullptr, 0, 0, 590, 610);
  PageControl.BorderStyle = 0;
  for (int32_t tag = 0; tag < kPageCount; ++tag) {
    if (PageOfTag(tag) != tag) {
      // The shared page already exists at this point because tag 1 is handled before tags 2 to 7.
      // The loop must therefore run upward.
      Page[static_cast<std::size_t>(tag)] = Page[kSheetPage];
      continue;
    }
    auto page = std::make_unique<vb::Frame>(PageControl, kPageNames[tag]);
    // The one sheet page serves all seven materials: it is captioned for what it is, the material it
    // shows is named in its own box.
    page->Caption = tag == kSheetPage ? "板" : kActions[tag].caption;
    page->Move(0, 0, P(590), P(610));
    // Just the first page starts visible; メニューボタン選択 switches them afterwards.
    page->Visible = tag == 0;
    Page[static_cast<std::size_t>(tag)] = page.get();
    made_.push_back(std::move(page));
  }

  // テーブル
  vb::Frame* p = Page[0];
  RadioGroup_ZeroPosition.Caption = "原点位置";
  place(RadioGroup_ZeroPosition, p, 16, 24, 260, 110);
  vb::OptionButton* corners[] = {&RadioButton_左下, &RadioButton_左上, &RadioButton_右下, &RadioButton_右上};
  const char* corner_captions[] = {"左下", "左上", "右下", "右上"};
  for (int i = 0; i < 4; ++i) {
    corners[i]->Caption = corner_captions[i];
    // The tag is the corner number as SetAxisDirection expects it, so the order of this array has
    // to match the cases there.
    corners[i]->Tag = std::to_string(i);
    // Corner 0 gets column 0 and row 1, which is y = 60; corner 1 gets row 0 above it at y = 24.
    // Corners 2 and 3 repeat this in column 1, at x = 136.
    const int column = i / 2, row = 1 - i % 2;  // two corners a column, the upper one second
    corners[i]->Move(P(16 + 120 * column), P(24 + 36 * row), P(100), P(22));
  }
  RadioGroup_ZeroPosition.Tag = "0";
  Label_W.Caption = "テーブル幅";
  place(Label_W, p, 16, 150, 100, 20);
  place(Edit_W, p, 120, 148, 80, 22);
  Label_H.Caption = "テーブル奥行";
  place(Label_H, p, 16, 180, 100, 20);
  place(Edit_H, p, 120, 178, 80, 22);

  // 板: a row per thickness with its five edits and two boxes.
  p = Page[kSheetPage];
  place(Edit_MaterialName, p, 16, 24, 160, 22);
  // The name follows from the chosen material and is never read back, so it is closed to typing.
  Edit_MaterialName.Locked = true;
  const char* heads[] = {"板厚", "W", "H", "部品間隔", "切り出し", "切断速度", "最終カット", "原点復帰"};
  for (int c = 0; c < 8; ++c) {
    auto head = std::make_unique<vb::Label>(*p, std::string("Label_板_") + std::to_string(c));
    head->Caption = heads[c];
    head->Move(P(16 + 66 * c), P(56), P(64), P(20));
    made_.push_back(std::move(head));
  }
  for (int32_t r = 1; r <= 8; ++r) {
    const std::string code = kThicknessCodes[r];
    // Rows are 30 pixels apart: the first at 80, the eighth at 290, clear of the buttons at 330.
    const double y = 80 + 30 * (r - 1);
    auto label = std::make_unique<vb::Label>(*p, "Label_t" + code);
    label->Caption = kThicknessTexts[r];
    label->Move(P(16), P(y + 2), P(60), P(20));
    made_.push_back(std::move(label));
    SheetRowControls& row = SheetRow[static_cast<std::size_t>(r)];
    // Addresses of the row's own pointers, in the order of the names below, so that one loop can
    // create an edit and record it in the right member. The two arrays must stay in step.
    vb::TextBox** edits[] = {&row.W, &row.H, &row.PartsSpace, &row.CutLine, &row.CutSpeed};
    const char* names[] = {"Edit_W", "Edit_H", "Edit_PartsSpace", "Edit_CutLine", "Edit_CutSpeed"};
    for (int c = 0; c < 5; ++c) {
      auto edit = std::make_unique<vb::TextBox>(*p, names[c] + code);
      edit->Move(P(82 + 66 * c), P(y), P(60), P(22));
      *edits[c] = edit.get();
      made_.push_back(std::move(edit));
    }
    auto last = std::make_unique<vb::CheckBox>(*p, "CheckBox_LastCut" + code);
    // The box is set 20 pixels into the heading's column: 82 + 330 + 20 = 432, under the heading
    // that starts at 412. The other box stands one column further on.
    last->Move(P(82 + 66 * 5 + 20), P(y), P(24), P(22));
    row.LastCut = last.get();
    made_.push_back(std::move(last));
    auto zero = std::make_unique<vb::CheckBox>(*p, "CheckBox_ZeroReturn" + code);
    zero->Move(P(82 + 66 * 6 + 20), P(y), P(24), P(22));
    row.ZeroReturn = zero.get();
    made_.push_back(std::move(zero));
  }
  Button_初期値_板.Caption = "初期値";
  place(Button_初期値_板, p, 16, 330, 100, 28);
  Button_05以下を同じにする.Caption = "0.5以下を同じにする。※切断速度含まず。";
  place(Button_05以下を同じにする, p, 130, 330, 300, 28);

  // 自動ネスティング
  p = Page[8];
  GroupBox_自動ネスティングの方法.Caption = "自動ネスティングの方法";
  place(GroupBox_自動ネスティングの方法, p, 16, 24, 400, 80);
  RadioButton_自動ネスティングの方法_標準.Caption = "標準";
  RadioButton_自動ネスティングの方法_標準.Move(P(16), P(22), P(360), P(22));
  RadioButton_自動ネスティングの方法_同一部品同一方向優先.Caption = "同一部品同一方向優先";
  RadioButton_自動ネスティングの方法_同一部品同一方向優先.Move(P(16), P(48), P(360), P(22));
  CheckBox_自動ネスティング終了後部品隅移動する.Caption = "自動ネスティング終了後部品隅移動する";
  place(CheckBox_自動ネスティング終了後部品隅移動する, p, 16, 116, 360, 22);
  Label_隅移動中止数.Caption = "隅移動中止数";
  place(Label_隅移動中止数, p, 36, 144, 120, 20);
  place(Edit_隅移動中止数, p, 160, 142, 80, 22);
  CheckBox_縦だけネスティングも行う.Caption = "縦だけネスティングも行う";
  place(CheckBox_縦だけネスティングも行う, p, 16, 174, 360, 22);
  CheckBox_抱き合わせ_使用する.Caption = "抱き合わせを使用する";
  place(CheckBox_抱き合わせ_使用する, p, 16, 204, 360, 22);
  GroupBox_抱き合わせ形状.Caption = "抱き合わせ形状";
  place(GroupBox_抱き合わせ形状, p, 16, 232, 400, 200);
  CheckBox_抱き合わせ_ミラーを使用する.Caption = "ミラーを使用する";
  CheckBox_抱き合わせ_ミラーを使用する.Move(P(16), P(22), P(300), P(22));
  ListView_抱き合わせ形状.Checkboxes = true;
  ListView_抱き合わせ形状.HideColumnHeaders = true;
  ListView_抱き合わせ形状.AddColumn("", P(330));
  ListView_抱き合わせ形状.Move(P(16), P(52), P(360), P(130));
  // The items are added in Japanese, but later code finds them by caption and does not rely on
  // their position.
  for (const PairingRow& row : kPairing) ListView_抱き合わせ形状.AddItem(row.japanese);

  // NCメーカー
  p = Page[9];
  ComboBox_MachineTypeID.Style = 2;
  // The position in this list is the machine type stored in the record, so entries may not be
  // reordered; position 3 is the one IsLaserType tests for.
  for (const char* t : kMachineTypes) ComboBox_MachineTypeID.AddItem(t);
  place(ComboBox_MachineTypeID, p, 16, 24, 320, 24);
  Label_NCDataPulseRate.Caption = "NCデータ／mm  X , Y";
  place(Label_NCDataPulseRate, p, 16, 64, 160, 20);
  place(Edit_NCDataPulseRateX, p, 180, 62, 80, 22);
  place(Edit_NCDataPulseRateY, p, 270, 62, 80, 22);

  // NCファイル
  p = Page[10];
  Label_NCDataFolderName.Caption = "NCデータフォルダー";
  place(Label_NCDataFolderName, p, 16, 24, 200, 20);
  place(ButtonedEdit_NCDataFolderName, p, 16, 46, 534, 22);
  Panel_Brenmore13.Caption = "Brenmore１・３";
  place(Panel_Brenmore13, p, 16, 80, 540, 90);
  Label_旧NCデータフォルダー番号.Caption = "旧NCデータフォルダー番号";
  Label_旧NCデータフォルダー番号.Move(P(16), P(24), P(180), P(20));
  ComboBox_NCDataFolderNo.Style = 2;
  // The numbers start at 1 and the list at 0, so loading subtracts 1 and storing adds 1.
  for (int i = 1; i <= 15; ++i) ComboBox_NCDataFolderNo.AddItem(std::to_string(i));
  ComboBox_NCDataFolderNo.Move(P(200), P(22), P(60), P(24));
  Button_上記フォルダー内のデータの削除.Caption = "上記フォルダー内のデータの削除";
  Button_上記フォルダー内のデータの削除.Move(P(16), P(52), P(240), P(28));
  Button_旧NC_NCデータ番号のリセット.Caption = "NCデータ番号のリセット";
  Button_旧NC_NCデータ番号のリセット.Move(P(270), P(52), P(200), P(28));
  Panel_Brenmore2.Caption = "Brenmore２";
  place(Panel_Brenmore2, p, 16, 180, 540, 130);
  Label_新NCデータフォルダー番号の範囲.Caption = "新NCデータフォルダー番号の範囲";
  Label_新NCデータフォルダー番号の範囲.Move(P(16), P(24), P(220), P(20));
  Edit_NCDataFolderNoStart.Move(P(240), P(22), P(60), P(22));
  Label_範囲.Caption = "～";
  Label_範囲.Move(P(306), P(24), P(20), P(20));
  Edit_NCDataFolderNoEnd.Move(P(330), P(22), P(60), P(22));
  Label_新NCデータフォルダー番号.Caption = "新NCデータフォルダー番号";
  Label_新NCデータフォルダー番号.Move(P(16), P(56), P(220), P(20));
  Edit_NCDataFolderNo.Move(P(240), P(54), P(60), P(22));
  Button_NCDataFolderNoReset.Caption = "フォルダー番号のリセット";
  Button_NCDataFolderNoReset.Move(P(310), P(52), P(200), P(28));
  Button_新NC_NCデータ番号のリセット.Caption = "NCデータ番号のリセット";
  Button_新NC_NCデータ番号のリセット.Move(P(16), P(88), P(200), P(28));
  GroupBox_NC切断確認.Caption = "NC切断確認";
  place(GroupBox_NC切断確認, p, 16, 320, 540, 60);
  ButtonedEdit_NCDataCutCheckFileName.Move(P(16), P(24), P(514), P(22));

  // NCマーキングその１
  p = Page[11];
  GroupBox_マーキング順.Caption = "マーキングと切断";
  place(GroupBox_マーキング順, p, 16, 24, 540, 80);
  RadioButton_マーキングと切断は部品単位で交互に行う.Caption = "マーキングと切断は部品単位で交互に行う";
  RadioButton_マーキングと切断は部品単位で交互に行う.Move(P(16), P(22), P(500), P(22));
  RadioButton_すべてのマーキング終了後切断を行う.Caption = "すべてのマーキング終了後切断を行う";
  RadioButton_すべてのマーキング終了後切断を行う.Move(P(16), P(48), P(500), P(22));
  vb::CheckBox* marks[] = {&CheckBox_マーキング_部品名, &CheckBox_マーキング_リブ, &CheckBox_マーキング_表の部品,
                           &CheckBox_マーキング_折線};
  for (int i = 0; i < 4; ++i) {
    marks[i]->Caption = CaptionOf(marks[i]->Name);
    place(*marks[i], p, 16 + 130 * i, 116, 120, 22);
  }
  Label_マーキング終了後移動距離.Caption = "マーキング終了後移動距離 X , Y";
  place(Label_マーキング終了後移動距離, p, 16, 156, 240, 20);
  place(Edit_マーキング終了後移動距離X, p, 260, 154, 70, 22);
  place(Edit_マーキング終了後移動距離Y, p, 340, 154, 70, 22);
  Label_マーキングトーチオフセット.Caption = "マーキングトーチオフセット X , Y";
  place(Label_マーキングトーチオフセット, p, 16, 186, 240, 20);
  place(Edit_マーキングトーチオフセットX, p, 260, 184, 70, 22);
  place(Edit_マーキングトーチオフセットY, p, 340, 184, 70, 22);

  // NCマーキングその２
  p = Page[12];
  GroupBox_NCデータマーキング.Caption = "NCデータマーキング";
  place(GroupBox_NCデータマーキング, p, 16, 24, 400, 80);
  RadioButton_NCデータマーキング_ベクトル出力.Caption = "ベクトル出力";
  RadioButton_NCデータマーキング_ベクトル出力.Move(P(16), P(22), P(300), P(22));
  RadioButton_NCデータマーキング_テキスト出力.Caption = "テキスト出力";
  RadioButton_NCデータマーキング_テキスト出力.Move(P(16), P(48), P(300), P(22));

  // NC設定その１
  p = Page[13];
  Label_切断終了後移動.Caption = "切断終了後移動 X , Y";
  place(Label_切断終了後移動, p, 16, 26, 200, 20);
  place(Edit_切断終了後移動X, p, 220, 24, 70, 22);
  place(Edit_切断終了後移動Y, p, 300, 24, 70, 22);
  Label_最終カット.Caption = "最終カット 部品からの距離 , 下側 , 上側";
  place(Label_最終カット, p, 16, 58, 280, 20);
  place(Edit_最終カット_部品からの距離, p, 300, 56, 70, 22);
  place(Edit_最終カット_下側, p, 380, 56, 70, 22);
  place(Edit_最終カット_上側, p, 460, 56, 70, 22);
  CheckBox_NC作成前に干渉チェックをする.Caption = "NC作成前に干渉チェックをする";
  place(CheckBox_NC作成前に干渉チェックをする, p, 16, 92, 400, 22);

  // NC設定その２
  p = Page[14];
  GroupBox_NC図形シート_印刷方向.Caption = "NC図形シート 印刷方向";
  place(GroupBox_NC図形シート_印刷方向, p, 16, 16, 260, 80);
  RadioButton_NC図形シート_印刷方向縦.Caption = "縦";
  RadioButton_NC図形シート_印刷方向縦.Move(P(16), P(22), P(100), P(22));
  RadioButton_NC図形シート_印刷方向横.Caption = "横";
  RadioButton_NC図形シート_印刷方向横.Move(P(16), P(48), P(100), P(22));
  CheckBox_NC図形シート_印刷２シート.Caption = "２シート";
  // Out of sight, but still a row of kChecks: its flag is loaded and stored like that of a visible
  // box.
  CheckBox_NC図形シート_印刷２シート.Visible = false;
  place(CheckBox_NC図形シート_印刷２シート, p, 130, 60, 120, 22);
  GroupBox_NC図形シート_印刷方法.Caption = "NC図形シート 印刷方法";
  place(GroupBox_NC図形シート_印刷方法, p, 290, 16, 280, 104);
  vb::OptionButton* methods[] = {&RadioButton_NC図形シート_印刷方法_リスト共, &RadioButton_NC図形シート_印刷方法_リスト別,
                                 &RadioButton_NC図形シート_印刷方法_リストなし};
  for (int i = 0; i < 3; ++i) {
    methods[i]->Caption = CaptionOf(methods[i]->Name);
    methods[i]->Move(P(16), P(22 + 26 * i), P(240), P(22));
  }
  GroupBox_NCデータ番号.Caption = "NCデータ番号";
  place(GroupBox_NCデータ番号, p, 16, 130, 260, 80);
  RadioButton_NCデータ番号_通常.Caption = "通常";
  RadioButton_NCデータ番号_通常.Move(P(16), P(22), P(220), P(22));
  RadioButton_NCデータ番号_フォルダーごとリセット.Caption = "フォルダーごとリセット";
  RadioButton_NCデータ番号_フォルダーごとリセット.Move(P(16), P(48), P(220), P(22));
  CheckBox_シートリスト印刷.Caption = "シートリスト印刷";
  place(CheckBox_シートリスト印刷, p, 290, 140, 260, 22);
  GroupBox_異なる材質.Caption = "異なる材質";
  place(GroupBox_異なる材質, p, 16, 220, 400, 80);
  RadioButton_異なる材質_同じフォルダーでNC番号更新.Caption = "同じフォルダーでNC番号更新";
  RadioButton_異なる材質_同じフォルダーでNC番号更新.Move(P(16), P(22), P(360), P(22));
  RadioButton_異なる材質_NCフォルダー番号更新.Caption = "NCフォルダー番号更新";
  RadioButton_異なる材質_NCフォルダー番号更新.Move(P(16), P(48), P(360), P(22));
  Label_切断順番番号位置Y.Caption = "切断順番番号位置Y";
  place(Label_切断順番番号位置Y, p, 16, 316, 160, 20);
  place(SpinEdit_切断順番番号位置Y, p, 180, 314, 60, 22);

  // NC円弧
  p = Page[15];
  CheckBox_NC円弧を直線化する.Caption = "NC円弧を直線化する";
  place(CheckBox_NC円弧を直線化する, p, 16, 24, 300, 22);
  // The same range of 1 to 10 to which SettingsToControls clamps the stored number.
  TrackBar_NC円弧分割目安数.Min = 1;
  TrackBar_NC円弧分割目安数.Max = 10;
  TrackBar_NC円弧分割目安数.Value = 1;
  place(TrackBar_NC円弧分割目安数, p, 16, 56, 300, 24);
  Label_ピアシングなしの円のサイズ.Caption = "ピアシングなしの円のサイズ";
  place(Label_ピアシングなしの円のサイズ, p, 16, 98, 220, 20);
  place(Edit_ピアシングなしの円のサイズ, p, 240, 96, 70, 22);
  Label_ドットにする円のサイズ.Caption = "ドットにする円のサイズ";
  place(Label_ドットにする円のサイズ, p, 16, 128, 220, 20);
  place(Edit_ドットにする円のサイズ, p, 240, 126, 70, 22);

  // NCピアシング
  p = Page[16];
  Label_NCピアシング一本線の長さ.Caption = "一本線の長さ";
  place(Label_NCピアシング一本線の長さ, p, 16, 26, 200, 20);
  place(NumEdit_NCピアシング一本線の長さ, p, 220, 24, 70, 22);
  Label_NCピアシング一本線の円の大きさ.Caption = "一本線の円の大きさ";
  place(Label_NCピアシング一本線の円の大きさ, p, 16, 56, 200, 20);
  place(NumEdit_NCピアシング一本線の円の大きさ, p, 220, 54, 70, 22);

  // レーザーその１: the limit of each row and the factors per thickness.
  p = Page[17];
  ComboBox_レーザー材質.Style = 2;
  // The position in this list is the block number in the laser table: block 0 is material 1.
  for (const char* t : kLaserMaterials) ComboBox_レーザー材質.AddItem(t);
  place(ComboBox_レーザー材質, p, 16, 20, 160, 24);
  for (int32_t t = 1; t <= 8; ++t) {
    auto head = std::make_unique<vb::Label>(*p, std::string("Label_L") + kThicknessCodes[t]);
    head->Caption = kThicknessTexts[t];
    head->Move(P(88 + 60 * (t - 1)), P(56), P(56), P(20));
    made_.push_back(std::move(head));
  }
  for (int32_t r = 1; r <= 8; ++r) {
    char name[16];
    // Control names carry the row in two digits, NumEdit_LL01 for the first limit. The factors put
    // the thickness code before it, as in NumEdit_L0501.
    std::snprintf(name, sizeof name, "NumEdit_LL%02d", r);
    auto limit = std::make_unique<TNumEdit>(*p, name);
    limit->Move(P(16), P(80 + 28 * (r - 1)), P(60), P(22));
    limit->桁数 = 4;
    limit->Subtract禁止 = true;
    // Limits are read and written as whole numbers, so no decimal point is allowed; the factors
    // below do accept one.
    limit->Decimal禁止 = true;
    NumEdit_LL[static_cast<std::size_t>(r)] = limit.get();
    made_.push_back(std::move(limit));
    for (int32_t t = 1; t <= 8; ++t) {
      std::snprintf(name, sizeof name, "NumEdit_L%s%02d", kThicknessCodes[t], r);
      auto factor = std::make_unique<TNumEdit>(*p, name);
      factor->Move(P(88 + 60 * (t - 1)), P(80 + 28 * (r - 1)), P(56), P(22));
      factor->桁数 = 4;
      factor->Subtract禁止 = true;
      // Thickness is the first index and row the second, the other way round from the record,
      // where the thicknesses lie side by side within a row.
      NumEdit_L[static_cast<std::size_t>(t)][static_cast<std::size_t>(r)] = factor.get();
      made_.push_back(std::move(factor));
    }
  }

  // レーザーその２
  p = Page[18];
  Label_ミクロジョイントを追加するための分割する長さ.Caption = "ミクロジョイントを追加するための分割する長さ";
  place(Label_ミクロジョイントを追加するための分割する長さ, p, 16, 26, 340, 20);
  place(NumEdit_ミクロジョイントを追加するための分割する長さ, p, 360, 24, 70, 22);
  Label_ミクロジョイントを有効にしていくピッチ.Caption = "ミクロジョイントを有効にしていくピッチ";
  place(Label_ミクロジョイントを有効にしていくピッチ, p, 16, 56, 340, 20);
  place(NumEdit_ミクロジョイントを有効にしていくピッチ, p, 360, 54, 70, 22);
  vb::CheckBox* joints[] = {&CheckBox_切り出し候補点を強制的にミクロジョイントを有効にする,
                            &CheckBox_NC化する時にミクロジョイント処理を行う, &CheckBox_開口のミクロジョイントを行う};
  for (int i = 0; i < 3; ++i) {
    joints[i]->Caption = CaptionOf(joints[i]->Name);
    place(*joints[i], p, 16, 90 + 30 * i, 500, 22);
  }
  place(NumEdit_角開口のミクロジョイントを行う, p, 360, 180, 70, 22);
  place(NumEdit_丸開口のミクロジョイントを行う, p, 440, 180, 70, 22);
  // Both hidden edits are still rows of kEdits, so their stored values pass through the dialog and
  // are written again on OK.
  NumEdit_角開口のミクロジョイントを行う.Visible = false;
  NumEdit_丸開口のミクロジョイントを行う.Visible = false;

  // DXF出力設定
  p = Page[19];
  Label_DXF出力_ペン番号.Caption = "ペン番号 切断 , ピアシング , マーキング , リブ";
  place(Label_DXF出力_ペン番号, p, 16, 26, 360, 20);
  vb::SpinEdit* pens[] = {&SpinEdit_DXF出力_ペン番号_切断, &SpinEdit_DXF出力_ペン番号_ピアシング,
                      &SpinEdit_DXF出力_ペン番号_マーキング, &SpinEdit_DXF出力_ペン番号_リブ};
  for (int i = 0; i < 4; ++i) place(*pens[i], p, 16 + 70 * i, 50, 60, 22);
  SpinEdit_DXF出力_ペン番号_ピアシング.Visible = false;
  GroupBox_DXF出力_レイヤ番号.Caption = "レイヤ番号";
  // Hiding the group also hides the layer numbers inside it, yet their values are still loaded and
  // stored through kSpins.
  GroupBox_DXF出力_レイヤ番号.Visible = false;
  place(GroupBox_DXF出力_レイヤ番号, p, 16, 90, 320, 60);
  vb::SpinEdit* layers[] = {&SpinEdit_DXF出力_レイヤ番号_切断, &SpinEdit_DXF出力_レイヤ番号_ピアシング,
                        &SpinEdit_DXF出力_レイヤ番号_マーキング, &SpinEdit_DXF出力_レイヤ番号_リブ};
  for (int i = 0; i < 4; ++i) layers[i]->Move(P(16 + 70 * i), P(24), P(60), P(22));
  CheckBox_DXF出力_ピアシングを出力する.Caption = "ピアシングを出力する";
  place(CheckBox_DXF出力_ピアシングを出力する, p, 16, 160, 300, 22);

  // CSV設定
  p = Page[20];
  Label_AWSCSVSaveFolderName.Caption = "CSVアップロードフォルダー";
  place(Label_AWSCSVSaveFolderName, p, 16, 24, 300, 20);
  place(ButtonedEdit_AWSCSVSaveFolderName, p, 16, 46, 534, 22);

  for (const SpinRow& r : kSpins) {
    (this->*r.spin).MinValue = r.min;
    (this->*r.spin).MaxValue = r.max;
  }
  // Covers the edits that are members of the form. The edits of the laser table were given their
  // rules when they were created above.
  for (const EditRow& e : kEdits) {
    TNumEdit& edit = this->*e.edit;
    edit.桁数 = 4;
    edit.Subtract禁止 = e.no_sign;
    edit.Decimal禁止 = e.no_point;
  }

  Timer_ZeroPosition.Interval = 200;
  // The timer stays off until SettingsToControls or FormShow starts it, as there is no record to
  // show yet.
  Timer_ZeroPosition.Enabled = false;
  Button_AllInitialize.Caption = "全体初期値";
  place(Button_AllInitialize, nullptr, 196, 664, 120, 30);
  Button_OK.Caption = "OK";
  place(Button_OK, nullptr, 540, 664, 110, 30);
  Button_Cansel.Caption = "キャンセル";
  Button_Cansel.Cancel = true;
  place(Button_Cansel, nullptr, 664, 664, 110, 30);
}

// Places each category below the previous one by the height of its visible buttons. A category
// with one button ends at y = 45, so its frame is 51 high; starting at 8 it puts the next one at
// 61, leaving 2 pixels between them. Call it again whenever a button is shown or hidden.
void Tfrm機械設定::ArrangeCategories() {
  vb::Frame* categories[] = {&CategoryPanel_テーブル, &CategoryPanel_シート, &CategoryPanel_自動ネスティング,
                             &CategoryPanel_ＮＣデータ, &CategoryPanel_その他};
  // From the top of the window, the buttons close together: the five categories open, with the laser
  // actions, fit the lowest window the dialog allows.
  double top = 8;
  for (int c = 0; c < 5; ++c) {
    double y = 20;
    for (const ActionRow& a : kActions) {
      vb::CommandButton& b = *ActionButton[static_cast<std::size_t>(a.tag)];
      // A hidden button takes no place, so the buttons after it move up.
      if (a.category != c || !b.Visible) continue;
      b.Move(P(8), P(y), P(164), P(24));
      y += 25;
    }
    categories[c]->Move(P(8), P(top), P(180), P(y + 6));
    top += y + 8;
  }
}

void Tfrm機械設定::WireEvents() {
  for (const ActionRow& a : kActions) {
    // Copied to a local so that the handler holds the number itself and not a reference to the
    // loop's row.
    const int32_t tag = a.tag;
    ActionButton[static_cast<std::size_t>(tag)]->Click = [this, tag] { RunAction(tag); };
  }
  vb::Frame* categories[] = {&CategoryPanel_テーブル, &CategoryPanel_シート, &CategoryPanel_自動ネスティング,
                             &CategoryPanel_ＮＣデータ, &CategoryPanel_その他};
  for (vb::Frame* c : categories) c->Click = [this, c] { CategoryExpand(*c); };
  for (vb::OptionButton* corner : {&RadioButton_左下, &RadioButton_左上, &RadioButton_右下, &RadioButton_右上}) {
    // The chosen corner is kept in the group's tag, and that is where ControlsToSettings reads it
    // from, not from the buttons.
    corner->Click = [this, corner] { RadioGroup_ZeroPosition.Tag = corner->Tag.get(); };
    // Enter moves on from the origin buttons and is taken.
    corner->KeyDown = [corner](int16_t& key, int16_t) {
      if (key == vb::vbKeyReturn) {
        FocusNextControl(*corner, true);
        key = 0;
      }
    };
  }
  ComboBox_MachineName.Click = [this] {
    // While the controls are being filled the list index is set in code; without this test that
    // could select a machine and start a second load inside the first.
    if (!loading_) ComboBox_MachineNameChange();
  };
  Button_初期値_板.Click = [this] { Button_初期値_板Click(); };
  Button_05以下を同じにする.Click = [this] { Button_05以下を同じにするClick(); };
  Timer_ZeroPosition.Tick = [this] { Timer_ZeroPositionTimer(); };
  CheckBox_抱き合わせ_使用する.Click = [this] { CheckBox_抱き合わせ_使用するClick(); };
  ComboBox_MachineTypeID.Click = [this] { ComboBox_MachineTypeIDChange(); };
  // The handler looks at the 縦 button itself, so it gives the same result whichever of these
  // buttons was clicked.
  for (vb::OptionButton* b : {&RadioButton_NC図形シート_印刷方向縦, &RadioButton_NCデータ番号_通常,
                              &RadioButton_異なる材質_同じフォルダーでNC番号更新}) {
    b->Click = [this] { RadioButton_NC図形シート_印刷方向縦Click(); };
  }
  for (vb::OptionButton* b : {&RadioButton_NC図形シート_印刷方向横, &RadioButton_NCデータ番号_フォルダーごとリセット,
                              &RadioButton_異なる材質_NCフォルダー番号更新}) {
    b->Click = [this] { RadioButton_NC図形シート_印刷方向横Click(); };
  }
  CheckBox_NC図形シート_印刷２シート.Click = [this] { CheckBox_NC図形シート_印刷２シートClick(); };
  ComboBox_レーザー材質.Click = [this] {
    // Without this test, setting the list during a load could store edits that are not filled yet
    // over the laser rows.
    if (!loading_) ComboBox_レーザー材質Change();
  };
  // Dropping the keys here and in KeyPress keeps the keyboard from changing the material, so a
  // change comes from picking in the list.
  ComboBox_レーザー材質.KeyDown = [](int16_t& key, int16_t) { key = 0; };
  ComboBox_レーザー材質.KeyPress = [](int16_t& key) { key = 0; };
  Edit_NCDataFolderNoStart.LostFocus = [this] { Edit_NCDataFolderNoStartExit(); };
  Edit_NCDataFolderNoEnd.LostFocus = [this] { Edit_NCDataFolderNoEndExit(); };
  Button_NCDataFolderNoReset.Click = [this] { Button_NCDataFolderNoResetClick(); };
  Button_新NC_NCデータ番号のリセット.Click = [this] { Button_新NC_NCデータ番号のリセットClick(); };
  Button_旧NC_NCデータ番号のリセット.Click = [this] { Button_旧NC_NCデータ番号のリセットClick(); };
  Button_上記フォルダー内のデータの削除.Click = [this] { Button_上記フォルダー内のデータの削除Click(); };
  ButtonedEdit_NCDataFolderName.ButtonClick = [this] { ButtonedEdit_NCDataFolderNameRightButtonClick(); };
  ButtonedEdit_AWSCSVSaveFolderName.ButtonClick = [this] { ButtonedEdit_AWSCSVSaveFolderNameRightButtonClick(); };
  ButtonedEdit_NCDataCutCheckFileName.ButtonClick = [this] { ButtonedEdit_NCDataCutCheckFileNameRightButtonClick(); };
  Button_AllInitialize.Click = [this] { Button_AllInitializeClick(); };
  Wire_Dialog_Closing(*this, Button_OK, Button_Cansel, [this] { Button_OKClick(); }, [this] { FormClose(); });
  // The argument could be used to refuse the unload; it is ignored, so the form always lets itself
  // be unloaded.
  Unload = [this](int16_t&) { FormDestroy(); };
  // The user may not make the dialog smaller than its pages need; the rule counts screen pixels.
  CanResize = [this](double& width, double& height, bool& resize) {
    // P(1) is 15 twips, so a width of 11670 is tested as 778 pixels. The flag is only ever lowered
    // here and stays as the caller set it when the size is allowed.
    if (!FormCanResize(static_cast<int32_t>(width / P(1)), static_cast<int32_t>(height / P(1)))) resize = false;
  };

  // The sheet rows: Enter moves on and the keypad's minus back, the first field only on and the last
  // only back; the edits take digits and Backspace alone.
  std::vector<vb::Control*> order;
  for (int32_t r = 1; r <= 8; ++r) {
    const SheetRowControls& row = SheetRow[static_cast<std::size_t>(r)];
    for (vb::Control* c : std::initializer_list<vb::Control*>{row.W, row.H, row.PartsSpace, row.CutLine, row.CutSpeed,
                                                              row.LastCut, row.ZeroReturn}) {
      order.push_back(c);
    }
    for (vb::TextBox* e : {row.W, row.H, row.PartsSpace, row.CutLine, row.CutSpeed}) {
      e->KeyPress = [](int16_t& key) {
        // Key 8 is Backspace. A key set to 0 is swallowed, which keeps signs and decimal points
        // out of fields that are stored as unsigned 16-bit numbers.
        if (!(key >= '0' && key <= '9') && key != 8) key = 0;
      };
    }
  }
  // The ends of the chain are named outright: the first field cannot go back and the last cutting
  // speed cannot go on.
  vb::Control* first = SheetRow[1].W;
  vb::Control* last = SheetRow[8].CutSpeed;
  for (vb::Control* c : order) {
    const bool forward = c != last;
    const bool back = c != first;
    c->KeyDown = [c, forward, back](int16_t& key, int16_t) {
      if (key == vb::vbKeyReturn && forward) FocusNextControl(*c, true);
      // The minus character does not end up in an edit, because the KeyPress handler above drops
      // everything except digits and Backspace.
      if (key == kKeypadMinus && back) FocusNextControl(*c, false);
    };
  }
}

// Runs on loading, before any settings are shown. It starts at material 1 and laser block 0 and
// creates the laser working copy, which FormShow fills. The saved layout is loaded first and
// FitToWindow runs last, because the page area depends on the restored window size.
void Tfrm機械設定::FormCreate() {
  TranslateForm(*this);
  material_ = 1;
  laser_material_ = 0;
  laser_ = std::make_unique<T_LaserSettingClass>();
  LoadDockState(*this);
  LoadControlLayout(PageControl, Name);
  // FormDestroy saves the same list of panels under the same form name; the two must be kept alike
  // for the saved state to come back.
  for (vb::Frame* c : {&CategoryPanel_テーブル, &CategoryPanel_シート, &CategoryPanel_自動ネスティング, &CategoryPanel_ＮＣデータ}) {
    LoadControlLayout(*c, Name);
  }
  FitToWindow();
}

// The window's size comes from the saved layout (or the user), not from the design: the page area fills
// the room right of the categories down to the buttons, each page fills the page control, 全体初期値 stands
// at the foot, OK and キャンセル at the foot of the right edge.
void Tfrm機械設定::FitToWindow() {
  // At the design height of 705 pixels this gives 664, the row where BuildLayout put the buttons.
  const double top = ScaleHeight - P(41);
  // The floor of 0 keeps a very small window from giving a negative size. At the design width of
  // 790 the page area is 590 wide.
  Panel_Page.Move(P(196), P(40), std::max(0.0, ScaleWidth - P(200)), std::max(0.0, top - P(46)));
  // Tags 2 to 7 point to the sheet page as well, so it is moved several times, each time to the
  // same place.
  for (vb::Frame* page : Page) {
    if (page) page->Move(0, 0, PageControl.Width, PageControl.Height);
  }
  Button_AllInitialize.Top = top;
  // Counted from the right edge: with 790 pixels OK lands at 540 and キャンセル at 664, as designed.
  Button_OK.Move(ScaleWidth - P(250), top);
  Button_Cansel.Move(ScaleWidth - P(126), top);
}

void Tfrm機械設定::FormShow() {
  // Loading must come first since it runs FormCreate, which creates the laser copy used a few
  // lines below.
  if (!IsLoaded()) vb::Load(*this);
  // Cleared on each showing, so that closing without OK is not logged with the answer from the
  // previous time.
  confirmed_ = false;
  // Starts from the machine in use each time, which discards whatever a cancelled dialog left in
  // the working copy.
  Work().Assign(*CurrentMachineSetting);
  // Without a loaded laser table the copy keeps what it holds, and OK has nothing to write it back
  // to.
  if (LaserSetting) laser_->Assign(*LaserSetting);
  SettingsToControls();
  Timer_ZeroPosition.Enabled = true;
  const bool laser = CurrentMachineSetting->IsLaser();
  ActionButton[17]->Visible = laser;
  ActionButton[18]->Visible = laser;
  // Needed after the two laser buttons were shown or hidden, since the panels below them move.
  ArrangeCategories();
}

// Logs the caption of the button that ended the dialog. confirmed_ is true only after OK, so
// closing in another way is logged as キャンセル.
void Tfrm機械設定::FormClose() {
  LogMessage(GetWord(83) + " -> " + (confirmed_ ? Button_OK.Caption.get() : Button_Cansel.Caption.get()));
}

// The layout is saved while the controls still hold their state. The laser copy goes last, and
// FormCreate makes a new one on the next load.
void Tfrm機械設定::FormDestroy() {
  WriteFormTextsIfMissing(*this);
  SaveDockState(*this);
  SaveControlLayout(PageControl, Name);
  for (vb::Frame* c : {&CategoryPanel_テーブル, &CategoryPanel_シート, &CategoryPanel_自動ネスティング, &CategoryPanel_ＮＣデータ}) {
    SaveControlLayout(*c, Name);
  }
  laser_.reset();
}

bool Tfrm機械設定::FormCanResize(int32_t new_width, int32_t new_height) const {
  // In screen pixels. A width of exactly 778 is accepted, but a height of 700 is not: 701 is the
  // lowest.
  return new_width >= 778 && new_height > 700;
}

void Tfrm機械設定::Button_OKClick() {
  // Both numbers are checked again because OK can come without the field having lost the focus.
  // The results are not used: a bad number has already been replaced in its box, and OK goes on
  // with the replacement.
  Edit_NCDataFolderNoStartExit();
  Edit_NCDataFolderNoEndExit();
  confirmed_ = true;
  ControlsToSettings();
  // Only after the controls have been written to the working copy. Nothing is saved to disk here;
  // just the settings in memory change.
  CurrentMachineSetting->Assign(Work());
  if (LaserSetting) LaserSetting->Assign(*laser_);
}

void Tfrm機械設定::ComboBox_MachineNameChange() {
  // List position 0 is machine 1. The selection comes before the copy because the next line reads
  // CurrentMachineSetting. Edits made for the previous machine and not confirmed are overwritten
  // by that copy.
  MainSetting->SelectMachine(static_cast<uint16_t>(ComboBox_MachineName.ListIndex + 1));
  Work().Assign(*CurrentMachineSetting);
  SettingsToControls();
}

// The material tags need their rows exchanged as well as the page shown; the other tags only
// switch the page.
void Tfrm機械設定::RunAction(int32_t tag) {
  if (tag >= 1 && tag <= 7) {
    SelectMaterialPage(tag);
  } else {
    メニューボタン選択(tag);
  }
}

void Tfrm機械設定::メニューボタン選択(int32_t tag) {
  // A tag outside the table is ignored and the present page stays.
  if (tag < 0 || tag >= kPageCount) return;
  const int32_t page = PageOfTag(tag);
  for (int32_t t = 0; t < kPageCount; ++t) {
    // Only a tag that owns its page may switch it. Otherwise tag 2, which points to the sheet
    // page, would hide it again right after tag 1 had shown it.
    if (PageOfTag(t) == t) Page[static_cast<std::size_t>(t)]->Visible = t == page;
  }
  shown_page_ = page;
}

// The rows on screen belong to material_ until it changes, so they are stored under the old number
// first. Going from 1 to 4, storing after the change would write the sheets of material 1 over
// those of 4.
void Tfrm機械設定::SelectMaterialPage(int32_t material) {
  メニューボタン選択(kSheetPage);
  ControlsToSheetRows(material_);
  material_ = material;
  SheetRowsToControls(material_);
  // The focus is moved only when the page can really be seen, since a control on a hidden page
  // cannot take it.
  if (Page[kSheetPage]->EffectiveVisible()) SheetRow[1].W->SetFocus();
}

// Opening a category shows its first page, so the page area does not go on showing a page of
// another category.
void Tfrm機械設定::CategoryExpand(vb::Frame& category) {
  if (&category == &CategoryPanel_テーブル) {
    メニューボタン選択(0);
    Timer_ZeroPositionTimer();
  } else if (&category == &CategoryPanel_シート) {
    SelectMaterialPage(1);
  } else if (&category == &CategoryPanel_自動ネスティング) {
    メニューボタン選択(8);
  } else if (&category == &CategoryPanel_ＮＣデータ) {
    メニューボタン選択(9);
  } else {
    メニューボタン選択(20);
  }
}

// Resets the sheets of all seven materials in the working copy, not just the one on screen, then
// shows the current one again. The rows must be refilled, or the old texts would be stored over
// the defaults on OK.
void Tfrm機械設定::Button_初期値_板Click() {
  Work().SetDefaultSheetTable();
  SheetRowsToControls(material_);
}

// Copies the row for 0.5 to the seven below it, in the controls alone. The cutting speed is left
// out because it depends on the thickness, as the button's caption says.
void Tfrm機械設定::Button_05以下を同じにするClick() {
  const SheetRowControls& first = SheetRow[1];
  for (int32_t r = 2; r <= 8; ++r) {
    SheetRowControls& row = SheetRow[static_cast<std::size_t>(r)];
    row.W->Text = first.W->Text.get();
    row.H->Text = first.H->Text.get();
    row.PartsSpace->Text = first.PartsSpace->Text.get();
    row.CutLine->Text = first.CutLine->Text.get();
    row.LastCut->Value = first.LastCut->Value.get();
    row.ZeroReturn->Value = first.ZeroReturn->Value.get();
  }
}

void Tfrm機械設定::Timer_ZeroPositionTimer() {
  // Switched off at once, so each start gives a single tick. The function is also called directly,
  // which then cancels a pending tick.
  Timer_ZeroPosition.Enabled = false;
  vb::OptionButton* corners[] = {&RadioButton_左下, &RadioButton_左上, &RadioButton_右下, &RadioButton_右上};
  const uint16_t corner = Work().Record().U16(mo::OriginCorner);
  // Guards the array index: a stored corner above 3 leaves the buttons and the tag as they are.
  if (corner < 4) {
    corners[corner]->Value = true;
    RadioGroup_ZeroPosition.Tag = std::to_string(corner);
  }
}

void Tfrm機械設定::CheckBox_抱き合わせ_使用するClick() {
  // The shapes only matter while pairing is in use. Their ticks are kept while the group is
  // hidden.
  GroupBox_抱き合わせ形状.Visible = CheckBox_抱き合わせ_使用する.Value == vb::vbChecked;
}

void Tfrm機械設定::ComboBox_MachineTypeIDChange() {
  // The list position is the machine type. Without a choice it is -1, which counts as no laser,
  // and the two laser buttons disappear.
  const bool laser = T_MachineSettingClass::IsLaserType(ComboBox_MachineTypeID.ListIndex);
  ActionButton[17]->Visible = laser;
  ActionButton[18]->Visible = laser;
  ArrangeCategories();
}

void Tfrm機械設定::RadioButton_NC図形シート_印刷方向縦Click() {
  CheckBox_NC図形シート_印刷２シート.Enabled = RadioButton_NC図形シート_印刷方向縦.Value.get();
}

void Tfrm機械設定::RadioButton_NC図形シート_印刷方向横Click() {
  CheckBox_NC図形シート_印刷２シート.Enabled = RadioButton_NC図形シート_印刷方向縦.Value.get();
  CheckBox_NC図形シート_印刷２シート.Value = vb::vbUnchecked;
  // Called directly so that the list option is enabled again even if the box was already unchecked
  // and its value did not change.
  CheckBox_NC図形シート_印刷２シートClick();
}

void Tfrm機械設定::CheckBox_NC図形シート_印刷２シートClick() {
  const bool two = CheckBox_NC図形シート_印刷２シート.Value == vb::vbChecked;
  // Two sheets and a list on the same print exclude each other. If the combined option was chosen
  // it is changed to the separate one, so a disabled button never stays selected.
  RadioButton_NC図形シート_印刷方法_リスト共.Enabled = !two;
  if (two && RadioButton_NC図形シート_印刷方法_リスト共.Value) RadioButton_NC図形シート_印刷方法_リスト別.Value = true;
}

// The edits still show the previous material, so they are stored under the old block before the
// number changes.
void Tfrm機械設定::ComboBox_レーザー材質Change() {
  ControlsToLaser(laser_material_);
  // An index of -1, when nothing is chosen, is taken as block 0, because a negative block would
  // give an offset outside the table.
  laser_material_ = std::max<int32_t>(0, ComboBox_レーザー材質.ListIndex);
  LaserToControls(laser_material_);
}

namespace {
// An empty box counts as 0; 1 to 988 pass, anything else is told and replaced.
bool CheckFolderNumber(TNumEdit& edit, const char* replacement) {
  const int32_t n = StrToIntDef0(edit.Text.get());
  // 1 and 988 themselves pass; 0 and 989 do not, and neither does an empty box.
  if (n >= 1 && n <= 988) return true;
  WarningWordsBox(137, 0, 0, 0, "");
  edit.Text = replacement;
  // The focus goes back to the box, so the user sees which number was replaced.
  edit.SetFocus();
  return false;
}
}  // namespace

// Each end of the range is replaced by its own extreme, the start by 1 and the end by 988, so a
// bad entry opens the range instead of narrowing it.
bool Tfrm機械設定::Edit_NCDataFolderNoStartExit() { return CheckFolderNumber(Edit_NCDataFolderNoStart, "1"); }
bool Tfrm機械設定::Edit_NCDataFolderNoEndExit() { return CheckFolderNumber(Edit_NCDataFolderNoEnd, "988"); }

// Changes only the text: the number goes back to the start of the range as typed and is stored
// with OK.
void Tfrm機械設定::Button_NCDataFolderNoResetClick() { Edit_NCDataFolderNo.Text = Edit_NCDataFolderNoStart.Text.get(); }

void Tfrm機械設定::Button_新NC_NCデータ番号のリセットClick() {
  if (!AskWordsWarning(138, 0, 0, 0, "")) return;
  // Clears the newer counters in the working copy alone, so they reach the machine in use with OK
  // and a cancel keeps the old ones.
  Work().ClearTable7x8();
  WarningWordsBox(139, 0, 0, 0, "");
}

void Tfrm機械設定::Button_旧NC_NCデータ番号のリセットClick() {
  // The question comes before any change, as part of this reset takes effect without waiting for
  // OK.
  if (!AskWordsWarning(138, 0, 0, 0, "")) return;
  Work().ClearTable7x8();
  // The old numbering's counters go at once, in the machine in use as in the working copy.
  for (T_MachineSettingClass* machine : {CurrentMachineSetting, &Work()}) {
    // Clearing just the machine in use would be undone by OK, which copies the working record over
    // it; clearing just the copy would be lost on cancel.
    for (int32_t m = 1; m <= 7; ++m) {
      // Offset 18 of an entry is OldNCNumber; material 1 at thickness 1 has it at 3188 + 200 + 20
      // + 18 = 3426.
      for (int32_t t = 1; t <= 8; ++t) machine->Record().SetU16(SheetEntryOffset(m, t) + 18, 0);
    }
    machine->Record().SetU16(mo::MachineNCNumber, 0);
  }
  WarningWordsBox(139, 0, 0, 0, "");
}

void Tfrm機械設定::Button_上記フォルダー内のデータの削除Click() {
  // The folder the NC data were written to is the machine's stored one, not a text still being edited;
  // a machine without one has nothing to delete (its folder would read as the program folder).
  const std::string n = ComboBox_NCDataFolderNo.Text.get();
  // Both tests come before the path is put together. An empty number would make the target the
  // data folder itself, not one of its numbered subfolders.
  if (CurrentMachineSetting->Record().Text(mo::NCDataFolderName, kTextUnits).empty() || n.empty()) {
    WarningWordsBox(93, 6, 3, 0, "");
    return;
  }
  const fs::path target = fs::path(CurrentMachineSetting->GetNCDataFolderName()) / n;
  // The numbered folder has a counterpart below AppFolder that is emptied with it, so the two do
  // not drift apart.
  const fs::path temp = AppFolder / "NCTempSave" / n;
  // The full path is shown in the question, and nothing is deleted before the answer.
  if (!AskWordsWarning(140, 141, 0, 0, target.string())) return;
  DeleteFolderFiles(temp, true);
  WarningWord(142, temp.string());
  DeleteFolderFiles(target, true);
  WarningWordsBox(142, 0, 0, 0, target.string());
}

void Tfrm機械設定::ButtonedEdit_NCDataFolderNameRightButtonClick() {
  // Appending an empty name adds a closing separator, so the last part of the path counts as the
  // folder to start in and not as a file name.
  const std::string chosen = SelectFolder(fs::path(ButtonedEdit_NCDataFolderName.Text.get()) / "", GetWords3(93, 6, 8));
  // An empty result means that no folder was chosen; the text stays as it was.
  if (chosen.empty()) return;
  ButtonedEdit_NCDataFolderName.Text = chosen;
  // The tip repeats the path because a long one does not fit into the box.
  ButtonedEdit_NCDataFolderName.ToolTipText = chosen;
}

void Tfrm機械設定::ButtonedEdit_AWSCSVSaveFolderNameRightButtonClick() {
  const std::string chosen = SelectFolder(fs::path(ButtonedEdit_AWSCSVSaveFolderName.Text.get()) / "", GetWords3(93, 6, 8));
  if (chosen.empty()) return;
  ButtonedEdit_AWSCSVSaveFolderName.Text = chosen;
  ButtonedEdit_AWSCSVSaveFolderName.ToolTipText = chosen;
}

void Tfrm機械設定::ButtonedEdit_NCDataCutCheckFileNameRightButtonClick() {
  // The stored name is mapped to this system first, so that its folder and its file name can be
  // offered separately as the starting point.
  const fs::path current = MapStoredFolder(ButtonedEdit_NCDataCutCheckFileName.Text.get());
  const auto chosen = vb::OpenFileDialog(GetWords4(93, 86, 2, 8), current.parent_path().string(),
                                         current.filename().string(), "NC切断確認|*.inf|すべて|*.*");
  if (!chosen) return;
  // A name can be typed into the dialog, so it is accepted only if the file exists; otherwise the
  // old text stays and the user is told.
  if (vb::File_Exists(*chosen)) {
    ButtonedEdit_NCDataCutCheckFileName.Text = *chosen;
    ButtonedEdit_NCDataCutCheckFileName.ToolTipText = *chosen;
  } else {
    WarningWordsBox(2, 3, 0, 0, *chosen);
  }
}

// Resets the whole working record, including folders, file names and the NC counters. The laser
// table is not part of it, and the machine in use changes only with OK.
void Tfrm機械設定::Button_AllInitializeClick() {
  if (!AskWordsQuestion(83, 134, 0, 0, "")) return;
  Work().SetDefault();
  SettingsToControls();
  InfoWords(83, 76, 0, 0, "");
}

// Fills all pages from the working copy, the folder range from the main record and the laser page
// from laser_. Nothing is stored from the controls while it runs, so call it whenever the working
// copy has been replaced as a whole.
void Tfrm機械設定::SettingsToControls() {
  loading_ = true;
  T_MachineSettingClass& w = Work();
  const RecordImage& rec = w.Record();
  const RecordImage& main = MainSetting->Record();
  // Done only while no machine is chosen, so a reload keeps the user's choice. Stored number 1
  // becomes index 0, and a number outside 1 to 9 leaves the list empty.
  if (ComboBox_MachineName.ListIndex < 0) {
    const int32_t current = main.U16(mso::CurrentMachine);
    if (current >= 1 && current <= 9) ComboBox_MachineName.ListIndex = static_cast<int16_t>(current - 1);
  }
  SheetRowsToControls(material_);
  Timer_ZeroPositionTimer();
  Timer_ZeroPosition.Enabled = true;
  for (const EditRow& e : kEdits) {
    TNumEdit& edit = this->*e.edit;
    const RecordImage& r = e.main_record ? main : rec;
    switch (e.kind) {
      case Field::U16: edit.set_Int(r.U16(e.offset)); break;
      case Field::I16: edit.set_Int(r.I16(e.offset)); break;
      case Field::Double: edit.set_Real(r.Double(e.offset)); break;
    }
  }
  // The value is handed over as stored, while the way back clamps it to the row's range.
  for (const SpinRow& r : kSpins) (this->*r.spin).SetValue(rec.U16(r.offset));
  for (const CheckRow& c : kChecks) (this->*c.box).Value = rec.Flag(c.offset) ? vb::vbChecked : vb::vbUnchecked;
  // All buttons go off before any goes on, so a group without a set flag shows no choice left from
  // the machine shown before. If two flags of a group are set, the later row of the table wins.
  for (const OptionRow& o : kOptions) (this->*o.button).Value = false;
  for (const OptionRow& o : kOptions) {
    if (rec.Flag(o.offset)) (this->*o.button).Value = true;
  }
  const uint16_t type = rec.U16(mo::MachineType);
  // A stored type the list does not offer leaves the list unchosen.
  ComboBox_MachineTypeID.ListIndex = type < std::size(kMachineTypes) ? static_cast<int16_t>(type) : int16_t{-1};
  const uint16_t folder_no = rec.U16(mo::OldNCDataFolderNo);
  ComboBox_NCDataFolderNo.ListIndex = folder_no >= 1 && folder_no <= 15 ? static_cast<int16_t>(folder_no - 1) : int16_t{-1};
  ButtonedEdit_NCDataFolderName.Text = w.GetNCDataFolderName();
  ButtonedEdit_NCDataFolderName.ToolTipText = ButtonedEdit_NCDataFolderName.Text.get();
  ButtonedEdit_NCDataCutCheckFileName.Text = w.GetNCDataCutCheckFileName();
  ButtonedEdit_NCDataCutCheckFileName.ToolTipText = ButtonedEdit_NCDataCutCheckFileName.Text.get();
  ButtonedEdit_AWSCSVSaveFolderName.Text = w.GetAWSCSVSaveFolderName();
  ButtonedEdit_AWSCSVSaveFolderName.ToolTipText = ButtonedEdit_AWSCSVSaveFolderName.Text.get();
  // A stored 0 becomes 1 and a stored 25 becomes 10, since the track bar accepts only that range.
  // The clamped number is what OK writes back.
  const int16_t arc = static_cast<int16_t>(std::clamp<int32_t>(rec.U16(mo::ArcDivisionGuide), 1, 10));
  TrackBar_NC円弧分割目安数.Value = arc;
  // This state and the next depend on values loaded above, so they are set after the check boxes
  // and option buttons.
  GroupBox_抱き合わせ形状.Visible = CheckBox_抱き合わせ_使用する.Value == vb::vbChecked;
  CheckBox_NC図形シート_印刷２シート.Enabled = RadioButton_NC図形シート_印刷方向縦.Value.get();
  for (const PairingRow& row : kPairing) {
    const int32_t i = FindPairingItem(ListView_抱き合わせ形状, row);
    // A caption found in neither language has no row to tick, and storing skips it in the same
    // way, which leaves its flag unchanged.
    if (i >= 0) ListView_抱き合わせ形状.SetItemChecked(i, rec.Flag(row.offset));
  }
  ComboBox_レーザー材質.ListIndex = static_cast<int16_t>(laser_material_);
  LaserToControls(laser_material_);
  loading_ = false;
}

// Writes the controls into the working copy and the folder range straight into the main record.
// Only the sheet rows and laser block on screen need storing here; the others were stored when the
// user left them. The order matters where one value is derived from another.
void Tfrm機械設定::ControlsToSettings() {
  T_MachineSettingClass& w = Work();
  RecordImage& rec = w.Record();
  RecordImage& main = MainSetting->Record();
  ControlsToSheetRows(material_);
  for (const CheckRow& c : kChecks) rec.SetFlag(c.offset, (this->*c.box).Value == vb::vbChecked);
  for (const OptionRow& o : kOptions) rec.SetFlag(o.offset, (this->*o.button).Value.get());
  for (const EditRow& e : kEdits) {
    // These rows go to the main record further down, once the two ends of the range are in order.
    if (e.main_record) continue;
    TNumEdit& edit = this->*e.edit;
    switch (e.kind) {
      case Field::U16:
      case Field::I16: {
        // Signed and unsigned fields share this line because the cast keeps the lower 16 bits: -15
        // is stored as 65521 and shown as -15 again.
        rec.SetU16(e.offset, static_cast<uint16_t>(edit.get_Int()));
        break;
      }
      case Field::Double: rec.SetDouble(e.offset, edit.get_Real()); break;
    }
  }
  for (const SpinRow& r : kSpins) rec.SetU16(r.offset, static_cast<uint16_t>(std::clamp((this->*r.spin).Value(), r.min, r.max)));
  // The axis direction after the size, so that the mirror offsets use the new size.
  w.SetAxisDirection(static_cast<uint16_t>(StrToIntDef0(RadioGroup_ZeroPosition.Tag.get())));
  // An index of -1 leaves the stored type alone, so a type that is not in the list survives an OK.
  if (ComboBox_MachineTypeID.ListIndex >= 0) rec.SetU16(mo::MachineType, static_cast<uint16_t>(ComboBox_MachineTypeID.ListIndex));
  // The new NC data folder numbers belong to the main record, the lowest first.
  uint16_t lowest = static_cast<uint16_t>(Edit_NCDataFolderNoStart.get_Int());
  uint16_t highest = static_cast<uint16_t>(Edit_NCDataFolderNoEnd.get_Int());
  // A range typed as 500 to 20 is stored as 20 to 500; the boxes themselves are not rewritten.
  if (lowest > highest) std::swap(lowest, highest);
  main.SetU16(mso::NewNCDataFolderNo, static_cast<uint16_t>(Edit_NCDataFolderNo.get_Int()));
  main.SetU16(mso::NCDataFolderNoStart, lowest);
  main.SetU16(mso::NCDataFolderNoEnd, highest);
  if (ComboBox_NCDataFolderNo.ListIndex >= 0) {
    // The first entry has index 0 and stands for folder 1. Without a choice the stored number is
    // kept.
    rec.SetU16(mo::OldNCDataFolderNo, static_cast<uint16_t>(ComboBox_NCDataFolderNo.ListIndex + 1));
  }
  // The box shows the stored folder as it lies on this system; only a folder the user changed is stored,
  // so that a folder written in its Windows form stays as it was.
  if (ButtonedEdit_NCDataFolderName.Text.get() != w.GetNCDataFolderName()) {
    StoreFolderSetting(FolderSettingNamed("NCDataFolderName"), w.Record(), ButtonedEdit_NCDataFolderName.Text.get());
  }
  w.SetNCDataCutCheckFileName(ButtonedEdit_NCDataCutCheckFileName.Text.get());
  rec.SetU16(mo::ArcDivisionGuide, static_cast<uint16_t>(TrackBar_NC円弧分割目安数.Value.get()));
  for (const PairingRow& row : kPairing) {
    const int32_t i = FindPairingItem(ListView_抱き合わせ形状, row);
    if (i >= 0) rec.SetFlag(row.offset, ListView_抱き合わせ形状.ItemChecked(i));
  }
  // Goes to the laser copy; Button_OKClick hands that on to LaserSetting when there is one.
  ControlsToLaser(laser_material_);
  StoreFolderSetting(FolderSettingNamed("AWSCSVSaveFolderName"), w.Record(), ButtonedEdit_AWSCSVSaveFolderName.Text.get());
}

// Row r shows thickness index r of the given material. The caller sets material_ to match, because
// that number decides where the rows are stored later.
void Tfrm機械設定::SheetRowsToControls(int32_t material) {
  T_MachineSettingClass& w = Work();
  Edit_MaterialName.Text = w.GetMaterialName(material);
  for (int32_t r = 1; r <= 8; ++r) {
    const SheetEntry e = w.GetSheet(material, r);
    SheetRowControls& row = SheetRow[static_cast<std::size_t>(r)];
    row.W->Text = std::to_string(e.Width);
    row.H->Text = std::to_string(e.Height);
    row.PartsSpace->Text = std::to_string(e.PartsSpace);
    row.CutLine->Text = std::to_string(e.CutLine);
    row.CutSpeed->Text = std::to_string(e.CutSpeed);
    row.LastCut->Value = e.LastCut != 0 ? vb::vbChecked : vb::vbUnchecked;
    row.ZeroReturn->Value = e.ZeroReturn != 0 ? vb::vbChecked : vb::vbUnchecked;
  }
}

// The way back from SheetRowsToControls.
void Tfrm機械設定::ControlsToSheetRows(int32_t material) {
  T_MachineSettingClass& w = Work();
  for (int32_t r = 1; r <= 8; ++r) {
    // Starts from the stored entry and not from an empty one, so the fields without a control, the
    // codes and the two NC counters, keep their values.
    SheetEntry e = w.GetSheet(material, r);
    const SheetRowControls& row = SheetRow[static_cast<std::size_t>(r)];
    // An emptied box is 0, as the folder numbers are, rather than a failed conversion.
    e.Width = static_cast<uint16_t>(StrToIntDef0(row.W->Text.get()));
    e.Height = static_cast<uint16_t>(StrToIntDef0(row.H->Text.get()));
    e.PartsSpace = static_cast<uint16_t>(StrToIntDef0(row.PartsSpace->Text.get()));
    e.CutLine = static_cast<uint16_t>(StrToIntDef0(row.CutLine->Text.get()));
    e.CutSpeed = static_cast<uint16_t>(StrToIntDef0(row.CutSpeed->Text.get()));
    // Loading ticks the box for any value but 0, so a stored 2 comes back as 1 after an OK.
    e.LastCut = row.LastCut->Value == vb::vbChecked ? 1 : 0;
    e.ZeroReturn = row.ZeroReturn->Value == vb::vbChecked ? 1 : 0;
    w.SetSheet(material, r, e);
  }
}

// Shows one block of the laser copy. Screen rows and thicknesses count from 1 while blocks and
// record rows count from 0: block 2, row 3 starts at 2 + 1152 + 144 = 1298, and its factor for
// thickness 4 lies at 1330.
void Tfrm機械設定::LaserToControls(int32_t block) {
  const RecordImage& rec = laser_->Record();
  for (int32_t r = 1; r <= 8; ++r) {
    const std::size_t o = T_LaserSettingClass::RowOffset(block, r - 1);
    // The limit edits hold whole numbers, so a stored 150.7 is shown as 150 and written back as
    // 150.
    NumEdit_LL[static_cast<std::size_t>(r)]->set_Int(static_cast<int32_t>(std::trunc(rec.Double(o))));
    for (int32_t t = 1; t <= 8; ++t) {
      NumEdit_L[static_cast<std::size_t>(t)][static_cast<std::size_t>(r)]->set_Real(rec.Double(o + 8 * static_cast<std::size_t>(t)));
    }
  }
}

// The exact counterpart of LaserToControls and must use the same offsets. The block passed in has
// to be the one on screen, or its numbers would overwrite another material.
void Tfrm機械設定::ControlsToLaser(int32_t block) {
  RecordImage& rec = laser_->Record();
  for (int32_t r = 1; r <= 8; ++r) {
    const std::size_t o = T_LaserSettingClass::RowOffset(block, r - 1);
    rec.SetDouble(o, static_cast<double>(NumEdit_LL[static_cast<std::size_t>(r)]->get_Int()));
    for (int32_t t = 1; t <= 8; ++t) {
      rec.SetDouble(o + 8 * static_cast<std::size_t>(t), NumEdit_L[static_cast<std::size_t>(t)][static_cast<std::size_t>(r)]->get_Real());
    }
  }
}

}  // namespace nest
