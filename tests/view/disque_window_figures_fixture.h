#pragma once
// The frame of the tests of the drawing window's figure commands: the
// window of the view tests with undo steps recorded, the program's window
// list (the dialogs need it), scripted answers that must all be used, a
// status line to read, path shapes made of straight nodes, and the node
// mark switches and current fill put back.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/kv_ini.h"  // afficher_les_points_de_controles
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"  // elementlist
#include "model/tforme_color.h"  // brosse_courante
#include "model/tforme_dessin.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "framework/window_list.h"  // Window_list
#include "foundation/trec_pref.h"
#include "shell/unit_status.h"
#include "model/disque_window_base_globals.h"  // afficher_points_en_diagonales
#include "view/disque_window_commandes.h"      // croix_diagonales
#include "view/disque_window_fixture.h"

namespace figures {

using platform::ScriptedAnswer;

class FiguresTest : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    vue::garder_cent_annulations();
    platform::use_headless_backend();
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    if (Window_list == nullptr) app_ = std::make_unique<TListe_des_fenetres>();
    window_Status = &status_;
    croix_ = croix_diagonales;
    diagonales_ = afficher_points_en_diagonales;
    controles_ = afficher_les_points_de_controles;
    brosse_ = brosse_courante;
  }
  void TearDown() override {
    EXPECT_EQ(platform::scripted_answers_pending(), 0u);
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    window_Status = nullptr;
    croix_diagonales = croix_;
    afficher_points_en_diagonales = diagonales_;
    afficher_les_points_de_controles = controles_;
    brosse_courante = brosse_;
    app_.reset();
    FenetreTest::TearDown();
  }

  tcol_plan& dessin() { return *fenetre->wmsg.col_dessin; }
  TCalque& calque() { return *fenetre->calque_actif(); }
  std::int32_t pas() { return dessin().annuler_liste ? dessin().annuler_liste->count() : 0; }
  // The label of the last undo step, without its time.
  std::string dernier_pas() {
    const auto& l = *dessin().annuler_liste;
    if (l.count() == 0) return "";
    const std::string& t = l.at(l.count() - 1)->ce_nom_de_l_element_annuler;
    const auto blanc = t.find(' ');
    return blanc == std::string::npos ? t : t.substr(blanc + 1);
  }
  // A path at (x, y) through the offsets (its start node is (0, 0)), in
  // the active layer; selected when asked.
  Tforme_dessin* chemin(std::int32_t x, std::int32_t y, std::initializer_list<TPoint> noeuds, bool choisi = true) {
    auto* d = new Tforme_dessin(x, y);
    for (const TPoint& p : noeuds) d->elements->add_ligne(p.x, p.y);
    d->calcul();
    calque().metalist::insert(d);
    if (choisi) calque().addindex(calque().count() - 1);
    return d;
  }
  std::vector<std::int32_t> selection() {
    std::vector<std::int32_t> s;
    for (std::int32_t k = 0; k < calque().count_sel(); ++k) s.push_back(calque().col_select->At(k)->pos);
    return s;
  }

  Twindow_Status status_;
  std::unique_ptr<TListe_des_fenetres> app_;
  bool croix_ = false, diagonales_ = false, controles_ = true;
  tagLOGBRUSH brosse_{};
};

}  // namespace figures
