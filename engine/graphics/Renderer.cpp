#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/files/Image.h"

namespace engine {
namespace {

/// Well within what 16-bit indexes reach.
constexpr std::size_t kQuadsPerBatch = 4096;
constexpr std::size_t kCornersPerQuad = 4;
constexpr std::array<GLushort, 6> kQuadIndexes{0, 1, 2, 2, 1, 3};

/// Without a graphics card, filtering doubles a pixel's cost. From this area on, a picture that
/// lies exactly on the pixels is worth a draw call of its own in which it is only copied.
constexpr float kLeastCopiedArea = 128 * 128;

/// A still part is copied once it has looked the same for so many frames in a row: while it
/// changes, drawing its picture as well would only add to the frame.
constexpr int kSteadyFrames = 2;

enum Attribute : GLuint { kPosition, kTexel, kColour };

/// Folds a value into a look, a byte at a time.
void mixInto(std::uint64_t& look, std::uint64_t value) {
    constexpr std::uint64_t kPrime = 1099511628211U;
    constexpr int kByte = 8;
    for (int shift = 0; shift < 64; shift += kByte) {
        look = (look ^ ((value >> shift) & 0xFFU)) * kPrime;
    }
}

void mixInto(std::uint64_t& look, float value) {
    mixInto(look, std::uint64_t{std::bit_cast<std::uint32_t>(value)});
}

void mixInto(std::uint64_t& look, Vec2 value) {
    mixInto(look, value.x);
    mixInto(look, value.y);
}

void mixInto(std::uint64_t& look, const Rect& value) {
    mixInto(look, value.origin());
    mixInto(look, value.size());
}

constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 colour;
    uniform vec2 designSize;
    varying vec2 fragmentTexel;
    varying vec4 fragmentColour;
    void main() {
        gl_Position = vec4(position / designSize * 2.0 - 1.0, 0.0, 1.0);
        fragmentTexel = texel;
        fragmentColour = colour;
    })";

constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 fragmentTexel;
    varying vec4 fragmentColour;
    void main() {
        gl_FragColor = texture2D(picture, fragmentTexel) * fragmentColour;
    })";

void attachShader(GLuint program, GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColour, "colour");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        fault("the sprite shader does not build: is an OpenGL ES 2 context current?");
    }
    return program;
}

GLuint buildIndexBuffer() {
    std::vector<GLushort> indexes;
    indexes.reserve(kQuadsPerBatch * kQuadIndexes.size());
    for (std::size_t quad = 0; quad < kQuadsPerBatch; ++quad) {
        for (const GLushort corner : kQuadIndexes) {
            indexes.push_back(quad * kCornersPerQuad + corner);
        }
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indexes).size_bytes()),
                 indexes.data(), GL_STATIC_DRAW);
    return buffer;
}

void describeAttribute(Attribute attribute, GLint count, GLenum type, std::size_t stride,
                       std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer.
    const auto* pointer = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(attribute, count, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE,
                          static_cast<GLsizei>(stride), pointer);
}

/// With premultiplied colours, an alpha of 0 adds light and covers nothing. Additive and normal
/// pictures therefore share one blend function, and one batch.
std::array<std::uint8_t, 4> vertexColour(const Paint& paint) {
    const auto faded = [&paint](int channel) -> std::uint8_t {
        return channel * paint.opacity / kOpaque;
    };
    return {faded(paint.colour.r), faded(paint.colour.g), faded(paint.colour.b),
            faded(paint.additive ? 0 : kOpaque)};
}

std::array<Vec2, 4> uprightTexels(const Rect& texels) {
    const float bottom = texels.y + texels.height;
    return {Vec2{texels.x, bottom}, Vec2{texels.right(), bottom}, Vec2{texels.x, texels.y},
            Vec2{texels.right(), texels.y}};
}

/// Where a point of a picture lies in its texture.
Vec2 texelOf(const Frame& frame, Vec2 point) {
    const Vec2 inside = point - frame.trimmed.origin();
    return frame.textureOrigin + (frame.rotated ? Vec2{inside.y, inside.x}
                                                : Vec2{inside.x, frame.trimmed.height - inside.y});
}

/// The smallest upright rectangle around both; an empty one counts for nothing.
Rect around(const Rect& a, const Rect& b) {
    if (a.isEmpty()) {
        return b;
    }
    if (b.isEmpty()) {
        return a;
    }
    const Vec2 low = glm::min(a.origin(), b.origin());
    const Vec2 high = glm::max(a.origin() + a.size(), b.origin() + b.size());
    return Rect::at(low, high - low);
}

bool isUpright(const Transform& transform) {
    return transform[0][1] == 0 && transform[1][0] == 0;
}

bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.top() <= outer.top();
}

}  // namespace

Renderer::Renderer() {
    buildObjects();
    Image white(1, 1);
    std::ranges::fill(white.bytes, kOpaque);
    white_ = make<Texture>(1, 1, PixelFormat::RGBA8888);
    white_->write(0, 0, white);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glUseProgram(0);
    glDeleteProgram(program_);
}

void Renderer::remake() {
    buildObjects();
}

void Renderer::buildObjects() {
    program_ = buildProgram();
    indexBuffer_ = buildIndexBuffer();
    glGenBuffers(1, &vertexBuffer_);
}

void Renderer::readyShaders(const Rect& viewport, Vec2 designSize) {
    // Each format as it is drawn most: whole screens copied, large backgrounds filtered, sheets
    // and glyphs blended. Pictures are seldom a power of two wide, which some drivers treat apart;
    // the glyph atlas is.
    struct Kind {
        PixelFormat format;
        int side;
        bool copied;
        bool blended;
    };
    constexpr Kind kKinds[] = {{PixelFormat::RGBA8888, 129, true, false},
                               {PixelFormat::RGB565, 129, false, false},
                               {PixelFormat::RGBA4444, 129, false, true},
                               {PixelFormat::LA88, 128, false, true}};
    beginFrame(viewport, designSize);
    for (const Kind& kind : kKinds) {
        const auto texture = make<Texture>(kind.side, kind.side, kind.format);
        const Rect whole = Rect::at({0, 0}, Vec2(static_cast<float>(kind.side)));
        // A copy lies on the pixels and is large; anything else is filtered.
        const Rect target = kind.copied ? Rect::at({0, 0}, whole.size() / pixelsPerPoint())
                                        : Rect::at({0.5F, 0.5F}, {1, 1});
        drawTexels(texture, whole, target, Transform{1},
                   {{}, kind.blended ? kOpaque / 2 : kOpaque});
    }
    endFrame();
}

bool Renderer::isInCurrentContext() const {
    // A new context knows none of these names, unless someone else has made all three kinds.
    return glIsProgram(program_) == GL_TRUE && glIsBuffer(indexBuffer_) == GL_TRUE &&
           glIsTexture(white_->handle()) == GL_TRUE;
}

void Renderer::beginFrame(const Rect& viewport, Vec2 designSize) {
    viewport_ = viewport;
    designSize_ = designSize;
    clips_.assign(1, Rect::at({0, 0}, designSize));
    still_.reset();
    stillsToDraw_.clear();
    drawCalls_ = 0;
    drawnBox_ = {};

    // The context belongs to the host, so nothing is assumed of its state.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
               static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "designSize"), designSize.x, designSize.y);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    describeAttribute(kPosition, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    describeAttribute(kTexel, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texel));
    describeAttribute(kColour, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, colour));
    letDeletedTexturesGo();
}

void Renderer::letDeletedTexturesGo() {
    // The software rasteriser was seen to keep the memory of a deleted texture that it last drew
    // into a target until it drew a texture into one again: 8 MB at a switch of screens, here.
    // When it lets go depends on its threads, so the bench's peak memory is what shows it.
    if (Texture::deletionCount() == deletionsSeen_) {
        return;
    }
    if (!releasingTarget_) {
        releasingTarget_ = make<RenderTarget>(1, 1);
    }
    const Rect pixel = Rect::at({0, 0}, {1, 1});
    beginTarget(*releasingTarget_);
    drawTexels(white_, pixel, pixel, Transform{1}, {});
    endTarget();
    drawCalls_ = 0;  // not one of the frame's
    // Counted after the target, whose texture is made anew in a new context.
    deletionsSeen_ = Texture::deletionCount();
}

int Renderer::endFrame() {
    still_.reset();  // a part left open is drawn as it is
    drawBatches();
    for (const StillDrawing& drawing : stillsToDraw_) {
        drawStill(drawing);
    }
    stillsToDraw_.clear();
    for (Batch& batch : batches_) {
        batch.texture = nullptr;  // so that a texture may go with the sprites that showed it
    }
    uploadsBetweenDraws_ =
        drawCalls_ > 0 ? static_cast<int>(Texture::uploadCount() - uploadsBeforeDrawing_) : 0;
    return drawCalls_;
}

void Renderer::drawPicture(const Frame& frame, const Rect& source, const Rect& target,
                           const Transform& toWindow, const Paint& paint) {
    const Rect part = intersection(source, frame.trimmed);
    if (!frame.texture || part.isEmpty()) {
        return;
    }
    const Vec2 stretch = target.size() / source.size();
    const Rect partTarget = Rect::at(target.origin() + (part.origin() - source.origin()) * stretch,
                                     part.size() * stretch);
    const Corners texels{texelOf(frame, {part.x, part.y}), texelOf(frame, {part.right(), part.y}),
                         texelOf(frame, {part.x, part.top()}),
                         texelOf(frame, {part.right(), part.top()})};
    addQuad(frame.texture, texels, partTarget, toWindow, paint);
}

void Renderer::drawTexels(const Ref<Texture>& texture, const Rect& texels, const Rect& target,
                          const Transform& toWindow, const Paint& paint) {
    if (texture) {
        addQuad(texture, uprightTexels(texels), target, toWindow, paint);
    }
}

void Renderer::fill(const Rect& target, const Transform& toWindow, const Paint& paint) {
    const bool darkens = paint.colour == kBlack && !paint.additive && isUpright(toWindow);
    const Rect box = intersection(apply(toWindow, target), clips_.back());
    if (darkens && darkenWaiting(box, paint.opacity)) {
        if (still_) {
            mixInto(still_->look, box);
            mixInto(still_->look, static_cast<std::uint64_t>(paint.opacity));
        }
        return;
    }
    drawTexels(white_, {0, 0, 1, 1}, target, toWindow, paint);
}

void Renderer::beginTarget(RenderTarget& target) {
    drawBatches();
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    outside_ = Outside{.viewport = viewport_,
                       .clips = std::exchange(clips_, {Rect::at({0, 0}, designSize_)}),
                       .drawnBox = std::exchange(drawnBox_, {}),
                       .framebuffer = framebuffer};
    viewport_ = Rect::at({0, 0}, target.size());
    target.bind();
    applyClip();
    glViewport(0, 0, static_cast<GLsizei>(viewport_.width), static_cast<GLsizei>(viewport_.height));
    glClear(GL_COLOR_BUFFER_BIT);
    target.drawn_ = true;
    target.texture()->markChanged();
}

void Renderer::endTarget() {
    drawBatches();
    viewport_ = outside_->viewport;
    clips_ = std::move(outside_->clips);
    drawnBox_ = outside_->drawnBox;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(outside_->framebuffer));
    outside_.reset();
    glViewport(static_cast<GLint>(viewport_.x), static_cast<GLint>(viewport_.y),
               static_cast<GLsizei>(viewport_.width), static_cast<GLsizei>(viewport_.height));
    applyClip();
}

void Renderer::copy(const RenderTarget& target, const Rect& part) {
    // A target's rows count upward from its lower left, as the window's do.
    const float toPixels = pixelsPerPoint();
    const Rect texels = Rect::at(part.origin() * toPixels, part.size() * toPixels);
    const Corners corners{part.origin(), Vec2{part.right(), part.y}, Vec2{part.x, part.top()},
                          Vec2{part.right(), part.top()}};
    const Corners rising{texels.origin(), Vec2{texels.right(), texels.y},
                         Vec2{texels.x, texels.top()}, Vec2{texels.right(), texels.top()}};
    addCorners(target.texture(), corners, rising, {}, true);
}

void Renderer::beginStill(StillPicture& still) {
    still_ = OpenStill{.still = &still,
                       .firstBatch = batchCount_,
                       .keepable = clips_.size() == 1 && holeLevels_ == 0 && !outside_};
    // The part's quads may join the batches that wait; they come after what these hold now.
    for (std::size_t b = 0; b < batchCount_; ++b) {
        still_->earlierVertices.push_back(batches_[b].vertices.size());
    }
    mixInto(still_->look, still.part_);
    mixInto(still_->look, viewport_);
    mixInto(still_->look, designSize_);
}

void Renderer::endStill() {
    if (!still_) {
        return;
    }
    const OpenStill open = std::move(*still_);
    still_.reset();

    StillPicture& still = *open.still;
    const Rect& part = still.part_;
    const Vec2 toPixels = viewport_.size() / designSize_;
    const Rect pixels =
        Rect::at(viewport_.origin() + part.origin() * toPixels, part.size() * toPixels);
    const bool onPixels = glm::round(pixels.origin()) == pixels.origin() &&
                          glm::round(pixels.size()) == pixels.size() && !pixels.isEmpty();
    const bool steady = open.covered && onPixels && open.look == still.lastLook_;
    still.lastLook_ = open.look;
    still.steadyFrames_ = steady ? still.steadyFrames_ + 1 : 0;
    still.copied_ = open.keepable && still.steadyFrames_ >= kSteadyFrames;
    if (!still.copied_) {
        return;
    }
    if (!still.picture_ || !still.picture_->isDrawn() || still.picture_->size() != pixels.size() ||
        still.pictureLook_ != open.look) {
        // The part is drawn as it is in this frame and its picture at the frame's end, so that
        // nothing drawn in the frame waits for the picture.
        stillsToDraw_.push_back(stillDrawing(open, pixels));
        still.copied_ = false;
        return;
    }
    copyStill(open);
}

Renderer::StillDrawing Renderer::stillDrawing(const OpenStill& open, const Rect& pixels) const {
    StillDrawing drawing{.still = open.still, .look = open.look, .pixels = pixels, .batches = {}};
    for (std::size_t b = 0; b < batchCount_; ++b) {
        const Batch& batch = batches_[b];
        const auto first = static_cast<std::ptrdiff_t>(open.firstVertex(b));
        if (!intersection(batch.box, open.still->part_).isEmpty() &&
            std::ssize(batch.vertices) > first) {
            drawing.batches.push_back(
                {.texture = batch.texture,
                 .blends = batch.blends,
                 .copies = batch.copies,
                 .box = batch.box,
                 .vertices = {batch.vertices.begin() + first, batch.vertices.end()}});
        }
    }
    return drawing;
}

std::size_t Renderer::OpenStill::firstVertex(std::size_t batch) const {
    return batch < firstBatch ? earlierVertices[batch] : 0;
}

void Renderer::noteStillQuad(const Ref<Texture>& texture, const Rect& box, const Corners& corners,
                             const Corners& texels, std::array<std::uint8_t, 4> colour,
                             bool blends) {
    OpenStill& open = *still_;
    const Rect& part = open.still->part_;
    if (intersection(box, part).isEmpty()) {
        return;
    }
    const bool upright = corners[0].y == corners[1].y && corners[2].y == corners[3].y &&
                         corners[0].x == corners[2].x && corners[1].x == corners[3].x;
    if (!open.covered) {
        // What lies under the part's first quad is hidden, so it need not be compared.
        open.covered = upright && !blends && encloses(box, part);
        open.keepable = open.keepable && open.covered;
    }
    // Only an upright quad can be cut where the part's edge crosses it.
    open.keepable = open.keepable && (upright || encloses(part, box));
    // A revision belongs to one texture, and changes with its pixels.
    mixInto(open.look, texture->revision());
    for (std::size_t i = 0; i < kCornersPerQuad; ++i) {
        mixInto(open.look, corners[i]);
        mixInto(open.look, texels[i]);
    }
    mixInto(open.look, std::uint64_t{std::bit_cast<std::uint32_t>(colour)});
}

void Renderer::drawStill(const StillDrawing& drawing) {
    StillPicture& still = *drawing.still;
    const Rect& pixels = drawing.pixels;
    if (!still.picture_ || still.picture_->size() != pixels.size()) {
        // What it holds is opaque, as a backdrop's picture is.
        still.picture_ = make<RenderTarget>(static_cast<int>(pixels.width),
                                            static_cast<int>(pixels.height), PixelFormat::RGB565);
    }
    RenderTarget& picture = *still.picture_;
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    picture.bind();
    picture.drawn_ = true;
    picture.texture()->markChanged();
    still.pictureLook_ = drawing.look;
    // The window's pixels, moved so that the part's lower left is the picture's.
    const Vec2 origin = viewport_.origin() - pixels.origin();
    glViewport(static_cast<GLint>(origin.x), static_cast<GLint>(origin.y),
               static_cast<GLsizei>(viewport_.width), static_cast<GLsizei>(viewport_.height));
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Batch& batch : drawing.batches) {
        drawBatch(batch, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(static_cast<GLint>(viewport_.x), static_cast<GLint>(viewport_.y),
               static_cast<GLsizei>(viewport_.width), static_cast<GLsizei>(viewport_.height));
}

void Renderer::copyStill(const OpenStill& open) {
    const Rect& part = open.still->part_;
    std::vector<Vertex> pieces;
    for (std::size_t b = 0; b < batchCount_; ++b) {
        std::vector<Vertex>& vertices = batches_[b].vertices;
        const std::size_t first = open.firstVertex(b);
        pieces.assign(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(first));
        for (std::size_t q = first; q < vertices.size(); q += kCornersPerQuad) {
            const Rect box = boxOf(&vertices[q]);
            if (intersection(box, part).isEmpty()) {
                pieces.insert(pieces.end(), &vertices[q], &vertices[q] + kCornersPerQuad);
            } else if (!encloses(part, box)) {
                cutQuad(&vertices[q], part, std::nullopt, pieces);
            }
        }
        vertices.swap(pieces);
    }
    // The copy comes after what was there before the part was opened, and hides it.
    if (batchCount_ == batches_.size()) {
        batches_.emplace_back();
    }
    const auto first = batches_.begin() + static_cast<std::ptrdiff_t>(open.firstBatch);
    std::rotate(first, batches_.begin() + static_cast<std::ptrdiff_t>(batchCount_),
                batches_.begin() + static_cast<std::ptrdiff_t>(batchCount_) + 1);
    ++batchCount_;
    Batch& copy = *first;
    copy.texture = open.still->picture_->texture();
    copy.copies = true;
    copy.blends = false;
    copy.box = part;
    copy.vertices.clear();
    constexpr std::array<std::uint8_t, 4> kWhite{kOpaque, kOpaque, kOpaque, kOpaque};
    const Corners corners{part.origin(), Vec2{part.right(), part.y}, Vec2{part.x, part.top()},
                          Vec2{part.right(), part.top()}};
    const Corners texels{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}};
    for (std::size_t i = 0; i < kCornersPerQuad; ++i) {
        copy.vertices.push_back({corners[i], texels[i], kWhite});
    }
}

void Renderer::addQuad(const Ref<Texture>& texture, const Corners& texels, const Rect& target,
                       const Transform& toWindow, const Paint& paint) {
    const Corners corners{apply(toWindow, target.origin()),
                          apply(toWindow, Vec2{target.right(), target.y}),
                          apply(toWindow, Vec2{target.x, target.top()}),
                          apply(toWindow, Vec2{target.right(), target.top()})};
    addCorners(texture, corners, texels, paint);
}

void Renderer::addCorners(const Ref<Texture>& texture, const Corners& corners,
                          const Corners& texels, const Paint& paint, bool rising) {
    const Vec2 low = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vec2 high = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    const Rect box = Rect::at(low, high - low);
    if (paint.opacity <= 0 || intersection(box, clips_.back()).isEmpty()) {
        return;
    }
    const bool blends = !texture->isOpaque() || paint.opacity < kOpaque || paint.additive;
    const auto colour = vertexColour(paint);
    if (still_) {
        noteStillQuad(texture, box, corners, texels, colour, blends);
    }
    const bool copies =
        box.width * box.height >= kLeastCopiedArea && liesOnPixels(corners, texels, rising);
    Batch& batch = batchFor(texture, copies, box);
    batch.blends |= blends;
    batch.box = around(batch.box, box);
    waitingBox_ = around(waitingBox_, box);

    for (std::size_t i = 0; i < kCornersPerQuad; ++i) {
        batch.vertices.push_back({corners[i], texels[i] / texture->size(), colour});
    }
}

Renderer::Batch& Renderer::batchFor(const Ref<Texture>& texture, bool copies, const Rect& box) {
    // A quad may join an earlier batch of its texture when it covers nothing drawn since: drawn
    // sooner, it changes no pixel that those draw.
    for (std::size_t i = batchCount_; i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.texture == texture && batch.copies == copies &&
            batch.vertices.size() < kQuadsPerBatch * kCornersPerQuad) {
            return batch;
        }
        if (!intersection(batch.box, box).isEmpty()) {
            break;
        }
    }
    if (batchCount_ == batches_.size()) {
        batches_.emplace_back();  // Most batches are small, and each keeps what it grew to.
    }
    Batch& batch = batches_[batchCount_++];
    batch.texture = texture;
    batch.copies = copies;
    batch.blends = false;
    batch.box = {};
    batch.vertices.clear();
    return batch;
}

bool Renderer::liesOnPixels(const Corners& corners, const Corners& texels, bool rising) const {
    // Texels count downward, unless they rise. A plain copy shifts every corner alike, and by
    // whole pixels.
    const Vec2 direction{-1, rising ? -1 : 1};
    const auto shift = [&](std::size_t corner) {
        return corners[corner] * pixelsPerPoint() + texels[corner] * direction;
    };
    const Vec2 whole = glm::round(shift(0));
    return shift(0) == whole && shift(1) == whole && shift(2) == whole;
}

void Renderer::drawBatches() {
    if (still_) {
        // What the part has drawn so far is on the window now.
        still_->keepable = false;
        still_->firstBatch = 0;
    }
    for (std::size_t i = 0; i < batchCount_; ++i) {
        drawBatch(batches_[i], 0);
    }
    batchCount_ = 0;
    drawnBox_ = around(drawnBox_, waitingBox_);
    waitingBox_ = {};
}

void Renderer::drawBatch(const Batch& batch, std::size_t firstVertex) {
    if (batch.vertices.size() <= firstVertex) {
        return;
    }
    batch.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, batch.texture->handle());
    for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, direction, batch.copies ? GL_NEAREST : GL_LINEAR);
    }
    // Cutting by a darkening may have made more quads than one call can take.
    const auto vertices = std::span(batch.vertices).subspan(firstVertex);
    constexpr std::size_t kLargest = kQuadsPerBatch * kCornersPerQuad;
    for (std::size_t first = 0; first < vertices.size(); first += kLargest) {
        const auto part = vertices.subspan(first, std::min(kLargest, vertices.size() - first));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(part.size_bytes()), part.data(),
                     GL_STREAM_DRAW);
        const std::size_t indexCount = part.size() / kCornersPerQuad * kQuadIndexes.size();
        if (drawCalls_ == 0) {
            uploadsBeforeDrawing_ = Texture::uploadCount();
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    }
}

bool Renderer::darkenWaiting(const Rect& box, int opacity) {
    // Holes would let the fill darken less than the quads under it.
    if (box.isEmpty() || holeLevels_ > 0 || !intersection(drawnBox_, box).isEmpty()) {
        return false;
    }
    // An upright quad whose edges run along its texels can be cut where the box's edges cross it.
    const auto isUprightQuad = [](const Vertex* quad) {
        return quad[0].position.y == quad[1].position.y &&
               quad[2].position.y == quad[3].position.y &&
               quad[0].position.x == quad[2].position.x && quad[1].position.x == quad[3].position.x;
    };
    bool cuts = false;
    for (std::size_t b = 0; b < batchCount_; ++b) {
        const std::vector<Vertex>& vertices = batches_[b].vertices;
        for (std::size_t q = 0; q < vertices.size(); q += kCornersPerQuad) {
            const Rect quad = boxOf(&vertices[q]);
            const bool crosses = !encloses(box, quad) && !intersection(box, quad).isEmpty();
            if (crosses && !isUprightQuad(&vertices[q])) {
                return false;
            }
            cuts |= crosses;
        }
    }

    if (cuts && still_) {
        still_->keepable = false;  // the pieces move the quads that the part has counted
    }
    const int kept = kOpaque - opacity;
    const auto darken = [kept](Vertex& vertex) { darkenColour(vertex, kept); };
    for (std::size_t b = 0; b < batchCount_; ++b) {
        std::vector<Vertex>& vertices = batches_[b].vertices;
        if (!cuts) {
            for (std::size_t q = 0; q < vertices.size(); q += kCornersPerQuad) {
                if (!intersection(box, boxOf(&vertices[q])).isEmpty()) {
                    std::for_each_n(&vertices[q], kCornersPerQuad, darken);
                }
            }
            continue;
        }
        std::vector<Vertex> pieces;
        pieces.reserve(vertices.size());
        for (std::size_t q = 0; q < vertices.size(); q += kCornersPerQuad) {
            cutQuad(&vertices[q], box, kept, pieces);
        }
        vertices = std::move(pieces);
    }
    return true;
}

Rect Renderer::boxOf(const Vertex* quad) {
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (std::size_t i = 1; i < kCornersPerQuad; ++i) {
        low = glm::min(low, quad[i].position);
        high = glm::max(high, quad[i].position);
    }
    return Rect::at(low, high - low);
}

void Renderer::darkenColour(Vertex& vertex, int kept) {
    for (std::size_t channel = 0; channel < 3; ++channel) {
        vertex.colour[channel] = (vertex.colour[channel] * kept + kOpaque / 2) / kOpaque;
    }
}

void Renderer::cutQuad(const Vertex* quad, const Rect& box, std::optional<int> kept,
                       std::vector<Vertex>& pieces) {
    const Vec2 origin = quad[0].position;
    const Vec2 extent{quad[1].position.x - origin.x, quad[2].position.y - origin.y};
    const Vec2 low = glm::min(origin, origin + extent);
    const Vec2 high = glm::max(origin, origin + extent);
    const Rect whole = Rect::at(low, high - low);
    const Rect inside = intersection(box, whole);
    if (!inside.isEmpty() && !kept) {
        if (encloses(box, whole)) {
            return;
        }
    } else if (inside.isEmpty() || encloses(box, whole)) {
        for (std::size_t i = 0; i < kCornersPerQuad; ++i) {
            pieces.push_back(quad[i]);
            if (!inside.isEmpty()) {
                darkenColour(pieces.back(), *kept);
            }
        }
        return;
    }
    // Texels run evenly along each edge of an upright quad.
    const auto at = [&](Vec2 point) {
        const Vec2 along = (point - origin) / extent;
        return Vertex{point,
                      quad[0].texel + along.x * (quad[1].texel - quad[0].texel) +
                          along.y * (quad[2].texel - quad[0].texel),
                      quad[0].colour};
    };
    const auto add = [&](const Rect& piece, bool darkened) {
        if (piece.isEmpty()) {
            return;
        }
        for (const Vec2& corner : {piece.origin(), Vec2{piece.right(), piece.y},
                                   Vec2{piece.x, piece.top()}, Vec2{piece.right(), piece.top()}}) {
            Vertex vertex = at(corner);
            if (darkened) {
                darkenColour(vertex, *kept);
            }
            pieces.push_back(vertex);
        }
    };
    add({whole.x, whole.y, whole.width, inside.y - whole.y}, false);
    add({whole.x, inside.top(), whole.width, whole.top() - inside.top()}, false);
    add({whole.x, inside.y, inside.x - whole.x, inside.height}, false);
    add({inside.right(), inside.y, whole.right() - inside.right(), inside.height}, false);
    if (kept) {
        add(inside, true);
    }
}

void Renderer::pushClip(const Rect& windowRect) {
    drawBatches();
    clips_.push_back(intersection(clips_.back(), windowRect));
    applyClip();
}

void Renderer::popClip() {
    drawBatches();
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() const {
    if (clips_.size() == 1) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& clip = clips_.back();
    const Vec2 toPixels = viewport_.size() / designSize_;
    const glm::ivec2 low = glm::round(viewport_.origin() + clip.origin() * toPixels);
    const glm::ivec2 high =
        glm::round(viewport_.origin() + (clip.origin() + clip.size()) * toPixels);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

void Renderer::pushHoles(std::span<const PlacedRect> holes) {
    drawBatches();
    const GLuint bit = 1U << holeLevels_++;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Every fragment fails the test, so the holes mark the stencil and paint nothing.
    glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    for (const PlacedRect& hole : holes) {
        fill(hole.rect, hole.toWindow, {});
    }
    drawBatches();
    applyHoles();
}

void Renderer::popHoles() {
    drawBatches();
    --holeLevels_;
    applyHoles();
}

void Renderer::applyHoles() const {
    if (holeLevels_ == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glStencilFunc(GL_EQUAL, 0, (1U << holeLevels_) - 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace engine
