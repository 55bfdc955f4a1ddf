// How the figure layer reaches the forms it draws on. The target form is addressed generically (any
// form with a picture Pic1 and, for entry boxes, the control arrays Size, LabelN and Fugou); a few
// controls are always those of the named entry form (the connection labels of Input_F, say), as the
// sketches of every form place them there.
#pragma once
#include <string_view>

namespace vb {
class Control;
class Form;
class PictureBox;
}  // namespace vb

namespace mrx6 {

// Target_Form, or a vb::RuntimeError when no form has been made the target.
vb::Form& Target();
// Pic1 of the target form.
vb::PictureBox& Target_Picture();
// Pic1 of the named form's default instance, loaded when needed.
vb::PictureBox& Form_Picture(std::string_view form);
// Whether the target form is one of the print forms (Print_F, PrintBK_F).
bool Target_Is_Print_Form();
// While one lives with `held` true, Target_Picture and Target_Is_Print_Form find the picture and the
// kind of the target form once for as long as that form stays the target, not at every call: the item
// the hand-over loads is drawn for no one, a thousand times a job, each figure reaching its picture at
// every line it strokes, on a form that stays the target from the first line to the last.
class Target_Held {
 public:
  explicit Target_Held(bool held);
  ~Target_Held();
  Target_Held(const Target_Held&) = delete;
  Target_Held& operator=(const Target_Held&) = delete;

 private:
  bool was_;
};
// While one lives with `unseen` true, the sketch is drawn for no one: the hand-over loads the items of a
// job one after another into an entry form no one looks at, and keeps none of what they draw. The
// figures then stroke no line and print no text, the size boxes get no captions or widths and what they
// show is not moved into place. What the checks and the development read is set as always: which boxes,
// labels and frames are shown, and every value a figure works out.
class Sketch_Unseen {
 public:
  explicit Sketch_Unseen(bool unseen);
  ~Sketch_Unseen();
  Sketch_Unseen(const Sketch_Unseen&) = delete;
  Sketch_Unseen& operator=(const Sketch_Unseen&) = delete;

 private:
  bool was_;
};
// False while a Sketch_Unseen holds the sketch unseen.
bool Sketch_Seen();
// Whether `name` is one of the names of a list written "name|name|..."; "*" in the list stands for
// any name. Shape names compare as exact text.
bool Name_In(std::string_view list, std::string_view name);

// Makes the control visible with its top-left corner at (left, top) in picture units; on a sketch drawn
// for no one it is only made visible.
void Show_At(vb::Control& control, double left, double top);

}  // namespace mrx6
