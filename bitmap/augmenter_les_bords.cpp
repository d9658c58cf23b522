#include "bitmap/augmenter_les_bords.h"

#include <algorithm>  // max, min, transform
#include <atomic>
#include <cctype>  // tolower
#include <memory>
#include <vector>

#include "bitmap/forme_bitmap.h"         // Tforme_TBitMap
#include "bitmap/forme_bitmap_effets.h"  // Dispatcher_les_colonnes, Attente
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/fichier_temporaire.h"  // Tfichier_temporaire
#include "bitmap/pixels_rvb.h"           // nouveau_bitmap
#include "bitmap/png_dot_by_dot.h"       // Assign_Dot_by_dot
#include "bitmap/targa.h"                // LoadFromFileX, SaveToFileX
#include "foundation/trec_pref.h"        // the preferences
#include "foundation/u_fast_bitmap.h"    // TFastBitmap2
#include "foundation/uregedit.h"         // RegGetPrivateProfileInt
#include "foundation/wutil_files.h"      // file_existe, file_size
#include "framework/help_pages.h"        // setcursor_wait, Show_horloge_curseur
#include "framework/num_edit.h"          // TNumEdit_plus_moins
#include "framework/status_line.h"       // Unit_status
#include "framework/wcontrol.h"          // Tcheckbox, Tedit
#include "framework/wmain_services.h"    // MainWindow_selection_changer
#include "model/col_plan.h"              // tcol_plan
#include "platform/codecs/gifimage.h"    // TGIFImage
#include "platform/codecs/jpeg.h"        // TJPEGImage
#include "platform/codecs/pngimage.h"    // TNGBitmap
#include "foundation/wutil.h"             // GetTickCount
#include "platform/vcl/exceptions.h"     // EFCreateError, EWriteError
#include "platform/vcl/graphics.h"       // TBitmap
#include "platform/win/dialogs.h"        // GetDlgItem
#include "platform/win/win.h"            // ShowWindow, PostMessage, Sleep

COLORREF couleur_des_bords_augmentes = 0xFFFFFF;
std::int32_t coeurs_des_bords_augmentes = 1;

// The box blur's column blocks: where each begins (the last entry is the
// picture's width) and, per block, the rows each of its columns has done;
// and, one cache line each, the rows a block's last column has blurred
// (what the next block reads), whether a worker holds the block, the first
// block not finished and a count of the sweeps done (what idle workers
// wait on).
struct Avancement_du_flou {
  struct alignas(64) Bloc {
    std::atomic<std::int32_t> lignes{0};
    std::atomic<bool> pris{false};
  };
  std::vector<std::int32_t> debuts;
  std::vector<std::vector<std::int32_t>> faites;
  std::vector<Bloc> blocs;
  alignas(64) std::atomic<std::int32_t> premier{0};
  alignas(64) std::atomic<std::int32_t> balayages{0};
  explicit Avancement_du_flou(std::vector<std::int32_t> d)
      : debuts(std::move(d)), faites(debuts.size() - 1), blocs(debuts.size() - 1) {
    for (std::size_t b = 0; b + 1 < debuts.size(); ++b) faites[b].assign(std::size_t(debuts[b + 1] - debuts[b]), 0);
  }
};

namespace {

constexpr const char* kSection = "Palette";
constexpr const char* kCleCouleur = "Add a border color";
constexpr const char* kCleNombre = "Add a border value";

std::int64_t maintenant() { return std::int64_t(wutil::GetTickCount()); }
bool progression() { return trec_pref.bool_check_afficher_la_progression != 0; }
bool un_seul_coeur() { return trec_pref.bool_check_utilisation_monocoeur != 0; }

// Columns x0..x1, rows y0..y1 of the bordered picture: the source n
// columns right and n rows down, the colour elsewhere. Walked row by row,
// the pixels of a row lying side by side in memory.
void bordure(TFastBitmap2& d, const TFastBitmap2& s, std::int32_t n, COLORREF couleur, std::int32_t x0,
             std::int32_t x1, std::int32_t y0, std::int32_t y1) {
  const std::int32_t a = std::max(x0, n), b = std::min(x1, n + s.W - 1);  // the columns over the source
  for (std::int32_t y = y0; y <= y1; ++y) {
    if (y < n || y >= n + s.H || a > b) {
      for (std::int32_t x = x0; x <= x1; ++x) d.SetPixel(x, y, couleur);
      continue;
    }
    for (std::int32_t x = x0; x < a; ++x) d.SetPixel(x, y, couleur);
    for (std::int32_t x = a; x <= b; ++x) d.SetPixel(x, y, s.Lire(x - n, y - n));
    for (std::int32_t x = b + 1; x <= x1; ++x) d.SetPixel(x, y, couleur);
  }
}

// The destination sized W + 2n by H + 2n and both pictures bound; false
// when either cannot be (nothing to border).
bool preparer(TBitmap* source, TBitmap* destination, std::int32_t n, TFastBitmap2& s, TFastBitmap2& d) {
  if (source == nullptr || destination == nullptr || source->Empty()) return false;
  s.Copy(source);
  if (s.Scan0 == nullptr) return false;
  // Every pixel is written by the border rule: made without a fill pass.
  pixels_rvb::Dimensionner_a_remplir(*destination, s.W + 2 * n, s.H + 2 * n);
  d.Copy(destination);
  return d.Scan0 != nullptr;
}

// The blurred value of (x, y) from the picture as it stands.
COLORREF pixel_flou(const TFastBitmap2& f, std::int32_t x, std::int32_t y, std::int32_t r) {
  std::uint32_t rouge = 0, vert = 0, bleu = 0;
  if (x >= r && y >= r && x + r < f.W && y + r < f.H) {
    // The whole square inside: read the rows straight (memory is B, G, R).
    for (std::int32_t j = -r; j <= r; ++j) {
      const std::uint8_t* p = f.Scan0 + std::intptr_t(y + j) * f.MLS + std::intptr_t(x - r) * 3;
      for (std::int32_t i = -r; i <= r; ++i, p += 3) bleu += p[0], vert += p[1], rouge += p[2];
    }
  } else {
    for (std::int32_t i = -r; i <= r; ++i)
      for (std::int32_t j = -r; j <= r; ++j) {
        const COLORREF c = f.GetPixel(x + i, y + j);
        rouge += GetRValue(c), vert += GetGValue(c), bleu += GetBValue(c);
      }
  }
  const std::uint32_t n = std::uint32_t(2 * r + 1) * std::uint32_t(2 * r + 1);
  return RGB(rouge / n, vert / n, bleu / n);
}

// Waits until `compteur` reaches `besoin`: a short spin (another sweep
// usually ends soon), then asleep until the next one, so that a machine
// with fewer free processors than workers runs the ones awaited instead of
// spinning ones.
void attendre(const std::atomic<std::int32_t>& compteur, std::int32_t besoin) {
  for (std::int32_t tours = 0; tours < 256; ++tours)
    if (compteur.load(std::memory_order_acquire) >= besoin) return;
  for (std::int32_t v = compteur.load(std::memory_order_acquire); v < besoin;
       v = compteur.load(std::memory_order_acquire))
    compteur.wait(v, std::memory_order_acquire);
}

// The blur's column blocks: up to kColonnesParBloc columns, narrower on a
// narrow picture so that every worker gets about four; the workers deal
// them out in turn. Where two blocks meet, the rows' cache lines pass from
// one processor to the other (each block reads its left neighbour's last
// column and writes beside it): wide blocks make few such edges.
constexpr std::int32_t kColonnesParBloc = 256;
std::int32_t largeur_des_blocs(std::int32_t largeur, std::int32_t n) {
  return std::clamp(largeur / (4 * std::max(1, n)), 1, kColonnesParBloc);
}
std::int32_t nombre_de_blocs(std::int32_t largeur, std::int32_t bloc) { return (largeur + bloc - 1) / bloc; }

// Where the blocks begin. A block's last column runs about its width (times
// the radius) rows behind its first, and the next block waits on that last
// column: the n workers' first blocks start one after the other, and at the
// end the last blocks finish one after the other. So the first n - 1 blocks
// widen step by step up to `bloc`, and the last n - 1 narrow the same way:
// the staggered start and end then cost a few rows of narrow blocks instead
// of whole block widths. A picture too narrow for the steps gets equal blocks.
std::vector<std::int32_t> debuts_des_blocs(std::int32_t largeur, std::int32_t bloc, std::int32_t n) {
  std::vector<std::int32_t> marches;
  for (std::int32_t k = 1; k < n; ++k) marches.push_back(std::max(1, bloc * k / n));
  std::int32_t rampes = 0;
  for (std::int32_t w : marches) rampes += 2 * w;
  std::vector<std::int32_t> d{0};
  if (n < 2 || largeur < rampes + bloc) {
    for (std::int32_t x = bloc; x < largeur; x += bloc) d.push_back(x);
  } else {
    for (std::int32_t w : marches) d.push_back(d.back() + w);
    const std::int32_t milieu = largeur - rampes, pleins = nombre_de_blocs(milieu, bloc);
    // The middle in `pleins` blocks of nearly equal width (none wider than bloc).
    for (std::int32_t k = 1; k < pleins; ++k) d.push_back(d[marches.size()] + std::int32_t(std::int64_t(milieu) * k / pleins));
    d.push_back(d[marches.size()] + milieu);
    for (auto w = marches.rbegin(); w + 1 != marches.rend(); ++w) d.push_back(d.back() + *w);
  }
  d.push_back(largeur);
  return d;
}

void reafficher_la_palette() {
  if (progress_services.colour_window != nullptr)
    if (HWND h = progress_services.colour_window()) InvalidateRect(h, nullptr, TRUE);
}

}  // namespace

// ---- pixel work -------------------------------------------------------------------------

void Augmenter_les_bords_monocore(TBitmap* source, TBitmap* destination, std::int32_t n, COLORREF couleur) {
  n = std::max(0, n);
  TFastBitmap2 s, d;
  if (!preparer(source, destination, n, s, d)) return;
  const std::int64_t debut = maintenant();
  const bool avec_progression = progression() && d.W > 1;
  constexpr std::int32_t kLignes = 62;  // rows between two progress lines
  auto etape = [&](const std::string& texte, std::int32_t y, std::int32_t total) {
    if (!avec_progression) return;
    const std::int32_t pour_cent = std::int32_t(std::int64_t(y) * 100 / total);
    Affiche_une_ligne_de_progression(pour_cent, false, debut, y, total);
    if (trec_pref.bool_check_afficher_le_curseur_d_attente != 0) Show_horloge_curseur(pour_cent);
    Unit_status::Show_temps_d_evolution(texte, debut, total, y);
  };
  // First the border colour, around where the source goes, then the source.
  for (std::int32_t y = 0; y < d.H; y += kLignes) {
    etape("Ajouter une bordure", y, d.H);
    for (std::int32_t ligne = y; ligne < std::min(d.H, y + kLignes); ++ligne) {
      const bool sur_la_source = ligne >= n && ligne < n + s.H;
      for (std::int32_t x = 0; x < (sur_la_source ? n : d.W); ++x) d.SetPixel(x, ligne, couleur);
      if (sur_la_source)
        for (std::int32_t x = n + s.W; x < d.W; ++x) d.SetPixel(x, ligne, couleur);
    }
  }
  const std::string copie = "Augmentation des bordures " + std::to_string(n) + "Pixels";
  for (std::int32_t y = 0; y < s.H; y += kLignes) {
    etape(copie, y, s.H);
    bordure(d, s, n, couleur, n, n + s.W - 1, n + y, n + std::min(s.H - 1, y + kLignes - 1));
  }
  coeurs_des_bords_augmentes = 1;
}

void Augmenter_les_bords_multicore(TBitmap* source, TBitmap* destination, std::int32_t n, COLORREF couleur) {
  n = std::max(0, n);
  TFastBitmap2 s, d;
  if (!preparer(source, destination, n, s, d)) return;
  const std::int32_t coeurs = std::max(1, Get_Cpu_Count());
  // Bands of rows: each band writes, and first touches, memory of its own.
  coeurs_des_bords_augmentes = Dispatcher_les_colonnes(
      d.H, coeurs, true, Attente::progression, nullptr, [&](std::int32_t i, std::int32_t a, std::int32_t b) {
        new TAugmenter_les_bords(i, a, b, n, couleur, &d, &s);
      });
}

void Floutage_monocore(TBitmap* image, std::int32_t rayon) {
  if (image == nullptr || image->Empty()) return;
  TFastBitmap2 f;
  f.Copy(image);
  if (f.Scan0 == nullptr) return;
  const std::int32_t r = std::max(0, rayon);
  const std::int64_t debut = maintenant();
  for (std::int32_t x = 0; x < f.W; ++x) {
    if (x % 48 == 0 && progression()) {
      const std::int32_t pour_cent = std::int32_t(std::int64_t(x) * 100 / f.W);
      Affiche_une_ligne_de_progression(pour_cent, false, debut, x, f.W);
      if (trec_pref.bool_check_afficher_le_curseur_d_attente != 0) Show_horloge_curseur(pour_cent);
      Unit_status::Show_temps_d_evolution("Flouter ", debut, f.W, x);
    }
    for (std::int32_t y = 0; y < f.H; ++y) f.SetPixel(x, y, pixel_flou(f, x, y, r));
  }
  coeurs_des_bords_augmentes = 1;
}

void Floutage_multicore(TBitmap* image, std::int32_t rayon) {
  if (image == nullptr || image->Empty()) return;
  TFastBitmap2 f;
  f.Copy(image);
  if (f.Scan0 == nullptr) return;
  const std::int32_t r = std::max(0, rayon);
  const std::int32_t cpu = std::max(1, Get_Cpu_Count());
  const std::int32_t bloc = largeur_des_blocs(f.W, cpu);
  const std::int32_t n = std::min(cpu, nombre_de_blocs(f.W, bloc));
  Avancement_du_flou avancement(debuts_des_blocs(f.W, bloc, n));
  // One slot per worker; each takes a sweep of whichever block is ready.
  coeurs_des_bords_augmentes = Dispatcher_les_colonnes(
      n, n, false, Attente::progression, nullptr, [&](std::int32_t i, std::int32_t, std::int32_t) {
        new TFloutage_multicore(i, bloc, r, &f, n, &avancement);
      });
}

std::int32_t Flouter_une_image(TBitmap* image, std::int32_t rayon) {
  coeurs_des_bords_augmentes = 1;
  if (image == nullptr || image->Empty()) return 1;
  const std::int32_t n = std::max(1, Get_Cpu_Count());
  // A picture narrower than the processors is blurred on one.
  if (un_seul_coeur() || n == 1 || image->Width() < n ||
      nombre_de_blocs(image->Width(), largeur_des_blocs(image->Width(), n)) < 2)
    Floutage_monocore(image, rayon);
  else
    Floutage_multicore(image, rayon);
  return coeurs_des_bords_augmentes;
}

std::string Ligne_du_cadre_d_egale_distance(std::int32_t n) {
  return "Ajouter un cadre d'égale distance = " + std::to_string(n) + (n == 1 ? "Pixel" : "Pixels");
}

// ---- band workers -----------------------------------------------------------------------

TRemplir_d_une_couleur::TRemplir_d_une_couleur(std::int32_t i, std::int32_t first, std::int32_t last,
                                               COLORREF couleur, TFastBitmap2* destination,
                                               const TFastBitmap2* source)
    : TThread_appliquer_a_une_image(i, first, last), color(couleur), destination_(destination), source_(source) {}

void TRemplir_d_une_couleur::Execute() {
  table_de_progression[index & 31].total = finissement - commencement;
  if (destination_ == nullptr) return;
  for (std::int32_t x = commencement; x <= finissement; ++x)
    for (std::int32_t y = 0; y < destination_->H; ++y) destination_->SetPixel(x, y, color);
}

TAugmenter_les_bords::TAugmenter_les_bords(std::int32_t i, std::int32_t first, std::int32_t last, std::int32_t nb,
                                           COLORREF couleur, TFastBitmap2* destination, const TFastBitmap2* source)
    : TRemplir_d_une_couleur(i, first, last, couleur, destination, source), nb_pixel(nb) {}

void TAugmenter_les_bords::Execute() {
  ProgressSlot& slot = table_de_progression[index & 31];
  slot.total = finissement - commencement;
  if (destination_ == nullptr || source_ == nullptr) return;
  // The progress counts the band's rows, a stretch at a time.
  constexpr std::int32_t kLignes = 64;
  for (std::int32_t y = commencement; y <= finissement; y += kLignes) {
    if (progression()) slot.fait = y - commencement;
    bordure(*destination_, *source_, nb_pixel, color, 0, destination_->W - 1, y,
            std::min(finissement, y + kLignes - 1));
  }
}

TFloutage_multicore::TFloutage_multicore(std::int32_t i, std::int32_t bloc, std::int32_t rayon,
                                         TFastBitmap2* destination, std::int32_t step, Avancement_du_flou* avancement)
    : TAugmenter_les_bords(i, 0, std::max(1, bloc) - 1, rayon, 0, destination, nullptr),
      step_(std::max(1, step)),
      avancement_(avancement) {}

void TFloutage_multicore::Execute() {
  ProgressSlot& slot = table_de_progression[index & 31];
  if (destination_ == nullptr || avancement_ == nullptr) return;
  TFastBitmap2& f = *destination_;
  Avancement_du_flou& av = *avancement_;
  const std::int32_t r = nb_pixel, H = f.H;
  const std::int32_t blocs = std::int32_t(av.blocs.size());
  slot.total = blocs;
  // Column x may blur row y once column x - 1 has blurred rows up to
  // y + r: it then reads blurred pixels on its left and above and not yet
  // blurred ones on its right and below, as in the inline order. Within a
  // block the columns advance in sweeps of a few rows each, the later ones
  // r rows behind the earlier; the block's first column follows the
  // previous block's last one (published after each sweep), and the next
  // block follows this one's last column.
  //
  // A worker does one sweep of a block, lets the block go, and takes the
  // leftmost block that can move on (every block to its right waits on
  // it). So a worker slower than the others (another program on its
  // processor) holds up one sweep at a time, not the whole chain of blocks
  // after one it would keep to the end.
  constexpr std::int32_t kLignesParPassage = 64;
  auto permis = [r, H](std::int32_t precedente) { return precedente >= H ? H : std::max(0, precedente - r); };
  // One sweep of block b (held); true when it moved on.
  auto balayer = [&](std::int32_t b) {
    std::vector<std::int32_t>& faites = av.faites[std::size_t(b)];
    const std::int32_t a = av.debuts[std::size_t(b)], largeur = std::int32_t(faites.size());
    const std::int32_t vu = b == 0 ? H : av.blocs[std::size_t(b - 1)].lignes.load(std::memory_order_acquire);
    if (b > 0) {
      // The rows this sweep's first column reads of the previous block's
      // last column were just written on another processor: ask for them
      // all at once rather than one miss after another on the sweep's
      // chain of dependent pixels.
      const std::int32_t de = std::max(0, faites[0] - r);
      const std::int32_t jusqu_a = std::min(H, std::min(permis(vu), faites[0] + kLignesParPassage) + r);
      for (std::int32_t y = de; y < jusqu_a; ++y)
        __builtin_prefetch(f.Scan0 + std::intptr_t(y) * f.MLS + std::intptr_t(a - 1) * 3, 1);
    }
    bool avance = false;
    for (std::int32_t j = 0; j < largeur; ++j) {
      const std::int32_t limite = std::min(permis(j == 0 ? vu : faites[std::size_t(j - 1)]),
                                           faites[std::size_t(j)] + kLignesParPassage);
      const std::int32_t x = a + j;
      for (std::int32_t y = faites[std::size_t(j)]; y < limite; ++y) f.SetPixel(x, y, pixel_flou(f, x, y, r));
      if (limite > faites[std::size_t(j)]) faites[std::size_t(j)] = limite, avance = true;
    }
    if (avance) {
      const std::int32_t fin = faites[std::size_t(largeur - 1)];
      av.blocs[std::size_t(b)].lignes.store(fin, std::memory_order_release);
      // Blocks finish in order (a block's last rows wait for the previous
      // block's end), so the one finishing is the first not finished. Its
      // mark only ever moves forward: the next block may have finished, and
      // moved the mark past itself, between this block's last rows and this
      // store, and a mark put back on a finished block left every worker
      // waiting for a sweep that would never come.
      if (fin >= H) {
        std::int32_t marque = av.premier.load(std::memory_order_relaxed);
        while (marque < b + 1 &&
               !av.premier.compare_exchange_weak(marque, b + 1, std::memory_order_release, std::memory_order_relaxed)) {
        }
      }
    }
    return avance;
  };
  for (;;) {
    // Read before looking, so that a sweep ending meanwhile wakes us.
    const std::int32_t vus = av.balayages.load(std::memory_order_acquire);
    const std::int32_t premier = av.premier.load(std::memory_order_acquire);
    if (premier >= blocs) break;
    if (progression()) slot.fait = premier;
    bool avance = false;
    for (std::int32_t b = premier; b < blocs && !avance; ++b) {
      Avancement_du_flou::Bloc& bloc = av.blocs[std::size_t(b)];
      if (bloc.lignes.load(std::memory_order_acquire) >= H) continue;
      // A block whose previous one has not begun its last column cannot
      // begin, nor can any block after it.
      if (b > 0 && av.blocs[std::size_t(b - 1)].lignes.load(std::memory_order_acquire) == 0) break;
      bool libre = false;
      if (!bloc.pris.compare_exchange_strong(libre, true, std::memory_order_acquire)) continue;
      avance = balayer(b);
      bloc.pris.store(false, std::memory_order_release);
    }
    if (avance) {
      av.balayages.fetch_add(1, std::memory_order_release);
      av.balayages.notify_all();
    } else {
      attendre(av.balayages, vus + 1);
    }
  }
}

// ---- the dialogs ------------------------------------------------------------------------

COLORREF Tcolor_augmentation_button::get_color() { return couleur_des_bords_augmentes; }

Tdial_augmentation_des_bord_ancetre::Tdial_augmentation_des_bord_ancetre(TWinbase* owner)
    : ThelpDialog(owner, 1991, 1504) {
  resolution_horizontale = new TNumEdit_plus_moins(this, 1000, 4, 0, 9999, 0);
  resolution_vertical = new TNumEdit_plus_moins(this, 1001, 4, 0, 9999, 0);
  edit_nom_du_fichier = new Tedit(this, 1002, 1020, 0);
  check_augmenter_les_bords = new Tcheckbox(this, 1003, 0);
  edit_nombre_de_pixels = new TNumEdit_plus_moins(this, 1004, 3, 0, 999, 0);
  color = new Tcolor_augmentation_button(this, 1005, 6036);
}

void Tdial_augmentation_des_bord_ancetre::Augmenter_les_bords(TBitmap* source, TBitmap* destination, std::int32_t n) {
  const bool attente = trec_pref.bool_check_afficher_le_curseur_d_attente != 0;
  const HCURSOR avant = attente ? setcursor_wait() : nullptr;
  const std::int64_t debut = maintenant();
  coeurs_des_bords_augmentes = 1;
  if (un_seul_coeur())
    Augmenter_les_bords_monocore(source, destination, n, couleur_des_bords_augmentes);
  else
    Augmenter_les_bords_multicore(source, destination, n, couleur_des_bords_augmentes);
  reafficher_la_palette();
  Unit_status::Show_string("Ajouter une Bordure aux limites de l'image " + std::to_string(coeurs_des_bords_augmentes) +
                           " Coeurs" + Unit_status::textes::grouper_par_points(maintenant() - debut) + " Ms");
  if (attente) SetCursor(avant);
}

std::int32_t Tdial_augmentation_des_bord_ancetre::Nombre_de_pixels() {
  return std::max(0, std::min(999, edit_nombre_de_pixels->Get_num_value()));
}

void Tdial_augmentation_des_bord_ancetre::Ok() {
  ThelpDialog::Ok();
  RegWritePrivateProfileInt(kSection, kCleCouleur, std::int32_t(couleur_des_bords_augmentes & 0xFFFFFF));
  RegWritePrivateProfileInt(kSection, kCleNombre, Nombre_de_pixels());
}

void Tdial_augmentation_des_bord_ancetre::Setup_commun(TBitmap* image) {
  for (TNumEdit_plus_moins* e : {resolution_horizontale, resolution_vertical})
    if (e->un_plus_moins != nullptr) e->un_plus_moins->show(SW_HIDE);
  couleur_des_bords_augmentes = COLORREF(RegGetPrivateProfileInt(kSection, kCleCouleur, 0xFFFFFF)) & 0xFFFFFF;
  if (image != nullptr && !image->Empty()) {
    resolution_horizontale->Set_num_value(image->Width(), false, 0);
    resolution_vertical->Set_num_value(image->Height(), false, 0);
  }
  edit_nombre_de_pixels->Set_num_value(RegGetPrivateProfileInt(kSection, kCleNombre, 0), false, 0);
}

void Tdial_augmentation_des_bord_ancetre::Suivre_la_case() {
  if (hwindow == nullptr) return;
  const bool oui = check_augmenter_les_bords->GetCheck();
  for (std::int32_t id : {1004, 888, 889}) Enable_win_item(id, oui ? -1 : 0);
  if (HWND b = GetDlgItem(hwindow, 1005)) ShowWindow(b, oui ? SW_SHOW : SW_HIDE);
  if (edit_nombre_de_pixels->un_plus_moins != nullptr) edit_nombre_de_pixels->un_plus_moins->show(oui ? SW_SHOW : SW_HIDE);
}

void Tdial_augmentation_des_bord_ancetre::WMCOMMAND(TMessage& msg) {
  const std::int32_t id = LOWORD(msg.WParam);
  ThelpDialog::WMCOMMAND(msg);
  if (id == IDOK || id == IDCANCEL || en_preparation) return;
  Suivre_la_case();
}

void Tdial_augmentation_des_bord_ancetre::WMSet_Painture_Control(TMessage& msg) {
  if (HWND(msg.WParam) != nullptr && HWND(msg.WParam) == color->hwindow)
    couleur_des_bords_augmentes = COLORREF(msg.LParam) & 0xFFFFFF;
}

// -- the element's picture --

Tdial_augmentation_des_bord_single_de_menu::Tdial_augmentation_des_bord_single_de_menu(TWinbase* owner,
                                                                                       Tforme_TBitMap* element,
                                                                                       bool* modifier, tcol_plan* plan)
    : Tdial_augmentation_des_bord_ancetre(owner), mon_bitmap(element), mon_modifier(modifier), plan_(plan) {}

void Tdial_augmentation_des_bord_single_de_menu::Setupwindow() {
  // No command at set-up: the count starts enabled whatever the box shows,
  // and follows the box from the user's first command.
  en_preparation = true;
  Tdial_augmentation_des_bord_ancetre::Setupwindow();
  for (std::int32_t id : {1002, 200})
    if (HWND c = GetDlgItem(hwindow, id)) ShowWindow(c, SW_HIDE);
  Setup_commun(mon_bitmap != nullptr ? mon_bitmap->BitMap.get() : nullptr);
  en_preparation = false;
}

void Tdial_augmentation_des_bord_single_de_menu::Ok() {
  Tdial_augmentation_des_bord_ancetre::Ok();
  const std::int32_t n = Nombre_de_pixels();
  if (n == 0 || mon_bitmap == nullptr || mon_bitmap->BitMap == nullptr) return;
  const std::int64_t debut = maintenant();
  const HCURSOR avant = setcursor_wait();
  try {
    auto bordee = std::make_unique<TBitmap>();
    Augmenter_les_bords(mon_bitmap->BitMap.get(), bordee.get(), n);
    if (!bordee->Empty()) {
      mon_bitmap->BitMap->Assign(bordee.get());
      mon_bitmap->Image_changee(Ligne_du_cadre_d_egale_distance(n));
      if (mon_modifier != nullptr) *mon_modifier = true;
      if (wmain_services.redraw) wmain_services.redraw(-1);
      if (plan_ != nullptr)
        plan_->Annul_Action_avec_une_chaine_et_un_temps_et_un_nombre_de_coeur(2298, maintenant() - debut,
                                                                              coeurs_des_bords_augmentes,
                                                                              TK_Afficher_le_temps);
      MainWindow_selection_changer();
    }
  } catch (const std::exception&) {
    // A picture too large for memory: the element keeps its picture, and
    // the user learns why nothing changed.
    Signaler_l_echec("Augmenter les bords de l'image");
  }
  SetCursor(avant);
}

// -- a picture file --

bool Lire_une_image_par_son_extension(const std::string& fichier, TBitmap& image) {
  try {
    if (a_l_extension(fichier, ".bmp")) {
      image.LoadFromFile(fichier);
    } else if (a_l_extension(fichier, ".png")) {
      TNGBitmap p;
      p.LoadFromFile(fichier);
      if (p.une_erreur_est_soulever) return false;
      image.Assign(&p);
    } else if (a_l_extension(fichier, ".jpg") || a_l_extension(fichier, ".jpeg")) {
      if (!file_existe(fichier) || file_size(fichier) <= 0) return false;
      TJPEGImage j;
      j.LoadFromFile(fichier);
      image.Assign(&j);
    } else if (a_l_extension(fichier, ".tga")) {
      if (!file_existe(fichier)) return false;
      LoadFromFileX(fichier, &image);
      // The reader answers 1 x 1 for a file it cannot read: bordering that
      // would write a tiny picture over the file.
      if (image.Width() == 1 && image.Height() == 1 && file_size(fichier) > 64) return false;
    } else if (a_l_extension(fichier, ".gif")) {
      TGIFImage g;
      g.LoadFromFile(fichier);
      image.Assign(&g);
    } else {
      return false;
    }
  } catch (const std::exception&) {
    return false;
  }
  return !image.Empty();
}

bool Ecrire_une_image_par_son_extension(const std::string& fichier, TBitmap& image) {
  // The picture is written beside the file and renamed over it once whole:
  // bordering rewrites the user's own picture, which a full disk or a
  // writer failing half-way must leave as it was.
  Tfichier_temporaire temporaire(fichier);
  const std::string& t = temporaire.chemin();
  if (!temporaire.cree()) throw EFCreateError(temporaire.cause());
  if (a_l_extension(fichier, ".bmp")) {
    image.SaveToFile(t);
  } else if (a_l_extension(fichier, ".tga")) {
    SaveToFileX(t, &image, 2);
  } else if (a_l_extension(fichier, ".png")) {
    TNGBitmap p;
    if (!Assign_Dot_by_dot(&p, nullptr, &image)) return false;
    p.SaveToFile(t);
  } else if (a_l_extension(fichier, ".jpg") || a_l_extension(fichier, ".jpeg")) {
    TJPEGImage j;
    j.Assign(&image);
    j.SaveToFile(t);
  } else if (a_l_extension(fichier, ".gif")) {
    TGIFImage g;
    g.Assign(&image);
    g.SaveToFile(t);
  } else {
    return false;
  }
  if (!temporaire.remplacer_la_cible())
    throw EWriteError(temporaire.cause());
  return true;
}

bool Augmenter_les_bords_d_un_fichier(const std::string& fichier, std::int32_t n) {
  if (n <= 0) return false;
  TBitmap image;
  if (!Lire_une_image_par_son_extension(fichier, image)) return false;
  try {
    TBitmap bordee;
    Tdial_augmentation_des_bord_ancetre::Augmenter_les_bords(&image, &bordee, n);
    if (bordee.Empty()) return false;
    return Ecrire_une_image_par_son_extension(fichier, bordee);
  } catch (const std::exception&) {
    // The file stays as it was; the cause is said.
    Signaler_l_echec("Augmenter les bords de « " + fichier + " »");
    return false;
  }
}

Tdial_augmentation_des_bord::Tdial_augmentation_des_bord(TWinbase* owner, const std::string& fichier)
    : Tdial_augmentation_des_bord_ancetre(owner), nom_du_fichier(fichier.substr(0, 1024)) {}

void Tdial_augmentation_des_bord::Setupwindow() {
  Tdial_augmentation_des_bord_ancetre::Setupwindow();
  TBitmap image;
  bool lue = false;
  if (file_existe(nom_du_fichier)) {
    SetDlgItemTextA(hwindow, 1002, nom_du_fichier.c_str());
    edit_nombre_de_pixels->Enable_Previent_ton_Parent(true);
    lue = Lire_une_image_par_son_extension(nom_du_fichier, image);
    PostMessageA(hwindow, WM_COMMAND, 0, 0);
  }
  Setup_commun(lue ? &image : nullptr);
}

void Tdial_augmentation_des_bord::Ok() {
  Tdial_augmentation_des_bord_ancetre::Ok();
  if (!check_augmenter_les_bords->GetCheck()) return;
  Augmenter_les_bords_d_un_fichier(nom_du_fichier, Nombre_de_pixels());
}
