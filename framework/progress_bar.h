#pragma once
// progress_bar: `Barre_Tempo`, the progress bar that long operations run on
// the user-interface thread draw in the status line. It takes the status
// line's window device context for its whole life, writes the operation's
// name at the left, grows a 20-pixel bar towards the right at each
// `augmente` and shows the estimated remaining time at the top right.
// Freeing it gives the device context back and lets the status line repaint
// itself.
//
// Without a status line window (batch modes, before the main frame exists)
// a bar draws nothing and every step is a no-op.

#include <cstdint>  // int32_t
#include <memory>   // the factories answer an owned bar
#include <string>   // the label

#include "platform/base/types.h"   // COLORREF, HCURSOR, HDC, TRect
#include "platform/vcl/classes.h"  // TObject

class Barre_Tempo : public TObject {
 public:
  // Identifiers 9000 to 9026 name one of the 27 action names of the string
  // table; any other identifier shows `text`.
  static constexpr std::int32_t kPremierLibelle = 9000;
  static constexpr std::int32_t kDernierLibelle = 9026;

  // The three ways the program starts a bar. `steps` is the number of
  // `augmente` calls expected, 0 when unknown.
  // With the hourglass cursor.
  static std::unique_ptr<Barre_Tempo> _Init(std::int32_t steps, std::int32_t identifier, const char* text);
  // With the given cursor, or none (0) to leave the cursor alone.
  static std::unique_ptr<Barre_Tempo> _Init_avec_cursor(std::int32_t steps, HCURSOR cursor,
                                                        std::int32_t identifier, const char* text);
  // With the wait cursor and a bar of the given colour.
  static std::unique_ptr<Barre_Tempo> _Init_couleur(std::int32_t steps, COLORREF couleur, std::int32_t identifier,
                                                    const char* text);

  // The property console's bar instead of the status line's: shown at
  // construction, hidden when freed, and set at each `placer` and
  // `augmente` (nothing is drawn in the status line). It shows where the
  // console does; without a console nothing is done.
  static std::unique_ptr<Barre_Tempo> _Init_console();

  // Releases the device context, repaints the status line and restores the
  // cursor kept at construction.
  ~Barre_Tempo() override;
  Barre_Tempo(const Barre_Tempo&) = delete;
  Barre_Tempo& operator=(const Barre_Tempo&) = delete;

  // One step of the operation: the bar grows and the remaining time is shown.
  void augmente();
  // The steps expected and those done, as a writer sets them before a pass.
  void placer(std::int32_t maximum, std::int32_t position);

  // ---- fields, in the design's order ----
  COLORREF couleur_tracer = 0xFF0000;  // the bar's colour (blue)
  std::int32_t max_item = 0;           // steps expected; 0: unknown
  std::int32_t pos_item = 0;           // steps done
  HDC adc = nullptr;                   // the status line's window device context
  TRect arect{};                       // the status line's client rectangle
  HCURSOR oldcursor = nullptr;         // cursor restored at the end, or 0
  bool progress = true;                // steps are drawn
  bool premier_fois = true;            // the bar has not yet passed the label
  std::int32_t pos_50 = 0;             // x where the bar goes on once past the label
  std::string chaine_a_afficher;       // the label
  char buffer_pc[256] = {};            // the label, zero-terminated (at most 255 bytes)
  std::int32_t time_depart = 0;        // tick count at construction, ms

 private:
  Barre_Tempo() = default;
  void demarrer(std::int32_t steps, std::int32_t identifier, const char* text);
  void Get_dc();
  void release_dc();
  void Trace_rectangle_gris();
  void ecrire_le_libelle();
  void Dessiner(std::int32_t right);
  void Show_time_restant();
  HWND fenetre_status() const;  // the status line's window, or 0
  HWND hwnd_dc_ = nullptr;      // the window adc belongs to
  bool console_ = false;        // the console's bar (_Init_console)
  void montrer_a_la_console() const;
};

// The remaining time as the bar writes it, from hundredths of a second:
// below a minute the digits with an apostrophe before the last two from
// three digits on (523 -> "5'23", 4523 -> "45'23", 7 -> "7"); from a minute
// on minutes ":" seconds "'" hundredths (12530 -> "2:05'30"). No seconds mark.
std::string texte_du_temps_restant(std::int32_t centiemes);

class TStringList;
// Where the action names 9000..9026 are kept once the tool defaults unit has
// read them (ppr.Col_Barre_Tempo, model/tool_defaults.h): it points this at
// its list when it reads them. Unset, or while that list is nil, the bar
// takes the same texts from the string table.
extern TStringList* const* libelles_de_la_barre_tempo;
