/*
 * Loads a skin picture by finding its name in the catalogue for its kind, reading the file stored
 * for the scale, decoding it and giving the image that scale as its device pixel ratio. The
 * overloads without a scale use PictureScale(). An unknown name or an unreadable file raises
 * ResourceNotFoundError, and damaged data raises the decoder's ImageDecodeError.
 */
#include "skin/SkinResources.h"

#include <QFile>

#include "skin/JpegDecoder.h"
#include "skin/PictureScale.h"
#include "skin/SkinResourcesCatalog.h"

// The name is kept both in what() and as a QString for Name().
ResourceNotFoundError::ResourceNotFoundError(QStringView name)
    : std::runtime_error("Resource " + name.toString().toStdString() + " not found"), name_(name.toString())
{ }

namespace {

QByteArray ReadStored(QStringView name, SkinResourceKind kind, int scale)
{
    const SkinResourceEntry* entry = FindSkinResource(name, kind);
    if (!entry)
        throw ResourceNotFoundError(name);
    // The path depends on the scale, so an entry whose file at that scale cannot be opened raises
    // ResourceNotFoundError too.
    QFile file(SkinResourcePath(*entry, scale));
    if (!file.open(QIODevice::ReadOnly))
        throw ResourceNotFoundError(name);
    return file.readAll();
}

QImage AtScale(QImage picture, int scale)
{
    // At ratio 2 a picture 200 pixels wide takes 100 layout pixels when QPainter draws it.
    picture.setDevicePixelRatio(scale);
    return picture;
}

}  // namespace

QImage ReadResourceImage(QStringView name)
{
    return ReadResourceImage(name, PictureScale());
}

QImage ReadResourceImage(QStringView name, int scale)
{
    return AtScale(DecodeJpeg(ReadStored(name, SkinResourceKind::Picture, scale)), scale);
}

QImage LoadLayoutImage(QStringView name)
{
    return LoadLayoutImage(name, PictureScale());
}

QImage LoadLayoutImage(QStringView name, int scale)
{
    return AtScale(DecodeJpeg(ReadStored(name, SkinResourceKind::LayoutPicture, scale)), scale);
}

AnimatedPicture LoadLayoutAnimation(QStringView name)
{
    return LoadLayoutAnimation(name, PictureScale());
}

AnimatedPicture LoadLayoutAnimation(QStringView name, int scale)
{
    AnimatedPicture animation = DecodeGif(ReadStored(name, SkinResourceKind::LayoutAnimation, scale));
    // Each frame needs the ratio set, because DecodeGif makes its frames at a ratio of 1.
    for (QImage& frame : animation.frames)
        frame.setDevicePixelRatio(scale);
    return animation;
}

QIcon LoadApplicationIcon()
{
    // A catalogue without the icon gives a window without one, not a crash.
    const SkinResourceEntry* entry = FindSkinResource(u"brikko", SkinResourceKind::ApplicationIcon);
    // On a high-density screen QIcon adds the "@2x" twin beside the file by itself.
    return entry ? QIcon(SkinResourcePath(*entry)) : QIcon();
}
