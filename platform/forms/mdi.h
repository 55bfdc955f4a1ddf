// The MDI frame: a main window whose client area (what its aligned bars and panels leave) holds child
// windows, the forms with MDIChild set that are loaded and shown. Their Left and Top are within the
// client area. The frame tiles, cascades and maximises them.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/forms/form.h"

namespace vb {

// Arrange's kinds, with the values of VB's constants the program's code passes.
constexpr int16_t vbCascade = 0, vbTileHorizontal = 1, vbTileVertical = 2;

class MDIForm : public Form {
 public:
  MDIForm();

  // The shown child windows, in load order.
  std::vector<Form*> MDIChildren() const;
  int32_t MDIChildCount() const { return static_cast<int32_t>(MDIChildren().size()); }
  // The same children as the frame stacks them, the one in front first (Show and ZOrder move them).
  std::vector<Form*> MDIChildrenFrontToBack() const;
  // The active child: the active form when it is a child, else the child shown or activated last (a child
  // that ZOrder brought to the front does not become active); nullptr when none.
  Form* ActiveMDIChild() const;

  // Each child a step right of and below the one before, from the client area's corner, all of one size:
  // the client area less the steps, but never smaller than half of it. The active child ends in front.
  void Cascade();
  // Side by side without overlap: vbTileHorizontal stacks the children one under another (wide windows;
  // beyond three they go into columns), vbTileVertical puts them next to each other (tall windows; beyond
  // three into rows). Every cell has the same size; the last row or column takes the rest.
  void Tile(int16_t how = vbTileHorizontal);
  void Arrange(int16_t how);
  // A maximised child (WindowState 2) covers the client area.
  void Maximize(Form& child);

  // The step between cascaded windows (a caption bar's height), twips.
  static constexpr double kCascadeStep = 24 * 15;
};

}  // namespace vb
