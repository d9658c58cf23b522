#pragma once
// The path `elementlist`: the ordered list of nodes (model/noeuds_chemin.h)
// that outlines a path shape, a stroke-font glyph and the temporary
// outlines of many commands; with the two node kinds every path uses, the
// straight segment `ligneNode` and the closing node `polyNode`.
//
// Node coordinates are twips relative to the owning shape's origin; by
// convention the first node is a move node at (0, 0) and every closing
// node lies at (0, 0). Operations that work at document positions take the
// origin (ox, oy). The list owns its nodes and does not enforce the
// conventions. Painting, transformations, dimensions and writers of paths
// are further operations of the same class, given by the path painters.

#include <cstdint>  // int32_t, uint16_t
#include <string>
#include <vector>

#include "model/noeuds_chemin.h"  // TestNode
#include "model/u_object.h"       // metalist

class TForme;
class tforme_color;
class node_tree_objet;
enum type_paver_grouper : std::int32_t;      // model/trectangle.h
enum TR_Transparent_Methode : std::int32_t;  // model/o_tabpt_figures.h
enum type_mode_guide : std::int32_t;         // model/font_ob2_cotation.h
class o_listtabpt;
class TCalque;
class TStream;
class TPostScript;
class TAI_Stream;
class TDXF_File;
class TpovStream;
class THtmStream;
class TStream_scribus;
class TInkscapeStream;
class TProcessing_Stream;
struct Trec_Relief;
enum PTStyle : std::int32_t;  // foundation/u_fast_bitmap_db.h
struct T_forme_cotation;
struct LOGFONTA;
struct TRec_tansfert_Motif_plume;
struct Trec_Relief;
class Tforme_dessin;

// A straight segment from the current point to the node.
class ligneNode : public TestNode {
 public:
  using TestNode::TestNode;
  void echelle() override;
  const TNode_kind& kind() const override;
  node* Clone() override { return new ligneNode(x, y); }
  HCURSOR Getcursor() override;
};

// Closes the contour back to its first point; its own point plays no part
// (paths write it at 0,0). Never shown, never hit, never numbered.
class polyNode : public TestNode {
 public:
  using TestNode::TestNode;
  void echelle() override;
  const TNode_kind& kind() const override;
  node* Clone() override { return new polyNode(x, y); }
  void paint(HDC, std::int32_t, std::int32_t, std::int32_t) override {}
  void numero(HDC, std::int32_t, std::int32_t, std::int32_t) override {}
  void text_index(Gdiplus::Graphics*, std::int32_t, std::int32_t, double, std::int32_t, Gdiplus::Font*) override {}
  void rozo(Gdiplus::Graphics*, std::int32_t, std::int32_t, double, bool, COLORREF, std::int32_t, TDFilet) override {}
  void zorid(Tdbbitmap*, std::int32_t, std::int32_t, double, const TRect&, bool) override {}
  bool Sur(const TPoint&) override { return false; }
  bool is_Afficher_les_numeros(std::int32_t, elementlist*) override { return false; }
};

// The path: an owning, ordered list of TestNode items, indexed from 0.
class elementlist : public metalist {
 public:
  elementlist() = default;

  // The node at index, nullptr outside the range or for another item.
  TestNode* noeud(std::int32_t index) const;

  // ---- construction: each appends one new node
  void add_point_zero();                            // pointNode (0, 0)
  void add_point(std::int32_t x, std::int32_t y);   // pointNode
  void Add_un_point(const TPoint& p);               // ligneNode at p, unchanged
  void add_ligne(std::int32_t x, std::int32_t y);   // ligneNode
  void add_spline(std::int32_t x, std::int32_t y);  // splineNode
  void add_Bezier(std::int32_t x, std::int32_t y);  // BezierNode
  void add_circum(std::int32_t x, std::int32_t y);  // cercleNode through (x, y) about the current centre
  void add_cercle(std::int32_t r);                  // cercleNode (r, 0): radius r about (0, 0)
  void add_poly();                                  // polyNode (0, 0)
  void fermer() { add_poly(); }                     // closes the current contour
  // The commands that turn segments into curves: all three append a
  // splineNode.
  void add_point_z(std::int32_t x, std::int32_t y);
  void add_ligne_z(std::int32_t x, std::int32_t y);
  void add_spline_z(std::int32_t x, std::int32_t y);

  // ---- copying and names
  // A new path of the nodes' clones, names kept.
  node* Clone() override;
  std::string Listage() override { return "liste des points"; }
  // The node at index takes source's name (nothing when either is absent).
  void Set_name(std::int32_t index, const TestNode* source);
  // Set_name(index, other's node at index).
  void Recopy_le_nom(std::int32_t index, const elementlist* other);
  void Supprimer_les_noms_relationnelles();
  bool Contient_des_noms_dans_les_nodes() const;

  // ---- flattening: every node's echelle, in order. The caller resets the
  // flattening state first and ends the curve runs after
  // (preparer_aplatissement, terminer_aplatissement).
  void Affiche();

  // ---- geometry, in place
  void resize(double fx, double fy);  // round(x * fx), round(y * fy)
  void Resize3d(double fx, double fy, double fz);
  // The first node's point goes to (ox, oy) and becomes (0, 0); the later
  // nodes but closing nodes move by (-ox, -oy).
  void Deplace_pour_zero(std::int32_t& ox, std::int32_t& oy);
  // The nodes' box, closing nodes included; (2147483647, 2147483647,
  // -2147483647, -2147483647) for an empty path.
  void get_dimension_exterieur(TRect& r) const;
  // Moves every node so that the box starts at (0, 0).
  void recaler_contre_zero();
  // Removes the one before the last when the last two are closing nodes.
  void Retirer_si_deux_poly_sont_succesif();

  // ---- queries
  std::int32_t count_poly() const;  // closing nodes
  std::uint16_t compte_nb_point_fermeture() const { return std::uint16_t(count_poly()); }
  bool is_assembler() const { return count_poly() > 1; }  // several closed contours
  bool is_fermer() const;
  bool que_des_lignes() const;  // only line and move nodes (true when empty)

  // ---- hit tests
  // The last node whose marker holds p (node coordinates), or nullptr.
  TestNode* Sur_lequel(const TPoint& p) const;
  // Distance from p (node coordinates) to the nearest line through two
  // consecutive nodes whose extent along one axis holds p.
  bool is_selection_concentrique(const TPoint& p, std::int32_t& distance) const;
  // Within `tolerance` of a straight segment between consecutive nodes
  // taken at (ox + x, oy + y); p is a document point.
  bool Ray_trace(const TPoint& p, std::int32_t ox, std::int32_t oy, double& distance, double tolerance) const;

  // ---- transformations in place (font_ob2_transformations.cpp). The
  // operations at document positions take the origin; the caller
  // recomputes its shape afterwards.
  // Every node turned about (cx, cy) by angle (radians, counter-clockwise
  // on screen); (x0, y0) the old origin, (x1, y1) the new one.
  bool rotation(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t cx, std::int32_t cy,
                double angle);
  // Roll (about the vertical axis through the middle) and pitch (about the
  // horizontal one) with a perspective term; the origin is updated. False,
  // nothing changed, when the path holds a quarter node or is flat within
  // one twip across the axis (the perspective term would be 0 / 0).
  bool roulis(std::int32_t& x, std::int32_t& y, double angle, double tilt);
  bool tangage(std::int32_t& x, std::int32_t& y, double angle, double tilt);
  // Every node but the first mirrored through the origin's axes (x negated
  // for gp_symetrie_horizontal, y otherwise); quarter nodes change turning
  // direction. The three integers are not used.
  void symetrie(type_paver_grouper kind, std::int32_t axis, std::int32_t x, std::int32_t y);
  void Inverse();  // every y negated
  // The current matrix (model/matriciel.h) applied to every node but
  // move and closing nodes, at document positions.
  void Appliquer_ce_calcul_matriciel(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
  // target[i] := this[i] blended with other[i] at step / total; nothing
  // unless the three counts are equal.
  void Degrader_forme(const elementlist& other, elementlist& target, std::int32_t step, std::int32_t total) const;
  // A two-node path becomes a closed triangle pointed at the origin, 36
  // degrees wide, its base at the former line's length.
  void Replace_ligne_pointe();
  bool is_ellipse_or_quartier() const;
  // Bending octant 0..7 of a curve node between two curve nodes; -1 otherwise.
  std::int32_t sur_spline(const node* n) const;
  bool Check_Pt_control_egal(const elementlist& other) const;

  // ---- measures and derived outlines (font_ob2_analyse.cpp)
  // A band one twip wide along the polyline through the nodes; the caller
  // deletes it.
  HRGN Get_region(std::int32_t x, std::int32_t y) const;
  std::int32_t cherche_longeur() const;  // first node to last node, rounded
  // Area of the straight polygon through the nodes (64-bit products).
  double calcul_surface(std::int32_t x, std::int32_t y) const;
  double Calcul_perimetre() const;  // sum of the straight node distances
  void Determiner_le_millieu_de_l_ensemble(std::int32_t x, std::int32_t y, TPoint& centre) const;
  // Marks (TD3Point) of the smallest approach of each point array of
  // `other` to this path; returns the smallest distance found, which the
  // distance argument also takes when smaller.
  double Indiquer_la_distance_mini_d_approche(std::int32_t x, std::int32_t y, metalist* marks, TForme* other,
                                              double& distance, T2DPOINT& point) const;
  // Alignment marks (Tdeux_point) between the nodes and the probe (px, py).
  void Cherche_correspondance(std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py, metalist* marks) const;
  // The first named node, in `n`; false when none is named.
  bool Node_name_egal_false(TestNode*& n) const;
  // `steps` glowing copies of the outline, offset by up to `width`, added
  // to the layer (a TCalque) with growing transparency.
  void Ajouter_chemin_lumineux(std::int32_t x, std::int32_t y, std::int32_t steps, std::int32_t width, bool& done,
                               metalist* layer, TR_Transparent_Methode method, std::uint32_t colour,
                               bool perpendicular_ends) const;
  // Every inner corner cut at distance `size` on both sides.
  void Ajouter_bizeau(std::int32_t size, bool curved);
  // `count` copies of each segment shifted along `angle` (degrees) up to
  // `length`, fading out, added to target.
  void Genere_des_rayons(std::int32_t x, std::int32_t y, metalist* target, std::int32_t angle, std::int32_t length,
                         std::int32_t count, tforme_color* style, std::uint32_t colour, bool use_stops, bool blend1,
                         bool blend2) const;
  // The path's entries under `parent`: its figure when it has one or two
  // nodes (`recognised` set for a point or a segment), the group
  // "éléments" with every node's kind, name and document position in the
  // display unit, and with `with_angles` the group of angles between
  // consecutive nodes; `expand` opens the last group made.
  void Tree_enum(node_tree_objet* tree, node_tree::entry parent, std::int32_t x, std::int32_t y, std::int32_t number,
                 bool& recognised, const std::string& name, bool expand, bool with_angles) const;
  using metalist::Tree_enum;
  bool Genere_vecteur_pour_relier_au_centre_de_graviter(std::int32_t x, std::int32_t y, metalist* target,
                                                        std::uint32_t colour, bool flag) const;

  // ---- annotations (font_ob2_cotation.cpp), at document positions
  // The dimension outline of the path with origin (x, y) into `list`: the
  // end pictures of `cotation`, ticks, length texts, frames and
  // tolerances. Nothing without the flattening buffer.
  void Cotation(std::int32_t x, std::int32_t y, o_listtabpt* list, const T_forme_cotation& cotation,
                std::uint32_t couleur_ligne, std::uint32_t couleur_texte, bool symbole_dessous) const;
  // An arc, two small arrow heads and the angle's text (degrees, grades or
  // fractions of Pi) at every vertex, `distance` twips from it.
  void Indiquer_les_angles(std::int32_t x, std::int32_t y, o_listtabpt* list, double distance,
                           double angle_des_fleches, const LOGFONTA& logfont, bool degre, bool grade,
                           std::uint32_t couleur_cotation, std::uint32_t couleur_des_textes) const;
  // Two guides of the drawing window across the first segment at its ends.
  void Creer_Guide_orthogonaux(std::int32_t x, std::int32_t y) const;
  // Guides of `window` through the nodes, by mode; the status line tells
  // how many.
  void Creer_Guide_sur_object(HWND window, std::int32_t x, std::int32_t y, type_mode_guide mode) const;
  // n ticks of half-length h1 along every segment, and m ticks of
  // half-length h2 between two of them, as new path shapes of the layer.
  void Ajouter_des_graduations(std::int32_t x, std::int32_t y, TCalque* layer, std::int32_t n, double h1,
                               std::int32_t m, double h2) const;
  // The node points in a new table (the caller delete[]s it); size in bytes.
  void Fait_un_tableau_avec_ligne(std::int32_t& size, T2DPOINT*& table) const;

  // ---- native text forms (font_ob2_ecriture.cpp)
  // "Elements:", every node's line, ":end".
  void export_ato(TStream* stream);
  // One compact line: prefix, the origin, then nodes 1 .. count ("x;y",
  // ";" between them; a closing node writes the trailer only). The trailer
  // is "}" + colour "=" width + *fill_text ["@" name] with a fill text,
  // "}" without one (fill_text nullptr). Nothing for a negative count.
  void exporter_les_segments(TStream* stream, const std::string& prefixe, std::int32_t count,
                             const std::string* fill_text, const std::string& name, std::uint32_t couleur,
                             std::int32_t largeur, std::int32_t ox, std::int32_t oy) const;
  // The same with the first pair the origin plus node 0.
  void exporter_les_segments_relatif(TStream* stream, const std::string& prefixe, std::int32_t count,
                                     const std::string* fill_text, const std::string& name,
                                     std::uint32_t couleur, std::int32_t largeur, std::int32_t ox,
                                     std::int32_t oy) const;
  // Every node has a letter of the mixed line (true for an empty path).
  bool is_contenir_ces_elements_seulement_point_move_ligne_spline_quadra_bezier_arc_quart_cercle_diametre_poly() const;
  // "Mix{" letter + point per node, "}" colour ":" fill "/" width.
  void exporter_les_mixtes(TStream* stream, std::int32_t ox, std::int32_t oy, std::uint32_t couleur,
                           std::uint32_t couleur_fond, std::int32_t largeur) const;
  // "<elements>", every node's XML element, "</elements>".
  void Out_xml(TStream* stream);

  // ---- print and CAD writers (font_ob2_export_cad.cpp); (dx, dy) is the
  // shape's origin.
  // Pen-down list after the caller's "PU" and origin; y turned upward
  // from the page's bottom edge; relative by rec_hpgl.
  void hpgl_out(TStream* f, std::int32_t dx, std::int32_t dy, const TRect& page) const;
  // Polyline, or the cross of a one-node path.
  void Postscript_out(TPostScript* ps, std::int32_t dx, std::int32_t dy) const;
  // Bezier curves; true when the last node closes the path.
  bool Postscript_out_bezier(TPostScript* ps, std::int32_t dx, std::int32_t dy) const;
  void Postscript_out_xara_ligne(TPostScript* ps, std::int32_t dx, std::int32_t dy) const;
  void Postscript_out_xara(TPostScript* ps, std::int32_t dx, std::int32_t dy) const;
  void save_epsai(TAI_Stream* ai, std::int32_t dx, std::int32_t dy, std::uint32_t couleur) const;
  void DXF_out(TDXF_File* dxf, std::int32_t dx, std::int32_t dy, std::uint32_t couleur, std::uint16_t style) const;
  void Dxf_point_de_croix(TDXF_File* dxf, std::int32_t dx, std::int32_t dy, std::uint32_t couleur,
                          std::uint16_t style) const;
  // Cylinders (and walls between the stream's two heights) at the shape's
  // origin; nothing for line styles 3 and 4.
  void Export_POV(TpovStream* pov, TForme* forme, std::int32_t largeur, std::uint32_t couleur,
                  const std::string& texture) const;
  void Export_POV_relief(TpovStream* pov, TForme* forme) const;
  // One VML shape per segment.
  void Save_VML(TStream* stream, std::int32_t dx, std::int32_t dy, std::int32_t largeur_page,
                std::int32_t hauteur_page, std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu,
                std::int32_t epaisseur) const;
  // One Scribus page object (PTYPE 7) over `cadre`.
  void Scribus_out(TStream_scribus* s, std::int32_t dx, std::int32_t dy, const TRect& cadre, std::uint32_t couleur,
                   std::uint32_t couleur_fond, std::int32_t epaisseur, PTStyle caps, std::int32_t style_line,
                   std::int32_t alpha) const;
  void Reality_virtuel(TStream* f, std::int32_t epaisseur, std::uint32_t couleur, std::int32_t dx,
                       std::int32_t dy) const;
  // GL lines through the three entry points below; nothing while unbound.
  void Show_OpenGL(std::int32_t dx, std::int32_t dy, std::int32_t unused, std::int32_t z) const;

  // ---- vector and web writers (font_ob2_export_web.cpp)
  void save_inkscape(TInkscapeStream* s, std::int32_t dx, std::int32_t dy, double largeur, std::uint32_t couleur,
                     std::int32_t alpha, const std::string& name, std::int32_t style_line, PTStyle caps) const;
  void Save_inkscape_que_des_beziers(TInkscapeStream* s, std::int32_t dx, std::int32_t dy, std::int32_t largeur,
                                     std::uint32_t couleur, std::uint32_t couleur_fond, std::int32_t alpha,
                                     std::int32_t alpha_trait, const std::string& name, std::int32_t style_line,
                                     bool rempli,
                                     PTStyle caps) const;
  void Save_inkscape_un_cercle(TInkscapeStream* s, std::int32_t dx, std::int32_t dy, double largeur,
                               std::uint32_t couleur, std::uint32_t couleur_fond, std::int32_t alpha,
                               std::int32_t alpha_trait, const std::string& name, std::int32_t style_line,
                               bool rempli) const;
  void Out_xaml(std::int32_t dx, std::int32_t dy, tforme_color* forme, TStream* f, std::int32_t& counter) const;
  void Save_Processing_File(TProcessing_Stream* s, std::int32_t dx, std::int32_t dy, std::uint32_t couleur) const;
  void Out_graphity_aime_elle(TStream* f, std::int32_t dx, std::int32_t dy, std::int32_t unused,
                              std::uint32_t couleur, const TRect& cadre) const;
  void Out_inkml(TStream* f, std::int32_t dx, std::int32_t dy) const;
  void Out_canvas(TStream* f, const TPoint& page_origin, const Point2D& scale, std::int32_t dx, std::int32_t dy,
                  std::uint32_t couleur, std::int32_t alpha, std::int32_t largeur) const;
  // The nodes through the companion library's path entry points.
  void File_derodez() const;
  // ---- painting from the nodes (font_ob2_gdi.cpp, font_ob2_gdiplus.cpp,
  // font_ob2_zorid.cpp). (ox, oy) is the shape's origin; GDI draws in the
  // dc's twips, GDI+ divides by z, the own renderer divides by z and
  // subtracts its view origin. The selection overlays draw nothing while
  // the control points are hidden.
  // GDI markers (mode: -1 or -2 kind colours, else that colour), numbers
  // and chevrons; size (twips) scales the chevrons.
  void Paint(HDC dc, std::int32_t ox, std::int32_t oy, std::int32_t mode, std::int32_t size);
  // Invalidates what Paint drew.
  void Unpaint(HWND window, HDC dc, std::int32_t ox, std::int32_t oy);
  // GDI stroke of the straight segments with the dc's current pen, the
  // dash styles 101..104, the hollow style 6 and the ring ends.
  void trace_les_lignes(HDC dc, std::int32_t ox, std::int32_t oy, const tforme_color& forme);
  // The pen motif along the segments; true when it drew.
  bool Paint_motif_de_la_plume(HDC dc, std::int32_t dx, std::int32_t dy, std::int32_t largeur,
                               const TRec_tansfert_Motif_plume& motif) const;
  bool Rozo_motif_de_la_plume(Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy, std::int32_t largeur,
                              float scale, const TRec_tansfert_Motif_plume& motif) const;
  // GDI+ markers (thinned on long paths), numbers and chevrons; the marker
  // under the mouse is filled orange.
  void rozo_selection(HDC dc, Gdiplus::Graphics* g, std::int32_t ox, std::int32_t oy, std::int32_t size, float z,
                      bool use_colour);
  // GDI+ middle tick of a one-segment path / middle marks of every segment.
  void Rozo_center_ligne(std::int32_t ox, std::int32_t oy, Gdiplus::Graphics* g, float z) const;
  void Rozo_center_position(std::int32_t ox, std::int32_t oy, Gdiplus::Graphics* g, float z) const;
  // GDI+ stroke of the straight segments: pencil styles, second pass,
  // caps and joins, dash and variable width, styles 6 and 101..104, node
  // and segment circles, direction markers. fil: one device unit in
  // `couleur`; par_couleur: `couleur` at the shape's width.
  void rozo_les_lignes(Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy, const tforme_color& forme,
                       float scale, bool par_couleur, std::uint32_t couleur, bool fil) const;
  void rozo_crayonner(Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy, const tforme_color& forme,
                      float scale) const;
  void Rozo_une_marque_de_directionnelle(Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy,
                                         const tforme_color& forme, float scale) const;
  // The relief of the segments toward the vanishing point of `cadre`
  // (GDI, and into a metafile being recorded).
  void trace_relief(HDC dc, std::int32_t dx, std::int32_t dy, const Trec_Relief& relief, const TRect& cadre) const;
  // The same facets written as SVG (built on the screen's device context).
  void Save_inkscape_trace_relief(TInkscapeStream* s, std::int32_t dx, std::int32_t dy, const Trec_Relief& relief,
                                  const TRect& cadre) const;
  void trace_meta_relief(HDC dc, HDC reference, std::int32_t dx, std::int32_t dy, const Trec_Relief& relief,
                         const TRect& cadre) const;
  // The names of named nodes, each position once per paint of the drawing
  // (nothing outside a paint): GDI in twips (scale unused) / GDI+, the
  // font height divided by scale.
  void Print_le_nom_des_points(HDC dc, std::int32_t dx, std::int32_t dy, double scale);
  void Afficher_le_nom_des_points(HDC dc, Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy, double scale);
  // Node-position crosses by the drawing window's switches.
  void Afficher_les_points_de_tous(HDC dc, std::int32_t dx, std::int32_t dy);
  void Afficher_les_points_de_tous_gr_zoom(Gdiplus::Graphics* g, std::int32_t dx, std::int32_t dy, float zoom);
  void Diagonales_des_points(HDC dc, std::int32_t dx, std::int32_t dy);
  // Own-renderer markers (coincident ones once).
  void Zorid_dessine_point_controle(Tdbbitmap* bitmap, std::int32_t ox, std::int32_t oy, float z, const TRect& clip,
                                    bool disc);
  // Own-renderer stroke of the straight segments of `forme`, at its origin.
  void Orvele(const Tforme_dessin& forme, Tdbbitmap* bitmap, double z, const TRect& clip) const;
};

// Which entries of a list whose last index is b the GDI+ overlays show:
// all up to 67 entries, then fewer and fewer (markers and numbers /
// chevrons).
bool entree_montree(std::int32_t i, std::int32_t b);
bool chevron_montre(std::int32_t i, std::int32_t b);

// A node number as the selection overlays write it: the number and the
// node's document position.
struct Numero_de_noeud {
  std::int32_t numero;
  TPoint position;
};
// The numbers GDI (first met, highest index, kept of coincident nodes) and
// GDI+ (the lowest index kept) write on a path at origin (ox, oy).
std::vector<Numero_de_noeud> numeros_gdi(const elementlist& path, std::int32_t ox, std::int32_t oy);
std::vector<Numero_de_noeud> numeros_gdiplus(const elementlist& path, std::int32_t ox, std::int32_t oy);

// Applies the current matrix to one document point.
void Applique_le_calcul_matriciel_pour_ce_point(std::int32_t& x, std::int32_t& y);

// The OpenGL entry points Show_OpenGL draws through (begin a GL_LINES
// primitive, one vertex, end it). Nothing binds them: null, and the
// operation does nothing while any is null.
extern void (*zizire_gl_begin_lines)();
extern void (*zizire_gl_vertex3f)(float x, float y, float z);
extern void (*zizire_gl_end)();
