#include "cataloguecheck/words.h"

#include "cataloguecheck/findoradd.h"
#include "cataloguecheck/texts.h"

#include "platform/text/storedtext.h"
#include "platform/text/words.h"

#include <QHash>

#include <algorithm>
#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace cataloguecheck {

namespace {

using text::listInWords;
using text::quotedText;
using text::runsInWords;

template<class... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};

// ---- Characters --------------------------------------------------------------------------------

struct Name
{
    char32_t c;
    const char16_t *one;
    const char16_t *many;
    bool withCode; // the code is told too: the name alone does not tell it apart
};

// The characters a catalogue most often brings from another program, and the marks; the others by
// their kind.
constexpr Name names[] = {
    {0x0009, u"un tabulador", u"tabuladores", false},
    {0x000A, u"un salto de línea", u"saltos de línea", false},
    {0x000D, u"un retorno de carro", u"retornos de carro", false},
    {0x000B, u"un tabulador vertical", u"tabuladores verticales", true},
    {0x000C, u"un salto de página", u"saltos de página", true},
    {0x00A0, u"un espacio de no separación", u"espacios de no separación", true},
    {0x00AD, u"un guion opcional", u"guiones opcionales", true},
    {0x200B, u"un espacio de anchura cero", u"espacios de anchura cero", true},
    {0x202F, u"un espacio estrecho de no separación", u"espacios estrechos de no separación", true},
    {0x2028, u"un separador de línea", u"separadores de línea", true},
    {0x2029, u"un separador de párrafo", u"separadores de párrafo", true},
    {0xFEFF, u"una marca de orden de bytes", u"marcas de orden de bytes", true},
    // The marks of the letters a catalogue's Spanish texts use, written apart from their letter.
    {0x0301, u"una tilde escrita aparte", u"tildes escritas aparte", true},
    {0x0300, u"un acento grave escrito aparte", u"acentos graves escritos aparte", true},
    {0x0302, u"un acento circunflejo escrito aparte", u"acentos circunflejos escritos aparte", true},
    {0x0303, u"una virgulilla escrita aparte", u"virgulillas escritas aparte", true},
    {0x0308, u"una diéresis escrita aparte", u"diéresis escritas aparte", true},
    {0x0327, u"una cedilla escrita aparte", u"cedillas escritas aparte", true},
};

// "un tabulador", "2 espacios de no separación, U+00A0": the name of `c`, its own or else its
// `kind`'s, counted.
QString named(char32_t c, const Name &kind, qsizetype count)
{
    const auto *found = std::find_if(std::begin(names), std::end(names), [c](const Name &n) { return n.c == c; });
    const Name &name = found != std::end(names) ? *found : kind;
    QString text = count == 1 ? QString::fromUtf16(name.one) : QString::number(count) + u' ' + QString::fromUtf16(name.many);
    if (name.withCode)
        text += u", "_s + codeOf(c);
    return text;
}

QString hiddenNamed(char32_t c, qsizetype count)
{
    const QChar::Category category = QChar::category(c);
    const bool selector = (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
    const Name kind = category == QChar::Other_Control  ? Name{c, u"un carácter de control", u"caracteres de control", true}
                      : category == QChar::Other_Format ? Name{c, u"un carácter de formato invisible", u"caracteres de formato invisibles", true}
                      : category == QChar::Separator_Space || category == QChar::Separator_Line || category == QChar::Separator_Paragraph
                          ? Name{c, u"un espacio distinto del normal", u"espacios distintos del normal", true}
                      : selector ? Name{c, u"un selector de variación", u"selectores de variación", true}
                                 : Name{c, u"un signo invisible", u"signos invisibles", true};
    return named(c, kind, count);
}

// What a notice says of the text's hidden characters, naming each and where it is ("tiene un
// tabulador al final del texto «LH(7-9)»", "tiene un guion opcional, U+00AD, entre «TC» y «21»"),
// and that one reading as a blank between two words stands for a blank ("tiene un espacio de no
// separación, U+00A0, entre «MT» y «01», en lugar de un espacio en blanco"). `needed` ends it where
// the text holds nothing else ("donde se necesita un texto").
QString hiddenInWords(const HiddenCharacters &h, const QString &needed)
{
    QStringList each;
    for (const HiddenCharacters::Counted &c : h.characters)
        each << hiddenNamed(c.c, c.count);
    // A code told after a name closes with a comma before the last name ("…, U+00A0, y un tabulador").
    const QString which = listInWords(each, each.size() > 1 && each[each.size() - 2].contains(u"U+"_s) ? u", y "_s : u" y "_s);
    const QString comma = each.back().contains(u"U+"_s) ? u","_s : QString();
    switch (h.place) {
    case HiddenCharacters::Only:
        return u"tiene solo %1%2, %3"_s.arg(which, h.withBlanks ? u" y espacios en blanco"_s : QString(), needed);
    case HiddenCharacters::AtStart:
    case HiddenCharacters::AtEnd:
    case HiddenCharacters::AtStartAndEnd:
        return u"tiene %1%2 %3 del texto \u00ab%4\u00bb"_s.arg(
            which, comma,
            h.place == HiddenCharacters::AtStartAndEnd ? u"al principio y al final"_s
            : h.place == HiddenCharacters::AtStart     ? u"al principio"_s
                                                       : u"al final"_s,
            h.text);
    case HiddenCharacters::Between:
        return u"tiene %1%2 entre \u00ab%3\u00bb y \u00ab%4\u00bb%5"_s.arg(which, comma, h.before, h.after,
                                                                     h.blank ? u", en lugar de un espacio en blanco"_s : QString());
    case HiddenCharacters::Inside:
        break;
    }
    return u"tiene %1%2 en el texto \u00ab%3\u00bb%4"_s.arg(
        which, comma, h.text, h.blank ? u", con un espacio en blanco en su lugar entre palabras"_s : QString());
}

QString codePointsInWords(const QString &text)
{
    QStringList codes;
    for (const char32_t c : text::codePoints(text))
        codes << codeOf(c);
    return listInWords(codes);
}

// What a notice says of the accents and other marks the text holds apart from the letter they go
// on, naming each and where it is ("tiene una tilde escrita aparte, U+0301, tras la «e» de
// «cerámica» en el texto «Forjado unidireccional con bovedilla cerámica»"), and of any other
// character NFC writes otherwise.
QString marksInWords(const SeparateMarks &m)
{
    QStringList each;
    for (const SeparateMarks::Mark &mark : m.marks) {
        QStringList places;
        for (const SeparateMarks::Place &place : mark.places) {
            const QString letter = u"la \u00ab%1\u00bb"_s.arg(place.letter);
            places << (place.word.isEmpty() ? letter : u"%1 de \u00ab%2\u00bb"_s.arg(letter, place.word));
        }
        each << named(mark.mark, {mark.mark, u"un signo diacrítico escrito aparte", u"signos diacríticos escritos aparte", true},
                      qsizetype(mark.places.size()))
                    + u", tras "_s + listInWords(places);
    }
    for (const SeparateMarks::Other &other : m.others)
        each << u"\u00ab%1\u00bb, %2, que en forma compuesta se escribe \u00ab%3\u00bb, %4"_s.arg(
            other.piece, codePointsInWords(other.piece), other.composed, codePointsInWords(other.composed));
    if (each.isEmpty()) // composed across letters, as Hangul's syllables are
        return u"tiene el texto \u00ab%1\u00bb, que en forma compuesta se escribe de otro modo"_s.arg(m.text);
    // A mark told at several places closes with a comma before the last ("…de «acústica», y una diéresis").
    const qsizetype beforeLast = each.size() - 2;
    const QString which = listInWords(
        each, beforeLast >= 0 && size_t(beforeLast) < m.marks.size() && m.marks[size_t(beforeLast)].places.size() > 1 ? u", y "_s
                                                                                                                   : u" y "_s);
    // A code told last closes with a comma, as the hidden characters' do.
    return u"tiene %1%2 en el texto \u00ab%3\u00bb"_s.arg(which, m.others.empty() ? QString() : u","_s, m.text);
}

// ---- Values ------------------------------------------------------------------------------------

bool needsNumber(const Needed &needed)
{
    return needed.kind == Needed::Number || needed.kind == Needed::NumberOrNull || needed.kind == Needed::Key;
}

// "FC01 a FC28", "lho, ubc o ubh".
QString codesInWords(const QStringList &codes, bool slabTypes)
{
    if (slabTypes)
        return listInWords(codes, u" o "_s);
    return codes.size() == 1 ? codes.front() : u"%1 a %2"_s.arg(codes.front(), codes.back());
}

QString neededInWords(const Needed &needed)
{
    switch (needed.kind) {
    case Needed::Text:
        return u"donde se necesita un texto"_s;
    case Needed::TextOrNothing:
        return u"donde se necesita un texto o nada"_s;
    case Needed::ListedText:
        return u"donde se necesita un texto para las listas de su tipo de solución"_s;
    case Needed::TypeCode:
        return u"donde se necesita un tipo de solución (en esta tabla, %1)"_s.arg(codesInWords(needed.codes, false));
    case Needed::Number:
        return u"donde se necesita un número entero"_s;
    case Needed::NumberOrNull:
        return u"donde se necesita un número entero o ningún valor (Null)"_s;
    case Needed::Key:
        break;
    }
    return u"donde se necesita un número entero escrito con cifras"_s;
}

QString levelInWords(Level level)
{
    switch (level) {
    case Level::Maximum:
        return u"el nivel máximo necesita su masa y su RA"_s;
    case Level::MaximumOfPV04:
        return u"el nivel máximo de un PV04 necesita la masa y el RA de la pared y de la hoja H1"_s;
    case Level::MaximumOfPV05:
        break;
    }
    return u"el nivel máximo de un PV05 necesita la masa y el RA de la pared y de la hoja H2"_s;
}

// One problem of a value in words, starting "tiene " or "no tiene ".
QString problemInWords(const Problem &problem, const Needed &needed)
{
    const QString need = neededInWords(needed);
    // How a value is stored, in a number column followed by what the column needs.
    const auto stored = [&](const QString &words) { return needsNumber(needed) ? words + u", "_s + need : words; };
    return std::visit(
        Overloaded{
            [&](const problem::Utf16 &p) -> QString {
                return stored(u"tiene el texto \u00ab%1\u00bb guardado %2en UTF-16, no en UTF-8"_s.arg(
                    p.text, p.blob ? u"como BLOB (datos binarios), "_s : QString()));
            },
            [&](const problem::Blob &p) -> QString {
                return (p.shown.isEmpty() ? u"tiene un valor vacío "_s : u"tiene \u00ab%1\u00bb "_s.arg(p.shown))
                       + u"guardado como BLOB (datos binarios), "_s + need;
            },
            [&](const problem::NotUtf8 &p) -> QString {
                const bool one = p.runs.size() == 1 && !p.runs[0].contains(u' ');
                return stored(u"tiene %1 %2, que no %3 en UTF-8, en el texto \u00ab%4\u00bb"_s.arg(
                    one ? u"el byte"_s : u"los bytes"_s, listInWords(p.runs), one ? u"es válido"_s : u"son válidos"_s, p.shown));
            },
            [&](const problem::Halves &p) -> QString {
                QStringList codes;
                for (const char32_t c : p.signs)
                    codes << codeOf(c);
                // Java writes a sign past U+FFFF as its two halves: the maker writes it whole.
                const QString what = p.halves == 2 * p.signs.size()
                                         ? (p.signs.size() == 1 ? u"las dos mitades de un signo, %1, tal como lo escribe Java"_s
                                                                : u"las mitades de %2 signos, %1, tal como los escribe Java"_s)
                                               .arg(listInWords(codes), QString::number(p.signs.size()))
                                     : p.halves == 1 ? u"la mitad de un signo tal como la escribe UTF-16"_s
                                                     : u"%1 mitades de signo tal como las escribe UTF-16"_s.arg(p.halves);
                return stored(u"tiene los bytes %1, %2, en el texto \u00ab%3\u00bb"_s.arg(listInWords(p.runs), what, p.shown));
            },
            [&](const problem::JavaNul &p) -> QString {
                return stored(p.count == 1 ? u"tiene los bytes C0 80, un carácter nulo (U+0000) tal como lo escribe Java, en el "
                                             u"texto \u00ab%1\u00bb"_s.arg(p.shown)
                                           : u"tiene %1 veces los bytes C0 80, caracteres nulos (U+0000) tal como los escribe "
                                             u"Java, en el texto \u00ab%2\u00bb"_s.arg(QString::number(p.count), p.shown));
            },
            [&](const problem::Replacement &p) -> QString {
                return stored(
                    u"tiene %1 \u00ab\uFFFD\u00bb, U+FFFD, que deja una conversión fallida en lugar de una letra, en el texto \u00ab%2\u00bb"_s
                        .arg(p.count == 1 ? u"el carácter de sustitución"_s : u"%1 caracteres de sustitución"_s.arg(p.count), p.shown));
            },
            [&](const problem::Hidden &p) -> QString { return hiddenInWords(p.hidden, need); },
            [&](const problem::OnlyBlanks &) -> QString { return u"tiene solo espacios en blanco, "_s + need; },
            [&](const problem::NoValue &) -> QString { return u"no tiene valor "_s + need; },
            [&](const problem::EndBlanks &p) -> QString {
                return u"tiene %1 %2 del texto \u00ab%3\u00bb"_s.arg(
                    p.count == 1 ? u"un espacio en blanco"_s : u"espacios en blanco"_s,
                    p.ends == Ends::End ? u"al final"_s : p.ends == Ends::Start ? u"al principio"_s : u"al principio y al final"_s,
                    p.text);
            },
            [&](const problem::Marks &p) -> QString { return marksInWords(p.marks); },
            [&](const problem::UnknownCode &p) -> QString {
                return u"tiene el código \u00ab%1\u00bb, que no es %2"_s.arg(
                    p.code, p.slabType ? u"un tipo de forjado del programa (%1)"_s.arg(codesInWords(p.known, true))
                                       : u"un tipo de solución del programa (en esta tabla, %1)"_s.arg(codesInWords(p.known, false)));
            },
            [&](const problem::EmptyText &) -> QString { return u"tiene un texto vacío "_s + need; },
            [&](const problem::TextForNumber &p) -> QString { return u"tiene el texto \u00ab%1\u00bb "_s.arg(p.text) + need; },
            [&](const problem::NumberAsText &p) -> QString { return u"tiene el número %1 guardado como texto, "_s.arg(p.number) + need; },
            [&](const problem::NotWhole &p) -> QString { return u"tiene %1 "_s.arg(p.number) + need; },
            [&](const problem::OutOfRange &p) -> QString {
                return u"tiene %1, que no está entre %2 y %3"_s.arg(p.number, QString::number(p.low), QString::number(p.high));
            },
            [&](const problem::WithoutPartner &p) -> QString { return u"no tiene valor y %1 sí: %2"_s.arg(p.partner, levelInWords(p.level)); },
            [&](const problem::NotInDigits &p) -> QString { return u"tiene \u00ab%1\u00bb "_s.arg(p.text) + need; },
        },
        problem);
}

// Problems of one value in one entry, each about the text as the maker has it once the ones before
// are mended: "tiene A, y B" ("tiene el texto «…» guardado en UTF-16, no en UTF-8, y un guion
// opcional, U+00AD, entre …").
QString problemsInWords(const std::vector<Problem> &problems, const Needed &needed)
{
    QStringList parts;
    for (const Problem &problem : problems) {
        const QString words = problemInWords(problem, needed);
        parts << (parts.isEmpty() || !words.startsWith(u"tiene "_s) ? words : words.mid(6));
    }
    return listInWords(parts, u", y "_s);
}

// "la columna RA de la tabla Descripciones_Cubiertas", "las columnas m y RA de la tabla ...".
QString columnsInWords(const QStringList &columns, const QString &table)
{
    return u"%1 %2 de la tabla %3"_s.arg(columns.size() == 1 ? u"la columna"_s : u"las columnas"_s, listInWords(columns),
                                         table);
}

QString valueInWords(const WrongValue &v)
{
    return u"la columna %1 de la tabla %2, %3, %4"_s.arg(v.column, v.table, rowsInWords(v.rows),
                                                        problemsInWords(v.problems, v.needed));
}

// Every number column the program reads takes whole numbers: INTEGER is the type to declare.
QString numbersAsTextInWords(const NumbersAsText &n)
{
    const bool one = n.columns.size() == 1;
    const bool oneRow = n.rows == 1;
    return u"%1, %2 %3, %4 %5, y así ninguna orden UPDATE puede %6: %7 INTEGER y copie de nuevo las filas"_s.arg(
        columnsInWords(n.columns, n.table), one ? u"declarada"_s : u"declaradas"_s, listInWords(n.declared),
        one ? u"guarda"_s : u"guardan"_s,
        oneRow ? u"como texto el número de una fila"_s : u"como textos los números de %1 filas"_s.arg(n.rows),
        oneRow ? u"guardarlo como número"_s : u"guardarlos como números"_s, one ? u"declárela"_s : u"declárelas"_s);
}

// What to do, said once for the values of the kind.
QString valuesAdvice(const std::vector<std::variant<NumbersAsText, WrongValue>> &values)
{
    bool utf8 = false, undefined = false, halves = false, nul = false, hidden = false, composed = false, blob = false;
    for (const auto &entry : values) {
        const auto *v = std::get_if<WrongValue>(&entry);
        if (!v)
            continue;
        for (const Problem &problem : v->problems)
            std::visit(Overloaded{
                           [&](const problem::Utf16 &p) {
                               utf8 = true;
                               blob = blob || p.blob;
                           },
                           [&](const problem::Blob &p) {
                               blob = true;
                               undefined = undefined || p.broken.undefined;
                               halves = halves || p.broken.halves;
                           },
                           [&](const problem::NotUtf8 &p) {
                               utf8 = true;
                               undefined = undefined || p.broken.undefined;
                               halves = halves || p.broken.halves;
                               nul = nul || p.broken.javaNul;
                           },
                           [&](const problem::Halves &) { halves = true; },
                           [&](const problem::JavaNul &) { nul = true; },
                           [&](const problem::Hidden &) { hidden = true; },
                           [&](const problem::Replacement &) { utf8 = true; },
                           [&](const problem::Marks &) { composed = true; },
                           [](const auto &) {},
                       },
                       problem);
    }
    QStringList advice;
    if (utf8)
        advice << u"Guarde los textos de la base de datos en UTF-8."_s;
    if (undefined)
        advice << u"Los bytes 81, 8D, 8F, 90 y 9D no son ninguna letra, tampoco en Windows-1252: quítelos, o escriba en su "
                  u"lugar la letra que faltaba."_s;
    if (halves)
        advice << u"Escriba entero cada signo partido en mitades (un emoji, por ejemplo), o quítelo."_s;
    if (nul)
        advice << u"Quite de los textos los caracteres nulos (U+0000): no son ninguna letra."_s;
    if (hidden)
        advice << u"Escriba esos textos tal como los cita el aviso, sin los caracteres invisibles o de control que nombra."_s;
    if (composed)
        advice << u"Guarde los textos de la base de datos con las letras compuestas (forma NFC de Unicode): \u00ab\u00e1\u00bb, "
                  u"\u00ab\u00f1\u00bb o \u00ab\u00fc\u00bb como un solo carácter, no como la letra y su signo aparte."_s;
    if (blob)
        advice << u"Guarde cada valor de la base de datos como texto o como número, no como BLOB."_s;
    return advice.join(u' ');
}

// ---- Columns and repeats -----------------------------------------------------------------------

QString caseSensitiveInWords(const CaseSensitive &c)
{
    const bool one = c.columns.size() == 1;
    return u"%1 %2 mayúsculas de minúsculas al comparar sus textos, que el programa compara sin distinguirlas%3"_s.arg(
        columnsInWords(c.columns, c.table), one ? u"distingue"_s : u"distinguen"_s,
        c.textType ? u" (COLLATE NOCASE)"_s : u": %1 TEXT COLLATE NOCASE"_s.arg(one ? u"declárela"_s : u"declárelas"_s));
}

QString numbersWithoutTextTypeInWords(const NumbersWithoutTextType &n)
{
    const bool one = n.columns.size() == 1;
    return u"%1 no %2 tipo de texto y %3 números, que SQLite no da por iguales a los textos que el programa busca en %4: %5 "
           u"TEXT COLLATE NOCASE"_s.arg(columnsInWords(n.columns, n.table), one ? u"tiene"_s : u"tienen"_s,
                                       one ? u"guarda"_s : u"guardan"_s, one ? u"ella"_s : u"ellas"_s,
                                       one ? u"declárela"_s : u"declárelas"_s);
}

const QString onceSaved = u" una vez guardadas como pide este aviso"_s;

QString repeatedInWords(const Repeated &r)
{
    QString told;
    const QString rows = QString::number(r.rows);
    switch (r.what) {
    case Repeated::Code:
        told = u"la tabla %1 tiene %2 filas con el código %3 en la columna %4"_s.arg(r.table, rows, r.value.value(0), r.columns.value(0));
        break;
    case Repeated::Key:
        told = u"la tabla %1 tiene %2 filas con la clave %3 en las columnas %4"_s.arg(r.table, rows, r.value.join(u" / "_s),
                                                                                      listInWords(r.columns));
        break;
    case Repeated::Combination:
        told = u"la tabla %1 tiene %2 filas con la misma combinación para la clave %3 de las columnas %4"_s.arg(
            r.table, rows, r.value.join(u" / "_s), listInWords(r.columns));
        break;
    }
    return r.onceSaved ? told + onceSaved : told;
}

QString sameChoiceInWords(const SameChoice &s)
{
    const QString where = s.columns.size() == 1 ? u"la columna "_s + s.columns[0] : u"las columnas "_s + listInWords(s.columns);
    const QString those = rowsInWords(s.rows);
    const QString rows = those.startsWith(u"fila "_s) ? those.mid(5) : those.mid(6);
    const QString sentence = s.onceSaved ? QString(u"la tabla %1 tiene las filas %2 con %3 en %4"_s + onceSaved
                                                   + u": las listas las mostrarían como una sola opción"_s)
                                         : u"la tabla %1 tiene las filas %2 con %3 en %4: las listas las muestran como una sola opción"_s;
    return sentence.arg(s.table, rows, s.texts.join(u" / "_s), where);
}

// ---- Printed texts -----------------------------------------------------------------------------

// "la fila PV05.1", "las filas nº 1 a 4 y 13": rows as the subject of a sentence.
QString theRows(const std::vector<RowRef> &rows)
{
    return (rows.size() == 1 ? u"la "_s : u"las "_s) + rowsInWords(rows);
}

// The rows that hold a text and the columns each holds it in, as the subject of a sentence.
QString heldInWords(const QString &table, const std::vector<Holders> &holders)
{
    if (holders.size() == 1) {
        const std::vector<RowRef> &those = holders.front().rows;
        return u"%1 de la tabla %2 %3 en %4"_s.arg(theRows(those), table, those.size() == 1 ? u"da"_s : u"dan"_s,
                                                  listInWords(holders.front().columns));
    }
    QStringList each;
    for (const Holders &h : holders)
        each << u"en %1 de %2"_s.arg(listInWords(h.columns), theRows(h.rows));
    // The columns of a row are joined with "y" as well.
    return u"la tabla %1 da %2"_s.arg(table, listInWords(each, each.size() > 2 ? u", y "_s : u" y "_s));
}

// The parts of a report as a notice names their pages, by the first layout of each.
QString partInWords(const QString &part)
{
    static const QHash<QString, QString> parts = {
        {u"proyecto"_s, u"la página del proyecto"_s},
        {u"fachada_1"_s, u"las páginas de las fachadas"_s},
        {u"cubierta"_s, u"las páginas de las cubiertas"_s},
        {u"medianeria"_s, u"las páginas de las medianerías"_s},
        {u"muro_terreno"_s, u"las páginas de los muros en contacto con el terreno"_s},
        {u"suelo_aire"_s, u"la página del suelo en contacto con el aire exterior"_s},
        {u"separadora_1"_s, u"las páginas de las separadoras"_s},
        {u"tabiqueria"_s, u"la página de la tabiquería"_s},
        {u"forjado"_s, u"la página de los forjados"_s},
        {u"recubrimientos"_s, u"las páginas de los recubrimientos de suelo y techo"_s},
        {u"recinto"_s, u"las páginas de los recintos de instalaciones"_s},
    };
    return parts.value(part);
}

QString countInWords(int n)
{
    static const QStringList words{u"cero"_s, u"una"_s, u"dos"_s, u"tres"_s, u"cuatro"_s};
    return n >= 0 && n < words.size() ? words[n] : QString::number(n);
}

QString quotedWords(const QStringList &items)
{
    QStringList q;
    for (const QString &i : items)
        q << u"«%1»"_s.arg(i);
    return listInWords(q);
}

QStringList inEach(const std::vector<BoxPlace> &places)
{
    QStringList where;
    for (const QString &place : placesInWords(places))
        where << u"en "_s + place;
    return where;
}

QString tooLongInWords(const TooLong &t)
{
    return u"%1 el texto %2, de %3 caracteres, que no cabe entero %4: caben %5"_s.arg(
        heldInWords(t.table, t.holders), quotedText(t.text), QString::number(t.length), listInWords(inEach(t.places), u" ni "_s),
        QString::number(t.fits));
}

QString alikeOnceCutInWords(const AlikeOnceCut &a)
{
    QStringList each;
    for (const AlikeOnceCut::Apart &apart : a.apart)
        each << (each.isEmpty() ? u"sus textos de %1 solo se distinguen a partir del carácter %2, y caben %3"_s
                                : u"los de %1, a partir del carácter %2, y caben %3"_s)
                    .arg(apart.column, QString::number(apart.from), QString::number(apart.kept));
    const qsizetype kept = a.apart.empty() ? 0 : a.apart.back().kept;
    return u"cortados a lo que cabe, %1 de la tabla %2 se leerían igual, y las listas las mostrarían como una sola opción: %3"_s.arg(
        theRows(a.rows), a.table,
        each.join(u", y "_s) + u"; abrévielos de modo que se distingan en "_s
            + (each.size() == 1 ? u"sus %1 primeros caracteres"_s.arg(kept) : u"lo que cabe de cada uno"_s));
}

// A sign the layout draws in a run of boxes takes the text after it with it in the notice's window
// as on the pages: the notice writes it by its codes, as it writes a hidden character.
QString signCodes(const QString &sign, bool bracketed)
{
    QStringList codes;
    for (const char32_t c : text::codePoints(sign))
        codes << (bracketed ? u'[' + codeOf(c) + u']' : codeOf(c));
    return codes.join(bracketed ? QString() : u" "_s);
}

QString undrawnInWords(const Undrawn &u)
{
    QStringList signs;
    QString text = u.text;
    for (const QString &sign : u.signs) {
        if (u.runSigns.contains(sign)) {
            signs << signCodes(sign, true);
            text.replace(sign, signCodes(sign, true));
        } else {
            signs << u"\u00ab%1\u00bb, %2"_s.arg(sign, signCodes(sign, false));
        }
    }
    const bool one = u.signs.size() == 1;
    const QString taken = u.taken.isEmpty() ? QString()
                                            : u", y también %1, que %2 al lado,"_s.arg(quotedWords(u.taken), one ? u"tiene"_s : u"tienen"_s);
    return u"%1 el texto %2, con %3 %4, que no tiene ningún tipo de letra de este equipo: %5 como %6%7 %8"_s.arg(
        heldInWords(u.table, u.holders), quotedText(text), one ? u"el signo"_s : u"los signos"_s, listInWords(signs, u", y "_s),
        one ? u"se imprimiría"_s : u"se imprimirían"_s, one ? u"un recuadro vacío"_s : u"recuadros vacíos"_s, taken,
        listInWords(inEach(u.places)));
}

// ---- The notice --------------------------------------------------------------------------------

const QString cannotRun = u"La aplicación no se puede ejecutar."_s;

// Every entry of a list of problems: one or two in `sentence`, more one a line after `heading`, so
// that a long list reads down the notice.
QString everyEntry(const QString &sentence, const QString &heading, const QStringList &entries)
{
    if (entries.size() <= 2)
        return sentence;
    QString text = heading + u":"_s;
    for (qsizetype i = 0; i < entries.size(); ++i)
        text += u"\r\n\u2022 "_s + entries[i] + (i + 1 < entries.size() ? u";"_s : u"."_s);
    return text;
}

// A kind of problem as a notice tells it, every problem named (`what`, the kind as a list's heading
// names it), then what to do where the problems have that in common (`advice`, a sentence; empty for
// none). `further`: another kind was told before it. Empty for no problem.
QString kindText(const QStringList &problems, const QString &what, const QString &advice, bool further)
{
    if (problems.isEmpty())
        return {};
    const QString opener = further ? u"Además, "_s : u"En la base de datos, "_s;
    return everyEntry(opener + problems.join(u"; "_s) + u"."_s, opener + what, problems)
           + (advice.isEmpty() ? QString() : u"\r\n"_s + advice);
}

QString missingText(const std::vector<Missing> &missing)
{
    if (missing.empty())
        return {};
    QStringList each;
    for (const Missing &m : missing)
        each << (m.columns.isEmpty() ? u"la tabla %1"_s.arg(m.table) : columnsInWords(m.columns, m.table));
    const QString lacks = each.size() == 1 && !each[0].startsWith(u"las "_s) ? u"le falta"_s : u"le faltan"_s;
    return everyEntry(u"A la base de datos %1 %2."_s.arg(lacks, listInWords(each)), u"A la base de datos le faltan"_s, each);
}

template<typename Entry, typename Words>
QStringList inWords(const std::vector<Entry> &entries, Words words)
{
    QStringList each;
    for (const Entry &entry : entries)
        each << std::visit(words, entry);
    return each;
}

} // namespace

QString rowsInWords(const std::vector<RowRef> &rows)
{
    QStringList numbers;    // of the combinations
    QStringList numbered;   // their places
    QStringList names;      // of the rows named by their names alone
    QStringList places;     // of the others
    QStringList placeNames; // of those named by their places as well
    for (const RowRef &row : rows) {
        if (row.kind == RowRef::Combination) {
            numbers << row.name;
            numbered << row.place;
        } else if (row.kind == RowRef::Named) {
            names << row.name;
        } else {
            places << row.place;
            if (row.kind == RowRef::NamedAndPlaced)
                placeNames << row.name;
        }
    }
    QStringList parts;
    if (!numbers.isEmpty())
        parts << (numbers.size() == 1 ? u"combinación %1, fila nº %2"_s.arg(numbers[0], numbered[0])
                                      : u"combinaciones %1, filas nº %2"_s.arg(runsInWords(numbers), runsInWords(numbered)));
    if (!places.isEmpty()) {
        const bool oneName = placeNames.size() == places.size() && placeNames.count(placeNames[0]) == placeNames.size();
        names << u"nº "_s + runsInWords(places) + (oneName ? u" (%1)"_s.arg(placeNames[0]) : QString());
    }
    if (!names.isEmpty())
        parts << (rows.size() - numbers.size() == 1 ? u"fila "_s : u"filas "_s) + listInWords(names);
    // A combination's place is told after a comma: the rows after it stand apart.
    return listInWords(parts, u", y "_s);
}

QString placeInWords(const PagePlace &place)
{
    if (place.number == 0)
        return u"tras "_s + partInWords(place.afterPart);
    QString words = u"página %1"_s.arg(place.number);
    if (place.everyTab > 0)
        words += u" para la primera fachada, y %1 páginas después para cada fachada más"_s.arg(countInWords(place.everyTab));
    return words;
}

// Each report page by its title and where it prints, the same for every building type or each for
// those it holds for.
QStringList placesInWords(const std::vector<BoxPlace> &places)
{
    struct Page
    {
        QString title;
        std::vector<std::pair<QString, QStringList>> places; // where it prints and the reports
    };
    struct Group
    {
        bool form;
        QString label;
        QStringList sheets;
        std::vector<Page> pages;
    };
    std::vector<Group> groups;
    for (const BoxPlace &w : places) {
        Group &g = findOrAdd(groups, [&](const Group &x) { return x.form == w.form && x.label == w.label; },
                             {w.form, w.label, {}, {}});
        if (w.form) {
            if (!g.sheets.contains(w.page))
                g.sheets << w.page;
            continue;
        }
        const QString where = w.where ? placeInWords(*w.where) : QString();
        Page &page = findOrAdd(g.pages, [&](const Page &p) { return p.title == w.page; }, {w.page, {}});
        QStringList &reports = findOrAdd(page.places, [&](const auto &p) { return p.first == where; }, {where, {}}).second;
        if (!reports.contains(w.report))
            reports << w.report;
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) { return !a.form && b.form; });
    QStringList words;
    for (const Group &g : groups) {
        const QString box = g.label.isEmpty() ? u"la casilla"_s : u"la casilla «%1»"_s.arg(g.label);
        if (g.form) {
            words << u"%1 de %2 %3"_s.arg(box, g.sheets.size() > 1 ? u"las fichas DB HR"_s : u"la ficha DB HR"_s,
                                          quotedWords(g.sheets));
            continue;
        }
        // The titles by where they print, in order.
        std::vector<std::pair<QString, QStringList>> titles;
        for (const Page &page : g.pages) {
            QStringList each;
            for (const auto &[where, reports] : page.places)
                each << (page.places.size() == 1 ? where : where + u" en "_s + listInWords(reports));
            const QString where = each.join(u"; "_s);
            findOrAdd(titles, [&](const auto &t) { return t.first == where; }, {where, {}}).second << page.title;
        }
        const QString pages = g.pages.size() > 1 ? u"las páginas"_s : u"la página"_s;
        if (titles.size() == 1) {
            words << u"%1 de %2 %3 del informe (%4)"_s.arg(box, pages, quotedWords(titles[0].second), titles[0].first);
            continue;
        }
        QStringList each;
        for (const auto &[where, those] : titles)
            each << u"%1 (%2)"_s.arg(quotedWords(those), where);
        words << u"%1 de %2 %3 del informe"_s.arg(box, pages, listInWords(each));
    }
    return words;
}

QString noticeOf(const Findings &found)
{
    QStringList told;
    const auto add = [&told](const QString &text) {
        if (!text.isEmpty())
            told << text;
    };
    add(missingText(found.missing));
    add(kindText(inWords(found.values, Overloaded{[](const NumbersAsText &n) -> QString { return numbersAsTextInWords(n); },
                                                  [](const WrongValue &v) -> QString { return valueInWords(v); }}),
                 u"estos valores no son válidos"_s, valuesAdvice(found.values), !told.isEmpty()));
    add(kindText(inWords(found.columns, Overloaded{[](const CaseSensitive &c) { return caseSensitiveInWords(c); },
                                                   [](const NumbersWithoutTextType &n) { return numbersWithoutTextTypeInWords(n); }}),
                 u"estas columnas no comparan sus textos como el programa"_s, {}, !told.isEmpty()));
    add(kindText(inWords(found.repeated, Overloaded{[](const Repeated &r) { return repeatedInWords(r); },
                                                    [](const SameChoice &s) { return sameChoiceInWords(s); }}),
                 u"estos valores están repetidos"_s, {}, !told.isEmpty()));
    const bool alike = std::any_of(found.tooLong.begin(), found.tooLong.end(),
                                   [](const auto &t) { return std::holds_alternative<AlikeOnceCut>(t); });
    add(kindText(inWords(found.tooLong, Overloaded{[](const TooLong &t) { return tooLongInWords(t); },
                                                   [](const AlikeOnceCut &a) { return alikeOnceCutInWords(a); }}),
                 u"estos textos no caben enteros en su casilla del informe"_s,
                 alike ? u"Acorte esos textos hasta lo que cabe, para que el informe los imprima enteros, y las filas que se "
                         u"leerían igual, de modo que se sigan distinguiendo."_s
                       : u"Acorte esos textos hasta lo que cabe, para que el informe los imprima enteros."_s,
                 !told.isEmpty()));
    QStringList undrawn;
    for (const Undrawn &u : found.undrawn)
        undrawn << undrawnInWords(u);
    add(kindText(undrawn, u"estos textos tienen signos que el informe no puede imprimir"_s,
                 u"Cambie esos signos por letras o signos que el informe tenga, o quítelos."_s, !told.isEmpty()));
    if (told.isEmpty())
        return {};
    // Several kinds stand apart, each a paragraph of its own; the end too, after a notice of several
    // lines, and on the next line after one of a single line.
    const QString body = told.join(u"\r\n\r\n"_s);
    return body + (body.contains(u'\n') ? u"\r\n\r\n"_s : u"\r\n"_s) + cannotRun;
}

QString checkFailedNotice()
{
    return u"No se ha podido comprobar la base de datos: ha fallado una consulta del propio programa, no la base de "
           u"datos. Avise a quien le dio el programa; la salida de errores dice qué consulta.\r\n"_s
           + cannotRun;
}

} // namespace cataloguecheck
