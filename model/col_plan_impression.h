#pragma once
// The drawing printed through plain GDI on the program's printer: the
// printing that the print command (after its dialog) and the batch switch
// "-p" share. It tells nobody anything: the caller reports the outcome.
//
// The printer is the platform's `Printer()`: its pages become a PDF, sent to
// the printer's queue or kept beside the drawing (see platform/vcl/printers.h).

#include <string>

class tcol_plan;

enum class Timpression_resultat : unsigned char {
  imprime,           // the document went to the printer
  pas_d_imprimante,  // no printer, or the printer could not be asked (string 8216)
  echec,             // the job failed: nothing printed, no file left (string 8216)
};

struct Timpression_faite {
  Timpression_resultat resultat = Timpression_resultat::echec;
  std::string fichier;   // the PDF the job made
  bool envoye = false;   // the printer's queue took it
  std::string raison;    // the printer's complaint ("" when none)
};

// Whether a printer is there to print on: false when the printer list is
// empty or asking for it (or for its device context) fails. With a printer
// but none chosen yet, the first one is chosen.
bool Une_imprimante_est_disponible();

// Prints every visible layer of the drawing on one page of the chosen
// printer, at its true size (one twip is 1/1440 inch on paper), the job
// titled `titre` (the drawing's path): the printer mapping, the GDI print
// switches on while the drawing paints, then the end of the job.
Timpression_faite Imprimer_le_dessin_par_gdi(tcol_plan& plan, const std::string& titre);
