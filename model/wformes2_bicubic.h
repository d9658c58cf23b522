#pragma once
// The bicubic patch `tforme_bicubic`: a 4 x 4 grid of control points shown
// as a mesh of eight cubic Bézier curves, as its filled outline, or filled
// with a gradient between four corner colours (wformes2_bicubic*.cpp).

#include <cstdint>
#include <memory>
#include <string>

#include "model/wformes.h"  // TForme

class Tforme_dessin;

// How the 3-D object command makes a patch.
enum TCTF : std::int32_t {
  TCTF_none = 0,
  TCTF_plan = 1,
  TNoQ1, TNoQ2, TNoQ3, TNoQ4, TNoQ5, TNoQ6, TNoQ7, TNoQ8  // 2 .. 9: the quarter
};

class tforme_bicubic : public TForme {
 public:
  // An empty patch (all points at 0) for the readers.
  tforme_bicubic();
  // The plane or the quarter, moved by (5000, 5000) unless TCTF_none.
  explicit tforme_bicubic(TCTF kind);

  // tableau[i][j], i and j 1 .. 4 (index 0 unused).
  T2DPOINT tableau[5][5]{};
  T2DPOINT clone_tableau[5][5]{};
  bool remplir = false;
  bool bool_quatre_couleur = false;
  std::uint32_t les_quatre_couleur[5] = {0, 0x0000FF, 0x00FF00, 0x099CFB, 0x00FFFF};
  bool check_HLS = false;

  void Initialisation_plan();
  void initialisation_quartier();
  void Agrandir_par(std::int32_t k);
  // The closed outline E1, E4, E2 backwards, E3 backwards (caller owns).
  Tforme_dessin* Create_forme_limitrophes() const;
  // The edge curve k (1 .. 4) as a flattened path shape (caller owns).
  Tforme_dessin* courbe_de_bord(int k) const;
  // The colour at fractions p1 / q1 (rows) and p2 / q2 (columns).
  void Get_color_deg_4(std::uint32_t& out, double p1, double p2, double q2, double q1) const;
  // The guides through fourteen control points.
  void ajouter_des_guides();
  static void Simplification_pour_tenir_dans_le_cadre(Tforme_dessin* courbe, Tforme_dessin* cadre,
                                                      std::unique_ptr<Tforme_dessin>& polyligne);

  // ---- overrides
  node* Clone() override;
  void Recherche_espace() override;
  void calcul() override {}
  // Empty when the control points all coincide, whatever the frame says:
  // a patch inserted before its frame is computed holds its points.
  bool vide() override;
  void deplace(std::int32_t dx, std::int32_t dy) override;
  void resize(const tresize& r) override;
  void Resize3d(double x, double y, double z) override;
  // Every control point about `value` (x for gp_symetrie_horizontal, y
  // otherwise), wrapping as the point arrays do: twice gives it back exactly.
  void symetrie(type_paver_grouper kind, std::int32_t value) override;
  void Preparer_un_redimmensionnement() override;
  void Finalisation_du_redimmensionnement() override;
  tsur Sur_selection(const TPoint& p, enum_outils tool, double& distance) override;
  tsur Sur_selection_avec_vue_selon_3d(const T2DPOINT& p, T3DShow view) override { return TSur_rien; }
  void paint(HDC dc, TRect* clip) override;
  using TForme::paint;
  void _paint(HDC dc, TRect* clip) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override;
  void _rozo(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force, std::uint32_t colour) override;
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  void Paint_selection(HDC dc, enum_outils tool, bool frame) override;
  void Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille, bool frame) override;
  void Show_3d(HDC dc, T3DShow view, std::int32_t radius, bool cross) override;
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool detail, std::int32_t count, bool flag,
                 std::int32_t number) override;
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  void Export_ato_binaire(node* target) override;
  void Export_POV(TpovStream* pov) override;
  // SVG says no mesh of cells: the patch goes as the picture the window
  // paints, in a file beside the SVG.
  void save_inkscape_svg(TInkscapeStream* svg) override;

  // The fills.
  void _paint_forme_remplit(HDC dc, TRect* clip);
  void _rozo_forme_remplit(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom);
  void paint_forme_quatre_couleur(HDC dc);
  void rozo_forme_quatre_couleur(Gdiplus::Graphics* g, float zoom);
  void Zorid_forme_quatre_couleur(Tdbbitmap* bitmap, double scale);

 private:
  // Every one of the eight mesh curves, built in one reused path shape;
  // `interieure` for the curves of index 2 and 3.
  template <typename F>
  void pour_chaque_courbe(F f) const;
  // The grid of the four-colour fill: n, and G(r, c) as reals.
  template <typename F>
  void pour_chaque_cellule(bool entiers, F f) const;
};

// The control point the last Sur_selection found, read by the selection
// tool: (i, j), 1 .. 4.
extern std::int32_t bicubic_point_i, bicubic_point_j;
