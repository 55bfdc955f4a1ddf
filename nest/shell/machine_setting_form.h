// The machine settings dialog: the table and its origin corner, the sheets of every material and
// thickness, the automatic nesting options, the NC machine type and output options, the laser factor
// table, the DXF output pens and layers and the CSV upload folder of the nine cutting machines.
//
// The dialog edits copies: the working machine (MainSetting's slot 0) and a laser table of its own. OK
// copies both back into the current machine and LaserSetting; Cancel drops them. The machine chosen in
// the machine box, the old numbering's counters and (at OK) the new NC data folder numbers of the main
// record are written at once. Nothing reaches disk here: the settings files are saved at shutdown.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nest/shell/machine_setting.h"
#include "nest/shell/num_edit.h"
#include "platform/forms/forms.h"

namespace nest {

// One row of the sheet page: the thickness's sheet size, spacing, cut-out length, cutting speed and its
// two flags.
struct SheetRowControls {
  // The pointers start null and own nothing, so code that walks the rows must run after the
  // controls have been made.
  vb::TextBox* W = nullptr;
  vb::TextBox* H = nullptr;
  vb::TextBox* PartsSpace = nullptr;
  vb::TextBox* CutLine = nullptr;
  vb::TextBox* CutSpeed = nullptr;
  vb::CheckBox* LastCut = nullptr;
  vb::CheckBox* ZeroReturn = nullptr;
};

// Seven of the actions, tags 1 to 7, are materials, so tag and material number agree there: 1 is
// 亜鉛 and 2 is SUS. Tag 0 is the table page, and the automatic nesting options follow the materials
// at tag 8.
class Tfrm機械設定 : public vb::Form {
 public:
  // Pages (a page control without tabs), by action tag.
  static constexpr int32_t kPageCount = 21;

  vb::Label Label_機械名{this, "Label_機械名"};
  vb::ComboBox ComboBox_MachineName{this, "ComboBox_MachineName"};

  // The categories on the left; their buttons run the actions.
  vb::Frame CategoryPanel_テーブル{this, "CategoryPanel_テーブル"};
  vb::Frame CategoryPanel_シート{this, "CategoryPanel_シート"};
  vb::Frame CategoryPanel_自動ネスティング{this, "CategoryPanel_自動ネスティング"};
  vb::Frame CategoryPanel_ＮＣデータ{this, "CategoryPanel_ＮＣデータ"};
  vb::Frame CategoryPanel_その他{this, "CategoryPanel_その他"};
  // The action buttons, by action tag.
  std::array<vb::CommandButton*, kPageCount> ActionButton{};

  // The page area beside the categories; the page control's saved place is within it.
  vb::Frame Panel_Page{this, "Panel_Page"};
  // Panel_Page is passed in as the parent, so it has to stay declared above this member: members
  // are constructed in declaration order. The same holds for each frame and the controls built
  // inside it.
  vb::Frame PageControl{Panel_Page, "PageControl"};
  std::array<vb::Frame*, kPageCount> Page{};

  // テーブル
  vb::Frame RadioGroup_ZeroPosition{this, "RadioGroup_ZeroPosition"};
  // The four corners share one frame as parent, which makes them a single exclusive choice; a
  // button given another parent would drop out of that group.
  vb::OptionButton RadioButton_左下{RadioGroup_ZeroPosition, "RadioButton_左下"};
  vb::OptionButton RadioButton_左上{RadioGroup_ZeroPosition, "RadioButton_左上"};
  vb::OptionButton RadioButton_右下{RadioGroup_ZeroPosition, "RadioButton_右下"};
  vb::OptionButton RadioButton_右上{RadioGroup_ZeroPosition, "RadioButton_右上"};
  vb::Label Label_W{this, "Label_W"};
  TNumEdit Edit_W{this, "Edit_W"};
  vb::Label Label_H{this, "Label_H"};
  TNumEdit Edit_H{this, "Edit_H"};

  // 板
  vb::TextBox Edit_MaterialName{this, "Edit_MaterialName"};
  // One set of rows serves all seven materials. The boxes must therefore be stored for the
  // material being left before those of the next one are loaded, or the edits would be lost or
  // land in the wrong material. Index 0 stays unused so that the index equals the thickness
  // number.
  std::array<SheetRowControls, 9> SheetRow{};  // rows 1 to 8
  vb::CommandButton Button_初期値_板{this, "Button_初期値_板"};
  vb::CommandButton Button_05以下を同じにする{this, "Button_05以下を同じにする"};

  // 自動ネスティング
  vb::Frame GroupBox_自動ネスティングの方法{this, "GroupBox_自動ネスティングの方法"};
  vb::OptionButton RadioButton_自動ネスティングの方法_標準{GroupBox_自動ネスティングの方法, "RadioButton_自動ネスティングの方法_標準"};
  vb::OptionButton RadioButton_自動ネスティングの方法_同一部品同一方向優先{GroupBox_自動ネスティングの方法, "RadioButton_自動ネスティングの方法_同一部品同一方向優先"};
  vb::CheckBox CheckBox_自動ネスティング終了後部品隅移動する{this, "CheckBox_自動ネスティング終了後部品隅移動する"};
  vb::Label Label_隅移動中止数{this, "Label_隅移動中止数"};
  TNumEdit Edit_隅移動中止数{this, "Edit_隅移動中止数"};
  vb::CheckBox CheckBox_縦だけネスティングも行う{this, "CheckBox_縦だけネスティングも行う"};
  vb::CheckBox CheckBox_抱き合わせ_使用する{this, "CheckBox_抱き合わせ_使用する"};
  vb::Frame GroupBox_抱き合わせ形状{this, "GroupBox_抱き合わせ形状"};
  vb::CheckBox CheckBox_抱き合わせ_ミラーを使用する{GroupBox_抱き合わせ形状, "CheckBox_抱き合わせ_ミラーを使用する"};
  vb::ListView ListView_抱き合わせ形状{GroupBox_抱き合わせ形状, "ListView_抱き合わせ形状"};

  // NCメーカー
  vb::ComboBox ComboBox_MachineTypeID{this, "ComboBox_MachineTypeID"};
  vb::Label Label_NCDataPulseRate{this, "Label_NCDataPulseRate"};
  TNumEdit Edit_NCDataPulseRateX{this, "Edit_NCDataPulseRateX"};
  TNumEdit Edit_NCDataPulseRateY{this, "Edit_NCDataPulseRateY"};

  // NCファイル
  vb::Label Label_NCDataFolderName{this, "Label_NCDataFolderName"};
  // Text typed here stays in the box until OK. The folder deletion below does not read it but
  // takes the folder stored in the current machine.
  vb::ButtonEdit ButtonedEdit_NCDataFolderName{this, "ButtonedEdit_NCDataFolderName"};
  vb::Frame Panel_Brenmore13{this, "Panel_Brenmore13"};
  vb::Label Label_旧NCデータフォルダー番号{Panel_Brenmore13, "Label_旧NCデータフォルダー番号"};
  // The chosen number names a subfolder of the stored NC folder: with 3 chosen and NCOut stored,
  // the folder meant is NCOut/3.
  vb::ComboBox ComboBox_NCDataFolderNo{Panel_Brenmore13, "ComboBox_NCDataFolderNo"};
  vb::CommandButton Button_上記フォルダー内のデータの削除{Panel_Brenmore13, "Button_上記フォルダー内のデータの削除"};
  vb::CommandButton Button_旧NC_NCデータ番号のリセット{Panel_Brenmore13, "Button_旧NC_NCデータ番号のリセット"};
  vb::Frame Panel_Brenmore2{this, "Panel_Brenmore2"};
  vb::Label Label_新NCデータフォルダー番号の範囲{Panel_Brenmore2, "Label_新NCデータフォルダー番号の範囲"};
  // The start may be entered above the end. OK stores the lower number first, so 900 and 100 are
  // kept as 100 and 900.
  TNumEdit Edit_NCDataFolderNoStart{Panel_Brenmore2, "Edit_NCDataFolderNoStart"};
  vb::Label Label_範囲{Panel_Brenmore2, "Label_範囲"};
  TNumEdit Edit_NCDataFolderNoEnd{Panel_Brenmore2, "Edit_NCDataFolderNoEnd"};
  vb::Label Label_新NCデータフォルダー番号{Panel_Brenmore2, "Label_新NCデータフォルダー番号"};
  // An empty box is stored as 0.
  TNumEdit Edit_NCDataFolderNo{Panel_Brenmore2, "Edit_NCDataFolderNo"};
  vb::CommandButton Button_NCDataFolderNoReset{Panel_Brenmore2, "Button_NCDataFolderNoReset"};
  vb::CommandButton Button_新NC_NCデータ番号のリセット{Panel_Brenmore2, "Button_新NC_NCデータ番号のリセット"};
  vb::Frame GroupBox_NC切断確認{this, "GroupBox_NC切断確認"};
  vb::ButtonEdit ButtonedEdit_NCDataCutCheckFileName{GroupBox_NC切断確認, "ButtonedEdit_NCDataCutCheckFileName"};

  // NCマーキングその１
  vb::Frame GroupBox_マーキング順{this, "GroupBox_マーキング順"};
  vb::OptionButton RadioButton_マーキングと切断は部品単位で交互に行う{GroupBox_マーキング順, "RadioButton_マーキングと切断は部品単位で交互に行う"};
  vb::OptionButton RadioButton_すべてのマーキング終了後切断を行う{GroupBox_マーキング順, "RadioButton_すべてのマーキング終了後切断を行う"};
  vb::CheckBox CheckBox_マーキング_部品名{this, "CheckBox_マーキング_部品名"};
  vb::CheckBox CheckBox_マーキング_リブ{this, "CheckBox_マーキング_リブ"};
  vb::CheckBox CheckBox_マーキング_表の部品{this, "CheckBox_マーキング_表の部品"};
  vb::CheckBox CheckBox_マーキング_折線{this, "CheckBox_マーキング_折線"};
  vb::Label Label_マーキング終了後移動距離{this, "Label_マーキング終了後移動距離"};
  TNumEdit Edit_マーキング終了後移動距離X{this, "Edit_マーキング終了後移動距離X"};
  TNumEdit Edit_マーキング終了後移動距離Y{this, "Edit_マーキング終了後移動距離Y"};
  vb::Label Label_マーキングトーチオフセット{this, "Label_マーキングトーチオフセット"};
  TNumEdit Edit_マーキングトーチオフセットX{this, "Edit_マーキングトーチオフセットX"};
  TNumEdit Edit_マーキングトーチオフセットY{this, "Edit_マーキングトーチオフセットY"};

  // NCマーキングその２
  vb::Frame GroupBox_NCデータマーキング{this, "GroupBox_NCデータマーキング"};
  vb::OptionButton RadioButton_NCデータマーキング_ベクトル出力{GroupBox_NCデータマーキング, "RadioButton_NCデータマーキング_ベクトル出力"};
  vb::OptionButton RadioButton_NCデータマーキング_テキスト出力{GroupBox_NCデータマーキング, "RadioButton_NCデータマーキング_テキスト出力"};

  // NC設定その１
  vb::Label Label_切断終了後移動{this, "Label_切断終了後移動"};
  TNumEdit Edit_切断終了後移動X{this, "Edit_切断終了後移動X"};
  TNumEdit Edit_切断終了後移動Y{this, "Edit_切断終了後移動Y"};
  vb::Label Label_最終カット{this, "Label_最終カット"};
  TNumEdit Edit_最終カット_部品からの距離{this, "Edit_最終カット_部品からの距離"};
  TNumEdit Edit_最終カット_下側{this, "Edit_最終カット_下側"};
  TNumEdit Edit_最終カット_上側{this, "Edit_最終カット_上側"};
  vb::CheckBox CheckBox_NC作成前に干渉チェックをする{this, "CheckBox_NC作成前に干渉チェックをする"};

  // NC設定その２
  vb::Frame GroupBox_NC図形シート_印刷方向{this, "GroupBox_NC図形シート_印刷方向"};
  vb::OptionButton RadioButton_NC図形シート_印刷方向縦{GroupBox_NC図形シート_印刷方向, "RadioButton_NC図形シート_印刷方向縦"};
  vb::OptionButton RadioButton_NC図形シート_印刷方向横{GroupBox_NC図形シート_印刷方向, "RadioButton_NC図形シート_印刷方向横"};
  // Tied to two other groups: checking it moves the print method to リスト別 and disables リスト共, while
  // choosing 横 unchecks and disables it and makes リスト共 available again.
  vb::CheckBox CheckBox_NC図形シート_印刷２シート{this, "CheckBox_NC図形シート_印刷２シート"};
  vb::Frame GroupBox_NC図形シート_印刷方法{this, "GroupBox_NC図形シート_印刷方法"};
  vb::OptionButton RadioButton_NC図形シート_印刷方法_リスト共{GroupBox_NC図形シート_印刷方法, "RadioButton_NC図形シート_印刷方法_リスト共"};
  vb::OptionButton RadioButton_NC図形シート_印刷方法_リスト別{GroupBox_NC図形シート_印刷方法, "RadioButton_NC図形シート_印刷方法_リスト別"};
  vb::OptionButton RadioButton_NC図形シート_印刷方法_リストなし{GroupBox_NC図形シート_印刷方法, "RadioButton_NC図形シート_印刷方法_リストなし"};
  vb::Frame GroupBox_NCデータ番号{this, "GroupBox_NCデータ番号"};
  vb::OptionButton RadioButton_NCデータ番号_通常{GroupBox_NCデータ番号, "RadioButton_NCデータ番号_通常"};
  vb::OptionButton RadioButton_NCデータ番号_フォルダーごとリセット{GroupBox_NCデータ番号, "RadioButton_NCデータ番号_フォルダーごとリセット"};
  vb::CheckBox CheckBox_シートリスト印刷{this, "CheckBox_シートリスト印刷"};
  vb::Frame GroupBox_異なる材質{this, "GroupBox_異なる材質"};
  vb::OptionButton RadioButton_異なる材質_同じフォルダーでNC番号更新{GroupBox_異なる材質, "RadioButton_異なる材質_同じフォルダーでNC番号更新"};
  vb::OptionButton RadioButton_異なる材質_NCフォルダー番号更新{GroupBox_異なる材質, "RadioButton_異なる材質_NCフォルダー番号更新"};
  vb::Label Label_切断順番番号位置Y{this, "Label_切断順番番号位置Y"};
  vb::SpinEdit SpinEdit_切断順番番号位置Y{this, "SpinEdit_切断順番番号位置Y"};

  // NC円弧
  vb::CheckBox CheckBox_NC円弧を直線化する{this, "CheckBox_NC円弧を直線化する"};
  vb::HScrollBar TrackBar_NC円弧分割目安数{this, "TrackBar_NC円弧分割目安数"};
  vb::Label Label_ピアシングなしの円のサイズ{this, "Label_ピアシングなしの円のサイズ"};
  TNumEdit Edit_ピアシングなしの円のサイズ{this, "Edit_ピアシングなしの円のサイズ"};
  vb::Label Label_ドットにする円のサイズ{this, "Label_ドットにする円のサイズ"};
  TNumEdit Edit_ドットにする円のサイズ{this, "Edit_ドットにする円のサイズ"};

  // NCピアシング
  vb::Label Label_NCピアシング一本線の長さ{this, "Label_NCピアシング一本線の長さ"};
  TNumEdit NumEdit_NCピアシング一本線の長さ{this, "NumEdit_NCピアシング一本線の長さ"};
  vb::Label Label_NCピアシング一本線の円の大きさ{this, "Label_NCピアシング一本線の円の大きさ"};
  TNumEdit NumEdit_NCピアシング一本線の円の大きさ{this, "NumEdit_NCピアシング一本線の円の大きさ"};

  // レーザーその１
  vb::ComboBox ComboBox_レーザー材質{this, "ComboBox_レーザー材質"};
  // Like the factor table below, these are plain pointers that start null, with index 0 unused.
  std::array<TNumEdit*, 9> NumEdit_LL{};                       // rows 1 to 8
  // The thickness comes first and the row second, so NumEdit_L[1][3] is the factor of thickness 1
  // in row 3. Swapped indexes still compile and stay in range, but address another cell.
  std::array<std::array<TNumEdit*, 9>, 9> NumEdit_L{};         // [thickness 1 to 8][row 1 to 8]

  // レーザーその２
  vb::Label Label_ミクロジョイントを追加するための分割する長さ{this, "Label_ミクロジョイントを追加するための分割する長さ"};
  TNumEdit NumEdit_ミクロジョイントを追加するための分割する長さ{this, "NumEdit_ミクロジョイントを追加するための分割する長さ"};
  vb::Label Label_ミクロジョイントを有効にしていくピッチ{this, "Label_ミクロジョイントを有効にしていくピッチ"};
  TNumEdit NumEdit_ミクロジョイントを有効にしていくピッチ{this, "NumEdit_ミクロジョイントを有効にしていくピッチ"};
  vb::CheckBox CheckBox_切り出し候補点を強制的にミクロジョイントを有効にする{this, "CheckBox_切り出し候補点を強制的にミクロジョイントを有効にする"};
  vb::CheckBox CheckBox_NC化する時にミクロジョイント処理を行う{this, "CheckBox_NC化する時にミクロジョイント処理を行う"};
  vb::CheckBox CheckBox_開口のミクロジョイントを行う{this, "CheckBox_開口のミクロジョイントを行う"};
  TNumEdit NumEdit_角開口のミクロジョイントを行う{this, "NumEdit_角開口のミクロジョイントを行う"};
  TNumEdit NumEdit_丸開口のミクロジョイントを行う{this, "NumEdit_丸開口のミクロジョイントを行う"};

  // DXF出力設定
  vb::Label Label_DXF出力_ペン番号{this, "Label_DXF出力_ペン番号"};
  vb::SpinEdit SpinEdit_DXF出力_ペン番号_切断{this, "SpinEdit_DXF出力_ペン番号_切断"};
  vb::SpinEdit SpinEdit_DXF出力_ペン番号_ピアシング{this, "SpinEdit_DXF出力_ペン番号_ピアシング"};
  vb::SpinEdit SpinEdit_DXF出力_ペン番号_マーキング{this, "SpinEdit_DXF出力_ペン番号_マーキング"};
  vb::SpinEdit SpinEdit_DXF出力_ペン番号_リブ{this, "SpinEdit_DXF出力_ペン番号_リブ"};
  vb::Frame GroupBox_DXF出力_レイヤ番号{this, "GroupBox_DXF出力_レイヤ番号"};
  vb::SpinEdit SpinEdit_DXF出力_レイヤ番号_切断{GroupBox_DXF出力_レイヤ番号, "SpinEdit_DXF出力_レイヤ番号_切断"};
  vb::SpinEdit SpinEdit_DXF出力_レイヤ番号_ピアシング{GroupBox_DXF出力_レイヤ番号, "SpinEdit_DXF出力_レイヤ番号_ピアシング"};
  vb::SpinEdit SpinEdit_DXF出力_レイヤ番号_マーキング{GroupBox_DXF出力_レイヤ番号, "SpinEdit_DXF出力_レイヤ番号_マーキング"};
  vb::SpinEdit SpinEdit_DXF出力_レイヤ番号_リブ{GroupBox_DXF出力_レイヤ番号, "SpinEdit_DXF出力_レイヤ番号_リブ"};
  vb::CheckBox CheckBox_DXF出力_ピアシングを出力する{this, "CheckBox_DXF出力_ピアシングを出力する"};

  // CSV設定
  vb::Label Label_AWSCSVSaveFolderName{this, "Label_AWSCSVSaveFolderName"};
  vb::ButtonEdit ButtonedEdit_AWSCSVSaveFolderName{this, "ButtonedEdit_AWSCSVSaveFolderName"};

  vb::Timer Timer_ZeroPosition{this, "Timer_ZeroPosition"};
  vb::CommandButton Button_AllInitialize{this, "Button_AllInitialize"};
  vb::CommandButton Button_OK{this, "Button_OK"};
  vb::CommandButton Button_Cansel{this, "Button_Cansel"};

  Tfrm機械設定();
  ~Tfrm機械設定() override;

  int32_t ShownPage() const { return shown_page_; }
  int32_t ShownMaterial() const { return material_; }
  // Dereferences laser_ without a check, so it may be called only while the form holds its laser
  // table.
  T_LaserSettingClass& WorkLaser() { return *laser_; }

  void FormCreate();
  void FitToWindow();
  // Has to bring the form back to the current settings at every opening, because the one shared
  // instance still holds whatever the last use left in its boxes. The tests call it just before
  // the modal Show.
  void FormShow();
  void FormClose();
  void FormDestroy();
  // Only answers whether a size is acceptable and, being const, changes nothing; the smallest
  // accepted size is 778 by 701.
  bool FormCanResize(int32_t new_width, int32_t new_height) const;
  // Runs the range checks on the folder numbers even if the user never left those boxes. A refused
  // number is reported and replaced, and OK then carries on with the replacement instead of
  // staying open.
  void Button_OKClick();
  // Moves CurrentMachineSetting to the chosen machine's object, so a pointer or reference taken
  // from it earlier still means the previous machine. Cancel does not move it back.
  void ComboBox_MachineNameChange();
  // An action: shows the page of its tag (the seven materials select their sheets).
  void RunAction(int32_t tag);
  void メニューボタン選択(int32_t tag);
  // Leaving a material puts its rows into the working machine, where they wait for OK even though
  // the boxes now show another material.
  void SelectMaterialPage(int32_t material);
  void CategoryExpand(vb::Frame& category);
  void Button_初期値_板Click();
  // Copies row 1 to rows 2 to 8 as the boxes stand, an empty one included, but leaves each row its
  // own cutting speed: with 14, 12 and 10 in the first rows, rows 2 and 3 keep 12 and 10.
  void Button_05以下を同じにするClick();
  void Timer_ZeroPositionTimer();
  void CheckBox_抱き合わせ_使用するClick();
  // Shows or hides the two laser actions, tags 17 and 18, as soon as the type changes: type 3
  // shows them and DXF hides them.
  void ComboBox_MachineTypeIDChange();
  void RadioButton_NC図形シート_印刷方向縦Click();
  void RadioButton_NC図形シート_印刷方向横Click();
  void CheckBox_NC図形シート_印刷２シートClick();
  void ComboBox_レーザー材質Change();
  // The range checks of the new NC data folder numbers; true when the value passed.
  bool Edit_NCDataFolderNoStartExit();
  // An emptied box counts as 0 and is refused like a number above 988; the box is then set to 988.
  // The start check puts 1 in its place instead.
  bool Edit_NCDataFolderNoEndExit();
  void Button_NCDataFolderNoResetClick();
  void Button_新NC_NCデータ番号のリセットClick();
  // Asks first, then clears the old counters of the sheets and the machine's own NC number in the
  // current machine, leaving the new numbering's counters alone. OK later copies the working
  // machine over the current one, so an old counter still held there would come back.
  void Button_旧NC_NCデータ番号のリセットClick();
  // Works on the current machine's stored folder and shows the full path in the question. A
  // machine with no stored folder must be turned away first, because its folder would read as the
  // program folder and the numbered folder beneath that would be deleted.
  void Button_上記フォルダー内のデータの削除Click();
  void ButtonedEdit_NCDataFolderNameRightButtonClick();
  void ButtonedEdit_AWSCSVSaveFolderNameRightButtonClick();
  void ButtonedEdit_NCDataCutCheckFileNameRightButtonClick();
  void Button_AllInitializeClick();

  void SettingsToControls();
  // Covers what is on screen now. Sheet rows and laser factors have their own pairs of methods
  // because their boxes are reused for several materials.
  void ControlsToSettings();
  void SheetRowsToControls(int32_t material);
  // An empty box is stored as 0, so a cleared height becomes a sheet height of 0.
  void ControlsToSheetRows(int32_t material);
  void LaserToControls(int32_t block);
  void ControlsToLaser(int32_t block);

 private:
  void BuildLayout();
  // The category boxes stacked, each as tall as its visible buttons.
  void ArrangeCategories();
  // Needs the controls that are reached through pointers to exist already; before they are made,
  // those arrays hold only nulls.
  void WireEvents();
  // Returned by reference, so a write through it is seen at once by anyone reading the working
  // machine, while the current machine keeps its values until OK.
  T_MachineSettingClass& Work();
  // Owns controls made at run time. Declared after the frames, it is destroyed before them, so a
  // control in here never outlives a frame member it sits in.
  std::vector<std::unique_ptr<vb::Control>> made_;
  std::unique_ptr<T_LaserSettingClass> laser_;
  int32_t material_ = 1;
  // The laser block whose factors are in the boxes. When the material box reports a change it
  // already holds the new choice, so the block being left has to be remembered here.
  int32_t laser_material_ = 0;
  int32_t shown_page_ = 0;
  bool confirmed_ = false;
  // Assigning a control's value in code can set off its handler just as a click does, so filling
  // the controls needs a way to tell loading from a user's edit.
  bool loading_ = false;
};
// An inline reference, so every source file that includes this header works on the same form, and
// its state lasts from one opening to the next.
inline auto& frm機械設定 = vb::DefaultInstance<Tfrm機械設定>("frm機械設定");

}  // namespace nest
