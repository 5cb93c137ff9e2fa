#pragma once
// Loading the skin pictures compiled into the program. Names are looked up without regard to
// case, and nothing is cached: every call reads and decodes its picture again.
//
// Without a scale, the loaders pick the pictures for the screens (PictureScale): on a
// high-density screen the "@2x" twins, twice as large, with a device pixel ratio of 2, so that
// they take the same place in the layout as the ordinary pictures, which have a ratio of 1.

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringView>
#include <stdexcept>

#include "skin/GifDecoder.h"

// Raised for a name that is not among the resources; what() is "Resource <name> not found".
class ResourceNotFoundError : public std::runtime_error {
public:
    explicit ResourceNotFoundError(QStringView name);
    const QString& Name() const { return name_; }

private:
    QString name_;
};

// The named JPEG picture (message box, dialogs, tiles). Throws ResourceNotFoundError, or
// ImageDecodeError when the stored picture is damaged.
QImage ReadResourceImage(QStringView name);
QImage ReadResourceImage(QStringView name, int scale);

// A picture that goes with a window layout: "tlo", the start screens "startpol", "startang", "listaplansz", "edycjabrikka", the English
// overlays "menu", "package", "edycjaplanszy", "klocki", the drop-downs "menuplik", "menupomoc".
QImage LoadLayoutImage(QStringView name);
QImage LoadLayoutImage(QStringView name, int scale);

// An animation that goes with a window layout: "zapis", the save indicator.
AnimatedPicture LoadLayoutAnimation(QStringView name);
AnimatedPicture LoadLayoutAnimation(QStringView name, int scale);

QIcon LoadApplicationIcon();
