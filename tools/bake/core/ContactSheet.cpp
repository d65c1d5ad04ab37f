/*
 * Filters pictures by pattern and draws the chosen ones onto one labelled sheet. The pictures are
 * drawn first, since the layout needs their sizes; the layout then gives each cell its box and the
 * sheet its size, and only then can the final canvas be made and filled.
 */
#include "tools/bake/core/ContactSheet.h"

#include <fnmatch.h>

#include <cmath>

#include "tools/bake/core/Parallel.h"
#include "tools/bake/core/Strings.h"

namespace bake {
namespace {

constexpr int kGap = 8;
constexpr int kLabelSize = 11;
constexpr int kLabelHeight = 16;

struct Cell {
    Image image;
    std::string label;
    Box box;  ///< Of the zoomed picture; the label stands below it.
};

bool matches(const Picture& picture, const std::string& pattern) {
    // With a star at both ends the pattern may match anywhere in the text, and may hold wildcards
    // of its own. Without flags a star also matches slashes, so a pattern can span folders of the
    // source path.
    const std::string anywhere = "*" + pattern + "*";
    return std::ranges::any_of(
        std::initializer_list<std::string>{picture.name, picture.sheet, picture.where.file},
        [&](const std::string& text) { return fnmatch(anywhere.c_str(), text.c_str(), 0) == 0; });
}

// The measuring canvas and the final one must both get this font, or the labels would not have the
// widths that the layout allowed for.
void useLabelFont(cairo_t* context) {
    cairo_select_font_face(context, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, kLabelSize);
}

/// Places the cells in rows, and returns the box of the whole sheet.
Box arrange(std::vector<Cell>& cells, const ContactSheetLayout& layout) {
    // Serves only to measure text, so its size does not matter.
    const Canvas ruler(1, 1);
    useLabelFont(ruler.context());
    Box sheet;
    int x = kGap, y = kGap;
    for (Cell& cell : cells) {
        cairo_text_extents_t label;
        cairo_text_extents(ruler.context(), cell.label.c_str(), &label);
        const int width = int(std::ceil(cell.image.width * layout.zoom));
        const int height = int(std::ceil(cell.image.height * layout.zoom));
        // A label wider than its picture widens the step, so that it does not run into the next
        // label.
        const int advance = std::max(width, int(label.x_advance)) + kGap;
        // With a layout 100 wide and cells 40 wide and 30 high, a step is 48: the first cell
        // stands at x 8, the second would reach 56 + 48 = 104 and so starts a row at y 8 + 30 + 16
        // + 8 = 62. A cell that is first in its row stays there however wide it is.
        if (x > kGap && x + advance > layout.width) {
            x = kGap;
            y = sheet.height;
        }
        cell.box = {x, y, width, height};
        x += advance;
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, y + height + kLabelHeight + kGap);
    }
    return sheet;
}

void drawCell(Canvas& canvas, const Cell& cell, double zoom) {
    cairo_t* context = canvas.context();
    // A lighter ground shows the picture's bounds and its dark outlines.
    cairo_set_source_rgb(context, 0.22, 0.24, 0.29);
    cairo_rectangle(context, cell.box.x, cell.box.y, cell.box.width, cell.box.height);
    cairo_fill(context);

    // The zoom must end before the label is drawn, or the text would be scaled and moved too.
    cairo_save(context);
    cairo_translate(context, cell.box.x, cell.box.y);
    cairo_scale(context, zoom, zoom);
    canvas.paint(cell.image, 0, 0);
    cairo_restore(context);

    cairo_set_source_rgb(context, 0.85, 0.84, 0.76);
    // The text's baseline, 13 below the picture, which leaves 3 of the label's height for
    // descenders.
    cairo_move_to(context, cell.box.x, cell.box.y + cell.box.height + kLabelSize + 2);
    cairo_show_text(context, cell.label.c_str());
}

}  // namespace

std::vector<Picture> selectPictures(const std::vector<Picture>& pictures,
                                    const std::vector<std::string>& patterns) {
    std::vector<Picture> selected;
    std::ranges::copy_if(pictures, std::back_inserter(selected), [&](const Picture& picture) {
        return patterns.empty() || std::ranges::any_of(patterns, [&](const std::string& pattern) {
                   return matches(picture, pattern);
               });
    });
    return selected;
}

Image drawContactSheet(const std::vector<Picture>& pictures, const ContactSheetLayout& layout,
                       ErrorLog& errors) {
    if (pictures.empty()) {
        throw std::runtime_error("no picture matches");
    }
    std::vector<Cell> cells(pictures.size());
    // Each task writes to its own element of a vector that is already full size, so the cells need
    // no lock.
    inParallel(cells.size(), [&](size_t index) {
        cells[index].label = replaceAll(pictures[index].name, ".png", "");
        // A picture that throws leaves its cell with an empty image, but its label is set by then
        // and still appears.
        errors.attempt([&] { cells[index].image = pictures[index].draw(); });
    });

    const Box sheet = arrange(cells, layout);
    Canvas canvas(sheet.width, sheet.height);
    cairo_set_source_rgb(canvas.context(), 0.10, 0.11, 0.14);
    cairo_paint(canvas.context());
    useLabelFont(canvas.context());
    for (const Cell& cell : cells) {
        drawCell(canvas, cell, layout.zoom);
    }
    return canvas.toImage();
}

}  // namespace bake
