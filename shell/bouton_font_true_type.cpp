// The typography button: label, busy indicator, clicks and its menus.
#include "shell/bouton_font_true_type.h"

#include <typeinfo>

#include "bitmap/forme_bitmap.h"          // Tforme_TBitMap
#include "foundation/disque_window_handle.h"
#include "foundation/kv_ini.h"            // Global_ini_Write_boolean_preference
#include "framework/plume_et_brosse.h"    // avec_plume_et_brosse, segment
#include "foundation/taille_doc_state.h"  // Rec_Taille_doc_partage: the document frame
#include "foundation/trec_pref.h"
#include "foundation/u_two_trans.h"       // Get_Cpu_Count
#include "foundation/unity.h"             // thousands separators
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"       // interface_sombre
#include "foundation/wutil_draw.h"       // text_out_find
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h"
#include "foundation/wutil_menu.h"        // wutil::SetMenuItemBitmaps, Image_de_menu_du_programme
#include "framework/disque_window_aide.h"
#include "framework/help_pages.h"        // Aide_context
#include "framework/lec_color.h"          // liste_couleurs_nommees
#include "framework/occupation.h"         // services_d_occupation
#include "framework/status_line.h"
#include "framework/wmain_services.h"
#include "model/bulles_approximation.h"
#include "model/calque.h"
#include "model/tforme_color.h"           // brosse_courante
#include "platform/vcl/graphics.h"        // TBitmap
#include "model/col_plan.h"
#include "model/document_de_la_fenetre.h"  // Disque_window_dessin
#include "model/tforme_buffer.h"
#include "model/tforme_dessin.h"
#include "model/tforme_textes.h"
#include "model/wformes2.h"
#include "model/wformes2_bicubic.h"
#include "panels/panneaux_images.h"      // Peindre_une_image, the panels' pictures
#include "platform/gdi/gdi.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadStringA
#include "platform/win/win.h"
#include "shell/barre_enfants.h"          // Police_des_largeurs
#include "shell/lectures_typographiques.h"  // the font menus
#include "shell/positionnement.h"         // Positionnement_panel
#include "view/anime_mouvement.h"         // T_ANIME_MOUVEMENT
#include "view/calques_en_bandes.h"       // fond_arc_en_ciel_du_rendu
#include "view/disque_window.h"           // Disque_window: its page frame
#include "view/outil_window_bitmap.h"     // window_bitmap: the paint window
#include "view/satellite_window.h"        // Enregistrer_les_images_de_la_feuille
#include "view/outil_fleche_etat.h"       // options_outil_fleche
#include "view/typographie_services.h"    // redessiner_le_bouton_typographique
#include "view/wpreview.h"                // WPreview_window

// The one live button, or null. The constructor sets it after Create and the destructor clears it.
// The service functions installed below read it at call time, so they do nothing once the button
// is gone.
TBouton_font_true_type* Bouton_font_true_type = nullptr;
// Flipped by menu command 105 and stored under preference 2329, the same number
// Lire_les_options_du_bouton_typographique reads at start-up; keep the two in step.
bool afficher_tous_les_points_de_controle = false;
// Flipped by command 116. It is stored as 1 or 0, and the start-up reading takes exactly 1 as
// true.
bool detecter_la_largeur_des_traits = false;

namespace {

// In pixels. Adapter_sa_position forces this width on every placement, so labels have about 44
// pixels and the painting code steps through smaller fonts to fit.
constexpr std::int32_t kLargeurDuBouton = 44;
// Help context opened by a left or right click while the help window is there, in place of the
// click's usual action.
constexpr std::uint16_t kAideBouton = 4021;

// Compares the exact dynamic type: an object of a derived class answers false, and so does null.
// The if-chains below rely on it to tell a plain group from an interpolation or a symmetry, where
// a dynamic_cast alone would accept a derived class too.
bool est(TForme* f, const std::type_info& t) { return f != nullptr && typeid(*f) == t; }

// Null when there is no active layer, when nothing is selected and when two or more elements are.
// Callers therefore treat "several" like "none" unless they look at count_sel() themselves.
TForme* seul_selectionne() {
  TCalque* c = MainWindow_calque_actif();
  return c != nullptr && c->count_sel() == 1 ? c->formindex(0) : nullptr;
}

// The caller owns the font: it must select another font into the device context before
// DeleteObject. MakeDefaultFont fills the whole record first, so the face has to be written after
// it; snprintf cuts a name too long for lfFaceName and still ends it with a zero.
HFONT police(const char* face, std::int32_t hauteur) {
  LOGFONTA lf{};
  MakeDefaultFont(lf, hauteur);
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face);
  return CreateFontIndirectA(&lf);
}

// The option that picks "Arial Narrow" over "Calibri" for the label, and decides which tick
// pictures and which name entry the pop-up gets.
bool varlen() { return trec_pref.bool_Options_a_varlen_cochers_par_default != 0; }

// ---- the pictures of the pop-up's ticks (16 x 16)

// A tick mark in the colour.
void coche(HDC dc, COLORREF c) {
  // Two strokes, from (3,8) down to (6,12) and up to (13,3), inside the 16 x 16 picture. The old
  // pen goes back before DeleteObject, as GDI does not delete a pen still selected in a device
  // context.
  HPEN p = CreatePen(PS_SOLID, 2, c);
  HGDIOBJ a = SelectObject(dc, p);
  MoveToEx(dc, 3, 8, nullptr);
  LineTo(dc, 6, 12);
  LineTo(dc, 13, 3);
  SelectObject(dc, a);
  DeleteObject(p);
}
// The page frame: a sheet, framed in the colour when the frame shows.
HBITMAP feuille(bool cadre, COLORREF couleur) {
  // The sheet covers columns 3 to 12 and rows 1 to 14, since Rectangle leaves out its right and
  // bottom edges. The coloured frame sits 2 pixels inside it on each side, and is drawn with
  // NULL_BRUSH so that it does not fill over the white of the sheet.
  return Peindre_une_image(16, 16, [cadre, couleur](HDC dc) {
    avec_plume_et_brosse(dc, RGB(128, 128, 128), 1, RGB(255, 255, 255), true, [&] { Rectangle(dc, 3, 1, 13, 15); });
    if (!cadre) return;
    HPEN p = CreatePen(PS_SOLID, 1, couleur);
    HGDIOBJ a = SelectObject(dc, p), b = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 5, 3, 11, 13);
    SelectObject(dc, a);
    SelectObject(dc, b);
    DeleteObject(p);
  });
}
// A guide (dashed vertical line) with what it pulls: a node, a border or a
// picture; grey when the option is off.
enum class Attire { noeud, bordure, image };
HBITMAP guide(Attire quoi, bool actif) {
  return Peindre_une_image(16, 16, [quoi, actif](HDC dc) {
    const COLORREF c = actif ? RGB(0, 0, 255) : RGB(160, 160, 160);
    // Dotted pens need a width of 1; GDI draws a wider one as a solid line.
    HPEN p = CreatePen(PS_DOT, 1, c);
    HGDIOBJ a = SelectObject(dc, p);
    segment(dc, 4, 0, 4, 16);
    SelectObject(dc, a);
    DeleteObject(p);
    const COLORREF f = actif ? RGB(255, 128, 0) : RGB(200, 200, 200);
    HBRUSH b = CreateSolidBrush(f);
    // The right and bottom edges are excluded: a node is a 5 x 5 square, a border a 9 x 10
    // outline, a picture a 9 x 8 block. All start to the right of the guide at x = 4, so the line
    // stays visible.
    RECT r = quoi == Attire::noeud ? RECT{6, 6, 11, 11} : quoi == Attire::bordure ? RECT{5, 3, 14, 13} : RECT{6, 4, 15, 12};
    if (quoi == Attire::bordure)
      FrameRect(dc, &r, b);
    else
      FillRect(dc, &r, b);
    DeleteObject(b);
  });
}
// A box, ticked or empty.
HBITMAP case_a_cocher(bool cochee) {
  return Peindre_une_image(16, 16, [cochee](HDC dc) {
    // The box comes first and the tick over it, because the box is filled with white and would
    // otherwise cover the tick.
    avec_plume_et_brosse(dc, RGB(64, 64, 64), 1, RGB(255, 255, 255), true, [&] { Rectangle(dc, 1, 1, 15, 15); });
    if (cochee) coche(dc, RGB(0, 128, 0));
  });
}

void Enregistrer_les_images_du_menu() {
  // The initialiser of a static runs once per process, so opening the menu again registers nothing
  // twice. Each "#number" is the text form of the picture number that Montrer_le_menu_popup later
  // asks for; a new picture needs both places changed.
  static const bool fait = [] {
    using platform::register_bitmap_painter;
    register_bitmap_painter("#9610", [] { return feuille(true, RGB(0, 0, 255)); });
    register_bitmap_painter("#10994", [] { return feuille(true, RGB(0, 160, 0)); });
    register_bitmap_painter("#10092", [] { return guide(Attire::noeud, false); });
    register_bitmap_painter("#10044", [] { return guide(Attire::bordure, true); });
    register_bitmap_painter("#9494", [] { return guide(Attire::image, true); });
    register_bitmap_painter("#147", [] { return case_a_cocher(false); });
    register_bitmap_painter("#148", [] { return case_a_cocher(false); });
    register_bitmap_painter("#149", [] { return case_a_cocher(true); });
    Enregistrer_les_images_de_la_feuille();  // 9612, the sheet without its frame
    Enregistrer_les_images_des_panneaux();   // 10065
    return true;
  }();
  (void)fait;
}

// The tick shared by the items that have no ticked picture of their own.
HBITMAP coche_partagee() {
  // Made at the first call and never deleted: a menu does not own its check-mark bitmaps, and the
  // pop-up is rebuilt at each opening, so the same handle serves them all.
  static const HBITMAP b = Peindre_une_image(16, 16, [](HDC dc) { coche(dc, RGB(0, 0, 0)); });
  return b;
}

// The item's two check-mark pictures (the program's, kept while it runs).
void images_de_l_item(HMENU m, UINT item, UINT flags, HBITMAP sans, HBITMAP avec_coche) {
  // `sans` shows while the item is unticked, `avec_coche` while it is ticked. With neither picture
  // the item is left alone and keeps the system's own tick. `flags` says whether `item` is a
  // command or a position.
  if (sans != nullptr || avec_coche != nullptr) wutil::SetMenuItemBitmaps(m, item, flags, sans, avec_coche);
}

// The picture paint window is open and shown.
bool peinture_visible() {
  // The order of the tests matters: the object may be missing, or exist without a window handle,
  // before its visibility can be asked.
  return window_bitmap != nullptr && window_bitmap->hwindow != nullptr && IsWindowVisible(window_bitmap->hwindow);
}

// Whether the page frame is hidden: the drawing window's own copy decides
// what the page shows, the shared record when there is no drawing window.
bool cadre_cache() {
  // Command 102 writes both copies, so the tick in the menu and the page agree whichever copy
  // answers here.
  if (TDisque_window* w = Disque_window) return w->rec_Taille_doc.check_ne_pas_afficher_le_cadre != 0;
  return Rec_Taille_doc_partage.check_ne_pas_afficher_le_cadre != 0;
}

void ecrire_1_0(const char* section, const char* cle, bool v) { RegWritePrivateProfileInt(section, cle, v ? 1 : 0); }

std::string milliers(std::int64_t n) { return Convertir_cette_string_en_string_num_separer_par_des_points(std::to_string(n)); }

// Draws `t` centred when it fits, else in the smaller fallbacks.
void libelle(HDC dc, const TRect& r, const std::string& t) {
  // Measured with the font the caller has selected (height 26 in Cache_Paint). The positions count
  // from 0, so `r` has to be a client rectangle starting at (0,0).
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  const std::int32_t w = r.right - r.left, h = r.bottom - r.top;
  if (s.cx <= w) {
    TextOutA(dc, (w - s.cx) / 2, (h - s.cy) / 2, t.c_str(), int(t.size()));
    return;
  }
  // Too wide: height 18 in another colour, then height 16. The new text colour stays set in the
  // device context after the return; only the font is put back.
  HFONT f18 = police("Arial Narrow", 18);
  HGDIOBJ a = SelectObject(dc, f18);
  SetTextColor(dc, interface_sombre ? 0x6075F9 : 0x008000);
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  if (s.cx <= w) {
    TextOutA(dc, (w - s.cx) / 2, (h - s.cy) / 2, t.c_str(), int(t.size()));
  } else {
    HFONT f16 = police("Arial Narrow", 16);
    SelectObject(dc, f16);
    GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
    // The last font is used whether the text fits or not. A text of 50 pixels in a width of 44
    // gives x = -3, so it loses the same amount at both ends.
    const std::int32_t x = (w - s.cx) / 2, y = (h - s.cy) / 2;
    TextOutA(dc, x, y, t.c_str(), int(t.size()));
    // Among the labels, "git" occurs only in "Digit"; for any other text there is nothing to find.
    text_out_find(dc, x, y, t, "git", 0x6075F9);
    // Each font leaves the device context before it is deleted: f18 replaces f16 here, then the
    // caller's font replaces f18.
    SelectObject(dc, f18);
    DeleteObject(f16);
  }
  SelectObject(dc, a);
  DeleteObject(f18);
}

}  // namespace

// Reads back what Option stores when a menu entry is chosen. Sections, keys and preference numbers
// must match the ones written there, or a choice is lost at the next start.
void Lire_les_options_du_bouton_typographique() {
  options_outil_fleche.recherche_multi_calques = Global_ini_read_boolean("&", "Activer la recherche Multi-Calques", false);
  detecter_la_largeur_des_traits = RegGetPrivateProfileInt("&", "Afficher les épaisseurs avec la souris", 0) == 1;
  // 0 means the animation of pictures is off, which is also the default; command 103 switches
  // between 0 and 25.
  nombre_d_intervales_de_progression = RegGetPrivateProfileInt("Attributs", "Nombre d'intervales de progression", 0);
  afficher_tous_les_points_de_controle = Global_ini_read_boolean("Préférence", 2329, "Non");
  Lire_les_reglages_des_bulles();
}

// ---- the window ------------------------------------------------------------------------

TBouton_font_true_type::TBouton_font_true_type(TWinbase* barre) : TBouton_Paint(barre) {
  Lire_les_options_du_bouton_typographique();
  Create("Zorid_True_Type");
  Bouton_font_true_type = this;
  // Timer 1 ticks twice a second while the fonts are read in the background; WMtimer stops it once
  // the reader has finished.
  Set_Timer(1, 500);
  // The services go through the global and capture no `this`: a call arriving after the button is
  // destroyed finds null and does nothing, where a captured pointer would dangle.
  services_d_occupation.occuper = [](COLORREF c) {
    if (Bouton_font_true_type != nullptr) Bouton_font_true_type->occuper(c);
  };
  services_d_occupation.libre = [] {
    if (Bouton_font_true_type != nullptr) Bouton_font_true_type->libre();
  };
  // The handle is tested as well as the button, because InvalidateRect with a null window repaints
  // every window on the screen.
  redessiner_le_bouton_typographique = [] {
    if (Bouton_font_true_type != nullptr && Bouton_font_true_type->hwindow != nullptr)
      InvalidateRect(Bouton_font_true_type->hwindow, nullptr, FALSE);
  };
  fenetre_du_bouton_typographique = []() -> HWND {
    return Bouton_font_true_type != nullptr ? Bouton_font_true_type->hwindow : nullptr;
  };
}

TBouton_font_true_type::~TBouton_font_true_type() {
  // Only the button the global names takes its services away. If another one has been built since,
  // the global and the services are already the newer button's and must survive this destructor.
  if (Bouton_font_true_type == this) {
    Bouton_font_true_type = nullptr;
    services_d_occupation = {};
    redessiner_le_bouton_typographique = nullptr;
    fenetre_du_bouton_typographique = nullptr;
  }
}

void TBouton_font_true_type::WMtimer(TMessage& msg) {
  if (msg.WParam != 1) return;
  // While reading goes on, each tick shows the current index and face, such as "12 Arial", and
  // leaves the timer running for the next one.
  if (!Lecteur_true_type_fini()) {
    // The reader works in the background: the panel follows its faces.
    std::int32_t i = 0;
    std::string face;
    if (Positionnement_panel != nullptr && Face_en_lecture(i, face))
      Positionnement_panel->Afficher_une_chaine_de_caractere(std::to_string(i) + " " + face);
    return;
  }
  // Reading is over: the timer is stopped first, so the total is shown once. The list may still be
  // null, and then no total appears.
  Kill_timer(1);
  if (Positionnement_panel != nullptr)
    if (auto l = Liste_des_true_types())
      Positionnement_panel->Afficher_une_chaine_de_caractere(std::to_string(l->typos.size()) + " True-Types");
}

void TBouton_font_true_type::Adapter_sa_position() {
  // Keeps the button at the left edge of the bar with the bar's full client height; to be called
  // again whenever the bar changes size. Without a parent window there is nothing to measure.
  if (parent == nullptr || parent->hwindow == nullptr) return;
  TRect c{0, 0, 0, 0};
  GetClientRect(parent->hwindow, &c);
  MoveWindow(hwindow, 0, 0, kLargeurDuBouton, c.bottom, TRUE);
}

std::string TBouton_font_true_type::GetClassName() { return "Zorid_Rozo_True_type_Button"; }

DWORD TBouton_font_true_type::Getstyle() { return WS_CHILD | WS_VISIBLE; }

// Paints "Buzy" straight on the window instead of invalidating it, since a long operation does not
// return to the message loop that would deliver a paint message. Nothing is kept: the next normal
// paint, forced by libre(), wipes it.
void TBouton_font_true_type::occuper(COLORREF couleur) {
  // Without this test GetDC would receive a null window and return the whole screen's device
  // context.
  if (hwindow == nullptr) return;
  HDC dc = GetDC(hwindow);
  TRect r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  SetBkMode(dc, TRANSPARENT);
  // Colours are written blue-green-red, so 0x00FFFF is yellow text, here on the black ground. With
  // the option on, the text takes the caller's colour; pure blue (0xFF0000) gets the cyan ground
  // because it would vanish on the blue one. With the option off, `couleur` is ignored and the
  // text keeps the device context's default colour.
  if (couleur == 0) {
    SetTextColor(dc, 0x00FFFF);
    destin_noir(dc, r);
  } else if (trec_pref.bool_Options_a_zorid_cochers_par_default != 0) {
    SetTextColor(dc, couleur);
    if (couleur == 0xFF0000)
      dessin_cyan(dc, r, 1.0);
    else
      dessin_bleu(dc, r, 1.0, 0xFF0000);
  } else {
    dessin_jaune(dc, r);
  }
  // A shared font of the lower bar, deleted at exit by its owner: it is selected out again below
  // but must not be deleted here.
  HGDIOBJ a = SelectObject(dc, Police_des_largeurs());
  const std::string t = "Buzy";
  SIZE s{0, 0};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  TextOutA(dc, (r.right - s.cx) / 2, (r.bottom - s.cy) / 2, t.c_str(), int(t.size()));
  SelectObject(dc, a);
  ReleaseDC(hwindow, dc);
}

void TBouton_font_true_type::libre() {
  if (hwindow == nullptr) return;
  // InvalidateRect alone would wait for the message loop; UpdateWindow paints now, so "Buzy" goes
  // as soon as the work ends.
  InvalidateRect(hwindow, nullptr, FALSE);
  UpdateWindow(hwindow);
}

std::string TBouton_font_true_type::Libelle_de_la_selection() {
  TCalque* c = MainWindow_calque_actif();
  if (c == nullptr) return {};
  // Three selected elements give "3"; none selected in a layer of 120 gives "#120"; a single one
  // gives the short code of its type below. The text is empty without an active layer or for a
  // type with no code.
  const std::int32_t n = c->count_sel();
  if (n >= 2) return std::to_string(n);
  if (n == 0) return "#" + std::to_string(c->count());
  TForme* f = c->formindex(0);
  if (f == nullptr) return {};
  // The first test that holds wins: a drawing carrying a dimension shows "Cota" even when it is
  // also a circle, and a circle is tested before a diameter.
  if (auto* d = dynamic_cast<Tforme_dessin*>(f); d != nullptr && est(f, typeid(Tforme_dessin))) {
    if (d->cotation.debut != 0 || d->cotation.fin != 0) return "Cota";
    if (d->test_si_cercle_ou_disque()) return "ø";
    if (d->is_un_diametre()) return "Diam";
    return "D";
  }
  if (est(f, typeid(tforme_buffer))) return "Tr";
  if (est(f, typeid(tforme_text))) return "A";
  if (est(f, typeid(TForme_bloc_de_true_type))) return "B";
  if (est(f, typeid(tforme_little_texte))) return "L";
  if (est(f, typeid(Tforme_indice))) return "Ind";
  if (est(f, typeid(tforme_axe_repere))) return "X";
  if (est(f, typeid(tforme_ligne))) return "T";
  if (est(f, typeid(tforme_bicubic))) return "S";
  if (est(f, typeid(tforme_symetrie_verticale))) return "V";
  if (est(f, typeid(tforme_symetrie_horizontale))) return "H";
  if (est(f, typeid(tforme_groupe))) return "G";
  if (est(f, typeid(tforme_Interpolation))) return "i";
  if (est(f, typeid(Tforme_TBitMap))) return "Pix";
  // Asked last, so that every type with a code of its own keeps it.
  if (f->Is_a_digit_kind_forme()) return "Digit";
  return {};
}

bool TBouton_font_true_type::Cache_Paint(HDC dc) {
  try {
    TRect r{0, 0, 0, 0};
    // The ground is painted before the layer is looked up, so the button is still filled when
    // there is no drawing. The answer is true on every path, including after an exception.
    GetClientRect(hwindow, &r);
    if (interface_sombre)
      destin_noir(dc, r);
    else
      dessin_cyan(dc, r, 1.0);
    TCalque* c = MainWindow_calque_actif();
    if (c == nullptr) return true;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, interface_sombre ? 0xFFFF00 : 0xFF0000);
    // f26 stays the base font of the whole paint: each smaller font is selected over it and
    // replaced by it before being deleted, and `ancien` goes back last.
    HFONT f26 = police(varlen() ? "Arial Narrow" : "Calibri", 26);
    HGDIOBJ ancien = SelectObject(dc, f26);
    const std::string t = Libelle_de_la_selection();
    if (c->count_sel() == 0) {
      const std::int32_t n = c->count();
      // Colours are blue-green-red: an empty layer is red on either ground. From 1 to 9 elements
      // the text is yellow on the dark ground and black on the light one; from 10 on, cyan and
      // blue.
      SetTextColor(dc, n == 0 ? 0x0000FF : n < 10 ? (interface_sombre ? 0x00FFFF : 0x000000)
                                                  : (interface_sombre ? 0xFFFF00 : 0xFF0000));
      HFONT f16 = police(varlen() ? "Arial Narrow" : "Calibri", 16);
      SelectObject(dc, f16);
      SIZE s{0, 0};
      GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
      if (s.cx <= r.right) {
        TextOutA(dc, (r.right - s.cx) / 2, (r.bottom - s.cy) / 2, t.c_str(), int(t.size()));
      } else {
        // The count is too wide at height 16: it is tried at height 10, then without its "#", so
        // "#1234567" becomes "1234567". `t` holds at least "#" and a digit in this branch, so
        // substr(1) is valid.
        HFONT f10 = police("Arial Narrow", 10);
        SelectObject(dc, f10);
        std::string u = t;
        GetTextExtentPoint32A(dc, u.c_str(), int(u.size()), &s);
        if (s.cx > r.right) {
          u = t.substr(1);
          GetTextExtentPoint32A(dc, u.c_str(), int(u.size()), &s);
        }
        // A number that still does not fit is not drawn at all, since one cut at its edges would
        // read as another number.
        if (s.cx <= r.right) TextOutA(dc, (r.right - s.cx) / 2, (r.bottom - s.cy) / 2, u.c_str(), int(u.size()));
        SelectObject(dc, f16);
        DeleteObject(f10);
      }
      SelectObject(dc, f26);
      DeleteObject(f16);
    } else {
      TForme* f = c->count_sel() == 1 ? c->formindex(0) : nullptr;
      // A selected picture with the paint window open gets another ground, painted over the first
      // one; the label therefore has to come after it.
      if (est(f, typeid(Tforme_TBitMap)) && peinture_visible()) {
        if (varlen())
          dessin_bleu(dc, r, 1.0, 0x00FF00);
        else
          dessin_rose(dc, r, 0xFFFFFF);
      }
      libelle(dc, r, t);
      // A tforme_ligne shows a large centred "T" with a small "t" in Times at the fixed point (16,
      // 6).
      if (est(f, typeid(tforme_ligne))) {
        HFONT t20 = Get_MakeDefaultTimes(20);
        SelectObject(dc, t20);
        TextOutA(dc, 16, 6, "t", 1);
        SelectObject(dc, f26);
        DeleteObject(t20);
      }
    }
    SelectObject(dc, ancien);
    DeleteObject(f26);
  } catch (...) {
    // The exception stops here and is reported, so it does not travel up through the window
    // procedure.
    TWinbase::Erreur("N°27 Winicon TBouton_font_true_type.Paint ligne 442");
  }
  return true;
}

// ---- clicks and hints ---------------------------------------------------------------------

std::int32_t TBouton_font_true_type::Commande_du_clic(TForme* f) {
  // 0 means no command. Texts and tforme_ligne also end at 0, because WMLBUTTONDOWN opens a menu
  // for them before asking. The numbers are those of the pop-up's entries: 502 attributes, 505
  // dimensions, 1202 separate, 9440 interpolate, 797 edit the picture, 10118 edit the text.
  if (f == nullptr) return 0;
  // A dimension is taken as present as soon as either of its ends is not 0;
  // Libelle_de_la_selection and Texte_du_survol use the same test and should change with it.
  if (auto* d = dynamic_cast<Tforme_dessin*>(f); d != nullptr && est(f, typeid(Tforme_dessin)))
    return d->cotation.debut != 0 || d->cotation.fin != 0 ? 505 : 502;
  if (est(f, typeid(tforme_Interpolation))) return 9440;
  if (est(f, typeid(tforme_groupe)) || est(f, typeid(tforme_symetrie_horizontale)) ||
      est(f, typeid(tforme_symetrie_verticale)))
    return 1202;
  if (est(f, typeid(Tforme_TBitMap))) return 797;
  if (est(f, typeid(tforme_little_texte))) return 10118;
  return 0;
}

std::string TBouton_font_true_type::Texte_du_survol(TForme* f) {
  // An empty answer tells WMMousemove to leave the status line as it is.
  if (f == nullptr) return {};
  if (auto* d = dynamic_cast<Tforme_dessin*>(f); d != nullptr && est(f, typeid(Tforme_dessin)))
    return d->cotation.debut != 0 || d->cotation.fin != 0 ? "Etablir où Modifier une cotation..."
                                                          : "Propriété affectés au dessin...";
  if (auto* g = dynamic_cast<tforme_groupe*>(f); g != nullptr && est(f, typeid(tforme_groupe))) {
    // A group of one member gets a singular sentence, with its own wording when that member is an
    // interpolation; any other count goes into the plural one.
    const std::int32_t n = g->nombre_de_membres();
    if (n == 1)
      return est(g->membre(0), typeid(tforme_Interpolation))
                 ? "Dissocier le groupe en un élément d'interpolation linéaire"
                 : "Dissocier le groupe en un élément unique";
    return "Dissocier le groupe en " + milliers(n) + " éléments séparés";
  }
  if (est(f, typeid(tforme_Interpolation)))
    return "Transformer cette interpolation selon des caractéristiques différentes ...";
  if (auto* l = dynamic_cast<tforme_little_texte*>(f); l != nullptr && est(f, typeid(tforme_little_texte)))
    return "Editer un texte d'annotation d'un de Corps = " + std::to_string(l->size) + " Pts...";
  if (auto* t = dynamic_cast<tforme_text*>(f); t != nullptr && est(f, typeid(tforme_text)))
    return "Attribuer une typographie selon la description d'un corps de " + std::to_string(t->af.raf.taille) +
           " Pts Didot...";
  if (auto* t = dynamic_cast<tforme_ligne*>(f); t != nullptr && est(f, typeid(tforme_ligne)))
    return "Attribuer une typographie avec les caractères True Type et un corps de " + std::to_string(t->size) +
           " Pts Didot...";
  if (est(f, typeid(Tforme_TBitMap))) return "Dessiner sur cette image pixelisée avec des outils non Vectoriels";
  if (est(f, typeid(tforme_symetrie_horizontale)) || est(f, typeid(tforme_symetrie_verticale)))
    return "Une Symérie axial est sélectionnée";
  if (auto* b = dynamic_cast<TForme_bloc_de_true_type*>(f); b != nullptr && est(f, typeid(TForme_bloc_de_true_type)))
    return "Un Bloque de text est sélectionné " + milliers(b->Compte_les_caracteres());
  return {};
}

void TBouton_font_true_type::WMLBUTTONDOWN(TMessage&) {
  // While the help window exists, a click explains the button and changes nothing.
  if (Disque_window_Aide) {
    Aide_context(kAideBouton);
    return;
  }
  try {
    TForme* f = seul_selectionne();
    TCalque* c = MainWindow_calque_actif();
    // Nothing selected: a short menu of the processor and search options only. A selection of
    // several elements passes here, leaves `f` null and ends with no action at all.
    if (c != nullptr && c->count_sel() == 0) {
      HMENU m = CreatePopupMenu();
      Ajouter_mono_multi_core(m);
      POINT p{0, 0};
      GetCursorPos(&p);
      // TPM_RETURNCMD is not asked, so the choice arrives later as a WM_COMMAND message to this
      // button and is handled by WMCOMMAND. The menu can be destroyed right away.
      TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
      DestroyMenu(m);
      return;
    }
    if (est(f, typeid(tforme_text))) {
      Afficher_un_menu_PopUp(TAP_fonte);
      return;
    }
    if (est(f, typeid(tforme_ligne))) {
      Afficher_un_menu_PopUp(TAP_True);
      return;
    }
    // Goes to the window that holds the bar, two levels up. It is posted, so this handler has
    // returned before the command opens a dialog or changes the selection.
    const std::int32_t commande = Commande_du_clic(f);
    if (commande != 0 && parent != nullptr && parent->parent != nullptr)
      PostMessageA(parent->parent->hwindow, WM_COMMAND, WPARAM(commande), 0);
  } catch (...) {
    TWinbase::Erreur("N°62 Erreur Détectée dans TBouton_font_true_type.WmLbuttonDown");
  }
}

void TBouton_font_true_type::WMMBUTTONDOWN(TMessage&) {}

void TBouton_font_true_type::WMRButtonDown(TMessage&) {
  if (Disque_window_Aide) {
    Aide_context(kAideBouton);
    return;
  }
  Montrer_le_menu_popup();
}

void TBouton_font_true_type::WMMOUSEWHEEL(TMessage& msg) {
  // The high bit of GetKeyState means the key is down. Ctrl with the wheel acts as a left click;
  // the wheel alone opens the full pop-up, whichever way it turns.
  if ((GetKeyState(VK_CONTROL) & 0x8000) != 0)
    WMLBUTTONDOWN(msg);
  else
    Montrer_le_menu_popup();
}

void TBouton_font_true_type::WMMousemove(TMessage& msg) {
  // The base class handles the move first; the hint is only an addition, and an exception while
  // building it is reported without undoing that part.
  TBouton_Paint::WMMousemove(msg);
  try {
    const std::string t = Texte_du_survol(seul_selectionne());
    if (!t.empty()) Unit_status::Show_a_message_court(t, kStatusBleu, -1);
  } catch (...) {
    TWinbase::Erreur("N°61 Erreur Détectée dans TBouton_font_true_type.WmMouseMove");
  }
}

// ---- menus ---------------------------------------------------------------------------------

void TBouton_font_true_type::Ajouter_mono_multi_core(HMENU m) {
  // Entries 100 and 101 show one setting from its two sides, with opposite ticks, and Option flips
  // it for either. On a single-core machine only entry 100 appears; entry 99 needs several cores
  // and the multi-core mode.
  const bool mono = trec_pref.bool_check_utilisation_monocoeur != 0;
  wutil::Appendmenu(m, MF_STRING | (mono ? MF_CHECKED : 0), 100,
              mono ? "Ce Microprocesseur est utilisé en Mono-Coeur" : "Ce Microprocesseur n'est pas utilisé en Mono-Coeur");
  const std::int32_t coeurs = Get_Cpu_Count();
  if (coeurs > 1) {
    wutil::Appendmenu(m, MF_STRING | (!mono ? MF_CHECKED : 0), 101,
                ("Multi-Coeur sur le µmicroprocesseur = " + std::to_string(coeurs)).c_str());
    if (!mono)
      wutil::Appendmenu(m, MF_STRING | (fond_arc_en_ciel_du_rendu ? MF_CHECKED : 0), 99,
                  "Fond d'écran Alias dessiné avec un arc en ciel");
    tcol_plan* d = Disque_window_dessin();
    // Searching across layers has no use with fewer than two: the entry is then greyed, but still
    // shows whether the option is on.
    const bool peu = d == nullptr || d->list_calque == nullptr || d->list_calque->Count() < 2;
    wutil::Appendmenu(m, MF_STRING | (options_outil_fleche.recherche_multi_calques ? MF_CHECKED : 0) | (peu ? MF_GRAYED : 0),
                104, "Activer la recherche Multi-Calques");
  }
  wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  TCalque* c = MainWindow_calque_actif();
  // Looks at the first selected element, not at a lone one, so the animation entry also appears
  // when several elements are selected and a picture comes first.
  if (c != nullptr && est(c->first_selection(), typeid(Tforme_TBitMap))) {
    wutil::Appendmenu(m, MF_STRING | (nombre_d_intervales_de_progression != 0 ? MF_CHECKED : 0), 103, "Animation des images");
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  }
}

namespace {

// The file preview, hidden while the button's menus are open, and whether it
// was visible then (`old_visible`).
bool cacher_l_apercu() {
  // True only when this call really hid the preview. The callers keep the answer in `old_visible`,
  // from which WMCOMMAND knows whether to show it again.
  if (WPreview_window == nullptr || WPreview_window->hwindow == nullptr || !IsWindowVisible(WPreview_window->hwindow))
    return false;
  ShowWindow(WPreview_window->hwindow, SW_HIDE);
  return true;
}

}  // namespace

void TBouton_font_true_type::Afficher_un_menu_PopUp(T_afficher_popup genre) {
  old_visible = cacher_l_apercu();
  // TAP_fonte opens the font menu of Get_menu_fonte_derodez; any other value opens the typography
  // menu. The choice comes back through WMCOMMAND in both cases.
  HMENU m = genre == TAP_fonte ? Get_menu_fonte_derodez(false, seul_selectionne())
                                : Get_un_menu_de_typographie(false, seul_selectionne());
  if (m == nullptr) return;
  POINT p{0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TBouton_font_true_type::Montrer_le_menu_popup() {
  // Has to run before the pictures are asked for by number at the end of this method.
  Enregistrer_les_images_du_menu();
  old_visible = cacher_l_apercu();
  HMENU m = CreatePopupMenu();
  TForme* f = seul_selectionne();
  auto item = [m](UINT id, const std::string& t, bool coche = false, bool gris = false) {
    wutil::Appendmenu(m, MF_STRING | (coche ? MF_CHECKED : 0) | (gris ? MF_GRAYED : 0), id, t.c_str());
  };
  // The branches go from the exact drawing type to groups, then to texts and pictures. The group
  // test is a dynamic_cast on purpose: derived classes enter it too and receive extra entries. A
  // symmetry thus gets command 1202 twice, under two names.
  if (est(f, typeid(Tforme_dessin))) {
    item(502, "Attributs de dessin...");
    item(505, "Mesure de cotations...");
    item(504, "Application des variants de couleurs...");
    item(105, "Afficher tous les points de contrôle quelques soit le nombre d'éléments",
         afficher_tous_les_points_de_controle);
  } else if (dynamic_cast<tforme_groupe*>(f) != nullptr) {
    item(1202, "Séparer...");
    if (est(f, typeid(tforme_Interpolation))) item(9440, "Interpoler...");
    if (dynamic_cast<tforme_symetrie_horizontale*>(f) != nullptr) item(1202, "Disymétriser");
  } else if (auto* t = dynamic_cast<tforme_text*>(f); t != nullptr && est(f, typeid(tforme_text))) {
    item(10118, "Editer le texte...");
    item(501, "Choisir les caractéristiques du texte...");
    item(744, "Décomposer en glyphe distincs");
    // Once appended, the submenu belongs to `m` and goes with it in DestroyMenu; it must not be
    // destroyed apart. A null submenu simply gives no entry.
    if (HMENU s = Get_menu_fonte_derodez(false, t)) wutil::Appendmenu(m, MF_POPUP, UINT_PTR(s), "Caligraphie");
    // Greyed and numbered 0: it serves as a heading and cannot be chosen.
    item(0, t->name, false, true);  // the element's own name
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  } else if (est(f, typeid(tforme_little_texte)) || est(f, typeid(tforme_ligne))) {
    item(10118, "Editer le texte...");
    item(10190, "Décomposer en glyphe distincs");
    item(501, "Choisir les caractéristiques...");
    if (HMENU s = Get_menu_fonte_derodez(false)) wutil::Appendmenu(m, MF_POPUP, UINT_PTR(s), "Transfomation caligraphique");
    if (!varlen()) {
      item(0, est(f, typeid(tforme_ligne)) ? std::string(f->name) : std::string("Un texte d'annotation"), false, true);
    }
  } else if (auto* b = dynamic_cast<Tforme_TBitMap*>(f); b != nullptr && est(f, typeid(Tforme_TBitMap))) {
    const bool peinture = peinture_visible();
    item(797, peinture ? "Fermer Comme Paint" : "Editer l'image", peinture);
    // The line with the picture's size and the current brush colour needs the list of named
    // colours, since it ends with the colour's name.
    if (liste_couleurs_nommees != nullptr && liste_couleurs_nommees->Count() > 0) {
      const COLORREF c = brosse_courante.lbColor;
      char hexa[8];
      // Red, green, blue order: a brush of 0x0080FF, stored blue first, reads "FF8000". Six digits
      // and the closing zero fit in the 8 characters.
      std::snprintf(hexa, sizeof hexa, "%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
      item(797, "Résolution = " + std::to_string(b->BitMap->Width()) + " x " + std::to_string(b->BitMap->Height()) +
                    " Pixels " + "#" + hexa + " " + Unit_status::Chercher_le_nom_de_la_couleur(c));
      // Two entries carry command 797, and a search by command would find the first one. The
      // position of the entry just appended, the count minus 1, reaches the second.
      const UINT position = UINT(GetMenuItemCount(m) - 1);
      if (peinture)
        images_de_l_item(m, position, MF_BYPOSITION, Image_de_menu_du_programme(10065), Image_de_menu_du_programme(10065));
      else
        images_de_l_item(m, position, MF_BYPOSITION, Image_de_menu_du_programme(148), Image_de_menu_du_programme(149));
    }
  }
  if (est(f, typeid(tforme_text)) || est(f, typeid(tforme_ligne))) {
    // Headed by the element's name; the menu ticks its face.
    if (HMENU s = Get_un_menu_de_typographie(false, f))
      wutil::Appendmenu(m, MF_POPUP, UINT_PTR(s), ("True type actuel \"" + std::string(f->name) + "\"").c_str());
    wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
  }
  Ajouter_mono_multi_core(m);
  item(116, "Détecter la largeur des traits avec la souris", detecter_la_largeur_des_traits);
  // The stored setting says "hidden" while the entry says "show", hence the negation; Option flips
  // the stored one.
  item(102, "Afficher le cadre du document", !cadre_cache());
  tcol_plan* d = Disque_window_dessin();
  // Counts the elements of every layer of the drawing, not only the active one; an item of the
  // list that is not a TCalque is skipped.
  std::int32_t elements = 0;
  if (d != nullptr && d->list_calque != nullptr)
    for (std::int32_t i = 0; i < d->list_calque->Count(); ++i)
      if (auto* c = dynamic_cast<TCalque*>(d->list_calque->Items(i))) elements += c->count();
  const bool bulles = trec_pref.bool_check_Afficher_les_bulles != 0;
  // From 53 elements on, the entry is greyed and its text says why; 52 can still be switched. The
  // tick keeps showing the setting in both cases.
  if (elements >= 53)
    item(106, "Le nombre d'éléments est trop nombreux pour les bulles d'approximations", bulles, true);
  else
    item(106, "Afficher les bulles d'approximations", bulles);
  if (bulles) {
    item(115, "Afficher selon plusieurs segments", bulle_jonctions_par_segment);
    item(114, "Afficher une bulle proportionelle selon l'aire de chaque surface", bulle_barycentre_selon_l_aire);
    // These three work as one choice: at most one is ticked, and none if the stored number is not
    // 8, 4 or 2.
    item(109, "8 Etapes de recherche", nombre_d_etapes_des_bulles == 8);
    item(110, "4 Etapes de recherche", nombre_d_etapes_des_bulles == 4);
    item(111, "2 Etapes de recherche", nombre_d_etapes_des_bulles == 2);
  }
  item(107, "Utiliser les tenseurs magnétiques avec la souris \ttouche circonflexe",
       trec_pref.Point_Control_Magnetique != 0);
  item(108, "Attirer les tenseurs avec les guides", trec_pref.bool_attirer_les_tenseurs_avec_les_guides != 0);
  // Entries 112 and 113 appear as soon as one of the three guide options is on. An active one
  // therefore stays reachable, and can be switched off, after 108 has been turned off.
  if (trec_pref.bool_attirer_les_tenseurs_avec_les_guides != 0 ||
      trec_pref.bool_attirer_seulement_les_images_bitmaps_avec_les_guides != 0 ||
      trec_pref.bool_attirer_les_bordures_avec_les_guides != 0) {
    item(112, "Attirer seulement les images pixelisées avec les guides",
         trec_pref.bool_attirer_seulement_les_images_bitmaps_avec_les_guides != 0);
    item(113, "Attirer les bordures avec les guides", trec_pref.bool_attirer_les_bordures_avec_les_guides != 0);
  }
  item(88, "Tracer le centre du quadrilatère", trec_pref.bool_tracer_le_centre_du_quadrilatere != 0);
  // The ticks as pictures.
  images_de_l_item(m, 102, MF_BYCOMMAND, Image_de_menu_du_programme(9612),
                   Image_de_menu_du_programme(varlen() ? 10994 : 9610));
  // Pictures are attached by command, so this has to follow the appending of the entries. The
  // first is for the unticked state, the second for the ticked one; 108 takes the shared plain
  // tick.
  if (!varlen()) {
    images_de_l_item(m, 108, MF_BYCOMMAND, Image_de_menu_du_programme(10092), coche_partagee());
    images_de_l_item(m, 113, MF_BYCOMMAND, Image_de_menu_du_programme(147), Image_de_menu_du_programme(10044));
    images_de_l_item(m, 112, MF_BYCOMMAND, Image_de_menu_du_programme(148), Image_de_menu_du_programme(9494));
  }
  POINT p{0, 0};
  GetCursorPos(&p);
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void TBouton_font_true_type::WMMENUSELECT(TMessage& msg) {
  const char* t = nullptr;
  // The low word holds the command of the entry under the pointer. Entries without a sentence
  // leave the status line alone.
  switch (msg.WParam & 0xFFFF) {
    case 88: t = "Trace avec une figure de 2 segments les sécantes à l'intersection de celles ci."; break;
    case 102: t = "Afficher le cadre du document"; break;
    case 106: t = "Cette option recherche les distances et affiche les intersections entre les éléménts en déplacement."; break;
    case 107: t = "Les tenseurs magnètiques colle la souris aux points d'accroches quant elle s'en approche."; break;
    case 108:
      t = "Si vous déplacer un guide alors les jonctions entre un guide déplacé permettent de mouvoir la sélection "
          "survollée par ce guide.";
      break;
    case 112:
      t = "Si vous déplacer un guide alors les coïncidences entre un guide déplacé permet de déplacer les images "
          "pixelisées simultanément.";
      break;
    case 113:
      t = "Si vous déplacez un guide sur une bordure de la sélection alors cette sélection suivras le mouvement de la "
          "souris";
      break;
    default: break;
  }
  if (t != nullptr) Unit_status::Show_string(t);
  // The stroke fonts preview on the selection while the pointer rests on them.
  const unsigned id = unsigned(msg.WParam & 0xFFFF);
  // LParam is the menu's handle, and 0 when a menu closes. The message is sent, not posted, so the
  // drawing window has dealt with this entry before the menu moves to another one.
  if (id >= 7100 && id <= 7299 && msg.LParam != 0)
    if (HWND d = Disque_window_handle()) SendMessageA(d, WM_MENUSELECT, msg.WParam, msg.LParam);
}

void TBouton_font_true_type::Ouvrir_l_animation_des_images() {
  TDisque_window* w = Disque_window;
  if (w == nullptr || w->hwindow == nullptr) return;
  // No drag gives the movement its ends here: the dialog shows the one
  // across the middle of the drawing window, left to right.
  RECT c{};
  GetClientRect(w->hwindow, &c);
  // In a client area of 800 x 600 the movement goes from (200, 300) to (600, 300). Multiplying by
  // 3 before dividing by 4 loses less to integer rounding.
  const TPoint depart{c.right / 4, c.bottom / 2}, fin{c.right * 3 / 4, c.bottom / 2};
  T_ANIME_MOUVEMENT d(w, w, depart, fin);
  d.Execdialog(w->hwindow);
}

bool TBouton_font_true_type::Option(std::int32_t id) {
  // True means the command was an option, now flipped and stored; WMCOMMAND then repaints instead
  // of forwarding it. A new option needs its entry in the menu, its case here and, to survive a
  // restart, its reading at start-up.
  switch (id) {
    case 99: fond_arc_en_ciel_du_rendu = !fond_arc_en_ciel_du_rendu; break;
    case 100:
    case 101:
      // These preferences are LongBool values: 0 is false and -1 true, so they are tested against
      // 0 and never compared with 1.
      trec_pref.bool_check_utilisation_monocoeur = trec_pref.bool_check_utilisation_monocoeur != 0 ? 0 : -1;
      Global_ini_Write_boolean_preference(2255, trec_pref.bool_check_utilisation_monocoeur != 0);
      break;
    case 102: {
      // The page the drawing window paints follows, and the next page set-up
      // starts from it.
      const LongBool cache = cadre_cache() ? 0 : -1;
      // Both copies take the same new value, computed once before either is written: cadre_cache
      // reads one of them, and asking again after the first write could give the opposite answer.
      Rec_Taille_doc_partage.check_ne_pas_afficher_le_cadre = cache;
      if (TDisque_window* w = Disque_window) w->rec_Taille_doc.check_ne_pas_afficher_le_cadre = cache;
      char cle[128] = {0};
      // The key's name comes from string 2199 of the program; the value stored is "1" when the
      // frame is hidden.
      LoadStringA(nullptr, 2199, cle, sizeof cle);
      RegWritePrivateProfileString("Configurer Page", cle, cache != 0 ? "1" : "0");
      Invalidate_les_panneaux();
      MainWindow_selection_changer();
      break;
    }
    case 103:
      // 25 intervals when switched on, 0 when switched off. Holding Shift or Ctrl opens the
      // animation dialog even when this click has just switched the option off.
      nombre_d_intervales_de_progression = nombre_d_intervales_de_progression != 0 ? 0 : 25;
      RegWritePrivateProfileInt("Attributs", "Nombre d'intervales de progression", nombre_d_intervales_de_progression);
      if (nombre_d_intervales_de_progression != 0 || (GetKeyState(VK_SHIFT) & 0x8000) != 0 ||
          (GetKeyState(VK_CONTROL) & 0x8000) != 0)
        Ouvrir_l_animation_des_images();
      break;
    case 104:
      options_outil_fleche.recherche_multi_calques = !options_outil_fleche.recherche_multi_calques;
      Global_ini_write_boolean("&", "Activer la recherche Multi-Calques", options_outil_fleche.recherche_multi_calques);
      break;
    case 105:
      afficher_tous_les_points_de_controle = !afficher_tous_les_points_de_controle;
      Global_ini_Write_boolean_preference(2329, afficher_tous_les_points_de_controle);
      break;
    case 106:
      trec_pref.bool_check_Afficher_les_bulles = trec_pref.bool_check_Afficher_les_bulles != 0 ? 0 : -1;
      RegWritePrivateProfileString("Configurer Page", "Display approximations bubbles",
                                   trec_pref.bool_check_Afficher_les_bulles != 0 ? "1" : "0");
      break;
    case 107:
      trec_pref.Point_Control_Magnetique = trec_pref.Point_Control_Magnetique != 0 ? 0 : -1;
      Global_ini_Write_boolean_preference(2194, trec_pref.Point_Control_Magnetique != 0);
      break;
    case 108:
      trec_pref.bool_attirer_les_tenseurs_avec_les_guides = trec_pref.bool_attirer_les_tenseurs_avec_les_guides != 0 ? 0 : -1;
      Global_ini_Write_boolean_preference(2330, trec_pref.bool_attirer_les_tenseurs_avec_les_guides != 0);
      break;
    case 109: case 110: case 111:
      // 109 gives 8 steps, 110 gives 4, 111 gives 2. The number is set, not flipped, so choosing
      // the ticked entry again changes nothing.
      nombre_d_etapes_des_bulles = id == 109 ? 8 : id == 110 ? 4 : 2;
      Ecrire_les_reglages_des_bulles();
      break;
    case 112:
      trec_pref.bool_attirer_seulement_les_images_bitmaps_avec_les_guides =
          trec_pref.bool_attirer_seulement_les_images_bitmaps_avec_les_guides != 0 ? 0 : -1;
      Global_ini_Write_boolean_preference(2331, trec_pref.bool_attirer_seulement_les_images_bitmaps_avec_les_guides != 0);
      break;
    case 113:
      trec_pref.bool_attirer_les_bordures_avec_les_guides = trec_pref.bool_attirer_les_bordures_avec_les_guides != 0 ? 0 : -1;
      Global_ini_Write_boolean_preference(2332, trec_pref.bool_attirer_les_bordures_avec_les_guides != 0);
      break;
    case 114:
      bulle_barycentre_selon_l_aire = !bulle_barycentre_selon_l_aire;
      Ecrire_les_reglages_des_bulles();
      break;
    case 115:
      bulle_jonctions_par_segment = !bulle_jonctions_par_segment;
      Ecrire_les_reglages_des_bulles();
      break;
    case 116:
      detecter_la_largeur_des_traits = !detecter_la_largeur_des_traits;
      ecrire_1_0("&", "Afficher les épaisseurs avec la souris", detecter_la_largeur_des_traits);
      break;
    // Not an option: WMCOMMAND passes the command on to the drawing window.
    default: return false;
  }
  return true;
}

void TBouton_font_true_type::WMCOMMAND(TMessage& msg) {
  // The base class sees the command first, whatever becomes of it below.
  TBouton_Paint::WMCOMMAND(msg);
  const std::int32_t id = std::int32_t(msg.WParam & 0xFFFF);
  // Pairs of a command and its help context. With the help window open, these entries show their
  // page and leave the option untouched; commands outside the table still run as usual.
  static const std::int32_t aides[][2] = {{102, 402}, {104, 504}, {108, 407}, {112, 407}, {113, 407}};
  if (Disque_window_Aide) {
    for (const auto& a : aides)
      if (a[0] == id) {
        Aide_context(std::uint16_t(a[1]));
        return;
      }
  }
  // Options come first and never reach the drawing window. The repaint of the main window makes
  // the new setting visible at once.
  if (Option(id)) {
    wmain_MainWindow_invalidate();
  } else if (id >= 7500 && id <= 7999) {
    // Commands 7500 to 7999 go on with LParam set to 1 in place of the one received, unlike the
    // others below, which are forwarded unchanged.
    if (HWND d = Disque_window_handle()) PostMessageA(d, WM_COMMAND, WPARAM(id), 1);
  } else if (HWND d = Disque_window_handle()) {
    PostMessageA(d, WM_COMMAND, msg.WParam, msg.LParam);
  }
  // The preview a menu hid comes back after its command.
  if (old_visible && WPreview_window != nullptr && WPreview_window->hwindow != nullptr)
    ShowWindow(WPreview_window->hwindow, SW_SHOWNOACTIVATE);
  // Cleared so that a later command that did not come from a menu does not bring the preview up.
  old_visible = false;
  Invalidate();
}
