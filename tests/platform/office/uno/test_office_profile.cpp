/*
 * Checks the files prepared for an office before it starts: the preset settings in its profile and
 * the font configuration with its aliases. The files are written to a temp folder and compared as
 * text, with no office running. The main concern is that PresetProfile can run again on a used
 * profile, restoring its own values without dropping or doubling entries.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/errors.h"
#include "platform/office/uno/office_profile.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using office::uno::PresetProfile;
using office::uno::ProfileUrl;
using office::uno::WriteFontConfig;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

const fs::path kHome = "/usr/lib/libreoffice";

}  // namespace

TEST(OfficeProfile, PresetsAreWrittenAndTheOfficesOwnEntriesKept) {
    TempDir tmp;
    const fs::path profile = tmp / "p";
    PresetProfile(profile, kHome);
    const fs::path file = profile / "user" / "registrymodifications.xcu";
    std::string first = Read(file);
    EXPECT_NE(
        first.find(
            "<item oor:path=\"/org.openoffice.Office.Common/Save/Document\"><prop "
            "oor:name=\"WarnAlienFormat\" oor:op=\"fuse\"><value>false</value></prop></item>"),
        std::string::npos)
        << first;
    EXPECT_NE(first.find("\"ShowTipOfTheDay\" oor:op=\"fuse\"><value>false<"), std::string::npos);
    // Only the start of the version is compared, so the rest may vary.
    EXPECT_NE(first.find("\"ooSetupLastVersion\" oor:op=\"fuse\"><value>7."), std::string::npos);

    // The office has since recorded its own settings and changed one of ours.
    std::string recorded = first;
    recorded.replace(recorded.find("WarnAlienFormat\" oor:op=\"fuse\"><value>false"),
                     std::string("WarnAlienFormat\" oor:op=\"fuse\"><value>false").size(),
                     "WarnAlienFormat\" oor:op=\"fuse\"><value>true");
    const std::string own =
        "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"ooLocale\" "
        "oor:op=\"fuse\"><value>zh-CN</value></prop></item>";
    // Placed before the closing tag so that the file remains well-formed XML.
    recorded.insert(recorded.find("</oor:items>"), own + "\n");
    {
        // The inner block closes the stream, so the text is on disk before PresetProfile reads it.
        std::ofstream out(file, std::ios::binary);
        out << recorded;
    }
    PresetProfile(profile, kHome);
    std::string again = Read(file);
    EXPECT_NE(again.find(own), std::string::npos);
    EXPECT_EQ(Count(again, "WarnAlienFormat"), 1u);
    EXPECT_NE(again.find("WarnAlienFormat\" oor:op=\"fuse\"><value>false"), std::string::npos);
    // One item more than at first: the office's own. A preset added twice would raise the count
    // further.
    EXPECT_EQ(Count(again, "<item "), Count(first, "<item ") + 1);
}

TEST(OfficeProfile, FontConfigAndUrl) {
    TempDir tmp;
    EXPECT_THROW(WriteFontConfig(tmp / "p", tmp / "missing.conf"), FileError);
    {
        std::ofstream out(tmp / "aliases & more.conf");
        out << "<fontconfig/>\n";
    }
    fs::path conf = WriteFontConfig(tmp / "p", tmp / "aliases & more.conf");
    std::string text = Read(conf);
    // The ampersand in the file name must be escaped, or the written XML would be malformed.
    EXPECT_NE(text.find("<include ignore_missing=\"no\">" +
                        (tmp / "aliases &amp; more.conf").string() + "</include>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("/etc/fonts/fonts.conf"), std::string::npos);

    // Each UTF-8 byte outside ASCII is percent-encoded, so 考 becomes %E8%80%83; the space becomes
    // %20 and the trailing slash is dropped.
    EXPECT_EQ(ProfileUrl("/tmp/考 试/p/"), "file:///tmp/%E8%80%83%20%E8%AF%95/p");
}
