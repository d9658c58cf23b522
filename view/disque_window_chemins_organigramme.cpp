// Flow charts built outward from an element: the pop-up of symbols posted
// by the arrow tool's direction handles, the symbol placed beside the
// reference on the side of the handle, and its junction arrow.
#include <algorithm>
#include <cstdint>

#include "foundation/wutil_menu.h"    // wutil::Appendmenu, SetMenuItemBitmaps
#include "foundation/wutil_system.h"  // Cursor_Bouge_DE_Rien
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/outil_fleche_etat.h"  // outil_fleche_cote_organigramme
#include "view/outils.h"             // Ttool_drawing

// Builds a symbol the size of the selected element next to it, through the active layer's Ds_ path
// calls. The pop-up sends its choice to the window as a command, and organigramme turns such an id
// into a shape, on the side held in outil_fleche_cote_organigramme. The flag below is shared: the
// pop-up shows it as a tick, Relier_avec_des_jonctions flips it and organigramme reads it before
// drawing the arrow.
bool relier_avec_des_jonctions = true;

namespace {

constexpr std::int32_t kGauche = 40, kHaut = 41, kDroite = 42, kBas = 43;

}  // namespace

void TDisque_window::Organigramme_creer_popup() {
  HMENU m = CreatePopupMenu();
  struct Tentree {
    UINT id;
    const char* texte;
    HBITMAP image;
  };
  Ttool_drawing* o = window_outils.get();
  const Tentree entrees[] = {
      {10622, "Placer un Rectangle", o != nullptr ? o->bitmap_rectangle : nullptr},
      {10623, "Placer un rectangle à coins arrondis", o != nullptr ? o->bitmap_recarond : nullptr},
      {10624, "Placer le Symbole Début / Fin", o != nullptr ? o->bitmap_debut_fin : nullptr},
      {10621, "Placer une ellipse", o != nullptr ? o->bitmap_cercle : nullptr},
      {10625, "Placer un losange", o != nullptr ? o->bitmap_losange : nullptr},
      {10626, "Placer un triangle équilatéral", o != nullptr ? o->bitmap_triangle : nullptr},
  };
  for (const Tentree& e : entrees) {
    wutil::Appendmenu(m, MF_STRING, e.id, e.texte);
    // The item has to be in the menu already, being looked up by its id. DestroyMenu does not free
    // these bitmaps, so the tools keep theirs.
    if (e.image != nullptr) wutil::SetMenuItemBitmaps(m, e.id, MF_BYCOMMAND, e.image, e.image);
  }
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING | (relier_avec_des_jonctions ? MF_CHECKED : MF_UNCHECKED), 10629,
                    "Relier avec des jonctions");
  POINT p{};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TDisque_window::Relier_avec_des_jonctions() { relier_avec_des_jonctions = !relier_avec_des_jonctions; }

void TDisque_window::organigramme(std::int32_t id) {
  TCalque* c = wmsg.col_dessin != nullptr ? wmsg.col_dessin->Get_calque_actif() : nullptr;
  if (c == nullptr) return;
  TForme* R = c->first_selection();
  const std::int32_t cote = outil_fleche_cote_organigramme;
  // Without a reference or a handle pressed there is no side to build on.
  if (R == nullptr || cote < kGauche || cote > kBas) return;
  const std::int32_t e = R->epaisseur;
  // The bounds lose one stroke thickness, half on each side: 210 wide with a stroke of 10 gives W
  // = 200.
  const std::int32_t W = R->la_largeur() - e, H = R->la_hauteur() - e;
  const std::int32_t w2 = W / 2, h2 = H / 2;
  const std::int32_t cx = R->get_millieu_x(), cy = R->get_millieu_y();
  const std::uint32_t pinceau = R->couleur_pinceau, fond = R->brush1.lbColor;
  const bool ferme = R->is_fermer();
  // Centre of the new symbol, a full W or H beyond the reference's edge. With rect.left = 500 and
  // W = 200 it falls at 300, so the symbol spans 200 to 400 and leaves a gap of 100.
  TPoint ancre{};
  switch (cote) {
    case kGauche: ancre = {R->rect.left - W, cy}; break;
    case kHaut: ancre = {cx, R->rect.top - H}; break;
    case kDroite: ancre = {R->rect.right + W, cy}; break;
    default: ancre = {cx, R->rect.bottom + H}; break;
  }
  auto terminaison = [&]() {
    c->Ds_Set_Stroke(e);
    c->Ds_Set_stroke_color(pinceau);
    if (ferme) {
      c->Ds_Set_Fill_color(fond);
      c->Ds_Close_path();
    }
    c->Ds_Clean_tag_cotation();
    c->Ds_Add_ce_chemin();
    c->Ds_Oublier_le_chemin();
    c->select_dernier();
  };
  // Writes the cotation fields on the path under construction, so it must run after Ds_Start_path
  // and before that path is forgotten.
  auto terminaison_avec_une_pointe = [&]() {
    c->Ds_Clean_tag_cotation();
    Tforme_dessin* j = c->Ds_chemin();
    T_forme_cotation& q = j->cotation;
    q.debut = 0;
    q.fin = 1;
    q.bool_check_ferme = q.bool_check_colore = q.bool_check_incurver = -1;
    q.cota_taille = 1024;
    q.cota_angle = 18;
    c->Ds_Set_stroke_color(pinceau);
    c->Ds_Add_ce_chemin();
    c->Ds_Oublier_le_chemin();
  };
  // The arrow stops half a stroke short of the new outline, where its line begins: 95 long for W =
  // 200 and e = 10. It is added before the symbol, so that the symbol is the last shape when
  // terminaison calls select_dernier.
  if (relier_avec_des_jonctions) {
    switch (cote) {
      case kGauche: c->Ds_Start_path(R->rect.left, cy), c->Ds_add_connectHoriNode(e / 2 - w2, 0); break;
      case kHaut: c->Ds_Start_path(cx, R->rect.top), c->Ds_add_connectVertiNode(0, e / 2 - h2); break;
      case kDroite: c->Ds_Start_path(R->rect.right, cy), c->Ds_add_connectHoriNode(w2 - e / 2, 0); break;
      default: c->Ds_Start_path(cx, R->rect.bottom), c->Ds_add_connectVertiNode(0, h2 - e / 2); break;
    }
    terminaison_avec_une_pointe();
  }
  const std::int32_t X0 = ancre.x, Y0 = ancre.y;
  bool construit = true;
  switch (id) {
    // Offsets count from the path's start, not from the previous point, so (0, 0) returns to the
    // start in each of these shapes.
    case 10621:
      c->Ds_Start_path(X0, Y0 - h2);
      c->Ds_Add_Quart(w2, h2);
      c->Ds_Add_Quart(0, H);
      c->Ds_Add_Quart(-w2, h2);
      c->Ds_Add_Quart(0, 0);
      break;
    case 10622:
      c->Ds_Start_path(X0 - w2, Y0 - h2);
      c->Ds_Add_ligne(W, 0);
      c->Ds_Add_ligne(W, H);
      c->Ds_Add_ligne(0, H);
      c->Ds_Add_ligne(0, 0);
      break;
    case 10623: {
      // The path starts after the top left corner, which puts the left side at -r. With W = 200
      // and H = 100, r is 25 and the first corner goes from (150, 0) to (175, 25).
      const std::int32_t r = std::min(W, H) / 4;
      c->Ds_Start_path(X0 - w2 + r, Y0 - h2);
      c->Ds_Add_ligne(W - 2 * r, 0);
      c->Ds_Add_Quart(W - r, r);
      c->Ds_Add_ligne(W - r, H - r);
      c->Ds_Add_Quart(W - 2 * r, H);
      c->Ds_Add_ligne(0, H);
      c->Ds_Add_Quart(-r, H - r);
      c->Ds_Add_ligne(-r, r);
      c->Ds_Add_Quart(0, 0);
      break;
    }
    case 10624:
      // Starts at the bottom left of the straight part, which is W - H long; the two ends are half
      // circles of diameter H.
      c->Ds_Start_path(X0 - w2 + h2, Y0 + h2);
      c->Ds_Add_ligne(W - H, 0);
      c->Ds_add_demi_cercle_element(W - H, -H);
      c->Ds_Add_ligne(0, -H);
      c->Ds_add_demi_cercle_element(0, 0);
      break;
    case 10625:
      c->Ds_Start_path(X0, Y0 - h2);
      c->Ds_Add_ligne(w2, h2);
      c->Ds_Add_ligne(0, H);
      c->Ds_Add_ligne(-w2, h2);
      c->Ds_Add_ligne(0, 0);
      break;
    case 10626:
      c->Ds_Start_path(X0, Y0 - h2);
      c->Ds_Add_ligne(w2, H);
      c->Ds_Add_ligne(-w2, H);
      c->Ds_Add_ligne(0, 0);
      break;
    default: construit = false; break;
  }
  if (construit) terminaison();
  Redraw(-1);
  Cursor_Bouge_DE_Rien();
}
