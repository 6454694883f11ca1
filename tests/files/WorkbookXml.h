/*
 * Test helpers that read a written spreadsheet back by plain string search over the XML members of
 * its zip, with no XML parser. The free functions find tags by offset, read an attribute of the
 * tag at an offset, and undo the five standard entities. WorkbookXml loads the archive with Read
 * and then answers each query by fetching a member and searching it afresh. Cells are found by
 * their r reference, shared strings and styles are found by position among the si and xf tags, and
 * fonts and number formats are reached through the ids those xf tags hold.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Archive.h"

namespace paylode::test {

// One cell of a workbook's sheet as its XML holds it.
struct XlsxCell {
    std::string type;  // "s" for a shared text, "" for a number or date
    // Position among the xf tags of cellXfs in styles.xml; 0 when the cell has no s attribute.
    int style = 0;
    // The raw v text: a shared-string index for type s, otherwise the number as written; empty
    // when the cell tag closes itself.
    std::string value;
};

inline std::string XmlUnescaped(std::string text) {
    // &amp; comes last, so an escaped "&amp;lt;" becomes "&lt;" and is not unescaped a second
    // time.
    const std::pair<const char*, const char*> entities[] = {
        {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        // The search resumes one past the start of the replacement, so the text just put in is not
        // searched again.
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::string(entity).size(), plain);
        }
    }
    return text;
}

// The value of attribute `name` in the tag that starts at `from`.
inline std::string XmlAttribute(const std::string& xml, std::size_t from, const std::string& name) {
    // The attribute counts only if it starts before the tag's closing >. The leading space stops a
    // short name such as s from matching the end of a longer attribute name.
    const std::size_t end = xml.find('>', from);
    const std::size_t at = xml.find(" " + name + "=\"", from);
    if (at == std::string::npos || at > end) {
        return {};
    }
    // Skips the space, the name, the equals sign and the opening quote, which is the name's size
    // plus 3; for "t" the value starts 4 past at.
    const std::size_t start = at + name.size() + 3;
    return XmlUnescaped(xml.substr(start, xml.find('"', start) - start));
}

// The tags named `tag` between `open` and `close` of a part, each as its start offset.
inline std::vector<std::size_t> XmlTags(const std::string& xml, const std::string& tag,
                                        const std::string& open, const std::string& close) {
    std::vector<std::size_t> tags;
    // A missing open leaves first at npos, so the search finds nothing; a missing close leaves
    // last at npos, so the search runs to the end of the text.
    const std::size_t first = xml.find(open);
    const std::size_t last = xml.find(close);
    for (std::size_t at = xml.find("<" + tag, first); at != std::string::npos && at < last;
         at = xml.find("<" + tag, at + 1)) {
        // The character after the tag name must end the name: a search for numFmt starting at
        // "<numFmts" skips it because the next character is s.
        const char next = xml[at + tag.size() + 1];
        if (next == ' ' || next == '>' || next == '/') {
            tags.push_back(at);
        }
    }
    return tags;
}

// A workbook read back from its zip: its sheets, cells and their number formats and fonts.
class WorkbookXml {
public:
    bool Read(const std::string& path) {
        // 64u << 20 is 64 MiB. Read fails if the file is not a readable archive or breaks one of
        // these limits.
        Archive::Limits limits;
        limits.maxEntries = 64;
        limits.maxMemberBytes = 64u << 20;
        limits.maxTotalBytes = 128u << 20;
        limits.maxArchiveBytes = 64u << 20;
        return Archive::ReadFile(path, limits, archive_).IsOk();
    }

    std::string Member(const std::string& name) const {
        const std::string* member = archive_.Member(name);
        // A missing member reads as empty text, so queries on it find nothing.
        return member == nullptr ? std::string() : *member;
    }

    std::vector<std::string> SheetNames() const {
        const std::string xml = Member("xl/workbook.xml");
        std::vector<std::string> names;
        for (const std::size_t at : XmlTags(xml, "sheet", "<sheets>", "</sheets>")) {
            names.push_back(XmlAttribute(xml, at, "name"));
        }
        return names;
    }

    // The sheet's XML, counted from 0.
    std::string Sheet(int sheet) const {
        // Sheet n is stored as sheet(n+1).xml, so sheet 0 reads xl/worksheets/sheet1.xml.
        return Member("xl/worksheets/sheet" + std::to_string(sheet + 1) + ".xml");
    }

    std::optional<XlsxCell> Cell(int sheet, const std::string& ref) const {
        const std::string xml = Sheet(sheet);
        // The closing quote in the search keeps A1 from matching A10.
        const std::size_t at = xml.find("<c r=\"" + ref + "\"");
        if (at == std::string::npos) {
            return std::nullopt;
        }
        XlsxCell cell;
        cell.type = XmlAttribute(xml, at, "t");
        const std::string style = XmlAttribute(xml, at, "s");
        cell.style = style.empty() ? 0 : std::stoi(style);
        const std::size_t tagEnd = xml.find('>', at);
        // A tag ending in /> is a cell with no value.
        if (xml[tagEnd - 1] != '/') {
            const std::size_t close = xml.find("</c>", tagEnd);
            const std::size_t v = xml.find("<v>", tagEnd);
            // The v must come before this cell's </c>, so a later cell's value is never taken.
            if (v != std::string::npos && v < close) {
                cell.value = XmlUnescaped(xml.substr(v + 3, xml.find("</v>", v) - v - 3));
            }
        }
        return cell;
    }

    // A text cell's text (shared strings resolved), or a number cell's value as written.
    std::string Text(int sheet, const std::string& ref) const {
        const std::optional<XlsxCell> cell = Cell(sheet, ref);
        if (!cell) {
            return {};
        }
        if (cell->type != "s") {
            return cell->value;
        }
        const std::string xml = Member("xl/sharedStrings.xml");
        const std::vector<std::size_t> items = XmlTags(xml, "si", "<sst", "</sst>");
        // The cell's value is the zero-based position of its si item in sharedStrings.xml.
        const std::size_t index = static_cast<std::size_t>(std::stoi(cell->value));
        if (index >= items.size()) {
            return {};
        }
        // Only the first t element inside the item is read.
        const std::size_t t = xml.find('>', xml.find("<t", items[index])) + 1;
        return XmlUnescaped(xml.substr(t, xml.find("</t>", t) - t));
    }

    // The number format of a cell style: its code, or "General" (and "builtin N" for other ids).
    std::string NumFormat(int style) const {
        const std::string xml = Member("xl/styles.xml");
        const std::vector<std::size_t> xfs = XmlTags(xml, "xf", "<cellXfs", "</cellXfs>");
        if (static_cast<std::size_t>(style) >= xfs.size()) {
            return "no such style";
        }
        const std::string id = XmlAttribute(xml, xfs[static_cast<std::size_t>(style)], "numFmtId");
        // Id 0, or no id, is General. Other ids are looked up in numFmts, and an id not found
        // there comes back as "builtin " followed by the id.
        if (id.empty() || id == "0") {
            return "General";
        }
        for (const std::size_t at : XmlTags(xml, "numFmt", "<numFmts", "</numFmts>")) {
            if (XmlAttribute(xml, at, "numFmtId") == id) {
                return XmlAttribute(xml, at, "formatCode");
            }
        }
        return "builtin " + id;
    }

    bool Bold(int style) const {
        const std::string xml = Member("xl/styles.xml");
        const std::vector<std::size_t> xfs = XmlTags(xml, "xf", "<cellXfs", "</cellXfs>");
        const std::vector<std::size_t> fonts = XmlTags(xml, "font", "<fonts", "</fonts>");
        if (static_cast<std::size_t>(style) >= xfs.size()) {
            return false;
        }
        const std::string id = XmlAttribute(xml, xfs[static_cast<std::size_t>(style)], "fontId");
        // A missing fontId means font 0, the first font element.
        const std::size_t font = id.empty() ? 0 : static_cast<std::size_t>(std::stoi(id));
        if (font >= fonts.size()) {
            return false;
        }
        // The style is bold only if a <b/> appears before that font's own closing tag.
        const std::size_t end = xml.find("</font>", fonts[font]);
        const std::size_t bold = xml.find("<b/>", fonts[font]);
        return bold != std::string::npos && bold < end;
    }

    // The first row below the frozen panes of a sheet (counted from 1), 0 when nothing is frozen.
    int FrozenRows(int sheet) const {
        const std::string xml = Sheet(sheet);
        const std::size_t pane = xml.find("<pane ");
        // Only the first pane element of the sheet is examined, and it counts only when its state
        // is frozen.
        if (pane == std::string::npos || XmlAttribute(xml, pane, "state") != "frozen") {
            return 0;
        }
        const std::string split = XmlAttribute(xml, pane, "ySplit");
        // Returns ySplit as written, or 0 when it is absent.
        return split.empty() ? 0 : std::stoi(split);
    }

private:
    Archive archive_;
};

}  // namespace paylode::test
