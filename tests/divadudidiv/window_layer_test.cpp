// The picker's own window layer: creation order, lookup, dispatch of each
// message to its virtual operation, closing and freeing.

#include <climits>
#include <string>
#include <vector>

#include "diva_fixture.h"
#include "platform/win/resources.h"  // LoadIconA

namespace divatest {
namespace {

// A window of the layer that records which operations ran.
class RecordingWindow final : public Twindow {
 public:
  // The base constructor, the member initialisers and style_ are all done before this body runs,
  // and the class is final, so operations called from inside create_window already reach the
  // overrides below and find calls and style_ ready.
  explicit RecordingWindow(TWinbase* owner, const char* title = "Essai", DWORD style = WS_OVERLAPPEDWINDOW)
      : Twindow(owner), style_(style) {
    create_window(title, 10, 10, 200, 150, false);
    // Set only once create_window has returned, so a paint that runs during creation still sees
    // false and is recorded under its own name.
    constructed = true;
  }
  DWORD Getstyle() override { return style_; }
  void Setupwindow() override { calls.push_back("Setupwindow"); }
  // Fills the whole client area with a fixed green, so that a test can read one pixel, such as (5,
  // 5), to learn whether a paint reached the window.
  void Paint(HDC dc, PAINTSTRUCT& ps) override {
    calls.push_back(constructed ? "Paint" : "Paint in constructor");
    RECT r{};
    GetClientRect(hwindow, &r);
    HBRUSH b = CreateSolidBrush(RGB(0, 128, 0));
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  void WMSize(TMessage& m) override { calls.push_back("WMSize"); }
  void WMMousemove(TMessage& m) override { calls.push_back("WMMousemove"); }
  void WMLButtonDown(TMessage& m) override { calls.push_back("WMLButtonDown"); }
  void WMLButtonUp(TMessage& m) override { calls.push_back("WMLButtonUp"); }
  void WMRButtonDown(TMessage& m) override { calls.push_back("WMRButtonDown"); }
  void WMRButtonUp(TMessage& m) override { calls.push_back("WMRButtonUp"); }
  void WMMButtonDown(TMessage& m) override { calls.push_back("WMMButtonDown"); }
  void WMStatus_point(TMessage& m) override { calls.push_back("WMStatus_point"); }

  // Matches whole names: "Paint" does not count the entries recorded as "Paint in constructor".
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& c : calls) n += c == name;
    return n;
  }

  std::vector<std::string> calls;
  bool constructed = false;

 private:
  DWORD style_;
};

class WindowLayerTest : public DivaTest {};

TEST_F(WindowLayerTest, CreationListsSetsUpAndPaintsBeforeTheConstructorReturns) {
  auto* w = new RecordingWindow(nullptr);
  ASSERT_NE(w->hwindow, nullptr);
  // The object sits at the end of the list, as the newest entry.
  EXPECT_EQ(window_list->IndexOf(w), window_list->Count() - 1);
  // WM_SIZE sent inside CreateWindow found no object yet: the first call of
  // the object is Setupwindow (WM_USER+1), then the paint of UpdateWindow.
  ASSERT_GE(w->calls.size(), 2u);
  EXPECT_EQ(w->calls[0], "Setupwindow");
  EXPECT_EQ(w->count("Paint in constructor"), 1);
  EXPECT_EQ(w->count("WMSize"), 0);
  EXPECT_EQ(platform::window_pixel(w->hwindow, 5, 5), RGB(0, 128, 0));
  char cls[64];
  GetClassNameA(w->hwindow, cls, sizeof cls);
  EXPECT_STREQ(cls, "Premier_Paint");
  EXPECT_EQ(GetClassLongA(w->hwindow, GCL_STYLE), ULONG_PTR(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS));
  // The program's icon is the class icon.
  EXPECT_NE(GetClassLongPtrA(w->hwindow, GCL_HICON), 0u);
  EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrA(w->hwindow, GCL_HICON)), LoadIconA(nullptr, "MAINICON"));
}

TEST_F(WindowLayerTest, ASecondWindowKeepsTheFirstRegistrationAndIsOwnedByItsParent) {
  auto* first = new RecordingWindow(nullptr);
  auto* second = new RecordingWindow(first, "Deux", WS_POPUP | WS_CAPTION);
  EXPECT_EQ(GetClassLongA(second->hwindow, GCL_WNDPROC), GetClassLongA(first->hwindow, GCL_WNDPROC));
  // The style has no WS_CHILD, so the first window becomes the owner of the second, not its parent
  // in the Win32 sense; GW_OWNER therefore finds it.
  EXPECT_EQ(GetWindow(second->hwindow, GW_OWNER), first->hwindow);
  EXPECT_EQ(second->parent, first);
  EXPECT_EQ(Find_window_object(second->hwindow), second);
  EXPECT_EQ(last_found_window, second);
  EXPECT_EQ(Find_window_object(first->hwindow), first);
  EXPECT_EQ(Find_window_object(reinterpret_cast<HWND>(0x1234)), nullptr);
  EXPECT_EQ(last_found_window, first) << "a failed lookup keeps the last answer";
}

TEST_F(WindowLayerTest, MessagesReachTheirOperations) {
  auto* w = new RecordingWindow(nullptr);
  // Creation has already recorded a Setupwindow, which would make that row's count 2.
  w->calls.clear();
  const struct {
    UINT msg;
    const char* op;
  } table[] = {
      {WM_SIZE, "WMSize"},           {WM_MOUSEMOVE, "WMMousemove"},     {WM_LBUTTONDOWN, "WMLButtonDown"},
      {WM_LBUTTONUP, "WMLButtonUp"}, {WM_RBUTTONDOWN, "WMRButtonDown"}, {WM_RBUTTONUP, "WMRButtonUp"},
      {WM_MBUTTONDOWN, "WMMButtonDown"}, {WM_USER + 1, "Setupwindow"},  {WM_USER + 2, "WMStatus_point"},
  };
  // SendMessageA returns after the handler has run, so the count can be read at once. The calls
  // are not cleared between rows: an earlier message that also ran a later row's operation would
  // push that later count to 2.
  for (const auto& row : table) {
    SendMessageA(w->hwindow, row.msg, 77, 0);
    EXPECT_EQ(w->count(row.op), 1) << row.op;
  }
  // Double-click messages are not in the table: no handler runs.
  const size_t before = w->calls.size();
  SendMessageA(w->hwindow, WM_LBUTTONDBLCLK, 0, 0);
  EXPECT_EQ(w->calls.size(), before);
}

TEST_F(WindowLayerTest, EraseBackgroundAnswersMinusOneAndPaintsNothing) {
  auto* w = new RecordingWindow(nullptr);
  HDC dc = GetDC(w->hwindow);
  EXPECT_EQ(SendMessageA(w->hwindow, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), -1);
  ReleaseDC(w->hwindow, dc);
  // Still the green of the constructor's paint, untouched by the erase message.
  EXPECT_EQ(platform::window_pixel(w->hwindow, 5, 5), RGB(0, 128, 0));
}

TEST_F(WindowLayerTest, DoubleClickDeliversOnePressAndTwoReleases) {
  auto* w = new RecordingWindow(nullptr);
  platform::run_until_idle();
  // Cleared after the queue is drained, so that only the two clicks are counted.
  w->calls.clear();
  const POINT pt = screen_of(w->hwindow, 20, 20);
  platform::mouse_click(pt.x, pt.y);
  platform::mouse_click(pt.x, pt.y);
  platform::run_until_idle();
  // The class has CS_DBLCLKS, so the second press arrives as WM_LBUTTONDBLCLK, which runs no
  // handler, while both releases arrive as WM_LBUTTONUP.
  EXPECT_EQ(w->count("WMLButtonDown"), 1);
  EXPECT_EQ(w->count("WMLButtonUp"), 2);
}

TEST_F(WindowLayerTest, CloseMinimisesAWindowThatIsNotThePicker) {
  auto* w = new RecordingWindow(nullptr);
  // Posted, not sent: the close is handled by the loop below, whose result then tells whether it
  // ended the program.
  PostMessageA(w->hwindow, WM_CLOSE, 0, 0);
  const platform::RunResult r = platform::run_until_idle();
  EXPECT_FALSE(r.quit);
  EXPECT_TRUE(IsWindow(w->hwindow));
  EXPECT_TRUE(IsIconic(w->hwindow));
  EXPECT_GE(window_list->IndexOf(w), 0);
}

TEST_F(WindowLayerTest, DestroyFreesTheObjectAndTakesItOutOfItsLists) {
  auto* parent = new RecordingWindow(nullptr);
  auto* w = new RecordingWindow(parent, "Enfant");
  // Nothing of the program adds to childlist; put it there to see it leave.
  parent->childlist->Add(w);
  // Makes w the remembered answer of the lookup; without this the null check on last_found_window
  // below would not show that freeing w clears it.
  Find_window_object(w->hwindow);
  const int before = window_list->Count();
  // From here on w points to a freed object and must not be used; only the lists and the parent
  // are examined.
  DestroyWindow(w->hwindow);  // WM_DESTROY frees the object
  EXPECT_EQ(window_list->Count(), before - 1);
  EXPECT_EQ(parent->childlist->Count(), 0);
  EXPECT_EQ(last_found_window, nullptr);
  // Freeing an object that no list holds changes no list.
  auto* loose = new TWinbase(parent);
  delete loose;
  EXPECT_EQ(window_list->Count(), before - 1);
}

TEST_F(WindowLayerTest, IntToPcharWritesPlainDecimalText) {
  const struct {
    std::int32_t value;
    const char* text;
  } table[] = {{0, "0"}, {7, "7"}, {-45, "-45"}, {500, "500"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
  for (const auto& row : table) {
    // The longest text, "-2147483648", has 11 characters, so 12 bytes hold it with its closing
    // zero.
    char buffer[12];
    Int_to_pchar(row.value, buffer);
    EXPECT_STREQ(buffer, row.text);
  }
}

}  // namespace
}  // namespace divatest
