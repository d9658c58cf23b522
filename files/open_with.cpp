/*
 * Lets the user choose which program opens a file, starts it and remembers the choice.
 * Ouvrir_avec_de_multiple_programme_et_choisir gathers the candidates of an extension and, from
 * two on, runs the dialog. Its Setupwindow loads the desktop entries, Rechercher_les_extensions
 * prunes the candidates and Lecture_des_icones turns the rest into named, sorted lines, in that
 * order since each step reads the previous one's result. Ok hands the selected line to Lancer.
 * Naming and launching each follow a table read from top to bottom where the first match wins, so
 * a rule's place matters as much as its text.
 */
#include "files/open_with.h"

#include <algorithm>  // stable_sort
#include <cstring>    // strcmp

#include "files/commandes_des_fichiers.h"
#include "files/explorer.h"  // Initialiser_l_exploration
#include "files/found_exported_file.h"  // Dialogue_Found_Exported_File_Today
#include "files/images_a_revoir.h"  // Lecture_des_images_a_revoir
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/hls_rvb.h"            // Get_HLS_RGB
#include "foundation/trace_log.h"          // Trace_log
#include "foundation/trec_pref.h"          // the "Options à ... cochées" preferences
#include "foundation/unity.h"              // Convertir_ce_numerique_en_string_separer_par_des_points
#include "foundation/uregedit.h"           // section "Open with"
#include "foundation/utilisation_icons.h"  // get_icon_minuscule, get_icon_du_theme
#include "foundation/wutil.h"              // GetTickCount
#include "foundation/wutil_files.h"        // file_existe, file_size, extension_minuscule, Copier_ou_dire_pourquoi
#include "foundation/wutil_fonts.h"        // Get_MakeDefaultFont, Get_Make_Arial_Narrow
#include "framework/associations.h"        // the hook, Open_fichier_avec_extension
#include "framework/console_neutre.h"      // console_neutre
#include "framework/help_pages.h"          // setcursor_wait
#include "framework/message_box.h"         // MessageBox
#include "framework/status_line.h"         // Show_a_message_and_a_time
#include "framework/wcontrol.h"            // Tstatic, TListBox
#include "framework/wmain_services.h"      // Invalidate_les_panneaux
#include "platform/gdi/gdi.h"
#include "platform/system/command_mapper.h"  // split_command_line, program_in_path
#include "platform/system/files.h"           // CopyFileA
#include "platform/system/process.h"         // start_program, start_desktop_exec
#include "platform/win/controls.h"           // LBN_, DRAWITEMSTRUCT
#include "platform/win/dialogs.h"            // MB_
#include "platform/win/resources.h"          // DrawIconEx, DestroyIcon
#include "platform/win/win.h"
#include "view/services_de_la_fenetre.h"
#include "platform/vcl/sysutils.h"  // LowerCase
#include "foundation/contient.h"  // contient

namespace {

constexpr int kFichier = 300, kRunable = 400, kResolution = 120, kListe = 200, kNomDuFichier = 600;
constexpr int kAfficherLeRepertoire = 1004;
constexpr std::uint16_t kPasEnregistre = 8902;  // "Ce document n'a pas été enregistré!"

// Only the letters a to z change; bytes of accented letters pass through as they are.
std::string majuscules(std::string t) {
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return t;
}
std::string sans_guillemets(const std::string& t) {
  std::string s;
  for (char c : t)
    if (c != '"') s += c;
  return s;
}
// The text after the last backslash, slash or colon.
std::string partie_nom(const std::string& t) {
  // "C:\Jasc\psp.exe" gives "psp.exe"; a text ending in a separator gives an empty string.
  const std::string::size_type p = t.find_last_of("\\/:");
  return p == std::string::npos ? t : t.substr(p + 1);
}
// The file-name part of a candidate: after its last backslash or colon,
// or after the last slash of a path of this system; the slash of a "/dde"
// switch is no folder's, so C:\Jasc\psp.exe /dde gives "psp.exe /dde".
std::string partie_nom_du_candidat(const std::string& t) {
  // `p` starts at the last backslash or colon. The loop then goes back over the slashes, steps
  // past any that begins "/dde", and keeps the first other one if it lies further right.
  // "/usr/bin/krita" has no backslash, so the slash at 8 decides and "krita" remains.
  std::string::size_type p = t.find_last_of("\\:");
  for (std::string::size_type s = t.size(); s > 0;) {
    s = t.rfind('/', s - 1);
    if (s == std::string::npos) break;
    if (t.compare(s, 4, "/dde") == 0) continue;
    if (p == std::string::npos || s > p) p = s;
    break;
  }
  return p == std::string::npos ? t : t.substr(p + 1);
}
// The text ended one character before the marker (the character before it
// goes too); unchanged without it.
std::string fin_avant(const std::string& t, const std::string& marque, std::size_t de_plus = 1) {
  // `de_plus` is how many characters go before the marker. With 1, psp.exe "%1" cut at "%1" with
  // its quotes loses the blank and gives psp.exe; with 2 and the bare %1 as marker, both blank and
  // quote go. A marker at the very start gives an empty text.
  const std::string::size_type p = t.find(marque);
  if (p == std::string::npos) return t;
  return t.substr(0, p >= de_plus ? p - de_plus : 0);
}
// The program path of a command: up to and including the ".exe" that ends
// its name, without its opening quote when a quote follows; empty without.
std::string chemin_du_programme(const std::string& commande) {
  // A quote right after ".exe" means the path was quoted, so its opening quote goes too:
  // "C:\A\b.exe" "%1" gives C:\A\b.exe. The caller takes an empty result as no program found.
  const std::string::size_type fin = fin_du_programme(commande);
  if (fin == std::string::npos) return {};
  std::string c = commande.substr(0, fin);
  if (fin < commande.size() && commande[fin] == '"' && !c.empty() && c[0] == '"') c.erase(0, 1);
  return c;
}

// ---- the naming rules --------------------------------------------------------------

enum class Casse { Telle, Minuscules, Majuscules };
// Names the extra trimming that Ligne_du_candidat applies to the command and icon texts once a
// rule has matched.
enum class Variante { Aucune, Krita, Psp, Corel, Internet, Guillemets_1, Notepad, Mspaint, Sdraw, Gimp };

// A rule matches when any one of its fragments is in the candidate. `casse` says in which case the
// candidate is compared and, for one the desktop does not know, also stored as the command.
// Fragments of lower-case rules must themselves be written in lower case; those of upper-case
// rules are raised at the comparison.
struct TRegle_de_nom {
  std::vector<const char*> fragments;
  const char* nom;
  Casse casse;
  Variante variante = Variante::Aucune;
};

const std::vector<TRegle_de_nom>& regles_de_nom() {
  using C = Casse;
  using V = Variante;
  // Built once, at the first call. Order decides between overlapping rules: a path holding
  // "Internet Explorer" fits both "internet" and "explorer", and gets its name from "internet"
  // because that one stands first. A broad fragment added near the top would take over the rules
  // below it.
  static const std::vector<TRegle_de_nom> r = {
      {{"krita"}, "Krita", C::Telle, V::Krita},
      {{"ONLYOFFICE"}, "Only Office", C::Telle},
      {{"AfterShot"}, "Corel After Shot", C::Telle},
      {{"lightartist.exe"}, "Light Artist", C::Telle},
      {{"rozo.io.exe"}, "Rozo.Io", C::Telle},
      {{"photopad.exe"}, "PhotoPad", C::Telle},
      {{"phoxo", "PhoXo"}, "Phoxo", C::Telle},
      {{"The Graphics Creator"}, "The Graphics Creator", C::Telle},
      {{"PhotoFiltre"}, "PhotoFiltre", C::Telle},
      {{"pfstudiox.exe"}, "PhotoFiltre", C::Telle},
      {{"CorelPP"}, "Corel-Paint", C::Telle},
      {{"CorelCAD"}, "CorelCad", C::Telle},
      {{"Xlideit"}, "Xlideit", C::Telle},
      {{"PaintTool"}, "PaintTool", C::Telle},
      {{"LibreCAD"}, "Libre Cad", C::Telle},
      {{"photoworks", "PhotoWorks"}, "PhotoWorks", C::Telle},
      {{"CLIPStudioPaint"}, "Celsys Clip Studio Paint", C::Telle},
      {{"firefox"}, "Firefox", C::Telle},
      {{"PloView"}, "PloView", C::Telle},
      {{"HPGLViewer"}, "HPGL Viewer", C::Telle},
      {{"scalc"}, "Open Office Calc", C::Telle},
      {{"Anim"}, "Animation", C::Telle},
      {{"dllhost.exe"}, "Visionneuse", C::Minuscules},
      {{"psp.exe"}, "Paint Shop Pro", C::Minuscules, V::Psp},
      {{"coreldraw"}, "Corel-Rozo", C::Minuscules, V::Corel},
      {{"photoshop"}, "Adobe Photoshop", C::Minuscules},
      {{"internet"}, "Internet explorer", C::Minuscules, V::Internet},
      {{"explorer"}, "Explorateur de fichiers...", C::Minuscules},
      {{"bin\\drumvel.exe"}, "Drumvel...", C::Minuscules},
      {{"zizire", "orveldraw"}, "Zorid Rozo", C::Minuscules},
      {{"inkscape"}, "Inkscape", C::Minuscules},
      {{"labography"}, "Labography", C::Minuscules, V::Guillemets_1},
      {{"fsviewer"}, "Image Viewer", C::Minuscules, V::Guillemets_1},
      {{"notepad.exe"}, "NotePad", C::Minuscules, V::Notepad},
      {{"scribus"}, "Scribus", C::Minuscules},
      {{"pvengine"}, "Persistence of Vision", C::Minuscules},
      {{"corel draw"}, "Corel Paint Shop Pro", C::Minuscules},
      {{"corel paint"}, "Paint Shop Pro", C::Minuscules},
      {{"rawtherapee.exe"}, "RawTheRapee", C::Minuscules},
      {{"picasa"}, "Google Picasa", C::Minuscules},
      {{"photopad.exe"}, "PhotoPad", C::Minuscules},
      {{"mspaint"}, "MsPaint", C::Majuscules, V::Mspaint},
      {{"paintdotnet"}, "PaintDotNet", C::Majuscules},
      {{"photoscape"}, "PhotoScape", C::Minuscules},
      {{"pfstudiox.exe"}, "PhotoFiltre", C::Minuscules},
      {{"painter"}, "Corel Painter", C::Minuscules},
      {{"xara"}, "Xara", C::Minuscules},
      {{"photofiltre"}, "Photo-Filtre", C::Minuscules},
      {{"wondershare"}, "Wonder Share Pdf", C::Minuscules},
      {{"sdraw.exe"}, "Open Office Rozo", C::Minuscules, V::Sdraw},
      {{"gravit designer"}, "Gravit Designer", C::Minuscules},
      {{"qcad"}, "QCad", C::Minuscules},
      {{"iexplore.exe"}, "Internet Edge", C::Minuscules},
      {{"chrome.exe"}, "Google Chrome", C::Minuscules},
      {{"reaview"}, "ReaViewer", C::Minuscules},
      {{"drawpad"}, "RozoPad", C::Minuscules},
      {{"playmemorie"}, "Sony Play memories", C::Minuscules},
      {{"painte~"}, "Corel Painter", C::Minuscules},
      {{"notepad++.exe"}, "NotePad++", C::Minuscules},
      {{"pixillion.exe"}, "Pixillion", C::Minuscules},
      {{"wordpad"}, "WordPad", C::Minuscules},
      {{"textpad.exe"}, "TextPad", C::Minuscules},
      {{"pdfsam"}, "PDFsam", C::Minuscules},
      {{"pixelneo"}, "Pixel Neo", C::Minuscules},
      {{"calibre"}, "Calibre", C::Minuscules},
      {{"pdf24"}, "Pdf Créator", C::Minuscules},
      {{"freepdf"}, "FreePDF", C::Minuscules},
      {{"acrobat"}, "Acrobat", C::Minuscules},
      {{"atom.exe"}, "Atom", C::Minuscules},
      {{"gswin64.exe", "gswin32.exe"}, "GhostScript", C::Minuscules},
      {{"irfanview"}, "IrfanView", C::Minuscules},
      {{"acd"}, "AcdSee", C::Minuscules},
      {{"xnview"}, "XnView", C::Minuscules},
      {{"indesign"}, "Adobe InDesign", C::Minuscules},
      {{"illustrator"}, "Adobe Illustrator", C::Minuscules},
      {{"gimp"}, "Gimp", C::Majuscules, V::Gimp},
  };
  return r;
}

// ---- the launch rules --------------------------------------------------------------

enum class Forme { S, S_Open, S_prefixe, S_nu, S_d, W, W_coupe_57, W_coupe_58, W_psp, Explorateur, S_coupe_69 };

// `forme` tells Lancer how to trim the command and what to pass with the file; `nom` is also the
// key under which the choice is remembered, so renaming a rule loses the link with earlier
// records.
struct TRegle_de_lancement {
  std::vector<const char*> fragments;
  Forme forme;
  const char* nom;
  // Arguments placed between the command's own and the file; read only for the form S_prefixe.
  const char* prefixe = nullptr;
  bool casse_d_origine = false;      // compared with the command before it goes to lower case
  const char* seulement_si = nullptr;  // started only when the command holds this
};

const std::vector<TRegle_de_lancement>& regles_de_lancement() {
  using F = Forme;
  // The first rule is special: Lancer compares it with the command as written and, if it matches,
  // keeps that case, whereas the later ones leave the command in lower case. This table has its
  // own order, apart from the naming table's, so a program can match differently here.
  static const std::vector<TRegle_de_lancement> r = {
      {{"LibreCAD"}, F::S_Open, "Libre Cad", nullptr, true},
      {{"painttool"}, F::S, "PaintTool"},
      {{"dllhost.exe"}, F::S, "Visionneuse"},
      {{"indesign"}, F::S, "Adobe InDesign"},
      {{"illustrator"}, F::S, "Adobe Illustrator"},
      {{"wondershare"}, F::S_Open, "WonderShare"},
      {{"lightartist.exe"}, F::S_Open, "Light Artist"},
      {{"rozo.io.exe"}, F::S_Open, "Rozo.io"},
      {{"xara"}, F::S_Open, "Xara"},
      {{"fsviewer"}, F::S, "Image Viewer"},
      {{"sdraw.exe"}, F::S_prefixe, "Open Office Rozo", " -o "},
      {{"chrome.exe"}, F::S_prefixe, "Google Chrome", "-- "},
      {{"qcad"}, F::S, "QCad"},
      {{"gravit designer"}, F::S, "Gravit Designer"},
      {{"pixelneo"}, F::S_prefixe, "Pixel Neo", "/view "},
      {{"reaview"}, F::S_prefixe, "ReaViewer", "/view "},
      {{"drawpad"}, F::S, "RozoPad"},
      {{"playmemorie"}, F::S, "Sony Play memories"},
      {{"aftershot"}, F::S_d, "Corel After Shot"},
      {{"pdfsam"}, F::S_d, "PDFsam"},
      {{"phoxo.exe"}, F::S_d, "PhoXo"},
      {{"onlyoffice"}, F::S_d, "OnlyOffice"},
      {{"corelcad"}, F::S_d, "Corel Cad"},
      {{"gswin32", "gswin64"}, F::S, "GhostScript"},
      {{"notepad++.exe"}, F::S, "NotePad++"},
      {{"pixillion.exe"}, F::S, "Pixillion"},
      {{"calibre"}, F::S_nu, "Calibre"},
      {{"pdf24"}, F::S_nu, "Pdf Créator"},
      {{"freepdf"}, F::S_nu, "FreePDF"},
      {{"acrobat"}, F::S_nu, "Acrobat"},
      {{"atom.exe"}, F::S_nu, "Atom"},
      {{"wordpad"}, F::S, "WordPad"},
      {{"textpad.exe"}, F::S, "TextPad"},
      {{"notepad.exe"}, F::S, "NotePad"},
      {{"picasa"}, F::S, "Google Picasa"},
      {{"rawtherapee.exe"}, F::S_prefixe, "RawTheRapee", "-R "},
      {{"painte~"}, F::S, "Corel Painter"},
      {{"painter"}, F::S, "Corel Painter"},
      {{"photoscape"}, F::S, "PhotoScape"},
      {{"irfanview"}, F::S, "IrfanView"},
      {{"acd"}, F::S, "AcdSee"},
      {{"xnview"}, F::S, "XnView"},
      {{"the graphics creator"}, F::S, "The Graphics Creator"},
      {{"pfstudiox.exe", "photofiltre"}, F::S, "PhotoFiltre"},
      {{"iexplore.exe"}, F::S, "Internet Edge"},
      {{"photopad.exe"}, F::S, "PhotoPad"},
      {{"krita"}, F::S, "Krita"},
      {{"xlideit"}, F::S, "Xlideit"},
      {{"photoworks"}, F::S, "PhotoWorks"},
      {{"corel paint"}, F::S, "Paint Shop Pro"},
      {{"CLIPStudioPaint"}, F::S, "Celsys Clip Studio Paint", nullptr, true},
      {{"ploview"}, F::S_nu, "ploview"},
      {{"firefox"}, F::S_nu, "Firefox"},
      {{"hpglviewer"}, F::S_nu, "Html Viewer"},
      {{"scalc"}, F::S_nu, "Open Office Calc"},
      {{"Anim"}, F::S_nu, "Animation", nullptr, true},
      {{"internet"}, F::W_coupe_57, "Internet explorer", nullptr, false, "%1"},
      {{"inkscape"}, F::W_coupe_58, "Inkscape"},
      {{"coreldraw"}, F::W, "Corel Rozo"},
      {{"scribus"}, F::S, "Scribus"},
      {{"pvengine"}, F::S, "Persistence of Vision"},
      // Compared with the lower-case command, as the rules around it.
      {{"bin\\drumvel.exe"}, F::S, "Drumvel..."},
      {{"labography"}, F::W_coupe_58, "Labography"},
      {{"photoshop"}, F::W, "Adobe Photoshop", nullptr, false, ".exe"},
      {{"psp.exe"}, F::W_psp, "Paint Shop Pro", nullptr, false, ".exe"},
      {{"zizire"}, F::S, "orveldraw"},
      {{"paintdotnet.exe"}, F::S, "PaintDotNet"},
      {{"explorer"}, F::Explorateur, "Internet explorer"},
      {{"mspaint"}, F::S_coupe_69, "MsPaint"},
      {{"gimp"}, F::S_coupe_69, "Gimp"},
  };
  return r;
}

// What the rules read of a program the desktop knows: its program's file
// name and its entry's id ("krita org.kde.krita.desktop"), never the
// folders it sits in; "" for the other candidates.
std::string texte_du_bureau(const std::vector<TEntree_de_bureau>& entrees, const std::string& candidat) {
  // An empty result also tells the callers that the desktop does not know the candidate. Leaving
  // the folders out keeps a program installed under a folder named, say, "painter" from matching
  // that rule.
  if (const TEntree_de_bureau* e = Entree_du_candidat(entrees, candidat)) return partie_nom(e->programme) + " " + e->id;
  if (!candidat.empty() && candidat[0] == '/' && !platform::program_in_path(candidat).empty()) return partie_nom(candidat);
  return {};
}

// A path written for an Exec line: quoted, its quotes and backslashes escaped.
std::string exec_du_programme(const std::string& programme) {
  // /opt/a$b becomes "/opt/a\$b" %f inside its quotes. The trailing %f is the field that a desktop
  // Exec line fills with one file.
  std::string e = "\"";
  for (char c : programme) {
    if (c == '"' || c == '\\' || c == '`' || c == '$') e += '\\';
    e += c;
  }
  return e + "\" %f";
}

// The icon of a line: the desktop entry's, else the shell's of the text.
HICON icone_de(const std::vector<TEntree_de_bureau>& entrees, const std::string& candidat, const std::string& texte) {
  if (const TEntree_de_bureau* e = Entree_du_candidat(entrees, candidat)) {
    std::vector<std::string> dossiers;
    // Each variable is tested before it becomes a string, as building a std::string from a null
    // pointer is undefined. The user's data folder comes first in the list, ahead of the system's.
    std::string home = std::getenv("XDG_DATA_HOME") != nullptr ? std::getenv("XDG_DATA_HOME") : "";
    if (home.empty() && std::getenv("HOME") != nullptr) home = std::string(std::getenv("HOME")) + "/.local/share";
    if (!home.empty()) dossiers.push_back(home);
    std::string dirs = std::getenv("XDG_DATA_DIRS") != nullptr ? std::getenv("XDG_DATA_DIRS") : "";
    if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
    std::string cur;
    // The added colon closes the last folder, so "/a:/b" yields both without code after the loop;
    // empty pieces are dropped.
    for (char c : dirs + ":") {
      if (c == ':') {
        if (!cur.empty()) dossiers.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    // Without an icon in the theme the code goes on to the icon of the text.
    if (HICON i = get_icon_du_theme(e->icone, dossiers)) return i;
  }
  if (texte == kExplorateur || LowerCase(texte) == LowerCase(kExplorateur)) {
    // The explorer stands for the desktop's file manager.
    return get_icon_minuscule(std::getenv("HOME") != nullptr ? std::getenv("HOME") : "/", false, false);
  }
  return get_icon_minuscule(texte, false, false);
}

}  // namespace

// ---- the lines ---------------------------------------------------------------------

TNom_icone::TNom_icone(const std::string& un_nom, const std::string& une_commande, HICON une_icone) : icone(une_icone) {
  // Both fields have a fixed size: a longer text is cut to fit and still ends with a zero.
  // `candidat`, set by the caller, keeps the full text.
  std::snprintf(nom, sizeof nom, "%s", un_nom.c_str());
  std::snprintf(lancement, sizeof lancement, "%s", une_commande.c_str());
}

TNom_icone::~TNom_icone() {
  // The line owns its icon, so a copied line would destroy the same icon twice; the list holds the
  // lines by unique_ptr.
  if (icone != nullptr) DestroyIcon(icone);
}

// Compares byte by byte, so capitals come before small letters and "Photo-Filtre" before
// "PhotoPad".
int methode_de_trie(const TNom_icone& a, const TNom_icone& b) {
  return std::strcmp(partie_nom(a.nom).c_str(), partie_nom(b.nom).c_str());
}

// ---- the chooser -------------------------------------------------------------------

TD_Open_with::TD_Open_with(TWinbase* owner, std::vector<std::string>& liste, const std::string& fichier,
                           std::int32_t un_x, std::int32_t un_y)
    : Tdialog_with_owner_liste_dialog(owner, "D_OPEN_WITH", 4007), ma_stringList(liste), x(un_x), y(un_y) {
  // Start of the thinking time that Ok measures and displays.
  refexion_time = GetTickCount();
  static_mon_nom_fichier = new Tstatic(this, kFichier, 0);
  Static_mon_nom_runable = new Tstatic(this, kRunable, 0);
  Static_resolution = new Tstatic(this, kResolution, 0);
  list_exe_box = new TListBox(this, kListe, 0, 0);
  File_to_open_with = fichier;
  const std::string::size_type s = fichier.find_last_of("\\/");
  // The final separator stays: "C:\Plans\a.plt" gives "C:\Plans\". A bare file name gives an empty
  // folder, which lancer_s passes on as none.
  Dir_where_the_file_is = s == std::string::npos ? std::string() : fichier.substr(0, s + 1);
  // The file about to be opened is usually one just exported: today's
  // finder shows it before the user picks the program.
  if (Dialogue_Found_Exported_File_Today != nullptr && Dialogue_Found_Exported_File_Today->hwindow != nullptr)
    Dialogue_Found_Exported_File_Today->Actualiser_la_liste();
  static_nom = new Tstatic(this, kNomDuFichier, 0);
}

std::string TD_Open_with::Texte_de_resolution() const {
  // A size with a -1, or 0 x 0, stands for unknown; the empty text makes Setupwindow hide the
  // line.
  if ((x == -1 || y == -1) || (x == 0 && y == 0)) return {};
  const std::int64_t n = std::int64_t(x) * y;
  std::string t = "Résolution " + std::to_string(x) + " x  " + std::to_string(y) + " = " +
                  Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(n), true) + " " +
                  (n > 1 ? "Pixels" : "Pixel");
  if (!t.empty() && t[0] >= 'a' && t[0] <= 'z') t[0] = char(t[0] - 'a' + 'A');
  if (file_existe(File_to_open_with)) {
    const std::int64_t taille = file_size(File_to_open_with.c_str());
    t += " Taille du fichier : ";
    // From 1024 bytes on the size is given in whole Kio with the rest dropped: 2500 bytes show as
    // 2.
    if (taille < 1024)
      t += std::to_string(taille) + " Octets";
    else
      t += Convertir_ce_numerique_en_string_separer_par_des_points(std::int32_t(std::max<std::int64_t>(1, taille) / 1024),
                                                                    true) +
           " Kio";
  }
  return t;
}

// Prunes ma_stringList in place and adds one display text to ma_liste_de_filename for each
// candidate kept, in the same order. `entrees` must already be loaded, or programs of the desktop
// would be judged like unknown ones.
void TD_Open_with::Rechercher_les_extensions() {
  static_mon_nom_fichier->SetText(File_to_open_with.c_str());
  // 1. Repetitions: a later candidate holding the file-name part of an earlier one goes.
  for (std::size_t i = 0; i < ma_stringList.size(); ++i) {
    std::string part = partie_nom_du_candidat(ma_stringList[i]);
    const std::string::size_type dde = part.find("/dde");
    // "C:\Jasc\psp.exe /dde" has the part "psp.exe /dde", cut here to "psp.exe"; a later
    // "D:\PSP.EXE" then counts as a repetition and goes.
    if (dde != std::string::npos) part = part.substr(0, dde > 0 ? dde - 1 : 0);
    part = LowerCase(part);
    // An empty text is found in any string, so going on would remove every later candidate.
    if (part.empty()) continue;
    // `j` moves only when nothing was removed, since erasing brings the next candidate to the same
    // place.
    for (std::size_t j = i + 1; j < ma_stringList.size();) {
      if (LowerCase(ma_stringList[j]).find(part) != std::string::npos)
        ma_stringList.erase(ma_stringList.begin() + std::ptrdiff_t(j));
      else
        ++j;
    }
  }
  // 2. Each remaining candidate stays or goes.
  static const char* const kConnus[] = {"xnview", "photopad.exe", "gswin64.exe", "gswin32.exe", "pfstudiox.exe",
                                        "HPGLViewer", "ploview", "Photoshop", "Corel Cad", "InDesign", "Illustrator",
                                        "GIMP", "PAINTDOTNET", "MSPAINT", "notepad.exe", "scribus", "pvengine",
                                        "AfterShot", "Corel", "coreldraw", "corel draw", "corel paint",
                                        "rawtherapee.exe", "picasa", "explorer.exe"};
  for (std::size_t i = 0; i < ma_stringList.size();) {
    const std::string& c = ma_stringList[i];
    bool reste = false;
    std::string affiche = c;
    // A library is not a program to start, except through dllhost.exe. This test comes before the
    // others, so even a known name does not save such a candidate.
    if (contient(c, "dll") && !contient(c, "dllhost.exe")) {
      reste = false;
    } else {
      // Raising the first letter makes "illustrator.exe" fit "Illustrator" in the list of known
      // names. Only the display copy changes, which is why Ligne_du_candidat has to look up the
      // original text.
      if (!affiche.empty() && affiche[0] >= 'a' && affiche[0] <= 'z') affiche[0] = char(affiche[0] - 'a' + 'A');
      // A known name keeps the candidate without a look at the disk.
      for (const char* k : kConnus) reste = reste || contient(affiche, k);
      reste = reste || (contient(affiche, "scalc") && contient(affiche, "openoffice"));
      // A program the desktop knows was checked when it was found.
      reste = reste || Entree_du_candidat(entrees, c) != nullptr || (!c.empty() && c[0] == '/' && file_existe(c));
      if (!reste) {
        // The others are judged by their registered command. With none the candidate stays under
        // its own text; with one it stays only if the program's file exists.
        const std::string commande = Get_exe_name_with_denomination(c);
        if (commande.empty()) {
          reste = true;
          affiche = c;
        } else {
          const std::string chemin = chemin_du_programme(commande);
          reste = !chemin.empty() && file_existe(chemin);
        }
      }
    }
    if (reste) {
      ma_liste_de_filename.push_back(affiche);
      ++i;
    } else {
      // `c` refers to the element being removed, so nothing may read it after this line. `i` stays
      // put for the next candidate.
      ma_stringList.erase(ma_stringList.begin() + std::ptrdiff_t(i));
    }
  }
}

// Builds one line of the list. The first naming rule that matches gives the name, and its variant
// trims the command and the icon text; without a rule they come from the desktop entry, the path
// or the registered command, in that order.
std::unique_ptr<TNom_icone> TD_Open_with::Ligne_du_candidat(const std::string& candidat) const {
  // The candidate text as found (the display text may have its first letter raised).
  std::string origine = candidat;
  // The match ignores case, because the display text may differ from the original in its first
  // letter.
  for (const std::string& c : ma_stringList)
    if (c.size() == candidat.size() && LowerCase(c) == LowerCase(candidat)) origine = c;
  const std::string bureau = texte_du_bureau(entrees, origine);
  // For a program of the desktop the rules see only its name and id; for the others, the candidate
  // text itself.
  const std::string lu = bureau.empty() ? candidat : bureau;
  for (const TRegle_de_nom& r : regles_de_nom()) {
    const std::string c = r.casse == Casse::Telle        ? lu
                          : r.casse == Casse::Majuscules ? majuscules(lu)
                                                         : LowerCase(lu);
    bool trouve = false;
    for (const char* f : r.fragments)
      trouve = trouve || contient(c, r.casse == Casse::Majuscules ? majuscules(f).c_str() : f);
    if (!trouve) continue;
    std::string nom = r.nom, commande = c, icone = c;
    switch (r.variante) {
      case Variante::Krita:
        // Only the icon text is cut and freed of its quotes; the command keeps its placeholder.
        if (contient(c, "%1")) icone = sans_guillemets(fin_avant(c, "%1"));
        break;
      case Variante::Psp: commande = icone = fin_avant(c, "/dde"); break;
      case Variante::Corel:
        if (contient(c, "designer.exe")) nom = "Corel-Designer";
        break;
      case Variante::Internet:
        // The quoted placeholder is tried first because the bare one is found inside it. Both
        // x.exe "%1" and x.exe %1 end as x.exe.
        commande = icone = contient(c, "\"%1\"") ? fin_avant(c, "\"%1\"") : fin_avant(c, "%1");
        break;
      case Variante::Guillemets_1:
        if (contient(c, "\"%1\"")) commande = icone = fin_avant(c, "\"%1\"");
        break;
      case Variante::Notepad: {
        const std::string::size_type p = c.find(" %1");
        if (p != std::string::npos) commande = icone = c.substr(0, p);
        break;
      }
      case Variante::Mspaint:
        if (contient(c, "\"%1\"")) commande = icone = sans_guillemets(fin_avant(c, "\"%1\""));
        break;
      case Variante::Sdraw: {
        const std::string::size_type p = c.find("\\\\");
        // A doubled backslash marks where the folder ends. "c:\oo\\sdraw.exe" "%1" is cut after
        // the first of the two, and the name and closing quote are put back: "c:\oo\sdraw.exe",
        // with the opening quote still in place.
        if (p != std::string::npos) commande = icone = LowerCase(c.substr(0, p + 1)) + "sdraw.exe\"";
        break;
      }
      case Variante::Gimp: {
        const std::string::size_type a = c.find('"');
        const std::string::size_type b = a == std::string::npos ? a : c.find('"', a + 1);
        // The icon comes from the text between the first two quotes: "C:\GIMP\GIMP.EXE" "%1" gives
        // C:\GIMP\GIMP.EXE. Without a pair of quotes the whole command serves; the command itself
        // is not cut.
        const std::string entre = b == std::string::npos ? std::string() : c.substr(a + 1, b - a - 1);
        icone = entre.empty() ? c : entre;
        break;
      }
      case Variante::Aucune: break;
    }
    // The rules read only a name and an id here, which cannot be started or searched for an icon,
    // so the original candidate replaces both texts.
    if (!bureau.empty()) commande = icone = origine;
    auto ligne = std::make_unique<TNom_icone>(nom, commande, icone_de(entrees, origine, icone));
    // Lancer finds the desktop entry again through this text, so it must be the original and not
    // the display form.
    ligne->candidat = origine;
    return ligne;
  }
  // No rule names it.
  std::string nom, commande;
  if (const TEntree_de_bureau* e = Entree_du_candidat(entrees, origine)) {
    nom = e->nom;
    commande = origine;
  } else if (!origine.empty() && origine[0] == '/') {
    nom = partie_nom(origine);
    commande = origine;
  } else {
    const std::string l = LowerCase(candidat);
    const std::string::size_type exe = fin_du_programme(l);
    if (exe != std::string::npos) {
      // `exe` lies just past ".exe", so four characters go: "viewer.exe" has 10, leaving "viewer",
      // shown as "Viewer".
      nom = l.substr(0, exe - 4);
      if (!nom.empty() && nom[0] >= 'a' && nom[0] <= 'z') nom[0] = char(nom[0] - 'a' + 'A');
    } else {
      nom = majuscules(candidat);
    }
    // The registered command is reduced to its program path when it has one; otherwise it stays
    // whole.
    commande = Get_exe_name_with_denomination(candidat);
    const std::string chemin = chemin_du_programme(commande);
    if (!chemin.empty()) commande = chemin;
  }
  auto ligne = std::make_unique<TNom_icone>(nom, commande, icone_de(entrees, origine, commande));
  ligne->candidat = origine;
  return ligne;
}

void TD_Open_with::Lecture_des_icones() {
  // The candidates are taken from last to first and the sort is stable, so lines whose names
  // compare equal stay in that reversed order.
  for (std::size_t i = ma_liste_de_filename.size(); i-- > 0;)
    ma_liste_de_nom_et_d_icone.push_back(Ligne_du_candidat(ma_liste_de_filename[i]));
  std::stable_sort(ma_liste_de_nom_et_d_icone.begin(), ma_liste_de_nom_et_d_icone.end(),
                   [](const auto& a, const auto& b) { return methode_de_trie(*a, *b) < 0; });
  // The rows carry no text: Drawitem uses the row number as an index into the lines. There must be
  // one row per line, added after the sort.
  for (std::size_t i = 0; i < ma_liste_de_nom_et_d_icone.size(); ++i) list_exe_box->AddString("");
}

void TD_Open_with::Setupwindow() {
  const std::int32_t debut = GetTickCount();
  HCURSOR avant = setcursor_wait();
  ShowWindow(GetDlgItem(hwindow, kRunable), SW_HIDE);
  Tdialog_with_owner_liste_dialog::Setupwindow();
  // Loaded before the two steps below, which both look candidates up in it.
  entrees = Entrees_de_bureau();
  Rechercher_les_extensions();
  const std::string resolution = Texte_de_resolution();
  if (!resolution.empty())
    Static_resolution->SetText(resolution.c_str());
  else
    ShowWindow(GetDlgItem(hwindow, kResolution), SW_HIDE);
  Lecture_des_icones();
  if (Disque_window_services() != nullptr) Disque_window_services()->Afficher_le_temps(GetTickCount() - debut, "Registre");
  // The first line starts out selected, so Ok has a choice even if the user touches nothing.
  list_exe_box->SetSelIndex(0);
  SetCursor(avant);
}

void TD_Open_with::WMMEASUREITEM(TMessage& msg) {
  auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(msg.LParam);
  // The row height follows the default list font plus 3 pixels, so a change of font in Drawitem
  // has to be matched here.
  hauteur_item = Hauteur_de_la_police(hwindow, Get_MakeDefaultFont(32)) + 3;
  if (m != nullptr) m->itemHeight = UINT(hauteur_item);
  msg.Result = 1;
}

void TD_Open_with::Drawitem(DRAWITEMSTRUCT& item) {
  try {
    // The id is unsigned, so the -1 that an empty list sends becomes a very large number and is
    // turned away here too.
    if (item.itemID >= ma_liste_de_nom_et_d_icone.size()) return;
    const TNom_icone& ligne = *ma_liste_de_nom_et_d_icone[item.itemID];
    const HDC dc = item.hDC;
    const RECT r = item.rcItem;
    const bool derniere = std::strcmp(ligne.nom, ma_liste_de_nom_et_d_icone.back()->nom) == 0;
    // Under the last line the plain background runs 320 pixels further, to cover the empty part of
    // the list below it.
    const int bas = r.bottom + (derniere ? 320 : 0);
    const bool zorid = trec_pref.bool_Options_a_zorid_cochers_par_default != 0;
    const bool varlen = trec_pref.bool_Options_a_varlen_cochers_par_default != 0;
    const int n = int(ma_liste_de_nom_et_d_icone.size());
    auto ligne_de_fond = [&](int yy, COLORREF c) {
      HPEN p = CreatePen(PS_SOLID, 1, c);
      HGDIOBJ a = SelectObject(dc, p);
      MoveToEx(dc, r.left, yy, nullptr);
      LineTo(dc, r.right, yy);
      SelectObject(dc, a);
      DeleteObject(p);
    };
    if (zorid && !console_neutre) {
      const int h = r.bottom - r.top;
      for (int yy = r.top; yy < r.bottom; ++yy) {
        COLORREF c = 0xFFFFFF;
        if (n > 1) {
          // The hues are spread over the whole circle: five lines get 0, 90, 180, 270 and 360. A
          // single line stays white, which avoids dividing by n - 1 = 0.
          const double teinte = double(int(item.itemID) * 360 / (n - 1));
          // Lightness is full in the middle of the row and falls towards its edges: with a height
          // of 40, the middle gives 1.0 and the top 1 - 20 / 40 / 2 = 0.75.
          const double l = h == 0 ? 1.0 : 1.0 - std::abs(double(h / 2 - (yy - r.top))) / h / 2.0;
          c = Get_HLS_RGB(teinte, l, 1.0);
        }
        ligne_de_fond(yy, c);
      }
    } else {
      // Without the "zorid" preference the hue is drawn at random at each painting, so a row
      // changes colour whenever it is redrawn.
      const COLORREF c = zorid ? COLORREF(0xFDE6CF) : Get_HLS_RGB(double(std::rand() % 360), 0.38, 1.0);
      for (int yy = r.top; yy < bas; ++yy) ligne_de_fond(yy, c);
    }
    // Zero sizes draw the icon at its own size; the text starts at x = 36 to leave it room.
    if (ligne.icone != nullptr) DrawIconEx(dc, 2, r.top + 2, ligne.icone, 0, 0, 0, nullptr, DI_NORMAL);
    HFONT f = varlen ? Get_Make_Arial_Narrow(26) : Get_MakeDefaultFont(32);
    HGDIOBJ a = SelectObject(dc, f);
    const int fond = SetBkMode(dc, TRANSPARENT);
    COLORREF couleur = 0xFFFFFF;
    int haut = r.top + 5;
    if (zorid) {
      couleur = 0x800000;
    } else if (!varlen) {
      // The selection shows in the text colour, and only when both preferences are off: yellow
      // when selected (0x00FFFF is red plus green in a COLORREF), white otherwise.
      couleur = (item.itemState & ODS_SELECTED) ? 0x00FFFF : 0xFFFFFF;
      haut = r.top + 1;
    }
    SetTextColor(dc, couleur);
    ExtTextOutA(dc, 36, haut, ETO_CLIPPED, &r, ligne.nom, UINT(std::strlen(ligne.nom)), nullptr);
    SetBkMode(dc, fond);
    // The font is taken out of the context before it is deleted, as GDI requires.
    SelectObject(dc, a);
    DeleteObject(f);
  } catch (...) {
    // A line that cannot be painted stays blank.
    Signaler_l_echec("Dessin d'une ligne de la liste des programmes");
  }
}

void TD_Open_with::WMCOMMAND(TMessage& msg) {
  Tdialog_with_owner_liste_dialog::WMCOMMAND(msg);
  const int id = LOWORD(msg.WParam), notification = HIWORD(msg.WParam);
  if (id == kAfficherLeRepertoire) {
    // Opens the folder with the file marked in it. Closing the handle does not end the program, it
    // only gives up our hold on it.
    if (HANDLE h = platform::start_program(nullptr, "explorer", {"/select,", File_to_open_with})) CloseHandle(h);
  } else if (id == kListe && notification == LBN_DBLCLK) {
    Post_Commande(1, 0);
  } else if (id == kListe && notification == LBN_SELCHANGE) {
    if (list_exe_box->GetSelIndex() >= 0) EnableWindow(GetDlgItem(hwindow, IDOK), TRUE);
    // Selecting a line is enough to confirm: command 1 is IDOK. It is posted, so the list finishes
    // handling the click before the dialog reacts.
    Post_Commande(1, 0);
  }
}

namespace {

// Nothing waits for a started program, so its handle is closed at once; null means there is none
// to close.
void fermer(HANDLE h) {
  if (h != nullptr) CloseHandle(h);
}

// The Windows forms: the program through the command mapper, the file one
// argument of its own (never a command line built around its name).
void lancer_s(const std::string& verbe, const std::string& commande, const std::vector<std::string>& avant,
              const std::string& fichier, const std::string& dossier) {
  std::vector<std::string> mots = platform::split_command_line(commande);
  // A command that splits into no words starts nothing.
  if (mots.empty()) return;
  // The order is the command's own arguments, then `avant`, then the file: x.exe -n with the
  // prefix -R and a.raw runs x.exe with -n, -R, a.raw.
  std::vector<std::string> arguments(mots.begin() + 1, mots.end());
  arguments.insert(arguments.end(), avant.begin(), avant.end());
  arguments.push_back(fichier);
  fermer(platform::start_program(verbe.empty() ? nullptr : verbe.c_str(), mots[0].c_str(), arguments,
                                 dossier.empty() ? nullptr : dossier.c_str()));
}

}  // namespace

// Starts the line's program on File_to_open_with and returns the name of the launch rule used. The
// result is empty when no rule matched, even if the general launch started something, and also
// when a rule's condition or the copy of the file fails. A name does not prove that the program
// started, as the result of the start is not checked.
std::string TD_Open_with::Lancer(const TNom_icone& ligne) {
  // For a program of the desktop the rules are matched on its name and id, and the start itself
  // then goes through its entry or path.
  const std::string bureau = texte_du_bureau(entrees, ligne.candidat);
  std::string commande = bureau.empty() ? std::string(ligne.lancement) : bureau;
  std::string fichier = File_to_open_with;
  const std::string d_origine = commande;
  const TRegle_de_lancement* regle = nullptr;
  bool premiere = true;
  for (const TRegle_de_lancement& r : regles_de_lancement()) {
    if (!premiere) commande = LowerCase(d_origine);
    // The first rule and those marked casse_d_origine see the text as written; the others see it
    // in lower case.
    const std::string& c = (premiere || r.casse_d_origine) ? d_origine : commande;
    premiere = false;
    bool trouve = false;
    for (const char* f : r.fragments) trouve = trouve || contient(c, f);
    if (trouve) {
      regle = &r;
      break;
    }
  }
  // After the search only a match on the first rule keeps the original case. A later rule marked
  // casse_d_origine is compared in that case but still runs the lower-case command.
  if (regle != nullptr && regle != &regles_de_lancement().front()) commande = LowerCase(d_origine);
  if (regle == nullptr) commande = LowerCase(d_origine);
  const TEntree_de_bureau* entree = Entree_du_candidat(entrees, ligne.candidat);
  // True for a candidate with a desktop entry, or for an absolute path under which a program is
  // found. Such programs are started through an Exec line, not through the command mapper.
  const bool sur_le_bureau =
      entree != nullptr || (!ligne.candidat.empty() && ligne.candidat[0] == '/' &&
                            !platform::program_in_path(ligne.candidat).empty());
  if (regle == nullptr) {
    if (sur_le_bureau) {
      // A program the desktop knows that no rule names: its own Exec line.
      if (entree != nullptr) fermer(platform::start_desktop_exec(entree->exec, {fichier}, entree->nom, entree->icone, entree->fichier));
      else fermer(platform::start_desktop_exec(exec_du_programme(ligne.candidat), {fichier}));
      return {};
    }
    // The general launch: the command registered for the program.
    std::string enregistree = Get_exe_name_with_denomination(commande);
    // No registered command: nothing is started.
    if (enregistree.empty()) return {};
    const std::string::size_type dde = enregistree.find("/dde");
    // The "/dde" switch goes, together with all that follows it.
    if (dde != std::string::npos) enregistree.resize(dde);
    std::vector<std::string> mots;
    if (contient(enregistree, "acad")) {
      // Here the file is passed in capitals, and the member is changed with it, so later readers
      // of File_to_open_with see the capitals too.
      fichier = majuscules(fichier);
      File_to_open_with = fichier;
      std::string c = enregistree;
      const std::string::size_type p = c.find("%1");
      if (p != std::string::npos) c = c.substr(0, p > 0 ? p - 1 : 0);
      mots = platform::split_command_line(c);
      // The file travels inside an open("...") argument, not as a bare name; the text from one
      // character before %1 onwards was dropped above.
      if (!mots.empty()) mots.push_back("open(\"" + fichier + "\")");
    } else {
      // The file takes the place of its placeholder, the command's other
      // arguments staying where they are; without one it comes last.
      const char* marque = contient(enregistree, "%1") ? "%1" : contient(enregistree, "%L") ? "%L" : nullptr;
      // The command is split before the file name goes in, so a name with blanks remains one
      // argument.
      mots = platform::split_command_line(enregistree);
      bool place = false;
      if (marque != nullptr)
        for (std::size_t i = 1; i < mots.size() && !place; ++i)
          if (const std::string::size_type q = mots[i].find(marque); q != std::string::npos) {
            // Both placeholders have two characters, hence the 2. The search starts at word 1, so
            // the program itself is never altered: view.exe /p "%1" /x becomes /p, the file, /x.
            mots[i].replace(q, 2, fichier);
            place = true;
          }
      if (!mots.empty() && !place) mots.push_back(fichier);
    }
    if (mots.empty()) return {};
    const std::vector<std::string> arguments(mots.begin() + 1, mots.end());
    fermer(platform::start_program(nullptr, mots[0].c_str(), arguments));
    return {};
  }
  // The rules marked "only when" start, log and write nothing when their condition fails.
  if (regle->seulement_si != nullptr && !contient(commande, regle->seulement_si)) return {};
  if (regle->forme == Forme::W_coupe_57 && !contient(commande, "\"%1\"") && !contient(commande, "%1")) return {};
  if (regle->forme == Forme::W_psp) {
    // The switch is cut before the start, since the file is passed as an argument of its own.
    commande = fin_avant(commande, "/dde");
    if (extension_minuscule(fichier) == ".plt") {
      // The program reads plotter files as ".hgl": it gets a copy beside
      // the file, under a name of its own (never over a file already
      // there, never in another folder).
      std::string copie = fichier;
      // "plan.plt" asks for "plan.hgl"; Creer_un_fichier_libre then settles the name actually
      // used.
      plaquer_extention(copie, ".hgl");
      copie = Creer_un_fichier_libre(copie);
      if (copie.empty() || !Copier_ou_dire_pourquoi(fichier, copie)) {
        if (copie.empty()) Afficher_un_echec("La copie de « " + fichier + " » en « .hgl » n'a pas pu être créée.");
        // Without the copy nothing is started, traced or remembered.
        return {};
      }
      // From here on the copy is the file passed and the one remembered; File_to_open_with still
      // names the original.
      fichier = copie;
    }
  }
  // The cuts from here on take the placeholder out of the command, because lancer_s adds the file
  // as the last argument. Left in, it would reach the program as a literal %1.
  if (regle->forme == Forme::W_coupe_57)
    commande = contient(commande, "\"%1\"") ? fin_avant(commande, "\"%1\"") : fin_avant(commande, "%1");
  if (regle->forme == Forme::W_coupe_58 && contient(commande, "\"%1\"")) commande = fin_avant(commande, "\"%1\"");
  // The bare %1 is the marker here, so two characters go before it, the opening quote and the
  // blank: mspaint.exe "%1" gives mspaint.exe.
  if (regle->forme == Forme::S_coupe_69 && contient(commande, "%1")) commande = fin_avant(commande, "%1", 2);
  // Tested before the desktop case, so this rule shows the file in its folder and does not open
  // it, whatever the desktop knows.
  if (regle->forme == Forme::Explorateur) {
    fermer(platform::start_program(nullptr, "explorer", {"/select,", fichier}));
  } else if (sur_le_bureau) {
    // An entry's own Exec line is used when there is one; a bare path gets a line made for it.
    if (entree != nullptr)
      fermer(platform::start_desktop_exec(entree->exec, {fichier}, entree->nom, entree->icone, entree->fichier));
    else
      fermer(platform::start_desktop_exec(exec_du_programme(ligne.candidat), {fichier}));
  } else {
    std::string dossier = Dir_where_the_file_is;
    std::string verbe;
    std::vector<std::string> avant;
    switch (regle->forme) {
      case Forme::S_Open: verbe = "Open"; break;
      case Forme::S_prefixe: avant = platform::split_arguments(regle->prefixe); break;
      case Forme::S_d: dossier = "/d " + Dir_where_the_file_is; break;
      // These forms start without a working folder; the others start from the file's folder.
      case Forme::W: case Forme::W_coupe_57: case Forme::W_coupe_58: case Forme::W_psp: dossier.clear(); break;
      default: break;
    }
    lancer_s(verbe, commande, avant, fichier, dossier);
  }
  Trace_log("Lancement", regle->nom);
  // A program of the desktop is remembered by its entry or its path.
  RegWritePrivateProfileString("Open with", regle->nom, bureau.empty() ? commande.c_str() : ligne.lancement);
  // Two values are kept per program: under "Gimp" the command, and under "Gimp_view" the last file
  // opened with it.
  RegWritePrivateProfileString("Open with", (std::string(regle->nom) + "_view").c_str(), fichier.c_str());
  return regle->nom;
}

void TD_Open_with::Ok() {
  Tdialog_with_owner_liste_dialog::Ok();
  const std::int32_t i = list_exe_box->GetSelIndex();
  // The index is -1 without a selection, in which case nothing starts and only the displays below
  // are refreshed.
  if (i >= 0 && std::size_t(i) < ma_liste_de_nom_et_d_icone.size()) Lancer(*ma_liste_de_nom_et_d_icone[std::size_t(i)]);
  Invalidate_les_panneaux();
  // The time runs from the dialog's construction to here, so it includes the start of the program.
  const std::int32_t ms = std::int32_t(GetTickCount() - refexion_time);
  Unit_status::Show_a_message_and_a_time("Temps de réflexion", ms, ms, true);
  // The time displays only: the status line keeps "Temps de réflexion".
  if (Disque_window_services() != nullptr) Disque_window_services()->Afficher_le_temps(ms, "Refexion", false, false);
}

// ---- the entry ---------------------------------------------------------------------

bool Ouvrir_avec_de_multiple_programme_et_choisir(HWND owner, const std::string& extension,
                                                  const std::string& fichier, std::int32_t x, std::int32_t y) {
  // Returns true only when the dialog ran and ended with 1. False does not mean that nothing
  // opened: a single candidate opens the file directly and also returns false.
  std::vector<std::string> liste;
  const std::int32_t compteur = open_and_enum_key(extension, liste);
  if (compteur == 1) {
    Open_fichier_avec_extension(owner, extension, fichier);
    return false;
  }
  // No candidate, so there is nothing to choose from and no message is shown.
  if (compteur < 2) return false;
  try {
    // The dialog lives on the stack for the length of Execdialog; its lines and their icons are
    // freed when this block is left.
    TD_Open_with d(FindWindow(owner), liste, fichier, x, y);
    return d.Execdialog(owner) == 1;
  } catch (...) {
    // A failure while the dialog is built or run is reported here and does not reach the caller.
    Signaler_l_echec("Le choix du programme pour " + fichier);
    return false;
  }
}

void Ouvrir_avec_textpad(HWND fenetre, const std::string& nom_du_dessin) {
  // The programs are those registered for ".ato", whatever the extension of the drawing. The size
  // 0 x 0 hides the resolution line. A drawing that has no file yet gets the "not saved" message
  // instead.
  if (file_existe(nom_du_dessin))
    Ouvrir_avec_de_multiple_programme_et_choisir(fenetre, ".ato", nom_du_dessin, 0, 0);
  else
    MessageBox(fenetre, kPasEnregistre, MB_ICONERROR);
}

void installer_les_programmes_exterieurs() {
  // Fills the hook through which the framework reaches the chooser; this has to run before a file
  // is opened that way.
  ouvrir_avec_plusieurs_programmes = Ouvrir_avec_de_multiple_programme_et_choisir;
  installer_les_commandes_des_fichiers();
  Lecture_des_images_a_revoir();
  Initialiser_l_exploration();
}
