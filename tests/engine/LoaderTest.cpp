/*
 * Checks that loading ahead changes when the work is done and not what is drawn or reported. A
 * prefetch hands the reading and decoding to the loader, each frame then passes on a limited
 * amount to graphics memory, and the later call for the texture or sheet takes the result together
 * with its faults. Tests that count per frame use no workers, which makes the order of work fixed.
 * The tests at the end use a loader or its buffers directly and measure the memory that the
 * process really occupies, by way of mincore and /proc.
 */
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/files/Loader.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// These differ in how they keep alpha: in eight bits, in four and not at all, so half-clear red
// comes out differently in each.
const PixelFormat kFormats[] = {PixelFormat::RGBA8888, PixelFormat::RGBA4444, PixelFormat::RGB565};

// At the usual zoom this is 20 pixels square: red over green on the left, half-clear red over blue
// on the right.
const std::vector<std::string> kSheetPicture = {"Rr", "GB"};

// Passes the number of workers on, so that the same helpers serve tests with and without them.
class Prefetch : public EngineTest {
protected:
    explicit Prefetch(int loaderWorkers = -1) : EngineTest(loaderWorkers) {}

    /// A sheet of two frames, one of them trimmed, on the texture `texture`.
    static std::string sheetOn(const std::string& texture) {
        // The left frame covers the whole left column of the picture, the right one just the upper
        // square of the other column. The right one is the trimmed one: 10 by 10 pixels remain of
        // 14 by 20, which brings the offset into play.
        return plist("<key>metadata</key><dict><key>textureFileName</key><string>" + texture +
                     "</string></dict><key>frames</key><dict>"
                     "<key>left</key><dict><key>frame</key><string>{{0,0},{10,20}}</string>"
                     "<key>offset</key><string>{0,0}</string><key>sourceSize</key>"
                     "<string>{10,20}</string></dict>"
                     "<key>right</key><dict><key>frame</key><string>{{10,0},{10,10}}</string>"
                     "<key>offset</key><string>{2,-3}</string><key>sourceSize</key>"
                     "<string>{14,20}</string></dict></dict>");
    }

    /// The shot as letters of 5-pixel squares, which sees half-clear red apart from red.
    static std::vector<std::string> squares(const Screenshot& shot) {
        // The grid is 40 by 40 squares and covers the whole surface.
        return lettersOf(shot, kSide / 5, kSide / 5, 5);
    }
};

/// Decodes on the test's own thread, as it is asked, so that what is sent in which frame is fixed.
class InlinePrefetch : public Prefetch {
protected:
    InlinePrefetch() : Prefetch(0) {}
};

bool sameFrame(const Frame& a, const Frame& b) {
    // The textures come from different files, so they are compared by size and opacity and not by
    // identity. Both are checked for null before they are looked into.
    return a.size == b.size && a.trimmed.origin() == b.trimmed.origin() &&
           a.trimmed.size() == b.trimmed.size() && a.textureOrigin == b.textureOrigin &&
           a.rotated == b.rotated && a.texture && b.texture &&
           a.texture->size() == b.texture->size() && a.texture->isOpaque() == b.texture->isOpaque();
}

TEST_F(Prefetch, PicturesAndSheetsDrawAsTheyDoLoadedAtOnce) {
    for (const PixelFormat format : kFormats) {
        SCOPED_TRACE(static_cast<int>(format));
        assets().setPixelFormat(format);
        // Names carry the format, so a texture cached in the round before cannot answer for this
        // one.
        const std::string tag = std::to_string(static_cast<int>(format));
        // Both sets hold the same pictures under different names. One is read at the moment it is
        // needed, the other is asked for ahead.
        for (const std::string name : {"now", "ahead"}) {
            writeFile(name + tag + ".png", png({"RGr", "BW."}));
            writeFile(name + tag + "-sheet.png", png(kSheetPicture));
            writeFile(name + tag + ".plist", sheetOn(name + tag + "-sheet.png"));
        }
        assets().prefetchTexture("ahead" + tag + ".png");
        assets().prefetchSheet("ahead" + tag + ".plist");
        step();

        const auto show = [&](const std::string& name) {
            scene->removeChildren();
            // Both sheets name their frames "left" and "right", so just one may be loaded at a
            // time.
            assets().loadSheet(name + tag + ".plist");
            const Frame whole = assets().picture(name + tag + ".png");
            scene->add(make<Sprite>(whole))->setAnchor({0, 0});
            scene->add(make<Sprite>("left"))->setPosition({60, 60});
            scene->add(make<Sprite>("right"))->setPosition({100, 60});
            const std::vector<Frame> frames{whole, assets().frame("left"), assets().frame("right")};
            // The release comes before the shot, so the sprites and the copied frames have to keep
            // their textures alive themselves.
            assets().releaseSheet(name + tag + ".plist");
            return std::pair{squares(shot()), frames};
        };
        const auto [nowShot, nowFrames] = show("now");
        const auto [aheadShot, aheadFrames] = show("ahead");
        EXPECT_EQ(aheadShot, nowShot);
        EXPECT_TRUE(std::ranges::equal(aheadFrames, nowFrames, sameFrame));
        // Two shots that are both black would agree as well, so the first is also held against an
        // empty one.
        EXPECT_NE(nowShot, squares(Screenshot{kSide, kSide, {kSide * kSide, Pixel{}}}));
    }
}

TEST_F(Prefetch, APictureAskedForInAnotherFormatIsLoadedInThatOne) {
    writeFile("a.png", png({"r"}));
    assets().setPixelFormat(PixelFormat::RGB565);
    assets().prefetchTexture("a.png");
    assets().setPixelFormat(PixelFormat::RGBA4444);
    // RGB565 has no alpha, so the picture prefetched in it would be opaque. That the half-clear
    // pixel is still half-clear shows that it was decoded for the format set at the time of
    // asking.
    EXPECT_FALSE(assets().texture("a.png")->isOpaque());
}

TEST_F(InlinePrefetch, EachFrameSendsABoundedAmount) {
    // Each is as large as a frame may send, as RGBA8888: one goes a frame.
    constexpr int kHalfSide = 256;
    // Two letters of 256 pixels make a side of 512, and 512 * 512 * 4 is 1048576 bytes. The counts
    // below rest on one picture using up the whole of a frame's share.
    static_assert(std::size_t{4} * 4 * kHalfSide * kHalfSide == Assets::kUploadBytesPerFrame);
    std::vector<Ref<Texture>> large;
    for (int i = 0; i < 3; ++i) {
        const std::string name = fmt::format("large{}.png", i);
        writeFile(name, png({"RG", "BW"}, kHalfSide));
        assets().prefetchTexture(name);
    }
    writeFile("small.png", png({"W"}));
    assets().prefetchTexture("small.png");
    large.reserve(3);
    for (int i = 0; i < 3; ++i) {
        large.push_back(assets().texture(fmt::format("large{}.png", i)));
    }
    const Ref<Texture> small = assets().texture("small.png");
    const auto sent = [&] { return std::ranges::count_if(large, &Texture::isFinished); };
    // Taking a prefetched texture sends nothing by itself; that begins with the first step.
    EXPECT_EQ(sent(), 0);
    for (int frame = 1; frame <= 3; ++frame) {
        step();
        // After the first step one of the large textures is finished, after the second two, after
        // the third all of them. The small one was asked for last and has to wait for the fourth.
        EXPECT_EQ(sent(), frame);
    }
    EXPECT_FALSE(small->isFinished()) << "it comes after them";
    step();
    EXPECT_TRUE(small->isFinished());

    // One that is drawn before its turn is sent as it is drawn.
    writeFile("drawn.png", png({"B"}));
    assets().prefetchTexture("drawn.png");
    const Frame drawn = assets().picture("drawn.png");
    scene->add(make<Sprite>(drawn))->setAnchor({0, 0});
    // No step has run since it was asked for, so drawing it is what has to send it.
    EXPECT_FALSE(drawn.texture->isFinished());
    EXPECT_EQ(letterOf(shot().at(5, 5)), 'B');
    EXPECT_TRUE(drawn.texture->isFinished());
}

TEST_F(InlinePrefetch, EachFrameMakesOneTextureAhead) {
    constexpr int kScale = 16;
    // A picture is 32 pixels a side and takes 4096 bytes, far less than a frame may send. That
    // just one appears per frame therefore shows a limit on the textures made and not on bytes.
    constexpr std::size_t kBytes = std::size_t{4} * (2 * kScale) * (2 * kScale);
    for (int i = 0; i < 3; ++i) {
        const std::string name = fmt::format("ahead{}.png", i);
        writeFile(name, png({"RG", "BW"}, kScale));
        assets().prefetchTexture(name);
    }
    // The figure covers all living textures, so the growth since this point is what counts.
    const std::size_t before = Texture::livingBytes();
    for (std::size_t frame = 1; frame <= 3; ++frame) {
        step();
        EXPECT_EQ(Texture::livingBytes() - before, frame * kBytes);
    }
}

TEST_F(Prefetch, AFaultOnAWorkerIsReportedOnceByNameWhenTaken) {
    // The signature and the header chunk of a PNG take 33 bytes. The first 40 thus still look like
    // a picture, but hold none of its pixels.
    writeFile("bad.png", png({"R"}).substr(0, 40));
    writeFile("good.png", png({"R"}));
    writeFile("bad.plist", "<plist>");
    // The sheet itself is well-formed, and it is its texture that does not exist, so the fault has
    // to name the texture.
    writeFile("lost-texture.plist", sheetOn("lost.png"));
    assets().prefetchTexture("bad.png");
    assets().prefetchSheet("bad.plist");
    assets().prefetchSheet("lost-texture.plist");
    assets().prefetchPropertyList("missing.plist");
    // This job succeeds and reports a fault as well: taking it must deliver both the value and the
    // fault.
    Job<int> job = loader().run<int>([] {
        fault("a fault of the job's own");
        return 7;
    });
    step(3);
    EXPECT_THAT(takeFaults(), IsEmpty()) << "nothing is taken yet";

    // In the order taken, not the order run.
    EXPECT_EQ(job.take(), 7);
    EXPECT_TRUE(assets().propertyList("missing.plist").isNull());
    assets().loadSheet("lost-texture.plist");
    assets().loadSheet("bad.plist");
    EXPECT_FALSE(assets().texture("bad.png"));
    EXPECT_THAT(takeFaults(),
                ElementsAre(HasSubstr("own"), HasSubstr("missing.plist"), HasSubstr("lost.png"),
                            HasSubstr("bad.plist"), HasSubstr("bad.png")));
    // Asking again for what has already failed must add no second report.
    assets().texture("bad.png");
    assets().loadSheet("lost-texture.plist");
    EXPECT_THAT(takeFaults(), IsEmpty());
}

TEST_F(Prefetch, APrefetchOutlivesOnePurgeAndNotTwoUnlessKept) {
    writeFile("a.png", png({"R"}));
    writeFile("b.png", png({"G"}));
    assets().prefetchTexture("a.png");
    assets().prefetchTexture("b.png");
    step();
    assets().purge();
    // The counter tells the two outcomes apart, as the texture looks the same either way: it stays
    // put when the prefetch is used and rises by one when the file has to be read.
    const int reads = assets().readsOnTheSpot();
    assets().texture("a.png");
    EXPECT_EQ(assets().readsOnTheSpot(), reads) << "taken from the prefetch";
    // The second purge since the request drops b.png, while a.png was taken in time.
    assets().purge();
    assets().texture("b.png");
    EXPECT_EQ(assets().readsOnTheSpot(), reads + 1) << "read again";

    // Asked for again, a prefetch counts as new; kept, it outlives every purge.
    writeFile("again.png", png({"B"}));
    writeFile("kept.png", png({"W"}));
    assets().prefetchTexture("again.png");
    assets().prefetchTexture("kept.png");
    assets().keepPrefetch("kept.png");
    assets().purge();
    // The request is renewed after the first purge, so the two that follow count as its first and
    // second, and the second one drops it. The kept picture goes through all three.
    assets().prefetchTexture("again.png");
    assets().purge();
    assets().purge();
    assets().texture("kept.png");
    EXPECT_EQ(assets().readsOnTheSpot(), reads + 1) << "the kept one outlived three purges";
    assets().purge();
    assets().texture("again.png");
    EXPECT_EQ(assets().readsOnTheSpot(), reads + 2) << "asked again, it still went at the second";

    // One that is dropped untaken still tells what is wrong with its file.
    writeFile("bad.png", "not a picture");
    assets().prefetchTexture("bad.png");
    assets().purge();
    // After one purge the prefetch is still waiting, and so is its fault.
    EXPECT_THAT(takeFaults(), IsEmpty());
    assets().purge();
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("bad.png")));
}

TEST_F(Prefetch, ANewContextGetsPrefetchedPicturesBack) {
    writeFile("sent.png", png({"RG", "BW"}));
    writeFile("unsent.png", png({"GR", "WB"}));
    assets().prefetchTexture("sent.png");
    // These frames leave time for the picture to be decoded and sent before the context is lost.
    step(10);
    scene->add(make<Sprite>(assets().picture("sent.png")))->setAnchor({0, 0});
    shot();
    assets().prefetchTexture("unsent.png");
    const Frame unsent = assets().picture("unsent.png");
    // The second picture has to be caught before it is sent, so no step runs between its request
    // and the new context.
    EXPECT_FALSE(unsent.texture->isFinished());
    scene->add(make<Sprite>(unsent))->setPosition({40, 40});
    context.recreate();
    // The new context holds none of the old textures, so the director has to rebuild them before
    // the next draw.
    director.recreateGraphics();
    // The second sprite is centred on (40, 40) and covers 30 to 50 both ways: columns 3 and 4, and
    // the second and third lines from the top of six.
    EXPECT_THAT(lettersOf(shot(), 6, 6),
                ElementsAre("......", "...GR.", "...WB.", "......", "RG....", "BW...."));
}

TEST_F(InlinePrefetch, APictureGoesToGraphicsMemoryABandOfRowsAtATime) {
    writeFile("tall.png", png({"R", "G", "B", "W"}));
    assets().prefetchTexture("tall.png");
    const Frame tall = assets().picture("tall.png");
    const std::size_t rowBytes = 10 * bytesPerPixel(tall.texture->format());
    // The picture has 40 rows, and this budget covers exactly 15 of them.
    EXPECT_EQ(tall.texture->sendRows(rowBytes * 15), rowBytes * 15);
    // A budget smaller than a row still sends a whole one, so that sending goes forward however
    // little is allowed.
    EXPECT_EQ(tall.texture->sendRows(1), rowBytes) << "at least a row";
    // 40 rows less 15 and less 1 leave 24.
    EXPECT_EQ(tall.texture->unsentBytes(), rowBytes * 24);
    EXPECT_FALSE(tall.texture->isFinished());

    // Drawn half-sent, on a new context too, it shows every row.
    scene->add(make<Sprite>(tall))->setAnchor({0, 0});
    context.recreate();
    director.recreateGraphics();
    const std::vector<std::string> column = lettersOf(shot(), 1, kSide / 10);
    // The column has 20 squares from the top. The last four are the picture, and the one above
    // them shows where it ends.
    EXPECT_THAT(std::vector(column.end() - 5, column.end()), ElementsAre(".", "R", "G", "B", "W"));
    EXPECT_TRUE(tall.texture->isFinished());
}

/// The pages of `bytes` that take memory.
std::ptrdiff_t residentPages(std::span<const std::uint8_t> bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // One entry per page, with a partial page rounded up: 5000 bytes on pages of 4096 need two.
    std::vector<unsigned char> pages((bytes.size() + page - 1) / page);
    // The call refuses a start that is not on a page boundary, so the bytes have to begin on one.
    EXPECT_EQ(mincore(const_cast<std::uint8_t*>(bytes.data()), bytes.size(), pages.data()), 0);
    // The lowest bit of an entry tells whether the page is in memory; the other bits are not
    // defined.
    return std::ranges::count_if(pages, [](unsigned char flags) { return (flags & 1U) != 0; });
}

/// `rows` rows of one colour, 64 pixels wide: 256 bytes a row in 32-bit colour.
Image band(int rows, std::array<std::uint8_t, 4> colour) {
    Image strip(64, rows);
    for (std::size_t i = 0; i < strip.bytes.size(); ++i) {
        strip.bytes[i] = colour.at(i % 4);
    }
    return strip;
}

TEST_F(InlinePrefetch, APictureIsSentAsItIsPackedAndWhatIsSentIsLetGo) {
    const Image red = band(80, {UINT8_MAX, 0, 0, UINT8_MAX});
    const Image green = band(80, {0, UINT8_MAX, 0, UINT8_MAX});
    const auto stream = std::make_shared<TexelStream>();
    stream->begin(64, 160, PixelFormat::RGBA8888);
    // Just 40 of the 160 rows are written, as if the decoder were still at work.
    stream->write(0, band(40, {UINT8_MAX, 0, 0, UINT8_MAX}));
    // The texture can call this later to get its rows again after the packed ones were let go. It
    // refers to the two bands above, which therefore have to live as long as the texture may need
    // them.
    const auto texture = make<Texture>(stream, [&](Texture& again) {
        again.write(0, 0, red);
        again.write(0, 80, green);
    });
    const std::span packed(stream->texels().bytes);
    // The budget of 1 MiB is far larger than the 40 * 256 = 10240 bytes that are there, so the
    // rows packed set the limit.
    EXPECT_EQ(texture->sendRows(std::size_t{1} << 20U), 40 * 256) << "the rows packed so far";
    // Nothing was packed since, so there is nothing more to send. Rows 0 to 31 fill the first two
    // pages, which can go; rows 32 to 39 share the third with rows 40 to 47.
    EXPECT_EQ(texture->sendRows(std::size_t{1} << 20U), 0);
    // Sixteen rows to a page: the third holds rows that are still to come.
    EXPECT_EQ(residentPages(packed), 1);

    stream->write(40, band(40, {UINT8_MAX, 0, 0, UINT8_MAX}));
    stream->write(80, green);
    // Everything is packed now, but the later rows have not been sent.
    EXPECT_FALSE(texture->isFinished());
    // What was let go comes back from the source.
    context.recreate();
    director.recreateGraphics();
    // The texture belongs to no file, so its frame is put together by hand: untrimmed and of the
    // full size.
    Frame frame;
    frame.texture = texture;
    frame.size = texture->size();
    frame.trimmed = Rect::at({0, 0}, frame.size);
    scene->add(make<Sprite>(frame))->setAnchor({0, 0});
    const std::vector<std::string> column = lettersOf(shot(), 1, kSide / 10);
    // 160 rows make 16 squares, and each must show one of the two colours. A band lost with its
    // pages would show as a dot.
    EXPECT_THAT(std::vector(column.end() - 16, column.end()),
                testing::Each(testing::AnyOf("R", "G")));
    EXPECT_EQ(std::ranges::count(column, "R"), 8);
    EXPECT_EQ(std::ranges::count(column, "G"), 8);

    // Sent whole, it keeps none of its pages; broken off, it ends all the same.
    const auto whole = std::make_shared<TexelStream>();
    whole->begin(64, 80, PixelFormat::RGBA8888);
    whole->write(0, green);
    const auto sent = make<Texture>(whole, [&](Texture& again) { again.write(0, 0, green); });
    sent->finish();
    EXPECT_TRUE(sent->isFinished());
    EXPECT_EQ(residentPages(whole->texels().bytes), 0);
    // This stream breaks off after 20 of its 80 rows, and the texture gets an empty source.
    // Finishing it must return and not wait for the 60 rows that will not come.
    const auto broken = std::make_shared<TexelStream>();
    broken->begin(64, 80, PixelFormat::RGBA8888);
    broken->write(0, band(20, {0, 0, UINT8_MAX, UINT8_MAX}));
    broken->fail();
    const auto partial = make<Texture>(broken, Texture::Source{});
    partial->finish();
    EXPECT_TRUE(partial->isFinished());
}

/// A game that prefetches some files, takes them in another order and draws them.
class Game : public Prefetch {
public:
    // The constructor is public so that one test can make several games, each with its own number
    // of workers.
    explicit Game(int workers) : Prefetch(workers) {}
    // The test base class demands a body. This one is empty because the game is made as a plain
    // object and run through play.
    void TestBody() override {}

    /// All that it shows and reports.
    std::vector<std::string> play();
};

std::vector<std::string> Game::play() {
    std::vector<std::string> seen;
    // The pictures and the faults of each round go into one list, so that comparing two lists also
    // compares the order of events.
    const auto note = [&](std::vector<std::string> lines) {
        seen.insert(seen.end(), lines.begin(), lines.end());
    };
    for (int i = 0; i < 6; ++i) {
        // Even pictures have a half-clear square and odd ones a clear lower row. Both are 9 by 6
        // pixels.
        writeFile(fmt::format("p{}.png", i), png({"RGB", i % 2 == 0 ? "rW." : "..."}, 3));
        writeFile(fmt::format("s{}-sheet.png", i), png(kSheetPicture));
        writeFile(fmt::format("s{}.plist", i), sheetOn(fmt::format("s{}-sheet.png", i)));
    }
    writeFile("bad.png", "not a picture");
    for (int i = 0; i < 6; ++i) {
        // The formats take turns, so pictures 0 and 3 are prefetched as RGBA8888, 1 and 4 as
        // RGBA4444, 2 and 5 as RGB565.
        assets().setPixelFormat(kFormats[i % 3]);
        assets().prefetchTexture(fmt::format("p{}.png", i));
        assets().prefetchSheet(fmt::format("s{}.plist", i));
    }
    assets().prefetchTexture("bad.png");
    // The results are taken from last to first, against the order in which they were asked for.
    for (int i = 5; i >= 0; --i) {
        // Odd rounds let one frame pass before they take their files, even rounds take them with
        // no frame in between.
        step(i % 2);
        // This has to be the format that the same number was prefetched in, or the picture would
        // be loaded again in another.
        assets().setPixelFormat(kFormats[i % 3]);
        assets().loadSheet(fmt::format("s{}.plist", i));
        auto* left = scene->add(make<Sprite>("left"));
        left->setPosition({static_cast<float>(10 + 30 * i), 20});
        left->setRotation(static_cast<float>(30 * i));
        scene->add(make<Sprite>(assets().picture(fmt::format("p{}.png", i))))
            ->setPosition({static_cast<float>(10 + 30 * i), 100});
        assets().releaseSheet(fmt::format("s{}.plist", i));
        // The damaged picture is taken in a fixed round, so its fault has a fixed place in the
        // list.
        if (i == 3) {
            assets().texture("bad.png");
        }
        note(squares(shot()));
        // Taking the faults also empties the record, which the destructor insists on.
        note(takeFaults());
    }
    return seen;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    // The first figure is the whole address space and the second the part in memory. Both go into
    // the same variable, so the second remains.
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

using Pieces = std::vector<std::unique_ptr<char[]>>;
// 65536 pieces of 1024 bytes make the 64 MiB.
constexpr int kPieces = 1 << 16;
// This leaves 1024 pieces, or 1 MiB, in use.
constexpr int kKeptEvery = 64;
/// Of the 64 MiB that `scatteredPieces` takes.
constexpr double kMostKept = 16;

/// 64 MiB in small pieces, of which one in 64 stays: the freed ones lie between those, where the
/// worker's arena would keep them.
Pieces scatteredPieces() {
    Pieces all(kPieces);
    Pieces some;
    for (auto& piece : all) {
        // Pieces this small come out of the allocator's shared heap and not from mappings of their
        // own, which would go back as soon as they are freed. They are filled with zeros, so their
        // pages really take memory.
        piece = std::make_unique<char[]>(1024);
    }
    for (int i = 0; i < kPieces; i += kKeptEvery) {
        // Moving a piece out leaves a null behind, so the list that dies on return frees just the
        // others.
        some.push_back(std::move(all[i]));
    }
    return some;
}

/// Waits up to ten seconds for `isTrue`.
template <class Condition>
void waitFor(const Condition& isTrue) {
    // Running out of time is not a failure here. The caller repeats the condition as an
    // expectation afterwards.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!isTrue() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(LoaderMemory, WhatTheWorkersFreedGoesBackOnceTheyHaveNothingToDo) {
    if (kSanitizedHeap) {
        GTEST_SKIP() << "a sanitizer's allocator keeps what is freed";
    }
    Loader loader(1);
    // The process already holds memory of its own, so just the growth from here on is judged.
    const double before = residentMegabytes();
    Job<Pieces> job = loader.run<Pieces>(scatteredPieces);
    // Taken before a worker has begun it, it would run here.
    waitFor([&job] { return job.isDone(); });
    // The memory may go back somewhat later than the job is done, so it is polled. The job still
    // holds its 1 MiB of kept pieces, which the limit of 16 leaves room for.
    waitFor([&before] { return residentMegabytes() < before + kMostKept; });
    EXPECT_LT(residentMegabytes(), before + kMostKept);
    // The count shows that the job ran to its end and that the low figure is not due to work left
    // undone.
    EXPECT_EQ(std::ssize(job.take()), kPieces / kKeptEvery);
}

TEST(LoaderMemory, AJobThatAsksGivesBackWhatItFreedWhileTheLoaderIsStillBusy) {
    if (kSanitizedHeap) {
        GTEST_SKIP() << "a sanitizer's allocator keeps what is freed";
    }
    Loader loader(1);
    const double before = residentMegabytes();
    Job<Pieces> job = loader.run<Pieces>([] {
        // The request is made from within the job, ahead of the work, and takes effect when the
        // job is over.
        Loader::returnFreedMemoryAfterThisJob();
        return scatteredPieces();
    });
    // The next job keeps the loader from running out of work until the end.
    std::promise<void> gate;
    // The one worker is held here as soon as the first job is done, so the loader does not become
    // idle and idleness cannot be what gives the memory back.
    Job<bool> busy = loader.run<bool>([opened = gate.get_future().share()] {
        opened.wait();
        return true;
    });
    waitFor([&job] { return job.isDone(); });
    waitFor([&before] { return residentMegabytes() < before + kMostKept; });
    EXPECT_LT(residentMegabytes(), before + kMostKept);
    // The gate opens after the memory was measured, and has to open before the job is taken, which
    // would otherwise wait for good.
    gate.set_value();
    EXPECT_TRUE(busy.take());
    EXPECT_EQ(std::ssize(job.take()), kPieces / kKeptEvery);
}

TEST(LoaderIdle, ReturnsOnceEveryJobAskedForHasRun) {
    Loader loader(2);
    std::promise<void> gate;
    // All the jobs wait for the same gate, so each gets its own copy of a shared future; a plain
    // one can be read just once.
    const std::shared_future<void> opened = gate.get_future().share();
    constexpr int kJobs = 6;
    std::vector<Job<int>> jobs;
    jobs.reserve(kJobs);
    // Two workers can hold two jobs at the gate, so the other four are still queued when the wait
    // begins.
    for (int number = 0; number < kJobs; ++number) {
        jobs.push_back(loader.run<int>([opened, number] {
            opened.wait();
            return number;
        }));
    }
    // The gate is opened from another thread, as this one is blocked in the wait. The delay gives
    // a wait that returns too early the time to be caught with unfinished jobs.
    std::thread opener([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.set_value();
    });
    loader.waitUntilIdle();
    EXPECT_TRUE(std::ranges::all_of(jobs, &Job<int>::isDone));
    // The thread refers to the gate, so it has to end before the gate goes out of scope.
    opener.join();
}

TEST(LoaderMemory, APictureBeingDecodedTakesMemoryOnlyForTheRowsWrittenSoFar) {
    constexpr int kSide = 256;
    constexpr int kRows = 16;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // The whole picture takes 256 * 256 * 4 = 262144 bytes, or 64 pages of 4096.
    Texels texels(kSide, kSide, PixelFormat::RGBA8888);
    const auto residentPages = [&] {
        std::vector<unsigned char> pages((texels.bytes.size() + page - 1) / page);
        EXPECT_EQ(mincore(texels.bytes.data(), texels.bytes.size(), pages.data()), 0);
        return std::ranges::count_if(pages, [](unsigned char flags) { return (flags & 1U) != 0; });
    };
    // The buffer is reserved, but no page takes memory until something is written to it.
    EXPECT_EQ(residentPages(), 0);
    Image strip(kSide, kRows);
    std::ranges::fill(strip.bytes, UINT8_MAX);
    texels.write(0, strip);
    // Sixteen rows of 1024 bytes are 16384 bytes, or 4 pages of 4096.
    EXPECT_EQ(residentPages(), std::size_t{Image::kChannels} * kSide * kRows / page);
    // Fresh pages read as zero, which is what clear pixels are, so skipping such rows gives the
    // same picture without taking memory.
    texels.write(kRows, Image(kSide, kRows));
    EXPECT_EQ(residentPages(), std::size_t{Image::kChannels} * kSide * kRows / page)
        << "clear rows are left as they are";
}

TEST(PrefetchWorkers, NoneAndSeveralGiveTheSameGame) {
    // Each game lives for its own statement only, so the first director is gone before the second
    // is made.
    const std::vector<std::string> inline_ = Game(0).play();
    // Two empty lists would be equal too. Finding the fault shows that the game ran and that its
    // reports were noted.
    EXPECT_THAT(inline_, testing::Contains(HasSubstr("bad.png")));
    EXPECT_EQ(Game(4).play(), inline_);
}

}  // namespace
