#include "view/outils.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/wutil_system.h"         // bip
#include "framework/wbase.h"                    // TWinbase
#include "model/guides.h"                       // Tcollec_guide, T_Guide_couleur
#include "platform/win/caret.h"                 // HideCaret
#include "platform/win/win.h"                   // InvalidateRect, PostMessageA
#include "shell/trec_pref.h"                     // edit_taille_point_controle
#include "shell/wregles_fwd.h"                  // my_dptolp
#include "view/disque_window_aide.h"            // Disque_window_Aide
#include "view/disque_window_base_services.h"  // outil_actif_du_dessin

TOutils::TOutils(TWinbase* owner, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                 std::int32_t message, std::uint16_t help)
    : Trectangle(x, y, x + w, y + h), imessage(message), helpid(help), Parent(owner) {}

void TOutils::clic(HWND palette, twmsg& ev) {
  const bool dedans = ev.point.x >= rect.left && ev.point.x < rect.right && ev.point.y >= rect.top &&
                      ev.point.y < rect.bottom;
  if (dedans) {
    if (Disque_window_Aide) return;  // the palette shows the tool's help page
    if (actif) return;
    actif = true;
    depla = TSur_rien;
    if (palette != nullptr) InvalidateRect(palette, nullptr, FALSE);
    outil_activer(ev);
  } else if (actif) {
    actif = false;
    depla = TSur_rien;
    if (palette != nullptr) InvalidateRect(palette, nullptr, FALSE);
    outil_desactiver();
  }
}

void TOutils::down(twmsg& ev) {
  souris_appuyer = true;
  deja = false;
  grid(ev, ev.point);
  vrai_point_depart = ev.point;
  point_depart = ev.point;
  point_actuel = TPoint{0x0FFFFFFF, 0x0FFFFFFF};
  const std::int32_t i = indice_du_compteur();
  if (i >= 0 && i < 8) ++compteur_des_outils[i];
}
void TOutils::up(twmsg&) { souris_appuyer = false; }
void TOutils::move(twmsg& ev) {
  curseur_de_la_classe(ev.receiver, Disque_window_Aide ? "HELP2_CURSOR" : nullptr);
  if (Disque_window_Aide) return;
  Is_soft_shift_select(ev);
}
void TOutils::moveup(twmsg&) { souris_appuyer = false; }
void TOutils::movedown(twmsg& ev) { move(ev); }
void TOutils::dblclic(twmsg&) {}
void TOutils::middle(twmsg&) {}
enum_outils TOutils::Enum() { return outil_rien; }
void TOutils::right_clic(twmsg&) {}
void TOutils::set_caret(twmsg& ev) {
  if (!ev.caret) return;
  ev.caret = 0;
  if (ev.receiver != nullptr) HideCaret(ev.receiver);
}
void TOutils::outil_activer(twmsg&) {}
void TOutils::outil_desactiver() {}
void TOutils::Show(std::int32_t) {}
bool TOutils::bool_ajoute_context_menu(twmsg&, HMENU, Tforme_dessin*) { return true; }
void TOutils::Effacer_clip_art(twmsg&) {}
bool TOutils::Is_the_arrow() { return false; }

// ---- Ttool_drawing -------------------------------------------------------------------

Ttool_drawing::~Ttool_drawing() {
  if (actif != nullptr) outil_actif_du_dessin = Etat_outil_actif{};
}

TOutils* Ttool_drawing::Ajouter(std::unique_ptr<TOutils> outil) {
  TOutils* t = outil.get();
  t->proprietaire = this;
  col.push_back(std::move(outil));
  if (actif == nullptr) Set_actif(t);
  return t;
}

void Ttool_drawing::Set_actif(TOutils* outil) {
  for (auto& t : col) t->actif = t.get() == outil;
  actif = outil;
  suivre_l_etat_du_courant();
}

void Ttool_drawing::suivre_l_etat_du_courant() {
  outil_actif_du_dessin.est_outil_fleche = actif != nullptr && actif->Is_the_arrow();
  outil_actif_du_dessin.souris_appuyer = actif != nullptr && actif->souris_appuyer;
}

namespace {
// The guide of the collection near c (twips), by its first coordinate.
bool aimanter(Tcollec_guide* guides, HWND fenetre, std::int32_t& c) {
  if (guides == nullptr) return false;
  auto* g = dynamic_cast<T_Guide_couleur*>(guides->cherche_guide(fenetre, c, true));
  if (g == nullptr) return false;
  c = g->pos;
  return true;
}
}  // namespace

void Ttool_drawing::mydptolp(twmsg& ev) {
  TPoint p{std::int16_t(LOWORD(ev.msg.LParam)), std::int16_t(HIWORD(ev.msg.LParam))};
  my_dptolp(ev.receiver, &p, 1);
  if (ev.Guide_actif) {
    aimanter(ev.colec_guide_verticale, ev.receiver, p.x);
    aimanter(ev.colec_guide_horizontale, ev.receiver, p.y);
  }
  ev.point = p;
  // The handle reach in twips of this view: half the control-point size.
  TPoint t[2] = {{0, 0}, {std::max<std::int32_t>(2, trec_pref.edit_taille_point_controle), 0}};
  my_dptolp(ev.receiver, t, 2);
  const std::int32_t cote = std::abs(t[1].x - t[0].x);
  if (ev.receiver != nullptr && cote > 0) {
    taille_poignee_2_vue = std::max<std::int32_t>(1, cote / 2);
    taille_poignee_vue = std::max<std::int32_t>(1, cote * 5 / 16);
  }
}

void Ttool_drawing::tape_char(twmsg& ev) {
  if (actif != nullptr) actif->tape_char(ev);
}
bool Ttool_drawing::tape_syschar(twmsg& ev) { return actif != nullptr && actif->tape_syschar(ev); }

void Ttool_drawing::Outil_right_clic(twmsg& ev) {
  for (auto& t : col) {
    const TRect& r = t->rect;
    if (ev.point.x >= r.left && ev.point.x < r.right && ev.point.y >= r.top && ev.point.y < r.bottom) {
      t->right_clic(ev);
      return;
    }
  }
}

void Ttool_drawing::down(twmsg& ev) {
  mydptolp(ev);
  if (actif != nullptr) actif->down(ev);
  suivre_l_etat_du_courant();
}
void Ttool_drawing::move(twmsg& ev, bool) {
  mydptolp(ev);
  if (actif != nullptr) actif->move(ev);
}
void Ttool_drawing::movedown(twmsg& ev) {
  mydptolp(ev);
  if (actif == nullptr) return;
  ev.status = std::uint16_t(actif->imessage);
  actif->movedown(ev);
}
void Ttool_drawing::moveup(twmsg& ev) {
  mydptolp(ev);
  if (actif != nullptr) actif->moveup(ev);
  suivre_l_etat_du_courant();
}
void Ttool_drawing::up(twmsg& ev) {
  mydptolp(ev);
  if (actif != nullptr) actif->up(ev);
  suivre_l_etat_du_courant();
}
void Ttool_drawing::dblclic(twmsg& ev) {
  mydptolp(ev);
  if (actif == nullptr) return;
  ev.status = std::uint16_t(actif->imessage);
  actif->dblclic(ev);
}

void Ttool_drawing::Outil_Down(twmsg& ev) {
  TOutils* avant = actif;
  for (auto& t : col) t->clic(nullptr, ev);
  actif = nullptr;
  for (auto& t : col)
    if (t->actif) actif = t.get();
  if (actif == nullptr) actif = avant;  // a click beside every cell keeps the current tool
  if (actif != nullptr) actif->actif = true;
  suivre_l_etat_du_courant();
}

void Ttool_drawing::Effacer_clip_art(twmsg& ev) {
  if (actif != nullptr) actif->Effacer_clip_art(ev);
}

void TOutils::ouvrir_le_dialogue(twmsg& ev, bool& ouvert, std::uint32_t commande) {
  if (ouvert) {
    bip();
    return;
  }
  ouvert = true;
  if (ev.receiver != nullptr) SendMessageA(ev.receiver, WM_COMMAND, commande, 0);
  ouvert = false;
}
