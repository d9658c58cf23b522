// The drawing printed through plain GDI, for the print command and the
// batch switch alike.

#include "model/col_plan_impression.h"

#include <climits>  // INT_MAX

#include "model/col_plan.h"
#include "platform/vcl/printers.h"  // Printer, EPrinter
#include "model/rendu_state.h"       // impression_en_cours, impression_par_gdi
#include "model/view_mapping.h"      // map_mode, imprimante

bool Une_imprimante_est_disponible() {
  try {
    TPrinter* p = Printer();
    if (p->Printers()->Count() == 0) return false;
    if (p->PrinterIndex() < 0) p->SetPrinterIndex(-1);
    return p->Handle() != nullptr;
  } catch (const EPrinter&) {
    return false;
  }
}

Timpression_faite Imprimer_le_dessin_par_gdi(tcol_plan& plan, const std::string& titre) {
  Timpression_faite r;
  if (!Une_imprimante_est_disponible()) {
    r.resultat = Timpression_resultat::pas_d_imprimante;
    return r;
  }
  TPrinter* p = Printer();
  p->Title = titre;
  // Whatever happens while painting, the print switches go back off and a
  // job left open is dropped with its file.
  struct Remise {
    TPrinter* p;
    ~Remise() {
      impression_en_cours = false;
      impression_par_gdi = false;
      if (p->Printing()) p->Abort();
    }
  } remise{p};
  try {
    p->BeginDoc();
    HDC dc = p->Handle();
    map_mode(dc, imprimante, TPoint{0, 0}, 1.0);
    impression_en_cours = true;
    impression_par_gdi = true;
    TRect tout{-INT_MAX, -INT_MAX, INT_MAX, INT_MAX};
    plan.paint(dc, &tout, nullptr);
    impression_en_cours = false;
    impression_par_gdi = false;
    p->EndDoc();
  } catch (const std::exception& e) {
    r.resultat = Timpression_resultat::echec;
    r.raison = e.what();
    return r;
  }
  r.resultat = Timpression_resultat::imprime;
  r.fichier = p->OutputPath();
  r.envoye = p->SentToPrinter();
  r.raison = p->LastError();
  return r;
}
