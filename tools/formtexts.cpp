// Writes the texts of the windows' layouts as C++ that lupdate reads, so
// that they are translated beside the texts of the code: each in the context
// of its window's class, with the element it sits on and the room it has
// for the translator.
//   formtexts <output.cpp> <layout.form>...
#include "vcl/Layout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

// Turns a text into a C++ string literal, quotes included, for the macro line that write() puts
// out.
QString quoted(const QString& text)
{
    QString out = text;
    // Backslashes go first: the other way round, the backslash added before a quote would itself
    // be doubled, and a"b would come out as a\\"b instead of a\"b.
    out.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + out + u'"';
}

// Gives the first property with this key as text, an integer in decimal. A missing key yields an
// empty string, which where() takes as "not set here".
QString property(const vcl::LayoutObject& object, const QString& key)
{
    for (const vcl::LayoutProperty& p : object.properties)
        if (p.key == key)
            return p.value.kind == vcl::LayoutValue::Kind::Integer ? QString::number(p.value.integer) : p.value.text;
    return {};
}

// Where the text appears and how much room it has there.
QString where(const QString& file, const vcl::LayoutObject& window, const vcl::LayoutObject& object, const QString& key)
{
    QString room;
    const QString width = property(object, QStringLiteral("Width"));
    const QString height = property(object, QStringLiteral("Height"));
    // Compared by address, so the window has to be passed as the very same object in both places;
    // a copy would be described as a child.
    if (&object == &window)
        room = QStringLiteral("the window's title");
    else if (!width.isEmpty() && !height.isEmpty())
        room = QStringLiteral("%1 x %2 px").arg(width, height);
    else
        room = QStringLiteral("sized to its text");
    QString font = property(object, QStringLiteral("Font.Name"));
    QString size = property(object, QStringLiteral("Font.Height"));
    // Name and height fall back to the window's separately: an element that sets only its own
    // height is still reported with the window's font name.
    if (font.isEmpty())
        font = property(window, QStringLiteral("Font.Name"));
    if (size.isEmpty())
        size = property(window, QStringLiteral("Font.Height"));
    return QStringLiteral("%1: %2 (%3), %4, %5 %6 px: %7")
        .arg(file, object.name, object.className, room, font, size, key);
}

// Appends one entry for each translatable text of this one object. It does not descend into
// children, so main() calls it for the window and then for each child.
void write(QString& out, const QString& file, const vcl::LayoutObject& window, const vcl::LayoutObject& object)
{
    for (const vcl::LayoutProperty& p : object.properties) {
        if (!vcl::isTextProperty(p.key))
            continue;
        const QStringList texts =
            p.value.kind == vcl::LayoutValue::Kind::List ? p.value.items : QStringList{p.value.text};
        for (const QString& text : texts) {
            if (!vcl::isTranslatable(text))
                continue;
            // The note must stand directly before its macro, since lupdate attaches a "//:"
            // comment to the message that follows.
            out += QStringLiteral("    //: %1\n").arg(where(file, window, object, p.key));
            out += QStringLiteral("    QT_TRANSLATE_NOOP(%1, %2),\n").arg(quoted(window.className), quoted(text));
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: formtexts <output.cpp> <layout.form>...\n");
        return 2;
    }
    QString out = QStringLiteral("// The layouts' texts, for lupdate: written by the build.\n"
                                 "static const char* const layoutTexts[] = {\n");
    // The output is gathered in memory, so a layout that cannot be read or parsed ends the run
    // before the output file is touched.
    for (const QString& path : arguments.mid(2)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "formtexts: cannot read %s\n", qPrintable(path));
            return 1;
        }
        try {
            const vcl::LayoutObject window = vcl::parseLayout(QString::fromUtf8(file.readAll()));
            const QString name = QFileInfo(path).fileName();
            write(out, name, window, window);
            for (const vcl::LayoutObject& child : window.children)
                write(out, name, window, child);
        } catch (const vcl::LayoutError& error) {
            std::fprintf(stderr, "formtexts: %s: %s\n", qPrintable(path), error.what());
            return 1;
        }
    }
    out += QStringLiteral("};\n");
    // QSaveFile replaces the target only on commit(), so a failed write leaves an earlier output
    // as it was.
    QSaveFile output(arguments[1]);
    if (!output.open(QIODevice::WriteOnly) || output.write(out.toUtf8()) < 0 || !output.commit()) {
        std::fprintf(stderr, "formtexts: cannot write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
