/*
 * Puts up the dialog that shows and edits the stroke style of the selected elements: three widths,
 * four colours, the line ends, the contour transparency and the arrow markers. The controls are
 * filled from the last selected element, and an edit goes back to the selection through
 * Appliquer_aux_elements_selectionnes or a method of the current layer. A width can arrive by two
 * routes, the field's change message and a timer that compares the fields with the old_integer_
 * values, so whichever route handles a change must also record it there. Messages posted to the
 * dialog itself bring the enabled and visible controls into line with the check boxes.
 * Inscrire_le_dialogue_style_de_ligne has to run first, because it supplies the functions that
 * open, close and reload the dialog.
 */
#include "dialogs/unit_style.h"
#include "framework/messages_prives.h"
#include "panels/barre_popup.h"  // services_des_barres_popup

#include <algorithm>  // clamp
#include <cstdio>     // snprintf
#include <string>

#include "dialogs/dialogue_attribut.h"
#include "dialogs/dialgradian.h"  // the stroke gradient dialog follows the widths
#include "dialogs/dialplume.h"    // the pen-to-pen dialog follows the widths
#include "dialogs/dess_dialog.h"  // DessDialog: the drawing attributes follow the widths
#include "dialogs/dial_info.h"    // Dialogue_information: its report follows
#include "dialogs/motifs_des_plumes.h"  // the pen pattern dialog's width
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"       // Get_HLS_RGB
#include "foundation/pascal_math.h"   // pas_round
#include "foundation/relation.h"      // log_pouce_to_10mm, _10mm_to_log_pouce
#include "foundation/trec_pref.h"     // the glyph preferences
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"   // video_inverse
#include "foundation/wutil.h"         // Hexlongint_24bits
#include "foundation/wutil_draw.h"    // loadandshowposition
#include "foundation/wutil_fonts.h"   // Get_MakeDefaultFont, Get_MakeDefaultTimes
#include "foundation/wutil_gradient.h"  // Rozo_diagonale_rect
#include "framework/num_edit.h"       // TNumEdit_plus_moins, T_Button_scroll
#include "framework/status_line.h"
#include "framework/wcontrol.h"       // Tcheckbox, TListBox
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/style_marqueur.h"     // TStyle_marqueur
#include "model/tforme_color.h"       // the current colours
#include "model/tool_defaults.h"      // ppr
#include "model/wformes.h"
#include "pictures/drawsym.h"         // rozo_help_twip, rozo_round, rozo_square
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/system/clock.h"  // GetTickCount
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // LoadBitmapA, register_bitmap_painter
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"  // Actualiser_le_centre_de_controle
#include "view/dialogues_d_attributs.h"
#include "view/disque_window.h"
#include "view/outils.h"  // Fenetre_de_la_palette
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

// Null while no dialog is open. It does not own the object: objet_du_dialogue does, and may still
// hold a closed one after this pointer has been cleared.
Tstyle_de_ligne* dialogue_style_de_ligne = nullptr;

namespace {

// This section and key hold "Oui" while the dialog is open and "Non" after it closes. The
// constructor and fermer_l_etat write them, and the registration at the end of the file passes
// them on.
constexpr const char* kSection = "Zizire N\u00b015";
constexpr const char* kCle = "style";
constexpr std::int32_t kAide = 438;
constexpr UINT kTimer = 99;

// A closed dialog's object outlives its window; the next opening frees it.
std::unique_ptr<Tstyle_de_ligne>& objet_du_dialogue() {
  // Being a function-local static, the holder is built at its first use and lasts until the
  // program ends.
  static std::unique_ptr<Tstyle_de_ligne> d;
  return d;
}

// The width fields hold tenths of a millimetre and the shapes hold twips. The next two functions
// are the crossing between them, so a value read from a field must go through here before it is
// stored in a shape.
std::int32_t en_twips(std::int32_t dixiemes) { return _10mm_to_log_pouce(dixiemes); }
std::int32_t en_dixiemes(std::int32_t twips) { return log_pouce_to_10mm(twips); }

// Gives null for an element without a list, for an index outside it and for an entry of another
// type. Callers can therefore pass the list box selection as it is, including the -1 that means no
// row.
TStyle_marqueur* marqueur(TForme& f, std::int32_t i) {
  if (!f.liste_marqueur || i < 0 || i >= f.liste_marqueur->count()) return nullptr;
  return dynamic_cast<TStyle_marqueur*>(f.liste_marqueur->at(i));
}

// Like activer below, does nothing when the dialog has no control with this identifier.
void montrer(HWND dialogue, std::int32_t id, bool oui) {
  if (HWND c = GetDlgItem(dialogue, id)) ShowWindow(c, oui ? SW_SHOW : SW_HIDE);
}
void activer(HWND dialogue, std::int32_t id, bool oui) {
  if (HWND c = GetDlgItem(dialogue, id)) EnableWindow(c, oui ? TRUE : FALSE);
}
// The up-down part of a number field is a window of its own, so it has to be shown or hidden
// separately from the field.
void montrer_le_spin(TNumEdit_plus_moins* e, bool oui) {
  if (e != nullptr && e->un_plus_moins != nullptr && e->un_plus_moins->hwindow != nullptr)
    ShowWindow(e->un_plus_moins->hwindow, oui ? SW_SHOW : SW_HIDE);
}

// Invalidates the whole drawing window without erasing its background; the painting itself comes
// later with the paint message.
void repeindre_le_dessin() {
  if (TDisque_window* w = Fenetre_de(Fenetre_du_dessin_des_attributs())) {
    if (w->hwindow != nullptr) InvalidateRect(w->hwindow, nullptr, FALSE);
  }
}

void message_court(const std::string& texte) { Unit_status::Show_a_message_court(texte, 0, -1); }

}  // namespace

// ---- the buttons ------------------------------------------------------------------------------

COLORREF Tcolor_style_button::get_color() {
  // The button keeps no colour itself: it reads the dialog's copy that belongs to its identifier.
  // Changing a colour therefore means writing the color_ field and then invalidating the button.
  auto* d = dynamic_cast<Tstyle_de_ligne*>(parent);
  if (d == nullptr) return 0;
  switch (identifiant) {
    case 1003: return d->color_contour;
    case 1004: return d->color_seconde;
    case 1005: return d->color_remplissage;
    case 1013: return d->color_vecteur;
    default: return 0;
  }
}

void Tcolor_style_button::Sous_Paint(HDC dc) {
  if (hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  const COLORREF c = couleur_affichee();
  // Flipping all 24 bits gives an edge and a text that differ from the ground: white 0xFFFFFF
  // gives black, and 0x0000FF gives 0xFFFF00.
  const COLORREF inverse = c ^ 0xFFFFFF;
  HBRUSH b = CreateSolidBrush(c);
  HPEN p = CreatePen(PS_SOLID, 1, inverse);
  HGDIOBJ ab = SelectObject(dc, b), ap = SelectObject(dc, p);
  RoundRect(dc, r.left, r.top, r.right, r.bottom, 4, 4);
  HFONT police = CreateFontA(20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Calibri");
  HGDIOBJ af = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, inverse);
  const std::string texte = "#" + Hexlongint_24bits(c);
  TextOutA(dc, 8, 1, texte.c_str(), int(texte.size()));
  // In inverse video a black button gets a small white patch with a black edge, 8 by 6 pixels, in
  // its top right corner.
  if (video_inverse && c == 0) {
    HBRUSH blanc = CreateSolidBrush(0xFFFFFF);
    HPEN noir = CreatePen(PS_SOLID, 1, 0);
    SelectObject(dc, blanc);
    SelectObject(dc, noir);
    Rectangle(dc, r.right - 8, r.top, r.right, r.top + 6);
    // The button's own brush and pen go back in first, since GDI does not delete an object that is
    // still selected in a device context.
    SelectObject(dc, b);
    SelectObject(dc, p);
    DeleteObject(blanc);
    DeleteObject(noir);
  }
  // The objects found in the device context are put back before the three made here are deleted.
  SelectObject(dc, af);
  SelectObject(dc, ab);
  SelectObject(dc, ap);
  DeleteObject(police);
  DeleteObject(b);
  DeleteObject(p);
}

// The value stored in pen_terminated_style: 0 for square, 1 for round, 2 for triangle. It must
// stay in step with nom_du_bout, which picks the picture from the same identifiers.
std::uint8_t Tstyle_ligne::Style() const {
  switch (identifiant) {
    case 1006: return 1;
    case 1007: return 0;
    default: return 2;
  }
}

namespace {

// These names have to match those given to register_bitmap_painter below, or the constructor of
// Tstyle_ligne would ask for a picture that no painter here provides.
constexpr const char* nom_du_bout(std::int32_t identifiant) {
  return identifiant == 1006 ? "ROUND" : identifiant == 1007 ? "SQUARE" : "TRIANGLE";
}

// A 28 x 14 picture: a stroke 8 pixels thick coming from the left edge and
// ending at column 19 with the given cap (which reaches 4 pixels further),
// on the buttons' light ground colour.
HBITMAP Peindre_le_bout_de_ligne(Gdiplus::LineCap bout) {
  constexpr int kLargeur = 28, kHauteur = 14;
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  // The bitmap is made from the screen's context: a new memory context holds a one-pixel
  // monochrome bitmap, and a bitmap compatible with it would have no colours.
  HBITMAP b = CreateCompatibleBitmap(ecran, kLargeur, kHauteur);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ ancien = SelectObject(dc, b);
  HBRUSH fond = CreateSolidBrush(0xFDE6CF);
  const RECT tout{0, 0, kLargeur, kHauteur};
  FillRect(dc, &tout, fond);
  DeleteObject(fond);
  {
    // The Graphics object lives in its own block so that it is destroyed before the bitmap is
    // taken out of the context and the context deleted.
    Gdiplus::Graphics g(dc);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::Pen trait(Gdiplus::Color(255, 0, 0, 128), 8.0f);
    trait.SetStartCap(Gdiplus::LineCapFlat);
    trait.SetEndCap(bout);
    // The line starts at x = -2, outside the picture, so its flat start is not seen and the end
    // cap alone makes the difference between the three pictures.
    g.DrawLine(&trait, -2.0f, kHauteur / 2.0f, 19.0f, kHauteur / 2.0f);
  }
  // The bitmap must leave the context before the caller can use it. The caller owns the result and
  // has to delete it.
  SelectObject(dc, ancien);
  DeleteDC(dc);
  return b;
}

}  // namespace

void Enregistrer_les_bouts_de_ligne() {
  // Each of the three buttons calls this from its constructor; the flag keeps the painters from
  // being registered more than once.
  static bool fait = false;
  if (fait) return;
  fait = true;
  platform::register_bitmap_painter("ROUND", [] { return Peindre_le_bout_de_ligne(Gdiplus::LineCapRound); });
  platform::register_bitmap_painter("SQUARE", [] { return Peindre_le_bout_de_ligne(Gdiplus::LineCapSquare); });
  platform::register_bitmap_painter("TRIANGLE", [] { return Peindre_le_bout_de_ligne(Gdiplus::LineCapTriangle); });
}

Tstyle_ligne::Tstyle_ligne(TWinbase* dialog, std::int32_t identifiant, std::int32_t son_help)
    : Tcolor_degra_button(dialog, identifiant, son_help) {
  // The painters must be registered before the picture is loaded by name on the next line.
  Enregistrer_les_bouts_de_ligne();
  un_bitmap = LoadBitmapA(nullptr, nom_du_bout(identifiant));
}

Tstyle_ligne::~Tstyle_ligne() {
  // Each button loads its own bitmap and so deletes its own.
  if (un_bitmap != nullptr) DeleteObject(un_bitmap);
}

void Tstyle_ligne::Sous_Paint(HDC dc) {
  if (hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  Rozo_diagonale_rect(dc, r, 0xFDE6CF, 0x6075F9);
  // The button's edge in the current pen; the blend stays inside it.
  HGDIOBJ creux = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, creux);
  // Either glyph preference replaces the pictures of the round and square ends with drawn symbols.
  // The triangle keeps its bitmap in both cases.
  const bool glyphes = trec_pref.bool_Options_a_zorid_cochers_par_default || trec_pref.bool_Options_a_varlen_cochers_par_default;
  if (glyphes && identifiant == 1006) {
    rozo_round(dc, 8, 3);
  } else if (glyphes && identifiant == 1007) {
    rozo_square(dc, 8, 4);
  } else if (un_bitmap != nullptr) {
    loadandshowposition(dc, un_bitmap, 8, identifiant == 1006 ? 4 : identifiant == 1007 ? 5 : 3);
  }
  TForme* f = Derniere_selection_des_attributs();
  // The mark below goes on one button at most, the one whose style equals that of the last
  // selected element. With no selection the three stay plain.
  if (f == nullptr || f->pen_terminated_style != Style()) return;
  // The style of the last selected element: its button is marked.
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  if (glyphes) {
    // With the glyphs on, the ball is blue for the round end, red for the square one and green for
    // the triangle.
    const Gdiplus::Color plein = Style() == 1 ? Gdiplus::Color(255, 0, 0, 255)
                                 : Style() == 0 ? Gdiplus::Color(255, 255, 0, 0) : Gdiplus::Color(255, 0, 160, 0);
    // A ball white at its centre, of the full colour at its rim.
    Gdiplus::GraphicsPath contour;
    contour.AddEllipse(2.0f, 2.0f, 9.0f, 9.0f);
    Gdiplus::PathGradientBrush balle(&contour);
    balle.SetCenterColor(Gdiplus::Color(255, 255, 255, 255));
    // SetSurroundColors takes the number of colours by pointer and writes back how many it used,
    // hence a variable and not a constant.
    INT une = 1;
    balle.SetSurroundColors(&plein, &une);
    g.FillPath(&balle, &contour);
    Gdiplus::Pen anneau(Style() == 1 ? Gdiplus::Color(200, 0, 255, 255) : Gdiplus::Color(200, 255, 255, 0), 2.0f);
    g.DrawEllipse(&anneau, 2.0f, 2.0f, 9.0f, 9.0f);
  } else if (Style() == 2) {
    Gdiplus::Pen anneau(Gdiplus::Color(200, 255, 255, 0), 2.0f);
    g.DrawEllipse(&anneau, 2.0f, 2.0f, 8.0f, 8.0f);
  } else {
    // Drawn by GDI with the pen and brush currently in the context, unlike the other marks, which
    // go through GDI+.
    Ellipse(dc, 2, 2, 10, 10);
  }
}

void Tstyle_ligne::WMLBUTTONUP(TMessage&) {
  const std::uint8_t style = Style();
  // The count returned decides what follows: when it is zero or less, there is no message and
  // nothing is repainted.
  const std::int32_t n = Appliquer_aux_elements_selectionnes(
      [style](TForme& f) { f.pen_terminated_style = style; }, "Terminaison des lignes");
  if (n <= 0) return;
  message_court("Nombre d'\u00e9l\u00e9ment = " + std::to_string(n));
  if (auto* d = dynamic_cast<Tstyle_de_ligne*>(parent)) {
    // All three buttons are redrawn, since the mark has to vanish from the old style's button as
    // well as appear on the new one.
    for (Tstyle_ligne* b : {d->style_ligne, d->style_ligne_deux, d->style_ligne_trois})
      if (b != nullptr && b->hwindow != nullptr) InvalidateRect(b->hwindow, nullptr, FALSE);
  }
  repeindre_le_dessin();
}

void Tstyle_intervertir::Sous_Paint(HDC dc) {
  if (hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  HBRUSH blanc = CreateSolidBrush(0xFFFFFF);
  FillRect(dc, &r, blanc);
  DeleteObject(blanc);
  // A vertical arrow with a head at both ends, its shaft at half the width and 4 pixels short of
  // the top and bottom edges, in the context's current pen.
  const int x = r.right / 2;
  MoveToEx(dc, x, r.top + 4, nullptr);
  LineTo(dc, x, r.bottom - 4);
  MoveToEx(dc, x - 4, r.top + 8, nullptr);
  LineTo(dc, x, r.top + 4);
  LineTo(dc, x + 5, r.top + 9);
  MoveToEx(dc, x - 4, r.bottom - 8, nullptr);
  LineTo(dc, x, r.bottom - 4);
  LineTo(dc, x + 5, r.bottom - 9);
}

void Tstyle_intervertir::WMLBUTTONUP(TMessage&) {
  // The exchange is made inside each element, between its own contour and fill colours, so
  // elements of different colours keep their own pair and a second click restores the first state.
  const std::int32_t n = Appliquer_aux_elements_selectionnes(
      [](TForme& f) { std::swap(f.couleur_pinceau, f.brush1.lbColor); }, "Intervertir les couleurs");
  if (n <= 0) return;
  message_court("Nombre d'\u00e9l\u00e9ment = " + std::to_string(n));
  repeindre_le_dessin();
  // The dialog's own color_contour and color_remplissage are not written here;
  // Attribution_des_parametres_de_la_selection is what reads them again from the element.
  if (TDisque_window* w = Fenetre_de(Fenetre_du_dessin_des_attributs())) w->Selection_changer(true, T_afficher, T_Set_dirty);
}

// ---- the transparency slider ----------------------------------------------------------------

void Ttransparence_ligne::Sous_Paint(HDC dc) {
  if (hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  // The ground's hue goes round the full circle with the value: 0.25 gives a hue of 90 and 0.5
  // gives 180, at a constant lightness and saturation.
  const COLORREF fond = Get_HLS_RGB(360 * transparence, 0.82, 1);
  HBRUSH b = CreateSolidBrush(fond);
  FillRect(dc, &r, b);
  DeleteObject(b);
  HPEN bleu = CreatePen(PS_SOLID, 1, 0xFF0000);
  HGDIOBJ ap = SelectObject(dc, bleu);
  // The value grows upwards while y grows downwards: in a control 100 pixels high, 0.25 puts the
  // line at y = 75.
  const int y = int(pas_round((1 - transparence) * r.bottom));
  MoveToEx(dc, 0, y, nullptr);
  LineTo(dc, r.right, y);
  SelectObject(dc, ap);
  DeleteObject(bleu);
  HFONT police = Get_MakeDefaultTimes(17);
  HGDIOBJ af = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, fond ^ 0xFFFFFF);
  const std::string texte = std::to_string(std::int32_t(pas_round(transparence * 100))) + "%";
  SIZE t{};
  GetTextExtentPoint32A(dc, texte.c_str(), int(texte.size()), &t);
  // The percentage stands in the half the line is not in: at the top for values under one half,
  // otherwise 20 pixels above the bottom.
  TextOutA(dc, (r.right - t.cx) / 2, transparence < 0.5 ? 5 : r.bottom - 20, texte.c_str(), int(texte.size()));
  SelectObject(dc, af);
  DeleteObject(police);
}

// Turns a height in the control into a value from 0 to 1, without painting or applying it. The
// first row gives 1 and the last row gives 0: with 101 rows, y = 25 gives 1 - 25 / 100 = 0.75.
void Ttransparence_ligne::Compute_transparence(std::int32_t y) {
  TRect r;
  if (hwindow != nullptr) GetClientRect(hwindow, &r);
  // The floor of 1 avoids a division by zero in a control one pixel high or less.
  const double bas = std::max<double>(1, r.bottom - 1);
  transparence = std::clamp(1 - y / bas, 0.0, 1.0);
}

// Changes the display alone. Loading a selection uses this so that showing an element's value does
// not write it back to the shapes.
void Ttransparence_ligne::Set_value_transparente(double valeur) {
  transparence = std::clamp(valeur, 0.0, 1.0);
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

void Ttransparence_ligne::WMLBUTTONDOWN(TMessage& msg) {
  // -1 stands for true here. The press shows the new value, but the shapes get it with the next
  // move inside the control or with the release.
  down = -1;
  if (hwindow != nullptr) SetCapture(hwindow);
  Compute_transparence(std::int16_t(HIWORD(msg.LParam)));
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

void Ttransparence_ligne::WMMousemove(TMessage& msg) {
  // The halves of LParam are signed. With the mouse captured the pointer can be left of or above
  // the control, and without the casts -5 would read as 65531.
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  // The capture only makes sure the release comes back: a pointer dragged
  // off the slider changes nothing.
  TRect client;
  if (hwindow != nullptr) GetClientRect(hwindow, &client);
  if (x < client.left || x >= client.right || y < client.top || y >= client.bottom) return;
  if (down) {
    Compute_transparence(y);
    if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
    // The shapes take the value on a scale of 0 to 255, so 0.2 becomes 51. This happens at every
    // move of a drag, with no undo step yet.
    Appliquer_une_transparence(std::int32_t(pas_round(transparence * 255)));
  }
  // Without a button down the move is a preview: the value under the pointer is worked out for the
  // message, then the value kept here is put back so that the control does not change.
  const double garde = transparence;
  Compute_transparence(y);
  const std::int32_t p = std::int32_t(pas_round(transparence * 100));
  transparence = down ? transparence : garde;
  message_court("Appliquer au contour une transparence de " + std::to_string(p) + " %");
}

void Ttransparence_ligne::WMLBUTTONUP(TMessage&) {
  // A release whose press did not start in this control is ignored, so it adds no undo step.
  if (!down) return;
  down = 0;
  ReleaseCapture();
  Appliquer_une_transparence(std::int32_t(pas_round(transparence * 255)));
  // The drag is one change: one undo step at its end.
  if (Nombre_selectionne_des_attributs() > 0)
    if (tcol_plan* d = Dessin_des_attributs())
      d->Annul_Action_avec_une_chaine("Transparence du contour", TK_Pas_d_indication_du_temps);
}

void Ttransparence_ligne::WMRBUTTONUP(TMessage&) {
  HMENU m = CreatePopupMenu();
  // The identifier carries the percentage: 1100 for 100 % down to 1010 for 10 %, and 1000 for 0 %.
  // WMCOMMAND decodes it the same way.
  for (int k = 10; k >= 1; --k)
    wutil::Appendmenu(m, MF_STRING, UINT_PTR(1000 + 10 * k), ("Transparence = " + std::to_string(10 * k) + " %").c_str());
  wutil::Appendmenu(m, MF_STRING, 1000, "Transparence =  0 %");
  POINT p{};
  GetCursorPos(&p);
  // The control's own window is the menu's owner, so the choice comes to the slider's WMCOMMAND
  // and not to the dialog's.
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  DestroyMenu(m);
}

void Ttransparence_ligne::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  // Accepts the eleven identifiers of the menu, 1000 to 1100 by tens, and drops everything else.
  if (id < 1000 || id > 1100 || id % 10 != 0) return;
  const std::int32_t k = (id - 1000) / 10;
  transparence = k / 10.0;
  // Whole-number arithmetic: for 70 %, k = 7 and 10 * 7 * 255 / 100 gives 178.
  Appliquer_une_transparence(10 * k * 255 / 100);
  if (Nombre_selectionne_des_attributs() > 0)
    if (tcol_plan* d = Dessin_des_attributs())
      d->Annul_Action_avec_une_chaine("Transparence du contour", TK_Pas_d_indication_du_temps);
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

// The common end of the drag and the menu, with a from 0 to 255. It records no undo step: the
// callers do that, so a drag with many calls stays one step.
void Ttransparence_ligne::Appliquer_une_transparence(std::int32_t a) {
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return;
  if (c->Appliquer_une_transparence_de_contour_du_filet(a)) {
    // The layer was called whatever the selection, but the drawing is marked as changed and
    // repainted only when it has selected elements.
    if (c->count_sel() > 0)
      if (TDisque_window* w = Fenetre_de(Fenetre_du_dessin_des_attributs())) {
        w->Set_dirty();
        w->Invalide_seulement_le_rectangle_de_la_selection(false, true);
      }
  }
  // The open pen dialog follows: its scroll bar takes the 0 to 255 value itself and its label a
  // percentage rounded down, so 51 reads 20 %. Without a current layer this point is not reached.
  if (dialogue_plume != nullptr) {
    dialogue_plume->scroll_transparence->SetPosition(a);
    dialogue_plume->value_transparence->SetText((std::to_string(a * 100 / 255) + " %").c_str());
  }
}

// ---- the arrow head ----------------------------------------------------------------------------

void TW_Close_figure::Sous_Paint(HDC dc) {
  if (hwindow == nullptr) return;
  TRect r;
  GetClientRect(hwindow, &r);
  HBRUSH blanc = CreateSolidBrush(0xFFFFFF);
  FillRect(dc, &r, blanc);
  DeleteObject(blanc);
  Gdiplus::Graphics g(dc);
  g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  const float w = float(r.right - 6), h = float(r.bottom - 6);
  // State 0 is a hollow circle, 1 a blue disc and 2 a yellow disc with an M. State 2 is also the
  // one that makes the dialog taller to uncover the marker list.
  if (un_etat == 0) {
    Gdiplus::Pen p(Gdiplus::Color(192, 0, 0, 255), 1.0f);
    g.DrawEllipse(&p, 2.0f, 2.0f, w, h);
  } else {
    Gdiplus::SolidBrush b(un_etat == 1 ? Gdiplus::Color(255, 0, 0, 255) : Gdiplus::Color(255, 255, 255, 0));
    g.FillEllipse(&b, 2.0f, 2.0f, w, h);
  }
  if (un_etat == 2) {
    HFONT police = Get_MakeDefaultFont(18);
    HGDIOBJ af = SelectObject(dc, police);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0);
    TextOutA(dc, 4, 1, "M", 1);
    SelectObject(dc, af);
    DeleteObject(police);
  }
}

void TW_Close_figure::WMLBUTTONDOWN(TMessage&) {
  // Each press moves on one state: 0, 1, 2, then 0 again. The dialog is not told until the button
  // is released.
  un_etat = (un_etat + 1) % 3;
  if (hwindow != nullptr) InvalidateRect(hwindow, nullptr, FALSE);
}

void TW_Close_figure::WMLBUTTONUP(TMessage&) {
  // The dialog's WMCOMMAND reads un_etat for command 1015, so the press must already have changed
  // it. SendMessage returns after the dialog has handled the command.
  if (parent != nullptr && parent->hwindow != nullptr) SendMessageA(parent->hwindow, WM_COMMAND, 1015, 0);
}

// ---- the dialog --------------------------------------------------------------------------------

Tstyle_de_ligne::Tstyle_de_ligne(TWinbase* owner) : TReplace_Dialogue(owner, "DIALOG_STYLE", kAide) {
  // The dialog is recorded as open as soon as it is constructed, before its window exists.
  RegWritePrivateProfileString(kSection, kCle, "Oui");
  epaisseur = new TNumEdit_plus_moins(this, 1000, 3, 0, 9999, 0);
  epaisseur_seconde = new TNumEdit_plus_moins(this, 1001, 3, 0, 999, 0);
  epaisseur_progressive = new TNumEdit_plus_moins(this, 1002, 3, 0, 9899, 0);
  check_epaisseur_seconde = new Tcheckbox(this, 1010, 0);
  couleur_contour = new Tcolor_style_button(this, 1003, 6036);
  couleur_seconde = new Tcolor_style_button(this, 1004, 6036);
  couleur_remplissage = new Tcolor_style_button(this, 1005, 6036);
  style_ligne = new Tstyle_ligne(this, 1006, 0);
  style_ligne_deux = new Tstyle_ligne(this, 1007, 0);
  style_ligne_trois = new Tstyle_ligne(this, 1008, 0);
  style_intervertir_les_couleurs = new Tstyle_intervertir(this, 1009, 0);
  transparence_ligne = new Ttransparence_ligne(this, 1021, 0);
  check_afficher_une_fleche = new Tcheckbox(this, 1011, 0);
  distance_le_long_du_segment = new TNumEdit_plus_moins(this, 1012, 4, -9999, 9999, 0);
  couleur_du_vecteur = new Tcolor_style_button(this, 1013, 0);
  Close_figure = new TW_Close_figure(this, 1015, 0);
  Listbox_style_de_marqueur = new TListBox(this, 1019, 100, 0);
  for (std::int32_t id : {200, 201, 202, 203, 204, 205, 206, 207, 721}) Tstatic::create_identifiant(this, id);
  // From here on a change in one of these fields arrives in WMnum_edit_change. Code that fills a
  // field itself switches this off first and on again afterwards.
  for (TNumEdit_plus_moins* e : {epaisseur, epaisseur_seconde, epaisseur_progressive, distance_le_long_du_segment})
    e->Enable_Previent_ton_Parent(true);
}

Tstyle_de_ligne::~Tstyle_de_ligne() {
  if (hwindow != nullptr && IsWindow(hwindow)) KillTimer(hwindow, kTimer);
  // The test matters because a closed dialog is destroyed late, while its successor is being put
  // in place; it must not clear a pointer that belongs to another dialog.
  if (dialogue_style_de_ligne == this) dialogue_style_de_ligne = nullptr;
}

void Tstyle_de_ligne::Setupwindow() {
  TReplace_Dialogue::Setupwindow();
  // Each step on its own: one that fails leaves the next ones undone.
  try {
    // Comes before the timer: with an element selected, it sets the old_integer_ values to what
    // the fields show, so the first tick finds no difference to apply.
    Attribution_des_parametres_de_la_selection();
    Set_Timer(kTimer, 333);
    Ajustement_de_la_taille_du_dialogue();
  } catch (...) {
    Signaler_l_echec("Préparation du dialogue du style de ligne");
  }
  BringWindowToTop(hwindow);
  InvalidateRect(hwindow, nullptr, TRUE);
}

// Loads the controls from the last selected element. With no layer or no selection the fields keep
// what they showed, and only the repaint and the posted command at the end take place.
void Tstyle_de_ligne::Attribution_des_parametres_de_la_selection() {
  if (hwindow == nullptr) return;
  TCalque* c = Calque_des_attributs();
  TForme* f = c != nullptr && c->count_sel() > 0 ? c->last_selection() : nullptr;
  if (c != nullptr && f != nullptr) {
    transparence_ligne->Set_value_transparente(f->transparence_ligne / 255.0);
    // The fields must be silent while they are filled, or each value of this one element would
    // come back as an edit and be applied to the whole selection.
    for (TNumEdit_plus_moins* e : {epaisseur, epaisseur_seconde, epaisseur_progressive, distance_le_long_du_segment})
      e->Enable_Previent_ton_Parent(false);
    epaisseur->Set_num_value(en_dixiemes(f->epaisseur), false, 0);
    epaisseur_seconde->Set_num_value(en_dixiemes(f->epaisseur_seconde), false, 0);
    epaisseur_progressive->Set_num_value(en_dixiemes(f->epaisseur_went), false, 0);
    color_contour = f->couleur_pinceau;
    color_vecteur = f->couleur_vecteur;
    color_seconde = f->brush2.lbColor;
    color_remplissage = f->brush1.lbColor;
    // This field counts millimetres, not tenths. Dividing the twips by 10 before the conversion to
    // tenths does that: 50 mm are about 2835 twips, 283 after the division, which convert to about
    // 50.
    distance_le_long_du_segment->Set_num_value(en_dixiemes(f->longeur_vecteur / 10), false, 0);
    for (Tcolor_style_button* b : {couleur_contour, couleur_seconde, couleur_remplissage, couleur_du_vecteur})
      if (b->hwindow != nullptr) InvalidateRect(b->hwindow, nullptr, FALSE);
    check_epaisseur_seconde->SetCheck(f->avec_deuxieme_passage ? -1 : 0);
    check_afficher_une_fleche->SetCheck(f->Case_afficher_le_vecteur ? -1 : 0);
    for (TNumEdit_plus_moins* e : {epaisseur, epaisseur_seconde, epaisseur_progressive, distance_le_long_du_segment})
      e->Enable_Previent_ton_Parent(true);
    // The reference values are read back from the fields and not taken from the shape, because the
    // timer compares them with the same Valeur_bornee of the same fields.
    old_integer_epaisseur = Valeur_bornee(epaisseur);
    old_integer_epaisseur_seconde = Valeur_bornee(epaisseur_seconde);
    old_integer_epaisseur_progressive = Valeur_bornee(epaisseur_progressive);
    Remplissage_de_la_liste_box();
  }
  InvalidateRect(hwindow, nullptr, FALSE);
  // Command 0 matches no case of WMCOMMAND and falls through to its last part, which shows, hides
  // and enables the controls to suit the check boxes just set.
  Post_Commande(0, 0);
}

void Tstyle_de_ligne::Remplissage_de_la_liste_box() {
  // The list shows the arrows of the last selected element; the list
  // commands address the same index in every selected element's list.
  const std::int32_t garde = liste_selectionnee();
  Listbox_style_de_marqueur->ClearList();
  TForme* f = Derniere_selection_des_attributs();
  if (f == nullptr || !f->liste_marqueur) return;
  // The strings added are just numbers that create the rows. What the user sees is drawn by
  // Drawitem from the marker at the row's index.
  for (std::int32_t i = 0; i < f->liste_marqueur->count(); ++i)
    if (marqueur(*f, i) != nullptr) Listbox_style_de_marqueur->AddString(std::to_string(i + 1).c_str());
  if (garde >= 0 && garde < Listbox_style_de_marqueur->GetCount()) Listbox_style_de_marqueur->SetSelIndex(garde);
}

// Gives -1 for no selected row and also for a list box that has no window yet.
std::int32_t Tstyle_de_ligne::liste_selectionnee() const {
  return Listbox_style_de_marqueur != nullptr && Listbox_style_de_marqueur->hwindow != nullptr
             ? Listbox_style_de_marqueur->GetSelIndex()
             : -1;
}

void Tstyle_de_ligne::WMtimer(TMessage& msg) {
  if (msg.WParam != kTimer) return;
  for (TNumEdit_plus_moins* e : {epaisseur, epaisseur_seconde, epaisseur_progressive})
    if (e->un_plus_moins != nullptr && e->un_plus_moins->touche_Central) return;
  const std::int32_t debut = std::int32_t(GetTickCount());
  std::function<void(TForme&)> faire;
  std::string libelle;
  // The three widths form one chain, so a tick applies at most one change. If two fields differ,
  // the second is found at the next tick, as its reference value is still the old one.
  if (const std::int32_t v = Valeur_bornee(epaisseur); v != old_integer_epaisseur) {
    old_integer_epaisseur = v;
    // A new main width also becomes the progressive width. The field is set silently and its
    // reference value renewed, or the next tick would take it for another change.
    epaisseur_progressive->Enable_Previent_ton_Parent(false);
    epaisseur_progressive->Set_num_value(v, false, 0);
    epaisseur_progressive->Enable_Previent_ton_Parent(true);
    old_integer_epaisseur_progressive = Valeur_bornee(epaisseur_progressive);
    const std::int32_t t = en_twips(v);
    // The lambdas capture the twips by value, as they run after the branch that computed them has
    // ended.
    faire = [t](TForme& f) {
      f.epaisseur = t;
      f.epaisseur_went = t;
    };
    libelle = "\u00c9paisseur de trac\u00e9 " + std::to_string(v);
  } else if (const std::int32_t v2 = Valeur_bornee(epaisseur_seconde); v2 != old_integer_epaisseur_seconde) {
    old_integer_epaisseur_seconde = v2;
    const std::int32_t t = en_twips(v2);
    faire = [t](TForme& f) { f.epaisseur_seconde = t; };
    libelle = "\u00c9paisseur seconde " + std::to_string(v2);
  } else if (const std::int32_t v3 = Valeur_bornee(epaisseur_progressive); v3 != old_integer_epaisseur_progressive) {
    old_integer_epaisseur_progressive = v3;
    const std::int32_t t = en_twips(v3);
    faire = [t](TForme& f) { f.epaisseur_went = t; };
    libelle = "\u00c9paisseur progressive " + std::to_string(v3);
  }
  // An empty function means that no width differed. A change found without a layer is dropped
  // here, and its reference value has already been renewed, so it is not tried again.
  if (!faire || Calque_des_attributs() == nullptr) return;
  if (Appliquer_aux_elements_selectionnes(faire, libelle) > 0) {
    Unit_status::Show_time_during_of_operation(debut, 1);
    repeindre_le_dessin();
  }
}

void Tstyle_de_ligne::WMnum_edit_change(TMessage& msg) {
  const std::int32_t id = std::int32_t(msg.WParam);
  TDisque_window* w = Fenetre_de(Fenetre_du_dessin_des_attributs());
  // Invalidated once before the change and again after it, because a thinner stroke would
  // otherwise leave the edge of the old one on screen.
  if (w != nullptr) w->Invalide_seulement_le_rectangle_de_la_selection(false, true);
  TNumEdit_plus_moins* e = id == 1000 ? epaisseur : id == 1001 ? epaisseur_seconde
                           : id == 1002 ? epaisseur_progressive : id == 1012 ? distance_le_long_du_segment : nullptr;
  // Changes in fields other than these four end here.
  if (e == nullptr) return;
  const std::int32_t valeur = Valeur_bornee(e);
  const std::int32_t twips = en_twips(valeur);
  if (id == 1000) {
    // The preference keeps the width in tenths of a millimetre while the registry gets twips. A
    // width that converts to zero is not written to the registry.
    ppr.Rec_dess.epaisseur = valeur;
    if (twips != 0) RegWritePrivateProfileInt("&", "\u00c9paisseur de la Bordure", twips);
    // The pen pattern dialog shows the same width, in tenths as well.
    if (dialogue_motifs_des_plumes != nullptr && dialogue_motifs_des_plumes->stroke_width_de_ligne != nullptr) {
      TNumEdit_plus_moins* largeur = dialogue_motifs_des_plumes->stroke_width_de_ligne;
      largeur->Enable_Previent_ton_Parent(false);
      largeur->Set_num_value(valeur, false, 0);
      largeur->Enable_Previent_ton_Parent(true);
    }
  }
  const char* texte = id == 1000   ? "Application de l'\u00e9paisseur de trac\u00e9 \u00e0 la s\u00e9lection = "
                      : id == 1001 ? "Application de l'\u00e9paisseur seconde de trac\u00e9 \u00e0 la s\u00e9lection = "
                      : id == 1002 ? "Application de l'\u00e9paisseur progressive de trac\u00e9 \u00e0 la s\u00e9lection = "
                                   : nullptr;
  if (texte != nullptr) message_court(texte + std::to_string(valeur) + " dixi\u00e8me de millim\u00e8tre");
  TCalque* c = Calque_des_attributs();
  if (c == nullptr) return;
  const bool vide = c->count_sel() <= 0;
  const std::int32_t liste = liste_selectionnee();
  std::function<void(TForme&)> faire;
  std::string libelle;
  switch (id) {
    case 1000:
      // The pen dialog's two ends both take the main width. Its positions are in tenths and its
      // texts are set from twips.
      if (dialogue_plume != nullptr) {
        dialogue_plume->depart->SetPosition(valeur);
        dialogue_plume->arriver->SetPosition(valeur);
        dialogue_plume->Set_Depart_Text(twips);
        dialogue_plume->Set_arriver_Text(twips);
      }
      faire = [twips](TForme& f) { f.Appliquer_un_parametre(Tchoose_epaisseur_contour, twips, 0); };
      libelle = "\u00c9paisseur de trac\u00e9 " + std::to_string(valeur);
      // What the timer's next tick would do for this width, done here so
      // that the tick does not apply it a second time: the progressive
      // width follows it, as it does on the shapes.
      old_integer_epaisseur = valeur;
      epaisseur_progressive->Enable_Previent_ton_Parent(false);
      epaisseur_progressive->Set_num_value(valeur, false, 0);
      epaisseur_progressive->Enable_Previent_ton_Parent(true);
      old_integer_epaisseur_progressive = Valeur_bornee(epaisseur_progressive);
      break;
    case 1001:
      // Entering a second width also ticks the box that turns the second stroke on.
      check_epaisseur_seconde->SetCheck(-1);
      faire = [twips](TForme& f) { f.Appliquer_un_parametre(Tchoose_epaisseur_seconde, twips, 0); };
      libelle = "\u00c9paisseur seconde " + std::to_string(valeur);
      // Recorded so that the timer does not see this width as new and apply it again; the
      // progressive width below does the same.
      old_integer_epaisseur_seconde = valeur;
      break;
    case 1002:
      if (dialogue_plume != nullptr) {
        dialogue_plume->arriver->SetPosition(valeur);
        dialogue_plume->Set_arriver_Text(twips);
      }
      faire = [twips](TForme& f) { f.Appliquer_un_parametre(Tchoose_epaisseur_style_went, twips, 0); };
      libelle = "\u00c9paisseur progressive " + std::to_string(valeur);
      old_integer_epaisseur_progressive = valeur;
      break;
    default: {
      // Only field 1012 gets here. With nothing selected, faire stays empty and the method returns
      // just after the switch.
      if (vide) break;
      // The field is in millimetres and the conversion expects tenths: 5 mm is passed as 50.
      const std::int32_t longueur = _10mm_to_log_pouce(valeur * 10);
      faire = [longueur, liste](TForme& f) {
        f.longeur_vecteur = longueur;
        // The length goes to the element itself and to its marker at the selected row. With no row
        // selected, or a shorter list in that element, the element alone takes it.
        if (TStyle_marqueur* m = marqueur(f, liste)) m->longeur_vecteur = longueur;
      };
      libelle = "Distance de la fl\u00e8che " + std::to_string(valeur) + " mm";
    }
  }
  if (!faire) return;
  // Called before the test for an empty selection, so the three widths are passed on even when no
  // element is selected.
  Appliquer_aux_elements_selectionnes(faire, libelle);
  // The rows show each marker's length, so they have to be rebuilt after it changes.
  if (id == 1012) Remplissage_de_la_liste_box();
  if (vide) return;
  if (w != nullptr) w->Invalide_seulement_le_rectangle_de_la_selection(true, true);
  if (w != nullptr) w->Set_dirty();
  // The other open dialogs that display these widths are refreshed, each of them only if it
  // exists.
  if (dialogue_gradian != nullptr) dialogue_gradian->Actualisation();
  if (DessDialog != nullptr) DessDialog->Actualisation();
  if (Tdial_edit_forme* info = Dialogue_information()) info->Affiche_couleur();
  centre_de_controle_afficher_les_cotations = false;
  Actualiser_le_centre_de_controle();
}

void Tstyle_de_ligne::WMSet_Painture_Control(TMessage& msg) {
  const COLORREF couleur = COLORREF(msg.LParam);
  TCalque* c = Calque_des_attributs();
  HWND bouton = reinterpret_cast<HWND>(msg.WParam);
  // The message carries the window of the colour button, and its control identifier tells which of
  // the four colours is meant. A null window gives 0, which changes no colour.
  const std::int32_t id = bouton != nullptr ? GetDlgCtrlID(bouton) : 0;
  if (id == 1013 && c == nullptr) return;
  bool change = false;
  if (c != nullptr) {
    const std::int32_t liste = liste_selectionnee();
    switch (id) {
      case 1013:
        color_vecteur = couleur;
        change = Appliquer_aux_elements_selectionnes(
                     [couleur, liste](TForme& f) {
                       f.couleur_vecteur = couleur;
                       if (TStyle_marqueur* m = marqueur(f, liste)) m->couleur_vecteur = couleur;
                     },
                     "Couleur de la fl\u00e8che") > 0;
        // Reads the controls again from the last selected element, which also redraws the rows
        // with their colour samples.
        if (change) Attribution_des_parametres_de_la_selection();
        break;
      case 1003:
        change = c->Set_couleur_pinceau(couleur);
        // The current colour is set whether or not the layer reported a change; the dialog's copy,
        // shown on the button, follows only when it did. The two fill colours below work the same
        // way.
        couleur_pinceau_courante = couleur;
        if (change) color_contour = couleur;
        break;
      case 1005:
        change = c->Set_brush(couleur);
        brosse_courante.lbColor = couleur;
        if (change) color_remplissage = couleur;
        break;
      case 1004:
        change = c->Set_brush_seconde(couleur);
        brosse_seconde_courante.lbColor = couleur;
        if (change) color_seconde = couleur;
        break;
      default: break;
    }
    // The arrow colour already gave its label to Appliquer_aux_elements_selectionnes, so the undo
    // step is recorded here for the other three colours only.
    if (change && id != 1013)
      if (tcol_plan* d = Dessin_des_attributs())
        d->Annul_Action_avec_une_chaine("Couleur " + Unit_status::Chercher_le_nom_de_la_couleur(couleur),
                                        TK_Pas_d_indication_du_temps);
  }
  if (change) {
    repeindre_le_dessin();
    if (TDisque_window* w = Fenetre_de(Fenetre_du_dessin_des_attributs())) {
      w->Set_dirty();
      w->afficher_ce_bouton(121, true);
      if (w->une_fenetre_supplementaire != nullptr) w->Invalide_une_fenetre_supplementaire(true);
      // The tool options window shows the current colours.
      if (w->window_outils != nullptr)
        if (HWND palette = w->window_outils->Fenetre_de_la_palette()) InvalidateRect(palette, nullptr, FALSE);
    }
  }
  if (bouton != nullptr) InvalidateRect(bouton, nullptr, FALSE);
  if (TDisque_window* w = Fenetre_de(Fenetre_du_dessin_des_attributs()))
    if (w->hwindow != nullptr) PostMessageA(w->hwindow, WMP_SELECTION_CHANGER, 0, 0);
}

void Tstyle_de_ligne::WMCOMMAND(TMessage& msg) {
  TReplace_Dialogue::WMCOMMAND(msg);
  // The base class sees the command first. If no window is left after that, nothing below may
  // touch the controls.
  if (hwindow == nullptr) return;
  const std::int32_t id = LOWORD(msg.WParam);
  const std::int32_t notification = HIWORD(msg.WParam);
  if (id == 1020) {
    HMENU m = CreatePopupMenu();
    static const char* const kTextes[5] = {"1 Twips, soit 2 centi\u00e8me de mm", "2 Twips, soit 4 centi\u00e8me de mm",
                                           "3 Twips, soit 6 centi\u00e8me de mm", "4 Twips, soit 8 centi\u00e8me de mm",
                                           "5 Twips, soit 10 centi\u00e8me de mm"};
    for (int i = 0; i < 5; ++i) wutil::Appendmenu(m, MF_STRING, UINT_PTR(2000 + i), kTextes[i]);
    POINT p{};
    GetCursorPos(&p);
    // The choice comes back to this same method as one of the commands 2000 to 2004.
    TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
    DestroyMenu(m);
    return;
  }
  TCalque* c = Calque_des_attributs();
  const bool commande_de_selection = (id >= 1010 && id <= 1019) || (id >= 2000 && id <= 2004);
  // The cases for the selection use the layer without testing it again, so they must not be
  // reached without one.
  if (commande_de_selection && c == nullptr) return;
  // The strokes and their markers as they were are repainted too.
  if (commande_de_selection)
    if (TDisque_window* w = Fenetre_de(Fenetre_du_dessin_des_attributs())) w->Invalide_seulement_le_rectangle_de_la_selection(false, false);
  bool change = false;
  const std::int32_t liste = liste_selectionnee();
  switch (id) {
    case 1010: {
      // -1 is the true value of a LongBool, the form Set_Avec_deuxieme_passage takes.
      const LongBool deux = check_epaisseur_seconde->GetCheck() ? -1 : 0;
      change = Appliquer_aux_elements_selectionnes(
                   [deux](TForme& f) {
                     // Elements of the digit kind are left without a second stroke, though the
                     // function is still called for them.
                     if (f.Is_a_digit_kind_forme()) return;
                     f.avec_deuxieme_passage = deux != 0;
                     f.Set_Avec_deuxieme_passage(deux);
                   },
                   "Seconde \u00e9paisseur") > 0;
      break;
    }
    case 1011: {
      const bool fleche = check_afficher_une_fleche->GetCheck();
      change = Appliquer_aux_elements_selectionnes([fleche](TForme& f) { f.Case_afficher_le_vecteur = fleche; },
                                                   "Afficher une fl\u00e8che") > 0;
      break;
    }
    case 1015: {
      const std::int32_t etat = Close_figure->un_etat;
      Appliquer_aux_elements_selectionnes(
          [etat, liste](TForme& f) {
            f.Case_fermer_le_triangle = etat;
            if (TStyle_marqueur* m = marqueur(f, liste)) m->Case_fermer_le_triangle = etat;
          },
          "Pointe de la fl\u00e8che");
      // State 2 needs the taller dialog, so the size is worked out again each time the state has
      // changed.
      Ajustement_de_la_taille_du_dialogue();
      break;
    }
    case 1016: {
      std::int32_t dernier = 0;
      change = Appliquer_aux_elements_selectionnes(
                   [&dernier, liste](TForme& f) {
                     // Each element steps on from its own kind, through 0 to 6 and back to 0, so
                     // elements of different kinds stay different. The button's caption takes the
                     // kind of the last one handled.
                     f.switch_marqueur = (f.switch_marqueur + 1) % 7;
                     dernier = f.switch_marqueur;
                     if (TStyle_marqueur* m = marqueur(f, liste)) m->switch_marqueur = f.switch_marqueur;
                   },
                   "Genre de fl\u00e8che") > 0;
      if (change) {
        SetDlgItemTextA(hwindow, 1016, std::to_string(dernier).c_str());
        Attribution_des_parametres_de_la_selection();
        if (liste >= 0) Listbox_style_de_marqueur->SetSelIndex(liste);
      }
      break;
    }
    case 1017: {
      // A new marker is built from what the dialog shows: the length, the arrow colour and the
      // head's state. Its kind alone comes from the element that receives it.
      const std::int32_t longueur = _10mm_to_log_pouce(Valeur_bornee(distance_le_long_du_segment) * 10);
      const COLORREF couleur = color_vecteur;
      const std::int32_t etat = Close_figure->un_etat;
      change = Appliquer_aux_elements_selectionnes(
                   [=](TForme& f) {
                     // The list is created with the first marker. The number is the count before
                     // the insertion plus one, so a marker added to a list of two gets 3.
                     if (!f.liste_marqueur) f.liste_marqueur = std::make_unique<metalist>();
                     f.liste_marqueur->insert(new TStyle_marqueur(f.liste_marqueur->count() + 1, couleur, longueur,
                                                                  etat, f.switch_marqueur));
                   },
                   "Ajouter une fl\u00e8che") > 0;
      if (change) {
        Attribution_des_parametres_de_la_selection();
        // The new marker was added at the end of the list, so the last row is selected, ready for
        // editing.
        Listbox_style_de_marqueur->SetSelIndex(Listbox_style_de_marqueur->GetCount() - 1);
      }
      break;
    }
    case 1018: {
      if (liste < 0) break;
      bool supprime = false;
      bool signale = false;  // one report for the selection
      for (std::int32_t i = 0; i < c->count_sel(); ++i) {
        TForme* f = c->formindex(i);
        // An element whose list is too short to have this row is passed over.
        if (f == nullptr || !f->liste_marqueur || f->liste_marqueur->count() <= liste) continue;
        // A failure in one element must not stop the removal in the others, so each is caught
        // separately and only the first is reported.
        try {
          f->liste_marqueur->atfree(liste);
          supprime = true;
        } catch (...) {
          if (!signale) Signaler_l_echec("Suppression d'un marqueur de l'élément « " + std::string(f->name) + " »");
          signale = true;
        }
      }
      if (supprime) {
        // The remaining markers are numbered again from 1: after the second of three is removed, 1
        // and 3 become 1 and 2. This call also carries the label for the removal made above.
        Appliquer_aux_elements_selectionnes(
            [](TForme& f) {
              if (!f.liste_marqueur) return;
              for (std::int32_t k = 0; k < f.liste_marqueur->count(); ++k)
                if (TStyle_marqueur* m = marqueur(f, k)) m->counter = k + 1;
            },
            "Supprimer une fl\u00e8che");
        change = true;
        // The selection is dropped before the reload, which would otherwise select the same index
        // again, now a different marker.
        Listbox_style_de_marqueur->SetSelIndex(-1);
        Attribution_des_parametres_de_la_selection();
      }
      break;
    }
    case 1019: {
      // 1 is LBN_SELCHANGE. This case copies a marker into the controls and changes no element.
      if (notification != 1 || liste < 0) break;
      // The loop does not stop at the first match, so with several elements selected the controls
      // end up showing the marker of the last one that has this row.
      for (std::int32_t i = 0; i < c->count_sel(); ++i) {
        TForme* f = c->formindex(i);
        TStyle_marqueur* m = f != nullptr ? marqueur(*f, liste) : nullptr;
        if (m == nullptr) continue;
        // Silent for the same reason as in the full load: the marker's length must not be applied
        // to the whole selection just because its row was clicked.
        distance_le_long_du_segment->Enable_Previent_ton_Parent(false);
        distance_le_long_du_segment->Set_num_value(en_dixiemes(m->longeur_vecteur / 10), false, 0);
        distance_le_long_du_segment->Enable_Previent_ton_Parent(true);
        color_vecteur = m->couleur_vecteur;
        Close_figure->un_etat = m->Case_fermer_le_triangle;
        if (Close_figure->hwindow != nullptr) InvalidateRect(Close_figure->hwindow, nullptr, FALSE);
        if (couleur_du_vecteur->hwindow != nullptr) InvalidateRect(couleur_du_vecteur->hwindow, nullptr, FALSE);
        SetDlgItemTextA(hwindow, 1016, std::to_string(m->switch_marqueur).c_str());
      }
      break;
    }
    case 2000:
    case 2001:
    case 2002:
    case 2003:
    case 2004: {
      // Commands 2000 to 2004 stand for 1 to 5 twips, widths finer than the fields, which count in
      // tenths of a millimetre, can express.
      const std::int32_t n = id - 1999;
      const auto debut = GetTickCount();
      const std::int32_t touches = Appliquer_aux_elements_selectionnes(
          [n](TForme& f) {
            f.epaisseur = n;
            f.epaisseur_went = n;
            // The element is recalculated once both widths are in place.
            f.calcul();
          },
          "");
      if (touches > 0) {
        if (TDisque_window* w = Fenetre_de(Fenetre_du_dessin_des_attributs())) {
          InvalidateRect(w->hwindow, nullptr, FALSE);
          w->Selection_changer(true, T_afficher, T_Set_dirty);
        }
        // A twip is 1/1440 inch and an inch is 2540 hundredths of a millimetre, hence the factor
        // 254 / 144: 2 twips give 3.53, shown as 4.
        const std::string libelle = std::to_string(n) + " twips " +
                                    std::to_string(std::int32_t(pas_round(n * 254.0 / 144))) + " centi\u00e8me de mm";
        if (tcol_plan* d = Dessin_des_attributs())
          d->Annul_Action_avec_une_chaine_et_a_time(libelle, std::int64_t(GetTickCount() - debut), TK_Afficher_le_temps);
      }
      break;
    }
    default: break;
  }
  // Reached with change set by the cases that altered elements and left the common repaint to this
  // block; the twips cases do their own.
  if (change) {
    if (TDisque_window* w = Fenetre_de(Fenetre_du_dessin_des_attributs())) {
      w->Set_dirty();
      w->Invalide_seulement_le_rectangle_de_la_selection(true, true);
      w->Selection_changer(true, T_afficher, T_Set_dirty);
    }
    if (Tdial_edit_forme* info = Dialogue_information()) info->Affiche_couleur();
  }
  // The controls follow the check boxes.
  const bool deux = check_epaisseur_seconde->GetCheck();
  activer(hwindow, 1001, deux);
  // The second width's field stays visible but disabled when the box is off, while its up-down
  // part and its colour button disappear.
  montrer(hwindow, 1001, true);
  montrer_le_spin(epaisseur_seconde, deux);
  montrer(hwindow, 1004, deux);
  const bool fleche = check_afficher_une_fleche->GetCheck();
  activer(hwindow, 1016, fleche);
  activer(hwindow, 1012, fleche);
  montrer_le_spin(distance_le_long_du_segment, fleche);
  montrer(hwindow, 1013, fleche);
  montrer(hwindow, 1015, fleche);
  // Removing a marker needs a selected row, so the button is available only then.
  activer(hwindow, 1018, liste_selectionnee() >= 0);
}

void Tstyle_de_ligne::_Paint(HDC dc) {
  // The square of the help sign, 16 by 16 pixels, is stored as it is painted; WMLBUTTONDOWN tests
  // clicks against it.
  rect_help = TRect{6, 2, 22, 18};
  rozo_help_twip(dc, 6, 2, false);
}

void Tstyle_de_ligne::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = std::int16_t(LOWORD(msg.LParam)), y = std::int16_t(HIWORD(msg.LParam));
  // The right and bottom edges are excluded, so x runs from 6 to 21. A click elsewhere goes to the
  // base class.
  if (x >= rect_help.left && x < rect_help.right && y >= rect_help.top && y < rect_help.bottom) {
    Post_Commande(999, 0);
    return;
  }
  TReplace_Dialogue::WMLBUTTONDOWN(msg);
}

// Shared by the two ways of closing. Running it twice does no harm: it writes the same text,
// clears the same menu mark and leaves the pointer null.
void Tstyle_de_ligne::fermer_l_etat() {
  RegWritePrivateProfileString(kSection, kCle, "Non");
  if (Disque_window != nullptr && Disque_window->un_menu != nullptr)
    CheckMenuItem(Disque_window->un_menu, 9436, MF_UNCHECKED);
  if (dialogue_style_de_ligne == this) dialogue_style_de_ligne = nullptr;
}

void Tstyle_de_ligne::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the four low bits of a system command itself, so they are masked off before the
  // comparison: 0xF063 still counts as SC_CLOSE, 0xF060.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    fermer_l_etat();
    // The timer stops before the window closes. The object itself remains in objet_du_dialogue,
    // since this method is still running on it.
    if (hwindow != nullptr) KillTimer(hwindow, kTimer);
    Closewindow();
    msg.Result = 1;
    return;
  }
  TReplace_Dialogue::WMSYSCOMMAND(msg);
}

void Tstyle_de_ligne::wmclose(TMessage& msg) {
  fermer_l_etat();
  TReplace_Dialogue::wmclose(msg);
}

void Tstyle_de_ligne::Ajustement_de_la_taille_du_dialogue() {
  if (hwindow == nullptr) return;
  const bool avec_la_liste = Close_figure->un_etat == 2;
  TRect r;
  GetWindowRect(hwindow, &r);
  // The width and position are kept and only the height changes: 200 pixels with the marker list
  // in reach, 156 without.
  MoveWindow(hwindow, r.left, r.top, r.right - r.left, avec_la_liste ? 200 : 156, TRUE);
  if (transparence_ligne->hwindow != nullptr) {
    TRect client, t;
    GetClientRect(hwindow, &client);
    GetWindowRect(transparence_ligne->hwindow, &t);
    const int largeur = t.right - t.left;
    // The slider stays 6 pixels from the right edge and grows by the same 44 pixels as the dialog,
    // from 118 to 162.
    MoveWindow(transparence_ligne->hwindow, client.right - 6 - largeur, 5, largeur, avec_la_liste ? 162 : 118, TRUE);
  }
  InvalidateRect(hwindow, nullptr, TRUE);
}

void Tstyle_de_ligne::WMMEASUREITEM(TMessage& msg) {
  auto* mesure = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  if (mesure == nullptr) return;
  HDC dc = GetDC(hwindow);
  // Must be the same font as in WMDRAWITEM, or the rows would not fit the text drawn in them. A
  // row is at least 10 pixels high.
  HFONT police = Get_MakeDefaultFont(10);
  HGDIOBJ ancienne = SelectObject(dc, police);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  mesure->itemHeight = UINT(std::max<LONG>(tm.tmHeight, 10));
  SelectObject(dc, ancienne);
  DeleteObject(police);
  ReleaseDC(hwindow, dc);
  msg.Result = 1;
}

void Tstyle_de_ligne::WMDRAWITEM(TMessage& msg) {
  auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  if (item == nullptr || item->CtlID != 1019) return;
  // Saving the state lets one RestoreDC undo the font and both colours, and it must come before
  // the font is deleted.
  const int sauve = SaveDC(item->hDC);
  HFONT police = Get_MakeDefaultFont(10);
  SelectObject(item->hDC, police);
  if (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
    const bool choisi = (item->itemState & ODS_SELECTED) != 0;
    // The colours are set before Drawitem, which fills the row with the background colour it finds
    // in the context.
    SetTextColor(item->hDC, GetSysColor(choisi ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SetBkColor(item->hDC, GetSysColor(choisi ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    Drawitem(*item);
  }
  if (item->itemAction & ODA_FOCUS) {
    TRect r = item->rcItem;
    r.left += 1;
    r.top += 1;
    r.right -= 1;
    r.bottom -= 1;
    // DrawFocusRect works by exclusive or, so the same call shows the frame when the row gains the
    // focus and removes it when the focus leaves.
    DrawFocusRect(item->hDC, &r);
  }
  RestoreDC(item->hDC, sauve);
  DeleteObject(police);
  msg.Result = 1;
}

void Tstyle_de_ligne::Drawitem(DRAWITEMSTRUCT& item) {
  TForme* f = Derniere_selection_des_attributs();
  // The row keeps no data: the marker is looked up in the last selected element at each drawing.
  // An empty list sends an itemID of -1, which gives null and leaves just the filled ground.
  TStyle_marqueur* m = f != nullptr ? marqueur(*f, std::int32_t(item.itemID)) : nullptr;
  const TRect r = item.rcItem;
  HBRUSH fond = CreateSolidBrush(GetBkColor(item.hDC));
  FillRect(item.hDC, &r, fond);
  DeleteObject(fond);
  if (m == nullptr) return;
  const std::string texte =
      "#" + std::to_string(m->counter) + " Lg=" + std::to_string(en_dixiemes(m->longeur_vecteur / 10)) + " mm";
  ExtTextOutA(item.hDC, r.left + 8, r.top, ETO_OPAQUE | ETO_CLIPPED, &r, texte.c_str(), UINT(texte.size()), nullptr);
  const std::string genre = "$" + std::to_string(m->switch_marqueur);
  TextOutA(item.hDC, r.left + 68, r.top, genre.c_str(), int(genre.size()));
  HBRUSH b = CreateSolidBrush(m->couleur_vecteur);
  HGDIOBJ ab = SelectObject(item.hDC, b);
  // A sample of the marker's colour, 28 pixels wide, at the right end of the row.
  RoundRect(item.hDC, r.right - 32, r.top + 1, r.right - 4, r.bottom - 1, 3, 3);
  SelectObject(item.hDC, ab);
  DeleteObject(b);
}

// ---- the command ---------------------------------------------------------------------------

void Inscrire_le_dialogue_style_de_ligne() {
  TDialogue_d_attribut d;
  d.commande = 9436;
  d.id_aide = kAide;
  d.rang = 150;
  d.section = kSection;
  d.cle = kCle;
  // Must equal the text the constructor writes under the section and key, which marks the dialog
  // as open.
  d.valeur_ouverte = "Oui";
  d.basculer = [](TDisque_window& w) {
    // The same command closes an open dialog, so at most one exists at a time.
    if (dialogue_style_de_ligne != nullptr) {
      Basculer_un_dialogue_d_attribut(dialogue_style_de_ligne, false, nullptr);
      return;
    }
    if (w.un_menu != nullptr) CheckMenuItem(w.un_menu, 9436, MF_CHECKED);
    auto& objet = objet_du_dialogue();
    // The new dialog is built first and the assignment then destroys the closed one it replaces.
    // The global pointer is null throughout, so that destructor leaves it alone.
    objet = std::make_unique<Tstyle_de_ligne>(&w);
    dialogue_style_de_ligne = objet.get();
    // The pointer is set before the window is created, so code run during the creation can find
    // the dialog. If no window results, both the pointer and the object are dropped and the next
    // command starts afresh.
    if (objet->Execdialog(w.hwindow, true) == nullptr) {
      dialogue_style_de_ligne = nullptr;
      objet.reset();
    }
  };
  d.recharger = [] {
    // Reloading with no dialog open does nothing, so callers need not test for it.
    if (dialogue_style_de_ligne != nullptr) dialogue_style_de_ligne->Attribution_des_parametres_de_la_selection();
  };
  d.ouvert = [] { return dialogue_style_de_ligne != nullptr; };
  Inscrire_le_dialogue_d_attribut(std::move(d));
  // The line bar's styles given to the selection reach the open dialog too.
  services_des_barres_popup.dialogue_de_style_de_ligne = [] {
    if (dialogue_style_de_ligne != nullptr) dialogue_style_de_ligne->Attribution_des_parametres_de_la_selection();
  };
}
