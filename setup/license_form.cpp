/*
 * Runs the first-start licence wizard and records the agreed suite version in the home folder.
 * License_Check opens the form only when the stored version differs from the running one;
 * Open_License_F loads it, hands it the paths and the agreement text, and then shows it. The
 * buttons walk through the pages with Activate_Page, and active_page_ decides what the Next button
 * does. Leaving the summary page runs Install, which stores the version first and then makes the
 * chosen icons. The outcome goes back through the stored file, not the form: License_Check reads
 * it again after the modal window returns. CloseAllowed tells whether closing asks the user first.
 */
#include "setup/license_form.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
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

// Lies in the home folder and holds one line, the suite version: Install writes it and
// Accepted_License_Version reads it. After an update the stored version no longer matches, so the
// agreement is asked for again.
constexpr const char* kAcceptanceFile = "LicenseAccepted.txt";
// The name of both the installation's entry and its copies, so making an icon again replaces the
// earlier copy instead of adding a second one.
constexpr const char* kDesktopEntry = "helmcam-mrx6.desktop";
// The name the entry shows (its Name=), which the log gives with it.
constexpr const char* kEntryName = "MRX6";
// Pixels of the designed layout in twips.
constexpr double kTw = 15;

// English captions by control name, put over the Japanese ones of the constructor by
// Lang_License_F. Texts that contain the product or version are built in Load instead, and the
// later pages rename Button_Next themselves.
constexpr std::array kLicense_F_English{
    mrx6::Cap("Label_02_Title", "License agreement"),
    mrx6::Cap("Label_02_Sub", "Please read the following important information before continuing."),
    mrx6::Cap("RadioButton_02_Yes", "I agree"),
    mrx6::Cap("RadioButton_02_No", "I do not agree"),
    mrx6::Cap("CheckBox_05_DesktopIcon", "Create an icon on the desktop."),
    mrx6::Cap("CheckBox_05_QuickIcon", "Create a Quick Launch icon."),
    mrx6::Cap("Label_06_Title", "Ready to Install"),
    mrx6::Cap("Label18", "Click Install to continue with the installation, or click Back to review or change any settings."),
    mrx6::Cap("Label19", "Click Finish to exit Setup."),
    mrx6::Cap("Button_印刷", "Print"),
    mrx6::Cap("Button_Prev", "Back"),
    mrx6::Cap("Button_Next", "Next"),
    mrx6::Cap("Button_Cansel", "Cancel"),
};

// The product as the pages name it: " MRX6" and " MRX6 <version> ".
std::string App_Label() { return " MRX6"; }
// The blanks at both ends belong to the text: Load joins it to words that have none, as in "This
// will install" + " MRX6 <version> " + "on your computer."
std::string Title_Text() { return " MRX6 " + Suite_Version() + " "; }

// The lines of a text as the memo shows them (CR LF or LF between lines, no line after a final break).
std::vector<std::string> Text_Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // getline cuts at the LF only, so a CR LF line still ends in CR here. "a\r\nb\n" gives the two
    // lines "a" and "b".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The wizard's pictures: an orange sweep down the left edge with a software box, a disc, an arrow and a
// computer, drawn into the picture box (twips).
void Draw_Banner(vb::PictureBox& p) {
  p.AutoRedraw = true;
  p.Cls();
  const double w = p.Width, h = p.Height;
  constexpr int kBands = 24;
  // The green part falls from 170 in the first band to 103 in the last (70 * 23 / 24 is 67 in
  // whole numbers), which turns the orange darker downwards. Each band reaches one pixel into the
  // next, so rounding leaves no white gap between them.
  for (int i = 0; i < kBands; ++i) {
    const int g = 170 - 70 * i / kBands;
    p.Box(0, h * i / kBands, w, h * (i + 1) / kBands + kTw, vb::RGB(255, g, 30 - 30 * i / kBands), true);
  }
  // Solid fill in VB's numbering. The circles take their inside from FillStyle and FillColor, so
  // the colour has to be set before each circle, while a filled Box takes it from its own
  // argument.
  p.state.FillStyle = 0;
  // The software box.
  p.state.FillColor = vb::RGB(255, 250, 240);
  p.Box(22 * kTw, 120 * kTw, 72 * kTw, 185 * kTw, vb::RGB(255, 250, 240), true);
  p.Box(22 * kTw, 120 * kTw, 72 * kTw, 185 * kTw, vb::RGB(120, 60, 0));
  // The disc.
  p.state.FillColor = vb::RGB(230, 235, 245);
  p.Circle(80 * kTw, 190 * kTw, 20 * kTw, vb::RGB(90, 90, 110));
  p.state.FillColor = vb::RGB(255, 140, 0);
  // Drawn after the larger circle, since it lies on top of it as the hub.
  p.Circle(80 * kTw, 190 * kTw, 5 * kTw, vb::RGB(90, 90, 110));
  // The arrow towards the computer.
  p.state.DrawWidth = 3;
  p.Line(59 * kTw, 220 * kTw, 59 * kTw, 250 * kTw, vb::vbWhite);
  p.Line(50 * kTw, 240 * kTw, 59 * kTw, 252 * kTw, vb::vbWhite);
  p.Line(68 * kTw, 240 * kTw, 59 * kTw, 252 * kTw, vb::vbWhite);
  // Back to a thin line, because the outlines drawn when the form is loaded again use this width
  // too.
  p.state.DrawWidth = 1;
  // The computer.
  p.Box(30 * kTw, 262 * kTw, 88 * kTw, 300 * kTw, vb::RGB(60, 60, 70), true);
  p.Box(35 * kTw, 266 * kTw, 83 * kTw, 295 * kTw, vb::RGB(140, 200, 255), true);
  p.Box(50 * kTw, 300 * kTw, 68 * kTw, 306 * kTw, vb::RGB(60, 60, 70), true);
  p.Box(38 * kTw, 306 * kTw, 80 * kTw, 310 * kTw, vb::RGB(60, 60, 70), true);
}

// The header picture of the agreement and summary pages: a software box, a disc and a monitor.
void Draw_Header_Picture(vb::PictureBox& p) {
  p.AutoRedraw = true;
  p.Cls();
  p.Box(6 * kTw, 8 * kTw, 28 * kTw, 36 * kTw, vb::RGB(255, 150, 30), true);
  p.Box(6 * kTw, 8 * kTw, 28 * kTw, 36 * kTw, vb::RGB(120, 60, 0));
  p.Box(32 * kTw, 14 * kTw, 56 * kTw, 32 * kTw, vb::RGB(60, 60, 70), true);
  p.Box(34 * kTw, 16 * kTw, 54 * kTw, 30 * kTw, vb::RGB(140, 200, 255), true);
  p.Box(40 * kTw, 46 * kTw, 58 * kTw, 50 * kTw, vb::RGB(60, 60, 70), true);
  p.Box(46 * kTw, 32 * kTw, 52 * kTw, 46 * kTw, vb::RGB(60, 60, 70), true);
  p.state.FillStyle = 0;
  p.state.FillColor = vb::RGB(230, 235, 245);
  p.Circle(28 * kTw, 42 * kTw, 9 * kTw, vb::RGB(90, 90, 110));
  // Back to transparent, VB's default. The outline of the software box above is drawn with
  // whatever style is set, and on a second load a solid one would paint over the orange inside.
  p.state.FillStyle = 1;
}

// The agreement is shown before the program sets its language up (a declined agreement ends the program
// before that), so it asks the suite's language choice itself.
bool English() { return vb::UiLanguage() == vb::Ui_Language::English; }
// The language is asked at each call, so a text follows the choice in force when it is set, not
// the one at program start.
const char* Say(const char* japanese, const char* english) { return English() ? english : japanese; }

// Replaces only a leading $HOME, whose length is the 5 cut off: with HOME=/home/u, "$HOME/Desktop"
// becomes "/home/u/Desktop". Other values come back unchanged.
std::string Expand_Home(std::string value) {
  const char* home = std::getenv("HOME");
  if (value.rfind("$HOME", 0) == 0) value = std::string(home ? home : "") + value.substr(5);
  return value;
}

}  // namespace

// Sets up what stays the same for every load: layout, Japanese captions and handlers. Positions
// are design pixels times kTw. The inner height of 391 is 347 for the page and 44 for the button
// row beneath it. Texts that depend on language or version wait for Load.
License_F_Form::License_F_Form() {
  BorderStyle = vb::vbFixedSingle;
  BackColor = vb::vbWhite;
  Move(0, 0, 502 * kTw + vb::kFormFrameWidth, 391 * kTw + vb::kFormFrameHeight);
  // The pages share one rectangle and lie on top of each other; Activate_Page makes one of them
  // visible at a time.
  for (vb::Frame* page : Pages()) {
    page->BorderStyle = 0;
    page->BackColor = vb::vbWhite;
    page->Move(0, 0, 502 * kTw, 347 * kTw);
  }

  Image1.BorderStyle = 0;
  Image1.Move(0, 0, 118 * kTw, 347 * kTw);
  Label_01_01.FontBold = true;
  Label_01_01.FontSize = 14;
  Label_01_01.WordWrap = true;
  Label_01_01.Move(136 * kTw, 16 * kTw, 350 * kTw, 49 * kTw);
  Memo01.MultiLine = true;
  Memo01.Locked = true;
  Memo01.BackColor = vb::vbWhite;
  Memo01.BorderStyle = 0;  // the welcome text stands on the white page, unframed
  Memo01.Move(136 * kTw, 88 * kTw, 329 * kTw, 185 * kTw);

  Label_02_Title.Caption = "使用許諾契約書の同意";
  Label_02_Title.FontBold = true;
  Label_02_Title.Move(8 * kTw, 12 * kTw, 400 * kTw, 16 * kTw);
  Label_02_Sub.Caption = "続行する前に以下の重要な情報をお読みください。";
  Label_02_Sub.Move(24 * kTw, 31 * kTw, 400 * kTw, 16 * kTw);
  Memo02.MultiLine = true;
  Memo02.ScrollBars = 2;
  // The 65 is the height of the white header, where the dividing line stands. The second number
  // counts from there, so this memo begins 121 pixels below the top of the page.
  Memo02.Move(23 * kTw, (65 + 56) * kTw, 453 * kTw, 152 * kTw);
  RadioButton_02_Yes.Caption = "同意する";
  RadioButton_02_Yes.Move(24 * kTw, (65 + 223) * kTw, 200 * kTw, 17 * kTw);
  RadioButton_02_No.Caption = "同意しない";
  RadioButton_02_No.Move(23 * kTw, (65 + 246) * kTw, 200 * kTw, 17 * kTw);
  CheckBox_05_DesktopIcon.Caption = "デスクトップ上にアイコンを作成する。";
  CheckBox_05_DesktopIcon.Move(230 * kTw, (65 + 223) * kTw, 266 * kTw, 17 * kTw);
  CheckBox_05_QuickIcon.Caption = "クイック起動アイコンを作成する。";
  CheckBox_05_QuickIcon.Move(230 * kTw, (65 + 246) * kTw, 266 * kTw, 17 * kTw);

  for (vb::PictureBox* head : {&Image_02_Head, &Image_06_Head}) {
    head->BorderStyle = 0;
    head->BackColor = vb::vbWhite;
    head->Move(426 * kTw, 0, 60 * kTw, 60 * kTw);
  }
  // The white header stands apart from the page's body.
  for (vb::Line* line : {&Line_02_Head, &Line_06_Head}) {
    line->X1 = 4 * kTw;
    line->X2 = 498 * kTw;
    line->Y1 = 65 * kTw;
    line->Y2 = 65 * kTw;
    line->BorderColor = vb::RGB(160, 160, 160);
  }
  Label_06_Title.Caption = "インストール準備完了";
  Label_06_Title.FontBold = true;
  Label_06_Title.Move(8 * kTw, 12 * kTw, 400 * kTw, 16 * kTw);
  Label_06_01.WordWrap = true;
  Label_06_01.Move(24 * kTw, 31 * kTw, 396 * kTw, 28 * kTw);
  Label18.Caption = "インストールを継続するには「インストール」を、設定の確認や変更を行うには「戻る」をクリックしてください。";
  Label18.WordWrap = true;
  Label18.Move(23 * kTw, (65 + 24) * kTw, 405 * kTw, 32 * kTw);
  Memo06.MultiLine = true;
  Memo06.ScrollBars = 2;
  Memo06.Locked = true;
  Memo06.Move(23 * kTw, (65 + 72) * kTw, 453 * kTw, 152 * kTw);

  Image9.BorderStyle = 0;
  Image9.Move(0, 0, 118 * kTw, 347 * kTw);
  Label_08_01.FontBold = true;
  Label_08_01.FontSize = 14;
  Label_08_01.WordWrap = true;
  Label_08_01.Move(144 * kTw, 24 * kTw, 342 * kTw, 58 * kTw);
  Label_08_02.WordWrap = true;
  // Three lines, down to the closing line below it.
  Label_08_02.Move(144 * kTw, 103 * kTw, 305 * kTw, 45 * kTw);
  Label19.Caption = "セットアップを終了するには「完了」をクリックしてください。";
  // As wide as the title above it, on two lines where the text needs them.
  Label19.WordWrap = true;
  Label19.Move(144 * kTw, 148 * kTw, 342 * kTw, 34 * kTw);

  // The pages are white, and so is what stands on them: the labels show the page through.
  for (vb::Control* c : Controls()) {
    const std::string kind = c->TypeName();
    if (kind == "OptionButton" || kind == "CheckBox") c->BackColor = vb::vbWhite;
    if (auto* label = dynamic_cast<vb::Label*>(c)) label->BackStyle = 0;
  }

  const double buttons_top = (347 + 10) * kTw;
  Button_印刷.Caption = "印刷";
  Button_印刷.Move(136 * kTw, buttons_top, 82 * kTw, 25 * kTw);
  Button_Prev.Caption = "戻る";
  Button_Prev.Move(224 * kTw, buttons_top, 82 * kTw, 25 * kTw);
  Button_Next.Caption = "次へ";
  // Enter presses the Default button, so a click can arrive without the mouse; Button_NextClick
  // checks the agreement itself for that reason.
  Button_Next.Default = true;
  Button_Next.Move(312 * kTw, buttons_top, 81 * kTw, 25 * kTw);
  Button_Cansel.Caption = "キャンセル";
  // Esc presses this button and so leads to the same question as closing the window.
  Button_Cansel.Cancel = true;
  Button_Cansel.Move(415 * kTw, buttons_top, 75 * kTw, 25 * kTw);

  // Runs at each load, so it must bring back whatever an earlier run changed. The captions are
  // applied before the first page is activated, because the pages may rename the buttons
  // afterwards.
  Load = [this] {
    // An earlier run that was finished, or closed by License_Check, left this true, and the new
    // window would then close without asking.
    CloseAllowed = false;
    Caption = Title_Text() + Say("セットアップ", "Setup");
    Label_01_01.Caption = English() ? "Welcome to the" + App_Label() + " Setup Wizard"
                                    : App_Label() + "セットアップウィザードの開始";
    Memo01.Text = English() ? "This will install" + Title_Text() + "on your computer.\n\n"
                              "It is recommended that you close all other applications before continuing.\n\n"
                              "Click Next to continue, or Cancel to exit Setup."
                            : "このプログラムはご使用のコンピューターへ" + Title_Text() + "をインストールします。\n\n"
                              "続行する前に他のアプリケーションをすべて終了してください。\n\n"
                              "続行するのは「次へ」、セットアップを終了するには「キャンセル」をクリックしてください。";
    Label_08_01.Caption = English() ? "Completing the" + App_Label() + " Setup Wizard"
                                    : App_Label() + " セットアップウィザードの完了";
    Label_08_02.Caption = English() ? "Setup has finished installing" + Title_Text() +
                                          "on your computer. The application may be launched by selecting the installed icons."
                                    : "ご使用のコンピューターへ " + Title_Text() +
                                          " がセットアップされました。アプリケーションを実行するには"
                                          "インストールされたアイコンを選択してください。";
    Lang_License_F();
    Draw_Banner(Image1);
    Draw_Banner(Image9);
    Draw_Header_Picture(Image_02_Head);
    Draw_Header_Picture(Image_06_Head);
    // A wizard loaded again starts afresh.
    Button_Cansel.Visible = true;
    // No page is active yet. Without this, a wizard last left on page 0 would take
    // Activate_Page(0) for a repeat and skip the set-up of its buttons.
    active_page_ = -1;
    Activate_Page(0);
  };
  QueryUnload = [this](int16_t& Cancel, int16_t) { FormQueryUnload(Cancel); };
  // Choosing (also from code, as the wizard opens) counts on the agreement's page only.
  RadioButton_02_Yes.Click = [this] { if (active_page_ == 1) TabSheet02Show(); };
  RadioButton_02_No.Click = [this] { if (active_page_ == 1) TabSheet02Show(); };
  Button_Next.Click = [this] { Button_NextClick(); };
  Button_Prev.Click = [this] { Button_PrevClick(); };
  Button_Cansel.Click = [this] { Button_CanselClick(); };
  Button_印刷.Click = [this] { Button_印刷Click(); };
}

// Does nothing in Japanese, where the constructor's captions stand.
void Lang_License_F() {
  if (English()) mrx6::Apply_English_Captions(*License_F, kLicense_F_English);
}

// Pages count from 0: welcome, agreement, summary, finished. A number outside the range or the
// page already shown changes nothing, so the page's own step runs once per arrival.
void License_F_Form::Activate_Page(int page) {
  const std::vector<vb::Frame*> pages = Pages();
  if (page < 0 || page >= static_cast<int>(pages.size()) || page == active_page_) return;
  active_page_ = page;
  for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->Visible = static_cast<int>(i) == page;
  switch (page) {
    case 0: TabSheet01Show(); break;
    case 1: TabSheet02Show(); break;
    case 2: TabSheet06Show(); break;
    default: TabSheet08Show(); break;
  }
}

// Next is enabled again here because the agreement page may have disabled it; going back with
// 同意しない chosen would otherwise leave the user stuck on the welcome page.
void License_F_Form::TabSheet01Show() {
  Button_Next.Enabled = true;
  Button_Next.Visible = true;
  Button_Prev.Visible = false;
  Button_印刷.Visible = false;
}

// Runs on arrival and also at each click on the two choices, so it only sets states and can be
// repeated freely. The caption is set again because coming back from the summary would leave it at
// "Install".
void License_F_Form::TabSheet02Show() {
  Button_印刷.Visible = true;
  Button_Next.Caption = Say("次へ", "Next");
  // 次へ waits for 同意する; choosing 同意しない again holds it back.
  Button_Next.Enabled = RadioButton_02_Yes.Value;
}

// The summary is built anew at each arrival, so boxes changed after going back show up in it.
void License_F_Form::TabSheet06Show() {
  Button_印刷.Visible = false;
  Button_Next.Enabled = true;
  FillSummary();
  Button_Next.Caption = Say("インストール", "Install");
}

// By now Install has done its work, so there is nothing to go back to or cancel. CloseAllowed lets
// the Finish button and the window's own close end the wizard without a question.
void License_F_Form::TabSheet08Show() {
  Button_Prev.Visible = false;
  Button_Cansel.Visible = false;
  Button_Next.Caption = Say("完了", "Finish");
  CloseAllowed = true;
}

// Only describes what Install will do; nothing is written to disk here.
void License_F_Form::FillSummary() {
  Label_06_01.Caption = English() ? "Setup is now ready to begin installing" + App_Label() + " on your computer."
                                  : "ご使用のコンピューターへ " + App_Label() + "をインストールする準備ができました。";
  // What the first start sets up: the home folder (made and filled before the wizard), the menu folder
  // the quick-launch entry goes to, and the chosen icons. The suite has no further set-up programs, so
  // the summary has no heading for them followed by nothing but blank lines.
  std::vector<std::string> lines{Say("インストール先:", "Destination location:"), "  " + Home.string(), "",
                                 Say("セットアップの種類:", "Setup type:"), Say("  フルインストール", "  Full installation"), "",
                                 Say("スタートメニューフォルダー:", "Start Menu folder:"), "  " + User_Menu_Folder().string(),
                                 "", Say("追加タスク一覧:", "Additional tasks:")};
  // Only a ticked box gets a line. With neither ticked, the heading above stands with nothing
  // listed under it.
  if (CheckBox_05_DesktopIcon.Value == vb::vbChecked)
    lines.push_back(Say("  デスクトップ上にアイコンを作成", "  Create a desktop icon"));
  if (CheckBox_05_QuickIcon.Value == vb::vbChecked)
    lines.push_back(Say("  クイック起動アイコンを作成", "  Create a Quick Launch icon"));
  lines.push_back("");
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  Memo06.Text = text;  // the caret at the start, the memo at its top
}

void License_F_Form::Button_NextClick() {
  switch (active_page_) {
    case 0:
      // Shown here because the agreement page's own step leaves the Back button alone.
      Button_Prev.Visible = true;
      Activate_Page(1);
      return;
    case 1:
      if (!RadioButton_02_Yes.Value) return;  // Enter does nothing until the agreement is chosen
      Activate_Page(2);
      return;
    case 2:
      // When the acceptance cannot be stored the summary stays open, and the user can press
      // Install again or cancel.
      if (!Install()) return;
      Activate_Page(3);
      return;
    default:
      // The Finish button of the last page. That page has set CloseAllowed, so the unload goes
      // through without the question.
      Button_Next.Visible = false;
      vb::Unload(*this);
  }
}

// From the summary (2) the target is 1 and Back stays visible; from the agreement (1) it is 0 and
// Back disappears.
void License_F_Form::Button_PrevClick() {
  const int page = active_page_ - 1;
  Button_Next.Visible = true;
  Button_Prev.Visible = page > 0;
  Activate_Page(page > 0 ? page : 0);
}

// Stores the acceptance before making icons, and only a failure to store it gives false. An icon
// that cannot be made is reported by Save_Entry and does not hold the wizard back, since the
// agreement already counts.
bool License_F_Form::Install() {
  {
    // Truncating replaces the version accepted earlier, so the file holds just the current one.
    std::ofstream out(Home / kAcceptanceFile, std::ios::binary | std::ios::trunc);
    out << Suite_Version() << "\n";
    // One test covers three failures: a file that would not open leaves the stream failed, and so
    // does a write or flush that found no room.
    if (!out.flush()) {
      const std::string file = (Home / kAcceptanceFile).string();
      vb::MsgBox(English() ? "The licence acceptance cannot be stored in " + file
                           : "使用許諾への同意を保存できません: " + file,
                 vb::vbCritical);
      return false;
    }
  }
  if (CheckBox_05_DesktopIcon.Value == vb::vbChecked) Make_Desktop_Entry();
  if (CheckBox_05_QuickIcon.Value == vb::vbChecked) Make_Menu_Entry();
  return true;
}

// Copies the installation's menu entry into `folder`, making the folder if needed, and returns
// whether the copy is in place and executable. The callers log the outcome a second time in their
// own form.
bool License_F_Form::Save_Entry(const fs::path& folder) {
  const fs::path entry = Applications_Folder / kDesktopEntry;
  std::error_code ec;
  // With an error code given, a path that cannot be examined counts as missing instead of
  // throwing. This case is logged without a message to the user.
  if (!fs::is_regular_file(entry, ec)) {
    Append_Setup_Log(Home, {"NG : File Not Found : " + entry.string()});
    return false;
  }
  const fs::path link = folder / kDesktopEntry;
  fs::create_directories(folder, ec);
  // The result of making the folder is dropped on purpose: if it is still missing, the copy fails
  // next, and that reason is the one logged and shown.
  ec.clear();
  // Overwriting lets the entry of a newer version replace the one an earlier set-up left.
  fs::copy_file(entry, link, fs::copy_options::overwrite_existing, ec);
  // A launcher on the desktop is started only when it may be executed.
  if (!ec && chmod(link.c_str(), 0755) != 0) ec = std::error_code(errno, std::generic_category());
  // Logged before the message box, so the line is already in the log while the message waits for
  // the user.
  Append_Setup_Log(Home, {(ec ? "NG : Short Cut File Save : " : "OK : Short Cut File Save : ") + link.string()});
  if (ec)
    vb::MsgBox((English() ? "The icon cannot be made in " : "アイコンを作成できません: ") + folder.string() + ": " +
                   ec.message(),
               vb::vbExclamation);
  return !ec;
}

// Leaves two log lines: first the one from Save_Entry about the file, then this one with the
// source entry and the name it shows.
void License_F_Form::Make_Desktop_Entry() {
  const bool saved = Save_Entry(Desktop_Folder());
  Append_Setup_Log(Home, {(saved ? "OK : ShortCut : " : "NG : ShortCut : ") +
                          (Applications_Folder / kDesktopEntry).string() + " " + kEntryName});
}

// Unlike the desktop line, this one names the target folder first and then the source entry,
// without the shown name.
void License_F_Form::Make_Menu_Entry() {
  const fs::path folder = User_Menu_Folder();
  const bool saved = Save_Entry(folder);
  Append_Setup_Log(Home, {(saved ? "OK : ShortCut : " : "NG : ShortCut : ") + folder.string() + " " +
                          (Applications_Folder / kDesktopEntry).string()});
}

// Asks nothing itself: the unload raises QueryUnload, so the button and the window's close share
// one question.
void License_F_Form::Button_CanselClick() { vb::Unload(*this); }

// Setting Cancel to nonzero keeps the form open. The question is skipped once CloseAllowed is set,
// which the last page does, and License_Check when it closes a leftover window.
void License_F_Form::FormQueryUnload(int16_t& Cancel) {
  if (CloseAllowed) return;
  const int answer =
      English()
          ? vb::MsgBox("Setup is not complete. If you exit now, the program will not be installed.\n\n"
                       "You may run Setup again at another time to complete the installation.\n\nExit Setup?",
                       vb::vbOKCancel | vb::vbQuestion, "Exit Setup")
          : vb::MsgBox("セットアップ作業は完了していません。ここでセットアップを中止するとプログラムはいんすとーるされません。\n\n"
                       "改めてインストールする場合は、もう一度セットアップを実行してください。\n\n"
                       "セットアップを終了しますか？",
                       vb::vbOKCancel | vb::vbQuestion, "セットアップ中止確認");
  // Only OK leaves the wizard; any other answer keeps it open on the same page.
  if (answer != vb::vbOK) Cancel = 1;
}

void License_F_Form::Button_印刷Click() {
  const std::optional<vb::PrintChoice> chosen = vb::ChoosePrinter(Printer.Document_Name());
  // Leaving the printer choice without a printer prints nothing and logs nothing.
  if (!chosen) return;
  Printer.SetPrinter(*chosen);
  // The text the user reads is the text printed, wherever the program was started from.
  Printer.Lines = Text_Lines(Memo02.Text);
  try {
    Printer.Print();
    // Reached only when Print has not thrown, so the log has no OK line for a failed print; the
    // user sees that failure as a message instead.
    Append_Setup_Log(Home, {"OK : Print : " + Printer.PrintedTo + " license.txt"});
  } catch (const helmcam::Error& e) {
    vb::MsgBox(e.what(), vb::vbExclamation);
  }
}

// A missing or empty file gives an empty text, which equals no real version, so a new home needs
// no case of its own in License_Check.
std::string Accepted_License_Version(const fs::path& home) {
  std::ifstream in(home / kAcceptanceFile);
  std::string version;
  std::getline(in, version);
  if (!version.empty() && version.back() == '\r') version.pop_back();
  return version;
}

// XDG_DATA_HOME counts only when not empty. Otherwise HOME=/home/u gives
// /home/u/.local/share/applications, and without HOME the path starts at the current folder.
fs::path User_Menu_Folder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return fs::path(data) / "applications";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "applications";
}

// Looks up the desktop's real folder, which may be renamed or translated, in the XDG user-dirs
// file. With HOME=/home/u, the line XDG_DESKTOP_DIR="$HOME/Arbeit" loses its 16-character key,
// then its quotes, and gives /home/u/Arbeit.
fs::path Desktop_Folder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  const fs::path user = home && *home ? home : ".";
  const fs::path dirs = (config && *config ? fs::path(config) : user / ".config") / "user-dirs.dirs";
  std::ifstream in(dirs);
  for (std::string line; std::getline(in, line);) {
    // A search that may match at position 0 only, so comment lines and the other folders' entries
    // are passed over.
    if (line.rfind("XDG_DESKTOP_DIR=", 0) != 0) continue;
    std::string value = line.substr(16);
    // The length test keeps a single quote mark from counting as both the opening and the closing
    // one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty()) return Expand_Home(value);
  }
  // Reached when the file is missing, has no desktop entry, or has one with an empty value.
  return user / "Desktop";
}

void Open_License_F(const fs::path& home, const fs::path& license, const fs::path& applications, int16_t modal) {
  License_F_Form& form = *License_F;
  // Loading comes first because the Load handler resets the wizard; showing comes last because a
  // modal Show returns only when the user is done, and the paths and text must be in place by
  // then.
  vb::Load(form);
  form.Home = home;
  form.Applications_Folder = applications;
  std::error_code ec;
  // A missing agreement does not stop the wizard: the memo stays empty and the log gets the NG
  // line with the path that was tried.
  const bool found = !license.empty() && fs::is_regular_file(license, ec);
  form.Memo02.Text = found ? vb::ReadTextFile(license) : std::string();
  Append_Setup_Log(home, {(found ? "OK : File Found : " : "NG : File Not Found : ") + license.string()});
  // Starts from "not agreed", so Next is disabled when the agreement page appears. The click this
  // may raise has no effect, as page 0 is still active.
  form.RadioButton_02_No.Value = true;
  form.CheckBox_05_DesktopIcon.Value = vb::vbChecked;
  form.CheckBox_05_QuickIcon.Value = vb::vbChecked;
  form.Show(modal);
}

// True means this very version has been agreed to, either earlier, in which case no window opens,
// or just now. Cancelling before Install leaves the file as it was, so the result is false.
bool License_Check(const fs::path& home, const fs::path& license, const fs::path& applications) {
  if (Accepted_License_Version(home) == Suite_Version()) return true;
  Open_License_F(home, license, applications, vb::vbModal);
  // A window nobody finished declines; the program closes it without asking.
  if (vb::Forms::IsLoaded("License_F")) {
    // Must be set before the unload, or FormQueryUnload would ask and could keep the window open.
    License_F->CloseAllowed = true;
    vb::Unload(*License_F);
  }
  // Agreeing is what stored this version.
  return Accepted_License_Version(home) == Suite_Version();
}

bool License_Check(const fs::path& home) {
  const fs::path own = vb::Own_Program_Folder();
  fs::path license = vb::Find_Shipped_File("license.txt", own);
  // Missing everywhere: the log names the installation's place for it.
  if (license.empty()) license = Shared_Resources_Folder() / "license.txt";
  // Removes the ".." by text alone, without looking at the disk: a program in /usr/bin gives
  // /usr/share/applications, which is also how the path reads in the log.
  return License_Check(home, license,
                       (own / ".." / "share" / "applications").lexically_normal());
}

}  // namespace setup
