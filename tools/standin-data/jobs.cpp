/*
 * Runs the queued jobs on a pool of threads that claim job indices from one shared atomic counter.
 * Each job's exception goes into its own slot, so no two workers write the same element.
 */
#include "jobs.h"

#include <atomic>
#include <exception>
#include <stdexcept>
#include <thread>

void JobList::Add(std::string what, std::function<void()> run) {
  jobs_.push_back({std::move(what), std::move(run)});
}

void JobList::RunAll(unsigned threads) {
  std::vector<std::exception_ptr> failures(jobs_.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next.fetch_add(1)) < jobs_.size();) {
      try {
        jobs_[i].run();
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  // The calling thread is a worker too, so a threads value of 0 or 1 runs every job on it alone.
  for (unsigned t = 1; t < std::max(threads, 1u); ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  for (size_t i = 0; i < jobs_.size(); ++i) {
    if (!failures[i]) continue;
    try {
      std::rethrow_exception(failures[i]);
    } catch (const std::exception& e) {
      throw std::runtime_error(jobs_[i].what + ": " + e.what());
    }
  }
}
