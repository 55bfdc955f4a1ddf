// What both of MRX6's walks do alike: the screens a new shop goes through before its first item, and the
// waits on the programs MRX6 starts.
#pragma once
#include <functional>
#include <map>
#include <string>

class QWidget;

namespace walk {

class Hands;

void Agree_Licence(Hands& h);
void Make_Specification(Hands& h);
void Make_Job(Hands& h, QWidget* menu);
// The main menu once it stands, with no message left open, photographed: null when it never came.
QWidget* Main_Menu(Hands& h);
void Transfer_To_Ruza(Hands& h);
// The entry form opened from the main menu after a transfer, which loaded its items into the form drawn
// for no one: a blank sketch without a size box, photographed into `shot`.
QWidget* Entry_Opens_Blank(Hands& h, const std::string& shot);
void Wait_For_Ruza(Hands& h, bool transferred);

// The widget with the keyboard's focus, by the name of it or of its nearest named parent.
std::string Focus_Name();
// "Form.Control(3)" -> 3, or -1.
int Index_Of(const std::string& name);
// Whether the file comes to hold the text within `seconds`.
bool Wait_File(const std::string& path, const std::string& text, double seconds);
// Waits for a started program's walk to write its end; a program that has ended without it (a crash, or
// a close its walk did not see) is not waited for.
bool Wait_Walk_End(const std::string& log, double seconds);
// Closes an editor with its 戻る.
void Close_Editor(Hands& h, const std::string& form);
// A new set in one of the 仕様 editors: its name, the values, 仕様追加; the list then names it.
void New_Set(Hands& h, const std::string& menu_button, const std::string& form, const std::string& name,
             const std::function<void()>& values, const std::string& shot);
// Each of the combo boxes gets its first entry (the shop takes the first of each list).
void First_Entries(Hands& h, const std::string& form, const std::string& control, int from, int to);

// 登録 of the item on the entry form: the question asked, answered with its first button (yes).
void Register_Item(Hands& h, const std::string& key, const std::string& question);
// What the entry form shows of the item on it: each size box's text by its number (the quantity's too) and
// the ink of its sketch, photographed into `shot`.
struct Item_Shown {
  std::map<int, std::string> sizes;
  long sketch_ink = 0;
};
Item_Shown Shown_Item(Hands& h, const std::string& shot);
// 修正・削除 and 選　択 of the newest item, as a shop corrects what it has just registered: the form shows
// it as it was entered, the same sizes and the same sketch, and offers to store it as a modification
// (`modify`, the 登録 button's caption for a loaded item).
void Load_For_Correction(Hands& h, const Item_Shown& entered, const std::string& modify);
// 展開図 of the item on the entry form: the plates, the trace and the areas as the window shows them.
void Develop_Item(Hands& h, const std::string& key);

}  // namespace walk
