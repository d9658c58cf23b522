#include "foundation/u_two_trans.h"

#include <cstring>  // memcpy
#include <chrono>              // waiter periods
#include <condition_variable>  // the waiters sleep until the count changes
#include <mutex>

#include "foundation/interpolation.h"  // IN_Between_longint_RGB
#include "foundation/pascal_math.h"    // pas_round, pas_div
#include "foundation/unity.h"          // Obtenir_Temps_estimer
#include "foundation/wutil.h"          // wutil::GetTickCount
#include "foundation/wutil_fonts.h"    // Get_MakeDefaultTimes
#include "foundation/wutil_gradient.h" // RozoRectColor
#include "platform/gdi/gdi.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"  // "Afficher la progression"

std::int32_t nombre_de_coeur = 0;
std::int32_t thread_en_cours = 0;
TCriticalSection* section_critique = nullptr;
ProgressSlot table_de_progression[32];
TFastBitmap2 image_travail_1;
TFastBitmap2 image_travail_2;
TFastBitmap2 image_travail_3;
std::int32_t derniere_progression = -1;
ProgressServices progress_services;

namespace {

// Reads thread_en_cours as the waiters do: inside the dispatch's lock.
std::int32_t read_running_count() {
  TCriticalSection* lock = section_critique;
  if (!lock) return thread_en_cours;
  lock->Enter();
  const std::int32_t n = thread_en_cours;
  lock->Leave();
  return n;
}

// The waiters sleep on this until a worker's completion handler has
// counted down (or their display period has passed); the handler changes
// the count first, then notifies under the mutex, so no wake-up is lost.
std::mutex count_mutex;
std::condition_variable count_changed;

void notify_count_changed() {
  { std::lock_guard<std::mutex> g(count_mutex); }
  count_changed.notify_all();
}

// Sleeps until the running count reads 0 or `period` has passed; true when
// it reads 0.
bool sleep_until_done(std::chrono::milliseconds period) {
  std::unique_lock<std::mutex> l(count_mutex);
  return count_changed.wait_for(l, period, [] { return read_running_count() == 0; });
}

bool console_bar_visible() { return progress_services.console_bar_visible && progress_services.console_bar_visible(); }

void set_console_bar(std::int32_t minimum, std::int32_t maximum, std::int32_t position) {
  if (progress_services.set_console_bar) progress_services.set_console_bar(minimum, maximum, position);
}

void show_short_message(const std::string& text, COLORREF colour, bool timed) {
  if (progress_services.show_a_message_court) progress_services.show_a_message_court(text, colour, timed);
}

}  // namespace

// ---- 3. worker bases -----------------------------------------------------------

TThread_avec_un_indice::TThread_avec_un_indice(std::int32_t an_index, std::int32_t a_commencement)
    : TThread(false), index(an_index), commencement(a_commencement) {
  use_band_worker_stacks();  // before the start, which the UI thread's next turn does
  SetFreeOnTerminate(true);
}

TThread_appliquer_a_une_image::TThread_appliquer_a_une_image(std::int32_t an_index, std::int32_t a_commencement,
                                                             std::int32_t a_finissement)
    : TThread_avec_un_indice(an_index, a_commencement), finissement(a_finissement) {
  SetOnTerminate([this](TThread* sender) { ThreadDone(sender); });
}

void TThread_appliquer_a_une_image::ThreadDone(TThread* sender) {
  TCriticalSection* lock = section_critique;
  if (lock) lock->Enter();
  thread_en_cours -= 1;
  if (lock) lock->Leave();
  notify_count_changed();
}

// ---- 4. waiters ------------------------------------------------------------------

double progress_sum() {
  double s = 0;
  const int n = nombre_de_coeur < 0 ? 0 : (nombre_de_coeur > 32 ? 32 : nombre_de_coeur);
  for (int i = 0; i < n; ++i) {
    const ProgressSlot slot = table_de_progression[i];
    if (slot.total != 0) s += double(slot.fait) / double(slot.total);
  }
  return s;
}

TSeulement_Wait::TSeulement_Wait() : TThread(false) { SetPriority(tpLowest); }

void TSeulement_Wait::Execute() {
  // The period only bounds the sleep should a count change come without a
  // notification; each completion handler wakes the waiter at once.
  while (!sleep_until_done(std::chrono::milliseconds(100))) {
  }
}

TDup_of_earth::TDup_of_earth() : TThread(false) { SetPriority(tpLowest); }

void TDup_of_earth::show_number_of_earth() {
  const std::int32_t n = thread_en_cours;
  std::string text = "sur " + std::to_string(n) + " cœur";
  if (n != 1) text += "s";
  text += " de calcul";
  show_short_message(text, RGB(0, 0, 0), true);
}

// The displays below draw on windows, which only the interface thread
// touches: each cycle hands its drawing to that thread (blocked in the
// dispatcher's WaitFor, which runs it) and waits for it to be done.
void TWaitThread::Execute() {
  while (true) {
    // With the progress hidden there is nothing to draw: the waiter sleeps
    // until the bands are done instead of waking itself and the interface
    // thread every millisecond, which took turns from the workers.
    if (!trec_pref.bool_check_afficher_la_progression) {
      if (sleep_until_done(std::chrono::milliseconds(100))) break;
      continue;
    }
    const bool done = sleep_until_done(std::chrono::milliseconds(1));
    Synchronize([] {
      const std::int32_t percent =
          nombre_de_coeur > 0 ? pas_div(std::int32_t(pas_round(100.0L * progress_sum())), nombre_de_coeur) : 0;
      Affiche_une_ligne_de_progression(percent, true, 0, 0, 0);
    });
    if (done) break;
  }
}

TShowWaitThread::TShowWaitThread(HWND a_window) : awindow(a_window) {
  begining_counter_thread = std::int64_t(wutil::GetTickCount());
  show_number_of_earth();
}

bool TShowWaitThread::status_text(std::int32_t percent, std::string& text) const {
  text = "Progression ";
  return true;
}

void TShowWaitThread::Execute() {
  while (true) {
    const bool done = read_running_count() == 0;
    Synchronize([this] {
      const std::int32_t percent =
          nombre_de_coeur > 0 ? std::int32_t(pas_round(100.0L * progress_sum() / nombre_de_coeur)) : 0;
      Affiche_une_ligne_de_progression(percent, false, 0, 0, 0);
      if (awindow) {
        InvalidateRect(awindow, nullptr, FALSE);
        UpdateWindow(awindow);
      }
      std::string text;
      if (status_text(percent, text) && progress_services.show_temps_d_evolution)
        progress_services.show_temps_d_evolution(text, percent, 100, begining_counter_thread);
    });
    if (done) break;
    // A repaint of the window at most every 10 ms: the cycle after the
    // count reaches 0 comes at once.
    sleep_until_done(std::chrono::milliseconds(10));
  }
}

TShowWaitThread_pixel::TShowWaitThread_pixel(HWND a_window, std::int32_t a_largeur, std::int32_t a_hauteur)
    : TShowWaitThread(a_window), largeur(a_largeur), hauteur(a_hauteur) {}

bool TShowWaitThread_pixel::status_text(std::int32_t percent, std::string& text) const {
  if (percent == 0) return false;
  text = "Progression " + std::to_string(largeur) + " x " + std::to_string(hauteur) + " Pixels";
  return true;
}

// ---- 5. progress line -------------------------------------------------------------

void Affiche_une_ligne_de_progression(std::int32_t value, bool with_status, std::int64_t start_tick,
                                      std::int64_t done, std::int64_t total) {
  const HWND window = progress_services.colour_window ? progress_services.colour_window() : nullptr;
  if (!window || !IsWindow(window)) return;
  if (!trec_pref.bool_check_afficher_la_progression) return;
  if (value == derniere_progression) return;
  derniere_progression = value;

  HDC dc = GetDC(window);
  if (!dc) return;
  RECT client{};
  GetClientRect(window, &client);
  const int w = client.right - client.left;
  const int h = client.bottom - client.top;
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ old_bitmap = SelectObject(mem, bitmap);
  const int middle = pas_div(h, 2);

  if (value == 0) {
    if (with_status && console_bar_visible()) set_console_bar(0, 100, 0);
    RozoRectColor(mem, client, RGB(255, 255, 125), RGB(255, 198, 255));
  } else {
    Rectangle(mem, -1, -1, w - 60, h + 1);
  }
  if (with_status && pas_mod(value, 20) == 0 && console_bar_visible()) set_console_bar(0, 100, value);

  const int length = pas_div((w - 60) * value, 100);
  if (length != 0) {
    RozoRectColor(mem, client, RGB(255, 255, 125), RGB(128, 198, 255));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HBRUSH brush = CreateSolidBrush(RGB(207, 230, 253));
    HGDIOBJ old_pen = SelectObject(mem, pen);
    HGDIOBJ old_brush = SelectObject(mem, brush);
    Rectangle(mem, 0, middle - 2, length + 6, middle + 2);
    SelectObject(mem, old_pen);
    SelectObject(mem, old_brush);
    DeleteObject(pen);
    DeleteObject(brush);
    if (value > 32 && w > 320) {
      // A red spot fading into the bar at its middle.
      const int centre = pas_div(length, 2);
      for (int i = 0; i <= 8; ++i) {
        const COLORREF c = IN_Between_longint_RGB(RGB(255, 0, 0), RGB(207, 230, 253), i, 8);
        SetPixelV(mem, centre - i, middle - 1, c);
        SetPixelV(mem, centre + i, middle - 1, c);
        SetPixelV(mem, centre - i, middle, c);
        SetPixelV(mem, centre + i, middle, c);
      }
    }
  }

  const std::string text = std::to_string(value) + "%";
  HFONT font = Get_MakeDefaultTimes(22);
  HGDIOBJ old_font = SelectObject(mem, font);
  SetBkMode(mem, TRANSPARENT);
  SetTextColor(mem, value == 100 ? RGB(255, 0, 0) : RGB(0, 0, 255));
  SIZE extent{};
  GetTextExtentPointA(mem, text.c_str(), int(text.size()), &extent);
  TextOutA(mem, w - extent.cx - 3, pas_div(h - extent.cy, 2), text.c_str(), int(text.size()));
  SelectObject(mem, old_font);
  DeleteObject(font);

  BitBlt(dc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old_bitmap);
  DeleteObject(bitmap);
  DeleteDC(mem);
  ReleaseDC(window, dc);

  // The one estimate text of the program, in the user's decimal mark.
  if (with_status) show_short_message(Obtenir_Temps_estimer(done, total, start_tick, true), RGB(0, 0, 0), true);
}

// ---- 6. streams and lists ------------------------------------------------------------

Tmemorystream_with_memory::~Tmemorystream_with_memory() {
  if (une_taille != 0 && memoire) delete[] memoire;
}

void Tmemorystream_with_memory::Copier_dans_la_memoire() {
  if (une_taille != 0 && memoire) delete[] memoire;
  memoire = nullptr;
  une_taille = std::int32_t(std::uint32_t(std::uint64_t(Size())));
  if (une_taille == 0) return;
  // A size whose low 32 bits read negative cannot be copied whole.
  if (une_taille < 0) {
    une_taille = 0;
    return;
  }
  memoire = new std::uint8_t[std::size_t(une_taille)];
  Seek(0, soBeginning);
  Read(memoire, une_taille);
}

bool TStringList_Unique::This_string_existe(const std::string& s) const {
  for (int i = 0; i < Count(); ++i)
    if (Strings(i) == s) return true;
  return false;
}

void TStringList_Unique::Ajouter_ce_mot_dans_les_exifs(const std::string& s) {
  if (Count() == 0 || !This_string_existe(s)) Add(s);
}
