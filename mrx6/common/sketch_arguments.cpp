/*
 * Turns a row's text into a list of arguments once, then works out each argument's value over a
 * block of slots at every call. Parsing splits the text at spaces and settles each item's kind,
 * which later decides whether its value is a constant, a callback's answer or a signed sum of
 * slots. An item that does not read throws, so no partial list is returned.
 */
#include "mrx6/common/sketch_arguments.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/text/error.h"

namespace mrx6 {

namespace {

[[noreturn]] void Unreadable_Argument(std::string_view item) {
  throw helmcam::Error("a sketch argument cannot be read: \"" + std::string(item) + "\"");
}

Sketch_Argument Argument_Of(std::string_view item) {
  if (!Sketch_Item_Reads(item)) Unreadable_Argument(item);
  Sketch_Argument a;
  if (const std::size_t eq = item.find('='); eq != std::string_view::npos) {
    a.size = static_cast<int16_t>(Sketch_Size_Of(item.substr(0, eq)));
    item.remove_prefix(eq + 1);
  }
  // The fresh argument is already a constant 0, and keeps any size named before the equals sign.
  if (item == "0d" || item == "0i") return a;
  if (item.size() == 1) {
    a.kind = Sketch_Argument::Kind::Named;
    a.name = item[0];
    return a;
  }
  if (item.front() == '#') {
    const auto [end, ec] = std::from_chars(item.data() + 1, item.data() + item.size(), a.constant);
    // The number must use up the whole item: "#5x" stops at the x and is refused.
    if (ec != std::errc() || end != item.data() + item.size()) Unreadable_Argument(item);
    return a;
  }
  a.kind = Sketch_Argument::Kind::Slots;
  std::size_t at = 0;
  int8_t sign = 1;
  // Each operator sets the sign of the term after it: "W2+L1-L2" gives three terms with signs 1,
  // 1, -1.
  while (true) {
    const std::size_t op = item.find_first_of("+-", at);
    a.slot[a.terms] =
        static_cast<int16_t>(Sketch_Slot_Of(item.substr(at, op == std::string_view::npos ? op : op - at)));
    a.sign[a.terms] = sign;
    ++a.terms;
    if (op == std::string_view::npos) break;
    sign = item[op] == '+' ? 1 : -1;
    at = op + 1;
  }
  // A name given in the row wins: "C3=C4" stands for C3 but takes its value from C4's slot.
  if (a.size < 0 && a.terms == 1) a.size = a.slot[0];
  return a;
}

}  // namespace

std::vector<Sketch_Argument> Sketch_Arguments_Of(std::string_view text) {
  std::vector<Sketch_Argument> arguments;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    // Repeated, leading or trailing spaces give empty pieces, which add no argument.
    if (end > at) arguments.push_back(Argument_Of(text.substr(at, end - at)));
    at = end + 1;
  }
  return arguments;
}

double Sketch_Argument_Value(const Sketch_Argument& argument, std::span<const double> slots,
                             Sketch_Named_Value named) {
  switch (argument.kind) {
    case Sketch_Argument::Kind::Constant: return argument.constant;
    case Sketch_Argument::Kind::Named:
      if (named == nullptr)
        throw helmcam::Error(std::string("no rule gives the sketch argument \"") + argument.name + "\"");
      return named(argument.name);
    case Sketch_Argument::Kind::Slots: break;
  }
  double value = 0;
  for (std::size_t k = 0; k < argument.terms; ++k) {
    // A negative slot turns into a huge unsigned number, so the one comparison below refuses both
    // ends.
    const auto n = static_cast<std::size_t>(argument.slot[k]);
    if (n >= slots.size()) throw helmcam::Error("a sketch argument names item-size slot " + std::to_string(n));
    value += argument.sign[k] * slots[n];
  }
  return value;
}

}  // namespace mrx6
