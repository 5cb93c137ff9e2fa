#pragma once
// Writing the pictures: JPEG through libjpeg-turbo, the animation through giflib, PNG for the
// icon and the help pictures. Every writer throws std::runtime_error when it cannot write.
//
// A writer has a scale: 1 writes the pictures under their own names, 2 writes their twins for
// high-density screens, named as Qt names them ("but18@2x.jpg" beside "but18.jpg"), each
// exactly twice as wide and as high. A picture drawn at another scale than the writer's is
// refused, so no group can leave a blown-up or shrunken twin behind.

#include <QDir>
#include <QImage>
#include <QList>
#include <QString>

class SkinWriter {
public:
    SkinWriter(const QString& resourcesFolder, int scale);

    int Scale() const { return scale_; }

    // Paths are relative to the resources folder ("skin/but18.jpg").
    void Jpeg(const QString& path, const QImage& image, int quality = 93) const;
    void Png(const QString& path, const QImage& image) const;
    // Frames in Format_ARGB32 at the writer's scale: fully transparent pixels become the transparent colour, the rest
    // share one quantised palette. Every frame stays `delayMs` (rounded to centiseconds); loops forever.
    void AnimatedGif(const QString& path, const QList<QImage>& frames, int delayMs) const;
    void Text(const QString& path, const QByteArray& text) const;

private:
    QString Prepare(const QString& path) const;
    QString Prepare(const QString& path, const QImage& image) const;
    QDir root_;
    int scale_;
};
