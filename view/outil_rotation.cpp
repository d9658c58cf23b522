// The deformation tools' base and the rotation tool.

#include "view/outil_rotation.h"
#include "view/cadre_sans_limite.h"  // kSansLimite

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <typeinfo>
#include <utility>
#include <vector>

#include "foundation/contient.h"      // contient
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"  // rnd
#include "foundation/utile.h"         // angle_radian
#include "foundation/wutil.h"         // Real_to_pchar_format
#include "view/dialogues_de_la_vue.h"  // Show_dialog_rotation
#include "foundation/wutil_system.h"  // bip
#include "framework/wbase.h"          // FindWindow
#include "model/col_plan.h"
#include "model/deformation_list.h"
#include "model/deformations.h"
#include "model/tforme_dessin.h"
#include "model/tool_defaults.h"
#include "model/wformes.h"
#include "model/wformes2.h"  // tforme_groupe, tforme_Interpolation
#include "model/tforme_buffer.h"
#include "model/tforme_textes.h"  // tforme_text, tforme_ligne
#include "model/tformedk.h"       // tformedk_nucleaire, tformedb_arbo
#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "bitmap/traitements_photo.h"  // rotation_reussie
#include "framework/message_box.h"
#include "view/outil_fleche_glisser.h"  // Appliquer_les_regles
#include "platform/gdi/gdi.h"
#include "platform/system/clock.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"
#include "platform/win/win.h"
#include "framework/disque_window_aide.h"
#include "framework/help_pages.h"  // Curseur_du_programme
#include "framework/status_line.h"
#include "view/centre_de_controle_state.h"  // Actualiser_le_centre_de_controle
#include "view/disque_window_base.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {
constexpr WPARAM kMK_SHIFT = 0x0004;
constexpr WPARAM kMK_CONTROL = 0x0008;

constexpr std::uint16_t kPasFaite = 8363;  // "Cette opération ne s'est pas faite."

template <class T>
bool est(const TForme* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}

// The kinds whose rotation of the chosen axis is taken out at the press and
// replaced by the new one at the release (the angle goes on from the old).
bool rotation_remplacee(const TForme* f) {
  return est<Tforme_dessin>(f) || est<tforme_text>(f) || est<tforme_ligne>(f) || est<tforme_groupe>(f);
}

// Turns a picture by `angle`, the corners filled white; false (and the
// message) when it could not be turned: the picture is then as it was.
bool tourner_l_image(HWND w, Tforme_TBitMap& b, double angle) {
  std::int32_t coeurs = 1;
  b.do_rotation(w, angle, 0xFFFFFF, true, true, false, false, false, 0, true, false, false, false, coeurs, 0, 0, 0, 0);
  if (!rotation_reussie) MessageBox(w, kPasFaite, MB_ICONERROR);
  return rotation_reussie;
}

// The drawing window's redraw (-1: repaint and refresh the auxiliary views
// only; a code: also record the undo step it names).
void redessiner(HWND w, std::int32_t code) {
  if (auto* f = dynamic_cast<TDisque_window_base*>(FindWindow(w))) f->Redraw(code);
}

// A group hands a rotation to its members (its own list stays empty): the
// rotation the tool gave it is, in every member that keeps deformations, the
// last plane rotation, the same in all of them. Empty when the members carry
// none in common, or when one of them keeps no deformation of its own.
void rotations_des_membres(TForme* f, std::vector<std::pair<TForme*, rotation*>>& r, bool& commune) {
  auto* g = dynamic_cast<tforme_groupe*>(f);
  if (g != nullptr && dynamic_cast<tforme_buffer*>(f) == nullptr) {
    for (std::int32_t i = 0; commune && i < g->nombre_de_membres(); ++i)
      if (TForme* m = g->membre(i)) rotations_des_membres(m, r, commune);
    return;
  }
  rotation* derniere = nullptr;
  for (std::int32_t i = 0; f->deforme != nullptr && i < f->deforme->count(); ++i)
    if (auto* d = dynamic_cast<rotation*>(f->deforme->at_deform(i)); d != nullptr && typeid(*d) == typeid(rotation))
      derniere = d;
  if (derniere == nullptr || (!r.empty() && (derniere->x != r.front().second->x || derniere->y != r.front().second->y ||
                                             derniere->valeur != r.front().second->valeur))) {
    commune = false;
    return;
  }
  r.emplace_back(f, derniere);
}

std::vector<std::pair<TForme*, rotation*>> rotation_du_groupe(TForme* groupe) {
  std::vector<std::pair<TForme*, rotation*>> r;
  bool commune = true;
  rotations_des_membres(groupe, r, commune);
  if (!commune) r.clear();
  return r;
}

TForme* sous_le_point(TCalque* c, TPoint p, std::int32_t* index = nullptr) {
  if (c == nullptr) return nullptr;
  for (std::int32_t i = c->count() - 1; i >= 0; --i) {
    TForme* f = c->forme(i);
    if (f != nullptr && contient(f->rect, p)) {
      if (index != nullptr) *index = i;
      return f;
    }
  }
  return nullptr;
}
}  // namespace

std::string Libelle_de_la_rotation(double angle) {
  char degres[64];
  Real_to_pchar_format(angle * 180 / M_PI, degres, 3, 1);  // the system's decimal separator
  return platform::string_table_text(1292) + " " + degres + "°";
}

// ---- deformation base ---------------------------------------------------------------

void toutil_deform::move(twmsg& ev) {
  survoler(ev);
  const std::uint16_t propre = std::uint16_t(imessage & 0xFFFF);
  if (Disque_window_Aide || (ev.status == propre && !indication_montree_)) return;
  indication_montree_ = ev.status != propre;
  if (HWND s = Unit_status::Fenetre()) SendMessageA(s, WM_ROZO_STATUS_TOOLS, WPARAM(ev.status), 0);
}

void toutil_deform::survoler(twmsg& ev) {
  if (Disque_window_Aide) {
    curseur_de_la_classe(ev.receiver, "HELP2_CURSOR");
    return;
  }
  const bool rotation = typeid(*this) == typeid(Toutil_rotation);
  if (!deformation_ok(ev)) {
    TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
    if (rotation && sous_le_point(c, ev.point) != nullptr) {
      curseur_de_la_classe(ev.receiver, "CURSOR_SELECTION");
      return;
    }
    curseur_de_la_classe(ev.receiver, "NO_MOVE_CURSOR");
    ev.status = 492;
    return;
  }
  // The rotation cursor shows at once; the class cursor, which the next
  // move brings back first, tells whether a handle is under the pointer.
  if (rotation) SetCursor(Curseur_du_programme("CURSOR_ROTATION"));
  depla = sur_select(ev);
  const HCURSOR classe = LoadCursorA(nullptr, depla == TSur_rien ? IDC_ARROW : IDC_SIZEALL);
  if (ev.receiver != nullptr) SetClassLongPtrA(ev.receiver, GCL_HCURSOR, LONG_PTR(classe));
  if (depla == TSur_rien) return;
  if ((depla == TSur_centre || depla == TSur_sphere) && ev.col_dessin != nullptr) {
    adeform = ev.col_dessin->sur_quel_def(ev.point, Enum());
    if (depla == TSur_sphere)
      ev.status = 521;
    else
      movestatus(ev);
  }
}

void toutil_deform::movestatus(twmsg&) { box(GetFocus(), "Erreur abstract dans Outildef.move_status"); }

bool toutil_deform::tape_syschar(twmsg& ev) {
  if (ev.msg.WParam != 46 || (depla != TSur_centre && depla != TSur_sphere)) return false;
  my_invalidaterect(ev);
  if (ev.col_dessin != nullptr) {
    TForme* f = ev.col_dessin->last_selection();
    if (f != nullptr && adeform != nullptr && f->deforme->IndexOf(adeform) >= 0) {
      f->reset_deformation(adeform);  // taken out: ours to free
      delete adeform;
    }
    adeform = nullptr;
    ev.col_dessin->sel_calcul();
    ev.col_dessin->cherche_le_cadre();
  }
  my_invalidaterect(ev);
  depla = TSur_rien;
  SetCursor(LoadCursorA(nullptr, IDC_SIZEALL));
  return false;
}

// ---- rotation -----------------------------------------------------------------------------

Toutil_rotation::~Toutil_rotation() {
  liberer_le_clone();
  oublier();
}

void Toutil_rotation::liberer_le_clone() {
  delete aformeclone;
  aformeclone = nullptr;
}

bool Toutil_rotation::deformation_ok(twmsg& ev) {
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr || !c->selection_pleine()) return false;
  aforme = c->last_selection();
  liberer_le_clone();
  // A bare parametric figure has no geometry of its own to turn.
  return aforme != nullptr && typeid(*aforme) != typeid(tformedk) && c->count_sel() == 1;
}

void Toutil_rotation::set_rect_rotation(const TRect& r) {
  const TPoint p[5] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}, {r.left, r.top}};
  for (int i = 0; i < 5; ++i) tabpt1[i] = p[i];
}

void Toutil_rotation::rotation_par_pas(twmsg& ev) {
  if ((ev.msg.WParam & kMK_SHIFT) == 0) return;
  const Trec_rotation& o = ppr.Rec_rotation;
  double pas = 1;
  if (o.pas_5) pas = 5;
  if (o.pas_10) pas = 10;
  if (o.pas_15) pas = 15;
  angle = pas * std::nearbyint(angle * 180 / M_PI / pas) * M_PI / 180;
}

std::unique_ptr<Tdeform> Toutil_rotation::deformation_choisie(TForme* parent, const TRect& r) const {
  const Trec_rotation& o = ppr.Rec_rotation;
  auto* p = dynamic_cast<tforme_color*>(parent);
  if (o.sur_x) return std::make_unique<tangage>(p, rx, ry, angle, std::int32_t(ppr.Rec_rotation.perspective));
  if (o.sur_y) return std::make_unique<roulis>(p, rx, ry, angle, std::int32_t(ppr.Rec_rotation.perspective));
  return std::make_unique<rotation>(p, rx, ry, angle, r);
}

void Toutil_rotation::down(twmsg& ev) {
  TOutils::down(ev);
  // A gesture that never ended (its release went elsewhere): what it took
  // out is lost with it, its element may be gone.
  oublier();
  ok = false;
  bouger = false;
  if (!deformation_ok(ev)) {
    TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
    if (c == nullptr) return;
    count_nb_selected = c->count();
    std::int32_t i = -1;
    if (sous_le_point(c, ev.point, &i) == nullptr) return;
    c->vide_selection();
    c->addindex(i);
    redessiner(ev.receiver, -1);
    curseur_de_la_classe(ev.receiver, "CURSOR_ROTATION");
    if (!deformation_ok(ev)) return;
  }
  // The last deformation of the chosen axis the element carries.
  const Trec_rotation& o = ppr.Rec_rotation;
  adeform = nullptr;
  for (std::int32_t i = 0; aforme->deforme != nullptr && i < aforme->deforme->count(); ++i) {
    Tdeform* d = aforme->deforme->at_deform(i);
    if (d == nullptr) continue;
    const std::type_info& k = typeid(*d);
    if ((o.sur_x && k == typeid(tangage)) || (o.sur_y && k == typeid(roulis)) ||
        (!o.sur_x && !o.sur_y && k == typeid(rotation)))
      adeform = d;
  }
  ok = true;
  ev.col_dessin->cherche_le_cadre();
  if (adeform != nullptr) {
    if (auto* r = dynamic_cast<rotation*>(adeform)) set_rect_rotation(r->rect);
    rx = adeform->x;
    ry = adeform->y;
    if (depla == TSur_centre) return;
    angle_depart = angle_radian(rx, ry, ev.point.x, ev.point.y) - adeform->valeur;
    if (rotation_remplacee(aforme)) {
      const double avant = adeform->valeur;
      // Taken out until the release: kept when the gesture makes a copy or
      // turns nothing.
      retirer(aforme, adeform);
      adeform = nullptr;
      depla = TSur_rien;
      aformeclone = dynamic_cast<TForme*>(aforme->Clone());
      angle = avant;
    } else {
      depla = TSur_sur_rotation;
      angle = 100000.0;
      set_rect_rotation(aforme->rect);
    }
    return;
  }
  if (est<tforme_groupe>(aforme)) {
    // A group's earlier turn, kept by its members, is replaced as a path's
    // would be: the angle goes on from it instead of piling up.
    const auto membres = rotation_du_groupe(aforme);
    if (!membres.empty()) {
      const rotation* r = membres.front().second;
      set_rect_rotation(r->rect);
      rx = r->x;
      ry = r->y;
      angle = r->valeur;
      angle_depart = angle_radian(rx, ry, ev.point.x, ev.point.y) - angle;
      for (auto& [m, d] : membres) retirer(m, d);
      aforme->calcul();
      depla = TSur_rien;
      aformeclone = dynamic_cast<TForme*>(aforme->Clone());
      return;
    }
  }
  const TRect cadre = ev.col_dessin->rect_select->rect;
  set_rect_rotation(cadre);
  if (auto* l = dynamic_cast<tforme_ligne*>(aforme)) {
    // A text line turns about its own corner, as its rotation field does.
    rx = l->position.x;
    ry = l->position.y;
  } else {
    rx = (cadre.left + cadre.right) / 2;
    ry = (cadre.top + cadre.bottom) / 2;
  }
  angle_depart = angle_radian(rx, ry, ev.point.x, ev.point.y);
  angle = 0;
  depla = TSur_rien;
  if (auto* d = dynamic_cast<Tforme_dessin*>(aforme)) {
    auto* essai = dynamic_cast<Tforme_dessin*>(d->Clone());
    if (essai != nullptr && essai->do_rotation(rx, ry, 0.0, false, false)) aformeclone = essai;
    else delete essai;
  } else if (est<tforme_text>(aforme) || est<tforme_ligne>(aforme) || est<tforme_groupe>(aforme) ||
             est<tforme_buffer>(aforme)) {
    aformeclone = dynamic_cast<TForme*>(aforme->Clone());
  }
}

void Toutil_rotation::movedown(twmsg& ev) {
  if (!ok) return;
  bouger = true;
  double a = angle;
  if (aformeclone == nullptr && depla == TSur_centre) {
    rx = ev.point.x;
    ry = ev.point.y;
  } else {
    a = angle_radian(rx, ry, ev.point.x, ev.point.y) - angle_depart;
    while (a < 0) a += 2 * M_PI;
  }
  const double avant = angle;
  angle = a;
  rotation_par_pas(ev);
  a = angle;
  angle = avant;
  ev.status = 522;
  if (a == angle && depla != TSur_centre) return;
  if (depla != TSur_centre) angle = a;
  HDC dc = getdc(ev);
  if (deja)
    dessin(dc);
  else
    deja = true;
  if (aformeclone != nullptr) {
    liberer_le_clone();
    aformeclone = dynamic_cast<TForme*>(aforme->Clone());
    if (auto* d = dynamic_cast<Tforme_dessin*>(aformeclone)) {
      if (d->do_rotation(rx, ry, angle, false, false)) {
        d->calcul();
      } else {
        liberer_le_clone();
      }
    } else if (est<tforme_text>(aformeclone)) {
      std::unique_ptr<Tdeform> r = deformation_choisie(aformeclone, aforme->rect);
      aformeclone->set_deformation(r.get());
      aformeclone->calcul();
    } else if (est<tforme_ligne>(aformeclone)) {
      aformeclone->do_rotation(ev.receiver, angle, false);
    } else if (aformeclone != nullptr) {
      // A group hands the rotation to its members and a dot buffer moves its
      // dots by it: turning them again by do_rotation would show twice the
      // angle the release gives.
      aformeclone->deforme->FreeAll();
      std::unique_ptr<Tdeform> r = std::make_unique<rotation>(dynamic_cast<tforme_color*>(aformeclone), rx, ry, angle,
                                                             aforme->rect);
      aformeclone->set_deformation(r.get());
      aformeclone->calcul();
    }
  }
  if (aformeclone == nullptr) {
    T2DPOINT p[5];
    for (int i = 0; i < 5; ++i) p[i] = T2DPOINT{tabpt1[i].x, tabpt1[i].y};
    std::unique_ptr<Tdeform> d = deformation_choisie(nullptr, kSansLimite);
    std::int32_t index = 0, total = 5;
    d->fait(p, 5, &index, &total);
    for (int i = 0; i < 5; ++i) tabpt2[i] = TPoint{p[i].x, p[i].y};
  }
  dessin(dc);
  releasedc(ev, dc);
  // The second screen and the satellite follow the turn.
  if (auto* w = dynamic_cast<TDisque_window_base*>(FindWindow(ev.receiver))) w->Invalide_une_fenetre_supplementaire(true);
  if (ev.receiver != nullptr)
    PostMessageA(ev.receiver, WM_ROZO_STATUS_ROTATION, WPARAM(rnd(angle * 1800 / M_PI) % 3600), 0);
  // The control centre shows the angle while the tool turns.
  Actualiser_le_centre_de_controle();
}

void Toutil_rotation::dessin(HDC dc) {
  if (dc == nullptr) return;
  try {
    if (aformeclone != nullptr) {
      TRect tout = kSansLimite;
      aformeclone->_paint(dc, &tout);
    } else {
      POINT p[5];
      for (int i = 0; i < 5; ++i) p[i] = POINT{tabpt2[i].x, tabpt2[i].y};
      Polyline(dc, p, 5);
    }
  } catch (...) {
    // A preview that cannot paint is skipped.
    static bool deja_dit = false;  // it would fail again at every move
    if (!deja_dit) Signaler_l_echec("Dessin de l'aperçu de la rotation");
    deja_dit = true;
  }
}

void Toutil_rotation::up(twmsg& ev) {
  TOutils::up(ev);
  // A click turned nothing: the rotation taken out at the press goes back.
  if (!retirees_.empty()) {
    remettre();
    if (ev.col_dessin != nullptr) ev.col_dessin->cherche_le_cadre();
  }
  if (bouger) return;
  TCalque* c = ev.col_dessin != nullptr ? ev.col_dessin->calque_actif() : nullptr;
  if (c == nullptr || sous_le_point(c, ev.point) != nullptr) return;
  my_invalidaterect(ev);
  c->vide_selection();
  redessiner(ev.receiver, -1);
}

bool Toutil_rotation::tourner_l_element(twmsg& ev, TForme* f, const TRect& cadre) {
  if (auto* n = dynamic_cast<tformedk_nucleaire*>(f)) {
    n->do_rotation(rx, ry, angle, false, false);
    n->calcul();
  } else if (auto* arbre = dynamic_cast<tformedb_arbo*>(f)) {
    arbre->Should_be_offseted_by_this_angle = rnd(angle * 180 / M_PI);
    arbre->calcul();
  } else if (est<tforme_ligne>(f) || dynamic_cast<tforme_Interpolation*>(f) != nullptr) {
    f->do_rotation(ev.receiver, angle, false);
  } else if (auto* image = dynamic_cast<Tforme_TBitMap*>(f)) {
    // A deformation means nothing to a picture: its pixels are turned.
    return tourner_l_image(ev.receiver, *image, angle);
  } else if (est<tforme_groupe>(f)) {
    std::unique_ptr<Tdeform> r = std::make_unique<rotation>(dynamic_cast<tforme_color*>(f), rx, ry, angle, f->rect);
    f->set_deformation(r.get());
    f->calcul();
  } else if (dynamic_cast<Tforme_dessin*>(f) != nullptr && (ppr.Rec_rotation.sur_x || ppr.Rec_rotation.sur_y)) {
    std::unique_ptr<Tdeform> r = deformation_choisie(nullptr, cadre);
    f->set_deformation(r.get());
    f->calcul();
  } else {
    // f is the drawing's only selected element here.
    std::unique_ptr<Tdeform> r = deformation_choisie(nullptr, cadre);
    ev.col_dessin->deforme(r.get());
  }
  return true;
}

bool Toutil_rotation::tourner(twmsg& ev, const TRect& cadre) {
  if (depla == TSur_centre && adeform != nullptr) {
    adeform->x = rx;
    adeform->y = ry;
    aforme->calcul();
    return true;
  }
  if (depla == TSur_sur_rotation && adeform != nullptr) {
    adeform->valeur = angle;
    aforme->calcul();
    return true;
  }
  return tourner_l_element(ev, aforme, cadre);
}

namespace {

// The drawing sweeps out its empty elements (a text with no characters) as
// soon as the selection is set again: an empty copy would be deleted under
// the tool's hands right after going in, so none is made.
bool copie_a_garder(TForme*& copie) {
  if (copie == nullptr) return false;
  if (!copie->vide()) return true;
  delete copie;
  copie = nullptr;
  return false;
}

}  // namespace

bool Toutil_rotation::copie_tournee(twmsg& ev, const TRect& cadre) {
  tcol_plan* d = ev.col_dessin;
  if (depla == TSur_rien) {
    auto* copie = dynamic_cast<TForme*>(aforme->Clone());
    if (!copie_a_garder(copie)) return false;
    // A picture is turned before it goes in: a copy that cannot turn is not
    // added.
    auto* image = dynamic_cast<Tforme_TBitMap*>(copie);
    if (image != nullptr && !tourner_l_image(ev.receiver, *image, angle)) {
      delete copie;
      return false;
    }
    Inserer_dans_le_dessin(d, copie);
    d->vide_toutes_les_selections();
    d->select_dernier();
    if (image != nullptr) return true;
    auto* chemin = dynamic_cast<Tforme_dessin*>(copie);
    if (chemin != nullptr && chemin->do_rotation(rx, ry, angle, false, false)) {
      chemin->calcul();
      return true;
    }
    // The copy turns as the element itself would.
    return tourner_l_element(ev, copie, cadre);
  }
  if (depla == TSur_sur_rotation && adeform != nullptr) {
    const double avant = adeform->valeur;
    adeform->valeur = angle;
    auto* copie = dynamic_cast<TForme*>(aforme->Clone());
    adeform->valeur = avant;
    if (!copie_a_garder(copie)) return false;
    Inserer_dans_le_dessin(d, copie);
    d->vide_toutes_les_selections();
    d->select_dernier();
    copie->calcul();
    return true;
  }
  return false;  // moving a centre makes no copy
}

void Toutil_rotation::retirer(TForme* f, Tdeform* d) {
  retirees_.push_back(Retiree{f, d, f->deforme->IndexOf(d)});
  f->reset_deformation(d);
}

void Toutil_rotation::remettre() {
  for (auto i = retirees_.rbegin(); i != retirees_.rend(); ++i) {
    const std::int32_t n = i->forme->deforme->count();
    i->forme->deforme->atinsert(std::clamp(i->index, 0, n), i->d);
    i->forme->calcul();
  }
  retirees_.clear();
  if (aforme != nullptr) aforme->calcul();
}

void Toutil_rotation::oublier() {
  for (const Retiree& r : retirees_) delete r.d;
  retirees_.clear();
}

void Toutil_rotation::moveup(twmsg& ev) {
  TOutils::moveup(ev);
  if (!ok || ev.col_dessin == nullptr) return;
  tcol_plan* d = ev.col_dessin;
  deja = false;
  const std::int64_t t0 = std::int64_t(GetTickCount64());
  HDC dc = getdc(ev);
  dessin(dc);
  releasedc(ev, dc);
  if (ev.receiver != nullptr) PostMessageA(ev.receiver, WM_ROZO_STATUS_ROTATION, 8000, 0);
  my_invalidaterect(ev);
  const TRect cadre = d->rect_select->rect;
  const bool copie = (ev.msg.WParam & kMK_CONTROL) != 0;
  const bool fait = copie ? copie_tournee(ev, cadre) : tourner(ev, cadre);
  // The rotation the new one replaces is dropped; a copy or a failed turn
  // leaves the element as it was.
  if (fait && !copie)
    oublier();
  else
    remettre();
  liberer_le_clone();
  d->cherche_le_cadre();
  my_invalidaterect(ev);
  // Named points follow the turned element by their rules.
  Appliquer_les_regles(ev);
  // Nothing turned, nothing to undo.
  if (!fait) return;
  const std::string libelle = Libelle_de_la_rotation(angle);
  d->Annul_Action_avec_une_chaine_et_a_time(libelle, std::int64_t(GetTickCount64()) - t0, TK_Afficher_le_temps);
  Unit_status::Show_string(libelle);
  if (ev.receiver != nullptr) SetTimer(ev.receiver, 7, 4321, nullptr);
  // The step above is the rotation's one: the redraw records none of its own.
  redessiner(ev.receiver, -1);
}

void Toutil_rotation::right_clic(twmsg& ev) {
  if (bool_dial_open) {
    bip();
    return;
  }
  bool_dial_open = true;
  if (dialogues_de_la_vue != nullptr) dialogues_de_la_vue->Show_dialog_rotation(ev.receiver);
  bool_dial_open = false;
}

bool Toutil_rotation::bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) {
  TOutils::bool_ajoute_context_menu(ev, menu, forme);
  if (menu != nullptr) wutil::Appendmenu(menu, MF_STRING, 708, platform::string_table_text(10005).c_str());
  return true;
}

void toutil_deform::oublier_les_elements() {
  TOutils::oublier_les_elements();
  adeform = nullptr;
}

void Toutil_rotation::oublier_les_elements() {
  toutil_deform::oublier_les_elements();
  // The rotations taken out at the press were the tool's: their elements
  // are gone, so they go too.
  oublier();
  liberer_le_clone();
  aforme = nullptr;
  ok = false;
  bouger = false;
}
