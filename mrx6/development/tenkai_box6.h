// The six-face box "6面ﾎﾞｯｸｽ": two end plates W × L and the four sides of height H taken in one, two or
// four side plates by the item's plate taking (Box_Itadori), joined at a corner or at the middle of a
// face. A side plate runs along y, 0 to H across: its first long side goes up with the double body seam,
// the top end has the single joining seam, the second long side comes down, the bottom end has the double
// joining seam. Folds between faces get V notches; a fold marked for fall prevention gets slope cuts and
// the drop-prevention tab instead. The body plates of the deformed T box are drawn the same way.
#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace mrx6 {

// One face whose openings a side plate carries: the face, the stored reference pair across (refX) and
// along (refY) (1: X, Y; 2: X2, Y2), where the face starts along the plate, and -1 when the face lies
// turned a quarter.
struct Box_Opening {
  int16_t face = 0;
  int16_t refX = 1;
  int16_t refY = 1;
  double offset = 0;
  int16_t turn = -1;
};

// Develops the six-face box into the open part.
void Tenkai_6Box();

// A side plate of several faces: the face lengths in drawing order, the plate width H, the joining seams
// of the top and the bottom end, the openings it carries, the fall-prevention flag of each face (-1: the
// fold or plate end after it), and the join "ｾﾝﾀｰ繋ぎ" (no unseamed parts) or "ｺ-ﾅｰ繋ぎ". `spare` is not
// read. The lengths and flags must pair up: a development error otherwise.
void Tenkai_6Box_Body(std::span<const double> lengths, double H, const std::string& topSeam,
                      const std::string& bottomSeam, std::span<const Box_Opening> openings, double spare,
                      std::span<const int16_t> flags, const std::string& join);

// A side plate of one face (the first length), its own rib section included.
void Tenkai_6Box_Side(std::span<const double> lengths, double H, const std::string& topSeam,
                      const std::string& bottomSeam, std::span<const Box_Opening> openings, double spare,
                      std::span<const int16_t> flags);

// Registers the six-face box with the development run (tenkai_run.h).
void Register_Tenkai_Box6();

}  // namespace mrx6
