// The commands that only the control centre's tiles and the ribbon's
// buttons send, run by a click on that tile or button in the main frame:
// the first and last element, the node-mark switches, the guide strip and
// the context help; and the tiles over a path (closed, opened, arcs made
// Bézier curves), a dot screen (its colour effects) and a picture (its
// Exif window); and the colour of a second pass, from the line-style pop-up.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bitmap/forme_bitmap.h"    // Tforme_TBitMap
#include "foundation/kv_ini.h"      // afficher_les_points_de_controles, Global_ini_read_boolean
#include "foundation/uregedit.h"
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/dessin_courant.h"     // dessin_ouvert
#include "model/disque_window_base_globals.h"  // afficher_points_en_diagonales, croix_diagonales
#include "model/guides.h"
#include "model/noeuds_chemin.h"     // BezierNode
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/trame.h"            // tarray_trame
#include "model/wformes2.h"         // tforme_groupe
#include "panels/centre_widgets.h"  // TRectControle
#include "panels/centre_tuiles.h"   // Tcommande
#include "panels/control_centre.h"  // WindowControle
#include "panels/winruban.h"        // Fenetre_du_ruban
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/controls.h"  // LB_GETCOUNT, LB_GETTEXT
#include "platform/win/dialogs.h"   // IDYES
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"
#include "shell_fixture.h"
#include "view/coches_des_panneaux.h"  // Panneaux_du_cadre
#include "view/disque_window.h"
#include "view/disque_window_etage.h"  // kCmdAnnuler

namespace {

namespace fs = std::filesystem;

class CommandesDuCentre : public shelltest::ProgrammeTest {
 protected:
  void TearDown() override {
    platform::clear_scripted_answers();
    ProgrammeTest::TearDown();
  }
  TCalque* calque() { return Disque_window->wmsg.col_dessin->calque_actif(); }
  // The control centre `w` pixels wide, rebuilt for the selection and
  // painted: its tiles take their size at their first paint.
  void centre(int w) {
    ASSERT_NE(WindowControle, nullptr);
    RECT f{0, 0, 0, 0}, c{0, 0, 0, 0};
    GetWindowRect(WindowControle->hwindow, &f);
    GetClientRect(WindowControle->hwindow, &c);
    MoveWindow(WindowControle->hwindow, 0, 0, w + (f.right - f.left) - c.right, 70, TRUE);
    WindowControle->Actualiser();
    InvalidateRect(WindowControle->hwindow, nullptr, FALSE);
    UpdateWindow(WindowControle->hwindow);
  }
  // A click on the tile labelled `libelle`; false when the centre shows none.
  bool cliquer(const std::string& libelle) {
    for (std::int32_t i = 0; i < WindowControle->nombre_de_widgets(); ++i) {
      TRectControle* t = WindowControle->widget(i);
      if (t == nullptr || t->libeler != libelle) continue;
      // Its middle, or its right end where an earlier widget (which the
      // click would reach first) covers the middle. A label without a
      // command lets the click through (the dot screen's size line runs
      // over the left of "leopard"), so it does not count.
      const TRect r = t->son_Rectangle;
      const std::int32_t y = (r.top + r.bottom) / 2;
      std::int32_t x = (r.left + r.right) / 2;
      for (std::int32_t j = 0; j < i; ++j)
        if (TRectControle* a = WindowControle->widget(j)) {
          if (auto* l = dynamic_cast<Tcommande*>(a); l != nullptr && l->une_commande == 0 && l->une_right_cmd == 0)
            continue;
          const TRect& o = a->son_Rectangle;
          if (x >= o.left && x < o.right && y >= o.top && y < o.bottom) x = r.right - 3;
        }
      const LPARAM p = MAKELPARAM(x, y);
      SendMessageA(WindowControle->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, p);
      SendMessageA(WindowControle->hwindow, WM_LBUTTONUP, 0, p);
      platform::run_until_idle();
      return true;
    }
    return false;
  }
  // The labels of the tiles shown, for a failure's message.
  std::string tuiles() {
    std::string r;
    for (std::int32_t i = 0; i < WindowControle->nombre_de_widgets(); ++i)
      if (TRectControle* t = WindowControle->widget(i)) r += "\"" + t->libeler + "\" ";
    return r;
  }
};

// "Premier" and "Dernier", shown with nothing selected on a layer that
// holds elements, select its first and its last element.
TEST_F(CommandesDuCentre, FirstAndLastSelectTheEndsOfTheActiveLayer) {
  demarrer();
  TCalque* c = calque();
  for (int i = 0; i < 3; ++i) c->metalist::insert(shelltest::rectangle_plein(100 + 3000 * i, 100, 2000, 1000, 0xFFFFFF));
  const struct {
    const char* tuile;
    std::int32_t choisi;
  } kCas[] = {{"Dernier", 2}, {"Premier", 0}, {"Dernier", 2}};
  for (const auto& k : kCas) {
    c->vide_selection();
    centre(1000);
    ASSERT_TRUE(cliquer(k.tuile)) << k.tuile << " is not shown";
    ASSERT_EQ(c->count_sel(), 1) << k.tuile;
    EXPECT_EQ(c->col_select->At(0)->pos, k.choisi) << k.tuile;
  }
}

// New stops the control centre's element animation (9473): its timer
// would go on showing the new drawing's elements one by one.
TEST_F(CommandesDuCentre, NewStopsTheElementAnimation) {
  demarrer();
  calque()->metalist::insert(shelltest::rectangle_plein(100, 100, 2000, 1000, 0xFFFFFF));
  SendMessageA(WindowControle->hwindow, WM_COMMAND, 9473, 0);
  ASSERT_TRUE(WindowControle->bool_animation);
  Disque_window->ReSet_dirty();  // nothing to ask before the new drawing
  tcol_plan* ancien = Disque_window->wmsg.col_dessin;
  EXPECT_EQ(dessin_ouvert, ancien);  // the shapes reach the drawing shown
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 100, 0);
  EXPECT_FALSE(WindowControle->bool_animation);
  // ... and then the new one, never the one freed.
  EXPECT_NE(Disque_window->wmsg.col_dessin, nullptr);
  EXPECT_EQ(dessin_ouvert, Disque_window->wmsg.col_dessin);
}

// Over one point, " Positions des points " and " Diagonales " switch the
// upright and the diagonal node crosses, each stored at once (the DXF node
// marks follow the diagonal one).
TEST_F(CommandesDuCentre, TheNodeMarkTilesSwitchTheirCrossesAndStoreThem) {
  demarrer();
  const bool droites = afficher_les_points_de_controles, obliques = afficher_points_en_diagonales,
             dxf = croix_diagonales;
  auto* point = new Tforme_dessin(500, 500);
  auto* noeuds = static_cast<elementlist*>(point->elements.get());
  if (noeuds->count() == 0) noeuds->add_point_zero();
  ASSERT_EQ(noeuds->count(), 1);
  point->calcul();
  calque()->metalist::insert(point);
  calque()->Ajoute_un_index(calque()->count() - 1);
  const struct {
    const char* tuile;
    bool* interrupteur;
    std::function<bool()> garde;
  } kCas[] = {
      {" Positions des points ", &afficher_les_points_de_controles,
       [] { return Global_ini_read_boolean("Configurer Page", 2235, "Oui"); }},
      {" Diagonales ", &afficher_points_en_diagonales,
       [] { return RegGetPrivateProfileInt("Configurer Page", "Afficher les points en diagonales", 0) == 1; }},
  };
  for (const auto& k : kCas)
    for (int fois = 0; fois < 2; ++fois) {
      const bool avant = *k.interrupteur;
      centre(1000);
      ASSERT_TRUE(cliquer(k.tuile)) << k.tuile << " is not shown over one point";
      EXPECT_EQ(*k.interrupteur, !avant) << k.tuile;
      EXPECT_EQ(k.garde(), !avant) << k.tuile << ": not stored";
      EXPECT_EQ(croix_diagonales, afficher_points_en_diagonales);
    }
  afficher_les_points_de_controles = droites;
  afficher_points_en_diagonales = obliques;
  croix_diagonales = dxf;
}

// A path from (x, y) through `sommets` (relative to it), closed or not.
Tforme_dessin* chemin(std::int32_t x, std::int32_t y, std::initializer_list<std::pair<std::int32_t, std::int32_t>> sommets,
                      bool ferme) {
  auto* f = new Tforme_dessin(x, y);
  auto* noeuds = static_cast<elementlist*>(f->elements.get());
  if (noeuds->count() == 0) noeuds->add_point_zero();
  for (const auto& [sx, sy] : sommets) noeuds->add_ligne(sx, sy);
  if (ferme) noeuds->add_poly();
  f->epaisseur = f->epaisseur_went = 1;
  f->calcul();
  return f;
}

std::int32_t noeuds_de_bezier(TForme* f) {
  auto* d = dynamic_cast<Tforme_dessin*>(f);
  std::int32_t n = 0;
  for (std::int32_t k = 0; d != nullptr && k < d->elements->count(); ++k)
    n += dynamic_cast<BezierNode*>(d->elements->noeud(k)) != nullptr;
  return n;
}

// The tiles over a selected path: an open polyline's "Fermer cet ensemble"
// closes it, a polygon's " Ouvrir cette forme ? " opens it, a circle's
// " Convertir en Bézier " makes it Bézier curves; each is one undo step.
TEST_F(CommandesDuCentre, ThePathTilesCloseOpenAndConvertTheSelectedPath) {
  demarrer();
  const struct {
    const char* tuile;
    int largeur;
    std::function<Tforme_dessin*()> forme;
    std::function<bool(TForme*)> fait;
  } kCas[] = {
      {"Fermer cet ensemble", 1000, [] { return chemin(100, 100, {{2000, 0}, {2000, 1500}, {500, 2500}}, false); },
       [](TForme* f) { return static_cast<Tforme_dessin*>(f)->elements->count_poly() == 1; }},
      {" Ouvrir cette forme ? ", 1400,
       [] { return chemin(100, 100, {{2000, 0}, {2000, 1500}, {500, 2500}, {0, 0}}, true); },
       [](TForme* f) { return static_cast<Tforme_dessin*>(f)->elements->count_poly() == 0; }},
      {" Convertir en Bézier ", 1000,
       [] {
         auto* cercle = new Tforme_dessin(3000, 3000);
         cercle->elements->add_cercle(1000);
         cercle->calcul();
         return cercle;
       },
       [](TForme* f) { return noeuds_de_bezier(f) == 12; }},
  };
  for (const auto& k : kCas) {
    SCOPED_TRACE(k.tuile);
    TCalque* c = calque();
    c->vide_selection();
    c->DeleteAll();
    c->metalist::insert(k.forme());
    c->Ajoute_un_index(0);
    Disque_window->Redraw(1940);  // a step of its own, for the undo below
    ASSERT_FALSE(k.fait(calque()->forme(0)));
    centre(k.largeur);
    ASSERT_TRUE(cliquer(k.tuile)) << "not shown among " << tuiles();
    EXPECT_TRUE(k.fait(calque()->forme(0)));
    SendMessageA(Disque_window->hwindow, WM_COMMAND, kCmdAnnuler, 0);
    platform::run_until_idle();
    ASSERT_EQ(calque()->count(), 1);
    EXPECT_FALSE(k.fait(calque()->forme(0))) << "not one undo step";
  }
}

// The colour effects of a selected dot screen: each tile changes the dots'
// colours as its effect does with the period 3, keeping their lightness
// while " Ajouter aux trames..." is on; "dialogue" opens the effect dialog.
TEST_F(CommandesDuCentre, TheDotScreenTilesApplyTheirEffects) {
  demarrer();
  const auto ecran = [] {
    auto* b = new tforme_buffer(6, 4, 0, 0, 0, 0, KOT_carre);
    b->transparent = 255;
    for (std::int32_t j = 0; j < 4; ++j) {
      auto* r = new tarray_trame(6);
      for (std::int32_t i = 0; i < 6; ++i) r->add_a_dot(200 + 300 * i, 200 + 300 * j, 100, RGB(40 * i, 100, 60 * j));
      b->Ajouter_une_rangee(r);
    }
    b->calcul();
    return b;
  };
  const auto couleurs = [](TForme* f) {
    std::vector<std::uint32_t> v;
    auto* b = dynamic_cast<tforme_buffer*>(f);
    for (std::int32_t j = 0; b != nullptr && j < b->nombre_de_rangees(); ++j)
      for (std::int32_t i = 0; i < 6; ++i) v.push_back(b->rangee(j)->dot(i).color);
    return v;
  };
  const auto attendu = [&](const std::function<void(tforme_buffer&)>& effet) {
    std::unique_ptr<tforme_buffer> b(ecran());
    effet(*b);
    return couleurs(b.get());
  };
  TCalque* c = calque();
  c->metalist::insert(ecran());
  c->Ajoute_un_index(0);
  Disque_window->Redraw(1940);
  const std::vector<std::uint32_t> depart = couleurs(calque()->forme(0));
  const struct {
    const char* tuile;
    bool garder;
    std::function<void(tforme_buffer&)> effet;  // nothing: random, only a change is seen
  } kCas[] = {
      {"wriked", false, [](tforme_buffer& b) { b.Trame_wriked(false); }},
      {"leopard", false, [](tforme_buffer& b) { b.Trame_leopard(3, false); }},
      {"mouche", false, [](tforme_buffer& b) { b.Trame_Mouche(3, false); }},
      {"spray", false, {}},
      {"silied", false, [](tforme_buffer& b) { b.Trame_silied(false); }},
      {"bandeau", false, [](tforme_buffer& b) { b.Trame_bandeau(false); }},
      {"wriked", true, [](tforme_buffer& b) { b.Trame_wriked(true); }},
      {"leopard", true, [](tforme_buffer& b) { b.Trame_leopard(3, true); }},
  };
  for (const auto& k : kCas) {
    SCOPED_TRACE(std::string(k.tuile) + (k.garder ? " keeping the lightness" : ""));
    if ((Disque_window->bool_add_aux_trames != 0) != k.garder) {
      centre(1000);
      ASSERT_TRUE(cliquer(" Ajouter aux trames..."));
      ASSERT_EQ(Disque_window->bool_add_aux_trames != 0, k.garder);
    }
    centre(1000);
    ASSERT_TRUE(cliquer(k.tuile)) << "not shown";
    const std::vector<std::uint32_t> apres = couleurs(calque()->forme(0));
    if (k.effet)
      EXPECT_EQ(apres, attendu(k.effet));
    else
      EXPECT_NE(apres, depart);
    SendMessageA(Disque_window->hwindow, WM_COMMAND, kCmdAnnuler, 0);
    platform::run_until_idle();
    EXPECT_EQ(couleurs(calque()->forme(0)), depart) << "not one undo step";
    calque()->vide_selection();
    calque()->Ajoute_un_index(0);
  }
  // "dialogue": the effect dialog over the screen, cancelled.
  bool ouvert = false;
  platform::script_answer(platform::ScriptedAnswer::run([&ouvert](HWND d) {
    ouvert = GetDlgItem(d, 200) != nullptr && GetDlgItem(d, 300) != nullptr;
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  centre(1000);
  ASSERT_TRUE(cliquer("dialogue"));
  EXPECT_TRUE(ouvert) << "the effect dialog did not open";
  EXPECT_EQ(couleurs(calque()->forme(0)), depart);
  Disque_window->bool_add_aux_trames = 0;
}

// " Information EXIF " over a picture that holds Exif lines opens the Exif
// window, which lists them after the picture's file name.
TEST_F(CommandesDuCentre, TheExifTileOpensTheExifWindow) {
  demarrer();
  auto* bitmap = new TBitmap;
  bitmap->SetPixelFormat(pf24bit);
  bitmap->SetSize(40, 20);
  auto* image = new Tforme_TBitMap(300, 300, 1500, 900, bitmap, 0, "", 12, "Arial", 0, "");
  image->propriete_exif = std::make_unique<TStringList_Unique>();
  image->propriete_exif->Add("Make=Essai");
  calque()->metalist::insert(image);
  calque()->Ajoute_un_index(0);
  ASSERT_EQ(FindWindowA(nullptr, "Affichage des informations Exif"), nullptr);
  centre(1000);
  ASSERT_TRUE(cliquer(" Information EXIF ")) << "not shown";
  const HWND exif = FindWindowA(nullptr, "Affichage des informations Exif");
  ASSERT_NE(exif, nullptr) << "the Exif window did not open";
  const HWND liste = GetDlgItem(exif, 100);
  ASSERT_NE(liste, nullptr);
  ASSERT_GT(SendMessageA(liste, LB_GETCOUNT, 0, 0), 1);
  char ligne[256] = {};
  SendMessageA(liste, LB_GETTEXT, 1, LPARAM(ligne));  // after the picture's file name
  EXPECT_NE(std::string(ligne).find("Essai"), std::string::npos) << ligne;
  SendMessageA(exif, WM_CLOSE, 0, 0);
  platform::run_until_idle();
}

// "Couleur du second passage..." of the tool bar's line-style pop-up
// (10225): the colour chosen goes to the second pass of the selected
// strokes drawn twice, one step "Style ligne"; with no second pass nothing
// is asked, and a cancel changes nothing.
TEST_F(CommandesDuCentre, TheSecondPassTakesTheColourChosenFromTheLineStylePopUp) {
  demarrer();
  TCalque* c = calque();
  c->metalist::insert(shelltest::rectangle_plein(100, 100, 2000, 1000, 0xFFFFFF));
  c->Ajoute_un_index(0);
  TForme* f = c->forme(0);
  const auto choisir = [](platform::ScriptedAnswer couleur) {
    platform::script_answer(platform::ScriptedAnswer::menu(9028));
    platform::script_answer(couleur);
    SendMessageA(Disque_window->hwindow, WM_COMMAND, 10225, 0);
    platform::run_until_idle();
    platform::clear_scripted_answers();
  };
  const auto pas = [] { return Disque_window->wmsg.col_dessin->annuler_liste->count(); };
  const COLORREF seconde = f->brush2.lbColor;
  std::int32_t avant = pas();
  choisir(platform::ScriptedAnswer::colour_pick(RGB(10, 200, 30)));
  EXPECT_EQ(f->brush2.lbColor, seconde) << "a stroke drawn once has no second pass to colour";
  EXPECT_EQ(pas(), avant);
  f->avec_deuxieme_passage = true;
  f->epaisseur_seconde = 40;
  choisir(platform::ScriptedAnswer::colour_pick(RGB(10, 200, 30)));
  EXPECT_EQ(f->brush2.lbColor, COLORREF(RGB(10, 200, 30)));
  ASSERT_EQ(pas(), avant + 1);
  const auto* l = Disque_window->wmsg.col_dessin->annuler_liste.get();
  const std::string nom = l->at(l->count() - 1)->ce_nom_de_l_element_annuler;
  EXPECT_NE(nom.find("Style ligne"), std::string::npos) << nom;
  choisir(platform::ScriptedAnswer::cancel(platform::AnswerKind::colour));
  EXPECT_EQ(f->brush2.lbColor, COLORREF(RGB(10, 200, 30)));
  EXPECT_EQ(pas(), avant + 1);
}

// The line-style button shows its pop-up once for three selected strokes
// and records nothing; with nothing that may carry a line style selected it
// shows none.
TEST_F(CommandesDuCentre, TheLineStyleButtonShowsItsPopUpOnceOrNotAtAll) {
  demarrer();
  TCalque* c = calque();
  for (int k = 0; k < 3; ++k) {
    c->metalist::insert(shelltest::rectangle_plein(100 + 3000 * k, 100, 2000 + 3000 * k, 1000, 0xFFFFFF));
    c->Ajoute_un_index(k);
  }
  const auto pas = [] { return Disque_window->wmsg.col_dessin->annuler_liste->count(); };
  const std::int32_t avant = pas();
  platform::clear_modal_failures();
  platform::script_answer(platform::ScriptedAnswer::menu(0));  // dismissed
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 10225, 0);
  platform::run_until_idle();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  EXPECT_TRUE(platform::modal_failures().empty()) << "a second pop-up";
  EXPECT_EQ(pas(), avant);
  c->vide_selection();
  platform::script_answer(platform::ScriptedAnswer::menu(0));
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 10225, 0);
  platform::run_until_idle();
  EXPECT_EQ(platform::scripted_answers_pending(), 1u) << "a pop-up with nothing selected";
  platform::clear_scripted_answers();
  platform::clear_modal_failures();
}

// The ribbon's guide strip and its help button: a layout holding them shows
// each button, and a press runs it.
class RubanDesGuides : public CommandesDuCentre {
 protected:
  void TearDown() override {
    RegWritePrivateProfileInt("Zizire N°15", "Interface tramak ou window", 0);
    RegWritePrivateProfileInt("Zizire N°15", "Interface Intuitive", 0);
    fs::remove(fichier_);
    Disque_window_Aide = false;
    CommandesDuCentre::TearDown();
  }
  // The intuitive ribbon opened on one tab holding `boutons`, painted: its
  // buttons take their place.
  template <typename Liste>
  void ouvrir_le_ruban(const Liste& boutons) {
    {
      std::ofstream f(fichier_, std::ios::binary);
      f << "Thumb=\"Essai\"\r\n";
      for (const auto& b : boutons)
        f << "identifiant=" << b.commande << "\r\nidentic=" << b.image << "\r\nicone=\""
          << b.bande << "\"\r\nlibeler=\"" << b.libelle << "\"\r\n";
      f << "---\r\n";
    }
    SendMessageA(cadre_Window->hwindow, WM_COMMAND, 9159, 0);  // "Interface intuitive"
    platform::run_until_idle();
    ASSERT_NE(Fenetre_du_ruban, nullptr);
    ASSERT_EQ(Fenetre_du_ruban->liste_des_onglets.size(), 1u);
    InvalidateRect(Fenetre_du_ruban->hwindow, nullptr, FALSE);
    UpdateWindow(Fenetre_du_ruban->hwindow);
  }
  // A press on the button of `commande`; false when the ribbon shows none.
  bool appuyer(std::int32_t commande) {
    TRect r{0, 0, 0, 0};
    for (auto& a : Fenetre_du_ruban->liste_des_onglets[0]->liste_boutons)
      if (a->un_icone == commande) r = a->un_rectangle;
    if (r.right <= r.left) return false;
    SendMessageA(Fenetre_du_ruban->hwindow, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    platform::run_until_idle();
    return true;
  }
  fs::path fichier_ = fs::path(platform::data_dir()) / "ribbon.dat";
};

struct Bouton {
  std::int32_t commande, image;
  const char* bande;
  const char* libelle;
};
constexpr Bouton kBoutons[] = {
    {240, 1, "RUBAN_GUIDE", "Visible"},
    {241, 2, "RUBAN_GUIDE", "Actif"},
    {242, 3, "RUBAN_GUIDE", "Sous le document"},
    {243, 4, "RUBAN_GUIDE", "Sur le document"},
    {244, 5, "RUBAN_GUIDE", "Cr\xE9\x65r sur le rectangle de s\xE9lection"},
    {245, 6, "RUBAN_GUIDE", "Cr\xE9\x65r des guides sur les points de contr\xF4les"},
    {249, 7, "RUBAN_GUIDE", "Cr\xE9\x65r des mini-guides sur les points de contr\xF4le"},
    {250, 8, "RUBAN_GUIDE", "Cr\xE9\x65r des nids d'hirondelle sur le chemin"},
    {246, 9, "RUBAN_GUIDE", "Sur le centre de la s\xE9lection"},
    {254, 10, "RUBAN_GUIDE", "Effacer les guides"},
    {996, 23, "RUBAN_PANEL", "Afficher une aide Contextuelle"},
};

TEST_F(RubanDesGuides, EachButtonOfTheGuideStripRunsItsCommand) {
  demarrer();
  ouvrir_le_ruban(kBoutons);
  twmsg& m = Disque_window->wmsg;
  TCalque* c = calque();
  // A selected rectangle: corners (100, 100) and (2100, 1100), four control points.
  c->metalist::insert(shelltest::rectangle_plein(100, 100, 2000, 1000, 0xFFFFFF));
  c->Ajoute_un_index(c->count() - 1);
  Disque_window->Redraw(1940);  // a step of its own, for the undo below
  const auto guides = [&m](Tcollec_guide* g) { return g != nullptr ? g->count() : -1; };
  const auto vider = [&m] {
    for (Tcollec_guide* g : {m.colec_guide_verticale, m.colec_guide_horizontale, m.colec_guide_anglulaire})
      if (g != nullptr) g->FreeAll();
  };
  const auto position = [](Tcollec_guide* g, std::int32_t i) {
    auto* t = dynamic_cast<T_index_color*>(g->at(i));
    return t != nullptr ? t->pos : -1;
  };
  const struct {
    std::int32_t commande;
    std::function<void()> avant;
    std::function<void()> verifier;
  } kCas[] = {
      {240, [&] { m.Guide_visible = true; }, [&] { EXPECT_FALSE(m.Guide_visible); }},
      {240, [] {}, [&] { EXPECT_TRUE(m.Guide_visible); }},
      {241, [&] { m.Guide_actif = false; }, [&] { EXPECT_TRUE(m.Guide_actif); }},
      {242, [&] { m.Guide_dessous = false; }, [&] { EXPECT_TRUE(m.Guide_dessous); }},
      {243, [] {}, [&] { EXPECT_FALSE(m.Guide_dessous); }},
      {244, vider,
       [&] {
         ASSERT_EQ(guides(m.colec_guide_verticale), 2);
         ASSERT_EQ(guides(m.colec_guide_horizontale), 2);
         EXPECT_EQ(position(m.colec_guide_verticale, 0) + position(m.colec_guide_verticale, 1), 100 + 2100);
         EXPECT_EQ(position(m.colec_guide_horizontale, 0) + position(m.colec_guide_horizontale, 1), 100 + 1100);
       }},
      {246, vider,
       [&] {
         ASSERT_EQ(guides(m.colec_guide_verticale), 1);
         ASSERT_EQ(guides(m.colec_guide_horizontale), 1);
         EXPECT_EQ(position(m.colec_guide_verticale, 0), 1100);
         EXPECT_EQ(position(m.colec_guide_horizontale, 0), 600);
       }},
      // Two corners share each x and each y: two guides a way.
      {245, vider,
       [&] {
         EXPECT_EQ(guides(m.colec_guide_verticale), 2);
         EXPECT_EQ(guides(m.colec_guide_horizontale), 2);
       }},
      {249, vider,
       [&] {
         EXPECT_EQ(guides(m.colec_guide_verticale), 4);
         EXPECT_EQ(guides(m.colec_guide_horizontale), 4);
         EXPECT_NE(dynamic_cast<T_Mini_Guide*>(m.colec_guide_verticale->at(0)), nullptr);
       }},
      {254, [&] { platform::script_answer(platform::ScriptedAnswer::button(IDYES)); },
       [&] {
         EXPECT_EQ(guides(m.colec_guide_verticale), 0);
         EXPECT_EQ(guides(m.colec_guide_horizontale), 0);
       }},
      {996, [] { Disque_window_Aide = false; }, [] { EXPECT_TRUE(Disque_window_Aide); }},
      {996, [] {}, [] { EXPECT_FALSE(Disque_window_Aide); }},
  };
  for (const auto& k : kCas) {
    SCOPED_TRACE(k.commande);
    k.avant();
    ASSERT_TRUE(appuyer(k.commande)) << "no button shown";
    platform::clear_scripted_answers();
    k.verifier();
  }
  // The registration marks: four quarter wedges grouped as "Spot Repère"
  // on each node of the selected path (its start and its four corners), one
  // undo step.
  c->vide_selection();
  c->Ajoute_un_index(0);
  const std::int32_t avant = c->count();
  ASSERT_TRUE(appuyer(250));
  ASSERT_EQ(c->count(), avant + 5);
  for (std::int32_t i = avant; i < c->count(); ++i) {
    auto* g = dynamic_cast<tforme_groupe*>(c->at(i));
    ASSERT_NE(g, nullptr) << i;
    EXPECT_STREQ(g->name, "Spot Repère Nb=4");  // the grouping counts the members
    EXPECT_EQ(g->nombre_de_membres(), 4);
  }
  // The last corner's mark: wedges of 333 twips about (100, 1100).
  const TRect r = static_cast<TForme*>(c->at(c->count() - 1))->rect;
  EXPECT_EQ((r.left + r.right) / 2, 100);
  EXPECT_EQ((r.top + r.bottom) / 2, 1100);
  EXPECT_GE(r.right - r.left, 2 * 333);
  EXPECT_LT(r.right - r.left, 2 * 333 + 20);
  SendMessageA(Disque_window->hwindow, WM_COMMAND, 133, 0);  // "Annuler"
  platform::run_until_idle();
  EXPECT_EQ(Disque_window->wmsg.col_dessin->calque_actif()->count(), avant) << "not one undo step";
}

// The ribbon's panel sets: all panels, none, the layers and the elements
// only, the attributes and the undo list only.
TEST_F(RubanDesGuides, ThePanelSetsShowTheirPanelsAndHideTheOthers) {
  demarrer();
  constexpr Bouton kEnsembles[] = {
      {815, 12, "RUBAN_PANEL", "Afficher tous les panneaux"},
      {816, 13, "RUBAN_PANEL", "Cacher tous les panneaux"},
      {817, 14, "RUBAN_PANEL", "Seulement les calques et les \xE9l\xE9ments"},
      {818, 15, "RUBAN_PANEL", "Seulement les Attributs et les annul\xE9s"},
  };
  ouvrir_le_ruban(kEnsembles);
  TDisque_window& w = *Disque_window;
  const struct {
    std::int32_t commande;
    std::vector<LongBool TDisque_window_base::*> allumes;
  } kCas[] = {
      {815, {}},
      {817, {&TDisque_window_base::panel_layer, &TDisque_window_base::panel_visible_element}},
      {816, {}},
      {818, {&TDisque_window_base::panel_attributs, &TDisque_window_base::panel_barre_redo_undo}},
  };
  for (const auto& k : kCas) {
    SCOPED_TRACE(k.commande);
    ASSERT_TRUE(appuyer(k.commande)) << "no button shown";
    for (const Tpanneau_du_cadre& p : Panneaux_du_cadre()) {
      bool voulu = k.commande == 815;
      for (auto a : k.allumes) voulu = voulu || a == p.interrupteur;
      EXPECT_EQ(w.*p.interrupteur != 0, voulu) << "the panel of " << p.id;
    }
  }
}

}  // namespace
