// The stock parts window: the tree of stock part files (one folder per material, one below it per
// thickness), the choice of the stock folder, deleting a stock file, and loading the chosen stock part
// into the part list with a number of pieces from 1 to 10.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/forms/forms.h"
#include "platform/forms/grids.h"
#include "platform/forms/panels.h"
#include "platform/forms/small_controls.h"

namespace nest {

class TfrmDuctPartsList;

class Tfrmストック部品 : public vb::Form {
 public:
  // Tree images.
  static constexpr int32_t kImageFile = 0;
  static constexpr int32_t kImageFolder = 1;
  static constexpr int32_t kImageOpenFolder = 2;

  vb::Panel Panel1{this, "Panel1"};
  vb::Label Label_保存先{Panel1, "Label_保存先"};
  vb::ButtonEdit ButtonedEdit_ストック部品保存フォルダー{Panel1, "ButtonedEdit_ストック部品保存フォルダー"};
  vb::CommandButton Button_StockSave{Panel1, "Button_StockSave"};
  vb::Label Label_部品数{Panel1, "Label_部品数"};
  vb::TextBox Edit_部品数{Panel1, "Edit_部品数"};
  vb::UpDown UpDown_部品数{Panel1, "UpDown_部品数"};
  vb::CommandButton Button_StockLoad{Panel1, "Button_StockLoad"};
  vb::TreeView TreeView_ストック部品{this, "TreeView_ストック部品"};
  // The tree's pictures, in the order of the indexes above; the pictures are the program's own resources.
  vb::ImageList ImageList_ストック部品{this, "ImageList_ストック部品"};
  vb::Panel Panel2{this, "Panel2"};
  vb::CommandButton Button_Delete{Panel2, "Button_Delete"};
  vb::CommandButton Button_OK{Panel2, "Button_OK"};

  // The part list that stock parts are loaded into (none: the program's one).
  TfrmDuctPartsList* PartsList = nullptr;

  Tfrmストック部品();

  void FormShow();
  void RefreshTree();
  void ButtonedEdit_ストック部品保存フォルダーRightButtonClick();
  void Button_OKClick();
  void Button_StockLoadClick();
  void Button_DeleteClick();
  void TreeView_ストック部品KeyDown(int16_t key);
  void TreeView_ストック部品Expanded(int32_t node);
  void TreeView_ストック部品Collapsed(int32_t node);

  // The stock folder the box names, and the full path of the chosen node (empty without one).
  std::filesystem::path StockFolder() const;
  std::filesystem::path SelectedPath() const;

 private:
  void FillTree(const std::filesystem::path& folder, int32_t parent);
};
inline auto& frmストック部品 = vb::DefaultInstance<Tfrmストック部品>("frmストック部品");

// The main window's stock parts action shows this window.
void Install_Stock_Parts_Window();

}  // namespace nest
