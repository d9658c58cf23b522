#pragma once
// A benchmark's own folder under /tmp, removed when the program ends, so
// repeated runs do not leave their inputs behind.

#include <unistd.h>  // getpid

#include <filesystem>
#include <string>
#include <system_error>

struct Dossier_de_bench {
  explicit Dossier_de_bench(const std::string& nom)
      : chemin("/tmp/zizire-bench-" + nom + "-" + std::to_string(getpid())) {
    std::filesystem::create_directories(chemin);
  }
  ~Dossier_de_bench() {
    std::error_code ec;
    std::filesystem::remove_all(chemin, ec);
  }
  Dossier_de_bench(const Dossier_de_bench&) = delete;
  Dossier_de_bench& operator=(const Dossier_de_bench&) = delete;
  std::string chemin;
};
