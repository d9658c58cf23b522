// The line style dialog on three selected squares: the toggle and its
// setting, widths typed and picked up by the timer, the arrow distance in
// millimetres, one undo step per change.

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/unit_style.h"
#include "dialogs/motifs_des_plumes.h"  // dialogue_motifs_des_plumes
#include "dialogs/dialogues_attributs_fixture.h"
#include "foundation/uregedit.h"
#include "framework/num_edit.h"
#include "foundation/relation.h"
#include "model/style_marqueur.h"
#include "platform/win/controls.h"
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/test_api.h"   // read_window_pixels, window_pixel
#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "foundation/trec_pref.h"
#include "framework/wbase.h"  // Twindow
#include "view/disque_window.h"
#include "view/outils.h"  // Fenetre_de_la_palette

namespace attributs {
namespace {

class StyleDeLigne : public DialoguesAttributs {
 protected:
  HWND ouvrir() {
    commande(9436);
    return dialogue_style_de_ligne != nullptr ? dialogue_style_de_ligne->hwindow : nullptr;
  }
  static std::string cle() {
    char v[16] = {};
    RegGetPrivateProfileString("Zizire N\u00b015", "style", "", v, sizeof v);
    return v;
  }
};

TEST_F(StyleDeLigne, CommandTogglesTheDialogAndItsSetting) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(cle(), "Oui");
  char titre[32] = {};
  GetWindowTextA(d, titre, sizeof titre);
  EXPECT_STREQ(titre, "Style de ligne");
  MoveWindow(d, 123, 77, 400, 156, TRUE);
  commande(9436);
  EXPECT_EQ(dialogue_style_de_ligne, nullptr);
  EXPECT_FALSE(IsWindow(d));
  EXPECT_EQ(cle(), "Non");
  d = ouvrir();
  ASSERT_NE(d, nullptr);
  RECT r{};
  GetWindowRect(d, &r);
  EXPECT_EQ(r.left, 123);
  EXPECT_EQ(r.top, 77);
  // Ended with the dialog open: the next start reopens it.
  commande(9436);
  RegWritePrivateProfileString("Zizire N\u00b015", "style", "Oui");
  fenetre_->Ouverture_des_fenetres_popup();
  EXPECT_NE(dialogue_style_de_ligne, nullptr);
}

TEST_F(StyleDeLigne, TypedWidthReachesEverySelectedShapeWithOneUndoStep) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  const std::int32_t avant = forme(1).epaisseur;
  dessin().Annul_Action_avec_une_chaine("départ", TK_Pas_d_indication_du_temps);
  const std::int32_t n = etapes();
  SetWindowTextA(GetDlgItem(d, 1000), "35");
  SendMessageA(d, WM_TIMER, 99, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(forme(i).epaisseur, 198) << i;
    EXPECT_EQ(forme(i).epaisseur_went, 198) << i;
  }
  EXPECT_EQ(texte(d, 1002), "35") << "the progressive width follows";
  EXPECT_EQ(etapes(), n + 1);
  // The next tick finds nothing new.
  SendMessageA(d, WM_TIMER, 99, 0);
  EXPECT_EQ(etapes(), n + 1);
  commande(133);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).epaisseur, avant) << i;
  // A width beyond the edit's bounds is taken at its bound.
  SetWindowTextA(GetDlgItem(d, 1000), "99999");
  SendMessageA(d, WM_TIMER, 99, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).epaisseur, _10mm_to_log_pouce(9999)) << i;
}

TEST_F(StyleDeLigne, AWidthChangedByItsSpinReachesThePenPatternDialogAndTheProgressiveWidth) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  commande(883);
  ASSERT_NE(dialogue_motifs_des_plumes, nullptr);
  dialogue_style_de_ligne->epaisseur->Set_num_value(42, false, -1);  // tells the dialog, as the spin does
  EXPECT_EQ(dialogue_motifs_des_plumes->stroke_width_de_ligne->Get_num_value(), 42);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).epaisseur, _10mm_to_log_pouce(42)) << i;
  // The progressive width follows, in the dialog as on the shapes, and the
  // timer's next tick finds nothing more to apply.
  const std::int32_t n = etapes();
  SendMessageA(d, WM_TIMER, 99, 0);
  EXPECT_EQ(texte(d, 1002), "42");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).epaisseur_went, _10mm_to_log_pouce(42)) << i;
  EXPECT_EQ(etapes(), n);
  commande(883);
  pomper();
  EXPECT_EQ(dialogue_motifs_des_plumes, nullptr);
}

TEST_F(StyleDeLigne, ArrowDistanceIsKeptInTwipsAndShownInMillimetres) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  dialogue_style_de_ligne->distance_le_long_du_segment->Set_num_value(12, false, -1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).longeur_vecteur, 680) << i;
  dialogue_style_de_ligne->distance_le_long_du_segment->Set_num_value(0, false, 0);
  dialogue_style_de_ligne->Attribution_des_parametres_de_la_selection();
  EXPECT_EQ(texte(d, 1012), "12");
}

TEST_F(StyleDeLigne, ArrowListAddsRemovesAndRenumbers) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  for (int i = 0; i < 3; ++i) SendMessageA(d, WM_COMMAND, 1017, 0);
  ASSERT_TRUE(forme(0).liste_marqueur);
  EXPECT_EQ(forme(0).liste_marqueur->count(), 3);
  EXPECT_EQ(forme(2).liste_marqueur->count(), 3);
  SendMessageA(GetDlgItem(d, 1019), LB_SETCURSEL, WPARAM(-1), 0);
  SendMessageA(d, WM_COMMAND, 0, 0);
  EXPECT_FALSE(actif(d, 1018)) << "nothing to delete without a selected arrow";
  SendMessageA(GetDlgItem(d, 1019), LB_SETCURSEL, 0, 0);
  SendMessageA(d, WM_COMMAND, 1018, 0);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(forme(i).liste_marqueur->count(), 2) << i;
    EXPECT_EQ(dynamic_cast<TStyle_marqueur*>(forme(i).liste_marqueur->at(0))->counter, 1);
    EXPECT_EQ(dynamic_cast<TStyle_marqueur*>(forme(i).liste_marqueur->at(1))->counter, 2);
  }
}

TEST_F(StyleDeLigne, TwipWidthsOfTheMenuRecordTheirLabel) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  SendMessageA(d, WM_COMMAND, 2002, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).epaisseur, 3);
  EXPECT_NE(derniere_etape().find("3 twips 5 centi\u00e8me de mm, "), std::string::npos) << derniere_etape();
}

TEST_F(StyleDeLigne, WithoutSelectionNothingIsAppliedNorRecorded) {
  actif().vide_selection();
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  const std::int32_t n = etapes();
  SetWindowTextA(GetDlgItem(d, 1000), "50");
  SendMessageA(d, WM_TIMER, 99, 0);
  SendMessageA(d, WM_COMMAND, 1017, 0);
  EXPECT_EQ(etapes(), n);
  EXPECT_NE(forme(0).epaisseur, _10mm_to_log_pouce(50));
  EXPECT_FALSE(forme(0).liste_marqueur);
}

// The line-end buttons show the glyphs while a glyph preference is on and
// the pictures "ROUND", "SQUARE" and "TRIANGLE" otherwise (the triangle
// always), each at its own place in the button.
TEST_F(StyleDeLigne, LineEndButtonsShowTheirGlyphOrTheirPicture) {
  const LongBool zorid = trec_pref.bool_Options_a_zorid_cochers_par_default;
  const LongBool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default;
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  // The picture's pixels right of the corner mark of the selection's end style.
  auto montre_l_image = [&](int id, const char* nom, int px, int py) {
    platform::Surface bouton;
    if (!platform::read_window_pixels(GetDlgItem(d, id), bouton)) return false;
    HBITMAP image = LoadBitmapA(nullptr, nom);
    if (image == nullptr) return false;
    HDC m = CreateCompatibleDC(nullptr);
    HGDIOBJ a = SelectObject(m, image);
    BITMAP b{};
    GetObjectA(image, sizeof b, &b);
    int compares = 0, differents = 0;
    for (int y = 0; y < b.bmHeight && py + y < bouton.height; ++y)
      for (int x = 12 - px; x < b.bmWidth && px + x < bouton.width; ++x, ++compares)
        differents += platform::colorref_from_pixel(bouton.get(px + x, py + y)) != GetPixel(m, x, y);
    SelectObject(m, a);
    DeleteDC(m);
    DeleteObject(image);
    return compares > 100 && differents == 0;
  };
  struct Cas {
    LongBool preference;
    int id;
    const char* nom;
    int x, y;
  };
  const Cas cas[] = {{0, 1006, "ROUND", 8, 4}, {0, 1007, "SQUARE", 8, 5}, {0, 1008, "TRIANGLE", 8, 3},
                     {-1, 1008, "TRIANGLE", 8, 3}};
  for (const Cas& c : cas) {
    trec_pref.bool_Options_a_zorid_cochers_par_default = c.preference;
    trec_pref.bool_Options_a_varlen_cochers_par_default = 0;
    InvalidateRect(GetDlgItem(d, c.id), nullptr, FALSE);
    pomper();
    EXPECT_TRUE(montre_l_image(c.id, c.nom, c.x, c.y)) << c.nom << " preference " << c.preference;
  }
  // Either preference gives the glyphs: the round one at (8, 3), the square at (8, 4).
  trec_pref.bool_Options_a_zorid_cochers_par_default = 0;
  trec_pref.bool_Options_a_varlen_cochers_par_default = -1;
  for (int id : {1006, 1007}) InvalidateRect(GetDlgItem(d, id), nullptr, FALSE);
  pomper();
  EXPECT_EQ(platform::window_pixel(GetDlgItem(d, 1006), 8 + 9, 3 + 9), 0x00FF08FFu);
  EXPECT_EQ(platform::window_pixel(GetDlgItem(d, 1007), 8 + 10, 4 + 9), 0x00FF0909u);
  EXPECT_FALSE(montre_l_image(1006, "ROUND", 8, 4));
  // The round end taken by the selection marks its button with a ball
  // going from white at its centre towards the full blue at its rim.
  SendMessageA(GetDlgItem(d, 1006), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  pomper();
  ASSERT_EQ(forme(2).pen_terminated_style, 1);
  InvalidateRect(GetDlgItem(d, 1006), nullptr, FALSE);
  pomper();
  auto rouge = [&](int x) { return int(platform::window_pixel(GetDlgItem(d, 1006), x, 6) & 0xFF); };
  EXPECT_GT(rouge(6), 220) << "white at the centre";
  EXPECT_GT(rouge(6) - rouge(5), 25);
  EXPECT_GT(rouge(5) - rouge(4), 25);
  EXPECT_EQ(platform::window_pixel(GetDlgItem(d, 1006), 6, 6) >> 16 & 0xFF, 0xFFu) << "a blue ball";
  trec_pref.bool_Options_a_zorid_cochers_par_default = zorid;
  trec_pref.bool_Options_a_varlen_cochers_par_default = varlen;
}

// The stroke transparency slider: its top gives 255, its bottom 0, a
// pointer dragged off it changes nothing, and its menu's " 0 %" gives 0.
TEST_F(StyleDeLigne, TransparencySliderAppliesWhereThePointerIs) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  pomper();
  HWND s = GetDlgItem(d, 1021);
  ASSERT_NE(s, nullptr);
  RECT c{};
  GetClientRect(s, &c);
  ASSERT_GT(c.bottom, 20);
  Ttransparence_ligne& t = *dialogue_style_de_ligne->transparence_ligne;
  auto glisser = [&](int depuis, int vers) {
    SendMessageA(s, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, depuis));
    SendMessageA(s, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, std::uint16_t(vers)));
    SendMessageA(s, WM_LBUTTONUP, 0, MAKELPARAM(5, std::uint16_t(vers)));
    pomper();
  };
  const struct {
    int vers;
    int attendu;
  } cas[] = {{0, 255}, {int(c.bottom) - 1, 0}};
  for (const auto& k : cas) {
    glisser(c.bottom / 2, k.vers);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).transparence_ligne, k.attendu) << k.vers << " shape " << i;
  }
  EXPECT_EQ(t.transparence, 0.0);
  // Pressed at the bottom and dragged far above the slider: the press's value stays.
  glisser(c.bottom - 1, -50);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).transparence_ligne, 0) << i;
  EXPECT_EQ(t.transparence, 0.0);
  // The right button's menu: "Transparence = 100 %", then " 0 %".
  for (const auto& [commande_du_menu, attendu] : {std::pair{1100, 255}, std::pair{1000, 0}}) {
    platform::script_answer(platform::ScriptedAnswer::menu(commande_du_menu));
    SendMessageA(s, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    pomper();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(forme(i).transparence_ligne, attendu) << commande_du_menu << " shape " << i;
  }
}

// The arrow head button cycles 0, 1, 2 and back, the dialog growing to show
// the arrow list in state 2; the arrow kind button cycles 0..6; the second
// width's edit stays visible but greyed while its box is unchecked.
TEST_F(StyleDeLigne, ArrowHeadAndKindCycleAndTheControlsFollowTheirBoxes) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  pomper();
  auto hauteur = [&] {
    RECT r{};
    GetWindowRect(d, &r);
    return r.bottom - r.top;
  };
  // Where the arrow list stands in the client area: 1 whole inside, -1
  // cut off below it, 0 partly.
  auto liste = [&] {
    RECT c{}, l{};
    GetClientRect(d, &c);
    GetWindowRect(GetDlgItem(d, 1019), &l);
    POINT haut{l.left, l.top}, bas{l.right, l.bottom};
    ScreenToClient(d, &haut);
    ScreenToClient(d, &bas);
    return bas.y <= c.bottom ? 1 : haut.y >= c.bottom ? -1 : 0;
  };
  EXPECT_EQ(hauteur(), 156);
  EXPECT_EQ(liste(), -1);
  HWND tete = GetDlgItem(d, 1015);
  const int attendues[] = {156, 200, 156};
  for (int i = 0; i < 3; ++i) {
    SendMessageA(tete, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(tete, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    pomper();
    EXPECT_EQ(dialogue_style_de_ligne->Close_figure->un_etat, (i + 1) % 3) << i;
    EXPECT_EQ(hauteur(), attendues[i]) << i;
    EXPECT_EQ(liste(), (i + 1) % 3 == 2 ? 1 : -1) << i;
    EXPECT_EQ(forme(0).Case_fermer_le_triangle, (i + 1) % 3) << i;
  }
  // The kind button works while arrows are shown.
  SendMessageA(GetDlgItem(d, 1011), BM_CLICK, 0, 0);
  pomper();
  ASSERT_TRUE(actif(d, 1016));
  for (int i = 1; i <= 7; ++i) {
    SendMessageA(GetDlgItem(d, 1016), BM_CLICK, 0, 0);
    pomper();
    EXPECT_EQ(texte(d, 1016), std::to_string(i % 7)) << i;
  }
  EXPECT_EQ(forme(2).switch_marqueur, 0);
  SendMessageA(GetDlgItem(d, 1010), BM_CLICK, 0, 0);
  pomper();
  ASSERT_TRUE(dialogue_style_de_ligne->check_epaisseur_seconde->GetCheck());
  EXPECT_TRUE(actif(d, 1001));
  EXPECT_TRUE(visible(d, 1004));
  SendMessageA(GetDlgItem(d, 1010), BM_CLICK, 0, 0);
  pomper();
  ASSERT_FALSE(dialogue_style_de_ligne->check_epaisseur_seconde->GetCheck());
  EXPECT_TRUE(visible(d, 1001));
  EXPECT_FALSE(actif(d, 1001));
  EXPECT_FALSE(visible(d, 1004));
}

// A colour chosen on a colour button repaints the tool options window,
// which shows the current colours.
TEST_F(StyleDeLigne, AColourChosenRepaintsTheToolOptionsWindow) {
  // A tool owner whose options window is a plain window.
  struct Proprietaire : Ttool_drawing {
    HWND palette = nullptr;
    HWND Fenetre_de_la_palette() const override { return palette; }
  };
  auto* fenetre = new Twindow(nullptr, "outils", 0, 0, 40, 40, false, false, nullptr, -1);  // freed with its window
  ShowWindow(fenetre->hwindow, SW_SHOW);
  auto proprietaire = std::make_unique<Proprietaire>();
  proprietaire->palette = fenetre->hwindow;
  std::unique_ptr<Ttool_drawing> avant = std::move(fenetre_->window_outils);
  fenetre_->window_outils = std::move(proprietaire);
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  pomper();
  UpdateWindow(fenetre->hwindow);
  RECT r{};
  EXPECT_FALSE(GetUpdateRect(fenetre->hwindow, &r, FALSE));
  SendMessageA(d, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(d, 1003)), LPARAM(RGB(10, 200, 30)));
  EXPECT_TRUE(GetUpdateRect(fenetre->hwindow, &r, FALSE));
  fenetre_->window_outils = std::move(avant);
  DestroyWindow(fenetre->hwindow);
}

// The line-end buttons draw their edge over the blend (the end's picture
// comes after it): the outer pixels are the pen's black, the inner ones
// keep the blend.
TEST_F(StyleDeLigne, LineEndButtonsDrawTheirEdge) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  for (int id : {1006, 1007, 1008}) {
    HWND b = GetDlgItem(d, id);
    InvalidateRect(b, nullptr, FALSE);
    pomper();
    RECT c{};
    GetClientRect(b, &c);
    EXPECT_EQ(platform::window_pixel(b, 0, c.bottom / 2), 0u) << id;
    EXPECT_EQ(platform::window_pixel(b, c.right / 2, 0), 0u) << id;
    EXPECT_NE(platform::window_pixel(b, 1, c.bottom / 2), 0u) << id;
  }
}

}  // namespace
}  // namespace attributs
