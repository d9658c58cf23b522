// The companion program's entry points, recording their calls.

#include "platform/system/companion_recorder.h"

#include <cstdio>  // FILE
#include <mutex>   // one writer at a time
#include <sstream>  // formatting a line
#include <sys/stat.h>  // mkdir

#include "platform/system/paths.h"

namespace {

// Guards g_file and g_path. Both record() and companion_record_flush() hold it for as long as they
// touch the file, so lines from different threads never interleave.
std::mutex g_mx;
std::FILE* g_file = nullptr;
// The path g_file was last opened with, compared on each call so that a changed data folder moves
// the recording to a new file.
std::string g_path;

// Opens the file for appending (or anew); nullptr when it cannot be written.
std::FILE* file_locked(bool fresh) {
  const std::string path = platform::companion_record_path();
  // Closing first matters for a fresh start: only a new fopen with "w" empties the file, and a
  // handle still open would be reused as it is.
  if (g_file && (fresh || path != g_path)) {
    std::fclose(g_file);
    g_file = nullptr;
  }
  if (!g_file) {
    ::mkdir(platform::data_dir().c_str(), 0755);
    g_file = std::fopen(path.c_str(), fresh ? "w" : "a");
    g_path = path;
  }
  // After a failed open g_file stays null, so the next recorded call tries again.
  return g_file;
}

template <class... A>
void record(const char* name, bool fresh, bool flush, A... args) {
  const std::int32_t values[] = {0, std::int32_t(args)...};  // a leading 0 keeps the array non-empty
  std::ostringstream line;
  line << name << '(';
  for (std::size_t i = 1; i < sizeof values / sizeof values[0]; ++i) line << (i > 1 ? ", " : "") << values[i];
  line << ")\n";
  std::lock_guard<std::mutex> lock(g_mx);
  std::FILE* f = file_locked(fresh);
  // With no file to write to, the line is dropped and the caller is not told.
  if (!f) return;
  const std::string s = line.str();
  std::fwrite(s.data(), 1, s.size(), f);
  if (flush) std::fflush(f);
}

}  // namespace

namespace platform {

std::string companion_record_path() { return data_dir() + "/Zez_Pilot.txt"; }

void companion_record_flush() {
  std::lock_guard<std::mutex> lock(g_mx);
  // fclose writes out what is still buffered. With g_file null, the next record() reopens the
  // file, in append mode unless it is a fresh start, so earlier lines are kept.
  if (g_file) std::fclose(g_file);
  g_file = nullptr;
}

}  // namespace platform

extern "C" {
// The one call that empties the record: lines from before it are gone, and its own line is flushed
// at once.
void Lance_Zez() { record("Lance_Zez", true, true); }
void Zez_Light(std::int32_t binaire, std::int32_t paralelle, std::int32_t oblique, std::int32_t rectangulaire,
               std::int32_t circulaire, std::int32_t longeur, std::int32_t angle, std::int32_t color) {
  record("Zez_Light", false, false, binaire, paralelle, oblique, rectangulaire, circulaire, longeur, angle, color);
}
void Zez_Light_Off() { record("Zez_Light_Off", false, false); }
void Zez_Shadow(std::int32_t angle, std::int32_t longeur, std::int32_t decalage, std::int32_t color_devant,
                std::int32_t color_fond, std::int32_t sinus) {
  record("Zez_Shadow", false, false, angle, longeur, decalage, color_devant, color_fond, sinus);
}
void Zez_Shadow_Off() { record("Zez_Shadow_Off", false, false); }
void Zez_Relief(std::int32_t angle, std::int32_t color, std::int32_t longeur, std::int32_t lumiere,
                std::int32_t minimum, std::int32_t zero1, std::int32_t zero2, std::int32_t color_again) {
  record("Zez_Relief", false, false, angle, color, longeur, lumiere, minimum, zero1, zero2, color_again);
}
void Zez_Relief_Off() { record("Zez_Relief_Off", false, false); }
void Zez_Laser_Color(std::int32_t color) { record("Zez_Laser_Color", false, false, color); }
void Zez_unset_laser() { record("Zez_unset_laser", false, false); }
void Zez_Stroke_Color(std::int32_t color) { record("Zez_Stroke_Color", false, false, color); }
void Zez_Fill_Color(std::int32_t color) { record("Zez_Fill_Color", false, false, color); }
void Zez_Start_path(std::int32_t x, std::int32_t y) { record("Zez_Start_path", false, false, x, y); }
void Zez_Add_point(std::int32_t x, std::int32_t y) { record("Zez_Add_point", false, false, x, y); }
void Zez_Add_ligne(std::int32_t x, std::int32_t y) { record("Zez_Add_ligne", false, false, x, y); }
void Zez_Add_Spline(std::int32_t x, std::int32_t y) { record("Zez_Add_Spline", false, false, x, y); }
void Zez_Add_Quart(std::int32_t x, std::int32_t y) { record("Zez_Add_Quart", false, false, x, y); }
void Zez_Add_IQuart(std::int32_t x, std::int32_t y) { record("Zez_Add_IQuart", false, false, x, y); }
void Zez_Add_Bezier(std::int32_t x, std::int32_t y) { record("Zez_Add_Bezier", false, false, x, y); }
void Zez_Add_Quadra(std::int32_t x, std::int32_t y) { record("Zez_Add_Quadra", false, false, x, y); }
void Zez_Add_Circle(std::int32_t radius) { record("Zez_Add_Circle", false, false, radius); }
void Zez_Close_path() { record("Zez_Close_path", false, false); }
// Flushes, so the unflushed lines buffered before it, such as the points of a path, reach the file
// together with this one.
void Zez_Insert_pah() { record("Zez_Insert_pah", false, true); }
}
