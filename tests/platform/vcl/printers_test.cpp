// Printing: the printer list from the settings, device caps following the
// orientation, pages written as a PDF that pdfinfo accepts, and the
// no-printer state.

#include <gtest/gtest.h>

#include <algorithm>  // find
#include <cstdio>    // popen
#include <cstdlib>   // setenv
#include <filesystem>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/system/registry.h"
#include "platform/vcl/printers.h"
#include "platform/win/common_dialogs.h"
#include "platform/win/test_api.h"
#include "platform/win/win.h"
#include "support/checks.h"       // REQUIRE_TOOL
#include "support/temp_folder.h"  // make_temp_folder

namespace fs = std::filesystem;

namespace {

// Drives TPrinter from printers saved in the settings to finished PDF files. Each test gets a
// temporary folder for configuration, data and documents, so it starts with no printers and saves
// those it needs. A job runs from BeginDoc through drawing and NewPage to EndDoc, which leaves a
// PDF named after Title, or to Abort, which leaves none. The file-scope helper runs a shell
// command to inspect the result.
class Printing : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::use_headless_backend();
    dir_ = test_support::make_temp_folder("zz_print");
    fs::create_directories(dir_ / "config");
    fs::create_directories(dir_ / "data");
    fs::create_directories(dir_ / "docs");
    setenv("ZIZIRE_CONFIG_DIR", (dir_ / "config").c_str(), 1);
    setenv("ZIZIRE_DATA_DIR", (dir_ / "data").c_str(), 1);
    // The reset comes after the variables are set, so that settings held from an earlier test are
    // not carried into the new folders.
    platform::registry_reset();
  }
  void TearDown() override {
    platform::registry_reset();
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

// Returns what the command prints on standard output, or an empty string if it cannot be started.
// The text goes through a shell, so callers quote paths themselves and add 2>&1 to see errors too.
// The exit status is not reported.
std::string run(const std::string& cmd) {
  std::string out;
  FILE* f = popen(cmd.c_str(), "r");
  if (!f) return out;
  char buf[512];
  while (fgets(buf, sizeof buf, f)) out += buf;
  pclose(f);
  return out;
}

}  // namespace

TEST_F(Printing, NoPrinterIsAStateNotACrash) {
  TPrinter p;
  // The list itself can be read without a printer; it is the calls needing a device that throw.
  EXPECT_EQ(p.Printers()->Count(), 0);
  EXPECT_EQ(p.PrinterIndex(), -1);
  EXPECT_THROW(p.Handle(), EPrinter);
  EXPECT_THROW(p.BeginDoc(), EPrinter);
  EXPECT_THROW(p.Canvas(), EPrinter);
  EXPECT_THROW(p.EndDoc(), EPrinter);
  TPrintDialog dlg;
  EXPECT_FALSE(dlg.Execute());
}

TEST_F(Printing, DeviceCapsFollowSettingsAndOrientation) {
  platform::PrinterDesc a;
  a.name = "Bureau";
  a.width_mm = 210;
  a.height_mm = 297;
  a.dpi = 100;
  a.offset_x = 20;
  a.offset_y = 30;
  ASSERT_TRUE(platform::save_printer(a));
  platform::PrinterDesc b;
  b.name = "Traceur";
  b.dpi = 50;
  ASSERT_TRUE(platform::save_printer(b));
  TPrinter p;
  ASSERT_EQ(p.Printers()->Count(), 2);
  EXPECT_EQ(p.Printers()->Strings(0), "Bureau");
  EXPECT_EQ(p.PrinterIndex(), 0);
  HDC dc = p.Handle();
  EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 100);
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 827);   // 210 mm at 100 dpi
  // 297 mm / 25.4 * 100 dpi = 1169.3, rounded to 1169.
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALHEIGHT), 1169);
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 20);
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETY), 30);
  // The offset is a margin on both sides: 827 - 2 * 20 = 787 printable pixels, which at 100 dpi is
  // the 200 mm checked below.
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 827 - 40);
  EXPECT_EQ(p.PageHeight(), 1169 - 60);
  EXPECT_NEAR(GetDeviceCaps(dc, HORZSIZE), 200, 1);  // printable millimetres
  p.SetOrientation(poLandscape);
  // The handle is asked for again after the change, since the new orientation is applied through
  // Handle.
  dc = p.Handle();
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALWIDTH), 1169);
  // The margins turn with the page: the 30 that lay at the top in portrait is now the horizontal
  // offset.
  EXPECT_EQ(GetDeviceCaps(dc, PHYSICALOFFSETX), 30);
  EXPECT_GT(GetDeviceCaps(dc, HORZSIZE), GetDeviceCaps(dc, VERTSIZE));
  p.SetPrinterIndex(1);
  EXPECT_EQ(GetDeviceCaps(p.Handle(), LOGPIXELSY), 50);
  EXPECT_THROW(p.SetPrinterIndex(2), EPrinter);
  // A change in the settings reaches the next Handle: new margins, or
  // another printer taking the selected one's place.
  b.offset_x = 15;
  ASSERT_TRUE(platform::save_printer(b));
  EXPECT_EQ(GetDeviceCaps(p.Handle(), PHYSICALOFFSETY), 15);  // landscape: x margin runs down
  ASSERT_TRUE(platform::remove_printer("Bureau"));
  ASSERT_TRUE(platform::remove_printer("Traceur"));
  ASSERT_TRUE(platform::save_printer(a));
  EXPECT_EQ(GetDeviceCaps(p.Handle(), LOGPIXELSY), 100);
  TPrintDialog dlg;
  // One saved printer is enough for the headless dialog to be accepted; with none it was refused.
  EXPECT_TRUE(dlg.Execute());
}

TEST_F(Printing, SettingsChangesAreBroadcast) {
  // These are static because a lambda used as a window procedure cannot capture locals.
  static int seen;
  static std::string name;
  seen = 0;  // the procedure's count starts anew in every run of the test
  name.clear();
  WNDCLASSA wc{};
  wc.lpszClassName = "PrintTestWindow";
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_DEVMODECHANGE) {
      ++seen;
      // The message carries the printer's name as a pointer; the string takes a copy, so nothing
      // depends on the pointer after the call.
      name = reinterpret_cast<const char*>(l);
    }
    return DefWindowProcA(h, m, w, l);
  };
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "PrintTestWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  platform::PrinterDesc a;
  a.name = "Atelier";
  ASSERT_TRUE(platform::save_printer(a));
  // No message loop runs here, so the count shows that the window was called before save_printer
  // returned.
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(name, "Atelier");
  EXPECT_TRUE(platform::remove_printer("Atelier"));
  EXPECT_EQ(seen, 2);
  EXPECT_FALSE(platform::remove_printer("Atelier"));
  // A window left open would go on receiving the broadcasts of later tests.
  DestroyWindow(w);
}

TEST_F(Printing, PagesBecomeAPdfBesideTheDocument) {
  platform::PrinterDesc a;
  a.name = "PDF";
  // At 72 dpi one device pixel is one PDF point.
  a.dpi = 72;
  a.queue = "";  // keep the file
  ASSERT_TRUE(platform::save_printer(a));
  TPrinter p;
  p.Title = (dir_ / "docs" / "plan.ato").string();
  p.BeginDoc();
  EXPECT_TRUE(p.Printing());
  TCanvas* c = p.Canvas();
  // Colours are stored as 0x00BBGGRR, so this is red.
  c->Brush()->SetColor(0x0000FF);
  c->Rectangle(10, 10, 200, 100);
  // Draws through the GDI handle instead of the canvas; both must end up on the same page.
  Rectangle(p.Handle(), 50, 150, 120, 300);
  p.NewPage();
  // The canvas taken before NewPage is still the one to draw on.
  c->TextOut(20, 20, "Deuxième page");
  p.EndDoc();
  EXPECT_FALSE(p.Printing());
  EXPECT_FALSE(p.SentToPrinter());
  EXPECT_EQ(p.OutputPath(), (dir_ / "docs" / "plan.pdf").string());
  ASSERT_TRUE(fs::exists(p.OutputPath()));
  REQUIRE_TOOL("pdfinfo");
  const std::string info = run("pdfinfo '" + p.OutputPath() + "' 2>&1");
  const auto at = info.find("Pages:");
  ASSERT_NE(at, std::string::npos) << info;
  // The 6 steps over the label "Pages:", and atoi skips the blanks before the number.
  EXPECT_EQ(std::atoi(info.c_str() + at + 6), 2) << info;
  EXPECT_NE(info.find("595 x 842"), std::string::npos) << info;  // A4 in points

  // A second job never overwrites the first; an unknown folder goes to the data folder.
  p.BeginDoc();
  p.EndDoc();
  EXPECT_EQ(p.OutputPath(), (dir_ / "docs" / "plan (2).pdf").string());
  p.Title = "/nowhere/at/all/carte.ato";
  p.BeginDoc();
  p.Abort();
  EXPECT_TRUE(p.Aborted());
  EXPECT_FALSE(p.Printing());
  // The aborted job left no file behind, so this one gets the plain name carte.pdf and not a
  // numbered one.
  p.BeginDoc();
  p.EndDoc();
  EXPECT_EQ(p.OutputPath(), (dir_ / "data" / "Impressions" / "carte.pdf").string());
}

TEST_F(Printing, ThePdfTakesItsNameOnlyWhenComplete) {
  platform::PrinterDesc d;
  d.name = "Bureau";
  ASSERT_TRUE(platform::save_printer(d));
  TPrinter p;
  p.Title = (dir_ / "docs" / "plan.ato").string();
  // Names are sorted because a directory listing comes in no set order.
  auto dossier = [&] {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dir_ / "docs")) noms.push_back(e.path().filename());
    std::sort(noms.begin(), noms.end());
    return noms;
  };
  // While printing, only a hidden temporary file is there.
  p.BeginDoc();
  Rectangle(p.Handle(), 50, 150, 120, 300);
  // Asserted, not expected: the next line reads element 0 and needs it to exist.
  ASSERT_EQ(dossier().size(), 1u);
  // rfind from position 0 that returns 0 is a test for a prefix; the rest of the temporary name is
  // left open.
  EXPECT_EQ(dossier()[0].rfind(".plan.pdf.~", 0), 0u) << dossier()[0];
  p.EndDoc();
  EXPECT_EQ(dossier(), (std::vector<std::string>{"plan.pdf"}));
  // A dropped job leaves nothing.
  p.BeginDoc();
  p.Abort();
  EXPECT_EQ(dossier(), (std::vector<std::string>{"plan.pdf"}));
}

TEST_F(Printing, PrintSetUpOffersThePrintersOfTheSettings) {
  platform::PrinterDesc p;
  p.name = "Bureau";
  ASSERT_TRUE(platform::save_printer(p));
  platform::read_printers();
  const std::vector<std::string> names = platform::printer_names();
  // Asks only that the saved printer is among the names, not that it is alone.
  EXPECT_NE(std::find(names.begin(), names.end(), "Bureau"), names.end());
  platform::remove_printer("Bureau");
}
