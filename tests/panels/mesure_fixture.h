#pragma once
// A drawing window in a frame for the measuring and history panels: the
// active layer filled through the layer's drawing interface, the panels
// made on demand, the frame freed with everything in it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/k_derodez.h"   // unite_affichage
#include "foundation/trec_pref.h"
#include "framework/window_list.h"  // TListe_des_fenetres
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window_fixture.h"

namespace mesure {

class FenetreDeMesure : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    unite_ = unite_affichage;
    varlen_ = trec_pref.bool_Options_a_varlen_cochers_par_default;
    zorid_ = trec_pref.bool_Options_a_zorid_cochers_par_default;
    limite_ = trec_pref.int_edit_limiter_les_annuler;
    position_ = trec_pref.scroll_nb_annuler.Position;
    unite_affichage = TCorrd_Centimetre;
    trec_pref.bool_Options_a_varlen_cochers_par_default = 0;
    trec_pref.bool_Options_a_zorid_cochers_par_default = 0;
    vue::garder_cent_annulations();
    liste_ = std::make_unique<TListe_des_fenetres>();
    cadre_ = new Twindow(nullptr, "Zizire", 0, 0, 1200, 800, false, false, nullptr, -1);
    ShowWindow(cadre_->hwindow, SW_SHOW);
    auto* d = fenetre.release();
    Disque_window = d;
    d->Creer_la_fenetre(cadre_);
    fenetre.reset(d);
  }
  void TearDown() override {
    HWND f = cadre_->hwindow;
    fenetre.release();  // freed with its window
    DestroyWindow(f);
    platform::run_until_idle();
    liste_.reset();
    Disque_window = nullptr;
    unite_affichage = unite_;
    trec_pref.bool_Options_a_varlen_cochers_par_default = varlen_;
    trec_pref.bool_Options_a_zorid_cochers_par_default = zorid_;
    trec_pref.int_edit_limiter_les_annuler = limite_;
    trec_pref.scroll_nb_annuler.Position = position_;
    FenetreTest::TearDown();
  }
  tcol_plan* dessin() { return Disque_window->wmsg.col_dessin; }
  TCalque* calque() { return dessin()->Get_calque_actif(); }
  // A closed square path of side `cote` twips at (x, y).
  Tforme_dessin* carre(std::int32_t x, std::int32_t y, std::int32_t cote) {
    TCalque* c = calque();
    c->Ds_Start_path(x, y);
    c->Ds_Add_ligne(cote, 0);
    c->Ds_Add_ligne(cote, cote);
    c->Ds_Add_ligne(0, cote);
    c->Ds_Add_ligne(0, 0);
    c->Ds_Close_path();
    c->Ds_Add_ce_chemin();
    return c->Ds_chemin();
  }
  // An open polyline of three segments.
  Tforme_dessin* polyligne(std::int32_t x, std::int32_t y) {
    TCalque* c = calque();
    c->Ds_Start_path(x, y);
    c->Ds_Add_ligne(1440, 0);
    c->Ds_Add_ligne(1440, 1440);
    c->Ds_Add_ligne(2880, 1440);
    c->Ds_Add_ce_chemin();
    return c->Ds_chemin();
  }
  Tforme_dessin* segment(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
    TCalque* c = calque();
    c->Ds_Start_path(x, y);
    c->Ds_Add_ligne(dx, dy);
    c->Ds_Add_ce_chemin();
    return c->Ds_chemin();
  }
  Tforme_dessin* cercle(std::int32_t x, std::int32_t y, std::int32_t r) {
    TCalque* c = calque();
    c->Ds_Start_path(x, y);
    c->Ds_Add_cercle_elem(r);
    c->Ds_Add_ce_chemin();
    return c->Ds_chemin();
  }
  // A panel of the frame at (0, 0) sized l x h, shown.
  template <class P>
  P* panneau(const char* titre, std::int32_t l, std::int32_t h) {
    auto* p = new P(cadre_, titre);  // freed with its window
    MoveWindow(p->hwindow, 0, 0, l, h, TRUE);
    ShowWindow(p->hwindow, SW_SHOW);
    return p;
  }
  static LPARAM point(std::int32_t x, std::int32_t y) { return LPARAM(MAKELPARAM(x, y)); }
  // A key held or let go, as the windows see it once its message is served.
  static void tenir(int vk) {
    platform::key_down(vk);
    platform::run_until_idle();
  }
  static void lacher(int vk) {
    platform::key_up(vk);
    platform::run_until_idle();
  }

  std::unique_ptr<TListe_des_fenetres> liste_;
  Twindow* cadre_ = nullptr;
  t_coordonne unite_ = TCorrd_Centimetre;
  LongBool varlen_ = 0, zorid_ = 0;
  std::int32_t limite_ = 0, position_ = 0;
};

}  // namespace mesure
