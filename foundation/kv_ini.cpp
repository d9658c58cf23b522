/*
 * Loads the user's preferences from the profile store into trec_pref, grille_ini, the page record
 * and a set of globals, and writes some of them back. Texts pass through lire and ecrire, which
 * turn a failing store into the default or a notice, while integers are mostly read straight from
 * the store. The readers without a section argument use section_ini_courante, so
 * choisir_la_section has to run before each group. Most key names are numbered texts fetched by
 * cle. kv_ini_initialization runs the whole load, and kv_ini_finalization stores the marked page
 * options.
 */
#include "foundation/kv_ini.h"

#include "foundation/echec_signale.h"  // Signaler_l_echec

// Index
//   1. helpers
//   2. boolean and number operations
//   3. recent files, page set-up, line presets, bitmap editors
//   4. the loader and the unit's start-up and shut-down

#include <algorithm>  // min
#include <cstring>  // std::memcpy, std::strlen, std::strchr
#include <exception>

#include "foundation/taille_doc_state.h"   // Rec_Taille_doc_partage, Global_Calculer_taille_ecran
#include "foundation/k_derodez.h"       // unite_affichage
#include "foundation/kv_ini_p.h"        // kv_ini_detail::texte_de_la_chaine
#include "foundation/marqueurs.h"       // croix_aux_bouts_ronds, marqueurs_ronds
#include "foundation/relation.h"        // point_controle_couleur
#include "foundation/uregedit.h"
#include "foundation/wutil.h"           // PChartolongint, Hexvalue, Hexlongint
#include "platform/system/files.h"      // GetFileAttributesA
#include "platform/system/paths.h"      // GetModuleFileNameA
#include "platform/system/profile.h"    // GetProfileStringA, WriteProfileStringA
#include "foundation/trec_pref.h"            // trec_pref

// Section used by the ini_ readers, entier and booleen. The loader sets it to the preferences and
// then to the grid, and leaves it on the grid. It holds 100 characters and the terminator.
char section_ini_courante[101] = "Préférence";

GridPreferences grille_ini;
// Recomputed by lecture_taille_point_control as five times the control point size; 70 holds only
// until the load.
double distance_point_de_controle = 70.0;
std::int32_t xfile_max = 16;
bool pictogrammes_4k = false;
// Copy of trec_pref.int_edit_coefficient_des_regles, set when the preferences are loaded.
std::int32_t coefficient_des_regles = 100;
std::string fichier_d_aide;
// Widths and colours of the four line presets, paired by index. These start values also serve as
// defaults when Lecture_section_Epaisseur_ligne finds nothing stored.
std::int32_t epaisseur_ligne[4] = {1, 5, 10, 15};
// Blue is in the high byte, so these are black, blue, red and green.
COLORREF couleur_ligne[4] = {0x000000, 0xFF0000, 0x0000FF, 0x00FF00};
std::vector<std::string> editeurs_bitmap;

// These eight switches are filled through kOptionsDePage; each start value agrees with the default
// text in that table, and the two should be changed together.
bool afficher_le_nom_des_points = false;
bool afficher_les_points_de_controles = true;
bool attirer_seulement_les_bitmaps_avec_guides = false;
bool compatibilite_des_fichiers = false;
bool sauver_en_bitmap_a_l_enregistrement = false;
bool ouvrir_les_associations = true;
bool fleches_sur_les_points_de_controles = true;
bool organigramme_relier_avec_des_jonctions = true;

// ---- 1. helpers --------------------------------------------------------------

namespace {

constexpr char kPreference[] = "Préférence";
constexpr char kConfigurerPage[] = "Configurer Page";
constexpr char kZizire15[] = "Zizire N°15";

// Key texts are loaded with at most 100 characters, 1024 where a Part says so.
std::string cle(std::int32_t id, std::int32_t taille = 100) { return kv_ini_detail::texte_de_la_chaine(id, taille); }

// True is -1, all bits set, so such a field is tested against 0 and not compared with 1.
LongBool long_bool(bool b) { return b ? -1 : 0; }
const char* oui_non(bool b) { return b ? "Oui" : "Non"; }

// Reading a preference never fails visibly: a value of another type than a
// text, or a store that refuses to open, gives the default.
std::string lire(const char* section, const char* key, const char* defaut, std::int32_t taille = 1024) {
  char buf[1025];
  // The cap keeps the requested size within buf, whatever the caller asks for.
  if (taille > 1024) taille = 1024;
  try {
    RegGetPrivateProfileString(section, key, defaut, buf, taille);
    return buf;
  } catch (const std::exception&) {
    // A null default becomes an empty text, since a std::string cannot be built from a null
    // pointer.
    return defaut ? defaut : "";
  }
}

void ecrire(const char* section, const char* key, const char* texte) {
  try {
    RegWritePrivateProfileString(section, key, texte);
  } catch (const std::exception&) {
    // A refused write leaves the previous value; the preference keeps its
    // value for this run, and the user is told it will not be kept.
    Signaler_l_echec(std::string("Le réglage « ") + section + " / " + key + " » n'a pas été enregistré");
  }
}

void ecrire_entier(const char* section, const char* key, std::int32_t v) {
  ecrire(section, key, wutil::IntToStr(v).c_str());
}

std::string trim(const std::string& s) {
  const char* blancs = " \t\r\n";
  std::size_t a = s.find_first_not_of(blancs);
  // A text made only of blanks has no first character to keep and gives an empty string.
  if (a == std::string::npos) return std::string();
  std::size_t b = s.find_last_not_of(blancs);
  return s.substr(a, b - a + 1);
}

bool fichier_existe(const std::string& chemin) {
  if (chemin.empty()) return false;
  DWORD attr = GetFileAttributesA(chemin.c_str());
  // A folder of that name does not count as a file.
  return attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY);
}

std::string chemin_de_l_executable() {
  char buf[1025];
  DWORD n = GetModuleFileNameA(nullptr, buf, sizeof buf);
  // A returned length equal to the buffer size means the path was cut, so no path is given rather
  // than a wrong one.
  if (n == 0 || n >= sizeof buf) return std::string();
  return std::string(buf, n);
}

// The current section's name, cut to its buffer (a section name from the
// string table is not bounded by the table).
void choisir_la_section(const std::string& nom) {
  // One byte is held back for the terminator, so at most 100 bytes of the name are kept.
  const std::size_t n = std::min(nom.size(), sizeof section_ini_courante - 1);
  std::memcpy(section_ini_courante, nom.data(), n);
  section_ini_courante[n] = '\0';
}

}  // namespace

// ---- 2. boolean and number operations -----------------------------------------

bool global_ini_comparaison(const char* section, const char* key, const char* defaut) {
  // Without a key nothing is read or stored; the default text alone decides.
  if (!key || !*key) return std::strcmp(defaut ? defaut : "", "Oui") == 0;
  // A stored answer is read once; an absent one is stored as the default,
  // then read back (a store that refuses the write gives the default).
  const std::string stockee = lire(section, key, "");
  // The comparison is exact: any other stored text, "oui" or "1" included, reads as false.
  if (!stockee.empty()) return stockee == "Oui";
  // Reading therefore has a side effect: the first load fills the store with the defaults, and a
  // later change of a default in the code does not reach users who already have the key.
  ecrire(section, key, defaut);
  return lire(section, key, defaut) == "Oui";
}

bool Global_ini_read_boolean(const char* section, std::int32_t id, const char* defaut) {
  // Goes through global_ini_comparaison, so an absent key gets stored with its default; the
  // overload taking a key text and a bool writes nothing. The temporary text from cle lives until
  // the call has returned.
  return global_ini_comparaison(section, cle(id).c_str(), defaut);
}

bool Global_ini_read_boolean(const char* section, const char* key, bool defaut) {
  if (!key || !*key) return defaut;
  // The default makes the trip as "Oui" or "Non", so that an absent key and a stored one go
  // through the same comparison.
  return lire(section, key, oui_non(defaut)) == "Oui";
}

void Global_ini_write_boolean(const char* section, std::int32_t id, bool value) {
  Global_ini_write_boolean(section, cle(id).c_str(), value);
}

void Global_ini_write_boolean(const char* section, const char* key, bool value) {
  // Without its key text a preference has nowhere to go; the section's
  // default value is never written in its place.
  if (!key || !*key) return;
  ecrire(section, key, oui_non(value));
}

void Global_ini_Write_boolean_preference(std::int32_t id, bool value) {
  // Writes to the preferences section whatever section_ini_courante names at that moment, so it
  // can be called after the loader has moved on to the grid.
  Global_ini_write_boolean(kPreference, cle(id, 1024).c_str(), value);
}

bool ini_comparaison(const char* key, const char* defaut) {
  // Uses the current section, so the answer depends on the last call of choisir_la_section.
  return global_ini_comparaison(section_ini_courante, key, defaut);
}

bool ini_comparaison_index(std::int32_t id, const char* defaut) { return ini_comparaison(cle(id).c_str(), defaut); }

std::int32_t ini_read_longint(const char* key, std::int32_t defaut) {
  if (!key || !*key) return defaut;
  // The default is handed over as text and converted back with the stored values. Unlike
  // ini_comparaison, this reader does not write an absent key.
  std::string texte = lire(section_ini_courante, key, wutil::IntToStr(defaut).c_str(), 255);
  return PChartolongint(texte.c_str());
}

std::int32_t ini_read_longint_index(std::int32_t id, std::int32_t defaut) {
  return ini_read_longint(cle(id).c_str(), defaut);
}

std::int32_t Choix_de_la_palette_des_outils() {
  // C++ keeps the dividend's sign, as the choice expects.
  const std::int32_t choix = trec_pref.Int_Check_palette_flottante % 3;
  // 5 gives 2 and -3 gives 0, both returned as they are; -4 gives -1 and falls through to the
  // repair below.
  if (choix >= 0) return choix;
  // The repaired choice goes both to the store and to trec_pref, so the next call and the next run
  // both find 2.
  ecrire_entier(kPreference, cle(2225).c_str(), 2);
  trec_pref.Int_Check_palette_flottante = 2;
  return 2;
}

std::uint16_t get_private_taille_doc_int(std::int32_t id, std::int32_t defaut) {
  const std::string k = cle(id);
  if (k.empty()) return static_cast<std::uint16_t>(defaut);
  // Only the low 16 bits are kept: 70000 would come back as 4464.
  return static_cast<std::uint16_t>(RegGetPrivateProfileInt(kConfigurerPage, k.c_str(), defaut));
}

void get_dir_derodez_demmarage(char (&buffer)[1025]) {
  const std::string exe = chemin_de_l_executable();
  const std::size_t slash = exe.find_last_of("\\/");
  std::string dossier = slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
  // A folder that does not fit is no folder: a cut path would name another.
  if (dossier.size() >= sizeof buffer) dossier.clear();
  // The extra byte copies the terminator; the test above guarantees that it fits.
  std::memcpy(buffer, dossier.c_str(), dossier.size() + 1);
}

void sauver_l_ini_couleur_de_la_page(COLORREF page, COLORREF exterieur, COLORREF cadre, bool cadre_cache,
                                     std::int32_t index) {
  // Writes the keys that Lecture_section_Config_page reads, in the same form: colours as decimal
  // numbers and the hidden frame as "1" or "0", not "Oui" or "Non". Both routines have to change
  // together.
  ecrire_entier(kConfigurerPage, cle(2070).c_str(), static_cast<std::int32_t>(page));
  ecrire_entier(kConfigurerPage, cle(2198).c_str(), static_cast<std::int32_t>(exterieur));
  ecrire_entier(kConfigurerPage, cle(2197).c_str(), static_cast<std::int32_t>(cadre));
  ecrire(kConfigurerPage, cle(2199).c_str(), cadre_cache ? "1" : "0");
  ecrire_entier(kConfigurerPage, cle(2068).c_str(), index);
}

// ---- 3. recent files, page set-up, line presets, bitmap editors ------------------

std::vector<RecentFileEntry> Lecture_section_Program(std::vector<std::string>* liste) {
  std::vector<RecentFileEntry> entrees;
  for (std::int32_t i = 1; i <= 10; ++i) {
    std::string texte = lire("Program", wutil::IntToStr(i).c_str(), "");
    // The list ends at the first empty key: later numbers are not read.
    if (texte.empty()) break;
    RecentFileEntry e;
    // The entries get the ids 601 to 610 by their key number.
    e.commande = 600 + i;
    std::size_t virgule = texte.find(',');
    // An entry without a comma is only a text: it gets no path and is not added to the list.
    if (virgule == std::string::npos) {
      e.texte = texte;
    } else {
      e.texte = texte.substr(0, virgule);
      // For "Plan, C:\a.quv 3" the text is "Plan", apres is "C:\a.quv 3" and chemin is "C:\a.quv".
      const std::string apres = trim(texte.substr(virgule + 1));
      // Without a space find returns npos, and substr then takes the whole text.
      e.chemin = apres.substr(0, apres.find(' '));
      e.actif = fichier_existe(e.chemin);
      // The list receives everything after the comma, whether or not the file exists, and not just
      // the path.
      if (liste) liste->push_back(apres);
    }
    entrees.push_back(std::move(e));
  }
  return entrees;
}

void Lecture_section_Config_page() {
  Trec_Taille_doc& r = Rec_Taille_doc_partage;
  std::int32_t index = RegGetPrivateProfileInt(kConfigurerPage, cle(2068).c_str(), 2);
  // A stored index no format answers to would read outside the format
  // table: such a value counts as the default, A4.
  if (index < TITD_imprimante || index > TITD_Ecran_supplementaire) index = TITD_A4;
  r.index_radio_taille_page = static_cast<TIndex_Taille_doc>(index);
  // The index has been brought into range just above, which this table access relies on.
  r.taille = table_des_formats[index];
  // Only a stored 1 means portrait; any other number gives landscape. The two flags are set from
  // one value, so exactly one is on.
  const bool portrait = RegGetPrivateProfileInt(kConfigurerPage, cle(2069).c_str(), 1) == 1;
  r.orientation_portrait = long_bool(portrait);
  r.orientation_paysage = long_bool(!portrait);
  auto couleur = [](std::int32_t id, const char* defaut) {
    return static_cast<COLORREF>(PChartolongint(lire(kConfigurerPage, cle(id).c_str(), defaut).c_str()));
  };
  // The colours are decimal texts: 16777215 is 0xFFFFFF, white, and 255 is 0x0000FF, red, since
  // red is in the low byte.
  r.couleur = couleur(2070, "16777215");
  r.couleur_cadre_externe = couleur(2198, "16777215");
  r.cadre_color = couleur(2197, "255");
  r.check_ne_pas_afficher_le_cadre = long_bool(lire(kConfigurerPage, cle(2199).c_str(), "0") == "1");
  // The free sizes are read only for the custom format; with another format the two fields keep
  // their earlier values.
  if (index == TITD_Autre) {
    r.taille_autre_x = get_private_taille_doc_int(2071, 297);
    r.taille_autre_y = get_private_taille_doc_int(2072, 210);
  }
  // Comes last because it works on the record filled above.
  Global_Calculer_taille_ecran(r);
}

void Lecture_section_Epaisseur_ligne() {
  const std::string section = cle(2103);
  const char* s = section.c_str();
  // 9999 marks an absent key: if width 1 is not stored, the whole section is taken as new and
  // written from the presets. A stored width of 9999 would count as absent too.
  const bool enregistrees = RegGetPrivateProfileInt(s, "1", 9999) != 9999;
  for (std::int32_t i = 0; i < 4; ++i) {
    const std::string k = wutil::IntToStr(i + 1);
    const std::string kc = "C" + k;
    if (!enregistrees) {
      // The "*" entry belongs to the section and not to a preset, hence written once, on the first
      // turn.
      if (i == 0) ecrire(s, "*", cle(2144).c_str());
      ecrire_entier(s, k.c_str(), epaisseur_ligne[i]);
      // The colour goes under "C1" to "C4" in hexadecimal, the form Hexvalue reads back below; the
      // width beside it is decimal.
      ecrire(s, kc.c_str(), Hexlongint(static_cast<std::int32_t>(couleur_ligne[i])).c_str());
      continue;
    }
    // The current value is the default, so a single missing key leaves its preset alone.
    epaisseur_ligne[i] = RegGetPrivateProfileInt(s, k.c_str(), epaisseur_ligne[i]);
    const std::int32_t c =
        Hexvalue(lire(s, kc.c_str(), Hexlongint(static_cast<std::int32_t>(couleur_ligne[i])).c_str()).c_str());
    // Only a Windows RGB value is taken: "01000000" keeps the preset's colour.
    if (c >= 0 && c <= 0xFFFFFF) couleur_ligne[i] = static_cast<COLORREF>(c);
  }
}

void Lecture_section_Bitmap() {
  // Emptied first, so that a second load does not list the editors twice.
  editeurs_bitmap.clear();
  std::int32_t nombre = RegGetPrivateProfileInt("Bitmap", "Nb", 0);
  if (nombre > 10) nombre = 10;
  // A missing, zero or negative count stores one default editor, and the loop below then reads it
  // back like any other.
  if (nombre <= 0) {
    ecrire("Bitmap", "Nb", "1");
    ecrire("Bitmap", "1", "PBRUSH.EXE");
    nombre = 1;
  }
  for (std::int32_t i = 1; i <= nombre; ++i) {
    std::string t = lire("Bitmap", wutil::IntToStr(i).c_str(), "", 100);
    // Empty entries are skipped, so the list can be shorter than the stored count and an editor's
    // index need not match its key number.
    if (!t.empty()) editeurs_bitmap.push_back(std::move(t));
  }
}

// ---- 4. the loader ---------------------------------------------------------------

namespace {

void lecture_du_fichier_d_aide() {
  const std::string section = cle(2105);
  std::string texte = lire(section.c_str(), "Help", "~", 255);
  // An empty stored text is replaced by "~", the mark for the program's own folder.
  if (texte.empty()) ecrire(section.c_str(), "Help", "~");
  if (texte.empty() || texte.find('~') != std::string::npos) {
    char dossier[1025];
    get_dir_derodez_demmarage(dossier);
    // The folder already ends with its separator, so none is added here, unlike in the branch
    // below.
    fichier_d_aide = std::string(dossier) + "DERODEZ.HLP";
  } else {
    fichier_d_aide = texte + "\\DERODEZ.HLP";
  }
}

// Old-style registration of the ".quv" extension in the user's WIN.INI.
void enregistrement_de_l_extension() {
  char buf[1025];
  GetProfileStringA("Extensions", "Quv", "", buf, sizeof buf);
  // Written only when the extension has no entry yet, so an association the user already has is
  // left alone. The caret stands for the file name without its extension.
  if (buf[0] == '\0') WriteProfileStringA("Extensions", "Quv", (chemin_de_l_executable() + " ^.quv").c_str());
}

// Strict integer of the current section under the key of id.
std::int32_t entier(std::int32_t id, std::int32_t defaut) {
  const std::string k = cle(id);
  // Without its key text the store is not asked at all and the default stands.
  return k.empty() ? defaut : RegGetPrivateProfileInt(section_ini_courante, k.c_str(), defaut);
}
std::int32_t entier(const char* key, std::int32_t defaut) {
  return RegGetPrivateProfileInt(section_ini_courante, key, defaut);
}

// Gives the stored "Oui" or "Non" as -1 or 0; through global_ini_comparaison, an absent key is
// stored with the default given here.
LongBool booleen(std::int32_t id, const char* defaut) { return long_bool(ini_comparaison_index(id, defaut)); }

void lecture_section_nb_annuler() { trec_pref.int_nombre_d_annuler = entier(2059, 10); }

void lecture_taille_point_control() {
  trec_pref.edit_taille_point_controle = entier(2125, 16);
  // Derived from the size just read, so the two assignments must stay in this order: size 16 gives
  // a distance of 80.
  distance_point_de_controle = trec_pref.edit_taille_point_controle * 5.0;
  trec_pref.edit_pas_de_tesselisation = entier(2206, 2);
  xfile_max = RegGetPrivateProfileInt("xfile", "max", 16);
}

void lecture_de_l_unite_des_coordonnees() {
  const std::int32_t unite = entier(2088, 1);
  // The range test comes before the cast, so the enum never takes a value without a name: 7 gives
  // centimetres. An absent key reads as 1, which is metres.
  unite_affichage = (unite >= TCorrd_Centimetre && unite <= TCorrd_Pourcent) ? static_cast<t_coordonne>(unite)
                                                                               : TCorrd_Centimetre;
}

void lecture_de_la_limite_des_points_de_controle() { trec_pref.int_edit_limiter_les_annuler = entier(2205, 24); }

void lecture_des_bornes_du_zoom() {
  PreferenceRecord& p = trec_pref;
  p.edit_coefficient_minimum_du_zoom = entier("zoom coefficient minimum", 20);
  p.edit_coefficient_maximum_du_zoom = entier("zoom coefficient maximum", 1200);
  // Limits of 5 and 3000 become 10 and 1200. These two corrections stay in memory; the stored
  // values are not touched.
  if (p.edit_coefficient_minimum_du_zoom < 10) p.edit_coefficient_minimum_du_zoom = 10;
  if (p.edit_coefficient_maximum_du_zoom > 1200) p.edit_coefficient_maximum_du_zoom = 1200;
  // Checked after the corrections, on the values that will be used. With 300 and 200 the maximum
  // goes back to 1200, and this time the store is corrected as well.
  if (p.edit_coefficient_maximum_du_zoom < p.edit_coefficient_minimum_du_zoom) {
    p.edit_coefficient_maximum_du_zoom = 1200;
    ecrire_entier(section_ini_courante, "zoom coefficient maximum", 1200);
  }
}

void lecture_du_moteur_de_rendu() {
  PreferenceRecord& p = trec_pref;
  const std::string mode = lire(kZizire15, "Anti-Crenelage", "Oui");
  // At most one of the three flags is set. The default "Oui" matches none of the names, so all
  // three are then 0.
  p.bool_radio_affichage_en_memoire = long_bool(mode == "Alias");
  p.bool_radio_affichage_avec_crenelage = long_bool(mode == "Gdi");
  p.bool_radio_affichage_anti_crenelage = long_bool(mode == "Plus");
}

// The timer-and-display step: from "Minute" to "Incrément du pas des arc de cercle".
void lecture_de_la_minuterie() {
  PreferenceRecord& p = trec_pref;
  p.edit_nombre_minute = entier("Minute", 1);
  p.edit_nombre_seconde = entier("Seconde", 0);
  // Reads from the current section, which must still be the preferences; the rendering mode
  // further down names its own section and does not change the current one.
  lecture_des_bornes_du_zoom();
  p.bool_check_enregistrement_periodique = booleen(2232, "Non");
  p.bool_check_boolean_cloner_les_elements_afin_de_refaire_ou_annuler_la_collection = booleen(2233, "Oui");
  p.bool_check_centrer_la_page_sur_l_espace_de_travail = booleen(2248, "Oui");
  p.indiquer_le_centre_des_elements_survoles = booleen(2249, "Non");
  lecture_du_moteur_de_rendu();
  p.bool_radio_Annuler_les_fonctions_de_selection = booleen(2252, "Non");
  p.bool_check_afficher_la_progression = booleen(2254, "Oui");
  p.bool_check_utilisation_monocoeur = booleen(2255, "Oui");
  p.bool_radio_Affichage_progressif = booleen(2240, "Non");
  p.bool_radio_Affichage_dans_un_cache = booleen(2241, "Oui");
  p.bool_check_ne_pas_changer = booleen(2242, "Non");
  // These three have a key each and are read separately; the defaults switch on only the third.
  p.bool_radio_telle_quelle = booleen(2243, "Non");
  p.bool_radio_pleine_ecran = booleen(2244, "Non");
  p.bool_radio_taille_par_defaut = booleen(2245, "Oui");
  p.bool_check_Afficher_le_symbole_origine = booleen(2246, "Non");
  // Second copy of the flag just read, so it has to follow that line.
  p.symbole_dessin_origine = p.bool_check_Afficher_le_symbole_origine;
  p.bool_check_Afficher_les_fleches_en_couleur = booleen(2265, "Oui");
  p.bool_check_activer_l_option_revenir = booleen(2247, "Oui");
  p.bool_check_afficher_le_centre_des_segments = booleen(2250, "Non");
  p.bool_check_Determiner_le_pas_de_dessin_des_arc_de_cercle = booleen(2251, "Non");
  p.bool_check_utiliser_les_fleches_directionnelles = booleen(2256, "Oui");
  p.bool_check_utiliser_les_pictogrammes_classiques = booleen(2257, "Non");
  p.bool_check_utiliser_les_pictogrammes_modernes = booleen(2258, "Oui");
  p.bool_check_afficher_les_angles = booleen(2260, "Non");
  p.bool_check_cotation_de_bas_en_haut = booleen(2259, "Oui");
  p.bool_check_demander_de_confirmer_les_ecritures = booleen(2335, "Non");
  p.bool_check_afficher_un_quadrillage = booleen(2261, "Non");
  p.bool_check_inverser_le_sens_d_affichage_des_calques = booleen(2262, "Non");
  p.bool_check_activer_les_timers = booleen(2263, "Non");
  p.bool_check_afficher_le_curseur_d_attente = booleen(2264, "Non");
  p.bool_check_poser_des_guides_autour_de_la_page = booleen(2268, "Non");
  p.bool_check_afficher_les_coordonnees_des_groupes = booleen(2283, "Non");
  p.bool_check_afficher_les_pictogrammes_pour_la_4k = booleen(2288, "Non");
  // Converted to a plain bool for code that reads the global and not trec_pref.
  pictogrammes_4k = p.bool_check_afficher_les_pictogrammes_pour_la_4k != 0;
  p.bool_check_afficher_les_bulles_jaunes = booleen(2318, "Oui");
  p.bool_actualiser_les_panneau_pendant_la_lecture = booleen(2319, "Oui");
  p.bool_utiliser_la_touche_majuscule_pendant_le_deplacement_de_la_souris = booleen(2324, "Non");
  p.touche_Webp_avec_de_multiples_extentions = booleen(2452, "Non");
  p.bool_utiliser_le_nom_du_fichier_enregistre_a_l_ouverture = booleen(2453, "Oui");
  p.bool_Options_a_varlen_cochers_par_default = booleen(2325, "Oui");
  p.Quelque_soit_le_nombre_d_elements_in_this_suite = booleen(2329, "Non");
  p.bool_Options_a_zorid_cochers_par_default = booleen(2326, "Oui");
  p.bool_options_sans_divadudidiv_dans_le_panneau_de_controle = booleen(2327, "Oui");
  p.bool_alignement_de_la_palette_moderne_a_droite = booleen(2328, "Non");
  p.int_edit_coefficient_des_regles = entier("Coefficient des règles", 100);
  // Keeps the global in step with the record; both hold the same number after a load.
  coefficient_des_regles = p.int_edit_coefficient_des_regles;
  p.int_edit_divisions_horizontales = entier("Divisions_horizontales", 8);
  p.int_edit_divisions_verticales = entier("Divisions_verticales", 4);
  p.int_edit_Determiner_le_pas_de_dessin_des_arc_de_cercle = entier(2253, 12);
}

// Table of the preferences, in the loader's order.
void lecture_des_preferences() {
  PreferenceRecord& p = trec_pref;
  // Has to come first: the readers below, and the helper routines called from here, look in the
  // current section.
  choisir_la_section(kPreference);
  p.Pt_Ctrl_couleur = booleen(2060, "Oui");
  // The global is a plain bool, while the record keeps -1 or 0.
  point_controle_couleur = p.Pt_Ctrl_couleur != 0;
  p.Degrader_rapide = booleen(2061, "Non");
  lecture_section_nb_annuler();
  lecture_taille_point_control();
  lecture_de_l_unite_des_coordonnees();
  // The variable holds the opposite of the stored switch.
  p.deplacer_en_contour = long_bool(!ini_comparaison_index(2063, "Oui"));
  p.palette_fixe = booleen(2067, "Oui");
  p.bord_bleu = booleen(2086, "Oui");
  p.petit_point_ctrl = booleen(2113, "Oui");
  p.With_rectangle = booleen(2114, "Non");
  p.afficher_index = booleen(2156, "Non");
  p.cadre_de_la_page = booleen(2157, "Oui");
  p.cotation_une_par_une = booleen(2166, "Oui");
  p.selection_facilite = booleen(2169, "Oui");
  p.direction_des_vecteurs = booleen(2170, "Non");
  p.Afficher_les_point_de_controle = booleen(2171, "Oui");
  p.curseur_precis = booleen(2167, "Non");
  p.curseur_facile = booleen(2168, "Oui");
  p.rond_ou_carre = booleen(2202, "Oui");
  // Uses the overload that does not store the default, so an absent key stays absent. The result
  // is 1 or 0 here, not the -1 of a LongBool.
  marqueurs_ronds = Global_ini_read_boolean(kPreference, kCleMarqueursRonds, false) ? 1 : 0;
  p.bool_Enregistrer_la_liste_d_annulation = booleen(2203, "Oui");
  p.bool_limiter_les_annuler = booleen(2204, "Oui");
  lecture_de_la_limite_des_points_de_controle();
  lecture_de_la_minuterie();
  p.bool_afficher_la_boite_a_outils = booleen(2207, "Non");
  p.bool_afficher_les_coordonner = booleen(2209, "Non");
  p.bool_coordonnees_a_gauche = booleen(2210, "Oui");
  p.bool_coordonnees_a_droite = booleen(2211, "Non");
  p.bool_afficher_de_petits_onglets = booleen(2231, "Non");
  p.bool_check_Maintenir_les_donner_dessiner = booleen(2212, "Oui");
  p.bool_sauvegarde_incrementielle = booleen(2213, "Non");
  p.bool_menu_reglage = booleen(2216, "Oui");
  p.bool_afficher_la_previsualisation = booleen(2217, "Oui");
  p.Point_Control_Magnetique = booleen(2194, "Non");
  p.bool_afficher_les_bitmaps_dans_les_menus = booleen(2224, "Oui");
  p.bool_afficher_des_pictogrammes_dans_les_menus = booleen(2223, "Oui");
  // Kept as stored, even out of range; Choix_de_la_palette_des_outils reduces it to 0, 1 or 2 when
  // the choice is needed.
  p.Int_Check_palette_flottante = entier(2225, 2);
  p.bool_afficher_le_site_de_l_auteur = booleen(2228, "Non");
  p.bool_enregistrer_les_images_en_jpeg = booleen(2229, "Oui");
  p.bool_conserver_les_images_sur_le_disque = booleen(2230, "Oui");
  p.bool_attributs_dans_le_menu_popup = booleen(2226, "Non");
  p.bool_pendant_le_survol_de_la_souris = booleen(2214, "Non");
  p.bool_avec_la_touche_majuscule = booleen(2215, "Non");
  p.bool_attirer_les_tenseurs_avec_les_guides = booleen(2330, "Non");
  // The key text 2331 also appears in kOptionsDePage, but there it is read from the page section.
  // The two are separate settings, and changing one leaves the other as it was.
  p.bool_attirer_seulement_les_images_bitmaps_avec_les_guides = booleen(2331, "Non");
  p.bool_attirer_les_bordures_avec_les_guides = booleen(2332, "Non");
  p.bool_tracer_le_centre_du_quadrilatere = booleen(2441, "Oui");
  p.bool_barres_d_icones_activees = booleen(2077, "Oui");
  p.bool_palette_couleurs = booleen(2057, "Non");
  p.bool_regles = booleen(2058, "Oui");
}

void lecture_de_la_grille() {
  GridPreferences& g = grille_ini;
  // From here on the same readers look in the grid section, so a preference read added below this
  // line would search the wrong place.
  choisir_la_section(cle(2106));
  g.grille_visible = booleen(2065, "Non");
  g.actif = booleen(2066, "Non");
  g.isometric = booleen(2142, "Non");
  g.grille_dessus = booleen(2143, "Non");
  g.grille_en_plus = booleen(2200, "Non");
  g.grille_en_ligne = booleen(2172, "Non");
  g.check_sinusoide = booleen(2313, "Non");
  g.check_un_sur_deux = booleen(2314, "Non");
  g.check_Couleur_HLS = booleen(2315, "Non");
  // The steps use the text-based integer reader, which writes nothing: absent keys leave 10 in
  // memory and the store unchanged.
  g.af_pasx = ini_read_longint_index(2091, 10);
  g.af_pasy = ini_read_longint_index(2092, 10);
  g.af_pasz = ini_read_longint_index(2128, 10);
  g.mg_pasx = ini_read_longint_index(2093, 10);
  g.mg_pasy = ini_read_longint_index(2094, 10);
  g.mg_pasz = ini_read_longint_index(2129, 10);
  g.index_unite_active = ini_read_longint_index(2117, 0);
  g.Couleur_de_la_grille = static_cast<COLORREF>(ini_read_longint_index(1031, 13029372));
  // 16776960 is 0xFFFF00, cyan with blue in the high byte, and 8421504 below is 0x808080, a mid
  // grey.
  g.Couleur_de_la_grille_seconde = static_cast<COLORREF>(ini_read_longint_index(1102, 16776960));
  g.Couleur_plus = static_cast<COLORREF>(ini_read_longint_index(1103, 8421504));
  g.quadrillage_fin = booleen(2343, "Non");
}

// One page option: the number of its key text, its default answer, the global that holds it, and
// whether kv_ini_finalization writes it back.
struct OptionDePage {
  std::int32_t id;
  const char* defaut;
  bool* variable;
  bool ecrite_a_la_fin;
};

// Drives both the load and the final save, so a new option needs only a row here and its global.
// The rows 2339 and 2340 are marked false: they are read at start-up but not stored at the end.
const OptionDePage kOptionsDePage[] = {
    {2234, "Non", &afficher_le_nom_des_points, true},
    {2235, "Oui", &afficher_les_points_de_controles, true},
    {2331, "Non", &attirer_seulement_les_bitmaps_avec_guides, true},
    {2336, "Non", &compatibilite_des_fichiers, true},
    {2337, "Non", &sauver_en_bitmap_a_l_enregistrement, true},
    {2339, "Oui", &ouvrir_les_associations, false},
    {2340, "Oui", &fleches_sur_les_points_de_controles, false},
    {2341, "Oui", &organigramme_relier_avec_des_jonctions, true},
};

}  // namespace

void init_profile_string(std::vector<std::string>* liste) {
  lecture_du_fichier_d_aide();
  enregistrement_de_l_extension();
  // The preferences come before the grid, and each of the two selects its own section; the other
  // steps name theirs explicitly and do not depend on the current one.
  lecture_des_preferences();
  lecture_de_la_grille();
  // No menu exists yet: the entries only go to the caller's list. The File
  // menu's recent drawings are the ones the program keeps itself (section
  // "xfile"), with the same ids 601 to 610.
  Lecture_section_Program(liste);
  Lecture_section_Config_page();
  Lecture_section_Epaisseur_ligne();
  Lecture_section_Bitmap();
}

void kv_ini_initialization() {
  // These few values are read with literal key texts and explicit sections, so they do not need
  // choisir_la_section.
  trec_pref.edit_size_of_magnetic_approche = RegGetPrivateProfileInt(kZizire15, "Distance d'approche", 6);
  trec_pref.bool_check_Afficher_les_bulles =
      long_bool(RegGetPrivateProfileInt(kConfigurerPage, "Display approximations bubbles", 0) == 1);
  trec_pref.bool_check_Afficher_les_positions_des_points =
      long_bool(RegGetPrivateProfileInt(kConfigurerPage, "All the positions of the dots controls", 0) == 1);
  // Only a stored 8 turns the crosses on; an absent key or another number leaves them off.
  croix_aux_bouts_ronds = RegGetPrivateProfileInt("Attributs", "Croix d'interdit des fers bouts ronds", 0) == 8;
  // With a null list the recent entries are read but not handed to anyone.
  init_profile_string(nullptr);
  // Reads by key number, so an option missing from the store is written there with its default at
  // the first start.
  for (const OptionDePage& o : kOptionsDePage) *o.variable = Global_ini_read_boolean(kConfigurerPage, o.id, o.defaut);
}

void kv_ini_finalization() {
  // Saves the present value of each marked global, so it must follow kv_ini_initialization; run
  // without it, the start values would replace the user's stored choices.
  for (const OptionDePage& o : kOptionsDePage) {
    if (o.ecrite_a_la_fin) Global_ini_write_boolean(kConfigurerPage, o.id, *o.variable);
  }
}
