// Draws the keyword animations of the chat effects and writes them in the engine's sticker form:
// one animated PNG per effect and size, and one enciphered configuration per place and size.
// Usage: make_chat_animations <output folder>  (the folder that receives "<effect>/<files>")
#include "effects/KivAesCrypto.h"
#include "effects/StickerEffectCfgParser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Ten frames of 100 ms make an animation of one second.
constexpr int kFrames = 10;
constexpr int kFrameMs = 100;
constexpr int kRefWidth = 1920;
constexpr int kRefHeight = 1080;
constexpr int kSmall = 240;
constexpr int kBig = 720;
// Gap in reference pixels between a sticker and the edges of the reference area.
constexpr int kMargin = 40;

using Painter = std::function<void(QPainter&, int size, double t)>;

// One effect: its folder name, its place list and how a frame of it looks.
struct Effect {
    // Used as the folder name and as the start of each file name inside it.
    const char* name;
    bool dynamic;
    // Draws one frame on a transparent square of size pixels; t rises from 0.1 in the first frame
    // to 1.0 in the last.
    Painter paint;
};

void heart(QPainter& p, int size, double t)
{
    const double s = size * (0.4 + 0.5 * t);
    QPainterPath path;
    const QPointF c(size / 2.0, size / 2.0);
    path.moveTo(c.x(), c.y() + s * 0.35);
    path.cubicTo(c.x() - s * 0.6, c.y() - s * 0.1, c.x() - s * 0.25, c.y() - s * 0.55, c.x(), c.y() - s * 0.2);
    path.cubicTo(c.x() + s * 0.25, c.y() - s * 0.55, c.x() + s * 0.6, c.y() - s * 0.1, c.x(), c.y() + s * 0.35);
    p.fillPath(path, QColor(230, 30, 60));
}

// Twelve dots, 30 degrees apart, fly out from the centre. At t = 1 a dot's centre is 0.45 and its
// outer edge 0.5 of the size away, so it just touches the border: 120 + 108 + 12 = 240.
void burst(QPainter& p, int size, double t)
{
    const QColor colours[] = {QColor(255, 200, 0), QColor(255, 80, 40), QColor(80, 200, 255), QColor(160, 255, 80)};
    const QPointF c(size / 2.0, size / 2.0);
    for (int i = 0; i < 12; ++i) {
        const double angle = i * M_PI / 6;
        const double r = size * 0.45 * t;
        p.setBrush(colours[i % 4]);
        p.drawEllipse(c + QPointF(std::cos(angle) * r, std::sin(angle) * r), size * 0.05, size * 0.05);
    }
}

void face(QPainter& p, int size, double t, QColor skin, QColor mouth)
{
    p.setBrush(skin);
    // One full sine wave, so the last frame is back at the rest height. The swing of 0.05 is less
    // than the 0.1 border round the head, which is therefore never cut off.
    const double bob = std::sin(t * 2 * M_PI) * size * 0.05;
    p.drawEllipse(QRectF(size * 0.1, size * 0.1 + bob, size * 0.8, size * 0.8));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(size * 0.3, size * 0.32 + bob, size * 0.1, size * 0.12));
    p.drawEllipse(QRectF(size * 0.6, size * 0.32 + bob, size * 0.1, size * 0.12));
    p.setBrush(mouth);
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock. A start of
    // 180 degrees and a span of 180 give the lower half of the ellipse, a smile.
    p.drawChord(QRectF(size * 0.28, size * 0.45 + bob, size * 0.44, size * 0.3), 180 * 16, 180 * 16);
}

void santa(QPainter& p, int size, double t)
{
    face(p, size, t, QColor(255, 214, 180), QColor(160, 20, 20));
    p.setBrush(QColor(210, 20, 30));
    // The hat is drawn over the face without the bob, so it stays still while the head moves. The
    // white brim comes last to cover the hat's lower edge.
    const QPointF hat[] = {{size * 0.15, size * 0.3}, {size * 0.85, size * 0.3}, {size * 0.7, size * 0.02}};
    p.drawPolygon(hat, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(size * 0.12, size * 0.27, size * 0.76, size * 0.08));
}

void diamond(QPainter& p, int size, double t, QColor colour)
{
    p.save();
    p.translate(size / 2.0, size / 2.0);
    // The shape looks the same after half a turn, so the last frame, at 180 degrees, shows it
    // upright again.
    p.rotate(t * 180);
    const double r = size * 0.42;
    const QPointF shape[] = {{0, -r}, {r * 0.6, 0}, {0, r}, {-r * 0.6, 0}};
    p.setBrush(colour);
    p.drawPolygon(shape, 4);
    p.restore();
}

const Effect kEffects[] = {
    {"fireworks", false, burst},
    {"laugh", false, [](QPainter& p, int s, double t) { face(p, s, t, QColor(255, 210, 40), QColor(120, 40, 0)); }},
    {"love", false, heart},
    {"santa", true, santa},
    {"zombie", true, [](QPainter& p, int s, double t) { face(p, s, t, QColor(110, 170, 90), QColor(60, 0, 0)); }},
    {"zyphe1", false, [](QPainter& p, int s, double t) { diamond(p, s, t, QColor(0, 200, 255)); }},
    {"zyphe2", false, [](QPainter& p, int s, double t) { diamond(p, s, t, QColor(200, 60, 255)); }},
    {"zyphe3", false, [](QPainter& p, int s, double t) { diamond(p, s, t, QColor(255, 140, 0)); }},
};

// ---- A minimal animated-PNG writer: RGBA frames of one size, played once.
quint32 crc(const QByteArray& bytes)
{
    // The table is built on the first call and reused. Entry n is the remainder of byte n after
    // eight shifts with the reversed CRC-32 polynomial, the checksum PNG prescribes.
    static quint32 table[256];
    static bool ready = false;
    if (!ready) {
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    // PNG starts the register with all bits set and inverts it at the end; no input at all gives
    // 0.
    quint32 c = 0xffffffffu;
    for (char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// PNG stores integers with the highest byte first, whatever the host's order: 240 becomes 00 00 00
// f0.
QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray be16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts the data alone, while the checksum covers type and data. An empty chunk such
// as IEND is therefore 12 bytes long with length 0. The type must have four characters.
QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    return be32(quint32(data.size())) + body + be32(crc(body));
}

QByteArray zlibRows(const QImage& image)
{
    QByteArray raw;
    for (int y = 0; y < image.height(); ++y) {
        // Each PNG row starts with a filter byte, and 0 means unfiltered. A 240 pixel row thus
        // takes 1 + 960 bytes; using width * 4 leaves out padding a scan line might have.
        raw.append('\0');
        raw.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    }
    return qCompress(raw, 9).mid(4); // qCompress puts the length before the zlib stream
}

// Needs at least one frame, and all frames must have the first one's size, which is written into
// the header and every frame control.
QByteArray apng(const QList<QImage>& frames)
{
    const int w = frames.first().width();
    const int h = frames.first().height();
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    // The length 5 is passed because the bytes contain zeros, at which a plain C string would end.
    // Together with width and height they make the 13 bytes the header must have.
    png += chunk("IHDR", be32(w) + be32(h) + QByteArray("\x08\x06\x00\x00\x00", 5));
    // Has to come before the first IDAT, or a reader takes the file for a still picture. It holds
    // the frame count and the number of plays, 1.
    png += chunk("acTL", be32(quint32(frames.size())) + be32(1));
    // Frame controls and fdAT chunks share one count without gaps: frame 0 uses 0, frame 1 uses 1
    // and 2, frame 2 uses 3 and 4. IDAT carries no number.
    quint32 sequence = 0;
    for (int i = 0; i < frames.size(); ++i) {
        // The delay is a fraction, 100 / 1000 of a second. The last two bytes clear the area after
        // a frame and let the next one replace it without blending, so no earlier drawing shows
        // through.
        const QByteArray control = be32(sequence++) + be32(w) + be32(h) + be32(0) + be32(0) + be16(kFrameMs) +
                                   be16(1000) + QByteArray("\x01\x00", 2);
        png += chunk("fcTL", control);
        const QByteArray data = zlibRows(frames.at(i));
        // The first frame is an ordinary IDAT, so a viewer without animation support still shows
        // it.
        png += i == 0 ? chunk("IDAT", data) : chunk("fdAT", be32(sequence++) + data);
    }
    png += chunk("IEND", QByteArray());
    return png;
}

QList<QImage> drawFrames(const Effect& effect, int size)
{
    QList<QImage> frames;
    for (int i = 0; i < kFrames; ++i) {
        // This format keeps the bytes in the order R, G, B, A on any host and does not premultiply
        // alpha, which is what zlibRows() copies straight into the PNG.
        QImage image(size, size, QImage::Format_RGBA8888);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        effect.paint(painter, size, double(i + 1) / kFrames);
        // Ended before the image is put in the list, because copying a QImage that is still being
        // painted makes a deep copy.
        painter.end();
        frames.append(image);
    }
    return frames;
}

// ---- The places: suffix, and the sticker's top-left corner on the 1920 x 1080 reference.
struct Place {
    const char* suffix;
    double x; // 0 left, 0.5 centre, 1 right
    double y;
    bool random;
};

// Used for each effect and both sizes, which gives 20 configurations beside the 2 pictures. The
// empty suffix marks the random place, whose file has no place in its name.
const Place kStaticPlaces[] = {
    {"", 0, 0, true},           {"_top_left", 0, 0, false},        {"_top_center", 0.5, 0, false},
    {"_top_right", 1, 0, false}, {"_center_left", 0, 0.5, false},  {"_center_center", 0.5, 0.5, false},
    {"_center_right", 1, 0.5, false}, {"_bottom_left", 0, 1, false}, {"_bottom_center", 0.5, 1, false},
    {"_bottom_right", 1, 1, false},
};

// Shares out the free length between the margins. For size 240 on a width of 1920, part 0 gives
// 40, 0.5 gives 840 and 1 gives 1640, where the sticker ends 40 short of the edge.
int along(double part, int room, int size)
{
    return kMargin + int(part * (room - size - 2 * kMargin));
}

QJsonObject configOf(const QString& file, const Place& place, int size)
{
    // At most 1080 - 80 = 1000, so the free length in along() cannot become negative. Both 240 and
    // 720 pass unchanged.
    const int side = std::min(size, kRefHeight - 2 * kMargin);
    QJsonObject position{{"origin", "top-left"},
                         {"left", along(place.x, kRefWidth, side)},
                         {"top", along(place.y, kRefHeight, side)},
                         {"width", side},
                         {"height", side}};
    if (place.random) {
        // The same value along() gives for part 1: 1640 across and, below, 800 down for a 240
        // pixel sticker.
        position.insert("left-range", kRefWidth - side - kMargin);
        position.insert("top-range", kRefHeight - side - kMargin);
    }
    const QJsonObject entry{{"type", "animation"}, {"repeat", false},       {"file", file},
                            {"decrypt-key", ""},   {"ref-width", kRefWidth}, {"ref-height", kRefHeight},
                            {"position", position}};
    return QJsonObject{{"effect", QJsonArray{entry}}};
}

// Opening for writing empties an existing file, so a second run replaces the earlier output. A
// short write counts as a failure too.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Writes the picture of each size, then the ten configurations that name it, such as
// love_big_top_left.json for love_big.png. Only the configurations are enciphered. The first
// failure ends the work and leaves the files written so far.
bool writeEffect(const QDir& root, const Effect& effect, const KivAesCrypto& crypto)
{
    const QString name = QString::fromLatin1(effect.name);
    if (!root.mkpath(name))
        return false;
    const QDir folder(root.filePath(name));
    for (bool big : {false, true}) {
        const QString variant = big ? QStringLiteral("_big") : QString();
        const QString picture = name + variant + QStringLiteral(".png");
        if (!writeFile(folder.filePath(picture), apng(drawFrames(effect, big ? kBig : kSmall))))
            return false;
        for (const Place& place : kStaticPlaces) {
            const QByteArray json = QJsonDocument(configOf(picture, place, big ? kBig : kSmall)).toJson();
            const QString config = name + variant + QLatin1String(place.suffix) + QStringLiteral(".json");
            if (!writeFile(folder.filePath(config), crypto.encrypt(json)))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // No window system is needed for filling shapes in a QImage; drawing text would require a
    // QGuiApplication.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        // Exit code 2 means wrong arguments, 1 a folder or file that could not be written, and 0
        // that all effects are complete.
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(root.path()))
        return 1;
    // The key is taken from the parser class rather than repeated here, and one cipher object
    // serves all effects.
    const KivAesCrypto crypto(StickerEffectCfgParser::configKey());
    for (const Effect& effect : kEffects) {
        if (!writeEffect(root, effect, crypto))
            return 1;
    }
    return 0;
}
