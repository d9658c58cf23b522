#pragma once
// The budget of one reading of an outside file, shared by every reader
// and importer (the io readers, and the HPGL importer of the layer): what
// a file may make, whatever its size or shape, counted in nodes. A reader
// charges each shape, node, group and text it makes; once the budget is
// spent it stops, keeps what it made, and says so with the file's name.

#include <cstdint>  // int64_t
#include <string>

#include "platform/base/picture_size.h"  // kPictureBudget

// What one reading of an outside file may make, whatever the file: the
// budget of one picture (256 Mio). A compressed document inflates within
// it, and the nodes a reader makes beyond those the file writes (the
// chords of a DXF bulge) are counted against kNoeuds_engendres_max: a node
// drawn takes some hundred bytes with its share of the shape and of its
// point arrays, and the shapes made may grow further as they are edited,
// so that a tenth of the budget is theirs.
inline constexpr std::int64_t kBudget_d_une_lecture = platform::codecs::kPictureBudget;
inline constexpr std::int64_t kNoeuds_engendres_max = kBudget_d_une_lecture / 1024;
// A compressed document (an ".svgz", a Flate page) inflates to at most half
// the budget: the other half is left to what is drawn from it.
inline constexpr std::int64_t kDocument_deplie_max = kBudget_d_une_lecture / 2;
// All the nodes a reading makes, those the file writes (a polyline's
// vertices, a stroke's points) and those made for them: the reader stops
// there and keeps what it has read. With what the reader holds of each while
// it reads, half the budget.
inline constexpr std::int64_t kNoeuds_d_une_lecture_max = kBudget_d_une_lecture / 512;
// A shape held while it is read (a GML stroke, its list of points kept
// until the end) with its lists, settings and computed outline: some
// thirty nodes.
inline constexpr std::int64_t kNoeuds_d_une_forme = 32;
// A shape made by a reader (a path, a group, a point, a text) counts as
// twelve nodes besides its own: in the Release build a line's shape with
// its share of the undo step takes some 3.4 Kio, a circle's 5 Kio, so that
// the 43,690 shapes of a reading stay within the budget, and a plan of tens
// of thousands of lines is read whole. A DXF entity drawn makes one.
inline constexpr std::int64_t kNoeuds_d_une_forme_faite = 12;
inline constexpr std::int64_t kNoeuds_d_une_entite_dxf = kNoeuds_d_une_forme_faite;
// The characters of a text count as nodes, so many to a node.
inline constexpr std::int64_t kCaracteres_d_un_noeud = 16;

// "Le fichier X engendre plus de 262 144 nœuds (<quoi>) : <suite>":
// what a reader says when a file asks for more than its budget (`plafond`
// nodes).
std::string Message_budget_depasse(const std::string& fichier, const std::string& quoi, const std::string& suite,
                                   std::int64_t plafond = kNoeuds_engendres_max);

// One reading's account. Charges add up; the charge that passes the
// ceiling is refused (the reader does not make what it asked for) and the
// budget stays spent from then on.
class TBudget_de_lecture {
 public:
  explicit TBudget_de_lecture(std::int64_t plafond = kNoeuds_d_une_lecture_max) : plafond_(plafond) {}

  // `noeuds` more; false (nothing charged) when they pass the ceiling, or
  // once it was passed.
  bool Payer(std::int64_t noeuds) {
    if (epuise_ || noeuds > plafond_ - depense_) {
      epuise_ = true;
      return false;
    }
    depense_ += noeuds < 0 ? 0 : noeuds;
    return true;
  }
  // A shape made (a path, a group, a point, a text) of `noeuds` nodes.
  bool Payer_une_forme(std::int64_t noeuds = 0) { return Payer(kNoeuds_d_une_forme_faite + noeuds); }
  // A text of `caracteres` characters.
  bool Payer_un_texte(std::int64_t caracteres) {
    return Payer_une_forme(caracteres / kCaracteres_d_un_noeud);
  }

  bool Epuise() const { return epuise_; }
  std::int64_t Depense() const { return depense_; }
  std::int64_t Plafond() const { return plafond_; }

  // Message_budget_depasse for this budget, the reading kept:
  // "... (<quoi>) : seul le début du fichier est lu".
  std::string Message(const std::string& fichier, const std::string& quoi) const;

 private:
  std::int64_t plafond_;
  std::int64_t depense_ = 0;
  bool epuise_ = false;
};
