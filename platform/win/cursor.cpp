// Cursors: the system cursors behind LoadCursorA(0, IDC_...), the current
// cursor, and the hooks through which cursors from resources are loaded and
// shown. A cursor handle of a system cursor points at one of the entries
// below; any other handle belongs to the cursor loader's module.

#include "platform/win/win_p.h"

namespace platform::wm {
namespace {

struct SystemCursorEntry {
  int id;
  display::SystemCursor shape;
};

// Never destroyed: handles to these entries are held by classes and programs.
SystemCursorEntry g_cursors[] = {
    {32512, display::SystemCursor::arrow},     {32513, display::SystemCursor::ibeam},
    {32514, display::SystemCursor::wait},      {32515, display::SystemCursor::cross},
    {32516, display::SystemCursor::up_arrow},  {32642, display::SystemCursor::size_nwse},
    {32643, display::SystemCursor::size_nesw}, {32644, display::SystemCursor::size_we},
    {32645, display::SystemCursor::size_ns},   {32646, display::SystemCursor::size_all},
    {32648, display::SystemCursor::no},        {32649, display::SystemCursor::hand},
    {32650, display::SystemCursor::app_starting}, {32651, display::SystemCursor::help},
    {32641, display::SystemCursor::arrow},
};

const SystemCursorEntry* entry_of(HCURSOR c) {
  const auto* p = reinterpret_cast<const SystemCursorEntry*>(c);
  for (const SystemCursorEntry& e : g_cursors)
    if (&e == p) return &e;
  return nullptr;
}

}  // namespace

void apply_cursor(HCURSOR cursor) {
  if (!manager_started()) return;
  display::Backend& b = display::backend();
  if (const SystemCursorEntry* e = entry_of(cursor)) {
    b.set_cursor(e->shape);
    return;
  }
  CursorPresenter presenter = nullptr;
  {
    Lock lk(mutex());
    presenter = st().cursor_presenter;
  }
  if (cursor && presenter && presenter(cursor)) return;
  // A cursor nobody can show: the arrow rather than a stale shape.
  b.set_cursor(display::SystemCursor::arrow);
}

}  // namespace platform::wm

namespace platform {

int system_cursor_id(HCURSOR cursor) {
  const wm::SystemCursorEntry* e = wm::entry_of(cursor);
  return e ? e->id : 0;
}

}  // namespace platform

using namespace platform;
using namespace platform::wm;

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  if (!instance && IS_INTRESOURCE(name)) {
    const int id = int(reinterpret_cast<std::uintptr_t>(name));
    for (SystemCursorEntry& e : g_cursors)
      if (e.id == id) return reinterpret_cast<HCURSOR>(&e);
  }
  CursorLoader loader = nullptr;
  {
    Lock lk(mutex());
    loader = st().cursor_loader;
  }
  return loader ? loader(instance, name) : nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = nullptr;
  {
    Lock lk(mutex());
    old = st().cursor;
    st().cursor = cursor;
  }
  if (old != cursor) apply_cursor(cursor);
  return old;
}

HCURSOR GetCursor() {
  Lock lk(mutex());
  return st().cursor;
}

BOOL DestroyCursor(HCURSOR cursor) {
  // System cursors are shared and never destroyed; others belong to the loader.
  return cursor ? TRUE : FALSE;
}

int ShowCursor(BOOL show) {
  int count = 0;
  {
    Lock lk(mutex());
    count = st().cursor_count += show ? 1 : -1;
  }
  if (manager_started()) display::backend().show_cursor(count >= 0);
  return count;
}
