// The values the queries could not read as they need, or that no real element has, each as the
// maker will have it once the notice's earlier requests are done.

#include "cataloguecheck/checks.h"
#include "cataloguecheck/rows.h"
#include "cataloguecheck/texts.h"

#include "platform/db/database.h"
#include "platform/text/storedtext.h"

#include <QHash>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace cataloguecheck {

namespace {

QString between(const Range &range)
{
    return u" BETWEEN %1 AND %2"_s.arg(range.low).arg(range.high);
}

// What the row needs where a text the program reads holds nothing (`required`: it needs one).
Needed neededText(const ColumnRule &rule, bool required)
{
    if (rule.need == Need::TypeCode)
        return {Needed::TypeCode, rule.known};
    if (rule.need == Need::Listed && required)
        return {Needed::ListedText, {}};
    return {required ? Needed::Text : Needed::TextOrNothing, {}};
}

// What is wrong with how a text or BLOB is stored; none for a text in UTF-8. A list would show bytes
// that are not UTF-8 with the replacement character U+FFFD, a text in UTF-16 with a hidden character
// after each letter, and a look-up would find neither; a text that holds U+FFFD is one an earlier
// conversion already spoilt.
std::optional<Problem> storedProblem(const db::StoredBytes &stored)
{
    // A BLOB that holds a text in UTF-16 is told as that text: stored as a text, it would be one in UTF-16.
    if (const QString text = text::utf16Text(stored.bytes); !text.isEmpty())
        return problem::Utf16{shownText(text.toUtf8()).text, stored.blob};
    const QStringList runs = text::bytesNotUtf8(stored.bytes);
    const text::BrokenBytes broken = runs.isEmpty() ? text::BrokenBytes{} : text::brokenBytes(stored.bytes);
    if (stored.blob)
        return problem::Blob{shownText(stored.bytes).text, broken};
    if (!runs.isEmpty()) {
        // Halves of a sign, and Java's NUL, are no other encoding's text: told as what they are.
        if (!broken.windows && !broken.undefined && broken.halves) {
            problem::Halves halves{runs, 0, {}, shownText(stored.bytes).text};
            for (qsizetype i = 0; i < stored.bytes.size();) {
                if (const char32_t sign = text::surrogatePairAt(stored.bytes, i)) {
                    halves.signs << sign;
                    halves.halves += 2;
                    i += 6;
                } else {
                    halves.halves += text::surrogateHalfAt(stored.bytes, i);
                    i += text::surrogateHalfAt(stored.bytes, i) ? 3 : 1;
                }
            }
            return halves;
        }
        if (!broken.windows && !broken.undefined)
            return problem::JavaNul{int(stored.bytes.count("\xC0\x80")), shownText(stored.bytes).text};
        return problem::NotUtf8{runs, shownText(stored.bytes).text, broken};
    }
    constexpr char replacement[] = "\xEF\xBF\xBD"; // U+FFFD in UTF-8
    if (const qsizetype count = stored.bytes.count(replacement); count > 0)
        return problem::Replacement{int(count), shownText(stored.bytes).text};
    return std::nullopt;
}

// What is wrong with a text the program reads: how it is stored, its hidden characters, and for a
// text it compares, its blanks, its marks written apart from their letters and whether the program
// knows it. They are looked at here rather than in SQL, which keeps the check's queries short. Each
// is of the text as the earlier ones leave it (a text in UTF-16 as it spells there, without its
// hidden characters), so that one notice asks all that a catalogue needs. `listed`: the row's
// chooser page lists the text (Need::Listed).
std::vector<Problem> textProblems(const ColumnRule &rule, const db::Value &value, const db::StoredBytes &stored, bool listed,
                                  Needed &needed)
{
    const bool required = rule.need == Need::Text || rule.need == Need::TypeCode || rule.need == Need::SlabType
                          || (rule.need == Need::Listed && listed);
    needed = neededText(rule, required);
    std::vector<Problem> told;
    QString text = valueText(value);
    if (std::optional<Problem> encoding = storedProblem(stored)) {
        // Of the text the maker will save: a text in UTF-16 as it spells there, bytes that are not
        // UTF-8 as Windows wrote them. A BLOB of other bytes holds no text to tell more of.
        const bool utf16 = std::holds_alternative<problem::Utf16>(*encoding);
        told.push_back(std::move(*encoding));
        if (stored.blob && !utf16 && !text::bytesNotUtf8(stored.bytes).isEmpty())
            return told;
        text = text::readText(stored.bytes);
    }
    if (std::optional<HiddenCharacters> hidden = hiddenCharactersIn(text)) {
        text = hidden->text;
        told.push_back(problem::Hidden{std::move(*hidden)});
        if (text.trimmed().isEmpty()) // told as holding nothing else
            return told;
    }
    if (rule.need == Need::Printed)
        return told;
    const auto [from, to] = blankFree(text);
    if (from == to) {
        if (!text.isEmpty())
            told.push_back(problem::OnlyBlanks{});
        else if (told.empty() && required)
            told.push_back(problem::NoValue{});
        return told;
    }
    if (from > 0 || to < text.size()) {
        const qsizetype count = from > 0 && to < text.size() ? 2 : from + text.size() - to;
        told.push_back(problem::EndBlanks{int(count), from == 0 ? Ends::End : to == text.size() ? Ends::Start : Ends::Both,
                                          text.mid(from, to - from)});
        text = text.mid(from, to - from);
    }
    // A text the program finds by its exact characters would not be found written otherwise.
    if (std::optional<SeparateMarks> marks = separateMarksIn(text)) {
        told.push_back(problem::Marks{std::move(*marks)});
        text = text.normalized(QString::NormalizationForm_C);
    }
    if (!rule.known.isEmpty()
        && std::none_of(rule.known.begin(), rule.known.end(), [&text](const QString &code) { return db::sameText(text, code); }))
        told.push_back(problem::UnknownCode{text, rule.need == Need::SlabType, rule.known});
    return told;
}

QString plainText(const QString &c)
{
    return u"plain_text(%1)"_s.arg(c);
}

// What is wrong with a value, as a number (numberProblems reads the codes): 0 nothing.
enum Code { Good = 0, NoNumber = 1, Text = 2, Decimals = 3, Range = 4, Digits = 5, Partner = 6, Blob = 7 };

// `value`: the value judged, an SQL expression; the column's own value where empty.
QString problemCode(const ColumnRule &rule, const QString &value = {})
{
    const QString c = value.isEmpty() ? u"\"%1\""_s.arg(rule.column) : value;
    const QString inRange = between(rule.range);
    const QString null = rule.need == Need::NumberOrNull ? u"0"_s : u"1"_s;
    QString code;
    switch (rule.need) {
    case Need::Text:
    case Need::Compared:
    case Need::Listed:
    case Need::TypeCode:
    case Need::SlabType:
    case Need::Printed:
        return u"0"_s; // told by textProblems
    case Need::Key:
        code = u"CASE typeof(%1) WHEN 'null' THEN 1 WHEN 'integer' THEN (CASE WHEN %1%2 THEN 0 ELSE 4 END) "
               u"WHEN 'real' THEN (CASE WHEN NOT %1%2 THEN 4 WHEN %1 <> CAST(%1 AS INTEGER) THEN 3 ELSE 0 END) "
               u"WHEN 'text' THEN (CASE WHEN %1 <> CAST(CAST(%1 AS INTEGER) AS TEXT) THEN 5 "
               u"WHEN CAST(%1 AS INTEGER)%2 THEN 0 ELSE 4 END) ELSE 7 END"_s.arg(c, inRange);
        break;
    default:
        code = u"CASE typeof(%1) WHEN 'null' THEN %3 WHEN 'integer' THEN (CASE WHEN %1%2 THEN 0 ELSE 4 END) "
               u"WHEN 'real' THEN (CASE WHEN NOT %1%2 THEN 4 WHEN %1 <> CAST(%1 AS INTEGER) THEN 3 ELSE 0 END) "
               u"WHEN 'blob' THEN 7 ELSE 2 END"_s.arg(c, inRange, null);
        break;
    }
    if (!rule.partner.isEmpty())
        code = u"CASE WHEN (%1) IS NOT NULL THEN 6 ELSE %2 END"_s.arg(rule.partner, code);
    if (!rule.rows.isEmpty())
        code = u"CASE WHEN coalesce(%1, 0) THEN %2 ELSE 0 END"_s.arg(rule.rows, code);
    return code;
}

// A quicker test that passes the usual good value, so that only the other rows are coded.
QString plainlyGood(const ColumnRule &rule)
{
    const QString c = u"\"%1\""_s.arg(rule.column);
    const QString inRange = between(rule.range);
    QString good;
    switch (rule.need) {
    case Need::Text:
        good = u"%1 IS NOT NULL AND %2"_s.arg(c, plainText(c));
        break;
    case Need::Compared:
    case Need::Printed:
        good = u"(%1 IS NULL OR %2)"_s.arg(c, plainText(c));
        break;
    case Need::Listed:
        // Required in the rows listed, told apart by textProblems.
        return u"(CASE WHEN coalesce(%1, 0) THEN %2 IS NOT NULL ELSE 1 END AND (%2 IS NULL OR %3))"_s.arg(
            rule.rows, c, plainText(c));
    case Need::TypeCode:
    case Need::SlabType: {
        // Compared as the program compares codes: the letters A to Z without regard to case.
        QStringList quoted;
        for (const QString &code : rule.known)
            quoted << u"'"_s + code + u"'"_s;
        good = u"%1 IS NOT NULL AND %1 COLLATE NOCASE IN (%2)"_s.arg(c, quoted.join(u", "_s));
        break;
    }
    case Need::Key: {
        ColumnRule every = rule;
        every.rows.clear();
        every.partner.clear();
        good = u"(%1) = 0"_s.arg(problemCode(every));
        break;
    }
    case Need::NumberOrNull:
        good = u"(%1 IS NULL%3 OR typeof(%1) = 'integer' AND %1%2)"_s.arg(
            c, inRange, rule.partner.isEmpty() ? QString() : u" AND (%1) IS NULL"_s.arg(rule.partner));
        break;
    case Need::Number:
        good = u"typeof(%1) = 'integer' AND %1%2"_s.arg(c, inRange);
        break;
    }
    if (!rule.rows.isEmpty())
        good = u"(NOT coalesce(%1, 0) OR %2)"_s.arg(rule.rows, good);
    return good;
}

// The problem of a value the number rules code; `shown` is the value as the notice writes it, the
// stored bytes tell how a text is stored, partner and level name the value a Null one goes with
// (Partner).
std::vector<Problem> numberProblems(int code, const ColumnRule &rule, const QString &shown, const db::StoredBytes &stored,
                                    const QString &partner, int level, Needed &needed)
{
    // Where the catalogue may hold no value, the notice says so: a maker who emptied the cell meant none.
    needed = {rule.need == Need::NumberOrNull ? Needed::NumberOrNull : Needed::Number, {}};
    if (code == Text || code == Digits || code == Blob)
        if (std::optional<Problem> encoding = storedProblem(stored)) {
            if (code == Digits)
                needed.kind = Needed::Key;
            return {std::move(*encoding)};
        }
    switch (code) {
    case NoNumber:
        return {problem::NoValue{}};
    case Text: {
        // Digits held as text read as a number to the user: what is wrong is how they are stored.
        if (shown.trimmed().isEmpty())
            return {shown.isEmpty() ? Problem(problem::EmptyText{}) : Problem(problem::OnlyBlanks{})};
        bool digits = false;
        shown.trimmed().toDouble(&digits);
        if (digits)
            return {problem::NumberAsText{shown.trimmed()}};
        return {problem::TextForNumber{shown}};
    }
    case Decimals:
        return {problem::NotWhole{shown}};
    case Range:
        return {problem::OutOfRange{shown.trimmed(), rule.range.low, rule.range.high}};
    case Partner:
        return {problem::WithoutPartner{partner, Level(level)}};
    default:
        needed.kind = Needed::Key;
        return {problem::NotInDigits{shown}};
    }
}

// A wrong value of a table: its column (`order`, the place of the column's first rule), its row and
// what is wrong with it.
struct Found
{
    size_t order;
    QString column;
    RowRef row;
    Needed needed;
    std::vector<Problem> problems;
};

// The wrong values of a table as a notice lists them, grouped by column in rule order: each column
// with the same problems in several rows of one kind names them at once.
std::vector<WrongValue> groupedByColumn(const QString &table, const std::vector<Found> &values)
{
    struct Group
    {
        const Found *first;
        std::vector<RowRef> rows;
    };
    std::vector<Group> groups;
    QHash<QString, std::vector<size_t>> byColumn; // the groups of each column and kind of row
    for (const Found &value : values) {
        std::vector<size_t> &those = byColumn[value.column + u'\n' + QString::number(int(value.row.kind))];
        const auto same = std::find_if(those.begin(), those.end(), [&](size_t g) {
            return groups[g].first->needed == value.needed && groups[g].first->problems == value.problems;
        });
        if (same == those.end()) {
            those.push_back(groups.size());
            groups.push_back({&value, {}});
            groups.back().rows.push_back(value.row);
        } else {
            groups[*same].rows.push_back(value.row);
        }
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) { return a.first->order < b.first->order; });
    std::vector<WrongValue> entries;
    for (const Group &group : groups)
        entries.push_back({table, group.first->column, group.rows, group.first->needed, group.first->problems});
    return entries;
}

// A number stored as a text in a column SQLite reads as a text, as SQLite would store it in the same
// column declared INTEGER, where it holds a number: the comparison with the column gives the text
// the number affinity a column of numbers gives it (SQL expressions of the column).
QString storedAsNumber(const QString &column)
{
    return u"(typeof(\"%1\") = 'text' AND CAST(\"%1\" AS NUMERIC) = \"%1\")"_s.arg(column);
}

QString onceNumber(const QString &column)
{
    return u"CASE WHEN %1 THEN CAST(\"%2\" AS NUMERIC) ELSE \"%2\" END"_s.arg(storedAsNumber(column), column);
}

// One pass over the table: the rows with a problem come back, each with its codes, and are told
// in `wrong` (groupedByColumn). A number column SQLite reads as a text (`types`: of a CSV file's
// import, which declares every column TEXT) holds its numbers as texts, which no UPDATE can store as
// numbers there: each is judged as the number it will be once the column is declared INTEGER and its
// rows copied back, and the rows that hold one are counted in `asText`, told once for the table. A row is named by its naming columns; one without a name, whose name
// another row shares or holds a mark, and a combination (its number orders the combinations, not
// the rows), by its place in the table as stored (nº 1 the first) as well, which costs a numbering
// of every row: false (and nothing told) when such a row is met before the places were asked for.
bool tellWrongValues(db::Connection &cnn, const QString &table, const std::vector<ColumnRule> &rules,
                     const QStringList &naming, bool withPlaces, const ColumnTypes &types, std::vector<WrongValue> &wrong,
                     NumbersAsText &asText)
{
    std::vector<bool> textTyped; // by rule: a number column SQLite reads as a text
    for (const ColumnRule &rule : rules)
        textTyped.push_back((rule.need == Need::Number || rule.need == Need::NumberOrNull)
                            && types.value(columnKey(table, rule.column)).affinity == u"text"_s);
    QStringList selected;
    if (withPlaces)
        selected << u"lugar_de_fila"_s;
    for (qsizetype i = 0; i < naming.size(); ++i)
        selected << u"\"%1\" AS r%2"_s.arg(naming[i]).arg(i);
    QStringList good;
    for (size_t i = 0; i < rules.size(); ++i) {
        selected << u"\"%1\" AS v%2"_s.arg(rules[i].column).arg(i);
        if (rules[i].need == Need::Listed)
            selected << u"coalesce(%1, 0) AS q%2"_s.arg(rules[i].rows).arg(i);
        else if (textTyped[i])
            selected << problemCode(rules[i], onceNumber(rules[i].column)) + u" AS p%1"_s.arg(i)
                     << onceNumber(rules[i].column) + u" AS m%1"_s.arg(i) << storedAsNumber(rules[i].column) + u" AS t%1"_s.arg(i);
        else if (!isTextNeed(rules[i].need))
            selected << problemCode(rules[i]) + u" AS p%1"_s.arg(i);
        if (!rules[i].partner.isEmpty())
            selected << rules[i].partner + u" AS w%1"_s.arg(i) << rules[i].partnerLevel + u" AS x%1"_s.arg(i);
        good << plainlyGood(rules[i]);
    }
    // Numbered before the filter, in the order the rows are stored; without the numbering SQLite
    // reads the table straight.
    const QString numbered = withPlaces ? u"ROW_NUMBER() OVER (%1) AS lugar_de_fila, "_s.arg(db::storedOrder(cnn, table)) : QString();
    const QString sql = u"SELECT %1 FROM (SELECT %2* FROM \"%3\") WHERE NOT (%4)"_s.arg(selected.join(u", "_s), numbered, table,
                                                                                      good.join(u" AND "_s));
    std::optional<QSet<QString>> shared; // asked for once a row is to be named
    std::vector<Found> found;
    const auto typeRule = std::find_if(rules.begin(), rules.end(), [](const ColumnRule &r) { return r.need == Need::TypeCode; });
    const QString typeField = typeRule == rules.end() ? QString() : u"v%1"_s.arg(typeRule - rules.begin());
    QSet<QString> asTextColumns;
    asText = {table, {}, 0, {}};
    for (db::RecordSet rs = cnn.execute(sql); !rs.eof(); rs.moveNext()) {
        std::vector<Found> problems; // a column told once a row, by its first rule that fails
        QSet<QString> told;
        bool numberAsText = false;
        for (size_t i = 0; i < textTyped.size(); ++i)
            if (textTyped[i] && rs.field(u"t%1"_s.arg(i)).toInt32() != 0) {
                numberAsText = true;
                asTextColumns.insert(rules[i].column);
            }
        asText.rows += numberAsText;
        for (size_t i = 0; i < rules.size(); ++i) {
            if (told.contains(rules[i].column))
                continue;
            const QString field = u"v%1"_s.arg(i);
            std::vector<Problem> problem;
            Needed needed;
            if (isTextNeed(rules[i].need)) {
                // A row whose solution type reads as one of those only once saved as the notice asks
                // needs the text as well.
                const auto listedOnceSaved = [&] {
                    if (typeField.isEmpty())
                        return false;
                    const QString type = text::savedField(rs, typeField);
                    return std::any_of(rules[i].listingTypes.begin(), rules[i].listingTypes.end(),
                                       [&](const QString &t) { return db::sameText(t, type); });
                };
                problem = textProblems(rules[i], rs.field(field), rs.storedBytes(field),
                                       rules[i].need == Need::Listed
                                           && (rs.field(u"q%1"_s.arg(i)).toInt32() != 0 || listedOnceSaved()),
                                       needed);
            } else if (const int code = rs.field(u"p%1"_s.arg(i)).toInt32(); code != Good) {
                const bool paired = code == Partner;
                // A number a text holds, as it will be stored.
                const QString shown = shownField(rs, textTyped[i] && (code == Decimals || code == Range) ? u"m%1"_s.arg(i) : field).text;
                problem = numberProblems(code, rules[i], shown, rs.storedBytes(field),
                                         paired ? rs.field(u"w%1"_s.arg(i)).textOrEmpty() : QString(),
                                         paired ? rs.field(u"x%1"_s.arg(i)).toInt32() : 0, needed);
            }
            if (problem.empty())
                continue;
            told.insert(rules[i].column);
            const auto first = std::find_if(rules.begin(), rules.end(),
                                            [&](const ColumnRule &rule) { return rule.column == rules[i].column; });
            problems.push_back({size_t(first - rules.begin()), rules[i].column, {}, needed, std::move(problem)});
        }
        if (problems.empty())
            continue;
        const ShownText name = rowName(rs, naming.size());
        const bool byPlace = namedByPlace(table, name, [&] {
            if (!shared)
                shared = sharedNames(cnn, table, naming);
            return shared->contains(readKey(name.text));
        });
        if (byPlace && !withPlaces)
            return false;
        const RowRef row = rowRef(table, name, byPlace, byPlace ? rs.field(u"lugar_de_fila"_s).toText() : QString());
        for (Found &problem : problems) {
            problem.row = row;
            found.push_back(std::move(problem));
        }
    }
    for (const ColumnRule &rule : rules)
        if (asTextColumns.contains(rule.column) && !asText.columns.contains(rule.column)) {
            asText.columns << rule.column;
            if (const QString type = types.value(columnKey(table, rule.column)).declared; !asText.declared.contains(type))
                asText.declared << type;
        }
    const std::vector<WrongValue> grouped = groupedByColumn(table, found);
    wrong.insert(wrong.end(), grouped.begin(), grouped.end());
    return true;
}

} // namespace

std::vector<std::variant<NumbersAsText, WrongValue>> wrongValuesIn(db::Connection &cnn, const QSet<QString> &leftOut,
                                                                    const ColumnTypes &types)
{
    addPlainTextTest(cnn);
    std::vector<std::variant<NumbersAsText, WrongValue>> wrong;
    for (const RequiredTable &table : requiredTables()) {
        const QString name = QString::fromUtf16(table.name);
        if (leftOut.contains(name.toLower()))
            continue;
        const std::vector<ColumnRule> rules = rulesOf(name);
        if (rules.empty())
            continue;
        // The naming columns are not required: a catalogue without them names rows by their place.
        const QStringList naming = namingColumns(cnn, name);

        std::vector<WrongValue> told;
        NumbersAsText asText;
        if (!tellWrongValues(cnn, name, rules, naming, false, types, told, asText)) {
            told.clear();
            tellWrongValues(cnn, name, rules, naming, true, types, told, asText);
        }
        if (!asText.columns.isEmpty())
            wrong.push_back(std::move(asText));
        wrong.insert(wrong.end(), told.begin(), told.end());
    }
    return wrong;
}

} // namespace cataloguecheck
