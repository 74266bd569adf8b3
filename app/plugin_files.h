// SPDX-FileCopyrightText: 2026 ハカリドン制作室
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace app {

// The folders Qt looks for plugins in: its own and those of QT_PLUGIN_PATH.
QStringList pluginFolders();

// At start Qt maps every file of the plugin kinds it needs (all the platforms, the input
// methods) to read its metadata, and loads only the one or two it chooses; has those looks
// read only the pages of each file they touch, not the whole file (pictures::mapSparsely).
// The plugins Qt loads are read as before. Called before the application object.
void readPluginMetadataSparsely();

} // namespace app
