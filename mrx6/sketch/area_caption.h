// The sheet area the entry form shows under its sketch, in LB_Heibei as "0.00". An item stores the area
// as it was shown, to the hundredth: the value is kept beside the label, not read back from its caption.
#pragma once

namespace mrx6 {

// Shows the area; a sketch drawn for no one keeps the value and leaves the label.
void Show_Area(double area);
// The label empty: no area is known for the sizes on the form.
void Show_No_Area();
// The area an item stores: the one last shown, to the hundredth; 0 when none is shown.
double Area_To_Store();

void Reset_Area_Caption_State();

}  // namespace mrx6
