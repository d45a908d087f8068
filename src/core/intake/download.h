#pragma once

#include <QString>
#include <QStringList>

namespace vornelda {

// The longest one download attempt may take.
inline constexpr int kDownloadTimeoutMs = 30000;
// The largest file a download saves unless the settings say otherwise, in megabytes.
inline constexpr int kDownloadLimitMb = 200;
inline constexpr qint64 kDownloadLimitBytes = qint64(kDownloadLimitMb) * 1024 * 1024;

// Fetches `address` over HTTP(S) and saves the body as `applicationpath` + `fileName`. The
// body is written to a temporary file as it arrives (so memory stays bounded whatever the
// size) and replaces the file only when it came whole. At most two attempts, each ended after
// `timeoutMs`; a network error, an HTTP error status or a file that can't be written fails the
// attempt. A body larger than `maxBytes` ends the download at once, without a second attempt,
// and sets `tooLarge`. An empty address (or one that is not HTTP) gives false at once. Runs a
// local event loop while it waits.
bool Download_File(const QString& applicationpath, const QString& address, const QString& fileName,
                   int timeoutMs = kDownloadTimeoutMs, qint64 maxBytes = kDownloadLimitBytes,
                   bool* tooLarge = nullptr);

// Extracts every entry of the archive whose own file name (the last part of its path)
// contains "csv" (ignoring case) into `targetDirectory`, under that file name and never into a
// folder of it, and gives targetDirectory + the file name of the last one extracted; "" when
// none came out or the archive does not exist. An entry whose name climbs out of the target
// directory ("../", "..\", an absolute path, a drive letter) is never written: it is skipped.
// The archive is closed and, with `deleteArchive`, deleted, also after an error. What went
// wrong (a damaged archive or entry, a skipped name) is added to `problems` when given.
QString UnpackZip(const QString& archivePath, const QString& targetDirectory, bool deleteArchive,
                  QStringList* problems = nullptr);

// The items joined by a carriage return, without a trailing one.
QString GenerateOutputMessageFromList(const QStringList& items);

} // namespace vornelda
