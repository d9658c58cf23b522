/*
 * Implements colour and width stops, the gradient blending over them, and a cache of GDI brushes
 * and pens. Blending scans the stops in list order, so a colour list has to be sorted with Resort
 * after stops are inserted or moved, while the width list sorts itself in Add. The cache reuses
 * the colour stop type as a record that carries a handle: a lookup walks the list, creates the
 * object on a miss and keeps it until liberer_les_handles_index_color deletes it.
 */
#include "model/index_color.h"

#include <cmath>  // isfinite

#include "foundation/interpolation.h"  // IN_Between, IN_Between_longint_*
#include "platform/gdi/gdi.h"          // pens, brushes, Rectangle
#include "platform/vcl/streams.h"      // TStream

// ---- stops ------------------------------------------------------------------------

T_index_color::T_index_color(std::int32_t pos_, std::uint32_t colour, bool visible_)
    : tindex(pos_), color(colour), transparent(255), visible(visible_ ? -1 : 0) {}

T_index_color::T_index_color(std::int32_t pos_, std::uint32_t colour, std::int32_t transparent_, bool visible_)
    : tindex(pos_), color(colour), transparent(transparent_), visible(visible_ ? -1 : 0) {}

T_index_color::T_index_color(std::int32_t pos_, std::uint32_t colour, std::int32_t style, std::int32_t width)
    : tindex(pos_), color(colour), transparent(0), visible(0), style_ligne(style), une_epaisseur_ligne(width) {}

// The `!= 0` makes the last argument a bool, which selects the transparency constructor; an int
// there would select the pen one and store the transparency as a line style. The GDI handle is not
// copied, so two records never share one through cloning.
node* T_index_color::Clone() { return new T_index_color(pos, color, transparent, visible != 0); }

void T_index_color::Export_ato_index_color(TStream* stream) {
  write_crlf_line(stream, "Pos=" + std::to_string(pos));
  write_crlf_line(stream, "Color=" + std::to_string(color));
  write_crlf_line(stream, "Trans=" + std::to_string(transparent));
}

void T_index_color::Store(TStream* stream) {
  write_crlf_line(stream, "Position=" + std::to_string(pos));
  write_crlf_line(stream, "Color=" + std::to_string(color));
  write_crlf_line(stream, "Transparent=" + std::to_string(transparent));
}

void T_index_color::paint(HDC dc, std::int32_t px, std::int32_t py) {
  // The outline is the inverse of the fill, so the marker shows on its own colour: 0x0000FF gets
  // 0xFFFF00. The mask keeps the high byte zero, as a plain RGB value needs.
  HPEN pen = CreatePen(PS_SOLID, 1, (color ^ 0xFFFFFFu) & 0xFFFFFFu);
  HBRUSH brush = CreateSolidBrush(color);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, brush);
  // Keeps the marker inside the left edge: px = 0 gives l = 2, so the box spans 1 to 11.
  const std::int32_t l = px - 4 > 2 ? px - 4 : 2;
  Rectangle(dc, l - 1, py - 6, l + 9, py + 7);
  // The old objects go back first, because GDI must not delete a pen or brush still selected in a
  // device context.
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

T_index_color_deux::T_index_color_deux(std::int32_t width, std::int32_t transparent_, std::uint32_t colour,
                                       std::uint32_t colour2)
    : T_index_color(0, colour, transparent_, false), color2(colour2), epaisseur(width) {}

// Compares instead of subtracting, which could overflow for positions far apart.
static int compare_pos(std::int32_t a, std::int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

int Compare_index_color(void* a, void* b) {
  return compare_pos(static_cast<T_index_color*>(static_cast<TObject*>(a))->pos,
                     static_cast<T_index_color*>(static_cast<TObject*>(b))->pos);
}

int Compare_index_epaisseur(void* a, void* b) {
  return compare_pos(static_cast<T_index_epaisseur*>(static_cast<TObject*>(a))->pos,
                     static_cast<T_index_epaisseur*>(static_cast<TObject*>(b))->pos);
}

// ---- T_Col_point_couleur --------------------------------------------------------

void T_Col_point_couleur::Resort() {
  // Nil entries sort first so the comparison never reads through them.
  Sort([](void* a, void* b) {
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    return Compare_index_color(a, b);
  });
}

void T_Col_point_couleur::paint(HDC dc, const RECT& r) {
  const std::int32_t y = r.bottom / 2;
  for (std::int32_t i = 0; i <= pred_count(); ++i) {
    T_index_color* s = stop(i);
    if (!s) continue;
    // Positions are thousandths of r.right, so the rectangle is taken to start at 0. With right =
    // 200, pos 500 lands at 100, and pos 1000 is held back to 194 to stay visible. The 64-bit
    // product cannot overflow.
    const std::int64_t along = std::int64_t(r.right) * s->pos / 1000;
    const std::int64_t x = along < r.right - 6 ? along : r.right - 6;
    s->paint(dc, std::int32_t(x), y);
  }
}

std::uint32_t T_Col_point_couleur::in_between_color(double position, bool hls, bool squared,
                                                    std::int32_t& transparency) const {
  T_index_color* before = nullptr;
  T_index_color* after = nullptr;
  // Finds the neighbours in one pass: `after` is the first stop at or past the position, `before`
  // the last one ahead of it. This relies on ascending order.
  for (std::int32_t i = 0; i <= pred_count(); ++i) {
    T_index_color* s = stop(i);
    if (!s) continue;
    if (s->pos >= position) {
      after = s;
      break;
    }
    before = s;
  }
  // A stop at 0 has nothing before it to blend with, so position 0 takes the first stop's own
  // colour, wherever that stop lies.
  if (position == 0) {
    T_index_color* first = nullptr;
    for (std::int32_t i = 0; i <= pred_count() && !first; ++i) first = stop(i);
    if (!first) return 0x0000FF;
    transparency = first->transparent;
    return first->color;
  }
  if (!before || !after || !std::isfinite(position)) return 0;
  // Here before < position <= after, so n is above zero. Stops at 200 and 600 with position 300
  // give t = 100 and n = 400, a quarter of the way.
  const double t = position - before->pos;
  const double n = double(after->pos) - before->pos;
  std::uint32_t c;
  // `squared` wins over `hls` when both are set; the transparency below is blended the same way in
  // all three modes.
  if (squared)
    c = IN_Between_longint_Exp(before->color, after->color, t, n);
  else if (hls)
    c = IN_Between_longint_HLS(before->color, after->color, t, n);
  else
    c = IN_Between_longint_RGB(before->color, after->color, t, n);
  transparency = IN_Between(before->transparent, after->transparent, t, n);
  return c;
}

T_Col_point_couleur* T_Col_point_couleur::clone() const {
  auto* copy = new T_Col_point_couleur();
  // Each stop is duplicated, so the copy owns its own entries; null ones are dropped and the order
  // is kept.
  for (std::int32_t i = 0; i <= pred_count(); ++i)
    if (T_index_color* s = stop(i)) copy->insert(s->Clone());
  return copy;
}

void T_Col_point_couleur::Export_ato_binaire(node* target, std::uint16_t tag) const {
  if (!target) return;
  for (std::int32_t i = 0; i <= pred_count(); ++i) {
    T_index_color* s = stop(i);
    if (!s) continue;
    // The same three tags repeat for each stop, so a reader has to rely on the order of the
    // records to tell the stops apart.
    target->Export_ato_binaire_integer(tag, s->pos);
    target->Export_ato_binaire_couleur(tag + 1, std::int32_t(s->color));
    target->Export_ato_binaire_integer(tag + 2, s->transparent);
  }
}

// ---- T_Col_ligne_epaisseur --------------------------------------------------------

void T_Col_ligne_epaisseur::Add(T_index_epaisseur* item) {
  TO_COL::Add(item);
  Sort([](void* a, void* b) {
    // Orders null entries first, as Resort does, so the comparison below only gets real stops.
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    return Compare_index_epaisseur(a, b);
  });
}

T_Col_ligne_epaisseur* T_Col_ligne_epaisseur::Clone() const {
  auto* copy = new T_Col_ligne_epaisseur();
  copy->rectiligne = rectiligne;
  for (std::int32_t i = 0; i <= pred_count(); ++i)
    if (T_index_epaisseur* s = stop(i)) copy->Add(static_cast<T_index_epaisseur*>(s->Clone()));
  return copy;
}

// ---- GDI handle caches of metalist ---------------------------------------------------

T_index_color* metalist::at_index_couleur(std::int32_t index) const { return dynamic_cast<T_index_color*>(at(index)); }

HBRUSH metalist::get_brosse(std::uint32_t colour) {
  // The match looks at the colour alone, so this list must not also hold pens: a pen record of
  // that colour would be returned as a brush.
  for (std::int32_t i = 0; i <= pred_count(); ++i)
    if (T_index_color* s = at_index_couleur(i); s && s->color == colour) return static_cast<HBRUSH>(s->handle);
  HBRUSH brush = CreateSolidBrush(colour);
  auto* rec = new T_index_color(0, colour, true);
  rec->handle = brush;
  // The record keeps the handle for later calls, so callers must not delete the brush they
  // receive.
  insert(rec);
  return brush;
}

HPEN metalist::get_pinceau(std::uint32_t colour, std::int32_t width, std::int32_t style) {
  for (std::int32_t i = 0; i <= pred_count(); ++i) {
    T_index_color* s = at_index_couleur(i);
    // All three values form the key: the same colour at width 1 and at width 2 makes two pens.
    if (s && s->color == colour && s->une_epaisseur_ligne == width && s->style_ligne == style)
      return static_cast<HPEN>(s->handle);
  }
  HPEN pen = CreatePen(style, width, colour);
  auto* rec = new T_index_color(0, colour, style, width);
  rec->handle = pen;
  insert(rec);
  return pen;
}

void metalist::liberer_les_handles_index_color() {
  for (std::int32_t i = pred_count(); i >= 0; --i)
    if (T_index_color* s = at_index_couleur(i); s && s->handle) {
      // None of these handles may still be selected in a device context. Clearing the field keeps
      // a second call from deleting the same object twice.
      DeleteObject(s->handle);
      s->handle = nullptr;
    }
}
