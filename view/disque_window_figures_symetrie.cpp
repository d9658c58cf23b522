// Symmetric duplication: every selected path shape of the active layer is
// mirrored across each vertical, horizontal and angular guide of the window,
// one new path per guide; its node names take a suffix telling the guide's
// kind.
#include <cmath>
#include <cstdint>
#include <cstring>  // memcpy, strnlen
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "foundation/my_math.h"       // projette_droite
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/utile.h"         // angle_radian_single, single_distance
#include "foundation/wutil_system.h"  // bip
#include "framework/message_box.h"    // MessageBox
#include "model/calque.h"
#include "model/font_ob2.h"  // elementlist
#include "model/guides.h"
#include "model/noeuds_chemin.h"  // TestNode
#include "model/tforme_dessin.h"
#include "platform/win/dialogs.h"  // MB_*
#include "view/disque_window_base.h"

namespace {

constexpr std::int32_t kUndoSymetrie = 1936;      // "Dupliquer en symétrie"
constexpr std::int32_t kAuMoinsUnPoint = 1937;    // "Il faut au moins sélectionner un point!"
constexpr std::int32_t kAucunGuide = 8922;        // "Aucun guide ne sont situé sur ce document !"

constexpr std::string_view kSuffixeVertical = "'";
constexpr std::string_view kSuffixeHorizontal = "\"";
constexpr std::string_view kSuffixeAngulaire = "\u00b0";  // "°", two bytes


std::int32_t arrondi(long double v) { return std::int32_t(pas_round(v)); }

// The target's name := the source's name followed by the suffix. The field
// holds 32 bytes and its zero: a name too long for both is cut before the
// suffix, on a character boundary, so that the suffix is always there.
void nommer(TestNode& cible, const char* source, std::string_view suffixe) {
  constexpr std::size_t cap = sizeof cible.relational_name - 1;
  std::size_t garde = strnlen(source, cap);
  if (garde + suffixe.size() > cap) {
    garde = cap - suffixe.size();
    while (garde > 0 && (static_cast<unsigned char>(source[garde]) & 0xC0) == 0x80) --garde;
  }
  std::memmove(cible.relational_name, source, garde);
  std::memcpy(cible.relational_name + garde, suffixe.data(), suffixe.size());
  cible.relational_name[garde + suffixe.size()] = '\0';
}

// The mirror image of M across the line through (gx, gy) at angle a
// (counter-clockwise, the page's y axis pointing down), built as the
// foot Q of the perpendicular and the point as far beyond it; false when
// the projection fails.
bool reflet(const T_Angle_Guide& g, double mx, double my, TPoint& R) {
  const double a = g.angle;
  const Point2D P1{g.x + 1e10 * std::cos(a), g.y - 1e10 * std::sin(a)};
  const Point2D P2{g.x + 1e10 * std::cos(a + std::numbers::pi), g.y - 1e10 * std::sin(a + std::numbers::pi)};
  Point2D Q{0, 0};
  if (!projette_droite(Point2D{mx, my}, P1, P2, Q)) return false;
  const double phi = angle_radian_single(Q.x, Q.y, mx, my);
  const double r = single_distance(float(Q.x), float(Q.y), float(mx), float(my));
  R = TPoint{arrondi(Q.x + r * std::cos(phi + std::numbers::pi)), arrondi(Q.y - r * std::sin(phi + std::numbers::pi))};
  return true;
}

enum class Tgenre { vertical, horizontal, angulaire };

struct Tguide {
  Tgenre genre;
  std::int32_t pos = 0;                   // vertical, horizontal
  const T_Angle_Guide* angle = nullptr;   // angular
  std::string_view suffixe() const {
    return genre == Tgenre::vertical ? kSuffixeVertical
           : genre == Tgenre::horizontal ? kSuffixeHorizontal
                                         : kSuffixeAngulaire;
  }
  // The mirror image of an absolute point.
  bool image(std::int32_t px, std::int32_t py, TPoint& r) const {
    switch (genre) {
      case Tgenre::vertical: r = TPoint{2 * pos - px, py}; return true;
      case Tgenre::horizontal: r = TPoint{px, 2 * pos - py}; return true;
      case Tgenre::angulaire: return reflet(*angle, px, py, r);
    }
    return false;
  }
};

void copier_les_attributs(Tforme_dessin& copie, const Tforme_dessin& source, bool epaisseur) {
  if (epaisseur) copie.epaisseur = source.epaisseur;
  copie.epaisseur_went = source.epaisseur_went;
  copie.epaisseur_seconde = source.epaisseur_seconde;
  copie.couleur_pinceau = source.couleur_pinceau;
  copie.brush1 = source.brush1;
  copie.brush2 = source.brush2;
  copie.brush3 = source.brush3;
}

// The mirrored copy of the source across one guide, nil when none is made.
Tforme_dessin* copie_en_miroir(const Tforme_dessin& source, const Tguide& g) {
  const elementlist& noeuds = *source.elements;
  const std::int32_t n = noeuds.count();
  const TestNode* premier = noeuds.noeud(0);
  if (premier == nullptr) return nullptr;
  // The copy's origin: the mirrored origin; across an angular guide, a
  // path's is the mirrored first node.
  const bool par_le_premier = g.genre == Tgenre::angulaire && n >= 2;
  TPoint o{0, 0};
  if (!g.image(source.x + (par_le_premier ? premier->x : 0), source.y + (par_le_premier ? premier->y : 0), o))
    return nullptr;
  auto copie = std::make_unique<Tforme_dessin>(o.x, o.y);
  if (TestNode* debut = copie->elements->noeud(0)) nommer(*debut, premier->relational_name, g.suffixe());
  for (std::int32_t k = 1; k < n; ++k) {
    const TestNode* s = noeuds.noeud(k);
    if (s == nullptr) continue;
    TPoint p{0, 0};
    if (!g.image(source.x + s->x, source.y + s->y, p)) continue;
    auto* c = dynamic_cast<TestNode*>(const_cast<TestNode*>(s)->Clone());
    if (c == nullptr) continue;
    c->x = p.x - o.x;
    c->y = p.y - o.y;
    nommer(*c, s->relational_name, g.suffixe());
    copie->elements->Add(c);
  }
  // A point mirrored across a straight guide keeps the new shape's width.
  copier_les_attributs(*copie, source, n >= 2 || g.genre == Tgenre::angulaire);
  copie->calcul();
  return copie.release();
}

}  // namespace

void TDisque_window_base::Dupliquer_en_symetrie() {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  if (c->count_sel() == 0) {
    bip();
    MessageBox(hwindow, kAuMoinsUnPoint, MB_OK | MB_ICONERROR);
    return;
  }
  std::vector<Tguide> guides;
  if (const Tcollec_guide* l = wmsg.colec_guide_verticale)
    for (std::int32_t i = 0; i < l->count(); ++i)
      if (auto* g = dynamic_cast<const T_Guide_couleur*>(l->at(i))) guides.push_back({Tgenre::vertical, g->pos});
  if (const Tcollec_guide* l = wmsg.colec_guide_horizontale)
    for (std::int32_t i = 0; i < l->count(); ++i)
      if (auto* g = dynamic_cast<const T_Guide_couleur*>(l->at(i))) guides.push_back({Tgenre::horizontal, g->pos});
  if (const Tcollec_guide* l = wmsg.colec_guide_anglulaire)
    for (std::int32_t i = 0; i < l->count(); ++i)
      if (auto* g = dynamic_cast<const T_Angle_Guide*>(l->at(i))) guides.push_back({Tgenre::angulaire, 0, g});
  const bool aucun_guide = [&] {
    for (const Tcollec_guide* l : {wmsg.colec_guide_verticale, wmsg.colec_guide_horizontale,
                                   wmsg.colec_guide_anglulaire})
      if (l != nullptr && l->count() > 0) return false;
    return true;
  }();
  if (aucun_guide) {
    MessageBox(hwindow, kAucunGuide, MB_OK | MB_ICONERROR);
    return;
  }
  // The sources are read before any copy is added: the copies go to the end
  // of the layer and never shift the selected indexes.
  std::vector<const Tforme_dessin*> sources;
  for (std::int32_t i = 0; i < c->count_sel(); ++i) {
    const tindex* e = c->col_select->At(i);
    if (e == nullptr || typeid(*e) != typeid(tindex)) continue;
    const TForme* f = c->formindex(e);
    if (f == nullptr || typeid(*f) != typeid(Tforme_dessin)) continue;
    sources.push_back(static_cast<const Tforme_dessin*>(f));
  }
  bool ajoute = false;
  for (const Tforme_dessin* s : sources) {
    if (!s->elements || s->elements->count() == 0) continue;
    for (const Tguide& g : guides) {
      if (Tforme_dessin* copie = copie_en_miroir(*s, g)) {
        c->metalist::insert(copie);
        ajoute = true;
      }
    }
  }
  if (ajoute) Redraw(kUndoSymetrie);
}
