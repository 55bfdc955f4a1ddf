#include "setup/license_form.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "mrx6/common/form_captions.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/process/printers.h"
#include "platform/process/suite_layout.h"
#include "platform/text/ui_language.h"
#include "setup/home_setup.h"
#include "setup/program_version.h"

namespace setup {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAcceptanceFile = "LicenseAccepted.txt";
constexpr const char* kDesktopEntry = "helmcam-mrx6.desktop";
// The name the entry shows (its Name=), which the log gives with it.
constexpr const char* kEntryName = "MRX6";
// Pixels of the designed layout in twips.
constexpr double kTw = 15;

constexpr std::array kLicense_F_English{
    mrx6::Title("License agreement"),
    mrx6::Cap("Label_02_Title", "License agreement"),
    mrx6::Cap("Label_02_Sub", "Please read the following important information before continuing."),
    mrx6::Cap("RadioButton_02_Yes", "I agree"),
    mrx6::Cap("RadioButton_02_No", "I do not agree"),
    mrx6::Cap("CheckBox_05_DesktopIcon", "Create an icon on the desktop."),
    mrx6::Cap("Button_印刷", "Print"),
    mrx6::Cap("Button_Next", "Next"),
    mrx6::Cap("Button_Cansel", "Cancel"),
};

// The lines of a text as the memo shows them (CR LF or LF between lines, no line after a final break).
std::vector<std::string> Text_Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The agreement is shown before the program sets its language up (a declined agreement ends the program
// before that), so it asks the suite's language choice itself.
bool English() { return vb::UiLanguage() == vb::Ui_Language::English; }

std::string Expand_Home(std::string value) {
  const char* home = std::getenv("HOME");
  if (value.rfind("$HOME", 0) == 0) value = std::string(home ? home : "") + value.substr(5);
  return value;
}

}  // namespace

License_F_Form::License_F_Form() {
  Caption = "使用許諾契約書の同意";
  BorderStyle = vb::vbFixedSingle;
  Move(0, 0, 502 * kTw + vb::kFormFrameWidth, 391 * kTw + vb::kFormFrameHeight);
  Label_02_Title.Caption = "使用許諾契約書の同意";
  Label_02_Title.Move(8 * kTw, 12 * kTw, 400 * kTw, 16 * kTw);
  Label_02_Sub.Caption = "続行する前に以下の重要な情報をお読みください。";
  Label_02_Sub.Move(24 * kTw, 31 * kTw, 400 * kTw, 16 * kTw);
  Memo02.MultiLine = true;
  Memo02.ScrollBars = 2;
  Memo02.Move(23 * kTw, (65 + 56) * kTw, 453 * kTw, 152 * kTw);
  RadioButton_02_Yes.Caption = "同意する";
  RadioButton_02_Yes.Move(24 * kTw, (65 + 223) * kTw, 200 * kTw, 17 * kTw);
  RadioButton_02_No.Caption = "同意しない";
  RadioButton_02_No.Move(23 * kTw, (65 + 246) * kTw, 200 * kTw, 17 * kTw);
  CheckBox_05_DesktopIcon.Caption = "デスクトップ上にアイコンを作成する。";
  CheckBox_05_DesktopIcon.Move(236 * kTw, (65 + 223) * kTw, 266 * kTw, 17 * kTw);
  const double buttons_top = (347 + 10) * kTw;
  Button_印刷.Caption = "印刷";
  Button_印刷.Move(136 * kTw, buttons_top, 82 * kTw, 25 * kTw);
  Button_Next.Caption = "次へ";
  Button_Next.Default = true;
  Button_Next.Move(312 * kTw, buttons_top, 81 * kTw, 25 * kTw);
  Button_Cansel.Caption = "キャンセル";
  Button_Cansel.Cancel = true;
  Button_Cansel.Move(415 * kTw, buttons_top, 75 * kTw, 25 * kTw);

  Load = [] { Lang_License_F(); };
  RadioButton_02_Yes.Click = [this] { TabSheet02Show(); };
  RadioButton_02_No.Click = [this] { TabSheet02Show(); };
  Button_Next.Click = [this] { Button_NextClick(); };
  Button_Cansel.Click = [this] { Button_CanselClick(); };
  Button_印刷.Click = [this] { Button_印刷Click(); };
}

void Lang_License_F() {
  if (English()) mrx6::Apply_English_Captions(*License_F, kLicense_F_English);
}

void License_F_Form::TabSheet02Show() { Button_Next.Enabled = RadioButton_02_Yes.Value; }

void License_F_Form::Button_NextClick() {
  if (!RadioButton_02_Yes.Value) return;  // Enter does nothing until the agreement is chosen
  {
    std::ofstream out(Home / kAcceptanceFile, std::ios::binary | std::ios::trunc);
    out << Suite_Version() << "\n";
    if (!out.flush()) {
      const std::string file = (Home / kAcceptanceFile).string();
      vb::MsgBox(English() ? "The licence acceptance cannot be stored in " + file
                           : "使用許諾への同意を保存できません: " + file,
                 vb::vbCritical);
      return;
    }
  }
  if (CheckBox_05_DesktopIcon.Value == vb::vbChecked) Make_Desktop_Entry();
  vb::Unload(*this);
}

bool License_F_Form::Save_Entry(const fs::path& folder) {
  const fs::path entry = Applications_Folder / kDesktopEntry;
  std::error_code ec;
  if (!fs::is_regular_file(entry, ec)) {
    Append_Setup_Log(Home, {"NG : File Not Found : " + entry.string()});
    return false;
  }
  const fs::path link = folder / kDesktopEntry;
  fs::create_directories(folder, ec);
  ec.clear();
  fs::copy_file(entry, link, fs::copy_options::overwrite_existing, ec);
  // A launcher on the desktop is started only when it may be executed.
  if (!ec && chmod(link.c_str(), 0755) != 0) ec = std::error_code(errno, std::generic_category());
  Append_Setup_Log(Home, {(ec ? "NG : Short Cut File Save : " : "OK : Short Cut File Save : ") + link.string()});
  if (ec)
    vb::MsgBox((English() ? "The icon cannot be made in " : "アイコンを作成できません: ") + folder.string() + ": " +
                   ec.message(),
               vb::vbExclamation);
  return !ec;
}

void License_F_Form::Make_Desktop_Entry() {
  const bool saved = Save_Entry(Desktop_Folder());
  Append_Setup_Log(Home, {(saved ? "OK : ShortCut : " : "NG : ShortCut : ") +
                          (Applications_Folder / kDesktopEntry).string() + " " + kEntryName});
}

void License_F_Form::Button_CanselClick() { vb::Unload(*this); }

void License_F_Form::Button_印刷Click() {
  // The text the user reads is the text printed, wherever the program was started from.
  Printer.Lines = Text_Lines(Memo02.Text);
  try {
    Printer.Print();
    Append_Setup_Log(Home, {"OK : Print : " + Printer.PrintedTo + " license.txt"});
  } catch (const helmcam::Error& e) {
    vb::MsgBox(e.what(), vb::vbExclamation);
  }
}

std::string Accepted_License_Version(const fs::path& home) {
  std::ifstream in(home / kAcceptanceFile);
  std::string version;
  std::getline(in, version);
  if (!version.empty() && version.back() == '\r') version.pop_back();
  return version;
}

fs::path Desktop_Folder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  const fs::path user = home && *home ? home : ".";
  const fs::path dirs = (config && *config ? fs::path(config) : user / ".config") / "user-dirs.dirs";
  std::ifstream in(dirs);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("XDG_DESKTOP_DIR=", 0) != 0) continue;
    std::string value = line.substr(16);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty()) return Expand_Home(value);
  }
  return user / "Desktop";
}

void Open_License_F(const fs::path& home, const fs::path& license, const fs::path& applications, int16_t modal) {
  License_F_Form& form = *License_F;
  vb::Load(form);
  form.Home = home;
  form.Applications_Folder = applications;
  std::error_code ec;
  const bool found = !license.empty() && fs::is_regular_file(license, ec);
  form.Memo02.Text = found ? vb::ReadTextFile(license) : std::string();
  Append_Setup_Log(home, {(found ? "OK : File Found : " : "NG : File Not Found : ") + license.string()});
  form.RadioButton_02_No.Value = true;
  form.CheckBox_05_DesktopIcon.Value = vb::vbChecked;
  form.TabSheet02Show();
  form.Show(modal);
}

bool License_Check(const fs::path& home, const fs::path& license, const fs::path& applications) {
  if (Accepted_License_Version(home) == Suite_Version()) return true;
  Open_License_F(home, license, applications, vb::vbModal);
  // Closing the window without 次へ declines, as キャンセル does.
  if (vb::Forms::IsLoaded("License_F")) vb::Unload(*License_F);
  // Agreeing is what stored this version.
  return Accepted_License_Version(home) == Suite_Version();
}

bool License_Check(const fs::path& home) {
  const fs::path own = vb::Own_Program_Folder();
  fs::path license = vb::Find_Shipped_File("license.txt", own);
  // Missing everywhere: the log names the installation's place for it.
  if (license.empty()) license = Shared_Resources_Folder() / "license.txt";
  return License_Check(home, license,
                       (own / ".." / "share" / "applications").lexically_normal());
}

}  // namespace setup
