// The sizes of the item a development test develops. The development reads the item it is handed
// (Development_Item), so a test enters its sizes into that item: each size written hands the development
// the item again with it (Development_Item_Set), as the entry form and the registration hand theirs, and
// a size read is the handed item's. Entered_Sizes[Sym::W1] = 400 reads as the entry form's box would.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/joint_margins.h"

namespace mrx6 {

class Entered_Item_Sizes {
 public:
  class Slot {
   public:
    explicit Slot(std::size_t k) : k_(k) {}
    operator double() const { return Development_Item().sizes[k_]; }
    Slot& operator=(double v) {
      Item item = Development_Item();
      item.sizes[k_] = v;
      Development_Item_Set(item);
      return *this;
    }
    Slot& operator=(const Slot& other) { return *this = static_cast<double>(other); }
    Slot& operator+=(double v) { return *this = static_cast<double>(*this) + v; }
    Slot& operator-=(double v) { return *this = static_cast<double>(*this) - v; }
    Slot& operator*=(double v) { return *this = static_cast<double>(*this) * v; }

   private:
    std::size_t k_;
  };

  Slot operator[](std::size_t k) const { return Slot(k); }
  static constexpr std::size_t size() { return Item_Size_Slots; }
  // Every size at once: the item handed again with these sizes.
  const Entered_Item_Sizes& operator=(const Item_Size& sizes) const {
    Item item = Development_Item();
    item.sizes = sizes;
    Development_Item_Set(item);
    return *this;
  }
  void fill(double v) const {
    Item_Size sizes;
    sizes.fill(v);
    *this = sizes;
  }
  operator Item_Size() const { return Development_Item().sizes; }
  friend bool operator==(const Entered_Item_Sizes& a, const Item_Size& b) { return Item_Size(a) == b; }
  friend std::ostream& operator<<(std::ostream& os, const Entered_Item_Sizes&) { return os << "entered sizes"; }
};

inline constexpr Entered_Item_Sizes Entered_Sizes{};

// The shape of the item a development test develops: the item handed again with it, as the entry form
// hands the shape it shows. The run develops this shape, whatever shape the entry form shows.
inline void Entered_Shape(const std::string& name) {
  Item item = Development_Item();
  item.shape = name;
  Development_Item_Set(item);
}

// The joint of end `end` (1-4) of the item a development test develops: the item handed again with it,
// and the development's joint of the end with it, as the entry form's joint combo sets both.
inline void Entered_Joint(int end, const std::string& joint) {
  Item item = Development_Item();
  item.ends[static_cast<std::size_t>(end - 1)].joint = joint;
  Development_Item_Set(item);
  Tenkai_Setu_Names[static_cast<std::size_t>(end)] = joint;
}

// End `end` (1-4) of the item a development test develops joined by `joint`, with the flange margin and
// return the item's settings give it: the item handed again with the joint, and the end's margins, as the
// entry form's joint combo and the classification (or the stored settings row) set them.
inline void Entered_End(int end, const std::string& joint, double flange, double back) {
  Entered_Joint(end, joint);
  FG_Siro[static_cast<std::size_t>(end)] = {joint, flange, back};
}

// End `end` (1-4) of a stored item handed over, developed with the program's Japanese words as the hand-over
// develops, after the entry form classified an item under the words of `language` ("英語", "日本語") with
// `shown` at that end (the joint as the form showed it): the classification's records of the ends keep
// the joints it copied, the item handed has `joint` at the end, and every end keeps the margins it had, as
// the item's settings row gives them.
inline void Handed_Over_After_Classification(const std::string& language, int end, const std::string& shown,
                                             const std::string& joint) {
  const auto margins = FG_Siro;
  Lang_Words_Set(language);
  Tenkai_Setu_Names[static_cast<std::size_t>(end)] = shown;
  Naikyou_Set_Item();
  Lang_Words_Set("日本語");
  for (std::size_t n = 1; n < FG_Siro.size(); ++n) {
    FG_Siro[n].FG_W = margins[n].FG_W;
    FG_Siro[n].FG_Kaesi = margins[n].FG_Kaesi;
  }
  Entered_Joint(end, joint);
}

// The seam of the item a development test develops: the item handed again with it, and the seam the entry
// form's seam combo names with it, as the combo sets both.
inline void Entered_Seam(const std::string& seam) {
  Item item = Development_Item();
  item.seam = seam;
  Development_Item_Set(item);
  Haze_Name = seam;
}

// The three plate thicknesses of the item a development test develops, by name: the item handed again
// with them, and the classification's copy of them with it (Tenkai_ItaAtsu, elements 1-3).
inline void Entered_Thicknesses(const std::array<std::string, 3>& names) {
  Item item = Development_Item();
  item.thicknesses = names;
  Development_Item_Set(item);
  for (std::size_t i = 0; i < 3; ++i) Tenkai_ItaAtsu[i + 1] = names[i];
}

// The material of the item a development test develops, by its stored name: the item handed again with it.
inline void Entered_Material(const std::string& name) {
  Item item = Development_Item();
  item.material = name;
  Development_Item_Set(item);
}

// The slope direction of the item a development test develops (0-8): the item handed again with it, as
// the entry form hands the direction pressed.
inline void Entered_Slope(int16_t code) {
  Item item = Development_Item();
  item.options.slope = code;
  Development_Item_Set(item);
}

// The division stored with the item a development test develops (1 for none, else the count): the item
// handed again with it, as the entry form hands the division chosen.
inline void Entered_Divisions(int16_t count) {
  Item item = Development_Item();
  item.options.divisions = count;
  Development_Item_Set(item);
}

}  // namespace mrx6
