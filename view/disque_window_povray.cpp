// The development commands of the drawing window: six demonstration scenes
// for the POV-Ray ray tracer (a clock face, a spring, a widening spiral, the
// surfaces of revolution of e^x and 1/x, a wormhole), a frame-by-frame
// animation with its render settings, an AVI film made of numbered PNG
// frames, and the batch conversion of a folder of drawings to SVG. They
// write into the development folder, kept under the data folder so that no
// command ever writes at the file-system root.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>  // strerror
#include <memory>
#include <random>
#include <string>
#include <vector>
#include <numbers>  // std::numbers::pi

#include "framework/associations.h"  // Ouvrir_avec_de_multiple_programme
#include "foundation/echec_signale.h"  // Signaler_l_echec, Afficher_un_echec, Message_d_ecriture_echouee
#include "foundation/hls_rvb.h"              // Get_HLS_RGB
#include "foundation/pascal_math.h"          // rnd
#include "foundation/u_date.h"               // FGet_Date_heure
#include "foundation/wutil.h"                // Real_to_pchar_format
#include "foundation/wutil_files.h"          // folders
#include "framework/message_box.h"           // MessageBox_PC
#include "io/ouvrir_un_dessin.h"  // Lire_un_dessin
#include "model/calque.h"                    // TCalque
#include "model/col_plan.h"
#include "platform/codecs/avi_writer.h"      // TAviWriter
#include "platform/codecs/pngimage.h"        // TNGBitmap
#include "platform/system/clock.h"           // GetTickCount
#include "platform/system/files.h"           // FindFirstFileA
#include "platform/system/paths.h"           // to_linux_path
#include "platform/system/process.h"         // ShellExecuteA
#include "platform/vcl/graphics.h"           // TBitmap
#include "platform/vcl/sysutils.h"           // IncludeTrailingPathDelimiter
#include "platform/win/dialogs.h"            // MB_
#include "platform/win/win.h"                // cursors
#include "foundation/progress_line.h"        // Affiche_une_ligne_de_progression
#include "view/disque_window_base.h"
#include "view/disque_window_povray.h"

namespace {
// Writes POV-Ray text scenes and an animation, builds a film from PNG frames and converts drawings
// to SVG, within the development folder. A static scene passes through ecrire_la_scene, which
// creates the folder, opens a Tscene, writes the head lines, lets a lambda compute the body and
// closes the file before the caller opens or shows it. Computed coordinates go through
// Texte_de_nombre_pov to become scene text. Write errors are kept inside Tscene and said when it
// closes, so the callers continue without testing them.
const char* const kL1 = "light_source {<00,00,-250> rgb <1.0, 1.0, 0.95>*1.5}";
const char* const kL2 = "light_source {<20,-150,-120> rgb <0.0, 0.0, 0.95>*1.5}";
const char* const kL3 = "light_source {<0,-50,-50> rgb <1.0, 0.0, 0.0>*1.5}";
const char* const kL4 = "light_source {<10,10,10> rgb <1.0, 1.0, 0.95>*1.5}";

// A scene file written line by line. A file that cannot be created, or
// whose lines the disk refuses, is said once when it is closed, with its
// name and the system's words: POV-Ray would otherwise be handed a scene
// cut short.
class Tscene {
 public:
  // Binary mode keeps the CR LF written by ligne as it is. errno is read right after fopen, before
  // another call can change it.
  explicit Tscene(const std::string& nom)
      : nom_(platform::to_linux_path(nom)), f_(std::fopen(nom_.c_str(), "wb")) {
    if (f_ == nullptr) erreur_ = errno;
  }
  ~Tscene() { fermer(); }
  Tscene(const Tscene&) = delete;
  Tscene& operator=(const Tscene&) = delete;
  // After the first failure further lines are dropped, so erreur_ keeps the first cause. EIO
  // stands in when the library left errno at zero, because a zero erreur_ means success.
  void ligne(const std::string& texte) {
    if (f_ == nullptr || erreur_ != 0) return;
    if (std::fwrite(texte.data(), 1, texte.size(), f_) != texte.size() || std::fwrite("\r\n", 1, 2, f_) != 2)
      erreur_ = errno != 0 ? errno : EIO;
  }
  // fclose flushes the buffer, so a full disk may show only here; its error is kept if no earlier
  // one exists. Setting f_ to null and dit_ to true means that a second call neither closes nor
  // says anything again.
  void fermer() {
    if (f_ != nullptr && std::fclose(f_) != 0 && erreur_ == 0) erreur_ = errno != 0 ? errno : EIO;
    f_ = nullptr;
    if (erreur_ != 0 && !dit_) {
      dit_ = true;
      Afficher_un_echec(Message_d_ecriture_echouee(nom_, std::strerror(erreur_)));
    }
  }

 private:
  // Has to stay declared before f_: members are initialised in this order, and fopen reads nom_.
  std::string nom_;
  std::FILE* f_;
  int erreur_ = 0;
  bool dit_ = false;
};

std::string T(double v) { return Texte_de_nombre_pov(v); }

std::string couleur_de_teinte(double h) {
  const COLORREF c = Get_HLS_RGB(h, 0.5, 1.0);
  return T((c & 0xFF) / 255.0) + "," + T(((c >> 8) & 0xFF) / 255.0) + "," + T(((c >> 16) & 0xFF) / 255.0);
}

// The line is a scene comment, so it can close the file without affecting the picture. The buffer
// has room for the 1024 characters and the terminator that the conversion may write. It starts
// zeroed, so a failed conversion leaves just the two slashes.
std::string fin_de_scene(std::int64_t debut, const std::string& nom) {
  char texte[1025] = {};
  Convertir_un_get_tick_count_temps(nullptr, std::int32_t(debut), nom, texte);
  return std::string("//") + texte;
}

void montrer(HWND fenetre, const std::string& nom) {
  ShellExecuteA(fenetre, "open", "explorer", ("/select," + nom).c_str(), nullptr, 1);
}

// The common frame: the folder, the head lines, the body, the elapsed-time
// line.
template <class Corps>
void ecrire_la_scene(const std::string& nom, const std::vector<std::string>& tete, Corps corps) {
  const std::int64_t debut = std::int64_t(GetTickCount());
  Verif_et_creer_repertoire(Dossier_de_developpement().c_str());
  // s is destroyed when this function returns, which flushes and closes the file; the callers can
  // then test for it and pass it to other programs.
  Tscene s(nom);
  for (const std::string& l : tete) s.ligne(l);
  corps(s);
  s.ligne(fin_de_scene(debut, nom));
}

std::string scene(const char* nom) { return Dossier_de_developpement() + "/" + nom; }
}  // namespace

// The scenes name each other inside their files and are shown to the user
// by name: this system's real path.
std::string Dossier_de_developpement() { return platform::to_linux_path(std::string(kDossierDeDonnees) + "\\_"); }

std::string Texte_de_nombre_pov(double v) {
  char tampon[128] = {};
  Real_to_pchar_format(v, tampon, 2, 6);
  std::string t = tampon;
  Remplace_pt_window_pt_decimal(t);
  return t;
}

// Writes a minus sign or a space, one digit, 14 decimals and a four-digit exponent. For 0.002 the
// logarithm is about -2.7, its floor -3 and the mantissa 2, which gives a space followed by
// 2.00000000000000E-0003. Zero is handled apart because its logarithm is not finite.
std::string Texte_scientifique_pov(double v) {
  char mantisse[64] = {};
  int exposant = 0;
  if (v != 0) {
    exposant = int(std::floor(std::log10(std::fabs(v))));
    double m = std::fabs(v) / std::pow(10.0, exposant);
    // The rounding of 14 decimals may carry into a tenth digit.
    if (std::nearbyint(m * 1e14) >= 1e15) {
      // With m = 9.999999999999999 the format would print 10.00000000000000; dividing by ten and
      // raising the exponent gives 1.00000000000000 instead.
      m /= 10;
      ++exposant;
    }
    std::snprintf(mantisse, sizeof mantisse, "%.14f", m);
  } else {
    std::snprintf(mantisse, sizeof mantisse, "%.14f", 0.0);
  }
  char exposant_texte[16] = {};
  std::snprintf(exposant_texte, sizeof exposant_texte, "%04d", std::abs(exposant) % 10000);
  return std::string(v < 0 ? "-" : " ") + mantisse + "E" + (exposant < 0 ? "-" : "+") + exposant_texte;
}

// texte must have room for 1025 bytes. An exception is reported here and goes no further, and
// texte then keeps what the caller had put in it.
void Convertir_un_get_tick_count_temps(HWND, std::int32_t debut, const std::string& nom, char* texte) {
  try {
    // Both times are cut to 32 unsigned bits, so the difference stays right across a wrap of the
    // counter: a start at 4294967000 and a present value of 704 give 1000 ms.
    const std::int64_t ecoule = std::int64_t(std::uint32_t(GetTickCount()) - std::uint32_t(debut));
    const std::string t = Texte_du_temps_d_ecriture(ecoule, nom);
    t.copy(texte, 1024);
    texte[std::min<std::size_t>(t.size(), 1024)] = 0;
  } catch (...) {
    Signaler_l_echec("Calcul du temps d'écriture de « " + nom + " »");
  }
}

std::string Texte_du_temps_d_ecriture(std::int64_t ms, const std::string& nom) {
  return Convertir_un_get_tick_count_temps(double(ms) / 1000.0, nom);
}

// ---- the scenes ------------------------------------------------------------------------------

void TDisque_window_base::Out_une_horlogue_pour_pov() {
  const std::string nom = scene("horloge.pov");
  ecrire_la_scene(nom, {"camera { location <20,20,20> look_at <0,0,0>}", kL1, kL2, kL3, kL4}, [](Tscene& s) {
    for (int k = 0; k <= 11; ++k) {
      const double a = k / 12.0 * 2 * std::numbers::pi;
      s.ligne("sphere {");
      s.ligne("\t<" + T(10 * std::cos(a)) + "," + T(10 * std::sin(a)) +
              ",0> 1 texture { pigment { color rgb <1,1,1> } }");
      s.ligne("}");
    }
  });
  Ouvrir_avec_de_multiple_programme(hwindow, ".pov", nom, -1, -1);
  if (file_existe(nom)) montrer(hwindow, nom);
}

void TDisque_window_base::Out_un_resort_pour_pov() {
  const std::string nom = scene("resort.pov");
  ecrire_la_scene(nom, {"camera { location <2,2,2> look_at <0,0,0>}", kL1, kL2, kL3, kL4}, [](Tscene& s) {
    // Ten turns of 72 spheres, plus a last one. Radius and height both grow with k: at k = 1800
    // the angle is back to 0, x is 0.1 and z is 0.25.
    for (int k = 0; k <= 3600; k += 5) {
      const double a = (k % 360) / 360.0 * 2 * std::numbers::pi;
      const double x = std::cos(a) * k / 3600.0 * 0.2, y = std::sin(a) * k / 3600.0 * 0.2, z = k / 3600.0 * 0.5;
      s.ligne("sphere { <" + T(x) + "," + T(y) + "," + T(z) +
              "> 0.01 texture { pigment { color rgb <1,1,1> } } no_shadow }");
    }
  });
  if (Offrir_l_ouverture())
    Ouvrir_avec_de_multiple_programme(hwindow, ".pov", nom, -1, -1);
  else
    montrer(hwindow, nom);
}

void TDisque_window_base::Out_une_rotation_circulaire_pour_pov() {
  const std::string nom = scene("circulaire.pov");
  ecrire_la_scene(nom, {"camera { location <2,2,2> look_at <0,0,0>}", kL1, kL2, kL3, kL4}, [](Tscene& s) {
    // z and pas carry over from one turn to the next, and pas itself grows, so the spheres climb
    // faster and faster. The radius uses z before the step and the height uses it after: the first
    // sphere is at radius 0 and height 5 / 36, and pas then goes from 0.139 to 0.208.
    double z = 0, pas = 5.0 / 36.0;
    for (int i = 1; i <= 10; ++i)
      for (int j = 1; j <= 360; ++j) {
        if (j % 5 != 0) continue;
        const double a = j / 360.0 * 2 * std::numbers::pi;
        const double r = (i + j) * z / 360.0;
        const double x = std::cos(a) * r, y = std::sin(a) * r;
        z += pas;
        s.ligne("sphere {");
        s.ligne("\t<" + T(x) + "," + T(y) + "," + T(z) + "> 50000 texture { pigment { color rgb <1,1,1> } }");
        s.ligne("\tno_shadow");
        s.ligne("}");
        pas += j / 360.0 * 5;
      }
  });
  if (file_existe(nom)) montrer(hwindow, nom);
}

void TDisque_window_base::Out_une_fonction_exp_fois_x_pour_pov() {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const std::string nom = scene("exp_fois_x.pov");
  ecrire_la_scene(nom,
                  {"camera { location <0,0,248> look_at <0,0,0>}", "light_source {<0,0,248> rgb <1.0, 1.0, 1.0>}",
                   "light_source {<0,0,0> rgb <1.0, 1.0, 1.0>}", kL1, kL2, kL3, kL4},
                  [](Tscene& s) {
                    for (int n = 8000; n >= 50; n -= 50) {
                      // b goes from 8 down to 0.05 and e is the radius of the ring: about 2981 for
                      // the first and 1.05 for the last, at heights 80 and 0.5.
                      const double b = n / 1000.0, e = std::exp(b);
                      for (int j = 0; j <= 360; j += 10) {
                        const double a = j * std::numbers::pi / 180.0;
                        const std::string x = T(std::cos(a) * e), z = T(std::sin(a) * e);
                        const std::string fin = "> 1.55 texture{ pigment{color rgb <" + couleur_de_teinte(j) +
                                                ">}} no_shadow}";
                        s.ligne("sphere{<" + z + "," + T(10 * b) + "," + x + fin);
                        // The mirrored ring is made by putting a minus sign before the same text,
                        // which works because b stays positive in this loop.
                        s.ligne("sphere{<" + z + ",-" + T(10 * b) + "," + x + fin);
                      }
                    }
                  });
  if (file_existe(nom)) {
    if (Offrir_l_ouverture()) Ouvrir_avec_de_multiple_programme(hwindow, ".pov", nom, -1, -1);
  } else {
    montrer(hwindow, nom);
  }
  SetCursor(avant);
}

void TDisque_window_base::Out_une_fonction_un_sur_x_pour_pov() {
  const std::string nom = scene("un_sur_x.pov");
  ecrire_la_scene(nom,
                  {"camera { location <14,14,14> look_at <0,0,0>}", "light_source {<0,0,0> rgb <1.0, 1.0, 1.0>}", kL1,
                   kL2, kL3, kL4},
                  [](Tscene& s) {
                    for (int i = 1; i <= 1000; ++i) {
                      // Values below 10 and above 100 are all kept, and between them the multiples
                      // of 5: 12 is passed over, 15 is kept and gives x = 0.15, y = 6.667 and r =
                      // 1.2. i starts at 1, so 1 / x never divides by zero.
                      if (!(i < 10 || i > 100 || i % 5 == 0)) continue;
                      const double x = i / 100.0, y = 1 / x, r = 8 * x;
                      for (int j = 0; j <= 360; j += 10) {
                        if (i == 1 && j == 0) continue;
                        const double a = j * std::numbers::pi / 180.0;
                        const std::string p1 = T(std::sin(a) * r), p3 = T(std::cos(a) * r);
                        const std::string teinte = couleur_de_teinte(j);
                        s.ligne("sphere {");
                        s.ligne("\t<" + p1 + "," + T(y) + "," + p3 + "> 0.025 texture { pigment { color rgb <" +
                                teinte + "> } }");
                        s.ligne("\tno_shadow");
                        s.ligne("}");
                        s.ligne("sphere {");
                        // The mirrored surface has spheres that grow with the distance, from 0.002
                        // at i = 1 to 2 at i = 1000, while the upper one keeps 0.025. Its first
                        // nine rings are white.
                        s.ligne("\t<" + p1 + "," + T(-y) + "," + p3 + "> " + Texte_scientifique_pov(i / 500.0) +
                                " texture { pigment { color rgb <" + (i < 10 ? std::string("1,1,1") : teinte) +
                                "> } }");
                        s.ligne("\tno_shadow");
                        s.ligne("}");
                      }
                    }
                  });
  if (file_existe(nom)) {
    if (Offrir_l_ouverture()) Ouvrir_avec_de_multiple_programme(hwindow, ".pov", nom, -1, -1);
  } else {
    montrer(hwindow, nom);
  }
}

void TDisque_window_base::Out_un_trou_de_vers_pour_pov() {
  const std::string nom = scene("trou_de_vers.pov");
  ecrire_la_scene(nom,
                  {"camera { location <24,24,24> look_at <0,0,0>}", "light_source {<24,24,24> rgb <1.0, 1.0, 1.0>}",
                   "light_source {<00,00,00> rgb <1.0, 1.0, 1.0>}", kL1, kL2, kL3, kL4},
                  [](Tscene& s) {
                    double p = 0;
                    for (int i = -200; i <= 200; i += 10) {
                      // The twist is accumulated before the tests below, so the skipped rings
                      // still add to it. p goes 0, 0.025, 0.075 for the first three values of i,
                      // and one unit of p turns a ring by 45 degrees.
                      p += (i + 200) / 400.0;
                      if (i == 0) continue;
                      // g is zero at i = -10, where 1 / g has no finite value, hence the test. At
                      // i = 40, g = 1 gives r = 1, R = 1.414 and a height of -6.
                      const double g = (i + 10) / 50.0;
                      if (g == 0) continue;
                      const double r = std::fabs(1 / g), R = std::sqrt(r * r + g * g);
                      bool precedent = false;
                      std::string q0[3];
                      for (int j = 0; j <= 350; j += 10) {
                        const double t = j * std::numbers::pi / 180.0 + p * std::numbers::pi / 4;
                        const std::string q[3] = {T(std::sin(t) * R), T(-6 * r), T(std::cos(t) * R)};
                        // The first point of a ring has no predecessor and is just stored, so 36
                        // points give at most 35 cylinders. The comparison is made on the
                        // formatted text, since two different values can round to the same digits
                        // and a cylinder needs two distinct ends.
                        if (precedent && !(q[0] == q0[0] && q[1] == q0[1] && q[2] == q0[2]))
                          s.ligne("cylinder { <" + q[0] + "," + q[1] + "," + q[2] + "> <" + q0[0] + "," + q0[1] +
                                  "," + q0[2] + "> 0.15  texture { pigment { color rgb <" + couleur_de_teinte(j) +
                                  "> } } finish { reflection {0.2} ambient 0.6 diffuse 0.2 } no_shadow}");
                        for (int k = 0; k < 3; ++k) q0[k] = q[k];
                        precedent = true;
                      }
                    }
                  });
  if (file_existe(nom))
    Ouvrir_avec_de_multiple_programme(hwindow, ".pov", nom, -1, -1);
  else
    montrer(hwindow, nom);
}

// ---- the animation -----------------------------------------------------------------------------

void TDisque_window_base::Out_une_animation_pour_pov() {
  const std::int64_t debut = std::int64_t(GetTickCount());
  const std::string date = FGet_Date_heure();
  Verif_et_creer_repertoire(Dossier_de_developpement().c_str());
  const std::string ini = scene("animation.ini");
  const std::string nom = scene("animation_vingt_et_un.pov");
  {
    Tscene s(ini);
    s.ligne(";La date est " + date);
    s.ligne(";Script d'animation écrit par Zorid-Rozo pour Persistence of Vision");
    s.ligne("Input_File_Name=" + nom);
    s.ligne("Initial_Frame=1");
    // Has to match the number of frame blocks written below, which test frame_number from 1 to
    // 256.
    s.ligne("Final_Frame=256");
  }
  struct Tballe {
    double x, y, z, vx, vy, vz, rayon;
    COLORREF couleur;
  };
  std::mt19937 hasard{std::random_device{}()};
  // Both bounds are included, so entre(0, 199) / 100.0 goes from 0 to 1.99.
  auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); };
  std::vector<Tballe> balles(50);
  for (Tballe& b : balles) {
    b.x = entre(-100, 99);
    b.y = entre(-100, 99);
    b.z = entre(-100, 99);
    b.rayon = entre(0, 19);
    b.vx = entre(0, 199) / 100.0;
    b.vy = entre(0, 199) / 100.0;
    b.vz = entre(0, 199) / 100.0;
    b.couleur = RGB(entre(0, 254), entre(0, 254), entre(0, 254));
  }
  {
    Tscene s(nom);
    s.ligne("//La date est " + date);
    s.ligne("//Animation écrite par Zorid-Rozo, " + date);
    s.ligne("//Un fichier en destination de https://www.povray.org");
    s.ligne("camera { location <2000,2000,-2000> look_at <0,0,0>}");
    s.ligne("light_source {<0,0,-2500> rgb <1.0, 1.0, 0.95>*1.5}");
    s.ligne(kL2);
    s.ligne(kL3);
    s.ligne(kL4);
    for (int f = 0; f <= 255; ++f) {
      Affiche_une_ligne_de_progression(f * 100 / 256, false, debut, f, 256);
      // frame_number counts from 1, as Initial_Frame says, and f from 0. The positions are worked
      // out here, once, and the scene holds one conditional block per frame; the balls keep their
      // state in balles from one block to the next.
      s.ligne("#if (frame_number=" + std::to_string(f + 1) + ")");
      s.ligne("//Séquence=" + std::to_string(f + 1));
      for (std::size_t k = 0; k < balles.size(); ++k) {
        Tballe& b = balles[k];
        // The test is made before the move: a ball at (60, 80, 0) is at distance 100 and has its
        // speed reversed.
        if (std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z) >= 100) {
          b.vx = -b.vx;
          b.vy = -b.vy;
          b.vz = -b.vz;
        }
        b.x += b.vx;
        b.y += b.vy;
        b.z += b.vz;
        for (std::size_t m = 0; m < balles.size(); ++m) {
          if (m == k) continue;
          // o is read only: an overlap changes the speed of b alone, and o is tested at its own
          // turn. Balls before k already have this frame's position, the later ones still have
          // that of the frame before.
          const Tballe& o = balles[m];
          const double d = std::sqrt((b.x - o.x) * (b.x - o.x) + (b.y - o.y) * (b.y - o.y) + (b.z - o.z) * (b.z - o.z));
          if (d < b.rayon + o.rayon) {
            b.vx = -b.vx;
            b.vy = -b.vy;
            b.vz = -b.vz;
          }
        }
        s.ligne("sphere {");
        s.ligne("\t<" + T(b.x) + "," + T(b.y) + "," + T(b.z) + "> " + std::to_string(rnd(b.rayon)));
        s.ligne("\t texture { pigment { color rgb <" + T((b.couleur & 0xFF) / 255.0) + "," +
                T(((b.couleur >> 8) & 0xFF) / 255.0) + "," + T(((b.couleur >> 16) & 0xFF) / 255.0) + "> } }");
        s.ligne("}");
      }
      s.ligne("#end");
    }
    s.ligne(fin_de_scene(debut, nom));
  }
  MessageBox_PC(hwindow,
                ("Le fichier et le répertoire de destination de ce fichier, Généré pour Persistence of vision ray "
                 "tracer : \"" + nom + "\"")
                    .c_str(),
                MB_OK | MB_ICONINFORMATION);
  if (Offrir_l_ouverture()) Ouvrir_avec_de_multiple_programme(hwindow, ".pov", nom, -1, -1);
  if (file_existe(nom)) montrer(hwindow, nom);
  if (file_existe(ini)) montrer(hwindow, ini);
}

// ---- the film of PNG frames ----------------------------------------------------------------------

std::vector<std::string> Images_du_film(const std::string& dossier) {
  std::vector<std::string> noms;
  WIN32_FIND_DATAA d{};
  HANDLE h = FindFirstFileA(IncludeTrailingPathDelimiter(dossier).append("animation_seize*.png").c_str(), &d);
  // Without a match the empty list is returned, and the film command then ends without writing a
  // file.
  if (h == INVALID_HANDLE_VALUE) return noms;
  do {
    noms.push_back(IncludeTrailingPathDelimiter(dossier) + d.cFileName);
  } while (FindNextFileA(h, &d));
  FindClose(h);
  return noms;
}

void TDisque_window_base::Out_Constituer_une_animation() {
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const std::vector<std::string> noms = Images_du_film(Dossier_de_developpement());
  std::vector<std::unique_ptr<TBitmap>> images;
  const std::int64_t debut = std::int64_t(GetTickCount());
  // Every frame of the folder is visited and counted by the progress line,
  // those passed over too; only the first kImagesDuFilm are used.
  for (std::size_t i = 0; i < noms.size(); ++i) {
    Affiche_une_ligne_de_progression(std::int32_t(i * 100 / noms.size()), false, debut, std::int64_t(i),
                                     std::int64_t(noms.size()));
    if (i >= kImagesDuFilm) continue;
    TNGBitmap png;
    png.LoadFromFile(noms[i]);
    // An unreadable frame still uses one of the kImagesDuFilm places, since i counts files and not
    // loaded images.
    if (png.une_erreur_est_soulever) continue;
    auto image = std::make_unique<TBitmap>();
    image->Assign(&png);
    images.push_back(std::move(image));
  }
  SetCursor(avant);
  if (images.empty()) return;
  avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  TAviWriter film;
  film.FileName = Dossier_de_developpement() + "/_animation2.avi";
  film.Width = images.front()->Width();
  film.Height = images.front()->Height();
  film.FrameTime = 25;
  // film gets raw pointers while images keeps ownership, so images must outlive the call to Write.
  for (auto& image : images) film.Bitmaps.Add(image.get());
  // The exception is stopped here so that the cursor is still restored below.
  try {
    bool echec = false;
    film.Write(hwindow, echec);
  } catch (...) {
    Signaler_l_echec("Le film " + film.FileName + " n'a pas été écrit");
  }
  SetCursor(avant);
}

// ---- the batch conversion to SVG ------------------------------------------------------------------

void TDisque_window_base::Convertir_les_rezuzaris_vers_svg() {
  tcol_plan* plan = wmsg.col_dessin;
  if (plan == nullptr) return;
  const std::string dossier = Dossier_de_developpement() + "/conversion_svg";
  Verif_et_creer_repertoire(dossier.c_str());
  // Closed by its destructor whichever way the command ends, including the return when no drawing
  // is found.
  Tscene liste(dossier + "/_i_.txt");
  WIN32_FIND_DATAA d{};
  HANDLE h = FindFirstFileA((dossier + "/*.ato").c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    const std::string fichier = dossier + "/" + d.cFileName;
    // The try is inside the loop so that a failing drawing is reported and the search goes on with
    // the next.
    try {
      std::string svg = fichier;
      verifier_ext(svg, ".svg");
      // The window's own plan serves as the workspace: its layers are replaced for each file, so
      // what it held before is gone. The new layer must be in place before the read, which
      // receives plan->calque(0).
      plan->list_calque->Clear();
      plan->list_calque->Add(new TCalque("?"));
      plan->index_actif = 0;
      const Tresultat_de_lecture lu =
          Lire_un_dessin(fichier, {plan, plan->calque(0), plan->annuler_liste.get(), wmsg.colec_guide_verticale,
                                   wmsg.colec_guide_horizontale, wmsg.colec_guide_anglulaire, regles_de_la_fenetre(),
                                   nullptr, false});
      if (lu.reussi)
        plan->save_inkscape(hwindow, svg, nullptr, false);
      else
        Afficher_un_echec(Texte_de_l_echec_de_lecture(fichier, lu));
    } catch (...) {
      Signaler_l_echec("La conversion en SVG de " + fichier + " a échoué");
    }
    std::string sans_ext = d.cFileName;
    verifier_ext(sans_ext, ".svg");
    liste.ligne("Source: \"from_inkscape\\" + sans_ext + "\";  DestDir: \"{app}\\Svg document\";");
  } while (FindNextFileA(h, &d));
  FindClose(h);
}
