// What the development settings dialogs share. Each dialog shows part of the in-memory settings in its
// boxes, "修　正" stores the boxes (then shows what was stored), "戻　る" drops the edits. The number a
// box stands for is the decimal number at the start of its text (0 when there is none; no key is
// filtered), cut to one decimal or to the whole number below as the dialog's note says.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/forms.h"

namespace mrx6 {

// The number at the start of a box's text, blanks skipped; 0 when the text starts with no number.
double Box_Number(std::string_view text);
// "小数点第1位まで反映": one decimal, rounded down (1.29 -> 1.2, -1.21 -> -1.3).
double Box_Tenth(std::string_view text);
// "整数のみ反映": the whole number below (2.9 -> 2, -0.5 -> -1).
double Box_Whole(std::string_view text);
// A value as a box shows it: up to 15 significant digits, plain decimals, no trailing zeros (0, 1.5, -0.1).
std::string Box_Text(double value);

// One box and the value it stands for: loading shows the value in the box; saving stores the box's number,
// cut as the dialog's note says (Box_Tenth or Box_Whole).
void Box_Exchange(bool load, vb::TextBox& box, double& value, double (*stored)(std::string_view text));

// A box that must hold a whole number in [low, high] for a 16-bit column: the whole number below the
// text's number, or nothing when the text is not one complete number or the result is out of range. Then
// message 85 names the range, the focus goes to the box with its text selected, and the caller stores
// nothing.
std::optional<int16_t> Box_Whole_Checked(vb::TextBox& box, int16_t low, int16_t high);

// A box read strictly as a number (blanks aside, one complete number and nothing else): its number, or
// nothing for an empty box or one that holds no such number. Then message 77 names the box by `name`,
// the focus goes to the box with its text selected, and the caller stores nothing.
std::optional<double> Box_Number_Checked(vb::TextBox& box, const std::string& name);
// Whether a box's value fits the column it goes to, [low, high]; when it does not, message 58 names the
// box by `name` with the range, the focus goes to the box with its text selected, and the caller stores
// nothing.
bool Box_Range_Checked(vb::TextBox& box, const std::string& name, double value, double low, double high);

// The keyboard ring of a dialog's boxes 0 .. last: Enter to the next box, "*" (swallowed) to the one
// before, wrapping, the receiving box's whole text selected; boxes listed in `skip` are passed over.
void Box_Ring_KeyPress(vb::ControlArray<vb::TextBox>& boxes, int16_t index, int16_t& key, int16_t last,
                       std::initializer_list<int16_t> skip = {});

// "全て0クリア": every box of first .. last shows "0". Nothing is saved.
void Boxes_Clear(vb::ControlArray<vb::TextBox>& boxes, int16_t first, int16_t last);
// "各0.5ｔの寸法をコピー": for rows of `columns` boxes starting at box `first`, the number of each row's
// first box is written into every box of the row whose column check box is ticked. Nothing is saved.
void Boxes_Copy_First_Column(vb::ControlArray<vb::TextBox>& boxes, int16_t first, int16_t rows, int16_t columns,
                             vb::ControlArray<vb::CheckBox>& ticks);

// The clear-and-copy group of a table of eight thickness columns, from (left, top): "全て0クリア", the copy
// button (its caption names the first column it copies) under it, and under both the ticks of the columns
// 0.5t ... 1.6t, 予備1, 予備2 in two columns.
void Copy_Group_Layout(vb::CommandButton& clear, vb::CommandButton& copy, const std::string& copy_caption,
                       vb::ControlArray<vb::CheckBox>& ticks, double left, double top);

}  // namespace mrx6
