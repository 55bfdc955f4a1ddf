// The opening sketch: one face of the current item drawn on the opening form's picture with the openings
// of its ten rows, each row checked against the face (fit and FG seam allowance) before it is drawn.
//
// The face state (mrx6/common/opening_face_state.h) is written by every redraw: Kaikou_Draw and
// Kaikou_Men_Set reset it, the face layout of the shape (mrx6/sketch/opening_faces.h) sets what its face
// needs, and the marks, the remaining distances, the origin mark and the printed opening sheet read it
// right after. All lengths are item millimetres unless named picture units.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/figure_state.h"  // Item_Size
#include "mrx6/common/opening_face_state.h"
#include "mrx6/sketch/opening_faces.h"

namespace vb {
class Form;
}

namespace mrx6 {

// What an opening form holds of the item it was opened for: the size block of the entry form that
// opened it, handed when it opens (Kaikou_Call).
class Opened_For_Item {
 public:
  virtual ~Opened_For_Item() = default;
  // The block; a form opened with none is a RuntimeError naming the form.
  const Item_Size& Entered() const;
  std::shared_ptr<Item_Size> Entered_Sizes;
};

// −1 when the last filled row Kaikou_Draw checked was refused, 0 when it was accepted.
extern int16_t Kaikou_Fail;
// The message that names the rows (Msg_Text1) an opening form does not store for a size they lack.
inline constexpr int16_t Msg_Opening_Rows_Not_Taken = 150;
// The opening form in use (Kaikou_Form's form), or nullptr when the name is not a loaded form; and
// whether it is the alternative form Kaikou2_F.
vb::Form* Kaikou_Form_Object();
bool Kaikou_Form_Is_Alt();

// Redraws the opening picture of Target_Form, a face of the item of `entered` (the sizes on the entry
// form), and checks every filled row (messages 40 and 41); a refused row is emptied on the form, an
// accepted one gets its remaining distances.
void Kaikou_Draw(const Item_Size& entered);
// Hides the size boxes 0-9 and their labels of the opening form; Kaikou_Scale back to 1.
void Kaikou_HideBoxes(int16_t unused = 0);
// −1 when the opening of row r does not lie inside the face, else 0.
int16_t Kaikou_FitCheck(int16_t r);
// −1 when the lower edge of the opening of row r lies below Kaikou_Min_Y (in the FG seam allowance),
// else 0; always 0 on a face without a limit.
int16_t Kaikou_FGCheck(int16_t r);
// The fit rule itself: an opening w × h centred at (x, y) on a face fw × fh; touching an edge fits.
bool Kaikou_Fits(double w, double h, double x, double y, double fw, double fh);
// The origin mark of Kaikou_F: a red circle with a dark red cross at the face's opening origin.
void Kaikou_OriginMark(int16_t unused = 0);
// The base points of Kaikou2_F: filled dots at the four corners of the face's opening area (A lower left
// red, B lower right blue, C upper left green, D upper right orange) with the letters Kijyun_L beside them.
void Kaikou_KijyunMarks(int16_t unused = 0);
// Empties the ten rows, re-creates Kaikou_Rows, empties Kaikou_List when keep is 0, then redraws the
// face of the item of `entered`.
void Kaikou_Reset(const Item_Size& entered, int16_t keep);

// The face of the current shape chosen by Kaikou_Men_Index, with the face state (see the faces module);
// a face the item's entered sizes shape reads them from `entered`.
void Kaikou_Men_Set(const Item_Size& entered);

// Opening marks. x, y, sizes: item units already multiplied by Kaikou_Scale.
void Kaikou_Mark(double x, double y, double size1, double size2, int16_t shape);
void Kaikou_Byouga(double x, double y, double size1, double size2, int16_t shape, int16_t base, int16_t corner);
void Kaikou_Draw_Openings(int16_t row);
void Kaikou_MarkCenter(double& X, double& Y, double W, double H, int16_t corner, double size1, double size2,
                       int16_t base);

void Reset_Opening_Sketch_State();

}  // namespace mrx6
