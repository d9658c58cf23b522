#pragma once
// A layer of the drawing (`TCalque`), as far as the point arrays need it
// before the document is built: an owning list of shapes with a name, and
// its drawing interface, which builds one path shape at a time (the path
// under construction) and commits it to the layer. The generated figures
// and the edge growth build their shapes through it; a layer created with
// the name "?" serves as a scratch builder. The document completes it.

#include <cstdint>  // int32_t, uint32_t, uint8_t
#include <memory>   // unique_ptr
#include <string>

#include "model/u_object.h"  // metalist

class Tforme_dessin;

class TCalque : public metalist {
 public:
  explicit TCalque(const std::string& nom);
  ~TCalque() override;
  TCalque(const TCalque&) = delete;
  TCalque& operator=(const TCalque&) = delete;

  std::string nom;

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
  void Ds_Set_Fill_color(std::uint32_t colour);    // brush1.lbColor
  void Ds_Set_stroke_color(std::uint32_t colour);  // couleur_pinceau
  void Ds_de_cette_couleur(std::uint32_t colour);  // couleur_pinceau and brush1.lbColor
  void Ds_Set_transparence(std::int32_t t);        // 0..255
  void Ds_Close_path();                            // Add_poly
  void Ds_Calcul();                                // computes the path
  // Computes the path and adds it to the layer; no path is then under
  // construction.
  void Ds_Add_ce_chemin();

  node* Clone() override;

 private:
  std::unique_ptr<Tforme_dessin> chemin_;
};
