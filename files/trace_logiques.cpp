// The daily usage dialog and the drawing window's openers of the usage windows.
#include "files/trace_logiques.h"

#include <algorithm>
#include <cmath>

#include "files/copier_les_jpeg.h"         // Montrer_le_formulaire_de_copie
#include "files/d_tracelog.h"
#include "files/found_exported_file.h"
#include "files/open_with.h"               // TD_Open_with
#include "files/parcours_read_write.h"
#include "files/programmes_exterieurs.h"   // open_and_enum_key
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trace_log.h"
#include "foundation/trec_pref.h"
#include "foundation/u_two_trans.h"        // Affiche_une_ligne_de_progression
#include "foundation/unity.h"              // Suppr_the_guillemet
#include "foundation/uregedit.h"
#include "foundation/wutil.h"              // GetTickCount
#include "foundation/wutil_draw.h"         // showbitmapposit
#include "foundation/wutil_files.h"        // file_existe, get_exe_path
#include "foundation/wutil_fonts.h"
#include "framework/owner_list_dialogs.h"  // Focus_d_une_ligne_de_liste
#include "framework/associations.h"        // Ouvrir_avec_de_multiple_programme, Open_fichier_avec_extension
#include "framework/fenetres_du_shell.h"   // Ajouter_un_raccourcis, Fenetre_cadre_handle
#include "framework/message_box.h"
#include "framework/status_line.h"
#include "framework/wcontrol.h"
#include "pictures/drawsym.h"
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"
#include "platform/system/process.h"
#include "platform/vcl/graphics.h"
#include "platform/win/controls.h"
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/centre_de_controle_state.h"  // Actualiser_le_centre_de_controle
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "platform/vcl/sysutils.h"  // LowerCase
#include "foundation/contient.h"  // contient
#include "foundation/wutil_menu.h"  // wutil::Appendmenu, wutil::InsertMenu

namespace {

// Help context 111 is also tested by the two openers of the usage windows at the end, before they
// do anything else.
constexpr std::int32_t kNomDuDialogue = 1678;
constexpr std::int32_t kAide = 111;
// Identifiers shared by the control objects, the GetDlgItem calls and the switch of WMCOMMAND;
// they must match the dialog template.
constexpr int kJours = 100, kLignes = 101, kSwitch = 200, kTempsDuJour = 300, kTempsTotal = 400, kCeJour = 500,
              kOuvrir = 600, kChercher = 700, kNombre = 800, kCopier = 1000;
// The diagram's client rectangle.
constexpr int kGauche = 10, kHaut = 381, kLargeur = 336, kHauteur = 41;

// Returns null when the picture cannot be loaded, so each user of a bulb has to test the pointer,
// as Drawitem does.
std::unique_ptr<TBitmap> ampoule(const char* nom) {
  auto b = std::make_unique<TBitmap>();
  try {
    b->LoadFromFile(get_exe_path() + "\\bin\\" + nom);
  } catch (const std::exception&) {
    // The bulb is a decoration from the program's own folder: without it
    // the diagram draws its plain lamp, and there is nothing the user
    // could do about it, so nothing is said.
    b.reset();
  }
  return b;
}

// Reads the stored count, adds one and writes it back before announcing it: with nothing stored
// the first use shows 1.
void incrementer_le_compteur() {
  const std::int32_t n = RegGetPrivateProfileInt("Count", "Trace logic usage", 0) + 1;
  RegWritePrivateProfileInt("Count", "Trace logic usage", n);
  const std::string t = "Vous avez utilisé le module trace logique " + std::to_string(n) + " fois";
  Unit_status::Show_a_message(t.c_str(), 9000, kStatusBleu, 0);
}

void lancer(const char* programme, const std::vector<std::string>& arguments, const char* dossier = nullptr) {
  // Closing the handle only gives up this program's hold on the process; the program started goes
  // on running.
  if (HANDLE h = platform::start_program(nullptr, programme, arguments, dossier)) CloseHandle(h);
}

// "C:\Images\a.png" gives "C:\Images"; a bare file name gives an empty string.
std::string dossier_de(const std::string& f) {
  const std::size_t b = f.find_last_of("\\/");
  return b == std::string::npos ? std::string() : f.substr(0, b);
}

}  // namespace

// Chooses the bulb of a journal line and cuts the file's path out of it. 0 means no bulb and an
// empty path, 2 a file that no longer exists. For existing files, 1 is a drawing or an exported
// JPEG, 3 an imported or pixelised JPEG, 4 a PNG, GIF or BMP, and 5 an SVG.
std::int32_t Ampoule_de_la_ligne(const std::string& ligne, std::string& fichier) {
  // Extensions are searched in the lower-case text but the path is cut from the original line, so
  // its case is kept. This relies on both strings having the same positions.
  const std::string bas = LowerCase(ligne);
  auto apres = [&](const char* evenement) -> std::size_t {
    // The path follows the event name and " - ": for "Lecture" that is 7 + 3 = 10. 0 means that
    // the event is not in the line.
    return is_this_string_in(ligne, evenement) ? std::string(evenement).size() + 3 : 0;
  };
  std::size_t debut = 0;
  // There is no break, so if a line holds several of these words, the last one in this order sets
  // the start.
  for (const char* e : {"Lecture", "Ecriture", "Importer", "Exporter", "Pixelisée", "Export en SVG"})
    if (std::size_t a = apres(e)) debut = a;
  // Used for the bitmap formats: their path starts after the event name for an import or an
  // export, and at the start of the line otherwise.
  const bool imp_exp = is_this_string_in(ligne, "Importer") || is_this_string_in(ligne, "Exporter");
  auto chemin = [&](const char* extension, std::size_t depuis) {
    // For "Lecture - C:\a.ato - 10:15" and a start of 10, the extension is found at 14; the length
    // 14 + 4 - 10 = 8 gives "C:\a.ato". The time after it is left out.
    const std::size_t p = bas.find(extension, depuis);
    fichier = p == std::string::npos ? std::string() : ligne.substr(depuis, p + std::string(extension).size() - depuis);
    return file_existe(fichier);
  };
  // The first extension that matches decides, so the order of these tests is part of the result: a
  // line that mentions a drawing is treated as a drawing.
  if (contient(bas, ".ato")) return chemin(".ato", debut) ? 1 : 2;
  for (const char* e : {".png", ".gif", ".bmp"})
    if (contient(bas, e)) return chemin(e, imp_exp ? debut : 0) ? 4 : 2;
  // An SVG line naming neither event goes on to the tests below instead of ending here.
  if (contient(bas, ".svg") && (is_this_string_in(ligne, "Export en SVG") || is_this_string_in(ligne, "Importer")))
    return chemin(".svg", debut) ? 5 : 2;
  if (contient(bas, ".jpg")) {
    if (is_this_string_in(ligne, "Pixelisée") || is_this_string_in(ligne, "Importer")) return chemin(".jpg", debut) ? 3 : 2;
    if (is_this_string_in(ligne, "Exporter")) return chemin(".jpg", debut) ? 1 : 2;
  }
  fichier.clear();
  return 0;
}

// The year's usage is computed here, before the window is set up, so _Paint finds col_seconde
// already filled. The bulbs are loaded once and shared by all the rows.
TDialogue_trace_logiques::TDialogue_trace_logiques(TWinbase* owner) : ThelpDialog(owner, kNomDuDialogue, kAide) {
  Check_autoriser_trace_log = new Tcheckbox(this, kSwitch, 0);
  List_trace_par_jour = new TListBox(this, kJours, 0, 0);
  List_trace_log_contenue = new TListBox(this, kLignes, 0, 0);
  static_ce_jour = new Tstatic(this, kCeJour, 0);
  Static_nombre_d_entrer = new Tstatic(this, kNombre, 0);
  Initialise_diagramme_d_utilisation();
  mon_ampoule_on = ampoule("ampoule_mini.bmp");
  mon_ampoule_off = ampoule("ampoule_grise_mini.bmp");
  mon_ampoule_rainbow = ampoule("ampoule_rainbow.bmp");
  mon_ampoule_cyan = ampoule("ampoule_cyan.bmp");
  mon_ampoule_verte = ampoule("ampoule_vert.bmp");
}

TDialogue_trace_logiques::~TDialogue_trace_logiques() = default;

// Fills col_seconde with one total of seconds per day of the current year, index 0 being 1
// January, and keeps the largest as the scale of the diagram.
void TDialogue_trace_logiques::Initialise_diagramme_d_utilisation() {
  // Null when the preference is off, which is also the sign below that there is no cursor to put
  // back.
  const HCURSOR avant = trec_pref.bool_check_afficher_le_curseur_d_attente ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
  maximum_seconde = 0;
  col_seconde.clear();
  T_DATE aujourd_hui{};
  get_system_date(aujourd_hui);
  // table_des_mois is shared and has to be adjusted to the year before its month lengths are read;
  // each method that walks the table makes this call first.
  correction_bissextile(aujourd_hui.Annee);
  today_position = -1;
  std::int32_t index = -1;
  for (int mois = 1; mois <= 12; ++mois) {
    for (int jour = 1; jour <= table_des_mois[mois - 1].Nb_jour; ++jour) {
      // Advances together with push_back, so today_position is a valid index into col_seconde: 1
      // March is 59 in a common year and 60 in a leap year.
      ++index;
      // The leading "::" calls the free function; the member of the same name would hide it.
      const std::int32_t s = Calculer_pour_un_jour(::Get_nom_fichier_trace_log(jour, mois, aujourd_hui.Annee), false);
      col_seconde.push_back(s);
      maximum_seconde = std::max(maximum_seconde, s);
      if (mois == aujourd_hui.Mois && jour == aujourd_hui.Jour) today_position = index;
    }
  }
  if (avant != nullptr) SetCursor(avant);
}

// Builds the day list in three passes: bare dates from the file names, a sort, then the completed
// labels handed to the list box.
void TDialogue_trace_logiques::Setupwindow() {
  ThelpDialog::Setupwindow();
  const HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const std::int64_t debut = GetTickCount();
  Check_autoriser_trace_log->SetCheck(Autoriser_trace_logique() ? -1 : 0);
  const std::vector<std::string> fichiers = Fichiers_du_journal();
  const std::int32_t n = std::int32_t(fichiers.size());
  List_trace_par_jour_in_a_preview.DeleteAll();
  std::int32_t k = 0;
  for (const std::string& f : fichiers) {
    // The first ten characters of "AAAA_MM_JJ.txt" become "AAAA MM JJ". Get_nom_fichier_trace_log
    // does the reverse, so both must keep the same layout.
    std::string nom = f.substr(0, 10);
    if (nom.size() > 4) nom[4] = ' ';
    if (nom.size() > 7) nom[7] = ' ';
    List_trace_par_jour_in_a_preview.insert(new T_Un_nom(nom));
    ++k;
    // Redraws the progress on one file in twenty: with 100 files, at 1, 21, 41, 61 and 81 percent.
    if (trec_pref.bool_check_afficher_la_progression && k % 20 == 1 && n != 0)
      Affiche_une_ligne_de_progression(k * 100 / n, false, 0, 0, 0);
  }
  // Sorted while the labels are still bare dates, before the next loop completes them.
  List_trace_par_jour_in_a_preview.list->Sort(compare_date_in_the_trace_logique);
  for (std::int32_t i = 0; i < List_trace_par_jour_in_a_preview.count(); ++i) {
    auto* e = static_cast<T_Un_nom*>(List_trace_par_jour_in_a_preview.at(i));
    // Changes the label in place. Its first ten characters must remain the date, because the click
    // on the diagram and the path of the journal file are worked out from them.
    completer_le_libelle_du_jour(e->un_nom);
    // The row receives the object's address, which GetItemData and the drawing code cast back to
    // T_Un_nom. The collection therefore has to keep its objects as long as the rows exist.
    SendMessageA(List_trace_par_jour->hwindow, LB_ADDSTRING, 0, LPARAM(e));
  }
  // The open button stays hidden until a line naming a file is selected.
  ShowWindow(GetDlgItem(hwindow, kOuvrir), SW_HIDE);
  pc_nom_du_file_to_export.clear();
  Unit_status::Show_a_message_and_a_time("Cette opération à durée plus de ", std::int32_t(GetTickCount() - debut), 3200, true);
  Static_nombre_d_entrer->SetString("# " + std::to_string(n));
  // The button's own text is kept because a search replaces it for a while, and WMCOMMAND puts it
  // back afterwards.
  char t[256] = {};
  GetDlgItemTextA(hwindow, kChercher, t, sizeof t);
  texte_du_bouton_700_ = t;
  // The progress line was drawn over the colour window: it is painted again.
  if (HWND couleurs = progress_services.colour_window != nullptr ? progress_services.colour_window() : nullptr)
    RedrawWindow(couleurs, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  // Identifier 0 matches no case in WMCOMMAND, but the end of that method still runs and sets the
  // state of the day's time button from the selection.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
  SetCursor(avant);
}

// Turns a point of the dialog into a day number starting at 1, or 0 outside the diagram. x = 10
// gives day 1 and x = 9 gives 0; the frame lines at the top and bottom are left out.
std::int32_t TDialogue_trace_logiques::Jour_du_diagramme(std::int32_t x, std::int32_t y) {
  if (y < 382 || y > 420) return 0;
  const std::int32_t d = x - 9;
  return d >= 1 && d <= 366 ? d : 0;
}

void TDialogue_trace_logiques::_Paint(HDC dc) {
  ThelpDialog::_Paint(dc);
  POINT avant{};
  // Moves the origin to the diagram's corner, so the drawing below counts from 0; the old origin
  // is put back at the end.
  OffsetViewportOrgEx(dc, kGauche, kHaut, &avant);
  Rectangle(dc, 0, 0, kLargeur, kHauteur);
  HPEN orange = CreatePen(PS_SOLID, 1, RGB(249, 117, 96)), rouge = CreatePen(PS_SOLID, 1, RGB(255, 0, 0)),
       bleu = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
  HGDIOBJ ancien = SelectObject(dc, bleu);
  for (std::size_t i = 0; i < col_seconde.size(); ++i) {
    const std::int32_t s = col_seconde[i];
    // Scaled to 40 pixels: with a maximum of 7200 seconds, a day of 1800 is 10 pixels high. The
    // test on zero avoids a division by zero when the year has no usage.
    const int h = maximum_seconde == 0 ? 0 : int(std::nearbyint(double(s) / maximum_seconde * 40));
    const bool marque = std::int32_t(i) == today_position;
    // The marked day's colour wins over that of the maximum, and s > 0 prevents a year without
    // usage from being drawn wholly in red.
    SelectObject(dc, marque ? orange : (s == maximum_seconde && s > 0 ? rouge : bleu));
    const int x = std::min<int>(int(i), kLargeur - 1);
    MoveToEx(dc, x, kHauteur, nullptr);
    LineTo(dc, x, kHauteur - h);
    // A second stroke, from the top, shows the marked day even when its own bar has no height.
    if (marque) {
      MoveToEx(dc, x, 0, nullptr);
      LineTo(dc, x, 20);
    }
  }
  // The former pen is selected again before the three are deleted, since GDI objects must not be
  // deleted while selected.
  SelectObject(dc, ancien);
  for (HPEN p : {orange, rouge, bleu}) DeleteObject(p);
  SetViewportOrgEx(dc, avant.x, avant.y, nullptr);
}

void TDialogue_trace_logiques::WMMousemove(TMessage& msg) {
  ThelpDialog::WMMousemove(msg);
  // The casts to short keep the sign: mouse coordinates can be negative, and an unsigned reading
  // would turn them into large values.
  const std::int32_t d = Jour_du_diagramme(short(LOWORD(msg.LParam)), short(HIWORD(msg.LParam)));
  if (d == 0) return;
  T_DATE t{};
  get_system_date(t);
  correction_bissextile(t.Annee);
  T_DATE j{1, 1, t.Annee, 0};
  // Takes off whole months until the rest fits in one. Day 60 of a common year: 60 - 31 = 29, then
  // 29 - 28 = 1, hence 1 March. In a leap year 29 fits in February, hence 29 February. The walk
  // stops at December.
  std::int32_t reste = d;
  while (j.Mois < 12 && reste > table_des_mois[j.Mois - 1].Nb_jour) reste -= table_des_mois[j.Mois++ - 1].Nb_jour;
  j.Jour = reste;
  char clair[100] = {};
  date_to_pchar_en_clair(j, clair);
  static_ce_jour->SetString(std::string(clair) + ", " + Jour_de_la_semaine(j).jour);
}

// Selects in the list the day clicked in the diagram. A day that has no row leaves the selection
// as it was.
void TDialogue_trace_logiques::WMLBUTTONDOWN(TMessage& msg) {
  ThelpDialog::WMLBUTTONDOWN(msg);
  const std::int32_t d = Jour_du_diagramme(short(LOWORD(msg.LParam)), short(HIWORD(msg.LParam)));
  if (d == 0) return;
  T_DATE t{};
  get_system_date(t);
  correction_bissextile(t.Annee);
  std::int32_t mois = 1, reste = d;
  while (mois < 12 && reste > table_des_mois[mois - 1].Nb_jour) reste -= table_des_mois[mois++ - 1].Nb_jour;
  char libelle[16];
  // Same layout as the first ten characters of the labels, which the loop below compares with it.
  std::snprintf(libelle, sizeof libelle, "%04d %02d %02d", t.Annee, mois, reste);
  for (std::int32_t i = 0; i < List_trace_par_jour->GetCount(); ++i) {
    auto* e = static_cast<T_Un_nom*>(List_trace_par_jour->GetItemData(i));
    if (e != nullptr && e->un_nom.compare(0, 10, libelle) == 0) {
      List_trace_par_jour->SetSelIndex(i);
      // Selecting a row by program sends no notification, so one is posted; WMCOMMAND then loads
      // the day as if the user had clicked the row.
      PostMessageA(hwindow, WM_COMMAND, MAKEWPARAM(kJours, LBN_SELCHANGE), LPARAM(List_trace_par_jour->hwindow));
      return;
    }
  }
}

// Finds the journal file of the selected day. Returns false with both strings untouched when no
// row is selected; otherwise libelle is the bare date, without what was added to the label.
bool TDialogue_trace_logiques::Get_nom_fichier_trace_log(std::string& chemin, std::string& libelle) {
  const std::int32_t i = List_trace_par_jour->GetSelIndex();
  if (i < 0) return false;
  auto* e = static_cast<T_Un_nom*>(List_trace_par_jour->GetItemData(i));
  if (e == nullptr) return false;
  libelle = e->un_nom.substr(0, 10);
  std::string nom = libelle;
  // Puts the underscores of the file name back where Setupwindow had written spaces.
  if (nom.size() > 7) nom[4] = nom[7] = '_';
  chemin = obtenir_le_dossier_des_traces_logiques() + "/" + nom + ".txt";
  return true;
}

void TDialogue_trace_logiques::Charger_le_jour(const std::string& chemin) {
  Unit_status::Show_a_message_court(chemin, kStatusBleu, 0);
  Collection_contenue.DeleteAll();
  std::vector<std::string> lignes;
  Lignes_du_journal(chemin, lignes);
  for (const std::string& l : lignes) Collection_contenue.insert(new T_Un_nom(l));
  // Sorted before the list box is filled, since the rows are added in the order of the collection.
  Collection_contenue.list->Sort(compare_date_in_the_time_in_a_day);
  List_trace_log_contenue->ClearList();
  for (std::int32_t i = 0; i < Collection_contenue.count(); ++i)
    SendMessageA(List_trace_log_contenue->hwindow, LB_ADDSTRING, 0, LPARAM(Collection_contenue.at(i)));
  InvalidateRect(List_trace_log_contenue->hwindow, nullptr, TRUE);
}

void TDialogue_trace_logiques::WMMEASUREITEM(TMessage& msg) {
  auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  if (m == nullptr) return;
  // Both lists share this height: the height of font 14 plus 11 pixels, so 16 gives rows of 27.
  m->itemHeight = UINT(Hauteur_de_la_police(hwindow, Get_MakeDefaultFont(14)) + 11);
}

void TDialogue_trace_logiques::rozo_focus(DRAWITEMSTRUCT& item) { Focus_d_une_ligne_de_liste(item); }

// Drawitem sets its own text colours afterwards, so for the rows it is the background colour set
// here that shows the selection, through the opaque text output.
void TDialogue_trace_logiques::set_text_color(DRAWITEMSTRUCT& item) {
  const bool choisi = (item.itemState & ODS_SELECTED) != 0;
  SetTextColor(item.hDC, GetSysColor(choisi ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  SetBkColor(item.hDC, GetSysColor(choisi ? COLOR_HIGHLIGHT : COLOR_WINDOW));
}

void TDialogue_trace_logiques::WMDRAWITEM(TMessage& msg) {
  auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(msg.LParam);
  if (item == nullptr || item->hDC == nullptr) return;
  // Saves the font, colours and modes, which the drawing below changes freely.
  const int niveau = SaveDC(item->hDC);
  HFONT f = Get_MakeDefaultFont(16);
  SelectObject(item->hDC, f);
  try {
    // A change of focus alone does not redraw the text; it goes straight to rozo_focus.
    if (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
      set_text_color(*item);
      Drawitem(*item);
    }
    rozo_focus(*item);
  } catch (...) {
    // The exception stops here, so the context is still restored and the font released below.
    Signaler_l_echec("Dessin d'une ligne du journal");
  }
  // Must come before DeleteObject: restoring the context takes the font out of it, and a selected
  // font must not be deleted.
  RestoreDC(item->hDC, niveau);
  DeleteObject(f);
}

void TDialogue_trace_logiques::Drawitem(DRAWITEMSTRUCT& item) {
  auto* e = reinterpret_cast<T_Un_nom*>(item.itemData);
  // An item number of -1 is how Windows asks for an empty list to be drawn; there is then no
  // object to read.
  if (item.itemID == UINT(-1) || e == nullptr) return;
  HDC dc = item.hDC;
  const RECT r = item.rcItem;
  // Writes one text with a font made for it and released at once. In opaque mode the whole row is
  // filled with the background colour first; otherwise the text is laid over what is already
  // there.
  auto ecrire = [&](int hauteur, COLORREF c, int x, int y, const std::string& t, bool opaque) {
    HFONT f = Get_MakeDefaultCalibri(hauteur, false);
    HGDIOBJ a = SelectObject(dc, f);
    SetTextColor(dc, c);
    if (opaque) ExtTextOutA(dc, x, y, ETO_CLIPPED | ETO_OPAQUE, &r, t.c_str(), UINT(t.size()), nullptr);
    else TextOutA(dc, x, y, t.c_str(), int(t.size()));
    SelectObject(dc, a);
    DeleteObject(f);
  };
  if (item.CtlID == UINT(kJours)) {
    const std::string& n = e->un_nom;
    // Today's row shows its label from this word on, in blue. Other days start at " Soit le ", or
    // show the whole label if that text is absent.
    const std::size_t aujourd_hui = n.find("Aujourd'hui");
    if (aujourd_hui != std::string::npos) {
      ecrire(20, RGB(0, 0, 255), 4, r.top, n.substr(aujourd_hui), true);
    } else {
      const std::size_t soit = n.find(" Soit le ");
      ecrire(20, RGB(0, 0, 0), 4, r.top, soit == std::string::npos ? n : n.substr(soit), true);
    }
    return;
  }
  // A line: its text, its time, its kind, its bulb.
  const std::string& ligne = e->un_nom;
  std::string texte = ligne, heure;
  if (contient(ligne, "Initialisation")) {
    texte = "Initialisation";
    // The separator here encloses an empty field and is 6 characters long, hence v + 6 for the
    // start of the time.
    const std::size_t v = ligne.find(" -  - ");
    if (v != std::string::npos) heure = ligne.substr(v + 6);
  } else {
    // "Lecture - C:\a.ato - 10:15:30" has separators at 7 and 18: the text is "Lecture - C:\a.ato"
    // and the time starts at 21. With a single separator the text stays whole and the time is what
    // follows it.
    const std::size_t p1 = ligne.find(" - ");
    const std::size_t p2 = p1 == std::string::npos ? p1 : ligne.find(" - ", p1 + 3);
    if (p2 != std::string::npos) {
      texte = ligne.substr(0, p2);
      heure = ligne.substr(p2 + 3);
    } else if (p1 != std::string::npos) {
      heure = ligne.substr(p1 + 3);
    }
  }
  // Keeps hours and minutes: "10:15:30" becomes "10:15". An empty time stays empty.
  heure = heure.substr(0, 5);
  // Cut at the first " -"; if there is none, the whole line is kept.
  if (contient(ligne, "Clôture")) texte = ligne.substr(0, ligne.find(" -"));
  SetBkMode(dc, OPAQUE);
  // The leading blanks keep room for the bulb and the time. Texts over 50 bytes use a smaller
  // font, whose blanks are narrower, so there are twice as many.
  if (texte.size() <= 50) ecrire(20, RGB(0, 0, 0), 18, r.top, std::string(12, ' ') + texte, true);
  else ecrire(14, RGB(0, 0, 0), 18, r.top + 4, std::string(24, ' ') + texte, true);
  SetBkMode(dc, TRANSPARENT);
  // Drawn after the text and without a background, because the opaque output above fills the row
  // and would wipe out a time written before it.
  if (!heure.empty()) ecrire(20, RGB(0, 0, 255), 23, r.top, heure, false);
  // Each kind is looked for on its own: a line naming two events (a program
  // launched on a file called "Clôture...") carries both pictures.
  if (contient(ligne, "Lancement")) rozo_execute_arrow(dc, 2, r.top + 3);
  if (contient(ligne, "Initialisation")) rozo_initiate_bitmap(dc, 4, r.top + 2);
  if (contient(ligne, "Clôture")) rozo_close_bitmap(dc, 0, r.top + 2);
  std::string fichier;
  TBitmap* b = nullptr;
  // The file is looked for on disk each time the row is drawn, so a bulb turns grey at the next
  // repaint after its file has gone. The path itself is not used here.
  switch (Ampoule_de_la_ligne(ligne, fichier)) {
    case 1: b = mon_ampoule_on.get(); break;
    case 2: b = mon_ampoule_off.get(); break;
    case 3: b = mon_ampoule_rainbow.get(); break;
    case 4: b = mon_ampoule_cyan.get(); break;
    case 5: b = mon_ampoule_verte.get(); break;
    default: break;
  }
  // The pointer is null for a line without a bulb and for a picture that could not be loaded.
  if (b != nullptr && !b->Empty()) showbitmapposit(dc, b->Handle(), 0, r.top);
}

// Handles a double-click, which opens or relaunches, and a change of selection, which prepares the
// open button. The double-click relies on pc_nom_du_file_to_export as left by an earlier
// selection.
void TDialogue_trace_logiques::Commande_de_la_liste_des_lignes(int code) {
  const std::int32_t i = List_trace_log_contenue->GetSelIndex();
  auto* e = i >= 0 ? static_cast<T_Un_nom*>(List_trace_log_contenue->GetItemData(i)) : nullptr;
  if (code == LBN_DBLCLK && e != nullptr) {
    const std::string& ligne = e->un_nom;
    if (file_existe(pc_nom_du_file_to_export) && !contient(ligne, "Lancement")) {
      // Posted to this window so that the double-click follows the same path as the open button.
      PostMessageA(hwindow, WM_COMMAND, kOuvrir, 0);
    } else if (contient(ligne, "Lancement")) {
      Relancer(ligne);
    }
    if (contient(ligne, "Pixelisée") && Disque_window_services() != nullptr) {
      const std::size_t p = ligne.find(" - ");
      std::string chemin = p == std::string::npos ? ligne : ligne.substr(p + 3);
      for (const char* x : {".bmp", ".png", ".tga", ".gif", ".jpeg", ".jpg"}) {
        const std::size_t q = chemin.find(x);
        if (q == std::string::npos) continue;
        // Cuts off the time: in "C:\a.png - 10:15" the extension is at 4 and has 4 characters, so
        // 8 are kept. The loop ends at the first extension of the list that is found.
        chemin.resize(q + std::string(x).size());
        // ".jpeg" is looked up as ".jpg", so both spellings share the same list of programs.
        Ouvrir_avec_de_multiple_programme(Disque_window_services()->Poignee(), std::string(x) == ".jpeg" ? ".jpg" : x, chemin, -1, -1);
        break;
      }
    }
  }
  if (code != LBN_SELCHANGE) return;
  // Hidden first, so that a line without a file does not leave the button of the previous one on
  // screen.
  ShowWindow(GetDlgItem(hwindow, kOuvrir), SW_HIDE);
  if (e == nullptr) return;
  const std::string& ligne = e->un_nom;
  Unit_status::Show_a_message_court(ligne, kStatusBleu, 0);
  if (contient(ligne, "ato")) {
    const std::size_t tiret = ligne.find('-');
    const std::size_t suivant = tiret == std::string::npos ? tiret : ligne.find('-', tiret + 2);
    if (tiret != std::string::npos) {
      const std::size_t fin = suivant == std::string::npos ? ligne.size() : suivant - 1;
      // In "Lecture - C:\a.ato - 10:15" the dashes are at 8 and 19: the path starts at 10, fin is
      // 18, and 18 - 8 - 2 = 8 characters are taken. Without a second dash the path runs to the
      // end of the line.
      pc_nom_du_file_to_export = ligne.substr(std::min(ligne.size(), tiret + 2), fin > tiret + 2 ? fin - tiret - 2 : 0);
      SetDlgItemTextA(hwindow, kOuvrir, pc_nom_du_file_to_export.c_str());
      ShowWindow(GetDlgItem(hwindow, kOuvrir), SW_SHOW);
    }
  } else if (contient(ligne, "Export en SVG") || contient(ligne, "Importer") || contient(ligne, "Exporter")) {
    // "Importer - " and "Exporter - " are both 11 characters long; "Export en SVG" has 13, plus 3
    // for the separator, which makes 16.
    const std::size_t debut = contient(ligne, "Export en SVG") ? std::string("Export en SVG").size() + 3 : 11;
    std::string chemin = ligne.size() > debut ? ligne.substr(debut) : std::string();
    const std::size_t fin = chemin.find(" - ");
    if (fin != std::string::npos) chemin.resize(fin);
    chemin = LowerCase(chemin);
    bool image = false;
    for (const char* x : {".png", ".jpg", ".gif", ".tga", ".bmp", ".svg"}) image = image || contient(chemin, x);
    if (image) ShowWindow(GetDlgItem(hwindow, kOuvrir), SW_SHOW);
    SetDlgItemTextA(hwindow, kOuvrir, ("Ouvrir l'image " + chemin).c_str());
    pc_nom_du_file_to_export = chemin;
  }
}

// Starts again a program named by a "Lancement" line. The line gives only a name; the command and
// the file come from the "Open with" settings, under that name and the name followed by "_view".
void TDialogue_trace_logiques::Relancer(const std::string& ligne) {
  const std::size_t p = ligne.find(" - ");
  if (p == std::string::npos) return;
  const std::size_t q = ligne.find(" - ", p + 3);
  // "Lancement - Outil - 10:15" has separators at 9 and 17, so 17 - 9 - 3 = 5 characters from 12
  // give "Outil". Without a second separator the rest of the line is the name.
  const std::string nom = ligne.substr(p + 3, q == std::string::npos ? std::string::npos : q - p - 3);
  char commande[1025] = {}, fichier[1025] = {};
  RegGetPrivateProfileString("Open with", nom.c_str(), "", commande, 1024);
  RegGetPrivateProfileString("Open with", (nom + "_view").c_str(), "", fichier, 1024);
  const std::string c = commande, f = fichier;
  // With either setting missing there is nothing to start, and the method ends without a message.
  if (c.empty() || f.empty()) return;
  // The command may be stored in quotes, which have to go before the file can be looked for.
  const std::string programme = Suppr_the_guillemet(c);
  if (!file_existe(programme)) return void(MessageBox_printf(hwindow, 8237, MB_OK | MB_ICONERROR, programme.c_str()));
  if (!file_existe(f)) return void(MessageBox_printf(hwindow, 8237, MB_OK | MB_ICONERROR, f.c_str()));
  // Some programs need an option before the file, so they are recognised by a word of their
  // command, first match first. The others receive the file alone and start in its folder.
  const std::string bas = LowerCase(c);
  if (contient(bas, "explorer")) lancer("explorer", {"/select, ", f});
  else if (contient(bas, "labography")) lancer(programme.c_str(), {f});
  else if (contient(bas, "reaviewer")) lancer(programme.c_str(), {"/view", f}, dossier_de(f).c_str());
  else if (contient(bas, "rawtherapee")) lancer(programme.c_str(), {"-R", f}, dossier_de(f).c_str());
  else lancer(programme.c_str(), {f}, dossier_de(f).c_str());
}

void TDialogue_trace_logiques::Bouton_600() {
  // Tested again at the click, because the file may have gone since its line was selected.
  if (!file_existe(pc_nom_du_file_to_export)) {
    MessageBox_printf(hwindow, 8237, MB_OK | MB_ICONERROR, pc_nom_du_file_to_export.c_str());
    return;
  }
  if (a_l_extension(pc_nom_du_file_to_export, ".ato")) {
    // A drawing is opened by starting this same program again with the file as its argument, so
    // the current drawing is left alone.
    lancer(platform::to_windows_path(platform::executable_path()).c_str(), {pc_nom_du_file_to_export});
    return;
  }
  for (const char* x : {".eps", ".jpg", ".tga", ".gif", ".bmp", ".png", ".svg"}) {
    if (!a_l_extension(pc_nom_du_file_to_export, x)) continue;
    std::vector<std::string> liste;
    // One registered program opens the file at once, two or more lead to a choice, and none does
    // nothing.
    const std::int32_t n = open_and_enum_key(x, liste);
    if (n == 1) {
      Open_fichier_avec_extension(hwindow, x, pc_nom_du_file_to_export);
    } else if (n >= 2) {
      TD_Open_with choix(this, liste, pc_nom_du_file_to_export, -1, -1);
      choix.Execdialog(hwindow);
    }
    return;
  }
}

// Handles the controls and also the commands 800 to 804 of the popup menu. After the switch, the
// day's time button is enabled or greyed according to the day list, unless a case cleared
// regler_300.
void TDialogue_trace_logiques::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  if (hwindow == nullptr || !IsWindow(hwindow)) return;
  const int id = LOWORD(msg.WParam), code = HIWORD(msg.WParam);
  bool regler_300 = true;
  switch (id) {
    case kJours: {
      std::string chemin, libelle;
      if (code == LBN_SELCHANGE && Get_nom_fichier_trace_log(chemin, libelle)) {
        const T_DATE d = date_d_une_entree_du_jour(libelle);
        correction_bissextile(d.Annee);
        // From here on this marks the day selected rather than today. The day number starts at 1
        // and the index at 0: 1 January gives 1 - 1 = 0.
        today_position = nombre_de_jour_annee(d) - 1;
        RECT r{kGauche, kHaut, kGauche + kLargeur, kHaut + kHauteur};
        // Only the diagram is repainted, and UpdateWindow does it at once, so the mark moves
        // before the journal is read.
        InvalidateRect(hwindow, &r, FALSE);
        UpdateWindow(hwindow);
        Charger_le_jour(chemin);
      }
      break;
    }
    case kLignes:
      regler_300 = List_trace_log_contenue->GetSelIndex() >= 0;
      Commande_de_la_liste_des_lignes(code);
      break;
    // Stored as "Oui" or "Non" as soon as the box is clicked; there is no later confirmation.
    case kSwitch: RegWritePrivateProfileString("Zizire N°15", "Autoriser trace log", Check_autoriser_trace_log->GetCheck() ? "Oui" : "Non"); break;
    case kTempsDuJour: Afficher_temp_cumuler_du_jour(); break;
    case kTempsTotal: Afficher_temp_total(); break;
    case kOuvrir:
      regler_300 = file_existe(pc_nom_du_file_to_export);
      Bouton_600();
      break;
    case kChercher: {
      HMENU m = CreatePopupMenu();
      wutil::Appendmenu(m, MF_STRING, 800, "Chercher les fichier(s) en lecture");
      wutil::Appendmenu(m, MF_STRING, 801, "Chercher les fichier(s) en écriture");
      wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr);
      wutil::Appendmenu(m, MF_STRING, 802, "Chercher les fichier(s) exporté(s)");
      wutil::Appendmenu(m, MF_STRING, 803, "Chercher les fichier(s) pixelisée(s)");
      wutil::Appendmenu(m, MF_STRING, 804, "Chercher les fichier(s) publié(s)");
      POINT p{};
      GetCursorPos(&p);
      // The choice comes back to this window as a new WM_COMMAND with the number of the item,
      // handled by the cases below.
      TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
      DestroyMenu(m);
      break;
    }
    case 800: case 801: {
      SetDlgItemTextA(hwindow, kChercher, id == 800 ? "En cours..." : "Stop");
      // Draws the temporary text now, before the search dialog takes over.
      UpdateWindow(GetDlgItem(hwindow, kChercher));
      TDialogue_Parcours_les_fichiers_read_or_write d(this, id == 800 ? TRW_lecture : TRW_ecriture);
      d.Execdialog(hwindow);
      SetDlgItemTextA(hwindow, kChercher, texte_du_bouton_700_.c_str());
      break;
    }
    case 802: Garder_le_finder(new TDialogue_Found_Exported_File(this))->Execdialog(hwindow, true); break;
    case 803: Garder_le_finder(new TDialogue_Found_Pixelisated(this))->Execdialog(hwindow, true); break;
    case 804: Garder_le_finder(new TDialogue_Found_Publish_files(this))->Execdialog(hwindow, true); break;
    case kCopier: Montrer_le_formulaire_de_copie(this); break;
    default: break;
  }
  // The window is tested again because the command just handled may have closed it.
  if (regler_300 && IsWindow(hwindow)) EnableWindow(GetDlgItem(hwindow, kTempsDuJour), List_trace_par_jour->GetSelIndex() >= 0);
}

void TDialogue_trace_logiques::Afficher_temp_cumuler_du_jour() {
  std::string chemin, libelle;
  if (!Get_nom_fichier_trace_log(chemin, libelle)) return;
  // Zero seconds covers a day without measurable use, and then nothing is shown.
  const std::int32_t s = Calculer_pour_un_jour(chemin, true, hwindow);
  if (s == 0) return;
  const T_DATE d = date_d_une_entree_du_jour(libelle);
  char clair[100] = {}, format[300] = {}, texte[600] = {}, heure[64] = {};
  date_to_pchar_en_clair(d, clair);
  // This text is used as a printf format and must hold one string field, for the date. The time is
  // added after it, with a full stop.
  LoadString(91, format, sizeof format);
  std::snprintf(texte, sizeof texte, format, clair);
  T_Heure h{};
  Seconde_en_heure(s, h);
  Heure_en_pchar(h, heure, false);
  const std::string t = std::string(texte) + heure + ".";
  Unit_status::Show_a_message(t.c_str(), 6400, kStatusBleu, 0);
  MessageBox_PC(hwindow, t.c_str(), MB_ICONINFORMATION);
}

void TDialogue_trace_logiques::Afficher_temp_total() {
  const HCURSOR avant = trec_pref.bool_check_afficher_le_curseur_d_attente ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
  // Added up in 64 bits, since the days of several years are summed; the total is brought back to
  // 32 bits further down.
  std::int64_t somme = 0;
  const std::string dossier = obtenir_le_dossier_des_traces_logiques();
  for (const std::string& f : Fichiers_du_journal()) somme += Calculer_pour_un_jour(dossier + "/" + f, false);
  if (avant != nullptr) SetCursor(avant);
  if (somme == 0) return;
  char format[300] = {}, texte[600] = {}, heure[128] = {};
  LoadString(92, format, sizeof format);
  T_Heure h{};
  // Seconde_en_heure receives 32 bits, so a larger sum is held at 2147483647 instead of wrapping
  // to a negative time.
  Seconde_en_heure(std::int32_t(std::min<std::int64_t>(somme, 2147483647)), h);
  Heure_en_pchar(h, heure, true);
  // Here the format's string field receives the time itself, unlike the day's text, whose field is
  // the date.
  std::snprintf(texte, sizeof texte, format, heure);
  Unit_status::Show_a_message(texte, 6400, kStatusBleu, 0);
  MessageBox_PC(hwindow, texte, MB_ICONINFORMATION);
}

// ---- the drawing window's openers -------------------------------------------------------

void Show_trace_logiques(TDisque_window& w) {
  if (Services_de(w).is_aide_context(kAide)) return;
  incrementer_le_compteur();
  {
    // The inner block destroys the dialog, with its bulbs and lists, before the shortcut is added.
    TDialogue_trace_logiques d(Services_de(w).Objet_fenetre());
    d.Execdialog(Services_de(w).Poignee());
  }
  Ajouter_un_raccourcis(130, 1884);
}

void Show_trace_logiques_today(TDisque_window& w) {
  if (Services_de(w).is_aide_context(kAide)) return;
  // With the journal switched off, the command only offers to switch it on. Even after a yes it
  // returns, and the window opens at the next call.
  if (!Autoriser_trace_logique()) {
    if (MessageBox(Services_de(w).Poignee(), 1019, MB_YESNO | MB_ICONQUESTION) == IDYES)
      RegWritePrivateProfileString("Zizire N°15", "Autoriser trace log", "Oui");
    return;
  }
  // Feeds the same counter as incrementer_le_compteur, but without the status message.
  const std::int32_t n = RegGetPrivateProfileInt("Count", "Trace logic usage", 0) + 1;
  RegWritePrivateProfileInt("Count", "Trace logic usage", n);
  // Sets the mark in the window's own menu and in the frame's menu, so the two agree; either one
  // may be absent.
  auto cocher = [&](UINT etat) {
    if (Services_de(w).un_menu != nullptr) CheckMenuItem(Services_de(w).un_menu, 10121, etat);
    if (HWND c = Fenetre_cadre_handle())
      if (HMENU m = GetMenu(c)) CheckMenuItem(m, 10121, etat);
  };
  // The command works as a switch: a window already open is unchecked and closed, otherwise one is
  // created.
  if (Dialogue_Found_Exported_File_Today != nullptr) {
    cocher(MF_UNCHECKED);
    SendMessageA(Dialogue_Found_Exported_File_Today->hwindow, WM_CLOSE, 0, 0);
  } else {
    auto* d = new TDialogue_Found_Exported_File_Today(Services_de(w).Objet_fenetre());
    Garder_le_finder(d);
    // Stored before Execdialog runs and set back to null if the window cannot be created, so the
    // next call tries again instead of closing a window that does not exist.
    Dialogue_Found_Exported_File_Today = d;
    if (d->Execdialog(Services_de(w).Poignee(), false) == nullptr) {
      Dialogue_Found_Exported_File_Today = nullptr;
    } else {
      cocher(MF_CHECKED);
    }
  }
  Actualiser_le_centre_de_controle();
}

void Found_exported_file(TDisque_window& w) {
  if (Services_de(w).is_aide_context(kAide)) return;
  // The new dialog goes through Garder_le_finder, which hands it back for Execdialog; it is not a
  // local object like the dialog of Show_trace_logiques.
  Garder_le_finder(new TDialogue_Found_Exported_File(Services_de(w).Objet_fenetre()))->Execdialog(Services_de(w).Poignee(), true);
}
