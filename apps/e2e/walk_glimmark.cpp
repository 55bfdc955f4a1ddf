// The shop walk in Glimmark, started by MRX6's 3D button: the item on screen.
#include <QApplication>

#include "apps/e2e/walk_hands.h"
#include "apps/e2e/walk_scripts.h"

namespace walk {

void Walk_Glimmark(Hands& h) {
  h.Step("06-view3d-shown", [&] {
    // The viewer's main window: its first visible top-level window with a title.
    QWidget* window = nullptr;
    h.Wait_For(
        [&] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->windowTitle().isEmpty()) window = w;
          return window != nullptr;
        },
        30);
    if (!window) throw Stuck("no viewer window on screen");
    h.Settle(3000);
    h.See("title", Utf8(On_Gui([&] { return window->windowTitle(); })));
    h.Dump("06-view3d.txt");
    h.See("window_ink", std::to_string(h.Shot(window, "06-view3d-window.png")));
    h.See("screen_ink", std::to_string(h.Shot_Screen("06-view3d-screen.png")));
  });
}

}  // namespace walk
