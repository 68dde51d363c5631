/*
 * Builds .docx packages in memory and writes them out as zip archives without compression. The two
 * fixture writers fill a map from part name to XML text and hand it to WriteZip, which lays out
 * the local entries, the central directory and the end record in one string. The byte helpers
 * write every number low byte first, as the zip format asks. The parts refer to each other by name
 * and relationship id, so a renamed part has to be changed in the content types and in the
 * relationships too.
 */
#include "docx_package.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace writer_test {

namespace {

// The CRC-32 that zip uses, one bit at a time: the register starts as all ones and is inverted at
// the end. Empty data gives 0, since the loop does not run and the two inversions cancel.
std::uint32_t Crc32(const std::string& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    // As unsigned char a byte above 0x7F is not sign-extended, which would disturb the upper bits
    // of the register.
    for (unsigned char c : data) {
        crc ^= c;
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Keeps only the low 16 bits of v, so callers must pass values that fit.
void Put16(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// Low half first, so 0x04034b50 is written as 50 4B 03 04, the "PK" signature at the start of a
// zip file.
void Put32(std::string& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

// Sizes and offsets must fit 32 bits, name lengths and the entry count 16. The map sorts by name,
// so "[Content_Types].xml" comes before "_rels/.rels" and the word/ parts.
void WriteZip(const std::filesystem::path& file,
              const std::map<std::string, std::string>& entries) {
    std::string out;
    std::string directory;
    for (const auto& [name, data] : entries) {
        // Taken before the header is written, because the directory must point at the entry's
        // header and not at its data.
        const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
        const std::uint32_t crc = Crc32(data);
        const auto size = static_cast<std::uint32_t>(data.size());
        Put32(out, 0x04034b50);  // local file header
        // Version 2.0 of the format is enough to read the entry.
        Put16(out, 20);
        Put16(out, 0);  // flags
        Put16(out, 0);  // stored
        Put16(out, 0);
        // The day is in the low five bits and the month above them: 1 + (1 << 5) = 0x21. A fixed
        // date keeps the output the same on each run.
        Put16(out, 0x21);  // 1980-01-01
        Put32(out, crc);
        // Compressed and real size are equal because the data is stored as it is.
        Put32(out, size);
        Put32(out, size);
        Put16(out, static_cast<std::uint32_t>(name.size()));
        Put16(out, 0);
        out += name;
        out += data;

        Put32(directory, 0x02014b50);  // central directory entry
        Put16(directory, 20);
        Put16(directory, 20);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0x21);
        // Checksum, sizes and name must repeat the local header; readers find the entries through
        // this copy.
        Put32(directory, crc);
        Put32(directory, size);
        Put32(directory, size);
        Put16(directory, static_cast<std::uint32_t>(name.size()));
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put32(directory, 0);
        Put32(directory, offset);
        directory += name;
    }
    // Read before the directory is appended, while out.size() is still the place where it will
    // start.
    const auto directoryOffset = static_cast<std::uint32_t>(out.size());
    out += directory;
    Put32(out, 0x06054b50);  // end of central directory
    Put16(out, 0);
    Put16(out, 0);
    // Entries on this disk and entries in all, which agree in a single-file archive.
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put32(out, static_cast<std::uint32_t>(directory.size()));
    Put32(out, directoryOffset);
    Put16(out, 0);
    // Binary mode matters on Windows, where text mode would turn each 0x0A byte into two and shift
    // the stored offsets.
    std::ofstream f(file, std::ios::binary);
    f << out;
    // A file that could not be opened leaves the stream in the same failed state, so this check
    // reports that as well.
    if (!f) throw std::runtime_error("cannot write " + file.string());
}

void WritePageNumberDocx(const std::filesystem::path& file) {
    const std::string w =
        R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";
    const std::string r =
        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
    // A complex field: begin, instruction, separator, cached result "1" and end. Header and footer
    // share it, so both hold the same field.
    const std::string pageField =
        R"(<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> PAGE </w:instrText></w:r>)"
        R"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)";
    std::map<std::string, std::string> parts;
    parts["[Content_Types].xml"] =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
        R"(<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>)"
        R"(<Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"/>)"
        R"(</Types>)";
    parts["_rels/.rels"] =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
        R"(</Relationships>)";
    // The ids rId8 and rId9 must match the header and footer references in the section properties
    // below.
    parts["word/_rels/document.xml.rels"] =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId8" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/>)"
        R"(<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml"/>)"
        R"(</Relationships>)";
    parts["word/document.xml"] =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document )" + w + " " + r +
        R"(><w:body><w:p><w:r><w:t>Body</w:t></w:r></w:p><w:sectPr>)"
        R"(<w:headerReference w:type="default" r:id="rId8"/><w:footerReference w:type="default" r:id="rId9"/>)"
        R"(<w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440" w:left="1800")"
        R"( w:header="851" w:footer="992" w:gutter="0"/></w:sectPr></w:body></w:document>)";
    // Without xml:space="preserve" the blank after "Page" could be dropped and the number would
    // touch the word.
    parts["word/header1.xml"] =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:hdr )" + w +
        R"(><w:p><w:r><w:t xml:space="preserve">Page </w:t></w:r>)" + pageField +
        R"(</w:p></w:hdr>)";
    parts["word/footer1.xml"] =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:ftr )" + w +
        R"(><w:p><w:pPr><w:framePr w:wrap="around" w:vAnchor="text" w:hAnchor="margin" w:xAlign="center" w:y="1"/></w:pPr>)" +
        pageField + R"(</w:p><w:p><w:r><w:t>Foot</w:t></w:r></w:p></w:ftr>)";
    WriteZip(file, parts);
}

// The body refers to no other part, so neither document relationships nor the r namespace are
// needed. The frame is given in twips: 2880 x 1440 is 2 x 1 inches, y 2160 is 1.5 inches and
// hSpace 180 is 9 points. The exact height rule stops the frame from shrinking to its one line of
// text.
void WriteBodyFrameDocx(const std::filesystem::path& file) {
    const std::string w =
        R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";
    std::map<std::string, std::string> parts;
    parts["[Content_Types].xml"] =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
        R"(</Types>)";
    parts["_rels/.rels"] =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
        R"(</Relationships>)";
    parts["word/document.xml"] =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document )" + w +
        R"(><w:body><w:p><w:r><w:t>Before frame</w:t></w:r></w:p>)"
        R"(<w:p><w:pPr><w:framePr w:w="2880" w:h="1440" w:hRule="exact" w:hSpace="180" w:wrap="around")"
        R"( w:vAnchor="page" w:hAnchor="page" w:x="1440" w:y="2160"/></w:pPr>)"
        R"(<w:r><w:t>框中文字FrameText</w:t></w:r></w:p><w:p><w:r><w:t>After frame</w:t></w:r></w:p>)"
        R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1800" w:bottom="1440")"
        R"( w:left="1800" w:header="851" w:footer="992" w:gutter="0"/></w:sectPr></w:body></w:document>)";
    WriteZip(file, parts);
}

}  // namespace writer_test
