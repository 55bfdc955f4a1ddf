/*
 * Reads and moves the cursor through the first source present: a hook, then the forms host, then a
 * stored value.
 */
#include "nest/draw/screen_cursor.h"

#include "platform/forms/runtime.h"

namespace nest {

Screen_Cursor_Hooks Screen_Cursor;

namespace {
ScreenPoint cursor;
}  // namespace

ScreenPoint GetCursorPos() {
  if (Screen_Cursor.Read) return Screen_Cursor.Read();
  if (vb::FormsHost* host = vb::CurrentFormsHost()) {
    if (const auto at = host->CursorPosition()) return {at->X, at->Y};
  }
  return cursor;
}

void SetCursorPos(ScreenPoint p) {
  // Stored even when a hook or host takes the move, so a later read without them returns the last
  // point set.
  cursor = p;
  if (Screen_Cursor.Move) {
    Screen_Cursor.Move(p);
  } else if (vb::FormsHost* host = vb::CurrentFormsHost()) {
    host->MoveCursor({p.x, p.y});
  }
}

std::optional<ScreenPoint> ScreenOriginOf(const vb::Control& control) {
  vb::FormsHost* host = vb::CurrentFormsHost();
  // No host gives the same empty result as a host without an origin.
  const auto at = host != nullptr ? host->ScreenOrigin(control) : std::nullopt;
  if (!at) return std::nullopt;
  return ScreenPoint{at->X, at->Y};
}

void Reset_Screen_Cursor_State() {
  Screen_Cursor = {};
  cursor = {};
}

}  // namespace nest
