/*
 * Shows the stock folder on disk as a tree and turns the chosen node back into a file path for
 * loading or deleting. The text in the folder box is the root for both directions: FillTree reads
 * below StockFolder, and SelectedPath puts the same root in front of the node names. FormShow has
 * to run before the window is shown, because it copies the stored folder into the box and fills
 * the tree. Nothing watches the disk, so the tree shows what the folder held when RefreshTree last
 * ran.
 */
#include "nest/windows/stock_parts_window.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "nest/shell/folder_settings.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/ui_words.h"
#include "nest/windows/part_list_window.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/msgbox.h"

namespace nest {

namespace fs = std::filesystem;

Tfrmストック部品::Tfrmストック部品() {
  Name = "frmストック部品";
  Caption = "ストック部品";
  BorderStyle = vb::vbSizableToolWindow;
  Label_保存先.Caption = "ストック部品ファイル保存先フォルダー";
  ButtonedEdit_ストック部品保存フォルダー.ToolTipText = "フォルダーを指定する。";
  Label_部品数.Caption = "登録時の部品数";
  Edit_部品数.Locked = true;
  Edit_部品数.Text = "1";
  UpDown_部品数.Min = 1;
  UpDown_部品数.Max = 10;
  // The text box is locked, so the count changes only through the arrows, which hold it between
  // Min and Max.
  UpDown_部品数.Associate = &Edit_部品数;
  UpDown_部品数.Position = 1;
  Button_StockLoad.Caption = "部品　ストック読出";
  TreeView_ストック部品.ReadOnly = true;
  // The order matters: each picture's place in the list is the index that kImageFile, kImageFolder
  // and kImageOpenFolder name.
  for (const char* picture : {":/icons/Stock_File.png", ":/icons/Stock_Folder.png", ":/icons/Stock_OpenFolder.png"})
    ImageList_ストック部品.Add(picture);
  TreeView_ストック部品.Images = &ImageList_ストック部品;
  Button_Delete.Caption = "削除";
  Button_OK.Caption = "OK";
  // The folder and count settings in a top panel, the tree under them, 削除 and OK in a bottom panel.
  constexpr double px = 15;
  ScaleWidth = 360 * px;
  ScaleHeight = 480 * px;
  Panel1.Align = vb::vbAlignTop;
  Panel1.Height = 124 * px;
  Label_保存先.Move(8 * px, 8 * px, 344 * px, 18 * px);
  ButtonedEdit_ストック部品保存フォルダー.Move(8 * px, 28 * px, 344 * px, 24 * px);
  Label_部品数.Move(8 * px, 64 * px, 110 * px, 18 * px);
  Edit_部品数.Move(120 * px, 60 * px, 48 * px, 24 * px);
  UpDown_部品数.Move(168 * px, 60 * px, 17 * px, 24 * px);
  Button_StockSave.Move(8 * px, 92 * px, 168 * px, 26 * px);
  Button_StockLoad.Move(184 * px, 92 * px, 168 * px, 26 * px);
  Panel2.Align = vb::vbAlignBottom;
  Panel2.Height = 42 * px;
  Button_Delete.Move(8 * px, 8 * px, 90 * px, 26 * px);
  Button_OK.Move(262 * px, 8 * px, 90 * px, 26 * px);
  TreeView_ストック部品.Align = vb::vbAlignClient;

  ButtonedEdit_ストック部品保存フォルダー.ButtonClick = [this] { ButtonedEdit_ストック部品保存フォルダーRightButtonClick(); };
  Button_OK.Click = [this] { Button_OKClick(); };
  Button_StockLoad.Click = [this] { Button_StockLoadClick(); };
  // A double click on a folder node reaches the load handler too, which ignores anything that is
  // not a regular file.
  TreeView_ストック部品.DblClick = [this] { Button_StockLoadClick(); };
  Button_Delete.Click = [this] { Button_DeleteClick(); };
  TreeView_ストック部品.KeyDown = [this](int16_t& key, int16_t) { TreeView_ストック部品KeyDown(key); };
  TreeView_ストック部品.Expanded = [this](int32_t node) { TreeView_ストック部品Expanded(node); };
  TreeView_ストック部品.Collapsed = [this](int32_t node) { TreeView_ストック部品Collapsed(node); };
  // A click on the bare top panel reads the folder again, for instance after files were copied
  // into it.
  Panel1.Click = [this] { RefreshTree(); };
  // Its texts come from the language file, as every window's do.
  Load = [this] { TranslateForm(*this); };
  Unload = [this](int16_t&) { WriteFormTextsIfMissing(*this); };
}

fs::path Tfrmストック部品::StockFolder() const {
  const fs::path folder = fs::u8path(ButtonedEdit_ストック部品保存フォルダー.Text.get());
  // A folder without a root lies under the program folder.
  return folder.is_absolute() ? folder : AppFolder / folder;
}

void Tfrmストック部品::FormShow() {
  ButtonedEdit_ストック部品保存フォルダー.Text = MainSetting->GetStockDataFolderName();
  RefreshTree();
  Button_StockSave.Visible = false;
}

// The tree is rebuilt from nothing, so node numbers kept from before the call must not be used
// after it.
void Tfrmストック部品::RefreshTree() {
  TreeView_ストック部品.Clear();
  FillTree(StockFolder(), -1);
}

// Adds one folder level under `parent` (-1 for the top level) and calls itself for each subfolder,
// to any depth. A folder that does not exist adds nothing, which leaves the tree empty when it is
// the stock folder itself.
void Tfrmストック部品::FillTree(const fs::path& folder, int32_t parent) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  std::vector<fs::directory_entry> entries;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) entries.push_back(e);
  // Listed by name, as Windows listed them, whatever order this file system gives.
  std::sort(entries.begin(), entries.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path().filename() < b.path().filename(); });
  vb::TreeView& tree = TreeView_ストック部品;
  for (const fs::directory_entry& e : entries) {
    // The node text must stay the bare file name, since SelectedPath builds the path from these
    // texts.
    const std::string name = e.path().filename().string();
    if (e.is_directory(ec)) {
      const int32_t node = tree.AddNode(parent, name, kImageFolder);
      tree.SetNodeImages(node, kImageFolder, kImageFolder);
      tree.SetNodeExpandedImage(node, kImageOpenFolder);
      FillTree(e.path(), node);
    } else if (name.find(".nst") != std::string::npos) {
      // The name only has to contain ".nst": "a.nst.bak" is listed, "memo.txt" is not.
      tree.SetNodeImages(tree.AddNode(parent, name, kImageFile), kImageFile, kImageFile);
    }
  }
}

// Collects the names from the chosen node up to its top node, then appends them to the stock
// folder in reverse. For a file in 亜鉛/12 the list is {file, "12", "亜鉛"} and the result is stock
// folder/亜鉛/12/file.
fs::path Tfrmストック部品::SelectedPath() const {
  const vb::TreeView& tree = TreeView_ストック部品;
  if (tree.Selected < 0) return {};
  std::vector<std::string> names;
  for (int32_t id = tree.Selected; id >= 0; id = tree.Node(id).Parent) names.push_back(tree.Node(id).Text);
  fs::path path = StockFolder();
  for (auto it = names.rbegin(); it != names.rend(); ++it) path /= fs::u8path(*it);
  return path;
}

void Tfrmストック部品::ButtonedEdit_ストック部品保存フォルダーRightButtonClick() {
  const std::optional<std::string> chosen = vb::SelectFolder("ストック部品フォルダー選択", StockFolder().string());
  if (!chosen || chosen->empty()) return;
  ButtonedEdit_ストック部品保存フォルダー.Text = *chosen;
  ButtonedEdit_ストック部品保存フォルダー.ToolTipText = *chosen;
  // A folder picked here is stored at once; one typed into the box is stored by OK.
  StoreFolderSetting(FolderSettingNamed("StockDataFolderName"), MainSetting->Record(), *chosen);
}

void Tfrmストック部品::Button_OKClick() {
  // Stored as typed: a relative folder stays relative and is resolved by StockFolder at each use.
  MainSetting->SetStockDataFolderName(ButtonedEdit_ストック部品保存フォルダー.Text.get());
  Hide();
}

void Tfrmストック部品::Button_StockLoadClick() {
  // The position lies between 1 and 10, so the narrowing cast loses nothing.
  const uint16_t count = static_cast<uint16_t>(UpDown_部品数.Position.get());
  const fs::path path = SelectedPath();
  std::error_code ec;
  // No chosen node, a folder node and a file that has vanished since the tree was filled all end
  // here without a message.
  if (path.empty() || !fs::is_regular_file(path, ec)) return;
  TfrmDuctPartsList& list = PartsList != nullptr ? *PartsList : *frmDuctPartsList;
  if (list.LoadStockPart(path, count) == nullptr) return;
  const std::string text = "ストック部品を読み出しました。";
  InfoBox(text, path.string());
  LogMessageDetail(text, path.string());
}

void Tfrmストック部品::Button_DeleteClick() {
  if (TreeView_ストック部品.Selected < 0) return;
  const fs::path path = SelectedPath();
  // The question comes before the check for a regular file, so it is asked for a folder node as
  // well.
  if (vb::MsgBox(path.string() + "　を削除しますか？", vb::vbYesNo + vb::vbQuestion, "確認") != vb::vbYes) return;
  // Only files go; a folder node stays as it is.
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
  // A remove that fails raises nothing; the refilled tree then still lists the file.
  RefreshTree();
}

void Tfrmストック部品::TreeView_ストック部品KeyDown(int16_t key) {
  // Key code 46 is the Delete key.
  if (key == 46) Button_DeleteClick();
}

void Tfrmストック部品::TreeView_ストック部品Expanded(int32_t node) {
  vb::TreeView& tree = TreeView_ストック部品;
  // Only the picture for the selected state changes here; the one for an open but unselected
  // folder was set in FillTree.
  tree.SetNodeImages(node, tree.Node(node).ImageIndex, kImageOpenFolder);
}

void Tfrmストック部品::TreeView_ストック部品Collapsed(int32_t node) {
  vb::TreeView& tree = TreeView_ストック部品;
  tree.SetNodeImages(node, tree.Node(node).ImageIndex, kImageFolder);
}

void Install_Stock_Parts_Window() {
  Ruza_Actions.Windows.ShowStockParts = [] {
    // Filled before it is shown, so each opening starts from the stored folder and the files now
    // on disk.
    frmストック部品->FormShow();
    frmストック部品->Show();
  };
}

}  // namespace nest
