/*
 * Gives each test its own context, main window, message-box double and program folder state, and
 * takes them down again afterwards. A test fills a database with SQL, which combination() can
 * build, and sets answers directly on the controls. The queries then run on the connection collect
 * in one list, which queriesWith() filters.
 */
#include "contexttest.h"

#include "databasefile.h"

#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "shell/wallpage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

void ContextTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    desktop::setProgramFolder(dir.path());
    desktop::setBeepHook([] {});
    queries.clear();
    modal.reset();
    modal.emplace();
    ctx = std::make_unique<AppContext>();
    ctx->form1 = std::make_unique<shell::Form1>();
    f().RA1H_Desf = 10000;
    f().RA2H_Desf = 10000;
    f().RA_Cub_Desf = 10000;
}

// The context goes first, while the folder, the beep hook and modal it may use still stand; a box
// opened during its destruction is then still reported.
void ContextTest::TearDown()
{
    ctx.reset();
    desktop::setProgramFolder({});
    desktop::setBeepHook({});
    if (modal) {
        EXPECT_TRUE(modal->unexpected().isEmpty()) << modal->unexpected().join(u", "_s).toStdString();
        modal.reset();
    }
}

void ContextTest::database(const QString &sql)
{
    // A file of its own per database, so that a table of cases can build one per case.
    const QString path = QDir(dir.path()).filePath(u"BaseDatos%1.sqlite"_s.arg(++databases));
    ASSERT_NO_FATAL_FAILURE(writeDatabase(path, sql));
    ctx->cnn.open(path);
    ctx->cnn.setQueryObserver([this](const QString &query) { queries << query; });
}

chooser::Form3 &ContextTest::form3()
{
    if (!ctx->form3)
        ctx->form3 = std::make_unique<chooser::Form3>();
    return *ctx->form3;
}

// A type outside 0 to 3 leaves all four options at 0, so no type is chosen.
void ContextTest::buildingType(int type)
{
    for (int i = 0; i <= 3; ++i)
        f().Paso01_Option01(i).setValue(i == type ? 1 : 0);
}

// Box and held number are set together so that they agree without a key to finish the number.
void ContextTest::stepNumber(int paso, const QString &text)
{
    ui::TextBox &box = paso == 0 ? f().Paso00_Text01 : shell::wallPage(f(), paso).depth;
    box.setText(text);
    ctx->numbers.of(paso)->held = text;
}

QStringList ContextTest::queriesWith(const QString &text) const
{
    QStringList out;
    for (const QString &q : queries) {
        if (q.contains(text))
            out << q;
    }
    return out;
}

QString ContextTest::trace() const
{
    QFile file(desktop::programPath(u"z_comprobaciones.txt"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString combination(const QString &table, const QStringList &rows)
{
    QStringList columns;
    for (int i = 1; i <= 41; ++i)
        columns << u"Campo%1 COLLATE NOCASE"_s.arg(i); // values kept as written: numbers or texts
    QString sql = u"CREATE TABLE \"%1\" (ID INTEGER PRIMARY KEY, %2);\n"_s.arg(table, columns.join(u", "_s));
    // A quoted text may hold doubled quotes and passes into the SQL as written: Campo1='a''b',
    // Campo2=-3 gives the values 'a''b' and -3. Unquoted numbers must be whole.
    static const QRegularExpression cell(u"(Campo\\d+)=('(?:[^']|'')*'|-?\\d+|NULL)"_s);
    for (const QString &row : rows) {
        QStringList names, values;
        for (auto it = cell.globalMatch(row); it.hasNext();) {
            const auto m = it.next();
            names << m.captured(1);
            values << m.captured(2);
        }
        sql += u"INSERT INTO \"%1\" (%2) VALUES (%3);\n"_s.arg(table, names.join(u", "_s), values.join(u", "_s));
    }
    return sql;
}
