// The entry form's sketch kept readable: the figures place the joint captions and the size boxes with
// their labels by the outline, at fixed distances in the picture's units, so on some sizes a caption
// stands on a box, or a box on another box or frame.
#pragma once

#include <cstdint>

namespace mrx6 {

// Once a figure has placed everything on the entry form's sketch: each joint caption ("接合 1") and each
// size box with its label that stands on another control of the sketch is moved, the box with its label,
// to the nearest place inside the picture where it stands clear of all of them. Only the screen's layout
// moves: a printed sheet works its texts' places out apart, and nothing stored reads these places. On a
// sketch drawn for no one, or on another form, it does nothing.
void Keep_Sketch_Readable();

// Boxes i and j stacked with the sign "×" k between them (W1 × H1): moved as one, so that the sign
// stays between its two sizes. Told by the dimension line that places them, for the next
// Keep_Sketch_Readable, which forgets them.
void Sketch_Pair_Placed(int16_t i, int16_t k, int16_t j);

// Forgets the pairs told so far: a figure run starts with none, whatever a run before it (a printed sheet,
// a run that ended early) told and nobody took.
void Sketch_Pairs_Forget();

}  // namespace mrx6
