// The picture coding module: Qt's image classes behind the C table of CodecImages.h. Built as a
// module of its own, loaded by Images.cpp on first use; it links Qt Gui and nothing of the
// project's libraries.

#include "data/settings/module/CodecImages.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace {

QImage DecoderImage(const unsigned char* AOctets, size_t ACount, const char* AFormat) {
    QImage image;
    if (ACount > 0 && ACount <= size_t(INT32_MAX)) image.loadFromData(AOctets, int(ACount), AFormat);
    return image;
}

int EncoderImage(const QImage& AImage, const char* AFormat, int32_t AQualite, TlxSortieImage ASortie,
                 void* AContexte) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!AImage.save(&tampon, AFormat, AQualite)) return 0;
    ASortie(AContexte, reinterpret_cast<const unsigned char*>(octets.constData()), size_t(octets.size()));
    return 1;
}

int DimensionsImage(const unsigned char* AOctets, size_t ACount, const char* AFormat, int32_t* ALargeur,
                    int32_t* AHauteur) {
    const QImage image = DecoderImage(AOctets, ACount, AFormat);
    *ALargeur = image.width();
    *AHauteur = image.height();
    return image.isNull() ? 0 : 1;
}

int ConvertirImage(const unsigned char* AOctets, size_t ACount, const char* AFormat, const char* AFormatSortie,
                   int32_t AQualite, TlxSortieImage ASortie, void* AContexte) {
    return EncoderImage(DecoderImage(AOctets, ACount, AFormat), AFormatSortie, AQualite, ASortie, AContexte);
}

int RemplirImage(int32_t ALargeur, int32_t AHauteur, uint32_t ACouleurRGB, const char* AFormat, TlxSortieImage ASortie,
                 void* AContexte) {
    QImage image(ALargeur, AHauteur, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(ACouleurRGB));
    return EncoderImage(image, AFormat, -1, ASortie, AContexte);
}

constexpr TlxCodecImages CodecImagesQt{TlxVersionCodecImages, DimensionsImage, ConvertirImage, RemplirImage};

} // namespace

extern "C" __attribute__((visibility("default"))) const TlxCodecImages* tlx_codec_images() {
    return &CodecImagesQt;
}
