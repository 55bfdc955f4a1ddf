// The frame the sketches of the later shapes (the paddles, the box-type silencer elbow, the short duct with
// a sloped end and the shapes that follow them) share: the sizes the item keeps (returned), the scale's governing size, the
// picture cleared, the origin, the drawing, the largest sizes for the job-specification refresh, the flange
// angles of the FG-type ends, the small second view on the entry form, the sheet area and the outer length.
// Where a sketch leaves out or changes a step, its row in Later_Frame_Rows says so; the sketch gives the
// frame its values and its drawing and the frame takes the steps in their order.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "mrx6/figures/figure_steps.h"

namespace mrx6 {

// What one later sketch does of the frame's steps.
struct Later_Frame_Steps {
  bool end_list = true;  // the governing side of each end for the joint-method preselection
  // The ends whose FG-type joint gets a flange-angle entry: none, end 1 only or every end of the shape.
  enum class Ends : uint8_t { None, First, All };
  Ends accessories = Ends::All;
  // The second view on the entry form, drawn this far below the figure base (picture units); 0 = none.
  double second_view_drop = 0;
  int16_t area_coefficient = No_Area_Coefficient;  // the thickness combo whose coefficient the area takes
  bool outer_length = false;                       // the sketch shows a developed outer length
  double second_view_across = 6000;  // how far right of the figure base the second view stands
  // The area is shown in the label as worked out, in double precision, and the item's area is left as it
  // was (the hoods).
  bool area_label_only = false;
};

struct Later_Frame_Row {
  std::string_view figure;
  Later_Frame_Steps steps;
};

// One row per sketch procedure.
inline constexpr Later_Frame_Row Later_Frame_Rows[] = {
    {"Byouga_KataRHagoita", {true, Later_Frame_Steps::Ends::First, 500, No_Area_Coefficient, true}},
    {"Byouga_HanenHagoita", {true, Later_Frame_Steps::Ends::First, 500, No_Area_Coefficient, true}},
    {"Byouga_SirentE_Box", {false, Later_Frame_Steps::Ends::None, 700, 2, false}},
    {"Byouga_Tankan_KanmatuKoubai", {true, Later_Frame_Steps::Ends::All, 0, 0, false}},
    {"Byouga_Doren", {true, Later_Frame_Steps::Ends::All, 0, 0, false}},
    {"Byouga_KakudoHopper", {true, Later_Frame_Steps::Ends::All, 0, 0, false}},
    {"Byouga_Gakubuchi", {false, Later_Frame_Steps::Ends::None, 500, No_Area_Coefficient, false, 5000}},
    {"Byouga_KoubaiBox", {false, Later_Frame_Steps::Ends::None, 200, No_Area_Coefficient, false, 5000}},
    {"Byouga_YKan", {true, Later_Frame_Steps::Ends::All, 0, 0, false}},
    {"Byouga_Hood_KakuR", {true, Later_Frame_Steps::Ends::First, 1000, No_Area_Coefficient, false, 5400, true}},
    {"Byouga_Jingasa", {false, Later_Frame_Steps::Ends::None, 300, No_Area_Coefficient, false, 5000}},
    {"Byouga_SirentTankan", {true, Later_Frame_Steps::Ends::All, 0, 0, false}},
    {"Byouga_KoubaiHeishiban", {false, Later_Frame_Steps::Ends::None, 0, 0, false}},
    {"Byouga_EruboK", {false, Later_Frame_Steps::Ends::None, 0, 0, false}},
    {"Byouga_KoubaiSKan", {false, Later_Frame_Steps::Ends::None, 0, 0, false}},
    {"Byouga_HenkeiTankan", {true, Later_Frame_Steps::Ends::All, 500, 0, false, 4900}},
    {"Byouga_HBox_U", {false, Later_Frame_Steps::Ends::None, 100, 0, false, 5450}},
    {"Byouga_HBox_L", {false, Later_Frame_Steps::Ends::None, 100, 0, false, 5450}},
    {"Byouga_S90", {true, Later_Frame_Steps::Ends::All, 500, 0, false, 5100, true}},
    {"Byouga_BL6Box_Bunri", {true, Later_Frame_Steps::Ends::First, 0, No_Area_Coefficient, false}},
    {"Byouga_Garari_Box", {true, Later_Frame_Steps::Ends::First, 0, 0, false, 6000, true}},
    {"Byouga_UtiTomoMen", {true, Later_Frame_Steps::Ends::All, 0, 0, false, 6000, true}},
    {"Byouga_KoubaiErubo", {false, Later_Frame_Steps::Ends::None, 0, 0, false}},
    {"Byouga_KoukakuErubo", {false, Later_Frame_Steps::Ends::All, 0, 0, true}},
    {"Byouga_KoukakuUchikakuErubo", {false, Later_Frame_Steps::Ends::All, 0, 0, true}},
};

// The row of a sketch procedure; a name without a row takes every step as the frame has it.
Later_Frame_Steps Later_Frame_Steps_Of(std::string_view figure);

// The width and height of a connection end.
struct Later_End {
  double W = 0, H = 0;
};

// What a sketch hands the frame for one run.
struct Later_Figure {
  std::string_view figure;          // the procedure's name, the key of its row
  std::span<const int16_t> slots;   // the size-block slot of each value
  std::span<const double> values;   // the sizes and the derived values the shape publishes
  float scale_base = 0;             // the largest of the sizes the scale goes by
  std::vector<double> sides;        // the sides whose largest picks the plate thickness
  std::vector<Later_End> ends;      // per connection end, its W and H
  std::function<void()> origin;     // where the sketch sets its own origin, in place of Figure_Origin
  // The 天地 frames the sizes show, with their default and the offsets read from them, on the scale and
  // origin the frame has set: shown before the sketch is drawn, and by the sizes part alone too.
  std::function<void()> frames;
  std::function<void()> draw;       // the sketch itself, on the origin the frame has set
  std::function<void()> second_view;  // the second view, on its own origin (entry form only)
  double area = 0;                  // the sheet area in square metres, before the coefficient
  double outer_length = 0;          // the developed outer length, mm
};

// A difference of two sizes the drawing needs: what the first leaves over the second, 0 when nothing.
inline double Later_Left(double size, double taken) { return size > taken ? size - taken : 0; }

// Takes the frame's steps for one run of a sketch: Later_Figure_Sizes first, then the drawing. Returns
// the sizes the item keeps, which the dispatcher that ran the sketch stores once it has run.
Figure_Worked Later_Figure_Run(const Later_Figure& f);
// What the frame works out from the sizes before anything is drawn, which the completion of an entry
// reads: the enables (none), the sizes the item keeps (returned), the scale's governing size and the
// origin the frames stand on, the frames, and the largest sizes. It draws nothing and clears nothing.
Figure_Worked Later_Figure_Sizes(const Later_Figure& f);
// The frame's run a sketch's procedure ends with: Later_Figure_Run for its figure, Later_Figure_Sizes for
// the sizes part registered beside it, so that both hand the frame the same values.
using Later_Pass = Figure_Worked (*)(const Later_Figure&);

// The outer length label: the whole millimetres once the entry is complete, otherwise empty.
void Later_Show_Outer_Length(double length);

// The joint method of connection end k (0-based) of the item being drawn: the printed item's stored
// joint on a printed sheet, the entry form's (or the reloaded item's) otherwise.
std::string_view Later_End_Joint(int16_t k);

}  // namespace mrx6
