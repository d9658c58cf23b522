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
//
// What the user had is kept:
// - a target that is a symbolic link is followed: the file it leads to is
//   written, the link stays a link;
// - a target nobody may write (no write permission, even for the
//   superuser: mode 0444) is refused, with the system's words for why;
// - the new file takes the previous one's permissions (and, where the
//   system lets us, its owner and group);
// - a target with other hard links is written in place, once the temporary
//   file is complete and the room for the new content reserved, so that
//   every name keeps seeing one file. Should the copy still fail half-way
//   (an input/output error), the complete content stays in the temporary
//   file, which the cause then names.

#include <cstdint>  // int64_t
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The `taille` bytes written beside `cible` and renamed over it: false, the
// target as it was and nothing left beside it, when a step fails; `cause`
// then receives the system's words for why.
[[nodiscard]] bool Ecrire_par_un_fichier_temporaire(const std::string& cible, const void* octets, std::int64_t taille,
                                      std::string* cause = nullptr);
// The same for bytes given in parts, written one after the other (a text
// held in pieces is written without being put together first).
[[nodiscard]] bool Ecrire_par_un_fichier_temporaire(const std::string& cible, const std::vector<std::string_view>& parties,
                                      std::string* cause = nullptr);
// The file `source` copied to `cible` the same way: a copy cut short (a
// full disk) leaves the previous `cible` whole.
[[nodiscard]] bool Copier_par_un_fichier_temporaire(const std::string& source, const std::string& cible,
                                      std::string* cause = nullptr);

// A file whose writer writes it itself (a picture codec, a stream): `ecrire`
// writes the whole file at the temporary path it is given, its streams
// closed before it returns; what it wrote is then made to reach the disk
// and renamed over `cible`. False, the target as it was and nothing left
// beside it, when the temporary file cannot be made, the disk refuses the
// content or the rename fails; `cause` then receives the system's words.
// What the writer throws goes up to the caller, the temporary file removed.
[[nodiscard]] bool Ecrire_par_un_ecrivain(const std::string& cible, const std::function<void(const std::string& temporaire)>& ecrire,
                            std::string* cause = nullptr);
// The same for a route that says its failures by exceptions: a failure of
// the temporary file, the disk or the rename, and what the writer throws,
// go up as a std::runtime_error whose words name `cible` and the cause
// (Message_d_ecriture_echouee); the target stays as it was.
void Ecrire_par_un_ecrivain_ou_lever(const std::string& cible,
                                     const std::function<void(const std::string& temporaire)>& ecrire);
// The same for a route that says its failures itself (a box, the status
// line, said once for many files): "" when `cible` now holds the new file;
// otherwise those words naming `cible` and the cause, the writer's
// exception included; the target stays as it was.
std::string Ecrire_par_un_ecrivain_ou_dire_l_echec(const std::string& cible,
                                                   const std::function<void(const std::string& temporaire)>& ecrire);

class Tfichier_temporaire {
 public:
  // Creates the empty temporary file beside `cible` (beside the file it
  // leads to, for a symbolic link); cree() tells whether it could be made
  // (a missing or read-only folder cannot hold it, a read-only target is
  // not replaced).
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
  [[nodiscard]] bool ecrire(const void* octets, std::int64_t taille);
  // The same for bytes in parts, one after the other.
  [[nodiscard]] bool ecrire(const std::vector<std::string_view>& parties);
  // Copies the file `source` into the temporary file, as ecrire does.
  [[nodiscard]] bool copier(const std::string& source);
  // The temporary file's path ("" when it could not be made): the writer
  // writes there (creating or truncating it).
  const std::string& chemin() const { return temporaire_; }
  const std::string& cible() const { return cible_; }
  // Renames the temporary file over the target (or, for a target with
  // other hard links, copies it into the target). False (and the temporary
  // file removed, the target untouched) when the step fails or the
  // temporary file is gone.
  [[nodiscard]] bool remplacer_la_cible();
  // Makes what a writer of its own left in the temporary file reach the
  // disk: a write-back error (a full disk found late, an input/output
  // error) shows here at the latest. False, with the cause, when it does.
  [[nodiscard]] bool jusqu_au_disque();
  // Removes the temporary file now (the writing failed).
  void abandonner();

 private:
  bool ecrire_dans(int fd, const void* octets, std::int64_t taille);
  bool recopier_en_place();

  std::string cible_;
  // The file actually replaced: the target, or the file its links lead to.
  std::string reelle_;
  std::string temporaire_;
  std::string cause_;
  // The target has other hard links: written in place, not renamed over.
  bool en_place_ = false;
};
