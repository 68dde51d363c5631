/*
 * Checks how settings are put together from built-in defaults, one ini file, EXAM_ environment
 * variables and command-line options, with later sources winning. Most tests hand Settings::load
 * an argument list and a made-up environment map, after writing any ini file it should find into a
 * temporary folder. The last test uses the argc/argv form, which reads the process environment,
 * and so has to put that environment back. Bad input is judged by the error text, which must name
 * the cause without showing a secret.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/errors.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders and replaces an existing file. Binary mode keeps line ends as
// given, which the CR test depends on, and the temporary stream closes the file before the
// function returns.
void WriteFile(const fs::path& p, const std::string& content) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

// Turns the expected failure into text. Only ExamError is caught, so another kind of exception
// fails the test; when nothing is thrown the marker below is returned, which contains none of the
// expected message parts.
std::string ErrorOf(const std::vector<std::string>& args, const Settings::Environment& env) {
    try {
        Settings::load(args, env);
    } catch (const ExamError& e) {
        return e.what();
    }
    return "(no error)";
}

// Each test gets its own home, config and cache folders, so that a real
// ~/.config/exam-client.ini or EXAM_ variable of the machine never leaks in.
class SettingsTest : public ::testing::Test {
protected:
    // Must stay above env, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    TempDir tmp;
    Settings::Environment env{{"HOME", (tmp / "home").string()},
                              {"XDG_CONFIG_HOME", (tmp / "config").string()},
                              {"XDG_CACHE_HOME", (tmp / "cache").string()}};
    // The file that load reads when no --config is given. It does not exist until a test writes
    // it.
    fs::path userIni() const { return tmp / "config" / "exam-client.ini"; }
};

TEST_F(SettingsTest, Defaults) {
    // The first argument is the program name, as in argv, and is not read as an option.
    Settings s = Settings::load({"prog"}, env);
    EXPECT_EQ(s.FieldCipherKey, "KovaRed");
    EXPECT_EQ(s.SystemBankPassword, "mosquitofenderlarkyb");
    EXPECT_EQ(s.ExamineeDbPassword, "tovrelm");
    // Paths compare element by element without being resolved, so the ".." has to appear here just
    // as load leaves it.
    EXPECT_EQ(s.BankPath, fs::current_path() / ".." / "qbank" / "系统题库.mdb");
    EXPECT_EQ(s.WorkRoot, tmp / "home");
    EXPECT_EQ(s.OfficeProgram, "soffice");
    EXPECT_EQ(s.OfficePipe, "");
    EXPECT_EQ(s.OfficeProfile, tmp / "cache" / "exam-client" / "office-profile");
    EXPECT_EQ(s.OfficeTimeoutSeconds, 30);
    // Stays empty when no file was read, so a caller can tell defaults from a loaded file.
    EXPECT_TRUE(s.ConfigFile.empty());
}

TEST_F(SettingsTest, XdgFoldersFallBackToTheHomeFolder) {
    for (const char* cache : {"", "relative/cache"}) {  // XDG ignores relative paths
        SCOPED_TRACE(cache);
        Settings::Environment e = env;
        e["XDG_CACHE_HOME"] = cache;
        // Removed, not emptied, so this variable covers the unset case while the cache variable
        // covers the empty and relative ones.
        e.erase("XDG_CONFIG_HOME");
        WriteFile(tmp / "home" / ".config" / "exam-client.ini", "OfficeProgram=from-home\n");
        Settings s = Settings::load({"prog"}, e);
        EXPECT_EQ(s.OfficeProfile, tmp / "home" / ".cache" / "exam-client" / "office-profile");
        EXPECT_EQ(s.OfficeProgram, "from-home");
    }
}

// Each layer overrides the ones before it: file, then environment, then options.
TEST_F(SettingsTest, PrecedenceFileEnvironmentCommandLine) {
    // Each source supplies its own word, so the resulting value shows which source won.
    struct Case {
        bool file, environment;
        std::vector<std::string> options;
        const char* want;
    };
    const Case cases[] = {
        {false, false, {}, "soffice"},
        {true, false, {}, "ini"},
        {false, true, {}, "env"},
        {true, true, {}, "env"},
        {true, true, {"--OfficeProgram=cmd"}, "cmd"},
        {true, true, {"--OfficeProgram", "cmd"}, "cmd"},
        {true, false, {"--OfficeProgram=cmd"}, "cmd"},
        {false, false, {"--OfficeProgram=a", "--OfficeProgram=cmd"}, "cmd"},  // last one wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.file << c.environment << c.options.size());
        // Clears the file left by an earlier case. Removing a file that is not there is no error.
        fs::remove(userIni());
        if (c.file) WriteFile(userIni(), "OfficeProgram=ini\n");
        Settings::Environment e = env;
        if (c.environment) e["EXAM_OfficeProgram"] = "env";
        std::vector<std::string> args{"prog"};
        // Options go behind the program name, in the order of the case, which matters where the
        // same option appears twice.
        args.insert(args.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(Settings::load(args, e).OfficeProgram, c.want);
    }
}

TEST_F(SettingsTest, EverySettingCanBeSetInEachPlace) {
    // One file with every accepted form: both comment signs, a blank line, the [General] heading,
    // blanks around the equals sign, a quoted value and a CR before a line end.
    WriteFile(tmp / "a.ini",
              "; comment\n# comment\n\n[General]\n"
              "FieldCipherKey=k1\nSystemBankPassword = \" p w \"\nExamineeDbPassword=p2\r\n"
              "BankPath=/b/题库.mdb\nWorkRoot=/w\nOfficeProgram=/opt/lo\nOfficePipe=pp\n"
              "OfficeProfile=/prof\nOfficeTimeoutSeconds=12\n");
    Settings s = Settings::load({"prog", "--config", (tmp / "a.ini").string()}, env);
    EXPECT_EQ(s.FieldCipherKey, "k1");
    EXPECT_EQ(s.SystemBankPassword, " p w ");  // quotes keep the blanks
    EXPECT_EQ(s.ExamineeDbPassword, "p2");     // CR of a Windows line end dropped
    EXPECT_EQ(s.BankPath, "/b/题库.mdb");
    EXPECT_EQ(s.WorkRoot, "/w");
    EXPECT_EQ(s.OfficeProgram, "/opt/lo");
    EXPECT_EQ(s.OfficePipe, "pp");
    EXPECT_EQ(s.OfficeProfile, "/prof");
    EXPECT_EQ(s.OfficeTimeoutSeconds, 12);
    EXPECT_EQ(s.ConfigFile, tmp / "a.ini");

    // The second half uses no file: values come from the environment and from both option forms,
    // "--name=value" and "--name value".
    Settings::Environment e = env;
    e["EXAM_FieldCipherKey"] = "k3";
    e["EXAM_OfficeProfile"] = "/envprof";
    e["EXAM_OfficeTimeoutSeconds"] = "5";
    Settings t = Settings::load({"prog", "--ExamineeDbPassword=p4", "--BankPath", "/b2"}, e);
    EXPECT_EQ(t.OfficeTimeoutSeconds, 5);
    // The environment says 5 and the option 7, so the order of precedence holds for numbers as
    // well as for text.
    EXPECT_EQ(Settings::load({"prog", "--OfficeTimeoutSeconds", "7"}, e).OfficeTimeoutSeconds, 7);
    EXPECT_EQ(t.FieldCipherKey, "k3");
    EXPECT_EQ(t.OfficeProfile, "/envprof");
    EXPECT_EQ(t.ExamineeDbPassword, "p4");
    EXPECT_EQ(t.BankPath, "/b2");
}

TEST_F(SettingsTest, ConfigOptionReplacesTheUserFile) {
    // Sets two values while the other file sets one, so a merge of the two files would show up in
    // WorkRoot.
    WriteFile(userIni(), "OfficeProgram=user\nWorkRoot=/user\n");
    WriteFile(tmp / "other.ini", "OfficeProgram=other\n");
    Settings s = Settings::load({"prog", "--config=" + (tmp / "other.ini").string()}, env);
    EXPECT_EQ(s.OfficeProgram, "other");
    EXPECT_EQ(s.WorkRoot, tmp / "home");  // nothing read from the user file
    // Loading again without the option shows that the user file was there to be found and had been
    // skipped because of --config.
    Settings u = Settings::load({"prog"}, env);
    EXPECT_EQ(u.ConfigFile, userIni());
    EXPECT_EQ(u.WorkRoot, "/user");
}

TEST_F(SettingsTest, RelativePathsAreTakenFromTheWorkingFolder) {
    Settings s = Settings::load({"prog", "--WorkRoot=exams", "--BankPath=../b.mdb"}, env);
    EXPECT_EQ(s.WorkRoot, fs::current_path() / "exams");
    // Joined to the working folder but not simplified: the ".." stays in the path.
    EXPECT_EQ(s.BankPath, fs::current_path() / "../b.mdb");
}

TEST_F(SettingsTest, UnknownOptionsAreLeftForTheCaller) {
    // Receives the arguments that load does not use, so that another parser can have them.
    std::vector<std::string> rest;
    Settings s = Settings::load({"prog", "-platform", "offscreen", "--Foo=1", "--WorkRoot", "/w",
                                 "x", "--officeprogram=y", "--", "--BankPath=/no"},
                                env, &rest);
    // The order is kept, with the program name first. --WorkRoot is removed together with its
    // value; --officeprogram stays, because names are matched by exact case; everything from "--"
    // on is passed through unread.
    EXPECT_EQ(rest, (std::vector<std::string>{"prog", "-platform", "offscreen", "--Foo=1", "x",
                                              "--officeprogram=y", "--", "--BankPath=/no"}));
    EXPECT_EQ(s.WorkRoot, "/w");
    EXPECT_EQ(s.OfficeProgram, "soffice");
    // The --BankPath behind "--" had no effect, so the default file name is still in place.
    EXPECT_EQ(s.BankPath.filename(), "系统题库.mdb");
}

TEST_F(SettingsTest, BadInputIsAClearError) {
    // Bankpath is wrong only in its case. The file has two unknown names and one message must list
    // both, so reading cannot stop at the first.
    WriteFile(tmp / "unknown.ini", "WorkRoot=/w\nBankpath=/x\nColour=red\n");
    // The broken line holds a password, so the message may give its line number but not its text.
    WriteFile(tmp / "noeq.ini", "WorkRoot=/w\nExamineeDbPassword secretvalue\n");
    WriteFile(tmp / "section.ini", "[exam]\nWorkRoot=/w\n");
    // A name repeated within a file is an error, unlike a repeated option, where the last one
    // wins.
    WriteFile(tmp / "twice.ini", "WorkRoot=/w\nWorkRoot=/v\n");
    fs::create_directories(tmp / "folder.ini");
    const std::string missing = (tmp / "missing.ini").string();
    // Each part listed in inMessage must occur in the error. An option followed by another option
    // has no value: "--WorkRoot --BankPath=/b" is refused and does not make "--BankPath=/b" the
    // folder. The timeout must be a whole number above zero that fits its type, so 0, -5, 3s and
    // 99999999999 all fail.
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> inMessage;
    } cases[] = {
        {{"prog", "--config", missing}, {missing, "does not exist"}},
        {{"prog", "--config", (tmp / "folder.ini").string()}, {"folder.ini", "not a file"}},
        {{"prog", "--config=" + (tmp / "unknown.ini").string()}, {"Bankpath", "Colour", "unknown"}},
        {{"prog", "--config=" + (tmp / "noeq.ini").string()}, {"line 2", "no '='"}},
        {{"prog", "--config=" + (tmp / "section.ini").string()}, {"line 1", "[exam]"}},
        {{"prog", "--config=" + (tmp / "twice.ini").string()}, {"line 2", "WorkRoot", "again"}},
        {{"prog", "--config"}, {"--config", "needs a value"}},
        {{"prog", "--config="}, {"--config", "file name"}},
        {{"prog", "--WorkRoot"}, {"--WorkRoot", "needs a value"}},
        {{"prog", "--WorkRoot", "--BankPath=/b"}, {"--WorkRoot", "needs a value"}},
        {{"prog", "--FieldCipherKey="}, {"FieldCipherKey", "empty"}},
        {{"prog", "--BankPath="}, {"BankPath", "empty"}},
        {{"prog", "--OfficeTimeoutSeconds=0"}, {"OfficeTimeoutSeconds", "whole number", "\"0\""}},
        {{"prog", "--OfficeTimeoutSeconds=3s"}, {"OfficeTimeoutSeconds", "\"3s\""}},
        {{"prog", "--OfficeTimeoutSeconds=-5"}, {"OfficeTimeoutSeconds", "\"-5\""}},
        {{"prog", "--OfficeTimeoutSeconds="}, {"OfficeTimeoutSeconds", "whole number"}},
        {{"prog", "--OfficeTimeoutSeconds=99999999999"}, {"OfficeTimeoutSeconds", "whole number"}},
    };
    for (const auto& c : cases) {
        std::string msg = ErrorOf(c.args, env);
        SCOPED_TRACE(msg);
        for (const std::string& part : c.inMessage)
            EXPECT_NE(msg.find(part), std::string::npos) << part;
        // Checked for every case, though only the line without an equals sign could bring the
        // value into a message.
        EXPECT_EQ(msg.find("secretvalue"), std::string::npos);
    }
}

TEST_F(SettingsTest, AnEmptyOfficePipeMeansTheDefaultName) {
    Settings::Environment e = env;
    // OfficePipe may be empty, whereas an empty FieldCipherKey below is an error: a variable set
    // to nothing counts as a value and does not fall back to the default.
    e["EXAM_OfficePipe"] = "";
    EXPECT_EQ(Settings::load({"prog"}, e).OfficePipe, "");
    e["EXAM_FieldCipherKey"] = "";
    EXPECT_THROW(Settings::load({"prog"}, e), ExamError);
}

TEST_F(SettingsTest, DescribeMasksKeysAndPasswords) {
    Settings s = Settings::load({"prog", "--FieldCipherKey=Key-One", "--SystemBankPassword=Pw-Two",
                                 "--ExamineeDbPassword=Pw-Three", "--WorkRoot=/exams"},
                                env);
    std::string d = s.describe();
    // The built-in key is looked for as well, although it was overridden, so the text must not
    // mention defaults either.
    for (const char* secret : {"Key-One", "Pw-Two", "Pw-Three", "KovaRed"}) {
        EXPECT_EQ(d.find(secret), std::string::npos) << secret;
    }
    // The mask has eight stars whatever the length, so values of six, seven and eight characters
    // look alike and their length is not given away.
    EXPECT_NE(d.find("FieldCipherKey = ********\n"), std::string::npos) << d;
    EXPECT_NE(d.find("SystemBankPassword = ********\n"), std::string::npos) << d;
    EXPECT_NE(d.find("ExamineeDbPassword = ********\n"), std::string::npos) << d;
    // Settings that are not secret appear as they are, one "name = value" line each.
    EXPECT_NE(d.find("WorkRoot = /exams\n"), std::string::npos) << d;
    EXPECT_NE(d.find("OfficeProgram = soffice\n"), std::string::npos) << d;
    EXPECT_NE(d.find("OfficeTimeoutSeconds = 30\n"), std::string::npos) << d;
    // The defaults are secrets too.
    std::string dd = Settings::load({"prog"}, env).describe();
    for (const char* secret : {"KovaRed", "mosquitofenderlarkyb", "tovrelm"}) {
        EXPECT_EQ(dd.find(secret), std::string::npos) << secret;
    }
}

TEST_F(SettingsTest, OfficePipeNames) {
    Settings s = Settings::load({"prog"}, env);
    // The user id is part of the name, so two users on one machine get different pipes for the
    // same ticket number.
    const std::string uid = std::to_string(getuid());
    EXPECT_EQ(s.officePipeFor("12345678901"), "exam-office-" + uid + "-12345678901");
    // Letters pass through, other bytes become an underscore and two lowercase hex digits: ';' is
    // 3B and gives _3b, and the two bytes D6 D0 give _d6_d0.
    EXPECT_EQ(s.officePipeFor("a;b,c=\xD6\xD0"), "exam-office-" + uid + "-a_3bb_2cc_3d_d6_d0");
    EXPECT_NE(s.officePipeFor("12345678901"), s.officePipeFor("12345678902"));
    s.OfficePipe = "fixed";
    // A configured name is used as it is, without user id or ticket number.
    EXPECT_EQ(s.officePipeFor("12345678901"), "fixed");
}

// The argc/argv form reads the real process environment.
TEST_F(SettingsTest, LoadFromTheProcess) {
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the pointer from getenv. Whether the variable existed
    // is still read from oldConfig, so unset and empty are restored differently.
    std::string saved = oldConfig ? oldConfig : "";
    setenv("XDG_CONFIG_HOME", (tmp / "config").c_str(), 1);
    setenv("EXAM_OfficePipe", "from-env", 1);
    WriteFile(userIni(), "OfficeProgram=from-file\n");
    std::string a0 = "prog", a1 = "--WorkRoot=/w", a2 = "extra";
    // The strings are not const and outlive the call, so load gets writable, null-terminated
    // arguments as main would.
    char* argv[] = {a0.data(), a1.data(), a2.data()};
    std::vector<std::string> rest;
    Settings s = Settings::load(3, argv, &rest);
    // The environment is put back before the checks, so a failing check cannot leave the changes
    // to later tests.
    unsetenv("EXAM_OfficePipe");
    if (oldConfig)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(s.OfficePipe, "from-env");
    EXPECT_EQ(s.OfficeProgram, "from-file");
    EXPECT_EQ(s.WorkRoot, "/w");
    // The used option is gone; the program name and the unknown word remain.
    EXPECT_EQ(rest, (std::vector<std::string>{"prog", "extra"}));
}

}  // namespace
