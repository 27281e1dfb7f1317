/*
 * Turns layout text into a tree of LayoutObject by recursive descent, and converts and classifies
 * the values found in it. parseLayout runs a Parser over the text; its methods share one read
 * position and one line count, and parseObject calls itself for nested objects. A syntax error
 * leaves as a LayoutError, so a caller gets a whole tree or none. The checked conversions at the
 * end refuse a value of the wrong kind instead of giving a default.
 */
#include "Layout.h"

#include <algorithm>

namespace vcl {

namespace {

class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) {}

    LayoutObject parseRoot()
    {
        LayoutObject root = parseObject();
        skipSpace();
        if (m_pos < m_text.size())
            fail(QStringLiteral("text after the last 'end'"));
        return root;
    }

private:
    [[noreturn]] void fail(const QString& what) const
    {
        // The line goes in first and the message last, so a percent sign in the message is not
        // taken for a placeholder.
        throw LayoutError(QStringLiteral("layout line %1: %2").arg(m_line).arg(what).toStdString());
    }

    void skipSpace()
    {
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            // Tested before isSpace(), which is also true for a newline and would skip it
            // uncounted. A comment likewise stops short of its newline, leaving it to be counted
            // here.
            if (c == u'\n') {
                ++m_line;
                ++m_pos;
            } else if (c.isSpace()) {
                ++m_pos;
            } else if (c == u'/' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'/') {
                while (m_pos < m_text.size() && m_text[m_pos] != u'\n')
                    ++m_pos;
            } else {
                break;
            }
        }
    }

    QString identifier()
    {
        skipSpace();
        const qsizetype start = m_pos;
        // The dot belongs to a name, so "Items.Strings" is read as one key.
        while (m_pos < m_text.size()
               && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'_' || m_text[m_pos] == u'.'))
            ++m_pos;
        if (start == m_pos)
            fail(QStringLiteral("a name was expected"));
        return m_text.mid(start, m_pos - start);
    }

    void expect(QChar c)
    {
        skipSpace();
        if (m_pos >= m_text.size() || m_text[m_pos] != c)
            fail(QStringLiteral("'%1' was expected").arg(c));
        ++m_pos;
    }

    QString quoted()
    {
        expect(u'\'');
        QString out;
        for (;;) {
            // A string ends on the line it began on, so no newline needs counting here. Spaces and
            // "//" inside the quotes are kept as text.
            if (m_pos >= m_text.size() || m_text[m_pos] == u'\n')
                fail(QStringLiteral("unterminated string"));
            const QChar c = m_text[m_pos++];
            if (c != u'\'') {
                // A doubled quote stands for one: 'It''s' gives It's, while '' alone gives an
                // empty string.
                out += c;
            } else if (m_pos < m_text.size() && m_text[m_pos] == u'\'') {
                out += c;
                ++m_pos;
            } else {
                return out;
            }
        }
    }

    LayoutValue value()
    {
        skipSpace();
        if (m_pos >= m_text.size())
            fail(QStringLiteral("a value was expected"));
        LayoutValue v;
        const QChar c = m_text[m_pos];
        if (c == u'\'') {
            v.kind = LayoutValue::Kind::String;
            v.text = quoted();
        } else if (c == u'-' || c.isDigit()) {
            // Steps over the minus sign or first digit. A lone "-" or a number too big for long
            // long then fails in toLongLong.
            const qsizetype start = m_pos++;
            while (m_pos < m_text.size() && m_text[m_pos].isDigit())
                ++m_pos;
            bool ok = false;
            v.integer = m_text.mid(start, m_pos - start).toLongLong(&ok);
            if (!ok)
                fail(QStringLiteral("bad number"));
        } else if (c == u'(') {
            ++m_pos;
            v.kind = LayoutValue::Kind::List;
            // Items are parted by white space or comments alone; a comma fails in identifier(). A
            // list may span lines, and "()" gives an empty one.
            for (skipSpace(); m_pos < m_text.size() && m_text[m_pos] != u')'; skipSpace())
                v.items << (m_text[m_pos] == u'\'' ? quoted() : identifier());
            expect(u')');
        } else if (c == u'$') {
            ++m_pos;
            v.kind = LayoutValue::Kind::Identifier;
            // The dollar sign stays in the text, so $name and name remain different identifiers.
            v.text = u'$' + identifier();
        } else {
            v.kind = LayoutValue::Kind::Identifier;
            v.text = identifier();
        }
        return v;
    }

    LayoutObject parseObject()
    {
        if (identifier() != u"object")
            fail(QStringLiteral("'object' was expected"));
        LayoutObject object;
        object.line = m_line;
        object.name = identifier();
        expect(u':');
        object.className = identifier();
        for (;;) {
            skipSpace();
            // Remembered so that a nested object can be read again from its keyword, which
            // parseObject expects to find itself.
            const qsizetype mark = m_pos;
            const int line = m_line;
            // Text that runs out before "end" fails here, as no name is left to read.
            const QString word = identifier();
            if (word == u"end")
                return object;
            if (word == u"object") {
                m_pos = mark;
                m_line = line;
                object.children << parseObject();
                continue;
            }
            expect(u'=');
            // Takes the line of the key, saved before value() could move on through a list of
            // several lines.
            object.properties << LayoutProperty{word, value(), line};
        }
    }

    // A reference, not a copy: the text must outlive the parser, as it does in parseLayout.
    const QString& m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
};

}  // namespace

LayoutObject parseLayout(const QString& text)
{
    return Parser(text).parseRoot();
}

bool isTextProperty(const QString& key)
{
    static const QStringList keys = {
        QStringLiteral("Caption"),      QStringLiteral("Items.Strings"), QStringLiteral("AccessibleName"),
        QStringLiteral("HighLampText"), QStringLiteral("LowLampText"),   QStringLiteral("TimeTitle"),
    };
    return keys.contains(key);
}

bool isTranslatable(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

int LayoutValue::toInt() const
{
    // This error and those of the conversions below carry no line number, as a value does not know
    // its own; LayoutProperty holds it.
    if (kind != Kind::Integer)
        throw LayoutError("a number was expected");
    return int(integer);
}

bool LayoutValue::toBool() const
{
    // Case matters, and a quoted 'True' is refused because its kind is String.
    if (kind == Kind::Identifier && text == u"True")
        return true;
    if (kind == Kind::Identifier && text == u"False")
        return false;
    throw LayoutError("True or False was expected");
}

QString LayoutValue::toString() const
{
    if (kind != Kind::String)
        throw LayoutError("a quoted string was expected");
    return text;
}

QString LayoutValue::toIdentifier() const
{
    if (kind != Kind::Identifier)
        throw LayoutError("a name was expected");
    return text;
}

}  // namespace vcl
