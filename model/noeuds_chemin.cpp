// Path nodes: the kind table, geometry helpers, hit tests, creation by
// binary code or keyword, and the path-building helpers of the shapes.

#include "model/noeuds_chemin.h"

#include <cmath>    // sqrt
#include <cstring>  // strncpy, memcpy
#include <numbers>  // pi

#include "foundation/ligne_courante.h"  // ligne_courante, line_contain, decode_point, decode_name
#include "foundation/marqueurs.h"    // demi_taille_point_controle, marqueurs_ronds
#include "foundation/pascal_math.h"  // pas_round
#include "framework/help_pages.h"    // Curseur_du_programme
#include "model/font_ob2.h"          // ligneNode, polyNode
#include "model/tforme_dessin.h"     // elements
#include "platform/gdi/gdi.h"        // CreateSolidBrush

// ---- the kind table -----------------------------------------------------------------------

#define ZIZIRE_GENRE(classe, mot, libelle, code, r, g, b) \
  const TNode_kind& classe::kind() const {                \
    static const TNode_kind k{mot, libelle, code, RGB(r, g, b)}; \
    return k;                                             \
  }

ZIZIRE_GENRE(pointNode, "point", "Point", 1, 255, 0, 0)
ZIZIRE_GENRE(polyNode, "poly", "Fill", 2, 255, 0, 0)
ZIZIRE_GENRE(ligneNode, "line", "Ligne", 3, 255, 0, 0)
ZIZIRE_GENRE(cercleNode, "circle", "Cercle", 4, 0, 255, 255)
ZIZIRE_GENRE(splineNode, "spline", "Spline", 5, 0, 0, 255)
ZIZIRE_GENRE(QuadrasplineNode, "quadra", "Quadra", 6, 255, 128, 22)
ZIZIRE_GENRE(BezierNode, "b\u00e9zier", "Bezier", 7, 255, 255, 0)
ZIZIRE_GENRE(QuarteNode, "quart", "Quart Normal", 8, 0, 255, 0)
ZIZIRE_GENRE(QuartiNode, "invquart", "Quart Inverse", 9, 255, 0, 255)
ZIZIRE_GENRE(arcNode, "arc", "Arc", 10, 0, 255, 255)
ZIZIRE_GENRE(arciNode, "invarc", "Arc inverse", 11, 0, 255, 0)
ZIZIRE_GENRE(demicerclenode, "demi", "demicercle", 12, 163, 63, 80)
ZIZIRE_GENRE(bombicerclenode, "bombi", "bombicercle", 13, 163, 175, 48)
ZIZIRE_GENRE(diametrenode, "diametre", "diametre", 15, 175, 175, 175)
ZIZIRE_GENRE(ellipseNode, "ellipse", "Ellipse", 16, 0, 128, 128)
ZIZIRE_GENRE(ellipsiNode, "invellipse", "Ellipse Inverse", 17, 0, 128, 128)
ZIZIRE_GENRE(cerclenode3pt, "cercle3pt", "Cercle 3pt", 18, 0, 255, 255)
ZIZIRE_GENRE(connectHoriNode, "connech", "ConnectH", 19, 255, 0, 0)
ZIZIRE_GENRE(connectVertiNode, "connecv", "ConnectV", 20, 255, 0, 0)
ZIZIRE_GENRE(connectHoriObliqueNode, "connecho", "ConnectHO", 21, 255, 0, 0)
ZIZIRE_GENRE(connectVertiObliqueNode, "connecvo", "ConnectVO", kCode_connectVertiObliqueNode, 255, 0, 0)
ZIZIRE_GENRE(ovalenode, "ovale", "ovale", 22, 1, 26, 134)
ZIZIRE_GENRE(bombecerclenode, "bombe", "bombicercle", 23, 252, 207, 198)
ZIZIRE_GENRE(ellipse_rotation, "rollipse", "rollipse", kCode_ellipse_rotation, 251, 156, 9)

#undef ZIZIRE_GENRE

namespace {

using Fabrique = TestNode* (*)(std::int32_t, std::int32_t);
template <class K>
TestNode* fabriquer(std::int32_t x, std::int32_t y) {
  return new K(x, y);
}

// Every kind once, for the look-ups by code and keyword.
constexpr Fabrique kFabriques[] = {
    fabriquer<pointNode>,        fabriquer<polyNode>,         fabriquer<ligneNode>,
    fabriquer<cercleNode>,       fabriquer<splineNode>,       fabriquer<QuadrasplineNode>,
    fabriquer<BezierNode>,       fabriquer<QuarteNode>,       fabriquer<QuartiNode>,
    fabriquer<arcNode>,          fabriquer<arciNode>,         fabriquer<demicerclenode>,
    fabriquer<bombicerclenode>,  fabriquer<diametrenode>,     fabriquer<ellipseNode>,
    fabriquer<ellipsiNode>,      fabriquer<cerclenode3pt>,    fabriquer<connectHoriNode>,
    fabriquer<connectVertiNode>, fabriquer<connectHoriObliqueNode>, fabriquer<connectVertiObliqueNode>,
    fabriquer<ovalenode>,        fabriquer<bombecerclenode>,  fabriquer<ellipse_rotation>};

template <class Test>
TestNode* chercher(Test&& convient, std::int32_t x, std::int32_t y) {
  for (Fabrique f : kFabriques) {
    TestNode* n = f(x, y);
    if (convient(n->kind())) return n;
    delete n;
  }
  return nullptr;
}

}  // namespace

TestNode* Creer_noeud_du_code(std::int32_t code, std::int32_t x, std::int32_t y) {
  // 14 was never written; old readers took it as a circle.
  if (code == 14) code = 4;
  return chercher([code](const TNode_kind& k) { return k.code == code; }, x, y);
}

TestNode* Creer_noeud_du_mot(const std::string& mot, std::int32_t x, std::int32_t y) {
  // The Bézier node's keyword is also read without its accent, as files
  // written where the letter is missing (or typed by hand) spell it.
  const std::string& cle = mot == "bezier" ? std::string("b\u00e9zier") : mot;
  return chercher([&cle](const TNode_kind& k) { return cle == k.mot; }, x, y);
}

void Lecteur_de_noeuds::lire_la_ligne() {
  if (line_contain("NamePlot")) {
    if (TestNode* n = dernier_ ? dernier_ : chemin_.noeud(0)) {
      const std::string t = couper_a(decode_name(ligne_courante), 32);
      std::memset(n->relational_name, 0, sizeof n->relational_name);
      std::memcpy(n->relational_name, t.data(), t.size());
    }
    return;
  }
  const std::size_t deux_points = ligne_courante.find(':');
  if (deux_points == std::string::npos) return;
  std::string mot = ligne_courante.substr(0, deux_points);
  // Keywords are told whatever the case of their letters.
  for (char& c : mot)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  const T2DPOINT_lu p = decode_point();
  if (mot == "point" && premier_point_) {
    premier_point_ = false;
    // An empty path (a glyph's: a drawn path is made with its start node)
    // gets a start node even at (0, 0), where its first stroke begins.
    if (TestNode* debut = chemin_.noeud(0)) {
      dernier_ = debut;
      if (p.x != 0 || p.y != 0) {
        debut->x = p.x;
        debut->y = p.y;
      }
      return;
    }
  }
  if (TestNode* n = Creer_noeud_du_mot(mot, p.x, p.y)) {
    chemin_.insert(n);
    dernier_ = n;
  }
}

// ---- geometry -----------------------------------------------------------------------------------

double TestNode::Angle_radian(const TestNode* other) const {
  return other ? TSingle_point::Angle_radian(TPoint{other->x, other->y}) : std::numbers::pi / 2;
}

double TestNode::Angle(const TestNode* other) const { return Angle_radian(other) * 180 / std::numbers::pi; }

void TestNode::agrandis_toi(double fx, double fy) {
  x = std::int32_t(pas_round(x * fx));
  y = std::int32_t(pas_round(y * fy));
}

void TestNode::Set_name(const char* text) {
  if (!text) return;
  // 32 characters: a UTF-8 character may take several bytes, so the cut
  // counts characters and stops before one that would not fit.
  std::size_t n = 0, chars = 0;
  const std::size_t cap = sizeof relational_name - 1;
  while (text[n] && chars < 32) {
    std::size_t len = 1;
    const unsigned char c = static_cast<unsigned char>(text[n]);
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    if (n + len > cap) break;
    n += len;
    ++chars;
  }
  std::memcpy(relational_name, text, n);
  relational_name[n] = 0;
}

bool TestNode::Sur(const TPoint& p) {
  if (marqueurs_ronds) return Distance_xy(p.x, p.y) < demi_taille_point_controle;
  return TDPoint::Sur(p);
}

bool TestNode::Sur_cette_souris(std::int32_t ox, std::int32_t oy, std::int32_t px, std::int32_t py) const {
  const double dx = double(ox) + x - px, dy = double(oy) + y - py;
  return std::sqrt(dx * dx + dy * dy) <= demi_taille_point_controle;
}

HBRUSH TestNode::get_paint_brush() { return CreateSolidBrush(get_color()); }
HBRUSH demicerclenode::get_paint_brush() { return CreateSolidBrush(get_color()); }

HCURSOR TestNode::Getcursor() { return Curseur_du_programme("CURSOR_MOVEFINE"); }
HCURSOR ligneNode::Getcursor() { return Curseur_du_programme("CURSOR_MOVEFINELIGNE"); }
HCURSOR splineNode::Getcursor() { return Curseur_du_programme("CURSOR_MOVEFINESPLINE"); }
HCURSOR BezierNode::Getcursor() { return Curseur_du_programme("CURSOR_MOVEFINEBEZIER"); }

// ---- the shapes' path helpers ----------------------------------------------------------------------

void add_point_zero(metalist* elements) {
  if (elements) elements->insert(new pointNode(0, 0));
}

void add_point(metalist* elements, std::int32_t dx, std::int32_t dy) {
  if (elements) elements->insert(new pointNode(dx, dy));
}

void Add_poly(Tforme_dessin* path) {
  // A closing node's own point plays no part in the outline: paths keep
  // every closing node at 0,0.
  if (path && path->elements) path->elements->insert(new polyNode(0, 0));
}
