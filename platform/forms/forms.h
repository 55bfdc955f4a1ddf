// The headless forms run time: forms, controls, control arrays and events as the program's VB-style
// forms code expects them, without a screen. The on-screen view (later, its own library) mirrors this model
// through vb::FormsHost.
//
// PROPERTIES. Every property of a form or control is a vb::Prop<T> member: read it as a value
// (`double x = Size[3].Left;`, `if (CK_Mekura[0].Value == 1)`), assign it with `=`. Text properties also
// compare and join with text (`Size[3].Text == "500"`, `Text + "mm"`; `Text->size()` for string members).
// Assignment is where the run time's behaviour lives: a property whose change fires an event fires it at
// once, nested in the caller and re-entrantly, exactly as the program's handlers expect:
//   TextBox / ComboBox .Text    differs -> Change (a combo never fires Click for Text)
//   ComboBox / ListBox .ListIndex  changes -> Click (the item becomes the Text, no Change)
//   OptionButton .Value = true  was false -> the other options of the same container clear, then Click
//   CheckBox .Value             changes -> Click
//   CommandButton .Value = true           -> Click, every time
//   ScrollBar .Value            changes -> Change
// Properties that are read-only or indexed in VB are methods: ListCount(), List(i),
// SetList(i, s), ItemData(i), SetItemData(i, v), NewIndex(), Selected(i).
// Names that C++ does not allow keep a plain substitute: the Timer's event is `Tick`, the Shape
// control's kind is `Kind`.
//
// A FORM is a class deriving from vb::Form with its controls as members, built in code (layout in
// twips), its handlers member functions wired in the constructor, and one default instance:
//
//   class InputForm : public vb::Form {
//    public:
//     vb::PictureBox Pic1{this, "Pic1"};
//     vb::ControlArray<vb::TextBox> Size{Pic1, "Size", {vb::Range(0, 26), 99}};  // inside Pic1
//     vb::Frame F_Setu{this, "F_Setu"};
//     vb::ControlArray<vb::ComboBox> CB_Kuti{F_Setu, "CB_Kuti", {vb::Range(0, 11)}};
//     vb::CommandButton CB_Out{this, "CB_Out"};
//     InputForm() {
//       Caption = "形状入力";
//       CB_Out.Move(120, 6000, 1200, 400);
//       CB_Out.Click = [this] { CB_Out_Click(); };
//       Size.KeyPress = [this](int16_t Index, int16_t& KeyAscii) { Size_KeyPress(Index, KeyAscii); };
//       Load = [this] { Form_Load(); };
//     }
//     void Form_Load();
//     void CB_Out_Click();
//     void Size_KeyPress(int16_t Index, int16_t& KeyAscii);
//   };
//   inline auto& Input_F = vb::DefaultInstance<InputForm>("Input_F");
//
// `Input_F->Size[3].Text = "500";` builds and loads the form on first use (Load fires once per load).
// `vb::Unload(Input_F)` (inside a form `vb::Unload(*this)`: there the bare names Load and Unload are the
// form's events) releases the instance; the next reference builds it afresh. Generic code reaches a form and its controls by name:
// `vb::Forms::Get("Input_F").ControlAs<vb::Label>("LabelN", 3).Caption = "W1";` (a missing form,
// control or index is a vb::RuntimeError naming them).
//
// TESTS drive a form as a user would: `box.Type("500\r")`, `box.PressKey(13)`, `button.UserClick()`,
// `combo.UserSelect("ﾊﾞﾗ補強")`, or set properties from code as the program does. Call
// vb::Forms::Reset() between tests so every test starts with unloaded forms.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/actions.h"
#include "platform/forms/docking.h"
#include "platform/forms/grids.h"
#include "platform/forms/list_view.h"
#include "platform/forms/mdi.h"
#include "platform/forms/panels.h"
#include "platform/forms/small_controls.h"
#include "platform/forms/property.h"
#include "platform/forms/runtime.h"
