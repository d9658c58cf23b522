// The undo list panel: one row per undo step with its time and label, the
// current step highlighted, the cumulated time below; clicks restore or
// remove a step, the middle click copies the history table.

#include "panels/wpanel_annuler.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/k_derodez.h"          // unite_affichage
#include "foundation/u_date.h"             // Difference_entre_deux_heure
#include "foundation/unity.h"              // the unit's name
#include "foundation/uregedit.h"
#include "foundation/wmain_state.h"        // interface_sombre, libelles_en_majuscules
#include "foundation/wutil_clipboard.h"
#include "foundation/wutil_draw.h"         // text_out_find_next
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/message_box.h"         // MessageBox_printf
#include "framework/messages_prives.h"
#include "framework/toolbar.h"             // Get_color_degrader_barre
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "model/col_plan.h"
#include "panels/panneaux_textes.h"        // Taille_du_texte, Ecrire_le_texte
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"     // scroll bars
#include "platform/win/dialogs.h"      // MB_YESNO, IDYES
#include "platform/win/resources.h"        // LoadStringA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "view/panneaux_state.h"           // wpanel_annuler_state

// Draws the steps of the current drawing's undo list as scrolling rows and turns mouse clicks on
// them into actions. The list is not kept here: each paint and click fetches it again through
// Liste_d_annulation_des_panneaux. Painting and hit testing share one geometry, row i at i × pitch
// minus the scroll position, so the two must change together. A left click posts the row number to
// the drawing window, a right click deletes the step here, and a middle click sends the labels
// through the table rules. These rules and Duree_du_pas read plain labels that begin with a time,
// as in "12:34:56 Copie, 12 ms".
twpanel_annuler_liste* wpanel_annuler_liste = nullptr;

namespace {

// The two blanks belong to the name: with another spelling the stored font size would no longer be
// found and the default 17 would come back.
constexpr const char* kSection = "Panel  N°15";

// The outline takes whatever pen the dc holds at the call. The former brush goes back before the
// deletion, since GDI does not delete an object that is still selected.
void remplir(HDC dc, const RECT& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  HGDIOBJ a = SelectObject(dc, b);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, a);
  DeleteObject(b);
}

bool est_chiffre(char c) { return c >= '0' && c <= '9'; }

// Blanks become tabs and "." goes; with `chiffres`, only digits and blanks stay.
std::string champs(const std::string& s, bool chiffres) {
  // With "1.234 ms" the result is "1234", a tab and "ms"; with `chiffres` the letters go too and
  // "1234" and the tab remain. Dropping the points lets a spreadsheet read the grouped thousands
  // as one number.
  std::string r;
  for (char c : s) {
    if (c == ' ')
      r += '\t';
    else if (c == '.')
      continue;
    else if (!chiffres || est_chiffre(c))
      r += c;
  }
  return r;
}

// The text from the second character after position k (k the comma).
std::string apres_la_virgule(const std::string& s, std::size_t k, std::size_t decalage) {
  // A missing comma (npos) or a start beyond the end gives an empty string; without the test
  // substr would throw on a label cut short after its comma.
  return k == std::string::npos || k + decalage > s.size() ? std::string() : s.substr(k + decalage);
}

// The order of the names follows the values of unite_affichage. The cast to an unsigned type turns
// a negative value into a huge one, so the single comparison also covers that side and gives an
// empty name.
std::string nom_de_l_unite() {
  static const char* const noms[] = {"Cm", "Mètre", "Pouce", "Pixel", "Twips", "Pourcent"};
  return std::size_t(unite_affichage) < 6 ? noms[unite_affichage] : "";
}

// Works on bytes in two passes: plain ASCII first, then the accented pairs, so the length of the
// text does not change.
std::string majuscules(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  // The accented lower-case letters of Latin-1 (two UTF-8 bytes, C3 A0 to C3 BE except C3 B7).
  for (std::size_t k = 0; k + 1 < r.size(); ++k)
    if (static_cast<unsigned char>(r[k]) == 0xC3) {
      // "é" is C3 A9 and becomes C3 89, "É". B7 is the division sign, which has no capital; BF (ÿ)
      // is left out because its capital lies outside this block.
      const auto b = static_cast<unsigned char>(r[k + 1]);
      if (b >= 0xA0 && b <= 0xBE && b != 0xB7) r[k + 1] = char(b - 0x20);
    }
  return r;
}

}  // namespace

// ---- the history table -----------------------------------------------------------------

std::string Ligne_du_tableau_d_historique(const std::string& L, const std::string& lecture,
                                          const std::string& inserer) {
  // The first 8 characters are the time, the 9th is the separating blank and the text starts at
  // index 9. A label of 9 characters or fewer gives an empty text instead of an exception.
  const std::string T = L.substr(0, std::min<std::size_t>(8, L.size()));
  const std::string R = L.size() > 9 ? L.substr(9) : std::string();
  std::string ligne = T + "\t";
  // The forms are tried in a fixed order: price, pixel size, file size, then the general one. A
  // label that fits several takes the first, so moving a branch changes the columns of such
  // labels.
  if (const std::size_t d = R.find('$'); d != std::string::npos) {
    const std::string P = R.substr(0, d);
    const std::string X = R.substr(d + 1, 6);
    // The number is reduced to its digits because "ms" is added below as a column of its own.
    const std::string N = champs(apres_la_virgule(R, R.find(','), 2), true);
    return ligne + P + "\t" + N + "\t" + "ms" + "\t" + X + "\t" + "$";
  }
  if (const std::size_t px = R.find("Px"); px != std::string::npos) {
    // Cuts the blank before "Px" as well. With "Px" at the very start, px - 1 would wrap round and
    // substr would return the whole text, hence the test for 0.
    const std::string coupe = R.substr(0, px == 0 ? 0 : px - 1);
    std::string D, P;
    // For "Image 800x600 Px, 12 ms" the size "800x600" gathers in D and "Image " in P; N becomes
    // "12", a tab and "ms". The row then reads time, Image, 12, ms, 800x600, Px.
    for (char c : coupe) (est_chiffre(c) || c == 'x' ? D : P) += c;
    const std::string N = champs(apres_la_virgule(R, R.find(','), 2), false);
    ligne += P;
    if (!N.empty()) ligne += "\t" + N;
    return ligne + "\t" + D + "\t" + "Px";
  }
  if (R.find(lecture) != std::string::npos || R.find(inserer) != std::string::npos) {
    const std::size_t kio = R.find("Kio");
    // A reading or insertion without a size keeps its time column and nothing else.
    if (kio == std::string::npos) return ligne;
    const std::string coupe = R.substr(0, kio == 0 ? 0 : kio - 1);
    std::string D, P;
    for (char c : coupe) (est_chiffre(c) ? D : P) += c;
    // "Lecture 1.234" splits into the digits 1234 and the rest "Lecture ."; the point left over
    // from the thousands is blanked here.
    if (const std::size_t k = P.find(" ."); k != std::string::npos) P.replace(k, 2, "  ");
    // The comma is searched from "Kio" onwards, so one in the file name does no harm. The offset
    // is 1, not 2 as above: the blank after the comma stays and becomes the tab that separates the
    // name from the duration.
    const std::string N = champs(apres_la_virgule(R, R.find(',', kio), 1), false);
    return ligne + P + N + "\t" + D + "\t" + "Kio";
  }
  std::string r = R, E;
  // The angle has to leave the text before the loop below, which would otherwise make a column of
  // it in the middle of the row. "Rotation 45°, 12 ms" puts 45 in E, to be added at the end of the
  // row with its sign.
  if (const std::size_t deg = r.find("°"); deg != std::string::npos) {
    for (std::size_t k = 0; k < deg; ++k)
      if (est_chiffre(r[k]) || r[k] == ',') {
        E += r[k];
        // A blank of the same length keeps the index deg valid for the replacement after the loop.
        r[k] = ' ';
      }
    r.replace(deg, std::string("°").size(), " ");
  }
  // Each run of digits and points becomes a column between two tabs, without its points: "1.234
  // ms" gives a tab, 1234, a tab and "ms".
  std::string champ;
  for (std::size_t k = 0; k < r.size();) {
    if (est_chiffre(r[k]) || r[k] == '.') {
      champ += '\t';
      while (k < r.size() && (est_chiffre(r[k]) || r[k] == '.')) {
        if (r[k] != '.') champ += r[k];
        ++k;
      }
      champ += '\t';
      continue;
    }
    // The blank before "ms" is dropped because the tab after the number already separates them.
    if (r[k] == ' ' && r.compare(k + 1, 2, "ms") == 0) {
      ++k;
      continue;
    }
    champ += r[k++];
  }
  // Removes the first comma that stands alone after a blank, as the one left behind once the angle
  // before it was blanked.
  if (const std::size_t k = champ.find(" ,"); k != std::string::npos) champ.replace(k, 2, "  ");
  ligne += champ;
  if (!E.empty()) ligne += "\t" + E + "\t" + "°";
  return ligne;
}

// Null entries give no row, so the table can have fewer lines than the list has steps. The two
// loaded texts are the words by which a reading or an insertion is recognised.
std::string Tableau_de_l_historique(const Tannuler_list& liste) {
  char lecture[1025] = {}, inserer[1025] = {};
  LoadStringA(nullptr, 1578, lecture, 1024);
  LoadStringA(nullptr, 2306, inserer, 1024);
  std::string t;
  for (std::int32_t i = 0; i < liste.count(); ++i)
    if (const Tannuler_object* o = liste.at(i))
      t += Ligne_du_tableau_d_historique(o->ce_nom_de_l_element_annuler, lecture, inserer) + "\r\n";
  return t;
}

// Cuts the time off first, so that its digits are not taken for the duration: "12:34:56 Copie,
// 1.234 ms" leaves " Copie, 1.234 ms", then "1.234 ms" after the comma, and returns 1234.
std::int32_t Duree_du_pas(const std::string& label) {
  if (label.find("ms") == std::string::npos) return 0;
  std::string t = label;
  if (const std::size_t a = t.find(':'); a != std::string::npos) t = t.substr(a + 1);
  // From the second colon, three characters go: the colon and the two digits of the seconds.
  if (const std::size_t b = t.find(':'); b != std::string::npos) t = b + 3 <= t.size() ? t.substr(b + 3) : "";
  std::string D;
  // The digits of an angle must not count as a duration, so the search starts after the degree
  // sign. In "45°, 12 ms" the character after the sign is skipped too and 12 is found.
  if (const std::size_t k = t.find("180°"); k != std::string::npos)
    D = t.substr(k + std::string("180°").size());
  else if (const std::size_t k2 = t.find("°"); k2 != std::string::npos)
    D = apres_la_virgule(t, k2 + std::string("°").size() - 1, 2);
  else if (const std::size_t k3 = t.find(','); k3 != std::string::npos)
    D = apres_la_virgule(t, k3, 2);
  else
    D = t;
  std::string chiffres;
  std::size_t k = 0;
  while (k < D.size() && !est_chiffre(D[k])) ++k;
  // The thousands of a duration are grouped by "." or by a blank.
  while (k < D.size() && (est_chiffre(D[k]) || ((D[k] == '.' || D[k] == ' ') && k + 1 < D.size() && est_chiffre(D[k + 1])))) {
    if (est_chiffre(D[k])) chiffres += D[k];
    ++k;
  }
  // Nine digits at most keep the value within 32 bits (999 999 999); a longer run would make
  // std::stoi throw, and counts as 0 instead.
  if (chiffres.empty() || chiffres.size() > 9) return 0;
  return std::stoi(chiffres);
}

// ---- the panel -------------------------------------------------------------------------

Tannuler_list* Liste_d_annulation_des_panneaux() {
  if (Disque_window_services() == nullptr || Disque_window_services()->wmsg.col_dessin == nullptr) return nullptr;
  return Disque_window_services()->wmsg.col_dessin->annuler_liste.get();
}

twpanel_annuler_liste::twpanel_annuler_liste(TWinbase* owner, const char* title) : twpanel(owner) {
  Creer_le_panneau(title);
  wpanel_annuler_liste = this;
}

twpanel_annuler_liste::~twpanel_annuler_liste() {
  // The test keeps a newer panel's pointer when an older one is destroyed after it.
  if (wpanel_annuler_liste == this) wpanel_annuler_liste = nullptr;
}

std::string twpanel_annuler_liste::GetClassName() { return "twpanel_anuule_undo"; }

// The vertical scroll bar is part of the window because painting and ligne_sous both read their
// offset from it.
DWORD twpanel_annuler_liste::Getstyle() { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL; }

std::int32_t twpanel_annuler_liste::Get_nombre_delement() {
  const Tannuler_list* l = Liste_d_annulation_des_panneaux();
  return l != nullptr ? l->count() : 0;
}

namespace {
HFONT police_de_la_liste(std::int32_t hauteur) {
  char face[LF_FACESIZE * 4] = {};
  twpanel::Obtenir_le_nom_du_jeux_de_la_typographie(face, sizeof face);
  return CreateFontA(hauteur, 0, 0, 0, 0, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, face);
}
std::int32_t hauteur_de_la_liste() {
  const std::int32_t h = RegGetPrivateProfileInt(kSection, "Historic font size", 17);
  // Writing the default back makes the entry appear in the settings, where it can be edited; any
  // other value is left as read.
  if (h == 17) RegWritePrivateProfileInt(kSection, "Historic font size", 17);
  return h;
}
}  // namespace

HFONT twpanel_annuler_liste::Avec_quelle_caractere_de_la_liste() { return police_de_la_liste(hauteur_de_la_liste()); }
HFONT twpanel_annuler_liste::Avec_quelle_caractere_more_little() {
  // With the default height 17 this gives 11, and the smallest font below gives 8.
  return police_de_la_liste(hauteur_de_la_liste() * 2 / 3);
}
HFONT twpanel_annuler_liste::Avec_quelle_caractere_more_little_small() {
  return police_de_la_liste(hauteur_de_la_liste() / 2);
}

std::int32_t twpanel_annuler_liste::Pas_des_lignes_de_la_liste() {
  HDC dc = GetDC(hwindow);
  HFONT f = Avec_quelle_caractere_de_la_liste();
  HGDIOBJ a = SelectObject(dc, f);
  // Must stay equal to P in Cache_Paint, or clicks would fall on another row than the one drawn.
  const std::int32_t p = Taille_du_texte(dc, "A").cy + 2;
  SelectObject(dc, a);
  DeleteObject(f);
  ReleaseDC(hwindow, dc);
  // ligne_sous divides by this value, so it must not be 0.
  return std::max(1, p);
}

std::int32_t twpanel_annuler_liste::ligne_sous(std::int32_t y) {
  // With a pitch of 19 and a scroll position of 38, y = 10 gives (10 + 38) / 19 = row 2. The
  // result can lie past the last row; the callers check it against the count.
  return (y + GetScrollPos(hwindow, SB_VERT)) / Pas_des_lignes_de_la_liste();
}

void twpanel_annuler_liste::Colorisation_syntaxique(HDC dc, std::int32_t x, std::int32_t y, const std::string& texte,
                                                    bool courant, bool survol) {
  const std::string t = libelles_en_majuscules ? majuscules(texte) : texte;
  // The whole text is written first and the coloured parts go over it at the same place, so the
  // font selected in dc must stay the same for all the calls.
  Ecrire_le_texte(dc, x, y, t);
  if (!figures_en_couleur) return;
  const bool sombre = interface_sombre;
  const COLORREF U = courant ? (sombre ? RGB(0, 255, 255) : RGB(0, 0, 255))
                     : survol ? (sombre ? RGB(0, 0, 0) : RGB(255, 0, 0))
                              : (sombre ? RGB(0, 255, 0) : RGB(0, 128, 0));
  // On the current row the numbers keep the row's own text colour.
  if (!courant)
    text_out_color_number(dc, x, y, t,
                          sombre ? (survol ? RGB(0, 0, 255) : RGB(0, 255, 255))
                                 : (survol ? RGB(0, 128, 0) : RGB(0, 0, 128)));
  const COLORREF signes = sombre ? (courant ? RGB(0, 255, 255) : RGB(255, 255, 255)) : RGB(0, 0, 0);
  text_out_find_next(dc, x, y, t, "#", signes);
  text_out_find_next(dc, x, y, t, "=", signes);
  for (const char* w : {"Kio", "Px", "mm", "mètre", "Cm", "²", "ms", "Méga", "Giga", "Pixels", "Pixel", "Twips"})
    text_out_find_next(dc, x, y, t, w, U);
  if (sombre) {
    const COLORREF c = survol ? RGB(0, 0, 0) : RGB(0, 255, 255);
    const std::string u = nom_de_l_unite();
    if (!u.empty()) text_out_find_next(dc, x, y, t, u, c);
    text_out_find_next(dc, x, y, t, "Jpeg", c);
    text_out_find_next(dc, x, y, t, "divadudidiv", c);
    if (!survol) text_out_find_next(dc, x, y, t, "Cœur", RGB(252, 207, 198));
  }
}

bool twpanel_annuler_liste::Cache_Paint(HDC dc) {
  RECT r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const std::int32_t largeur = r.right, hauteur = r.bottom;
  const bool sombre = interface_sombre;
  HGDIOBJ ancien_stylo = SelectObject(dc, GetStockObject(NULL_PEN));
  if (sombre) {
    HGDIOBJ a = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // With the null pen a rectangle is painted one pixel short on the right and at the bottom,
    // hence the margins.
    Rectangle(dc, -1, -1, largeur + 1, hauteur + 1);
    SelectObject(dc, a);
  } else {
    Rectangle(dc, -1, -1, largeur + 1, hauteur + 1);
    const TRect client{0, 0, largeur, hauteur};
    for (std::int32_t y = 0; y <= hauteur; ++y) {
      // One pen per line of the gradient: it is deselected and deleted at once, so that a tall
      // panel does not pile up GDI objects.
      HPEN p = CreatePen(PS_SOLID, 1, COLORREF(toolbar::Get_color_degrader_barre(y, hauteur, &client, 1)));
      HGDIOBJ a = SelectObject(dc, p);
      MoveToEx(dc, 0, y, nullptr);
      LineTo(dc, largeur, y);
      SelectObject(dc, a);
      DeleteObject(p);
    }
  }
  SelectObject(dc, ancien_stylo);
  const Tannuler_list* liste = Liste_d_annulation_des_panneaux();
  if (liste == nullptr) return true;
  POINT curseur{0, 0};
  GetCursorPos(&curseur);
  ScreenToClient(hwindow, &curseur);
  HFONT f = Avec_quelle_caractere_de_la_liste();
  // The smaller fonts are created at the first row that needs them, shared by the rows after it
  // and deleted at the end.
  HFONT f23 = nullptr, f12 = nullptr;
  HGDIOBJ ancienne = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  const std::int32_t H = Taille_du_texte(dc, "A").cy;
  const std::int32_t P = H + 2;
  // The column of the label when time and label are drawn apart: the width of a time plus two
  // colons as a gap.
  const std::int32_t W = Taille_du_texte(dc, "00:00:00::").cx;
  const std::int32_t S = GetScrollPos(hwindow, SB_VERT);
  std::string premier, dernier;
  bool dernier_survole = false;
  const std::int32_t n = liste->count();
  for (std::int32_t i = 0; i < n; ++i) {
    const Tannuler_object* o = liste->at(i);
    if (o == nullptr) continue;
    const std::string& L = o->ce_nom_de_l_element_annuler;
    const std::int32_t y = i * P - S;
    if (sombre) SetTextColor(dc, RGB(255, 255, 255));
    const bool courant = i == liste->current_position;
    bool survol = false;
    if (courant) {
      remplir(dc, RECT{0, y, largeur, y + P - 1}, sombre ? RGB(0, 0, 255) : RGB(207, 230, 253));
      SetTextColor(dc, sombre ? RGB(0, 0, 0) : RGB(255, 0, 0));
    } else if (curseur.x >= 2 && curseur.x < largeur - 2 && curseur.y >= y && curseur.y < y + P) {
      survol = true;
      remplir(dc, RECT{0, y - 2, largeur, y + P + 1}, sombre ? RGB(254, 229, 121) : RGB(249, 117, 96));
      SetTextColor(dc, RGB(0, 0, 255));
    }
    if (i == 0) premier = L;
    // With a single step `dernier` stays empty, and the time is then counted up to now.
    if (i == n - 1 && i != 0) {
      dernier = L;
      dernier_survole = survol;
    }
    // In the dark interface this replaces the colour set just before, so the calls must stay after
    // those SetTextColor lines.
    auto couleur_sombre = [&] {
      if (sombre) SetTextColor(dc, survol ? RGB(0, 0, 0) : RGB(255, 255, 255));
    };
    // A label that fits is drawn in one piece. Otherwise the text after the first blank goes to
    // column W in the row font, then at two thirds, then at half the height; the last size is
    // drawn even if it is still too wide.
    if (Taille_du_texte(dc, L).cx + 6 < largeur) {
      couleur_sombre();
      Colorisation_syntaxique(dc, 6, y, L, courant, survol);
      continue;
    }
    if (const std::size_t b = L.find(' '); b != std::string::npos) {
      const std::string suite = L.substr(b + 1);
      couleur_sombre();
      if (W + Taille_du_texte(dc, suite).cx < largeur) {
        Ecrire_le_texte(dc, W, y + 1, suite);
      } else {
        if (f23 == nullptr) f23 = Avec_quelle_caractere_more_little();
        SelectObject(dc, f23);
        if (W + Taille_du_texte(dc, suite).cx < largeur) {
          Ecrire_le_texte(dc, W, y + 6, suite);
        } else {
          if (f12 == nullptr) f12 = Avec_quelle_caractere_more_little_small();
          SelectObject(dc, f12);
          Ecrire_le_texte(dc, W, y + 9, suite);
        }
        // The next row is measured with the row font, so it has to be selected again here.
        SelectObject(dc, f);
      }
    }
    const std::size_t d1 = L.find(':');
    const std::size_t d2 = d1 == std::string::npos ? d1 : L.find(':', d1 + 1);
    if (d2 != std::string::npos) {
      SetTextColor(dc, RGB(0, 0, 255));
      couleur_sombre();
      // Up to two digits after the second colon: in "12:34:56 Copie" that colon is at 5 and the
      // first 8 characters are drawn.
      Colorisation_syntaxique(dc, 6, y, L.substr(0, std::min(L.size(), d2 + 3)), courant, survol);
    }
  }
  // The cumulated time.
  try {
    const std::int32_t y = n * P - S;
    // A first label without a time at its start leaves the whole line out.
    const bool a_une_heure = premier.size() >= 8 && premier[2] == ':' && premier[5] == ':';
    if (a_une_heure) {
      if (sombre) SetTextColor(dc, dernier_survole ? RGB(0, 0, 0) : RGB(255, 255, 255));
      if (n == 1) {
        char maintenant[64] = {};
        Get_heure_system_pchar(maintenant);
        Ecrire_le_texte(dc, 6, y, Difference_entre_deux_heure(premier.substr(0, 8).c_str(), maintenant));
      } else if (dernier.size() >= 8 && dernier[2] == ':' && dernier[5] == ':') {
        HPEN p = CreatePen(PS_SOLID, 1, RGB(249, 117, 96));
        HGDIOBJ a = SelectObject(dc, p);
        MoveToEx(dc, 4, y + 1, nullptr);
        LineTo(dc, largeur - 4, y + 1);
        SelectObject(dc, a);
        DeleteObject(p);
        Ecrire_le_texte(dc, 6, y,
               "Temps Cumulé = " + Difference_entre_deux_heure(premier.substr(0, 8).c_str(), dernier.substr(0, 8).c_str()));
      }
    }
  } catch (...) {
    Signaler_l_echec("Dessin de la durée de l'historique");
  }
  SelectObject(dc, ancienne);
  DeleteObject(f);
  if (f23 != nullptr) DeleteObject(f23);
  if (f12 != nullptr) DeleteObject(f12);
  return true;
}

void twpanel_annuler_liste::WMMousemove(TMessage&) {
  if (Disque_window_Aide) SetCursor(Curseur_du_programme("HELP_CURSOR"));
  Invalidate();
}

void twpanel_annuler_liste::WMLBUTTONDOWN(TMessage& msg) {
  if (Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(427)) return;
  const std::int32_t i = ligne_sous(GET_Y_LPARAM(msg.LParam));
  // The row number is posted, not applied here: the drawing window restores the step after this
  // handler has returned.
  if (i >= 0 && i < Get_nombre_delement() && Disque_window_services() != nullptr && Disque_window_services()->Poignee() != nullptr)
    PostMessageA(Disque_window_services()->Poignee(), WMP_ACTUALISE_ANNULER, WPARAM(i), 0);
}

void twpanel_annuler_liste::WMRButtonDown(TMessage& msg) {
  if (Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(408)) return;
  Tannuler_list* liste = Liste_d_annulation_des_panneaux();
  if (liste == nullptr) return;
  const std::int32_t i = ligne_sous(GET_Y_LPARAM(msg.LParam));
  if (i < 0 || i >= liste->count()) return;
  try {
    // Ctrl or Shift held down deletes without asking; the high bit of GetKeyState tells that the
    // key is down.
    const bool sans_question = (GetKeyState(VK_CONTROL) & 0x8000) != 0 || (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (!sans_question &&
        MessageBox_printf(hwindow, 8362, MB_YESNO | MB_ICONQUESTION, liste->at(i)->ce_nom_de_l_element_annuler.c_str()) !=
            IDYES)
      return;
    liste->atfree(i);
    if (Disque_window_services() != nullptr) Disque_window_services()->Adapte_le_menu_annuler();
    Invalidate();
    // The history panel shows the memory and the sum of the steps, and both change with the
    // deletion.
    if (wpanel_annuler_state != nullptr) wpanel_annuler_state->Invalidate();
  } catch (...) {
    Signaler_l_echec("Suppression d'une étape de l'historique");
  }
}

// The history panel also posts this message, with no coordinates, for a right click on it; the
// handler must therefore not depend on the mouse position.
void twpanel_annuler_liste::WMMBUTTONDOWN(TMessage&) {
  const Tannuler_list* liste = Liste_d_annulation_des_panneaux();
  if (liste == nullptr) return;
  try {
    const std::string t = Tableau_de_l_historique(*liste);
    Copier_dans_le_presse_papier(hwindow, t.c_str());
    MessageBox(hwindow, 8296, MB_ICONSTOP);
  } catch (...) {
    Signaler_l_echec("Copie de l'historique");
  }
}
