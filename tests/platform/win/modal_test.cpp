// The modal loop with scripted answers, message boxes and wvsprintfA.

#include <algorithm>
#include <cstdarg>
#include <strings.h>
#include <string>
#include <vector>

#include "platform/win/controls.h"
#include "platform/win/dialogs.h"
#include "platform/win/modal_loop.h"
#include "win_fixture.h"

using namespace wintest;
using platform::AnswerKind;
using platform::ModalEnd;
using platform::ScriptedAnswer;

namespace {

// Scripted answers and recorded failures outlive a single test, so both are cleared before and
// after each one. A leftover answer would be taken by the next modal loop, and a leftover failure
// would upset the failure counts.
class ModalTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
  }
  void TearDown() override {
    platform::clear_scripted_answers();
    platform::clear_modal_failures();
    WinTest::TearDown();
  }
};

// The captions of a message box's buttons and whether it has an icon, read
// while it runs.
struct BoxLook {
  // Filled in child window order, so comparing it checks the order of the buttons as well as which
  // ones exist.
  std::vector<int> button_ids;
  // Text of the child that is neither a button nor a static; stays empty when the box has no such
  // child.
  std::string icon;
  std::string caption;
  std::string text;  // the text lines joined by "|"
  HWND owner = nullptr;
};

// Must be called while the box is open, in practice from a scripted run action. The strings are
// copied out, so they can still be checked after the box has gone.
BoxLook look_at(HWND box) {
  BoxLook l;
  char buf[512];
  GetWindowTextA(box, buf, sizeof buf);
  l.caption = buf;
  l.owner = GetWindow(box, GW_OWNER);
  for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    GetClassNameA(c, buf, sizeof buf);
    // The class name is copied because the next call reuses the buffer for the window's text.
    const std::string cls = buf;
    GetWindowTextA(c, buf, sizeof buf);
    // Window class names are case-insensitive, hence strcasecmp.
    if (strcasecmp(cls.c_str(), "button") == 0) l.button_ids.push_back(GetDlgCtrlID(c));
    else if (strcasecmp(cls.c_str(), "static") == 0) l.text += (l.text.empty() ? "" : "|") + std::string(buf);
    else l.icon = buf;
  }
  return l;
}

std::string format(const char* f, ...) {
  // wvsprintfA takes no buffer size and writes at most 1024 bytes, terminator included, so this
  // array must not be made smaller.
  char buf[1024];
  va_list a;
  va_start(a, f);
  wvsprintfA(buf, f, a);
  va_end(a);
  return buf;
}

}  // namespace

TEST_F(ModalTest, AnswersAreTakenInOrderAndOnlyByTheirKind) {
  platform::script_answer(ScriptedAnswer::menu(1234));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  // A request of the wrong kind neither removes the first answer nor looks past it for a match;
  // the menu answer is still there for the next call.
  EXPECT_FALSE(platform::take_scripted_answer(AnswerKind::button));  // the menu answer is first
  auto m = platform::take_scripted_answer(AnswerKind::menu);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->id, 1234);
  EXPECT_EQ(platform::scripted_answers_pending(), 1u);
  EXPECT_EQ(platform::take_scripted_answer(AnswerKind::button)->id, IDOK);
}

TEST_F(ModalTest, LoopRunsActionsAppliesAnswersAndRestoresTheOwner) {
  HWND owner = top(0, 0, 200, 200);
  bool done = false;
  int applied = 0;
  // This action is queued first, so it sees the state inside the loop before the answer 77 ends
  // it: the owner disabled and the depth at 1.
  platform::script_answer(ScriptedAnswer::run([&](HWND w) {
    EXPECT_EQ(w, owner);
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(platform::modal_depth(), 1);
  }));
  platform::script_answer(ScriptedAnswer::menu(77));
  platform::ModalLoop loop;
  loop.modal_window = owner;
  loop.owner = owner;
  loop.kind = AnswerKind::menu;
  // Accepting the answer does not end the loop by itself; it ends because done is now true when
  // the condition passed to run_modal is tested.
  loop.apply = [&](const ScriptedAnswer& a) {
    applied = a.id;
    done = true;
    return true;
  };
  EXPECT_EQ(platform::run_modal(loop, [&] { return done; }), ModalEnd::finished);
  EXPECT_EQ(applied, 77);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(platform::modal_depth(), 0);
  // A disabled owner stays disabled.
  EnableWindow(owner, FALSE);
  loop.what = "menu test";
  // The queue is empty and the condition never becomes true, so the loop gives up with no_answer
  // instead of waiting forever.
  EXPECT_EQ(platform::run_modal(loop, [] { return false; }), ModalEnd::no_answer);
  EXPECT_FALSE(IsWindowEnabled(owner));
  ASSERT_EQ(platform::modal_failures().size(), 1u);
  // rfind with position 0 can match only at the start, so this checks that the failure message
  // begins with the loop's what text.
  EXPECT_EQ(platform::modal_failures()[0].rfind("menu test: ", 0), 0u);
}

TEST_F(ModalTest, MessageBoxTypesGiveTheirButtonsAndIcons) {
  const struct {
    // The low four bits choose the buttons and the next four the icon: 36 is 0x24, so 4 gives
    // Yes/No and 0x20 the question icon. The 0x3000 bits change neither.
    UINT type;
    std::vector<int> buttons;
    const char* icon;
    int press;
  } cases[] = {
      {0, {IDOK}, "", IDOK},
      {4, {IDYES, IDNO}, "", IDNO},
      {16, {IDOK}, "error", IDOK},
      {20, {IDYES, IDNO}, "error", IDYES},
      {36, {IDYES, IDNO}, "question", IDYES},
      {64, {IDOK}, "information", IDOK},
      {0x11, {IDOK, IDCANCEL}, "error", IDCANCEL},
      {0x3000, {IDOK}, "", IDOK},
      {0x3023, {IDYES, IDNO, IDCANCEL}, "question", IDCANCEL},
  };
  for (const auto& c : cases) {
    BoxLook look;
    // Each box uses two answers in this order: the action reads the box while it is open, then the
    // button answer closes it.
    platform::script_answer(ScriptedAnswer::run([&](HWND box) { look = look_at(box); }));
    platform::script_answer(ScriptedAnswer::button(c.press));
    EXPECT_EQ(MessageBoxA(nullptr, "Texte", "Zorid-Rozo", c.type), c.press) << c.type;
    EXPECT_EQ(look.button_ids, c.buttons) << c.type;
    EXPECT_EQ(look.icon, c.icon) << c.type;
    EXPECT_EQ(look.caption, "Zorid-Rozo");
  }
  EXPECT_TRUE(platform::modal_failures().empty());
}

TEST_F(ModalTest, ASinkTakesTheBoxesWithoutAWindowAndAnswersTheirDefault) {
  // The sink's lambda captures nothing, so it can reach this vector only because it is static. A
  // static also survives a repeated run of the test, hence the clear.
  static std::vector<std::string> recus;
  recus.clear();
  platform::set_message_box_sink([](const char* text, UINT) { recus.push_back(text); });
  // The destructor removes the sink however the test ends, so later tests get real boxes again.
  struct Retrait {
    ~Retrait() { platform::set_message_box_sink(nullptr); }
  } retrait;
  int fenetres_creees = 0;
  const struct {
    UINT type;
    int answer;
  } cases[] = {{MB_OK, IDOK},
               {MB_YESNO | MB_DEFBUTTON2, IDNO},
               {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
               {MB_OKCANCEL | MB_ICONERROR, IDOK},
               {MB_RETRYCANCEL | MB_DEFBUTTON3, IDCANCEL}};  // past the last button: the last
  // No scripted answer is queued: each result comes from the default button alone. MB_DEFBUTTON3
  // on the two-button Retry/Cancel box falls back to Cancel.
  for (const auto& c : cases) EXPECT_EQ(MessageBoxA(nullptr, "Texte", "Zorid-Rozo", c.type), c.answer) << c.type;
  // The comma expression counts the window, then yields TRUE so that the enumeration continues.
  EnumWindows([](HWND, LPARAM n) -> BOOL { return ++*reinterpret_cast<int*>(n), TRUE; },
              reinterpret_cast<LPARAM>(&fenetres_creees));
  EXPECT_EQ(fenetres_creees, 0);
  EXPECT_EQ(recus.size(), 5u);
  EXPECT_TRUE(platform::modal_failures().empty());
}

TEST_F(ModalTest, MessageBoxKeysOwnerAndLimits) {
  HWND frame = top(0, 0, 600, 400, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND inner = child(frame, 10, 10, 100, 100);
  SetFocus(inner);
  BoxLook look;
  const std::string long_text(300, 'x');
  platform::script_answer(ScriptedAnswer::run([&](HWND box) {
    look = look_at(box);
    platform::key_press(VK_ESCAPE);  // a lone OK button stands for Esc
  }));
  EXPECT_EQ(MessageBoxA(nullptr, long_text.c_str(), "Zorid-Rozo", MB_OK), IDOK);
  EXPECT_EQ(look.owner, frame);  // the focus window's frame
  std::string shown = look.text;
  // look_at puts "|" between the text lines; these are removed so that only the message's own
  // characters count. Of the 300 given, 255 are shown.
  shown.erase(std::remove(shown.begin(), shown.end(), '|'), shown.end());
  EXPECT_EQ(shown.size(), 255u);

  // Enter presses the default button; MB_DEFBUTTON2 makes it "Non".
  platform::script_answer(ScriptedAnswer::run([](HWND) { platform::key_press(VK_RETURN); }));
  EXPECT_EQ(MessageBoxA(frame, "Question ?", "Zorid-Rozo", MB_YESNO | MB_DEFBUTTON2), IDNO);

  // Esc does nothing in a Yes/No box; with nothing else queued the call fails.
  platform::script_answer(ScriptedAnswer::run([](HWND) { platform::key_press(VK_ESCAPE); }));
  EXPECT_EQ(MessageBoxA(frame, "Question ?", "Zorid-Rozo", MB_YESNO), 0);
  EXPECT_EQ(platform::modal_failures().size(), 1u);
  // An answer the box has no button for does not fit.
  platform::script_answer(ScriptedAnswer::button(IDYES));
  EXPECT_EQ(MessageBoxA(frame, "Info", "Zorid-Rozo", MB_OK), 0);
  // Failures add up over the test: the Yes/No box left the first, this one the second.
  EXPECT_EQ(platform::modal_failures().size(), 2u);
  // The boxes that ended without an answer must also enable their owner again.
  EXPECT_TRUE(IsWindowEnabled(frame));
}

TEST_F(ModalTest, OtherWindowsKeepPaintingUnderAMessageBox) {
  HWND other = top(700, 0, 100, 100);
  // The window's first paint is delivered and its log entry dropped, so the count below covers
  // only the repaint requested under the box.
  run_until_idle();
  g_log.clear();
  platform::script_answer(ScriptedAnswer::run([&](HWND) {
    InvalidateRect(other, nullptr, TRUE);
  }));
  platform::script_answer(ScriptedAnswer::button(IDOK));
  EXPECT_EQ(MessageBoxA(nullptr, "Texte", "Zorid-Rozo", MB_OK), IDOK);
  // No messages are pumped after the box returns, so this WM_PAINT was delivered by the box's own
  // loop.
  EXPECT_EQ(count(other, WM_PAINT), 1);
}

TEST(Wvsprintf, FormatsLikeTheSystem) {
  EXPECT_EQ(format("Fichier %s introuvable", "a.ato"), "Fichier a.ato introuvable");
  EXPECT_EQ(format("%d objets, %i%%", 12, -3), "12 objets, -3%");
  // The sign counts towards the zero-padded width, so -42 in %05d gives -0042; the precision in
  // %.2s cuts "abc" to "ab".
  EXPECT_EQ(format("[%5d|%-4d|%05d|%-3s|%.2s]", 42, 7, -42, "a", "abc"), "[   42|7   |-0042|a  |ab]");
  EXPECT_EQ(format("%x %X %#x %u %c %ld", 255u, 255u, 16u, 3000000000u, 'Z', 5), "ff FF 0x10 3000000000 Z 5");
  // The cast makes the variadic argument a real char pointer, as %s expects.
  EXPECT_EQ(format("%s", static_cast<const char*>(nullptr)), "(null)");
  const std::string big(2000, 'a');
  // 1023 characters plus the terminator fill the 1024 bytes; the rest of the 2000 is dropped.
  EXPECT_EQ(format("%s", big.c_str()).size(), 1023u);  // the buffer limit
}
