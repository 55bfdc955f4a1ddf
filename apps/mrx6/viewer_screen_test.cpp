// The entry form's 3D button on a screen (a virtual X server in CTest): an item is typed into its sketch
// and 3D描画 is pressed. The real viewer, glimmark, found in the build tree, starts with the item's id,
// reads it from 3DData.mdb and shows it. Its window is found on the X server by the viewer's process id
// and its view is grabbed from the screen; the pictures are saved for a person to look at.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "apps/mrx6/child_programs_fixture.h"
#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/entry/entry_seams.h"
#include "platform/files/text_file.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;
using testing::Mrx6ScreenTest;
using testing::Script_Stopped;

// The shown top-level window of a process on the X server (its _NET_WM_PID), in screen pixels, brought
// to the front.
std::optional<QRect> Window_Of(pid_t pid) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return std::nullopt;
  }
  std::optional<QRect> shown;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, 11, "_NET_WM_PID"), nullptr);
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
  if (atom && tree) {
    const xcb_window_t* windows = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !shown; ++i) {
      xcb_get_property_reply_t* p =
          xcb_get_property_reply(c, xcb_get_property(c, 0, windows[i], atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
      const bool ours = p && xcb_get_property_value_length(p) == 4 &&
                        *static_cast<const uint32_t*>(xcb_get_property_value(p)) == static_cast<uint32_t>(pid);
      free(p);
      if (!ours) continue;
      xcb_get_window_attributes_reply_t* a =
          xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, windows[i]), nullptr);
      const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
      free(a);
      xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, windows[i]), nullptr);
      if (viewable && g && g->width > 300) {
        shown = QRect(g->x, g->y, g->width, g->height);
        // The viewer stays on top of MRX6, as a window manager keeps it; this server has none.
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, windows[i], XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_flush(c);
      }
      free(g);
    }
  }
  free(tree);
  free(atom);
  xcb_disconnect(c);
  return shown;
}

class ViewerScreenTest : public Mrx6ScreenTest {
 protected:
  void SetUp() override {
    Mrx6ScreenTest::SetUp();
    // The viewer is found in the build tree, in its own folder beside MRX6's: PATH holds only the
    // system's folders.
    viewer = fs::path(std::getenv("GLIMMARK_EXECUTABLE"));
    saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/usr/bin:/bin", 1);
    unsetenv("HELMCAM_HEADLESS");
    // The hand-over database the 3D button writes to, beside the job data.
    testing::New_Data3D(home / "3DData.mdb");
  }
  void TearDown() override {
    for (pid_t pid : started) testing::End_Child(pid);
    setenv("PATH", saved_path.c_str(), 1);
    Mrx6ScreenTest::TearDown();
  }

  // Types each size box the sketch moves to, by its symbol, then the quantity and "+".
  void Type_Sizes(Input_F_Form& f, const char* mark, const std::map<std::string, const char*>& values) {
    // The item number and its free text first, where the shape button leaves the keyboard.
    for (const auto& [box, text] : {std::pair{&f.TB_TanpinNbr1, mark}, std::pair{&f.TB_TanpinNbr2, "1"},
                                    std::pair{&f.TB_YobiNo, ""}}) {
      if (!Has_Qt_Focus(Widget<QLineEdit>(*box))) continue;
      Select_All_Here();
      if (*text) Type_Here(text);
      Enter_Here();
    }
    for (int guard = 0; guard < 30 && Size_Index <= 25; ++guard) {
      const std::string symbol = f.LabelN[Size_Index].Caption.get();
      const auto value = values.find(symbol);
      if (value == values.end()) throw Script_Stopped("no value for the size " + symbol);
      // Where Enter leaves the keyboard elsewhere, the user clicks into the box.
      if (!Has_Qt_Focus(Widget<QLineEdit>(f.Size[Size_Index]))) Click(Widget<QLineEdit>(f.Size[Size_Index]));
      if (!Has_Qt_Focus(Widget<QLineEdit>(f.Size[Size_Index]))) {
        QWidget* focus = QApplication::focusWidget();
        std::string in = focus ? focus->metaObject()->className() : "no widget";
        for (const vb::Control* c : f.Controls())
          if (Host()->WidgetOf(*c) == focus || (focus && Host()->WidgetOf(*c) && Host()->WidgetOf(*c)->isAncestorOf(focus))) in += " " + c->FullName();
        QLineEdit& e = Widget<QLineEdit>(f.Size[Size_Index]);
        in += " box " + std::to_string(Size_Index) + (e.isVisible() ? " visible" : " hidden") + (e.isEnabled() ? " enabled" : " disabled");
        throw Script_Stopped("the box of " + symbol + " has no focus; it is in " + in);
      }
      Select_All_Here();
      Type_Here(value->second);
      Enter_Here();
    }
    if (!Has_Qt_Focus(Widget<QLineEdit>(f.Size[26]))) throw Script_Stopped("the quantity box has no focus");
    Type_Here("1+");
    if (Figure_Ready != -1) throw Script_Stopped("the item is not complete");
  }

  // Presses 3D描画 and waits for the viewer it starts to show the item; returns the view as grabbed.
  QImage Press_3D_And_Look(Input_F_Form& f, const std::string& png, pid_t& viewer_pid) {
    const fs::path sizes = home / "DuctSunpo.txt";
    std::error_code ec;
    fs::remove(sizes, ec);
    const std::vector<pid_t> before = testing::Children_Running(viewer);
    Click(Widget<QPushButton>(f.CB_3D));
    viewer_pid = 0;
    std::optional<QRect> window;
    QImage view, last;
    for (int i = 0; i < 300; ++i) {
      QTest::qWait(50);
      if (viewer_pid == 0) {
        for (pid_t pid : testing::Children_Running(viewer))
          if (std::find(before.begin(), before.end(), pid) == before.end()) viewer_pid = pid;
        if (viewer_pid != 0) started.push_back(viewer_pid);
        continue;
      }
      if (!fs::exists(sizes) || !(window = Window_Of(viewer_pid))) continue;
      // The view fills the window but for the status bar, 31 pixels high.
      const QPixmap grab =
          QGuiApplication::primaryScreen()->grabWindow(0, window->x(), window->y(), window->width(), window->height() - 31);
      view = grab.toImage().convertToFormat(QImage::Format_RGB32);
      // Drawn once the view's black shows in its corner, the middle shows the body and the picture holds
      // still.
      if (view == last && view.pixelColor(1, 1) == QColor(0, 0, 0) &&
          view.pixelColor(view.width() / 2, view.height() / 2) != QColor(0, 0, 0))
        break;
      last = view;
    }
    if (viewer_pid == 0) throw Script_Stopped("the 3D button started no viewer");
    if (!window) {
      throw Script_Stopped(std::string("the viewer showed no window with the item") +
                           (fs::exists(sizes) ? "" : " (no size file written)") +
                           (Window_Of(viewer_pid) ? "" : " (no window on the screen)"));
    }
    view.save(QString::fromStdString((vb::testing::OutputDir() / png).string()), "PNG");
    return view;
  }

  // 3D描画 pressed: the viewer starts with the newest item of 3DData.mdb (and "1" for a mesh it reads
  // from InputData.txt), writes that item's size file and shows it inside its view.
  void Look_At(Input_F_Form& f, const std::string& shape, int32_t shape_id, bool mesh, const std::string& png) {
    SCOPED_TRACE(shape);
    pid_t pid = 0;
    const QImage view = Press_3D_And_Look(f, png, pid);
    const double id = Data3D_Con.Scalar("SELECT MAX(入力ＩＤ) FROM Data_角_単体設定").AsDouble();
    EXPECT_EQ(id, Data3D_No);
    std::vector<std::string> args{viewer.string(), vb::Format(id, "0")};
    if (mesh) args.push_back("1");
    EXPECT_EQ(testing::Arguments(pid), args);
    const std::string sizes = vb::ReadTextFile(home / "DuctSunpo.txt", vb::TextEncoding::CP932);
    EXPECT_NE(sizes.find("形状名ID = " + std::to_string(shape_id) + "\r\n"), std::string::npos) << sizes;
    EXPECT_EQ(fs::exists(home / "InputData.txt"), mesh);
    Expect_Body_Inside(view);
  }

  // No body pixel on the view's border (the small orientation view in the top right apart), and the body
  // in the middle.
  static void Expect_Body_Inside(const QImage& view) {
    const int w = view.width(), h = view.height();
    ASSERT_GT(w, 300);
    ASSERT_GT(h, 300);
    int border_body = 0;
    for (int x = 0; x < w - 145; ++x)
      for (int y : {0, h - 1}) border_body += view.pixelColor(x, y) != QColor(0, 0, 0);
    for (int y = 125; y < h; ++y)
      for (int x : {0, w - 1}) border_body += view.pixelColor(x, y) != QColor(0, 0, 0);
    EXPECT_EQ(border_body, 0);
    int body = 0;
    for (int y = h / 4; y < 3 * h / 4; y += 4)
      for (int x = w / 4; x < 3 * w / 4; x += 4) body += view.pixelColor(x, y) != QColor(0, 0, 0);
    EXPECT_GT(body, 100);
  }

  fs::path viewer;
  std::string saved_path;
  std::vector<pid_t> started;
};

TEST_F(ViewerScreenTest, The3DButtonShowsAStraightDuctAndAnSPipeInTheViewer) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = Menu_With_New_Job();
    if (Data3D_Open != -1) throw Script_Stopped("3DData.mdb was not opened");

    Click(Widget<QPushButton>(menu.CB_KakuInput));
    Input_F_Form& f = *Input_F;
    Activate(Window(f));

    // A straight duct typed into its sketch: the viewer reads it from 3DData.mdb alone.
    Click(Widget<QPushButton>(f.CB_Tyoku));
    Click(Widget<QPushButton>(f.CBs_Choku[0]));
    if (Shape_Name != "定尺") throw Script_Stopped("the shape is not 定尺 but " + Shape_Name);
    Type_Sizes(f, "D", {{"W1", "600"}, {"H1", "400"}});
    Choose(Widget<QComboBox>(f.CB_Kuti[0]), "共板");
    Choose(Widget<QComboBox>(f.CB_Kuti[3]), "共板");
    Look_At(f, "定尺", 1, false, "mrx6_3d_straight_duct.png");

    // A double-corner S-pipe typed into its sketch, 400 × 300 over 560 mm, offset 200, corners 100: the
    // button runs the development, whose last step exports the mesh the viewer reads.
    Activate(Window(f));  // back from the viewer's window
    Click(Widget<QPushButton>(f.CBb_S));
    Click(Widget<QPushButton>(f.CBs_S[2]));
    if (Shape_Name != "S管_両角") throw Script_Stopped("the shape is not S管_両角 but " + Shape_Name);
    Type_Sizes(f, "D", {{"W1", "400"}, {"H1", "300"}, {"F1", "200"}, {"W2", "400"}, {"H2", "300"}, {"L1", "560"},
                        {"C1", "100"}, {"C2", "100"}, {"C3", "100"}, {"C4", "100"}});
    Choose(Widget<QComboBox>(f.CB_Kuti[0]), "共板");
    Choose(Widget<QComboBox>(f.CB_Kuti[3]), "共板");
    Look_At(f, "S管_両角", 12, true, "mrx6_3d_s_pipe.png");
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
