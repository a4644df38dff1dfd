/*
 * Checks the command line and the script language of the built game from the outside. The exit
 * status tells the outcomes apart: 0 for a good run, 1 for a command that could not be carried
 * out, 2 for bad input, 3 for a failed expectation or a path that finds nothing. Bad input is
 * reported on standard error, failures of a running script on standard output. Table tests start a
 * new process for each row but share one folder, so preferences stored by a row are still there
 * for the next.
 */
#include "tests/app/run_cathome.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {

// The files a bad-input case can name, in one folder.
class InputFiles {
 public:
  // dir_ is a member, so the folder exists before this body fills it, and the files last as long
  // as the object. A test has to keep the object alive until its last run is over.
  InputFiles() {
    std::filesystem::create_directories(dir_.path() / "folder");
    WriteBytes(dir_.path() / "empty.txt", "");
    // The length is passed because the zero byte would otherwise end the text after two bytes, and
    // the rest of the binary content would be missing.
    WriteBytes(dir_.path() / "binary.bin", std::string("\x01\x02\x00\xff\x7f wait 1\n", 12));
    WriteBytes(dir_.path() / "readme.md", "# cathome\n\nA virtual-pet game.\n");
    WriteBytes(dir_.path() / "unreadable.txt", "wait 1\n");
    // Mode 0 takes away all permissions, which makes opening fail for a normal user but not for
    // root; the loop over the cases allows for that.
    chmod((dir_.path() / "unreadable.txt").c_str(), 0);
    sqlite3* db = nullptr;
    // A sound SQLite database with a table that is not the game's. It separates the check "is this
    // a database" from the check "is this our database", which readme.md never reaches.
    sqlite3_open((dir_.path() / "scores.sqlite").c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores (name TEXT, score INTEGER); INSERT INTO scores VALUES ('tom', 7)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
  }
  // `{dir}` in an argument stands for the folder.
  std::vector<std::string> Expand(std::vector<std::string> args) const {
    // Works on its own copy, so the table row keeps the placeholder. One occurrence in each
    // argument is replaced; 5 is the length of "{dir}".
    for (std::string& a : args) {
      if (const std::size_t at = a.find("{dir}"); at != std::string::npos) a.replace(at, 5, dir_.path().string());
    }
    return args;
  }
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }

 private:
  TempDir dir_;
};

// Every bad option, file and script line: the status and the one line on standard error that names it.
// Status 0 rows are the accepted edges next to them.
TEST(Runner, EveryBadInputExitsWithStatusTwoAndOneLineNamingIt) {
  const InputFiles files;
  // The message is a fragment searched for in standard error, so a row may leave out the folder
  // name at the front or the repeated value at the end. Rows with status 0 leave it empty, as they
  // expect no error text.
  struct Case {
    std::vector<std::string> args;
    std::string script;  // standard input
    int status;
    std::string message;
    std::string untouched = {};  // a file that must stay byte for byte as it was
  };
  // The limit counts frames, not seconds. At the default 1/60 s, "wait 1e12" would be 6e13 frames.
  // At a frame time of 1 s, 100000000 seconds are just accepted, while 100000001 or even
  // 100000000.5 are refused.
  const std::string tooLong = "runs more than 100000000 frames";
  // The accepted edges are the largest float, 3.4028235e38, the smallest normal size,
  // 1.17549435e-38, and minus zero. 1e39 overflows, 1e-50 would vanish to zero, and 1e-40 fits
  // only as a subnormal with lost digits, so these are refused.
  const std::string notAFloat = "'set-pref' of a float takes a number a float holds";
  const Case cases[] = {
      // options
      {{"--bogus"}, "", 2, "cathome: unknown option '--bogus'"},
      {{"--dt", "0"}, "", 2, "cathome: --dt takes a frame time from 0.000001 to 60 seconds, not '0'"},
      {{"--dt", "61"}, "", 2, "cathome: --dt takes a frame time from 0.000001 to 60 seconds, not '61'"},
      {{"--dt", "1e-300"}, "", 2, "cathome: --dt takes a frame time from 0.000001 to 60 seconds, not '1e-300'"},
      {{"--dt", "inf"}, "", 2, "cathome: --dt takes a frame time from 0.000001 to 60 seconds, not 'inf'"},
      {{"--dt", "0.02x"}, "", 2, "cathome: --dt takes a frame time from 0.000001 to 60 seconds, not '0.02x'"},
      {{"--seconds", "-1"}, "", 2, "cathome: --seconds takes a time of 0 or more seconds, not '-1'"},
      {{"--seconds", "1e300"}, "", 2, "cathome: --seconds 1e300 " + tooLong + " of 0.016666666666666666 s"},
      {{"--seconds", "100000001", "--dt", "1"}, "", 2, "cathome: --seconds 100000001 " + tooLong + " of 1 s"},
      {{"--seed", "4294967296"}, "", 2, "cathome: --seed takes a whole number from 0 to 4294967295, not '4294967296'"},
      {{"--screen", "480by800"}, "", 2, "cathome: --screen takes WxH, each 1 to 16384, not '480by800'"},
      {{"--screen", "99999999999999999999x800"}, "", 2, "cathome: --screen takes WxH, each 1 to 16384"},
      {{"--clock", "2026-02-30T10:00:00"}, "", 2, "cathome: --clock takes YYYY-MM-DDTHH:MM:SS, not '2026-02-30T10:00:00'"},
      {{"--ads", "maybe"}, "", 2, "cathome: --ads takes ready, none, skip or fail, not 'maybe'"},
      {{"--scene", "Attic"}, "", 2, "cathome: --scene 'Attic' is no scene of the build"},
      {{"--prefs", ""}, "", 2, "cathome: --prefs needs a value, not ''"},
      {{"--script"}, "", 2, "cathome: --script needs a value"},
      // files
      {{"--script", "{dir}/missing.txt"}, "", 2, "/missing.txt' cannot be opened: No such file or directory"},
      {{"--script", "{dir}/folder"}, "", 2, "/folder' is a folder, not a file"},
      {{"--script", "{dir}/unreadable.txt"}, "", 2, "/unreadable.txt' cannot be opened: Permission denied"},
      {{"--script", "/proc/self/mem"}, "", 2, "cathome: --script '/proc/self/mem' cannot be read: Input/output error"},
      {{"--script", "{dir}/empty.txt"}, "", 0, ""},
      {{"--script", "{dir}/binary.bin"}, "", 2, "/binary.bin:1: unknown command '\\x01\\x02\\x00\\xFF\\x7F'"},
      {{"--script", "/dev/zero"}, "", 2, "cathome: --script '/dev/zero' is not a regular file"},
      {{"--mic", "{dir}/missing.wav"}, "", 2, "/missing.wav' cannot be opened: No such file or directory"},
      {{"--mic", "{dir}/folder"}, "", 2, "/folder' is a folder, not a file"},
      {{"--mic", "{dir}/empty.txt"}, "", 2, "/empty.txt' is not a WAV file the microphone can hear (WAV 'empty': "},
      {{"--mic", "{dir}/binary.bin"}, "", 2, "/binary.bin' is not a WAV file the microphone can hear (WAV 'binary': "},
      {{"--mic", "/dev/zero"}, "", 2, "cathome: --mic '/dev/zero' is not a regular file"},
      {{"--prefs", "{dir}/readme.md"}, "", 2, "/readme.md' is not a preferences file of the game: it is not an SQLite database; left as it is",
       "readme.md"},
      {{"--prefs", "{dir}/binary.bin"}, "", 2, "/binary.bin' is not a preferences file of the game: it is not an SQLite database",
       "binary.bin"},
      {{"--prefs", "{dir}/scores.sqlite"}, "", 2, "/scores.sqlite' is not a preferences file of the game: it is a database holding 'scores'",
       "scores.sqlite"},
      {{"--prefs", "{dir}/folder"}, "", 2, "/folder' is not a preferences file of the game: it is not a regular file"},
      // script lines
      {{}, "wait 1\n\n# fine\nwait x\n", 2, "cathome: -:4: 'wait' takes a time of 0 or more seconds, not 'x'"},
      {{}, "wait -1\n", 2, "-:1: 'wait' takes a time of 0 or more seconds, not '-1'"},
      {{}, "wait 1e300\n", 2, "-:1: 'wait 1e300' " + tooLong + " of 0.016666666666666666 s"},
      {{}, "wait 1e12\n", 2, "-:1: 'wait 1e12' " + tooLong},
      {{"--dt", "1"}, "quit\nwait 100000000\nframes 100000000\n", 0, ""},
      {{"--dt", "1"}, "wait 100000000.5\n", 2, "-:1: 'wait 100000000.5' " + tooLong + " of 1 s"},
      {{}, "frames 100000001\n", 2, "-:1: 'frames' takes a whole number from 0 to 100000000, not '100000001'"},
      {{}, "frames 9223372036854775807\n", 2, "-:1: 'frames' takes a whole number from 0 to 100000000"},
      {{}, "frames 99999999999999999999\n", 2, "-:1: 'frames' takes a whole number from 0 to 100000000"},
      {{}, "frames 1.5\n", 2, "-:1: 'frames' takes a whole number from 0 to 100000000, not '1.5'"},
      {{}, "frames\n", 2, "-:1: 'frames' takes N"},
      {{}, "tap 1e300 0\n", 2, "-:1: '1e300' is not a coordinate of 'tap' (a number from -1000000 to 1000000)"},
      {{}, "tap 10 nan\n", 2, "-:1: 'nan' is not a coordinate of 'tap'"},
      {{}, "drag 0 0 10 10 1e300\n", 2, "-:1: 'drag 1e300' " + tooLong},
      {{}, "swipe\n", 2, "-:1: 'swipe' takes up|down|left|right"},
      {{}, "swipe sideways\n", 2, "-:1: 'swipe' takes up, down, left or right, not 'sideways'"},
      {{}, "hold 0 0\n", 2, "-:1: 'hold' takes X Y S"},
      {{}, "hold 0 0 -1\n", 2, "-:1: 'hold' takes a time of 0 or more seconds, not '-1'"},
      {{}, "hold 0 0 1e300\n", 2, "-:1: 'hold 1e300' " + tooLong},
      {{}, "hold-object Block\n", 2, "-:1: 'hold-object' takes NAME S"},
      {{}, "hold-object Block x\n", 2, "-:1: 'hold-object' takes a time of 0 or more seconds, not 'x'"},
      {{}, "touch 2147483648 began 0 0\n", 2, "-:1: '2147483648' is not a finger id (0 to 2147483647)"},
      {{}, "touch -1 began 0 0\n", 2, "-:1: '-1' is not a finger id"},
      {{}, "touch 0 began 0 -1000001\n", 2, "-:1: '-1000001' is not a coordinate of 'touch'"},
      {{}, "touch 0 hover 0 0\n", 2, "-:1: 'hover' is not a touch phase"},
      {{}, "set-pref K float 1e39\n", 2, "-:1: " + notAFloat},
      {{}, "set-pref K float -1e39\n", 2, "-:1: " + notAFloat},
      {{}, "set-pref K float 1e-40\n", 2, "-:1: " + notAFloat},
      {{}, "set-pref K float 1e-50\n", 2, "-:1: " + notAFloat},
      {{}, "set-pref K float nan\n", 2, "-:1: " + notAFloat},
      {{}, "set-pref K float 3.4028235e38\nset-pref L float -1.17549435e-38\nset-pref M float -0\n", 0, ""},
      {{}, "set-pref Coin int 1.5\n", 2, "-:1: 'set-pref' of an int takes a 32-bit whole number"},
      {{}, "set-pref Coin int 2147483648\n", 2, "-:1: 'set-pref' of an int takes a 32-bit whole number"},
      {{}, "set-pref Coin long 1\n", 2, "-:1: 'long' is not a preference type (int, float or string)"},
      {{}, "clock +5y\n", 2, "-:1: '+5y' has no unit s, m, h or d"},
      {{}, "clock +1e306d\n", 2, "-:1: '+1e306d' is not a clock step"},
      {{}, "key Escape sideways\n", 2, "-:1: 'key' takes down, up or press, not 'sideways'"},
      {{}, "dance\n", 2, "-:1: unknown command 'dance'"},
      {{}, "status now\n", 2, "-:1: 'status' takes nothing"},
      {{}, "joystick 1.01 0\n", 2, "-:1: 'joystick' takes directions from -1 to 1, not '1.01'"},
      {{}, "joystick 0 -1.5\n", 2, "-:1: 'joystick' takes directions from -1 to 1, not '-1.5'"},
      {{}, "joystick 0 nan\n", 2, "-:1: 'joystick' takes directions from -1 to 1, not 'nan'"},
      {{}, "joystick 1\n", 2, "-:1: 'joystick' takes X Y"},
      {{}, "joystick 1 -1\njoystick -1 1\njoystick 0 0\n", 0, ""},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message; without it all failures would point at the same lines of
    // this loop.
    SCOPED_TRACE(testing::PrintToString(c.args) + " " + c.script);
    const std::vector<std::string> own = files.Expand(c.args);
    // Root ignores file permissions, so for root this row would be an ordinary one-second script
    // and its expected refusal would not come. The size is tested first because own[1] need not
    // exist.
    if (geteuid() == 0 && own.size() > 1 && own[1].find("unreadable") != std::string::npos) continue;  // root reads it
    // Has to be read before the run, since the point is to compare the file from before with the
    // file from after.
    const std::string before = c.untouched.empty() ? "" : ReadBytes(files.path(c.untouched));
    // The case's own options come last, so they take the place of these.
    std::vector<std::string> args = {"--script", "-", "--prefs", files.path("p.sqlite"), "--clock", "2026-03-03T10:00:00"};
    args.insert(args.end(), own.begin(), own.end());
    const CathomeRun r = RunCathome(args, c.script);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status == 0) {
      // An accepted edge has to be silent too: a warning on standard error would fail the row.
      EXPECT_EQ(r.err, "");
    } else {
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
      // The first 9 characters are "cathome: ", so the message starts the output and does not
      // merely occur in it.
      EXPECT_EQ(r.err.substr(0, 9), "cathome: ");
      // One newline means one line, whatever the bad argument contained. Odd bytes are printed as
      // escapes such as \x01, so they cannot spread the message over several lines.
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      // The whole script is checked before its first line runs. A bad fourth line therefore has to
      // stop the first three from printing anything.
      EXPECT_EQ(r.out, "") << "nothing runs";
    }
    if (!c.untouched.empty()) {
      // Refusing a foreign file must not alter it, neither by creating tables in it nor by moving
      // it aside.
      EXPECT_EQ(ReadBytes(files.path(c.untouched)), before);
    }
  }
}

// A store of ours whose contents are damaged is no one else's file: it is moved aside and the run goes on.
TEST(Runner, ADamagedStoreNamedByTheUserIsMovedAsideAndTheRunGoesOn) {
  TempFolder dir;
  const std::string prefs = dir.path("p.sqlite");
  const std::vector<std::string> args = {"--prefs", prefs, "--clock", "2026-03-03T10:00:00", "--script", "-"};
  // This run creates a real store holding 5 coins. The later run expects 200, so it can only pass
  // if the old contents are no longer used.
  ASSERT_EQ(RunCathome(args, "set-pref Coin int 5\n").status, 0);
  std::string bytes = ReadBytes(prefs);
  // SQLite commonly uses pages of 4096 bytes. A larger file has content beyond such a first page,
  // so the damage below does not stop there.
  ASSERT_GT(bytes.size(), 4096u);
  // The SQLite header takes the first 100 bytes. Keeping them lets the file still count as a
  // database, which leads to the "damaged" path; without them it would be refused with status 2
  // like readme.md. From there on, one byte in seven is overwritten.
  for (std::size_t i = 100; i < bytes.size(); i += 7) bytes[i] = '\x5a';  // the header stays
  WriteBytes(prefs, bytes);
  // A leftover write-ahead log could supply good pages in place of the damaged ones, and the run
  // might then find nothing wrong.
  std::filesystem::remove(prefs + "-wal");
  std::filesystem::remove(prefs + "-shm");

  // 200 is what a fresh store gives. The expectation shows that the run went on with new
  // preferences, and status 0 that the damage did not end it.
  const CathomeRun r = RunCathome(args, "expect-pref Coin 200\n");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("error Preferences file '" + prefs + "' is damaged"), std::string::npos) << r.out;
  std::vector<std::string> aside;
  for (const auto& e : std::filesystem::directory_iterator(dir.path(""))) {
    const std::string name = e.path().filename().string();
    // Side files may be moved along with the database under the same beginning, so names with
    // "-wal" or "-shm" are skipped and just the database itself is counted.
    if (name.rfind("p.sqlite.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u);
  // The file set aside holds exactly the bytes written above, so it was moved and not repaired or
  // rewritten, and the player's data is still there to be looked at.
  EXPECT_EQ(ReadBytes(dir.path(aside[0])), bytes);
}

// Standard input that never ends is read up to the script limit, then refused.
TEST(Runner, AnEndlessScriptOnStandardInputIsRefusedAtItsLimit) {
  TempFolder dir;
  // RunCathome can only offer finite text from a file, so the endless device is tied to standard
  // input directly. Naming /dev/zero as the script is refused at once as no regular file; under
  // the name "-" the game has to read until the limit stops it.
  const CathomeRun r = RunCathomeReading({"--prefs", dir.path("p.sqlite"), "--script", "-"}, "/dev/zero");
  EXPECT_EQ(r.status, 2);
  // 16777216 bytes are 16 MiB. The whole text is compared, so no second message may follow.
  EXPECT_EQ(r.err, "cathome: --script '-' is longer than 16777216 bytes\n");
}

TEST(Runner, PreferencesAreSetExpectedAndDumpedSorted) {
  TempFolder dir;
  const std::string prefs = dir.path("p.sqlite");
  // The keys are set in the order b, a, c to make the sorted dump visible. "two words" shows that
  // a string value runs to the end of its line, both when set and when expected.
  const CathomeRun r = RunCathome({"--prefs", prefs, "--clock", "2026-03-03T10:00:00", "--script", "-",
                                   "--dump-prefs", "--quiet"},
                                  "set-pref b int 3\nset-pref a float 0.1\nset-pref c string two words\n"
                                  "expect-pref a 0.1\nexpect-pref c two words\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // 0.1 has to come back as "0.1" and not with the extra digits of the nearest float. The three
  // lines are searched as one piece, so their order and the lack of anything between them are
  // checked as well.
  EXPECT_NE(r.out.find("a\tfloat\t0.1\nb\tint\t3\nc\tstring\ttwo words\n"), std::string::npos) << r.out;

  // A new process with the same file proves that b was stored. The expectation is wrong on
  // purpose: it gives status 3, and the message on standard output names both the held and the
  // expected value.
  const CathomeRun again = RunCathome({"--prefs", prefs, "--clock", "2026-03-03T10:00:00", "--script", "-"},
                                      "expect-pref b 4\n");
  EXPECT_EQ(again.status, 3);
  EXPECT_NE(again.out.find("expectation failed at line 1: 'b' holds '3', not '4'"), std::string::npos) << again.out;
}

// Keys and strings stored by anyone: each preference stays one line of three tab-separated fields.
TEST(Runner, DumpedPreferencesEscapeWhatWouldBreakTheirLines) {
  TempFolder dir;
  const std::string prefs = dir.path("p.sqlite");
  const std::vector<std::string> args = {"--prefs", prefs, "--clock", "2026-03-03T10:00:00", "--script", "-",
                                         "--dump-prefs", "--quiet"};
  // This run also creates the prefs table that the direct insert below needs. The value is a,
  // backslash, b, tab, c: two characters that a script line can carry and the dump has to escape.
  ASSERT_EQ(RunCathome(args, "set-pref plain string a\\b\tc\n").status, 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(prefs.c_str(), &db), SQLITE_OK);
  // A script line cannot hold a newline, so these rows are written straight into the table. The
  // second column is the type: 1 is dumped as int and 3 as string.
  ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES ('tab' || char(9) || 'key', 1, 7),"
                             " ('lines', 3, 'one' || char(10) || 'two' || char(0) || 'three'),"
                             " ('bytes', 3, CAST(x'4d69c3a9ff' AS TEXT))",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // The handle is closed before the game opens the same file, so that this process does not hold
  // on to it during the run.
  sqlite3_close(db);
  const CathomeRun r = RunCathome(args, "");
  EXPECT_EQ(r.status, 0) << r.err;
  // Valid UTF-8 passes unchanged, while the lone byte FF turns into \xFF. Newline, tab and zero
  // byte become \n, \t and \x00, and a backslash is doubled so that a stored one cannot be
  // mistaken for an escape. The newline in front of each expected text makes it match only at the
  // start of a line.
  for (const char* line : {"\nbytes\tstring\tMi\xc3\xa9\\xFF\n", "\nlines\tstring\tone\\ntwo\\x00three\n",
                           "\nplain\tstring\ta\\\\b\\tc\n", "\ntab\\tkey\tint\t7\n"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << " in\n" << r.out;
  }
}

TEST(Runner, ExpectationsOnSceneAndObjectsAndQuit) {
  TempFolder dir;
  const std::vector<std::string> base = {"--prefs", dir.path("p.sqlite"), "--clock", "2026-03-03T10:00:00",
                                         "--script", "-"};
  const CathomeRun bad = RunCathome(base, "expect-scene NoSuchScene\n");
  EXPECT_EQ(bad.status, 3);
  const CathomeRun missing = RunCathome(base, "expect-active NoSuchObject true\n");
  EXPECT_EQ(missing.status, 3);
  EXPECT_NE(missing.out.find("no object named 'NoSuchObject'"), std::string::npos);
  // The line after "quit" would give status 3, as the first run in this test shows, so status 0
  // proves that the run ended before it.
  const CathomeRun quit = RunCathome(base, "quit\nexpect-scene NoSuchScene\n");
  EXPECT_EQ(quit.status, 0) << "nothing after quit runs";
}

TEST(Runner, PathsReachObjectsByAncestorsAndTagsAndABadPathIsABadLine) {
  TempFolder dir;
  const std::vector<std::string> base = {"--prefs", dir.path("p.sqlite"), "--clock", "2026-03-03T10:00:00",
                                         "--scene", "InDoorScene", "--script", "-", "--quiet"};
  // Two kinds of failure are kept apart. A path that is wrongly written gives status 2, while one
  // that is well formed but meets no fitting object gives 3. "inspect" also finds inactive
  // objects, but "click" and "type" want an active target, so the hidden level panel's field can
  // be inspected and not typed into.
  struct Case {
    const char* line;
    int status;
    const char* said;  // on standard error for a bad line, else on standard output
  } cases[] = {
      {"inspect UIHUD//_indoor", 2, "-:2: 'UIHUD//_indoor' has an empty name"},
      {"click @UICamera/x", 2, "-:2: '@UICamera/x' does not start with @TAG[I]"},
      {"tap-object @UICamera[-1]", 2, "-:2: '-1' is not an index of 0 or more"},
      {"expect-active A/@B[0] true", 2, "-:2: 'A/@B[0]' has @TAG[I] after its start"},
      {"inspect", 2, "-:2: 'inspect' takes a path"},
      {"ads now", 2, "-:2: 'ads' takes nothing"},
      {"inspect UIHUD/NoSuchChild", 3, "expectation failed at line 2: no object at 'UIHUD/NoSuchChild'"},
      {"click UIPanelpetState/_buttonfull", 3, "no active button at 'UIPanelpetState/_buttonfull'"},
      {"tree @UICamera[1]", 3, "no object at '@UICamera[1]'"},
      {"type", 2, "-:2: 'type' takes PATH TEXT"},
      {"drag-through 0.5 UIHUD", 2, "-:2: 'drag-through' takes S A B ..."},
      {"drag-through soon UIHUD UIHUD", 2, "-:2: 'drag-through' takes a time of 0 or more seconds, not 'soon'"},
      {"drag-through 0.5 UIHUD @UICamera[x]", 2, "-:2: 'x' is not an index of 0 or more"},
      {"drag-through 0.5 UIHUD/NoSuchChild UIHUD", 3, "no active object at 'UIHUD/NoSuchChild'"},
      {"type UIHUD//x Tom", 2, "-:2: 'UIHUD//x' has an empty name"},
      {"type UIHUD/current_level Tom", 3, "no active input field at 'UIHUD/current_level'"},
      {"type UIPanelLevel/_game_obj/input_text Tom", 3, "no active input field at 'UIPanelLevel/_game_obj/input_text'"},
      // Any depth between the names; inactive objects are found, and only a tag's active objects count.
      {"inspect UIHUD/_indoor", 0, "object UIHUD/_indoor active=false self=false position="},
      {"inspect @UICamera[0]/_buttonfull", 0, "object @UICamera[0]/_buttonfull active=false"},
      {"expect-active UIPanelpetState/_game_obj false", 0, ""},
      {"expect-active UIHUD/_game_obj true", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const CathomeRun r = RunCathome(base, std::string("frames 1\n") + c.line + "\n");
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    // An empty text is found in any output, so rows that leave it empty are judged by their status
    // alone.
    EXPECT_NE((c.status == 2 ? r.err : r.out).find(c.said), std::string::npos) << r.out << r.err;
  }
}

// A tap-object no finger could make fails, even where the ray through the point would meet the object.
TEST(Runner, TapObjectRefusesObjectsOffTheScreenOrBehindTheCamera) {
  TempFolder dir;
  const std::vector<std::string> base = {"--prefs", dir.path("p.sqlite"), "--clock", "2026-03-03T10:00:00",
                                         "--scene", "InDoorScene", "--script", "-", "--quiet"};
  // Status 1 marks a tap that could not be made, unlike the 3 of a failed expectation. The cat's
  // row uses the same script and succeeds, so the refusals come from where the objects are.
  // LightControl is reachable in other views, for instance through a selected cat's follow camera.
  const struct {
    const char* object;
    int status;
    const char* said;
  } cases[] = {
      {"LightControl", 1, "error line 3: 'LightControl' is off the screen"},  // to the side of the room camera
      {"CanmoveObjCOntrol", 1, "error line 3: 'CanmoveObjCOntrol' is behind the main camera"},
      {"CatAA_P_Cat", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    const CathomeRun r =
        RunCathome(base, std::string("set-pref IsLoadName int 1\nwait 1\ntap-object ") + c.object + "\n");
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
  }
}

TEST(Runner, InspectTreeAdsAndTheSelectedCatsNeeds) {
  TempFolder dir;
  const std::vector<std::string> args = {"--prefs", dir.path("p.sqlite"), "--clock", "2026-03-03T10:00:00",
                                         "--scene", "InDoorScene", "--script", "-", "--quiet"};
  // A separate run stores the hunger value, so the next one reads it while starting, as it would
  // after an earlier day of play.
  ASSERT_EQ(RunCathome(args, "set-pref CatAADataEat float 12.5\nset-pref IsLoadName int 1\n").status, 0);
  // "status" is printed twice, before and after the cat is tapped: first with needs=none, then
  // with four numbers. The model is inspected before the tap, while the cat still roams by itself.
  const CathomeRun r = RunCathome(args,
                                  "wait 1\nstatus\nads\n"
                                  "inspect UIHUD/current_coin\ninspect UIHUD/pro_currentExp\n"
                                  "inspect @UICamera[0]\ntree UIHUD/_game_obj\ninspect CatAA_P_Cat\n"
                                  "tap-object CatAA_P_Cat\nstatus\n");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("coins=200 level=1 exp=0 needs=none\n"), std::string::npos) << r.out;
  // The home's banner switch has shown the top banner at its start.
  EXPECT_NE(r.out.find("ads count=0 top=shown bottom=hidden interstitial=ready video=ready\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("object UIHUD/current_coin active=true self=true position="), std::string::npos);
  // The text comes last on an "inspect" line, so the newline after 200 shows that the label holds
  // nothing more.
  EXPECT_NE(r.out.find(" euler=0,0,0 alpha=1 scale=1,1,1 font=16 text=200\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" alpha=1 fill=0 sprite=bar_fill size=130x20 scale=1,1,1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("object @UICamera[0] active=true self=true position=0,0,-1000 euler=0,0,0 ortho=1 "),
            std::string::npos)
      << r.out;
  // "tree" indents a child by two spaces under its parent and lists the components after the
  // state, which is what the two spaces in the expected text stand for.
  EXPECT_NE(r.out.find("_game_obj active\n  current_level active UILabel\n"), std::string::npos) << r.out;
  // A renderer's main textures and its materials, the face on the second; the cat wanders, so any animation.
  const std::size_t model = r.out.find("object CatAA_P_Cat active=true ");
  ASSERT_NE(model, std::string::npos) << r.out;
  // Cuts out the cat's own line; ends_with below would otherwise test the end of the whole output.
  const std::string line = r.out.substr(model, r.out.find('\n', model) - model);
  EXPECT_NE(line.find(" anim="), std::string::npos) << line;
  // Only the end of the line is fixed. Position and animation come earlier and depend on where the
  // cat has wandered.
  EXPECT_TRUE(line.ends_with(" textures=white,cat_face_awake materials=cat_fur,cat_face scale=1,1,1")) << line;
  EXPECT_NE(r.out.find("\n  _indoor inactive UISprite,BoxCollider,UIButton\n"), std::string::npos) << r.out;
  // The stored 12.5 stands second, the place of EAT in the order MOOD, EAT, SLEEP, HAPPY. The
  // other three were never set and read 0.
  EXPECT_NE(r.out.find("selected=CatAA state=DEFAULT coins=200 level=1 exp=0 needs=0,12.5,0,0\n"),
            std::string::npos)
      << r.out;
}

TEST(Runner, HelpListsTheScreensCommands) {
  const CathomeRun r = RunCathome({"--help"});
  ASSERT_EQ(r.status, 0);
  // These are samples of the help, not its full text, so wording around them may change freely.
  // The two spaces after "ads" match the entry of the command itself rather than the word followed
  // by a value.
  for (const char* text : {"A/B/C", "@TAG[I]", "inspect PATH", "alpha=X fill=X", "text=TEXT", "tree [PATH]",
                           "ads  ", "type PATH TEXT", "interstitial=ready|loading|none", "needs=MOOD,EAT,SLEEP,HAPPY"}) {
    // Does not stop at the first miss, so one run names all the samples that are gone from the
    // help.
    EXPECT_NE(r.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
