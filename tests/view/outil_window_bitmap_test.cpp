// The paint tool window: its strip's layout, the fill tool's press and its
// repetition, the brush modes' rules and the figures of the release.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bitmap/effets_bitmap.h"  // Combiner_avec_le_fond
#include "bitmap/forme_bitmap.h"
#include "bitmap/forme_bitmap_fixture.h"  // tests/bitmap: pixels
#include "dialogs/ligne_d_etat_temoin.h"  // LigneDEtatTemoin
#include "foundation/u_fast_bitmap.h"
#include "framework/color_chooser.h"  // tw_color_surgissante
#include "framework/brosses_courantes.h"
#include "foundation/wutil_files.h"  // file_existe
#include "framework/window_list.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_color.h"
#include "platform/vcl/graphics.h"
#include "platform/gdi/gdi.h"  // CreateBitmap
#include "platform/win/menus.h"
#include "platform/win/test_api.h"  // window_pixel
#include "platform/win/resources.h"  // register_bitmap_painter
#include "io/u_dxf_parser.h"  // TChoix_des_calques_dxf
#include "model/positionnement_fwd.h"  // positionnement_redessin
#include "view/dialogues_de_la_vue.h"
#include "view/disque_window_etage.h"  // kCmdAnnuler, kCmdRefaire
#include "view/disque_window_fixture.h"
#include "view/outil_window_bitmap.h"
#include "foundation/uregedit.h"  // RegGetPrivateProfileInt

namespace {

constexpr COLORREF kBlanc = RGB(255, 255, 255);

bool montre(const TRect& r) { return r.right > r.left; }

std::unique_ptr<TBitmap> uni(int w, int h, COLORREF c) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  TFastBitmap2 f;
  f.Copy(b.get());
  f.RectangleFilling(c);
  return b;
}

COLORREF pixel(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

TMessage souris(int x, int y, WPARAM boutons = 0) {
  TMessage m;
  m.WParam = boutons;
  m.LParam = LPARAM(((y & 0xFFFF) << 16) | (x & 0xFFFF));
  return m;
}

class FenetreDePeinture : public vue::FenetreTest {
 protected:
  void SetUp() override {
    FenetreTest::SetUp();
    if (Window_list == nullptr) liste_ = std::make_unique<TListe_des_fenetres>();
    vue::garder_cent_annulations();
    couleur_avant_ = brosse_courante;
    pinceau_avant_ = couleur_pinceau_courante;
    // The strip without a drawing window of its own: the messages carry
    // drawing coordinates (twips) directly.
    bande_ = new TOutilWindowBitmap(fenetre.get(), "DesignBitmap", 0, 0, 60, 500, true);
    calque_ = fenetre->wmsg.col_dessin->calque_actif();
    image_ = new Tforme_TBitMap(0, 0, 1000, 1000, uni(10, 10, kBlanc).release(), 0, "", 12, "Arial", 0, "");
    calque_->metalist::insert(image_);
    calque_->sel_ins_ab(0, 0);
    calque_->sel_calcul();
  }
  void TearDown() override {
    if (bande_ != nullptr && bande_->hwindow != nullptr) DestroyWindow(bande_->hwindow);
    brosse_courante = couleur_avant_;
    couleur_pinceau_courante = pinceau_avant_;
    etat_de_la_peinture = TEtat_de_la_peinture{};
    liste_.reset();
    FenetreTest::TearDown();
  }
  std::int32_t pas_d_annulation() const { return fenetre->wmsg.col_dessin->annuler_liste->count(); }
  std::string dernier_pas() const {
    const auto& l = *fenetre->wmsg.col_dessin->annuler_liste;
    return l.at(l.count() - 1)->ce_nom_de_l_element_annuler;
  }

  TOutilWindowBitmap* bande_ = nullptr;
  TCalque* calque_ = nullptr;
  Tforme_TBitMap* image_ = nullptr;
  LOGBRUSH couleur_avant_{};
  std::uint32_t pinceau_avant_ = 0;
  std::unique_ptr<TListe_des_fenetres> liste_;
};

TEST_F(FenetreDePeinture, StripAtHeight500HidesTheLowerModesAndTheCloseGroup) {
  bande_->Outil_Dessin = TOD_Point;
  bande_->Placer_les_controles(500);
  const TPlaces_de_la_bande& p = bande_->places;
  for (int i = 0; i <= 9; ++i)
    if (i != 2) EXPECT_TRUE(montre(p.modes[i])) << i;  // "Gradian" .. "Diminuer" ("Multicoul" needs its modes)
  EXPECT_FALSE(montre(p.modes[11]));                    // "Négatif"
  EXPECT_FALSE(montre(p.modes[12]));                    // "Souligner"
  EXPECT_FALSE(montre(p.modes[13]));                    // "Alpha"
  EXPECT_FALSE(montre(p.fermer));
  EXPECT_FALSE(montre(p.petit_fermer));
  // At 800 the close group is there; "Alpha" has a place apart from "Diminuer".
  bande_->Placer_les_controles(800);
  EXPECT_TRUE(montre(bande_->places.fermer));
  EXPECT_TRUE(montre(bande_->places.modes[13]));
  EXPECT_NE(bande_->places.modes[13].top, bande_->places.modes[9].top);
  // The fill tool: its kinds, no size area.
  bande_->Outil_Dessin = TOD_remplissage;
  bande_->Placer_les_controles(800);
  EXPECT_TRUE(montre(bande_->places.genres[5]));
  EXPECT_FALSE(montre(bande_->places.taille));
}

// The size area's two small triangles are painted anti-aliased: their
// slanted edges blend into the strip, so each holds more shades than its
// fill, its outline and the ground.
TEST_F(FenetreDePeinture, TheSizeTrianglesAreAntiAliased) {
  bande_->Outil_Dessin = TOD_Point;
  ShowWindow(bande_->hwindow, SW_SHOW);
  InvalidateRect(bande_->hwindow, nullptr, FALSE);
  UpdateWindow(bande_->hwindow);
  const TPlaces_de_la_bande& p = bande_->places;
  for (const TRect* r : {&p.triangle_precis, &p.triangle_consequent}) {
    ASSERT_GT(r->right, r->left);
    std::set<COLORREF> teintes;
    for (int y = r->top; y <= r->bottom; ++y)
      for (int x = r->left; x <= r->right; ++x) teintes.insert(platform::window_pixel(bande_->hwindow, x, y));
    EXPECT_GT(teintes.size(), 4u) << r->left;
  }
}

// "Remplit" is lettered in Arial 20, larger than the rest of the strip:
// its white letters run wider than the word set in the strip's Arial 16.
TEST_F(FenetreDePeinture, FilledFigureSwitchIsLetteredLargerThanTheStrip) {
  bande_->Outil_Dessin = TOD_rectangle;
  ShowWindow(bande_->hwindow, SW_SHOW);
  InvalidateRect(bande_->hwindow, nullptr, FALSE);
  UpdateWindow(bande_->hwindow);
  const TRect r = bande_->places.remplit;
  ASSERT_TRUE(montre(r));
  int gauche = r.right, droite = r.left - 1;
  for (int y = r.top + 2; y < r.bottom - 2; ++y)
    for (int x = r.left + 1; x < r.right - 1; ++x)
      if (platform::window_pixel(bande_->hwindow, x, y) == kBlanc) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
      }
  ASSERT_GE(droite, gauche) << "no letters";
  auto largeur = [](int hauteur) {
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT f = CreateFontA(hauteur, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ a = SelectObject(dc, f);
    SIZE s{0, 0};
    GetTextExtentPoint32A(dc, "Remplit", 7, &s);
    SelectObject(dc, a);
    DeleteObject(f);
    DeleteDC(dc);
    return int(s.cx);
  };
  const int en_16 = largeur(16), en_20 = largeur(20);
  ASSERT_GT(en_20, en_16 + 4);
  // The letters fill the button's width when the word is wider than it.
  EXPECT_GE(droite - gauche + 1, std::min(en_20, int(r.right - r.left) - 2) - 3)
      << "Arial 16 would give " << en_16 << ", Arial 20 " << en_20;
}

// Clicks on the strip as the window gets them: "Vertical" keeps
// "Parallèle" on and its three sub-buttons shown, and the next fill is
// vertical; with the circle tool a press on the "Plus conséquent" triangle
// sets the size as a drag at that height does.
TEST_F(FenetreDePeinture, StripClicksKeepTheParallelKindAndSetTheSizeFromTheTriangle) {
  ASSERT_NE(bande_->hwindow, nullptr);
  auto cliquer = [this](const TRect& r) {
    ASSERT_GT(r.right, r.left);
    const LPARAM l = LPARAM((((r.top + r.bottom) / 2) << 16) | ((r.left + r.right) / 2));
    SendMessageA(bande_->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, l);
    SendMessageA(bande_->hwindow, WM_LBUTTONUP, 0, l);
  };
  bande_->Outil_Dessin = TOD_remplissage;
  bande_->Placer_les_controles(500);
  cliquer(bande_->places.genres[5]);  // "Parallèle"
  bande_->Placer_les_controles(500);
  cliquer(bande_->places.vertical);
  bande_->Placer_les_controles(500);
  EXPECT_TRUE(bande_->parallele_selected);
  EXPECT_TRUE(bande_->parallele_vertical_selected);
  for (const TRect* r : {&bande_->places.vertical, &bande_->places.horizon, &bande_->places.incline})
    EXPECT_TRUE(montre(*r));
  brosse_courante.lbColor = RGB(200, 0, 0);
  couleur_pinceau_courante = RGB(0, 0, 200);
  TMessage bas = souris(250, 250);
  bande_->Mouse_Down(bas);
  ASSERT_TRUE(bande_->my_FloodFill != nullptr);
  EXPECT_EQ(bande_->my_FloodFill->type_de_remplissage, TDR_vertical);

  bande_->Outil_Dessin = TOD_cercle;
  bande_->Placer_les_controles(500);
  for (const TCh_triangle_step pas : {TCh_more_precise, TCh_more_large}) {
    bande_->Triangle_step = pas;
    bande_->round_border_size = 3;
    cliquer(bande_->places.triangle_consequent);  // row 265
    EXPECT_EQ(bande_->round_border_size, pas == TCh_more_precise ? 30 : 40) << pas;
  }
}

// Every shown control of the strip with its name (the size area's
// triangles lie inside it by design and are left out).
std::vector<std::pair<std::string, TRect>> controles_montres(const TPlaces_de_la_bande& p) {
  std::vector<std::pair<std::string, TRect>> v;
  auto ajouter = [&](const std::string& nom, const TRect& r) {
    if (montre(r)) v.emplace_back(nom, r);
  };
  ajouter("taille", p.taille);
  for (int i = 0; i < 16; ++i) ajouter("mode " + std::to_string(i), p.modes[i]);
  ajouter("rotonde", p.rotonde);
  ajouter("seuil", p.seuil);
  ajouter("remplit", p.remplit);
  for (int i = 0; i < 4; ++i) ajouter("degrade " + std::to_string(i), p.degrades[i]);
  ajouter("rvb_hls", p.rvb_hls);
  for (int i = 0; i < 6; ++i) ajouter("genre " + std::to_string(i), p.genres[i]);
  const std::pair<const char*, const TRect*> autres[] = {
      {"instant", &p.instant}, {"texture", &p.texture}, {"vertical", &p.vertical}, {"horizon", &p.horizon},
      {"incline", &p.incline}, {"cadran", &p.cadran}, {"boite_tolerance", &p.boite_tolerance}, {"plus", &p.plus},
      {"moins", &p.moins}, {"memoire", &p.memoire}, {"timer", &p.timer}, {"teinte", &p.teinte},
      {"lumiere", &p.lumiere}, {"exclusif", &p.exclusif}, {"rvb", &p.rvb}, {"rouge", &p.rouge},
      {"vert", &p.vert}, {"bleu", &p.bleu}, {"stop", &p.stop}, {"aleatoire", &p.aleatoire},
      {"fondu", &p.fondu}, {"arondi", &p.arondi}, {"fermer", &p.fermer}, {"aide", &p.aide},
      {"filet", &p.filet}, {"pixeliser", &p.pixeliser}, {"effacer", &p.effacer}, {"copier", &p.copier},
      {"petit_fermer", &p.petit_fermer}, {"menu_plus", &p.menu_plus}, {"code_couleur", &p.code_couleur},
      {"couleur_courante", &p.couleur_courante}, {"echange", &p.echange}, {"seconde_couleur", &p.seconde_couleur}};
  for (const auto& [nom, r] : autres) ajouter(nom, *r);
  return v;
}

// A click anywhere on the strip reaches one control at most: at every
// height, for each tool and with the switches that show the most controls.
TEST_F(FenetreDePeinture, NoTwoControlsOfTheStripShareAPixelAtAnyHeight) {
  struct Cas {
    const char* nom;
    TCase_Outil_de_dessin outil;
    std::function<void(TOutilWindowBitmap&)> regler;
  };
  const Cas cas[] = {
      {"point", TOD_Point, [](TOutilWindowBitmap&) {}},
      {"point, gradient, yellow and alpha", TOD_Point,
       [](TOutilWindowBitmap& b) { b.k_gradian_polyline = b.k_peindre_jaune = b.k_peindre_alpha = b.k_aerographe_polyline = true; }},
      {"circle filled", TOD_cercle, [](TOutilWindowBitmap& b) { b.k_Rect_Filled_Figure = true; }},
      {"fill, normal", TOD_remplissage, [](TOutilWindowBitmap&) {}},
      {"fill, slanted parallels with memory and timer", TOD_remplissage,
       [](TOutilWindowBitmap& b) {
         b.set_etat_bouton_deselectionner();
         b.parallele_selected = b.parallele_incliner = true;
         b.memory_affecter = b.timer_remplissage = true;
       }},
      {"fill, opacity in RGB", TOD_remplissage,
       [](TOutilWindowBitmap& b) {
         b.set_etat_bouton_deselectionner();
         b.opacite_selected = true;
         Tolerance_rvb = true;
         b.memory_affecter = true;
       }},
  };
  for (const Cas& c : cas) {
    bande_->set_etat_bouton_deselectionner();
    bande_->normal_selected = true;
    bande_->parallele_incliner = bande_->memory_affecter = bande_->timer_remplissage = Tolerance_rvb = false;
    bande_->k_gradian_polyline = bande_->k_peindre_jaune = bande_->k_peindre_alpha = bande_->k_aerographe_polyline = false;
    bande_->k_Rect_Filled_Figure = false;
    bande_->Outil_Dessin = c.outil;
    c.regler(*bande_);
    for (int h = 300; h <= 1200; h += 5) {
      bande_->Placer_les_controles(h);
      const auto v = controles_montres(bande_->places);
      for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j) {
          const TRect& a = v[i].second;
          const TRect& b = v[j].second;
          EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
              << c.nom << " at " << h << ": " << v[i].first << " and " << v[j].first;
        }
    }
  }
  Tolerance_rvb = false;
}

// Where the column leaves room, the lower part keeps its places: only what
// would cover a control moves.
TEST_F(FenetreDePeinture, TheLowerPartMovesOnlyWhereTheColumnReachesIt) {
  bande_->Outil_Dessin = TOD_Point;
  bande_->k_peindre_jaune = bande_->k_peindre_alpha = true;
  bande_->Placer_les_controles(1000);
  const TPlaces_de_la_bande& p = bande_->places;
  EXPECT_EQ(p.aleatoire.top, 750);
  EXPECT_EQ(p.fermer.top, 810);
  EXPECT_EQ(p.effacer.top, 890);
  EXPECT_EQ(p.menu_plus.top, 720);
  EXPECT_EQ(p.modes[13].top, 600) << "Alpha";
  // At 800 "plus", "Aléatoire" .. "Fermer" come below "Alpha" in their order
  // and keep the close button; what finds no room is left out.
  bande_->Placer_les_controles(800);
  EXPECT_EQ(p.menu_plus.top, 620);
  EXPECT_GE(p.aleatoire.top, p.menu_plus.bottom);
  EXPECT_TRUE(montre(p.fermer));
  EXPECT_GE(p.fermer.top, p.arondi.bottom);
  EXPECT_LE(p.fermer.bottom, p.code_couleur.top);
  // The slanted dial leaves the tolerance switches and turns about its own centre.
  bande_->Outil_Dessin = TOD_remplissage;
  bande_->set_etat_bouton_deselectionner();
  bande_->parallele_selected = bande_->parallele_incliner = true;
  bande_->Placer_les_controles(800);
  ASSERT_TRUE(montre(p.cadran));
  EXPECT_EQ(p.cadran.top, 602) << "below \"RVB\"";
  const std::int32_t angle = bande_->angle_inclinaison;
  TMessage m = souris(p.cadran.left + 30, p.cadran.top + 2);  // straight above the centre
  bande_->WMLBUTTONDOWN(m);
  TMessage r = souris(p.cadran.left + 30, p.cadran.top + 2);
  bande_->WMLBUTTONUP(r);
  EXPECT_EQ(bande_->angle_inclinaison, 90);
  bande_->angle_inclinaison = angle;
}

// A press on the colour code hands the current colour and its web text to
// the palette dialog's copier, and every press repaints the coordinates
// panel too.
TEST_F(FenetreDePeinture, ColourCodePressGoesToThePaletteCopier) {
  struct Copieur : TDialogues_de_la_vue {
    void Affiche_Dialogue_ligne(HWND) override {}
    void Affiche_Dialogue_cercle(HWND) override {}
    void Affiche_Dialogue_rectangle(HWND) override {}
    void Affiche_Dialogue_rectarond(HWND) override {}
    void Affiche_Dialogue_polygone(HWND) override {}
    void Affiche_Dialogue_quart_et_demi_cercle(HWND) override {}
    void Show_dialog_rotation(HWND) override {}
    void Affiche_Dialogue_Comete(HWND) override {}
    void Affiche_Dialogue_sphere(HWND) override {}
    TWinbase* Creer_la_fenetre_de_placement(HWND) override { return nullptr; }
    bool Placer_visu_vivant(const TWinbase*) override { return false; }
    void Montrer_la_fenetre_de_placement(TWinbase*, bool) override {}
    void Fermer_la_fenetre_de_placement(TWinbase*) override {}
    TChoix_des_calques_dxf Choisir_les_calques_dxf(TWinbase*, const std::string&, const TLecture_dxf&) override {
      return {};
    }
    void Creer_VariableDialog(TWinbase*, TD_Liste_variable*) override {}
    void Creer_RenseignerDialog(TWinbase*, TD_Liste_variable*, metalist*) override {}
    bool Copier_le_code_html(TWinbase*, COLORREF c, const std::string& t) override {
      copies.emplace_back(c, t);
      return true;
    }
    std::vector<std::pair<COLORREF, std::string>> copies;
  } copieur;
  TDialogues_de_la_vue* avant = dialogues_de_la_vue;
  dialogues_de_la_vue = &copieur;
  int panneau = 0;
  positionnement_redessin = [&panneau] { ++panneau; };
  brosse_courante.lbColor = RGB(0x12, 0x34, 0xAB);
  bande_->Outil_Dessin = TOD_rectangle;
  bande_->Placer_les_controles(500);
  const TRect code = bande_->places.code_couleur;
  ASSERT_TRUE(montre(code));
  TMessage m = souris(code.left + 2, code.top + 2);
  bande_->WMLBUTTONDOWN(m);
  TMessage r = m;
  bande_->WMLBUTTONUP(r);
  dialogues_de_la_vue = avant;
  positionnement_redessin = nullptr;
  ASSERT_EQ(copieur.copies.size(), 1u);
  EXPECT_EQ(copieur.copies[0].first, RGB(0x12, 0x34, 0xAB));
  std::string texte = copieur.copies[0].second;
  for (char& ch : texte) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(texte, "#1234AB");
  EXPECT_EQ(panneau, 1);
}

// The swatches' chooser: only the left release on the current colour's
// swatch moves it beside the swatch; the other openings leave it where it
// opens, and each opening sets its own swatch's colour only.
TEST_F(FenetreDePeinture, OnlyTheCurrentColoursLeftReleasePlacesTheChooserAndEachSetsItsOwnColour) {
  ASSERT_NE(bande_->hwindow, nullptr);
  bande_->Outil_Dessin = TOD_rectangle;
  bande_->Placer_les_controles(500);
  const TRect courante = bande_->places.couleur_courante, seconde = bande_->places.seconde_couleur;
  ASSERT_TRUE(montre(courante) && montre(seconde));
  // A chooser opens where the last one was moved to: the place is set
  // before each opening, away from the swatch's.
  auto ouvrir_desormais_en = [this](int x, int y) {
    tw_color_surgissante* c = creer_fenetre_surgisante_couleur(bande_, false, false);
    ASSERT_TRUE(c != nullptr && c->hwindow != nullptr);
    MoveWindow(c->hwindow, x, y, 336, 256, TRUE);
    DestroyWindow(c->hwindow);
  };
  auto lparam = [](const TRect& r) {
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    return LPARAM(((y & 0xFFFF) << 16) | (x & 0xFFFF));
  };
  // The place beside the current colour's swatch: centred 128 left of and
  // 218 above its centre, the left edge not below 5.
  POINT centre{(courante.left + courante.right) / 2, (courante.top + courante.bottom) / 2};
  ClientToScreen(bande_->hwindow, &centre);
  const TRect placee{std::max<int>(5, centre.x - 128 - 168), centre.y - 218 - 128,
                     std::max<int>(5, centre.x - 128 - 168) + 336, centre.y - 218 + 128};
  const LOGBRUSH seconde_brosse_avant = brosse_seconde_courante;
  struct Cas {
    const char* nom;
    UINT bouton;
    TRect swatch;
    bool courante;
    bool placee;
  } cas[] = {{"left release, current colour", WM_LBUTTONUP, courante, true, true},
             {"left release, second colour", WM_LBUTTONUP, seconde, false, false},
             {"right release, current colour", WM_RBUTTONUP, courante, true, false},
             {"right release, second colour", WM_RBUTTONUP, seconde, false, false}};
  for (const Cas& c : cas) {
    brosse_courante.lbColor = RGB(1, 2, 3);
    couleur_pinceau_courante = RGB(4, 5, 6);
    brosse_seconde_courante.lbColor = RGB(7, 8, 9);
    ouvrir_desormais_en(70, 150);
    SendMessageA(bande_->hwindow, c.bouton, 0, lparam(c.swatch));
    ASSERT_TRUE(bande_->une_fenetre_palette != nullptr && bande_->une_fenetre_palette->hwindow != nullptr) << c.nom;
    TRect r{};
    GetWindowRect(bande_->une_fenetre_palette->hwindow, &r);
    EXPECT_EQ(r.left, c.placee ? placee.left : 70) << c.nom;
    EXPECT_EQ(r.top, c.placee ? placee.top : 150) << c.nom;
    if (c.placee) {
      EXPECT_EQ(r.right - r.left, 336) << c.nom;
      EXPECT_EQ(r.bottom - r.top, 256) << c.nom;
    }
    // The chooser's colour reaches its own swatch only.
    SendMessageA(bande_->hwindow, WM_USER + 42, 0, LPARAM(RGB(200, 100, 50)));
    EXPECT_EQ(brosse_courante.lbColor & 0xFFFFFF, c.courante ? RGB(200, 100, 50) : RGB(1, 2, 3)) << c.nom;
    EXPECT_EQ(couleur_pinceau_courante & 0xFFFFFF, c.courante ? RGB(4, 5, 6) : RGB(200, 100, 50)) << c.nom;
    EXPECT_EQ(brosse_seconde_courante.lbColor & 0xFFFFFF, c.courante ? RGB(7, 8, 9) : RGB(200, 100, 50)) << c.nom;
    // The same release again closes it.
    SendMessageA(bande_->hwindow, c.bouton, 0, lparam(c.swatch));
    EXPECT_EQ(bande_->une_fenetre_palette, nullptr) << c.nom;
  }
  brosse_seconde_courante = seconde_brosse_avant;
}

// A colour from the strip's chooser repeats the remembered fill in it, and
// the status line keeps the colour's code after the fill's time.
TEST_F(FenetreDePeinture, TheChoosersColourRepeatsTheFillAndItsCodeStaysOnTheStatusLine) {
  ASSERT_NE(bande_->hwindow, nullptr);
  bande_->Outil_Dessin = TOD_remplissage;
  bande_->set_etat_bouton_deselectionner();
  bande_->gradian_selected = true;
  brosse_courante.lbColor = RGB(200, 0, 0);
  couleur_pinceau_courante = RGB(200, 0, 0);
  TMessage m = souris(250, 250);
  bande_->Mouse_Down(m);
  ASSERT_EQ(pixel(image_->BitMap.get(), 2, 2), RGB(200, 0, 0));
  // At this height the fill tool's strip shows no swatches: another tool.
  bande_->Outil_Dessin = TOD_rectangle;
  bande_->Placer_les_controles(500);
  const TRect s = bande_->places.couleur_courante;
  ASSERT_TRUE(montre(s)) << s.left << "," << s.top << "," << s.right << "," << s.bottom;
  const LPARAM centre = LPARAM((((s.top + s.bottom) / 2) << 16) | ((s.left + s.right) / 2));
  SendMessageA(bande_->hwindow, WM_LBUTTONUP, 0, centre);
  ASSERT_NE(bande_->une_fenetre_palette, nullptr);
  LigneDEtatTemoin temoin;
  SendMessageA(bande_->hwindow, WM_USER + 42, 0, LPARAM(RGB(0, 200, 0)));
  // The seed takes the new current colour, from the picture before the fill.
  EXPECT_EQ(pixel(image_->BitMap.get(), 2, 2), RGB(0, 200, 0));
  ASSERT_FALSE(temoin.ligne.suite.empty());
  std::string dernier = temoin.ligne.suite.back();
  for (char& ch : dernier) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(dernier.rfind("#00C800", 0), 0u) << temoin.ligne.suite.back();
  SendMessageA(bande_->hwindow, WM_LBUTTONUP, 0, centre);
}

TEST_F(FenetreDePeinture, DiameterMenuChecksTheCurrentSizeOnly) {
  for (int taille : {48, 47}) {
    bande_->round_border_size = taille;
    HMENU m = bande_->Construire_le_menu_general();
    HMENU d = GetSubMenu(m, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ((GetMenuState(d, 1048, MF_BYCOMMAND) & MF_CHECKED) != 0, taille == 48);
    EXPECT_EQ(GetMenuState(d, 1032, MF_BYCOMMAND) & MF_CHECKED, 0u);
    DestroyMenu(m);
  }
}

// The general menu shows the program's pictures: the check pictures of
// "Diamètre", the help and close pictures.
TEST_F(FenetreDePeinture, TheGeneralMenuCarriesItsPictures) {
  for (const char* n : {"#998", "#999", "#9338", "#10065"})
    platform::register_bitmap_painter(n, [] { return CreateBitmap(8, 8, 1, 32, nullptr); });
  HMENU m = bande_->Construire_le_menu_general();
  HBITMAP sans = nullptr, avec = nullptr;
  ASSERT_TRUE(GetMenuItemBitmaps(GetSubMenu(m, 0), 1048, MF_BYCOMMAND, &sans, &avec));
  EXPECT_TRUE(sans != nullptr && avec != nullptr && sans != avec);
  for (UINT id : {115u, 113u}) {
    ASSERT_TRUE(GetMenuItemBitmaps(m, id, MF_BYCOMMAND, &sans, &avec)) << id;
    EXPECT_NE(sans, nullptr) << id;
  }
  DestroyMenu(m);
}

// The "Timer" menu: "Timer Stop" carries the program's red cross, the
// current step and ceiling are checked, and "Timer Start" shows only while
// the animation is off.
TEST_F(FenetreDePeinture, TheTimerMenuShowsTheStopPictureAndTheAnimationsState) {
  bande_->value_incrementiel_remplissage = 7;
  bande_->value_seuil = 60;
  for (const bool en_marche : {true, false}) {
    bande_->timer_remplissage = en_marche;
    HMENU m = bande_->Construire_le_menu_du_timer();
    HBITMAP sans = nullptr, avec = nullptr;
    ASSERT_TRUE(GetMenuItemBitmaps(m, 20031, MF_BYCOMMAND, &sans, &avec));
    EXPECT_NE(sans, nullptr);
    EXPECT_EQ(GetMenuState(m, 20006, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));   // 7 %
    EXPECT_EQ(GetMenuState(m, 20005, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(GetMenuState(m, 20045, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));   // 60 %
    EXPECT_EQ(GetMenuState(m, 20032, MF_BYCOMMAND) == UINT(-1), en_marche) << en_marche;
    DestroyMenu(m);
  }
}

// The colour fades of the menu: "de la gauche vers la droite" starts from
// the colour on the left, "de la droite vers la gauche" from the right.
TEST_F(FenetreDePeinture, ColourFadesStartFromTheColourOnTheSideTheirEntryNames) {
  brosse_courante.lbColor = RGB(200, 0, 0);
  const struct {
    WPARAM id;
    int colonne_couleur, colonne_image;
  } cas[] = {{3014, 0, 9}, {3015, 9, 0}};
  for (const auto& k : cas) {
    image_->BitMap = uni(10, 10, kBlanc);
    SendMessageA(bande_->hwindow, WM_COMMAND, k.id, 0);
    // Column 0 of kind 8 is the colour itself; column 9 of kind 9 is 9/10 of the way.
    const COLORREF c = pixel(image_->BitMap.get(), k.colonne_couleur, 5);
    EXPECT_GE(GetRValue(c), 200) << k.id;
    EXPECT_LE(GetGValue(c), 26) << k.id;
    const COLORREF p = pixel(image_->BitMap.get(), k.colonne_image, 5);
    EXPECT_GE(GetGValue(p), 229) << k.id;  // at most a tenth of the way from white
  }
}

// Each reveal command blanks the picture to the page colour, then each tick
// of its timer gives back the rows or columns from the side it names.
TEST_F(FenetreDePeinture, EachRevealGivesThePictureBackFromTheSideItNames) {
  const COLORREF rouge = RGB(200, 0, 0);
  const std::int32_t avant = Celerite;
  Celerite = 0;  // one row or column a tick
  const struct {
    WPARAM id;
    int x, y;  // the first pixel given back
    int ax, ay;  // one still blank after the first tick
  } cas[] = {{135, 5, 0, 5, 9}, {138, 5, 9, 5, 0}, {136, 0, 5, 9, 5}, {137, 9, 5, 0, 5}};
  for (const auto& k : cas) {
    image_->BitMap = uni(10, 10, rouge);
    SendMessageA(bande_->hwindow, WM_COMMAND, k.id, 0);
    EXPECT_EQ(bande_->revelation_en_cours, std::int32_t(k.id));
    const COLORREF page = pixel(image_->BitMap.get(), k.x, k.y);
    EXPECT_NE(page, rouge) << k.id;
    SendMessageA(bande_->hwindow, WM_TIMER, k.id, 0);
    EXPECT_EQ(pixel(image_->BitMap.get(), k.x, k.y), rouge) << k.id;
    EXPECT_EQ(pixel(image_->BitMap.get(), k.ax, k.ay), page) << k.id;
    for (int t = 0; t < 10; ++t) SendMessageA(bande_->hwindow, WM_TIMER, k.id, 0);
    EXPECT_EQ(bande_->revelation_en_cours, 0) << k.id;
    EXPECT_EQ(pixel(image_->BitMap.get(), k.ax, k.ay), rouge) << k.id;
  }
  Celerite = avant;
}

TEST_F(FenetreDePeinture, FillPressRecordsOneStepAndAToleranceChangeRepeatsFromThePictureBefore) {
  bande_->Outil_Dessin = TOD_remplissage;
  bande_->set_etat_bouton_deselectionner();
  bande_->gradian_selected = true;
  brosse_courante.lbColor = RGB(200, 0, 0);
  couleur_pinceau_courante = RGB(200, 0, 0);
  const std::int32_t avant = pas_d_annulation();
  TMessage m = souris(250, 250);
  bande_->Mouse_Down(m);
  EXPECT_EQ(pas_d_annulation(), avant + 1);
  EXPECT_NE(dernier_pas().find("Remplir"), std::string::npos) << dernier_pas();
  EXPECT_NE(dernier_pas().find(" ms"), std::string::npos) << dernier_pas();
  EXPECT_EQ(pixel(image_->BitMap.get(), 9, 9), RGB(200, 0, 0));
  // A new colour with the memory switch on: the fill again from the white picture.
  brosse_courante.lbColor = RGB(0, 0, 200);
  couleur_pinceau_courante = RGB(0, 0, 200);
  bande_->Redo_flood_fill_les_oies();
  EXPECT_EQ(pixel(image_->BitMap.get(), 0, 0), RGB(0, 0, 200));
  EXPECT_EQ(pixel(image_->BitMap.get(), 9, 9), RGB(0, 0, 200));
  // "Parallèle" alone fills nothing.
  bande_->set_etat_bouton_deselectionner();
  bande_->parallele_selected = true;
  brosse_courante.lbColor = RGB(0, 200, 0);
  bande_->Redo_flood_fill_les_oies();
  EXPECT_EQ(pixel(image_->BitMap.get(), 5, 5), kBlanc);
}

// "Normal" with the instant switch off: the surface of the seed's colour
// in the current colour; a seed already of that colour changes the
// current colour and counts the identical colours. The kept engine stays.
TEST_F(FenetreDePeinture, ThePlainFillFillsTheSeedsSurfaceAndChangesAnIdenticalColour) {
  {
    TFastBitmap2 f;
    f.Copy(image_->BitMap.get());
    for (int y = 0; y < 10; ++y) f.SetPixel(5, y, RGB(0, 0, 0));  // a wall down column 5
  }
  bande_->Outil_Dessin = TOD_remplissage;
  bande_->set_etat_bouton_deselectionner();
  bande_->gradian_selected = true;
  brosse_courante.lbColor = RGB(0, 0, 200);
  couleur_pinceau_courante = RGB(0, 0, 200);
  TMessage droite = souris(850, 250);  // pixel (8, 2)
  bande_->Mouse_Down(droite);
  ASSERT_TRUE(bande_->my_FloodFill != nullptr);
  const TFloodFill* moteur = bande_->my_FloodFill.get();
  bande_->set_etat_bouton_deselectionner();
  bande_->normal_selected = true;
  bande_->bool_filled_instantaner = false;
  brosse_courante.lbColor = RGB(200, 0, 0);
  TMessage gauche = souris(250, 250);  // pixel (2, 2)
  bande_->Mouse_Down(gauche);
  EXPECT_EQ(pixel(image_->BitMap.get(), 0, 0), RGB(200, 0, 0));
  EXPECT_EQ(pixel(image_->BitMap.get(), 4, 9), RGB(200, 0, 0));
  EXPECT_EQ(pixel(image_->BitMap.get(), 5, 3), RGB(0, 0, 0));
  EXPECT_EQ(pixel(image_->BitMap.get(), 9, 9), RGB(0, 0, 200));
  EXPECT_EQ(bande_->my_FloodFill.get(), moteur);
  // Again on the red surface with red current: the colour becomes
  // (red xor 0x555555) - 1 and the surface takes it.
  const std::int32_t avant = RegGetPrivateProfileInt("Zizire N°15", "Couleurs identiques", 0);
  bande_->Mouse_Down(gauche);
  const COLORREF nouvelle = (RGB(200, 0, 0) ^ 0x555555) - 1;
  EXPECT_EQ(brosse_courante.lbColor & 0xFFFFFF, nouvelle);
  EXPECT_EQ(pixel(image_->BitMap.get(), 0, 0), nouvelle);
  EXPECT_EQ(pixel(image_->BitMap.get(), 4, 9), nouvelle);
  EXPECT_EQ(pixel(image_->BitMap.get(), 9, 9), RGB(0, 0, 200));
  EXPECT_EQ(RegGetPrivateProfileInt("Zizire N°15", "Couleurs identiques", 0), avant + 1);
  EXPECT_EQ(bande_->my_FloodFill.get(), moteur);
}

TEST_F(FenetreDePeinture, ARepeatWithoutASelectedPictureLeavesNoRegionForTheSliders) {
  bande_->Outil_Dessin = TOD_remplissage;
  bande_->set_etat_bouton_deselectionner();
  bande_->gradian_selected = true;
  brosse_courante.lbColor = RGB(200, 0, 0);
  couleur_pinceau_courante = RGB(200, 0, 0);
  TMessage m = souris(250, 250);
  bande_->Mouse_Down(m);
  ASSERT_TRUE(bande_->my_FloodFill && bande_->my_FloodFill->A_une_region());
  fenetre->wmsg.col_dessin->calque_actif()->vide_selection();
  brosse_courante.lbColor = RGB(0, 0, 200);
  couleur_pinceau_courante = RGB(0, 0, 200);
  bande_->Redo_flood_fill_les_oies();
  EXPECT_FALSE(bande_->my_FloodFill && bande_->my_FloodFill->A_une_region());
}

TEST_F(FenetreDePeinture, UndoAfterAFillGivesThePictureBack) {
  // The fill writes into the element's own picture: the step before it
  // must still hold the picture as it was.
  fenetre->wmsg.col_dessin->Annul_Action_avec_une_chaine("avant", TK_Pas_d_indication_du_temps);
  bande_->Outil_Dessin = TOD_remplissage;
  bande_->set_etat_bouton_deselectionner();
  bande_->gradian_selected = true;
  brosse_courante.lbColor = RGB(200, 0, 0);
  couleur_pinceau_courante = RGB(200, 0, 0);
  image_->nom_de_l_image = "photo.bmp";
  TMessage m = souris(250, 250);
  bande_->Mouse_Down(m);
  ASSERT_EQ(pixel(image_->BitMap.get(), 9, 9), RGB(200, 0, 0));
  // The filled pixels have their file before the step records the picture.
  const std::string fichier = image_->nom_de_l_image;
  EXPECT_NE(fichier, "photo.bmp");
  image_ = nullptr;  // undo rebuilds the layer's elements
  auto picture = [&] {
    auto* b = dynamic_cast<Tforme_TBitMap*>(fenetre->wmsg.col_dessin->calque_actif()->at(0));
    return b != nullptr && b->BitMap ? b->BitMap.get() : nullptr;
  };
  commande(kCmdAnnuler);
  ASSERT_NE(picture(), nullptr);
  EXPECT_EQ(pixel(picture(), 9, 9), kBlanc);
  EXPECT_EQ(pixel(picture(), 0, 0), kBlanc);
  commande(kCmdRefaire);
  ASSERT_NE(picture(), nullptr);
  EXPECT_EQ(pixel(picture(), 9, 9), RGB(200, 0, 0));
  EXPECT_EQ(dynamic_cast<Tforme_TBitMap*>(fenetre->wmsg.col_dessin->calque_actif()->at(0))->nom_de_l_image, fichier);
}

TEST_F(FenetreDePeinture, PressOutsideEveryPictureDoesNothingAndWithoutSelectionSwitchesOff) {
  bande_->Outil_Dessin = TOD_remplissage;
  bande_->set_etat_bouton_deselectionner();
  bande_->gradian_selected = true;
  brosse_courante.lbColor = RGB(200, 0, 0);
  const std::int32_t avant = pas_d_annulation();
  TMessage dehors = souris(3000, 3000);
  bande_->Mouse_Down(dehors);
  EXPECT_EQ(pas_d_annulation(), avant);
  EXPECT_EQ(calque_->last_selection(), image_);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(pixel(image_->BitMap.get(), i, 9 - i), kBlanc);

  // Nothing selected: the press asks the drawing window to switch the
  // paint function off (797) and paints nothing.
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "Peinture_sans_selection";
  RegisterClassA(&wc);
  HWND h = CreateWindowExA(0, wc.lpszClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                           nullptr);
  ASSERT_NE(h, nullptr);
  fenetre->hwindow = h;
  calque_->vide_selection();
  TMessage dedans = souris(250, 250);
  bande_->Mouse_Down(dedans);
  MSG m{};
  const bool poste = PeekMessageA(&m, h, WM_COMMAND, WM_COMMAND, PM_REMOVE) != 0;
  fenetre->hwindow = nullptr;
  DestroyWindow(h);
  ASSERT_TRUE(poste);
  EXPECT_EQ(LOWORD(m.wParam), 797);
  EXPECT_EQ(pas_d_annulation(), avant);
  EXPECT_EQ(pixel(image_->BitMap.get(), 5, 5), kBlanc);
}

TEST_F(FenetreDePeinture, BrushModeRules) {
  EXPECT_EQ(Combiner_avec_le_fond(RGB(10, 250, 100), RGB(200, 200, 200), Operation_disque::soustraction), RGB(0, 50, 0));
  EXPECT_EQ(Combiner_avec_le_fond(RGB(10, 250, 100), RGB(100, 100, 100), Operation_disque::multiplication),
            RGB(10, 250, 100));
  EXPECT_EQ(Combiner_avec_le_fond(RGB(200, 50, 60), RGB(200, 0, 0), Operation_disque::multiplication), RGB(255, 0, 0));
  // "Souligner" at 128: a pixel with all channels from 128 takes the colour.
  struct Cas {
    COLORREF avant, apres;
  } cas[] = {{RGB(200, 200, 130), RGB(255, 255, 0)}, {RGB(200, 200, 127), RGB(200, 200, 127)}};
  for (const Cas& c : cas) {
    image_->BitMap = uni(10, 10, c.avant);
    Seuil_peindre_en_jaune = 128;
    bande_->Outil_Dessin = TOD_Point;
    bande_->k_gradian_polyline = false;
    bande_->k_peindre_jaune = true;
    brosse_courante.lbColor = RGB(255, 255, 0);
    bande_->round_border_size = 2;
    bande_->Peindre_au_pinceau(*image_, 5, 5, false);
    EXPECT_EQ(pixel(image_->BitMap.get(), 5, 5), c.apres);
    EXPECT_EQ(pixel(image_->BitMap.get(), 0, 0), c.avant);  // outside the disc
  }
}

// The point brush through the press the drawing window hands over: a size
// of 1 paints the pressed pixel at once; the first dab of "B. Carré" keeps
// its centre column and mixes the next one; "Alpha" keeps the centre and
// mixes half of the colour into its rim.
TEST_F(FenetreDePeinture, TheBrushPressPaintsItsFirstDabByTheMode) {
  struct Cas {
    const char* nom;
    bool TOutilWindowBitmap::*mode;  // nullptr: no mode
    std::int32_t taille;
    int x, y;
    COLORREF attendu;
  } cas[] = {
      {"size 1, pressed pixel", nullptr, 1, 5, 5, RGB(200, 0, 0)},
      {"size 1, its neighbour", nullptr, 1, 4, 5, RGB(100, 100, 100)},
      {"B. Carre, centre column", &TOutilWindowBitmap::k_brosse_strong, 2, 5, 3, RGB(100, 100, 100)},
      {"B. Carre, next column", &TOutilWindowBitmap::k_brosse_strong, 2, 6, 5, RGB(175, 25, 25)},
      {"Alpha, centre", &TOutilWindowBitmap::k_peindre_alpha, 2, 5, 5, RGB(100, 100, 100)},
      {"Alpha, rim", &TOutilWindowBitmap::k_peindre_alpha, 2, 7, 5, RGB(150, 50, 50)},
      {"Alpha, outside", &TOutilWindowBitmap::k_peindre_alpha, 2, 8, 5, RGB(100, 100, 100)},
  };
  bool TOutilWindowBitmap::*modes[] = {
      &TOutilWindowBitmap::k_gradian_polyline,     &TOutilWindowBitmap::k_aerographe_polyline,
      &TOutilWindowBitmap::k_multiply_polyline,    &TOutilWindowBitmap::k_divise_polyline,
      &TOutilWindowBitmap::k_additionner_polyline, &TOutilWindowBitmap::k_soustraire_polyline,
      &TOutilWindowBitmap::k_diminutive_polyline,  &TOutilWindowBitmap::k_monochrome_brush,
      &TOutilWindowBitmap::k_negatif_brush,        &TOutilWindowBitmap::k_peindre_jaune,
      &TOutilWindowBitmap::k_peindre_alpha,        &TOutilWindowBitmap::k_brosse_strong,
      &TOutilWindowBitmap::k_brosse_etoile,        &TOutilWindowBitmap::k_aerographe_multi_couleur};
  for (const Cas& c : cas) {
    image_->BitMap = uni(10, 10, RGB(100, 100, 100));
    bande_->Outil_Dessin = TOD_Point;
    for (auto m : modes) bande_->*m = false;
    if (c.mode != nullptr) bande_->*(c.mode) = true;
    bande_->round_border_size = c.taille;
    brosse_courante.lbColor = RGB(200, 0, 0);
    couleur_pinceau_courante = RGB(0, 0, 200);
    TMessage bas = souris(520, 520);  // pixel (5, 5)
    bande_->Mouse_Down(bas);
    EXPECT_EQ(pixel(image_->BitMap.get(), c.x, c.y), c.attendu) << c.nom;
    TMessage haut = souris(520, 520);
    bande_->Mouse_Up(haut);
  }
}

// A filled circle with the "Axial X" gradient runs from the current colour
// at its left edge to the second brush colour at its right edge.
TEST_F(FenetreDePeinture, AFilledAxialCircleRunsFromTheColourToTheSecondBrushColour) {
  const bool avant[5] = {Degrade_aucun, Degrade_radial, Degrade_axial_x, Degrade_axial_y, Degrade_en_rvb};
  const LOGBRUSH seconde_brosse_avant = brosse_seconde_courante;
  Degrade_aucun = Degrade_radial = Degrade_axial_y = false;
  Degrade_axial_x = Degrade_en_rvb = true;
  bande_->Outil_Dessin = TOD_cercle;
  bande_->k_Rect_Filled_Figure = true;
  brosse_courante.lbColor = RGB(200, 0, 0);
  brosse_seconde_courante.lbColor = RGB(0, 0, 200);
  couleur_pinceau_courante = RGB(0, 255, 0);
  TMessage bas = souris(500, 500);  // centre (5, 5)
  bande_->Mouse_Down(bas);
  TMessage bouge = souris(800, 500, MK_LBUTTON);  // radius 3
  bande_->Mouse_Bouge(bouge);
  TMessage haut = souris(800, 500);
  bande_->Mouse_Up(haut);
  EXPECT_EQ(pixel(image_->BitMap.get(), 2, 5), RGB(200, 0, 0));
  EXPECT_EQ(pixel(image_->BitMap.get(), 5, 5), RGB(100, 0, 100));
  EXPECT_EQ(pixel(image_->BitMap.get(), 8, 5), RGB(0, 0, 200));
  EXPECT_EQ(pixel(image_->BitMap.get(), 5, 9), kBlanc);  // outside the circle
  EXPECT_NE(dernier_pas().find("Dessiner un cercle"), std::string::npos) << dernier_pas();
  Degrade_aucun = avant[0];
  Degrade_radial = avant[1];
  Degrade_axial_x = avant[2];
  Degrade_axial_y = avant[3];
  Degrade_en_rvb = avant[4];
  brosse_seconde_courante = seconde_brosse_avant;
}

TEST_F(FenetreDePeinture, ReleaseOutsideTheElementDrawsNoFigureButRecordsItsStep) {
  bande_->Outil_Dessin = TOD_ligne;
  couleur_pinceau_courante = RGB(0, 0, 0);
  TMessage bas = souris(100, 100);
  bande_->Mouse_Down(bas);
  TMessage bouge = souris(900, 900, MK_LBUTTON);
  bande_->Mouse_Bouge(bouge);
  const std::int32_t avant = pas_d_annulation();
  TMessage haut = souris(3000, 3000);
  bande_->Mouse_Up(haut);
  EXPECT_EQ(pas_d_annulation(), avant + 1);
  EXPECT_NE(dernier_pas().find("Dessiner une ligne"), std::string::npos) << dernier_pas();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(pixel(image_->BitMap.get(), i, i), kBlanc);
  // Inside: the line in the second colour.
  bande_->Mouse_Down(bas);
  bande_->Mouse_Bouge(bouge);
  TMessage dedans = souris(900, 900);
  bande_->Mouse_Up(dedans);
  EXPECT_EQ(pixel(image_->BitMap.get(), 5, 5), RGB(0, 0, 0));
  EXPECT_TRUE(image_->propriete_exif->This_string_existe("Ligne"));
}

// While a picture is painted, the drawing window's own mouse handlers still
// run around the strip: the click count, the help page, the modes above
// painting and the refresh that marks the drawing modified.
TEST_F(FenetreDePeinture, PaintingModeTakesTheMouseInItsPlaceOfTheDrawingWindowsRouting) {
  fenetre->Button_bitmap_function = true;
  bande_->Outil_Dessin = TOD_ligne;
  couleur_pinceau_courante = RGB(0, 0, 0);
  TMessage bas = souris(100, 100);
  TMessage bouge = souris(900, 900, MK_LBUTTON);
  TMessage dedans = souris(900, 900);
  fenetre->WMLBUTTONDOWN(bas);
  EXPECT_TRUE(bande_->Mouse_key_pressed);
  fenetre->WMMousemove(bouge);
  fenetre->Is_Dirty = false;
  fenetre->WMLBUTTONUP(dedans);
  EXPECT_EQ(pixel(image_->BitMap.get(), 5, 5), RGB(0, 0, 0));  // the strip drew the line
  EXPECT_FALSE(bande_->Mouse_key_pressed);
  EXPECT_TRUE(fenetre->Is_Dirty);  // the release's refresh ran
  EXPECT_TRUE(journal.empty()) << "the drawing tool saw no event";
  TMessage droit = souris(100, 100);
  fenetre->WMRButtonDown(droit);
  EXPECT_EQ(fenetre->nombre_de_clic_de_la_souris, 2);

  // Help mode: the help page, and the strip gets no press.
  Disque_window_Aide = true;
  fenetre->WMLBUTTONDOWN(bas);
  EXPECT_FALSE(Disque_window_Aide);
  EXPECT_FALSE(bande_->Mouse_key_pressed);
  EXPECT_EQ(fenetre->nombre_de_clic_de_la_souris, 3);

  // A mode above painting in the press table takes the press; the crop mode,
  // below it, does not.
  fenetre->bool_placer_des_guides_a_la_position_de_la_souris = -1;
  fenetre->WMLBUTTONDOWN(bas);
  EXPECT_EQ(fenetre->dernier_mode_du_clic, 1);
  EXPECT_FALSE(bande_->Mouse_key_pressed);
  fenetre->bool_placer_des_guides_a_la_position_de_la_souris = 0;
  fenetre->dernier_mode_du_clic = -1;
  fenetre->Button_recadrage_is_selected = -1;
  fenetre->WMLBUTTONDOWN(bas);
  EXPECT_EQ(fenetre->dernier_mode_du_clic, -1);
  EXPECT_TRUE(bande_->Mouse_key_pressed);
  fenetre->WMLBUTTONUP(dedans);
  fenetre->Button_recadrage_is_selected = 0;
  EXPECT_TRUE(journal.empty());
}

TEST_F(FenetreDePeinture, ToleranceAnimationCyclesUpToTheCeilingAndBack) {
  bande_->value_incrementiel_remplissage = 10;
  bande_->value_seuil = 100;
  bande_->tolerance = 0;
  std::vector<int> vues;
  for (int i = 0; i < 11; ++i) {
    bande_->Tic_d_animation();
    vues.push_back(bande_->tolerance);
  }
  EXPECT_EQ(vues, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 0, 10}));
  bande_->timer_sens_inverse = true;
  bande_->tolerance = 0;
  bande_->Tic_d_animation();
  EXPECT_EQ(bande_->tolerance, 100);
}

TEST_F(FenetreDePeinture, PixelateTwiceDoublesTheCellAndRecordsItsSteps) {
  image_->BitMap = uni(10, 10, kBlanc);
  const std::int32_t avant = pas_d_annulation();
  bande_->Do_Divide_by_square();
  EXPECT_EQ(bande_->number_of_division, 4);
  bande_->Do_Divide_by_square();
  EXPECT_EQ(bande_->number_of_division, 8);
  EXPECT_EQ(pas_d_annulation(), avant + 2);
  EXPECT_NE(dernier_pas().find("Pixelisation"), std::string::npos) << dernier_pas();
  EXPECT_TRUE(image_->propriete_exif->This_string_existe("Divide by square"));
}

// The strip's effects that keep no treatment line still give the new
// pixels a temporary file of their own: a drawing saved with its pictures
// on the disk must not name the file of the pixels before.
TEST_F(FenetreDePeinture, EffectsWithoutATreatmentLineStillWriteTheNewPixels) {
  brosse_courante.lbColor = RGB(200, 0, 0);
  couleur_pinceau_courante = RGB(0, 0, 200);
  const struct {
    const char* qui;
    std::function<void()> faire;
  } effets[] = {
      {"fade", [&] { bande_->Do_fade(TDF_fade_verti_haut_en_bas); }},
      {"random colours", [&] { bande_->Effect_alea(TT_Param_usual_randomize); }},
      {"border line", [&] { bande_->Do_ajoute_un_filet(); }},
      {"clearing", [&] { bande_->Do_Clear_the_bitmap(RGB(0, 200, 0)); }},
      {"style button", [&] { bande_->Creer_un_bouton_de_style(); }},
  };
  for (const auto& e : effets) {
    SCOPED_TRACE(e.qui);
    image_->BitMap = uni(10, 10, kBlanc);
    const auto blanc = bitmap_test::pixels(image_->BitMap.get());
    image_->nom_de_l_image = "photo.bmp";
    e.faire();
    const auto apres = bitmap_test::pixels(image_->BitMap.get());
    EXPECT_NE(apres, blanc);
    EXPECT_NE(image_->nom_de_l_image, "photo.bmp");
    ASSERT_TRUE(file_existe(image_->nom_de_l_image)) << image_->nom_de_l_image;
    TBitmap relu;
    relu.LoadFromFile(image_->nom_de_l_image);
    EXPECT_EQ(bitmap_test::pixels(&relu), apres);
    EXPECT_EQ(image_->propriete_exif->Count(), 0);
  }
}

TEST_F(FenetreDePeinture, BrushModesExcludeEachOtherButLeaveTheFillSettings) {
  bande_->Outil_Dessin = TOD_remplissage;
  bande_->set_etat_bouton_deselectionner();
  bande_->circle_selected = true;
  bande_->tolerance = 30;
  bande_->Outil_Dessin = TOD_Point;
  // From 781 to 860 pixels high the "plus" button lies over the lower modes
  // (a click there also opens the general menu): a taller strip.
  bande_->Placer_les_controles(900);
  auto clic = [&](const TRect& r) {
    TMessage m = souris((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    bande_->WMLBUTTONDOWN(m);
    TMessage h = souris(-50, -50);
    bande_->WMLBUTTONUP(h);
  };
  clic(bande_->places.modes[1]);  // "Aérograf"
  EXPECT_TRUE(bande_->k_aerographe_polyline);
  EXPECT_FALSE(bande_->k_gradian_polyline);
  clic(bande_->places.modes[9]);  // "Diminuer" stays with "Aérograf"
  EXPECT_TRUE(bande_->k_diminutive_polyline);
  EXPECT_TRUE(bande_->k_aerographe_polyline);
  clic(bande_->places.modes[10]);  // "Unichrom" turns the others off
  EXPECT_TRUE(bande_->k_monochrome_brush);
  EXPECT_FALSE(bande_->k_aerographe_polyline);
  EXPECT_FALSE(bande_->k_diminutive_polyline);
  EXPECT_TRUE(bande_->circle_selected);
  EXPECT_EQ(bande_->tolerance, 30);
}

}  // namespace
