#pragma once
// The texture library: the folder "texture\" beside the program with its
// list "texture.txt" (lines <name>=<label>, the mark "*EOF" where new
// entries go) and, for each texture, <name>.jpg as added and <name>.bmp
// made from it the first time it is shown. The texture dialog, the picker,
// the textured frame and the blob dialog read it; the texture dialog adds,
// renames and deletes entries.
//
// Every change writes the whole new list to "texture.bis" and renames it
// over "texture.txt", so a failure half way leaves the old list whole.
// Names are typed by the user: a name with a path separator, "..", or a
// character a file name cannot hold is refused, so nothing is written
// outside the folder. When the folder beside the program cannot be written
// (an installation in a read-only place), the library moves to the
// per-user data folder ("c:\ProgramData\ZoridRozo\texture\") the first time
// it changes, and is read from there afterwards.

#include <cstdint>
#include <string>
#include <vector>

class TBitmap;

// The part of a list line before its first "="; empty without one.
std::string Nom_de_la_ligne_de_texture(const std::string& ligne);

// A name the library accepts for a file of its folder.
bool Nom_de_texture_valide(const std::string& nom);

// Splits a list line: `chemin` := dossier + the name + ".bmp", `libelle` :=
// the text after the first "="; true when that picture exists and can be
// read. False for a line without "=" or a picture missing or unreadable.
bool decode_son_nom(const std::string& dossier, const std::string& ligne, std::string& chemin, std::string& libelle);

enum class TResultat_texture {
  fait,
  nom_refuse,          // empty name, separator, "..", forbidden character
  copie_impossible,    // the picture could not be copied into the folder
  pas_de_liste,        // "texture.txt" is missing
  ecriture_impossible  // the new list could not replace the old one
};

class TBibliotheque_de_textures {
 public:
  // `dossier` in the program's spelling, with its trailing "\".
  explicit TBibliotheque_de_textures(std::string dossier);
  // The library of the program (Dossier_de_la_bibliotheque).
  TBibliotheque_de_textures();

  const std::string& Dossier() const { return dossier_; }
  std::string Fichier_liste() const { return dossier_ + "texture.txt"; }
  std::string Chemin_jpg(const std::string& nom) const { return dossier_ + nom + ".jpg"; }
  std::string Chemin_bmp(const std::string& nom) const { return dossier_ + nom + ".bmp"; }

  // The names listed, in file order: entries whose <name>.jpg or, failing
  // that, <name>.bmp exists. Empty without a list.
  std::vector<std::string> Lecture_fichier_texture() const;
  // The entries whose <name>.jpg exists (the picker's grid).
  std::vector<std::string> Noms_avec_jpeg() const;
  // The list's lines as they stand (without line ends); empty without a list.
  std::vector<std::string> Lignes() const;

  // The picture and the list are each written beside their file and
  // renamed over it: a full disk or a refusing folder leaves the previous
  // picture and list whole. On copie_impossible and ecriture_impossible,
  // `echec` receives the words naming the file that failed and the
  // system's reason (Message_d_ecriture_echouee), for the caller to show.

  // Copies `source` to <nom>.jpg in the folder and writes the entry
  // "<nom>=<nom>" before "*EOF" (appended, with "*EOF", when the mark is
  // missing).
  TResultat_texture Ajoute_cette_texture(const std::string& source, const std::string& nom,
                                         std::string* echec = nullptr);
  // Every entry named `ancien` becomes "<nouveau>=" and <ancien>.bmp is
  // renamed (its .jpg too when there is one). A picture that cannot be
  // renamed gives ecriture_impossible with the list and pictures as before.
  TResultat_texture Renommer(const std::string& ancien, const std::string& nouveau, std::string* echec = nullptr);
  // Every entry named `nom` leaves the list; <nom>.bmp and <nom>.jpg go.
  TResultat_texture Supprimer(const std::string& nom, std::string* echec = nullptr);

  // Replaces the whole list with `lignes` (the texture editor's order);
  // the old list stays whole when the new one cannot be written.
  [[nodiscard]] bool Ecrire_les_lignes(const std::vector<std::string>& lignes, std::string* echec = nullptr) const {
    return ecrire_la_liste(lignes, echec);
  }

  // Makes sure <nom>.bmp exists: a ".jpg" that is really a bitmap ("BM") is
  // renamed; otherwise the JPEG is decoded and saved as <nom>.bmp, and the
  // JPEG deleted unless `garder_le_jpeg`. False when there is no picture or
  // it cannot be renamed, decoded or written (only a failed write is said).
  [[nodiscard]] bool Convertir_en_bmp(const std::string& nom, bool garder_le_jpeg) const;

 private:
  [[nodiscard]] bool ecrire_la_liste(const std::vector<std::string>& lignes, std::string* echec) const;
  std::string dossier_;
};

// The library's folder: the per-user one once the library moved there,
// else the one beside the program.
std::string Dossier_de_la_bibliotheque();
// The folder the library can be changed in: the one beside the program when
// it can be written; otherwise the per-user folder, made from a copy of the
// library the first time (`deplace` then tells the caller to say so).
std::string Dossier_de_la_bibliotheque_modifiable(bool& deplace);

// Loads a texture picture (".bmp" or ".jpg"); false when it cannot be read.
bool Charger_l_image_de_texture(const std::string& fichier, TBitmap& image);
