#pragma once
// A layer of the drawing (`TCalque`): a drawing collection (its shapes and
// their selection) with a name, a visibility state, a z range and a layer
// colour, and its drawing interface, which builds one path shape at a time
// (the path under construction) and commits it to the layer. The generated
// figures and the edge growth build their shapes through it; a layer
// created with the name "?" serves as a scratch builder.

#include <cstdint>  // int32_t, uint32_t, uint8_t
#include <memory>   // unique_ptr
#include <string>

#include "model/col_dessin.h"  // Tcol_dessin

class Tforme_dessin;
class tforme_ligne;
class TInkscapeStream;
class TProcessing_Stream;
class TPostScript;
class TStream_scribus;
class TpovStream;
class Barre_Tempo;
class TForme;
class TBudget_de_lecture;
enum TChoose_param : std::int32_t;     // model/wformes.h
enum TypeDeTransition : std::int32_t;  // model/wformes.h

class TCalque : public Tcol_dessin {
 public:
  explicit TCalque(const std::string& nom);
  ~TCalque() override;
  TCalque(const TCalque&) = delete;
  TCalque& operator=(const TCalque&) = delete;

  // ---- fields, in order
  std::string nom;                  // UTF-8; Windows-1252 in the files
  std::uint8_t visible = 1;         // 0 hidden, 1 shown, 2 shown as outlines only
  std::int32_t minz = 0;            // z range ("zmini", "zmaxi")
  std::int32_t maxz = 0;
  std::int32_t zoption = 0;         // option word of the z range (binary form only)
  std::uint32_t color_by_layer = 0; // the colour of every element when painting by layer colour
  tforme_ligne* ds_forme_ligne = nullptr;  // text line under construction; not owned here

  // ---- element commands over the selection; true when one was found
  bool Set_brush(std::uint32_t couleur);
  bool Set_brush_seconde(std::uint32_t couleur);
  bool Set_couleur_pinceau(std::uint32_t couleur);
  void Deplace_selection(std::int32_t dx, std::int32_t dy) { deplace(dx, dy); }
  // Every element, selected or not.
  void Deplace_tout(std::int32_t dx, std::int32_t dy);
  // Drops the absent (nil) entries of the element list; the selection, whose
  // indices they shift, is emptied when one went.
  void supprimer_les_reference_de_forme_a_nil();
  void addindex(std::int32_t n) { col_select->Add_index(n); }
  bool Cet_element_est_selected(std::int32_t n) const { return col_select->Is_found_this_index(n); }
  // The frame of the selection grown by half of each element's largest width.
  void Get_the_min_max_extend_plane_of_the_selection(TRect& r);
  // GDI+: the selected elements, last entry first.
  void rozo_sel(void* bitmap, HDC dc, Gdiplus::Graphics* g, float zoom);

  // ---- drawing interface (calque_ds*.cpp): the path under construction
  // and the operations that build it, the ready-made figures and the
  // settings applied to the layer's elements or selection. Plain node
  // operations take coordinates relative to the path's origin, those whose
  // name says "relative" absolute ones. Every operation on the path does
  // nothing when there is none.

  // The path under construction, or nil. After Ds_Add_ce_chemin it still
  // designates the added path (now an element of the layer) until the next
  // start; nil once that element has left the layer.
  Tforme_dessin* Ds_chemin() const;
  // No path under construction any more (one never added is freed).
  void Ds_Oublier_le_chemin();

  // A new path shape at (x, y) (twips), all effects off, with its start
  // node at (0, 0); a path started and never added is dropped.
  void Ds_Start_path(std::int32_t x, std::int32_t y);
  void Ds_Start_path(double x, double y);  // rounded
  // Computes the path and appends it to the layer; a path already added
  // is not added again.
  void Ds_Add_ce_chemin();
  // A one-node path of that pen colour, added.
  void Ds_Add_Plot(std::int32_t x, std::int32_t y, std::uint32_t colour);
  void Ds_Calcul();                 // computes the path
  void Ds_Close_path();             // a closing node
  void Ds_Remove_Close_path();      // every closing node removed; computed
  // The same on a path already given to the layer (a PostScript stroke
  // after its path was closed and added).
  static void Ds_Remove_Close_path(Tforme_dessin* f);
  void Ds_zero_path();              // a line node back to (0, 0)
  void Ds_Remove_last_plot();       // the last node removed

  // Nodes relative to the origin.
  void Ds_Add_ligne(std::int32_t dx, std::int32_t dy);  // also names the path "ligne"
  void Ds_Add_ligne(double dx, double dy);
  void Ds_Add_Spline(std::int32_t dx, std::int32_t dy);
  void Ds_Add_Spline(double dx, double dy);
  void Ds_Add_Quart(std::int32_t dx, std::int32_t dy);
  void Ds_Add_Quart(double dx, double dy);
  void Ds_Add_Quarti(std::int32_t dx, std::int32_t dy);
  void Ds_add_demi_cercle_element(std::int32_t dx, std::int32_t dy);
  void Ds_add_connectVertiNode(std::int32_t dx, std::int32_t dy);
  void Ds_add_connectHoriNode(std::int32_t dx, std::int32_t dy);
  void Ds_Add_arc(std::int32_t dx, std::int32_t dy);
  void Ds_Add_cercle_elem(std::int32_t r);  // a circle of radius r about the previous point
  void Ds_Add_cercle_elem(double r);
  void Ds_Add_cercle_point(std::int32_t dx, std::int32_t dy);
  void Ds_Add_cercle_diametre(std::int32_t dx, std::int32_t dy);
  void Ds_Add_ellipse_elem(std::int32_t w, std::int32_t h);  // an oval node
  void Ds_Add_ellipse_elem(double w, double h);
  void Ds_Add_ellipse(std::int32_t dx, std::int32_t dy);
  void Ds_Add_Point(double dx, double dy);
  void Ds_Add_Bezier(std::int32_t dx, std::int32_t dy);
  void Ds_Add_Bezier(double dx, double dy);
  // Two rotated-ellipse nodes: the points of angles a1 and a2 (radians) on
  // the circle of radius r about (cx, cy).
  void Ds_Add_Ellipse(double cx, double cy, double r, double a1, double a2);
  // A line node `length` from the last node in direction `degres`.
  void Ds_Follow_ray(double degres, double length);
  // Nodes at absolute points, stored relative to the origin. With skip
  // (and always for the rounded double forms marked so) a point equal to
  // the origin adds nothing.
  void Ds_Add_relative_point(std::int32_t x, std::int32_t y);
  void Ds_Add_relative_ligne(std::int32_t x, std::int32_t y, bool skip_start);
  void Ds_Add_relative_ligne(double x, double y);  // skips the origin
  void Ds_Add_relative_quarte(std::int32_t x, std::int32_t y, bool skip_start);
  void Ds_Add_relative_cercle(std::int32_t x, std::int32_t y, bool skip_start);
  void Ds_Add_relative_spline(std::int32_t x, std::int32_t y);
  void Ds_Add_relative_spline(double x, double y);  // skips the origin
  void Ds_Add_relative_bezier(std::int32_t x, std::int32_t y);
  void Ds_Add_relative_bezier(double x, double y);
  void Ds_Add_relative_quadra(double x, double y);

  // Style of the path.
  void Ds_Set_Fill_color(std::uint32_t colour);    // brush1.lbColor
  void Ds_Set_stroke_color(std::uint32_t colour);  // couleur_pinceau
  void Ds_de_cette_couleur_contour(std::uint32_t colour) { Ds_Set_stroke_color(colour); }
  void Ds_de_cette_couleur(std::uint32_t colour);  // couleur_pinceau and brush1.lbColor
  void Ds_Set_Stroke(std::int32_t width);          // epaisseur and epaisseur_went
  void Ds_Set_stroke_style(std::int32_t style);    // style_line
  void Ds_Set_transparence(std::int32_t t);        // 0..255
  void Ds_Add_name_l_element(const std::string& name);  // its first 31 characters
  void Ds_add_un_nom(const std::string& name);          // only under 32 characters

  // Arrows and dimension marks.
  void Ds_Add_arrow_to_finish(std::uint32_t colour);
  void Ds_Set_Arrow_size(std::int32_t size);
  void Ds_Add_set_small_arrow();
  void Ds_Add_arrow_to_begin();
  void Ds_Add_arrow_to_ending();
  void Ds_Add_arrow_to_Each();
  void Ds_Remove_quotation();
  void Ds_Clean_tag_cotation();

  // Ready-made figures.
  void Ds_Add_rectangle(std::int32_t w, std::int32_t h, bool close);
  void Ds_add_rectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, bool close);
  void Ds_add_rectangle_arrondis(std::int32_t a, std::int32_t b, std::int32_t r, bool close);
  void Ds_add_etoile_par_millier(std::int32_t a, bool close);
  void Ds_Ajouter_un_hexagone(double x, double y, double r);
  void Ds_add_cercle(std::int32_t x, std::int32_t y, std::int32_t d, bool close, std::uint32_t colour);
  void Ds_add_demi_cercle(TPoint p, double d, double a);
  // A two-point gradient across the path at `angle` from c1 to c2.
  void Ds_Ajouter_un_gradian(double angle, std::uint32_t c1, std::uint32_t c2);

  // Labels and text lines (calque_ds_textes.cpp), appended to the layer.
  // Named `name` when it is shorter than 32 characters.
  void Ds_add_little_texte(std::int32_t x, std::int32_t y, std::int32_t n, std::int32_t size, const std::string& text,
                           std::uint32_t colour);
  void Ds_add_little_texte_center_on_this_point(std::int32_t x, std::int32_t y, std::int32_t n, std::int32_t size,
                                                const std::string& text, std::uint32_t colour,
                                                const std::string& name);
  void Ds_add_little_texte_center_on_this_point(double x, double y, double n, std::int32_t size,
                                                const std::string& text, std::uint32_t colour,
                                                const std::string& name);
  void Ds_add_True_Type_Texte_at_this_point(std::int32_t x, std::int32_t y, std::int32_t n, const std::string& text,
                                            const std::string& face, std::int32_t size, std::uint32_t colour,
                                            const std::string& name);
  // Placed so that the text's extent is centred on (x, y).
  void Ds_add_True_Type_Texte_center_on_this_point(std::int32_t x, std::int32_t y, std::int32_t n,
                                                   const std::string& text, const std::string& face,
                                                   std::int32_t size, bool, bool, std::uint32_t colour,
                                                   const std::string& name);
  // Half the size; turned by `angle` degrees; anchor 5 moves the line by
  // the centre of its frame.
  void Ds_add_True_Type_Texte_at_this_point_and_rotation(std::int32_t x, std::int32_t y, std::int32_t n,
                                                         std::int32_t angle, std::int32_t anchor,
                                                         const std::string& text, const std::string& face,
                                                         std::int32_t size, std::uint32_t colour,
                                                         const std::string& name);

  // The layer's elements and selection.
  void Ajoute_un_index(std::int32_t i) override;
  void Ajoute_index_dernier() override;
  bool Appliquer_une_texture(const std::string& name);
  void Appliquer_un_parametre(TChoose_param param, std::int32_t a, std::int32_t b);
  void Pour_aucun_des_autres(TForme* forme);
  void Pour_tous_les_autres(TForme* forme);
  void fait_varier_l_effet(TypeDeTransition kind, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
  void Ds_Continuer_symetrie_horizontale(bool& changed);
  void Ds_Continuer_symetrie_verticale(bool& changed);

  // ---- construction commands (calque_ds_constructions.cpp): mechanical
  // figures drawn along an axis from (x1, y1) to (x2, y2), circles spread
  // round a circle, gradients and per-selection operations. Values in
  // twips; the callers record the undo steps and repaint.
  void Ds_add_vis(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t length,
                  std::int32_t diameter, bool axis, bool filled, bool threads, std::uint32_t fill_colour,
                  std::uint32_t outline_colour, std::uint32_t thread_colour, std::uint32_t axis_colour,
                  const std::string& name);
  void Ds_add_vis_options(std::int32_t x, std::int32_t y, std::int32_t diameter, bool close, std::uint32_t colour,
                          LongBool axes, LongBool slot, LongBool cross);
  void Ds_add_cercle_options(std::int32_t x, std::int32_t y, std::int32_t diameter, bool close, std::uint32_t colour,
                             LongBool axes, LongBool slot, LongBool cross);
  void Ds_add_cercle_bezier_options(std::int32_t x, std::int32_t y, std::int32_t diameter, bool close,
                                    std::uint32_t colour, LongBool axes, LongBool slot, LongBool cross);
  void Ds_add_curciforme(std::int32_t x, std::int32_t y, std::int32_t diameter, std::int32_t n, std::uint32_t colour);
  void Ds_add_boulon(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t ignored,
                     std::int32_t diameter);
  void Ds_add_tube_aux_boulons(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                               std::int32_t diameter, std::uint32_t colour);
  void Ds_add_un_axe(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::uint32_t colour);
  void Ds_vis_a_six_pan_creux(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t s);
  void Ds_add_position_cle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t s,
                           bool four, std::uint32_t ignored, std::uint32_t colour);
  void Ds_add_un_trait_perpendiculaire_a_l_axe_a_cette_distance(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                               std::int32_t y2, std::int32_t distance,
                                                               std::int32_t length, bool doubled,
                                                               std::uint32_t colour);
  // n circles round the lowest selected element (n asked by the caller);
  // false when n < 2 or nothing is selected.
  bool Repartir_des_cercles_autour_de_ce_cercle(std::int32_t n);
  // The lowest selected element's point arrays cut its circle into segments.
  void Decomposer_ce_cercle_en_segment();
  void Supprimer_les_deformations();
  void Chercher_les_handles();
  void select_to_metafile(HDC dc);
  std::int32_t Cherche_le_nombre_de_elements_identiques();
  // The node of the one selected path nearest to `point` (document
  // coordinates) moves onto the nearest node of another path; true when
  // it moved.
  bool Coller_au_point_le_plus_proche(TPoint point);
  // Two stops (position 0 and 1000) on every selected element.
  void Selectionner_Parametre_des_Degraders_couleur(std::uint32_t premiere, std::uint32_t seconde);
  void Selectionner_Parametre_des_Degraders_radial(std::uint8_t kind);
  // Each selected text line toggles its cross-fade (made opaque when it
  // comes on); true when a line changed.
  bool Selectionner_le_fondu_enchainer();

  // Phong hemispheres of diameter d about (x, y), appended to the layer:
  // light at 50/50 degrees, 80 % Phong, the fade on, filled with `colour`
  // and named "Phong"; or lit from 90/90 with the given Phong percentage
  // and named `name` (its first 31 characters).
  void Ds_add_Phong(std::int32_t x, std::int32_t y, std::int32_t d, std::uint32_t colour, const std::string& name);
  void Ds_Add_A_Phong_Light(std::int32_t x, std::int32_t y, std::int32_t d, std::int32_t phong,
                            const std::string& name);

  // ---- HPGL reading (calque_hpgl.cpp): every pen-down run of the text
  // (and every circle, rectangle and edged polygon) becomes an open path
  // of lines, in plotter units taken as twips, y turned over about the
  // highest point; `count` the number of paths added (0: nothing drawn was
  // recognised). Every point and run counts against `budget`: once it is
  // spent the reading stops, the runs made before drawn
  // (budget->Epuise() tells it); without one, a budget of its own.
  void Lecture_d_un_fichier_hpgl(const std::string& text, std::int32_t& count, TBudget_de_lecture* budget = nullptr);

  // ---- export writers of one layer (col_plan_export_*.cpp): every
  // element of the layer through its own writer, in index order unless
  // stated.
  void save_inkscape(TInkscapeStream* flux);
  void Save_Processing_File(TProcessing_Stream* flux, Barre_Tempo* progression);
  // "<layer>", the name, the visibility, the visible elements, "</layer>".
  void out_xml(TStream* flux);
  // One Canvas named after the layer; `compteur` numbers the elements.
  void out_xaml(TStream* flux, std::int32_t& compteur);
  void out_graphity_aime_elle(TStream* flux, const TRect& cadre);
  void out_inkml(TStream* flux);
  void out_canvas(TStream* flux, TPoint decalage, Point2D echelle);
  // The Illustrator layer block, hidden or not.
  void Postscript_out_Xara(TPostScript* ps);
  // `compteur` grows by one per element; `inutilise` is not read.
  void Scribus_out(TStream_scribus* s, std::int32_t& compteur, std::int32_t inutilise);
  // `index` runs over the whole drawing; `total` is its element count.
  void Reality_Out(TStream* flux, std::int32_t& index, std::int32_t total);
  // Last element first; the selected ones only with the POV-Ray option
  // "Sélection".
  void Export_image_POV_pour_un_calque(TpovStream* pov, std::int32_t index);

  // ---- Segments drawn through the drawing interface (col_dessin_chemins.cpp)
  // One straight segment in that outline colour.
  void Ajouter_ce_segment_de_droite(double x1, double y1, double x2, double y2, std::uint32_t couleur);
  // The three medians of the triangle of the last selected path's nodes 0
  // to 2, each drawn three times, then an undo step on `historique`.
  void Afficher_la_bisectrice(std::uint32_t couleur, tcol_plan* historique);

  // Same name and visibility (not the z range, option word or colour);
  // every element cloned and recomputed.
  node* Clone() override;

 private:
  // The path under construction; owned by the layer while not added.
  mutable Tforme_dessin* ds_rozo_path_ = nullptr;
  bool ds_possede_ = false;
};

// The radius of n circles spread round a circle of radius R, each touching
// its neighbours within 4 twips (R + 50000 when none does, as for n = 2).
std::int32_t Rayon_des_cercles_autour(double R, std::int32_t n);
