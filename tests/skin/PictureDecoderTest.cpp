// The JPEG and GIF decoders: damaged data is an error (never a crash or a half picture), and
// animations come out frame by frame as a viewer composes them.

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

#include <gif_lib.h>

#include "skin/GifDecoder.h"
#include "skin/ImageDecodeError.h"
#include "skin/JpegDecoder.h"
#include "skin/SkinResources.h"
#include "skin/SkinResourcesCatalog.h"

namespace {

// Reads the raw bytes of a stored skin resource. If opening fails, the test records a failure and
// the result is an empty array.
QByteArray Stored(const char* name, SkinResourceKind kind)
{
    QFile file(SkinResourcePath(*FindSkinResource(QString::fromLatin1(name), kind)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// ---- a GIF written in memory with giflib, to check how frames are composed

int AppendToByteArray(GifFileType* gif, const GifByteType* data, int length)
{
    // giflib's output callback. UserData is the QByteArray given to EGifOpen, and returning length
    // reports that every byte was taken.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// One frame: its rectangle on the screen, row-major palette indices, the giflib disposal mode, a
// delay in hundredths of a second, and a transparent index or NO_TRANSPARENT_COLOR.
struct TestFrame {
    int left, top, width, height;
    std::vector<GifByteType> pixels;
    int disposal;
    int delayCs;
    int transparent;
};

// Writes a GIF89 file with a four-colour global palette: 0 black, 1 red, 2 blue, 3 green. Each
// frame's graphics control block goes just before its image descriptor. No loop block is written,
// so the decoder should report that the picture plays once.
QByteArray WriteGif(int width, int height, const std::vector<TestFrame>& frames)
{
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendToByteArray, &error);
    EXPECT_NE(gif, nullptr);
    EGifSetGifVersion(gif, true);
    GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 0, 255}, {0, 255, 0}};
    ColorMapObject* palette = GifMakeMapObject(4, colours);
    EGifPutScreenDesc(gif, width, height, 2, 0, palette);
    // The palette can be freed straight after the screen descriptor, because giflib keeps its own
    // copy.
    GifFreeMapObject(palette);
    for (const TestFrame& frame : frames) {
        GraphicsControlBlock control{frame.disposal, false, frame.delayCs, frame.transparent};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, false, nullptr);
        // A copy is taken because EGifPutLine takes a non-const pointer.
        std::vector<GifByteType> pixels = frame.pixels;
        for (int y = 0; y < frame.height; ++y)
            EGifPutLine(gif, pixels.data() + y * frame.width, frame.width);
    }
    EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK);
    return bytes;
}

const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Green = qRgb(0, 255, 0);

}  // namespace

// A stored picture must decode at its stored size into a 32-bit RGB image.
TEST(JpegDecoder, DecodesAStoredPicture)
{
    const QImage image = DecodeJpeg(Stored("oknowarning", SkinResourceKind::Picture));
    EXPECT_EQ(image.size(), QSize(350, 150));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
}

// Covers empty data, text that is not a JPEG, a damaged start marker, 38 header bytes set to 0xFF,
// and the file cut in the header, in the scan, or just before the final two bytes.
TEST(JpegDecoder, DamagedPicturesAreErrors)
{
    const QByteArray whole = Stored("but18", SkinResourceKind::Picture);
    QByteArray wrongStart = whole;
    wrongStart[1] = 'X';
    QByteArray noisyHeader = whole;
    for (int i = 2; i < 40; ++i)
        noisyHeader[i] = static_cast<char>(0xff);
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"empty", {}},
        {"not a JPEG", QByteArray("GIF89a plainly not a JPEG picture")},
        {"no start marker", wrongStart},
        {"damaged header", noisyHeader},
        {"cut in the header", whole.left(20)},
        {"cut in the scan", whole.left(whole.size() / 2)},
        {"end marker missing", whole.left(whole.size() - 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(DecodeJpeg(c.data), ImageDecodeError);
    }
    // And the decoder is still sound afterwards.
    EXPECT_EQ(DecodeJpeg(whole).size(), QSize(216, 18));
}

// A loop count of 0 means the animation repeats for ever. The checks on frames 0 and 6 and on the
// corner pixel show that it animates and keeps transparency.
TEST(GifDecoder, SaveIndicatorIs25LoopingFramesOf60Ms)
{
    const AnimatedPicture indicator = LoadLayoutAnimation(u"zapis");
    ASSERT_EQ(indicator.frames.size(), 25);
    ASSERT_EQ(indicator.delaysMs.size(), 25);
    EXPECT_EQ(indicator.loopCount, 0) << "loops for ever";
    for (qsizetype i = 0; i < 25; ++i) {
        EXPECT_EQ(indicator.frames[i].size(), QSize(60, 45));
        EXPECT_EQ(indicator.delaysMs[i], 60);
    }
    EXPECT_NE(indicator.frames[0], indicator.frames[6]) << "it moves";
    EXPECT_EQ(qAlpha(indicator.frames[3].pixel(0, 0)), 0) << "the page shows around it";
}

// Frame 0 paints all 16 pixels red. Frame 1 covers (1,1) to (2,2) with indices 3,2,2,2, and 3 is
// transparent, so (1,1) keeps the red while (2,2) turns blue. Its background disposal clears that
// 2x2 area before frame 2, which adds only green at (3,3). The delays convert from 10, 20 and 5
// hundredths of a second to 100, 200 and 50 ms.
TEST(GifDecoder, FramesAreComposedWithTransparencyAndDisposal)
{
    const QByteArray gif = WriteGif(4, 4,
                                    {{0, 0, 4, 4, std::vector<GifByteType>(16, 1), DISPOSE_DO_NOT, 10, NO_TRANSPARENT_COLOR},
                                     {1, 1, 2, 2, {3, 2, 2, 2}, DISPOSE_BACKGROUND, 20, 3},
                                     {3, 3, 1, 1, {3}, DISPOSE_DO_NOT, 5, NO_TRANSPARENT_COLOR}});
    const AnimatedPicture picture = DecodeGif(gif);
    ASSERT_EQ(picture.frames.size(), 3);
    EXPECT_EQ(picture.delaysMs, (QList<int>{100, 200, 50}));
    EXPECT_EQ(picture.loopCount, -1) << "no loop block: plays once";
    EXPECT_EQ(picture.frames[0].pixel(1, 1), Red);
    EXPECT_EQ(picture.frames[1].pixel(1, 1), Red) << "transparent pixel shows the frame before";
    EXPECT_EQ(picture.frames[1].pixel(2, 2), Blue);
    EXPECT_EQ(picture.frames[1].pixel(0, 0), Red);
    EXPECT_EQ(qAlpha(picture.frames[2].pixel(2, 2)), 0) << "frame 2 cleared its area after it was shown";
    EXPECT_EQ(picture.frames[2].pixel(0, 0), Red);
    EXPECT_EQ(picture.frames[2].pixel(3, 3), Green);
}

// Covers no data, text, only the 13 bytes of header and screen descriptor, half of the file, and
// the file missing its last 10 bytes. Each must throw ImageDecodeError.
TEST(GifDecoder, DamagedPicturesAreErrors)
{
    const QByteArray whole = Stored("zapis", SkinResourceKind::LayoutAnimation);
    for (const QByteArray& data : {QByteArray(), QByteArray("not a GIF at all"), whole.left(13), whole.left(whole.size() / 2),
                                   whole.left(whole.size() - 10)}) {
        SCOPED_TRACE(data.size());
        EXPECT_THROW(DecodeGif(data), ImageDecodeError);
    }
}
