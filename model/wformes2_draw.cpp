// The group shape on screen: the border pass and the mask in GDI and GDI+,
// the own renderer, the selection, the drag outline and the hit tests.

#include <array>
#include <memory>

#include "foundation/interpolation.h"   // IN_Between, IN_Between_longint_RGB
#include "foundation/marqueurs.h"       // demi_taille_marqueur
#include "foundation/relation.h"        // taille_repere
#include "model/index_color.h"          // T_Col_point_couleur
#include "model/tforme_textes.h"        // tforme_little_texte
#include "model/col_dessin.h"  // portee_zorid
#include "model/wformes2.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/vcl/sysutils.h"      // FloatToStrF
#include "platform/win/win.h"           // GetKeyState, VK_RSHIFT
#include "foundation/trec_pref.h"            // trec_pref

namespace {

// Paints a group by passing each call on to its members, and answers hit tests by asking them in
// turn. paint and rozo choose in the same order: the border pass if passe_de_bordure accepts, else
// a plain pass when index_masque is -1, else the three mask passes. The border pass changes the
// members themselves for the length of one call, and Etat_du_membre puts them back. Zorid knows
// neither border nor mask. Members are painted from first to last, so the hit tests run from last
// to first to meet the topmost one first. Rectangles that merely touch count as overlapping, and a
// null clip accepts everything.
bool se_coupent(const TRect& a, const TRect* b) {
  if (!b) return true;
  return a.left <= b->right && b->left <= a.right && a.top <= b->bottom && b->top <= a.bottom;
}

// What the border pass changes on a member, put back afterwards.
struct Etat_du_membre {
  // Copies the fields on entry and restores them in the destructor, so an exception during
  // painting leaves the member intact too. It keeps a reference, so the member must outlive it. A
  // further field changed by the border pass has to be saved here as well.
  explicit Etat_du_membre(TForme& m)
      : forme(m), epaisseur(m.epaisseur), went(m.epaisseur_went), couleur(m.couleur_pinceau),
        bordure(m.avec_bordure), transparent(m.transparent) {}
  ~Etat_du_membre() {
    forme.epaisseur = epaisseur;
    forme.epaisseur_went = went;
    forme.couleur_pinceau = couleur;
    forme.avec_bordure = bordure;
    forme.transparent = transparent;
  }
  TForme& forme;
  std::int32_t epaisseur, went;
  std::uint32_t couleur;
  bool bordure;
  std::uint8_t transparent;
};

}  // namespace

// True only if there is at least one member and every one has avec_bordure. The step count comes
// from the last member, the stop list from the first one that has a non-empty list; that member
// still owns it. A false result can leave both outputs already filled, so they count only when the
// answer is true.
bool tforme_groupe::passe_de_bordure(std::int32_t& etapes, T_Col_point_couleur*& stops) const {
  etapes = 0;
  stops = nullptr;
  bool un_membre = false;
  for (std::int32_t i = 0; i < groupe->count(); ++i) {
    TForme* m = membre(i);
    if (!m) continue;
    if (!m->avec_bordure) return false;
    un_membre = true;
    etapes = m->etape;
    if (!stops && m->cocarde_liste && m->cocarde_liste->Count() > 0) stops = m->cocarde_liste.get();
  }
  return un_membre;
}

// The border pass, shared by GDI and GDI+: step a of N paints every member
// from the border width towards its own width, and from the border colour
// (or the stop list) towards its pen colour.
namespace {
// Steps run outside and members inside: every member gets step a before any gets a + 1. The outer
// strokes of one member therefore can't cover the later strokes of another, and the borders merge
// where members meet.
template <typename Peindre>
void peindre_en_bordure(const tforme_groupe& g, std::int32_t n, T_Col_point_couleur* stops, bool avec_transparence,
                        Peindre peindre) {
  for (std::int32_t a = 1; a <= n; ++a)
    for (std::int32_t i = 0; i < g.groupe->count(); ++i) {
      TForme* m = g.membre(i);
      if (!m) continue;
      // Restored at the end of each turn, so every step interpolates from the member's own width
      // and colour. Without it step 2 would start from the result of step 1, and avec_bordure
      // would stay off, making passe_de_bordure refuse the next painting.
      Etat_du_membre garde(*m);
      const std::int32_t w = IN_Between(m->bordure, m->epaisseur, a, n);
      std::uint32_t couleur;
      if (stops) {
        std::int32_t t = m->transparent;
        // The position runs up to 1000: with n = 4 the steps ask for 250, 500, 750 and 1000, never
        // 0. t enters as the member's transparency and is written back only for the caller that
        // asks for it, which is rozo.
        couleur = stops->in_between_color(double(a) * 1000 / n, false, false, t);
        if (avec_transparence) m->transparent = std::uint8_t(t);
      } else {
        couleur = IN_Between_longint_RGB(m->border_color, m->couleur_pinceau, a, n);
      }
      m->epaisseur = w;
      m->epaisseur_went = w;
      m->couleur_pinceau = couleur;
      m->avec_bordure = false;
      peindre(*m);
    }
}

// The three passes of a masked group: the others, the mask, the others.
template <typename Peindre>
void peindre_en_masque(const tforme_groupe& g, Peindre peindre) {
  // Members with fond 4 are painted once, in the middle pass; the others are painted twice. For A,
  // mask M, B the order is A B, M, A B.
  for (int passe = 0; passe < 3; ++passe)
    for (std::int32_t i = 0; i < g.groupe->count(); ++i) {
      TForme* m = g.membre(i);
      if (!m) continue;
      const bool masque = m->fond == 4;
      if (masque == (passe == 1)) peindre(*m);
    }
}
}  // namespace

void tforme_groupe::paint(HDC dc, TRect* clip) {
  if (!visible) return;
  std::int32_t n = 0;
  T_Col_point_couleur* stops = nullptr;
  if (passe_de_bordure(n, stops)) {
    if (n > 0) peindre_en_bordure(*this, n, stops, false, [&](TForme& m) { m.paint(dc, clip); });
    return;
  }
  // Only this plain pass skips members outside the clip; the border and mask passes call every
  // member and just hand the clip on.
  if (index_masque == -1) {
    for (std::int32_t i = 0; i < groupe->count(); ++i)
      if (TForme* m = membre(i); m && se_coupent(m->rect, clip)) m->paint(dc, clip);
    return;
  }
  peindre_en_masque(*this, [&](TForme& m) { m.paint(dc, clip); });
}

void tforme_groupe::rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
                         std::uint32_t colour) {
  if (!visible || groupe->count() == 0) return;
  auto peindre = [&](TForme& m) { m.rozo(bitmap, dc, g, clip, zoom, force, colour); };
  std::int32_t n = 0;
  T_Col_point_couleur* stops = nullptr;
  if (passe_de_bordure(n, stops)) {
    if (n > 0) peindre_en_bordure(*this, n, stops, true, peindre);
    return;
  }
  if (index_masque == -1) {
    for (std::int32_t i = 0; i < groupe->count(); ++i)
      if (TForme* m = membre(i); m && se_coupent(m->rect, clip)) peindre(*m);
    return;
  }
  peindre_en_masque(*this, peindre);
}

void tforme_groupe::Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) {
  if (!visible) return;
  for (std::int32_t i = 0; i < groupe->count(); ++i)
    if (TForme* m = membre(i)) {
      // Taken before the reach is computed and held until the member is drawn, then released
      // before the next member.
      const std::unique_lock<std::recursive_mutex> verrou = verrou_d_ombre(*m);
      if (se_coupent(portee_zorid(*m, scale), clip)) m->Zorid(bitmap, mask, scale, clip, view);
    }
}

// ---- selection

void tforme_groupe::Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille,
                                   bool /*frame*/) {
  tforme_color::Rozo_selection(dc, g, scale, unused, pastille, true);
  // The exact type is compared, so classes derived from the group get the base markers only, as do
  // groups of more than 64 members.
  if (typeid(*this) != typeid(tforme_groupe) || !trec_pref.petit_point_ctrl || groupe->count() > 64 || !g) return;
  Gdiplus::Pen pen(Gdiplus::Color(172, 0, 255, 0), 1.0f);
  const float s = float(taille_repere);
  for (std::int32_t i = 0; i < groupe->count(); ++i) {
    TForme* m = membre(i);
    if (!m) continue;
    // The margin is added in document units before the division: left = 1000 with s = 100 and
    // scale = 10 gives 90.
    const float l = (m->rect.left - s) / scale, t = (m->rect.top - s) / scale;
    const float r = (m->rect.right + s) / scale, b = (m->rect.bottom + s) / scale;
    g->DrawLine(&pen, l, t, r, t);
    g->DrawLine(&pen, r, t, r, b);
    g->DrawLine(&pen, r, b, l, b);
    g->DrawLine(&pen, l, b, l, t);
  }
}

void tforme_groupe::Paint_selection(HDC dc, enum_outils tool, bool /*frame*/) {
  if (trec_pref.petit_point_ctrl && groupe->count() < 10) {
    const std::int32_t s = demi_taille_marqueur / 3;
    const std::int32_t e = taille_repere / 2;
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(255, 0, 255));
    HGDIOBJ ancien_pen = SelectObject(dc, pen);
    HGDIOBJ ancienne_brosse = SelectObject(dc, GetStockObject(NULL_BRUSH));
    // In XOR mode, drawing the same frames a second time erases them, so both calls must see the
    // same rectangles.
    const int ancien_rop = SetROP2(dc, R2_XORPEN);
    for (std::int32_t i = 0; i < groupe->count(); ++i) {
      TForme* m = membre(i);
      if (!m) continue;
      const TRect& r = m->rect;
      PatBlt(dc, r.left - s, r.top - s, s, s, PATINVERT);
      PatBlt(dc, r.left - s, r.bottom, s, s, PATINVERT);
      PatBlt(dc, r.right, r.top - s, s, s, PATINVERT);
      PatBlt(dc, r.right, r.bottom, s, s, PATINVERT);
      Rectangle(dc, r.left - e, r.top - e, r.right + e, r.bottom + e);
    }
    // The old pen goes back before the delete, because GDI won't free a pen still selected in a
    // device context.
    SetROP2(dc, ancien_rop);
    SelectObject(dc, ancienne_brosse);
    SelectObject(dc, ancien_pen);
    DeleteObject(pen);
  }
  TForme::Paint_selection(dc, tool, true);
}

void tforme_groupe::paint_deplacement(HDC dc) {
  // The high bit of GetKeyState means the key is down; the two diagonals of the frame then join
  // the outline.
  if (GetKeyState(VK_RSHIFT) & 0x8000) {
    MoveToEx(dc, rect.left, rect.top, nullptr);
    LineTo(dc, rect.right, rect.bottom);
    MoveToEx(dc, rect.right, rect.top, nullptr);
    LineTo(dc, rect.left, rect.bottom);
  }
  const std::int32_t n = groupe->count();
  // Large groups drag only a sample of their outlines: 99 members draw all 99, 100 draw 10, and
  // 1000 draw 20.
  const std::int32_t pas = n < 100 ? 1 : n < 333 ? 10 : 50;
  for (std::int32_t i = 0; i < n; i += pas)
    if (TForme* m = membre(i)) m->paint_deplacement(dc);
  local_afficher_le_nombre_d_element(dc);
}

namespace {
// Fixed notation, 4 significant digits shown with 3 decimals, in the
// program's decimal separator.
std::string en_cm(std::int32_t twips) { return FloatToStrF(twips / 1440.0L * 2.54L, ffFixed, 4, 3); }
}  // namespace

std::array<std::string, 3> tforme_groupe::textes_des_coordonnees() const {
  const std::int32_t n = groupe->count();
  // The plural starts at 2, so 0 and 1 both take the singular.
  return {std::to_string(n) + " élément" + (n >= 2 ? "s" : ""),
          "x=" + en_cm(rect.left) + " : y=" + en_cm(rect.top) + " Cm",
          "x'=" + en_cm(rect.right) + " : y'=" + en_cm(rect.bottom) + " Cm"};
}

void tforme_groupe::local_afficher_le_nombre_d_element(HDC dc) {
  if (!trec_pref.bool_check_afficher_les_coordonnees_des_groupes) return;
  const std::array<std::string, 3> textes = textes_des_coordonnees();
  const std::int32_t y[3] = {rect.top, rect.top - 1400, rect.top - 3200};
  // Two of the labels start above the group's frame, so they are painted with a practically
  // unlimited clip.
  TRect sans_limite{-2147483647, -2147483647, 2147483647, 2147483647};
  for (int i = 0; i < 3; ++i) {
    // The body only, in the pen the drag draws with, so that the labels go
    // with the outline when it is drawn again.
    tforme_little_texte t(rect.left, y[i], 0, 100, textes[i]);
    t._paint(dc, &sans_limite);
  }
}

// ---- hit tests

tsur tforme_groupe::Sur_selection(const TPoint& p, enum_outils tool, double& distance) {
  const tsur s = TForme::Sur_selection(p, tool, distance);
  // The base class answers first and its result wins; a point it leaves unclaimed but inPt accepts
  // takes the group as a whole.
  if (s == TSur_rien && inPt(p)) return TSur_total;
  return s;
}

bool tforme_groupe::Is_selection(const TPoint& p, double& distance) {
  // Past 30 members the base test decides alone and no member is asked.
  if (Est_de_la_classe("tforme_buffer") || groupe->count() > 30)
    return tforme_color::Is_selection(p, distance);
  if (!inPt(p)) return false;
  for (std::int32_t i = groupe->count() - 1; i >= 0; --i)
    if (TForme* m = membre(i); m && m->Is_selection(p, distance)) return true;
  return false;
}

bool tforme_groupe::set_painture(const TPoint& p, std::uint32_t colour, TRect& r) {
  double d = 0;
  if (!Is_selection(p, d)) return false;
  // The first member from the top that accepts the colour ends the search, and one that refuses
  // lets those below try. The result can still be false after Is_selection said yes, for instance
  // in a large group where no member was consulted.
  for (std::int32_t i = groupe->count() - 1; i >= 0; --i)
    if (TForme* m = membre(i); m && m->set_painture(p, colour, r)) return true;
  return false;
}

bool tforme_groupe::set_pinceau(const TPoint& p, std::uint32_t colour, TRect& r) {
  double d = 0;
  if (!Is_selection(p, d)) return false;
  // Same search as set_painture, from the topmost member down, with the pen colour.
  for (std::int32_t i = groupe->count() - 1; i >= 0; --i)
    if (TForme* m = membre(i); m && m->set_pinceau(p, colour, r)) return true;
  return false;
}
