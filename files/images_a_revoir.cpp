/*
 * Keeps a list of pictures whose paths are remembered in numbered registry slots, shows them as
 * menu items with thumbnails, and inserts the chosen one in a drawing's active layer.
 * Lecture_des_images_a_revoir empties the list and starts a thread that decodes each slot's
 * picture outside the locks, then appends it under them. The menu command of an item is its
 * position in that list, which is how Retrouver_ces_images finds the entry again. The list and the
 * parallel list of names change together under two locks, taken in the same order everywhere here.
 * The last function stands apart: it writes the Exif lines of the selected picture to a text file
 * and opens it.
 */
#include "files/images_a_revoir.h"

#include <atomic>
#include <cmath>  // lround
#include <thread>

#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "bitmap/targa.h"              // Lire_le_fichier_tga
#include "foundation/echec_signale.h"  // Signaler_l_echec, Message_d_ecriture_echouee
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_fichier_temporaire
#include "foundation/supports.h"       // fichiers_images_a_revoir
#include "foundation/trace_log.h"      // Trace_log
#include "foundation/u_file_select.h"  // Affiche_le_dialogue_d_enregistrement
#include "foundation/uregedit.h"
#include "foundation/wutil_files.h"  // file_existe, file_size
#include "foundation/wutil_menu.h"   // Appendmenu, SetMenuItemBitmaps
#include "framework/associations.h"  // Ouvrir_avec_de_multiple_programme
#include "framework/message_box.h"   // MessageBox_PC
#include "framework/fenetres_du_shell.h"  // Fenetre_cadre
#include "framework/wbase.h"         // TWinbase::Erreur
#include "framework/wmain_services.h"  // Invalidate_les_panneaux
#include "model/calque.h"
#include "model/col_plan.h"
#include "model/twmsg.h"
#include "platform/codecs/gifimage.h"  // TGIFImage
#include "platform/codecs/jpeg.h"      // TJPEGImage
#include "platform/codecs/pngimage.h"  // TNGBitmap
#include "platform/system/paths.h"     // to_linux_path
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/menus.h"
#include "platform/win/win.h"  // GetSystemMetrics
#include "view/services_de_la_fenetre.h"
#include "view/images_commandes.h"  // image_exacte
#include "view/centre_de_controle_state.h"  // centre_de_controle_services
#include "view/unit_menu.h"  // Prevoir_la_taille_du_fichier
#include "files/found_exported_file.h"  // Dialogue_Found_Exported_File_Today
#include "foundation/wmain_state.h"  // interface_sombre
#include "foundation/wutil_fonts.h"  // Get_MakeDefaultCalibri
#include "platform/gdi/gdi.h"
#include "platform/vcl/sysutils.h"  // LowerCase

// Read and changed under verrou_des_images_a_revoir. Entries are shared so that an insertion in
// progress can go on using one after the list has been emptied.
std::vector<std::shared_ptr<T_es_une_image>> liste_des_images_a_revoir;
std::mutex verrou_des_images_a_revoir;
bool images_a_revoir_pretes = false;

namespace {

constexpr const char* kSection = "xfile";
// Given as the default of a registry read: getting it back means that the value is not stored,
// which a plausible default such as 60 could not tell.
constexpr std::int32_t kAbsent = -1224;

// Lower-case extension with its dot, or empty when there is none. A dot in a folder name does not
// count: "C:\a.b\photo" gives an empty string because its last dot comes before the last
// separator, while "C:\a.b\Photo.JPG" gives ".jpg".
std::string extension_de(const std::string& f) {
  const std::string::size_type point = f.rfind('.');
  const std::string::size_type sep = f.find_last_of("\\/");
  if (point == std::string::npos || (sep != std::string::npos && point < sep)) return {};
  return LowerCase(f.substr(point));
}

// Slots are numbered from 1. The buffer holds 1024 characters and the final zero, which bounds the
// length of a remembered path.
std::string lire_slot(std::int32_t n, const char* defaut = "") {
  char v[1025] = {};
  RegGetPrivateProfileString(kSection, ("Memory_" + std::to_string(n)).c_str(), defaut, v, sizeof v);
  return v;
}

// Each reading of the list is one generation: a reader started before the
// last emptying adds nothing to the new list.
std::atomic<std::int32_t> generation{0};
// Guards the vector of threads alone. It is separate from the list's lock, which the readers
// themselves need in order to finish.
std::mutex verrou_des_lecteurs;
// The readers started and not yet waited for; any left at the end are
// waited for then.
struct TLecteurs {
  std::vector<std::thread> fils;
  // Destroying a thread that is still joinable ends the program, hence the joins. This object is
  // defined after the list, its lock and the generation counter, so it is destroyed before them
  // and the last readers still find them alive.
  ~TLecteurs() {
    for (std::thread& t : fils)
      if (t.joinable()) t.join();
  }
};
TLecteurs lecteurs_;
std::vector<std::thread>& lecteurs = lecteurs_.fils;

// The generation is compared under the lock that Lecture_des_images_a_revoir holds while it raises
// the number and empties the list, so an outdated reader cannot slip an entry in between. The name
// is pushed first because the entry is moved away by the second push.
void ajouter_a_la_liste(std::int32_t g, std::shared_ptr<T_es_une_image> e) {
  std::lock_guard<std::mutex> v(verrou_des_images_a_revoir);
  if (g != generation.load()) return;
  std::lock_guard<std::mutex> f(verrou_des_fichiers_images_a_revoir);
  fichiers_images_a_revoir.push_back(e->nom);
  liste_des_images_a_revoir.push_back(std::move(e));
}

// Runs on a reader thread. The generation is looked at before each slot, so an outdated reader
// stops after the picture it is decoding instead of going through all the slots.
void lire_les_images(std::int32_t g) {
  const std::int32_t nombre = Combien_d_image_ont_telle_etait_ouverte();
  for (std::int32_t n = 1; n <= nombre && g == generation.load(); ++n) {
    const std::string f = lire_slot(n);
    if (!Est_une_image_a_revoir(f)) continue;
    // Decoding happens in the constructor, before any lock is taken, so the menu is not held up by
    // a large picture. An entry whose decoding failed is added too, with an empty bitmap that the
    // menu passes over.
    ajouter_a_la_liste(g, std::make_shared<T_es_une_image>(f));
  }
}

}  // namespace

// ---- loading ---------------------------------------------------------------------

bool Charger_une_image(const std::string& fichier, TBitmap& image) {
  // The decoder is chosen by the extension, not by the contents. False is returned for an unknown
  // extension, a decoding failure or a picture without surface; the target may have been modified
  // by then.
  const std::string e = extension_de(fichier);
  try {
    if (e == ".bmp") {
      image.LoadFromFile(fichier);
    } else if (e == ".jpg" || e == ".jpeg") {
      TJPEGImage j;
      j.LoadFromFile(fichier);
      image.Assign(&j);
    } else if (e == ".gif") {
      TGIFImage g;
      g.LoadFromFile(fichier);
      image.Assign(&g);
    } else if (e == ".png") {
      TNGBitmap p;
      p.LoadFromFile(fichier);
      // The PNG reader also reports trouble through this flag, which is tested before the picture
      // is copied to the caller's bitmap.
      if (p.une_erreur_est_soulever) return false;
      image.Assign(&p);
    } else if (e == ".tga") {
      std::string raison;
      if (!Lire_le_fichier_tga(fichier, &image, raison)) return false;
    } else {
      return false;
    }
  } catch (const std::exception&) {
    Signaler_l_echec("Lecture de l'image « " + fichier + " »");
    return false;
  }
  if (image.Width() <= 0 || image.Height() <= 0) return false;
  // Three bytes per pixel is the layout that Faire_la_miniature copies and that the memory
  // estimate counts.
  image.SetPixelFormat(pf24bit);
  return true;
}

// The long side gets the resolution and the other side that resolution times the ratio per
// thousand; the shape comes from the setting, not from the picture's own proportions. With 60 and
// 562, a 1920x1080 picture gives 60x33, since 60 * 562 / 1000 is cut to 33. The source is
// converted to 24 bits as well.
void Faire_la_miniature(TBitmap& image, std::int32_t resolution, std::int32_t ratio, TBitmap& miniature) {
  const std::int32_t W = image.Width(), H = image.Height();
  std::int32_t w = resolution, h = resolution;
  // Sides that differ by less than 6 pixels count as square: 100x105 keeps the full resolution
  // both ways.
  if (std::abs(W - H) >= 6) {
    if (W > H) h = resolution * ratio / 1000;
    else w = resolution * ratio / 1000;
  }
  miniature.SetPixelFormat(pf24bit);
  // A tiny resolution or ratio can bring a side down to 0, so each side is held to at least one
  // pixel.
  miniature.SetSize(std::max(1, w), std::max(1, h));
  image.SetPixelFormat(pf24bit);
  if (W <= 0 || H <= 0) return;
  for (std::int32_t y = 0; y < miniature.Height(); ++y) {
    // Nearest-row sampling without smoothing. As y stays below the thumbnail's height, the source
    // row stays below H: for 33 rows out of 1080, the last one reads row 32 * 1080 / 33 = 1047.
    const auto* source = static_cast<const std::uint8_t*>(image.ScanLine(y * H / miniature.Height()));
    auto* cible = static_cast<std::uint8_t*>(miniature.ScanLine(y));
    for (std::int32_t x = 0; x < miniature.Width(); ++x) {
      const std::int32_t sx = x * W / miniature.Width();
      for (int c = 0; c < 3; ++c) cible[3 * x + c] = source[3 * sx + c];
    }
  }
}

// ---- the entries ------------------------------------------------------------------

T_es_une_image::T_es_une_image(const std::string& un_nom) : nom(un_nom) {
  // A missing file leaves valide unset and both bitmaps null, which is why users of an entry test
  // its bitmap before reading it.
  if (!file_existe(nom)) return;
  valide = true;
  const std::string e = extension_de(nom);
  if (e != ".jpg" && e != ".jpeg" && e != ".gif" && e != ".png" && e != ".tga" && e != ".bmp") return;
  bitmap = std::make_unique<TBitmap>();
  miniature = std::make_unique<TBitmap>();
  if (!Charger_une_image(nom, *bitmap)) {
    // A fresh empty bitmap replaces whatever the failed decoding left, so that Empty() tells the
    // menu to skip this entry.
    bitmap = std::make_unique<TBitmap>();
    Remove_this_file_from_registery(nom);
    return;
  }
  // An estimate: pixels at three bytes each plus the object itself. 1920x1080 counts 6220800 bytes
  // before the object's size.
  occupation_memoire = bitmap->Width() * bitmap->Height() * 3 + std::int32_t(sizeof(TBitmap));
  try {
    Faire_la_miniature(*bitmap, Obtenir_la_resolution(), Obtenir_le_ratio_de_la_miniature(), *miniature);
  } catch (...) {
    TWinbase::Erreur("Une erreur est survenue N°0 Explorer une miniature du fichier \"" + nom + "\"");
    // The full bitmap is kept here while valide becomes false, so the menu shows the item greyed
    // instead of skipping it.
    Remove_this_file_from_registery(nom);
  }
}

T_es_une_image::~T_es_une_image() = default;

// The slot is overwritten, not deleted, so the count and the numbers of the other slots stay
// right. With the prefix in front, the text no longer names the picture, and the existence test of
// the next reading passes over it.
void T_es_une_image::Remove_this_file_from_registery(const std::string& fichier) {
  try {
    const std::int32_t nombre = Combien_d_image_ont_telle_etait_ouverte();
    for (std::int32_t n = 1; n <= nombre; ++n) {
      // The comparison ignores case. The default "?" keeps an absent slot from matching a path.
      if (LowerCase(lire_slot(n, "?")) != LowerCase(fichier)) continue;
      RegWritePrivateProfileString(kSection, ("Memory_" + std::to_string(n)).c_str(),
                                   ("Remove_this_file_" + fichier).c_str());
      break;
    }
  } catch (...) {
    Signaler_l_echec("Retrait de « " + fichier + " » de la liste des images");
  }
  // Outside the try block, so the entry is marked even when the registry could not be changed.
  valide = false;
}

// ---- the settings --------------------------------------------------------------------

std::int32_t Combien_d_image_ont_telle_etait_ouverte() { return RegGetPrivateProfileInt(kSection, "Memory Image Count", 0); }

std::int32_t Obtenir_la_resolution() {
  const std::int32_t r = RegGetPrivateProfileInt(kSection, "Memory Image Resolution", kAbsent);
  if (r == kAbsent) RegWritePrivateProfileString(kSection, "Memory Image Resolution comment", "//Pixel");
  const std::int32_t v = r == kAbsent ? 60 : r;
  // Also true when nothing was stored, which writes the default to the registry where it can be
  // found and edited. Other stored values are returned as they are.
  if (v == 60) RegWritePrivateProfileInt(kSection, "Memory Image Resolution", 60);
  return v;
}

std::int32_t Obtenir_le_ratio_de_la_miniature() {
  const std::int32_t largeur = GetSystemMetrics(SM_CXSCREEN), hauteur = GetSystemMetrics(SM_CYSCREEN);
  // Screen height per thousand of its width: 1920x1080 gives 1080000 / 1920 = 562. The fixed 666
  // serves when the screen size is not available.
  const std::int32_t defaut = largeur > 0 && hauteur > 0 ? hauteur * 1000 / largeur : 666;
  const std::int32_t r = RegGetPrivateProfileInt(kSection, "Memory Image Aspect Ratio", kAbsent);
  if (r == kAbsent) RegWritePrivateProfileString(kSection, "Memory Image Aspect Ratio comment", "//Coefficient pour mille");
  std::int32_t v = r == kAbsent ? defaut : r;
  // A stored value below 32, negative ones included, is raised to 32 and corrected in the
  // registry. At the resolution of 60 that still leaves 60 * 32 / 1000 = 1 pixel for the short
  // side.
  if (v < 32) {
    v = 32;
    RegWritePrivateProfileInt(kSection, "Memory Image Aspect Ratio", 32);
  } else if (v == defaut) {
    RegWritePrivateProfileInt(kSection, "Memory Image Aspect Ratio", v);
  }
  return v;
}

bool Est_une_image_a_revoir(const std::string& fichier) {
  // A cheap test made before any decoding; an empty file is refused here. The extensions below
  // must match those that Charger_une_image can decode.
  if (!file_existe(fichier) || file_size(fichier.c_str()) <= 0) return false;
  const std::string e = extension_de(fichier);
  return e == ".bmp" || e == ".jpg" || e == ".jpeg" || e == ".gif" || e == ".png" || e == ".tga";
}

// ---- the list ------------------------------------------------------------------------

void Lecture_des_images_a_revoir() {
  std::int32_t g = 0;
  {
    std::lock_guard<std::mutex> v(verrou_des_images_a_revoir);
    // Raised inside the lock, together with the emptying of both lists: from here on, entries from
    // earlier readers are refused. The new number is kept in g for the reader started below.
    g = ++generation;
    liste_des_images_a_revoir.clear();
    std::lock_guard<std::mutex> f(verrou_des_fichiers_images_a_revoir);
    fichiers_images_a_revoir.clear();
  }
  // Nothing remembered: no reader to start.
  if (Combien_d_image_ont_telle_etait_ouverte() > 0) {
    std::lock_guard<std::mutex> v(verrou_des_lecteurs);
    lecteurs.emplace_back(lire_les_images, g);
  }
  // Means that the reading has been launched, not that it is over: entries may still be arriving.
  // Attendre_la_lecture_des_images_a_revoir is the call that waits for them.
  images_a_revoir_pretes = true;
  if (TWinbase* cadre = Fenetre_cadre()) cadre->Redraw(-1);
}

void Attendre_la_lecture_des_images_a_revoir() {
  std::vector<std::thread> a_attendre;
  {
    std::lock_guard<std::mutex> v(verrou_des_lecteurs);
    // The threads are taken out under the lock and joined after it is released, so another reading
    // can be started meanwhile. A reader started after this swap is not waited for.
    a_attendre.swap(lecteurs);
  }
  for (std::thread& t : a_attendre)
    if (t.joinable()) t.join();
}

void Initialisation_des_image_a_revoir(HMENU menu) {
  if (Disque_window_services() == nullptr || menu == nullptr) return;
  std::lock_guard<std::mutex> v(verrou_des_images_a_revoir);
  for (std::size_t i = 0; i < liste_des_images_a_revoir.size(); ++i) {
    const T_es_une_image& e = *liste_des_images_a_revoir[i];
    // Skipped entries still use up their index, so the visible numbers can have gaps. The third
    // entry stays "3" with command kCmdImageARevoir + 2 even when the second is skipped.
    if (e.bitmap == nullptr || e.bitmap->Empty()) continue;
    // The file is looked for again each time the menu is filled, since it may have disappeared
    // after it was decoded.
    const UINT drapeaux = e.valide && file_existe(e.nom) ? MF_STRING : MF_STRING | MF_GRAYED;
    const std::string texte = std::to_string(i + 1) + " " + e.nom;
    wutil::Appendmenu(menu, drapeaux, UINT_PTR(kCmdImageARevoir + std::int32_t(i)), texte.c_str());
    HBITMAP m = e.miniature != nullptr ? e.miniature->Handle() : nullptr;
    // One picture serves for both the checked and the unchecked state. Its handle still belongs to
    // the entry's thumbnail.
    wutil::SetMenuItemBitmaps(menu, UINT(kCmdImageARevoir + std::int32_t(i)), MF_BYCOMMAND, m, m);
  }
}

namespace {

// Width in pixels of `t` in the font `f` on `dc`.
int largeur_du_texte(HDC dc, HFONT f, const std::string& t) {
  const HGDIOBJ avant = SelectObject(dc, f);
  SIZE s{};
  GetTextExtentPoint32A(dc, t.c_str(), int(t.size()), &s);
  // The former font is put back so that the caller can delete f, which must not be selected in a
  // device context at that moment.
  SelectObject(dc, avant);
  return s.cx;
}

// The inserted image described in the control centre: its size and name (or
// its memory use when the line is too narrow) in the file-size line, and
// its path, or its folder when the path is too long, at the bottom.
void Decrire_dans_le_centre_de_controle(const T_es_une_image& e) {
  const HWND w = centre_de_controle_services.fenetre ? centre_de_controle_services.fenetre() : nullptr;
  if (w == nullptr || e.bitmap == nullptr) return;
  RECT c{};
  GetClientRect(w, &c);
  const std::string::size_type s = e.nom.find_last_of("\\/");
  const std::string nom_seul = s == std::string::npos ? e.nom : e.nom.substr(s + 1);
  const std::string dossier = s == std::string::npos ? std::string() : e.nom.substr(0, s + 1);
  const std::string T =
      std::to_string(e.bitmap->Width()) + "x" + std::to_string(e.bitmap->Height()) + " \"" + nom_seul + "\"";
  HDC dc = GetDC(w);
  HFONT grande = Get_MakeDefaultCalibri(44, false);
  // The label "Ouvrir = " shares the line with the text, so both widths are measured in the large
  // font before choosing between the name and the memory wording.
  const bool tient = largeur_du_texte(dc, grande, T) + largeur_du_texte(dc, grande, "Ouvrir = ") + 242 < c.right;
  DeleteObject(grande);
  Prevoir_la_taille_du_fichier(TPEV_Ouvrir, e.occupation_memoire, tient ? T : std::string("Occupation mémoire"));
  HFONT f = Get_MakeDefaultCalibri(24, false);
  std::string chemin;
  // Tried in order: the whole path, then the folder, each with 20 pixels to spare. Failing both,
  // the whole path is drawn if its first 20 characters fit, and may then run past the right edge;
  // in a narrower window nothing is drawn.
  if (largeur_du_texte(dc, f, e.nom) + 20 < c.right)
    chemin = e.nom;
  else if (!dossier.empty() && largeur_du_texte(dc, f, dossier) + 20 < c.right)
    chemin = dossier;
  else if (largeur_du_texte(dc, f, e.nom.substr(0, 20)) < c.right)
    chemin = e.nom;
  if (!chemin.empty()) {
    const HGDIOBJ avant = SelectObject(dc, f);
    const int fond = SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, interface_sombre ? RGB(249, 117, 96) : RGB(0, 0, 255));
    TextOutA(dc, 13, c.bottom - 24, chemin.c_str(), int(chemin.size()));
    SetBkMode(dc, fond);
    SelectObject(dc, avant);
  }
  DeleteObject(f);
  ReleaseDC(w, dc);
}

}  // namespace

// The index is the zero-based position in the list, that is, the menu command less
// kCmdImageARevoir. The lock is held just long enough to check the index and share the entry, so
// the drawing and logging below do not block a reader.
void Retrouver_ces_images(twmsg& msg, std::int32_t index) {
  std::shared_ptr<T_es_une_image> e;
  {
    std::lock_guard<std::mutex> v(verrou_des_images_a_revoir);
    if (index < 0 || std::size_t(index) >= liste_des_images_a_revoir.size()) return;
    e = liste_des_images_a_revoir[std::size_t(index)];
  }
  try {
    TCalque* calque = msg.col_dessin != nullptr ? msg.col_dessin->Get_calque_actif() : nullptr;
    if (calque == nullptr || e->bitmap == nullptr || e->bitmap->Width() <= 0) return;
    auto copie = std::make_unique<TBitmap>();
    // The shape receives its own bitmap object, handed over by release() below, so the list entry
    // keeps its picture for further insertions.
    copie->Assign(e->bitmap.get());
    const std::int32_t W = e->bitmap->Width(), H = e->bitmap->Height();
    // The width is fixed at 5000 drawing units and the height follows the picture's proportions.
    // For 1920x1080 this is 2812.5, which the default rounding takes to the even 2812, so the
    // shape spans 1000,1000 to 6000,3812.
    const std::int32_t hauteur = std::int32_t(std::nearbyint(5000.0 * H / W));
    auto* f = new Tforme_TBitMap(1000, 1000, 1000 + 5000, 1000 + hauteur, copie.release(), 0, "", 20, "arial", 0,
                                 e->nom);
    calque->metalist::insert(f);
    calque->Ajoute_index_dernier();
    Invalidate_les_panneaux();
    if (Disque_window_services() != nullptr) {
      Disque_window_services()->Redraw(-1);
      if (Disque_window_services()->Poignee() != nullptr) UpdateWindow(Disque_window_services()->Poignee());
    }
    // Has its own try block because the picture is already in the drawing: a log failure is
    // reported, and the undo text and the counter below are still handled.
    try {
      Trace_log("Importer", e->nom);
    } catch (...) {
      Signaler_l_echec("Le journal d'usage n'a pas été complété");
    }
    // Shown at once, even with the usage log off.
    if (Dialogue_Found_Exported_File_Today != nullptr && Dialogue_Found_Exported_File_Today->hwindow != nullptr)
      Dialogue_Found_Exported_File_Today->Actualiser_la_liste();
    const std::string::size_type s = e->nom.find_last_of("\\/");
    msg.col_dessin->Annul_Action_avec_une_chaine(s == std::string::npos ? e->nom : e->nom.substr(s + 1),
                                                  TK_Afficher_le_temps);
    RegWritePrivateProfileInt(kSection, "Memory Image Open", RegGetPrivateProfileInt(kSection, "Memory Image Open", 0) + 1);
  } catch (...) {
    Signaler_l_echec("Insertion de l'image « " + e->nom + " »");
  }
  Decrire_dans_le_centre_de_controle(*e);
}

// Does nothing unless the last selected shape is a picture that carries Exif lines.
void Enregistrer_les_informations_exif(twmsg& msg) {
  TCalque* calque = msg.col_dessin != nullptr ? msg.col_dessin->Get_calque_actif() : nullptr;
  if (calque == nullptr) return;
  Tforme_TBitMap* b = image_exacte(msg.col_dessin->last_selection());
  if (b == nullptr) return;
  if (b->propriete_exif == nullptr || b->propriete_exif->Count() == 0) return;
  std::string texte;
  for (int i = 0; i < b->propriete_exif->Count(); ++i) texte += b->propriete_exif->Strings(i) + "\r\n";
  if (texte.empty()) return;
  // Holds the proposed pattern going in and the chosen path coming out, hence the full size with
  // room for the final zero.
  char nom[kTailleNomEnregistrement + 1] = "*.txt";
  const HWND fenetre = Disque_window_services() != nullptr ? Disque_window_services()->Poignee() : nullptr;
  // The filter is a list of zero-separated pairs that must end with two zeros: the one written
  // last and the one the literal adds itself.
  if (!Affiche_le_dialogue_d_enregistrement(fenetre, nom, nullptr, "Fichiers texte *.txt\0*.txt\0", "txt",
                                            "Enregistrer les informations Exif"))
    return;
  texte += "\r\n";
  // Beside the file and renamed over it: a failure keeps the previous file,
  // opens nothing and names the file and the system's reason.
  if (std::string cause; !Ecrire_par_un_fichier_temporaire(nom, texte.data(), std::int64_t(texte.size()), &cause)) {
    MessageBox_PC(fenetre, Message_d_ecriture_echouee(nom, cause).c_str(), MB_OK | MB_ICONERROR);
    return;
  }
  Ouvrir_avec_de_multiple_programme(fenetre, ".txt", nom, -1, -1);
}
