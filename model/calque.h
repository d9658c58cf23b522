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
  void addindex(std::int32_t n) { col_select->Add_index(n); }
  bool Cet_element_est_selected(std::int32_t n) const { return col_select->Is_found_this_index(n); }
  // The frame of the selection grown by half of each element's largest width.
  void Get_the_min_max_extend_plane_of_the_selection(TRect& r);
  // GDI+: the selected elements, last entry first.
  void rozo_sel(void* bitmap, HDC dc, Gdiplus::Graphics* g, float zoom);

  // The path under construction; nil when none. Owned by the layer until
  // Ds_Add_ce_chemin adds it.
  Tforme_dessin* Ds_chemin() const { return chemin_.get(); }

  // A new path shape at (x, y) (twips), all effects off, with its start
  // node at (0, 0); a path still under construction is dropped.
  void Ds_Start_path(std::int32_t x, std::int32_t y);
  void Ds_Start_path(double x, double y);  // rounded
  // A line node at (dx, dy) from the origin; names the path "ligne".
  void Ds_Add_ligne(std::int32_t dx, std::int32_t dy);
  // A line node to the absolute point (x, y); with skip_start a point equal
  // to the origin is not added.
  void Ds_Add_relative_ligne(std::int32_t x, std::int32_t y, bool skip_start);
  // The same rounded; a point equal to the origin is never added.
  void Ds_Add_relative_ligne(double x, double y);
  // Line nodes to (w, 0), (w, h), (0, h), (0, 0) from the origin, then
  // closes the path when `close`.
  void Ds_Add_rectangle(std::int32_t w, std::int32_t h, bool close);
  // An oval node of that size about the current point.
  void Ds_Add_ellipse_elem(std::int32_t w, std::int32_t h);
  void Ds_Set_Fill_color(std::uint32_t colour);    // brush1.lbColor
  void Ds_Set_stroke_color(std::uint32_t colour);  // couleur_pinceau
  void Ds_de_cette_couleur(std::uint32_t colour);  // couleur_pinceau and brush1.lbColor
  void Ds_Set_transparence(std::int32_t t);        // 0..255
  void Ds_Close_path();                            // Add_poly
  void Ds_Calcul();                                // computes the path
  // Computes the path and adds it to the layer; no path is then under
  // construction.
  void Ds_Add_ce_chemin();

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
  std::unique_ptr<Tforme_dessin> chemin_;
};
