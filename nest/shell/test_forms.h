// Two forms the developers used while building Ruza. Nothing in the program shows them; they are kept
// for a developer who wants to look at list contents or at the rectangle overlap rule.
#pragma once
#include <cstdint>

#include "platform/forms/forms.h"

namespace nest {

class TfrmTest : public vb::Form {
 public:
  vb::ListBox ListBox1{this, "ListBox1"};
  vb::ListBox ListBox2{this, "ListBox2"};
  vb::ListBox ListBox3{this, "ListBox3"};
  TfrmTest();
};
inline auto& frmTest = vb::DefaultInstance<TfrmTest>("frmTest");

// A rectangle in whole pixels, left <= right and top <= bottom once normalised.
struct IntRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const IntRect&) const = default;
};
// The rectangle spanned by two corners, corners swapped where needed.
IntRect SpannedRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Touching edges count as overlap.
bool RectsOverlap(const IntRect& a, const IntRect& b);

// The rectangle overlap test: two rectangles from four points, their overlap drawn in red.
class TForm1 : public vb::Form {
 public:
  vb::PictureBox PaintBox{this, "PaintBox"};  // the form's own drawing surface
  vb::TextBox Edit_P1X{this, "Edit_P1X"};
  vb::TextBox Edit_P1Y{this, "Edit_P1Y"};
  vb::TextBox Edit_P2X{this, "Edit_P2X"};
  vb::TextBox Edit_P2Y{this, "Edit_P2Y"};
  vb::TextBox Edit_P3X{this, "Edit_P3X"};
  vb::TextBox Edit_P3Y{this, "Edit_P3Y"};
  vb::TextBox Edit_P4X{this, "Edit_P4X"};
  vb::TextBox Edit_P4Y{this, "Edit_P4Y"};
  vb::TextBox Edit_PRX{this, "Edit_PRX"};
  vb::TextBox Edit_PRY{this, "Edit_PRY"};
  vb::CommandButton Button1{this, "Button1"};
  vb::CommandButton Button2{this, "Button2"};

  TForm1();

  void FormClick();
  void Button1Click();
  void Button2Click();
};
inline auto& Form1 = vb::DefaultInstance<TForm1>("Form1");

// The three rectangles of the overlap test: kept for the whole run.
extern IntRect TestRectA;
extern IntRect TestRectB;
extern IntRect TestRectOverlap;

void Reset_Test_Forms_State();

}  // namespace nest
