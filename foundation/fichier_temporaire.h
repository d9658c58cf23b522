#pragma once
// A file written beside its target under a temporary name and renamed over
// the target once complete: a writing that fails or is cut short (disk
// full, file-size limit, a writer that throws) never leaves the target half
// written, keeps the previous target as it was, and leaves no temporary
// file behind.
//
// The temporary file is made in the target's folder (a rename never crosses
// file systems) with a name nobody can place beforehand: ".<name>.~XXXXXX",
// created exclusively. Paths go through the platform's path translation.

#include <cstdint>  // int64_t
#include <string>
#include <string_view>
#include <vector>

// The `taille` bytes written beside `cible` and renamed over it: false, the
// target as it was and nothing left beside it, when a step fails; `cause`
// then receives the system's words for why.
bool Ecrire_par_un_fichier_temporaire(const std::string& cible, const void* octets, std::int64_t taille,
                                      std::string* cause = nullptr);
// The same for bytes given in parts, written one after the other (a text
// held in pieces is written without being put together first).
bool Ecrire_par_un_fichier_temporaire(const std::string& cible, const std::vector<std::string_view>& parties,
                                      std::string* cause = nullptr);

class Tfichier_temporaire {
 public:
  // Creates the empty temporary file beside `cible`; cree() tells whether it
  // could be made (a missing or read-only folder cannot hold it).
  explicit Tfichier_temporaire(const std::string& cible);
  // Removes the temporary file unless it became the target.
  ~Tfichier_temporaire();
  Tfichier_temporaire(const Tfichier_temporaire&) = delete;
  Tfichier_temporaire& operator=(const Tfichier_temporaire&) = delete;

  bool cree() const { return !temporaire_.empty(); }
  // Why the last step failed, in the system's words ("Permission denied",
  // "No space left on device"...); "" while nothing failed.
  const std::string& cause() const { return cause_; }
  // Writes `taille` bytes into the temporary file (replacing what it held)
  // and makes them reach the disk. False, with the cause, when the system
  // takes fewer (a full disk, a file-size limit).
  bool ecrire(const void* octets, std::int64_t taille);
  // The same for bytes in parts, one after the other.
  bool ecrire(const std::vector<std::string_view>& parties);
  // The temporary file's path ("" when it could not be made): the writer
  // writes there (creating or truncating it).
  const std::string& chemin() const { return temporaire_; }
  const std::string& cible() const { return cible_; }
  // Renames the temporary file over the target. False (and the temporary
  // file removed, the target untouched) when the rename fails or the
  // temporary file is gone.
  bool remplacer_la_cible();
  // Removes the temporary file now (the writing failed).
  void abandonner();

 private:
  std::string cible_;
  std::string temporaire_;
  std::string cause_;
};
