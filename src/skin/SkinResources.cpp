#include "skin/SkinResources.h"

#include <QFile>

#include "skin/JpegDecoder.h"
#include "skin/SkinResourcesCatalog.h"

ResourceNotFoundError::ResourceNotFoundError(QStringView name)
    : std::runtime_error("Resource " + name.toString().toStdString() + " not found"), name_(name.toString())
{ }

namespace {

QByteArray ReadStored(QStringView name, SkinResourceKind kind)
{
    const SkinResourceEntry* entry = FindSkinResource(name, kind);
    if (!entry)
        throw ResourceNotFoundError(name);
    QFile file(SkinResourcePath(*entry));
    if (!file.open(QIODevice::ReadOnly))
        throw ResourceNotFoundError(name);
    return file.readAll();
}

}  // namespace

QImage ReadResourceImage(QStringView name)
{
    return DecodeJpeg(ReadStored(name, SkinResourceKind::Picture));
}

QImage LoadLayoutImage(QStringView name)
{
    return DecodeJpeg(ReadStored(name, SkinResourceKind::LayoutPicture));
}

AnimatedPicture LoadLayoutAnimation(QStringView name)
{
    return DecodeGif(ReadStored(name, SkinResourceKind::LayoutAnimation));
}

QIcon LoadApplicationIcon()
{
    // A catalogue without the icon gives a window without one, not a crash.
    const SkinResourceEntry* entry = FindSkinResource(u"brikko", SkinResourceKind::ApplicationIcon);
    return entry ? QIcon(SkinResourcePath(*entry)) : QIcon();
}
