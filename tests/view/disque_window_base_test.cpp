// The drawing window base without a window: mouse routing to the current
// tool, help mode and click modes, Redraw's undo steps, the private
// messages and the view scale.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/echec_signale.h"  // Installer_l_affichage_des_echecs
#include "foundation/relation.h"  // coefficient_calibrer
#include "foundation/trace_log.h"
#include "foundation/u_date.h"  // date_to_pchar_inverser_yyyy_mm_dd
#include "platform/system/paths.h"  // to_linux_path
#include "model/col_plan.h"
#include "model/calque.h"
#include "model/guides.h"
#include "model/tforme_dessin.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"
#include "framework/disque_window_aide.h"
#include "model/disque_window_base_services.h"
#include "view/disque_window_fixture.h"
#include "platform/win/controls.h"
#include "platform/win/modal_loop.h"  // script_answer
#include "view/outils.h"
#include "bitmap/forme_bitmap.h"             // Tforme_TBitMap
#include "foundation/kv_ini.h"               // ouvrir_les_associations
#include "foundation/marqueurs.h"            // style_point_seul
#include "foundation/u_two_trans.h"          // TStringList_Unique
#include "foundation/uregedit.h"             // RegGetPrivateProfileInt
#include "foundation/wutil_files.h"          // kDossierDeDonnees
#include "framework/fenetres_du_shell.h"     // creer_le_menu
#include "framework/window_list.h"          // TListe_des_fenetres, Window_list
#include "framework/show_a_loupe.h"          // Win_Show_a_loupe
#include "platform/codecs/jpeg.h"            // TJPEGImage
#include "platform/system/command_mapper.h"  // set_desktop_launches_recorded
#include "model/wformes2.h"  // tforme_groupe
#include "platform/system/companion_recorder.h"  // companion_record_path
#include "platform/system/process.h"         // launch_log
#include "platform/win/dialogs.h"            // IDOK
#include "platform/win/menus.h"              // GetMenuState, GetMenuItemBitmaps
#include "platform/win/open_menu.h"          // menu_popup_menu
#include "foundation/hls_rvb.h"              // Get_HLS_RGB
#include "support/checkers.h"  // lancer
#include "support/checks.h"    // REQUIRE_TOOL
#include "support/child_process.h"  // fresh_folder
#include "support/temp_folder.h"
#include "view/disque_window_table_base.h"   // Page_html_d_une_image
#include "view/typographie_courante.h"       // Typographie_courante
#include "view/disque_window_attributs.h"    // Fichier_de_l_image_incorporee
#include "view/disque_window_ouvrir.h"       // chemin_du_dessin_courant

namespace {

using DisqueWindowBase = vue::FenetreTest;

// The window's creation starts a session in the usage log (the fixture made
// one, in the tests' throw-away data folder).
TEST_F(DisqueWindowBase, CreationWritesTheSessionLineOfTheUsageLog) {
  char jour[40] = {};
  date_to_pchar_inverser_yyyy_mm_dd(jour);
  std::ifstream f(platform::to_linux_path(obtenir_le_dossier_des_traces_logiques() + "\\" + jour + ".txt"));
  std::stringstream texte;
  texte << f.rdbuf();
  EXPECT_NE(texte.str().find("Initialisation - "), std::string::npos);
}

// A wide screen starts the drawing at 2.2, a narrower one at 1.0; the
// zoom preferences (percent) then bound the start.
TEST_F(DisqueWindowBase, TheStartingZoomFollowsTheScreenWidthWithinTheZoomPreferences) {
  struct Cas {
    int largeur;
    std::int32_t mini, maxi;
    double zoom;
  };
  const Cas cas[] = {
      {1599, 10, 400, 1.0},
      {1600, 10, 400, 2.2},
      {1600, 10, 150, 1.5},
      {1599, 150, 400, 1.5},
  };
  const std::int32_t mini = trec_pref.edit_coefficient_minimum_du_zoom;
  const std::int32_t maxi = trec_pref.edit_coefficient_maximum_du_zoom;
  for (const Cas& c : cas) {
    platform::TestMetrics m = platform::current_metrics();
    m.cx_fullscreen = c.largeur;
    platform::set_test_metrics(m);
    trec_pref.edit_coefficient_minimum_du_zoom = c.mini;
    trec_pref.edit_coefficient_maximum_du_zoom = c.maxi;
    fenetre.reset();
    fenetre = std::make_unique<TDisque_window>();
    EXPECT_DOUBLE_EQ(fenetre->wmsg.zoom_coef, c.zoom) << c.largeur << " " << c.mini << "-" << c.maxi;
  }
  platform::reset_test_metrics();
  trec_pref.edit_coefficient_minimum_du_zoom = mini;
  trec_pref.edit_coefficient_maximum_du_zoom = maxi;
  fenetre.reset();
  fenetre = std::make_unique<TDisque_window>();
  fenetre->wmsg.col_dessin = new tcol_plan();
}

TEST_F(DisqueWindowBase, PressMovesReleaseReachTheToolInOrder) {
  struct Cas {
    int moves;
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      {0, {"down", "up"}},
      {1, {"down", "movedown:77", "moveup"}},
      {3, {"down", "movedown:77", "movedown:77", "movedown:77", "moveup"}},
  };
  for (const auto& c : cas) {
    journal.clear();
    envoyer(&TDisque_window_base::WMLBUTTONDOWN);
    EXPECT_TRUE(fenetre->ButtonDown);
    EXPECT_TRUE(outil_actif_du_dessin.souris_appuyer);
    for (int i = 0; i < c.moves; ++i) envoyer(&TDisque_window_base::WMMousemove, 11 + i, 21);
    envoyer(&TDisque_window_base::WMLBUTTONUP);
    EXPECT_EQ(journal, c.attendu) << c.moves << " moves";
    EXPECT_FALSE(fenetre->ButtonDown);
    EXPECT_FALSE(outil_actif_du_dessin.souris_appuyer);
    EXPECT_TRUE(fenetre->Is_Dirty);  // every left release marks the drawing modified
  }
  // Without a window the point is the client position, signed.
  envoyer(&TDisque_window_base::WMLBUTTONDOWN, -5, 7);
  EXPECT_EQ(outil->point_depart.x, -5);
  EXPECT_EQ(outil->point_depart.y, 7);
}

TEST_F(DisqueWindowBase, HoverMoveAndSecondPressAreIgnoredOrHovered) {
  envoyer(&TDisque_window_base::WMMousemove);
  EXPECT_EQ(journal, std::vector<std::string>{"move"});
  EXPECT_TRUE(survol_libre);
  envoyer(&TDisque_window_base::WMLBUTTONDOWN);
  envoyer(&TDisque_window_base::WMLBUTTONDOWN);  // still down: ignored
  EXPECT_EQ(journal, (std::vector<std::string>{"move", "down"}));
}

// An open magnifier is repainted by each move over the drawing, so it
// follows the pointer between its timer's ticks.
TEST_F(DisqueWindowBase, AMoveOverTheDrawingRedrawsTheMagnifier) {
  struct Loupe : TWinbase {
    Loupe() : TWinbase(nullptr) {}
    int redessins = 0;
    void Redraw(std::int32_t) override { ++redessins; }
  } loupe;
  Win_Show_a_loupe = &loupe;
  envoyer(&TDisque_window_base::WMMousemove);
  envoyer(&TDisque_window_base::WMMousemove, 12, 30);
  Win_Show_a_loupe = nullptr;
  EXPECT_EQ(loupe.redessins, 2);
}

TEST_F(DisqueWindowBase, HelpModeShowsHelpAndCapturesNothing) {
  Disque_window_Aide = true;
  envoyer(&TDisque_window_base::WMLBUTTONDOWN);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(fenetre->ButtonDown);
  EXPECT_FALSE(Disque_window_Aide);  // the help page was shown: help mode is over
  EXPECT_EQ(fenetre->nombre_de_clic_de_la_souris, 1);
}

TEST_F(DisqueWindowBase, ModesTakeThePressAndTheMoveInTheirOrder) {
  // Press table: the guide mode precedes the parallel mode; move table: the
  // quadrilateral precedes the parallel, and the guide mode is not in it.
  fenetre->bool_pushed_dessiner_une_parallele = -1;
  fenetre->bool_placer_des_guides_a_la_position_de_la_souris = -1;
  envoyer(&TDisque_window_base::WMLBUTTONDOWN);
  EXPECT_EQ(fenetre->dernier_mode_du_clic, 1);
  fenetre->bool_pushed_dessiner_un_quadrilatere = -1;
  envoyer(&TDisque_window_base::WMMousemove);
  EXPECT_EQ(fenetre->dernier_mode_du_clic, 100);
  fenetre->bool_pushed_dessiner_un_quadrilatere = 0;
  envoyer(&TDisque_window_base::WMMousemove);
  EXPECT_EQ(fenetre->dernier_mode_du_clic, 101);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(fenetre->ButtonDown);
}

TEST_F(DisqueWindowBase, DoubleClickGoesToTheToolOutsideCropMode) {
  envoyer(&TDisque_window_base::WMLBUTTONDBLCLK);
  EXPECT_EQ(journal, std::vector<std::string>{"dblclic"});
  fenetre->Button_recadrage_is_selected = -1;
  envoyer(&TDisque_window_base::WMLBUTTONDBLCLK);
  EXPECT_EQ(journal.size(), 1u);  // posts 776 instead
}

TEST_F(DisqueWindowBase, PaletteClickMakesTheHitToolCurrent) {
  std::vector<std::string> autre;
  TOutils* second = fenetre->window_outils->Ajouter(std::make_unique<vue::Outil_enregistreur>(&autre));
  second->rect = TRect{20, 0, 40, 20};
  envoyer(&TDisque_window_base::wmoutil_clic, 25, 10);
  EXPECT_EQ(fenetre->window_outils->actif, second);
  EXPECT_FALSE(outil->actif);
  EXPECT_EQ(fenetre->wmsg.point.x, 25);
  envoyer(&TDisque_window_base::wmoutil_clic, 200, 10);  // beside every cell
  EXPECT_EQ(fenetre->window_outils->actif, second);
}

TEST_F(DisqueWindowBase, RedrawRecordsOneUndoStepOnlyWithALabel) {
  auto sauve = trec_pref;
  trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
  trec_pref.int_edit_limiter_les_annuler = 1;
  trec_pref.scroll_nb_annuler.Position = 50;
  auto& annuler = *fenetre->wmsg.col_dessin->annuler_liste;
  fenetre->Redraw(-1);
  EXPECT_EQ(annuler.count(), 0);
  EXPECT_FALSE(fenetre->Is_Dirty);
  fenetre->Redraw(1594);
  EXPECT_EQ(annuler.count(), 1);
  EXPECT_TRUE(fenetre->Is_Dirty);
  trec_pref = sauve;
}

TEST_F(DisqueWindowBase, PrivateMessagesAnswerZoomOriginAndRenderer) {
  fenetre->wmsg.zoom_coef = 2.2;
  TMessage m;
  fenetre->wmget_zoom(m);
  EXPECT_EQ(m.Result, 2200);
  // A half goes to the even thousandth, as the program rounds.
  fenetre->wmsg.zoom_coef = 1.0625;
  fenetre->wmget_zoom(m);
  EXPECT_EQ(m.Result, 1062);
  fenetre->wmget_origine(m);
  EXPECT_EQ(reinterpret_cast<TPoint*>(m.Result), &fenetre->wmsg.origine);
  auto sauve = trec_pref;
  for (WPARAM w : {WPARAM(0), WPARAM(1), WPARAM(2), WPARAM(3)}) {
    m.WParam = w;
    fenetre->wmset_aliasing(m);
    const TRendu attendu = w == 0 ? TRendu::gdi : w == 1 ? TRendu::gdiplus : TRendu::propre;
    EXPECT_EQ(TDisque_window_base::rendu_choisi(), attendu) << w;  // 3 leaves the choice of 2
  }
  // The own renderer's switch is asked first, then plain GDI's.
  trec_pref.bool_radio_affichage_avec_crenelage = -1;
  EXPECT_EQ(TDisque_window_base::rendu_choisi(), TRendu::propre);
  trec_pref = sauve;
}

// The transparency slider's message reaches new shapes and the selected
// elements only (its low byte); the naming message names the last
// selected element with the first 31 characters of the text.
TEST_F(DisqueWindowBase, TransparencyAndNameMessagesReachTheSelection) {
  TCalque* c = fenetre->wmsg.col_dessin->calque_actif();
  ASSERT_NE(c, nullptr);
  for (int i = 0; i < 3; ++i) c->metalist::insert(document::carre(1000 * i, 0, 500));
  c->forme(1)->Set_transparent(200);
  c->Ajoute_un_index(0);
  c->Ajoute_un_index(2);
  const auto sauve = ppr.Rec_dess.edit_transparence;
  TMessage m;
  m.WParam = 0x1280;
  fenetre->wmset_alpha_value(m);
  EXPECT_EQ(ppr.Rec_dess.edit_transparence, 0x1280);
  EXPECT_EQ(c->forme(0)->Get_transparent(), 0x80);
  EXPECT_EQ(c->forme(1)->Get_transparent(), 200);
  EXPECT_EQ(c->forme(2)->Get_transparent(), 0x80);
  ppr.Rec_dess.edit_transparence = sauve;

  TForme* dernier = c->last_selection();
  ASSERT_NE(dernier, nullptr);
  m.WParam = 2433;  // "Les dimensions de cette image vont dépasser..."
  fenetre->wmuser_set_sel_name(m);
  EXPECT_STREQ(dernier->name, "Les dimensions de cette image v");
  m.WParam = 1461;
  fenetre->wmuser_set_sel_name(m);
  EXPECT_STREQ(dernier->name, "L'extension de la ligne");
  // Without a selection nothing is named.
  c->vide_selection();
  m.WParam = 2433;
  fenetre->wmuser_set_sel_name(m);
  EXPECT_STREQ(dernier->name, "L'extension de la ligne");
}

TEST_F(DisqueWindowBase, ScaleIsTwipsPerPixel) {
  const double sauve = coefficient_calibrer;
  fenetre->wmsg.zoom_coef = 1.0;
  coefficient_calibrer = 1.0;
  EXPECT_DOUBLE_EQ(fenetre->echelle(96), 15.0);
  coefficient_calibrer = 1.1;
  EXPECT_EQ(std::lround(1440 / fenetre->wmsg.zoom_coef * coefficient_calibrer), 1584);
  coefficient_calibrer = sauve;
}

TEST_F(DisqueWindowBase, EmptyDrawingScrollsFromMinus2500ToThePageEdge) {
  trec_pref.bool_check_centrer_la_page_sur_l_espace_de_travail = 0;
  fenetre->Determiner_les_ascenseurs(true);
  EXPECT_EQ(fenetre->arect_dessin.left, -2500);
  EXPECT_EQ(fenetre->arect_dessin.right, 11906);
  EXPECT_EQ(fenetre->wmsg.origine.x, 0);
}

TEST_F(DisqueWindowBase, AdjustingTheScrollLandsOnTheOriginAndMarkerStopsMoves) {
  const double sauve = coefficient_calibrer;
  coefficient_calibrer = 1.0;
  fenetre->wmsg.zoom_coef = 1.0;
  fenetre->wmsg.origine = TPoint{1500, 3000};  // twips after a zoom command
  TMessage m;
  fenetre->wmajuste_scroll(m);
  EXPECT_EQ(fenetre->wmsg.origine.x, 100);  // 15 twips a pixel at 96 dpi
  EXPECT_EQ(fenetre->wmsg.origine.y, 200);
  EXPECT_EQ(marqueur_ascenseur, 0);
  // The scroll handlers take the thumb position.
  m.WParam = MAKEWPARAM(SB_THUMBPOSITION, WORD(-40));
  marqueur_ascenseur = kMarqueurAscenseur;
  fenetre->WMHSCROLL(m);
  envoyer(&TDisque_window_base::WMMousemove);  // ignored while the marker holds
  marqueur_ascenseur = 0;
  EXPECT_EQ(fenetre->wmsg.origine.x, -40);
  EXPECT_TRUE(journal.empty());
  coefficient_calibrer = sauve;
}

// The origin and the drawing's extent become pixels as the program rounds,
// halves to even: at zoom 0.5 (30 twips a pixel) 75 twips are 2 pixels and
// 135 twips 4; a frame reaching 12015 twips ends at pixel 400, so the
// horizontal range is 1.6 times 400 each way.
TEST_F(DisqueWindowBase, TheScrollBarsRoundHalfPixelsToEven) {
  const double sauve = coefficient_calibrer;
  const auto pref = trec_pref;
  coefficient_calibrer = 1.0;
  trec_pref.bool_check_centrer_la_page_sur_l_espace_de_travail = 0;
  fenetre->wmsg.zoom_coef = 0.5;
  ASSERT_DOUBLE_EQ(fenetre->echelle(96), 30.0);
  auto* f = new Tforme_dessin(0, 0);
  f->elements->add_ligne(12015, 0);
  f->calcul();
  fenetre->wmsg.col_dessin->calque_actif()->metalist::insert(f);
  // The frame reaches past the segment's end by the pen: shorten it to end at 12015.
  fenetre->Determiner_les_ascenseurs(true);
  f->elements->noeud(1)->x -= fenetre->arect_dessin.right - 12015;
  f->calcul();
  fenetre->Determiner_les_ascenseurs(true);
  ASSERT_EQ(fenetre->arect_dessin.right, 12015);
  EXPECT_EQ(fenetre->ascenseur_horizontal().nMax, 640);
  EXPECT_EQ(fenetre->ascenseur_horizontal().nMin, -640);
  fenetre->wmsg.origine = TPoint{75, 135};
  TMessage m;
  fenetre->wmajuste_scroll(m);
  EXPECT_EQ(fenetre->wmsg.origine.x, 2);
  EXPECT_EQ(fenetre->wmsg.origine.y, 4);
  trec_pref = pref;
  coefficient_calibrer = sauve;
}

}  // namespace

namespace {

// The base commands that place the rulers' zero point, switch the
// quadrilateral's centre and put mini guides on the page's corners.
TEST_F(DisqueWindowBase, OriginCentreSwitchAndPageCornerGuides) {
  const auto pref = trec_pref;
  trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
  trec_pref.int_edit_limiter_les_annuler = 1;
  trec_pref.scroll_nb_annuler.Position = 50;
  auto* f = new Tforme_dessin(1000, 2000);
  f->Get_elements()->add_ligne(600, 400);
  f->calcul();
  TCalque* c = fenetre->calque_actif();
  c->metalist::insert(f);
  c->addindex(c->count() - 1);
  commande(21);  // the start of the path
  EXPECT_EQ(fenetre->wmsg.dec_origine.x, 1000);
  EXPECT_EQ(fenetre->wmsg.dec_origine.y, 2000);
  EXPECT_NE(trec_pref.symbole_dessin_origine, 0);
  commande(10337);  // its centre
  EXPECT_EQ(fenetre->wmsg.dec_origine.x, f->get_millieu_x());
  EXPECT_EQ(fenetre->wmsg.dec_origine.y, f->get_millieu_y());
  c->vide_selection();
  commande(21);  // nothing selected: nothing moves
  EXPECT_EQ(fenetre->wmsg.dec_origine.x, f->get_millieu_x());

  const LongBool centre = trec_pref.bool_tracer_le_centre_du_quadrilatere;
  commande(88);
  EXPECT_EQ(trec_pref.bool_tracer_le_centre_du_quadrilatere != 0, centre == 0);

  const std::int32_t v = fenetre->wmsg.colec_guide_verticale->count();
  const std::int32_t h = fenetre->wmsg.colec_guide_horizontale->count();
  commande(10206);
  EXPECT_EQ(fenetre->wmsg.colec_guide_verticale->count(), v + 4);
  EXPECT_EQ(fenetre->wmsg.colec_guide_horizontale->count(), h + 4);
  Tannuler_list* l = fenetre->wmsg.col_dessin->annuler_liste.get();
  ASSERT_NE(l, nullptr);
  ASSERT_GT(l->count(), 0);
  EXPECT_NE(l->at(l->count() - 1)->ce_nom_de_l_element_annuler.find("Ajouter des guides sur le cadre de la page"),
            std::string::npos);
  trec_pref = pref;
}

// 9366: the one selected shape takes the colour chosen in the dialog, as one
// step "Changer une couleur"; a cancel or two shapes selected change nothing.
TEST_F(DisqueWindowBase, TheColourOfOneSelectedShapeComesFromTheDialog) {
  const auto pref = trec_pref;
  trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
  trec_pref.int_edit_limiter_les_annuler = 1;
  trec_pref.scroll_nb_annuler.Position = 50;
  TCalque* c = fenetre->calque_actif();
  auto forme = [&](std::int32_t x) {
    auto* f = new Tforme_dessin(x, 1000);
    f->Get_elements()->add_ligne(600, 400);
    f->brush1.lbColor = 0x112233;
    f->calcul();
    c->metalist::insert(f);
    return f;
  };
  Tforme_dessin* a = forme(1000);
  Tforme_dessin* b = forme(3000);
  Tannuler_list* l = fenetre->wmsg.col_dessin->annuler_liste.get();
  ASSERT_NE(l, nullptr);
  c->addindex(c->IndexOf(a));
  const std::int32_t pas = l->count();
  platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::colour));
  commande(9366);
  EXPECT_EQ(a->brush1.lbColor, 0x112233u);
  EXPECT_EQ(l->count(), pas);
  platform::script_answer(platform::ScriptedAnswer::colour_pick(0x00AA55));
  commande(9366);
  EXPECT_EQ(a->brush1.lbColor, 0x00AA55u);
  ASSERT_EQ(l->count(), pas + 1);
  EXPECT_NE(l->at(l->count() - 1)->ce_nom_de_l_element_annuler.find("Changer une couleur"), std::string::npos);
  c->addindex(c->IndexOf(b));
  commande(9366);  // two selected: no dialog, nothing changes
  EXPECT_EQ(b->brush1.lbColor, 0x112233u);
  EXPECT_EQ(l->count(), pas + 1);
  trec_pref = pref;
}

// 11: the picture's page names it (escaped) and lists its EXIF lines only
// when it has some.
TEST(PageHtmlDUneImage, NamesThePictureAndListsItsExifLines) {
  TStringList_Unique exif;
  exif.Add("Modèle = <X100>");
  const std::string avec = Page_html_d_une_image("c:\\a&b.jpg", "3 Décembre 2021", &exif);
  EXPECT_NE(avec.find("<TITLE>c:\\a&amp;b.jpg</TITLE>"), std::string::npos);
  EXPECT_NE(avec.find("\t\t<TD><IMG Src=\"c:\\a&amp;b.jpg\" width=\"640\" title=\"c:\\a&amp;b.jpg\"></TD>\r\n"),
            std::string::npos);
  EXPECT_NE(avec.find("<meta generator=\"Zorid Rozo 7\">"), std::string::npos);
  EXPECT_NE(avec.find("\t\t<PRE>\r\n\t\t\tModèle = &lt;X100&gt;\r\n\t\t</PRE>"), std::string::npos);
  const std::string sans = Page_html_d_une_image("c:\\a.jpg", "", nullptr);
  EXPECT_EQ(sans.find("<PRE>"), std::string::npos);
  EXPECT_EQ(sans.substr(sans.size() - 9), "</HTML>\r\n");
}

// The picture's page among the markup writers: a hostile picture name and
// EXIF lines (a script, an element, an attribute's end, a comment's end, a
// bare "&") stay text for an HTML parser, and the title reads back whole.
TEST(EcrituresBalisees, HostileTextsStayTextInThePictureWebPage) {
  REQUIRE_TOOL("python3");
  static const char* const kLire =
      "import sys, html.parser\n"
      "class C(html.parser.HTMLParser):\n"
      "    n = {'script': 0, 'b': 0, 'i': 0}\n"
      "    titre = ''\n"
      "    dans = False\n"
      "    def handle_starttag(self, t, a):\n"
      "        if t in self.n: self.n[t] += 1\n"
      "        self.dans = t == 'title'\n"
      "    def handle_endtag(self, t): self.dans = False\n"
      "    def handle_data(self, d):\n"
      "        if self.dans: self.titre += d\n"
      "p = C(convert_charrefs=True)\n"
      "p.feed(open(sys.argv[1], encoding='utf-8').read())\n"
      "print(p.n['script'], p.n['b'], p.n['i'], end='|')\n"
      "print(p.titre, end='')\n";
  test_support::TempFolder dossier{"page-image"};
  const std::string fichier = dossier / "page.htm";
  for (const std::string hostile :
       {"<script>alert(1)</script>", "\"><b>gras</b><i x='", "Tom & Jerry &amp; &bogus;", "--><b>fin</b><!--",
        "a'b\"c<d>e"}) {
    SCOPED_TRACE(hostile);
    TStringList_Unique exif;
    exif.Add(hostile);
    std::ofstream(fichier, std::ios::binary | std::ios::trunc) << Page_html_d_une_image(hostile, hostile, &exif);
    std::string sortie;
    ASSERT_EQ(test_support::lancer({"python3", "-c", kLire, fichier}, &sortie), 0) << sortie;
    EXPECT_EQ(sortie, "0 0 0|" + hostile);
  }
}

// 11, 12, 13 on the selected picture: the page goes to the temporary folder
// (never beside the picture), the reload takes the JPEG file's pixels as
// one step "Relire l'image", and a picture whose file is missing is left.
TEST_F(DisqueWindowBase, TheSelectedPictureIsReloadedAndItsPageWrittenAside) {
  const auto pref = trec_pref;
  trec_pref.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = -1;
  trec_pref.int_edit_limiter_les_annuler = 1;
  trec_pref.scroll_nb_annuler.Position = 50;
  const bool associations = ouvrir_les_associations;
  ouvrir_les_associations = false;
  test_support::TempFolder dossier;
  const std::string jpg = dossier / "photo.jpg";
  {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(7, 5);
    TJPEGImage j;
    j.Assign(&b);
    j.SaveToFile(jpg);
  }
  TCalque* c = fenetre->calque_actif();
  auto* image = new Tforme_TBitMap(0, 0, 1000, 1000, nullptr, 0, "", 12, "Arial", 0, jpg);
  c->metalist::insert(image);
  c->addindex(c->IndexOf(image));
  Tannuler_list* l = fenetre->wmsg.col_dessin->annuler_liste.get();
  ASSERT_NE(l, nullptr);
  const std::int32_t pas = l->count();
  commande(12);
  EXPECT_EQ(image->BitMap->Width(), 7);
  EXPECT_EQ(image->BitMap->Height(), 5);
  ASSERT_EQ(l->count(), pas + 1);
  EXPECT_NE(l->at(l->count() - 1)->ce_nom_de_l_element_annuler.find("Relire l'image"), std::string::npos);

  commande(11);
  EXPECT_FALSE(std::filesystem::exists(dossier / "photo.htm"));
  bool page = false;
  const std::string temporaire = platform::to_linux_path(std::string(kDossierDeDonnees) + "\\temporaire");
  for (const auto& f : std::filesystem::directory_iterator(temporaire)) {
    if (f.path().extension() != ".htm") continue;
    std::ifstream in(f.path());
    std::stringstream t;
    t << in.rdbuf();
    page = page || t.str().find("<TITLE>" + jpg + "</TITLE>") != std::string::npos;
  }
  EXPECT_TRUE(page);

  image->nom_de_l_image = dossier / "absente.jpg";
  commande(12);
  EXPECT_EQ(l->count(), pas + 1);
  ouvrir_les_associations = associations;
  trec_pref = pref;
}

// The switches of the base stage: the lone-point marker (the chosen item
// alone checked), the move bars (kept in "Count"), the menu bar taken away
// and made again, and the current typography from the font dialog.
TEST_F(DisqueWindowBase, MarkerMoveBarsMenuBarAndTypographySwitches) {
  const std::int32_t style = style_point_seul;
  HMENU menu = CreateMenu();
  for (UINT id : {9494u, 9495u, 9496u}) AppendMenuA(menu, MF_STRING, id, "point");
  fenetre->un_menu = menu;
  const struct {
    std::int32_t id, style;
  } cas[] = {{9495, 2}, {9496, 1}, {9494, 0}};
  for (const auto& k : cas) {
    commande(k.id);
    EXPECT_EQ(style_point_seul, k.style) << k.id;
    for (UINT id : {9494u, 9495u, 9496u})
      EXPECT_EQ((GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0, std::int32_t(id) == k.id) << k.id;
  }
  style_point_seul = style;

  const bool barres = Barres_de_deplacement_visibles();
  commande(10266);
  EXPECT_EQ(Barres_de_deplacement_visibles(), !barres);
  EXPECT_EQ(RegGetPrivateProfileInt("Count", "Barre de déplacement visible", -1), barres ? 0 : 1);
  commande(10266);
  EXPECT_EQ(Barres_de_deplacement_visibles(), barres);

  const auto creer = fenetres_du_shell.creer_le_menu;
  int menus = 0;
  fenetres_du_shell.creer_le_menu = [&menus]() -> HMENU {
    ++menus;
    return CreateMenu();
  };
  commande(10334);
  EXPECT_EQ(fenetre->un_menu, nullptr);
  commande(10334);
  EXPECT_NE(fenetre->un_menu, nullptr);
  EXPECT_EQ(menus, 1);
  DestroyMenu(fenetre->un_menu);
  fenetre->un_menu = nullptr;
  fenetres_du_shell.creer_le_menu = creer;

  fenetre->demander_une_typographie = [](HWND, char* nom, std::int32_t& taille, COLORREF&, bool& gras, bool&, bool&,
                                         bool&) {
    std::snprintf(nom, 32, "%s", "Verdana");
    taille = 30;
    gras = true;
    return true;
  };
  commande(9498);
  EXPECT_STREQ(Typographie_courante().fonte, "Verdana");
  EXPECT_EQ(Typographie_courante().taille, 30);
  EXPECT_TRUE(Typographie_courante().gras);
  fenetre->demander_une_typographie = [](HWND, char* nom, std::int32_t&, COLORREF&, bool&, bool&, bool&, bool&) {
    std::snprintf(nom, 32, "%s", "Courier");
    return false;  // cancelled: the typography stays
  };
  commande(9498);
  EXPECT_STREQ(Typographie_courante().fonte, "Verdana");
}

// The failures said while a test runs.
std::vector<std::string>& echecs_du_test() {
  static std::vector<std::string> echecs;
  return echecs;
}

// 102 starts the program itself with "-offsef" (recorded here, as every
// desktop launch without a display); 109 hands every element to the
// companion program's file.
TEST_F(DisqueWindowBase, SecondInstanceAndCompanionHandOver) {
  platform::set_desktop_launches_recorded(1);
  platform::clear_launch_log();
  commande(102);
  const auto log = platform::launch_log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].outcome, platform::LaunchRecord::Outcome::Recorded);
  ASSERT_EQ(log[0].argv.size(), 2u);
  EXPECT_EQ(log[0].argv[1], "-offsef");
  platform::set_desktop_launches_recorded(-1);

  auto* f = new Tforme_dessin(1000, 1000);
  f->Get_elements()->add_ligne(600, 400);
  f->calcul();
  fenetre->calque_actif()->metalist::insert(f);
  // A path inside a group goes over too, through the group.
  auto* dans_le_groupe = new Tforme_dessin(2000, 2000);
  dans_le_groupe->Get_elements()->add_ligne(700, 500);
  dans_le_groupe->calcul();
  auto* groupe = new tforme_groupe(0, 0, 0, 0);
  groupe->groupe->insert(dans_le_groupe);
  fenetre->calque_actif()->metalist::insert(groupe);
  // The console's bar: shown from 1 to the element count, moved, then hidden.
  static std::vector<std::string> barre;
  barre.clear();
  const auto regler_avant = progress_services.set_console_bar;
  const auto montrer_avant = progress_services.show_console_bar;
  progress_services.set_console_bar = [](std::int32_t mini, std::int32_t maxi, std::int32_t pos) {
    barre.push_back(std::to_string(mini) + "-" + std::to_string(maxi) + ":" + std::to_string(pos));
  };
  progress_services.show_console_bar = [](bool montree, COLORREF) { barre.push_back(montree ? "montrée" : "cachée"); };
  commande(109);
  progress_services.set_console_bar = regler_avant;
  progress_services.show_console_bar = montrer_avant;
  const std::vector<std::string> attendu = {"1-2:1", "montrée", "1-2:1", "1-2:2", "cachée"};
  EXPECT_EQ(barre, attendu);
  platform::companion_record_flush();
  std::ifstream in(platform::companion_record_path());
  std::stringstream t;
  t << in.rdbuf();
  EXPECT_EQ(t.str().rfind("Lance_Zez()", 0), 0u) << t.str();
  EXPECT_NE(t.str().find("Zez_Start_path(1000, 1000)"), std::string::npos) << t.str();
  EXPECT_NE(t.str().find("Zez_Start_path(2000, 2000)"), std::string::npos) << t.str();
  std::size_t fins = 0;
  for (std::size_t p = t.str().find("Zez_Insert_pah()"); p != std::string::npos;
       p = t.str().find("Zez_Insert_pah()", p + 1))
    ++fins;
  EXPECT_EQ(fins, 2u) << t.str();
}

// 129 "Panneau de Configuration..." starts the desktop's settings program,
// taken from the PATH; without one the status line says so and why.
TEST_F(DisqueWindowBase, TheControlPanelStartsTheDesktopsSettingsOrSaysWhyNot) {
  const std::string dossier = test_support::fresh_folder("zizire-reglages");
  ASSERT_FALSE(dossier.empty());
  const std::string programme = dossier + "/xfce4-settings-manager";
  std::ofstream(programme) << "#!/bin/sh\n";
  std::filesystem::permissions(programme, std::filesystem::perms::owner_all);
  const char* ancien = std::getenv("PATH");
  const std::string chemin = ancien != nullptr ? ancien : "";
  Installer_l_affichage_des_echecs([](const std::string& t) { echecs_du_test().push_back(t); });
  echecs_du_test().clear();
  platform::set_desktop_launches_recorded(1);
  platform::clear_launch_log();
  setenv("PATH", dossier.c_str(), 1);
  commande(129);
  auto log = platform::launch_log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].outcome, platform::LaunchRecord::Outcome::Recorded);
  EXPECT_EQ(log[0].argv, std::vector<std::string>{programme});
  EXPECT_TRUE(echecs_du_test().empty());
  std::filesystem::remove(programme);
  commande(129);
  setenv("PATH", chemin.c_str(), 1);
  platform::set_desktop_launches_recorded(-1);
  Installer_l_affichage_des_echecs(nullptr);
  log = platform::launch_log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].outcome, platform::LaunchRecord::Outcome::Refused);
  ASSERT_EQ(echecs_du_test().size(), 1u);
  EXPECT_EQ(echecs_du_test()[0],
            "Le panneau de configuration n'a pu \u00eatre lanc\u00e9 : control: no settings program of the desktop installed");
  std::filesystem::remove_all(dossier);
}

// 9491 writes the carried pictures beside the drawing under their former
// files' names, never at the former paths a drawing names.
TEST(ImagesIncorporees, TheFileNamePartGoesIntoTheDrawingsFolder) {
  const struct {
    const char* dossier;
    const char* ancien;
    const char* fichier;
  } cas[] = {
      {"C:\\Dessins\\", "C:\\Windows\\x.png", "C:\\Dessins\\x.png"},
      {"/home/a/", "../../etc/profile.png", "/home/a/profile.png"},
      {"/home/a/", "x.jpg", "/home/a/x.jpg"},
      {"/home/a/", "C:\\dossier\\", ""},
      {"/home/a/", "..", ""},
      {"/home/a/", "D:x.png", ""},
      {"", "x.png", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(Fichier_de_l_image_incorporee(c.dossier, c.ancien), c.fichier) << c.ancien;
}

TEST_F(DisqueWindowBase, CarriedPicturesAreWrittenBesideTheDrawing) {
  test_support::TempFolder dossier, ailleurs;
  const std::string dessin = chemin_du_dessin_courant;
  chemin_du_dessin_courant = dossier / "plan.ato";
  const auto conserver = trec_pref.bool_conserver_les_images_sur_le_disque;
  TBitmap* b = new TBitmap();
  b->SetPixelFormat(pf24bit);
  b->SetSize(4, 3);
  auto* image = new Tforme_TBitMap(0, 0, 1000, 1000, b, 0, "", 12, "Arial", 0, "");
  image->old_nom_de_l_image = ailleurs / "sous/photo.png";
  fenetre->calque_actif()->metalist::insert(image);
  platform::script_answer(platform::ScriptedAnswer::button(IDOK));
  commande(9491);
  EXPECT_TRUE(std::filesystem::exists(dossier / "photo.png"));
  EXPECT_FALSE(std::filesystem::exists(ailleurs / "sous"));
  EXPECT_NE(trec_pref.bool_conserver_les_images_sur_le_disque, conserver);
  trec_pref.bool_conserver_les_images_sur_le_disque = conserver;
  chemin_du_dessin_courant = dessin;
}

// "Sélection par couleur" (10267), sent to a real drawing window: each
// colour item's check mark is the menus' colour mark, a glowing disc of the
// colour on white; the black, white and selected-colour items have none.
TEST_F(DisqueWindowBase, TheSelectionByColourMenuMarksEachColourWithAGlowingDisc) {
  std::unique_ptr<TListe_des_fenetres> liste;
  if (Window_list == nullptr) liste = std::make_unique<TListe_des_fenetres>();
  WNDCLASSA wc{};
  wc.lpfnWndProc = &DefWindowProcA;
  wc.lpszClassName = "Zizire_cadre_de_la_selection_par_couleur";
  RegisterClassA(&wc);
  TWinbase cadre{nullptr};
  cadre.hwindow = CreateWindowExA(0, wc.lpszClassName, "Zizire", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                  nullptr, nullptr, nullptr);
  ASSERT_NE(cadre.hwindow, nullptr);
  auto* d = fenetre.release();
  d->Creer_la_fenetre(&cadre);
  fenetre.reset(d);
  struct Lu {
    COLORREF disque = 0, coin = 0;
    bool marque = false, noir_sans = false;
  } lu;
  platform::script_answer(platform::ScriptedAnswer::run([&lu](HWND) {
    HMENU m = platform::menu_popup_menu(0);
    if (m == nullptr) return;
    HBITMAP sans = nullptr, avec = nullptr;
    lu.marque = GetMenuItemBitmaps(m, 10268, MF_BYCOMMAND, &sans, &avec) && avec != nullptr;
    if (lu.marque) {
      HDC dc = CreateCompatibleDC(nullptr);
      HGDIOBJ avant = SelectObject(dc, avec);
      lu.disque = GetPixel(dc, 8, 7);
      lu.coin = GetPixel(dc, 0, 13);
      SelectObject(dc, avant);
      DeleteDC(dc);
    }
    HBITMAP a = nullptr, b = nullptr;
    lu.noir_sans = GetMenuItemBitmaps(m, 10319, MF_BYCOMMAND, &a, &b) && a == nullptr && b == nullptr;
  }));
  platform::script_answer(platform::ScriptedAnswer::menu(0));
  SendMessageA(fenetre->hwindow, WM_COMMAND, WPARAM(10267), 0);
  platform::run_until_idle();
  DestroyWindow(cadre.hwindow);  // frees the drawing window's object with it
  fenetre.release();
  EXPECT_EQ(platform::scripted_answers_pending(), 0u);
  ASSERT_TRUE(lu.marque);
  EXPECT_EQ(lu.disque, Get_HLS_RGB(0, 0.75, 1));  // red, at the disc's lightness floor
  EXPECT_EQ(lu.coin, RGB(255, 255, 255));
  EXPECT_TRUE(lu.noir_sans);
}

}  // namespace
