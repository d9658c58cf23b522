#pragma once
// The status line as every layer reaches it: the service the shell's status
// line installs, the operations that do nothing while there is no status
// line, the colours and messages the callers pass, and the texts it shows.
// The window class itself, `Twindow_Status`, and its global `window_Status`
// are the shell's (shell/unit_status.h).

#include <cstdint>  // int32_t, int64_t
#include <string>

#include "platform/base/types.h"  // COLORREF, LongBool, HWND, UINT, TMessage

class TWinbase;

// Colours the callers pass (Windows RGB, 0x00BBGGRR).
inline constexpr COLORREF kStatusNoir = 0x000000;
inline constexpr COLORREF kStatusBleu = 0xFF0000;   // RGB(0, 0, 255)
inline constexpr COLORREF kStatusRouge = 0x0000FF;  // RGB(255, 0, 0)

// Private messages of the status line.
inline constexpr UINT WM_ROZO_STATUS_TOOLS = 0x0400 + 29;      // wmRozoStatusLine_tools
inline constexpr UINT WM_ROZO_STATUS_ZOOM = 0x0400 + 30;       // via TDisque_window.wmStatus_zoom
// The pointer relative to the zero point, in LParam: x in the low word, y
// in the high word, each a signed 16-bit value in tenths of a millimetre,
// or in twips while the display unit is the inch (see the two functions
// below, which every sender and the status line use).
inline constexpr UINT WM_ROZO_STATUS_POINT = 0x0400 + 31;
inline constexpr UINT WM_ROZO_STATUS_ROTATION = 0x0400 + 32;   // wmStatus_rotation
inline constexpr UINT WM_ROZO_STATUS_DIMENSION = 0x0400 + 33;

// A point in twips packed for WM_ROZO_STATUS_POINT in the current display
// unit (values beyond the 16 bits are held at their bounds), and the twips
// the status line shows back from such an LParam.
LPARAM Point_pour_la_ligne_d_etat(TPoint twips);
TPoint Point_de_la_ligne_d_etat(LPARAM valeur);

// ---- 2. the service and its nil-safe calls -------------------------------------------

// What the status line does for the layers below the shell, one operation
// for each nil-safe call below (see there). The shell installs it when it
// makes a status line object: it then reaches the main frame's status line
// (window_Status), and does nothing while there is none, as in the batch
// modes.
class TStatus_line_service {
 public:
  virtual ~TStatus_line_service() = default;
  // The status line as a window object; nil while there is none.
  virtual TWinbase* Objet() = 0;
  virtual void Show_string(const std::string& text) = 0;
  virtual void Show_a_message(const char* text, std::int32_t delai_ms, COLORREF couleur, LongBool minute) = 0;
  virtual void Show_a_message_court(const std::string& text, COLORREF couleur, LongBool minute) = 0;
  virtual void Show_a_message_loadstring(std::int32_t id) = 0;
  virtual void Show_a_message_and_a_time(const char* text, std::int32_t ms, std::int32_t duree_affichage,
                                         bool drapeau) = 0;
  virtual void Show_une_couleur(COLORREF couleur, COLORREF couleur_texte, std::int32_t duree_ms,
                                const std::string& text) = 0;
  virtual void Show_this_color_instead(COLORREF couleur) = 0;
  virtual void Show_a_message_cours_and_a_color(const std::string& text, COLORREF couleur, std::int32_t periode,
                                                std::int32_t inutilise) = 0;
  virtual void Show_time_during_of_operation(std::int32_t debut, std::int32_t coeurs) = 0;
  virtual void Afficher_le_temps_d_execution(std::int32_t ms) = 0;
  virtual void Set_temp_de_lecture(std::int32_t ms, std::int32_t duree_affichage) = 0;
  virtual void Vider_temp_de_lecture() = 0;
  // Nothing by default, as Show_the_Data_size below.
  virtual void Set_temp_de_lecture_and_filename(std::int32_t ms, const std::string& nom, std::int32_t taille,
                                                std::int32_t duree_affichage, bool ecriture) {}
  virtual void Set_zoom_factor(double taux, std::int32_t duree_affichage, TPoint taille) {}  // nothing by default
  virtual void Show_the_File_size(std::int32_t taille, bool plusieurs, std::int32_t duree_affichage) = 0;
  // Nothing by default: a status line that keeps only some messages (the
  // tests' witnesses) need not say it.
  virtual void Show_the_Data_size(std::int64_t valeur, std::int32_t duree_affichage) {}
  virtual void Show_the_File_size_and_resolution(std::int32_t taille, std::int32_t largeur, std::int32_t hauteur,
                                                 std::int32_t duree_affichage) {}
  virtual void Show_temps_d_evolution(const std::string& text, std::int64_t debut, std::int64_t total,
                                      std::int64_t fait) = 0;
  virtual void Redraw(std::int32_t code) = 0;
  virtual void Set_triangle_occupe(bool occupe) = 0;
  // Nothing by default, as Show_the_Data_size.
  virtual void Afficher_le_triangle(std::int32_t decalage) {}
  virtual void Set_message_des_outils(std::int32_t code) = 0;
  // The tool-message code shown (0 by default, for a line that keeps none).
  virtual std::int32_t Message_des_outils() { return 0; }
  virtual void Invalidate() = 0;
  virtual void Dimension(const TRect& rect) = 0;
  virtual void Show_aide_du_menu(const std::string& text) = 0;
  virtual void wmStatus_zoom(TMessage& msg) = 0;
  virtual void wmStatus_rotation(TMessage& msg) = 0;
  // Counts the messages shown so far (see Unit_status::Numero_du_message).
  virtual std::uint32_t Numero_du_message() { return 0; }
};

// The installed service; nil until the shell makes its first status line
// object. Every call below does nothing while it is nil.
extern TStatus_line_service* status_line_service;

namespace Unit_status {
// The status line as a window object (the handle search, the error
// reports); nil while there is no status line.
TWinbase* Objet();
void Show_string(const std::string& text);
void Show_a_message(const char* text, std::int32_t delai_ms, COLORREF couleur, LongBool minute);
void Show_a_message_court(const std::string& text, COLORREF couleur, LongBool minute);
void Show_a_message_loadstring(std::int32_t id);
void Show_a_message_and_a_time(const char* text, std::int32_t ms, std::int32_t duree_affichage, bool drapeau);
// The same, the text followed by the cores used (textes::avec_les_coeurs).
void Show_a_message_and_a_time_with_core(const std::string& text, std::int32_t ms, std::int32_t duree_affichage,
                                         bool drapeau, std::int32_t coeurs);
void Show_une_couleur(COLORREF couleur, COLORREF couleur_texte, std::int32_t duree_ms, const std::string& text);
void Show_this_color_instead(COLORREF couleur);
void Show_a_message_cours_and_a_color(const std::string& text, COLORREF couleur, std::int32_t periode,
                                      std::int32_t inutilise = 0);
void Show_time_during_of_operation(std::int32_t debut, std::int32_t coeurs);
void Afficher_le_temps_d_execution(std::int32_t ms);
void Set_temp_de_lecture(std::int32_t ms, std::int32_t duree_affichage);
// Empties the reading-time text (pc_temp_de_lecture); the caller redraws.
void Vider_temp_de_lecture();
// The reading (or writing) time, the file's name and its size
// (textes::temps_de_lecture_et_fichier), kept as the reading-time text and
// shown for duree_affichage ms; the two orders of the same arguments.
void Set_temp_de_lecture_and_filename(std::int32_t ms, const std::string& nom, bool ecriture,
                                      std::int32_t duree_affichage, std::int32_t taille);
void Set_temp_de_lecture_and_filename(std::int32_t ms, const std::string& nom, std::int32_t taille,
                                      std::int32_t duree_affichage, bool ecriture);
// A picture's conversion rate in percent and its size in pixels
// (textes::facteur_de_zoom), for duree_affichage ms.
void Set_zoom_factor(double taux, std::int32_t duree_affichage, TPoint taille);
void Show_the_File_size(std::int32_t taille, bool plusieurs, std::int32_t duree_affichage);
// "Vous avez placer en mémoire " + the value grouped by blanks + " Octets".
void Show_the_Data_size(std::int64_t valeur, std::int32_t duree_affichage);
// A file's size and its picture's resolution (textes::taille_et_resolution)
// in blue, for duree_affichage ms.
void Show_the_File_size_and_resolution(std::int32_t taille, std::int32_t largeur, std::int32_t hauteur,
                                       std::int32_t duree_affichage);
void Show_temps_d_evolution(const std::string& text, std::int64_t debut, std::int64_t total, std::int64_t fait);
void Redraw(std::int32_t code);
// The status line's window; 0 while there is no status line or it has no
// window yet.
HWND Fenetre();
// Shows or hides the busy triangle (an element's cross-fade runs) and
// repaints the status line; painted at once when the triangle goes.
void Set_triangle_occupe(bool occupe);
// Sets the busy flag and draws the triangle at once at `decalage` from the
// right edge (negative: that many pixels in from it), for a wait that
// holds the message loop (an outside program run to its end).
void Afficher_le_triangle(std::int32_t decalage);
// Sets the tool-message code of the status line (-1: the drawing is being
// written or recorded, -2: the writing is marked, 0: done) and repaints it
// at once.
void Set_message_des_outils(std::int32_t code);
// The tool-message code the status line shows now (0 without one).
std::int32_t Message_des_outils();
// Invalidates the whole status line.
void Invalidate();
// The selection's dimensions (twips) on the status line.
void Dimension(const TRect& rect);
// The hint of the menu item under the pointer; "" when the menu closes.
void Show_aide_du_menu(const std::string& text);
// The zoom (WM_USER+30) and the angle and length (WM_USER+32) the drawing
// window forwards.
void wmStatus_zoom(TMessage& msg);
void wmStatus_rotation(TMessage& msg);
// Grows by one each time the message field gets a text: a caller that acts
// after another can tell whether the other reported something meanwhile
// (the tool owner keeps a drag step's report readable). 0 while there is no
// status line.
std::uint32_t Numero_du_message();

// ---- 3. colour names ------------------------------------------------------------

// The name of the nearest named colour; empty when no names are loaded.
std::string Chercher_le_nom_de_la_couleur(COLORREF couleur);
// The same into `nom`, for the callers that pass the text to fill.
void Chercher_le_nom_de_la_couleur(COLORREF couleur, std::string& nom);

// ---- 4. texts -----------------------------------------------------------------------
namespace textes {
// Digits grouped by three from the right with " " or "."; a leading minus
// sign is never followed by a separator.
std::string grouper_par_blancs(std::int64_t valeur);
std::string grouper_par_points(std::int64_t valeur);
// The whole seconds, " Seconde" then " " for 1 or "s " above (left out
// for 0 s), then the remaining ms, " millisecond", "e", "s" above 1:
// 2500 -> "2 Secondes 500 millisecondes", 1000 -> "1 Seconde 0 milliseconde".
std::string duree(std::int32_t ms);
std::string message_et_temps(const std::string& text, std::int32_t ms);
// text + " " + cores + " " + "Cœur"("s" from 2) + " ".
std::string avec_les_coeurs(const std::string& text, std::int32_t coeurs);
// avec_les_coeurs(text, cores) + " " + duree(ms).
std::string message_et_temps_coeurs(const std::string& text, std::int32_t ms, std::int32_t coeurs);
// "Temps de lecture", " " + s + " Seconde"("s" from 2) when s > 0, then
// " " + ms + " millisecond" + "e" ("s" when ms is not 0).
std::string temps_de_lecture(std::int32_t ms);
// "Temps d'écriture" or "Temps de lecture", the seconds when any, the ms,
// then " - Fichier '" + name + "' Taille du fichier = " + size (dots) + " Octets".
std::string temps_de_lecture_et_fichier(std::int32_t ms, const std::string& nom, std::int32_t taille,
                                        bool ecriture);
std::string taille_du_fichier(std::int64_t taille, bool plusieurs);
std::string taille_et_resolution(std::int64_t taille, std::int32_t largeur, std::int32_t hauteur);
std::string resolution(std::int32_t largeur, std::int32_t hauteur);
std::string facteur_de_zoom(double taux, std::int32_t largeur, std::int32_t hauteur);
std::string nombre_de_fichiers_et_taille(std::int32_t nombre, std::int64_t total);
std::string taille_des_donnees(std::int64_t valeur);
// Empty when ecoule is 0. coeurs 0: " Nb Core = " + (1 when monocoeur, else processeurs).
std::string duree_de_l_operation(std::int64_t ecoule, std::int32_t coeurs, bool monocoeur,
                                 std::int32_t processeurs);
// Empty for 0.
std::string temps_d_execution(std::int32_t ms);
// text + " " + the estimate (" Temps estimé = e/t secondes", from the tick
// count now); text + " " alone while fait is 0.
std::string evolution(const std::string& text, std::int64_t debut, std::int64_t total, std::int64_t fait);
// Name (when known), "#RRGGBB", then the text when not empty, blank-separated.
std::string couleur(COLORREF couleur, const std::string& nom, const std::string& text);
}  // namespace textes
}  // namespace Unit_status
