// The body plates of the boxes, as the six-face box "6面ﾎﾞｯｸｽ" (box/box6.h) takes them and the BL boxes
// share: two end plates W × L and the four sides of height H taken in one, two or four side plates by the
// item's plate taking (Box_ItaTori), joined at a corner or at the middle of a face. A side plate runs along
// y, 0 to H across: its first long side goes up with the double body seam, the top end has the single
// joining seam, the second long side comes down, the bottom end has the double joining seam. Folds between
// faces get V notches; a fold marked for fall prevention gets slope cuts and the drop-prevention tab
// instead. The body plates of the deformed T box are drawn the same way.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace mrx6 {

struct Size_View;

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

// A face of a side plate in a plate-taking table: its length (the side lengths W and L of the development
// copy, slots 2 and 13, or half W at a centre join), the face whose openings it carries (0: none, the
// half faces of a centre join), and its fall-prevention flag with the ear (E true) and without.
enum class Box_Len : uint8_t { W, L, Half_W };
struct Box_Side_Face {
  Box_Len len;
  int16_t face;
  bool flag_ear, flag_no_ear;
};
constexpr Box_Side_Face Box_Face(Box_Len len, int16_t face, bool ear, bool no_ear) { return {len, face, ear, no_ear}; }
// A side plate of several faces: the taking it belongs to, its faces, the join, the x of its rib section.
struct Box_Side_Plate {
  int16_t kind;
  std::array<Box_Side_Face, 5> faces;
  int n;
  bool centre;
  double rib_x0;
};
// A plate of one face: its face, length, the joining seam at both ends, its fall-prevention flag.
struct Box_Single_Plate {
  int16_t face;
  Box_Len len;
  const char* seam;
  bool flag;
};
// The length of a side face of a box whose side lengths are W and L.
double Box_Side_Len(Box_Len len, double W, double L);
// The side plates of every plate taking of the six-face box (kinds 1 to 4), in drawing order.
std::span<const Box_Side_Plate> Box6_Side_Plates();
// The face lengths, the flags by the ear check E (-1 true) and the opening records (turned faces, the X / Y
// pair) of a side plate's row, for side lengths W and L.
void Box_Side_Lists(const Box_Side_Plate& p, int16_t E, double W, double L, std::vector<double>& lengths,
                    std::vector<int16_t>& flags, std::vector<Box_Opening>& openings);
// Every opening of the records, each face from its offset along the plate.
void Box_Openings_Put(std::span<const Box_Opening> openings);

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

// How a body plate's first long side runs: seamed with the double body seam, as the six-face box's, or
// (open) the open edge of the five-face box, cut out to depth open_cut beside every fold and left
// open_cut unseamed at the corners of the two ends.
struct Box_First_Side {
  bool open = false;
  double open_cut = 0;
};
// A body plate of several faces, as Tenkai_6Box_Body, its first long side as `first` says; `what` names
// the plate in the development error of lengths and flags that do not pair up.
void Box_Body_Plate(std::span<const double> lengths, double H, const std::string& topSeam,
                    const std::string& bottomSeam, std::span<const Box_Opening> openings,
                    std::span<const int16_t> flags, const std::string& join, const Box_First_Side& first,
                    const char* what);
// A side plate of one face, as Tenkai_6Box_Side, its first long side as `first` says (an open edge is a
// plain line).
void Box_Body_Single(std::span<const double> lengths, double H, const std::string& topSeam,
                     const std::string& bottomSeam, std::span<const Box_Opening> openings,
                     std::span<const int16_t> flags, const Box_First_Side& first, const char* what);

// The BL five-face box's pattern 6 is developed with the variant boxes, which point this hook at their
// procedure; until they do, the pattern is a development error rather than a box that silently has no
// plates.
extern std::function<void(const Size_View&)> Tenkai_BL5Box_P6;

void Reset_Tenkai_BL5Box_State();

}  // namespace mrx6
