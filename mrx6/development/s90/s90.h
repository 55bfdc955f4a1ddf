// The S90 offset pipe ("S90", the 90R kind of the S pipe): a rectangular duct that steps sideways through
// two opposite 90° bends. In plan a crank: leg 1 (W1 wide) from end 1, the middle run (W3 wide) across,
// leg 2 (W2 wide) to end 2. Side A is the outer side of bend 1 and the inner side of bend 2, side B the
// other way round. One part of four plates: the top and bottom S plates (flat, or warped when their rise
// 天板UP(1) / 地板UP(1) is not 0), then the side plates along side A and side B, then the marking.
//
// A radius that does not fit its leg is reduced to what the leg allows. The warped plate is unfolded by
// triangulation along both sides; for sizes where the two sides would not have the lengths of the side
// plates seamed to them (a leg as wide as the middle run or wider whose two straights differ, an outer
// radius beyond the inner radius plus the leg width, an outer arc of 30 mm or less) the plate could not be
// rolled to fit, so the development ends with an error naming the case before any plate is written.
#pragma once
#include <cstdint>

namespace mrx6 {

struct Size_View;

void Tenkai_S90(const Size_View& s);
// The flat S plate k (1 top, 2 bottom).
void Tenkai_S90_FlatPlate(double plate);
// The warped S plate k; the rise is the one the driver set for the plate (the argument is not read).
void Tenkai_S90_RisePlate(double plate, double rise);
// The side plate along side A (1, plate 3) or side B (2, plate 4).
void Tenkai_S90_SidePlate(double side);

// The plan values of the crank from the module's sizes, in the order each needs the ones before it.
void S90_Work_Values();
// The zones and parts of the two bends of a warped plate, their minimum part of 30 applied.
void S90_Zones();
// The steps of a part of an outer arc of length p (2 to 10), and of a whole inner arc (4 to 20): an inner
// arc faces both parts of its outer arc.
int16_t S90_Part_Div(double p);
int16_t S90_Arc_Div(double a);
// Ends the development with an error when a warped plate of these sizes cannot match its side plates.
void S90_Rise_Check();

void Register_Tenkai_S90();

}  // namespace mrx6
