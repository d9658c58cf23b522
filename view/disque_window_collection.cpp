// The drawing window's collection commands: group (1200), distribute in a
// tiling (1201) and separate (1202), the clipboard (230 copy, 236 cut, 232 paste), the stacking order
// (1205-1208), the alignments (1209-1214), the even distributions (1215
// vertical, 1216 horizontal), edge to edge (1219 horizontal, 1220
// vertical) and the two symmetries (1217, 1218), each on the active layer's selection through the drawing
// collection's own operation.
#include <string>

#include "model/calque.h"
#include "model/col_plan.h"
#include "foundation/wutil_system.h"   // bip
#include "platform/system/clock.h"   // GetTickCount
#include "platform/win/clipboard.h"  // IsClipboardFormatAvailable
#include "framework/status_line.h"   // Unit_status
#include "view/disque_window.h"
#include "view/coller_special.h"  // coller_special_format_Device_independant_bitmap
#include "view/disque_window_etage.h"
#include "view/dialogues_de_la_vue.h"  // Demander_la_repartition_de_la_selection
#include "model/wformes2.h"            // rec_disribuer_la_selection

namespace {
constexpr std::int32_t kAideSeparer = 303;
constexpr std::int32_t kUndoGrouper = 1304;     // "Grouper"
constexpr std::int32_t kUndoSeparation = 1320;  // "La séparation"
constexpr std::int32_t kUndoPavage = 1305;      // "Le pavage"
constexpr std::int32_t kUndoAccoler = 1350;     // "Accoler"
constexpr std::int32_t kUndoRepartition = 1351;  // "La répartition"
constexpr std::int32_t kAucunObjet = 8228;      // "Aucun objet sélectionné."
constexpr std::int32_t kUndoColler = 9011;      // "Coller"
constexpr std::int32_t kUndoSymetrieHorizontale = 1302;  // "La symétrie horizontale"
constexpr std::int32_t kUndoSymetrieVerticale = 1303;    // "La symétrie verticale"

// The undo labels of the order and alignment commands: their menu captions.
const char* libelle_de(std::int32_t id) {
  switch (id) {
    case 1205: return "Déplacer à l'arrière plan";
    case 1206: return "Déplacer au dessus";
    case 1207: return "Déplacer en dessous";
    case 1208: return "Déplacer au premier plan";
    case 1209: return "Aligner sur le sommet";
    case 1210: return "Aligner sur la base";
    case 1211: return "Aligner sur la gauche";
    case 1212: return "Aligner sur la droite";
    case 1213: return "Aligner sur centre horizontal";
    case 1214: return "Aligner sur centre vertical";
    default: return "";
  }
}
}  // namespace

std::string Texte_du_groupement(std::int32_t nombre) {
  return "Grouper " + std::to_string(nombre) + (nombre > 1 ? " éléments" : " élément");
}

void TDisque_window::Modifier_Grouper() {
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() == 0) {
    Unit_status::Show_a_message_loadstring(kAucunObjet);
    return;
  }
  const auto debut = GetTickCount();
  const std::int32_t nombre = c->count_sel();
  c->grouper_paver(hwindow, gp_grouper, nullptr, 0);
  Unit_status::Show_a_message_court(Texte_du_groupement(nombre), kStatusNoir, -1);
  Redraw(-1);
  wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(kUndoGrouper, std::int64_t(GetTickCount() - debut),
                                                             TK_Afficher_le_temps);
  Selection_changer(true, T_afficher, T_Set_dirty);
}

void TDisque_window::Modifier_Separer() {
  if (is_aide_context(kAideSeparer)) return;
  TCalque* c = calque_actif();
  if (c == nullptr || c->count_sel() == 0) return;
  const auto debut = GetTickCount();
  c->separer();
  Redraw(-1);
  Selection_changer(true, T_afficher, T_Set_dirty);
  wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(kUndoSeparation, std::int64_t(GetTickCount() - debut),
                                                             TK_Afficher_le_temps);
}

// 1201: the distribution dialog asks for columns and rows; the selection
// becomes the motif of a tiling over its frame, the frame widened by the
// cells asked ("Le pavage", with the time it took).
namespace {
void Modifier_Repartir(TDisque_window& w) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() == 0) {
    Unit_status::Show_a_message_loadstring(kAucunObjet);
    return;
  }
  if (dialogues_de_la_vue == nullptr || !dialogues_de_la_vue->Demander_la_repartition_de_la_selection(&w, c)) return;
  const auto debut = GetTickCount();
  if (c->distribuer_la_selection_dans_un_pavage(rec_disribuer_la_selection.x, rec_disribuer_la_selection.y) == nullptr)
    return;
  w.Redraw(-1);
  w.wmsg.col_dessin->Annul_Action_avec_une_chaine_et_un_temps(kUndoPavage, std::int64_t(GetTickCount() - debut),
                                                               TK_Afficher_le_temps);
  w.Selection_changer(true, T_afficher, T_Set_dirty);
}
}  // namespace

void TDisque_window::Commande_de_collection(std::int32_t id) {
  TCalque* c = calque_actif();
  if (c == nullptr) return;
  switch (id) {
    case kCmdGrouper: Modifier_Grouper(); return;
    case kCmdRepartir: Modifier_Repartir(*this); return;
    case kCmdSeparer: Modifier_Separer(); return;
    case kCmdCopier:
    case kCmdCouper:
      if (c->count_sel() == 0) return;
      c->copier(hwindow, hwindow, wmsg.origine, wmsg.zoom_coef, nullptr);
      if (id == kCmdCouper) {
        c->free_col_select();
        Redraw(-1);
        wmsg.col_dessin->Annul_Action_avec_une_chaine("Couper", TK_Afficher_le_temps);
        Selection_changer(true, T_afficher, T_Set_dirty);
      }
      return;
    case kCmdColler:
      if (!c->coller(TdColler_indeterminer, hwindow, hwindow, wmsg.zoom_coef, wmsg.origine, false, 0)) {
        // Without the program's own copy, a picture on the clipboard (the
        // scan, another program's copy) goes in as a bitmap element.
        if (IsClipboardFormatAvailable(CF_DIB)) coller_special_format_Device_independant_bitmap(*this);
        return;
      }
      Redraw(kUndoColler);
      Selection_changer(true, T_afficher, T_Set_dirty);
      return;
    // Even gaps (three elements at least) and edge to edge (two): the
    // step is recorded once the elements moved, so that a redo gives the
    // moved drawing back; too small a selection beeps and records nothing.
    case 1215:
    case 1216:
    case 1219:
    case 1220: {
      const bool repartir = id == 1215 || id == 1216;
      if (c->count_sel() < (repartir ? 3 : 2)) {
        bip();
        return;
      }
      if (id == 1215) c->reparti_vert(hwindow, nullptr);
      if (id == 1216) c->reparti_hori(hwindow, nullptr);
      if (id == 1219) c->accoler_horizontal(nullptr);
      if (id == 1220) c->accoler_vertical(nullptr);
      Redraw(-1);
      wmsg.col_dessin->Annul_Action(repartir ? kUndoRepartition : kUndoAccoler, TK_Afficher_le_temps);
      Selection_changer(true, T_afficher, T_Set_dirty);
      return;
    }
    default: break;
  }
  if (c->count_sel() == 0) return;
  switch (id) {
    case 1205: c->arriere_plan(); break;
    case 1206: c->dessus(); break;
    case 1207: c->dessous(); break;
    case 1208: c->premier_plan(); break;
    case 1209: c->alignement(hwindow, alignement_haut, largeur_page(), hauteur_page()); break;
    case 1210: c->alignement(hwindow, alignement_bas, largeur_page(), hauteur_page()); break;
    case 1211: c->alignement(hwindow, alignement_gauche, largeur_page(), hauteur_page()); break;
    case 1212: c->alignement(hwindow, alignement_droite, largeur_page(), hauteur_page()); break;
    case 1213: c->alignement(hwindow, alignement_centrer_hori, largeur_page(), hauteur_page()); break;
    case 1214: c->alignement(hwindow, alignement_centrer_vert, largeur_page(), hauteur_page()); break;
    case kCmdSymetrieHorizontale: c->grouper_paver(hwindow, gp_symetrie_horizontal, nullptr, 0); break;
    case kCmdSymetrieVerticale: c->grouper_paver(hwindow, gp_symetrie_vertical, nullptr, 0); break;
    default: return;
  }
  Redraw(-1);
  if (id == kCmdSymetrieHorizontale || id == kCmdSymetrieVerticale)
    wmsg.col_dessin->Annul_Action(id == kCmdSymetrieHorizontale ? kUndoSymetrieHorizontale : kUndoSymetrieVerticale,
                                  TK_Afficher_le_temps);
  else
    wmsg.col_dessin->Annul_Action_avec_une_chaine(libelle_de(id), TK_Afficher_le_temps);
  Selection_changer(true, T_afficher, T_Set_dirty);
}
