// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#include "plugin_files.h"

#include "assets/sparse_file_mapping.h"

#include <QFile>
#include <QLibraryInfo>
#include <QtGlobal>

#include <dirent.h>

#include <string>

namespace app {
namespace {

// The names in a folder, none when it cannot be read. Plain readdir: std::filesystem costs
// four times as much for the 40 or so files of Qt's plugin folders.
template <typename Visit> void forEachName(const std::string& folder, Visit visit)
{
    DIR* const listing = opendir(folder.c_str());
    if (!listing)
        return;
    while (const dirent* entry = readdir(listing))
        if (entry->d_name[0] != '.')
            visit(folder + '/' + entry->d_name, entry->d_type);
    closedir(listing);
}

} // namespace

QStringList pluginFolders()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    folders += qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts);
    return folders;
}

void readPluginMetadataSparsely()
{
    for (const QString& folder : pluginFolders())
        forEachName(QFile::encodeName(folder).toStdString(),
                    [](const std::string& kind, unsigned char type) {
                        if (type == DT_DIR || type == DT_UNKNOWN || type == DT_LNK)
                            forEachName(kind, [](const std::string& file, unsigned char) {
                                pictures::mapSparsely(file.c_str());
                            });
                    });
}

} // namespace app
