#pragma once
// The band of the GDI+ renderer that the painting loops of the calling
// thread serve, when the drawing window paints its layers in horizontal
// bands, each band on a surface of its own and all at once
// (view/calques_en_bandes.h). Set on the band's thread for its paint and
// nil again after it; nil, the loops paint as one band.

#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/base/types.h"  // TRect, TPoint

class tcol_dessin_main;

// The plain shapes of a paint that no pixel of the view shows: every
// pixel they may touch is covered whole, later in the paint, by the inside
// of an opaque plain fill (a pixel a fill covers whole in a colour of full
// opacity takes that colour, whatever lies under it), or lies under a veil
// of see-through plain fills so deep that what is under it changes the
// pixel by a level at most, and almost never at all (Couverture_opaque).
// A dense drawing seen whole stacks shapes dozens deep; the bands leave
// these out.
struct Formes_cachees {
  // By layer, one flag an element.
  std::unordered_map<const tcol_dessin_main*, std::vector<bool>> par_calque;
  // How many: painted in effect, they count with the paint's elements.
  std::int32_t nombre = 0;

  // The flags of `calque`'s elements, nil when none of them is hidden
  // (or with no search).
  static const std::vector<bool>* du_calque(const Formes_cachees* cachees, const tcol_dessin_main* calque) {
    if (cachees == nullptr) return nullptr;
    const auto it = cachees->par_calque.find(calque);
    return it != cachees->par_calque.end() ? &it->second : nullptr;
  }
  static bool cachee(const std::vector<bool>* drapeaux, std::int32_t i) {
    return drapeaux != nullptr && i >= 0 && std::size_t(i) < drapeaux->size() && (*drapeaux)[std::size_t(i)];
  }
};

// The view's pixels an opaque fill painted later covers whole, one bit a
// pixel, filled from the last element painted back to the first.
//
// A see-through fill covering a pixel whole at opacity a gives it
// s + d * (255 - a) / 255 rounded, d what lay under: two values of d that
// differ by e come out at most e * (255 - a) / 255 + 1 apart (the
// rounding), and never further apart than they were; every plain shape
// painted over them keeps them as close. Under enough such veils, what
// lies under them changes a pixel by one level at most, and only while
// every veil in turn falls on a rounding that keeps that level: once the
// veils let through less than 2^-48 of what lies under them (some 34
// veils at 160 of 255), never for veils of colours drawn at random (ten
// million stacks tried), but a stack of veils all of one colour may keep
// a level for good, a level the stack's own roundings already make up.
// The cells of 8 x 8 pixels the veils cover whole keep both figures; a
// cell both hold down counts as covered.
class Couverture_opaque {
 public:
  Couverture_opaque(std::int32_t largeur, std::int32_t hauteur);
  std::int32_t largeur() const { return largeur_; }
  std::int32_t hauteur() const { return hauteur_; }
  // Whether every pixel of [x0, x1) x [y0, y1), cut to the view, is covered.
  bool couvre(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) const;
  void couvrir(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
  // A see-through fill of `opacite` (1 to 254) covering [x0, x1) x [y0, y1)
  // whole, painted later than what is looked at next: the cells it covers
  // whole take its veil.
  void voiler(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::uint8_t opacite);

 private:
  std::int32_t largeur_, hauteur_, mots_;
  std::vector<std::uint64_t> bits_;
  // A bit a pixel of each group of eight rows: set when all eight are.
  std::vector<std::uint64_t> groupes_;
  // By cell of 8 x 8 pixels, row by row: how many levels apart what lies
  // under the veils so far may still leave two of its pixels (255 with no
  // veil, 0 once the cell counts as covered), and in how many halvings the
  // veils let it through (log2 of 255 / (255 - a), summed).
  std::int32_t cellules_x_, cellules_y_;
  std::vector<std::uint8_t> ecart_;
  std::vector<float> attenuation_;
};

// How the search for hidden shapes sees the view: the window's clip in
// twips, its scale (twips a pixel) and its pixel origin in the drawing.
struct Vue_de_peinture {
  TRect clip{};
  double echelle = 1;
  TPoint origine{};
  // The view's pixel column (row) of a drawing's abscissa (ordinate).
  double colonne(double x) const { return x / echelle - origine.x; }
  double rang(double y) const { return y / echelle - origine.y; }
};

// A layer to search, painted fills and all when `rendu_complet`.
struct Calque_a_chercher {
  tcol_dessin_main* calque;
  bool rendu_complet;
};

// Marks the hidden elements of `calques` (in painting order), from the last
// element of the last layer back to the first of the first, and adds to
// `couverture` the pixels their opaque fills cover whole; the elements of
// every layer are looked at by `ouvriers` bands at once.
void chercher_les_formes_cachees(const std::vector<Calque_a_chercher>& calques, const Vue_de_peinture& vue,
                                 std::int32_t ouvriers, Couverture_opaque& couverture, Formes_cachees& cachees);

struct Bande_de_peinture_gdi_plus {
  // The band's rows in twips of the drawing: [haut, bas).
  double haut = 0, bas = 0;
  // The first band counts the elements that every band paints.
  bool premiere = false;
  // The elements this band counted, added to the window's count once every
  // band has ended.
  std::int32_t elements_peints = 0;
  // Raised by a band that met an element only the interface thread may
  // paint (a cross-fade to show) or one that reads the view around it (a
  // see-through picture): the layers are then painted in one band.
  std::atomic<bool>* a_refaire_en_une_bande = nullptr;
  // The shapes that every band leaves out, found before the bands start.
  const Formes_cachees* cachees = nullptr;
};

extern thread_local Bande_de_peinture_gdi_plus* bande_de_peinture_gdi_plus;

// The shapes a paint in one piece on this thread leaves out (the window's
// paint in one band, a picture of the drawing), set for the length of its
// paint; nil, every shape is painted.
extern thread_local const Formes_cachees* formes_cachees_de_la_peinture;

class Formes_cachees_posees {
 public:
  explicit Formes_cachees_posees(const Formes_cachees& f) : avant_(formes_cachees_de_la_peinture) {
    formes_cachees_de_la_peinture = &f;
  }
  ~Formes_cachees_posees() { formes_cachees_de_la_peinture = avant_; }
  Formes_cachees_posees(const Formes_cachees_posees&) = delete;
  Formes_cachees_posees& operator=(const Formes_cachees_posees&) = delete;

 private:
  const Formes_cachees* avant_;
};
