#pragma once
// Writing the pictures: JPEG through libjpeg-turbo, the animation through giflib, PNG for the
// icon and the help pictures. Every writer throws std::runtime_error when it cannot write.

#include <QDir>
#include <QImage>
#include <QList>
#include <QString>

class SkinWriter {
public:
    explicit SkinWriter(const QString& resourcesFolder);

    // Paths are relative to the resources folder ("skin/but18.jpg").
    void Jpeg(const QString& path, const QImage& image, int quality = 93) const;
    void Png(const QString& path, const QImage& image) const;
    // Frames in Format_ARGB32: fully transparent pixels become the transparent colour, the rest
    // share one quantised palette. Every frame stays `delayMs` (rounded to centiseconds); loops forever.
    void AnimatedGif(const QString& path, const QList<QImage>& frames, int delayMs) const;
    void Text(const QString& path, const QByteArray& text) const;

private:
    QString Prepare(const QString& path) const;
    QDir root_;
};
