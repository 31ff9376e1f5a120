// The two largest-value queries that every table search uses, and the readers of table values.

#include "searches/searches.h"
#include "searches/values.h"

#include "shell/context.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace searches {

// Text is trimmed before it is parsed, so " 45 " reads as 45; null, other text and non-finite
// numbers give nothing, not 0.
std::optional<double> numberOf(const db::Value &value)
{
    switch (value.type()) {
    case db::Value::Type::Null:
        return std::nullopt;
    case db::Value::Type::Integer:
    case db::Value::Type::Real:
        return value.toDouble();
    case db::Value::Type::Text: {
        bool ok = false;
        const double d = value.toText().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        return d;
    }
    }
    return std::nullopt;
}

std::optional<int> int16Of(const db::Value &value)
{
    const std::optional<double> d = numberOf(value);
    if (!d)
        return std::nullopt;
    // The range check follows the rounding: 2.5 gives 2, 3.5 gives 4, and 32767.4 still fits as
    // 32767.
    const double rounded = std::nearbyint(*d); // halves to even
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return int(rounded);
}

// The condition is appended as it stands, so it must be empty or start with a space. Returns 0
// when no value qualifies.
int ValorMaximoHasta(AppContext &ctx, const QString &campo, int limite, const QString &tabla,
                     const QString &condicion)
{
    int found = 0;
    db::RecordSet rs = ctx.cnn.execute(u"SELECT DISTINCT "_s + campo + u" FROM "_s + tabla + condicion
                                       + u" ORDER BY "_s + campo + u" DESC"_s);
    for (; !rs.eof(); rs.moveNext()) {
        // The limit is tested before rounding: with limit 45, 45.4 is passed over although it
        // would round to 45.
        const std::optional<double> v = numberOf(rs.field(rs.fieldName(0)));
        if (!v || *v > limite || *v <= found)
            continue;
        // Above 0 and not above a 16-bit limit: it fits.
        found = int(std::nearbyint(*v));
    }
    return found;
}

// The text in resto directly follows the column name, so it must bring its own leading space and
// FROM clause.
int ValorMaximo(AppContext &ctx, const QString &resto, const QString &campo)
{
    int last = 0;
    db::RecordSet rs = ctx.cnn.execute(u"SELECT DISTINCT "_s + campo + resto + u" ORDER BY "_s + campo + u" ASC"_s);
    for (; !rs.eof(); rs.moveNext()) {
        // Unreadable values are skipped; the last readable one in ascending order is the result.
        if (const std::optional<int> v = int16Of(rs.field(rs.fieldName(0))))
            last = *v;
    }
    return last;
}

} // namespace searches
