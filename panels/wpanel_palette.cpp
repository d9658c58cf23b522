// The used-colour panel (see wpanel_palette.h).

#include "panels/wpanel_palette.h"

#include <algorithm>

#include "foundation/unity.h"              // Convertir_cette_couleur_en_cmjn_ascii
#include "foundation/wmain_state.h"        // interface_sombre
#include "foundation/wutil_gradient.h"     // dessin_cyan
#include "framework/disque_window_aide.h"
#include "framework/help_pages.h"          // Aide_context
#include "framework/status_line.h"
#include "framework/wmain_services.h"      // MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/wformes.h"
#include "panels/panneaux_couleurs.h"
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"       // GetScrollPos, SetScrollInfo
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

twpanel_palette_only_color_used* wpanel_palette_only_color_used = nullptr;

std::vector<COLORREF> Couleurs_du_calque(TCalque* c) {
  std::vector<COLORREF> r;
  if (c == nullptr) return r;
  for (std::int32_t i = 0; i < c->count(); ++i) {
    auto* f = dynamic_cast<TForme*>(c->at(i));
    if (f == nullptr) continue;
    Ajouter_une_couleur(r, f->brush1.lbColor);
    if (f->epaisseur != 0) Ajouter_une_couleur(r, f->couleur_pinceau);
  }
  return r;
}

twpanel_palette_only_color_used::twpanel_palette_only_color_used(TWinbase* owner, const char* title) : twpanel(owner) {
  wpanel_palette_only_color_used = this;
  Creer_le_panneau(title);
}

twpanel_palette_only_color_used::~twpanel_palette_only_color_used() {
  if (wpanel_palette_only_color_used == this) wpanel_palette_only_color_used = nullptr;
}

std::string twpanel_palette_only_color_used::GetClassName() { return "Corvapalette"; }
DWORD twpanel_palette_only_color_used::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL; }

HFONT twpanel_palette_only_color_used::Avec_quelle_caractere() {
  return Police_du_panneau("Default font size", 17, 6, FW_BOLD);
}

void twpanel_palette_only_color_used::Regler_lascensseur() {
  if (hwindow == nullptr || !IsWindowVisible(hwindow)) return;
  Lecture_du_fichier_calque();
  twpanel::Regler_lascensseur();
}

void twpanel_palette_only_color_used::Lecture_du_fichier_calque() {
  List_palette.clear();
  List_palette = Couleurs_du_calque(MainWindow_calque_actif());
}

std::int32_t twpanel_palette_only_color_used::Get_nombre_delement() { return std::int32_t(List_palette.size()); }

std::int32_t twpanel_palette_only_color_used::Text_out_color(HDC dc, std::int32_t x, const std::string& texte,
                                                             std::int32_t y) {
  std::int32_t l = 0;
  for (char ch : texte) {
    COLORREF c = interface_sombre ? RGB(255, 255, 255) : RGB(0, 0, 0);
    if (ch == 'M') c = RGB(255, 0, 0);
    if (ch == 'C') c = RGB(0, 0, 255);
    if (ch == 'J') c = RGB(255, 255, 0);
    SetTextColor(dc, c);
    const std::string un(1, ch);
    Ecrire(dc, x, y + 1, un);
    l = Mesure_du_texte(dc, un).cx;
    x += l;
  }
  return l;
}

bool twpanel_palette_only_color_used::Cache_Paint(HDC dc) {
  const RECT rc = Rectangle_client(hwindow);
  SetBkMode(dc, TRANSPARENT);
  if (interface_sombre) {
    HPEN p = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HGDIOBJ ap = SelectObject(dc, p), ab = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, 0, 0, rc.right + 1, rc.bottom + 1);
    SelectObject(dc, ap);
    SelectObject(dc, ab);
    DeleteObject(p);
  } else {
    TMessage m{};
    const POINT q = Pointeur_dans(hwindow);
    dessin_cyan(dc, TRect{rc.left, rc.top, rc.right, rc.bottom}, Point_dans(rc, q) ? 1.15 : 1.0);
    (void)m;
  }
  TCalque* c = MainWindow_calque_actif();
  if (!List_palette.empty() && c != nullptr) {
    HFONT f = Avec_quelle_caractere();
    HGDIOBJ af = SelectObject(dc, f);
    const std::int32_t H = Mesure_du_texte(dc, "A").cy;
    const std::int32_t P = H + 6;
    taille_dun_caractere = P;
    const std::int32_t S = GetScrollPos(hwindow, SB_VERT);
    const std::int32_t m = std::min(256, c->count_sel() - 1);
    const COLORREF fond = interface_sombre ? RGB(0, 0, 0) : RGB(255, 255, 255);
    for (std::size_t i = 0; i < List_palette.size(); ++i) {
      const COLORREF col = List_palette[i];
      const std::int32_t y = std::int32_t(i) * P - S;
      const COLORREF bord = col == fond ? (interface_sombre ? RGB(255, 255, 255) : RGB(0, 0, 0)) : col;
      HBRUSH b = CreateSolidBrush(col);
      HPEN p = CreatePen(PS_SOLID, 1, bord);
      HGDIOBJ ab = SelectObject(dc, b), ap = SelectObject(dc, p);
      Rectangle(dc, -1, y, 32, y + P);
      SelectObject(dc, ab);
      SelectObject(dc, ap);
      DeleteObject(b);
      DeleteObject(p);
      char cmjn[64] = {};
      Convertir_cette_couleur_en_cmjn_ascii(col, cmjn);
      Text_out_color(dc, 38, cmjn, y);
      for (std::int32_t k = 0; k <= m; ++k) {
        auto* e = dynamic_cast<TForme*>(c->formindex(k));
        if (e == nullptr) continue;
        if (e->brush1.lbColor == col || (e->epaisseur != 0 && e->couleur_pinceau == col)) {
          HGDIOBJ p0 = SelectObject(dc, GetStockObject(BLACK_PEN)), b0 = SelectObject(dc, GetStockObject(WHITE_BRUSH));
          Ellipse(dc, 3, y + 2, 28, y + 26);
          SelectObject(dc, p0);
          SelectObject(dc, b0);
          break;
        }
      }
    }
    SelectObject(dc, af);
    DeleteObject(f);
  }
  HGDIOBJ ab = SelectObject(dc, GetStockObject(NULL_BRUSH));
  HPEN p = CreatePen(PS_SOLID, 1, interface_sombre ? RGB(255, 255, 255) : RGB(0, 0, 0));
  HGDIOBJ ap = SelectObject(dc, p);
  if (interface_sombre)
    Rectangle(dc, -1, 0, rc.right, rc.bottom);
  else
    Rectangle(dc, -1, -1, rc.right + 1, rc.bottom + 1);
  SelectObject(dc, ap);
  SelectObject(dc, ab);
  DeleteObject(p);
  return true;
}

std::int32_t twpanel_palette_only_color_used::ligne(std::int32_t y) {
  if (taille_dun_caractere <= 0) return -1;
  const std::int32_t i = (GetScrollPos(hwindow, SB_VERT) + y) / taille_dun_caractere;
  return i >= 0 && i < std::int32_t(List_palette.size()) ? i : -1;
}

void twpanel_palette_only_color_used::WMMousemove(TMessage& msg) {
  twpanel::WMMousemove(msg);
  if (Disque_window_Aide && Disque_window_services() != nullptr) {
    Curseur_de_classe(hwindow, "HELP2_CURSOR");
    return;
  }
  if (taille_dun_caractere == 0) return;
  Curseur_de_classe(hwindow, nullptr);
  if (ligne(Point_du_message(msg).y) >= 0)
    if (TWinbase* s = Unit_status::Objet()) s->Invalidate();
}

void twpanel_palette_only_color_used::selectionner(TMessage& msg, bool pinceau) {
  if (taille_dun_caractere == 0 || Disque_window_services() == nullptr) return;
  const std::int32_t i = ligne(Point_du_message(msg).y);
  TCalque* c = MainWindow_calque_actif();
  if (i >= 0 && c != nullptr) {
    Disque_window_services()->Invalide_une_fenetre_supplementaire(0);
    c->vide_selection();
    const COLORREF col = List_palette[std::size_t(i)];
    for (std::int32_t k = 0; k < c->count(); ++k) {
      auto* f = dynamic_cast<TForme*>(c->at(k));
      if (f == nullptr) continue;
      if (pinceau ? f->couleur_pinceau == col : f->brush1.lbColor == col) {
        if (pinceau)
          c->addindex(k);
        else
          c->Ajoute_un_index(k);
      }
    }
  } else if (i >= 0) {
    return;
  }
  if (tcol_plan* d = Disque_window_services()->wmsg.col_dessin) d->cherche_le_cadre();
  Disque_window_services()->Invalide_une_fenetre_supplementaire(-1);
  MainWindow_selection_changer();
}

void twpanel_palette_only_color_used::WMLBUTTONDOWN(TMessage& msg) {
  if (Disque_window_Aide && Disque_window_services() != nullptr) {
    Disque_window_services()->is_aide_context(408);
    return;
  }
  selectionner(msg, false);
}

void twpanel_palette_only_color_used::WMRButtonDown(TMessage& msg) {
  if (Disque_window_Aide && Disque_window_services() != nullptr) {
    Aide_context(408);
    return;
  }
  selectionner(msg, true);
}
