#pragma once
// The text shapes: the stroke-font text `tforme_text`, the one-line text in
// a system font `tforme_ligne`, the coordinate axes `tforme_axe_repere`,
// the small label `tforme_little_texte` (single-stroke lettering of
// model/textsdxf.h) and the formatted TrueType block
// `TForme_bloc_de_true_type` with its items `TUn_attrib` and `Tun_carac`.
// Texts are UTF-8 in memory, except the block's characters, which are
// single Windows-1252 bytes; docs/texts.md says why and what happens to a
// character the code page lacks.
//
// Sources, by concern:
//   tforme_textes.cpp              construction of every kind
//   tforme_textes_text.cpp         stroke-font text: layout, resize, editing
//   tforme_textes_text_io.cpp      stroke-font text: native forms, exports, tree
//   tforme_textes_ligne.cpp        text line: box, rotation, resize, editing
//   tforme_textes_ligne_draw.cpp   text line: the three renderers
//   tforme_textes_ligne_io.cpp     text line: native forms, exports, tree
//   tforme_textes_axe.cpp          axes
//   tforme_textes_little.cpp       small label
//   tforme_textes_items.cpp        the block's attribute and character items
//   tforme_textes_bloc.cpp         block: editing and typography
//   tforme_textes_bloc_draw.cpp    block: layout and the three renderers
//   tforme_textes_bloc_io.cpp      block: native forms, tree
//
// Lengths are twips unless stated.

#include <cstdint>  // int32_t, uint8_t, uint32_t
#include <memory>   // unique_ptr
#include <string>

#include "foundation/geometry_types.h"  // T2DPOINT
#include "model/r_af.h"                 // r_af, r_paf
#include "model/tforme_tab.h"           // tforme_tab
#include "model/wformes.h"              // TForme

class TProcessing_Stream;

// What get_text_attributs takes of the current text attributes.
enum Tmodif_attr_text : std::int32_t { modif_attr_text = 0, modif_attr_Font = 1 };

// The most characters a stroke-font text holds.
constexpr std::int32_t kLongueur_maxi_texte = 80;

// ---------------------------------------------------------------------------
// A one-line text in the program's single-stroke fonts: one point array per
// character, painted and written like every point-array shape.
class tforme_text : public tforme_tab {
 public:
  // create(x, y): the text is empty, the font "TIMEH" unless the current
  // text attributes name a catalogue font, every current text attribute
  // taken (get_text_attributs with modif_attr_text), then laid out.
  tforme_text(std::int32_t x, std::int32_t y);
  tforme_text(const tforme_text& other) = default;

  // ---- own fields, in declared order
  r_paf af;                            // af.raf.texte is UTF-8
  r_paf af_clone;                      // af kept while an interactive resize is under way
  bool invert_xy = false;              // x and y of every point exchanged after layout
  bool bordure_du_texte = false;       // binary form only
  std::uint32_t couleur_de_bordure = 0;  // binary form only
  std::int32_t dimension = 0;          // binary form only

  // ---- writers (tforme_textes_text_io.cpp)
  // "text{" block; nothing for an empty text.
  void Export_ato(TStream* stream, bool& flag, HWND window) override;
  // Tags 99 .. 128; nothing for an empty text.
  void Export_ato_binaire(node* target) override;
  std::string Listage() override;  // "Texte: " text ", Fonte: " font
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool detail, std::int32_t count, bool expand,
                 std::int32_t number) override;
  void Save_Processing_File(TProcessing_Stream* stream, Barre_Tempo* progress) override;
  void Save_VML(TStream* html, std::int32_t display_mode, std::int32_t writing_mode, std::int32_t tag_mode,
                Barre_Tempo* progress) override;
  void save_inkscape_svg(TInkscapeStream* svg) override;
  // The text's length in characters, as a decimal string.
  std::string Get_texte_length();

  // ---- geometry and attributes (tforme_textes_text.cpp)
  // A copy made by create at (af.x, af.y) with the attribute record, font,
  // widths, brushes, pen colour and effect records of this one.
  node* Clone() override;
  void deplace(std::int32_t dx, std::int32_t dy) override;
  std::string Get_name() override { return af.nom; }
  bool Is_selection(const TPoint& p, double& distance) override;
  bool vide() override { return af.raf.texte.empty(); }
  void get_cotation() override {}
  // Layout: the arrays, the bars, the exchange of axes, the frame overflow.
  void calcul() override;
  void Preparer_un_redimmensionnement() override;
  void Finalisation_du_redimmensionnement() override;
  std::string get_texte() override { return af.raf.texte; }
  void resize(const tresize& r) override;
  // change: nullptr (every attribute) or a Tmodif_attr_text.
  void get_text_attributs(void* change) override;
  void get_text_attributs(Tmodif_attr_text mode);
  // The attributes become the current text attributes (booleans -1/0);
  // the font selection is not touched.
  void set_text_attributs();
  void set_deformation(Tdeform* deformation) override;
  void editer(twmsg* msg) override;
  void symetrie(type_paver_grouper kind, std::int32_t value) override;
  // The overflow of the background frame, twips.
  std::int32_t debordement_du_cadre() const;

  // ---- drawing (tforme_textes_text.cpp)
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override;
  void _rozo(HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force, std::uint32_t colour) override;
  void _paint(HDC dc, TRect* clip) override;
  void paint_coin(HDC dc) override;

  // ---- editing (tforme_textes_text.cpp). The caret index af.raf.index
  // counts the characters before the caret.
  void Ecrire_ce_caractere(char c, twmsg* msg, double zoom) override;
  void tape_char(twmsg* msg, double zoom) override;
  bool tape_syschar(twmsg* msg, bool show, std::int32_t& x, double zoom) override;
  void set_caret(twmsg* msg, bool show, std::int32_t& x, double zoom) override;
  // The caret's x in twips for the current index.
  std::int32_t x_du_caret() const;

 private:
  // The character typed (a Windows-1252 code) at the caret; false when
  // nothing changed.
  bool inserer(std::uint8_t code);
  // The request of the last layout: arrays are reused only for the
  // characters it shares with the next one, laid out the same way (a
  // reader or a command may change the text and the index at once).
  r_paf pose_;
  bool pose_valide_ = false;
};

// ---------------------------------------------------------------------------
// A line of text in a system font, rotated and stretched.
class tforme_ligne : public TForme {
 public:
  // Create(x, y, n, text, face, size, bold, italic, underline, strike,
  // colour): n is not used; a text longer than 1000 characters keeps its
  // first 256; the colour is the first fill colour; the name is the first
  // 32 characters of the text.
  tforme_ligne(std::int32_t x, std::int32_t y, std::int32_t n, const std::string& text, const std::string& face,
               std::int32_t size_, bool bold_, bool italic_, bool underline, bool strike, std::uint32_t colour);
  // Create_vide: an empty line for the readers (stretch 1000).
  tforme_ligne();
  tforme_ligne(const tforme_ligne& other) = default;

  // ---- own fields, in declared order
  std::int32_t cursor_posit = 0;  // characters before the caret
  T2DPOINT position{0, 0};        // top-left corner, twips; the centre of rotation
  std::string ligne;              // UTF-8
  std::string fonte;              // face name
  std::int32_t size = 0;          // Didot points
  bool bold = false;
  bool italic = false;
  bool souslaligne = false;
  bool stylebarrer = false;
  std::int32_t rotation = 0;      // tenths of a degree, counter-clockwise
  bool une_couleur_par_lettre = false;
  T2DPOINT position_clone{0, 0};
  std::int32_t size_clone = 0;
  std::int32_t coef_horizontal = 1000;  // horizontal stretch, thousandths (50..6666 by resizing)
  std::int32_t clone_coef_horizontal = 0;

  // ---- writers (tforme_textes_ligne_io.cpp)
  void Export_ato(TStream* stream, bool& flag, HWND window) override;   // "string{"
  void Export_ato_binaire(node* target) override;                      // tags 199 .. 215, then 199 = 0
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool detail, std::int32_t count, bool expand,
                 std::int32_t number) override;
  void Save_Processing_File(TProcessing_Stream* stream, Barre_Tempo* progress) override;
  void save_inkscape_svg(TInkscapeStream* svg) override;
  void Scribus_out(TStream_scribus* s) override;
  void Reality_virtuel(TStream* f) override;

  // ---- geometry (tforme_textes_ligne.cpp)
  node* Clone() override;
  void deplace(std::int32_t dx, std::int32_t dy) override;
  std::string Get_name() override { return fonte; }
  tsur Sur_selection(const TPoint& p, enum_outils tool, double& distance) override;
  void calcul() override;
  void Preparer_un_redimmensionnement() override;
  void Finalisation_du_redimmensionnement() override;
  std::string get_texte() override { return ligne; }
  void Chercher_les_handles() override {}
  void resize(const tresize& r) override;
  // angle in radians.
  void do_rotation(HWND window, double angle, bool flag) override;
  bool do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool b1, bool b2) override;
  void Do_rotation_nul();
  // The point turned by `rotation` about the rectangle's top-left corner.
  T2DPOINT Pour_ce_point(std::int32_t x, std::int32_t y) const;
  // The font height in twips (size x 0.3759 / 25.4 x 1440).
  double Convertion_point_didot() const;
  // The GDI font of the line (escapement `rotation`); the caller deletes it.
  HFONT Get_font_gdi_handle(std::int32_t unused = 0) const;
  HFONT Create_font() const { return Get_font_gdi_handle(); }

  // ---- drawing (tforme_textes_ligne_draw.cpp)
  void paint(HDC dc, TRect* clip) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override;
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  void _paint(HDC dc, TRect* clip) override;

  // ---- editing (tforme_textes_ligne.cpp)
  void Ecrire_ce_caractere(char c, twmsg* msg, double zoom) override;
  bool tape_syschar(twmsg* msg, bool show, std::int32_t& x, double zoom) override;
  void set_caret(twmsg* msg, bool show, std::int32_t& x, double zoom) override;
  void move_caret(twmsg* msg, double zoom) override;
  // The caret's x for cursor_posit, twips: the width of the characters
  // before it as the chosen renderer measures them (GDI+, or the GDI
  // extent for GDI and the own renderer), stretched; the left edge for 0.
  std::int32_t x_du_caret() const;
  // The number of characters whose measured right edge first passes x
  // (twips), 0 when none does.
  std::int32_t caractere_sous(std::int32_t x) const;

  // ---- glyph outlines (tforme_textes_ligne_glyphe.cpp)
  // The line's text, font, twice its size and its position handed to the
  // glyph converter, which adds one path per glyph to the drawing's active
  // layer; false when the converter failed or is not installed.
  bool Extraire_le_glyphe();
};

// The TrueType glyph converter (text, face, size, x, y in twips): installed
// by the dialogs (dialogs/u_convert.h); unset, nothing is converted.
extern bool (*convertir_en_glyphes)(const std::string& texte, const std::string& face, std::int32_t size,
                                    std::int32_t x, std::int32_t y);

// ---------------------------------------------------------------------------
// Coordinate axes: 10 cm each side of the origin, a tick every centimetre.
class tforme_axe_repere : public TForme {
 public:
  tforme_axe_repere(std::int32_t x_, std::int32_t y_);
  tforme_axe_repere(const tforme_axe_repere& other) = default;

  std::int32_t x = 0, y = 0;  // the origin

  void Export_ato(TStream* stream, bool& flag, HWND window) override;  // "axes{"
  void Export_ato_binaire(node* target) override;                     // tags 700 .. 702
  node* Clone() override { return new tforme_axe_repere(*this); }
  void deplace(std::int32_t dx, std::int32_t dy) override;
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  void paint(HDC dc, TRect* clip) override;
  void calcul() override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override;
  void resize(const tresize& r) override {}
  // The axes, ticks, arrow heads and labels as the window paints them.
  void save_inkscape_svg(TInkscapeStream* svg) override;
};

// ---------------------------------------------------------------------------
// A small label in the built-in single-stroke lettering: a group of path
// shapes, one per stroke, to which nearly every operation is handed.
class tforme_little_texte : public TForme {
 public:
  // Create(x, y, unused, size, text), laid out.
  tforme_little_texte(std::int32_t x, std::int32_t y, std::int32_t unused, std::int32_t size_,
                      const std::string& text);
  // Create_Vide: an empty label for the readers, without strokes.
  tforme_little_texte();
  tforme_little_texte(const tforme_little_texte&) = delete;  // copies go through Clone
  ~tforme_little_texte() override;

  std::int32_t size = 0;  // character height; the lettering gets 10 x size
  std::string ligne;      // UTF-8
  T2DPOINT position{0, 0};
  bool invert_xy = false;  // vertical label
  T2DPOINT position_clone{0, 0};
  std::int32_t size_clone = 0;
  // The strokes, nil until the first layout; owned.
  std::unique_ptr<metalist> une_collection_des_batons_little_texte;

  void Export_ato(TStream* stream, bool& flag, HWND window) override;  // "Little_text{"
  void Export_ato_binaire(node* target) override;                     // tags 399 .. 405
  // A new label with the same position, size and text; the style is not copied.
  node* Clone() override;
  void deplace(std::int32_t dx, std::int32_t dy) override;
  void Out_inkml(TStream* stream) override;
  std::string Get_name() override { return "Little"; }
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  void get_dess_attributs(TQA_Quelle_attributs which) override;
  void paint(HDC dc, TRect* clip) override;
  void Set_transparence(std::int32_t t) override;
  void File_derodez() override;
  void Out_xml(TStream* stream) override;
  void Out_graphity_aime_elle(TStream* stream, const TRect& frame) override;
  void calcul() override;
  void set_stroke_width(std::int32_t w) override;
  void set_epaisseur_seconde(std::int32_t w) override;
  void Set_couleur_pinceau(std::uint32_t c) override;
  void Set_brush_seconde(std::uint32_t c) override;
  void Set_Avec_deuxieme_passage(LongBool flag) override;
  void Set_transparent(std::uint8_t t) override;
  void Postscript_out_xara(TPostScript* ps) override;
  void Postscript_out(TPostScript* ps, std::int32_t mode) override;
  void Preparer_un_redimmensionnement() override;
  void Finalisation_du_redimmensionnement() override;
  std::string get_texte() override { return ligne; }
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override;
  void _paint(HDC dc, TRect* clip) override;
  void resize(const tresize& r) override;
  void hpgl_out(TStream* output, std::int32_t& reference, const TRect& r) override;
  void DXF_out(TDXF_File* dxf) override;
  void save_inkscape_svg(TInkscapeStream* svg) override;
  void Scribus_out(TStream_scribus* s) override;
  bool ray_trace(const TPoint& p, double& distance, metalist* hits) override;
  // The label's rectangle from its strokes.
  void Recherche_cadre();

 private:
  template <typename F>
  void pour_chaque_baton(F f);
};

// ---------------------------------------------------------------------------
// The items of a TrueType block.

// The base of the block's items that are not characters.
class TRoot_list_object : public node {
 public:
  void paint_carac(HDC dc, TPoint position, std::int32_t index, std::uint32_t& font_slot, SIZE& size,
                   std::uint32_t& colour, bool selected) override {}
  // One row of a list window; nothing here.
  virtual void List(HWND window, HDC dc, std::int32_t row, const TRect& r) {}
  node* Clone() override { return new TRoot_list_object(); }
};

// An attribute run: face, size, colour and styles of the characters after it.
class TUn_attrib : public TRoot_list_object {
 public:
  // create(size, face): colour 0 (black), styles off.
  TUn_attrib(std::int32_t size, const std::string& face);
  // create_vide: every field zero or empty.
  TUn_attrib() = default;

  std::int32_t size_font = 0;
  std::string font_name;  // at most 100 characters
  std::uint32_t de_cette_couleur = 0;
  bool typography_grasse = false;
  bool typographie_italic = false;
  bool typographie_sousligner = false;
  bool typographie_strikeout = false;
  // Where the typography window drew this run's marks; never written.
  TRect rect_indiquant_la_position_des_corps{0, 0, 0, 0};
  TRect rect_indiquant_la_position_des_gras{0, 0, 0, 0};
  TRect rect_indiquant_la_position_des_italique{0, 0, 0, 0};
  TRect rect_indiquant_la_position_des_souligner{0, 0, 0, 0};
  TRect rect_indiquant_la_position_des_caractere_barrer{0, 0, 0, 0};
  TRect rectangle_de_la_couleur{0, 0, 0, 0};

  void Export_ato(TStream* stream, bool& flag, HWND window) override;  // seven lines
  void Export_ato_binaire(node* target) override;                     // tags 719 .. 724, 730
  // One row of the list windows at top row x 20 (model/wcarac.cpp): swatch,
  // size, and the face in its style, cut to fit, marked under the cursor.
  void List(HWND window, HDC dc, std::int32_t row, const TRect& r) override;
  // The painting protocol's font change: the run's colour becomes the
  // text colour and size (0, 0). A font handle does not fit the protocol's
  // 32-bit slot here, so the block's painter calls paint_attribut, which
  // also changes the font.
  void paint_carac(HDC dc, TPoint position, std::int32_t index, std::uint32_t& font_slot, SIZE& size,
                   std::uint32_t& colour, bool selected) override;
  node* Clone() override;
  // A new GDI font: height 20 when `fixe`, else multiplier x size_font.
  HFONT Obtenir_un_handle(std::int32_t multiplier, bool fixe) const;
  bool Is_equal(const TUn_attrib* other) const;
  // Selects a new font of this run into dc, deletes the previous run's
  // font and keeps the dc's original font in `slot`; the text colour
  // becomes de_cette_couleur.
  void paint_attribut(HDC dc, HFONT& slot, std::uint32_t& colour);
};

// One character of a TrueType block (a Windows-1252 byte); its rectangle
// is its box from the last layout.
class Tun_carac : public Trectangle {
 public:
  explicit Tun_carac(std::uint8_t c);

  std::uint8_t car = 0;  // 13 ends a line; 29, 30, 31 are eighth, half and quarter spaces
  bool selected = false;

  void Export_ato(TStream* stream, bool& flag, HWND window) override;  // "Carac="
  void Export_ato_binaire(node* target) override;                     // tags 717, 718
  // GDI: the character at the baseline, white on blue when selected and
  // `selected_view`; its extent in size and its box in rect.
  void paint_carac(HDC dc, TPoint position, std::int32_t baseline, std::uint32_t& font_slot, SIZE& size,
                   std::uint32_t& colour, bool selected_view) override;
  void get_size(HDC dc, SIZE& size) override;
  // A copy of the character, its selection and its box.
  node* Clone() override;
  // GDI+ width and height in twips for the attribute at zoom z.
  void get_measure(Gdiplus::Graphics* g, const TUn_attrib* attribute, double z, double& w, double& h) const;
  // GDI+ drawing of the character in its cell (px, py, w, h), twips.
  void _rozo_(Gdiplus::Graphics* g, double px, double py, const TUn_attrib* attribute, std::uint32_t colour,
              std::uint8_t alpha, double z, bool selected_view, double w, double h,
              std::uint32_t highlight_key) const;
};

// ---------------------------------------------------------------------------
// A rectangle of formatted text edited in place.
// The largest text file a TrueType block reads, bytes.
inline constexpr std::int64_t kTailleMaximaleDUnFichierTexte = 1 << 20;
// A text read from a file in the blocks' code page: UTF-8 text with
// characters past ASCII is converted (a character the code page lacks
// becomes "?"); anything else is taken as Windows-1252 already.
std::string Texte_en_windows_1252(const std::string& octets);

// The alignment of a text block's lines, the value of its `alignement`.
enum TAlignement : std::uint8_t { TAli_left = 0, TAli_center = 1, TAli_right = 2, TAli_justify = 3 };

class TForme_bloc_de_true_type : public TForme {
 public:
  // Create(left, top, right, bottom): empty, white background, left
  // aligned, named "Bloc de texte".
  TForme_bloc_de_true_type(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  TForme_bloc_de_true_type(const TForme_bloc_de_true_type& other);

  // ---- own fields, in declared order
  std::unique_ptr<metalist> une_collection;  // TUn_attrib and Tun_carac items in text order
  std::int32_t posit_cursor = 0;             // caret position
  std::int32_t bottom_posit = 0;             // y reached by the last layout
  bool fond_transparent = false;             // no background fill
  std::uint8_t alignement = TAli_left;       // a TAlignement: "Gauche", "Centre", "Droite", "Justifier"
  bool debogue = false;                      // the GDI+ layout draws its measuring boxes
  std::int32_t justification = 0;            // extra width of every character ("Interlettrage")

  // ---- writers (tforme_textes_bloc_io.cpp)
  void Export_ato(TStream* stream, bool& flag, HWND window) override;  // "block{"
  void Export_ato_binaire(node* target) override;                     // tags 710 .. 740
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool detail, std::int32_t count, bool expand,
                 std::int32_t number) override;
  void Scribus_out(TStream_scribus* s) override;

  // ---- items and editing (tforme_textes_bloc.cpp)
  node* Clone() override { return new TForme_bloc_de_true_type(*this); }
  tsur Sur_selection(const TPoint& p, enum_outils tool, double& distance) override;
  std::string get_texte() override;  // the characters as Windows-1252 bytes
  void Chercher_les_handles() override {}
  Tun_carac* carac(std::int32_t position) const;    // nil when not a character
  TUn_attrib* attrib(std::int32_t position) const;  // nil when not an attribute
  std::int32_t Compte_tous_les_caracteres() const;
  std::int32_t Compte_les_caracteres() const;       // selected characters
  std::int32_t Compte_les_attributs() const;
  std::int32_t Func_count_type_font() const;        // attributes among positions 0 .. posit_cursor
  bool This_is_a_bloc_with_selected_caracter(std::int32_t& position) const;
  bool Copier_les_caractere_dans(char* buffer) const;
  bool Copier_Tous_les_caractere_dans(char* buffer) const;
  bool Suppr_car_selected();
  void Remove_the_selection();
  void Remove_selected_caracter();
  void Sans_Formatage();
  void Sel_carac_from(std::int32_t from, std::int32_t to);
  void Move_and_unselect();
  void Determiner_le_carac_under_le_cursor(Tun_carac*& c, std::int32_t& ordinal) const;
  void Deplacer_caret(HWND window, const TPoint& p);
  bool Lecture_de_ce_texte(const std::string& text);  // Windows-1252 bytes
  // Appends the characters of a text file (Windows-1252 or UTF-8, at most
  // kTailleMaximaleDUnFichierTexte bytes); false when nothing was read.
  bool Lecture_de_ce_fichier_txt(const std::string& path);
  void Inverser_la_majuscule_en_minuscule_Caps_inverting();
  // A typed character (Windows-1252 code); the Shift and Ctrl state is
  // read from the keyboard.
  void Ajouter(std::uint8_t ch);
  bool tape_system_char(HWND window, std::int32_t key);
  void Attribuer_une_taille_de_typographie(std::int32_t size);
  void Remplacer_ces_typographie(const std::string& face);
  void Attribuer_une_typographie(const std::string& face);
  void Attribuer_un_jeux_caractere(const TUn_attrib& attribute);

  // ---- layout and painting (tforme_textes_bloc_draw.cpp)
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  void paint(HDC dc, TRect* clip) override;
  void rozo(void* bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override;
  void Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool unused, bool pastille, bool frame) override;
  void Paint_selection(HDC dc, enum_outils tool, bool frame) override;
  // The caret's span in twips from the last layout (GDI+ reference):
  // x, top and bottom.
  void position_du_caret(std::int32_t& x, std::int32_t& top, std::int32_t& bottom) const;
  // Whether the block is the last selected element of the active layer.
  bool selectionne_pour_la_vue() const;
  // Set by the tests and the text tool: the block is selected for the viewer.
  bool selection_vue_forcee = false;

 private:
  // The caret position where `posit_cursor` characters lie before it.
  std::int32_t position_du_caret_dans_la_liste() const;
  // The attribute in effect at the caret (nil when none).
  TUn_attrib* attribut_au_caret() const;
};

// The two operations of the text unit that mirror path nodes live in
// model/noeuds_symetrie.h.
