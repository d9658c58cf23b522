// TGraphic and the registry of picture file formats.

#include <map>
#include <mutex>

#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"

void TGraphic::Changed() {
  // Set before the callback, so a listener that asks Modified() already gets true.
  modified_ = true;
  if (on_change_) on_change_(this);
}

void TGraphic::LoadFromFile(const std::string& file_name) {
  TFileStream f(file_name, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&f);
}

void TGraphic::SaveToFile(const std::string& file_name) {
  // The file is created before the picture is written, so an exception from SaveToStream can leave
  // an incomplete file behind.
  TFileStream f(file_name, fmCreate);
  SaveToStream(&f);
}

void TGraphic::AssignTo(TPersistent* dest) {
  if (auto* b = dynamic_cast<TBitmap*>(dest)) {
    b->SetSize(Width(), Height());
    if (!Empty()) {
      // SetSize keeps old pixels of the destination. Filling first stops them from showing through
      // where the picture paints nothing.
      b->Canvas()->FillRect(TRect{0, 0, Width(), Height()});
      b->Canvas()->Draw(0, 0, this);
    }
    return;
  }
  TPersistent::AssignTo(dest);
}

namespace {

struct Format {
  std::string description;
  TGraphicFactory factory;
};

struct Registry {
  std::mutex m;
  std::map<std::string, Format> formats;
  Registry() {
    // Registered here rather than by a static object of the bitmap's file,
    // which a static library may leave out of the program.
    formats["bmp"] = Format{"Bitmaps", [] { return static_cast<TGraphic*>(new TBitmap); }};
  }
};

// Built on first use, so static initialisers in other source files can register formats whatever
// their order.
Registry& registry() {
  static Registry r;
  return r;
}

// Brings all spellings to one key: ".BMP", "bmp" and "Bmp" become "bmp". Only one leading dot is
// removed.
std::string key_of(std::string ext) {
  if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
  return LowerCase(ext);
}

}  // namespace

void RegisterGraphicFormat(const std::string& extension, const std::string& description, TGraphicFactory factory) {
  auto& r = registry();
  std::lock_guard<std::mutex> g(r.m);
  r.formats[key_of(extension)] = Format{description, std::move(factory)};
}

TGraphic* NewGraphicForFile(const std::string& file_name) {
  // The factory is copied out under the lock and called after it is released. The mutex is not
  // recursive, so a factory that used the registry itself would otherwise deadlock.
  TGraphicFactory factory;
  {
    auto& r = registry();
    std::lock_guard<std::mutex> g(r.m);
    auto it = r.formats.find(key_of(ExtractFileExt(file_name)));
    if (it == r.formats.end()) return nullptr;
    factory = it->second.factory;
  }
  return factory ? factory() : nullptr;
}

std::string GraphicFormatDescription(const std::string& extension) {
  auto& r = registry();
  std::lock_guard<std::mutex> g(r.m);
  auto it = r.formats.find(key_of(extension));
  // Returns a copy, made while the lock is held, so a later registration cannot change the
  // caller's text.
  return it == r.formats.end() ? std::string() : it->second.description;
}
