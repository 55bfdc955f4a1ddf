/*
 * Hands out zeroed memory blocks and translates between addresses and 32-bit links, which hold the
 * block number in the upper and the offset in the lower 16 bits. Each block enters itself in two
 * tables shared by the whole program and leaves them when destroyed, so a link resolves without
 * knowing which T_MemoryClass owns the block. T_MemoryClass fills its slots on demand and reuses
 * them after Reset.
 */
#include "nest/shape/shape_memory.h"

#include <iterator>
#include <map>
#include <new>
#include <vector>

#include "nest/shell/message_log.h"

namespace nest {

bool FailBlockAllocation = false;

void Reset_Shape_Memory_State() { FailBlockAllocation = false; }

namespace {

// Every living block by number (index + 1), and by the address of its bytes for the way back. A block
// gives its number back when it is destroyed; the lowest free number is taken first.
struct BlockEntry {
  uint8_t* data = nullptr;
  int32_t size = 0;
};
std::vector<BlockEntry>& Blocks() {
  static std::vector<BlockEntry> blocks;
  return blocks;
}
std::map<const uint8_t*, uint32_t>& BlocksByAddress() {
  static std::map<const uint8_t*, uint32_t> by_address;
  return by_address;
}

// Numbers must fit the upper half of a link, and 0 is kept for "no block".
constexpr uint32_t kLastBlockNumber = 0xFFFF;

}  // namespace

T_MemoryBlockDataClass::T_MemoryBlockDataClass(int32_t size) {
  auto& blocks = Blocks();
  std::size_t index = 0;
  while (index < blocks.size() && blocks[index].data != nullptr) ++index;
  if (!FailBlockAllocation && index < kLastBlockNumber) {
    // With nothrow, exhausted memory gives null instead of an exception and ends in error 33 with
    // Size 0.
    data_.reset(new (std::nothrow) uint8_t[static_cast<std::size_t>(size)]());
  }
  if (data_ == nullptr) {
    LogSystemError(33);
    size = 0;
  } else {
    if (index == blocks.size()) blocks.emplace_back();
    blocks[index] = {data_.get(), size};
    number_ = static_cast<uint32_t>(index + 1);
    BlocksByAddress()[data_.get()] = number_;
  }
  Size = size;
  Free = size;
  InUse = true;
}

T_MemoryBlockDataClass::~T_MemoryBlockDataClass() {
  if (number_ != 0) {
    Blocks()[number_ - 1] = {};
    BlocksByAddress().erase(data_.get());
  }
}

T_MemoryBlockDataClass* T_MemoryClass::GetNewBlock() {
  for (auto& slot : blocks_) {
    if (slot == nullptr) {
      slot = std::make_unique<T_MemoryBlockDataClass>(block_size_);
      // Such a slot keeps InUse true and is skipped by later calls.
      if (slot->Size == 0) break;  // no memory: this slot stays unusable
      current_ = slot.get();
      return current_;
    }
    if (!slot->InUse) {
      slot->InUse = true;
      slot->Free = slot->Size;
      current_ = slot.get();
      return current_;
    }
  }
  LogSystemError(34);
  return nullptr;
}

int32_t T_MemoryClass::GetFree() const { return current_ != nullptr ? current_->Free : 0; }

void T_MemoryClass::SetFree(int32_t n) {
  if (current_ != nullptr) current_->Free = n;
}

// Blocks keep their number, address and old bytes; only the bookkeeping starts over, so links
// handed out earlier still resolve.
void T_MemoryClass::Reset() {
  for (auto& slot : blocks_) {
    if (slot != nullptr && slot->Size > 0) {
      slot->InUse = false;
      slot->Free = slot->Size;
    }
  }
  current_ = nullptr;
}

uint32_t MakeRecordLink(const T_MemoryBlockDataClass& block, int32_t offset) {
  return block.Number() << 16 | static_cast<uint32_t>(offset);
}

uint8_t* ResolveRecordLink(uint32_t link) {
  const uint32_t number = link >> 16;
  const auto& blocks = Blocks();
  if (number == 0 || number > blocks.size()) return nullptr;
  const BlockEntry& entry = blocks[number - 1];
  const int32_t offset = static_cast<int32_t>(link & 0xFFFF);
  if (entry.data == nullptr || offset >= entry.size) return nullptr;
  return entry.data + offset;
}

uint32_t RecordLinkOf(const uint8_t* p) {
  const auto& by_address = BlocksByAddress();
  // Finds the first block above p; the one before it is the only candidate. For a block of 100
  // bytes at 1000, 1050 gives offset 50, while 1100 gives 0.
  auto it = by_address.upper_bound(p);
  if (it == by_address.begin()) return 0;
  --it;
  const BlockEntry& entry = Blocks()[it->second - 1];
  const std::ptrdiff_t offset = p - entry.data;
  if (offset < 0 || offset >= entry.size) return 0;
  return it->second << 16 | static_cast<uint32_t>(offset);
}

}  // namespace nest
