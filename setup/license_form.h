// The licence agreement a user accepts on the first start of each version of the suite: the text of
// license.txt, 同意する / 同意しない (次へ only once agreed), 印刷 (the text shown, as a PDF to the printer),
// and the choice of an icon on the desktop. The acceptance is kept in the home folder with the version;
// declining ends the program.
#pragma once
#include <filesystem>
#include <string>

#include "platform/forms/form.h"
#include "setup/license_print.h"

namespace setup {

class License_F_Form : public vb::Form {
 public:
  License_F_Form();

  vb::Label Label_02_Title{this, "Label_02_Title"};
  vb::Label Label_02_Sub{this, "Label_02_Sub"};
  vb::TextBox Memo02{this, "Memo02"};
  vb::OptionButton RadioButton_02_Yes{this, "RadioButton_02_Yes"};
  vb::OptionButton RadioButton_02_No{this, "RadioButton_02_No"};
  vb::CheckBox CheckBox_05_DesktopIcon{this, "CheckBox_05_DesktopIcon"};
  vb::CommandButton Button_印刷{this, "Button_印刷"};
  vb::CommandButton Button_Next{this, "Button_Next"};
  vb::CommandButton Button_Cansel{this, "Button_Cansel"};

  // Where the acceptance is kept and the desktop entry is copied from; set by Open_License_F.
  std::filesystem::path Home;
  std::filesystem::path Applications_Folder;
  T_TextPrintClass Printer;

  void TabSheet02Show();
  void Button_NextClick();
  void Button_CanselClick();
  void Button_印刷Click();

 private:
  // Puts the suite's MRX6 entry into `folder`, each step a line of the set-up log; false when it is not
  // there afterwards.
  bool Save_Entry(const std::filesystem::path& folder);
  void Make_Desktop_Entry();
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

// Loads the agreement (the file `license`; an empty memo when there is none) into the form and shows it,
// 同意しない chosen. `applications` is the folder holding the suite's desktop entries.
void Open_License_F(const std::filesystem::path& home, const std::filesystem::path& license,
                    const std::filesystem::path& applications, int16_t modal);

// On the first start of this version: shows the agreement modally and returns whether the user agreed
// (then the acceptance is stored). True at once when this version was accepted before.
bool License_Check(const std::filesystem::path& home, const std::filesystem::path& license,
                   const std::filesystem::path& applications);

// The same for the running program: license.txt shipped with it (vb::Find_Shipped_File) and the
// desktop entries in <program folder>/../share/applications.
bool License_Check(const std::filesystem::path& home);

}  // namespace setup
