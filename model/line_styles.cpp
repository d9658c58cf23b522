// haide, the sample pictures. Index:
//   1. the sample shape and its built-in gradients
//   2. line-style, line-preset and gradient-preset pictures
//   3. stored gradients: the settings and "gradian.grd"

#include "model/line_styles.h"

#include <algorithm>  // min, max, clamp
#include <cstdio>     // fprintf: problems of the preset file
#include <fstream>    // "gradian.grd"
#include <set>        // problems already reported

#include "foundation/relation.h"       // _10mm_to_log_pouce
#include "foundation/uregedit.h"       // settings store
#include "foundation/wutil_files.h"    // get_exe_path, file_existe
#include "foundation/ligne_courante.h"      // ligne_courante, line_contain, extract_integer
#include "model/font_ob2.h"            // ligneNode, polyNode, elementlist
#include "model/tforme_dessin.h"        // the path shape that paints the pictures
#include "platform/gdi/gdi.h"
#include "platform/system/paths.h"   // to_linux_path: the file's path is in Windows spelling
#include "platform/win/resources.h"    // LoadBitmapA, register_bitmap_painter

// ---- 1. the sample shape ------------------------------------------------------------

Tforme_echantillon::Tforme_echantillon() : elements(new elementlist), col_degra(new T_Col_point_couleur) {}

Tforme_echantillon::~Tforme_echantillon() {
  delete elements;
  delete col_degra;
}

void Tforme_echantillon::calcul() {
  if (elements->count() == 0) {
    rect = TRect{x, y, x, y};
    return;
  }
  std::int32_t l = INT32_MAX, t = INT32_MAX, r = INT32_MIN, b = INT32_MIN;
  for (std::int32_t i = 0; i < elements->count(); ++i) {
    auto* p = dynamic_cast<TDPoint*>(elements->at(i));
    if (p == nullptr) continue;
    l = std::min(l, p->x);
    t = std::min(t, p->y);
    r = std::max(r, p->x);
    b = std::max(b, p->y);
  }
  rect = TRect{x + l, y + t, x + r, y + b};
}

namespace {

// The shapes own the built-in gradients: the sample takes the stops a path
// shape gets from the same preset.
void appliquer_le_predefini(Tforme_echantillon& shape, void (TForme::*preset)()) {
  Tforme_dessin forme(0, 0);
  (forme.*preset)();
  shape.col_degra->Clear();
  if (forme.col_degra)
    for (std::int32_t i = 0; i < forme.col_degra->Count(); ++i)
      if (T_index_color* s = forme.col_degra->stop(i)) shape.col_degra->Add(s->Clone());
  shape.degrader.degrader = Tforme_echantillon::degra_parallele;
  shape.degrader.angle = 90;
}

}  // namespace

void Tforme_echantillon::set_degrader_noir_et_blanc() { appliquer_le_predefini(*this, &TForme::set_degrader_noir_et_blanc); }
void Tforme_echantillon::set_degrader_cup_of_java() { appliquer_le_predefini(*this, &TForme::set_degrader_cup_of_java); }
void Tforme_echantillon::set_degrader_sky_of_venus() { appliquer_le_predefini(*this, &TForme::set_degrader_sky_of_venus); }
void Tforme_echantillon::set_degrader_filet_gris() { appliquer_le_predefini(*this, &TForme::set_degrader_filet_gris); }
void Tforme_echantillon::set_degrader_french_flag() { appliquer_le_predefini(*this, &TForme::set_degrader_french_flag); }
void Tforme_echantillon::set_degrader_altern_fine() { appliquer_le_predefini(*this, &TForme::set_degrader_altern_fine); }
void Tforme_echantillon::set_degrader_zebra_africa() { appliquer_le_predefini(*this, &TForme::set_degrader_zebra_africa); }
void Tforme_echantillon::set_degra_soft_purple() { appliquer_le_predefini(*this, &TForme::set_degra_soft_purple); }
void Tforme_echantillon::set_degra_light_ray() { appliquer_le_predefini(*this, &TForme::set_degra_light_ray); }
void Tforme_echantillon::set_degra_futur_ecologiste() { appliquer_le_predefini(*this, &TForme::set_degra_futur_ecologiste); }

// The picture is what a path shape of the drawing paints with the sample's
// nodes, stops and gradient: the menus show a preset as the shapes it is
// applied to show it.
void Tforme_echantillon::paint(HDC dc, const TRect& clip) {
  Tforme_dessin forme(x, y);
  for (std::int32_t i = 0; i < elements->count(); ++i) {
    auto* p = dynamic_cast<TDPoint*>(elements->at(i));
    if (p == nullptr) continue;
    if (dynamic_cast<polyNode*>(p) != nullptr)
      forme.elements->add_poly();
    else
      forme.elements->add_ligne(p->x, p->y);
  }
  forme.epaisseur = epaisseur;
  forme.couleur_pinceau = couleur_pinceau;
  forme.degrader.degrader = degrader.degrader == degra_parallele ? ::degra_parallele : ::degra_nul;
  forme.degrader.pas = degrader.pas;
  forme.degrader.angle = degrader.angle;
  forme.col_degra.reset(col_degra->clone());
  forme.rec_ombre.activer = false;
  forme.rec_relief.activer = false;
  forme.rec_lumiere.activer = 0;
  forme.rec_gradian.activer = 0;
  forme.calcul();
  TRect zone = clip;
  forme.paint(dc, &zone);
}

Tforme_echantillon* Create_forme_dessin_rectangle_sized(std::int32_t w, std::int32_t h, bool closed, bool thin) {
  auto* shape = new Tforme_echantillon;
  shape->elements->insert(new ligneNode(w, 0));
  shape->elements->insert(new ligneNode(w, h));
  shape->elements->insert(new ligneNode(0, h));
  shape->elements->insert(new ligneNode(0, 0));
  if (closed) shape->elements->insert(new polyNode(0, 0));
  shape->epaisseur = 0;
  shape->degrader.degrader = Tforme_echantillon::degra_parallele;
  shape->degrader.pas = thin ? 1 : _10mm_to_log_pouce(10);
  shape->degrader.angle = 90;
  shape->ombre = shape->relief = shape->lumiere = shape->gradian = false;
  shape->calcul();
  return shape;
}

Tforme_echantillon* get_forme_dessin_rectangle_128x18() { return Create_forme_dessin_rectangle_sized(190, 18, true, true); }

// ---- 2. pictures ------------------------------------------------------------------------

std::array<HBITMAP, 15> bitmaps_style_ligne{};
std::array<Tcouleur_trait, 10> couleurs_traits{};
std::array<HBITMAP, 10> bitmaps_traits{};
std::array<HBITMAP, 10> bitmaps_degrades_predefinis{};
metalist* liste_images_gradians = nullptr;

const std::array<const char*, 15> noms_bitmaps_style_ligne = {
    "BM_SOLID", "BM_DASH", "BM_DOT", "BM_DASH_DOT", "BM_DASH_DOT_DOT",
    "BN_SOLID", "BN_DASH", "BN_DOT", "BN_DASH_DOT", "BN_DASH_DOT_DOT",
    "BP_SOLID", "BP_DASH", "BP_DOT", "BP_DASH_DOT", "BP_DASH_DOT_DOT"};
std::array<HBITMAP, 5> bitmaps_sequences_de_motifs{};
const std::array<const char*, 5> noms_bitmaps_sequences_de_motifs = {"BS_SEQUENCE_1", "BS_SEQUENCE_2", "BS_SEQUENCE_3",
                                                                     "BS_SEQUENCE_4", "BS_SEQUENCE_5"};

namespace {

// A white picture of the screen's format with a memory context selected on
// it; `draw` paints into the context.
template <class Draw>
HBITMAP make_picture(std::int32_t w, std::int32_t h, Draw draw) {
  HDC screen = GetDC(nullptr);
  HBITMAP picture = CreateCompatibleBitmap(screen, w, h);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  if (picture == nullptr || dc == nullptr) {
    if (picture != nullptr) DeleteObject(picture);
    if (dc != nullptr) DeleteDC(dc);
    return nullptr;
  }
  HGDIOBJ old = SelectObject(dc, picture);
  RECT all{0, 0, w, h};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  draw(dc);
  SelectObject(dc, old);
  DeleteDC(dc);
  return picture;
}

HBITMAP paint_sample(Tforme_echantillon& shape, std::int32_t w, std::int32_t h) {
  return make_picture(w, h, [&](HDC dc) {
    shape.paint(dc, TRect{-2147483647, -2147483647, 2147483647, 2147483647});
  });
}

// The pen styles' patterns in pixels, on and off by turns (an empty pattern
// is a solid line), scaled by the pen width like the platform's pens.
constexpr std::int32_t kStyleWidth = 64, kStyleHeight = 12;
const std::vector<std::int32_t> kPatterns[5] = {{}, {18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}};

HBITMAP paint_line_style(int index) {
  const int style = index % 5;
  const int width = index / 5 + 1;
  return make_picture(kStyleWidth, kStyleHeight, [&](HDC dc) {
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    const std::int32_t top = (kStyleHeight - width) / 2;
    const auto& pattern = kPatterns[style];
    std::int32_t x = 2;
    std::size_t part = 0;
    while (x < kStyleWidth - 2) {
      const std::int32_t length = pattern.empty() ? kStyleWidth : pattern[part] * width;
      const bool on = part % 2 == 0;
      const std::int32_t end = std::min(x + length, kStyleWidth - 2);
      if (on) {
        RECT r{x, top, end, top + width};
        FillRect(dc, &r, black);
      }
      x = end;
      if (!pattern.empty()) part = (part + 1) % pattern.size();
    }
  });
}

// A sequence's picture: a black line across it, stroked by a path shape
// in the style, 10 twips to a pixel, so that its motifs show as they do on
// a line drawn 40 twips wide and seen at 150 %; wider than the dash
// pictures, for the longest motif to come back twice. The first sequence
// (100) has no motif and a path draws no stroke in it; the curves draw it
// with their plain pen (the style modulo 4, solid), which is what its
// picture shows.
constexpr std::int32_t kTwipsParPixelDesSequences = 10;
constexpr std::int32_t kSequenceWidth = 96;

HBITMAP paint_motif_sequence(int k) {
  return make_picture(kSequenceWidth, kStyleHeight, [&](HDC dc) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, kTwipsParPixelDesSequences, kTwipsParPixelDesSequences, nullptr);
    SetViewportExtEx(dc, 1, 1, nullptr);
    const std::int32_t t = kTwipsParPixelDesSequences;
    const std::int32_t largeur = 40;
    if (k == 0) {
      HPEN pen = CreatePen(PS_SOLID, largeur, 0);
      HGDIOBJ old = SelectObject(dc, pen);
      // Inside by the half width its square ends add.
      MoveToEx(dc, 4 * t, kStyleHeight * t / 2, nullptr);
      LineTo(dc, (kSequenceWidth - 6) * t, kStyleHeight * t / 2);
      SelectObject(dc, old);
      DeleteObject(pen);
      return;
    }
    Tforme_dessin forme(2 * t, kStyleHeight * t / 2);
    forme.elements->add_ligne((kSequenceWidth - 6) * t, 0);
    forme.style_line = 100 + k;
    forme.epaisseur = largeur;
    forme.couleur_pinceau = 0;
    forme.brush1.lbColor = 0;  // the dots are filled with it
    forme.rec_ombre.activer = false;
    forme.rec_relief.activer = false;
    forme.rec_lumiere.activer = 0;
    forme.rec_gradian.activer = 0;
    forme.calcul();
    TRect zone{-2147483647, -2147483647, 2147483647, 2147483647};
    forme.paint(dc, &zone);
  });
}

void delete_all(std::array<HBITMAP, 10>& pictures) {
  for (HBITMAP& p : pictures) {
    if (p != nullptr) DeleteObject(p);
    p = nullptr;
  }
}

}  // namespace

Tindex_image_gradian::~Tindex_image_gradian() {
  if (image != nullptr) DeleteObject(image);
}

node* Tindex_image_gradian::Clone() {
  BITMAP info{};
  if (image == nullptr || GetObjectA(image, sizeof info, &info) == 0) return new Tindex_image_gradian(pos, nullptr);
  HBITMAP copy = make_picture(info.bmWidth, info.bmHeight, [&](HDC dc) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, image);
    BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
  });
  return new Tindex_image_gradian(pos, copy);
}

void Init_bitmap_style_ligne() {
  Done_bitmap_style_ligne();
  for (int i = 0; i < 15; ++i) {
    // Painted by this unit: the pictures are the pen styles themselves.
    platform::register_bitmap_painter(noms_bitmaps_style_ligne[i], [i] { return paint_line_style(i); });
    bitmaps_style_ligne[i] = LoadBitmapA(nullptr, noms_bitmaps_style_ligne[i]);
  }
  for (int k = 0; k < 5; ++k) {
    // What the program draws in the style is the picture: it changes with the painters.
    platform::register_bitmap_painter(noms_bitmaps_sequences_de_motifs[k], [k] { return paint_motif_sequence(k); });
    bitmaps_sequences_de_motifs[k] = LoadBitmapA(nullptr, noms_bitmaps_sequences_de_motifs[k]);
  }
}

void Done_bitmap_style_ligne() {
  for (HBITMAP& p : bitmaps_style_ligne) {
    if (p != nullptr) DeleteObject(p);
    p = nullptr;
  }
  for (HBITMAP& p : bitmaps_sequences_de_motifs) {
    if (p != nullptr) DeleteObject(p);
    p = nullptr;
  }
}

void Init_bitmaps_traits() {
  const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255), yellow = RGB(255, 255, 0),
                 cyan = RGB(0, 255, 255), white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  couleurs_traits = {{{red, white}, {red, blue}, {red, green}, {green, white}, {blue, yellow}, {yellow, blue},
                      {red, black}, {cyan, blue}, {yellow, green}, {RGB(0, 0, 128), RGB(249, 117, 96)}}};
  delete_all(bitmaps_traits);
  for (std::size_t i = 0; i < couleurs_traits.size(); ++i) {
    bitmaps_traits[i] = make_picture(32, 14, [&](HDC dc) {
      const auto line = [&](COLORREF colour, int width, int x1, int x2) {
        HPEN pen = CreatePen(PS_SOLID, width, colour);
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, x1, 7, nullptr);
        LineTo(dc, x2, 7);
        SelectObject(dc, old);
        DeleteObject(pen);
      };
      line(couleurs_traits[i].exterieur, 7, 4, 28);
      line(couleurs_traits[i].interieur, 2, 7, 25);
    });
  }
}

void Done_bitmaps_traits() { delete_all(bitmaps_traits); }

void Init_bitmap_predefinis() {
  delete_all(bitmaps_degrades_predefinis);
  Tforme_echantillon* shape = get_forme_dessin_rectangle_128x18();
  for (int i = 0; i < 10; ++i) {
    switch (i) {
      case 0: shape->set_degrader_noir_et_blanc(); break;
      case 1: shape->set_degrader_cup_of_java(); break;
      case 2: shape->set_degrader_sky_of_venus(); break;
      case 3: shape->set_degrader_filet_gris(); break;
      case 4: shape->set_degrader_french_flag(); break;
      case 5: shape->set_degrader_altern_fine(); break;
      case 6: shape->set_degrader_zebra_africa(); break;
      case 7: shape->set_degra_soft_purple(); break;
      case 8: shape->set_degra_light_ray(); break;
      default: shape->set_degra_futur_ecologiste(); break;
    }
    bitmaps_degrades_predefinis[i] = paint_sample(*shape, 190, 18);
  }
  delete shape;
}

void Done_bitmap_predefinis() {
  delete_all(bitmaps_degrades_predefinis);
  delete liste_images_gradians;
  liste_images_gradians = nullptr;
}

// ---- 3. stored gradients ----------------------------------------------------------------

namespace {

std::string g_grd_folder;
std::vector<std::string> g_diagnostics;
std::set<std::string> g_reported;

void report(const std::string& problem) {
  if (!g_reported.insert(problem).second) return;
  g_diagnostics.push_back(problem);
  std::fprintf(stderr, "zizire: %s\n", problem.c_str());
}

std::string section_of(std::int32_t n) { return "Gradian" + std::to_string(n); }

// The lines of the file, without their line breaks; false when it cannot
// be opened (reported).
bool read_lines(std::vector<std::string>& lines) {
  const std::string path = gradian_grd_path();
  if (!file_existe(path)) {
    report("\"gradian.grd\" introuvable (" + path + ") : pas de dégradés prédéfinis du fichier.");
    return false;
  }
  std::ifstream in(platform::to_linux_path(path), std::ios::binary);
  if (!in) {
    report("\"gradian.grd\" illisible (" + path + ").");
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    lines.push_back(line);
  }
  return true;
}

// What a line of the file says, with its value checked: a number that is
// missing gives the default, one out of range is limited to the range.
enum class Key { autre, position, couleur, transparent, fin };

struct LineValue {
  Key key = Key::autre;
  std::int32_t value = 0;
};

constexpr std::int32_t kNoNumber = -2147483646;

LineValue classify(const std::string& line, std::size_t number) {
  ligne_courante = line;
  LineValue v;
  if (line_contain("Nombre de gradians")) return v;
  const auto checked = [&](const char* what, std::int32_t low, std::int32_t high, std::int32_t fallback) {
    const std::int32_t value = extract_integer();
    const std::string where = "\"gradian.grd\", ligne " + std::to_string(number) + " : ";
    if (value == kNoNumber) {
      report(where + what + " sans nombre, valeur par défaut " + std::to_string(fallback) + ".");
      return fallback;
    }
    if (value < low || value > high) {
      report(where + what + " hors de " + std::to_string(low) + ".." + std::to_string(high) + ".");
      return std::clamp(value, low, high);
    }
    return value;
  };
  if (line_contain("Position")) {
    v.key = Key::position;
    v.value = checked("Position", 0, 1000, 0);
  } else if (line_contain("Color")) {
    v.key = Key::couleur;
    v.value = checked("Color", 0, 0xFFFFFF, 0);
  } else if (line_contain("Transparent")) {
    v.key = Key::transparent;
    v.value = checked("Transparent", 0, 255, 255);
  } else if (line_contain("---")) {
    v.key = Key::fin;
  }
  return v;
}

// Walks the file: `on_stop`(gradient number, stop) for each completed stop,
// `on_end`(gradient number) at each "---". A stop that comes before any
// "Position" or "Color" line takes position 0 and black; the pending values
// carry over from one stop (and one gradient) to the next.
template <class OnStop, class OnEnd>
bool walk_file(OnStop on_stop, OnEnd on_end) {
  std::vector<std::string> lines;
  if (!read_lines(lines)) return false;
  std::int32_t gradient = 1, position = 0, stops_pending = 0;
  COLORREF colour = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LineValue v = classify(lines[i], i + 1);
    switch (v.key) {
      case Key::position: position = v.value; break;
      case Key::couleur: colour = static_cast<COLORREF>(v.value); break;
      case Key::transparent:
        on_stop(gradient, new T_index_color(position, colour, v.value, true));
        ++stops_pending;
        break;
      case Key::fin:
        on_end(gradient);
        ++gradient;
        stops_pending = 0;
        break;
      case Key::autre: break;
    }
  }
  if (stops_pending > 0)
    report("\"gradian.grd\" : le dégradé " + std::to_string(gradient) + " ne finit pas par \"---\" : ignoré.");
  return true;
}

// `stops` becomes a copy of `lus` when it holds a stop.
bool remplacer_les_arrets(const T_Col_point_couleur& lus, T_Col_point_couleur& stops) {
  if (lus.Count() == 0) return false;
  stops.Freeall();
  for (std::int32_t i = 0; i < lus.Count(); ++i)
    if (T_index_color* s = lus.stop(i)) stops.insert(s->Clone());
  return true;
}

void start_gradient(Tforme_echantillon* shape) {
  shape->set_degrader_noir_et_blanc();
  shape->col_degra->Clear();
}

}  // namespace

void set_gradian_grd_folder(const std::string& folder) { g_grd_folder = folder; }

std::string gradian_grd_path() {
  std::string folder = g_grd_folder.empty() ? get_exe_path() : g_grd_folder;
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder + "gradian.grd";
}

const std::vector<std::string>& gradian_grd_diagnostics() { return g_diagnostics; }

void clear_gradian_grd_diagnostics() {
  g_diagnostics.clear();
  g_reported.clear();
}

void lecture_dun_gradian(std::int32_t n, Tforme_echantillon* shape) {
  if (shape == nullptr) return;
  start_gradient(shape);
  const std::string section = section_of(n);
  const std::int32_t count = RegGetPrivateProfileInt(section.c_str(), "GradianNuméro", 0);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string index = std::to_string(i);
    const auto colour = static_cast<COLORREF>(RegGetPrivateProfileInt(section.c_str(), ("Gradian_" + index).c_str(), 0));
    const std::int32_t pos = RegGetPrivateProfileInt(section.c_str(), ("Gradian_pos_" + index).c_str(), 0);
    const std::int32_t trans = RegGetPrivateProfileInt(section.c_str(), ("Gradian_trans_" + index).c_str(), 255);
    shape->col_degra->Add(new T_index_color(pos, colour, trans, true));
  }
}

void Enregistre_cette_collection_couleur_dans_l_ini(const T_Col_point_couleur& stops, std::int32_t n) {
  const std::string section = section_of(n);
  std::int32_t k = 0;
  for (std::int32_t i = 0; i < stops.Count(); ++i) {
    const T_index_color* s = stops.stop(i);
    if (s == nullptr) continue;
    const std::string index = std::to_string(k++);
    RegWritePrivateProfileInt(section.c_str(), ("Gradian_" + index).c_str(), std::int32_t(s->color));
    RegWritePrivateProfileInt(section.c_str(), ("Gradian_pos_" + index).c_str(), s->pos);
    RegWritePrivateProfileInt(section.c_str(), ("Gradian_trans_" + index).c_str(), s->transparent);
  }
  // The count of these stops, so that each stored gradient reads back whole.
  RegWritePrivateProfileInt(section.c_str(), "GradianNuméro", k);
}

bool Retirer_un_gradian_enregistre(std::int32_t r) {
  const std::int32_t N = RegGetPrivateProfileInt("Gradian", "Numéro", 0);
  if (r < 1 || r > N) return false;
  for (std::int32_t k = r; k < N; ++k) {
    Tforme_echantillon suivant;
    lecture_dun_gradian(k + 1, &suivant);
    Enregistre_cette_collection_couleur_dans_l_ini(*suivant.col_degra, k);
  }
  RegWritePrivateProfileInt(section_of(N).c_str(), "GradianNuméro", 0);
  RegWritePrivateProfileInt("Gradian", "Numéro", N - 1);
  return true;
}

void lecture_dun_gradian_enregistrer_fichier_gradian_grd(std::int32_t n, Tforme_echantillon* shape) {
  if (shape == nullptr || !file_existe(gradian_grd_path())) return;
  start_gradient(shape);
  walk_file(
      [&](std::int32_t gradient, T_index_color* stop) {
        if (gradient == n)
          shape->col_degra->Add(stop);
        else
          delete stop;
      },
      [](std::int32_t) {});
}

bool lecture_dun_gradian(std::int32_t n, T_Col_point_couleur& stops) {
  Tforme_echantillon lu;
  lecture_dun_gradian(n, &lu);
  return remplacer_les_arrets(*lu.col_degra, stops);
}

bool lecture_dun_gradian_enregistrer_fichier_gradian_grd(std::int32_t n, T_Col_point_couleur& stops) {
  if (n < 1 || !file_existe(gradian_grd_path())) return false;
  T_Col_point_couleur lus;
  bool complet = false;
  const bool lisible = walk_file(
      [&](std::int32_t gradient, T_index_color* stop) {
        if (gradient == n)
          lus.insert(stop);
        else
          delete stop;
      },
      [&](std::int32_t gradient) { complet = complet || gradient == n; });
  return lisible && complet && remplacer_les_arrets(lus, stops);
}

void Lecture_section_ini_gradian(bool avec_images) {
  if (!avec_images) {
    // The file walked as for the pictures (its faults told, its gradients
    // counted), nothing painted: the pictures were most of the cost.
    std::int32_t lus = 0;
    walk_file([](std::int32_t, T_index_color* stop) { delete stop; }, [&](std::int32_t) { ++lus; });
    RegWritePrivateProfileInt("Gradian", "Store", lus);
    return;
  }
  delete liste_images_gradians;
  liste_images_gradians = new metalist;
  Tforme_echantillon* shape = get_forme_dessin_rectangle_128x18();
  std::int32_t made = 0;
  start_gradient(shape);
  walk_file([&](std::int32_t, T_index_color* stop) { shape->col_degra->Add(stop); },
            [&](std::int32_t) {
              liste_images_gradians->insert(new Tindex_image_gradian(made++, paint_sample(*shape, 190, 18)));
              shape->col_degra->Clear();
            });
  RegWritePrivateProfileInt("Gradian", "Store", made);
  const std::int32_t stored = RegGetPrivateProfileInt("Gradian", "Numéro", 0);
  for (std::int32_t n = 1; n <= stored; ++n) {
    lecture_dun_gradian(n, shape);
    liste_images_gradians->insert(new Tindex_image_gradian(liste_images_gradians->count(), paint_sample(*shape, 128, 18)));
  }
  delete shape;
}

void line_styles_initialization() {
  Init_bitmap_predefinis();
  Lecture_section_ini_gradian();
  Init_bitmap_style_ligne();
  Init_bitmaps_traits();
}

void line_styles_finalization() {
  Done_bitmap_predefinis();
  Done_bitmap_style_ligne();
  Done_bitmaps_traits();
}
