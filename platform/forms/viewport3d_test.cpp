/*
 * Lays out a client-aligned view on a form and counts its Resized calls, then checks the inset's
 * container and size and the revision step of Repaint.
 */
#include "platform/forms/viewport3d.h"

#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/forms/forms_fixture.h"

namespace vb {
namespace {

class ViewForm : public Form {
 public:
  Viewport3D View{this, "View"};
  Viewport3D Inset{View, "Inset"};
  ViewForm() {
    View.Align = vbAlignClient;
    Inset.SetPixelSize(137, 120);
  }
};

using Viewport3DTest = FormsTest;

TEST_F(Viewport3DTest, ASizeChangeFiresResizedOnceAndTheViewHoldsItsSceneAndInsets) {
  ViewForm f;
  int resized = 0;
  f.View.Resized = [&] { ++resized; };
  // At 15 twips a pixel the client area becomes 6660 by 9000 twips.
  f.ScaleWidth = 444 * 15.0;
  f.ScaleHeight = 600 * 15.0;
  f.Realign();
  EXPECT_DOUBLE_EQ(f.View.PixelWidth(), 444);
  EXPECT_DOUBLE_EQ(f.View.PixelHeight(), 600);
  // Layout may store width and height one after the other, so later checks count from here, not
  // from a fixed number.
  const int after_layout = resized;
  EXPECT_GE(after_layout, 1);
  f.View.Width = f.View.Width;  // the same size again: nothing
  EXPECT_EQ(resized, after_layout);
  f.View.Align = vbAlignNone;
  f.View.SetPixelSize(444, 500);  // only the height changes
  EXPECT_EQ(resized, after_layout + 1);

  EXPECT_EQ(f.Inset.Container.get(), &f.View);
  EXPECT_DOUBLE_EQ(f.Inset.PixelWidth(), 137);
  f.View.Scene.Add(scene3d::ObjectKind::Pivot, "Dummy");
  const int32_t before = f.View.Revision;
  f.View.Repaint();
  EXPECT_EQ(f.View.Revision, before + 1);
}

}  // namespace
}  // namespace vb
