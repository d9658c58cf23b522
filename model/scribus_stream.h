#pragma once
// The Scribus document stream: a colour pass registers every colour under a
// name, the colour list is written, then the shapes write their page
// objects naming their colours through the list.

#include <cstdint>  // int32_t, uint32_t
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/streams.h"  // TFileStream

enum TScribus_Passage : std::int32_t { TScribus_passage_color = 0, TScribus_passage_graphics = 1 };

struct TScribus_Color {
  std::uint32_t color = 0;  // Windows RGB
  std::string nom;          // its name in the Scribus file
};

class T_Col_Named;

class TStream_scribus : public TFileStream {
 public:
  // Creates the file (raising the platform's creation error) and reads the
  // named colours ("ansicoul.txt"; none when it cannot be read).
  explicit TStream_scribus(const std::string& file_name);
  ~TStream_scribus() override;

  std::unique_ptr<T_Col_Named> col_color;  // the program's named colours; may be empty
  std::vector<TScribus_Color> col_inventorier;
  TScribus_Passage passage = TScribus_passage_color;
  // Set by the element being written when the window leaves its body
  // unfilled: its closed outlines get no fill colour.
  bool sans_remplissage = false;
  // The document's name, shown while it is written; its folder takes the
  // pictures. The file written at first unless told otherwise.
  std::string save_name_of_sauvegarde;
  std::int32_t count_the_number_of_image_save = 1;

  void Ecrire(const std::string& text);  // UTF-8 (Scribus files are UTF-8)
  // Registers the colour once: under the file-safe name of its nearest
  // named colour when that name is still free, else as "Hexa_RRGGBB".
  void Ajouter_cette_couleur(std::uint32_t colour);
  // One COLOR element a registered colour, its CMYK text computed with
  // black and white exchanged.
  void Exporter_la_liste_des_couleurs();
  // The registered name; nothing when the colour is not registered.
  void Exporter_le_nom_de_cette_couleur(std::uint32_t colour);
  void Obtenir_le_nom_de_cette_couleur(std::uint32_t colour, std::string& text) const;
};

// The name converters of the colour names: every blank made "_"; the
// first character dropped (the "#" of an HTML colour text).
void Remplacer_les_blancs_par_des_underscores(std::string& text);
void SUPPR_caractere_hexa(std::string& text);

// A page object's number: four decimals with a point, whatever the
// separator in use ("200.0000").
std::string Scribus_nombre(double valeur);
// The Scribus dash kind (PLINEART) of a line style: 1 solid, 2 dashed,
// 3 dotted, 4 dash-dot, 5 dash-dot-dot; the program's styles 1-4 and their
// dash styles 101-104 map onto 2-5.
std::int32_t Scribus_style_de_trait(std::int32_t style_line);
