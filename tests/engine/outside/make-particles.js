// Writes two particle systems in the property-list form of the particle editors, as no such editor
// installs here: one whose particles circle the emitter, and one that carries its texture inside
// itself, as base64 text of a gzip'd PNG, and names a texture file that is absent.
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { PNG } = require("pngjs");

const out = process.argv[2];

function square(side, rgba) {
    const png = new PNG({ width: side, height: side });
    for (let i = 0; i < png.data.length; i += 4) {
        png.data.set(rgba, i);
    }
    return PNG.sync.write(png);
}

function emitter(settings) {
    const keys = Object.keys(settings).sort();
    const body = keys.map((key) => {
        const value = settings[key];
        const element = typeof value === "string" ? `<string>${value}</string>`
            : Number.isInteger(value) ? `<integer>${value}</integer>` : `<real>${value}</real>`;
        return `\t<key>${key}</key>\n\t${element}\n`;
    }).join("");
    return `<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
${body}</dict>
</plist>
`;
}

/// Every setting that an editor writes, for one particle of two seconds that stands still.
const still = {
    angle: 0, angleVariance: 0, blendFuncDestination: 771, blendFuncSource: 1, duration: -1,
    emitterType: 0, emissionRate: 600,
    finishColorAlpha: 1, finishColorBlue: 1, finishColorGreen: 1, finishColorRed: 1,
    finishColorVarianceAlpha: 0, finishColorVarianceBlue: 0, finishColorVarianceGreen: 0,
    finishColorVarianceRed: 0, finishParticleSize: 8, finishParticleSizeVariance: 0,
    gravityx: 0, gravityy: 0, maxParticles: 1, maxRadius: 0, maxRadiusVariance: 0, minRadius: 0,
    minRadiusVariance: 0, particleLifespan: 2, particleLifespanVariance: 0,
    radialAccelVariance: 0, radialAcceleration: 0, rotatePerSecond: 0,
    rotatePerSecondVariance: 0, rotationEnd: 0, rotationEndVariance: 0, rotationStart: 0,
    rotationStartVariance: 0, sourcePositionVariancex: 0, sourcePositionVariancey: 0,
    sourcePositionx: 160, sourcePositiony: 240, speed: 0, speedVariance: 0,
    startColorAlpha: 1, startColorBlue: 1, startColorGreen: 1, startColorRed: 1,
    startColorVarianceAlpha: 0, startColorVarianceBlue: 0, startColorVarianceGreen: 0,
    startColorVarianceRed: 0, startParticleSize: 8, startParticleSizeVariance: 0,
    tangentialAccelVariance: 0, tangentialAcceleration: 0, textureFileName: "",
};

fs.writeFileSync(path.join(out, "spark.png"), square(4, [255, 255, 255, 255]));
// From 60 points to 20 over its two seconds, a quarter turn a second counter-clockwise. Its
// gravity and speed belong to the other mode, and must not move it.
fs.writeFileSync(path.join(out, "circling.plist"), emitter({
    ...still, emitterType: 1, maxRadius: 60.0, minRadius: 20.0, rotatePerSecond: 90.0,
    gravityx: 300.0, gravityy: -500.0, speed: 100.0, textureFileName: "spark.png",
}));
const carried = zlib.gzipSync(square(4, [255, 0, 0, 255])).toString("base64");
fs.writeFileSync(path.join(out, "carried.plist"), emitter({
    ...still, textureFileName: "carried-spark.png", textureImageData: carried,
}));
