/*
 * Lays out the main menu and turns its button clicks into openings of entry forms, reports,
 * settings and outside programs. Most entry and report handlers first ask Job_Required, then set
 * shared globals such as Target_Form, Input_Form_Name and Input_Mode, and show the form that reads
 * them. Work belonging to other libraries is reached through Menu_Hooks or through a form looked
 * up by name, so the menu also runs when those are absent. The constructor installs callbacks that
 * let the database layer write on the menu, and the destructor puts harmless ones back.
 * Reset_Menu_State returns the globals and hooks to their start values.
 */
#include "mrx6/shell/spec_menu_form.h"
#include "mrx6/shell/start_f.h"

#include <cstdlib>
#include <filesystem>

#include "formats/handover_files.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/dbinf_form.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/settings_tables.h"
#include "mrx6/common/shipped_files.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/tenkai_settei_f.h"
#include "mrx6/forms/input_f_captions.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/dataapp_form.h"
#include "mrx6/shell/datainf.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/tanpin_no.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"
#include "platform/process/suite_layout.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// Holds the text of a VB Boolean, not a mode name: the duct button sets vb::Text_True, the
// sub-parts and block buttons vb::Text_False.
std::string Input_Mode;
int16_t Renban_Mode = 0;
int16_t Tenkai_Register_Flag = 0;
// "NEST" after the plasma button and "CAD" after the VA-ZIV NEST transfer; both set it before any
// hook runs.
std::string Nest_Target;
// The transfer button always sets this to the home folder, while the VA-ZIV start button fills it
// only when empty, so a folder chosen earlier survives there.
std::string Nest_Folder;
int16_t Contour_Offset_Mode = 0;
std::string Select_Main_Mode;
// Follows the VB convention of -1 for true: CB_CSV_Click shows its form on exactly -1 and on no
// other value.
int16_t SetteiCSV_Opened = 0;
bool Program_Ended = false;
// The default only raises Program_Ended and returns, so callers must not count on the process
// stopping here; CB_CoadClear_Click returns explicitly after calling it.
std::function<void()> End_Program = [] { Program_Ended = true; };

namespace {

// The main menu in English keeps its designed sizes and positions; only the captions change.
constexpr Caption_Row kStart_F_English[] = {
    Cap("CB_Bukken", "New Properties"),
    Cap("CB_LoadBukken", "Existed Properties"),
    Cap("CB_KakuInput", "Duct"),
    Cap("CB_Blk_K_Input", "Block"),
    Cap("CB_MFINput", "Sub Parts"),
    Cap("Command1", "Draw List"),
    Cap("CB_Purazuma", "Nesting"),
    Cap("CB_Exit", "Close"),
    Cap("CB_DBInf", "Data"),
    Cap("CB_Set", "Set Up Spec"),
    Cap("CB_CoadClear", "Clear Properties"),
    Cap("CB_ReSiyou", "Change Spec"),
    Cap("CB_TenkaiInf", "Set Up Cut"),
    Cap("Label1", "Site Name"),
    Cap("Label3", "Spec / Data"),
    Cap("Label5", "Set Cut"),
    // The hand-over buttons of the right-hand column, left in Japanese by the list above, in English too.
    Cap("CB_TWCAD", "Start VA-ZIV"),
    Cap("CB_Test", "VA-ZIV NEST transfer"),
    Cap("CB_Tovan", "Tovan transfer"),
    Cap("Command2", "CAD conversion"),
    Cap("CB_MRX4", "MRX4 transfer"),
};

Menu_Services Default_Menu_Hooks() {
  Menu_Services h;
  h.InputF_Syoki_Set = [] {};
  h.InputF_Call = [](int16_t) { Input_F->Show(); };
  h.InputF_Select_Input_Kind = [](const std::string&) {};
  h.InputMF_Clear_M = [] {};
  h.InputMF_Initialise = [] {};
  h.Blk_SizeBox_Reset = [] {};
  h.Blk_Initialise = [] {};
  h.Print_Flag_Init = [](int16_t) {};
  h.Print_Date_Make = [] {};
  h.ItaSize_Save = [] {};
  h.Syurui_Read = [] {};
  h.Zahyou_Rewrite_Nest = [] { return true; };
  h.NestData_Clear = [] {};
  h.Nest_List_Select = [](int16_t) {};
  h.CSV_Start = [] {};
  h.CADLinkChange_Make_List = [](int16_t) {};
  h.MRX4_Select = [](int16_t) {};
  return h;
}

// A form of another library, when it is part of the program.
vb::Form* Form_If_There(std::string_view name) {
  // Existence is asked first, so a name the program does not know gives null to the caller and
  // never reaches Get.
  return vb::Forms::Exists(name) ? &vb::Forms::Get(name) : nullptr;
}

// With the form absent the click simply has no effect; the user is told nothing.
void Show_If_There(std::string_view name) {
  if (vb::Form* f = Form_If_There(name)) f->Show();
}

// A control of an entry form that the form may not have yet.
template <typename T>
T* Control_If_There(vb::Form& form, std::string_view name) {
  // The name must belong to a control of type T where it exists; only its presence is checked
  // here.
  return form.HasControl(name) ? &form.ControlAs<T>(name) : nullptr;
}

// Step of the entry buttons: the job's site name and number on the entry form.
void Show_Job_On(vb::Form& form) {
  // Each label is looked up by itself, so a form with only one of the two still gets that one
  // filled.
  if (auto* l = Control_If_There<vb::Label>(form, "L_BName")) l->Caption = Bukken_Name;
  if (auto* l = Control_If_There<vb::Label>(form, "L_BCode")) l->Caption = Bukken_No;
}

// Call this after the box has its final text and the form is shown: the selection length is taken
// from the text at this moment, and a number written later would not be covered. A form without
// the box keeps its focus where it was.
void Select_Whole_Text(vb::Form& form, std::string_view box_name) {
  if (auto* box = Control_If_There<vb::TextBox>(form, box_name)) {
    box->SetFocus();
    box->SelStart = 0;
    box->SelLength = static_cast<int32_t>(vb::Len(box->Text));
  }
}

// Without 3DData.mdb the entry form shows its 仕様 frame where the 3D button would be.
void Hide_3D_Button() {
  Input_F->CB_3D.Visible = false;
  if (Input_F->Frame1.Exists(0)) Input_F->Frame1[0].Visible = true;
}

// Bukken_ID 0 means that no job is open. Handlers must return when this gives false, because
// message 7 has then already been shown.
bool Job_Required() {
  if (Bukken_ID != 0) return true;
  Msg_Show(7);
  return false;
}

}  // namespace

// The default hooks capture nothing and touch forms only when called, so building them during
// static initialisation creates no form.
Menu_Services Menu_Hooks = Default_Menu_Hooks();

// Captions and positions come from tables, then the handlers are attached, and last the global
// callbacks that capture this form. Those callbacks outlive the form unless the destructor
// replaces them.
Start_F_Form::Start_F_Form() {
  Caption = "MRX6";
  Move(0, 0, 15450, 10725);
  ScaleWidth = 15330;
  ScaleHeight = 10320;
  BackColor = static_cast<vb::Color>(0x00FFCC33);

  struct Button {
    vb::CommandButton* button;
    const char* caption;
    double left, top, width;
  };
  // Each row gives left, top and width; the height of 735 is common to all. The lowest row starts
  // at 9120 and so ends at 9855, inside the ScaleHeight of 10320. A button added lower than 9585
  // would be cut off.
  const Button buttons[] = {
      {&CB_Bukken, "新規物件", 2280, 4200, 3135},
      {&CB_LoadBukken, "既存物件", 5520, 4200, 3015},
      {&CB_DBInf, "データ関連", 9240, 4200, 1935},
      {&CB_TWCAD, "VA-ZIV起動", 11640, 4200, 2535},
      {&CB_KakuInput, "ダクト 入力", 2280, 5160, 1935},
      {&CB_Blk_K_Input, "ブロック角 入力", 4440, 5160, 1935},
      {&CB_MFINput, "副資材入力", 6600, 5160, 1935},
      {&CB_Set, "ダクト仕様設定", 9240, 5160, 1935},
      {&CB_Test, "　　VA-ZIV NEST転送 　", 11640, 5160, 2535},
      {&Command1, "帳票作成（単品図・各リスト等）", 2280, 6120, 6255},
      {&CB_CoadClear, "既存物件クリア", 9240, 6120, 1935},
      {&CB_CADLink, "CADLink", 11640, 6120, 2535},
      {&CB_Purazuma, "プラズマ転送 （展開・ネスティングへ）", 2280, 7080, 6255},
      {&CB_ReSiyou, "物件仕様修正", 9240, 7080, 1935},
      {&CB_Tovan, "トヴァン転送", 11640, 7080, 2535},
      // Designed on top of トヴァン転送; given the free place below DXF NEST in the right-hand column.
      {&CB_CSV, "CSV", 11640, 9120, 2535},
      {&CB_Exit, "終　       了", 2280, 8160, 6255},
      {&CB_TenkaiInf, "展開切断設定", 9240, 8160, 1935},
      {&CB_DXF, "　DXF NEST", 11640, 8160, 2535},
      // Given the free place below 展開切断設定 in the middle column.
      {&Command2, "CAD変換", 9240, 9120, 1935},
      // The MRX4 transfer has no button of its own in the design: the free place below 終了.
      {&CB_MRX4, "MRX4転送", 2280, 9120, 6255},
  };
  for (const Button& b : buttons) {
    b.button->Caption = b.caption;
    b.button->Move(b.left, b.top, b.width, 735);
    b.button->FontName = "ＭＳ Ｐ明朝";
    b.button->FontBold = true;
    b.button->FontSize = 9.75;
  }
  // These two sizes must follow the loop, which gives every button in the table 9.75 and would
  // overwrite them.
  CB_Exit.FontSize = 11.25;
  CB_MFINput.FontSize = 9;

  struct Text {
    vb::Label* label;
    const char* caption;
    double left, top, width, height, size;
  };
  // The labels with empty captions are filled while the program runs, for example L_BName and
  // L_DBName through the callbacks installed below.
  const Text labels[] = {
      {&Label1, "現場名", 2280, 3120, 1095, 255, 12},
      {&L_BName, "", 2280, 3480, 6255, 375, 15.75},
      {&Label3, "仕様・Data", 9240, 3120, 1935, 255, 12},
      {&L_DBName, "", 9240, 3480, 1935, 375, 15.75},
      {&Label5, "展開設定", 11640, 3120, 1935, 255, 12},
      {&L_DBTenkaiName, "", 11640, 3480, 2535, 375, 14.25},
      {&Label2, "", 12840, 600, 1695, 375, 14.25},
      {&L_Date, "", 12720, 1200, 1815, 375, 14.25},
  };
  for (const Text& t : labels) {
    t.label->Caption = t.caption;
    t.label->Move(t.left, t.top, t.width, t.height);
    t.label->FontName = "ＭＳ Ｐ明朝";
    t.label->FontBold = true;
    t.label->FontSize = t.size;
  }
  // Both ends share Y 3840, which gives a level rule along the foot of the value labels: those
  // start at 3480 and are 375 high, ending at 3855.
  auto line = [](vb::Line& l, double x1, double x2) {
    l.X1 = x1;
    l.Y1 = 3840;
    l.X2 = x2;
    l.Y2 = 3840;
  };
  line(Line1, 2280, 8520);
  line(Line2, 9240, 11160);
  line(Line3, 11640, 14160);

  CB_Bukken.Click = [this] { CB_Bukken_Click(); };
  CB_LoadBukken.Click = [this] { CB_LoadBukken_Click(); };
  CB_ReSiyou.Click = [this] { CB_ReSiyou_Click(); };
  CB_CoadClear.Click = [this] { CB_CoadClear_Click(); };
  CB_KakuInput.Click = [this] { CB_KakuInput_Click(); };
  CB_MFINput.Click = [this] { CB_MFINput_Click(); };
  CB_Blk_K_Input.Click = [this] { CB_Blk_K_Input_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  CB_Purazuma.Click = [this] { CB_Purazuma_Click(); };
  CB_Test.Click = [this] { CB_Test_Click(); };
  CB_TWCAD.Click = [this] { CB_TWCAD_Click(); };
  CB_DXF.Click = [this] { CB_DXF_Click(); };
  CB_Tovan.Click = [this] { CB_Tovan_Click(); };
  CB_CADLink.Click = [this] { CB_CADLink_Click(); };
  CB_CSV.Click = [this] { CB_CSV_Click(); };
  CB_DBInf.Click = [this] { CB_DBInf_Click(); };
  CB_Set.Click = [this] { CB_Set_Click(); };
  CB_TenkaiInf.Click = [this] { CB_TenkaiInf_Click(); };
  CB_MRX4.Click = [this] { CB_MRX4_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  QueryUnload = [this](int16_t& Cancel, int16_t UnloadMode) { Form_QueryUnload(Cancel, UnloadMode); };

  // The job database layer and the deletions show the job and the data folder here.
  Start_F_L_BName = [this](const std::string& caption) { L_BName.Caption = caption; };
  // These callbacks hold a bare pointer to this form. If a second instance were built, it would
  // take them over, and destroying either one would disconnect both.
  Show_DBName = [this](const std::string& name) { L_DBName.Caption = name; };
  Start_F_Load_DBTxt = [this](int16_t& mode) { Load_DBTxt(mode); };
  // Start-up captions the menu in the chosen language before the menu is shown.
  Start_F_Captions = [this] { Apply_Captions(*this, kStart_F_English); };
}

// Functions that do nothing are assigned instead of empty ones, because calling an empty
// std::function throws. Code that reports a job name after the menu is gone therefore runs on
// without effect.
Start_F_Form::~Start_F_Form() {
  Start_F_L_BName = [](const std::string&) {};
  Show_DBName = [](const std::string&) {};
  Start_F_Load_DBTxt = [](int16_t&) {};
  Start_F_Captions = [] {};
}

// The namespace qualifier is needed: without it the member would find itself by name and recurse
// without end. The same holds for fNullCut below.
void Start_F_Form::Load_DBTxt(int16_t& mode) { mrx6::Load_DBTxt(mode); }

std::string Start_F_Form::fNullCut(std::string_view text) { return mrx6::fNullCut(text); }

// Cancel stays as it came in, so this handler never holds the window open.
void Start_F_Form::Form_QueryUnload(int16_t& /*Cancel*/, int16_t /*UnloadMode*/) {
  DB_OpenClose("Close");
  End_Program();
}

// The databases are closed before End_Program, since a replaced End_Program may not return.
void Start_F_Form::CB_Exit_Click() {
  DB_OpenClose("Close");
  DB3D_OpenClose("Close");
  End_Program();
}

// ---- Job buttons.

void Start_F_Form::CB_Bukken_Click() {
  Bukken_Edit_Mode = 0;
  Set_Bukken_F->Show();
  Tanpin_No2_Next = 1;
}

// Values 0 and 10 lead to one job list and 1 to the other. With another value, say 2, no list
// opens, yet Tanpin_Prefix is still cleared.
void Start_F_Form::CB_LoadBukken_Click() {
  if (Hyouji_Koumoku == 0 || Hyouji_Koumoku == 10) {
    Lang_DataApp_F();
    DataApp_F->Show();
  } else if (Hyouji_Koumoku == 1) {
    Data_App_Ver2_F->Show();
  }
  Tanpin_Prefix.clear();
}

void Start_F_Form::CB_ReSiyou_Click() {
  if (!(Bukken_ID > 0)) {
    Msg_Show(7);
    return;
  }
  // The mode is -1 only for the duration of the Show call, so the job form has to pick it up
  // within that call. Resetting it afterwards keeps the edit mode from leaking into later uses.
  Bukken_Edit_Mode = -1;
  Set_Bukken_F->Show();
  Bukken_Edit_Mode = 0;
}

// Closes the databases, reads the settings again and reopens them, and only then drops the current
// job. When reopening throws Program_End, the program is ended and the site name and Bukken_ID
// stay untouched. Load_DBTxt sits between close and open so that the reopening works from the
// freshly read settings.
void Start_F_Form::CB_CoadClear_Click() {
  std::string mode = "Close";
  DB_OpenClose("Close");
  TenkaiDB_Open(mode);
  int16_t read = 0;
  Load_DBTxt(read);
  try {
    DB_OpenClose("Open");
    mode = "Open";
    TenkaiDB_Open(mode);
  } catch (const Program_End&) {
    End_Program();
    return;
  }
  CB_Set.Enabled = true;
  L_BName.Caption = "";
  // From here on Job_Required refuses the entry and report buttons until a job is chosen again.
  Bukken_ID = 0;
}

// ---- Entry forms and reports.

void Start_F_Form::CB_KakuInput_Click() {
  // The job check comes first, so a refused click leaves the entry state alone. The target form
  // and its name are set before InputF_Call shows the form, and the part number is fetched before
  // its box is selected.
  if (!Job_Required()) return;
  Shape_Name.clear();
  MF_Maru_Name.clear();
  MF_Kisei_Name.clear();
  MF_Hood_Name.clear();
  Print_Mode = vb::Text_False;
  Auto_Input_ID = 0;
  Scale_BaseSize = 0;
  Tenkai_Register_Flag = 0;
  Menu_Hooks.InputF_Syoki_Set();
  Pic_Clear();
  Target_Form = &Input_F.Instance();
  Input_Form_Name = "Input_F";
  Show_Job_On(*Input_F);
  Input_Mode = vb::Text_True;
  Menu_Hooks.InputF_Call(0);
  Next_TanpinNo();
  Select_Whole_Text(*Input_F, "TB_TanpinNbr1");
  InputF_Reset();
  Input_Kind = "角ダクト入力";
  Menu_Hooks.InputF_Select_Input_Kind(Input_Kind);
  if (auto* b = Control_If_There<vb::CommandButton>(*Input_F, "CB_Select_Input")) b->Visible = true;
  // Command1_Click switches the words to Japanese for the reports, so the user's language has to
  // be set again here before captions are put on the entry form.
  Lang_Words_Set(UI_Language);
  if (auto* b = Control_If_There<vb::CommandButton>(*Input_F, "CB_Input_Continue")) b->Caption = Cap_RenbanOff;
  Renban_Mode = 0;
  if (Data3D_Open == 0) Hide_3D_Button();
  Lang_Input_F();
}

// Unlike in the duct and block handlers, the two clearing calls precede the job check and
// therefore run even when the click is then refused.
void Start_F_Form::CB_MFINput_Click() {
  Menu_Hooks.InputMF_Clear_M();
  InputMF_Clear();
  if (!Job_Required()) return;
  Shape_Name.clear();
  MF_Maru_Name.clear();
  MF_Kisei_Name.clear();
  MF_FG_Name.clear();
  MF_Hood_Name.clear();
  Auto_Input_ID = 0;
  Print_Mode = vb::Text_False;
  Target_Form = &InputMF_F.Instance();
  Input_Form_Name = "InputMF_F";
  Show_Job_On(*InputMF_F);
  // The next number is fetched only when the form has a box for it, and before the form is shown.
  if (InputMF_F->HasControl("TB_TanpinNbr1")) Next_TanpinNo_MF();
  Input_Mode = vb::Text_False;
  InputMF_F->Show();
  Menu_Hooks.InputMF_Initialise();
  Select_Whole_Text(*InputMF_F, "TB_TanpinNbr1");
}

void Start_F_Form::CB_Blk_K_Input_Click() {
  if (!Job_Required()) return;
  Shape_Name.clear();
  MF_Maru_Name.clear();
  MF_Kisei_Name.clear();
  MF_FG_Name.clear();
  MF_Hood_Name.clear();
  Scale_BaseSize = 0;
  Print_Mode = vb::Text_False;
  Target_Form = &Input_Blk_K_F.Instance();
  Input_Form_Name = "Input_Blk_K_F";
  // The size boxes are reset before the form appears, whereas Blk_Initialise runs on the shown
  // form; the text selection comes last so that neither step disturbs it.
  Menu_Hooks.Blk_SizeBox_Reset();
  Show_Job_On(*Input_Blk_K_F);
  if (Input_Blk_K_F->HasControl("TB_TanpinNbr1")) Next_TanpinNo_Blk();
  Input_Mode = vb::Text_False;
  Input_Blk_K_F->Show();
  Menu_Hooks.Blk_Initialise();
  Select_Whole_Text(*Input_Blk_K_F, "TB_TanpinNbr1");
}

void Start_F_Form::Command1_Click() {
  if (!Job_Required()) return;
  Menu_Hooks.Print_Flag_Init(0);
  Menu_Hooks.Print_Date_Make();
  // The reports use Japanese words whatever the interface language is, so this must stand before
  // Print_F is shown. The setting remains after this handler.
  Lang_Words_Set("日本語");
  Print_F->Show();
}

// ---- Hand-over, settings and tools.

namespace {

// Starts the program `where` finds, maximised in the home folder, without waiting for it; one that cannot
// be found or started is told to the user by `name`.
bool Start_Program(const std::string& name, const std::function<std::filesystem::path()>& where,
                   const std::vector<std::string>& args) {
  // The path is computed by calling where() inside the try block. That is why a function is passed
  // and not a finished path: a program that cannot be found then ends in the same message as one
  // that cannot be started.
  try {
    vb::Launch(where(), args, {.working_folder = vb::HomeFolder(), .window = vb::WindowStyle::Maximized, .wait = false});
    return true;
  } catch (const vb::LaunchError& e) {
    // Our own text, not the catalogue's: told in the user's language like the catalogue's messages.
    if (UI_Language == "英語")
      vb::MsgBox(name + " cannot be started.\r" + e.what(), vb::vbOKOnly + vb::vbCritical, "Start error");
    else
      vb::MsgBox(name + " を起動できません。\r" + e.what(), vb::vbOKOnly + vb::vbCritical, "起動エラー");
    return false;
  }
}

}  // namespace

// Gives back a path even when the search fails, namely the place in the program's own folder. The
// later launch then fails on that path, and the user gets the usual start message. An unset PATH
// is searched as an empty one.
std::string TWCAD_Program() {
  const std::filesystem::path folder = Program_Folder() / "TW_CAD";
  const char* path = std::getenv("PATH");
  try {
    // Looked for first in its own folder beside the program, then on PATH.
    return vb::Find_Suite_Program("TW_CAD", folder, path ? path : "").string();
  } catch (const vb::LaunchError&) {
    return (folder / "TW_CAD").string();
  }
}

bool Program_Start(const std::string& program, const std::vector<std::string>& args) {
  // Capturing by reference is sound because Start_Program calls the function before it returns and
  // does not keep it.
  return Start_Program(program, [&program] { return std::filesystem::path(program); }, args);
}

bool Suite_Program_Start(const std::string& name, const std::vector<std::string>& args) {
  return Start_Program(name, [&name] { return vb::Suite_Program(name); }, args);
}

// The file is emptied, not deleted, and this happens before ruza starts so that the new process
// cannot read the old content. With a mode other than 1 only the file is emptied.
void NestPath_Reset(int16_t mode) {
  vb::Write_File_Whole(vb::HomeFolder() / formats::NestPath_File_Name, "");
  if (mode == 1) Suite_Program_Start("ruza", {"再起動"});
}

namespace {

// An existing file is left as it is, even if outdated; only a missing one is written.
void ItaSize_If_Missing() {
  if (!vb::File_Exists(ItaSize_Dat_Path())) Menu_Hooks.ItaSize_Save();
}

}  // namespace

// Target_Form moves only when SelectNest_F exists; otherwise it still points to the form set by an
// earlier button.
void Start_F_Form::CB_Purazuma_Click() {
  if (!Job_Required()) return;
  Nest_Target = "NEST";
  ItaSize_If_Missing();
  if (vb::Form* f = Form_If_There("SelectNest_F")) Target_Form = f;
  Menu_Hooks.Nest_List_Select(0);
}

void Start_F_Form::CB_Test_Click() {
  Nest_Folder = vb::HomeFolder().string();
  Nest_Target = "CAD";
  ItaSize_If_Missing();
  Menu_Hooks.Syurui_Read();
  if (vb::File_Exists(vb::HomeFolder() / formats::Handover_File_Name(formats::Handover_File::座標))) {
    Contour_Offset_Mode = 0;
    // Ruza starts only on a rewritten file: one it refused, or could not write, is not cut.
    bool rewritten = false;
    // Only helmcam::Error is turned into a message; other exceptions leave the handler. A plain
    // false from the hook shows no message here but also keeps ruza from starting.
    try {
      rewritten = Menu_Hooks.Zahyou_Rewrite_Nest();
    } catch (const helmcam::Error& e) {
      vb::MsgBox(std::string(UI_Language == "英語" ? "The coordinate data could not be converted.\r"
                                                   : "座標データを変換できませんでした。\r") +
                     e.what(),
                 vb::vbOKOnly | vb::vbCritical);
    }
    if (rewritten) Suite_Program_Start("ruza", {});
  } else {
    vb::MsgBox("展開データがありません", vb::vbOKOnly);
  }
}

void Start_F_Form::CB_TWCAD_Click() {
  // Before any hand-over the work folder is not set yet: the development files are then those of the
  // program's own folder, never of whatever folder the process happens to stand in.
  if (Nest_Folder.empty()) Nest_Folder = vb::HomeFolder().string();
  Menu_Hooks.NestData_Clear();
  Program_Start(TWCAD_Program(), {});
}

void Start_F_Form::CB_DXF_Click() { NestPath_Reset(1); }

void Start_F_Form::CB_Tovan_Click() {
  // Set before the form is shown, so that the form can already see the choice while it opens.
  Select_Main_Mode = "トヴァン";
  Show_If_There("Select_DataMain");
}

void Start_F_Form::CB_MRX4_Click() {
  if (!Job_Required()) return;
  Menu_Hooks.MRX4_Select(0);
}

void Start_F_Form::CB_CADLink_Click() { Show_If_There("CADLink_SOFT_F"); }

void Start_F_Form::CB_CSV_Click() {
  // The hook decides through SetteiCSV_Opened whether the form follows. The default hook leaves
  // the value alone, so after a reset, with 0, nothing opens.
  Menu_Hooks.CSV_Start();
  if (SetteiCSV_Opened == -1) Show_If_There("CSV_Main_F");
}

void Start_F_Form::Command2_Click() {
  // The sloped-duct entry in progress on the entry form ends here, as at a registration.
  Koubai_New_Entry = 0;
  Menu_Hooks.CADLinkChange_Make_List(0);
}

void Start_F_Form::CB_DBInf_Click() { DBInf_F->Show(); }

void Start_F_Form::CB_Set_Click() {
  // The settings menu enables the main menu again with its 戻る.
  Set_Start_F->Show();
  Enabled = false;
}

void Start_F_Form::CB_TenkaiInf_Click() {
  展開設定_F->Frame9.Visible = true;
  展開設定_F->Show();
}

// Hooks installed by other code are lost here and must be installed again after a reset. The
// callbacks set by the form's constructor are not touched; they belong to the form's lifetime.
void Reset_Menu_State() {
  Input_Mode.clear();
  Renban_Mode = 0;
  Tenkai_Register_Flag = 0;
  Nest_Target.clear();
  Nest_Folder.clear();
  Contour_Offset_Mode = 0;
  Select_Main_Mode.clear();
  SetteiCSV_Opened = 0;
  Program_Ended = false;
  End_Program = [] { Program_Ended = true; };
  Menu_Hooks = Default_Menu_Hooks();
}

}  // namespace mrx6
