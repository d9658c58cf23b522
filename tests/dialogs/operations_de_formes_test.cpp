// The shape operations run as the menu sends them: the bevel and its
// shades, the luminous path and its Cancel, select by criteria, the
// projections, the sinusoid, the blend editor, Interpoline and the matrix
// filled from a rotation or a homothety.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "dialogs/d_selecsur.h"
#include "dialogs/dialdef.h"
#include "dialogs/dialsinus.h"
#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "panels/control_centre.h"  // Creer_le_centre_de_controle
#include "platform/base/surface.h"
#include "foundation/trec_pref.h"
#include "foundation/wmain_state.h"  // interface_prete, fenetres_enfants_creees
#include "dialogs/dialogue_rotation.h"
#include "dialogs/interpolation_forme.h"
#include "dialogs/my_bizeau.h"
#include "dialogs/my_chemin.h"
#include "dialogs/my_interpoline.h"
#include "dialogs/produit_matriciel.h"
#include "dialogues_attributs_fixture.h"
#include "foundation/hls_rvb.h"
#include "model/deformation_list.h"
#include "model/deformations.h"
#include "model/fitting_deformations.h"
#include "model/noeuds_chemin.h"  // pointNode
#include "model/o_listtabpt.h"
#include "model/o_tabpt.h"
#include "model/tforme_dessin.h"
#include "model/tforme_buffer.h"
#include "model/tool_defaults.h"
#include "model/wformes2.h"
#include "platform/system/process.h"  // launch_log
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"
#include "platform/win/dialogs.h"  // GetDlgCtrlID
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/win.h"      // GetWindow, MapWindowPoints
#include "view/dial_matrice.h"
#include "view/figures_inserees.h"  // kCmdProjectionDecalee
#include "view/interpolation.h"

namespace attributs {
namespace {

class OperationsDeFormes : public DialoguesAttributs {
 protected:
  void SetUp() override {
    DialoguesAttributs::SetUp();
    select_ = ppr.Rec_Select_sur;
    sinus_ = ppr.Rec_sinus;
    inter_ = ppr.Rec_inter_forme;
  }
  void TearDown() override {
    if (TInterpolation_Forme* e = Editeur_d_interpolation_ouvert()) DestroyWindow(e->hwindow);
    if (TDialog_deformation* d = Liste_des_deformations_ouverte()) DestroyWindow(d->hwindow);
    ppr.Rec_Select_sur = select_;
    ppr.Rec_sinus = sinus_;
    ppr.Rec_inter_forme = inter_;
    DialoguesAttributs::TearDown();
  }
  // A closed square path of side `cote` at (x, y), filled, selected alone.
  Tforme_dessin* carre_seul(std::int32_t x, std::int32_t y, std::int32_t cote, COLORREF fond) {
    auto* f = Tforme_dessin::create_rectangle(x, y, cote, cote);
    f->brush1.lbColor = fond;
    f->calcul();
    actif().metalist::insert(f);
    actif().vide_selection();
    actif().Ajoute_un_index(actif().count() - 1);
    return f;
  }
  void repondre(std::function<void(HWND)> faire, int bouton) {
    platform::script_answer(platform::ScriptedAnswer::run(std::move(faire)));
    platform::script_answer(platform::ScriptedAnswer::button(bouton));
  }
  Trec_Select_sur select_;
  trec_sinus sinus_;
  trec_inter_forme inter_;
};

// The ids of a dialog's controls that reach past its client area, as it
// stands (after its own set-up has sized it).
std::vector<int> hors_de_la_zone_cliente(HWND d) {
  RECT zone{};
  GetClientRect(d, &zone);
  MapWindowPoints(d, nullptr, reinterpret_cast<POINT*>(&zone), 2);
  std::vector<int> hors;
  for (HWND c = GetWindow(d, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
    RECT r{};
    GetWindowRect(c, &r);
    if (r.left < zone.left || r.top < zone.top || r.right > zone.right || r.bottom > zone.bottom)
      hors.push_back(GetDlgCtrlID(c));
  }
  return hors;
}

double clarte(COLORREF c) {
  double h = 0, l = 0, s = 0;
  tcolorref_to_hls(c, h, l, s);
  return l;
}

// In help mode the deformation list, the circle into square and the colour
// capture open their own help pages and nothing else.
TEST_F(OperationsDeFormes, HelpModeOpensTheCommandsOwnPages) {
  const struct {
    std::int32_t id;
    const char* page;
  } cas[] = {{600, "proj.htm"}, {9983, "mt_math.htm#cercle"}, {995, "mx_palpoup.htm"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.id);
    platform::clear_launch_log();
    fenetre_->Set_aide(true);
    commande(c.id);
    EXPECT_FALSE(fenetre_->Aide());
    const auto log = platform::launch_log();
    ASSERT_FALSE(log.empty());
    const std::string& p = log.back().parameters;
    const std::string fin = std::string("::") + c.page;
    EXPECT_TRUE(p.size() >= fin.size() && p.compare(p.size() - fin.size(), fin.size(), fin) == 0) << p;
  }
  EXPECT_EQ(Liste_des_deformations_ouverte(), nullptr);
  EXPECT_EQ(fenetre_->bool_is_Capture_une_couleur_survoller, 0);
}

TEST_F(OperationsDeFormes, ASquareBevelsIntoFourFacetsLitAlternately) {
  Tforme_dessin* s = carre_seul(20000, 20000, 4000, RGB(0, 128, 255));
  std::vector<std::int32_t> ajoutes;
  const std::int32_t n0 = actif().count();
  Chanfreiner(&actif(), ajoutes, 20, Toptions_bizeau{});
  ASSERT_EQ(ajoutes.size(), 4u);
  ASSERT_EQ(actif().count(), n0 + 4);
  const double attendu[4] = {0.75, 0.25, 0.75, 0.25};
  for (int q = 0; q < 4; ++q) {
    auto* f = dynamic_cast<Tforme_dessin*>(actif().forme(n0 + q));
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(clarte(f->brush1.lbColor), attendu[q], 0.01) << q;
    EXPECT_EQ(f->couleur_pinceau, f->brush1.lbColor);
    EXPECT_TRUE(f->is_fermer());
    EXPECT_EQ(std::string(f->name).rfind("Biz_", 0), 0u) << f->name;
  }
  // The ring surrounds the square, a fifth of its side wide.
  for (int q = 0; q < 4; ++q) {
    const TRect r = actif().forme(n0 + q)->rect;
    EXPECT_GE(r.left, s->rect.left - 800 - 4);
    EXPECT_LE(r.right, s->rect.right + 800 + 4);
  }
}

// A square drawn as a path closed by its closing node is not the exact
// rectangle of the rectangle tool, so its facets are not recoloured: each
// keeps the shade 0.9 - (cos m + 1) / 4 of its corner's direction m, and
// the last takes that of its own inner side. On a square every one of
// these directions has the cosine sqrt(1/2): the four facets are one
// shade, as designed (only exact rectangles get the alternate lighting).
TEST_F(OperationsDeFormes, ASquareClosedByItsClosingNodeKeepsTheCornerShading) {
  actif().vide_selection();
  actif().Ds_Start_path(20000, 20000);
  actif().Ds_Add_ligne(4000, 0);
  actif().Ds_Add_ligne(4000, 4000);
  actif().Ds_Add_ligne(0, 4000);
  actif().Ds_Close_path();
  actif().Ds_Add_ce_chemin();
  actif().Ajoute_un_index(actif().count() - 1);
  auto* s = dynamic_cast<Tforme_dessin*>(actif().last_selection());
  ASSERT_NE(s, nullptr);
  s->brush1.lbColor = RGB(0, 128, 255);
  EXPECT_FALSE(s->test_si_rectangle());
  std::vector<std::int32_t> ajoutes;
  const std::int32_t n0 = actif().count();
  Chanfreiner(&actif(), ajoutes, 20, Toptions_bizeau{});
  ASSERT_EQ(ajoutes.size(), 4u);
  for (int q = 0; q < 4; ++q) {
    auto* f = dynamic_cast<Tforme_dessin*>(actif().forme(n0 + q));
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(clarte(f->brush1.lbColor), 0.9 - (std::sqrt(0.5) + 1) / 4, 0.01) << q;
    EXPECT_EQ(f->couleur_pinceau, f->brush1.lbColor) << q;
  }
  // "Inverser les couleur de bordure": every outline, the closing facet's
  // included, takes the inverse of its fill.
  for (auto i = ajoutes.rbegin(); i != ajoutes.rend(); ++i) actif().atfree(*i);
  ajoutes.clear();
  Toptions_bizeau inverse;
  inverse.inverser = true;
  Chanfreiner(&actif(), ajoutes, 20, inverse);
  ASSERT_EQ(ajoutes.size(), 4u);
  for (int q = 0; q < 4; ++q) {
    auto* f = dynamic_cast<Tforme_dessin*>(actif().forme(n0 + q));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->couleur_pinceau, f->brush1.lbColor ^ 0xFFFFFF) << q;
  }
}

TEST_F(OperationsDeFormes, TheBevelDialogDeletesItsFacetsOnCancelAndSelectsThemOnOk) {
  carre_seul(20000, 20000, 4000, RGB(200, 30, 30));
  const std::int32_t n0 = actif().count();
  std::int32_t pendant = 0;
  RECT place{};
  repondre([&](HWND d) {
    pendant = actif().count();
    GetWindowRect(d, &place);
  }, IDCANCEL);
  commande(718);
  EXPECT_EQ(pendant, n0 + 4) << "the dialog opens with the bevel built";
  // Centred on the screen, as the program's help dialogs open.
  EXPECT_NEAR((place.left + place.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((place.top + place.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
  EXPECT_EQ(actif().count(), n0);
  repondre([&](HWND d) {
    // A wider bevel: the facets are built again, not added.
    SendMessageA(GetDlgItem(d, 101), SBM_SETPOS, 60, TRUE);
    SendMessageA(d, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 60), LPARAM(GetDlgItem(d, 101)));
    EXPECT_EQ(texte(d, 201), "60%");
    pendant = actif().count();
  }, IDOK);
  commande(718);
  EXPECT_EQ(pendant, n0 + 4);
  ASSERT_EQ(actif().count(), n0 + 4);
  EXPECT_EQ(actif().count_sel(), 4);
  for (std::int32_t i = n0; i < n0 + 4; ++i) EXPECT_TRUE(actif().Cet_element_est_selected(i));
}

// "Inverser les couleur de bordure" ticked in the dialog builds the facets
// again, each outlined in the inverse of its fill.
TEST_F(OperationsDeFormes, TheBevelDialogsInvertBoxRebuildsWithInverseOutlines) {
  const Trec_bizeau avant = rec_bizeau;
  actif().vide_selection();
  actif().Ds_Start_path(20000, 20000);
  actif().Ds_Add_ligne(4000, 0);
  actif().Ds_Add_ligne(4000, 4000);
  actif().Ds_Add_ligne(0, 4000);
  actif().Ds_Close_path();
  actif().Ds_Add_ce_chemin();
  actif().Ajoute_un_index(actif().count() - 1);
  actif().last_selection()->brush1.lbColor = RGB(0, 128, 255);
  const std::int32_t n0 = actif().count();
  std::vector<std::pair<COLORREF, COLORREF>> avant_coche, apres_coche;
  auto facettes = [&] {
    std::vector<std::pair<COLORREF, COLORREF>> v;
    for (std::int32_t i = n0; i < actif().count(); ++i)
      v.emplace_back(actif().forme(i)->brush1.lbColor, actif().forme(i)->couleur_pinceau);
    return v;
  };
  repondre([&](HWND d) {
    avant_coche = facettes();
    SendMessageA(d, WM_COMMAND, WPARAM(301), 0);
    pomper();
    apres_coche = facettes();
  }, IDCANCEL);
  commande(718);
  rec_bizeau = avant;
  ASSERT_EQ(avant_coche.size(), 4u);
  ASSERT_EQ(apres_coche.size(), 4u) << "built again, not added";
  for (std::size_t q = 0; q < 4; ++q) {
    EXPECT_EQ(avant_coche[q].second, avant_coche[q].first) << q;
    EXPECT_EQ(apres_coche[q].second, apres_coche[q].first ^ 0xFFFFFF) << q;
  }
}

// A path of two squares side by side: each square gets its own ring of
// facets, and with transparent facets every gradient of the second ring
// runs within that ring, its first facet's included (it starts from the
// second square's own first point, not from the first square's last
// corner).
TEST_F(OperationsDeFormes, EachSquareOfOnePathBevelsInItsOwnRing) {
  actif().vide_selection();
  actif().Ds_Start_path(20000, 20000);
  actif().Ds_Add_ligne(4000, 0);
  actif().Ds_Add_ligne(4000, 4000);
  actif().Ds_Add_ligne(0, 4000);
  actif().Ds_Close_path();
  actif().Ds_chemin()->elements->insert(new pointNode(10000, 0));
  actif().Ds_Add_ligne(14000, 0);
  actif().Ds_Add_ligne(14000, 4000);
  actif().Ds_Add_ligne(10000, 4000);
  actif().Ds_Close_path();
  actif().Ds_Add_ce_chemin();
  actif().Ajoute_un_index(actif().count() - 1);
  auto* s = dynamic_cast<Tforme_dessin*>(actif().last_selection());
  ASSERT_NE(s, nullptr);
  s->brush1.lbColor = RGB(0, 128, 255);
  s->calcul();
  auto* t = dynamic_cast<o_tabpt*>(s->listtabpt->at(0));
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->nw, 2) << "two rings in one point array";
  std::vector<std::int32_t> ajoutes;
  Toptions_bizeau o;
  o.transparent = true;
  Chanfreiner(&actif(), ajoutes, 20, o);
  ASSERT_EQ(ajoutes.size(), 8u);
  std::int32_t seconds = 0;
  for (std::int32_t i : ajoutes) {
    auto* f = dynamic_cast<Tforme_dessin*>(actif().forme(i));
    ASSERT_NE(f, nullptr);
    if (f->rect.left < 29000) continue;  // the first ring
    ++seconds;
    EXPECT_GE(std::min(f->degrader.x1, f->degrader.x2), 29000) << f->name;
  }
  EXPECT_EQ(seconds, 4);
}

TEST_F(OperationsDeFormes, TheLuminousPathOpensAt50StepsAndCancelLeavesTheLayerAsItWas) {
  carre_seul(20000, 20000, 4000, RGB(0, 0, 255));
  const std::int32_t n0 = actif().count();
  std::int32_t pendant = 0;
  repondre([&](HWND d) {
    pendant = actif().count();
    EXPECT_EQ(texte(d, 103), "50");
    EXPECT_EQ(texte(d, 104), "1000");
  }, IDCANCEL);
  commande(497);
  EXPECT_GT(pendant, n0) << "the glow is built as soon as the dialog opens";
  EXPECT_EQ(actif().count(), n0);
  EXPECT_EQ(actif().count_sel(), 1);
  // With "Sélectionner les éléments ajouté" only the glow stays selected.
  repondre([&](HWND d) { SendMessageA(d, WM_COMMAND, 301, 0); }, IDOK);
  commande(497);
  ASSERT_GT(actif().count(), n0);
  EXPECT_EQ(actif().count_sel(), actif().count() - n0);
  EXPECT_FALSE(actif().Cet_element_est_selected(n0 - 1));
}

// The count the selection by criteria paints on the control centre is
// still there once the drawing window has taken in the new selection.
TEST_F(OperationsDeFormes, TheSelectedCountStaysOnTheControlCentreAfterOk) {
  const bool prete = interface_prete, creees = fenetres_enfants_creees;
  interface_prete = true;
  fenetres_enfants_creees = true;
  TWindowControle* centre = Creer_le_centre_de_controle(&cadre_);
  ASSERT_NE(centre, nullptr);
  ShowWindow(centre->hwindow, SW_SHOW);
  MoveWindow(centre->hwindow, 0, 0, 1000, 70, TRUE);
  pomper();
  ppr.Rec_Select_sur = Trec_Select_sur{};
  ppr.Rec_Select_sur.bool_radio_tts_objet = -1;
  ppr.Rec_Select_sur.bool_check_quelque_soit_figure = -1;
  const auto varlen = trec_pref.bool_Options_a_varlen_cochers_par_default;
  trec_pref.bool_Options_a_varlen_cochers_par_default = 0;
  LigneDEtatTemoin temoin;
  temoin.ligne.objet = fenetre_;
  actif().vide_selection();
  repondre([](HWND) {}, IDOK);
  commande(222);
  pomper();
  EXPECT_EQ(temoin.ligne.affiche, std::to_string(actif().count()) + " éléments Sélectionnés");
  trec_pref.bool_Options_a_varlen_cochers_par_default = varlen;
  platform::Surface s;
  ASSERT_TRUE(platform::read_window_pixels(centre->hwindow, s));
  // The blend runs from white on the left to 0xFFFF00 on the right.
  ASSERT_GT(s.width, 900);
  EXPECT_EQ(platform::colorref_from_pixel(s.get(s.width - 1, s.height - 2)), COLORREF(0xFFFF00));
  EXPECT_EQ(platform::colorref_from_pixel(s.get(0, s.height - 2)), COLORREF(0xFFFFFF));
  DestroyWindow(centre->hwindow);
  pomper();
  interface_prete = prete;
  fenetres_enfants_creees = creees;
}

TEST_F(OperationsDeFormes, SelectionByCriteria) {
  ppr.Rec_Select_sur = Trec_Select_sur{};
  ppr.Rec_Select_sur.bool_radio_tts_objet = -1;
  ppr.Rec_Select_sur.bool_check_quelque_soit_figure = -1;
  actif().vide_selection();
  carre_seul(20000, 20000, 4000, RGB(1, 2, 3));
  actif().vide_selection();
  // No criterion and every object: all of them. The dialog's help tip sits
  // in its lower right corner.
  TRect tip{0, 0, 0, 0};
  RECT client{};
  COLORREF cotes[3] = {};
  repondre([&](HWND d) {
    InvalidateRect(d, nullptr, TRUE);
    UpdateWindow(d);
    if (auto* dlg = dynamic_cast<dial_selection_selon*>(FindWindow(d))) tip = dlg->rect_help;
    GetClientRect(d, &client);
    // The three groups in the program's own frames (blue sides).
    for (int i = 0; i < 3; ++i) {
      platform::Surface s;
      if (platform::read_window_pixels(GetDlgItem(d, 800 + i), s))
        cotes[i] = platform::colorref_from_pixel(s.get(s.width - 1, s.height / 2));
    }
  }, IDOK);
  commande(222);
  EXPECT_EQ(tip.right, client.right);
  EXPECT_EQ(tip.bottom, client.bottom);
  EXPECT_EQ(tip.right - tip.left, 26);
  EXPECT_EQ(tip.bottom - tip.top, 28);
  for (COLORREF c : cotes) EXPECT_EQ(c, COLORREF(0xFF0000));
  EXPECT_EQ(actif().count_sel(), actif().count());
  // Adding never selects twice.
  Trec_Select_sur r = ppr.Rec_Select_sur;
  r.bool_check_ajouter = -1;
  EXPECT_EQ(Selectionner_selon(&actif(), r), 0);
  EXPECT_EQ(actif().count_sel(), actif().count());
  // Drawings only, of that fill: the path alone.
  r = Trec_Select_sur{};
  r.bool_radio_dessin = -1;
  r.bool_check_quelque_soit_figure = -1;
  r.bool_check_fond = -1;
  r.couleur_Fond = RGB(1, 2, 3);
  EXPECT_EQ(Selectionner_selon(&actif(), r), 1);
  EXPECT_TRUE(actif().Cet_element_est_selected(actif().count() - 1));
  // Figures: every checked box must hold. The square is a rectangle, not
  // a circle, so not both; with no box checked it passes.
  r.bool_check_quelque_soit_figure = 0;
  struct { LongBool cercle, rectangle; std::int32_t selectionnes; } figures[] = {
      {-1, 0, 0}, {0, -1, 1}, {-1, -1, 0}, {0, 0, 1}};
  for (const auto& cas : figures) {
    r.bool_check_un_cercle = cas.cercle;
    r.bool_check_un_rectangle = cas.rectangle;
    EXPECT_EQ(Selectionner_selon(&actif(), r), cas.selectionnes) << cas.cercle << " " << cas.rectangle;
  }
  // The report, singular and plural.
  EXPECT_EQ(Texte_des_selectionnes(1), "1 élément Sélectionné");
  EXPECT_EQ(Texte_des_selectionnes(3), "3 éléments Sélectionnés");
  EXPECT_EQ(Texte_parmi(1), "Parmi 1 élément sur ce calque");
  EXPECT_EQ(Texte_parmi(4), "Parmi 4 éléments sur ce calque");
}

TEST_F(OperationsDeFormes, ProjectionsReplaceTheDeformation) {
  Tforme_dessin* s = carre_seul(20000, 20000, 4000, RGB(0, 0, 0));
  Appliquer_la_projection(s, 114);
  ASSERT_EQ(s->deforme->count(), 1);
  auto* a = dynamic_cast<sphere*>(s->deforme->at_deform(0));
  ASSERT_NE(a, nullptr);
  const double rayon = a->valeur;
  const std::int32_t x = a->x, y = a->y;
  Appliquer_la_projection(s, 115);
  ASSERT_EQ(s->deforme->count(), 1);
  auto* b = dynamic_cast<sphere*>(s->deforme->at_deform(0));
  ASSERT_NE(b, nullptr);
  EXPECT_GT(rayon, 0);
  EXPECT_EQ(b->valeur, -rayon) << "the black hole is the sphere with its radius negated";
  EXPECT_EQ(b->x, x);
  EXPECT_EQ(b->y, y);
  Appliquer_la_projection(s, 106);
  EXPECT_NE(dynamic_cast<TDisque_reglable*>(s->deforme->at_deform(0)), nullptr);
  Appliquer_la_projection(s, 199);
  EXPECT_EQ(s->deforme->count(), 0) << "\"Pas de déformation\" removes any projection";
  // The list, as the menu opens it: a click projects the selected element.
  commande(600);
  TDialog_deformation* d = Liste_des_deformations_ouverte();
  ASSERT_NE(d, nullptr);
  const std::int32_t e0 = etapes();
  fenetre_->ReSet_dirty();
  SendMessageA(d->hwindow, WM_COMMAND, 106, 0);
  EXPECT_EQ(etapes(), e0 + 1) << "each choice is an undo step";
  EXPECT_EQ(derniere_etape().find("La déformation") != std::string::npos, true) << derniere_etape();
  EXPECT_TRUE(fenetre_->Is_Dirty);
  EXPECT_EQ(d->btn_dirdefor_start->angle, 158);
  EXPECT_EQ(d->btn_dirdefor_end->angle, 22);
  EXPECT_NE(dynamic_cast<TDisque_reglable*>(s->deforme->at_deform(0)), nullptr);
  // The circular projection's "Pi" puts the end half a turn before the
  // start; Annuler takes the projection away.
  repondre([&](HWND dlg) {
    SendMessageA(dlg, WM_COMMAND, 502, 0);
    EXPECT_NE(dynamic_cast<TDisque_reglable*>(s->deforme->at_deform(0)), nullptr);
  }, IDCANCEL);
  commande(kCmdProjectionDecalee + 606);
  EXPECT_EQ(s->deforme->count(), 0);
  EXPECT_EQ(rec_circulaire.debut, 160);
}

TEST_F(OperationsDeFormes, TheSinusoidDialogReopensWithTheElementsOwnValues) {
  Tforme_dessin* s = carre_seul(20000, 20000, 4000, RGB(0, 0, 0));
  ppr.Rec_sinus.scroll_h = {0, 20, 1};
  ppr.Rec_sinus.scroll_v = {0, 100, 40};
  trec_sinus r = ppr.Rec_sinus;
  r.scroll_h.Position = 7;
  r.scroll_v.Position = 55;
  r.check_absolue = -1;
  s->deforme->insert(new Sinusoide(s, &r, s->rect));
  ppr.Rec_sinus.scroll_h.Position = 1;
  ppr.Rec_sinus.scroll_v.Position = 40;
  LigneDEtatTemoin temoin;
  temoin.ligne.objet = fenetre_;
  repondre([&](HWND d) {
    pomper();  // the set-up's posted command
    EXPECT_TRUE(temoin.ligne.courts.empty()) << "the set-up's command names no control";
    EXPECT_EQ(SendMessageA(GetDlgItem(d, 101), SBM_GETPOS, 0, 0), 7);
    EXPECT_EQ(SendMessageA(GetDlgItem(d, 102), SBM_GETPOS, 0, 0), 55);
    EXPECT_TRUE(actif(d, 108)) << "\"Passage à zéro\" goes with \"Absolue\"";
    SendMessageA(d, WM_COMMAND, 105, 0);
    EXPECT_FALSE(actif(d, 107)) << "\"Absolue\" only without \"Symétrie\"";
    // The clicked box is named on the status line.
    ASSERT_FALSE(temoin.ligne.courts.empty());
    EXPECT_EQ(temoin.ligne.courts.back(), "Sélection de  \"Symétrie\"");
  }, IDOK);
  commande(614);
  ASSERT_EQ(s->deforme->count(), 1);
  auto* v = dynamic_cast<Sinusoide*>(s->deforme->at_deform(0));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Rec_sinus.scroll_h.Position, 7);
  EXPECT_NE(v->Rec_sinus.check_pisur2, 0);
  // Annuler takes the bend away.
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  commande(614);
  EXPECT_EQ(s->deforme->count(), 0);
}

TEST_F(OperationsDeFormes, AWideBitmapIsBentOnlyWhenTheThumbIsReleased) {
  for (std::int32_t largeur : {4199, 4200}) {
    auto* image = new TBitmap(largeur, 4);
    auto* b = new Tforme_TBitMap(0, 0, 1000, 10, image, 0, "", 10, "Arial", 0, "");
    actif().metalist::insert(b);
    TsinusDialog d(fenetre_, b, b->rect);
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
      EXPECT_EQ(d.en_direct, largeur < TsinusDialog::kLargeurEnDirect) << largeur;
    }));
    platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
    d.Execdialog(fenetre_->hwindow);
  }
}

TEST_F(OperationsDeFormes, TheBlendEditorSpreadsStopsAndClosesWithItsBlend) {
  std::int32_t p[10];
  Stops_reguliers(10, p);
  EXPECT_EQ(std::vector<std::int32_t>(p, p + 10),
            (std::vector<std::int32_t>{0, 111, 222, 333, 444, 556, 667, 778, 889, 1000}));
  Stops_reguliers(2, p);
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[1], 1000);
  // A blend of two squares, edited as the menu opens it.
  actif().FreeAll();
  auto* a = Tforme_dessin::create_rectangle(1000, 1000, 1000, 1000);
  auto* b = Tforme_dessin::create_rectangle(8000, 1000, 1000, 1000);
  actif().metalist::insert(a);
  actif().metalist::insert(b);
  actif().Ajoute_un_index(0);
  actif().Ajoute_un_index(1);
  commande(618);
  ASSERT_EQ(actif().count(), 1);
  auto* blend = dynamic_cast<tforme_Interpolation*>(actif().forme(0));
  ASSERT_NE(blend, nullptr);
  actif().vide_selection();
  actif().Ajoute_un_index(0);
  commande(9440);
  TInterpolation_Forme* e = Editeur_d_interpolation_ouvert();
  ASSERT_NE(e, nullptr);
  HWND d = e->hwindow;
  // The editor takes 32 pixels off its height as it opens: its bottom row
  // (Ok, Annuler, Aide) still shows whole.
  EXPECT_EQ(hors_de_la_zone_cliente(d), std::vector<int>{});
  int mini = 0, maxi = 0;
  GetScrollRange(GetDlgItem(d, 100), SB_CTL, &mini, &maxi);
  EXPECT_EQ(mini, 3);
  EXPECT_EQ(maxi, 600);
  // "10 intermédiaires": ten stops in both lists, the HLS variation on, and
  // the drawing marked modified (the blend changed in place).
  fenetre_->ReSet_dirty();
  SendMessageA(d, WM_COMMAND, 508, 0);
  EXPECT_TRUE(fenetre_->Is_Dirty);
  ASSERT_EQ(Stops_du_contour_de_l_interpolation().Count(), 10);
  EXPECT_EQ(Stops_du_contour_de_l_interpolation().stop(5)->pos, 556);
  ASSERT_NE(blend->cocarde_liste, nullptr);
  EXPECT_EQ(blend->cocarde_liste->Count(), 10);
  EXPECT_TRUE(blend->hls_Interpolation);
  // "Variation sinusoïdale" enables "Coquillage".
  EXPECT_FALSE(actif(d, 1005));
  SendMessageA(d, WM_COMMAND, 1003, 0);
  EXPECT_TRUE(actif(d, 1005));
  EXPECT_TRUE(blend->check_sinusoidale);
  // Closed with Annuler, the changes made in place stay and are one undo
  // step.
  const std::int32_t avant = etapes();
  SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  pomper();
  EXPECT_EQ(Editeur_d_interpolation_ouvert(), nullptr);
  EXPECT_EQ(etapes(), avant + 1);
  EXPECT_NE(derniere_etape().find("L'interpolation"), std::string::npos) << derniere_etape();
  EXPECT_TRUE(blend->check_sinusoidale);
  // The blend deleted: the editor closes rather than write into it, and
  // records nothing.
  commande(9440);
  ASSERT_NE(Editeur_d_interpolation_ouvert(), nullptr);
  d = Editeur_d_interpolation_ouvert()->hwindow;
  SendMessageA(d, WM_COMMAND, 1003, 0);
  actif().FreeAll();
  SendMessageA(d, WM_TIMER, 77, 0);
  pomper();
  EXPECT_EQ(Editeur_d_interpolation_ouvert(), nullptr);
  EXPECT_EQ(etapes(), avant + 1);
}

// Two sources at the same place give the mean of their colours, each
// channel rounded with halves to the even neighbour: a red line and a
// black one over the same points halve the red of the red line alone.
TEST_F(OperationsDeFormes, InterpolineAveragesTwoSourcesWithHalvesToEven) {
  auto essai = [&](bool deux) {
    actif().FreeAll();
    auto* f = Tforme_dessin::create_rectangle(1440, 1440, 1440, 1440);
    f->brush1.lbColor = RGB(0, 0, 0);
    f->couleur_pinceau = RGB(0, 0, 0);
    f->calcul();
    actif().metalist::insert(f);
    for (COLORREF pinceau : {RGB(255, 0, 0), RGB(0, 0, 0)}) {
      if (pinceau == RGB(0, 0, 0) && !deux) continue;
      auto* l = new Tforme_dessin(1440, 8000);
      l->elements->insert(new ligneNode(1440, 0));
      l->couleur_pinceau = pinceau;
      l->calcul();
      actif().metalist::insert(l);
      actif().Ajoute_un_index(actif().count() - 1);
    }
    actif().Ajoute_un_index(0);
    Interpoline(&dessin(), fenetre_->hwindow, RGB(255, 255, 255), 1.0);
    auto* bm = dynamic_cast<Tforme_TBitMap*>(actif().forme(0));
    std::vector<COLORREF> v;
    if (bm == nullptr) return v;
    HDC dc = bm->BitMap->Canvas()->Handle();
    for (int y = 0; y < bm->BitMap->Height(); ++y)
      for (int x = 0; x < bm->BitMap->Width(); ++x) v.push_back(GetPixel(dc, x, y));
    return v;
  };
  const std::vector<COLORREF> seul = essai(false), deux = essai(true);
  ASSERT_FALSE(seul.empty());
  ASSERT_EQ(seul.size(), deux.size());
  int demis = 0;
  for (std::size_t i = 0; i < seul.size(); ++i) {
    if (seul[i] == RGB(255, 255, 255)) continue;  // outside the shape
    const int r = GetRValue(seul[i]);
    demis += r % 4 == 1;  // k + 0.5 with k even: the halves that go down
    const int attendu = r / 2 + (r % 4 == 3 ? 1 : 0);
    ASSERT_EQ(GetRValue(deux[i]), attendu) << "pixel " << i << ", red alone " << r;
  }
  EXPECT_GT(demis, 0) << "the fixture holds halves to round";
}

// A shape whose corner falls between two pixels: each pixel is measured
// at its own place in the mask, so a line through the document point of
// column 10 gives that column the line's own colour.
TEST_F(OperationsDeFormes, InterpolineMeasuresEachPixelWhereItsMaskPixelLies) {
  actif().FreeAll();
  // 15 twips a pixel at zoom 1; the frame's corner between two pixels.
  auto* f = Tforme_dessin::create_rectangle(1447, 1447, 1440, 1440);
  f->brush1.lbColor = RGB(0, 255, 0);
  f->couleur_pinceau = RGB(0, 255, 0);
  f->calcul();
  ASSERT_NE(f->rect.left % 15, 0) << "the corner must fall between pixels";
  auto* l = new Tforme_dessin(f->rect.left + 15 * 10, 1500);
  l->elements->insert(new ligneNode(0, 1000));
  l->couleur_pinceau = RGB(255, 0, 0);
  l->calcul();
  actif().metalist::insert(f);
  actif().metalist::insert(l);
  actif().Ajoute_un_index(1);
  actif().Ajoute_un_index(0);
  Interpoline(&dessin(), fenetre_->hwindow, RGB(255, 255, 255), 1.0);
  auto* bm = dynamic_cast<Tforme_TBitMap*>(actif().forme(0));
  ASSERT_NE(bm, nullptr);
  HDC dc = bm->BitMap->Canvas()->Handle();
  const int y = bm->BitMap->Height() / 2;
  EXPECT_EQ(GetPixel(dc, 10, y), RGB(255, 0, 0));
  EXPECT_NE(GetPixel(dc, 11, y), RGB(255, 0, 0));
}

TEST_F(OperationsDeFormes, InterpolineColoursFromALineAndKeepsTheFillFarFromOutlines) {
  actif().FreeAll();
  // A closed square filled green; a red line source far outside it.
  auto* f = Tforme_dessin::create_rectangle(1440, 1440, 1440, 1440);
  f->brush1.lbColor = RGB(0, 255, 0);
  f->couleur_pinceau = RGB(0, 255, 0);
  f->calcul();
  auto* l = new Tforme_dessin(1440, 8000);
  l->elements->insert(new ligneNode(1440, 0));
  l->couleur_pinceau = RGB(255, 0, 0);
  l->calcul();
  actif().metalist::insert(f);
  actif().metalist::insert(l);
  actif().Ajoute_un_index(0);
  actif().Ajoute_un_index(1);
  ASSERT_EQ(actif().last_selection(), f);
  Interpoline(&dessin(), fenetre_->hwindow, RGB(255, 255, 255), 1.0);
  ASSERT_EQ(actif().count(), 1) << "the shape and its source are replaced";
  auto* bm = dynamic_cast<Tforme_TBitMap*>(actif().forme(0));
  ASSERT_NE(bm, nullptr);
  TBitmap* image = bm->BitMap.get();
  HDC dc = image->Canvas()->Handle();
  const COLORREF milieu = GetPixel(dc, image->Width() / 2, image->Height() / 2);
  EXPECT_NE(milieu, RGB(0, 255, 0)) << "a line source colours every inside pixel";
  EXPECT_GT(GetRValue(milieu), 0);

  // An outline source far away: the inside keeps the fill.
  actif().FreeAll();
  f = Tforme_dessin::create_rectangle(1440, 1440, 1440, 1440);
  f->brush1.lbColor = RGB(0, 255, 0);
  f->couleur_pinceau = RGB(0, 255, 0);
  f->calcul();
  auto* o = Tforme_dessin::create_rectangle(1440, 30000, 400, 400);
  o->couleur_pinceau = RGB(255, 0, 0);
  o->calcul();
  actif().metalist::insert(f);
  actif().metalist::insert(o);
  actif().Ajoute_un_index(0);
  actif().Ajoute_un_index(1);
  ASSERT_EQ(actif().last_selection(), f);
  Interpoline(&dessin(), fenetre_->hwindow, RGB(255, 255, 255), 1.0);
  bm = dynamic_cast<Tforme_TBitMap*>(actif().forme(0));
  ASSERT_NE(bm, nullptr);
  image = bm->BitMap.get();
  dc = image->Canvas()->Handle();
  EXPECT_EQ(GetPixel(dc, image->Width() / 2, image->Height() / 2), RGB(0, 255, 0));
}

TEST_F(OperationsDeFormes, TheRotationAnimationStepsAndStopsWhenItsElementIsGone) {
  const Trec_rotation avant = ppr.Rec_rotation;
  ppr.Rec_rotation = Trec_rotation{};
  ppr.Rec_rotation.sur_z = -1;
  ppr.Rec_rotation.pas_15 = -1;
  ppr.Rec_rotation.perspective = 10;
  Tforme_dessin* s = carre_seul(20000, 20000, 4000, RGB(0, 0, 0));
  TRotatDialog d(fenetre_);
  repondre([&](HWND dlg) {
    SendMessageA(dlg, WM_COMMAND, 1000, 0);
    ASSERT_TRUE(d.mon_timer);
    fenetre_->ReSet_dirty();
    for (int k = 0; k < 25; ++k) d.Tic();
    EXPECT_TRUE(fenetre_->Is_Dirty) << "the element keeps its turn: the drawing is modified";
    EXPECT_EQ(d.position, 15) << "0, 15, ... 345, then 0 again";
    EXPECT_EQ(texte(dlg, 1001), "0 °");
    ASSERT_EQ(s->deforme->count(), 1);
    EXPECT_NE(dynamic_cast<rotation*>(s->deforme->at_deform(0)), nullptr);
    // The element deleted: the next tick stops the animation.
    actif().FreeAll();
    d.Tic();
    EXPECT_FALSE(d.mon_timer);
    EXPECT_EQ(texte(dlg, 1000), "Animation");
  }, IDOK);
  d.Execdialog(fenetre_->hwindow);
  ppr.Rec_rotation = avant;
}

// Through the rotation tool's dialog command (708): the turn left on the
// element when the dialog closes is one undo step.
TEST_F(OperationsDeFormes, TheTurnLeftByTheRotationDialogIsOneUndoStep) {
  Tforme_dessin* s = carre_seul(20000, 20000, 4000, RGB(0, 0, 0));
  const std::int32_t avant = etapes();
  platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) {
    SendMessageA(dlg, WM_COMMAND, 1000, 0);  // "Animation"
    SendMessageA(dlg, WM_TIMER, 50, 0);
    SendMessageA(dlg, WM_TIMER, 50, 0);
    SendMessageA(dlg, WM_COMMAND, 1000, 0);  // "Stop"
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  }));
  commande(708);
  pomper();
  EXPECT_EQ(s->deforme->count(), 1);
  EXPECT_EQ(etapes(), avant + 1);
  EXPECT_NE(derniere_etape().find("La déformation"), std::string::npos) << derniere_etape();
  // Closed without turning anything: no step.
  platform::script_answer(platform::ScriptedAnswer::run([](HWND dlg) { SendMessageA(dlg, WM_COMMAND, IDCANCEL, 0); }));
  commande(708);
  pomper();
  EXPECT_EQ(etapes(), avant + 1);
}

TEST(Matrice, RotationAndHomothetyFillTheHomogeneousPart) {
  Trec_matrice r;
  r.m[3][3] = 7;
  Matrice_de_rotation(r, 0, 0, 90);
  EXPECT_NEAR(r.m[0][0], 0, 1e-12);
  EXPECT_NEAR(r.m[0][1], -1, 1e-12);
  EXPECT_NEAR(r.m[1][0], 1, 1e-12);
  EXPECT_NEAR(r.m[1][1], 0, 1e-12);
  EXPECT_EQ(r.m[2][2], 1);
  EXPECT_EQ(r.m[3][3], 7) << "the fourth row and column are kept";
  Matrice_d_homothetie(r, 0, 0, 2);
  EXPECT_EQ(r.m[0][0], 0.5);
  EXPECT_EQ(r.m[1][1], 0.5);
  EXPECT_EQ(r.m[0][2], 0);
  Matrice_d_homothetie(r, 100, 0, 0.5);
  EXPECT_EQ(r.m[0][0], 2);
  EXPECT_EQ(r.m[0][2], -100);
  const Trec_matrice avant = r;
  Matrice_d_homothetie(r, 0, 0, 0);
  EXPECT_EQ(r.m[0][0], avant.m[0][0]) << "a ratio of 0 leaves the matrix";
}

TEST_F(OperationsDeFormes, TheMatrixDialogFollowsItsSizeAndHidesTheDuplicateForADotScreen) {
  const Trec_matrice avant = Rec_matrice;
  Rec_matrice = Trec_matrice{};
  auto cellules = [](HWND d) {
    int n = 0;
    for (int r = 1; r <= 4; ++r)
      for (int c = 0; c < 4; ++c) n += IsWindowVisible(GetDlgItem(d, r * 100 + c)) ? 1 : 0;
    return n;
  };
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    EXPECT_EQ(cellules(d), 9) << "the stored size, 3";
    EXPECT_TRUE(visible(d, 800));
    EXPECT_TRUE(visible(d, 2001));
    EXPECT_FALSE(visible(d, 2000)) << "not a picture: tenths of a millimetre";
    EXPECT_FALSE(visible(d, 1001));
    // Typing 4 in the size edit shows the sixteen cells.
    SetDlgItemTextA(d, 600, "4");
    SendMessageA(d, WMP_NUM_EDIT_CHANGE, 600, 0);
    pomper();
    EXPECT_EQ(cellules(d), 16);
    EXPECT_EQ(texte(d, 600), "4");
    // A homothety of 2 about (0, 0) goes back to the 3 x 3 view.
    SetDlgItemTextA(d, 700, "0");
    SetDlgItemTextA(d, 701, "0");
    SetDlgItemTextA(d, 900, "2");
    SendMessageA(d, WM_COMMAND, 901, 0);
    pomper();
    EXPECT_EQ(cellules(d), 9);
    EXPECT_EQ(texte(d, 600), "3");
    EXPECT_EQ(Rec_matrice.m[0][0], 0.5);
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  // The matrix command opens it over the selection (the fixture's squares).
  commande(488);
  pomper();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "command 488 opened no dialog";
  EXPECT_EQ(Rec_matrice.taille, 3);
  EXPECT_EQ(Rec_matrice.m[1][1], 0.5);
  // A picture as the selection's last element, and a dot screen beside it:
  // no duplicate; the picture's pixels and its background.
  actif().vide_selection();
  actif().metalist::insert(new Tforme_TBitMap(0, 0, 1000, 1000, new TBitmap(10, 10), 0, "", 12, "Arial", 0, ""));
  actif().Ajoute_un_index(actif().count() - 1);
  actif().metalist::insert(new tforme_buffer(4, 3, 0, 0, 2000, 1500, KOT_cercle));
  actif().Ajoute_un_index(actif().count() - 1);
  ASSERT_NE(dynamic_cast<Tforme_TBitMap*>(actif().last_selection()), nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    pomper();
    EXPECT_FALSE(visible(d, 800));
    EXPECT_TRUE(visible(d, 2000));
    EXPECT_FALSE(visible(d, 2001));
    EXPECT_TRUE(visible(d, 1001));
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
  }));
  commande(488);
  pomper();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "command 488 opened no dialog";
  Rec_matrice = avant;
}

TEST(Matrice, ThePixelUnderTheAnchorOrNap) {
  const TRect cadre{1000, 2000, 3000, 3000};  // a picture of 200 x 50 pixels over 2000 x 1000 twips
  const struct {
    TPoint p;
    bool dedans;
    std::int32_t px, py;
  } cas[] = {{{1000, 2000}, true, 0, 0},  {{2000, 2500}, true, 100, 25},   {{3000, 3000}, true, 200, 50},
             {{900, 2500}, false, -10, 25}, {{3100, 2500}, false, 210, 25}, {{2000, 1900}, false, 100, -5},
             // Halves go to the even pixel: 2.5 is 2, and -0.5 is 0, on the picture.
             {{1025, 2500}, true, 2, 25},   {{1035, 2500}, true, 4, 25},    {{995, 2500}, true, 0, 25}};
  for (const auto& c : cas) {
    std::int32_t px = -99, py = -99;
    EXPECT_EQ(Pixel_de_l_image(cadre, 200, 50, c.p, px, py), c.dedans) << c.p.x << "," << c.p.y;
    EXPECT_EQ(px, c.px) << c.p.x;
    EXPECT_EQ(py, c.py) << c.p.y;
  }
  std::int32_t px = 0, py = 0;
  EXPECT_FALSE(Pixel_de_l_image(TRect{5, 5, 5, 9}, 10, 10, TPoint{5, 5}, px, py)) << "an empty frame";
}

}  // namespace
}  // namespace attributs
