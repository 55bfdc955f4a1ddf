// The mouse cursor on the screen, in pixels. The sheet windows, their drawing sink and the corner-move
// pad read it and move it (snapping, the arrow keys). On a real screen it is the window system's pointer,
// through the forms host; without one (or with the two hooks set) the position is a plain value that
// tests set.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/geometry/point2.h"

namespace vb {
class Control;
}

namespace nest {

using ScreenPoint = vb::Point2i;

struct Screen_Cursor_Hooks {
  std::function<ScreenPoint()> Read;
  std::function<void(ScreenPoint)> Move;
};
extern Screen_Cursor_Hooks Screen_Cursor;

ScreenPoint GetCursorPos();
void SetCursorPos(ScreenPoint p);
// Where the control's top left corner stands on the screen, when a screen shows it.
std::optional<ScreenPoint> ScreenOriginOf(const vb::Control& control);

void Reset_Screen_Cursor_State();

}  // namespace nest
