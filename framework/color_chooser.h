#pragma once
// c_color: the pop-up colour chooser `tw_color_surgissante`, the small
// floating window that a colour button opens (and that many windows open
// directly through `creer_fenetre_surgisante_couleur`). It shows one of four
// pictures to pick from: the program's 128-colour palette as a grid, the
// divadudidiv field, the circular palette or the colour wheel; its enlarged
// form adds RGB, hexadecimal and CMYK entry fields. Every colour picked goes
// to the window that opened it as WM_USER+42 (wParam the owner's window
// handle, lParam the colour); hovering sends the colour under the mouse as
// WM_USER+1029 for a live preview. The owner also learns of the chooser's
// closing (WM_USER+164) and of its object's end (WM_USER+154).
//
// Settings (section "Palette"): "Augmenter" (1: open enlarged), "Palette
// Popup Color" (0 grid, 1 divadudidiv field, 2 circular palette), "Palette
// Popup Hexadecimal" (the last colour picked or typed, -1 for none).
//
// Index
//   1. message numbers, settings keys, menu commands
//   2. tw_color_surgissante: fields in the design's order, operations
//   3. creer_fenetre_surgisante_couleur

#include <cstdint>  // int32_t, uint8_t
#include <string>   // the status text kept over the wheel

#include "framework/color_wheel_paint.h"  // Tchamps_palettes
#include "framework/wbase.h"
#include "framework/wdialog.h"  // TReplace_Window
#include "platform/base/types.h"

// ---- 1. numbers -----------------------------------------------------------------------

// Messages the chooser sends to its owner.
inline constexpr UINT WMC_COULEUR_CHOISIE = WMP_SET_PAINTURE_CONTROL;    // wParam owner's handle, lParam colour
inline constexpr UINT WMC_COULEUR_SURVOLEE = WMP_ATTRIBUER_UNE_COULEUR; // wParam 0, lParam colour
inline constexpr UINT WMC_CHOOSER_FERME = WMP_CHILD_WINDOW_CLOSE;     // the chooser closes
inline constexpr UINT WMC_CHOOSER_DETRUIT = WMP_LOGO_FERMER;   // the chooser object ends

inline constexpr const char* kSectionPalette = "Palette";
inline constexpr const char* kCleAugmenter = "Augmenter";
inline constexpr const char* kClePaletteCouleur = "Palette Popup Color";
inline constexpr const char* kClePaletteHexa = "Palette Popup Hexadecimal";

// Commands of the chooser's own menus (its window handles them; they are
// not commands of the drawing window).
enum : UINT {
  kMenuDuChoixPaletteRect = 1000,
  kMenuDuChoixEyes = 1005,
  kMenuDuChoixDivadudidiv = 1010,
  kMenuDuChoixCirculaire = 1020,
  kMenuDuChoixRectRVB = 1030,
  kMenuDuChoixRectHexa = 1040,
  kMenuDuChoixRectCMJN = 1050,
  kMenuDuChoixFermer = 1060,
  kMenuDuChoixRoue = 1070,
  kMenuDuChoixCopierHexa = 1080,
  kMenuDuChoixCopierImage = 1090,
  kMenuDuChoixCopierPressePapier = 1100,
};

// Identifiers of the entry controls of the enlarged form (menu ids of the
// child windows); chosen away from every menu command above.
enum : int {
  kIdRouge = 2001, kIdVert, kIdBleu, kIdHexa, kIdCyan, kIdMagenta, kIdJaune, kIdNoir, kIdDefinir,
};

inline constexpr UINT kTimerAnimation = 100;
inline constexpr std::uint16_t kAideChooser = 4009;   // help page of the circular and enlarged forms
inline constexpr std::uint16_t kTexteAideCourte = 6087;

// ---- 2. the chooser -----------------------------------------------------------------------

class tw_color_surgissante : public TReplace_Window {
 public:
  // Steps 1 to 6 of the opening; creates the window (see
  // creer_fenetre_surgisante_couleur).
  tw_color_surgissante(TWinbase* owner, bool extended, bool inbetween);
  // Sends WM_USER+154 to the owner, frees the copy pictogram, kills the
  // animation timer.
  ~tw_color_surgissante() override;

  // ---- fields, in the design's order ----
  double rayon = 0;                      // radius of the circular palette
  bool bool_afficher_eyes = false;       // eyes overlay on
  bool bool_HLS_Color = false;           // colour-wheel mode
  double Lumiere = 0.5;                  // lightness of the wheel, 0..1
  double coef_rectangle_gris = 10;       // height of one step of the wheel's grey bar, pixels
  std::uint8_t offset_rectangle_gris_y = 15;  // top of the grey bar
  bool bool_c_est_un_inbetween = false;  // passed by the opener and kept
  COLORREF Current_move_color = 0;       // colour last hovered
  TRect Rect_bouton_plus{}, Rect_bouton_palette_fine{}, Rect_bouton_palette_circle{};
  bool be_grow = false;                  // enlarged form
  bool be_fine = false;                  // divadudidiv field
  bool be_circle = false;                // circular palette
  bool bool_sest_deplacer = false;       // the chooser resized itself
  HWND window_rouge = nullptr, window_Vert = nullptr, window_bleu = nullptr, window_hexa = nullptr,
       window_definir = nullptr;
  COLORREF should_be_determinated_by_clic = 0xFFFFFF;  // colour of the last click
  TRect rect_show_by_rgb{}, rect_show_by_hexa{}, rect_show_by_cmjn{};
  bool bool_show_by_hexa = true, bool_show_by_rgb = false, bool_show_by_cmjn = false;
  TPoint memorisation_couleur_a_definir{};  // column and row of the palette cell last clicked
  HWND window_Cyan = nullptr, window_magenta = nullptr, window_jaune = nullptr, window_noir = nullptr;
  double teinte_de_reference = 0;        // hue (degrees) of the last position on the divadudidiv strip
  bool is_capture = false;               // mouse captured on the divadudidiv strip
  TPoint position_souris{};              // mouse on the divadudidiv field
  bool available_position_souris = false;
  bool agrandisement = false;            // the wheel window was enlarged to a square
  TRect rect_agrandisement{}, rect_animated{};
  bool bool_animated = false;
  std::int32_t increment = 0;            // hue offset of the circular palette, degrees
  std::int32_t pas_increment = 0;        // step per timer tick, degrees
  TRect rect_help{}, rect_copier{}, rect_hexa{};
  HBITMAP bitmap_copier = nullptr;       // bitmap resource 9521
  TPoint centre{};                       // centre used by the circular palette

  // What the circular palette and the divadudidiv field read and set of the
  // chooser's fields (framework/color_wheel_paint.h), kept in step with the
  // fields above around each of their paints.
  Tchamps_palettes champs_palettes;

  // ---- overrides ----
  std::string GetClassName() override;  // "Zorid_Color_Picker"
  DWORD Getstyle() override;            // popup, visible, caption, system menu, sizing frame
  DWORD Getexstyle() override;          // topmost tool window (never applied: created without)
  void Setupwindow() override;
  void Closewindow() override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMRBUTTONUP(TMessage& msg) override;
  void WMLBUTTONDBLCLK(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMKeyDown(TMessage& msg) override;
  void WMCHAR(TMessage& msg) override;
  void WMHELP(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMERASEBKGND(TMessage& msg) override;
  void WMCTLCOLOREDIT(TMessage& msg) override;

  // ---- operations ----
  // Height 344 enlarged, else 296, keeping place and width; posts command 0.
  void Adapter_le_controle();
  // The wheel window as a square of min(screen) - 100 pixels.
  void Agrandir_la_fenetre();
  // The colour into the hexadecimal, CMYK and RGB edits.
  void Affecter_cette_couleur_au_controle_d_edition(COLORREF couleur);
  // Entry r of row c of palette_couleurs: the grid's cell (c, r); white
  // outside the 8 x 16 grid.
  static COLORREF get_rgb_color_for_point(std::int32_t c, std::int32_t r);

  // The lightness after one wheel notch: +0.1 towards the user (negative
  // delta), -0.1 otherwise, each sum formed in extended precision and stored
  // as a double, kept within 0..1.
  static double lumiere_apres_un_cran(double lumiere, int delta);

 private:
  // ---- helpers (color_chooser*.cpp) ----
  HWND hwnd_owner_ = nullptr;  // the owner's window, to which every notification goes
  // The text the last mouse move or wheel notch put on the status line over
  // the colour wheel; empty for none. The wheel's paint shows the colour
  // under the mouse there, which would hide the text at once: the paint
  // puts it back.
  std::string texte_de_la_roue_;
  void envoyer_au_proprietaire(UINT message, WPARAM wparam, LPARAM lparam);
  // WM_USER+42 to the owner. False when the owner closed the chooser as it
  // took the colour: the object is gone then, and nothing of it is used.
  [[nodiscard]] bool couleur_choisie(COLORREF couleur);
  void couleur_survolee(COLORREF couleur); // WM_USER+1029 to the owner
  TRect zone_image() const;       // the picture area: client less the name strip (and 48 enlarged)
  TRect zone_grille() const;      // the grid area of the clicks: client less 68 enlarged, 20 otherwise
  std::int32_t bas_du_bandeau() const;  // bottom of the name strip
  COLORREF pixel_de_la_fenetre(std::int32_t x, std::int32_t y) const;
  void montrer_les_controles();   // the entry controls of the current mode (none when not enlarged)
  void creer_les_controles();
  // The "Définir" button; true when it closed the chooser (its object is
  // then freed).
  bool definir();
  void copier_dans_le_presse_papier();
  void menu_du_bouton_droit(const TPoint& ecran);
  void menu_de_copie(const TPoint& ecran);
  void menu_d_animation(const TPoint& ecran);
  void changer_de_mode(UINT commande);
  // A click on the colour wheel; false as couleur_choisie's.
  [[nodiscard]] bool lire_la_roue(std::int32_t x, std::int32_t y);
  // The hovered colour's name and code on the shape-edit dialog that owns
  // the chooser's owner, when it does.
  void montrer_le_nom_dans_l_edition_de_forme(COLORREF couleur);
  void synchroniser_vers_champs();
  void synchroniser_depuis_champs();
  // Painting steps.
  void dessiner_grille(HDC dc, const TRect& zone);
  void dessiner_bandeau(HDC dc);
  void dessiner_boutons(HDC dc);
  void dessiner_forme_agrandie(HDC dc);
  void dessiner_icone_agrandir(HDC dc);
};

// ---- 3. opening ----------------------------------------------------------------------------

// Creates the chooser for `owner` and shows it; `extended` opens the colour
// wheel. The window frees its object when it is destroyed.
tw_color_surgissante* creer_fenetre_surgisante_couleur(TWinbase* owner, bool extended, bool inbetween);

// Makes the colour buttons open this chooser (creer_selecteur_couleur of
// framework/color_button.h). Linking this unit does it too; the program's
// start-up calls it so that the order of static start-up does not matter.
void color_chooser_initialization();

// Registers the chooser's menu pictures 9512 (close: a red cross) and 9521
// (copy), which other menus show too; once, whoever asks first.
void Enregistrer_les_pictogrammes_du_choix_des_couleurs();
