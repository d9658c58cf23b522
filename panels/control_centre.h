#pragma once
// The control centre `TWindowControle`: the child band of the main frame
// that shows, for the current selection, small self-painted widgets
// (read-outs, command tiles, picture buttons, angle displays, coordinate
// edits). It is rebuilt after every selection change (`Actualiser`), paints
// its widget list through a memory bitmap, routes mouse, wheel, key and
// timer events to its widgets and to its two screens of its own (typed
// coordinates, save under a typed name), and runs its commands or hands
// them to the drawing window.
//
// Units: control_centre.cpp (the window, rebuild, painting, input),
// control_centre_contenu.cpp (the content of each selection kind),
// control_centre_commandes.cpp (WMCommand and its operations),
// control_centre_sauvegarde.cpp (the save screen and its default folder).
//
// Positions are client pixels; W is the client width, B its height.
// Threads: the user-interface thread only.

#include <cstdint>
#include <string>
#include <utility>  // pair

#include "framework/cached_window.h"  // TMoving_Paint_Capture
#include "panels/centre_widgets.h"    // Tmetalist_control

class TForme;
class TCalque;
class tw_color_surgissante;

// Timers of the window.
inline constexpr UINT kTimerCentreCaret = 100;       // 220 ms: the save screen's caret
inline constexpr UINT kTimerCentreAnimation = 200;   // 100 ms: the element animation
inline constexpr UINT kTimerCentreCoordonnees = 300; // 100 ms: the coordinate edits' caret

class TWindowControle : public TMoving_Paint_Capture {
 public:
  // Creates the window as the owner's child; it stays empty until the first
  // Actualiser.
  explicit TWindowControle(TWinbase* owner);
  ~TWindowControle() override;

  // ---- fields, in the design's order
  HFONT afont_courante_selon_Zorid_ou_varlen = nullptr;  // the font of the current rebuild
  bool visibility = true;
  bool bool_shift = false;
  bool bool_ctrl = false;
  bool Show_les_controle = true;
  bool bool_aucune_element_de_selectionner = true;
  bool bool_forcer_l_affichage_des_couleurs = false;  // rainbow mode
  bool bool_afficher_l_ecran_de_sauvegarde = false;
  bool bool_afficher_l_ecran_des_coordonner = false;
  bool bool_sauvegarde_ato = true;
  bool bool_sauvegarde_jpeg = false;
  HBITMAP is_bitmap_chromatique = nullptr;
  HBITMAP is_bitmap_monochrome = nullptr;
  TPoint largeur_hauteur_du_rectangle{-1, -1};
  std::int32_t nombre_d_element = 0;
  std::int32_t element_courant = 0;
  bool bool_animation = false;
  bool bool_coordinate = false;
  std::int32_t Granulariter = 1;  // 1..32
  TRect rect_mesure_en_base_dix_ou_en_base_2{0, 0, 0, 0};
  bool bool_passer_par_megapixel = false;
  bool bool_affecter_par_megapixel = true;
  HBITMAP Bitmap_cotation = nullptr;  // picture 11020
  bool afficher_les_cotations = false;
  bool couleur_contour = false;
  bool couleur_cotation = false;
  tw_color_surgissante* my_color_picker = nullptr;
  HDC adc = nullptr;             // held during a rebuild only
  SIZE size{0, 0};               // tile size handed to new tiles; stays (0, 0)
  Tmetalist_control* liste_rectangle = nullptr;  // the widgets, owned

  // ---- window
  std::string GetClassName() override;  // "Orveldraw_control_center"
  DWORD Getstyle() override;            // WS_CHILD | WS_VISIBLE | WS_BORDER
  void wmsize(TMessage& msg) override;
  void WMPaint(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMSet_Painture_Control(TMessage& msg) override;
  void WMeffect_a_rotation_spin(TMessage& msg) override;
  void WMKeyDown(TMessage& msg) override;
  void WMCHAR(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMMENUSELECT(TMessage& msg) override;
  void WMuser_child_window_close(TMessage& msg) override;

  // ---- rebuild (control_centre.cpp)
  // Rebuilds the content and repaints; nothing while the window is hidden
  // or the interface is not ready.
  void Actualiser();
  // The elapsed milliseconds since `debut` written at the bottom left.
  void Display_milliseconde(std::int64_t debut);
  // The four rotation read-outs of `angle` (radians).
  void Afficher_l_angle_de_rotation_en_radian(double angle);
  // Repaints the band for the file-size notice (`texte_de_la_taille_du_fichier`),
  // which it shows in place of its widgets while the text is not empty;
  // false when it cannot show it: hidden, or showing its save or coordinate
  // screen.
  bool Montrer_la_taille_du_fichier();
  // The corner column (close, colours, rainbow, help); `aide_cotation`
  // makes its help the dimension help.
  void Ajouter_la_colonne_du_coin(bool aide_cotation);

  // ---- widget-adding operations of the content builders
  // Whether x + width of text (current font) < W - 60; false without a window.
  bool Text_in_rect(std::int32_t x, const std::string& texte);
  void Montre(std::int32_t x, std::int32_t y, const std::string& texte);
  void Ajoute_ce_texte(std::int32_t x, std::int32_t y, const std::string& texte) { Montre(x, y, texte); }
  void Commande(std::int32_t x, std::int32_t y, const std::string& libelle, std::int32_t commande,
                std::int32_t commande_droite, const std::string& aide);
  void Controle(std::int32_t x, std::int32_t y, const std::string& libelle, std::int32_t commande,
                std::int32_t commande_droite, const std::string& aide);
  void Cotation(std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur, std::int32_t image,
                std::int32_t commande, const std::string& aide, std::int32_t commande_droite);
  // Appends a widget made by a builder (the list's width rule applies).
  void Ajouter(TRectControle* w);

  // ---- content by selection (control_centre_contenu.cpp)
  bool Afficher_une_rotation();
  void Afficher_les_pictogramme_initiaux();
  void Ajouter_les_controles_de_ce_groupe(TForme* e);
  void Ajouter_les_controles_de_ce_Pavage(TForme* e);
  void Ajouter_les_controles_de_l_object_Textual(TForme* e);
  void Ajouter_l_element_Indice(TForme* e);
  void Ajouter_les_descriptions_digital_kind(TForme* e);
  void Ajouter_le_buffer_des_projections_autour_d_un_axe_et_les_trames(TForme* e);
  void Ajouter_la_desciption_des_true_types(TForme* e);
  void Ajouter_la_desciption_d_une_liggne_composer_de_caracter_true_types(TForme* e);
  void Ajouter_la_description_de_la_selection_de_plusieurs_elements();
  void Ajouter_l_ecran_des_coordonner();
  void Ajouter_le_pictogramme_de_la_grille(std::int32_t x, std::int32_t y);
  void Bouton_des_gradians(TForme* e, std::int32_t x);
  void Afficher_le_menu_popip_des_gradians_memoriser();
  // The content of one selected element (the table of kinds).
  void Contenu_d_un_element(TForme* e);
  // One selected path (control_centre_chemins.cpp).
  void Ajouter_les_controles_de_ce_dessin(TForme* e);
  // The controls of a path, by its kind (control_centre_chemins.cpp).
  struct Tchemin_au_centre;
  void Ajouter_les_controles_du_disque(const Tchemin_au_centre& c);
  void Ajouter_les_controles_des_splines(const Tchemin_au_centre& c);
  void Ajouter_les_controles_des_ovales(const Tchemin_au_centre& c);
  void Ajouter_les_controles_des_diametres(const Tchemin_au_centre& c);
  void Ajouter_les_controles_des_cercles(const Tchemin_au_centre& c);
  void Ajouter_les_controles_d_un_point(const Tchemin_au_centre& c);
  void Ajouter_les_controles_de_deux_points(const Tchemin_au_centre& c);
  void Ajouter_les_controles_de_plus_deux_points(const Tchemin_au_centre& c);
  // One selected bitmap image, its sliders (control_centre_images.cpp).
  void Ajouter_les_controles_de_cette_image_pixeliser(TForme* e);
  // The anti-aliasing menu (6497) and its three commands (6496, 6498, 6499)
  // on the last selected element when it is exactly a bitmap image.
  void Antialiasing();
  void Antialiasing_combler_les_pixels_noirs();
  void Antialiasing_combler_les_pixels_clair();
  void Antialiasing_intervertir_les_couleurs_impactees();
  // What the three share: the pass of `commande` and its undo step.
  void Antialiasing_commande(std::int32_t commande);

  // ---- the dimension panel and its commands (control_centre_cotations.cpp)
  void Actualiser_les_cotations();
  // After a dimension command: undo step "La cotation " + label when
  // something changed, else the short message "Cette opération ne s'est pas faite.".
  void Fin_des_cotations(bool change, const std::string& libelle);
  // Handles the dimension command `id`; false when it is not one.
  bool Commande_de_cotation(std::int32_t id);
  void Controle_Cotation_selon(std::int32_t numerateur, std::int32_t denominateur, const std::string& unite);
  void Controle_Cotation_Typographie_taille(std::int32_t taille);
  void Controle_Cotation_Typographie();
  void Controle_Cotation_Typographie_popup_taille();
  void Controle_Cotation_justifier_la_position_des_libeller();
  void Controle_Cotation_angulary();
  void Cotation_modele(std::int32_t modele);
  void Selectionner_les_cotations();
  void Ajouter_un_point_au_millieu();
  void Afficher_une_lettre(const std::string& mot);
  void Open_A_texte_ascii_file();

  // ---- index bubbles (control_centre_indices.cpp)
  // Handles the index command `id`; false when it is not one.
  bool Commande_d_indice(std::int32_t id);
  void Determiner_l_epaisseur_du_filet();
  void Appliquer_l_epaisseur_du_filet(std::int32_t dixiemes);
  void Determiner_l_angle_des_fleches();
  void Appliquer_l_angulary_de_la_fleche(std::int32_t a);
  void Determiner_la_dimension_de_la_fleche();
  void Appliquer_la_dimension_de_la_fleche(std::int32_t k);
  // The colour of part `partie` (0 big bubble, 1 small bubble, 2 number,
  // 3 arrow, 4 thread): the pop-up chooser, or the colour dialog.
  void Determiner_la_couleur_de_l_indice(std::uint8_t partie, bool surgissante);
  void Determiner_la_couleur_de_la_grosse_bulle(bool surgissante) { Determiner_la_couleur_de_l_indice(0, surgissante); }
  void Determiner_la_couleur_de_la_petite_bulle(bool surgissante) { Determiner_la_couleur_de_l_indice(1, surgissante); }
  void Determiner_la_couleur_du_numero_de_l_indice(bool surgissante) { Determiner_la_couleur_de_l_indice(2, surgissante); }
  void Determiner_la_couleur_de_la_fleche(bool surgissante) { Determiner_la_couleur_de_l_indice(3, surgissante); }
  void Determiner_la_couleur_du_filet(bool surgissante) { Determiner_la_couleur_de_l_indice(4, surgissante); }
  // The pop-up chooser's answer for the part `cible_couleur_indice`.
  bool Appliquer_la_couleur_de_l_indice(COLORREF couleur);
  // Leader and small bubble on one side: (0,-1) north, (0,1) south, (1,0) east, (-1,0) west.
  void Placer_la_bulle_de_phong(std::int32_t dx, std::int32_t dy);
  void Placer_la_bulle_de_phong_au_nord() { Placer_la_bulle_de_phong(0, -1); }
  void Placer_la_bulle_de_phong_au_sud() { Placer_la_bulle_de_phong(0, 1); }
  void Placer_la_bulle_de_phong_a_l_est() { Placer_la_bulle_de_phong(1, 0); }
  void Placer_la_bulle_de_phong_a_l_ouest() { Placer_la_bulle_de_phong(-1, 0); }
  std::uint8_t cible_couleur_indice = 0;

  // ---- commands (control_centre_commandes.cpp)
  void Proc_ajouter_les_epaisseurs_de_lignes();
  void Placer_un_gradian(std::int32_t commande);
  void Creer_une_animation();
  void Attribuer_un_twips(std::int32_t largeur);
  void Ouvrir_l_ecran_des_coordonner();
  void Commutateur_divadudidiv();
  void Menu_des_transparences();
  void Couleurs_passageres(std::int32_t commande);
  void Transparence_de_la_selection(std::int32_t valeur, bool enregistrer);

  // ---- save screen (control_centre_sauvegarde.cpp)
  void Sauvegarder(LPARAM lparam);     // command 122
  void Ouvrir_l_ecran_de_sauvegarde();
  void Valider_la_sauvegarde();        // command 9500
  void Changer_le_format();            // command 9502

  // The client width and height as last read.
  std::int32_t W() const { return xy_rect.right; }
  std::int32_t B() const { return xy_rect.bottom; }
  TRectControle* widget(std::int32_t i) const { return liste_rectangle != nullptr ? liste_rectangle->widget(i) : nullptr; }
  std::int32_t nombre_de_widgets() const { return liste_rectangle != nullptr ? liste_rectangle->count() : 0; }

 private:
  void peindre(HDC dc);
  // The two backgrounds, each made into its cache when needed (see
  // peindre) and copied whole into the window's memory dc.
  void Paint_palette_monochrome(HDC dc);
  void Paint_palette_neochrome(HDC dc);
  bool montre_la_taille_du_fichier() const;
  void peindre_la_taille_du_fichier(HDC dc);
  TPoint taille_du_fond_monochrome{-1, -1};  // the size the plain background was made for
  bool fond_monochrome_capture = false;      // ... and whether it showed the captured look
  void couleur_au_point(TPoint p, bool bouton_droit, bool ctrl);
  void menu_du_bouton_droit();
};

// The control centre; nil until the main frame creates it.
extern TWindowControle* WindowControle;

// The left button was pressed in the control centre and not yet released
// (the orientation display and the hue sliders read it).
extern bool bouton_gauche_du_centre;

// Makes the control centre as a child of the main frame and installs the
// services the drawing window and the tools call; does nothing when it exists.
TWindowControle* Creer_le_centre_de_controle(TWinbase* cadre);

// The text of an exception caught around one widget, for the error log.
void Journaliser_l_erreur_du_widget(const char* ou);

// Command ids of the control centre's own (not menu commands): the third
// dimension model, and the image content's cyan and opposite-colour tiles,
// which the panel hands to the drawing window's image commands 9547 and
// 9516 (those numbers are path and dimension commands in the panel).
inline constexpr std::int32_t kCommandeModeleDeCotation3 = 10318;
inline constexpr std::int32_t kCommandeImageCyan = 10324;
inline constexpr std::int32_t kCommandeImageOpposee = 10325;

// The texts of the image content: resolution in pixels ("Pixel", "s" past
// one pixel) and in mebipixels (two decimals), weight in kibibytes.
std::string Texte_de_la_resolution_en_pixels(std::int64_t w, std::int64_t h);
std::string Texte_de_la_resolution_en_mebipixels(std::int64_t w, std::int64_t h);
std::string Texte_du_poids(std::int64_t w, std::int64_t h, bool ko);
struct TFastBitmap2;
// The anti-aliasing pass of command 6496, 6498 or 6499 over the picture,
// in place; false for another id.
bool Anticrenelage_des_pixels(TFastBitmap2& image, std::int32_t commande);

// The height of the band, pixels: what the main frame gives it.
inline constexpr std::int32_t kHauteurCentreDeControle = 70;

// The dictionary word's first letter (a whole character) and the word with
// that letter in capitals, as the control centre shows them.
std::pair<std::string, std::string> Lettre_et_mot_du_dictionnaire(const std::string& mot);
