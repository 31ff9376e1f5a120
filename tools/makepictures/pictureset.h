#pragma once

// What the generator writes and from which descriptions.

#include "description.h"

#include <QString>
#include <QStringList>

namespace makepictures {

struct Sources
{
    explicit Sources(const QString &dataDir); // reads and checks every description

    QString dataDir;
    std::vector<FaceSpec> faces;   // data/pictures/faces.txt
    std::vector<Block> pictures;   // data/pictures/pictures.txt
    std::vector<Block> design;     // data/pictures/design.txt
    QString helpDir;               // data/help
};

// Names under the program folder that `tree` writes ("Imagenes/bot/fachadas/pi/01.jpg", ...).
QStringList treeNames(const Sources &sources);

bool writeTree(const Sources &sources, const QString &programDir, QString *error);
bool writeDesign(const Sources &sources, const QString &outputCpp, QString *error);
bool writeIcons(const Sources &sources, const QString &outputDir, QString *error);

} // namespace makepictures
