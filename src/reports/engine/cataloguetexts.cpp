#include "reports/engine/cataloguetexts.h"

#include "platform/db/database.h"
#include "platform/fonts/fonts.h"
#include "reports/engine/layout.h"
#include "reports/engine/stamp.h"

#include <QFontMetrics>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace reports {

namespace {

// Which sources of the layouts' fields print which catalogue columns: the chooser's lists of
// leaves and supports, the values the form composer joins from them, the cladding's fixing and
// the covering combinations' linings.
struct Feed
{
    const char16_t *sources; // the sources' names, a pattern (without the window in front)
    const char16_t *table;
    const char16_t *columns; // separated by blanks, in the order a formula joins them
    const char16_t *code;    // the column that names a row; empty: rows are named by their place
};

constexpr Feed feeds[] = {
    {u"Paso02_FC_Combo0[12]", u"Descripciones_Fachadas", u"Hoja_Principal Hoja_Secundaria", u"Codigo_subtipos"},
    {u"fijacion", u"Descripciones_Fachadas", u"temp", u"Codigo_subtipos"},
    {u"Paso03_QB_Combo01", u"Descripciones_Cubiertas", u"Soportes_resistentes", u"Codigo_subtipos"},
    {u"Paso04_ME_Combo0[12]", u"Descripciones_Medianerias", u"Hoja_Principal Hoja_Secundaria", u"Codigo_subtipos"},
    {u"Paso05_MT_Combo0[12]", u"Descripciones_Muros_Cto_Terreno", u"HP HI", u"Codigo_subtipos"},
    {u"Paso06_ST_Combo01", u"Descripciones_Suelos_Cto_Aire_ext", u"Soportes_resistentes", u"Codigo_subtipos"},
    {u"Paso14_PH_Combo01|losa\\d*", u"Descripciones_Part_hori", u"Soportes_resistentes", u"Codigo_subtipos"},
    {u"Paso\\d+_PV_Combo0[123]|Paso17b_Combo0[123]|muro|zc|ri|ri_lista\\d+", u"Descripciones_Part_vert", u"H1 H2 H3",
     u"Codigo_subtipos"},
    {u"Paso17b_c5", u"RI_PL_Hori", u"c5", u""},
    {u"Paso17b_c5", u"RI_BC_Hori", u"c5", u""},
    {u"Paso17b_c10", u"RI_PL_Hori", u"c10", u""},
    {u"Paso17b_c10", u"RI_BC_Hori", u"c10", u""},
};

// A text of a table as fields print it (a row's leaves joined as a formula joins them), and the
// first row that gives it.
struct Printed
{
    QString text;
    QString row;
};

// The texts of a feed, and their widths on one line, with their blanks, by font and size: most
// fields hold the widest of them on one line, measured once.
struct Texts
{
    std::vector<Printed> printed;
    QHash<QString, std::vector<int>> widths;

    const std::vector<int> &widthsIn(const QString &font, int points)
    {
        const QString key = font + u'/' + QString::number(points);
        auto found = widths.find(key);
        if (found == widths.end()) {
            const QFontMetrics metrics(fonts::font(font, points));
            std::vector<int> measured;
            measured.reserve(printed.size());
            for (const Printed &p : printed)
                measured.push_back(metrics.horizontalAdvance(stampText(p.text, QString::fromUtf16(kindArcx))));
            found = widths.insert(key, std::move(measured));
        }
        return *found;
    }
};

// The texts of the feed's rows, each once, the longest first.
Texts readTexts(db::Connection &cnn, const Feed &feed)
{
    const QStringList columns = QString::fromUtf16(feed.columns).split(u' ');
    const QString code = QString::fromUtf16(feed.code);
    QStringList selected;
    for (const QString &c : columns)
        selected << u"\"%1\""_s.arg(c);
    if (!code.isEmpty())
        selected << u"\"%1\""_s.arg(code);
    std::vector<Printed> texts;
    QSet<QString> seen;
    int place = 0;
    for (db::RecordSet rs = cnn.execute(u"SELECT %1 FROM \"%2\""_s.arg(selected.join(u", "_s), QString::fromUtf16(feed.table)));
         !rs.eof(); rs.moveNext()) {
        ++place;
        QStringList values;
        for (const QString &c : columns)
            values << rs.field(c).textOrEmpty();
        const QString text = values.size() > 1 ? joinFormula(values) : values.front();
        if (text.trimmed().isEmpty() || seen.contains(text))
            continue;
        seen.insert(text);
        const QString name = code.isEmpty() ? QString() : rs.field(code).textOrEmpty().trimmed();
        texts.push_back({text, name.isEmpty() ? u"nº %1"_s.arg(place) : name});
    }
    std::stable_sort(texts.begin(), texts.end(), [](const Printed &a, const Printed &b) { return a.text.size() > b.text.size(); });
    return {std::move(texts), {}};
}

// Whether a field's source reads what the feed names.
bool reads(const Field &field, const QRegularExpression &names)
{
    for (const SourcePart &part : field.source) {
        if (part.kind != SourcePart::Control && part.kind != SourcePart::Value && part.kind != SourcePart::Computed)
            continue;
        const QString name = part.text.mid(part.text.indexOf(u'.') + 1);
        if (names.match(name).hasMatch())
            return true;
    }
    return false;
}

// Whether the field prints the text whole in both report kinds.
bool wholeInField(const QString &text, const Field &field)
{
    const QSize room = fieldRoom(field).size();
    return printsWhole(stampText(text, QString::fromUtf16(kindArcx)), field.font, field.points, room)
        && printsWhole(stampText(text, QString::fromUtf16(kindDbh)), field.font, field.points, room);
}

// The most characters of the text, from its start, that the field prints whole.
qsizetype longestWhole(const QString &text, const Field &field)
{
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (wholeInField(text.left(mid), field))
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

// The longest text that the field cannot print whole, if any. A text one line holds at the
// smallest size, with its blanks, is whole in either kind (squeezed, a formula is narrower).
std::optional<Printed> longestCut(Texts &texts, const Field &field)
{
    const QRect room = fieldRoom(field);
    const int points = std::min(field.points, smallestPoints);
    const bool oneLine = QFontMetrics(fonts::font(field.font, points)).height() <= room.height();
    const std::vector<int> &widths = texts.widthsIn(field.font, points);
    for (size_t i = 0; i < texts.printed.size(); ++i) {
        const Printed &p = texts.printed[i];
        if ((oneLine && widths[i] <= room.width()) || wholeInField(p.text, field))
            continue;
        return p;
    }
    return std::nullopt;
}

} // namespace

std::vector<CutText> cutCatalogueTexts(db::Connection &cnn, const Catalogue &catalogue, const QSet<QString> &leftOut)
{
    std::vector<CutText> cut;
    std::vector<std::optional<Texts>> read(std::size(feeds));
    QSet<QString> seen;
    std::vector<QRegularExpression> patterns;
    for (const Feed &feed : feeds)
        patterns.emplace_back(u"^(?:%1)$"_s.arg(QString::fromUtf16(feed.sources)), QRegularExpression::CaseInsensitiveOption);
    for (const QString &picture : catalogue.pictures()) {
        const Layout *layout = catalogue.forPicture(picture);
        if (!layout)
            continue;
        for (const Field &field : layout->fields) {
            // A layout under several pictures prints the same in each, but for the values its
            // page gives it: a field is told for the first picture it prints its sources on.
            QString key = layout->name + u'/' + field.name;
            for (const SourcePart &part : field.source)
                key += u'/' + part.text;
            if (seen.contains(key))
                continue;
            seen.insert(key);
            for (size_t k = 0; k < std::size(feeds); ++k) {
                const Feed &feed = feeds[k];
                const QString table = QString::fromUtf16(feed.table);
                if (leftOut.contains(table.toLower()))
                    continue;
                // The same field of a layout given other values (the step of a separating wall)
                // prints the same rows.
                const QString told = layout->name + u'/' + field.name + u'#' + QString::number(k);
                if (!reads(field, patterns[k]) || seen.contains(told))
                    continue;
                seen.insert(told);
                if (!read[k])
                    read[k] = readTexts(cnn, feed);
                if (const std::optional<Printed> longest = longestCut(*read[k], field))
                    cut.push_back({table, QString::fromUtf16(feed.columns).split(u' ').join(u", "_s), longest->row,
                                   longest->text, picture, field.name, longestWhole(longest->text, field)});
            }
        }
    }
    return cut;
}

QStringList cutTextsInWords(const std::vector<CutText> &cut)
{
    QStringList told;
    for (const CutText &c : cut)
        told << u"la fila %1 de la tabla %2 (%3) da el texto «%4», de %5 caracteres, que la casilla %6 de la página "
                u"%7 del informe no imprime entero: caben %8"_s.arg(c.row, c.table, c.columns, c.text,
                                                                     QString::number(c.text.size()), c.field, c.picture,
                                                                     QString::number(c.fits));
    return told;
}

} // namespace reports
