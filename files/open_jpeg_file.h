#pragma once
// The JPEG folder browser "Ouvrir un fichier jpeg": a window over the whole
// monitor under the mouse that walks the folders of a drive and shows the
// images of a folder one at a time (folder names on the left, the image on
// the right, a bar of commands at the top: drive, up one folder, copy,
// slide show, EXIF), with two round-ended scroll columns, a help mark and
// a close button. Also reading an image upright from its EXIF orientation.
// User-interface thread only.

#include <cstdint>  // int32_t
#include <memory>
#include <string>
#include <vector>

#include "framework/wbase.h"  // Twindow
#include "view/numeros_des_commandes.h"  // kCmd...

class TBitmap;
class TOpen_jpeg_file;

// Reads an image file (".jpg"/".jpeg" but not ".pp3", ".png", ".gif",
// ".bmp") turned upright by its EXIF orientation; nullptr when the file
// does not exist (an unreadable one gives an empty bitmap).
std::unique_ptr<TBitmap> lire_un_jpeg_orienter(const std::string& chemin);

// One clickable entry: a folder name, an image's full path or a button.
class TUne_entry {
 public:
  virtual ~TUne_entry() = default;
  std::string nom;
  RECT coordonner{0, 0, 0, 0};
  bool selected = false;
};

class TUne_image : public TUne_entry {
 public:
  explicit TUne_image(const std::string& chemin) { nom = chemin; }
  // Draws the image in the area (L, T, R, B) with the left margin `a`.
  void affiche(HDC dc, const RECT& zone, std::int32_t a, const RECT& client, bool ctrl);
};

class TUne_action : public TUne_entry {
 public:
  virtual void action(HWND fenetre, TOpen_jpeg_file& navigateur);  // "Copier"
  virtual void paint(HDC dc);
};
class TUne_action_animer : public TUne_action {
 public:
  void action(HWND fenetre, TOpen_jpeg_file& navigateur) override;
};
class TUne_action_racine : public TUne_action {
 public:
  void action(HWND fenetre, TOpen_jpeg_file& navigateur) override;  // the drive menu
  void paint(HDC) override {}
};
class TUne_action_exif : public TUne_action {
 public:
  void action(HWND fenetre, TOpen_jpeg_file& navigateur) override;
  void paint(HDC dc) override;
};
class TUne_action_revenir : public TUne_action {
 public:
  void paint(HDC dc) override;
};

// A vertical scroll column with round ends.
class TAssenceur {
 public:
  std::int32_t position = 0;
  std::int32_t maximum = 0;
  RECT cadre{0, 0, 0, 0};
  // The end buttons step the position; true when one was hit.
  bool clic(POINT p);
  void afficher(HDC dc);
};

class TOpen_jpeg_file : public Twindow {
 public:
  explicit TOpen_jpeg_file(TWinbase* owner);
  ~TOpen_jpeg_file() override;

  // The folder shown, as this system's path: at first the user's documents
  // folder; a drive button shows the drive's folder.
  std::string repertoire_courant;
  RECT arect_close{0, 0, 0, 0};
  bool bool_sur_close = false;
  std::vector<std::unique_ptr<TUne_entry>> une_liste_directory;
  std::vector<std::unique_ptr<TUne_image>> une_liste_image_files;
  std::vector<std::unique_ptr<TUne_action>> une_liste_action;
  TAssenceur assenceur_image, assenceur_dossier;
  bool rozo_a_scroller = false;
  SIZE Sizetext_now{0, 0};
  bool deja_cliquer = false, deja_dossier = false;
  bool is_timer_actif = false;
  RECT moniteur{0, 0, 0, 0};  // the monitor covered, screen coordinates

  // Re-reads the current folder into the folder and image lists.
  void Remplir_la_liste();
  // The counter text "Un dossier de 1/12 images"; empty without images.
  std::string Texte_du_compteur() const;
  // Moves the image column by `pas`, clamped to 0..maximum.
  void Deplacer_l_image(std::int32_t pas);
  // The ".." button: up one folder ("c:\Photos" -> "c:\").
  void Remonter();

  std::string GetClassName() override { return "Ouvrir un fichier jpeg"; }
  DWORD Getstyle() override;
  void Setupwindow() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMCHAR(TMessage& msg) override;
  void WMKeyDown(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMMousemove(TMessage& msg) override;
  void WMLBUTTONUP(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void wmclose(TMessage& msg) override;  // the window goes, and the object with it

 private:
  std::int32_t largeur_des_dossiers_ = 0;  // widest right edge of the folder entries
  RECT decale(const RECT& r) const;        // a folder rectangle as drawn
  void deplacer_la_colonne(TAssenceur& a, std::int32_t y);
  void rafraichir(bool tout_de_suite);
};

// The open browser, nullptr while there is none.
extern TOpen_jpeg_file* Open_jpeg_file;
// The EXIF display of every browser.
extern bool afficher_les_exif;
// Opens a browser on the default folder (the control centre's command 118).
void Ouvrir_le_navigateur_jpeg(TWinbase* owner);
// The browser's command in the drawing window's menus: the drawing window
// answers 118 with the insertion of image files, so the browser has an id
// of its own there.
