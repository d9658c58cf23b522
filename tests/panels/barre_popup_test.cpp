// The pop-up bars: the bar count and content stored in "Ligne des lignes",
// the options commands that add and close bars, the line bar's cells shown
// only while they fit, its width menu and line ends acting on the
// selection with one undo step, the drop-downs' grid rules and toggles,
// and the pen motif presets.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "foundation/trec_pref.h"  // the large-screen preference
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"  // kDossierDeDonnees
#include "framework/fenetres_du_shell.h"  // fenetres_du_shell
#include "io/dxf_couleurs.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/wformes2.h"
#include "panels/barre_listes.h"
#include "panels/barre_popup.h"
#include "panels/armoire.h"
#include "panels/barre_textures.h"
#include "panels/panneaux_textures.h"  // twfermeture
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"  // script_answer
#include "view/fenetre_des_calques.h"  // fenetre_des_calques
#include "view/couleur_de_creation.h"  // couleur_du_bouton_gauche, couleur_du_bouton_droit
#include "foundation/wmain_state.h"     // fenetres_enfants_creees
#include "view/outil_rectangle.h"       // Toutil_ovale, texture_filename_selected
#include "view/menu_contextuel.h"  // services_du_menu_popup
#include "view/outils.h"                // Ttool_drawing
#include "mesure_fixture.h"
#include "model/tool_defaults.h"  // ppr, tool_defaults_finalization
#include "support/child_process.h"  // CHILD_TEST, run_child

namespace {

constexpr const char* kZizire = "Zizire N°15";

TEST(BarrePopupRegles, LigneDesLignesGivesBarCountAndContent) {
  struct Cas {
    std::int32_t valeur, barres;
  } cas[] = {{-1, 0}, {10, 2}, {20, 3}, {0, 1}, {1, 1}, {2, 1}, {666, 1}, {5, 1}};
  for (const Cas& c : cas) EXPECT_EQ(Nombre_de_barres_popup(c.valeur), c.barres) << c.valeur;

  EXPECT_EQ(Style_de_la_ligne_des_lignes(0, true, plutot_ligne), plutot_popup);
  EXPECT_EQ(Style_de_la_ligne_des_lignes(1, true, plutot_popup), plutot_texture);
  // Without the texture library the stored "textures" leaves the style.
  EXPECT_EQ(Style_de_la_ligne_des_lignes(1, false, plutot_ligne), plutot_ligne);
  EXPECT_EQ(Style_de_la_ligne_des_lignes(2, false, plutot_popup), plutot_ligne);
  // A bar count (10, 20) keeps the style a bar was created with.
  EXPECT_EQ(Style_de_la_ligne_des_lignes(10, true, plutot_texture), plutot_texture);
  EXPECT_EQ(Style_de_la_ligne_des_lignes(20, true, plutot_ligne), plutot_ligne);
}

TEST(BarrePopupRegles, IndexedColourGridCoversEveryPixelOnce) {
  // A client size that is no multiple of 16: cells differ by one pixel, and
  // every pixel still belongs to exactly one cell.
  const std::int32_t W = 317, H = 301;
  std::set<std::int32_t> vus;
  for (std::int32_t y = 0; y < H; ++y)
    for (std::int32_t x = 0; x < W; ++x) {
      const std::int32_t i = Index_de_couleur_sous(x, y, W, H);
      ASSERT_GE(i, 0);
      ASSERT_LE(i, 255);
      const std::int32_t c = i % 16, r = i / 16;
      ASSERT_GE(x, c * W / 16);
      ASSERT_LT(x, (c + 1) * W / 16);
      ASSERT_GE(y, r * H / 16);
      ASSERT_LT(y, (r + 1) * H / 16);
      vus.insert(i);
    }
  EXPECT_EQ(vus.size(), 256u);
  EXPECT_EQ(Index_de_couleur_sous(0, 0, W, H), 0);
  EXPECT_EQ(Index_de_couleur_sous(W - 1, H - 1, W, H), 255);
  EXPECT_EQ(Index_de_couleur_sous(W, 0, W, H), -1);
  EXPECT_EQ(Index_de_couleur_sous(-1, 5, W, H), -1);
  EXPECT_EQ(Chercher_la_couleur_correspondant_au_code_DXF(0), 0u);
}

TEST(BarrePopupRegles, RowsEyesAndWidthChart) {
  struct Cas {
    std::int32_t y, extremite;
  } cas[] = {{0, 1}, {9, 1}, {10, 1}, {29, 1}, {30, 2}, {250, 13}, {-30, 1}};
  for (const Cas& c : cas) EXPECT_EQ(Extremite_sous(c.y), c.extremite) << c.y;

  EXPECT_EQ(Visibilite_suivante(1), 2);
  EXPECT_EQ(Visibilite_suivante(2), 0);
  EXPECT_EQ(Visibilite_suivante(0), 1);
  EXPECT_EQ(Visibilite_suivante(7), 1);

  // The top row and the left column give about 0 whatever the other
  // coordinate; the centre about 100; the far corner 400.
  EXPECT_NEAR(Largeur_sous_le_point(0, 380, 400, 400), 0.0, 1e-9);
  EXPECT_NEAR(Largeur_sous_le_point(390, 0, 400, 400), 0.0, 1e-9);
  EXPECT_NEAR(Largeur_sous_le_point(200, 200, 400, 400), 100.0, 1e-9);
  EXPECT_NEAR(Largeur_sous_le_point(400, 400, 400, 400), 400.0, 1e-9);
}

TEST(BarrePopupRegles, PenMotifPresetsWrittenOnceAndReadWithDefaults) {
  Ecrire_les_motifs_par_defaut();
  EXPECT_EQ(RegGetPrivateProfileInt("Style", "number", 0), 5);
  TRec_tansfert_Motif_plume m;
  Trouver_le_style_corresponnant_a_la_plume(1, m);
  EXPECT_EQ(m.Size_1, 10);
  EXPECT_EQ(m.Size_2, 20);
  EXPECT_EQ(m.Transparent_1, 125);
  EXPECT_EQ(m.Color_Motifs_des_plumes[1], 16711680u);  // blue
  Trouver_le_style_corresponnant_a_la_plume(5, m);
  EXPECT_EQ(m.Size_1, 1);
  EXPECT_EQ(m.Size_2, 0);
  EXPECT_EQ(m.Color_Motifs_des_plumes[3], 65535u);  // yellow

  // A count set by the pen motif dialog is kept, and its keys are not rewritten.
  RegWritePrivateProfileInt("Style", "number", 3);
  RegWritePrivateProfileInt("Style", "size41", 77);
  Ecrire_les_motifs_par_defaut();
  EXPECT_EQ(RegGetPrivateProfileInt("Style", "number", 0), 3);
  EXPECT_EQ(RegGetPrivateProfileInt("Style", "size41", 0), 77);

  // A preset without keys: sizes 1, opaque, black.
  Trouver_le_style_corresponnant_a_la_plume(9, m);
  EXPECT_EQ(m.Size_3, 1);
  EXPECT_EQ(m.Transparent_4, 255);
  EXPECT_EQ(m.Color_Motifs_des_plumes[0], 0u);
}

// ---- bars in a frame ---------------------------------------------------------------------

class BarrePopupFenetre : public mesure::FenetreDeMesure {
 protected:
  TUS_Popup* barre(Tplutot_style style, std::int32_t largeur) {
    auto* b = new TUS_Popup(cadre_, style);  // freed with its window
    b->Affecter_le_style(style, false);
    MoveWindow(b->hwindow, 0, 0, largeur, 24, TRUE);
    ShowWindow(b->hwindow, SW_SHOW);
    return b;
  }
  void peindre(TUS_Popup* b) {
    TRect c{0, 0, 0, 0};
    GetClientRect(b->hwindow, &c);
    HDC dc = GetDC(b->hwindow);
    b->Paint_ton_popup_base(dc, c.right, c.bottom);
    ReleaseDC(b->hwindow, dc);
  }
  static bool montre(const TRect& r) { return r.right > r.left && r.left >= 0; }
};

TEST_F(BarrePopupFenetre, FirstStartMakesThreeBarsAndOptionsAddAndClose) {
  Creer_les_barres_popup(cadre_);
  EXPECT_EQ(RegGetPrivateProfileInt(kZizire, "Ligne des lignes", 0), 20);
  ASSERT_NE(US_Popup_menu, nullptr);
  ASSERT_NE(US_Popup_ligne, nullptr);
  ASSERT_NE(US_Popup_texture, nullptr);
  EXPECT_EQ(US_Popup_menu->Style(), plutot_popup);

  // "Afficher une seule ligne" from the first bar closes the two others.
  SendMessageA(US_Popup_menu->hwindow, WM_COMMAND, 105, 0);
  platform::run_until_idle();
  EXPECT_EQ(US_Popup_ligne, nullptr);
  EXPECT_EQ(US_Popup_texture, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt(kZizire, "Ligne des lignes", 0), 1);

  // "Afficher deux lignes": a line bar comes back, the count is stored.
  SendMessageA(US_Popup_menu->hwindow, WM_COMMAND, 104, 0);
  platform::run_until_idle();
  ASSERT_NE(US_Popup_ligne, nullptr);
  EXPECT_EQ(US_Popup_ligne->Style(), plutot_ligne);
  EXPECT_EQ(RegGetPrivateProfileInt(kZizire, "Ligne des lignes", 0), 10);

  // "Cacher les lignes du ruban" sent to the line bar closes that bar too.
  SendMessageA(US_Popup_ligne->hwindow, WM_COMMAND, 108, 0);
  platform::run_until_idle();
  EXPECT_EQ(US_Popup_menu, nullptr);
  EXPECT_EQ(US_Popup_ligne, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt(kZizire, "Ligne des lignes", 0), -1);
  Creer_les_barres_popup(cadre_);
  EXPECT_EQ(US_Popup_menu, nullptr);
}

// The rulers' corner stands under the bars: adding, restyling or closing
// bars repaints it.
class CoinEspion : public Twindow {
 public:
  explicit CoinEspion(TWinbase* owner) : Twindow(owner) { create("coin", 0, 0, 20, 20, true, true, nullptr, -1); }
  int peintures = 0;  // invalidations and redraws asked for
  void Invalidate() override {
    ++peintures;
    Twindow::Invalidate();
  }
  void Redraw(std::int32_t code) override {
    ++peintures;
    Twindow::Redraw(code);
  }
};

TEST_F(BarrePopupFenetre, BarCommandsRepaintTheRulersCorner) {
  auto* coin = new CoinEspion(cadre_);  // freed with its window
  const auto avant = fenetres_du_shell.regle_origine;
  fenetres_du_shell.regle_origine = [coin]() -> TWinbase* { return coin; };
  Creer_les_barres_popup(cadre_);
  platform::run_until_idle();
  for (const int commande : {104, 102, 108}) {
    TUS_Popup* b = commande == 102 ? US_Popup_ligne : US_Popup_menu;
    ASSERT_NE(b, nullptr) << commande;
    const int peintures = coin->peintures;
    SendMessageA(b->hwindow, WM_COMMAND, WPARAM(commande), 0);
    platform::run_until_idle();
    EXPECT_GT(coin->peintures, peintures) << commande;
  }
  fenetres_du_shell.regle_origine = avant;
}

TEST_F(BarrePopupFenetre, WheelScrollsOrRecoloursAndMiddleClickResets) {
  TUS_Popup* b = barre(plutot_popup, 600);
  SendMessageA(b->hwindow, WM_MOUSEWHEEL, WPARAM(120 << 16), 0);
  EXPECT_EQ(b->decalage, 20);
  SendMessageA(b->hwindow, WM_MOUSEWHEEL, WPARAM((std::uint32_t(std::uint16_t(-120)) << 16) | MK_SHIFT), 0);
  EXPECT_EQ(b->decalage, 20);
  EXPECT_EQ(b->indice_sur_la_couleur, -1);
  EXPECT_EQ(RegGetPrivateProfileInt(kZizire, "Indice rubbon color", 0), -1);
  SendMessageA(b->hwindow, WM_MBUTTONDOWN, 0, point(5, 5));
  EXPECT_EQ(b->decalage, 0);
}

TEST_F(BarrePopupFenetre, LineBarShowsCellsOnlyWhileTheyFit) {
  carre(0, 0, 1440);
  struct Cas {
    std::int32_t largeur;
    bool liste, epaisseur, cotation, suivant;
  } cas[] = {{312, false, false, false, false},
             {313, true, false, false, false},
             {700, true, true, false, false},
             {1500, true, true, true, false}};
  for (const Cas& c : cas) {
    TUS_Popup* b = barre(plutot_ligne, c.largeur);
    peindre(b);
    EXPECT_TRUE(montre(b->arect_only_one)) << c.largeur;
    EXPECT_EQ(montre(b->arect_list_calque), c.liste) << c.largeur;
    EXPECT_EQ(montre(b->arect_Stroke_width), c.epaisseur) << c.largeur;
    EXPECT_EQ(montre(b->arect_Extremiter), c.cotation) << c.largeur;
    // One element in the layer: no stepping through elements.
    EXPECT_EQ(montre(b->arect_element_suivant), c.suivant) << c.largeur;
    DestroyWindow(b->hwindow);
  }
  carre(2880, 0, 1440);
  TUS_Popup* b = barre(plutot_ligne, 1500);
  peindre(b);
  EXPECT_TRUE(montre(b->arect_element_suivant));
  EXPECT_TRUE(montre(b->arect_element_precedent));
  // "Aide..." never covers a cell laid out before it, whatever the width.
  for (std::int32_t largeur = 1000; largeur <= 1700; largeur += 20) {
    MoveWindow(b->hwindow, 0, 0, largeur, 24, TRUE);
    peindre(b);
    const TRect& a = b->arect_bouton_aide;
    if (!montre(a)) continue;
    for (const TRect* r : {&b->arect_Extremiter, &b->arect_taille_de_cotation, &b->arect_angle_de_cotation,
                           &b->arect_element_suivant, &b->arect_element_precedent})
      if (montre(*r)) EXPECT_TRUE(a.left >= r->right || a.right <= r->left) << largeur;
  }
}

// The line bar's texts keep the colour in force: "Plus Options" (like the
// layer's name and the width in twips) in the blue of the layer count, and
// the slider values in the yellow of "Précédent" once it is shown.
TEST_F(BarrePopupFenetre, LineBarTextsKeepTheColourInForce) {
  carre(0, 0, 1440);
  carre(2880, 0, 1440);
  TUS_Popup* b = barre(plutot_ligne, 1500);
  TRect c{0, 0, 0, 0};
  GetClientRect(b->hwindow, &c);
  HDC fenetre = GetDC(b->hwindow);
  HDC m = CreateCompatibleDC(fenetre);
  HBITMAP bm = CreateCompatibleBitmap(fenetre, c.right, c.bottom);
  HGDIOBJ a = SelectObject(m, bm);
  b->Paint_ton_popup_base(m, c.right, c.bottom);
  auto compte = [&](const TRect& r, auto&& est) {
    std::int32_t n = 0;
    for (std::int32_t y = r.top + 1; y < r.bottom - 1; ++y)
      for (std::int32_t x = r.left + 1; x < r.right - 1; ++x)
        if (est(GetPixel(m, x, y))) ++n;
    return n;
  };
  auto bleu = [](COLORREF p) { return GetBValue(p) > 180 && GetRValue(p) < 90 && GetGValue(p) < 90; };
  auto noir = [](COLORREF p) { return GetBValue(p) < 60 && GetRValue(p) < 60 && GetGValue(p) < 60; };
  auto jaune = [](COLORREF p) { return GetRValue(p) > 200 && GetGValue(p) > 200 && GetBValue(p) < 100; };
  ASSERT_TRUE(montre(b->arect_plus_d_options));
  EXPECT_GT(compte(b->arect_plus_d_options, bleu), 5);
  EXPECT_EQ(compte(b->arect_plus_d_options, noir), 0);
  ASSERT_TRUE(montre(b->arect_element_precedent));
  EXPECT_GT(compte(b->arect_taille_de_cotation, jaune), 5);
  SelectObject(m, a);
  DeleteObject(bm);
  DeleteDC(m);
  ReleaseDC(b->hwindow, fenetre);
}

TEST_F(BarrePopupFenetre, WidthMenuSetsTheSelectionWithOneUndoStep) {
  Tforme_dessin* a = carre(0, 0, 1440);
  Tforme_dessin* autre = carre(2880, 0, 1440);
  calque()->vide_selection();
  calque()->addindex(calque()->IndexOf(a));
  TUS_Popup* b = barre(plutot_ligne, 1500);
  const std::int32_t pas = dessin()->annuler_liste->count();
  SendMessageA(b->hwindow, WM_COMMAND, 1040, 0);
  EXPECT_EQ(a->epaisseur, _10mm_to_log_pouce(40));
  EXPECT_EQ(a->epaisseur_went, a->epaisseur);
  EXPECT_NE(autre->epaisseur, a->epaisseur);
  EXPECT_EQ(dessin()->annuler_liste->count(), pas + 1);
  // Nothing selected: nothing changes, no step.
  calque()->vide_selection();
  EXPECT_EQ(b->Affecter_une_epaisseur_de_ligne(10), 0);
  EXPECT_EQ(dessin()->annuler_liste->count(), pas + 1);
}

// The thickness drag and the dimension sliders change the selection while
// the button is held: the release records it as one undo step, a press
// without a move records nothing more; the middle click that clears the
// line ends is one step too.
TEST_F(BarrePopupFenetre, LineBarDragsAndMiddleClickAreOneUndoStepEach) {
  Tforme_dessin* a = carre(0, 0, 1440);
  a->cotation.debut = 1;
  a->cotation.fin = 2;
  calque()->vide_selection();
  calque()->addindex(calque()->IndexOf(a));
  TUS_Popup* b = barre(plutot_ligne, 1500);
  peindre(b);
  auto pas = [this] { return dessin()->annuler_liste->count(); };

  const TRect f = b->arect_Stroke_filet;
  ASSERT_TRUE(montre(f));
  SendMessageA(b->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(f.left + 10, 10));
  const std::int32_t apres_la_pression = pas();
  SendMessageA(b->hwindow, WM_MOUSEMOVE, MK_LBUTTON, point(f.left + 40, 10));
  SendMessageA(b->hwindow, WM_MOUSEMOVE, MK_LBUTTON, point(f.left + 30, 10));
  EXPECT_EQ(pas(), apres_la_pression) << "nothing recorded while the button is held";
  EXPECT_EQ(a->epaisseur, _10mm_to_log_pouce(30));
  SendMessageA(b->hwindow, WM_LBUTTONUP, 0, point(f.left + 30, 10));
  EXPECT_EQ(pas(), apres_la_pression + 1);

  // The dimension angle slider: dragged, one step; pressed and released
  // without a move, none.
  const TRect r = b->arect_angle_de_cotation;
  ASSERT_TRUE(montre(r));
  std::int32_t avant = pas();
  SendMessageA(b->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(r.left + 2, 10));
  SendMessageA(b->hwindow, WM_MOUSEMOVE, MK_LBUTTON, point(r.right - 2, 10));
  SendMessageA(b->hwindow, WM_LBUTTONUP, 0, point(r.right - 2, 10));
  EXPECT_EQ(pas(), avant + 1);
  EXPECT_EQ(a->cotation.cota_angle, b->position_de_reglage_des_angle_de_cotation);
  avant = pas();
  SendMessageA(b->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(r.left + 2, 10));
  SendMessageA(b->hwindow, WM_LBUTTONUP, 0, point(r.left + 2, 10));
  EXPECT_EQ(pas(), avant);

  // The middle click on "Cotation".
  const TRect e = b->arect_Extremiter;
  avant = pas();
  SendMessageA(b->hwindow, WM_MBUTTONDOWN, 0, point(e.left + 2, 10));
  EXPECT_EQ(a->cotation.debut, 0);
  EXPECT_EQ(a->cotation.fin, 0);
  EXPECT_EQ(a->epaisseur, _10mm_to_log_pouce(1));
  EXPECT_EQ(pas(), avant + 1);
}

TEST_F(BarrePopupFenetre, LineEndsGoToStartOrEndOfPlainPathsOnly) {
  Tforme_dessin* a = carre(0, 0, 1440);
  calque()->tout_selectionner();
  const std::int32_t pas = dessin()->annuler_liste->count();
  EXPECT_EQ(Appliquer_une_extremite(Extremite_sous(250), true), 1);
  EXPECT_EQ(a->cotation.fin, 13);
  EXPECT_EQ(a->cotation.debut, 0);
  EXPECT_EQ(a->epaisseur, 6);
  EXPECT_FALSE(a->rec_motif_plume.activer);
  EXPECT_EQ(Appliquer_une_extremite(Extremite_sous(3), false), 1);
  EXPECT_EQ(a->cotation.debut, 1);
  EXPECT_NE(a->cotation.bool_check_ferme, 0);
  EXPECT_NE(a->cotation.bool_check_colore, 0);
  EXPECT_NE(a->cotation.bool_check_incurver, 0);
  EXPECT_EQ(a->cotation.bool_check_inverse, 0);
  EXPECT_EQ(dessin()->annuler_liste->count(), pas + 2);

  // A selection of other kinds records nothing.
  calque()->vide_selection();
  auto* texte = new tforme_text(0, 0);
  calque()->insert(texte);
  calque()->addindex(calque()->IndexOf(texte));
  EXPECT_EQ(Appliquer_une_extremite(5, true), 0);
  EXPECT_EQ(dessin()->annuler_liste->count(), pas + 2);
}

TEST_F(BarrePopupFenetre, DropDownTogglesTickTheirMenuAndStoreTheirState) {
  TUS_Popup* b = barre(plutot_ligne, 1500);
  peindre(b);
  struct Cas {
    UINT message;
    const char* cle;
    UINT commande;  // its entry of the drawing window's menu, ticked while open
  } cas[] = {{WMP_SHOW_NAME_COLOR, "Afficher la palette des couleurs indexées", 9191},
             {WMP_SET_PINCEAU, "Afficher la palette des épaisseurs de lignes", 9192},
             {WMP_TERMINAISON_STYLE, "Afficher la palette des extrémités", 9193}};
  HMENU menu = CreatePopupMenu();
  for (const Cas& c : cas) AppendMenuA(menu, MF_STRING, c.commande, c.cle);
  HMENU ancien = Disque_window->un_menu;
  Disque_window->un_menu = menu;
  auto coche = [&](UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0; };
  for (const Cas& c : cas) {
    SendMessageA(b->hwindow, c.message, 0, 0);
    EXPECT_EQ(RegGetPrivateProfileInt("Attributs", c.cle, 0), 1) << c.cle;
    EXPECT_TRUE(coche(c.commande)) << c.cle;
    SendMessageA(b->hwindow, c.message, 0, 0);  // the second click closes it
    platform::run_until_idle();
    EXPECT_EQ(RegGetPrivateProfileInt("Attributs", c.cle, 1), 0) << c.cle;
    EXPECT_FALSE(coche(c.commande)) << c.cle;
  }
  Disque_window->un_menu = ancien;
  DestroyMenu(menu);
  EXPECT_EQ(b->Color_Popup, nullptr);
  EXPECT_EQ(b->Line_stroke_width, nullptr);
  EXPECT_EQ(b->Extremiter, nullptr);
  // Closing from the caption clears the bar's reference and stores 0.
  SendMessageA(b->hwindow, WMP_SHOW_NAME_COLOR, 0, 0);
  ASSERT_NE(b->Color_Popup, nullptr);
  SendMessageA(b->Color_Popup->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  platform::run_until_idle();
  EXPECT_EQ(b->Color_Popup, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher la palette des couleurs indexées", 1), 0);
}

TEST_F(BarrePopupFenetre, IndexedColourClicksGiveTheDxfColourToFillAndPen) {
  TUS_Popup* b = barre(plutot_ligne, 1500);
  Tforme_dessin* f = carre(0, 0, 1440);
  calque()->tout_selectionner();
  SendMessageA(b->hwindow, WMP_SHOW_NAME_COLOR, 0, 0);
  ASSERT_NE(b->Color_Popup, nullptr);
  HWND p = b->Color_Popup->hwindow;
  TRect c{0, 0, 0, 0};
  GetClientRect(p, &c);
  ASSERT_GT(c.right, 16);
  const struct {
    UINT bouton;
    std::int32_t ligne, colonne;
  } cas[] = {{WM_LBUTTONDOWN, 0, 1}, {WM_RBUTTONDOWN, 3, 5}, {WM_LBUTTONDOWN, 15, 15}};
  for (const auto& k : cas) {
    const std::int32_t x = k.colonne * c.right / 16 + 1, y = k.ligne * c.bottom / 16 + 1;
    const std::int32_t i = Index_de_couleur_sous(x, y, c.right, c.bottom);
    ASSERT_EQ(i, k.ligne * 16 + k.colonne);
    const COLORREF attendu = Chercher_la_couleur_correspondant_au_code_DXF(i);
    const std::int32_t avant = dessin()->annuler_liste->count();
    SendMessageA(p, k.bouton, 0, MAKELPARAM(x, y));
    // The constructions' left- and right-button colours follow the click.
    if (k.bouton == WM_LBUTTONDOWN) {
      EXPECT_EQ(f->brush1.lbColor, attendu) << i;
      EXPECT_EQ(couleur_du_bouton_gauche, attendu) << i;
    } else {
      EXPECT_EQ(f->couleur_pinceau, attendu) << i;
      EXPECT_EQ(couleur_du_bouton_droit, attendu) << i;
    }
    EXPECT_EQ(dessin()->annuler_liste->count(), avant + 1) << i;
  }
  SendMessageA(b->hwindow, WMP_SHOW_NAME_COLOR, 0, 0);
  platform::run_until_idle();
}

TEST_F(BarrePopupFenetre, PenMotifPresetsAndTheirSwitchAreOneUndoStepEach) {
  Ecrire_les_motifs_par_defaut();
  TUS_Popup* b = barre(plutot_ligne, 1500);
  Tforme_dessin* f = carre(0, 0, 1440);
  calque()->tout_selectionner();
  auto* motifs = new Tdoted_by_rozo(b);  // freed with its window
  ASSERT_GT(motifs->nb_ligne_predefinit, 1);
  const std::int32_t pas = dessin()->annuler_liste->count();
  SendMessageA(motifs->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 25));  // the second preset
  EXPECT_TRUE(f->rec_motif_plume.activer);
  EXPECT_EQ(dessin()->annuler_liste->count(), pas + 1);
  // Below the presets: the motif off.
  SendMessageA(motifs->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20 * motifs->nb_ligne_predefinit + 5));
  EXPECT_FALSE(f->rec_motif_plume.activer);
  EXPECT_EQ(dessin()->annuler_liste->count(), pas + 2);
  // The colour of the motif's pen from the chooser.
  SendMessageA(b->hwindow, WMP_SET_PAINTURE_CONTROL, 0, LPARAM(RGB(9, 99, 199)));
  EXPECT_EQ(dessin()->annuler_liste->count(), pas + 3);
  // Nothing selected: nothing recorded.
  calque()->vide_selection();
  SendMessageA(motifs->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 25));
  EXPECT_EQ(dessin()->annuler_liste->count(), pas + 3);
  DestroyWindow(motifs->hwindow);
  platform::run_until_idle();
}

// The line bar hands its pen motif to the tool default from the colour
// chooser (WM_USER+42) and from its size step (timer 100); the bar's
// string list goes with the bar, the default's is freed at the end of the
// run. The child closes the bar, then ends the tool defaults as a quit
// does: a default left holding the bar's list is freed twice, which the
// sanitizer reports and the child dies of.
struct MotifDeLaBarreApresFermeture : BarrePopupFenetre {
  void TestBody() override {}
  void Executer() {
    SetUp();
    TStringList* propre = ppr.Rec_Motif_plume.list_plume;
    TUS_Popup* b = barre(plutot_ligne, 1500);
    carre(0, 0, 1440);
    calque()->tout_selectionner();
    SendMessageA(b->hwindow, WMP_SET_PAINTURE_CONTROL, 0, LPARAM(RGB(255, 0, 0)));
    EXPECT_EQ(ppr.Rec_Motif_plume.Color_Motifs_des_plumes[0], std::uint32_t(RGB(255, 0, 0)));
    SendMessageA(b->hwindow, WM_TIMER, 100, 0);
    EXPECT_EQ(ppr.Rec_Motif_plume.list_plume, propre);
    DestroyWindow(b->hwindow);
    platform::run_until_idle();
    TearDown();
    tool_defaults_finalization();
  }
};

CHILD_TEST(BarrePopupQuitter, ApresLaCouleurDuMotif) { MotifDeLaBarreApresFermeture().Executer(); }

TEST(BarrePopupQuitter, TheQuitAfterAPenMotifColourFreesEachListOnce) {
  const std::string dossier = test_support::fresh_folder("zizire-barre-motif-quitter");
  ASSERT_FALSE(dossier.empty());
  const int rc = test_support::run_child({}, "BarrePopupQuitter.ApresLaCouleurDuMotif", {}, dossier);
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
  EXPECT_EQ(rc, 0);
}

TEST_F(BarrePopupFenetre, LineEndSamplesArePainted) {
  TUS_Popup* b = barre(plutot_ligne, 1500);
  peindre(b);
  SendMessageA(b->hwindow, WMP_TERMINAISON_STYLE, 0, 0);
  ASSERT_NE(b->Extremiter, nullptr);
  HWND h = b->Extremiter->hwindow;
  TRect c{0, 0, 0, 0};
  GetClientRect(h, &c);
  HDC fenetre = GetDC(h);
  HDC m = CreateCompatibleDC(fenetre);
  HBITMAP bm = CreateCompatibleBitmap(fenetre, c.right, c.bottom);
  HGDIOBJ a = SelectObject(m, bm);
  PAINTSTRUCT ps{};
  b->Extremiter->Paint(m, ps);
  // Thirteen samples, one every 20 pixels down the window.
  std::int32_t lignes = 0;
  for (std::int32_t y = 0; y < c.bottom; ++y) {
    bool bleu = false;
    for (std::int32_t x = 0; x < c.right && !bleu; ++x) {
      const COLORREF p = GetPixel(m, x, y);
      bleu = GetRValue(p) < 128 && GetGValue(p) < 128;
    }
    if (bleu) ++lignes;
  }
  SelectObject(m, a);
  DeleteObject(bm);
  DeleteDC(m);
  ReleaseDC(h, fenetre);
  EXPECT_GE(lignes, 13);
}

// The drop-downs round as the program does, halves to the even neighbour:
// a click on the width chart where the value is 2.5 gives 2 twips, and the
// hover band of the line ends at y = 10 (10 / 20 = 0.5) marks row 0, the
// band from -10 to 10, not the one below it.
TEST_F(BarrePopupFenetre, DropDownsRoundHalvesToEven) {
  Tforme_dessin* a = carre(0, 0, 1440);
  calque()->vide_selection();
  calque()->addindex(calque()->IndexOf(a));
  TUS_Popup* b = barre(plutot_ligne, 1500);
  peindre(b);
  auto client = [](HWND h, std::int32_t w, std::int32_t ht) {
    TRect f{0, 0, 0, 0}, c{0, 0, 0, 0};
    GetWindowRect(h, &f);
    GetClientRect(h, &c);
    MoveWindow(h, f.left, f.top, w + (f.right - f.left) - c.right, ht + (f.bottom - f.top) - c.bottom, TRUE);
    GetClientRect(h, &c);
    return c.right == w && c.bottom == ht;
  };

  SendMessageA(b->hwindow, WMP_SET_PINCEAU, 0, 0);
  ASSERT_NE(b->Line_stroke_width, nullptr);
  HWND largeurs = b->Line_stroke_width->hwindow;
  ASSERT_TRUE(client(largeurs, 400, 400));
  SendMessageA(largeurs, WM_LBUTTONDOWN, MK_LBUTTON, point(20, 50));  // 1.0 x 2.5
  EXPECT_EQ(a->epaisseur, 2);

  SendMessageA(b->hwindow, WMP_TERMINAISON_STYLE, 0, 0);
  ASSERT_NE(b->Extremiter, nullptr);
  HWND h = b->Extremiter->hwindow;
  SendMessageA(h, WM_MOUSEMOVE, 0, point(3, 10));
  HDC dc = GetDC(h);
  const COLORREF haut = GetPixel(dc, 3, 5), bas = GetPixel(dc, 3, 25);
  ReleaseDC(h, dc);
  EXPECT_EQ(haut, RGB(0, 0, 255)) << "white under the yellow band in XOR";
  EXPECT_EQ(bas, RGB(255, 255, 255));
}

// Moving over the stroke width drop-down previews the width under the
// pointer in the line bar's width cell: the selection refresh that the move
// runs repaints the bar, and the preview is still there once every message
// is handled, white behind its text where the bar paints the cell its own colour.
TEST_F(BarrePopupFenetre, TheWidthUnderThePointerStaysInTheBarsCell) {
  const bool creees = fenetres_enfants_creees;
  fenetres_enfants_creees = true;
  Installer_les_commandes_des_barres_popup();
  Creer_les_barres_popup(cadre_);
  ASSERT_NE(US_Popup_ligne, nullptr);
  TUS_Popup* b = US_Popup_ligne;
  MoveWindow(b->hwindow, 0, 30, 1200, 24, TRUE);
  Tforme_dessin* a = carre(0, 0, 1440);
  a->epaisseur = 7;
  calque()->vide_selection();
  calque()->addindex(calque()->IndexOf(a));
  platform::run_until_idle();
  ASSERT_TRUE(montre(b->arect_Stroke_width));
  SendMessageA(b->hwindow, WMP_SET_PINCEAU, 0, 0);
  ASSERT_NE(b->Line_stroke_width, nullptr);
  HWND largeurs = b->Line_stroke_width->hwindow;
  TRect f{0, 0, 0, 0}, c{0, 0, 0, 0};
  GetWindowRect(largeurs, &f);
  GetClientRect(largeurs, &c);
  MoveWindow(largeurs, f.left, f.top, 400 + (f.right - f.left) - c.right, 400 + (f.bottom - f.top) - c.bottom, TRUE);
  platform::run_until_idle();
  // The cell's pixels once the move and everything it caused are handled.
  auto cellule = [&](std::int32_t x, std::int32_t y) {
    PostMessageA(largeurs, WM_MOUSEMOVE, 0, point(x, y));
    platform::run_until_idle();
    const TRect& r = b->arect_Stroke_width;
    std::vector<COLORREF> p;
    HDC dc = GetDC(b->hwindow);
    for (std::int32_t yy = r.top + 1; yy < r.bottom - 1; ++yy)
      for (std::int32_t xx = r.left + 1; xx < r.right - 1; ++xx) p.push_back(GetPixel(dc, xx, yy));
    ReleaseDC(b->hwindow, dc);
    return p;
  };
  const std::vector<COLORREF> cent = cellule(200, 200);  // "100 Twips"
  const std::vector<COLORREF> vingt_cinq = cellule(100, 100);  // "25 Twips"
  ASSERT_FALSE(cent.empty());
  EXPECT_EQ(cent.front(), RGB(255, 255, 255)) << std::hex << cent.front();
  EXPECT_EQ(vingt_cinq.front(), RGB(255, 255, 255)) << std::hex << vingt_cinq.front();
  EXPECT_NE(cent, vingt_cinq) << "each width writes its own number";
  EXPECT_EQ(a->epaisseur, 7) << "a plain move applies nothing";
  fenetres_enfants_creees = creees;
}

// A thumbnail that cannot be written (a folder of its name stands where it
// goes) is kept in memory: the texture is still listed, with it.
TEST_F(BarrePopupFenetre, ATextureWhoseThumbnailCannotBeWrittenIsListedFromItsPicture) {
  const std::string d = std::string(kDossierDeDonnees) + "\\textures_lecture\\";
  const std::string l = platform::to_linux_path(d);
  std::filesystem::create_directories(l);
  std::ofstream(l + "texture.txt", std::ios::binary) << "Bois01=\r\n*EOF\r\n";
  TBitmap image;
  image.SetSize(130, 30);
  image.SaveToFile(l + "Bois01.bmp");
  std::filesystem::create_directories(l + "Bois01_mini.bmp/plein");
  Initialisation_and_Read_the_texture_files(d);
  auto& lib = Textures_disponibles();
  EXPECT_TRUE(std::filesystem::is_directory(l + "Bois01_mini.bmp"));
  ASSERT_EQ(lib.size(), 1u);
  ASSERT_NE(lib[0]->petit_bitmap, nullptr);
  EXPECT_EQ(lib[0]->petit_bitmap->Width(), 120);
  EXPECT_NE(lib[0]->gros_bitmap, nullptr);
  lib.clear();
  std::filesystem::remove_all(l);
}

// The texture strip shares its width between the pictures with the
// program's rounding: two textures on a strip of 101 pixels meet at 50
// (50.5 rounded to the even neighbour), the first ending where the second
// starts.
TEST_F(BarrePopupFenetre, TextureCellsMeetAtTheEvenNeighbourOfAHalf) {
  const std::string d = std::string(kDossierDeDonnees) + "\\textures_bande\\";
  std::filesystem::create_directories(platform::to_linux_path(d));
  std::ofstream(platform::to_linux_path(d + "texture.txt"), std::ios::binary) << "Bois01=\r\nPierre=\r\n*EOF\r\n";
  for (const char* n : {"Bois01.bmp", "Pierre.bmp"}) {
    TBitmap image;
    image.SetSize(130, 30);
    image.SaveToFile(platform::to_linux_path(d + n));
  }
  Initialisation_and_Read_the_texture_files(d);
  auto& lib = Textures_disponibles();
  ASSERT_EQ(lib.size(), 2u);
  TUS_Popup* b = barre(plutot_texture, 101 + 72);
  peindre(b);
  EXPECT_EQ(lib[0]->son_rect.left, 0);
  EXPECT_EQ(lib[0]->son_rect.right, 50);
  EXPECT_EQ(lib[1]->son_rect.left, 50);
  EXPECT_EQ(lib[1]->son_rect.right, 101);
  lib.clear();
}

// The layer menus tick "Voir le dialogue des calques..." while the layer
// window is open; the drop-down's menu speaks of "ce calque" with one
// layer and of all layers (with the multi-layer search) from two.
TEST_F(BarrePopupFenetre, LayerMenusTickTheLayerWindowAndFollowTheLayerCount) {
  const auto avant = fenetre_des_calques.ouverte;
  auto coche = [](HMENU m, UINT id) { return (GetMenuState(m, id, MF_BYCOMMAND) & MF_CHECKED) != 0; };
  auto present = [](HMENU m, UINT id) { return GetMenuState(m, id, MF_BYCOMMAND) != UINT(-1); };
  for (const bool ouverte : {false, true}) {
    fenetre_des_calques.ouverte = [ouverte] { return ouverte; };
    for (HMENU m : {Menu_des_calques_de_la_barre(), Menu_de_la_liste_des_calques(dessin())}) {
      EXPECT_EQ(coche(m, 510), ouverte);
      DestroyMenu(m);
    }
  }
  fenetre_des_calques.ouverte = avant;
  ASSERT_EQ(dessin()->list_calque->Count(), 1);
  HMENU un = Menu_de_la_liste_des_calques(dessin());
  char texte[80] = {0};
  GetMenuStringA(un, 500, texte, sizeof texte, MF_BYCOMMAND);
  EXPECT_STREQ(texte, "Rendre ce calque Visible");
  EXPECT_FALSE(present(un, 503));
  DestroyMenu(un);
  dessin()->list_calque->Add(new TCalque("deux"));
  HMENU deux = Menu_de_la_liste_des_calques(dessin());
  EXPECT_TRUE(present(deux, 503));
  EXPECT_TRUE((GetMenuState(deux, 500, MF_BYCOMMAND) & MF_GRAYED) != 0) << "every layer is visible";
  DestroyMenu(deux);
}

TEST_F(BarrePopupFenetre, LayerEyeCyclesAndNameActivates) {
  dessin()->list_calque->Add(new TCalque("Deux"));
  TUS_Popup* b = barre(plutot_ligne, 1500);
  peindre(b);
  SendMessageA(b->hwindow, WM_LBUTTONDOWN, 0, point(b->arect_list_calque.left + 5, 8));
  ASSERT_NE(b->Layer_Popup, nullptr);
  TLayer_Popup* l = b->Layer_Popup;
  TRect c{0, 0, 0, 0};
  GetClientRect(l->hwindow, &c);
  TCalque* deux = dessin()->calque(1);
  ASSERT_NE(deux, nullptr);
  const std::uint8_t attendu[] = {2, 0, 1};
  for (std::uint8_t v : attendu) {
    SendMessageA(l->hwindow, WM_LBUTTONDOWN, 0, point(c.right - 10, 20 + 10));
    EXPECT_EQ(deux->visible, v);
  }
  SendMessageA(l->hwindow, WM_LBUTTONDOWN, 0, point(36, 20 + 10));
  EXPECT_EQ(dessin()->index_actif, 1);
  // A second click on the cell closes the drop-down.
  SendMessageA(b->hwindow, WM_LBUTTONDOWN, 0, point(b->arect_list_calque.left + 5, 8));
  platform::run_until_idle();
  EXPECT_EQ(b->Layer_Popup, nullptr);
}


// The layer menu of a line bar that is not the second bar (here a bar of
// its own) redraws that bar's open drop-down: "Rendre tous les calques
// invisibles" turns its eyes grey at once.
TEST_F(BarrePopupFenetre, TheBarsLayerMenuRedrawsItsOwnDropDown) {
  dessin()->list_calque->Add(new TCalque("Deux"));
  TUS_Popup* b = barre(plutot_ligne, 1500);
  peindre(b);
  SendMessageA(b->hwindow, WM_LBUTTONDOWN, 0, point(b->arect_list_calque.left + 5, 8));
  ASSERT_NE(b->Layer_Popup, nullptr);
  HWND l = b->Layer_Popup->hwindow;
  UpdateWindow(l);
  TRect c{0, 0, 0, 0};
  GetClientRect(l, &c);
  auto oeil = [&] {
    std::vector<COLORREF> p;
    HDC dc = GetDC(l);
    for (std::int32_t y = 7; y < 20; ++y)
      for (std::int32_t x = c.right - 22; x < c.right; ++x) p.push_back(GetPixel(dc, x, y));
    ReleaseDC(l, dc);
    return p;
  };
  const std::vector<COLORREF> visible = oeil();
  SendMessageA(b->hwindow, WM_COMMAND, 502, 0);
  EXPECT_EQ(dessin()->calque(0)->visible, 0);
  EXPECT_NE(oeil(), visible) << "the drop-down shows the hidden layer's eye";
  SendMessageA(b->hwindow, WM_LBUTTONDOWN, 0, point(b->arect_list_calque.left + 5, 8));
  platform::run_until_idle();
}

}  // namespace

// The tiles bar lays its tiles out, sends their commands and shows help
// through the command-tile strip.
TEST_F(BarrePopupFenetre, TilesGoThroughTheStripClickRightClickAndAttr) {
  TUS_Popup* b = barre(plutot_popup, 900);
  carre(100, 100, 500);
  carre(900, 100, 500);
  b->sa_collection_d_entrer.Add(new TCom_identifiant_libelle(220, 0, "Tout sélectionner ", 0));
  b->sa_collection_d_entrer.Add(new TCom_identifiant_libelle(220, 0, "Encore", 0));
  peindre(b);
  const TRect premiere = b->sa_collection_d_entrer.at(0)->aposition;
  const TRect seconde = b->sa_collection_d_entrer.at(1)->aposition;
  ASSERT_TRUE(montre(premiere));
  EXPECT_EQ(seconde.left, premiere.right);  // laid side by side from x 0
  EXPECT_TRUE(b->sa_collection_d_entrer.allow_attr_popup_menu);  // room is left for "Attr"

  // A right click on a tile without an alternate command turns help on.
  ASSERT_FALSE(Disque_window->Aide());
  SendMessageA(b->hwindow, WM_RBUTTONDOWN, MK_RBUTTON, point(seconde.left + 2, 5));
  EXPECT_TRUE(Disque_window->Aide());
  Disque_window->Set_aide(false);

  // A click sends the tile's command to the drawing window at once.
  calque()->vide_selection();
  SendMessageA(b->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(premiere.left + 2, 5));
  EXPECT_EQ(calque()->count_sel(), 2);
  EXPECT_TRUE(b->timer_evenement_in_run);  // the tile's flash
  EXPECT_EQ(b->texte, "Tout sélectionner ");
}


namespace {
WNDPROC procedure_du_dessin = nullptr;
HMENU menu_des_attributs = nullptr;
LRESULT espion_du_dessin(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_INITMENUPOPUP && menu_des_attributs == nullptr) menu_des_attributs = reinterpret_cast<HMENU>(w);
  return CallWindowProcA(procedure_du_dessin, h, m, w, l);
}
}  // namespace

// The "Attr" band of the bar opens the attribute menu whose items show, by
// their little boxes, which attributes the element selected last carries.
TEST_F(BarrePopupFenetre, TheAttrBandsMenuShowsTheSelectedElementsAttributes) {
  TUS_Popup* b = barre(plutot_popup, 900);
  carre(100, 100, 500);
  calque()->tout_selectionner();
  b->sa_collection_d_entrer.Add(new TCom_identifiant_libelle(220, 0, "Tout sélectionner ", 0));
  peindre(b);
  ASSERT_TRUE(b->sa_collection_d_entrer.allow_attr_popup_menu);
  const std::int32_t x = b->sa_collection_d_entrer.position_attribut_attr;
  menu_des_attributs = nullptr;
  procedure_du_dessin = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(Disque_window->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_du_dessin)));
  std::int32_t articles = 0, avec_image = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
    if (menu_des_attributs != nullptr)
      for (int i = 0; i < GetMenuItemCount(menu_des_attributs); ++i) {
        HBITMAP sans = nullptr, avec = nullptr;
        ++articles;
        if (GetMenuItemBitmaps(menu_des_attributs, UINT(i), MF_BYPOSITION, &sans, &avec) && sans != nullptr)
          ++avec_image;
      }
    EndMenu();
  }));
  SendMessageA(b->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(x, 5));
  platform::run_until_idle();
  SetWindowLongPtrA(Disque_window->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_du_dessin));
  ASSERT_GT(articles, 0) << "the attribute menu opened";
  EXPECT_GT(avec_image, 0);
}

WNDPROC procedure_de_la_barre_popup = nullptr;
HMENU menu_des_options = nullptr;
LRESULT espion_de_la_barre(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_INITMENUPOPUP && menu_des_options == nullptr) menu_des_options = reinterpret_cast<HMENU>(w);
  return CallWindowProcA(procedure_de_la_barre_popup, h, m, w, l);
}

// On a large screen the bar's options menu is pictures of its texts.
TEST_F(BarrePopupFenetre, OnALargeScreenTheOptionsMenuIsPictures) {
  TUS_Popup* b = barre(plutot_popup, 900);
  peindre(b);
  ASSERT_GT(Rect_options.right, Rect_options.left);
  const auto avant = trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k;
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  menu_des_options = nullptr;
  procedure_de_la_barre_popup = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(b->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_de_la_barre)));
  int articles = 0, en_texte = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
    if (menu_des_options != nullptr) {
      articles = GetMenuItemCount(menu_des_options);
      for (int i = 0; i < articles; ++i)
        if ((GetMenuState(menu_des_options, UINT(i), MF_BYPOSITION) & (MF_SEPARATOR | MF_BITMAP)) == 0) ++en_texte;
    }
    EndMenu();
  }));
  SendMessageA(b->hwindow, WM_LBUTTONDOWN, MK_LBUTTON,
               point(Rect_options.left + 1, Rect_options.top + 1));
  platform::run_until_idle();
  SetWindowLongPtrA(b->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_de_la_barre_popup));
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = avant;
  ASSERT_NE(menu_des_options, nullptr) << "the options menu opened";
  EXPECT_GT(articles, 5);
  EXPECT_EQ(en_texte, 0);
}

// At each selection change the first bar's strip is built again for the
// current tool with the texture chosen for it: the oval tool's "Texture"
// tile tells by its picture whether a texture waits to be used.
TEST_F(BarrePopupFenetre, TheStripFollowsTheSelectionWithTheChosenTexture) {
  const auto cadre_avant = fenetres_du_shell.cadre;
  const bool creees = fenetres_enfants_creees;
  const std::string texture = texture_filename_selected;
  fenetres_du_shell.cadre = [this]() -> TWinbase* { return cadre_; };
  fenetres_enfants_creees = true;
  Installer_les_commandes_des_barres_popup();
  Creer_les_barres_popup(cadre_);
  ASSERT_NE(US_Popup_menu, nullptr);
  ShowWindow(Disque_window->hwindow, SW_SHOW);
  Disque_window->window_outils = std::make_unique<Ttool_drawing>();
  Disque_window->window_outils->Ajouter(std::make_unique<Toutil_ovale>(nullptr, 0, 0, 24, 29, 0, 0));
  carre(100, 100, 500);
  calque()->addindex(calque()->count() - 1);
  const struct {
    const char* texture;
    std::int32_t image;
  } cas[] = {{"", 9785}, {"brique.bmp", 9719}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texture);
    texture_filename_selected = c.texture;
    Disque_window->Selection_changer(true, T_afficher, T_Set_dirty);
    const TCol_Menu_cmd& strip = US_Popup_menu->sa_collection_d_entrer;
    std::int32_t image = -1;
    for (std::int32_t i = 0; i < strip.count(); ++i)
      if (strip.at(i)->identifiant == 9070) image = strip.at(i)->icone_menu;
    EXPECT_EQ(image, c.image);
  }
  texture_filename_selected = texture;
  fenetres_enfants_creees = creees;
  fenetres_du_shell.cadre = cadre_avant;
}

// The bars, their drop-downs, the width strip and the cupboard make their
// fonts for one paint or one hover and delete them: repainted and hovered
// over and over through their window messages, the count of live GDI
// objects stays where the first round left it.
TEST_F(BarrePopupFenetre, RepaintsAndHoversKeepTheGdiObjectCountLevel) {
  dessin()->list_calque->Add(new TCalque("Deux"));
  Tforme_dessin* a = carre(0, 0, 1440);
  calque()->vide_selection();
  calque()->addindex(calque()->IndexOf(a));  // one selected: the width under the thickness cell
  TUS_Popup* ligne = barre(plutot_ligne, 1500);
  TUS_Popup* textures = barre(plutot_texture, 900);
  TUS_Popup* tuiles = barre(plutot_popup, 900);
  tuiles->sa_collection_d_entrer.Add(new TCom_identifiant_libelle(220, 0, "Tout sélectionner ", 0));
  auto* bande = new twfermeture(cadre_);  // freed with its window
  MoveWindow(bande->hwindow, 0, 30, 400, 21, TRUE);
  ShowWindow(bande->hwindow, SW_SHOW);
  Creer_l_armoire(cadre_);
  ASSERT_NE(warmoire_icon, nullptr);
  MoveWindow(warmoire_icon->hwindow, 0, 60, 110, 80, TRUE);
  ShowWindow(warmoire_icon->hwindow, SW_SHOW);
  UpdateWindow(ligne->hwindow);
  platform::run_until_idle();
  // The line bar's drop-downs: layers, indexed colours, stroke widths.
  SendMessageA(ligne->hwindow, WM_LBUTTONDOWN, 0, point(ligne->arect_list_calque.left + 5, 8));
  SendMessageA(ligne->hwindow, WMP_SHOW_NAME_COLOR, 0, 0);
  SendMessageA(ligne->hwindow, WMP_SET_PINCEAU, 0, 0);
  ASSERT_NE(ligne->Layer_Popup, nullptr);
  ASSERT_NE(ligne->Color_Popup, nullptr);
  ASSERT_NE(ligne->Line_stroke_width, nullptr);
  ASSERT_NE(ligne->Show_Size_doted, nullptr);
  ASSERT_TRUE(montre(ligne->arect_Stroke_filet));
  const HWND calques = ligne->Layer_Popup->hwindow;
  const HWND peintes[] = {ligne->hwindow, textures->hwindow, tuiles->hwindow, bande->hwindow,
                          warmoire_icon->hwindow, calques, ligne->Color_Popup->hwindow,
                          ligne->Line_stroke_width->hwindow, ligne->Show_Size_doted->hwindow};
  const TRect filet = ligne->arect_Stroke_filet;
  auto un_tour = [&] {
    for (HWND h : peintes) {
      InvalidateRect(h, nullptr, FALSE);
      UpdateWindow(h);
    }
    // Hovers that write straight on the bar: the thickness cell, the layer
    // list, the stroke widths.
    SendMessageA(ligne->hwindow, WM_MOUSEMOVE, 0, point(filet.left + 20, 10));
    SendMessageA(calques, WM_MOUSEMOVE, 0, point(36, 30));
    SendMessageA(ligne->Line_stroke_width->hwindow, WM_MOUSEMOVE, 0, point(20, 10));
    // The layer's eye, then the flash of a tile that was clicked.
    TRect c{0, 0, 0, 0};
    GetClientRect(calques, &c);
    SendMessageA(calques, WM_LBUTTONDOWN, 0, point(c.right - 10, 30));
    const TRect t = tuiles->sa_collection_d_entrer.at(0)->aposition;
    SendMessageA(tuiles->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, point(t.left + 2, 5));
    for (int i = 0; i < 12 && tuiles->timer_evenement_in_run; ++i) {
      platform::advance_clock(40);
      platform::run_until_idle();
    }
    // The frame lays the bars out by the tiles bar's font at each resize.
    US_Popup_menu = tuiles;
    Disposer_les_barres_popup(0, 0, 900);
    US_Popup_menu = nullptr;
    services_du_menu_popup.decalage_de_la_premiere_barre = nullptr;
    platform::run_until_idle();
  };
  un_tour();
  ASSERT_FALSE(tuiles->timer_evenement_in_run);
  const std::size_t avant = platform::live_gdi_objects();
  for (int i = 0; i < 20; ++i) un_tour();
  EXPECT_EQ(platform::live_gdi_objects(), avant);
}
