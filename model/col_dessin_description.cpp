// What the status line says of the one selected element after a click.

#include <string>
#include <typeinfo>

#include "model/col_dessin.h"
#include "model/forme_bitmap_services.h"  // image_de_la_forme_bitmap
#include "model/tforme_buffer.h"      // tforme_buffer
#include "model/tforme_dessin.h"      // Tforme_dessin
#include "model/tforme_textes.h"      // the text shapes
#include "model/tformedk.h"           // tformedk, tformedk_evolution_lune
#include "model/wformes2.h"           // groups, repetitions, symmetries, indices
#include "model/wformes2_bicubic.h"   // tforme_bicubic
#include "framework/status_line.h"    // Unit_status
#include "framework/wmain_services.h"          // wmain_MainWindow_invalidate
#include "platform/vcl/graphics.h"     // TBitmap

namespace {

// Turns the single selected element into a French sentence and shows it for a short time in the
// status line. redessin_de_la_selection repaints the window and asks Description_de_l_element for
// the text, which tests the class of the shape and leaves plain paths to description_du_chemin. In
// both, the first test that matches decides, so their order is part of the result. An empty string
// means that there is nothing to say, and no message is shown.
std::string guillemets(const std::string& s) { return "\"" + s + "\""; }

// Goes from particular shapes to general ones. A square made of lines could also pass as a
// polygon, so the polygon test has to stay near the end.
std::string description_du_chemin(Tforme_dessin& d) {
  bool losange = false, carre = false, parallelogramme = false;
  // The three flags are filled by this call and read further down, after the circle and curve
  // tests, even when the result is false.
  const bool rectangle = d.is_rectangle(losange, carre, parallelogramme);
  if (d.elements && d.elements->is_assembler())
    return "Un assemblage d'éléments #" + std::to_string(d.elements->count_poly());
  if (rectangle) return "Un rectangle est sélectionné";
  if (d.is_un_cercle() || d.is_un_disque()) return "Un cercle est sélectionné";
  if (d.is_une_ellipse() || d.is_avec_des_cercle_ou_des_arc() || d.is_avec_des_ovales())
    return "Une ellipse ou des arcs d'ellipse sont sélectionnés";
  if (d.is_une_ligne()) return "Un segment de droite est sélectionné";
  if (d.is_avec_des_splines() || d.is_some_quadra() || d.is_que_des_beziers()) return "Une courbe de Bézier est sélectionnée";
  if (losange) return "Un losange est sélectionné";
  if (carre || d.is_un_carre()) return "Un carré est sélectionné";
  if (parallelogramme) return "Un parallélograme est sélectionné";
  // A closed path that matched nothing above is called a polygon even if it is not made of lines
  // alone; an open one must be all lines to be a polyline.
  if (d.is_que_des_lignes() || d.is_fermer())
    return d.is_fermer() ? "Un polygone est sélectionné" : "Une polyligne est sélectionnée";
  if (d.is_un_diametre()) return "Un cercle est sélectionné";
  return "";
}

}  // namespace

std::string Description_de_l_element(TForme* f) {
  if (f == nullptr) return "";
  // dynamic_cast also accepts derived classes, so the narrower class is tried first; the general
  // test would otherwise take any shape derived from tformedk.
  if (dynamic_cast<tformedk_evolution_lune*>(f)) return "Une forme de lune digitale est sélectionnée";
  if (dynamic_cast<tformedk*>(f)) return "Une forme digitale est sélectionnée";
  // From here the class must match exactly, which makes the static_casts below valid. A derived
  // class falls through to the bitmap service and then to the empty string.
  const std::type_info& t = typeid(*f);
  if (t == typeid(tforme_ligne))
    return "Une ligne de caractères true-type est sélectionnée " + guillemets(static_cast<tforme_ligne*>(f)->fonte);
  if (t == typeid(tforme_pavage)) {
    auto* p = static_cast<tforme_pavage*>(f);
    // rect_initial is the size of one cell. The division drops a partial cell: a width of 1000
    // with cells of 300 counts 3.
    const std::int32_t li = p->rect_initial.right - p->rect_initial.left;
    const std::int32_t hi = p->rect_initial.bottom - p->rect_initial.top;
    // A cell of zero width or height counts no repetition that way.
    const std::int32_t n = li != 0 ? (p->rect.right - p->rect.left) / li : 0;
    const std::int32_t m = hi != 0 ? (p->rect.bottom - p->rect.top) / hi : 0;
    // Widened before multiplying, because two 32-bit counts can overflow: 100000 x 100000 is
    // 10000000000. The plural starts at 2, so 0 and 1 stay singular.
    const std::int64_t produit = std::int64_t(n) * m;
    return "Une répétition est sélectionnée " + std::to_string(n) + " x " + std::to_string(m) + " soit " +
           std::to_string(produit) + " élément" + (produit >= 2 ? "s" : "");
  }
  if (t == typeid(tforme_buffer)) {
    auto* b = static_cast<tforme_buffer*>(f);
    return "Un tableau de trame est sélectionné " + std::to_string(b->nombrex) + " x " + std::to_string(b->nombrey);
  }
  if (t == typeid(Tforme_dessin)) return description_du_chemin(*static_cast<Tforme_dessin*>(f));
  if (t == typeid(TForme_bloc_de_true_type)) return "Un block de texte est sélectionné";
  if (t == typeid(tforme_little_texte)) return "Un texte d'annotation est sélectionné";
  if (t == typeid(tforme_text)) {
    auto* x = static_cast<tforme_text*>(f);
    return "Un texte est sélectionné Typographie : " + guillemets(x->af.nom) + ", Corps = " +
           std::to_string(x->af.raf.taille) + " Pt Didot";
  }
  if (t == typeid(tforme_bicubic)) return "Une surface de Bèzier est sélectionnée";
  if (t == typeid(Tforme_indice)) return "Un indice est sélectionnée";
  if (t == typeid(tforme_symetrie_horizontale))
    return "Une symétrie est sélectionnée son axe de symetrie est vertical";
  if (t == typeid(tforme_symetrie_verticale))
    return "Une symétrie est sélectionnée son axe de symetrie est horizontal";
  if (t == typeid(tforme_groupe)) {
    auto* g = static_cast<tforme_groupe*>(f);
    // A group without a list counts as 0, which takes the plural here, as only 1 is singular.
    const std::int32_t n = g->groupe ? g->groupe->count() : 0;
    return "Un groupe est sélectionné #" + std::to_string(n) + (n == 1 ? " élément" : " éléments");
  }
  if (t == typeid(tforme_Interpolation)) return "Une interpolation est sélectionnée";
  // The bitmap shape lives above the model: its picture comes through the
  // service it installs.
  if (const TBitmap* b = image_de_la_forme_bitmap(f))
    return "Une image pixelisée est sélectionnée, sa résolution est de " + std::to_string(b->Width()) + " x " +
           std::to_string(b->Height()) + " Pixels";
  return "";
}

void tcol_dessin_main::redessin_de_la_selection() {
  // An empty or multiple selection neither repaints nor changes the message.
  if (count_sel() != 1) return;
  TForme* f = last_selection();
  if (f == nullptr) return;
  // The element's area is repainted with the drawing window.
  wmain_MainWindow_invalidate();
  // Asked for after the repaint request, so an element without a description is still redrawn.
  const std::string texte = Description_de_l_element(f);
  // The element's type, a timed black message for 3200 ms.
  if (!texte.empty()) Unit_status::Show_a_message(texte.c_str(), 3200, kStatusNoir, -1);
}
