#include "mrx6/checks/round/frame.h"

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// A symbol the record has no field for lands in a spare, as its box lands in the spare box 99.
double Spare_Field = 0;

void Walk_Box(const Maru_Row& row) {
  const int sym = row.sym;
  double& field = Maru_Of(sym);
  if (Box_Empty(sym)) {
    if (row.empty.sets) field = row.empty.value();
    if (row.empty.show.Holds()) Box_Show(sym, field);
    return;
  }
  for (int by : row.redefault_by) {
    if (by >= 0 && Entered(by)) {
      Maru_Set_Show(sym, row.redefault());
      return;
    }
  }
  const double v = Box_Value(sym);
  if (row.only_if_entered && !Entered(sym)) {
    field = v;
    return;
  }
  if (row.typed != nullptr) {
    row.typed(row, v);
    return;
  }
  Maru_Tests(row, v);
}

}  // namespace

bool Maru_When::Holds() const {
  switch (cond) {
    case Maru_Cond::Never: return false;
    case Maru_Cond::Entered: return Entered(box);
    case Maru_Cond::Not_Empty: return !Box_Empty(box);
    case Maru_Cond::Above_0: return Box_Value(box) > 0;
  }
  return false;
}

std::string Maru_Message::Text() const {
  std::string text = head;
  if (numbered) text += vb::CStr(number());
  return text + tail;
}

bool Maru_Silent() { return Silent_Check == -1; }

double& Maru_Of(int sym) {
  double* field = Maru_Field(sym);
  return field != nullptr ? *field : Spare_Field;
}

void Maru_Refuse(int sym, const std::string& message, double after) {
  // Check_MsgBox stays quiet while items are re-evaluated without the user: a refusal made also then
  // corrects the value without opening a box inside an item load or an import.
  Check_MsgBox(message, vb::vbOKOnly, "");
  Maru_Set_Show(sym, after);
  Next_Size_Index = Box_Index(sym);
}

void Maru_Set_Show(int sym, double value) {
  Maru_Of(sym) = value;
  Box_Show(sym, value);
}

std::optional<double> Stated_Limit(const std::string& message) {
  for (const char* word : {"以上", "以下"}) {
    const std::size_t at = message.find(word);
    if (at == std::string::npos || at == 0) continue;
    std::size_t end = at;
    while (end > 0 && message[end - 1] == ' ') --end;
    std::size_t from = end;
    while (from > 0 && (std::isdigit(static_cast<unsigned char>(message[from - 1])) != 0 || message[from - 1] == '.'))
      --from;
    if (from > 0 && message[from - 1] == '-') --from;
    if (from == end) continue;
    return vb::Val(message.substr(from, end - from));
  }
  return std::nullopt;
}

namespace {

bool Row_Takes(const Maru_Row& row, double v) {
  for (const Maru_Test& test : row.tests) {
    if (test.accepted == nullptr || test.accepted(v)) continue;
    if (Maru_Silent() && !test.silent_too) continue;
    return false;
  }
  return true;
}

}  // namespace

void Maru_Tests(const Maru_Row& row, double v) {
  for (const Maru_Test& test : row.tests) {
    if (test.accepted == nullptr || test.accepted(v)) continue;
    if (Maru_Silent() && !test.silent_too) continue;  // lifted while silent: the value passes this test
    // The message is composed before the correction: its number names the limit the value failed.
    const std::string message = test.message.Text();
    // The size put back is one the shop can confirm: the row's usual value where the sizes around it
    // let the row take it, else the limit its message states, else the limit another of its tests
    // states, else 0 where the row takes none (a usual value worked out for other sizes would be refused
    // again on the next Enter). A port too wide for the main length leaves its distance no room between
    // the 10 it takes and the room the port leaves: the port at the end, 0, is the one distance taken.
    double after = test.after();
    if (!Row_Takes(row, after)) {
      std::vector<double> limits;
      if (const auto limit = Stated_Limit(message)) limits.push_back(*limit);
      for (const Maru_Test& other : row.tests)
        if (const auto limit = Stated_Limit(other.message.Text())) limits.push_back(*limit);
      limits.push_back(0);
      for (const double limit : limits) {
        if (Row_Takes(row, limit)) {
          after = limit;
          break;
        }
      }
    }
    Maru_Refuse(row.sym, message, after);
    return;
  }
  Maru_Of(row.sym) = v;
}

void Maru_Run(std::span<const Maru_Row> rows, void (*first_pass_also)()) {
  if (First_Pass == vb::Text_True) {
    for (const Maru_Row& row : rows)
      if (row.first.set) Maru_Of(row.sym) = row.first.value;
    if (first_pass_also != nullptr) first_pass_also();
  }
  for (const Maru_Row& row : rows) {
    if (row.own != nullptr) {
      row.own();
    } else {
      Walk_Box(row);
    }
    if (row.then != nullptr) row.then();
  }
}

namespace Maru_Rule {

double W1_Less_50_Above_125() { return Maru_Value.W1 > 125 ? Maru_Value.W1 - 50 : Maru_Value.W1 - 25; }

double W1_Up_To_100_Then_Less_50() {
  if (Maru_Value.W1 < 100) return Maru_Value.W1;
  if (Maru_Value.W1 <= 125) return 100;
  return Maru_Value.W1 - 50;
}

}  // namespace Maru_Rule

}  // namespace mrx6
