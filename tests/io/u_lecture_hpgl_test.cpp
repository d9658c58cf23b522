// HPGL files into a layer: the outside files drawn as hp2xx draws them,
// and the program's own export read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "io/u_lecture_hpgl.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/tforme_dessin.h"
#include "support/checkers.h"  // lancer, lire
#include "support/checks.h"    // REQUIRE_TOOL
#include "support/corpus.h"
#include "support/temp_folder.h"
#include "io/masques_encre.h"  // Masque, amincir
#include "platform/codecs/png_file.h"  // read_png
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

using Masque = test_support::encre::Masque;
using HpglLecture = document::DocumentTest;

// A raw PBM ("P4") as hp2xx writes it.
Masque lire_pbm(const std::string& octets) {
  Masque m;
  std::size_t i = 0;
  auto jeton = [&]() {
    while (i < octets.size()) {
      if (octets[i] == '#') {
        while (i < octets.size() && octets[i] != '\n') ++i;
      } else if (std::isspace(static_cast<unsigned char>(octets[i]))) {
        ++i;
      } else {
        break;
      }
    }
    std::string t;
    while (i < octets.size() && !std::isspace(static_cast<unsigned char>(octets[i]))) t += octets[i++];
    return t;
  };
  if (jeton() != "P4") return m;
  m.l = std::stoi(jeton());
  m.h = std::stoi(jeton());
  ++i;  // the single blank before the bits
  m.encre.assign(std::size_t(m.l) * m.h, 0);
  const int rangee = (m.l + 7) / 8;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.l; ++x) {
      const std::size_t k = i + std::size_t(y) * rangee + x / 8;
      if (k < octets.size() && (static_cast<unsigned char>(octets[k]) >> (7 - x % 8)) & 1) m.set(x, y);
    }
  return m;
}

void segment(Masque& m, double x0, double y0, double x1, double y1) {
  const int n = std::max(1, int(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0)))));
  for (int k = 0; k <= n; ++k)
    m.set(int(std::lround(x0 + (x1 - x0) * k / n)), int(std::lround(y0 + (y1 - y0) * k / n)));
}

// The paths of the layer drawn into a mask of the reference's size, their
// box fitted (proportions kept) into the box of the reference's ink.
Masque dessiner(TCalque& c, const Masque& reference) {
  int rx0 = reference.l, ry0 = reference.h, rx1 = -1, ry1 = -1;
  for (int y = 0; y < reference.h; ++y)
    for (int x = 0; x < reference.l; ++x)
      if (reference.at(x, y)) rx0 = std::min(rx0, x), ry0 = std::min(ry0, y), rx1 = std::max(rx1, x), ry1 = std::max(ry1, y);
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (std::int32_t i = 0; i < c.count(); ++i)
    if (auto* f = dynamic_cast<Tforme_dessin*>(c.at(i)))
      for (std::int32_t k = 0; k < f->elements->count(); ++k) {
        const TestNode* p = f->elements->noeud(k);
        x0 = std::min(x0, double(f->x + p->x)), y0 = std::min(y0, double(f->y + p->y));
        x1 = std::max(x1, double(f->x + p->x)), y1 = std::max(y1, double(f->y + p->y));
      }
  Masque m{reference.l, reference.h, std::vector<char>(reference.encre.size(), 0)};
  if (rx1 < 0 || x1 < x0) return m;
  const double e = std::min((rx1 - rx0) / std::max(1.0, x1 - x0), (ry1 - ry0) / std::max(1.0, y1 - y0));
  for (std::int32_t i = 0; i < c.count(); ++i)
    if (auto* f = dynamic_cast<Tforme_dessin*>(c.at(i)))
      for (std::int32_t k = 1; k < f->elements->count(); ++k) {
        const TestNode* a = f->elements->noeud(k - 1);
        const TestNode* b = f->elements->noeud(k);
        segment(m, rx0 + (f->x + a->x - x0) * e, ry0 + (f->y + a->y - y0) * e, rx0 + (f->x + b->x - x0) * e,
                ry0 + (f->y + b->y - y0) * e);
      }
  return m;
}

// Lines a few pixels apart in the two drawings are the same line: both
// masks are widened by `r` pixels before their intersection over union is
// taken. hp2xx rounds the picture's placement to its pixels its own way, so
// the second mask may also lie one pixel off either way: the best of those
// nine placements counts (a pixel is a twelfth of the widening, far less
// than any misreading shows).
double intersection_sur_union(const Masque& a, const Masque& b, int r) {
  auto elargir = [r](const Masque& m) {
    Masque g{m.l, m.h, std::vector<char>(m.encre.size(), 0)};
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.l; ++x)
        if (m.at(x, y))
          for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) g.set(x + dx, y + dy);
    return g;
  };
  const Masque ga = elargir(a), gb = elargir(b);
  double meilleur = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      std::size_t inter = 0, uni = 0;
      for (int y = 0; y < ga.h; ++y)
        for (int x = 0; x < ga.l; ++x) {
          const bool p = ga.at(x, y), q = gb.at(x - dx, y - dy);
          inter += p && q;
          uni += p || q;
        }
      if (uni) meilleur = std::max(meilleur, double(inter) / double(uni));
    }
  return meilleur;
}

// What hp2xx draws and the reader does not read, taken out of a file
// before hp2xx draws it: labels (LB up to the end-of-text character),
// line types (LT: solid lines) and pen widths (PW: the default pen).
std::string sans_etiquettes_ni_styles(const std::string& t) {
  std::string r;
  std::size_t i = 0;
  auto lettre = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  while (i < t.size()) {
    if (i + 1 < t.size() && lettre(t[i]) && lettre(t[i + 1])) {
      const std::string m = {char(std::toupper(t[i])), char(std::toupper(t[i + 1]))};
      if (m == "LB") {
        i = t.find('\x03', i);
        i = i == std::string::npos ? t.size() : i + 1;
        continue;
      }
      if (m == "LT" || m == "PW") {
        i += 2;
        while (i < t.size() && t[i] != ';' && !lettre(t[i]) && t[i] != 0x1B) ++i;
        if (i < t.size() && t[i] == ';') ++i;
        if (m == "LT") r += "LT;";
        continue;
      }
      r += t.substr(i, 2);
      i += 2;
      continue;
    }
    r += t[i++];
  }
  return r;
}

// Every outside file is drawn as hp2xx draws it (polygons not filled, the
// picture's own size rather than the sheet's, 300 dots an inch so that its
// pixel rounding stays small beside a widening of half a millimetre):
// the ink of the two drawings at the same size overlaps by 90 % at least,
// except where hp2xx draws labels, which the reader does not read.
TEST_F(HpglLecture, CorpusFilesDrawAsHp2xxDrawsThem) {
  REQUIRE_TOOL("hp2xx");
  struct Cas {
    const char* fichier;
    double minimum;  // intersection over union
  };
  const Cas cas[] = {
      {"acad_autocad.hp", 0.9},
      {"arcs.hp", 0.9},
      {"colors.hp", 0.9},
      {"fill_decimals.plt", 0.9},
      {"pen_widths_spaces.hpg", 0.9},
      {"plotutils_graph_hpgl2.hpgl", 0.9},
      {"spectrum.plt", 0.9},
      {"win_1_mswindows.hp", 0.9},
  };
  test_support::TempFolder dossier;
  for (const Cas& k : cas) {
    const std::string fichier = test_support::corpus_file(std::string("hpgl/") + k.fichier);
    const std::string pbm = dossier / (std::string(k.fichier) + ".pbm");
    const std::string trace = dossier / k.fichier;
    {
      const std::string t = sans_etiquettes_ni_styles(test_support::lire(fichier));
      std::FILE* f = std::fopen(trace.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      std::fwrite(t.data(), 1, t.size(), f);
      std::fclose(f);
    }
    std::string sortie;
    ASSERT_EQ(test_support::lancer({"hp2xx", "-q", "-n", "-N", "-m", "pbm", "-d", "300", "-w", "120", "-h", "120", "-f",
                                    pbm, trace},
                                   &sortie),
              0)
        << sortie;
    // hp2xx widens its pen with the picture's scale: its lines are brought
    // back to one pixel before the comparison.
    const Masque reference = test_support::encre::amincir(lire_pbm(test_support::lire(pbm)));
    ASSERT_GT(reference.l, 0) << k.fichier;
    TCalque c("a");
    const TResultat_import r = lecture_hpgl(fichier, c);
    EXPECT_TRUE(r.lu) << k.fichier << ": " << r.message;
    EXPECT_GT(r.elements, 0) << k.fichier;
    const Masque nous = dessiner(c, reference);
    const double iou = intersection_sur_union(reference, nous, 6);
    EXPECT_GE(iou, k.minimum) << k.fichier;
  }
}

// Arcs through three points (AT absolute, RT relative) lie on the circle
// through their points, the way the middle point gives; three points in a
// line give a line. Checked against the circles themselves: hp2xx draws
// this file's two AT halves as one half circle of another size.
TEST_F(HpglLecture, ArcsThroughThreePoints) {
  TCalque c("a");
  const TResultat_import r = lecture_hpgl(std::string(ZIZIRE_TEST_DATA) + "/io/hpgl/at_arcs.hpgl", c);
  ASSERT_TRUE(r.lu) << r.message;
  ASSERT_EQ(c.count(), 4);
  // Plotter y upward, turned over about the highest point (y 2500).
  struct Cercle {
    double cx, cy, r, y_min, y_max;
  } cercles[] = {{2000, 1500, 1000, 500, 2500}, {6500, 1500, 500, 1000, 2000}};
  for (int k = 0; k < 2; ++k) {
    auto* f = dynamic_cast<Tforme_dessin*>(c.at(k == 0 ? 0 : 2));
    ASSERT_NE(f, nullptr);
    const Cercle& e = cercles[k];
    double y0 = 1e9, y1 = -1e9;
    ASSERT_GT(f->elements->count(), 20) << k;
    for (std::int32_t i = 0; i < f->elements->count(); ++i) {
      const TestNode* n = f->elements->noeud(i);
      const double x = f->x + n->x, y = f->y + n->y;
      EXPECT_NEAR(std::hypot(x - e.cx, y - e.cy), e.r, 3) << k << " " << i;
      y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    EXPECT_NEAR(y0, e.y_min, 3) << k;
    EXPECT_NEAR(y1, e.y_max, 3) << k;
  }
  // The cap of the second run bulges upward between its sides: its top,
  // (4500, 2500), is the highest point of the file.
  auto* cap = dynamic_cast<Tforme_dessin*>(c.at(1));
  double haut = 1e9;
  for (std::int32_t i = 0; i < cap->elements->count(); ++i) haut = std::min(haut, double(cap->y + cap->elements->noeud(i)->y));
  EXPECT_NEAR(haut, 0, 3);
  auto* droite = dynamic_cast<Tforme_dessin*>(c.at(3));
  EXPECT_EQ(droite->elements->count(), 2);
}

// A file of labels only draws nothing the reader reads: refused, saying so.
TEST_F(HpglLecture, AFileOfNothingDrawnIsRefusedWithItsReason) {
  test_support::TempFolder dossier;
  const std::string chemin = dossier / "etiquettes.plt";
  std::FILE* f = std::fopen(chemin.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("IN;SP1;PU100,100;LBTitre\x03;PU;", f);
  std::fclose(f);
  TCalque c("a");
  const TResultat_import r = lecture_hpgl(chemin, c);
  EXPECT_FALSE(r.lu);
  EXPECT_EQ(r.elements, 0);
  EXPECT_EQ(r.message, "Je n'ai rien trouvé dans le fichier " + chemin + " (aucun tracé HPGL reconnu)");
  EXPECT_FALSE(lecture_hpgl(dossier / "absent.plt", c).lu);
}

// The export writes a path as "PU" at its origin and "PD" through its
// other nodes, y turned upward from the frame's bottom: every node comes
// back, upright, the frame's top at y = 0.
TEST_F(HpglLecture, OwnExportReadsBackEveryNodeUpright) {
  test_support::TempFolder dossier;
  tcol_plan source;
  auto* a = new Tforme_dessin(1000, 2000);
  a->elements->insert(new ligneNode(500, 0));
  a->elements->insert(new ligneNode(500, 700));
  a->elements->insert(new ligneNode(-200, 900));
  a->calcul();
  auto* b = new Tforme_dessin(-300, 400);
  b->elements->insert(new ligneNode(100, 100));
  b->elements->insert(new ligneNode(100, 300));
  b->calcul();
  source.calque(0)->metalist::insert(a);
  source.calque(0)->metalist::insert(b);
  TRect cadre;
  source.Cherche_le_cadre_de_tout_les_plans(cadre);
  ASSERT_TRUE(source.hpgl_out(dossier / "a.hpgl"));
  TCalque lu("a");
  const TResultat_import r = lecture_hpgl(dossier / "a.hpgl", lu);
  EXPECT_TRUE(r.lu) << r.message;
  ASSERT_EQ(lu.count(), 2);
  // The highest written point is the frame's top.
  std::int32_t haut = 1 << 30;
  for (std::int32_t k = 0; k < 2; ++k) {
    auto* e = dynamic_cast<Tforme_dessin*>(source.calque(0)->at(k));
    for (std::int32_t i = 0; i < e->elements->count(); ++i) haut = std::min(haut, e->y + e->elements->noeud(i)->y);
  }
  for (std::int32_t k = 0; k < 2; ++k) {
    auto* ecrit = dynamic_cast<Tforme_dessin*>(source.calque(0)->at(k));
    auto* relu = dynamic_cast<Tforme_dessin*>(lu.at(k));
    ASSERT_EQ(relu->elements->count(), ecrit->elements->count());
    for (std::int32_t i = 0; i < ecrit->elements->count(); ++i) {
      const TestNode* e = ecrit->elements->noeud(i);
      const TestNode* l = relu->elements->noeud(i);
      EXPECT_EQ(relu->x + l->x, ecrit->x + e->x) << k << " " << i;
      EXPECT_EQ(relu->y + l->y, ecrit->y + e->y - haut) << k << " " << i;
    }
  }
}

// The instructions that place and paint, each case drawn by hp2xx and read
// from a file: the rotation (RO, before and after the scaling and the
// window of P1 and P2; hp2xx adds up two RO and rescales at an IP that
// follows RO under a scaling, which no writer relies on, so no case does
// either), the input window (IW, in user units under a
// scaling; hp2xx drops a whole segment that starts on the window's very
// edge and leaves some figures (an EA rectangle) uncut, so the cases
// cut lines and arcs only), the pens' colours (PC, after NP and CR)
// and widths (PW, in millimetres, per pen or for all). The ink overlaps as
// in the corpus table; the colours of each pen are hp2xx's at the middle of
// its line; a width is measured against the line's length in both.
TEST_F(HpglLecture, InstructionsAsHp2xxReadsThem) {
  REQUIRE_TOOL("hp2xx");
  struct Cas {
    const char* hpgl;
    std::vector<std::uint32_t> couleurs;  // 0xBBGGRR of each path read, in order; empty: not checked
    double largeur;                      // a path's width over its length; 0: not checked
    // hp2xx colours a pen's every line with its last PC, and keeps the
    // colours after "PC;": where a file changes them, the lines keep the
    // colour they were drawn with, as on a plotter.
    bool couleurs_de_hp2xx = true;
  };
  const Cas cas[] = {
      {"IN;RO90;SP1;PA0,0;PD4000,0,4000,1000,0,1000,0,0;PU;PA0,0;PD500,700;", {}, 0},
      {"IN;RO180;SP1;PA0,0;PD4000,0,4000,1000,0,1000,0,0;PU;PA0,0;PD500,700;", {}, 0},
      {"IN;RO270;SP1;PA0,0;PD4000,0,4000,1000,0,1000,0,0;PU;PA0,0;PD500,700;", {}, 0},
      {"IN;RO90;SC0,100,0,100;SP1;PA0,0;PD100,0,100,20,0,20,0,0;PU;PA0,0;PD30,100;", {}, 0},
      {"IN;SC0,100,0,100;RO90;SP1;PA0,0;PD100,0,100,20,0,20,0,0;PU;PA0,0;PD30,100;", {}, 0},
      {"IN;IP0,0,4000,1000;RO90;SC0,10,0,10;SP1;PA0,0;PD10,0,10,10;PU;PA0,0;PD3,5;", {}, 0},
      {"IN;RO90;IP0,0,13216,8128;SC0,3304,0,2032;SP1;PA0,0;PD3304,0,3304,500,0,500,0,0;PU;PA0,0;PD1000,2000;", {}, 0},
      {"IN;RO90;IP;SC0,100,0,100;SP1;PA0,0;PD100,0,100,20,0,20,0,0;PU;PA0,0;PD30,100;", {}, 0},
      {"IN;RO90;SC0,100,0,100,1;SP1;PA0,0;PD100,0,100,20,0,20,0,0;PU;PA0,0;PD30,100;", {}, 0},
      {"IN;RO90;SC0,2,0,3,2;SP1;PA0,0;PD100,0,100,20,0,20,0,0;PU;PA0,0;PD30,100;", {}, 0},
      {"IN;RO 90;SP1;PA0,0;PD4000,0,4000,1000,0,1000,0,0;PU;PA0,0;PD500,700;", {}, 0},
      {"IN;SP1;PA0,0;PD4000,0,4000,1000,0,1000,0,0;PU;RO90;PA0,0;PD500,700;", {}, 0},
      {"IN;PS10000,4000;RO90;SP1;PA0,0;PD4000,0,4000,1000,0,1000,0,0;PU;PA0,0;PD500,700;", {}, 0},
      {"IN;SP1;IW1000,1000,3000,3000;PA0,0;PD4000,4000;PU;PA0,2000;PD4000,2000;PU;PA500,500;"
       "PD3500,500,3500,3500,500,3500,500,500;", {}, 0},
      {"IN;SC0,100,0,100;SP1;IW10,10,60,60;PA0,0;PD100,100;PU;PA0,30;PD100,30;PU;PA35,35;CI40;", {}, 0},
      {"IN;RO90;SP1;IW-10,-10,2000,2000;PA100,100;PD4000,4000;PU;PA100,1000;PD4000,1000;PU;PA1000,100;PD1000,4000;", {}, 0},
      {"IN;SP1;PA0,0;PD4000,0;PU;IW;PA0,1000;PD4000,1000;PU;IW0,0,1000,4000;PA100,2000;PD4000,2000;", {}, 0},
      {"IN;NP4;PC1,255,0,0;PC2,0,128,255;SP1;PA0,0;PD4000,0;PU;SP2;PA0,400;PD4000,400;PU;SP3;PA0,800;PD4000,800;",
       {0x0000FF, 0xFF8000, 0x00FF00}, 0},
      {"IN;CR0,100,0,100,0,100;PC1,100,50,0;SP1;PA0,0;PD4000,0;", {0x007FFF}, 0},
      {"IN;CR0,100,0,100,0,100;PC1,100,50,0;SP1;PA0,0;PD4000,0;PU;PC1;PA0,400;PD4000,400;",
       {0x007FFF, 0x000000}, 0, false},
      {"IN;PC2,10,20,30;PC;SP2;PA0,0;PD4000,0;", {0x0000FF}, 0, false},
      {"IN;PW1.0,1;SP1;PA0,0;PD4000,0;PU;PA0,1000;PD4000,1000;", {}, 0.01},
      {"IN;PW0.5;SP2;PA0,0;PD4000,0;PU;PA0,1000;PD4000,1000;", {}, 0.005},
      {"IN;PW0.8,2;PW;SP2;PA0,0;PD4000,0;PU;PA0,1000;PD4000,1000;", {}, 0},
      {"IN;PW0.2;PW1.0,2;SP2;PA0,0;PD4000,0;PU;PA0,1000;PD4000,1000;", {}, 0.01},
  };
  test_support::TempFolder dossier;
  int n = 0;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.hpgl);
    const std::string fichier = dossier / ("cas" + std::to_string(n++) + ".hpgl");
    {
      std::FILE* f = std::fopen(fichier.c_str(), "wb");
      ASSERT_NE(f, nullptr);
      std::fputs(k.hpgl, f);
      std::fclose(f);
    }
    const std::string pbm = fichier + ".pbm";
    std::string sortie;
    ASSERT_EQ(test_support::lancer({"hp2xx", "-q", "-n", "-N", "-m", "pbm", "-d", "300", "-w", "120", "-h", "120", "-f",
                                    pbm, fichier},
                                   &sortie),
              0)
        << sortie;
    const Masque brut = lire_pbm(test_support::lire(pbm));
    const Masque reference = test_support::encre::amincir(brut);
    TCalque c("a");
    const TResultat_import r = lecture_hpgl(fichier, c);
    ASSERT_TRUE(r.lu) << r.message;
    // hp2xx's PBM keeps only its black pens.
    if (k.couleurs.empty() && k.largeur == 0) {
      ASSERT_GT(reference.l, 0);
      EXPECT_GE(intersection_sur_union(reference, dessiner(c, reference), 6), 0.9);
    }
    if (!k.couleurs.empty()) {
      std::vector<std::uint32_t> nous;
      for (std::int32_t i = 0; i < c.count(); ++i)
        if (auto* f = dynamic_cast<Tforme_dessin*>(c.at(i))) nous.push_back(f->couleur_pinceau);
      EXPECT_EQ(nous, k.couleurs);
      if (!k.couleurs_de_hp2xx) continue;
      // hp2xx's own colours of the same lines, in its PNG.
      const std::string png = fichier + ".png";
      ASSERT_EQ(test_support::lancer({"hp2xx", "-q", "-n", "-N", "-m", "png", "-d", "75", "-f", png, fichier}, &sortie), 0)
          << sortie;
      platform::Surface image;
      ASSERT_TRUE(platform::read_png(png, image));
      std::vector<std::uint32_t> hp2xx;
      for (int y = 0; y < image.height; ++y) {
        const std::uint32_t v = image.get(image.width / 2, y) & 0xFFFFFF;
        const std::uint32_t bgr = ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
        if (bgr != 0xFFFFFF && (hp2xx.empty() || hp2xx.back() != bgr)) hp2xx.push_back(bgr);
      }
      // hp2xx's picture is upright: its first line from the top is the last read.
      std::reverse(hp2xx.begin(), hp2xx.end());
      EXPECT_EQ(nous, hp2xx);
    }
    if (k.largeur > 0) {
      // hp2xx: the ink of a column across the two lines, over the length.
      int encre = 0;
      for (int y = 0; y < brut.h; ++y) encre += brut.at(brut.l / 2, y) ? 1 : 0;
      const double hp2xx = encre / 2.0 / brut.l;
      // hp2xx rounds its pens to whole pixels: within 30 %, which still
      // tells half a millimetre from one.
      EXPECT_NEAR(hp2xx, k.largeur, k.largeur * 0.3);
      for (std::int32_t i = 0; i < c.count(); ++i)
        if (auto* f = dynamic_cast<Tforme_dessin*>(c.at(i)))
          EXPECT_NEAR(f->epaisseur / 4000.0, hp2xx, hp2xx * 0.3);
    }
  }
}

}  // namespace
