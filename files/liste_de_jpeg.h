#pragma once
// The drive image list "Liste d'images": a floating list of the image files
// found on a drive or USB key, one row per file with its name, size and a
// bar proportional to the largest file, then totals and the drive's free
// and total space. Hovering a row shows that image in the thumbnail
// preview window; JPEG files are decoded in the background, one worker per
// file, the first time their row is hovered. It can animate through the
// images, sort by file name or full path and copy itself as text or as a
// picture. User-interface thread only, but for the decoding workers, which
// touch only their own item until their completion runs on that thread.

#include <cstdint>  // int32_t
#include <memory>
#include <string>
#include <vector>

#include "framework/wbase.h"  // Twindow

class T_Un_nom;
class TBitmap;

class Tliste_de_jpeg : public Twindow {
 public:
  // Hidden until its creator fills and shows it; `titre` "Liste d'images".
  Tliste_de_jpeg(TWinbase* owner, const char* titre);
  ~Tliste_de_jpeg() override;

  std::vector<std::unique_ptr<T_Un_nom>> list_de_jpeg;      // the files shown, in order
  std::vector<std::unique_ptr<T_Un_nom>> liste_des_erreurs;  // files that failed
  std::vector<std::unique_ptr<T_Un_nom>> liste_image;        // files whose bitmaps are known
  std::int32_t decalage_vertical = 0;
  bool timer = false;
  std::int32_t count = 0;
  POINT ptFirst{0, 0}, ptSecond{0, 0};
  std::string fichier_montre;  // the file the thumbnail window shows
  std::int32_t fils_en_cours = 0;  // decoding workers not yet done

  // Appends a file (its size read) and, while the list is short, sorts it.
  void Ajouter(const std::string& chemin);
  void Trier();
  bool Est_une_erreur(const std::string& chemin) const;
  // Shows a bitmap in the thumbnail preview window; true when shown.
  bool Afficher_cette_image_a_visualiser(TBitmap* bitmap, T_Un_nom& item);
  // Starts the decoding worker of an item (once).
  void Lire_en_arriere_plan(T_Un_nom& item, bool forcer_l_affichage);
  // The text of a size: "12.34 Mo", "512.00 Ko".
  static std::string Texte_de_la_taille(double octets);
  // Paints the whole list into a device context of that size.
  void Paint_bitmap(HDC dc, std::int32_t largeur, std::int32_t hauteur);

  std::string GetClassName() override { return "Zorid liste d'image"; }
  DWORD Getstyle() override;
  void Paint(HDC dc, PAINTSTRUCT& ps) override;
  void WMMousemove(TMessage& msg) override;
  void WMMOUSEWHEEL(TMessage& msg) override;
  // A two-finger pan: the offset follows (current x - start x) div 8.
  void WMGESTURE(TMessage& msg) override;
  void WMKeyDown(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMLBUTTONDOWN(TMessage& msg) override;
  void WMCOMMAND(TMessage& msg) override;
  void WMSYSCOMMAND(TMessage& msg) override;
  void WMtimer(TMessage& msg) override;

 private:
  void Menu();
  std::int32_t ligne_sous(std::int32_t y) const;
};

// The drive image list, created hidden by the drawing window; nullptr
// while there is none.
extern Tliste_de_jpeg* liste_de_jpeg;
// "Preview" / "Display only Filename" and "Sort by Filename" ("Oui"/"Non").
extern bool afficher_seulement_les_noms;
extern bool trier_par_nom_de_fichier;
// The explorer is listing files (rows not begun are green then).
extern bool listage_en_cours;
