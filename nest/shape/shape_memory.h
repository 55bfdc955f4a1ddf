// The block memory under a shape store: records are placed end to end in blocks of 64 KB, at most 128
// blocks per store, never moved and never freed one by one. Blocks are reused after a reset and freed
// when their memory is destroyed.
//
// A record's 4-byte link is its block's number (program-wide, 1..65535) in the high half and its offset
// in the block in the low half, so a chain can be followed from any record of any store.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

namespace nest {

constexpr int32_t kMemoryBlockSize = 65536;
constexpr int32_t kMemoryBlockSlots = 128;

class T_MemoryBlockDataClass {
 public:
  // Allocates `size` bytes, all zero; when that fails, system error 33 and a block of size 0.
  explicit T_MemoryBlockDataClass(int32_t size);
  ~T_MemoryBlockDataClass();
  T_MemoryBlockDataClass(const T_MemoryBlockDataClass&) = delete;
  T_MemoryBlockDataClass& operator=(const T_MemoryBlockDataClass&) = delete;

  int32_t Size = 0;
  bool InUse = false;
  int32_t Free = 0;
  uint8_t* Data() const { return data_.get(); }
  // The block's number in links (0 for a block of size 0).
  uint32_t Number() const { return number_; }

 private:
  std::unique_ptr<uint8_t[]> data_;
  uint32_t number_ = 0;
};

class T_MemoryClass {
 public:
  T_MemoryClass() = default;
  ~T_MemoryClass() = default;
  T_MemoryClass(const T_MemoryClass&) = delete;
  T_MemoryClass& operator=(const T_MemoryClass&) = delete;

  // The block to fill next: the first slot without a block gets a new one, or the first slot whose block
  // is not in use gets it back; none: system error 34 and null.
  T_MemoryBlockDataClass* GetNewBlock();
  // Free bytes of the current block (0 when there is none).
  int32_t GetFree() const;
  void SetFree(int32_t n);
  // Every block free with its full size; no current block.
  void Reset();

  T_MemoryBlockDataClass* CurrentBlock() const { return current_; }
  T_MemoryBlockDataClass* Block(int32_t slot) const { return blocks_[static_cast<std::size_t>(slot)].get(); }
  int32_t BlockSize() const { return block_size_; }

 private:
  T_MemoryBlockDataClass* current_ = nullptr;
  std::array<std::unique_ptr<T_MemoryBlockDataClass>, kMemoryBlockSlots> blocks_;
  int32_t block_size_ = kMemoryBlockSize;
};

// Links of records in blocks.
uint32_t MakeRecordLink(const T_MemoryBlockDataClass& block, int32_t offset);
// The bytes a link leads to, or null for 0 or a link into no living block.
uint8_t* ResolveRecordLink(uint32_t link);
// The link of the bytes at `p`, 0 when they lie in no living block.
uint32_t RecordLinkOf(const uint8_t* p);

// For tests of a full memory: the allocation of a block's bytes fails while this is set.
extern bool FailBlockAllocation;
void Reset_Shape_Memory_State();

}  // namespace nest
