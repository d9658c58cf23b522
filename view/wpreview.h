#pragma once
// The document preview windows: a small floating window that shows a
// drawing file without opening it. Native drawings (".ato") are read into a
// drawing of the window's own and drawn scaled to it; PostScript files
// written by the program or by the Cairo library are drawn on a coloured
// ground. Every drawing read stays in the window's cache, by file name, so
// that files already seen show at once. A pop-up menu inserts its picture,
// writes it as BMP, opens, locates, exports the file as PDF or shows it in
// an outside image editor. User-interface thread only.

#include <cstdint>  // int32_t
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/cached_window.h"  // TMoving_Paint_Capture
#include "model/col_plan.h"            // tcol_plan
#include "view/wproche.h"              // TMontrer

class TBitmap;

// One drawing read, with its picture at the window's size.
class Tpreview_filename {
 public:
  Tpreview_filename() = default;
  ~Tpreview_filename();
  Tpreview_filename(const Tpreview_filename&) = delete;
  Tpreview_filename& operator=(const Tpreview_filename&) = delete;

  std::unique_ptr<tcol_plan> une_previsualisation;
  std::string nom_de_fichier;  // the key, compared exactly
  HBITMAP image = nullptr;     // owned
  bool bool_noir_ou_blanc = false;
  COLORREF color_page = 0;
  COLORREF color_cadre = 0;
  T2DPOINT taille_de_ce_document{0, 0};
};

class TWPreview_base : public TMoving_Paint_Capture {
 public:
  explicit TWPreview_base(TWinbase* owner);

  double coefficient_du_zoom = 1.0;
  TRect maxi_plane{0, 0, 0, 0};
  bool load_ok = false;
  bool kb_mouchetage = false;           // "Preview" / "Damier transparent"
  tcol_plan* une_previsualisation = nullptr;  // the drawing shown, its cache entry's
  std::string pc_nom_du_fichier_ouvert;
  T2DPOINT private_coordonner_de_la_page{0, 0};
  std::vector<std::unique_ptr<Tpreview_filename>> fichier_deja_lue;
  std::unique_ptr<TBitmap> mon_bitmap_cachette_copier;
  std::int32_t lectures = 0;            // drawings read from their files

  void Lecture_de_ce_fichier(const std::string& fichier);
  void Refaire_le_bitmap();
  void Liberer_l_allocation_du_fichier();
  void Ajustement_de_la_fenetre();
  Tpreview_filename* Entree(const std::string& fichier) const;
  // Twips per pixel of a drawing whose extent is `e`, in a client `largeur` wide.
  static std::int32_t Echelle(const TRect& e, std::int32_t largeur, double zoom);

  std::string GetClassName() override { return "Zorid-Prévisualisaton"; }
  DWORD Getexstyle() override;
  bool Cache_Paint(HDC dc) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void wmsize(TMessage& msg) override;
  void wmmove(TMessage& msg) override;

 private:
  void Menu();
  void Enregistrer_la_position();
};

// The drawing window's preview of recent files, previous files and
// cupboard items.
class TWPreview : public TWPreview_base {
 public:
  explicit TWPreview(TWinbase* owner);
  ~TWPreview() override;
  DWORD Getstyle() override;
};

// The usage-log window's own preview: at its saved place, 320 x 320.
class TWPreview_For_Trace_Log : public TWPreview_base {
 public:
  explicit TWPreview_For_Trace_Log(TWinbase* owner);
  DWORD Getstyle() override;
  void Setupwindow() override;
};

// The drawing window's preview, nullptr while there is none.
extern TWPreview* WPreview_window;

// An existing ".ps" or ".ato" file shown in the drawing window's preview
// (made when needed); any other path only repaints the preview.
void Preview_String_file(const std::string& fichier);
// Opens the file in the chosen outside editor at that zoom. A window that
// shows a picture of its own (the thumbnail preview) hands that picture over,
// written as a temporary BMP in the data folder; otherwise a drawing is
// first drawn into a picture of that zoom (100: 15 twips per pixel) written
// there too, and any other file is handed over itself. The editor is the
// registered program (GIMP 2.10's own program when it is there, else the
// registered GIMP), else the desktop's, through the hook below.
void Montrer_in_Gimp_in_hires(HWND fenetre, const std::string& fichier, double zoom, TMontrer editeur);
// The outside editors' questions to the higher folders, installed by the
// thumbnail preview (files/preview_miniature.cpp) when it is made: the
// picture a window shows (nullptr for a window that shows none), and the
// desktop's program standing for an editor started on a file (true when
// started). Unset: the file itself is handed over, and only a registered
// program is started.
struct TEditeurs_exterieurs {
  std::function<TBitmap*(HWND fenetre)> image_de_la_fenetre;
  std::function<bool(TMontrer editeur, const std::string& fichier)> lancer_sur_le_bureau;
};
extern TEditeurs_exterieurs editeurs_exterieurs;
// Writes the drawing file as PDF (in the data folder's "pdf") and opens it.
void Montrer_et_exporter_en_Pdf(const std::string& fichier);
