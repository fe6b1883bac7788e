/*
 * Decodes PNG and SVG bytes into one pixel layout, reads single pixels back, and writes pictures
 * as PNG. Decode throws on input it cannot use, whereas SavePng logs and returns false.
 */
#include "Engine/Render/Picture.h"

#include "Engine/Resources/Asset.h"
#include "Engine/Scene/Log.h"

#include <SDL_image.h>

#include <memory>

namespace Engine {
namespace {

constexpr int kPixelBytes = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Picture Picture::Decode(std::string_view bytes, int fitWidth, int fitHeight) {
    // The stream reads `bytes` in place without a copy. The PNG and SVG loaders leave it open, so
    // its deleter closes it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromConstMem(bytes.data(), int(bytes.size())),
                                                                    SDL_RWclose);
    Surface decoded(nullptr, SDL_FreeSurface);
    // A file that was cut short is told by its end: the PNG reader would print a complaint of its own, and the SVG
    // reader would draw as much as it was given.
    if (source && IMG_isPNG(source.get()) && bytes.rfind("IEND") != std::string_view::npos)
        decoded.reset(IMG_LoadPNG_RW(source.get()));
    else if (source && IMG_isSVG(source.get()) && bytes.rfind("</svg>") != std::string_view::npos)
        decoded.reset(IMG_LoadSizedSVG_RW(source.get(), fitWidth, fitHeight));

    // Whatever format the loader chose becomes r, g, b, a in byte order. A failed load passes null
    // on to the throw below.
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba || rgba->w == 0 || rgba->h == 0)
        throw ContentError("expected a whole PNG or SVG picture");

    Picture picture{rgba->w, rgba->h};
    // Row by row, since a surface's pitch may be longer than its width times 4.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
        picture.pixels.insert(picture.pixels.end(), row, row + std::ptrdiff_t(rgba->w) * kPixelBytes);
    }
    return picture;
}

// Row 0 is the top, so y is turned over: at width 10 and height 4, (0, 0) starts at byte (3 * 10 +
// 0) * 4 = 120. Callers must keep x within the row, as `at` throws only beyond the whole buffer.
Color Picture::At(int x, int y) const {
    const auto part = [&](int i) {
        return float(pixels.at(std::size_t(((height - 1 - y) * width + x) * kPixelBytes + i))) / 255;
    };
    return {part(0), part(1), part(2), part(3)};
}

bool Picture::SavePng(const std::string& file) const {
    // The surface borrows the pixels and saving only reads them, hence the const_cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             8 * kPixelBytes, width * kPixelBytes,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0)
        return true;
    Log::Error("Cannot write ", file, ": ", SDL_GetError());
    return false;
}

} // namespace Engine
