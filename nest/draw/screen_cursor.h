// The mouse cursor on the screen, in pixels. The sheet windows, their drawing sink and the corner-move
// pad read it and move it (snapping, the arrow keys). On a real screen the on-screen host points the two
// hooks at the window system; without one the position is a plain value that tests set.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/geometry/point2.h"

namespace nest {

using ScreenPoint = vb::Point2i;

struct Screen_Cursor_Hooks {
  std::function<ScreenPoint()> Read;
  std::function<void(ScreenPoint)> Move;
};
extern Screen_Cursor_Hooks Screen_Cursor;

ScreenPoint GetCursorPos();
void SetCursorPos(ScreenPoint p);

void Reset_Screen_Cursor_State();

}  // namespace nest
