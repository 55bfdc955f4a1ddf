// SelectNest_F (Nest転送): the user chooses which square items of the current job go to Ruza. The list
// shows the job's developable items not yet transferred, one thickness group at a time; the user selects
// rows, may name a save folder, and presses
//   "ネスティング"  develop, hand over to a NESTData folder and start Ruza on it;
//   "TW_CAD転送"    develop into the work folder and start the maker's CAD program;
//   "DXF転送"       develop, hand over and write a DXF drawing in place of starting Ruza.
// The form also keeps the hand-over settings of 設定_NEST: limits per group, control-panel kind, nesting
// mode, whether standard-length ducts go and whether Ruza writes its CSV file.
//
// Every check runs before anything is deleted or written; an item is flagged as transferred only after
// its files arrived, and Ruza is started only on a hand-over that succeeded.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace mrx6 {

class SelectNest_F_Form : public vb::Form {
 public:
  SelectNest_F_Form();

  vb::ListBox List_Data{this, "List_Data"};
  // 単品番号, 形状名, 材質名, W・φ, 板厚, 数量, 作成日時, H over the list; (8) a note.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 8)}};

  vb::Frame Frame3{this, "Frame3"};  // 転送板厚選択
  vb::ControlArray<vb::CommandButton> CB_ItaBun{Frame3, "CB_ItaBun", {vb::Range(0, 2)}};
  vb::ControlArray<vb::Label> Label4{this, "Label4", {0, 1}};  // 転送本数, 本
  vb::Label L_Num{this, "L_Num"};
  // English notes, shown only in the English interface.
  vb::ControlArray<vb::Label> Label_Eng1{this, "Label_Eng1", {0, 1}};

  vb::Frame Frame2{this, "Frame2"};  // 転送板圧選択 (not shown)
  vb::ControlArray<vb::OptionButton> OB_ItaBun{Frame2, "OB_ItaBun", {vb::Range(0, 2)}};

  vb::Frame Frame1{this, "Frame1"};  // 転送データ一括選択
  vb::ControlArray<vb::CommandButton> CB_CKOnOFF{Frame1, "CB_CKOnOFF", {0, 1}};  // ON, OFF
  vb::ControlArray<vb::Frame> F_Ita{Frame1, "F_Ita", {vb::Range(0, 2)}};
  // 0.5t 0.6t 0.8t in F_Ita(0), 1.0t 1.2t in F_Ita(1), 1.5t 1.6t 2.3t in F_Ita(2).
  vb::ControlArray<vb::CheckBox> CK_Ita1{this, "CK_Ita1", {vb::Range(0, 7)}};

  vb::Frame Frame4{this, "Frame4"};  // 板厚別転送制限本数
  vb::ControlArray<vb::Label> Label5{Frame4, "Label5", {vb::Range(0, 2)}};
  vb::ControlArray<vb::TextBox> TB_Limitt{Frame4, "TB_Limitt", {vb::Range(0, 2)}};
  vb::CommandButton CB_Limitt_Save{Frame4, "CB_Limitt_Save"};  // 修正

  vb::Frame Frame5{this, "Frame5"};  // ネスティング　定尺転送
  vb::ControlArray<vb::OptionButton> OB_Teisyaku_Send{Frame5, "OB_Teisyaku_Send", {0, 1}};
  vb::Frame F_CSV{this, "F_CSV"};  // CSV出力
  vb::CheckBox CK_CSV{F_CSV, "CK_CSV"};

  vb::Label Label2{this, "Label2"};  // 保存先フォルダ名
  vb::TextBox TB_SavePath{this, "TB_SavePath"};
  vb::Label Label3{this, "Label3"};

  vb::CommandButton CB_NestVer{this, "CB_NestVer"};  // 通常制御盤 / 最新制御盤
  vb::CommandButton CB_DXFVer{this, "CB_DXFVer"};    // 通常NEST / 材質NEST
  vb::CommandButton CB_Reset{this, "CB_Reset"};      // 転送ﾌﾗｸﾞ復帰
  vb::Label Label6{this, "Label6"};
  vb::Label Label7{this, "Label7"};

  vb::CommandButton CB_Send{this, "CB_Send"};  // ネスティング
  vb::CommandButton CB_TW_CAD{this, "CB_TW_CAD"};
  vb::CommandButton CB_DXF{this, "CB_DXF"};
  vb::CommandButton Command1{this, "Command1"};  // 直管ラインデータ作成
  vb::CommandButton CB_TenkaiInf{this, "CB_TenkaiInf"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};

  // Picks the first thickness group that has rows to transfer, or shows the empty group 0.
  void Nest_List_Select(int16_t);
  void CB_ItaBun_Click(int16_t Index);
  // The chosen group's button red, the others green; only that group's thickness boxes shown.
  void Select_CB_ItaBun(int16_t Index);
  // Lists one thickness group (0: 板厚ＩＤ 1-3, 1: 4-5, 2: 6-8), selects the rows whose thickness box is
  // ticked and shows the form.
  void SelectList_Make(int16_t Index);
  // The same with two groups: 0 = 板厚ＩＤ 1-5, 1 = 6-8.
  void SelectList_Make_All(int16_t Index);
  void Select_Nest_Ver(int16_t);
  void Select_DXF_Ver(int16_t);
  // The list's selection into the selected flags of Nest_Item_List; Flag -1 when any row is selected.
  void Nest転送_チェック(int16_t& Flag);
  // The work folder Nest_Folder from TB_SavePath: empty, the home folder; a plain name, TenkaiData/<name>
  // of the home folder (message 13 when it exists; No gives message 14). Flag -1 on success, else 0.
  void 展開保存先_Make(int16_t& Flag);
  // Label3's text: the folder 展開保存先_Make takes when TB_SavePath is empty, named in the label's gap.
  static std::string Empty_Name_Folder_Text();
  // Copies the development files of the work folder into the home folder, replacing those there.
  void 展開データ_Copy(int16_t);
  // L_Num = the pieces (数量) of the selected rows.
  void Select_Num(int16_t);
  // -1 when L_Num exceeds the limit of the current group (left in Msg_Count), else 0.
  int16_t CK_SelectNum(int16_t);

  void Form_Load();
  void OB_ItaBun_Click(int16_t Index);
  void CB_CKOnOFF_Click(int16_t Index);
  void List_Data_Click();
  void CB_Limitt_Save_Click();
  void CB_NestVer_Click();
  void CB_DXFVer_Click();
  void OB_Teisyaku_Send_Click(int16_t Index);
  void CK_CSV_Click();
  void CB_Send_Click();
  void CB_TW_CAD_Click();
  void CB_DXF_Click();
  void Command1_Click();
  void CB_TenkaiInf_Click();
  void CB_Reset_Click();
  void CB_Exit_Click();

 private:
  // The list of the items of the thickness ids given; one the file cannot give is told by what it lacks
  // and left empty.
  void List_Group(int16_t first_id, int16_t last_id);
  // List_Group's reading; a db::Error when the file cannot give the list.
  void List_Rows(int16_t first_id, int16_t last_id);
  bool loading_ = false;
};

inline auto& SelectNest_F = vb::DefaultInstance<SelectNest_F_Form>("SelectNest_F");

// English captions of the form (UI language "英語" only).
void Lang_SelectNest_F();

// The thickness group of the last group button pressed: 0, 1 or 2.
extern int16_t ItaBun_Group;
// -1 while a transfer is to end in a DXF file in place of starting Ruza, else 0.
extern int16_t Nest_DXF_Flag;
// The command-line arguments MRX6 was started with; Ruza is started with the same.
extern std::vector<std::string> Mrx6_Args;

// The fabrication outputs that the form's DXF and line-data buttons reach, and the DXF drawing that
// ends a hand-over made for it (dxf_output.h, tline_output.h).
struct Fabrication_Services {
  std::function<void()> DXF_Name_Show;        // DXF_Name_F, modeless: its 作成 runs CB_Send_Click
  std::function<bool(int16_t)> DXF_Output;    // the DXF drawing of the work folder's 座標.dat; true when made
  std::function<void(int16_t)> TLine_Output;  // straight-duct line data and shearing list
};
extern Fabrication_Services Fabrication_Hooks;
// Fabrication_Hooks as the program starts: the program's start-up and the reset both call it.
void SelectNest_Install();

// The row text of one item: each field padded or cut to its width in CP932 bytes, joined by TABs.
struct Nest_Row_Fields {
  std::string nbr1, nbr2, shape, material, thickness;
  double size1 = 0, size2 = 0, quantity = 0;
  std::string date;  // 入力日付, a blank and 入力時間
};
std::string SelectNest_Row_Text(const Nest_Row_Fields& r);

// The thickness box (CK_Ita1 index) of a thickness name, -1 when it has none.
int16_t Ita_Box_Of(const std::string& thickness);

void Reset_SelectNest_State();

}  // namespace mrx6
