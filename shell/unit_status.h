#pragma once
// Unit_status: the status line `Twindow_Status` at the bottom of the main
// frame, its global `window_Status`, and the texts it shows.
//
// Index
//   1. Twindow_Status: fields, messages shown, private-message handlers
//   2. window_Status and the calls that do nothing while it is nil
//   3. Chercher_le_nom_de_la_couleur
//   4. the texts, built by pure functions (Unit_status::textes)
// The service the lower layers call, its nil-safe calls (section 2), the
// colour names (3), the texts (4), the colours and the private messages are
// in framework/status_line.h.
//
// The status line object keeps what it shows (message, colour swatch, tool
// text, point, angle, sizes); painting it is the windowed shell's. Without
// a window (batch modes, tests, before the frame exists) every operation
// only updates that state: no timer runs, nothing is painted. With a window
// the operations invalidate it and run its timers: 101 ends a timed message,
// 102 a colour swatch, 103 the tool text; `WMTimer` does what each timer
// ends.
//
// Argument orders: several operations are called with their arguments in
// two orders by different callers; each order has its own operation (an
// overload where the types tell them apart, a longer name otherwise), so
// every caller keeps the order it was written with.

#include <cstdint>  // int32_t, int64_t
#include <string>

#include "platform/base/types.h"      // COLORREF, LongBool, TPoint, TRect, TMessage
#include "framework/singleton_window.h"
#include "framework/status_line.h"  // the service, its nil-safe calls, the texts

// The main frame's status line; nil before the frame creates it and in the
// batch modes.
class Twindow_Status;
extern Twindow_Status* window_Status;

// ---- 1. Twindow_Status ------------------------------------------------------------

// Timers of the status line window.
inline constexpr UINT kTimerStatusMessage = 101;  // ends a timed message
inline constexpr UINT kTimerStatusCouleur = 102;  // ends a colour swatch
inline constexpr UINT kTimerStatusOutil = 103;    // ends the tool text (5000 ms)

class Twindow_Status : public SingletonWindowBase {
 public:
  // Both install the status-line service (framework/status_line.h), which
  // reaches window_Status.
  Twindow_Status();
  explicit Twindow_Status(TWinbase* owner);
  // Clears window_Status when it names this line.
  ~Twindow_Status() override;

  // ---- the window (shell/unit_status_fenetre.cpp)
  std::string GetClassName() override;  // "Zorid_Status"
  DWORD Getstyle() override;            // a visible child of the frame
  // Creates the line's window along the bottom of its owner's client area.
  void Creer_la_fenetre();
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMtimer(TMessage& msg) override;  // WMTimer(wParam)
  // A click on the zoom field opens the zoom entry box over it.
  void WMLBUTTONDOWN(TMessage& msg) override;

  // ---- fields read and written by the rest of the program ----
  // String-table id of the tool message; callers set -1, -2 or 0 around
  // writing and undo recording, then Redraw.
  std::int32_t message_des_outils = 0;
  std::int32_t angle_rotation = 8000;       // tenths of a degree; 8000: no angle
  std::int32_t longueur_rotation = 8000;    // the length sent with the angle; 8000: none
  std::string pc_temp_de_lecture;           // the reading-time text; callers may empty it
  TPoint rectangle_largeur_hauteur;         // the selection frame's width and height, twips
  TPoint coordonne;                         // the point shown, twips from the zero point
  std::string libeler_du_zoom;              // zoom x 100 followed by "%"
  TRect rectangle_du_zoom;                  // where that text is painted (from x 375, y 2)
  std::int32_t id_texte_d_aide = 0;         // string id of the help text to show
  COLORREF derniere_couleur_pointee = 0;    // the last colour pointed at

  // ---- what the line shows ----
  std::string message;                // the current message
  COLORREF couleur_message = kStatusNoir;
  bool message_minute = false;        // a timed message waits for timer 101
  std::int32_t delai_message = 0;     // its delay, ms
  bool carre_du_message = false;      // the message carries a swatch of its colour
  std::string texte_outil;            // the tool text (WM_USER+29 with wParam -1)
  std::string texte_d_aide;           // the hint for what lies under the pointer
  bool aide_devant = false;           // the hint came after the message: it is shown over it
  std::uint32_t numero_du_message = 0;  // grows by one with each message shown
  bool couleur_affichee = false;      // a colour swatch replaces the usual content
  COLORREF couleur_du_carre = 0;      // the swatch's colour
  COLORREF couleur_du_texte_carre = 0;
  std::string texte_du_carre;         // name, value and text shown beside the swatch
  bool triangle_occupe = false;       // the busy triangle is drawn
  std::int32_t decalage_triangle = 0; // its offset from the right edge
  std::int32_t dernier_id_loadstring = 0;

  // ---- operations ----
  // Replaces the message, without timer; it stays until replaced.
  void Show_string(const std::string& text);
  // Sets text and colour and redraws; timed: (re)starts timer 101 with the delay.
  void Show_a_message(const char* text, std::int32_t delai_ms, COLORREF couleur, LongBool minute);
  // Timed: 5000 ms through Show_a_message, unless the text is already the
  // message or the tool text. Not timed: when it differs from the message,
  // it becomes the lasting message.
  void Show_a_message_court(const std::string& text, COLORREF couleur, LongBool minute);
  // The text of the string id, red, not timed, when the id differs from the
  // last one shown this way.
  void Show_a_message_loadstring(std::int32_t id);
  // text + " " + the duration, shown for duree_affichage ms; the flag changes nothing.
  void Show_a_message_and_a_time(const char* text, std::int32_t ms, std::int32_t duree_affichage, bool drapeau);
  // Remembers the colour and shows the text with a swatch of it as a timed
  // message of `periode` ms in that colour; `inutilise` is not used.
  void Show_a_message_cours_and_a_color(const std::string& text, COLORREF couleur, std::int32_t periode,
                                        std::int32_t inutilise = 0);
  // A swatch, the colour's name and value and the text (when not empty) for
  // the duration (timer 102); not while the cursor is over the drawing
  // window or the status line. The colour is kept as the last pointed one.
  void Show_une_couleur(COLORREF couleur, COLORREF couleur_texte, std::int32_t duree_ms, const std::string& text);
  // Show_une_couleur(colour, blue, 3200, ""); also records the program-wide
  // hovered colour when the cursor is outside the drawing window and the line.
  void Show_this_color_instead(COLORREF couleur);
  // "#" + RRGGBB into buffer (8 bytes at least, 9 with the blank), a blank after when asked.
  static void Local_TcolorRef_to_text_html(COLORREF couleur, char* buffer, bool blanc);
  // "Cette opération à durée plus de ..." for the time since `debut`
  // (wutil::GetTickCount), with the core count; nothing when no time passed.
  void Show_time_during_of_operation(std::int32_t debut, std::int32_t coeurs);
  // "Cette opération à durée plus de ... Milliseconde(s)" in blue as a
  // short message; nothing for 0.
  void Afficher_le_temps_d_execution(std::int32_t ms);
  // The reading time into pc_temp_de_lecture, shown for duree_affichage ms.
  void Set_temp_de_lecture(std::int32_t ms, std::int32_t duree_affichage);
  // Reading or writing time, file name and size, for duree_affichage ms.
  void Set_temp_de_lecture_and_filename(std::int32_t ms, const std::string& nom, bool ecriture,
                                        std::int32_t duree_affichage, std::int32_t taille);
  void Set_temp_de_lecture_and_filename(std::int32_t ms, const std::string& nom, std::int32_t taille,
                                        std::int32_t duree_affichage, bool ecriture);
  // "Taille du fichier = " (or "Taille des fichiers = ") + size + " Octets".
  void Show_the_File_size(std::int32_t taille, bool plusieurs, std::int32_t duree_affichage);
  // Size and resolution in blue for duree_affichage ms.
  void Show_the_File_size_and_resolution(std::int32_t taille, std::int32_t largeur, std::int32_t hauteur,
                                         std::int32_t duree_affichage);
  void Set_zoom_factor(double taux, std::int32_t duree_affichage, TPoint taille);
  void Show_the_Data_size(std::int64_t valeur, std::int32_t duree_affichage);
  // Lets one pending window message through, then the text and the
  // estimated time as a short message (times from the tick count `debut`).
  void Show_temps_d_evolution(const std::string& text, std::int64_t debut, std::int64_t total, std::int64_t fait);
  // Draws the busy triangle at the offset from the right edge.
  void Afficher_le_triangle(std::int32_t decalage);
  // Records the width and height of the element's frame (`rect`, twips).
  template <class Element>
  void Dimension(const Element* element) {
    if (element != nullptr) Dimension(element->rect);
  }
  void Dimension(const TRect& rect);
  // The text the message field shows, in the order the line paints: a
  // colour swatch's text, the hint when it is newer than the message (or
  // there is no message), the tool text, the message, the tool message.
  std::string Texte_montre() const;
  // Repaints the line (the code is -1 for a plain repaint).
  void Redraw(std::int32_t code);

  // ---- private messages (routed by the window procedure) ----
  void wmStatus_zoom(TMessage& msg);             // WM_USER+30: wParam the zoom to show
  void wmRozoStatusLine_tools(TMessage& msg);    // WM_USER+29
  void WMStatus_point(TMessage& msg) override;   // WM_USER+31: x low word, y high word, twips
  void wmStatus_rotation(TMessage& msg);         // WM_USER+32: angle, length; (8000, 8000) clears
  void wmStatus_dimension(TMessage& msg) override;  // WM_USER+33: width, height, twips
  // What timer `id` ends; KillTimer for it.
  void WMTimer(UINT id);

 private:
  void demarrer_minuterie(UINT id, std::int32_t ms);
  void arreter_minuterie(UINT id);
  bool curseur_sur_le_dessin_ou_la_ligne() const;
};
