// CADLinkChange_F ("Form1", opened by the main menu's "CAD変換"): corrects many square-duct items of the
// current job at once, as needed after a CAD-link import: the three plate thicknesses, the duct
// material, the item numbers and the four seam allowances. Mode 単体 shows and edits one item; mode 複数
// gives the chosen items the same thicknesses, material and 単品番号1. The joint methods and angle steels
// of the ends are shown, with the methods the item's shape allows, never stored.
//
// 修　正 writes every chosen item by its 入力ＩＤ, Data_角_単体設定 and Data_角_展開設定 in one
// transaction: a failure leaves both tables as they were and is reported.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/forms.h"

namespace mrx6 {

// One listed item.
struct Change_List_Rec {
  double 入力ID = 0;
  std::string 単品番号1, 単品番号2, 形状名;
  std::string 形状名_表示;  // the shape's name as the list and the label show it, in the user's language
  std::string W1_Text, H1_Text, Quantity_Text;
  std::array<std::string, 3> Thickness_Names;
  std::string 材質名;
  std::array<std::string, 4> Seam_Texts;
  std::array<double, 4> Seams{};  // the stored ﾊｾﾞｼﾛ_S, ﾊｾﾞｼﾛ_W, 内ﾊｾﾞｼﾛ_S, 内ﾊｾﾞｼﾛ_W
  std::array<std::string, 4> Method_Names;
  std::array<double, 3> Thickness_IDs{};
  double Material_ID = 0;
  std::array<double, 4> Method_IDs{}, Steel_Size_IDs{}, Steel_Material_IDs{};
};

inline constexpr int Change_List_Slots = 10001;

class CADLinkChange_F_Form : public vb::Form {
 public:
  CADLinkChange_F_Form();

  vb::ListBox List_Data{this, "List_Data"};
  vb::ListBox List_DataSel{this, "List_DataSel"};
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 17)}};
  vb::ControlArray<vb::TextBox> TB_Name{this, "TB_Name", {0, 1}};
  vb::ControlArray<vb::Label> L_Name{this, "L_Name", {vb::Range(2, 5)}};
  vb::ControlArray<vb::ComboBox> CB_List{this, "CB_List", {vb::Range(0, 7)}};
  vb::ControlArray<vb::ComboBox> CB_FG{this, "CB_FG", {vb::Range(0, 7)}};
  vb::ControlArray<vb::TextBox> TB_Size{this, "TB_Size", {vb::Range(0, 3)}};
  vb::Frame Frame1{this, "Frame1"};
  vb::ControlArray<vb::OptionButton> OB_Sel_P{Frame1, "OB_Sel_P", {0, 1}};  // 単体, 複数
  vb::CommandButton CB_Rerpair{this, "CB_Rerpair"};  // 修　正
  vb::CommandButton CB_Exit{this, "CB_Exit"};        // 戻　る

  // Lists the current job's square items, newest first; shows the form and row 0 when there are any,
  // else message 6.
  void Make_List(int16_t);
  void Select_List(double row);
  void 工法_全形状表示(int16_t row);
  void List_CBox();
  void Change_Data_Main(const std::vector<double>& ids, double count);

  void Form_Load();
  void OB_Sel_P_Click(int16_t Index);
  void List_Data_Click();
  void List_DataSel_Click();
  void CB_Rerpair_Click();
  void CB_Exit_Click();
  void TB_Name_Click(int16_t Index);
  void TB_Name_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Size_Click(int16_t Index);
  void TB_Size_KeyPress(int16_t Index, int16_t& KeyAscii);

  std::vector<Change_List_Rec> Change_List;
  std::vector<double> List_ID;
  std::vector<double> Change_ID;
  double Row_Count = 0;
  double Last_Row = -1;
  vb::ListBox* Current_List = &List_Data;

 private:
  bool Single_Mode() const { return Current_List == &List_Data; }
  void Focus_Next(int step);
};

inline auto& CADLinkChange_F = vb::DefaultInstance<CADLinkChange_F_Form>("CADLinkChange_F");

// English captions of the form (UI language "英語" only).
void Lang_CADLinkChange_F();

// The name of a thickness id 1-8 in the fixed list "0.5t" … "2.3t"; empty for any other id.
void 板厚名称変換_M(double id, std::string& name);

// The list's number texts: "##,##0" (0 shows "0") or "##,###" (0 shows nothing), right-aligned in five
// characters; a longer number shows whole.
std::string Change_Number_Text(double value, bool zero_blank);
// A seam allowance's text: "#,###.0" when its shortest text holds a point, else "##,###"; right-aligned.
std::string Change_Seam_Text(double value);
// The list line of a row: its 18 fields, each followed by TAB and "  |  ".
std::string Change_List_Line(const Change_List_Rec& r);

// The method lists by end of a shape, as the method view fills them (empty: the shape is in no group).
std::array<std::vector<std::string>, 4> Change_Methods_Of(std::string_view shape, bool& known);

}  // namespace mrx6
