#include "mrx6/sketch/area_caption.h"

#include <string>
#include <utility>

#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_controls.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {
// The label's text as shown, or as it would be shown on a sketch drawn for no one.
std::string Shown;

void Show(std::string text) {
  if (Sketch_Seen()) Input_F->LB_Heibei.Caption = text;
  Shown = std::move(text);
}
}  // namespace

void Show_Area(double area) { Show(vb::Format(area, "0.00")); }

void Show_No_Area() { Show(""); }

double Area_To_Store() { return vb::Val(Shown); }

void Reset_Area_Caption_State() { Shown.clear(); }

}  // namespace mrx6
