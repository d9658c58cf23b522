#pragma once
// The parametric shapes: drawing elements defined by a few numbers (a
// centre, two radii, a switch and some parameters of their own) and drawn
// procedurally, mostly pixel by pixel, by each of the three renderers.
// `tformedk` is their base and is itself the disk or the torus: a band of
// half-width r2 about the circle of radius r, whose strength falls from the
// centre line to the outer edge, filled inside r for a disk.
//
// Every kind answers `get_kid_name` with its kind id: the number of its
// keyword in the string table, which opens its text record, names its XML
// element and is tag 2001 of its binary record.
//
// Sources, by concern:
//   tformedk.cpp            creation, geometry, copy, property tree, records
//   tformedk_rendu.cpp      the disk and torus: GDI, GDI+, own renderer,
//                           selection and dragging outlines
//   tformedk_anneau.cpp     ring, ray star, spiral
//   tformedk_nucleaire.cpp  nuclear orbits and helix
//   tformedk_demisphere*.cpp Phong hemisphere: renderers; records and exports
//   tformedk_lune.cpp       moon phases
//   tformedk_rect.cpp       the rectangular shapes: tube frame, marine frame
//   tformedk_mecanique.cpp  the mechanical profiles
//   tformedk_goutte.cpp     the water drop
//   tformedk_arbre.cpp      flood-fill marker and tree
//   tformedk_trou_noir.cpp  black hole
//   tformedk_rayons.cpp     ray circle
//
// Lengths are twips unless stated; renderers work in pixels.

#include <cstdint>  // int32_t, uint8_t, uint16_t
#include <functional>
#include <memory>   // unique_ptr
#include <string>
#include <vector>

#include "model/wformes.h"  // TForme

class TBitmap;
class TInkscapeStream;
class TpovStream;
struct tresize;

// The kind ids (string-table numbers of the kind keywords).
enum : std::uint16_t {
  kKid_disque = 336,
  kKid_tore = 337,
  kKid_spirale = 338,
  kKid_etoile = 339,
  kKid_lune = 343,
  kKid_demisphere = 345,
  kKid_nucleaire = 506,
  kKid_anneau = 864,
};

std::string Texte_des_formes_digitales(std::int32_t id);

// The keyword of a kind id, from the string table (the program's own
// keyword when the table lacks it); empty for an id no kind has.
std::string Mot_cle_du_genre(std::uint16_t kid);

class tformedk : public TForme {
 public:
  // `Create`: the shape part over (x - r, y - r, x + r, y + r), then the
  // fields. The rectangle covers r only until `calcul`.
  tformedk(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t r2_, bool disque);
  tformedk(const tformedk& other) = default;
  // `Create_xy`: r = radius div 2, r2 = radius.
  static tformedk* Create_xy(std::int32_t x_, std::int32_t y_, std::int32_t radius, bool disque);

  // ---- fields, in declared order
  std::int32_t x = 0, y = 0;  // centre
  std::int32_t r = 0;         // radius of the band's centre line ("rayon")
  std::int32_t r2 = 0;        // half the band's width ("inter"); may exceed r
  bool bool_disque = true;    // disk (band and inside) or torus (band alone)
  // The GDI pixel renderers would report their progress on the property
  // console's bar when set; no operation sets it, so they never do.
  bool view_progress = false;
  std::int32_t clone_r = 0, clone_r2 = 0, clone_x = 0, clone_y = 0;  // held during a resize

  // ---- overrides, in slot order
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  void Export_ato_binaire(node* collector) override;
  // A copy of the whole shape, kind and every field.
  node* Clone() override { return new tformedk(*this); }
  void deplace(std::int32_t dx, std::int32_t dy) override;
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool details, std::int32_t count, bool expand,
                 std::int32_t index) override;
  void Paint_selection(HDC dc, enum_outils tool, bool frame) override;
  // Hit when the point lies within r + r2 of the centre (a torus's hole too).
  bool Is_selection(const TPoint& p, double& distance) override;
  bool Is_a_digit_kind_forme() override { return true; }
  // Own renderer: `area` (twips) is not used, `clip` is in pixels.
  void Zorid(Tdbbitmap* target, Tdbbitmap* second, double scale, TRect* area, TRect* clip) override;
  void paint(HDC dc, TRect* clip) override;
  void Out_xml(TStream* stream) override;
  // rect := the centre +- (r + r2).
  void calcul() override;
  void Preparer_un_redimmensionnement() override;
  void Finalisation_du_redimmensionnement() override;
  bool Contain_digitales_formes(TPostScript* ps) override { return true; }
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool flag,
            std::uint32_t colour) override;
  // The GDI `paint` on the graphics' device context, in the graphics' view.
  void _rozo(HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool flag, std::uint32_t colour) override;
  // An ellipse inscribed in rect with the dc's pen and brush.
  void _paint(HDC dc, TRect* clip) override;
  void resize(const tresize& change) override;
  // The centre turns about (cx, cy); the figure does not turn on itself.
  bool do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool a, bool b) override;
  using TForme::do_rotation;
  void paint_deplacement(HDC dc) override;

  // ---- new virtual operations, in slot order
  virtual std::uint16_t get_kid_name() { return bool_disque ? kKid_disque : kKid_tore; }
  // The XML parameter elements; kinds append theirs after the base's.
  virtual void Out_Xml_digit_param(TStream* stream);
  // One step of the shape's animation; only the moon has one.
  virtual void Animation() {}
  // The kind's binary tags inside the record.
  virtual void Under_Export_ato_binaire(node* collector) {}

  // ---- text record helpers
  // Keyword line, rect, variables, colours, transparency, posx, posy, then
  // rayon and inter with `radii`, then "}" with `close`.
  void Export_ato_base(TStream* stream, bool radii, bool close);
  // "key=value" with the key of string-table entry `id` ("=" not doubled).
  void Export_ato_data(TStream* stream, std::int32_t value, std::int32_t id);
  void close_dkato(TStream* stream);
  // `name="..."`, the line of the kinds that write their name.
  void Export_ato_name(TStream* stream);
  // True for the kinds whose block has its own name line: the base lines
  // then leave the name out, so that it is written once.
  virtual bool Ecrit_son_nom() const { return false; }

  std::string Ray_of_this_sphere();
  std::string Surface_of_this_sphere();
  std::string Volume_of_this_sphere();

  // ---- GDI pixel renderer (device pixels)
  void Affiche_disque_douce(HDC dc, TRect clip, std::int32_t cx, std::int32_t cy, std::int32_t radius,
                            std::int32_t half_width, std::uint32_t colour, bool disque);
  // The pixel := the mean of `colour` and the pixel present, per channel.
  static void mysetpixelV(HDC dc, std::int32_t x, std::int32_t y, std::uint32_t colour);
};

// ---- ring, ray star, spiral ---------------------------------------------------------

// A band from r - r2 to r + r2 shaded from the fill colour (inner edge) to
// the pen colour (outer edge); half transparent when new.
class Tformedkanneau : public tformedk {
 public:
  Tformedkanneau(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t r2_);
  node* Clone() override { return new Tformedkanneau(*this); }
  void Zorid(Tdbbitmap* target, Tdbbitmap* second, double scale, TRect* area, TRect* clip) override;
  void paint(HDC dc, TRect* clip) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool flag,
            std::uint32_t colour) override;
  std::uint16_t get_kid_name() override { return kKid_anneau; }
};

// A disk of radius r cut into nb_branche sectors, each lit from its edges
// (lightness 0.5) to its middle (1.0), turned by `angulaire` degrees.
class tformedk_etoile : public tformedk {
 public:
  tformedk_etoile(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t branches, bool segments);
  std::int32_t nb_branche = 0;
  std::int32_t angulaire = 0;           // degrees; written in no record
  LongBool afficher_les_segments = 0;   // the construction segments, with the selection
  node* Clone() override { return new tformedk_etoile(*this); }
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  void Paint_selection(HDC dc, enum_outils tool, bool frame) override;
  void Zorid(Tdbbitmap* target, Tdbbitmap* second, double scale, TRect* area, TRect* clip) override;
  void paint(HDC dc, TRect* clip) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool flag,
            std::uint32_t colour) override;
  // The construction segments: the regular polygon and its spokes.
  void _paint(HDC dc, TRect* clip) override;
  // The base's, then angulaire := the angle in whole degrees.
  bool do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool a, bool b) override;
  using TForme::do_rotation;
  std::uint16_t get_kid_name() override { return kKid_etoile; }
  void Out_Xml_digit_param(TStream* stream) override;
  void Under_Export_ato_binaire(node* collector) override;
  // The sector-shaded lightness of direction theta (degrees).
  double luminosite_du_secteur(double theta) const;
  void Affiche_etoile_douce(HDC dc, TRect clip, std::int32_t cx, std::int32_t cy, std::int32_t radius,
                            std::int32_t half_width, std::uint32_t colour);
  // The own renderer's pass: the disk of radius r written opaque, within
  // `clip` (the target's pixels).
  void etoile_douce(Tdbbitmap& target, double scale, TRect* clip);
};

// A disk of radius r whose hue turns with the product of radius and angle,
// in full colour or in shades of the fill colour's hue. Pure red when new.
class tformedk_spirale : public tformedk {
 public:
  tformedk_spirale(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t tours, bool mono);
  std::int32_t nb_circonvolution = 0;
  bool monochrome = false;
  node* Clone() override { return new tformedk_spirale(*this); }
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  void Zorid(Tdbbitmap* target, Tdbbitmap* second, double scale, TRect* area, TRect* clip) override;
  void paint(HDC dc, TRect* clip) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool flag,
            std::uint32_t colour) override;
  std::uint16_t get_kid_name() override { return kKid_spirale; }
  void Out_Xml_digit_param(TStream* stream) override;
  void Under_Export_ato_binaire(node* collector) override;
  // The hue value o of a point at rounded distance rho and direction theta
  // (degrees) for a radius of R pixels, reduced below 360.
  double teinte_de_la_spirale(std::int32_t rho, double theta, std::int32_t R) const;
  void affiche_spirale(HDC dc, TRect clip, std::int32_t cx, std::int32_t cy, std::int32_t radius,
                       std::uint32_t colour, bool mono);
};

// ---- the other kinds, as the readers make them -----------------------------------

// A point at which the GDI painting floods the area of uniform colour
// under it with the fill colour, at every repaint and over whatever the
// shapes below painted; a light of that colour in POV-Ray scenes. The own
// renderer draws it as the base torus (radii 100 and 100).
class tformedb_floodfill : public tformedk {
 public:
  tformedb_floodfill(std::int32_t x_, std::int32_t y_) : tformedk(x_, y_, 100, 100, false) {}
  std::uint16_t get_kid_name() override { return 728; }
  node* Clone() override { return new tformedb_floodfill(*this); }
  // A point: a resize moves it and keeps its radii, which its block does
  // not hold (they are read back as 100).
  void resize(const tresize& change) override;
  // Floods at the centre; only inside `clip` (logical units) when given.
  void paint(HDC dc, TRect* clip) override;
  // A 256 x 512 twips frame with a small flag at its top-left corner.
  void Paint_selection(HDC dc, enum_outils tool, bool frame) override;
  void Export_POV(TpovStream* pov) override;
};

// A black core with a ragged, randomly drawn edge in a halo brightening
// towards the rim of a disc of radius 2r. The edge trembles from one
// repaint to the next; GDI+ may colour the halo in the fill colour's hue.
class tformedk_blackholl : public tformedk {
 public:
  tformedk_blackholl(std::int32_t x_, std::int32_t y_, std::int32_t r_) : tformedk(x_, y_, r_, r_, false) {}
  bool bool_d_une_couleur_particuliere = false;  // "mono"
  // The core's radius (pixels) per tenth of a degree, from the last painting.
  double arable[3601] = {};
  std::uint16_t get_kid_name() override { return 586; }
  node* Clone() override { return new tformedk_blackholl(*this); }
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  void Under_Export_ato_binaire(node* collector) override;
  void paint(HDC dc, TRect* clip) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool flag,
            std::uint32_t colour) override;
  // A random walk of the core's edge for a disc of R pixels, symmetric
  // about the horizontal axis, starting at R / 2, never above R.
  void Calcul_arable(double R);
  // The core's radius in the direction of (px, py) from (cx, cy).
  double rayon_du_coeur(std::int64_t cx, std::int64_t cy, std::int64_t px, std::int64_t py) const;
  // The halo's grey at distance d for core radius o and disc radius R.
  static std::uint8_t gris_du_halo(double d, double o, double R);
};

// A disk shaded as a lit hemisphere: a Phong highlight around the light
// direction, optional pattern lines, red lightning rays (GDI), axes and
// random dots. The GDI+ renderer shares its columns among band workers.
class tformedk_demisphere : public tformedk {
 public:
  tformedk_demisphere(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t lumiere_x, std::int32_t lumiere_y,
                      std::int32_t phong, bool perturbation, bool concentrique, bool paralelle, bool lignes_rouges,
                      bool axes, bool fondu, std::int32_t pixels);
  std::int32_t angle_lumiere_horizontal = 0;  // degrees
  std::int32_t angle_lumiere_vertical = 0;    // degrees
  std::int32_t pourcent_phong = 0;            // angular radius of the highlight, degrees
  bool avec_perturbation = false;             // moire lines
  bool avec_concentrique = false;             // circles every 16 pixels
  bool avec_paralelle = false;                // meridians every 20 degrees
  bool avec_des_lignes_rouges = false;        // red lightning rays (GDI only)
  bool avec_des_axes = false;
  bool avec_effet_fondu = false;              // the shading itself
  std::int32_t number_of_ramdom_pixel = 0;    // random dots, 16 a unit
  node* Clone() override { return new tformedk_demisphere(*this); }
  bool Ecrit_son_nom() const override { return true; }
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool details, std::int32_t count, bool expand,
                 std::int32_t index) override;
  void Zorid(Tdbbitmap* target, Tdbbitmap* second, double scale, TRect* area, TRect* clip) override;
  void paint(HDC dc, TRect* clip) override;
  void _rozo(HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool flag, std::uint32_t colour) override;
  void Export_POV(TpovStream* pov) override;
  void save_inkscape_svg(TInkscapeStream* svg) override;
  std::uint16_t get_kid_name() override { return kKid_demisphere; }
  void Out_Xml_digit_param(TStream* stream) override;
  void Under_Export_ato_binaire(node* collector) override;

  // The colour of point (px, py) strictly inside the disk of centre (cx, cy)
  // and radius R (pixels); the highlight only with `fondu`.
  std::uint32_t Teinte_du_point(std::int32_t px, std::int32_t py, std::int32_t cx, std::int32_t cy, std::int32_t R,
                                bool fondu) const;
  void Affiche_demi_sphere(HDC dc, TRect clip, std::int32_t cx, std::int32_t cy, std::int32_t R, std::int32_t light_h,
                           std::int32_t light_v, std::int32_t phong, std::uint32_t colour);
  // A line whose pixels are added to the background with a weight falling
  // from 1 at (cx, cy) to 0 at R x sqrt 2.
  void Zorid_line_attenuee(HDC dc, double x1, double y1, double x2, double y2, std::uint32_t colour, std::int32_t cx,
                           std::int32_t cy, std::int32_t R);
  void Affiche_some_ray(HDC dc, TRect clip, std::int32_t cx, std::int32_t cy, std::int32_t R, double angle);
  // One SVG path element of a full circle (twips in, SVG units out).
  static void Exporter_un_cercle_en_svg(TStream* stream, double x, double y, double radius, std::uint32_t colour);
};

class TCalque;

// A branching figure grown from its centre: a trunk disc, a first ring of
// Nb_branche branches, then Nb_profondeur levels where each end splits into
// more and more sub-branches, with optional leaves at the last ends.
class tformedb_arbo : public tformedk {
 public:
  tformedb_arbo(std::int32_t x_, std::int32_t y_, std::int32_t r_);
  std::int32_t Nb_branche = 3;
  std::int32_t Nb_profondeur = 3;                      // at least 2 when drawn
  std::int32_t Angle_defaut_possible = 0;              // degrees, random bound (excluded)
  std::int32_t Should_be_offseted_by_this_angle = 0;   // degrees
  bool En_couleur = true, Arc_en_ciel = true, Afficher_les_feuilles = true;
  std::uint16_t get_kid_name() override { return 578; }
  node* Clone() override { return new tformedb_arbo(*this); }
  bool Ecrit_son_nom() const override { return true; }
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  void Under_Export_ato_binaire(node* collector) override;
  void paint(HDC dc, TRect* clip) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool flag,
            std::uint32_t colour) override;
  void Export_POV(TpovStream* pov) override;
  // The same figure as paths and circles of `layer`; the tree stays.
  void Explose_arborecence(TCalque* layer);

  // One piece of the grown figure (twips).
  struct Trace {
    enum Genre : std::uint8_t { tronc, branche, feuille } genre;
    TPoint p, e;             // branch: start and end; trunk and leaf: centre in p
    std::int32_t largeur;    // branch width W; trunk and leaf: radius
    std::int32_t niveau;     // -1 for the first ring
    std::uint32_t couleur;
  };
  // Grows the tree once (a new random draw for each call), handing every
  // piece in drawing order to `f`.
  void Pousser(const std::function<void(const Trace&)>& f) const;
  // The half-length L of a branch (branches are 2L long).
  std::int32_t Demi_longueur() const;
  std::int32_t Profondeur() const { return Nb_profondeur < 2 ? 2 : Nb_profondeur; }
};

// A disk drawn as the moon at a phase: a shadow disk of the same radius,
// displaced by the phase and the vertical displacement, darkens what it
// covers, and a fade band softens its edge. Flat colours from the fill
// colour, or a picture mapped onto the disk: the full moon of the resource
// "MOON", or the Earth picture of the program's folder.
class tformedk_evolution_lune : public tformedk {
 public:
  tformedk_evolution_lune(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t phase_, std::int32_t vertical_,
                          std::int32_t fondu_);
  // The whole moon; its pictures are its own (the moon's loaded again, the
  // Earth's at its first drawing).
  tformedk_evolution_lune(const tformedk_evolution_lune& other);
  ~tformedk_evolution_lune() override;
  std::int32_t phase = 0;     // degrees: 0 new moon, 180 or -180 full moon
  std::int32_t vertical = 0;  // degrees: the shadow 2R x cos((vertical + 180) / 2) above
  std::int32_t fondu = 0;     // the fade band, percent of the radius
  std::int32_t rotation = 90; // the picture's orientation, degrees
  bool option_byzance = false;
  bool option_lune_scanner = false;
  bool option_terre_scanner = false;
  bool option_lune_colorer = false;
  bool option_lune_total_obscure = false;
  bool option_simuler_sa_position = false;
  bool option_abstrait = false;
  HBITMAP un_bitmap_lune = nullptr;   // the resource "MOON"; owned by abitmap_lune
  HBITMAP un_bitmap_terre = nullptr;  // 0 until the Earth picture is loaded; owned by abitmap_terre
  TBitmap* abitmap_terre = nullptr;   // owned
  TBitmap* abitmap_lune = nullptr;    // owned, 24 bits per pixel

  bool Ecrit_son_nom() const override { return true; }
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  node* Clone() override { return new tformedk_evolution_lune(*this); }
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool details, std::int32_t count, bool expand,
                 std::int32_t index) override;
  void Zorid(Tdbbitmap* target, Tdbbitmap* second, double scale, TRect* area, TRect* clip) override;
  void paint(HDC dc, TRect* clip) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool flag,
            std::uint32_t colour) override;
  std::uint16_t get_kid_name() override { return kKid_lune; }
  void Out_Xml_digit_param(TStream* stream) override;
  // rotation := (rotation + 5) mod 180.
  void Animation() override { rotation = (rotation + 5) % 180; }
  void Under_Export_ato_binaire(node* collector) override;

  void Affiche_phase_lune(HDC dc, TRect clip, std::int32_t cx, std::int32_t cy, std::int32_t R, std::int32_t phase_,
                          std::int32_t vertical_, std::uint32_t colour, bool byzance, bool scanner, bool colorer,
                          bool obscure);
  void paint_like_an_abstraction(HDC dc, TRect* clip, std::int32_t cx, std::int32_t cy, std::int32_t R);
  void Rozo_like_an_abstraction(HDC dc, Gdiplus::Graphics* g, float scale, TRect* clip);
  void Rozo_like_a_simulation(HDC dc, Gdiplus::Graphics* g, float scale) {}
  // The Earth picture, loaded at its first need; false when there is none.
  bool Charger_la_terre();
  // The file of the Earth picture.
  static std::string Fichier_de_la_terre();

  // The texels of a picture, read once (under a lock: the own renderer's
  // band threads draw the same moon at once); white outside.
  struct Texels {
    std::int32_t W = 0, H = 0;
    std::vector<std::uint32_t> px;  // COLORREF, row by row
    std::uint32_t at(std::int64_t x, std::int64_t y) const {
      return (x < 0 || y < 0 || x >= W || y >= H) ? 0xFFFFFF : px[std::size_t(y) * std::size_t(W) + std::size_t(x)];
    }
  };
  // The picture the moon maps: the Earth's with option_terre_scanner (nil
  // when there is none), else the moon's (nil when the resource is missing).
  std::shared_ptr<const Texels> Image_attachee();

 private:
  void charger_la_lune();
  std::shared_ptr<const Texels> texels_lune_, texels_terre_;
};

// A disc of radius 2r filled with one of several radiating patterns: N
// rays shaded across their width, a gradient about N rim points, a compass
// star, a shine with four sparkles, a sun, vertical chords ("Sirius") or
// 361 radial lines. GDI draws the rays alone; GDI+ every pattern.
enum T_choix_des_rayons : std::uint8_t { TCR_onduler = 0, TCR_rectligne = 1, TCR_tubulaire = 2 };

class tformedk_raycircle : public tformedk {
 public:
  tformedk_raycircle(std::int32_t x_, std::int32_t y_, std::int32_t r_);
  std::int32_t val_nb_branche = 8, val_space_for_ray = 5;
  std::uint8_t choix_du_dessin = TCR_onduler;
  bool bool_multicolor = false;
  std::int32_t barioler = 1;
  bool bool_effet_escompter = false, bool_condition_carre = false, bool_dessin_etoile_de_carte = false;
  bool bool_dessin_multiple_coins = true, bool_rayon = false, bool_sirius = false;
  bool bool_with_hls = false, bool_with_exp = false, bool_transparence_de_surface = false;
  bool bool_apparence_du_soleil = false, bool_couleurs_passageres = false;
  std::uint16_t get_kid_name() override { return 613; }
  node* Clone() override;
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  void Under_Export_ato_binaire(node* collector) override;
  void paint(HDC dc, TRect* clip) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool flag,
            std::uint32_t colour) override;

  // The rays' N as drawn: 1 .. 257 (the rim point table's size).
  std::int32_t Branches() const;
  // The ray rule for a pixel at distance d and direction a (degrees) in a
  // disc of R pixels; false when the pixel lies between the rays.
  bool couleur_du_rayon(double d, double a, double R, std::uint32_t& colour) const;
  // The colour of the gradient stops at `position` (0..1000).
  std::uint32_t couleur_des_arrets(double position) const;
};

// Inside a circle of radius r, n sectors whose borders take the fill colour
// and whose middles a contrasting one, within a ring; with `infinite` the
// ring repeats inward, turned by half a sector, down to 2 pixels. With
// `helice`, n blades ending in round tips instead.
class tformedk_nucleaire : public tformedk {
 public:
  tformedk_nucleaire(std::int32_t x_, std::int32_t y_, std::int32_t r_, std::int32_t division, bool cible);
  std::int32_t nb_division = 0;
  bool infinite = false;
  bool helice = false;
  double angle_rotation = 0;  // radians, counter-clockwise on screen
  node* Clone() override { return new tformedk_nucleaire(*this); }
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  void Zorid(Tdbbitmap* target, Tdbbitmap* second, double scale, TRect* area, TRect* clip) override;
  void paint(HDC dc, TRect* clip) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float scale, bool flag,
            std::uint32_t colour) override;
  // The figure spins in place: angle_rotation grows, the centre stays.
  bool do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool a, bool b) override;
  using TForme::do_rotation;
  void Export_POV(TpovStream* pov) override;
  std::uint16_t get_kid_name() override { return kKid_nucleaire; }
  void Out_Xml_digit_param(TStream* stream) override;
  void Under_Export_ato_binaire(node* collector) override;

  // The inner radius of a ring of radius R about (cx, cy): R div 2 for three
  // sectors (not for the helix), else about R / sqrt 2.
  std::int32_t calcul_half(std::int32_t cx, std::int32_t cy, std::int32_t R, bool helix) const;
  // The contrast colour of the sectors' middles.
  std::uint32_t couleur_de_contraste() const;
  // The colour of a ring pixel in direction `angle` (degrees); false when
  // the pixel is not the figure's (helix: outside the blades).
  bool couleur_du_secteur(double angle, bool shifted, std::uint32_t& colour) const;
  // The radii of the rings drawn for an outer radius of R pixels about
  // (cx, cy).
  std::vector<std::int32_t> Rayons_des_anneaux(std::int32_t R, std::int32_t cx = 0, std::int32_t cy = 0) const;
  void Affiche_nucleaire(HDC dc, std::int32_t cx, std::int32_t cy, std::int32_t R, std::uint32_t colour, std::int32_t n,
                         bool infinite_, bool shifted, const TRect& clip);
  void Affiche_helice(HDC dc, std::int32_t cx, std::int32_t cy, std::int32_t R, std::uint32_t colour, std::int32_t n,
                      const TRect& clip);
  // GDI+: the rings as pictures of 2R x 2R with their corner on the whole
  // pixel (cx - R, cy - R) (`rozo_nucleaire_param`, the centre and radius
  // in the graphics' pixels); the helix's picture lies at (x / scale - R,
  // y / scale - R).
  void rozo_nucleaire(Gdiplus::Graphics* g, TRect* clip, float scale);
  void rozo_nucleaire_param(Gdiplus::Graphics* g, TRect* clip, float scale, std::int32_t cx, std::int32_t cy,
                            std::int32_t R, bool shifted);
  void rozo_helice(Gdiplus::Graphics* g, TRect* clip, float scale);
  // Own renderer, in the target's pixels, within `clip`.
  void zorid_nucleaire(Tdbbitmap* target, TRect* clip, const TPoint& centre, std::int32_t R, bool shifted);
  void zorid_helice(Tdbbitmap* target, TRect* clip, std::int32_t cx, std::int32_t cy, std::int32_t R);
  // One POV-Ray cone from its base (at the stream's first depth) to its
  // apex (at the second), in `colour`.
  void export_cone(TpovStream* pov, std::int32_t bx, std::int32_t by, std::int32_t rayon, std::int32_t ax,
                   std::int32_t ay, std::uint32_t colour);
};

// The shapes defined by a rectangle: (x, y) is its top-left corner, l and
// h its width and height (never negative once built), r and r2 are 0 but
// for the water drop. Drawn alone it is a rounded tube frame along its
// border, shaded across its thickness; its subclasses draw themselves
// through the four operations added here, in device pixels.
class tformedk_rect_inimitable : public tformedk {
 public:
  // A negative width or height moves the corner by it.
  tformedk_rect_inimitable(std::int32_t x_, std::int32_t y_, std::int32_t l_, std::int32_t h_);
  std::int32_t l = 0, h = 0;
  std::int32_t clone_l = 0, clone_h = 0;  // held during a resize

  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  node* Clone() override { return new tformedk_rect_inimitable(*this); }
  // The whole rectangle hits, left and top edges in, right and bottom out.
  bool Is_selection(const TPoint& p, double& distance) override;
  // Own renderer: the pixel rectangle to `Zorid_Rect`.
  void Zorid(Tdbbitmap* target, Tdbbitmap* second, double scale, TRect* area, TRect* clip) override;
  // GDI: the pixel rectangle and clip to `Affiche`, one unit a pixel.
  void paint(HDC dc, TRect* clip) override;
  // rect := (x, y, x + l, y + h).
  void calcul() override;
  void Preparer_un_redimmensionnement() override;
  void Finalisation_du_redimmensionnement() override;
  // `Rectangle` over rect, then `Affiche_paint` in device pixels.
  void _paint(HDC dc, TRect* clip) override;
  // Both factors: l by the horizontal one, h by the vertical one.
  void resize(const tresize& change) override;
  void Transformer_cette_selection_en_forme_d_une_surface_carre() override;
  std::uint16_t get_kid_name() override { return 359; }
  void Out_Xml_digit_param(TStream* stream) override;
  void Under_Export_ato_binaire(node* collector) override;

  // ---- new virtual operations, in slot order (device pixels)
  virtual void Affiche_paint(HDC dc, TRect* clip, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {}
  // The tube frame in the hue of `colour`.
  virtual void Affiche(HDC dc, TRect clip, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                       std::uint32_t colour);
  // The kind's own keys of the text record.
  virtual void Export_ato_particulariter(TStream* stream) {}
  // `clip` (pixels, half-open, nil for all) is the band worker's own band.
  virtual void Zorid_Rect(Tdbbitmap* target, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                          const TRect* clip) {}

  // "width=" l and "height=" h.
  void Export_ato_width_height(TStream* stream);

 protected:
  // Whether `_paint` outlines the rectangle before `Affiche_paint`.
  virtual bool contour_rectangulaire() const { return true; }
  // Device pixels a twip, measured by `paint` before it switches the device
  // context to one unit a pixel (the marine frame's bands are in twips).
  double pixels_par_twip_ = 0;
};

// A chart-style border outside the rectangle: bands split into divisions
// alternating two colours, and four corner squares shaded from the corner
// colour's pure hue to white.
class Tformedk_cadre_marin : public tformedk_rect_inimitable {
 public:
  Tformedk_cadre_marin(std::int32_t x_, std::int32_t y_, std::int32_t l_, std::int32_t h_);
  std::int32_t division_hori = 10, division_verti = 10;
  std::int32_t bordure = 283;  // twips, 5 mm
  std::uint32_t Couleur_des_coins = 0x0000FF, Couleur_des_marques = 0x000000, Couleur_des_separation = 0xFFFFFF;
  node* Clone() override { return new Tformedk_cadre_marin(*this); }
  std::uint16_t get_kid_name() override { return 588; }
  void Under_Export_ato_binaire(node* collector) override;
  void Affiche(HDC dc, TRect clip, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
               std::uint32_t colour) override;
  void Export_ato_particulariter(TStream* stream) override;
};

// The mechanical profiles: shaded parts inside their rectangle seen from
// the side, each in a vertical and a horizontal orientation (the horizontal
// one is the vertical with the axes exchanged).
enum class Tprofil_mecanique : std::uint8_t { bombe, bras, piston, palier };

class tformedk_piece_mecanique : public tformedk_rect_inimitable {
 public:
  tformedk_piece_mecanique(std::int32_t x_, std::int32_t y_, std::int32_t l_, std::int32_t h_, Tprofil_mecanique p,
                           bool horizontal)
      : tformedk_rect_inimitable(x_, y_, l_, h_), profil(p), horizontal_(horizontal) {}
  const Tprofil_mecanique profil;
  bool horizontale() const { return horizontal_; }
  void Affiche_paint(HDC dc, TRect* clip, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void Affiche(HDC dc, TRect clip, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
               std::uint32_t colour) override;
  void Zorid_Rect(Tdbbitmap* target, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  const TRect* clip) override;
  // The colour pixel (px, py) of the rectangle takes for fill colour
  // `colour`; false when the profile leaves it untouched.
  bool couleur_du_pixel(std::int64_t px, std::int64_t py, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                        std::int64_t y2, std::uint32_t colour, std::uint32_t& resultat) const;

 private:
  bool horizontal_;
};

#define ZIZIRE_PIECE_MECANIQUE(nom, genre, p, horizontal)                                                      \
  class nom : public tformedk_piece_mecanique {                                                                \
   public:                                                                                                     \
    nom(std::int32_t x_, std::int32_t y_, std::int32_t l_, std::int32_t h_)                                    \
        : tformedk_piece_mecanique(x_, y_, l_, h_, Tprofil_mecanique::p, horizontal) {}                        \
    std::uint16_t get_kid_name() override { return genre; }                                                    \
    node* Clone() override { return new nom(*this); }                                                          \
  };
ZIZIRE_PIECE_MECANIQUE(tformedk_bomber_vertical, 341, bombe, false)
ZIZIRE_PIECE_MECANIQUE(tformedk_bomber_horizontal, 342, bombe, true)
ZIZIRE_PIECE_MECANIQUE(tformedk_bras_vertical, 365, bras, false)
ZIZIRE_PIECE_MECANIQUE(tformedk_bras_horizontal, 366, bras, true)
ZIZIRE_PIECE_MECANIQUE(tformedk_piston_vertical, 367, piston, false)
ZIZIRE_PIECE_MECANIQUE(tformedk_piston_horizontal, 368, piston, true)
ZIZIRE_PIECE_MECANIQUE(tformedk_palier_vertical, 369, palier, false)
ZIZIRE_PIECE_MECANIQUE(tformedk_palier_horizontal, 370, palier, true)
#undef ZIZIRE_PIECE_MECANIQUE

// A drop of water inscribed in its rectangle: a disc as wide as it,
// continued by a point between two concave arcs, down (`sens_inverse`) or
// up; shaded in the fill colour's hue or, `multicolor`, in every hue round
// its disc. r = half the width and r2 = the width, as built.
class tformedk_goute_deau_inscrit : public tformedk_rect_inimitable {
 public:
  // With `multi` the fill colour becomes red.
  tformedk_goute_deau_inscrit(std::int32_t x_, std::int32_t y_, std::int32_t l_, std::int32_t h_, bool multi,
                              bool inverse);
  bool sens_inverse = false, multicolor = false;
  std::uint16_t get_kid_name() override { return 360; }
  node* Clone() override { return new tformedk_goute_deau_inscrit(*this); }
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  // Own renderer: the box r2 wide and r2 + r high from (x, y), which holds
  // the whole drop whatever l and h.
  void Zorid(Tdbbitmap* target, Tdbbitmap* second, double scale, TRect* area, TRect* clip) override;
  void Out_Xml_digit_param(TStream* stream) override;
  void Under_Export_ato_binaire(node* collector) override;
  // The disc and the point's two 60-degree arcs, with the caller's pen.
  void Affiche_paint(HDC dc, TRect* clip, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void Affiche(HDC dc, TRect clip, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
               std::uint32_t colour) override;
  // The colour of pixel (px, py) of the drop in (x1, y1, x2, y2) for fill
  // colour `colour` (before blending); false outside the drop.
  bool couleur_du_pixel(std::int64_t px, std::int64_t py, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                        std::int64_t y2, std::uint32_t colour, std::uint32_t& resultat) const;

 protected:
  bool contour_rectangulaire() const override { return false; }
};
