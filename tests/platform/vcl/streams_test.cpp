// File and memory streams: transfers, positions, sizes and their errors.

#include <algorithm>  // min
#include <cstring>

#include "platform/vcl/streams.h"
#include "vcl_test_env.h"

namespace {

class Streams : public VclTest {};

TEST_F(Streams, FileRoundTripWithSeekAndSize) {
  {
    TFileStream f(path("data.bin"), fmCreate);
    f.WriteBuffer("abcdef", 6);
    EXPECT_EQ(f.Position(), 6);
    f.Seek(2, soBeginning);
    f.WriteBuffer("XY", 2);
    EXPECT_EQ(f.Size(), 6);
    f.SetSize(4);
    EXPECT_EQ(f.Position(), 4);
  }
  EXPECT_EQ(read_file(path("data.bin")), "abXY");
  TFileStream f(path("data.bin"), fmOpenRead | fmShareDenyNone);
  char buf[8] = {};
  EXPECT_EQ(f.Seek(-2, soEnd), 2);
  EXPECT_EQ(f.Read(buf, 8), 2);  // a short read is not an error
  EXPECT_EQ(std::string(buf, 2), "XY");
  EXPECT_EQ(f.Read(buf, 8), 0);
  f.SetPosition(0);
  EXPECT_THROW(f.ReadBuffer(buf, 5), EReadError);
  EXPECT_THROW(f.WriteBuffer("z", 1), EWriteError);  // opened for reading only
}

TEST_F(Streams, OpeningErrorsNameTheFile) {
  try {
    TFileStream f(path("missing.bin"), fmOpenRead);
    FAIL() << "opened a missing file";
  } catch (const EFOpenError& e) {
    EXPECT_NE(e.Message().find("missing.bin"), std::string::npos);
  }
  EXPECT_THROW(TFileStream(path("no/such/folder/x.bin"), fmCreate), EFCreateError);
  EXPECT_THROW(TFileStream("", fmOpenRead), EFOpenError);
}

TEST_F(Streams, ExclusiveSharingRefusesASecondOpen) {
  write_file(path("shared.bin"), "1234");
  {
    TFileStream a(path("shared.bin"), fmOpenRead | fmShareDenyWrite);
    TFileStream b(path("shared.bin"), fmOpenRead | fmShareDenyWrite);  // readers share
    EXPECT_THROW(TFileStream(path("shared.bin"), fmOpenReadWrite | fmShareExclusive), EFOpenError);
    TFileStream c(path("shared.bin"), fmOpenRead | fmShareDenyNone);  // takes no lock
  }
  {
    TFileStream w(path("shared.bin"), fmOpenWrite | fmShareExclusive);
    EXPECT_THROW(TFileStream(path("shared.bin"), fmOpenRead | fmShareDenyWrite), EFOpenError);
    // A create that cannot get its lock must not have truncated the file.
    EXPECT_THROW(TFileStream(path("shared.bin"), fmCreate | fmShareExclusive), EFOpenError);
  }
  EXPECT_EQ(read_file(path("shared.bin")), "1234");
}

TEST_F(Streams, MemoryStreamGrowsAndFillsGaps) {
  TMemoryStream m;
  EXPECT_EQ(m.Size(), 0);
  m.WriteBuffer("abc", 3);
  m.Seek(5, soBeginning);
  m.WriteBuffer("Z", 1);
  ASSERT_EQ(m.Size(), 6);
  EXPECT_EQ(std::memcmp(m.Memory(), "abc\0\0Z", 6), 0);
  m.SetSize(2);
  EXPECT_EQ(m.Position(), 2);
  char buf[4] = {};
  m.SetPosition(0);
  EXPECT_EQ(m.Read(buf, 4), 2);
  EXPECT_THROW(m.ReadBuffer(buf, 1), EReadError);

  m.SaveToFile(path("mem.bin"));
  EXPECT_EQ(read_file(path("mem.bin")), "ab");
  TMemoryStream n;
  write_file(path("in.bin"), "hello");
  n.LoadFromFile(path("in.bin"));
  EXPECT_EQ(n.Position(), 0);
  EXPECT_EQ(n.Size(), 5);
  TMemoryStream copy;
  EXPECT_EQ(copy.CopyFrom(&n, 0), 5);
  EXPECT_EQ(std::memcmp(copy.Memory(), "hello", 5), 0);
  n.Clear();
  EXPECT_EQ(n.Size(), 0);
  EXPECT_THROW(n.LoadFromFile(path("absent.bin")), EFOpenError);
}

// A load is read straight into its bytes, which are not filled first: a
// source that gives fewer bytes than its size says leaves the stream empty
// (never holding bytes nothing wrote), and a shorter load over a longer
// content holds its own bytes alone.
TEST_F(Streams, MemoryStreamLoadHoldsWhatWasReadOrNothing) {
  struct Short : TStream {
    std::int64_t at = 0;
    std::int64_t Read(void* buffer, std::int64_t count) override {
      const std::int64_t n = std::min<std::int64_t>(count, 3 - std::min<std::int64_t>(at, 3));
      std::memset(buffer, 'x', std::size_t(n));
      at += n;
      return n;
    }
    std::int64_t Write(const void*, std::int64_t) override { return 0; }
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override {
      return at = origin == soBeginning ? offset : at + offset;
    }
    std::int64_t Size() override { return 4096; }
  } short_source;
  TMemoryStream m;
  m.WriteBuffer("longer content", 14);
  EXPECT_THROW(m.LoadFromStream(&short_source), EReadError);
  EXPECT_EQ(m.Size(), 0);
  EXPECT_EQ(m.Position(), 0);
  m.WriteBuffer("longer content", 14);
  write_file(path("short.bin"), "abc");
  m.LoadFromFile(path("short.bin"));
  ASSERT_EQ(m.Size(), 3);
  EXPECT_EQ(std::memcmp(m.Memory(), "abc", 3), 0);
  m.Seek(6, soBeginning);
  m.WriteBuffer("Z", 1);
  ASSERT_EQ(m.Size(), 7);
  EXPECT_EQ(std::memcmp(m.Memory(), "abc\0\0\0Z", 7), 0);
}

}  // namespace
