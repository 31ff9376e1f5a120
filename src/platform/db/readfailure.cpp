#include "platform/db/readfailure.h"

#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace db {

ReadError::ReadError(ReadFailure failure)
    : Error(QString())
    , m_failure(std::move(failure))
{
}

QString shownPath(QByteArrayView path)
{
    QString shown;
    for (qsizetype at = 0; at < path.size();) {
        const auto byte = [&](qsizetype i) { return i < path.size() ? quint8(path[i]) : 0; };
        const quint8 lead = byte(at);
        // The length of the sequence this byte begins, and the range its second byte lies in
        // (UTF-8 has no overlong forms, no surrogates and nothing past U+10FFFF).
        int length = 0;
        quint8 low = 0x80;
        quint8 high = 0xBF;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        bool valid = length > 0;
        for (int i = 1; valid && i < length; ++i) {
            const quint8 next = byte(at + i);
            valid = at + i < path.size() && next >= (i == 1 ? low : 0x80) && next <= (i == 1 ? high : 0xBF);
        }
        if (valid) {
            shown += QString::fromUtf8(path.sliced(at, length));
            at += length;
        } else {
            shown += u"[%1]"_s.arg(lead, 2, 16, QChar(u'0')).toUpper();
            ++at;
        }
    }
    return shown;
}

const char *nameOf(ReadFailure::What what)
{
    using What = ReadFailure::What;
    switch (what) {
    case What::Missing: return "Missing";
    case What::Folder: return "Folder";
    case What::NotAFile: return "NotAFile";
    case What::NoPermission: return "NoPermission";
    case What::Empty: return "Empty";
    case What::NotADatabase: return "NotADatabase";
    case What::UnknownFormat: return "UnknownFormat";
    case What::CutShort: return "CutShort";
    case What::TooLarge: return "TooLarge";
    case What::Damaged: return "Damaged";
    case What::Locked: return "Locked";
    case What::BeingWritten: return "BeingWritten";
    case What::DiskError: return "DiskError";
    case What::NoMemory: return "NoMemory";
    case What::Unreadable: return "Unreadable";
    case What::SideNotAFile: return "SideNotAFile";
    case What::SideNoPermission: return "SideNoPermission";
    case What::SideNotSQLite: return "SideNotSQLite";
    case What::SideDamaged: return "SideDamaged";
    case What::SideDiskError: return "SideDiskError";
    }
    return "?";
}

QString describe(const ReadFailure &failure)
{
    QString line = QString::fromLatin1(nameOf(failure.what)) + u": "_s + failure.file;
    if (failure.bytes >= 0)
        line += u"; %1 bytes"_s.arg(failure.bytes);
    if (failure.needed >= 0)
        line += u", %1 needed"_s.arg(failure.needed);
    if (failure.systemError)
        line += u" (%1)"_s.arg(QString::fromLocal8Bit(std::strerror(failure.systemError)));
    if (!failure.detail.isEmpty())
        line += u"; "_s + failure.detail;
    return line;
}

} // namespace db
