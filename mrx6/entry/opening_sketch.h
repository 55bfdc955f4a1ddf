// The opening sketch: one face of the current item drawn on the opening form's picture with the openings
// of its ten rows, each row checked against the face (fit and FG seam allowance) before it is drawn.
//
// The face state below is written by every redraw: Kaikou_Draw and Kaikou_Men_Set reset it, the face
// layout of the shape sets what its face needs, and the marks, the remaining distances, the origin mark
// and the printed opening sheet read it right after. All lengths are item millimetres unless named
// picture units.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/checks/pass_state.h"

namespace vb {
class Form;
}

namespace mrx6 {

// The opening module's copies of the item sizes, taken from Input_Size at every redraw; the face layouts
// read (and may overwrite) these, never the item block.
struct Kaikou_Size_Rec {
  double W1 = 0, H1 = 0, L1 = 0, W2 = 0, H2 = 0, S1 = 0, S2 = 0;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0;
  double C1 = 0, C2 = 0, C3 = 0, W3 = 0, W4 = 0, C4 = 0, C5 = 0, C6 = 0, C7 = 0;
  double R1 = 0, R1b = 0;              // R1, held twice (the radiused faces change one copy)
  std::array<double, 8> R{};           // R[2] .. R[8] = R2 .. R8 (0 and 1 unused)
  std::array<double, 4> Slot41_44{};   // item size slots 41 to 44
  double L2 = 0;
};
extern Kaikou_Size_Rec Kaikou_Size;

// The face shown, 0-based (0 is "1面").
extern int16_t Kaikou_Men_Index;
// How much a face layout shrinks a long face; opening positions and sizes are multiplied by it.
extern double Kaikou_Scale;
// True width and height of the face shown.
extern double Kaikou_Men_W, Kaikou_Men_H;
// The face's opening origin relative to its drawing origin.
extern double Kaikou_Org_X, Kaikou_Org_Y;
// Shift added to an opening's X and Y when its mark is drawn (times Kaikou_Scale).
extern double Kaikou_Mark_DX, Kaikou_Mark_DY;
// Picture-unit shifts of the face origin: X for the origin mark and every opening mark, Y for the
// origin mark.
extern double Kaikou_PicOfs_X, Kaikou_PicOfs_Y;
// Lowest allowed lower edge of an opening on this face; 0 = no limit.
extern double Kaikou_Min_Y;
// Part of the face height outside the opening area.
extern double Kaikou_Men_HCut;
// Shifts a face layout may use: left 0; top −20 for the paddle, else 0.
extern double Kaikou_LeftShift, Kaikou_TopShift;
// −1 when the last filled row Kaikou_Draw checked was refused, 0 when it was accepted.
extern int16_t Kaikou_Fail;
// (Hago_FGHeight, the seam heights the paddle and hopper faces keep clear, stands in pass_state.h.)

// The settings of 閉止板設定 the end-plate faces use. The development settings store owns the table and
// points this at it when it is installed; until then every value is 0.
struct Kaikou_Heisi_Values {
  double 共板立上シロ = 0;
  double 共板返しシロ = 0;
  double フランジふかしシロ = 0;
  double 共板閉止板種類 = 0;
};
extern Kaikou_Heisi_Values (*Kaikou_Heisi_Settings)();

// The opening form in use (Kaikou_Form's form), or nullptr when the name is not a loaded form; and
// whether it is the alternative form Kaikou2_F.
vb::Form* Kaikou_Form_Object();
bool Kaikou_Form_Is_Alt();

// Redraws the opening picture of Target_Form and checks every filled row (messages 40 and 41); a refused
// row is emptied on the form, an accepted one gets its remaining distances.
void Kaikou_Draw(int16_t unused = 0);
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
// Empties the ten rows, re-creates Kaikou_Rows, empties Kaikou_List when keep is 0, then redraws.
void Kaikou_Reset(int16_t keep);
// The joint allowances of a paddle's two ends from their joints.
void Kaikou_HagoitaFG(int16_t unused = 0);
// The FG seam height a joint word and its steel-size text give; `keep` for a joint without one.
int16_t Kaikou_FGHeight_Of(const std::string& joint, const std::string& size_text, int16_t keep);

// The face of the current shape chosen by Kaikou_Men_Index, with the face state (see the faces module).
void Kaikou_Men_Set(int16_t unused = 0);
// The label of a bordering face beside an edge of the face shown: side "上", "下", "左" or "右".
void Kaikou_MenLabel(int16_t face, double x, double y, const std::string& side, double offset);
// On a printed opening sheet: the position of the first opening as four dimension lines.
void Kaikou_PrintDims(int16_t unused = 0);

// Opening marks. x, y, sizes: item units already multiplied by Kaikou_Scale.
void Kaikou_Mark(double x, double y, double size1, double size2, int16_t shape);
void Kaikou_Byouga(double x, double y, double size1, double size2, int16_t shape, int16_t base, int16_t corner);
void Kaikou_Draw_Openings(int16_t row);
void Kaikou_MarkCenter(double& X, double& Y, double W, double H, int16_t corner, double size1, double size2,
                       int16_t base);

void Reset_Opening_Sketch_State();

}  // namespace mrx6
