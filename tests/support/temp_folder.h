#pragma once
// Throw-away folders for tests: a new folder of a name nobody can guess or
// place beforehand (mkdtemp), under $TMPDIR or /tmp, removed with what it
// holds when the test is done, so that runs leave nothing behind.
// Header-only: platform tests that link no support library use it too.

#include <stdlib.h>  // mkdtemp, getenv, atexit

#include <filesystem>  // remove_all
#include <mutex>       // the folders removed at exit
#include <string>
#include <vector>

namespace test_support {

// "<$TMPDIR or /tmp>/<stem>-XXXXXX" made anew; "" when it cannot be made.
inline std::string make_temp_folder(const std::string& stem) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + stem + "-XXXXXX";
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// A folder for one scope (a test, a fixture object).
class TempFolder {
 public:
  explicit TempFolder(const std::string& stem = "zizire-test") : path_(make_temp_folder(stem)) {}
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A folder for the rest of the process (a suite's settings folder that its
// static state keeps using), removed when the process exits.
inline std::string process_temp_folder(const std::string& stem) {
  static std::mutex lock;
  static std::vector<std::string>* folders = nullptr;
  const std::string path = make_temp_folder(stem);
  std::lock_guard<std::mutex> g(lock);
  if (!folders) {
    folders = new std::vector<std::string>;
    std::atexit([] {
      std::error_code ec;
      for (const std::string& f : *folders) std::filesystem::remove_all(f, ec);
    });
  }
  if (!path.empty()) folders->push_back(path);
  return path;
}

}  // namespace test_support

namespace test_support {

// The user's documents folder (XDG_DOCUMENTS_DIR) pointed at a throw-away
// folder for one scope, put back after: the folder choosers that start in
// the documents folder show a folder the test knows.
class TempDocumentsFolder {
 public:
  TempDocumentsFolder() {
    if (const char* v = std::getenv(kVariable)) before_ = v, had_ = true;
    ::setenv(kVariable, folder_.path().c_str(), 1);
  }
  ~TempDocumentsFolder() {
    if (had_)
      ::setenv(kVariable, before_.c_str(), 1);
    else
      ::unsetenv(kVariable);
  }
  TempDocumentsFolder(const TempDocumentsFolder&) = delete;
  TempDocumentsFolder& operator=(const TempDocumentsFolder&) = delete;

  const std::string& path() const { return folder_.path(); }

 private:
  static constexpr const char* kVariable = "XDG_DOCUMENTS_DIR";
  TempFolder folder_{"zizire-documents"};
  std::string before_;
  bool had_ = false;
};

}  // namespace test_support
