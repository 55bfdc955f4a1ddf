// The shared steps of the satellite checks (straight pieces, boxes, BL boxes, plates, T and cross
// pipes): reading one size box into a remembered size (Sumi_Size), reporting a refused box, the shortest
// straight a connection end's joint needs, and the piece lengths of the divided BL box. A box index is
// the slot-map entry of a symbol; 99 reaches the spare box, so a symbol the shape lacks is harmless.
#pragma once
#include <cstdint>
#include <vector>

namespace mrx6 {

// One box into one remembered size: a positive number is taken and the box left as typed; a negative one
// is refused with message 45, the box emptied and the focus sent back to it; 0 or an empty box shows the
// remembered value again.
void Sumi_Size_Read(double box_index, double& field);
// As Sumi_Size_Read, but a typed 0 (any text reading as 0) is taken as 0; only an empty box shows the
// remembered value.
void Sumi_Size_Read0(double box_index, double& field);

// The shortest straight each connection end 0..last_end needs for its joint, added to what the array
// holds: the flange size (the last two characters of the steel size) for the FG kinds, 18 for 共板, 38 for
// the 共板 kinds with a flange, nothing for the others; then 12 for every end; and never less than the
// straight the end's joint takes at the end as the development lays it (End_Joint_Straight).
void Kuti_MinLen_Set(std::vector<int16_t>& min_len, int16_t last_end);
// Raises L1 to the flange margins of ends 1 and 2 together, telling the user (message 56) when it must.
void Tyoku_L1_FGMin(double& l1);
// A refused box: mode 0 message 45 and the box emptied, 1 message 56 and 2 message 57 naming the bound
// and showing it in the box, any other mode no message. The focus goes back to the box in every mode;
// the remembered size is not touched.
void Sumi_Size_Error(int16_t box_index, double bound, int16_t mode);
// C1, C2 and C3 of the divided BL box from L1, L2, F2 and the item's division count; C1 and C2 are shown
// in their boxes, and the development takes the count.
void BL6Bun_C_Calc();

// The middle piece length of a divided BL box of n pieces, rounded up to a whole millimetre; 0 for fewer
// than three pieces.
double BL6Bun_Middle(double l1, double c1, double c2, int16_t n);

}  // namespace mrx6
