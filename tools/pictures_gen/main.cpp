/*
 * Runs the picture generators, lists what they registered, draws a preview sheet as PNG and writes
 * the pixel tables as C++ include files. The generators hand over their pictures through the
 * shared registry(), so they have to run before anything is listed, drawn or written. A name on
 * the command line picks a single group. The include files are written only without one, because
 * emit_all() looks up pictures of several groups by name.
 */
#include "core.h"
#include <cairo.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

void gen_controls(); void gen_sort(); void gen_arrows(); void gen_cycle(); void gen_shaded(); void gen_markers(); void gen_seven();

// rozo_check becomes kRozo_check. The name must not be empty, since its first character is
// rewritten.
static std::string table_name(const std::string& n) { std::string t = n; t[0] = char(std::toupper(t[0])); return "k" + t; }

static void emit_file(const std::string& path, const std::vector<std::string>& names) {
  std::ofstream f(path);
  if (!f) { fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno)); std::exit(1); }
  f << "// Pixel tables of the pictures below: (dx, dy, colour 0x00BBGGRR), column by\n"
       "// column from the left, each column from the top.\n";
  for (auto& n : names) {
    const Pic& p = find_pic(n);
    f << "\n// " << n << ": " << p.count() << " pixels, " << p.colours() << " colours.\n";
    f << "constexpr PixelEntry " << table_name(n) << "[] = {\n";
    int k = 0; std::string line;
    p.each([&](int x, int y, u32 c) {
      char buf[40]; snprintf(buf, sizeof buf, "{%d,%d,0x%06X},", x, y, c);
      // Eight entries go on a line, and the eighth writes it out. 246 pixels give 30 full lines
      // and a rest of 6, which is written after the loop.
      if (k % 8 == 0) line = "    "; else line += " ";
      line += buf; ++k;
      if (k % 8 == 0) { f << line << "\n"; line.clear(); }
    });
    if (!line.empty()) f << line << "\n";
    f << "};\n";
  }
}

static void preview(const char* path) {
  auto& reg = registry();
  int S = 8, pad = 10, W = 1800;
  // layout rows
  int x = pad, y = pad, rowh = 0;
  std::vector<std::pair<int, int>> pos;
  for (auto& p : reg) {
    // One extra cell on each side leaves room for a border: a picture 18 wide takes (18 + 2) * 8 =
    // 160 pixels.
    int pw = (p.w + 2) * S, ph = (p.h + 2) * S;
    if (x + pw > W) { x = pad; y += rowh + pad; rowh = 0; }
    pos.push_back({x, y}); x += pw + pad; rowh = std::max(rowh, ph);
  }
  // The height is known only once the rows are laid out, so the surface has to be created
  // afterwards.
  int H = y + rowh + pad;
  auto* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
  auto* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.2, 0.6, 0.2); cairo_paint(cr);
  unsigned char* d = cairo_image_surface_get_data(s); int st = cairo_image_surface_get_stride(s);
  for (size_t i = 0; i < reg.size(); ++i) {
    auto& p = reg[i];
    for (int dy = -1; dy <= p.h; ++dy) for (int dx = -1; dx <= p.w; ++dx) {
      int64_t v = p.get(dx + p.ox, dy + p.oy);
      // A negative value marks an unpainted place and shows as a magenta checker. Colours are held
      // as 0x00BBGGRR while cairo's RGB24 wants red in bits 16 to 23, so red and blue change
      // places.
      u32 rgb = v < 0 ? ((((dx + dy) & 1) ? 0xFF00FF : 0xE000E0)) : ((R_(u32(v)) << 16) | (G_(u32(v)) << 8) | B_(u32(v)));
      for (int a = 0; a < S; ++a) for (int b = 0; b < S; ++b) {
        int X = pos[i].first + (dx + 1) * S + a, Y = pos[i].second + (dy + 1) * S + b;
        // A picture wider than the sheet still gets a position and is cut off here.
        if (X < W && Y < H) *reinterpret_cast<uint32_t*>(d + Y * st + X * 4) = rgb;
      }
    }
  }
  // cairo has to be told that the pixels were changed behind its back before it uses the surface
  // again.
  cairo_surface_mark_dirty(s);
  cairo_surface_write_to_png(s, path);
  cairo_destroy(cr); cairo_surface_destroy(s);
}

void emit_all(const char* outdir) {
  std::string d = outdir;
  std::filesystem::create_directories(d);
  emit_file(d + "/drawsym_controls_tables.inc", {"Rozo_bouton_self_color", "Rozo_bouton_self_grey", "rozo_gauche_beauty", "rozo_ligne_beauty", "rozo_droite_beauty", "rozo_check", "rozo_uncheck", "rozo_radio_on", "rozo_radioff", "rozo_indiv_picto", "rozo_point_interrogation_blue", "rozo_point_interro_avec_les_couleurs_de_larc_en_ciel"});
  emit_file(d + "/paint_flood_fill_pictogramme_tables.inc", {"rozo_flood_file_image"});
  emit_file(d + "/drawsym_sort_buttons_tables.inc", {"rozo_btn_color_named", "rozo_btn_color_chrome", "rozo_btn_color_lumiere", "rozo_btn_color_saturation"});
  emit_file(d + "/drawsym_arrows_tables.inc", {"rozo_right_arrow", "rozo_left_arrow", "rozo_upper_arrow", "rozo_lower_arrow", "rozo_zoom_plus", "rozo_zoom_moins", "rozo_zoom_choose", "rozo_open_eyes"});
  emit_file(d + "/drawsym_cycle_tables.inc", {"rozo_cycle_animation", "rozo_cycle_stop", "rozo_cycle_noir_ou_blanc", "rozo_cycle_damier"});
  emit_file(d + "/drawsym_shaded_tables.inc", {"rozo_phong_circle", "rozo_puce", "rozo_boule", "rozo_help_twip"});
  emit_file(d + "/drawsym_markers_tables.inc", {"rozo_plus_flag", "rozo_execute_arrow", "rozo_initiate_bitmap", "rozo_close_bitmap", "rozo_round", "rozo_square", "rozo_an_eye", "rozo_an_eye_gris", "rozo_eyes_orange"});
  emit_file(d + "/paint_seven_tables.inc", {"Rozo_bulle_rouge", "Rozo_bulle_Jaune", "Rozo_round_ribbon_option", "Rozo_round_ruban_clair", "Paint_icone_Copier_html"});
}

int main(int argc, char** argv) {
  std::string only = argc > 1 ? argv[1] : "";
  // An argument that matches none of the names below runs no generator.
  auto run = [&](const char* n, void (*f)()) { if (only.empty() || only == n) f(); };
  run("controls", gen_controls); run("sort", gen_sort); run("arrows", gen_arrows); run("cycle", gen_cycle);
  run("shaded", gen_shaded); run("markers", gen_markers); run("seven", gen_seven);
  for (auto& p : registry()) printf("%-52s %5d px %4d colours\n", p.name.c_str(), p.count(), p.colours());
  preview(("preview_" + (only.empty() ? std::string("all") : only) + ".png").c_str());
  if (only.empty()) emit_all("out");
  return 0;
}
