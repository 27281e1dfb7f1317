// Typesets the help document from its Markdown source into a PDF, so that
// the help needs nothing but Qt to build.
//   helpgen <source.md> <output.pdf>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: helpgen <source.md> <output.pdf>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "helpgen: cannot read %s\n", argv[1]);
        return 1;
    }

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QStringLiteral("h1 { color: #1d3557; } h2 { color: #1d3557; } "
                                                 "th { background: #dfe7f1; } td, th { padding: 4px; }"));
    document.setMarkdown(QString::fromUtf8(source.readAll()));

    const QString outputName = QString::fromLocal8Bit(argv[2]);
    QPdfWriter writer(outputName);
    writer.setTitle(QStringLiteral("Kraterfahrt – Programmhilfe"));
    writer.setCreator(QStringLiteral("Kraterfahrt"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    writer.setResolution(300);
    document.print(&writer);

    if (!QFile::exists(outputName) || QFile(outputName).size() == 0) {
        std::fprintf(stderr, "helpgen: writing %s failed\n", argv[2]);
        return 1;
    }
    return 0;
}
