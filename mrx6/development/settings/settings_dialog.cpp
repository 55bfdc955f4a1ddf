/*
 * Converts between the text of dialog boxes and numbers, and holds the keyboard, copy and layout
 * behaviour the dialogs share. Reading comes in two strengths: Box_Number takes whatever number
 * starts the text, while the checked functions demand one complete number and otherwise show a
 * message and return the focus to the box. The message functions pass their details through the
 * shared Msg_ variables, which must be filled before Msg_Show is called.
 */
#include "mrx6/development/settings/settings_dialog.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/shell/spec_editor_support.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

double Box_Number(std::string_view text) { return vb::Val(text); }

double Box_Tenth(std::string_view text) { return Round_Down(Box_Number(text), -1); }

double Box_Whole(std::string_view text) { return std::floor(Box_Number(text)); }

std::string Box_Text(double value) { return vb::CStr(value); }

namespace {

// The number of a text that is one complete number, blanks aside; nothing for any other text.
std::optional<double> Box_Complete_Number(std::string text) {
  // Blanks go from the middle as well, so "1 2.5" counts as 12.5. Tabs and other white space stay
  // and make the match fail.
  std::erase(text, ' ');
  // Accepts "5.", ".5" and "1e2", and refuses "", "3mm" and "1.2.3". The whole text has to match
  // because vb::Val alone would read the 3 of "3mm".
  static const std::regex number(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
  if (!std::regex_match(text, number)) return std::nullopt;
  return vb::Val(text);
}

}  // namespace

std::optional<int16_t> Box_Whole_Checked(vb::TextBox& box, int16_t low, int16_t high) {
  if (const std::optional<double> n = Box_Complete_Number(box.Text)) {
    // The range is tested after rounding down: with 0 to 100, "100.9" passes as 100, but "-0.5"
    // becomes -1 and is refused. Comparing as double before the cast keeps a number such as 40000
    // from overflowing int16_t.
    const double v = std::floor(*n);
    if (v >= low && v <= high) return static_cast<int16_t>(v);
  }
  Msg_Value1 = low;
  Msg_Value2 = high;
  Msg_Show(85);
  Focus_Select_All(box);
  return std::nullopt;
}

std::optional<double> Box_Number_Checked(vb::TextBox& box, const std::string& name) {
  if (const std::optional<double> n = Box_Complete_Number(box.Text)) return n;
  Msg_Text1 = name;
  Msg_Show(77);
  Focus_Select_All(box);
  return std::nullopt;
}

bool Box_Range_Checked(vb::TextBox& box, const std::string& name, double value, double low, double high) {
  if (value >= low && value <= high) return true;
  Msg_Text1 = name;
  Msg_Value1 = low;
  Msg_Value2 = high;
  Msg_Show(58);
  Focus_Select_All(box);
  return false;
}

void Box_Ring_KeyPress(vb::ControlArray<vb::TextBox>& boxes, int16_t index, int16_t& key, int16_t last,
                       std::initializer_list<int16_t> skip) {
  auto skipped = [&](int16_t i) { return std::find(skip.begin(), skip.end(), i) != skip.end(); };
  int16_t step;
  if (key == vb::vbKeyReturn) {
    step = 1;
  } else if (key == '*') {
    // key is the caller's own variable, so setting it to 0 cancels the character. Enter is left in
    // place.
    key = 0;
    step = -1;
  } else {
    return;
  }
  int16_t next = index;
  // Wrapping is done before the skip test, so a skipped box at either end is passed too: from 0
  // with last 11 and 11 skipped, "*" goes to -1, then 11, then 10. The comparison with index ends
  // the loop when all other boxes are skipped.
  do {
    next = static_cast<int16_t>(next + step);
    if (next > last) next = 0;
    if (next < 0) next = last;
  } while (skipped(next) && next != index);
  Focus_Select_All(boxes[next]);
}

// The function in stored is used only when saving; loading shows the value uncut.
void Box_Exchange(bool load, vb::TextBox& box, double& value, double (*stored)(std::string_view text)) {
  if (load)
    box.Text = Box_Text(value);
  else
    value = stored(box.Text);
}

void Boxes_Clear(vb::ControlArray<vb::TextBox>& boxes, int16_t first, int16_t last) {
  for (int16_t i = first; i <= last; ++i) boxes[i].Text = "0";
}

void Boxes_Copy_First_Column(vb::ControlArray<vb::TextBox>& boxes, int16_t first, int16_t rows, int16_t columns,
                             vb::ControlArray<vb::CheckBox>& ticks) {
  for (int16_t r = 0; r < rows; ++r) {
    const int16_t row = static_cast<int16_t>(first + r * columns);
    // Going through a number drops units and trailing zeros, so "2.50mm" is copied as "2.5". The
    // text is taken before the inner loop, and if the first column is ticked, the source box is
    // rewritten in that form as well.
    const std::string value = Box_Text(Box_Number(boxes[row].Text));
    for (int16_t k = 0; k < columns; ++k)
      if (ticks[k].Value == vb::vbChecked) boxes[static_cast<int16_t>(row + k)].Text = value;
  }
}

void Copy_Group_Layout(vb::CommandButton& clear, vb::CommandButton& copy, const std::string& copy_caption,
                       vb::ControlArray<vb::CheckBox>& ticks, double left, double top) {
  clear.Caption = "全て0クリア";
  clear.Move(left, top, 2400, 450);
  copy.Caption = copy_caption;
  copy.Move(left, top + 540, 2400, 450);
  constexpr const char* columns[8] = {"0.5t", "0.6t", "0.8t", "1.0t", "1.2t", "1.6t", "予備1", "予備2"};
  for (int16_t k = 0; k < 8; ++k) {
    ticks[k].Caption = columns[k];
    // Ticks run left to right, then down: k = 5 gives row 2, column 1, placed at left + 1220 and
    // top + 1680.
    const int16_t row = k / 2, column = k % 2;  // two ticks a row
    ticks[k].Move(left + 120 + column * 1100, top + 1080 + row * 300, 1000, 270);
  }
}

}  // namespace mrx6
