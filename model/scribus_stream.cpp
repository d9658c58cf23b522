/*
 * Gives the colours of a document their names and writes them into a Scribus file.
 * Ajouter_cette_couleur fills col_inventorier; the COLOR elements are written from that list, and
 * later lookups search it by colour value. Colours must therefore be registered before the list is
 * written, since one added afterwards has no COLOR element.
 */
#include "model/scribus_stream.h"

#include "foundation/unity.h"   // Convertir_cette_couleur_en_cmjn_Hexa
#include "foundation/wutil.h"   // Real_to_pchar_format
#include "framework/lec_color.h"  // T_Col_Named
#include "model/vml_writers.h"       // DLL_Remplace_accent_par_des_lettre, TcolorRef_to_text_html

TStream_scribus::TStream_scribus(const std::string& file_name)
    : TFileStream(file_name, fmCreate), col_color(std::make_unique<T_Col_Named>()),
      save_name_of_sauvegarde(file_name) {
  // An unreadable colour file leaves the list empty, and Ajouter_cette_couleur then falls back on
  // the Hexa_ names.
  if (!col_color->Lecture_fichier_couleur(colour_names_path())) col_color->Clear();
}

// Defined here because the header only forward-declares T_Col_Named, and unique_ptr needs the full
// type to delete it.
TStream_scribus::~TStream_scribus() = default;

void TStream_scribus::Ecrire(const std::string& text) { WriteBuffer(text.data(), std::int64_t(text.size())); }

void TStream_scribus::Ajouter_cette_couleur(std::uint32_t colour) {
  for (const auto& c : col_inventorier)
    if (c.color == colour) return;
  T_color_name* nearest = nullptr;
  if (col_color && col_color->Count() > 0 && col_color->Recherche_couleur_plus_proche(colour, nearest) && nearest) {
    std::string name = DLL_Remplace_accent_par_des_lettre(nearest->name);
    Remplacer_les_blancs_par_des_underscores(name);
    bool taken = false;
    // Two colours can share a nearest name: the first registered keeps it, the second falls
    // through to its hexadecimal name.
    for (const auto& c : col_inventorier) taken = taken || c.nom == name;
    if (!taken) {
      col_inventorier.push_back({colour, name});
      return;
    }
  }
  std::string html;
  TcolorRef_to_text_html(colour, html);
  SUPPR_caractere_hexa(html);
  col_inventorier.push_back({colour, "Hexa_" + html});
}

void Remplacer_les_blancs_par_des_underscores(std::string& text) {
  for (char& ch : text)
    if (ch == ' ') ch = '_';
}

void SUPPR_caractere_hexa(std::string& text) {
  if (!text.empty()) text.erase(0, 1);
}

void TStream_scribus::Obtenir_le_nom_de_cette_couleur(std::uint32_t colour, std::string& text) const {
  for (const auto& c : col_inventorier)
    if (c.color == colour) {
      text = c.nom;
      return;
    }
}

void TStream_scribus::Exporter_le_nom_de_cette_couleur(std::uint32_t colour) {
  std::string name;
  Obtenir_le_nom_de_cette_couleur(colour, name);
  Ecrire(name);
}

void TStream_scribus::Exporter_la_liste_des_couleurs() {
  for (const auto& c : col_inventorier) {
    const std::uint32_t v = c.color & 0xFFFFFF;
    // Only the low 24 bits count: 0x000000 is converted as 0xFFFFFF and the reverse, while
    // 0x0000FF passes unchanged.
    const std::uint32_t swapped = v == 0 ? 0xFFFFFF : v == 0xFFFFFF ? 0 : v;
    char cmyk[32] = {};
    Convertir_cette_couleur_en_cmjn_Hexa(swapped, cmyk);
    Ecrire("<COLOR NAME=\"" + c.nom + "\" CMYK=\"#" + cmyk + "\" Spot=\"0\" Register=\"0\"/>\r\n");
  }
}

std::string Scribus_nombre(double valeur) {
  char buffer[160];
  std::string t = Real_to_pchar_format(valeur, buffer, 2, 4);
  for (char& ch : t)
    if (ch == ',') ch = '.';
  return t;
}

std::int32_t Scribus_style_de_trait(std::int32_t style_line) {
  switch (style_line) {
    case 1: case 102: return 2;
    case 2: case 101: return 3;
    case 3: case 103: return 4;
    case 4: case 104: return 5;
    default: return 1;
  }
}
