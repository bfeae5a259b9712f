// SPDX-License-Identifier: MIT
#include "RuntimeDir.h"

#include <QByteArray>
#include <QDir>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only a real folder of ours that nobody else may enter will do.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat st {
    };
    return lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()
        && (st.st_mode & 077) == 0;
}

} // namespace

const char *EnsureRuntimeDir()
{
    static QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    if (!folder.isEmpty())
        return folder.constData();

    const QByteArray temp = QDir::tempPath().toLocal8Bit();
    folder = temp + "/quorvel-runtime-" + QByteArray::number(getuid());
    if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        folder.clear();
    if (folder.isEmpty() || !isPrivateFolder(folder)) {
        // Someone else's, or not a folder: a fresh one of our own instead.
        QByteArray pattern = temp + "/quorvel-runtime-XXXXXX";
        folder = mkdtemp(pattern.data()) ? pattern : QByteArray();
    }
    if (!folder.isEmpty())
        qputenv("XDG_RUNTIME_DIR", folder);
    return folder.constData();
}
