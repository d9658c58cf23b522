// The most-used actions panel: the known-action table, the counters read
// back from the store, the four orders, painting, hover and the click that
// repeats an action.

#include "panels/wpanelaction.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/uregedit.h"           // "Count\" sections
#include "foundation/wutil_gradient.h"     // Soft_rectangle
#include "framework/disque_window_aide.h"  // Disque_window_Aide
#include "framework/help_pages.h"          // Curseur_du_programme
#include "framework/toolbar.h"             // Get_color_degrader_barre
#include "panels/panneaux_textes.h"        // Taille_du_texte, Ecrire_le_texte
#include "platform/gdi/gdi.h"
#include "platform/win/controls.h"     // scroll bars
#include "platform/win/dialogs.h"      // MB_YESNO, IDYES
#include "platform/system/registry.h"      // the counters' keys
#include "platform/win/resources.h"        // LoadBitmapA
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"

namespace {

// Section under which the panel's font size is stored. Changing a single character of it makes the
// panel lose sight of a size already saved there.
constexpr const char* kSection = "Panel  N°15";

// Counters are matched to rows by label, so a changed label no longer finds the counts stored
// under the old one, unless the string resource supplies the text. The group number drives the
// sort order, the separators and the colour of a drawn tile. Rows with picture 0 stay in the table
// but are never offered by the panel.
const std::vector<TAction_de_la_table> kTable = {
    {16, "Annuler", 133, 1, 510},
    {23, "Refaire", 134, 1, 511},
    {1296, "La suppression", 229, 2, 512},
    {1299, "Couper", 236, 2, 520},
    {1300, "Coller", 232, 2, 522},
    {1301, "Dupliquer", 233, 2, 523},
    {1302, "La symétrie horizontale", 1217, 3, 937},
    {1303, "La symétrie verticale", 1218, 3, 936},
    {1304, "Grouper", 1200, 4, 901},
    {1320, "La séparation", 1202, 4, 903},
    {1305, "Le pavage", 1201, 4, 902},
    {1306, "L'édition", 764, 4, 0},
    {1308, "Les attributs de texte", 501, 5, 701},
    {1307, "Les attributs de dessin", 502, 5, 702},
    {1311, "Le dégradé", 504, 5, 704},
    {1336, "La cotation", 505, 5, 707},
    {1361, "Le hachurage", 506, 5, 713},
    {1354, "Le relief", 507, 5, 710},
    {1353, "L'ombre", 508, 5, 708},
    {1514, "Le miroir", 515, 5, 995},
    {1483, "La lumière", 509, 5, 712},
    {1484, "Le gradient", 510, 5, 717},
    {1485, "Le contour", 511, 5, 718},
    {1569, "Les rayons", 517, 5, 0},
    {1570, "La projection", 518, 5, 0},
    {1518, "La texture", 512, 5, 997},
    {1495, "Alignement sur la gauche", 1211, 6, 933},
    {1496, "Alignement sur la droite", 1212, 6, 932},
    {1497, "Alignement sur le sommet", 1209, 6, 930},
    {1498, "Alignement sur la base", 1210, 6, 931},
    {1730, "Alignement haut", 1224, 6, 0},
    {1731, "Alignement sur le bas", 1225, 6, 0},
    {1732, "Alignement centre horizontal", 1213, 7, 934},
    {1733, "Alignement  centre vertical", 1214, 7, 935},
    {1734, "Répartition verticale", 1215, 7, 983},
    {1735, "Répartition horizontale", 1216, 7, 984},
    {1736, "Accoler horizontal", 1219, 7, 990},
    {1737, "Accoler vertical", 1220, 7, 989},
    {1313, "Passer dessus", 1206, 8, 921},
    {1314, "Passer dessous", 1207, 8, 922},
    {1315, "Passer au premier plan", 1208, 8, 923},
    {1333, "Passer en arrière plan", 1205, 8, 920},
    {1316, "Assembler", 730, 9, 938},
    {1317, "Désassembler", 731, 9, 939},
    {1318, "Fermer le dessin", 710, 9, 0},
    {1319, "Ouvrir le dessin", 711, 9, 0},
    {1322, "La sinusoïde", 614, 10, 940},
    {1738, "Inverser la sélection", 221, 11, 533},
    {1739, "Tout sélectionner", 220, 11, 524},
    {1740, "Sélectionner selon ?", 222, 11, 994},
    {1487, "Visible ou pas", 1221, 12, 1415},
    {1486, "La visibilité", 1223, 12, 1417},
    {1488, "Invisible", 1222, 12, 1418},
};

// The colour of a group's picture.
COLORREF couleur_du_groupe(std::int32_t g) {
  static const COLORREF c[] = {RGB(0, 0, 255),   RGB(0, 128, 0),   RGB(200, 0, 0),   RGB(128, 0, 128),
                               RGB(251, 156, 9), RGB(0, 128, 128), RGB(0, 0, 128),  RGB(128, 64, 0),
                               RGB(0, 160, 255), RGB(200, 0, 200), RGB(96, 96, 96), RGB(0, 200, 0)};
  // Groups count from 1 and the twelve colours from 0, and the modulo wraps round: group 1 takes
  // entry 0, group 12 entry 11, group 13 entry 0 again. Group 0 or a negative one is clamped to
  // entry 0.
  return c[std::size_t(std::max(0, g - 1)) % (sizeof c / sizeof c[0])];
}

// A 20 x 20 picture of this program for a known action without a picture
// of its own among the resources: a tile in the group's colour bearing the
// label's first letter, on white (white is the transparent colour).
HBITMAP image_de_l_action(const std::string& libelle, std::int32_t groupe) {
  HDC ecran = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(ecran);
  // Made compatible with the screen DC, because a fresh memory DC holds a monochrome bitmap and
  // would give a picture without colours.
  HBITMAP b = CreateCompatibleBitmap(ecran, 20, 20);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ ancien = SelectObject(mem, b);
  RECT tout{0, 0, 20, 20};
  // The white ground has to reach the corner: taction::paint takes pixel (0, 0) as the transparent
  // colour, and the tile starts only at (2, 2).
  FillRect(mem, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HBRUSH fond = CreateSolidBrush(couleur_du_groupe(groupe));
  HGDIOBJ ab = SelectObject(mem, fond);
  HGDIOBJ ap = SelectObject(mem, GetStockObject(BLACK_PEN));
  RoundRect(mem, 2, 2, 18, 18, 5, 5);
  SelectObject(mem, ab);
  SelectObject(mem, ap);
  DeleteObject(fond);
  // The first letter that is not an article's.
  std::string l = libelle;
  for (const char* a : {"La ", "Le ", "Les ", "L'"})
    if (l.rfind(a, 0) == 0) l = l.substr(std::strlen(a));
  // The first letter may take several UTF-8 bytes, so the continuation bytes (10xxxxxx) are taken
  // with it. For "é", bytes C3 A9, n goes from 1 to 2; for "relief" it stays 1. An empty label
  // gives an empty letter.
  std::size_t n = 1;
  while (n < l.size() && (static_cast<unsigned char>(l[n]) & 0xC0) == 0x80) ++n;
  const std::string lettre = l.substr(0, n);
  HFONT f = CreateFontA(13, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
  HGDIOBJ af = SelectObject(mem, f);
  SetBkMode(mem, TRANSPARENT);
  SetTextColor(mem, RGB(255, 255, 254));  // not the transparent white
  SIZE s{0, 0};
  GetTextExtentPoint32A(mem, lettre.c_str(), std::int32_t(lettre.size()), &s);
  TextOutA(mem, 10 - s.cx / 2, 10 - s.cy / 2, lettre.c_str(), std::int32_t(lettre.size()));
  SelectObject(mem, af);
  DeleteObject(f);
  // The bitmap must be out of the DC before it is handed on, since a bitmap can be selected into
  // only one DC at a time. The caller becomes its owner and has to delete it.
  SelectObject(mem, ancien);
  DeleteDC(mem);
  return b;
}

// Draws a one-pixel line from the first point up to, but not including, the second, as LineTo
// does. The old pen goes back before the new one is deleted, as a selected pen must not be
// destroyed.
void trait(HDC dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, COLORREF c) {
  HPEN p = CreatePen(PS_SOLID, 1, c);
  HGDIOBJ a = SelectObject(dc, p);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, a);
  DeleteObject(p);
}

// The subkey names of HKEY_CURRENT_USER "orveldraw\Count" in the store's
// order; false when the key cannot be opened.
bool noms_des_compteurs(std::vector<std::string>& noms) {
  HKEY k = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "orveldraw\\Count", 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
  // Enumeration stops at the first error, which is normally the end of the list. A key without
  // subkeys therefore still returns true, with no names added.
  for (DWORD i = 0;; ++i) {
    char nom[1025] = {};
    if (RegEnumKeyA(k, i, nom, sizeof nom) != ERROR_SUCCESS) break;
    noms.emplace_back(nom);
  }
  RegCloseKey(k);
  return true;
}

}  // namespace

// ---- shared pieces ------------------------------------------------------------------------

const std::vector<TAction_de_la_table>& Table_des_actions_connues() { return kTable; }

std::string Libelle_borne(const std::string& s) { return Premiers_caracteres(s, 100); }

// One entry per subkey, including those whose count is 0. When the key cannot be opened the result
// is empty, so callers cannot tell that case from a store without counters.
std::vector<TCompteur_d_action> Lire_les_compteurs_d_actions() {
  std::vector<std::string> noms;
  std::vector<TCompteur_d_action> r;
  if (!noms_des_compteurs(noms)) return r;
  for (const std::string& n : noms) r.push_back({n, RegGetPrivateProfileIntRoot(("Count\\" + n).c_str(), "value", 0)});
  return r;
}

// ---- entries ----------------------------------------------------------------------------

void taction_delimiteur::paint(HDC dc, std::int32_t y, const RECT& client, bool) {
  // A blue line with a white one below it, shifted by one pixel, looks like an engraved groove.
  // The offsets are fixed and do not follow the font.
  trait(dc, 12, y + 7, client.right - 12, y + 7, RGB(0, 0, 255));
  trait(dc, 13, y + 8, client.right - 13, y + 8, RGB(255, 255, 255));
}

taction_simple::taction_simple(const std::string& libelle, std::int32_t n)
    : count(n), pc_libeler(Libelle_borne(libelle)) {}

void taction_simple::paint(HDC dc, std::int32_t y, const RECT& client, bool) {
  const std::int32_t W = client.right;
  std::string t = pc_libeler;
  // Characters go from the end, whole characters, until it fits.
  while (!t.empty() && Taille_du_texte(dc, t).cx >= W - 32) {
    std::size_t n = t.size() - 1;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
    t.erase(n);
  }
  SetTextColor(dc, RGB(0, 0, 255));
  Ecrire_le_texte(dc, 4, y + 2, t);
  const std::string c = std::to_string(count);
  Ecrire_le_texte(dc, W - Taille_du_texte(dc, c).cx, y + 2, c);
}

taction::taction(const std::string& libelle, std::int32_t n, std::int32_t commande, std::int32_t groupe_,
                 HBITMAP image)
    : groupe(groupe_), count(n), pc_libeler(Libelle_borne(libelle)), int_command(commande), pictogramme(image) {}

// The command goes to the drawing window, not to this panel. Without a drawing window the click
// has no effect.
void taction::action() {
  if (Disque_window_services() != nullptr) Disque_window_services()->Post_Commande(WPARAM(int_command), 0);
}

void taction::paint(HDC dc, std::int32_t y, const RECT& client, bool selected) {
  const std::int32_t h = Taille_du_texte(dc, "A").cy;
  if (selected) Soft_rectangle(dc, 1, y + 2, 23, y + h, RGB(0, 0, 255));
  if (pictogramme != nullptr) {
    BITMAP bm{};
    GetObjectA(pictogramme, sizeof bm, &bm);
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ a = SelectObject(mem, pictogramme);
    // The top left pixel defines the transparent colour, and every pixel of that colour is skipped
    // so the gradient behind shows through. A picture whose drawing touches that corner would lose
    // its own colour instead.
    const COLORREF fond = GetPixel(mem, 0, 0);
    for (std::int32_t py = 0; py < bm.bmHeight; ++py)
      for (std::int32_t px = 0; px < bm.bmWidth; ++px) {
        const COLORREF c = GetPixel(mem, px, py);
        if (c != fond) SetPixelV(dc, 2 + px, y + py, c);
      }
    SelectObject(mem, a);
    DeleteDC(mem);
  }
  const std::int32_t w = Taille_du_texte(dc, pc_libeler).cx;
  if (selected) {
    Soft_rectangle(dc, 25, y + 2, w + 27, y + h, RGB(0, 0, 255));
    SetTextColor(dc, RGB(255, 255, 255));
  } else {
    SetTextColor(dc, RGB(0, 0, 0));
  }
  Ecrire_le_texte(dc, 26, y + 2, pc_libeler);
  if (avec_le_compte) {
    SetTextColor(dc, RGB(0, 0, 255));
    const std::string c = std::to_string(count);
    Ecrire_le_texte(dc, client.right - Taille_du_texte(dc, c).cx, y + 2, c);
  }
}

taction_connue::~taction_connue() {
  // The bitmap belongs to this object whether it came from the resources or was drawn by
  // image_de_l_action. The taction entries only borrow it, so a known action must outlive the
  // painting of the entries made from it.
  if (bitmap != nullptr) DeleteObject(bitmap);
}

// ---- the panel --------------------------------------------------------------------------

twpanelaction::twpanelaction(TWinbase* owner, const char* title)
    : twpanel(owner),
      col_list_action(std::make_unique<metalist>()),
      col_list_action_connues(std::make_unique<metalist>()) {
  Creer_le_panneau(title);
  // The known actions must be loaded before the first Chercher_action, which compares the counters
  // with them.
  Lecture_action_connues();
  index_selectionner = -1;
  souris_capturer = false;
  is_oderer_show = TIOS_by_groupe;
  is_oderer_show_des_actions = is_oderer_show;
  wpanel_action = this;
}

twpanelaction::~twpanelaction() {
  // The global pointer is cleared only if it still designates this panel, so destroying an older
  // panel leaves a newer one registered.
  if (wpanel_action == this) wpanel_action = nullptr;
  col_list_action_connues.reset();
  col_list_action.reset();
}

void twpanelaction::Lecture_action_connues() {
  for (const TAction_de_la_table& r : kTable) {
    // Without a picture number the row is left out, so a counter with that label, "L'édition" for
    // instance, appears only in the all-actions order.
    if (r.image == 0) continue;
    auto* k = new taction_connue;
    char buffer[1025] = {};
    LoadStringA(nullptr, UINT(r.chaine), buffer, 1024);
    // The string resource wins over the table's label when it exists. The bounded result is also
    // the key that Chercher_action compares with the counter names.
    k->pc_libeler = Libelle_borne(buffer[0] != 0 ? buffer : r.libelle);
    k->commande = r.commande;
    k->pictogramme = r.image;
    k->groupe = r.groupe;
    k->bitmap = LoadBitmapA(nullptr, MAKEINTRESOURCEA(r.image));
    if (k->bitmap == nullptr) k->bitmap = image_de_l_action(k->pc_libeler, r.groupe);
    col_list_action_connues->insert(k);
  }
}

void twpanelaction::Chercher_action() {
  // A hidden panel keeps its previous list and does not read the store; the list is rebuilt at the
  // next call made while it is visible.
  if (hwindow == nullptr || !IsWindowVisible(hwindow)) return;
  col_list_action->FreeAll();
  std::vector<std::unique_ptr<taction_delimiteur>> entrees;
  bool signale = false;  // one report for the list
  for (const TCompteur_d_action& c : Lire_les_compteurs_d_actions()) {
    try {
      // Here each counter is shown, known or not. In the other three orders a counter whose name
      // equals no known label is dropped.
      if (is_oderer_show == TIOS_affichage_de_ts_les_actions) {
        entrees.push_back(std::make_unique<taction_simple>(c.nom, c.count));
        continue;
      }
      for (std::int32_t i = 0; i < col_list_action_connues->count(); ++i) {
        auto* k = static_cast<taction_connue*>(col_list_action_connues->at(i));
        // The comparison is exact, accents and case included. The loop does not stop at a match,
        // so two known actions with the same label would give two rows.
        if (k->pc_libeler != c.nom) continue;
        auto a = std::make_unique<taction>(c.nom, c.count, k->commande, k->groupe, k->bitmap);
        a->avec_le_compte = is_oderer_show == TIOS_frequence;
        entrees.push_back(std::move(a));
      }
    } catch (...) {
      // That entry is left out.
      if (!signale) Signaler_l_echec("Lecture de l'action « " + c.nom + " »");
      signale = true;
    }
  }
  // Gives null for anything but a taction. The sorts below dereference the result unchecked, which
  // holds because those orders fill the list with taction entries only and separators come after
  // the sort.
  auto comme = [](const std::unique_ptr<taction_delimiteur>& e) { return dynamic_cast<taction*>(e.get()); };
  switch (is_oderer_show) {
    case TIOS_by_groupe: {
      std::sort(entrees.begin(), entrees.end(),
                [&](const auto& a, const auto& b) { return comme(a)->groupe < comme(b)->groupe; });
      // Walking from the end keeps the positions still to be visited unchanged by an insertion.
      // Groups 1, 1, 2, 4 get a separator at index 3, then at index 2, giving 1, 1, separator, 2,
      // separator, 4. Lists of zero or one entry skip the loop.
      for (std::size_t i = entrees.size(); i-- > 1;) {
        taction* e = comme(entrees[i]);
        taction* p = comme(entrees[i - 1]);
        if (e != nullptr && p != nullptr && e->groupe != p->groupe)
          entrees.insert(entrees.begin() + std::ptrdiff_t(i), std::make_unique<taction_delimiteur>());
      }
      break;
    }
    case TIOS_frequence:
      // Ascending: the least used action comes first and the most used last. Equal counts come in
      // no guaranteed order, since std::sort is not stable.
      std::sort(entrees.begin(), entrees.end(),
                [&](const auto& a, const auto& b) { return comme(a)->count < comme(b)->count; });
      break;
    case TIOS_alphabetique:
      // The store enumerates its keys in creation order, not by name: the
      // order is made alphabetical here.
      std::sort(entrees.begin(), entrees.end(),
                [&](const auto& a, const auto& b) { return comme(a)->pc_libeler < comme(b)->pc_libeler; });
      break;
    case TIOS_affichage_de_ts_les_actions: break;
  }
  // Ownership passes from the vector to col_list_action, whose FreeAll at the next call disposes
  // of the entries.
  for (auto& e : entrees) col_list_action->insert(e.release());
  Invalidate();
}

void twpanelaction::Reset_all_actions_counter() {
  std::vector<std::string> noms;
  if (noms_des_compteurs(noms)) {
    bool signale = false;  // one report for the reset
    // All names were collected and the key closed before the first write. The subkeys remain, so
    // the actions stay listed with a count of 0. A counter that fails does not stop the others.
    for (const std::string& n : noms) {
      try {
        RegWritePrivateProfileIntRoot(("Count\\" + n).c_str(), "value", 0);
        RegWritePrivateProfileStringroot(("Count\\" + n).c_str(), "", "0");
      } catch (...) {
        if (!signale) Signaler_l_echec("Remise à zéro du compteur « " + n + " »");
        signale = true;
      }
    }
  }
  Chercher_action();
  Invalidate();
}

// Separators count as rows: four actions in three groups make six elements.
std::int32_t twpanelaction::Get_nombre_delement() { return col_list_action->count(); }

HFONT twpanelaction::Avec_quelle_caractere() {
  const std::int32_t taille = RegGetPrivateProfileInt(kSection, "Action font size", 17);
  // Writes the default back so that the setting exists in the store and can be found there. The
  // caller receives a new font and must delete it, as Paint does.
  if (taille == 17) RegWritePrivateProfileInt(kSection, "Action font size", 17);
  char face[LF_FACESIZE * 4] = {};
  Obtenir_le_nom_du_jeux_de_la_typographie(face, sizeof face);
  return CreateFontA(taille, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

// Must agree with the pitch Paint computes for itself, otherwise hover and clicks would land on
// another row than the one drawn.
std::int32_t twpanelaction::Pas_des_actions() { return Hauteur_dans_la_police("A") + 4; }

void twpanelaction::Regler_lascensseur() {
  // The list is rebuilt first so that the base class works with the current number of rows.
  Chercher_action();
  twpanel::Regler_lascensseur();
}

void twpanelaction::WMCOMMAND(TMessage& msg) {
  twpanel::WMCOMMAND(msg);
  switch (LOWORD(msg.WParam)) {
    case 7100: is_oderer_show = TIOS_by_groupe; Chercher_action(); break;
    case 7101: is_oderer_show = TIOS_frequence; Chercher_action(); break;
    case 7102: is_oderer_show = TIOS_alphabetique; Chercher_action(); break;
    case 7103: is_oderer_show = TIOS_affichage_de_ts_les_actions; Chercher_action(); break;
    case 7104:
      Reset_all_actions_counter();
      Chercher_action();
      break;
    default: break;
  }
  is_oderer_show_des_actions = is_oderer_show;
  // The base version is called by name because the override would read the store and rebuild the
  // list once more.
  twpanel::Regler_lascensseur();
}

void twpanelaction::Paint(HDC dc, PAINTSTRUCT&) {
  RECT r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const std::int32_t W = r.right, H = r.bottom;
  if (W <= 0 || H <= 0) return;
  // Everything is drawn into a memory bitmap and copied in one go at the end, which avoids flicker
  // when hovering repaints the panel.
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP b = CreateCompatibleBitmap(dc, W, H);
  HGDIOBJ ab = SelectObject(mem, b);
  const std::int32_t S = GetScrollPos(hwindow, SB_VERT);
  const TRect client{0, 0, W, H};
  // These lines cover the whole bitmap, whose initial content is undefined, so no separate erase
  // is needed.
  for (std::int32_t y = 0; y <= H; ++y)
    trait(mem, 0, y, W, y, COLORREF(toolbar::Get_color_degrader_barre(y, H, &client, 1)));
  HFONT f = Avec_quelle_caractere();
  HGDIOBJ af = SelectObject(mem, f);
  const std::int32_t P = Taille_du_texte(mem, "A").cy + 4;
  SetBkMode(mem, TRANSPARENT);
  bool signale = false;  // one report for the paint
  for (std::int32_t i = 0; i < col_list_action->count(); ++i) {
    auto* e = static_cast<taction_delimiteur*>(col_list_action->at(i));
    try {
      // The scroll position is subtracted from the row's top: with a pitch of 21 and a scroll of
      // 42, row 3 is painted at 21. Rows outside the panel are painted too and clipped.
      if (e != nullptr) e->paint(mem, i * P - S, r, i == index_selectionner);
    } catch (...) {
      if (!signale) Signaler_l_echec("Dessin d'une action de la liste");
      signale = true;
    }
  }
  SelectObject(mem, af);
  DeleteObject(f);
  BitBlt(dc, 0, 0, W, H, mem, 0, 0, SRCCOPY);
  SelectObject(mem, ab);
  DeleteObject(b);
  DeleteDC(mem);
}

void twpanelaction::WMMousemove(TMessage& msg) {
  if (Disque_window_Aide) {
    SetCursor(Curseur_du_programme("HELP2_CURSOR"));
    return;
  }
  const std::int32_t x = GET_X_LPARAM(msg.LParam), y = GET_Y_LPARAM(msg.LParam);
  RECT r{0, 0, 0, 0};
  GetClientRect(hwindow, &r);
  const bool dedans = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  if (!souris_capturer && dedans) {
    souris_capturer = true;
    // Capture keeps the moves coming once the pointer has left the panel; without it the last
    // hovered row would stay highlighted.
    SetCapture(hwindow);
  } else if (souris_capturer) {
    POINT p{0, 0};
    GetCursorPos(&p);
    // Another window may cover the panel at a point inside its rectangle, so both the window under
    // the pointer and the coordinates are tested.
    if (WindowFromPoint(p) != hwindow || !dedans) {
      souris_capturer = false;
      if (GetCapture() == hwindow) ReleaseCapture();
      index_selectionner = -1;
      Invalidate();
      return;
    }
  }
  // The index can exceed the last row when the pointer is in the empty space below; Paint then
  // finds no row to highlight.
  index_selectionner = (y + GetScrollPos(hwindow, SB_VERT)) / Pas_des_actions();
  Invalidate();
}

void twpanelaction::WMLBUTTONDOWN(TMessage& msg) {
  // When the help request takes the click, no action is repeated.
  if (Disque_window_services() != nullptr && Disque_window_services()->is_aide_context(408)) return;
  const std::int32_t y = GET_Y_LPARAM(msg.LParam);
  // Same conversion as for hovering: with a pitch of 21 and a scroll of 42, a click at y = 10
  // gives 52 / 21, row 2. Unlike the hover index, this one is checked against the list before use.
  const std::int32_t i = (y + GetScrollPos(hwindow, SB_VERT)) / Pas_des_actions();
  if (i < 0 || i >= col_list_action->count()) return;
  // Separators and plain counters inherit the empty action(), so clicking them does nothing.
  if (auto* e = static_cast<taction_delimiteur*>(col_list_action->at(i))) e->action();
}
