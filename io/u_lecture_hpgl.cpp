#include "io/u_lecture_hpgl.h"

#include <cctype>  // isalpha, isdigit
#include <string_view>

#include "model/calque.h"

namespace {

// HPGL has no end mark: a file is taken as cut when its last instruction
// draws (pen down, absolute or relative moves, arcs, circles, rectangles,
// polygons) and is left without its terminator, as a plot never ends: a
// plotter's last words lift or put away the pen, or end the page.
bool hpgl_coupe(std::string_view t) {
  bool fin_de_ligne = false;
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n' || t.back() == 0)) {
    fin_de_ligne = fin_de_ligne || t.back() == '\r' || t.back() == '\n';
    t.remove_suffix(1);
  }
  if (t.empty() || t.back() == ';' || std::isalpha(static_cast<unsigned char>(t.back()))) return false;
  // A file of one instruction a line ends each with its line end: a last
  // instruction whose numbers are whole and followed by a line end is
  // complete; one stopping after a separator or a sign was cut.
  if (fin_de_ligne && std::isdigit(static_cast<unsigned char>(t.back()))) return false;
  std::size_t i = t.size();
  while (i >= 2 && !(std::isalpha(static_cast<unsigned char>(t[i - 1])) && std::isalpha(static_cast<unsigned char>(t[i - 2]))))
    --i;
  if (i < 2) return false;
  std::string m{char(std::toupper(static_cast<unsigned char>(t[i - 2]))), char(std::toupper(static_cast<unsigned char>(t[i - 1])))};
  for (const char* d : {"PD", "PA", "PR", "AA", "AR", "AT", "RT", "CI", "EA", "RA", "ER", "RR", "EW", "WG", "PE"})
    if (m == d) return true;
  return false;
}

}  // namespace

TResultat_import lecture_hpgl(const std::string& fichier, TCalque& calque) {
  TResultat_import r;
  std::string texte;
  if (std::string raison; !Lire_le_fichier_entier(fichier, texte, &raison)) {
    r.message = Message_rien_trouve(fichier, raison);
    return r;
  }
  std::int32_t n = 0;
  TBudget_de_lecture budget;
  calque.Lecture_d_un_fichier_hpgl(texte, n, &budget);
  r.elements = n;
  r.lu = n > 0;
  const bool coupe = hpgl_coupe(texte);
  if (budget.Epuise()) r.message = budget.Message(fichier, "tracés, arcs et cercles");
  else if (!r.lu) r.message = Message_rien_trouve(fichier, coupe ? std::string("fichier coupé ; ") + kAucun_trace_hpgl : kAucun_trace_hpgl);
  else if (coupe) r.message = Message_fichier_coupe(fichier, "la fin du tracé");
  return r;
}
