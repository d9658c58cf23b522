// The node context menu's operations on the remembered control point: its
// kind, the path split or the point deleted there, guides, a circle or
// squares placed on it, the point snapped to its nearest neighbour, moved
// or named; and the bulges of a rectangle path.
#include <cstdint>
#include <cstring>
#include <limits>
#include <typeinfo>

#include "foundation/relation.h"      // _10mm_to_log_pouce
#include "foundation/wutil_system.h"  // bip
#include "framework/brosses_courantes.h"  // brosse_courante
#include "framework/input_dialog.h"       // TInputDialog
#include "framework/message_box.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/guides.h"  // T_Guide_couleur, Tcollec_guide
#include "model/noeuds_chemin.h"
#include "model/tforme_color.h"  // couleur_pinceau_courante
#include "model/tforme_dessin.h"
#include "foundation/unit_initialisation.h"  // rec_deplacer_un_point
#include "platform/win/dialogs.h"           // IDOK
#include "view/cadre_de_construction.h"
#include "view/dial_points.h"
#include "view/disque_window.h"

namespace {

constexpr std::int32_t kAidePoint = 439;
constexpr std::int32_t kUndoTransformer = 1893;
constexpr std::int32_t kUndoSeparer = 2266;
constexpr std::int32_t kUndoSupprimer = 1599;
constexpr std::int32_t kUndoGuide = 1517;
constexpr std::int32_t kUndoRectangle = 1284;
constexpr std::int32_t kUndoCercle = 1565;
constexpr std::int32_t kUndoJuxtaposer = 2464;
constexpr std::int32_t kUndoDeplacement = 1287;
constexpr std::int32_t kUndoBulles = 2465;
constexpr std::int32_t kQuestionRectangle = 8953;
constexpr COLORREF kCouleurDesGuides = 0x800080;

TestNode* nouveau_noeud(TTypepoint genre, std::int32_t x, std::int32_t y) {
  switch (genre) {
    case TDP_spline: return new splineNode(x, y);
    case TDP_bezier: return new BezierNode(x, y);
    case TDP_quadratic: return new QuadrasplineNode(x, y);
    case TDP_line: return new ligneNode(x, y);
    case TDP_quartier: return new QuarteNode(x, y);
    case TDP_quartier_inverse: return new QuartiNode(x, y);
    case TDP_bomber_inverser: return new bombicerclenode(x, y);
    case TDP_bomber: return new bombecerclenode(x, y);
    case TDP_demi_circle: return new demicerclenode(x, y);
  }
  return new ligneNode(x, y);
}

// The number of characters of a UTF-8 text.
std::size_t caracteres(const char* t) {
  std::size_t n = 0;
  for (; *t != 0; ++t)
    if ((static_cast<unsigned char>(*t) & 0xC0) != 0x80) ++n;
  return n;
}

// The node at index i replaced by `n` (the old one freed).
void remplacer(elementlist* e, std::int32_t i, TestNode* n) {
  e->atinsert(i, n);
  e->atfree(i + 1);
}

// The remembered node a point command works on, its path and its index
// in the path (-1 when the node is no longer in it).
struct Tpoint_de_la_commande {
  TestNode* p = nullptr;
  Tforme_dessin* d = nullptr;
  std::int32_t i = -1;
};
// What a point command does when no point is remembered.
enum class Tsans_point { silence, bip };
// The remembered node of a point command; `p` nil when the command does
// not run: in help mode (the click shows the command's help) or with no
// point remembered (a beep when `sans_point` asks for it).
Tpoint_de_la_commande Point_de_la_commande(TDisque_window& w, Tsans_point sans_point) {
  Tpoint_de_la_commande c;
  if (w.is_aide_context(kAidePoint)) return {};
  if (w.Point_memorise(c.p, c.d, c.i)) return c;
  if (sans_point == Tsans_point::bip) bip();
  return {};
}
}  // namespace

TTypepoint Genre_du_point_de_la_commande(std::int32_t id) {
  switch (id) {
    case 9448: return TDP_spline;
    case 9449: return TDP_quadratic;
    case 9450: return TDP_bezier;
    case 9452: return TDP_quartier;
    case 9453: return TDP_quartier_inverse;
    case 10363: return TDP_bomber_inverser;
    case 10364: return TDP_bomber;
    case 10365: return TDP_demi_circle;
    default: return TDP_line;
  }
}

bool TDisque_window::Point_memorise(TestNode*& point, Tforme_dessin*& chemin, std::int32_t& index) {
  point = memorisation_du_point_selectionner;
  chemin = memorisation_de_la_forme_selectionner;
  index = -1;
  if (point == nullptr || chemin == nullptr) return false;
  // A path deleted since the menu was shown is no longer in the layer: its
  // remembered references are not followed.
  TCalque* c = calque_actif();
  if (c == nullptr || c->IndexOf(chemin) < 0) {
    point = nullptr;
    chemin = nullptr;
    return false;
  }
  index = chemin->elements->IndexOf(point);
  return true;
}

void TDisque_window::Transformer_ce_point_par(TTypepoint genre) {
  auto [p, d, i] = Point_de_la_commande(*this, Tsans_point::silence);
  if (p == nullptr || i < 0) return;
  TestNode* n = nouveau_noeud(genre, p->x, p->y);
  n->Set_name(p->relational_name);
  remplacer(d->elements.get(), i, n);
  memorisation_du_point_selectionner = n;
  d->calcul();
  Invalidate();
  Redraw(kUndoTransformer);
}

void TDisque_window::Separer_ce_chemin_en_deux() {
  auto [p, d, i] = Point_de_la_commande(*this, Tsans_point::bip);
  if (p == nullptr) return;
  TCalque* c = calque_actif();
  if (c != nullptr && i >= 0) {
    elementlist* e = d->elements.get();
    // The split point stays in both paths; its name, which names one point
    // of the drawing, stays with the first.
    c->Ds_Start_path(d->x + p->x, d->y + p->y);
    Tforme_dessin* nouveau = c->Ds_chemin();
    for (std::int32_t k = i + 1; k < e->count(); ++k) {
      TestNode* n = e->noeud(k);
      if (n == nullptr) continue;
      auto* copie = static_cast<TestNode*>(n->Clone());
      copie->x = n->x - p->x;
      copie->y = n->y - p->y;
      copie->Set_name(n->relational_name);  // the points moved keep their names
      nouveau->elements->insert(copie);
    }
    nouveau->calcul();
    for (std::int32_t k = e->count() - 1; k > i; --k) e->atfree(k);
    c->Ds_Add_ce_chemin();
    c->Ds_Oublier_le_chemin();
    d->calcul();
  }
  Redraw(kUndoSeparer);
}

void TDisque_window::Supprimer_un_point_de_controle_de_chemin() {
  auto [p, d, i] = Point_de_la_commande(*this, Tsans_point::silence);
  if (p == nullptr || !Est_exactement<Tforme_dessin>(d) || i < 0) return;
  elementlist* e = d->elements.get();
  if (i > 0) {
    e->atfree(i);
  } else if (e->count() > 1) {
    TestNode* suivant = e->noeud(1);
    p->x = suivant->x;
    p->y = suivant->y;
    e->atfree(1);
  }
  d->calcul();
  memorisation_du_point_selectionner = nullptr;
  memorisation_de_la_forme_selectionner = nullptr;
  Redraw(kUndoSupprimer);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::Ajouter_deux_guides_sur_ce_point() {
  auto [p, d, i] = Point_de_la_commande(*this, Tsans_point::silence);
  if (p == nullptr) return;
  const std::int32_t X = d->x + p->x, Y = d->y + p->y;
  if (wmsg.colec_guide_horizontale != nullptr)
    wmsg.colec_guide_horizontale->Insert_guide(new T_Guide_couleur(Y, kCouleurDesGuides, true), false);
  if (wmsg.colec_guide_verticale != nullptr)
    wmsg.colec_guide_verticale->Insert_guide(new T_Guide_couleur(X, kCouleurDesGuides, true), false);
  Redraw(kUndoGuide);
}

void TDisque_window::Ajouter_un_rectangle_sur_ce_point() {
  auto [p, d, i] = Point_de_la_commande(*this, Tsans_point::silence);
  if (p == nullptr) return;
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  const std::int32_t X = d->x + p->x, Y = d->y + p->y;
  const std::int32_t a = _10mm_to_log_pouce(80), s = _10mm_to_log_pouce(160), b = _10mm_to_log_pouce(40);
  c->Ds_Start_path(X - a, Y - a);
  c->Ds_Add_rectangle(s, s, true);
  c->Ds_Set_stroke_color(couleur_pinceau_courante);
  c->Ds_Set_Fill_color(brosse_courante.lbColor);
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Redraw(-1);
  if (MessageBox(hwindow, kQuestionRectangle, kBoiteQuestion) == kReponseOui) {
    c->Ds_Start_path(X - b, Y - b);
    c->Ds_Add_rectangle(a, a, true);
    c->Ds_Set_stroke_color(brosse_courante.lbColor ^ 0xFFFFFFu);
    c->Ds_Set_Fill_color(couleur_pinceau_courante ^ 0xFFFFFFu);
    c->Ds_Add_ce_chemin();
    c->Ds_Oublier_le_chemin();
  }
  Redraw(kUndoRectangle);
}

void TDisque_window::Ajouter_un_cercle_sur_ce_point() {
  auto [p, d, i] = Point_de_la_commande(*this, Tsans_point::bip);
  if (p == nullptr) return;
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  c->Ds_Start_path(d->x + p->x, d->y + p->y);
  c->Ds_Add_cercle_elem(_10mm_to_log_pouce(80));
  c->Ds_Set_stroke_color(couleur_pinceau_courante);
  c->Ds_Set_Fill_color(brosse_courante.lbColor);
  c->Ds_Close_path();
  c->Ds_Add_ce_chemin();
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoCercle);
}

void TDisque_window::Popup_juxtaposer_avec_le_plus_proche() {
  auto [p, d, i] = Point_de_la_commande(*this, Tsans_point::bip);
  if (p == nullptr) return;
  // The other nodes of the same path, from its start; the nearer one kept.
  TestNode* choisi = nullptr;
  double meilleure = std::numeric_limits<double>::infinity();
  for (std::int32_t k = 0; k < d->elements->count(); ++k) {
    TestNode* n = d->elements->noeud(k);
    if (n == nullptr || n == p || typeid(*n) == typeid(polyNode)) continue;
    const double l = n->Distance(p);
    if (l < meilleure) {
      meilleure = l;
      choisi = n;
    }
  }
  if (choisi == nullptr) return;
  p->x = choisi->x;
  p->y = choisi->y;
  d->calcul();
  Redraw(kUndoJuxtaposer);
}

void TDisque_window::Move_the_current_plot() {
  auto [p, d, i] = Point_de_la_commande(*this, Tsans_point::bip);
  if (p == nullptr) return;
  {
    TDialog_deplacer_un_point dialogue(this);
    if (dialogue.Execdialog(hwindow) != IDOK) return;
  }
  // The dialog may have let a command run meanwhile: the point is looked up again.
  if (!Point_memorise(p, d, i)) return;
  const TRec_deplacer_un_point& r = rec_deplacer_un_point;
  if (r.check_decalage) {
    p->deplace(_10mm_to_log_pouce(r.decalage_x), _10mm_to_log_pouce(r.decalage_y));
  } else if (r.check_positionner) {
    p->x = _10mm_to_log_pouce(r.position_x) - d->x;
    p->y = _10mm_to_log_pouce(r.position_y) - d->y;
  }
  d->calcul();
  Redraw(kUndoDeplacement);
}

void TDisque_window::Get_a_name_to_the_current_plot() {
  auto [p, d, i] = Point_de_la_commande(*this, Tsans_point::bip);
  if (p == nullptr) return;
  // Room for one character more than a name takes, so that a name too long shows as such.
  char texte[136] = {};
  std::strncpy(texte, p->relational_name, sizeof texte - 1);
  TInputDialog dialogue(this, "Nom du point", "Donner un nom a ce point", nullptr, texte, sizeof texte, nullptr, 0,
                        false, false, false);
  if (dialogue.Execdialog(hwindow) != IDOK) return;
  // A name the point cannot hold whole (32 characters, or accented ones
  // past its 32 bytes) is refused rather than cut.
  if (caracteres(texte) >= 32 || std::strlen(texte) >= sizeof p->relational_name) {
    bip();
    return;
  }
  p->Set_name(texte);
  Set_dirty();
  Selection_changer(true, T_afficher, T_Set_dirty);
  Invalidate();
}

void TDisque_window::Popup_bulles_aux_rectangles(bool quatre) {
  TCalque* c = Commencer_la_construction(*this, -1);
  if (c == nullptr) return;
  auto* d = dynamic_cast<Tforme_dessin*>(c->last_selection());
  if (!Est_exactement<Tforme_dessin>(d) || d->elements->count() < 5) return;
  elementlist* e = d->elements.get();
  auto bulle = [e](std::int32_t i, bool bombee) {
    TestNode* n = e->noeud(i);
    if (n == nullptr) return;
    TestNode* b = bombee ? static_cast<TestNode*>(new bombecerclenode(n->x, n->y))
                         : static_cast<TestNode*>(new bombicerclenode(n->x, n->y));
    remplacer(e, i, b);
  };
  if (quatre) {
    bulle(1, true);
    bulle(2, false);
    bulle(3, false);
    bulle(4, true);
  } else {
    bulle(2, false);
    bulle(4, true);
  }
  d->calcul();
  Redraw(kUndoBulles);
}
