/*
 * Decodes PNG and JPEG data held in memory into a buffer the caller provides, as tightly packed
 * rows of 3 or 4 bytes per pixel, top row first. The decoder picks the format from the leading
 * bytes when it is not given, then hands over to one function per library. Both follow the same
 * order: check the signature, set a jump target for the library's fatal errors, read the header,
 * compare the picture's size with the capacity, and only then write rows. After a failure the
 * description stays reset and the error text is set, but the buffer may already hold some rows.
 */
#include "backends/common/ImageDecoders.h"

#include <png.h>
#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace Zem {

namespace {

// ---- PNG ----------------------------------------------------------------------------

struct PngSource {
    // A read cursor over bytes it does not own; pos never passes size.
    const unsigned char* data;
    std::size_t size;
    std::size_t pos;
};

// Keeps the text of a fatal error across the jump back into decodePng. A fixed array needs no
// destructor, so the jump skips no clean-up.
struct PngErrorState {
    char message[200];
};

// Subtracting first avoids the overflow that pos + length could have. png_error does not return,
// so the copy runs only when enough bytes remain.
void pngRead(png_structp png, png_bytep out, png_size_t length) {
    PngSource* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (src->size - src->pos < length) png_error(png, "unexpected end of data");
    std::memcpy(out, src->data + src->pos, length);
    src->pos += length;
}

// libpng requires that an error handler never return. The message is copied first, as the jump
// abandons the frames below setjmp.
void pngError(png_structp png, png_const_charp msg) {
    PngErrorState* st = static_cast<PngErrorState*>(png_get_error_ptr(png));
    std::snprintf(st->message, sizeof st->message, "%s", msg ? msg : "png error");
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// The whole file is in memory: a chunk that claims more bytes than follow it is corrupt.
// libpng would otherwise allocate what some chunks (sPLT among them) claim before reading.
bool pngChunksFit(const unsigned char* data, std::size_t size) {
    // Chunks start after the 8-byte signature. Each has 4 bytes of length, 4 of type, the data and
    // 4 of checksum, so 12 bytes surround the data. A header chunk with 13 data bytes at 8 puts
    // the next one at 8 + 12 + 13 = 33.
    std::size_t pos = 8;
    while (pos + 12 <= size) {
        std::size_t length = (std::size_t(data[pos]) << 24) | (std::size_t(data[pos + 1]) << 16) |
                             (std::size_t(data[pos + 2]) << 8) | std::size_t(data[pos + 3]);
        // The loop condition guarantees pos + 12 <= size, so the subtraction cannot wrap.
        if (length > size - pos - 12) return false;
        if (std::memcmp(data + pos + 4, "IEND", 4) == 0) return true;
        pos += 12 + length;
    }
    return false;  // no IEND: truncated
}

bool decodePng(const unsigned char* data, std::size_t size, unsigned char* dest, std::size_t capacity,
               ImageDesc& desc, std::string& error) {
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    if (!pngChunksFit(data, size)) {
        error = "truncated or corrupt PNG chunks";
        return false;
    }
    PngErrorState st{};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &st, pngError, pngWarning);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    PngSource src{data, size, 0};
    // Nothing that owns memory may be live across the setjmp: a longjmp would leave it in an
    // indeterminate state. Rows are read straight into the destination.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = st.message;
        return false;
    }
    png_set_read_fn(png, &src, pngRead);
    // A broken chunk length must not turn into a huge allocation: no chunk of a picture
    // that fits the 16 MiB block needs more, and no side is longer than 16384 pixels.
    png_set_chunk_malloc_max(png, 16u << 20);
    png_set_user_limits(png, 16384, 16384);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    // A tRNS chunk gives transparency to a picture whose colour type has no alpha channel, so it
    // also selects four bytes per pixel.
    bool alpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);

    // Together these requests reduce the accepted layouts to 8-bit RGB or RGBA. A 2-bit grey
    // sample of 1 expands to 85 and then becomes 85, 85, 85. They must be made before
    // png_read_update_info, which applies them to the row size reported below.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Returns 7 for an interlaced picture and 1 otherwise.
    int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    int bpp = alpha ? 4 : 3;
    // Rows are placed w * bpp bytes apart, so a row of any other length would run into its
    // neighbour. A 100-pixel RGBA row must report 400.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * bpp) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = "unsupported PNG layout";
        return false;
    }
    if (static_cast<unsigned long long>(w) * h * bpp > capacity) {
        png_destroy_read_struct(&png, &info, nullptr);
        error = "image too large";
        return false;
    }
    // Interlaced images: each pass refines the rows read by the previous one.
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < h; ++y) png_read_row(png, dest + static_cast<std::size_t>(y) * w * bpp, nullptr);
    // Reads the chunks after the pixels up to IEND; an error there still jumps back and fails the
    // decode.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);

    // Premultiplies colour by alpha. Adding 1 lets a shift stand in for a division by 255: alpha
    // 255 keeps a colour unchanged, alpha 0 clears it, and 200 at alpha 128 gives (200 * 129) >> 8
    // = 100.
    if (alpha) {
        std::size_t n = static_cast<std::size_t>(w) * h;
        for (std::size_t i = 0; i < n; ++i) {
            unsigned char* p = dest + i * 4;
            unsigned a = p[3] + 1u;
            p[0] = static_cast<unsigned char>((p[0] * a) >> 8);
            p[1] = static_cast<unsigned char>((p[1] * a) >> 8);
            p[2] = static_cast<unsigned char>((p[2] * a) >> 8);
        }
    }
    desc.width = static_cast<int>(w);
    desc.height = static_cast<int>(h);
    desc.bytesPerPixel = bpp;
    return true;
}

// ---- JPEG ---------------------------------------------------------------------------

struct JpegError {
    // Must stay the first member: jpegErrorExit casts the library's pointer to mgr back to the
    // whole JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's default handler would end the process. This one formats the message while cinfo is
// still intact, then jumps to decodeJpeg.
void jpegErrorExit(j_common_ptr cinfo) {
    JpegError* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Replaces the default, which prints to stderr; warnings are still counted in num_warnings.
void jpegOutputMessage(j_common_ptr) {}

bool decodeJpeg(const unsigned char* data, std::size_t size, unsigned char* dest, std::size_t capacity,
                ImageDesc& desc, std::string& error) {
    if (size < 3 || data[0] != 0xFF || data[1] != 0xD8) {
        error = "not a JPEG file";
        return false;
    }
    jpeg_decompress_struct cinfo;
    JpegError err;
    // Zeroed so that the error branch can destroy cinfo even if creation fails early.
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.output_message = jpegOutputMessage;
    err.message[0] = 0;
    // Set before the first library call that can fail, since error_exit jumps here.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        error = err.message;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    // Checked before decompression starts: a progressive picture gets a whole-image buffer
    // of the size its header claims.
    if (static_cast<unsigned long long>(cinfo.image_width) * cinfo.image_height * 3 > capacity) {
        jpeg_destroy_decompress(&cinfo);
        error = "image too large";
        return false;
    }
    // mem exists only after jpeg_create_decompress, and the limit must be in place before
    // decompression starts and allocates its working buffers. The value is 96 MiB.
    cinfo.mem->max_memory_to_use = 96L << 20;
    // jpeg_read_header chooses a default output colour space, so the override has to follow it.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    unsigned w = cinfo.output_width, h = cinfo.output_height;
    if (cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        error = "unsupported JPEG colour space";
        return false;
    }
    // Repeated with the output size, which is the one the rows are written with.
    if (static_cast<unsigned long long>(w) * h * 3 > capacity) {
        jpeg_destroy_decompress(&cinfo);
        error = "image too large";
        return false;
    }
    // A truncated stream makes libjpeg warn and pad with grey; treat it as corrupt.
    while (cinfo.output_scanline < h) {
        // output_scanline advances with each row read, so it serves as both loop counter and row
        // index.
        JSAMPROW row = dest + static_cast<std::size_t>(cinfo.output_scanline) * w * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    bool truncated = cinfo.err->num_warnings > 0;
    // Finishing reads on to the end of the image and can raise warnings of its own, hence the
    // second look at the count.
    if (!truncated) jpeg_finish_decompress(&cinfo);
    truncated = truncated || cinfo.err->num_warnings > 0;
    jpeg_destroy_decompress(&cinfo);
    if (truncated) {
        error = "corrupt or truncated JPEG data";
        return false;
    }
    desc.width = static_cast<int>(w);
    desc.height = static_cast<int>(h);
    desc.bytesPerPixel = 3;
    return true;
}

}  // namespace

bool LibImageDecoder::decode(const unsigned char* data, std::size_t size, ImageFormat format, unsigned char* dest,
                             std::size_t capacity, ImageDesc& desc, std::string& error) {
    desc = ImageDesc{};
    if (!data || size == 0) {
        error = "no data";
        return false;
    }
    // Only an unknown format is detected from the data; a stated one is still checked against its
    // signature by the decoder it selects.
    if (format == ImageFormat::Unknown) {
        if (size >= 8 && png_sig_cmp(data, 0, 8) == 0)
            format = ImageFormat::Png;
        else if (size >= 2 && data[0] == 0xFF && data[1] == 0xD8)
            format = ImageFormat::Jpeg;
        else {
            error = "unknown image format";
            return false;
        }
    }
    // Filled apart from desc, so a failed decode leaves the caller's description reset.
    ImageDesc out;
    bool ok = format == ImageFormat::Png ? decodePng(data, size, dest, capacity, out, error)
                                         : decodeJpeg(data, size, dest, capacity, out, error);
    if (ok) desc = out;
    return ok;
}

IImageDecoder* defaultImageDecoder() {
    // Created on the first call and shared afterwards; callers must not delete it.
    static LibImageDecoder decoder;
    return &decoder;
}

}  // namespace Zem
