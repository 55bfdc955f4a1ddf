#include "nest/draw/screen_cursor.h"

namespace nest {

Screen_Cursor_Hooks Screen_Cursor;

namespace {
ScreenPoint cursor;
}  // namespace

ScreenPoint GetCursorPos() { return Screen_Cursor.Read ? Screen_Cursor.Read() : cursor; }

void SetCursorPos(ScreenPoint p) {
  cursor = p;
  if (Screen_Cursor.Move) Screen_Cursor.Move(p);
}

void Reset_Screen_Cursor_State() {
  Screen_Cursor = {};
  cursor = {};
}

}  // namespace nest
