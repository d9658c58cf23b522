#pragma once
// The main frame `Tcadre_Window`: the program's top-level window. It holds
// the menu bar, the status line along its bottom, the three rulers and the
// drawing window, lays them out (`Resize`), forwards every command to the
// drawing window and asks the drawing window before it closes. The lower
// layers reach only its handle (the framework's handle search, the message
// boxes that give it the focus) and its hidden-children switch.

#include <cstdint>  // int32_t
#include <string>   // file names
#include <vector>   // the command line

#include "framework/singleton_window.h"

class Tcadre_Window : public SingletonWindowBase {
 public:
  // Installs the frame's queries of framework/fenetres_du_shell.h.
  Tcadre_Window();
  // Clears cadre_Window when it names this frame.
  ~Tcadre_Window() override;

  // True before the main window is opened and while the welcome page shows.
  bool enfants_caches = true;

  // ---- the window (shell/cadre_window.cpp)
  std::string GetClassName() override;  // "Zorid_Rozo_Cadre"
  DWORD Getstyle() override;            // overlapped, clipping its children
  // Creates the frame window ("Zorid-Rozo") with its menu bar, hidden.
  void Creer_la_fenetre(std::int32_t largeur, std::int32_t hauteur);  // where the desktop places it
  void Creer_la_fenetre(std::int32_t x, std::int32_t y, std::int32_t largeur, std::int32_t hauteur);
  // The main menu bar, from the one menu table.
  HMENU Create_un_menu();
  // Rebuilds the recent-files submenu from the "xfile" entries.
  void Ajouter_le_menu();
  // The status line and the three rulers, once each, kept in their globals;
  // then the layout.
  void Create_ces_sous_fenetres();
  // The upper tool bar and, unless "Console"/"Afficher les pictogrammes du
  // bas" is other than "Oui", the lower one with its children.
  void Creer_les_barres_d_outils();
  // Lays out the rulers, the status line and the drawing window over the
  // client area; with remesure the screen is measured again first.
  void Resize(LongBool remesure);

  void wmsize(TMessage& msg) override;
  void wmclose(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  // A removable medium came or went (the frame's own watch of the drives
  // sends it): a medium taken away ends the explored tree's completeness,
  // the review list is read again and the panels show the drives present.
  void WMDEVICECHANGE(TMessage& msg) override;
  void wmdestroy(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  // The frame holds the keyboard focus while the pointer is over the
  // drawing (the drawing window gives it to the frame): keys and typed
  // characters go on to the drawing window, which hands them to its tool.
  // The wheel, which comes to the frame while it has the focus: turned over
  // the control centre, it is the centre's.
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMKeyDown(TMessage& msg) override;
  void WMCHAR(TMessage& msg) override;
  void WMMENUSELECT(TMessage& msg) override;
  void wmset_painture(TMessage& msg) override;
  void wmset_pinceau(TMessage& msg) override;
  void wmRozoStatusLine_tools(TMessage& msg) override;
  void wmselection_changer(TMessage& msg) override;
  // WM_USER+1029 / +1030: wParam becomes both current colours and the
  // selection's pen (or fill) colour.
  void WMAttribuer_une_couleur(TMessage& msg) override;
  void WMAttribuer_un_remplissage(TMessage& msg) override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;

 private:
  // The removable drives at the last look (Masque_des_supports_amovibles).
  std::uint32_t supports_amovibles_ = 0;
};

// The main frame; nil before it is created and for good in the batch modes.
extern Tcadre_Window* cadre_Window;

// The windowed start: the frame, its drawing window with a new drawing, the
// status line and the rulers, laid out and shown. False when the frame's
// window could not be made.
// The frame takes the place and the maximised state it had when the last
// run closed it (Noter_la_place_du_cadre), or `largeur` x `hauteur` at a
// first start.
bool Ouvrir_la_fenetre_principale(std::int32_t largeur, std::int32_t hauteur);
// Keeps the frame's rectangle when not maximised and whether it is
// maximised, for the next start; run as the frame closes.
void Noter_la_place_du_cadre(HWND cadre);
// The frame's size at a first start: most of the desktop's work area (at
// least 1024 x 720).
TPoint Taille_du_cadre_au_premier_demarrage();

// After Ouvrir_la_fenetre_principale: the drawings named on the command line,
// or, when none is named, the copy kept at the last closing when it holds
// the last work written (Rouvrir_le_dessin_maintenu); then the overview
// window when "Config Tool"/"Aperçus" says it was open.
void Ouvrir_les_dessins_du_demarrage(const std::vector<std::string>& fichiers);
// Then, before the message loop: the drawing window's one-shot timer 2
// (555 ms) that ends the start-up switch. The periodic save's timer is the
// drawing window's own, started by its set-up when the preference asks.
void Lancer_la_minuterie_du_demarrage();

// Sizes of the frame's children, pixels.
inline constexpr std::int32_t kHauteurStatus = 24;
inline constexpr std::int32_t kEpaisseurRegle = 22;
// The tool bars' height, normal and with the 4K pictures.
inline constexpr std::int32_t kHauteurBarre = 26;
inline constexpr std::int32_t kHauteurBarre4k = 54;
// The compact tool palette's column.
inline constexpr std::int32_t kLargeurPaletteCompacte = 34;
// The colour palette strip (grid and linear modes) and the vertical strip.
inline constexpr std::int32_t kHauteurPalette = 16;
inline constexpr std::int32_t kHauteurPaletteLineaire = 27;
inline constexpr std::int32_t kLargeurBandeVerticale = 20;
// The least width the drawing window keeps when docked panels fill the frame.
inline constexpr std::int32_t kLargeurMinimaleDuDessin = 320;
