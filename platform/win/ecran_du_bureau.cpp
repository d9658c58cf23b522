// The desktop's device context: the top-level windows composed into a
// surface of the virtual screen's size, which the context owns until it is
// released.

#include "platform/win/ecran_du_bureau.h"

#include <map>
#include <memory>
#include <mutex>

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_internal.h"  // create_surface_dc, screen_metrics
#include "platform/win/win_p.h"

namespace {
// Guards the map below; creation and release may run on different threads.
std::mutex& verrou() {
  static std::mutex m;
  return m;
}
std::map<HDC, std::unique_ptr<platform::Surface>>& surfaces() {
  // Allocated once and never deleted, so the map is still usable while other static objects are
  // destroyed at exit.
  static auto* s = new std::map<HDC, std::unique_ptr<platform::Surface>>;
  return *s;
}
}  // namespace

HDC Creer_le_dc_du_bureau(POINT* origine) {
  using namespace platform::wm;
  const int x0 = GetSystemMetrics(SM_XVIRTUALSCREEN), y0 = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int w = GetSystemMetrics(SM_CXVIRTUALSCREEN), h = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  if (origine != nullptr) *origine = POINT{x0, y0};
  // A zero or negative metric becomes 1, so the surface is at least 1 by 1.
  auto surface = std::make_unique<platform::Surface>(w > 0 ? w : 1, h > 0 ? h : 1, 32, 0x00FFFFFF);
  std::vector<Window*> fenetres;
  {
    Lock lk(mutex());
    // Back to front: the list runs front to back.
    for (auto it = st().toplevels.rbegin(); it != st().toplevels.rend(); ++it)
      if ((*it)->visible() && !(*it)->minimized()) fenetres.push_back(*it);
  }
  const RECT tout{0, 0, surface->width, surface->height};
  for (Window* f : fenetres) {
    RECT r;
    {
      Lock lk(mutex());
      if (find(f->handle) != f) continue;
      r = window_rect_screen(*f);
    }
    // Screen to surface coordinates: with x0 = -1920, a window whose left is 100 is drawn at
    // column 2020.
    compose(*f, *surface, r.left - x0, r.top - y0, tout);
  }
  platform::DeviceMetrics m = platform::screen_metrics();
  m.width = surface->width;
  m.height = surface->height;
  HDC dc = platform::create_surface_dc(surface.get(), m);
  // On this path the unique_ptr frees the surface, but origine has already been written.
  if (dc == nullptr) return nullptr;
  std::lock_guard<std::mutex> lk(verrou());
  // The context was given a raw pointer; moving the unique_ptr leaves the Surface at the same
  // address.
  surfaces()[dc] = std::move(surface);
  return dc;
}

void Liberer_le_dc_du_bureau(HDC dc) {
  if (dc == nullptr) return;
  DeleteDC(dc);
  std::lock_guard<std::mutex> lk(verrou());
  // Destroys the surface, only after the context made over it is deleted; a handle without an
  // entry erases nothing.
  surfaces().erase(dc);
}
