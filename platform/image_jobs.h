// The decoding of created pictures on worker threads. A job holds copies of
// the file bytes and the creation state; a worker decodes it, applies the
// mask and the colour key (and on the software path keeps the cells' runs),
// and marks it finished. Workers touch nothing but their job: the main
// thread takes finished jobs over (textures, or the runs).
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/cell_texels.h"
#include "platform/image_decode.h"

namespace kit::internal {

// A copy of the file bytes a creation call was given. From the ordinary
// allocator, not straight from the system like the pixels: these are small
// and copied on the main thread, where asking the system for memory would
// wait for the workers' own large maps and unmaps.
class FileBytes {
 public:
  // false (and empty) when there is no memory for the copy.
  bool CopyFrom(const void* bytes, size_t size) {
    data_.reset(new (std::nothrow) uint8_t[size]);
    size_ = data_ ? size : 0;
    if (data_) std::memcpy(data_.get(), bytes, size);
    return data_ != nullptr;
  }
  void Reset() {
    data_.reset();
    size_ = 0;
  }
  const uint8_t* data() const { return data_.get(); }
  size_t size() const { return size_; }

 private:
  std::unique_ptr<uint8_t[]> data_;
  size_t size_ = 0;
};

struct ImageJob {
  // ---- Set before the job is queued, read-only afterwards --------------
  FileBytes image;  // copies of the caller's bytes
  FileBytes mask;   // empty without a mask
  bool hasMask = false;
  bool alphaFlag = false;
  bool keySet = false;
  uint32_t key = 0;  // 0x00RRGGBB
  int width = 0;     // from the header
  int height = 0;
  std::vector<CellRect> cells;
  // The kit's blitter draws: the cells keep only their runs of texels, and
  // the decoded picture is let go of.
  bool keepRows = false;

  // ---- Written by whoever runs the job, read once it is finished -------
  // BMP pictures arrive decoded from the header check; the rest is decoded
  // by the job.
  DecodedImage picture;
  std::vector<uint8_t> cellOpaque;  // per cell: every texel's alpha is 255
  std::shared_ptr<TexelStore> store;   // with keepRows: the cells' texels
  std::vector<CellTexels> cellTexels;  // with keepRows: each cell's view
  bool ok = false;

  // ---- Main thread only -------------------------------------------------
  int cellsWaiting = 0;  // cells neither uploaded nor released
};

// A worker's decoding memory, handed from job to job while a load lasts so
// that a load of many pictures does not map and unmap memory for each (the
// other threads' page faults wait while memory is unmapped).
struct ImageScratch {
  PixelMemory<uint32_t> pixels;  // a picture whose cells keep only their runs
  PixelMemory<uint8_t> levels;   // a mask
};

// Decodes, checks the size against the header, merges mask and key into
// the final pixels in one pass and notes which cells are opaque. With a
// scratch, decodes into its memory where the job lets go of the picture.
void RunImageJob(ImageJob* job, ImageScratch* scratch = nullptr);

// The workers. count 0 means none: jobs then run on the thread that queues
// them, inside QueueImageJob.
void StartImageWorkers(int count);
// Waits for the jobs being decoded and drops those not started; joins
// every worker.
void StopImageWorkers();
int ImageWorkerCount();
void QueueImageJob(const std::shared_ptr<ImageJob>& job);
bool ImageJobFinished(const ImageJob& job);
// Returns once the job is finished; a job no worker has started yet is run
// on the calling thread at once, so a wait is for this picture only.
void WaitForImageJob(const std::shared_ptr<ImageJob>& job);
// A job nobody needs any more is skipped if not started yet.
void CancelImageJob(const std::shared_ptr<ImageJob>& job);

}  // namespace kit::internal
