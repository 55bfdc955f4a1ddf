// The joint head of a 3D mesh hand-over: how each connection end of a duct meets its neighbour in the
// viewer. Filled by the developments that hand their solved geometry to a mesh builder.
#pragma once
#include <cstdint>
#include <string_view>

namespace mrx6 {

// Joint kind and flange width of both ends for a block's head, end 1 first: an end joined by an angle
// flange (the joint text one of the five flange words, exactly) is kind 2 with the flange width of its
// steel size ("3*25" 25, "3*30" 30, "3*40" and "5*40" 40, "5*50" 50, any other 30); any other end is kind
// 1 with width 30.
void Mesh_Joint_Head(std::string_view joint1, std::string_view steel1, std::string_view joint2,
                     std::string_view steel2, int16_t& kind1, int16_t& kind2, double& flange1, double& flange2);

}  // namespace mrx6
