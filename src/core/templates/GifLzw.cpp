#include "GifLzw.h"

#include <algorithm>
#include <cstring>

namespace orvel {

namespace {

constexpr int kMaxCode = 4095;
constexpr int kLookahead = 48;
// Look-ahead parsing tries this many strings shorter than the longest, and
// follows the next string this far at most: enough to see which reaches
// further, at a bounded cost.
constexpr size_t kShorterTries = 8;
constexpr size_t kReach = 16;

// The string table: code * 256 + index -> the longer string's code, 0 when
// absent (no string of more than one index ever has code 0).
class StringTable {
public:
    StringTable() : FNext(size_t(kMaxCode + 1) * 256, 0) {}
    uint16_t find(int code, int index) const { return FNext[size_t(code) * 256 + size_t(index)]; }
    void add(int code, int index, int longer) {
        FNext[size_t(code) * 256 + size_t(index)] = uint16_t(longer);
        FUsed.push_back(uint32_t(code) * 256 + uint32_t(index));
    }
    void clear() {
        for (uint32_t slot : FUsed)
            FNext[slot] = 0;
        FUsed.clear();
    }

private:
    std::vector<uint16_t> FNext;
    std::vector<uint32_t> FUsed;
};

class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : FOut(out) {}
    void put(int code, int bits) {
        FBuffer |= uint32_t(code) << FCount;
        FCount += bits;
        while (FCount >= 8) {
            FOut.push_back(uint8_t(FBuffer));
            FBuffer >>= 8;
            FCount -= 8;
        }
    }
    void flush() {
        if (FCount > 0) FOut.push_back(uint8_t(FBuffer));
        FBuffer = 0;
        FCount = 0;
    }

private:
    std::vector<uint8_t>& FOut;
    uint32_t FBuffer = 0;
    int FCount = 0;
};

class Coder {
public:
    Coder(const std::vector<uint8_t>& pixels, const std::vector<uint8_t>& free, int freeIndex, int limit,
          TGifFreeChoice choice)
        : FPixels(pixels), FFree(free), FFreeIndex(freeIndex), FLimit(limit), FChoice(choice) {}

    // The two ways pixel i may be drawn; the second equals the first when it
    // has no choice. A free pixel whose own index is beyond the code size has
    // only the free index.
    bool isFree(size_t i) const { return !FFree.empty() && FFree[i] && FFreeIndex < FLimit; }
    int first(size_t i) const {
        if (!isFree(i)) return FPixels[i];
        return FPixels[i] < FLimit && FChoice != gfcAllFree ? FPixels[i] : FFreeIndex;
    }
    int second(size_t i) const { return isFree(i) && FChoice != gfcAllOwn ? FFreeIndex : first(i); }
    // Whether the second way wins a tie.
    bool preferSecond() const { return FChoice == gfcLongestPreferFree; }

    // How many more pixels from i the string `code` can swallow, choosing greedily.
    int runLength(const StringTable& table, int code, size_t i) const {
        int length = 0;
        for (; i < FPixels.size() && length < kLookahead; ++i, ++length) {
            const int a = table.find(code, first(i));
            const int b = second(i) == first(i) ? 0 : table.find(code, second(i));
            if (!a && !b) break;
            code = a ? a : b;
        }
        return length;
    }

    // The index at pixel i that continues `code` the furthest; -1 when neither does.
    int extend(const StringTable& table, int code, size_t i, int& longer) const {
        const int a = table.find(code, first(i));
        const int b = second(i) == first(i) ? 0 : table.find(code, second(i));
        if (a && b) {
            const int runA = runLength(table, a, i + 1), runB = runLength(table, b, i + 1);
            const bool takeB = runB > runA || (runB == runA && preferSecond());
            longer = takeB ? b : a;
            return takeB ? second(i) : first(i);
        }
        longer = a ? a : b;
        return a ? first(i) : b ? second(i) : -1;
    }

    // The index that starts a new string at pixel i.
    int start(const StringTable& table, size_t i) const {
        if (second(i) == first(i)) return first(i);
        const int runFirst = runLength(table, first(i), i + 1),
                  runSecond = runLength(table, second(i), i + 1);
        return runSecond > runFirst || (runSecond == runFirst && preferSecond()) ? second(i) : first(i);
    }

private:
    const std::vector<uint8_t>& FPixels;
    const std::vector<uint8_t>& FFree;
    int FFreeIndex;
    int FLimit;
    TGifFreeChoice FChoice;
};

} // namespace

int GifMinCodeSize(int highest) {
    int bits = 2;
    while (bits < 8 && highest >= (1 << bits))
        ++bits;
    return bits;
}

std::vector<uint8_t> GifLzwEncode(const std::vector<uint8_t>& pixels, const std::vector<uint8_t>& free,
                                  int freeIndex, int minCodeSize, TGifFreeChoice choice, TGifParse parse) {
    std::vector<uint8_t> out;
    BitWriter bits(out);
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    int codeSize = minCodeSize + 1;
    int lastCode = endCode; // the highest code handed out
    // The table is large; one per thread is kept and emptied after use.
    thread_local StringTable table;
    table.clear();
    // Following runs settles every free pixel before coding starts.
    std::vector<uint8_t> settled;
    if (choice == gfcFollowRun && !free.empty()) {
        settled = pixels;
        for (size_t i = 0; i < settled.size(); ++i)
            if (free[i] && (i == 0 || settled[i - 1] != pixels[i] || pixels[i] >= clearCode))
                settled[i] = uint8_t(freeIndex);
    }
    const bool isSettled = !settled.empty();
    const std::vector<uint8_t> noneFree;
    const Coder coder(isSettled ? settled : pixels, isSettled ? noneFree : free, freeIndex, clearCode,
                      choice);

    bits.put(clearCode, codeSize);
    // How many pixels from i on the string beginning with `index` covers, at
    // most `most`; `code` gets the string's code.
    auto follow = [&](size_t i, int index, size_t most, int& code) {
        code = index;
        size_t length = 1;
        for (size_t at = i + 1; at < pixels.size() && length < most; ++at, ++length) {
            int longer = 0;
            if (coder.extend(table, code, at, longer) < 0) break;
            code = longer;
        }
        return length;
    };
    size_t i = 0;
    int index = pixels.empty() ? 0 : coder.start(table, 0);
    while (i < pixels.size()) {
        int code = 0, unused = 0;
        const size_t longest = follow(i, index, pixels.size(), code);
        if (parse == gpLookahead && i + longest < pixels.size()) {
            // The length that, with the string after it, covers the most pixels;
            // the longest one wins ties.
            size_t take = longest;
            size_t best = longest + follow(i + longest, coder.start(table, i + longest), kReach, unused);
            for (size_t length = longest - 1; length >= 1 && length + kShorterTries >= longest; --length) {
                if (length + kReach <= best) break; // cannot reach further
                const size_t reach = length + follow(i + length, coder.start(table, i + length), kReach, unused);
                if (reach > best) best = reach, take = length;
            }
            if (take < longest) follow(i, index, take, code);
            i += take;
        } else {
            i += longest;
        }
        bits.put(code, codeSize);
        if (i >= pixels.size()) break;
        index = coder.start(table, i);
        // Decoders add an entry for every code after the first, even one the
        // table already holds (a shorter string was taken); it keeps the
        // entry it had.
        ++lastCode;
        if (!table.find(code, index)) table.add(code, index, lastCode);
        // Decoders widen their codes once the table reaches the current width.
        if (lastCode >= (1 << codeSize) && codeSize < 12) ++codeSize;
        if (lastCode == kMaxCode) {
            bits.put(clearCode, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            lastCode = endCode;
        }
    }
    bits.put(endCode, codeSize);
    bits.flush();
    return out;
}

} // namespace orvel
