/*
 * Shows a single pop-up window holding the memory report, opened by a command added to the drawing
 * window's list. The command's handler creates the window object, whose constructor records it in
 * Boite_a_propos; while that pointer is set, the command only raises the existing window. Painting
 * asks for the report afresh each time, so nothing is kept between paints. Escape, Enter and the
 * close message all end in Closewindow, and the destructor clears the pointer so that the command
 * can open a new box.
 */
#include "shell/a_propos.h"

#include "foundation/wutil_fonts.h"   // Get_MakeDefaultFont
#include "foundation/wutil_system.h"  // Afficher_la_taille_memoire
#include "pictures/drawsym.h"         // rozo_point_interro_avec_les_couleurs_de_larc_en_ciel
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "shell/cadre_window.h"       // cadre_Window
#include "view/commandes_installees.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/numeros_des_commandes.h"  // kCmd...

TBoite_a_propos* Boite_a_propos = nullptr;

namespace {
}  // namespace

TBoite_a_propos::TBoite_a_propos(TWinbase* owner) : Twindow(owner) {
  Boite_a_propos = this;
  RECT r{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // The screen rectangle stands in when there is no frame window. With a frame from x = 100 to
  // 1100, the left edge is 100 + (1000 - 620) / 2 = 290.
  if (cadre_Window != nullptr && cadre_Window->hwindow != nullptr) GetWindowRect(cadre_Window->hwindow, &r);
  create("À Propos...", r.left + (r.right - r.left - kLargeur) / 2, r.top + (r.bottom - r.top - kHauteur) / 2, kLargeur,
         kHauteur, false, true, nullptr, -1);
}

TBoite_a_propos::~TBoite_a_propos() {
  if (Boite_a_propos == this) Boite_a_propos = nullptr;
}

std::string TBoite_a_propos::GetClassName() { return "Zizire_a_propos"; }
DWORD TBoite_a_propos::Getstyle() { return WS_POPUP | WS_CAPTION | WS_SYSMENU; }

void TBoite_a_propos::Setupwindow() {
  Twindow::Setupwindow();
  SetFocus(hwindow);
}

void TBoite_a_propos::Paint(HDC dc, PAINTSTRUCT&) {
  RECT c{};
  GetClientRect(hwindow, &c);
  FillRect(dc, &c, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0);
  HFONT f = Get_MakeDefaultFont(14);
  HGDIOBJ avant = SelectObject(dc, f);
  // The report's lines end with CR LF; the last has none.
  const std::string rapport = Afficher_la_taille_memoire();
  std::int32_t y = 10;
  // For "ab\r\ncd" (size 6), debut goes 0, 4, 8: the last line sets fin to the size, and the extra
  // 2 ends the loop. An empty report still makes one pass, drawing nothing.
  for (std::size_t debut = 0; debut <= rapport.size();) {
    std::size_t fin = rapport.find("\r\n", debut);
    if (fin == std::string::npos) fin = rapport.size();
    const std::string ligne = rapport.substr(debut, fin - debut);
    TextOutA(dc, 12, y, ligne.c_str(), int(ligne.size()));
    y += 18;
    debut = fin + 2;
  }
  // The font must leave the device context before it is deleted.
  SelectObject(dc, avant);
  DeleteObject(f);
  rozo_point_interro_avec_les_couleurs_de_larc_en_ciel(dc, c.right - 17 - 8, 8);
}

void TBoite_a_propos::WMKeyDown(TMessage& msg) {
  if (msg.WParam == VK_ESCAPE || msg.WParam == VK_RETURN) Closewindow();
}

void TBoite_a_propos::wmclose(TMessage&) { Closewindow(); }

void Installer_la_boite_a_propos() {
  static bool installee = false;
  if (installee) return;
  installee = true;
  Commandes_installees().push_back({kCmdAPropos, kCmdAPropos, [](TDisque_window& w, std::int32_t) {
                                      if (Boite_a_propos != nullptr) {
                                        BringWindowToTop(Boite_a_propos->hwindow);
                                        return;
                                      }
                                      new TBoite_a_propos(Services_de(w).Objet_fenetre());  // freed with its window
                                    }});
}
