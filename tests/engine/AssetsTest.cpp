/*
 * Writes small files into the test's own folder, loads them through assets() and checks what comes
 * out: pixels in a shot, values in a property list, or the faults that were reported. A file is
 * written before it is first asked for. Expected faults are taken within the test, since the
 * fixture fails on any that remain.
 */
#include <zlib.h>

#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Files = EngineTest;

/// A compressed 4-bit PVR texture of a red and a blue pixel.
std::string compressedTexture() {
    // The header is 52 bytes long and says so in its first byte. The height of 1 stands before the
    // width of 2, and the tag sits at 44, near its end.
    std::string texture(52, '\0');
    texture[0] = 52;
    texture[4] = 1;
    texture[8] = 2;
    texture[16] = 0x10;
    texture.replace(44, 4, "PVR!");
    // A pixel is two bytes, the low one first: 0F F0 reads as 0xF00F, full red with full alpha.
    // The length is passed because the last byte is zero, where a plain C string would end.
    texture += std::string("\x0F\xF0\xFF\x00", 4);

    // The buffer has room for the worst case. Compressing sets the size to what was really
    // written, and the rest is cut off below.
    uLongf size = compressBound(texture.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(texture.data()), texture.size());
    // The CCZ header takes 16 bytes: 4 of the tag, 11 zeros and the last byte of the unpacked
    // length, which is stored with its high byte first. The 52 + 4 = 56 bytes fit into that one
    // byte.
    return "CCZ!" + std::string(11, '\0') + static_cast<char>(texture.size()) +
           packed.substr(0, size);
}

TEST_F(Files, CompressedTexturesLoad) {
    writeFile("a.pvr.ccz", compressedTexture());
    scene->add(make<Sprite>(assets().picture("a.pvr.ccz")))->setAnchor({0, 0});
    // The third column lies outside the picture and shows that it is just two pixels wide.
    EXPECT_THAT(lettersOf(shot(), 3, 1, 1), ElementsAre("RB."));
}

TEST_F(Files, PropertyListsKeepTheirTextsWhole) {
    writeFile("a.plist", plist("<key>z</key><string> two  spaces\n&amp; 剑</string>"
                               "<key>a</key><array><integer>7</integer><true/></array>"));
    const PropertyList& list = assets().propertyList("a.plist");
    EXPECT_EQ(list["z"].text(), " two  spaces\n& 剑");
    EXPECT_EQ(list["a"].values().at(0).number(), 7);
    EXPECT_TRUE(list["a"].values().at(1).isTrue());
    // Looking into an absent key gives a null list that can be looked into again, so chains of
    // keys need no checks between them.
    EXPECT_TRUE(list["absent"]["deeper"].isNull());
}

TEST_F(Files, APurgeDropsOnlyUnusedTextures) {
    writeFile("used.png", png({"R"}));
    writeFile("unused.png", png({"R"}));
    const Ref<Texture> used = assets().texture("used.png");
    // The reference is dropped at once, which leaves this texture without a user outside the
    // assets.
    assets().texture("unused.png");
    // The new file is twice as wide, so a width of 20 below proves a fresh read, where 10 would be
    // the old texture.
    writeFile("unused.png", png({"RR"}));
    assets().purge();
    EXPECT_EQ(assets().texture("used.png"), used);
    EXPECT_EQ(assets().texture("unused.png")->size().x, 20);
}

TEST_F(Files, WhatIsMissingIsReportedOnceByName) {
    // Two sprites ask for the same lost frame, yet one fault is expected for both, ahead of the
    // one for the file.
    scene->add(make<Sprite>("lost_frame.png"));
    scene->add(make<Sprite>("lost_frame.png"));
    scene->add(make<Scale9Sprite>(assets().picture("lost_file.png")))->setSize({50, 50});
    director.draw();
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("lost_frame.png"), HasSubstr("lost_file.png")));
}

TEST_F(Files, DamagedFilesAreFaultsAndNeverCrash) {
    writeFile("dot.png", png({"W"}));
    const auto picture = [](const std::string& name) -> Ref<Node> {
        return make<Sprite>(assets().picture(name));
    };
    // Each format pairs a well-formed file with the way to make a node of it. Several of them
    // refer to dot.png, which stays whole, so that the intact version loads without a fault.
    const struct {
        std::string bytes;
        std::function<Ref<Node>(const std::string&)> load;
    } formats[] = {
        {png({"RG", "BW"}), picture},
        {compressedTexture(), picture},
        {plist("<key>metadata</key><dict><key>textureFileName</key><string>dot.png</string></dict>"
               "<key>frames</key><dict><key>f</key><dict>"
               "<key>frame</key><string>{{0,0},{5,5}}</string><key>offset</key><string>{0,0}"
               "</string><key>sourceSize</key><string>{5,5}</string></dict></dict>"),
         [](const std::string& name) {
             assets().loadSheet(name);
             return make<Sprite>("f");
         }},
        {plist("<key>textureFileName</key><string>dot.png</string><key>maxParticles</key>"
               "<real>99</real><key>particleLifespan</key><real>0.25</real>"),
         [](const std::string& name) { return make<ParticleSystem>(name); }},
        {"common lineHeight=10\npage id=0 file=\"dot.png\"\nchars count=1\n"
         "char id=97 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=9\n",
         [](const std::string& name) { return make<BitmapLabel>("a", name); }},
    };

    for (const auto& format : formats) {
        expectDamageReported(format.bytes, format.load);
    }
}

}  // namespace
