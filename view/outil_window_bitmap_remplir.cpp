// The paint tool window's fill action: the kind the strip chooses, the
// remembered fill and its repetition, the texture menu and the pattern
// picture.
#include <exception>
#include <string>

#include "bitmap/forme_bitmap.h"       // Tforme_TBitMap
#include "bitmap/menu_texture.h"       // GLobal_Afficher_menu_popup_texture
#include "bitmap/winbitmap.h"          // Ajouter_le_menu_des_pictogramme, Rechercher_le_bitmap_correspondant
#include "foundation/table_des_chaines.h"  // Texte_de_la_chaine
#include "foundation/u_fast_bitmap.h"  // TFastBitmap
#include "foundation/uregedit.h"       // "Couleurs identiques"
#include "foundation/wutil_files.h"    // file_existe
#include "framework/brosses_courantes.h"  // brosse_courante
#include "framework/status_line.h"     // Unit_status
#include "platform/gdi/gdi.h"          // ExtFloodFill
#include "platform/vcl/classes.h"      // TStringList
#include "platform/vcl/graphics.h"     // TBitmap
#include "platform/win/menus.h"
#include "platform/win/win.h"
#include "view/disque_window.h"
#include "view/outil_window_bitmap.h"

namespace {
constexpr std::uint16_t kCouleursIdentiques = 8391;
}

// The flags are tested in order and the first one set decides. False means the choice is
// incomplete: parallel with no direction, or a texture whose file is not found. The outputs must
// then be ignored, since genre may already hold TDR_Texture. A texture index out of range is no
// failure: it falls through to the last two cases.
bool TOutilWindowBitmap::Genre_de_remplissage(TDR_Floodfill& genre, std::string& texture) const {
  texture.clear();
  if (circle_selected) {
    genre = TDR_Circulaire;
  } else if (parallele_selected) {
    if (parallele_incliner)
      genre = TDR_Inclinaison;
    else if (parallele_vertical_selected)
      genre = TDR_vertical;
    else if (parallele_horizontal_selected)
      genre = TDR_Horizontal;
    else
      return false;
  } else if (rainbow_selected) {
    genre = TDR_Rainbow;
  } else if (gradian_selected) {
    genre = TDR_Gradian;
  } else if (opacite_selected) {
    genre = TDR_Opacity;
  } else if (texture_selected && index_nom_texture >= 0 && index_nom_texture < Les_noms_de_fichier_de_texture->Count()) {
    genre = TDR_Texture;
    const std::string f = Les_noms_de_fichier_de_texture->Strings(index_nom_texture);
    // The listed file is used if it exists. Otherwise the name is cut at its first "_mini" and
    // given a .bmp ending: a missing bois_mini.jpg leads to bois.bmp.
    if (file_existe(f)) {
      texture = f;
    } else if (const auto p = f.find("_mini"); p != std::string::npos && file_existe(f.substr(0, p) + ".bmp")) {
      texture = f.substr(0, p) + ".bmp";
    } else {
      return false;
    }
  } else if (bool_filled_instantaner) {
    genre = TDR_Graphique;
  } else {
    genre = TDR_Simple;  // the plain fill
  }
  return true;
}

void TOutilWindowBitmap::Action_de_remplissage(std::int32_t x, std::int32_t y, std::uint32_t couleur,
                                               Tforme_TBitMap* image, bool memoriser) {
  if (image == nullptr || !image->BitMap) return;
  // The seed is in bitmap pixels. It is kept with its colour before anything can fail, so that
  // Redo_flood_fill_les_oies can replay the same fill with other settings.
  point_de_depart_memoriser = TPoint{x, y};
  couleur_de_depart_memoriser = couleur;
  memory_affecter = true;
  Invalidate();
  // The snapshot must precede any change to the pixels. A replay passes false: it has just
  // restored this snapshot, which has to stay the picture before the fill.
  if (memoriser) une_image_rapide_memoriser->Assign(image->BitMap.get());
  Actualiser_l_etat_de_la_peinture();
  TDR_Floodfill genre = TDR_Simple;
  std::string texture;
  if (!Genre_de_remplissage(genre, texture)) {
    my_FloodFill.reset();
    return;
  }
  if (genre != TDR_Simple) {
    // The old fill is released before the new one is built, so the two never coexist, and an
    // exception in the constructor leaves the pointer empty.
    my_FloodFill.reset();
    try {
      my_FloodFill = std::make_unique<TFloodFill>(disque != nullptr ? disque->hwindow : nullptr, image, x, y, genre,
                                                  couleur, couleur_courante(), seconde_couleur(), angle_inclinaison,
                                                  tolerance, bool_filled_instantaner,
                                                  texture.empty() ? nullptr : texture.c_str(), false);
    } catch (const std::exception& e) {
      Unit_status::Show_a_message_court(std::string("Remplissage interrompu : ") + e.what(), kStatusRouge, -1);
    }
    return;
  }
  // The plain fill: the surface of the seed's colour in the current colour.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ ancien = SelectObject(dc, image->BitMap->Handle());
  const COLORREF sous = GetPixel(dc, x, y) & 0xFFFFFF;
  COLORREF c = couleur_courante();
  // Filling a surface with its own colour would show nothing, so another is derived from it and
  // becomes the current brush colour. Black gives 0x555554; 0x555555 gives 0 - 1, masked to
  // 0xFFFFFF.
  if (sous == c) {
    c = ((sous ^ 0x555555) - 1) & 0xFFFFFF;
    brosse_courante.lbColor = c;
    Unit_status::Show_a_message_court(Texte_de_la_chaine(kCouleursIdentiques), kStatusNoir, -1);
    RegWritePrivateProfileInt("Zizire N°15", "Couleurs identiques",
                              RegGetPrivateProfileInt("Zizire N°15", "Couleurs identiques", 0) + 1);
  }
  HBRUSH b = CreateSolidBrush(c);
  HGDIOBJ ancienne = SelectObject(dc, b);
  // FLOODFILLSURFACE spreads from the seed over adjoining pixels of exactly the colour sous;
  // tolerance plays no part in this branch.
  ExtFloodFill(dc, x, y, sous, FLOODFILLSURFACE);
  SelectObject(dc, ancienne);
  DeleteObject(b);
  SelectObject(dc, ancien);
  DeleteDC(dc);
}

void TOutilWindowBitmap::Redo_flood_fill_les_oies() {
  if (!memory_affecter) return;
  // A tolerance of 130 becomes 100. This happens even when no picture is remembered, in which case
  // the method stops after the repaint request.
  tolerance = std::clamp(tolerance, 0, 100);
  Invalidate();
  if (!memoriser_selected) return;
  // The kept region goes (its blocks to the queues' reserve, for the fill
  // that follows); an emptied block list under a queue that still counts
  // its points would look like a region to the control centre's sliders.
  if (my_FloodFill) my_FloodFill->collection_point.reset();
  Tforme_TBitMap* f = Image_selectionnee();
  // The snapshot goes back first, so that the new fill starts from the unfilled picture and not
  // from the previous result.
  if (f != nullptr && une_image_rapide_memoriser->abitmap != nullptr && !une_image_rapide_memoriser->abitmap->Empty()) {
    f->BitMap->Assign(une_image_rapide_memoriser->abitmap);
    Action_de_remplissage(point_de_depart_memoriser.x, point_de_depart_memoriser.y, couleur_de_depart_memoriser, f,
                          false);
  }
  Effacer_le_contour_du_pinceau();
}

void TOutilWindowBitmap::Afficher_menu_popup_texture() {
  std::string courant;
  if (index_nom_texture >= 0 && index_nom_texture < Les_noms_de_fichier_de_texture->Count()) {
    courant = Les_noms_de_fichier_de_texture->Strings(index_nom_texture);
    // Folder and last extension are removed: C:\textures\bois.v2.bmp gives bois.v2. With no valid
    // index the name stays empty.
    const auto s = courant.find_last_of("\\/");
    if (s != std::string::npos) courant = courant.substr(s + 1);
    const auto p = courant.rfind('.');
    if (p != std::string::npos) courant = courant.substr(0, p);
  }
  GLobal_Afficher_menu_popup_texture(hwindow, Les_noms_de_fichier_de_texture.get(), courant);
}

void TOutilWindowBitmap::Selection_d_un_bitmap(std::int32_t id) {
  // The old picture is dropped before the search, so an identifier that matches nothing leaves no
  // picture selected.
  etat_de_la_peinture.un_graphique.reset();
  std::unique_ptr<TBitmap> image;
  std::string nom, chemin;
  if (Rechercher_le_bitmap_correspondant(id, image, nom, chemin)) etat_de_la_peinture.un_graphique = std::move(image);
}

void TOutilWindowBitmap::Mouse_Right(TMessage&) {
  if (Outil_Dessin != TOD_remplissage) return;
  Ouvrir_le_menu(Ajouter_le_menu_des_pictogramme(nullptr, true));
}
