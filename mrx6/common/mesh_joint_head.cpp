/*
 * Turns each duct end's joint text and steel size into a joint kind and a flange width, handling
 * the two ends independently through one helper.
 */
#include "mrx6/common/mesh_joint_head.h"

#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"

namespace mrx6 {
namespace mesh_joint_head_detail {

struct Steel_Flange {
  std::string_view steel;
  double width;
};
constexpr Steel_Flange Steel_Flanges[] = {
    {"3*25", 25},
    {"3*30", 30},
    {"3*40", 40},
    {"5*40", 40},
    {"5*50", 50},
};

void Joint_Head_End(std::string_view joint, std::string_view steel, int16_t& kind, double& flange) {
  // The whole text must match, so a joint that merely contains a flange word is still kind 1.
  const bool angle_flange =
      joint == Stored_FG || joint == Stored_In_FG || joint == Stored_Com_FG || joint == Stored_Don_FG || joint == Stored_KD_FG;
  if (!angle_flange) {
    kind = 1;
    flange = 30;
    return;
  }
  kind = 2;
  flange = 30;
  // A steel not in the table keeps the 30 set above, while "5*50" replaces it with 50.
  for (const Steel_Flange& s : Steel_Flanges)
    if (s.steel == steel) flange = s.width;
}

}  // namespace mesh_joint_head_detail

void Mesh_Joint_Head(std::string_view joint1, std::string_view steel1, std::string_view joint2,
                     std::string_view steel2, int16_t& kind1, int16_t& kind2, double& flange1, double& flange2) {
  mesh_joint_head_detail::Joint_Head_End(joint1, steel1, kind1, flange1);
  mesh_joint_head_detail::Joint_Head_End(joint2, steel2, kind2, flange2);
}

}  // namespace mrx6
