/*
 * Runs the XML import options form on four fields: couleurs, typographie, taille and radio_xml.
 * FormCreate fills them from the settings, the mouse and font handlers change them in memory, and
 * ButtonOkClick writes them back, so leaving without Ok stores nothing. One index from 0 to 4
 * links a swatch's rectangle in kCases, its entry in couleurs and the option it feeds; the three
 * orders must stay the same. radio_xml follows the buttons only at Ok: until then Options()
 * answers with the choice loaded at the start.
 */
#include "io/options_xml_dialog.h"

#include <cstdio>   // snprintf
#include <cstring>  // strncpy

#include "foundation/u_file_select.h"  // Affiche_le_dialogue_des_couleur_window
#include "foundation/uregedit.h"       // the settings
#include "platform/win/common_dialogs.h"  // ChooseFontA
#include "platform/win/controls.h"        // BST_CHECKED
#include "platform/win/dialogs.h"         // CheckDlgButton
#include "platform/win/win.h"             // LoadCursorA, SetCursor

namespace {

// Section under which the form's values are stored; with another text the stored choices would no
// longer be found.
constexpr const char* kSection = "Zizire N°15";

// The swatches in client pixels, after the labels (which the dialog font
// makes wider than 150 pixels).
constexpr RECT kCases[5] = {
    {180, 120, 220, 140}, {180, 150, 220, 170}, {180, 180, 220, 200}, {180, 210, 220, 230}, {180, 240, 220, 260}};

// Links a radio button to the text stored for it. Options() compares against the same texts, so a
// change here must be made there too.
struct Tradio {
  int id;
  const char* valeur;
};
constexpr Tradio kRadios[] = {{TForm_choose_options_xml::kNePasAfficherLesCases, "xml_do_not_show_case"},
                              {TForm_choose_options_xml::kAfficherLesCases, "xml_show_case"},
                              {TForm_choose_options_xml::kAfficherDesGradians, "xml_gradian"}};

}  // namespace

TForm_choose_options_xml::TForm_choose_options_xml(TWinbase* owner, std::int32_t taille_par_defaut)
    : TDialog(owner, "OPTION_IMPORT_XML", 0) {
  // Needs no window, so the fields and Options() can be used before the dialog is shown.
  FormCreate(taille_par_defaut);
}

void TForm_choose_options_xml::FormCreate(std::int32_t taille_par_defaut) {
  const TOptions_xml o = Lire_les_options_xml(taille_par_defaut);
  // Swatch order: Options() and ButtonOkClick read these entries back by position.
  couleurs = {o.couleur_des_cases, o.couleur_du_bord_des_cases, o.couleur_des_balises, o.couleur_des_textes,
              o.couleur_des_commentaires};
  typographie = o.typographie;
  taille = o.taille;
  char texte[64] = {};
  RegGetPrivateProfileString(kSection, "radio_xml", "xml_show_case", texte, sizeof texte);
  radio_xml.clear();
  // Only a text found in the table is taken over; another one leaves radio_xml empty, and then no
  // button is checked and Options() shows no boxes.
  for (const Tradio& r : kRadios)
    if (std::string(texte) == r.valeur) radio_xml = r.valeur;
}

int TForm_choose_options_xml::Case_de_couleur(int x, int y) {
  // Left and top edges belong to a swatch, right and bottom ones do not, as with the area
  // Rectangle fills: (180, 120) gives 0, (220, 130) gives -1, and so does (200, 145), in the gap
  // between two swatches.
  for (int i = 0; i < 5; ++i)
    if (x >= kCases[i].left && x < kCases[i].right && y >= kCases[i].top && y < kCases[i].bottom) return i;
  return -1;
}

TOptions_xml TForm_choose_options_xml::Options() const {
  TOptions_xml o;
  o.couleur_des_cases = couleurs[0];
  o.couleur_du_bord_des_cases = couleurs[1];
  o.couleur_des_balises = couleurs[2];
  o.couleur_des_textes = couleurs[3];
  o.couleur_des_commentaires = couleurs[4];
  o.typographie = typographie;
  o.taille = taille;
  // Boxes when "Afficher les cases" is chosen, else when the gradient boxes are.
  o.cases_en_degrade = radio_xml == "xml_gradian";
  o.afficher_les_cases = radio_xml == "xml_show_case" || o.cases_en_degrade;
  return o;
}

void TForm_choose_options_xml::Setupwindow() {
  TDialog::Setupwindow();
  // Each button is set explicitly, checked or not, so at most one ends up checked.
  for (const Tradio& r : kRadios) CheckDlgButton(hwindow, r.id, radio_xml == r.valeur ? BST_CHECKED : BST_UNCHECKED);
}

void TForm_choose_options_xml::WMCOMMAND(TMessage& msg) {
  // The typeface button is handled here and goes no further; other commands are left to TDialog.
  if (LOWORD(msg.WParam) == kChoixDeLaTypographie) {
    Button2Click();
    return;
  }
  TDialog::WMCOMMAND(msg);
}

// The font dialog on the form's typeface and size.
void TForm_choose_options_xml::Button2Click() {
  {
    LOGFONTA lf{};
    // The structure is zeroed and the copy stops one byte short, so a long name is cut but still
    // ends with a zero.
    std::strncpy(lf.lfFaceName, typographie.c_str(), sizeof lf.lfFaceName - 1);
    lf.lfHeight = -taille;
    CHOOSEFONTA cf;
    cf.hwndOwner = hwindow;
    cf.lpLogFont = &lf;
    // The font dialog counts in tenths of a point: a size of 10 goes in as 100.
    cf.iPointSize = taille * 10;
    cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    if (ChooseFontA(&cf)) {
      // Reached only when the user confirms; a cancel keeps the typeface and the size. The tenths
      // are rounded to the nearest whole size: 104 gives 10 and 105 gives 11.
      typographie = lf.lfFaceName;
      if (cf.iPointSize > 0) taille = (cf.iPointSize + 5) / 10;
    }
  }
}

void TForm_choose_options_xml::Ok() {
  TDialog::Ok();
  ButtonOkClick();
}

// The choices written to the settings (the radio button's value only when
// one is checked).
void TForm_choose_options_xml::ButtonOkClick() {
  // Rebuilt from the buttons themselves. It stays empty without a window or a checked button, and
  // the stored choice is then left alone.
  radio_xml.clear();
  for (const Tradio& r : kRadios)
    if (hwindow != nullptr && IsDlgButtonChecked(hwindow, r.id) == BST_CHECKED) radio_xml = r.valeur;
  // The signed cast keeps the colour's bits.
  RegWritePrivateProfileInt(kSection, "color_balise_the_filling", std::int32_t(couleurs[0]));
  RegWritePrivateProfileInt(kSection, "color_balise_the_border", std::int32_t(couleurs[1]));
  RegWritePrivateProfileInt(kSection, "color_libeller_indent", std::int32_t(couleurs[2]));
  RegWritePrivateProfileInt(kSection, "color_libeller_string", std::int32_t(couleurs[3]));
  RegWritePrivateProfileInt(kSection, "color_comment_string", std::int32_t(couleurs[4]));
  RegWritePrivateProfileString(kSection, "font_xml_typo_name", typographie.c_str());
  RegWritePrivateProfileInt(kSection, "font_xml_typo_size", taille);
  if (!radio_xml.empty()) RegWritePrivateProfileString(kSection, "radio_xml", radio_xml.c_str());
}

void TForm_choose_options_xml::_Paint(HDC dc) { FormPaint(dc); }

// Each swatch a rectangle of its colour with the form's pen.
void TForm_choose_options_xml::FormPaint(HDC dc) {
  // The former pen is kept so that the device context can be given back as it came. The black pen
  // is a stock object and is not deleted.
  HGDIOBJ plume = SelectObject(dc, GetStockObject(BLACK_PEN));
  for (int i = 0; i < 5; ++i) {
    HBRUSH b = CreateSolidBrush(couleurs[std::size_t(i)]);
    HGDIOBJ avant = SelectObject(dc, b);
    Rectangle(dc, kCases[i].left, kCases[i].top, kCases[i].right, kCases[i].bottom);
    // The former brush goes back in first, because a brush must not be deleted while it is
    // selected; without the deletion each paint would leak five brushes.
    SelectObject(dc, avant);
    DeleteObject(b);
  }
  SelectObject(dc, plume);
}

void TForm_choose_options_xml::WMMousemove(TMessage& msg) {
  TDialog::WMMousemove(msg);
  // The coordinates are signed 16-bit values: without the cast, a point one pixel left of the
  // client area would read as 65535 instead of -1.
  FormMouseMove(std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam)));
}

// The paint cursor over a swatch, the arrow elsewhere.
void TForm_choose_options_xml::FormMouseMove(int x, int y) {
  HCURSOR c = Case_de_couleur(x, y) >= 0 ? LoadCursorA(nullptr, "CURSEUR_PEINTURE") : nullptr;
  // The arrow also serves when the paint cursor cannot be loaded.
  SetCursor(c != nullptr ? c : LoadCursorA(nullptr, IDC_ARROW));
}

void TForm_choose_options_xml::WMLBUTTONDOWN(TMessage& msg) {
  TDialog::WMLBUTTONDOWN(msg);
  FormClick(std::int16_t(LOWORD(msg.LParam)), std::int16_t(HIWORD(msg.LParam)));
}

// A swatch clicked: the colour dialog on its colour; confirmed, the swatch
// takes the colour chosen.
void TForm_choose_options_xml::FormClick(int x, int y) {
  const int i = Case_de_couleur(x, y);
  if (i < 0) return;
  // The dialog works on a copy, so a cancel leaves the swatch's colour as it was.
  COLORREF c = couleurs[std::size_t(i)];
  if (Affiche_le_dialogue_des_couleur_window(hwindow, c)) {
    couleurs[std::size_t(i)] = c;
    // No background erase is asked for, since FormPaint covers each swatch completely.
    InvalidateRect(hwindow, nullptr, FALSE);
  }
}
