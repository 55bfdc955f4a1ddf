// Single flat plates without seams: the closing plates (閉止板) that close a duct end, "閉止板共板" with
// bent-up and returned margins and optional bolt holes, and "閉止板FG" with a flange margin; the cut
// plates "切板_丸" (a disc) and "切板_角" (a rectangle); and the rectangles with shaped corners "切板_角角"
// (square notches), "切板_角直" (chamfers) and "切板_角R" (rounded corners). Each is one plate with the
// openings of its face.
#pragma once
#include <string>

namespace mrx6 {

struct Size_View;

// The closing plate of the shape name: of a closing-plate item (face 1) or of a chamber end (the part's
// closing plate, face part + 3). A name that is neither closing plate makes no plate at all.
void Tenkai_Heishiban(const Size_View& s, const std::string& name);
// "切板_丸" and "切板_角"; any other name leaves an empty plate.
void Tenkai_Kiriita(const Size_View& s, const std::string& name);
// "切板_角角", "切板_角直" and "切板_角R"; any other name leaves an empty plate.
void Tenkai_Kiriita_Kakukaku(const Size_View& s, const std::string& name);

// Registers the three with the development run (core/run.h); each develops the shape text the run
// hands it.
void Register_Tenkai_Plates();

}  // namespace mrx6
