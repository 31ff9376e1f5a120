#pragma once

// Picture loading of the main window and the chooser's styling.

#include <QString>
#include <QStringList>

struct AppContext;

namespace pictures {

// Loads, once at start-up, every picture of the main window whose file exists, and tells once the
// picture files that are there but cannot be read.
void LoadCargarImagenes(AppContext &ctx);

// The picture files (.jpg and .gif) of the program's picture tree, the report's page pictures
// aside, that are there but cannot be read (empty, without permission, not a picture), each as a
// sentence naming it by its path in the program folder, in the order of the paths.
QStringList unreadablePictures(const QString &programFolder);
// The notice that tells them; empty for none.
QString unreadablePicturesNotice(const QStringList &told);

// The chooser window's load: its colours, fonts, borders and pictures, before its layout pass.
void Form3_Load(AppContext &ctx);
// Its second half: the installation-room pages, the chooser's pictures, the background painting.
void F3_Load2(AppContext &ctx);
// The chooser's pictures from the picture tree, each only when its file is there and readable.
void F3_CargarImagenes(AppContext &ctx);

} // namespace pictures
