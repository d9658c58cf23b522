#pragma once
// What the readers of outside files share: the whole file read into memory
// (through the platform's path translation) and the typed failure that a
// reader ends with, carrying the French message its opener shows.

#include <cstdint>  // int32_t
#include <string>
#include <string_view>

#include "model/budget_de_lecture.h"      // TBudget_de_lecture, kNoeuds_d_une_lecture_max
#include "platform/vcl/exceptions.h"     // Exception

// A reader of an outside file gave up: the message says why, in French,
// ready for the opener's message box or status line. What the reader had
// added to the drawing before stays.
class ELecture_import : public Exception {
 public:
  using Exception::Exception;
};

// The file's bytes. False (content empty) when it does not exist, is a
// folder or cannot be read; `raison` (when given) then says why, in French.
bool Lire_le_fichier_entier(const std::string& fichier, std::string& contenu, std::string* raison = nullptr);

// Message 8211: "Je n'ai rien trouvé dans le fichier %s " with the name,
// followed by the reason when one is given.
std::string Message_rien_trouve(const std::string& fichier, const std::string& raison = {});

// A file that stops before its format's end (a copy cut short, a download
// broken off) is read up to the cut and says so: "Le fichier X est coupé
// (<manque> manque) : seul son début est lu". `manque` names the end that
// is missing ("</gpx>", "0 EOF").
std::string Message_fichier_coupe(const std::string& fichier, const std::string& manque);

// The budget of a reading, its ceilings and its message are the layer's
// (model/budget_de_lecture.h), shared with the HPGL importer.

// Lines of a text, cut at LF, CR LF or a lone CR, the ends left out.
// `limite` (0: none) caps the number of lines taken.
template <typename Action>
void Pour_chaque_ligne(const std::string& texte, Action action, std::size_t limite = 0) {
  std::size_t debut = 0, n = 0;
  const std::size_t taille = texte.size();
  while (debut < taille && (limite == 0 || n < limite)) {
    std::size_t fin = debut;
    while (fin < taille && texte[fin] != '\n' && texte[fin] != '\r') ++fin;
    action(std::string_view(texte).substr(debut, fin - debut));
    ++n;
    if (fin < taille && texte[fin] == '\r' && fin + 1 < taille && texte[fin + 1] == '\n') ++fin;
    debut = fin + 1;
  }
}

// The wait cursor while a reader works, the former cursor given back after
// (nothing visible where there is no window).
class TCurseur_d_attente {
 public:
  TCurseur_d_attente();
  ~TCurseur_d_attente();
  TCurseur_d_attente(const TCurseur_d_attente&) = delete;
  TCurseur_d_attente& operator=(const TCurseur_d_attente&) = delete;

 private:
  void* avant_;  // HCURSOR
};

// What an import of an outside file gave its opener.
struct TResultat_import {
  bool lu = false;            // false: nothing could be read (message says why)
  std::string message;        // French; empty when all went well
  std::int32_t elements = 0;  // shapes added
};

// A position read from an outside file, in twips, rounded (halves to the
// even neighbour, as every rounding of the design) and bounded to
// +-5e8 (8.8 km): far beyond any drawing, and small enough that shapes
// can add offsets, translations and margins without overflowing. NaN
// gives 0.
std::int32_t Twips_bornes(double v);

// A real number of an outside file: "." as the decimal point (a "," too
// where `virgule`), blanks around allowed. False for anything else, and
// for an infinite or undefined value.
bool Texte_en_reel(std::string_view texte, double& valeur, bool virgule = false);
