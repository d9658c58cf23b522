// The pixel hand-over to the PNG class, with the wait cursor and the
// status-line clean-up of the design.

#include "bitmap/png_dot_by_dot.h"

#include "foundation/u_two_trans.h"       // progress_services: the colour window
#include "foundation/u_fast_bitmap.h"
#include "framework/help_pages.h"     // setcursor_wait
#include "framework/message_box.h"
#include "platform/codecs/pngimage.h"
#include "platform/win/win.h"
#include "foundation/trec_pref.h"
#include "framework/status_line.h"

namespace {

// The cursor shown before the wait cursor, put back only when the
// preference made us change it.
class WaitCursor {
 public:
  WaitCursor() : on_(trec_pref.bool_check_afficher_le_curseur_d_attente != 0) {}
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  // An error that passes on to the caller does not leave the wait cursor up.
  ~WaitCursor() { restore(); }
  void show() {
    if (on_) previous_ = setcursor_wait();
  }
  void restore() {
    if (on_ && previous_ != nullptr) SetCursor(previous_);
    previous_ = nullptr;
  }

 private:
  bool on_;
  HCURSOR previous_ = nullptr;
};

void after_the_hand_over(WaitCursor& cursor) {
  cursor.restore();
  if (progress_services.colour_window != nullptr) {
    if (HWND colours = progress_services.colour_window()) UpdateWindow(colours);
  }
  Unit_status::Vider_temp_de_lecture();
  Unit_status::Redraw(-1);
}

}  // namespace

bool Assign_Dot_by_dot(TNGBitmap* png, HWND owner, TBitmap* source) {
  WaitCursor cursor;
  cursor.show();
  if (png == nullptr || source == nullptr || source->Empty()) {
    cursor.restore();
    return false;
  }
  TFastBitmap2 from;
  from.Copy(source);
  if (from.Scan0 == nullptr) {
    cursor.restore();
    return false;
  }
  png->SetPixelFormat(pf24bit);
  png->SetSize(from.W, from.H);
  TFastBitmap2 to;
  to.Copy(png);
  for (std::int32_t x = 0; x < from.W; ++x)
    for (std::int32_t y = 0; y < from.H; ++y) to.SetPixel_in_limite(x, y, from.GetPixel_in_limite(x, y));
  cursor.restore();
  cursor.show();
  const bool built = png->CreatePNG();
  if (!built) MessageBox(owner, 8202, MB_ICONERROR);
  after_the_hand_over(cursor);
  return built;
}
