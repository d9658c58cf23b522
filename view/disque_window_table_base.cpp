// The drawing window's commands on the one selected picture (its web page,
// its reload from the JPEG file, its outside programs), a second instance,
// the hand-over to the companion program, the lone-point marker, the
// current typography, the move-bar switch, the selection-by-colour pop-up
// and the menu-bar switch.
#include "view/disque_window_table_base.h"

#include <cstdint>
#include <string>
#include <vector>
#include <typeinfo>  // the exact class of a picture

#include "bitmap/forme_bitmap.h"            // Tforme_TBitMap
#include "foundation/wutil_menu.h"  // Appendmenu: pictures on large screens
#include "foundation/echappements.h"        // echapper_xml
#include "foundation/echec_signale.h"       // Signaler_l_echec, Message_d_ecriture_echouee
#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_fichier_temporaire
#include "foundation/kv_ini.h"              // ouvrir_les_associations
#include "foundation/marqueurs.h"           // style_point_seul
#include "foundation/u_date.h"              // FGet_Date_heure
#include "foundation/u_two_trans.h"         // progress_services, TStringList_Unique
#include "foundation/uregedit.h"            // RegGetPrivateProfileInt, RegWritePrivateProfileString
#include "foundation/wutil_files.h"         // file_existe, Generer_un_nom_de_fichier_temporaire
#include "foundation/wutil_gradient.h"      // Creer_un_bitmap
#include "framework/associations.h"         // Open_fichier_avec_extension, Ouvrir_avec_de_multiple_programme
#include "framework/message_box.h"       // MessageBox_PC
#include "framework/fenetres_du_shell.h"    // Redessiner_les_regles, Fenetre_cadre_handle, Creer_le_menu_principal
#include "model/calque.h"                   // TCalque
#include "model/col_plan.h"                 // tcol_plan
#include "platform/codecs/jpeg.h"           // TJPEGImage
#include "platform/gdi/gdi.h"               // DeleteObject: the pop-up's colour marks
#include "platform/system/handles.h"     // CloseHandle
#include "platform/system/companion_recorder.h"  // Lance_Zez
#include "platform/system/paths.h"          // GetModuleFileNameA, to_linux_path
#include "platform/system/process.h"        // platform::start_program
#include "platform/win/menus.h"             // pop-up menus
#include "platform/win/win.h"               // GetCursorPos
#include "view/barre_de_la_console.h"       // the console bar of the hand-over
#include "view/disque_window.h"
#include "view/disque_window_etage.h"   // Tcommande_du_second_etage
#include "view/typographie_courante.h"      // Choisir_la_typographie_courante
#include "view/numeros_des_commandes.h"  // kCmd...

namespace {

using W = TDisque_window;

constexpr std::uint16_t kAideNouvelleInstance = 110;
constexpr std::uint16_t kAideCompagnon = 132;
constexpr std::int32_t kUndoRelireLImage = 1839;  // "Relire l'image"

// The first selected element of the active layer when it is a picture
// (exactly that class) whose file exists.
Tforme_TBitMap* image_selectionnee(W& w) {
  TCalque* c = w.calque_actif();
  if (c == nullptr || c->count_sel() == 0) return nullptr;
  TForme* f = c->formindex(0);
  if (f == nullptr || typeid(*f) != typeid(Tforme_TBitMap)) return nullptr;
  auto* image = static_cast<Tforme_TBitMap*>(f);
  return file_existe(image->nom_de_l_image) ? image : nullptr;
}

// The move-bar switch: -1 until read from the settings.
int barres_lues = -1;

}  // namespace

std::string Page_html_d_une_image(const std::string& image, const std::string& date, const TStringList_Unique* exif) {
  const std::string t = "\t", q = "\"";
  const std::string nom = echapper_xml(image);
  std::string p;
  auto ligne = [&p](const std::string& l) { p += l + "\r\n"; };
  ligne("<HTML>");
  ligne("<HEAD>");
  ligne("<TITLE>" + nom + "</TITLE>");
  ligne("<meta date=" + q + echapper_xml(date) + q + ">");
  ligne("<meta generator=" + q + "Zorid Rozo 7" + q + ">");
  ligne("<meta filename=" + q + nom + q + ">");
  ligne("</HEAD>");
  ligne("<BODY>");
  ligne("<TABLE>");
  ligne(t + "<TR>");
  ligne(t + t + "<TD><IMG Src=" + q + nom + q + " width=" + q + "640" + q + " title=" + q + nom + q + "></TD>");
  if (exif != nullptr && exif->Count() > 0) {
    ligne(t + t + "<TD Width=" + q + "32" + q + "><TD>");
    ligne(t + t + "<PRE>");
    for (int i = 0; i < exif->Count(); ++i) ligne(t + t + t + echapper_xml(exif->Strings(i)));
    ligne(t + t + "</PRE>");
    ligne(t + t + "</TD></TD>");
  }
  ligne(t + "</TR>");
  ligne("</TABLE>");
  ligne("</BODY>");
  ligne("</HTML>");
  return p;
}

bool Style_de_point_seul_de_la_commande(std::int32_t id, std::int32_t& style) {
  switch (id) {
    case kCmdPointEnCroix: style = 0; return true;
    case kCmdPointEnCroix + 1: style = 2; return true;
    case kCmdPointEnCroix + 2: style = 1; return true;
    default: return false;
  }
}

namespace {

// 11: a web page showing the picture with its EXIF lines. The page goes to
// the temporary folder, never beside the picture: the picture's path comes
// from a drawing, and a drawing never chooses where the program writes.
void page_html(W& w, std::int32_t) {
  Tforme_TBitMap* image = image_selectionnee(w);
  if (image == nullptr) return;
  const std::string page = Generer_un_nom_de_fichier_temporaire(".htm");
  if (page.empty()) {
    MessageBox_PC(w.hwindow, "La page de l'image n'a pu être créée dans le dossier temporaire.", MB_OK | MB_ICONERROR);
    return;
  }
  const std::string texte = Page_html_d_une_image(image->nom_de_l_image, FGet_Date_heure(),
                                                  image->Exif_detected() ? image->propriete_exif.get() : nullptr);
  std::string cause;
  if (!Ecrire_par_un_fichier_temporaire(page, texte.data(), std::int64_t(texte.size()), &cause)) {
    MessageBox_PC(w.hwindow, Message_d_ecriture_echouee(page, cause).c_str(), MB_OK | MB_ICONERROR);
    return;
  }
  if (ouvrir_les_associations) Open_fichier_avec_extension(w.hwindow, ".htm", page);
}

// 12: the picture read again from its JPEG file.
void relire_l_image(W& w, std::int32_t) {
  Tforme_TBitMap* image = image_selectionnee(w);
  if (image == nullptr) return;
  const std::string& nom = image->nom_de_l_image;
  if (!a_l_extension(nom, ".jpg")) return;
  try {
    TJPEGImage jpeg;
    jpeg.LoadFromFile(nom);
    image->BitMap->Assign(&jpeg);
  } catch (...) {
    Signaler_l_echec("Relire l'image " + nom);
    return;
  }
  w.Redraw(kUndoRelireLImage);
}

// 13: the picture's file offered to the programs that open JPEG pictures.
void ouvrir_l_image(W& w, std::int32_t) {
  Tforme_TBitMap* image = image_selectionnee(w);
  if (image == nullptr || !ouvrir_les_associations) return;
  Ouvrir_avec_de_multiple_programme(w.hwindow, ".jpg", image->nom_de_l_image, image->BitMap->Width(),
                                    image->BitMap->Height());
}

// 102: the program started again, as a second instance with its own window.
void nouvelle_instance(W& w, std::int32_t) {
  if (w.is_aide_context(kAideNouvelleInstance)) return;
  char programme[4096] = {};
  GetModuleFileNameA(nullptr, programme, sizeof programme);
  HANDLE p = platform::start_program("open", programme, {"-offsef"});
  if (p == nullptr) {
    MessageBox_PC(w.hwindow, ("Une nouvelle instance n'a pu être lancée : " + std::string(programme)).c_str(),
                  MB_OK | MB_ICONERROR);
    return;
  }
  CloseHandle(p);
}

// 129: the system's settings program. Not found or not started, the
// status line says why.
void panneau_de_configuration(W&, std::int32_t) {
  HANDLE p = platform::start_program(nullptr, "CONTROL.EXE", {});
  if (p == nullptr) {
    const auto journal = platform::launch_log();
    const std::string cause = journal.empty() || journal.back().reason.empty() ? "cause inconnue" : journal.back().reason;
    Afficher_un_echec("Le panneau de configuration n'a pu \u00eatre lanc\u00e9 : " + cause);
    return;
  }
  CloseHandle(p);
}

// 109: every element of every layer handed to the companion program, the
// console's bar following the elements.
void vers_le_compagnon(W& w, std::int32_t) {
  if (w.is_aide_context(kAideCompagnon)) return;
  tcol_plan* d = w.wmsg.col_dessin;
  if (d == nullptr) return;
  const std::int32_t n = d->Compte_tout(false);
  // Shown from 1 to the element count, hidden however the hand-over ends.
  Barre_de_la_console barre(n > 0 ? n : 1, 1);
  if (n == 0) return;
  Lance_Zez();
  // Every layer hands its elements over (a group forwards to its members).
  std::int32_t fait = 0;
  for (std::int32_t i = 0; i < d->compte_tout_les_plans(); ++i)
    if (TCalque* c = d->calque(i)) c->file_derodez([&] { barre.avancer(++fait); });
}

// 9494..9496: how a path of one node shows; the chosen item checked.
void forme_du_point_seul(W& w, std::int32_t id) {
  std::int32_t style = 0;
  if (!Style_de_point_seul_de_la_commande(id, style)) return;
  style_point_seul = style;
  if (w.un_menu != nullptr)
    for (std::int32_t i = kCmdPointEnCroix; i <= kCmdPointEnCroix + 2; ++i)
      CheckMenuItem(w.un_menu, UINT(i), MF_BYCOMMAND | (i == id ? MF_CHECKED : MF_UNCHECKED));
  w.Invalidate();
}

void typographie(W& w, std::int32_t) { Choisir_la_typographie_courante(w); }

// 10266: the move bars shown or hidden, kept for the next start.
void barres_de_deplacement(W&, std::int32_t) {
  const bool visibles = !Barres_de_deplacement_visibles();
  barres_lues = visibles ? 1 : 0;
  Redessiner_les_regles();
  RegWritePrivateProfileString("Count", "Barre de déplacement visible", visibles ? "1" : "0");
}

// 10267: the selection by colour. The pop-up is the window's own for the
// time it is shown: the window's menu handle stays the menu bar's, whose
// check marks the other commands set.
void selection_par_couleur(W& w, std::int32_t) {
  struct Article {
    std::int32_t id;
    const char* texte;
    COLORREF couleur;
  };
  static const Article kCouleurs[] = {
      {10268, "Sélectionner le Rouge", RGB(255, 0, 0)},   {10269, "Sélectionner le Vert", RGB(0, 255, 0)},
      {10270, "Sélectionner le Bleu", RGB(0, 0, 255)},    {10271, "Sélectionner le Jaune", RGB(255, 255, 0)},
      {10272, "Sélectionner le Cyan", RGB(0, 255, 255)},  {10273, "Sélectionner le Rose", RGB(249, 117, 96)},
      {10274, "Sélectionner le Magenta", RGB(128, 0, 0)},
  };
  HMENU m = CreatePopupMenu();
  std::vector<HBITMAP> carres;
  for (const Article& a : kCouleurs) {
    wutil::Appendmenu(m, MF_STRING, UINT_PTR(a.id), a.texte);
    // The menus' colour mark: a glowing disc of the colour on white.
    HBITMAP b = Creer_un_bitmap(a.couleur);
    carres.push_back(b);
    wutil::SetMenuItemBitmaps(m, UINT(a.id), MF_BYCOMMAND, b, b);
  }
  wutil::Appendmenu(m, MF_STRING, 10319, "Sélectionner le Noir");
  wutil::Appendmenu(m, MF_STRING, 10320, "Sélectionner le Blanc");
  wutil::Appendmenu(m, MF_STRING, 10321, "La couleur sélectionnée");
  wutil::Appendmenu(m, MF_STRING, 10322, "La couleur de bordure sélectionnée");
  POINT p{0, 0};
  GetCursorPos(&p);
  w.un_point_menu_popup = TPoint{p.x, p.y};
  TrackPopupMenu(m, 0, p.x, p.y, 0, w.hwindow, nullptr);
  DestroyMenu(m);
  for (HBITMAP b : carres) DeleteObject(b);
}

// 10334: the main frame's menu bar taken away or put back.
void afficher_le_menu(W& w, std::int32_t) {
  if (w.un_menu != nullptr) {
    HMENU m = w.un_menu;
    w.un_menu = nullptr;
    SetMenu(Fenetre_cadre_handle(), nullptr);
    DestroyMenu(m);
    return;
  }
  w.un_menu = Creer_le_menu_principal();
  SetMenu(Fenetre_cadre_handle(), w.un_menu);
}

constexpr Tcommande_du_second_etage kCommandes[] = {
    {kCmdPageHtml, kCmdPageHtml, page_html},
    {kCmdRelireLImage, kCmdRelireLImage, relire_l_image},                    // "Relire l'image"
    {kCmdOuvrirLImage, kCmdOuvrirLImage, ouvrir_l_image},                    // "Ouvrir l'image"
    {kCmdNouvelleInstance, kCmdNouvelleInstance, nouvelle_instance},         // "Nouvelle instance..."
    {kCmdCompagnon, kCmdCompagnon, vers_le_compagnon},
    {kCmdPanneauDeConfiguration, kCmdPanneauDeConfiguration, panneau_de_configuration},  // "Panneau de Configuration..."
    {kCmdPointEnCroix, kCmdPointEnCroix + 2, forme_du_point_seul},           // "Afficher un point en forme de ..."
    {kCmdTypographie, kCmdTypographie, typographie},                         // "Choisir une typographie..."
    {kCmdBarresDeDeplacement, kCmdBarresDeDeplacement, barres_de_deplacement},  // "Afficher les barres de déplacements"
    {kCmdSelectionParCouleur, kCmdSelectionParCouleur, selection_par_couleur},  // "Sélection par couleur"
    {kCmdAfficherLeMenu, kCmdAfficherLeMenu, afficher_le_menu},              // "Afficher le menu"
};

}  // namespace

bool Barres_de_deplacement_visibles() {
  if (barres_lues < 0) barres_lues = RegGetPrivateProfileInt("Count", "Barre de déplacement visible", 0) != 0 ? 1 : 0;
  return barres_lues == 1;
}

std::span<const Tcommande_du_second_etage> Commandes_restantes_de_la_base() { return kCommandes; }
