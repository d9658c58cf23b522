// The colour blend window: its palette band and button strip, the colour
// under the mouse, the swatch layer it inserts, the palette it exports, and
// the drawing window's command 9199 that opens it on a picture's colours.

#include "dialogs/fenetre_melange.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>  // logic_error
#include <vector>

#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap::Find_by_cross_array
#include "dialogs/color_pickers.h"       // TRectangleColorPicker
#include "dialogs/wcouleur.h"            // window_Color_instance
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/pascal_math.h"      // rnd
#include "foundation/u_date.h"           // Get_Date_heure
#include "foundation/u_file_select.h"    // Affiche_le_dialogue_d_enregistrement
#include "foundation/unity.h"            // DLL_TcolorRef_to_text_html
#include "foundation/wutil_files.h"      // verifier_ext, file_existe
#include "foundation/wutil_fonts.h"
#include "foundation/wutil_gradient.h"   // Soft_rectangle_rectangulaire
#include "framework/associations.h"      // Open_fichier_avec_extension
#include "framework/color_button.h"      // palette_couleurs
#include "framework/help_pages.h"        // Aide_context
#include "framework/lec_color.h"         // liste_couleurs_nommees
#include "framework/message_box.h"
#include "framework/messages_prives.h"
#include "framework/status_line.h"
#include "framework/wmain_services.h"
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/document_export_services.h"  // Nom_du_document
#include "model/tforme_color.h"          // couleur_pinceau_courante
#include "platform/system/paths.h"
#include "platform/win/resources.h"      // LoadCursorA
#include "view/images_commandes.h"  // aide_utilisation
#include "view/commandes_installees.h"
#include "view/disque_window_fwd.h"          // TDisque_window
#include "view/services_de_la_fenetre.h"  // TServices_de_la_fenetre, Services_de

namespace {

// Height of the button strip under the colours. Paint, couleur_sous and WMMousemove all subtract
// it from the client height and must agree on it.
constexpr std::int32_t kBande = 18;

// The cast to 16 bits keeps the sign: a low word of 0xFFFF is -1, not 65535.
std::int32_t x_de(const TMessage& m) { return std::int16_t(m.LParam & 0xFFFF); }
std::int32_t y_de(const TMessage& m) { return std::int16_t((m.LParam >> 16) & 0xFFFF); }
// The right and bottom edges are outside, so two rectangles that share an edge don't both claim a
// point on it.
bool dedans(const TRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Sets the current brush or pen colour first, then tells the drawing window, with 2 for the fill
// and 1 for the pen. Without a drawing window the current colour still changes.
void appliquer(COLORREF c, bool remplissage) {
  if (remplissage)
    brosse_courante.lbColor = c;
  else
    couleur_pinceau_courante = c;
  if (Disque_window_services() == nullptr) return;
  TMessage m{};
  m.Msg = WMP_SET_COULEUR;
  m.WParam = remplissage ? 2 : 1;
  m.LParam = LPARAM(c);
  Disque_window_services()->WMSet_couleur(m);
}

// Gives an empty string when no named colours are loaded; Local_Insert_element_en_couleur then
// leaves out the name label.
std::string nom_proche(COLORREF c) {
  if (liste_couleurs_nommees == nullptr || liste_couleurs_nommees->Count() == 0) return std::string();
  return liste_couleurs_nommees->Recherche_couleur_plus_proche(c);
}

}  // namespace

void Cellule_sous_le_point(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t& ligne,
                           std::int32_t& colonne) {
  // A band with no height or width gives cell 0 instead of a division by zero, and the clamps
  // below keep points outside the band on an existing cell.
  ligne = h > 0 ? rnd(double(y) * 7.0 / h) : 0;
  colonne = w > 0 ? rnd(double(x) * 15.0 / w) : 0;
  ligne = std::clamp(ligne, 0, 7);
  colonne = std::clamp(colonne, 0, 15);
}

std::vector<COLORREF> Couleurs_a_inserer(const Tpalette_128& table, bool redondantes, bool par_nom) {
  std::vector<COLORREF> r;
  std::vector<std::string> noms;
  // Without named colours no colour has a nearest name: they are compared by value.
  const bool noms_disponibles = par_nom && liste_couleurs_nommees != nullptr && liste_couleurs_nommees->Count() > 0;
  // Columns are the outer loop, so among equal colours the one in the leftmost column is kept: a
  // colour at both table[0][1] and table[5][0] is taken from table[5][0].
  for (std::int32_t i = 0; i < 16; ++i)
    for (std::int32_t j = 0; j < 8; ++j) {
      const COLORREF c = table[j][i];
      if (redondantes) {
        r.push_back(c);
      } else if (noms_disponibles) {
        const std::string n = nom_proche(c);
        // The first colour met for a name stands for all later ones with that name, even if their
        // values differ.
        if (std::find(noms.begin(), noms.end(), n) == noms.end()) {
          noms.push_back(n);
          r.push_back(c);
        }
      } else if (std::find(r.begin(), r.end(), c) == r.end()) {
        r.push_back(c);
      }
    }
  return r;
}

void Local_Insert_element_en_couleur(TCalque* calque, std::int32_t i, std::int32_t j, COLORREF c) {
  if (calque == nullptr) return;
  // Swatches are 1000 units apart. Column 2, row 1 starts at (3000, 2000), its labels stand at y =
  // 2500, 2600 and 2800, and the next row begins at 3000, so a taller swatch or a lower label
  // would run into it.
  const std::int32_t x = 1000 * i + 1000, y = 1000 * j + 1000;
  // The colour's decimal value, passed along with each label of the swatch: pure red, RGB(255, 0,
  // 0), gives "255".
  const std::string nom_element = std::to_string(c);
  calque->Ds_Start_path(x, y);
  calque->Ds_Add_rectangle(800, 500, true);
  calque->Ds_Set_Fill_color(c);
  calque->Ds_Add_ce_chemin();
  const std::string nom = nom_proche(c);
  if (!nom.empty()) calque->Ds_add_True_Type_Texte_at_this_point(x, y + 500, 0, nom, "arial", 6, 0, nom_element);
  char hex[32] = {0};
  DLL_TcolorRef_to_text_html(c, hex, false, true);
  calque->Ds_add_True_Type_Texte_at_this_point(x, y + 600, 0, hex, "arial", 10, 0, nom_element);
  const std::string rvb = "R=" + std::to_string(GetRValue(c)) + "V=" + std::to_string(GetGValue(c)) +
                          "B=" + std::to_string(GetBValue(c));
  calque->Ds_add_True_Type_Texte_at_this_point(x, y + 800, 0, rvb, "arial", 5, 0, nom_element);
}

// Writes everything to a ".tmp" file beside the target and renames it once it is complete. The
// failures after the opening remove that file, so no half-written palette stays behind.
bool Ecrire_la_palette_exportee(const std::string& chemin, const Tpalette_128& table) {
  const std::string local = platform::to_linux_path(chemin);
  const std::string provisoire = local + ".tmp";
  {
    // The stream lives in its own block so that it is closed before the rename below.
    std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    char date[128] = {0};
    Get_Date_heure(date);
    f << "//Bien sur ces codes sont lisible en Ascii\r\n";
    f << "//G\xE9n\xE9rated by Zorid-Rozo\r\n";  // Windows-1252 bytes
    f << "//" << date << "\r\n";
    f << "//" << chemin << "\r\n";
    const bool noms = liste_couleurs_nommees != nullptr && liste_couleurs_nommees->Count() > 0;
    // Row by row, unlike Couleurs_a_inserer: Decodage_du_format_palette puts colour k at row k /
    // 16, column k % 16, so colour 19 goes back to row 1, column 3. Changing the order here would
    // scramble files that are read back.
    for (std::int32_t j = 0; j < 8; ++j)
      for (std::int32_t i = 0; i < 16; ++i) {
        const COLORREF c = table[j][i];
        f << "RGB=" << int(GetRValue(c)) << "," << int(GetGValue(c)) << "," << int(GetBValue(c)) << "\r\n";
        if (noms) f << nom_proche(c) << "\r\n";
      }
    // Forces the buffered text out so that a full disk shows in the stream's state now; an error
    // met in the destructor would go unnoticed and the rename would put a truncated file in place.
    f.flush();
    if (!f) {
      f.close();
      std::remove(provisoire.c_str());
      return false;
    }
  }
  if (std::rename(provisoire.c_str(), local.c_str()) != 0) {
    std::remove(provisoire.c_str());
    return false;
  }
  return true;
}

// Collects the colours in a local list first, and changes the shared palette and opens the window
// after the whole file has been accepted.
bool Decodage_du_format_palette(const std::string& fichier) {
  std::ifstream in(platform::to_linux_path(fichier), std::ios::binary);
  if (!in) return false;
  std::vector<COLORREF> couleurs;
  std::string l;
  while (std::getline(in, l)) {
    // The export ends its lines with "\r\n" and the file is read as binary, so getline leaves the
    // "\r" at the end.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    // Any line that doesn't begin with "RGB" is passed over, such as the comment lines at the top
    // of an export.
    if (l.rfind("RGB", 0) != 0) continue;
    // std::invalid_argument and std::out_of_range, which the standard number conversions throw,
    // both derive from std::logic_error.
    try {
      couleurs.push_back(Extract_RGB(l));
    } catch (const std::logic_error&) {
      // A component that is no number: the palette is refused, and why.
      Signaler_l_echec("Lecture de la palette « " + fichier + " », ligne « " + l + " »");
      return false;
    }
  }
  // Tested before palette_couleurs is touched, so a file with 127 or 129 colours leaves the
  // current palette as it was.
  if (couleurs.size() != 128) return false;
  for (std::size_t k = 0; k < 128; ++k) palette_couleurs[k / 16][k % 16] = couleurs[k];
  Tpalette_128 t{};
  for (std::size_t k = 0; k < 128; ++k) t[k / 16][k % 16] = couleurs[k];
  // Without a drawing window no blend window opens, yet the palette has been loaded and the answer
  // is still true.
  if (TServices_de_la_fenetre* w = Disque_window_services()) new TBlend_Popup(w->Objet_fenetre(), t);  // freed with its window
  return true;
}

// ---- the window ----------------------------------------------------------------------------

TBlend_Popup::TBlend_Popup(TWinbase* owner, const Tpalette_128& table) : Twindow(owner) {
  // The table is filled before the window is created, since a visible window may be painted as
  // soon as it exists.
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 16; ++i) table_couleur[j][i] = table[j][i];
  // Placed from the bottom right of the usable screen: an area of 1920 x 1040 puts the corner at
  // (1550, 830).
  create("Couleurs", GetSystemMetrics(SM_CXFULLSCREEN) - 370, GetSystemMetrics(SM_CYFULLSCREEN) - 210, 320, 178,
         true, true, nullptr, -1);
}

std::string TBlend_Popup::GetClassName() { return "Win-zorid_rozo_blend"; }
DWORD TBlend_Popup::Getstyle() { return WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU; }
DWORD TBlend_Popup::Getexstyle() { return WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE; }

// Besides drawing, sets the three strip rectangles that the mouse handlers test. Until the first
// paint they are empty and `dedans` finds no point in them.
void TBlend_Popup::Paint(HDC dc, PAINTSTRUCT&) {
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  const std::int32_t W = c.right, H = c.bottom - kBande;
  for (std::int32_t j = 0; j < 8; ++j)
    for (std::int32_t i = 0; i < 16; ++i) {
      // Each right edge is computed like the next cell's left edge, so the rounding leaves no
      // gaps: with W = 310 the first cells span 0 to 19 and 19 to 38.
      TRect r{i * W / 16, j * H / 8, (i + 1) * W / 16, (j + 1) * H / 8};
      HBRUSH b = CreateSolidBrush(table_couleur[j][i]);
      FillRect(dc, &r, b);
      DeleteObject(b);
    }
  another_rect = TRect{2, H, W - 142, H + kBande};
  rectangle_export_de_la_palette = TRect{128, H, W - 22, H + kBande};
  rectangle_interro = TRect{W - 20, H, W, H + kBande};
  HFONT police = Get_MakeDefaultFont(16);
  HGDIOBJ a = SelectObject(dc, police);
  SetBkMode(dc, TRANSPARENT);
  Soft_rectangle_rectangulaire(dc, another_rect, RGB(0, 0, 255));
  SetTextColor(dc, RGB(255, 255, 0));
  const char* inserer = "Ins\xC3\xA9rer la palette";
  TextOutA(dc, 12, H + 2, inserer, std::int32_t(std::strlen(inserer)));
  Soft_rectangle_rectangulaire(dc, rectangle_export_de_la_palette, RGB(255, 0, 0));
  TextOutA(dc, 140, H + 2, "Exporter la palette", 19);
  Soft_rectangle_rectangulaire(dc, rectangle_interro, RGB(255, 255, 0));
  SetTextColor(dc, RGB(0, 0, 255));
  TextOutA(dc, W - 16, H + 2, "?", 1);
  // The previous font goes back first, because GDI must not be asked to delete a font that is
  // still selected in a device context.
  SelectObject(dc, a);
  DeleteObject(police);
}

COLORREF TBlend_Popup::couleur_sous(std::int32_t x, std::int32_t y) {
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  std::int32_t j = 0, i = 0;
  Cellule_sous_le_point(x, y, c.right, c.bottom - kBande, j, i);
  return table_couleur[j][i];
}

// Tests the strip's rectangles before the colours, because couleur_sous answers with some cell for
// any point, even one in the strip.
void TBlend_Popup::WMLBUTTONDOWN(TMessage& msg) {
  const std::int32_t x = x_de(msg), y = y_de(msg);
  if (dedans(another_rect, x, y)) {
    Methode_pour_inserer_une_palette();
  } else if (dedans(rectangle_export_de_la_palette, x, y)) {
    Exporter_la_palette();
  } else if (dedans(rectangle_interro, x, y)) {
    Aide_context(506);
  } else {
    const COLORREF c = couleur_sous(x, y);
    appliquer(c, true);
    // A left click also passes the colour to the rectangle picker of the colour window, if that
    // window exists and holds a picker of this type.
    if (window_Color_instance != nullptr)
      if (auto* p = dynamic_cast<TRectangleColorPicker*>(window_Color_instance->Rectangle_color_picker))
        p->Set_couleur(c);
  }
}

void TBlend_Popup::WMRButtonDown(TMessage& msg) {
  const std::int32_t x = x_de(msg), y = y_de(msg);
  if (dedans(another_rect, x, y))
    Methode_pour_inserer_une_palette();
  else if (dedans(rectangle_export_de_la_palette, x, y))
    Exporter_la_palette();
  else
    appliquer(couleur_sous(x, y), false);
}

void TBlend_Popup::WMMBUTTONDOWN(TMessage&) { Methode_pour_inserer_une_palette(); }

void TBlend_Popup::WMMousemove(TMessage& msg) {
  const std::int32_t x = x_de(msg), y = y_de(msg);
  TRect c{0, 0, 0, 0};
  GetClientRect(hwindow, &c);
  // Over the strip no colour is shown, as the pointer isn't on a cell there.
  if (dedans(rectangle_interro, x, y))
    SetCursor(LoadCursorA(nullptr, "HELP_CURSOR"));
  else if (y < c.bottom - kBande)
    Unit_status::Show_this_color_instead(couleur_sous(x, y));
}

void TBlend_Popup::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the four low bits of WParam for itself, so they are masked off before the
  // comparison.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    Closewindow();
    return;
  }
  Twindow::WMSYSCOMMAND(msg);
}

std::int32_t TBlend_Popup::Methode_pour_inserer_une_palette() {
  tcol_plan* d = Disque_window_dessin();
  if (d == nullptr || d->list_calque == nullptr) return 0;
  // The layer is made only once the user agreed: a refused question used to
  // leave an empty "Palette" layer behind.
  if (MessageBox(hwindow, 8401, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
  auto* calque = new TCalque("Palette");
  d->list_calque->Add(calque);
  std::vector<COLORREF> couleurs;
  if (MessageBox(hwindow, 8908, MB_YESNO | MB_ICONQUESTION) == IDYES) {
    // This list just provides the count to return; the swatches below are drawn from the table,
    // each at its own row and column.
    couleurs = Couleurs_a_inserer(table_couleur, true, false);
    for (std::int32_t i = 0; i < 16; ++i)
      for (std::int32_t j = 0; j < 8; ++j) Local_Insert_element_en_couleur(calque, i, j, table_couleur[j][i]);
    Unit_status::Show_a_message("128 couleurs g\xC3\xA9n\xC3\xA9r\xC3\xA9" "es", 5000, COLORREF(-1), 0);
  } else {
    const bool par_nom = MessageBox(hwindow, 8909, MB_YESNO | MB_ICONQUESTION) == IDYES;
    couleurs = Couleurs_a_inserer(table_couleur, false, par_nom);
    // Distinct colours are packed 16 to a row without holes: number 20 goes to column 4, row 1.
    for (std::size_t k = 0; k < couleurs.size(); ++k)
      Local_Insert_element_en_couleur(calque, std::int32_t(k % 16), std::int32_t(k / 16), couleurs[k]);
    Unit_status::Show_a_message_court(std::to_string(couleurs.size()) + " colors generated", RGB(136, 19, 0), 0);
  }
  // Recorded after the swatches have been added, so one step covers the layer with its contents.
  d->Annul_Action(1871, TK_Afficher_le_temps);
  for (std::int32_t k = 0; k < calque->count(); ++k) calque->Ajoute_un_index(k);
  if (TServices_de_la_fenetre* w = Disque_window_services()) {
    w->Redraw(-1);
    // Sent, not posted, so the command has been handled before the second redraw.
    if (w->Poignee() != nullptr) SendMessageA(w->Poignee(), WM_COMMAND, 304, 0);
    w->Redraw(-1);
  }
  MainWindow_selection_changer();
  return std::int32_t(couleurs.size());
}

// Proposes the document's name without its folder, asks for a file, writes it and opens the result
// as text.
void TBlend_Popup::Exporter_la_palette() {
  const std::string dossier = TServices_de_la_fenetre::Lecture_du_chemin(".pal");
  char nom[1025] = {0};
  {
    std::string n = Nom_du_document;
    const std::size_t s = n.find_last_of("\\/");
    if (s != std::string::npos) n = n.substr(s + 1);
    std::snprintf(nom, sizeof nom, "%s", n.c_str());
    // An unnamed document leaves the field empty instead of proposing a bare ".pal".
    if (nom[0] != 0) verifier_ext(nom, ".pal");
  }
  if (!Affiche_le_dialogue_d_enregistrement(hwindow, nom, dossier.c_str(),
                                            "Fichiers Palette *.pal\0*.pal\0Tous les fichiers *.*\0*.*\0", "pal",
                                            "Enregistrer un fichier au format palette"))
    return;
  // Applied again to the name the user typed, before the test for an existing file, so that the
  // question is about the file really written.
  verifier_ext(nom, ".pal");
  if (file_existe(nom) && MessageBox_printf(hwindow, 8199, MB_YESNO | MB_ICONQUESTION, nom) != IDYES) return;
  // The location is remembered before the write, so it is kept even if the write fails.
  TServices_de_la_fenetre::Enregistrer_ce_chemin(".pal", nom);
  // Cleared so that the message below can't quote an error left by an earlier call.
  errno = 0;
  if (!Ecrire_la_palette_exportee(nom, table_couleur)) {
    // What failed and why: the file and the system's words.
    char texte[256] = {0};
    LoadString(8363, texte, sizeof texte);
    std::string message = std::string(texte) + "\n" + nom;
    if (errno != 0) message += std::string(" : ") + std::strerror(errno);
    MessageBox_PC(hwindow, message.c_str(), MB_OK | MB_ICONERROR);
    return;
  }
  Open_fichier_avec_extension(hwindow, ".txt", nom);
}

// ---- command 9199 --------------------------------------------------------------------------

void Installer_la_fenetre_de_melange() {
  // A second call finds the command and adds nothing.
  if (Commande_installee(9199) != nullptr) return;
  Commandes_installees().push_back({9199, 9199, [](TDisque_window& dessin, std::int32_t) {
    TServices_de_la_fenetre& w = Services_de(dessin);
    if (aide_utilisation(w)) return;
    TCalque* c = w.calque_actif();
    if (c == nullptr) {
      MessageBeep(0);
      return;
    }
    auto* image = dynamic_cast<Tforme_TBitMap*>(c->last_selection());
    if (image == nullptr) {
      MessageBox(w.Poignee(), 8373, MB_ICONERROR);
      return;
    }
    // Must come before the copy below, which reads the picture's colours from the shared
    // palette_couleurs. The window keeps its own table, so later changes to the shared palette
    // don't alter it.
    image->Find_by_cross_array();
    Tpalette_128 t{};
    for (int j = 0; j < 8; ++j)
      for (int i = 0; i < 16; ++i) t[j][i] = palette_couleurs[std::size_t(j)][std::size_t(i)];
    new TBlend_Popup(w.Objet_fenetre(), t);  // freed with its window
    if (window_Color_instance != nullptr) window_Color_instance->Invalidate();
  }});
}
