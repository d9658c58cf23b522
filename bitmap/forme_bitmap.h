#pragma once
// The bitmap shape `Tforme_TBitMap`: a raster image placed in a drawing,
// stretched into its frame `rect` (twips). It paints itself with the three
// renderers (GDI, the GDI+ path, the own renderer), with a drop shadow, a
// caption and see-through blending below opacity 255; it turns and is
// cropped, keeps its pixels in a temporary file on demand and writes itself
// into the native forms, SVG, PostScript, XML and the property tree.
//
// Sources, by concern:
//   forme_bitmap.cpp           life, geometry, hit test, temporary file
//   forme_bitmap_draw.cpp      the three renderers, shadow, caption, selection
//   forme_bitmap_blend.cpp     the see-through blend and its band workers
//   forme_bitmap_rotation.cpp  exact turns, crop, free and full rotations
//   forme_bitmap_export.cpp    ".ato", ".bio", SVG, PostScript, XML, tree,
//                              colour counts
//
// Inherited fields with a meaning of their own here: `brush1.lbColor` the
// caption colour, `couleur_pinceau` the shadow colour, `rop2` the GDI blit
// mode (7 SRCINVERT, 9 SRCAND, 13 SRCCOPY, any other SRCPAINT), `fond` the
// mask value, `transparent` the opacity, `texture_offset` the caption
// position when not (0, 0), `texture_scale.x` the caption height / 10 when
// not 0.

#include <cstdint>  // int32_t, uint8_t, uint32_t
#include <memory>   // unique_ptr, shared_ptr
#include <string>

#include "bitmap/forme_bitmap_effets.h"  // TFilter_color, Tlimitation_couleur
#include "foundation/u_two_trans.h"  // TStringList_Unique, Tmemorystream_with_memory, TThread_appliquer_a_une_image
#include "model/wformes.h"       // TForme

class TBitmap;
class TMemoryStream;

// The crop frame that the drawing window's crop mode sets and the selection
// display draws: left, top, right, bottom, twips.
extern TRect cadre_de_recadrage;

class Tforme_TBitMap : public TForme {
 public:
  // `Create_vide`: frame (0,0,0,0), an empty image, caption font "Arial"
  // of size 12, caption colour 0, no shadow.
  Tforme_TBitMap();
  // `Create`: the image's ownership passes to the shape (nil: an empty one).
  Tforme_TBitMap(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, TBitmap* image,
                 std::uint8_t une_ombre, const std::string& texte, std::int32_t taille_texte,
                 const std::string& fonte, std::uint32_t couleur_texte, const std::string& fichier);
  ~Tforme_TBitMap() override;
  Tforme_TBitMap(const Tforme_TBitMap&) = delete;
  Tforme_TBitMap& operator=(const Tforme_TBitMap&) = delete;

  // ---- own fields, in declared order
  std::unique_ptr<TBitmap> BitMap;             // never nil
  std::unique_ptr<TBitmap> Avant_rotation;     // the image before the first free rotation
  std::unique_ptr<TStringList_Unique> propriete_exif;  // EXIF lines and treatment words
  TRect rectangle_Avant_rotation{0, 0, 0, 0};  // the frame before rotation
  std::uint8_t ombre = 0;                      // 0 none; units digit 1, 3, 7, 9 the corner; >= 10 soft
  std::int32_t taille_text_du_bouton = 12;     // caption size, half-millimetres
  bool replier_les_exif = true;                // EXIF lines folded in the property tree
  std::string nom_de_l_image;                  // the image's file, may be empty
  std::string text_du_bouton;                  // the caption, may be empty
  std::string font_text_du_bouton = "Arial";
  std::string old_nom_de_l_image;
  std::unique_ptr<Tmemorystream_with_memory> memorystream;  // carries the threaded export's line counter
  // The JPEG bytes the picture was read from or last saved as, and the
  // fingerprint of the pixels held then: while the pixels keep that
  // fingerprint, a JPEG save writes these bytes again instead of encoding
  // the pixels anew, so that saving never degrades an unchanged picture.
  std::string jpeg_tel_quel;
  std::uint64_t empreinte_du_jpeg = 0;
  // The fingerprint of the pixels (size, format, colour table and rows).
  std::uint64_t Empreinte_des_pixels();
  // The pixel lines of the last text block written with embedded pixels
  // (the picture's hexadecimal lines, then those of the JPEG bytes kept
  // when an undo step holds them), with what they were made for: while the
  // pixels and those JPEG bytes are the same, the next block (an undo
  // step, the kept copy, a save) writes these bytes again instead of
  // encoding the picture anew, so that a step after an edit elsewhere
  // costs the picture only its fingerprint. Shared with the clones.
  struct Lignes_des_pixels {
    std::uint64_t empreinte = 0;       // Empreinte_des_pixels() when written
    std::uint64_t empreinte_jpeg = 0;  // fingerprint of the JPEG lines' bytes, 0 without them
    std::string lignes;
  };
  std::shared_ptr<const Lignes_des_pixels> lignes_des_pixels;
  // How many text blocks had to encode their pixels, all pictures together,
  // since the program started (the blocks written from the kept lines are
  // not counted).
  static std::uint64_t Encodages_des_pixels();

  // ---- overrides of the shape interface
  void Export_ato(TStream* stream, bool& erreur, HWND window) override;
  void Export_ato_binaire(node* target) override;
  // A new shape with a copy of the image, shadow, caption and file name (and
  // of the image before rotation); nil on any failure.
  node* Clone() override;
  void deplace(std::int32_t dx, std::int32_t dy) override;
  void Tree_enum(HDC dc, node_tree* tree, node_tree::entry parent, bool detail, std::int32_t number, bool expand,
                 std::int32_t value) override;
  // With `pastille` false: the inherited display, frame forced; otherwise
  // the crop frame and its four shaded side handles.
  void Rozo_selection(HDC dc, Gdiplus::Graphics* g, float scale, bool recadrage, bool pastille, bool frame) override;
  // The inherited test, then TSur_total inside the frame.
  tsur Sur_selection(const TPoint& p, enum_outils tool, double& distance) override;
  const char* Get_libeller_du_bitmap() override { return text_du_bouton.c_str(); }
  void Zorid(Tdbbitmap* bitmap, Tdbbitmap* mask, double scale, TRect* clip, TRect* view) override;
  // The image takes no drawing attributes.
  void set_dess_attributs() override {}
  void paint(HDC dc, TRect* clip) override;
  using TForme::paint;
  void Out_xml(TStream* stream) override;
  bool Exif_detected() override { return propriete_exif && propriete_exif->Count() > 0; }
  void Postscript_out(TPostScript* ps, std::int32_t mode) override;
  bool Au_moins_une_bitmap() override { return true; }
  std::string get_texte() override { return text_du_bouton; }
  void rozo(void* fond_bitmap, HDC dc, Gdiplus::Graphics* g, TRect* clip, float zoom, bool force,
            std::uint32_t colour) override;
  void resize(const tresize& r) override;
  // Free rotation without options about the image's centre (the centre
  // given is not used): always from the image before the first rotation.
  bool do_rotation(std::int32_t cx, std::int32_t cy, double angle, bool b1, bool b2) override;
  using TForme::do_rotation;
  void save_inkscape_svg(TInkscapeStream* svg) override;

  // ---- drawing
  void paint_ombre(HDC dc);
  void Afficher_le_texte_du_bouton(HDC dc);
  // Writes the image to a new temporary file, which becomes the shape's file
  // (empty when the write fails).
  void Enregister_un_fichier_temporaire();
  // What every change of the pixels is followed by, wherever it was made:
  // the picture no longer matches its file, so the file name goes and a new
  // temporary file takes the pixels and becomes the picture's file (a
  // drawing saved with its pictures kept on the disk names that file, and
  // reads the new pixels back); a non-empty `ligne` is added to the
  // treatment list (after its heading when the list is empty).
  void Image_changee(const std::string& ligne = {});

  // ---- rotation and crop
  void bitmap_rotate_left(HWND window);
  void bitmap_rotate_right(HWND window);
  void bitmap_rotate_180(HWND window);
  void Obtenir_taille_limage_resultante(const TRect& cadre, const TRect& coupe, std::int32_t& largeur,
                                        std::int32_t& hauteur, double& sx, double& sy) const;
  void recadrage_avec_ce_rectangle(const TRect& coupe, const TRect& cadre, const TRect& nouveau_cadre);
  // The full rotation; the angle is in radians. `coeurs` receives the
  // number of processors used.
  void do_rotation(HWND window, double angle, std::uint32_t couleur_fond, bool une_nouvelle_taille,
                   bool recalculer, bool arc_en_ciel, bool gris, bool lumiere, std::int32_t periode, bool lisser,
                   bool moyenne, bool variation_hls, bool ombrage_des_bords, std::int32_t& coeurs,
                   std::int32_t fenetre_x1, std::int32_t fenetre_y1, std::int32_t fenetre_x2,
                   std::int32_t fenetre_y2);
  // The size of the bounding box of the image turned about (cx, cy);
  // sets rayon_de_rotation.
  SIZE get_dimension_de_l_image(std::int32_t cx, std::int32_t cy, double angle) const;
  void Recalculer_les_coordonner_du_cadre(double angle);

  // The image as a 24-bit picture to read from: the image itself when it
  // is one, else a converted copy kept in `copie`. Painters and writers
  // read through it so that they never change the image's format.
  TBitmap* image_24_bits(std::unique_ptr<TBitmap>& copie) const;

  // ---- writers and queries
  void Out_cette_image_pour_inkscape_svg(TInkscapeStream* svg, const std::string& fichier);
  void Postscript_original(TPostScript* ps);
  std::int32_t CountColors();
  // Fills the 128-colour palette with the image's 16 x 8 mean colours; 0.
  std::int32_t Find_by_cross_array();

  // ---- colour effects (forme_bitmap_couleurs.cpp): pixel colours change,
  // pixels stay where they are; each records its treatment label.
  void Transformer_en_noir_et_blanc(HWND window);
  // Every pixel on the hue of the current fill colour, keeping its own
  // lightness and saturation.
  void Transformer_en_monochrome(HWND window);
  void Transformer_en_niveau_de_gris(HWND window);
  void Transformer_en_saturation(HWND window);
  // Throws std::runtime_error, recording nothing, when the picture cannot
  // be read (no pixels to invert).
  void Inversion_des_couleurs_d_une_image(HWND window);
  void Remplacer_la_lumiere_par_la_teinte(HWND window);
  void Effet_bitmap_Rotation_rvb();
  // b1: Control held, b2: Shift held.
  void Effet_bitmap_filtre(TFilter_color genre, bool b1, bool b2);
  void Effet_bitmap_reduire_le_nombre_de_couleurs(Tlimitation_couleur limite);
  // Appends label to the treatment lines, after their heading when empty.
  void Enregistrer_le_traitement(const std::string& label);

  // ---- mirrors, wave, shifts, borders (forme_bitmap_miroirs.cpp)
  // Kind 2 top-bottom, 3 left-right; others only rewrite the temporary
  // file. attente: wait cursor.
  void Symetrie_bitmap(HWND window, std::int32_t genre, std::int32_t inutilise, bool attente);
  // label: record the treatment.
  void do_sinusoide_inverse(HWND window, const trec_sinus& r, bool label);
  void Effet_Bitmap_un_deplacement_horizontal();
  void Effet_Bitmap_un_deplacement_vertical();
  void Effet_bitmap_une_projection_circulaire();
  void Ajouter_des_bords(HWND window, const Trec_transfert_rectangle& bords, COLORREF couleur);
  // The image through the current matrix, with a file of its own;
  // unchanged when the matrix flattens it to a line or a point.
  void Appliquer_ce_calcul_matriciel() override;

  // ---- spherical distortions (effets_sphere.cpp)
  // The image mapped around its middle in one of five ways (kind 0..4).
  void Spheriser_la_selection(HWND window, std::uint8_t kind);
  // Only a `sphere` deforms the image (every other kind is ignored): the
  // pixels inside its circle change by the sphere settings.
  void set_deformation(Tdeform* deformation) override;

  // ---- neighbourhood filters and point replacements (effets_voisinage.cpp)
  std::int32_t Effet_bitmap_Estomper(TEST_Estomper kind, std::int32_t n);
  std::int32_t Estomper_les_points_blancs(std::int32_t n);
  std::int32_t Estomper_les_points_noirs(std::int32_t n);
  std::int32_t Estomper_toutes_les_couleurs(std::int32_t n);
  std::int32_t Estomper_la_couleur_courante(std::int32_t n);
  void Effet_bitmap_le_jeux_des_bords();
  void Remplacer_les_point_blanc_par_des_point_noir();
  void Remplacer_les_point_noir_par_des_point_blanc();
  // Adds a dot shape to `list` for each dark sampled pixel; the image stays.
  void Remplacer_les_points_noirs_par_des_motifs_en_forme_points_de_croix(metalist* list, bool colore);

  // ---- generated images (effets_generes.cpp)
  void Effet_bitmap_degrader_circulaire(bool hls, bool inverse);
  void Effet_bitmap_degrader_vertical(bool hls);
  void Effet_bitmap_degrader_horizontal(bool hls);
  // Adds the number of distinct colours of the result to *compte.
  void Effet_bitmap_Arc_en_Ciel(bool ombre, std::int32_t* compte);
  void Effet_bitmap_inserer_une_palette(bool inutilise, bool vague);
  // Tiles the picture file over the image; a missing or unreadable file
  // changes nothing.
  void Appliquer_cette_texture(const std::string& file_name) override;

  // ---- channel variants, Scribus, attributes, queries (effets_canaux.cpp)
  // Appends the red, green and blue variants to `list`.
  void Effet_bitmap_Brindor(bool& fait, bool& en_grille, metalist* list) override;
  void Scribus_out(TStream_scribus* s) override;
  void get_dess_attributs(TQA_Quelle_attributs which) override;
  bool Contain_digitales_formes(TPostScript* ps) override;
  void Calcul_surface_et_perimetre(double& area, double& perimeter, std::int32_t& count) override;

 private:
  void paint_opaque(HDC dc, const TRect* clip);
  void paint_transparent(HDC dc);
  // Replaces the image by a new one (Image_changee without a line).
  void prendre_l_image(std::unique_ptr<TBitmap> image);
  void post_out_color_data(TPostScript* ps, const std::uint8_t* pixels, std::int32_t stride);
};

// The ".ato" form of embedded BMP bytes: "data=" lines of 32 bytes, each
// byte two uppercase hexadecimal digits and a blank, but for the 32nd of a
// line; the last line holds what remains.
void Ecrire_en_lignes_hexadecimales(TStream* stream, const std::uint8_t* octets, std::int64_t n,
                                    const char* cle = "data=");

// The readers (io/image_lue.h) and the object model
// (model/forme_bitmap_services.h) reach the bitmap shape through hooks:
// installer_la_forme_bitmap sets them all; the shell's start-up calls it,
// before any drawing is read (the readers meet images before any bitmap
// shape exists), in the window and the batch modes alike. The two parts are
// installed by their own units.
void installer_la_forme_bitmap();
void installer_la_forme_bitmap_lue();          // forme_bitmap_lue.cpp
void installer_les_services_forme_bitmap();    // forme_bitmap_symetrie.cpp

// ---- the blend of a see-through image -------------------------------------------------

// Blends image_travail_2 (the image, W x H) into image_travail_3 (w x h):
// columns first..last; the background pixel of (x, y) comes from
// `fond_de(x, y)`. rx, ry: image pixels per destination pixel; a: opacity
// 0..1. The one sampling the main thread and the band workers share.
struct TMelange {
  double rx = 0, ry = 0, fx = 0, fy = 0;  // fx, fy: device pixels per destination pixel
  std::int32_t left = 0, top = 0;         // the frame's device corner
  double a = 1;
  HDC dc = nullptr;                       // read when no background bitmap is bound
  bool avec_image_de_fond = false;        // the background comes from image_travail_1
  TPoint origine_du_fond{0, 0};           // the device pixel of image_travail_1's (0, 0)
  void colonnes(std::int32_t first, std::int32_t last, std::int32_t h, bool sous_verrou, std::int32_t slot) const;
};

// Band worker reading the background from image_travail_1 (a copy of the
// device pixels under the frame).
class Thread_BitMap_Rozo_Rapide : public TThread_appliquer_a_une_image {
 public:
  Thread_BitMap_Rozo_Rapide(std::int32_t i, std::int32_t first, std::int32_t last, const TMelange& m, std::int32_t h);

 protected:
  void Execute() override;
  TMelange melange;
  std::int32_t hauteur;
};

// Band worker reading the background from the device context, each read
// inside section_critique.
class Thread_BitMap_Rozo : public Thread_BitMap_Rozo_Rapide {
 public:
  using Thread_BitMap_Rozo_Rapide::Thread_BitMap_Rozo_Rapide;

 protected:
  void Execute() override;
};

// Runs the blend of columns 0..w-1 over bands (or inline); returns the
// number of bands used. Inline when "Utilisation monocoeur" is on, with one
// processor, with no more columns than processors, or when another dispatch
// is running (a repaint during a dispatch).
std::int32_t Melanger_en_bandes(const TMelange& m, std::int32_t w, std::int32_t h);

// ---- module state of the full rotation -------------------------------------------------

extern bool nouvelle_taille;
extern bool recalculer_le_cadre;
extern bool fond_arc_en_ciel;
extern bool fond_gris;
extern bool fond_lumiere;
extern std::int32_t periode_du_fond;
extern bool lisser_quatre_voisins;
extern bool moyenne_sur_fenetre;
extern std::int32_t fenetre_de_moyenne[4];  // first, last column offset; first, last row offset
extern double rayon_de_rotation;

// The colour of a destination pixel outside the source, by its direction
// phi (radians) and distance d from the centre.
std::uint32_t Obtenir_la_couleur_hors_image(double phi, double d, std::uint32_t fond);

class TRotationThread_Rapide_only : public TThread_appliquer_a_une_image {
 public:
  TRotationThread_Rapide_only(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t rx,
                              std::int32_t ry, float angle);

 protected:
  void Execute() override;

 public:
  std::int32_t mon_rx, mon_ry;
  float mon_angle;
  TFastBitmap2 une_image, deux_image;
};

class TRotationThread : public TThread_appliquer_a_une_image {
 public:
  TRotationThread(std::int32_t i, std::int32_t first, std::int32_t last, TPoint centre, TPoint vrai, double angle,
                  std::uint32_t fond, bool variation_hls);

 protected:
  void Execute() override;

 public:
  TPoint mon_centre, vrai_centre;
  double angle;
  std::uint32_t couleur_fond;
  bool check_variation_hls;
};

// Edge shading: the samples on the source's outer rows and columns are
// drawn as runs whose lightness rises to white towards their end.
class TRotation_interpolation_Thread : public TRotationThread {
 public:
  using TRotationThread::TRotationThread;

 protected:
  void Execute() override;
};

// Turns the hue of image_travail_1's pixels in place: -120 with Shift,
// +120 with Control, else +180.
class Thread_rotate_by_180_degree : public TThread_appliquer_a_une_image {
 public:
  Thread_rotate_by_180_degree(std::int32_t i, std::int32_t first, std::int32_t last, bool controle, bool majuscule);

 protected:
  void Execute() override;

 public:
  bool touche_controle, touche_majuscule;
};

// The hue turn of one pixel (exposed for its rule).
std::uint32_t tourner_la_teinte(std::uint32_t c, bool controle, bool majuscule);
