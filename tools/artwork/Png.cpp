/*
 * Writes a canvas through libpng's row-by-row interface and reads one through its simplified
 * interface. Both hand the canvas's pixel memory straight to libpng, so a pixel must stay four
 * bytes in the order red, green, blue, alpha, with no padding between pixels or rows.
 */
#include "Png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

}  // namespace

bool writePng(const std::string& path, const Canvas& canvas) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // On an error libpng jumps back here with a nonzero result. The jump point must be set before
    // the calls below, or an error in them would end the program.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width),
                 static_cast<png_uint_32>(canvas.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int row = 0; row < canvas.height; ++row) {
        const Rgba* line = &canvas.pixels[static_cast<size_t>(row) * canvas.width];
        png_write_row(png, reinterpret_cast<png_const_bytep>(line));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::optional<Canvas> readPng(const std::string& path) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return std::nullopt;
    }
    // Must be set between the two read calls: the first fills in the file's own format, and the
    // second converts to the one found here.
    image.format = PNG_FORMAT_RGBA;
    Canvas canvas(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 tells libpng that the rows are packed without gaps.
    if (png_image_finish_read(&image, nullptr, canvas.pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return canvas;
}
