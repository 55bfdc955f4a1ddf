// The first start of each version of the suite, as a small set-up wizard in one window: a welcome page,
// the licence agreement (the text of license.txt, 同意する / 同意しない, 次へ only once agreed, 印刷 the text
// shown as a PDF to the printer, the choice of an icon on the desktop and of an entry in the user's own
// applications menu), a summary of what the first start sets up, and a finish page. The acceptance is
// kept in the home folder with the version; leaving before the finish page (after a question) declines,
// which ends the program.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "setup/license_print.h"

namespace setup {

class License_F_Form : public vb::Form {
 public:
  License_F_Form();

  // The pages, one shown at a time.
  vb::Frame TabSheet01{this, "TabSheet01"};
  vb::Frame TabSheet02{this, "TabSheet02"};
  vb::Frame TabSheet06{this, "TabSheet06"};
  vb::Frame TabSheet08{this, "TabSheet08"};

  // Welcome.
  vb::PictureBox Image1{TabSheet01, "Image1"};
  vb::Label Label_01_01{TabSheet01, "Label_01_01"};
  vb::TextBox Memo01{TabSheet01, "Memo01"};
  // The agreement.
  vb::PictureBox Image_02_Head{TabSheet02, "Image_02_Head"};
  vb::Line Line_02_Head{TabSheet02, "Line_02_Head"};
  vb::Label Label_02_Title{TabSheet02, "Label_02_Title"};
  vb::Label Label_02_Sub{TabSheet02, "Label_02_Sub"};
  vb::TextBox Memo02{TabSheet02, "Memo02"};
  vb::OptionButton RadioButton_02_Yes{TabSheet02, "RadioButton_02_Yes"};
  vb::OptionButton RadioButton_02_No{TabSheet02, "RadioButton_02_No"};
  vb::CheckBox CheckBox_05_DesktopIcon{TabSheet02, "CheckBox_05_DesktopIcon"};
  vb::CheckBox CheckBox_05_QuickIcon{TabSheet02, "CheckBox_05_QuickIcon"};
  // Ready: what the first start sets up.
  vb::PictureBox Image_06_Head{TabSheet06, "Image_06_Head"};
  vb::Line Line_06_Head{TabSheet06, "Line_06_Head"};
  vb::Label Label_06_Title{TabSheet06, "Label_06_Title"};
  vb::Label Label_06_01{TabSheet06, "Label_06_01"};
  vb::Label Label18{TabSheet06, "Label18"};
  vb::TextBox Memo06{TabSheet06, "Memo06"};
  // Finish.
  vb::PictureBox Image9{TabSheet08, "Image9"};
  vb::Label Label_08_01{TabSheet08, "Label_08_01"};
  vb::Label Label_08_02{TabSheet08, "Label_08_02"};
  vb::Label Label19{TabSheet08, "Label19"};

  vb::CommandButton Button_印刷{this, "Button_印刷"};
  vb::CommandButton Button_Prev{this, "Button_Prev"};
  vb::CommandButton Button_Next{this, "Button_Next"};
  vb::CommandButton Button_Cansel{this, "Button_Cansel"};

  // Where the acceptance is kept and the desktop entry is copied from; set by Open_License_F.
  std::filesystem::path Home;
  std::filesystem::path Applications_Folder;
  T_TextPrintClass Printer;
  // Set on the finish page (and by the program's own close): closing then asks nothing.
  bool CloseAllowed = false;

  // The page shown: 0 welcome, 1 agreement, 2 ready, 3 finish.
  int Active_Page() const { return active_page_; }
  void Activate_Page(int page);

  void TabSheet01Show();
  void TabSheet02Show();
  void TabSheet06Show();
  void TabSheet08Show();
  void FillSummary();
  void Button_NextClick();
  void Button_PrevClick();
  void Button_CanselClick();
  void Button_印刷Click();
  void FormQueryUnload(int16_t& Cancel);

 private:
  // Stores the acceptance and makes the chosen entries; false (the user told why) when the acceptance
  // cannot be stored.
  bool Install();
  // Puts the suite's MRX6 entry into `folder`, each step a line of the set-up log; false when it is not
  // there afterwards.
  bool Save_Entry(const std::filesystem::path& folder);
  void Make_Desktop_Entry();
  void Make_Menu_Entry();
  std::vector<vb::Frame*> Pages() { return {&TabSheet01, &TabSheet02, &TabSheet06, &TabSheet08}; }
  int active_page_ = 0;
};

inline auto& License_F = vb::DefaultInstance<License_F_Form>("License_F");

// The licence form's English captions; acts only when the suite's language choice (vb::UiLanguage) is
// English, whatever the program's language tables say, since the form comes before they are set up.
void Lang_License_F();

// The version the user last accepted the agreement for, "" when never (<home>/LicenseAccepted.txt).
std::string Accepted_License_Version(const std::filesystem::path& home);

// The XDG desktop folder: XDG_DESKTOP_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config), else
// ~/Desktop.
std::filesystem::path Desktop_Folder();

// The user's own applications menu folder: $XDG_DATA_HOME/applications, else ~/.local/share/applications.
std::filesystem::path User_Menu_Folder();

// Loads the agreement (the file `license`; an empty memo when there is none) into the form and shows it
// on its welcome page, 同意しない chosen. `applications` is the folder holding the suite's desktop entries.
void Open_License_F(const std::filesystem::path& home, const std::filesystem::path& license,
                    const std::filesystem::path& applications, int16_t modal);

// On the first start of this version: shows the wizard modally and returns whether the user agreed
// (then the acceptance is stored). True at once when this version was accepted before.
bool License_Check(const std::filesystem::path& home, const std::filesystem::path& license,
                   const std::filesystem::path& applications);

// The same for the running program: license.txt shipped with it (vb::Find_Shipped_File) and the
// desktop entries in <program folder>/../share/applications.
bool License_Check(const std::filesystem::path& home);

}  // namespace setup
