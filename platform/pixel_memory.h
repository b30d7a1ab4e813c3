// Memory for decoded pixels, taken straight from the system and given back
// whole when freed: a load's large buffers never stay with the allocator
// after the pictures are on the renderer. Nothing here zero-fills; every
// decoder writes each element it is given.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <utility>

namespace kit::internal {

template <typename T>
class PixelMemory {
 public:
  PixelMemory() = default;
  PixelMemory(const PixelMemory&) = delete;
  PixelMemory& operator=(const PixelMemory&) = delete;
  PixelMemory(PixelMemory&& other) noexcept { Swap(other); }
  PixelMemory& operator=(PixelMemory&& other) noexcept {
    PixelMemory gone(std::move(other));
    Swap(gone);
    return *this;
  }
  ~PixelMemory() { Reset(); }

  // count elements of unspecified content; false (and empty) when the
  // system has no memory for them. Memory already held is used again when
  // it is large enough, so a buffer passed from picture to picture asks the
  // system for nothing new.
  bool Allocate(size_t count) {
    if (count <= capacity_ && data_) {
      size_ = count;
      return true;
    }
    Reset();
    if (count == 0) return true;
    // Not populated up front: filling the pages in one go holds the
    // process's address-space lock for the whole picture, and the main
    // thread's own allocations then wait behind it in the middle of a frame.
    void* p = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return false;
    data_ = static_cast<T*>(p);
    size_ = capacity_ = count;
    return true;
  }
  void Reset() {
    if (data_) munmap(data_, capacity_ * sizeof(T));
    data_ = nullptr;
    size_ = capacity_ = 0;
  }

  T* data() { return data_; }
  const T* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }

 private:
  void Swap(PixelMemory& other) {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }
  T* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace kit::internal
