/*
 * Decodes a GIF held in memory with giflib. DGifOpen reads through ReadFromMemory, and DGifSlurp
 * loads every frame. Each frame is then painted in order onto one canvas the size of the logical
 * screen, a copy is kept as that frame's picture, and the frame's disposal mode prepares the
 * canvas for the next one. The size and frame limits and a missing colour table end the decode
 * through Fail with ImageDecodeError, and the GifHandle closes the file on every way out.
 */
#include "skin/GifDecoder.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <gif_lib.h>

#include "skin/ImageDecodeError.h"

namespace {

// The side is checked before DGifSlurp and the frame count after it, so an absurd screen size
// never reaches the slurp or the canvas.
constexpr int MaxSide = 8192;
constexpr int MaxFrames = 10000;

struct MemoryReader {
    const GifByteType* data;
    qsizetype size;
    qsizetype position;
};

int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int wanted)
{
    auto* reader = static_cast<MemoryReader*>(gif->UserData);
    // Gives at most what remains: asking for 10 with 4 left copies 4, and at the end it copies 0
    // and returns 0.
    const auto count = std::min<qsizetype>(wanted, reader->size - reader->position);
    std::memcpy(buffer, reader->data + reader->position, static_cast<size_t>(count));
    reader->position += count;
    return static_cast<int>(count);
}

struct GifCloser {
    // No error out-parameter: a failure to close is not reported.
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

[[noreturn]] void Fail(const std::string& what)
{
    throw ImageDecodeError("GIF picture cannot be decoded: " + what);
}

GraphicsControlBlock ControlBlockOf(GifFileType* gif, int frame)
{
    // These defaults stay unless the call fills them in: no transparency, no delay, unspecified
    // disposal.
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    DGifSavedExtensionToGCB(gif, frame, &control);
    return control;
}

// The NETSCAPE2.0 application block, stored with the first frame, holds the repeat count.
int LoopCountOf(const GifFileType* gif)
{
    const SavedImage& first = gif->SavedImages[0];
    // Stops one short of the count so that the block after the application block can be read.
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = first.ExtensionBlocks[i];
        const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11
            && std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && data.Function == CONTINUE_EXT_FUNC_CODE && data.ByteCount >= 3
            && data.Bytes[0] == 1)
            return data.Bytes[1] | (data.Bytes[2] << 8);
    }
    // -1 when no such pair is found.
    return -1;
}

// Paints one frame's raster onto the canvas, clipped to it; the transparent index leaves the
// canvas as it was.
void PaintFrame(QImage& canvas, const SavedImage& frame, const ColorMapObject& colours, int transparent)
{
    const GifImageDesc& place = frame.ImageDesc;
    for (int row = 0; row < place.Height; ++row) {
        const int y = place.Top + row;
        // A frame may lie partly off the logical screen; rows and columns outside it are skipped,
        // not wrapped.
        if (y < 0 || y >= canvas.height())
            continue;
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        // The raster is row-major, with place.Width index bytes to a row.
        const GifByteType* indices = frame.RasterBits + static_cast<qsizetype>(row) * place.Width;
        for (int column = 0; column < place.Width; ++column) {
            const int x = place.Left + column;
            const int index = indices[column];
            // Indices past the colour table are skipped like the transparent one, so they leave
            // the canvas pixel as it was.
            if (x < 0 || x >= canvas.width() || index == transparent || index >= colours.ColorCount)
                continue;
            const GifColorType& c = colours.Colors[index];
            line[x] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
}

QRect AreaOf(const SavedImage& frame)
{
    const GifImageDesc& place = frame.ImageDesc;
    return {place.Left, place.Top, place.Width, place.Height};
}

}  // namespace

AnimatedPicture DecodeGif(QByteArrayView data)
{
    MemoryReader reader{reinterpret_cast<const GifByteType*>(data.data()), data.size(), 0};
    int error = 0;
    GifHandle gif(DGifOpen(&reader, ReadFromMemory, &error));
    if (!gif)
        Fail(GifErrorString(error));
    if (gif->SWidth <= 0 || gif->SHeight <= 0 || gif->SWidth > MaxSide || gif->SHeight > MaxSide)
        Fail("implausible picture size");
    if (DGifSlurp(gif.get()) != GIF_OK)
        Fail(GifErrorString(gif->Error));
    if (gif->ImageCount < 1 || gif->ImageCount > MaxFrames)
        Fail("no frames or too many frames");

    AnimatedPicture picture;
    picture.loopCount = LoopCountOf(gif.get());
    // Starts fully transparent, so areas no frame has painted stay see-through.
    QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& frame = gif->SavedImages[i];
        // The frame's own colour table comes first, then the global one.
        const ColorMapObject* colours = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        if (!colours || !frame.RasterBits)
            Fail("frame " + std::to_string(i) + " has no colour table");
        const GraphicsControlBlock control = ControlBlockOf(gif.get(), i);
        // The canvas is saved only for DISPOSE_PREVIOUS, the one mode that restores it.
        const QImage before = control.DisposalMode == DISPOSE_PREVIOUS ? canvas.copy() : QImage();
        PaintFrame(canvas, frame, *colours, control.TransparentColor);
        // Copied after painting but before disposal: disposal changes only what the next frame is
        // drawn on.
        picture.frames.append(canvas.copy());
        // A delay of 5 centiseconds becomes 50 ms.
        picture.delaysMs.append(control.DelayTime * 10);
        if (control.DisposalMode == DISPOSE_BACKGROUND) {
            // Clipped to the canvas so the fill stays inside the image; QRgb(0) is fully
            // transparent.
            const QRect area = AreaOf(frame).intersected(canvas.rect());
            for (int y = area.top(); y <= area.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(canvas.scanLine(y)) + area.left(), area.width(), QRgb(0));
        } else if (control.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = before;
        }
    }
    return picture;
}
