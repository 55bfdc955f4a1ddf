// The sketch of the current round or secondary item: the round entry form draws through here after every
// kind button, option and size entry, and the single-item sheet of those items for every stored item.
// The kind lies in one of four group variables (MF_Maru_Name plasma-cut, MF_Kisei_Name ready-made and
// flexible, MF_FG_Name flange-type, MF_Hood_Name hoods, nets and canvases); the group picks the scale
// basis and origin, the kind picks the sketch. Each sketch is registered as a figure under its own
// procedure name (Byouga_Maru_Choku, Byouga_MaruPz_S, ...) from its own file; a kind whose sketch is not
// registered draws nothing. Beside it, the three drawing routines the round sketches share.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "mrx6/checks/shape_dispatch.h"

namespace vb {
class TextBox;
}

namespace mrx6 {

// Clears the round form's sketch (on the entry form only) and the size block the figures run on (on the
// entry form the block of Target_Form, which it binds for its sketches; a printed sheet binds its own),
// sets the fitting-end values on a printed sheet, prepares the group's scale basis and origin, draws the
// kind's sketch, reads the size boxes of Target_Form back into that form's block on the entry form (not
// on a printed sheet) and sets First_Pass to "False". Print_Mode "True" draws for a sheet; any other
// text draws on the entry form, and a Target_Form that is no entry form is a RuntimeError.
void Byouga_Maru_Call();

// The sketch procedure that draws the current kind (by the group whose variable is set, since a name
// such as "丸_S" stands in two groups); empty when no row of the dispatch table holds the kind.
std::string_view MF_Sketch_Name();

// Registers the sketch procedure of that name (a name of the dispatch table: Byouga_Maru_Choku,
// Byouga_MaruPz_S, ...), as each family's installer does from the sketch's own file; a name the table
// does not hold is a RuntimeError, since nothing would ever draw it.
void Register_MF_Sketch(std::string_view sketch, void (*proc)());
// The same for a sketch that works out sizes for the item (the flexible duct's length): the dispatcher
// stores what it returns.
void Register_MF_Sketch(std::string_view sketch, Figure_Worked (*proc)());

// The size box just entered on the round form, for a sketch that checks only that box; nullptr while a
// printed sheet is drawn, since a sheet's figure must not read the entry form.
vb::TextBox* MF_Entered_Box();

// One fitting end: the end line across the pipe at (x, y) along `angle` (degrees) for `diameter`, the
// bead band End_Bead beyond it on `side` ("上" a + 90, "下" a - 90), the spigot End_Siro beyond that,
// and the end's centre line.
void Byouga_Maru_End(double x, double y, double angle, double diameter, const std::string& side);
// One line on Target_Form's picture with the stored Scale_Factor: style 0-4 sets DrawStyle (others keep
// it); colour 0 black, 1 red, any other value the colour itself.
void Byouga_Maru_Line(double x1, double y1, double x2, double y2, int16_t style, int32_t colour, int16_t width);
// One rectangle with the stored Scale_Factor, filled by `fill_style` in the fill colour (0 black, 1 red,
// 9 white, others black); the width code's last digit 5 and 6 draws dash-dot and dotted.
void Byouga_Maru_Box(double x1, double y1, double x2, double y2, int16_t style, int32_t outline, int32_t fill,
                     int16_t fill_style, int16_t width);

}  // namespace mrx6
