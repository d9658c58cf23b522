#pragma once
// "Transformer en pixel": the vector selection of the active layer turned
// into one picture, drawn exactly ("Point par point") or as a halo computed
// from the distance of every pixel to the shapes' vertices, and delivered
// into the drawing (over or in place of the selection), to the clipboard or
// into an image file. `Frame_Bitmap` runs it all; the rate dialog
// `TVector_in_frame_Dialog` (D_ADJUST) and the use dialog
// `TTransformer_Dialog` (D_TRANSFORMER) choose. Their records live until the
// program ends; four integer settings of "Zizire N°15" outlive it.

#include <cstdint>  // int32_t
#include <string>
#include <vector>

#include "framework/help_dialogs.h"  // ThelpDialog
#include "platform/base/types.h"     // HWND, TRect, COLORREF

class TBitmap;
class TCalque;
class TForme;
class tcol_plan;
class Tcheckbox;
class Tradiobutton;
class Tedit;
class TNumEdit;
class TNumEdit_plus_moins;
class TscrollBar;

inline constexpr const char* kSectionPixelise = "Zizire N°15";

// The rate dialog's record, in control creation order.
struct Trec_vector_in_frame {
  bool sortie = false;                  // 1012 "Sortie ?"
  bool point_par_point = true;          // 100
  bool proximite_simple = false;        // 101
  bool proximite_ajustee = false;       // 102
  std::int32_t portee = 100;            // 200: reach of the adjusted halo, tenths of a millimetre
  bool interaction = false;             // 103
  bool sur_la_planche = true;           // 1001
  bool presse_papier = false;           // 1000
  bool sur_le_disque = false;           // 1002
  bool unites_en_pixels = false;        // 1003
  bool carreaux = false;                // 1008
  std::int32_t largeur_cible = 640;     // 1004, pixels
  std::int32_t hauteur_cible = 400;     // 1005
  std::int32_t nombre_de_carreaux = 4;  // 1006
  std::int32_t pixels_par_carreau = 32; // 1007
  std::int32_t taux = 100;              // 99: the conversion rate, percent
  std::string proportion;               // 1009
};
extern Trec_vector_in_frame rec_vector_in_frame;

// The use dialog's record: one destination and one format are checked.
struct Trec_transformer {
  bool ajouter = true;        // 1001
  bool remplacer = false;     // 1002
  bool presse_papier = false; // 1009
  bool exporter = false;      // 1003
  bool bmp = true, gif = false, png = false, jpeg = false, targa = false, webp = false;  // 1004..1008, 1011
};
extern Trec_transformer rec_transformer;

// The image formats written here.
enum class TFormat_pixelise { aucun, bmp, gif, png, jpeg, targa, webp };

// ---- the pure parts --------------------------------------------------------------------

// The union of the selected elements' rectangles (twips), starting from
// (2147483647, 2147483647, -2147483647, -2147483647).
void Determiner_le_cadre_de_la_selection(TRect& cadre, TCalque* calque);
// (Right - Left) / (Bottom - Top), stored into `proportion` and returned; 0
// for a frame without height (never a division by zero).
double Determiner_la_proportion(const TRect& cadre, double& proportion);
// Twips of the document per pixel of the picture at this rate: the view
// mapping's window extent round(1440 / rate x calibration) over the screen's
// pixels per inch.
double Twips_par_pixel(double taux, std::int32_t dpi);
// The vertices the halos measure from: the first ring of the flattened
// point arrays, else the path's nodes moved by the shape's origin; none for
// a shape that is neither a general path nor a text.
std::vector<TPoint> Sommets_du_halo(TForme* forme);
// Every pixel := the shape's fill colour (brush1).
void fill_bitmap_with_this_color(TForme* forme, TBitmap* image);
// "Proximité simple": lightness from 1 on a vertex to 0.5 at the farthest
// distance any pixel has to any vertex; nothing when that distance is 0.
// Pixel (x, y) is the document point (x, y) x twips_par_pixel.
void do_un_parcours_avec_max_distance(TForme* forme, TBitmap* image, double twips_par_pixel);
// "Proximité ajustée": lightness from 1 on the nearest vertex to 0.5 at the
// reach (twips); pixels at or beyond it keep their colour. With
// `interaction` the saturation follows the angles to the other vertices.
void do_un_parcours_selon_ce_tableau(TForme* forme, TBitmap* image, double twips_par_pixel, double portee,
                                     bool interaction);
// The writer a file name chooses: the first of ".jpg"/".jpeg", ".tga",
// ".bmp", ".gif", ".png" found in the lower-case name; aucun otherwise.
TFormat_pixelise Format_du_nom_de_fichier(const std::string& nom);
// Writes the picture in that format, through a temporary file beside it
// that replaces `nom` only once complete: a failure leaves no partial file
// (and an older file as it was). False on failure, `cause` (when given)
// then holds the writer's or the system's words for why.
[[nodiscard]] bool Ecrire_l_image_pixelisee(TBitmap* image, TFormat_pixelise format, const std::string& nom,
                              std::string* cause = nullptr);
// Extension, folder key, filter and size kind of a format.
struct TSortie_pixelisee {
  TFormat_pixelise format;
  const char* extension;  // ".gif"
  const char* cle;        // folder key, "gif"
  const char* filtre;     // the filter's first entry
};
const TSortie_pixelisee& Sortie_de(TFormat_pixelise format);

// ---- the dialogs -------------------------------------------------------------------------

class TVector_in_frame_Dialog : public ThelpDialog {
 public:
  static constexpr unsigned kTimer = 1000;  // every 333 ms: typed sizes

  TVector_in_frame_Dialog(TWinbase* owner, double zoom, TCalque* calque, bool rapide);

  TNumEdit_plus_moins* Zoom_numerique_pourcentage = nullptr;  // 99
  Tcheckbox* check_sortie = nullptr;                          // 1012
  Tcheckbox* check_bitmap_simple = nullptr;                   // 100
  Tcheckbox* check_Proximiter_simple = nullptr;               // 101
  Tcheckbox* check_Proximiter_parametrer = nullptr;           // 102
  TNumEdit_plus_moins* edit_son_parametre_de_distance = nullptr;  // 200
  Tcheckbox* check_avec_une_interaction = nullptr;            // 103
  Tradiobutton* radio_on_the_document = nullptr;              // 1001
  Tradiobutton* radio_in_clipboard = nullptr;                 // 1000
  Tradiobutton* radio_export_as_file = nullptr;               // 1002
  Tcheckbox* check_utiliser_les_uniter_en_pixel = nullptr;    // 1003
  Tcheckbox* check_utiliser_les_carreaux_a_la_place = nullptr;  // 1008
  TNumEdit_plus_moins* num_resolution_en_pixel_horizontal = nullptr;  // 1004
  TNumEdit_plus_moins* num_resolution_en_pixel_vertical = nullptr;    // 1005
  TNumEdit_plus_moins* num_Nombre_de_carreaux = nullptr;              // 1006
  TNumEdit_plus_moins* num_Nombre_de_Pixel_des_carreaux = nullptr;    // 1007
  Tedit* edit_proportion = nullptr;                                   // 1009
  TscrollBar* scroll_pourcentage = nullptr;                           // 1010
  std::int32_t old_num_resolution_en_pixel_horizontal = 0;
  std::int32_t old_num_resolution_en_pixel_vertical = 0;
  std::int32_t old_num_Nombre_de_carreaux = 0;
  std::int32_t old_num_Nombre_de_Pixel_des_carreaux = 0;
  TCalque* mon_calque_actif = nullptr;
  TRect cadre_de_la_selection{0, 0, 0, 0};
  double la_proportion = 0;
  bool bool_rapide = false;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMHSCROLL(TMessage& msg) override;
  void Ok() override;
  // The rate from the target width, when pixel units or tiles are on.
  void Attribuer_le_coefficient_de_zoom();
  // The status line's size of the selection at the rate typed.
  void Dimension_en_pixels();

 private:
  void Mettre_a_jour();
  void Lire_le_record();
  void Ecrire_le_record();
};

class TTransformer_Dialog : public ThelpDialog {
 public:
  TTransformer_Dialog(TWinbase* owner, std::int32_t largeur, std::int32_t hauteur);

  Tcheckbox* check_ajouter_le_bitmap_sur_la_selection = nullptr;             // 1001
  Tcheckbox* check_Remplacer_la_selection_par_l_image_par_point = nullptr;  // 1002
  Tcheckbox* check_Copy_in_the_clipboard = nullptr;                          // 1009
  Tcheckbox* check_Exporter_l_image_commme_un_bitmap = nullptr;              // 1003
  Tcheckbox* check_en_bmp = nullptr;                                         // 1004
  Tcheckbox* check_en_gif = nullptr;                                         // 1005
  Tcheckbox* check_en_png = nullptr;                                         // 1006
  Tcheckbox* check_en_jpeg = nullptr;                                        // 1007
  Tcheckbox* check_en_targa = nullptr;                                       // 1008
  Tcheckbox* check_en_WebP = nullptr;                                        // 1011
  std::int32_t width = 0, height = 0;

  void Setupwindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void Ok() override;
};

class TDisque_window_base;
class TDisque_window;

// The whole command. `fenetre` owns the dialogs and messages, `vue` gives
// the device contexts, `zoom` is the window's zoom factor; the exact
// rendering is drawn on the page colour. `temps` receives the rendering
// time (ms). True when the user confirmed the dialogs.
bool Frame_Bitmap(bool rapide, TDisque_window_base& fenetre, tcol_plan* plan, HWND vue, double zoom,
                  std::int32_t& temps);
// The commands 795 (quick with Ctrl or Shift held) and 10245 (quick): the
// conversion, then the drawing marked modified, redrawn and the selection
// change announced, whatever the outcome.
void Fonction_Frame_bufer(TDisque_window& fenetre, bool rapide);
