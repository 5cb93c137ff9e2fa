/*
 * Encodes skin pictures into files under a resources folder. Each public writer first goes through
 * Prepare, which rejects images whose device pixel ratio differs from the writer's scale. Prepare
 * then adds "@Nx" to the name for scales other than 1, creates the folder and prints the relative
 * path. JPEGs are encoded by libjpeg into memory and written by WriteFile, PNGs go through
 * QImage::save, and animations are quantised to one palette for all frames and then written frame
 * by frame with giflib. Failures reported by Qt or giflib become std::runtime_error through Fail.
 */
#include "SkinWriter.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>

namespace {

[[noreturn]] void Fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate keeps a longer older file from leaving its tail behind; a short write counts as a
    // failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail(QStringLiteral("cannot write %1").arg(path));
}

QByteArray EncodeJpeg(const QImage& source, int quality)
{
    // RGB888 packs each row as three bytes per pixel in R, G, B order, which matches
    // input_components 3 and JCS_RGB; any alpha is dropped.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);  // a broken encoder is a programming error: libjpeg exits
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates `buffer` and sets `size` when compression finishes; the bytes are copied
    // out and the buffer freed with std::free below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so it must follow the fields above. Quality is set
    // after it so the defaults do not overwrite it; TRUE forces baseline quantisation tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // No chroma subsampling: small text and one-pixel tile frames stay crisp and true in colour.
    for (int c = 0; c < 3; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes non-const row pointers, hence the cast; rows are fed one at a time until
        // next_scanline reaches the height.
        auto* row = const_cast<JSAMPLE*>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

struct GifCloser {
    // Used only when a Fail unwinds; on success the file is released and closed explicitly so its
    // error can be checked.
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

// One palette for all frames: giflib's median cut over every opaque pixel; index 255 is transparent.
struct QuantisedFrames {
    std::vector<GifColorType> palette;
    std::vector<GifByteType> indices;  // frame after frame
};

constexpr int TransparentIndex = 255;

// frames.front() needs at least one frame, and every frame must match the first in size, since all
// are read as width × height.
QuantisedFrames Quantise(const QList<QImage>& frames)
{
    const int width = frames.front().width();
    const int height = frames.front().height();
    // One entry per pixel of every frame: 120×90 pixels over 25 frames give 270000 per channel.
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(frames.size());
    std::vector<GifByteType> red(count), green(count), blue(count);
    size_t i = 0;
    for (const QImage& frame : frames)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x, ++i) {
                const QRgb pixel = frame.pixel(x, y);
                red[i] = static_cast<GifByteType>(qRed(pixel));
                green[i] = static_cast<GifByteType>(qGreen(pixel));
                blue[i] = static_cast<GifByteType>(qBlue(pixel));
            }
    QuantisedFrames result;
    result.palette.resize(256);
    result.indices.resize(count);
    // Asking for 255 colours keeps index 255 free for transparency. GifQuantizeBuffer takes this
    // count by pointer.
    int colours = 255;
    // All frames are passed as one image of height × frame-count rows, so a single palette serves
    // every frame.
    if (GifQuantizeBuffer(static_cast<unsigned>(width), static_cast<unsigned>(height * frames.size()), &colours, red.data(),
                          green.data(), blue.data(), result.indices.data(), result.palette.data())
        != GIF_OK)
        Fail(QStringLiteral("cannot quantise the animation"));
    // A second pass over the same pixel order marks only pixels with alpha exactly 0 as
    // transparent. A partly transparent pixel keeps its quantised colour.
    i = 0;
    for (const QImage& frame : frames)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x, ++i)
                if (qAlpha(frame.pixel(x, y)) == 0)
                    result.indices[i] = TransparentIndex;
    return result;
}

void Check(int status, GifFileType* gif, const char* step)
{
    // The message names the step and giflib's text for the error stored on the file handle.
    if (status != GIF_OK)
        Fail(QStringLiteral("GIF %1: %2").arg(QLatin1StringView(step), QString::fromUtf8(GifErrorString(gif->Error))));
}

}  // namespace

SkinWriter::SkinWriter(const QString& resourcesFolder, int scale) : root_(resourcesFolder), scale_(scale)
{ }

QString SkinWriter::Prepare(const QString& path, const QImage& image) const
{
    // The ratio is rounded before comparing, so a scale-2 image can never be written by a scale-1
    // writer or the reverse.
    if (qRound(image.devicePixelRatio()) != scale_)
        Fail(QStringLiteral("%1 is drawn at scale %2, the writer's is %3").arg(path).arg(image.devicePixelRatio()).arg(scale_));
    if (scale_ == 1)
        return Prepare(path);
    const QFileInfo info(path);
    const QString folder = info.path() == QStringLiteral(".") ? QString() : info.path() + u'/';
    return Prepare(folder + info.completeBaseName() + QStringLiteral("@%1x.").arg(scale_) + info.suffix());
}

QString SkinWriter::Prepare(const QString& path) const
{
    const QString full = root_.filePath(path);
    // mkpath creates any missing folders and succeeds when they already exist.
    if (!QDir().mkpath(QFileInfo(full).absolutePath()))
        Fail(QStringLiteral("cannot create the folder of %1").arg(full));
    std::printf("  %s\n", qPrintable(path));
    return full;
}

void SkinWriter::Jpeg(const QString& path, const QImage& image, int quality) const
{
    WriteFile(Prepare(path, image), EncodeJpeg(image, quality));
}

void SkinWriter::Png(const QString& path, const QImage& image) const
{
    const QString full = Prepare(path, image);
    if (!image.save(full, "PNG"))
        Fail(QStringLiteral("cannot write %1").arg(full));
}

void SkinWriter::Text(const QString& path, const QByteArray& text) const
{
    WriteFile(Prepare(path), text);
}

void SkinWriter::AnimatedGif(const QString& path, const QList<QImage>& frames, int delayMs) const
{
    // Only the first frame's scale is checked. Width and height are in device pixels, the size the
    // quantised indices use.
    const QString full = Prepare(path, frames.front());
    const int width = frames.front().width();
    const int height = frames.front().height();
    QuantisedFrames quantised = Quantise(frames);

    int error = 0;
    // The deleter closes the file if a later Fail throws partway through.
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpenFileName(QFile::encodeName(full).constData(), false, &error));
    if (!gif)
        Fail(QStringLiteral("cannot write %1: %2").arg(full, QString::fromUtf8(GifErrorString(error))));
    // true selects GIF89, the version that carries the graphics-control and application extensions
    // written below.
    EGifSetGifVersion(gif.get(), true);
    ColorMapObject* palette = GifMakeMapObject(256, quantised.palette.data());
    // The background colour index is the transparent one; 8 is the colour resolution for a
    // 256-entry map.
    const int described = EGifPutScreenDesc(gif.get(), width, height, 8, TransparentIndex, palette);
    GifFreeMapObject(palette);
    Check(described, gif.get(), "screen");

    // NETSCAPE2.0 block: repeat for ever.
    static const GifByteType loopForever[3] = {1, 0, 0};
    Check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE), gif.get(), "loop");
    Check(EGifPutExtensionBlock(gif.get(), 11, "NETSCAPE2.0"), gif.get(), "loop");
    // Sub-block id 1 followed by a loop count of 0 in little-endian order, which means loop
    // forever.
    Check(EGifPutExtensionBlock(gif.get(), 3, loopForever), gif.get(), "loop");
    Check(EGifPutExtensionTrailer(gif.get()), gif.get(), "loop");

    const size_t frameSize = static_cast<size_t>(width) * static_cast<size_t>(height);
    for (qsizetype f = 0; f < frames.size(); ++f) {
        // Each frame is whole and is cleared after it is shown, so its transparent pixels never
        // show the frame before.
        GraphicsControlBlock control{DISPOSE_BACKGROUND, false, (delayMs + 5) / 10, TransparentIndex};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        Check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension), gif.get(),
              "frame control");
        // Each frame covers the whole screen from (0, 0), is not interlaced and uses the global
        // palette (no local map).
        Check(EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr), gif.get(), "frame");
        // Frame f's indices start at f × width × height, the order Quantise filled them in.
        GifByteType* pixels = quantised.indices.data() + frameSize * static_cast<size_t>(f);
        for (int y = 0; y < height; ++y)
            Check(EGifPutLine(gif.get(), pixels + static_cast<size_t>(y) * static_cast<size_t>(width), width), gif.get(),
                  "frame line");
    }
    // Releasing first keeps the deleter from closing the file a second time, so the close result
    // can be checked here.
    GifFileType* finished = gif.release();
    if (EGifCloseFile(finished, &error) != GIF_OK)
        Fail(QStringLiteral("cannot finish %1: %2").arg(full, QString::fromUtf8(GifErrorString(error))));
}
