#pragma once
// Copies the store's write-ahead log back into the file on a thread of its own. That
// copy ends in a sync of the file, which can take tens of milliseconds on a slow disk:
// done on the main thread it would stall whichever save happened to trigger it.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class PrefsCheckpointer {
 public:
  // Starts the thread; throws std::system_error when no thread can be made.
  explicit PrefsCheckpointer(std::string path);
  ~PrefsCheckpointer();  // waits for a checkpoint in progress
  PrefsCheckpointer(const PrefsCheckpointer&) = delete;
  PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

  // Main thread only. Returns false, and logs why the first time, once a checkpoint has
  // failed: the thread has stopped then and the caller must checkpoint by itself.
  bool Request();

 private:
  void Run();

  std::string path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool pending_ = false;
  bool stop_ = false;
  std::string failure_;  // set by the thread, logged by the main thread: the log is not thread-safe
  bool failed_ = false;
  std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace engine
