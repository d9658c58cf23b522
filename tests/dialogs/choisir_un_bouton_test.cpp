// The flow-chart button dialog: a library of two families read through the
// native reader, a button inserted under a downward connector, connector
// arrows out of a selected button, recolouring, a missing library, and the
// open state kept in the settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "dialogs/choisir_un_bouton.h"
#include "foundation/uregedit.h"
#include "model/col_plan.h"
#include "model/rendu_state.h"
#include "model/tforme_dessin.h"
#include "placement_fixture.h"
#include "platform/vcl/graphics.h"
#include "platform/win/clipboard.h"
#include "platform/win/modal_loop.h"  // script_answer
#include "support/temp_folder.h"

namespace attributs {
namespace {

// Writes a small button library to disk, opens the dialog on it, drives the dialog with window
// messages and checks the active layer. Command 811 toggles the dialog, so the fixture opens and
// closes it with the same command. Control 100 lists the families and control 101 is the preview,
// which draws 30 drawing units per pixel. The message queue is pumped after clicks, before their
// effects on the layer, the undo steps or the settings are read. The path of the library and the
// dialog pointer are globals shared with the dialog code.
TBitmap* image(int w, int h, COLORREF c) {
  auto* b = new TBitmap;
  b->SetPixelFormat(pf24bit);
  b->SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b->Canvas()->SetPixels(x, y, c);
  return b;
}

class BoutonsOrganigramme : public PlacementFixture {
 protected:
  // The base fixture comes first because the active layer used here belongs to it. The path of the
  // library must be set before a test opens the dialog.
  void SetUp() override {
    PlacementFixture::SetUp();
    installer_la_forme_bitmap_lue();
    actif().vide_selection();
    dossier_ = test_support::make_temp_folder("boutons");
    // The library: two families, one button each, at (300, 300)-(1500, 900).
    tcol_plan bibliotheque;
    // Drops whatever layers a new drawing starts with, so the list holds just the two families and
    // their indexes are 0 and 1.
    bibliotheque.list_calque->Clear();
    for (const char* famille : {"Décisions", "Traitements"}) {
      auto* c = new TCalque(famille);
      auto* b = new Tforme_TBitMap(300, 300, 1500, 900, image(40, 20, RGB(200, 40, 40)), 0, "", 12, "Arial", 0, "");
      b->Enregister_un_fichier_temporaire();
      c->metalist::insert(b);
      bibliotheque.list_calque->Add(c);
    }
    bibliotheque.index_actif = 0;
    fichier_des_boutons = dossier_ + "/boutonato.ato";
    TArguments_export_ato a;
    a.nom_de_fichier = fichier_des_boutons;
    // The format flag is global: its value is kept here, forced to false for this one save, then
    // put back after the save succeeds.
    const bool binaire = ecriture_binaire;
    ecriture_binaire = false;
    ASSERT_TRUE(Enregistrer_dans_un_fichier(bibliotheque, fichier_des_boutons, a));
    ecriture_binaire = binaire;
  }
  // 811 is sent only while the dialog exists, since otherwise it would open one. The pending
  // messages run before the base fixture takes its windows down.
  void TearDown() override {
    if (dialogue_des_boutons != nullptr) commande(811);
    pomper();
    fichier_des_boutons.clear();
    PlacementFixture::TearDown();
  }
  // Returns null when no dialog came up. Called while the dialog is open, it would close it,
  // because the command is a toggle.
  HWND ouvrir() {
    commande(811);
    pomper();
    return dialogue_des_boutons != nullptr ? dialogue_des_boutons->hwindow : nullptr;
  }
  // Packs a mouse position as mouse messages carry it, y in the high word and x in the low one:
  // point(30, 20) gives 0x0014001E.
  static LPARAM point(int x, int y) { return LPARAM((std::uint32_t(y & 0xFFFF) << 16) | std::uint32_t(x & 0xFFFF)); }
  std::string dossier_;
};

TEST_F(BoutonsOrganigramme, TheFamiliesAreListedAndAClickPlacesTheButtonBelowADownwardArrow) {
  auto* fleche = new Tforme_dessin(3000, 1000);
  fleche->elements->add_ligne(0, 800);
  fleche->calcul();
  actif().metalist::insert(fleche);
  // Emptying the selection before adding the last index leaves the arrow as the sole selected
  // element, the one the new button is placed under.
  actif().vide_selection();
  actif().Ajoute_index_dernier();

  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher l'Ordinogamme", 0), 1);
  ASSERT_EQ(SendMessageA(GetDlgItem(d, 100), LB_GETCOUNT, 0, 0), 2);
  char nom[64] = {};
  SendMessageA(GetDlgItem(d, 100), LB_GETTEXT, 1, LPARAM(nom));
  EXPECT_STREQ(nom, "Traitements");

  // The count before the click is also the index the inserted button will get, hence forme(n0)
  // below.
  const std::int32_t n0 = actif().count(), e0 = etapes();
  // The centre of the library button, (900, 600) in drawing units, falls on pixel (30, 20).
  SendMessageA(GetDlgItem(d, 101), WM_LBUTTONDOWN, MK_LBUTTON, point(900 / 30, 600 / 30));
  pomper();
  ASSERT_EQ(actif().count(), n0 + 1);
  auto* n = dynamic_cast<Tforme_TBitMap*>(actif().forme(n0));
  ASSERT_NE(n, nullptr);
  EXPECT_STREQ(n->name, "Organigramme");
  EXPECT_EQ(n->right() - n->left(), 1200) << "the library button's size";
  EXPECT_EQ(n->top(), fleche->bottom()) << "below the arrow";
  EXPECT_EQ((n->left() + n->right()) / 2, (fleche->left() + fleche->right()) / 2) << "centred on it";
  EXPECT_EQ(etapes(), e0 + 1);
  EXPECT_TRUE(etape("Insérer une image"));
  EXPECT_EQ(actif().last_selection(), n);

  // A click beside every button inserts nothing.
  SendMessageA(GetDlgItem(d, 101), WM_LBUTTONDOWN, MK_LBUTTON, point(2, 2));
  pomper();
  EXPECT_EQ(actif().count(), n0 + 1);
}

TEST_F(BoutonsOrganigramme, ThePreviewIsTheSameWhereverTheDrawingIsScrolled) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  HWND apercu = GetDlgItem(d, 101);
  // The preview painted with the drawing window's render origin at (0, 0)
  // and far from it (a scrolled drawing): the same picture.
  auto peindre = [&](TPoint origine) {
    const TPoint avant = origine_du_rendu_ecran;
    origine_du_rendu_ecran = origine;
    // UpdateWindow paints before it returns, so the paint surely runs while the chosen origin is
    // in force.
    InvalidateRect(apercu, nullptr, FALSE);
    UpdateWindow(apercu);
    // Read before the old origin is put back; afterwards the check could no longer tell whether
    // the paint had changed it.
    const TPoint apres = origine_du_rendu_ecran;
    origine_du_rendu_ecran = avant;
    EXPECT_EQ(apres.x, origine.x) << "the drawing window's origin is given back";
    EXPECT_EQ(apres.y, origine.y);
    RECT r{};
    GetClientRect(apercu, &r);
    HDC dc = GetDC(apercu);
    std::vector<COLORREF> v;
    for (int y = 0; y < r.bottom; y += 2)
      for (int x = 0; x < r.right; x += 2) v.push_back(GetPixel(dc, x, y));
    ReleaseDC(apercu, dc);
    return v;
  };
  const std::vector<COLORREF> a = peindre(TPoint{0, 0}), b = peindre(TPoint{400, 300});
  // Two empty samples would compare equal, so a preview without a client area must fail here.
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(a == b);
}

TEST_F(BoutonsOrganigramme, ArrowsLeaveTheSelectedButtonFromTheMiddleOfASide) {
  auto* b = new Tforme_TBitMap(1000, 1000, 2000, 1600, image(10, 6, 0), 0, "", 12, "Arial", 0, "");
  actif().metalist::insert(b);
  actif().vide_selection();
  actif().Ajoute_index_dernier();
  // Each start is the middle of one side of the button, x 1500 or y 1300, and each node is an
  // offset from that start. y grows downward, so 105 goes up and 102 down.
  const struct {
    std::int32_t id;
    TPoint depart, noeud;
  } cas[] = {{104, {2000, 1300}, {300, 0}},
             {103, {1000, 1300}, {-300, 0}},
             {105, {1500, 1000}, {0, -300}},
             {102, {1500, 1600}, {0, 300}}};
  for (const auto& c : cas) {
    ASSERT_TRUE(Ajouter_une_fleche_au_bouton(actif(), *b, c.id));
    auto* p = dynamic_cast<Tforme_dessin*>(actif().forme(actif().count() - 1));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->x, c.depart.x) << c.id;
    EXPECT_EQ(p->y, c.depart.y) << c.id;
    EXPECT_EQ(p->elements->noeud(1)->x, c.noeud.x) << c.id;
    EXPECT_EQ(p->elements->noeud(1)->y, c.noeud.y) << c.id;
    EXPECT_EQ(p->cotation.fin, 1) << "an arrow head at the end";
    EXPECT_EQ(actif().last_selection(), p) << "the next button goes at its end";
  }
  EXPECT_FALSE(Ajouter_une_fleche_au_bouton(actif(), *b, 106));

  // Through the dialog: one step "Placer une ligne".
  actif().vide_selection();
  // Four arrows now follow the button in the layer, so it is selected by its own index, not as the
  // last element.
  actif().Ajoute_un_index(actif().IndexOf(b));
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  // With a window and an identifier, actif tells whether that control is enabled; without
  // arguments it gives the active layer.
  EXPECT_TRUE(actif(d, 1234)) << "a bitmap is selected: it may be recoloured";
  const std::int32_t e0 = etapes();
  cliquer(d, 104);
  EXPECT_EQ(etapes(), e0 + 1);
  EXPECT_TRUE(etape("Placer une ligne"));
  EXPECT_FALSE(actif(d, 1234)) << "the new arrow holds no bitmap";
}

TEST_F(BoutonsOrganigramme, RecolouringKeepsLightnessAndGreys) {
  std::unique_ptr<TBitmap> rouge(image(2, 1, RGB(255, 0, 0)));
  rouge->Canvas()->SetPixels(1, 0, RGB(128, 128, 128));
  // Pure red has hue 0, lightness 0.5 and full saturation; turning only its hue to 120 gives pure
  // green.
  Recolorer_l_image(*rouge, 120);
  EXPECT_EQ(COLORREF(rouge->Canvas()->Pixels(0, 0)), RGB(0, 255, 0));
  EXPECT_EQ(COLORREF(rouge->Canvas()->Pixels(1, 0)), RGB(128, 128, 128)) << "no saturation, no hue";
}

// Hovering frames the button under the mouse; "Copier" of its context menu
// puts a copy of its picture on the clipboard, and the library keeps its
// own picture when the clipboard lets go of the copy.
TEST_F(BoutonsOrganigramme, HoverFramesTheButtonAndCopyLeavesTheLibraryItsPicture) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  HWND apercu = GetDlgItem(d, 101);
  auto pixel = [&](int x, int y) {
    HDC dc = GetDC(apercu);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(apercu, dc);
    return c;
  };
  // The button spans pixels 10..49 across; its frame's right side is at 50.
  UpdateWindow(apercu);
  const COLORREF fond = pixel(50, 20);
  // The frame is read back with no repaint requested, so the move itself must have drawn it.
  SendMessageA(apercu, WM_MOUSEMOVE, 0, point(30, 20));
  const COLORREF cadre = pixel(50, 20);
  EXPECT_GT(GetRValue(cadre), GetRValue(fond)) << "a half-transparent red frame";
  EXPECT_LT(GetGValue(cadre), GetGValue(fond));
  SendMessageA(apercu, WM_MOUSEMOVE, 0, point(2, 2));
  UpdateWindow(apercu);
  EXPECT_EQ(pixel(50, 20), fond) << "off every button: the preview is painted again";

  auto* bouton = dynamic_cast<Tforme_TBitMap*>(dialogue_des_boutons->Calque_montre()->forme(0));
  ASSERT_NE(bouton, nullptr);
  // The answer is queued before the right click, because the context menu takes it while that
  // message is handled.
  platform::script_answer(platform::ScriptedAnswer::menu(230));
  SendMessageA(apercu, WM_RBUTTONUP, 0, point(30, 20));
  pomper();
  ASSERT_TRUE(OpenClipboard(d));
  HBITMAP copie = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  ASSERT_NE(copie, nullptr) << "the picture is on the clipboard";
  EXPECT_NE(copie, bouton->BitMap->Handle()) << "a copy, owned by the clipboard";
  // Emptying the clipboard frees the bitmap it owns. Had the dialog handed over the library's own
  // handle, GetObjectA below would return 0.
  EmptyClipboard();
  CloseClipboard();
  BITMAP bm{};
  ASSERT_NE(GetObjectA(bouton->BitMap->Handle(), sizeof bm, &bm), 0) << "the library's picture is still there";
  EXPECT_EQ(bm.bmWidth, 40);

  // And it still gives its picture to a placed button.
  const std::int32_t n0 = actif().count();
  SendMessageA(apercu, WM_LBUTTONDOWN, MK_LBUTTON, point(30, 20));
  pomper();
  ASSERT_EQ(actif().count(), n0 + 1);
  auto* n = dynamic_cast<Tforme_TBitMap*>(actif().forme(n0));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(COLORREF(n->BitMap->Canvas()->Pixels(5, 5)), RGB(200, 40, 40));
}

TEST_F(BoutonsOrganigramme, AMissingLibraryLeavesTheListEmptyAndTheActionsInert) {
  // Changed before the dialog opens, since the library is read on opening.
  fichier_des_boutons = dossier_ + "/absente.ato";
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(dialogue_des_boutons->load_ok);
  EXPECT_EQ(SendMessageA(GetDlgItem(d, 100), LB_GETCOUNT, 0, 0), 0);
  const std::int32_t n0 = actif().count();
  SendMessageA(GetDlgItem(d, 101), WM_LBUTTONDOWN, MK_LBUTTON, point(30, 20));
  pomper();
  EXPECT_EQ(actif().count(), n0);

  // Closing from its box: forgotten, the setting back to 0.
  SendMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0);
  pomper();
  // With the pointer null, TearDown does not send 811, which would open the dialog again.
  EXPECT_EQ(dialogue_des_boutons, nullptr);
  // The default is 1 here, so an entry that was never written would fail the check.
  EXPECT_EQ(RegGetPrivateProfileInt("Attributs", "Afficher l'Ordinogamme", 1), 0);
}

}  // namespace
}  // namespace attributs
