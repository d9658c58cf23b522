/*
 * Turns a text into outline shapes on a layer. The UTF-8 text is split into character codes, each
 * glyph outline is fetched from GDI in two calls, size first and data second, and the buffer is
 * decoded contour by contour into one path per glyph. Glyphs are set side by side from the right
 * edge of the previous one. Once all have succeeded, the group is mirrored vertically and moved to
 * the requested position, which is why the new shapes are tracked by their index in the layer. The
 * model reaches this code through a function pointer that has to be installed first.
 */
#include "dialogs/u_convert.h"

#include <cmath>    // trunc
#include <cstring>  // memcpy
#include <vector>

#include "dialogs/dialogue_attribut.h"  // Calque_des_attributs, Fenetre_du_dessin_des_attributs
#include "foundation/pascal_math.h"     // pas_round
#include "framework/message_box.h"      // MessageBox, MessageBox_PC
#include "model/calque.h"               // TCalque
#include "model/tforme_dessin.h"        // Tforme_dessin
#include "model/tforme_textes.h"        // convertir_en_glyphes
#include "model/trectangle.h"           // gp_symetrie_vertical
#include "platform/win/dialogs.h"       // MB_OK
#include "view/services_de_la_fenetre.h"

namespace {

constexpr std::uint16_t kOperationRatee = 8363;  // "Cette opération ne s'est pas faite."

// The characters of a UTF-8 text, each with its code as GetGlyphOutlineA
// takes it (a code point; below 0x80 and from 0xA0 to 0xFF the same as the
// Windows-1252 byte) and its own bytes. A malformed byte stands alone.
struct Caractere {
  std::uint32_t code = 0;
  std::string octets;
};

// The lead byte gives the length, and each following byte must start with the bits 10 and adds six
// bits. "é" as C3 A9 starts with 3 and becomes (3 << 6) | 0x29 = 0xE9. A lone E9 at the end
// announces three bytes, runs past the text and is taken alone, again as 0xE9. At least one byte
// is consumed per turn, so the loop ends.
std::vector<Caractere> Caracteres_du_texte(const std::string& t) {
  std::vector<Caractere> r;
  std::size_t i = 0;
  while (i < t.size()) {
    const auto b = static_cast<unsigned char>(t[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    std::uint32_t code = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    bool valide = n != 0 && i + n <= t.size();
    for (std::size_t k = 1; valide && k < n; ++k) {
      const auto c = static_cast<unsigned char>(t[i + k]);
      if ((c >> 6) != 2) valide = false;
      code = (code << 6) | (c & 0x3F);
    }
    if (!valide) {
      n = 1;
      code = b;  // read as its Windows-1252 character
    }
    r.push_back({code, t.substr(i, n)});
    i += n;
  }
  return r;
}

// Little-endian reads of the outline buffer.
std::uint16_t mot(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
// Each byte is widened before its shift, because shifting a plain int by 24 could reach its sign
// bit.
std::uint32_t double_mot(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
// The fraction comes first in memory, then the signed whole part. The bytes 00 80 FE FF give fract
// 0x8000 and value -2, that is -1.5.
FIXED fixe(const std::uint8_t* p) {
  FIXED f;
  f.fract = mot(p);
  f.value = static_cast<SHORT>(mot(p + 2));
  return f;
}
POINT point_fixe(const std::uint8_t* p) { return POINT{fixed_to_int(fixe(p)), fixed_to_int(fixe(p + 4))}; }

// The header holds the contour's byte count (4), its type (4) and its start point (8); a point is
// two FIXED of 4 bytes each.
constexpr std::size_t kEnTete = 16;  // TTPOLYGONHEADER
constexpr std::size_t kPointFx = 8;

}  // namespace

// Rounds to nearest with halves going up, as the fraction is added to the whole part even below
// zero: 2.5 gives 3, and -1.5, stored as -2 plus one half, gives -1.
std::int32_t fixed_to_int(const FIXED& f) { return std::int32_t(f.value) + ((f.fract & 0x8000) != 0 ? 1 : 0); }

// Only the whole part is kept: 2.7 becomes 2. It must fit a SHORT, so at most 32767.
FIXED FixedFromDouble(double d) {
  FIXED f;
  f.value = static_cast<SHORT>(std::trunc(d));
  f.fract = 0;
  return f;
}

// A true identity only for size 1. Otherwise it enlarges the outline on both axes, which is how
// size acts on a font created at the fixed height 12.
MAT2 IdentityMat(std::int32_t size) {
  MAT2 m;
  m.eM11 = FixedFromDouble(size);
  m.eM22 = FixedFromDouble(size);
  m.eM12 = FixedFromDouble(0);
  m.eM21 = FixedFromDouble(0);
  return m;
}

void RozoT2Outline(TCalque* calque, const std::string& caractere, const std::uint8_t* buffer, std::size_t octets) {
  if (calque == nullptr || buffer == nullptr || octets < kEnTete) return;
  if (double_mot(buffer + 4) != TT_POLYGON_TYPE) return;
  const POINT depart = point_fixe(buffer + 8);
  calque->Ds_Start_path(std::int32_t(depart.x), std::int32_t(depart.y));
  calque->Ds_add_un_nom("Lettre " + caractere);
  bool cubique_signale = false;
  std::size_t contour = 0;
  // Each turn reads one contour and needs a full header left in the buffer.
  while (contour + kEnTete <= octets) {
    const std::size_t cb = double_mot(buffer + contour);
    // A contour that claims less than its header or more than the buffer
    // ends the reading: nothing past the buffer is trusted.
    if (cb < kEnTete || contour + cb > octets) break;
    Tforme_dessin* chemin = calque->Ds_chemin();
    if (chemin == nullptr) break;
    const POINT debut = point_fixe(buffer + contour + 8);
    // The first contour begins at the point already given to Ds_Start_path. Later ones, such as
    // the hole of an "o", add their own start to the same path.
    if (chemin->elements->count() > 1) calque->Ds_Add_relative_point(std::int32_t(debut.x), std::int32_t(debut.y));
    const std::size_t fin = contour + cb;
    std::size_t courbe = contour + kEnTete;
    while (courbe + 4 <= fin) {
      const std::uint16_t genre = mot(buffer + courbe);
      const std::size_t n = mot(buffer + courbe + 2);
      // The count comes from the buffer, so the curve's extent is checked against the contour
      // before any of its points is read.
      if (courbe + 4 + n * kPointFx > fin) break;
      for (std::size_t k = 0; k < n; ++k) {
        const POINT p = point_fixe(buffer + courbe + 4 + k * kPointFx);
        if (genre == TT_PRIM_LINE) {
          calque->Ds_Add_relative_ligne(std::int32_t(p.x), std::int32_t(p.y), true);
        } else if (genre == TT_PRIM_QSPLINE) {
          calque->Ds_Add_relative_spline(std::int32_t(p.x), std::int32_t(p.y));
        } else if (!cubique_signale) {
          // One box per glyph: a cubic face would otherwise ask for one
          // answer per point.
          cubique_signale = true;
          MessageBox_PC(nullptr, "Indéfinit", MB_OK);
        }
      }
      courbe += 4 + n * kPointFx;
    }
    calque->Ds_Close_path();
    calque->Ds_Remove_quotation();
    // The next contour is found from the size in the header, not from where the curves stopped, so
    // leftover bytes do not shift the reading.
    contour = fin;
  }
  calque->Ds_Add_ce_chemin();
}

// Moves the glyph by the width used so far and answers its new right edge: with avance 300 and a
// glyph ending at 250, the next one starts at 550. Without a path, avance comes back unchanged.
// The right edge is read after calcul, since the path has just moved.
std::int32_t Obtenir_le_point_le_plus_a_droite(TCalque* calque, std::int32_t avance) {
  Tforme_dessin* chemin = calque != nullptr ? calque->Ds_chemin() : nullptr;
  if (chemin == nullptr) return avance;
  chemin->deplace(avance, 0);
  chemin->calcul();
  return chemin->right();
}

bool convert_true_type_glyph_dans(TCalque* calque, const std::string& texte, const std::string& face,
                                  std::int32_t size, std::int32_t x, std::int32_t y, HWND proprietaire) {
  if (calque == nullptr) return false;
  // Shapes from this index on are the ones made here; the final placement touches no others.
  const std::int32_t n0 = calque->count();
  HDC dc = GetDC(nullptr);
  HFONT fonte = CreateFontA(12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, face.c_str());
  HGDIOBJ ancienne = SelectObject(dc, fonte);
  bool echec = false;
  std::int32_t avance = 0;
  for (const Caractere& c : Caracteres_du_texte(texte)) {
    if (echec) break;
    // No path of an earlier glyph may be taken for this one's.
    calque->Ds_Oublier_le_chemin();
    const MAT2 m = IdentityMat(size);
    GLYPHMETRICS gm;
    const DWORD taille = GetGlyphOutlineA(dc, c.code, GGO_NATIVE, &gm, 0, nullptr, &m);
    // A size of 0 means a glyph without outline, such as a space, and is not a failure; GDI_ERROR
    // is.
    if (taille != 0 && taille != GDI_ERROR) {
      std::vector<std::uint8_t> bloc(taille, 0);
      // The second call must return the announced size, or the buffer is not decoded.
      if (GetGlyphOutlineA(dc, c.code, GGO_NATIVE, &gm, taille, bloc.data(), &m) == taille) {
        RozoT2Outline(calque, c.octets, bloc.data(), bloc.size());
        avance = Obtenir_le_point_le_plus_a_droite(calque, avance);
      } else {
        echec = true;
      }
    } else if (taille == GDI_ERROR) {
      echec = true;
    }
    if (echec) MessageBox(proprietaire, kOperationRatee, MB_OK);
    // A space draws nothing that could push the position on, so it advances by size instead.
    if (c.code == ' ') avance += size;
  }
  calque->Ds_Oublier_le_chemin();
  // A text made of spaces alone adds no shape, skips the placement and still succeeds.
  if (!echec && calque->count() > n0) {
    // The new shapes are selected first because the mirror axis and the move are both taken from
    // rect_select.
    calque->vide_selection();
    calque->sel_ins_ab(n0, calque->count() - 1);
    calque->cherche_le_cadre();
    // Glyph outlines have y growing upward, the drawing has it growing downward. One axis, the
    // middle of the whole text, serves all letters; mirroring each about its own middle would
    // break their common baseline.
    const std::int32_t m = (calque->rect_select->top() + calque->rect_select->bottom()) / 2;
    for (std::int32_t i = n0; i < calque->count(); ++i)
      if (auto* d = dynamic_cast<Tforme_dessin*>(calque->forme(i))) d->symetrie_ligne(gp_symetrie_vertical, 2 * m);
    // Measured again after the mirroring, as dx and dy are distances from the present frame to the
    // requested corner.
    calque->cherche_le_cadre();
    const std::int32_t dx = x - calque->rect_select->left(), dy = y - calque->rect_select->top();
    for (std::int32_t i = n0; i < calque->count(); ++i)
      if (auto* d = dynamic_cast<Tforme_dessin*>(calque->forme(i))) {
        d->deplace(dx, dy);
        d->calcul();
      }
    calque->cherche_le_cadre();
  }
  // The former font goes back before the created one is deleted and the screen DC released.
  SelectObject(dc, ancienne);
  DeleteObject(fonte);
  ReleaseDC(nullptr, dc);
  return !echec;
}

bool convert_true_type_glyph(const std::string& texte, const std::string& face, std::int32_t size, std::int32_t x,
                             std::int32_t y) {
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return false;
  TServices_de_la_fenetre* w = Fenetre_du_dessin_des_attributs();
  // Called before and after the conversion, because the selection changes in between from the old
  // elements to the new glyphs. Without a window the conversion still runs, with no owner for its
  // message box.
  if (w != nullptr) w->Invalide_seulement_le_rectangle_de_la_selection(false, true);
  const bool ok = convert_true_type_glyph_dans(c, texte, face, size, x, y, w != nullptr ? w->Poignee() : nullptr);
  if (w != nullptr) w->Invalide_seulement_le_rectangle_de_la_selection(true, true);
  return ok;
}

// Until this has run, convertir_en_glyphes does not lead to this converter.
void installer_le_convertisseur_de_glyphes() { convertir_en_glyphes = &convert_true_type_glyph; }
