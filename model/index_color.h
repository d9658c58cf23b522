#pragma once
// Index records, colour stops and width stops. Stop positions are integers,
// thousandths of the gradient's length (0 to 1000) where gradients use them.

#include <cstdint>  // int32_t, uint32_t, uint16_t

#include "model/u_object.h"  // node, tindex, metalist, TO_COL

// A colour at a position. In the GDI handle caches (see below) `handle`
// holds the brush or pen.
class T_index_color : public tindex {
 public:
  // transparent := 255.
  T_index_color(std::int32_t pos_, std::uint32_t colour, bool visible_);
  T_index_color(std::int32_t pos_, std::uint32_t colour, std::int32_t transparent_, bool visible_);
  // A cached pen: visible false, transparent 0.
  T_index_color(std::int32_t pos_, std::uint32_t colour, std::int32_t style, std::int32_t width);

  std::uint32_t color = 0;         // Windows RGB
  std::int32_t transparent = 0;    // 0 transparent .. 255 opaque
  LongBool visible = 0;
  std::int32_t style_ligne = 0;    // pen style
  std::int32_t une_epaisseur_ligne = 0;  // pen width
  // A GDI handle does not fit the 32-bit position on a 64-bit system, so
  // the caches keep it here.
  HGDIOBJ handle = nullptr;

  // Same pos, color, transparent, visible (not the pen style and width).
  node* Clone() override;
  // "Pos=", "Color=", "Trans=" lines.
  void Export_ato_index_color(TStream* stream);
  // "Position=", "Color=", "Transparent=" lines.
  void Store(TStream* stream);
  // The stop's marker in a gradient preview at (x, y).
  void paint(HDC dc, std::int32_t px, std::int32_t py);
  using node::paint;
};

class T_index_color_deux : public T_index_color {
 public:
  T_index_color_deux(std::int32_t width, std::int32_t transparent_, std::uint32_t colour, std::uint32_t colour2);
  std::uint32_t color2;
  std::int32_t epaisseur;
  node* Clone() override { return new T_index_color_deux(epaisseur, transparent, color, color2); }
};

class T_index_epaisseur : public tindex {
 public:
  T_index_epaisseur(std::int32_t pos_, std::int32_t width) : tindex(pos_), epaisseur(width) {}
  std::int32_t epaisseur;  // stroke width at the position
  node* Clone() override { return new T_index_epaisseur(pos, epaisseur); }
};

// A time-line entry.
class tindex_waste : public node {
 public:
  tindex_waste(std::int32_t e, std::int32_t p, std::int32_t t) : element(e), pos(p), time(t) {}
  std::int32_t element, pos, time;
  node* Clone() override { return new tindex_waste(element, pos, time); }
};

// A text measure.
class tindex_trois : public node {
 public:
  tindex_trois(double l, std::int32_t s, std::int32_t c) : largeur(l), nb_space(s), nb_carac(c) {}
  double largeur;
  std::int32_t nb_space, nb_carac;
  node* Clone() override { return new tindex_trois(largeur, nb_space, nb_carac); }
};

// -1, 0, 1 as the first stop's pos is smaller, equal, greater.
int Compare_index_color(void* a, void* b);
int Compare_index_epaisseur(void* a, void* b);

// A list of colour stops (T_index_color), owned.
class T_Col_point_couleur : public TO_COL {
 public:
  T_index_color* stop(std::int32_t i) const { return dynamic_cast<T_index_color*>(at(i)); }
  void Resort();
  // A marker per stop along the middle of the rectangle.
  void paint(HDC dc, const RECT& r);
  // The colour at a position; see the gradient rules: red at 0 on an empty
  // list, black outside the stops; transparency blended or left as it is.
  std::uint32_t in_between_color(double position, bool hls, bool squared, std::int32_t& transparency) const;
  T_Col_point_couleur* clone() const;
  T_Col_point_couleur* recopie_cette_collection() const { return clone(); }
  // Three records per stop: (tag, pos), (tag+1, color), (tag+2, transparent).
  void Export_ato_binaire(node* target, std::uint16_t tag) const;
};

// A list of width stops, kept sorted by position.
class T_Col_ligne_epaisseur : public TO_COL {
 public:
  bool rectiligne = true;
  T_index_epaisseur* stop(std::int32_t i) const { return dynamic_cast<T_index_epaisseur*>(at(i)); }
  void Add(T_index_epaisseur* item);  // appends, then sorts
  T_Col_ligne_epaisseur* Clone() const;
};

