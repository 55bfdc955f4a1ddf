/*
 * Redraws the opening sketch of the current shape, tests the typed opening rows against the face
 * and empties the rows it refuses. Kaikou_Draw is the main path: it copies the entered sizes into
 * Kaikou_Size, has Kaikou_Men_Set draw the face, then tests, marks and completes each filled row.
 * The face comes first because the tests and marks read the state it leaves, such as Kaikou_Men_W,
 * Kaikou_Men_H, Kaikou_Scale and Kaikou_Min_Y. Two forms share these steps; Kaikou_Form names the
 * open one, and the alternative form adds reference corners and list-chosen shapes.
 */
#include "mrx6/entry/opening_sketch.h"

#include <cmath>
#include <numbers>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/opening_list.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/forms.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// Speaks for the last filled row of a draw only: -1 refused, 0 drawn. Kaikou_Draw sets it back to
// 0 before each filled row.
int16_t Kaikou_Fail = 0;

namespace {

// The row controls are addressed by name on the form, so the same steps serve both opening forms.
vb::Control& Row_Control(vb::Form& form, const char* name, int16_t r) { return form.Array(name)->Element(r); }
// The reference cast throws std::bad_cast on another kind of control. CBox_Kei is an edit control
// on the ordinary form but is read through Row_Index on the alternative one, so ask
// Kaikou_Form_Is_Alt before choosing.
vb::EditControl& Row_Edit(vb::Form& form, const char* name, int16_t r) {
  return dynamic_cast<vb::EditControl&>(Row_Control(form, name, r));
}
// Val turns an empty box into 0, so callers cannot tell an empty size from a typed 0.
double Row_Value(vb::Form& form, const char* name, int16_t r) { return vb::Val(Row_Edit(form, name, r).Text.get()); }
int16_t Row_Index(vb::Form& form, const char* name, int16_t r) {
  return dynamic_cast<vb::ListControl&>(Row_Control(form, name, r)).ListIndex;
}
void Set_Caption(vb::Form& form, const char* name, int16_t r, const std::string& text) {
  dynamic_cast<vb::Label&>(Row_Control(form, name, r)).Caption = text;
}

// The order in which the entry-box labels get their symbols.
constexpr int Captioned_Symbols[] = {Sym::W1, Sym::H1, Sym::L1, Sym::W2, Sym::H2, Sym::R1, Sym::F1, Sym::F2, Sym::F3,
                                     Sym::F4, Sym::C1, Sym::C2, Sym::C3, Sym::C4, Sym::L2, Sym::S1, Sym::S2};

// The numbers are slots of the item's size block and do not follow the order of the names: W3 is
// slot 4 but W4 is slot 6. R1 and R1b share slot 16.
void Copy_Sizes(const Item_Size& s) {
  Kaikou_Size_Rec& k = Kaikou_Size;
  k.W1 = s[0], k.H1 = s[1], k.L1 = s[12], k.W2 = s[2], k.H2 = s[3], k.S1 = s[28], k.S2 = s[29];
  k.F1 = s[8], k.F2 = s[9], k.F3 = s[10], k.F4 = s[11];
  k.C1 = s[31], k.C2 = s[32], k.C3 = s[33], k.W3 = s[4], k.W4 = s[6];
  k.C4 = s[34], k.C5 = s[35], k.C6 = s[36], k.C7 = s[37];
  k.R1 = k.R1b = s[16];
  for (int i = 2; i <= 8; ++i) k.R[static_cast<std::size_t>(i)] = s[15 + static_cast<std::size_t>(i)];  // slots 17-23
  for (int i = 0; i < 4; ++i) k.Slot41_44[static_cast<std::size_t>(i)] = s[41 + static_cast<std::size_t>(i)];
  k.L2 = s[13];
}

// Where the marks stand on the face drawn: by the shape's rule, else at the face's drawing origin.
void Fix_Mark_Shift() {
  if (auto shift = Family_Rows_Of(Shape_Name).openings.mark_shift) {
    Opening_Mark mark{Kaikou_Men_Index, Print_Mode == vb::Text_True, Kaikou_Size, Kaikou_Mark_DX, Kaikou_Mark_DY};
    shift(mark);
  } else {
    // Without this the marks would keep the shift left by the shape drawn before.
    Kaikou_Mark_DX = Kaikou_Mark_DY = 0;
  }
}

// The lowest point of the opening of row r, for the FG seam allowance test.
double Lower_Edge(vb::Form& form, int16_t r) {
  const double Y = Row_Value(form, "TB_Y", r);
  const double W = Row_Value(form, "TB_Size1", r);
  const double H = Row_Value(form, "TB_Size2", r);
  if (Kaikou_Form_Is_Alt() && Row_Index(form, "CBox_KaikouKiten", r) == 1) {
    const int16_t corner = Row_Index(form, "CBox_Kijyun", r);
    // Entered at its edge from a lower corner, the opening's Y already is its lower edge.
    if (corner == 0 || corner == 1) return Y;
    if (corner == 2 || corner == 3) return Y - H;
  }
  // A round opening has no second size, so its diameter stands for the height: Y 200 with size 80
  // gives 160.
  const double S = H > 0 ? H : W;
  return Y - S / 2;
}

// An oval given by one side on the alternative form (shape index 3 or 4) whose second size exceeds the
// round duct it is made from cannot be formed.
bool Reversed_Oval(vb::Form& form, int16_t r) {
  if (!Kaikou_Form_Is_Alt()) return false;
  const int16_t shape = Row_Index(form, "CBox_Kei", r);
  // Equal sizes pass: the straight part is then 0 and the oval is a plain circle.
  return (shape == 3 || shape == 4) && Row_Value(form, "TB_Size1", r) < Row_Value(form, "TB_Size2", r);
}

// Clears contents only: the face choice and the visibility of the boxes stay, unlike in
// Kaikou_Reset. With its shape gone the row no longer counts as filled, so the next draw passes
// over it without a message.
void Empty_Row(vb::Form& form, int16_t r, bool alt) {
  for (const char* name : {"TB_X", "TB_Y", "TB_Size1", "TB_Size2", "TB_X2", "TB_Y2"}) Row_Edit(form, name, r).Text = "";
  Set_Caption(form, "L_XPlus", r, "");
  Set_Caption(form, "L_YPlus", r, "");
  if (alt) {
    for (const char* name : {"CBox_Kei", "CBox_Kijyun", "CBox_KaikouKiten"}) {
      dynamic_cast<vb::ListControl&>(Row_Control(form, name, r)).ListIndex = -1;
    }
  } else {
    Row_Edit(form, "CBox_Kei", r).Text = "";
  }
}

// Writes the distances left to the far edges, both in the boxes and in the captions. With a face
// 600 wide and X 150 the rest is 450. A hidden X box means the opening sits at the centre, so each
// rest is half the face.
void Fill_Remaining(vb::Form& form, int16_t r) {
  std::string x2, y2;
  if (!Row_Control(form, "TB_X", r).Visible) {
    x2 = vb::CStr(Kaikou_Men_W / 2);
    y2 = vb::CStr((Kaikou_Men_H - Kaikou_Men_HCut) / 2);
  } else {
    x2 = vb::CStr(Kaikou_Men_W - Row_Value(form, "TB_X", r));
    y2 = vb::CStr(Kaikou_Men_H - Row_Value(form, "TB_Y", r) - Kaikou_Org_Y);
  }
  Row_Edit(form, "TB_X2", r).Text = x2;
  Row_Edit(form, "TB_Y2", r).Text = y2;
  Set_Caption(form, "L_XPlus", r, x2);
  Set_Caption(form, "L_YPlus", r, y2);
}

}  // namespace

// The block is borrowed through a pointer, so a missing one is reported here by form name instead
// of being dereferenced. The cast finds that name when the object is a form as well.
const Item_Size& Opened_For_Item::Entered() const {
  if (!Entered_Sizes) {
    const auto* form = dynamic_cast<const vb::Form*>(this);
    throw vb::RuntimeError((form ? form->Name : std::string("an opening form")) +
                           " was opened with no size block of the entry form");
  }
  return *Entered_Sizes;
}

// Null when no opening form is named or the named one does not exist; callers test for it before
// touching a row.
vb::Form* Kaikou_Form_Object() {
  if (Kaikou_Form.empty() || !vb::Forms::Exists(Kaikou_Form)) return nullptr;
  return &vb::Forms::Get(Kaikou_Form);
}

bool Kaikou_Form_Is_Alt() { return Kaikou_Form == "Kaikou2_F"; }

void Kaikou_HideBoxes(int16_t) {
  if (vb::Form* form = Kaikou_Form_Object()) {
    for (int16_t i = 0; i <= 9; ++i) {
      Row_Control(*form, "Size", i).Visible = false;
      Row_Control(*form, "LabelN", i).Visible = false;
    }
  }
  Kaikou_Scale = 1;
}

// x and y are the opening's centre. Touching an edge still fits: on a face 500 wide, an opening
// 100 wide fits at x 50 but not at 49.
bool Kaikou_Fits(double w, double h, double x, double y, double fw, double fh) {
  if (w < 0 || h < 0) return false;  // a negative size is no opening at all
  const double x2 = fw - x, y2 = fh - y;
  return !(w / 2 > x || w / 2 > x2 || h / 2 > y || h / 2 > y2);
}

int16_t Kaikou_FitCheck(int16_t r) {
  vb::Form* form = Kaikou_Form_Object();
  if (!form) return 0;
  double W = Row_Value(*form, "TB_Size1", r);
  // A hidden second size box means a round opening, whose height is its diameter.
  double H = Row_Control(*form, "TB_Size2", r).Visible ? Row_Value(*form, "TB_Size2", r) : W;
  double X = Row_Value(*form, "TB_X", r), Y = Row_Value(*form, "TB_Y", r);
  if (Kaikou_Form_Is_Alt()) {
    const int16_t corner = Row_Index(*form, "CBox_Kijyun", r);
    const int16_t base = Row_Index(*form, "CBox_KaikouKiten", r);
    const int16_t shape = Row_Index(*form, "CBox_Kei", r);
    if (shape == 3 || shape == 4) {
      // The oval's extent across its long axis, in item units: the straight part π(D − S)/2 and the two
      // half circles of the short side S.
      const double S = Row_Value(*form, "TB_Size2", r), D = Row_Value(*form, "TB_Size1", r);
      // D 200 and S 100 give 100 + 157.08 = 257.08.
      const double along = S + std::numbers::pi * (D - S) / 2;
      W = shape == 3 ? S : along;
      H = shape == 3 ? along : S;
    }
    if (corner == 4) {
      if (base == 1) return 0;
      X = Kaikou_Men_W / 2;
      Y = Kaikou_Men_H / 2;
      Row_Edit(*form, "TB_Y", r).Text = vb::CStr(Y);
    } else {
      // Brings the entry to the centre position that Kaikou_Fits expects. On a face 500 wide, 30
      // typed from corner B for an opening 100 wide and entered at its edge becomes 470 by the
      // swap, then 420.
      double X2 = Kaikou_Men_W - X, Y2 = Kaikou_Men_H - Y;
      Kaikou_ToCenter(X, Y, X2, Y2, W, H, corner, base);
    }
  }
  return Kaikou_Fits(W, H, X, Y, Kaikou_Men_W, Kaikou_Men_H) ? 0 : -1;
}

int16_t Kaikou_FGCheck(int16_t r) {
  // Kaikou_Men_Set zeroes Kaikou_Min_Y before the layout runs, so a face that sets no lower limit
  // skips this test.
  if (!(Kaikou_Min_Y > 0)) return 0;
  vb::Form* form = Kaikou_Form_Object();
  if (!form) return 0;
  if (Kaikou_Form_Is_Alt() && Family_Rows_Of(Shape_Name).openings.corner_openings_clear_seam) {
    // Measured from the top corners or the centre, an opening keeps clear of the seam below.
    const int16_t corner = Row_Index(*form, "CBox_Kijyun", r);
    if (corner >= 2 && corner <= 4) return 0;
  }
  return Lower_Edge(*form, r) >= Kaikou_Min_Y ? 0 : -1;
}

void Kaikou_Draw(const Item_Size& entered) {
  vb::Form& target = Target();
  Target_Picture().Cls();
  Kaikou_HideBoxes();
  Copy_Sizes(entered);
  // Where two symbols share a box, the later one in Captioned_Symbols gives the caption. Boxes
  // without a label on the form are passed over.
  for (int sym : Captioned_Symbols) {
    const int16_t box = Size_Map[static_cast<std::size_t>(sym)];
    if (vb::ControlArrayBase* labels = target.Array("LabelN"); labels && labels->Exists(box)) {
      dynamic_cast<vb::Label&>(labels->Element(box)).Caption = std::string(Size_Symbol_Name(sym));
    }
  }
  // Kaikou_Men_Set does not reset these three, so they must be set before it runs.
  Kaikou_Org_Y = 0;
  Kaikou_LeftShift = 0;
  const Opening_Rows& rows = Family_Rows_Of(Shape_Name).openings;
  Kaikou_TopShift = rows.top_shift;
  // The faces whose division the entry form's list chooses read it.
  if (rows.division_from_list) {
    // Fix cuts the fraction before CInt, which would otherwise round: 2.9 gives 2, and an empty
    // list text gives 0.
    BL_Bunkatu[0] = vb::CInt(vb::Fix(vb::Val(Input_F->CBox_Bun.Text.get())));
  }
  Kaikou_Men_Set(entered);
  // Runs after the layout, because a shape's rule may keep the shift the layout left.
  Fix_Mark_Shift();

  const bool alt = Kaikou_Form_Is_Alt();
  // A target without opening rows gets the face alone.
  if (target.Array("CBox_Kei")) {
    for (int16_t r = 0; r <= 9; ++r) {
      const bool filled = alt ? Row_Index(target, "CBox_Kei", r) >= 0 : !Row_Edit(target, "CBox_Kei", r).Text.get().empty();
      if (!filled) continue;
      Kaikou_Fail = 0;
      // The oval test must come first. With sizes 100 and 200 the fit check would work out a
      // length of only 200 - 157 = 43 and could accept the row. A row shows one message, that of
      // the first test it fails.
      if (Reversed_Oval(target, r)) {
        Msg_Show(94);
        Kaikou_Fail = -1;
      } else if (Kaikou_FitCheck(r) == -1) {
        Msg_Show(40);
        Kaikou_Fail = -1;
      } else if (Kaikou_FGCheck(r) == -1) {
        Msg_Show(41);
        Kaikou_Fail = -1;
      } else {
        Kaikou_Draw_Openings(r);
      }
      if (Kaikou_Fail == -1) {
        Empty_Row(target, r, alt);
      } else {
        Fill_Remaining(target, r);
      }
    }
  }
  // Drawn last, so the reference marks lie on top of the face and the openings.
  if (alt) {
    Kaikou_KijyunMarks();
  } else {
    Kaikou_OriginMark();
  }
}

void Kaikou_OriginMark(int16_t) {
  vb::Form* form = Kaikou_Form_Object();
  if (!form) return;
  auto& pic = form->ControlAs<vb::PictureBox>("Pic1");
  const double cx = Figure_Origin_X + Kaikou_PicOfs_X;
  const double cy = Figure_Origin_Y - Kaikou_Scale * Pic_Scale(Kaikou_Org_Y) + Kaikou_PicOfs_Y;
  // Pic_Pen takes no picture argument, so the opening form is made the target just for that call
  // and the former target is put back.
  vb::Form* was = Target_Form;
  Target_Form = form;
  Pic_Pen(0);
  Target_Form = was;
  pic.Circle(cx, cy, 100, vb::RGB(255, 0, 0));
  pic.Line(cx - 120, cy, cx + 120, cy, vb::RGB(128, 0, 0));
  pic.Line(cx, cy - 120, cx, cy + 120, vb::RGB(128, 0, 0));
}

void Kaikou_KijyunMarks(int16_t) {
  vb::Form* form = Kaikou_Form_Object();
  if (!form || !form->Array("Kijyun_L")) return;
  auto& pic = form->ControlAs<vb::PictureBox>("Pic1");
  const double xL = Figure_Origin_X + Kaikou_PicOfs_X;
  const double xR = xL + Kaikou_Scale * Pic_Scale(Kaikou_Men_W);
  const double yB = Figure_Origin_Y - Kaikou_Scale * Pic_Scale(Kaikou_Org_Y) + Kaikou_PicOfs_Y;
  // Picture y grows downward, so the top is found by subtracting. Kaikou_TopShift raises the two
  // upper marks and Kaikou_Men_HCut lowers them.
  const double yT = yB - Kaikou_Scale * (Pic_Scale(Kaikou_Men_H - Kaikou_Men_HCut) + Pic_Scale(Kaikou_TopShift));
  struct Mark {
    double x, y;
    vb::Color fill;
    double label_x, label_y;
  };
  // A lower left, B lower right, C upper left, D upper right, each with its letter beside it.
  const Mark marks[4] = {
      {xL, yB, vb::RGB(255, 0, 0), xL - 300, yB + 100},
      {xR, yB, vb::RGB(0, 0, 255), xR + 100, yB + 100},
      {xL, yT, vb::RGB(0, 255, 0), xL - 300, yT - 350},
      {xR, yT, vb::RGB(255, 165, 0), xR + 100, yT - 350},
  };
  pic.state.FillStyle = 0;
  for (int16_t i = 0; i < 4; ++i) {
    const Mark& m = marks[i];
    pic.state.FillColor = m.fill;
    pic.Circle(m.x, m.y, 100, vb::RGB(255, 255, 255));
    vb::Control& label = form->Array("Kijyun_L")->Element(i);
    label.Left = m.label_x;
    label.Top = m.label_y;
    label.Visible = true;
  }
  // Back to a transparent fill, so that circles drawn later stay hollow.
  pic.state.FillStyle = 1;
}

// Empties all ten rows before redrawing, so the draw finds no filled row to test. A keep other
// than 0 spares Kaikou_List, while the current rows are renewed either way.
void Kaikou_Reset(const Item_Size& entered, int16_t keep) {
  if (vb::Form* form = Kaikou_Form_Object()) {
    const bool alt = Kaikou_Form_Is_Alt();
    for (int16_t r = 0; r <= 9; ++r) {
      if (form->Array("CBox_Men")) Row_Edit(*form, "CBox_Men", r).Text = "";
      if (alt) {
        dynamic_cast<vb::ListControl&>(Row_Control(*form, "CBox_Kei", r)).ListIndex = -1;
      } else {
        Row_Edit(*form, "CBox_Kei", r).Text = "";
      }
      for (const char* name : {"TB_X", "TB_Y", "TB_Size1", "TB_Size2", "TB_X2", "TB_Y2"}) Row_Edit(*form, name, r).Text = "";
      Set_Caption(*form, "L_XPlus", r, "");
      Set_Caption(*form, "L_YPlus", r, "");
      // Boxes that a round shape or a centred entry had hidden must show again for the next entry.
      Row_Control(*form, "TB_Size2", r).Visible = true;
      if (alt) {
        for (const char* name : {"CBox_Kijyun", "CBox_KaikouKiten"}) {
          dynamic_cast<vb::ListControl&>(Row_Control(*form, name, r)).ListIndex = -1;
        }
        for (const char* name : {"TB_X", "TB_Y", "CBox_KaikouKiten"}) Row_Control(*form, name, r).Visible = true;
      }
    }
  }
  Kaikou_Rows_New();
  if (keep == 0) Kaikou_List_Erase();
  Kaikou_Draw(entered);
}

// The state is reset before the layout runs because a layout need not set every value; a leftover
// Kaikou_Min_Y, for instance, would refuse openings on a face without a seam.
void Kaikou_Men_Set(const Item_Size& entered) {
  Kaikou_Scale = 1;
  Kaikou_Men_HCut = 0;
  Kaikou_PicOfs_X = Kaikou_PicOfs_Y = 0;
  Kaikou_Min_Y = 0;
  Figure_Origin(0);
  const Opening_Rows& rows = Family_Rows_Of(Shape_Name).openings;
  if (rows.faces) {
    const Opening_Face shown{.face = Kaikou_Men_Index, .sizes = Kaikou_Size, .entered = entered};
    // The faces are drawn after the item's figure: a scale keyed on the item's sizes reads the item
    // they are handed.
    const Figure_Item item(shown.entered);
    // Both objects live to the end of this block, so the item stays in force while the layout
    // draws.
    const Drawn_Item_Held drawn(item);
    rows.faces(shown);
  }
  // Comes after the face, since the printed dimensions read the edges and sizes the layout has
  // just left.
  if (Kaikou_Printing()) Kaikou_PrintDims();
  if (rows.note) {
    if (vb::Form* form = Kaikou_Form_Object()) form->ControlAs<vb::Label>("L_Inf").Caption = rows.note;
  }
}

void Reset_Opening_Sketch_State() { Kaikou_Fail = 0; }

}  // namespace mrx6
