#include "nest/shell/num_edit.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/text/vb_string.h"
#include "platform/text/vb_number.h"

namespace nest {

void FocusNextControl(vb::Control& from, bool forward) {
  std::vector<vb::Control*> order;
  for (vb::Control* c : from.Parent().Controls()) {
    if (c == &from || (c->CanFocus() && c->TabStop && c->EffectiveVisible(false) && c->EffectiveEnabled())) {
      order.push_back(c);
    }
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const vb::Control* a, const vb::Control* b) { return a->TabIndex < b->TabIndex; });
  const auto at = std::find(order.begin(), order.end(), &from);
  if (order.size() < 2 || at == order.end()) return;
  const std::size_t i = static_cast<std::size_t>(at - order.begin());
  const std::size_t n = order.size();
  order[forward ? (i + 1) % n : (i + n - 1) % n]->SetFocus();
}

TNumEdit::TNumEdit(vb::Place where, std::string name, int16_t index) : vb::TextBox(where, std::move(name), index) {
  KeyPress = [this](int16_t& KeyAscii) {
    KeyAscii = FilterKey(KeyAscii);
    vb::Raise(OnKeyPress, KeyAscii);
  };
  // A press anywhere selects the whole text first, so that typing replaces the value.
  MouseDown = [this](int16_t Button, int16_t Shift, double X, double Y) {
    SelStart = 0;
    SelLength = vb::Len(Text.get());
    vb::Raise(OnMouseDown, Button, Shift, X, Y);
  };
  GotFocus = [this] {
    SelStart = 0;
    SelLength = vb::Len(Text.get());
  };
}

int16_t TNumEdit::FilterKey(int16_t KeyAscii) {
  if (KeyAscii == 13) {
    FocusNextControl(*this, true);
    return 0;
  }
  if (KeyAscii == 8) return KeyAscii;
  const std::string text = Text.get();
  const int32_t length = vb::Len(text);
  const bool minus = text.find('-') != std::string::npos;
  const bool point = text.find('.') != std::string::npos;
  const bool whole = length == 0 || (SelStart == 0 && SelLength >= length);
  bool refused;
  if (KeyAscii == '-') {
    refused = Subtract禁止 || (!whole && !text.empty());
  } else if (KeyAscii == '.') {
    refused = Decimal禁止 || (!whole && point);
  } else {
    refused = KeyAscii < '0' || KeyAscii > '9';
  }
  if (whole && !refused) Text = "";
  const int32_t count = vb::Len(Text.get()) - (minus ? 1 : 0) - (point ? 1 : 0);
  if (count >= 桁数) refused = true;
  return refused ? int16_t{0} : KeyAscii;
}

int32_t TNumEdit::get_Int() {
  const std::string text = Text.get();
  if (text.empty()) return 0;
  std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  bool valid = i < text.size();
  for (std::size_t k = i; k < text.size(); ++k) valid = valid && text[k] >= '0' && text[k] <= '9';
  long long value = 0;
  if (valid) {
    errno = 0;
    value = std::strtoll(text.c_str(), nullptr, 10);
    valid = errno == 0 && value >= INT32_MIN && value <= INT32_MAX;
  }
  if (!valid) {
    Text = "";
    return 0;
  }
  return static_cast<int32_t>(value);
}

void TNumEdit::set_Int(int32_t value) {
  Text = "";
  if (value != 0) Text = std::to_string(value);
}

double TNumEdit::get_Real() {
  const std::string text = Text.get();
  if (text.empty()) return 0.0;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  // Blanks around the number are allowed; anything else (and hexadecimal or "inf") is no number.
  bool valid = errno == 0 && end != text.c_str() && text.find_first_of("xXnN") == std::string::npos;
  for (const char* p = end; valid && *p; ++p) valid = *p == ' ';
  if (!valid) {
    Text = "";
    return 0.0;
  }
  return value;
}

void TNumEdit::set_Real(double value) {
  Text = "";
  if (value != 0.0) Text = vb::CStr(value);
}

}  // namespace nest
