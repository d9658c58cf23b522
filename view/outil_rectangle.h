#pragma once
// The rectangle family: a press at one corner, a drag and a release at the
// opposite corner make a rectangle, an oval, a rounded rectangle, a
// triangle, a lozenge, a start-end terminator or a star. Every new shape is
// finished in one place, `Toutil_rectangle::finalise`: attributes, insertion
// into the active layer ("Nouveau calque" when there is none), a numbered
// name, selection, one undo step labelled with its measurements.
//
// Sources: outil_rectangle.cpp (the rectangle and finalise),
// outil_ovale.cpp, outil_rectarond.cpp (rounded rectangle, triangle,
// lozenge, start-end), outil_etoile.cpp (star and polygon).

#include <functional>
#include <string>
#include <vector>

#include "view/outil_scan.h"

class TForme;
class tcol_plan;
class Tforme_dessin;

// The selected texture file of the drawing window; empty: none.
extern std::string texture_filename_selected;
// A texture file is selected and exists.
bool Texture_selectionnee_existante();

class TBitmap;

class Toutil_rectangle : public Toutil_scan {
 public:
  Toutil_rectangle(TWinbase* owner, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                   std::int32_t message, std::uint16_t help);

  bool bool_centrer = false;
  bool bool_dial_open = false;
  TPoint pt_centrer{0, 0};

  void down(twmsg& ev) override;
  void move(twmsg& ev) override;
  void movedown(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  void middle(twmsg& ev) override;
  enum_outils Enum() override { return outil_rectangle; }
  void dessin(HDC dc) override;
  void right_clic(twmsg& ev) override;
  bool bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) override;
  std::int32_t indice_du_compteur() const override;

  // The string-table id of the action text that names the shapes.
  virtual std::int32_t nom_action() { return 1284; }
  virtual bool is_key_ctrl(twmsg& ev);

  // Finishes a new shape (owned by the drawing afterwards); answers its undo label.
  std::string finalise(twmsg& ev, TForme* forme);
  // Closes a new path when the compact palette asks for it (0 circle, 1 rectangle, 2 rounded).
  void Fermer_cette_forme(twmsg& ev, TForme* forme, std::int32_t genre);
  // The dragged rectangle as a picture tiled with the selected texture file
  // (right Ctrl at release); beeps when the file does not exist, says a
  // texture it cannot read. Answers whether a picture was made.
  bool Appliquer_une_texture_a_ce_rectangle(twmsg& ev);

 protected:
  // The dragged rectangle as a picture tiled with the selected texture
  // file, inserted and selected as one undo step labelled by the action
  // text. `retouche`, when given, works on the tiled picture before it is
  // placed, with `mesure` (twips) converted to device pixels. Beeps for a
  // missing file; says a texture it cannot read.
  bool Appliquer_une_texture(twmsg& ev, std::int32_t mesure,
                             const std::function<void(TBitmap&, std::int32_t)>& retouche);
  // The common drag of the family: the point on the grid, the tool's
  // constraint, the drag from the centre (Shift, or always when
  // centrer_toujours: the start point becomes the current point mirrored
  // about where the drag started, and comes back when Shift is let go), the
  // rubber band redrawn.
  void glisser(twmsg& ev, bool centrer_toujours);
  // The tool's constraint on the point just reached (`p` on the grid,
  // point_actuel holding it): golden or root-two rectangles, squares with
  // Ctrl.
  virtual void contraindre(twmsg& ev, const TPoint& p);
  // The coordinates panel during the drag (`p` the point on the grid): the
  // moving rectangle.
  virtual void afficher_la_position(const TPoint& p);
  // The rubber band of the triangles of the options (Q as moveup builds it).
  TPoint troisieme_sommet(double decalage, bool miroir) const;
};

class Toutil_ovale : public Toutil_rectangle {
 public:
  using Toutil_rectangle::Toutil_rectangle;
  TPoint centre_du_cercle{0, 0};

  void movedown(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  void middle(twmsg& ev) override;
  enum_outils Enum() override { return outil_ovale; }
  void dessin(HDC dc) override;
  void right_clic(twmsg& ev) override;
  bool bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) override;
  std::int32_t indice_du_compteur() const override;
  std::int32_t nom_action() override;
  bool is_key_ctrl(twmsg& ev) override;
  void inserer_triangle(twmsg& ev, std::int32_t cx, std::int32_t cy, std::int32_t r, double theta);
  // The circle's chords ("Tracer"): one horizontal path every
  // `rec_tracer_un_disque.espace` tenths of a millimetre across the circle
  // of centre c and radii rx, ry whose box starts at row `haut`, coloured
  // by the record's progression; added to the active layer, no step.
  static void Tracer_les_cordes(tcol_plan* dessin, TPoint c, std::int32_t haut, std::int32_t rx, std::int32_t ry);

 protected:
  // Golden ellipses, circles by their diameter (the centre follows) or
  // squared with Ctrl or the circle option.
  void contraindre(twmsg& ev, const TPoint& p) override;
  // A circle shows its centre and radius, an ellipse its half axes, the
  // other figures their rectangle.
  void afficher_la_position(const TPoint& p) override;
};

class Toutil_rectarond : public Toutil_rectangle {
 public:
  using Toutil_rectangle::Toutil_rectangle;
  void moveup(twmsg& ev) override;
  void middle(twmsg& ev) override;
  enum_outils Enum() override { return outil_rectarond; }
  void dessin(HDC dc) override;
  void right_clic(twmsg& ev) override;
  bool bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) override;
  std::int32_t indice_du_compteur() const override;
  std::int32_t nom_action() override { return 1286; }
  static double Cherche_denominateur();
  // The dragged rectangle as a textured picture whose corners, rounded to
  // the diameter `diametre` (twips), take the page colour, with its corners
  // and edges shaded ("Gradians des bords") or faded ("Estompage des
  // bords"). Answers whether a picture was made.
  bool Appliquer_une_texture_a_ce_rectarond(twmsg& ev, std::int32_t diametre);
  // The shading on a tiled picture (24-bit): R the corner size in pixels,
  // `papier` the page colour, `maniere` 0 none (the corners only take the
  // page colour), 1 shaded with the hue of one corner pixel, 2 faded
  // keeping each pixel's hue. Exposed for the tests.
  static void Ombrer_les_coins_et_les_bords(TBitmap& image, std::int32_t R, COLORREF papier, std::int32_t maniere);
};

class Toutil_triangle : public Toutil_rectangle {
 public:
  using Toutil_rectangle::Toutil_rectangle;
  void moveup(twmsg& ev) override;
  enum_outils Enum() override { return outil_triangle; }
  void dessin(HDC dc) override;
  std::int32_t nom_action() override { return 1972; }

 private:
  // The base points of the triangle with its apex at S; Shift snaps P to 20 degrees.
  void sommets(bool maj, TPoint& b1, TPoint& b2);
};

class Toutil_losange : public Toutil_rectangle {
 public:
  using Toutil_rectangle::Toutil_rectangle;
  void moveup(twmsg& ev) override;
  enum_outils Enum() override { return outil_losange; }
  void dessin(HDC dc) override;
  void dessin_croix_central(HDC dc) override;
  std::int32_t nom_action() override { return 1869; }  // "Le Losange"
};

class Toutil_debut_fin : public Toutil_rectangle {
 public:
  using Toutil_rectangle::Toutil_rectangle;
  void moveup(twmsg& ev) override;
  enum_outils Enum() override { return outil_start; }
  void dessin(HDC dc) override;
  std::int32_t nom_action() override { return 2477; }
};

// Stars, polygons, rays, wedges, petals, the plus sign and the Star of
// David from a centre (the first drag position) and a radius.
class toutil_etoile : public TOutils {
 public:
  using TOutils::TOutils;
  TPoint pt_fin{0, 0};
  std::int32_t une_distance = 0;

  void move(twmsg& ev) override;
  void movedown(twmsg& ev) override;
  void moveup(twmsg& ev) override;
  void dessin(HDC dc) override;
  void right_clic(twmsg& ev) override;
  bool bool_ajoute_context_menu(twmsg& ev, HMENU menu, Tforme_dessin* forme) override;
  void movestatus(twmsg& ev) { ev.status = 529; }
  std::uint16_t Nom_action();
  // The figure's points about point_depart (radius to pt_fin).
  std::vector<TPoint> Calculer_tableau_point();
  void Insere_dessin(twmsg& ev);

 private:
  void insere_un_quartier(twmsg& ev, TPoint a, TPoint b, TPoint c);
};

// The label of a new shape's undo step: the action text and the shape's
// measurements in the display unit (empty for Pixel and Pourcent, which
// record the bare action).
std::string Libelle_de_la_forme(std::int32_t action, const std::string& texte, std::int32_t largeur,
                                std::int32_t hauteur, double rayon);
