// The mouse cursor on the screen, in pixels. The sheet windows, their drawing sink and the corner-move
// pad read it and move it (snapping, the arrow keys). On a real screen the on-screen host points the two
// hooks at the window system; without one the position is a plain value that tests set.
#pragma once
#include <cstdint>
#include <functional>

namespace nest {

struct ScreenPoint {
  int32_t x = 0, y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

struct Screen_Cursor_Hooks {
  std::function<ScreenPoint()> Read;
  std::function<void(ScreenPoint)> Move;
};
extern Screen_Cursor_Hooks Screen_Cursor;

ScreenPoint GetCursorPos();
void SetCursorPos(ScreenPoint p);

void Reset_Screen_Cursor_State();

}  // namespace nest
