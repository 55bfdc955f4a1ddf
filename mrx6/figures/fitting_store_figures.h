// The figures of the boxes with an opening, the square-to-round transition, the fixture pipes and the
// hoppers, as far as the size block goes: each stores the sizes its check hands
// over into their item-size slots, so that registration and the development find them; the opening
// faces also judge whether the round opening keeps its margin. Their sketches are still to come and will
// replace these registrations.
#pragma once

namespace mrx6 {

// The fittings' sketches by family: the box openings, the BL box openings, 角丸, the fixture pipes and the
// hoppers (ﾎｯﾊﾟｰ, ﾊｺﾞｲﾀ, 勾配_ﾎｯﾊﾟｰ, the split hoppers, ﾎｯﾊﾟｰR, ﾎｯﾊﾟｰ2枚取り).
void Register_Box_Opening_Figures();
void Register_BL_Box_Opening_Figures();
void Register_Square_To_Round_Figure();
void Register_Fixture_Pipe_Figures();
void Register_Hopper_Figures();

// Whether a round opening of diameter `d` centred `along` on a face of length `length` and `across` on
// its height `height` keeps 10 from every edge of the face.
bool Opening_Fits(double length, double height, double along, double across, double d);

}  // namespace mrx6
