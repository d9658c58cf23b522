// The colour, gradient and typeface panels acting on a drawing: the colour
// click, the used colours, the gradient editor's stops and presets, and the
// typeface applied to the selected texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "bitmap/effets_images.h"     // Filtrer_par_une_couleur
#include "bitmap/forme_bitmap.h"      // Tforme_TBitMap
#include "foundation/u_fast_bitmap.h"  // TFastBitmap2
#include "foundation/uregedit.h"
#include "model/couleur_base_registre.h"  // Obtenir_une_couleur_depuis_la_base_registre
#include "platform/vcl/graphics.h"   // TBitmap
#include "framework/brosses_courantes.h"  // brosse_courante
#include "framework/lec_color.h"         // liste_couleurs_nommees
#include "framework/status_line.h"       // TStatus_line_service
#include "view/typographie_services.h"  // services_typographiques
#include "framework/window_list.h"        // TListe_des_fenetres
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/index_color.h"
#include "model/line_styles.h"            // Tforme_echantillon
#include "model/tforme_color.h"           // couleur_pinceau_courante
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/wcarac.h"                 // T_Typo_true_Type
#include "panels/panneaux_couleurs.h"
#include "model/tool_defaults.h"
#include "foundation/trec_pref.h"
#include "foundation/hls_rvb.h"
#include "panels/window_divadudidiv.h"
#include "panels/wpanel_16_millions.h"
#include "panels/wpanel_arc_en_ciel.h"
#include "panels/wpanel_couleurs_nommees.h"
#include "panels/wpanel_divadudidiv.h"
#include "panels/wpanel_fontes.h"
#include "panels/wpanel_gradian.h"
#include "panels/wpanel_graduate.h"
#include "panels/wpanel_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"  // scroll bars
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "view/disque_window_fixture.h"
#include "view/fenetres_de_couleur.h"  // redessiner_la_palette

namespace {

// A drawing window inside a frame on the headless back end, holding two
// closed squares (the first selected) of known colours.
class PanneauxDeCouleur : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    liste_ = std::make_unique<TListe_des_fenetres>();
    cadre_ = new Twindow(nullptr, "Zizire", 0, 0, 900, 700, false, false, nullptr, -1);
    auto* d = fenetre.release();
    Disque_window = d;
    d->Creer_la_fenetre(cadre_);
    ShowWindow(d->hwindow, SW_SHOW);
    fenetre.reset(d);
    c_ = fenetre->wmsg.col_dessin->Get_calque_actif();
    carre(RGB(10, 20, 30), RGB(1, 1, 1), 20);
    carre(RGB(200, 0, 0), RGB(50, 60, 70), 0);
    c_->Ajoute_un_index(0);
  }
  void TearDown() override {
    HWND f = cadre_->hwindow;
    fenetre.release();  // freed with its window
    DestroyWindow(f);
    platform::run_until_idle();
    liste_.reset();
    Disque_window = nullptr;
    FenetreTest::TearDown();
  }
  TForme* carre(COLORREF fond, COLORREF stylo, std::int32_t epaisseur) {
    c_->Ds_Start_path(0, 0);
    c_->Ds_Add_rectangle(2880, 1440, true);
    c_->Ds_Add_ce_chemin();
    auto* f = dynamic_cast<TForme*>(c_->at(c_->count() - 1));
    f->brush1.lbColor = fond;
    f->couleur_pinceau = stylo;
    f->epaisseur = epaisseur;
    return f;
  }
  TForme* forme(std::int32_t i) { return dynamic_cast<TForme*>(c_->at(i)); }
  std::int32_t pas_d_annulation() { return fenetre->wmsg.col_dessin->annuler_liste->count(); }
  bool selectionne(std::int32_t i) { return c_->Cet_element_est_selected(i); }

  std::unique_ptr<TListe_des_fenetres> liste_;
  Twindow* cadre_ = nullptr;
  TCalque* c_ = nullptr;
};

TEST_F(PanneauxDeCouleur, ClickTable) {
  const struct {
    const char* quoi;
    bool pinceau, shift, ctrl;
    COLORREF couleur;
    std::int32_t annulations;  // undo steps recorded
    bool remplissage_0, pinceau_0;  // the first square's fill / pen took the colour
    bool selection_0, selection_1;  // selected afterwards
  } cas[] = {
      {"left: fill of the selection", false, false, false, RGB(1, 2, 3), 1, true, false, true, false},
      {"right: pen of the selection", true, false, false, RGB(4, 5, 6), 1, false, true, true, false},
      {"shift: the elements of that fill", false, true, false, RGB(200, 0, 0), 0, false, false, false, true},
      {"ctrl: added to the selection", false, false, true, RGB(200, 0, 0), 0, false, false, true, true},
      {"shift right: the elements of that pen", true, true, false, RGB(50, 60, 70), 0, false, false, false, true},
  };
  // The palette strip marks the current colours: it is asked to repaint
  // each time a colour becomes current.
  struct Remise {
    std::function<void()> avant = fenetres_de_couleur.redessiner_la_palette;
    ~Remise() { fenetres_de_couleur.redessiner_la_palette = avant; }
  } remise;
  int repeintes = 0;
  fenetres_de_couleur.redessiner_la_palette = [&repeintes] { ++repeintes; };
  for (const auto& k : cas) {
    c_->vide_selection();
    c_->Ajoute_un_index(0);
    forme(0)->brush1.lbColor = RGB(10, 20, 30);
    forme(0)->couleur_pinceau = RGB(1, 1, 1);
    const std::int32_t avant = pas_d_annulation();
    repeintes = 0;
    Clic_de_couleur(k.couleur, k.pinceau, k.shift, k.ctrl);
    platform::run_until_idle();
    if (!k.shift && !k.ctrl) EXPECT_GT(repeintes, 0) << k.quoi;
    EXPECT_EQ(pas_d_annulation() - avant, k.annulations) << k.quoi;
    EXPECT_EQ(forme(0)->brush1.lbColor == k.couleur, k.remplissage_0) << k.quoi;
    EXPECT_EQ(forme(0)->couleur_pinceau == k.couleur, k.pinceau_0) << k.quoi;
    EXPECT_EQ(selectionne(0), k.selection_0) << k.quoi;
    EXPECT_EQ(selectionne(1), k.selection_1) << k.quoi;
    if (!k.shift && !k.ctrl) {
      EXPECT_EQ(k.pinceau ? couleur_pinceau_courante : brosse_courante.lbColor, k.couleur) << k.quoi;
    }
  }
}

// Each colour panel under a real press: the colour its own rule gives at
// the pressed point goes to the fill (left) or the pen (right) of the
// selected square in one undo step; the used-colour panel selects by colour.
TEST_F(PanneauxDeCouleur, ClickTablePerPanel) {
  ShowWindow(cadre_->hwindow, SW_SHOW);  // the panels paint (and measure their rows) only when shown
  // The 160-colour list names its rows: the program's named colours.
  const bool sans_noms = liste_couleurs_nommees == nullptr;
  if (sans_noms) Initialisation_lec_color();
  ASSERT_NE(liste_couleurs_nommees, nullptr);
  enum Effet { remplissage, pinceau, selection };
  const struct Cas {
    const char* panneau;
    UINT bouton;
    POINT p;
    Effet effet;
  } cas[] = {
      {"160 couleurs", WM_LBUTTONDOWN, {40, 30}, remplissage},
      {"160 couleurs", WM_RBUTTONDOWN, {40, 90}, pinceau},
      {"arc-en-ciel", WM_LBUTTONDOWN, {80, 120}, remplissage},
      {"arc-en-ciel", WM_RBUTTONDOWN, {60, 300}, pinceau},
      {"divadudidiv", WM_LBUTTONDOWN, {70, 200}, remplissage},
      {"divadudidiv", WM_RBUTTONDOWN, {120, 60}, pinceau},
      {"bande divadudidiv", WM_LBUTTONDOWN, {90, 10}, remplissage},
      {"bande divadudidiv", WM_RBUTTONDOWN, {200, 20}, pinceau},
      {"couleurs utilisées", WM_LBUTTONDOWN, {20, 0}, selection},
  };
  for (const Cas& k : cas) {
    c_->vide_selection();
    c_->Ajoute_un_index(0);
    forme(0)->brush1.lbColor = RGB(10, 20, 30);
    forme(0)->couleur_pinceau = RGB(1, 1, 1);
    const std::string quoi = std::string(k.panneau) + (k.bouton == WM_LBUTTONDOWN ? " gauche" : " droite");
    TWinbase* w = nullptr;
    std::function<COLORREF()> regle;
    const std::string n = k.panneau;
    if (n == "160 couleurs") {
      auto* q = new twpanel_16_millions_of_color(cadre_, "16Millions");
      w = q;
      regle = [q, &k] { return Couleur_de_la_ligne_160(q->Ligne_touchee(k.p.y)); };
    } else if (n == "arc-en-ciel") {
      auto* q = new twpanel_arc_en_ciel(cadre_);
      w = q;
      regle = [q, &k] { return q->Couleur_au_point(k.p); };
    } else if (n == "divadudidiv") {
      auto* q = new twpanel_divadudidiv(cadre_);
      w = q;
      regle = [q, &k] { return q->Couleur_au_point(k.p); };
    } else if (n == "bande divadudidiv") {
      auto* q = new twindow_divadudidiv(cadre_);
      w = q;
      regle = [q, &k] {
        TMessage m{};
        m.LParam = MAKELPARAM(k.p.x, k.p.y);
        return q->Get_Mouse_color(m);
      };
    } else {
      auto* q = new twpanel_palette_only_color_used(cadre_, "panel_palette");
      q->Lecture_du_fichier_calque();
      w = q;
      regle = [] { return RGB(200, 0, 0); };  // the second row: the second square's fill
    }
    MoveWindow(w->hwindow, 0, 0, 260, 400, TRUE);
    ShowWindow(w->hwindow, SW_SHOW);
    InvalidateRect(w->hwindow, nullptr, FALSE);
    UpdateWindow(w->hwindow);
    POINT p = k.p;
    if (auto* u = dynamic_cast<twpanel_palette_only_color_used*>(w)) {
      ASSERT_GT(u->taille_dun_caractere, 0) << quoi;
      ASSERT_EQ(u->List_palette.size(), 3u) << quoi;
      p.y = u->taille_dun_caractere * 2 + 1;  // (10,20,30), (1,1,1), then (200,0,0)
    }
    const COLORREF attendu = regle();
    const std::int32_t avant = pas_d_annulation();
    SendMessageA(w->hwindow, k.bouton, k.bouton == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageA(w->hwindow, k.bouton + 1, 0, MAKELPARAM(p.x, p.y));
    platform::run_until_idle();
    switch (k.effet) {
      case remplissage:
        EXPECT_EQ(forme(0)->brush1.lbColor, attendu) << quoi;
        EXPECT_EQ(forme(0)->couleur_pinceau, RGB(1, 1, 1)) << quoi;
        EXPECT_EQ(brosse_courante.lbColor, attendu) << quoi;
        EXPECT_EQ(pas_d_annulation(), avant + 1) << quoi;
        break;
      case pinceau:
        EXPECT_EQ(forme(0)->couleur_pinceau, attendu) << quoi;
        EXPECT_EQ(forme(0)->brush1.lbColor, RGB(10, 20, 30)) << quoi;
        EXPECT_EQ(couleur_pinceau_courante, attendu) << quoi;
        EXPECT_EQ(pas_d_annulation(), avant + 1) << quoi;
        break;
      case selection:
        EXPECT_FALSE(selectionne(0)) << quoi;
        EXPECT_TRUE(selectionne(1)) << quoi;
        EXPECT_EQ(pas_d_annulation(), avant) << quoi;
        break;
    }
    DestroyWindow(w->hwindow);
  }
  if (sans_noms) {
    delete liste_couleurs_nommees;
    liste_couleurs_nommees = nullptr;
  }
}

// A lone segment has nothing to fill: a fill colour from the divadudidiv
// panel shows as its stroke, never as black.
TEST_F(PanneauxDeCouleur, ALoneSegmentTakesTheDivadudidivFillAsItsStroke) {
  c_->Ds_Start_path(0, 3000);
  c_->Ds_Add_ligne(2880, 0);
  c_->Ds_Add_ce_chemin();
  TForme* segment = forme(c_->count() - 1);
  ASSERT_NE(segment->get_elements(), nullptr);
  ASSERT_EQ(segment->get_elements()->count(), 2);
  segment->couleur_pinceau = RGB(1, 1, 1);
  c_->vide_selection();
  c_->Ajoute_un_index(c_->count() - 1);
  auto* q = new twpanel_divadudidiv(cadre_);
  MoveWindow(q->hwindow, 0, 0, 260, 400, TRUE);
  ShowWindow(q->hwindow, SW_SHOW);
  UpdateWindow(q->hwindow);
  const POINT p{70, 200};
  const COLORREF attendu = q->Couleur_au_point(p);
  ASSERT_NE(attendu, RGB(0, 0, 0));
  SendMessageA(q->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  SendMessageA(q->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  platform::run_until_idle();
  EXPECT_EQ(segment->couleur_pinceau, attendu);
  DestroyWindow(q->hwindow);
}

TEST_F(PanneauxDeCouleur, TheColourListScrollsToItsLastRow) {
  ShowWindow(cadre_->hwindow, SW_SHOW);
  const bool sans_noms = liste_couleurs_nommees == nullptr;
  if (sans_noms) Initialisation_lec_color();  // rows are painted (and measured) only with their names
  auto* q = new twpanel_16_millions_of_color(cadre_, "16Millions");
  // A short panel: the bar's page (content over client height) is then
  // taller than a row, and a thumb held a page short of the end would
  // leave the last rows out of reach.
  MoveWindow(q->hwindow, 0, 0, 200, 120, TRUE);
  ShowWindow(q->hwindow, SW_SHOW);
  q->Regler_lascensseur();
  platform::run_until_idle();
  RECT rc{};
  GetClientRect(q->hwindow, &rc);
  const std::int32_t fin = q->Taille_panel_bottom;  // content less client: the last row's bottom at the panel's
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  GetScrollInfo(q->hwindow, SB_VERT, &si);
  ASSERT_GT(std::int32_t(si.nPage), 2);
  EXPECT_EQ(si.nMax - std::int32_t(si.nPage) + 1, fin);  // the thumb's last place
  // Every way down ends there: the end, lines, pages, the thumb dragged to the bottom.
  struct Cas {
    WORD code;
    int fois;
  };
  for (const Cas& k : {Cas{SB_BOTTOM, 1}, Cas{SB_LINEDOWN, 200}, Cas{SB_PAGEDOWN, 40}, Cas{SB_THUMBTRACK, 1}}) {
    SetScrollPos(q->hwindow, SB_VERT, 0, FALSE);
    for (int i = 0; i < k.fois; ++i) {
      const WPARAM w = k.code == SB_THUMBTRACK ? MAKEWPARAM(k.code, WORD(si.nMax)) : k.code;
      SendMessageA(q->hwindow, WM_VSCROLL, w, 0);
    }
    SendMessageA(q->hwindow, WM_VSCROLL, SB_ENDSCROLL, 0);
    EXPECT_EQ(GetScrollPos(q->hwindow, SB_VERT), fin) << "code " << k.code;
  }
  // Painted there, the panel's last pixel row is the last colour's.
  InvalidateRect(q->hwindow, nullptr, FALSE);
  UpdateWindow(q->hwindow);
  platform::run_until_idle();
  ASSERT_GT(q->taille_de_caractere.cy, 0);
  EXPECT_EQ(q->Ligne_touchee(rc.bottom - 1), 159);
  DestroyWindow(q->hwindow);
  if (sans_noms) {
    delete liste_couleurs_nommees;
    liste_couleurs_nommees = nullptr;
  }
}

// The status line that records the colours it is asked to name.
class StatusEspion final : public TStatus_line_service {
 public:
  explicit StatusEspion(TWinbase* objet) : objet_(objet) {}
  std::vector<std::pair<COLORREF, COLORREF>> couleurs;  // (colour, text colour)
  TWinbase* Objet() override { return objet_; }
  void Show_une_couleur(COLORREF c, COLORREF texte, std::int32_t, const std::string&) override {
    couleurs.emplace_back(c, texte);
  }
  void Show_string(const std::string&) override {}
  void Show_a_message(const char*, std::int32_t, COLORREF, LongBool) override {}
  void Show_a_message_court(const std::string&, COLORREF, LongBool) override {}
  void Show_a_message_loadstring(std::int32_t) override {}
  void Show_a_message_and_a_time(const char*, std::int32_t, std::int32_t, bool) override {}
  void Show_this_color_instead(COLORREF) override {}
  void Show_a_message_cours_and_a_color(const std::string&, COLORREF, std::int32_t, std::int32_t) override {}
  void Show_time_during_of_operation(std::int32_t, std::int32_t) override {}
  void Afficher_le_temps_d_execution(std::int32_t) override {}
  void Set_temp_de_lecture(std::int32_t, std::int32_t) override {}
  void Vider_temp_de_lecture() override {}
  void Show_the_File_size(std::int32_t, bool, std::int32_t) override {}
  void Show_temps_d_evolution(const std::string&, std::int64_t, std::int64_t, std::int64_t) override {}
  void Redraw(std::int32_t) override {}
  void Set_triangle_occupe(bool) override {}
  void Set_message_des_outils(std::int32_t) override {}
  void Invalidate() override {}
  void Dimension(const TRect&) override {}
  void Show_aide_du_menu(const std::string&) override {}
  void wmStatus_zoom(TMessage&) override {}
  void wmStatus_rotation(TMessage&) override {}

 private:
  TWinbase* objet_;
};

// Hovering the colour list names the row's own colour, in black, wherever
// the pointer is in the row: over the white mark of a used colour too.
TEST_F(PanneauxDeCouleur, TheColourListNamesTheRowColourUnderThePointer) {
  ShowWindow(cadre_->hwindow, SW_SHOW);
  const bool sans_noms = liste_couleurs_nommees == nullptr;
  if (sans_noms) Initialisation_lec_color();
  forme(0)->brush1.lbColor = Couleur_de_la_ligne_160(3);  // row 3 carries the mark
  auto* q = new twpanel_16_millions_of_color(cadre_, "16Millions");
  MoveWindow(q->hwindow, 0, 0, 240, 300, TRUE);
  ShowWindow(q->hwindow, SW_SHOW);
  InvalidateRect(q->hwindow, nullptr, FALSE);
  UpdateWindow(q->hwindow);
  platform::run_until_idle();
  const std::int32_t cy = q->taille_de_caractere.cy;
  ASSERT_GT(cy, 0);
  StatusEspion espion(q);
  TStatus_line_service* avant = status_line_service;
  status_line_service = &espion;
  auto survoler = [&](int x, int y) { SendMessageA(q->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); };
  survoler(200, 3 * cy + cy / 2);       // row 3, between its text and its mark
  survoler(240 - 10, 3 * cy + 8);       // the middle of row 3's mark
  status_line_service = avant;
  ASSERT_EQ(espion.couleurs.size(), 2u);
  EXPECT_EQ(espion.couleurs[0].first, Couleur_de_la_ligne_160(3));
  EXPECT_EQ(espion.couleurs[1].first, Couleur_de_la_ligne_160(3));
  EXPECT_EQ(espion.couleurs[0].second, RGB(0, 0, 0));
  DestroyWindow(q->hwindow);
  if (sans_noms) {
    delete liste_couleurs_nommees;
    liste_couleurs_nommees = nullptr;
  }
}

TEST_F(PanneauxDeCouleur, PanelsOfNoHeightPaintNothing) {
  ShowWindow(cadre_->hwindow, SW_SHOW);
  const std::function<TMoving_Paint_Capture*()> panneaux[] = {
      [&] { return new twpanel_16_millions_of_color(cadre_, "16Millions"); },
      [&] { return new twpanel_arc_en_ciel(cadre_); },
      [&] { return new twpanel_divadudidiv(cadre_); },
      [&] { return new twindow_divadudidiv(cadre_); },
      [&] { return new twpanel_palette_only_color_used(cadre_, "panel_palette"); },
      [&] { return new twpanel_color_denominated(cadre_, "panel_denomine"); },
      [&] { return new twpanel_gradian_liste(cadre_, "panel_gradian"); },
      [&] { return new twpanel_gradian_controle(cadre_, "GradianControle"); },
      [&] { return new twpanel_graduate(cadre_, "Graduate"); },
      [&] { return new twpanel_police_true_type(cadre_, "TrueType"); },
      [&] { return new twpanel_font(cadre_, "Fontes"); },
      [&] { return new twpanel_preview(cadre_, "Preview"); },
  };
  for (const auto& faire : panneaux) {
    TMoving_Paint_Capture* w = faire();
    const std::string nom = w->GetClassName();
    MoveWindow(w->hwindow, 0, 0, 200, 0, TRUE);
    ShowWindow(w->hwindow, SW_SHOW);
    platform::run_until_idle();
    const std::int32_t largeur = w->mon_cache_bitmap.W, hauteur = w->mon_cache_bitmap.H;
    InvalidateRect(w->hwindow, nullptr, FALSE);
    UpdateWindow(w->hwindow);
    platform::run_until_idle();
    // Neither the cache nor anything in it was touched by the paint.
    EXPECT_EQ(w->mon_cache_bitmap.W, largeur) << nom;
    EXPECT_EQ(w->mon_cache_bitmap.H, hauteur) << nom;
    DestroyWindow(w->hwindow);
  }
}

TEST_F(PanneauxDeCouleur, UsedColoursOfTheLayer) {
  // The second square has no pen: its pen colour is not collected.
  const std::vector<COLORREF> attendu = {RGB(10, 20, 30), RGB(1, 1, 1), RGB(200, 0, 0)};
  EXPECT_EQ(Couleurs_du_calque(c_), attendu);
  EXPECT_TRUE(Couleurs_du_calque(nullptr).empty());
  // The whole drawing counts every pen.
  EXPECT_EQ(Couleurs_du_dessin(fenetre->wmsg.col_dessin).size(), 4u);
}

TEST_F(PanneauxDeCouleur, StripRightPressRecoloursByLineStyle) {
  c_->Ajoute_un_index(1);
  forme(1)->Normal_extra_style_ligne = TDLN_Zig_Zag;
  ASSERT_TRUE(Recolorer_au_pinceau(RGB(7, 7, 7)));
  EXPECT_EQ(forme(0)->couleur_pinceau, RGB(7, 7, 7));
  EXPECT_EQ(forme(1)->brush1.lbColor, RGB(7, 7, 7));
  EXPECT_NE(forme(1)->couleur_pinceau, RGB(7, 7, 7));
}

// A picture of one grey, 4 by 3 pixels.
Tforme_TBitMap* image_grise() {
  auto* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(4, 3);
  TFastBitmap2 f;
  f.Copy(b);
  for (int y = 0; y < 3; ++y)
    for (int i = 0; i < 4; ++i) f.SetPixel(i, y, RGB(128, 128, 128));
  return new Tforme_TBitMap(0, 0, 400, 300, b, 0, "", 10, "Arial", 0, "");
}

COLORREF pixel_de(TBitmap* b) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(1, 1);
}

// The colour filter a Shift (minimum) or Ctrl+Shift (maximum) click asks
// for, applied to a copy.
COLORREF filtre(TBitmap* source, COLORREF c, bool maximum) {
  TBitmap copie;
  copie.Assign(source);
  Filtrer_par_une_couleur(&copie, c, maximum);
  return pixel_de(&copie);
}

// The divadudidiv panel's keys, wheel and slider under real messages:
// Shift filters the selected picture by the colour under the pointer (the
// minimum), Ctrl+Shift by the maximum, Ctrl turns the field grey, and none
// of them touches the current fill; the wheel coarsens the cells within
// 1..32; the slider's drag, wheel and right click set the field's
// saturation.
TEST_F(PanneauxDeCouleur, TheDivadudidivPanelsKeysWheelAndSlider) {
  ShowWindow(cadre_->hwindow, SW_SHOW);
  auto* glisseur = new twpanel_chrome_slider(cadre_);
  auto* q = new twpanel_divadudidiv(cadre_);
  MoveWindow(q->hwindow, 0, 0, 260, 400, TRUE);
  MoveWindow(glisseur->hwindow, 0, 400, 200, 24, TRUE);
  ShowWindow(q->hwindow, SW_SHOW);
  ShowWindow(glisseur->hwindow, SW_SHOW);
  platform::run_until_idle();
  Tforme_TBitMap* image = image_grise();
  c_->metalist::insert(image);
  c_->vide_selection();
  c_->Ajoute_un_index(c_->count() - 1);
  brosse_courante.lbColor = RGB(10, 20, 30);
  const POINT p{70, 200};
  const LPARAM ici = MAKELPARAM(p.x, p.y);
  const COLORREF c = q->Couleur_au_point(p);
  auto clic = [&](std::initializer_list<int> touches) {
    for (int t : touches) platform::key_down(t);
    platform::run_until_idle();  // the keys are down when the press comes
    SendMessageA(q->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, ici);
    SendMessageA(q->hwindow, WM_LBUTTONUP, 0, ici);
    for (int t : touches) platform::key_up(t);
    platform::run_until_idle();
  };
  const COLORREF minimum = filtre(image->BitMap.get(), c, false);
  ASSERT_NE(minimum, filtre(image->BitMap.get(), c, true));  // the two filters tell apart
  clic({VK_SHIFT});
  EXPECT_EQ(pixel_de(image->BitMap.get()), minimum);
  const COLORREF maximum = filtre(image->BitMap.get(), c, true);
  clic({VK_SHIFT, VK_CONTROL});
  EXPECT_EQ(pixel_de(image->BitMap.get()), maximum);
  EXPECT_EQ(brosse_courante.lbColor, RGB(10, 20, 30));
  clic({VK_CONTROL});
  EXPECT_NE(q->monochrome, 0);
  EXPECT_EQ(q->Couleur_au_point(p), Gris_monochrome(c));
  clic({VK_CONTROL});
  EXPECT_EQ(q->monochrome, 0);
  EXPECT_EQ(brosse_courante.lbColor, RGB(10, 20, 30));
  EXPECT_EQ(pixel_de(image->BitMap.get()), maximum);  // Ctrl alone filters nothing

  auto molette = [](TWinbase* w, int crans, short delta) {
    for (int i = 0; i < crans; ++i) SendMessageA(w->hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(delta)), 0);
  };
  molette(q, 5, -120);
  EXPECT_EQ(q->granularite, 6);
  molette(q, 40, -120);
  EXPECT_EQ(q->granularite, 32);
  molette(q, 40, 120);
  EXPECT_EQ(q->granularite, 1);

  // The slider, 200 pixels wide: pressed at 50 the field takes 25 %.
  SendMessageA(glisseur->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 10));
  EXPECT_DOUBLE_EQ(glisseur->saturation, 0.25);
  SendMessageA(glisseur->hwindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(105, 10));
  EXPECT_DOUBLE_EQ(glisseur->saturation, 0.525);
  platform::key_down(VK_CONTROL);
  platform::run_until_idle();
  SendMessageA(glisseur->hwindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(105, 10));
  platform::key_up(VK_CONTROL);
  platform::run_until_idle();
  EXPECT_DOUBLE_EQ(glisseur->saturation, 0.5);  // whole 5 % with Ctrl
  SendMessageA(glisseur->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(105, 10));
  SendMessageA(glisseur->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(180, 10));
  EXPECT_DOUBLE_EQ(glisseur->saturation, 0.5);  // released: moves change nothing
  EXPECT_EQ(q->Couleur_au_point(p), Couleur_du_champ_divadudidiv(p.x, p.y, 260, 400, 1, 0.5, false));
  SendMessageA(glisseur->hwindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 10));
  EXPECT_DOUBLE_EQ(glisseur->saturation, 1.0);
  molette(glisseur, 1, -120);
  EXPECT_DOUBLE_EQ(glisseur->saturation, 1.2);  // unbounded
  molette(glisseur, 2, 120);
  EXPECT_NEAR(glisseur->saturation, 1.2 * 0.8 * 0.8, 1e-12);
  DestroyWindow(q->hwindow);
  DestroyWindow(glisseur->hwindow);
}

// The divadudidiv strip under real messages: a wheel notch changes its
// saturation by 0.12 within 0..1 and the next paint shows it without a
// resize, the middle button brings it back to 1, a right press recolours
// by line style in one step "Le pinceau", and the right release stores the
// colour under the pointer as the default stroke colour.
TEST_F(PanneauxDeCouleur, TheStripsWheelMiddleButtonAndRightRelease) {
  ShowWindow(cadre_->hwindow, SW_SHOW);
  auto* w = new twindow_divadudidiv(cadre_);
  MoveWindow(w->hwindow, 0, 0, 360, 50, TRUE);
  ShowWindow(w->hwindow, SW_SHOW);
  auto peindre = [&] {
    InvalidateRect(w->hwindow, nullptr, FALSE);
    UpdateWindow(w->hwindow);
    platform::run_until_idle();
  };
  peindre();
  auto molette = [&](int crans, short delta) {
    for (int i = 0; i < crans; ++i) SendMessageA(w->hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(delta)), 0);
  };
  molette(3, 120);
  EXPECT_DOUBLE_EQ(w->saturation, 1.0);
  molette(3, -120);
  EXPECT_NEAR(w->saturation, 0.64, 1e-12);
  peindre();
  EXPECT_EQ(w->bitmap_cacher.GetPixel(120, 25), Couleur_de_la_bande_divadudidiv(120, 25, 360, 50, w->saturation));
  EXPECT_NE(w->bitmap_cacher.GetPixel(120, 25), RGB(0, 255, 0));
  SendMessageA(w->hwindow, WM_MBUTTONDOWN, 0, MAKELPARAM(10, 10));
  EXPECT_DOUBLE_EQ(w->saturation, 1.0);
  peindre();
  EXPECT_EQ(w->bitmap_cacher.GetPixel(120, 25), RGB(0, 255, 0));

  c_->Ajoute_un_index(1);
  forme(1)->Normal_extra_style_ligne = TDLN_Zig_Zag;
  const std::int32_t avant = pas_d_annulation();
  const LPARAM ici = MAKELPARAM(200, 20);
  TMessage m{};
  m.LParam = ici;
  const COLORREF c = w->Get_Mouse_color(m);
  SendMessageA(w->hwindow, WM_RBUTTONDOWN, MK_RBUTTON, ici);
  EXPECT_EQ(forme(0)->couleur_pinceau, c);
  EXPECT_EQ(forme(1)->brush1.lbColor, c);
  ASSERT_EQ(pas_d_annulation(), avant + 1);
  const std::string etape = fenetre->wmsg.col_dessin->annuler_liste->at(avant)->ce_nom_de_l_element_annuler;
  EXPECT_EQ(etape.substr(etape.size() - std::min<std::size_t>(etape.size(), 11)), " Le pinceau") << etape;  // after its time
  // Released over the white bottom row.
  SendMessageA(w->hwindow, WM_RBUTTONUP, 0, MAKELPARAM(200, 49));
  m.LParam = MAKELPARAM(200, 49);
  const COLORREF relache = w->Get_Mouse_color(m);
  ASSERT_NE(relache, c);
  EXPECT_EQ(Obtenir_une_couleur_depuis_la_base_registre(RGB(1, 2, 3), "Couleur de l'épaisseur du filet"), relache);
  DestroyWindow(w->hwindow);
}

std::string points(const T_Col_point_couleur& l) {
  std::string s;
  for (std::int32_t i = 0; i < l.Count(); ++i) s += std::to_string(l.stop(i)->pos) + " ";
  return s;
}

TEST(EditeurDeDegrade, AddingDraggingAndRemovingStops) {
  T_Col_point_couleur l;
  // An empty list gets end stops in the inverse colour first.
  Ajouter_un_point(l, 400, RGB(255, 0, 0));
  EXPECT_EQ(points(l), "0 400 1000 ");
  EXPECT_EQ(l.stop(0)->color, RGB(0, 255, 255));
  EXPECT_EQ(l.stop(1)->transparent, 255);
  Ajouter_un_point(l, 700, RGB(0, 0, 255));
  const struct {
    const char* quoi;
    std::function<bool()> faire;
    bool fait;
    const char* attendu;
  } cas[] = {
      {"drag 400 to 800", [&] { return Deplacer_les_points(l, 400, 800); }, true, "0 700 800 1000 "},
      {"the start stays", [&] { return Deplacer_les_points(l, 0, 500); }, false, "0 700 800 1000 "},
      {"the end stays", [&] { return Deplacer_les_points(l, 1000, 500); }, false, "0 700 800 1000 "},
      {"remove 700", [&] { return Retirer_les_points(l, [](const T_index_color& s) { return s.pos == 700; }) >= 0; },
       true, "0 800 1000 "},
      {"ends are not removed", [&] { return Retirer_les_points(l, [](const T_index_color& s) { return s.pos != 800; }) >= 0; },
       false, "0 800 1000 "},
      {"recolour 800", [&] { return Colorer_les_points(l, 800, RGB(1, 2, 3)); }, true, "0 800 1000 "},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(k.faire(), k.fait) << k.quoi;
    EXPECT_EQ(points(l), k.attendu) << k.quoi;
  }
  EXPECT_EQ(l.stop(1)->color, RGB(1, 2, 3));
  EXPECT_EQ(Position_sur_la_barre(150, 300), 500);
  EXPECT_EQ(Position_sur_la_barre(150, 0), 0);
}

TEST_F(PanneauxDeCouleur, APresetGivesItsStopsAndAParallelKind) {
  for (std::int32_t rang = 1; rang <= 10; ++rang) {
    Tforme_echantillon e;
    Appliquer_le_degrade_predefini(rang, e);
    TForme* f = forme(0);
    f->degrader.degrader = degra_nul;
    f->degrader.angle = 33;
    Donner_le_degrade(e, *f);
    ASSERT_NE(f->col_degra, nullptr);
    ASSERT_EQ(f->col_degra->Count(), e.col_degra->Count()) << rang;
    for (std::int32_t i = 0; i < e.col_degra->Count(); ++i) {
      EXPECT_EQ(f->col_degra->stop(i)->pos, e.col_degra->stop(i)->pos) << rang;
      EXPECT_EQ(f->col_degra->stop(i)->color, e.col_degra->stop(i)->color) << rang;
    }
    EXPECT_EQ(f->degrader.degrader, degra_parallele);
    EXPECT_EQ(f->degrader.angle, 33);  // the angle stays
  }
  twpanel_graduate::Create_col_degra(forme(1));
  EXPECT_EQ(points(*forme(1)->col_degra), "0 1000 ");
  EXPECT_EQ(forme(1)->col_degra->stop(0)->color, RGB(0, 0, 255));
}

TEST_F(PanneauxDeCouleur, ATypefaceTurnsTheSelectedStrokeTextIntoATrueTypeLine) {
  auto* t = new tforme_text(1000, 2000);
  t->af.raf.texte = "Bonjour";
  t->af.raf.taille = 24;
  t->couleur_pinceau = RGB(9, 8, 7);
  t->calcul();
  c_->insert(t);
  const std::int32_t i = c_->count() - 1;
  c_->vide_selection();
  c_->Ajoute_un_index(i);
  c_->Ajoute_un_index(1);  // a path without dimension stays as it is
  EXPECT_EQ(Appliquer_la_typographie(c_, "DejaVu Sans"), 1);
  auto* l = dynamic_cast<tforme_ligne*>(c_->at(i));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->fonte, "DejaVu Sans");
  EXPECT_EQ(l->ligne, "Bonjour");
  EXPECT_EQ(l->size, 32);
  EXPECT_TRUE(selectionne(i));
  EXPECT_EQ(typeid(*c_->at(1)), typeid(Tforme_dessin));
  EXPECT_EQ(Appliquer_la_typographie(c_, "Liberation Serif"), 1);
  EXPECT_EQ(l->fonte, "Liberation Serif");
  EXPECT_EQ(Appliquer_la_typographie(nullptr, "X"), 0);
  // A path carrying a dimension: its dimension texts take the face.
  auto* p = dynamic_cast<Tforme_dessin*>(c_->at(1));
  ASSERT_NE(p, nullptr);
  p->cotation.debut = p->cotation.fin = 1;
  c_->vide_selection();
  c_->Ajoute_un_index(1);
  EXPECT_EQ(Appliquer_la_typographie(c_, "DejaVu Serif"), 1);
  EXPECT_STREQ(p->cotation.rec_echelle.logfont.lfFaceName, "DejaVu Serif");
}

TEST_F(PanneauxDeCouleur, APressOnATypefaceRowChangesTheTextInOneStepAndThePreviewDrawsIt) {
  auto* t = new tforme_text(1000, 2000);
  t->af.raf.texte = "Bonjour";
  t->af.raf.taille = 24;
  t->calcul();
  c_->insert(t);
  const std::int32_t i = c_->count() - 1;
  c_->vide_selection();
  c_->Ajoute_un_index(i);
  auto* p = new twpanel_police_true_type(cadre_, "TrueType");  // freed with its window
  MoveWindow(p->hwindow, 600, 0, 250, 600, TRUE);
  ShowWindow(p->hwindow, SW_SHOW);
  p->Enumerer_les_fontes();
  std::int32_t rang = -1;
  std::string face;
  for (std::int32_t k = 0; k < p->list_jeux_true_type->count() && rang < 0; ++k) {
    face = static_cast<T_Typo_true_Type*>(p->list_jeux_true_type->at(k))->name;
    if (face.rfind("DejaVu", 0) == 0) rang = k;
  }
  ASSERT_GE(rang, 0) << "a DejaVu family is installed";
  // Rows are the height of "Aj" in the panel's face; the panel is tall
  // enough to show the row without scrolling.
  HDC dc = GetDC(p->hwindow);
  HFONT police = p->Avec_quelle_caractere();
  HGDIOBJ ancienne = SelectObject(dc, police);
  SIZE aj{0, 0};
  GetTextExtentPoint32A(dc, "Aj", 2, &aj);
  SelectObject(dc, ancienne);
  DeleteObject(police);
  ReleaseDC(p->hwindow, dc);
  const std::int32_t h = std::max<std::int32_t>(1, aj.cy);
  MoveWindow(p->hwindow, 600, 0, 250, (rang + 2) * h, TRUE);
  const std::int32_t dans = rang * h + h / 2;
  const std::int32_t avant = pas_d_annulation();
  SendMessageA(p->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, dans));
  platform::run_until_idle();
  auto* l = dynamic_cast<tforme_ligne*>(c_->at(i));
  ASSERT_NE(l, nullptr) << "the stroke text became a TrueType line";
  EXPECT_EQ(l->fonte, face);
  EXPECT_EQ(pas_d_annulation(), avant + 1);

  // The preview strip, while the pointer rests on that face's item of a
  // TrueType font menu of the drawing window, writes the face's name in
  // that face; the menu closing brings the stroke-font sample back.
  auto* v = new twpanel_preview(cadre_, "Preview");  // freed with its window
  MoveWindow(v->hwindow, 0, 0, 300, 120, TRUE);
  ShowWindow(v->hwindow, SW_SHOW);
  HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 7500 + UINT(rang), face.c_str());
  auto pixels_hors_du_fond = [&] {
    InvalidateRect(v->hwindow, nullptr, FALSE);
    UpdateWindow(v->hwindow);
    HDC w = GetDC(v->hwindow);
    const COLORREF fond = GetPixel(w, 1, 1);
    std::int32_t autres = 0;
    for (std::int32_t yy = 0; yy < 120; yy += 2)
      for (std::int32_t xx = 0; xx < 300; xx += 2) autres += GetPixel(w, xx, yy) != fond;
    ReleaseDC(v->hwindow, w);
    return autres;
  };
  SendMessageA(fenetre->hwindow, WM_MENUSELECT, MAKEWPARAM(7500 + rang, MF_HILITE), LPARAM(menu));
  EXPECT_EQ(std::string(v->pc_font_window_a_afficher), face);
  EXPECT_GT(pixels_hors_du_fond(), 10);
  // Another item leaves the face shown until the menu closes.
  AppendMenuA(menu, MF_STRING, 101, "Ouvrir");
  SendMessageA(fenetre->hwindow, WM_MENUSELECT, MAKEWPARAM(101, MF_HILITE), LPARAM(menu));
  EXPECT_EQ(std::string(v->pc_font_window_a_afficher), face);
  SendMessageA(fenetre->hwindow, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_EQ(std::string(v->pc_font_window_a_afficher), "");
  // A hidden strip is not told of a face.
  ShowWindow(v->hwindow, SW_HIDE);
  SendMessageA(fenetre->hwindow, WM_MENUSELECT, MAKEWPARAM(7500 + rang, MF_HILITE), LPARAM(menu));
  EXPECT_EQ(std::string(v->pc_font_window_a_afficher), "");
  DestroyMenu(menu);
  // The program's font menu shows each face as a picture, without text: the
  // name comes from the face list the shell installs.
  ShowWindow(v->hwindow, SW_SHOW);
  HMENU images = CreatePopupMenu();
  AppendMenuA(images, MF_STRING, 7500 + UINT(rang), "");
  static std::string face_de_la_liste;
  face_de_la_liste = face;
  static std::int32_t rang_de_la_liste;
  rang_de_la_liste = rang;
  auto* nom_avant = services_typographiques.nom_de_la_true_type;
  services_typographiques.nom_de_la_true_type = [](std::int32_t k, std::string& nom) {
    if (k != rang_de_la_liste) return false;
    nom = face_de_la_liste;
    return true;
  };
  SendMessageA(fenetre->hwindow, WM_MENUSELECT, MAKEWPARAM(7500 + rang, MF_HILITE), LPARAM(images));
  EXPECT_EQ(std::string(v->pc_font_window_a_afficher), face);
  services_typographiques.nom_de_la_true_type = nom_avant;
  SendMessageA(fenetre->hwindow, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  DestroyMenu(images);
}

TEST_F(PanneauxDeCouleur, GradientEditorKindButtonAndANewStopFromTheChooser) {
  auto* p = new twpanel_graduate(cadre_, "Graduate");  // freed with its window
  MoveWindow(p->hwindow, 600, 0, 200, 700, TRUE);
  ShowWindow(p->hwindow, SW_SHOW);
  UpdateWindow(p->hwindow);  // the first paint lays the buttons out
  ASSERT_GT(p->B, 0);
  auto centre = [](const RECT& r) { return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
  const std::int32_t avant = pas_d_annulation();
  SendMessageA(p->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, centre(p->rect_Parallele));
  EXPECT_EQ(forme(0)->degrader.degrader, degra_parallele);
  ASSERT_NE(forme(0)->col_degra, nullptr);
  EXPECT_EQ(points(*forme(0)->col_degra), "0 1000 ");
  EXPECT_EQ(pas_d_annulation() - avant, 1);
  // A click without movement on the bar, away from the stops, then the
  // chooser's colour: a stop there.
  InvalidateRect(p->hwindow, nullptr, FALSE);
  UpdateWindow(p->hwindow);
  const RECT& barre = p->rect_barette_des_couleurs_passageres;
  const LPARAM l = MAKELPARAM(50, (barre.top + barre.bottom) / 2);
  SendMessageA(p->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, l);
  SendMessageA(p->hwindow, WM_LBUTTONUP, 0, l);
  SendMessageA(p->hwindow, WMP_SET_PAINTURE_CONTROL, 0, LPARAM(RGB(0, 200, 0)));
  platform::run_until_idle();
  const std::int32_t pos = 50 * 1000 / (barre.right - barre.left);  // the client width, less the scroll bar
  EXPECT_EQ(points(*forme(0)->col_degra), "0 " + std::to_string(pos) + " 1000 ");
  EXPECT_EQ(forme(0)->col_degra->stop(1)->color, RGB(0, 200, 0));
}

// The parallel gradient's dial shows its wedges with the drawing window's
// current transparency: fully transparent, the panel's background shows.
TEST_F(PanneauxDeCouleur, TheAngleDialTakesTheCurrentTransparency) {
  auto* p = new twpanel_graduate(cadre_, "Graduate");  // freed with its window
  MoveWindow(p->hwindow, 600, 0, 200, 700, TRUE);
  ShowWindow(p->hwindow, SW_SHOW);
  c_->vide_selection();
  c_->addindex(0);
  forme(0)->degrader.degrader = degra_parallele;
  forme(0)->degrader.angle = 0;
  const auto avant = ppr.Rec_dess.edit_transparence;
  const auto preferences = trec_pref;
  // Without the Varlen and Zorid choices every wedge is filled, none outlined.
  trec_pref.bool_Options_a_varlen_cochers_par_default = 0;
  trec_pref.bool_Options_a_zorid_cochers_par_default = 0;
  auto pixel_du_coin = [&](std::int32_t alpha) {
    ppr.Rec_dess.edit_transparence = alpha;
    InvalidateRect(p->hwindow, nullptr, FALSE);
    UpdateWindow(p->hwindow);
    // Inside the wedge of 20 degrees (hue 80), 60 pixels from the centre.
    HDC w = GetDC(p->hwindow);
    const COLORREF c = GetPixel(w, 32 + 56, p->B + 120 - 21);
    ReleaseDC(p->hwindow, w);
    return c;
  };
  forme(0)->degrader.degrader = degra_nul;  // no dial: the background alone
  const COLORREF fond = pixel_du_coin(255);
  forme(0)->degrader.degrader = degra_parallele;
  EXPECT_EQ(pixel_du_coin(0), fond);
  EXPECT_NE(pixel_du_coin(255), fond);
  ppr.Rec_dess.edit_transparence = avant;
  trec_pref = preferences;
}

// A library longer than the panel: pressing the down button walks every row
// through the band the panel draws (below the colour field, above the
// panel's bottom) whatever the library's length, the last entry is painted
// at 100 %, and the wheel brings the rows back to the top.
TEST_F(PanneauxDeCouleur, TheGradientLibraryScrollsEveryEntryIntoView) {
  for (const std::int32_t n : {20, 60, 300}) {
    SCOPED_TRACE("entries " + std::to_string(n));
    metalist* garde = liste_images_gradians;
    liste_images_gradians = new metalist;
    HDC ecran = GetDC(nullptr);
    HBITMAP rouge = CreateCompatibleBitmap(ecran, 128, 18);
    HDC m = CreateCompatibleDC(ecran);
    HGDIOBJ ancien = SelectObject(m, rouge);
    HBRUSH b = CreateSolidBrush(RGB(255, 0, 0));
    RECT tout{0, 0, 128, 18};
    FillRect(m, &tout, b);
    DeleteObject(b);
    SelectObject(m, ancien);
    DeleteDC(m);
    ReleaseDC(nullptr, ecran);
    for (std::int32_t i = 0; i < n; ++i)
      liste_images_gradians->insert(new Tindex_image_gradian(i, i == n - 1 ? rouge : nullptr));
    auto* p = new twpanel_graduate(cadre_, "Graduate");  // freed with its window
    MoveWindow(p->hwindow, 600, 0, 200, 700, TRUE);
    ShowWindow(p->hwindow, SW_SHOW);
    UpdateWindow(p->hwindow);
    RECT rc{0, 0, 0, 0};
    GetClientRect(p->hwindow, &rc);
    ASSERT_TRUE(p->visibility_of_scroller);
    const RECT bas = p->bulle_du_bas;
    const LPARAM l = MAKELPARAM((bas.left + bas.right) / 2, (bas.top + bas.bottom) / 2);
    // Rows 0..9 are the presets, then the entries.
    std::vector<bool> vues(std::size_t(10 + n), false);
    for (std::int32_t pas = 0; pas <= 200 && !std::all_of(vues.begin(), vues.end(), [](bool v) { return v; });
         ++pas) {
      for (std::int32_t k = 0; k < 10 + n; ++k) {
        const std::int32_t Y = p->Func_determiner_la_position_reel(280 + 20 * k);
        if (Y > p->B + 260 && Y + 20 < rc.bottom) vues[std::size_t(k)] = true;
      }
      SendMessageA(p->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, l);
      SendMessageA(p->hwindow, WM_LBUTTONUP, 0, l);
      UpdateWindow(p->hwindow);
    }
    const auto cachee = std::find(vues.begin(), vues.end(), false);
    EXPECT_TRUE(cachee == vues.end()) << "row " << (cachee - vues.begin()) << " never came into view";
    EXPECT_EQ(p->position_de_l_ascenseur, 100);
    const std::int32_t Y = p->Func_determiner_la_position_reel(480 + 20 * (n - 1));
    HDC w = GetDC(p->hwindow);
    EXPECT_EQ(GetPixel(w, 40, Y + 10), RGB(255, 0, 0)) << "the last entry is painted at the band's bottom";
    ReleaseDC(p->hwindow, w);
    for (std::int32_t k = 0; k < 200 && p->position_de_l_ascenseur > 0; ++k)
      SendMessageA(p->hwindow, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    EXPECT_EQ(p->position_de_l_ascenseur, 0);
    EXPECT_EQ(p->Func_determiner_la_position_reel(280), p->B + 280);
    DestroyWindow(p->hwindow);
    delete liste_images_gradians;  // frees the red picture with its entry
    liste_images_gradians = garde;
  }
}

std::string arrets(const T_Col_point_couleur& l) {
  std::string s;
  for (std::int32_t i = 0; i < l.Count(); ++i)
    s += std::to_string(l.stop(i)->pos) + ":" + std::to_string(l.stop(i)->color) + ":" +
         std::to_string(l.stop(i)->transparent) + " ";
  return s;
}

TEST_F(PanneauxDeCouleur, StoredGradientsReadBackAndCloseUpWhenOneIsRemoved) {
  // Three stored gradients of different lengths.
  const T_Col_point_couleur* modeles[3];
  T_Col_point_couleur a, b, c;
  Ajouter_un_point(a, 300, RGB(1, 2, 3));
  Ajouter_un_point(b, 250, RGB(4, 5, 6));
  Ajouter_un_point(b, 500, RGB(7, 8, 9));
  b.stop(2)->transparent = 40;
  Ajouter_un_point(c, 900, RGB(10, 11, 12));
  modeles[0] = &a, modeles[1] = &b, modeles[2] = &c;
  for (std::int32_t k = 0; k < 3; ++k) Enregistre_cette_collection_couleur_dans_l_ini(*modeles[k], k + 1);
  RegWritePrivateProfileInt("Gradian", "Numéro", 3);
  for (std::int32_t k = 0; k < 3; ++k) {
    Tforme_echantillon e;
    lecture_dun_gradian(k + 1, &e);
    EXPECT_EQ(arrets(*e.col_degra), arrets(*modeles[k])) << k + 1;
  }
  EXPECT_FALSE(Retirer_un_gradian_enregistre(0));
  EXPECT_FALSE(Retirer_un_gradian_enregistre(4));
  ASSERT_TRUE(Retirer_un_gradian_enregistre(2));
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian", "Numéro", 0), 2);
  Tforme_echantillon premier, second;
  lecture_dun_gradian(1, &premier);
  lecture_dun_gradian(2, &second);
  EXPECT_EQ(arrets(*premier.col_degra), arrets(a));
  EXPECT_EQ(arrets(*second.col_degra), arrets(c));
  EXPECT_EQ(RegGetPrivateProfileInt("Gradian3", "GradianNuméro", -1), 0);
}

TEST(PoliceTrueType, TheListIsThePlatformsFamilies) {
  metalist l;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesA(dc, nullptr, Enum_Fonts_Proc_police_panel, LPARAM(&l));
  ReleaseDC(nullptr, dc);
  bool liberation = false, dejavu = false;
  for (std::int32_t i = 0; i < l.count(); ++i) {
    const std::string n = static_cast<T_Typo_true_Type*>(l.at(i))->name;
    liberation = liberation || n.rfind("Liberation", 0) == 0;
    dejavu = dejavu || n.rfind("DejaVu", 0) == 0;
  }
  EXPECT_TRUE(liberation);
  EXPECT_TRUE(dejavu);
  EXPECT_EQ(Texte_de_l_echantillon("French Courrier"), "Courrier");
  EXPECT_EQ(Texte_de_l_echantillon("Moloss Heavy"), "Moloss");
  EXPECT_EQ(Texte_de_l_echantillon("Futura"), "Futura");
}

}  // namespace
