// The delimitation frame round the page, the selection of the elements of
// one colour, and the file of the selected picture shown in the file
// manager.
#include <cmath>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "bitmap/forme_bitmap.h"     // Tforme_TBitMap
#include "foundation/pascal_math.h"  // pas_round
#include "foundation/wutil_files.h"  // file_existe
#include "framework/lec_color.h"     // Recherche_couleur_plus_proche
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/index_color.h"  // T_Col_point_couleur
#include "platform/system/handles.h"  // CloseHandle
#include "platform/system/process.h"  // start_program
#include "platform/win/win.h"         // UpdateWindow
#include "foundation/trec_pref.h"          // bool_radio_Annuler_les_fonctions_de_selection
#include "framework/status_line.h"    // Unit_status::Show_string
#include "framework/wmain_services.h"          // Invalidate_les_panneaux
#include "view/disque_window_base.h"
#include "view/images_commandes.h"  // image_exacte

namespace {

constexpr std::int32_t kAideDelimitation = 402;
constexpr std::int32_t kUndoDelimitation = 2474;  // "Une Bordure de Délimitation"
constexpr std::int32_t kUndoLaser = 2442;         // "Sélectionner ce laser néon"

constexpr double m5 = 283.46456692913387;   // 5 mm in twips
constexpr double m10 = 566.9291338582677;   // 10 mm
constexpr double m20 = 1133.8582677165355;  // 20 mm
constexpr std::int32_t kPasDesGraduations = 500;

// One blue line from (x, y) by (dx, dy), added to the layer.
void trait(TCalque& c, double x, double y, double dx, double dy) {
  c.Ds_Start_path(x, y);
  c.Ds_Add_ligne(dx, dy);
  c.Ds_Set_stroke_color(0xFF0000);
  c.Ds_Add_ce_chemin();
}

bool utilise_la_couleur(const TForme& f, COLORREF couleur) {
  if (f.couleur_pinceau == couleur || f.brush1.lbColor == couleur) return true;
  if (const T_Col_point_couleur* l = f.cocarde_liste.get())
    for (std::int32_t i = 0; i < l->Count(); ++i)
      if (const T_index_color* s = l->stop(i); s != nullptr && s->color == couleur) return true;
  return false;
}

}  // namespace

void TDisque_window_base::Menu_guide_Ajouter_une_delimitation_dans_un_calque() {
  if (is_aide_context(kAideDelimitation)) return;
  tcol_plan* plan = wmsg.col_dessin;
  if (plan == nullptr) return;
  auto* c = new TCalque("Delimitation");
  // Below every layer; the layer that was active stays the active one.
  const bool des_calques = plan->calque_actif() != nullptr;
  plan->list_calque->Insert(0, c);
  if (des_calques) ++plan->index_actif;
  const double W = largeur_page(), H = hauteur_page();
  const double A = W - m10, B = W - m20, C = H - m10, D = H - m20;
  trait(*c, m5, m5, A, 0);
  trait(*c, m10, m10, B, 0);
  trait(*c, m5, m5 + C, A, 0);
  trait(*c, m10, m10 + D, B, 0);
  trait(*c, m5, m5, 0, C);
  trait(*c, m10, m10, 0, D);
  trait(*c, m5 + A, m5, 0, C);
  trait(*c, A, m10, 0, D);
  const std::int64_t fin_x = pas_round(A), fin_y = pas_round(C);
  for (std::int64_t i = kPasDesGraduations; i <= fin_x; i += kPasDesGraduations) {
    trait(*c, double(i) + m5, m5, 0, m5);
    trait(*c, double(i) + m5, m10 + D, 0, m5);
  }
  for (std::int64_t i = kPasDesGraduations; i <= fin_y; i += kPasDesGraduations) {
    trait(*c, m5, double(i) + m5, m5, 0);
    trait(*c, m10 + B, double(i) + m5, m5, 0);
  }
  c->Ds_Oublier_le_chemin();
  Redraw(kUndoDelimitation);
}

void TDisque_window_base::menu_option_Localiser_l_image() {
  if (hwindow != nullptr) UpdateWindow(hwindow);
  Invalidate_les_panneaux();
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  Tforme_TBitMap* b = image_exacte(c->last_selection());
  if (b == nullptr) return;
  const std::string& fichier = b->nom_de_l_image;
  if (fichier.empty() || !file_existe(fichier)) return;
  // The path stays one argument whatever characters it holds.
  if (HANDLE p = platform::start_program(nullptr, "explorer", {"/select," + fichier}, nullptr)) CloseHandle(p);
  Trace_log("Trouver sur le disque", b->name);
}

void TDisque_window_base::Selectionner_Laser(COLORREF couleur) {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  c->col_select->freeall();
  for (std::int32_t i = 0; i < c->count(); ++i) {
    const TForme* f = c->forme(i);
    if (f != nullptr && utilise_la_couleur(*f, couleur)) c->addindex(i);
  }
  if (trec_pref.bool_radio_Annuler_les_fonctions_de_selection) {
    Redraw(kUndoLaser);
  } else {
    Redraw(-1);
    Selection_changer(true, T_afficher, T_Set_dirty);
  }
  Unit_status::Show_string("Une couleur " + Recherche_couleur_plus_proche(couleur) + " Trouvé " +
                           std::to_string(c->count_sel()) + " fois");
}
