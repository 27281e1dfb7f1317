// Typesets a help document from its Markdown source into a PDF, so that
// the help needs nothing but Qt to build. The document's title is its first
// heading.
//   helpgen <source.md> <output.pdf>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstdio>

// Markdown carries no style sheet, so headings and tables get the game's
// colours here.
static void style(QTextDocument& document)
{
    const QColor ink(0x1d, 0x35, 0x57);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0)
            continue;
        QTextCursor cursor(block);
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat heading;
        heading.setForeground(ink);
        cursor.mergeCharFormat(heading);
        QTextBlockFormat spacing;
        spacing.setTopMargin(block.blockFormat().headingLevel() == 1 ? 0 : 14);
        spacing.setBottomMargin(6);
        cursor.mergeBlockFormat(spacing);
    }
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(0.5);
        format.setBorderBrush(QColor(0xb8, 0xc4, 0xd4));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(5);
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setTopMargin(6);
        format.setBottomMargin(10);
        table->setFormat(format);
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCellFormat header;
            header.setBackground(QColor(0xdf, 0xe7, 0xf1));
            table->cellAt(0, column).setFormat(header);
        }
    }
}

// A unit must not start a line of its own, nor "m/s" break after its slash,
// nor a dash open a line: a number and its unit are joined by a no-break
// space, a unit's slash by a word joiner, a dash to the word before it.
static QString setTogether(QString text)
{
    text.replace(QStringLiteral(" – "), QStringLiteral("\u00A0– "));
    static const QRegularExpression numberAndUnit(QStringLiteral("(\\d) (m/s²|m/s|km|m|l|s|%)(?![\\w/])"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    text.replace(numberAndUnit, QStringLiteral("\\1\u00A0\\2"));
    text.replace(QStringLiteral("m/s"), QStringLiteral("m/\u2060s"));
    return text;
}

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
    const QString markdown = QString::fromUtf8(source.readAll());
    document.setMarkdown(setTogether(markdown));
    static const QRegularExpression heading(QStringLiteral("^# (.+)$"), QRegularExpression::MultilineOption);
    document.setMetaInformation(QTextDocument::DocumentTitle, heading.match(markdown).captured(1).trimmed());
    style(document);

    const QString outputName = QString::fromLocal8Bit(argv[2]);
    QPdfWriter writer(outputName);
    // Named as its first heading says, in its own language.
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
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
