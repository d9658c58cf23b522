// The layer's drawing interface: labels and text lines.

#include <cmath>    // lround
#include <cstring>  // strncpy

#include "foundation/pascal_math.h"  // pas_round
#include "model/calque.h"
#include "model/tforme_textes.h"
#include "platform/gdi/gdi.h"

namespace {


// Builds small labels and font-based text lines, sets their name, place and colour, then inserts
// them in the layer. Each element is created, placed and computed with calcul() before
// metalist::insert receives it. The centring methods need a size first: labels read it from the
// rect that calcul() fills, lines from a measurement with their own font. The methods that create
// lines also leave the newest one in ds_forme_ligne.
void nommer_si_court(tforme_color* f, const std::string& nom) {
  // 31 bytes is the longest name taken; a longer one leaves the element's name as it was instead
  // of cutting it.
  if (nom.size() >= 32) return;
  std::strncpy(f->name, nom.c_str(), TAILLE_NOM_FORME - 1);
  // strncpy writes no terminator when the source fills the whole count, hence the explicit zero.
  f->name[TAILLE_NOM_FORME - 1] = 0;
}

// The extent of the line's text in twips, measured with the line's own
// font on a screen-compatible device context in the twips mapping.
SIZE mesurer(const tforme_ligne& l) {
  // Stays 0 x 0 when the device context or the font cannot be had, so a caller that centres with
  // it then places the text's origin on the point itself.
  SIZE s{0, 0};
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return s;
  SetMapMode(dc, MM_TWIPS);
  if (HFONT f = l.Get_font_gdi_handle()) {
    HGDIOBJ avant = SelectObject(dc, f);
    GetTextExtentPoint32A(dc, l.ligne.c_str(), int(l.ligne.size()), &s);
    // The font has to leave the device context before DeleteObject, since GDI does not delete an
    // object that is still selected. The handle is released here on each call.
    SelectObject(dc, avant);
    DeleteObject(f);
  }
  DeleteDC(dc);
  return s;
}

}  // namespace

void TCalque::Ds_add_little_texte(std::int32_t x, std::int32_t y, std::int32_t n, std::int32_t size,
                                  const std::string& text, std::uint32_t colour) {
  auto* t = new tforme_little_texte(x, y, n, size, text);
  t->couleur_pinceau = colour;
  t->calcul();
  nommer_si_court(t, text);
  metalist::insert(t);
}

void TCalque::Ds_add_little_texte_center_on_this_point(std::int32_t x, std::int32_t y, std::int32_t n,
                                                       std::int32_t size, const std::string& text,
                                                       std::uint32_t colour, const std::string& name) {
  // The casts pick the overload taking doubles; with plain integers this method would call itself
  // without end.
  Ds_add_little_texte_center_on_this_point(double(x), double(y), double(n), size, text, colour, name);
}

void TCalque::Ds_add_little_texte_center_on_this_point(double x, double y, double n, std::int32_t size,
                                                       const std::string& text, std::uint32_t colour,
                                                       const std::string& name) {
  auto* t = new tforme_little_texte(rnd(x), rnd(y), rnd(n), size, text);
  t->couleur_pinceau = colour;
  // Fills rect, which the centre below is read from.
  t->calcul();
  nommer_si_court(t, text);
  // Converting before the addition avoids integer overflow and keeps the half: edges 100 and 301
  // give 200.5, so for x = 500 the shift handed to rnd is 299.5.
  const double cx = (double(t->rect.left) + t->rect.right) / 2, cy = (double(t->rect.top) + t->rect.bottom) / 2;
  t->deplace(rnd(x - cx), rnd(y - cy));
  t->calcul();
  // A given name is kept, cut to the name field, rather than dropped.
  if (!name.empty()) t->set_name(name.substr(0, 31));  // the setter drops a character cut in two
  metalist::insert(t);
}

void TCalque::Ds_add_True_Type_Texte_at_this_point(std::int32_t x, std::int32_t y, std::int32_t n,
                                                   const std::string& text, const std::string& face,
                                                   std::int32_t size, std::uint32_t colour, const std::string& name) {
  auto* l = new tforme_ligne(x, y, n, text, face, size, false, false, false, false, colour);
  ds_forme_ligne = l;
  // The name comes from its own parameter here, not from the text as for the small labels.
  nommer_si_court(l, name);
  l->calcul();
  metalist::insert(l);
}

void TCalque::Ds_add_True_Type_Texte_center_on_this_point(std::int32_t x, std::int32_t y, std::int32_t n,
                                                          const std::string& text, const std::string& face,
                                                          std::int32_t size, bool, bool, std::uint32_t colour,
                                                          const std::string& name) {
  auto* l = new tforme_ligne(x, y, n, text, face, size, false, false, false, false, colour);
  ds_forme_ligne = l;
  const SIZE s = mesurer(*l);
  // Half the extent is taken off with integer division: 1001 x 240 centred on (5000, 3000) gives
  // (4500, 2880).
  l->position = {x - s.cx / 2, y - s.cy / 2};
  l->calcul();
  nommer_si_court(l, name);
  metalist::insert(l);
}

void TCalque::Ds_add_True_Type_Texte_at_this_point_and_rotation(std::int32_t x, std::int32_t y, std::int32_t n,
                                                                std::int32_t angle, std::int32_t anchor,
                                                                const std::string& text, const std::string& face,
                                                                std::int32_t size, std::uint32_t colour,
                                                                const std::string& name) {
  // The line gets half the requested size, rounded toward zero: 25 becomes 12.
  auto* l = new tforme_ligne(x, y, n, text, face, size / 2, false, false, false, false, colour);
  ds_forme_ligne = l;
  nommer_si_court(l, name);
  l->rotation = 0;
  if (anchor == 0) {
    l->rotation = angle * 10;
    l->calcul();
  } else if (anchor == 5) {
    // The line's frame is in document coordinates: this moves by its
    // centre, it does not centre the text on (x, y).
    l->calcul();
    // The 64-bit sum cannot overflow before it is halved. With edges 1000 and 3000, a position of
    // 1000 becomes -1000.
    l->position.x -= (std::int64_t(l->rect.left) + l->rect.right) / 2;
    l->position.y -= (std::int64_t(l->rect.top) + l->rect.bottom) / 2;
  }
  // Set after the anchor 5 branch because that branch needs the frame of the unrotated text.
  // Anchors other than 0 and 5 keep (x, y) and only turn; an angle of 90 is stored as 900.
  l->rotation = angle * 10;
  l->calcul();
  metalist::insert(l);
}
