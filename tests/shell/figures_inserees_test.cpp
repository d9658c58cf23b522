// The inserted figures and generators of the drawing window: where their
// fixed geometry lands, what the blends make of the selection (and keep of
// it), the messages of wrong selections, the toggled placement dialogs and
// the commands that wait for another folder's dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "foundation/hls_rvb.h"            // Get_HLS_RGB, tcolorref_to_hls
#include "foundation/relation.h"           // _10mm_to_log_pouce
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "framework/lec_color.h"           // set_colour_names_folder
#include "framework/wdialog.h"             // TDialup
#include "io/imporato.h"                   // Lire_ato_depuis_la_memoire
#include "model/deformations.h"          // sphere
#include "model/fitting_deformations.h"  // the projections' deformations
#include "model/noeuds_chemin.h"
#include "model/tformedk.h"
#include "model/tool_defaults.h"  // ppr
#include "model/tforme_textes.h"  // tforme_text, tforme_ligne
#include "model/wformes2.h"       // tforme_groupe, tforme_Interpolation
#include "model/wformes2_bicubic.h"  // tforme_bicubic
#include "platform/gdiplus/gdiplus_measure.h"  // KeptOutlineBytes
#include "platform/vcl/streams.h"  // TMemoryStream
#include "platform/win/menus.h"
#include "shell/cadre_window.h"  // Tcadre_Window
#include "support/checkers.h"
#include "support/canvas.h"  // Toile
#include "support/checks.h"  // REQUIRE_TOOL
#include "support/child_process.h"  // wait_until
#include "framework/occupation.h"  // services_d_occupation
#include "framework/window_list.h"  // TListe_des_fenetres
#include "platform/win/test_api.h"  // run_until_idle
#include "view/cadre_de_construction.h"  // Est_exactement
#include "view/commandes_installees.h"
#include "view/couleur_de_creation.h"
#include "view/disque_window_etage.h"
#include "view/disque_window_figures_fixture.h"
#include "view/figures_inserees.h"
#include "view/interpolation.h"
#include "view/outils_fixture.h"  // operator== and PrintTo of TPoint
#include "view/barre_de_la_console_temoin.h"

namespace {

using platform::ScriptedAnswer;

std::string sans_blancs(std::string t) {
  std::erase(t, ' ');
  return t;
}

// The label of an undo step without the time a timed step adds.
std::string sans_le_temps(const std::string& t) { return t.substr(0, t.rfind(", ")); }

BOOL collecter(HWND enfant, LPARAM data) {
  char classe[32] = {}, texte[2048] = {};
  GetClassNameA(enfant, classe, sizeof classe);
  if (std::string(classe) == "static" || std::string(classe) == "Static") {
    GetWindowTextA(enfant, texte, sizeof texte);
    reinterpret_cast<std::string*>(data)->append(texte);
  }
  return TRUE;
}

class FiguresInserees : public figures::FiguresTest {
 protected:
  void SetUp() override {
    FiguresTest::SetUp();
    nombre_ = nombre_d_interpolation;
    creation_ = couleur_de_creation;
    inter_ = ppr.Rec_inter_forme;
    calque();  // the active layer
  }
  void TearDown() override {
    nombre_d_interpolation = nombre_;
    couleur_de_creation = creation_;
    ppr.Rec_inter_forme = inter_;
    Stops_du_contour_de_l_interpolation().Freeall();
    Stops_du_remplissage_de_l_interpolation().Freeall();
    dialogues_d_interpolation = {};
    dialogues_des_projections = {};
    dialogues_de_placement = {};
    generateurs_lances = {};
    dialogues_des_objets = {};
    set_colour_names_folder("");
    FiguresTest::TearDown();
  }
  void commande(std::int32_t id) { ASSERT_TRUE(fenetre->Executer_le_second_etage(id)) << id; }
  // The next message box: its text is kept in `texte`, then `bouton` is pressed.
  void repondre(std::string& texte, int bouton = IDOK) {
    platform::script_answer(ScriptedAnswer::run([&texte](HWND boite) {
      texte.clear();
      EnumChildWindows(boite, collecter, reinterpret_cast<LPARAM>(&texte));
    }));
    platform::script_answer(ScriptedAnswer::button(bouton));
  }
  static void oui() { platform::script_answer(ScriptedAnswer::button(IDYES)); }
  static void non() { platform::script_answer(ScriptedAnswer::button(IDNO)); }
  // The count dialog answered with `texte`, then OK.
  static void nombre(const char* texte) {
    platform::script_answer(ScriptedAnswer::run([texte](HWND d) { SetDlgItemTextA(d, 101, texte); }));
    platform::script_answer(ScriptedAnswer::button(IDOK));
  }
  Tforme_dessin* d(std::int32_t i) { return dynamic_cast<Tforme_dessin*>(calque().forme(i)); }
  TPoint noeud_absolu(std::int32_t i, std::int32_t k) {
    TestNode* n = d(i)->elements->noeud(k);
    return {d(i)->x + n->x, d(i)->y + n->y};
  }
  std::int32_t nombre_de_noeuds(std::int32_t i) { return d(i)->elements->count(); }

  std::int32_t nombre_ = 10;
  std::uint32_t creation_ = 0;
  trec_inter_forme inter_;
};

// ---- blends ------------------------------------------------------------------------------

TEST_F(FiguresInserees, InterpolationDePhongPoseLesDisquesVersLePremier) {
  struct Cas {
    bool hemispheres;
    std::int32_t r2;
    bool disque;
  };
  for (const Cas c : {Cas{false, 600, false}, Cas{true, 300, true}}) {
    calque().DeleteAll();
    calque().vide_selection();
    auto pose = [&](std::int32_t x, std::int32_t y) -> tformedk* {
      tformedk* f = c.hemispheres ? new tformedk_demisphere(x, y, 500, 0, 0, 10, false, false, false, false, false,
                                                            false, 0)
                                  : new tformedk(x, y, 300, 200, true);
      f->calcul();
      calque().metalist::insert(f);
      calque().addindex(calque().count() - 1);
      return f;
    };
    pose(2000, 3000);
    pose(8000, 9000);
    TForme* premier = calque().first_selection();
    nombre("1");
    commande(10212);
    ASSERT_EQ(calque().count(), 3);
    auto* nouveau = dynamic_cast<tformedk*>(calque().forme(2));
    ASSERT_TRUE(Est_exactement<tformedk>(nouveau));
    EXPECT_EQ(nouveau->x, premier->get_millieu_x());
    EXPECT_EQ(nouveau->y, premier->get_millieu_y());
    EXPECT_EQ(nouveau->r2, c.r2);
    EXPECT_EQ(nouveau->bool_disque, c.disque);
    EXPECT_EQ(dernier_pas(), "L'interpolation");
  }
}

TEST_F(FiguresInserees, InterpolationDePhongSansDeuxElementsOuAnnuleeNeFaitRien) {
  auto* f = tformedk::Create_xy(1000, 1000, 400, true);
  f->calcul();
  calque().metalist::insert(f);
  calque().addindex(0);
  commande(10212);  // one element in the layer: no dialog
  EXPECT_EQ(calque().count(), 1);
  auto* g = tformedk::Create_xy(5000, 1000, 400, true);
  g->calcul();
  calque().metalist::insert(g);
  calque().addindex(1);
  const std::int32_t avant = pas();
  platform::script_answer(ScriptedAnswer::button(IDCANCEL));
  commande(10212);
  EXPECT_EQ(calque().count(), 2);
  EXPECT_EQ(pas(), avant);
}

TEST_F(FiguresInserees, InterpolationDeDeuxCheminsGardeLesEpaisseursEnTwips) {
  Tforme_dessin* a = chemin(1000, 1000, {{2000, 0}, {2000, 2000}});
  Tforme_dessin* b = chemin(6000, 1000, {{1000, 500}, {3000, 3000}});
  a->epaisseur = a->epaisseur_went = 15;
  b->epaisseur = b->epaisseur_went = 30;
  ppr.Rec_inter_forme.scroll_nb.Position = 12;
  const bool a_en_dernier = calque().last_selection() == a;
  commande(618);
  ASSERT_EQ(calque().count(), 1);
  auto* blend = dynamic_cast<tforme_Interpolation*>(calque().forme(0));
  ASSERT_TRUE(Est_exactement<tforme_Interpolation>(blend));
  EXPECT_EQ(blend->groupe->count(), 2);
  EXPECT_EQ(blend->nb_forme_intermediaire, 12);
  EXPECT_EQ(selection(), std::vector<std::int32_t>{0});
  EXPECT_EQ(a->epaisseur, 15);
  EXPECT_EQ(b->epaisseur, 30);
  // The last selected first, in tenths of a millimetre.
  EXPECT_EQ(ppr.Rec_inter_forme.int_premiere_epaisseur, a_en_dernier ? 3 : 5);
  EXPECT_EQ(ppr.Rec_inter_forme.int_seconde_epaisseur, a_en_dernier ? 5 : 3);
  EXPECT_EQ(Stops_du_contour_de_l_interpolation().Count(), 2);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Interpolation");
}

// "Différencier l'interpolation" puts the blend's steps in its place as
// plain paths, selected, in one undo step.
TEST_F(FiguresInserees, UneInterpolationDifferencieeDevientSesEtapes) {
  chemin(1000, 1000, {{2000, 0}, {2000, 2000}});
  chemin(6000, 1000, {{1000, 500}, {3000, 3000}});
  ppr.Rec_inter_forme.scroll_nb.Position = 5;
  commande(618);
  ASSERT_EQ(calque().count(), 1);
  const std::int32_t n = dynamic_cast<tforme_Interpolation*>(calque().forme(0))->nb_forme_intermediaire;
  ASSERT_GE(n, 2);
  const std::int32_t avant = pas();
  commande(777);
  ASSERT_EQ(calque().count(), n);
  for (std::int32_t i = 0; i < n; ++i)
    EXPECT_TRUE(Est_exactement<Tforme_dessin>(calque().forme(i))) << i;
  EXPECT_EQ(calque().count_sel(), n);
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Différencier l'interpolation");
  // Nothing selected, or something else: nothing happens.
  calque().vide_selection();
  commande(777);
  EXPECT_EQ(calque().count(), n);
  EXPECT_EQ(pas(), avant + 1);
}

// A blend of three shapes draws the one between its two paths, with each
// renderer: two lines 6000 twips apart, the middle one halfway.
TEST_F(FiguresInserees, UneInterpolationDessineSesFormesIntermediaires) {
  // A slow paint under the sanitizers must not switch to progressive display.
  const auto garder = trec_pref.bool_check_ne_pas_changer;
  trec_pref.bool_check_ne_pas_changer = -1;
  Tforme_dessin* a = chemin(1500, 1500, {{7500, 0}});
  Tforme_dessin* b = chemin(1500, 7500, {{7500, 0}});
  a->epaisseur = a->epaisseur_went = b->epaisseur = b->epaisseur_went = 300;
  ppr.Rec_inter_forme.scroll_nb.Position = 3;
  commande(618);
  ASSERT_EQ(calque().count(), 1);
  calque().vide_selection();
  fenetre->wmsg.zoom_coef = 0.1;  // 150 twips a pixel
  fenetre->wmsg.origine = {0, 0};
  for (TRendu r : {TRendu::gdi, TRendu::gdiplus, TRendu::propre}) {
    test_support::Toile toile(100, 80);
    fenetre->Peindre_la_vue(toile.dc(), TRect{0, 0, 100, 80}, r);
    // Dark at row y or the row above (the own renderer's half-pixel
    // reduction puts a one-pixel line on the row above).
    auto sombre = [&](int y) {
      for (int r : {y - 1, y}) {
        const COLORREF p = toile.at(35, r);
        if (GetRValue(p) + GetGValue(p) + GetBValue(p) < 200) return true;
      }
      return false;
    };
    EXPECT_TRUE(sombre(10)) << int(r);
    EXPECT_TRUE(sombre(30)) << int(r) << ": the shape between them";
    EXPECT_TRUE(sombre(50)) << int(r);
    EXPECT_FALSE(sombre(20)) << int(r);
  }
  trec_pref.bool_check_ne_pas_changer = garder;
}

// "Animation de l'interpolation" (from the blend's context menu) plays the
// blend's steps on a timer, each alone in the blend's place, first to last,
// then shows the blend again; the drawing keeps no trace of it. The command
// again while it plays stops it.
TEST_F(FiguresInserees, UneInterpolationAnimeeMontreSesEtapesUneAUne) {
  const auto garder = trec_pref.bool_check_ne_pas_changer;
  trec_pref.bool_check_ne_pas_changer = -1;
  // A real window: the steps follow on its timer.
  std::unique_ptr<TListe_des_fenetres> liste;
  if (Window_list == nullptr) liste = std::make_unique<TListe_des_fenetres>();
  Tcadre_Window cadre;
  HWND frame = Creer_dans_un_cadre(cadre, 40, 40, 400, 300);
  ASSERT_NE(frame, nullptr);
  Tforme_dessin* a = chemin(1500, 1500, {{7500, 0}});
  Tforme_dessin* b = chemin(1500, 7500, {{7500, 0}});
  a->epaisseur = a->epaisseur_went = b->epaisseur = b->epaisseur_went = 300;
  ppr.Rec_inter_forme.scroll_nb.Position = 3;
  commande(618);
  ASSERT_EQ(calque().count(), 1);
  TForme* blend = calque().forme(0);
  fenetre->wmsg.zoom_coef = 0.1;  // 150 twips a pixel
  fenetre->wmsg.origine = {0, 0};
  // Which of the three lines (rows 10, 30, 50) a GDI paint shows.
  auto lignes = [&] {
    test_support::Toile toile(100, 80);
    fenetre->Peindre_la_vue(toile.dc(), TRect{0, 0, 100, 80}, TRendu::gdi);
    std::string vues;
    for (int y : {10, 30, 50}) {
      const COLORREF p = toile.at(35, y);
      vues += GetRValue(p) + GetGValue(p) + GetBValue(p) < 200 ? 'x' : '.';
    }
    return vues;
  };
  const std::int32_t avant = pas();
  SendMessageA(fenetre->hwindow, WM_COMMAND, 9022, 0);
  ASSERT_NE(fenetre->interpolation_animee, nullptr);
  ASSERT_TRUE(fenetre->etape_de_l_interpolation_animee);
  std::vector<std::string> etapes{fenetre->etape_de_l_interpolation_animee->nom_de_la_forme()};
  std::vector<std::string> vues{lignes()};
  // Between paints the layer holds the blend, as before.
  EXPECT_EQ(calque().count(), 1);
  EXPECT_EQ(calque().forme(0), blend);
  EXPECT_TRUE(test_support::wait_until(
      [&] {
        if (fenetre->interpolation_animee == nullptr) return true;
        const std::string nom = fenetre->etape_de_l_interpolation_animee->nom_de_la_forme();
        if (nom != etapes.back()) {
          etapes.push_back(nom);
          vues.push_back(lignes());
        }
        return false;
      },
      [] { platform::run_until_idle(); }, 30, 5));
  EXPECT_EQ(etapes, (std::vector<std::string>{"Différencier 0", "Différencier 1", "Différencier 2"}));
  EXPECT_EQ(vues, (std::vector<std::string>{"x..", ".x.", "..x"}));
  EXPECT_EQ(lignes(), "xxx");
  EXPECT_EQ(calque().count(), 1);
  EXPECT_EQ(calque().forme(0), blend);
  EXPECT_EQ(pas(), avant);
  SendMessageA(fenetre->hwindow, WM_COMMAND, 9022, 0);
  EXPECT_NE(fenetre->interpolation_animee, nullptr);
  SendMessageA(fenetre->hwindow, WM_COMMAND, 9022, 0);
  EXPECT_EQ(fenetre->interpolation_animee, nullptr);
  EXPECT_EQ(lignes(), "xxx");
  // Nothing selected: nothing plays.
  calque().vide_selection();
  SendMessageA(fenetre->hwindow, WM_COMMAND, 9022, 0);
  EXPECT_EQ(fenetre->interpolation_animee, nullptr);
  trec_pref.bool_check_ne_pas_changer = garder;
  DestroyWindow(frame);
  (void)fenetre.release();  // freed with its window
}

// "Sans Rotation" (the context menu of a turned text line) sets the line
// upright, in one undo step; an upright line is left alone.
TEST_F(FiguresInserees, SansRotationRedresseLaLigneDeTexte) {
  std::unique_ptr<TListe_des_fenetres> liste;
  if (Window_list == nullptr) liste = std::make_unique<TListe_des_fenetres>();
  Tcadre_Window cadre;
  HWND frame = Creer_dans_un_cadre(cadre, 40, 40, 400, 300);
  ASSERT_NE(frame, nullptr);
  auto* ligne = new tforme_ligne(1000, 1000, 0, "Abc", "Arial", 24, false, false, false, false, 0);
  ligne->rotation = 450;
  ligne->calcul();
  calque().metalist::insert(ligne);
  calque().Ajoute_un_index(0);
  const std::int32_t avant = pas();
  SendMessageA(fenetre->hwindow, WM_COMMAND, 849, 0);
  EXPECT_EQ(ligne->rotation, 0);
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Sans Rotation");
  SendMessageA(fenetre->hwindow, WM_COMMAND, 849, 0);
  EXPECT_EQ(pas(), avant + 1);
  DestroyWindow(frame);
  (void)fenetre.release();  // freed with its window
}

// "Supprimer la lumière" (the context menu of a lit element) switches the
// light of the selection off in one undo step; without light, nothing.
TEST_F(FiguresInserees, SupprimerLaLumiereEteintLaSelection) {
  std::unique_ptr<TListe_des_fenetres> liste;
  if (Window_list == nullptr) liste = std::make_unique<TListe_des_fenetres>();
  Tcadre_Window cadre;
  HWND frame = Creer_dans_un_cadre(cadre, 40, 40, 400, 300);
  ASSERT_NE(frame, nullptr);
  Tforme_dessin* a = chemin(1000, 1000, {{2000, 0}, {2000, 2000}});
  Tforme_dessin* b = chemin(6000, 1000, {{1000, 500}, {3000, 3000}});
  // The context menu's "Supprimer …" items of the effects: each switches its
  // effect off on the selection in one undo step, and does nothing (no
  // step) when none has it.
  const struct {
    WPARAM commande;
    const char* pas;
  } cas[] = {{747, "Supprimer la lumière"},
             {834, "Supprimer les rayons"},
             {746, "Supprimer le mirroir"},
             {748, "Supprimer le gradian"}};
  auto drapeau = [](TForme& f, WPARAM commande) -> LongBool& {
    switch (commande) {
      case 747: return f.rec_lumiere.activer;
      case 834: return f.rec_rayon.activer;
      case 746: return f.rec_mirroir.activer;
      default: return f.rec_gradian.activer;
    }
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.pas);
    drapeau(*a, c.commande) = drapeau(*b, c.commande) = 1;
    const std::int32_t avant = pas();
    SendMessageA(fenetre->hwindow, WM_COMMAND, c.commande, 0);
    EXPECT_EQ(drapeau(*a, c.commande), 0);
    EXPECT_EQ(drapeau(*b, c.commande), 0);
    EXPECT_EQ(pas(), avant + 1);
    EXPECT_EQ(sans_le_temps(dernier_pas()), c.pas);
    SendMessageA(fenetre->hwindow, WM_COMMAND, c.commande, 0);
    EXPECT_EQ(pas(), avant + 1);
  }
  // Without its rays the element's frame no longer holds their reach.
  b->rec_rayon = TRec_Rayon{-1, 0, 3000, 5};
  b->calcul();
  const TRect avec_les_rayons = b->rect;
  SendMessageA(fenetre->hwindow, WM_COMMAND, 834, 0);
  const TRect apres = b->rect;
  b->calcul();
  EXPECT_EQ(apres.right, b->rect.right) << "the command left the frame of the rays";
  EXPECT_NE(apres.right, avec_les_rayons.right) << "rays that did not widen the frame show nothing here";
  DestroyWindow(frame);
  (void)fenetre.release();  // freed with its window
}

TEST_F(FiguresInserees, CheminsQuiNeSeCorrespondentPasNeSontPasInterpoles) {
  chemin(1000, 1000, {{2000, 0}, {2000, 2000}});
  auto* b = new Tforme_dessin(6000, 1000);
  b->elements->add_ligne(1000, 0);
  b->elements->insert(new splineNode(1000, 1000));  // a spline facing a line
  b->calcul();
  calque().metalist::insert(b);
  calque().addindex(1);
  EXPECT_FALSE(Check_Menu_projection_In_between_with(calque().forme(0), b));
  EXPECT_FALSE(Check_Menu_projection_In_between_with(b, b));
  const std::int32_t avant = pas();
  platform::clear_recorded_beeps();
  commande(618);
  EXPECT_EQ(calque().count(), 2);
  EXPECT_EQ(pas(), avant);
  EXPECT_FALSE(platform::recorded_beeps().empty());
}

TEST_F(FiguresInserees, InterpolationDesGroupesGardeLesMembresSansPartenaire) {
  auto groupe = [&](std::int32_t x, bool spline_au_milieu) {
    auto* g = new tforme_groupe(0, 0, 1, 1);
    for (int i = 0; i < 3; ++i) {
      auto* m = new Tforme_dessin(x, 1000 + 2000 * i);
      if (i == 1 && spline_au_milieu)
        m->elements->insert(new splineNode(500, 500));
      else
        m->elements->add_ligne(500, 500);
      m->calcul();
      g->groupe->insert(m);
    }
    g->calcul();
    calque().metalist::insert(g);
    calque().addindex(calque().count() - 1);
    return g;
  };
  groupe(1000, false);
  groupe(8000, true);
  nombre("5");
  commande(878);
  // Two blends; the two unmatched members stay, each in its group.
  std::int32_t blends = 0, groupes = 0, membres = 0;
  for (std::int32_t i = 0; i < calque().count(); ++i) {
    if (Est_exactement<tforme_Interpolation>(calque().forme(i))) ++blends;
    if (auto* g = dynamic_cast<tforme_groupe*>(calque().forme(i)); Est_exactement<tforme_groupe>(g)) {
      ++groupes;
      membres += g->groupe->count();
    }
  }
  EXPECT_EQ(blends, 2);
  EXPECT_EQ(groupes, 2);
  EXPECT_EQ(membres, 2);
  EXPECT_EQ(calque().count_sel(), 2);
  EXPECT_EQ(dernier_pas(), "L'interpolation");
}

// Every member finds its partner: both groups go, the two blends take
// their place (as many elements as before), and that is still one undo
// step and a repaint.
TEST_F(FiguresInserees, InterpolationDesGroupesToutAppariesEstEnregistree) {
  for (std::int32_t x : {1000, 8000}) {
    auto* g = new tforme_groupe(0, 0, 1, 1);
    for (int i = 0; i < 2; ++i) {
      auto* m = new Tforme_dessin(x, 1000 + 2000 * i);
      m->elements->add_ligne(500, 500);
      m->calcul();
      g->groupe->insert(m);
    }
    g->calcul();
    calque().metalist::insert(g);
    calque().addindex(calque().count() - 1);
  }
  const std::int32_t avant = pas();
  nombre("4");
  commande(878);
  ASSERT_EQ(calque().count(), 2);
  for (std::int32_t i = 0; i < 2; ++i)
    EXPECT_TRUE(Est_exactement<tforme_Interpolation>(calque().forme(i))) << i;
  EXPECT_EQ(calque().count_sel(), 2);
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_EQ(dernier_pas(), "L'interpolation");
}

TEST_F(FiguresInserees, DeuxCourbesAuHasardSurUneLigneSontInterpolees) {
  chemin(1000, 2000, {{10000, 0}});
  ppr.Rec_inter_forme.scroll_nb.Position = 0;  // as at start
  commande(9510);
  ASSERT_EQ(calque().count(), 1);
  auto* blend = dynamic_cast<tforme_Interpolation*>(calque().forme(0));
  ASSERT_TRUE(Est_exactement<tforme_Interpolation>(blend));
  EXPECT_EQ(blend->nb_forme_intermediaire, 3);
  for (std::int32_t m = 0; m < 2; ++m) {
    auto* c = dynamic_cast<Tforme_dessin*>(blend->groupe->at(m));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->elements->count(), 11);
    for (std::int32_t i = 1; i <= 9; ++i) {
      TestNode* n = c->elements->noeud(i);
      EXPECT_TRUE(typeid(*n) == typeid(splineNode));
      EXPECT_LE(std::abs(n->x - 1000 * i), 1000) << i;
      EXPECT_LE(std::abs(n->y), 1000) << i;
    }
    EXPECT_EQ(c->elements->noeud(10)->x, 10000);
  }
}

TEST_F(FiguresInserees, EditerUneInterpolationPasseParLEditeurInstalle) {
  chemin(1000, 1000, {{2000, 0}});
  chemin(5000, 1000, {{2000, 500}});
  commande(618);
  tforme_Interpolation* vu = nullptr;
  dialogues_d_interpolation.editer_l_interpolation = [&](TWinbase*, tforme_Interpolation* b) { vu = b; };
  ppr.Rec_inter_forme.scroll_nb.Position = 0;
  fenetre->Menu_editer_l_interpolation();
  EXPECT_EQ(vu, calque().forme(0));
  EXPECT_EQ(ppr.Rec_inter_forme.scroll_nb.Position, vu->nb_forme_intermediaire);
  EXPECT_EQ(ppr.Rec_inter_forme.scroll_nb.HighValue, 600);
}

// The drawing in the native text form.
std::string ecrit(tcol_plan& d) {
  ecriture_binaire = false;
  TMemoryStream s;
  bool erreur = false;
  TArguments_export_ato a;
  a.nom_de_fichier = "figures.ato";
  d.Export_ato(&s, a, erreur);
  ecriture_binaire = true;
  return std::string(static_cast<const char*>(s.Memory()), std::size_t(s.Size()));
}

TEST_F(FiguresInserees, UnePageAvecUnGrapheEtUneInterpolationSeRelitEtSExporteEnSvg) {
  non();
  commande(9149);
  calque().vide_selection();
  chemin(1000, 12000, {{2000, 0}, {2000, 2000}});
  chemin(6000, 12000, {{1000, 500}, {3000, 3000}});
  commande(618);
  const std::string texte = ecrit(dessin());
  tcol_plan relu;
  TPoint origine{0, 0};
  Lire_ato_depuis_la_memoire(texte.data(), texte.size(), relu.Get_calque_actif(), &relu, nullptr, nullptr, nullptr,
                             nullptr, false, origine, nullptr);
  // The writer names unnamed paths after their place each time it writes
  // them, so the page read back is compared element by element.
  ASSERT_EQ(relu.Get_calque_actif()->count(), calque().count());
  for (std::int32_t i = 0; i < calque().count(); ++i) {
    TForme* avant = calque().forme(i);
    TForme* apres = relu.Get_calque_actif()->forme(i);
    EXPECT_EQ(typeid(*avant), typeid(*apres)) << i;
    EXPECT_EQ(TPoint({avant->rect.left, avant->rect.top}), TPoint({apres->rect.left, apres->rect.top})) << i;
    EXPECT_EQ(TPoint({avant->rect.right, avant->rect.bottom}), TPoint({apres->rect.right, apres->rect.bottom})) << i;
  }
  auto* blend = dynamic_cast<tforme_Interpolation*>(relu.Get_calque_actif()->forme(calque().count() - 1));
  ASSERT_NE(blend, nullptr);
  EXPECT_EQ(blend->nb_forme_intermediaire, ppr.Rec_inter_forme.scroll_nb.Position);
  auto* courbe = dynamic_cast<Tforme_dessin*>(relu.Get_calque_actif()->forme(0));
  ASSERT_NE(courbe, nullptr);
  EXPECT_EQ(courbe->elements->count(), d(0)->elements->count());
  EXPECT_EQ(courbe->elements->noeud(200)->x, d(0)->elements->noeud(200)->x);

  REQUIRE_TOOL("xmllint");
  REQUIRE_TOOL("rsvg-convert");
  const std::string svg = dirs_.root() + "/figures.svg";
  dessin().save_inkscape(nullptr, svg, nullptr, false);
  std::string sortie;
  EXPECT_EQ(test_support::lancer({"xmllint", "--noout", "--nonet", svg}, &sortie), 0) << sortie;
  EXPECT_EQ(test_support::lancer({"rsvg-convert", "-o", dirs_.root() + "/figures.png", svg}, &sortie), 0) << sortie;
}

// ---- ready-made figures ------------------------------------------------------------------

TEST_F(FiguresInserees, FiguresAPositionFixe) {
  struct Cas {
    std::int32_t id;
    std::int32_t elements;
    std::int32_t i, k;  // element i, node k
    TPoint attendu;
  };
  const Cas cas[] = {
      {10236, 19, 0, 0, {5953 - 1800, 8419}},  // the honeycomb's first hexagon, its left vertex
      {9546, 36, 0, 1, {15000, 10000}},        // the 0° spike's tip
      {9546, 36, 0, 2, {10000, 10500}},        // its coloured half below the axis
      {9546, 36, 1, 2, {10000, 9500}},         // its white half above
      {9446, 1, 0, 0, {0, -9390}},             // the sinusoid's first node
      {9446, 1, 0, 1440, {14400, 5010}},       // and its last
      {9471, 360, 0, 0, {8000, 5000}},         // the colour wheel's first sector
      {9073, 361, 0, 1, {5953 + 4762, 8419}},  // the moiré's ray 0
      {9073, 361, 90, 1, {5953, 8419 + 6735}}, // and ray 90
  };
  for (const Cas& c : cas) {
    calque().DeleteAll();
    commande(c.id);
    ASSERT_EQ(calque().count(), c.elements) << c.id;
    EXPECT_EQ(noeud_absolu(c.i, c.k), c.attendu) << c.id;
  }
}

TEST_F(FiguresInserees, LesFiguresSansLibelleSAnnulent) {
  for (std::int32_t id : {10236, 9471, 9326, 10252, 9073}) {
    calque().DeleteAll();
    const std::int32_t avant = pas();
    commande(id);
    EXPECT_EQ(pas(), avant + 1) << id;
  }
  EXPECT_EQ(dernier_pas(), "Ajouter une moire");
}

// The projection commands of the menu, by the ids the menu sends: each
// gives the selection its own deformation, "Supprimer la Projection" takes
// it away, and with nothing selected none of them does anything.
TEST_F(FiguresInserees, LesProjectionsDuMenuDonnentLeurDeformation) {
  struct Cas {
    std::int32_t id;
    const std::type_info& sorte;
    int signe;  // of the sphere's radius; 0 for the other kinds
  };
  const Cas cas[] = {
      {kCmdProjectionDecalee + 601, typeid(TCircum_demi_haut), 0},
      {kCmdProjectionDecalee + 602, typeid(TCircum_demi_bas), 0},
      {kCmdProjectionDecalee + 603, typeid(TDisque_demi_haut), 0},
      {kCmdProjectionDecalee + 604, typeid(TDisque_demi_infe), 0},
      {kCmdProjectionDecalee + 605, typeid(TDisque_complet), 0},
      {kCmdProjectionDecalee + 607, typeid(TCadran_superieur), 0},
      {kCmdProjectionDecalee + 608, typeid(Tcadran_entier), 0},
      {kCmdProjectionDecalee + 609, typeid(TCadran_inferieur), 0},
      {kCmdProjectionDecalee + 610, typeid(Tcylindrique_horizontale), 0},
      {611, typeid(Tcylindrique_vertical), 0},
      {612, typeid(sphere), 1},
      {613, typeid(sphere), -1},
      {9015, typeid(Tsinusoide_basse), 0},
      {9016, typeid(Tsinusoide_haute), 0},
      {9017, typeid(Tsinusoide_double), 0},
      {9018, typeid(TArrondis_cotes), 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.id);
    calque().vide_selection();
    calque().DeleteAll();
    Tforme_dessin* s = chemin(1000, 1000, {{2000, 0}, {2000, 2000}});
    const std::int32_t avant = pas();
    commande(c.id);
    ASSERT_EQ(s->deforme->count(), 1);
    Tdeform* d = s->deforme->at_deform(0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(typeid(*d), c.sorte);
    if (c.signe != 0) EXPECT_EQ(d->valeur > 0 ? 1 : -1, c.signe);
    EXPECT_EQ(pas(), avant + 1);
    EXPECT_EQ(dernier_pas(), "La déformation");

    commande(619);
    EXPECT_EQ(s->deforme->count(), 0);
    EXPECT_EQ(pas(), avant + 2);
    EXPECT_EQ(dernier_pas(), "La sinusoïde");

    calque().vide_selection();
    commande(c.id);
    commande(619);
    EXPECT_EQ(s->deforme->count(), 0);
    EXPECT_EQ(pas(), avant + 2);
  }
}

// Each ready-made figure records its step under its own label.
TEST_F(FiguresInserees, LesFiguresInsereesNommentLeurPas) {
  const struct {
    std::int32_t id;
    const char* libelle;
  } cas[] = {{10236, "Nid d'abeille en quinconce d'hexagones"},
             {9546, "Cônique"},
             {9446, "Insérer une sinusoide"},
             {9471, "Insérer une roue colorimètrique"}};
  for (const auto& c : cas) {
    calque().vide_selection();
    calque().DeleteAll();
    commande(c.id);
    EXPECT_EQ(dernier_pas(), c.libelle) << c.id;
  }
}

// The adjustable disc: OK records a step, Annuler none.
TEST_F(FiguresInserees, LeDisqueReglableSeNoteApresOk) {
  chemin(1000, 1000, {{2000, 0}, {2000, 2000}});
  std::int32_t reponse = 2;
  dialogues_des_projections.circulaire = [&reponse](TWinbase*, tcol_plan*) { return reponse; };
  const std::int32_t avant = pas();
  fenetre->Set_deformation(606);
  EXPECT_EQ(pas(), avant);
  reponse = 1;
  fenetre->Set_deformation(606);
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_EQ(dernier_pas(), "La déformation");
}

TEST_F(FiguresInserees, RapporteurSansGraduationsEstUnCheminDeTroisContours) {
  non();
  commande(9188);
  ASSERT_EQ(calque().count(), 1);
  std::int32_t fermetures = 0;
  for (std::int32_t k = 0; k < d(0)->elements->count(); ++k)
    if (typeid(*d(0)->elements->at(k)) == typeid(polyNode)) ++fermetures;
  EXPECT_EQ(fermetures, 3);
  EXPECT_EQ(dernier_pas(), "Le rapporteur");
  calque().DeleteAll();
  oui();
  commande(9188);
  EXPECT_EQ(calque().count(), 361);
}

// With the drawing window made: the commands that send the grouping command.
TEST_F(FiguresInserees, LeConeGroupeExactementSesSoixanteDouzeParts) {
  Tcadre_Window cadre;
  cadre_Window = &cadre;
  HWND frame = Creer_dans_un_cadre(cadre, 0, 0, 800, 600);
  ASSERT_NE(frame, nullptr);
  chemin(100, 100, {{500, 0}}, false);
  commande(10335);
  ASSERT_EQ(calque().count(), 2);
  auto* g = dynamic_cast<tforme_groupe*>(calque().forme(1));
  ASSERT_TRUE(Est_exactement<tforme_groupe>(g));
  EXPECT_EQ(g->groupe->count(), 72);
  EXPECT_EQ(couleur_de_creation, 0xFBFBFBu);
  calque().DeleteAll();
  calque().vide_selection();
  commande(429);
  ASSERT_EQ(calque().count(), 1);
  EXPECT_EQ(dynamic_cast<tforme_groupe*>(calque().forme(0))->groupe->count(), 360);
  // The multicolour disk posts its grouping.
  calque().DeleteAll();
  calque().vide_selection();
  commande(427);
  platform::run_until_idle();
  ASSERT_EQ(calque().count(), 1);
  EXPECT_EQ(dynamic_cast<tforme_groupe*>(calque().forme(0))->groupe->count(), 361);
  DestroyWindow(frame);
  fenetre.release();
  cadre.hwindow = nullptr;
  cadre_Window = nullptr;
}

// The ray protractor shows the clock cursor while it builds its rays only
// when the wait-cursor preference is on.
TEST_F(FiguresInserees, LeRapporteurDeRayonsMontreLHorlogeSelonLaPreference) {
  const LongBool preference = trec_pref.bool_check_afficher_le_curseur_d_attente;
  const HCURSOR fleche = LoadCursorA(nullptr, IDC_ARROW);
  for (LongBool attente : {LongBool(0), LongBool(-1)}) {
    calque().vide_selection();
    calque().DeleteAll();
    trec_pref.bool_check_afficher_le_curseur_d_attente = attente;
    SetCursor(fleche);
    commande(429);
    EXPECT_EQ(GetCursor() == fleche, attente == 0) << attente;
  }
  trec_pref.bool_check_afficher_le_curseur_d_attente = preference;
  SetCursor(fleche);
}

// ---- function plots ----------------------------------------------------------------------

TEST_F(FiguresInserees, ParaboleOuverteOuFermee) {
  non();
  commande(9149);
  EXPECT_EQ(nombre_de_noeuds(0), 201);
  EXPECT_FALSE(d(0)->is_fermer());
  EXPECT_EQ(dernier_pas(), "Fonction Mathématique x²");
  calque().DeleteAll();
  oui();
  commande(9151);
  EXPECT_TRUE(d(0)->is_fermer());
  // The axes: ticks named after their graduation, and two dimensioned lines.
  std::int32_t axes = 0, unites = 0;
  for (std::int32_t i = 0; i < calque().count(); ++i) {
    auto* p = d(i);
    if (p == nullptr) continue;
    if (std::string(p->name) == "Axe") ++axes;
    if (std::string(p->name).rfind("Unité ", 0) == 0) ++unites;
  }
  EXPECT_EQ(axes, 2);
  EXPECT_EQ(unites, 2);
}

TEST_F(FiguresInserees, UnSurXCommenceAPremierYPositifEtNommeSesMarques) {
  commande(9152);
  // The first kept sample is a = 140.
  const double x = 140 / 0.176, y = (1500 - 200 / 0.14) / 0.176;
  EXPECT_EQ(d(0)->x, std::lround(x + 5669));
  EXPECT_EQ(d(0)->y, std::lround(y));
  std::vector<std::string> marques;
  for (std::int32_t i = 0; i < calque().count(); ++i)
    if (d(i) != nullptr && std::string(d(i)->name).rfind("1/", 0) == 0) marques.push_back(d(i)->name);
  ASSERT_EQ(marques.size(), 9u);
  EXPECT_EQ(marques[0], "1/1=1");
  EXPECT_EQ(marques[1], "1/2=0,5");
}

// Four families of ten 1/x curves: as is, reflected about the axis, turned
// about the origin and mirrored leftwards; the axes of 1/x; one timed step.
TEST_F(FiguresInserees, LaVariationDeUnSurXDonneQuatreFamillesSymetriques) {
  commande(9153);
  // 40 curves, 20 + 29 ticks, 2 axis lines.
  EXPECT_EQ(calque().count(), 40 + 20 + 29 + 2);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Fonction Mathématique 1/x");
  const std::int32_t cent_mm = _10mm_to_log_pouce(1000);
  const double reflet = 3000 / 0.176;
  // The first curve of each family (k = 0) starts at its first kept sample.
  const TPoint a{d(0)->x, d(0)->y};
  const TPoint attendus[4] = {a, {a.x, std::int32_t(std::lround(reflet - a.y))},
                              {2 * cent_mm - a.x, std::int32_t(std::lround(reflet - a.y))}, {2 * cent_mm - a.x, a.y}};
  for (int famille = 0; famille < 4; ++famille) {
    SCOPED_TRACE(famille);
    EXPECT_NEAR(d(10 * famille)->x, attendus[famille].x, 1);
    EXPECT_NEAR(d(10 * famille)->y, attendus[famille].y, 1);
    EXPECT_EQ(nombre_de_noeuds(10 * famille), nombre_de_noeuds(0));
  }
  // A later k shifts the curve: its first kept sample comes sooner.
  EXPECT_GT(nombre_de_noeuds(9), nombre_de_noeuds(0));
}

TEST_F(FiguresInserees, LesCourbesTombentAuMemeEndroitDeuxFois) {
  for (std::int32_t id : {9646, 9645, 9644, 9154, 10221}) {
    calque().DeleteAll();
    commande(id);
    const std::int32_t n = calque().count();
    const TPoint origine{d(0)->x, d(0)->y};
    commande(id);
    EXPECT_EQ(calque().count(), 2 * n) << id;
    EXPECT_EQ(TPoint({d(n)->x, d(n)->y}), origine) << id;
  }
}

// ---- perspective, spiral ------------------------------------------------------------------

TEST_F(FiguresInserees, PerspectiveSurUnSegment) {
  struct Cas {
    bool facettes;
    std::int32_t chemins;
  };
  for (const Cas c : {Cas{false, 44}, Cas{true, 200}}) {
    calque().DeleteAll();
    calque().vide_selection();
    chemin(4000, 8000, {{6000, 0}});
    c.facettes ? oui() : non();
    non();  // no rainbow
    non();  // not grouped
    commande(9472);
    EXPECT_EQ(calque().count(), 1 + c.chemins) << c.facettes;
    EXPECT_EQ(dernier_pas(), "Insérer une perpective");
  }
  // The first ray of the grid goes from P to V1, above the segment.
  calque().DeleteAll();
  calque().vide_selection();
  chemin(4000, 8000, {{6000, 0}});
  non();
  non();
  non();
  commande(9472);
  EXPECT_EQ(noeud_absolu(1, 1), TPoint({7000, 2000}));
}

// Without the rainbow the facets take the left-button colour's hue and darken
// towards the segment's start: lightness i x j / 100. Grouped (the grouping
// is sent to the drawing window, which needs its window), the 200 facets
// become one element beside the segment, which stays out of the group.
TEST_F(FiguresInserees, LesFacettesSAssombrissentEtSeGroupent) {
  std::unique_ptr<TListe_des_fenetres> liste;
  if (Window_list == nullptr) liste = std::make_unique<TListe_des_fenetres>();
  Tcadre_Window cadre;
  HWND frame = Creer_dans_un_cadre(cadre, 40, 40, 400, 300);
  ASSERT_NE(frame, nullptr);
  const std::uint32_t gauche = couleur_du_bouton_gauche;
  couleur_du_bouton_gauche = 0x00FF00;  // green: hue 120
  chemin(4000, 8000, {{6000, 0}});
  oui();  // facets
  non();  // no rainbow
  non();  // not grouped
  SendMessageA(fenetre->hwindow, WM_COMMAND, 9472, 0);
  EXPECT_EQ(calque().count(), 201);
  if (calque().count() == 201) {
    // Element 1 + 10 i + j is the facet (i, j) on the side of V1.
    EXPECT_EQ(d(1)->brush1.lbColor, 0u);           // i = j = 0
    EXPECT_EQ(d(1 + 10 * 9)->brush1.lbColor, 0u);  // j = 0
    EXPECT_EQ(d(1 + 9)->couleur_pinceau, 0u);      // i = 0
    EXPECT_EQ(d(1 + 99)->brush1.lbColor, Get_HLS_RGB(120, 0.81, 0.5));
    EXPECT_EQ(d(1 + 99)->couleur_pinceau, Get_HLS_RGB(120, 0.81, 0.5));
    EXPECT_EQ(d(101 + 99)->brush1.lbColor, Get_HLS_RGB(120, 0.81, 0.5));  // the same on the side of V2
  }
  calque().DeleteAll();
  calque().vide_selection();
  Tforme_dessin* segment = chemin(4000, 8000, {{6000, 0}});
  oui();
  non();
  oui();  // grouped
  SendMessageA(fenetre->hwindow, WM_COMMAND, 9472, 0);
  EXPECT_EQ(calque().count(), 2);
  EXPECT_EQ(calque().forme(0), segment);
  auto* groupe = dynamic_cast<tforme_groupe*>(calque().forme(1));
  EXPECT_NE(groupe, nullptr);
  if (groupe != nullptr) EXPECT_EQ(groupe->nombre_de_membres(), 200);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Insérer une perpective");
  couleur_du_bouton_gauche = gauche;
  DestroyWindow(frame);
  (void)fenetre.release();  // freed with its window
}

TEST_F(FiguresInserees, SpiraleDUnTourFaitSesTrenteSixCellules) {
  dialogues_des_projections.spirale = [](TWinbase*) { return 1; };
  const T_Param_Spirale avant = ppr.Rec_Param_Spirale;
  ppr.Rec_Param_Spirale = {};
  ppr.Rec_Param_Spirale.nb_circonvolution = 1;
  ppr.Rec_Param_Spirale.check_Segment_colorer = -1;
  ppr.Rec_Param_Spirale.check_Couleur_bordure_inverse = -1;
  fenetre->Menu_projection_Spirale();
  ASSERT_EQ(calque().count(), 36);
  EXPECT_EQ(calque().count_sel(), 36);
  EXPECT_EQ(d(0)->brush1.lbColor, Get_HLS_RGB(0, 0.5, 1));
  EXPECT_EQ(d(9)->brush1.lbColor, Get_HLS_RGB(90, 0.5, 1));
  EXPECT_EQ(d(0)->couleur_pinceau, Get_HLS_RGB(180, 0.5, 1));
  EXPECT_EQ(dernier_pas(), "La spirale");
  ppr.Rec_Param_Spirale = avant;
}

// ---- generated figures ----------------------------------------------------------------------

TEST_F(FiguresInserees, FiguresGenerees) {
  commande(9326);
  EXPECT_EQ(calque().count(), 1212);
  calque().DeleteAll();
  commande(10252);
  ASSERT_EQ(calque().count(), 13);
  EXPECT_EQ(noeud_absolu(6, 2), TPoint({10000, 15000}));  // k = 0: the vertical diameter
  calque().DeleteAll();
  commande(427);
  EXPECT_EQ(calque().count(), 361);
  EXPECT_EQ(calque().count_sel(), 361);
  EXPECT_EQ(d(0)->couleur_pinceau, d(360)->couleur_pinceau);
  calque().DeleteAll();
  commande(426);
  ASSERT_EQ(calque().count(), 50);
  EXPECT_EQ(noeud_absolu(49, 3), TPoint({4000 + 2121, 4000 - 2121}));
  EXPECT_EQ(std::string(d(49)->name), "moon ray #50");
}

// The moon rays show the progress bar from the first ray to the last, one
// position a ray, and hide it when the fan is made.
TEST_F(FiguresInserees, LesRayonsDeLuneMontrentLaBarreDeProgression) {
  const BarreDeLaConsoleTemoin barre;
  commande(426);
  ASSERT_EQ(calque().count(), 50);
  std::vector<std::string> attendus = {"0..0 @ 0", "montrée"};
  for (int v = 0; v < 50; ++v) attendus.push_back("0..50 @ " + std::to_string(v));
  attendus.push_back("cachée");
  EXPECT_EQ(barre.vus(), attendus);
}

// A GDI+ repaint of the imaginary effect takes its strokes' kept outlines
// from the second paint and their kept coverage from the third: every
// paint gives the first one's pixels.
TEST_F(FiguresInserees, LEffetImaginaireRepeintEnGdiPlusDonneLesPixelsDuPremierRendu) {
  const auto garder = trec_pref.bool_check_ne_pas_changer;
  trec_pref.bool_check_ne_pas_changer = -1;
  commande(9326);
  ASSERT_EQ(calque().count(), 1212);
  calque().vide_selection();
  fenetre->wmsg.zoom_coef = 0.1;
  fenetre->wmsg.origine = {0, 0};
  auto peindre = [&] {
    test_support::Toile toile(240, 200);
    fenetre->Peindre_la_vue(toile.dc(), TRect{0, 0, 240, 200}, TRendu::gdiplus);
    return toile.pixels();
  };
  const std::vector<std::uint32_t> premier = peindre();
  EXPECT_GT(std::count_if(premier.begin(), premier.end(), [](std::uint32_t p) { return p != 0xFFFFFF; }), 5000);
  EXPECT_EQ(peindre(), premier) << "paint 2: the outlines kept";
  const std::size_t contours = Gdiplus::KeptOutlineBytes();
  EXPECT_EQ(peindre(), premier) << "paint 3: their coverage made";
  EXPECT_GT(Gdiplus::KeptOutlineBytes(), contours) << "the coverage is kept beside the outlines";
  EXPECT_EQ(peindre(), premier) << "paint 4: the coverage blended";
  trec_pref.bool_check_ne_pas_changer = garder;
}

TEST_F(FiguresInserees, SurfaceQuadratiqueSeuleSelectionneeEtAnnulable) {
  chemin(100, 100, {{500, 0}});
  const std::int32_t avant = pas();
  commande(425);
  ASSERT_EQ(calque().count(), 2);
  EXPECT_TRUE(Est_exactement<tforme_bicubic>(calque().forme(1)));
  EXPECT_EQ(selection(), std::vector<std::int32_t>{1});
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_EQ(dernier_pas(), "Ajouter une surface quadratique");
}

// ---- colours ----------------------------------------------------------------------------

TEST_F(FiguresInserees, RepartitionSurDesCalquesEnCouleur) {
  const std::string dossier = dirs_.root() + "/couleurs";
  std::filesystem::create_directories(dossier);
  set_colour_names_folder(dossier);
  for (int i = 0; i < 6; ++i) chemin(1000 * i, 1000, {{500, 0}})->couleur_pinceau = i < 4 ? 0x0000FF : 0xFF0000;
  commande(9372);  // no colour file
  EXPECT_EQ(calque().count(), 6);
  EXPECT_NE(status_.message.find("Création de 0 calque"), std::string::npos) << status_.message;
  std::ofstream(dossier + "/ansicoul.txt") << "Rouge #FF0000\r\nBleu #0000FF\r\n";
  commande(9372);
  EXPECT_EQ(calque().count(), 0);
  EXPECT_NE(status_.message.find("Création de 2 calque"), std::string::npos) << status_.message;
  ASSERT_EQ(dessin().compte_tout_les_plans(), 3);
  EXPECT_EQ(dessin().calque(1)->nom, "Bleu");
  EXPECT_EQ(dessin().calque(1)->count(), 2);
  EXPECT_EQ(dessin().calque(2)->nom, "Rouge");
  EXPECT_EQ(dessin().calque(2)->count(), 4);
}

// Two layers already bear the colour's name: the elements go to the first
// in layer order, and no layer is made for that colour.
TEST_F(FiguresInserees, RepartitionSurLePremierCalqueDuNom) {
  const std::string dossier = dirs_.root() + "/couleurs_doubles";
  std::filesystem::create_directories(dossier);
  set_colour_names_folder(dossier);
  std::ofstream(dossier + "/ansicoul.txt") << "Rouge #FF0000\r\nBleu #0000FF\r\n";
  auto* premier = new TCalque("Rouge");
  auto* second = new TCalque("Rouge");
  dessin().list_calque->Add(premier);
  dessin().list_calque->Add(second);
  for (int i = 0; i < 3; ++i) chemin(1000 * i, 1000, {{500, 0}})->couleur_pinceau = 0x0000FF;
  commande(9372);
  EXPECT_EQ(calque().count(), 0);
  EXPECT_EQ(premier->count(), 3);
  EXPECT_EQ(second->count(), 0);
  EXPECT_NE(status_.message.find("Création de 0 calque"), std::string::npos) << status_.message;
}

TEST_F(FiguresInserees, VariationDesTeintesOpposees) {
  chemin(1000, 5000, {{100, 0}});
  chemin(9000, 5000, {{100, 0}});
  commande(9465);
  double h0 = 0, h1 = 0, l = 0, s = 0;
  tcolorref_to_hls(d(0)->brush1.lbColor, h0, l, s);
  tcolorref_to_hls(d(1)->brush1.lbColor, h1, l, s);
  EXPECT_NEAR(std::fabs(h0 - h1), 180, 1);
  EXPECT_EQ(d(0)->couleur_pinceau, d(0)->brush1.lbColor ^ 0xFFFFFF);
}

TEST_F(FiguresInserees, EffetBlobAvecUnCadreSousChaqueChemin) {
  const Tblob_rec avant = reglages_du_blob;
  dialogues_des_generateurs.blob = [](TWinbase*) {
    reglages_du_blob.cadre = -1;
    reglages_du_blob.marge_x = 10;
    reglages_du_blob.marge_y = 20;
    reglages_du_blob.couleur = 0x00FF00;
    return 1;
  };
  for (int i = 0; i < 3; ++i) chemin(1000 + 3000 * i, 1000, {{2000, 0}, {2000, 1000}});
  const std::int32_t epaisseur = std::max(d(0)->la_largeur(), d(0)->la_hauteur()) / 10;  // all alike
  fenetre->Effet_Ajouter_des_bubble_blog();
  // Each path: its frame under it, the path thickened, and its copy on top.
  ASSERT_EQ(calque().count(), 9);
  Tforme_dessin* cadre = d(0);
  Tforme_dessin* epais = d(1);
  EXPECT_EQ(epais->couleur_pinceau, 0x00FF00u);
  EXPECT_EQ(epais->epaisseur, epaisseur);
  EXPECT_EQ(cadre->x, epais->left() - _10mm_to_log_pouce(10));
  EXPECT_EQ(noeud_absolu(0, 2).x - cadre->x, epais->right() - epais->left() + 2 * _10mm_to_log_pouce(10));
  EXPECT_EQ(noeud_absolu(0, 2).y - cadre->y, epais->bottom() - epais->top() + 2 * _10mm_to_log_pouce(20));
  EXPECT_EQ(d(6)->couleur_pinceau, 0u);  // a copy keeps the former look
  EXPECT_EQ(dernier_pas(), "L'effet double blog");
  reglages_du_blob = avant;
}

TEST_F(FiguresInserees, DamierAnnuleNAjouteRienMaisSeNote) {
  std::int32_t reponse = 2;
  dialogues_des_generateurs.nombre_de_carreaux = [&reponse](TWinbase*) { return reponse; };
  const std::int32_t avant = pas();
  fenetre->Ajouter_un_damier();
  EXPECT_EQ(calque().count(), 0);
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Poser un damier");
  reponse = 1;
  fenetre->Ajouter_un_damier();  // 3 squares of 20 mm
  ASSERT_EQ(calque().count(), 8);
  const std::int32_t s = _10mm_to_log_pouce(200);
  EXPECT_EQ(noeud_absolu(7, 1), TPoint({3 * s, 3 * s}));
}

// The day of the week shown: the busy button is freed a moment later by the
// window's timer; the command itself returns at once, the window answering
// meanwhile.
TEST_F(FiguresInserees, LeJourDeLaSemaineLibereLeBoutonParUnMinuteur) {
  std::vector<std::string> etats;
  const TServices_d_occupation avant = services_d_occupation;
  services_d_occupation.occuper = [&](COLORREF) { etats.push_back("occupé"); };
  services_d_occupation.libre = [&] { etats.push_back("libre"); };
  generateurs_lances.jour_de_la_semaine = [&] { etats.push_back("montré"); };
  // A real window, whose timer frees the button.
  std::unique_ptr<TListe_des_fenetres> liste;
  if (Window_list == nullptr) liste = std::make_unique<TListe_des_fenetres>();
  Tcadre_Window cadre;
  HWND frame = Creer_dans_un_cadre(cadre, 40, 40, 400, 300);
  ASSERT_NE(frame, nullptr);
  fenetre->Afficher_le_jour_de_la_semaine();
  EXPECT_EQ(etats, (std::vector<std::string>{"occupé", "montré"}));
  EXPECT_TRUE(test_support::wait_until([&] { return !etats.empty() && etats.back() == "libre"; },
                                       [] { platform::run_until_idle(); }));
  services_d_occupation = avant;
  EXPECT_EQ(etats, (std::vector<std::string>{"occupé", "montré", "libre"}));
  DestroyWindow(frame);
  (void)fenetre.release();  // freed with its window
}

// ---- wrong selections ----------------------------------------------------------------------

TEST_F(FiguresInserees, MauvaisesSelectionsDonnentLeurMessage) {
  generateurs_lances.repetition = [](TWinbase*, TCalque*) { return 1; };
  generateurs_lances.evasion = [](TWinbase*, TCalque*) { return 1; };
  dialogues_des_projections.escalier = [](TWinbase*, double, std::uint32_t&, std::uint32_t&) { return 1; };
  dialogues_des_objets.interpoline = [](tcol_plan*, HWND, std::uint32_t, double) {};
  auto* texte_seul = new tforme_text(0, 0);
  calque().metalist::insert(texte_seul);
  calque().addindex(0);
  struct Cas {
    void (TDisque_window::*commande)();
    std::int32_t message;
  };
  const Cas cas[] = {
      {&TDisque_window::Fonction_interpoline, 8393},
      {&TDisque_window::Menu_projection_Escalier, 8325},
      {&TDisque_window::Effectuer_une_repetition, 8348},
      {&TDisque_window::ligne_inserer_une_perpective, 8915},
  };
  const std::int32_t avant = pas();
  for (const Cas& c : cas) {
    std::string texte;
    repondre(texte);
    (fenetre.get()->*c.commande)();
    // The box breaks its text into lines: compared without the blanks.
    EXPECT_EQ(sans_blancs(texte), sans_blancs(Texte_de_la_chaine(c.message))) << c.message;
  }
  EXPECT_EQ(calque().count(), 1);
  // One picture selected: the evasive shape asks for a path.
  calque().DeleteAll();
  calque().vide_selection();
  calque().metalist::insert(new Tforme_TBitMap());
  calque().addindex(0);
  std::string texte;
  repondre(texte);
  fenetre->Effet_evasion_des_elements();
  EXPECT_EQ(sans_blancs(texte), sans_blancs(Texte_de_la_chaine(8898)));
  EXPECT_EQ(pas(), avant);
}

// The chamfer asks for a path of more than one segment: a straight segment
// gives the formatted message, a two-segment polyline opens the dialog.
// Interpoline asks for a closed path selected last and another path: a
// closed path alone gives 8393, an open one selected before it proceeds.
TEST_F(FiguresInserees, LeChanfreinEtInterpolineDemandentLeurSelection) {
  // The shape operations offer both commands with their dialogs.
  const std::vector<Tcommande_installee> table = Commandes_installees();
  ASSERT_TRUE(Offrir_la_commande_inseree(718));
  ASSERT_TRUE(Offrir_la_commande_inseree(745));
  std::int32_t chanfreins = 0, interpolines = 0;
  dialogues_des_objets.bizeau = [&chanfreins](TWinbase*, TCalque*) { return ++chanfreins, 2; };
  dialogues_des_objets.interpoline = [&interpolines](tcol_plan*, HWND, std::uint32_t, double) { ++interpolines; };
  chemin(0, 0, {{1000, 0}});
  std::string texte;
  repondre(texte);
  commande(718);
  EXPECT_EQ(sans_blancs(texte), sans_blancs("La fonction Ajouter un chanfrein ne peut s'appliquer à la selection."));
  EXPECT_EQ(chanfreins, 0);
  calque().vide_selection();
  chemin(0, 2000, {{1000, 0}, {1000, 1000}});
  commande(718);
  EXPECT_EQ(chanfreins, 1);
  EXPECT_EQ(dernier_pas(), "Le dessin du chanfrein") << "recorded after a cancel too";

  // The selection runs by decreasing place in the layer: its last entry is
  // the element placed first.
  calque().vide_selection();
  Tforme_dessin* ferme = chemin(5000, 0, {{1000, 0}, {1000, 1000}});
  ferme->Add_poly();
  ferme->calcul();
  ASSERT_TRUE(ferme->is_fermer());
  repondre(texte);
  commande(745);
  EXPECT_EQ(sans_blancs(texte), sans_blancs(Texte_de_la_chaine(8393)));
  EXPECT_EQ(interpolines, 0);
  chemin(3000, 0, {{1000, 0}});  // an open path, selected beside it
  ASSERT_EQ(calque().last_selection(), ferme);
  commande(745);
  EXPECT_EQ(interpolines, 1);
  EXPECT_EQ(sans_le_temps(dernier_pas()), "Interpoline");
  Commandes_installees() = table;
}

// ---- placement dialogs ----------------------------------------------------------------------

// A modeless dialog of the tests, closed by SC_CLOSE as the tiling dialog is.
class TDialogueDePlacement : public TDialup {
 public:
  TDialogueDePlacement(TDisque_window* w, TWinbase*& reference)
      : TDialup(w, "DIAL_NB_INTER", 0), w_(w), reference_(reference) {}
  void WMSYSCOMMAND(TMessage& msg) override {
    if ((msg.WParam & 0xFFF0) == 0xF060) {
      Fermeture_du_dialogue_de_placement(reference_, w_->un_menu, 0, "Afficher le carrelage");
      DestroyWindow(hwindow);
      return;
    }
    TDialup::WMSYSCOMMAND(msg);
  }

 private:
  TDisque_window* w_;
  TWinbase*& reference_;
};

// (The dialogs that toggle themselves, "Un cercle..." among them, are
// tested with their dialogs: tests/dialogs/placement_lignes_test.cpp.)
TEST_F(FiguresInserees, DesCarreauxSOuvrentPuisSeFermentSansCoche) {
  HMENU menu = CreateMenu();
  AppendMenuA(menu, MF_STRING, 516, "Des carreaux...");
  fenetre->un_menu = menu;
  std::vector<std::unique_ptr<TDialogueDePlacement>> dialogues;
  dialogues_de_placement.carrelage = [&dialogues](TWinbase* w, tcol_plan*) -> TWinbase* {
    dialogues.push_back(std::make_unique<TDialogueDePlacement>(static_cast<TDisque_window*>(w),
                                                               dialogue_placer_du_carrelage));
    dialogues.back()->Execdialog(nullptr, true);
    return dialogues.back().get();
  };
  fenetre->Placer_du_carrelage();
  EXPECT_NE(dialogue_placer_du_carrelage, nullptr);
  EXPECT_FALSE(GetMenuState(menu, 516, MF_BYCOMMAND) & MF_CHECKED);
  fenetre->Placer_du_carrelage();
  platform::run_until_idle();
  EXPECT_EQ(dialogue_placer_du_carrelage, nullptr);
  fenetre->un_menu = nullptr;
  DestroyMenu(menu);
}

// The template is grouped by the grouping command it sends, which the
// window passes on inside a frame: the layer holds one group of the six
// paths, or of eight with the two dimension lines of the frame.
TEST_F(FiguresInserees, PhotographieDIdentiteGroupeeAvecOuSansCotations) {
  Tcadre_Window cadre;
  cadre_Window = &cadre;
  HWND frame = Creer_dans_un_cadre(cadre, 0, 0, 800, 600);
  ASSERT_NE(frame, nullptr);
  auto T = [](double dixiemes) { return _10mm_to_log_pouce(dixiemes); };
  struct Cas {
    bool cotations;
    std::int32_t membres;
  };
  for (const Cas c : {Cas{false, 6}, Cas{true, 8}}) {
    calque().DeleteAll();
    calque().vide_selection();
    c.cotations ? oui() : non();
    const std::int32_t avant = pas();
    commande(9536);
    platform::run_until_idle();
    ASSERT_EQ(calque().count(), 1) << c.cotations;
    auto* g = dynamic_cast<tforme_groupe*>(calque().forme(0));
    ASSERT_TRUE(Est_exactement<tforme_groupe>(g));
    ASSERT_EQ(g->nombre_de_membres(), c.membres);
    // "Une photographie", then the group's own "Grouper".
    ASSERT_EQ(pas(), avant + 2);
    EXPECT_NE(dessin().annuler_liste->at(avant)->ce_nom_de_l_element_annuler.find("Une photographie"), std::string::npos);
    EXPECT_NE(dernier_pas().find("Grouper"), std::string::npos) << dernier_pas();
    auto* cadre_photo = dynamic_cast<Tforme_dessin*>(g->membre(0));
    auto* tete = dynamic_cast<Tforme_dessin*>(g->membre(1));
    ASSERT_NE(cadre_photo, nullptr);
    ASSERT_NE(tete, nullptr);
    EXPECT_EQ(cadre_photo->elements->noeud(2)->x, T(350));  // 35 x 45 mm
    EXPECT_EQ(cadre_photo->elements->noeud(2)->y, T(450));
    // The head's top: 213.5 - 166 tenths below the frame's top, halved after conversion.
    EXPECT_EQ(tete->y - cadre_photo->y, T(427) / 2 - T(166));
    EXPECT_EQ(tete->x - cadre_photo->x, T(350) / 2);
  }
  auto* g = dynamic_cast<tforme_groupe*>(calque().forme(0));
  for (std::int32_t i : {6, 7}) {
    auto* cote = dynamic_cast<Tforme_dessin*>(g->membre(i));
    ASSERT_NE(cote, nullptr) << i;
    EXPECT_EQ(cote->cotation.debut, 1) << i;
    EXPECT_EQ(cote->cotation.fin, 1) << i;
    EXPECT_NE(cote->cotation.bool_check_cote, 0) << i;
    EXPECT_EQ(cote->cotation.cota_taille, T(32)) << i;
    EXPECT_EQ(cote->cotation.cota_cote_position, -T(10)) << i;
  }
  // Under the frame its width, right of it its height.
  auto* largeur = dynamic_cast<Tforme_dessin*>(g->membre(6));
  auto* hauteur = dynamic_cast<Tforme_dessin*>(g->membre(7));
  EXPECT_EQ(TPoint({largeur->elements->noeud(1)->x, largeur->elements->noeud(1)->y}), TPoint({T(350), 0}));
  EXPECT_EQ(largeur->y, T(510));
  EXPECT_EQ(TPoint({hauteur->elements->noeud(1)->x, hauteur->elements->noeud(1)->y}), TPoint({0, T(450)}));
  EXPECT_EQ(hauteur->x, T(410));
  DestroyWindow(frame);
  fenetre.release();
  cadre.hwindow = nullptr;
  cadre_Window = nullptr;
}

TEST_F(FiguresInserees, UnRepereOrthonormeA100mmDeLOrigine) {
  calque().DeleteAll();
  const std::int32_t avant = pas();
  commande(9507);
  ASSERT_EQ(calque().count(), 1);
  auto* axes = dynamic_cast<tforme_axe_repere*>(calque().forme(0));
  ASSERT_TRUE(Est_exactement<tforme_axe_repere>(axes));
  EXPECT_EQ(TPoint({axes->x, axes->y}), TPoint({_10mm_to_log_pouce(1000), _10mm_to_log_pouce(1000)}));
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_EQ(dernier_pas(), "Un repère");
}

// ---- commands waiting for their dialog -----------------------------------------------------

TEST_F(FiguresInserees, UneCommandeEnAttenteRejointLeDispatchQuandOnLOffre) {
  // The construction aids offer 869 when the dialogs are installed, which an
  // earlier test may have done: the walk starts without it.
  const std::vector<Tcommande_installee> table = Commandes_installees();
  std::erase_if(Commandes_installees(), [](const Tcommande_installee& c) { return c.premier <= 869 && 869 <= c.dernier; });
  EXPECT_FALSE(TDisque_window::Est_une_commande_geree(869));
  EXPECT_FALSE(Offrir_la_commande_inseree(9149));  // not a waiting command
  const auto avant = Commandes_installees().size();
  EXPECT_TRUE(Offrir_la_commande_inseree(869));
  EXPECT_TRUE(TDisque_window::Est_une_commande_geree(869));
  EXPECT_TRUE(Offrir_la_commande_inseree(869));
  EXPECT_EQ(Commandes_installees().size(), avant + 1);
  Commandes_installees().resize(avant);
  EXPECT_FALSE(TDisque_window::Est_une_commande_geree(869));
  Commandes_installees() = table;
}

}  // namespace
