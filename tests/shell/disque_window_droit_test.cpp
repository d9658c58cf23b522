// The right button's release (dimension dialog, node menu, context menu),
// the colour messages and rules, the original colour table, the pinch
// gesture and the extra mouse buttons, on a real headless drawing window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bitmap/forme_bitmap.h"
#include "foundation/marqueurs.h"  // demi_taille_point_controle
#include "foundation/symboles_des_poignees.h"
#include "foundation/uregedit.h"
#include "framework/help_pages.h"  // haide_diagnostics
#include "framework/wbase.h"  // WMP_ATTRIBUER_UN_REMPLISSAGE
#include "model/calque.h"
#include "model/col_rules.h"
#include "model/line_styles.h"  // the line-style pictures
#include "model/tforme_color.h"
#include "model/wformes2.h"
#include "platform/win/clipboard.h"  // the program's own format on the clipboard
#include "platform/win/controls.h"  // LB_SETCURSEL
#include "platform/win/dialogs.h"
#include "platform/win/gestures.h"
#include "platform/win/menus.h"
#include "platform/win/modal_loop.h"
#include "platform/win/test_api.h"  // live_gdi_objects
#include "platform/system/process.h"  // launch_log
#include "view/actions_xy.h"
#include "view/centre_de_controle_state.h"  // centre_de_controle_services
#include "view/disque_window_etage.h"
#include "view/outil_fleche.h"
#include "view/outils_fixture.h"
#include "platform/vcl/graphics.h"  // TBitmap

namespace {

// What the window showed: each menu's items, flattened with their sub-menus
// ("Titre/texte" for a sub-menu's items), and the ids in order.
struct Menu_vu {
  std::vector<UINT> ids;
  std::vector<std::string> textes;
  std::vector<UINT> coches;  // the checked ids
  std::vector<std::pair<UINT, HBITMAP>> images;  // the items with a picture (unchecked state)
};
std::vector<Menu_vu> menus_vus;

void lire(HMENU m, const std::string& prefixe, Menu_vu& vu) {
  for (int i = 0; i < GetMenuItemCount(m); ++i) {
    char t[300] = {};
    GetMenuStringA(m, UINT(i), t, sizeof t, MF_BYPOSITION);
    if (HMENU s = GetSubMenu(m, i)) {
      lire(s, prefixe + t + "/", vu);
      continue;
    }
    vu.ids.push_back(GetMenuItemID(m, i));
    vu.textes.push_back(prefixe + t);
    if ((GetMenuState(m, UINT(i), MF_BYPOSITION) & MF_CHECKED) != 0) vu.coches.push_back(GetMenuItemID(m, i));
    HBITMAP sans = nullptr, avec = nullptr;
    GetMenuItemBitmaps(m, UINT(i), MF_BYPOSITION, &sans, &avec);
    if (sans != nullptr) vu.images.emplace_back(GetMenuItemID(m, i), sans);
  }
}
BOOL noter_le_menu(TDisque_window_base&, HMENU m, UINT) {
  Menu_vu vu;
  lire(m, "", vu);
  menus_vus.push_back(vu);
  return TRUE;
}

std::int32_t cotations_demandees = 0;
bool creer_la_cotation(TDisque_window&, Tforme_dessin*, std::int32_t, std::int32_t) {
  ++cotations_demandees;
  return true;
}

class Droit : public vue::OutilsTest {
 protected:
  void SetUp() override {
    OutilsTest::SetUp();
    pref_ = trec_pref;
    symboles_ = symboles_des_poignees;
    // The dimension dots off: the menus answer wherever the mouse is.
    symboles_des_poignees.pastille_de_cotation = false;
    demi_ = demi_taille_point_controle;
    stylo_ = couleur_pinceau_courante;
    brosse_ = brosse_courante;
    std::memcpy(table_, table_couleur_par_defaut, sizeof table_);
    menus_vus.clear();
    cotations_demandees = 0;
    fenetre->montrer_le_menu = noter_le_menu;
    cotation_ = TDisque_window::creer_une_cotation;
    fenetre->creer_une_cotation = creer_la_cotation;
    demi_taille_point_controle = 60;
  }
  void TearDown() override {
    TDisque_window::creer_une_cotation = cotation_;
    trec_pref = pref_;
    symboles_des_poignees = symboles_;
    demi_taille_point_controle = demi_;
    couleur_pinceau_courante = stylo_;
    brosse_courante = brosse_;
    std::memcpy(table_couleur_par_defaut, table_, sizeof table_);
    delete fenetre->ma_collection_regle;
    fenetre->ma_collection_regle = nullptr;
    platform::clear_scripted_answers();
    platform::enable_gestures_for_tests(false);
    // Commands posted and not read by the test go with the window.
    MSG m;
    for (int i = 0; i < 100 && PeekMessageA(&m, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE); ++i) {
    }
    OutilsTest::TearDown();
  }
  // A selected segment from (1500, 1500) to (4500, 1500) twips: pixels
  // (100, 100) to (300, 100).
  Tforme_dessin* segment_choisi() {
    auto* d = new Tforme_dessin(1500, 1500);
    d->elements->add_ligne(3000, 0);
    d->calcul();
    calque()->metalist::insert(d);
    calque()->addindex(calque()->count() - 1);
    return d;
  }
  void relacher_droit(std::int32_t x, std::int32_t y) { souris(&TDisque_window_base::WMRBUTTONUP, x, y); }
  static bool contient(const Menu_vu& m, UINT id) {
    return std::find(m.ids.begin(), m.ids.end(), id) != m.ids.end();
  }
  // The command posted to the window, 0 when none.
  UINT commande_postee() {
    MSG m;
    return PeekMessageA(&m, hwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE) ? UINT(LOWORD(m.wParam)) : 0;
  }

  PreferenceRecord pref_;
  Tsymboles_des_poignees symboles_;
  std::int32_t demi_ = 0;
  std::uint32_t stylo_ = 0;
  bool (*cotation_)(TDisque_window&, Tforme_dessin*, std::int32_t, std::int32_t) = nullptr;
  tagLOGBRUSH brosse_{};
  std::uint32_t table_[8][16];
};

// ---- the right button ----------------------------------------------------------------------

TEST_F(Droit, ReleasePicksTheNodeMenuOrTheContextMenu) {
  Tforme_dessin* d = segment_choisi();
  // Within half a control point (4 twips off) of the segment's end node.
  relacher_droit(300, 100);
  ASSERT_EQ(menus_vus.size(), 1u);
  EXPECT_EQ(menus_vus[0].ids.front(), 10254u);
  EXPECT_TRUE(contient(menus_vus[0], 9451));  // the end is a line node: "... par une ligne"
  EXPECT_EQ(fenetre->memorisation_de_la_forme_selectionner, d);
  EXPECT_EQ(fenetre->memorisation_du_point_selectionner, d->elements->noeud(1));
  // Away from the nodes: the context menu, Copy first.
  menus_vus.clear();
  relacher_droit(200, 200);
  ASSERT_EQ(menus_vus.size(), 1u);
  EXPECT_EQ(menus_vus[0].ids.front(), 230u);
  EXPECT_FALSE(contient(menus_vus[0], 10254));
  EXPECT_TRUE(contient(menus_vus[0], 841));
  EXPECT_EQ(cotations_demandees, 0);
}

// "Coller" follows the clipboard: absent from an empty one, offered when it
// holds only the program's own format (another copy of the program left
// it), at the head of the menu when nothing is selected.
TEST_F(Droit, PasteIsOfferedForTheProgramsOwnClipboardFormat) {
  platform::reset_clipboard();
  relacher_droit(200, 200);
  ASSERT_EQ(menus_vus.size(), 1u);
  EXPECT_FALSE(contient(menus_vus[0], 232));
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 8);
  std::memcpy(GlobalLock(h), "*C", 3);
  GlobalUnlock(h);
  SetClipboardData(RegisterClipboardFormatA("Zorid-Rozo"), h);
  CloseClipboard();
  menus_vus.clear();
  relacher_droit(200, 200);
  platform::reset_clipboard();
  ASSERT_EQ(menus_vus.size(), 1u);
  ASSERT_FALSE(menus_vus[0].ids.empty());
  EXPECT_EQ(menus_vus[0].ids.front(), 232u);
}

// The context menu offers the gradients in "Couleurs graduées"; with the
// floating attributes it opens with the attribute commands, Copy still first.
TEST_F(Droit, TheContextMenuOffersTheGradientsAndOpensWithTheFloatingAttributes) {
  segment_choisi();
  std::size_t sans = 0;
  for (LongBool flottants : {LongBool(0), LongBool(-1)}) {
    trec_pref.bool_flottante_les_attributs = flottants;
    menus_vus.clear();
    relacher_droit(200, 200);
    ASSERT_EQ(menus_vus.size(), 1u);
    const Menu_vu& vu = menus_vus[0];
    EXPECT_EQ(vu.ids.front(), 230u) << flottants;
    const auto degrade = std::find(vu.ids.begin(), vu.ids.end(), 734u);
    ASSERT_NE(degrade, vu.ids.end()) << flottants;
    EXPECT_EQ(vu.textes[std::size_t(degrade - vu.ids.begin())].rfind("Couleurs graduées/", 0), 0u);
    if (flottants == 0)
      sans = vu.ids.size();
    else
      EXPECT_GT(vu.ids.size(), sans);
  }
}

// On a large screen every item of the context menu, in its sub-menus too,
// is a picture of its text (separators stay separators).
std::vector<std::string> en_texte_clair(HMENU m, const std::string& prefixe) {
  std::vector<std::string> r;
  for (int i = 0; i < GetMenuItemCount(m); ++i) {
    UINT etat = GetMenuState(m, UINT(i), MF_BYPOSITION);
    if (etat & MF_POPUP) etat &= 0xFF;  // a sub-menu's item count is in the high byte
    char t[300] = {};
    GetMenuStringA(m, UINT(i), t, sizeof t, MF_BYPOSITION);
    if ((etat & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) == 0) r.push_back(prefixe + t);
    if (HMENU s = GetSubMenu(m, i)) {
      const auto sous = en_texte_clair(s, prefixe + t + "/");
      r.insert(r.end(), sous.begin(), sous.end());
    }
  }
  return r;
}
std::vector<std::string> textes_clairs;
BOOL noter_les_textes_clairs(TDisque_window_base&, HMENU m, UINT) {
  textes_clairs = en_texte_clair(m, "");
  return TRUE;
}

TEST_F(Droit, OnALargeScreenTheContextMenuIsPictures) {
  segment_choisi();
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  for (LongBool flottants : {LongBool(0), LongBool(-1)}) {
    SCOPED_TRACE(flottants ? "with the floating attributes" : "plain");
    trec_pref.bool_flottante_les_attributs = flottants;
    textes_clairs = {"(not shown)"};
    fenetre->montrer_le_menu = noter_les_textes_clairs;
    relacher_droit(200, 200);
    std::string liste;
    for (const auto& t : textes_clairs) liste += " [" + t + "]";
    EXPECT_TRUE(textes_clairs.empty()) << textes_clairs.size() << " plain items:" << liste;
  }
}

// The context menu's pictures go with it: opened (a real pop-up, closed
// without a choice) and destroyed again and again, the live GDI objects stay
// level, with the enlarged pictures of a large screen as without them; the
// program's shared menu pictures that the items borrow stay whole.
std::size_t objets_pendant_le_menu = 0;
HBITMAP image_de_copier = nullptr;
BOOL montrer_et_fermer(TDisque_window_base& f, HMENU m, UINT flags) {
  objets_pendant_le_menu = platform::live_gdi_objects();
  HBITMAP sans = nullptr, avec = nullptr;
  GetMenuItemBitmaps(m, 230, MF_BYCOMMAND, &sans, &avec);
  image_de_copier = sans;
  platform::script_answer(platform::ScriptedAnswer::menu(0));
  return TrackPopupMenu(m, flags, 200, 200, 0, f.hwindow, nullptr);
}

TEST_F(Droit, OpeningTheContextMenuAgainAndAgainKeepsTheGdiObjectCountLevel) {
  segment_choisi();
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = -1;
  fenetre->montrer_le_menu = montrer_et_fermer;
  for (LongBool grand : {LongBool(0), LongBool(-1)}) {
    SCOPED_TRACE(grand ? "large screen" : "plain");
    trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = grand;
    relacher_droit(200, 200);  // the shared pictures are loaded once
    const std::size_t avant = platform::live_gdi_objects();
    HBITMAP premiere = image_de_copier;
    for (int i = 0; i < 10; ++i) relacher_droit(200, 200);
    EXPECT_EQ(platform::live_gdi_objects(), avant);
    if (grand) EXPECT_GT(objets_pendant_le_menu, avant + 50);  // the item pictures while it shows
    ASSERT_NE(image_de_copier, nullptr);
    if (!grand) {
      EXPECT_EQ(image_de_copier, premiere);  // borrowed from the shared pictures
      BITMAP b{};
      EXPECT_NE(GetObject(image_de_copier, sizeof b, &b), 0);
    }
  }
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
}

// One selected path: the wall, line-end and line-style sub-menus, its ends
// and its style checked, Copy and the line ends with their pictures, the
// attribute items telling by their picture whether the path carries their
// attribute. Two selected: the line ends and styles, no walls.
TEST_F(Droit, TheContextMenuOffersTheLineEndsStylesAndWallsOfTheSelection) {
  trec_pref.bool_afficher_les_bitmaps_dans_les_menus = -1;
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = 0;  // the pictures themselves, not enlarged copies
  trec_pref.bool_flottante_les_attributs = -1;
  Tforme_dessin* d = segment_choisi();
  d->cotation.fin = 1;
  d->cotation.bool_check_ferme = -1;
  d->cotation.bool_check_colore = -1;
  d->style_line = 3;
  relacher_droit(200, 200);
  ASSERT_EQ(menus_vus.size(), 1u);
  const Menu_vu& vu = menus_vus[0];
  auto texte = [&vu](UINT id) {
    const auto i = std::find(vu.ids.begin(), vu.ids.end(), id);
    return i == vu.ids.end() ? std::string("(absent)") : vu.textes[std::size_t(i - vu.ids.begin())];
  };
  auto image = [&vu](UINT id) -> HBITMAP {
    for (const auto& [i, b] : vu.images)
      if (i == id) return b;
    return nullptr;
  };
  auto coche = [&vu](UINT id) { return std::find(vu.coches.begin(), vu.coches.end(), id) != vu.coches.end(); };
  EXPECT_EQ(texte(769), "Extrémités/Flèche pleine à la fin");
  EXPECT_EQ(texte(775), "Extrémités/Flèches pleines aux deux bouts");
  EXPECT_EQ(texte(64), "Extrémités/Aucun effects");
  EXPECT_EQ(texte(884), "Style de ligne/Supprimer le style de ligne");
  EXPECT_EQ(texte(1800), "Mur et murette/0 mm");
  EXPECT_EQ(texte(1820), "Mur et murette/20 mm");
  EXPECT_TRUE(coche(769));
  EXPECT_FALSE(coche(767));
  EXPECT_FALSE(coche(775));
  EXPECT_TRUE(coche(573));  // the dash-dot-dot style 3
  EXPECT_NE(image(230), nullptr);
  EXPECT_NE(image(769), nullptr);
  EXPECT_NE(image(767), image(770));  // the arrow at the end, at the start
  // The attribute items tell by their picture whether the path carries the
  // attribute: the gradient (504) off, then on.
  const HBITMAP sans_degrade = image(504);
  ASSERT_NE(sans_degrade, nullptr);
  d->degrader.degrader = type_degrader(1);
  menus_vus.clear();
  relacher_droit(200, 200);
  ASSERT_EQ(menus_vus.size(), 1u);
  HBITMAP avec_degrade = nullptr;
  for (const auto& [i, b] : menus_vus[0].images)
    if (i == 504) avec_degrade = b;
  ASSERT_NE(avec_degrade, nullptr);
  EXPECT_NE(avec_degrade, sans_degrade);

  segment_choisi();
  menus_vus.clear();
  relacher_droit(200, 200);
  ASSERT_EQ(menus_vus.size(), 1u);
  EXPECT_TRUE(contient(menus_vus[0], 767));
  EXPECT_TRUE(contient(menus_vus[0], 884));
  EXPECT_FALSE(contient(menus_vus[0], 1800));
}

// The pixels of a picture, row after row.
std::vector<COLORREF> pixels_de(HBITMAP b) {
  BITMAP info{};
  std::vector<COLORREF> r;
  if (GetObject(b, sizeof info, &info) == 0) return r;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ ancien = SelectObject(dc, b);
  for (int y = 0; y < info.bmHeight; ++y)
    for (int x = 0; x < info.bmWidth; ++x) r.push_back(GetPixel(dc, x, y));
  SelectObject(dc, ancien);
  DeleteDC(dc);
  return r;
}

// The line-style sub-menu, chosen from as a user chooses: the item's
// pictures are read while it shows, then the entry `choix` is taken.
UINT choix_du_style = 0;
std::vector<std::pair<UINT, HBITMAP>> faces_des_styles;
BOOL choisir_un_style(TDisque_window_base& f, HMENU m, UINT flags) {
  faces_des_styles.clear();
  for (int i = 0; i < GetMenuItemCount(m); ++i) {
    char t[300] = {};
    GetMenuStringA(m, UINT(i), t, sizeof t, MF_BYPOSITION);
    HMENU s = GetSubMenu(m, i);
    if (s == nullptr || std::string(t) != "Style de ligne") continue;
    for (int k = 0; k < GetMenuItemCount(s); ++k) {
      HBITMAP face = nullptr;
      GetMenuItemFace(s, UINT(k), MF_BYPOSITION, &face);
      faces_des_styles.emplace_back(GetMenuItemID(s, k), face);
    }
  }
  platform::script_answer(platform::ScriptedAnswer::menu(int(choix_du_style)));
  return TrackPopupMenu(m, flags, 200, 200, 0, f.hwindow, nullptr);
}

// Every picture entry of "Style de ligne" is a picture, the five motif
// sequences too, each showing its own motif; the one chosen gives its style.
TEST_F(Droit, TheMotifSequencesAreShownByTheirPictures) {
  Init_bitmap_style_ligne();  // as the program's start-up does
  Tforme_dessin* d = segment_choisi();
  fenetre->montrer_le_menu = choisir_un_style;
  choix_du_style = 761;
  relacher_droit(200, 200);
  platform::run_until_idle();
  std::vector<UINT> ids;
  for (const auto& [id, face] : faces_des_styles)
    if (face != nullptr) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<UINT>{571, 573, 574, 759, 760, 761, 762, 763, 754, 755, 756, 757, 758}));
  std::vector<std::vector<COLORREF>> vues;
  for (const auto& [id, face] : faces_des_styles) {
    if (id < 759 || id > 763) continue;
    const std::vector<COLORREF> p = pixels_de(face);
    EXPECT_TRUE(std::count(p.begin(), p.end(), RGB(0, 0, 0)) > 20) << id << ": the motif is not drawn";
    for (const auto& autre : vues) EXPECT_NE(p, autre) << id << " looks like another sequence";
    vues.push_back(p);
  }
  EXPECT_EQ(vues.size(), 5u);
  EXPECT_EQ(d->style_line, 102);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  Done_bitmap_style_ligne();
}

// Over the selection near the segment's middle the dimension dialog opens
// (and no menu) only while both dot symbols are shown; with either off the
// context menu comes as anywhere else.
TEST_F(Droit, TheDimensionDialogFollowsTheDotSymbols) {
  segment_choisi();
  struct Cas {
    bool pastille, cotation, dialogue;
  };
  for (const Cas c : {Cas{true, true, true}, Cas{false, true, false}, Cas{true, false, false}}) {
    symboles_des_poignees.pastille = c.pastille;
    symboles_des_poignees.pastille_de_cotation = c.cotation;
    menus_vus.clear();
    cotations_demandees = 0;
    relacher_droit(200, 100);
    EXPECT_EQ(cotations_demandees, c.dialogue ? 1 : 0) << c.pastille << c.cotation;
    EXPECT_EQ(menus_vus.empty(), c.dialogue) << c.pastille << c.cotation;
  }
}

// The node answers within half the control-point grip as the view shows it
// (16 pixels: 120 twips each way at 15 twips a pixel), whatever the
// marker size in device units.
TEST_F(Droit, TheNodeMenuAnswersWithinHalfTheGripOfTheView) {
  demi_taille_point_controle = 5;
  trec_pref.edit_taille_point_controle = 16;
  Tforme_dessin* d = segment_choisi();
  struct Cas {
    std::int32_t x, y;
    bool noeud;
  };
  for (const Cas c : {Cas{303, 97, true}, Cas{293, 100, true}, Cas{309, 100, false}, Cas{300, 110, false}}) {
    menus_vus.clear();
    fenetre->memorisation_du_point_selectionner = nullptr;
    relacher_droit(c.x, c.y);
    ASSERT_EQ(menus_vus.size(), 1u) << c.x << "," << c.y;
    EXPECT_EQ(menus_vus[0].ids.front() == 10254u, c.noeud) << c.x << "," << c.y;
    EXPECT_EQ(fenetre->memorisation_du_point_selectionner, c.noeud ? d->elements->noeud(1) : nullptr);
  }
}

TEST_F(Droit, NothingWhileTheArrowToolDragsAHandle) {
  auto* fleche = choisir<Toutil_fleche>();
  fenetre->window_outils->Set_actif(fleche);
  segment_choisi();
  fleche->depla = tsur(4);
  relacher_droit(200, 200);
  EXPECT_TRUE(menus_vus.empty());
  fleche->depla = TSur_rien;
  relacher_droit(200, 200);
  EXPECT_EQ(menus_vus.size(), 1u);
}

TEST_F(Droit, ARightClickOnAPictureSelectsItFirst) {
  segment_choisi();
  auto* b = new Tforme_TBitMap();
  b->Set_rect(6000, 3000, 9000, 4500);  // pixels 400..600, 200..300
  calque()->metalist::insert(b);
  relacher_droit(450, 250);
  ASSERT_EQ(calque()->count_sel(), 1);
  EXPECT_EQ(calque()->last_selection(), b);
  ASSERT_EQ(menus_vus.size(), 1u);
  EXPECT_TRUE(contient(menus_vus[0], 10204));  // one millimetre a pixel
}

// "Ajuster l'image pour que chaque pixel fasse un millimètre" (10204) sizes
// the selected picture at 56.69 twips a pixel from the page's corner; a
// picture that would pass the page's edge asks first, and No leaves it.
TEST_F(Droit, OneMillimetreAPixelSizesThePictureOrAsksFirstWhenItPassesThePage) {
  auto* b = new Tforme_TBitMap(750, 750, 3750, 3000, nullptr, 0, "", 12, "Arial", 0, "");
  b->BitMap->SetPixelFormat(pf24bit);
  b->BitMap->SetSize(10, 20);
  b->Image_changee();
  calque()->metalist::insert(b);
  calque()->addindex(calque()->count() - 1);
  const Tannuler_list& a = *dessin()->annuler_liste;
  SendMessageA(hwnd(), WM_COMMAND, 10204, 0);
  EXPECT_EQ(b->rect.left, 0);
  EXPECT_EQ(b->rect.top, 0);
  EXPECT_EQ(b->rect.right, 567);   // 10 x 56.69
  EXPECT_EQ(b->rect.bottom, 1134);  // 20 x 56.69
  ASSERT_GT(a.count(), 0);
  EXPECT_NE(a.at(a.count() - 1)->ce_nom_de_l_element_annuler.find("Ajuster l'image bitmap"), std::string::npos);
  // 300 pixels are 17008 twips, wider than the page.
  b->BitMap->SetSize(300, 20);
  b->Image_changee();
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  SendMessageA(hwnd(), WM_COMMAND, 10204, 0);
  EXPECT_EQ(b->rect.right, 567);
  platform::script_answer(platform::ScriptedAnswer::button(IDYES));
  SendMessageA(hwnd(), WM_COMMAND, 10204, 0);
  EXPECT_EQ(b->rect.right, 17008);
}

TEST_F(Droit, WithManyLayersTheSendMenuStopsAt98AndTheActivateMenuListsThemAll) {
  for (std::int32_t i = 1; i < 120; ++i) dessin()->list_calque->Add(new TCalque("C" + std::to_string(i)));
  relacher_droit(200, 200);
  ASSERT_EQ(menus_vus.size(), 1u);
  std::vector<UINT> envoyer, activer;
  for (std::size_t i = 0; i < menus_vus[0].ids.size(); ++i) {
    const std::string& t = menus_vus[0].textes[i];
    if (t.rfind("Avec les calques/Envoyer sur un autre calque/", 0) == 0) envoyer.push_back(menus_vus[0].ids[i]);
    if (t.rfind("Avec les calques/Activer un de ces calques/", 0) == 0) activer.push_back(menus_vus[0].ids[i]);
  }
  ASSERT_EQ(envoyer.size(), 99u);
  EXPECT_EQ(envoyer.front(), 8000u);
  EXPECT_EQ(envoyer.back(), 8098u);
  ASSERT_EQ(activer.size(), 120u);
  EXPECT_EQ(activer.back(), 8219u);
  EXPECT_TRUE(contient(menus_vus[0], 10357));
}

// ---- colours ---------------------------------------------------------------------------------

TEST_F(Droit, TheFillMessageSetsBothCurrentColoursAndFillsTheSelection) {
  Tforme_dessin* d = segment_choisi();
  d->brush1.lbColor = 0x00FF00;
  d->couleur_pinceau = 0x123456;
  SendMessageA(hwnd(), WMP_ATTRIBUER_UN_REMPLISSAGE, 0x0000FF, 0);
  // A lone segment has nothing to fill: it shows the colour as its stroke,
  // never black.
  EXPECT_EQ(d->couleur_pinceau, 0x0000FFu);
  EXPECT_EQ(d->brush1.lbColor, 0x0000FFu);
  EXPECT_EQ(brosse_courante.lbColor, 0x0000FFu);
  EXPECT_EQ(couleur_pinceau_courante, 0x0000FFu);
  const Tannuler_list& a = *dessin()->annuler_liste;
  ASSERT_GT(a.count(), 0);
  EXPECT_NE(a.at(a.count() - 1)->ce_nom_de_l_element_annuler.find("Remplissage"), std::string::npos);
}

// The undo step of a fill names the recognised form and its area; of a
// path that is none of the forms, the fill colour and the time; of a
// stroke, "Filet", the colour and the time.
TEST_F(Droit, TheColourStepsNameTheFormAndItsAreaOrTheColour) {
  const Tannuler_list& a = *dessin()->annuler_liste;
  auto dernier = [&] { return a.at(a.count() - 1)->ce_nom_de_l_element_annuler; };
  auto* r = new Tforme_dessin(1000, 1000);
  for (TPoint q : {TPoint{2000, 0}, TPoint{2000, 1000}, TPoint{0, 1000}, TPoint{0, 0}}) r->elements->add_ligne(q.x, q.y);
  r->elements->add_poly();
  r->calcul();
  calque()->metalist::insert(r);
  calque()->addindex(calque()->count() - 1);
  SendMessageA(hwnd(), WMP_ATTRIBUER_UN_REMPLISSAGE, 0x0000FF, 0);
  EXPECT_NE(dernier().find("Remplissage Rectangle 2 000 000 twips²"), std::string::npos) << dernier();
  calque()->vide_selection();
  segment_choisi();
  SendMessageA(hwnd(), WMP_ATTRIBUER_UN_REMPLISSAGE, 0x0000FF, 0);
  // The colour's digits red, green, blue.
  EXPECT_NE(dernier().find("Remplissage "), std::string::npos) << dernier();
  EXPECT_NE(dernier().find(" $FF0000, "), std::string::npos) << dernier();
  EXPECT_EQ(dernier().substr(dernier().size() - 2), "ms") << dernier();
  SendMessageA(hwnd(), WMP_ATTRIBUER_UNE_COULEUR, 0x00FF00, 0);
  EXPECT_NE(dernier().find("Filet "), std::string::npos) << dernier();
  EXPECT_NE(dernier().find(" $00FF00, "), std::string::npos) << dernier();
  EXPECT_EQ(dernier().substr(dernier().size() - 2), "ms") << dernier();
}

TEST_F(Droit, TheLaserMessageGivesTheSelectionItsBorderAndOneUndoStep) {
  Tforme_dessin* d = segment_choisi();
  const Tannuler_list& a = *dessin()->annuler_liste;
  const std::int32_t avant = a.count();
  SendMessageA(hwnd(), WMP_SET_LASER, 3, 0);
  EXPECT_TRUE(d->avec_bordure);
  ASSERT_EQ(a.count(), avant + 1);
  EXPECT_NE(a.at(a.count() - 1)->ce_nom_de_l_element_annuler.find("L'effet laser"), std::string::npos)
      << a.at(a.count() - 1)->ce_nom_de_l_element_annuler;
  // A value outside the table changes nothing and records nothing.
  SendMessageA(hwnd(), WMP_SET_LASER, 21, 0);
  EXPECT_EQ(a.count(), avant + 1);
}

// On a large screen the colour menu of a picture is pictures of its texts.
TEST_F(Droit, OnALargeScreenThePicturesColourMenuIsPictures) {
  auto* b = new Tforme_TBitMap();
  calque()->metalist::insert(b);
  calque()->addindex(0);
  trec_pref.bool_check_afficher_les_pictogrammes_pour_la_4k = -1;
  textes_clairs = {"(not shown)"};
  fenetre->montrer_le_menu = noter_les_textes_clairs;
  SendMessageA(hwnd(), WMP_ATTRIBUER_UN_REMPLISSAGE, 0x0000FF, 0);
  std::string liste;
  for (const auto& t : textes_clairs) liste += " [" + t + "]";
  EXPECT_TRUE(textes_clairs.empty()) << textes_clairs.size() << " plain items:" << liste;
}

TEST_F(Droit, AColourMessageOnAPictureShowsTheColourMenuAndChangesNothing) {
  auto* b = new Tforme_TBitMap();
  b->brush1.lbColor = 0x123456;
  calque()->metalist::insert(b);
  calque()->addindex(0);
  // The palette shown and the linear switch are marked as the window's
  // menu marks them; the control
  // centre's tiles make the "Contexte" sub-menu.
  HMENU avant = fenetre->un_menu;
  HMENU principal = CreateMenu();
  AppendMenuA(principal, MF_STRING | MF_CHECKED, 898, "La palette Quadratique");
  AppendMenuA(principal, MF_STRING, 897, "La palette Circulaire");
  AppendMenuA(principal, MF_STRING | MF_CHECKED, 9437, "La palette linéaire");
  fenetre->un_menu = principal;
  const TCentre_de_controle_services centre = centre_de_controle_services;
  centre_de_controle_services.commandes = [] {
    return std::vector<std::pair<std::int32_t, std::string>>{{645, " De la petite bulle "}};
  };
  SendMessageA(hwnd(), WMP_ATTRIBUER_UN_REMPLISSAGE, 0x0000FF, 0);
  centre_de_controle_services = centre;
  fenetre->un_menu = avant;
  DestroyMenu(principal);
  EXPECT_EQ(b->brush1.lbColor, 0x123456u);
  ASSERT_EQ(menus_vus.size(), 1u);
  EXPECT_EQ(menus_vus[0].ids.front(), 9948u);
  EXPECT_TRUE(contient(menus_vus[0], 10238));
  EXPECT_EQ(menus_vus[0].coches, (std::vector<UINT>{9437, 898}));
  EXPECT_EQ(menus_vus[0].textes.back(), "Contexte/ De la petite bulle ");
  EXPECT_EQ(menus_vus[0].ids.back(), 645u);
}

TEST_F(Droit, AColourRuleRecoloursTheGroupMemberItNames) {
  auto* g = new tforme_groupe(0, 0, 3000, 3000);
  auto* membre = document::carre(0, 0, 100);
  std::strcpy(membre->name, "porte");
  g->groupe->insert(document::carre(500, 0, 100));
  g->groupe->insert(membre);
  g->couleur_pinceau = 0x111111;
  calque()->metalist::insert(g);
  auto* regle = new TUne_Regle_pour_la_couleur();
  regle->pour_cette_element = "porte";
  regle->une_couleur_de_contour = 0x00AA00;
  regle->une_couleur_de_remplissage = 0x0000CC;
  fenetre->ma_collection_regle = new Tcol_rules();
  fenetre->ma_collection_regle->insert(regle);
  // The rules apply at every colour given to the selection, here another element's.
  segment_choisi();
  SendMessageA(hwnd(), WMP_ATTRIBUER_UNE_COULEUR, 0x345678, 0);
  EXPECT_EQ(membre->couleur_pinceau, 0x00AA00u);
  EXPECT_EQ(membre->brush1.lbColor, 0x0000CCu);
  EXPECT_EQ(g->couleur_pinceau, 0x111111u);
  EXPECT_NE(static_cast<TForme*>(g->groupe->at(0))->brush1.lbColor, 0x0000CCu);
}

TEST_F(Droit, TheOriginalColourCommandRewritesRowsZeroAndTwoToSix) {
  for (auto& rang : table_couleur_par_defaut)
    for (auto& c : rang) c = 0x010203;
  SendMessageA(hwnd(), WM_COMMAND, 9918, 0);
  EXPECT_EQ(table_couleur_par_defaut[0][3], 0x808000u);
  EXPECT_EQ(table_couleur_par_defaut[0][15], 0xFFFFFFu);
  EXPECT_EQ(table_couleur_par_defaut[1][5], 0x010203u);  // kept
  EXPECT_EQ(table_couleur_par_defaut[2][0], 0x000800u);
  EXPECT_EQ(table_couleur_par_defaut[2][15], 0x00F000u);
  EXPECT_EQ(table_couleur_par_defaut[4][1], 0x001010u);
  EXPECT_EQ(table_couleur_par_defaut[6][15], 0xF00000u);
  EXPECT_EQ(table_couleur_par_defaut[7][0], 0x010203u);  // kept
}

// ---- gestures and extra buttons ---------------------------------------------------------------

TEST_F(Droit, APinchZoomsByTheFingersDistanceWithinTheZoomBounds) {
  platform::enable_gestures_for_tests(true);
  struct Cas {
    std::int32_t maximum;
    double zoom;
  } cas[] = {{1200, 2.0}, {150, 1.5}};
  for (const Cas& c : cas) {
    trec_pref.edit_coefficient_maximum_du_zoom = c.maximum;
    fenetre->wmsg.zoom_coef = 1.0;
    fenetre->wmsg.origine = TPoint{7, 9};
    platform::feed_two_finger_motion(POINT{100, 100}, 300);
    EXPECT_EQ(fenetre->wmsg.zoom_coef, 1.0) << "the begin event only records its point";
    EXPECT_EQ(fenetre->wmsg.origine, (TPoint{7, 9})) << "nor moves the view";
    platform::feed_two_finger_motion(POINT{100, 100}, 400);
    platform::gesture_ended();
    EXPECT_DOUBLE_EQ(fenetre->wmsg.zoom_coef, c.zoom) << c.maximum;
    // The fingers' centre went to the middle of the screen, no further than
    // the scroll bars' minimum, and both thumbs show the new view.
    for (int barre : {SB_HORZ, SB_VERT}) {
      SCROLLINFO si{};
      si.cbSize = sizeof si;
      si.fMask = SIF_ALL;
      ASSERT_TRUE(GetScrollInfo(hwnd(), barre, &si));
      const std::int32_t o = barre == SB_HORZ ? fenetre->wmsg.origine.x : fenetre->wmsg.origine.y;
      EXPECT_EQ(si.nPos, o) << barre;
      EXPECT_GE(o, si.nMin) << barre;
    }
  }
}

TEST_F(Droit, TheExtraButtonsPostTheirActionOrOfferTheDialog) {
  Attribuer_l_action(kToucheX1, "Zoom sur la page");
  Attribuer_l_action(kToucheX2, "");
  TMessage m{};
  m.WParam = MK_XBUTTON1;
  fenetre->WMXBUTTONDOWN(m);
  EXPECT_EQ(commande_postee(), 9478u);
  // X2 has no action: the question, No does nothing, Yes offers the dialog.
  m.WParam = MK_XBUTTON2;
  platform::script_answer(platform::ScriptedAnswer::button(IDNO));
  fenetre->WMXBUTTONDOWN(m);
  EXPECT_EQ(commande_postee(), 0u);
  platform::script_answer(platform::ScriptedAnswer::button(IDYES));
  fenetre->WMXBUTTONDOWN(m);
  EXPECT_EQ(commande_postee(), 9614u);
}

TEST_F(Droit, AFunctionKeyPostsItsActionAndAnUnassignedOneNothing) {
  Attribuer_l_action(5, "Zoom sur la sélection");  // F6
  Attribuer_l_action(6, "");                       // F7
  SendMessageA(hwnd(), WM_KEYDOWN, VK_F6, 0);
  EXPECT_EQ(commande_postee(), 9603u);
  SendMessageA(hwnd(), WM_KEYDOWN, VK_F7, 0);
  EXPECT_EQ(commande_postee(), 0u);
  Attribuer_l_action(5, "");
}

TEST_F(Droit, TheResetButtonEmptiesEveryAssignment) {
  for (std::int32_t t = 0; t < kNombreDeTouches_xy; ++t) Attribuer_l_action(t, "Console");
  TAction_Dialog_x_y d(fenetre.get());
  ASSERT_NE(d.Execdialog(hwnd(), false), nullptr);
  char texte[64] = {};
  GetDlgItemTextA(d.hwindow, 1021, texte, sizeof texte);
  EXPECT_STREQ(texte, "Console");
  SendMessageA(d.hwindow, WM_COMMAND, 1020, 0);
  for (std::int32_t t = 0; t < kNombreDeTouches_xy; ++t) {
    char v[64] = {'x', 0};
    RegGetPrivateProfileString("Zizire 15", Cle_de_la_touche(t), "", v, sizeof v);
    EXPECT_STREQ(v, "") << Cle_de_la_touche(t);
    EXPECT_EQ(actions_attribuees[std::size_t(t)], "");
  }
  // Choosing an action then X1 assigns it.
  SendDlgItemMessageA(d.hwindow, 1000, LB_SETCURSEL, 36, 0);
  SendMessageA(d.hwindow, WM_COMMAND, 1001, 0);
  EXPECT_EQ(actions_attribuees[kToucheX1], "Zoom sur la page");
  DestroyWindow(d.hwindow);
}

// The help glyph at the dialog's top right, its only help tip, opens the
// dialog's page of the help file, with either button.
TEST_F(Droit, TheAssignmentDialogsHelpGlyphOpensItsPage) {
  TAction_Dialog_x_y d(fenetre.get());
  ASSERT_NE(d.Execdialog(hwnd(), true), nullptr);
  InvalidateRect(d.hwindow, nullptr, FALSE);
  UpdateWindow(d.hwindow);  // the paint places the glyph
  const TRect g = d.rect_touche_aide;
  ASSERT_GT(g.right, g.left);
  {
    // One glyph: right of it, where the framework's own tip would stand,
    // each column keeps the dialog's background (its colour below the tips).
    HDC dc = GetDC(d.hwindow);
    RECT c{};
    GetClientRect(d.hwindow, &c);
    std::int32_t autres = 0;
    for (int x = g.right - 1; x < c.right - 2; ++x)
      for (int y = 6; y < 29; ++y) autres += GetPixel(dc, x, y) != GetPixel(dc, x, 32);
    ReleaseDC(d.hwindow, dc);
    EXPECT_EQ(autres, 0) << "a second help tip beside the dialog's glyph";
  }
  platform::set_desktop_launches_recorded(1);
  for (UINT bouton : {UINT(WM_LBUTTONDOWN), UINT(WM_RBUTTONDOWN)}) {
    platform::clear_launch_log();
    clear_haide_diagnostics();
    SendMessageA(d.hwindow, bouton, 0, MAKELPARAM(g.left + 4, g.top + 4));
    const auto log = platform::launch_log();
    ASSERT_FALSE(log.empty()) << bouton;
    const std::string fin = "orveldraw.chm::touche_xy.htm";
    const std::string& a = log.back().parameters;
    EXPECT_TRUE(a.size() >= fin.size() && a.compare(a.size() - fin.size(), fin.size(), fin) == 0) << a;
    EXPECT_TRUE(haide_diagnostics().empty()) << "the viewer found no such page";
  }
  platform::set_desktop_launches_recorded(-1);
  DestroyWindow(d.hwindow);
}

// "< Pred" and "Next >" of the context menu with Ctrl held end by zooming
// on the element they reached (9603, passed on as 304): the view frames
// that small square; without Ctrl the view stays.
TEST_F(Droit, SteppingWithCtrlHeldZoomsOnTheNewSelection) {
  vue::FocusDesTouches focus;
  for (int i = 0; i < 4; ++i) calque()->metalist::insert(document::carre(1000 + i * 2000, 1000, 300, 0));
  struct Cas {
    UINT id;
    bool ctrl;
    std::int32_t apres;
  };
  for (const Cas c : {Cas{9066, true, 2}, Cas{9189, true, 0}, Cas{9066, false, 2}}) {
    calque()->vide_selection();
    calque()->Ajoute_un_index(1);
    fenetre->wmsg.zoom_coef = 1.0;
    if (c.ctrl) platform::key_down(VK_CONTROL);
    platform::run_until_idle();
    SendMessageA(fenetre->hwindow, WM_COMMAND, c.id, 0);
    if (c.ctrl) platform::key_up(VK_CONTROL);
    platform::run_until_idle();
    ASSERT_EQ(calque()->count_sel(), 1) << c.id;
    EXPECT_EQ(calque()->col_select->At(0)->pos, c.apres) << c.id;
    if (c.ctrl)
      EXPECT_GT(fenetre->wmsg.zoom_coef, 1.5) << c.id;
    else
      EXPECT_EQ(fenetre->wmsg.zoom_coef, 1.0) << c.id;
  }
}

}  // namespace
