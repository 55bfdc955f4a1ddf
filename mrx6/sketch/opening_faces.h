// The face layouts of the opening sketch, each drawing the face it is given (Opening_Face: the face the
// opening form chose and the item's opening sizes) and leaving the face state
// (mrx6/common/opening_face_state.h). A shape's descriptor names its layout (Opening_Rows::faces) and the
// opening entry's Kaikou_Men_Set draws it; the helpers below are shared by
// the layouts: the entry box of a symbol, a size as a dimension line whose box shows the item's value on
// screen, the labels of the bordering faces, the printed position of an opening, and where the marks
// stand. They draw with the figure layer only, so they stand here, below the entry and the development,
// whose families' own layouts (the paddles' and hoppers', the deformed boxes', the elbows') use them.
#pragma once
#include <cstdint>
#include <string>

#include "mrx6/common/opening_face_state.h"
#include "mrx6/common/shape_family.h"
#include "platform/geometry/point2.h"

namespace mrx6 {

// ---- Helpers shared by the layouts.

// True while a printed sheet is drawn (Print_Mode "True").
bool Kaikou_Printing();
// The entry box of a dimension symbol on the target form; a symbol the form lacks is the spare box 99.
int16_t Kaikou_Box(int sym);
// On screen, the value written into entry box `box` of the target form; nothing on a printed sheet.
void Kaikou_ShowValue(int16_t box, double value);
// One size: the dimension line of box `box` (layout 0) and, on screen, the value in the box.
void Kaikou_Dim(int16_t box, double x1, double y1, double x2, double y2, double angle, double offset, double value);
// The same for the entry box of dimension symbol `sym`, from a to b.
void Kaikou_Symbol_Dim(int sym, vb::Point2 a, vb::Point2 b, double angle, double offset, double value);
// An outline edge from a to b in pen 2.
void Kaikou_Outline(vb::Point2 a, vb::Point2 b);
// A neighbour's text centred at (x, y), on screen only.
void Kaikou_Screen_Label(double x, double y, const char* text);
// The label of a bordering face beside an edge of the face shown: side "上", "下", "左" or "右".
void Kaikou_MenLabel(int16_t face, double x, double y, const std::string& side, double offset);
// On a printed opening sheet: the position of the first opening as four dimension lines.
void Kaikou_PrintDims(int16_t unused = 0);
// The joint allowances of a paddle's two ends (Hago_FGHeight) from their joints and the entry form's
// steel-size texts.
void Kaikou_HagoitaFG(int16_t unused = 0);
class Input_F_Form;
void Kaikou_HagoitaFG(const Input_F_Form& entry);
// The FG seam height a joint word and its steel-size text give; `keep` for a joint without one.
int16_t Kaikou_FGHeight_Of(const std::string& joint, const std::string& size_text, int16_t keep);

// ---- The printed position of an opening and where its mark stands, the steps several families share.

// The printed dimension lines of an opening: X and the rest of X along the line at height x_line (angle
// x_angle, offset x_offset), from the opening origin; Y and the rest of Y up the line at y_at from y_from.
struct Kaikou_Print_Axes {
  double x_line = 0, x_angle = 270, x_offset = 100;
  double y_at = 0, y_from = 0, y_angle = 0;
};
// The usual lines: along the bottom edge, and up the far side of the opening (far X xr) from the origin.
Kaikou_Print_Axes Kaikou_Print_Axes_Of(double xr);
// Draws the lines of an opening at scaled X, Y, far X xr and top Y yt.
void Kaikou_Print_Lines(double x, double y, double xr, double yt, const Kaikou_Print_Axes& a);
// The louvre faces' lines: from the face's corner, below it and up the far side.
void Kaikou_Print_From_Corner(double x, double y, double xr, double yt);
// The marks stand where the face layout left them.
void Kaikou_Marks_As_Drawn(Opening_Mark& mark);
// The BL boxes' marks: face 1's stand H2 up.
void Kaikou_Marks_BL_Box(Opening_Mark& mark);
// The same on the face being drawn (the printed sheets' face procedures).
void Kaikou_Marks_BL_Box();

// ---- Straight ducts, chamber, end plates, plain boxes and cut plates, the T-shaped variant box.

void Kaikou_Men_Straight(const Opening_Face& shown);
// The standard length's: its length, none of its size boxes, in box 2.
void Kaikou_Men_StandardLength(const Opening_Face& shown);
void Kaikou_Men_Chamber(const Opening_Face& shown);
void Kaikou_Men_HeisiKyoban(const Opening_Face& shown);
void Kaikou_Men_HeisiFG(const Opening_Face& shown);
void Kaikou_Men_KoubaiHeisiKyoban(const Opening_Face& shown);
void Kaikou_Men_KoubaiHeisiFG(const Opening_Face& shown);
void Kaikou_Men_KiriItaKaku(const Opening_Face& shown);
void Kaikou_Men_KiriItaMaru(const Opening_Face& shown);
void Kaikou_Men_SixBox(const Opening_Face& shown);
void Kaikou_Men_FiveBox(const Opening_Face& shown);
void Kaikou_Men_HenkeiBoxT(const Opening_Face& shown);

// ---- Louvre chambers and boxes.

void Kaikou_Men_Garari(const Opening_Face& shown);
void Kaikou_Men_GarariBox(const Opening_Face& shown);
void Kaikou_Men_BL5Box(const Opening_Face& shown);
void Kaikou_Men_BL6Box(const Opening_Face& shown);
void Kaikou_Men_BL6SplitBox(const Opening_Face& shown);
void Kaikou_Men_KoubaiBox(const Opening_Face& shown);
void Kaikou_Men_SirentEBox(const Opening_Face& shown);

// ---- Corner-cut plates and rounded paddles.

void Kaikou_Men_KiriItaNotched(const Opening_Face& shown);
void Kaikou_Men_KiriItaChamfered(const Opening_Face& shown);
void Kaikou_Men_KiriItaRounded(const Opening_Face& shown);
void Kaikou_Men_HanenHagoita(const Opening_Face& shown);
void Kaikou_Men_KataRHagoita(const Opening_Face& shown);

}  // namespace mrx6
