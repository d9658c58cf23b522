#pragma once
// The general path shape `Tforme_dessin`: an absolute origin (x, y) and a
// path (`elementlist`) whose nodes are offsets from that origin. The
// drawing tools, importers, generators and constructions all build one,
// append nodes and call `calcul`, which rebuilds the frame and decides
// whether the shape keeps flattened point arrays (`listtabpt`): an open
// polyline of move and line nodes without effects keeps none and is
// painted, hit and written from its nodes.
//
// Conventions: the first node is a move node at (0, 0) (the constructor
// makes it); a closed contour ends with a closing node at (0, 0); several
// closing nodes mean an assembled path of several contours.
//
// Sources, by concern:
//   tforme_dessin.cpp                 creation, path building, close state,
//                                     listing, clone, calcul, flattening and
//                                     the automatic mirror image
//   tforme_dessin_fleches.cpp         the two arrow strokes
//   tforme_dessin_reconnaissance.cpp  which figure the path is
//   tforme_dessin_geometrie.cpp       measures, moves, resizes, rotations,
//                                     mirrors, node deletion, joining and
//                                     splitting, style setters, attributes
//   tforme_dessin_conversions.cpp     Bezier, quarter and stop-sign forms,
//                                     Koch and bird steps, quick arrow,
//                                     forwarded effect commands
//   tforme_dessin_hit.cpp             hit tests, region, ray, approach,
//                                     fill by a click, generated fillings
// Lengths are twips.

#include <cstdint>  // int32_t
#include <memory>   // unique_ptr
#include <string>
#include <vector>

#include "model/font_ob2.h"       // elementlist
#include "model/tforme_tab.h"     // tforme_tab
#include "model/tool_defaults.h"  // T_forme_cotation

class TCalque;
std::int32_t idistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);  // foundation/utile.h
// One tick of the ruler dimension: its distance from the start (twips)
// and its length value: 10 long (crosses the ruler), 3 middle, 2 short.
struct Graduation_de_reglette {
  double distance;
  std::int32_t valeur;
};
// The ticks of a ruler of `longueur` twips: every 1270/72 twips in the
// metric units, every 180 twips (1/8 inch) in inches.
std::vector<Graduation_de_reglette> graduations_de_reglette(std::int32_t longueur, bool pouces);

// The angle display at the vertices of a path.
struct T_forme_angle_cotation {
  bool degre = false;  // units shown
  bool grade = false;
  bool radian = false;
  std::int32_t distance = 0;           // of the mark from the vertex, twips
  std::int32_t angle_des_fleches = 0;  // arrow angle, degrees
  LOGFONTA logfont = {};               // font of the angle texts
  std::uint32_t couleur_cotation = 0;  // colour of the marks
  std::uint32_t couleur_des_textes_de_cotation = 0;
};

// The data of the path shape. Nothing creates one alone: every instance is
// a Tforme_dessin.
class Tforme_dessin_base : public tforme_tab {
 public:
  // Create(x, y): a path holding one move node at (0, 0), origin (x, y),
  // no dimension ends, angle texts in "Arial" without units.
  Tforme_dessin_base(std::int32_t x_, std::int32_t y_);
  ~Tforme_dessin_base() override;
  Tforme_dessin_base(const Tforme_dessin_base&) = delete;
  Tforme_dessin_base& operator=(const Tforme_dessin_base&) = delete;

  std::int32_t x = 0;  // origin, absolute twips
  std::int32_t y = 0;
  std::unique_ptr<elementlist> elements;        // the path; never nil after construction
  std::unique_ptr<elementlist> elements_clone;  // the path before an interactive resize
  T_forme_cotation cotation;                    // dimension state; debut = fin = 0: none
  T_forme_angle_cotation angle_cotation;
  // The outline is completed by its mirror image about the horizontal
  // line (vertical_auto) or the vertical line (horizontal_auto) through
  // the last drawn node; the mirrored nodes exist only while flattening.
  bool symetrie_vertical_auto = false;
  bool symetrie_horizontal_auto = false;
  bool bool_indiquer_les_angles = false;  // the angle of every vertex is shown
};

class Tforme_dessin : public Tforme_dessin_base {
 public:
  // Create(x, y): then the current dimension choice (get_cotation) and the
  // default tangent marks. The creator appends nodes and calls calcul.
  Tforme_dessin(std::int32_t x_, std::int32_t y_);
  // Create_color: the same with couleur_pinceau := colour.
  static Tforme_dessin* Create_color(std::int32_t x, std::int32_t y, std::uint32_t colour);
  // A closed circle of radius r centred on (x, y).
  static Tforme_dessin* create_ellipse(std::int32_t x, std::int32_t y, std::int32_t r);
  // The rectangle (x, y)-(x + w, y + h), drawn right, down, left, up; closed.
  static Tforme_dessin* create_rectangle(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  // A rounded rectangle from x to x + w + 2r and y to y + h + r: origin
  // (x + r, y), straight sides joined by four quarter nodes; closed.
  static Tforme_dessin* create_rectarond(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                                         std::int32_t r);

  std::int32_t x_clone = 0;  // origin before an interactive resize
  std::int32_t y_clone = 0;
  std::int32_t clone_cotation_taille = 0;  // cotation.cota_taille before it
  // The value a leader without end marks shows in place of its own length
  // (the arrow tool's leader says the diameter it points at); empty: none.
  // Kept with the shape and written with it: the text cannot be measured
  // again from the leader.
  std::string valeur_mesuree;
  // What the dimension texts say before the length they measure (the arrow
  // tool's diameter drawn inside a circle says "Ø="); empty: nothing. The
  // texts are rebuilt from the length at every recompute: the shape keeps
  // it and writes it with them.
  std::string prefixe_de_la_cote;

  // ---- accessors
  std::int32_t Get_x() override { return x; }
  std::int32_t Get_y() override { return y; }
  void Set_x(std::int32_t v) override { x = v; }
  void Set_y(std::int32_t v) override { y = v; }
  void Recherche_espace() override {}
  // Absolute position of the first node.
  std::int32_t Getx() const;
  std::int32_t Gety() const;
  elementlist* Get_elements() { return elements.get(); }
  elementlist* get_elements() override { return elements.get(); }

  // ---- path building (no recompute)
  void Add_poly();                    // a closing node
  void Add_spline(const TPoint& p);   // a spline node at p, already relative
  void Add_segment(const TPoint& p);  // a spline node at p - origin (p absolute)
  void Add_point(const TPoint& p);    // elementlist.Add_un_point(p), unchanged
  void Flush();                       // every node but the first removed
  // When fermable: a closing node, then calcul.
  void fermer_dessin() override;
  void close_this_path_if_open() override { fermer_dessin(); }
  void Close_this_path_if_open() { fermer_dessin(); }
  // A closed path of more than one node loses its final closing node and
  // its gradient (unless the gradient follows the path); keep_visible gives
  // a stroke of 1 to an outline without one; then calcul.
  void ouvrir_dessin(LongBool keep_visible) override;

  // A path takes no typed characters: a full stop beeps; always false.
  bool tape_syschar(twmsg* msg, bool flag, std::int32_t& reference, double zoom) override;

  // ---- close state and simple forms
  bool is_fermer() override;     // a closing node anywhere
  bool is_assembler() const;     // several contours
  bool ouvrable();               // closed, one contour
  bool fermable() override;
  bool deux_point_de_controle() const;
  bool une_ligne() const;        // two nodes, the second a line or curve node
  bool un_cercle() const;
  bool une_ellipse() const;
  bool un_cercle_remplit() const;
  bool une_ellipse_remplit() const;
  bool vide() override;

  // ---- listing and copy
  // "Dessin:" x ":" y " >" count " éléments " Fermer|Ouvert " " box "; ".
  std::string Listage() override;
  void Listage_Memo(std::uint16_t level, TStrings* memo) override;
  // A new shape at the origin with the pen, fills, gradient, effect records,
  // colour stops, a copy of the nodes and of `cotation`; then calcul.
  node* Clone() override;

  // ---- recompute (tforme_dessin.cpp)
  void calcul() override;
  // Builds the point arrays from the path (flattened, with the automatic
  // mirror image), then, with a start or end code, the dimension arrays
  // (Calcul_cotation, the dimensioning sources).
  void Calcul_fermer();
  // The first node at (0, 0), the origin moved by its old offset; then
  // calcul. Circles read their node as a radius vector from the origin.
  void detecter_et_modifier_le_centre_du_cercle_exorbiter();

  // ---- dimensioning (tforme_dessin_cotation.cpp): the exchange of the
  // dimension and angle settings with the current drawing attributes
  // (lengths in twips here, tenths of a millimetre there) and the
  // dimension outline built at recompute.
  void get_cotation() override;  // then calcul
  void set_cotation() override;
  void get_indiquer_angle() override;  // then calcul
  // *changed: true when the shape shows angles or stores its units.
  void set_indiquer_angle(bool* changed) override;
  // The dimension outline into the point arrays (created when missing):
  // along the flattened curve for the special marks on a curved path,
  // else elementlist::Cotation.
  void Calcul_cotation();
  // A shape without end marks that shows a measured value: its dimension
  // texts, built when missing, all say that value.
  void Poser_la_valeur_mesuree();
  // The text of the dimension, empty without point arrays.
  std::string Get_cotation_value() override;

  // ---- arrow strokes (tforme_dessin_fleches.cpp): the first point array
  // becomes a widening band ending in a head / a rigid arrow outline.
  void Calcul_Flecher();
  void Calcul_Flecher_Rigide();

  // ---- recognition (tforme_dessin_reconnaissance.cpp). False for an
  // absent path; the "test_si" family and is_it_a_convexe_polygone answer
  // -1 for true.
  bool is_avec_des_lignes() const;
  bool is_avec_des_splines() const;
  bool is_some_splines() const;
  bool is_some_quadra() const;
  bool is_avec_des_arc() const;
  bool is_avec_des_cercle_ou_des_arc() const;
  bool is_avec_des_ovales() const;
  LongBool test_si_contient_des_cercles() const;
  LongBool test_si_Quart_de_cercle() const;
  bool is_que_des_lignes() const;
  bool is_que_des_beziers_ou_des_lignes() const;
  bool is_avec_des_lignes_ou_des_splines() const;
  bool is_que_des_beziers() const;
  bool is_polygone() const;
  bool is_un_point() const;
  bool is_une_ligne() override;
  bool is_un_cercle() override;
  bool is_un_disque() override;
  LongBool test_si_cercle_ou_disque() const;
  bool is_un_diametre() override;
  bool is_cercle_concentrique() const;
  bool is_une_ellipse() const;
  LongBool test_si_ellipse() const;
  LongBool test_si_ellipse_pur() const;
  double get_rayon() override;
  LongBool test_si_rectangle() const;
  LongBool test_si_rectangle_meme_incliner() const;
  LongBool test_si_paralelogramme() const;
  // Moves the first node to (0, 0) first (Deplace_pour_zero), a change that stays.
  LongBool test_si_losange();
  LongBool test_si_carre();
  bool is_un_carre() override;
  bool is_rectangle(bool& losange, bool& carre, bool& parallelogramme) const;
  bool is_rectangle_orthogonale() const;
  // On success out_x, out_y receive the origin x and the origin y plus the radius.
  LongBool test_si_reactarond(std::int32_t& out_x, std::int32_t& out_y) const;
  bool is_triangle_isocele() const;
  bool is_triangle_equilateral() const;
  bool is_triangle_rectangle(double& hypotenuse) const;
  bool is_avec_un_angle_droit() const;
  LongBool is_it_a_convexe_polygone(bool& non_convexe);
  // "Rectangle", "Carré", "Losange", "Parallélogramme" or "quadrilatère".
  std::string Nom_du_quadrilatere() const;
  // The property-tree line "Cette sélection représente un " and that name.
  void Reconnaissance_abolue_des_figures_suivantes(node_tree_objet* tree, node_tree::entry parent) const;

  // ---- measures (tforme_dessin_geometrie.cpp)
  double calcul_rayon();
  double calcul_diametre();
  double calcul_surface() override;
  double calcul_perimetre();
  double Calcul_perimetre() override { return calcul_perimetre(); }
  double Obtenir_la_longeur_de_cette_ligne() const;

  // ---- geometry (recompute unless stated)
  void deplace(std::int32_t dx, std::int32_t dy) override;  // no recompute
  void resize(const tresize& r) override;
  void Resize3d(double sx, double sy, double sz) override;
  void Deplace_pour_zero();  // no recompute
  // About the centre, angle in degrees: a rotation deformation with point
  // arrays, else the nodes themselves turn.
  void do_rotation(HWND window, double angle, bool flag) override;
  // About (cx, cy), angle in radians, by the rotation tool's mode (in the
  // plane, pitch or roll); b1 skips the recompute of a plane rotation.
  bool do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool b1, bool b2) override;
  void symetrie(type_paver_grouper kind, std::int32_t axis) override;  // the point arrays only
  void symetrie_ligne(type_paver_grouper kind, std::int32_t axis);     // the nodes
  void Symetrie_ligne(type_paver_grouper kind, std::int32_t axis) override { symetrie_ligne(kind, axis); }
  void inverse() override;  // no recompute
  void Appliquer_ce_calcul_matriciel() override;
  void Deformation_elements(Tdeform* d);
  void Supprimer_les_deformations() override;

  // ---- nodes: joining, splitting, deleting
  bool assemble(Tforme_dessin* other);
  // `part` receives a new shape (owned by the caller).
  void desassemble(Tforme_dessin*& part);
  void CMDelete(const TPoint& p) override;
  TDPoint* sur_lequel(const TPoint& p) override;

  // ---- style and attributes
  void set_stroke_width(std::int32_t w) override;
  void Set_couleur_pinceau(std::uint32_t c) override;
  void set_epaisseur_seconde(std::int32_t w) override;
  void set_epaisseur_went(std::int32_t w) override;
  void Set_brush(std::uint32_t c) override;
  void Set_brush_seconde(std::uint32_t c) override;
  void Set_Avec_deuxieme_passage(LongBool on) override;
  void Set_transparent(std::uint8_t t) override;
  void Desactiver_tous_les_effets(LongBool recompute) override;
  void get_dess_attributs(TQA_Quelle_attributs which) override;
  void set_dess_attributs() override;
  void get_degrader(bool flag) override;
  void Appliquer_cette_texture(const std::string& name) override;
  void Afficher_chaque_segment(HWND window, metalist* list) override;

  // ---- interactive resize
  void Preparer_un_redimmensionnement() override;
  void Finalisation_du_redimmensionnement() override;

  // ---- hit tests (tforme_dessin_hit.cpp). T is the shape's tolerance
  // (Max_epaisseur, 220 at least); H the control-point half-side
  // demi_taille_point_controle.
  std::int32_t tolerance_de_selection() const;
  // The segment between nodes a and b (taken at the origin): an upright or
  // level one is hit within its box grown by 60 twips; a slanted one inside
  // the frame, within 2T of its line and on it at the 60-twip resolution.
  // d receives the distance from p to the line.
  bool sur_ligne_deux_node(const TestNode* a, const TestNode* b, const TPoint& p, double& d) const;
  // The first segment, confirmed by the box of all absolute nodes grown
  // by the 60-twip band.
  bool sur_ligne(const TPoint& p, double& d) const;
  bool sur_rectangle_point_of_bezier_spline(const TPoint& p) const;
  // A lone point within H of the origin; a line by sur_ligne; a circle
  // within max(2H, T) of its outline (a disc also inside); point arrays by
  // their own test; a polyline by its segments from the first node.
  bool Is_selection(const TPoint& p, double& distance) override;
  // The handles first, then TSur_total for a lone point, a segment or a
  // circle outline, TSur_point_ligne for a node (highlighted), TSur_courbe
  // for the point arrays; distance is the nearest node's for n > 2.
  tsur Sur_selection(const TPoint& p, enum_outils tool, double& distance) override;
  virtual bool sur_evider(const TPoint& p);  // in the hollowed part
  bool sur_evider_vtype(const TPoint& p);
  bool Is_selection_concentrique(const TPoint& p, std::int32_t& distance) override;
  std::int32_t Get_index_element(TDPoint* n) override;  // -1 for nil
  std::int32_t Sur_spline(TDPoint* n) override;         // bending octant, -1 for nil
  // The covered area (the caller deletes it); nil for a lone point.
  HRGN get_region() override;
  bool ray_trace(const TPoint& p, double& distance, metalist* hits) override;
  std::int32_t idistance(std::int32_t px, std::int32_t py) const;  // from the origin, rounded
  // The plane distance of foundation/utile.h, which the member would hide.
  static std::int32_t idistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return ::idistance(x1, y1, x2, y2);
  }
  bool identique(node* other) const;  // same origin and node points
  std::int32_t cherche_longeur() const;
  double cherche_angle() const;  // degrees, for a single segment; else 0
  // Only a closed path takes a fill colour by a click.
  bool set_painture(const TPoint& p, std::uint32_t colour, TRect& r) override;
  // The minimal approach to another shape; circles and discs to circles,
  // discs and lines get a mark (TD3Point) in list.
  double indiquer_la_distance_mini_d_approche(metalist* list, TForme* other, double& d, T2DPOINT& p) override;
  // forme is the box element, list the layer (a TCalque), command the count.
  void ORTF_menu(TForme* forme, metalist* list, std::int32_t command) override;
  // Ellipses c = 1..n of widths c*W/n and heights H*(n-c)/n around the
  // box's centre, added to the layer in rainbow colours; the count added.
  std::int32_t Inserer_des_ellipses(TForme* rc, TCalque* layer, std::int32_t n);
  // The box cut into n columns; every cell inside the shape gets a small
  // circle (kind 0) or square (kind 1) appended to target.
  void Fill_when_meet_it(std::int32_t n, bool& changed, std::int32_t kind, metalist* target, bool teinte,
                         bool luminosite);

  // ---- conversions (tforme_dessin_conversions.cpp); each recomputes.
  // The recognised form (oval, circle, disc, rounded rectangle, quarter
  // arcs, four-quarter ellipse, circles) into quarter or Bezier nodes; an
  // oval takes two calls to reach the Bezier form.
  void Convertir_en_bezier();
  void Convertir_cette_ellipse_en_quartier();
  // Origin moved to the circle's rightmost point; twelve Bezier nodes with
  // control points at half the radius.
  void Convertir_ce_cercle_en_bezier();
  void Convertir_des_cercles_en_bezier();
  void Convertir_en_bezier_rectarond();
  void Convertir_en_bezier_ellipse();
  void Convertir_en_bezier_generique();
  // One node of the generic conversion: a quarter arc after `precedent`
  // becomes one Bezier segment, any other node is copied with its name.
  void for_parcourt_node(TestNode* n, const TestNode*& precedent);
  // A rounded rectangle's corners cut straight: an octagon.
  void Convertir_en_panneau_stop();
  void Convertir_les_courbes_de_bezier_en_segment() override;
  // One Koch step (a bump of a third on every line; inverse flips it);
  // refused from 16000 nodes with "Trop de points à calculer.".
  void Flocon_van_kock(HWND owner, bool inverse);
  // The same with spline nodes; refused from 4000 nodes.
  void Flocon_vao_bird(HWND owner, bool inverse);
  // A single line becomes an arrow as long as itself.
  void S_Affecter_une_fleche(bool& changed);
  void Ajouter_bizeau(std::int32_t largeur, bool courbe);
  void Ajouter_chemin_lumineux(std::int32_t a, std::int32_t b, bool& done, metalist* layers,
                               TR_Transparent_Methode method, bool flag) override;
  void Genere_des_rayons(metalist* list, std::int32_t a, std::int32_t b, std::int32_t c, bool f1, bool f2,
                         bool f3) override;
  void Appliquer_un_gradian(bool& done, std::uint32_t colour) override;
  void Afficher_l_angle_de_chaque_segment() override;
  void Ne_plus_afficher_l_angle_de_chaque_segment() override;
  bool Supprimer_cotation() override;


  // ---- native writers (tforme_dessin_io.cpp)
  // The element: the full "rozo{" block when an effect is set, else one
  // compact line ("Mov{", "Poly{", "Disk{", "Cir{", "Mix{"), the "line{"
  // block or the plain "rozo{" block (the file-compatibility preference
  // forces the plain block). A failure sets `flag` and ends the block where
  // it happened.
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  // The compact line record (2800 .. 2800) for a two-node straight line
  // without effects, else the element (98, 1) .. (99, 0).
  void Export_ato_binaire(node* target) override;
  bool Export_ato_binaire_ligne(node* target);
  // The dimension keys, when a dimension end is set.
  void Export_ato_cotation(TStream* stream);
  // The angle marks' lines ("quotation angulary state=1" and the marks'
  // settings, or "state=0" without them).
  void Export_ato_angles(TStream* stream);
  // The two tab angles of a dimension with tabs, as reals.
  void Export_ato_taquets(TStream* stream);
  // Some node has a relational name.
  bool un_nom_aux_points_de_controles() const;
  // Some effect asks for the full element block.
  bool avec_des_effets_a_ecrire() const;
  // Whether the dimension block is written: an end mark, or a measured value.
  bool avec_une_cote_a_ecrire() const;
  // The form the text writer gives the path: the full block with its style,
  // a one-line form, the "line{" block or the plain "rozo{" block. The one
  // owner of that choice, for the writer and for the fields written after
  // the block.
  enum class Forme_texte { complete, Mov, Poly, Disk, Cir, Mix, line, rozo };
  Forme_texte forme_texte();
  // The same for a path whose written name (Nom_ecrit_en_texte) its
  // writer has made already: `nomme`, a name of its own.
  Forme_texte forme_texte(bool nomme);
  // Whether that form holds the fill colour ("Mov{", "Cir{" and "line{" hold
  // none).
  bool forme_texte_porte_le_fond();

  // ---- export writers (tforme_dessin_export.cpp): each leaves the shape
  // as it found it.
  void save_inkscape_svg(TInkscapeStream* svg) override;
  // The hand-over to the companion program; nothing for a path without
  // nodes. The shape's overridable hand-over is this one, so a path inside
  // a group goes over through the group's forwarding too.
  void file_derodez();
  void File_derodez() override { file_derodez(); }
  void Save_Processing_File(TProcessing_Stream* stream, Barre_Tempo* progress) override;
  void Out_xaml(TStream* f, std::int32_t& reference) override;
  void Out_xml(TStream* stream) override;
  void Out_graphity_aime_elle(TStream* stream, const TRect& frame) override;
  void Out_inkml(TStream* stream) override;
  void Out_canvas(TStream* stream, TPoint origin, Point2D scale) override;
  void save_epsai(TAI_Stream* ai) override;
  void Export_POV(TpovStream* pov) override;
  void hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) override;
  void Postscript_out(TPostScript* ps, std::int32_t mode) override;
  void Postscript_out_xara(TPostScript* ps) override;
  void DXF_out(TDXF_File* dxf) override;
  void DXF_out_relief(TDXF_File* dxf);
  void Save_VML(TStream* html, std::int32_t display_mode, std::int32_t writing_mode, std::int32_t tag_mode,
                Barre_Tempo* progress) override;
  void Scribus_out(TStream_scribus* s) override;
  void Reality_virtuel(TStream* f) override;
  // ---- rendering (tforme_dessin_draw.cpp). A shape with point arrays
  // paints through tforme_tab; a plain polyline from its nodes.
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  void Zorid_selection(Tdbbitmap* bitmap, const TRect& clip, float scale, bool flag) override;
  void Zorid_dessine_point_controle(Tdbbitmap* bitmap, const TRect& clip, float scale) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override;
  void _rozo(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force, std::uint32_t colour) override;
  void rozo_les_positions_des_points(HDC dc, Gdiplus::Graphics* g, float zoom) override;
  void Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille, bool frame) override;
  void Rozo_Tangent_de_bezier(Gdiplus::Graphics* g, float scale, LongBool flag) override;
  void Rozo_center_position(Gdiplus::Graphics* g, float scale) override;
  void _paint(HDC dc, TRect* clip) override;
  void Paint_selection(HDC dc, enum_outils tool, bool frame) override;
  void Paint_tangente(HDC dc) override;
  void paint_coin(HDC dc) override;
  void paint_deplacement(HDC dc) override;
  void plot(HDC dc) override;
  void paint_relief(HDC dc, TRect* r) override;
  void paint_meta_relief(HDC dc, HDC reference, TRect* r) override;
  // Own renderer: the hatching strokes, one pixel wide, in the rows of
  // clip / the tangent marks drawn with the shape.
  void Zorid_hachure(Tdbbitmap* bitmap, double scale, const TRect& clip);
  void Zorid_tangente(Tdbbitmap* bitmap, const TRect& clip, double scale);
  // The diagonals of a quadrilateral and a mark where they cross.
  void Paint_secante(HDC dc);
  // The ruler of the ruler dimension on a two-node path.
  void paint_reglette(HDC dc);
  // The mean of the node positions (close nodes included); the origin for
  // one node; false without a path.
  bool Obtenir_le_centre_hypothetique(TPoint& centre) const;
  // The point a single segment of a known equation reports (the centre of a
  // pure ellipse or of a circle, open or filled); false for any other path.
  bool Point_de_l_equation(TPoint& p) const;
  // The path rebuilt from its flattened points (model/o_tabpt_figures.h):
  // point nodes, hooks or spline haloes; the first point becomes the
  // origin, so the shape stays where it was. False without point arrays.
  bool Dessiner_des_crochets(std::int32_t genre);
  // The path is made of Bézier groups whose tangent marks are shown.
  bool avec_des_tangentes() const;

  // ---- property tree (tforme_dessin_tree.cpp): the header "Dessin", the
  // coordinates, size, dimension settings, colour name, area or perimeter
  // and the figure the path draws. The tree must be a node_tree_objet.
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool detail, std::int32_t count, bool flag,
                 std::int32_t number) override;
  // label " : 1" or " : 0" under the "Cotation" entry, the shape attached.
  void ajouter_cette_propriete(node_tree_objet* tree, node_tree::entry cotation_node, const std::string& label,
                               bool value);
 private:
  bool pas_fractal(HWND owner, bool inverse, std::int32_t limite, bool en_splines);
  bool test_du_cercle(const TPoint& p, std::int32_t tolerance, double& e) const;
  double avec_cette_forme(metalist* list, TForme* e, double& d, T2DPOINT& p);
  double for_groupe(metalist* list, TForme* e, double& d, T2DPOINT& p);
  void Set_this_color(Tforme_dessin* petit, std::int32_t i, std::int32_t j, std::int32_t w, std::int32_t h,
                      bool teinte, bool luminosite) const;
};

// Lines of the full path block ("rozo{") that older readers skip: the
// whole name of a path whose name holds "#" (the head's name line is read
// cut at its first blank then), and, for unequal widths without the
// progression, the mark that keeps the progression off (the widths alone
// turn it on).
inline constexpr const char* kCle_du_nom_entier = "full name";
inline constexpr const char* kCle_sans_progression = "widths without progression";
// The measured value of a leader without end marks, in the dimension block
// of either form (a text record in the binary one); older readers skip it.
inline constexpr const char* kCle_de_la_valeur_mesuree = "cotation valeur";
inline constexpr std::int32_t kTag_de_la_valeur_mesuree = 51;
// The text written before a dimension's length, likewise.
inline constexpr const char* kCle_du_prefixe_de_la_cote = "cotation prefixe";
inline constexpr std::int32_t kTag_du_prefixe_de_la_cote = 52;
