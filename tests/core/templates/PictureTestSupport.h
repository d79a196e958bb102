#pragma once

// Small pictures written as letter grids, and GIF helpers shared by the
// picture, GIF writer and frame composer tests.
#include "base/Bitmap.h"
#include "templates/GIFFrameExtractor.h"
#include "templates/GifWriter.h"

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace orvel::test {

inline const std::map<char, TColor>& Letters() {
    static const std::map<char, TColor> letters = {
        {'W', clWhite},          {'N', clNearWhite},    {'K', clBlack},          {'R', RGB(255, 0, 0)},
        {'G', RGB(0, 255, 0)},   {'B', RGB(0, 0, 255)}, {'Y', RGB(255, 255, 0)}, {'C', RGB(0, 255, 255)},
        {'M', RGB(255, 0, 255)}, {'S', RGB(1, 2, 3)}, // S: a start colour no test picture uses
    };
    return letters;
}

inline Bitmap Picture(const std::vector<std::string>& rows) {
    Bitmap bitmap(int(rows.front().size()), int(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            bitmap.setPixel(int(x), int(y), Letters().at(rows[y][x]));
    return bitmap;
}

// Rows of letters; '?' for a colour without a letter.
inline std::vector<std::string> Rows(const Bitmap& bitmap) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.width(); ++x) {
            char letter = '?';
            for (const auto& [l, c] : Letters())
                if (SameColor(c, bitmap.pixel(x, y))) letter = l;
            row += letter;
        }
        rows.push_back(row);
    }
    return rows;
}

inline QByteArray Encoded(const TGifDocument& gif) {
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(WriteGif(gif, bytes, &error)) << error.toStdString();
    return bytes;
}

inline TGifDocument Decoded(const QByteArray& bytes) {
    TGifDocument gif;
    QString error;
    EXPECT_TRUE(ReadGif(bytes, gif, {}, &error)) << error.toStdString();
    return gif;
}

// Every frame a viewer shows, on a display that starts as `start`.
inline std::vector<Bitmap> Composed(const TGifDocument& gif, TColor start) {
    std::vector<Bitmap> frames;
    EXPECT_TRUE(ComposeGifFrames(gif, start, [&frames](int, const Bitmap& display) {
        frames.push_back(display);
        return true;
    }));
    return frames;
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace orvel::test
