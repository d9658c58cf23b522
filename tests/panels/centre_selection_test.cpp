// The control centre's content for paths and images, its colour sliders
// and their band workers, the dimension panel's commands and offset
// buttons, the index bubble's commands and wind rose, the anti-aliasing
// passes and the command-tile strip.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>
#include <set>
#include <vector>

#include "bitmap/floodfill.h"  // TRegle_du_remplissage, Couleur_du_remplissage
#include "bitmap/forme_bitmap.h"
#include "foundation/hls_rvb.h"  // Get_HLS_RGB
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "foundation/trec_pref.h"
#include "foundation/u_two_trans.h"  // Get_Cpu_Count
#include "dialogs/ligne_d_etat_temoin.h"  // MessagesDeLaLigneDEtat
#include "foundation/unity.h"  // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/uregedit.h"
#include "foundation/u_fast_bitmap.h"
#include "foundation/u_two_trans.h"  // nombre_de_coeur_impose
#include "foundation/wutil.h"        // sDecimal
#include "foundation/wutil_fonts.h"  // Get_Make_Arial, Get_Make_Arial_Narrow
#include "framework/brosses_courantes.h"  // brosse_courante
#include "model/comete.h"  // Tforme_comete
#include "framework/color_chooser.h"  // tw_color_surgissante
#include "model/font_ob2.h"
#include "model/view_mapping.h"  // map_mode
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"  // tformedk_demisphere
#include "model/wformes2.h"
#include "panels/bande_de_commandes.h"
#include "panels/centre_cotations.h"
#include "panels/centre_curseurs.h"
#include "panels/fenetre_iconique.h"
#include "panels/wpanelattr.h"
#include "pictures/drawsym.h"  // rozo_puce
#include "framework/toolbar.h"  // couleur_de_l_interface
#include "platform/vcl/graphics.h"
#include "platform/win/menus.h"
#include "view/outil_window_bitmap.h"
#include "view/dialogues_d_attributs.h"  // Inscrire_le_dialogue_d_attribut
#include "framework/wmain_services.h"   // the drawing dialog's refresh
#include "centre_fixture.h"
#include "support/temp_folder.h"  // TempFolder

namespace {

using centre::CentreTest;

Tforme_dessin* chemin(std::int32_t x, std::int32_t y, std::initializer_list<TPoint> noeuds) {
  auto* f = new Tforme_dessin(x, y);
  elementlist* e = f->Get_elements();
  e->FreeAll();
  e->add_point_zero();
  for (const TPoint& p : noeuds) e->add_ligne(p.x, p.y);
  f->calcul();
  return f;
}

// A circle of radius 800 about (x, y); closed, a disc.
Tforme_dessin* rond(std::int32_t x, std::int32_t y, bool disque) {
  Tforme_dessin* f = chemin(x, y, {});
  f->Get_elements()->add_circum(800, 0);
  if (disque) f->Get_elements()->add_poly();
  return f;
}

// An open path of three segments with a dimension at both ends.
Tforme_dessin* chemin_cote() {
  Tforme_dessin* f = chemin(0, 0, {{500, 0}, {500, 500}, {0, 800}});
  f->cotation.debut = f->cotation.fin = 1;
  return f;
}

// A w x h picture whose pixel (x, y) is colour(x, y).
template <typename F>
TBitmap* image(std::int32_t w, std::int32_t h, F colour) {
  auto* b = new TBitmap(w, h);
  b->SetPixelFormat(pf24bit);
  TFastBitmap2 r;
  r.Copy(b);
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) r.SetPixel(x, y, colour(x, y));
  return b;
}

std::vector<COLORREF> pixels(TBitmap* b) {
  TFastBitmap2 r;
  r.Copy(b);
  std::vector<COLORREF> v;
  for (std::int32_t y = 0; y < r.H; ++y)
    for (std::int32_t x = 0; x < r.W; ++x) v.push_back(r.GetPixel(x, y));
  return v;
}

// ---- pixel rules and bands ------------------------------------------------------------------

TEST(CurseursCouleurRegles, RulesAtTheirCoefficients) {
  using G = TGenre_de_curseur;
  const struct {
    G g;
    COLORREF avant;
    double c;
    COLORREF apres;
  } cas[] = {
      {G::rouge, RGB(200, 10, 20), 1.0, RGB(255, 10, 20)},  // clamped
      {G::rouge, RGB(100, 10, 20), 1.0, RGB(200, 10, 20)},
      {G::vert, RGB(10, 100, 20), 0.25, RGB(10, 50, 20)},
      {G::bleu, RGB(10, 20, 100), 0.75, RGB(10, 20, 150)},
      {G::alpha, RGB(100, 40, 200), 0.75, RGB(150, 60, 255)},
      {G::teinte, RGB(255, 0, 0), 0.5, RGB(0, 255, 255)},  // red to cyan
  };
  for (const auto& k : cas) EXPECT_EQ(Regle_du_curseur(k.g, k.avant, k.c), k.apres) << int(k.g);
  // Lightness doubled: dark red to full red, through HLS (a unit of rounding).
  const COLORREF rouge = Regle_du_curseur(G::lumiere, RGB(128, 0, 0), 1.0);
  EXPECT_GE(GetRValue(rouge), 254);
  EXPECT_LE(GetGValue(rouge) + GetBValue(rouge), 2);
  // At one half every rule but the hue keeps the picture.
  for (G g : {G::lumiere, G::saturation, G::alpha, G::rouge, G::vert, G::bleu})
    for (COLORREF c : {RGB(12, 200, 90), RGB(255, 255, 255), RGB(0, 0, 0)})
      EXPECT_EQ(Regle_du_curseur(g, c, 0.5), c) << int(g);
}

TEST(CurseursCouleurRegles, TheBandsGiveTheSingleThreadResult) {
  auto couleur = [](std::int32_t x, std::int32_t y) { return RGB(x * 7 % 256, y * 31 % 256, (x + y) * 13 % 256); };
  std::unique_ptr<TBitmap> source(image(37, 9, couleur));
  const LongBool mono = trec_pref.bool_check_utilisation_monocoeur;
  const std::vector<COLORREF> avant = pixels(source.get());
  for (std::int32_t k = 0; k < kNombreDeGenresDeCurseur; ++k) {
    const auto g = TGenre_de_curseur(k);
    std::unique_ptr<TBitmap> seul(image(37, 9, couleur)), bandes(image(37, 9, couleur));
    TFastBitmap2 s, a, b;
    s.Copy(source.get());
    a.Copy(seul.get());
    b.Copy(bandes.get());
    trec_pref.bool_check_utilisation_monocoeur = -1;
    EXPECT_EQ(Recolorer_en_bandes(g, a, s, 0.8), 1);  // "Utilisation monocoeur": the interface thread
    trec_pref.bool_check_utilisation_monocoeur = 0;
    nombre_de_coeur_impose = 4;
    // Red and green always stay on the interface thread.
    const bool seul_fil = g == TGenre_de_curseur::rouge || g == TGenre_de_curseur::vert;
    EXPECT_EQ(Recolorer_en_bandes(g, b, s, 0.8), seul_fil ? 1 : 4);
    nombre_de_coeur_impose = 0;
    // Every pixel is the rule's own answer for its source colour.
    std::vector<COLORREF> attendu;
    for (COLORREF c : avant) attendu.push_back(Regle_du_curseur(g, c, 0.8));
    EXPECT_EQ(pixels(seul.get()), attendu) << k;
    EXPECT_EQ(pixels(bandes.get()), attendu) << k;
  }
  // One column: always on the interface thread.
  std::unique_ptr<TBitmap> mince(image(1, 5, couleur));
  TFastBitmap2 m;
  m.Copy(mince.get());
  nombre_de_coeur_impose = 4;
  EXPECT_EQ(Recolorer_en_bandes(TGenre_de_curseur::teinte, m, m, 0.3), 1);
  nombre_de_coeur_impose = 0;
  trec_pref.bool_check_utilisation_monocoeur = mono;
}

// The HLS rules are worked out per move from tables: every colour kind
// (greys, black and white, pure and half-saturated hues, hues whose
// sixtieths fall on a half, channels one apart) must come out as the rule
// itself gives it, on the interface thread and in bands.
TEST(CurseursCouleurRegles, HlsMovesGiveTheRulesOwnColours) {
  auto couleur = [](std::int32_t x, std::int32_t y) {
    if (y < 256) return RGB(x, y, (x * 37 + y * 91 + 17) & 255);
    y -= 256;  // near greys: channels a few steps apart
    return RGB(x, std::min(255, x + (y & 15)), std::max(0, x - (y >> 4)));
  };
  std::unique_ptr<TBitmap> source(image(256, 512, couleur));
  const std::vector<COLORREF> avant = pixels(source.get());
  const LongBool mono = trec_pref.bool_check_utilisation_monocoeur;
  for (TGenre_de_curseur g : {TGenre_de_curseur::lumiere, TGenre_de_curseur::teinte, TGenre_de_curseur::saturation})
    for (double c : {0.0, 0.23, 0.77, 1.0}) {
      std::vector<COLORREF> attendu;
      for (COLORREF k : avant) attendu.push_back(Regle_du_curseur(g, k, c));
      for (bool seul : {true, false}) {
        std::unique_ptr<TBitmap> cible(image(256, 512, couleur));
        TFastBitmap2 s, d;
        s.Copy(source.get());
        d.Copy(cible.get());
        trec_pref.bool_check_utilisation_monocoeur = seul ? -1 : 0;
        nombre_de_coeur_impose = seul ? 0 : 3;
        Recolorer_en_bandes(g, d, s, c);
        nombre_de_coeur_impose = 0;
        const std::vector<COLORREF> apres = pixels(cible.get());
        std::size_t differents = 0, premier = 0;
        for (std::size_t i = 0; i < apres.size(); ++i)
          if (apres[i] != attendu[i] && differents++ == 0) premier = i;
        EXPECT_EQ(differents, 0u) << "kind " << int(g) << " at " << c << (seul ? " alone" : " in bands")
                                  << ", first at pixel " << premier;
      }
    }
  trec_pref.bool_check_utilisation_monocoeur = mono;
}

// A drag prepares the copy once (each pixel's channel pair and whole hue)
// and every move re-colours from those codes: several moves from one
// preparation, alone and in bands, must give the rule's own colours; a
// preparation of another size is not used.
TEST(CurseursCouleurRegles, MovesFromAPreparedCopyGiveTheRulesOwnColours) {
  auto couleur = [](std::int32_t x, std::int32_t y) {
    if (y < 256) return RGB((x * 53 + y) & 255, y, (x * 37 + y * 91 + 17) & 255);
    y -= 256;  // greys, black and white, and channels one apart
    return RGB(x, std::min(255, x + (y & 3)), std::max(0, x - (y >> 2)));
  };
  std::unique_ptr<TBitmap> source(image(256, 272, couleur));
  const std::vector<COLORREF> avant = pixels(source.get());
  const LongBool mono = trec_pref.bool_check_utilisation_monocoeur;
  TFastBitmap2 s;
  s.Copy(source.get());
  for (bool seul : {true, false}) {
    trec_pref.bool_check_utilisation_monocoeur = seul ? -1 : 0;
    nombre_de_coeur_impose = seul ? 0 : 3;
    TCopie_preparee preparee;
    EXPECT_EQ(preparee.Preparer(s), seul ? 1 : 3);
    std::unique_ptr<TBitmap> cible(image(256, 272, couleur));
    TFastBitmap2 d;
    d.Copy(cible.get());
    for (TGenre_de_curseur g : {TGenre_de_curseur::lumiere, TGenre_de_curseur::teinte, TGenre_de_curseur::saturation})
      for (double c : {0.0, 0.31, 0.5, 0.62, 1.0}) {
        Recolorer_en_bandes(g, d, s, c, &preparee);
        std::vector<COLORREF> attendu;
        for (COLORREF k : avant) attendu.push_back(Regle_du_curseur(g, k, c));
        EXPECT_TRUE(pixels(cible.get()) == attendu) << "kind " << int(g) << " at " << c << (seul ? " alone" : " in bands");
      }
    nombre_de_coeur_impose = 0;
  }
  // Prepared from a smaller picture: the source pixels are read instead.
  std::unique_ptr<TBitmap> petite(image(8, 8, [](std::int32_t, std::int32_t) { return RGB(0, 0, 0); }));
  TFastBitmap2 p;
  p.Copy(petite.get());
  TCopie_preparee autre;
  autre.Preparer(p);
  EXPECT_FALSE(autre.Convient(s));
  std::unique_ptr<TBitmap> cible(image(256, 272, couleur));
  TFastBitmap2 d;
  d.Copy(cible.get());
  Recolorer_en_bandes(TGenre_de_curseur::teinte, d, s, 0.4, &autre);
  std::vector<COLORREF> attendu;
  for (COLORREF k : avant) attendu.push_back(Regle_du_curseur(TGenre_de_curseur::teinte, k, 0.4));
  EXPECT_EQ(pixels(cible.get()), attendu);
  trec_pref.bool_check_utilisation_monocoeur = mono;
}

// ---- anti-aliasing ----------------------------------------------------------------------------

TEST(CentreAnticrenelage, GreyLevel128IsTreatedByBothFillsAndEdgesAverageWithWhite) {
  for (std::int32_t commande : {6498, 6499}) {
    std::unique_ptr<TBitmap> b(image(3, 3, [](std::int32_t, std::int32_t) { return RGB(128, 128, 128); }));
    TFastBitmap2 r;
    r.Copy(b.get());
    ASSERT_TRUE(Anticrenelage_des_pixels(r, commande));
    // The corner: (−1, −1) twice and (−1, 0) outside read white.
    EXPECT_EQ(r.GetPixel(0, 0), RGB((3 * 255 + 6 * 128) / 9, (3 * 255 + 6 * 128) / 9, (3 * 255 + 6 * 128) / 9))
        << commande;
  }
  std::unique_ptr<TBitmap> noir(image(3, 3, [](std::int32_t, std::int32_t) { return RGB(0, 0, 0); }));
  TFastBitmap2 r;
  r.Copy(noir.get());
  Anticrenelage_des_pixels(r, 6499);  // light pixels only: a black picture stays black
  EXPECT_EQ(r.GetPixel(1, 1), RGB(0, 0, 0));
  Anticrenelage_des_pixels(r, 6496);
  EXPECT_EQ(r.GetPixel(0, 0), RGB(0, 0, 0)) << "a dark pixel is not re-tinted";
  EXPECT_FALSE(Anticrenelage_des_pixels(r, 6497));

  // The re-tint: the corner's average with white, (85, 218, 255), has
  // lightness 2/3 and full saturation; it takes the hue of red.
  std::unique_ptr<TBitmap> ciel(image(3, 3, [](std::int32_t, std::int32_t) { return RGB(0, 200, 255); }));
  TFastBitmap2 c;
  c.Copy(ciel.get());
  ASSERT_TRUE(Anticrenelage_des_pixels(c, 6496));
  EXPECT_EQ(c.GetPixel(0, 0), RGB(255, 85, 85));
}

// The commands reach the picture only when it is the last selected element,
// change it in place and record one step under their label; otherwise they
// change and record nothing.
TEST_F(CentreTest, TheAntiAliasingCommandsTreatOnlyALastSelectedPicture) {
  vue::garder_cent_annulations();
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  plan->Annul_Action_avec_une_chaine("départ", TK_Pas_d_indication_du_temps);
  auto* photo = new Tforme_TBitMap(0, 0, 1440, 1440,
                                   image(4, 4, [](std::int32_t x, std::int32_t) { return x == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255); }),
                                   0, "", 12, "Arial", 0, "");
  calque()->metalist::insert(chemin(0, 0, {{1000, 0}}));
  calque()->metalist::insert(photo);
  auto pixel = [&](std::int32_t x, std::int32_t y) {
    TFastBitmap2 r;
    r.Copy(photo->BitMap.get());
    return r.GetPixel(x, y);
  };
  const std::int32_t i_photo = calque()->forme(0) == photo ? 0 : 1;
  calque()->vide_selection();
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(i_photo);
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(1 - i_photo);
  ASSERT_NE(calque()->last_selection(), photo);  // the picture selected, but not last
  const std::int32_t avant = plan->annuler_liste->count();
  SendMessageA(centre_->hwindow, WM_COMMAND, 6498, 0);
  EXPECT_EQ(pixel(1, 1), RGB(0, 0, 0));
  EXPECT_EQ(plan->annuler_liste->count(), avant);
  calque()->vide_selection();
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(i_photo);
  SendMessageA(centre_->hwindow, WM_COMMAND, 6498, 0);
  // (0,0) (0,1) (2,1) (1,2) (2,2) (2,1) (2,2) (1,1) (0,0): two black samples.
  EXPECT_EQ(pixel(1, 1), RGB(7 * 255 / 9, 7 * 255 / 9, 7 * 255 / 9));
  ASSERT_EQ(plan->annuler_liste->count(), avant + 1);
  EXPECT_NE(plan->annuler_liste->at(plan->annuler_liste->current_position)->ce_nom_de_l_element_annuler.find(
                "Combler les pixels noirs"),
            std::string::npos);
}

// ---- the content of a path --------------------------------------------------------------------

TEST_F(CentreTest, ASegmentsDimensionTilesFollowTheWidth) {
  calque()->metalist::insert(chemin(100, 100, {{1000, 0}}));
  calque()->tout_selectionner();
  const struct {
    int w;
    bool cotation, flechee;
  } cas[] = {{1390, true, false}, {1391, false, true}, {1160, false, false}};
  for (const auto& c : cas) {
    largeur(c.w);
    EXPECT_EQ(widget(" Cotation ") != nullptr, c.cotation) << c.w;
    EXPECT_EQ(widget(" Inverser le Sens ") != nullptr, c.cotation) << c.w;
    EXPECT_EQ(widget(" Ajouter une Cote ") != nullptr, c.cotation) << c.w;
    EXPECT_EQ(widget(" Cotation Fléchée ") != nullptr, c.flechee) << c.w;
  }
}

TEST_F(CentreTest, APathsTitleGivesSmallStrokesInTwipsAndItsTransparencyInPercent) {
  Tforme_dessin* p = chemin(0, 0, {{500, 0}, {500, 500}, {0, 800}});
  p->epaisseur = 2;
  calque()->metalist::insert(p);
  calque()->tout_selectionner();
  largeur(1000);
  EXPECT_NE(widget("Une polyligne est sélectionnée filet = 2 twips"), nullptr);
  Tforme_dessin* s = chemin(0, 0, {{500, 0}});
  s->Set_transparent(128);
  calque()->vide_selection();
  calque()->metalist::insert(s);
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(1);
  centre_->Actualiser();
  auto* t = dynamic_cast<TSend_parent*>(widget("Transparence"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->un_commentaire, "Le coefficient de Transparence actuel est de 50%");
}

// ---- the layout by measured width ----------------------------------------------------------------

// The labelled widgets of the panel as they are painted; `place` for the
// text lines and tiles the builders place by column (the coloured texts,
// slider captions and pictures' captions are drawn where made, at their
// builder's fixed offsets).
struct Texte_peint {
  std::string libelle;
  TRect r;
  bool place;
  bool sans_place = false;  // in the smallest font: the layout found no room for it
};

std::vector<Texte_peint> textes_peints(TWindowControle& c) {
  std::vector<Texte_peint> v;
  RECT client{0, 0, 0, 0};
  GetClientRect(c.hwindow, &client);
  HDC dc = GetDC(c.hwindow);
  for (std::int32_t i = 0; i < c.nombre_de_widgets(); ++i) {
    TRectControle* w = c.widget(i);
    if (w == nullptr || w->libeler.empty()) continue;
    const TRect r = w->Etendue(dc, TRect{client.left, client.top, client.right, client.bottom});
    // A tile measures what its paint made of it.
    if (dynamic_cast<Tcommande*>(w) != nullptr && dynamic_cast<TBitmap_button*>(w) == nullptr)
      EXPECT_TRUE(r.left == w->son_Rectangle.left && r.right == w->son_Rectangle.right &&
                  r.bottom == w->son_Rectangle.bottom)
          << "\"" << w->libeler << "\" is measured otherwise than painted";
    const bool tuile = dynamic_cast<Tcommande*>(w) != nullptr && dynamic_cast<TBitmap_button*>(w) == nullptr;
    const bool place = !w->attache && (tuile || typeid(*w) == typeid(TRectControle));
    if (r.right > r.left && r.bottom > r.top) v.push_back({w->libeler, r, place, place && w->reduction >= 6});
  }
  ReleaseDC(c.hwindow, dc);
  return v;
}

// The pairs of texts, one of them placed by column, from different columns
// (a column's rows are its builder's), that cover each other by more than
// a row's leading. A text the layout found no room for anywhere keeps its
// builder's place in the smallest font rather than being lost, and may
// cover its neighbour there.
std::string chevauchements(const std::vector<Texte_peint>& v) {
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i)
    for (std::size_t j = i + 1; j < v.size(); ++j) {
      const TRect& a = v[i].r;
      const TRect& b = v[j].r;
      if (!v[i].place && !v[j].place) continue;
      // Two texts at one place are never the builder's rows, nor a
      // neighbour covered for lack of room.
      const bool empiles = a.left == b.left && a.top == b.top;
      if (!empiles && (a.left == b.left || v[i].sans_place || v[j].sans_place)) continue;
      if (a.left < b.right && b.left < a.right && std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 3)
        s += "\"" + v[i].libelle + "\" (" + std::to_string(a.left) + "-" + std::to_string(a.right) + ", " +
             std::to_string(a.top) + "-" + std::to_string(a.bottom) + ") and \"" + v[j].libelle + "\" (" +
             std::to_string(b.left) + "-" + std::to_string(b.right) + ", " + std::to_string(b.top) + "-" +
             std::to_string(b.bottom) + ")\n";
    }
  return s;
}

// The texts placed by column that run under a picture or display starting
// right of them in their row (the corner column, added after the layout,
// left out), but `sauf`.
std::string sous_les_images(TWindowControle& c, const std::string& sauf = "") {
  RECT client{0, 0, 0, 0};
  GetClientRect(c.hwindow, &client);
  const TRect cl{client.left, client.top, client.right, client.bottom};
  HDC dc = GetDC(c.hwindow);
  std::vector<TRect> images;
  for (std::int32_t i = 0; i < c.nombre_de_widgets(); ++i) {
    TRectControle* w = c.widget(i);
    if (w == nullptr || !w->libeler.empty() || dynamic_cast<TCloseControle*>(w) != nullptr ||
        dynamic_cast<TRainbowControle*>(w) != nullptr || dynamic_cast<THelpButtonControle*>(w) != nullptr)
      continue;
    const TRect r = w->Etendue(dc, cl);
    if (r.right > r.left && r.bottom > r.top) images.push_back(r);
  }
  ReleaseDC(c.hwindow, dc);
  std::string s;
  for (const Texte_peint& t : textes_peints(c)) {
    if (!t.place || t.libelle == sauf) continue;
    for (const TRect& q : images)
      if (q.left > t.r.left && q.left < t.r.right &&
          std::min(q.bottom, t.r.bottom) - std::max(q.top, t.r.top) > 3)
        s += "\"" + t.libelle + "\" (" + std::to_string(t.r.left) + "-" + std::to_string(t.r.right) + ", " +
             std::to_string(t.r.top) + "-" + std::to_string(t.r.bottom) + ") under a picture at " +
             std::to_string(q.left) + "\n";
  }
  return s;
}

Tforme_indice* indice(std::int32_t n);

tforme_text* texte_le_long() {
  auto* t = new tforme_text(1000, 1000);
  t->af.raf.texte = "abc";
  return t;
}

tforme_groupe* groupe_de_deux() {
  auto* g = new tforme_groupe(0, 0, 1000, 1000);
  g->groupe->insert(chemin(0, 0, {{500, 0}}));
  g->groupe->insert(chemin(0, 300, {{500, 0}}));
  return g;
}

TEST_F(CentreTest, EveryContentsTextsAreLaidOutByTheirPaintedWidthAndCoverNoOther) {
  Tforme_dessin* polygone = chemin(0, 0, {{900, 0}, {900, 700}, {0, 700}, {0, 0}});
  polygone->Get_elements()->add_poly();
  Tforme_dessin* cercle = rond(3000, 3000, false);
  Tforme_dessin* disque = rond(6000, 3000, true);
  Tforme_dessin* cote = chemin_cote();
  const struct {
    const char* nom;
    TForme* forme;
  } formes[] = {
      {"segment", chemin(100, 100, {{1000, 0}})},
      {"polyline", chemin(0, 0, {{500, 0}, {500, 500}, {0, 800}})},
      {"polygon", polygone},
      {"circle", cercle},
      {"disc", disque},
      {"point", chemin(100, 100, {})},
      {"dimensioned path", cote},
      {"index bubble", indice(3)},
      {"text along a path", texte_le_long()},
      {"group", groupe_de_deux()},
      {"dot screen", new tforme_buffer(3, 2, 0, 0, 600, 400, KOT_cercle)},
      {"TrueType line", new tforme_ligne()},
      {"picture", new Tforme_TBitMap(0, 0, 1440, 1440,
                                     image(1024, 768, [](std::int32_t x, std::int32_t y) { return RGB(x, y, 30); }), 0,
                                     "", 12, "Arial", 0, "")},
  };
  for (const auto& f : formes) {
    f.forme->calcul();
    calque()->metalist::insert(f.forme);
  }
  for (std::int32_t i = 0; i < std::int32_t(std::size(formes)); ++i)
    for (int w : {1000, 1180, 1280, 1400, 1600, 1790}) {
      calque()->vide_selection();
      calque()->Ajoute_un_index(i);
      largeur(w);
      peindre();
      EXPECT_EQ(chevauchements(textes_peints(*centre_)), "") << formes[i].nom << " at " << w;
      // The index bubble's " Nomenclature " tile starts 10 pixels left of
      // the length ruler it is placed over: no smaller font clears it.
      EXPECT_EQ(sous_les_images(*centre_, std::string(formes[i].nom) == "index bubble" ? " Nomenclature " : ""), "")
          << formes[i].nom << " at " << w;
    }
  // Nothing selected (the start pictograms' captions) and several elements.
  for (bool plusieurs : {false, true})
    for (int w : {1000, 1180, 1400, 1790}) {
      calque()->vide_selection();
      if (plusieurs) calque()->tout_selectionner();
      largeur(w);
      peindre();
      EXPECT_EQ(chevauchements(textes_peints(*centre_)), "") << (plusieurs ? "several elements" : "nothing selected")
                                                            << " at " << w;
      EXPECT_EQ(sous_les_images(*centre_), "") << (plusieurs ? "several elements" : "nothing selected") << " at " << w;
    }
  for (int w : {1000, 1280, 1400, 1790}) {
    largeur(w);
    centre_->Actualiser_les_cotations();
    peindre();
    EXPECT_EQ(chevauchements(textes_peints(*centre_)), "") << "dimension panel at " << w;
  }
}

// The layout never drops a tile of the dimension panel: on every screen
// width from the first that shows "Diminuer début" to a 1920-pixel one,
// each dimension-style tile the width offers is there, and no text covers
// another.
TEST_F(CentreTest, TheDimensionPanelKeepsEveryTileAtEveryWidth) {
  const struct {
    const char* libelle;
    int des;  // shown on a panel wider than this
  } tuiles[] = {{"Incurvée", 1360},        {"Coloriée", 1360},       {"Inversée", 1500},     {"Triangulaire", 1500},
                {"Augmenter début", 1540}, {"Diminuer début", 1540}, {"Augmenter fin", 1640}, {"Diminuer fin", 1640},
                {" Modèle 1 ", 1735},      {" Modèle 2 ", 1735},     {" Modèle 3 ", 1735},   {"Sortir", 0},
                {"Paramètres...", 0},      {"Les calques...", 0},    {"Grille", 0}};
  for (int w = 1541; w <= 1920; ++w) {
    largeur(w);
    centre_->Actualiser_les_cotations();
    peindre();
    const std::vector<Texte_peint> v = textes_peints(*centre_);
    std::string manque;
    for (const auto& t : tuiles)
      if (w > t.des && std::none_of(v.begin(), v.end(), [&](const Texte_peint& p) { return p.libelle == t.libelle; }))
        manque += std::string(" \"") + t.libelle + "\"";
    EXPECT_EQ(manque, "") << "dimension panel at " << w;
    EXPECT_EQ(chevauchements(v), "") << "dimension panel at " << w;
    if (!manque.empty()) break;
  }
}

// ---- the content of an image and its sliders --------------------------------------------------

TEST(CentreImageTextes, PixelsAndWeight) {
  EXPECT_EQ(Texte_de_la_resolution_en_pixels(1, 1), "Résolution = 1 Pixel");
  EXPECT_EQ(Texte_de_la_resolution_en_pixels(2, 1).substr(std::strlen("Résolution = 2 ")), "Pixels");
  const std::string poids = Texte_du_poids(1024, 1024, true);
  EXPECT_EQ(poids.substr(poids.size() - 3), " Ko");
  std::string chiffres;
  for (char c : poids)
    if (c >= '0' && c <= '9') chiffres += c;
  EXPECT_EQ(chiffres, "3072");
  EXPECT_NE(Texte_de_la_resolution_en_mebipixels(1024, 1024).find("1"), std::string::npos);
}

class CentreImage : public CentreTest {
 protected:
  void SetUp() override {
    CentreTest::SetUp();
    vue::garder_cent_annulations();
    forme_ = new Tforme_TBitMap(0, 0, 1440, 1440,
                                image(40, 30, [](std::int32_t x, std::int32_t y) { return RGB(100 + x, 50 + y, 30); }),
                                0, "", 12, "Arial", 0, "");
    calque()->metalist::insert(forme_);
    calque()->tout_selectionner();
    fenetre->wmsg.col_dessin->Annul_Action(1454, TK_Pas_d_indication_du_temps);  // the state before
  }
  template <typename T>
  T* curseur() {
    return premier<T>();
  }
  Tforme_TBitMap* forme_ = nullptr;
};

TEST_F(CentreImage, SlidersFromWidth1011) {
  largeur(1010);
  EXPECT_EQ(curseur<TSlider>(), nullptr);
  largeur(1011);
  EXPECT_NE(curseur<TSlider_Teinte>(), nullptr);
  EXPECT_NE(curseur<TSlider_Saturation>(), nullptr);
  EXPECT_EQ(curseur<TSlider_rouge>(), nullptr);
  largeur(1400);
  EXPECT_NE(curseur<TSlider_rouge>(), nullptr);
  // The image's own tiles: the cyan tile is not the midpoint command.
  auto* cyan = dynamic_cast<Tcommande*>(widget(" Cyan "));
  ASSERT_NE(cyan, nullptr);
  EXPECT_EQ(cyan->une_commande, kCommandeImageCyan);
}

TEST_F(CentreImage, ADragRestartsFromThePressCopyAndTheReleaseRecordsOneUndoStep) {
  largeur(1400);
  const std::vector<COLORREF> origine = pixels(forme_->BitMap.get());
  auto* rouge = curseur<TSlider_rouge>();
  ASSERT_NE(rouge, nullptr);
  const TRect r = rouge->son_Rectangle;
  const std::int32_t y = (r.top + r.bottom) / 2;
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  const std::int32_t avant = plan->annuler_liste->count();
  souris(WM_LBUTTONDOWN, r.right - 1, y, MK_LBUTTON);
  souris(WM_MOUSEMOVE, r.right - 1, y, MK_LBUTTON);
  souris(WM_MOUSEMOVE, r.right - 1, y, MK_LBUTTON);  // twice: no doubling
  TFastBitmap2 f;
  f.Copy(forme_->BitMap.get());
  const double c = double(r.right - 1 - r.left) / double(r.right - r.left);
  EXPECT_EQ(GetRValue(f.GetPixel(0, 0)), std::min<long>(255, std::lround(100 * 2 * c)));
  souris(WM_MOUSEMOVE, r.right + 40, y, MK_LBUTTON);  // outside: the last value inside stays
  EXPECT_NEAR(rouge->coefficient, c, 1e-9);
  souris(WM_LBUTTONUP, r.right + 40, y);
  EXPECT_EQ(plan->annuler_liste->count(), avant + 1);
  EXPECT_EQ(curseur_actif, nullptr);
  SendMessageA(fenetre->hwindow, WM_COMMAND, 133, 0);
  platform::run_until_idle();
  auto* apres = dynamic_cast<Tforme_TBitMap*>(fenetre->wmsg.col_dessin->calque_actif()->forme(0));
  ASSERT_NE(apres, nullptr);
  EXPECT_EQ(pixels(apres->BitMap.get()), origine);
}

TEST_F(CentreImage, TheHueDragKeepsOneOrientationDisplayAndASelectionChangeEndsTheDrag) {
  largeur(1400);
  auto* teinte = curseur<TSlider_Teinte>();
  ASSERT_NE(teinte, nullptr);
  const TRect r = teinte->son_Rectangle;
  souris(WM_LBUTTONDOWN, r.left + 5, r.top + 5, MK_LBUTTON);
  for (int x = r.left + 5; x < r.right; x += 20) souris(WM_MOUSEMOVE, x, r.top + 5, MK_LBUTTON);
  std::int32_t vues = 0;
  for (std::int32_t i = 0; i < centre_->nombre_de_widgets(); ++i)
    vues += dynamic_cast<Tvisualisation_orientation_rotation*>(centre_->widget(i)) != nullptr;
  EXPECT_EQ(vues, 1);
  // The picture goes (undo, another window): the rebuild ends the drag and
  // no later move touches pixels.
  calque()->vide_selection();
  calque()->metalist::atfree(0);
  centre_->Actualiser();
  EXPECT_EQ(curseur_actif, nullptr);
  souris(WM_MOUSEMOVE, r.left + 40, r.top + 5, MK_LBUTTON);
  souris(WM_LBUTTONUP, r.left + 40, r.top + 5);
}

// While the button is held, the disc the hue slider shows draws its two
// small crosses only when the pointer is off that slider.
TEST_F(CentreImage, TheHueDiscLeavesOutItsCrossesWhileThePointerIsOnTheHueSlider) {
  largeur(1400);
  auto* teinte = curseur<TSlider_Teinte>();
  ASSERT_NE(teinte, nullptr);
  const TRect r = teinte->son_Rectangle;
  souris(WM_LBUTTONDOWN, r.left + 5, r.top + 5, MK_LBUTTON);
  souris(WM_MOUSEMOVE, r.left + 25, r.top + 5, MK_LBUTTON);
  const TRect& note = rectangle_du_curseur_de_teinte;
  EXPECT_TRUE(note.left == r.left && note.top == r.top && note.right == r.right && note.bottom == r.bottom);
  Tvisualisation_orientation_rotation* disque = nullptr;
  for (std::int32_t i = 0; i < centre_->nombre_de_widgets() && disque == nullptr; ++i)
    disque = dynamic_cast<Tvisualisation_orientation_rotation*>(centre_->widget(i));
  ASSERT_NE(disque, nullptr);
  const bool tenu = bouton_gauche_du_centre;
  bouton_gauche_du_centre = true;
  auto peindre = [&](POINT client) {
    ClientToScreen(centre_->hwindow, &client);
    SetCursorPos(client.x, client.y);
    HDC ecran = GetDC(centre_->hwindow);
    HDC dc = CreateCompatibleDC(ecran);
    HBITMAP b = CreateCompatibleBitmap(ecran, 80, 80);
    HGDIOBJ a = SelectObject(dc, b);
    disque->paint(dc, TRect{0, 0, 80, 80});
    std::vector<COLORREF> croix;
    for (std::int32_t k = 14; k <= 22; ++k) croix.push_back(GetPixel(dc, 18, k));
    SelectObject(dc, a);
    DeleteObject(b);
    DeleteDC(dc);
    ReleaseDC(centre_->hwindow, ecran);
    return croix;
  };
  const auto dessus = peindre(POINT{r.left + 10, (r.top + r.bottom) / 2});
  const auto ailleurs = peindre(POINT{r.left - 200, r.top - 30});
  EXPECT_NE(dessus, ailleurs) << "the white cross at x 18 shows off the slider only";
  bouton_gauche_du_centre = tenu;
  souris(WM_LBUTTONUP, r.left + 25, r.top + 5);
}

// Each drag re-colours from its own press's copy: a second lightness drag
// starts from the picture the first one left, not from what the first
// drag prepared.
TEST_F(CentreImage, EachHlsDragStartsFromItsOwnPressCopy) {
  largeur(1400);
  TSlider_Ligth* lumiere = nullptr;  // the lightness slider itself, not a kind or a caption built on it
  for (std::int32_t i = 0; i < centre_->nombre_de_widgets() && lumiere == nullptr; ++i)
    if (typeid(*centre_->widget(i)) == typeid(TSlider_Ligth)) lumiere = dynamic_cast<TSlider_Ligth*>(centre_->widget(i));
  ASSERT_NE(lumiere, nullptr);
  const TRect r = lumiere->son_Rectangle;
  const std::int32_t y = (r.top + r.bottom) / 2;
  const auto glisser = [&](std::int32_t x) {
    const std::vector<COLORREF> copie = pixels(forme_->BitMap.get());
    souris(WM_LBUTTONDOWN, r.left + 2, y, MK_LBUTTON);
    souris(WM_MOUSEMOVE, (r.left + x) / 2, y, MK_LBUTTON);
    souris(WM_MOUSEMOVE, x, y, MK_LBUTTON);
    const double c = lumiere->coefficient;
    souris(WM_LBUTTONUP, x, y);
    std::vector<COLORREF> attendu;
    for (COLORREF k : copie) attendu.push_back(Regle_du_curseur(TGenre_de_curseur::lumiere, k, c));
    EXPECT_EQ(pixels(forme_->BitMap.get()), attendu) << x;
  };
  glisser(r.right - 3);
  glisser(r.left + (r.right - r.left) / 3);
}

// After a fill, the hue slider recolours the filled region in the opacity
// kind: the strip shows "Opacité" chosen, and the kind's "Opaciter" state
// follows the instant switch, not the fill before.
TEST_F(CentreImage, TheHueSliderRecoloursTheLastFillWithTheOpacityKindShownOnTheStrip) {
  largeur(1400);
  SendMessageA(fenetre->hwindow, WM_COMMAND, 797, 0);  // the paint function
  ASSERT_TRUE(fenetre->Button_bitmap_function);
  TOutilWindowBitmap* peinture = fenetre->Fenetre_de_peinture();
  ASSERT_NE(peinture, nullptr);
  const COLORREF courante = brosse_courante.lbColor, seconde = couleur_pinceau_courante;
  brosse_courante.lbColor = RGB(0, 0, 200);
  couleur_pinceau_courante = RGB(200, 0, 0);
  auto bande = [&](std::int32_t x, std::int32_t y) {
    // The strip takes clicks where its last painting put its controls.
    InvalidateRect(peinture->hwindow, nullptr, FALSE);
    UpdateWindow(peinture->hwindow);
    SendMessageA(peinture->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, LPARAM((y << 16) | x));
    SendMessageA(peinture->hwindow, WM_LBUTTONUP, 0, LPARAM((y << 16) | x));
  };
  bande(20, 220);  // the fill tool's cell
  ASSERT_EQ(peinture->Outil_Dessin, TOD_remplissage);
  bande(30, 310);  // "Gradian"
  ASSERT_TRUE(peinture->gradian_selected);
  ASSERT_TRUE(peinture->bool_filled_instantaner);
  peinture->tolerance = 100;
  // A press on the picture's middle, in the drawing window's client pixels.
  POINT milieu{720, 720};
  HDC dc = GetDC(fenetre->hwindow);
  map_mode(dc, type_mode::client, fenetre->wmsg.origine, fenetre->wmsg.zoom_coef);
  LPtoDP(dc, &milieu, 1);
  ReleaseDC(fenetre->hwindow, dc);
  SendMessageA(fenetre->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, LPARAM((milieu.y << 16) | (milieu.x & 0xFFFF)));
  SendMessageA(fenetre->hwindow, WM_LBUTTONUP, 0, LPARAM((milieu.y << 16) | (milieu.x & 0xFFFF)));
  ASSERT_TRUE(peinture->my_FloodFill && peinture->my_FloodFill->A_une_region());
  EXPECT_FALSE(etat_de_la_peinture.opaciter);  // the gradient fill's state
  centre_->Actualiser();
  auto* teinte = curseur<TSlider_Teinte>();
  ASSERT_NE(teinte, nullptr);
  const std::vector<COLORREF> avant = pixels(forme_->BitMap.get());
  const LongBool progression = trec_pref.bool_check_afficher_la_progression;
  const TRect r = teinte->son_Rectangle;
  souris(WM_LBUTTONDOWN, r.left + 5, r.top + 5, MK_LBUTTON);
  souris(WM_MOUSEMOVE, (r.left + r.right) / 2, r.top + 5, MK_LBUTTON);
  const double c = teinte->coefficient;
  souris(WM_LBUTTONUP, (r.left + r.right) / 2, r.top + 5);
  EXPECT_TRUE(peinture->opacite_selected);
  EXPECT_FALSE(peinture->gradian_selected);
  EXPECT_TRUE(etat_de_la_peinture.opaciter);
  EXPECT_EQ(trec_pref.bool_check_afficher_la_progression, progression);
  // Every pixel of the region by the "Opaciter" rule, from the picture the press kept.
  TRegle_du_remplissage regle;
  regle.genre = TDR_Opacity;
  regle.lum_depart = peinture->my_FloodFill->lum_depart;
  regle.hue_value = 360 * c;
  regle.opaciter = true;
  const std::vector<COLORREF> apres = pixels(forme_->BitMap.get());
  for (std::size_t i : {std::size_t(0), avant.size() / 2, avant.size() - 1}) {
    COLORREF attendu = 0;
    ASSERT_TRUE(Couleur_du_remplissage(regle, 0, 0, avant[i], attendu));
    EXPECT_EQ(apres[i], attendu) << i;
  }
  SendMessageA(fenetre->hwindow, WM_COMMAND, 797, 0);
  brosse_courante.lbColor = courante;
  couleur_pinceau_courante = seconde;
}

TEST_F(CentreImage, TheWheelStepsTheCoefficient) {
  largeur(1400);
  auto* lumiere = curseur<TSlider_Ligth>();
  ASSERT_NE(lumiere, nullptr);
  const TRect r = lumiere->son_Rectangle;
  lumiere->coefficient = 0.5;
  TMessage m{};
  m.WParam = WPARAM(std::uint32_t(std::uint16_t(std::int16_t(-120))) << 16);
  ASSERT_TRUE(lumiere->wheel(TPoint{r.left + 3, r.top + 3}, m));
  EXPECT_NEAR(lumiere->coefficient, 0.5 / 1.1, 1e-12);
  EXPECT_FALSE(lumiere->wheel(TPoint{r.right + 3, r.top + 3}, m));
}

// A hue step names its time "Teinte" and the processor count, also when it
// runs on the interface thread ("Utilisation monocoeur"), and says its time
// when the selection holds no picture any more.
TEST_F(CentreImage, TheHueTimeNamesTheProcessorCountWithOrWithoutAPicture) {
  largeur(1400);
  auto* teinte = curseur<TSlider_Teinte>();
  ASSERT_NE(teinte, nullptr);
  MessagesDeLaLigneDEtat temoin;
  TStatus_line_service* avant = status_line_service;
  status_line_service = &temoin;
  const LongBool monocoeur = trec_pref.bool_check_utilisation_monocoeur;
  trec_pref.bool_check_utilisation_monocoeur = -1;
  const TRect r = teinte->son_Rectangle;
  POINT sur{r.left + 10, r.top + 3};
  ClientToScreen(centre_->hwindow, &sur);
  auto tourner = [&] {
    temoin.messages_et_temps.clear();
    SendMessageA(centre_->hwindow, WM_MOUSEWHEEL, WPARAM(std::uint32_t(120) << 16), MAKELPARAM(sur.x, sur.y));
    std::vector<std::string> textes;
    for (const auto& [texte, ms] : temoin.messages_et_temps) textes.push_back(texte);
    return textes;
  };
  const std::string attendu = "Teinte" + std::to_string(Get_Cpu_Count());
  EXPECT_EQ(tourner(), std::vector<std::string>{attendu});
  calque()->vide_selection();
  EXPECT_EQ(tourner(), std::vector<std::string>{attendu});
  trec_pref.bool_check_utilisation_monocoeur = monocoeur;
  status_line_service = avant;
}

// The knob sits at round(width x coefficient) from the slider's left, a
// half going to the even neighbour: the alpha slider of a picture, 125
// wide, shows its knob at 62 (not 63) at its starting half.
TEST_F(CentreImage, TheKnobOfAHalfPixelPositionGoesToTheEvenNeighbour) {
  largeur(1400);
  auto* alpha = curseur<TSlider_alpha>();
  ASSERT_NE(alpha, nullptr);
  const TRect r = alpha->son_Rectangle;
  ASSERT_EQ(r.right - r.left, 125);
  ASSERT_DOUBLE_EQ(alpha->coefficient, 0.5);
  POINT loin{r.left - 200, r.top - 30};  // off the knob: the bullet is painted untinted
  ClientToScreen(centre_->hwindow, &loin);
  SetCursorPos(loin.x, loin.y);
  HDC ecran = GetDC(centre_->hwindow);
  auto peint = [&](auto&& peindre) {
    HDC dc = CreateCompatibleDC(ecran);
    HBITMAP b = CreateCompatibleBitmap(ecran, r.right + 20, r.bottom + 20);
    HGDIOBJ a = SelectObject(dc, b);
    RECT tout{0, 0, r.right + 20, r.bottom + 20};
    FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    peindre(dc);
    std::vector<COLORREF> rang;  // the bullet's fifth row, clear of the track and the value
    for (std::int32_t x = r.left + 50; x < r.left + 75; ++x) rang.push_back(GetPixel(dc, x, r.top + 7));
    SelectObject(dc, a);
    DeleteObject(b);
    DeleteDC(dc);
    return rang;
  };
  const auto curseur_peint = peint([&](HDC dc) { alpha->paint(dc, r); });
  const auto puce_a_62 = peint([&](HDC dc) { rozo_puce(dc, r.left + 62 - 6, r.top + 3, false, 0); });
  ReleaseDC(centre_->hwindow, ecran);
  EXPECT_EQ(curseur_peint, puce_a_62);
}

// The channel captions ("Rouge", "Vert"...) are written as every caption
// is, in the scheme's colour (blue without the Zorid and Varlen options),
// not in the colour each is made with.
TEST_F(CentreImage, TheChannelCaptionsAreWrittenInTheSchemesColour) {
  struct Sans_options {
    LongBool zorid = trec_pref.bool_Options_a_zorid_cochers_par_default;
    LongBool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default;
    Sans_options() {
      trec_pref.bool_Options_a_zorid_cochers_par_default = 0;
      trec_pref.bool_Options_a_varlen_cochers_par_default = 0;
    }
    ~Sans_options() {
      trec_pref.bool_Options_a_zorid_cochers_par_default = zorid;
      trec_pref.bool_Options_a_varlen_cochers_par_default = varlen;
    }
  } sans_options;
  largeur(1400);
  TSlider_libeller_couleur* rouge = nullptr;
  for (std::int32_t i = 0; i < centre_->nombre_de_widgets() && rouge == nullptr; ++i)
    if (auto* c = dynamic_cast<TSlider_libeller_couleur*>(centre_->widget(i)); c != nullptr && c->libeler == "Rouge")
      rouge = c;
  ASSERT_NE(rouge, nullptr);
  ASSERT_EQ(rouge->une_couleur, RGB(255, 0, 0));
  const TRect r = rouge->son_Rectangle;
  HDC ecran = GetDC(centre_->hwindow);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP b = CreateCompatibleBitmap(ecran, r.left + 80, r.top + 30);
  HGDIOBJ a = SelectObject(dc, b);
  RECT tout{0, 0, r.left + 80, r.top + 30};
  FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  rouge->paint(dc, r);
  std::set<COLORREF> encres;
  for (std::int32_t y = r.top; y < r.top + 30; ++y)
    for (std::int32_t x = r.left; x < r.left + 80; ++x)
      if (const COLORREF c = GetPixel(dc, x, y); c != RGB(255, 255, 255)) encres.insert(c);
  SelectObject(dc, a);
  DeleteObject(b);
  DeleteDC(dc);
  ReleaseDC(centre_->hwindow, ecran);
  EXPECT_EQ(encres, (std::set<COLORREF>{RGB(0, 0, 255)}));
}

// ---- the dimension commands and offset buttons ------------------------------------------------

// The modern look's knob is smoothed and partly transparent: no outline,
// some pixels blended between the discs and the white track.
TEST(CurseurModerne, TheKnobIsSmoothedAndBlended) {
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP bm = CreateCompatibleBitmap(ecran, 300, 60);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ ancien = SelectObject(dc, bm);
  RECT tout{0, 0, 300, 60};
  FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  TSlider_Ligth curseur(10, 10, 210, 30);
  curseur._interface_ = 2;
  curseur.coefficient = 0.5;
  curseur.paint(dc, TRect{0, 0, 300, 60});
  // The discs: n = 8..5 of diameter n at (110 + n - 4, 10 + n - 4).
  const COLORREF pleines[] = {RGB(0, 0, 207), RGB(240, 240, 213), RGB(224, 224, 219), RGB(208, 208, 225)};
  int noirs = 0, melanges = 0, bleus = 0;
  for (int y = 11; y < 24; ++y)
    for (int x = 111; x < 124; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      noirs += c == RGB(0, 0, 0);
      bleus += GetRValue(c) < 100 && GetBValue(c) > 150;
      if (c != RGB(255, 255, 255) && std::find(std::begin(pleines), std::end(pleines), c) == std::end(pleines)) ++melanges;
    }
  EXPECT_EQ(noirs, 0) << "no pen outline round the discs";
  EXPECT_GT(bleus, 0) << "the outer disc shows";
  EXPECT_GT(melanges, 4) << "smoothed edges and translucent discs";
  SelectObject(dc, ancien);
  DeleteObject(bm);
  DeleteDC(dc);
}

// The group outline needs a window wider than 900 pixels; its right side
// stands at a distance from its left that grows with the width.
TEST_F(CentreTest, TheGroupOutlineFollowsTheWindowWidth) {
  TCadre_image cadre(10, 4, 400, 70, "Titre", "", 0);
  const struct {
    std::int32_t W, D;  // D 0: nothing drawn
  } cas[] = {{900, 0}, {901, 180}, {1080, 180}, {1085, 200}, {1100, 240}, {1200, 286}};
  HDC ecran = GetDC(centre_->hwindow);
  HDC dc = CreateCompatibleDC(ecran);
  HBITMAP b = CreateCompatibleBitmap(ecran, 400, 80);
  HGDIOBJ a = SelectObject(dc, b);
  for (const auto& c : cas) {
    RECT tout{0, 0, 400, 80};
    FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    cadre.paint(dc, TRect{0, 0, c.W, 70});
    std::int32_t traces = 0;
    for (std::int32_t y = 0; y < 80; ++y)
      for (std::int32_t x = 0; x < 400; ++x) traces += GetPixel(dc, x, y) != RGB(255, 255, 255);
    if (c.D == 0) {
      EXPECT_EQ(traces, 0) << c.W;
      continue;
    }
    EXPECT_GT(traces, 0) << c.W;
    EXPECT_NE(GetPixel(dc, 10 + c.D, 4 + 40), RGB(255, 255, 255)) << c.W << " right side";
    EXPECT_EQ(GetPixel(dc, 10 + c.D + 1, 4 + 40), RGB(255, 255, 255)) << c.W;
    EXPECT_NE(GetPixel(dc, 10 + c.D / 2, 4 + 64), RGB(255, 255, 255)) << c.W << " bottom";
  }
  SelectObject(dc, a);
  DeleteObject(b);
  DeleteDC(dc);
  ReleaseDC(centre_->hwindow, ecran);
}

// A file row raises the list's running maximum to its label's width and
// never lowers it.
TEST_F(CentreTest, AFileRowRaisesTheListsWidestLabel) {
  TFilenameControle court(4, 0, 320, 24, "a", "", 0), long_(4, 24, 320, 48, "un dessin au nom assez long", "", 0);
  std::int32_t maximum = 0;
  court.get_max_with(maximum);
  const std::int32_t un = maximum;
  EXPECT_GT(un, 0);
  long_.get_max_with(maximum);
  const std::int32_t deux = maximum;
  EXPECT_GT(deux, 4 * un);
  court.get_max_with(maximum);
  EXPECT_EQ(maximum, deux);
}

// A thickness button sets the selection's stroke, remembers a non-zero
// thickness as the border's and records one undo step; the label's decimal
// mark may be either.
TEST_F(CentreTest, AThicknessButtonSetsTheSelectionsStroke) {
  calque()->metalist::insert(chemin(100, 100, {{1000, 0}}));
  calque()->metalist::insert(chemin(100, 900, {{1000, 0}}));
  calque()->tout_selectionner();
  const std::string decimal = sDecimal;
  std::strcpy(sDecimal, ".");
  RegWritePrivateProfileInt("&", "Épaisseur de la Bordure", 1);
  const struct {
    const char* libelle;
    std::int32_t twips, reglage;
  } cas[] = {{"0,5", 28, 28}, {"1", 57, 57}, {"0", 0, 57}};
  for (const auto& c : cas) {
    TSizeControle bouton(10, 10, 60, 30, c.libelle, "", 0);
    tcol_plan& d = *fenetre->wmsg.col_dessin;
    const std::int32_t n = d.annuler_liste ? d.annuler_liste->count() : 0;
    EXPECT_FALSE(bouton.clic(TPoint{100, 100}, false)) << "outside";
    EXPECT_TRUE(bouton.clic(TPoint{20, 20}, false)) << c.libelle;
    for (std::int32_t i = 0; i < 2; ++i) {
      EXPECT_EQ(calque()->forme(i)->epaisseur, c.twips) << c.libelle;
      EXPECT_EQ(calque()->forme(i)->epaisseur_went, c.twips) << c.libelle;
    }
    EXPECT_EQ(RegGetPrivateProfileInt("&", "Épaisseur de la Bordure", 0), c.reglage) << c.libelle;
    ASSERT_NE(d.annuler_liste, nullptr);
    EXPECT_EQ(d.annuler_liste->count(), n + 1) << c.libelle;
  }
  std::strcpy(sDecimal, decimal.c_str());
}

TEST(CentreCotationBoutons, ButtonsSetNudgeOrRemoveTheDistance) {
  const TPlot_cota_un dix(0, 0, "");
  const TPlot_cota_trois trente(0, 0, "");
  std::unique_ptr<Tforme_dessin> p(chemin(0, 0, {{1000, 0}}));
  ASSERT_TRUE(Apply_cota(p.get(), trente, false, false));
  EXPECT_EQ(p->cotation.cota_taille, 1701);
  EXPECT_EQ(p->cotation.debut, 1);
  for (std::int32_t n : {10, 20, 30}) EXPECT_TRUE(Plot_cota_allume(p->cotation.cota_taille, n)) << n;
  for (std::int32_t n : {40, 50}) EXPECT_FALSE(Plot_cota_allume(p->cotation.cota_taille, n)) << n;
  Apply_cota(p.get(), trente, true, false);
  EXPECT_EQ(p->cotation.cota_taille, 1701 + 128);
  Apply_cota(p.get(), trente, false, true);
  EXPECT_EQ(p->cotation.cota_taille, 1701);
  Apply_cota(p.get(), dix, false, false);
  EXPECT_EQ(p->cotation.cota_taille, 567);
  Apply_cota(p.get(), dix, false, true);  // Ctrl on 10 mm at exactly 567
  EXPECT_EQ(p->cotation.debut, 0);
  EXPECT_EQ(p->cotation.fin, 0);
  std::unique_ptr<tforme_text> texte(new tforme_text(0, 0));
  EXPECT_FALSE(Apply_cota(texte.get(), dix, false, false));
}

// The buttons of the dimension panel, clicked: a text and a path selected,
// only the path changes; Ctrl and Shift nudge, and Ctrl on the 10 mm button
// at exactly 10 mm takes the dimension away.
TEST_F(CentreTest, ClickedDimensionButtonsChangeOnlyTheSelectedPaths) {
  auto* texte = new tforme_text(0, 0);
  Tforme_dessin* p = chemin(0, 0, {{3000, 0}});
  calque()->metalist::insert(texte);
  calque()->metalist::insert(p);
  calque()->tout_selectionner();
  SendMessageA(centre_->hwindow, WM_COMMAND, 9542, 0);
  auto cliquer = [&](TRectControle* b, UINT touche_tenue) {
    ASSERT_NE(b, nullptr);
    if (touche_tenue != 0) platform::key_down(touche_tenue);
    platform::run_until_idle();
    const TRect r = b->son_Rectangle;  // the click rebuilds the panel
    souris(WM_LBUTTONDOWN, (r.left + r.right) / 2, (r.top + r.bottom) / 2, MK_LBUTTON);
    souris(WM_LBUTTONUP, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    if (touche_tenue != 0) platform::key_up(touche_tenue);
    platform::run_until_idle();
  };
  cliquer(premier<TPlot_cota_trois>(), 0);
  EXPECT_EQ(p->cotation.debut, 1);
  EXPECT_EQ(p->cotation.fin, 1);
  EXPECT_EQ(p->cotation.cota_taille, 1701);
  EXPECT_EQ(calque()->forme(0), texte);  // the text, skipped, stays first and whole
  cliquer(premier<TPlot_cota_cinq>(), VK_SHIFT);  // whatever the button: 128 twips more
  EXPECT_EQ(p->cotation.cota_taille, 1701 + 128);
  cliquer(premier<TPlot_cota_deux>(), VK_CONTROL);
  EXPECT_EQ(p->cotation.cota_taille, 1701);
  cliquer(premier<TPlot_cota_un>(), 0);  // the first of the five
  EXPECT_EQ(p->cotation.cota_taille, 567);
  cliquer(premier<TPlot_cota_un>(), VK_CONTROL);
  EXPECT_EQ(p->cotation.debut, 0);
  EXPECT_EQ(p->cotation.fin, 0);
}

TEST_F(CentreTest, DimensionCommandsChangeOnlyPathsAndRecordOnlyAChange) {
  vue::garder_cent_annulations();
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  calque()->metalist::insert(new tforme_text(0, 0));
  calque()->tout_selectionner();
  const std::int32_t avant = plan->annuler_liste->count();
  SendMessageA(centre_->hwindow, WM_COMMAND, 10163, 0);  // a text alone: nothing happens
  EXPECT_EQ(plan->annuler_liste->count(), avant);
  Tforme_dessin* p = chemin(0, 0, {{1000, 0}});
  p->cotation.cota_taille = 50;
  calque()->metalist::insert(p);
  calque()->tout_selectionner();
  SendMessageA(centre_->hwindow, WM_COMMAND, 10163, 0);  // "Diminuer"
  EXPECT_EQ(p->cotation.cota_taille, 0);
  EXPECT_EQ(plan->annuler_liste->count(), avant + 1);
  SendMessageA(centre_->hwindow, WM_COMMAND, 10314, 0);  // a model records nothing
  EXPECT_EQ(p->cotation.cota_taille, _10mm_to_log_pouce(90));
  EXPECT_EQ(plan->annuler_liste->count(), avant + 1);
  // The midpoint of the segment, halved toward zero.
  Tforme_dessin* s = chemin(0, 0, {{-7, 9}});
  calque()->vide_selection();
  calque()->metalist::insert(s);
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(2);
  SendMessageA(centre_->hwindow, WM_COMMAND, 9547, 0);
  ASSERT_EQ(s->elements->count(), 3);
  EXPECT_EQ(s->elements->noeud(1)->x, -3);
  EXPECT_EQ(s->elements->noeud(1)->y, 4);
}

// The dimension panel adds each of its rows only past that row's width:
// absent at the width itself, present one pixel wider.
TEST_F(CentreTest, TheDimensionPanelAddsEachRowPastItsWidth) {
  calque()->metalist::insert(chemin(0, 0, {{1000, 0}}));
  calque()->tout_selectionner();
  SendMessageA(centre_->hwindow, WM_COMMAND, 9542, 0);
  ASSERT_TRUE(centre_->afficher_les_cotations);
  auto present = [&](std::int32_t commande) {
    for (std::int32_t i = 0; i < centre_->nombre_de_widgets(); ++i) {
      TRectControle* w = centre_->widget(i);
      if (auto* t = dynamic_cast<Tcommande*>(w); t != nullptr && dynamic_cast<Tcommande_color*>(w) == nullptr &&
                                                 t->une_commande == commande)
        return true;
      if (auto* b = dynamic_cast<TBitmapControle*>(w); b != nullptr && b->sa_cmd == commande) return true;
    }
    return false;
  };
  const struct {
    int seuil;
    std::int32_t commande;
  } rangs[] = {{390, 10159}, {508, 10163}, {760, 10155}, {960, 9540}, {1100, 10182},
               {1170, 10168}, {1280, 10173}, {1360, 9506}, {1735, 10314}};
  for (const auto& r : rangs) {
    largeur(r.seuil);
    EXPECT_FALSE(present(r.commande)) << r.commande << " at " << r.seuil;
    largeur(r.seuil + 1);
    EXPECT_TRUE(present(r.commande)) << r.commande << " at " << r.seuil + 1;
  }
  largeur(1005);
  EXPECT_EQ(widget(" Contour "), nullptr);
  largeur(1006);
  EXPECT_NE(dynamic_cast<Tcommande_color*>(widget(" Contour ")), nullptr);
  EXPECT_TRUE(present(9549)) << "\" Fonctions supplémentaires \" at any width";
}

// The panel's colour tiles choose which colour the chooser sets: the press
// sends nothing (their numbers are also "Augmenter" and "Diminuer"), the
// release opens the pop-up chooser for the outline or the dimension colour.
TEST_F(CentreTest, TheDimensionColourTilesOpenTheChooserAndChangeNoSize) {
  Tforme_dessin* p = chemin(0, 0, {{1000, 0}});
  p->cotation.cota_taille = 500;
  calque()->metalist::insert(p);
  calque()->tout_selectionner();
  SendMessageA(centre_->hwindow, WM_COMMAND, 9542, 0);
  largeur(1100);
  for (const auto& [libelle, contour] : {std::pair{" Contour ", true}, std::pair{" Couleur ", false}}) {
    peindre();
    TRectControle* t = widget(libelle);
    ASSERT_NE(dynamic_cast<Tcommande_color*>(t), nullptr) << libelle;
    const TRect r = t->son_Rectangle;
    souris(WM_LBUTTONDOWN, r.left + 3, r.top + 3, MK_LBUTTON);
    souris(WM_LBUTTONUP, r.left + 3, r.top + 3);
    EXPECT_EQ(p->cotation.cota_taille, 500) << libelle;
    EXPECT_EQ(centre_->couleur_contour, contour) << libelle;
    EXPECT_EQ(centre_->couleur_cotation, !contour) << libelle;
    ASSERT_NE(centre_->my_color_picker, nullptr) << libelle;
    DestroyWindow(centre_->my_color_picker->hwindow);
    platform::run_until_idle();
    centre_->my_color_picker = nullptr;
  }
}

// A dimension tile's id reaching the drawing window (a menu item, a key,
// the context strip) runs in the control centre as the tile does, once;
// with no control centre it does nothing.
TEST_F(CentreTest, TheDrawingWindowHandsTheDimensionTilesToTheCentre) {
  vue::garder_cent_annulations();
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  Tforme_dessin* p = chemin(0, 0, {{1000, 0}});
  calque()->metalist::insert(p);
  calque()->tout_selectionner();
  SendMessageA(fenetre->hwindow, WM_COMMAND, 10182, 0);  // " Centimètre "
  EXPECT_STREQ(p->cotation.rec_echelle.unite, "cm");
  EXPECT_EQ(p->cotation.rec_echelle.denominateur, 10);
  EXPECT_EQ(p->cotation.debut, 1);
  const std::int32_t avant = plan->annuler_liste->count();
  SendMessageA(fenetre->hwindow, WM_COMMAND, 10306, 0);  // "6 Pt"
  EXPECT_EQ(p->cotation.rec_echelle.logfont.lfHeight, 6);
  EXPECT_EQ(plan->annuler_liste->count(), avant + 1);  // one step: the centre's, not a second
  const bool montrees = centre_->afficher_les_cotations;
  SendMessageA(fenetre->hwindow, WM_COMMAND, 1014, 0);  // "Ajouter une cotation": shown in the centre
  EXPECT_NE(centre_->afficher_les_cotations, montrees);
  SendMessageA(fenetre->hwindow, WM_COMMAND, 1014, 0);
  // Without the control centre the tiles do nothing.
  const TCentre_de_controle_services services = centre_de_controle_services;
  centre_de_controle_services = {};
  SendMessageA(fenetre->hwindow, WM_COMMAND, 10165, 0);  // " Millimètre "
  EXPECT_STREQ(p->cotation.rec_echelle.unite, "cm");
  centre_de_controle_services = services;
}

// A value set from the attribute panel reaches the open attribute dialogs:
// the drawing dialog and each entered dialog reload from the selection.
TEST_F(CentreTest, AnAttributePanelValueReloadsTheOpenAttributeDialogs) {
  static int recharges = 0;
  static bool ouvert = true;
  recharges = 0;
  ouvert = true;
  TDialogue_d_attribut essai;
  essai.commande = 64999;  // no command of the program
  essai.rang = 999;
  essai.recharger = [] { ++recharges; };
  essai.ouvert = [] { return ouvert; };
  Inscrire_le_dialogue_d_attribut(essai);
  int dessin = 0;
  const auto avant = wmain_services.actualiser_les_dialogues_d_attributs;
  wmain_services.actualiser_les_dialogues_d_attributs = [&dessin] { ++dessin; };
  const bool suivre = actualiser_les_dialogues;
  actualiser_les_dialogues = false;  // the selection change reloads nothing itself
  auto* panneau = new twpanelattr(cadre_, "Panelattribute");  // freed with the frame
  Tforme_dessin* p = chemin(0, 0, {{1000, 0}});
  calque()->metalist::insert(p);
  calque()->tout_selectionner();
  SendMessageA(panneau->hwindow, WMP_TELL_PARENT_SLIDER_MOVE, 110, 5);  // the shadow's length, 5 mm
  EXPECT_NE(p->rec_ombre.activer, 0);
  EXPECT_EQ(p->rec_ombre.longeur, _10mm_to_log_pouce(50));
  EXPECT_GE(recharges, 1);
  EXPECT_GE(dessin, 1);
  // Nothing selected: nothing set, nothing reloaded.
  const int apres = recharges;
  calque()->vide_selection();
  SendMessageA(panneau->hwindow, WMP_TELL_PARENT_SLIDER_MOVE, 110, 7);
  EXPECT_EQ(recharges, apres);
  ouvert = false;
  wmain_services.actualiser_les_dialogues_d_attributs = avant;
  actualiser_les_dialogues = suivre;
}

TEST(CentreCotationTexte, TextFilesAreCappedAndReadInTheBlocksCodePage) {
  EXPECT_EQ(Texte_en_windows_1252("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");  // UTF-8 é and €
  EXPECT_EQ(Texte_en_windows_1252("caf\xE9"), "caf\xE9");                     // already Windows-1252
  EXPECT_EQ(Texte_en_windows_1252("\xE4\xB8\xAD"), "?");                      // no such character
  const test_support::TempFolder dossier("zizire-centre-texte");  // a fixed name in /tmp is every run's
  const std::filesystem::path grand = dossier / "grand.txt";
  {
    std::ofstream f(grand, std::ios::binary);
    f << std::string(std::size_t(kTailleMaximaleDUnFichierTexte) + 1, 'a');
  }
  TForme_bloc_de_true_type bloc(0, 0, 1000, 1000);
  const std::int32_t avant = bloc.une_collection->count();
  EXPECT_FALSE(bloc.Lecture_de_ce_fichier_txt(grand.string()));
  EXPECT_EQ(bloc.une_collection->count(), avant);
}

// ---- index bubbles ------------------------------------------------------------------------------

TEST(CentreIndiceRose, ModifiersRoundTheAngle) {
  const double a = 52 * M_PI / 180;
  EXPECT_NEAR(arrondir(a, false, true) * 180 / M_PI, 45, 1e-9);
  EXPECT_NEAR(arrondir(a, true, false) * 180 / M_PI, 50, 1e-9);
  EXPECT_NEAR(arrondir(a, true, true) * 180 / M_PI, 50, 1e-9);
  EXPECT_DOUBLE_EQ(arrondir(a, false, false), a);
  // A step's half goes to the even multiple.
  const struct {
    double degres;
    bool shift, ctrl;
    double attendu;
  } moities[] = {{2.5, true, false, 0}, {12.5, true, false, 10}, {22.5, true, false, 20}, {22.5, false, true, 30}};
  for (const auto& m : moities)
    EXPECT_NEAR(arrondir(m.degres * M_PI / 180, m.shift, m.ctrl) * 180 / M_PI, m.attendu, 1e-9) << m.degres;
}

// An index bubble of path bubbles: n = 2 (bubble, number), 3 (bubble,
// number, leader) or 4 (small bubble, big bubble, number, leader).
Tforme_indice* indice(std::int32_t n) {
  auto* i = new Tforme_indice(1, 0, 0, 2000, 2000);
  auto bulle = [](std::int32_t x, std::int32_t y, std::int32_t r) { return chemin(x, y, {{r, 0}}); };
  auto numero = [] { return new tforme_ligne(); };
  if (n == 4) i->groupe->insert(bulle(1000, 1000, 100));
  i->groupe->insert(bulle(1000, 1000, 300));
  i->groupe->insert(numero());
  if (n >= 3) i->groupe->insert(chemin(1300, 1000, {{900, 0}}));
  return i;
}

TEST_F(CentreTest, IndexCommandsActOnTheLeaderAndIgnoreATwoMemberBubble) {
  vue::garder_cent_annulations();
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  Tforme_indice* deux = indice(2);
  calque()->metalist::insert(deux);
  calque()->tout_selectionner();
  const std::int32_t avant = plan->annuler_liste->count();
  for (WPARAM id : {9950u, 9910u, 9870u, 9526u}) SendMessageA(centre_->hwindow, WM_COMMAND, id, 0);
  EXPECT_EQ(plan->annuler_liste->count(), avant);
  Tforme_indice* quatre = indice(4);
  calque()->vide_selection();
  calque()->metalist::insert(quatre);
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(1);
  auto* filet = dynamic_cast<Tforme_dessin*>(quatre->groupe->at(3));
  SendMessageA(centre_->hwindow, WM_COMMAND, 9921, 0);
  EXPECT_EQ(filet->epaisseur, _10mm_to_log_pouce(1));
  SendMessageA(centre_->hwindow, WM_COMMAND, 9950, 0);  // the menu's last entry: 3 mm
  EXPECT_EQ(filet->epaisseur, _10mm_to_log_pouce(30));
  filet->cotation.cota_angle = 40;
  auto* panneau = new twpanelattr(cadre_, "Panelattribute");  // freed with the frame
  SendMessageA(centre_->hwindow, WM_COMMAND, 9885, 0);
  EXPECT_EQ(filet->cotation.cota_angle, 5);
  // The attribute panel's dimension angle slider and display follow.
  EXPECT_EQ(panneau->un_slide_cotation_angle->value, 5);
  EXPECT_EQ(panneau->un_slide_cotation_value->value, 5);
  SendMessageA(centre_->hwindow, WM_COMMAND, 9870, 0);
  EXPECT_EQ(filet->cotation.cota_taille, _10mm_to_log_pouce(200));
  // West: the small bubble on the big one's west rim, the leader from
  // centre − (R + ρ) running 2(R + ρ) west.
  SendMessageA(centre_->hwindow, WM_COMMAND, 9524, 0);
  auto* petite = dynamic_cast<Tforme_dessin*>(quatre->groupe->at(0));
  EXPECT_EQ(petite->x, 700);
  EXPECT_EQ(petite->y, 1000);
  EXPECT_EQ(filet->x, 600);
  EXPECT_EQ(filet->elements->noeud(1)->x, -800);
  EXPECT_EQ(filet->elements->noeud(1)->y, 0);
  EXPECT_EQ(plan->annuler_liste->count(), avant);  // none of these records a step
}

// The pop-up menu the control centre tracks, as its owner is told.
HMENU menu_du_filet = nullptr;
WNDPROC procedure_du_centre_espionne = nullptr;
LRESULT espion_du_centre(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_INITMENUPOPUP && menu_du_filet == nullptr) menu_du_filet = reinterpret_cast<HMENU>(w);
  return CallWindowProcA(procedure_du_centre_espionne, h, m, w, l);
}

// The leader's thickness, angle and size menus list their values from the
// first to the last, and the entry chosen comes back as the command that
// sets the value.
TEST_F(CentreTest, TheLeaderMenusListTheirValuesAndTheChosenEntrySetsIt) {
  Tforme_indice* i = indice(4);
  calque()->metalist::insert(i);
  calque()->tout_selectionner();
  auto* filet = dynamic_cast<Tforme_dessin*>(i->groupe->at(3));
  ASSERT_NE(filet, nullptr);
  const struct {
    WPARAM tuile;
    int entrees;
    const char *premiere, *derniere;
    UINT id_premiere, id_derniere;
  } cas[] = {{9920, 30, "1/10 mm", "30/10 mm", 9921, 9950},
             {9880, 26, "5 °", "30 °", 9885, 9910},
             {9850, 16, "5 mm", "20 mm", 9855, 9870}};
  procedure_du_centre_espionne = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(centre_->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&espion_du_centre)));
  for (const auto& c : cas) {
    menu_du_filet = nullptr;
    int entrees = 0;
    std::string premiere, derniere;
    UINT id_premiere = 0, id_derniere = 0;
    platform::script_answer(platform::ScriptedAnswer::run([&](HWND) {
      if (menu_du_filet != nullptr) {
        entrees = GetMenuItemCount(menu_du_filet);
        char t[64] = {};
        GetMenuStringA(menu_du_filet, 0, t, sizeof t, MF_BYPOSITION);
        premiere = t;
        GetMenuStringA(menu_du_filet, UINT(entrees - 1), t, sizeof t, MF_BYPOSITION);
        derniere = t;
        id_premiere = GetMenuItemID(menu_du_filet, 0);
        id_derniere = GetMenuItemID(menu_du_filet, entrees - 1);
      }
      EndMenu();
    }));
    SendMessageA(centre_->hwindow, WM_COMMAND, c.tuile, 0);
    platform::run_until_idle();
    EXPECT_EQ(entrees, c.entrees) << c.tuile;
    EXPECT_EQ(premiere, c.premiere) << c.tuile;
    EXPECT_EQ(derniere, c.derniere) << c.tuile;
    EXPECT_EQ(id_premiere, c.id_premiere) << c.tuile;
    EXPECT_EQ(id_derniere, c.id_derniere) << c.tuile;
  }
  SetWindowLongPtrA(centre_->hwindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure_du_centre_espionne));
  // The last entry of each menu chosen: 3 mm, 30°, 20 mm.
  for (UINT id : {9950u, 9910u, 9870u}) {
    platform::script_answer(platform::ScriptedAnswer::menu(int(id)));
    SendMessageA(centre_->hwindow, WM_COMMAND, id == 9950 ? 9920 : id == 9910 ? 9880 : 9850, 0);
    platform::run_until_idle();
  }
  EXPECT_EQ(filet->epaisseur, _10mm_to_log_pouce(30));
  EXPECT_EQ(filet->cotation.cota_angle, 30);
  EXPECT_EQ(filet->cotation.cota_taille, _10mm_to_log_pouce(200));
}

// Bubbles drawn as hemispheres: the leader starts on the big bubble's rim
// (three members) or past the small bubble set on that rim (four members)
// and runs three big radii.
TEST_F(CentreTest, ThePlacementTilesPutTheLeaderOnAHemisphereBubblesRim) {
  auto boule = [](std::int32_t x, std::int32_t y, std::int32_t r) {
    return new tformedk_demisphere(x, y, r, 30, 30, 10, false, false, false, false, false, true, 0);
  };
  const struct {
    std::int32_t membres;
    WPARAM tuile;
    std::pair<std::int32_t, std::int32_t> petite, debut, fin;  // the small bubble's centre, the leader's position and its node
  } cas[] = {
      {3, 9527, {0, 0}, {1000, 1300}, {0, 900}},      // south, r = 300
      {4, 9525, {1300, 1000}, {1400, 1000}, {900, 0}},  // east, R = 300, ρ = 100
  };
  for (const auto& c : cas) {
    calque()->FreeAll();
    auto* i = new Tforme_indice(1, 0, 0, 2000, 2000);
    if (c.membres == 4) i->groupe->insert(boule(500, 500, 100));
    i->groupe->insert(boule(1000, 1000, 300));
    i->groupe->insert(new tforme_ligne());
    i->groupe->insert(chemin(0, 0, {{10, 10}}));
    calque()->metalist::insert(i);
    calque()->tout_selectionner();
    SendMessageA(centre_->hwindow, WM_COMMAND, c.tuile, 0);
    auto* filet = dynamic_cast<Tforme_dessin*>(i->groupe->at(c.membres - 1));
    ASSERT_NE(filet, nullptr);
    EXPECT_EQ(std::make_pair(filet->x, filet->y), c.debut) << c.membres;
    ASSERT_EQ(filet->elements->count(), 2) << c.membres;
    EXPECT_EQ(std::make_pair(filet->elements->noeud(1)->x, filet->elements->noeud(1)->y), c.fin) << c.membres;
    if (c.membres == 4) {
      auto* petite = static_cast<tformedk_demisphere*>(i->groupe->at(0));
      EXPECT_EQ(std::make_pair(petite->x, petite->y), c.petite);
    }
  }
}

// A colour chosen in the pop-up chooser of an index bubble's tile is one
// undo step "La couleur", for a four-member and a three-member bubble.
TEST_F(CentreTest, AnIndexColourFromThePopUpChooserIsOneUndoStep) {
  vue::garder_cent_annulations();
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  struct Cas {
    std::int32_t membres;
    WPARAM tuile;
    std::int32_t membre;
    bool plume;  // the thread's pen colour, else the fill
  };
  // A two-member bubble's number is its member 1, the text line.
  for (const Cas& c : {Cas{4, 9534, 1, false}, Cas{3, 9539, 2, true}, Cas{2, 9537, 1, false}}) {
    calque()->FreeAll();
    Tforme_indice* i = indice(c.membres);
    calque()->metalist::insert(i);
    calque()->tout_selectionner();
    const std::int32_t avant = plan->annuler_liste->count();
    SendMessageA(centre_->hwindow, WM_COMMAND, c.tuile, 0);
    SendMessageA(centre_->hwindow, WMP_SET_PAINTURE_CONTROL, 0, LPARAM(RGB(12, 34, 56)));
    auto* m = static_cast<TForme*>(i->groupe->at(c.membre));
    EXPECT_EQ(c.plume ? m->couleur_pinceau : m->brush1.lbColor, RGB(12, 34, 56)) << c.membres;
    ASSERT_EQ(plan->annuler_liste->count(), avant + 1) << c.membres;
    const Tannuler_object* pas = plan->annuler_liste->at(plan->annuler_liste->current_position);
    ASSERT_NE(pas, nullptr);
    EXPECT_NE(pas->ce_nom_de_l_element_annuler.find("La couleur"), std::string::npos) << pas->ce_nom_de_l_element_annuler;
    platform::run_until_idle();  // the chooser closes
  }
}

// On a three-member bubble the arrow's colour asked from the pop-up opens
// the colour dialog, whose answer is the arrow's and one undo step.
TEST_F(CentreTest, AThreeMemberBubblesArrowColourOpensTheDialogEvenFromThePopUpTile) {
  vue::garder_cent_annulations();
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  Tforme_indice* i = indice(3);
  calque()->metalist::insert(i);
  calque()->tout_selectionner();
  const std::int32_t avant = plan->annuler_liste->count();
  platform::script_answer(platform::ScriptedAnswer::colour_pick(RGB(1, 2, 3)));
  SendMessageA(centre_->hwindow, WM_COMMAND, 9538, 0);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the dialog was shown";
  auto* filet = dynamic_cast<Tforme_dessin*>(i->groupe->at(2));
  ASSERT_NE(filet, nullptr);
  EXPECT_EQ(filet->cotation.une_couleur_bien_choisie, RGB(1, 2, 3));
  EXPECT_EQ(plan->annuler_liste->count(), avant + 1);
}

// The dimension font's dialog ("Typographie", 10155) is the dimension
// dialog's: tests/dialogs/centre_cotation_fonte_test.cpp.
TEST_F(CentreTest, ACancelledColourDialogChangesNothing) {
  vue::garder_cent_annulations();
  tcol_plan* plan = fenetre->wmsg.col_dessin;
  Tforme_indice* i = indice(4);
  calque()->metalist::insert(i);
  const std::int32_t avant = plan->annuler_liste->count();
  // A colour of the index bubble through the colour dialog (9528 to 9532).
  calque()->vide_selection();
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(0);
  std::vector<COLORREF> couleurs;
  for (std::int32_t k = 0; k < i->groupe->count(); ++k)
    couleurs.push_back(static_cast<TForme*>(i->groupe->at(k))->brush1.lbColor), couleurs.push_back(static_cast<TForme*>(i->groupe->at(k))->couleur_pinceau);
  for (WPARAM id : {9528u, 9532u}) {
    platform::script_answer(platform::ScriptedAnswer::cancel(platform::AnswerKind::colour));
    SendMessageA(centre_->hwindow, WM_COMMAND, id, 0);
  }
  std::vector<COLORREF> apres;
  for (std::int32_t k = 0; k < i->groupe->count(); ++k)
    apres.push_back(static_cast<TForme*>(i->groupe->at(k))->brush1.lbColor), apres.push_back(static_cast<TForme*>(i->groupe->at(k))->couleur_pinceau);
  EXPECT_EQ(apres, couleurs);
  EXPECT_EQ(plan->annuler_liste->count(), avant);
  EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "each dialog was shown";
}

TEST(CentreIndiceRose, TheRoseTurnsTheLeaderRoundItsBubble) {
  std::unique_ptr<Tforme_indice> i(indice(3));
  ASSERT_TRUE(Orienter_l_indice(i.get(), M_PI / 2, 0, true));  // north
  auto* filet = dynamic_cast<Tforme_dessin*>(i->groupe->at(2));
  EXPECT_EQ(filet->x, 1000);
  EXPECT_EQ(filet->y, 700);
  EXPECT_EQ(filet->elements->noeud(1)->x, 0);
  EXPECT_EQ(filet->elements->noeud(1)->y, -900);
  std::unique_ptr<Tforme_indice> deux(indice(2));
  EXPECT_FALSE(Orienter_l_indice(deux.get(), 0, 0, true));
}

// A press on the rose north of its centre turns the leader north from the
// bubble's rim, as long as the ruler says; the release ends the turn.
TEST_F(CentreTest, APressOnTheWindRoseTurnsTheLeader) {
  const std::int32_t garde = longueur_de_l_indice;
  longueur_de_l_indice = 100;
  Tforme_indice* i = indice(3);
  calque()->metalist::insert(i);
  calque()->tout_selectionner();
  centre_->Actualiser();
  auto* rose = premier<TRose_des_vents>();
  ASSERT_NE(rose, nullptr);
  ASSERT_NE(premier<TLength_indice>(), nullptr);
  const TRect r = rose->son_Rectangle;
  POINT nord{(r.left + r.right) / 2, r.top + 3};
  POINT ecran = nord;
  ClientToScreen(centre_->hwindow, &ecran);
  SetCursorPos(ecran.x, ecran.y);
  souris(WM_LBUTTONDOWN, nord.x, nord.y, MK_LBUTTON);
  EXPECT_NEAR(premier<TRose_des_vents>()->angle, M_PI / 2, 1e-9);
  souris(WM_LBUTTONUP, nord.x, nord.y);
  auto* filet = dynamic_cast<Tforme_dessin*>(i->groupe->at(2));
  ASSERT_NE(filet, nullptr);
  EXPECT_EQ(filet->x, 1000);
  EXPECT_EQ(filet->y, 700);
  EXPECT_EQ(filet->elements->noeud(1)->x, 0);
  EXPECT_EQ(filet->elements->noeud(1)->y, -1000) << "the ruler's 100 x 10 twips";
  longueur_de_l_indice = garde;
}

// With the pointer over the rose, the window keeps the needle and the
// angle in degrees through the repaint that follows the move; with the
// pointer elsewhere the rose shows its spokes alone.
TEST_F(CentreTest, TheWindRoseShowsThePointersAngleWhileHovered) {
  calque()->metalist::insert(indice(3));
  calque()->tout_selectionner();
  centre_->Actualiser();
  auto* rose = premier<TRose_des_vents>();
  ASSERT_NE(rose, nullptr);
  const TRect r = rose->son_Rectangle;
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  auto survoler = [&](POINT client) {
    POINT ecran = client;
    ClientToScreen(centre_->hwindow, &ecran);
    SetCursorPos(ecran.x, ecran.y);
    souris(WM_MOUSEMOVE, client.x, client.y);
    platform::run_until_idle();
    // The inner ring, empty of spokes: the needle and the degrees only.
    std::int32_t encre = 0;
    for (int y = cy - 10; y <= cy + 10; ++y)
      for (int x = cx - 10; x <= cx + 10; ++x)
        if (std::hypot(x - cx, y - cy) < 11) encre += platform::window_pixel(centre_->hwindow, x, y) != RGB(255, 255, 255);
    return encre;
  };
  // North of the centre: the needle runs straight up (90°).
  const std::int32_t dessus = survoler(POINT{cx, r.top + 3});
  EXPECT_EQ(platform::window_pixel(centre_->hwindow, cx, cy - 10), Get_HLS_RGB(90, 0.5, 1)) << "the needle";
  const std::int32_t ailleurs = survoler(POINT{r.left - 30, cy});
  EXPECT_NE(platform::window_pixel(centre_->hwindow, cx, cy - 10), Get_HLS_RGB(90, 0.5, 1)) << "the spokes alone";
  EXPECT_GT(dessus, ailleurs + 20) << "the needle and \"90°\"";
}

// A press on the ruler left of its first 20 pixels sets the shortest
// leader; the length set is kept for the ruler of the next rebuild.
TEST_F(CentreTest, TheLengthRulerSetsTheLeaderAndKeepsItsLength) {
  const std::int32_t garde = longueur_de_l_indice;
  Tforme_indice* i = indice(3);
  calque()->metalist::insert(i);
  calque()->tout_selectionner();
  centre_->Actualiser();
  auto* regle = premier<TLength_indice>();
  ASSERT_NE(regle, nullptr);
  EXPECT_EQ(regle->longeur, garde);
  const TRect r = regle->son_Rectangle;
  const int milieu = (r.top + r.bottom) / 2;
  // The pointer where the user presses and moves (the widgets read it).
  auto pointer = [&](UINT message, int x, WPARAM boutons) {
    POINT ecran{x, milieu};
    ClientToScreen(centre_->hwindow, &ecran);
    SetCursorPos(ecran.x, ecran.y);
    souris(message, x, milieu, boutons);
  };
  pointer(WM_LBUTTONDOWN, r.left + 5, MK_LBUTTON);
  regle = premier<TLength_indice>();
  ASSERT_NE(regle, nullptr);
  EXPECT_EQ(regle->longeur, 20);
  EXPECT_EQ(longueur_de_l_indice, 20);
  // The leader keeps its direction (east) from the bubble's rim, 20 × 10 twips long.
  auto* filet = dynamic_cast<Tforme_dessin*>(i->groupe->at(2));
  ASSERT_NE(filet, nullptr);
  EXPECT_EQ(filet->x, 1300);
  EXPECT_EQ(filet->y, 1000);
  EXPECT_EQ(filet->elements->noeud(1)->x, 200);
  EXPECT_EQ(filet->elements->noeud(1)->y, 0);
  pointer(WM_MOUSEMOVE, r.left + 60, MK_LBUTTON);
  EXPECT_EQ(longueur_de_l_indice, 60);
  pointer(WM_LBUTTONUP, r.left + 60, 0);
  centre_->Actualiser();
  regle = premier<TLength_indice>();
  ASSERT_NE(regle, nullptr);
  EXPECT_EQ(regle->longeur, 60);
  longueur_de_l_indice = garde;
}

// ---- the command-tile strip ---------------------------------------------------------------------

// With the capital-letters setting, accented letters are capitals too: a
// tile "été" takes the width of "ÉTÉ".
TEST(BandeDeCommandes, CapitalLabelsRaiseAccentedLettersToo) {
  auto largeur = [](const char* libelle, bool capitales) {
    const bool avant = libelles_en_majuscules;
    libelles_en_majuscules = capitales;
    TCol_Menu_cmd strip;
    strip.Add(new TCom_identifiant_libelle(100, 0, libelle, 0));
    std::unique_ptr<TBitmap> fond(new TBitmap(400, 30));
    fond->SetPixelFormat(pf24bit);
    HDC ecran = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(ecran);
    HGDIOBJ a = SelectObject(dc, fond->Handle());
    TFastBitmap2 rapide;
    rapide.Copy(fond.get());
    bande_de_commandes::Paint(strip, dc, rapide, TRect{0, 0, 400, 30}, 0, 0, strip.count());
    SelectObject(dc, a);
    DeleteDC(dc);
    ReleaseDC(nullptr, ecran);
    libelles_en_majuscules = avant;
    return strip.at(0)->aposition.right - strip.at(0)->aposition.left;
  };
  ASSERT_NE(largeur("ÉÉÉ", false), largeur("ééé", false));  // the font tells them apart
  EXPECT_EQ(largeur("ééé", true), largeur("ÉÉÉ", false));
}

TEST(BandeDeCommandes, TilesThatDoNotFitAreNeitherLaidOutNorHit) {
  TCol_Menu_cmd strip;
  for (const char* l : {"Un", "Deux", "Trois", "Quatre", "Cinq"}) strip.Add(new TCom_identifiant_libelle(100, 0, l, 0));
  std::unique_ptr<TBitmap> fond(new TBitmap(120, 30));
  fond->SetPixelFormat(pf24bit);
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  HGDIOBJ a = SelectObject(dc, fond->Handle());
  TFastBitmap2 rapide;
  rapide.Copy(fond.get());
  bande_de_commandes::Paint(strip, dc, rapide, TRect{0, 0, 120, 30}, 0, 0, strip.count());
  SelectObject(dc, a);
  DeleteDC(dc);
  ReleaseDC(nullptr, ecran);
  std::int32_t poses = 0;
  for (std::int32_t i = 0; i < strip.count(); ++i) poses += strip.at(i)->aposition.right > 0;
  EXPECT_GT(poses, 0);
  EXPECT_LT(poses, strip.count());
  // A point past the laid-out tiles hits nothing.
  TRect r{0, 0, 0, 0};
  std::string l;
  EXPECT_FALSE(bande_de_commandes::Clic(strip, nullptr, TPoint{119, 10}, r, l));
  EXPECT_TRUE(bande_de_commandes::Clic(strip, nullptr, TPoint{2, 10}, r, l));
  EXPECT_EQ(l, "Un");
  EXPECT_FALSE(bande_de_commandes::is_afficher_le_menu_attribut(strip, TPoint{119, 10}) && !strip.allow_attr_popup_menu);
}

TEST(BandeDeCommandes, AppendedToAMenuTheExportTilesBecomeTheirItems) {
  const struct {
    std::int32_t tuile;
    UINT item;
    const char* texte;
  } cas[] = {{10257, 10198, "Convertir en image WebP..."}, {10258, 10198, "Convertir en image WebP..."},
             {10256, 10218, "Convertir PDF..."}, {301, 301, "Plus"}};
  for (const auto& c : cas) {
    TCol_Menu_cmd strip;
    strip.Add(new TCom_identifiant_libelle(c.tuile, 0, "Plus", 0));
    strip.Add(new TCom_identifiant_libelle(9516, 0, "Taquets", 0));  // the bar's own tile: left out
    HMENU m = CreatePopupMenu();
    strip.Add_this_to(m);
    ASSERT_EQ(GetMenuItemCount(m), 1) << c.tuile;
    EXPECT_EQ(GetMenuItemID(m, 0), c.item) << c.tuile;
    char texte[64] = {};
    GetMenuStringA(m, 0, texte, sizeof texte, MF_BYPOSITION);
    EXPECT_STREQ(texte, c.texte) << c.tuile;
    DestroyMenu(m);
  }
  // A tile and its alternate give one item each for WebP and for PDF.
  TCol_Menu_cmd strip;
  for (std::int32_t t : {10198, 10257, 10218, 10256}) strip.Add(new TCom_identifiant_libelle(t, 0, "x", 0));
  HMENU m = CreatePopupMenu();
  strip.Add_this_to(m);
  ASSERT_EQ(GetMenuItemCount(m), 2);
  EXPECT_EQ(GetMenuItemID(m, 0), 10198u);
  EXPECT_EQ(GetMenuItemID(m, 1), 10218u);
  DestroyMenu(m);
}

// ---- the iconised command window ------------------------------------------------------------------

TEST_F(CentreTest, TheIconisedWindowListsSeventeenAttributesOnASmallScreen) {
  platform::TestMetrics m;
  m.cx_fullscreen = 1000;
  platform::set_test_metrics(m);
  auto* petite = new TiconicWindow(cadre_);  // freed with its window
  EXPECT_EQ(petite->liste_icone.size(), 17u);
  const std::int32_t hauteur = petite->hauteur_de_ligne;
  SendMessageA(petite->hwindow, WM_RBUTTONDOWN, 0, 0);  // large icons only past 1024
  EXPECT_EQ(petite->hauteur_de_ligne, hauteur);
  DestroyWindow(petite->hwindow);
  m.cx_fullscreen = 1400;
  platform::set_test_metrics(m);
  auto* grande = new TiconicWindow(cadre_);
  EXPECT_EQ(grande->liste_icone.size(), 26u);
  DestroyWindow(grande->hwindow);
  platform::reset_test_metrics();
}

// The background fades from the scheme's colour to white down the window,
// each row rounded; a hovered small row with an icon is a blue band fading
// to white.
TEST_F(CentreTest, TheIconisedWindowFadesItsBackgroundAndItsHoveredRow) {
  platform::TestMetrics m;
  m.cx_fullscreen = 1000;
  platform::set_test_metrics(m);
  const std::uint8_t schema = toolbar::couleur_de_l_interface;
  toolbar::couleur_de_l_interface = 3;  // RGB(220, 220, 255)
  auto* fenetre_iconique = new TiconicWindow(cadre_);  // freed with its window
  fenetre_iconique->hauteur_de_ligne = 14;
  MoveWindow(fenetre_iconique->hwindow, 0, 0, kLargeurFenetreIconique, 600, TRUE);
  ShowWindow(fenetre_iconique->hwindow, SW_SHOW);
  RECT c{};
  GetClientRect(fenetre_iconique->hwindow, &c);
  ASSERT_EQ(c.bottom, 600);
  auto pixel = [&](int x, int y) {
    InvalidateRect(fenetre_iconique->hwindow, nullptr, FALSE);
    UpdateWindow(fenetre_iconique->hwindow);
    return platform::window_pixel(fenetre_iconique->hwindow, x, y);
  };
  // Row 300 of 600: 220 + 35 / 2 = 237.5, rounded to the even 238.
  EXPECT_EQ(pixel(c.right - 1, 300), RGB(238, 238, 255));
  EXPECT_EQ(pixel(c.right - 1, 0), RGB(220, 220, 255));
  SendMessageA(fenetre_iconique->hwindow, WM_MOUSEMOVE, 0, MAKELPARAM(5, 3));  // "Texte", with its icon
  const COLORREF gauche = pixel(1, 13), droite = pixel(c.right - 1, 13);
  EXPECT_EQ(GetBValue(gauche), 255);
  EXPECT_LT(GetRValue(gauche), 40);
  EXPECT_GT(GetRValue(droite), 200);  // the band fades to white
  toolbar::couleur_de_l_interface = schema;
  DestroyWindow(fenetre_iconique->hwindow);
  platform::reset_test_metrics();
}

namespace {

// The window's client pixels from x 22 on (past the icons), rows y0 to y0 + h.
std::vector<COLORREF> lignes_de_la_fenetre(HWND hwnd, int y0, int h) {
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
  platform::Surface vu;
  std::vector<COLORREF> p;
  if (!platform::read_window_pixels(hwnd, vu)) return p;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = 22; x < vu.width; ++x) p.push_back(platform::colorref_from_pixel(vu.get(x, y)));
  return p;
}

// The same band drawn by hand: black texts on white, (x, y) relative to the row.
struct Texte_attendu {
  HFONT police;
  int x, y;
  std::string texte;
};
std::vector<COLORREF> lignes_attendues(int w, int h, const std::vector<Texte_attendu>& textes) {
  HDC ecran = GetDC(nullptr);
  HDC m = CreateCompatibleDC(ecran);
  HBITMAP b = CreateCompatibleBitmap(ecran, w, h);
  HGDIOBJ ab = SelectObject(m, b);
  PatBlt(m, 0, 0, w, h, WHITENESS);
  SetBkMode(m, TRANSPARENT);
  SetTextColor(m, RGB(0, 0, 0));
  for (const auto& t : textes) {
    HGDIOBJ af = SelectObject(m, t.police);
    TextOutA(m, t.x, t.y, t.texte.c_str(), int(t.texte.size()));
    SelectObject(m, af);
    DeleteObject(t.police);
  }
  std::vector<COLORREF> p;
  for (int y = 0; y < h; ++y)
    for (int x = 22; x < w; ++x) p.push_back(GetPixel(m, x, y));
  SelectObject(m, ab);
  DeleteObject(b);
  DeleteDC(m);
  ReleaseDC(nullptr, ecran);
  return p;
}

}  // namespace

// A label in capitals too wide for the window minus 28 pixels is written in
// Arial Narrow 14, and when still too wide in 12; the large rows write the
// label's first character whole in Arial 28 and the rest in Arial 12 below,
// and a hovered large row turns its text red on no band.
TEST_F(CentreTest, TheIconisedWindowShrinksCapitalsAndWritesLargeRowsWhole) {
  platform::TestMetrics m;
  m.cx_fullscreen = 1000;
  platform::set_test_metrics(m);
  const std::uint8_t schema = toolbar::couleur_de_l_interface;
  toolbar::couleur_de_l_interface = 0;  // a white background
  const bool majuscules = libelles_en_majuscules;
  libelles_en_majuscules = true;
  auto* fenetre_iconique = new TiconicWindow(cadre_);  // freed with its window
  HWND hwnd = fenetre_iconique->hwindow;
  ShowWindow(hwnd, SW_SHOW);
  fenetre_iconique->hauteur_de_ligne = 14;
  std::int32_t ligne = -1;
  for (std::size_t i = 0; i < fenetre_iconique->liste_icone.size(); ++i)
    if (fenetre_iconique->liste_icone[i].libeller == "Projection") ligne = std::int32_t(i);
  ASSERT_GE(ligne, 0);
  const int haut = ligne * 14;
  auto largeur = [](std::int32_t taille) {
    HDC ecran = GetDC(nullptr);
    HFONT f = Get_Make_Arial_Narrow(taille);
    HGDIOBJ a = SelectObject(ecran, f);
    SIZE s{0, 0};
    GetTextExtentPoint32A(ecran, "PROJECTION", 10, &s);
    SelectObject(ecran, a);
    DeleteObject(f);
    ReleaseDC(nullptr, ecran);
    return int(s.cx);
  };
  const int l16 = largeur(16), l14 = largeur(14), l12 = largeur(12);
  ASSERT_GT(l16, l14);
  ASSERT_GT(l14, l12);
  const struct {
    int fenetre, taille;
  } cas[] = {{l16 + 28, 16}, {l16 + 27, 14}, {l14 + 28, 14}, {l14 + 27, 12}, {l12 + 20, 12}};
  for (const auto& c : cas) {
    MoveWindow(hwnd, 0, 0, c.fenetre, 600, TRUE);
    EXPECT_EQ(lignes_de_la_fenetre(hwnd, haut, 14),
              lignes_attendues(c.fenetre, 14, {{Get_Make_Arial_Narrow(c.taille), 24, -1, "PROJECTION"}}))
        << "window " << c.fenetre << ", expected size " << c.taille;
  }
  // Large rows: an accented initial (no built-in label starts with one) is
  // one character of two bytes.
  libelles_en_majuscules = false;
  fenetre_iconique->hauteur_de_ligne = 28;
  fenetre_iconique->liste_icone[0].libeller = "Écrire";
  MoveWindow(hwnd, 0, 0, kLargeurFenetreIconique, 600, TRUE);
  EXPECT_EQ(lignes_de_la_fenetre(hwnd, 0, 28),
            lignes_attendues(kLargeurFenetreIconique, 28,
                             {{Get_Make_Arial(28), 36, 0, "É"}, {Get_Make_Arial(12), 48, 20, "crire"}}));
  // Hovered, the second large row keeps the white background and writes red
  // (its rows from 34 on: the first row's small text hangs over its top).
  const std::vector<COLORREF> avant = lignes_de_la_fenetre(hwnd, 34, 22);
  SendMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(40, 30));
  ASSERT_EQ(fenetre_iconique->survol, 1);
  const std::vector<COLORREF> apres = lignes_de_la_fenetre(hwnd, 34, 22);
  ASSERT_EQ(avant.size(), apres.size());
  std::size_t noirs = 0, rouges = 0, autres = 0;
  for (std::size_t i = 0; i < avant.size(); ++i) {
    if (avant[i] == RGB(255, 255, 255)) {
      autres += apres[i] != RGB(255, 255, 255);  // no band anywhere
      continue;
    }
    noirs += avant[i] == RGB(0, 0, 0);
    rouges += apres[i] == RGB(255, 0, 0);
  }
  EXPECT_EQ(autres, 0u);
  EXPECT_GT(noirs, 0u);
  EXPECT_EQ(rouges, noirs);  // every fully inked pixel turned red
  libelles_en_majuscules = majuscules;
  toolbar::couleur_de_l_interface = schema;
  DestroyWindow(hwnd);
  platform::reset_test_metrics();
}

TEST_F(CentreTest, CtrlClickOnReliefSwitchesTheAttributeWithoutADialog) {
  vue::garder_cent_annulations();
  auto* fenetre_iconique = new TiconicWindow(cadre_);
  MoveWindow(fenetre_iconique->hwindow, 0, 0, kLargeurFenetreIconique, 600, TRUE);
  Tforme_dessin* p = chemin(0, 0, {{500, 0}, {500, 500}});
  calque()->metalist::insert(p);
  calque()->tout_selectionner();
  std::int32_t ligne = -1;
  for (std::size_t i = 0; i < fenetre_iconique->liste_icone.size(); ++i)
    if (fenetre_iconique->liste_icone[i].libeller == "Relief") ligne = std::int32_t(i);
  ASSERT_GE(ligne, 0);
  EXPECT_FALSE(TiconicWindow::Fonction_couleur_en_bleu(507, p));
  const std::int32_t y = ligne * fenetre_iconique->hauteur_de_ligne + 2;
  platform::key_down(VK_CONTROL);
  platform::run_until_idle();
  SendMessageA(fenetre_iconique->hwindow, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(5, y));
  platform::key_up(VK_CONTROL);
  platform::run_until_idle();
  EXPECT_NE(p->rec_relief.activer, 0);
  EXPECT_TRUE(TiconicWindow::Fonction_couleur_en_bleu(507, p));
  EXPECT_FALSE(TiconicWindow::Commuter_l_attribut(501, p));  // the text has no switch
  // A picture selected: the image commands.
  calque()->vide_selection();
  calque()->metalist::insert(new Tforme_TBitMap());
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(1);
  EXPECT_EQ(TiconicWindow::Mode(), TMode_iconique::images);
  DestroyWindow(fenetre_iconique->hwindow);
}

// "Options" runs its command and opens the small dark/white switch's menu
// from a window made over the iconised one, made once and reused.
TEST_F(CentreTest, OptionsOpensTheDarkWhiteSwitchMenuFromTheIconisedWindow) {
  platform::TestMetrics m;
  m.cx_fullscreen = 1400;
  platform::set_test_metrics(m);
  auto* fenetre_iconique = new TiconicWindow(cadre_);  // freed with its window
  MoveWindow(fenetre_iconique->hwindow, 0, 0, kLargeurFenetreIconique, 600, TRUE);
  std::int32_t ligne = -1;
  for (std::size_t i = 0; i < fenetre_iconique->liste_icone.size(); ++i)
    if (fenetre_iconique->liste_icone[i].identic == 10187) ligne = std::int32_t(i);
  ASSERT_GE(ligne, 0);
  const bool sombre = interface_sombre;
  const std::int32_t y = ligne * fenetre_iconique->hauteur_de_ligne + 2;
  for (int fois = 0; fois < 2; ++fois) {
    platform::script_answer(platform::ScriptedAnswer::menu(0));
    SendMessageA(fenetre_iconique->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, y));
    platform::run_until_idle();
    EXPECT_EQ(platform::scripted_answers_pending(), 0u) << "the menu opened, click " << fois;
  }
  std::int32_t petites = 0;
  for (HWND h = GetWindow(fenetre_iconique->hwindow, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
    char classe[64] = {};
    GetClassNameA(h, classe, sizeof classe);
    petites += std::string(classe) == "Zorid_Rozo_Small_Noir_ou_blanc";
  }
  EXPECT_EQ(petites, 1);
  interface_sombre = sombre;
  DestroyWindow(fenetre_iconique->hwindow);
  platform::reset_test_metrics();
}

TEST_F(CentreTest, TheCentresMenuSwitchesTheIconisedWindowAndTheSetting) {
  ASSERT_EQ(window_iconic, nullptr);  // off unless the setting asks for it
  SendMessageA(centre_->hwindow, WM_COMMAND, kCommandeFenetreIconique, 0);
  ASSERT_NE(window_iconic, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Iconised", "Afficher", 0), 1);
  SendMessageA(centre_->hwindow, WM_COMMAND, kCommandeFenetreIconique, 0);
  platform::run_until_idle();
  EXPECT_EQ(window_iconic, nullptr);
  EXPECT_EQ(RegGetPrivateProfileInt("Iconised", "Afficher", 1), 0);
}

// Hovering an entry of the control centre's dimension menus previews it on
// every selected path; the angle entries also move the attribute panel's
// dimension angle slider.
TEST_F(CentreTest, HoveredMenuEntriesPreviewOnTheSelectedPaths) {
  Tforme_dessin* p = chemin(0, 0, {{1000, 0}});
  calque()->metalist::insert(p);
  calque()->tout_selectionner();
  auto* panneau = new twpanelattr(cadre_, "Panelattribute");  // freed with the frame
  struct Cas {
    WPARAM id;
    std::int32_t T_forme_cotation::*champ;
    std::int32_t attendu;
  };
  for (const Cas& c : {Cas{4006, &T_forme_cotation::cota_angle, 45}, Cas{3090, &T_forme_cotation::cota_cote_position, 100}}) {
    SendMessageA(centre_->hwindow, WM_MENUSELECT, c.id, 0);
    EXPECT_EQ(p->cotation.*c.champ, c.attendu) << c.id;
  }
  EXPECT_EQ(panneau->un_slide_cotation_angle->value, 45);
  EXPECT_EQ(panneau->un_slide_cotation_value->value, 45);
  SendMessageA(centre_->hwindow, WM_MENUSELECT, 2003, 0);
  EXPECT_EQ(p->cotation.rec_echelle.logfont.lfHeight, 10);
}

// A left press that no widget takes brings the dimension panel when a
// selected path (the plain path class) carries dimensions, after the
// rainbow's colour pick; a dimensioned path that is not selected does not.
TEST_F(CentreTest, ALeftPressOnNoWidgetShowsTheDimensionsOfTheSelectedPath) {
  Tforme_dessin* cote = chemin(0, 0, {{1000, 0}});
  cote->cotation.debut = 1;
  calque()->metalist::insert(cote);
  calque()->metalist::insert(chemin(0, 500, {{1000, 0}}));
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(1);  // the plain path only
  const COLORREF fond = brosse_courante.lbColor;
  auto presser = [&] {
    centre_->liste_rectangle->FreeAll();
    SendMessageA(centre_->hwindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 30));
    SendMessageA(centre_->hwindow, WM_LBUTTONUP, 0, MAKELPARAM(300, 30));
  };
  presser();
  EXPECT_FALSE(centre_->afficher_les_cotations);
  calque()->ajoute_l_index_i_ssi_il_ny_est_pas(0);
  centre_->bool_forcer_l_affichage_des_couleurs = true;
  brosse_courante.lbColor = 0x123456;
  presser();
  EXPECT_TRUE(centre_->afficher_les_cotations);
  EXPECT_NE(brosse_courante.lbColor, COLORREF(0x123456)) << "the rainbow still picks the fill colour";
  brosse_courante.lbColor = fond;
}

// One selected element of a kind with no builder of its own shows the
// tiles of its row, each at its place with its command; two selected
// elements that are a point-list shape and a picture offer the nebuloid,
// two crossing segments the cut into four.
TEST_F(CentreTest, EachKindWithoutABuilderAndEachPairShowsItsTiles) {
  struct Tuile {
    const char* libelle;
    std::int32_t x, y, commande;
  };
  struct Cas {
    const char* nom;
    std::vector<TForme*> formes;
    std::vector<Tuile> tuiles;
  };
  auto* interpolation = new tforme_Interpolation(chemin(0, 0, {{1000, 0}}), chemin(0, 2000, {{1000, 0}}), 5, false,
                                                  false, false, false);
  const std::string differencier =
      " Voulez-vous la différencier en " + std::to_string(interpolation->nb_forme_intermediaire) + " éléments ? ";
  Cas cas[] = {
      {"comet", {new Tforme_comete()}, {{" Voulez vous la décomposer ?", 6, 24, 9986}, {" Une comète de 0 éléments", 6, 44, 0}}},
      {"axes", {new tforme_axe_repere(0, 0)}, {{"Deux axes de coordonnées", 10, 2, 0}}},
      {"horizontal symmetry",
       {new tforme_symetrie_horizontale(0, 0, 1000, 1000)},
       {{" Une symétrie verticale est sélectionnée ", 6, 44, 0}}},
      {"vertical symmetry",
       {new tforme_symetrie_verticale(0, 0, 1000, 1000)},
       {{" Une symétrie horizontale est sélectionnée ", 6, 44, 0}}},
      {"annotation",
       {new tforme_little_texte(0, 0, 0, 12, "note")},
       {{" Un texte d'annotation ", 6, 4, 0}, {" Voulez-vous l'éditer ?", 10, 24, 764}}},
      {"interpolation",
       {interpolation},
       {{" Une interpolation est sélectionnée ", 6, 44, 0},
        {" Voulez-vous éditer ces propriétés ?", 6, 24, 9440},
        {differencier.c_str(), 6, 4, 777},
        {" Voulez-vous revenir à son état initial ? ", 288, 4, 1202},
        {" Voulez-vous inverser le sens des lignes ? ", 288, 24, 860}}},
      {"point-list shape and picture",
       {new Tforme_TBitMap(0, 0, 1440, 1440, image(64, 48, [](std::int32_t, std::int32_t) { return RGB(9, 9, 9); }), 0,
                           "", 12, "Arial", 0, ""),
        new Tforme_comete()},  // its point arrays exist once computed
       {{" Nébuloïde ", 210, 24, 9999}}},
      {"crossing segments",
       {chemin(0, 0, {{1000, 1000}}), chemin(0, 1000, {{1000, -1000}})},
       {{" Isoler quatre tronçons ", 210, 48, 10222}}},
  };
  for (Cas& c : cas) {
    calque()->FreeAll();
    for (TForme* f : c.formes) {
      f->calcul();
      calque()->metalist::insert(f);
    }
    calque()->tout_selectionner();  // the element on top is the first selected

    largeur(1000);
    for (const Tuile& t : c.tuiles) {
      TRectControle* w = widget(t.libelle);
      ASSERT_NE(w, nullptr) << c.nom << ": " << t.libelle;
      EXPECT_EQ(w->son_Rectangle.left, t.x) << c.nom << ": " << t.libelle;
      EXPECT_EQ(w->son_Rectangle.top, t.y) << c.nom << ": " << t.libelle;
      if (auto* tuile = dynamic_cast<Tcommande*>(w)) EXPECT_EQ(tuile->une_commande, t.commande) << c.nom << ": " << t.libelle;
      else EXPECT_EQ(t.commande, 0) << c.nom << ": " << t.libelle << " is a text line";
    }
  }
  // Two elements that neither tile fits: the several-elements content, its
  // first column kept at its place although its "Interpoler" covers the
  // transparency tile beside it: "Interpoler" alone moves right.
  calque()->FreeAll();
  calque()->metalist::insert(chemin(0, 0, {{1000, 0}}));
  calque()->metalist::insert(chemin(0, 500, {{1000, 0}}));
  calque()->tout_selectionner();
  largeur(1000);
  EXPECT_EQ(widget(" Nébuloïde "), nullptr);
  EXPECT_EQ(widget(" Isoler quatre tronçons "), nullptr);
  EXPECT_NE(widget(" Grouper 2 éléments entre eux"), nullptr);
  TRectControle* interpoler = widget("Interpoler");
  TRectControle* translucide = widget_commencant(" Translucide");
  ASSERT_NE(interpoler, nullptr);
  ASSERT_NE(translucide, nullptr);
  ASSERT_NE(widget_commencant(" Une sélection de 2/2"), nullptr);
  EXPECT_EQ(widget_commencant(" Une sélection de 2/2")->son_Rectangle.left, 6);
  EXPECT_EQ(widget(" Grouper 2 éléments entre eux")->son_Rectangle.left, 6);
  EXPECT_GE(interpoler->son_Rectangle.left, translucide->son_Rectangle.right);
}

// ---- every widget of the path and picture contents at its place ------------------------------

// A widget a builder makes: its label, its place and the command it sends
// (0 for a text line).
struct Place {
  const char* libelle;
  std::int32_t x, y, commande;
};

class CentreContenu : public CentreTest {
 protected:
  void SetUp() override {
    CentreTest::SetUp();
    varlen_ = trec_pref.bool_Options_a_varlen_cochers_par_default;
    zorid_ = trec_pref.bool_Options_a_zorid_cochers_par_default;
  }
  void TearDown() override {
    trec_pref.bool_Options_a_varlen_cochers_par_default = varlen_;
    trec_pref.bool_Options_a_zorid_cochers_par_default = zorid_;
    CentreTest::TearDown();
  }
  // The builder's own widgets for `e` at width `w`, before the layout by
  // measured width moves any text.
  void construire(TForme* e, int w) {
    largeur(w);
    centre_->liste_rectangle->FreeAll();
    if (dynamic_cast<Tforme_TBitMap*>(e) != nullptr)
      centre_->Ajouter_les_controles_de_cette_image_pixeliser(e);
    else
      centre_->Ajouter_les_controles_de_ce_dessin(e);
  }
  static std::int32_t commande_de(TRectControle* w) {
    if (auto* t = dynamic_cast<Tcommande*>(w)) return t->une_commande;
    if (auto* b = dynamic_cast<TBitmapControle*>(w)) return b->sa_cmd;
    return 0;
  }
  // The rows of `table` that fit the width but are not made at their place
  // with their command.
  std::string ecarts(const std::vector<Place>& table) {
    std::string s;
    for (const Place& p : table) {
      if (!centre_->Text_in_rect(p.x, p.libelle)) continue;  // too wide for this band: left out by rule
      bool trouve = false;
      for (std::int32_t i = 0; i < centre_->nombre_de_widgets() && !trouve; ++i) {
        TRectControle* w = centre_->widget(i);
        trouve = w != nullptr && w->libeler == p.libelle && w->son_Rectangle.left == p.x &&
                 w->son_Rectangle.top == p.y && commande_de(w) == p.commande;
      }
      if (!trouve)
        s += "\"" + std::string(p.libelle) + "\" (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") " +
             std::to_string(p.commande) + "\n";
    }
    return s;
  }
  // The places of the grid pictograms.
  std::vector<std::pair<std::int32_t, std::int32_t>> grilles() {
    std::vector<std::pair<std::int32_t, std::int32_t>> v;
    for (std::int32_t i = 0; i < centre_->nombre_de_widgets(); ++i)
      if (auto* b = dynamic_cast<TBitmapControle*>(centre_->widget(i)); b != nullptr && b->sa_cmd == 9304)
        v.emplace_back(b->son_Rectangle.left, b->son_Rectangle.top);
    return v;
  }
  template <typename T>
  TRect rectangle() {
    for (std::int32_t i = 0; i < centre_->nombre_de_widgets(); ++i)
      if (TRectControle* w = centre_->widget(i); w != nullptr && typeid(*w) == typeid(T)) return w->son_Rectangle;
    return TRect{-1, -1, -1, -1};
  }
  LongBool varlen_ = 0, zorid_ = 0;
};

bool egal(const TRect& a, const TRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(CentreContenu, EveryPathBuilderPlacesItsWidgets) {
  Tforme_dessin* segment = chemin(100, 100, {{1000, 0}});
  Tforme_dessin* triangle = chemin(0, 0, {{1200, 0}, {300, 700}, {0, 0}});
  triangle->Get_elements()->add_poly();
  Tforme_dessin* cercle = rond(3000, 3000, false);
  Tforme_dessin* disque = rond(6000, 3000, true);
  Tforme_dessin* cote = chemin_cote();
  Tforme_dessin* polyligne = chemin(0, 0, {{500, 0}, {500, 500}, {0, 800}});
  Tforme_dessin* point = chemin(100, 100, {});
  // The layer owns them; none is selected.
  for (Tforme_dessin* f : {segment, triangle, cercle, disque, cote, polyligne, point}) {
    f->calcul();
    calque()->metalist::insert(f);
  }
  const struct {
    const char* nom;
    TForme* forme;
    int w;
    std::vector<Place> table;
  } cas[] = {
      {"segment", segment, 1790,
       {{"Les indexes", 200, 0, 9503}, {"Une ligne ", 0, 0, 0}, {" Nombre de segment = 1", 0, 30, 0},
        {" Ajouter le Millieu ", 210, 24, 9547}, {"Transparence", 252, 44, 9505}, {"Extrémités", 1370, 44, 1014},
        {" Cotation Fléchée ", 1220, 2, 9302}, {"Les indexes", 1220, 24, 9503},
        {"Afficher l'orientation", 1220, 44, 9504}, {" 100 twips ", 1650, 2, 9518}, {" 200 twips ", 1650, 22, 9519},
        {" 300 twips ", 1650, 42, 9520}}},
      {"segment", segment, 1300,
       {{" Cotation ", 1080, 4, 9302}, {" Inverser le Sens ", 1080, 24, 860}, {" Ajouter une Cote ", 1080, 44, 9303}}},
      {"segment", segment, 1180,
       {{" Ajouter des flèches ", 1020, 4, 9302}, {" Inverser le sens ", 1020, 24, 860},
        {" Ajouter une cote ", 1020, 44, 9303}}},
      {"triangle", triangle, 1790,
       {{"Ajouter les Bissectrices", 1480, 4, 10244}, {"Ce polygone est constitué de 3 segments", 0, 24, 0},
        {"Orientation", 1486, 24, 9504}, {"Transparence", 280, 44, 9505}, {"Ajouter une cotation", 1040, 4, 1014},
        {" Inverser la sélection ", 1040, 24, 221}, {" Ouvrir cette forme ? ", 1040, 44, 711},
        {" Supprimer la sélection ", 1200, 4, 229}, {" Ajouter des flèches ", 1200, 24, 9302},
        {"Afficher l'orientation", 1200, 44, 9504}, {"Les indexes", 156, 44, 9503},
        {" 400 twips ", 1570, 2, 9521}, {" 500 twips ", 1570, 22, 9522},
        {" 600 twips ", 1570, 42, 9523}, {"Gradian linéaire", 1350, 2, 10309}, {"Grade circulaire", 1350, 24, 10310},
        {"Grade rectangle", 1350, 44, 10311}, {" Grades Mémorisés ", 1486, 44, 10619}}},
      {"polyline", polyligne, 1000,
       {{"Les indexes", 156, 44, 9503}, {"Fermer cet ensemble", 227, 44, 710}}},
      {"point", point, 1790,
       {{" Positions des points ", 240, 0, 10253}, {" Diagonales ", 240, 20, 10275},
        {" Longeur des croix ", 240, 40, 10276}, {" Extrémités rondes où bien plates ", 390, 40, 10277},
        {" interface différenciée ", 390, 20, 10249}, {" Créer un point ", 390, 0, 9427}, {" Segment ", 620, 2, 9428},
        {" Cercle ", 620, 24, 9429}, {" Carré ", 620, 44, 9432}, {" Nom du point ", 740, 4, 38},
        {" Point Suivant ", 740, 24, 225}, {"Un Point est sélectionné", 8, 2, 0}}},
      {"circle", cercle, 1790,
       {{" Convertir en Bézier ", 230, 47, 712}, {" Ajouter le rayon ", 1010, 4, 808},
        {" Ajouter des quartiers ", 1010, 22, 809}, {" Tracer une moire ", 1010, 40, 810},
        {" Tracé Bézier ", 1140, 22, 712}, {" Concentrique ", 1140, 40, 12600}, {" Plus ", 1140, 4, 9640},
        {" Action ", 1184, 4, 819}}},
      {"circle", cercle, 1200,
       {{" Tracer les axes ", 1020, 4, 825}, {" Ajouter des quartiers ", 1020, 22, 809},
        {" Tracer une moire ", 1020, 40, 810}}},
      {"disc", disque, 1790,
       {{" Voulez-vous l'ouvrir ?", 168, 48, 711}, {" Caractéristiques... ", 1020, 4, 502},
        {" Ajouter un Blob... ", 1020, 24, 9305}, {" PopUp Magic ", 250, 0, 819}}},
      {"dimensioned path", cote, 1790,
       {{" Une cotation est sélectionnée ", 0, 2, 1014}, {"Modèle 1", 1100, 2, 10314}, {"Modèle 2", 1100, 24, 10315},
        {"Modèle 3", 1100, 44, kCommandeModeleDeCotation3}, {"Incurvée", 0, 22, 9506}, {"Coloriée", 0, 44, 9507},
        {"Inversée", 60, 22, 9508}, {"Triangulaire", 58, 44, 9510}, {"Augmenter début", 120, 22, 9514},
        {"Diminuer début", 140, 44, 9515}, {"Augmenter fin", 240, 22, 9516}, {"Diminuer fin", 250, 44, 9517}}},
  };
  for (const auto& c : cas) {
    construire(c.forme, c.w);
    EXPECT_EQ(ecarts(c.table), "") << c.nom << " at " << c.w;
  }
  // The segment's dimension picture; a path with both dimension ends set
  // skips the path lines (their index tile).
  construire(segment, 1790);
  EXPECT_TRUE(egal(rectangle<TCotationControle>(), TRect{1370, 4, 1398, 44}));
  construire(cote, 1790);
  EXPECT_EQ(widget("Les indexes"), nullptr);
  auto* une_cotation = dynamic_cast<Tcommande*>(widget(" Une cotation est sélectionnée "));
  ASSERT_NE(une_cotation, nullptr);
  EXPECT_EQ(une_cotation->une_right_cmd, 505);
}

TEST_F(CentreContenu, LongerPathsAndPathsWithoutNodesEndWithTheGridPictogram) {
  using Grilles = std::vector<std::pair<std::int32_t, std::int32_t>>;
  Tforme_dessin* polyligne = chemin(0, 0, {{500, 0}, {500, 500}, {0, 800}});
  Tforme_dessin* vide = chemin(0, 0, {});
  vide->Get_elements()->FreeAll();
  Tforme_dessin* point = chemin(100, 100, {});
  for (Tforme_dessin* f : {polyligne, vide, point}) calque()->metalist::insert(f);
  construire(polyligne, 1000);  // narrow: the common pictogram is not added
  EXPECT_EQ(grilles(), (Grilles{{940, 2}}));
  construire(vide, 1000);
  EXPECT_EQ(grilles(), (Grilles{{940, 2}}));
  for (std::int32_t i = 0; i < centre_->nombre_de_widgets(); ++i) {
    TRectControle* w = centre_->widget(i);
    EXPECT_TRUE(dynamic_cast<TSizeControle*>(w) != nullptr || dynamic_cast<TBitmapControle*>(w) != nullptr ||
                w->libeler == "Grille")
        << "a path without nodes shows \"" << w->libeler << "\"";
  }
  // A point: its two pictograms, then the common one of a wide band.
  construire(point, 1790);
  EXPECT_EQ(grilles(), (Grilles{{188, 2}, {1724, 2}, {1730, 2}}));
}

TEST_F(CentreContenu, ThePictureContentPlacesItsWidgets) {
  auto* photo = new Tforme_TBitMap(0, 0, 1440, 1440,
                                   image(40, 30, [](std::int32_t, std::int32_t) { return RGB(90, 90, 90); }), 0, "",
                                   12, "Arial", 0, "");
  calque()->metalist::insert(photo);
  trec_pref.bool_Options_a_varlen_cochers_par_default = 0;
  trec_pref.bool_Options_a_zorid_cochers_par_default = 0;
  construire(photo, 1790);
  EXPECT_EQ(ecarts({{"Largeur x =40 Pixels", 732, 1, 0},
                    {"Hauteur y=30 Pixels", 732, 20, 0},
                    {"3 Ko", 652, 1, 0},
                    {" Éditeur de pixels ", 6, 44, 797},
                    {" Rotation d'image ", 6, 24, 9147},
                    {" Obtenir un négatif ", 6, 4, 9201},
                    {" Niveau de gris ", 120, 44, 9179},
                    {" Cyan ", 220, 44, kCommandeImageCyan},
                    {" Lumière vers teinte ", 140, 24, 9200},
                    {" Rotation RVB ", 140, 4, 9408},
                    {" Opposite à 180/120° ", 240, 4, kCommandeImageOpposee},
                    {"Transparence", 440, 44, 9505},
                    {" Alias ", 650, 4, 6497},
                    {" Rotation horaire ", 532, 4, 9197},
                    {" Rotation anti-horaire ", 532, 24, 9195},
                    {" Rotation à 180° ", 532, 44, 9196},
                    {" Flou ", 672, 24, 10260},
                    {" Page ", 646, 44, 10237},
                    {" Annuler ", 872, 44, 133}}),
            "");
  // The coloured sliders by band: l = W - 1380 shifts the block left.
  const std::int32_t B = centre_->B();
  const std::int32_t W = 1790, l = W - 1380;
  EXPECT_TRUE(egal(rectangle<TSlider_Teinte>(), TRect{W - l - 120, B - 60, W - 24, B - 44}));
  EXPECT_TRUE(egal(rectangle<TSlider_Ligth>(), TRect{W - l - 120, B - 40, W - 24, B - 24}));
  EXPECT_TRUE(egal(rectangle<TSlider_Saturation>(), TRect{W - l - 120, B - 20, W - 24, B - 4}));
  EXPECT_TRUE(egal(rectangle<TSlider_alpha>(), TRect{W - l - 335, B - 62, W - l - 210, B - 46}));
  EXPECT_TRUE(egal(rectangle<TSlider_bleu>(), TRect{W - l - 335, B - 20, W - l - 210, B}));
  construire(photo, 1340);
  EXPECT_TRUE(egal(rectangle<TSlider_alpha>(), TRect{1340 - 280, B - 62, 1340 - 210, B - 46}));
  EXPECT_TRUE(egal(rectangle<TSlider_vert>(), TRect{1340 - 280, B - 34, 1340 - 210, B - 14}));
  // The first layout: its blur and anti-aliasing tiles.
  trec_pref.bool_Options_a_varlen_cochers_par_default = -1;
  construire(photo, 1790);
  EXPECT_EQ(ecarts({{" Flou ", 646, 4, 10260}, {" Anti-Aliasing ", 872, 28, 6497}}), "");
  construire(photo, 1250);
  EXPECT_EQ(ecarts({{" Alias ", 1000, 4, 6497}}), "");
}

// Without the Varlen and Zorid layouts a click on the resolution line
// switches it between mebipixels and pixels, and the form stays over
// rebuilds until the next click.
TEST_F(CentreContenu, AClickOnThePicturesResolutionSwitchesItsForm) {
  trec_pref.bool_Options_a_varlen_cochers_par_default = 0;
  trec_pref.bool_Options_a_zorid_cochers_par_default = 0;
  calque()->metalist::insert(new Tforme_TBitMap(0, 0, 1440, 1440,
                                                image(40, 30, [](std::int32_t, std::int32_t) { return RGB(9, 9, 9); }),
                                                0, "", 12, "Arial", 0, ""));
  calque()->tout_selectionner();
  largeur(1790);
  auto resolution = [&] {
    TRectControle* w = widget_commencant("Résolution = ");
    return w != nullptr ? w->libeler : std::string();
  };
  const std::string pixels = "Résolution = " + Convertir_ce_numerique_en_string_separer_par_des_points(1200, true) + " Pixels";
  EXPECT_EQ(resolution(), pixels);
  auto cliquer = [&](int x, int y) {
    souris(WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    souris(WM_LBUTTONUP, x, y);
  };
  cliquer(733, 39);
  const std::string mebi = Texte_de_la_resolution_en_mebipixels(40, 30);
  EXPECT_NE(mebi, pixels);
  EXPECT_EQ(resolution(), mebi);
  largeur(1700);  // a rebuild keeps the form
  EXPECT_EQ(resolution(), mebi);
  cliquer(733, 39);
  EXPECT_EQ(resolution(), pixels);
}

// A picture read from a file gets the file tiles; only a ".jpg" or ".bmp"
// name, with that case, can be opened and read again.
TEST_F(CentreContenu, APictureFromAFileOffersToOpenOnlyAJpgOrBmpNameAsWritten) {
  const test_support::TempFolder dossier("zizire-centre-image");
  auto* photo = new Tforme_TBitMap(0, 0, 1440, 1440,
                                   image(4, 3, [](std::int32_t, std::int32_t) { return RGB(9, 9, 9); }), 0, "", 12,
                                   "Arial", 0, "");
  calque()->metalist::insert(photo);
  const struct {
    const char* nom;
    bool fichier, ouvrir;
  } cas[] = {{"photo.jpg", true, true}, {"photo.bmp", true, true}, {"photo.JPG", true, false}, {"absente.jpg", false, false}};
  for (const auto& c : cas) {
    photo->nom_de_l_image = dossier / c.nom;
    if (c.fichier) std::ofstream(photo->nom_de_l_image) << "x";
    construire(photo, 1790);
    EXPECT_EQ(widget(" Localiser l'image ") != nullptr, c.fichier) << c.nom;
    EXPECT_EQ(widget(" Placer l'image en Html ") != nullptr, c.fichier) << c.nom;
    EXPECT_EQ(widget(" Ouvrir l'image ") != nullptr, c.ouvrir) << c.nom;
    EXPECT_EQ(widget(" Relire l'image ") != nullptr, c.ouvrir) << c.nom;
    // The grid pictogram: at 958 beside the open tiles, 438 for another
    // extension, none without a file.
    std::vector<std::pair<std::int32_t, std::int32_t>> attendu;
    if (c.fichier) attendu.emplace_back(c.ouvrir ? 958 : 438, 2);
    EXPECT_EQ(grilles(), attendu) << c.nom;
  }
}

// The dictionary's word in the control centre: its first letter is a whole
// character, accented ones included, and the word starts with its capital.
TEST(CentreDictionnaire, TheFirstLetterIsAWholeCharacter) {
  struct Cas {
    const char* mot;
    const char* lettre;
    const char* texte;
  } cas[] = {{"arbre", "a", "Arbre"}, {"\xC3\xA9l\xC3\xA9phant", "\xC3\xA9", "\xC3\x89l\xC3\xA9phant"},
             {"Zèbre", "Z", "Zèbre"}, {"", "", ""}};
  for (const Cas& c : cas) {
    const auto [lettre, texte] = Lettre_et_mot_du_dictionnaire(c.mot);
    EXPECT_EQ(lettre, c.lettre) << c.mot;
    EXPECT_EQ(texte, c.texte) << c.mot;
  }
}

}  // namespace
