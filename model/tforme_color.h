#pragma once
// The style record `tforme_color`: the bounded element extended with
// everything that says how an element looks (pens, brushes, widths, raster
// operation, line ends, laser border, gradient, texture placement, hatching,
// shadow, mirror, relief, light, stroke gradient, outline, rays, projection,
// pen motifs, colour and width stops, variables, transparencies). Every shape
// derives from it through `TForme`. It also declares the long list of
// virtual operations that shapes answer, with neutral defaults, and moves
// the style to and from the current drawing attributes (the globals below).
//
// Sources, by concern:
//   tforme_color.cpp           current attributes' globals, copy, destruction,
//                              small operations, selection forwarders
//   tforme_color_defaults.cpp  the constructor and the start values
//   tforme_color_virtuals.cpp  setters, transparency, variables, effect
//                              switches, stop-list helpers
//   tforme_color_attributs.cpp current drawing attributes (get/set)
//   style_ato.cpp              native text block
//   style_binary.cpp           native binary records
//   style_xml.cpp              XML listing
//
// Lengths are twips unless stated.

#include <cstdint>  // int32_t, uint32_t, uint16_t, uint8_t
#include <memory>   // unique_ptr
#include <string>

#include "framework/brosses_courantes.h"  // brosse_courante, brosse_seconde_courante
#include "model/index_color.h"           // T_Col_point_couleur, T_Col_ligne_epaisseur (owned lists)
#include "model/tforme_color_records.h"  // effect records, enumerations
#include "model/trectangle.h"            // Trectangle
#include "platform/gdi/gdi.h"            // LOGBRUSH

class Tdbbitmap;
class TProcessing_Stream;
class TpovStream;
// The passes of the POV-Ray writer (model/text_stream.h).
enum t_passage_pov : std::int32_t;
class Barre_Tempo;
class o_listtabpt;
namespace Gdiplus {
class Graphics;
}

using tagLOGBRUSH = LOGBRUSH;

// The size of `name`, terminator included (32 usable characters).
constexpr int TAILLE_NOM_FORME = 33;

class tforme_color : public Trectangle {
 public:
  // Create: Trectangle(x1, y1, x2, y2), then the defaults in the design's
  // order (the current width is raised to 1, the element takes the current
  // attributes, a white pen without laser border becomes black, and the
  // effect records come from the tool defaults `ppr`).
  tforme_color(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // A deep copy: every field, new copies of every owned list. Shapes' Clone
  // build on it.
  tforme_color(const tforme_color& other);
  tforme_color& operator=(const tforme_color&) = delete;
  // Frees the variables and every owned stop and marker list.
  ~tforme_color() override;

  // ---- fields, in declared order
  char name[TAILLE_NOM_FORME] = {'?', 0};   // zero-terminated
  bool show_rect_cadre = false;
  std::uint32_t show_rect_cadre_avec_cette_couleur = 0;
  tagLOGBRUSH brush1{};  // fill brush; lbColor is the fill colour
  tagLOGBRUSH brush2{};  // its colour is the gradient's other colour
  tagLOGBRUSH brush3{};  // its colour is the second-pass colour
  std::uint32_t couleur_pinceau = 0;   // pen colour
  std::uint32_t couleur_vecteur = 0;   // vector marker colour
  std::int32_t longeur_vecteur = 0;
  bool Case_afficher_le_vecteur = false;
  std::int32_t Case_fermer_le_triangle = 0;
  std::int32_t switch_marqueur = 0;
  std::unique_ptr<metalist> liste_marqueur;  // of TStyle_marqueur; may be null
  std::int32_t style_line = 0;
  std::int32_t second_Style_line = 0;
  std::int32_t epaisseur = 0;           // stroke width
  std::int32_t epaisseur_went = 0;      // far-end width of a progressive stroke
  std::int32_t epaisseur_seconde = 0;   // second-pass width
  std::int32_t rop2 = 13;               // R2_ code: 13 copy, 9 mask, 15 merge, 7 xor
  std::int32_t remplissage = 0;         // fill rule: 1 alternate, 2 winding
  std::int32_t fond = 0;                // background mode; 4 is the mask mode
  bool avec_deuxieme_passage = false;
  bool extremiter_circulaire = false;
  std::int32_t valeur_numerique_du_dessin_du_rayon = 0;
  std::uint32_t couleur_numerique_du_dessin_des_cercles = 0;
  bool check_avec_des_extremiter_de_la_couleur_de_l_arc_en_ciel = false;
  bool with_regular_circle_on_the_rozo = false;
  std::int32_t with_circle_who_as_diameter_of = 0;
  bool Dans_ce_cas_afficher_une_division_concentrique = false;
  std::int32_t Number_of_division_concentrique = 0;
  bool avec_remplissage = false;
  bool avec_bordure = false;            // laser border
  std::int32_t bordure = 0;             // laser border width
  std::int32_t etape = 0;               // laser border steps
  std::uint32_t border_color = 0;       // laser colour
  bool definitif_progressive = false;
  std::uint8_t pen_terminated_style = 0;  // line end (cap) style
  Trec_degra degrader;
  TPoint texture_offset{0, 0};
  TPoint texture_scale{1, 1};
  Trec_hachure rec_hachure;
  Trec_Ombre rec_ombre;            // owns rec_ombre.col_ombre
  TRec_mirroir rec_mirroir;
  Trec_Relief rec_relief;          // owns rec_relief.col_relief
  TRec_lumiere rec_lumiere;
  Trec_gradian rec_gradian;
  TRec_outline rec_outline;
  TRec_Rayon rec_rayon;
  Trec_point_de_fuite rec_point_de_fuite;
  TRect rect_relief{0, 0, 0, 0};
  TRec_tansfert_Motif_plume rec_motif_plume;
  std::int32_t nombre_d_arrete = 0;                // entries of array_hachure
  std::unique_ptr<tbipoint[]> array_hachure;       // computed hatch strokes
  std::uint16_t size_array_hachure = 0;            // its size in bytes (16 an entry)
  std::unique_ptr<T_Col_point_couleur> col_degra;  // gradient, ray and stroke-gradient stops
  std::unique_ptr<T_Col_ligne_epaisseur> plein_et_delier;  // width stops
  TDM_Tracer mode_tracer = TDM_Ligne;
  std::unique_ptr<T_Col_point_couleur> cocarde_liste;        // laser border stops
  std::unique_ptr<T_Col_point_couleur> cocarde_remplissage;  // laser fill stops
  std::int32_t attrib_murette = 0;
  std::unique_ptr<metalist> ses_variables;  // of Tvar_nom_qualite; never null after construction
  bool scannage_de_la_ligne = false;
  TDLN_Normal_extra_style_ligne Normal_extra_style_ligne = TDLN_Normal;
  bool transparence_des_corps = false;
  std::uint8_t transparent = 255;         // fill alpha, 255 opaque
  std::uint8_t transparence_ligne = 255;  // line alpha
  TRect rect_designation{-1, -1, -2, -2};
  std::int32_t and_coodinate_afficher = 0;
  LongBool remplissage_evider = 0;

  // Whether the plain fill of a closed outline is painted, as the renderers
  // decide it: the fill switch on, the body neither hollowed nor made
  // transparent. Every export writes a closed outline unfilled otherwise.
  bool remplit_le_fond() const { return avec_remplissage && !remplissage_evider && !transparence_des_corps; }

  // ---- overrides of the bases
  // Moves the rectangle and both gradient points.
  void deplace(std::int32_t dx, std::int32_t dy) override;
  // The native text block (Export_ato_Color).
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  // The native binary records.
  void Export_ato_binaire(node* target) override;
  node* Clone() override { return new tforme_color(*this); }
  using node::paint;
  // The selection of a styled element: centre cross, texture handles,
  // two-point gradient axis and rotation frame on top of the bounded
  // element's handles (bodies in model/style_selection.cpp).
  void Paint_selection(HDC dc, enum_outils tool, bool frame) override;
  void Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille, bool frame) override;
  void Zorid_Quatre_coin(Tdbbitmap* bitmap, float scale, const TRect& clip) override;
  // A hit can also make the element's attributes current.
  bool Is_selection(const TPoint& p, double& distance) override;

  // ---- new virtual operations, in slot order, with the defaults every
  // element answers unless it overrides them
  virtual std::int32_t Get_x() { return 0; }
  virtual std::int32_t Get_y() { return 0; }
  virtual void Recherche_espace() {}
  // The own renderer's paint: nothing here.
  virtual void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) {}
  virtual bool is_un_tableau() { return false; }
  // Copies (part of) the current drawing attributes into the element.
  virtual void get_dess_attributs(TQA_Quelle_attributs which);
  // Makes the element's attributes current.
  virtual void set_dess_attributs();
  virtual void get_cotation() {}
  virtual void set_cotation() {}
  virtual void get_indiquer_angle() {}
  virtual void set_indiquer_angle(bool* flag) {}
  virtual void set_Rop2(std::uint16_t value) { rop2 = value; }
  // GDI paint within a clip rectangle: nothing here.
  virtual void paint(HDC dc, TRect* clip) {}
  // The single line "rect=" Left "," Top "," Right "," Bottom.
  virtual void Export_ato_rect(TStream* stream);
  // transparent := t clamped to 0..255, transparence_ligne := low byte of
  // t, and every stop of the four stop lists gets the new transparent.
  virtual void Set_transparence(std::int32_t t);
  // Shapes hand their geometry to the companion library here.
  virtual void File_derodez() {}
  // Advances the progress bar by one step.
  virtual void Save_Processing_File(TProcessing_Stream* stream, Barre_Tempo* progress);
  // The XML listing of the element.
  virtual void Out_xml(TStream* stream);
  virtual void Out_graphity_aime_elle(TStream* stream, const TRect& frame) {}
  virtual void Cache_font_handle(metalist* list) {}
  virtual void Show_3d(HDC dc, T3DShow view, std::int32_t radius, bool cross) {}
  virtual void Resize3d(double x, double y, double z) {}
  virtual void Appliquer_ce_calcul_matriciel() {}
  virtual std::int32_t Compte_tout_les_groupes() { return 1; }
  // Appends a clone of each variable whose name the list lacks.
  virtual void Ajouter_variable_dans(metalist* list);
  virtual void Symetrie_ligne(type_paver_grouper kind, std::int32_t axis) {}
  // Switches every visual effect off (not hatching, laser or second pass);
  // recomputes when `recompute` is non-zero.
  virtual void Desactiver_tous_les_effets(LongBool recompute);
  // Shapes recompute their geometry here.
  virtual void calcul() {}
  // The width setters recompute unless the native reader is loading a
  // drawing (`lecture_ato_en_cours`).
  virtual void set_stroke_width(std::int32_t w);
  virtual void set_stroke_transparency(std::int32_t t) { transparence_ligne = std::uint8_t(t); }
  virtual void set_epaisseur_seconde(std::int32_t w);
  virtual void set_epaisseur_went(std::int32_t w);
  // Each colour setter also makes the colour current.
  virtual void Set_couleur_pinceau(std::uint32_t c);
  virtual void Set_brush(std::uint32_t c);
  virtual void Set_brush_seconde(std::uint32_t c);
  virtual void Set_Avec_deuxieme_passage(LongBool flag) { avec_deuxieme_passage = flag != 0; }
  virtual void Set_transparent(std::uint8_t t) { Set_transparence(t); }
  virtual std::int32_t Get_transparent() { return transparent; }
  // 2 x width + 2 x height.
  virtual double Calcul_perimetre();
  virtual void fermer_dessin() {}
  virtual void ouvrir_dessin(LongBool flag) {}
  virtual bool fermable() { return false; }
  virtual bool is_un_carre() { return false; }
  virtual bool Contient_des_indices() { return false; }
  virtual bool Exif_detected() { return false; }
  // The shape's list of point arrays; none here.
  virtual o_listtabpt* get_listtabpt() { return nullptr; }
  virtual bool is_un_cercle() { return false; }
  virtual bool is_un_disque() { return false; }
  virtual double get_rayon() { return 0.0; }
  virtual void Export_POV_Do_relief(TpovStream* stream, t_passage_pov pass) {}

  // `name` as a string; a buffer filled to the last byte without its
  // terminator (a damaged record) is read no further than its size.
  std::string nom_de_la_forme() const;
  // Copies at most 32 characters (cut at a character boundary) into name.
  void set_name(const std::string& text);

  // ---- static operations
  // The larger of 220, (largest width) div 2 and bordure div 2; the margin
  // that painting and hit tests add around the element.
  std::int32_t Max_epaisseur() const;
  // Copies the gradient stops and the relief stops of another element
  // (new stops, visible).
  void Inserer_les_deux_collection(const tforme_color& other);
  // Every stop of col_degra gets transparent t.
  void Affecter_transparence_degrader(std::int32_t t);

  // ---- native text block
  void Export_ato_Color(TStream* stream);
  void Export_ato_degrader(TStream* stream);
  void Export_ato_relief(TStream* stream);
  void Export_ato_rayon(TStream* stream);
  void Export_ato_projection(TStream* stream);
  void Export_ato_ombre(TStream* stream);
  void Export_ato_mirroir(TStream* stream);
  void Export_ato_lumiere(TStream* stream);
  void Export_ato_border(TStream* stream);
  void Export_ato_cocarde(TStream* stream);
  // The markers' "#" lines, and the hatching block ("Hatching off" when off).
  void Export_ato_marqueurs(TStream* stream);
  void Export_ato_hachure(TStream* stream);
  // The laser stops alone ("Laser step", "Laser transparency", "Laser
  // color" for each), as Export_ato_cocarde writes them after the laser.
  void Export_ato_arrets_laser(TStream* stream);
  void Export_ato_texture(TStream* stream);
  void Export_ato_variable(TStream* stream);
  void Export_ato_line_gradiant(TStream* stream);
  void Export_ato_Style_ligne(TStream* stream);
  // "RGB=" and the three channels.
  static void Export_rgb_ato(TStream* stream, std::uint32_t colour);
  // key (default "RGB=") and the three channels, one line.
  static void Export_Ato_rgb(TStream* stream, std::uint32_t colour, const std::string& key = "RGB=");
  static void Export_Ato_rgb_named(TStream* stream, std::uint32_t colour, const std::string& key = "RGB=");
  // "pencil=" and the three channels.
  static void Export_rgb_ato_pencil(TStream* stream, std::uint32_t colour);

  // ---- native binary records
  // The texture placement of a bitmap shape: 8218 name, 8219-8222 offset
  // and scale.
  void Export_ato_binaire_texture(node* target);

  // ---- XML
  void Out_Xml_Rectangle(TStream* stream);
};

// ---- current drawing attributes (user-interface thread only). New
// elements take them; the attribute dialogs and panels edit them. The
// widths and switches live in `ppr.Rec_dess` (model/tool_defaults.h), the
// two gradient brushes with the colour buttons (framework/brosses_courantes.h).
extern tagLOGBRUSH brosse_troisieme_courante;  // all 0
extern std::uint32_t couleur_pinceau_courante;
extern std::uint32_t couleur_laser_courante;   // 255 (red)
extern std::uint8_t extremite_courante;        // line end, 1
// The stop list of the gradient being edited: one process-wide list that
// the current attributes copy to and from and the gradient editor edits in
// place. Null until the gradient editor's start-up creates it.
extern std::unique_ptr<T_Col_point_couleur> col_point_couleur_degrade;
extern std::uint8_t transparence_par_defaut;   // 255
// When set, an element hit by a selection test makes its attributes current.
extern bool attributs_suivent_la_selection;    // true
