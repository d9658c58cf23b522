/*
 * Composes a list of JPEG files into one grid picture, asks through two dialogs how pictures are
 * placed and how large the mosaic is, and clamps a picture's colours for the real-time filter. The
 * mosaic dialog keeps its derived sizes current from a timer and from commands; inserting reads
 * the fields into `rec_mosaique`, composes the picture and hands it to a new element of the layer.
 * Composition runs serially or in bands of files, whose workers find their job in
 * `mosaique_en_cours` and their target in `image_travail_1`. Those globals, with
 * `section_critique`, must be set before the first worker is created and stay untouched until the
 * wait ends. The colour filter is split by rows instead, and its workers receive all they need
 * through their constructor.
 */
#include "bitmap/unit_mosaic.h"

#include <algorithm>  // max
#include <memory>

#include "bitmap/effets_images.h"            // Regle_filtre_par_une_couleur
#include "bitmap/forme_bitmap.h"             // Tforme_TBitMap
#include "bitmap/forme_bitmap_effets.h"      // Dispatcher_les_colonnes
#include "foundation/echec_signale.h"  // Signaler_l_echec
#include "foundation/progress_line.h"  // Affiche_une_ligne_de_progression
#include "foundation/u_two_trans.h"              // the band workers
#include "foundation/u_fast_bitmap.h"        // TFastBitmap2
#include "foundation/unit_initialisation.h"  // rec_ouvrir_des_jpeg, rec_mosaique
#include "framework/num_edit.h"              // TNumEdit, TNumEdit_plus_moins
#include "framework/wcontrol.h"              // Tradiobutton, Tcheckbox
#include "model/calque.h"
#include "model/col_dessin.h"                // monocoeur
#include "model/selection_list.h"            // tcol_select
#include "platform/codecs/jpeg.h"            // TJPEGImage
#include "platform/system/clock.h"           // GetTickCount
#include "platform/vcl/graphics.h"           // TBitmap
#include "platform/win/win.h"
#include "framework/status_line.h"           // Unit_status

// ---- the placement of dropped pictures ---------------------------------------------------

namespace {

constexpr int kTimer = 100;

// Windows-style long boolean: true is -1 (all bits set), not 1.
LongBool booleen(bool b) { return b ? -1 : 0; }

}  // namespace

Tdial_ouvrir_des_jpeg::Tdial_ouvrir_des_jpeg(TWinbase* owner) : ThelpDialog(owner, 1850, 0) {
  // Creation order is the record's order.
  radio_sur_la_planche = new Tradiobutton(this, 1000, 0);
  radio_sur_a_la_queue_le_le = new Tradiobutton(this, 1001, 0);
  radio_comme_des_miniatures = new Tradiobutton(this, 1002, 0);
  radio_comme_une_mosaique = new Tradiobutton(this, 1003, 0);
  for (int id = 1004; id <= 1007; ++id) new TNumEdit_plus_moins(this, id, 3, 0, 999, 0);
  TransferBuffer = &rec_ouvrir_des_jpeg;
}

void Tdial_ouvrir_des_jpeg::Setupwindow() {
  ThelpDialog::Setupwindow();
  // The posted command has id 0, so once messages are pumped it passes through WMCOMMAND to the
  // base class and refreshes the items a second time.
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
  Mettre_a_jour();
}

// OK is enabled only once a placement is chosen. The numbered items below it serve only the first
// two placements and are greyed for the miniatures and the mosaic.
void Tdial_ouvrir_des_jpeg::Mettre_a_jour() {
  Tradiobutton* radios[] = {radio_sur_la_planche, radio_sur_a_la_queue_le_le, radio_comme_des_miniatures,
                            radio_comme_une_mosaique};
  bool un = false;
  for (Tradiobutton* r : radios) un = un || r->GetCheck();
  Enable_win_item(IDOK, booleen(un));
  const bool sur_le_dessin = radio_sur_la_planche->GetCheck() || radio_sur_a_la_queue_le_le->GetCheck();
  for (int id : {2000, 2001, 2002, 3000, 3001, 3002, 3003, 1004, 1005, 1006, 1007})
    Enable_win_item(id, booleen(sur_le_dessin));
}

void Tdial_ouvrir_des_jpeg::WMCOMMAND(TMessage& msg) {
  const int id = LOWORD(msg.WParam);
  if (id >= 1000 && id <= 1003) {
    // One group: the one pressed on, the others off.
    Tradiobutton* radios[] = {radio_sur_la_planche, radio_sur_a_la_queue_le_le, radio_comme_des_miniatures,
                              radio_comme_une_mosaique};
    // The exclusion is done by hand here, and the base class does not see commands from these four
    // ids.
    for (Tradiobutton* r : radios) r->SetCheck(booleen(r->identifiant == id));
  } else {
    ThelpDialog::WMCOMMAND(msg);
  }
  // After OK or Cancel the base class may have closed the window, so the items are refreshed only
  // for other commands and while a window exists.
  if (id != IDOK && id != IDCANCEL && hwindow != nullptr) Mettre_a_jour();
}

// ---- the mosaic --------------------------------------------------------------------------

bool TDialog_Mosaique::mosaique_inseree = false;

namespace {

// What the workers share during one composition.
struct Tmosaique {
  // Borrowed from the caller of Composer_la_mosaique, so it is valid only while that call runs.
  const std::vector<std::string>* liste = nullptr;
  // C is the number of cells per row; w and h are the size of one cell in pixels.
  std::int32_t C = 1, w = 1, h = 1;
};
// Written before the workers are created and cleared after they end; in between they only read it,
// so it needs no lock.
Tmosaique mosaique_en_cours;

// The cell of file k, from the JPEG file; false when it cannot be read.
bool Placer_une_image(TFastBitmap2& resultat, const Tmosaique& m, std::int32_t k) {
  // The decoder, the bitmap and its fast view are local to the call, so workers share nothing but
  // the result and the job description.
  TBitmap image;
  try {
    TJPEGImage j;
    j.LoadFromFile((*m.liste)[std::size_t(k)]);
    image.Assign(&j);
  } catch (const std::exception&) {
    // The cell stays empty; the file and the cause are said (on a band
    // worker, to the error stream).
    Signaler_l_echec("Lecture de « " + (*m.liste)[std::size_t(k)] + " » pour la mosaïque");
    return false;
  }
  const std::int32_t W = image.Width(), H = image.Height();
  if (W <= 0 || H <= 0) return false;
  TFastBitmap2 source;
  source.Copy(&image);
  // Cells fill row by row: with C = 3, w = 100 and h = 50, file 7 goes to column 1, row 2, so its
  // corner is at (100, 100).
  const std::int32_t ox = (k % m.C) * m.w, oy = (k / m.C) * m.h;
  for (std::int32_t y = 0; y < m.h; ++y) {
    // The whole source is stretched to the cell without keeping its proportions, one source pixel
    // per target pixel. The division truncates: H = 101 and h = 50 give row 98 for y = 49. The
    // 64-bit product avoids overflow on large pictures.
    const std::int32_t sy = std::int32_t(std::int64_t(y) * (H - 1) / m.h);
    for (std::int32_t x = 0; x < m.w; ++x)
      resultat.SetPixel(x + ox, y + oy, source.GetPixel(std::int32_t(std::int64_t(x) * (W - 1) / m.w), sy));
  }
  return true;
}

// A band is a range of file indices, both ends included. Different files have different cells, so
// bands write to the shared picture without overlapping.
class Thread_Mosaique : public TThread_appliquer_a_une_image {
 public:
  using TThread_appliquer_a_une_image::TThread_appliquer_a_une_image;

 protected:
  void Execute() override {
    // The mask keeps the slot number within 0..31, so worker 32 would share the slot of worker 0.
    ProgressSlot& slot = table_de_progression[index & 31];
    slot.total = finissement - commencement + 1;
    try {
      for (std::int32_t k = commencement; k <= finissement; ++k) {
        if (k % 100 == 0) Sleep(1);
        // A file that cannot be read ends the band.
        if (!Placer_une_image(image_travail_1, mosaique_en_cours, k)) break;
        slot.fait = k - commencement + 1;
      }
    } catch (...) {
      // Cells finished before the exception stay in the picture.
      Signaler_l_echec("Une bande de la mosaïque a échoué");
    }
    Sleep(1);
  }
};

}  // namespace

// The caller owns the returned bitmap. The number of rows is N div C, from N and not from the
// length of the list: N = 10, C = 3, w = 100, h = 50 give 300 x 150. With N below C there is no
// full row and the answer is nullptr.
TBitmap* Composer_la_mosaique(const std::vector<std::string>& liste, std::int32_t N, std::int32_t C, std::int32_t w,
                              std::int32_t h, bool un_seul_coeur) {
  // C is tested first, which protects the division at the end of the condition.
  if (C <= 0 || w <= 0 || h <= 0 || N / C <= 0) return nullptr;
  auto resultat = std::make_unique<TBitmap>(C * w, (N / C) * h);
  resultat->SetPixelFormat(pf24bit);
  mosaique_en_cours = Tmosaique{&liste, C, w, h};
  const std::int32_t count = std::int32_t(liste.size());
  const std::int32_t P = std::max(1, Get_Cpu_Count());
  // A non-null `section_critique` means band work is already under way; this composition then uses
  // its own local view rather than the shared work image.
  if (un_seul_coeur || P == 1 || monocoeur() || section_critique != nullptr || count < 2) {
    // The time said afterwards names the cores that did the work: one.
    nombre_de_coeur = 1;
    TFastBitmap2 r;
    r.Copy(resultat.get());
    for (std::int32_t k = 0; k < count; ++k) {
      const std::int32_t p = std::int32_t(std::int64_t(k) * 100 / count);
      Affiche_une_ligne_de_progression(p, false, 0, p, 100);
      Placer_une_image(r, mosaique_en_cours, k);
    }
  } else {
    nombre_de_coeur = std::min(P, count);
    // The target, the lock and the thread count must all be in place before the first worker is
    // created.
    image_travail_1.Copy(resultat.get());
    section_critique = new TCriticalSection;
    thread_en_cours = nombre_de_coeur;
    auto* attente = new TWaitThread;
    // Equal shares, with the last band taking the remainder: 10 files on 4 cores give q = 2 and
    // bands 0..1, 2..3, 4..5, 6..9.
    const std::int32_t q = std::max(1, (count - 1) / nombre_de_coeur);
    for (std::int32_t i = 0; i < nombre_de_coeur; ++i) {
      const std::int32_t debut = std::min(i * q, count - 1);
      const std::int32_t fin = i == nombre_de_coeur - 1 ? count - 1 : std::min((i + 1) * q - 1, count - 1);
      new Thread_Mosaique(i, debut, fin);
    }
    // The lock and the work image may be released only after this wait, since workers can still be
    // using them until then.
    attente->WaitFor();
    delete attente;
    delete section_critique;
    section_critique = nullptr;
    // The shared view is dropped before the bitmap passes to the caller, who may delete it at any
    // time.
    image_travail_1 = TFastBitmap2{};
  }
  mosaique_en_cours = Tmosaique{};
  return resultat.release();
}

TDialog_Mosaique::TDialog_Mosaique(TWinbase* owner, std::int32_t N, const std::vector<std::string>& liste,
                                   TCalque* calque)
    : ThelpDialog(owner, 1927, 0), Avec_cette_liste(liste), calque_(calque) {
  mosaique_inseree = false;
  // At least 1, so that an empty drop still gives a value inside the field's range.
  rec_mosaique.nombre_d_image = std::max(1, N);
  // Creation order is the record's order.
  numeric_nombre_d_image = new TNumEdit_plus_moins(this, 1000, 3, 1, 999, 0);
  numeric_largeur_horizontale = new TNumEdit_plus_moins(this, 1001, 4, 1, 8000, 0);
  numeric_hauteur_verticale = new TNumEdit_plus_moins(this, 1002, 4, 1, 8000, 0);
  nombre_d_image = new TNumEdit(this, 1005, 4, 1, 8000, 0);
  numeric_resolution_horizontal = new TNumEdit(this, 1006, 5, 1, 80000, 0);
  numeric_resolution_vertical = new TNumEdit(this, 1007, 5, 1, 80000, 0);
  check_Proportionnelle = new Tcheckbox(this, 1003, 0);
  check_Avec_un_seul_coeur = new Tcheckbox(this, 1004, 0);
  new Tbutton(this, kInserer, 0);
  TransferBuffer = &rec_mosaique;
  // The elements from this index on are the ones inserted by this dialog, which lets a second
  // insertion replace the first.
  count_before = calque_ != nullptr ? calque_->count() : 0;
}

TDialog_Mosaique::~TDialog_Mosaique() {
  if (hwindow != nullptr) KillTimer(hwindow, kTimer);
}

void TDialog_Mosaique::Setupwindow() {
  ThelpDialog::Setupwindow();
  un_timer = true;
  // About three refreshes a second, so the derived fields follow typing even when no command
  // arrives.
  SetTimer(hwindow, kTimer, 333, nullptr);
  PostMessageA(hwindow, WM_COMMAND, 0, 0);
  Enable_win_item(1004, booleen(Get_Cpu_Count() > 1));
  Calculer();
}

// Recomputes the fields that depend on others: the height when proportional, then the total size.
// The height must be set before it is read back, as the vertical total uses it.
void TDialog_Mosaique::Calculer() {
  if (hwindow == nullptr) return;
  const std::int32_t C = numeric_nombre_d_image->Get_num_value();
  const std::int32_t w = numeric_largeur_horizontale->Get_num_value();
  // A fixed 320 to 200 ratio, truncated: a width of 320 gives 200, a width of 100 gives 62.
  if (check_Proportionnelle->GetCheck()) numeric_hauteur_verticale->Set_num_value(w * 200 / 320, false, 0);
  const std::int32_t h = numeric_hauteur_verticale->Get_num_value();
  const std::int32_t N = nombre_d_image->Get_num_value();
  numeric_resolution_horizontal->Set_num_value(C * w, false, 0);
  // Same whole-row rule as the composition: N = 10, C = 3 and h = 50 show 150. Zero columns show 0
  // instead of dividing.
  numeric_resolution_vertical->Set_num_value(C != 0 ? (N / C) * h : 0, false, 0);
  const bool libre = !check_Proportionnelle->GetCheck();
  Enable_win_item(1002, booleen(libre));
  // The arrows beside the field are a window of their own and must be greyed separately; they may
  // not exist yet.
  if (numeric_hauteur_verticale->un_plus_moins != nullptr && numeric_hauteur_verticale->un_plus_moins->hwindow != nullptr)
    EnableWindow(numeric_hauteur_verticale->un_plus_moins->hwindow, libre ? TRUE : FALSE);
  Enable_win_item(kInserer, booleen(C != 0));
}

void TDialog_Mosaique::WMtimer(TMessage& msg) {
  ThelpDialog::WMtimer(msg);
  Calculer();
}

void TDialog_Mosaique::WMCOMMAND(TMessage& msg) {
  ThelpDialog::WMCOMMAND(msg);
  const int id = LOWORD(msg.WParam);
  // The base class has already handled these two and may have closed the dialog, so its fields are
  // no longer read.
  if (id == IDOK || id == IDCANCEL) return;
  if (id == kInserer) Inserer_la_liste_d_image_comme_une_seule();
  Calculer();
}

void TDialog_Mosaique::Inserer_la_liste_d_image_comme_une_seule() {
  const DWORD debut = GetTickCount();
  // Brings the typed values into `rec_mosaique`; without it the composition would use the values
  // of the last transfer.
  TransferData(TDirT_GetData);
  const TRecord_Mosaique& r = rec_mosaique;
  HCURSOR avant = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  std::unique_ptr<TBitmap> image(Composer_la_mosaique(Avec_cette_liste, r.nombre_d_image, r.numeric_nombre_d_image,
                                                      r.numeric_largeur_horizontale, r.numeric_hauteur_verticale,
                                                      r.check_Avec_un_seul_coeur != 0));
  Unit_status::Show_a_message(Unit_status::textes::message_et_temps_coeurs("La composition d'une mosaïque",
                                                                           std::int32_t(GetTickCount() - debut),
                                                                           nombre_de_coeur)
                                  .c_str(),
                              3200, 0, 0);
  if (calque_ != nullptr && image) {
    // Pressed again: the new mosaic replaces the one inserted before.
    for (std::int32_t i = calque_->count() - 1; i >= count_before; --i) calque_->atfree(i);
    calque_->col_select->freeall();
    // Read before release() empties the pointer in the constructor call below.
    const std::int32_t W = image->Width(), H = image->Height();
    const std::string fichier = Avec_cette_liste.empty() ? "" : Avec_cette_liste.front();
    // The element is 10000 units wide and its height follows the picture: 300 x 150 pixels give
    // 5000. The LL keeps the product in 64 bits. It receives the bitmap through release(), so
    // `image` no longer frees it.
    auto* f = new Tforme_TBitMap(0, 0, 10000, std::int32_t(10000LL * H / W), image.release(), 0, fichier, 12,
                                 "arial", 0, fichier);
    // The qualified name calls metalist's own insert, even if TCalque overrides it.
    calque_->metalist::insert(f);
    mosaique_inseree = true;
    if (parent != nullptr && parent->hwindow != nullptr) InvalidateRect(parent->hwindow, nullptr, FALSE);
  }
  SetCursor(avant);
}

// ---- the colour clamp of the real-time colour filter --------------------------------

COLORREF Regle_real_time(COLORREF c, COLORREF couleur, bool minimum, bool maximum) {
  // `minimum` wins when both switches are on; with neither the colour passes unchanged.
  if (minimum) return Regle_filtre_par_une_couleur(c, couleur, false);
  if (maximum) return Regle_filtre_par_une_couleur(c, couleur, true);
  return c;
}

namespace {

// Rows first..last, whole: a band streams one stretch of memory of its own.
void lignes_real_time(TFastBitmap2& f, std::int32_t first, std::int32_t last, COLORREF couleur, bool minimum,
                      bool maximum) {
  for (std::int32_t y = first; y <= last; ++y)
    for (std::int32_t x = 0; x < f.W; ++x) f.SetPixel(x, y, Regle_real_time(f.Lire(x, y), couleur, minimum, maximum));
}

}  // namespace

TThread_real_time::TThread_real_time(std::int32_t i, std::int32_t first, std::int32_t last, COLORREF couleur,
                                     bool minimum, bool maximum, TFastBitmap2* image)
    : TThread_appliquer_a_une_image(i, first, last),
      couleur_parametre(couleur),
      le_parametre_minimum(minimum),
      le_parametre_maximum(maximum),
      image_(image) {}

// A band with its end before its start, or without an image, does nothing.
void TThread_real_time::Execute() {
  table_de_progression[index & 31].total = finissement - commencement;
  if (image_ != nullptr && finissement >= commencement)
    lignes_real_time(*image_, commencement, finissement, couleur_parametre, le_parametre_minimum,
                     le_parametre_maximum);
}

// Filters the picture in place and answers the number of cores used, which is also 1 when there is
// nothing to do.
std::int32_t Appliquer_le_real_time(TBitmap* image, COLORREF couleur, bool minimum, bool maximum) {
  if (image == nullptr || image->Empty()) return 1;
  TFastBitmap2 f;
  f.Copy(image);
  if (f.Scan0 == nullptr) return 1;
  const std::int32_t n = std::max(1, Get_Cpu_Count());
  // With no more rows than processors the bands would be too thin to be worth starting, so the
  // calling thread does the work.
  if (n == 1 || n >= f.H || monocoeur()) {
    lignes_real_time(f, 0, f.H - 1, couleur, minimum, maximum);
    return 1;
  }
  // The range divided is f.H, so the dispatcher's "columns" are rows here. Workers keep the
  // address of the local `f`, so this call must not return before they have all finished.
  return Dispatcher_les_colonnes(f.H, n, false, Attente::seulement, nullptr,
                                 [&](std::int32_t i, std::int32_t a, std::int32_t b) {
                                   new TThread_real_time(i, a, b, couleur, minimum, maximum, &f);
                                 });
}
