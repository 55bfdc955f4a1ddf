// Returning the entry forms to a blank state: Pic_Clear wipes the sketch of Input_F and parks its boxes
// before a figure is drawn again; InputF_Reset goes further when a new shape is chosen (boxes emptied
// and unlocked, option frames hidden, slot map rebuilt, first-pass flags, openings and 3D offered or not,
// item numbers preset). InputMF_Clear and InputMF_Reset do the same for InputMF_F. Pic_RLegend shows the
// radius-code legend, Tenchi_Default presets an end's top/bottom setting and Form_MoveLeft places the
// two shape pads.
//
// All of them act on the named forms, not on Target_Form.
#pragma once
#include <cstdint>

namespace vb {
class Form;
}

namespace mrx6 {

// -1 while Tenchi_Default changes a top/bottom combo: the combo's click handler then neither reruns
// the input check nor moves the focus back to the box just entered.
extern int16_t Tenchi_Busy;

// The sketch blank: the picture cleared, every size box and label of the last figure parked and hidden.
void Sketch_Clear();
void Pic_Clear();
void InputF_Reset();
// While one lives with `held` true, InputF_Reset does nothing: a palette press the kind's button sets up
// again from the start (it resets the form itself) need not reset it first.
class Reset_Held {
 public:
  explicit Reset_Held(bool held);
  ~Reset_Held();
  Reset_Held(const Reset_Held&) = delete;
  Reset_Held& operator=(const Reset_Held&) = delete;

 private:
  bool was_;
};
void InputMF_Clear();
void InputMF_Reset();
void Pic_RLegend();
// n: the connection end, 1 to 4.
void Tenchi_Default(int16_t n);
// Moves the form to `left`, with its Top at its own Height; width and height stay.
void Form_MoveLeft(vb::Form& form, double left);

void Reset_Entry_Reset_State();

}  // namespace mrx6
