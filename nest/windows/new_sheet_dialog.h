// The new-sheet dialog: the user adds an empty sheet by hand, choosing its material and thickness and
// taking or changing the plate size that the current machine gives for them.
#pragma once
#include <cstdint>

#include "platform/forms/forms.h"

namespace nest {

class TfrmNewSheet : public vb::Form {
 public:
  vb::Label Label1{this, "Label1"};  // 材質
  vb::Label Label2{this, "Label2"};  // 板厚
  vb::Label Label3{this, "Label3"};  // W
  vb::Label Label4{this, "Label4"};  // H
  vb::TextBox Edit_Material{this, "Edit_Material"};      // the chosen material; its Tag the material index
  vb::ListBox ListBox_Material{this, "ListBox_Material"};
  vb::TextBox Edit_Thickness{this, "Edit_Thickness"};    // the chosen thickness; its Tag the thickness index
  vb::ListBox ListBox_Thickness{this, "ListBox_Thickness"};
  vb::TextBox Edit_W{this, "Edit_W"};
  vb::TextBox Edit_H{this, "Edit_H"};
  vb::CommandButton Button_OK{this, "Button_OK"};
  vb::CommandButton Button_Cansel{this, "Button_Cansel"};

  TfrmNewSheet();

  void FormCreate();
  void FormDestroy();
  void ListBox_MaterialClick();
  void ListBox_ThicknessClick();
  // True when a sheet was made.
  bool Button_OKClick();
  void ListBox_MaterialDblClick();
  void ListBox_ThicknessDblClick();

 private:
  void FillSize();
  void CloseWith(int16_t result);
};
inline auto& frmNewSheet = vb::DefaultInstance<TfrmNewSheet>("frmNewSheet");

}  // namespace nest
