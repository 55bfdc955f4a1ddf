// Start_F, the main menu of MRX6. It stays open for the whole run; its buttons create, choose, edit and
// clear the current job, open the three entry forms and the reports, hand developed items over to the
// nesting program and the maker's CAD program, and open the settings and data-management forms.
// Form_Initialize runs the start-up sequence (startup.cpp) before the menu is shown.
//
// Forms of other libraries that the menu opens are reached by name when they exist; a button whose
// form is not there yet does nothing visible. The entry forms' procedures live in a library above the
// menu, so the menu reaches them through hooks (below) that the entry library points at them when it
// installs its handlers; the hooks of the round and block forms, the reports and the hand-over, none of
// them built yet, stay no-ops.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form.h"

namespace mrx6 {

class Start_F_Form : public vb::Form {
 public:
  Start_F_Form();
  ~Start_F_Form() override;

  vb::Label Label1{this, "Label1"};  // 現場名
  vb::Label L_BName{this, "L_BName"};
  vb::Label Label3{this, "Label3"};  // 仕様・Data
  vb::Label L_DBName{this, "L_DBName"};
  vb::Label Label5{this, "Label5"};  // 展開設定
  vb::Label L_DBTenkaiName{this, "L_DBTenkaiName"};
  vb::Label Label2{this, "Label2"};  // version
  vb::Label L_Date{this, "L_Date"};  // release date
  vb::Line Line1{this, "Line1"};
  vb::Line Line2{this, "Line2"};
  vb::Line Line3{this, "Line3"};

  vb::CommandButton CB_Bukken{this, "CB_Bukken"};
  vb::CommandButton CB_LoadBukken{this, "CB_LoadBukken"};
  vb::CommandButton CB_DBInf{this, "CB_DBInf"};
  vb::CommandButton CB_TWCAD{this, "CB_TWCAD"};
  vb::CommandButton CB_KakuInput{this, "CB_KakuInput"};
  vb::CommandButton CB_Blk_K_Input{this, "CB_Blk_K_Input"};
  vb::CommandButton CB_MFINput{this, "CB_MFINput"};
  vb::CommandButton CB_Set{this, "CB_Set"};
  vb::CommandButton CB_Test{this, "CB_Test"};
  vb::CommandButton Command1{this, "Command1"};
  vb::CommandButton CB_CoadClear{this, "CB_CoadClear"};
  vb::CommandButton CB_CADLink{this, "CB_CADLink"};
  vb::CommandButton CB_Purazuma{this, "CB_Purazuma"};
  vb::CommandButton CB_ReSiyou{this, "CB_ReSiyou"};
  vb::CommandButton CB_Tovan{this, "CB_Tovan"};
  vb::CommandButton CB_CSV{this, "CB_CSV"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};
  vb::CommandButton CB_TenkaiInf{this, "CB_TenkaiInf"};
  vb::CommandButton CB_DXF{this, "CB_DXF"};
  vb::CommandButton Command2{this, "Command2"};  // CAD変換
  vb::CommandButton CB_MRX4{this, "CB_MRX4"};    // MRX4転送

  // The start-up sequence (startup.cpp). True when the menu is to be shown; false when the program must
  // end at once (a copy already running, a job database that cannot be opened), the user told why.
  bool Form_Initialize();
  void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode);

  // DataInf.txt: mode 0 reads the data folders, mode 1 writes the record.
  void Load_DBTxt(int16_t& mode);
  std::string fNullCut(std::string_view text);

  // Job buttons, entry forms and reports.
  void CB_Bukken_Click();
  void CB_LoadBukken_Click();
  void CB_ReSiyou_Click();
  void CB_CoadClear_Click();
  void CB_KakuInput_Click();
  void CB_MFINput_Click();
  void CB_Blk_K_Input_Click();
  void Command1_Click();
  void CB_Exit_Click();
  // Hand-over, settings and tools.
  void CB_Purazuma_Click();
  void CB_Test_Click();
  void CB_TWCAD_Click();
  void CB_DXF_Click();
  void CB_Tovan_Click();
  void CB_CADLink_Click();
  void CB_CSV_Click();
  void CB_DBInf_Click();
  void CB_Set_Click();
  void CB_TenkaiInf_Click();
  void CB_MRX4_Click();
  void Command2_Click();
};

inline auto& Start_F = vb::DefaultInstance<Start_F_Form>("Start_F");

// ---- Values the menu's buttons set for the entry forms and the hand-over (Input_Kind: entry_state.h).
extern std::string Input_Mode;       // "True" for square-duct entry, "False" for the other two
extern int16_t Renban_Mode;          // 0: consecutive registration off
extern int16_t Tenkai_Register_Flag;
extern std::string Nest_Target;      // "NEST" or "CAD"
extern std::string Nest_Folder;      // work folder of the development files
extern int16_t Contour_Offset_Mode;
extern std::string Select_Main_Mode;  // "トヴァン" or "集計表"
extern int16_t SetteiCSV_Opened;      // -1 when CSV_Start opened the CSV settings database

// The maker's CAD program, started with no arguments: TW_CAD/TW_CAD in the program's folder, where the
// shop installs it beside MRX6, else the first TW_CAD on PATH (a machine that keeps it elsewhere puts
// its folder there). Found in neither, the place beside the program, which the failure to start it names.
std::string TWCAD_Program();

// Ends the run: the program's main loop stops. The headless default only records it in Program_Ended.
extern std::function<void()> End_Program;
extern bool Program_Ended;

// ---- Services of the entry forms, the reports and the hand-over that the menu calls: the square entry
// ---- form's three are pointed at it by the entry library; the rest stay no-ops (or the least that keeps
// ---- the menu's steps meaningful) while their forms are not built.
struct Menu_Services {
  std::function<void()> InputF_Syoki_Set;                          // Input_F.Syoki_Set
  std::function<void(int16_t)> InputF_Call;                        // Input_F.InputF_Call: shows Input_F
  std::function<void(const std::string&)> InputF_Select_Input_Kind;  // Input_F.Select_Input_Kind
  std::function<void()> InputMF_Clear_M;                           // InputMF_F.InputMF_Clear_M
  std::function<void()> InputMF_Initialise;                        // InputMF_F.initialise
  std::function<void()> Blk_SizeBox_Reset;
  std::function<void()> Blk_Initialise;                            // Input_Blk_K_F.initialise
  std::function<void(int16_t)> Print_Flag_Init;                    // Print_F.印刷フラグ_初期化
  std::function<void()> Print_Date_Make;
  std::function<void()> ItaSize_Save;
  std::function<void()> Syurui_Read;
  // Rewrites 座標.dat into Ruza's cut-path form: false when it refused (and told the user why).
  std::function<bool()> Zahyou_Rewrite_Nest;
  std::function<void()> NestData_Clear;
  std::function<void(int16_t)> Nest_List_Select;                   // SelectNest_F.Nest_List_Select
  std::function<void()> CSV_Start;
  std::function<void(int16_t)> CADLinkChange_Make_List;          // CADLinkChange_F.Make_List
  std::function<void(int16_t)> MRX4_Select;                      // SelectPurazuma_F.SelectList_Make
};
extern Menu_Services Menu_Hooks;

// Deletes NestPath.dat of the home folder and writes it again empty; with mode 1 then restarts the
// nesting program ("再起動").
void NestPath_Reset(int16_t mode);

// Starts `program` (the maker's CAD program: a path, or a name found on PATH) maximised in the home
// folder, without waiting for it. A program that cannot be started is reported in a message box naming
// it ("起動エラー"); false then.
bool Program_Start(const std::string& program, const std::vector<std::string>& args);

// The same for a program of the suite by its name ("ruza", "glimmark"), found where the suite is: beside
// this program, in the build tree or on PATH (vb::Suite_Program). One found nowhere is reported as one
// that cannot start.
bool Suite_Program_Start(const std::string& name, const std::vector<std::string>& args);

void Reset_Menu_State();

}  // namespace mrx6
