// The seven bodies a flight can start from, each a look and a surface.
#include "Body.h"
#include "Craters.h"
#include "Noise.h"
#include "Pictures.h"

#include <memory>

namespace picturegen {

namespace {

using Craters = std::shared_ptr<const std::vector<Crater>>;

// Returns the list behind a shared pointer so that the height and albedo closures can hold the
// same craters after the builder has returned, and copying a closure copies a pointer rather than
// the whole vector.
Craters craters(uint64_t seed, int count, float minRadius, float maxRadius, float freshShare, float rayShare)
{
    return std::make_shared<const std::vector<Crater>>(
        scatterCraters(seed, count, minRadius, maxRadius, freshShare, rayShare));
}

Surface moon()
{
    // Both closures sample this one list, so bright crater markings fall exactly on the relief
    // they belong to. A second scatter with another seed would pull them apart.
    const Craters all = craters(1101, 110, 0.04f, 0.24f, 0.2f, 0.35f);
    Surface s;
    s.height = [all](Vec3 p) { return sampleCraters(*all, p).height + 0.006f * fbm(p * 9.f, 1102, 3); };
    s.albedo = [all](Vec3 p) {
        // Noise below 0.47 keeps the light tone 0.68 and noise above 0.6 gives the dark 0.37;
        // halfway, at 0.535, the base tone is 0.525 before the finer mottling and the crater
        // brightness are added.
        const float maria = smoothstep(0.47f, 0.6f, fbm(p * 1.6f, 1103, 5));
        float tone = mixf(0.68f, 0.37f, maria) + 0.1f * (fbm(p * 6.f, 1104, 4) - 0.5f);
        tone += sampleCraters(*all, p).bright;
        return Ground{Vec3{tone, tone * 0.985f, tone * 0.955f}};
    };
    return s;
}

Surface mercury()
{
    const Craters all = craters(1201, 200, 0.035f, 0.2f, 0.25f, 0.5f);
    Surface s;
    s.height = [all](Vec3 p) { return sampleCraters(*all, p).height + 0.008f * fbm(p * 8.f, 1202, 3); };
    s.albedo = [all](Vec3 p) {
        const float plains = smoothstep(0.55f, 0.62f, fbm(p * 1.8f, 1203, 4));
        float tone = mixf(0.46f, 0.38f, plains) + 0.10f * (fbm(p * 5.f, 1204, 4) - 0.5f);
        tone += sampleCraters(*all, p).bright;
        return Ground{Vec3{tone * 1.02f, tone * 0.93f, tone * 0.84f}};
    };
    return s;
}

Surface mars()
{
    const Craters all = craters(1301, 40, 0.04f, 0.14f, 0.f, 0.f);
    Surface s;
    // Craters act on relief alone here: the albedo closure never samples them, and their height is
    // cut to 0.6 so they look shallower.
    s.height = [all](Vec3 p) { return 0.6f * sampleCraters(*all, p).height + 0.012f * fbm(p * 5.f, 1302, 4); };
    s.albedo = [](Vec3 p) {
        const Vec3 warp{fbm(p * 2.f, 1303, 3), fbm(p * 2.f, 1304, 3), 0.f};
        const float dark = smoothstep(0.5f, 0.6f, fbm(p * 2.2f + warp * 1.4f, 1305, 5));
        Vec3 c = mix(rgb(0xc26a3a), rgb(0xdc9060), smoothstep(0.3f, 0.7f, fbm(p * 5.f, 1306, 4)));
        c = mix(c, rgb(0x6a3522), dark * 0.8f);
        const float edge = 0.05f * (fbm(p * 9.f, 1307, 3) - 0.5f);
        // One term per pole. With no edge noise the ice starts at |y| = 0.945, about 71 degrees of
        // latitude, and is complete at 0.96; the noise shifts that limit to make it ragged.
        const float cap = smoothstep(0.945f, 0.96f, p.y + edge) + smoothstep(0.945f, 0.96f, -p.y + edge);
        c = mix(c, rgb(0xe8e2dc), clamp01(cap));
        return Ground{c};
    };
    return s;
}

Surface venus()
{
    Surface s;
    s.albedo = [](Vec3 p) {
        const float swirl = fbm(p * 2.4f, 1401, 4);
        const float lat = p.y + 0.3f * (swirl - 0.5f);
        // Longitude jumps by a full turn where x changes sign at negative z. It is used only
        // inside a sine and times the whole number 2, so the jump vanishes; a factor such as 1.5
        // would leave a visible seam.
        const float lon = std::atan2(p.x, p.z);
        // Superrotating clouds: bands bent into a sideways "Y" by the
        // longitude term, then roughened by stretched noise.
        const float bands = 0.5f + 0.5f * std::sin(lat * 9.f + 1.3f * std::sin(lon * 2.f + std::fabs(lat) * 5.f));
        const float fine = fbm(Vec3{p.x * 3.f + swirl * 1.5f, p.y * 10.f, p.z * 3.f}, 1402, 4);
        const float v = 0.45f * bands + 0.55f * fine;
        return Ground{mix(rgb(0xd6b87c), rgb(0xfbf3da), smoothstep(0.15f, 0.9f, v))};
    };
    return s;
}

// A great circle on the sphere, held as the normal of its plane: points where dot(p, normal) is
// zero lie on the line. The width is in the same units as that dot product.
struct Lineament {
    Vec3 normal;
    float width;
    uint32_t seed;
};

Surface europa()
{
    // The fixed seed gives the same lines on every call. Braces evaluate left to right, so normal,
    // width and seed are drawn in that order; adding or moving a draw changes every later line.
    Rng rng(1501);
    std::vector<Lineament> lineae;
    for (int i = 0; i < 22; ++i)
        lineae.push_back({rng.onSphere(), rng.uniform(0.008f, 0.024f), uint32_t(rng.next())});
    auto lines = [lineae](Vec3 p) {
        // One shared wobble bends all the arcs; it is far cheaper than a
        // noise field per line and nobody can tell the difference.
        const float wobble = 0.06f * (fbm(p * 2.5f, 1505, 3) - 0.5f);
        float line = 0.f;
        for (const Lineament& l : lineae) {
            const float off = dot(p, l.normal) + wobble;
            // At three widths the falloff is already exp(-9), about 0.0001, so skipping is
            // invisible and saves the noise lookup below. A width of 0.01 is ignored beyond 0.03.
            if (std::fabs(off) > 3.f * l.width)
                continue;
            // The line's own seed fades it in and out along its length, so the arcs break up in
            // different places.
            const float along = smoothstep(0.45f, 0.68f, valueNoise(p * 2.f, l.seed + 1u));
            // Taking the maximum instead of a sum keeps crossings from growing darker than a
            // single line.
            line = std::max(line, along * std::exp(-sq(off / l.width)));
        }
        // Thin winding cracks follow the curve where the noise equals 0.5: a value of 0.502 gets
        // the full 0.55, while 0.52 gets nothing.
        const float contour = std::fabs(fbm(p * 3.f, 1502, 4) - 0.5f);
        return std::max(line, 0.55f * (1.f - smoothstep(0.004f, 0.011f, contour)));
    };
    Surface s;
    s.albedo = [lines](Vec3 p) {
        const Vec3 ice = mix(rgb(0xf4efe4), rgb(0xdccdb4), smoothstep(0.3f, 0.7f, fbm(p * 5.f, 1503, 4)));
        const float blot = smoothstep(0.5f, 0.7f, fbm(p * 2.2f, 1504, 5));
        const Vec3 base = mix(ice, rgb(0xb48d69), blot * 0.7f);
        return Ground{mix(base, rgb(0x8c4a2a), 0.85f * lines(p))};
    };
    return s;
}

// Filled by position in the recipes below, so reordering the colours would still compile but
// repaint the worlds.
struct WorldColours {
    Vec3 deepSea, shallowSea, lowland, highland, desert, ice, cloud;
    float landLevel, cloudLevel;
    uint32_t seed;
};

// Layers are laid from the bottom up: sea, land, ice, cloud. The second value returned is the
// share of open water still showing, so land, full cloud or full ice each bring it to zero. Noise
// uses seeds s to s + 6, so two worlds need seeds at least 7 apart to share no field.
Ground earthlikeGround(const WorldColours& w, Vec3 p)
{
    const uint32_t s = w.seed;
    const Vec3 warp{fbm(p * 1.5f, s + 1u, 3) - 0.5f, fbm(p * 1.5f, s + 2u, 3) - 0.5f, fbm(p * 1.5f, s + 3u, 3) - 0.5f};
    const float elev = fbm(p * 1.8f + warp * 1.6f, s, 6);
    const float land = smoothstep(w.landLevel, w.landLevel + 0.01f, elev);
    // The shallows begin 0.09 below the shoreline, and squaring keeps them close to it. With a
    // land level of 0.495, an elevation of 0.45 gives coast 0.5 and only 0.25 of the shallow
    // colour.
    const float coast = smoothstep(w.landLevel - 0.09f, w.landLevel, elev);
    const Vec3 sea = mix(w.deepSea, w.shallowSea, coast * coast);
    const float rough = fbm(p * 6.f, s + 4u, 4);
    // Elevation counts double on top of the roughness, so ground 0.1 above the shore gains 0.2 and
    // leans towards the highland colour.
    Vec3 ground = mix(w.lowland, w.highland, smoothstep(0.45f, 0.7f, rough + (elev - w.landLevel) * 2.f));
    const float dry = smoothstep(0.5f, 0.65f, fbm(p * 2.5f, s + 5u, 4)) * (1.f - std::fabs(p.y));
    ground = mix(ground, w.desert, dry);
    Vec3 c = mix(sea, ground, land);
    const float polar = smoothstep(0.8f, 0.86f, std::fabs(p.y) + 0.08f * (rough - 0.5f));
    c = mix(c, w.ice, polar);
    // Clouds are stretched along the latitude circles like real weather.
    const Vec3 q{p.x * 2.6f, p.y * 5.5f, p.z * 2.6f};
    const float cloud = smoothstep(w.cloudLevel, w.cloudLevel + 0.16f, fbm(q + warp * 2.f, s + 6u, 5));
    c = mix(c, w.cloud, cloud * 0.92f);
    return Ground{c, (1.f - land) * (1.f - cloud) * (1.f - polar)};
}

Surface earthlike(const WorldColours& w)
{
    Surface s;
    s.albedo = [w](Vec3 p) { return earthlikeGround(w, p); };
    return s;
}

// The surface is stored as a function, so craters and lines are generated only when a body is
// painted, not when the table is set up.
struct BodyRecipe {
    const char* file;
    BodyLook look;
    std::function<Surface()> surface;
};

// Table order is the order bodyFiles reports. File names must stay unique, because paintBody stops
// at the first match.
const BodyRecipe kBodies[] = {
    {"Mond.png", {.radius = 46.f, .orient = Mat3::rotY(0.4f) * Mat3::rotX(0.2f), .bump = 0.8f}, moon},
    {"Merkur.png", {.radius = 45.f, .orient = Mat3::rotY(-0.7f) * Mat3::rotX(-0.15f), .bump = 0.75f}, mercury},
    // North pole tipped towards us.
    {"Mars.png",
     {.radius = 45.f,
      .orient = Mat3::rotX(-0.42f) * Mat3::rotY(0.5f),
      .bump = 0.35f,
      .air = Vec3{1.f, 0.62f, 0.45f},
      .airStrength = 0.35f,
      .glowWidth = 3.f,
      .terminator = 0.15f},
     mars},
    {"Venus.png",
     {.radius = 44.f,
      .orient = Mat3::rotZ(0.25f) * Mat3::rotX(0.15f),
      .air = Vec3{1.f, 0.94f, 0.76f},
      .airStrength = 0.55f,
      .glowWidth = 4.f,
      .terminator = 0.2f},
     venus},
    {"Europa.png", {.radius = 45.f, .orient = Mat3::rotY(0.3f), .terminator = 0.1f}, europa},
    // A red dwarf warms every colour.
    {"186f.png",
     {.radius = 44.f,
      .orient = Mat3::rotX(-0.25f) * Mat3::rotY(1.1f),
      .sun = Vec3{1.1f, 0.86f, 0.7f},
      .air = Vec3{1.f, 0.55f, 0.42f},
      .airStrength = 0.5f,
      .glowWidth = 4.f,
      .terminator = 0.16f},
     [] {
         return earthlike({rgb(0x0b1c30), rgb(0x1d4a58), rgb(0xa03d16), rgb(0x5e1c14), rgb(0xc97b3c), rgb(0xf2dcd4),
                           rgb(0xf4e4dc), 0.48f, 0.6f, 1601});
     }},
    {"452b.png",
     {.radius = 44.f,
      .orient = Mat3::rotX(-0.3f) * Mat3::rotY(2.2f),
      .air = Vec3{0.45f, 0.7f, 1.f},
      .airStrength = 0.55f,
      .glowWidth = 4.f,
      .terminator = 0.16f},
     [] {
         return earthlike({rgb(0x082050), rgb(0x1a5a8c), rgb(0x3c6e2a), rgb(0x6e6040), rgb(0xb89a62), rgb(0xf4f8ff),
                           rgb(0xffffff), 0.495f, 0.57f, 1701});
     }},
};

}  // namespace

std::vector<std::string> bodyFiles()
{
    std::vector<std::string> files;
    for (const BodyRecipe& body : kBodies)
        files.emplace_back(body.file);
    return files;
}

// The name must match a table entry exactly, including case and extension; anything else throws
// std::invalid_argument. The surface is built anew on each call, and its fixed seeds make it come
// out the same.
QImage paintBody(std::string_view file, int scale)
{
    for (const BodyRecipe& body : kBodies) {
        if (file == body.file)
            return renderBody(body.look, body.surface(), scale);
    }
    throw std::invalid_argument("no body is drawn as " + std::string(file));
}

}  // namespace picturegen
