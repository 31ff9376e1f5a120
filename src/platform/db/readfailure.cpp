/*
 * Turns a ReadFailure into text for the standard error, and a path's raw bytes into a QString that
 * can be shown. The describe function starts its line with nameOf and appends only the fields that
 * are set; the file and target go in as they stand, so a caller with raw bytes runs shownPath
 * first.
 */
#include "platform/db/readfailure.h"

#include "platform/text/utf8.h"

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
    // Valid characters and runs of other bytes arrive in path order, so appending keeps each in
    // its place.
    text::readBytes(
        path, [&shown](char32_t c) { shown += QString::fromUcs4(&c, 1); },
        [&shown](QByteArrayView run) {
            // Upper-casing touches only this piece: byte 0xF1 becomes "[F1]", and letters already
            // in the result keep their case.
            for (const char byte : run)
                shown += u"[%1]"_s.arg(quint8(byte), 2, 16, QChar(u'0')).toUpper();
        });
    return shown;
}

const char *nameOf(ReadFailure::What what)
{
    using What = ReadFailure::What;
    // Without a default case, the compiler can warn when a new enumerator has no name here.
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
    case What::SideMismatch: return "SideMismatch";
    case What::SideDiskError: return "SideDiskError";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

QString describe(const ReadFailure &failure)
{
    QString line = QString::fromLatin1(nameOf(failure.what)) + u": "_s + failure.file;
    if (!failure.target.isEmpty())
        line += u" -> "_s + failure.target;
    // Zero is a real size and is printed; -1 means unknown. With 4096 and 8192 the line gains ";
    // 4096 bytes, 8192 needed".
    if (failure.bytes >= 0)
        line += u"; %1 bytes"_s.arg(failure.bytes);
    if (failure.needed >= 0)
        line += u", %1 needed"_s.arg(failure.needed);
    // The text from strerror follows the locale, hence the local decoding, and is copied at once
    // because a later call may overwrite it.
    if (failure.systemError)
        line += u" (%1)"_s.arg(QString::fromLocal8Bit(std::strerror(failure.systemError)));
    if (!failure.detail.isEmpty())
        line += u"; "_s + failure.detail;
    return line;
}

} // namespace db
