/*
 * Builds two small forms from pixel positions, turned into form units at 15 to a pixel. On TForm1
 * a click on the form or its picture box reads two corner pairs into TestRectA and TestRectB and
 * draws them; Button1 then tests and draws their overlap. Button1 works on the stored rectangles,
 * so edited boxes count only after another click on the form.
 */
#include "nest/shell/test_forms.h"

#include <algorithm>
#include <cmath>

#include "platform/text/vb_number.h"

namespace nest {

IntRect TestRectA;
IntRect TestRectB;
IntRect TestRectOverlap;

namespace {

constexpr double TestFormPx(double pixels) { return pixels * 15; }

// A box's text as a decimal number, cut toward zero.
int32_t WholeOf(const vb::TextBox& box) { return static_cast<int32_t>(std::trunc(vb::Val(box.Text.get()))); }

void DrawRect(vb::PictureBox& surface, const IntRect& r, vb::Color color) {
  surface.Box(TestFormPx(r.Left), TestFormPx(r.Top), TestFormPx(r.Right), TestFormPx(r.Bottom), color);
}

}  // namespace

TfrmTest::TfrmTest() {
  Caption = "テスト";
  ScaleWidth = TestFormPx(536);
  ScaleHeight = TestFormPx(491);
  Move(0, 0, TestFormPx(552), TestFormPx(530));
  ListBox1.Move(TestFormPx(16), TestFormPx(16), TestFormPx(121), TestFormPx(369));
  ListBox2.Move(TestFormPx(152), TestFormPx(16), TestFormPx(121), TestFormPx(369));
  ListBox3.Move(TestFormPx(288), TestFormPx(16), TestFormPx(121), TestFormPx(369));
}

IntRect SpannedRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // Corners may come in either order: (200, 50) and (100, 80) give 100, 50, 200, 80. RectsOverlap
  // relies on Left <= Right and Top <= Bottom.
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool RectsOverlap(const IntRect& a, const IntRect& b) {
  // The comparisons are strict, so rectangles that only share an edge or a corner count as
  // overlapping.
  return !(a.Right < b.Left || a.Bottom < b.Top || b.Right < a.Left || b.Bottom < a.Top);
}

TForm1::TForm1() {
  Caption = "Form1";
  ScaleWidth = TestFormPx(504);
  ScaleHeight = TestFormPx(384);
  Move(0, 0, TestFormPx(520), TestFormPx(423));
  PaintBox.Move(0, 0, TestFormPx(504), TestFormPx(384));
  PaintBox.BorderStyle = 0;
  PaintBox.BackColor = vb::vbButtonFace;
  const struct {
    vb::TextBox* box;
    const char* text;
  } edits[] = {{&Edit_P1X, "100"}, {&Edit_P1Y, "100"}, {&Edit_P2X, "200"}, {&Edit_P2Y, "200"},
               {&Edit_P3X, "150"}, {&Edit_P3Y, "150"}, {&Edit_P4X, "300"}, {&Edit_P4Y, "300"},
               {&Edit_PRX, "0"},   {&Edit_PRY, "0"}};
  for (std::size_t i = 0; i < std::size(edits); ++i) {
    edits[i].box->Text = edits[i].text;
    // Index 5 is Edit_P3Y: row 2, right column, at x 430 and y 76.
    const int row = i / 2;  // two boxes a row
    edits[i].box->Move(TestFormPx(i % 2 == 0 ? 360 : 430), TestFormPx(16 + 30.0 * row), TestFormPx(60), TestFormPx(22));
  }
  Button1.Caption = "Button1";
  Button1.Move(TestFormPx(360), TestFormPx(200), TestFormPx(130), TestFormPx(28));
  Button2.Caption = "TRect";
  Button2.Move(TestFormPx(360), TestFormPx(240), TestFormPx(130), TestFormPx(28));
  // The handlers hold this form's address and are valid only while it lives there.
  Button1.Click = [this] { Button1Click(); };
  Button2.Click = [this] { Button2Click(); };
  Click = [this] { FormClick(); };
  // The picture box covers the whole client area, so its clicks are passed on as the form's.
  PaintBox.Click = [this] { FormClick(); };
}

void TForm1::FormClick() {
  // Clears the previous drawing, a red overlap included.
  PaintBox.Cls();
  TestRectA = SpannedRect(WholeOf(Edit_P1X), WholeOf(Edit_P1Y), WholeOf(Edit_P2X), WholeOf(Edit_P2Y));
  TestRectB = SpannedRect(WholeOf(Edit_P3X), WholeOf(Edit_P3Y), WholeOf(Edit_P4X), WholeOf(Edit_P4Y));
  DrawRect(PaintBox, TestRectA, vb::vbBlack);
  DrawRect(PaintBox, TestRectB, vb::vbBlack);
}

void TForm1::Button1Click() {
  if (!RectsOverlap(TestRectA, TestRectB)) {
    Edit_PRX.Text = "";
    return;
  }
  Edit_PRX.Text = "交差";
  // The inner edges bound the overlap. The starting values, 100 to 200 and 150 to 300 both ways,
  // give 150, 150, 200, 200.
  TestRectOverlap = {std::max(TestRectA.Left, TestRectB.Left), std::max(TestRectA.Top, TestRectB.Top),
                     std::min(TestRectA.Right, TestRectB.Right), std::min(TestRectA.Bottom, TestRectB.Bottom)};
  DrawRect(PaintBox, TestRectOverlap, vb::vbRed);
}

void TForm1::Button2Click() {
  // Fixed texts; the rectangles play no part.
  Edit_PRX.Text = "16";
  Edit_PRY.Text = "20068";
}

void Reset_Test_Forms_State() {
  TestRectA = {};
  TestRectB = {};
  TestRectOverlap = {};
}

}  // namespace nest
