// System metrics, monitors and time on the headless back end.

#include "platform/system/clock.h"
#include "win_fixture.h"

using namespace wintest;

TEST_F(WinTest, HeadlessMetricsAreFixedSoTheDesignsNumbersHold) {
  struct Case {
    int index, value;
  } cases[] = {
      {SM_CXSCREEN, 1920}, {SM_CYSCREEN, 1080},    {SM_CXFULLSCREEN, 1920}, {SM_CYFULLSCREEN, 1040},
      {SM_CYCAPTION, 23},  {SM_CXBORDER, 1},       {SM_CYBORDER, 1},        {SM_CXVSCROLL, 17},
      {SM_CYHSCROLL, 17},  {SM_CXHSCROLL, 17},     {SM_CMONITORS, 1},       {SM_CXVIRTUALSCREEN, 1920},
      {SM_CXDOUBLECLK, 4},
  };
  // Streaming the index into the failure message matters because all cases share this one line;
  // without it a mismatch would not say which metric differed.
  for (const Case& c : cases) EXPECT_EQ(GetSystemMetrics(c.index), c.value) << c.index;
  // The help window of the colour picker: 760 x 260 centred in the full-screen client area.
  EXPECT_EQ((GetSystemMetrics(SM_CXFULLSCREEN) - 760) / 2, 580);
  // The full-screen height is 1040, not the screen's 1080, so the window starts at (1040 - 260) /
  // 2 = 390; centring on the whole screen would give 410.
  EXPECT_EQ((GetSystemMetrics(SM_CYFULLSCREEN) - 260) / 2, 390);
  RECT work;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_EQ(work.right, 1920);
  EXPECT_EQ(work.bottom, 1040);
  // The same buffer worked a few lines up, so only the unknown action code can make this call
  // fail.
  EXPECT_FALSE(SystemParametersInfoA(0x7777, 0, &work, 0));
}

TEST_F(WinTest, ASecondMonitorForTheTests) {
  platform::TestMetrics m;
  platform::display::MonitorDesc second;
  second.bounds = RECT{1920, 0, 3200, 1024};
  second.work = RECT{1920, 0, 3200, 994};
  // A default TestMetrics already holds the primary monitor. Adding one entry therefore gives two
  // monitors, and the virtual screen runs from 0 to the second one's right edge, 3200.
  m.monitors.push_back(second);
  platform::set_test_metrics(m);
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
  EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 3200);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);  // the primary one

  HMONITOR primary = MonitorFromPoint(POINT{10, 10}, MONITOR_DEFAULTTONULL);
  HMONITOR other = MonitorFromPoint(POINT{2000, 10}, MONITOR_DEFAULTTONULL);
  ASSERT_NE(primary, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(primary, other);
  // x = 5000 lies beyond both monitors, so the three flags give three different results: none, the
  // closest one, or the primary.
  EXPECT_EQ(MonitorFromPoint(POINT{5000, 10}, MONITOR_DEFAULTTONULL), nullptr);
  EXPECT_EQ(MonitorFromPoint(POINT{5000, 10}, MONITOR_DEFAULTTONEAREST), other);
  EXPECT_EQ(MonitorFromPoint(POINT{5000, 10}, MONITOR_DEFAULTTOPRIMARY), primary);
  RECT straddling{1800, 0, 2100, 100};  // mostly on the second monitor
  // The rectangle covers 120 columns of the primary (1800 to 1920) and 180 of the second (1920 to
  // 2100); the larger overlap wins.
  EXPECT_EQ(MonitorFromRect(&straddling, MONITOR_DEFAULTTONULL), other);

  MONITORINFO info;
  ASSERT_TRUE(GetMonitorInfoA(other, &info));
  EXPECT_EQ(info.rcMonitor.left, 1920);
  EXPECT_EQ(info.rcWork.bottom, 994);
  EXPECT_EQ(info.dwFlags, 0u);
  MONITORINFOEXA ex;
  ASSERT_TRUE(GetMonitorInfoA(primary, &ex));
  EXPECT_EQ(ex.dwFlags, MONITORINFOF_PRIMARY);
  EXPECT_STREQ(ex.szDevice, "\\\\.\\DISPLAY1");
  info.cbSize = 4;
  EXPECT_FALSE(GetMonitorInfoA(other, &info));
  // The same structure was accepted for the primary monitor, so it is the null handle that is
  // refused here.
  EXPECT_FALSE(GetMonitorInfoA(nullptr, &ex));

  std::vector<HMONITOR> order;
  // The callback captures nothing; the vector's address travels through the LPARAM. Returning TRUE
  // keeps the enumeration going, where FALSE would stop it after the first monitor.
  EnumDisplayMonitors(nullptr, nullptr, [](HMONITOR h, HDC, RECT*, LPARAM l) -> BOOL {
    reinterpret_cast<std::vector<HMONITOR>*>(l)->push_back(h);
    return TRUE;
  }, reinterpret_cast<LPARAM>(&order));
  EXPECT_EQ(order, (std::vector<HMONITOR>{primary, other}));

  // A window on the second monitor maximises to its work area.
  HWND h = top(2000, 100, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  EXPECT_EQ(MonitorFromWindow(h, MONITOR_DEFAULTTONULL), other);
  ShowWindow(h, SW_SHOWMAXIMIZED);
  RECT r;
  GetWindowRect(h, &r);
  // The maximised window is one pixel larger than the work area: 1920 - 1 on the left and 994 + 1
  // at the bottom.
  EXPECT_EQ(r.left, 1919);
  EXPECT_EQ(r.bottom, 995);
}

TEST_F(WinTest, VirtualClockMovesWithSleepAndTheTests) {
  const DWORD t0 = GetTickCount();
  platform::advance_clock(250);
  // Exact equality holds only because the clock is virtual; time spent running the test does not
  // count.
  EXPECT_EQ(GetTickCount(), t0 + 250);
  Sleep(100);
  EXPECT_EQ(GetTickCount(), t0 + 350);
  // A blocked loop moves the clock to the timer it waits for.
  HWND h = top(0, 0, 10, 10, WS_POPUP);
  SetTimer(h, 1, 30, nullptr);
  MSG m;
  ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, UINT(WM_TIMER));
  // 350 ms had passed before the timer was set, and its 30 ms bring the total to at least 380.
  EXPECT_GE(GetTickCount(), t0 + 380);
}

TEST_F(WinTest, MessageBeepIsRecorded) {
  platform::clear_recorded_beeps();
  EXPECT_TRUE(MessageBeep(MB_ICONEXCLAMATION));
  EXPECT_TRUE(MessageBeep(MB_OK));
  EXPECT_EQ(platform::recorded_beeps(), (std::vector<UINT>{MB_ICONEXCLAMATION, MB_OK}));
}
