#pragma once
// The ribbon `TWin_ruban`: a strip of tabs across the top of the main
// frame, each tab a row of actions (a 15-pixel picture of a strip and a
// label) that post their command id to the drawing window. Two looks: the
// classic one (small pictures and labels in rows of cells) and the
// intuitive one (doubled pictures in one row, the hovered label written
// large). The right end shows the options button, a star while a single
// bitmap image is selected, or the coordinates of the selection.
//
// It exists only in the ribbon interface style ("Interface tramak ou
// window" = 2). Its tabs come from the layout file "ribbon.dat"
// (winruban_fichier.cpp) and are filled from the action catalogue in the
// arrangement dialog (winruban_disposition.cpp).
//
// Settings: "Interface tramak ou window" and "Interface Intuitive" of
// "Zizire N°15"; "Professeur" of "Contrôle".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/cached_window.h"  // TMoving_Paint_Capture
#include "view/ruban_state.h"         // TWin_ruban_boite, Win_ruban

// ---- actions and tabs ------------------------------------------------------------------

// Labels and bitmap names hold at most this many characters.
inline constexpr std::size_t kLongueurLibelleAction = 100;

struct T_Une_action {
  // `ordered` takes `compte` (the item count of the list given at creation).
  T_Une_action(std::int32_t compte, std::int32_t identic, std::int32_t icone, const std::string& bitmap,
               const std::string& libeler);
  std::int32_t ordered = 0;      // sort key of the arrangement dialog
  std::int32_t un_identic = 0;   // picture index in the strip (column 15 x index)
  std::int32_t un_icone = 0;     // command id posted to the drawing window
  std::string un_bitmap;         // strip bitmap resource, at most 100 characters
  std::string un_libeler;        // label, at most 100 characters
  TRect un_rectangle{0, 0, 0, 0};  // the cell of the last paint, client pixels
  bool survoller = false;        // the pointer is over the cell
  // A copy with order key 0 and no rectangle or hover.
  std::unique_ptr<T_Une_action> clone() const;
};

struct T_Thumb {
  explicit T_Thumb(const std::string& nom) : carac_name(nom) {}
  std::string carac_name;
  std::vector<std::unique_ptr<T_Une_action>> liste_boutons;  // in display order
  TRect son_rectangle{0, 0, 0, 0};  // the name's rectangle of the last paint
  bool is_active = false;
};

using TListe_des_onglets = std::vector<std::unique_ptr<T_Thumb>>;

// ---- the layout file (winruban_fichier.cpp) ---------------------------------------------

// What a reading found.
enum class TLecture_du_ruban : std::uint8_t {
  lu,          // the file was read (it may hold no tab)
  absent,      // no such file
  illisible,   // it exists but cannot be opened (a folder, no permission)
};

// Reads "Thumb", "identifiant", "identic", "icone" and "libeler" lines into
// `onglets` (appended; the first tab read becomes active when none was).
// Keys match case-blind at the line's start; other lines are skipped. An
// action met before any tab goes to a tab "Onglet"; labels and bitmap names
// longer than 100 characters are cut; a label's "\"" written as `""`
// reads back as one quote.
TLecture_du_ruban Lire_le_ruban(const std::string& chemin, TListe_des_onglets& onglets);
// The file's text: the two comment lines, every tab and its actions, the
// total. `date` is the creation date shown, `largeur` x `hauteur` the screen.
std::string Texte_du_ruban(const TListe_des_onglets& onglets, const std::string& date, std::int32_t largeur,
                           std::int32_t hauteur);
// Writes the whole file at `chemin` through a temporary file renamed over
// it: false (the old file intact) when it cannot be written.
[[nodiscard]] bool Ecrire_le_ruban(const std::string& chemin, const TListe_des_onglets& onglets);
// "ribbon.dat" in the program folder, and its copy in the data folder, used
// when the program folder cannot be written.
std::string Chemin_du_ruban();
std::string Chemin_du_ruban_des_donnees();

// ---- the ribbon's rules, apart from its window ------------------------------------------

// The background colour of interface colour index `indice` (light interface).
COLORREF Couleur_de_fond_du_ruban(std::int32_t indice);
// A twips value as the coordinate box shows it: tenths of a millimetre with
// a point before the last digit ("25.4" for 1440; "1" for 3).
std::string Texte_de_coordonnee_du_ruban(std::int32_t twips);
// The tab colour of index i among n in the intuitive look (index 2 is blue).
COLORREF Couleur_d_onglet_intuitif(std::int32_t i, std::int32_t n);
// Whether an id is one the drawing window acts on (shown by the ribbon).
bool Commande_connue_du_ruban(std::int32_t id);

// ---- the window --------------------------------------------------------------------------

class TWin_ruban : public TMoving_Paint_Capture {
 public:
  // Creates the window "Winruban" over `owner` and reads the layout file;
  // a missing or unreadable file leaves it without tabs (a status message
  // says so).
  explicit TWin_ruban(TWinbase* owner);
  // Builds the window without reading any file (tests fill the tabs).
  TWin_ruban(TWinbase* owner, TListe_des_onglets onglets);
  ~TWin_ruban() override;

  bool bool_option_selected = false;
  TRect rectangle_option_ruban{-1, -1, 0, 0};
  TListe_des_onglets liste_des_onglets;
  // The selection box the tools feed (show_gouvernaile, rect_selection,
  // plutot_rect, rayon) and the picture button switch; Win_ruban points at
  // it while the ribbon exists.
  TWin_ruban_boite boite;
  std::string pc_current_action;  // at most 255 characters

  std::string GetClassName() override;  // "Winruban"
  DWORD Getstyle() override;            // child, visible, clip children, border
  // The largest cell bottom of the active tabs' actions into `hauteur` (0
  // when none); answers the action count of the last active tab.
  std::int32_t Compter_le_nombre_d_element_maxi(std::int32_t& hauteur);
  bool Cache_Paint(HDC dc) override;
  void wmsize(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;

  void Lecture_du_ruban_a_l_initialisation();
  // Writes the layout file (program folder, else data folder); a message
  // says where, or that it could not be written.
  void Enregister_le_ruban();
  // The same with the two folders given: the path written, empty when
  // neither could be (the message box then said so).
  std::string Enregistrer_le_ruban_dans(const std::string& programme, const std::string& donnees);
  // The last active tab, nil when none.
  T_Thumb* Onglet_actif();
  // Makes `t` the only active tab.
  void Activer(T_Thumb* t);
  // The action of an active tab whose cell holds (x, y), nil when none.
  T_Une_action* Action_sous(std::int32_t x, std::int32_t y);
  // The options menu at the cursor (built anew each time).
  void Menu_des_options();

 private:
  void Peindre_les_onglets(HDC dc, const TRect& client, POINT souris);
  void Peindre_la_droite(HDC dc, const TRect& client);
  void Peindre_les_actions(HDC dc, const TRect& client);
  void Souris(std::int32_t x, std::int32_t y);
  bool intuitive_ = false;
  std::int32_t x_du_libelle_ = 0;  // right edge + 10 of the last large picture
};

// The ribbon while it exists (nil otherwise).
extern TWin_ruban* Fenetre_du_ruban;
// Its height as the last count set it, pixels.
extern std::int32_t Hauteur_du_ruban;
// Tabs change only while the button is held (true) or on hover (false).
extern bool Activer_les_onglets_avec_un_clic;

// ---- the frame's side ----------------------------------------------------------------------

// The interface style stored in "Interface tramak ou window" (0, 1, or 2 the ribbon).
std::int32_t Style_d_interface();
// Creates the ribbon over `cadre` when the style is 2 and it does not exist.
void Creer_le_ruban(TWinbase* cadre);
// Destroys the ribbon when it exists.
void Fermer_le_ruban();
// Places the ribbon at (0, y) across `largeur`: 76 pixels in the intuitive
// look, else the count's height. Answers the height taken (0 without ribbon).
std::int32_t Disposer_le_ruban(std::int32_t y, std::int32_t largeur);
// The drawing window's interface commands: 9159 the ribbon style, 51, 50 and
// 24 the styles without it. Each stores the style and lays the frame out.
void Installer_les_commandes_du_ruban();
// Registers the ribbon's picture strips and the star (idempotent).
void Enregistrer_les_images_du_ruban();
