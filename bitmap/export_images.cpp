// The JPEG file of a rendered drawing, the nearest-pixel resampling and the
// two-render transparency mask of the bitmap exports.
#include "bitmap/export_images.h"

#include <algorithm>  // max, min
#include <cmath>      // nearbyint
#include <memory>

#include "foundation/fichier_temporaire.h"  // Ecrire_par_un_ecrivain_ou_lever
#include "foundation/wutil_files.h"  // verifier_ext
#include "platform/codecs/jpeg.h"    // TJPEGImage
#include "platform/vcl/graphics.h"   // TBitmap

// Writes a picture as JPEG, resamples one by nearest pixel, and derives a transparency mask by
// comparing two renders of a drawing. These two globals carry the renders to the mask code:
// Calculer_le_masque_de_transparence binds them first, then tests the pixels itself or starts row
// bands that do. In bands, the result goes through image_travail_1, and section_critique marks the
// shared thread state as taken until the workers have ended.
TFastBitmap2 image_export_bleue;
TFastBitmap2 image_export_verte;

namespace {
constexpr COLORREF kBleuPur = 0xFF0000;
constexpr COLORREF kVertPur = 0x00FF00;

bool fond_visible(std::int32_t x, std::int32_t y) {
  // Both tests are needed: a shape drawn in pure green passes the first, but it is green on the
  // blue render too, so it stays opaque.
  return image_export_verte.GetPixel(x, y) == kVertPur && image_export_bleue.GetPixel(x, y) == kBleuPur;
}
}  // namespace

void Ecrire_le_jpeg_d_une_image(TBitmap* image, std::string& nom, const TProgressEvent& progression) {
  TJPEGImage jpeg;
  jpeg.SetOnProgress(progression);
  jpeg.Assign(image);
  // Done before writing, and on the caller's own string, so the caller sees the final name.
  verifier_ext(nom, ".jpg");
  Ecrire_par_un_ecrivain_ou_lever(nom, [&](const std::string& t) { jpeg.SaveToFile(t); });
}

std::int32_t Indice_source_au_plus_proche(std::int32_t i, std::int32_t n, std::int32_t m) {
  // Also keeps n - 1 from being a zero divisor below.
  if (n <= 1 || m <= 1) return 0;
  // The ends map to the ends: for 5 targets and 9 sources, indices 0, 2 and 4 take 0, 4 and 8.
  const double v = std::nearbyint(double(i) * double(m - 1) / double(n - 1));
  return std::clamp(std::int32_t(v), 0, m - 1);
}

void Reechantillonner_au_plus_proche(TBitmap* source, TBitmap* cible) {
  if (source == nullptr || cible == nullptr || source->Empty() || cible->Empty()) return;
  // The copy below moves 3 bytes a pixel, so the source is converted in place as well.
  source->SetPixelFormat(pf24bit);
  cible->SetPixelFormat(pf24bit);
  const std::int32_t ws = source->Width(), hs = source->Height();
  const std::int32_t wt = cible->Width(), ht = cible->Height();
  // The column mapping is the same for every row, so it is worked out once.
  std::vector<std::int32_t> colonnes(static_cast<std::size_t>(wt));
  for (std::int32_t x = 0; x < wt; ++x) colonnes[std::size_t(x)] = Indice_source_au_plus_proche(x, wt, ws);
  for (std::int32_t y = 0; y < ht; ++y) {
    const auto* s = static_cast<const std::uint8_t*>(source->ScanLine(Indice_source_au_plus_proche(y, ht, hs)));
    auto* t = static_cast<std::uint8_t*>(cible->ScanLine(y));
    for (std::int32_t x = 0; x < wt; ++x) {
      const std::uint8_t* p = s + 3 * colonnes[std::size_t(x)];
      t[3 * x] = p[0];
      t[3 * x + 1] = p[1];
      t[3 * x + 2] = p[2];
    }
  }
}

Thread_Export_PNG::Thread_Export_PNG(std::int32_t an_index, std::int32_t a_commencement, std::int32_t a_finissement)
    : TThread_appliquer_a_une_image(an_index, a_commencement, a_finissement) {}

void Thread_Export_PNG::Execute() {
  ProgressSlot& slot = table_de_progression[index & 31];
  slot.total = finissement - commencement;
  const std::int32_t w = image_export_bleue.W;
  // The last row is included, so bands must not share a row.
  for (std::int32_t i = commencement; i <= finissement; ++i) {
    if (i != 0 && i % 10 == 0) slot.fait = i - commencement;
    for (std::int32_t j = 0; j < w; ++j) image_travail_1.SetPixel(j, i, fond_visible(j, i) ? 0 : 0xFFFFFF);
  }
}

TBitmap* Calculer_le_masque_de_transparence(TBitmap* bleue, TBitmap* verte, bool monocoeur,
                                            const std::function<void(std::int32_t, std::int32_t)>& progression,
                                            std::int32_t* bandes) {
  if (bleue == nullptr || verte == nullptr || verte->Empty()) return nullptr;
  auto masque = std::make_unique<TBitmap>(verte->Width(), verte->Height());
  masque->SetPixelFormat(pf24bit);
  image_export_bleue.Copy(bleue);
  image_export_verte.Copy(verte);
  const std::int32_t w = verte->Width(), h = verte->Height();
  nombre_de_coeur = std::max(1, Get_Cpu_Count());
  // A section_critique already set means the shared thread state is in use, so the work stays on
  // this thread. With h below 2, the band count would come out as 0 and be divided by.
  if (nombre_de_coeur == 1 || monocoeur || section_critique != nullptr || h < 2) {
    if (bandes != nullptr) *bandes = 1;
    TFastBitmap2 m;
    m.Copy(masque.get());
    for (std::int32_t x = 0; x < w; ++x) {
      if (progression && x % 28 == 1) progression(x, w - 1);
      for (std::int32_t y = 0; y < h; ++y) m.SetPixel(x, y, fond_visible(x, y) ? 0 : 0xFFFFFF);
    }
    return masque.release();
  }
  // No more bands than rows: a band of length 0 would write nothing.
  nombre_de_coeur = std::min(nombre_de_coeur, h - 1);
  if (bandes != nullptr) *bandes = nombre_de_coeur;
  // The target, the lock and the count are set before the first worker is created, since Execute
  // writes through image_travail_1.
  image_travail_1.Copy(masque.get());
  section_critique = new TCriticalSection;
  thread_en_cours = nombre_de_coeur;
  auto* attente = new TWaitThread;
  // The last band takes the remainder: 1000 rows in 4 bands give 0-248, 249-497, 498-746 and
  // 747-999.
  const std::int32_t longueur = (h - 1) / nombre_de_coeur;
  for (std::int32_t i = 1; i <= nombre_de_coeur; ++i)
    new Thread_Export_PNG(i - 1, (i - 1) * longueur, i == nombre_de_coeur ? h - 1 : i * longueur - 1);
  // Nothing the workers use may be released before this returns.
  attente->WaitFor();
  delete attente;
  delete section_critique;
  section_critique = nullptr;
  // Unbinds the global from the mask, which now belongs to the caller.
  image_travail_1 = TFastBitmap2{};
  return masque.release();
}
