// The perimeter panel's text report: every layer with its heading, one
// numbered, tab-separated line per element with its main measurement, the
// totals, the date and the main window's title, put on the clipboard.

#include <string>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/trec_pref.h"
#include "foundation/u_date.h"           // FGet_Date_heure
#include "foundation/wutil_clipboard.h"  // Copier_dans_le_presse_papier
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre_handle
#include "framework/message_box.h"       // MessageBox
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/wformes2.h"
#include "model/wformes2_bicubic.h"
#include "panels/wpanel_perimetre.h"
#include "platform/vcl/graphics.h"       // TBitmap
#include "platform/system/clock.h"       // GetTickCount
#include "platform/win/win.h"            // GetWindowTextA
#include "view/services_de_la_fenetre.h"

namespace {

// Builds the text report of the measurements of the current drawing and copies it to the
// clipboard. The clipboard method reads the tick count and calls the report function, which walks
// the layers and asks one counter object for the text of the elements. That object numbers the
// elements and counts the groups for the whole report, so lines must be built in the order in
// which they appear. Nested groups come back through the same element function, which makes the
// walk recursive. Lengths are held at 1440 units to the inch and become metric only when written.
constexpr const char* kCRLF = "\r\n";

// One instance serves one report: the numbering runs on from layer to layer and into groups, and
// starts again at 1 with the next report. The counters change while text is being built, so a line
// must be built exactly once.
struct TRapport {
  std::int32_t compteur = 0;
  std::int32_t groupes = 0;
  std::int32_t inc_counter() { return ++compteur; }

  std::string un_element(TForme* f);
  // A group inside a group: its line, then its members' lines.
  std::string groupe_imbrique(tforme_groupe* g);
  std::string dessin(Tforme_dessin* d);
};

// Takes an area in square drawing units; dividing twice by 1440 gives square inches. An area of
// 2073600 is one square inch, so 6.4516 cm² or 645.16 mm² before rounding, depending on the
// preference.
std::string surface(double A) {
  if (trec_pref.bool_Options_a_varlen_cochers_par_default != 0)
    return std::to_string(Arrondi_pair(A / 1440 / 1440 * 2.54 * 2.54)) + "\t" + "Cm²";
  return std::to_string(Arrondi_pair(A / 1440 / 1440 * 25.4 * 25.4)) + "\t" + "mm²";
}

// Closed shapes report their area; open ones report a length in millimetres, tested in the order
// line, circle, anything else. The number is taken once at the top because both forms of the line
// print it.
std::string TRapport::dessin(Tforme_dessin* d) {
  const std::int32_t n = inc_counter();
  const TGenre_du_dessin g = Genre_du_dessin(d, true);
  const std::string genre = g.mot + (g.cotation ? d->Get_cotation_value() : "");
  std::string t = "N°" + std::to_string(n) + "\t" + genre;
  if (d->is_fermer()) return t + "\t" + "Surface = " + "\t" + surface(d->calcul_surface());
  std::string libelle, valeur;
  if (d->is_une_ligne()) {
    libelle = "Longeur de la ligne = ";
    valeur = std::to_string(Arrondi_pair(d->calcul_perimetre() / 1440 * 25.4));
  } else if (d->is_un_cercle()) {
    libelle = "Rayon de ce cercle = ";
    // Half the width of rect is the radius: a width of 2880 gives 1440 units, that is 25.4 mm.
    // Dividing by 2.0 keeps the half unit of an odd width.
    valeur = std::to_string(Arrondi_pair((d->rect.right - d->rect.left) / 2.0 / 1440 * 25.4));
  } else {
    libelle = "Périmètre = ";
    valeur = std::to_string(Arrondi_pair(d->calcul_perimetre() / 1440 * 25.4));
  }
  return "N°" + std::to_string(n) + "\t" + libelle + "\t\t\t\t" + valeur + "\t" + "mm";
}

// The group takes its number before its members are visited, so they follow it: a group numbered 5
// with two drawings gives 5, 6, 7. The line break goes in front of each member, which leaves the
// last line for the caller to end.
std::string TRapport::groupe_imbrique(tforme_groupe* g) {
  const std::int32_t m = g->groupe->count();
  std::string t = "N°" + std::to_string(inc_counter()) + "\t" + "Groupe " +
                  (m <= 1 ? std::string("1 ") + "élément" : Groupe_par_trois(m) + "éléments");
  ++groupes;
  for (std::int32_t k = 0; k < m; ++k) t += kCRLF + un_element(dynamic_cast<TForme*>(g->groupe->at(k)));
  return t;
}

// Tests the exact dynamic type, so a class derived from one compared by typeid is not taken for
// its base; tformedk, tested with dynamic_cast, also matches its derived classes. A null or
// unlisted element gives an empty string.
std::string TRapport::un_element(TForme* f) {
  if (f == nullptr) return "";
  const std::type_info& g = typeid(*f);
  // The number is drawn only when a branch calls this, so an element without a line leaves no gap
  // in the numbering.
  auto N = [&] { return "N°" + std::to_string(inc_counter()) + "\t"; };
  if (g == typeid(tforme_Interpolation))
    return N() + "Interpolation " + std::to_string(static_cast<tforme_Interpolation*>(f)->nb_forme_intermediaire) +
           " " + "Intervalles";
  if (g == typeid(tforme_bicubic)) return N() + " Patch Bicubique de Bézier";
  if (auto* dk = dynamic_cast<tformedk*>(f)) return N() + " Digital " + Libelle_du_kid(dk->get_kid_name());
  if (g == typeid(tforme_axe_repere)) return N() + "Axe";
  if (g == typeid(TForme_bloc_de_true_type)) {
    static const char* const kAlign[] = {"Aligné à gauche", "Aligné au centre", "Aligné à droite", "Justifié"};
    // The table has four labels; a value from 4 up would read past it and is printed as empty text
    // instead.
    const std::uint8_t a = static_cast<TForme_bloc_de_true_type*>(f)->alignement;
    return N() + "Block de texte " + (a < 4 ? kAlign[a] : "");
  }
  if (g == typeid(tforme_little_texte))
    return N() + "Little" + "\t" + "\"" + static_cast<tforme_little_texte*>(f)->ligne + "\"";
  if (g == typeid(tforme_ligne)) return N() + "Texte" + "\t" + "\"" + static_cast<tforme_ligne*>(f)->ligne + "\"";
  if (g == typeid(tforme_text)) return N() + "Libelé" + "\t" + "\"" + static_cast<tforme_text*>(f)->af.nom + "\"";
  if (g == typeid(Tforme_indice)) return N() + "Indice N° " + std::to_string(static_cast<Tforme_indice*>(f)->indice);
  if (g == typeid(tforme_symetrie_horizontale)) return N() + "Symétrie Verticale";
  if (g == typeid(tforme_symetrie_verticale)) return N() + "Symétrie Horizontale";
  if (g == typeid(Tforme_TBitMap)) {
    auto* b = static_cast<Tforme_TBitMap*>(f);
    // The 64-bit sizes keep the pixel count from overflowing: 50000 x 50000 is 2500000000, beyond
    // a signed 32-bit integer. Without a bitmap both sizes are 0 and the line is still written.
    const std::int64_t w = b->BitMap ? b->BitMap->Width() : 0, h = b->BitMap ? b->BitMap->Height() : 0;
    std::string t = N() + "Résolution" + " =" + "\t" + Groupe_par_trois(w) + "\t" + "x" + "\t" + Groupe_par_trois(h) +
                    "\t" + "=" + "\t" + Groupe_par_trois(w * h) + "\t" + "Pixels";
    // These continuation lines start with a tab instead of a number, since they belong to the
    // image just counted.
    t += std::string(kCRLF) + "\t" + "Path=" + "\t" + b->nom_de_l_image;
    t += std::string(kCRLF) + "\t" + "Name=" + "\t" + b->name;
    if (b->propriete_exif)
      for (std::int32_t k = 0; k < b->propriete_exif->Count(); ++k)
        t += std::string(kCRLF) + "\t" + "Exif" + "\t" + std::to_string(k) + "\t" + b->propriete_exif->Strings(k);
    return t;
  }
  if (g == typeid(tforme_pavage)) {
    const std::int32_t m = static_cast<tforme_pavage*>(f)->groupe->count();
    // Only the chosen arm is evaluated, so one number is used. The members are counted but not
    // listed.
    return m <= 1 ? N() + "Pavage de 1 " + "élément" : N() + "Pavage " + Groupe_par_trois(m) + " " + "éléments";
  }
  if (g == typeid(tforme_groupe)) return groupe_imbrique(static_cast<tforme_groupe*>(f));
  if (g == typeid(Tforme_dessin)) return dessin(static_cast<Tforme_dessin*>(f));
  return "";
}

}  // namespace

std::string Ligne_du_temps_d_execution(std::int64_t millisecondes) {
  return "Temps d'exécution = " + Groupe_par_trois(millisecondes) + " milliseconde" + (millisecondes >= 2 ? "s" : "");
}

// debut is the tick count at the start of the work. The unsigned subtraction below stays right
// when the counter wraps: from 0xFFFFFFF0 to 0x10 is 32 ms. Without window services or a drawing
// the result is an empty string.
std::string Rapport_des_mesures(std::uint32_t debut) {
  if (Disque_window_services() == nullptr || Disque_window_services()->wmsg.col_dessin == nullptr) return "";
  tcol_plan* d = Disque_window_services()->wmsg.col_dessin;
  TRapport r;
  std::string t;
  for (std::int32_t k = 0; k < d->list_calque->Count(); ++k) {
    TCalque* c = d->calque(k);
    if (c == nullptr) continue;
    const std::int32_t n = c->count();
    t += "La dénomination de ce calque est \"" + c->nom + "\" Il contient " + std::to_string(n) + " élément" +
         (n > 1 ? "s" : "");
    // The null test must come before typeid, which throws std::bad_typeid on a dereferenced null
    // pointer.
    if (n == 1 && c->forme(0) != nullptr && typeid(*c->forme(0)) == typeid(tforme_groupe)) t += " de type «Grouper»";
    t += kCRLF;
    if (n == 0) {
      t += "Zéro élément sur le Calque \"" + c->nom + "\"" + kCRLF;
      continue;
    }
    for (std::int32_t i = 0; i < n; ++i) {
      TForme* f = c->forme(i);
      // A group lying directly on a layer is written here, with its area in the heading; deeper
      // ones go through groupe_imbrique, which gives no area. Both places add to groupes, so the
      // total covers all levels.
      if (f != nullptr && typeid(*f) == typeid(tforme_groupe)) {
        auto* g = static_cast<tforme_groupe*>(f);
        const double A = g->calcul_surface();
        std::string l = "N°" + std::to_string(r.inc_counter()) + " " + "Surface du groupe = ";
        if (trec_pref.bool_Options_a_varlen_cochers_par_default != 0)
          l += Fixe(double(Arrondi_pair(A / 1440 / 1440 * 2.54 * 2.54)), 4, 2) + " Cm² Nb élement(s)=";
        else
          l += std::to_string(Arrondi_pair(A / 1440 / 1440 * 25.4 * 25.4)) + " mm² Nb élement(s)=";
        t += l + std::to_string(g->groupe->count()) + kCRLF;
        for (std::int32_t m = 0; m < g->groupe->count(); ++m)
          t += r.un_element(dynamic_cast<TForme*>(g->groupe->at(m))) + kCRLF;
        ++r.groupes;
      } else {
        const std::string l = r.un_element(f);
        if (!l.empty()) t += l + kCRLF;
      }
    }
  }
  t += kCRLF;
  t += std::string(kCRLF) + Ligne_du_temps_d_execution(std::int64_t(GetTickCount() - debut)) + kCRLF;
  t += "Nombre de groupe = " + std::to_string(r.groupes) + kCRLF;
  t += FGet_Date_heure() + kCRLF;
  // The buffer is zeroed and the call is offered 1024 of its 1025 bytes, so the text stays
  // terminated. Without a frame window the title line is empty.
  char titre[1025] = {};
  HWND cadre = Fenetre_cadre_handle();
  if (cadre == nullptr && Disque_window_services()->Poignee() != nullptr) cadre = GetParent(Disque_window_services()->Poignee());
  // The frame answers no WM_GETTEXT of its own: the default procedure
  // reads the title the desktop shows.
  if (cadre != nullptr) DefWindowProcA(cadre, WM_GETTEXT, sizeof titre - 1, reinterpret_cast<LPARAM>(titre));
  t += std::string(titre) + kCRLF;
  return t;
}

// The report is complete before the clipboard is touched, so an exception on the way leaves the
// old clipboard content in place.
void twpanel_perimetre::coller_dans_le_presse_papier() {
  if (Disque_window_services() == nullptr) return;
  std::string t;
  try {
    t = Rapport_des_mesures(GetTickCount());
  } catch (...) {
    // Nothing goes on the clipboard, and the user is told why.
    Signaler_l_echec("Rapport des mesures du panneau des périmètres");
    return;
  }
  Copier_dans_le_presse_papier(hwindow, t.c_str());
  MessageBox(hwindow, 8296, 16);
}
