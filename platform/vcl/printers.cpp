// Printing to PDF: the virtual printer list, the printer DC and its pages,
// the PDF writer (cairo) and the hand-over to CUPS.
//
// Index
//   1. printer settings
//   2. output paths and lp
//   3. TPrinter
//   4. the print dialog

#include "platform/vcl/printers.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <spawn.h>     // posix_spawnp: lp gets an argument vector, never a shell
#include <sys/stat.h>  // stat, mkdir
#include <sys/wait.h>  // waitpid
#include <unistd.h>    // unlink

#include <cerrno>      // errno
#include <cstdio>      // renameat2, RENAME_NOREPLACE
#include <cstring>     // strlen
#include <random>      // random_device: the temporary names
#include <fcntl.h>     // AT_FDCWD

#include "platform/base/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/win/common_dialogs.h"  // set_printer_names
#include "platform/gdi/gdi_internal.h"
#include "platform/system/command_mapper.h"  // program_in_path
#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "platform/win/win.h"

extern char** environ;

// ---- 1. printer settings -----------------------------------------------------------

namespace platform {
namespace {

constexpr const char* kPrintersKey = "Software\\orveldraw\\Printers";

DWORD read_dword(HKEY key, const char* name, DWORD fallback) {
  DWORD v = 0, type = 0, size = sizeof v;
  if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&v), &size) != ERROR_SUCCESS ||
      type != REG_DWORD)
    return fallback;
  return v;
}

std::string read_string(HKEY key, const char* name) {
  char buf[512] = {};
  DWORD type = 0, size = sizeof buf - 1;
  if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buf), &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return {};
  return std::string(buf);
}

void write_dword(HKEY key, const char* name, DWORD v) {
  RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v);
}

BOOL CALLBACK_tell(HWND hwnd, LPARAM name) {
  SendMessageA(hwnd, WM_DEVMODECHANGE, 0, name);
  return TRUE;
}

void broadcast_devmode(const std::string& name) {
  EnumWindows(CALLBACK_tell, reinterpret_cast<LPARAM>(name.c_str()));
}

}  // namespace

std::vector<PrinterDesc> read_printers() {
  std::vector<PrinterDesc> out = read_printer_settings();
  // The print set-up dialog offers the same list.
  std::vector<std::string> names;
  for (const PrinterDesc& p : out) names.push_back(p.name);
  set_printer_names(std::move(names));
  return out;
}

std::vector<PrinterDesc> read_printer_settings() {
  std::vector<PrinterDesc> out;
  HKEY root = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kPrintersKey, 0, KEY_READ, &root) != ERROR_SUCCESS) return out;
  char name[256];
  for (DWORD i = 0; RegEnumKeyA(root, i, name, sizeof name) == ERROR_SUCCESS; ++i) {
    HKEY k = nullptr;
    if (RegOpenKeyExA(root, name, 0, KEY_READ, &k) != ERROR_SUCCESS) continue;
    PrinterDesc p;
    p.name = name;
    // Absurd settings fall back to the defaults instead of making a page
    // that cannot be allocated.
    auto sane = [](DWORD v, DWORD lo, DWORD hi, int fallback) { return v >= lo && v <= hi ? int(v) : fallback; };
    p.width_mm = sane(read_dword(k, "WidthMM", 210), 10, 2000, 210);
    p.height_mm = sane(read_dword(k, "HeightMM", 297), 10, 2000, 297);
    p.dpi = sane(read_dword(k, "Dpi", 300), 36, 1200, 300);
    p.offset_x = sane(read_dword(k, "OffsetX", 0), 0, 2000, 0);
    p.offset_y = sane(read_dword(k, "OffsetY", 0), 0, 2000, 0);
    p.queue = read_string(k, "Queue");
    p.landscape = read_dword(k, "Landscape", 0) == 1;
    RegCloseKey(k);
    out.push_back(p);
  }
  RegCloseKey(root);
  return out;
}

bool save_printer(const PrinterDesc& p) {
  if (p.name.empty() || p.name.find('\\') != std::string::npos) return false;
  HKEY k = nullptr;
  const std::string path = std::string(kPrintersKey) + "\\" + p.name;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                      &k, nullptr) != ERROR_SUCCESS)
    return false;
  write_dword(k, "WidthMM", DWORD(p.width_mm));
  write_dword(k, "HeightMM", DWORD(p.height_mm));
  write_dword(k, "Dpi", DWORD(p.dpi));
  write_dword(k, "OffsetX", DWORD(p.offset_x));
  write_dword(k, "OffsetY", DWORD(p.offset_y));
  write_dword(k, "Landscape", p.landscape ? 1 : 0);
  RegSetValueExA(k, "Queue", 0, REG_SZ, reinterpret_cast<const BYTE*>(p.queue.c_str()), DWORD(p.queue.size() + 1));
  RegCloseKey(k);
  broadcast_devmode(p.name);
  return true;
}

bool remove_printer(const std::string& name) {
  HKEY root = nullptr;
  if (name.empty() || RegOpenKeyExA(HKEY_CURRENT_USER, kPrintersKey, 0, KEY_ALL_ACCESS, &root) != ERROR_SUCCESS)
    return false;
  const bool ok = RegDeleteKeyA(root, name.c_str()) == ERROR_SUCCESS;
  RegCloseKey(root);
  if (ok) broadcast_devmode(name);
  return ok;
}

// ---- 2. output paths and lp ------------------------------------------------------------

namespace {

bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}
bool is_dir(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The file a kept PDF goes to: beside the document when Title names one in
// an existing folder, else in <data>/Impressions; never over an existing file.
std::string pdf_path_for(const std::string& title) {
  std::string t = is_windows_path(title) ? to_linux_path(title) : title;
  std::string dir, stem;
  const auto slash = t.rfind('/');
  if (slash != std::string::npos && is_dir(t.substr(0, slash == 0 ? 1 : slash))) {
    dir = t.substr(0, slash == 0 ? 1 : slash);
    stem = t.substr(slash + 1);
  } else {
    dir = data_dir() + "/Impressions";
    ::mkdir(data_dir().c_str(), 0755);
    ::mkdir(dir.c_str(), 0755);
    stem = slash == std::string::npos ? t : t.substr(slash + 1);
  }
  const auto dot = stem.rfind('.');
  if (dot != std::string::npos && dot > 0) stem = stem.substr(0, dot);
  for (char& c : stem)
    if (c == '/' || static_cast<unsigned char>(c) < 0x20) c = '_';
  if (stem.empty()) stem = "Impression";
  std::string path = dir + "/" + stem + ".pdf";
  for (int n = 2; exists(path) && n < 10000; ++n) path = dir + "/" + stem + " (" + std::to_string(n) + ").pdf";
  return path;
}

// A new empty file beside `final_path` under a name nobody can place
// beforehand (".<name>.~XXXXXX"): the PDF is written there and takes its
// name only once complete. Created with the mode every other output gets
// (0666 less the umask): the file keeps it when it takes its name, and a
// mkstemp file's 0600 made the printed PDF the one file others could not
// read. "" when the folder cannot hold it.
std::string pdf_temporary_for(const std::string& final_path) {
  const auto slash = final_path.rfind('/');
  const std::string base = final_path.substr(0, slash + 1) + "." + final_path.substr(slash + 1) + ".~";
  static constexpr char kLettres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device source;
  for (int essai = 0; essai < 100; ++essai) {
    std::string t = base;
    for (int i = 0; i < 6; ++i) t += kLettres[source() % (sizeof kLettres - 1)];
    const int fd = ::open(t.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return t;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

// Gives the complete PDF its name, never over an existing file (another
// name is chosen as pdf_path_for does when one appeared meanwhile).
bool publish_pdf(const std::string& temporary, const std::string& title, std::string& final_path) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, final_path.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system without the no-replace rename.
      if (!exists(final_path) && ::rename(temporary.c_str(), final_path.c_str()) == 0) return true;
    } else if (errno != EEXIST) {
      break;
    }
    final_path = pdf_path_for(title);
  }
  ::unlink(temporary.c_str());
  return false;
}

bool lp_available() { return !program_in_path("lp").empty(); }

// lp -d queue -t title -- file; true when lp accepted the job.
bool send_to_lp(const std::string& queue, const std::string& title, const std::string& file, std::string& error) {
  // The command mapper names the tool (the PATH's lp) and keeps each
  // argument whole.
  const MappedCommand m =
      map_program_arguments(nullptr, "lp", {"-d", queue, "-t", title.empty() ? "Zizire" : title, "--", file}, nullptr);
  std::vector<std::string> args = m.argv;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (m.kind == LaunchKind::Refused || posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    error = "lp n'a pas pu être lancé";
    return false;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "lp a refusé le travail d'impression";
    return false;
  }
  return true;
}

}  // namespace
}  // namespace platform

// ---- 3. TPrinter -------------------------------------------------------------------------

struct TPrinter::Doc {
  platform::PrinterDesc printer;
  bool landscape = false;
  int page_w = 0, page_h = 0;  // printable dots
  platform::Surface page;
  HDC dc = nullptr;
  cairo_surface_t* pdf = nullptr;
  std::string path;       // where the PDF goes once complete
  std::string temporary;  // where it is written until then
  int pages = 0;
};

namespace {

// Paper size in dots following the orientation.
void paper_dots(const platform::PrinterDesc& p, bool landscape, int& w, int& h) {
  const double per_mm = p.dpi / 25.4;
  w = int(p.width_mm * per_mm + 0.5);
  h = int(p.height_mm * per_mm + 0.5);
  if (landscape) std::swap(w, h);
}

platform::DeviceMetrics printer_metrics(const platform::PrinterDesc& p, bool landscape) {
  platform::DeviceMetrics m;
  int pw = 0, ph = 0;
  paper_dots(p, landscape, pw, ph);
  m.logpixels_x = m.logpixels_y = p.dpi;
  m.technology = DT_RASPRINTER;
  m.bits_pixel = 24;
  const int ox = landscape ? p.offset_y : p.offset_x;
  const int oy = landscape ? p.offset_x : p.offset_y;
  m.physical_offset_x = std::min(ox, pw / 4);
  m.physical_offset_y = std::min(oy, ph / 4);
  m.physical_width = pw;
  m.physical_height = ph;
  m.width = pw - 2 * m.physical_offset_x;
  m.height = ph - 2 * m.physical_offset_y;
  return m;
}

}  // namespace

TPrinter::TPrinter() : names_(std::make_unique<TStringList>()) {}

TPrinter::~TPrinter() {
  if (printing_) Abort();
  if (info_dc_) DeleteDC(info_dc_);
}

void TPrinter::refresh_list() {
  if (printing_) return;
  list_ = platform::read_printers();
  names_->Clear();
  for (const auto& p : list_) names_->Add(p.name);
  if (index_ >= int(list_.size())) index_ = -1;
  if (index_ < 0 && !list_.empty()) index_ = 0;
  if (!orientation_set_ && index_ >= 0) orientation_ = list_[std::size_t(index_)].landscape ? poLandscape : poPortrait;
}

TStrings* TPrinter::Printers() {
  refresh_list();
  return names_.get();
}

void TPrinter::SetPrinterIndex(int index) {
  refresh_list();
  if (index == -1) index = list_.empty() ? -1 : 0;
  if (index < -1 || index >= int(list_.size())) throw EPrinter("Imprimante choisie non valide");
  index_ = index;
  if (info_dc_) {
    DeleteDC(info_dc_);
    info_dc_ = nullptr;
  }
}

platform::PrinterDesc TPrinter::current() {
  refresh_list();
  if (index_ < 0 || index_ >= int(list_.size())) throw EPrinter("Aucune imprimante sélectionnée");
  return list_[std::size_t(index_)];
}

void TPrinter::SetOrientation(TPrinterOrientation o) {
  if (printing_) throw EPrinter("Impression en cours");
  orientation_ = o;
  orientation_set_ = true;
  if (info_dc_) {
    DeleteDC(info_dc_);
    info_dc_ = nullptr;
  }
}

void TPrinter::make_info_dc(const platform::PrinterDesc& printer) {
  // The settings may have changed the printer (its margins, its resolution,
  // another printer in its place) since the information DC was made.
  if (info_dc_ && !(printer == info_printer_)) {
    DeleteDC(info_dc_);
    info_dc_ = nullptr;
  }
  if (info_dc_) return;
  // An information DC draws nowhere: a 1 x 1 surface carries the metrics.
  static platform::Surface nowhere(1, 1);
  info_dc_ = platform::create_surface_dc(&nowhere, printer_metrics(printer, orientation_ == poLandscape));
  info_printer_ = printer;
}

HDC TPrinter::Handle() {
  if (printing_ && doc_) return doc_->dc;
  make_info_dc(current());  // current() throws when there is no printer
  return info_dc_;
}

TCanvas* TPrinter::Canvas() {
  if (!printing_ || !canvas_) throw EPrinter("Aucune impression en cours");
  return canvas_.get();
}

int TPrinter::PageWidth() { return GetDeviceCaps(Handle(), HORZRES); }
int TPrinter::PageHeight() { return GetDeviceCaps(Handle(), VERTRES); }

void TPrinter::BeginDoc() {
  if (printing_) throw EPrinter("Impression en cours");
  auto d = std::make_unique<Doc>();
  d->printer = current();
  d->landscape = orientation_ == poLandscape;
  const platform::DeviceMetrics m = printer_metrics(d->printer, d->landscape);
  d->page_w = m.width;
  d->page_h = m.height;
  d->page.reset(m.width, m.height, 32, 0x00FFFFFF);
  d->path = platform::pdf_path_for(Title);
  d->temporary = platform::pdf_temporary_for(d->path);
  if (d->temporary.empty()) throw EPrinter("Impossible de créer le fichier d'impression " + d->path);
  int pw = 0, ph = 0;
  paper_dots(d->printer, d->landscape, pw, ph);
  const double pt = 72.0 / d->printer.dpi;
  d->pdf = cairo_pdf_surface_create(d->temporary.c_str(), pw * pt, ph * pt);
  if (cairo_surface_status(d->pdf) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(d->pdf);
    ::unlink(d->temporary.c_str());
    throw EPrinter("Impossible de créer le fichier d'impression " + d->path);
  }
  // The job's title names the document in the PDF too (its viewers and
  // the printer queue show it).
  if (!Title.empty()) cairo_pdf_surface_set_metadata(d->pdf, CAIRO_PDF_METADATA_TITLE, Title.c_str());
  d->dc = platform::create_surface_dc(&d->page, m);
  doc_ = std::move(d);
  canvas_ = std::make_unique<TCanvas>();
  canvas_->SetHandle(doc_->dc);
  printing_ = true;
  aborted_ = false;
  sent_ = false;
  output_path_.clear();
  last_error_.clear();
}

void TPrinter::emit_page() {
  Doc& d = *doc_;
  cairo_surface_t* img = cairo_image_surface_create_for_data(d.page.storage.data(), CAIRO_FORMAT_RGB24, d.page.width,
                                                             d.page.height, d.page.row_bytes());
  cairo_t* cr = cairo_create(d.pdf);
  const double pt = 72.0 / d.printer.dpi;
  const platform::DeviceMetrics m = printer_metrics(d.printer, d.landscape);
  cairo_scale(cr, pt, pt);
  cairo_translate(cr, m.physical_offset_x, m.physical_offset_y);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(img);
  cairo_surface_show_page(d.pdf);
  ++d.pages;
  d.page.reset(d.page_w, d.page_h, 32, 0x00FFFFFF);
}

void TPrinter::NewPage() {
  if (!printing_) throw EPrinter("Aucune impression en cours");
  canvas_->Refresh();
  emit_page();
}

void TPrinter::EndDoc() {
  if (!printing_) throw EPrinter("Aucune impression en cours");
  canvas_->Refresh();
  canvas_->SetHandle(nullptr);
  emit_page();
  cairo_surface_finish(doc_->pdf);
  bool ok = cairo_surface_status(doc_->pdf) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(doc_->pdf);
  DeleteDC(doc_->dc);
  std::unique_ptr<Doc> d = std::move(doc_);
  canvas_.reset();
  printing_ = false;
  // A PDF cut short (disk full, file-size limit) never takes the name.
  if (!ok) ::unlink(d->temporary.c_str());
  else ok = platform::publish_pdf(d->temporary, Title, d->path);
  output_path_ = d->path;
  if (!ok) {
    last_error_ = "Impossible d'écrire " + output_path_;
    output_path_.clear();
    throw EPrinter(last_error_);
  }
  if (!d->printer.queue.empty() && platform::lp_available()) {
    sent_ = platform::send_to_lp(d->printer.queue, Title, output_path_, last_error_);
  } else if (!d->printer.queue.empty()) {
    last_error_ = "lp introuvable : le document est enregistré dans " + output_path_;
  }
}

void TPrinter::Abort() {
  if (!printing_) return;
  canvas_->SetHandle(nullptr);
  canvas_.reset();
  cairo_surface_finish(doc_->pdf);
  cairo_surface_destroy(doc_->pdf);
  DeleteDC(doc_->dc);
  ::unlink(doc_->temporary.c_str());
  doc_.reset();
  printing_ = false;
  aborted_ = true;
}

TPrinter* Printer() {
  // Never destroyed: at exit the GDI tables its DC lives in may be gone.
  static TPrinter* printer = new TPrinter;
  return printer;
}

// ---- 4. the print dialog -----------------------------------------------------------------

bool TPrintDialog::Execute() {
  TPrinter* p = Printer();
  if (p->Printers()->Count() == 0) return false;
  if (p->PrinterIndex() < 0) p->SetPrinterIndex(0);
  return true;
}
