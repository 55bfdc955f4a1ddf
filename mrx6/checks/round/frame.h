// The frame every round (丸) duct check stands on. A check is a list of box rows walked in the order its
// boxes are handled, with the derived steps (a length that follows from the boxes before it, a limit for
// the boxes after it) as named steps after the row they follow. Each row says, for one box:
//
//   - the first-pass default its field takes when a shape has just been chosen;
//   - what an empty box does: nothing; show the field when the box just entered is a named box, when a
//     named box is not empty or when it reads above 0; or first set the field, then show it so;
//   - the boxes whose entry re-defaults it (its typed number is dropped for a value worked out anew);
//   - its tests, in order, each with its message pieces and the value the field and box take when it
//     fails, and whether the test is made only when the box itself was just entered;
//   - whether a failing value is corrected also while stored items are re-evaluated without the user.
//
// A box is read so: empty → its empty rule; holding text and re-defaulted → the re-default value, no
// message, focus unchanged, silent or not; otherwise its leading number (a text that starts with none
// reads 0); a box tested only when just entered takes the number untested when another box was
// entered; a failing test while silent takes the number as read, unless the row corrects it anyway;
// a refusal shows its message (OK only, no icon, the program's title; quiet while silent), puts the
// value after refusal into the field and the box, and sends the focus back to the box. The run never
// stops early and sets no error flag: every check ends with its sketch, drawn from the corrected values.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "mrx6/checks/round/round_values.h"

namespace mrx6 {

// A value of a rule: a constant, or one worked out from the check values as they stand at that moment.
struct Maru_Amount {
  double k = 0;
  double (*fn)() = nullptr;
  constexpr Maru_Amount() = default;
  constexpr Maru_Amount(double v) : k(v) {}  // NOLINT: a constant reads as itself in the tables
  constexpr Maru_Amount(double (*f)()) : fn(f) {}  // NOLINT
  double operator()() const { return fn != nullptr ? fn() : k; }
};

// When an empty box is shown its field: never, when a named box was just entered, when a named box is
// not empty, or when a named box reads above 0.
enum class Maru_Cond : uint8_t { Never, Entered, Not_Empty, Above_0 };
struct Maru_When {
  Maru_Cond cond = Maru_Cond::Never;
  int box = -1;
  bool Holds() const;
};
constexpr Maru_When If_Entered(int sym) { return {Maru_Cond::Entered, sym}; }
constexpr Maru_When If_Not_Empty(int sym) { return {Maru_Cond::Not_Empty, sym}; }
constexpr Maru_When If_Above_0(int sym) { return {Maru_Cond::Above_0, sym}; }

// The rule of an empty box: the field keeps its value, or first takes `value`; the box then shows the
// field when `show` holds.
struct Maru_Empty {
  bool sets = false;
  Maru_Amount value{};
  Maru_When show{};
};
constexpr Maru_Empty Keep_Quiet() { return {false, {}, {}}; }
constexpr Maru_Empty Keep_Show(Maru_When show) { return {false, {}, show}; }
constexpr Maru_Empty Set_Show(Maru_Amount value, Maru_When show = {}) { return {true, value, show}; }

// A message of a refusal: its pieces joined, a number between two texts where it has one.
struct Maru_Message {
  const char* head = "";
  bool numbered = false;
  Maru_Amount number{};
  const char* tail = "";
  std::string Text() const;
};
constexpr Maru_Message Says(const char* text) { return {text, false, {}, ""}; }
constexpr Maru_Message Says(const char* head, Maru_Amount number, const char* tail) { return {head, true, number, tail}; }
constexpr Maru_Message Says(Maru_Amount number, const char* tail) { return {"", true, number, tail}; }

// One test of a box: the value passes when `accepted` holds; a failing value brings `message` and the
// field and box take `after`. `silent_too`: corrected also while items are re-evaluated without the
// user (the message stays quiet there).
struct Maru_Test {
  bool (*accepted)(double v) = nullptr;
  Maru_Message message{};
  Maru_Amount after{};
  bool silent_too = false;
};

struct Maru_Default {
  bool set = false;
  double value = 0;
};
constexpr Maru_Default Default(double v) { return {true, v}; }

// The boxes whose entry re-defaults a box: up to six, the rest of the list unused.
struct Maru_Boxes {
  std::array<int, 6> boxes = {-1, -1, -1, -1, -1, -1};
  constexpr Maru_Boxes() = default;
  constexpr Maru_Boxes(std::initializer_list<int> list) {  // NOLINT: a list of boxes reads as itself
    std::size_t i = 0;
    for (int box : list) boxes[i++] = box;
  }
  constexpr const int* begin() const { return boxes.data(); }
  constexpr const int* end() const { return boxes.data() + boxes.size(); }
};

struct Maru_Row;
using Maru_Typed = void (*)(const Maru_Row& row, double v);

struct Maru_Row {
  int sym = -1;
  Maru_Default first{};
  Maru_Empty empty{};
  // The boxes whose entry re-defaults this one, and the value it then takes.
  Maru_Boxes redefault_by{};
  Maru_Amount redefault{};
  std::array<Maru_Test, 3> tests{};
  bool only_if_entered = false;
  // A box whose typed value follows a rule of its own (limits tied to other boxes, a zero that switches a
  // part off): it replaces the tests of a box holding text.
  Maru_Typed typed = nullptr;
  // A box that follows a rule of its own also when empty: it replaces the whole row.
  void (*own)() = nullptr;
  // The derived step that runs after the box.
  void (*then)() = nullptr;
};

// One run of a round check over its rows: the first-pass defaults (and `first_pass_also`, for fields that
// have no box) when a shape has just been chosen, then each box in order with the step after it.
void Maru_Run(std::span<const Maru_Row> rows, void (*first_pass_also)() = nullptr);

// The parts of the box rule the rows' own rules share.
bool Maru_Silent();
// The field of the row's symbol.
double& Maru_Of(int sym);
// A refusal: the message, the field and the box take `after`, the focus goes back to the box.
void Maru_Refuse(int sym, const std::string& message, double after);
// A correction without a word: the field and the box take the value, the focus stays.
void Maru_Set_Show(int sym, double value);
// The row's tests on a typed value, as a row without a rule of its own makes them.
void Maru_Tests(const Maru_Row& row, double v);
// The limit a refusal's message states: the number just before its "以上" or "以下", if any.
std::optional<double> Stated_Limit(const std::string& message);

// The defaults by diameter that several round checks share.
namespace Maru_Rule {
// W1 − 50 above 125, else W1 − 25.
double W1_Less_50_Above_125();
// W1 below 100, 100 up to 125, W1 − 50 above.
double W1_Up_To_100_Then_Less_50();
}  // namespace Maru_Rule

}  // namespace mrx6
