#include "mrx6/reports/print_size_call.h"

#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/size_block.h"
#include "mrx6/common/sketch_arguments.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/error.h"

namespace mrx6 {

namespace {

// The value printed for a dimension symbol (0 for a symbol the shape lacks or an empty slot map).
double Redraw_Printed(int symbol) {
  const int16_t box = Size_Map[static_cast<std::size_t>(symbol)];
  return box >= 0 && box < static_cast<int16_t>(Size_Value.size()) ? Size_Value[static_cast<std::size_t>(box)] : 0;
}

// The box rule: fixed proportions, the real sizes appear only as printed values.
double Box_C() { return Redraw_Printed(Sym::C1) > 0 ? 150 : 0; }
double Box_L() { return Redraw_Printed(Sym::L1) < 500 ? 500 : 1300; }

// The letters of the redraw's rows: the box rule's fixed proportions.
double Redraw_Named(char name) {
  if (name == 'C') return Box_C();
  if (name == 'L') return Box_L();
  throw helmcam::Error(std::string("the redraw has no rule for the argument \"") + name + "\"");
}

}  // namespace

// Each shape is drawn by its figure from its stored sizes, the closing and cut plates, hoods and sleeves
// too: their entry checks would read the entry form's boxes instead, and overwrite the sizes the entry form
// remembers.
const Sheet_Sketch* Sheet_Sketch_Of(std::string_view shape_name) {
  const Family_Shape* shape = Family_Shape_Of(shape_name);
  return shape != nullptr && shape->sheet_sketch.procedure != nullptr ? &shape->sheet_sketch : nullptr;
}

Figure_Sizes Redraw_Sizes(const Sheet_Sketch& sketch) {
  const std::string whose = "the sheet sketch of " + Shape_Name;
  if (sketch.own_arguments) {
    Figure_Sizes sizes;
    for (const Sketch_Sized& size : sketch.own_arguments(Size_View{Print_Size}))
      Figure_Size_Put(sizes, size.name.size(), size.value, whose, sketch.procedure);
    return sizes;
  }
  const std::string_view text = sketch.arguments.text();
  return Figure_Sizes_Of(Sketch_Arguments_Of(text), Print_Size, Redraw_Named, whose, text);
}

void PrintSize_Call(int16_t) {
  const std::string shape = Shape_Name;
  const Sheet_Sketch* sketch = Sheet_Sketch_Of(shape);
  if (!sketch) return;
  // The size the sketch before this one left, which a shape's preparation may read.
  const double base_size = Scale_BaseSize;
  if (sketch->first_pass) First_Pass = "True";
  // The printed item's own block, which its figure runs on as its item: what the entry form holds is
  // neither read nor overwritten by a sheet.
  Item_Size block{};
  if (sketch->copy) Size_Block_FromPrint(block);
  if (sketch->prep) sketch->prep(base_size, Size_View{block});
  const Figure_Sizes sizes = Redraw_Sizes(*sketch);
  const Figure_Block_Held held(block);
  Call_Figure(shape, sizes, Sizes_Handed::Leading);
}

void PrintSize_Blk(int16_t) { Byouga_Blk_Call(); }

void Reset_Print_Size_Call_State() {}

}  // namespace mrx6
