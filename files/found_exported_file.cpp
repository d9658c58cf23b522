// The exported-file finder and its rows.
#include "files/found_exported_file.h"
#include "foundation/echec_signale.h"  // Signaler_l_echec

#include <algorithm>
#include <cmath>
#include <vector>

#include "files/images_a_revoir.h"         // Charger_une_image
#include "files/preview_miniature.h"       // TPreview_miniature, Preview_miniature_window
#include "files/programmes_exterieurs.h"   // open_and_enum_key
#include "view/centre_de_controle_state.h"   // Actualiser_le_centre_de_controle
#include "view/maintien_du_dessin.h"           // cacher_les_fichiers_du_jour
#include "files/open_with.h"               // TD_Open_with
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/trace_log.h"          // Trace_log, the log folder, the hook
#include "foundation/trec_pref.h"          // the wait-cursor preference
#include "foundation/u_two_trans.h"        // Affiche_une_ligne_de_progression
#include "foundation/unity.h"              // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/uregedit.h"
#include "foundation/utilisation_icons.h"  // get_icon_minuscule
#include "foundation/wutil.h"              // GetTickCount
#include "foundation/wutil_draw.h"         // loadandstretch
#include "foundation/wutil_exec.h"         // Importer_une_bitmap_au_formay_webP
#include "foundation/wutil_files.h"        // file_existe, file_size, a_l_extension
#include "io/ouvrir_un_dessin.h"            // Nom_d_un_dessin
#include "foundation/wutil_fonts.h"        // Get_MakeDefaultCalibri
#include "foundation/wutil_menu.h"         // Appendmenu, SetMenuItemBitmaps
#include "framework/associations.h"        // Open_fichier_avec_extension, Commande_de_la_classe
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre_handle
#include "framework/occupation.h"         // occuper, libre: the busy sign while a row paints
#include "framework/help_pages.h"          // Aide_context, Show_horloge_curseur
#include "framework/message_box.h"         // MessageBox_printf
#include "framework/status_line.h"
#include "framework/wcontrol.h"
#include "framework/wmain_services.h"      // MainWindow_selection_changer
#include "model/calque.h"
#include "model/col_plan.h"
#include "pictures/drawsym.h"              // rozo_help_twip
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/system/process.h"       // start_program
#include "platform/system/paths.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"         // FileAge
#include "platform/win/controls.h"
#include "platform/win/menus.h"
#include "platform/win/resources.h"  // DrawIcon
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"  // Disque_window_services
#include "view/disque_window_fwd.h"  // Disque_window
#include "view/disque_window_ouvrir.h"     // Lecture_du_fichier
#include "foundation/contient.h"  // contient

// The hooks installed by the today window reach it through this pointer and do nothing while it is
// null. Fermeture and the destructor reset it, but only when it still points to the window that is
// going away, so another window registered meanwhile keeps its place.
TDialogue_Found_Exported_File_Today* Dialogue_Found_Exported_File_Today = nullptr;
// One entry per path, letter case ignored. initialiser_pour_52_x_40 adds the entries and
// Obtenir_une_image draws them, so a row can be painted without decoding its file again.
std::vector<std::unique_ptr<Tpreview_filename>> Miniatures_52_x_40;
// JPEG files that failed to decode. Each decoding path here asks is_notable first, so an
// unreadable file costs one attempt and not one per repaint.
TException_relever_aujourd_hui Exceptions_du_jour;
// Raised just before an attempt to decode, so failed attempts count as well as successful ones.
std::int32_t Nombre_de_decodages_jpeg = 0;

namespace {

constexpr std::int32_t kNomDuDialogue = 1683;
constexpr std::int32_t kAide = 111;
// Control ids of the dialog. 500 and 501 are also the ids of two filter items in
// Menu_genre_de_fichier, and WMCOMMAND treats these two numbers as filter choices whichever of the
// two sends them.
constexpr int kListe = 100, kCompte = 200, kOuvrir = 300, kLibelleOuvrir = 301, kLancer = 700, kLibelleLancer = 701,
              kProprietes = 500, kLibelleProprietes = 501, kVeille = 1234, kSuivant = 1235, kFiltrer = 1001,
              kJournalDuJour = 1000;
// Timer ids and control ids are separate sets in Windows, so 100 can serve here and for the list
// box.
constexpr UINT_PTR kMinuterie = 100;
// Settings section of this finder. Its key "Genre de trie" holds the chosen filter, as the id of a
// menu item; the sort order is not stored.
constexpr const char* kSection = "Aujourd'hui";

// Cuts at the last separator of either kind: "C:\a\b.png" gives "C:\a", and a name without a
// separator gives an empty string.
std::string dossier_seul(const std::string& c) {
  const std::size_t b = c.find_last_of("\\/");
  return b == std::string::npos ? std::string() : c.substr(0, b);
}
std::string nom_du_dialogue() { return Texte_de_la_chaine(kNomDuDialogue); }

// Two spellings of one path: the drive letter's case does not matter
// ("c:\a.png" and "C:\a.png" are the same file).
bool meme_chemin(const std::string& a, const std::string& b) {
  // Paths of different lengths cannot match, and this also makes the reads of b[0] below valid
  // once a is known to have two characters.
  if (a.size() != b.size()) return false;
  // Only the drive letter is compared without case; the rest must match exactly, unlike the
  // thumbnail cache, which lowers the whole path. The casts to unsigned char matter because
  // toupper is undefined for negative values, which accented bytes can have.
  if (a.size() >= 2 && a[1] == ':') return std::toupper((unsigned char)a[0]) == std::toupper((unsigned char)b[0]) && a.compare(1, std::string::npos, b, 1) == 0;
  return a == b;
}

// The day of a log file from its name after the last separator: year, month, day.
T_DATE date_du_fichier(const std::string& chemin) {
  // All zero is the answer for a path without a separator. The name is expected as year, month,
  // day at offsets 0, 5 and 8: "2024-03-15.txt" gives Jour 15, Mois 3, Annee 2024.
  T_DATE d{0, 0, 0, 0};
  const std::size_t b = chemin.find_last_of("\\/");
  if (b == std::string::npos) return d;
  const std::string n = chemin.substr(b + 1);
  // Reads n_car digits at debut. It leaves v untouched and returns false when the name is too
  // short or holds something other than a digit there, so stoi gets nothing but digits, four at
  // most, and cannot throw.
  auto lire = [&](std::size_t debut, std::size_t n_car, std::int32_t& v) {
    if (n.size() < debut + n_car) return false;
    for (std::size_t i = debut; i < debut + n_car; ++i)
      if (n[i] < '0' || n[i] > '9') return false;
    v = std::stoi(n.substr(debut, n_car));
    return true;
  };
  // Read day, month, year; a part that does not parse stops the reading.
  if (lire(8, 2, d.Jour) && lire(5, 2, d.Mois)) lire(0, 4, d.Annee);
  return d;
}

// The high bit of GetKeyState tells that the key is down; the low bit is the toggle state and must
// be masked out.
bool shift_ou_ctrl() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0 || (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

// Shows the hourglass if the preference asks for it and returns the cursor it replaced. With the
// preference off it returns nullptr, which tells remettre to leave the cursor alone, so the two
// are called as a pair.
HCURSOR sablier() {
  return trec_pref.bool_check_afficher_le_curseur_d_attente ? SetCursor(LoadCursorA(nullptr, IDC_WAIT)) : nullptr;
}
void remettre(HCURSOR c) {
  if (c != nullptr) SetCursor(c);
}

// Whole units, rounded down, with strict limits: 1048576 bytes still reads as 1024 Kio, 1048577 as
// 1 Mio, and 1023 as 0 Kio. Row sizes are capped at 2147483647, so the largest text is 1 Gio.
std::string taille_en_texte(std::int32_t taille) {
  auto points = [](std::int64_t v) { return Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(v), false); };
  if (taille > 1073741824) return points(taille / 1073741824) + " Gio";
  if (taille > 1048576) return points(taille / 1048576) + " Mio";
  return points(taille / 1024) + " Kio";
}

// The program registered for SVG files: its small icon, nullptr without it.
HICON icone_svg() {
  // The lookup runs once per program run. Its failure is remembered too, so painting many SVG rows
  // without a registered program does not query the registry for each.
  static bool cherche = false;
  static HICON icone = nullptr;
  if (cherche) return icone;
  cherche = true;
  std::string c = Commande_de_la_classe("inkscape.svg");
  // The registered command ends the program path with a quoted %1 argument; everything before that
  // mark is the program whose icon is taken.
  const std::size_t marque = c.find(" \"%1\"");
  if (c.empty() || marque == std::string::npos) return nullptr;
  icone = get_icon_minuscule(c.substr(0, marque), false, true);
  return icone;
}

// A landscape picture fills 52 x 40 from x = 2, any other, square included, 32 x 40 from x = 12.
// Both are centred on x = 28 (2 + 26 and 12 + 16), so mixed rows line up.
void etirer(HDC dc, TBitmap& image, std::int32_t haut) {
  const bool paysage = image.Width() > image.Height();
  loadandstretch(dc, image.Handle(), paysage ? 2 : 12, haut, paysage ? 52 : 32, 40);
}

}  // namespace

// Tells whether a row with extension e is listed under the filter genre, a menu item id. The
// comparison is exact, dot and letter case included.
bool Passe_le_filtre(const std::string& e, std::int32_t genre) {
  auto un_de = [&](std::initializer_list<const char*> l) {
    for (const char* x : l)
      if (e == x) return true;
    return false;
  };
  switch (genre) {
    case 500: return !un_de({".ato", ".bto"});
    case 501: return !un_de({".jpg", ".jpeg"});
    case 502: return un_de({".jpg", ".jpeg"});
    case 503: return e == ".webp";
    case 504: return e == ".png";
    case 505: return e == ".svg";
    case 506: return un_de({".webp", ".jpg", ".jpeg", ".gif", ".png", ".tiff", ".bmp", ".tga"});
    case 507: return un_de({".ato", ".bto"});
    case 520: return e == ".bmp";
    case 527: return e == ".bio";
    // No filter, and any id that is not a kind of file. This covers 508, which WMCOMMAND also
    // stores through filtre.
    default: return true;
  }
}

// Calendar step forward, carrying into month and year: 31-12-2023 becomes day 32, then day 1 of
// month 13, then 1-1-2024. The leap-year adjustment has to come before the month table is read.
T_DATE Jour_suivant(T_DATE d) {
  correction_bissextile(d.Annee);
  // The clamp keeps the table index within 0 to 11 even for a zero date, whose month is 0.
  if (++d.Jour > table_des_mois[std::clamp(d.Mois, 1, 12) - 1].Nb_jour) {
    d.Jour = 1;
    if (++d.Mois > 12) {
      d.Mois = 1;
      ++d.Annee;
    }
  }
  return d;
}

// Calendar step backward: 1-1-2024 drops to day 0, month 0, and so to month 12 of 2023, whose last
// day is 31.
T_DATE Jour_precedent(T_DATE d) {
  if (--d.Jour < 1) {
    if (--d.Mois < 1) {
      d.Mois = 12;
      --d.Annee;
    }
    // Done after the year may have changed, so that the table is adjusted for the year being
    // entered and not the one left.
    correction_bissextile(d.Annee);
    d.Jour = table_des_mois[d.Mois - 1].Nb_jour;
  }
  return d;
}

// Takes ownership of the finder and hands the same pointer back. Finders whose window has gone are
// deleted at the next call, not at the moment they close, so a finder can finish its own closing
// handlers.
TDialogue_Found_Exported_File* Garder_le_finder(TDialogue_Found_Exported_File* d) {
  static std::vector<std::unique_ptr<TDialogue_Found_Exported_File>> gardes;
  // The sweep comes before the insertion: a finder just built may have no window yet and would be
  // deleted as a closed one.
  std::erase_if(gardes, [](const auto& g) { return g->hwindow == nullptr || !IsWindow(g->hwindow); });
  gardes.emplace_back(d);
  return d;
}

// ---- the cache ---------------------------------------------------------------------------

void initialiser_pour_52_x_40(const std::string& chemin, TBitmap& image) {
  // Builds the reduced copy of image and files it under chemin. A path already present returns at
  // once, an empty image adds nothing, and an exception is reported without leaving an entry.
  try {
    const std::string cle = LowerCase(chemin);
    for (const auto& e : Miniatures_52_x_40)
      if (LowerCase(e->nom_de_fichier) == cle) return;
    const std::int32_t W = image.Width(), H = image.Height();
    if (W <= 0 || H <= 0) return;
    // Same shapes as etirer uses, so the cached copy is later drawn without a change of
    // proportions. A square picture counts as portrait.
    const std::int32_t w = W > H ? 52 : 32, h = 40;
    // The copy below moves 3 bytes per pixel, which is right only when both bitmaps are 24-bit.
    // This converts the caller's image in place.
    image.SetPixelFormat(pf24bit);
    TBitmap vignette;
    vignette.SetPixelFormat(pf24bit);
    vignette.SetSize(w, h);
    // Nearest source pixel. No half can arise (w - 1 and h - 1 are odd: 51,
    // 31, 39), so this rounding is the design's halves-to-even one.
    for (std::int32_t y = 0; y < h; ++y) {
      // Scaling by (H - 1) / (h - 1) sends first row to first and last to last: with H = 400, y =
      // 39 gives 39 * 399 / 39 = 399. The source index therefore stays below H, and a picture one
      // pixel high uses row 0 throughout.
      const std::int32_t sy = std::int32_t(std::lround(double(y) * (H - 1) / (h - 1)));
      const auto* src = static_cast<const std::uint8_t*>(image.ScanLine(sy));
      auto* dst = static_cast<std::uint8_t*>(vignette.ScanLine(y));
      for (std::int32_t x = 0; x < w; ++x) {
        // Rounding as above: no half arises.
        const std::int32_t sx = std::int32_t(std::lround(double(x) * (W - 1) / (w - 1)));
        std::copy_n(src + 3 * sx, 3, dst + 3 * x);
      }
    }
    auto entree = std::make_unique<Tpreview_filename>();
    entree->nom_de_fichier = chemin;
    // The handle is taken away from vignette, whose destructor would otherwise delete the bitmap
    // the entry keeps.
    entree->image = vignette.ReleaseHandle();
    Miniatures_52_x_40.push_back(std::move(entree));
  } catch (...) {
    Signaler_l_echec("La miniature de " + chemin + " n'a pas été faite");
  }
}

// Paints the cached thumbnail of chemin at height haut and returns whether there was one. On false
// nothing was drawn, and the caller decides whether to decode the file.
bool Obtenir_une_image(HDC dc, std::int32_t haut, const std::string& chemin) {
  bool trouve = false;
  const std::string cle = LowerCase(chemin);
  for (const auto& e : Miniatures_52_x_40) {
    if (LowerCase(e->nom_de_fichier) != cle || e->image == nullptr) continue;
    // The entry carries only a handle, so the orientation is read back from the bitmap itself.
    BITMAP b{};
    GetObjectA(e->image, sizeof b, &b);
    const bool paysage = b.bmWidth > b.bmHeight;
    loadandstretch(dc, e->image, paysage ? 2 : 12, haut, paysage ? 52 : 32, 40);
    trouve = true;
  }
  return trouve;
}

// ---- the dialog --------------------------------------------------------------------------

TDialogue_Found_Exported_File::TDialogue_Found_Exported_File(TWinbase* owner)
    : Tancestor_of_owner_liste_dialog(owner, nom_du_dialogue().c_str(), kAide) {
  la_date_afficher.clear();
  une_list_file_exported = new TListBox(this, kListe, 0, 0);
  un_static_nombre_de_fichier = new Tstatic(this, kCompte, 0);
  un_bouton_ouvrir_un_fichier = new Tbutton(this, kOuvrir, 0);
  un_static_ouvrir_ce_fichier = new Tstatic(this, kLibelleOuvrir, 0);
  un_bouton_multiple_extension = new Tbutton(this, kLancer, 0);
  un_static_ouvrir_avec_multiple_extention = new Tstatic(this, kLibelleLancer, 0);
  un_static_propriete_du_fichier = new Tstatic(this, kProprietes, 0);
  un_static_propriete_tout_cours = new Tstatic(this, kLibelleProprietes, 0);
  // The preview window is not built with the dialog; Preview_miniature makes it at the first
  // selection.
  Preview_miniature_window = nullptr;
}

TDialogue_Found_Exported_File::~TDialogue_Found_Exported_File() = default;

// The length of this word counts as well: Recherche_dans_ce_fichier skips it plus the 3 characters
// of " - ", so 8 + 3 = 11. "Exporter" also has 8 letters, so one skip suits both kinds of line.
std::string TDialogue_Found_Exported_File::Obtenir_le_nom_rechercher() { return "Importer"; }

// The scan asks this for each log line. Derived finders replace the test and reuse the rest of the
// reading unchanged.
bool TDialogue_Found_Exported_File::Admettre_la_ligne(const std::string& ligne) {
  return contient(ligne, "Importer") || contient(ligne, "Exporter");
}

bool TDialogue_Found_Pixelisated::Admettre_la_ligne(const std::string& ligne) { return contient(ligne, "Pixelisée"); }
bool TDialogue_Found_Publish_files::Admettre_la_ligne(const std::string& ligne) { return contient(ligne, "Publication"); }

// A dialog template without this control is accepted: GetDlgItem then gives null and nothing is
// done.
void TDialogue_Found_Exported_File::Montrer(std::int32_t id, bool montrer) {
  if (HWND h = GetDlgItem(hwindow, id)) ShowWindow(h, montrer ? SW_SHOW : SW_HIDE);
}

// The base call comes first because the timer, the labels and the list all need the windows it
// sets up.
void TDialogue_Found_Exported_File::Setupwindow() {
  Tancestor_of_owner_liste_dialog::Setupwindow();
  SetTimer(hwindow, kMinuterie, 333, nullptr);
  Balayer_tous_les_journaux();
}

// Reads every log file into one collection and then fills the list once. The buttons that act on a
// chosen file are hidden first, since nothing is selected yet.
void TDialogue_Found_Exported_File::Balayer_tous_les_journaux() {
  const std::int64_t debut = GetTickCount();
  Montrer(kVeille, false);
  Montrer(kSuivant, false);
  const HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  for (int id : {kOuvrir, kLibelleOuvrir, kLancer, kLibelleLancer, kProprietes}) Montrer(id, false);
  EnableWindow(GetDlgItem(hwindow, kLibelleProprietes), FALSE);
  // Recherche_dans_ce_fichier adds to this total file after file, so it is reset here and not
  // there.
  global_le_nombre_de_fichier_decouvert = 0;
  const std::vector<std::string> fichiers = Fichiers_du_journal();
  const std::int32_t n = std::int32_t(fichiers.size());
  const std::string s = n >= 2 ? "s" : "";
  Unit_status::Show_string("Lecture de  " + std::to_string(n) + " Fichier" + s);
  const std::string dossier = obtenir_le_dossier_des_traces_logiques();
  // Counting from 1 makes the percentage end at 100: with 4 files the steps are 25, 50, 75 and
  // 100.
  for (std::int32_t k = 1; k <= n; ++k) {
    if (n != 0) {
      Show_horloge_curseur(k * 100 / n);
      Affiche_une_ligne_de_progression(k * 100 / n, false, 0, 0, 0);
    }
    Unit_status::Show_string("Lecture de  " + std::to_string(k) + "/" + std::to_string(n) + " Fichier" + s);
    Recherche_dans_ce_fichier(dossier + "/" + fichiers[k - 1]);
  }
  Show_chaine_of_size_information(n, debut);
  // 0 means no sorting, so the rows keep the order in which the logs were read.
  Sort_and_actualize_and_filter(0);
  SetCursor(avant);
  // Raises the window without touching its place or size.
  SetWindowPos(hwindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ShowWindow(hwindow, SW_SHOW);
}

// Rebuilds the list for one day. With aujourd_hui the day becomes the current date; otherwise the
// caller must have set mon_jour beforehand, as the day buttons and the menu do.
void TDialogue_Found_Exported_File::Recherche(bool aujourd_hui) {
  const HCURSOR avant = sablier();
  const std::int64_t debut = GetTickCount();
  collection_des_noms_et_dates.DeleteAll();
  if (aujourd_hui) get_system_date(mon_jour);
  // The log of a day is found by name alone, so a day without activity simply has no file and
  // gives an empty list.
  const std::string chemin = obtenir_le_dossier_des_traces_logiques() + "/" + Get_Date_for_trace_logique(mon_jour) + ".txt";
  Recherche_dans_ce_fichier(chemin);
  // The stored filter value serves here as the sort flag: anything but 0 sorts by date.
  Sort_and_actualize_and_filter(RegGetPrivateProfileInt(kSection, "Genre de trie", kFiltreAucun));
  // Has to follow the refill, which decodes the pictures through Parcourir_la_collection_d_image;
  // only rows that already hold a valid bitmap are taken into the cache.
  Realiser_des_miniatures();
  Show_chaine_of_size_information(1, debut);
  remettre(avant);
}

void TDialogue_Found_Exported_File::Recherche_dans_ce_fichier(const std::string& chemin) {
  const std::int32_t genre = RegGetPrivateProfileInt(kSection, "Genre de trie", kFiltreAucun);
  // Emptied before the test, so that a missing log leaves no earlier name behind for
  // Affiche_le_nombre_occurance to count in.
  pc_nom_de_ce_fichier_du_jour.clear();
  if (!file_existe(chemin)) return;
  pc_nom_de_ce_fichier_du_jour = chemin;
  const HCURSOR avant = sablier();
  // The rows get the day written in the log's file name, not the present date.
  const T_DATE jour = date_du_fichier(chemin);
  std::vector<std::string> lignes;
  Lignes_du_journal(chemin, lignes);
  // The today window looks for the first " - " and takes what follows; the other finders skip a
  // fixed length. "Importer - C:\a.png - 10:20" gives "C:\a.png - 10:20" both ways.
  const bool aujourd_hui = dynamic_cast<TDialogue_Found_Exported_File_Today*>(this) != nullptr;
  const std::size_t saut = Obtenir_le_nom_rechercher().size() + 3;
  for (const std::string& ligne : lignes) {
    // One pending message between two lines: the window stays responsive.
    MSG m{};
    if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    if (!Admettre_la_ligne(ligne)) continue;
    std::string nom;
    if (aujourd_hui) {
      const std::size_t p = ligne.find(" - ");
      if (p == std::string::npos) continue;
      nom = ligne.substr(p + 3);
    } else {
      // substr throws when its start lies past the end, so a shorter line is dropped here.
      if (ligne.size() < saut) continue;
      nom = ligne.substr(saut);
    }
    // The logged name must be followed by another " - "; a line without it is not an entry of the
    // expected form. Once this has succeeded, the rfind below cannot fail.
    const std::size_t fin = nom.find(" - ");
    if (fin == std::string::npos) continue;
    // The kind is the extension of the name logged (up to the time, the
    // last " - "), not text met anywhere in the line: a folder "x.jpg" or a
    // name "plan.png.txt" is no picture.
    const std::string nom_logue = nom.substr(0, nom.rfind(" - "));
    nom.resize(fin);
    bool extension = false;
    // Under this filter only drawings enter the collection at all. Under the others every kind
    // below is collected, and Passe_le_filtre narrows the list later.
    if (genre == kFiltreRezuzarisSeulement) {
      extension = Nom_d_un_dessin(nom_logue);
    } else {
      for (const char* e : {".jpg", ".jpeg", ".dxf", ".ps", ".eps", ".png", ".webp", ".gif", ".bmp", ".tga", ".svg"})
        extension = extension || a_l_extension(nom_logue, e);
      extension = extension || Nom_d_un_dessin(nom_logue);
    }
    if (!extension) continue;
    // The comparison runs over the whole collection, across log files too, so a file logged
    // several times has one row, dated by the first log read that names it.
    bool double_ = false;
    for (std::int32_t i = 0; i < collection_des_noms_et_dates.count() && !double_; ++i)
      double_ = meme_chemin(static_cast<T_Un_nom*>(collection_des_noms_et_dates.at(i))->un_nom, nom);
    if (!double_) {
      // The size is held in 32 bits. Without the clamp a file of 3221225472 bytes would wrap to a
      // negative number; it is stored as 2147483647 instead.
      const std::int64_t t = file_size(nom);
      collection_des_noms_et_dates.insert(new T_nom_date(nom, jour, std::int32_t(std::clamp<std::int64_t>(t, -1, 2147483647))));
    }
    // Counts matching log lines, repeats included, so it can exceed the number of rows.
    ++global_le_nombre_de_fichier_decouvert;
  }
  remettre(avant);
}

// Refills the list box from the collection without reading any log. Filtered rows stay in the
// collection and come back when the filter changes.
void TDialogue_Found_Exported_File::Sort_and_actualize_and_filter(std::int32_t tri) {
  const bool cacher = RegGetPrivateProfileInt(kSection, "Fichiers lisible", 0) == 1;
  const std::int32_t genre = RegGetPrivateProfileInt(kSection, "Genre de trie", kFiltreAucun);
  // Forgetting the last date painted makes the first row show its date label again.
  la_date_afficher.clear();
  une_list_file_exported->ClearList();
  if (tri != 0) collection_des_noms_et_dates.list->Sort(Comparer_les_dates);
  for (std::int32_t i = 0; i < collection_des_noms_et_dates.count(); ++i) {
    auto* f = dynamic_cast<T_nom_date*>(collection_des_noms_et_dates.at(i));
    if (f == nullptr || f->not_valide()) continue;
    if (!Passe_le_filtre(f->extension, genre)) continue;
    if (cacher && !f->file_existe()) continue;
    // The item's value is the pointer to the row itself, which stays the property of the
    // collection. Lignes, Selection and Drawitem read it back, which requires a list box that does
    // not store strings.
    SendMessageA(une_list_file_exported->hwindow, LB_ADDSTRING, 0, LPARAM(f));
  }
  // Decodes after the list is filled. A row found invalid here is therefore still listed now and
  // is left out by not_valide at the next refill.
  Parcourir_la_collection_d_image();
}

// The rows as displayed, in list order, after filtering.
std::vector<T_nom_date*> TDialogue_Found_Exported_File::Lignes() {
  std::vector<T_nom_date*> l;
  const int n = int(SendMessageA(une_list_file_exported->hwindow, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i)
    l.push_back(reinterpret_cast<T_nom_date*>(SendMessageA(une_list_file_exported->hwindow, LB_GETITEMDATA, i, 0)));
  return l;
}

// The table is indexed by the value of ordre, so its order must follow t_trier: date, name,
// extension, folder. The clamp keeps an unexpected value inside the four entries.
void TDialogue_Found_Exported_File::Trier_les_fichiers(t_trier ordre) {
  static const TListSortCompare comparaisons[] = {Comparer_les_dates, comparer_les_noms, comparer_les_extensions,
                                                  comparer_les_repertoires};
  collection_des_noms_et_dates.list->Sort(comparaisons[std::clamp<int>(ordre, 0, 3)]);
  // 0 is required here: any other value would sort by date again and undo the order just made.
  Sort_and_actualize_and_filter(0);
}

void TDialogue_Found_Exported_File::Show_chaine_of_size_information(std::int32_t nombre, std::int64_t debut) {
  const std::int64_t ms = std::int64_t(GetTickCount()) - debut;
  std::string t;
  // With a single log the count shown is the number of rows; with several it is the number of logs
  // read, followed by the matching lines.
  if (nombre == 1) {
    t = "Nombre de fichier = " + std::to_string(collection_des_noms_et_dates.count()) + ", parcouru en " +
        std::to_string(ms) + " milliseconde" + (ms > 0 ? "s" : "") + ".";
  } else {
    t = "Nombre de fichier = " + std::to_string(nombre) + " parcouru en " + std::to_string(ms) + " ms   avec  " +
        std::to_string(global_le_nombre_de_fichier_decouvert) + " fichier(s) correspondant(s)" +
        (global_le_nombre_de_fichier_decouvert > 1 ? "s" : "");
  }
  un_static_nombre_de_fichier->SetString(t);
  Unit_status::Show_string("Lecture de " + std::to_string(nombre) + " Fichier" + (nombre > 1 ? "s" : ""));
}

// Builds the filter menu afresh at each opening, so that the check marks and dates are current.
// The caller must release it with Detruire_le_menu_genre_de_fichier, because DestroyMenu alone
// leaves the pictures behind.
HMENU TDialogue_Found_Exported_File::Menu_genre_de_fichier() {
  const std::int32_t genre = RegGetPrivateProfileInt(kSection, "Genre de trie", kFiltreAucun);
  HMENU m = CreatePopupMenu();
  // The stored filter is the id of its own menu item, so one comparison finds the item to check.
  auto article = [&](UINT id, const std::string& texte) {
    wutil::Appendmenu(m, MF_STRING | (std::int32_t(id) == genre ? MF_CHECKED : 0), id, texte.c_str());
  };
  auto separateur = [&] { wutil::Appendmenu(m, MF_SEPARATOR, 0, nullptr); };
  article(499, "Aucun filtres");
  article(521, "Un jour avec des images Bitmaps");
  separateur();
  article(500, "Exclure les fichiers Rezuzaris");
  article(501, "Exclure les fichiers Jpeg");
  separateur();
  article(520, "Filtrer les images Bmp");
  article(502, "Filtrer les images Jpeg");
  article(504, "Filtrer les images Png");
  article(505, "Filtrer les images Svg");
  article(503, "Filtrer les images Webp");
  separateur();
  article(506, "Garder les images Bitmaps");
  article(507, "Montrer uniquement les fichiers Rezuzaris");
  article(527, "Montrer uniquement les fichiers Zizorarus");
  separateur();
  // Not made by article because its check mark depends on a setting of its own, which combines
  // with any filter.
  wutil::Appendmenu(m, MF_STRING | (RegGetPrivateProfileInt(kSection, "Fichiers lisible", 0) != 0 ? MF_CHECKED : 0),
                    508, "Retirer les fichiers illisibles");
  separateur();
  article(509, "Trier selon le Nom");
  article(510, "Trier par Date");
  article(511, "Trier par extensions");
  article(512, "Trier par répertoires");
  separateur();
  T_DATE d{};
  get_system_date(d);
  char clair[100] = {};
  date_to_pchar_en_clair(d, clair);
  article(516, std::string("Aujourd'hui\t") + clair);
  // The id carries the distance: 512 + k means k days back, and WMCOMMAND subtracts 512 again.
  // Item 514 is thus the day before yesterday.
  for (int k = 1; k <= 3; ++k) {
    // A fresh copy each time, since ajoute_un_nombre_de_jour changes the date it is given.
    T_DATE j = d;
    ajoute_un_nombre_de_jour(j, -k);
    date_to_pchar_en_clair(j, clair);
    article(UINT(512 + k), std::string(Jour_de_la_semaine(j).jour) + "\t" + clair);
  }
  // The check-mark pictures of four items, shown while the menu-bitmap
  // preference is on. The menu may hold enlarged copies instead of the
  // pictures loaded (they go with their items): loaded pictures it does not
  // hold are freed at once, the others after the menu.
  auto image = [&](UINT id, std::uint16_t sans, std::uint16_t avec) {
    HBITMAP a = LoadBitmapA(nullptr, MAKEINTRESOURCEA(sans));
    // One handle serves both states when the two numbers are equal, which is why b is deleted
    // below only if it differs from a.
    HBITMAP b = avec == sans ? a : LoadBitmapA(nullptr, MAKEINTRESOURCEA(avec));
    wutil::SetMenuItemBitmaps(m, id, MF_BYCOMMAND, a, b);
    HBITMAP tenu_a = nullptr, tenu_b = nullptr;
    // Asks the menu which handles it really holds, since they may not be the two just passed.
    GetMenuItemBitmaps(m, id, MF_BYCOMMAND, &tenu_a, &tenu_b);
    if (a != nullptr && a != tenu_a && a != tenu_b) DeleteObject(a);
    if (b != nullptr && b != a && b != tenu_a && b != tenu_b) DeleteObject(b);
  };
  image(521, 9716, 9716);
  image(520, 9318, 9318);
  image(503, 10068, 10068);
  image(507, 10093, 10094);
  return m;
}

// Releases the menu and the pictures it holds. The four ids must stay the same as those given a
// picture in Menu_genre_de_fichier.
void Detruire_le_menu_genre_de_fichier(HMENU m) {
  std::vector<HBITMAP> images;
  for (UINT id : {521u, 520u, 503u, 507u}) {
    HBITMAP a = nullptr, b = nullptr;
    // The handles are collected before DestroyMenu, because a destroyed menu can no longer be
    // asked, and deleted after it, when no item uses them. The search in the vector keeps a handle
    // shared by both states from being deleted twice.
    GetMenuItemBitmaps(m, id, MF_BYCOMMAND, &a, &b);
    for (HBITMAP h : {a, b})
      if (h != nullptr && !Image_faite_pour_un_article(h) && std::find(images.begin(), images.end(), h) == images.end())
        images.push_back(h);
  }
  DestroyMenu(m);
  for (HBITMAP h : images) DeleteObject(h);
}

void TDialogue_Found_Exported_File::Affiche_le_menu_genre_de_fichier() {
  HMENU m = Menu_genre_de_fichier();
  POINT p{};
  GetCursorPos(&p);
  // No TPM_RETURNCMD, so the choice comes to WMCOMMAND as a WM_COMMAND message. The call returns
  // once the menu has closed, and only then is it destroyed.
  TrackPopupMenu(m, TPM_LEFTBUTTON, p.x, p.y, 0, hwindow, nullptr);
  Detruire_le_menu_genre_de_fichier(m);
}

void TDialogue_Found_Exported_File::WMRButtonDown(TMessage& msg) {
  Tancestor_of_owner_liste_dialog::WMRButtonDown(msg);
  Affiche_le_menu_genre_de_fichier();
}

void TDialogue_Found_Exported_File::WMCOMMAND(TMessage& msg) {
  Tancestor_of_owner_liste_dialog::WMCOMMAND(msg);
  // The base handler may have closed the window; nothing below may touch it in that case.
  if (hwindow == nullptr || !IsWindow(hwindow)) return;
  const int id = LOWORD(msg.WParam);
  const int code = HIWORD(msg.WParam);
  // The today window acts on this button itself after calling this method.
  if (id == kVeille) return;
  try {
    // Stores the chosen id and refills the list. While the drawings-only filter is stored, any
    // choice stores kFiltreAucun instead, so picking that item a second time switches it off.
    auto filtre = [&](std::int32_t choix) {
      const std::int32_t genre = RegGetPrivateProfileInt(kSection, "Genre de trie", kFiltreAucun);
      RegWritePrivateProfileInt(kSection, "Genre de trie", genre == kFiltreRezuzarisSeulement ? kFiltreAucun : choix);
      Sort_and_actualize_and_filter(0);
    };
    switch (id) {
      case kFiltreRetirerIllisibles:
        // Flips its own setting between 0 and 1 first, because the refill made by filtre reads it.
        RegWritePrivateProfileInt(kSection, "Fichiers lisible",
                                  RegGetPrivateProfileInt(kSection, "Fichiers lisible", 0) == 0 ? 1 : 0);
        filtre(id);
        break;
      case 499: case 500: case 501: case 502: case 503: case 504: case 505: case 506: case 507: case 520: case 527:
        filtre(id);
        break;
      case 509: Trier_les_fichiers(ttrier_nom); break;
      case 510: Trier_les_fichiers(ttrier_date); break;
      case 511: Trier_les_fichiers(ttrier_extension); break;
      case 512: Trier_les_fichiers(ttrier_repertoire); break;
      case 513: case 514: case 515:
        // Counts back from today and not from the day shown: 513 is yesterday, 515 three days ago.
        get_system_date(mon_jour);
        ajoute_un_nombre_de_jour(mon_jour, -(id - 512));
        Recherche(false);
        break;
      case 516:
        get_system_date(mon_jour);
        Recherche(false);
        break;
      case 521: Genre_rechercher_le_jour_pictures(); break;
      case kListe:
        // The list box sends several notifications under the one id; the code in the high word
        // tells a new selection from a double click.
        if (code == LBN_SELCHANGE) Selection();
        if (code == LBN_DBLCLK) {
          const int i = une_list_file_exported->GetSelIndex();
          auto* f = i >= 0 ? static_cast<T_nom_date*>(une_list_file_exported->GetItemData(i)) : nullptr;
          if (f != nullptr && f->file_existe()) Afficher_ce_fichier_avec_l_extention(f->un_nom, true);
        }
        break;
      case kOuvrir: Ouvrir_ou_inserer(); break;
      case kLancer: Afficher_ce_fichier_avec_l_extention(nom_complet_du_fichier, true); break;
      case kFiltrer: Affiche_le_menu_genre_de_fichier(); break;
      // Posted, so the closing starts after this handler has returned, and goes through
      // WM_SYSCOMMAND, where the today window does its own clean-up.
      case IDCANCEL: PostMessageA(hwindow, WM_SYSCOMMAND, SC_CLOSE, 0); break;
      default: break;
    }
    // Tested again because the command just run may have ended the window.
    if (IsWindow(hwindow)) ShowWindow(hwindow, SW_SHOW);
  } catch (...) {
    Signaler_l_echec("La commande n'a pas abouti");
  }
}

// Brings the dialog in line with the chosen row: access count, both buttons, properties and
// preview.
void TDialogue_Found_Exported_File::Selection() {
  try {
    la_date_afficher.clear();
    const int i = une_list_file_exported->GetSelIndex();
    if (i < 0) return;
    auto* f = static_cast<T_nom_date*>(une_list_file_exported->GetItemData(i));
    if (f == nullptr) return;
    // A copy, so that the steps below do not depend on the row; one of them can open a message
    // box, during which other messages are handled.
    const std::string chemin = f->un_nom;
    Affiche_le_nombre_occurance(chemin);
    // PostScript and DXF files cannot be inserted from here, so that button is disabled; the one
    // that launches a program stays usable.
    const bool insere = !a_l_extension(chemin, ".eps") && !a_l_extension(chemin, ".ps") && !a_l_extension(chemin, ".dxf");
    EnableWindow(GetDlgItem(hwindow, kLibelleOuvrir), insere);
    EnableWindow(GetDlgItem(hwindow, kOuvrir), insere);
    nom_complet_du_fichier = chemin;
    // Up to 32 characters the button shows the whole path, beyond that the file name alone.
    const std::string legende = chemin.size() < 33 ? chemin : ExtractFileName(chemin);
    un_bouton_ouvrir_un_fichier->SetString(legende);
    un_bouton_multiple_extension->SetString(legende);
    for (int id : {kOuvrir, kLibelleOuvrir, kLancer, kLibelleLancer, kProprietes}) Montrer(id, true);
    EnableWindow(GetDlgItem(hwindow, kLibelleProprietes), TRUE);
    // Comes after the controls are shown: it hides the properties again and brings them back only
    // once it has a text for them.
    Afficher_les_proprietes_de_ce_fichier(chemin);
    Preview_miniature(chemin);
  } catch (...) {
    Signaler_l_echec("Le fichier choisi n'a pas pu être montré");
  }
}

// Counts the lines of the last log read that contain the path, and writes the result over the row
// count.
void TDialogue_Found_Exported_File::Affiche_le_nombre_occurance(const std::string& chemin) {
  if (pc_nom_de_ce_fichier_du_jour.empty()) return;
  std::vector<std::string> lignes;
  Lignes_du_journal(pc_nom_de_ce_fichier_du_jour, lignes);
  std::int32_t n = 0;
  for (const std::string& l : lignes) n += contient(l, chemin.c_str()) ? 1 : 0;
  un_static_nombre_de_fichier->SetString(n == 1 ? "Nombre d'accès à ce fichier ce jour ci une fois"
                                                 : "Nombre d'accès à ce fichier ce jour ci " + std::to_string(n) + " fois");
}

void TDialogue_Found_Exported_File::Caracteristique_du_bitmap(const std::string& chemin, TBitmap& image) {
  char date[64] = {};
  const int age = FileAge(chemin);
  // FileAge gives -1 when the date cannot be read; the text then ends without one.
  const std::string quand = age == -1 ? std::string() : DateToStr(FileDateToDateTime(age));
  // For a picture of 800 by 600 in a file of 204800 bytes this gives "800 x 600 Pixels 200 Kio ",
  // and the date is added after it.
  std::snprintf(date, sizeof date, "%d x %d Pixels %lld Kio ", image.Width(), image.Height(),
                static_cast<long long>(file_size(chemin) / 1024));
  un_static_propriete_du_fichier->SetString(date + quand);
  Montrer(kProprietes, true);
  EnableWindow(GetDlgItem(hwindow, kLibelleProprietes), TRUE);
}

void TDialogue_Found_Exported_File::Afficher_les_proprietes_de_ce_fichier(const std::string& chemin) {
  // Starts from a hidden, disabled state, so that each early return below leaves no text of the
  // previous file on view.
  EnableWindow(GetDlgItem(hwindow, kLibelleProprietes), FALSE);
  Montrer(kProprietes, false);
  if (!file_existe(chemin)) return;
  const std::string bas = LowerCase(chemin);
  const bool bmp = a_l_extension(chemin, ".bmp"), jpg = a_l_extension(chemin, ".jpg"), png = a_l_extension(chemin, ".png");
  if (bmp || jpg || png) {
    // A JPEG that has already failed is passed over in silence; its message box was shown the
    // first time.
    if (jpg && !bmp && Exceptions_du_jour.is_notable(chemin)) return;
    TBitmap image;
    if (jpg && !bmp) ++Nombre_de_decodages_jpeg;
    if (!Charger_une_image(chemin, image)) {
      if (jpg && !bmp) Exceptions_du_jour.add_exception(chemin);
      MessageBox_printf(hwindow, 8332, MB_OK | MB_ICONERROR, chemin.c_str());
      return;
    }
    Caracteristique_du_bitmap(chemin, image);
    return;
  }
  // These kinds are not decoded; only the size in bytes and the date are given. The size is cut to
  // 2147483647 because the formatter takes 32 bits.
  if (a_l_extension(bas, ".ato") || a_l_extension(bas, ".eps") || a_l_extension(bas, ".ps")) {
    const std::int64_t taille = file_size(chemin);
    std::string t;
    if (taille == 0) {
      t = "Zéro Octet";
    } else {
      const int age = FileAge(chemin);
      t = Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(std::min<std::int64_t>(taille, 2147483647)), false) +
          " Octet " + (age == -1 ? std::string() : DateToStr(FileDateToDateTime(age)));
      if (a_l_extension(chemin, ".eps") || a_l_extension(chemin, ".ps")) t += " PostScript file";
    }
    un_static_propriete_du_fichier->SetString(t);
    Montrer(kProprietes, true);
  }
}

void TDialogue_Found_Exported_File::Preview_miniature(const std::string& chemin) {
  // Made once and then reused for each later selection.
  if (Preview_miniature_window == nullptr) Preview_miniature_window = new TPreview_miniature(this);
  if (Preview_miniature_window != nullptr) Preview_miniature_window->Show_this_bitmap(chemin);
}

void TDialogue_Found_Exported_File::Afficher_ce_fichier_avec_l_extention(const std::string& chemin, bool lancer) {
  // motifs are the extensions a rule covers, candidats the extension under which programs are
  // looked up, and ouverture the one used to open with a single program found. They differ for
  // .webp, which borrows the programs registered for .bmp.
  struct Regle {
    std::initializer_list<const char*> motifs;
    const char* candidats;
    const char* ouverture;
  };
  const Regle regles[] = {{{".jpg", ".jpeg", ".JPG", ".JPEG"}, ".jpg", ".jpg"}, {{".tga"}, ".tga", ".tga"},
                          {{".gif"}, ".gif", ".gif"}, {{".bmp"}, ".bmp", ".bmp"}, {{".webp"}, ".bmp", ".webp"},
                          {{".eps", ".ps"}, ".eps", ".eps"}, {{".png"}, ".png", ".png"}};
  // The number of programs found decides: none does nothing, one opens the file directly, several
  // let the user choose in a dialog.
  auto par_candidats = [&](const char* candidats, const char* ouverture) {
    std::vector<std::string> liste;
    const HCURSOR avant = sablier();
    const std::int32_t n = open_and_enum_key(candidats, liste);
    remettre(avant);
    if (n == 1) {
      Open_fichier_avec_extension(hwindow, ouverture, chemin);
    } else if (n > 1) {
      TD_Open_with choix(this, liste, chemin, -1, -1);
      choix.Execdialog(hwindow);
    }
  };
  // The first matching rule ends the method, so at most one program or dialog is started.
  for (const Regle& r : regles)
    for (const char* m : r.motifs)
      if (a_l_extension(chemin, m)) return par_candidats(r.candidats, r.ouverture);
  if (Nom_d_un_dessin(chemin)) {
    if (lancer) {
      const HCURSOR avant = sablier();
      // A drawing opens in a second instance of this same program, with the path as its argument.
      // Closing the handle only gives up the reference; the new process goes on running.
      if (HANDLE h = platform::start_program(nullptr, platform::to_windows_path(platform::executable_path()).c_str(), {chemin}))
        CloseHandle(h);
      remettre(avant);
    }
    return;
  }
  if (a_l_extension(chemin, ".dxf")) return par_candidats(".dxf", ".dxf");
  if (a_l_extension(chemin, ".svg")) return par_candidats(".svg", ".svg");
}

// Inserts the chosen file into the current drawing, from the preview if it already holds the
// decoded layers, otherwise from the disk.
void TDialogue_Found_Exported_File::Ouvrir_ou_inserer() {
  TPreview_miniature* p = Preview_miniature_window;
  if (p != nullptr) {
    if ((Nom_d_un_dessin(p->filename) || a_l_extension(p->filename, ".svg")) && p->acol_desplan) {
      // A successful insertion empties acol_desplan, so pressing the button again for the same
      // file takes the route through the disk below.
      Inserer_une_collection_de_plan_dans_le_document(p->acol_desplan);
      Trace_log("Importer", nom_complet_du_fichier);
      return;
    }
  }
  if (Disque_window_services() == nullptr || !file_existe(nom_complet_du_fichier)) return;
  // A drawing, in either form, goes to the drawing opener; only pictures to
  // the picture reader.
  if (Nom_d_un_dessin(nom_complet_du_fichier)) {
    Lecture_du_fichier(*Disque_window, nom_complet_du_fichier, TAjouter_ce_fichier_aux_xfiles, true);
  } else {
    Disque_window_services()->Lecture_d_un_fichier_image_open_image_file(nom_complet_du_fichier, false, TAjouter_ce_fichier_aux_xfiles);
    Trace_log("Importer", nom_complet_du_fichier);
  }
}

// Moves the layers of plan into the open drawing without copying them, then frees the emptied
// plan. Without a window, a drawing or a plan nothing happens and the caller keeps its plan.
void TDialogue_Found_Exported_File::Inserer_une_collection_de_plan_dans_le_document(std::unique_ptr<tcol_plan>& plan) {
  const std::int64_t t = GetTickCount();
  if (Disque_window_services() == nullptr || Disque_window_services()->wmsg.col_dessin == nullptr || !plan) return;
  tcol_plan* dessin = Disque_window_services()->wmsg.col_dessin;
  for (int i = 0; i < plan->list_calque->Count(); ++i)
    if (TObject* c = plan->list_calque->Items(i)) dessin->list_calque->Add(c);
  // The layers now belong to the drawing. Ownership must be dropped before Clear, which would
  // otherwise delete them while the drawing still points to them.
  plan->list_calque->SetOwnsObjects(false);
  plan->list_calque->Clear();
  std::string libelle = Texte_de_la_chaine(2306);
  if (Preview_miniature_window != nullptr) libelle += " le fichier : \"" + ExtractFileName(Preview_miniature_window->filename) + "\"";
  plan.reset();
  InvalidateRect(Disque_window_services()->Poignee(), nullptr, FALSE);
  MainWindow_selection_changer();
  // Recorded after the layers are in place, with the elapsed milliseconds, and followed by the
  // update of the undo menu.
  dessin->Annul_Action_avec_une_chaine_et_a_time(libelle, std::int64_t(GetTickCount()) - t, TK_Afficher_le_temps);
  Disque_window_services()->Adapte_le_menu_annuler();
  Unit_status::Show_time_during_of_operation(std::int32_t(t), 1);
}

// Looks through the collection and not the list box, so a collected picture counts even when the
// list hides it.
bool TDialogue_Found_Exported_File::Si_ce_jour_ci_il_n_y_en_a_des_pictures_bitmap() {
  for (std::int32_t i = 0; i < collection_des_noms_et_dates.count(); ++i) {
    const std::string& e = static_cast<T_Un_nom*>(collection_des_noms_et_dates.at(i))->extension;
    for (const char* x : {".png", ".jpg", ".gif", ".tga", ".webp", ".bmp", ".jpeg"})
      if (e == x) return true;
  }
  return false;
}

// Steps back from the day shown until a day with pictures is found, 15 days at most. From the
// 16th, with pictures on the 14th, it reads the 15th, then the 14th, and stops. mon_jour stays on
// the last day read, so repeating the command searches further back.
void TDialogue_Found_Exported_File::Genre_rechercher_le_jour_pictures() {
  if (mon_jour.Annee == 0) get_system_date(mon_jour);
  for (int i = 0; i < 15; ++i) {
    mon_jour = Jour_precedent(mon_jour);
    Recherche(false);
    if (Si_ce_jour_ci_il_n_y_en_a_des_pictures_bitmap()) break;
  }
}

// ---- rows and thumbnails ----------------------------------------------------------------

void TDialogue_Found_Exported_File::WMMEASUREITEM(TMessage& msg) {
  // The row height must hold the 40-pixel thumbnail and the folder line, which is drawn 32 pixels
  // down.
  if (auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam)) m->itemHeight = 48;
}

// Decodes the row's picture if its kind is handled here, and returns whether the row remains
// valid. Kinds without a picture, such as .svg, return true unchanged; a missing file or an empty
// extension returns false.
bool TDialogue_Found_Exported_File::Preparer_pour_52_x_40(T_nom_date* f) {
  if (f == nullptr || f->not_valide() || !f->file_existe() || f->extension.empty()) return false;
  const std::string& e = f->extension;
  try {
    const bool jpeg = e == ".jpg" || e == ".jpeg";
    if (jpeg && Exceptions_du_jour.is_notable(f->un_nom)) {
      f->set_valide(false);
    } else if (e == ".bmp" || e == ".png" || e == ".tga" || e == ".gif" || jpeg) {
      auto image = std::make_unique<TBitmap>();
      if (jpeg) ++Nombre_de_decodages_jpeg;
      if (Charger_une_image(f->un_nom, *image)) {
        f->un_bitmap = std::move(image);
      } else if (jpeg) {
        // Noted both in the shared list and on the row: the first prevents another attempt
        // elsewhere, the second gives this row up.
        Exceptions_du_jour.add_exception(f->un_nom);
        f->set_valide(false);
      }
    }
  } catch (...) {
    // The row keeps its icon; the file and the reader's words are said.
    Signaler_l_echec("La miniature de " + f->un_nom + " n'a pas été faite");
    f->un_bitmap.reset();
  }
  if (f->un_bitmap) f->Preparer_pour_52_x_40();
  if (f->not_valide()) return false;
  // Drawitem relies on this: it decodes a missing picture without drawing it, and the repaint
  // asked for here is what shows it.
  if (une_list_file_exported->hwindow != nullptr) InvalidateRect(une_list_file_exported->hwindow, nullptr, FALSE);
  return true;
}

// Stores the outcome in every row, so a row whose file has disappeared becomes invalid here.
void TDialogue_Found_Exported_File::Parcourir_la_collection_d_image() {
  for (std::int32_t i = collection_des_noms_et_dates.count() - 1; i >= 0; --i) {
    auto* f = dynamic_cast<T_nom_date*>(collection_des_noms_et_dates.at(i));
    if (f != nullptr) f->set_valide(Preparer_pour_52_x_40(f));
  }
}

// Adds to the shared cache the pictures of rows that hold a valid bitmap. The files are decoded
// again into a working bitmap, because the reduction converts the image it is given.
void TDialogue_Found_Exported_File::Realiser_des_miniatures() {
  for (std::int32_t i = 0; i < collection_des_noms_et_dates.count(); ++i) {
    auto* f = dynamic_cast<T_nom_date*>(collection_des_noms_et_dates.at(i));
    if (f == nullptr || !f->is_bitmap_valide()) continue;
    bool deja = false;
    for (const auto& m : Miniatures_52_x_40) deja = deja || m->nom_de_fichier == f->un_nom;
    // An empty file is passed over, since there is nothing to decode in it.
    if (deja || !f->file_existe() || file_size(f->un_nom) == 0) continue;
    const std::string e = LowerCase(f->un_nom);
    if (!a_l_extension(e, ".gif") && !a_l_extension(e, ".png") && !a_l_extension(e, ".bmp") && !a_l_extension(e, ".jpg") && !a_l_extension(e, ".jpeg"))
      continue;
    if ((a_l_extension(e, ".jpg") || a_l_extension(e, ".jpeg")) && Exceptions_du_jour.is_notable(f->un_nom)) continue;
    TBitmap travail;
    if (Charger_une_image(f->un_nom, travail)) initialiser_pour_52_x_40(f->un_nom, travail);
  }
}

void TDialogue_Found_Exported_File::Drawitem(DRAWITEMSTRUCT& item) {
  // The value stored in the list is a T_nom_date pointer read back as a node, which holds only
  // while node lies at the start of that object. The dynamic cast then yields null for other kinds
  // of row.
  auto* f = dynamic_cast<T_nom_date*>(reinterpret_cast<node*>(item.itemData));
  // An item id of -1 means an empty list that has the focus: only the focus mark is drawn. This
  // return precedes occuper, so there is no busy sign to take down.
  if (item.itemID == UINT(-1) || f == nullptr) {
    rozo_focus(item);
    return;
  }
  // A row may decode a picture: the busy sign shows meanwhile.
  occuper(kOccupeLecture);
  HDC dc = item.hDC;
  // Fonts, colours and modes change many times below; RestoreDC brings them all back in one step.
  const int niveau = SaveDC(dc);
  const RECT r = item.rcItem;
  const int haut = r.top;
  std::vector<HFONT> polices;
  // Each font is kept in the vector until the end, because a font must not be deleted while it is
  // selected in the device context.
  auto police = [&](int h) {
    HFONT p = Get_MakeDefaultCalibri(h, false);
    polices.push_back(p);
    SelectObject(dc, p);
  };
  const bool existe = f->file_existe();
  SetBkMode(dc, TRANSPARENT);
  SetBkColor(dc, RGB(255, 255, 255));
  // 1. the file name
  const std::string nom = ExtractFileName(f->un_nom);
  const std::size_t lg = nom.size();
  // The longer the name, the smaller the font: 28 characters still get size 28, 35 get 18, 55 get
  // 12 and 61 get 10.
  police(lg > 60 ? 10 : lg > 50 ? 12 : lg > 28 ? 18 : 28);
  SetTextColor(dc, existe ? RGB(0, 0, 255) : RGB(128, 128, 128));
  // Must be the first thing drawn: ETO_OPAQUE fills the whole row with white and would wipe out
  // whatever was there before. The text starts at 92, clear of the picture.
  ExtTextOutA(dc, 92, haut, ETO_CLIPPED | ETO_OPAQUE, &r, nom.c_str(), UINT(nom.size()), nullptr);
  // 2. the folder
  const std::string dossier = dossier_seul(f->un_nom);
  police(dossier.size() > 32 ? 12 : 18);
  SetTextColor(dc, existe ? RGB(255, 0, 0) : RGB(128, 128, 128));
  TextOutA(dc, 112, haut + 32, dossier.c_str(), int(dossier.size()));
  // 3. the size
  std::string taille;
  if (!existe) {
    taille = "NAN";
    SetTextColor(dc, RGB(0, 255, 0));
  } else if (f->taille == 0) {
    taille = "Zéro Octet";
    police(14);
    SetTextColor(dc, RGB(249, 117, 96));
  } else {
    taille = taille_en_texte(f->taille);
    SetTextColor(dc, RGB(0, 0, 128));
  }
  SIZE s{};
  GetTextExtentPoint32A(dc, taille.c_str(), int(taille.size()), &s);
  // The measured width is subtracted so that the sizes align on the right, 10 pixels from the
  // edge.
  TextOutA(dc, r.right - 10 - s.cx, haut + 32, taille.c_str(), int(taille.size()));
  // 4. the date label, on the first row of each run of equal dates
  const std::string date = std::to_string(f->la_date.Jour) + "-" + std::to_string(f->la_date.Mois) + "-" +
                           std::to_string(f->la_date.Annee);
  // la_date_afficher lasts from one row to the next, so the label appears where the date differs
  // from the last one labelled. It therefore depends on the order of painting.
  if (date != la_date_afficher) {
    RECT c{};
    GetClientRect(item.hwndItem, &c);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 0));
    SetTextColor(dc, RGB(0, 0, 255));
    TextOutA(dc, c.right - 68, haut + 16, date.c_str(), int(date.size()));
    la_date_afficher = date;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 0, 0));
    const std::string jour = Jour_de_la_semaine(f->la_date).jour;
    TextOutA(dc, c.right - 68, haut, jour.c_str(), int(jour.size()));
  }
  // 5. the picture
  const std::string bas = LowerCase(f->un_nom);
  // Only loads: the row stays without a picture in this pass and gets it in the repaint that
  // Preparer_pour_52_x_40 requests.
  auto charger = [&] {
    auto image = std::make_unique<TBitmap>();
    if (Charger_une_image(f->un_nom, *image)) {
      f->un_bitmap = std::move(image);
      Preparer_pour_52_x_40(f);
    }
  };
  try {
    if (a_l_extension(bas, ".svg")) {
      if (HICON i = icone_svg()) DrawIcon(dc, 2, haut + 2, i);
    } else if (f->is_bitmap_valide()) {
      try {
        etirer(dc, *f->un_bitmap, haut);
      } catch (...) {
        Signaler_l_echec("Miniature de « " + f->un_nom + " »");
        // Gives up on a bitmap that cannot be drawn, so the same error is not met at each repaint.
        f->set_valide(false);
      }
    } else if (!existe) {
    } else if (a_l_extension(bas, ".bmp")) {
      // The cache comes first; the file is decoded only when it has no entry.
      if (!Obtenir_une_image(dc, haut, f->un_nom)) charger();
    } else if (a_l_extension(bas, ".webp")) {
      if (!f->bool_invalide) {
        // Held during the whole conversion, so that one .webp file at a time is read under this
        // lock.
        std::lock_guard<std::mutex> verrou(Dialogue_Found_Exported_File_Lock);
        TBitmap* b = nullptr;
        bool erreur = false;
        try {
          if (Importer_une_bitmap_au_formay_webP(f->un_nom, b, erreur) && b != nullptr && !erreur) {
            // The row takes over the bitmap the importer created. In the other branch b belongs to
            // nobody and is deleted; deleting a null pointer does nothing.
            f->un_bitmap.reset(b);
            Preparer_pour_52_x_40(f);
          } else {
            delete b;
            f->un_bitmap.reset();
          }
        } catch (...) {
          Signaler_l_echec("La miniature de " + f->un_nom + " n'a pas été faite");
          f->un_bitmap.reset();
        }
        // Marks the failure, so that later repaints skip this file and do not try the conversion
        // each time.
        if (!f->un_bitmap) f->bool_invalide = -1;
      }
    } else if (a_l_extension(bas, ".tga") || a_l_extension(bas, ".png") || a_l_extension(bas, ".gif")) {
      charger();
    } else if (a_l_extension(bas, ".ps") || a_l_extension(bas, ".eps")) {
      police(48);
      SetTextColor(dc, RGB(0, 0, 255));
      // Drawn twice, one pixel apart in two colours, which gives the letters a raised edge. The
      // .dxf mark below does the same.
      TextOutA(dc, r.left + 5, haut + 1, "Ps", 2);
      SetTextColor(dc, RGB(249, 117, 96));
      TextOutA(dc, r.left + 6, haut, "Ps", 2);
    } else if (a_l_extension(bas, ".ato")) {
      Gdiplus::Graphics g(dc);
      g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
      // Goes from the widest, most transparent stroke to the finest: n = 10 gives opacity 205 and
      // width 5, n = 1 gives 250 and width 0, a hairline. Drawn the other way round, the wide
      // strokes would cover the fine ones.
      for (int n = 10; n >= 1; --n) {
        Gdiplus::Pen stylo(Gdiplus::Color(BYTE(255 - 5 * n), 0, 0, 255), float(n / 2));
        g.DrawEllipse(&stylo, r.left + 4, haut + 4, 32, 32);
      }
    } else if (a_l_extension(bas, ".dxf")) {
      police(48);
      SetTextColor(dc, RGB(255, 255, 0));
      TextOutA(dc, r.left + 2, haut + 1, "DxF", 3);
      SetTextColor(dc, RGB(0, 0, 255));
      TextOutA(dc, r.left + 3, haut, "DxF", 3);
    } else if (a_l_extension(bas, ".jpg") || a_l_extension(bas, ".jpeg")) {
      // Decodes only when there is no cached thumbnail, no bitmap on the row and no earlier
      // failure; otherwise each repaint would read the file again.
      if (!Obtenir_une_image(dc, haut, f->un_nom) && !f->un_bitmap && !Exceptions_du_jour.is_notable(f->un_nom)) {
        auto image = std::make_unique<TBitmap>();
        ++Nombre_de_decodages_jpeg;
        if (Charger_une_image(f->un_nom, *image)) {
          f->un_bitmap = std::move(image);
          Preparer_pour_52_x_40(f);
        } else {
          Exceptions_du_jour.add_exception(f->un_nom);
        }
      }
    }
  } catch (...) {
    Signaler_l_echec("Les miniatures n'ont pas toutes été peintes");
  }
  // Has to precede the loop that deletes the fonts, since it selects the original font back in.
  RestoreDC(dc, niveau);
  for (HFONT p : polices) DeleteObject(p);
  if (item.itemAction & ODA_FOCUS) rozo_focus(item);
  // Matches the occuper near the top. The catch blocks above do not return, so errors in the
  // picture part also arrive here.
  libre();
}

// ---- today's window ------------------------------------------------------------------------

namespace {
// Called after a line is written to the log. It posts a message instead of reading at once, so the
// writer is not held up and the list is rebuilt later from the message loop.
void poster_l_actualisation() {
  if (Dialogue_Found_Exported_File_Today != nullptr && Dialogue_Found_Exported_File_Today->hwindow != nullptr)
    PostMessageA(Dialogue_Found_Exported_File_Today->hwindow, WM_COMMAND, kCmdActualiserAujourdhui, 0);
}
// The command can be checked in two menus, the drawing window's own and the frame's; each is
// unchecked if it exists.
void decocher_10121() {
  if (Disque_window_services() != nullptr && Disque_window_services()->un_menu != nullptr) CheckMenuItem(Disque_window_services()->un_menu, 10121, MF_UNCHECKED);
  if (HWND c = Fenetre_cadre_handle())
    if (HMENU m = GetMenu(c)) CheckMenuItem(m, 10121, MF_UNCHECKED);
}
}  // namespace

TDialogue_Found_Exported_File_Today::TDialogue_Found_Exported_File_Today(TWinbase* owner)
    : TDialogue_Found_Exported_File(owner) {}

TDialogue_Found_Exported_File_Today::~TDialogue_Found_Exported_File_Today() {
  // After a normal closing Fermeture has already reset the pointer, so this does nothing. It
  // serves a window destroyed without passing through there, and leaves the hooks of another
  // registered window alone.
  if (Dialogue_Found_Exported_File_Today == this) {
    Dialogue_Found_Exported_File_Today = nullptr;
    apres_une_ligne_du_journal = nullptr;
    cacher_les_fichiers_du_jour = nullptr;
  }
}

void TDialogue_Found_Exported_File_Today::Setupwindow() {
  // Calls the ancestor directly and skips the parent class, whose version would read all the logs
  // instead of one day.
  Tancestor_of_owner_liste_dialog::Setupwindow();
  SetTimer(hwindow, kMinuterie, 333, nullptr);
  const HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const std::int64_t debut = GetTickCount();
  for (int id : {kOuvrir, kLibelleOuvrir, kLancer, kLibelleLancer, kProprietes}) Montrer(id, false);
  EnableWindow(GetDlgItem(hwindow, kLibelleProprietes), FALSE);
  Recherche(true);
  Montrer(kVeille, true);
  // The day shown is today, so there is no following day to go to yet.
  Montrer(kSuivant, false);
  char titre[1025] = {};
  // The title is read before the suffix is added, because Indiquer_ce_jour builds each later title
  // from this bare form.
  GetWindowTextA(hwindow, titre, sizeof titre);
  la_denomination_de_ce_dialogue = titre;
  SetWindowTextA(hwindow, (la_denomination_de_ce_dialogue + ", ce jours ci").c_str());
  Show_chaine_of_size_information(1, debut);
  // Set to 1 while the window is open; Fermeture writes 0.
  RegWritePrivateProfileInt("Attributs", "Aujourd'hui", 1);
  SetWindowPos(hwindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  // Installed after the first reading, so lines logged from now on refresh the list.
  apres_une_ligne_du_journal = poster_l_actualisation;
  // Checks the pointer at each call, which allows the hook to remain in place after Fermeture has
  // reset the pointer.
  cacher_les_fichiers_du_jour = [] {
    if (Dialogue_Found_Exported_File_Today != nullptr && Dialogue_Found_Exported_File_Today->hwindow != nullptr)
      ShowWindow(Dialogue_Found_Exported_File_Today->hwindow, SW_HIDE);
  };
  SetCursor(avant);
}

// Sets mon_jour back to the current date, whatever day was on view.
void TDialogue_Found_Exported_File_Today::Actualiser_la_liste() { Recherche(true); }

// Shows the day in mon_jour, which the caller has just changed, and names it in the title. The
// clamp keeps the month index inside the table.
void TDialogue_Found_Exported_File_Today::Indiquer_ce_jour() {
  Recherche(false);
  la_date_afficher.clear();
  const std::string t = la_denomination_de_ce_dialogue + " du mois de " +
                        table_des_mois[std::clamp(mon_jour.Mois, 1, 12) - 1].Nom + " " + std::to_string(mon_jour.Jour) +
                        " " + Jour_de_la_semaine(mon_jour).jour;
  SetWindowTextA(hwindow, t.c_str());
}

void TDialogue_Found_Exported_File_Today::Afficher_le_logarythme_du_jour() {
  const std::string f = obtenir_le_dossier_des_traces_logiques() + "/" + Get_Date_for_trace_logique(mon_jour) + ".txt";
  // Nothing is opened for a day that has no log.
  if (file_existe(f)) Ouvrir_avec_de_multiple_programme(hwindow, ".txt", f, 0, 0);
}

// The clean-up shared by both ways of closing, wmclose and WMSYSCOMMAND. The flag lets it run once
// even if both are passed through.
void TDialogue_Found_Exported_File_Today::Fermeture() {
  if (ferme_) return;
  ferme_ = true;
  RegWritePrivateProfileInt("Attributs", "Aujourd'hui", 0);
  KillTimer(hwindow, kMinuterie);
  decocher_10121();
  if (Dialogue_Found_Exported_File_Today == this) {
    // Reset before the control centre is refreshed, so that it finds no today window any more.
    Dialogue_Found_Exported_File_Today = nullptr;
    apres_une_ligne_du_journal = nullptr;
    Actualiser_le_centre_de_controle();  // its day-book tile offers to open again
  }
}

void TDialogue_Found_Exported_File_Today::wmclose(TMessage& msg) {
  // Done while the window still exists: the timer is stopped through its handle.
  Fermeture();
  TDialogue_Found_Exported_File::wmclose(msg);
  Closewindow();
}

void TDialogue_Found_Exported_File_Today::WMSYSCOMMAND(TMessage& msg) {
  // Windows uses the low four bits of this parameter itself, so they are masked before the
  // comparison.
  if ((msg.WParam & 0xFFF0) == SC_CLOSE) {
    Fermeture();
    msg.Result = 1;
    Closewindow();
    return;
  }
  TDialogue_Found_Exported_File::WMSYSCOMMAND(msg);
}

void TDialogue_Found_Exported_File_Today::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  // Handled before the base class, which ends by showing the window. A refresh caused by a log
  // line thus leaves a hidden window hidden.
  if (id == kCmdActualiserAujourdhui) {
    Actualiser_la_liste();
    return;
  }
  TDialogue_Found_Exported_File::WMCOMMAND(msg);
  if (hwindow == nullptr || !IsWindow(hwindow)) return;
  try {
    switch (id) {
      case kIdBoutonAide: Aide_context(4015); break;
      case kJournalDuJour: Afficher_le_logarythme_du_jour(); break;
      case kSuivant: {
        mon_jour = Jour_suivant(mon_jour);
        Indiquer_ce_jour();
        T_DATE t{};
        get_system_date(t);
        // Once today is reached there is nothing further on, and the button disappears: from
        // yesterday a single press hides it.
        if (Compare_date(t, mon_jour) == 0) Montrer(kSuivant, false);
        break;
      }
      case kVeille:
        // With Shift or Ctrl held, the same button goes forward; WMtimer changes its label to
        // match.
        if (shift_ou_ctrl()) {
          mon_jour = Jour_suivant(mon_jour);
        } else {
          // After a step back there is a later day to return to, so the other button appears.
          Montrer(kSuivant, true);
          la_date_afficher.clear();
          mon_jour = Jour_precedent(mon_jour);
        }
        Indiquer_ce_jour();
        break;
      default: break;
    }
  } catch (...) {
    Signaler_l_echec("La commande n'a pas abouti");
  }
}

void TDialogue_Found_Exported_File_Today::WMtimer(TMessage& msg) {
  TDialogue_Found_Exported_File::WMtimer(msg);
  if (msg.WParam != kMinuterie) return;
  // Windows sends this dialog no notice when Shift or Ctrl is pressed while another control has
  // the focus, so the timer looks at the keys about three times a second.
  const char* t = shift_ou_ctrl() ? "Jour suivant" : "Jour précédent";
  char avant[64] = {};
  GetDlgItemTextA(hwindow, kVeille, avant, sizeof avant);
  // Written only when it changes, otherwise the button would be redrawn at every tick.
  if (std::string(avant) != t) SetDlgItemTextA(hwindow, kVeille, t);
}

void TDialogue_Found_Exported_File_Today::_Paint(HDC dc) {
  TDialogue_Found_Exported_File::_Paint(dc);
  // Recomputed at each paint so that it follows the window's height: with a bottom of 400 the sign
  // covers y from 376 to 394. WMLBUTTONDOWN tests clicks against this rectangle.
  rect_help = TRect{6, xy_rect.bottom - 24, 22, xy_rect.bottom - 6};
  rozo_help_twip(dc, rect_help.left, rect_help.top, false);
}

void TDialogue_Found_Exported_File_Today::WMLBUTTONDOWN(TMessage& msg) {
  // The cast to short keeps the sign: mouse coordinates can be negative, and as unsigned words
  // they would look like large positive ones.
  const int x = short(LOWORD(msg.LParam)), y = short(HIWORD(msg.LParam));
  if (x >= rect_help.left && x < rect_help.right && y >= rect_help.top && y < rect_help.bottom) {
    // Sends the click on the sign along the same path as the help button, so WMCOMMAND opens the
    // page in both cases.
    PostMessageA(hwindow, WM_COMMAND, kIdBoutonAide, 0);
    return;
  }
  TDialogue_Found_Exported_File::WMLBUTTONDOWN(msg);
}
