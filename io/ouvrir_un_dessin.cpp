/*
 * Opens a drawing in one pass of checks followed by one reader. Lire_un_dessin refuses a missing
 * file, a folder, an oversized file, an unreadable one and an empty one, in that order, then lets
 * Forme_du_dessin choose the form and lire_selon_la_forme call the reader. Each refusal or failure
 * ends as a sentence in the result's cause, which Texte_de_l_echec_de_lecture wraps for display.
 * Both readers leave details of their last run in global state, so these must be picked up right
 * after the call.
 */
#include "io/ouvrir_un_dessin.h"

#include <cerrno>
#include <cstring>  // strerror
#include <exception>
#include <fstream>

#include "foundation/wutil.h"        // maintenant_ms, HexWord
#include "foundation/wutil_files.h"  // extension_minuscule, nom_sans_dossier
#include "io/import_bio.h"           // lecture_zizoraru, etat_bio_lu
#include "io/imporato.h"             // Lire_ato_dans_une_collection, bilan_de_la_derniere_lecture
#include "platform/system/files.h"   // GetFileAttributesA
#include "platform/system/paths.h"   // to_linux_path

namespace {

// The first two bytes, or fewer for a shorter file; false when the file
// cannot be opened (errno kept).
bool debut_du_fichier(const std::string& chemin, std::string& debut) {
  std::ifstream f(platform::to_linux_path(chemin), std::ios::binary);
  if (!f) return false;
  char b[2] = {};
  f.read(b, 2);
  // gcount gives what was really read: a one-byte file yields one character and an empty file
  // none, which the caller relies on to recognise it.
  debut.assign(b, std::size_t(f.gcount()));
  return true;
}

// Declared ahead because Lire_un_dessin calls it before its definition further down.
void lire_selon_la_forme(const std::string& chemin, const Tcible_de_lecture& cible, Tforme_de_dessin forme,
                         const std::string& octets, Tresultat_de_lecture& r);

}  // namespace

std::int64_t taille_max_d_un_dessin_imposee = 0;

std::int64_t Taille_max_d_un_dessin() {
  return taille_max_d_un_dessin_imposee > 0 ? taille_max_d_un_dessin_imposee : kTaille_max_d_un_dessin;
}

// Judges the name alone, without opening the file. ".bic" is not in this list, although
// Forme_du_dessin accepts it.
bool Nom_d_un_dessin(const std::string& chemin) {
  return a_l_extension(chemin, ".ato") || a_l_extension(chemin, ".bto") || a_l_extension(chemin, ".bio");
}

// Content wins over the name: a ".ato" starting with "BB" is binary, and a ".bio" starting with
// "*C" is text. The extension can only suggest the binary form; a ".ato" with neither mark is
// unknown.
Tforme_de_dessin Forme_du_dessin(const std::string& chemin) {
  std::string debut;
  if (debut_du_fichier(chemin, debut)) {
    if (debut == "BB") return Tforme_de_dessin::binaire;
    if (debut == "*C") return Tforme_de_dessin::texte;
  }
  const std::string e = extension_minuscule(chemin);
  if (e == ".bio" || e == ".bic") return Tforme_de_dessin::binaire;
  return Tforme_de_dessin::inconnue;
}

Tresultat_de_lecture Lire_un_dessin(const std::string& chemin, const Tcible_de_lecture& cible) {
  Tresultat_de_lecture r;
  const std::int64_t debut = maintenant_ms();
  const DWORD attributs = GetFileAttributesA(chemin.c_str());
  if (attributs == INVALID_FILE_ATTRIBUTES) {
    r.cause = Texte_du_resultat_de_lecture(IMPATO_file_not_found);
    return r;
  }
  if (attributs & FILE_ATTRIBUTE_DIRECTORY) {
    r.cause = "c'est un dossier";
    return r;
  }
  const std::int64_t taille = taille_du_fichier(chemin);
  // A file of exactly the bound passes. In the message, shifting by 20 turns bytes into whole Mio,
  // rounded down: 2000000000 bytes show as 1907.
  if (taille > Taille_max_d_un_dessin()) {
    r.cause = "fichier trop grand (" + std::to_string(taille >> 20) + " Mio, un dessin en a au plus " +
              std::to_string(Taille_max_d_un_dessin() >> 20) + ")";
    return r;
  }
  std::string octets;
  if (!debut_du_fichier(chemin, octets)) {
    // errno is read at once, before another call can change it.
    r.cause = std::strerror(errno);
    return r;
  }
  // Stopped here because the extension would otherwise decide: an empty ".bio" would be taken for
  // a binary drawing.
  if (octets.empty()) {
    r.cause = "fichier vide";
    return r;
  }
  const Tforme_de_dessin forme = Forme_du_dessin(chemin);
  // Must be set before the call below, which chooses its branch on this field.
  r.binaire = forme == Tforme_de_dessin::binaire;
  try {
    // Exceptions derived from std::exception become a cause in the result; others go on to the
    // caller.
    lire_selon_la_forme(chemin, cible, forme, octets, r);
  } catch (const std::exception& e) {
    // Memory exhausted by a huge drawing, a file gone while read...
    r.reussi = false;
    r.cause = e.what();
  }
  // Replaces the time the text reader may have put here, so both forms report the whole duration,
  // checks included. The refusals above return earlier and leave it at 0.
  r.ecoule = std::int32_t(maintenant_ms() - debut);
  return r;
}

namespace {
void lire_selon_la_forme(const std::string& chemin, const Tcible_de_lecture& cible, Tforme_de_dessin forme,
                         const std::string& octets, Tresultat_de_lecture& r) {
  if (r.binaire) {
    // Possible when only the extension named the binary form; such a file is refused before the
    // reader is called.
    if (octets != "BB") {
      r.cause = "ce n'est pas un dessin binaire (il ne commence pas par \"BB\")";
      return;
    }
    r.reussi = lecture_zizoraru(chemin, Tcible_bio{cible.plan, cible.verticaux, cible.horizontaux, cible.angulaires,
                                                   cible.regles});
    // Copied on failure too, since the reader may have replaced the layers before it failed and
    // the caller must know its pointer is gone.
    r.calque_retire = etat_bio_lu.calques_remplaces;
    // The most precise cause comes first: the exception's text, then the failed integrity check,
    // then elements of an unknown kind, and last a general sentence.
    if (!r.reussi)
      r.cause = !etat_bio_lu.exception.empty() ? "dessin binaire illisible : " + etat_bio_lu.exception
                : etat_bio_lu.controle_faux ? "dessin binaire endommagé : son contenu ne correspond plus à son "
                                            "contrôle d'intégrité"
                : etat_bio_lu.elements_sautes ? "des éléments du dessin binaire sont d'un genre inconnu"
                                              : "dessin binaire illisible ou coupé";
  } else if (forme == Tforme_de_dessin::texte) {
    const IMPATO i = Lire_ato_dans_une_collection(chemin, cible.calque, cible.plan, cible.annuler, cible.verticaux,
                                                  cible.horizontaux, cible.angulaires, cible.ajouter, r.origine,
                                                  r.ecoule, cible.regles, cible.variables, cible.barre);
    r.reussi = i == IMPATO_Ok;
    r.calque_retire = bilan_de_la_derniere_lecture.calque_donne_retire;
    if (!r.reussi) {
      const Tbilan_de_lecture& b = bilan_de_la_derniere_lecture;
      r.cause = Texte_du_resultat_de_lecture(b.resultat);
      // The position is added only when lines were counted, giving for example ", ligne 12 sur
      // 340".
      if (b.resultat != IMPATO_file_not_found && b.lignes > 0)
        r.cause += ", ligne " + std::to_string(b.ligne) + " sur " + std::to_string(b.lignes);
    }
  } else {
    r.cause = "ce n'est pas un dessin (ni \"*Created\" au début d'un texte, ni la marque \"BB\" du binaire)";
    // A file of the older form that starts with the bytes 24 and 31: the
    // reader's own diagnostic, the two bytes and their word (high byte
    // first) in hexadecimal and in decimal.
    if (octets.size() == 2 && static_cast<unsigned char>(octets[0]) == 24 && static_cast<unsigned char>(octets[1]) == 31) {
      const auto premier = static_cast<unsigned char>(octets[0]), second = static_cast<unsigned char>(octets[1]);
      // The second byte is the high one: 31 * 256 + 24 = 7960, which is 1F18 in hexadecimal.
      const std::uint16_t mot = std::uint16_t(second * 256 + premier);
      r.cause += " : " + std::to_string(premier) + " / " + std::to_string(second) + "   $" + HexWord(mot) + "  " +
                 std::to_string(mot);
    }
  }
}
}  // namespace

// Meant for a failed reading: a successful one has an empty cause too and would be described as
// "cause inconnue".
std::string Texte_de_l_echec_de_lecture(const std::string& chemin, const Tresultat_de_lecture& r) {
  return "Le fichier \"" + chemin + "\" ne peut être lu : " + (r.cause.empty() ? "cause inconnue" : r.cause) + ".";
}
