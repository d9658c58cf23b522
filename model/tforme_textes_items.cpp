// The TrueType block's items: attribute runs and characters, how each
// measures, paints and writes itself.

#include <algorithm>  // max

#include "model/tforme_textes.h"
#include "model/tforme_textes_p.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"

namespace {

// The text GDI and GDI+ draw for a character: the narrow spaces and the
// line end measure as a space.
std::string dessin_du_caractere(std::uint8_t c) {
  if (c == 29 || c == 30 || c == 31 || c == 13) return " ";
  return textes::caractere(c);
}

// The bits are those of the GDI+ FontStyle values, so they add up: bold italic gives 3.
INT style_gdiplus(const TUn_attrib& a) {
  INT s = 0;
  if (a.typography_grasse) s |= 1;
  if (a.typographie_italic) s |= 2;
  if (a.typographie_sousligner) s |= 4;
  if (a.typographie_strikeout) s |= 8;
  return s;
}

}  // namespace

// ---- attribute run

HFONT TUn_attrib::Obtenir_un_handle(std::int32_t multiplier, bool fixe) const {
  // The caller owns the returned font and has to delete it. A multiplier of 10 and a size of 12
  // ask for a height of 120, while fixe ignores both and asks for 20.
  return CreateFontA(fixe ? 20 : multiplier * size_font, 0, 0, 0, typography_grasse ? 700 : 400, typographie_italic,
                     typographie_sousligner, typographie_strikeout, 0, 0, 0, 0, 0, font_name.c_str());
}

// The caller starts with a null slot and passes the same one for every run. The first call keeps
// the displaced font there, and each later call deletes the font of the run before. One run font
// therefore stays selected at the end, and the caller must swap the slot back in and delete it.
void TUn_attrib::paint_attribut(HDC dc, HFONT& slot, std::uint32_t& colour) {
  HFONT f = Obtenir_un_handle(10, false);
  HGDIOBJ remplacee = SelectObject(dc, f);
  if (slot) {
    // The previous run's font goes; the context's own font stays in the slot.
    DeleteObject(remplacee);
  } else {
    slot = static_cast<HFONT>(remplacee);
  }
  // Handed back because paint_carac sets the text colour again for each character.
  colour = de_cette_couleur;
  SetTextColor(dc, de_cette_couleur);
}

void TUn_attrib::paint_carac(HDC dc, TPoint /*position*/, std::int32_t /*index*/, std::uint32_t& /*font_slot*/,
                             SIZE& size, std::uint32_t& colour, bool /*selected*/) {
  // A run takes no room on the line.
  size = SIZE{0, 0};
  colour = de_cette_couleur;
  if (dc) SetTextColor(dc, de_cette_couleur);
}

void TUn_attrib::Export_ato(TStream* stream, bool& /*flag*/, HWND /*window*/) {
  textes::ligne(stream, "typo=\"" + font_name + "\"");
  // Split from the COLORREF in the order red, green, blue: 0x0000FF is written as 255,0,0.
  textes::ligne(stream, "RGB=" + std::to_string(GetRValue(de_cette_couleur)) + "," +
                            std::to_string(GetGValue(de_cette_couleur)) + "," +
                            std::to_string(GetBValue(de_cette_couleur)));
  textes::ligne(stream, "Size=" + std::to_string(size_font));
  textes::ligne(stream, std::string("Bold=") + textes::bit(typography_grasse));
  textes::ligne(stream, std::string("Italic=") + textes::bit(typographie_italic));
  textes::ligne(stream, std::string("Under=") + textes::bit(typographie_sousligner));
  textes::ligne(stream, std::string("Strike=") + textes::bit(typographie_strikeout));
}

void TUn_attrib::Export_ato_binaire(node* t) {
  if (!t) return;
  t->Export_ato_binaire_integer(719, size_font);
  t->Export_ato_binaire_string(720, font_name);
  t->Export_ato_binaire_couleur(721, std::int32_t(de_cette_couleur));
  t->Export_ato_binaire_bool(722, typography_grasse);
  t->Export_ato_binaire_bool(723, typographie_italic);
  t->Export_ato_binaire_bool(724, typographie_sousligner);
  t->Export_ato_binaire_bool(730, typographie_strikeout);
}

// ---- character

void Tun_carac::Export_ato(TStream* stream, bool& /*flag*/, HWND /*window*/) {
  // The byte itself from 33 on (the file is Windows-1252), "#" and the
  // code below.
  if (car >= 33)
    textes::ligne_octets(stream, std::string("Carac=") + char(car));
  else
    textes::ligne_octets(stream, "Carac=#" + std::to_string(car));
}

void Tun_carac::Export_ato_binaire(node* t) {
  if (!t) return;
  t->Export_ato_binaire_integer(717, car);
  // The selection state is kept here, whereas the text form writes only the character.
  t->Export_ato_binaire_bool(718, selected);
}

void Tun_carac::get_size(HDC dc, SIZE& size) {
  size = SIZE{0, 0};
  const std::string c = dessin_du_caractere(car);
  GetTextExtentPointA(dc, c.c_str(), 1, &size);
}

void Tun_carac::paint_carac(HDC dc, TPoint position, std::int32_t baseline, std::uint32_t& /*font_slot*/, SIZE& size,
                            std::uint32_t& colour, bool selected_view) {
  get_size(dc, size);
  // Both the character's own flag and the view's selection are needed. The opaque mode then makes
  // TextOut fill the cell behind the white character.
  if (selected && selected_view) {
    SetTextColor(dc, 0xFFFFFF);
    SetBkColor(dc, 0xFF0000);
    SetBkMode(dc, OPAQUE);
  } else {
    SetTextColor(dc, colour);
    SetBkColor(dc, 0xFFFFFF);
    SetBkMode(dc, TRANSPARENT);
  }
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  // Puts fonts of different sizes on one baseline: with a baseline at 200, a font of ascent 150
  // starts 50 lower than the line's top.
  const std::int32_t haut = position.y + baseline - tm.tmAscent;
  if (car != 13 && car != 29 && car != 30 && car != 31) {
    const std::string c = textes::caractere(car);
    TextOutA(dc, position.x, haut, c.c_str(), 1);
  }
  // The box stops at the baseline, so descenders reach below it.
  rect = TRect{position.x, haut, position.x + size.cx, position.y + baseline};
}

void Tun_carac::get_measure(Gdiplus::Graphics* g, const TUn_attrib* a, double z, double& w, double& h) const {
  w = h = 0;
  if (!g || !a || z <= 0) return;
  // Set here as in _rozo_, because the hint can change the widths GDI+ measures.
  g->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  // The font shrinks as z grows, and the result is multiplied by z again below, which returns it
  // to document units. For size 12 and z = 15 the font is 7 pixels high; a measured width of 5
  // pixels then gives 15 * 5 / 1.25 = 60.
  Gdiplus::Font f(a->font_name.c_str(), Gdiplus::REAL(a->size_font / z * 8.75), style_gdiplus(*a), Gdiplus::UnitPixel);
  const std::string c = dessin_du_caractere(car);
  Gdiplus::RectF box;
  g->MeasureString(c.c_str(), -1, &f, Gdiplus::PointF(0, 0), &box);
  w = z * box.Width / 1.25;
  h = z * box.Height / 1.25;
  // The narrow spaces are fractions of the ordinary one: if that is 80 wide, code 30 gives 40,
  // code 31 gives 20 and code 29 gives 10.
  if (car == 30)
    w /= 2;
  else if (car == 31)
    w /= 4;
  else if (car == 29)
    w /= 8;
}

void Tun_carac::_rozo_(Gdiplus::Graphics* g, double px, double py, const TUn_attrib* a, std::uint32_t colour,
                       std::uint8_t alpha, double z, bool selected_view, double w, double h,
                       std::uint32_t highlight_key) const {
  if (!g || !a || z <= 0) return;
  g->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  if (selected && selected_view) {
    // The key is the block's background colour. On pure yellow the usual translucent yellow would
    // not show, so red is used there.
    Gdiplus::SolidBrush fond(highlight_key == 0x00FFFF ? Gdiplus::Color(128, 255, 0, 0)
                                                       : Gdiplus::Color(128, 255, 255, 0));
    g->FillRectangle(&fond, float(px / z), float(py / z), float(w / z), float(h / z));
  }
  // Tested after the highlight, so selected spaces are still marked although they draw no glyph.
  if (car == 13 || car == 29 || car == 30 || car == 31 || car == 32) return;
  Gdiplus::SolidBrush brosse(Gdiplus::Color(alpha, GetRValue(colour), GetGValue(colour), GetBValue(colour)));
  // The size formula must match the one in get_measure, or the glyphs would no longer fit the
  // boxes laid out for them.
  Gdiplus::Font f(a->font_name.c_str(), Gdiplus::REAL(a->size_font / z * 8.75), style_gdiplus(*a), Gdiplus::UnitPixel);
  const std::string c = textes::caractere(car);
  // The glyph is drawn 80 document units left of px; the highlight and the stored box are not
  // shifted.
  g->DrawString(c.c_str(), -1, &f, Gdiplus::PointF(float((px - 80) / z), float(py / z)), &brosse);
}
