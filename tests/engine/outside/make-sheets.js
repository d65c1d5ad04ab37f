// Draws a few small sprites, packs them with free-tex-packer-core into a sheet of the form that it
// writes (format 2), and writes its packings in the forms 0, 1 and 3 of the same family of
// property lists, and once with premultiplied colours.
const fs = require("fs");
const path = require("path");
const { PNG } = require("pngjs");
const { packAsync } = require("free-tex-packer-core");

const out = process.argv[2];

/// A PNG from rows of letters: R, G, B, W, '.' clear and 'r' half-clear red.
function picture(rows) {
    const colours = {
        R: [255, 0, 0, 255], G: [0, 255, 0, 255], B: [0, 0, 255, 255], W: [255, 255, 255, 255],
        r: [255, 0, 0, 128], ".": [0, 0, 0, 0],
    };
    const png = new PNG({ width: rows[0].length, height: rows.length });
    rows.forEach((row, y) => [...row].forEach((letter, x) => {
        png.data.set(colours[letter], (y * png.width + x) * 4);
    }));
    return PNG.sync.write(png);
}

const sprites = {
    // Trimmed on all sides, and off-centre, so that its offset is not zero.
    "knot.png": ["........", "..rRRr..", "..RWWR..", "..rRRr..", "........", "........"],
    // Much taller than wide, so that the packer turns it.
    "bar.png": ["RG", "GB", "BW", "WR", "RG", "GB", "BW", "WR", "RG", "GB", "BW", "WR"],
    "dot.png": [".G.", "GGG", ".G."],
    // The same pixels as dot.png, so the two share one place.
    "dot-again.png": [".G.", "GGG", ".G."],
};

function text(name, value) {
    return `\t\t\t\t<key>${name}</key>\n\t\t\t\t${value}\n`;
}

function plist(frames, metadata) {
    const entries = Object.entries(frames).map(([name, keys]) =>
        `\t\t\t<key>${name}</key>\n\t\t\t<dict>\n${keys.join("")}\t\t\t</dict>\n`).join("");
    return `<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
\t<dict>
\t\t<key>frames</key>
\t\t<dict>
${entries}\t\t</dict>
\t\t<key>metadata</key>
\t\t<dict>
${metadata.join("").replace(/^\t\t\t\t/gm, "\t\t\t")}\t\t</dict>
\t</dict>
</plist>
`;
}

/// The frames of the packer's own file, by name: {x, y, w, h, ox, oy, sw, sh, rotated}.
function readPacked(xml) {
    const frames = {};
    const entry = /<key>([^<]+)<\/key>\s*<dict>\s*<key>frame<\/key>\s*<string>\{\{(-?\d+),(-?\d+)\},\{(\d+),(\d+)\}\}<\/string>\s*<key>offset<\/key>\s*<string>\{(-?[\d.]+),(-?[\d.]+)\}<\/string>\s*<key>rotated<\/key>\s*<(true|false)\/>[\s\S]*?<key>sourceSize<\/key>\s*<string>\{(\d+),(\d+)\}<\/string>/g;
    for (const m of xml.matchAll(entry)) {
        frames[m[1]] = {
            x: +m[2], y: +m[3], w: +m[4], h: +m[5], ox: +m[6], oy: +m[7],
            rotated: m[8] === "true", sw: +m[9], sh: +m[10],
        };
    }
    return frames;
}

function premultiplied(file) {
    const png = PNG.sync.read(file);
    for (let i = 0; i < png.data.length; i += 4) {
        for (let c = 0; c < 3; ++c) {
            png.data[i + c] = Math.round(png.data[i + c] * png.data[i + 3] / 255);
        }
    }
    return PNG.sync.write(png);
}

async function main() {
    fs.mkdirSync(path.join(out, "sprites"), { recursive: true });
    const images = Object.entries(sprites).map(([name, rows]) => {
        const contents = picture(rows);
        fs.writeFileSync(path.join(out, "sprites", name), contents);
        return { path: name, contents };
    });
    // The packer turns frames where that saves room, which the two oldest forms cannot say, so
    // they get a packing of their own with no frame turned.
    const pack = async (name, allowRotation) => {
        const files = await packAsync(images, {
            textureName: name, width: 64, height: 64, padding: 1, allowRotation,
            detectIdentical: true, allowTrim: true, exporter: "Cocos2d",
            removeFileExtension: false, prependFolderName: false,
        });
        let packed = "";
        for (const file of files) {
            fs.writeFileSync(path.join(out, file.name), file.buffer);
            packed = file.name.endsWith(".plist") ? file.buffer.toString() : packed;
        }
        return readPacked(packed);
    };
    const frames = await pack("sheet", true);
    fs.renameSync(path.join(out, "sheet.plist"), path.join(out, "sheet-format2.plist"));
    const upright = await pack("sheet-upright", false);
    fs.unlinkSync(path.join(out, "sheet-upright.plist"));
    const png = fs.readFileSync(path.join(out, "sheet.png"));
    fs.writeFileSync(path.join(out, "sheet-premultiplied.png"), premultiplied(png));

    const size = `{${PNG.sync.read(png).width},${PNG.sync.read(png).height}}`;
    const string = (value) => `<string>${value}</string>`;
    const integer = (value) => `<integer>${value}</integer>`;
    const bool = (value) => `<${value}/>`;

    const form0 = {};
    const form1 = {};
    for (const [name, f] of Object.entries(upright)) {
        form0[name] = [text("x", integer(f.x)), text("y", integer(f.y)),
            text("width", integer(f.w)), text("height", integer(f.h)),
            text("offsetX", `<real>${f.ox}</real>`), text("offsetY", `<real>${f.oy}</real>`),
            text("originalWidth", integer(f.sw)), text("originalHeight", integer(f.sh))];
        form1[name] = [text("frame", string(`{{${f.x},${f.y}},{${f.w},${f.h}}}`)),
            text("offset", string(`{${f.ox},${f.oy}}`)),
            text("sourceSize", string(`{${f.sw},${f.sh}}`))];
    }
    fs.writeFileSync(path.join(out, "sheet-format0.plist"), plist(form0, [
        text("format", integer(0)), text("textureFileName", string("sheet-upright.png"))]));
    fs.writeFileSync(path.join(out, "sheet-format1.plist"), plist(form1, [
        text("format", integer(1)), text("textureFileName", string("sheet-upright.png"))]));

    // The newest form lists the names of frames that share a place as aliases of the first.
    const form3 = (texture, premultiply) => {
        const entries = {};
        const seen = {};
        for (const [name, f] of Object.entries(frames)) {
            const place = `${f.x},${f.y},${f.w},${f.h},${f.rotated}`;
            if (seen[place]) {
                seen[place].push(name);
                continue;
            }
            seen[place] = [];
            entries[name] = { f, aliases: seen[place] };
        }
        const body = {};
        for (const [name, { f, aliases }] of Object.entries(entries)) {
            body[name] = [
                text("aliases", `<array>${aliases.map(string).join("")}</array>`),
                text("spriteOffset", string(`{${f.ox},${f.oy}}`)),
                text("spriteSize", string(`{${f.w},${f.h}}`)),
                text("spriteSourceSize", string(`{${f.sw},${f.sh}}`)),
                text("textureRect", string(`{{${f.x},${f.y}},{${f.w},${f.h}}}`)),
                text("textureRotated", bool(f.rotated)),
            ];
        }
        return plist(body, [
            text("format", integer(3)), text("pixelFormat", string("RGBA8888")),
            text("premultiplyAlpha", bool(premultiply)),
            text("realTextureFileName", string(texture)), text("size", string(size)),
            text("textureFileName", string(texture)),
        ]);
    };
    fs.writeFileSync(path.join(out, "sheet-format3.plist"), form3("sheet.png", false));
    fs.writeFileSync(path.join(out, "sheet-premultiplied.plist"),
        form3("sheet-premultiplied.png", true));
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
