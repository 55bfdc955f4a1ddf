// Select_CheckNest_F (Nest展開データ復帰): lists the transferred items of the current job, square items
// first and then round and secondary-material ones, and turns the chosen ones back into items not yet
// transferred, so that they can be handed over again. Opened only from the transfer form's 転送ﾌﾗｸﾞ復帰,
// and modal: while it holds the shared item list the transfer form cannot develop or flag anything.
// Closing it has the transfer form rebuild its own list.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class Select_CheckNest_F_Form : public vb::Form {
 public:
  Select_CheckNest_F_Form();

  vb::ListBox List_Data{this, "List_Data"};
  // 単品番号, 形状名, 材質名, W・φ, 板厚, 数量, 作成・更新日時, H.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 7)}};
  vb::Frame Frame1{this, "Frame1"};  // 転送データ一括選択
  vb::ControlArray<vb::CommandButton> CB_CKOnOFF{Frame1, "CB_CKOnOFF", {0, 1}};  // ON, OFF
  vb::CommandButton CB_RePair{this, "CB_RePair"};  // 復帰
  vb::CommandButton CB_Exit{this, "CB_Exit"};      // ｷｬﾝｾﾙ

  // Builds the list of the transferred items, selects every row and shows the form modally.
  void SelectRepairList_Make(int16_t);
  // The list's selection into the selected flags of Nest_Item_List.
  void Nest転送CK_チェック();

  void Form_Load();
  void CB_CKOnOFF_Click(int16_t Index);
  void CB_RePair_Click();
  void CB_Exit_Click();

 private:
  void List_Build();
};

inline auto& Select_CheckNest_F = vb::DefaultInstance<Select_CheckNest_F_Form>("Select_CheckNest_F");

// English captions of the form (UI language "英語" only).
void Lang_Select_CheckNest_F();

// The row text of a transferred item: fields padded or cut to their CP932 widths, joined by TABs;
// `round` takes the narrower widths of round and secondary-material rows.
std::string Restore_Row_Text(bool round, const std::string& nbr1, const std::string& nbr2, const std::string& shape,
                             const std::string& material, const std::string& thickness, double size1, double size2,
                             double quantity, const std::string& date);

}  // namespace mrx6
