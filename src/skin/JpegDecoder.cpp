#include "skin/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

#include "skin/ImageDecodeError.h"

namespace {

// Pictures larger than this are refused before any pixel memory is taken.
constexpr JDIMENSION MaxSide = 8192;

// libjpeg reports errors by calling error_exit, which must not return; the default one ends
// the process. Ours jumps back into DecodeInto with the message kept.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jumpBack;
    char message[JMSG_LENGTH_MAX];
};

void KeepMessageAndJump(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jumpBack, 1);
}

// Warnings (level -1) are how libjpeg reports corrupt or missing data, a truncated file among
// them; it would go on and fill the rest with grey. Treat them as errors. Trace messages
// (level >= 0) are ignored.
void FailOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        KeepMessageAndJump(info);
}

// Everything that must survive a longjmp lives here, outside DecodeInto's own frame.
struct JpegJob {
    jpeg_decompress_struct info{};
    JpegErrorManager errors{};
    QImage image;
};

constexpr J_COLOR_SPACE Rgb32ColourSpace()
{
    // Format_RGB32 is 0xffRRGGBB in native byte order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    return JCS_EXT_BGRX;
#else
    return JCS_EXT_XRGB;
#endif
}

// Only trivially destructible locals in this function: a longjmp may leave it at any call.
bool DecodeInto(JpegJob& job, const unsigned char* data, unsigned long size)
{
    job.info.err = jpeg_std_error(&job.errors.base);
    job.errors.base.error_exit = KeepMessageAndJump;
    job.errors.base.emit_message = FailOnWarning;
    if (setjmp(job.errors.jumpBack)) {
        jpeg_destroy_decompress(&job.info);
        return false;
    }
    jpeg_create_decompress(&job.info);
    jpeg_mem_src(&job.info, data, size);
    jpeg_read_header(&job.info, TRUE);
    if (job.info.image_width > MaxSide || job.info.image_height > MaxSide) {
        std::snprintf(job.errors.message, sizeof job.errors.message, "picture of %ux%u is too large",
                      static_cast<unsigned>(job.info.image_width), static_cast<unsigned>(job.info.image_height));
        jpeg_destroy_decompress(&job.info);
        return false;
    }
    job.info.out_color_space = Rgb32ColourSpace();
    jpeg_start_decompress(&job.info);
    job.image = QImage(static_cast<int>(job.info.output_width), static_cast<int>(job.info.output_height), QImage::Format_RGB32);
    if (job.image.isNull()) {
        std::snprintf(job.errors.message, sizeof job.errors.message, "out of memory");
        jpeg_destroy_decompress(&job.info);
        return false;
    }
    while (job.info.output_scanline < job.info.output_height) {
        JSAMPROW row = job.image.scanLine(static_cast<int>(job.info.output_scanline));
        jpeg_read_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_decompress(&job.info);
    jpeg_destroy_decompress(&job.info);
    return true;
}

}  // namespace

QImage DecodeJpeg(QByteArrayView data)
{
    if (data.isEmpty())
        throw ImageDecodeError("JPEG picture is empty");
    JpegJob job;
    if (!DecodeInto(job, reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size())))
        throw ImageDecodeError(std::string("JPEG picture cannot be decoded: ") + job.errors.message);
    return job.image;
}
