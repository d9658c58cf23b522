#pragma once
// What the native text reader shows of a file's reading beyond the progress
// line: the status line's progress text (the opening command sets the
// switch for its reading), and the services the drawing window installs
// when it is created: the start-up switch, the renderer indication of the
// tool window, which reads "alias" while a file is read, and the refresh of
// the panels when a reader adds a layer. Unset, as in
// the batch modes and the tests of low folders, nothing is shown.

#include <cstdint>  // int32_t

#include "model/lecture_font.h"  // reader_progress_display

// Whether the reader also tells the status line of its progress ("Lecture "
// and the file, every 9,999 lines, beside the progress line).
extern bool suivi_de_lecture_au_status;

// Set by the document preview while it reads a drawing for its thumbnail:
// the tool window's renderer indication is then left alone.
extern bool lecture_pour_un_apercu;

// Turns the reader's periodic progress (reader_progress_display: every
// 9,999 lines the drawing window's repaint, the progress line and the
// status text) off for a scope, as it was after: the dialogs that write
// and read back small scratch files read them so.
class Sans_progression_de_lecture {
 public:
  Sans_progression_de_lecture() : avant_(reader_progress_display) { reader_progress_display = 0; }
  ~Sans_progression_de_lecture() { reader_progress_display = avant_; }
  Sans_progression_de_lecture(const Sans_progression_de_lecture&) = delete;
  Sans_progression_de_lecture& operator=(const Sans_progression_de_lecture&) = delete;

 private:
  std::uint8_t avant_;
};

struct Tservices_de_lecture_ato {
  // True while the program starts (the drawing named on the command line
  // is read then): a file's "*Created" line is not shown.
  bool (*demarrage)() = nullptr;
  // The tool window's renderer indication: 0 plain GDI, 1 GDI+, 2 the own
  // anti-aliased renderer.
  void (*indication_du_rendu)(std::int32_t genre) = nullptr;
  // A reader that adds layers to the drawing shown as it goes (the Xara
  // PostScript dialect): the panels, the drawing window and the layer
  // dialog's list are refreshed, when the preference "Actualiser les
  // panneaux pendant la lecture" asks for it.
  void (*calque_ajoute)() = nullptr;
  // A reader that adds to the drawing shown as it goes (SVG): the panels
  // and the drawing window repainted, under the same preference.
  void (*repeindre)() = nullptr;
  // Every 9,999 lines of a long file, under the preference "Aperçu avant
  // impression": the drawing window repaints when its drawing is small
  // (fewer than 1,000 elements) and lets one waiting paint through.
  void (*redessiner_pendant_la_lecture)() = nullptr;
};

// The two refreshes above, each only under the preference "Actualiser les
// panneaux pendant la lecture"; nothing while no drawing window installed them.
void Actualiser_les_panneaux_pendant_la_lecture();
void Actualiser_les_calques_pendant_la_lecture();
extern Tservices_de_lecture_ato services_de_lecture_ato;
