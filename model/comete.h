#pragma once
// The comet `Tforme_comete`: a spray of small pictures (circles, triangles,
// diamonds, squares) strewn at random around the points of a dragged
// stroke. The element keeps the stroke's points and the spray parameters;
// every recompute draws the whole spray anew into the point arrays, which
// then paint, hit-test and export like any point-array element. With the
// progress switch the spread, the count and the size go from their start
// values to their end values along the stroke. The spray is never stored.

#include <cstdint>  // int32_t, uint8_t
#include <memory>   // unique_ptr

#include "model/tforme_tab.h"  // tforme_tab

// The picture of a comet.
enum TDFCom : std::uint8_t {
  TDFCom_cercle = 0,
  TDFCom_Triangle = 1,
  TDFCom_Losange = 2,
  TDFCom_Carre = 3,
  TDFCom_multi = 4,  // each picture one of the four at random
};

struct Trec_forme_comete {
  TDFCom forme_point = TDFCom_cercle;
  bool progress_angle_libre = false;  // each picture turned by its own random angle
  bool progress_valide = false;       // start values to end values along the points
  std::int32_t rayon_debut = 0;       // spread radius, twips
  std::int32_t rayon_fin = 0;
  std::int32_t nb_debut = 0;          // pictures around one point
  std::int32_t nb_fin = 0;
  std::int32_t rayon_element_debut = 0;  // picture size, twips
  std::int32_t rayon_element_fin = 0;
};

class Tforme_comete : public tforme_tab {
 public:
  // At (0, 0), no points, the current comet settings (getset_comete(true)),
  // stroke width 0, open pictures.
  Tforme_comete();
  // The point-array copy with a copy of the points, the parameters and
  // the close switch.
  Tforme_comete(const Tforme_comete& other);
  ~Tforme_comete() override;

  std::unique_ptr<metalist> col_point;  // TDPoint, in drag order
  Trec_forme_comete rec_forme_comete;
  bool bool_close_the_dot = false;  // filled contours rather than open outlines

  // take: the parameters from ppr.Rec_comete (tenths of a millimetre), then
  // calcul; otherwise ppr.Rec_comete from the parameters, no recompute.
  void getset_comete(bool take);
  // One picture at p into the point arrays.
  void dessine_comete_element(const TPoint& p, std::int32_t size);

  // "comete{", the points, the parameters, the style and the arrays, "}".
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  // The binary form has no records of a comet's own: its native text block
  // travels whole, as one opening record (2600) and one byte string (2601),
  // so that comets survive ".bio" files and the undo history.
  void Export_ato_binaire(node* target) override;
  node* Clone() override { return new Tforme_comete(*this); }
  // The arrays and the points; the spray stays as it is.
  void deplace(std::int32_t dx, std::int32_t dy) override;
  bool Is_selection(const TPoint& p, double& distance) override;
  // A new spray at random positions.
  void calcul() override;
  // Points scaled, radii and sizes by the mean factor; a new spray.
  void resize(const tresize& r) override;
  // Empty only without points: a comet whose spray drew no picture (a
  // count of 0, or not computed yet) has no frame but holds its stroke.
  bool vide() override;
  // The arrays in the VML display mode only.
  void Save_VML(TStream* html, std::int32_t display_mode, std::int32_t writing_mode, std::int32_t tag_mode,
                Barre_Tempo* progress) override;
};
