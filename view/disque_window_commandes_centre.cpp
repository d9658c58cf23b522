// The drawing window's commands that the control centre's tiles and the
// ribbon's catalogue send: the node-mark switches (10253 the upright
// crosses, 10275 the diagonal ones), the first and last element of the
// active layer (10247, 10248), the guide strip (240 to 254: visible,
// attracting, below or above the drawing, made on the selection's frame,
// centre or control points, registration marks on the selected paths,
// all erased), the sets of docked panels (815 to 818), the context help
// (996), and on the selected paths: closed (710), opened (711), their arcs
// made Bézier curves (712).

#include <cstdint>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>  // pair
#include <vector>

#include "foundation/kv_ini.h"      // afficher_les_points_de_controles, Global_ini_write_boolean
#include "foundation/uregedit.h"    // RegGetPrivateProfileInt, RegWritePrivateProfileInt
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/message_box.h"  // MessageBox
#include "framework/status_line.h"  // Unit_status::Fenetre
#include "framework/wbase.h"        // WMP_CHECKBUTTON
#include "framework/wmain_services.h"  // barre_d_outils_principale, Invalidate_les_panneaux
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/disque_window_base_globals.h"  // afficher_points_en_diagonales, croix_diagonales
#include "model/font_ob2.h"         // elementlist, TestNode
#include "model/guides.h"           // Tcollec_guide, T_Mini_Guide
#include "model/tforme_dessin.h"
#include "model/twmsg.h"
#include "platform/win/dialogs.h"   // MB_YESNO, IDYES
#include "platform/win/win.h"       // InvalidateRect, SendMessageA
#include "view/cadre_de_construction.h"  // Debut_de_la_construction, Terminer_avec_un_temps
#include "view/accroche_guides.h"         // dialogue_liste_des_guides
#include "view/centres_des_points.h"     // Points_de_controle_choisis
#include "view/coches_des_panneaux.h"    // Panneaux_du_cadre
#include "view/dial_liste_guide_fwd.h"   // dialogue_liste_des_guides
#include "view/disque_window.h"
#include "view/disque_window_etage.h"
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

using W = TDisque_window;

constexpr const char* kConfigurerPage = "Configurer Page";
constexpr std::int32_t kClePointsDeControle = 2235;  // "Afficher les points de contrôles"
constexpr const char* kCleDiagonales = "Afficher les points en diagonales";
constexpr std::int32_t kChaineSupprimerLesGuides = 8230;  // "Supprimer tous les guides ?"
constexpr std::int32_t kUndoNid = 2282;                   // "Ajouter un nid d 'hirondelle"
constexpr std::int32_t kBoutonAide = 996;

TCalque* calque(W& w) { return w.wmsg.col_dessin != nullptr ? w.wmsg.col_dessin->calque_actif() : nullptr; }

// ---- the node marks --------------------------------------------------------------------------

void points_de_controle(W& w, std::int32_t) {
  afficher_les_points_de_controles = !afficher_les_points_de_controles;
  Global_ini_write_boolean(kConfigurerPage, kClePointsDeControle, afficher_les_points_de_controles);
  w.Redraw(-1);
}

// The diagonal crosses on the screen and in the DXF node marks go together.
void diagonales(W& w, std::int32_t) {
  afficher_points_en_diagonales = !afficher_points_en_diagonales;
  croix_diagonales = afficher_points_en_diagonales;
  RegWritePrivateProfileInt(kConfigurerPage, kCleDiagonales, afficher_points_en_diagonales ? 1 : 0);
  w.Redraw(-1);
}

// ---- the first and last element ----------------------------------------------------------------

void premier_ou_dernier(W& w, std::int32_t id) {
  TCalque* c = calque(w);
  if (c == nullptr || c->count() == 0) return;
  if (id == kCmdPremierElement)
    c->select_premier();
  else
    c->select_dernier();
  w.Redraw(-1);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
  w.Invalidate_les_regles();
}

// ---- the guides ------------------------------------------------------------------------------

void guides_changes(W& w) {
  if (dialogue_liste_des_guides != nullptr) dialogue_liste_des_guides->Fill_liste_guides();
  w.Redraw(-1);
  Invalidate_les_panneaux();
}

// The selection's frame; false with nothing selected.
bool cadre_de_la_selection(W& w, TRect& r) {
  TCalque* c = calque(w);
  if (c == nullptr || c->count_sel() == 0) return false;
  c->cherche_le_cadre();
  if (c->rect_select == nullptr) return false;
  r = c->rect_select->rect;
  return true;
}

// The control points of the selected paths, each place once.
std::vector<TPoint> points_choisis(W& w) {
  std::vector<TPoint> r;
  TCalque* c = calque(w);
  if (c == nullptr) return r;
  std::set<std::pair<std::int32_t, std::int32_t>> vus;
  for (const TPoint& p : Points_de_controle_choisis(*c))
    if (vus.insert({p.x, p.y}).second) r.push_back(p);
  return r;
}

void guides_sur(W& w, const std::vector<TPoint>& points) {
  for (const TPoint& p : points) {
    w.add_a_guide(W::TDGuide_vertical, p);
    w.add_a_guide(W::TDGuide_horizontal, p);
  }
  if (!w.wmsg.Guide_visible) w.wmsg.Guide_visible = true;
  guides_changes(w);
}

void guides(W& w, std::int32_t id) {
  twmsg& m = w.wmsg;
  switch (id) {
    case kCmdGuidesVisibles: m.Guide_visible = !m.Guide_visible; break;
    case kCmdGuidesActifs: m.Guide_actif = !m.Guide_actif; break;
    case kCmdGuidesSousLeDocument: m.Guide_dessous = true; break;
    case kCmdGuidesSurLeDocument: m.Guide_dessous = false; break;
    case kCmdGuidesSurLeCadre: {
      TRect r;
      if (!cadre_de_la_selection(w, r)) return;
      return guides_sur(w, {TPoint{r.left, r.top}, TPoint{r.right, r.bottom}});
    }
    case kCmdGuidesSurLeCentre: {
      TRect r;
      if (!cadre_de_la_selection(w, r)) return;
      return guides_sur(w, {TPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2}});
    }
    case kCmdGuidesSurLesPoints: return guides_sur(w, points_choisis(w));
    case kCmdMiniGuidesSurLesPoints: {
      if (m.colec_guide_verticale == nullptr || m.colec_guide_horizontale == nullptr) return;
      for (const TPoint& p : points_choisis(w)) {
        m.colec_guide_verticale->Insert_guide(new T_Mini_Guide(p.x, p.y, W::couleur_des_minis_guides), true);
        m.colec_guide_horizontale->Insert_guide(new T_Mini_Guide(p.x, p.y, W::couleur_des_minis_guides), true);
      }
      m.Guide_visible = true;
      break;
    }
    case kCmdEffacerLesGuides:
      if (MessageBox(w.hwindow, kChaineSupprimerLesGuides, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
      for (Tcollec_guide* g : {m.colec_guide_verticale, m.colec_guide_horizontale, m.colec_guide_anglulaire})
        if (g != nullptr) g->FreeAll();
      break;
    default: return;
  }
  guides_changes(w);
}

// The registration marks of the last selected path: four quarter wedges
// grouped on each of its nodes, one undo step.
void nids_d_hirondelle(W& w, std::int32_t) {
  TCalque* c = calque(w);
  if (c == nullptr || dynamic_cast<Tforme_dessin*>(c->last_selection()) == nullptr) return;
  const std::uint32_t debut = Debut_de_la_construction();
  c->Creer_nest_of_swallow_sur_object(w.hwindow);
  Terminer_avec_un_temps(w, kUndoNid, debut);
}

// ---- the paths ------------------------------------------------------------------------------

constexpr std::int32_t kUndoBezier = 1348;        // "La courbe de Bézier"

// The same as the menu's "Fermer les polygones sélectionnés" and "Ouvrir
// les polygones sélectionnés": one undo step when a path changed.
void fermer_ou_ouvrir(W& w, std::int32_t id) {
  if (id == kCmdFermerLeDessin)
    w.Fermer_les_elements_selectionner();
  else
    w.Ouvrir_les_elements_selectionner();
}

// The kinds and places of a path's nodes, to tell whether a conversion
// changed anything.
std::string noeuds(Tforme_dessin& d) {
  std::string r;
  for (std::int32_t k = 0; k < d.elements->count(); ++k)
    if (TestNode* n = d.elements->noeud(k))
      r += std::string(typeid(*n).name()) + ":" + std::to_string(n->x) + "," + std::to_string(n->y) + ";";
  return r;
}

// The last selected path's circles, ellipses and quarter arcs become
// Bézier curves; a path of another form is left as it is, and records
// nothing.
void arcs_en_bezier(W& w, std::int32_t) {
  TCalque* c = calque(w);
  auto* d = c != nullptr ? dynamic_cast<Tforme_dessin*>(c->last_selection()) : nullptr;
  if (d == nullptr) return;
  const std::string avant = noeuds(*d);
  c->Convertir_en_bezier();
  if (noeuds(*d) == avant) return;
  d->calcul();
  w.Redraw(kUndoBezier);
}

// ---- the sets of panels -----------------------------------------------------------------------


// Each panel whose switch must change goes through its own command, which
// keeps its setting and lays the frame out again.
void ensemble_de_panneaux(W& w, std::int32_t id) {
  for (const Tpanneau_du_cadre& p : Panneaux_du_cadre()) {
    const bool voulu = id == kCmdTousLesPanneaux     ? true
                       : id == kCmdAucunPanneau      ? false
                       : id == kCmdCalquesEtElements ? (p.id == 620 || p.id == 782)
                                                     : (p.id == 637 || p.id == 624);
    if ((w.*p.interrupteur != 0) != voulu) w.Send_Commande(p.id, 0);
  }
}

// ---- the context help ------------------------------------------------------------------------

// Help mode: the next command or click shows its help page instead of
// acting; a second press leaves it.
void aide_contextuelle(W&, std::int32_t) {
  Disque_window_Aide = !Disque_window_Aide;
  if (barre_d_outils_principale != nullptr)
    SendMessageA(barre_d_outils_principale, WMP_CHECKBUTTON, kBoutonAide, Disque_window_Aide ? 1 : 0);
  if (HWND status = Unit_status::Fenetre(); status != nullptr) InvalidateRect(status, nullptr, TRUE);
}

const Tcommande_du_second_etage kCommandes[] = {
    {kCmdPositionsDesPoints, kCmdPositionsDesPoints, points_de_controle},
    {kCmdDiagonalesDesPoints, kCmdDiagonalesDesPoints, diagonales},
    {kCmdPremierElement, kCmdDernierElement, premier_ou_dernier},
    {kCmdGuidesVisibles, kCmdGuidesSurLeCentre, guides},
    {kCmdMiniGuidesSurLesPoints, kCmdMiniGuidesSurLesPoints, guides},
    {kCmdNidsDHirondelle, kCmdNidsDHirondelle, nids_d_hirondelle},
    {kCmdEffacerLesGuides, kCmdEffacerLesGuides, guides},
    {kCmdTousLesPanneaux, kCmdAttributsEtAnnules, ensemble_de_panneaux},
    {kCmdFermerLeDessin, kCmdOuvrirLeDessin, fermer_ou_ouvrir},
    {kCmdArcsEnBezier, kCmdArcsEnBezier, arcs_en_bezier},
    {kCmdAideContextuelle, kCmdAideContextuelle, aide_contextuelle},
};

}  // namespace

std::span<const Tcommande_du_second_etage> Commandes_des_tuiles_et_du_ruban() { return kCommandes; }

void Lire_les_marques_des_points() {
  afficher_points_en_diagonales = RegGetPrivateProfileInt(kConfigurerPage, kCleDiagonales, 0) == 1;
  croix_diagonales = afficher_points_en_diagonales;
}
