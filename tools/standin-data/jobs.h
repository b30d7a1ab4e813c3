// The generator's work as a list of independent jobs (one file or one
// picture with its mask each), run on all cores. Every job writes its own
// files from fixed inputs, so the output does not depend on the order.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class JobList {
 public:
  explicit JobList(std::filesystem::path outDir) : outDir_(std::move(outDir)) {}
  const std::filesystem::path& OutDir() const { return outDir_; }

  void Add(std::string what, std::function<void()> run);
  // Runs every job; rethrows the failure of the first failing job in list
  // order (after all jobs have ended).
  void RunAll(unsigned threads);

 private:
  struct Job {
    std::string what;
    std::function<void()> run;
  };
  std::filesystem::path outDir_;
  std::vector<Job> jobs_;
};
