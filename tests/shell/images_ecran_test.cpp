// The picture commands in the real program under Xvfb (SDL2 back end), on a
// small landscape picture: the quick cut-out and the masking with a drawn
// shape, the strip preview of the text-wrapping page, the resolution
// pop-up and a quarter turn, then each adjustment dialog with its preview
// (tone curves, hue / lightness / saturation, threshold, bands, margins,
// inlay, the rotation window at 30°, the resize and the centre marks), and
// the raster commands' dialogs (convolutions, edge detection, erosion by
// depth, slices, soft edges, a border of equal width).
// Each is looked at on a screenshot (kept beside a failing run, or always
// with ZIZIRE_GARDER_LES_CAPTURES set).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "dialogs/courbes_de_tons.h"  // Colorimetrie_dialogue
#include "dialogs/reglages_d_image.h"  // chrome::TDivadudidivDialog
#include "ecran_reel.h"
#include "foundation/trec_pref.h"  // the display preferences of the run
#include "framework/wbase.h"  // FindWindow
#include "io/d_deturn_html.h"  // Rec_detourage_html
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/tforme_dessin.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"  // EN_CHANGE
#include "platform/win/dialogs.h"   // SetDlgItemTextA
#include "platform/win/menus.h"
#include "platform/win/test_api.h"
#include "support/checks.h"         // REQUIRE_TOOL
#include "support/child_process.h"  // CHILD_TEST, run_screen_child, screenshot
#include "shell/unit_status.h"  // window_Status
#include "view/disque_window.h"

namespace {

using ecran_reel::Pas;

std::string dossier;
Tforme_TBitMap* photo = nullptr;
COLORREF centre_avant = 0;

TCalque& calque() { return *Disque_window->wmsg.col_dessin->calque_actif(); }

void regarder(const std::string& nom) {
  Disque_window->Invalidate();
  UpdateWindow(Disque_window->hwindow);
  platform::Surface s;
  EXPECT_TRUE(test_support::screenshot(dossier, nom, s)) << nom;
}

// A window moved right of the picture, so that the preview shows beside it.
void a_droite(HWND h) { SetWindowPos(h, nullptr, 660, 240, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); }

void commande(std::int32_t id) { PostMessageA(Disque_window->hwindow, WM_COMMAND, WPARAM(id), 0); }

// A landscape: sky fading to the horizon, a sun, green ground.
COLORREF paysage(int x, int y) {
  if ((x - 180) * (x - 180) + (y - 40) * (y - 40) < 18 * 18) return RGB(250, 210, 40);
  if (y > 110) return RGB(40, 120 + (x % 40), 50);
  return RGB(60 + y, 130 + y, 240);
}

COLORREF pixel(TBitmap* b, int x, int y) {
  TFastBitmap2 f;
  f.Copy(b);
  return f.GetPixel(x, y);
}

// The page holding the 240 x 160 picture, and the stencil when given drawn
// over it (the upper element: the first selected), both selected.
void page(Tforme_dessin* pochoir = nullptr) {
  calque().vide_selection();
  calque().DeleteAll();
  auto* b = new TBitmap;
  b->SetPixelFormat(pf24bit);
  b->SetSize(240, 160);
  {
    TFastBitmap2 f;
    f.Copy(b);
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 240; ++x) f.SetPixel(x, y, paysage(x, y));
  }
  photo = new Tforme_TBitMap(1000, 1000, 7000, 5000, b, 0, "", 12, "Arial", 0, "");
  centre_avant = pixel(photo->BitMap.get(), 120, 80);
  calque().metalist::insert(photo);
  calque().Ajoute_index_dernier();
  if (pochoir != nullptr) {
    pochoir->epaisseur = pochoir->epaisseur_went = 30;
    pochoir->calcul();
    calque().metalist::insert(pochoir);
    calque().Ajoute_index_dernier();
  }
  Disque_window->Invalidate();
}

Tforme_dessin* triangle() {
  auto* t = new Tforme_dessin(4000, 1300);
  t->elements->add_ligne(2400, 3400);
  t->elements->add_ligne(-2400, 3400);
  t->elements->add_ligne(0, 0);
  t->elements->add_poly();
  return t;
}

// A wavy line from above the picture to below it, a little left of its middle.
Tforme_dessin* coupure() {
  auto* d = new Tforme_dessin(3700, 700);
  for (TPoint p : {TPoint{400, 1200}, TPoint{-300, 2600}, TPoint{300, 3800}, TPoint{0, 4700}}) d->Add_spline(p);
  return d;
}

// A modal dialog opened by `id` on the page `preparer` lays, `montrer` run
// on it before it is looked at, then Cancel: the dialog gone.
void dialogue(std::vector<Pas>& p, const std::string& nom, std::int32_t id, std::function<void()> preparer,
              std::function<void(HWND)> montrer = {}) {
  p.push_back({nom + ": opened",
               [id, preparer] {
                 preparer();
                 commande(id);
               },
               [] { return ecran_reel::dialogue_visible() != nullptr; }});
  p.push_back({nom + ": looked at",
               [nom, montrer] {
                 HWND d = ecran_reel::dialogue_visible();
                 platform::run_until_idle();
                 if (montrer) montrer(d);
                 a_droite(d);
                 platform::run_until_idle();
                 regarder(nom);
                 SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
               },
               [] { return ecran_reel::dialogue_visible() == nullptr; }});
}

std::vector<Pas> la_marche() {
  std::vector<Pas> p;

  // The quick cut-out and the masking: the inside of the triangle keeps the
  // picture, the rest takes the page colour, the triangle goes.
  for (auto [id, nom] : {std::pair<std::int32_t, std::string>{10112, "clipper-rapidement"}, {9443, "masquer"}}) {
    p.push_back({nom, [id] {
                   page(triangle());
                   commande(id);
                 },
                 [] { return calque().count() == 1; }});
    p.push_back({nom + " looked at", [nom] {
                   regarder(nom);
                   EXPECT_EQ(pixel(photo->BitMap.get(), 120, 80), centre_avant) << nom;
                   EXPECT_EQ(pixel(photo->BitMap.get(), 5, 5), Disque_window->rec_Taille_doc.couleur) << nom;
                 },
                 nullptr});
  }

  // The text-wrapping page's settings: its preview draws the cut, one
  // stepped outline; Cancel takes it away.
  p.push_back({"strip settings", [] {
                 Rec_detourage_html.hauteur = 16;
                 page(coupure());
                 commande(838);
               },
               [] { return ecran_reel::dialogue_visible() != nullptr; }});
  p.push_back({"strip preview", [] { SendMessageA(ecran_reel::dialogue_visible(), WM_COMMAND, 500, 0); },
               [] { return calque().count() == 3; }});
  p.push_back({"strip preview looked at", [] {
                 a_droite(ecran_reel::dialogue_visible());
                 platform::run_until_idle();
                 regarder("bandes-apercu");
                 SendMessageA(ecran_reel::dialogue_visible(), WM_COMMAND, IDCANCEL, 0);
               },
               [] { return ecran_reel::dialogue_visible() == nullptr && calque().count() == 2; }});

  // The resolution presets' pop-up, then a quarter turn to the left.
  p.push_back({"resolution pop-up", [] {
                 page();
                 platform::desktop_hover(Disque_window->hwindow, 200, 120);
                 commande(866);
               },
               [] { return platform::menu_popup_window(0) != nullptr; }});
  p.push_back({"resolution pop-up looked at", [] {
                 regarder("resolutions");
                 EndMenu();
               },
               [] { return platform::menu_popup_window(0) == nullptr; }});
  p.push_back({"quarter turn", [] { commande(9195); }, [] { return photo->BitMap->Width() == 160; }});
  p.push_back({"quarter turn looked at", [] { regarder("tournee-a-gauche"); }, nullptr});

  // The tone curves (modeless): a preset that moves each channel.
  p.push_back({"tone curves", [] {
                 page();
                 commande(729);
               },
               [] { return Colorimetrie_dialogue != nullptr && IsWindowVisible(Colorimetrie_dialogue->hwindow); }});
  p.push_back({"tone curves looked at", [] {
                 platform::run_until_idle();
                 // Red lightened, green darkened, blue left: three curves.
                 TColorimetrie_Dialog_Ancetre& d = *Colorimetrie_dialogue;
                 // A preset sets the three curves alike; a drag on one
                 // channel parts them: red's middle nodes up, green's down,
                 // blue left on the diagonal.
                 TVisu_Spline& v = *d.Visu_spline;
                 v.Preset(400);
                 for (const auto& [canal, dy] : {std::pair{1, 70}, std::pair{2, -70}}) {
                   d.radio_tous->SetCheck(0);
                   for (Tradiobutton* r : {d.Radio_rouge, d.radio_vert, d.radio_bleu})
                     r->SetCheck(r == (canal == 1 ? d.Radio_rouge : d.radio_vert) ? -1 : 0);
                   for (std::int32_t i : {1, 2}) {
                     TestNode* n = v.courbe(canal)->elements->noeud(i);
                     v.un_select_deplacement = n;
                     v.index_point_deplacer = i;
                     v.Deplacer(TPoint{n->x, n->y + dy}, false, false);
                   }
                   v.un_select_deplacement = nullptr;
                   v.Recalculer();
                   v.Appliquer_le_calcul();
                 }
                 a_droite(d.hwindow);
                 InvalidateRect(d.hwindow, nullptr, TRUE);
                 Disque_window->Invalidate();
                 UpdateWindow(Disque_window->hwindow);
                 // Each of the four channel choices: "3 canaux" shows the
                 // three curves, a channel its own alone.
                 struct Choix {
                   Tradiobutton* radio;
                   WPARAM id;
                   const char* nom;
                   bool montre[3];  // red, green, blue
                 } choix[] = {{d.radio_tous, 500, "courbes-de-tons-3-canaux", {true, true, true}},
                              {d.Radio_rouge, 501, "courbes-de-tons-rouge", {true, false, false}},
                              {d.radio_vert, 502, "courbes-de-tons-vert", {false, true, false}},
                              {d.radio_bleu, 503, "courbes-de-tons-bleu", {false, false, true}}};
                 for (const Choix& k : choix) {
                   for (Tradiobutton* r : {d.radio_tous, d.Radio_rouge, d.radio_vert, d.radio_bleu})
                     r->SetCheck(r == k.radio ? -1 : 0);
                   SendMessageA(d.hwindow, WM_COMMAND, k.id, 0);
                   InvalidateRect(d.Visu_spline->hwindow, nullptr, TRUE);
                   platform::run_until_idle();
                   platform::Surface ecran;
                   if (!test_support::screenshot(dossier, k.nom, ecran)) {
                     ADD_FAILURE() << k.nom << ": no screenshot";
                     continue;
                   }
                   // The curves are smooth-edged: a pixel of a curve is
                   // tinted toward its channel (pure or blended with the
                   // white or the grid). The nodes of the curves shown carry
                   // their markers in the nodes' own colours, which are left
                   // out of the count.
                   const RECT boite = ecran_reel::client_a_l_ecran(d.Visu_spline->hwindow);
                   const int H = boite.bottom - boite.top;
                   auto au_noeud = [&](const TestNode* n, int x, int y) {
                     return std::abs(x - (boite.left + n->x)) <= 6 && std::abs(y - (boite.top + H - n->y)) <= 6;
                   };
                   auto sur_un_marqueur = [&](int x, int y) {
                     for (int c = 1; c <= 3; ++c)
                       if (k.montre[c - 1])
                         for (std::int32_t i = 0; i < v.courbe(c)->elements->count(); ++i)
                           if (au_noeud(v.courbe(c)->elements->noeud(i), x, y)) return true;
                     return false;
                   };
                   auto teinte = [](COLORREF px) {
                     const int v[3] = {GetRValue(px), GetGValue(px), GetBValue(px)};
                     for (int c = 0; c < 3; ++c) {
                       const int a = v[(c + 1) % 3], b = v[(c + 2) % 3];
                       if (v[c] >= 160 && std::abs(a - b) <= 12 && std::max(a, b) <= v[c] - 64) return c;
                     }
                     return -1;
                   };
                   int n[3] = {0, 0, 0};
                   // Two pixels in: the pink frames at the edge are no curve.
                   for (int y = boite.top + 2; y < boite.bottom - 2; ++y)
                     for (int x = boite.left + 2; x < boite.right - 2; ++x)
                       if (ecran.contains(x, y) && !sur_un_marqueur(x, y))
                         if (const int c = teinte(platform::colorref_from_pixel(ecran.get(x, y))); c >= 0) ++n[c];
                   for (int c = 0; c < 3; ++c) {
                     if (k.montre[c])
                       EXPECT_GT(n[c], 100) << k.nom << ": curve " << c << " missing";
                     else
                       EXPECT_EQ(n[c], 0) << k.nom << ": curve " << c << " shown";
                     // The middle nodes: a marker in the node's colour on a
                     // curve shown, none on a curve hidden.
                     for (std::int32_t i : {1, 2}) {
                       TestNode* m = v.courbe(c + 1)->elements->noeud(i);
                       const int x = boite.left + m->x, y = boite.top + H - m->y;
                       if (!ecran.contains(x, y)) continue;
                       const COLORREF px = platform::colorref_from_pixel(ecran.get(x, y));
                       if (k.montre[c])
                         EXPECT_EQ(px, m->get_color()) << k.nom << ": curve " << c << " node " << i << " unmarked";
                       else
                         EXPECT_NE(px, m->get_color()) << k.nom << ": curve " << c << " node " << i << " marked";
                     }
                   }
                 }
                 SendMessageA(d.hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
               },
               [] { return Colorimetrie_dialogue == nullptr || !IsWindowVisible(Colorimetrie_dialogue->hwindow); }});

  dialogue(p, "teinte-lumiere-saturation", 9670, [] { page(); }, [](HWND d) {
    if (auto* c = dynamic_cast<chrome::TDivadudidivDialog*>(FindWindow(d))) c->Appliquer(1, 1400);
  });
  dialogue(p, "seuil", 9156, [] { page(); });
  dialogue(p, "bandes", 9146, [] { page(); });
  dialogue(p, "bordures", 732, [] { page(); });
  dialogue(p, "incrustation", 9486, [] { page(triangle()); });
  dialogue(p, "rotation-30", 9147, [] { page(); }, [](HWND d) {
    SendMessageA(d, WM_COMMAND, 2030, 0);
    // Without its options the window still shows its OK and Cancel whole.
    RECT fenetre{}, ok{};
    GetWindowRect(d, &fenetre);
    GetWindowRect(GetDlgItem(d, IDOK), &ok);
    EXPECT_LE(ok.bottom, fenetre.bottom) << "OK cut by the window's edge";
    // The pointer over "Plus 5°" tells its keys on the status line.
    RECT b{};
    GetClientRect(GetDlgItem(d, 1004), &b);
    EXPECT_TRUE(platform::desktop_hover(GetDlgItem(d, 1004), b.right / 2, b.bottom / 2));
    platform::run_until_idle();
    EXPECT_EQ(window_Status->message.rfind("Maintenez la touche Ctrl pour obtenir une rotation 1°", 0), 0u)
        << window_Status->message;
  });
  dialogue(p, "redimensionner", 9989, [] { page(); });
  dialogue(p, "marques-des-centres", 9157, [] { page(triangle()); });

  // The raster commands' dialogs; those that work the picture as they go
  // show an effect on it beside them.
  dialogue(p, "convolutions-contour", 41, [] { page(); }, [](HWND d) {
    SendMessageA(GetDlgItem(d, 211), BM_CLICK, 0, 0);  // "Contour"
    SendMessageA(d, WM_COMMAND, 1000, 0);              // applied once
    EXPECT_NE(pixel(photo->BitMap.get(), 120, 80), centre_avant);
  });
  dialogue(p, "detecter-les-bords", 9013, [] { page(); }, [](HWND d) { SendMessageA(d, WM_COMMAND, 1000, 0); });
  dialogue(p, "eroder-selon", 9524, [] { page(); }, [](HWND d) {
    SendMessageA(d, WM_COMMAND, 1002, 0);  // without depth
    SetDlgItemTextA(d, 1001, "3");         // three passes, applied as typed
    SendMessageA(d, WM_COMMAND, MAKEWPARAM(1001, EN_CHANGE), LPARAM(GetDlgItem(d, 1001)));
  });
  dialogue(p, "tranches", 9027, [] { page(); });
  dialogue(p, "adoucir-les-bords", 900, [] { page(); });
  dialogue(p, "cadre-d-egale-distance", 9976, [] { page(); }, [](HWND d) {
    CheckDlgButton(d, 1003, BST_CHECKED);  // "Augmenter les bords": the count and colour shown
    SendMessageA(d, WM_COMMAND, 1003, 0);
    SetDlgItemTextA(d, 1004, "3");
  });
  return p;
}

}  // namespace

CHILD_TEST(ImagesEcran, Enfant) {
  const char* d = std::getenv("ZIZIRE_IMAGES_DIR");
  ASSERT_NE(d, nullptr);
  dossier = d;
  ecran_reel::marche() = ecran_reel::Marche{};
  ecran_reel::lancer_le_programme("PiloteImages", &ecran_reel::pilote_de_marche, 150, [] {
    trec_pref.bool_check_ne_pas_changer = -1;
    trec_pref.bool_radio_Affichage_progressif = 0;
    ecran_reel::marche().pas = la_marche();
  });
  EXPECT_EQ(ecran_reel::marche().courant, ecran_reel::marche().pas.size());
}

TEST(ImagesEcran, PictureCommandsAndAdjustmentDialogsShowUnderXvfb) {
  REQUIRE_TOOL("xvfb-run");
  test_support::run_screen_child("ImagesEcran.Enfant", "zizire-images", "ZIZIRE_IMAGES_DIR");
}
