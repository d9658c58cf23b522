// Deformations: the point transforms, the handles, the native text lines
// and the property-tree lines of each kind.
//
// Sections: shared helpers; Tdeform; sphere; cylindrique; roulis and
// tangage; rotation; italique; Sinusoide.

#include "model/deformations.h"

#include <algorithm>  // min, max, clamp
#include <cmath>      // sin, cos, fabs
#include <numbers>    // pi

#include "foundation/pascal_math.h"  // pas_round
#include "foundation/relation.h"     // demi_repere
#include "foundation/utile_text.h"   // pchar_left_trim
#include "foundation/wutil.h"        // Real_to_pchar
#include "foundation/wutil_draw.h"   // MoveTo
#include "platform/gdi/gdi.h"        // LineTo, Ellipse
#include "platform/win/resources.h"  // LoadStringA

namespace {


// Rounding to a 32-bit integer keeps the low 32 bits of the rounded value,
// as the design's assignment did; sums wrap the same way instead of
// overflowing.
std::int32_t somme(std::int64_t a, std::int64_t b) {
  // The unsigned casts make the wrap defined: INT32_MAX plus 1 gives INT32_MIN. Callers negate
  // their rounded term as a 64-bit value first, so even INT32_MIN can change sign.
  return static_cast<std::int32_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

// Real_to_pchar with the leading blanks removed.
std::string real_trimmed(double v) {
  char buffer[128];
  Real_to_pchar(v, buffer);
  pchar_left_trim(buffer);
  return buffer;
}

// Keeps the blanks that real_trimmed strips. Which of the two an export_ato uses decides the exact
// bytes of its parameter line, so swapping them changes the exported text.
std::string real_text(double v) {
  char buffer[128];
  return Real_to_pchar(v, buffer);
}

// Texts the string table is expected to hold; used when it does not.
const char* texte_par_defaut(std::int32_t id) {
  // Several of these texts end up in exported lines, either as kind names through
  // Write_header_deform or as labels such as 662, 663, 666 and 667. Their spelling is therefore
  // part of the output, and an unlisted id gives an empty text.
  switch (id) {
    case 642: return "rotation";
    case 643: return "roll";
    case 644: return "pitch";
    case 645: return "sphère";
    case 646: return "italics";
    case 647: return "sinusoïde";
    case 649: return "circum up";
    case 650: return "circum down";
    case 651: return "dial up";
    case 652: return "dial down";
    case 653: return "dial full";
    case 654: return "disc up";
    case 655: return "disc down";
    case 656: return "disc round";
    case 657: return "disc ajustable";
    case 658: return "cylinder horizontal";
    case 659: return "cylinder vertical";
    case 662: return "rect=";
    case 663: return "angle=";
    case 664: return "start=";
    case 665: return "end=";
    case 666: return "perpective=";
    case 667: return "inclinaison=";
    case 866: return "Sinus bottom";
    case 867: return "Sinus top";
    case 868: return "Sinus double";
    case 869: return "Round border ";
    default: return "";
  }
}

// The first max_chars characters of a UTF-8 text.
std::string cut_chars(const std::string& text, std::int32_t max_chars) {
  // get_deform_name passes size - 2, so a size of 2 or less arrives here as zero or a negative
  // number and gives an empty name.
  if (max_chars <= 0) return {};
  std::int32_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls in
    // front of a lead byte and never splits one. "sphère" cut to 4 characters returns "sphè",
    // which is 5 bytes.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (chars == max_chars) return text.substr(0, i);
      ++chars;
    }
  }
  return text;
}

void line(TStream* stream, const std::string& text) { write_crlf_line(stream, text); }

// The bounds of count points.
void bornes(const T2DPOINT* points, std::int32_t count, std::int32_t& xmin, std::int32_t& xmax, std::int32_t& ymin,
            std::int32_t& ymax) {
  // The limits start inverted so that the first point replaces them all. With no points they stay
  // inverted, which is why roulis and tangage return on an empty array before calling this.
  xmin = ymin = INT32_MAX;
  xmax = ymax = INT32_MIN;
  for (std::int32_t i = 0; i < count; ++i) {
    xmin = std::min(xmin, points[i].x);
    xmax = std::max(xmax, points[i].x);
    ymin = std::min(ymin, points[i].y);
    ymax = std::max(ymax, points[i].y);
  }
}

}  // namespace

std::string Texte_de_deformation(std::int32_t id, std::int32_t max_chars) {
  char buffer[256];
  std::string text;
  // A length of 0 means the entry is absent or empty, and both cases fall back to the built-in
  // text. The cut below applies to either source.
  if (LoadStringA(nullptr, UINT(id), buffer, int(sizeof buffer)) > 0)
    text = buffer;
  else
    text = texte_par_defaut(id);
  return cut_chars(text, max_chars);
}

// ---- Tdeform -------------------------------------------------------------------------

Tdeform::Tdeform(tforme_color* parent_, std::int32_t x_, std::int32_t y_, double valeur_)
    : TDPoint(x_, y_), parent(parent_), valeur(valeur_) {}

// The copy shares the parent pointer, which no deformation owns. Each kind needs its own override,
// since this one would reduce it to a plain Tdeform and drop its extra fields.
node* Tdeform::Clone() { return new Tdeform(parent, x, y, valeur); }

void Tdeform::export_ato(TStream* stream) { line(stream, "abstractive deformation"); }

// Two of the size are held back: the header's 51 allows 49 characters and the tree's 101 allows
// 99.
std::string Tdeform::get_deform_name(std::int32_t size) {
  const std::int32_t index = Get_Deform_index();
  if (index == -1) return cut_chars("deform", size - 2);
  return Texte_de_deformation(index, size - 2);
}

void Tdeform::Write_header_deform(TStream* stream) { line(stream, "deform " + get_deform_name(51)); }

void Tdeform::Close_def(TStream* stream) { line(stream, "}deform"); }

// Not virtual itself; the kinds differ through Get_Deform_index, which picks the name, and
// Tree_enum_add_param, which fills the entry just created.
void Tdeform::Tree_enum(node_tree_objet* tree, node_tree::entry parent_entry) {
  if (!tree) return;
  node_tree::entry e = tree->AddChildFirst(parent_entry, get_deform_name(101));
  Tree_enum_add_param(tree, e);
}

void Tdeform::paint_croix(HDC dc) {
  const std::int32_t h = 2 * demi_repere;
  MoveTo(dc, x, somme(y, -h));
  LineTo(dc, x, somme(y, h));
  MoveTo(dc, somme(x, -h), y);
  LineTo(dc, somme(x, h), y);
}

// dynamic_cast accepts derived kinds too, so a cylinder or a roll also shows its cross under the
// sphere tool.
void Tdeform::paint_selection(HDC dc, enum_outils tool) {
  const bool for_sphere = tool == outil_sphere && dynamic_cast<sphere*>(this) != nullptr;
  const bool for_rotation = tool == outil_rotation && dynamic_cast<rotation*>(this) != nullptr;
  if (for_sphere || for_rotation) paint_croix(dc);
}

// ---- sphere -------------------------------------------------------------------------------

node* sphere::Clone() { return new sphere(parent, x, y, valeur); }

// Works in polar form about the reference point: the angle is kept and the distance d is remapped.
// Points beyond the radius are left alone.
void sphere::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  // A zero radius would be a divisor below.
  if (!points || valeur == 0) return;
  const double v = valeur;
  const double rayon = std::fabs(v);
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    const double d = distance(p);
    if (d > rayon) continue;
    // Both the distance and the angle must be read before p.x is overwritten, as they describe the
    // original point.
    const double theta = Angle_radian(TPoint{p.x, p.y});
    const double b = (std::numbers::pi / rayon / 2) * d;
    // b runs from 0 at the centre to pi/2 at the rim. With a radius of 1000 and d = 500 the lens
    // gives 707 and the pinch 2 x 500 - 707 = 293. Both give 1000 at the rim, so moved points join
    // the untouched ones without a step.
    const double r = v > 0 ? std::sin(b) * v : 2 * d - rayon * std::sin(b);
    p.x = somme(x, rnd(r * std::cos(theta)));
    // The sine term is subtracted because angles turn counter-clockwise while y grows downward.
    p.y = somme(y, -std::int64_t(rnd(r * std::sin(theta))));
  }
}

// Follows a point of the circle at 45 degrees so that both axes weigh equally in the new radius.
// Radius 1000 puts it 707 away on each axis; doubling the widths alone gives the distance of
// (1414, 707), about 1581.
void sphere::resize(const tresize& r) {
  const double rayon = std::fabs(valeur);
  std::int32_t rx = somme(x, rnd(rayon * std::cos(std::numbers::pi / 4)));
  std::int32_t ry = somme(y, rnd(rayon * std::sin(std::numbers::pi / 4)));
  // The rim point was computed from the old centre, so it has to be taken before the centre moves,
  // and the distance measured after both have moved.
  un_resize(rx, ry, r);
  un_resize(x, y, r);
  const double sign = valeur > 0 ? 1.0 : (valeur < 0 ? -1.0 : 0.0);
  valeur = sign * distance(rx, ry);
}

void sphere::export_ato(TStream* stream) {
  line(stream, "deform Sphere");
  export_ato_point(stream);
  line(stream, "Radius=" + real_text(valeur));
  Close_def(stream);
}

void sphere::paint_selection(HDC dc, enum_outils tool) {
  Tdeform::paint_selection(dc, tool);
  if (tool != outil_sphere) return;
  // The sign is dropped, so a pinch and a lens of equal radius show the same circle. Widening
  // first keeps the absolute value from overflowing.
  const std::int64_t r = std::abs(std::int64_t(rnd(valeur)));
  Ellipse(dc, somme(x, -r), somme(y, -r), somme(x, r), somme(y, r));
}

tsur sphere::sur_selection(const TPoint& p, enum_outils tool) {
  if (tool != outil_sphere) return TSur_rien;
  // The centre is tested before the rim, so it wins when the radius is small enough for both to
  // match.
  if (Sur(p)) return TSur_centre;
  // The rim is caught within 50 twips on either side: radius 1000 answers from 950 to 1050.
  if (std::fabs(distance(p) - std::fabs(valeur)) <= 50) return TSur_sphere;
  return TSur_rien;
}

void sphere::Tree_enum_add_param(node_tree_objet* tree, node_tree::entry entry) {
  if (!tree) return;
  // The line carries a raw pointer to this deformation, which must outlive any use the tree makes
  // of it.
  tree->AddChildObject(entry, "Valeur rayon=" + std::to_string(rnd(valeur)), this);
  tree->AddChildObject(entry, "Position x=" + std::to_string(x), this);
  tree->AddChildObject(entry, "Position y=" + std::to_string(y), this);
}

// ---- cylindrique --------------------------------------------------------------------------

node* cylindrique::Clone() { return new cylindrique(parent, x, y, valeur); }

// Uses the lens curve for both signs and writes one coordinate only. About (0, 0), the point (300,
// -400) has d = 500 and f = 707: valeur 1000 moves it to (300, -566), valeur -1000 to (424, -400).
void cylindrique::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  if (!points || valeur == 0) return;
  const double rayon = std::fabs(valeur);
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    const double d = distance(p);
    if (d > rayon) continue;
    const double theta = Angle_radian(TPoint{p.x, p.y});
    const double f = rayon * std::sin(std::numbers::pi / rayon / 2 * d);
    if (valeur >= 0)
      p.y = somme(y, -std::int64_t(rnd(std::sin(theta) * f)));
    else
      p.x = somme(x, rnd(f * std::cos(theta)));
  }
}

void cylindrique::export_ato(TStream* stream) {
  line(stream, "deform cylindrique");
  export_ato_point(stream);
  // The sign is written along with the radius because it carries the choice of axis.
  line(stream, "Radius=" + real_text(valeur));
  Close_def(stream);
}

void cylindrique::Tree_enum_add_param(node_tree_objet* tree, node_tree::entry entry) {
  if (!tree) return;
  tree->AddChildObject(entry, "Cylindric " + std::to_string(rnd(valeur)), this);
  tree->AddChildObject(entry, "Position x=" + std::to_string(x), this);
  tree->AddChildObject(entry, "Position y=" + std::to_string(y), this);
}

// ---- roulis and tangage ----------------------------------------------------------------------

roulis::roulis(tforme_color* parent_, std::int32_t x_, std::int32_t y_, double valeur_, std::int32_t angle_degres)
    : sphere(parent_, x_, y_, valeur_), une_perpective(std::numbers::pi / 2 - angle_degres * std::numbers::pi / 180) {}

roulis::roulis(tforme_color* parent_, std::int32_t x_, std::int32_t y_, double valeur_, double perspective)
    : sphere(parent_, x_, y_, valeur_), une_perpective(perspective) {}

// une_perpective is a double, which selects the constructor that stores it as given. An integer
// argument would pick the other one and be converted from degrees.
node* roulis::Clone() { return new roulis(parent, x, y, valeur, une_perpective); }

// A point on the side whose bound equals the reference coordinate has no
// room to move (the divisor is zero); it keeps its coordinate, as it lies
// on the axis anyway.
void roulis::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  if (!points || count <= 0) return;
  std::int32_t xmin, xmax, ymin, ymax;
  // The bounds are taken once, before any point moves, and cover this call's array alone. The same
  // point can therefore land elsewhere when it is passed with different neighbours.
  bornes(points, count, xmin, xmax, ymin, ymax);
  const double c = std::cos(une_perpective);
  const double cv = std::cos(valeur);
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    const double dx = double(p.x) - x;
    // k is the stretch at the top or bottom bound: a tenth of the height plus a part that grows
    // with the distance from the axis. With y = 0, bounds -100 to 100 and c near 0, k is 20, so a
    // point at 50 goes to 60 and one at -50 to -60.
    const double k = c * dx + (double(ymax) - ymin) * 0.1;
    p.x = somme(rnd(cv * dx), x);
    const double dy = double(p.y) - y;
    // A point below the reference implies ymax > y, so this divisor cannot be zero; only the other
    // side needs a test.
    if (p.y > y) {
      p.y = somme(p.y, rnd(dy * k / (double(ymax) - y)));
    } else if (ymin != y) {
      p.y = somme(p.y, -std::int64_t(rnd(dy * k / (double(ymin) - y))));
    }
  }
}

void roulis::export_ato(TStream* stream) {
  Write_header_deform(stream);
  export_ato_point(stream);
  line(stream, Texte_de_deformation(663, 100) + real_text(valeur));
  line(stream, Texte_de_deformation(666, 100) + real_text(une_perpective));
  Close_def(stream);
}

node* tangage::Clone() { return new tangage(parent, x, y, valeur, une_perpective); }

void tangage::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  if (!points || count <= 0) return;
  std::int32_t xmin, xmax, ymin, ymax;
  bornes(points, count, xmin, xmax, ymin, ymax);
  const double c = std::cos(30.0);  // fixed, radians
  const double cv = std::cos(valeur);
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    const double dy = double(p.y) - y;
    // Here the width gives the base stretch and dy the perspective part. With bounds -100 to 100
    // about x = 0, a point at dy = 0 has k = 20 and moves from x = 50 to 60.
    const double k = c * dy + (double(xmax) - xmin) * 0.1;
    // dy has already been read, so writing y now does not disturb the x step, which uses k.
    p.y = somme(rnd(cv * dy), y);
    const double dx = double(p.x) - x;
    if (p.x > x) {
      p.x = somme(p.x, rnd(dx * k / (double(xmax) - x)));
    } else if (xmin != x) {
      p.x = somme(p.x, -std::int64_t(rnd(dx * k / (double(xmin) - x))));
    }
  }
}

void tangage::export_ato(TStream* stream) {
  Write_header_deform(stream);
  export_ato_point(stream);
  line(stream, Texte_de_deformation(663, 100) + real_trimmed(valeur));
  line(stream, Texte_de_deformation(666, 100) + real_trimmed(une_perpective));
  Close_def(stream);
}

// ---- rotation -----------------------------------------------------------------------------

rotation::rotation(tforme_color* parent_, std::int32_t x_, std::int32_t y_, double valeur_, const TRect& r)
    : Tdeform(parent_, x_, y_, valeur_), rect(r) {}

node* rotation::Clone() { return new rotation(parent, x, y, valeur, rect); }

// The rectangle travels with the point so that kinds which rely on it keep their place relative to
// the shape.
void rotation::deplace(std::int32_t dx, std::int32_t dy) {
  TDPoint::deplace(dx, dy);
  rect.left = somme(rect.left, dx);
  rect.right = somme(rect.right, dx);
  rect.top = somme(rect.top, dy);
  rect.bottom = somme(rect.bottom, dy);
}

// A positive valeur turns counter-clockwise on the screen: about (0, 0), the point (100, 0) turned
// by pi/2 lands on (0, -100), which is up.
void rotation::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  if (!points) return;
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    const double d = distance(p);
    const double t = Angle_radian(TPoint{p.x, p.y}) + valeur;
    p.x = somme(rnd(std::cos(t) * d), x);
    p.y = somme(y, -std::int64_t(rnd(d * std::sin(t))));
  }
}

void rotation::export_ato(TStream* stream) {
  line(stream, "Deform Rotation");
  export_ato_point(stream);
  // The file receives radians, whereas the property tree shows whole degrees.
  line(stream, "Angle=" + real_text(valeur));
  Close_def(stream);
}

void rotation::export_ato_rect(TStream* stream) {
  line(stream, Texte_de_deformation(662, 100) + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
                   std::to_string(rect.right) + "," + std::to_string(rect.bottom));
}

tsur rotation::sur_selection(const TPoint& p, enum_outils tool) {
  if (tool == outil_rotation && Sur(p)) return TSur_centre;
  return TSur_rien;
}

void rotation::Tree_enum_add_param(node_tree_objet* tree, node_tree::entry entry) {
  if (!tree) return;
  tree->AddChildObject(entry, "Rotation angle=" + std::to_string(rnd(valeur * 180 / std::numbers::pi)) + "°", this);
  tree->AddChildObject(entry, "Rotation centre x=" + std::to_string(x), this);
  tree->AddChildObject(entry, "Rotation centre y=" + std::to_string(y), this);
}

// ---- italique -----------------------------------------------------------------------------

node* italique::Clone() { return new italique(parent, x, y, valeur, rect); }

void italique::deplace(std::int32_t dx, std::int32_t dy) {
  // The zeros must be noted before the move, as afterwards they can no longer be told from
  // ordinary coordinates. (0, 500) moved by (100, 100) becomes (0, 600), while rect takes the full
  // shift.
  const bool x_nul = x == 0, y_nul = y == 0;
  rotation::deplace(dx, dy);
  if (x_nul) x = 0;
  if (y_nul) y = 0;
}

void italique::fait_pour_un_point(TPoint* p) {
  if (!p) return;
  // The shift is proportional to the distance from the axis, so points on it stay put. With y =
  // 1000 and valeur pi/3, a point at height 600 moves right by 0.5 x 400 = 200. x is tested first,
  // so (0, 0) slants horizontally.
  if (x == 0)
    p->x = somme(p->x, rnd(std::cos(valeur) * (double(y) - p->y)));
  else if (y == 0)
    p->y = somme(p->y, rnd(std::sin(valeur) * (double(x) - p->x)));
}

void italique::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  // With neither coordinate at 0 no axis is chosen, and the points are left as they are.
  if (!points || (x != 0 && y != 0)) return;
  for (std::int32_t i = 0; i < count; ++i) {
    TPoint p{points[i].x, points[i].y};
    fait_pour_un_point(&p);
    points[i] = T2DPOINT{p.x, p.y};
  }
}

void italique::export_ato(TStream* stream) {
  Write_header_deform(stream);
  export_ato_point(stream);
  export_ato_rect(stream);
  line(stream, Texte_de_deformation(667, 100) + real_trimmed(valeur));
  Close_def(stream);
}

// ---- Sinusoide ----------------------------------------------------------------------------

Sinusoide::Sinusoide(tforme_color* parent_, const trec_sinus* record, const TRect& r)
    : rotation(parent_, 0, 0, 0.0, r), Rec_sinus(record ? *record : trec_sinus{}) {}

// valeur is not passed on: the copy starts at 0 and gets its value from the copied record on its
// first fait.
node* Sinusoide::Clone() { return new Sinusoide(parent, &Rec_sinus, rect); }

void Sinusoide::fait(T2DPOINT* points, std::int32_t count, std::int32_t*, std::int32_t*) {
  const std::int32_t nh = Rec_sinus.scroll_h.Position;
  const std::int32_t nv = Rec_sinus.scroll_v.Position;
  // Done before the null test, so a call without points still refreshes valeur. Position 50 gives
  // 0, a flat wave; 80 gives 1 and 20 gives -1.
  valeur = (double(nv) - 50) / 30;
  if (!points) return;
  const double v = valeur;
  // The floor of 1 keeps an empty or reversed rectangle from causing a division by zero, and the
  // double conversion keeps the difference from overflowing.
  const double W = std::max<double>(1, double(rect.right) - rect.left);
  const double H = std::max<double>(1, double(rect.bottom) - rect.top);
  const bool inverse = Rec_sinus.invert_x_y != 0;
  const bool symetrique = Rec_sinus.check_pisur2 != 0;
  const bool absolue = Rec_sinus.check_absolue != 0;
  const bool zero = Rec_sinus.Check_passage_a_zero != 0;

  double a, m, s, o;
  if (!inverse) {
    // a is the middle line of the rectangle, m the largest shift, s the scale that maps the width
    // to 1000 steps, and o the shift per unit of distance from the middle. The other branch
    // exchanges width and height.
    a = double(rnd(rect.top + H / 2));
    m = H * v;
    s = 1000 / W;
    o = m / (H / 2);
  } else {
    a = double(rnd(rect.left + W / 2));
    m = W * v;
    s = 1000 / H;
    o = m / (W / 2);
  }
  for (std::int32_t i = 0; i < count; ++i) {
    T2DPOINT& p = points[i];
    const double u = inverse ? double(p.y) - rect.top : double(p.x) - rect.left;
    // A reference, so writing c moves the point itself; u comes from the other coordinate, which
    // stays unchanged.
    std::int32_t& c = inverse ? p.x : p.y;
    // Points outside the rectangle take the wave's value at the nearest edge.
    const std::int64_t q = std::clamp<std::int64_t>(pas_round(u * s), 1, 1000);
    // The scroller counts quarter waves, starting at one: position 0 spans pi/2 across the
    // rectangle and position 3 spans a full 2 pi.
    const double w = (double(nh) + 1) * (std::numbers::pi / 2) / 1000 * double(q);
    const double s1 = std::sin(w);
    if (symetrique) {
      if (!absolue) {
        // The shift grows with the distance from the middle line, so both halves mirror each
        // other. With valeur 0.5, o is 1: a sine of 1 brings the point onto the line and a sine of
        // -1 doubles its distance.
        c = somme(c, rnd(s1 * (o * (a - c))));
      } else {
        // Skipping leaves the point where it was, so the negative half-waves come out flat.
        if (zero && s1 < 0) continue;
        c = somme(c, rnd(-std::fabs(s1) * (o * (a - c))));
      }
    } else {
      if (!absolue) {
        c = somme(c, rnd(m * s1));
      } else {
        if (zero && (inverse ? s1 < 0 : m * s1 < 0)) continue;
        // The shift is never positive: it goes up, or to the left when the axes are exchanged.
        c = somme(c, rnd(-std::fabs(m * s1)));
      }
    }
  }
}

void Sinusoide::export_ato(TStream* stream) {
  line(stream, "deform Sinusoide");
  line(stream, "Horizontal Scroller=" + std::to_string(Rec_sinus.scroll_h.Position));
  line(stream, "Vertical Scroller=" + std::to_string(Rec_sinus.scroll_v.Position));
  // Flags are written only when set, so a missing line means off.
  if (Rec_sinus.check_pisur2) line(stream, "Symmetry on");
  if (Rec_sinus.invert_x_y) line(stream, "Invert on");
  if (Rec_sinus.check_absolue) line(stream, "Absolue on");
  if (Rec_sinus.Check_passage_a_zero) line(stream, "Zero way on");
  Close_def(stream);
}

void Sinusoide::Tree_enum_add_param(node_tree_objet* tree, node_tree::entry entry) {
  if (!tree) return;
  // Shows the raw scroller positions from the record, not the derived valeur, so the lines are
  // right even before the first fait.
  tree->AddChildObject(entry, "Nb Période=" + std::to_string(Rec_sinus.scroll_h.Position), this);
  tree->AddChildObject(entry, "Amplitude=" + std::to_string(Rec_sinus.scroll_v.Position), this);
  tree->AddChildObject(entry, std::string("Symetrique=") + (Rec_sinus.check_pisur2 ? "1" : "0"), this);
  tree->AddChildObject(entry, std::string("Inversion x & y=") + (Rec_sinus.invert_x_y ? "1" : "0"), this);
}
