// The fields of the machine record that the Torvex writers read and that have no name in the shell yet.
#pragma once
#include <cstddef>

namespace nest::torvex_offset {

constexpr std::size_t MarkingTorchOffsetX = 3112;
constexpr std::size_t MarkingTorchOffsetY = 3114;
// Marking switches: the part name, parts lying face up too, rib lines, fold lines.
constexpr std::size_t MarkPartName = 5595;
constexpr std::size_t MarkAllParts = 5596;
constexpr std::size_t MarkRib = 5597;
constexpr std::size_t MarkFoldLine = 5598;
// Count every NC number in the machine-wide counter.
constexpr std::size_t SingleCounter = 5601;
// Marking and cutting alternate part by part (else all marking first).
constexpr std::size_t AlternateMarking = 5602;
// A new folder starts the NC numbers again.
constexpr std::size_t FolderReset = 5613;
// Within a sheet-table entry: the cutting speed and the two NC number counters.
constexpr std::size_t EntryCutSpeed = 12;
constexpr std::size_t EntryNCNumber = 14;
constexpr std::size_t EntryOldNCNumber = 18;

}  // namespace nest::torvex_offset
