#pragma once
// The drawing window base `TDisque_window_base`: the one child window of the
// main frame that shows and edits the drawing. It holds the drawing and the
// view state in its event record `wmsg`, owns the tool owner, routes the
// mouse to the current tool after its own click modes, repaints with one of
// three renderers and answers the private messages other windows query it
// with. `TDisque_window` (view/disque_window.h) adds the commands. What the
// dialogs, panels and files read and call of the window (the event record,
// the panel switches, repaints, the modified mark...) is declared in its
// second base, `TServices_de_la_fenetre` (view/services_de_la_fenetre.h).
//
// Sources, by concern: disque_window_base.cpp (life cycle, modified flag,
// help mode), disque_window_souris.cpp (mouse routing),
// disque_window_redraw.cpp (Redraw, private messages, scroll bars),
// disque_window_peindre.cpp (paint dispatcher and renderers).

#include <cstdint>  // int32_t
#include <functional>  // the page a new drawing starts on
#include <map>      // tool-bar button states
#include <memory>   // unique_ptr
#include <string>
#include <vector>

#include "platform/base/types.h"  // TMessage, TRect, TPoint, HDC, LongBool
#include "framework/singleton_window.h"
#include "foundation/taille_doc_state.h"     // Trec_Taille_doc
#include "model/document_de_la_fenetre.h"  // Tascenseur, Tvue_memorisee
#include "model/twmsg.h"                  // twmsg
#include "model/outil_accroche.h"           // bouton_gauche_enfonce
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre
#include "view/numeros_des_commandes.h"  // kCmd...

enum T_Set_current : std::uint8_t;        // view/disque_window_attributs.h
struct TVue_de_la_grille;                // view/grille_peintres.h
class Ttool_drawing;
class Twindow_supplement_dual_screen;     // view/second_ecran.h
class Twindow_supplement_directionnelle;  // view/pad_direction.h
class TScrolling;                         // view/dial_ascenseurs.h
struct TArguments_export_ato;
class TCalque;
class Tdbbitmap;
class TBitmap;
class TObject;
class TDPoint;
class metalist;
namespace Gdiplus {
class Graphics;
}

// Supersampling of the own renderer (twice the size, averaged down).
extern bool anti_aliasing_quadruple;
// How many bands the own renderer's last paint used (1: one piece).
extern std::int32_t bandes_de_la_derniere_peinture;

// Which renderer paints the window (the three renderer preferences).
enum class TRendu : std::int32_t { gdi = 0, gdiplus = 1, propre = 2 };

// The help id of the left press in help mode: "Utiliser l'outil main ...".
inline constexpr std::int32_t kAideClic = 1135;
// Posted by a double click in crop mode: "Recadrer une image".
// Posted at a release in colour-pick mode unless Ctrl is held.
// Posted by a middle press with Ctrl: "Un aperçu...".
// The value of the scroll marker while wmajuste_scroll scrolls the window itself.
inline constexpr std::int32_t kMarqueurAscenseur = -12345;
extern std::int32_t marqueur_ascenseur;
// Set by every left press in the window, cleared by every left release:
// bouton_gauche_enfonce (model/outil_accroche.h), which the path alignment
// marks read too.
// The last left press in client pixels, and whether one happened.
extern TPoint position_du_clic;
extern LongBool position_du_clic_existe;
// False while the tool owner handles a hover move.
extern bool survol_libre;


// WParam values of the explorer's image and file lists (4000000.., 6000000..,
// 400000.., 600000.., 800000.., 1000000..): decoded whole by the explorer,
// never by their low word.
bool Est_une_commande_d_explorateur(WPARAM w);

// The colour of the program's window under the screen point as it was last
// painted; CLR_INVALID outside the program's windows.
COLORREF Couleur_sous_le_pointeur(POINT ecran);

class TD_Liste_variable;
class TForme;
class T_String_Sorted_path;
enum T_ajouter_ce_fichier_aux_xfiles : std::int32_t;
struct Toiles_zorid;  // the own renderer's kept bitmaps (disque_window_rendus.cpp)

class TDisque_window_base : public SingletonWindowBase, public TServices_de_la_fenetre {
 public:
  TDisque_window_base();
  ~TDisque_window_base() override;

  // ---- fields (the ones the window's operations read and write)
  // The own renderer's bitmaps and canvases, kept from one paint to the next
  // while the view keeps its size (Rozo_Zorid_methode).
  std::unique_ptr<Toiles_zorid, void (*)(Toiles_zorid*)> toiles_zorid{nullptr, nullptr};
  LongBool ButtonDown = 0;               // left press on the tool path, mouse captured
  LongBool mousemove = 0;                // moved since that press
  LongBool bool_selection_or_modification_change = 0;
  // Click modes: the first set one takes the press (see disque_window_souris.cpp).
  LongBool bool_placer_des_MINI_guides_a_la_position_de_la_souris = 0;
  LongBool bool_placer_des_guides_a_la_position_de_la_souris = 0;
  LongBool bool_pushed_place_some_square = 0;
  LongBool bool_pushed_dessiner_un_quadrilatere = 0;
  LongBool bool_pushed_dessiner_une_parallele = 0;
  LongBool bool_pushed_dessiner_une_perpendiculaire = 0;
  // The quick keyboard shortcuts ("Clavier Rapide", menu item 9167 shows
  // the switch), read at set-up ("Quick keyboard shortcut", default on).
  LongBool Bool_Raccourcis_Clavier_Is_A_Keyshorcut_enabled = -1;
  LongBool Button_apply_une_capture_d_ecran = 0;
  LongBool Button_recadrage_is_selected = 0;
  LongBool alow_obtenir_scroll_info = -1;
  bool visualisation_Window_3D = false;
  bool show_la_selection = true;
  TRect arect_dessin{0, 0, 0, 0};        // the drawing's extent, twips
  TRect rect_recadre_ces_elements{-1, -1, -1, -1};
  // The three view memories (zoom and both scroll bars).
  Tvue_memorisee vues_memorisees[3];

  // What the click modes and the bitmap tool window do with a press, for
  // the handlers built elsewhere; the mode that receives it is recorded.
  std::int32_t dernier_mode_du_clic = -1;

  // ---- life cycle
  std::string GetClassName() override;  // "Tramak_Window"
  DWORD Getstyle() override;            // child, clip children, both scroll bars
  // The window's services as the other windows call them
  // (view/services_de_la_fenetre.h): the handle, and the framework's
  // posting and timers.
  HWND Poignee() const override { return hwindow; }
  TWinbase* Objet_fenetre() override { return this; }
  TD_Liste_variable* Liste_des_variables() const override { return une_liste_de_variable.get(); }
  LRESULT Send_Commande(WPARAM wparam, LPARAM lparam) override {
    return SingletonWindowBase::Send_Commande(wparam, lparam);
  }
  void Post_Commande(WPARAM wparam, LPARAM lparam) override { SingletonWindowBase::Post_Commande(wparam, lparam); }
  std::int32_t Set_Timer(UINT identifiant, UINT periode_ms) override {
    return SingletonWindowBase::Set_Timer(identifiant, periode_ms);
  }
  // Creates the window as the owner's child over its whole client area.
  void Creer_la_fenetre(TWinbase* owner);
  void Setupwindow() override;          // creates the drawing
  bool Canclose() override;
  void Set_dirty() override;
  void ReSet_dirty() override;
  // In help mode: shows the help page of `id`, leaves help mode, true.
  bool is_aide_context(std::uint16_t id) override;
  bool Aide() const override;
  void Set_aide(bool on) override;

  // ---- copies kept aside (disque_window_revenir.cpp)
  static std::string Fichier_revenir();    // data folder \ "Revenir.ato", text form
  static std::string Fichier_maintenir();  // data folder \ "Maintenir.ato", text form
  // Before New replaces the drawing: writes it to the revert file (when the
  // preference asks), then refreshes.
  void Revenir_sur_la_commande_nouveau();
  // At closing: the kept copy, unless another program holds the file.
  // True when the kept copy holds the drawing for the next start: written
  // (or already up to date) and within what a start reads back
  // (Taille_max_d_un_dessin); false when it could not be written, another
  // program holds it, or it came out too large to be read again.
  bool Maintenir_les_donner_dessiner();
  // When the program must end at once with no more window calls (the
  // display went away): the kept copy as a close writes it when the
  // preference "Maintenir les données" is on (reopened at the next start),
  // else, for a modified drawing, the first free "Secours.ato",
  // "Secours 2.ato"... of the data folder. The file written; empty when
  // there was nothing to keep or it could not be written.
  std::string Garder_en_secours() override;
  TArguments_export_ato Arguments_d_ecriture(const std::string& fichier) const;

  // ---- selection-change refresh (disque_window_selection.cpp)
  void Selection_changer(bool redessiner, Tafficher_seulement_les_pictogrammes quoi, T_Set_Reset_Dirty sale) override;
  // Installs wmain_services' calque_actif, redraw and selection_changer.
  void Installer_les_services();
  // The ribbon's selection rectangle.
  void Affiche_coordonner();
  // The selection frame and the status line, then the buttons and menus.
  void Prepa_Selection_changer(bool redessiner, Tafficher_seulement_les_pictogrammes quoi);
  void Execute_Selection_changer();
  // The full-mode part: attributes, check marks, dialogs and panels.
  void Mise_a_jour_complete(TCalque* calque, std::int32_t n, TForme* first, std::int32_t largeur_du_cadre);
  // The upper and lower tool bars' buttons by command id: shown (true) or
  // not; the state the bars take (the main tool bar is told at once).
  void afficher_ce_bouton(std::int32_t id, bool visible);
  void afficher_ce_bouton_bas(std::int32_t id, bool visible);
  std::map<std::int32_t, bool> etat_des_boutons, etat_des_boutons_bas;

  // ---- mouse routing
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMLBUTTONDBLCLK(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMMBUTTONDOWN(TMessage& msg) override;
  // The wheel comes to the focus window: turned over the control centre,
  // it is handed to the centre.
  void WMMOUSEWHEEL(TMessage& msg) override;
  void wmoutil_clic(TMessage& msg) override;
  // The status line's position: the pointer of `msg` in document units, on
  // the current tool's grid, relative to the rulers' zero point.
  void Mouse_mouve_ses_coordonne_pour_status(const TMessage& msg);

  // ---- redraw and private messages
  void Redraw(std::int32_t code) override;
  void Invalidate() override;
  void wminvalidate_rect(TMessage& msg) override;
  void wmget_origine(TMessage& msg) override;
  void wmget_adr_dec_origine(TMessage& msg) override;
  void wmget_zoom(TMessage& msg) override;
  void wmset_aliasing(TMessage& msg) override;
  void wmajuste_scroll(TMessage& msg) override;
  void wmeffacer_clip_art(TMessage& msg) override;
  // The layer window closed: freed and forgotten, its tool-bar button
  // (513) released.
  void wmplan_fermer(TMessage& msg) override;
  // The clip-art window closed: forgotten, not freed (its opener holds it).
  void wmdico_fermer(TMessage& msg) override;
  // The transparency slider: WParam becomes the transparency of new shapes
  // and of every selected element of the active layer (its low byte).
  void wmset_alpha_value(TMessage& msg) override;
  // The last selected element of the active layer takes the string-table
  // text WParam as its name (its first 31 characters).
  void wmuser_set_sel_name(TMessage& msg) override;
  // WM_USER+1003: the console's tree refilled (Remplir_le_tree_exploration).
  void user_remplir_la_tree_list(TMessage& msg) override;
  // The property console, while it shows, lists this window's drawing anew.
  void Remplir_le_tree_exploration();
  // Sets both scroll bars from the drawing's extent; reset: origine := (0, 0).
  void Determiner_les_ascenseurs(bool reset) override;
  // The horizontal and vertical extents the scroll bars were last given.
  Tascenseur ascenseur_horizontal() const { return ascenseurs_[0]; }
  Tascenseur ascenseur_vertical() const { return ascenseurs_[1]; }

 protected:
  Tascenseur& ascenseur_h() { return ascenseurs_[0]; }
  Tascenseur& ascenseur_v() { return ascenseurs_[1]; }

 public:

  // ---- commands of the base stage (disque_window_nouveau.cpp)
  void WMCOMMAND(TMessage& msg) override;
  // A new, empty drawing at zoom 0.4 with the one undo step "État initial".
  // `choisir_la_page`, when given, sets the new drawing's page before the
  // page is fitted and shown, so that the page shown is that one.
  void Menu_nouveau(const std::function<void()>& choisir_la_page = {});
  // The bitmap paint function (the drawing window's, command 797): switch
  // and state; the base has none.
  virtual void Push_editer_un_bitmap() {}
  virtual bool Edition_bitmap_en_cours() const { return false; }
  // Page format command: `index` of the format, its portrait size in twips.
  void Choisir_le_format(TIndex_Taille_doc index, std::int32_t largeur, std::int32_t hauteur, bool paysage);
  void Zoom_sur_la_page();
  void Menu_zoom_multi(bool redraw);
  void Adaptation_du_zoom_selection_centrer_la_page();
  void Gestion_des_zoomogrammme(std::int32_t id);
  // The control-point size of ids 10278..10294 (pixels), checked in un_menu.
  void Taille_des_points_de_controle(std::int32_t id);
  // The seventeen page-format switches cleared, the window's and the
  // page-size dialog's shared record's.
  void Remise_a_zero_des_autres_boutons_radios();
  // The theme menu items (210 to 217, 9977, 10182) unchecked, `theme`
  // stored as "thème" of "Console", the rulers and panels repainted.
  void Diseable_all_theme_check(std::int32_t theme);
  // The Shift and Control state the view memories read (GetKeyState by default).
  bool (*touche_maj_ou_ctrl)() = nullptr;

  // ---- layer commands (disque_window_calques.cpp)
  // Runs the layer command `id` (10377..10583, 9186, 10357); false when it
  // is not one.
  bool Commande_de_calque(std::int32_t id);
  static bool Est_une_commande_de_calque(std::int32_t id);
  void selectionner_un_calque(std::int32_t index);
  void filaire_ce_calque(std::int32_t index);
  void tous_les_calques_en_filaire();
  void tous_les_calque_visible();
  void tous_les_calque_invisible();
  void dialogue_du_menu_calque();
  void renommer_ce_calque();
  void placer_un_nouveau_calque();
  void One_layer_flattent_les_plans();
  // After a layer change: panels, menus, the modified mark and the refresh.
  void actualise_les_calques(bool remplir) override;
  // Asks a layer name over the window (the layer dialog's name box); the
  // tests answer in its place.
  bool (*demander_un_nom)(HWND owner, char* nom, std::int32_t longueur) = nullptr;

  // ---- text commands, measure and time (disque_window_texte.cpp)
  // 10172: the typography of the last selected text line, in the font dialog.
  void Edit_corps_de_typo_single();
  // 764: the text of the first selected label, text block, text line or
  // bitmap button, in the text box.
  void Editer_une_ligne_de_texte();
  // Shows a short measure in the first visible of the layer time-line
  // panel, the undo-state panel, the colour-under-the-mouse panel and the
  // main tool bar (at least 1350 pixels wide), erasing the previous one.
  void Afficher_la_mesure(const std::string& texte);
  std::string afficher_une_mesure_old;  // the measure shown last
  // The duration of the last operation in the menu panel, and for the layer
  // time-line panel while the layer panel shows.
  void Afficher_le_temps(std::int64_t ms, const std::string& nom, bool annoncer, bool sans_panneau_menu) override;
  // The font dialog and the text box (the tests answer in their place).
  bool (*demander_une_typographie)(HWND owner, char* nom, std::int32_t& taille, COLORREF& couleur, bool& gras,
                                   bool& italique, bool& souligne, bool& barre) = nullptr;
  bool (*demander_un_texte)(HWND owner, char* texte, std::int32_t taille) = nullptr;

  // ---- revert command (disque_window_revenir.cpp)
  // "Revenir" (9438): reads the revert file back, or says it is missing.
  void Menu_revenir();

  // ---- painting
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  // Twips per device pixel at this zoom and calibration for a device of dpi.
  double echelle(std::int32_t dpi) const;
  // The renderer the preferences choose.
  static TRendu rendu_choisi();
  // Paints the view of `client` (pixels) into dc with the given renderer.
  void Peindre_la_vue(HDC dc, const TRect& client, TRendu rendu);
  TCalque* calque_actif() const override;
  // The renderers (disque_window_peindre.cpp, disque_window_rendus.cpp).
  void Paint_gdi_dc(HDC dc, const TRect& client);
  void Paint_gdi_plus(HDC dc, const TRect& client);
  // The layers of a GDI+ paint, in bands of rows on several processors.
  void Peindre_les_calques_gdi_plus(HDC dc, Gdiplus::Graphics& g, const TRect& clip, double s, std::int32_t w,
                                    std::int32_t h);
  // `approches`: the approach points to show (TD3Point items), or nil.
  void Rozo_Zorid_methode(HDC dc, const TRect& client, metalist* approches = nullptr);
  // The own renderer's picture: page, grid, guides, layers (in bands),
  // selection, into a at scale s; c the bitmap, logique the view in twips;
  // `bandes` the paint's bands (and workers of its shared passes), decided
  // once for the paint.
  void Zorid_methode(Tdbbitmap& a, Tdbbitmap& b, double s, const TRect& c, const TRect& logique,
                     std::int32_t bandes, metalist* approches = nullptr);
  // ---- the page (disque_window_page.cpp): sheet, frames, printable area, border
  // The page outline under the GDI mapping; true when no printer can be used.
  bool Afficher_le_cadre_de_la_page_en_gdi(HDC dc);
  // The layout frames with their gutters: GDI (twips), GDI+ (pixels, s
  // twips a pixel), own renderer (bitmap pixels).
  void Afficher_la_liste_des_cadres_gdi(HDC dc);
  void Afficher_la_liste_des_cadres_gdi_plus(Gdiplus::Graphics& g, double s);
  // The GDI+ view transform: a translation by the scroll position (pixels),
  // which becomes the paint's `origine_pixel` too; shapes then draw at their
  // twips divided by the scale.
  void Mapmode_des_coordonnees(Gdiplus::Graphics& g);
  void Local_Afficher_la_liste_des_cadres(Tdbbitmap& a, double s);
  // The border along the page edges: blue bands, or the chequered border
  // of the border record across the printer's margins.
  void Affichage_de_la_bordure(HDC dc, TPoint marges, T2DPOINT page);
  void Affichage_de_la_bordure_gdi_plus(Gdiplus::Graphics& g, TPoint marges, T2DPOINT page, double s);
  // The selection tool repaints the background with these two while dragging.
  void Effacer_le_fond_de_page(HDC dc, const TRect& r);
  void Afficher_une_feuille_vierge(HDC dc);
  // The page decoration of each renderer: sheet, outline, frames below the
  // elements, printable area and border.
  void Peindre_la_page_gdi(HDC dc);
  void Peindre_la_page_gdi_plus(Gdiplus::Graphics& g, double s);
  // The own renderer's sheet in two passes: its fills, limited to the rows
  // of k (each band of a paint paints its own), then its outlines.
  void Peindre_le_fond_de_la_page_propre(Tdbbitmap& a, double s, const TRect& k);
  void Peindre_la_page_propre(Tdbbitmap& a, double s, const TRect& k);
  // The printer's unprintable margins in twips; false when no printer can be used.
  static bool Marges_de_l_imprimante(TPoint& marges);
  // The layout frames of the window's document (the defaults without one).
  const Tcadres_de_page& cadres_de_la_page() const;
  // ---- point markers (disque_window_marqueurs.cpp)
  // Two translucent discs at (x1, y1) and (x2, y2) twips on dc.
  void Afficher_deux_points_de_chemin(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  // Repaints, then one disc at the point on the window.
  void Afficher_un_point_de_controle_de_chemin(const TDPoint& point);
  // The ball of the segment animation at its next point (GDI mapping on dc).
  void Paint_de_l_animation_de_la_bille(HDC dc);
  TForme* at_element_Animation_d_une_suite_de_segment = nullptr;  // not owned; nil: no animation
  // "Animation de l'interpolation": the blend playing (not owned; nil: none),
  // its layer, the step on show (lent to the layer in the blend's place for
  // each paint, view/interpolation.h) and the number of the next step.
  TForme* interpolation_animee = nullptr;
  TCalque* calque_de_l_interpolation_animee = nullptr;
  std::unique_ptr<TForme> etape_de_l_interpolation_animee;
  std::int32_t prochaine_etape_de_l_interpolation = 0;
  std::int32_t index_sur_la_position_du_spot = 1;
  // The approach points (TD3Point items) and their distances in the own
  // renderer; the closest pair in orange.
  void Afficher_la_liste_des_points_d_approches(Tdbbitmap& a, double s, metalist* liste, const TRect& k);
  // The grid under the GDI mapping, over what the device context shows.
  void Peindre_la_grille_gdi(HDC dc);
  // The grid into the own renderer's canvas `c` (its pixels), s twips per pixel.
  void Peindre_la_grille_propre(Tdbbitmap& a, double s, const TRect& c);
  // What the grid painters read of this window's view.
  TVue_de_la_grille Vue_de_la_grille() const;
  // The selection marks of the active layer under the GDI mapping.
  void Peindre_la_selection_gdi(HDC dc);
  // The origin marker at the rulers' zero, when both origin switches are
  // on (plain GDI and GDI+; the own renderer draws its own).
  void Peindre_l_origine(HDC dc);
  // The outline of the selected picture after the open margin dialog's margins.
  void Peindre_le_cadre_des_bords(HDC dc);

 public:
  // ---- File commands of the base stage (disque_window_sauvegarder.cpp)
  // Open (101) and Quit (131): true when the id was one of them.
  bool Commande_de_fichier(std::int32_t id);

 protected:
  // The click modes whose handlers are built with their own features: they
  // receive the press here; `mode` is the row of the press table.
  virtual void Clic_de_mode(std::int32_t mode, TMessage& msg);
  virtual void Deplace_de_mode(std::int32_t mode, TMessage& msg);


  // ---- Save and export commands (disque_window_sauver.cpp,
  // disque_window_export_bitmaps.cpp, disque_window_png.cpp,
  // disque_window_export_vecteurs.cpp, disque_window_povray.cpp)
 public:
  // Native save (command 121) and the save every other save goes through.
  void Menu_file_save();
  // titre: the parent's title gets the name; periodique: the periodic-save
  // notice; taille: the size notice. `inutilise` is not read. True when the
  // file was written.
  bool Sauvegarder_en_ATO(const std::string& nom, bool inutilise, bool titre, bool periodique, bool taille);
  // Reads the file into the drawing and writes it again with ".bio".
  void Sauvegarder_en_Bionic(std::string& nom);
  // Before a save under `nom`: when it names the binary form and the
  // drawing holds what that form does not keep, one message says what, and
  // asks. Oui: `nom` becomes the ".ato" name; Non: it stays; Annuler (or no
  // answer): false, nothing is to be saved. True without asking otherwise.
  bool Accepter_ce_que_le_bio_ne_garde_pas(std::string& nom);
  void Menu_file_recopier(const std::string& nom);
  bool Annoncer_un_fichier_Nul(const std::string& nom);
  void Afficher_le_message_enregistrement_periodique();
  void Proc_Sauver_en_bitmap_a_l_enregistrement();
  void Localiser_le_fichier();
  // Save As (122) and Save as it (123): empty here; the drawing window's
  // class asks for the name.
  virtual void Menu_file_save_as_ato() {}
  virtual void Menu_file_save_asit_ato() {}
  // How the last Sauvegarder_en_ATO ended: written, the file could not be
  // written ("N¨41"), or an element's writer failed (message 8331). The
  // document stays modified after either failure.
  enum class TResultat_sauvegarde : std::int32_t { reussie, flux_en_erreur, ecrivain_en_erreur };
  TResultat_sauvegarde resultat_de_la_sauvegarde = TResultat_sauvegarde::reussie;
  // The usage log line (files/).
  void Trace_log(const std::string& evenement, const std::string& detail);
  // The Ctrl key as the save commands read it (GetKeyState by default).
  bool (*touche_ctrl)() = nullptr;
  bool touche_ctrl_enfoncee() const;
  // Bitmap exports (116, 105, 140, 9939, 10122, 10123, 10199, 10198, 10197).
  void Export_Image_BMP();
  void Export_Image_BMP_filename(const std::string& nom);
  void Export_JPEG();
  void Export_JPEG_with_file(const std::string& nom);
  // The JPEG writer's progress: the progress line at the percentage done.
  void TProgressEvent_JPEG(TObject* sender, std::uint8_t etape, std::uint8_t pourcentage, bool redessiner,
                           const TRect& r, const std::string& message);
  void Export_gif();
  bool Export_gif_with_file(const std::string& nom);
  void Export_tga();
  bool Export_tga_with_file(const std::string& nom);
  void Export_Png_Immediatement();
  void Export_Png_transparency();
  void Export_Image_Tiff();
  void Ecrire_un_fichier_tiff(const std::string& nom, std::int32_t* largeur, std::int32_t* hauteur);
  void Export_Image_Webp(bool immediat);
  [[nodiscard]] bool Ecrire_un_fichier_webp(const std::string& nom, std::int32_t* largeur, std::int32_t* hauteur);
  void Export_tout_a_la_fois();
  // The seven files of "all at once" under the base name; the names written.
  std::vector<std::string> Exporter_tout_a_la_fois(const std::string& nom);
  void Affiche_menu_popup_export_d_image();
  // The bitmap of the active layer's only selected element when it is a
  // bitmap shape (a copy, the caller frees it); nil otherwise.
  TBitmap* Bitmap_selectionne() const;
  // The drawing rendered at `zoom` on `fond` (origine_du_rendu := (0, 0),
  // zoom_du_rendu := zoom, lowered when too large); nil when none could be
  // made. `pixels` gets the size asked for. The renderer says a lowered
  // zoom itself unless the caller says it (`avertir_du_zoom_reduit` false).
  TBitmap* Rendre_le_dessin(double zoom, COLORREF fond, TPoint& pixels, bool avertir_du_zoom_reduit = true);
  // The same for the PNG exports at once and with a transparent page: the
  // visible elements of the visible layers whatever is selected, without
  // the far edge's pixel; `progression`, when given, is the progress text.
  TBitmap* Rendre_le_visible(double zoom, COLORREF fond, TPoint& pixels, bool avertir_du_zoom_reduit = true,
                             const std::string& progression = {});
  // PNG with its parameters and transparency mask (117).
  void Export_Png();
  // Vector and document exports.
  void Export_svg();
  void Export_vml();
  void Export_autocad_dxf();
  bool Exporter_en_dxf(const std::string& nom);
  void Export_persistence_of_vision();
  bool Exporter_pov(const std::string& nom);
  void Export_scribus();
  bool Exporter_scribus(const std::string& nom);
  void Export_virtual_reality();
  bool Exporter_vrml(const std::string& nom);
  void Export_postscript();
  bool Exporter_postscript(const std::string& nom, bool illustrator);
  void Export_Portable_document_files_pdf(bool immediat);
  bool Exporter_en_pdf(const std::string& nom);
  bool Export_Wmsg_PDF(const std::string& nom);
  void Export_plotter_hpgl();
  bool Export_plotter_hpgl_file(const std::string& nom);
  void Export_processing_file();
  void Out_xml();
  bool Exporter_xml(const std::string& nom);
  void Out_xaml();
  bool out_xaml_file(const std::string& nom);
  void Graphity_Aime_elle();
  void Out_inkml();
  bool Exporter_inkml(const std::string& nom);
  void Out_canvas();
  void Show_message_chercher_interpreteur_ps();
  // POV-Ray scene generators and the batch conversion to SVG.
  void Out_un_resort_pour_pov();
  void Out_une_horlogue_pour_pov();
  void Out_une_animation_pour_pov();
  void Out_Constituer_une_animation();
  void Convertir_les_rezuzaris_vers_svg();
  void Out_une_rotation_circulaire_pour_pov();
  void Out_un_trou_de_vers_pour_pov();
  void Out_une_fonction_un_sur_x_pour_pov();
  void Out_une_fonction_exp_fois_x_pour_pov();
  // The elapsed time of a command with its label in the time displays
  // and on the status line.
  void Afficher_le_temps(std::int64_t ms, const std::string& libelle) override;
  // The main frame's title: the document's name, "+*+ " first while modified.
  void Indiquer_modifier();
  // Runs the save and export command `id`; false when it is not one.
  bool Commande_d_enregistrement(std::int32_t id);
  // Whether Commande_d_enregistrement acts on `id` (the save and export commands).
  static bool Est_une_commande_d_enregistrement(std::int32_t id);
  // Whether the written file is offered to the programs registered for it.
  static bool Offrir_l_ouverture();


  // ---- Import commands and format openers (disque_window_importer.cpp)
 public:
  // Runs the import command `id`; false when it is not one.
  bool Commande_d_import(std::int32_t id);
  static bool Est_une_commande_d_import(std::int32_t id);
  void import_hpgl();
  void import_adobe_illustrator();
  void import_Open_Street_Map();
  void import_Inkscape();
  void import_graphity();
  void import_gpx();
  void import_AutoCad_seconde_methode();
  void Import_Ouvrir_un_fichier_rezuzari();
  // PostScript, EPS and Illustrator into the active layer (one is made when
  // the drawing has none); true when read. The flags tell the dialect.
  bool Ouvrir_un_eps(const std::string& chemin, bool& cairo, bool& xara);
  void Ouvrir_un_osm(const std::string& chemin);
  void Ouvrir_un_svg(const std::string& chemin);
  void Ouvrir_un_gpx(const std::string& chemin);
  void Ouvrir_un_gml(const std::string& chemin);
  // The XML import's option form, then, on Ok, the file's tree drawn into
  // the drawing and listed in the property console's tree.
  void Ouvrir_un_xml(const std::string& chemin);
  void Lecture_de_fichier_text_ascii(const std::string& chemin);
  void Lecture_d_un_fichier_hpgl(const std::string& chemin);
  // The DXF import with the expected size on the status line; the layer
  // chooser first when asked.
  // `index` of `nombre` files dropped at once (the progress line shows it).
  void Ouvrir_un_dxf(const std::string& chemin, bool afficher_les_calques = true, std::int32_t index = 1,
                     std::int32_t nombre = 1);
  // The undo step of a PostScript import ("L'import Postscript" and the
  // dialect) or the refusal box.
  void Fin_d_import_postscript(bool lu, bool cairo, bool xara, bool boite_si_refus);
  // The variable library the OpenStreetMap reader fills.
  std::shared_ptr<TD_Liste_variable> une_liste_de_variable;

  // ---- Pictures placed as bitmap shapes (disque_window_images.cpp)
  // Reads a picture file (BMP, JPEG with its EXIF orientation, GIF, PNG,
  // TGA, TIFF; HPGL files go to their reader) into a bitmap shape of the
  // active layer: in rows across the page (`rangee`) or at (1000, 1000).
  // The shape made, nil when none.
  TForme* Lecture_d_un_fichier_image_open_image_file(const std::string& chemin, bool rangee,
                                                      T_ajouter_ce_fichier_aux_xfiles ajouter) override;
  // Where the next picture of a row goes, and the lowest bottom of the row.
  TPoint position_des_image_drag_and_drop{0, 0};
  std::int32_t bas_de_la_rangee = 0;
  // The image menu command (118, "Voir des images..."): the open dialog
  // with several files at once, then each picture (and ".ato"/".bto"
  // drawings) read in turn.
  void Menu_ouvrir_une_image();
  // The paths of the multi-selection buffer: one path, or the folder then
  // the names, each joined to the folder with "\\".
  static std::vector<std::string> Chemins_de_la_selection(const char* tampon, std::size_t taille);
  // A WebP picture decoded by the outside decoder into a temporary PNG,
  // placed at (1000, 1000), and a copy of the file kept in the data
  // folder's "WebP".
  void Lecture_d_un_fichier_webp(const std::string& chemin);

  // ---- Dropped files (disque_window_deposer.cpp)
  // Files dropped on the window: batches of ".bio" to SVG or ".ato" to
  // ".bio" when asked, sound files listed, every other file opened by its
  // format's opener, pictures in rows.
  void WMDropfiles(TMessage& msg) override;
  // The files of a drop, in drop order (the handle is not released).
  void Deposer_ces_fichiers(const std::vector<std::string>& fichiers);
  // The mosaic dialog on the dropped JPEG files (every dropped file must
  // exist); the mosaic it inserted is selected and recorded.
  void Creer_une_mosaique(const std::vector<std::string>& fichiers);

  // ---- Versions menu (disque_window_versions.cpp)
  // The numbered versions of the drawing open, kept in a folder of its
  // name beside it, in version order; nil when there is none. The item of
  // position i has the command kPremiereVersion + i.
  // The command that shows the menu (File menu "Ouvrir une version...").
  static constexpr std::int32_t kPremiereVersion = 5100;
  static constexpr std::int32_t kDerniereVersion = 5999;
  HMENU Menu_des_versions();
  // Builds the menu at the cursor and reads the version chosen.
  void Ouvrir_Special_create_menu_a_partir_du_Dossier();
  // Reads the version of that position of the last list; nothing outside it.
  void Ouvrir_Special_read_file(std::int32_t index);
  std::shared_ptr<std::vector<std::unique_ptr<T_String_Sorted_path>>> Globe_La_liste_des_noms_de_fichiers;

  // ---- The click modes, screen capture, numbered markers, picture crop, marker, calibration and variable dialogs
  // (disque_window_modes*.cpp)
  // The construction modes (disque_window_modes.cpp). The three segment
  // modes work on the active layer's one selected path: A its origin, B
  // A plus its node 1; their rubber band (document units) is drawn with
  // R2_NOT, so drawing it again erases it.
 public:
  LongBool bool_parallele_deja_dessiner = 0;
  LongBool bool_perpendiculaire_deja_dessiner = 0;
  LongBool bool_quadrilatere_deja_dessiner = 0;
  TPoint old_point_perpendicaire_depart{0, 0};
  TPoint old_point_perpendicaire_arriver{0, 0};
  // The rubber band as it stands on the screen: its points and the view
  // it was drawn in, for a paint to take it off first.
  TPoint points_de_l_elastique[4]{};
  std::int32_t nombre_de_points_de_l_elastique = 0;
  TPoint origine_de_l_elastique{0, 0};
  double zoom_de_l_elastique = 1.0;
  // A paint covers what the modes drew in exclusive-or (a rubber band, the
  // capture frame), where it repaints and nowhere else: each is taken off
  // the screen first and counted as not drawn, so that the next move
  // draws it anew instead of "erasing" it back onto the picture.
  void Effacer_les_traces_des_modes();
  // The colour of the mini guides the click mode places.
  static std::uint32_t couleur_des_minis_guides;
  void Clic_de_la_souris_pour_une_parallele(TMessage& msg);
  void Clic_de_la_souris_pour_les_perpendiculaires(TMessage& msg);
  void Clic_de_la_souris_pour_un_quadrilatere(TMessage& msg);
  void Clic_de_la_souris_pour_placer_des_minis_guide(TMessage& msg);
  void Clic_de_la_souris_pour_placer_un_guide(TMessage& msg);
  void Clic_de_la_souris_pour_placer_un_carre(TMessage& msg);
  void Deplace_dessiner_une_parallele(TMessage& msg);
  void Deplace_dessiner_une_perpendiculaire(TMessage& msg);
  void Deplace_dessiner_un_quadrilatere(TMessage& msg);
  // The colour under the pointer (Couleur_sous_le_pointeur) on the status
  // line and in the CMYK read-out; nothing outside the program's windows.
  void Affiche_une_couleur_survoller(TMessage& msg);
  // The colour pick's press: the colour last shown under the pointer
  // becomes the stroke and first fill colour of the active layer's
  // selection, one undo step "La couleur survolée" when any changed.
  void Clic_de_la_souris_pour_la_couleur_survolee();
  // The colour the pick last showed under the pointer; CLR_INVALID before.
  COLORREF couleur_survolee = 0xFFFFFFFF;  // CLR_INVALID
  static constexpr std::int32_t kUndoCouleurSurvolee = 1594;
  // A coloured guide at the point's x (vertical) or y (horizontal); the
  // open guide-list dialog shows that list. No repaint.
  enum Ttype_du_guide : std::int32_t { TDGuide_vertical = 0, TDGuide_horizontal = 1 };
  void add_a_guide(Ttype_du_guide type_du_guide, TPoint point);
  // The horizontal ruler, the vertical ruler and the ruler corner, each
  // that exists: repainted at once (full) or invalidated for their next paint.
  static void Redraw_les_regles(bool full);
  // The reference segment of the segment modes: false (nothing to do)
  // without an active layer whose one selected element is a path.
  bool Segment_de_reference(TPoint& a, TPoint& b, class Tforme_dessin** forme);
  // The press or move point in document units (the tool owner converts
  // wmsg, which takes the message and the window handle).
  TPoint Point_du_message(TMessage& msg);
  // The point, relative to the user's zero point, on the status line.
  void Montrer_la_position(TPoint p);
  // Shift or Ctrl held, as the perpendicular mode reads them (GetKeyState
  // by default; the tests answer in its place).
  bool (*touche_maj_ou_ctrl_du_mode)() = nullptr;

  // Screen capture (disque_window_modes_capture.cpp): a pending zone
  // capture taken by the next press, and the frame that follows the mouse.
  enum TZone_particuliere : std::int32_t { TZW_client = 0, TZW_fenetre = 1, TZW_pleine_ecran = 2, TZW_absent = 3 };
  TZone_particuliere capture_d_ecran_demarrer = TZW_absent;
  TRect rectangle_de_positionnement_de_la_visualisation_before_rect{0, 0, 0, 0};
  TRect rectangle_de_positionnement_de_la_visualisation_avant_decoupage{0, 0, 0, 0};
  bool Positionnement_de_la_visualisation_deja_dessiner = false;
  // Arms a zone capture (commands 10192..10194) and captures the mouse.
  void Armer_une_capture(TZone_particuliere zone);
  void Effectuer_une_capture();
  void Show_une_capture_d_ecran_proportionnelle(TMessage& msg);
  void Apply_une_capture_d_ecran(TMessage& msg);
  // The capture frame, when drawn, drawn again in exclusive-or: gone.
  void Effacer_le_cadre_de_capture();
  // The JPEG save dialog of the capture frame (the tests answer in its
  // place): the chosen path, "" when cancelled.
  std::string (*demander_un_fichier_jpeg)(HWND owner, const std::string& dossier) = nullptr;

  // Numbered markers (disque_window_modes_numeros.cpp); their number and
  // dialog are among the services (view/services_de_la_fenetre.h).
  void Clic_de_la_souris_pour_les_numeros(TMessage& msg);

  // Picture crop (disque_window_modes_recadrage.cpp): the edges of the crop
  // rectangle over the one selected picture are dragged one at a time.
  enum TMouse_recadrage : std::int32_t { TMRAC_Gauche = 0, TMRAC_Droite = 1, TMRAC_Haut = 2, TMRAC_Bas = 3, TMRAC_Unknow = 4 };
  TRect position_recadrage{0, 0, 0, 0};
  TMouse_recadrage mouse_recadrage = TMRAC_Unknow;
  bool recadrage_deja = false;
  void Clic_de_la_souris_pour_recadrage(TMessage& msg);
  void Deplace_souris_pour_recadrage(TMessage& msg);
  void Relacher_souris_pour_recadrage(TMessage& msg);
  void Position_initiale_avant_le_recadrage();
  // The one selected picture of the active layer, nil otherwise.
  TForme* Image_a_recadrer();
  // "Recadrer une image" (776: the tool bar's crop button, and the double
  // click of the crop mode): outside the mode, enters it over the one
  // selected picture, its frame the crop rectangle; in the mode, cuts the
  // picture to the rectangle (within the picture) and leaves the mode.
  void Recadrer_une_image();

  // Variables, menu rebuild, reference dimension (disque_window_modes_variables.cpp).
  void Attributs_variables();
  void Afficher_le_menu_general();
  void rechercher_si_des_elements_de_distance_vont_etre_mis_en_relation();


  // ---- The right button, context menu, colour messages and rules, gestures and extra buttons
  // (disque_window_droit*.cpp)
 public:
  // The right button's release (disque_window_droit_menu.cpp): where it
  // happened in document units (screen pixels once the menu is shown), the
  // path of the node menu (not owned; its node, memorisation_du_point_
  // selectionner, and the pattern menu's "Ajouter aux trames" are among the
  // services), the reference node of the point rules (not owned).
  TPoint un_point_menu_popup{0, 0};
  class Tforme_dessin* memorisation_de_la_forme_selectionner = nullptr;
  class TestNode* point_de_reference = nullptr;
  // Item 10213's switch (0 or 1): each change turns the CMYK read-out between
  // lengths and angles and the hovered colour's components at its next move.
  std::int32_t lecture_cmjn_un_show = 0;
  // Shows a pop-up menu of the window at the cursor (TrackPopupMenu with
  // the window as owner when nil); answers what TrackPopupMenu does.
  BOOL (*montrer_le_menu)(TDisque_window_base& fenetre, HMENU menu, UINT flags) = nullptr;
  BOOL Montrer_le_menu(HMENU menu, UINT flags);
  // 10213: the CMYK read-out's un_show between 0 and 1.
  void Modifier_afficher_les_coordonner();

  // Gestures and the extra mouse buttons (disque_window_droit_gestes.cpp).
  void WMGESTURE(TMessage& msg) override;
  void WMXBUTTONDOWN(TMessage& msg) override;
  // The point of the last gesture begin, screen pixels.
  TPoint point_de_debut_du_geste{0, 0};
  // The horizontal and vertical rulers and the status line repainted, then
  // the window (Redraw(-1)).
  void Local_Actualise_l_ecran();


  // ---- The overview navigator, second-screen view, direction pad, scroll-bar dialog, textures, dictionary, printing
  // (disque_window_vues*.cpp)
  // The second-screen view, the direction pad and the scroll-bar dialog
  // while they are open; each clears its reference when it goes.
  Twindow_supplement_directionnelle* une_fenetre_directionnelle = nullptr;
  TScrolling* dialogue_scroller = nullptr;  // owned: a dialog object outlives its window
  // The views that mirror the drawing: the second-screen view repainted
  // (redraw) or invalidated, then the overview repainted.
  void Invalide_une_fenetre_supplementaire(LongBool redraw) override;
  // The selection's area of the view repainted: `apres` false before a
  // change (erase), true after it; with `mettre_a_jour` at once
  // (view/dialogues_d_attributs.cpp).
  void Invalide_seulement_le_rectangle_de_la_selection(bool apres, bool mettre_a_jour) override;
  // The dimensions that follow the screen measured again: every path of
  // every layer whose dimensioning has a start or an end and follows the
  // screen recomputes itself (view/disque_window_redraw.cpp).
  void Remesure_des_cotations();
  // 886: opens the overview, or closes the open one.
  void Afficher_une_fenetre_satellite();
  // Closes the auxiliary views when the drawing window goes.
  struct Tgardien_des_vues {
    TDisque_window_base* disque;
    ~Tgardien_des_vues();
  } gardien_des_vues{this};


  // ---- The linked images, colour and stroke application, contact sheets, frames and distribution
  // (disque_window_attributs*.cpp)
  // Linked image files (disque_window_attributs_images.cpp).
  // 9667 / 9418: the explorer opens on the file of each selected bitmap
  // element whose linked file exists (9418: a name is required too).
  void Localiser_ces_images_sur_le_disque();
  void localiser_l_image_sur_le_disque();
  // 9417: every bitmap element of every layer forgets its file (kept as the
  // former name), so that the document carries the pictures itself.
  void Encapsuler_les_images_pour_les_envoyer_en_piece_jointe();
  // 9491: the pictures carried are written back under their former names;
  // the list of names written is shown. Inverts the keep-on-disk preference.
  void Incorporer_les_images_sur_le_disque_local();
  // The write-back's last run: files written, overwritten, bytes, names.
  struct Tbilan_incorporation {
    std::int32_t a_ecrire = 0, ecrits = 0, recouverts = 0;
    std::int64_t octets = 0;
    std::string noms;
  } bilan_incorporation;
  // The name of the file being written, drawn over the status line.
  static void Afficher_le_nom_du_fichier(const std::string& nom);

  // Colour, stroke and attributes (disque_window_attributs_couleurs.cpp).
  // 9949: the selected bitmap element filled with the current colour.
  void Appliquer_cette_couleur();
  // 10238: the last selected element's fill takes the current colour.
  void Appliquer_cette_couleur_au_texte_du_libeler();
  // The attribute panel's sliders (lengths in tenths of mm for the stroke
  // kinds, mm for the others) and switches (1 = on), on the selection.
  void Set_current_value_selon(T_Set_current quoi, std::int32_t v);
  void Set_current_active_attributs(T_Set_current quoi, std::int32_t v);
  // The gradient panels: hue step wParam, end of the drag, angle wParam
  // degrees (lParam not 0: the last move, recorded).
  void wmapply_gradian(TMessage& msg) override;
  void wmapply_gradian_end(TMessage& msg) override;
  void wmapply_gradian_angle_move(TMessage& msg) override;
  // 10611..10616: the stroke-width choice 0..5, saved and applied.
  void Choisir_une_epaisseur_de_trait(std::uint8_t choix);
  // 10601..10610: width 1..10 on the selection.
  void Afficher_id_menu_trait_10_a_10(std::uint8_t largeur);
  // 10600: the width palette at the cursor; the menu it built (tests read it).
  void Afficher_la_palette_des_traits();
  HMENU Menu_de_la_palette_des_traits();
  // 10617: the last selected path's tangent mark switched.
  void Tangente();

  // Timings and the title (disque_window_attributs_titre.cpp).
  // 22: a ten-million-turn loop, then a repaint, each timed in a box.
  void Occupation_du_processeur();
  // Timer 7 with the start-up report on: the load times on the status line
  // (the frame's title keeps the drawing's name).
  void Indiquer_le_temps_d_ouverture_au_chargement_du_logiciel(std::int32_t debut);

  // Frames and small element commands (disque_window_attributs_cadres.cpp).
  void Encadrer_le_texte();                                   // 9625
  void Transparence_des_corps();                              // 9541
  void inserer_le_presse_papier_dans_le_cadre_selectionner();  // 9325
  void supprimer_les_cotation_de_la_selection();              // 784
  void supprimer_les_cotation_du_calque_acif();               // 785
  void Actualiser_les_dialogues();                            // 10314
  void QR_Code_Detection();                                   // 10242
  void ORTF_menu();                                           // 10259
  void delimiter_le_tracer();                                 // 10240
  void centrer_le_libeler();                                  // 10239
  // Regular distribution of the selected paths with the dialog's values:
  // n copies in all (n - 1 new paths, scaled (n-1)/n down to 1/n about the
  // source's centre), widths w1 to w2 (tenths of mm), pen colours c1 to c2,
  // fill colours f1 to f2. True when a copy was made.
  struct Tvaleurs_de_repartition {
    std::int32_t nombre = 2, w1 = 1, w2 = 1;
    COLORREF c1 = 0, c2 = 0, f1 = 0xFFFFFF, f2 = 0xFFFFFF;
  };
  bool Distribuer_regulierement(const Tvaleurs_de_repartition& v);
  // Sends a command to the window and runs it at once, as SendMessage would.
  void Envoyer_la_commande(std::int32_t id);


  // ---- The lines, splines, dimension ends, generated figures, node marks, delimitation frame, symmetric duplication
  // (disque_window_figures*.cpp)
  // Dimension and end marks of the selected path shapes (the selection
  // entries whose element is exactly a path shape); the undo step "La
  // cotation" only when one was changed (disque_window_figures_lignes.cpp).
  void Ajouter_des_cotations_avec_des_fleche_incurver();
  void Ajouter_des_cotations_sur_tous_les_segments();
  // Marks of 8 mm at 16 degrees; ids 767..775 choose the start and end marks.
  void Utiliser_les_extremiter_suivante(std::int32_t id);
  // Plain strokes with no mark, a simple arrow, a thick curve, a double arrow.
  void Effet_ligne_dessiner_aucun_effet_sur_les_spline();
  void Effet_ligne_dessiner_une_fleche_simple();
  void Effet_ligne_spline_ajouter_une_epaisseur();
  void Effet_ligne_dessiner_une_fleche_double();
  // Stroke modes set through the active layer; `enregistrer` false only
  // repaints (the menu's preview while the pointer rests on the entry).
  void Effet_spline_dessiner_un_rubalize(bool enregistrer);
  void Effet_spline_dessiner_epaissir(bool enregistrer);
  void Effet_spline_dessiner_un_empenage(bool enregistrer);
  void Effet_spline_dessiner_une_fleche();
  void Effet_Spline_dessiner_une_fleche_plus_que_rigide();
  // One new path per segment of the selected paths, widening or tapering;
  // the new paths become the selection.
  void Effet_spline_dessiner_une_ligne_progressive();
  void Effet_spline_dessiner_une_ligne_qui_samenuise();
  // The spiral dialog ("DIALOG_create_spirale"), then the figures.
  void Effets_ligne_dessin_spirale();
  // The menu's preview of the three recorded stroke modes; false when the
  // id is none of them.
  bool Apercu_d_un_effet_spline(std::int32_t id);

  // Generated figures and extractions (disque_window_figures_generees.cpp).
  void Ajouter_le_dessin_des_stray_cat();
  void Ajouter_le_logo_de_la_Nasa();
  // One ring of 360 discs: the ellipse of semi-axes 5000 x 2400 turned by
  // `phase` about the origin, moved by (5000, 5000).
  void rozo_an_ellipse(TCalque* calque, double phase);
  void Popup_ajouter_une_moire();
  void Popup_relier_au_centre_de_graviter();
  // The rays of one selected shape; true when it made some.
  bool Do_Genere_vecteur(TCalque* calque, TForme* forme, bool arc_en_ciel);
  void extract_comete();
  void Close_the_dot();
  // The last selected text line replaced by its glyph outlines.
  void Extraire_le_glyphe();
  // "Sans Rotation" (849): the text line selected alone, when it is turned,
  // set back upright; one undo step.
  void Sans_rotation_de_la_ligne();
  // "Supprimer la lumière" (747): the light of the selected elements
  // switched off; one undo step when one had it on.
  void Supprimer_la_lumiere_de_la_selection();
  void Supprimer_les_rayons_de_la_selection();
  void Supprimer_le_mirroir_de_la_selection();
  void Supprimer_le_gradian_de_la_selection();

  // Node marks, a named colour, the page size (disque_window_figures_options.cpp).
  void Croix_Brodelin_des_fer_a_repasser();
  void Les_points_diagonales_rondes();
  void Croix_animation();
  // The round ends of the node crosses (section "Attributs", 8 when on).
  static bool Extremites_rondes();
  void Set_couleur(std::uint32_t couleur) override;
  void Affecter_la_taille_dela_page_couleur();
  // The first printer's page surface, tenths of a millimetre; false
  // without a printer.
  static bool Surface_de_l_imprimante(T2DPOINT& surface);
  // Turns the printer to portrait or landscape; false without a printer or
  // while it prints (said on the status line then).
  static bool Orienter_l_imprimante(bool portrait);
  // The shared page record's format found again from the page of the
  // drawing just read (the printer's, a standard one or a custom size); a
  // page that is the printer's surface either way round turns the printer
  // to the page's way round.
  static void Rechercher_le_format_de_la_page();
  // The Shift key as Set_couleur reads it (GetKeyState by default).
  bool (*touche_maj)() = nullptr;

  // Delimitation frame, selection by colour, picture file
  // (disque_window_figures_delimitation.cpp).
  void Menu_guide_Ajouter_une_delimitation_dans_un_calque();
  void menu_option_Localiser_l_image();
  void Selectionner_Laser(COLORREF couleur);

  // Mirrored copies of the selected paths across every guide
  // (disque_window_figures_symetrie.cpp).
  void Dupliquer_en_symetrie();


  // ---- The tool palettes, option windows, hover aids, dark interface, overview window
  // (disque_window_palettes*.cpp)


 private:
  Tascenseur ascenseurs_[2]{};
};
