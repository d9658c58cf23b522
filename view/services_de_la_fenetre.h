#pragma once
// The drawing window as the dialogs, panels, files and shell call it: its
// event record and the plain switches they read and write, and the services
// they ask of it (repaint, the modified mark, help mode, the selection
// refresh, the undo menu...). `TDisque_window_base` (view/disque_window_base.h)
// derives from this class and the window (view/disque_window.h) answers the
// rest, so that a unit that only calls these includes this header and is
// not rebuilt when the window's commands or state change. A unit that runs
// one of the window's commands, or hands the window to a function that takes
// `TDisque_window`, includes view/disque_window.h.

#include <cstdint>  // int32_t, uint8_t, uint16_t, uint32_t
#include <memory>   // unique_ptr
#include <string>

#include "framework/wbase_fwd.h"                // TWinbase
#include "platform/base/types.h"          // HWND, HMENU, TMessage, TPoint, LongBool, COLORREF
#include "foundation/taille_doc_state.h"  // Trec_Taille_doc
#include "model/twmsg.h"                  // twmsg

class Ttool_drawing;                    // view/outils.h
class TCalque;                          // model/calques.h
class TForme;                           // model/wformes.h
class TestNode;                         // model/noeuds_chemin.h
class Tcol_rules;                       // model/col_rules.h
class TObjectWindow;                    // panels/object_window.h
class TDial_Placement_indice;           // dialogs/placement_indice.h
class Twindow_supplement_dual_screen;   // view/second_ecran.h
class TD_Liste_variable;                // model/liste_variable.h
class TDisque_window;                   // view/disque_window.h
enum T_ajouter_ce_fichier_aux_xfiles : std::int32_t;

// What a selection-change refresh does with the modified mark, and how much
// it refreshes.
enum T_Set_Reset_Dirty : std::uint8_t { T_Set_dirty = 0, T_Reset_dirty = 1 };
enum Tafficher_seulement_les_pictogrammes : std::uint8_t { T_afficher = 0, T_seulement = 1 };

class TServices_de_la_fenetre {
 public:
  TServices_de_la_fenetre();
  virtual ~TServices_de_la_fenetre();
  TServices_de_la_fenetre(const TServices_de_la_fenetre&) = delete;
  TServices_de_la_fenetre& operator=(const TServices_de_la_fenetre&) = delete;

  // ---- what the other windows read and write
  twmsg wmsg;                                     // the event record and view state
  std::unique_ptr<Ttool_drawing> window_outils;  // the tool owner
  HMENU un_menu = nullptr;                        // the main frame's menu
  std::int32_t nombre_de_clic_de_la_souris = 0;
  LongBool Button_Ajouter_some_number = 0;        // the numbered-marker click mode
  LongBool bool_is_Capture_une_couleur_survoller = 0;  // the colour-pick click mode
  bool Is_Dirty = false;
  bool Bool_show_cursor_when_redraw = true;
  // The ping-pong animation of the selection runs (command 10144 stops it).
  bool enable_timer_ping_pong = false;
  // The window's page-format record (format switches, orientation,
  // colours); the document's page size is the shared record's taille_ecran.
  Trec_Taille_doc rec_Taille_doc;
  // The docked panels shown.
  LongBool panel_layer = 0;                   // the layer panel
  LongBool panel_visible_element = 0;         // the element list
  LongBool panel_perimeter = 0;               // the perimeter panel
  LongBool panel_barre_redo_undo = 0;         // the undo list panel
  LongBool panel_barre_action = 0;            // the action panel
  LongBool panel_denomination = 0;            // the designation panel
  LongBool panel_barre_visible_truetype = 0;  // 888: the TrueType list
  LongBool panel_barre_visible_fonte = 0;     // 621: the stroke-font list and its preview
  LongBool panel_barre_visible_color = 0;     // 622: the named colours and their sort bar
  LongBool panel_barre_palette = 0;           // 623: the used colours
  LongBool panel_barre_gradian = 0;           // 634: the gradient list and dial
  LongBool panel_degrader = 0;                // 9409: the gradient editing panel
  LongBool panel_16million = 0;               // 9517: the 160-colour list
  LongBool panel_arc_en_ciel = 0;             // 9930: the rainbow panel
  LongBool panel_divadudidiv = 0;             // 9545: the divadudidiv panel, its slider and strip
  LongBool panel_attributs = 0;               // 637: the attribute panel
  LongBool panel_cotation = 0;                // 23: the dimension-style panel
  LongBool panel_lumiere_et_ombre = 0;        // 9688: the light-and-shadow clock panel
  // Numbered markers: the next number, and the open marker dialog (nil
  // while it is closed) that gives their look.
  std::int32_t int_number_of_button_ajouter = 1;
  TDial_Placement_indice* my_dialogue_placement_indice = nullptr;
  // The node the right button's release was on (not owned).
  TestNode* memorisation_du_point_selectionner = nullptr;
  // The pattern menu's "Ajouter aux trames".
  LongBool bool_add_aux_trames = 0;
  // The second-screen view while it is open; it clears this when it goes.
  Twindow_supplement_dual_screen* une_fenetre_supplementaire = nullptr;
  // The element list window while it is open (command 514); not owned: the
  // window frees itself and clears this reference when it closes.
  TObjectWindow* ObjectWindow = nullptr;
  // Mouse events go to the bitmap painting tool window; a cleared layer
  // then posts command 797.
  bool Button_bitmap_function = false;
  // The cupboard is to be shown (command 872, "Armoire à plan").
  LongBool bascule_visibility_armoire = 0;
  // The rules of points and colours, owned by the window; nil until the
  // rules dialog or a reader creates them.
  Tcol_rules* ma_collection_regle = nullptr;
  // The clipboard format "Zorid-Rozo" (Register_clipbord_format).
  UINT ato_clipbord_format = 0;

  // ---- the page and the folders of the kinds of file
  // The document's page size (twips): the shared record's taille_ecran.
  static std::int32_t largeur_page();
  static std::int32_t hauteur_page();
  // The folder last used for a kind of file (section "Zizire N°15"), and
  // its recording.
  static std::string Lecture_du_chemin(const std::string& cle);
  static void Enregistrer_ce_chemin(const std::string& cle, const std::string& fichier);

  // ---- the window
  virtual HWND Poignee() const = 0;  // its handle (hwindow)
  // The window object, as the owner of the dialogs and windows it opens.
  virtual TWinbase* Objet_fenetre() = 0;
  virtual void Redraw(std::int32_t code) = 0;
  virtual void Invalidate() = 0;
  virtual LRESULT Send_Commande(WPARAM wparam, LPARAM lparam) = 0;
  virtual void Post_Commande(WPARAM wparam, LPARAM lparam) = 0;
  virtual std::int32_t Set_Timer(UINT identifiant, UINT periode_ms) = 0;
  virtual void WMSet_couleur(TMessage& msg) = 0;
  // The active layer of the drawing; nil without one.
  virtual TCalque* calque_actif() const = 0;
  // The document's variable library (the properties window and the
  // variable table read it); nil without one.
  virtual TD_Liste_variable* Liste_des_variables() const = 0;

  // ---- modified mark and help mode
  virtual void Set_dirty() = 0;
  virtual void ReSet_dirty() = 0;
  // In help mode: shows the help page of `id`, leaves help mode, true.
  virtual bool is_aide_context(std::uint16_t id) = 0;
  virtual bool Aide() const = 0;
  virtual void Set_aide(bool on) = 0;

  // ---- repaints and the selection
  // The selection's area of the view repainted: `apres` false before a
  // change (erase), true after it; with `mettre_a_jour` at once.
  virtual void Invalide_seulement_le_rectangle_de_la_selection(bool apres, bool mettre_a_jour) = 0;
  // The views that mirror the drawing: the second-screen view repainted
  // (redraw) or invalidated, then the overview repainted.
  virtual void Invalide_une_fenetre_supplementaire(LongBool redraw) = 0;
  virtual void Selection_changer(bool redessiner, Tafficher_seulement_les_pictogrammes quoi,
                                 T_Set_Reset_Dirty sale) = 0;
  // Sets both scroll bars from the drawing's extent; reset: origine := (0, 0).
  virtual void Determiner_les_ascenseurs(bool reset) = 0;
  // After a layer change: panels, menus, the modified mark and the refresh.
  virtual void actualise_les_calques(bool remplir) = 0;
  // The Undo and Redo items of the menu name the steps they would undo and
  // redo, greyed when there is none.
  virtual void Adapte_le_menu_annuler() = 0;

  // ---- colours and strokes of the selection
  // The width (twips) on every selected element and group member.
  virtual void Set_ligne_epaisseur_precisement(std::int32_t largeur, bool enregistrer) = 0;
  // Selects the active layer's elements of that fill (or pen) colour.
  virtual void Selection_couleur(COLORREF couleur, bool par_le_pinceau, bool ajouter) = 0;
  // The outline and fill colour of the selection, each with an undo step.
  virtual void Apposer_un_contour(COLORREF couleur) = 0;
  virtual void Apposer_un_remplissage(COLORREF couleur) = 0;
  virtual void Set_couleur(std::uint32_t couleur) = 0;

  // ---- files
  // Reads a picture file into a bitmap shape of the active layer: in rows
  // across the page (`rangee`) or at (1000, 1000). The shape made, nil when none.
  virtual TForme* Lecture_d_un_fichier_image_open_image_file(const std::string& chemin, bool rangee,
                                                              T_ajouter_ce_fichier_aux_xfiles ajouter) = 0;
  // The duration of the last operation in the menu panel, and for the layer
  // time-line panel while the layer panel shows.
  virtual void Afficher_le_temps(std::int64_t ms, const std::string& nom, bool annoncer,
                                 bool sans_panneau_menu) = 0;
  // The elapsed time of a command with its label in the time displays
  // and on the status line.
  virtual void Afficher_le_temps(std::int64_t ms, const std::string& libelle) = 0;
  // When the program must end at once: the kept copy or a rescue file; the
  // file written, empty when there was nothing to keep or it failed.
  virtual std::string Garder_en_secours() = 0;
};

// The one drawing window; nil exactly while `Disque_window` is (before it is
// created, and for good in the batch modes).
TServices_de_la_fenetre* Disque_window_services();

// The services of a window a unit is handed (a command's implementation
// receives `TDisque_window&`), for a unit that calls only these and so
// does not need the window's class.
TServices_de_la_fenetre& Services_de(TDisque_window& fenetre);
