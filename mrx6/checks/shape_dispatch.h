// The shape dispatcher: one pass of checking and redrawing the current item of the entry form. Every
// shape button, size entry, option change, item reload, block conversion and CAD-link import runs
// NumSet_Call, which resets the item's working values, sets its square-metre coefficients, runs the one
// input check that Shape_Name's descriptor names and then applies the rules of every shape.
//
// Routing: each shape's descriptor row (mrx6/common/shape_family.h, `check`) names its check, and
// shape_routes.h holds the same names as the build read them, for the literals. Each shape family has one
// installer in the development library (mrx6/development/<family>/install.cpp) that registers the
// family's checks by those names, its figures by exact shape name and its development procedures; the
// catalogue (mrx6/development/catalogue.h) registers the descriptors, runs the installers, and the
// program's start-up runs it. A check not registered runs nothing, as a shape no descriptor routes does.
// The checks call their figures through Call_Figure, handing the sizes by name where the figure names its
// own (Figure_Sizes).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "mrx6/checks/shape_routes.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/sketch_arguments.h"
#include "mrx6/common/sketch_text.h"

namespace mrx6 {

// A check, handed the size block of the item its pass works on (the block the pass was handed), or one
// that reads nothing of it (most read their sizes from the form's boxes); none is no check.
class Check_Proc {
 public:
  constexpr Check_Proc() = default;
  constexpr Check_Proc(std::nullptr_t) {}
  constexpr Check_Proc(void (*plain)()) : plain_(plain) {}
  constexpr Check_Proc(void (*sized)(Item_Size& sizes)) : sized_(sized) {}
  explicit constexpr operator bool() const { return plain_ != nullptr || sized_ != nullptr; }
  void operator()(Item_Size& sizes) const {
    if (sized_ != nullptr) sized_(sizes);
    else if (plain_ != nullptr) plain_();
  }
  constexpr bool operator==(const Check_Proc&) const = default;

 private:
  void (*plain_)() = nullptr;
  void (*sized_)(Item_Size&) = nullptr;
};

// One pass on the current item of Input_F, whose size block `sizes` is: the checks are handed it, and the
// figures they call run on it as their item and store what they work out into it.
void NumSet_Call(Item_Size& sizes);

// Registers the procedure of a check a descriptor routes shapes to (e.g. "NumSet_Erubo"). A later registration of
// the same check name replaces the earlier one. Each family's check registrar calls it
// (Register_Elbow_Checks beside the elbow's check); the program runs them through the catalogue, a test
// below the development runs those of the families it drives.
void Register_Check(Routed_Check check_name, void (*proc)(Item_Size& sizes));
// The same for a check that reads nothing of the block it is handed.
void Register_Check(Routed_Check check_name, void (*proc)());
// The check name the registered descriptor of a shape name (exact text) gives, empty when none.
std::string_view Route_Check_Name(std::string_view shape_name);
// The procedure that would run for the shape name: none (nullptr) for a name no descriptor routes or a
// check not registered.
Check_Proc Route_Check(std::string_view shape_name);
// Called by the catalogue once every family is installed: the figure table is whole, so that a shape whose
// row promises a figure and finds none is an error.
void Mark_Families_Installed();
bool Families_Installed();

// The sizes a check hands its figure, in the figure's parameter order. The figure reads them and writes
// none back.
using Figure_Args = std::span<double>;

// What a figure works out for the item from the sizes it is handed (a bend's inner radius, its gore
// lengths, the division angles it settles on), each with the slot of the item's size block that keeps it.
// The figure returns them and writes nothing of the item itself; the dispatcher that ran it on the
// check's behalf stores them into the item once the figure has run (Call_Figure, Call_Figure_Sizes).
struct [[nodiscard]] Figure_Worked {
  struct Size {
    int16_t slot = 0;
    double value = 0;
  };
  std::vector<Size> sizes;
  // A slot set again keeps the later value, as a second store into the item would.
  Figure_Worked& Set(int16_t slot, double value);
  // What a later step of the run worked out, over this: a slot both give keeps the later value.
  Figure_Worked& Add(const Figure_Worked& later);
  // The value worked out for the slot; `otherwise` when the figure worked none out for it.
  double Of(int16_t slot, double otherwise = 0) const;
};

// What a figure worked out, into the item's size block `sizes`: what Call_Figure and Call_Figure_Sizes do
// with the figure's result, in the block they run on.
void Store_Figure_Worked(const Figure_Worked& worked, Item_Size& sizes);

// A figure, or the part of one that works its sizes out: a procedure that draws (returning nothing) or
// one that returns what it worked out for the item; handed its sizes, and the item's sizes where it
// asks for them (a second parameter `const Figure_Item&`).
class Figure_Proc {
 public:
  Figure_Proc() = default;
  Figure_Proc(std::nullptr_t) {}
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Figure_Proc> &&
             (std::is_invocable_v<F&, Figure_Args> || std::is_invocable_v<F&, Figure_Args, const Figure_Item&>))
  Figure_Proc(F f) {
    proc_ = [f = std::move(f)](Figure_Args a, const Figure_Item& item) mutable -> Figure_Worked {
      if constexpr (std::is_invocable_v<F&, Figure_Args, const Figure_Item&>) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, Figure_Args, const Figure_Item&>>) {
          f(a, item);
          return {};
        } else {
          return f(a, item);
        }
      } else if constexpr (std::is_void_v<std::invoke_result_t<F&, Figure_Args>>) {
        f(a);
        return {};
      } else {
        return f(a);
      }
    };
  }
  explicit operator bool() const { return static_cast<bool>(proc_); }
  Figure_Worked operator()(Figure_Args a, const Figure_Item& item) const { return proc_(a, item); }

 private:
  std::function<Figure_Worked(Figure_Args, const Figure_Item&)> proc_;
};
// Registers the figure of a shape name (exact text) with the number of sizes it reads, the number its
// check hands over; an empty procedure removes it.
void Register_Figure(Routed_Shape shape_name, std::size_t sizes, Figure_Proc proc);
// A figure that reads whatever it is handed (a test's recorder in place of the real figure); in place of a
// figure that names its sizes, it is handed them by those names, as that figure would be.
void Register_Figure(Routed_Shape shape_name, Figure_Proc proc);
// Registers a figure that names the sizes it reads: the item-size slots of its parameters (Sym::W1 ...)
// and the handed values (Handed::Error ...), in its parameter order; a name given twice hands one size
// to both parameters. A check hands it its sizes by name (Call_Figure with Figure_Sizes).
void Register_Figure(Routed_Shape shape_name, std::span<const int16_t> slots, Figure_Proc proc);
// The same for a figure whose printed sheet's redraw hands it fewer sizes, the first `least` of its
// parameters or none (a redraw's row lists the sizes positionally): a check still hands it all it names.
void Register_Figure(Routed_Shape shape_name, std::span<const int16_t> slots, std::size_t least, Figure_Proc proc);
// The same with the slots written out: `Register_Figure("ﾌｰﾄﾞ箱形", {Sym::W1, Sym::H1, Sym::L1}, ...)`.
void Register_Figure(Routed_Shape shape_name, std::initializer_list<int16_t> slots, Figure_Proc proc);
// Registers a figure that names its sizes, as above, whose item keeps the sizes handed to it in those
// slots (the handed values past the slots it keeps in none): the dispatcher stores them there before the
// figure or its sizes part runs (Call_Figure, Call_Figure_Sizes), so that what the figure draws and works
// out afterwards finds them in the item, and the figure itself writes none of them. A recorder registered
// in its place stores nothing.
void Register_Kept_Figure(Routed_Shape shape_name, std::span<const int16_t> slots, Figure_Proc proc);
void Register_Kept_Figure(Routed_Shape shape_name, std::initializer_list<int16_t> slots, Figure_Proc proc);
// The same for a figure whose printed sheet's redraw hands it the first `least` of them by position, or
// none: a figure that reads the sizes its check hands from the item, where the dispatcher has stored them.
void Register_Kept_Figure(Routed_Shape shape_name, std::span<const int16_t> slots, std::size_t least,
                          Figure_Proc proc);

// The values a check works out and hands its figure that the item keeps in no slot of its size block
// (the check's error state, a leg's straights before its corner, the sweeps of an offset leg's S bends,
// a wrap's free lengths), numbered apart from every slot of the size block: a figure names them beside
// its slots, in its parameter order, and a check writes them by the same names in Figure_Sizes, after
// the slots.
namespace Handed {
enum : int16_t {
  Error = 100,
  Leg1_Straight, Leg2_Straight, Leg3_Straight, Leg4_Straight,
  Common_Run, Run_A, Run_B, Split_Length,
  Offset_Angle1, Offset_Angle2, Offset_Angle3, Offset_Angle4,
  C8, R3_Max, R4_Max, Bend1_Rest, Bend2_Rest, Offset_Side,
  Lfree_A, Lfree_B, Ca1, Ca2, Ca3, Ca4, Cb1, Cb2, Cb3, Cb4,
  Rise, Body_Length,
  End
};
}  // namespace Handed
// The names of the handed values, from Handed::Error on (Handed_Value_Names, mrx6/common/sketch_text.h,
// where a row's text names them too), as a hand-over fault names them.
static_assert(Handed_Value_Names.size() == Handed::End - Handed::Error);

// One size a check hands its figure by name, and whether it was handed.
struct Figure_Size {
  double value = 0;
  bool given = false;
  constexpr Figure_Size() = default;
  // Not explicit: a size is written as its value, `.W1 = s.W1`.
  constexpr Figure_Size(double v) : value(v), given(true) {}
};
// The sizes a check hands its figure, by the names the entry form shows, written in the order of the
// item's size slots (`{.W1 = s.W1, .L1 = s.L1, .R1 = s.R1}`: a name misspelt or out of that order does
// not compile). The figure takes the ones it names, in its own parameter order.
struct Figure_Sizes {
  Figure_Size W1, H1, W2, H2, W3, H3, W4, H4, F1, F2, F3, F4, L1, L2, L3, L4;
  Figure_Size R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12, S1, S2, S3;
  Figure_Size C1, C2, C3, C4, C5, C6, C7, Sita1, Sita2, UP;
  Figure_Size SitaR1, SitaR2, SitaR3, SitaR4, SitaR5, SitaR6, SitaR7, SitaR8, R1_Max, R2_Max, Sin_Fure;
  // The handed values past the slots (Handed).
  Figure_Size Error, Leg1_Straight, Leg2_Straight, Leg3_Straight, Leg4_Straight;
  Figure_Size Common_Run, Run_A, Run_B, Split_Length;
  Figure_Size Offset_Angle1, Offset_Angle2, Offset_Angle3, Offset_Angle4;
  Figure_Size C8, R3_Max, R4_Max, Bend1_Rest, Bend2_Rest, Offset_Side;
  Figure_Size Lfree_A, Lfree_B, Ca1, Ca2, Ca3, Ca4, Cb1, Cb2, Cb3, Cb4;
  Figure_Size Rise, Body_Length;
};
// How many of the sizes a figure names a hand-over by name holds: all of them (a check's), or, for the
// printed sheet's redraw, its first parameters up to the first it is not handed, at least the `least`
// its registration gives (Register_Figure); a size handed after one not handed is a fault as well.
enum class Sizes_Handed : uint8_t { All, Leading };
// The size of `sizes` a shape row's text names (Sketch_Size_Of of mrx6/common/sketch_text.h: a slot, or a
// handed value after the slots); a vb::RuntimeError for a number that names none.
Figure_Size& Figure_Size_Named(Figure_Sizes& sizes, int size);
// The sizes a shape row's text hands its figure (its arguments, Sketch_Arguments_Of of `text`, worked out
// over the slot values `slots`), each under the name of the size it stands for. An item the text names no
// size for, or a size it names twice, is a fault of the row: a helmcam::Error that begins with `whose` (the
// row's owner, "the recalculation row of 丸エルボ") and quotes the text.
Figure_Sizes Figure_Sizes_Of(std::span<const Sketch_Argument> arguments, std::span<const double> slots,
                             Sketch_Named_Value named, std::string_view whose, std::string_view text);
// A size of that list named once: the same fault when it was named before.
void Figure_Size_Put(Figure_Sizes& sizes, int size, double value, std::string_view whose, std::string_view text);
// The sizes handed by name in the parameter order of the shape's figure, as Call_Figure hands them (none
// for a shape without a figure); a hand-over fault as Call_Figure's. Runs nothing: whether a row's sizes
// fit its figure is asked without drawing.
std::vector<double> Figure_Arguments(std::string_view shape_name, const Figure_Sizes& sizes,
                                     Sizes_Handed handed = Sizes_Handed::All);
inline constexpr std::size_t Figure_Reads_Any = static_cast<std::size_t>(-1);
// Whether a figure is registered for the shape name (the program's start-up registers them).
bool Figure_Registered(std::string_view shape_name);
// The number of sizes the figure of the shape name reads (Figure_Reads_Any for a recorder), none when no
// figure is registered.
std::optional<std::size_t> Figure_Arg_Count(std::string_view shape_name);
// Runs the figure registered for the shape name with a copy of the sizes. Handed fewer sizes than it
// reads, it does not run and the user is told (message 102); more are a stored item's extras it does not
// read. A shape with no figure draws nothing, and once the families are installed a shape whose row says
// it has a figure tells the user so too: an empty sketch without a word would pass for a drawn one.
void Call_Figure(std::string_view shape_name, std::initializer_list<double> sizes);
// The same with sizes worked out at run time (the redraw of a printed item builds them from a table).
void Call_Figure(std::string_view shape_name, std::span<const double> sizes);
// The same with the sizes handed by name, to a figure registered with the slots it reads; a recorder that
// reads whatever it is handed, standing in no such figure, gets the sizes handed in the order of the slots. A size the figure names
// that the check does not hand, one handed that the figure does not name, or a figure that takes its
// sizes by position only, is a fault of the hand-over: a vb::RuntimeError naming the shape and the size.
// A figure registered as reading no sizes is handed none so (`Figure_Sizes{}`), and so is one whose
// printed sheet's redraw may hand it none (`least` 0) when it is handed none at all.
void Call_Figure(std::string_view shape_name, const Figure_Sizes& sizes);
void Call_Figure(std::string_view shape_name, const Figure_Sizes& sizes, Sizes_Handed handed);
// Registers beside a shape's figure what the figure works out from its sizes before it draws (the
// largest sizes, the developed length, the reinforcement enables and spans, the frames its sizes show),
// the part of the figure that the figure itself runs first. A stored item's load runs it where the entry's
// completion needs those values and the item is drawn only once, after its options are restored.
void Register_Figure_Sizes(Routed_Shape shape_name, Figure_Proc sizes_proc);
// Runs the sizes part registered for the shape name with a copy of the sizes, handed as its figure
// would be; false, running nothing, when the shape has none (or is handed fewer sizes than its figure
// reads: the figure's own call tells the user). It is no figure run and draws nothing.
bool Call_Figure_Sizes(std::string_view shape_name, std::span<const double> sizes);
// The same with the sizes handed by name, as Call_Figure hands them.
bool Call_Figure_Sizes(std::string_view shape_name, const Figure_Sizes& sizes);
// How many figures have run since the routing was last reset: what a load of a stored item costs is
// counted in them.
std::size_t Figure_Runs();
// While one lives, the checks' calls of their figures run nothing: a stored item's load presses the
// shape's palette buttons for the state they set up and draws the item from its stored sizes alone.
class Figures_Held {
 public:
  Figures_Held();
  ~Figures_Held();
  Figures_Held(const Figures_Held&) = delete;
  Figures_Held& operator=(const Figures_Held&) = delete;

 private:
  bool was_;
};
// While one lives, the figures called run on `sizes` as their item (Figure_Item) and what they work out
// is stored into it: the pass binds the block it was handed (NumSet_Call), and whoever draws outside a
// pass (the entry form's redraw of a stored item, the printed sheet's redraw, the round fittings' form
// around its sketches) binds the block it draws. A figure called with none bound is a RuntimeError naming
// the figure.
class Figure_Block_Held {
 public:
  explicit Figure_Block_Held(Item_Size& sizes);
  ~Figure_Block_Held();
  Figure_Block_Held(const Figure_Block_Held&) = delete;
  Figure_Block_Held& operator=(const Figure_Block_Held&) = delete;

 private:
  Item_Size* was_;
};
// The block a figure called now runs on: the one bound; a RuntimeError when none is.
Item_Size& Figure_Block();
// While one lives with `held` true, NumSet_Call does nothing: a palette press another press sets up again
// from the start (its kind's button resets the form and runs the checks itself) need not run them first.
class Checks_Held {
 public:
  explicit Checks_Held(bool held);
  ~Checks_Held();
  Checks_Held(const Checks_Held&) = delete;
  Checks_Held& operator=(const Checks_Held&) = delete;

 private:
  bool was_;
};

// The two specification procedures a pass runs: Siyo_Set on a first pass, Size_Block_Clear of the block
// it was handed before a completing pass. They default to the job-specification procedures of the shell
// and the common clearing; tests replace them.
extern std::function<void()> Siyo_Set_Hook;
extern std::function<void(Item_Size& sizes)> Size_Block_Clear_Hook;

// The routing, figure registry and hooks back to their start.
void Reset_Shape_Dispatch_State();

}  // namespace mrx6
