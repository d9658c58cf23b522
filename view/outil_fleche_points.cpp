// The path point under the selection tool's pointer and its cursor.

#include <string>

#include "framework/help_pages.h"  // Curseur_du_programme
#include "model/col_plan.h"        // tcol_plan
#include "model/font_ob2.h"        // elementlist
#include "model/noeuds_chemin.h"   // TestNode
#include "model/tforme_dessin.h"   // Tforme_dessin
#include "platform/win/win.h"
#include "shell/trec_pref.h"       // curseur_facile, curseur_precis
#include "view/outil_fleche.h"

// Finds the path point under the pointer, hands shape, node and index back through the references,
// and sets a cursor to match. A null shape is replaced by the drawing's last selection if that is
// a path. A node passed in is kept and classified by sur_spline, while a null one is looked up
// from ev.point and leaves the code at -1.
void Setcursor_pointligne(twmsg& ev, Tforme_dessin*& forme, TestNode*& noeud, std::int32_t& index) {
  try {
    index = -1;
    std::int32_t code = -1;
    if (forme == nullptr && ev.col_dessin != nullptr)
      forme = dynamic_cast<Tforme_dessin*>(ev.col_dessin->last_selection());
    if (forme != nullptr && forme->Get_elements() != nullptr) {
      if (noeud != nullptr) {
        index = forme->Get_index_element(noeud);
        code = forme->Get_elements()->sur_spline(noeud);
      } else {
        noeud = dynamic_cast<TestNode*>(forme->sur_lequel(ev.point));
        index = noeud != nullptr ? forme->Get_index_element(noeud) : -1;
      }
    }
    std::string nom;
    // Codes 0 to 7 name the cursors "9900" to "9907"; -1 falls to the preferences, where
    // curseur_facile wins over curseur_precis.
    if (code >= 0 && code <= 7)
      nom = std::to_string(9900 + code);
    else if (trec_pref.curseur_facile)
      nom = "CURSOR_RECAROND";
    else if (trec_pref.curseur_precis)
      nom = "CURSOR_MOVEFINE";
    else
      nom = "ARROW_INVERTED";
    HCURSOR c = Curseur_du_programme(nom);
    if (c != nullptr) {
      SetCursor(c);
      if (ev.receiver != nullptr) SetClassLongPtrA(ev.receiver, GCL_HCURSOR, LONG_PTR(c));
    } else if (ev.receiver != nullptr) {
      SetClassLongPtrA(ev.receiver, GCL_HCURSOR, LONG_PTR(LoadCursorA(nullptr, IDC_ARROW)));
    }
  } catch (...) {
    // The out values keep what they had.
  }
}
