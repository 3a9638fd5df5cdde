#include "platform/MetafileSvg.h"

#include <QStringView>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <emf2svg.h>

namespace platform {

std::optional<std::string> EmfToSvg(const char* file, std::size_t size)
{
    std::string bytes(file, size);
    generatorOptions options{};
    char nameSpace[] = "";
    options.nameSpace = nameSpace;
    options.svgDelimiter = true;
    char* out = nullptr;
    std::size_t length = 0;
    const int ok = emf2svg(bytes.data(), bytes.size(), &out, &length, &options);
    std::optional<std::string> svg;
    if (ok && out)
        svg.emplace(out, length);
    std::free(out);
    return svg;
}

namespace {

// The elements that the converter writes for the drawing. Its pictures (image) are left out
// with everything else: they are inline data, and the file's text, which the converter does
// not escape, could name any file or address in their place.
constexpr std::u16string_view kDrawingElements[] = {u"svg", u"g",    u"defs", u"clipPath", u"pattern",
                                                    u"use", u"path", u"rect", u"ellipse",  u"text"};
constexpr QStringView kSvgNamespace = u"http://www.w3.org/2000/svg";

bool IsDrawingElement(const QXmlStreamReader& reader)
{
    return reader.namespaceUri() == kSvgNamespace && std::find(std::begin(kDrawingElements), std::end(kDrawingElements),
                                                               reader.name()) != std::end(kDrawingElements);
}

// Whether an attribute names something outside the document: a reference (href) that is no
// fragment of it, or a url() that is none.
bool NamesOutside(const QXmlStreamAttribute& attribute)
{
    const QStringView value = attribute.value();
    if (attribute.name() == u"href")
        return !value.startsWith(u'#');
    for (qsizetype at = value.indexOf(u"url(", 0, Qt::CaseInsensitive); at >= 0;
         at = value.indexOf(u"url(", at + 1, Qt::CaseInsensitive)) {
        qsizetype target = at + 4;
        while (target < value.size() && (value[target].isSpace() || value[target] == u'"' || value[target] == u'\''))
            ++target;
        if (target >= value.size() || value[target] != u'#')
            return true;
    }
    return false;
}

} // namespace

std::optional<QByteArray> DrawingOnly(std::string_view svg)
{
    QXmlStreamReader reader(QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size())));
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    int dropped = 0; // the depth inside an element left out
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (dropped > 0 || !IsDrawingElement(reader)) {
                ++dropped;
                break;
            }
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations()) {
                if (declaration.prefix().isEmpty())
                    writer.writeDefaultNamespace(declaration.namespaceUri().toString());
                else
                    writer.writeNamespace(declaration.namespaceUri().toString(), declaration.prefix().toString());
            }
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                if (!NamesOutside(attribute))
                    writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            break;
        case QXmlStreamReader::EndElement:
            if (dropped > 0)
                --dropped;
            else
                writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (dropped == 0 && !reader.text().isEmpty())
                writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return std::nullopt;
        default: // the declaration, comments, processing instructions
            break;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    writer.writeEndDocument();
    return out;
}

} // namespace platform
