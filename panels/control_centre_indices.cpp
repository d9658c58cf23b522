// The index bubble's commands of the control centre: leader thickness,
// arrow angle and size (menus), colour of each part (pop-up chooser or
// colour dialog), and the leader and small bubble placed on one side.
#include <cmath>
#include <string>
#include <typeinfo>

#include "foundation/pascal_math.h"    // rnd
#include "foundation/relation.h"       // _10mm_to_log_pouce
#include "foundation/touches.h"  // touche
#include "foundation/u_file_select.h"  // Affiche_le_dialogue_des_couleur_window
#include "framework/color_chooser.h"   // creer_fenetre_surgisante_couleur
#include "framework/wmain_services.h"  // MainWindow_calque_actif, MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"            // elementlist
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"       // tforme_ligne
#include "model/tformedk.h"            // tformedk_demisphere
#include "model/wformes2.h"            // Tforme_indice
#include "panels/wpanelattr.h"         // Panneau_des_attributs
#include "panels/control_centre.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {


// The selected index bubble: the last selected element of the active
// layer when it is exactly one; nil otherwise.
Tforme_indice* indice_selectionne() {
  TCalque* calque = MainWindow_calque_actif();
  TForme* e = calque != nullptr ? calque->last_selection() : nullptr;
  // The class must match exactly, so a derived class does not count as an index bubble; the null
  // test before it keeps typeid from throwing.
  if (e == nullptr || typeid(*e) != typeid(Tforme_indice)) return nullptr;
  auto* i = static_cast<Tforme_indice*>(e);
  // A bubble without its group is treated as no selection. The helpers below rely on this and use
  // i->groupe without testing it.
  return i->groupe != nullptr ? i : nullptr;
}

// There is no range check here, so callers compare the member count first. A member that is not a
// TForme comes back as nil.
TForme* membre(Tforme_indice* i, std::int32_t k) { return dynamic_cast<TForme*>(i->groupe->at(k)); }

// Accepts the exact class only, and accepts nil, so calls can be chained on the result of membre
// without a test in between.
Tforme_dessin* chemin(TForme* f) {
  return f != nullptr && typeid(*f) == typeid(Tforme_dessin) ? static_cast<Tforme_dessin*>(f) : nullptr;
}
bool hemisphere(TForme* f) { return f != nullptr && typeid(*f) == typeid(tformedk_demisphere); }

// The leader: member 3 of four, member 2 of three, a path; nil otherwise.
Tforme_dessin* filet_de(Tforme_indice* i) {
  // A bubble of two members has no leader, so the thickness, angle and size commands leave it
  // alone. With three members the last one may be a text line instead of a path; chemin then gives
  // nil as well.
  const std::int32_t n = i->groupe->count();
  if (n == 4) return chemin(membre(i, 3));
  if (n == 3) return chemin(membre(i, 2));
  return nullptr;
}

void invalider_la_selection() {
  if (Disque_window_services() != nullptr) Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(false, false);
}

// Builds a menu of consecutive values at the mouse position. Each item's id is base + value, so
// the bases and bounds given here must agree with the id ranges decoded in Commande_d_indice. The
// choice comes back to the window as a WM_COMMAND.
void menu(HWND fenetre, std::int32_t premier, std::int32_t dernier, std::int32_t base, const std::string& suffixe) {
  HMENU m = CreatePopupMenu();
  for (std::int32_t i = premier; i <= dernier; ++i)
    wutil::Appendmenu(m, MF_STRING, UINT_PTR(base + i), (std::to_string(i) + suffixe).c_str());
  POINT c{0, 0};
  GetCursorPos(&c);
  TrackPopupMenu(m, TPM_LEFTBUTTON, c.x, c.y, 0, fenetre, nullptr);
  DestroyMenu(m);
}

// The member whose colour part `partie` sets, and whether the dialog must
// open even when the pop-up was asked; nil when the bubble has none.
TForme* membre_de_la_partie(Tforme_indice* i, std::uint8_t partie, bool& dialogue_force) {
  // The role of a member depends on how many the group holds: with four, the small bubble comes
  // first and shifts the big one to index 1. A change in the order of the members has to be
  // repeated in each case below and in filet_de.
  const std::int32_t n = i->groupe->count();
  dialogue_force = false;
  switch (partie) {
    case 0:  // big bubble
      // With two members only a path is accepted as the big bubble; with three or four a
      // hemisphere is accepted too.
      if (n == 2) return chemin(membre(i, 0));
      if (n == 3) return chemin(membre(i, 0)) != nullptr || hemisphere(membre(i, 0)) ? membre(i, 0) : nullptr;
      if (n == 4) return chemin(membre(i, 1)) != nullptr || hemisphere(membre(i, 1)) ? membre(i, 1) : nullptr;
      return nullptr;
    case 1:  // small bubble
      return n == 4 ? membre(i, 0) : nullptr;
    case 2: {  // number
      TForme* t = nullptr;
      if (n == 2) t = membre(i, 1);
      if (n == 3) {
        // With three members the number is the last one if that is a text line. Otherwise the last
        // is taken to be something else, such as the leader, and the number is looked for at index
        // 1; that second layout forces the dialog.
        t = dynamic_cast<tforme_ligne*>(membre(i, 2)) != nullptr ? membre(i, 2) : membre(i, 1);
        dialogue_force = t == membre(i, 1);
      }
      if (n == 4) t = membre(i, 2);
      return dynamic_cast<tforme_ligne*>(t) != nullptr ? t : nullptr;
    }
    case 3:  // arrow
      // Arrow and thread are the same path object; colorier tells them apart by the field it
      // writes. For the arrow of a three-member bubble the dialog is forced.
      dialogue_force = n == 3;
      return filet_de(i);
    case 4:  // thread
      return filet_de(i);
    default:
      return nullptr;
  }
}

// The colour stored in the part's field; true when stored.
bool colorier(Tforme_indice* i, std::uint8_t partie, COLORREF c) {
  bool force = false;
  TForme* m = membre_de_la_partie(i, partie, force);
  if (m == nullptr) return false;
  // The arrow's colour belongs to the path's cotation data, so Calcul_cotation runs before the
  // general calcul. The casts here are valid because filet_de returns nothing but an exact
  // Tforme_dessin.
  if (partie == 3) {
    auto* f = static_cast<Tforme_dessin*>(m);
    f->cotation.une_couleur_bien_choisie = c;
    f->Calcul_cotation();
  } else if (partie == 4) {
    static_cast<Tforme_dessin*>(m)->couleur_pinceau = c;
  } else {
    m->brush1.lbColor = c;
  }
  // The part is recalculated before the bubble that contains it; the other methods that modify a
  // part keep this order.
  m->calcul();
  i->calcul();
  return true;
}

}  // namespace

// Returns true as soon as the id belongs to the index bubble, even if the selection made the
// action do nothing. False means the id is not one of these commands.
bool TWindowControle::Commande_d_indice(std::int32_t id) {
  switch (id) {
    case 9920: Determiner_l_epaisseur_du_filet(); return true;
    case 9880: Determiner_l_angle_des_fleches(); return true;
    case 9850: Determiner_la_dimension_de_la_fleche(); return true;
    // Colour commands come in pairs: false asks for the colour dialog, true for the pop-up
    // chooser.
    case 9528: Determiner_la_couleur_de_la_grosse_bulle(false); return true;
    case 9534: Determiner_la_couleur_de_la_grosse_bulle(true); return true;
    case 9529: Determiner_la_couleur_de_la_petite_bulle(false); return true;
    case 9536: Determiner_la_couleur_de_la_petite_bulle(true); return true;
    case 9530: Determiner_la_couleur_du_numero_de_l_indice(false); return true;
    case 9537: Determiner_la_couleur_du_numero_de_l_indice(true); return true;
    case 9531: Determiner_la_couleur_de_la_fleche(false); return true;
    case 9538: Determiner_la_couleur_de_la_fleche(true); return true;
    case 9532: Determiner_la_couleur_du_filet(false); return true;
    case 9539: Determiner_la_couleur_du_filet(true); return true;
    case 9526: Placer_la_bulle_de_phong_au_nord(); return true;
    case 9527: Placer_la_bulle_de_phong_au_sud(); return true;
    case 9525: Placer_la_bulle_de_phong_a_l_est(); return true;
    case 9524: Placer_la_bulle_de_phong_a_l_ouest(); return true;
    default: break;
  }
  // The offset is the thickness itself in tenths of a millimetre: id 9932 gives 12, that is 1.2
  // mm. The id 9920, which opens the menu, is handled above and lies outside the range.
  if (id >= 9921 && id <= 9950) {
    Appliquer_l_epaisseur_du_filet(id - 9920);
    return true;
  }
  // The menu numbers its items from base 9880 with values 5 to 30, but the offset is taken from
  // 9885, so the method receives 0 to 25 and adds the 5 back. Choosing 15 degrees sends 9895,
  // passes 10 and stores 15.
  if (id >= 9885 && id <= 9910) {
    Appliquer_l_angulary_de_la_fleche(id - 9885);
    return true;
  }
  // Same shift as for the angle: 8 mm sends 9858 and passes 3, which the method turns back into 80
  // tenths of a millimetre.
  if (id >= 9855 && id <= 9870) {
    Appliquer_la_dimension_de_la_fleche(id - 9855);
    return true;
  }
  return false;
}

void TWindowControle::Determiner_l_epaisseur_du_filet() { menu(hwindow, 1, 30, 9920, "/10 mm"); }
void TWindowControle::Determiner_l_angle_des_fleches() { menu(hwindow, 5, 30, 9880, " °"); }
void TWindowControle::Determiner_la_dimension_de_la_fleche() { menu(hwindow, 5, 20, 9850, " mm"); }

void TWindowControle::Appliquer_l_epaisseur_du_filet(std::int32_t dixiemes) {
  Tforme_indice* i = indice_selectionne();
  Tforme_dessin* f = i != nullptr ? filet_de(i) : nullptr;
  if (f == nullptr) return;
  // Both thickness fields receive the same converted value, so they stay equal after this command.
  f->epaisseur = f->epaisseur_went = _10mm_to_log_pouce(dixiemes);
  f->calcul();
  i->calcul();
  invalider_la_selection();
}

void TWindowControle::Appliquer_l_angulary_de_la_fleche(std::int32_t a) {
  Tforme_indice* i = indice_selectionne();
  Tforme_dessin* f = i != nullptr ? filet_de(i) : nullptr;
  if (f == nullptr) return;
  f->cotation.cota_angle = a + 5;
  f->calcul();
  i->calcul();
  invalider_la_selection();
  // The attributes panel, when there is one, is given the new angle so that it shows the same
  // value as the drawing.
  if (twpanelattr* p = Panneau_des_attributs()) p->set_value_angle_de_cotation(f->cotation.cota_angle);
}

void TWindowControle::Appliquer_la_dimension_de_la_fleche(std::int32_t k) {
  Tforme_indice* i = indice_selectionne();
  Tforme_dessin* f = i != nullptr ? filet_de(i) : nullptr;
  if (f == nullptr) return;
  // k counts whole millimetres above 5, and the conversion takes tenths: k = 3 gives 10 * 3 + 50 =
  // 80, so 8 mm.
  f->cotation.cota_taille = _10mm_to_log_pouce(10 * k + 50);
  f->calcul();
  i->calcul();
  if (i->groupe->count() == 4)
    invalider_la_selection();
  else if (Disque_window_services() != nullptr)
    Disque_window_services()->Redraw(-1);
}

void TWindowControle::Determiner_la_couleur_de_l_indice(std::uint8_t partie, bool surgissante) {
  Tforme_indice* i = indice_selectionne();
  if (i == nullptr) return;
  bool force = false;
  // Checked before any window opens, so the user is not asked for a colour that the bubble has no
  // part to receive.
  if (membre_de_la_partie(i, partie, force) == nullptr) return;
  if (surgissante && !force) {
    // The pop-up answers later, through Appliquer_la_couleur_de_l_indice, which knows the part
    // only from this field. It must be set before the chooser is created.
    cible_couleur_indice = partie;
    auto* p = creer_fenetre_surgisante_couleur(this, touche(VK_SHIFT) || touche(VK_CONTROL), false);
    // Only the thread's chooser is kept in my_color_picker; for the other parts the pointer is
    // dropped here.
    if (partie == 4) my_color_picker = p;
    return;
  }
  COLORREF c = 0;
  HWND proprietaire = Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : hwindow;
  if (!Affiche_le_dialogue_des_couleur_window(proprietaire, c)) return;  // cancelled: nothing changes
  if (!colorier(i, partie, c)) return;
  invalider_la_selection();
  if (Disque_window_services() != nullptr && Disque_window_services()->wmsg.col_dessin != nullptr) {
    Disque_window_services()->Set_dirty();
    Disque_window_services()->wmsg.col_dessin->Annul_Action(1290, TK_Afficher_le_temps);
  }
  MainWindow_selection_changer();
}

// The selection and the part are looked up again, since either may have changed while the pop-up
// was open. The result is false when the bubble or the part is no longer there, and nothing is
// then recorded.
bool TWindowControle::Appliquer_la_couleur_de_l_indice(COLORREF couleur) {
  Tforme_indice* i = indice_selectionne();
  if (i == nullptr || !colorier(i, cible_couleur_indice, couleur)) return false;
  // One undo step "La couleur", as the colour dialog's answer records.
  auto* w = Disque_window_services();
  if (i->groupe->count() == 3) {
    invalider_la_selection();
    if (w != nullptr && w->wmsg.col_dessin != nullptr) {
      w->Set_dirty();
      w->wmsg.col_dessin->Annul_Action(1290, TK_Afficher_le_temps);
    }
    MainWindow_selection_changer();
  } else if (w != nullptr) {
    w->Redraw(1290);  // repaints, announces and records the step
  }
  return true;
}

// dx and dy give the side as one step along an axis and multiply every distance below. The leader,
// and the small bubble if there is one, are moved around the big bubble, which stays where it is.
void TWindowControle::Placer_la_bulle_de_phong(std::int32_t dx, std::int32_t dy) {
  Tforme_indice* i = indice_selectionne();
  if (i == nullptr) return;
  // The old area is invalidated before anything moves and the new one at the end; without this
  // first call the former position might not be repainted.
  invalider_la_selection();
  const std::int32_t n = i->groupe->count();
  // The radius of a bubble drawn as a path is the distance of its node 1 from the path's own
  // origin, or 0 if that node does not exist.
  auto rayon_du_chemin = [](Tforme_dessin* d) {
    TestNode* b = d->elements->noeud(1);
    return b != nullptr ? b->Distance_de_ce_point_a_zero() : 0.0;
  };
  // The leader is rebuilt, not stretched: its old nodes are freed, then a zero point and one end
  // point are added. The end point is relative to x and y, so moving the origin carries the whole
  // line.
  auto filet = [&](Tforme_dessin* f, std::int32_t x, std::int32_t y, std::int32_t longueur) {
    f->x = x;
    f->y = y;
    f->elements->FreeAll();
    f->elements->add_point_zero();
    f->elements->add_ligne(longueur * dx, longueur * dy);
    f->calcul();
  };
  bool place = false;
  if (n == 3) {
    Tforme_dessin* f = chemin(membre(i, 2));
    TForme* b = membre(i, 0);
    if (f != nullptr && chemin(b) != nullptr) {
      auto* d = chemin(b);
      const std::int32_t R = rnd(rayon_du_chemin(d));
      // The leader starts on the rim and is three radii long. For a centre at (500, 300), R = 100
      // and a step of (1, 0), it runs from (600, 300) to (900, 300).
      filet(f, d->x + R * dx, d->y + R * dy, 3 * R);
      place = true;
    } else if (f != nullptr && hemisphere(b)) {
      auto* h = static_cast<tformedk_demisphere*>(b);
      filet(f, h->x + h->r * dx, h->y + h->r * dy, 3 * h->r);
      place = true;
    }
  } else if (n == 4) {
    Tforme_dessin* f = chemin(membre(i, 3));
    TForme* petite = membre(i, 0);
    TForme* grande = membre(i, 1);
    if (f != nullptr && hemisphere(petite) && hemisphere(grande)) {
      auto* G = static_cast<tformedk_demisphere*>(grande);
      auto* P = static_cast<tformedk_demisphere*>(petite);
      // The small bubble is centred on the big one's rim, and the leader starts at its far edge.
      // With radii 100 and 30 the small centre lies 100 away, the leader starts at 130 and is 300
      // long.
      P->x = G->x + G->r * dx;
      P->y = G->y + G->r * dy;
      P->calcul();
      filet(f, G->x + (G->r + P->r) * dx, G->y + (G->r + P->r) * dy, 3 * G->r);
      place = true;
    } else if (f != nullptr && chemin(petite) != nullptr && chemin(grande) != nullptr) {
      auto* G = chemin(grande);
      auto* P = chemin(petite);
      const std::int32_t R = rnd(rayon_du_chemin(G));
      P->x = G->x + R * dx;
      P->y = G->y + R * dy;
      P->calcul();
      const double rho = rayon_du_chemin(P);
      // The sum is rounded once, after adding the unrounded small radius. Here the leader's length
      // is twice this offset: R = 100 and rho = 30 give a start at 130 and a length of 260.
      const std::int32_t e = rnd(R + rho);
      filet(f, G->x + e * dx, G->y + e * dy, 2 * e);
      place = true;
    }
  }
  // Reached with false when the members fit none of the layouts above; nothing has been moved
  // then, so the bubble needs no recalculation.
  if (!place) return;
  i->calcul();
  invalider_la_selection();
}
