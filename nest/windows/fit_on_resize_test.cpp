// Every Ruza window that fits its drawing to its size when the window is resized (the sheet window, the
// DXF import's preview, the NC viewer) draws it anew at once: the picture is cleared over its new size and
// the drawing after that clear reaches past the old size, with no zoom key or click needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nest/model/sheet_model.h"
#include "nest/nc/nc_front.h"
#include "nest/shape/part_table.h"
#include "nest/shell/main_setting.h"
#include "nest/windows/dxf_import_window.h"
#include "nest/windows/nc_viewer.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/sheet_window.h"
#include "nest/windows/windows_test_fixture.h"
#include "platform/files/text_file.h"
#include "platform/picture/picture.h"

namespace nest {
namespace fit_on_resize_test {
namespace {

namespace fs = std::filesystem;

// A writer that steps nothing: the viewer only draws its table.
class TableOnlyWriter : public T_NCDataMachineClass {
 public:
  bool ExecuteLine() override { return true; }
  bool ExecuteToEnd() override { return true; }
  void LoadNCFile(vb::StringGrid& grid) override { grid.SetCells(1, 1, "table"); }
};

// Where an op's point lies on the surface, in twips.
double TwipsX(const vb::DrawOp& op, double x) { return (x - op.frame.left) * op.frame.twips_per_x; }
double TwipsY(const vb::DrawOp& op, double y) { return (y - op.frame.top) * op.frame.twips_per_y; }

struct Drawn {
  bool cleared = false;       // a clear over the whole picture as it is now
  double right = 0, bottom = 0;  // how far the lines and boxes after it reach, twips
  std::size_t ops = 0;        // what was drawn after it
};

// What the picture shows since its last clear that covers all of it at its present size.
Drawn SinceLastWholeClear(const vb::Picture& pic) {
  const std::vector<vb::DrawOp>& ops = pic.DisplayList();
  const double w = pic.PictureWidth(), h = pic.PictureHeight();
  std::size_t from = ops.size();
  for (std::size_t i = ops.size(); i-- > 0;) {
    const vb::DrawOp& op = ops[i];
    if (std::holds_alternative<vb::ClsOp>(op.op)) {
      from = i;
      break;
    }
    if (const auto* b = std::get_if<vb::BoxOp>(&op.op); b != nullptr && b->filled) {
      const double x1 = TwipsX(op, b->x1), x2 = TwipsX(op, b->x2), y1 = TwipsY(op, b->y1), y2 = TwipsY(op, b->y2);
      // A pixel's slack: the view's clip rectangle is in whole pixels.
      if (std::min(x1, x2) <= 15 && std::min(y1, y2) <= 15 && std::max(x1, x2) >= w - 15 && std::max(y1, y2) >= h - 15) {
        from = i;
        break;
      }
    }
  }
  Drawn d;
  if (from == ops.size()) return d;
  d.cleared = true;
  for (std::size_t i = from + 1; i < ops.size(); ++i) {
    const vb::DrawOp& op = ops[i];
    ++d.ops;
    if (const auto* l = std::get_if<vb::LineOp>(&op.op)) {
      d.right = std::max({d.right, TwipsX(op, l->x1), TwipsX(op, l->x2)});
      d.bottom = std::max({d.bottom, TwipsY(op, l->y1), TwipsY(op, l->y2)});
    } else if (const auto* b = std::get_if<vb::BoxOp>(&op.op)) {
      d.right = std::max({d.right, TwipsX(op, b->x1), TwipsX(op, b->x2)});
      d.bottom = std::max({d.bottom, TwipsY(op, b->y1), TwipsY(op, b->y2)});
    }
  }
  return d;
}

class FitOnResizeTest : public testing::WindowsTest {
 public:
  void TearDown() override {
    sheet_window.reset();
    sheet.reset();
    dxf.reset();
    list.reset();
    if (frmNCDataView.IsLoaded()) vb::Unload(frmNCDataView);
    WindowsTest::TearDown();
  }

  // A 1000 x 500 sheet with a 300 square on it, in a 500 x 300 pixel window.
  vb::Form& OpenSheetWindow() {
    sheet = std::make_unique<T_DuctSheetDataClass>(&machine);
    sheet->SetSize(1000, 500);
    sheet->SheetNumber = 1;
    sheet->Material = 1;
    sheet->Thickness = 1;
    T_ShapeDataClass& s = *sheet->Store;
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(0x8A);
    t.SetU32(kPartData, PartsDataHandle(&piece));
    ShapeRecord p = s.BeginParts(t);
    s.AddMove({0, 0}, 0);
    for (const DPoint step : {DPoint{300, 0}, DPoint{0, 300}, DPoint{-300, 0}, DPoint{0, -300}}) s.AddLineTo(step, kJointCutLine);
    s.EndParts();
    p.SetDouble(kPartX, 20);
    p.SetDouble(kPartY, 20);
    SetPartsPlaced(p, true);
    s.RecomputeParts(p);
    sheet->AddPartAccount(p);
    sheet_window = std::make_unique<TfrmDuctDrawSheet>(sheet.get(), &place);
    sheet_window->Sink->Redraw();
    return *sheet_window;
  }
  vb::Picture& SheetPicture() { return sheet_window->PaintBox; }

  // The DXF import with a drawing of a plate opened, as the user opens it.
  vb::Form& OpenDXFImport() {
    MainSetting->SelectMachine(1);
    list = std::make_unique<TfrmDuctPartsList>();
    list->FormCreate();
    dxf = std::make_unique<TfrmDXFMain>();
    dxf->PartsList = list.get();
    vb::Load(*dxf);
    dxf->FormShow();
    dxf->PageControl.UserSelectPage(0);
    const char* source = std::getenv("HELMCAM_SOURCE_DIR");
    const fs::path drawing = home / "A-101.dxf";
    fs::copy_file(fs::path(source ? source : ".") / "platform" / "dxf" / "testdata" / "square_hole.dxf", drawing);
    dialogs.AnswerOpenFile(drawing.string());
    dxf->Action_ファイル_DXF開く.Run();
    return *dxf;
  }
  vb::Picture& DXFPicture() { return dxf->PaintBox; }

  // The NC viewer with a program opened from its picture: it draws the machine's table.
  vb::Form& OpenNCViewer() {
    front.MakeWriter = [](int16_t) { return std::make_unique<TableOnlyWriter>(); };
    NC_Viewer.NCFront = [this] { return &front; };
    const fs::path folder = home / "NC" / "1";
    fs::create_directories(folder);
    vb::WriteTextFile(folder / "A0001", "DN 1 G92X 0 Y 0\r\nDN 2 M02\r\n", vb::TextEncoding::CP932);
    vb::WriteFileBytes(folder / "A0001.bmp", "BM");
    TfrmNCDataView& f = *frmNCDataView;
    f.Show();
    dialogs.AnswerOpenFile((folder / "A0001.bmp").string());
    f.Action_ファイル_開く.Run();
    return f;
  }
  vb::Picture& NCPicture() { return frmNCDataView->PaintBox_Center; }

  T_MachineSettingClass machine{1};
  T_DuctPartsHeaderDataClass header;
  T_DuctPartsDataClass piece{&header};
  const vb::Rect place{0, 0, 500, 300};
  std::unique_ptr<T_DuctSheetDataClass> sheet;
  std::unique_ptr<TfrmDuctDrawSheet> sheet_window;
  std::unique_ptr<TfrmDuctPartsList> list;
  std::unique_ptr<TfrmDXFMain> dxf;
  T_NCDataClass front;
};

TEST_F(FitOnResizeTest, EveryWindowThatFitsOnResizeDrawsAnewAtItsNewSize) {
  const struct {
    const char* name;
    std::function<vb::Form&(FitOnResizeTest&)> open;
    std::function<vb::Picture&(FitOnResizeTest&)> picture;
  } windows[] = {
      {"sheet window", &FitOnResizeTest::OpenSheetWindow, &FitOnResizeTest::SheetPicture},
      {"DXF import", &FitOnResizeTest::OpenDXFImport, &FitOnResizeTest::DXFPicture},
      {"NC viewer", &FitOnResizeTest::OpenNCViewer, &FitOnResizeTest::NCPicture},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    vb::Form& form = w.open(*this);
    const vb::Picture& pic = w.picture(*this);
    // On screen the window system sizes the window as it shows it: here 800 x 600 pixels.
    form.UserResize(800 * 15, 600 * 15);
    const double old_w = pic.PictureWidth(), old_h = pic.PictureHeight();
    ASSERT_TRUE(SinceLastWholeClear(pic).cleared);
    // Twice as wide and twice as high, as a maximise makes it: the resize the window system reports.
    ASSERT_TRUE(form.UserResize(form.Width * 2, form.Height * 2));
    EXPECT_GT(pic.PictureWidth(), old_w);
    EXPECT_GT(pic.PictureHeight(), old_h);
    const Drawn d = SinceLastWholeClear(pic);
    if (getenv("DEBUG_OPS")) {
      std::fprintf(stderr, "pic %g x %g, %zu ops; right %g bottom %g ops %zu\n", pic.PictureWidth(), pic.PictureHeight(), pic.DisplayList().size(), d.right, d.bottom, d.ops);
      for (const vb::DrawOp& op : pic.DisplayList()) {
        if (const auto* b = std::get_if<vb::BoxOp>(&op.op))
          std::fprintf(stderr, "box %g %g %g %g filled %d frame %g %g %g %g\n", b->x1, b->y1, b->x2, b->y2, b->filled,
                       op.frame.left, op.frame.top, op.frame.twips_per_x, op.frame.twips_per_y);
        else if (std::holds_alternative<vb::ClsOp>(op.op)) std::fprintf(stderr, "cls\n");
        else if (const auto* l = std::get_if<vb::LineOp>(&op.op)) std::fprintf(stderr, "line %g %g %g %g\n", l->x1, l->y1, l->x2, l->y2);
      }
    }
    EXPECT_TRUE(d.cleared) << "the picture of " << pic.PictureWidth() / 15 << " x " << pic.PictureHeight() / 15
                           << " px is not cleared over its new size";
    EXPECT_GT(d.ops, 0u);
    // Fitted to twice the room, the drawing reaches past where the old picture ended.
    EXPECT_TRUE(d.right > old_w || d.bottom > old_h) << d.right / 15 << ", " << d.bottom / 15 << " px of "
                                                     << old_w / 15 << " x " << old_h / 15;
  }
}

}  // namespace
}  // namespace fit_on_resize_test
}  // namespace nest
