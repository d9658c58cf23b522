/*
 * Creates, places, hit-tests and closes the child windows of the lower bar, and lends out two
 * shared fonts. The children are reached through global pointers, which creation tests so that a
 * second call makes no duplicate, and which closing resets so that they can be created again.
 * Creation also installs the zoom slider's redraw hook, and closing removes it.
 */
#include "shell/barre_enfants.h"

#include <memory>

#include "foundation/wutil_fonts.h"  // Get_MakeDefaultFont
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "shell/bouton_font_true_type.h"
#include "shell/positionnement.h"
#include "shell/slider_zoom.h"
#include "shell/winicon.h"
#include "view/panneaux_state.h"  // redessiner_le_curseur_du_zoom

namespace {

// A font made once and deleted when the program ends.
struct Police_partagee {
  explicit Police_partagee(std::int32_t h) : handle(Get_MakeDefaultFont(h)) {}
  ~Police_partagee() {
    if (handle != nullptr) DeleteObject(handle);
  }
  HFONT handle;
};

// Takes x and y in the bar's client coordinates and compares them on screen, as GetWindowRect
// answers in screen coordinates. The right and bottom edges are outside: a child spanning 110 to
// 160 holds 159 but not 160. An absent or hidden child never matches.
bool sur(TWinbase* w, HWND barre, std::int32_t x, std::int32_t y) {
  if (w == nullptr || w->hwindow == nullptr || !IsWindowVisible(w->hwindow)) return false;
  RECT r{0, 0, 0, 0};
  GetWindowRect(w->hwindow, &r);
  POINT p{x, y};
  ClientToScreen(barre, &p);
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

HFONT Police_des_coordonnees() {
  // Made on the first call and shared afterwards: callers must not delete the handle.
  static Police_partagee p(17);
  return p.handle;
}

HFONT Police_des_largeurs() {
  static Police_partagee p(13);
  return p.handle;
}

void Creer_les_enfants_de_la_barre_basse(TWinicon* barre) {
  if (Slider_zoom_instance == nullptr) new TSlider_zoom(barre);  // freed with its window
  // Captures nothing and reads the pointer at each call, so it does nothing while the slider has
  // no window.
  redessiner_le_curseur_du_zoom = [] {
    if (Slider_zoom_instance != nullptr && Slider_zoom_instance->hwindow != nullptr)
      InvalidateRect(Slider_zoom_instance->hwindow, nullptr, FALSE);
  };
  if (Positionnement_panel == nullptr) new TPositionnement(barre);  // freed with its window
  if (Bouton_font_true_type == nullptr) new TBouton_font_true_type(barre);  // freed with its window
}

void Fermer_les_enfants_de_la_barre_basse(TWinicon*) {
  if (Slider_zoom_instance != nullptr && Slider_zoom_instance->hwindow != nullptr)
    DestroyWindow(Slider_zoom_instance->hwindow);
  Slider_zoom_instance = nullptr;
  redessiner_le_curseur_du_zoom = nullptr;
  if (Positionnement_panel != nullptr && Positionnement_panel->hwindow != nullptr)
    DestroyWindow(Positionnement_panel->hwindow);
  Positionnement_panel = nullptr;
  if (Bouton_font_true_type != nullptr && Bouton_font_true_type->hwindow != nullptr)
    DestroyWindow(Bouton_font_true_type->hwindow);
  Bouton_font_true_type = nullptr;
}

bool Pointeur_sur_un_enfant_de_la_barre(TWinicon* barre, std::int32_t x, std::int32_t y) {
  // The font button is not tested: a point over it alone answers false.
  return sur(Slider_zoom_instance, barre->hwindow, x, y) || sur(Positionnement_panel, barre->hwindow, x, y);
}

void Placer_les_enfants_de_la_barre_basse() {
  if (Slider_zoom_instance != nullptr) Slider_zoom_instance->Adapter_sa_position();
  if (Positionnement_panel != nullptr) Positionnement_panel->Adapter_sa_position();
  if (Bouton_font_true_type != nullptr) Bouton_font_true_type->Adapter_sa_position();
}
