// HPGL reading into a layer: every pen-down run becomes an open path.
//
// A deliberately small scanner: only "PA", "PD" and "PU" count (upper case),
// numbers are gathered only with the pen down, a pair ends at "," or ";",
// and coordinates are twips as written (no scaling, y not turned over).
// The program's own HPGL export writes each run as "PU" x,y ";PD" x,y ...,
// which this reads back point for point.

#include <algorithm>  // clamp

#include "foundation/wutil.h"  // Is_Car_numerique
#include "model/calque.h"
#include "model/tforme_dessin.h"
#include "platform/vcl/exceptions.h"  // EConvertError
#include "platform/vcl/sysutils.h"    // TryStrToInt

void TCalque::Lecture_d_un_fichier_hpgl(const std::string& text, std::int32_t& count) {
  count = 0;
  Ds_Oublier_le_chemin();
  bool stylo_baisse = false, x_d_abord = true;
  std::string tx, ty;
  std::int32_t X = 0, Y = 0;

  auto vider = [&] {
    tx.clear();
    ty.clear();
  };
  // Both texts whole decimal integers; any other number text ends the
  // reading (the paths added so far stay).
  auto convertir = [&]() -> bool {
    if (tx.empty() || ty.empty()) {
      vider();
      return false;
    }
    int a = 0, b = 0;
    const bool bon_x = TryStrToInt(tx, a), bon_y = TryStrToInt(ty, b);
    const std::string fautif = bon_x ? ty : tx;
    vider();
    if (!bon_x || !bon_y) throw EConvertError("Coordonnée HPGL illisible : \"" + fautif + "\"");
    // Kept within +-5e8 twips, as every imported position.
    X = std::clamp(a, -500000000, 500000000);
    Y = std::clamp(b, -500000000, 500000000);
    return true;
  };
  auto placer = [&] {
    if (!Ds_chemin()) return;
    Ds_Add_ce_chemin();
    Ds_Oublier_le_chemin();
    ++count;
  };
  auto ajouter_point = [&] {
    if (!Ds_chemin()) {
      Ds_Start_path(X, Y);
    } else {
      Ds_Add_relative_ligne(X, Y, false);
      Ds_Add_name_l_element("ligne");
    }
  };

  if (text.size() <= 1) return;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i], p = text[i - 1];
    if (stylo_baisse && Is_Car_numerique(c)) {
      (x_d_abord ? tx : ty) += c;
    } else if (c == ',') {
      if (stylo_baisse) {
        x_d_abord = !x_d_abord;
        if (x_d_abord && convertir()) ajouter_point();
      }
    } else if (c == ';') {
      if (p == 'U') {
        placer();
        vider();
      } else if (stylo_baisse && convertir()) {
        ajouter_point();
      }
    }
    if (p == 'P') {
      if (c == 'A' || c == 'D') {
        x_d_abord = true;
        stylo_baisse = true;
      } else if (c == 'U') {
        vider();
        x_d_abord = true;
        stylo_baisse = false;
        placer();
      }
    }
  }
}
