// Actions and the menus and tool bars built from them. An action is one command of the program with its
// caption, hint, picture, shortcut and check mark; the menu items and tool buttons linked to it show what
// the action says and run it, so enabling, checking or renaming the action changes every place it shows.
//
//   vb::Action Action_Open{this, "Action_Open"};
//   vb::MainMenu MainMenu1{this, "MainMenu1"};
//   vb::MenuItem Menu_File{MainMenu1, "Menu_File"};
//   vb::MenuItem Menu_Open{Menu_File, "Menu_Open"};
//   Action_Open.Caption = "開く(&O)";  Action_Open.ShortCut = "Ctrl+O";
//   Action_Open.Execute = [this] { Open(); };
//   Menu_Open.Action = &Action_Open;
//
// Menu items nest through their Container (a menu, or the item they drop down from); a caption "-" is a
// separator. Actions, menus and items are controls of the form (non-visual ones: a menu bar is a bar
// aligned to the top of the form's inner area).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/controls.h"

namespace vb {

// Pictures for actions, menus and tool buttons: files, addressed by index (ImageIndex).
class ImageList : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "ImageList"; }
  int32_t Add(std::string_view picture_file);
  int32_t Count() const { return static_cast<int32_t>(files_.size()); }
  // The picture file of an index, "" outside the list.
  std::string File(int32_t index) const;

 private:
  std::vector<std::string> files_;
};

class Action : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "Action"; }

  Prop<std::string> Caption{this, "Caption"};
  Prop<std::string> Hint{this, "Hint"};
  Prop<int32_t> ImageIndex{this, "ImageIndex", -1};
  // "Ctrl+O", "Shift+F5", "F1" ... ("" none).
  Prop<std::string> ShortCut{this, "ShortCut"};
  Prop<bool> Checked{this, "Checked", false, &Action::SetChecked};
  // Checking one action of a group (non-zero) unchecks the others of that group on the form.
  Prop<int32_t> GroupIndex{this, "GroupIndex"};
  // Clicking a linked item flips Checked before Execute runs.
  Prop<bool> AutoCheck{this, "AutoCheck"};

  // What the action does (Delphi: OnExecute), and the chance to update Enabled / Checked before the
  // action is shown or run (OnUpdate).
  std::function<void()> Execute;
  std::function<void()> Update;

  // Runs the action as a user would: Update, then, when enabled and visible, AutoCheck and Execute.
  // Returns whether it ran.
  bool Run();

 private:
  static void SetChecked(Component& owner, Prop<bool>& self, bool value);
};

// The menu bar of a form: its items are the top-level menus.
class MainMenu : public Control {
 public:
  MainMenu(Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "MainMenu"; }
  bool IsContainer() const override { return true; }
  Prop<ImageList*> Images{this, "Images", nullptr};
};

// A menu opened over a control by a right click (Control::PopupMenu) or from code by Popup.
class PopupMenu : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "PopupMenu"; }
  bool IsContainer() const override { return true; }
  Prop<ImageList*> Images{this, "Images", nullptr};
  // Fires before the menu opens (the program enables and checks its items here).
  std::function<void()> OnPopup;

  // Opens the menu at (X, Y) in the form's units; `over` is the control it opens over (nullptr: the form).
  void Popup(double X, double Y, Control* over = nullptr);
  // Where the menu was opened last, for tests and the host.
  bool IsOpen() const { return open_; }
  Control* PopupComponent() const { return over_; }
  double PopupX() const { return x_; }
  double PopupY() const { return y_; }
  // The menu closed (an item was chosen, or the user clicked elsewhere).
  void Close();

 private:
  bool open_ = false;
  Control* over_ = nullptr;
  double x_ = 0, y_ = 0;
};

// An item of a menu bar, a drop-down menu or a popup menu. Linked to an Action, it shows the action's
// caption, hint, picture, shortcut, check mark, Enabled and Visible, and runs the action.
class MenuItem : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "MenuItem"; }
  bool IsContainer() const override { return true; }

  Prop<vb::Action*> Action{this, "Action", nullptr};
  Prop<std::string> Caption{this, "Caption"};
  Prop<std::string> Hint{this, "Hint"};
  Prop<int32_t> ImageIndex{this, "ImageIndex", -1};
  Prop<std::string> ShortCut{this, "ShortCut"};
  Prop<bool> Checked{this, "Checked"};

  // What the item shows: the action's where it has one, but an item's own caption stands in place of
  // the action's (a menu's access key, a bar's padded text).
  std::string ShownCaption() const;
  std::string ShownHint() const;
  int32_t ShownImageIndex() const;
  std::string ShownShortCut() const;
  bool ShownChecked() const;
  bool ShownEnabled() const;
  bool ShownVisible() const;
  bool IsSeparator() const { return ShownCaption() == "-"; }
  // The items under this one (a drop-down or sub-menu), in creation order.
  std::vector<MenuItem*> Items() const;

 protected:
  // Choosing the item runs its action, or fires Click; an open popup menu closes first.
  void OnUserClick() override;
};

// The items directly under a menu (MainMenu, PopupMenu or MenuItem), in creation order.
std::vector<MenuItem*> MenuItemsOf(const Control& menu);

// A tool bar: a bar of buttons (ToolButton) aligned to the top of the form's inner area.
class ToolBar : public Control {
 public:
  ToolBar(Place where, std::string name, int16_t index = -1);
  const char* TypeName() const override { return "ToolBar"; }
  bool IsContainer() const override { return true; }
  Prop<ImageList*> Images{this, "Images", nullptr};
  Prop<bool> ShowCaptions{this, "ShowCaptions"};  // captions under (or beside) the pictures
  Prop<bool> List{this, "List"};                  // captions beside the pictures
  Prop<bool> Flat{this, "Flat", true};
  Prop<bool> Wrapable{this, "Wrapable", true};
  std::vector<class ToolButton*> Buttons() const;
};

constexpr int16_t tbsButton = 0, tbsCheck = 1, tbsDropDown = 2, tbsSeparator = 3;

class ToolButton : public Control {
 public:
  using Control::Control;
  const char* TypeName() const override { return "ToolButton"; }
  Prop<vb::Action*> Action{this, "Action", nullptr};
  Prop<std::string> Caption{this, "Caption"};
  Prop<std::string> Hint{this, "Hint"};
  Prop<int32_t> ImageIndex{this, "ImageIndex", -1};
  Prop<int16_t> Style{this, "Style", tbsButton};
  Prop<bool> Down{this, "Down"};
  Prop<vb::PopupMenu*> DropdownMenu{this, "DropdownMenu", nullptr};

  std::string ShownCaption() const;
  std::string ShownHint() const;
  int32_t ShownImageIndex() const;
  bool ShownDown() const;
  bool ShownEnabled() const;
  bool ShownVisible() const;

 protected:
  void OnUserClick() override;
};

// The first usable action or menu item of the form whose shortcut is `shortcut` ("Ctrl+O"), run as the
// key would: returns whether one ran.
bool RunShortCut(Form& form, std::string_view shortcut);

// Opens `menu` over `over` (the right button's menu).
void PopupAt(PopupMenu& menu, Control& over, double X, double Y);

}  // namespace vb
