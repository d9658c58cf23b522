// The counts panel: its line, hover, clicks, animation, menu and commands.
//
// Index
//   1. counting and texts
//   2. window, painting, hover, clicks
//   3. animation and menu preview
//   4. the pop-up menu and its commands

#include "panels/wpanel_synthetique.h"

#include <cctype>
#include <chrono>
#include <thread>
#include <typeinfo>
#include <vector>

#include "bitmap/forme_bitmap.h"           // Tforme_TBitMap
#include "foundation/wutil_menu.h"  // Appendmenu: pictures on large screens
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/trec_pref.h"          // "Activer les timers"
#include "foundation/unity.h"              // groups of digits
#include "foundation/uregedit.h"           // "Zizire N°15"
#include "foundation/wmain_state.h"        // interface_sombre, libelles_en_majuscules
#include "foundation/wutil_draw.h"         // figures_en_couleur, text_out_*
#include "foundation/wutil_fonts.h"        // Get_MakeDefaultCalibri
#include "foundation/wutil_gradient.h"     // the backgrounds
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/status_line.h"         // Unit_status
#include "framework/wmain_services.h"      // the refreshes
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/dialplan.h"                // Get_un_nom
#include "model/selection_list.h"          // tcol_select
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/tformedk.h"
#include "model/wformes2.h"
#include "panels/barre_popup.h"            // the three pop-up bars
#include "panels/panneaux_module.h"        // the switches
#include "panels/wpanel_layer.h"           // Dessin_des_panneaux
#include "panels/wpanel_perimetre.h"       // wpanel_perimetre
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"          // SetScrollPos
#include "platform/win/menus.h"
#include "platform/win/resources.h"        // LoadBitmapA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/fenetre_des_calques.h"      // Fenetre_des_calques_ouverte
#include "view/fenetres_auxiliaires.h"     // the panel widths window
#include "view/outils.h"                   // Ttool_drawing.bool_option_reticule
#include "view/woutil.h"                   // the dark interface toggle

namespace {

// Shows a one-line count of the active layer's elements and runs a pop-up menu that acts on the
// layers of the drawing. Free functions do the counting, the texts, the animation step and the
// menu building, and the window class connects them to messages. Menu choices come back as command
// ids, where blocks of 10000 carry the index of an image or a layer. The animation, the preview
// during menu browsing and the visibility commands all write the same visible flags in the layers
// and then redraw the drawing window. While timer_perimeter is set, a click or a request for the
// menu stops the animation instead of doing its usual work.
constexpr UINT kTimerAnimation = 101;
// The two timers have separate ids so that KillTimer can end the animation while the periodic
// refresh goes on.
constexpr UINT kTimerRafraichir = 123456;
constexpr std::uint8_t kCache = 0, kVisible = 1;

std::string groupes(std::int32_t n) { return Convertir_ce_numerique_en_string_separer_par_des_points(n, true); }

// True only for the class T itself, not for classes derived from it. A null pointer answers false;
// without that test typeid would throw, so callers can pass the result of a failed dynamic_cast.
template <typename T>
bool exactement(const TForme* f) {
  return f != nullptr && typeid(*f) == typeid(T);
}

// The type test runs first and rejects null, so Exif_detected is reached only on a real image.
bool photo_exif(TForme* f) { return exactement<Tforme_TBitMap>(f) && f->Exif_detected(); }

// Every element of the list, and the members of the unfolded plain groups.
std::int32_t compte_recursif(metalist& l) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < l.count(); ++i) {
    // The entry is counted before the cast, so one that is not a TForme still adds 1 here, whereas
    // compter leaves it out.
    ++n;
    auto* f = dynamic_cast<TForme*>(l.at(i));
    if (exactement<tforme_groupe>(f)) {
      auto* g = static_cast<tforme_groupe*>(f);
      // A folded group stands for a single element. A group of 5 plain members adds 1 when folded
      // and 6 when unfolded.
      if (!g->plier) n += compte_recursif(*g->groupe);
    }
  }
  return n;
}

// Adds to the totals it is given, so the recursion into unfolded groups fills the same structure;
// a folded group counts only as a group. An element of a type not listed here is counted nowhere,
// so the totals can add up to less than the number of elements.
void compter(metalist& l, TComptes_par_genre& c) {
  for (std::int32_t i = 0; i < l.count(); ++i) {
    auto* f = dynamic_cast<TForme*>(l.at(i));
    if (f == nullptr) continue;
    // Tested first and with dynamic_cast, so that classes derived from tformedk are caught too;
    // the comparisons further down need the exact type.
    if (dynamic_cast<tformedk*>(f) != nullptr) {
      ++c.digitales;
      continue;
    }
    const std::type_info& t = typeid(*f);
    if (t == typeid(tforme_groupe)) {
      ++c.groupes;
      auto* g = static_cast<tforme_groupe*>(f);
      if (!g->plier) compter(*g->groupe, c);
    } else if (t == typeid(Tforme_dessin)) {
      auto* d = static_cast<Tforme_dessin*>(f);
      // A drawing with either end of its cotation different from 0 counts as a cotation and not as
      // a drawing, so it never appears in both totals.
      if (d->cotation.debut != 0 || d->cotation.fin != 0)
        ++c.cotations;
      else
        ++c.dessins;
    } else if (t == typeid(tforme_Interpolation)) {
      ++c.interpolations;
    } else if (t == typeid(Tforme_indice)) {
      ++c.indices;
    } else if (t == typeid(tforme_symetrie_horizontale) || t == typeid(tforme_symetrie_verticale)) {
      ++c.symetries;
    } else if (t == typeid(tforme_pavage)) {
      ++c.pavages;
    } else if (t == typeid(tforme_buffer)) {
      ++c.buffers;
    } else if (t == typeid(Tforme_TBitMap)) {
      ++c.images;
    } else if (t == typeid(tforme_text) || t == typeid(tforme_ligne) || t == typeid(tforme_little_texte) ||
               t == typeid(TForme_bloc_de_true_type)) {
      ++c.textes;
    } else if (t == typeid(tforme_axe_repere)) {
      ++c.axes;
    }
  }
}

// Returns null as long as the window services do not exist; callers test the handle before they
// post or update.
HWND fenetre_du_dessin() { return Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr; }
void redessiner_le_dessin() {
  if (Disque_window_services() != nullptr) Disque_window_services()->Redraw(-1);
}

// Set by the constructor and cleared by the destructor, so Panneau_synthetique returns null while
// no panel exists.
twpanel_perimetre_synthetic* le_panneau = nullptr;

}  // namespace

twpanel_perimetre_synthetic* Panneau_synthetique() { return le_panneau; }

// ---- 1. counting and texts -------------------------------------------------------------

TComptes_par_genre Compter_par_genre(TCalque& c) {
  TComptes_par_genre r;
  // The layer is itself a metalist, so it can start the recursion that then goes on with the lists
  // of its groups.
  compter(c, r);
  return r;
}

// Exif images directly on the layer take precedence: if there is at least one, only their number
// is shown. Otherwise the line gives the position of a single selected element, the selection
// count and the total. With a visible panel and three elements, the first an unfolded group of 2
// drawings and the second selected, p is 1 and extra is 2, which gives "#4/1/5".
std::string Texte_du_panneau_synthetique(TCalque& c, tcol_plan& d, bool visible) {
  std::int32_t exif = 0;
  for (std::int32_t i = 0; i < c.count(); ++i)
    if (photo_exif(c.forme(i))) ++exif;
  if (exif > 0) return "Nombre d'image(s) Exif=" + std::to_string(exif);
  std::string t = "Nombre d'élément = ";
  if (c.count_sel() == 1) {
    const tindex* r = c.col_select->At(0);
    // A missing selection entry falls back to position 0, shown as 1.
    const std::int32_t p = r != nullptr ? r->pos : 0;
    std::int32_t extra = 0;
    // Members of unfolded groups lying before the selected element push its position down, just as
    // they raise the recursive total below. Both depend on visible, so position and total are
    // counted in the same way; a hidden panel uses the plain list.
    if (visible)
      for (std::int32_t i = 0; i < p; ++i)
        if (auto* g = dynamic_cast<tforme_groupe*>(c.forme(i)); exactement<tforme_groupe>(g) && !g->plier)
          extra += g->nombre_de_membres();
    t += extra == 0 ? " #" + groupes(p + 1) + "/" : "#" + groupes(p + extra + 1) + "/";
  }
  t += visible ? groupes(c.count_sel()) + "/" + groupes(compte_recursif(c)) : groupes(c.count());
  const std::int32_t n = d.list_calque->Count();
  if (n > 1) {
    try {
      // This sum takes the direct elements of each layer, without the members of groups. The text
      // is appended only once the sum is complete, so an exception leaves no partial figure in the
      // line.
      std::int32_t total = 0;
      for (std::int32_t i = 0; i < n; ++i)
        if (TCalque* k = d.calque(i)) total += k->count();
      t += " Maximum=" + groupes(total) + ", sur tous les calques " + std::to_string(n);
    } catch (...) {
      // The sum is left out.
      Signaler_l_echec("Compte des éléments de tous les calques");
    }
  }
  return t;
}

// The index counts from 0 and is shown from 1. For the name Plan, index 1 and 3 layers, the text
// begins with: Ce calque : "Plan" Parmis 3 calques soit 2/3. With a single layer the rank is left
// out.
std::string Description_du_calque_synthetique(const std::string& nom, std::int32_t actif, std::int32_t calques) {
  std::string t = "ce calque : \"" + nom + "\" Parmis " + std::to_string(calques) + " calque";
  if (calques >= 2) t += "s soit " + std::to_string(actif + 1) + "/" + std::to_string(calques);
  // The cast to unsigned char is required because toupper is undefined for negative char values.
  // The text begins with a literal, so t[0] exists.
  t[0] = char(std::toupper(static_cast<unsigned char>(t[0])));
  return t + " Maj F12 montre son menu surgissant";
}

// Shows step k and leaves k at the next one. With 3 layers and k = 1, the progressive mode shows
// layers 0 and 1, the other mode only layer 1; layer 1 becomes active and k becomes 2. After layer
// 2 the counter returns to 0.
void Pas_de_l_animation_des_calques(tcol_plan& d, std::int32_t& k, bool progressif) {
  const std::int32_t n = d.list_calque->Count();
  // Without this return the modulo would divide by zero on an empty drawing.
  if (n == 0) return;
  // The counter survives between ticks while layers can be removed, so it is brought back into
  // range before use.
  k %= n;
  for (std::int32_t i = 0; i < n; ++i)
    if (TCalque* c = d.calque(i)) c->visible = (progressif ? i <= k : i == k) ? kVisible : kCache;
  // The animation really changes the active layer, and the last one reached stays active when it
  // stops.
  d.index_actif = k;
  k = (k + 1) % n;
}

// ---- 2. window, painting, hover, clicks ------------------------------------------------------

twpanel_perimetre_synthetic::twpanel_perimetre_synthetic(TWinbase* owner, const char* title) : twpanel(owner) {
  figures_en_couleur = RegGetPrivateProfileInt("Zizire N°15", "Colorisation syntaxique", 1) == 1;
  Creer_le_panneau(title);
  le_panneau = this;
  wpanel_perimetre_synthetic = this;
}

// The timers are stopped while the window handle is still there. Each global pointer is cleared
// only if it still names this panel, so destroying an old panel does not unregister a newer one.
twpanel_perimetre_synthetic::~twpanel_perimetre_synthetic() {
  if (hwindow != nullptr) {
    if (timer_perimeter) KillTimer(hwindow, kTimerAnimation);
    KillTimer(hwindow, kTimerRafraichir);
  }
  if (le_panneau == this) le_panneau = nullptr;
  if (wpanel_perimetre_synthetic == this) wpanel_perimetre_synthetic = nullptr;
}

std::string twpanel_perimetre_synthetic::GetClassName() { return "twpanel_perimetre_synthetic"; }

DWORD twpanel_perimetre_synthetic::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN; }

// The periodic refresh, every 3.333 seconds, exists only when the preference allows timers. The
// destructor stops it without asking, since KillTimer on a timer that was not set merely fails.
void twpanel_perimetre_synthetic::Setupwindow() {
  twpanel::Setupwindow();
  if (trec_pref.bool_check_activer_les_timers != 0) SetTimer(hwindow, kTimerRafraichir, 3333, nullptr);
}

// Paints one of three states, in this order: identical elements under the pointer, the running
// animation, or the usual count line. Once the font is selected, every way out goes through fin.
bool twpanel_perimetre_synthetic::Cache_Paint(HDC dc) {
  GetClientRect(hwindow, &xy_rect);
  POINT p{0, 0};
  GetCursorPos(&p);
  ScreenToClient(hwindow, &p);
  // The hover state is computed from the current cursor position at paint time, so no flag has to
  // be kept between messages. The right and bottom edges lie outside.
  const bool dessus = p.x >= 0 && p.y >= 0 && p.x < xy_rect.right && p.y < xy_rect.bottom;
  tcol_plan* d = Dessin_des_panneaux();
  SetBkMode(dc, TRANSPARENT);
  HFONT f = Get_MakeDefaultCalibri(18, false);
  HGDIOBJ ancienne = SelectObject(dc, f);
  auto fin = [&] {
    // The old font must be put back before the deletion, because a GDI object should not be
    // deleted while it is selected into a device context.
    SelectObject(dc, ancienne);
    DeleteObject(f);
    return true;
  };
  // 1. Identical elements under the pointer.
  if (Disque_window_services() != nullptr && d != nullptr && dessus)
    if (TCalque* c = d->calque_actif()) {
      // This search runs at each paint with the pointer inside the panel, so its cost is felt on
      // every mouse move.
      const std::int32_t n = c->Cherche_le_nombre_de_elements_identiques();
      if (n > 0) {
        Rozo_diagonale_rect(dc, xy_rect, RGB(0, 0, 255), RGB(0, 0, 0));
        const std::string t = "Nombre d'éléments identique(s) = " + groupes(n);
        SetTextColor(dc, RGB(255, 255, 255));
        TextOutA(dc, 1, 2, t.c_str(), std::int32_t(t.size()));
        Unit_status::Show_string(t);
        return fin();
      }
    }
  // 2. The running animation.
  if (timer_perimeter) {
    RECT tout{-1, -1, xy_rect.right + 1, xy_rect.bottom + 1};
    HBRUSH b = CreateSolidBrush(RGB(249, 117, 96));
    FillRect(dc, &tout, b);
    DeleteObject(b);
    SetTextColor(dc, RGB(0, 0, 255));
    TextOutA(dc, 10, 0, "STOP", 4);
    return fin();
  }
  // 3. The background.
  if (interface_sombre) {
    if (dessus)
      dessin_vert_foncer(dc, xy_rect);
    else
      dessin_bleu(dc, xy_rect, 1, RGB(0, 0, 255));
  } else if (dessus) {
    dessin_bleu(dc, xy_rect, 1, RGB(0, 0, 255));
  } else {
    SetTextColor(dc, RGB(255, 255, 255));
    Rozo_diagonale_rect(dc, xy_rect, RGB(0, 0, 255), RGB(0, 255, 255));
  }
  // 4. The line.
  TCalque* c = d != nullptr ? d->Get_calque_actif() : nullptr;
  // Without an active layer only the background is painted.
  if (c == nullptr) return fin();
  // The window's visibility chooses between the recursive count, which follows unfolded groups,
  // and the plain one.
  const std::string t = Texte_du_panneau_synthetique(*c, *d, IsWindowVisible(hwindow) != 0);
  SetTextColor(dc, interface_sombre ? RGB(255, 255, 0) : RGB(255, 255, 255));
  TextOutA(dc, 5, 1, t.c_str(), std::int32_t(t.size()));
  // The green is brighter on the dark interface.
  const COLORREF vert = interface_sombre ? RGB(0, 255, 0) : RGB(0, 128, 0);
  // These calls receive the same origin 5, 1 and the same string as TextOutA above. If the line is
  // moved or its text changed, all of them have to follow.
  text_out_find_next(dc, 5, 1, t, "(", vert);
  text_out_find_next(dc, 5, 1, t, ")", vert);
  text_out_find_next(dc, 5, 1, t, ",", RGB(255, 0, 0));
  text_out_find_next(dc, 5, 1, t, "=", RGB(255, 255, 0));
  text_out_find_next(dc, 5, 1, t, "/", RGB(249, 117, 96));
  text_out_find_next(dc, 5, 1, t, "(", RGB(0, 255, 0));
  text_out_find_next(dc, 5, 1, t, ")", RGB(0, 255, 0));
  text_out_color_number(dc, 5, 1, t, RGB(255, 255, 255));
  return fin();
}

// During the animation only the cursor is set. Otherwise the panel is repainted so that its
// background follows the pointer, and the status line is refreshed.
void twpanel_perimetre_synthetic::WMMousemove(TMessage&) {
  Curseur();
  if (Disque_window_Aide && Disque_window_services() != nullptr)
    SetCursor(Curseur_du_programme("HELP_CURSOR"));
  else
    SetCursor(Curseur_du_programme(timer_perimeter ? "CURSOR_RECAROND" : "CURSOR_MOVEFINE"));
  if (timer_perimeter) return;
  Invalidate();
  tcol_plan* d = Dessin_des_panneaux();
  TCalque* c = d != nullptr ? d->calque_actif() : nullptr;
  // Only a plain TCalque is described; an object of a derived layer class ends the handling here.
  if (c == nullptr || typeid(*c) != typeid(TCalque)) return;
  // When identical elements exist, the redraw leads to Cache_Paint, which writes their number to
  // the status line itself; the layer description is shown only in the other case.
  if (c->Cherche_le_nombre_de_elements_identiques() > 0)
    Redraw(-1);
  else
    Unit_status::Show_string(Description_du_calque_synthetique(c->nom, d->index_actif, d->list_calque->Count()));
}

// A running animation takes the click for itself and stops. Otherwise Ctrl plus click is posted as
// a right-button press, which opens the menu, and a plain click sends command 513 to the drawing
// window.
void twpanel_perimetre_synthetic::clic(TMessage& msg) {
  if (timer_perimeter) {
    Disable_this_timer();
    return;
  }
  if ((GetKeyState(VK_CONTROL) & 0x8000) != 0)
    PostMessageA(hwindow, WM_RBUTTONDOWN, msg.WParam, msg.LParam);
  else if (HWND f = fenetre_du_dessin())
    PostMessageA(f, WM_COMMAND, 513, 0);
}

void twpanel_perimetre_synthetic::WMLBUTTONDOWN(TMessage& msg) { clic(msg); }
void twpanel_perimetre_synthetic::WMMBUTTONDOWN(TMessage& msg) { clic(msg); }
void twpanel_perimetre_synthetic::WMRButtonDown(TMessage&) { Montrer_le_menu_popup_synthetique(); }
void twpanel_perimetre_synthetic::WMMOUSEWHEEL(TMessage&) { Montrer_le_menu_popup_synthetique(); }

// ---- 3. animation and menu preview -----------------------------------------------------------

void twpanel_perimetre_synthetic::Afficher_les_calques_de_layers_en_boucle() {
  // The counter restarts at 0, so the first tick shows the first layer. SetTimer with an id
  // already in use on this window replaces that timer, so starting twice does not run two. The
  // interval is read here, and a later change of ellapse_time applies from the next start.
  timer_perimeter = true;
  count_timer = 0;
  SetTimer(hwindow, kTimerAnimation, UINT(ellapse_time), nullptr);
}

// The early return keeps a call without a running animation from making all layers visible.
void twpanel_perimetre_synthetic::Disable_this_timer() {
  if (!timer_perimeter) return;
  KillTimer(hwindow, kTimerAnimation);
  // The flag is cleared before the redraw; otherwise Cache_Paint would show STOP again.
  timer_perimeter = false;
  // Command 97 comes back to WMCOMMAND and is complete before the next line, as SendMessageA
  // waits. All layers end up visible, whatever their state before the animation.
  SendMessageA(hwindow, WM_COMMAND, 97, 0);
  Redraw(-1);
  redessiner_le_dessin();
}

void twpanel_perimetre_synthetic::Rendre_tous_les_calque_visible() {
  if (tcol_plan* d = Dessin_des_panneaux())
    for (std::int32_t i = 0; i < d->list_calque->Count(); ++i)
      if (TCalque* c = d->calque(i)) c->visible = kVisible;
  redessiner_le_dessin();
  // UpdateWindow paints the pending area at once instead of waiting for the message queue to
  // empty.
  if (HWND f = fenetre_du_dessin()) UpdateWindow(f);
}

void twpanel_perimetre_synthetic::Afficher_seulement_le_calque_actif() {
  tcol_plan* d = Dessin_des_panneaux();
  // Without an active layer no index would be spared by the loop and every layer would be hidden.
  if (d == nullptr || d->calque_actif() == nullptr) return;
  for (std::int32_t i = 0; i < d->list_calque->Count(); ++i)
    if (TCalque* c = d->calque(i); c != nullptr && i != d->index_actif) c->visible = kCache;
  redessiner_le_dessin();
}

// A tick outside the animation only repaints the panel, which is what the refresh timer is for; a
// drawing without layers is treated the same way. During the animation the tick advances the
// layers and redraws the drawing.
void twpanel_perimetre_synthetic::WMtimer(TMessage&) {
  tcol_plan* d = Dessin_des_panneaux();
  if (!timer_perimeter || d == nullptr || d->list_calque->Count() == 0) {
    Invalidate();
    return;
  }
  Pas_de_l_animation_des_calques(*d, count_timer, bool_progressif);
  redessiner_le_dessin();
}

// Previews the layer whose menu entry is highlighted. Entries of both layer submenus map to an
// index, so 30002 and 40002 both mean layer 2; other ids leave i at -1 and do nothing.
void twpanel_perimetre_synthetic::WMMENUSELECT(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  std::int32_t i = -1;
  if (id >= 30000 && id < 40000) i = id - 30000;
  if (id >= 40000 && id < 50000) i = id - 40000;
  tcol_plan* d = Dessin_des_panneaux();
  TCalque* c = d != nullptr && i >= 0 ? d->calque(i) : nullptr;
  if (c == nullptr) return;
  HWND f = fenetre_du_dessin();
  auto repeindre = [f] {
    // The immediate update is essential: the flags are put back right after, and a paint left in
    // the queue would show only the final state.
    redessiner_le_dessin();
    if (f != nullptr) UpdateWindow(f);
  };
  // With Ctrl the layer blinks instead: it is hidden, painted, restored and painted again. A layer
  // of 100 or more elements is left alone.
  if ((GetKeyState(VK_CONTROL) & 0x8000) != 0) {
    if (c->count() >= 100) return;
    const std::uint8_t avant = c->visible;
    c->visible = kCache;
    repeindre();
    c->visible = avant;
    repeindre();
    return;
  }
  std::vector<std::uint8_t> avant;
  // The flags are saved by position and written back by position, so the list must keep its order
  // and length until the restore.
  for (std::int32_t k = 0; k < d->list_calque->Count(); ++k) avant.push_back(d->calque(k)->visible);
  // From 100 elements up the flags are not touched, and the drawing is merely painted twice.
  const bool petit = c->count() < 100;
  if (petit)
    for (std::int32_t k = 0; k < d->list_calque->Count(); ++k) d->calque(k)->visible = k == i ? kVisible : kCache;
  repeindre();
  // The wait blocks this thread, and so the menu too. Holding Shift lengthens the view from 5 to
  // 250 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds((GetKeyState(VK_SHIFT) & 0x8000) != 0 ? 250 : 5));
  if (petit)
    for (std::int32_t k = 0; k < d->list_calque->Count(); ++k) d->calque(k)->visible = avant[std::size_t(k)];
  repeindre();
}

// ---- 4. the pop-up menu and its commands -----------------------------------------------------

HMENU Construire_le_menu_synthetique(tcol_plan& d, std::int32_t ellapse_time, bool progressif,
                                     std::vector<HBITMAP>& images) {
  // Null means that there is no active layer, and nothing has been created by then. Otherwise the
  // caller owns the menu and the bitmaps in images, and must destroy the menu before the bitmaps
  // it displays. Submenus attached with MF_POPUP go with their parent.
  TCalque* actif = d.Get_calque_actif();
  if (actif == nullptr) return nullptr;
  HMENU m = CreatePopupMenu();
  auto image = [&](HMENU menu, UINT id, std::int32_t sans, std::int32_t avec) {
    // The module's shared picture when it has one (never freed here);
    // otherwise the menu's own, freed with it.
    auto charger = [&](std::int32_t n) {
      HBITMAP h = Image_de_menu_partagee(n);
      if (h == nullptr)
        if ((h = LoadBitmapA(nullptr, MAKEINTRESOURCEA(n))) != nullptr) images.push_back(h);
      return h;
    };
    HBITMAP a = charger(sans);
    // When both states use the same number the picture is loaded once and shared, so it enters
    // images once and is deleted once.
    HBITMAP b = avec != sans ? charger(avec) : a;
    wutil::SetMenuItemBitmaps(menu, id, MF_BYCOMMAND, a, b);
  };
  auto coche = [](bool c) -> UINT { return c ? MF_CHECKED : 0; };
  const std::int32_t n = d.list_calque->Count();
  if (n >= 2) {
    wutil::Appendmenu(m, MF_STRING | coche(Fenetre_des_calques_ouverte()), kCmdFenetreDesCalques,
                     "Afficher tous les calques...");
    image(m, kCmdFenetreDesCalques, 9706, 9706);
  }
  if (n >= 1) {
    HMENU actifs = CreatePopupMenu();
    HMENU visibles = CreatePopupMenu();
    for (std::int32_t i = 0; i < n; ++i) {
      TCalque* c = d.calque(i);
      if (c == nullptr) continue;
      // The layer index travels in the id: 40000 and up selects the active layer, 30000 and up
      // toggles visibility. WMCOMMAND and WMMENUSELECT decode the same ranges, each with room for
      // 10000 layers.
      wutil::Appendmenu(actifs, MF_STRING | coche(i == d.index_actif), UINT(40000 + i), c->nom.c_str());
      const std::string t = c->nom + " # " + std::to_string(c->count()) + " élement" + (c->count() > 1 ? "s" : "");
      wutil::Appendmenu(visibles, MF_STRING | coche(c->visible == kVisible), UINT(30000 + i), t.c_str());
    }
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(actifs), "Quel est le calque actif ?");
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(visibles), "Calques Visibles");
  }
  wutil::Appendmenu(m, MF_STRING, 1010, "Ajouter un calque...");
  if (n > 1) wutil::Appendmenu(m, MF_STRING, 1011, "Tous les calques en un seul calque...");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  // Id 1 has no handler in WMCOMMAND, so this line and the counts below only inform.
  wutil::Appendmenu(m, MF_STRING, 1, ("Nombre de calque # " + std::to_string(n)).c_str());
  bool exif = false;
  // Looks only at the elements directly on the layer, like the panel's text, so the menu and the
  // line agree on whether there are Exif images.
  for (std::int32_t i = 0; i < actif->count(); ++i) exif = exif || photo_exif(actif->forme(i));
  if (exif) {
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    HMENU e = CreatePopupMenu(), z = CreatePopupMenu();
    for (std::int32_t i = 0; i < actif->count(); ++i) {
      if (!photo_exif(actif->forme(i))) continue;
      // The id carries the element's index in the layer and the label shows it from 1. An image at
      // index 2 gets ids 10002 and 20002 and is labelled 3, even if it is the first Exif image.
      wutil::Appendmenu(e, MF_STRING, UINT(10000 + i), ("Sélectionner une image=" + std::to_string(i + 1)).c_str());
      wutil::Appendmenu(z, MF_STRING, UINT(20000 + i), ("Zoomer sur la sélection=" + std::to_string(i + 1)).c_str());
      if (i == 0) {
        image(e, 10000, 9524, 9524);
        image(z, 20000, 122, 122);
      }
    }
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(e), "Exif");
    wutil::Appendmenu(m, MF_POPUP, UINT_PTR(z), "Zoom");
  } else {
    // The counts by kind take the place of the two submenus when there is no Exif image. Members
    // of folded groups are not included.
    const TComptes_par_genre k = Compter_par_genre(*actif);
    const std::pair<const char*, std::int32_t> lignes[] = {
        {"Nombre de dessin=", k.dessins},        {"Nombre d'image=", k.images},
        {"Nombre de cotation=", k.cotations},    {"Nombre de texte=", k.textes},
        {"Nombre de groupe=", k.groupes},        {"Nombre de pavage=", k.pavages},
        {"Nombre de symetrie=", k.symetries},    {"Nombre de buffer=", k.buffers},
        {"Nombre d'axe=", k.axes},               {"Nombre d'indice=", k.indices},
        {"Nombre d'interpolation=", k.interpolations}, {"Nombre de formes digitales=", k.digitales}};
    for (const auto& l : lignes) wutil::Appendmenu(m, MF_STRING, 1, (std::string(l.first) + std::to_string(l.second)).c_str());
  }
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 100, "Replier toutes les branches");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  // The tool window may not exist yet; the entry is then shown unchecked.
  const bool reticule =
      Disque_window_services() != nullptr && Disque_window_services()->window_outils != nullptr && Disque_window_services()->window_outils->bool_option_reticule;
  wutil::Appendmenu(m, MF_STRING | coche(reticule), 95, "Afficher le réticule");
  image(m, 95, 10050, 10051);
  wutil::Appendmenu(m, MF_STRING | coche(reticule_circulaire), 94, "Afficher un réticule circulaire");
  image(m, 94, 10052, 10053);
  wutil::Appendmenu(m, MF_STRING | coche(interface_sombre), 99, "Inverser la vidéo");
  image(m, 99, 10046, 10047);
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING, 98, "Afficher seulement le calque actif");
  image(m, 98, 10048, 10048);
  wutil::Appendmenu(m, MF_STRING, 97, "Rendre tous les calques visibles");
  image(m, 97, 9524, 9524);
  HMENU animation = CreatePopupMenu();
  wutil::Appendmenu(animation, MF_STRING, 96, "Commencer");
  wutil::Appendmenu(animation, MF_SEPARATOR, 0, nullptr);
  // These ids are the interval itself in milliseconds: WMCOMMAND stores the id directly in
  // ellapse_time. A new duration needs its own case there.
  wutil::Appendmenu(animation, MF_STRING | coche(ellapse_time == 250), 250, "250 millisecondes");
  wutil::Appendmenu(animation, MF_STRING | coche(ellapse_time == 500), 500, "500 millisecondes");
  wutil::Appendmenu(animation, MF_STRING | coche(ellapse_time == 1000), 1000, "1000 millisecondes");
  wutil::Appendmenu(animation, MF_SEPARATOR, 0, nullptr);
  // 101 is also the number of the animation timer, but command ids and timer ids arrive in
  // different messages and do not clash.
  wutil::Appendmenu(animation, MF_STRING | coche(progressif), 101, "Progressif");
  wutil::Appendmenu(m, MF_POPUP, UINT_PTR(animation), "Animation");
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  wutil::Appendmenu(m, MF_STRING | coche(figures_en_couleur), 93, "Colorisation Syntaxique");
  wutil::Appendmenu(m, MF_STRING | coche(grosse_typographie), 90, "Grande typographie");
  wutil::Appendmenu(m, MF_STRING | coche(libelles_en_majuscules), 88, "Lettre Capitale");
  if (exif) {
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
    wutil::Appendmenu(m, MF_STRING, 91, "Supprimer les informations Exif");
    image(m, 91, 9512, 9512);
  }
  return m;
}

void twpanel_perimetre_synthetic::Montrer_le_menu_popup_synthetique() {
  // A request for the menu during the animation only stops it; a second request opens the menu.
  if (timer_perimeter) {
    Disable_this_timer();
    return;
  }
  tcol_plan* d = Dessin_des_panneaux();
  if (d == nullptr) return;
  std::vector<HBITMAP> images;
  HMENU m = Construire_le_menu_synthetique(*d, ellapse_time, bool_progressif, images);
  // No picture has been loaded when the result is null, so there is nothing to release.
  if (m == nullptr) return;
  POINT p{0, 0};
  GetCursorPos(&p);
  // Without TPM_RETURNCMD the choice is posted as WM_COMMAND and handled after the cleanup below.
  // While the menu is open, WM_MENUSELECT drives the preview.
  TrackPopupMenu(m, TPM_LEFTALIGN | TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  // The menu goes first, since its entries still refer to the bitmaps. Shared pictures are not in
  // images and stay alive.
  DestroyMenu(m);
  for (HBITMAP b : images) DeleteObject(b);
}

// Fixed ids are handled by the switch, ids that carry an index after it. The drawing and the
// active layer may be null here, so each branch that needs them tests first.
void twpanel_perimetre_synthetic::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  tcol_plan* d = Dessin_des_panneaux();
  TCalque* actif = d != nullptr ? d->calque_actif() : nullptr;
  // Writes to the same section that the constructor reads. The switches below are inverted before
  // they are stored, so the new state is saved.
  auto ecrire = [](const char* cle, bool v) { RegWritePrivateProfileInt("Zizire N°15", cle, v ? 1 : 0); };
  switch (id) {
    case 88:
      libelles_en_majuscules = !libelles_en_majuscules;
      ecrire("Affichage de lettre capitales", libelles_en_majuscules);
      wmain_resize();
      MainWindow_selection_changer();
      Invalidate_les_panneaux();
      return;
    case 90:
      grosse_typographie = !grosse_typographie;
      ecrire("Grosse typographie", grosse_typographie);
      wmain_resize();
      MainWindow_selection_changer();
      Invalidate_les_panneaux();
      // The callback is optional and is tested before the call.
      if (fenetres_auxiliaires.actualiser_les_largeurs) fenetres_auxiliaires.actualiser_les_largeurs();
      return;
    case 91: {
      if (actif == nullptr) return;
      bool trouve = false;
      for (std::int32_t i = 0; i < actif->count(); ++i)
        if (auto* b = dynamic_cast<Tforme_TBitMap*>(actif->forme(i)); exactement<Tforme_TBitMap>(b)) {
          if (b->propriete_exif) b->propriete_exif->Clear();
          // Set for any image of the exact type, even one whose Exif list was absent or already
          // empty; Annul_Action is then called once for the whole command.
          trouve = true;
        }
      redessiner_le_dessin();
      MainWindow_selection_changer();
      if (trouve) d->Annul_Action(2307, TK_Pas_d_indication_du_temps);
      return;
    }
    case 93:
      figures_en_couleur = !figures_en_couleur;
      ecrire("Colorisation syntaxique", figures_en_couleur);
      Invalidate_les_panneaux();
      return;
    case 94:
      // The reticle itself is switched on whichever way the circular option is toggled.
      if (Disque_window_services() != nullptr && Disque_window_services()->window_outils != nullptr)
        Disque_window_services()->window_outils->bool_option_reticule = true;
      reticule_circulaire = !reticule_circulaire;
      redessiner_le_dessin();
      return;
    case 95:
      if (Disque_window_services() != nullptr && Disque_window_services()->window_outils != nullptr) {
        // The reference makes the inversion act on the tool window's own switch, the one the menu
        // reads for its check mark.
        bool& r = Disque_window_services()->window_outils->bool_option_reticule;
        r = !r;
        // The palette shows the switch in its reticle cell.
        if (HWND palette = Disque_window_services()->window_outils->Fenetre_de_la_palette())
          InvalidateRect(palette, nullptr, FALSE);
      }
      redessiner_le_dessin();
      return;
    case 96: Afficher_les_calques_de_layers_en_boucle(); return;
    case 97: Rendre_tous_les_calque_visible(); return;
    case 98: Afficher_seulement_le_calque_actif(); return;
    case 99: Changer_le_mode_noir_ou_blanc_inverser_la_video_noir_ou_blanc(); return;
    case 100:
      if (actif == nullptr) return;
      // Only groups directly on the layer are folded. Nested ones keep their state, but the
      // counting functions do not look inside a folded parent.
      for (std::int32_t i = 0; i < actif->count(); ++i) {
        TForme* f = actif->forme(i);
        if (exactement<tforme_groupe>(f)) static_cast<tforme_groupe*>(f)->plier = true;
        if (exactement<Tforme_TBitMap>(f)) static_cast<Tforme_TBitMap*>(f)->replier_les_exif = true;
      }
      // The perimeter panel lists the folded rows from its top again.
      if (wpanel_perimetre != nullptr && wpanel_perimetre->hwindow != nullptr) {
        SetScrollPos(wpanel_perimetre->hwindow, SB_VERT, 0, TRUE);
        wpanel_perimetre->Redraw(-1);
      }
      return;
    // The animation reads this flag at each tick, and the menu shows it as a check mark.
    case 101: bool_progressif = !bool_progressif; return;
    case 250:
    case 500:
    case 1000: ellapse_time = id; return;
    case 513:
      if (HWND f = fenetre_du_dessin()) PostMessageA(f, WM_COMMAND, 513, 0);
      return;
    case 1010: {
      char nom[1025] = {};
      if (!Get_un_nom(hwindow, nom, 1025, true) || Disque_window_services() == nullptr || d == nullptr) return;
      // The list receives the new layer as a raw pointer, and nothing here releases it. The active
      // index is left unchanged.
      d->list_calque->Add(new TCalque(nom));
      d->Annul_Action(1504, TK_Pas_d_indication_du_temps);
      MainWindow_selection_changer();
      wmain_resize();
      return;
    }
    case 1011:
      if (HWND f = fenetre_du_dessin()) SendMessageA(f, WM_COMMAND, 9186, 0);
      return;
    default: break;
  }
  if (d == nullptr) return;
  if ((id >= 10000 && id < 20000) || (id >= 20000 && id < 30000)) {
    // Both image ranges reduce to the same index: 10007 and 20007 both give 7.
    const std::int32_t i = id % 10000;
    // The element is checked again when the command arrives, so one that is not an Exif image is
    // not selected.
    if (actif == nullptr || !photo_exif(actif->forme(i))) return;
    // Clearing first makes the image the only selected element.
    actif->vide_selection();
    actif->addindex(i);
    redessiner_le_dessin();
    MainWindow_selection_changer();
    // The zoom entries make the same selection first and then send one further command to the
    // drawing window.
    if (id >= 20000)
      if (HWND f = fenetre_du_dessin()) SendMessageA(f, WM_COMMAND, 9603, 0);
  } else if (id >= 30000 && id < 40000) {
    // Toggles a single layer; the other layers and the active index stay as they are.
    if (TCalque* c = d->calque(id - 30000)) c->visible = c->visible == kCache ? kVisible : kCache;
    redessiner_le_dessin();
    MainWindow_selection_changer();
  } else if (id >= 40000 && id < 50000 && id - 40000 < d->list_calque->Count()) {
    // The condition above has compared the index with the number of layers, so index_actif cannot
    // point past the end of the list.
    d->index_actif = id - 40000;
    redessiner_le_dessin();
    // Each of the three bars may be absent or have no window yet, so both are tested before the
    // redraw.
    for (TUS_Popup* b : {US_Popup_menu, US_Popup_ligne, US_Popup_texture})
      if (b != nullptr && b->hwindow != nullptr) b->Redraw(-1);
    MainWindow_selection_changer();
  }
}
