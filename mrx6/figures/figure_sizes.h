// The sizes struct of a figure: a check hands its figure the sizes as one list of doubles (Figure_Args),
// in the order of the figure's argument list, and the figure stores them into the item's size block in
// that order. The struct reads the list and gives it back through one table of its members in that
// order, so the order is written once per figure.
#pragma once
#include <array>
#include <cstddef>
#include <span>

namespace mrx6 {

template <class Sizes, std::size_t N>
using Size_Order = std::array<double Sizes::*, N>;

// The sizes from a list at least N long: value i into member order[i].
template <class Sizes, std::size_t N>
Sizes Sizes_From(const Size_Order<Sizes, N>& order, std::span<const double> args) {
  Sizes s;
  for (std::size_t i = 0; i < N; ++i) s.*order[i] = args[i];
  return s;
}

// The sizes back as the list: member order[i] as value i.
template <class Sizes, std::size_t N>
std::array<double, N> Sizes_As_Args(const Sizes& s, const Size_Order<Sizes, N>& order) {
  std::array<double, N> args{};
  for (std::size_t i = 0; i < N; ++i) args[i] = s.*order[i];
  return args;
}

}  // namespace mrx6
