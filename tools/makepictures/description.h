#pragma once

// The readable descriptions under data/pictures and data/help.

#include "art/section.h"

#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace makepictures {

// A description that cannot be read: the file and line, and what is wrong.
struct DescriptionError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};
[[noreturn]] void fail(const QString &file, int line, const QString &what);

// One solution-type face (data/pictures/faces.txt).
struct FaceSpec
{
    QString folder;  // "fachadas"
    QString number;  // "01", "01-1"
    QSize size;
    QString code;    // "FC01"
    QStringList caption; // one or two lines
    QString drawing; // across, ground, down, slope, stand, bands
    std::vector<art::Layer> layers;
    std::vector<bool> banded; // per layer: stands on elastic bands
    std::vector<art::Layer> second; // a wide face's second section (the inverted roof), or none
};
std::vector<FaceSpec> readFaces(const QString &path);

// A block of "key = value" lines under a "[name]" header; a key may repeat.
struct Block
{
    QString name;
    QString file;
    int line = 0;
    QMap<QString, QStringList> values;

    bool has(const QString &key) const { return values.contains(key); }
    QString value(const QString &key, const QString &fallback = {}) const;
    QStringList all(const QString &key) const { return values.value(key); }
    QString required(const QString &key) const;
    QSize size() const; // "size = 800x522"
};
std::vector<Block> readBlocks(const QString &path);

QSize parseSize(const QString &text, const QString &file, int line);
// "perforado 115; lana 40 b; ..." into layers (and the banded flags when asked).
std::vector<art::Layer> parseLayers(const QString &text, const QString &file, int line,
                                    std::vector<bool> *banded = nullptr);

} // namespace makepictures
