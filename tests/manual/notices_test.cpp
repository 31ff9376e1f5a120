// The manual's chapter of the program's messages lists every notice and question whose text is
// written where the notice or question window is called (src/): a notice added to the program
// without a line in that chapter fails here. Texts put together elsewhere and handed over in a
// variable are not seen; the chapter lists them by hand.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The chapter "Mensajes del programa" of the manual, its blanks made single.
QString messagesChapter()
{
    const QString manual = readAll(QStringLiteral(ARCILEX_TEST_DATA_DIR) + u"/manual/manual.md"_s);
    const qsizetype from = manual.indexOf(u"\n# Mensajes del programa\n"_s);
    if (from < 0)
        return {};
    static const QRegularExpression nextChapter(u"\n(# |@incluir )"_s);
    const qsizetype to = manual.indexOf(nextChapter, from + 1);
    return manual.mid(from, to < 0 ? -1 : to - from).simplified();
}

// The text of the C++ string literal that starts at `at` (u"…"_s or QStringLiteral("…")), joined
// with the literals that follow it at once; escapes of line breaks become blanks. Empty when no
// literal starts there.
QString literalAt(const QString &code, qsizetype at)
{
    static const QRegularExpression literal(u"\\G\\s*(?:u\"((?:[^\"\\\\]|\\\\.)*)\"(?:_s)?|QStringLiteral\\(\"((?:[^\"\\\\]|\\\\.)*)\"\\))"_s);
    QString text;
    for (auto m = literal.match(code, at); m.hasMatch(); m = literal.match(code, at)) {
        text += m.captured(1) + m.captured(2);
        at = m.capturedEnd();
    }
    return text.replace(u"\\r"_s, u" "_s).replace(u"\\n"_s, u" "_s).replace(u"\\u00ab"_s, u"«"_s).replace(u"\\u00bb"_s, u"»"_s);
}

// What the manual must quote of a notice's text: its opening, up to the first value put into it,
// the first bracket or line break, at most some sixty characters ending at a word.
QString opening(QString text)
{
    static const QRegularExpression stop(u"%\\d|\\(|\\\\|  "_s);
    if (const qsizetype cut = text.indexOf(stop); cut >= 0)
        text.truncate(cut);
    text = text.simplified();
    if (text.size() > 60)
        text = text.left(text.lastIndexOf(u' ', 60));
    while (!text.isEmpty() && QStringLiteral(" .,:;").contains(text.back()))
        text.chop(1);
    return text;
}

struct Notice
{
    QString file;
    int line;
    QString text;
};

// Every notice or question text written in a call of the windows that show them, or into the
// report's failure that the notice window then shows: each argument of the call that starts with
// a literal of three words or more (a window's title has fewer).
std::vector<Notice> noticesInSources()
{
    static const QRegularExpression call(
        u"\\b(showNotice|noticeOverChooser|nothingToChoose|openDocumentOrTell|askToClear|askToLeave|refuseRequirement|"
        "MostrarMsgboxEspecial|QMessageBox::critical)\\(|\\breport\\.failure = "_s);
    std::vector<Notice> found;
    QDirIterator files(QStringLiteral(ARCILEX_TEST_DATA_DIR) + u"/../src"_s, {u"*.cpp"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString code = readAll(path);
        for (const auto &m : call.globalMatch(code)) {
            // The arguments up to the call's closing bracket (or the statement's end).
            qsizetype at = m.capturedEnd();
            int depth = 1;
            bool inText = false;
            std::vector<qsizetype> starts{at};
            for (; at < code.size() && depth > 0; ++at) {
                const QChar c = code[at];
                if (inText) {
                    if (c == u'\\')
                        ++at;
                    else if (c == u'"')
                        inText = false;
                } else if (c == u'"') {
                    inText = true;
                } else if (c == u'(') {
                    ++depth;
                } else if (c == u')' || c == u';') {
                    depth -= c == u';' ? depth : 1;
                } else if (c == u',' && depth == 1) {
                    starts.push_back(at + 1);
                }
            }
            for (const qsizetype start : starts) {
                const QString text = literalAt(code, start);
                if (text.simplified().count(u' ') >= 2)
                    found.push_back({QDir(QStringLiteral(ARCILEX_TEST_DATA_DIR) + u"/.."_s).relativeFilePath(path),
                                     int(code.left(start).count(u'\n')) + 1, text});
            }
        }
    }
    return found;
}

TEST(ManualMessages, EveryNoticeWrittenAtItsCallIsInTheChapterOfMessages)
{
    const QString chapter = messagesChapter();
    ASSERT_FALSE(chapter.isEmpty());
    const std::vector<Notice> notices = noticesInSources();
    // The finder still sees the notices it was written for.
    ASSERT_GE(notices.size(), 20u);
    for (const Notice &n : notices) {
        const QString quoted = opening(n.text);
        EXPECT_TRUE(chapter.contains(quoted))
            << n.file.toStdString() << ":" << n.line << ": «" << quoted.toStdString() << "» is not in the manual";
    }
}

// The opening the chapter must hold, on the kinds of text the program writes.
TEST(ManualMessages, TheOpeningOfANoticeStopsAtItsFirstValue)
{
    const std::pair<QString, QString> cases[] = {
        {u"No se encuentra el informe %1."_s, u"No se encuentra el informe"_s},
        {u"El informe se ha guardado en: %1 No hay ningún programa"_s, u"El informe se ha guardado en"_s},
        {u"Ningún nivel de valores de este subtipo alcanza el RA exigido ("_s,
         u"Ningún nivel de valores de este subtipo alcanza el RA"_s},
        {u"No hay en la base de datos ningún suelo en contacto con el aire exterior (SA01) que "_s,
         u"No hay en la base de datos ningún suelo en contacto con el"_s},
        {u"Para poder realizar el diseño a ruido interior del edificio debe introducir al menos 1 fachada"_s,
         u"Para poder realizar el diseño a ruido interior del edificio"_s},
        {u"Falta la carpeta de imágenes.  La aplicación continúa adelante."_s, u"Falta la carpeta de imágenes"_s},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(opening(text).toStdString(), expected.toStdString());
}

} // namespace
