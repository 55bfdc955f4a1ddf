/*
 * Runs the stock parts window against real files in the fixture's home folder. SavePlate writes a
 * stock file through the part model, Tree turns the window's tree into comparable text lines, and
 * Choose selects a node by the steps a user would take. Answers to message boxes are queued before
 * the call that opens the box, together with the text the box must carry.
 */
#include "nest/windows/stock_parts_window.h"

#include <gtest/gtest.h>

#include <fstream>

#include "nest/windows/part_list_window.h"
#include "nest/windows/windows_test_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/error.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

class StockPartsWindowTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, as `home` is used below.
    WindowsTest::SetUp();
    list = std::make_unique<TfrmDuctPartsList>();
    form = std::make_unique<Tfrmストック部品>();
    // Loads go into this test's own list instead of the program's shared one.
    form->PartsList = list.get();
    // The folder is only named here, not created; the first test relies on its absence.
    stock = home / "StockData";
    MainSetting->SetStockDataFolderName(stock.string());
  }
  void TearDown() override {
    // The form holds a plain pointer to the list, so it goes first.
    form.reset();
    list.reset();
    WindowsTest::TearDown();
  }

  // A stock file of a 300 x 150 plate saved through the part model.
  fs::path SavePlate() {
    T_DuctPartsHeaderDataClass* h = list->Headers.AddLocal();
    // Code 15 is material 1 and thickness index 5, which appear as the folders 亜鉛 and 12.
    h->SetMaterialThicknessID(15);
    h->KeitouName.Set("SA-1");
    h->DuctKindID = 37;
    h->W1 = 300;
    h->H1 = 150;
    T_DuctPartsDataClass* part = list->BeginParts(h, 1);
    list->Store.AddMove({0, 0}, 0);
    // The lines are steps from the pen's position; the four add up to zero and so close the 300 x
    // 150 outline.
    list->Store.AddLineTo({300, 0}, kJointCutLine);
    list->Store.AddLineTo({0, 150}, kJointCutLine);
    list->Store.AddLineTo({-300, 0}, kJointCutLine);
    list->Store.AddLineTo({0, -150}, kJointCutLine);
    list->EndParts();
    fs::path file = part->GetStockFileName(stock);
    part->SaveToStockFile(file);
    // The part leaves the list once it is on disk, so a row found later can only come from loading
    // the file.
    list->DeleteParts(part);
    return file;
  }

  // The tree as "indent text image" lines.
  std::vector<std::string> Tree() const {
    std::vector<std::string> out;
    const vb::TreeView& t = form->TreeView_ストック部品;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(int32_t, int)> walk = [&](int32_t id, int depth) {
      // Two spaces per level, the text, then the picture index: "  12 1" is the folder 12 one
      // level down with the folder picture.
      out.push_back(std::string(depth * 2, ' ') + t.Node(id).Text + " " + std::to_string(t.Node(id).ImageIndex));
      for (int32_t child : t.Node(id).Children) walk(child, depth + 1);
    };
    for (int32_t id : t.TopNodes()) walk(id, 0);
    return out;
  }

  // Tries the node numbers 0 to 99 in turn and skips those for which Node throws. Gives the first
  // match, or -1 when there is none.
  int32_t NodeByText(const std::string& text) const {
    const vb::TreeView& t = form->TreeView_ストック部品;
    for (int32_t id = 0; id < 100; ++id) {
      try {
        if (t.Node(id).Text == text) return id;
      } catch (const vb::RuntimeError&) {  // no node of that number
      }
    }
    return -1;
  }

  // The user opens the folders above the node and clicks it.
  void Choose(const std::string& text) {
    vb::TreeView& t = form->TreeView_ストック部品;
    const int32_t node = NodeByText(text);
    std::vector<int32_t> above;
    for (int32_t id = t.Node(node).Parent; id >= 0; id = t.Node(id).Parent) above.push_back(id);
    // The parents were collected from the bottom up but are opened from the top down, as a user
    // can only open a folder that is in view.
    for (auto it = above.rbegin(); it != above.rend(); ++it) t.UserExpand(*it, true);
    t.UserSelect(node);
  }

  std::unique_ptr<TfrmDuctPartsList> list;
  std::unique_ptr<Tfrmストック部品> form;
  fs::path stock;
};

TEST_F(StockPartsWindowTest, TheTreeShowsFoldersAndStockFilesOnly) {
  form->FormShow();
  EXPECT_TRUE(Tree().empty()) << "a stock folder that does not exist";
  EXPECT_FALSE(form->Button_StockSave.Visible);

  const fs::path file = SavePlate();
  std::ofstream(file.parent_path() / "memo.txt") << "x";
  std::ofstream(file.parent_path() / "a.nst.bak") << "x";
  form->FormShow();
  EXPECT_EQ(form->ButtonedEdit_ストック部品保存フォルダー.Text.get(), stock.string());
  // "a.nst.bak" comes first because its name starts with an ASCII letter, which sorts below the
  // bytes of 亜.
  EXPECT_EQ(Tree(), (std::vector<std::string>{"亜鉛 1", "  12 1", "    a.nst.bak 0", "    亜鉛_12_切板角_300x150_.nst 0"}));

  // The count cannot leave 1 to 10.
  vb::UpDown& up = form->UpDown_部品数;
  // Twelve clicks from 1 would give 13 without the limit, and twelve back from 10 would give -2.
  for (int i = 0; i < 12; ++i) up.UserClickArrow(true);
  EXPECT_EQ(up.Position, 10);
  for (int i = 0; i < 12; ++i) up.UserClickArrow(false);
  EXPECT_EQ(up.Position, 1);

  // Opening a folder as the user does shows the open folder while it is chosen, closing it the folder.
  const int32_t folder = NodeByText("亜鉛");
  vb::TreeView& tree = form->TreeView_ストック部品;
  ASSERT_TRUE(tree.UserExpand(folder, true));
  // SelectedIndex is the picture of a node while it is selected; ImageIndex stays the plain
  // folder.
  EXPECT_EQ(tree.Node(folder).SelectedIndex, Tfrmストック部品::kImageOpenFolder);
  ASSERT_TRUE(tree.UserExpand(folder, false));
  EXPECT_EQ(tree.Node(folder).SelectedIndex, Tfrmストック部品::kImageFolder);
  // The tree carries its three pictures: file, folder, open folder.
  ASSERT_EQ(tree.Images.get(), &form->ImageList_ストック部品);
  EXPECT_EQ(form->ImageList_ストック部品.File(Tfrmストック部品::kImageFile), ":/icons/Stock_File.png");
  EXPECT_EQ(form->ImageList_ストック部品.File(Tfrmストック部品::kImageFolder), ":/icons/Stock_Folder.png");
  EXPECT_EQ(form->ImageList_ストック部品.File(Tfrmストック部品::kImageOpenFolder), ":/icons/Stock_OpenFolder.png");
}

TEST_F(StockPartsWindowTest, LoadingTheChosenFileWithItsCountAndDeletingAfterTheQuestion) {
  const fs::path file = SavePlate();
  form->FormShow();
  form->UpDown_部品数.Position = 3;
  Choose(file.filename().string());
  EXPECT_EQ(form->SelectedPath(), file);
  dialogs.Answer(vb::vbOK, "ストック部品を読み出しました。 ( " + file.string() + " )");
  form->Button_StockLoad.Click();
  ASSERT_EQ(list->ListView.ItemCount(), 1);
  // The 3 is the count set above.
  EXPECT_EQ(list->ListView.CellText(0, 5), " 3 :  0");
  EXPECT_EQ(list->PartOfRow(0)->Width, 300);

  // A folder node loads nothing.
  Choose("12");
  form->Button_StockLoad.Click();
  EXPECT_EQ(list->ListView.ItemCount(), 1);

  // Deleting a folder removes nothing; No keeps the file; Yes deletes it and the tree follows.
  dialogs.Answer(vb::vbYes, (stock / "亜鉛" / "12").string() + "　を削除しますか？", "確認");
  form->Button_DeleteClick();
  EXPECT_TRUE(fs::exists(file));
  // The refill after Yes built new nodes, so the file has to be chosen again.
  Choose(file.filename().string());
  dialogs.Answer(vb::vbNo, file.string() + "　を削除しますか？", "確認");
  form->TreeView_ストック部品KeyDown(46);
  EXPECT_TRUE(fs::exists(file));
  // No returns before the refill, so the file is still chosen and the key asks about it once more.
  dialogs.Answer(vb::vbYes, file.string() + "　を削除しますか？", "確認");
  form->TreeView_ストック部品KeyDown(46);
  EXPECT_FALSE(fs::exists(file));
  // The emptied folders stay on disk and therefore in the tree.
  EXPECT_EQ(Tree(), (std::vector<std::string>{"亜鉛 1", "  12 1"}));
}

}  // namespace
}  // namespace nest
