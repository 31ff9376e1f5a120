#pragma once

// What the start-up check finds in a catalogue, as facts: each check returns these, and words.h
// alone says them in Spanish. Values are as a notice shows them (shownText: bytes that are not
// UTF-8 and hidden characters written by their codes).

#include "cataloguecheck/pageplaces.h"

#include "platform/text/storedtext.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace cataloguecheck {

// A row as a notice names it: by its name (its code or key columns), by its place in the table as
// stored (nº 1 the first), by both, or a combination by its number and its place.
struct RowRef
{
    enum Kind { Named, Placed, NamedAndPlaced, Combination };
    Kind kind;
    QString name;
    QString place;
    bool operator==(const RowRef &) const = default;
};

// A table the program reads, or some of its columns (none: the whole table), missing.
struct Missing
{
    QString table;
    QStringList columns;
};

// What a wrong value's column needs there.
struct Needed
{
    enum Kind {
        Text,         // a text
        TextOrNothing,
        ListedText,   // a text for the lists of the row's solution type
        TypeCode,     // a solution-type code, one of `codes`
        Number,       // a whole number
        NumberOrNull, // a whole number or no value
        Key,          // a whole number written with digits
    };
    Kind kind = Text;
    QStringList codes; // TypeCode: the table's codes
    bool operator==(const Needed &) const = default;
};

// The hidden characters of a text (text::isHiddenAt) and where they stand.
struct HiddenCharacters
{
    struct Counted
    {
        char32_t c;
        qsizetype count;
        bool operator==(const Counted &) const = default;
    };
    enum Place { Only, AtStart, AtEnd, AtStartAndEnd, Between, Inside };
    std::vector<Counted> characters; // each once, in the order met
    Place place = Only;
    bool withBlanks = false; // Only: plain blanks beside them
    QString before;          // Between: what stands before the run of them, and after it
    QString after;
    QString text;            // the text as the maker saves it (text::withoutHiddenCharacters)
    bool blank = false;      // Between, Inside: one reads as a blank (text::readsAsBlank)
    bool operator==(const HiddenCharacters &) const = default;
};

// The marks a text holds apart from their letters, where Unicode's composed form (NFC) writes both
// as one character, and any other character NFC writes otherwise.
struct SeparateMarks
{
    struct Place
    {
        QString letter;
        QString word; // empty where the letter's word is the whole text
        bool operator==(const Place &) const = default;
    };
    struct Mark
    {
        char32_t mark;
        std::vector<Place> places;
        bool operator==(const Mark &) const = default;
    };
    struct Other
    {
        QString piece;
        QString composed;
        bool operator==(const Other &) const = default;
    };
    std::vector<Mark> marks; // in the order met
    std::vector<Other> others;
    QString text;
    bool operator==(const SeparateMarks &) const = default;
};

// The levels of a partition whose values go together.
enum class Level { Maximum, MaximumOfPV04, MaximumOfPV05 };

// Where blanks stand at the ends of a text.
enum class Ends { Start, End, Both };

// One problem of a stored value. Each is of the text as the problems before it leave it mended, so
// that one notice asks all a value needs.
namespace problem {
// How it is stored.
struct Utf16 // a text in UTF-16, a BLOB's bytes too
{
    QString text;
    bool blob = false;
    bool operator==(const Utf16 &) const = default;
};
struct Blob // a BLOB of other bytes
{
    QString shown; // empty: no bytes
    text::BrokenBytes broken;
    bool operator==(const Blob &) const = default;
};
struct NotUtf8 // bytes that are not UTF-8, as runs of them
{
    QStringList runs;
    QString shown;
    text::BrokenBytes broken;
    bool operator==(const NotUtf8 &) const = default;
};
struct Halves // halves of signs as UTF-16 writes a sign past U+FFFF, alone or two together
{
    QStringList runs;
    int halves = 0;
    QList<char32_t> signs; // those two halves together make, as Java writes them
    QString shown;
    bool operator==(const Halves &) const = default;
};
struct JavaNul // NUL written as Java writes it (C0 80)
{
    int count = 0;
    QString shown;
    bool operator==(const JavaNul &) const = default;
};
struct Replacement // U+FFFD, which a failed conversion leaves
{
    int count = 0;
    QString shown;
    bool operator==(const Replacement &) const = default;
};
// What a text holds.
struct Hidden
{
    HiddenCharacters hidden;
    bool operator==(const Hidden &) const = default;
};
struct OnlyBlanks
{
    bool operator==(const OnlyBlanks &) const = default;
};
struct NoValue
{
    bool operator==(const NoValue &) const = default;
};
struct EndBlanks
{
    int count = 0;
    Ends ends = Ends::End;
    QString text;
    bool operator==(const EndBlanks &) const = default;
};
struct Marks
{
    SeparateMarks marks;
    bool operator==(const Marks &) const = default;
};
struct UnknownCode
{
    QString code;
    bool slabType = false; // a slab type, else a solution-type code
    QStringList known;     // the codes the program knows there
    bool operator==(const UnknownCode &) const = default;
};
// As a number.
struct EmptyText
{
    bool operator==(const EmptyText &) const = default;
};
struct TextForNumber
{
    QString text;
    bool operator==(const TextForNumber &) const = default;
};
struct NumberAsText
{
    QString number;
    bool operator==(const NumberAsText &) const = default;
};
struct NotWhole
{
    QString number;
    bool operator==(const NotWhole &) const = default;
};
struct OutOfRange
{
    QString number;
    int low = 0;
    int high = 0;
    bool operator==(const OutOfRange &) const = default;
};
struct WithoutPartner // Null where a value it goes with has one
{
    QString partner;
    Level level = Level::Maximum;
    bool operator==(const WithoutPartner &) const = default;
};
struct NotInDigits // a key not written in plain digits
{
    QString text;
    bool operator==(const NotInDigits &) const = default;
};
} // namespace problem

using Problem = std::variant<problem::Utf16, problem::Blob, problem::NotUtf8, problem::Halves, problem::JavaNul, problem::Replacement, problem::Hidden, problem::OnlyBlanks,
                             problem::NoValue, problem::EndBlanks, problem::Marks, problem::UnknownCode,
                             problem::EmptyText, problem::TextForNumber, problem::NumberAsText, problem::NotWhole,
                             problem::OutOfRange, problem::WithoutPartner, problem::NotInDigits>;

// A column's values wrong in the same way in some rows.
struct WrongValue
{
    QString table;
    QString column;
    std::vector<RowRef> rows;
    Needed needed;
    std::vector<Problem> problems;
};

// Columns the program reads as texts that SQLite does not compare as it does.
struct CaseSensitive // they tell capitals apart
{
    QString table;
    QStringList columns;
    bool textType = true; // declared with a type SQLite reads as a text
};
struct NumbersWithoutTextType // rows are looked up by texts in them, and they hold numbers
{
    QString table;
    QStringList columns;
};
// Number columns declared with a type SQLite reads as a text, holding numbers as texts: no UPDATE
// can store a number in them.
struct NumbersAsText
{
    QString table;
    QStringList columns;
    qsizetype rows = 0;  // that hold a number as a text, in any of them
    QStringList declared; // their declared types, each once
};

// A value that stands for one row but names several.
struct Repeated
{
    enum What { Code, Key, Combination };
    What what = Code;
    QString table;
    QStringList columns;
    QStringList value; // of the key columns, as saved
    qsizetype rows = 0;
    bool onceSaved = false; // they share it only once saved as the notice asks
};

// Rows the chooser's lists show as one choice.
struct SameChoice
{
    QString table;
    QStringList columns;
    std::vector<RowRef> rows;
    QStringList texts;
    bool onceSaved = false;
};

// The rows that hold a printed text, and the columns each holds it in: rows holding it in the same
// columns together.
struct Holders
{
    QStringList columns;
    std::vector<RowRef> rows;
};

// A box of the pages that prints a catalogue text, as a user finds it.
struct BoxPlace
{
    bool form = false;            // a sheet of the DB HR form
    QString label;                // the label a user reads it by
    QString page;                 // the page's title, or the form sheet's subtitle
    QString report;               // the building type's report ("edificios en altura")
    std::optional<PagePlace> where; // where the report page prints
};

// A printed text some box cannot print whole.
struct TooLong
{
    QString table;
    std::vector<Holders> holders;
    QString text;
    qsizetype length = 0;
    std::vector<BoxPlace> places;
    qsizetype fits = 0;
};

// Rows of a chooser list that would read alike once their texts are cut as told.
struct AlikeOnceCut
{
    struct Apart
    {
        QString column;
        qsizetype from = 0; // the character they begin to differ at, from 1
        qsizetype kept = 0;
    };
    QString table;
    std::vector<RowRef> rows;
    std::vector<Apart> apart;
};

// A printed text with signs the pages draw as empty boxes.
struct Undrawn
{
    QString table;
    std::vector<Holders> holders;
    QString text;
    QStringList signs; // each as the maker wrote it, with the marks of its cluster
    QStringList runSigns; // those in a run of boxes, which takes what stands beside it
    QStringList taken; // what the signs' run of boxes takes with it: blanks and signs of the text or the page
    std::vector<BoxPlace> places;
};

// Everything one check of a catalogue finds, kind after kind as a notice tells them, each kind in
// the order told: table by table, in the order of the tables the program reads.
struct Findings
{
    std::vector<Missing> missing;
    std::vector<std::variant<NumbersAsText, WrongValue>> values;
    std::vector<std::variant<CaseSensitive, NumbersWithoutTextType>> columns;
    std::vector<std::variant<Repeated, SameChoice>> repeated;
    std::vector<std::variant<TooLong, AlikeOnceCut>> tooLong;
    std::vector<Undrawn> undrawn;
};

} // namespace cataloguecheck
