#include "cataloguecheck/keys.h"

#include "platform/db/database.h"

namespace cataloguecheck {

namespace {

// A quick test for the usual text, in UTF-8: one of printable ASCII characters and plain blanks, or
// of those and the letters and signs of Latin-1 (U+00A0 and the soft hyphen U+00AD left out), that
// neither starts nor ends with a blank (others, and an empty one, are left to the checks that read them).
bool plainCatalogueText(QUtf8StringView text)
{
    const qsizetype n = text.size();
    if (n == 0 || text.front() == ' ' || text.back() == ' ')
        return false;
    const auto *b = reinterpret_cast<const unsigned char *>(text.data());
    for (qsizetype i = 0; i < n; ++i) {
        if (b[i] >= 0x20 && b[i] <= 0x7e)
            continue;
        // U+00A1 to U+00BF (but U+00AD) and U+00C0 to U+00FF
        if (i + 1 < n && ((b[i] == 0xc2 && b[i + 1] >= 0xa1 && b[i + 1] <= 0xbf && b[i + 1] != 0xad)
                          || (b[i] == 0xc3 && b[i + 1] >= 0x80 && b[i + 1] <= 0xbf))) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

} // namespace

QString columnKey(const QString &table, const QString &column)
{
    return table.toLower() + u'\x1f' + column.toLower();
}

QString readKey(QStringView text)
{
    return db::readingKey(text);
}

QString storedAs(const QString &column)
{
    return QStringLiteral("CASE typeof(\"%1\") WHEN 'integer' THEN %2 WHEN 'real' THEN %2 WHEN 'blob' THEN %3 ELSE %4 END")
        .arg(column)
        .arg(int(Stored::Number))
        .arg(int(Stored::Blob))
        .arg(int(Stored::Text));
}

QString comparedNow(const QString &value, Stored stored, bool caseApart)
{
    const QString key = caseApart ? value.normalized(QString::NormalizationForm_C) : readKey(value);
    return QChar(u'0' + int(stored)) + key;
}

void addPlainTextTest(db::Connection &cnn)
{
    cnn.addTextTest("plain_text", plainCatalogueText);
}

} // namespace cataloguecheck
