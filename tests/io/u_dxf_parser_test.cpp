// The DXF reader: group-code pairs, tables, entities, scaling into the page,
// insertion into layers named after the DXF layers, and the outside files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/trace_log.h"   // obtenir_le_dossier_des_traces_logiques
#include "foundation/u_date.h"      // date_to_pchar_inverser_yyyy_mm_dd
#include "io/dxf_couleurs.h"
#include "io/u_dxf_parser.h"
#include "io/u_lecture.h"
#include "model/calque.h"
#include "model/chemin_fixture.h"  // noeuds
#include "model/col_plan.h"
#include "model/col_plan_fixture.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tool_defaults.h"  // ppr
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"  // to_linux_path
#include "support/checkers.h"  // lancer, lire
#include "support/checks.h"    // REQUIRE_CHECKER
#include "support/corpus.h"
#include "support/temp_folder.h"
#include "support/chemins.h"  // ZIZIRE_TEST_DATA, ZIZIRE_SOURCE_DIR, ZIZIRE_BIN_DIR

namespace {

using DxfLecture = document::DocumentTest;

// A DXF text of (code, value) lines, LF ended.
std::string dxf(const std::vector<std::pair<std::string, std::string>>& paires) {
  std::string s;
  for (const auto& [c, v] : paires) s += c + "\n" + v + "\n";
  return s;
}

std::string entites(const std::vector<std::pair<std::string, std::string>>& paires) {
  std::vector<std::pair<std::string, std::string>> p = {{"0", "SECTION"}, {"2", "ENTITIES"}};
  p.insert(p.end(), paires.begin(), paires.end());
  p.push_back({"0", "ENDSEC"});
  p.push_back({"0", "EOF"});
  return dxf(p);
}

// Layer names with their element counts, the empty first layer left out.
std::string calques(const tcol_plan& plan) {
  std::string s;
  for (std::int32_t i = 0; i < plan.compte_tout_les_plans(); ++i)
    if (plan.calque(i)->count() > 0 || i > 0) s += plan.calque(i)->nom + ":" + std::to_string(plan.calque(i)->count()) + " ";
  return s;
}

// The reading of a text into a new drawing; "!" and the message on failure.
std::string lire(const std::string& texte, tcol_plan& plan, bool proportions = false) {
  try {
    TLecture_dxf l;
    Analyser_un_dxf(texte.data(), texte.size(), l);
    const std::int32_t n = Inserer_les_entites_dxf(l, plan, proportions);
    return std::to_string(n) + " | " + calques(plan);
  } catch (const ELecture_import& e) {
    return std::string("! ") + e.what();
  }
}

Tforme_dessin* chemin(tcol_plan& plan, std::int32_t calque, std::int32_t i) {
  return dynamic_cast<Tforme_dessin*>(plan.calque(calque)->at(i));
}

std::string decrire(Tforme_dessin* f) {
  return f ? std::to_string(f->x) + "," + std::to_string(f->y) + "|" + noeuds(*f->elements) : "none";
}

// Shapes built per file, and the layers. The counts agree with the outside
// reader's entities where both read the same kinds (texts 58 of 58, the
// relay's 35 of 35; POINT entities and block references build nothing);
// the binary file is refused by its sentinel.
TEST_F(DxfLecture, CorpusFilesGiveTheirShapesAndLayers) {
  const std::pair<const char*, const char*> attendus[] = {
      {"ezdxf_AC1003_lines_arcs.dxf", "22 | 1:22 "},
      {"ezdxf_ASCII_R12.dxf", "2 | ΛΑΓΕΡÄÜÖ:2 "},  // the name's "\\U+039B"... are its characters
      {"ezdxf_POLI-ALL210_12.DXF", "30 | T-2DPLINE-ALL:30 "},
      {"ezdxf_binary_r12.dxf", "! Fichier DXF binaire : seuls les fichiers DXF en texte sont lus"},
      {"ezdxf_spline_r2007.dxf", "2 | Layer 1:2 "},
      {"ezdxf_text_alignments_r2004.dxf", "58 | 0:26 INSERT_POINTS:32 "},
      {"ezdxf_true_colors_r2018.dxf", "32 | BLUE:16 RED:16 "},  // 8 MTEXTs of two lines ("\\P"), a text line each
      {"ezdxf_unicode_r2013.dxf", "0 | "},
      {"leica_disto_s910_r12.dxf", "21 | LEICA_DISTO_3D:10 LEICA_DISTO_ID:11 "},
      {"librecad_relay_2p2w_r2007.dxf", "35 | Contour:29 Relay-Conn:6 "},
      {"minimal_entities_only.dxf", "0 | "},
      {"openscad_decimal_comma.dxf", "4 | 0:4 "},
      {"openscad_ellipse_arc_rotated.dxf", "8 | 0:8 "},
      {"openscad_lwpolyline_closed.dxf", "1 | 0:1 "},
      {"openscad_transform_insert.dxf", "18 | 0:18 "},
      {"inkscape_r14_laos_lwpolyline_spline.dxf", "9 | 0:9 "},
      {"inkscape_r14_robo_splines.dxf", "15 | 0:15 "},
      {"ezdxf_r2000_formes_r13.dxf", "8 | ROUGE:3 0:5 "}  // paper space left out,
  };
  for (const auto& [nom, attendu] : attendus) {
    std::string texte;
    ASSERT_TRUE(Lire_le_fichier_entier(test_support::corpus_file(std::string("dxf/") + nom), texte));
    tcol_plan plan;
    EXPECT_EQ(lire(texte, plan), attendu) << nom;
    // The CR LF twin reads alike.
    std::string twin;
    for (const char c : texte) twin += c == '\n' ? std::string("\r\n") : std::string(1, c);
    tcol_plan plan2;
    EXPECT_EQ(lire(twin, plan2), attendu) << nom << " (CR LF)";
  }
}

// Every text DXF of the corpus against ezdxf's reading (its recovering
// reader, which also takes the files its strict one refuses): per entity
// type of the drawing, the reader keeps as many entities of the types it
// builds (TEXT, MTEXT and ATTDEF share a kind, as do POLYLINE and
// LWPOLYLINE) and lists as many of the others as passed over.
TEST_F(DxfLecture, CorpusFilesAsEzdxfCountsTheirEntities) {
  REQUIRE_CHECKER(test_support::lancer({"/usr/bin/python3", "-c", "import ezdxf"}) == 0, "python3-ezdxf");
  const char* script =
      "import sys,collections\n"
      "from ezdxf import recover\n"
      "d,a=recover.readfile(sys.argv[1])\n"
      "c=collections.Counter(e.dxftype() for e in d.modelspace())\n"
      "print(' '.join('%s=%d'%kv for kv in sorted(c.items())))\n";
  auto genre = [](const std::string& t) -> std::string {
    if (t == "TEXT" || t == "MTEXT" || t == "ATTDEF") return "texte";
    if (t == "POLYLINE" || t == "LWPOLYLINE") return "polyligne";
    if (t == "LINE" || t == "ARC" || t == "CIRCLE" || t == "ELLIPSE" || t == "SPLINE" || t == "INSERT") return t;
    return "";
  };
  auto genre_de = [](const TLayer_dxf* e) -> std::string {
    if (dynamic_cast<const TString_coordonner*>(e)) return "texte";
    if (dynamic_cast<const TSpline*>(e)) return "SPLINE";
    if (dynamic_cast<const TSuite_de_vecteur*>(e)) return "polyligne";
    if (dynamic_cast<const TEllipse*>(e)) return "ELLIPSE";
    if (dynamic_cast<const TArc*>(e)) return "ARC";
    if (dynamic_cast<const TCircle*>(e)) return "CIRCLE";
    if (dynamic_cast<const TQuatre_coordonner*>(e)) return "LINE";
    if (dynamic_cast<const TElement_Insert*>(e)) return "INSERT";
    return "?";
  };
  for (const std::string& f : test_support::corpus_folder("dxf")) {
    const std::string octets = test_support::lire(f);
    if (octets.rfind("AutoCAD Binary DXF", 0) == 0) continue;  // refused by its sentinel (another test)
    std::string sortie;
    ASSERT_EQ(test_support::lancer({"/usr/bin/python3", "-c", script, f}, &sortie), 0) << f << sortie;
    std::map<std::string, std::int32_t> attendu, passe_attendu, lu, passe;
    // The counts are the last line (the recovering reader may warn before).
    while (!sortie.empty() && sortie.back() == '\n') sortie.pop_back();
    std::istringstream mots(sortie.substr(sortie.rfind('\n') == std::string::npos ? 0 : sortie.rfind('\n') + 1));
    for (std::string m; mots >> m;) {
      const auto egal = m.find('=');
      if (egal == std::string::npos) continue;
      const std::string type = m.substr(0, egal);
      const std::int32_t n = std::stoi(m.substr(egal + 1));
      if (!genre(type).empty()) attendu[genre(type)] += n;
      else passe_attendu[type] += n;
    }
    TLecture_dxf l;
    Analyser_un_dxf(octets.data(), octets.size(), l);
    for (std::size_t i = std::size_t(l.commentaires); i < l.entites.size(); ++i) ++lu[genre_de(l.entites[i].get())];
    for (const auto& [nom, n] : l.passees) passe[nom] = n;
    EXPECT_EQ(lu, attendu) << f;
    EXPECT_EQ(passe, passe_attendu) << f;
  }
}

// The model space's extents as ezdxf measures them, leaving out the entity
// types `sans` names (a Python tuple of names).
void etendue_selon_ezdxf(const std::string& f, const std::string& sans, double& largeur, double& hauteur) {
  std::string sortie;
  ASSERT_EQ(test_support::lancer({"/usr/bin/python3", "-c",
                                  "import ezdxf,sys\nfrom ezdxf import bbox\n"
                                  "m=ezdxf.readfile(sys.argv[1]).modelspace()\n"
                                  "e=bbox.extents(x for x in m if x.dxftype() not in " + sans + ")\n"
                                  "print(e.size.x, e.size.y)\n",
                                  f},
                                 &sortie),
            0)
      << sortie;
  std::istringstream(sortie.substr(sortie.rfind('\n', sortie.size() - 2) + 1)) >> largeur >> hauteur;
  ASSERT_GT(largeur, 0) << sortie;
}

// Circles, arcs, bulged polylines and texts whose extrusion points down
// are drawn mirrored in their plane: seen from above they lie where ezdxf
// puts them, so the drawing has ezdxf's extent (proportions kept, one DXF
// unit a twip), and a rotated ellipse follows its axis.
TEST_F(DxfLecture, ExtrudedEntitiesLieWhereEzdxfPutsThem) {
  REQUIRE_CHECKER(test_support::lancer({"/usr/bin/python3", "-c", "import ezdxf"}) == 0, "python3-ezdxf");
  const std::string f = test_support::corpus_file("dxf/ezdxf_extrusion_down_r2013.dxf");
  double largeur = 0, hauteur = 0;
  ASSERT_NO_FATAL_FAILURE(etendue_selon_ezdxf(f, "('TEXT',)", largeur, hauteur));
  const std::string octets = test_support::lire(f);
  TLecture_dxf l;
  Analyser_un_dxf(octets.data(), octets.size(), l);
  tcol_plan plan;
  ASSERT_EQ(Inserer_les_entites_dxf(l, plan, true), 8);
  TRect cadre;
  plan.Cherche_le_cadre_de_tout_les_plans(cadre);
  EXPECT_NEAR(cadre.right - cadre.left, largeur, largeur * 0.01);
  EXPECT_NEAR(cadre.bottom - cadre.top, hauteur, hauteur * 0.01);
}

// A direction of length 0 is no plane: the circle stays where it is.
TEST_F(DxfLecture, ExtrusionOfNoLengthLeavesTheEntity) {
  tcol_plan plan;
  ASSERT_EQ(lire(entites({{"0", "CIRCLE"}, {"8", "0"}, {"10", "30"}, {"20", "40"}, {"40", "5"}, {"210", "0"},
                          {"220", "0"}, {"230", "0"}, {"0", "CIRCLE"}, {"8", "0"}, {"10", "-30"}, {"20", "40"},
                          {"40", "5"}, {"230", "-1"}}),
                 plan, true),
            "2 | 0:2 ");
  // Both centres end up at the same place: (30, 40) as written, and the
  // second one's OCS x mirrored to 30.
  TCalque* zero = plan.calque(1);
  EXPECT_EQ(chemin(plan, 1, 0)->x, chemin(plan, 1, 1)->x);
  EXPECT_EQ(zero->count(), 2);
}

// A file with nothing to draw is refused, naming what was passed over; a
// file with something to draw tells what it passed over.
TEST_F(DxfLecture, NothingToDrawIsRefusedAndPassedEntitiesAreTold) {
  test_support::TempFolder dossier;
  auto ecrire = [&](const std::string& nom, const std::string& texte) {
    const std::string chemin = dossier / nom;
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    std::fwrite(texte.data(), 1, texte.size(), f);
    std::fclose(f);
    return chemin;
  };
  const std::string rien =
      ecrire("rien.dxf", entites({{"0", "HATCH"}, {"8", "0"}, {"0", "DIMENSION"}, {"0", "HATCH"}, {"0", "INSERT"},
                                   {"2", "B"}, {"10", "1"}, {"20", "2"}}));
  tcol_plan plan;
  const std::int32_t etapes = plan.annuler_liste->count();
  TResultat_dxf r = ouvrir_un_dxf_seconde_methode(plan, rien);
  EXPECT_FALSE(r.lu);
  EXPECT_EQ(r.message, "Je n'ai rien trouvé dans le fichier " + rien +
                           " (aucune entité DXF à dessiner ; passées : 1 INSERT, 2 HATCH, 1 DIMENSION)");
  EXPECT_EQ(plan.annuler_liste->count(), etapes);
  EXPECT_EQ(calques(plan), "");
  const std::string vide = test_support::corpus_file("dxf/minimal_entities_only.dxf");
  r = ouvrir_un_dxf_seconde_methode(plan, vide);
  EXPECT_FALSE(r.lu);
  EXPECT_EQ(r.message, "Je n'ai rien trouvé dans le fichier " + vide + " (aucune entité DXF à dessiner)");
  // Only tables: no layer chooser is offered (it had nothing to list).
  const std::string tables = test_support::corpus_file("dxf/ezdxf_unicode_r2013.dxf");
  bool choix_offert = false;
  r = ouvrir_un_dxf_seconde_methode(plan, tables, [&](const TLecture_dxf&) {
    choix_offert = true;
    return TChoix_des_calques_dxf{};
  });
  EXPECT_FALSE(r.lu);
  EXPECT_FALSE(choix_offert);
  EXPECT_EQ(r.message, "Je n'ai rien trouvé dans le fichier " + tables + " (aucune entité DXF à dessiner)");

  const std::string ligne = ecrire(
      "ligne.dxf", entites({{"0", "POINT"}, {"10", "0"}, {"0", "LINE"}, {"8", "A"}, {"10", "0"}, {"20", "0"},
                            {"11", "10"}, {"21", "10"}, {"0", "3DFACE"}}));
  r = ouvrir_un_dxf_seconde_methode(plan, ligne);
  EXPECT_TRUE(r.lu);
  EXPECT_EQ(r.elements, 1);
  EXPECT_EQ(r.message, "Entités DXF passées : 1 POINT, 1 3DFACE");
}

// The forms written from R13 on, against ezdxf: the model space's extents
// (texts left out) with the arcs of bulged vertices, turned and half
// ellipses and the whole circle; the paper space's title block left out
// and told; an MTEXT's chunks joined; a polyface mesh without its face
// records; a colour by layer written out takes the layer's.
TEST_F(DxfLecture, FormsOfR13OnLieWhereEzdxfPutsThem) {
  REQUIRE_CHECKER(test_support::lancer({"/usr/bin/python3", "-c", "import ezdxf"}) == 0, "python3-ezdxf");
  const std::string f = test_support::corpus_file("dxf/ezdxf_r2000_formes_r13.dxf");
  double largeur = 0, hauteur = 0;
  ASSERT_NO_FATAL_FAILURE(etendue_selon_ezdxf(f, "('TEXT','MTEXT')", largeur, hauteur));

  const std::string octets = test_support::lire(f);
  TLecture_dxf l;
  Analyser_un_dxf(octets.data(), octets.size(), l);
  EXPECT_EQ(l.espace_papier, 3);
  EXPECT_EQ(l.Entites_passees(), "1 HATCH, 3 de l'espace papier");
  std::string texte;
  std::vector<std::size_t> sommets;
  for (const auto& e : l.entites) {
    if (auto* t = dynamic_cast<TString_coordonner*>(e.get())) texte = t->mon_texte;
    if (auto* p = dynamic_cast<TSuite_de_vecteur*>(e.get())) sommets.push_back(p->ma_suite.size());
  }
  EXPECT_EQ(texte.size(), 14 * std::string("Cotes en millimetres. ").size());
  EXPECT_EQ(sommets, (std::vector<std::size_t>{3, 4}));  // the mesh's four corners, no face record

  // Scaled into the page: the larger side 20000 twips, the box's corner at
  // (0, 0) (the bulge's arc and the circle are in the box).
  ne_pas_inserer_les_chaines_dxf = true;
  tcol_plan plan;
  const std::int32_t n = Inserer_les_entites_dxf(l, plan, false);
  ne_pas_inserer_les_chaines_dxf = false;
  EXPECT_EQ(n, 7);
  TRect cadre;
  plan.Cherche_le_cadre_de_tout_les_plans(cadre);
  EXPECT_NEAR(cadre.right - cadre.left, 20000, 100);
  EXPECT_NEAR(cadre.bottom - cadre.top, 20000 * hauteur / largeur, 100);
  EXPECT_NEAR(cadre.left, 0, 50);
  EXPECT_NEAR(cadre.top, 0, 50);
  EXPECT_EQ(calques(plan), "ROUGE:3 0:4 ");
  EXPECT_EQ(chemin(plan, 1, 0)->couleur_pinceau, 0x0000FFu);  // 62 = 256 on the red layer

  // A drawing made in paper space alone is read from there.
  tcol_plan papier;
  EXPECT_EQ(lire(entites({{"0", "LINE"}, {"8", "A"}, {"67", "1"}, {"10", "0"}, {"20", "0"}, {"11", "10"}, {"21", "10"},
                          {"0", "VIEWPORT"}, {"67", "1"}}),
                 papier),
            "1 | A:1 ");
}

// Splines: a chain of Bezier pieces keeps its control points as Bezier
// nodes; a true B-spline (simple knots) follows its curve, checked against
// ezdxf's points of the same spline.
TEST_F(DxfLecture, BSplinesFollowTheirCurveAsEzdxfComputesIt) {
  REQUIRE_CHECKER(test_support::lancer({"/usr/bin/python3", "-c", "import ezdxf"}) == 0, "python3-ezdxf");
  const std::string bezier = test_support::lire(test_support::corpus_file("dxf/inkscape_r14_laos_lwpolyline_spline.dxf"));
  TLecture_dxf lb;
  Analyser_un_dxf(bezier.data(), bezier.size(), lb);
  std::int32_t splines = 0;
  for (const auto& e : lb.entites)
    if (auto* s = dynamic_cast<TSpline*>(e.get())) splines += s->forme_de_bezier();
  EXPECT_EQ(splines, 6);

  const std::string f = test_support::corpus_file("dxf/inkscape_r14_robo_splines.dxf");
  std::string sortie;
  ASSERT_EQ(test_support::lancer({"/usr/bin/python3", "-c",
                                  "import ezdxf,sys\n"
                                  "for s in ezdxf.readfile(sys.argv[1]).modelspace().query('SPLINE'):\n"
                                  "  print(' '.join('%r %r' % (p.x, p.y) for p in s.construction_tool().approximate(40)))\n",
                                  f},
                                 &sortie),
            0)
      << sortie;
  const std::string octets = test_support::lire(f);
  TLecture_dxf l;
  Analyser_un_dxf(octets.data(), octets.size(), l);
  std::istringstream lignes(sortie);
  std::int32_t comparees = 0;
  for (const auto& e : l.entites) {
    auto* s = dynamic_cast<TSpline*>(e.get());
    if (!s) continue;
    EXPECT_FALSE(s->forme_de_bezier());
    const auto courbe = s->points_de_la_courbe();
    ASSERT_GE(courbe.size(), 2u);
    std::string ligne;
    ASSERT_TRUE(std::getline(lignes, ligne));
    std::istringstream nombres(ligne);
    // Every point of ezdxf's lies on our chords (within a thousandth of
    // the file's size: the drawing is about 5 units wide).
    for (double x, y; nombres >> x >> y;) {
      double d = 1e9;
      for (std::size_t k = 1; k < courbe.size(); ++k) {
        const auto [ax, ay] = courbe[k - 1];
        const auto [bx, by] = courbe[k];
        const double vx = bx - ax, vy = by - ay, ll = vx * vx + vy * vy;
        const double t = ll > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / ll, 0.0, 1.0) : 0;
        d = std::min(d, std::hypot(ax + t * vx - x, ay + t * vy - y));
      }
      EXPECT_LT(d, 0.005) << x << "," << y;
    }
    ++comparees;
  }
  EXPECT_EQ(comparees, 6);
}

// A closed polyline whose last vertex bulges closes along that arc: a
// half disc 100 wide stands 50 high, its box from the arc's top.
TEST_F(DxfLecture, ClosedPolylineClosesAlongItsLastBulge) {
  tcol_plan plan;
  ASSERT_EQ(lire(entites({{"0", "LWPOLYLINE"}, {"8", "0"}, {"70", "1"}, {"10", "0"}, {"20", "0"}, {"10", "100"},
                          {"20", "0"}, {"42", "1"}}),
                 plan, true),
            "1 | 0:1 ");
  Tforme_dessin* f = chemin(plan, 1, 0);
  EXPECT_EQ(f->y, 50);  // the chord lies 50 below the box's top
  const std::string n = noeuds(*f->elements);
  EXPECT_NE(n.find("line:50,-50 "), std::string::npos) << n;  // the arc's top
}

// The chooser's preview of a spline: its control polygon green, a cyan
// disc with a red edge on each control point but the last, the curve of
// each group of four in the spline's colour.
TEST_F(DxfLecture, SplinePreviewShowsItsControlPolygonAndCurve) {
  TSpline s;
  s.couleur = 0x000000;
  const std::pair<double, double> points[] = {{10, 10}, {10, 90}, {90, 90}, {90, 10}};
  for (const auto& [x, y] : points) {
    s.ma_suite.push_back(std::make_unique<TDouble_coordonner>());
    s.ma_suite.back()->x = x, s.ma_suite.back()->y = y;
  }
  const HDC ecran = GetDC(nullptr);
  const HBITMAP bm = CreateCompatibleBitmap(ecran, 100, 100);
  ReleaseDC(nullptr, ecran);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ avant = SelectObject(dc, bm);
  RECT tout{0, 0, 100, 100};
  FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  s.Graphout(dc, 0, 0, 1, 100, false);  // y up: (x, y) at pixel (x, 100 - y)
  EXPECT_EQ(GetPixel(dc, 50, 10), 0x00FF00u);     // the polygon's top side
  EXPECT_EQ(GetPixel(dc, 13, 93), 0xFFFF00u);     // inside the first point's disc
  EXPECT_EQ(GetPixel(dc, 90, 60), 0x00FF00u);     // the polygon's last side
  EXPECT_EQ(GetPixel(dc, 95, 90), 0xFFFFFFu);     // no disc on the last point
  EXPECT_EQ(GetPixel(dc, 50, 100 - 70), 0u);      // the curve's middle: (50, 70)
  SelectObject(dc, avant);
  DeleteDC(dc);
  DeleteObject(bm);
}

// On the chooser's inverted (black) background a circle's outline is white
// and a line's takes the opposite colour; on white both keep their own.
TEST_F(DxfLecture, InvertedPreviewTurnsCirclesWhiteAndLinesToTheirOpposite) {
  TCircle cercle;
  cercle.x = 50, cercle.y = 50, cercle.rayon = 30, cercle.couleur = 0x0000FF;
  TQuatre_coordonner ligne;
  ligne.x = 10, ligne.y = 50, ligne.xx = 90, ligne.yy = 50, ligne.couleur = 0x0000FF;
  struct Cas {
    const TLayer_dxf* entite;
    bool inversion;
    POINT pixel;  // a pixel of the outline
    COLORREF attendu;
  };
  const Cas cas[] = {{&cercle, false, {80, 50}, 0x0000FF}, {&cercle, true, {80, 50}, 0xFFFFFF},
                     {&ligne, false, {30, 50}, 0x0000FF}, {&ligne, true, {30, 50}, 0xFFFF00}};
  for (const Cas& c : cas) {
    const HDC ecran = GetDC(nullptr);
    const HBITMAP bm = CreateCompatibleBitmap(ecran, 100, 100);
    ReleaseDC(nullptr, ecran);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ avant = SelectObject(dc, bm);
    RECT tout{0, 0, 100, 100};
    FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(c.inversion ? BLACK_BRUSH : WHITE_BRUSH)));
    c.entite->Graphout(dc, 0, 0, 1, 100, c.inversion);
    EXPECT_EQ(GetPixel(dc, c.pixel.x, c.pixel.y), c.attendu) << (c.entite == &cercle ? "cercle" : "ligne") << " "
                                                            << c.inversion;
    SelectObject(dc, avant);
    DeleteDC(dc);
    DeleteObject(bm);
  }
}

TEST_F(DxfLecture, LineIsScaledMovedAndFlipped) {
  // 1000 x 500 units: scaled by 20 to 20000 x 10000 twips, y turned over.
  const std::string t = entites({{"0", "LINE"}, {"8", "A"}, {"10", "0"}, {"20", "0"}, {"11", "1000"}, {"21", "500"}});
  tcol_plan plan;
  EXPECT_EQ(lire(t, plan), "1 | A:1 ");
  EXPECT_EQ(decrire(chemin(plan, 1, 0)), "0,10000|point:0,0 line:20000,-10000 ");
  EXPECT_EQ(chemin(plan, 1, 0)->epaisseur, 6);
  tcol_plan garde;  // proportions kept: units as twips
  EXPECT_EQ(lire(t, garde, true), "1 | A:1 ");
  EXPECT_EQ(decrire(chemin(garde, 1, 0)), "0,500|point:0,0 line:1000,-500 ");
}

// Points go to the nearest twip, halves to the even neighbour: a line of
// 40000 units is halved, so its end's height lands on a half.
TEST_F(DxfLecture, PointsRoundHalvesToEven) {
  const struct {
    const char* hauteur;
    const char* chemin;
  } cas[] = {{"5", "0,2|point:0,0 line:20000,-2 "}, {"7", "0,4|point:0,0 line:20000,-4 "}};
  for (const auto& c : cas) {
    tcol_plan plan;
    EXPECT_EQ(lire(entites({{"0", "LINE"}, {"8", "A"}, {"10", "0"}, {"20", "0"}, {"11", "40000"}, {"21", c.hauteur}}), plan),
              "1 | A:1 ");
    EXPECT_EQ(decrire(chemin(plan, 1, 0)), c.chemin) << c.hauteur;
  }
}

TEST_F(DxfLecture, CodesWithOrWithoutBlanksAndLayersByName) {
  const std::string t =
      dxf({{"0", "SECTION"}, {"2", "TABLES"}, {"0", "TABLE"}, {"2", "LAYER"}, {"0", "LAYER"}, {"2", "A"},
           {" 62", "3"}, {"0", "ENDTAB"}, {"0", "TABLE"}, {"2", "STYLE"}, {"0", "STYLE"}, {"2", "Standard"},
           {"0", "ENDTAB"}, {"0", "ENDSEC"}, {"0", "SECTION"}, {"2", "ENTITIES"},
           {"  0", "LINE"}, {"  8", "A"}, {" 10", "0"}, {" 20", "0"}, {" 11", "10"}, {" 21", "10"},
           {"0", "LINE"}, {"8", "A"}, {"10", "0"}, {"20", "0"}, {"11", "20"}, {"21", "0"},
           {"0", "LINE"}, {"8", "Calque"}, {"10 ", "5"}, {"20", "0"}, {"11", "20"}, {"21", "20"},
           {"0", "ENDSEC"}});
  tcol_plan plan;
  plan.calque(0)->nom = "Calque";
  const std::string r = lire(t, plan);
  // The third line's "10 " (a trailing blank) is no code: its x stays 0.
  EXPECT_EQ(r, "3 | Calque:1 A:2 ");
  EXPECT_EQ(plan.calque(1)->color_by_layer, 0x00FF00u);
  EXPECT_EQ(chemin(plan, 1, 0)->couleur_pinceau, 0x00FF00u);  // the layer's colour
  EXPECT_EQ(chemin(plan, 0, 0)->x, 0);
}

TEST_F(DxfLecture, EntityKindsBuildTheirPaths) {
  struct Cas {
    const char* quoi;
    std::vector<std::pair<std::string, std::string>> paires;
    const char* attendu;  // the first shape of layer "0"
  };
  const Cas cas[] = {
      {"arc 0..90",
       {{"0", "ARC"}, {"8", "0"}, {"10", "50"}, {"20", "50"}, {"40", "10"}, {"50", "0"}, {"51", "90"},
        {"0", "POINT"}, {"0", "LINE"}, {"8", "x"}, {"10", "0"}, {"20", "0"}, {"11", "100"}, {"21", "100"}},
       "50,50|point:0,0 arc:10,0 arc:0,-10 "},
      {"whole ellipse",
       {{"0", "ELLIPSE"}, {"8", "0"}, {"10", "100"}, {"20", "100"}, {"11", "40"}, {"40", "0.5"}, {"41", "0"},
        {"42", "6.283185307179586"}, {"0", "LINE"}, {"8", "x"}, {"10", "0"}, {"20", "0"}, {"11", "200"}, {"21", "200"}},
       "100,80|point:0,0 quart:40,20 quart:0,40 quart:-40,20 quart:0,0 "},
      {"closed lightweight polyline",
       {{"0", "LWPOLYLINE"}, {"8", "0"}, {"70", "1"}, {"10", "0"}, {"20", "0"}, {"10", "100"}, {"20", "0"},
        {"10", "100"}, {"20", "100"}},
       "0,100|point:0,0 line:100,0 line:100,-100 line:0,0 "},
      {"old polyline of three vertices",
       {{"0", "POLYLINE"}, {"8", "0"}, {"10", "0"}, {"20", "0"}, {"70", "0"}, {"0", "VERTEX"}, {"10", "10"},
        {"20", "10"}, {"0", "VERTEX"}, {"10", "110"}, {"20", "10"}, {"0", "VERTEX"}, {"10", "110"}, {"20", "110"},
        {"0", "SEQEND"}},
       "0,100|point:0,0 line:100,0 line:100,-100 "},
      {"bulge of a half circle",
       {{"0", "LWPOLYLINE"}, {"8", "0"}, {"10", "0"}, {"20", "0"}, {"42", "1"}, {"10", "100"}, {"20", "0"},
        {"0", "LINE"}, {"8", "x"}, {"10", "0"}, {"20", "-50"}, {"11", "0"}, {"21", "50"}},
       // The arc passes 50 below the chord (y up), in chords of 5 degrees.
       "0,50|point:0,0 line:0,4 line:1,9 line:2,13 line:3,17 line:5,21 line:7,25 line:9,29 line:12,32 line:15,35 line:18,38 line:21,41 line:25,43 line:29,45 line:33,47 line:37,48 line:41,49 line:46,50 line:50,50 line:54,50 line:59,49 line:63,48 line:67,47 line:71,45 line:75,43 line:79,41 line:82,38 line:85,35 line:88,32 line:91,29 line:93,25 line:95,21 line:97,17 line:98,13 line:99,9 line:100,4 line:100,0 "},
  };
  for (const Cas& k : cas) {
    tcol_plan plan;
    lire(entites(k.paires), plan, true);
    TCalque* zero = nullptr;
    for (std::int32_t i = 0; i < plan.compte_tout_les_plans(); ++i)
      if (plan.calque(i)->nom == "0") zero = plan.calque(i);
    ASSERT_NE(zero, nullptr) << k.quoi;
    EXPECT_EQ(decrire(dynamic_cast<Tforme_dessin*>(zero->at(0))), k.attendu) << k.quoi;
  }
}

TEST_F(DxfLecture, ColoursStylesAndNames) {
  const std::string t = entites({
      {"0", "LINE"}, {"8", "0"}, {"6", "DASHDOT"}, {"62", "1"}, {"420", "16711680"}, {"10", "0"}, {"20", "0"},
      {"11", "10"}, {"21", "0"},                                                                  // red, style 3
      {"0", "SPLINE"}, {"8", "0"}, {"5", "2F"}, {"62", "255"}, {"10", "0"}, {"20", "0"}, {"10", "5"}, {"20", "5"},
      {"10", "10"}, {"20", "0"},                                                                  // white: black
      {"0", "ELLIPSE"}, {"8", "0"}, {"10", "5"}, {"20", "5"}, {"11", "3"}, {"40", "1"}, {"41", "0"}, {"42", "3.14159"},
      {"0", "LINE"}, {"8", "0"}, {"6", "ByLayer"}, {"10", "0"}, {"20", "0"}, {"11", "1"}, {"21", "1"},
  });
  tcol_plan plan;
  ASSERT_EQ(lire(t, plan, true), "4 | 0:4 ");
  TCalque* c = plan.calque(1);
  auto f = [&](int i) { return dynamic_cast<Tforme_dessin*>(c->at(i)); };
  EXPECT_EQ(f(0)->couleur_pinceau, 0x0000FFu);
  EXPECT_EQ(f(0)->style_line, 3);
  EXPECT_EQ(f(1)->couleur_pinceau, 0u);
  EXPECT_EQ(noeuds(*f(1)->elements), "point:0,0 bézier:5,-5 bézier:10,0 ");
  EXPECT_STREQ(f(2)->name, "Rollipse");
  EXPECT_EQ(noeuds(*f(2)->elements), "point:0,0 rollipse:3,0 rollipse:-3,0 ");
  EXPECT_EQ(f(3)->style_line, 0);  // no style for ByLayer: the path's default
}

TEST_F(DxfLecture, MtextHeightMarkersAndHeaderComment) {
  TLecture_dxf l;
  const std::string t = dxf({{"999", "avant"}, {"0", "SECTION"}, {"2", "HEADER"}, {"999", "Zorid-Rozo"},
                             {"0", "ENDSEC"}, {"0", "SECTION"}, {"2", "ENTITIES"}, {"0", "MTEXT"}, {"8", "T"},
                             {"40", "2.5"}, {"1", "\\H3;Titre"}, {"0", "MTEXT"}, {"40", "1"}, {"1", "\\H9;x"},
                             {"0", "ENDSEC"}});
  Analyser_un_dxf(t.data(), t.size(), l);
  EXPECT_TRUE(l.genere_par_zorid_rozo);
  ASSERT_EQ(l.entites.size(), 3u);
  auto* commentaire = dynamic_cast<TString_coordonner*>(l.entites[0].get());
  ASSERT_NE(commentaire, nullptr);
  EXPECT_EQ(commentaire->mon_texte, "Zorid-Rozo");
  EXPECT_EQ(commentaire->son_layer, "");
  auto* titre = dynamic_cast<TString_coordonner*>(l.entites[1].get());
  EXPECT_EQ(titre->taille, 10);
  EXPECT_EQ(titre->mon_texte, "Titre");
  auto* autre = dynamic_cast<TString_coordonner*>(l.entites[2].get());
  EXPECT_EQ(autre->taille, 2);
  EXPECT_EQ(autre->mon_texte, "x");  // a height of another kind is a format code, dropped
}

TEST_F(DxfLecture, TextsBecomeTextLines) {
  const std::int32_t transparence = ppr.Rec_dess.edit_transparence;
  ppr.Rec_dess.edit_transparence = 0;
  struct Remettre {
    std::int32_t v;
    ~Remettre() { ppr.Rec_dess.edit_transparence = v; }
  } remettre{transparence};
  tcol_plan plan;
  const std::string t = entites({{"0", "TEXT"}, {"8", "T"}, {"10", "100"}, {"20", "50"}, {"40", "260"}, {"1", "Bonjour"},
                                 {"0", "MTEXT"}, {"8", "T"}, {"10", "0"}, {"20", "0"}, {"11", "0"}, {"21", "1"},
                                 {"40", "80"}, {"1", "Haut"},
                                 {"0", "MTEXT"}, {"8", "T"}, {"10", "0"}, {"20", "0"}, {"11", "0"}, {"21", "-1"},
                                 {"40", "80"}, {"1", "Bas"},
                                 {"0", "MTEXT"}, {"8", "T"}, {"10", "0"}, {"20", "0"}, {"11", "-1"}, {"21", "0"},
                                 {"40", "80"}, {"1", "Gauche"}});
  ASSERT_EQ(lire(t, plan, true), "4 | T:4 ");
  auto* a = dynamic_cast<tforme_ligne*>(plan.calque(1)->at(0));
  auto* b = dynamic_cast<tforme_ligne*>(plan.calque(1)->at(1));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->ligne, "Bonjour");
  EXPECT_EQ(a->fonte, "arial");
  EXPECT_EQ(a->size, 10);  // round(260) div 26
  EXPECT_EQ(a->position.x, 100);
  EXPECT_LT(a->position.y, 0);  // raised by two thirds of its height from Y - y = 0
  EXPECT_EQ(b->ligne, "Haut");
  EXPECT_EQ(b->size, 10);        // round(160 / 8) halved
  // The direction's angle, counter-clockwise with y upward, is the text's
  // turn on screen (tenths of a degree counter-clockwise).
  EXPECT_EQ(b->rotation, 900);  // direction (0, 1): reads upward
  EXPECT_EQ(dynamic_cast<tforme_ligne*>(plan.calque(1)->at(2))->rotation, 2700);  // (0, -1): downward
  EXPECT_EQ(dynamic_cast<tforme_ligne*>(plan.calque(1)->at(3))->rotation, 1800);  // (-1, 0): leftward
  // Opaque whatever the current drawing attributes' transparency: the
  // anti-aliased renderer draws a text of transparency 0 not at all.
  EXPECT_EQ(a->transparent, 255);
  EXPECT_EQ(b->transparent, 255);
  ne_pas_inserer_les_chaines_dxf = true;
  tcol_plan sans;
  EXPECT_EQ(lire(t, sans, true), "0 | T:0 ");
  ne_pas_inserer_les_chaines_dxf = false;
}

// MTEXT format codes read as ezdxf reads them (its plain text), in the
// drawing's code page (Shift-JIS, whose second bytes may be a backslash);
// each line of an MTEXT is a text line of its own.
TEST_F(DxfLecture, MtextFormatCodesAndCodePageAsEzdxfReadsThem) {
  const std::string f = std::string(ZIZIRE_TEST_DATA) + "/io/dxf/mtext_codes_cp932.dxf";
  const std::string octets = test_support::lire(f);
  TLecture_dxf l;
  Analyser_un_dxf(octets.data(), octets.size(), l);
  std::vector<std::string> nous;
  for (const auto& e : l.entites)
    if (auto* t = dynamic_cast<TString_coordonner*>(e.get()); t && t->taille > 0) nous.push_back(t->mon_texte);
  const std::vector<std::string> attendus = {"Titre\nseconde ligne", "rouge souligne et grand \\ { }",
                                             "\xE8\xA1\xA8\xE7\xA4\xBA\n\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
                                             "vers le bas", "vers le haut", "vers la gauche"};
  EXPECT_EQ(nous, attendus);
  if (test_support::lancer({"/usr/bin/python3", "-c", "import ezdxf"}) == 0) {
    std::string sortie;
    ASSERT_EQ(test_support::lancer({"/usr/bin/python3", "-c",
                                    "import ezdxf,sys\n"
                                    "for e in ezdxf.readfile(sys.argv[1]).modelspace():\n"
                                    "  sys.stdout.buffer.write(e.plain_text().encode()+b'\\0')\n",
                                    f},
                                   &sortie),
              0)
        << sortie;
    std::vector<std::string> ezdxf;
    for (std::size_t p = 0, q; (q = sortie.find('\0', p)) != std::string::npos; p = q + 1)
      ezdxf.push_back(sortie.substr(p, q - p));
    EXPECT_EQ(nous, ezdxf);
  }
  tcol_plan plan;
  ASSERT_EQ(lire(octets, plan, true), "8 | TEXTES:8 ");
  EXPECT_EQ(dynamic_cast<tforme_ligne*>(plan.calque(1)->at(1))->ligne, "seconde ligne");
  EXPECT_GT(dynamic_cast<tforme_ligne*>(plan.calque(1)->at(1))->position.y,
            dynamic_cast<tforme_ligne*>(plan.calque(1)->at(0))->position.y);  // under the first
}

TEST_F(DxfLecture, LayerNamesInWindows1252AreConverted) {
  TLecture_dxf l;
  const std::string t = entites({{"0", "LINE"}, {"8", "Tsch\xFCss"}, {"0", "LINE"}, {"8", "Tsch\xC3\xBCss"}});
  Analyser_un_dxf(t.data(), t.size(), l);
  ASSERT_EQ(l.entites.size(), 2u);
  EXPECT_EQ(l.entites[0]->son_layer, "Tschüss");
  EXPECT_EQ(l.entites[1]->son_layer, "Tschüss");
}

// A complete file that a DOS program ended with Ctrl-Z (0x1A), right
// after "EOF", on a line of its own or after padding, is whole: opened as
// the window opens it, it gives every entity and no message.
TEST_F(DxfLecture, CompleteFilesEndingInCtrlZAreReadWholeWithNoMessage) {
  test_support::TempFolder dossier("zizire-ctrl-z");
  std::string entier;
  ASSERT_TRUE(Lire_le_fichier_entier(test_support::corpus_file("dxf/ezdxf_ASCII_R12.dxf"), entier));
  ASSERT_EQ(entier.substr(entier.size() - 4), "EOF\n");
  const std::string sans_fin = entier.substr(0, entier.size() - 1);  // "...  0\nEOF"
  std::string crlf;
  for (const char c : entier) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  tcol_plan reference_plan;
  const TResultat_dxf reference = ouvrir_un_dxf_seconde_methode(reference_plan, test_support::corpus_file("dxf/ezdxf_ASCII_R12.dxf"));
  ASSERT_TRUE(reference.lu);
  ASSERT_EQ(reference.message, "");
  const std::string fins[] = {sans_fin + "\x1A", entier + "\x1A", crlf + "\x1A", crlf.substr(0, crlf.size() - 2) + "\x1A",
                              sans_fin + " \x1A\x1A", entier + "\r\n\x1A", entier + std::string(64, '\0') + "\x1A"};
  int k = 0;
  for (const std::string& t : fins) {
    const std::string f = dossier / ("z" + std::to_string(k++) + ".dxf");
    std::ofstream(f, std::ios::binary) << t;
    tcol_plan plan;
    const TResultat_dxf r = ouvrir_un_dxf_seconde_methode(plan, f);
    EXPECT_TRUE(r.lu) << f;
    EXPECT_EQ(r.message, "") << f;
    EXPECT_EQ(r.elements, reference.elements) << f;
  }
}

// The code pages DXF headers name ($DWGCODEPAGE), each text read in it as
// the system's converter reads it; a name of no code page leaves the texts
// in Windows-1252. ezdxf knows the ANSI_ names and DOS932 (the others it
// reads as Windows-1252): where it knows the page, it reads the same text.
TEST_F(DxfLecture, EveryCodePageDxfNamesIsRead) {
  struct Cas {
    const char* code_page;
    std::string octets, utf8;
    bool ezdxf;  // ezdxf knows the page
  };
  const Cas cas[] = {
      {"dos932", "\x95\x5C\x8E\xA6", "\xE8\xA1\xA8\xE7\xA4\xBA", true},  // 表示, a second byte that is a backslash
      {"DOS932", "\x93\xFA\x96\x7B", "\xE6\x97\xA5\xE6\x9C\xAC", true},  // 日本
      {"ANSI_932", "\x93\xFA\x96\x7B", "\xE6\x97\xA5\xE6\x9C\xAC", true},
      {"ANSI_1251", "\xCF\xF0\xE8", "\xD0\x9F\xD1\x80\xD0\xB8", true},  // При
      {"DOS850", "\x82t\x82", "\xC3\xA9t\xC3\xA9", false},                // été
      {"DOS437", "\x81\xE1", "\xC3\xBC\xC3\x9F", false},                  // üß
      {"DOS866", "\x8F\xE0", "\xD0\x9F\xD1\x80", false},                  // Пр
      {"ISO8859-2", "\xB1\xE6", "\xC4\x85\xC4\x87", false},               // ąć
      {"MACINTOSH", "\x8E", "\xC3\xA9", false},                           // é
      {"BIG5", "\xA4\xA4", "\xE4\xB8\xAD", false},                        // 中
      {"GB2312", "\xD6\xD0", "\xE4\xB8\xAD", false},
      {"ANSI_936", "\xD6\xD0", "\xE4\xB8\xAD", true},
      {"KSC5601", "\xC7\xD1", "\xED\x95\x9C", false},                     // 한
      {"ANSI_949", "\xC7\xD1", "\xED\x95\x9C", true},
      {"ANSI_1252", "\xE9t\xE9", "\xC3\xA9t\xC3\xA9", true},
      {"inconnue", "\xE9t\xE9", "\xC3\xA9t\xC3\xA9", true},
  };
  test_support::TempFolder dossier("zizire-code-pages");
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.code_page);
    const std::string t = std::string("  0\nSECTION\n  2\nHEADER\n  9\n$DWGCODEPAGE\n  3\n") + k.code_page +
                          "\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 10\n1\n 20\n1\n 40\n2\n  1\n" +
                          k.octets + "\n  0\nENDSEC\n  0\nEOF\n";
    const std::string f = dossier / "t.dxf";
    std::ofstream(f, std::ios::binary) << t;
    TLecture_dxf l;
    Analyser_un_dxf(t.data(), t.size(), l);
    std::string lu;
    for (const auto& e : l.entites)
      if (auto* x = dynamic_cast<TString_coordonner*>(e.get()); x && x->taille > 0) lu = x->mon_texte;
    EXPECT_EQ(lu, k.utf8);
    if (k.ezdxf && test_support::lancer({"/usr/bin/python3", "-c", "import ezdxf"}) == 0) {
      std::string sortie;
      ASSERT_EQ(test_support::lancer({"/usr/bin/python3", "-c",
                                      "import ezdxf,sys\n"
                                      "for e in ezdxf.readfile(sys.argv[1]).modelspace():\n"
                                      "  sys.stdout.buffer.write(e.dxf.text.encode())\n",
                                      f},
                                     &sortie),
                0)
          << sortie;
      EXPECT_EQ(lu, sortie);
    }
    tcol_plan plan;
    const TResultat_dxf r = ouvrir_un_dxf_seconde_methode(plan, f);
    EXPECT_TRUE(r.lu);
    EXPECT_EQ(r.message, "");
  }
}

// The box holds whole circles: a lone one fills the page; a circle of no
// radius has an empty box, which scales by 1.
TEST_F(DxfLecture, LoneCircleFillsThePageAndEmptyBoxesDoNotDivideByZero) {
  tcol_plan plan;
  EXPECT_EQ(lire(entites({{"0", "CIRCLE"}, {"8", "0"}, {"10", "5"}, {"20", "5"}, {"40", "3"}}), plan), "1 | 0:1 ");
  EXPECT_EQ(decrire(chemin(plan, 1, 0)), "10000,10000|point:0,0 circle:10000,0 ");
  tcol_plan point;
  EXPECT_EQ(lire(entites({{"0", "CIRCLE"}, {"8", "0"}, {"10", "5"}, {"20", "5"}, {"40", "0"}}), point), "1 | 0:1 ");
  EXPECT_EQ(decrire(chemin(point, 1, 0)), "0,0|point:0,0 circle:0,0 ");
}

TEST_F(DxfLecture, MalformedNumbersFailWithAMessageAndAddNothing) {
  tcol_plan plan;
  EXPECT_EQ(lire(entites({{"0", "LINE"}, {"8", "0"}, {"10", "1.2.3"}}), plan),
            "! Fichier DXF : nombre illisible ligne 10 : \"1.2.3\"");
  EXPECT_EQ(plan.calque(0)->count(), 0);
  EXPECT_EQ(lire(entites({{"0", "CIRCLE"}, {"62", "rouge"}}), plan).substr(0, 1), "!");
}

TEST_F(DxfLecture, OpeningAFileRecordsOneUndoStep) {
  tcol_plan plan;
  const TResultat_dxf absent = ouvrir_un_dxf_seconde_methode(plan, "/nonexistent/x.dxf");
  EXPECT_FALSE(absent.lu);
  EXPECT_NE(absent.message.find("x.dxf"), std::string::npos) << absent.message;  // the file and why
  const std::int32_t avant = plan.annuler_liste->count();
  const TResultat_dxf r = ouvrir_un_dxf_seconde_methode(plan, test_support::corpus_file("dxf/openscad_lwpolyline_closed.dxf"));
  EXPECT_TRUE(r.lu);
  EXPECT_EQ(r.elements, 1);
  EXPECT_EQ(plan.annuler_liste->count(), avant + 1);
  TChoix_des_calques_dxf non;
  non.ok = false;
  const TResultat_dxf annule = ouvrir_un_dxf_seconde_methode(
      plan, test_support::corpus_file("dxf/openscad_lwpolyline_closed.dxf"), [&](const TLecture_dxf&) { return non; });
  EXPECT_EQ(annule.elements, 0);
  EXPECT_EQ(plan.annuler_liste->count(), avant + 1);
}

// A large import is followed on screen: the drawing repainted every 20,000
// entities, the frame laid out again for each new layer, the panels with the
// progress of a file read alone (not of one among several dropped); and
// every route's reading leaves its "Importer" line in the usage log.
TEST_F(DxfLecture, ALargeImportIsFollowedOnScreenAndInTheUsageLog) {
  test_support::TempFolder dossier;
  auto fichier = [&](const std::string& nom, int lignes) {
    std::vector<std::pair<std::string, std::string>> p;
    for (int i = 0; i < lignes; ++i) {
      const std::string x = std::to_string(i % 100);
      p.insert(p.end(), {{"0", "LINE"}, {"8", i < 2 ? "A" : "B"}, {"10", x}, {"20", "0"}, {"11", x}, {"21", "5"}});
    }
    const std::string chemin = dossier / nom;
    std::ofstream(chemin, std::ios::binary) << entites(p);
    return chemin;
  };
  struct Cas {
    std::string fichier;
    std::int32_t lignes, index, nombre;
    int repeints, panneaux;
  };
  // Alone, 20,005 entities: one repaint, the panels every 200th; the
  // second of three dropped files moves no panel.
  for (const Cas& c : {Cas{fichier("grand.dxf", 20005), 20005, 1, 1, 1, 100}, Cas{fichier("petit.dxf", 30), 30, 2, 3, 0, 0}}) {
    tcol_plan plan;
    int repeints = 0, calques_ajoutes = 0, panneaux = 0;
    TSuivi_dxf suivi;
    suivi.index = c.index;
    suivi.nombre = c.nombre;
    suivi.repeindre = [&] { ++repeints; };
    suivi.calque_ajoute = [&] { ++calques_ajoutes; };
    suivi.panneaux = [&] { ++panneaux; };
    const TResultat_dxf r = ouvrir_un_dxf_seconde_methode(plan, c.fichier, nullptr, suivi);
    ASSERT_TRUE(r.lu) << r.message;
    EXPECT_EQ(r.elements, c.lignes);
    EXPECT_EQ(repeints, c.repeints) << c.fichier;
    EXPECT_EQ(calques_ajoutes, 2) << "A and B";
    EXPECT_EQ(panneaux, c.panneaux) << c.fichier;
  }
  char jour[40] = {};
  date_to_pchar_inverser_yyyy_mm_dd(jour);
  std::ifstream journal(platform::to_linux_path(obtenir_le_dossier_des_traces_logiques() + "\\" + jour + ".txt"));
  std::stringstream texte;
  texte << journal.rdbuf();
  for (const char* nom : {"grand.dxf", "petit.dxf"})
    EXPECT_NE(texte.str().find("Importer - " + (dossier / nom)), std::string::npos) << texte.str();
}

TEST(DxfCouleurs, IndexRows) {
  const std::pair<int, std::uint32_t> lignes[] = {
      {1, 0x0000FF},  {6, 0xFF00FF},  {7, 0},         {8, 0x414141},  {11, 0xAAAAFF}, {20, 0x003FFF},
      {21, 0xAABFFF}, {22, 0x002EBD}, {25, 0x566081}, {29, 0x353B4F}, {250, 0x333333}, {254, 0xBEBEBE},
      {255, 0xFFFFFF}, {10, 0x0000FF}, {0, 0},         {256, 0},       {-1, 0}};
  for (const auto& [index, couleur] : lignes)
    EXPECT_EQ(Chercher_la_couleur_correspondant_au_code_DXF(index), couleur) << index;
}

}  // namespace
