// The title bars the frame makes over its panels: each one's class,
// colours, picture and close command, and the close command reaching the
// drawing window from the bubble and from the picture's one-item menu.

#include <gtest/gtest.h>

#include <iterator>  // size
#include <map>
#include <string>
#include <vector>

#include "foundation/trec_pref.h"  // the large-screen preference
#include "bitmap/forme_bitmap.h"   // Tforme_TBitMap
#include "dialogs/ligne_d_etat_temoin.h"  // MessagesDeLaLigneDEtat
#include "foundation/uregedit.h"  // RegGetPrivateProfileString
#include "platform/vcl/graphics.h"  // TBitmap
#include "framework/wbase.h"      // FindWindow
#include "mesure_fixture.h"
#include "panels/panel_delimitateur.h"  // Largeur_des_separateurs
#include "panels/panneaux_de_mesure.h"  // console_dans_le_cadre
#include "panels/panneaux_du_cadre.h"  // Creer_les_panneaux
#include "panels/panneaux_module.h"    // Terminer_le_module_des_panneaux
#include "panels/title_palette.h"
#include "platform/gdi/gdi.h"
#include "platform/win/dialogs.h"    // GetDlgItem, GetDlgItemInt
#include "platform/win/menus.h"      // GetMenuItemBitmaps, EndMenu
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/win/resources.h"  // LoadBitmapA
#include "platform/win/win.h"
#include "view/fenetre_des_calques.h"  // fenetre_des_calques
#include "platform/win/controls.h"  // BM_CLICK

namespace {

// Every pixel of a picture, row by row; empty for none.
std::vector<COLORREF> pixels(HBITMAP b) {
  std::vector<COLORREF> p;
  if (b == nullptr) return p;
  BITMAP info{};
  GetObjectA(b, sizeof info, &info);
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ a = SelectObject(mem, b);
  for (int y = 0; y < info.bmHeight; ++y)
    for (int x = 0; x < info.bmWidth; ++x) p.push_back(GetPixel(mem, x, y) & 0xFFFFFF);
  SelectObject(mem, a);
  DeleteDC(mem);
  return p;
}

class BarresDeTitre : public mesure::FenetreDeMesure {
 protected:
  void SetUp() override {
    FenetreDeMesure::SetUp();
    Creer_les_panneaux(cadre_);
    platform::run_until_idle();
    for (HWND h = GetWindow(cadre_->hwindow, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT))
      if (auto* t = dynamic_cast<twtitle_palette*>(FindWindow(h))) barres_[t->nom_libeler].push_back(t);
  }
  void TearDown() override {
    FenetreDeMesure::TearDown();
    // The frame's start-up started the panel module; later tests start it
    // themselves.
    Terminer_le_module_des_panneaux();
  }
  twtitle_palette* barre(const std::string& nom) {
    auto i = barres_.find(nom);
    return i == barres_.end() || i->second.size() != 1 ? nullptr : i->second.front();
  }
  static std::string cle(const char* nom) {
    char v[8] = {};
    RegGetPrivateProfileString("Console", nom, "", v, sizeof v);
    return v;
  }
  std::map<std::string, std::vector<twtitle_palette*>> barres_;
};

TEST_F(BarresDeTitre, EveryBarWithItsClassColoursPictureAndCloseCommand) {
  const COLORREF noir = RGB(0, 0, 0), orange = RGB(251, 156, 9), jaune = RGB(255, 255, 0);
  const struct {
    const char* nom;
    const char* classe;
    COLORREF bande, texte;
    std::int32_t fermeture, image;
  } table[] = {
      {"Arborescence", "Corva_twtitle_palette_only_color_used", RGB(0, 255, 0), RGB(0, 0, 255), 201, 10009},
      {"Dénomination", "Corva_twtitle_palette_only_color_used", RGB(255, 0, 0), RGB(0, 0, 255), 9509, 10009},
      {"µCompossant", "Corva_twtitle_palette_only_color_used", RGB(0, 255, 255), noir, 623, 1414},
      {"Couleurs dénombrées", "Corva_twtitle_palette_only_color_used", jaune, noir, 622, 1413},
      {"Liste des éléments", "Corva_twtitle_palette_only_color_used", RGB(249, 117, 96), noir, 620, 1408},
      {"Liste des calques", "Title_palette_add_some_fonctions_aux_calques", RGB(0, 0, 255), jaune, 782, 9706},
      {"Liste des fontes", "Corva_twtitle_palette_only_color_used", orange, noir, 621, 1407},
      {"Arc en Ciel", "Corva_twtitle_palette_only_color_used", orange, RGB(255, 0, 0), 9930, 11007},
      {"Horloge à quartz", "Corva_twtitle_palette_only_color_used", jaune, noir, 9688, 11007},
      // The caption is white without the Varlen preference (the fixture's).
      {"Historique", "Title_palette_annuler", RGB(250, 9, 128), RGB(255, 255, 255), 624, 6017},
      {"Liste Gradians", "Corva_twtitle_palette_only_color_used", RGB(0, 0, 128), RGB(255, 255, 255), 634, 9362},
      {"Attributs", "Corva_twtitle_palette_only_color_used", jaune, noir, 637, 9365},
      {"True Type", "Corva_twtitle_palette_only_color_used", jaune, noir, 888, 9740},
      {"Désignation, périmètres et surface et miniatures Exif", "title_palette_perimetre", jaune, noir, 9903, 10014},
      {"Liste des Actions", "Title_action", orange, noir, 62, 9745},
      {"Les Pictogrammes", "Corva_twtitle_palette_only_color_used", orange, noir, 25, 9779},
      {"Textures", "Corva_twtitle_palette_only_color_used", orange, noir, 31, 9745},
      {"Cotations", "Corva_twtitle_palette_only_color_used", orange, noir, 23, 9288},
      {"Gradians", "Corva_twtitle_palette_only_color_used", orange, noir, 9409, 10001},
      {"160 couleurs", "Corva_twtitle_palette_only_color_used", orange, noir, 9517, 10001},
      {"Divadudidiv", "Title Palette chrome", orange, noir, 9545, 0},
  };
  EXPECT_EQ(barres_.size(), std::size(table));
  for (const auto& r : table) {
    SCOPED_TRACE(r.nom);
    twtitle_palette* t = barre(r.nom);
    ASSERT_NE(t, nullptr) << "missing or made twice";
    EXPECT_EQ(t->GetClassName(), r.classe);
    EXPECT_EQ(t->couleur, r.bande);
    EXPECT_EQ(t->une_couleur_fonte, r.texte);
    EXPECT_EQ(t->valeur_fermeture, r.fermeture);
    HBITMAP attendue = r.image != 0 ? LoadBitmapA(nullptr, MAKEINTRESOURCEA(r.image)) : nullptr;
    EXPECT_EQ(r.image != 0, attendue != nullptr) << "picture " << r.image << " is not drawn";
    EXPECT_EQ(pixels(t->handle_bitmap_bitmap), pixels(attendue));
    if (attendue != nullptr) DeleteObject(attendue);
  }
}

// The hue wheel's census quantises each sampled channel to the nearest
// multiple of 48, a half going to the even multiple: 120 (2.5 x 48) and 96
// are one colour, 24 (0.5 x 48) and 0 another; 72 (1.5 x 48) becomes 96.
TEST_F(BarresDeTitre, TheColourCensusRoundsHalvesToEven) {
  twtitle_palette* t = barre("Divadudidiv");
  ASSERT_NE(t, nullptr);
  MoveWindow(t->hwindow, 0, 0, 200, 20, TRUE);  // its panel may be switched off
  MessagesDeLaLigneDEtat ligne;
  TStatus_line_service* avant = status_line_service;
  status_line_service = &ligne;
  const struct {
    std::vector<COLORREF> echantillons;  // the pixels at x = 0, 4, 8...
    std::string dit;
  } cas[] = {
      {{RGB(120, 0, 0), RGB(96, 0, 0)}, "1 Pixel colorié in "},
      {{RGB(24, 0, 0), RGB(0, 0, 0)}, "1 Pixel colorié in "},
      {{RGB(72, 0, 0), RGB(96, 0, 0), RGB(120, 0, 0)}, "1 Pixel colorié in "},
      {{RGB(168, 0, 0), RGB(192, 0, 0)}, "1 Pixel colorié in "},
      {{RGB(120, 0, 0), RGB(144, 0, 0)}, "2 Pixels coloriés en "},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.dit);
    calque()->FreeAll();
    auto* bm = new TBitmap;
    bm->SetSize(std::int32_t(c.echantillons.size()) * 4, 1);
    for (std::size_t k = 0; k < c.echantillons.size(); ++k)
      for (int x = 0; x < 4; ++x) bm->Canvas()->SetPixels(std::int32_t(k) * 4 + x, 0, TColor(c.echantillons[k]));
    calque()->metalist::insert(new Tforme_TBitMap(0, 0, 1440, 1440, bm, 0, "", 12, "Arial", 0, ""));
    ligne.messages_et_temps.clear();
    RECT r{};
    GetClientRect(t->hwindow, &r);
    SendMessageA(t->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right - 30, 8));
    SendMessageA(t->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(r.right - 30, 8));
    ASSERT_EQ(ligne.messages_et_temps.size(), 1u);
    EXPECT_EQ(ligne.messages_et_temps[0].first, c.dit);
  }
  calque()->FreeAll();
  status_line_service = avant;
}

// The texture and pictogram columns: their commands (the ribbon's panel
// buttons and the menu items) switch them, and so do their bars' bubbles
// and the "Fermer le pannneau" item of their pictures' menus; the bubble
// says "Fermeture d'un panneau" for a while.
TEST_F(BarresDeTitre, TextureAndPictogramCloseCommandsSwitchTheirColumns) {
  const struct {
    const char* nom;
    WPARAM commande;
    const char* interrupteur;
  } cas[] = {{"Textures", 31, "Panneau Textures"}, {"Les Pictogrammes", 25, "Panneau Pictogrammes"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    twtitle_palette* t = barre(c.nom);
    ASSERT_NE(t, nullptr);
    const std::string avant = cle(c.interrupteur) == "Oui" ? "Oui" : "Non";
    const std::string apres = avant == "Oui" ? "Non" : "Oui";
    SendMessageA(Disque_window->hwindow, WM_COMMAND, c.commande, 0);
    platform::run_until_idle();
    EXPECT_EQ(cle(c.interrupteur), apres) << "the command";
    MoveWindow(t->hwindow, 0, 0, 200, 22, FALSE);
    {
      // The bubble says so in the element-type field, 3.2 s in black.
      LigneDEtatTemoin temoin;
      SendMessageA(t->hwindow, WM_LBUTTONDOWN, 0, LPARAM(MAKELPARAM(200 - 12, 10)));
      platform::run_until_idle();
      ASSERT_FALSE(temoin.ligne.messages.empty());
      EXPECT_EQ(temoin.ligne.messages.back().texte, "Fermeture d'un panneau");
      EXPECT_EQ(temoin.ligne.messages.back().duree, 3200);
      EXPECT_EQ(temoin.ligne.messages.back().couleur, RGB(0, 0, 0));
      EXPECT_TRUE(temoin.ligne.messages.back().minute);
    }
    EXPECT_EQ(cle(c.interrupteur), avant) << "the bubble";
    SendMessageA(t->hwindow, WM_COMMAND, 9426, 0);
    platform::run_until_idle();
    EXPECT_EQ(cle(c.interrupteur), apres) << "Fermer le pannneau";
    SendMessageA(Disque_window->hwindow, WM_COMMAND, c.commande, 0);
    platform::run_until_idle();
    EXPECT_EQ(cle(c.interrupteur), avant);
  }
}

// The layer super-menu's commands that change the drawing record their undo
// steps with the texts the user reads in the undo list.
TEST_F(BarresDeTitre, LayerCommandsRecordTheirUndoLabels) {
  auto* t = dynamic_cast<twtitle_palette_add_some_fonctions_aux_calques*>(barre("Liste des calques"));
  ASSERT_NE(t, nullptr);
  const struct {
    std::int32_t commande;
    const char* libelle;
  } cas[] = {{93, "Cconvertir les courbes de B\xC3\xA9zier en segment"}, {1002, "Effacer ce calque"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.commande);
    carre(1440, 1440, 1440);
    Tannuler_list* l = dessin()->annuler_liste.get();
    const std::int32_t avant = l != nullptr ? l->count() : 0;
    t->Commande_de_calque(c.commande);
    platform::run_until_idle();
    l = dessin()->annuler_liste.get();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->count(), avant + 1);
    const std::string libelle = l->at(l->count() - 1)->ce_nom_de_l_element_annuler;
    EXPECT_NE(libelle.find(c.libelle), std::string::npos) << libelle;
  }
  EXPECT_EQ(calque()->count(), 0) << "Effacer ce calque empties the layer";
}

// "Déplacer ces calques selon une translation..." of the layer bar: the
// count box is greyed until "Répéter n fois :" is checked, "Négation des
// distances" turns both distances round, and OK moves every element of
// every layer by the distances in millimetres, as one undo step.
TEST_F(BarresDeTitre, TheLayerTranslationDialogMovesEveryLayer) {
  auto* t = dynamic_cast<twtitle_palette_add_some_fonctions_aux_calques*>(barre("Liste des calques"));
  ASSERT_NE(t, nullptr);
  const TTransfert_translation gardee = transfert_translation;
  transfert_translation = TTransfert_translation{};
  Tforme_dessin* a = carre(1440, 1440, 1440);
  dessin()->list_calque->Add(new TCalque("B"));
  dessin()->index_actif = 1;
  Tforme_dessin* b = carre(5000, 5000, 1440);
  const TRect ra = a->rect, rb = b->rect;
  Tannuler_list* l = dessin()->annuler_liste.get();
  const std::int32_t etapes = l != nullptr ? l->count() : 0;
  bool grise_a_l_ouverture = false, grise_coche = true;
  int apres_negation_h = 0, apres_negation_v = 0;
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    platform::run_until_idle();
    grise_a_l_ouverture = !IsWindowEnabled(GetDlgItem(d, 1003));
    SendMessageA(GetDlgItem(d, 1002), BM_CLICK, 0, 0);
    platform::run_until_idle();
    grise_coche = !IsWindowEnabled(GetDlgItem(d, 1003));
    SendMessageA(GetDlgItem(d, 1002), BM_CLICK, 0, 0);
    SetDlgItemTextA(d, 1000, "5");
    SetDlgItemTextA(d, 1001, "-3");
    SendMessageA(d, WM_COMMAND, 1004, 0);
    BOOL ok = FALSE;
    apres_negation_h = int(GetDlgItemInt(d, 1000, &ok, TRUE));
    apres_negation_v = int(GetDlgItemInt(d, 1001, &ok, TRUE));
    SetDlgItemTextA(d, 1000, "10");
    SetDlgItemTextA(d, 1001, "0");
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  SendMessageA(t->hwindow, WM_COMMAND, 105, 0);
  platform::run_until_idle();
  EXPECT_TRUE(grise_a_l_ouverture);
  EXPECT_FALSE(grise_coche);
  EXPECT_EQ(apres_negation_h, -5);
  EXPECT_EQ(apres_negation_v, 3);
  // 10 mm is 567 twips (566.93 rounded).
  EXPECT_EQ(a->rect.left, ra.left + 567);
  EXPECT_EQ(a->rect.top, ra.top);
  EXPECT_EQ(b->rect.left, rb.left + 567);
  l = dessin()->annuler_liste.get();
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->count(), etapes + 1);
  EXPECT_NE(l->at(l->count() - 1)->ce_nom_de_l_element_annuler.find("La Translation"), std::string::npos);
  EXPECT_EQ(transfert_translation.distance_horizontale, 10) << "kept for the next opening";
  // Cancel moves nothing.
  platform::script_answer(platform::ScriptedAnswer::button(IDCANCEL));
  SendMessageA(t->hwindow, WM_COMMAND, 105, 0);
  platform::run_until_idle();
  EXPECT_EQ(a->rect.left, ra.left + 567);
  // "Répéter n fois :" with 3: every element moves three times 1 mm (57
  // twips), still as one undo step.
  platform::script_answer(platform::ScriptedAnswer::run([&](HWND d) {
    platform::run_until_idle();
    SendMessageA(GetDlgItem(d, 1002), BM_CLICK, 0, 0);
    platform::run_until_idle();
    SetDlgItemTextA(d, 1000, "1");
    SetDlgItemTextA(d, 1001, "0");
    SetDlgItemTextA(d, 1003, "3");
    SendMessageA(d, WM_COMMAND, IDOK, 0);
  }));
  SendMessageA(t->hwindow, WM_COMMAND, 105, 0);
  platform::run_until_idle();
  EXPECT_EQ(a->rect.left, ra.left + 567 + 3 * 57);
  EXPECT_EQ(b->rect.left, rb.left + 567 + 3 * 57);
  EXPECT_EQ(a->rect.top, ra.top);
  EXPECT_EQ(dessin()->annuler_liste->count(), etapes + 2);
  EXPECT_NE(transfert_translation.repeter, 0) << "the repeat box is kept for the next opening";
  transfert_translation = gardee;
}

// The super-menu's commands that change the layers refill the open layer
// window, whether or not they record an undo step.
TEST_F(BarresDeTitre, LayerCommandsRefillTheLayerWindow) {
  auto* t = dynamic_cast<twtitle_palette_add_some_fonctions_aux_calques*>(barre("Liste des calques"));
  ASSERT_NE(t, nullptr);
  dessin()->list_calque->Add(new TCalque("B"));
  const auto remplir = fenetre_des_calques.remplir;
  std::int32_t remplissages = 0;
  fenetre_des_calques.remplir = [&remplissages] { ++remplissages; };
  for (std::int32_t commande : {100, 102, 1004, 1008, 1009}) {
    const std::int32_t avant = remplissages;
    t->Commande_de_calque(commande);
    EXPECT_GT(remplissages, avant) << commande;
  }
  fenetre_des_calques.remplir = remplir;
}

// The docked property console gets a column of its 272-pixel width under
// the "Arborescence" bar while it shows; hidden, or without room, it takes
// none and the bar goes.
TEST_F(BarresDeTitre, TheDockedConsoleStandsUnderTheArborescenceBar) {
  twtitle_palette* arbo = barre("Arborescence");
  ASSERT_NE(arbo, nullptr);
  // The console docked: a child of the frame (its own class lives above).
  auto* console = new Twindow(cadre_, "Console", 0, 0, 10, 10, false, false, nullptr, -1);
  SetParent(console->hwindow, cadre_->hwindow);
  ShowWindow(console->hwindow, SW_SHOW);
  console_dans_le_cadre = console;
  auto dans_le_cadre = [&](HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    ScreenToClient(cadre_->hwindow, &a);
    ScreenToClient(cadre_->hwindow, &b);
    return RECT{a.x, a.y, b.x, b.y};
  };
  const std::int32_t gauche = Disposer_les_panneaux_de_mesure(1200, 30, 800, 1200, 0);
  EXPECT_TRUE(IsWindowVisible(arbo->hwindow));
  const RECT b = dans_le_cadre(arbo->hwindow), c = dans_le_cadre(console->hwindow);
  EXPECT_EQ(b.right - b.left, 272);
  EXPECT_EQ(b.top, 30);
  EXPECT_EQ(b.bottom, c.top);
  EXPECT_EQ(c.left, b.left);
  EXPECT_EQ(c.right - c.left, 272);
  EXPECT_EQ(c.bottom, 800);
  EXPECT_LT(gauche, b.left);  // the next column goes left of it
  // No room: the console takes nothing, the bar hides.
  Disposer_les_panneaux_de_mesure(1200, 30, 800, 1200, 1000);
  EXPECT_FALSE(IsWindowVisible(arbo->hwindow));
  EXPECT_EQ(dans_le_cadre(console->hwindow).right - dans_le_cadre(console->hwindow).left, 0);
  // Hidden: no column at all.
  ShowWindow(console->hwindow, SW_HIDE);
  EXPECT_EQ(Disposer_les_panneaux_de_mesure(1200, 30, 800, 1200, 0), gauche + 272 + Largeur_des_separateurs());
  EXPECT_FALSE(IsWindowVisible(arbo->hwindow));
  console_dans_le_cadre = nullptr;
  DestroyWindow(console->hwindow);
}

}  // namespace

namespace {
// Catches the menu each title bar opens, before the menu loop shows it.
WNDPROC procedure_de_la_barre = nullptr;
HMENU menu_ouvert = nullptr;
LRESULT espion_du_menu(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_INITMENUPOPUP && menu_ouvert == nullptr) menu_ouvert = reinterpret_cast<HMENU>(w);
  return CallWindowProcA(procedure_de_la_barre, h, m, w, l);
}
}  // namespace

// On a large screen the layer super-menu and the perimeter bar's menu are
// pictures of their texts, their sub-menus too.
static int en_texte_clair(HMENU m) {
  int n = 0;
  for (int i = 0; i < GetMenuItemCount(m); ++i) {
    UINT etat = GetMenuState(m, UINT(i), MF_BYPOSITION);
    if (etat & MF_POPUP) etat &= 0xFF;  // a sub-menu's item count is in the high byte
    if ((etat & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) == 0) ++n;
    if (HMENU s = GetSubMenu(m, i)) n += en_texte_clair(s);
  }
  return n;
}

TEST_F(BarresDeTitre, OnALargeScreenTheBarsMenusArePictures) {
  dessin()->list_calque->Add(new TCalque("B"));
  const auto avant = trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k;
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  const struct {
    const char* barre;
    std::int32_t x_depuis_la_droite;
  } cas[] = {{"Liste des calques", 30}, {"Désignation, périmètres et surface et miniatures Exif", 28}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.barre);
    twtitle_palette* t = barre(c.barre);
    ASSERT_NE(t, nullptr);
    menu_ouvert = nullptr;
    procedure_de_la_barre = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(t->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_du_menu)));
    int articles = 0, en_texte = -1;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
      if (menu_ouvert != nullptr) {
        articles = GetMenuItemCount(menu_ouvert);
        en_texte = en_texte_clair(menu_ouvert);
      }
      EndMenu();
    }));
    RECT r{};
    GetClientRect(t->hwindow, &r);
    SendMessageA(t->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right - c.x_depuis_la_droite, 8));
    platform::run_until_idle();
    SetWindowLongPtrA(t->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_de_la_barre));
    EXPECT_GT(articles, 2);
    EXPECT_EQ(en_texte, 0);
  }
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = avant;
}

// The layer super-menu and the perimeter bar's menu show the module's shared
// pictures (one handle for the run, never freed by a menu), opened by a click
// on their bar's button.
TEST_F(BarresDeTitre, MenusShowTheSharedPictures) {
  dessin()->list_calque->Add(new TCalque("B"));
  const struct {
    const char* barre;
    std::int32_t x_depuis_la_droite;
    UINT article;
    HBITMAP attendue;
  } cas[] = {
      {"Liste des calques", 30, 1001, Image_de_menu_partagee(9482)},
      {"Liste des calques", 30, 105, Image_de_menu_partagee(9224)},
      {"Désignation, périmètres et surface et miniatures Exif", 28, 230, Image_de_menu_partagee(121)},
      {"Désignation, périmètres et surface et miniatures Exif", 28, 102, Image_de_menu_partagee("bmp_visible")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.article));
    ASSERT_NE(c.attendue, nullptr);
    twtitle_palette* t = barre(c.barre);
    ASSERT_NE(t, nullptr);
    menu_ouvert = nullptr;
    procedure_de_la_barre = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(t->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_du_menu)));
    // Read the items while the menu is open, then close it choosing nothing.
    HBITMAP sans = nullptr, avec = nullptr;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
      if (menu_ouvert != nullptr) GetMenuItemBitmaps(menu_ouvert, c.article, MF_BYCOMMAND, &sans, &avec);
      EndMenu();
    }));
    RECT r{};
    GetClientRect(t->hwindow, &r);
    SendMessageA(t->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right - c.x_depuis_la_droite, 8));
    platform::run_until_idle();
    SetWindowLongPtrA(t->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_de_la_barre));
    EXPECT_EQ(sans, c.attendue);
    EXPECT_EQ(avec, c.attendue);
    // Still alive after the menu closed: GetObject answers for it.
    BITMAP info{};
    EXPECT_NE(GetObjectA(c.attendue, sizeof info, &info), 0);
  }
}
