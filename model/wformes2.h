#pragma once
// The group shape `tforme_groupe`: an ordered, owned list of member shapes
// with no geometry of its own. Its frame is the union of the members'
// frames, it paints them in list order and passes nearly every operation of
// the shape interface on to them. It adds two drawing features of its own:
// the border pass (every member has a border: the members are painted as
// one outlined block, from the border width to their own width) and the
// mask (one member whose `fond` is 4 shows the others only inside it).
//
// Its specialisations live beside it:
//   Tforme_indice        the numbered marker (wformes2_indice.cpp)
//   tforme_symetrie      base of the mirror groups and of the blend
//   tforme_symetrie_horizontale / _verticale  mirror groups
//                        (wformes2_symetrie.cpp)
//
// Sources of the group, by concern:
//   wformes2.cpp         creation, copy, frame, geometry, forwarding
//   wformes2_draw.cpp    GDI, GDI+ and own-renderer painting, selection,
//                        drag outline, hit tests
//   wformes2_io.cpp      native text and binary blocks, export writers,
//                        listings, property tree

#include <cstdint>  // int32_t, uint32_t
#include <functional>  // function
#include <array>       // array
#include <memory>   // unique_ptr
#include <string>

#include "foundation/unit_initialisation.h"  // TRec_deux_entiers, rec_distribution
#include "model/wformes.h"  // TForme

// The head lines of a group's text block (group, numbered marker, mirror
// groups) that hold the container's own pen colour, fill colour and
// transparency, each a plain number. Older files do not have them.
inline constexpr const char* kCles_propres_du_groupe[3] = {"own pen", "own fill", "own transparency"};

// In the binary form a group (numbered marker, mirror groups) has no record
// of its own for its name, fold, pen, fill and transparency: they travel as
// one string record 595 before the members, these text lines after this
// first line. The program's readers have always skipped a 595 string
// wherever it lies, so older ones read such a file as before, without them.
inline constexpr const char* kEntete_bio_du_groupe = "*Propres du groupe";

class tforme_groupe : public TForme {
 public:
  // TForme on the four corners, an empty member list, `plier` false,
  // width 0, and the mask position (-1: none).
  tforme_groupe(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t masque = -1);
  ~tforme_groupe() override;

  // ---- own fields, in declared order
  std::unique_ptr<metalist> groupe;  // the members, owned, in painting order
  bool plier = false;                // fold state ("fold=")
  std::int32_t index_masque = -1;    // position of the mask member; -1 none

  // The member at i, nullptr for an empty entry or outside the list.
  TForme* membre(std::int32_t i) const;
  std::int32_t nombre_de_membres() const { return groupe->count(); }

  // ---- non-virtual operations
  // Every member's widths become w, descending into plain groups.
  void Set_epaisseur_ligne_au_groupe(std::int32_t w);
  // The group's width becomes its widest member's; with a mask, the
  // members are prepared for masking (raster operations 7 and 13).
  void cherche_epaisseur();
  // Before ungrouping: plain copy back on the non-mask members, and the
  // group's deformations dropped.
  void separer();
  // The member count and the two corners as labels over the group
  // (preference "Afficher les coordonnées des groupes").
  void local_afficher_le_nombre_d_element(HDC dc);
  // Its three labels: the member count, then the top-left and the
  // bottom-right corners in centimetres.
  std::array<std::string, 3> textes_des_coordonnees() const;

  // ---- overrides: node, Trectangle, tforme_color
  void Compte_tout(std::int32_t& counter) override;
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  void Export_ato_binaire(node* target) override;
  void Listage_Memo(std::uint16_t level, TStrings* memo) override;
  std::string Listage() override;
  // Always a plain group holding a deep copy of the members.
  node* Clone() override;
  std::int32_t count_tout() override;
  void deplace(std::int32_t dx, std::int32_t dy) override;
  void Out_inkml(TStream* stream) override;
  void Out_canvas(TStream* stream, TPoint origin, Point2D scale) override;
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool detail, std::int32_t count, bool flag,
                 std::int32_t number) override;
  void Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille, bool frame) override;
  void Paint_selection(HDC dc, enum_outils tool, bool frame) override;
  tsur Sur_selection(const TPoint& p, enum_outils tool, double& distance) override;
  bool Is_selection(const TPoint& p, double& distance) override;
  bool vide() override;
  void inverse() override;
  double calcul_surface() override;
  void Recherche_espace() override;
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  void get_dess_attributs(TQA_Quelle_attributs which) override;
  void set_dess_attributs() override;
  void set_Rop2(std::uint16_t value) override;
  void paint(HDC dc, TRect* clip) override;
  using TForme::paint;
  void Set_transparence(std::int32_t t) override;
  void File_derodez() override;
  void Save_Processing_File(TProcessing_Stream* stream, Barre_Tempo* progress) override;
  void Out_xml(TStream* stream) override;
  void Resize3d(double x, double y, double z) override;
  void Appliquer_ce_calcul_matriciel() override;
  std::int32_t Compte_tout_les_groupes() override;
  void Ajouter_variable_dans(metalist* list) override;
  void Symetrie_ligne(type_paver_grouper kind, std::int32_t axis) override;
  void calcul() override;
  void set_stroke_width(std::int32_t w) override;
  void set_stroke_transparency(std::int32_t t) override;
  void set_epaisseur_seconde(std::int32_t w) override;
  void set_epaisseur_went(std::int32_t w) override;
  void Set_couleur_pinceau(std::uint32_t c) override;
  void Set_brush(std::uint32_t c) override;
  void Set_brush_seconde(std::uint32_t c) override;
  void Set_Avec_deuxieme_passage(LongBool flag) override;
  void Set_transparent(std::uint8_t t) override;
  bool Contient_des_indices() override;

  // ---- overrides: TForme
  void Postscript_out_xara(TPostScript* ps) override;
  void Postscript_out(TPostScript* ps, std::int32_t number) override;
  void Supprimer_les_deformations() override;
  void Preparer_un_redimmensionnement() override;
  void Finalisation_du_redimmensionnement() override;
  bool Au_moins_une_bitmap() override;
  bool Contain_digitales_formes(TPostScript* ps) override;
  void Pour_aucun_des_autres(TForme* forme) override;
  void Pour_tous_les_autres(TForme* forme) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override;
  void paint_meta(HDC dc, HDC reference, TRect* clip) override;
  void _paint(HDC dc, TRect* clip) override;
  void resize(const tresize& r) override;
  void do_rotation(HWND window, double angle, bool flag) override;
  bool do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool b1, bool b2) override;
  void get_style_lignes() override;
  void get_degrader(bool unused) override {}
  void get_hachure() override;
  void get_ombre() override;
  void get_relief() override;
  void get_lumiere() override;
  void set_deformation(Tdeform* deformation) override;
  void editer(twmsg* msg) override {}
  void symetrie(type_paver_grouper kind, std::int32_t value) override;
  void hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) override;
  void Postscript_buffer(TPostScript* ps) override;
  void DXF_out(TDXF_File* dxf) override;
  void cherche_max_block(std::int32_t& n) override;
  void groupe_deformation(Tdeform* d, std::int32_t& a, std::int32_t& b, std::int32_t& c) override;
  bool set_painture(const TPoint& p, std::uint32_t colour, TRect& r) override;
  bool set_pinceau(const TPoint& p, std::uint32_t colour, TRect& r) override;
  void paint_deplacement(HDC dc) override;
  void Save_VML(TStream* html, std::int32_t display_mode, std::int32_t writing_mode, std::int32_t tag_mode,
                Barre_Tempo* progress) override;
  void Export_POV(TpovStream* pov) override;
  void save_inkscape_svg(TInkscapeStream* svg) override;
  void save_epsai(TAI_Stream* ai) override;
  bool Supprimer_cotation() override;
  void Appliquer_un_gradian(bool& done, std::uint32_t colour) override;
  void Scribus_out(TStream_scribus* s) override;
  void Reality_virtuel(TStream* f) override;
  void Explore_for_table(std::int32_t column, std::int32_t element_index, std::int32_t layer_index,
                         std::int32_t& item_count, metalist* names, Tvar_nom_qualite* quality,
                         const std::string& font_name, std::int32_t size, metalist* rows) override;
  void Appliquer_un_parametre(TChoose_param kind, std::int32_t a, std::int32_t b) override;
  void Set_style_line(std::int32_t value) override;
  bool ray_trace(const TPoint& p, double& distance, metalist* hits) override;
  double indiquer_la_distance_mini_d_approche(metalist* list, TForme* other, double& d, T2DPOINT& p) override;
  void Calcul_surface_et_perimetre(double& area, double& perimeter, std::int32_t& count) override;
  void Out_xaml(TStream* f, std::int32_t& reference) override;

  // ---- new virtual operations, in slot order
  // rect becomes the union of the members' rectangles (kept when empty).
  virtual void cherche_le_cadre_du_groupe();
  // The opening and closing tag of the binary block.
  virtual std::int32_t Get_Bin_Index() { return 1100; }
  // The subclass's own records, between the members and the closing tag.
  virtual void Under_Export_ato_binaire_integer(node* out) {}
  // A quarter turn about the centre of rect (right wins when both set).
  virtual void rotate_90_degre(bool left, bool right);
  virtual std::string Get_name_sa_specialisation() { return "Groupe"; }

 protected:
  // The current matrix becomes the quarter turn of rotate_90_degre about
  // the centre of rect.
  void matrice_du_quart_de_tour(bool left, bool right) const;
  // The native text block with the given keyword ("group", "index"...);
  // `entete` writes the lines between the opening and the variables.
  template <typename Entete>
  void Export_ato_bloc(TStream* stream, bool& flag, HWND window, const char* mot, Entete entete);
  // Every member's block, a failure in one member skipping only it.
  void Export_ato_membres(TStream* stream, bool& flag, HWND window);
  // The binary frame around the members; `propres` after the opening.
  void Export_ato_binaire_cadre(node* out);

 private:
  // The border pass: true when every member has a border (then N, the
  // stop list and whether it applied are set).
  bool passe_de_bordure(std::int32_t& etapes, T_Col_point_couleur*& stops) const;
};

// The numbered marker: a group carrying the marker's number.
class Tforme_indice : public tforme_groupe {
 public:
  Tforme_indice(std::int32_t indice_, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                std::int32_t masque = -1);
  std::int32_t indice = 0;

  std::string Get_name_sa_specialisation() override { return "Indice"; }
  bool Contient_des_indices() override { return true; }
  std::int32_t Get_Bin_Index() override { return 1500; }
  // The marker's own pen or fill colour, then its members' (the text line
  // takes the inverted fill to stay readable on the symbol).
  void get_dess_attributs(TQA_Quelle_attributs which) override;
  // Only the outline of the frame, in salmon.
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  void Export_ato_binaire(node* target) override;
};

// Base of the mirror groups and of the blend: hit by its frame.
class tforme_symetrie : public tforme_groupe {
 public:
  using tforme_groupe::tforme_groupe;
  bool Is_selection(const TPoint& p, double& distance) override;
};

// Members shown mirrored left-right about the vertical axis through the
// centre of the frame.
class tforme_symetrie_horizontale : public tforme_symetrie {
 public:
  using tforme_symetrie::tforme_symetrie;
  void calcul() override { inverse_forme(gp_symetrie_horizontal); }
  std::int32_t Get_Bin_Index() override { return 1200; }
  std::string Listage() override { return "tforme_symetrie_horizontale==>"; }
  std::string Get_name_sa_specialisation() override { return "Symétrie"; }
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  void Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille, bool frame) override;

  // The members taken back as they were before the last mirroring, the
  // group's calcul, then every member mirrored about the frame's axis
  // (kind 2: top-bottom about top + bottom; 3: left-right about left +
  // right). Laying out again gives the same members.
  virtual void inverse_forme(type_paver_grouper kind);
  // Both forms hold the members as they are before the mirroring, which
  // the reader's calcul then applies once.
  void Export_ato_binaire(node* target) override;

 protected:
  // The axis line: vertical through the centre for this class.
  virtual void axe(TPoint& a, TPoint& b) const;
  virtual const char* mot_cle() const { return "symhorizontal"; }

 private:
  // Every member mirrored about the frame's axis for `kind`.
  void retourner_les_membres(type_paver_grouper kind);
  // `ecrire` run with the members as they were before the last mirroring,
  // then mirrored again.
  void avec_les_membres_d_origine(const std::function<void()>& ecrire);
  // A member whose data is its own outline (a bare point array, the ends
  // of a blend inside a blend) is not rebuilt by its calcul: the mirroring
  // stays in it. Set once the members hold the mirroring of the last
  // layout, `sens_` its kind; the frame has not changed since, but for the
  // moves and resizes the members took with it.
  bool membres_retournes_ = false;
  type_paver_grouper sens_ = gp_symetrie_horizontal;
};

// Members shown mirrored top-bottom about the horizontal axis.
class tforme_symetrie_verticale : public tforme_symetrie_horizontale {
 public:
  using tforme_symetrie_horizontale::tforme_symetrie_horizontale;
  void calcul() override { inverse_forme(gp_symetrie_vertical); }
  std::int32_t Get_Bin_Index() override { return 1300; }
  std::string Listage() override { return "tforme_symetrie_verticale==>"; }
  void Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille, bool frame) override;

 protected:
  void axe(TPoint& a, TPoint& b) const override;
  const char* mot_cle() const override { return "symvertical"; }
};

// The horizontal mirror group draws its vertical axis in the GDI+
// selection only while this is set (the vertical class clears it around
// its call of the horizontal drawing); true at start.
extern bool symetrie_axe_vertical_visible;

class Tforme_dessin;

// The blend: two path shapes, the first and the second end (members 0 and
// 1, same node count and kinds), drawn as N shapes going step by step from
// the first to the second (wformes2_interpolation*.cpp).
class tforme_Interpolation : public tforme_symetrie {
 public:
  // An empty blend, for the readers and Clone.
  tforme_Interpolation();
  // A blend of the two ends (owned afterwards), named "Interpolation #N".
  tforme_Interpolation(Tforme_dessin* premiere, Tforme_dessin* seconde, std::int32_t n, bool hls, bool exp,
                       bool sinus, bool coquillage);

  std::int32_t nb_forme_intermediaire = 0;  // N, both ends included
  bool hls_Interpolation = false;
  bool exp_Interpolation = false;
  bool check_sinusoidale = false;  // cosine law
  bool check_coquillage = false;   // shell shaping of the middle nodes
  std::int32_t transy_une = 100;   // opacity of the first step, percent
  std::int32_t transy_deux = 100;  // of the last step
  bool bool_lumiere = false, bool_relief = false, bool_ombre = false, bool_gradian = false;

  Tforme_dessin* premiere() const;  // nullptr when missing
  Tforme_dessin* seconde() const;

  // The frame of both ends grown by their larger width.
  void calcul() override;
  node* Clone() override;
  void Compte_tout(std::int32_t& counter) override { counter += 2; }
  void Set_transparence(std::int32_t t) override;
  void Set_transparent(std::uint8_t t) override { Set_transparence(t); }
  bool Contient_des_indices() override { return true; }
  std::string Get_name_sa_specialisation() override { return "Interpoler"; }
  std::int32_t Get_Bin_Index() override { return 1400; }
  void Under_Export_ato_binaire_integer(node* out) override;
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  tsur Sur_selection(const TPoint& p, enum_outils tool, double& distance) override;
  void Zorid_dessine_point_controle(Tdbbitmap* bitmap, const TRect& clip, float scale) override;
  void Paint_selection(HDC dc, enum_outils tool, bool frame) override;
  void Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille, bool frame) override;
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool detail, std::int32_t count, bool flag,
                 std::int32_t number) override;

  void paint(HDC dc, TRect* clip) override;
  using tforme_groupe::paint;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override;
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  void hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) override;
  void Postscript_out(TPostScript* ps, std::int32_t number) override;
  void Postscript_out_xara(TPostScript* ps) override;
  void save_inkscape_svg(TInkscapeStream* svg) override;
  void Save_Processing_File(TProcessing_Stream* stream, Barre_Tempo* progress) override;
  void Save_VML(TStream* html, std::int32_t display_mode, std::int32_t writing_mode, std::int32_t tag_mode,
                Barre_Tempo* progress) override;
  void DXF_out(TDXF_File* dxf) override;
  void Export_POV(TpovStream* pov) override;
  void Scribus_out(TStream_scribus* s) override;

  // The mirror command: the path ends mirror their nodes, then calcul.
  void Symetrie_interpolation(type_paver_grouper kind, std::int32_t axis);
  // A mirror group's mirroring about `value` (x for gp_symetrie_horizontal,
  // y otherwise): the steps are built from the ends' nodes, so the nodes
  // are mirrored (a blend inside the blend mirrors its own), then calcul.
  // Twice gives every node back exactly.
  void symetrie(type_paver_grouper kind, std::int32_t value) override;
  // Step k alone as a new path shape "Différencier k" (nullptr without ends).
  Tforme_dessin* Animer(std::int32_t k);
  // Appends the N steps as new path shapes "Origine interpolée k".
  void Popup_differencier_interpolation(metalist* list);
  // The rings of the rosette (GDI+), R x N shapes.
  void Rozo_cocarde(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
                    std::uint32_t colour);
  // Whether the rosette replaces the normal GDI+ drawing.
  bool en_cocarde() const;

  // How a rendering or conversion builds its steps.
  enum class Rendu { gdi, gdiplus, zorid, ecrivain, animer, differencier };
  // Builds step k of o (N - 1) into `s` (geometry, widths, colours,
  // transparency and effects of the variant); `cosinus` chooses the law.
  void construire_etape(Tforme_dessin& s, std::int32_t k, std::int32_t o, Rendu rendu, bool cosinus) const;
  // The step's effects from the two ends, for the flags that are set.
  void Interpolation_des_effets(const Tforme_dessin& a, const Tforme_dessin& b, Tforme_dessin& s, std::int32_t k,
                                std::int32_t o) const;
  // The four effect flags from the ends.
  void calcul_des_effets();

 private:
  // Every step k = 0 .. N - 1 built in one reused path shape, then `f`.
  template <typename F>
  void pour_chaque_etape(Rendu rendu, bool cosinus, F f);
  void style_initial(Tforme_dessin& s, Rendu rendu) const;
};

// The single step the circle-to-square dialog shows (-1: the blends draw
// normally).
extern std::int32_t interpolation_etape_seule;
// What the selection tool drags after a blend answered
// Tsur_une_interpolation: the end, its node and the node's index.
extern Tforme_dessin* interpolation_glissee;
extern TDPoint* interpolation_noeud_glisse;
extern std::int32_t interpolation_index_glisse;

// The tiling: the members form a motif repeated on a grid over the frame,
// from the cell `rect_initial`, at steps of the cell size plus the offsets
// (wformes2_pavage*.cpp). Only the motif is stored: each pass walks the grid
// and moves the members from cell to cell, then back.
class tforme_pavage : public tforme_groupe {
 public:
  // The group on the frame, the dialog record's settings, the cell = frame.
  tforme_pavage(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

  bool is_inverse = false;
  // The copies are shown on screen. (The shape's own visibility is the
  // bounded element's `visible`, which this hides within the class.)
  bool visible = true;
  std::int32_t decx = 0;  // twips, added to the cell width
  std::int32_t decy = 0;
  TRect rect_initial{0, 0, 0, 0};
  bool masked = false;

  // The dialog record's settings (tenths of a mm) into the tiling.
  void get_pava_param();
  void paint_pavage(HDC dc, HDC second, TRect* clip, bool meta);
  // The crossed placeholder of a hidden cell, with the dc's pen and brush.
  void rect_croix(HDC dc, TRect r) const;
  // The cells of the walk, row by row: `action` (cell) for each; with
  // `copies` the members travel from cell to cell and come back. A step of
  // 0 or less is taken as 1 twip (else the walk would not end). Returns
  // the cell count.
  template <typename F>
  std::int32_t parcourir(bool copies, F action);
  // The number of cells the walk visits.
  std::int32_t nombre_de_cellules();

  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  node* Clone() override;
  void deplace(std::int32_t dx, std::int32_t dy) override;
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool detail, std::int32_t count, bool flag,
                 std::int32_t number) override;
  void Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille, bool frame) override;
  tsur Sur_selection(const TPoint& p, enum_outils tool, double& distance) override;
  bool Is_selection(const TPoint& p, double& distance) override;
  void inverse() override { is_inverse = !is_inverse; }
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  void paint(HDC dc, TRect* clip) override;
  using tforme_groupe::paint;
  void File_derodez() override;
  void Save_Processing_File(TProcessing_Stream* stream, Barre_Tempo* progress) override;
  void calcul() override;
  void Postscript_out_xara(TPostScript* ps) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override;
  void paint_meta(HDC dc, HDC reference, TRect* clip) override;
  void resize(const tresize& r) override;
  // The tiling dialog on the record; on OK the tiling takes it.
  void editer(twmsg* msg) override;
  void hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) override;
  void DXF_out(TDXF_File* dxf) override;
  bool set_painture(const TPoint& p, std::uint32_t colour, TRect& r) override;
  bool set_pinceau(const TPoint& p, std::uint32_t colour, TRect& r) override;
  void paint_deplacement(HDC dc) override;
  void Save_VML(TStream* html, std::int32_t display_mode, std::int32_t writing_mode, std::int32_t tag_mode,
                Barre_Tempo* progress) override;
  void Export_POV(TpovStream* pov) override;
  void save_inkscape_svg(TInkscapeStream* svg) override;
  void save_epsai(TAI_Stream* ai) override;
  void Scribus_out(TStream_scribus* s) override;
  // Computes nothing: "no approach" (1e35).
  double indiquer_la_distance_mini_d_approche(metalist* list, TForme* other, double& d, T2DPOINT& p) override {
    return 1e35;
  }
  void Out_xaml(TStream* f, std::int32_t& reference) override;
  // The frame does not follow the members.
  void cherche_le_cadre_du_groupe() override {}
  std::int32_t Get_Bin_Index() override { return 2900; }
  void Under_Export_ato_binaire_integer(node* out) override;

 private:
  // The walk with every member operation bracketed by `inverse` when the
  // drawing is inverted.
  template <typename F>
  void copies_visibles(F f);
};

// The tiling dialog's record, kept between openings: visible (1 checked),
// the offsets in tenths of a millimetre.
struct Trec_pava {
  std::uint16_t visible = 1;
  std::uint16_t remplissage = 0;  // the check box transfers four bytes
  std::int32_t decx = 0;
  std::int32_t decy = 0;
};
extern Trec_pava trec_pava;

// The distribution dialog's record: columns and rows, one of each until
// the user asks for more (the division and the squared effect share it).
// It is the start-up values' record (foundation/unit_initialisation.h).
using TRec_disribuer_la_selection_dans_un_pavage = TRec_deux_entiers;
extern TRec_deux_entiers& rec_disribuer_la_selection;

// The tiling dialog run modally by `editer` (installed by the dialog's unit;
// answers the dialog's result, 1 for OK). Without it the tiling is not
// edited.
extern std::int32_t (*executer_dialogue_pavage)(HWND owner);
