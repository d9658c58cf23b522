#pragma once
// The shape base `TForme`: every drawable element of a drawing is one. Its
// chain of bases is node <- Trectangle <- tforme_color <- TForme_Postscript
// <- TForme. It adds the element's deformations, the cross-fade animation,
// the saved state of an interactive resize, and the virtual operations that
// every shape kind answers. The order of the virtual operations below is
// the order of the design's table and binds: subclasses and callers rely on
// it. A predicate answering false, -1, nil, 1.01e36 or an empty string
// means "does not apply to this kind".
//
// Sources, by concern:
//   wformes.cpp          creation, resize protocol, rotation, deformations,
//                        hit test, clone, name
//   wformes_fondu.cpp    the cross-fade animation
//   wformes_draw.cpp     the GDI, GDI+ and metafile render templates,
//                        shadows, hatching, pen and brush caches
//   wformes_style.cpp    style exchange with the current attributes, effect
//                        predicates, rectangle growth, gradient presets
//   wformes_tree.cpp     property tree, parameters, effect variation,
//                        table of variables, origin of a two-node path
//   wformes_io.cpp       native text and binary parts
//   wformes_export.cpp   HPGL, PostScript, Xara, SVG, Scribus, VML, POV-Ray
//
// Lengths are twips unless stated.

#include <cstdint>  // int32_t, uint32_t
#include <memory>   // unique_ptr
#include <string>

#include "model/deformation_list.h"  // metadeform
#include "model/tforme_color.h"      // tforme_color

class Tdeform;
class TDPoint;  // path nodes derive from it (model/noeuds_chemin.h)
class elementlist;
class TPostScript;
class TDXF_File;
class TInkscapeStream;
class TAI_Stream;
class TStream_scribus;
class Tvar_nom_qualite;
class TCalque;
struct twmsg;                   // the event record of the drawing window
struct Trec_transfert_rayon;     // model/transferts_effets.h
struct Trec_transfert_projection;
namespace Gdiplus {
class Graphics;
}

// The PostScript writers' layer of a shape; no data of its own.
class TForme_Postscript : public tforme_color {
 public:
  TForme_Postscript(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
      : tforme_color(x1, y1, x2, y2) {}
  TForme_Postscript(const TForme_Postscript& other) : tforme_color(other) {}
  node* Clone() override { return new TForme_Postscript(*this); }
  // The hatching segments in the Xara dialect.
  virtual void Postscript_out_xara(TPostScript* ps);
  // The hatching segments as PostScript lines; mode is the kinds'.
  virtual void Postscript_out(TPostScript* ps, std::int32_t mode);
};

// Why `is_deformation` is asked.
enum TIs_deformation : std::int32_t { is_def_calcul = 0, is_def_paint = 1 };

// The parameters that `Appliquer_un_parametre` applies (values 0..12).
enum TChoose_param : std::int32_t {
  Tchoose_size_of_laser = 0,
  Tchoose_step_number_of_laser,
  Tchoose_color_of_laser,
  Tchoose_without_a_laser,
  Tchoose_second_style,
  Tchoose_style_line,
  Tchoose_lazer_neon,
  Tchoose_laser_quoi,
  Tchoose_trait,
  Tchoose_epaisseur_trait,
  Tchoose_epaisseur_contour,
  Tchoose_epaisseur_seconde,
  Tchoose_epaisseur_style_went,  // 12
};

// The effect whose angle `fait_varier_l_effet` varies.
enum TypeDeTransition : std::int32_t { TDT_relief = 0, TDT_lumiere = 1, TDT_ombre = 2 };

// The transparency methods of a glowing copy (the path shapes define them).
enum TR_Transparent_Methode : std::int32_t;

// The guide position that means "none recorded": the largest int32.
constexpr std::int32_t kAucune_position_de_guide = 2147483647;

// A new element's fade: its steps and its pause between frames (ms).
constexpr std::int32_t kFondu_etapes_d_un_neuf = 12;
constexpr std::int32_t kFondu_intervalle_d_un_neuf = 78;

class TForme : public TForme_Postscript {
 public:
  // The style part on the four corners (normalised), then an empty
  // deformation list, the current gradient (`get_degrader`, which ends with
  // `calcul`) and the cross-fade defaults: 12 steps, 78 ms.
  TForme(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // A deep copy: the style part, the deformations and the base's own fields.
  TForme(const TForme& other);
  // Frees the hatch strokes, then the deformations, then the style part.
  ~TForme() override;

  // ---- own fields, in declared order
  std::unique_ptr<metadeform> deforme;  // owned; never nil
  bool calcul_une_deformation_de_groupe = false;  // only during groupe_deformation's calcul
  bool fondu_enchainer = false;          // cross-fade switch
  bool fondu_au_clair = false;           // fades the fill in from the pen colour (else the opacity)
  bool fondu_hls = false;                // colour fade in HLS (else RGB)
  bool fondu_inverser = false;           // opacity ramp inverted
  bool fondu_d_avant = false;            // fondu_enchainer before another element's fade
  bool fondu_suivre_une_courbe = false;  // the fade runs no colour or opacity step
  std::int32_t fondu_nombre_d_etape = kFondu_etapes_d_un_neuf;          // frames = steps + 1
  std::int32_t fondu_intervalle_de_temps = kFondu_intervalle_d_un_neuf;  // pause between frames, milliseconds
  bool af_clone_effectuer = false;       // a resize is under way
  std::int32_t clone_epaisseur = 0;
  std::int32_t clone_epaisseur_went = 0;
  TRect clone_rect{0, 0, 0, 0};
  std::int32_t guide_en_deplacement_position = kAucune_position_de_guide;
  double clone_pourcent = 0;             // kept for the rulers; not read here
  bool for_ombre_during = false;         // handed to the own-renderer paint of point arrays

  // ---- overrides of the inherited operations
  void Compte_tout(std::int32_t& counter) override;
  // Native text: the deformations (the kinds write their block around it).
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  // The style records, then tags 50..80 closed by 126.
  void Export_ato_binaire(node* target) override;
  // A new element of the same class on `rect`, with a copy of the
  // deformations; the kinds copy their style through their own Clone.
  node* Clone() override { return new TForme(*this); }
  // The style part, the deformations and, with the relief on, rect_relief.
  void deplace(std::int32_t dx, std::int32_t dy) override;
  // The property tree (wformes_tree.cpp); the tree must be a node_tree_objet.
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool detail, std::int32_t count, bool flag,
                 std::int32_t number) override;
  // The style record's handles, then those of the deformations for the tool.
  void Paint_selection(HDC dc, enum_outils tool, bool frame) override;
  tsur Sur_selection(const TPoint& p, enum_outils tool, double& distance) override;
  // Width x height of rect.
  double calcul_surface() override;
  // The GDI render template.
  void paint(HDC dc, TRect* clip) override;
  using tforme_color::paint;

  // ---- new virtual operations, in slot order
  virtual void Set_x(std::int32_t x) {}
  virtual void Set_y(std::int32_t y) {}
  virtual bool is_un_diametre() { return false; }
  // Frees every deformation, round line ends, opaque, then calcul.
  virtual void Supprimer_les_deformations();
  virtual void Preparer_un_redimmensionnement();
  virtual void Finalisation_du_redimmensionnement();
  virtual bool Au_moins_une_bitmap() { return false; }
  virtual bool Contain_digitales_formes(TPostScript* ps) { return false; }
  virtual std::int32_t Sur_spline(TDPoint* n) { return -1; }
  virtual TDPoint* sur_lequel(const TPoint& p) { return nullptr; }
  virtual std::int32_t Get_index_element(TDPoint* n) { return -1; }
  virtual elementlist* get_elements() { return nullptr; }
  virtual std::string get_texte() { return {}; }
  virtual void Pour_aucun_des_autres(TForme* forme);
  virtual void Pour_tous_les_autres(TForme* forme);
  virtual void Appliquer_le_fondu_enchainer();
  // Whether its next paint shows its cross-fade in the window first.
  bool Fondu_a_montrer() const;
  virtual void Chercher_les_handles();
  // The GDI+ render template; the bitmap is not used by the base.
  virtual void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
                    std::uint32_t colour);
  virtual void rozo_show_rect_cadre(Gdiplus::Graphics* g, double zoom);
  virtual void rozo_les_positions_des_points(HDC dc, Gdiplus::Graphics* g, float zoom) {}
  virtual void _rozo(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force, std::uint32_t colour) {}
  // The metafile render template.
  virtual void paint_meta(HDC dc, HDC reference, TRect* clip);
  virtual void _paint(HDC dc, TRect* clip) {}
  virtual void _paint_degrader(HDC dc, HDC reference, TRect* clip) {}
  virtual void paint_coin(HDC dc);
  virtual void paint_hachure(HDC dc);
  virtual void rozo_ombre(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom);
  virtual void rozo_relief(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom) {}
  virtual void rozo_rayon(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom) {}
  virtual void rozo_point_de_fuite(Gdiplus::Graphics* g, TRect* clip, float zoom) {}
  virtual void paint_relief(HDC dc, TRect* r) {}
  virtual void paint_meta_relief(HDC dc, HDC reference, TRect* r) {}
  virtual void paint_meta_ombre(HDC dc, HDC reference, TRect* r);
  virtual bool is_fermer() { return false; }
  virtual bool is_une_ligne() { return false; }
  virtual void _resize(const tresize& r);
  virtual void resize(const tresize& r);
  virtual void Transformer_cette_selection_en_forme_d_une_surface_carre();
  // Rotation by a deformation about the middle; angle in degrees. The
  // window and the flag are not used by the base.
  virtual void do_rotation(HWND window, double angle, bool flag);
  // Rotation of the kind's own geometry about (cx, cy); false: not done.
  virtual bool do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool b1, bool b2) { return false; }
  virtual void get_text_attributs(void* change) {}
  // The 23 style exchanges (wformes_style.cpp). get_X: the element takes
  // the current attributes and recomputes; set_X: it gives its own.
  virtual void set_style_lignes();
  virtual void get_style_lignes();
  virtual void get_degrader(bool unused);
  virtual void set_degrader();
  virtual void set_hachure();
  virtual void get_hachure();
  virtual void set_mirroir();
  virtual void get_mirroir();
  virtual void set_ombre();
  virtual void get_ombre();
  virtual void set_relief();
  virtual void get_relief();
  virtual void set_lumiere();
  virtual void get_lumiere();
  virtual void set_gradian();
  virtual void get_gradian();
  virtual void set_outline();
  virtual void get_outline();
  virtual void set_rayon(const Trec_transfert_rayon& r);
  virtual void unset_rayon();
  // The element takes the projection dialog's record.
  virtual void set_projection(const Trec_transfert_projection& r);
  // The element gives its projection to the record.
  virtual void get_projection(Trec_transfert_projection& r);
  virtual void unset_projection();
  virtual void tape_char(twmsg* msg, double zoom) {}
  virtual bool tape_syschar(twmsg* msg, bool flag, std::int32_t& reference, double zoom) { return false; }
  virtual void CMDelete(const TPoint& p) {}
  virtual void set_deformation(Tdeform* deformation);
  virtual void reset_deformation(Tdeform* deformation);
  virtual bool is_deformation(TIs_deformation reason);
  virtual void editer(twmsg* msg) {}
  virtual void symetrie(type_paver_grouper kind, std::int32_t value) {}
  virtual void hpgl_out(TStream* output, std::int32_t& reference, const TRect& r);
  virtual void Postscript_buffer(TPostScript* ps) {}
  virtual void DXF_out(TDXF_File* dxf) {}
  virtual void cherche_max_block(std::int32_t& n) {}
  virtual void groupe_deformation(Tdeform* d, std::int32_t& a, std::int32_t& b, std::int32_t& c);
  virtual bool set_painture(const TPoint& p, std::uint32_t colour, TRect& r);
  virtual bool set_pinceau(const TPoint& p, std::uint32_t colour, TRect& r);
  virtual void paint_deplacement(HDC dc) { _paint_deplacement(dc); }
  // VML: advances the progress bar, writes the "no VML form" marker.
  virtual void Save_VML(TStream* html, std::int32_t display_mode, std::int32_t writing_mode, std::int32_t tag_mode,
                        Barre_Tempo* progress);
  virtual void Export_POV(TpovStream* pov);
  virtual bool is_relief_enable();
  virtual void supprimer_le_relief();
  virtual bool is_ombre_enable();
  virtual void supprimer_l_ombre();
  virtual bool is_lumiere_enable();
  virtual void supprimer_la_lumiere();
  virtual void save_inkscape_svg(TInkscapeStream* svg);
  virtual void save_epsai(TAI_Stream* ai) {}
  virtual bool is_utablist_generated() { return false; }
  virtual void close_this_path_if_open() {}
  virtual void Ajouter_chemin_lumineux(std::int32_t a, std::int32_t b, bool& flag, metalist* layers,
                                       TR_Transparent_Methode method, bool flag2) {}
  virtual void Afficher_chaque_segment(HWND window, metalist* list) {}
  virtual void Afficher_l_angle_de_chaque_segment() {}
  virtual void Ne_plus_afficher_l_angle_de_chaque_segment() {}
  virtual bool Supprimer_cotation() { return false; }
  virtual void Appliquer_un_gradian(bool& done, std::uint32_t colour);
  virtual void Genere_des_rayons(metalist* list, std::int32_t a, std::int32_t b, std::int32_t c, bool f1, bool f2,
                                 bool f3) {}
  virtual void Scribus_out(TStream_scribus* s);
  virtual void Reality_virtuel(TStream* f) {}
  virtual void Explore_for_table(std::int32_t column, std::int32_t element_index, std::int32_t layer_index,
                                 std::int32_t& item_count, metalist* names, Tvar_nom_qualite* quality,
                                 const std::string& font_name, std::int32_t size, metalist* rows);
  virtual void Appliquer_un_parametre(TChoose_param kind, std::int32_t a, std::int32_t b);
  virtual void Set_style_line(std::int32_t value) { style_line = value; }
  virtual std::string Get_cotation_value() { return {}; }
  virtual bool ray_trace(const TPoint& p, double& distance, metalist* hits) { return false; }
  virtual void centrer_le_libeler() { texture_offset = TPoint{0, 0}; }
  virtual void delimiter_le_tracer() {}
  virtual void ORTF_menu(TForme* forme, metalist* list, std::int32_t command) {}
  // A new region equal to rect; the caller deletes it.
  virtual HRGN get_region();
  virtual double indiquer_la_distance_mini_d_approche(metalist* list, TForme* other, double& d, T2DPOINT& p) {
    return 1.01e36;
  }
  virtual void Calcul_surface_et_perimetre(double& area, double& perimeter, std::int32_t& count);
  virtual void Convertir_les_courbes_de_bezier_en_segment() {}
  virtual void Ecrire_ce_caractere(char c, twmsg* msg, double zoom) {}
  virtual void Appliquer_cette_texture(const std::string& file_name) { texture = file_name; }
  virtual void set_caret(twmsg* msg, bool flag, std::int32_t& reference, double zoom) {}
  virtual void move_caret(twmsg* msg, double zoom) {}
  virtual void Out_xaml(TStream* f, std::int32_t& reference) {}
  virtual void Effet_bitmap_Brindor(bool& a, bool& b, metalist* list) {}

  // ---- non-virtual operations
  // The bounding rectangle with the dc's current pen.
  void trace_son_Rectangle(HDC dc);
  // The bounding rectangle with the dc's current pen and brush.
  void _paint_deplacement(HDC dc);
  // Frees the computed hatch strokes (nombre_d_arrete is kept).
  void Free_hachures();
  // The deformation with a handle under p, for the rotation and sphere
  // tools only.
  Tdeform* sur_quel_def(const TPoint& p, enum_outils tool);
  void Annuler_style_lignes();

  // Drawing passes (wformes_draw.cpp).
  void paint_ombre(HDC dc, TRect* clip);
  void rozo_hachure(Gdiplus::Graphics* g, float zoom);
  // The colour of shadow step i of n.
  std::uint32_t couleur_ombre_etape(std::int32_t i, std::int32_t n) const;
  // Near and far shadow offsets (before the screen's y turn-over).
  void decalages_ombre(TPoint& pres, TPoint& loin) const;

  // Rectangle growth of the effects (wformes_style.cpp); each does nothing
  // when its effect is off.
  void calcul_ombre();
  void calcul_rayon();
  void calcul_relief();
  void calcul_projection();
  void calcul_lumiere();
  void calcul_outline();

  // The ten gradient presets (kind parallel, angle 90, then
  // close_this_path_if_open).
  void set_degrader_noir_et_blanc();
  void set_degrader_cup_of_java();
  void set_degrader_french_flag();
  void set_degrader_sky_of_venus();
  void set_degrader_filet_gris();
  void set_degrader_altern_fine();
  void set_degrader_zebra_africa();
  void set_degra_soft_purple();
  void set_degra_light_ray();
  void set_degra_futur_ecologiste();

  // Thick-and-thin: the element takes the current list / gives its own.
  void set_plein_et_delier();
  void get_plein_et_delier();

  // Property tree (wformes_tree.cpp).
  void Tree_enum_add_rect(node_tree_objet* tree, node_tree::entry parent, const std::string& label,
                          bool with_name);
  void fait_varier_l_effet(TypeDeTransition kind, std::int32_t start, std::int32_t end, std::int32_t step,
                           std::int32_t steps);
  bool Adapter_le_point_d_origine_pour_le_remetre_en_zero(TDPoint* n);

  // Writers (wformes_io.cpp, wformes_export.cpp).
  // False when a deformation could not be written (said on the status line).
  bool Export_ato_deformation(TStream* stream);
  void Export_ato_fondu(TStream* stream);
  void hpgl_out_plume(TStream* output);
  void Scribus_out_ligne_texte(TStream_scribus* s, const std::string& text, std::uint32_t colour, std::int32_t size);
  void Export_POV_ombre(TpovStream* pov);

 private:
  // The tree entries of Tree_enum (wformes_tree.cpp).
  void tree_des_effets(node_tree_objet* tree, node_tree::entry parent);
};

// The stroke-width preset "Choisir une épaisseur de trait" (section
// "Zizire N°15", 0 by default) that Tchoose_trait and
// Tchoose_epaisseur_trait read; lire_... reads it at start.
extern std::uint8_t choix_epaisseur_de_trait;
void lire_choix_epaisseur_de_trait();

// Text forms of lengths in the property tree (twips in).
std::string mm_data(std::int32_t length);          // millimetres, 2 decimals, the system separator
std::string cm_data(std::int32_t length);          // whole centimetres, rounded
std::string mm_data_integer(std::int32_t length);  // the twips themselves

