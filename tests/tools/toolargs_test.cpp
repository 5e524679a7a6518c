// The tools' argument reader: where options may stand, their values and ranges.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "toolkit/toolargs.h"

namespace {

// Feeds made-up command lines to the argument reader and checks the values and result it leaves.
// Most tests go through Read, which builds an argv, binds a fixed option table to the fields of a
// Parsed and hands both to ReadToolArguments. Later tests call the number parsers, the input
// reader and the same-file check directly. The strings behind a Parsed are shared by all calls of
// Read, so a result must be checked before the next call.
const ToolInfo Tool = {"tool", "usage: tool A B\n", "help\n", 3, 4};

// What one reading left behind. The result is ArgumentsRead when a tool may go on; otherwise it is
// an exit code, 0 after help or version and 3 for bad usage.
struct Parsed {
  int result;
  // 7 is within the option's range of 0 to 100 but is given by no test, so finding it means the
  // option was not set.
  long steps = 7;
  double seconds = 0;
  bool flag = false;
  const char* out = nullptr;
  std::vector<const char*> words, positionals;
};

bool IsDigitsWord(const char* text) { return IsDigits(text); }

Parsed Read(std::vector<std::string> arguments) {
  Parsed p{};
  p.steps = 7;
  std::vector<char*> argv;
  // Static because the pointers in the returned Parsed may lead into these strings, which must
  // outlive the call. The next call replaces them.
  static std::vector<std::string> kept;
  kept = arguments;
  kept.insert(kept.begin(), "tool");
  // Pointers are taken only after the program name is inserted at the front, since inserting moves
  // the strings and would leave earlier pointers stale.
  for (std::string& a : kept) argv.push_back(&a[0]);
  // The entries hold addresses of p's fields, so the reader writes straight into the result. The
  // table is needed only during the call below.
  const ToolOption table[] = {
      Short('s', Whole("--steps", &p.steps, 0, 100)), Number("--seconds", &p.seconds, 0, 86400),
      Short('f', Flag("--flag", &p.flag)),            Short('o', Text("--output", &p.out)),
      Words("--without", &p.words, IsDigitsWord),
  };
  p.result = ReadToolArguments(Tool, table, static_cast<int>(argv.size()), argv.data(), &p.positionals);
  return p;
}

TEST(ToolArgs, OptionsStandAnywhereAndTakeBothValueForms) {
  Parsed p = Read({"--steps=10", "a.set", "--flag", "3", "--seconds", "2.5", "-o", "-"});
  ASSERT_EQ(p.result, ArgumentsRead);
  EXPECT_EQ(p.steps, 10);
  EXPECT_TRUE(p.flag);
  EXPECT_DOUBLE_EQ(p.seconds, 2.5);
  EXPECT_STREQ(p.out, "-");
  ASSERT_EQ(p.positionals.size(), 2u);
  EXPECT_STREQ(p.positionals[0], "a.set");
  EXPECT_STREQ(p.positionals[1], "3");
}

// The "--" itself is dropped: four arguments leave three positionals. After it even "--flag" is a
// plain word, so the flag stays false.
TEST(ToolArgs, DoubleDashEndsOptionsAndALoneDashIsAnArgument) {
  Parsed p = Read({"-", "--", "--flag", "-x"});
  ASSERT_EQ(p.result, ArgumentsRead);
  EXPECT_FALSE(p.flag);
  ASSERT_EQ(p.positionals.size(), 3u);
  EXPECT_STREQ(p.positionals[0], "-");
  EXPECT_STREQ(p.positionals[1], "--flag");
  EXPECT_STREQ(p.positionals[2], "-x");
}

// After the first word, the predicate decides how far the list goes: "2" is digits and is taken,
// "a.set" is not and becomes a positional. The joined form goes on in the same way, so
// "--without=3" also takes "4", and both uses add to one list.
TEST(ToolArgs, WordsTakeTheFollowingArgumentsTheyAccept) {
  Parsed p = Read({"--without", "x", "2", "a.set", "--without=3", "4"});
  ASSERT_EQ(p.result, ArgumentsRead);
  ASSERT_EQ(p.words.size(), 4u);
  EXPECT_STREQ(p.words[0], "x");  // the first word is the option's, whatever it is
  EXPECT_STREQ(p.words[3], "4");
  ASSERT_EQ(p.positionals.size(), 1u);
  EXPECT_STREQ(p.positionals[0], "a.set");
}

// Reading ends at the help or version option, so a bad option after it, such as "--bogus", no
// longer matters. In "-fh" the flag is read first and help still ends with 0.
TEST(ToolArgs, HelpAndVersionEndWithZero) {
  EXPECT_EQ(Read({"x", "--help"}).result, 0);
  EXPECT_EQ(Read({"--version", "--bogus"}).result, 0);
  EXPECT_EQ(Read({"-h"}).result, 0);
  EXPECT_EQ(Read({"-V", "-b"}).result, 0);
  EXPECT_EQ(Read({"-fh"}).result, 0);
  EXPECT_EQ(Read({"--he"}).result, 0);
  EXPECT_EQ(Read({"--vers"}).result, 0);
}

// The forms getopt_long takes: a short option's value joined or apart, short
// flags clustered with a valued one last, long names shortened while unique.
TEST(ToolArgs, ShortFormsClustersAndShortenedNames) {
  // In "-fs5" the flag takes no value, so reading goes on to s, which takes the rest, "5". "--st"
  // can only be --steps, while "--s" would also fit --seconds and is refused in the table of bad
  // arguments.
  struct {
    std::vector<std::string> arguments;
    const char* out;
    long steps;
    bool flag;
  } cases[] = {
      {{"-oFILE"}, "FILE", 7, false},
      {{"-o", "FILE"}, "FILE", 7, false},
      {{"--output=FILE"}, "FILE", 7, false},
      {{"--output", "FILE"}, "FILE", 7, false},
      {{"--out=FILE"}, "FILE", 7, false},
      {{"-o", "-"}, "-", 7, false},
      {{"-o", "--flag"}, "--flag", 7, false},  // the next argument, whatever it is
      {{"-fs5"}, nullptr, 5, true},
      {{"-fs", "5"}, nullptr, 5, true},
      {{"-ffoF"}, "F", 7, true},
      {{"--st=9", "--fl"}, nullptr, 9, true},
  };
  for (const auto& c : cases) {
    Parsed p = Read(c.arguments);
    ASSERT_EQ(p.result, ArgumentsRead) << c.arguments[0];
    // Two null pointers compare equal here, which covers the rows where no output is given.
    EXPECT_STREQ(p.out, c.out) << c.arguments[0];
    EXPECT_EQ(p.steps, c.steps) << c.arguments[0];
    EXPECT_EQ(p.flag, c.flag) << c.arguments[0];
    EXPECT_TRUE(p.positionals.empty()) << c.arguments[0];
  }
}

// A dash and a digit is a number for the tool to judge, not an option.
TEST(ToolArgs, ANegativeNumberIsAnArgument) {
  Parsed p = Read({"a.set", "-1", "-2.5"});
  ASSERT_EQ(p.result, ArgumentsRead);
  ASSERT_EQ(p.positionals.size(), 3u);
  EXPECT_STREQ(p.positionals[1], "-1");
  EXPECT_STREQ(p.positionals[2], "-2.5");
}

// "--flag" is consumed as the first word and so never acts as an option; "2" then passes the
// predicate and joins it.
TEST(ToolArgs, WordsTakeTheNextArgumentWhateverItIs) {
  Parsed p = Read({"--without", "--flag", "2"});
  ASSERT_EQ(p.result, ArgumentsRead);
  ASSERT_EQ(p.words.size(), 2u);
  EXPECT_STREQ(p.words[0], "--flag");
  EXPECT_FALSE(p.flag);
}

// Each row must fail alone: values out of range (101 for a limit of 100), trailing characters,
// empty or lacking values, a value given to a flag, and one output named twice, even in different
// forms. A leading space and hexadecimal are refused too, though strtod would take them.
TEST(ToolArgs, BadArgumentsGiveTheUsageExitCode) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},          {"-b"},           {"--flag=1"},        {"--steps"},
      {"--steps", "101"},   {"--steps", "-1"}, {"--steps=1x"},     {"--steps="},
      {"--seconds", "0"},   {"--seconds=inf"}, {"--seconds=nan"},  {"--seconds", "1e308"},
      {"--seconds", "1e10"}, {"--seconds", "86400.5"}, {"--seconds", " 1"}, {"--seconds", "0x10"},
      {"--without"},        {"-o"},           {"-fo"},             {"-x"},
      {"-fx"},              {"--s=1"},        {"--help=1"},        {"-o", ""},
      {"--output="},        {"-oa", "-ob"},   {"-o", "a", "--output=b"}, {"-s"},
      {"--steps=-1"},       {"-s", "1x"},
  };
  for (const auto& arguments : cases) {
    std::string shown;
    for (const std::string& a : arguments) shown += a + " ";
    EXPECT_EQ(Read(arguments).result, 3) << shown;
  }
}

// The lower bound of ParseNumber is itself refused and the upper one accepted: 0 fails, 86400
// passes.
TEST(ToolArgs, NumbersInRange) {
  struct {
    const char* text;
    bool accepted;
    double value;
  } cases[] = {
      {"86400", true, 86400}, {"0.001", true, 0.001}, {"1e3", true, 1000}, {".5", true, 0.5},
      {"0", false, 0},       {"-1", false, 0},       {"1e309", false, 0}, {"-inf", false, 0},
      {"", false, 0},        {"1.5s", false, 0},
  };
  for (const auto& c : cases) {
    double value = -1;
    EXPECT_EQ(ParseNumber(c.text, 0, 86400, &value), c.accepted) << c.text;
    if (c.accepted) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
  long whole = -1;
  EXPECT_TRUE(ParseWhole("2147483647", 0, 2147483647, &whole));
  EXPECT_EQ(whole, 2147483647);
  EXPECT_FALSE(ParseWhole("2147483648", 0, 2147483647, &whole));
  // Too large for a 64-bit long as well, so it must be refused rather than wrapped into the range.
  EXPECT_FALSE(ParseWhole("99999999999999999999999", 0, 2147483647, &whole));
  EXPECT_FALSE(ParseWhole("+1", 0, 10, &whole));
}

// Standard input is read to its end, and refused past the limit a file of
// the same kind would have.
TEST(ToolArgs, StandardInputKeepsTheLimit) {
  struct {
    std::string input;
    long long limit;
    int answer;
  } cases[] = {
      {"", 10, 0}, {"0123456789", 10, 0}, {"0123456789A", 10, -1}, {std::string(200000, 'x'), 200000, 0},
      {std::string(200001, 'x'), 200000, -1},
  };
  // Keeps the real standard input, which the loop replaces and which later tests in this process
  // share.
  int kept = dup(STDIN_FILENO);
  for (const auto& c : cases) {
    // A file stands in for the pipe, so the writer never waits for a reader.
    FILE* file = tmpfile();
    ASSERT_NE(file, nullptr);
    fwrite(c.input.data(), 1, c.input.size(), file);
    // Flushes the written bytes and returns to the start. The duplicated descriptor shares the
    // file offset, so without this the reader would begin at the end and see nothing.
    rewind(file);
    dup2(fileno(file), STDIN_FILENO);
    std::vector<unsigned char> bytes;
    EXPECT_EQ(ReadInput("-", c.limit, &bytes), c.answer) << c.input.size();
    // Refused input must leave no partial bytes behind.
    EXPECT_EQ(bytes.size(), c.answer == 0 ? c.input.size() : 0u);
    fclose(file);
  }
  dup2(kept, STDIN_FILENO);
  close(kept);
  EXPECT_EQ(InputName("-"), "standard input");
  EXPECT_EQ(InputName("a.lvl"), "a.lvl");
}

// The same file by name or link is one file; a missing output, another file
// or two streams that are no regular files are not.
TEST(ToolArgs, SameFileByDeviceAndInode) {
  // The process id keeps test processes running side by side from using each other's files.
  std::string base = "/tmp/toolargs_same_" + std::to_string(getpid());
  std::string file = base + ".lvl", other = base + ".set", link = base + "_link.lvl";
  // Both files are empty, so their equal contents cannot be what tells them apart below.
  fclose(fopen(file.c_str(), "w"));
  fclose(fopen(other.c_str(), "w"));
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  EXPECT_TRUE(IsSameFile(file.c_str(), file.c_str()));
  // The link is tried on either side, as it must be followed whether it is the first or the second
  // name.
  EXPECT_TRUE(IsSameFile(file.c_str(), link.c_str()));
  EXPECT_TRUE(IsSameFile(link.c_str(), file.c_str()));
  EXPECT_FALSE(IsSameFile(file.c_str(), other.c_str()));
  EXPECT_FALSE(IsSameFile(file.c_str(), (base + "_missing").c_str()));
  EXPECT_FALSE(IsSameFile("/tmp", "/tmp"));  // a folder is no file to destroy
  unlink(link.c_str());
  unlink(file.c_str());
  unlink(other.c_str());
}

}  // namespace
