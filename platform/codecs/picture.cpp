// TPicture and the registration of this folder's picture formats.

#include <filesystem>
#include <map>
#include <mutex>
#include <typeindex>  // class of a graphic -> its factory

#include "platform/codecs/gifimage.h"
#include "platform/codecs/icon.h"
#include "platform/codecs/jpeg.h"
#include "platform/codecs/picture.h"
#include "platform/codecs/pngimage.h"
#include "platform/system/paths.h"  // to_linux_path
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"

namespace {

// Factories by class, so that SetGraphic can copy a picture into a new
// object of its own class.
struct Classes {
  std::mutex m;
  std::map<std::type_index, TGraphicFactory> factories;
};

// Built on the first call, so a registration made while other static objects are still being
// constructed finds the map and its mutex ready.
Classes& classes() {
  static Classes c;
  return c;
}

void remember_class(const TGraphicFactory& factory) {
  if (!factory) return;
  // One throwaway object is built at registration, because the map's key is the dynamic class of
  // what the factory makes. A factory that answers null is not recorded.
  std::unique_ptr<TGraphic> probe(factory());
  if (!probe) return;
  auto& c = classes();
  std::lock_guard<std::mutex> g(c.m);
  c.factories[std::type_index(typeid(*probe))] = factory;
}

void register_format(const std::string& ext, const std::string& description, TGraphicFactory factory) {
  // Must come before the move below, which leaves the factory unusable.
  remember_class(factory);
  RegisterGraphicFormat(ext, description, std::move(factory));
}

template <class T>
TGraphicFactory factory_of() {
  return [] { return static_cast<TGraphic*>(new T); };
}

std::unique_ptr<TGraphic> copy_of(TGraphic* g) {
  TGraphicFactory factory;
  {
    // The lock covers the lookup alone. The factory is copied out and run unlocked, since one that
    // registered a class itself would block on this non-recursive mutex.
    auto& c = classes();
    std::lock_guard<std::mutex> lock(c.m);
    // The match is on the exact class: an object derived from a registered class is not found, and
    // becomes a bitmap.
    auto it = c.factories.find(std::type_index(typeid(*g)));
    if (it != c.factories.end()) factory = it->second;
  }
  std::unique_ptr<TGraphic> copy(factory ? factory() : nullptr);
  if (!copy) copy = std::make_unique<TBitmap>();  // an unknown class: its pixels
  copy->Assign(g);
  return copy;
}

}  // namespace

void RegisterCodecFormats() {
  static std::once_flag once;
  std::call_once(once, [] {
    remember_class(factory_of<TBitmap>());
    // Calls register_format, not TPicture::RegisterFileFormat, which would re-enter this call_once
    // and deadlock.
    register_format("jpg", "JPEG Image File", factory_of<TJPEGImage>());
    register_format("jpeg", "JPEG Image File", factory_of<TJPEGImage>());
    register_format("png", "Portable Network Graphics", factory_of<TNGBitmap>());
    register_format("gif", "GIF Image", factory_of<TGIFImage>());
    register_format("ico", "Icon", factory_of<TIcon>());
  });
}

TPicture::TPicture() { RegisterCodecFormats(); }
TPicture::~TPicture() = default;

void TPicture::RegisterFileFormat(const std::string& extension, const std::string& description, TGraphicFactory factory) {
  RegisterCodecFormats();  // so that this registration comes after ours
  register_format(extension, description, std::move(factory));
}

void TPicture::changed() {
  if (on_change_) on_change_(this);
}

void TPicture::SetGraphic(TGraphic* g) {
  if (g == graphic_.get()) return;
  // The copy is complete before the former graphic is released, so an exception in it leaves the
  // picture unchanged and raises no event.
  graphic_ = g ? copy_of(g) : nullptr;
  changed();
}

// Not a plain getter: on an empty picture or another class it destroys the graphic, leaving
// pointers from Graphic() dangling, and raises the change event.
TBitmap* TPicture::Bitmap() {
  if (auto* b = dynamic_cast<TBitmap*>(graphic_.get())) return b;
  graphic_ = std::make_unique<TBitmap>();
  changed();
  return static_cast<TBitmap*>(graphic_.get());
}

void TPicture::LoadFromFile(const std::string& file_name) {
  RegisterCodecFormats();
  std::unique_ptr<TGraphic> g(NewGraphicForFile(file_name));
  if (!g) throw EInvalidGraphic("Unknown picture file extension (" + ExtractFileExt(file_name) + ")");
  // A picture is a file of its own: a pipe or a device named like one
  // (a drawing may name any path) would never end or never answer.
  std::error_code ec;
  const std::filesystem::path chemin(platform::to_linux_path(file_name));
  // A missing path passes this test and is left for TFileStream to report; a directory is refused
  // here. The check precedes the opening, which could itself block on a pipe.
  if (std::filesystem::exists(chemin, ec) && !std::filesystem::is_regular_file(chemin, ec))
    throw EFOpenError("Cannot open file \"" + file_name + "\". It is not a file.");
  TFileStream f(file_name, fmOpenRead | fmShareDenyWrite);
  g->LoadFromStream(&f);
  graphic_ = std::move(g);
  changed();
}

void TPicture::SaveToFile(const std::string& file_name) {
  if (graphic_) graphic_->SaveToFile(file_name);
}

void TPicture::Assign(TPersistent* source) {
  if (!source) {
    SetGraphic(nullptr);
  } else if (auto* p = dynamic_cast<TPicture*>(source)) {
    // An empty source picture gives nullptr, which empties this one too.
    if (p != this) SetGraphic(p->Graphic());
  } else if (auto* g = dynamic_cast<TGraphic*>(source)) {
    SetGraphic(g);
  } else {
    TPersistent::Assign(source);
  }
}

void TPicture::AssignTo(TPersistent* dest) {
  if (graphic_ && dynamic_cast<TGraphic*>(dest)) {
    dest->Assign(graphic_.get());
    return;
  }
  TPersistent::AssignTo(dest);
}
