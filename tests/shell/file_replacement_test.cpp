// Files written whole: a failure at any step of a replacement leaves the
// target as the earlier-file rule says and no temporary file behind; two
// replacements of one target at once each put a whole file in place; an
// earlier file is stale by this run's start, with the file system's
// granularity.
#include "shell/file_replacement.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

using test_support::Read_File;
using test_support::Temporary_Files_Of;
using test_support::Write_File;

const std::string EARLIER = "die fruehere Datei\n";
const std::string OTHER_RUN = "die Datei eines anderen Laufs\n";

// The fault of the test, taken back when it goes.
class Scoped_Fault {
 public:
  explicit Scoped_Fault(Replacement_Fault fault) : previous_(Set_Replacement_Fault(std::move(fault))) {}
  ~Scoped_Fault() { Set_Replacement_Fault(previous_); }

 private:
  Replacement_Fault previous_;
};

// Sets the modification time of a file.
void Set_Modified(const std::string& path, std::timespec time) {
  const std::timespec times[2] = {time, time};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// A file as an earlier run left it: an hour before this run.
void Write_Earlier_File(const std::string& path) {
  Write_File(path, EARLIER);
  Set_Modified(path, std::timespec{Run_Start_Time().tv_sec - 3600, 500});
}

std::timespec Shifted(std::timespec time, long seconds, long nanoseconds) {
  time.tv_sec += seconds;
  time.tv_nsec += nanoseconds;
  while (time.tv_nsec < 0) time.tv_nsec += 1000000000L, --time.tv_sec;
  while (time.tv_nsec >= 1000000000L) time.tv_nsec -= 1000000000L, ++time.tv_sec;
  return time;
}

class File_Replacement : public ::testing::Test {
 protected:
  std::string target() const { return directory_.file("B001_01.OLI"); }
  test_support::Temporary_Directory directory_;
};

// A step that fails (as on a full disk), or a writer that reports a
// failure: the target keeps the user's data as it was, and loses an earlier
// run's derived file unless another run wrote it meanwhile or this run
// wrote it itself.
TEST_F(File_Replacement, AFailedStepLeavesTheTargetAsTheEarlierFileRuleSays) {
  enum class Before { earlier_run, other_run_meanwhile, this_run };
  struct Row {
    const char* source;
    Replacement_Step step;  // none: the writer reports a failure
    Earlier_File earlier;
    Before before;
    const char* after;  // the target's text afterwards, none: no target
  };
  const Row rows[] = {
      {"create fails, user's data", Replacement_Step::create, Earlier_File::keep, Before::earlier_run, "earlier"},
      {"a write fails, user's data", Replacement_Step::write, Earlier_File::keep, Before::earlier_run, "earlier"},
      {"rename fails, user's data", Replacement_Step::rename, Earlier_File::keep, Before::earlier_run, "earlier"},
      {"create fails, an earlier run's result", Replacement_Step::create, Earlier_File::remove_stale,
       Before::earlier_run, nullptr},
      {"a write fails, an earlier run's result", Replacement_Step::write, Earlier_File::remove_stale,
       Before::earlier_run, nullptr},
      {"rename fails, an earlier run's result", Replacement_Step::rename, Earlier_File::remove_stale,
       Before::earlier_run, nullptr},
      {"the writer fails, an earlier run's result", Replacement_Step::none, Earlier_File::remove_stale,
       Before::earlier_run, nullptr},
      {"another run wrote the result meanwhile", Replacement_Step::write, Earlier_File::remove_stale,
       Before::other_run_meanwhile, "other"},
      {"this run's own earlier result", Replacement_Step::rename, Earlier_File::remove_stale, Before::this_run,
       nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    std::filesystem::remove(target());
    if (row.before == Before::earlier_run) Write_Earlier_File(target());
    if (row.before == Before::this_run) {
      ASSERT_TRUE(Write_Replacing_File(target(), [](std::FILE* f) { return std::fputs(EARLIER.c_str(), f) >= 0; }));
    }
    const Scoped_Fault fault([&](Replacement_Step step, const std::string& path) {
      if (step != row.step || path != target()) return false;
      if (row.before == Before::other_run_meanwhile) Write_File(target(), OTHER_RUN);
      return true;
    });
    const Replacement result = Write_Replacing_File(
        target(), [&](std::FILE* f) { return std::fputs("neu\n", f) >= 0 && row.step != Replacement_Step::none; },
        row.earlier);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.failed, row.step == Replacement_Step::none ? Replacement_Step::write : row.step);
    if (!row.after) {
      EXPECT_FALSE(std::filesystem::exists(target()));
    } else {
      EXPECT_EQ(Read_File(target()), std::string(row.after) == "other" ? OTHER_RUN : EARLIER);
    }
    EXPECT_EQ(Temporary_Files_Of(target()), std::vector<std::string>{});
  }
}

// Two replacements of one target at once, interleaved as two runs would:
// each fills a temporary file of its own, both renames succeed, and the
// target is the whole file of the last one.  With one fixed temporary name
// the second would have truncated the first's half-written file and the
// second rename found nothing to rename.
TEST_F(File_Replacement, TwoReplacementsAtOnceEachPutAWholeFileInPlace) {
  const std::string first(100000, 'a'), second(70000, 'b');
  Replacing_File a(target(), Earlier_File::remove_stale);
  Replacing_File b(target(), Earlier_File::remove_stale);
  ASSERT_TRUE(a.stream() && b.stream());
  EXPECT_EQ(Temporary_Files_Of(target()).size(), 2u);
  std::fwrite(first.data(), 1, first.size() / 2, a.stream());
  std::fwrite(second.data(), 1, second.size(), b.stream());
  std::fwrite(first.data(), 1, first.size() - first.size() / 2, a.stream());
  EXPECT_TRUE(a.Commit());
  EXPECT_EQ(Read_File(target()), first);
  EXPECT_TRUE(b.Commit());
  EXPECT_EQ(Read_File(target()), second);
  EXPECT_EQ(Temporary_Files_Of(target()), std::vector<std::string>{});
  // The last one is this run's file, the first is gone.
  EXPECT_TRUE(Written_By_This_Run(target()));
}

// A replacement abandoned before its Commit (its writer ended early) takes
// its temporary file away; a file put there by another run since this run
// wrote it is no longer this run's.
TEST_F(File_Replacement, AnAbandonedReplacementLeavesNothingAndAReplacedFileIsNotOurs) {
  Write_Earlier_File(target());
  { Replacing_File abandoned(target(), Earlier_File::keep); }
  EXPECT_EQ(Read_File(target()), EARLIER);
  EXPECT_EQ(Temporary_Files_Of(target()), std::vector<std::string>{});

  ASSERT_TRUE(Write_Replacing_File(target(), [](std::FILE* f) { return std::fputs("neu\n", f) >= 0; }));
  EXPECT_TRUE(Written_By_This_Run(target()));
  const std::string other = directory_.file("other");
  Write_File(other, OTHER_RUN);
  std::filesystem::rename(other, target());
  EXPECT_FALSE(Written_By_This_Run(target()));
  EXPECT_FALSE(Remove_Stale_File(target()));
  EXPECT_EQ(Read_File(target()), OTHER_RUN);
}

// Which earlier file is stale: only one modified before this run's start.
// The start comes from the coarse clock the kernel stamps files with; a
// time equal to it counts as after it.  A time without a fraction of a
// second (a file system of whole seconds, or two-second steps) counts as
// earlier only more than a second before the start's second.  Anything but
// a regular file stays.
TEST_F(File_Replacement, AStaleFileIsOneModifiedBeforeThisRunStarted) {
  const std::timespec start = Run_Start_Time();
  struct Row {
    const char* source;
    std::timespec modified;
    bool removed;
  };
  const Row rows[] = {
      {"an hour before the start", Shifted(start, -3600, 0), true},
      {"a nanosecond before the start", Shifted(start, 0, -1), true},
      {"at the start", start, false},
      {"a second after the start", Shifted(start, 1, 0), false},
      {"whole seconds, two before the start's second", {start.tv_sec - 2, 0}, true},
      {"whole seconds, one before the start's second", {start.tv_sec - 1, 0}, false},
      {"whole seconds, the start's second", {start.tv_sec, 0}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.source);
    Write_File(target(), EARLIER);
    Set_Modified(target(), row.modified);
    EXPECT_EQ(Remove_Stale_File(target()), row.removed);
    EXPECT_EQ(std::filesystem::exists(target()), !row.removed);
  }
  // A directory or a FIFO in the file's place stays (and nothing waits).
  std::filesystem::remove(target());
  std::filesystem::create_directory(target());
  EXPECT_FALSE(Remove_Stale_File(target()));
  EXPECT_TRUE(std::filesystem::is_directory(target()));
  std::filesystem::remove(target());
  ASSERT_EQ(mkfifo(target().c_str(), 0600), 0);
  EXPECT_FALSE(Remove_Stale_File(target()));
  EXPECT_TRUE(std::filesystem::is_fifo(target()));
}

// The temporary file lies beside the target, named after it, and a writer
// that closes the stream itself (the sketch file's drawing state) reports
// through Commit_Closed.
TEST_F(File_Replacement, AWriterThatClosesTheStreamItselfReportsWhetherItWroteAll) {
  for (const bool written : {true, false}) {
    SCOPED_TRACE(written ? "complete" : "incomplete");
    Write_Earlier_File(target());
    Replacing_File replacement(target(), Earlier_File::keep);
    File_Handle stream = replacement.Hand_Over_Stream();
    ASSERT_TRUE(stream);
    const std::vector<std::string> temporary = Temporary_Files_Of(target());
    ASSERT_EQ(temporary.size(), 1u);
    EXPECT_EQ(std::filesystem::path(temporary[0]).parent_path(), directory_.path());
    std::fputs("neu\n", stream.get());
    EXPECT_EQ(std::fclose(stream.release()), 0);
    EXPECT_EQ(static_cast<bool>(replacement.Commit_Closed(written)), written);
    EXPECT_EQ(Read_File(target()), written ? "neu\n" : EARLIER);
    EXPECT_EQ(Temporary_Files_Of(target()), std::vector<std::string>{});
  }
}

}  // namespace
