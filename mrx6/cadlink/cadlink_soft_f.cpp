/*
 * Takes the user from a choice of CAD program to the list of members read. A program's button gets
 * a path from Choose, leaves it in globals such as CADLink_FileName and then starts a reader that
 * takes no arguments, so the globals must be set first. CADEWA_Load is called directly, the other
 * readers through CADLink_Hooks, which CADLink_Install fills beforehand. After_Reader then stops
 * for the error list or goes on to CADLink_転送; Tfas and POWER_SP bypass it.
 */
#include "mrx6/cadlink/cadlink_soft_f.h"

#include <filesystem>

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/cadlink_inf_f.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/development/settings/nest_settings.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

CADLink_Hooks_Type CADLink_Hooks;
std::string Rebro_WorkFolder;

namespace {

// Invoking an empty std::function would throw std::bad_function_call, so an unset hook is skipped
// here.
void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

// The program buttons have no row, as their captions are the same in both languages.
constexpr Caption_Row kCADLink_SOFT_F_English[] = {
    Title("CAD link file selection"),
    Cap("Label1", 4, "Select the CAD software to link"),
    Cap("Label1", 0, "* Up to 10 openings per shape are carried"),
    Cap("Label1", 1, "* For a Rebro link, save the link file"),
    Cap("Label1", 2, "   on this computer before reading it."),
    Cap("CB_Inf_Chg", "Settings"),
    Cap("CB_Exit", "Cancel"),
};

}  // namespace

CADLink_SOFT_F_Form::CADLink_SOFT_F_Form() {
  Caption = "CADリンクファイル選択";
  Move(0, 0, 6300, 5400);
  Label1[4].Caption = "CADLinkするソフトメーカー選択";
  Label1[4].Move(360, 240, 5400, 300);
  CB_Select.Caption = "CADEWA";
  CB_Select.Move(360, 660, 2640, 495);
  CB_Dai.Caption = "Tfas";
  CB_Dai.Move(3240, 660, 2640, 495);
  CB_Power_SP.Caption = "POWER_SP";
  CB_Power_SP.Move(360, 1260, 2640, 495);
  CB_Revit.Caption = "Revit";
  CB_Revit.Move(3240, 1260, 2640, 495);
  CB_Rebro.Caption = "Rebro";
  CB_Rebro.Move(360, 1860, 2640, 495);
  CB_CSV.Caption = "CSV";
  CB_CSV.Move(3240, 1860, 2640, 495);
  Label1[0].Caption = "※開口は1形状10個まで反映";
  Label1[0].Move(360, 2520, 5400, 300);
  Label1[1].Caption = "※Rebroリンク時、リンクファイルは";
  Label1[1].Move(360, 2880, 5400, 300);
  Label1[2].Caption = "　 パソコンへ直接保存してご使用ください。";
  Label1[2].Move(360, 3180, 5400, 300);
  CB_Inf_Chg.Caption = "設定変更";
  CB_Inf_Chg.Move(360, 3840, 2640, 495);
  CB_Exit.Caption = "ｷｬﾝｾﾙ";
  CB_Exit.Move(3240, 3840, 2640, 495);

  Load = [this] { Form_Load(); };
  CB_Select.Click = [this] { CB_Select_Click(); };
  CB_Dai.Click = [this] { CB_Dai_Click(); };
  CB_Power_SP.Click = [this] { CB_Power_SP_Click(); };
  CB_Revit.Click = [this] { CB_Revit_Click(); };
  CB_Rebro.Click = [this] { CB_Rebro_Click(); };
  CB_CSV.Click = [this] { CB_CSV_Click(); };
  CB_Inf_Chg.Click = [] { CADLinkInf_F->Show(); };
  CB_Exit.Click = [this] { vb::Unload(*this); };
}

void Lang_CADLink_SOFT_F() { Apply_Captions(*CADLink_SOFT_F, kCADLink_SOFT_F_English); }

void CADLink_SOFT_F_Form::Form_Load() {
  Lang_CADLink_SOFT_F();
  // Cleared once per load of the window; a second file chosen while it stays open does not clear
  // it here.
  KeitouNo_Warned = 0;
}

std::string CADLink_SOFT_F_Form::Choose(const std::string& filter) {
  const std::optional<std::string> path = vb::OpenFileDialog("", initial_folder_, "", filter);
  // A cancelled choice opens the next dialog of this window in the program folder.
  initial_folder_ = vb::HomeFolder().string();
  // A path that ends in a separator has no file name and is treated like a cancel. The callers
  // take the empty string as the sign to stop before touching any global.
  if (!path || std::filesystem::path(*path).filename().empty()) {
    Msg_Show(21);  // "ファイルが選択されていません", in the user's language
    return "";
  }
  return *path;
}

// An unset ErrList_Visible counts as no error list. On the early return nothing is listed and the
// window stays loaded, ready for another file.
void CADLink_SOFT_F_Form::After_Reader() {
  if (CADLink_Hooks.ErrList_Visible && CADLink_Hooks.ErrList_Visible()) return;
  CADLink_転送();
}

void CADLink_SOFT_F_Form::CADLink_転送() {
  Call(CADLink_Hooks.SelectList_Make);
  if (CADLink_SOFT_F.IsLoaded()) vb::Unload(CADLink_SOFT_F);
}

void CADLink_SOFT_F_Form::CADLink_CADEWA_Main() { CADEWA_Load(); }

void CADLink_SOFT_F_Form::CADLink_DAITEC_Main() {
  // The installed hook shows the Tfas window modeless and returns before that run is finished, so
  // there is nothing to list yet and After_Reader is not called.
  Call(CADLink_Hooks.DAITEC_Show);
  vb::Unload(*this);
}

void CADLink_SOFT_F_Form::CADLink_Revit_Main() { Call(CADLink_Hooks.CSVLink_Read); }

void CADLink_SOFT_F_Form::CB_Select_Click() {
  std::string filter;
  // A CAD設定4 of 0 puts PL3 first and 1 puts PL2 first; with any other value the dialog gets an
  // empty filter.
  if (CADLink_Settings.CAD設定4 == 0) filter = "ﾃﾞｰﾀﾌｧｲﾙ (*.PL3)|*.PL3|ﾃﾞｰﾀﾌｧｲﾙ (*.PL2)|*.PL2";
  if (CADLink_Settings.CAD設定4 == 1) filter = "ﾃﾞｰﾀﾌｧｲﾙ (*.PL2)|*.PL2|ﾃﾞｰﾀﾌｧｲﾙ (*.PL3)|*.PL3";
  const std::string path = Choose(filter);
  if (path.empty()) return;
  // The letters keep the case of the file name: "JOB.pl3" gives "pl3", not "PL3".
  CADLink_FileExt = vb::Right(path, 3);
  CADLink_FileName = path;
  CADLink_FileTitle = std::filesystem::path(path).filename().string();
  CADLink_CADEWA_Main();
  After_Reader();
}

void CADLink_SOFT_F_Form::CB_Dai_Click() {
  const std::string path = Choose("ﾀﾞｸﾄCAM (*.DCD)|*.DCD");
  if (path.empty()) return;
  CADLink_FileName = path;
  CADLink_DAITEC_Main();
}

void CADLink_SOFT_F_Form::CB_Power_SP_Click() {
  // With the setting 通常 the list opens at once with what LINKBUZAI holds.
  if (CADLink_Settings.CAD設定5 == 1) {
    const std::string path = Choose("PowerSpリンク (*.mdb)|*.mdb");
    if (path.empty()) return;
    CADLink_FileName = path;
    Call(CADLink_Hooks.PowerSP_Read);
  }
  // Reached after a read or at once, and in both cases without asking ErrList_Visible.
  CADLink_転送();
}

void CADLink_SOFT_F_Form::CB_Revit_Click() {
  const std::string path = Choose("XML (*.XML)|*.XML");
  if (path.empty()) return;
  CADLink_FileName = path;
  CADLink_FileTitle = std::filesystem::path(path).filename().string();
  Call(CADLink_Hooks.XML_Read);
  After_Reader();
}

void CADLink_SOFT_F_Form::CB_Rebro_Click() {
  const std::string path = Choose("RebroLinkToBrenmore (*.RebroLinkToBrenmore)|*.RebroLinkToBrenmore");
  if (path.empty()) return;
  CADLink_FileName = path;
  CADLink_FileTitle = std::filesystem::path(path).filename().string();
  // The name without its ".RebroLinkToBrenmore"; a shorter name (no base to cut) unpacks under its own.
  const std::string& title = CADLink_FileTitle;
  // The cut goes by length and does not compare the ending: "A1.RebroLinkToBrenmore" has 22 bytes
  // and leaves "A1", while a title of exactly 20 bytes is kept whole.
  const std::string base = title.size() > 20 ? title.substr(0, title.size() - 20) : title;
  Rebro_WorkFolder = (vb::HomeFolder() / base).string();
  Call(CADLink_Hooks.Rebro_Run);
  After_Reader();
}

void CADLink_SOFT_F_Form::CB_CSV_Click() {
  const std::string path = Choose("CSV (*.CSV)|*.CSV");
  if (path.empty()) return;
  CADLink_FileName = path;
  CADLink_FileTitle = std::filesystem::path(path).filename().string();
  CADLink_Revit_Main();
  After_Reader();
}

void Reset_CADLink_Soft_State() {
  // With the hooks emptied, CADLink_Install has to run again before the buttons reach the hooked
  // readers.
  CADLink_Hooks = {};
  Rebro_WorkFolder.clear();
}

}  // namespace mrx6
