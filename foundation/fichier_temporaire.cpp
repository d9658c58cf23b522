// Writing beside a target under a temporary name, then renaming.

#include "foundation/fichier_temporaire.h"

#include <random>  // the temporary name's letters

#include "platform/system/errors.h"  // GetLastError
#include "platform/system/files.h"   // CreateFileA, MoveFileExA, DeleteFileA

namespace {

// The folder part of a path with its separator ("" for a bare name), and the
// name after it. Windows and Linux separators both count.
void separer(const std::string& chemin, std::string& dossier, std::string& nom) {
  const std::size_t s = chemin.find_last_of("\\/");
  dossier = s == std::string::npos ? std::string() : chemin.substr(0, s + 1);
  nom = s == std::string::npos ? chemin : chemin.substr(s + 1);
}

}  // namespace

Tfichier_temporaire::Tfichier_temporaire(const std::string& cible) : cible_(cible) {
  std::string dossier, nom;
  separer(cible, dossier, nom);
  if (nom.empty()) return;
  static const char lettres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device hasard;
  std::uniform_int_distribution<int> tirage(0, int(sizeof lettres) - 2);
  // CREATE_NEW fails on an existing name: a few draws find a free one.
  for (int essai = 0; essai < 16; ++essai) {
    std::string t = dossier + "." + nom + ".~";
    for (int i = 0; i < 6; ++i) t += lettres[tirage(hasard)];
    HANDLE h = CreateFileA(t.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      CloseHandle(h);
      temporaire_ = t;
      return;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) return;
  }
}

Tfichier_temporaire::~Tfichier_temporaire() { abandonner(); }

void Tfichier_temporaire::abandonner() {
  if (temporaire_.empty()) return;
  DeleteFileA(temporaire_.c_str());
  temporaire_.clear();
}

bool Tfichier_temporaire::remplacer_la_cible() {
  if (temporaire_.empty()) return false;
  if (!MoveFileExA(temporaire_.c_str(), cible_.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    abandonner();
    return false;
  }
  temporaire_.clear();
  return true;
}
