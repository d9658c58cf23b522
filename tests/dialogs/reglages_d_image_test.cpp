// The image adjustment dialogs driven headlessly: the tone-curve presets and
// drags, the margin dialog's live size and symmetry, the hue / lightness /
// saturation dialog's source and its two buttons, the threshold's Cancel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "model/tforme_color.h"  // brosse_courante
#include "bitmap/curseur_au_dessin.h"
#include "bitmap/forme_bitmap.h"
#include "bitmap/forme_bitmap_effets.h"  // bordure_en_cours
#include "dialogs/courbes_de_tons.h"
#include "dialogs/reglages_d_image.h"
#include "foundation/trec_pref.h"  // "Afficher le curseur d'attente"
#include "foundation/u_fast_bitmap.h"
#include "framework/num_edit.h"
#include "framework/status_line.h"  // TStatus_line_service
#include "framework/wbase.h"        // Twindow: the rotation's owner
#include "ligne_d_etat_temoin.h"  // MessagesDeLaLigneDEtat
#include "model/font_ob2.h"
#include "model/guides.h"  // Tcollec_guide, T_Angle_Guide
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"  // SB_THUMBPOSITION
#include "dialogue_outil_fixture.h"

namespace {

std::unique_ptr<Tforme_TBitMap> image_de(int w, int h) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  TFastBitmap2 f;
  f.Copy(b.get());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) f.SetPixel(x, y, RGB((x * 37) & 255, (y * 29 + 60) & 255, (x * 13 + y * 7) & 255));
  return std::make_unique<Tforme_TBitMap>(0, 0, 1000, 1000, b.release(), 0, "", 12, "Arial", RGB(0, 0, 0), "");
}

std::vector<COLORREF> pixels(TBitmap* b) {
  TFastBitmap2 f;
  f.Copy(b);
  std::vector<COLORREF> v;
  for (int y = 0; y < f.H; ++y)
    for (int x = 0; x < f.W; ++x) v.push_back(f.GetPixel(x, y));
  return v;
}

class ReglagesDialogues : public DialogueOutilTest<Trec_transfert_rectangle> {
 protected:
  ReglagesDialogues() : DialogueOutilTest(bordure_en_cours, "reglages-d-image") {}
};

// ---- tone curves ----------------------------------------------------------------------------

TEST_F(ReglagesDialogues, PositiveAndNegativeRowsFollowTheDiagonalForEveryBoxSize) {
  auto image = image_de(4, 3);
  TColorimetrie_Dialog_Bitmap d(nullptr, image.get());
  for (int taille = 100; taille <= 600; taille += 50) {
    d.Visu_spline->Fixer_la_taille(taille + 8, taille + 8);
    std::int32_t tons[3][257];
    d.Visu_spline->Preset(400);
    ASSERT_TRUE(d.Visu_spline->Construire_la_table(tons));
    for (int c = 0; c < 3; ++c)
      for (int i = 0; i < 256; ++i) ASSERT_LE(std::abs(tons[c][i] - i), 2) << "Positif, box " << taille << ", " << i;
    d.Visu_spline->Preset(401);
    ASSERT_TRUE(d.Visu_spline->Construire_la_table(tons));
    // The curve's rightmost point lies at height 0, so entry 255 keeps 0.
    for (int c = 0; c < 3; ++c)
      for (int i = 0; i < 255; ++i) ASSERT_LE(std::abs(tons[c][i] - (255 - i)), 2) << "Négatif, box " << taille << ", " << i;
  }
}

TEST_F(ReglagesDialogues, EndNodesKeepTheirXAndTheNudgesStayInTheBox) {
  auto image = image_de(4, 3);
  TColorimetrie_Dialog_Bitmap d(nullptr, image.get());
  TVisu_Spline& v = *d.Visu_spline;
  v.Fixer_la_taille(208, 208);
  v.Preset(400);
  for (int i : {0, 3}) {
    TestNode* n = v.courbe(1)->elements->noeud(i);
    const int x = n->x;
    v.un_select_deplacement = n;
    v.index_point_deplacer = i;
    v.Deplacer(TPoint{x + 40, 77}, false, false);
    EXPECT_EQ(n->x, x) << i;
    EXPECT_EQ(n->y, 77) << i;
  }
  // On the ten-node staircase the last node moves freely.
  v.Preset(403);
  elementlist* e = v.courbe(2)->elements.get();
  TestNode* dernier = e->noeud(e->count() - 1);
  v.un_select_deplacement = dernier;
  v.index_point_deplacer = e->count() - 1;
  v.Deplacer(TPoint{150, 150}, false, false);
  EXPECT_EQ(dernier->x, 150);
  // "Synchrone" moves the same node of the other curves by the same offset.
  v.Preset(400);
  TestNode* rouge = v.courbe(1)->elements->noeud(1);
  TestNode* bleu = v.courbe(3)->elements->noeud(1);
  const TPoint avant{bleu->x, bleu->y};
  v.un_select_deplacement = rouge;
  v.index_point_deplacer = 1;
  v.Deplacer(TPoint{rouge->x + 5, rouge->y - 7}, true, false);
  EXPECT_EQ(bleu->x, avant.x + 5);
  EXPECT_EQ(bleu->y, avant.y - 7);
  v.un_select_deplacement = nullptr;
  for (int k = 0; k < 40; ++k) v.Preset(406);
  EXPECT_EQ(v.courbe(1)->elements->noeud(1)->y, v.hauteur);
  for (int k = 0; k < 40; ++k) v.Preset(407);
  EXPECT_EQ(v.courbe(1)->elements->noeud(2)->y, 0);
}

TEST_F(ReglagesDialogues, CancelGivesBackThePictureOfTheOpening) {
  auto image = image_de(30, 20);
  const auto avant = pixels(image->BitMap.get());
  TColorimetrie_Dialog_Bitmap d(nullptr, image.get());
  d.Visu_spline->Fixer_la_taille(208, 208);
  d.Visu_spline->Preset(402);
  d.Visu_spline->Preset(405);
  EXPECT_NE(pixels(image->BitMap.get()), avant);
  d.Restaurer();
  EXPECT_EQ(pixels(image->BitMap.get()), avant);
}

// ---- margins -----------------------------------------------------------------------------------

TEST_F(ReglagesDialogues, TheMarginDialogShowsTheSizeAndCopiesASymmetricMargin) {
  bordure_en_cours = Trec_transfert_rectangle{};
  auto image = image_de(400, 300);
  // No colour stored yet: the border takes the current colour.
  const COLORREF courante = brosse_courante.lbColor;
  brosse_courante.lbColor = RGB(1, 2, 3);
  TDial_add_border d(nullptr, image.get());
  brosse_courante.lbColor = courante;
  EXPECT_EQ(couleur_de_la_bordure, RGB(1, 2, 3));
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    d.num_gauche->Set_num_value(10, false, 0);
    d.num_droite->Set_num_value(20, false, 0);
    d.num_haut->Set_num_value(5, false, 0);
    d.num_bas->Set_num_value(5, false, 0);
    d.check_symetric->SetCheck(0);
    commande(dlg, 300);
    EXPECT_EQ(texte(dlg, 700) + " x " + texte(dlg, 701), "430 x 310");
    commande(dlg, 301);
    EXPECT_EQ(texte(dlg, 700) + " x " + texte(dlg, 701), "520 x 330");
    EXPECT_EQ(texte(dlg, 800), "%");
    EXPECT_EQ(texte(dlg, 804), "De cette couleur : ");
    commande(dlg, 300);
    d.check_symetric->SetCheck(-1);
    SetWindowTextA(d.num_haut->hwindow, "12");
    SendMessageA(dlg, WMP_NUM_EDIT_CHANGE, 102, 0);
    platform::run_until_idle();
    for (auto* e : {d.num_gauche, d.num_droite, d.num_haut, d.num_bas}) EXPECT_EQ(e->Get_num_value(), 12);
    EXPECT_EQ(texte(dlg, 700) + " x " + texte(dlg, 701), "424 x 324");
    // Text that is no number reads as the last valid value.
    SetWindowTextA(d.num_haut->hwindow, "abc");
    d.Calculer_la_taille();
    EXPECT_EQ(bordure_en_cours.haut, 12);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  d.Execdialog(nullptr);
  EXPECT_EQ(image->BitMap->Width(), 400) << "Cancel leaves the picture";
  EXPECT_EQ(bordure_en_cours.gauche, 12) << "the margins typed stay for the next opening";
}

// ---- hue, lightness, saturation ----------------------------------------------------------------

TEST_F(ReglagesDialogues, TheChromeDialogWorksFromItsSourceAndItsButtonsMoveIt) {
  auto image = image_de(12, 8);
  const auto avant = pixels(image->BitMap.get());
  chrome::TDivadudidivDialog d(nullptr, image.get());
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    EXPECT_FALSE(actif(dlg, 104)) << "nothing to fix yet";
    d.Appliquer(1, 0);
    platform::run_until_idle();
    EXPECT_TRUE(actif(dlg, 104));
    for (COLORREF c : pixels(image->BitMap.get())) EXPECT_EQ(c, 0u);
    commande(dlg, 103);  // "Initialisation"
    EXPECT_EQ(pixels(image->BitMap.get()), avant);
    d.Appliquer(1, 0);
    commande(dlg, 104);  // "Fixer la modification": black is the new source
    d.Appliquer(2, 500);
    for (COLORREF c : pixels(image->BitMap.get())) EXPECT_EQ(c, 0u);
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  d.Execdialog(nullptr);
  EXPECT_EQ(chrome::Valeur_de_la_bande(0, 200, 200), 360);
  EXPECT_EQ(chrome::Valeur_de_la_bande(1, 100, 200), 1000);
  EXPECT_EQ(chrome::Position_a_pas(101, 200), 100) << "Shift: steps of 2.5 %";
}

// A click on a strip tells the dialog its value, which recomputes the
// picture from the source: the lightness strip's left end makes it black,
// a click on the hue strip then starts again from the source.
TEST_F(ReglagesDialogues, AClickOnAStripRecomputesThePictureFromTheSource) {
  auto image = image_de(12, 8);
  const auto avant = pixels(image->BitMap.get());
  chrome::TDivadudidivDialog d(nullptr, image.get());
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    auto cliquer_la_bande = [&](int id, int x) {
      SendMessageA(GetDlgItem(dlg, id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 3));
      SendMessageA(GetDlgItem(dlg, id), WM_LBUTTONUP, 0, MAKELPARAM(x, 3));
      platform::run_until_idle();
    };
    InvalidateRect(dlg, nullptr, FALSE);
    UpdateWindow(dlg);
    RECT client{};
    GetClientRect(dlg, &client);
    EXPECT_EQ(d.rect_aide.left, client.right - 20) << "the help glyph at the top right";
    EXPECT_EQ(d.rect_aide.top, 6);
    EXPECT_EQ(d.rect_aide.right, client.right - 4);
    EXPECT_EQ(d.rect_aide.bottom, 22);
    cliquer_la_bande(101, 0);  // lightness × 0
    for (COLORREF c : pixels(image->BitMap.get())) EXPECT_EQ(c, 0u);
    EXPECT_TRUE(actif(dlg, 104)) << "a change can be fixed";
    EXPECT_DOUBLE_EQ(d.lumiere, 0.0);
    RECT r{};
    GetClientRect(GetDlgItem(dlg, 100), &r);
    cliquer_la_bande(100, r.right);  // 360 degrees: the hue of the source
    EXPECT_EQ(d.teinte, 360);
    const auto apres = pixels(image->BitMap.get());
    ASSERT_EQ(apres.size(), avant.size());
    for (std::size_t i = 0; i < avant.size(); ++i)
      EXPECT_LE(std::abs(int(GetRValue(apres[i])) - int(GetRValue(avant[i]))), 1) << i;
    commande(dlg, IDOK);
  }));
  d.Execdialog(nullptr);
}

// ---- threshold -----------------------------------------------------------------------------------

TEST_F(ReglagesDialogues, TheThresholdPreviewsAndCancelRestores) {
  auto image = image_de(16, 9);
  const auto avant = pixels(image->BitMap.get());
  TAjuster_avec_seuil d(nullptr, image.get());
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    EXPECT_EQ(texte(dlg, 101), "20%");
    d.scroll_seuil->SetPosition(90);
    d.Effectuer_le_calcul();
    EXPECT_NE(pixels(image->BitMap.get()), avant);
    SetWindowTextA(d.num_edit_coefficient->hwindow, "x");
    d.Effectuer_le_calcul();
    EXPECT_EQ(d.dernier_coefficient, 144) << "a non-numeric coefficient reads as the last valid one";
  }));
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  d.Execdialog(nullptr);
  EXPECT_EQ(pixels(image->BitMap.get()), avant);
}

// The threshold answers its controls as the user works them: the scroll
// bar's messages rewrite the percent and preview from the picture of the
// opening, "Revenir" gives that picture back and keeps the dialog open.
TEST_F(ReglagesDialogues, TheThresholdFollowsItsScrollBarAndRevenirKeepsTheDialogOpen) {
  auto image = image_de(16, 9);
  const auto avant = pixels(image->BitMap.get());
  TAjuster_avec_seuil d(nullptr, image.get());
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    const HWND barre = GetDlgItem(dlg, 100);
    SendMessageA(dlg, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 90), LPARAM(barre));
    EXPECT_EQ(texte(dlg, 101), "90%");
    const auto a_90 = pixels(image->BitMap.get());
    EXPECT_NE(a_90, avant);
    SendMessageA(dlg, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 90), LPARAM(barre));
    EXPECT_EQ(pixels(image->BitMap.get()), a_90) << "each computation starts from the opening";
    commande(dlg, 1003);  // "Revenir"
    EXPECT_EQ(pixels(image->BitMap.get()), avant);
    EXPECT_TRUE(IsWindow(dlg));
    cliquer(dlg, 1002);  // "Essayer"
    EXPECT_EQ(pixels(image->BitMap.get()), a_90);
    commande(dlg, IDOK);
  }));
  EXPECT_EQ(d.Execdialog(nullptr), IDOK);
  EXPECT_NE(pixels(image->BitMap.get()), avant) << "OK keeps the last computed picture";
}

// ---- bands -----------------------------------------------------------------------------------

// The bands are drawn on OK only, with the counts the scroll bars show.
TEST_F(ReglagesDialogues, TheBandsAreDrawnOnOkWithTheCountsShownAndCancelDrawsNothing) {
  for (const int bouton : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(bouton);
    auto image = image_de(10, 8);
    const auto avant = pixels(image->BitMap.get());
    TRay_Bitmap_Dialog d(nullptr, image.get());
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
      platform::run_until_idle();
      EXPECT_EQ(texte(dlg, 1100), "10");
      EXPECT_EQ(texte(dlg, 1101), "10");
      SendMessageA(dlg, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1), LPARAM(GetDlgItem(dlg, 1000)));
      SendMessageA(dlg, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1), LPARAM(GetDlgItem(dlg, 1001)));
      EXPECT_EQ(texte(dlg, 1100), "1");
      EXPECT_EQ(texte(dlg, 1101), "1");
      cliquer(dlg, 1003);  // "Inversion de la couleur"
      EXPECT_EQ(pixels(image->BitMap.get()), avant) << "nothing is drawn before OK";
      commande(dlg, bouton);
    }));
    d.Execdialog(nullptr);
    TFastBitmap2 f;
    f.Copy(image->BitMap.get());
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        const COLORREF a = avant[std::size_t(y * 10 + x)];
        // One band along the left edge, one along the top; they cross at (0, 0).
        const bool inverse = bouton == IDOK && ((x == 0) != (y == 0));
        EXPECT_EQ(f.GetPixel(x, y), inverse ? (a ^ 0xFFFFFFu) : a) << x << "," << y;
      }
  }
}

// ---- inlay -----------------------------------------------------------------------------------------

TEST_F(ReglagesDialogues, ThreeInlayOptionsInARowPaintOnce100MsAfterTheLast) {
  auto image = image_de(20, 14);
  const auto avant = pixels(image->BitMap.get());
  std::unique_ptr<Tforme_dessin> forme(new Tforme_dessin(100, 100));
  forme->Add_segment(TPoint{800, 100});
  forme->Add_segment(TPoint{800, 600});
  forme->Add_segment(TPoint{100, 600});
  forme->calcul();
  Tdialogue_parametre_de_l_incrustation d(nullptr, image.get(), forme.get());
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    for (int id : {1003, 3000, 1005}) {
      cliquer(dlg, id);
      platform::advance_clock(40);
      platform::run_until_idle();
    }
    EXPECT_EQ(d.peintures, 0) << "each change puts the painting off";
    platform::advance_clock(59);
    platform::run_until_idle();
    EXPECT_EQ(d.peintures, 0);
    platform::advance_clock(1);
    platform::run_until_idle();
    EXPECT_EQ(d.peintures, 1) << "100 ms after the last change";
    EXPECT_EQ(d.regle(), 5);
    EXPECT_NE(pixels(image->BitMap.get()), avant);
    platform::advance_clock(500);
    platform::run_until_idle();
    EXPECT_EQ(d.peintures, 1) << "once only";
    commande(dlg, IDOK);
  }));
  d.Execdialog(nullptr);
}

}  // namespace

// ---- rotation, resize, centre marks ---------------------------------------------------------------

#include "bitmap/d_reso_prop.h"
#include "bitmap/rotation_d_image.h"
#include "framework/cadre_button.h"  // afficher_l_angle_de_rotation_en_radian
#include "framework/wcontrol.h"
#include "view/dial_points.h"

namespace {

TEST_F(ReglagesDialogues, AQuarterTurnInTheRotationWindowIsTheExactQuarterTurn) {
  // Odd and even sides: the window's right angles move the pixels exactly as
  // the menu's quarter and half turns, with nothing lost or shifted.
  const struct {
    int bouton;
    void (Tforme_TBitMap::*temoin)(HWND);
  } cas[] = {{2090, &Tforme_TBitMap::bitmap_rotate_left},
             {2270, &Tforme_TBitMap::bitmap_rotate_right},
             {2180, &Tforme_TBitMap::bitmap_rotate_180}};
  for (const auto& c : cas) {
    auto image = image_de(3, 2);
    auto temoin = image_de(3, 2);
    (temoin.get()->*c.temoin)(nullptr);
    TRotation_d_image d(nullptr, image.get(), nullptr);
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
      platform::run_until_idle();
      EXPECT_EQ(texte(dlg, 1001), "0 °");
      commande(dlg, c.bouton);
      EXPECT_EQ(d.scroll_rotation->GetPosition(), c.bouton - 2000);
      commande(dlg, IDOK);
    }));
    d.Execdialog(nullptr);
    EXPECT_EQ(image->BitMap->Width(), temoin->BitMap->Width()) << c.bouton;
    EXPECT_EQ(image->BitMap->Height(), temoin->BitMap->Height()) << c.bouton;
    EXPECT_EQ(pixels(image->BitMap.get()), pixels(temoin->BitMap.get())) << c.bouton;
  }
}

TEST_F(ReglagesDialogues, TheRotationWindowsStepsAndOptionsFollowTheirRules) {
  auto image = image_de(8, 6);
  TRotation_d_image d(nullptr, image.get(), nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    d.scroll_rotation->SetPosition(3);
    commande(dlg, 1005);  // "Moins 5°"
    EXPECT_EQ(d.scroll_rotation->GetPosition(), 358);
    const int tours = d.tours;
    commande(dlg, 1025);  // "+": 0.1 degree from the exact angle shown
    EXPECT_NEAR(d.Get_angle_degree(), 358.1, 1e-9);
    EXPECT_EQ(d.scroll_rotation->GetPosition(), 358) << "not a whole angle: the scroll bar stays";
    EXPECT_EQ(d.tours, tours + 1);
    // The fill options exclude each other; "2x2" needs several cores.
    cliquer(dlg, 1010);
    cliquer(dlg, 1011);
    EXPECT_FALSE(d.check_ajouter_un_gradian_radial->GetCheck());
    EXPECT_TRUE(d.check_ajouter_un_gradian_lineaire->GetCheck());
    d.check_5_passage_par_pixels_ecrit_par_db->SetCheck(-1);
    cliquer(dlg, 1015);
    EXPECT_FALSE(actif(dlg, 1024));
    // A non-numeric modulation reads as the last valid value.
    SetWindowTextA(d.num_edit_the_modulation->hwindow, "zz");
    SendMessageA(dlg, WMP_NUM_EDIT_CHANGE, 1012, 0);
    EXPECT_EQ(d.derniere_modulation, 0);
    commande(dlg, IDCANCEL);
  }));
  d.Execdialog(nullptr);
  EXPECT_EQ(image->BitMap->Width(), 8);
  EXPECT_EQ(image->BitMap->Height(), 6);
}

// The pointer over "Plus 5°" or "+" tells the keys on the status line: the
// button under the pointer passes the cursor question up to the window.
TEST_F(ReglagesDialogues, TheRotationWindowsStepButtonsTellTheirKeysWhenThePointerIsOverThem) {
  auto image = image_de(8, 6);
  MessagesDeLaLigneDEtat ligne;
  TStatus_line_service* avant = status_line_service;
  status_line_service = &ligne;
  TRotation_d_image d(nullptr, image.get(), nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    auto survoler = [&](int id) {
      const HWND b = GetDlgItem(dlg, id);
      SendMessageA(b, WM_SETCURSOR, WPARAM(b), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    };
    const std::string pas =
        "Maintenez la touche Ctrl pour obtenir une rotation 1° et avec la touche Majuscule pour obtenir une rotation 10°";
    const std::string fin =
        "Maintenez la touche Ctrl pour obtenir une rotation de 0.25° avec la touche Majuscule et la touche Ctrl 0.05°";
    const struct {
      int id;
      const std::string& texte;
    } cas[] = {{1004, pas}, {1005, pas}, {1025, fin}, {1026, fin}};
    for (const auto& c : cas) {
      ligne.affiche.clear();
      survoler(c.id);
      EXPECT_EQ(ligne.affiche, c.texte) << c.id << " (a status line narrower than 1200 pixels)";
    }
    ligne.affiche.clear();
    survoler(3001);  // "0°": no hint
    EXPECT_EQ(ligne.affiche, "");
    commande(dlg, IDCANCEL);
  }));
  d.Execdialog(nullptr);
  status_line_service = avant;
}

// A press on the dial turns the picture to the pointer's direction, Ctrl
// snapping to 5 degrees; the scroll bar and the angle text follow.
TEST_F(ReglagesDialogues, APressOnTheDialTurnsToThePointersDirection) {
  auto image = image_de(8, 6);
  TRotation_d_image d(nullptr, image.get(), nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    const HWND cadran = GetDlgItem(dlg, 500);
    RECT r{};
    GetClientRect(cadran, &r);
    const int cx = r.right / 2, cy = r.bottom / 2;
    const int tours = d.tours;
    // Straight up from the centre, a little to the right: about 84 degrees,
    // 85 with Ctrl.
    SendMessageA(cadran, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(cx + 2, cy - 20));
    platform::run_until_idle();
    EXPECT_DOUBLE_EQ(d.rotation->angle, 85);
    EXPECT_EQ(d.scroll_rotation->GetPosition(), 85);
    EXPECT_EQ(texte(dlg, 1001), "85.00 °");
    EXPECT_GT(d.tours, tours);
    SendMessageA(cadran, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM(cx - 20, cy));
    SendMessageA(cadran, WM_LBUTTONUP, 0, MAKELPARAM(cx - 20, cy));
    platform::run_until_idle();
    EXPECT_EQ(d.scroll_rotation->GetPosition(), 180);
    EXPECT_FALSE(d.rotation->captured);
    commande(dlg, IDCANCEL);
  }));
  d.Execdialog(nullptr);
}

// The animation runs from its menu's choices, one step of the chosen
// increment a tick; the step pictures turn by a quarter on a right click
// and, pressed again while held, step by the fine amount.
TEST_F(ReglagesDialogues, TheAnimationAndTheStepPicturesTurnByTheirSteps) {
  auto image = image_de(8, 6);
  TRotation_d_image d(nullptr, image.get(), nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    commande(dlg, 5002);  // "Incrément 5°"
    EXPECT_EQ(d.timer_step, 5);
    commande(dlg, 4000);  // "50 ms"
    EXPECT_TRUE(d.timer_actif);
    EXPECT_EQ(texte(dlg, 1020), "Stop");
    EXPECT_TRUE(visible(dlg, 1023)) << "\"Hls\" while the animation runs";
    d.scroll_rotation->SetPosition(357);
    SendMessageA(dlg, WM_TIMER, 1020, 0);
    EXPECT_EQ(d.scroll_rotation->GetPosition(), 2);
    commande(dlg, 1020);  // stopped
    EXPECT_FALSE(d.timer_actif);
    EXPECT_EQ(texte(dlg, 1020), "Timer");
    EXPECT_FALSE(visible(dlg, 1023));
    // The step pictures, with the options shown.
    cliquer(dlg, 1022);
    auto milieu = [](const TRect& r) { return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
    SendMessageA(dlg, WM_RBUTTONDOWN, MK_RBUTTON, milieu(d.rect_up));
    EXPECT_NEAR(d.Get_angle_degree(), 92, 1e-9);
    SendMessageA(dlg, WM_RBUTTONDOWN, MK_RBUTTON, milieu(d.rect_down));
    SendMessageA(dlg, WM_RBUTTONDOWN, MK_RBUTTON, milieu(d.rect_down));
    EXPECT_NEAR(d.Get_angle_degree(), 272, 1e-9) << "2 − 90 + 360";
    SendMessageA(dlg, WM_LBUTTONDOWN, MK_LBUTTON, milieu(d.rect_up));
    EXPECT_TRUE(d.bool_down);
    SendMessageA(dlg, WM_LBUTTONDOWN, MK_LBUTTON, milieu(d.rect_up));  // pressed again: "+"
    platform::run_until_idle();
    EXPECT_NEAR(d.Get_angle_degree(), 272.1, 1e-9);
    SendMessageA(dlg, WM_LBUTTONUP, 0, milieu(d.rect_up));
    EXPECT_FALSE(d.bool_down);
    commande(dlg, IDCANCEL);
  }));
  d.Execdialog(nullptr);
}

// OK with the guides asked (and the picture and frame adapted) lays four
// angular guides along the turned picture's edges.
TEST_F(ReglagesDialogues, OkLaysFourAngularGuidesAlongTheTurnedPicture) {
  auto image = image_de(8, 6);
  Tcollec_guide guides;
  TRotation_d_image d(nullptr, image.get(), &guides);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    for (Tcheckbox* c : {d.check_placer_des_guides_angulaires, d.check_Augmenter_la_taille_de_l_image,
                         d.check_Adapter_la_taille_du_cadre})
      c->SetCheck(-1);
    commande(dlg, 2090);  // "90°"
    commande(dlg, IDOK);
  }));
  d.Execdialog(nullptr);
  ASSERT_EQ(guides.count(), 4);
  const TRect& r = image->rect;
  const std::int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  // Quarter turn: the first two guides run at 90° through the centre ± h/2
  // across, the last two at 180° through the centre ± w/2 up and down.
  const double h2 = (d.ancien_rectangle.bottom - d.ancien_rectangle.top) / 2.0;
  const double w2 = (d.ancien_rectangle.right - d.ancien_rectangle.left) / 2.0;
  const struct {
    double x, y, angle;
  } attendu[] = {{cx - h2, double(cy), std::numbers::pi / 2},
                 {cx + h2, double(cy), std::numbers::pi / 2},
                 {double(cx), cy - w2, std::numbers::pi},
                 {double(cx), cy + w2, std::numbers::pi}};
  for (int i = 0; i < 4; ++i) {
    auto* g = dynamic_cast<T_Angle_Guide*>(guides.at(i));
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->x, attendu[i].x, 1) << i;
    EXPECT_NEAR(g->y, attendu[i].y, 1) << i;
    EXPECT_NEAR(g->angle, attendu[i].angle, 1e-9) << i;
  }
  guides.FreeAll();
}

// Every turn shows its angle in radians in the control centre.
TEST_F(ReglagesDialogues, EachTurnShowsItsAngleInTheControlCentre) {
  auto image = image_de(8, 6);
  std::vector<double> angles;
  auto avant = afficher_l_angle_de_rotation_en_radian;
  afficher_l_angle_de_rotation_en_radian = [&angles](double r) { angles.push_back(r); };
  TRotation_d_image d(nullptr, image.get(), nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    commande(dlg, 2090);  // "90°"
    commande(dlg, IDOK);
  }));
  d.Execdialog(nullptr);
  afficher_l_angle_de_rotation_en_radian = avant;
  ASSERT_FALSE(angles.empty());
  EXPECT_NEAR(angles.back(), std::numbers::pi / 2, 1e-12);
}

// The owner's redraw after a turn goes without the wait cursor while the
// preference shows it (the switch is back afterwards), and with the switch
// as it was otherwise.
bool g_curseur_au_dessin = true;

class ProprietaireDeLaRotation : public Twindow {
 public:
  ProprietaireDeLaRotation() : Twindow(nullptr) { create("proprietaire", 0, 0, 200, 160, false, false, nullptr, -1); }
  void Paint(HDC, PAINTSTRUCT&) override { vus.push_back(g_curseur_au_dessin); }
  std::vector<bool> vus;
};

TEST_F(ReglagesDialogues, TheOwnersRedrawAfterATurnShowsNoWaitCursor) {
  const auto installe = curseur_au_dessin_installe;
  const LongBool preference = trec_pref.bool_check_afficher_le_curseur_d_attente;
  curseur_au_dessin_installe = [] { return &g_curseur_au_dessin; };
  for (const LongBool attente : {LongBool(-1), LongBool(0)}) {
    trec_pref.bool_check_afficher_le_curseur_d_attente = attente;
    g_curseur_au_dessin = true;
    auto* proprietaire = new ProprietaireDeLaRotation();  // freed with its window
    const HWND h = proprietaire->hwindow;
    auto image = image_de(8, 6);
    {
      TRotation_d_image d(proprietaire, image.get(), nullptr);
      platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
        platform::run_until_idle();
        proprietaire->vus.clear();
        commande(dlg, 2090);  // "90°"
        EXPECT_FALSE(proprietaire->vus.empty()) << attente;
        for (bool v : proprietaire->vus) EXPECT_EQ(v, attente == 0) << attente;
        EXPECT_TRUE(g_curseur_au_dessin) << attente;
        commande(dlg, IDOK);
      }));
      d.Execdialog(h);
    }
    DestroyWindow(h);
  }
  curseur_au_dessin_installe = installe;
  trec_pref.bool_check_afficher_le_curseur_d_attente = preference;
}

TEST_F(ReglagesDialogues, TheResizeDialogKeepsTheProportion) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf24bit);
  b->SetSize(400, 200);
  T_Proportion_Dialog d(nullptr, b->Handle());
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    commande(dlg, 2050);  // "50 %"
    EXPECT_EQ(d.deux_bouton_abscise->value, 200);
    EXPECT_EQ(d.deux_bouton_ordonne->value, 100);
    EXPECT_EQ(texte(dlg, 400), "50%");
    // The width mode shows its controls and the size its edit gives (the
    // starting width), not the percentage's; back to the percentage, 50 %.
    cliquer(dlg, 601);
    EXPECT_TRUE(visible(dlg, 700));
    EXPECT_TRUE(visible(dlg, 800));
    EXPECT_FALSE(visible(dlg, 300));
    EXPECT_EQ(d.deux_bouton_abscise->value, 400);
    EXPECT_EQ(d.deux_bouton_ordonne->value, 200);
    cliquer(dlg, 600);
    EXPECT_FALSE(visible(dlg, 700));
    EXPECT_EQ(d.deux_bouton_abscise->value, 200);
    EXPECT_EQ(d.deux_bouton_ordonne->value, 100);
    // A free width: the timer's watch gives the height and the free mode.
    SetWindowTextA(d.num_elise_sent_sert_horizontal->hwindow, "300");
    d.Surveiller_les_valeurs_libres();
    EXPECT_EQ(d.num_elise_sent_sert_vertical->Get_num_value(), 150);
    EXPECT_FALSE(d.radio_proportion->GetCheck());
    SetWindowTextA(d.num_elise_sent_sert_vertical->hwindow, "100");
    d.Surveiller_les_valeurs_libres();
    EXPECT_EQ(d.num_elise_sent_sert_horizontal->Get_num_value(), 200);
    EXPECT_EQ(d.num_edit_horizontal->MaxValue, 400) << "the width edit stops at the starting width";
    commande(dlg, IDOK);
  }));
  d.Execdialog(nullptr);
  EXPECT_EQ(reglage_proportion.methode, TTR_Elise_redimentionne);
  EXPECT_EQ(reglage_proportion.largeur, 200);
  EXPECT_EQ(reglage_proportion.hauteur, 100);
}

TEST_F(ReglagesDialogues, TheCentreMarksOptionsAreKeptAndExcludeEachOther) {
  const Trec_centre_on_plot avant = Rec_centre_on_plot;
  const COLORREF couleur_avant = couleur_sur_les_centres;
  Rec_centre_on_plot = Trec_centre_on_plot{};
  {
    TCentre_On_Plot d(nullptr);
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
      platform::run_until_idle();
      EXPECT_TRUE(d.check_en_couleur->GetCheck());
      cliquer(dlg, 1002);  // already checked: unchecked, and Multi-couleur stays clear
      EXPECT_FALSE(d.check_en_couleur->GetCheck());
      EXPECT_FALSE(d.check_multicouleur->GetCheck());
      cliquer(dlg, 1003);
      EXPECT_FALSE(visible(dlg, 1005)) << "no colour button with several colours";
      cliquer(dlg, 1001);
      EXPECT_TRUE(d.radio_Placer_des_guides->GetCheck());
      EXPECT_FALSE(d.radio_mini_guide->GetCheck());
      // The colour chooser's answer is the marks' colour, shown by the button.
      SendMessageA(dlg, WMP_SET_PAINTURE_CONTROL, 1005, LPARAM(RGB(10, 20, 30)));
      EXPECT_EQ(d.color->get_color(), RGB(10, 20, 30));
      EXPECT_EQ(couleur_sur_les_centres, RGB(10, 20, 30));
      commande(dlg, IDOK);
    }));
    d.Execdialog(nullptr);
  }
  {
    TCentre_On_Plot d(nullptr);
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
      platform::run_until_idle();
      EXPECT_TRUE(d.check_multicouleur->GetCheck()) << "the last OK's choices come back";
      EXPECT_NE(Rec_centre_on_plot.radio_Placer_des_guides, 0);
      commande(dlg, IDCANCEL);
    }));
    d.Execdialog(nullptr);
  }
  Rec_centre_on_plot = avant;
  couleur_sur_les_centres = couleur_avant;
}

// The colour chooser's answer to the bands dialog is the bands' colour and
// stays the rotation window's background colour for the rest of the run.
TEST_F(ReglagesDialogues, TheBandsColourChosenIsKeptAndSharedWithTheRotationWindow) {
  const COLORREF avant = couleur_des_bandes_et_du_fond;
  auto image = image_de(10, 8);
  {
    TRay_Bitmap_Dialog d(nullptr, image.get());
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
      platform::run_until_idle();
      EXPECT_EQ(d.color->get_color(), avant);
      SendMessageA(dlg, WMP_SET_PAINTURE_CONTROL, WPARAM(GetDlgItem(dlg, 1002)), LPARAM(RGB(10, 20, 30)));
      EXPECT_EQ(d.color->get_color(), RGB(10, 20, 30));
      commande(dlg, IDOK);
    }));
    d.Execdialog(nullptr);
  }
  TFastBitmap2 f;
  f.Copy(image->BitMap.get());
  EXPECT_EQ(f.GetPixel(0, 5), RGB(10, 20, 30)) << "the left band in the colour chosen";
  auto autre = image_de(8, 6);
  TRotation_d_image r(nullptr, autre.get(), nullptr);
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND dlg) {
    platform::run_until_idle();
    EXPECT_EQ(r.color->get_color(), RGB(10, 20, 30));
    EXPECT_EQ(texte(dlg, 1600).rfind("#0A141E", 0), 0u) << texte(dlg, 1600);
    commande(dlg, IDCANCEL);
  }));
  r.Execdialog(nullptr);
  couleur_des_bandes_et_du_fond = avant;
}

}  // namespace
