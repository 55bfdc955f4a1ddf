// The shop walk in Glimmark, started by MRX6's 3D button: the item on screen.
#include <QApplication>
#include <QImage>
#include <utility>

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
    // The 3D view (the window's largest part) without its corners, where the orientation cube stands:
    // what is drawn there is the item. The item is drawn once the viewer has read it: a twentieth of the
    // middle at least.
    h.Settle();
    const auto middle_of_view = [window] {
      QWidget* view = nullptr;
      for (QWidget* c : window->findChildren<QWidget*>())
        if (c->isVisible() && (!view || c->width() * c->height() > view->width() * view->height())) view = c;
      const QImage image = (view ? view : window)->grab().toImage();
      const QRect middle(image.width() / 5, image.height() / 5, image.width() * 3 / 5, image.height() * 3 / 5);
      return image.copy(middle);
    };
    if (!h.Wait_For(
            [&] {
              const QImage cut = middle_of_view();
              return Ink(cut) > static_cast<long>(cut.width()) * cut.height() / 20;
            },
            60))
      h.Check(false, "waited 60 s for the 3D view to draw the item");
    h.See("title", Utf8(On_Gui([&] { return window->windowTitle(); })));
    h.Dump("06-view3d.txt");
    h.See("window_ink", std::to_string(h.Shot(window, "06-view3d-window.png")));
    const auto [middle_ink, middle_area] = On_Gui([&] {
      const QImage cut = middle_of_view();
      cut.save(Q(Out_Dir() + "/06-view3d-middle.png"), "PNG");
      return std::pair<long, long>(Ink(cut), static_cast<long>(cut.width()) * cut.height());
    });
    h.See("middle_ink", std::to_string(middle_ink));
    h.See("middle_area", std::to_string(middle_area));
    h.See("screen_ink", std::to_string(h.Shot_Screen("06-view3d-screen.png")));
  });
}

}  // namespace walk
