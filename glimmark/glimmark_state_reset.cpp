/*
 * Puts the viewer back to its starting state by running the main, settings and start resets in
 * turn.
 */
#include "glimmark/glimmark_state_reset.h"

#include "glimmark/glimmark_main.h"
#include "glimmark/viewer_settings.h"
#include "glimmark/viewer_start.h"

namespace glimmark {

void Reset_Glimmark_State() {
  Reset_Glimmark_Main_State();
  Reset_Viewer_Settings_State();
  Reset_Viewer_Start_State();
}

void Reset_All_State() { Reset_Glimmark_State(); }

}  // namespace glimmark
