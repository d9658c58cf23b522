/*
 * Keeps a folder of texture pictures in step with the text list that names them. Lignes reads the
 * list raw; the reading methods filter it by valid name and existing picture, while the changing
 * ones build a new vector of lines and hand it to ecrire_la_liste. Paths are joined as program
 * strings and turned into system paths by linux at the filesystem calls. The free functions at the
 * end choose the folder; the modifiable one may create and fill the per-user folder, so it is
 * called before building a library that will be changed.
 */
#include "bitmap/bibliotheque_textures.h"

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "bitmap/menu_texture.h"     // Dossier_des_textures, Charger_une_texture
#include "foundation/echec_signale.h"  // Signaler_l_echec, Message_d_ecriture_echouee
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_fichier_temporaire, Copier_par_un_fichier_temporaire, Ecrire_par_un_ecrivain_ou_lever
#include "foundation/wutil_files.h"  // file_existe, kDossierDeDonnees
#include "platform/system/error_text.h"  // error_text
#include "platform/system/paths.h"   // to_linux_path
#include "platform/vcl/graphics.h"   // TBitmap

namespace fs = std::filesystem;

namespace {

// Holds no "=", so its name reads as empty and never equals a valid name: Renommer and Supprimer
// therefore leave the mark in place.
constexpr const char* kFin = "*EOF";

fs::path linux(const std::string& chemin) { return fs::path(platform::to_linux_path(chemin)); }

// With the error_code form, a path that cannot be examined counts as absent instead of throwing; a
// directory of that name does not count either.
bool existe(const std::string& chemin) {
  std::error_code e;
  return fs::is_regular_file(linux(chemin), e);
}

std::string dossier_du_programme() { return platform::to_linux_path(get_exe_path() + "texture\\"); }
std::string dossier_de_l_utilisateur() { return platform::to_linux_path(std::string(kDossierDeDonnees) + "\\texture\\"); }

// Tests by creating a file, which also catches a read-only mount that permission bits would not
// show. The inner block closes the file before it is removed; a failed removal does not change the
// answer.
bool dossier_inscriptible(const std::string& dossier) {
  std::error_code e;
  const fs::path d = linux(dossier);
  if (!fs::is_directory(d, e)) return false;
  const fs::path essai = d / ".zizire_essai_d_ecriture";
  {
    std::ofstream f(essai);
    if (!f) return false;
  }
  fs::remove(essai, e);
  return true;
}

}  // namespace

// "bois=clair=mat" gives "bois"; "=clair" gives an empty name, which Nom_de_texture_valide
// refuses.
std::string Nom_de_la_ligne_de_texture(const std::string& ligne) {
  const auto egal = ligne.find('=');
  return egal == std::string::npos ? std::string() : ligne.substr(0, egal);
}

bool Nom_de_texture_valide(const std::string& nom) {
  if (nom.empty() || nom.size() > 100) return false;
  if (nom == "." || nom.find("..") != std::string::npos) return false;
  // Unsigned, because accented bytes above 127 would be negative as signed values and fall under
  // the test for control characters.
  for (unsigned char c : nom) {
    if (c < 32) return false;
    switch (c) {
      // "=" could stand in a file name, but it would end the name early when the list line is
      // split.
      case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|': case '=':
        return false;
      default:
        break;
    }
  }
  // A name ending with a blank or a dot is not a file name everywhere.
  return nom.back() != ' ' && nom.back() != '.';
}

bool Charger_l_image_de_texture(const std::string& fichier, TBitmap& image) {
  try {
    Charger_une_texture(fichier, &image);
    // An image left empty without an exception is a failure too, but only exceptions are reported.
    return !image.Empty();
  } catch (const std::exception&) {
    Signaler_l_echec("Lecture de la texture « " + fichier + " »");
    return false;
  }
}

// Loads the whole picture into a throwaway bitmap just to learn whether it can be read, so each
// success costs a full load. The outputs are written only on success. `dossier` must end with its
// separator: "texture\" and "bois=Clair" give "texture\bois.bmp" and "Clair".
bool decode_son_nom(const std::string& dossier, const std::string& ligne, std::string& chemin, std::string& libelle) {
  const auto egal = ligne.find('=');
  if (egal == std::string::npos) return false;
  const std::string nom = ligne.substr(0, egal);
  if (!Nom_de_texture_valide(nom)) return false;
  const std::string c = dossier + nom + ".bmp";
  if (!existe(c)) return false;
  TBitmap b;
  if (!Charger_l_image_de_texture(c, b)) return false;
  chemin = c;
  libelle = ligne.substr(egal + 1);
  return true;
}

// ---- the library ------------------------------------------------------------------------

TBibliotheque_de_textures::TBibliotheque_de_textures(std::string dossier) : dossier_(std::move(dossier)) {
  // The paths are plain concatenations, so the separator must be there; an empty folder stays
  // empty and gives relative names.
  if (!dossier_.empty() && dossier_.back() != '\\' && dossier_.back() != '/') dossier_ += '\\';
}

TBibliotheque_de_textures::TBibliotheque_de_textures() : TBibliotheque_de_textures(Dossier_de_la_bibliotheque()) {}

std::vector<std::string> TBibliotheque_de_textures::Lignes() const {
  std::vector<std::string> lignes;
  std::ifstream in(linux(Fichier_liste()), std::ios::binary);
  if (!in) return lignes;
  std::string l;
  while (std::getline(in, l)) {
    // Binary mode keeps the "\r" of a Windows line end; it is dropped here so that comparisons
    // with kFin hold, and ecrire_la_liste puts it back.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lignes.push_back(l);
  }
  return lignes;
}

std::vector<std::string> TBibliotheque_de_textures::Lecture_fichier_texture() const {
  std::vector<std::string> noms;
  for (const auto& l : Lignes()) {
    // The mark is skipped, not taken as the end: entries after it are listed too.
    if (l == kFin) continue;
    const std::string nom = Nom_de_la_ligne_de_texture(l);
    if (!Nom_de_texture_valide(nom)) continue;
    if (existe(Chemin_jpg(nom)) || existe(Chemin_bmp(nom))) noms.push_back(nom);
  }
  return noms;
}

std::vector<std::string> TBibliotheque_de_textures::Noms_avec_jpeg() const {
  std::vector<std::string> noms;
  for (const auto& l : Lignes()) {
    const std::string nom = Nom_de_la_ligne_de_texture(l);
    if (Nom_de_texture_valide(nom) && existe(Chemin_jpg(nom))) noms.push_back(nom);
  }
  return noms;
}

bool TBibliotheque_de_textures::ecrire_la_liste(const std::vector<std::string>& lignes, std::string* echec) const {
  static constexpr std::string_view kFinDeLigne = "\r\n";
  std::vector<std::string_view> parties;
  // Two parts per line, the text and its line end. The parts are views into `lignes`, which must
  // stay unchanged until the write is done.
  parties.reserve(2 * lignes.size());
  for (const auto& l : lignes) {
    parties.push_back(l);
    parties.push_back(kFinDeLigne);
  }
  // The old list stays whole until the new one is complete on the disk.
  std::string cause;
  if (Ecrire_par_un_fichier_temporaire(Fichier_liste(), parties, &cause)) return true;
  if (echec != nullptr) *echec = Message_d_ecriture_echouee(Fichier_liste(), cause);
  return false;
}

// The picture goes in before the list is looked at, so pas_de_liste and ecriture_impossible are
// returned with <nom>.jpg already in place.
TResultat_texture TBibliotheque_de_textures::Ajoute_cette_texture(const std::string& source, const std::string& nom,
                                                                  std::string* echec) {
  if (!Nom_de_texture_valide(nom)) return TResultat_texture::nom_refuse;
  // A picture of that name is replaced only by a whole copy.
  if (std::string cause; !Copier_par_un_fichier_temporaire(source, Chemin_jpg(nom), &cause)) {
    if (echec != nullptr) *echec = Message_d_ecriture_echouee(Chemin_jpg(nom), cause);
    return TResultat_texture::copie_impossible;
  }
  std::error_code e;
  // Adds owner read and write and leaves the other bits alone; an error here does not stop the
  // addition.
  fs::permissions(linux(Chemin_jpg(nom)), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, e);
  if (!existe(Fichier_liste())) return TResultat_texture::pas_de_liste;
  std::vector<std::string> lignes;
  bool place = false;
  for (const auto& l : Lignes()) {
    // Only the first mark receives the entry: "a=a", "*EOF" with "bois" becomes "a=a",
    // "bois=bois", "*EOF". A later mark is copied unchanged.
    if (!place && l == kFin) {
      lignes.push_back(nom + "=" + nom);
      place = true;
    }
    lignes.push_back(l);
  }
  if (!place) {
    // Without its end mark the entry would be lost: it goes last, and the
    // mark after it.
    lignes.push_back(nom + "=" + nom);
    lignes.push_back(kFin);
  }
  return ecrire_la_liste(lignes, echec) ? TResultat_texture::fait : TResultat_texture::ecriture_impossible;
}

TResultat_texture TBibliotheque_de_textures::Renommer(const std::string& ancien, const std::string& nouveau,
                                                      std::string* echec) {
  if (!Nom_de_texture_valide(nouveau) || !Nom_de_texture_valide(ancien)) return TResultat_texture::nom_refuse;
  if (!existe(Fichier_liste())) return TResultat_texture::pas_de_liste;
  // Kept whole, so the list can be written back if a picture refuses its new name.
  const std::vector<std::string> avant = Lignes();
  std::vector<std::string> lignes;
  for (const auto& l : avant) lignes.push_back(Nom_de_la_ligne_de_texture(l) == ancien ? nouveau + "=" : l);
  if (!ecrire_la_liste(lignes, echec)) return TResultat_texture::ecriture_impossible;
  // A picture that cannot take the new name puts back those renamed and the
  // old list: the list never names a texture whose pictures kept the old
  // name.
  std::vector<std::pair<std::string, std::string>> faits;
  for (const auto& [de, vers] : {std::pair{Chemin_bmp(ancien), Chemin_bmp(nouveau)},
                                 std::pair{Chemin_jpg(ancien), Chemin_jpg(nouveau)}}) {
    // A texture may have only one of the two pictures; a missing one is passed over and not
    // recorded in `faits`.
    if (!existe(de)) continue;
    std::error_code e;
    fs::rename(linux(de), linux(vers), e);
    if (e) {
      std::string raison = Message_d_ecriture_echouee(vers, platform::error_text(e.value()));
      // Undone last first; a step that fails only adds its message, so the remaining ones are
      // still tried.
      for (auto it = faits.rbegin(); it != faits.rend(); ++it) {
        fs::rename(linux(it->second), linux(it->first), e);
        if (e) raison += "\n" + Message_d_ecriture_echouee(it->first, platform::error_text(e.value()));
      }
      std::string liste;
      if (!ecrire_la_liste(avant, &liste)) raison += "\n" + liste;
      if (echec != nullptr) *echec = raison;
      return TResultat_texture::ecriture_impossible;
    }
    faits.emplace_back(de, vers);
  }
  return TResultat_texture::fait;
}

TResultat_texture TBibliotheque_de_textures::Supprimer(const std::string& nom, std::string* echec) {
  if (!Nom_de_texture_valide(nom)) return TResultat_texture::nom_refuse;
  if (!existe(Fichier_liste())) return TResultat_texture::pas_de_liste;
  std::vector<std::string> lignes;
  for (const auto& l : Lignes())
    if (Nom_de_la_ligne_de_texture(l) != nom) lignes.push_back(l);
  // The list goes first: if it cannot be written, the entry stays and so do its pictures.
  if (!ecrire_la_liste(lignes, echec)) return TResultat_texture::ecriture_impossible;
  std::error_code e;
  fs::remove(linux(Chemin_bmp(nom)), e);
  fs::remove(linux(Chemin_jpg(nom)), e);
  return TResultat_texture::fait;
}

bool TBibliotheque_de_textures::Convertir_en_bmp(const std::string& nom, bool garder_le_jpeg) const {
  if (!Nom_de_texture_valide(nom)) return false;
  // An existing bitmap settles it, and the .jpg then stays even when garder_le_jpeg is false.
  if (existe(Chemin_bmp(nom))) return true;
  if (!existe(Chemin_jpg(nom))) return false;
  // Zeros, so a file too short to fill both bytes is not mistaken for a bitmap.
  char tete[2] = {0, 0};
  {
    std::ifstream in(linux(Chemin_jpg(nom)), std::ios::binary);
    in.read(tete, 2);
  }
  std::error_code e;
  if (tete[0] == 'B' && tete[1] == 'M') {
    // The file is moved, not converted, so the .jpg name disappears whatever garder_le_jpeg says.
    fs::rename(linux(Chemin_jpg(nom)), linux(Chemin_bmp(nom)), e);
    return !e;
  }
  try {
    TBitmap b;
    Charger_une_texture(Chemin_jpg(nom), &b);
    if (b.Empty()) return false;
    // Beside the file and renamed over it: a cut bitmap would be taken as
    // the texture at the next view.
    Ecrire_par_un_ecrivain_ou_lever(Chemin_bmp(nom), [&](const std::string& t) { b.SaveToFile(t); });
  } catch (const std::exception&) {
    Signaler_l_echec("Conversion de la texture « " + Chemin_jpg(nom) + " » en bitmap");
    return false;
  }
  // Reached only once the bitmap has been written, so the JPEG is not dropped before its
  // replacement exists.
  if (!garder_le_jpeg) fs::remove(linux(Chemin_jpg(nom)), e);
  return existe(Chemin_bmp(nom));
}

// ---- where it lives ------------------------------------------------------------------------

std::string Dossier_de_la_bibliotheque() { return Dossier_des_textures(); }

std::string Dossier_de_la_bibliotheque_modifiable(bool& deplace) {
  deplace = false;
  const std::string ici = Dossier_des_textures();
  if (dossier_inscriptible(ici)) return ici;
  const std::string la = dossier_de_l_utilisateur();
  // The library already lives in the per-user folder: `deplace` stays false, so the caller does
  // not announce the move again.
  if (ici == la) return la;
  std::error_code e;
  // In the copy below, skip_existing lets files already in the per-user folder win over those
  // beside the program.
  fs::create_directories(linux(la), e);
  // The library's list and pictures come along, so nothing is lost by the move.
  if (fs::is_directory(linux(dossier_du_programme()), e))
    fs::copy(linux(dossier_du_programme()), linux(la), fs::copy_options::skip_existing | fs::copy_options::recursive,
             e);
  // The changing methods give up with pas_de_liste when there is no list, so one holding just the
  // mark is made if the copy brought none.
  if (!existe(la + "texture.txt")) {
    std::ofstream(linux(la + "texture.txt"), std::ios::binary) << kFin << "\r\n";
  }
  deplace = true;
  return la;
}
