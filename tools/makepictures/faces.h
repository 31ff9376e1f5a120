#pragma once

// Faces of the solution-type buttons: the type's code, a section of its layers and a short
// caption, in three looks.

#include "description.h"

#include <QImage>

class QPainter;

namespace makepictures {

enum class FaceLook { Plain, Selected, Disabled }; // pi, do, di

QImage drawFace(const FaceSpec &face, FaceLook look);

// The section of a face's layers drawn into a box (also used by the pictures behind the
// buttons and by the help pages).
void drawFaceSection(QPainter &p, const QRectF &box, const FaceSpec &face, bool greyed);

} // namespace makepictures
