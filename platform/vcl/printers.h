#pragma once
// Printing: the virtual printers of the settings, the `Printer()` object and
// the print dialog.
//
// Printers are described in the settings store, one key per printer below
// HKCU\Software\orveldraw\Printers (the list may be empty: "no printer" is a
// state the program handles). Values of a printer key, all optional:
//   WidthMM, HeightMM   DWORD  paper size in portrait (default 210 x 297)
//   Dpi                 DWORD  resolution in dots per inch (default 300)
//   OffsetX, OffsetY    DWORD  unprintable margins in printer dots (default 0)
//   Queue               string the CUPS queue to send jobs to; empty or
//                              absent: the PDF is kept, not sent
//   Landscape           DWORD  1 for landscape by default
// The printers are listed in key order.
//
// A document is drawn page by page on Canvas / Handle (a DC over a page at
// the printer's resolution: HORZRES x VERTRES dots, the printable area) and
// becomes one PDF through cairo. EndDoc sends it to `lp -d <queue>` when the
// printer has a queue and CUPS's lp is installed; otherwise the PDF stays in
// a file beside the document (Title is the document's path) or in the data
// folder, and OutputPath() tells where.

#include <memory>  // owned canvas and page
#include <string>  // names, paths
#include <vector>  // printer list

#include "platform/base/types.h"
#include "platform/vcl/classes.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/graphics.h"

class EPrinter : public Exception {
 public:
  using Exception::Exception;
};

enum TPrinterOrientation { poPortrait, poLandscape };

namespace platform {
// One virtual printer (what its settings key holds).
struct PrinterDesc {
  std::string name;
  int width_mm = 210;   // portrait paper
  int height_mm = 297;
  int dpi = 300;
  int offset_x = 0;     // unprintable margins, printer dots
  int offset_y = 0;
  std::string queue;    // CUPS queue, empty: keep the PDF
  bool landscape = false;
  bool operator==(const PrinterDesc&) const = default;
};
// The printers of the settings, in order; the print set-up dialog is given
// the same names.
std::vector<PrinterDesc> read_printers();
// The printers of the settings, without telling the dialog.
std::vector<PrinterDesc> read_printer_settings();
// Adds or replaces a printer in the settings and tells every top-level
// window with WM_DEVMODECHANGE (lParam: the printer's name, UTF-8).
[[nodiscard]] bool save_printer(const PrinterDesc& printer);
bool remove_printer(const std::string& name);
}  // namespace platform

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // Printer names (re-read from the settings at each call while not printing).
  TStrings* Printers();
  int PrinterIndex() const { return index_; }  // -1: none
  void SetPrinterIndex(int index);             // -1: the first printer; EPrinter when out of range

  // The printer's DC: the page being printed while printing, otherwise an
  // information DC with the device caps. EPrinter "Aucune imprimante
  // sélectionnée" when there is no printer.
  HDC Handle();
  TCanvas* Canvas();  // EPrinter when not printing

  std::string Title;  // job title: the document's path or name
  TPrinterOrientation Orientation() const { return orientation_; }
  void SetOrientation(TPrinterOrientation o);  // EPrinter while printing
  int PageWidth();   // printable dots
  int PageHeight();

  void BeginDoc();   // EPrinter when printing already or no printer
  void EndDoc();     // writes the PDF, then sends or keeps it
  void NewPage();
  void Abort();      // drops the document
  bool Printing() const { return printing_; }
  bool Aborted() const { return aborted_; }

  // The outcome of the last EndDoc: the PDF's path, whether lp took it, and
  // lp's complaint when it refused.
  const std::string& OutputPath() const { return output_path_; }
  bool SentToPrinter() const { return sent_; }
  const std::string& LastError() const { return last_error_; }

 private:
  struct Doc;
  void refresh_list();
  platform::PrinterDesc current();
  void make_info_dc(const platform::PrinterDesc& printer);
  void emit_page();
  std::unique_ptr<TStringList> names_;
  std::vector<platform::PrinterDesc> list_;
  int index_ = -1;
  TPrinterOrientation orientation_ = poPortrait;
  bool orientation_set_ = false;
  bool printing_ = false;
  bool aborted_ = false;
  HDC info_dc_ = nullptr;
  platform::PrinterDesc info_printer_;  // what info_dc_ was made for
  std::unique_ptr<Doc> doc_;
  std::unique_ptr<TCanvas> canvas_;
  std::string output_path_;
  bool sent_ = false;
  std::string last_error_;
};

// The program's printer (made on first use).
TPrinter* Printer();

// The print dialog: Execute answers true (and selects the printer) when a
// printer exists; the program's dialog shows no further options here.
class TPrintDialog {
 public:
  explicit TPrintDialog(void* owner = nullptr) {}
  bool Execute();
  bool Collate = false;
  int Copies = 1;
  int FromPage = 0;
  int ToPage = 0;
};
