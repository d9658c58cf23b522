/*
 * Edits a shared table of 8 pages of 16 colours by way of one current colour. A cell, bar, CMYK
 * edit or chooser puts its result in couleur_courante_de_la_palette, then mettre_a_jour stores it
 * in the current cell and the set methods bring the other groups of controls in line. The page,
 * cell and colour are globals that the cells and the dialog both read, so they must be up to date
 * before mettre_a_jour runs, or the wrong cell is overwritten. The dialog works on the live table
 * and holds a copy from its construction, which Cancel writes back and Ok replaces.
 */
#include "dialogs/dial_pal.h"

#include <cmath>    // nearbyint
#include <cstring>  // memcpy

#include "dialogs/copy_html.h"       // Methode_copy_code_html, Code_html_simple
#include "dialogs/outils_couleur.h"  // Pixel_de_la_fenetre
#include "dialogs/palette_fichier.h"
#include "dialogs/wcouleur.h"        // window_Color_instance
#include "foundation/hls_rvb.h"
#include "framework/color_wheel.h"   // Tc_control_colorimetrique
#include "framework/help_pages.h"    // Curseur_du_programme
#include "framework/lec_color.h"     // Recherche_couleur_plus_proche
#include "framework/num_edit.h"
#include "framework/status_line.h"
#include "framework/wcontrol.h"
#include "model/col_plan.h"          // table_couleur_par_defaut, tcol_plan
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "foundation/pascal_math.h"  // rnd

// Ok stores the page here and the constructor reads it, so a page turned to before Cancel is
// forgotten at the next opening.
std::uint8_t page_memorisee = 0;
std::uint8_t page_courante = 0;
// Index in the page, 0..15: the button's identifier less 101, so button 116 gives 15.
std::uint16_t cellule_courante = 0;
// A COLORREF, red in the low byte: 0x0000FF is pure red and 0xFF0000 pure blue.
COLORREF couleur_courante_de_la_palette = 0;

namespace {

constexpr std::int32_t kAidePalette = 506, kAideCellules = 6083, kAidePage = 6084, kAideBarres = 6085,
                       kAideCmjn = 6086, kAideNom = 20;
constexpr std::int32_t kNomDuDialogue = 1619;


// Returns a reference into the live table, so assigning to the result edits the palette. The masks
// wrap an index instead of leaving the table: page 8 gives page 0, cell 16 gives cell 0.
COLORREF& cellule_de_la_palette(std::int32_t page, std::int32_t cellule) {
  return table_couleur_par_defaut[page & 7][cellule & 15];
}

}  // namespace

// ---- the cells --------------------------------------------------------------------------------

Tcolorbutton::Tcolorbutton(TWinbase* owner, std::int32_t identifiant)
    : Tcolor_degra_button(owner, identifiant, kAideCellules) {}

// A cell holds no colour of its own: button 103 reads cell 2 of whichever page is current, so
// turning the page needs no more than a redraw.
COLORREF Tcolorbutton::get_color() {
  if (identifiant == 100) return couleur_courante_de_la_palette;
  return cellule_de_la_palette(page_courante, identifiant - 101);
}

// The current colour must be taken from the cell before the parent is told: its wmunsel_color ends
// in mettre_a_jour, which writes the current colour into the newly selected cell. The other order
// would paint the clicked cell with the previous colour.
void Tcolorbutton::WMLBUTTONUP(TMessage&) {
  ReleaseCapture();
  couleur_courante_de_la_palette = get_color();
  if (parent != nullptr) parent->Send_Message(WMP_UNSEL_COLOR, WPARAM(identifiant), LPARAM(hwindow));
}

// The left click is taken by the cell's selection; the right click opens
// the chooser as a plain colour button's left click does (extended only
// with Shift or Ctrl).
void Tcolorbutton::WMRBUTTONUP(TMessage& msg) { Tcolor_degra_button::WMLBUTTONUP(msg); }

void Tcolorbutton::WMMousemove(TMessage& msg) {
  // The button's own cursor, which its WM_SETCURSOR answer puts back
  // before every move, so that it does not flicker with the arrow.
  Montrer_le_curseur_de_survol(Curseur_du_programme("CURSEUR_PIPETTE"));
  Unit_status::Show_une_couleur(Pixel_de_la_fenetre(hwindow, X_du_message(msg), Y_du_message(msg)), 0, 3200, "");
}

void Tcolorbutton::WMMOUSEWHEEL(TMessage&) {}

// The new colour comes in LParam. A right click can open the chooser on a cell that is not
// selected, so the cell is written here by its own identifier, and the message to the parent then
// selects it. For the swatch (100) it is the parent's mettre_a_jour that puts the colour in the
// current cell.
void Tcolorbutton::WMSet_Painture_Control(TMessage& msg) {
  const COLORREF c = COLORREF(msg.LParam);
  if (identifiant >= 101 && identifiant <= 116) cellule_de_la_palette(page_courante, identifiant - 101) = c;
  couleur_courante_de_la_palette = c;
  if (parent != nullptr) parent->Send_Message(WMP_UNSEL_COLOR, WPARAM(identifiant), LPARAM(hwindow));
  Redraw(-1);
}

// The whole button is refilled first, which wipes the ring left by an earlier selection. The ring
// lies on the outer edge and the colour starts 2 pixels inside it, so both stay visible.
void Tcolorbutton::Sous_Paint(HDC dc) {
  RECT r{0, 0, 0, 0};
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  Rectangle_plein(dc, 0, 0, r.right, r.bottom, GetSysColor(COLOR_BTNFACE));
  HGDIOBJ op = SelectObject(dc, GetStockObject(BLACK_PEN));
  if (etat) {
    HGDIOBJ ob = SelectObject(dc, GetStockObject(NULL_BRUSH));
    RoundRect(dc, 0, 0, r.right, r.bottom, 4, 4);
    SelectObject(dc, ob);
  }
  HBRUSH b = CreateSolidBrush(get_color());
  HGDIOBJ ob = SelectObject(dc, b);
  RoundRect(dc, 2, 2, r.right - 2, r.bottom - 2, 4, 4);
  // The old brush goes back before DeleteObject, since GDI does not release an object still
  // selected into a device context.
  SelectObject(dc, ob);
  SelectObject(dc, op);
  DeleteObject(b);
}

// ---- the dialog -------------------------------------------------------------------------------

TPalDialog::TPalDialog(TWinbase* owner, std::uint32_t (&table)[8][16])
    : ThelpDialog(owner, kNomDuDialogue, kAidePalette), table_(table) {
  // table_couleur is the copy that Cancel restores. The live table is loaded from the same
  // argument, so both start out equal.
  std::memcpy(table_couleur, table, sizeof table_couleur);
  std::memcpy(table_couleur_par_defaut, table, sizeof table_couleur);
  page_courante = page_memorisee;
  // Entries 0..2 belong to the red, green and blue bars and never change colour. Entries 3..5 stay
  // null until wmctlcolor makes them for hue, lightness and saturation.
  scroll_color[0] = CreateSolidBrush(0x0000FF);
  scroll_color[1] = CreateSolidBrush(0x00FF00);
  scroll_color[2] = CreateSolidBrush(0xFF0000);
  for (std::int32_t k = 0; k < 16; ++k) table_button_color[k] = new Tcolorbutton(this, 101 + k);
  vertical = new TscrollBar(this, 200, kAidePage);
  srouge = new TscrollBar(this, 201, kAideBarres);
  svert = new TscrollBar(this, 202, kAideBarres);
  sbleu = new TscrollBar(this, 203, kAideBarres);
  S_Hue = new TscrollBar(this, 204, kAideBarres);
  S_Lum = new TscrollBar(this, 205, kAideBarres);
  S_Sat = new TscrollBar(this, 206, kAideBarres);
  visu = new Tcolorbutton(this, 100);
  Tstatic** textes[6] = {&t_rouge, &t_vert, &t_bleu, &t_Hue, &t_Lum, &t_Sat};
  for (std::int32_t k = 0; k < 6; ++k) *textes[k] = new Tstatic(this, 501 + k, kAideBarres);
  TNumEdit_plus_moins** cmjn[4] = {&num_cyan, &num_magenta, &num_yellow, &num_black};
  for (std::int32_t k = 0; k < 4; ++k) *cmjn[k] = new TNumEdit_plus_moins(this, 400 + k, 3, 0, 100, kAideCmjn);
  une_fenetre_color_surgissante = new Tc_control_colorimetrique(this, 450, 0);
  une_fenetre_color_surgissante->dans_le_dialogue_palette = true;
  edit_html = new Tedit(this, 600, 100, 0);
  text_name_color = new Tstatic(this, 500, kAideNom);
  new Tbeauty_bouton(this, 300, 0);
  new Tbeauty_bouton(this, 301, 0);
  new Tbeauty_bouton(this, 1200, 0);
  // The program draws its group boxes and labels over the dialog's own
  // background.
  for (std::int32_t g : {800, 801}) new TGroupebox(this, g, 0);
  for (std::int32_t s = 50; s <= 64; ++s) Tstatic::create_identifiant(this, s);
  table_button_color[0]->etat = true;
}

TPalDialog::~TPalDialog() {
  for (HBRUSH& b : scroll_color)
    if (b != nullptr) DeleteObject(b);
}

// The ranges come before the positions, because Windows clamps a scroll position to the range in
// force: 255 set too early would be cut down.
void TPalDialog::Setupwindow() {
  ThelpDialog::Setupwindow();
  vertical->SetRange(0, 7);
  vertical->SetPosition(page_courante);
  for (TscrollBar* b : {srouge, svert, sbleu}) b->SetRange(0, 255);
  S_Hue->SetRange(0, 360);
  S_Lum->SetRange(0, 100);
  S_Sat->SetRange(0, 100);
  Set_scroll_RGB();
  mettre_a_jour();
  set_hls();
  Set_CMYB();
  Set_name_color();
}

void TPalDialog::set_text() {
  t_rouge->SetInt(std::int32_t(couleur_courante_de_la_palette & 0xFF));
  t_vert->SetInt(std::int32_t((couleur_courante_de_la_palette >> 8) & 0xFF));
  t_bleu->SetInt(std::int32_t((couleur_courante_de_la_palette >> 16) & 0xFF));
}

void TPalDialog::set_html() { edit_html->SetString(Code_html_simple(couleur_courante_de_la_palette)); }

void TPalDialog::Set_name_color() {
  const std::string nom = Recherche_couleur_plus_proche(couleur_courante_de_la_palette);
  Unit_status::Show_a_message_cours_and_a_color(nom, couleur_courante_de_la_palette, 5000);
  text_name_color->SetString(nom);
}

// Common end of every colour change: stores the colour in the current cell, then repaints the
// swatch, the last selected button and the texts. It leaves the bars and the CMYK edits alone;
// callers refresh those that were not the source of the change. hwnd_actif is null until a first
// selection.
void TPalDialog::mettre_a_jour() {
  cellule_de_la_palette(page_courante, cellule_courante) = couleur_courante_de_la_palette;
  visu->Redraw(-1);
  if (hwnd_actif != nullptr) {
    InvalidateRect(hwnd_actif, nullptr, FALSE);
    UpdateWindow(hwnd_actif);
  }
  set_text();
  set_html();
  Set_name_color();
}

void TPalDialog::set_text_hls(std::int32_t h, std::int32_t l, std::int32_t s) {
  t_Hue->SetString(std::to_string(h) + "°");
  t_Lum->SetString(std::to_string(l) + "%");
  t_Sat->SetString(std::to_string(s) + "%");
}

// The conversion gives the hue in degrees and the other two as fractions, hence the factor 100.
// Pure red, 0x0000FF, gives 0, 0.5 and 1, so the bars stand at 0, 50 and 100.
void TPalDialog::set_hls() {
  double h = 0, l = 0, s = 0;
  const COLORREF c = couleur_courante_de_la_palette;
  RGB_to_HLS((c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0, h, l, s);
  S_Hue->SetPosition(rnd(h));
  S_Lum->SetPosition(rnd(l * 100));
  S_Sat->SetPosition(rnd(s * 100));
  set_text_hls(rnd(h), rnd(l * 100), rnd(s * 100));
}

// Notification is switched off around each write and then put back as it was. Otherwise
// WMnum_edit_change could rebuild the colour from edits of which some still hold old values, and
// from percentages already rounded.
void TPalDialog::Set_CMYB() {
  double c = 0, m = 0, y = 0, k = 0;
  RGB_to_CMYB(couleur_courante_de_la_palette, c, m, y, k);
  const double v[4] = {c, m, y, k};
  TNumEdit_plus_moins* e[4] = {num_cyan, num_magenta, num_yellow, num_black};
  for (int i = 0; i < 4; ++i) {
    const bool avant = e[i]->bool_Enable_Previent_ton_Parent;
    e[i]->bool_Enable_Previent_ton_Parent = false;
    e[i]->Set_num_value(rnd(v[i] * 100), false, 0);
    e[i]->bool_Enable_Previent_ton_Parent = avant;
  }
}

void TPalDialog::Set_scroll_RGB() {
  srouge->SetPosition(std::int32_t(couleur_courante_de_la_palette & 0xFF));
  svert->SetPosition(std::int32_t((couleur_courante_de_la_palette >> 8) & 0xFF));
  sbleu->SetPosition(std::int32_t((couleur_courante_de_la_palette >> 16) & 0xFF));
}

// The colour is read from the cell before mettre_a_jour, which writes it back unchanged. Called
// first, mettre_a_jour would store the previous page's colour in the page just shown.
void TPalDialog::invalide_dialog() {
  couleur_courante_de_la_palette = cellule_de_la_palette(page_courante, cellule_courante);
  Set_scroll_RGB();
  for (Tcolorbutton* b : table_button_color) b->Redraw(-1);
  mettre_a_jour();
  set_text();
  set_hls();
  Set_CMYB();
  Set_name_color();
}

// The bars are not set again from the resulting colour. At saturation 0 the colour is a grey,
// which carries no hue, so a call to set_hls would make the hue bar lose the user's place.
void TPalDialog::get_hls() {
  const std::int32_t h = S_Hue->GetPosition(), l = S_Lum->GetPosition(), s = S_Sat->GetPosition();
  set_text_hls(h, l, s);
  ihls_to_tcolorref(h, l, s, couleur_courante_de_la_palette);
  mettre_a_jour();
  Set_CMYB();
  Set_scroll_RGB();
}

// Each group of bars refreshes the other groups and not itself. The page bar differs: it changes
// which cell is current, so everything is reloaded from the table.
void TPalDialog::Barre(TscrollBar* barre) {
  if (barre == vertical) {
    page_courante = std::uint8_t(vertical->GetPosition() & 7);
    invalide_dialog();
    return;
  }
  if (barre == srouge || barre == svert || barre == sbleu) {
    couleur_courante_de_la_palette =
        RGB(BYTE(srouge->GetPosition()), BYTE(svert->GetPosition()), BYTE(sbleu->GetPosition()));
    mettre_a_jour();
    set_hls();
    Set_CMYB();
    return;
  }
  if (barre == S_Hue || barre == S_Lum || barre == S_Sat) {
    get_hls();
    // The saturation bar's background is drawn in the hue of the hue bar, so it must be repainted
    // when that one moves.
    if (barre == S_Hue && S_Sat->hwindow != nullptr) InvalidateRect(S_Sat->hwindow, nullptr, TRUE);
  }
}

namespace {
TscrollBar* barre_du_message(TPalDialog& d, const TMessage& msg) {
  for (TscrollBar* b : {d.vertical, d.srouge, d.svert, d.sbleu, d.S_Hue, d.S_Lum, d.S_Sat})
    if (b != nullptr && b->hwindow == HWND(msg.LParam)) return b;
  return nullptr;
}
}  // namespace

// The base handler gets the message first, because Barre then reads the bar's position rather than
// the message.
void TPalDialog::WMHSCROLL(TMessage& msg) {
  ThelpDialog::WMHSCROLL(msg);
  if (TscrollBar* b = barre_du_message(*this, msg)) Barre(b);
}

void TPalDialog::WMVSCROLL(TMessage& msg) {
  ThelpDialog::WMVSCROLL(msg);
  if (TscrollBar* b = barre_du_message(*this, msg)) Barre(b);
}

// WParam is the button's identifier and LParam its window. The sender has already set the current
// colour; cellule_courante must follow before mettre_a_jour. Identifier 100, the swatch, leaves
// the current cell as it is.
void TPalDialog::wmunsel_color(TMessage& msg) {
  const std::int32_t id = std::int32_t(msg.WParam);
  for (Tcolorbutton* b : table_button_color) {
    b->etat = b->identifiant == id;
    b->Redraw(-1);
  }
  visu->Redraw(-1);
  Set_scroll_RGB();
  hwnd_actif = HWND(msg.LParam);
  if (id >= 101 && id <= 116) cellule_courante = std::uint16_t(id - 101);
  mettre_a_jour();
  set_hls();
  Set_CMYB();
}

void TPalDialog::WMSet_Painture_Control(TMessage& msg) {
  couleur_courante_de_la_palette = COLORREF(msg.LParam);
  mettre_a_jour();
  set_hls();
  Set_CMYB();
  Set_scroll_RGB();
}

// The edits are not rewritten from the result: several CMYK mixes give the same RGB, and a typed
// 50, 50, 50, 0 could come back as 0, 0, 0, 50.
void TPalDialog::WMnum_edit_change(TMessage&) {
  CMYB_to_RGB(num_cyan->Get_num_value() / 100.0, num_magenta->Get_num_value() / 100.0,
              num_yellow->Get_num_value() / 100.0, num_black->Get_num_value() / 100.0,
              couleur_courante_de_la_palette);
  mettre_a_jour();
  Set_scroll_RGB();
  set_hls();
}

COLORREF TPalDialog::Couleur_de_la_barre(std::int32_t id) {
  switch (id) {
    case 201: return 0x0000FF;
    case 202: return 0x00FF00;
    case 203: return 0xFF0000;
    // The hue is rounded to the nearest multiple of 60: position 200 gives 3.33, then 3, so 180
    // degrees.
    case 204: return Get_HLS_RGB(rnd(S_Hue->GetPosition() / 60.0) * 60.0, 0.5, 1);
    case 205: {
      // Lightness is shown as a grey: position 50 gives 127.5, rounded to 128 for all three parts.
      const std::int32_t g = rnd(S_Lum->GetPosition() / 100.0 * 255);
      return RGB(BYTE(g), BYTE(g), BYTE(g));
    }
    case 206: return Get_HLS_RGB(rnd(S_Hue->GetPosition() / 60.0) * 60.0, 0.5, S_Sat->GetPosition() / 100.0);
    default: return 0xFFFFFF;
  }
}

void TPalDialog::wmctlcolor(TMessage& msg) {
  const HWND controle = HWND(msg.LParam);
  const std::int32_t id = controle != nullptr ? GetDlgCtrlID(controle) : 0;
  if (id < 201 || id > 206) {
    ThelpDialog::wmctlcolor(msg);
    return;
  }
  HDC dc = HDC(msg.WParam);
  SetBkColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWFRAME));
  // These three colours follow the bars, so the brush is remade at each request. The system goes
  // on using the returned brush after this call, so it is kept in scroll_color and freed at the
  // next request or by the destructor.
  if (id >= 204) {
    HBRUSH& b = scroll_color[id - 201];
    if (b != nullptr) DeleteObject(b);
    b = CreateSolidBrush(Couleur_de_la_barre(id));
  }
  msg.Result = LRESULT(scroll_color[id - 201]);
}

void TPalDialog::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  switch (std::int32_t(LOWORD(msg.WParam))) {
    case 300:
      // The file dialog works on the live table, so the current cell must be read again before
      // anything stores the old colour in it.
      Ouvrir_une_palette(hwindow, table_couleur_par_defaut);
      invalide_dialog();
      if (window_Color_instance != nullptr) window_Color_instance->Invalidate();
      break;
    case 301: Sauver_la_palette(hwindow, table_couleur_par_defaut); break;
    case 1200:
      Methode_copy_code_html(this, couleur_courante_de_la_palette, Code_html_simple(couleur_courante_de_la_palette));
      break;
    default: break;
  }
}

// The copy kept for Cancel takes the accepted palette too. The size comes from table_couleur
// because table_ is a pointer to rows, whose sizeof would not cover the table.
void TPalDialog::Ok() {
  std::memcpy(table_couleur, table_couleur_par_defaut, sizeof table_couleur);
  std::memcpy(table_, table_couleur_par_defaut, sizeof table_couleur);
  page_memorisee = page_courante;
  ThelpDialog::Ok();
}

void TPalDialog::Cancel() {
  // Annuler gives the palette back as it was when the dialog opened.
  std::memcpy(table_couleur_par_defaut, table_couleur, sizeof table_couleur);
  ThelpDialog::Cancel();
}

// The program palette goes into the drawing's table before the dialog is built, because the
// constructor loads the live table back from there. Without that copy, opening the dialog would
// replace the program palette with the drawing's former one.
void Attributs_palette(TDisque_window& fenetre) {
  if (Services_de(fenetre).is_aide_context(508)) return;
  tcol_plan* dessin = Services_de(fenetre).wmsg.col_dessin;
  if (dessin == nullptr) return;
  std::memcpy(dessin->table_couleur, table_couleur_par_defaut, sizeof dessin->table_couleur);
  TPalDialog d(Services_de(fenetre).Objet_fenetre(), dessin->table_couleur);
  d.Execdialog(Services_de(fenetre).Poignee());
  if (window_Color_instance != nullptr) window_Color_instance->Invalidate();
}
