// The tone-curve command of the drawing window: the first selected element
// of the active layer decides whether (and on what) the dialog opens, and
// its close records the picture's step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "dialogs/courbes_de_tons.h"
#include "dialogs/histogramme.h"  // une_window_histogramme, Compter_l_image
#include "foundation/trec_pref.h"
#include "framework/status_line.h"  // status_line_service
#include "ligne_d_etat_temoin.h"     // MessagesDeLaLigneDEtat
#include "model/font_ob2.h"          // elementlist
#include "model/noeuds_chemin.h"     // TestNode
#include "model/tforme_dessin.h"
#include "foundation/u_fast_bitmap.h"
#include "platform/vcl/graphics.h"
#include "support/canvas.h"  // Toile
#include "framework/message_box.h"  // LoadString
#include "framework/wcontrol.h"     // Tcontrol
#include "platform/win/controls.h"  // SBS_VERT, BM_CLICK
#include "dialogues_attributs_fixture.h"

namespace {

class CourbesDeTons : public attributs::DialoguesAttributs {
 protected:
  // A 4 x 3 picture appended to the active layer; its index.
  std::int32_t poser_une_image() {
    auto* b = new TBitmap();
    b->SetPixelFormat(pf24bit);
    b->SetSize(4, 3);
    TFastBitmap2 f;
    f.Copy(b);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) f.SetPixel(x, y, RGB(40 * x, 60 * y, 100));
    actif().metalist::insert(new Tforme_TBitMap(0, 0, 1000, 1000, b, 0, "", 12, "Arial", 0, ""));
    return actif().count() - 1;
  }
  void selectionner(std::initializer_list<std::int32_t> indices) {
    actif().vide_selection();
    for (std::int32_t i : indices) actif().Ajoute_un_index(i);
  }
};

TEST_F(CourbesDeTons, TheLastSelectedElementDecidesTheFlavour) {
  // The selection runs from the top-most element down: squares 0 to 2,
  // the picture, one more square on top.
  const std::int32_t image = poser_une_image();
  actif().metalist::insert(document::carre(20000, 1000, 2000));
  const std::int32_t carre_dessus = actif().count() - 1;
  TColorimetrie_Dialog_Ancetre* avant = Colorimetrie_dialogue;
  selectionner({0, image});  // the picture first, a square last: nothing opens
  ASSERT_EQ(actif().first_selection(), actif().forme(image));
  ASSERT_NE(actif().last_selection(), actif().forme(image));
  commande(729);
  pomper();
  EXPECT_EQ(Colorimetrie_dialogue, avant);

  selectionner({image, carre_dessus});  // a square first, the picture last
  ASSERT_EQ(actif().last_selection(), actif().forme(image));
  commande(729);
  pomper();
  ASSERT_NE(Colorimetrie_dialogue, nullptr);
  ASSERT_NE(dynamic_cast<TColorimetrie_Dialog_Bitmap*>(Colorimetrie_dialogue), nullptr);
  EXPECT_EQ(static_cast<TColorimetrie_Dialog_Bitmap*>(Colorimetrie_dialogue)->une_image, actif().forme(image));
  const std::int32_t pas = etapes();
  SendMessageA(Colorimetrie_dialogue->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
  EXPECT_EQ(etapes(), pas + 1);
}

// Every channel radio and check box of the dialog has its bubble text.
TEST_F(CourbesDeTons, EachChannelAndOptionOfTheDialogHasItsHelpBubble) {
  selectionner({poser_une_image()});
  commande(729);
  pomper();
  ASSERT_NE(Colorimetrie_dialogue, nullptr);
  const TColorimetrie_Dialog_Ancetre& d = *Colorimetrie_dialogue;
  const struct {
    const Tcontrol* c;
    std::int32_t aide;
  } cas[] = {{d.radio_tous, 6367}, {d.Radio_rouge, 6364}, {d.radio_vert, 6365}, {d.radio_bleu, 6366},
             {d.Check_graduation, 6368}, {d.check_synchrone, 6436}, {d.check_simultaner, 6437}};
  for (const auto& k : cas) {
    EXPECT_EQ(k.c->son_help, k.aide);
    char t[256] = {};
    EXPECT_GT(LoadString(std::uint16_t(k.c->son_help), t, sizeof t), 0) << k.aide;
    EXPECT_EQ(std::string(t).rfind("[703]Colorimétrie|", 0), 0u) << t;
  }
  char t[256] = {};
  LoadString(6437, t, sizeof t);
  EXPECT_EQ(std::string(t), "[703]Colorimétrie|Simultané : déplacer tous les points à la fois.|");
  SendMessageA(Colorimetrie_dialogue->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
}

// The two sliders move the middle nodes of the chosen curves: the upright
// one their height, the one under the box their abscissa, each as
// 256 − position; a curve not chosen stays.
TEST_F(CourbesDeTons, TheSlidersMoveTheMiddleNodesOfTheChosenCurves) {
  selectionner({poser_une_image()});
  commande(729);
  pomper();
  ASSERT_NE(Colorimetrie_dialogue, nullptr);
  TColorimetrie_Dialog_Ancetre& d = *Colorimetrie_dialogue;
  TVisu_Spline& v = *d.Visu_spline;
  const HWND dlg = d.hwindow;
  // Red alone.
  SendMessageA(GetDlgItem(dlg, 501), BM_CLICK, 0, 0);
  pomper();
  ASSERT_TRUE(d.Radio_rouge->GetCheck());
  const TestNode* bleu = v.courbe(3)->elements->noeud(1);
  const TPoint bleu_avant{bleu->x, bleu->y};
  const HWND haut = d.Slider_de_positionnement_vertical->hwindow, bas = d.Slider_de_positionnement_horizontal->hwindow;
  const UINT message_haut = (GetWindowLongA(haut, GWL_STYLE) & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  const UINT message_bas = (GetWindowLongA(bas, GWL_STYLE) & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  SendMessageA(dlg, message_haut, MAKEWPARAM(SB_THUMBPOSITION, 156), LPARAM(haut));
  SendMessageA(dlg, message_bas, MAKEWPARAM(SB_THUMBPOSITION, 176), LPARAM(bas));
  pomper();
  for (std::int32_t i : {1, 2}) {
    EXPECT_EQ(v.courbe(1)->elements->noeud(i)->y, 100) << i;
    EXPECT_EQ(v.courbe(1)->elements->noeud(i)->x, 80) << i;
  }
  EXPECT_EQ(bleu->x, bleu_avant.x);
  EXPECT_EQ(bleu->y, bleu_avant.y);
  EXPECT_EQ(etat_des_courbes, 4);
  SendMessageA(dlg, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
}

// "Annuler" gives back the picture of the opening and keeps the dialog;
// the close box then records one step.
TEST_F(CourbesDeTons, CancelGivesThePictureBackAndTheDialogStays) {
  const std::int32_t i = poser_une_image();
  selectionner({i});
  auto* image = static_cast<Tforme_TBitMap*>(actif().forme(i));
  auto lire = [&] {
    TFastBitmap2 f;
    f.Copy(image->BitMap.get());
    std::vector<COLORREF> v;
    for (int y = 0; y < f.H; ++y)
      for (int x = 0; x < f.W; ++x) v.push_back(f.GetPixel(x, y));
    return v;
  };
  const auto avant = lire();
  commande(729);
  pomper();
  ASSERT_NE(Colorimetrie_dialogue, nullptr);
  const HWND dlg = Colorimetrie_dialogue->hwindow;
  SendMessageA(dlg, WM_COMMAND, 401, 0);  // "Négatif"
  pomper();
  EXPECT_NE(lire(), avant);
  SendMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
  pomper();
  EXPECT_EQ(lire(), avant);
  ASSERT_NE(Colorimetrie_dialogue, nullptr);
  EXPECT_TRUE(IsWindowVisible(dlg)) << "Cancel keeps the dialog";
  const std::int32_t pas = etapes();
  SendMessageA(dlg, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
  EXPECT_EQ(etapes(), pas + 1);
}

// The box answers the pointer as the user moves it: a node is found within
// markers of size 8 whatever the control-point size, the position read-out
// keeps to the box when the pointer leaves it, and an apply says its time
// with the cores it used.
TEST_F(CourbesDeTons, TheCurveBoxFindsNodesWithMarkersOfEightAndKeepsTheReadOutInside) {
  selectionner({poser_une_image()});
  commande(729);
  pomper();
  ASSERT_NE(Colorimetrie_dialogue, nullptr);
  TVisu_Spline& v = *Colorimetrie_dialogue->Visu_spline;
  ASSERT_NE(v.hwindow, nullptr);
  RECT client{};
  GetClientRect(v.hwindow, &client);
  MessagesDeLaLigneDEtat ligne;
  TStatus_line_service* avant = status_line_service;
  status_line_service = &ligne;
  const std::int32_t taille = trec_pref.edit_taille_point_controle;
  auto survoler = [&](int x, int y) {
    SendMessageA(v.hwindow, WM_MOUSEMOVE, 0, LPARAM(MAKELPARAM(std::uint16_t(x), std::uint16_t(y))));
  };
  const TestNode* n = v.courbe(1)->elements->noeud(1);
  const int x = n->x, y = client.bottom - n->y;  // the node in device pixels
  const struct {
    std::int32_t preference;
    int ecart;  // pixels right of the node
    bool trouve;
  } cas[] = {{2, 6, true}, {40, 6, true}, {40, 12, false}, {2, 0, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.preference << " " << c.ecart);
    trec_pref.edit_taille_point_controle = c.preference;
    ligne.messages.clear();
    survoler(x + c.ecart, y);
    EXPECT_EQ(v.on_this_plot, c.trouve);
    const bool nomme = !ligne.messages.empty() && ligne.messages.back().texte.rfind("Position [#", 0) == 0;
    EXPECT_EQ(nomme, c.trouve);
    if (c.trouve) {
      EXPECT_EQ(ligne.messages.back().texte, "Position [#1] de la courbe rouge détecté");
      EXPECT_EQ(ligne.messages.back().duree, 2000);
      EXPECT_EQ(ligne.messages.back().couleur, COLORREF(0x0000FF));
    }
  }
  trec_pref.edit_taille_point_controle = taille;
  // Left of and below the box: the read-out says 0 and the bottom edge.
  survoler(-30, client.bottom + 40);
  char lu[64] = {};
  GetWindowTextA(Colorimetrie_dialogue->Static_position_des_coordonner->hwindow, lu, sizeof lu);
  EXPECT_EQ(std::string(lu), "x = 0 y = " + std::to_string(std::min<long>(100, std::lround(client.bottom / 266.0 * 100))) + " %");
  // A preset applied: the time and the cores.
  ligne.messages.clear();
  SendMessageA(Colorimetrie_dialogue->hwindow, WM_COMMAND, 401, 0);
  pomper();
  bool dit = false;
  for (const auto& m : ligne.messages)
    if (m.texte.rfind("Modification de ", 0) == 0) {
      dit = true;
      EXPECT_NE(m.texte.find("au total : "), std::string::npos) << m.texte;
      EXPECT_NE(m.texte.find(" Cœur"), std::string::npos) << m.texte;
      EXPECT_EQ(m.duree, 8000);
    }
  EXPECT_TRUE(dit);
  status_line_service = avant;
  SendMessageA(Colorimetrie_dialogue->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
}

// The box marks each node in its kind's colour whatever the drawing's
// "Point Contrôle en couleur": with it off a plain marker would be black or
// white and the nodes of the curve could not be told from the curve.
TEST_F(CourbesDeTons, TheBoxMarksTheNodesInTheirKindColoursWhateverThePreference) {
  selectionner({poser_une_image()});
  commande(729);
  pomper();
  ASSERT_NE(Colorimetrie_dialogue, nullptr);
  TVisu_Spline& v = *Colorimetrie_dialogue->Visu_spline;
  RECT client{};
  GetClientRect(v.hwindow, &client);
  ASSERT_GT(client.right, 0);
  const LongBool couleurs = trec_pref.Pt_Ctrl_couleur;
  for (const LongBool pref : {LongBool(-1), LongBool(0)}) {
    SCOPED_TRACE(pref);
    trec_pref.Pt_Ctrl_couleur = pref;
    test_support::Toile ecran(client.right, client.bottom);
    PAINTSTRUCT ps{};
    v.Paint(ecran.dc(), ps);
    // The middle nodes (the end nodes sit under the box's frame).
    for (std::int32_t i : {1, 2}) {
      TestNode* n = v.courbe(1)->elements->noeud(i);
      ASSERT_NE(n, nullptr);
      EXPECT_EQ(ecran.at(n->x, client.bottom - n->y), n->get_color()) << "node " << i;
    }
  }
  trec_pref.Pt_Ctrl_couleur = couleurs;
  SendMessageA(Colorimetrie_dialogue->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
}

// The guide under the pointer takes the colour of what the last move
// concerned: cyan away from every node, the curve's own colour over one.
TEST_F(CourbesDeTons, TheGuideUnderThePointerIsCyanAwayFromTheNodesAndTheCurvesColourOverOne) {
  selectionner({poser_une_image()});
  commande(729);
  pomper();
  ASSERT_NE(Colorimetrie_dialogue, nullptr);
  TVisu_Spline& v = *Colorimetrie_dialogue->Visu_spline;
  RECT client{};
  GetClientRect(v.hwindow, &client);
  ASSERT_GT(client.right, 60);
  const TestNode* n = v.courbe(1)->elements->noeud(1);  // red, a third of the way
  const struct {
    POINT p;  // client pixels
    COLORREF guide;
  } cas[] = {{{20, 30}, RGB(0, 255, 255)}, {{n->x, client.bottom - n->y}, RGB(255, 0, 0)}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
    POINT ecran_p = c.p;
    ClientToScreen(v.hwindow, &ecran_p);
    SetCursorPos(ecran_p.x, ecran_p.y);
    SendMessageA(v.hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(std::uint16_t(c.p.x), std::uint16_t(c.p.y)));
    test_support::Toile ecran(client.right, client.bottom);
    PAINTSTRUCT ps{};
    v.Paint(ecran.dc(), ps);
    // The upright arm of the cross hair, above the pointer and its node.
    bool vu = false;
    for (int y = 3; y < c.p.y - 10; ++y) {
      const COLORREF k = ecran.at(c.p.x, y);
      if (k == RGB(255, 255, 255)) continue;
      EXPECT_EQ(k, c.guide) << "row " << y;
      vu = vu || k == c.guide;
    }
    EXPECT_TRUE(vu);
  }
  SendMessageA(Colorimetrie_dialogue->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
}

// The histogram window, open on the picture, counts the picture as the
// curves leave it, not as it was when the window took it.
TEST_F(CourbesDeTons, TheOpenHistogramCountsThePictureTheCurvesGive) {
  const std::int32_t i = poser_une_image();
  selectionner({i});
  auto* image = static_cast<Tforme_TBitMap*>(actif().forme(i));
  commande(42);  // the histogram
  pomper();
  ASSERT_NE(une_window_histogramme, nullptr);
  auto comptes_de_l_image = [&] {
    TFastBitmap2 f;
    f.Copy(image->BitMap.get());
    Tcomptes_histogramme n;
    Compter_l_image(f, 1, n);
    return n;
  };
  const Tcomptes_histogramme ouverture = comptes_de_l_image();
  commande(729);
  pomper();
  ASSERT_NE(Colorimetrie_dialogue, nullptr);
  SendMessageA(Colorimetrie_dialogue->hwindow, WM_COMMAND, 401, 0);  // "Négatif"
  pomper();
  const Tcomptes_histogramme maintenant = comptes_de_l_image();
  ASSERT_NE(std::memcmp(maintenant.tab_bleu, ouverture.tab_bleu, sizeof ouverture.tab_bleu), 0);
  EXPECT_EQ(std::memcmp(une_window_histogramme->comptes.tab_rouge, maintenant.tab_rouge, sizeof maintenant.tab_rouge), 0);
  EXPECT_EQ(std::memcmp(une_window_histogramme->comptes.tab_bleu, maintenant.tab_bleu, sizeof maintenant.tab_bleu), 0);
  SendMessageA(Colorimetrie_dialogue->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
  SendMessageA(une_window_histogramme->hwindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
}

}  // namespace
