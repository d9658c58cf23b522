// The tools' hover selection with the right Shift key or Ctrl, the
// selection message of the status line, and dimensions scaled to a
// reference dimension.

#include <cmath>
#include <cstring>
#include <string>

#include "bitmap/curseur_au_dessin.h"  // curseur_au_dessin
#include "bitmap/forme_bitmap.h"      // Tforme_TBitMap
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/relation.h"      // log_pouce_to_10mm_real
#include "foundation/touches.h"  // touche
#include "model/col_plan.h"
#include "model/comete.h"             // Tforme_comete
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"      // tforme_text
#include "model/wformes2.h"           // tforme_groupe, tforme_pavage, Tforme_indice
#include "platform/system/clock.h"  // GetTickCount64
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/win.h"
#include "foundation/trec_pref.h"
#include "framework/status_line.h"
#include "view/outils.h"
#include "view/panneaux_state.h"  // invalider_les_panneaux_du_survol
#include "foundation/contient.h"  // contient

namespace {

// Selects shapes under the moving mouse, describes the selection in the status line and rescales
// dimensions from a reference one. The hover selection changes the layer's selection, then has the
// screen repainted and, in its Ctrl form, shows the message; that message adds a kind word when
// exactly one shape is selected. The kind is found by a chain of tests in which the first match
// wins, so their order matters. The dimension part is separate: it derives one scale from the
// reference and writes it into the dimensioned paths of each layer.
std::string entre_guillemets(const std::string& s) { return "\"" + s + "\""; }

// The kind word of one selected path shape; empty when none fits.
std::string genre_du_chemin(Tforme_dessin* f) {
  // A path without an element list counts as zero elements and is called a point, so the tests
  // below run only on paths of two or more.
  elementlist* e = f->Get_elements();
  const std::int32_t n = e != nullptr ? e->count() : 0;
  if (n <= 1) return entre_guillemets("Point");
  if (f->is_un_cercle() || f->is_un_diametre() || f->is_un_disque()) return entre_guillemets("Cercle");
  if (f->is_une_ligne()) return entre_guillemets("Segment de droite");
  if (f->is_avec_des_cercle_ou_des_arc()) return entre_guillemets("Composé d'arc de cercle");
  // The rectangle test holds for a true rectangle only; for the other
  // quadrilaterals with parallel sides it fails and says which one it saw.
  bool losange = false, carre = false, parallelogramme = false;
  if (f->is_rectangle(losange, carre, parallelogramme)) return entre_guillemets("Rectangle");
  if (losange) return entre_guillemets("Losange");
  if (carre) return entre_guillemets("Carré");
  if (parallelogramme) return entre_guillemets("Un parallélograme est sélectionné");
  // Open or closed, the sides are counted as elements minus one: 5 elements give 4.
  if (f->is_que_des_lignes()) return entre_guillemets("Polyligne") + " à " + std::to_string(n - 1) + " cotés";
  if (f->is_une_ellipse()) return entre_guillemets("Ellipse");
  if (f->is_triangle_isocele()) return entre_guillemets("Triangle isocèle");
  if (f->is_triangle_equilateral()) return entre_guillemets("Triangle équilatéral");
  double hypotenuse = 0;
  if (f->is_triangle_rectangle(hypotenuse)) return entre_guillemets("Triangle rectangle");
  if (f->is_que_des_beziers()) return entre_guillemets("courbe de Bézier");
  if (f->is_some_quadra()) return entre_guillemets("Quadratique");
  if (f->is_some_splines()) return entre_guillemets("Spline");
  return std::string();
}

std::string genre_de_l_element(TForme* e) {
  if (auto* b = dynamic_cast<Tforme_TBitMap*>(e)) {
    std::string nom = b->nom_de_l_image;
    const auto barre = nom.find_last_of("\\/");
    // Keeps what follows the last separator of either style: "img\a.png" and "img/a.png" both give
    // "a.png"; a name without one is kept whole.
    if (barre != std::string::npos) nom = nom.substr(barre + 1);
    // An image object may have no bitmap; it is then described as 0x0.
    const std::int32_t w = b->BitMap != nullptr ? b->BitMap->Width() : 0;
    const std::int32_t h = b->BitMap != nullptr ? b->BitMap->Height() : 0;
    return entre_guillemets("image") + " " + std::to_string(w) + "x" + std::to_string(h) + " Pixels " +
           entre_guillemets(nom);
  }
  if (auto* d = dynamic_cast<Tforme_dessin*>(e)) return genre_du_chemin(d);
  if (dynamic_cast<tforme_text*>(e) != nullptr) return entre_guillemets("Une ligne de texte");
  if (auto* p = dynamic_cast<tforme_pavage*>(e)) {
    // At least 1, because the size is a divisor below; a collapsed initial frame would otherwise
    // divide by zero.
    const std::int32_t tw = std::max<std::int32_t>(1, p->rect_initial.right - p->rect_initial.left);
    const std::int32_t th = std::max<std::int32_t>(1, p->rect_initial.bottom - p->rect_initial.top);
    // Whole tiles only, by integer division: a width of 1000 over a tile of 300 shows 3.
    return entre_guillemets("Pavage") + " " + std::to_string(p->la_largeur() / tw) + "x" +
           std::to_string(p->la_hauteur() / th);
  }
  if (dynamic_cast<TForme_bloc_de_true_type*>(e) != nullptr) return entre_guillemets("Un block de texte");
  if (auto* i = dynamic_cast<Tforme_indice*>(e)) return entre_guillemets("Un indice") + " N°" + std::to_string(i->indice);
  // The interpolation and the symmetries are groups: the narrower kinds first.
  if (dynamic_cast<tforme_Interpolation*>(e) != nullptr) return entre_guillemets("Une interpolation");
  if (dynamic_cast<tforme_symetrie*>(e) != nullptr) return entre_guillemets("Une symétrie");
  if (dynamic_cast<tforme_groupe*>(e) != nullptr) return entre_guillemets("Un groupe");
  if (dynamic_cast<Tforme_comete*>(e) != nullptr) return entre_guillemets("Comète");
  if (e->Is_a_digit_kind_forme()) return entre_guillemets("Digital");
  return std::string();
}
}  // namespace

// Returns true when a shape was found under the mouse, even one already selected, so that the
// caller skips its own hover work. Right Shift searches the active layer by frame and needs no
// preference; otherwise the preference and Ctrl are both required, and the search covers the
// visible layers through each shape's own hit test.
bool TOutils::Is_soft_shift_select(twmsg& ev) {
  const bool maj_droite = touche(VK_RSHIFT);
  if (!maj_droite && !trec_pref.bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris) return false;
  tcol_plan* d = ev.col_dessin;
  if (d == nullptr) return false;
  const bool ctrl = touche(VK_CONTROL);
  if (maj_droite) {
    TCalque* c = d->calque_actif();
    if (c == nullptr) return false;
    // From the end of the list, so the shape last in drawing order wins where frames overlap.
    for (std::int32_t i = c->count() - 1; i >= 0; --i) {
      TForme* f = c->forme(i);
      if (f == nullptr || !contient(f->rect, ev.point)) continue;
      // Ctrl keeps the earlier selection and adds to it; without it the found shape ends up alone,
      // being added back by the next line if it was already selected.
      if (!ctrl) c->vide_selection();
      if (!c->Cet_element_est_selected(i)) c->addindex(i);
      Actualiser_l_ecran(ev, nullptr, f);
      return true;
    }
    return false;
  }
  if (!ctrl) return false;
  TCalque* actif = d->calque_actif();
  TForme* seul = actif != nullptr && actif->count_sel() == 1 ? actif->first_selection() : nullptr;
  double distance = 0;
  // While the mouse stays on the only selected shape, that shape keeps the selection even if
  // another one lies over it.
  if (seul != nullptr && actif->visible != 0 && seul->Is_selection(ev.point, distance)) return false;
  for (std::int32_t k = d->compte_tout_les_plans() - 1; k >= 0; --k) {
    TCalque* c = d->calque(k);
    if (c == nullptr || c->visible == 0) continue;
    for (std::int32_t i = c->count() - 1; i >= 0; --i) {
      TForme* f = c->forme(i);
      if (f == nullptr || f == seul || !f->Is_selection(ev.point, distance)) continue;
      // Set before the message is built, since the message describes the active layer.
      d->index_actif = k;
      // Right Shift was dealt with above, so here the key means left Shift, which extends the
      // selection of the layer found.
      if (!touche(VK_SHIFT)) c->vide_selection();
      if (!c->Cet_element_est_selected(i)) {
        c->addindex(i);
        Afficher_le_nombre_d_element_selectionner(ev, -1);
        // One layer of 96 shapes still counts as small; 97 shapes, or a second layer, repaint only
        // through Actualiser_l_ecran.
        const bool petit_dessin = d->compte_tout_les_plans() == 1 && c->count() <= 96;
        if (petit_dessin && ev.receiver != nullptr) {
          // A small drawing repaints whole, without the cursor meanwhile.
          bool* curseur = curseur_au_dessin();
          const bool avec_curseur = curseur != nullptr && *curseur;
          if (curseur != nullptr) *curseur = false;
          InvalidateRect(ev.receiver, nullptr, FALSE);
          // Paints at once, while the cursor flag is still off; left to the message loop, the
          // painting would come after the flag is restored.
          UpdateWindow(ev.receiver);
          if (curseur != nullptr) *curseur = avec_curseur;
        } else if (!petit_dessin) {
          Actualiser_l_ecran(ev, seul, f);
        }
        if (invalider_les_panneaux_du_survol) invalider_les_panneaux_du_survol(!petit_dessin);
      }
      return true;
    }
  }
  return false;
}

// Builds for instance "#1/12 élément Sélectionné : "Cercle"", shows it and returns it. Without an
// active layer it returns an empty text and leaves the status line as it was.
std::string TOutils::Afficher_le_nombre_d_element_selectionner(twmsg& ev, std::int64_t t0) {
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr) return std::string();
  const std::int32_t n = c->count_sel();
  std::string t = "#" + Unit_status::textes::grouper_par_points(n) + "/" +
                  Unit_status::textes::grouper_par_points(c->count()) + " " +
                  (n > 1 ? "éléments Sélectionnés" : "élément Sélectionné");
  // t0 is a GetTickCount64 value: started at 1000 and read at 1250, it adds "250 ms". A negative
  // t0, as the hover passes, leaves the duration out.
  if (t0 >= 0) t += " " + std::to_string(std::int64_t(GetTickCount64()) - t0) + " ms";
  if (n == 1) {
    if (TForme* e = c->first_selection()) {
      const std::string genre = genre_de_l_element(e);
      if (!genre.empty()) t += " : " + genre;
    }
  }
  Unit_status::Show_a_message_court(t, 0, -1);
  return t;
}

// Searches from the last layer and its last shape backwards and stops at the first usable
// reference. On false, rapport is not written.
bool TOutils::Trouver_le_rapport_de_reference(tcol_plan* dessin, std::int32_t& rapport) {
  if (dessin == nullptr) return false;
  for (std::int32_t k = dessin->compte_tout_les_plans() - 1; k >= 0; --k) {
    TCalque* c = dessin->calque(k);
    if (c == nullptr) continue;
    for (std::int32_t i = c->count() - 1; i >= 0; --i) {
      auto* f = dynamic_cast<Tforme_dessin*>(c->forme(i));
      if (f == nullptr || f->get_elements() == nullptr || !f->cotation.check_cet_element_de_reference) continue;
      const double l = log_pouce_to_10mm_real(f->Obtenir_la_longeur_de_cette_ligne());
      // The length is a divisor in the next line; a reference reduced to a point is passed over
      // and the search goes on.
      if (l == 0) continue;
      // The scale in thousandths: a reference value of 100 for l = 500 gives 100 / 50 * 1000 =
      // 2000, that is 2 once divided by the denominator 1000.
      rapport = std::int32_t(pas_round(f->cotation.cota_numeric_reference / (l / 10) * 1000));
      return true;
    }
  }
  return false;
}

void TOutils::Ajustement_des_cotations_de_reference(tcol_plan* dessin) {
  if (!cotation_de_reference_trouvee) return;
  std::int32_t rapport = 0;
  // Also covers a null drawing, which makes the search return false before the loops dereference
  // it.
  if (!Trouver_le_rapport_de_reference(dessin, rapport)) return;
  for (std::int32_t k = 0; k < dessin->compte_tout_les_plans(); ++k) {
    TCalque* c = dessin->calque(k);
    if (c == nullptr) continue;
    for (std::int32_t i = 0; i < c->count(); ++i) {
      auto* f = dynamic_cast<Tforme_dessin*>(c->forme(i));
      // A path with neither end mark set carries no dimension and keeps its scale.
      if (f == nullptr || (f->cotation.debut == 0 && f->cotation.fin == 0)) continue;
      f->cotation.rec_echelle.numerateur = rapport;
      f->cotation.rec_echelle.denominateur = 1000;
      std::strncpy(f->cotation.rec_echelle.unite, "mm", sizeof(f->cotation.rec_echelle.unite) - 1);
      // Recomputes the path after its new scale is written; done earlier it would work from the
      // old one.
      f->calcul();
    }
  }
}
