/*
 * Lays out word-wrapped text and draws it through the platform's text calls. layout fills each
 * line with words while it still fits the box, and placeLine turns the finished line into
 * positioned pieces in a TTextLayout. A callback then gets the index of that line's first piece.
 * The public wrapping functions differ only in that callback: nothing for measuring, a plain draw,
 * or a draw with an outline.
 */
#include "gui/textlayout.h"

#include <vector>

#include "platform/graphics.h"
#include "util/strings.h"

namespace {
enum TAlign { kLeft, kRight, kCenter, kJustify };

TAlign alignOf(const std::string& a) {
    std::string u = upper(a);
    if (u == "RIGHT") return kRight;
    if (u == "CENTER") return kCenter;
    if (u == "JUSTIFY") return kJustify;
    return kLeft;
}

// Words of a text: each runs up to the next single blank, so two blanks in a
// row give an empty word (which keeps the doubled blank inside its line).
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string cur;
    // The appended blank makes the last word get pushed too, so "a  b" gives "a", an empty word
    // and "b".
    for (char c : text + " ") {
        if (c == ' ') {
            words.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return words;
}

int width(const plat::PFont& f, const std::string& s) { return plat::textWidth(f, s); }

void placeLine(TTextLayout& out, const plat::PFont& f, const std::string& raw, int x, int y, int boxW, TAlign a,
               int& alignUsed) {
    // Trimming removes the blanks that empty words leave at the line's ends.
    std::string line = trim(raw);
    alignUsed = a;
    switch (a) {
    case kLeft:
        out.pieces.push_back({line, x, y});
        return;
    case kRight:
        out.pieces.push_back({line, x + boxW - width(f, line), y});
        return;
    case kCenter: {
        int tw = width(f, line);
        // The box is halved as a float but the text width by integer division: boxW 200 and tw 51
        // give x + 100 - 25 = x + 75.
        out.pieces.push_back({line, static_cast<int>(x + boxW / 2.0f - static_cast<float>(tw / 2)), y});
        return;
    }
    case kJustify: {
        std::vector<std::string> words;
        for (const auto& w : split(line, " "))
            if (!w.empty()) words.push_back(w);
        if (words.empty()) return;
        int s = 0;
        for (const auto& w : words) s += width(f, w);
        // The spare width is shared between the gaps: boxW 200 with word widths 40, 50 and 30
        // gives s 120 and gap 40, so the words start at x, x + 80 and x + 170 and the last ends at
        // x + 200. A single word sits at x because j is 0.
        float gap = words.size() == 1 ? 8.0f : static_cast<float>(boxW - s) / static_cast<float>(words.size() - 1);
        std::string before;
        for (size_t j = 0; j < words.size(); ++j) {
            out.pieces.push_back({words[j], static_cast<int>(x + width(f, before) + gap * j), y});
            before += words[j];
        }
        return;
    }
    }
}

// Lays the text out; `onLine` sees each line's pieces and its alignment.
template <class F>
TTextLayout layout(const std::string& text, int x, int y, int boxW, TAlign a, const plat::PFont& font, float gap,
                   F onLine) {
    TTextLayout out;
    const int lineH = plat::textHeight(font, "A");
    const float step = gap + static_cast<float>(lineH);
    std::string line;
    int n = 0;
    auto emit = [&](TAlign al) {
        size_t first = out.pieces.size();
        int used = al;
        int ly = static_cast<int>(static_cast<float>(y) + static_cast<float>(n) * step);
        placeLine(out, font, line, x, ly, boxW, al, used);
        onLine(out, first, static_cast<TAlign>(used));
    };
    for (const auto& word : wordsOf(text)) {
        // The fit test always counts a joining blank, even before a line's first word. A word that
        // does not fit closes the current line and starts the next one.
        if (width(font, line + " " + word) <= boxW) {
            line = line.empty() ? word : line + " " + word;
        } else {
            emit(a);
            line = word;
            ++n;
        }
    }
    // The last line is placed after the loop, and justified text leaves it left-aligned.
    emit(a == kJustify ? kLeft : a);
    out.lines = n + 1;
    float lastY = static_cast<float>(y) + static_cast<float>(n) * step;
    // Height runs from y to the bottom of the last line: three lines with a line height of 20 and
    // a gap of 4 give 2 * 24 + 20 = 68.
    out.height = static_cast<int>(lastY + static_cast<float>(lineH) - static_cast<float>(y));
    return out;
}

void drawPieces(const TTextLayout& l, size_t first, const plat::PFont& f, int dx, int dy) {
    // Starting at first draws only the line just placed, not the earlier ones.
    for (size_t i = first; i < l.pieces.size(); ++i)
        plat::drawText(f, l.pieces[i].text, static_cast<float>(l.pieces[i].x + dx), static_cast<float>(l.pieces[i].y + dy));
}
}  // namespace

TTextLayout layoutWrappedText(const std::string& text, int x, int y, int width, const std::string& alignment,
                              const plat::PFont& font, float gap) {
    plat::PFont f = font ? font : plat::currentFont();
    return layout(text, x, y, width, alignOf(alignment), f, gap, [](TTextLayout&, size_t, TAlign) {});
}

int drawWrappedText(const std::string& text, int x, int y, int width, const std::string& alignment, float,
                    const plat::PFont& font, float gap) {
    // A font that is passed is set and stays current after the call.
    if (font) plat::setFont(font);
    plat::PFont f = plat::currentFont();
    return layout(text, x, y, width, alignOf(alignment), f, gap,
                  [&](TTextLayout& l, size_t first, TAlign) { drawPieces(l, first, f, 0, 0); })
        .height;
}

int drawWrappedTextOutlined(const std::string& text, int x, int y, int width, const std::string& alignment, float,
                            const plat::PFont& font, float gap) {
    if (font) plat::setFont(font);
    plat::PFont f = plat::currentFont();
    return layout(text, x, y, width, alignOf(alignment), f, gap,
                  [&](TTextLayout& l, size_t first, TAlign a) {
                      // Because layout passes the last justified line as left, that line is
                      // outlined as well.
                      if (a == kLeft || a == kCenter) {
                          plat::setColor(0, 0, 0);
                          for (int dx : {-1, 1})
                              for (int dy : {-1, 1}) drawPieces(l, first, f, dx, dy);
                          plat::setColor(255, 255, 255);
                      }
                      drawPieces(l, first, f, 0, 0);
                  })
        .height;
}

void drawOutlinedText(const std::string& text, int x, int y, const TOptRGB& outline, const TOptRGB& colour,
                      const std::string& alignment) {
    TAlign a = alignOf(alignment);
    int dx = x;
    // x becomes the left edge: right-aligned text ends at x, and centred text is split around it.
    if (a == kRight) dx = x - plat::textWidth(text);
    else if (a == kCenter) dx = x - plat::textWidth(text) / 2;
    if (outline) plat::setColor(outline->r, outline->g, outline->b);
    else plat::setColor(0, 0, 0);
    for (int ox : {-1, 1})
        for (int oy : {-1, 1}) plat::drawText(text, static_cast<float>(dx + ox), static_cast<float>(y + oy));
    if (colour) plat::setColor(colour->r, colour->g, colour->b);
    else plat::setColor(255, 255, 255);
    plat::drawText(text, static_cast<float>(dx), static_cast<float>(y));
}

std::string drawTextTail(const std::string& text, int x, int y, int maxWidth) {
    const size_t n = utf8Length(text);
    // Tails are tried from the longest, dropping one more leading character each time, so the
    // first one that fits is the longest. Even a text that fits whole gets the ".." prefix. An
    // empty string comes back, with nothing drawn, when no tail fits.
    for (size_t i = 0; i < n; ++i) {
        std::string candidate = ".." + utf8Sub(text, i);
        if (plat::textWidth(candidate) <= maxWidth) {
            plat::drawText(candidate, static_cast<float>(x), static_cast<float>(y));
            return candidate;
        }
    }
    return "";
}
