// The selection information dialog and its measurement report: the report
// of fixture selections, the frame values in each unit, and the dialog as
// the user reaches it through the drawing window's command (units with and
// without Shift, the radius and pen-width edit with its bounds and undo).

#include <gtest/gtest.h>

#include "framework/input_dialog.h"  // TInputDialog::kPremiereLigne
#include "platform/win/modal_loop.h"

#include <cmath>
#include <memory>
#include <string>

#include "bitmap/forme_bitmap.h"  // Tforme_TBitMap
#include "dialogs/dial_info.h"
#include "dialogs/rapport_de_selection.h"
#include "foundation/k_derodez.h"
#include "foundation/relation.h"  // _10mm_to_log_pouce
#include "framework/input_dialog.h"  // TInputDialog::kPremiereLigne
#include "framework/num_edit.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/font_ob2.h"
#include "model/noeuds_chemin.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"  // tforme_text
#include "model/wformes2.h"  // tforme_groupe
#include "placement_fixture.h"
#include "platform/base/surface.h"  // Surface, pixel_from_colorref
#include "platform/win/modal_loop.h"  // script_answer
#include "platform/vcl/graphics.h"  // TBitmap
#include "platform/win/test_api.h"
#include "view/information_de_la_selection.h"  // the arrow tool's hover

namespace attributs {
namespace {

Tforme_dessin* cercle(std::int32_t x, std::int32_t y, std::int32_t r) {
  auto* c = new Tforme_dessin(x, y);
  c->elements->add_cercle(r);
  c->calcul();
  return c;
}

Tforme_dessin* segment(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  auto* s = new Tforme_dessin(x, y);
  s->elements->add_ligne(dx, dy);
  s->calcul();
  return s;
}

// A layer of its own for the report, with the given elements; `choisis`
// are the indices selected.
struct Calque_de_rapport {
  tcol_plan dessin;
  TCalque& calque() { return *dessin.calque_actif(); }
  void ajouter(TForme* f) { calque().metalist::insert(f); }
  Trapport_de_selection rapport(std::int32_t unite, std::initializer_list<std::int32_t> choisis) {
    calque().vide_selection();
    for (std::int32_t i : choisis) calque().Ajoute_un_index(i);
    return Composer_le_rapport(&calque(), unite, Tinterrupteurs_du_rapport{});
  }
};

// A settings store of its own, as a drawing reads its defaults.
class RapportDeSelection : public document::DocumentTest {};

TEST_F(RapportDeSelection, FixtureSelectionsGiveTheirReportLines) {
  const t_coordonne avant = unite_affichage;
  unite_affichage = TCorrd_Centimetre;
  Calque_de_rapport c;
  c.ajouter(cercle(2000, 2000, 1440));  // 0: a circle of one inch
  c.ajouter(segment(0, 0, 1440, 0));    // 1: one inch long
  c.ajouter(document::carre(5000, 5000, 1000));  // 2
  auto* texte = new tforme_text(3000, 3000);  // 3: its length counts characters, not bytes
  texte->af.raf.texte = "Été";
  c.ajouter(texte);
  struct Cas {
    const char* nom;
    std::int32_t unite;
    std::initializer_list<std::int32_t> choisis;
    const char* attendu;
  };
  const Cas cas[] = {
      {"rien", kRapport_mm, {}, "Aucune sélection"},
      // The circle's perimeter is its theoretical circumference 2πr
      // (2π x 25.4 mm), not the flattened outline's.
      {"cercle", kRapport_mm, {0}, "Périmètre = 159,59  mm"},
      {"cercle en cm", kRapport_cm, {0}, "Périmètre ou Circonférence = 15"},
      {"rayon", kRapport_mm, {0}, "D'un rayon de  25.40 mm"},
      {"ligne", kRapport_twips, {1}, "Ligne longueur = 1440 Twips"},
      {"plusieurs", kRapport_mm, {1, 2}, "Nombre d'élément = 2/4 Sélectionnés"},
      {"texte", kRapport_mm, {3}, "Texte : (Été) Nombre de caractère = 3\r\n"},
  };
  for (const Cas& k : cas) {
    const Trapport_de_selection r = c.rapport(k.unite, k.choisis);
    EXPECT_NE(r.texte.find(k.attendu), std::string::npos) << k.nom << ":\n" << r.texte;
    EXPECT_FALSE(r.sections_en_erreur) << k.nom;
  }
  // A single element shows its name and offers the edit; a circle the radius in tenths of a mm.
  const Trapport_de_selection r = c.rapport(kRapport_mm, {0});
  ASSERT_TRUE(r.groupe_info.has_value());
  EXPECT_EQ(r.groupe_info->rfind("Nom \"", 0), 0u);
  ASSERT_TRUE(r.rayon_dixiemes.has_value());
  EXPECT_EQ(*r.rayon_dixiemes, 254);
  EXPECT_EQ(r.libelle_edition.value_or(""), "Rayon du cercle 1/10 mm");
  unite_affichage = avant;
}

TEST_F(RapportDeSelection, ALongGroupEndsItsMemberListOnceBeforeNinetyCharacters) {
  Calque_de_rapport c;
  auto* g = new tforme_groupe(0, 0, 100, 100);
  for (int i = 0; i < 30; ++i) g->groupe->insert(segment(i * 10, 0, 5, 0));
  c.ajouter(g);
  const Trapport_de_selection r = c.rapport(kRapport_mm, {0});
  EXPECT_EQ(r.texte.rfind("Groupe de # 30. ", 0), 0u) << r.texte;
  EXPECT_LT(r.texte.size(), 90u) << r.texte;
  ASSERT_GE(r.texte.size(), 3u);
  EXPECT_EQ(r.texte.substr(r.texte.size() - 3), "...") << r.texte;
  EXPECT_EQ(r.texte.find("..."), r.texte.size() - 3) << "written once";
  // A composite element leaves the colour rows as they were.
  EXPECT_FALSE(r.lignes_appliquees);
}

// Halves go to the even neighbour: 1080 twips are 190.5 tenths of a mm,
// a 24 x 16 picture weighs 1152 bytes, 1.125 Kio.
TEST_F(RapportDeSelection, RoundedValuesHalveToEven) {
  Calque_de_rapport c;
  Tforme_dessin* s = segment(0, 0, 1440, 0);
  s->epaisseur = s->epaisseur_went = 1080;
  c.ajouter(s);
  auto* bitmap = new TBitmap;
  bitmap->SetPixelFormat(pf24bit);
  bitmap->SetSize(24, 16);
  c.ajouter(new Tforme_TBitMap(0, 0, 300, 200, bitmap, 0, "", 12, "Arial", 0, ""));
  const Trapport_de_selection r = c.rapport(kRapport_mm, {0});
  EXPECT_EQ(r.epaisseur.value_or(-1), 190);
  EXPECT_EQ(r.epaisseur_went.value_or(-1), 190);
  const Trapport_de_selection b = c.rapport(kRapport_mm, {1});
  EXPECT_NE(b.texte.find("Octets 1.12 Kio"), std::string::npos) << b.texte;
}

TEST_F(RapportDeSelection, FrameValuesInEachUnit) {
  EXPECT_EQ(Valeur_de_coordonnee(12345, kRapport_twips), "12 345");
  EXPECT_EQ(Valeur_de_coordonnee(-1440, kRapport_twips), "-1 440");
  for (std::int32_t u : {kRapport_mm, kRapport_pouce, kRapport_cm}) {
    const std::string t = Valeur_de_coordonnee(1440, u);
    EXPECT_EQ(t.size(), 8u) << u << " '" << t << "'";
  }
  EXPECT_NE(Valeur_de_coordonnee(1440, kRapport_mm).find("25"), std::string::npos);
  EXPECT_NE(Valeur_de_coordonnee(1440, kRapport_pouce).find("1"), std::string::npos);
}

// ---- the dialog ----------------------------------------------------------------------------

class DialInfo : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    unite_ = unite_affichage;
    unite_affichage = TCorrd_Centimetre;
  }
  void TearDown() override {
    platform::key_up(VK_SHIFT);
    if (Dialogue_information() != nullptr) commande(kCommande_information);
    pomper();
    unite_affichage = unite_;
    PlacementFixture::TearDown();
  }
  HWND ouvrir() {
    commande(kCommande_information);
    pomper();
    EXPECT_NE(Dialogue_information(), nullptr);
    return Dialogue_information() != nullptr ? Dialogue_information()->hwindow : nullptr;
  }
  static std::string rapport(HWND d) {
    char t[2048] = {};
    GetWindowTextA(GetDlgItem(d, 2001), t, sizeof t);
    return t;
  }
  void choisir_seulement(std::int32_t i) {
    actif().vide_selection();
    if (i >= 0) actif().Ajoute_un_index(i);
    // The drawing window's selection change reloads the open dialogs.
    Recharger_les_dialogues_d_attributs();
    pomper();
  }
  void taper_et_set(HWND d, const char* valeur) {
    SetWindowTextA(GetDlgItem(d, 900), valeur);
    cliquer(d, 902);
  }
  t_coordonne unite_ = TCorrd_Centimetre;
};

TEST_F(DialInfo, TheCommandOpensAndClosesItAndTheReportFollowsTheSelection) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_NE(rapport(d).find("Nombre d'élément = 3/3 Sélectionnés"), std::string::npos) << rapport(d);
  choisir_seulement(-1);
  EXPECT_EQ(rapport(d).rfind("Aucune sélection", 0), 0u) << rapport(d);
  commande(kCommande_information);
  pomper();
  EXPECT_EQ(Dialogue_information(), nullptr);
}

TEST_F(DialInfo, ShiftWithAUnitChangesOnlyTheDialogsUnit) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  platform::key_down(VK_SHIFT);
  pomper();
  cliquer(d, 102);  // Twips
  platform::key_up(VK_SHIFT);
  pomper();
  EXPECT_EQ(unite_affichage, TCorrd_Centimetre);
  EXPECT_EQ(texte(d, 1001), "1 000");  // the left of the first square, grouped
  cliquer(d, 101);  // Pouce, without Shift: the program's unit too
  EXPECT_EQ(unite_affichage, TCorrd_Pouce);
}

TEST_F(DialInfo, TypedRadiusAndPenWidthApplyWithOneUndoStepEach) {
  actif().metalist::insert(cercle(8000, 8000, 1000));
  actif().metalist::insert(segment(500, 500, 1000, 0));
  choisir_seulement(3);
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  auto* c = dynamic_cast<Tforme_dessin*>(&forme(3));
  const TPoint avant{c->elements->noeud(1)->x, c->elements->noeud(1)->y};
  const std::int32_t etapes_avant = etapes();
  // Outside the edit's bounds (1..10000): refused, nothing recorded.
  for (const char* refuse : {"0", "10001"}) {
    taper_et_set(d, refuse);
    EXPECT_EQ(c->elements->noeud(1)->x, avant.x) << refuse;
    EXPECT_EQ(etapes(), etapes_avant) << refuse;
  }
  taper_et_set(d, "100");  // 10 mm
  EXPECT_EQ(c->elements->noeud(1)->x, _10mm_to_log_pouce(100));
  EXPECT_EQ(c->elements->noeud(1)->y, 0);
  EXPECT_EQ(etapes(), etapes_avant + 1);
  EXPECT_TRUE(etape("Rayon")) << derniere_etape();

  choisir_seulement(4);  // a segment: the edit types its pen width in twips
  taper_et_set(d, "30");
  EXPECT_EQ(forme(4).epaisseur, 30);
  EXPECT_EQ(etapes(), etapes_avant + 2);
}

// With a bitmap selected the report hides the radius edit, but the image
// button and, while the image is out at the outside editor, "Relire" stay:
// a selection change in the drawing must not take the way back away.
TEST_F(DialInfo, ABitmapKeepsItsImageButtonsWhenTheSelectionIsReported) {
  auto* image = new TBitmap;
  image->SetPixelFormat(pf24bit);
  image->SetSize(4, 3);
  actif().metalist::insert(new Tforme_TBitMap(0, 0, 300, 200, image, 0, "", 12, "Arial", 0, ""));
  const std::int32_t bitmap = actif().count() - 1;
  choisir_seulement(bitmap);
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  EXPECT_NE(rapport(d).find("Bitmap 24 bits :"), std::string::npos) << rapport(d);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 3000)));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 900)));
  // The image button handed the picture to the outside editor.
  Dialogue_information()->bool_activer_show_relire = true;
  choisir_seulement(bitmap);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 3001)));
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, 3000)));
  choisir_seulement(0);  // a square: no image to read back
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, 3000)));
}

// A click on the name line asks for a new name; the new name is one undo
// step of its own (without it an undo then a redo lost it).
TEST_F(DialInfo, RenamingTheElementFromTheNameLineIsOneUndoStep) {
  choisir_seulement(0);
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  const std::int32_t avant = etapes();
  platform::script_answer(platform::ScriptedAnswer::run([](HWND saisie) {
    SetDlgItemTextA(saisie, TInputDialog::kPremiereLigne, "Nouveau nom");
    SendMessageA(saisie, WM_COMMAND, IDOK, 0);
  }));
  SendMessageA(GetDlgItem(d, 2000), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  pomper();
  EXPECT_STREQ(forme(0).name, "Nouveau nom");
  EXPECT_EQ(etapes(), avant + 1);
  EXPECT_TRUE(etape("Nom de l'élément")) << derniere_etape();
}

// Pixels of `couleur` in the client area of the dialog's control `id`, at
// `depuis_x` and to its right.
int pixels_de(HWND d, int id, COLORREF couleur, int depuis_x = 0) {
  // The control's pixels read once: one read per pixel composes the
  // whole window again each time.
  platform::Surface s;
  if (!platform::read_window_pixels(GetDlgItem(d, id), s)) return 0;
  int n = 0;
  for (int y = 0; y < s.height; ++y)
    for (int x = depuis_x; x < s.width; ++x)
      if (s.get(x, y) == platform::pixel_from_colorref(couleur)) ++n;
  return n;
}

TEST_F(DialInfo, TheReportAndTheUnitCaptionsArePainted) {
  choisir_seulement(-1);
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  pomper();
  ASSERT_EQ(rapport(d).rfind("Aucune sélection", 0), 0u) << rapport(d);
  // The program's blue text of the report and of the radios' captions
  // (right of their discs).
  const COLORREF bleu = RGB(0, 0, 255);
  EXPECT_GT(pixels_de(d, 2001, bleu), 20) << rapport(d);
  for (int id : {100, 101, 102, 103}) EXPECT_GT(pixels_de(d, id, bleu, 18), 10) << id;
}

// The bands of rows holding `couleur` in the dialog's control `id`: one a
// drawn line of text.
int bandes_de(HWND d, int id, COLORREF couleur) {
  platform::Surface s;
  if (!platform::read_window_pixels(GetDlgItem(d, id), s)) return 0;
  int bandes = 0;
  bool dans = false;
  for (int y = 0; y < s.height; ++y) {
    bool trouve = false;
    for (int x = 0; x < s.width && !trouve; ++x) trouve = s.get(x, y) == platform::pixel_from_colorref(couleur);
    if (trouve && !dans) ++bandes;
    dans = trouve;
  }
  return bandes;
}

// In a layer of one selected element, which the timer leaves alone, the
// report still shows its cursor line under the measures.
TEST_F(DialInfo, TheCursorLineShowsUnderTheReportOfALonelyElement) {
  actif().vide_selection();
  while (actif().count() > 0) actif().atfree(actif().count() - 1);
  actif().metalist::insert(segment(500, 500, 1440, 0));
  choisir_seulement(0);
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  pomper();
  const std::string t = rapport(d);
  ASSERT_EQ(t.rfind("Ligne longueur", 0), 0u) << t;
  EXPECT_NE(t.find("Coordonnées :  x = "), std::string::npos) << t;
  // Every line of the text that holds something is drawn, the last one too.
  int lignes = 0;
  for (std::size_t debut = 0; debut < t.size();) {
    std::size_t fin = t.find("\r\n", debut);
    if (fin == std::string::npos) fin = t.size();
    if (t.find_first_not_of(' ', debut) < fin) ++lignes;
    debut = fin + 2;
  }
  EXPECT_EQ(bandes_de(d, 2001, RGB(0, 0, 255)), lignes) << t;
}

// The point the arrow tool hovers, in millimetres: tenths times 100 plus
// 0.5 rounded halves to even, so whole tenths stay whole.
TEST_F(DialInfo, AHoveredPointReadsItsMillimetresUnshifted) {
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  ligneNode n(0, 0);
  std::snprintf(n.relational_name, sizeof n.relational_name, "%s", "Sommet");
  ASSERT_TRUE(information_de_la_selection.afficher_cette_position);
  information_de_la_selection.afficher_cette_position(&n, TPoint{1440, 0}, 0, 1);
  EXPECT_EQ(rapport(d).rfind("Coordonner de ce point\r\nx:25.4 mm soit 1440 Twips\r\n"
                             "y:0 mm soit 0 Twips\r\nNom de ce point:Sommet\r\nune Association",
                             0),
            0u)
      << rapport(d);
}

TEST_F(DialInfo, SetWithoutASelectionChangesNothing) {
  choisir_seulement(-1);
  HWND d = ouvrir();
  ASSERT_NE(d, nullptr);
  const std::int32_t avant = etapes();
  taper_et_set(d, "50");
  EXPECT_EQ(etapes(), avant);
  for (std::int32_t i = 0; i < 3; ++i) EXPECT_NE(forme(i).epaisseur, 50);
}

}  // namespace
}  // namespace attributs
