// The font panels (see wpanel_fontes.h).
//
//   1. applying a face to the selection
//   2. the TrueType list
//   3. the stroke-font list
//   4. the preview strip

#include "panels/wpanel_fontes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <typeinfo>

#include "files/clavier.h"                  // clavierwindow
#include "foundation/interpolation.h"      // IN_Between_longint_Exp
#include "foundation/pascal_math.h"        // rnd: halves to even
#include "foundation/uregedit.h"           // "Zizire N°15"
#include "foundation/wmain_state.h"        // interface_sombre, libelles_en_majuscules
#include "foundation/wutil_gradient.h"     // destin_gris, destin_noir
#include "framework/disque_window_aide.h"
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/messages_prives.h"
#include "framework/toolbar.h"             // Get_color_degrader_barre
#include "framework/wmain_services.h"      // MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/file_names.h"              // Tlist_fonte
#include "model/tforme_dessin.h"           // Tforme_dessin
#include "model/tforme_textes.h"           // tforme_text, tforme_ligne, TForme_bloc_de_true_type
#include "model/tool_defaults.h"           // ppr.Rec_text
#include "model/wcarac.h"                  // T_Typo_true_Type
#include "panels/panneaux_couleurs.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/controls.h"       // GetScrollPos, SetScrollInfo
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/typographie_services.h"      // the menu hover's TrueType face
#include "view/outils.h"                   // Fenetre_de_la_palette
#include "foundation/echec_signale.h"  // Signaler_l_echec

// Lists the TrueType faces and the stroke fonts in two panels, applies a chosen face to the
// selected texts and draws a sample in a preview strip. A click on a TrueType row goes through
// Appliquer_la_typographie, and the number of elements it changed decides whether the drawing is
// refreshed. The stroke-font list and the strip share ppr.Rec_text.selection_fonte: hovering lends
// it the hovered row for the time of one repaint, a click sets it for good. Each panel puts itself
// in one of these pointers when built and takes itself out when destroyed, so users test them for
// null.
twpanel_police_true_type* wpanel_police_true_type = nullptr;
twpanel_font* wpanel_font = nullptr;
twpanel_preview* wpanel_preview = nullptr;

namespace {
// True implies that the services exist, which is why callers use them without a further test.
bool aide() { return Disque_window_Aide && Disque_window_services() != nullptr; }

// Raises ASCII letters and leaves bytes from 0x80 up as they are, so "Café" becomes "CAFé". The
// cast to unsigned char is needed because toupper is undefined for negative values.
std::string majuscules(std::string s) {
  if (!libelles_en_majuscules) return s;
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 0x80) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void degrade_de_barre(HDC dc, const RECT& rc, bool moitie) {
  const TRect r{rc.left, rc.top, rc.right, rc.bottom};
  for (std::int32_t i = 0; i <= rc.bottom; ++i) {
    COLORREF c = COLORREF(toolbar::Get_color_degrader_barre(i, rc.bottom, &r, 1));
    if (moitie) {
      // Halves each colour channel, with exact halves going to the even number: 201 gives 100 and
      // 203 gives 102.
      auto demi = [](std::int32_t v) { return rnd(double(v) / 2.0); };
      c = RGB(demi(GetRValue(c)), demi(GetGValue(c)), demi(GetBValue(c)));
    }
    HPEN p = CreatePen(PS_SOLID, 1, c);
    HGDIOBJ a = SelectObject(dc, p);
    MoveToEx(dc, 0, i, nullptr);
    LineTo(dc, rc.right, i);
    SelectObject(dc, a);
    DeleteObject(p);
  }
}

// With stylo the pen already selected in dc draws the outline. Without it NULL_PEN is used, and
// the filled area is then one pixel smaller in width and height. The saved pen is null in the
// first case, so nothing is put back.
void rectangle_de(HDC dc, const RECT& r, COLORREF fond, bool stylo) {
  HBRUSH b = CreateSolidBrush(fond);
  HGDIOBJ ab = SelectObject(dc, b);
  HGDIOBJ ap = stylo ? nullptr : SelectObject(dc, GetStockObject(NULL_PEN));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, ab);
  if (ap != nullptr) SelectObject(dc, ap);
  DeleteObject(b);
}

// The row i with i × h < y + s < (i + 1) × h (strict), -1 when none.
std::int32_t ligne_stricte(std::int32_t y, std::int32_t s, std::int32_t h, std::int32_t n) {
  const std::int32_t i = Ligne_sous_le_point(y, s, h);
  // Adds the upper limit: a point below the last row gives -1 and not an index past the end of the
  // list.
  return i >= 0 && i < n ? i : -1;
}
}  // namespace

// ---- 1. applying a face ----------------------------------------------------------------

std::int32_t Appliquer_la_typographie(TCalque* L, const std::string& face) {
  if (L == nullptr) return 0;
  std::int32_t changes = 0;
  for (std::int32_t k = 0; k < L->count_sel(); ++k) {
    TForme* f = L->formindex(k);
    if (f == nullptr) continue;
    // Compares exact types, so each static_cast below is exact as well. Elements of other classes,
    // derived ones included, are left alone and not counted.
    const std::type_info& t = typeid(*f);
    if (t == typeid(TForme_bloc_de_true_type)) {
      static_cast<TForme_bloc_de_true_type*>(f)->Remplacer_ces_typographie(face);
      ++changes;
    } else if (t == typeid(tforme_ligne)) {
      auto* l = static_cast<tforme_ligne*>(f);
      l->fonte = face;
      // Runs after the face is set, so that the line is laid out again with it.
      l->calcul();
      ++changes;
    } else if (t == typeid(tforme_text)) {
      auto* s = static_cast<tforme_text*>(f);
      try {
        const std::int32_t index = L->IndexOf(s);
        // A text that is not found in the layer's list has no place to hand over to a line, so it
        // is skipped and not counted.
        if (index < 0) continue;
        // The line takes over the text's position, wording and colour. The size is multiplied
        // before it is divided, in integers: 18 becomes 24, and 10 becomes 13.
        auto* l = new tforme_ligne(s->left(), s->top(), 0, s->af.raf.texte, face, s->af.raf.taille * 4 / 3, false,
                                   false, false, false, s->couleur_pinceau);
        l->calcul();
        l->deplace(0, 2 * (s->top() - l->top()));
        // The stroke text leaves the layer without being freed by it, so
        // that the line takes its index (and its place in the selection).
        L->list->Extract(s);
        L->atinsert(index, l);
        // Extract has taken s out of the layer, so it is freed here, once the new line is in
        // place.
        delete s;
        ++changes;
      } catch (const std::exception&) {
        // A text that cannot be rebuilt stays as it is, said; the others go on.
        Signaler_l_echec(std::string("Le texte « ") + s->af.raf.texte + " » garde sa fonte");
      }
    } else if (t == typeid(Tforme_dessin)) {
      auto* d = static_cast<Tforme_dessin*>(f);
      // Among drawings, those with a dimension at either end carry text; the others have no face
      // to change.
      if (d->cotation.debut != 0 || d->cotation.fin != 0) {
        // The dimension's texts are written in its scale's font.
        LOGFONTA& police = d->cotation.rec_echelle.logfont;
        // Cuts a face name that is too long for the LOGFONTA field and always ends it with a zero.
        std::snprintf(police.lfFaceName, sizeof police.lfFaceName, "%s", face.c_str());
        d->calcul();
        ++changes;
      }
    }
  }
  return changes;
}

// ---- 2. the TrueType list ----------------------------------------------------------------

int Enum_Fonts_Proc_police_panel(const LOGFONTA* lf, const TEXTMETRICA*, DWORD font_type, LPARAM data) {
  // Keeps the TrueType families and passes over the rest. data is the list being filled, as handed
  // to EnumFontFamiliesA; returning 1 asks for the next family, where 0 would end the enumeration.
  if ((font_type & TRUETYPE_FONTTYPE) != 0 && lf != nullptr)
    reinterpret_cast<metalist*>(data)->insert(new T_Typo_true_Type(lf->lfFaceName, 18));
  return 1;
}

twpanel_police_true_type::twpanel_police_true_type(TWinbase* owner, const char* title) : twpanel(owner) {
  wpanel_police_true_type = this;
  Creer_le_panneau(title);
}

twpanel_police_true_type::~twpanel_police_true_type() {
  list_jeux_true_type.reset();
  // Clears the pointer if it still names this panel, so a panel built later keeps its own
  // registration.
  if (wpanel_police_true_type == this) wpanel_police_true_type = nullptr;
}

std::string twpanel_police_true_type::GetClassName() { return "CorvaPanelTrueType"; }
DWORD twpanel_police_true_type::Getstyle() { return 0x52200000; }

void twpanel_police_true_type::Setupwindow() {
  TRect_Window::Setupwindow();
  // Dropped so that the next use lists the installed fonts afresh for the new window.
  list_jeux_true_type.reset();
}

void twpanel_police_true_type::Enumerer_les_fontes() {
  // The list is built on first use and kept. Painting, counting and clicking each call this first,
  // which is why they use the list without testing it.
  if (list_jeux_true_type != nullptr) return;
  list_jeux_true_type = std::make_unique<metalist>();
  HDC dc = GetDC(hwindow);
  EnumFontFamiliesA(dc, nullptr, Enum_Fonts_Proc_police_panel, LPARAM(list_jeux_true_type.get()));
  ReleaseDC(hwindow, dc);
}

std::int32_t twpanel_police_true_type::Get_nombre_delement() {
  Enumerer_les_fontes();
  return list_jeux_true_type->count();
}

bool twpanel_police_true_type::Cache_Paint(HDC dc) {
  Enumerer_les_fontes();
  const RECT rc = Rectangle_client(hwindow);
  const POINT P = Pointeur_dans(hwindow);
  if (interface_sombre) {
    const TRect r{rc.left, rc.top, rc.right, rc.bottom};
    if (Point_dans(rc, P))
      destin_gris(dc, r, 0xC0C0C0);
    else
      destin_noir(dc, r);
  } else {
    degrade_de_barre(dc, rc, false);
  }
  HFONT f = Avec_quelle_caractere();
  HGDIOBJ af = SelectObject(dc, f);
  // The row pitch comes from the panel font, although each name is then written in its own face.
  // Rows thus keep the same height whatever the face.
  const SIZE ap = Mesure_du_texte(dc, "Ap");
  SelectObject(dc, af);
  DeleteObject(f);
  const std::int32_t h = std::max<std::int32_t>(1, ap.cy), w = ap.cx;
  const std::int32_t s = GetScrollPos(hwindow, SB_VERT);
  SetBkMode(dc, TRANSPARENT);
  TCalque* L = MainWindow_calque_actif();
  TForme* derniere = L != nullptr ? L->last_selection() : nullptr;
  for (std::int32_t b = 0; b < list_jeux_true_type->count(); ++b) {
    auto* item = dynamic_cast<T_Typo_true_Type*>(list_jeux_true_type->at(b));
    if (item == nullptr) continue;
    SetTextColor(dc, RGB(0, 0, 0));
    const std::int32_t y = b * h - s;
    bool courant = false, survole_second = false;
    // With one element selected, the hovered row is highlighted first, and failing that the row of
    // the line's current face. With none or several selected there is no single current face, so
    // hovering alone is shown.
    if (L != nullptr && L->count_sel() == 1) {
      if (Point_dans(RECT{0, y - 3, rc.right, y + h - 4}, P)) {
        rectangle_de(dc, RECT{0, y - 3, rc.right, y + h - 2}, interface_sombre ? 0x606060 : 0x6075F9, true);
      } else if (derniere != nullptr && typeid(*derniere) == typeid(tforme_ligne) &&
                 static_cast<tforme_ligne*>(derniere)->fonte == item->name) {
        courant = true;
        // These literals are COLORREF values, with blue in the high byte and red in the low one:
        // 0x00FFFF is yellow, and the 0xFF0000 used for the text is blue.
        rectangle_de(dc, RECT{0, y, rc.right, y + h - 2}, 0x00FFFF, false);
      }
    } else if (Point_dans(RECT{0, y, rc.right, y + h - 2}, P)) {
      survole_second = true;
      rectangle_de(dc, RECT{0, y - 2, rc.right, y + h - 2}, interface_sombre ? 0xFDE6CF : 0x6075F9, true);
    }
    // Rows well outside the client area are not written. The margin w lets those cut by an edge
    // still appear in part.
    if (y + h - 2 > rc.bottom + w || y < rc.top - w) continue;
    COLORREF tc = courant ? 0xFF0000 : 0x000000;
    if (interface_sombre) tc = survole_second ? 0x606060 : (courant ? 0xFF0000 : 0xFFFFFF);
    SetTextColor(dc, tc);
    HGDIOBJ a = SelectObject(dc, item->une_font);
    Ecrire(dc, 6, y, majuscules(item->name));
    // The font belongs to the list item, so it is deselected and not deleted.
    SelectObject(dc, a);
  }
  return true;
}

// The highlight is worked out from the pointer during the paint, so each move asks for a repaint.
void twpanel_police_true_type::WMMousemove(TMessage&) { Invalidate(); }

void twpanel_police_true_type::WMLBUTTONDOWN(TMessage& msg) {
  if (aide()) {
    Disque_window_services()->is_aide_context(422);
    return;
  }
  Enumerer_les_fontes();
  // At least 1, because the next line divides by it.
  const std::int32_t h = std::max<std::int32_t>(1, Hauteur_dans_la_police("Aj"));
  // With a scroll of 36 and rows of 18 pixels, a click at y = 50 gives 86 / 18, row 4.
  const std::int32_t row = (Point_du_message(msg).y + GetScrollPos(hwindow, SB_VERT)) / h;
  auto* item = row >= 0 ? dynamic_cast<T_Typo_true_Type*>(list_jeux_true_type->at(row)) : nullptr;
  if (item == nullptr) return;
  const std::string face = item->name;
  TCalque* L = MainWindow_calque_actif();
  const std::int32_t changes = Appliquer_la_typographie(L, face);
  // The keyboard window is told of the face even when nothing in the selection could take it.
  if (clavierwindow != nullptr) clavierwindow->Changement_de_true_type(face);
  // Without a change the drawing is not redrawn and no action is recorded under the face's name.
  if (changes == 0 || Disque_window_services() == nullptr) return;
  Disque_window_services()->Invalide_seulement_le_rectangle_de_la_selection(true, true);
  if (tcol_plan* d = Disque_window_services()->wmsg.col_dessin) d->Annul_Action_avec_une_chaine(face, TK_Afficher_le_temps);
  MainWindow_selection_changer();
  Invalidate();
}

// ---- 3. the stroke-font list ---------------------------------------------------------------

namespace {
Tlist_fonte* fontes() { return ppr.Rec_text.list_fonte; }
// A missing list counts as 0 fonts. The loops and row tests are bounded by this count, so they do
// not reach fontes() when it is null.
std::int32_t nombre_de_fontes() { return fontes() != nullptr ? fontes()->Count() : 0; }
}  // namespace

twpanel_font::twpanel_font(TWinbase* owner, const char* title) : twpanel(owner) {
  wpanel_font = this;
  Creer_le_panneau(title);
}

twpanel_font::~twpanel_font() {
  if (wpanel_font == this) wpanel_font = nullptr;
}

void twpanel_font::Setupwindow() {
  twpanel::Setupwindow();
  captured = false;
}

std::int32_t twpanel_font::Get_nombre_delement() { return nombre_de_fontes(); }

// Must give the same pitch as h in Cache_Paint, or clicks would land on another row than the one
// shown.
std::int32_t twpanel_font::Pas() { return Hauteur_dans_la_police("A") + 2; }

bool twpanel_font::Cache_Paint(HDC dc) {
  const RECT rc = Rectangle_client(hwindow);
  degrade_de_barre(dc, rc, captured);
  HFONT f = Avec_quelle_caractere();
  HGDIOBJ af = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  const std::int32_t h = Mesure_du_texte(dc, "A").cy + 2;
  const std::int32_t s = GetScrollPos(hwindow, SB_VERT);
  const POINT P = Pointeur_dans(hwindow);
  const std::int32_t survol = Point_dans(rc, P) ? ligne_stricte(P.y, s, h, nombre_de_fontes()) : -1;
  for (std::int32_t i = 0; i < nombre_de_fontes(); ++i) {
    const std::int32_t bas = (i + 1) * h - s;
    // A row that the bottom edge would cut is left out. With h = 18, no scroll and a client height
    // of 100, the row ending at 90 is drawn and the one ending at 108 is not.
    if (bas < -h || bas > rc.bottom - 1) continue;
    const RECT r{1, i * h - s, rc.right - 1, (i + 1) * h - s - 1};
    // The default font's colour takes precedence over the hover colour when both fall on the same
    // row.
    const bool defaut = i == ppr.Rec_text.selection_fonte;
    if (defaut)
      rectangle_de(dc, r, 0xEC89FF, true);
    else if (i == survol)
      rectangle_de(dc, r, 0xFDE6CF, true);
    // While captured the background is darkened by half, and the rows that are neither hovered nor
    // the default turn a darker blue.
    SetTextColor(dc, (!captured || i == survol || defaut) ? 0xFF0000 : 0x800000);
    Ecrire(dc, 6, i * h - s, majuscules(fontes()->Strings(i)));
  }
  SelectObject(dc, af);
  DeleteObject(f);
  return true;
}

void twpanel_font::WMMousemove(TMessage& msg) {
  twpanel::WMMousemove(msg);
  SetCursor(aide() ? Curseur_du_programme("HELP2_CURSOR") : LoadCursorA(nullptr, IDC_ARROW));
  Invalidate();
  UpdateWindow(hwindow);
  const POINT P = Point_du_message(msg);
  POINT Q = P;
  // WindowFromPoint expects screen coordinates, while the message gives client ones.
  ClientToScreen(hwindow, &Q);
  HWND sous = WindowFromPoint(Q);
  // Over the tool palette the pointer belongs to the palette: the list lets
  // go of it at once.
  if (Disque_window_services() != nullptr && Disque_window_services()->window_outils != nullptr && sous != nullptr &&
      sous == Disque_window_services()->window_outils->Fenetre_de_la_palette()) {
    if (captured) ReleaseCapture();
    captured = false;
    return;
  }
  const RECT rc = Rectangle_client(hwindow);
  // Being inside the rectangle is not enough: another window may lie over the list. The capture is
  // what lets the panel see the pointer leave, since moves outside the window still come here
  // while it lasts.
  if (Point_dans(rc, P) && sous == hwindow) {
    if (!captured) {
      Set_capture();
      captured = true;
    }
  } else if (captured) {
    ReleaseCapture();
    captured = false;
    // The strip repaints with selection_fonte, which again holds the chosen font, so the sample of
    // the hovered one disappears.
    if (wpanel_preview != nullptr) wpanel_preview->Invalidate();
  }
  const std::int32_t i = ligne_stricte(P.y, GetScrollPos(hwindow, SB_VERT), Pas(), nombre_de_fontes());
  // The strip is repainted when the pointer enters another row, not at each move within the same
  // one.
  if (i >= 0 && i != old_index_font) {
    const std::int32_t ancien = ppr.Rec_text.selection_fonte;
    // Lent to the strip for one repaint. UpdateWindow makes it paint at once, before the old value
    // returns; with Invalidate alone it would paint later and show the old font.
    ppr.Rec_text.selection_fonte = i;
    if (wpanel_preview != nullptr && wpanel_preview->hwindow != nullptr) {
      wpanel_preview->Invalidate();
      UpdateWindow(wpanel_preview->hwindow);
    }
    ppr.Rec_text.selection_fonte = ancien;
    old_index_font = i;
  }
  Invalidate();
}

void twpanel_font::WMLBUTTONDOWN(TMessage& msg) {
  if (aide()) {
    Disque_window_services()->is_aide_context(424);
    return;
  }
  const std::int32_t i = ligne_stricte(Point_du_message(msg).y, GetScrollPos(hwindow, SB_VERT), Pas(), nombre_de_fontes());
  // A click on the exact border of two rows or below the last one changes nothing.
  if (i < 0) return;
  ppr.Rec_text.selection_fonte = i;
  if (Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr)
    PostMessageA(Disque_window_services()->Poignee(), WMP_SET_TEXT_ORDER_FONT, WPARAM(i), 0);
  // Stored in the registry as well, so the choice outlasts the running program.
  RegWritePrivateProfileInt("Zizire N°15", "Typographie par défaut", i);
  Invalidate();
}

// ---- 4. the preview strip --------------------------------------------------------------------

std::string Texte_de_l_echantillon(const std::string& nom) {
  // Three names are shortened for the sample, and the others are shown as they are. The comparison
  // is exact, so "cursive script" would stay whole.
  if (nom == "Moloss Heavy") return "Moloss";
  if (nom == "Cursive Script") return "Cursive";
  if (nom == "French Courrier") return "Courrier";
  return nom;
}

namespace {
// The drawing window's menu hover: the face while the strip shows.
void apercu_de_la_true_type(const std::string& face) {
  if (wpanel_preview == nullptr) return;
  // A face is ignored while the strip is not visible. An empty one still goes through, so that a
  // face shown earlier can be cleared even then.
  if (!face.empty() && (wpanel_preview->hwindow == nullptr || !IsWindowVisible(wpanel_preview->hwindow))) return;
  wpanel_preview->Afficher_avec_une_typo_window(face.c_str());
}
}  // namespace

twpanel_preview::twpanel_preview(TWinbase* owner, const char* title) : TMoving_Paint_Capture(owner) {
  wpanel_preview = this;
  // Registers the hover function with the drawing's typography services. The destructor removes it
  // together with the pointer, and leaves both alone if another strip has taken over.
  services_typographiques.apercu_de_la_true_type = apercu_de_la_true_type;
  Create(title);
}

twpanel_preview::~twpanel_preview() {
  if (wpanel_preview == this) {
    wpanel_preview = nullptr;
    services_typographiques.apercu_de_la_true_type = nullptr;
  }
}

std::string twpanel_preview::GetClassName() { return "twpanel_font_preview"; }
DWORD twpanel_preview::Getstyle() { return 0x50000000; }

void twpanel_preview::Afficher_avec_une_typo_window(const char* face) {
  // Copies the name within the size of the field. A null face is stored as an empty one, which
  // brings the strip back to the stroke font.
  std::snprintf(pc_font_window_a_afficher, sizeof pc_font_window_a_afficher, "%s", face != nullptr ? face : "");
  Invalidate();
}

bool twpanel_preview::Cache_Paint(HDC dc) {
  const RECT R = Rectangle_client(hwindow);
  const bool survole = Point_dans(R, Pointeur_dans(hwindow));
  if (!interface_sombre && !survole) {
    degrade_de_barre(dc, R, false);
  } else if (interface_sombre && !survole) {
    destin_noir(dc, TRect{R.left, R.top, R.right, R.bottom});
  } else {
    const COLORREF haut = interface_sombre ? 0x606060 : 0xFFFFFF;
    for (std::int32_t i = 0; i <= R.bottom; ++i) {
      HPEN p = CreatePen(PS_SOLID, 1, IN_Between_longint_Exp(haut, 0xC0C0C0, R.bottom, i));
      HGDIOBJ a = SelectObject(dc, p);
      MoveToEx(dc, 0, i, nullptr);
      LineTo(dc, R.right, i);
      SelectObject(dc, a);
      DeleteObject(p);
    }
  }
  // A TrueType face being hovered takes priority over the stroke font, and its own name serves as
  // the sample.
  if (pc_font_window_a_afficher[0] != 0) {
    HFONT f = CreateFontA(32, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, pc_font_window_a_afficher);
    HGDIOBJ af = SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT);
    Ecrire(dc, 0, 0, pc_font_window_a_afficher);
    SelectObject(dc, af);
    DeleteObject(f);
    return true;
  }
  Tlist_fonte* l = ppr.Rec_text.list_fonte;
  const std::int32_t k = ppr.Rec_text.selection_fonte;
  // With no list or an index outside it, the strip keeps its background alone.
  if (l == nullptr || k < 0 || k >= l->Count()) return true;
  try {
    tforme_text t(0, 0);
    // The effects are switched off one by one so that the sample shows the bare letters, whatever
    // the tool defaults are.
    t.rec_relief.activer = 0;
    t.rec_ombre.activer = 0;
    t.rec_hachure.activer_uno = t.rec_hachure.activer_dos = 0;
    t.rec_gradian.activer = 0;
    t.rec_outline.activer = 0;
    t.brush1.lbColor = interface_sombre ? RGB(255, 255, 255) : RGB(0, 0, 0);
    // The stroke fonts' glyphs are single strokes (each a contour that goes
    // out and back along itself): they enclose no area, so a fill alone
    // shows none of them, and the progressive line a new text may take from
    // the tool defaults drew only the letters of one stroke ("Simplex"
    // showed S, l and e). The sample is outlined one pixel wide (15 twips
    // at the strip's scale) in its fill colour, at a constant width.
    t.epaisseur = t.epaisseur_went = 15;
    t.couleur_pinceau = t.brush1.lbColor;
    t.epaisseur_seconde = 0;
    t.avec_bordure = false;
    t.col_degra.reset();
    t.af.raf.taille = 24;
    t.af.raf.pourcent = 100;
    t.af.raf.x = t.af.raf.y = 0;
    t.af.nom = l->Strings(k);
    // The font is looked up under its full name, while the text drawn may be shorter: "French
    // Courrier" shows "Courrier" in that font.
    t.af.raf.texte = Texte_de_l_echantillon(l->Strings(k));
    // Must follow the settings above, because the width read next comes from this layout.
    t.calcul();
    // Twips to pixels at the screen's resolution (MM_TWIPS then MM_TEXT).
    const std::int32_t dpi = std::max(1, GetDeviceCaps(dc, LOGPIXELSX));
    const std::int32_t largeur = (t.right() - t.left()) * dpi / 1440;
    // Centres in pixels and then converts back to twips, 1440 to the inch. At 96 dpi a sample of
    // 2880 twips is 192 pixels wide; in a strip of 300 it starts at pixel 54, or 810 twips.
    const std::int32_t x = (R.right - largeur) / 2 * 1440 / dpi;
    t.deplace(x, (R.bottom - R.top) / 2 + 360);
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    // Covers practically the whole integer range, so that no part of the sample is clipped away by
    // this rectangle.
    TRect clip{-2147483647, -2147483647, 2147483647, 2147483647};
    t.rozo(nullptr, dc, &g, &clip, 15.0f, false, t.couleur_pinceau);
  } catch (const std::exception&) {
    // The sample is only a picture: a font that cannot be laid out shows none.
  }
  return true;
}
