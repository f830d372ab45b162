#include "data/settings/Images.h"

#include "data/settings/ConversionImages.h"

#include "foundation/rtl/Streams.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <algorithm>
#include <string_view>

TLX_CLASS_IMPL(EInvalidGraphic)
TLX_CLASS_IMPL(TGraphique)
TLX_CLASS_IMPL(TBitmap)
TLX_CLASS_IMPL(TJPEGImage)

namespace {
QImage Decoder(const TBytes& AOctets, const char* AFormat) {
    QImage image;
    if (!AOctets.empty())
        image.loadFromData(reinterpret_cast<const uchar*>(AOctets.data()), int(AOctets.size()), AFormat);
    return image;
}

TBytes Encoder(const QImage& AImage, const char* AFormat) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!AImage.save(&tampon, AFormat)) throw EInvalidGraphic(u"Image invalide");
    return TBytes(octets.begin(), octets.end());
}
} // namespace

int32_t TGraphique::Width() const {
    return Decoder(FOctets, FormatFichier()).width();
}

int32_t TGraphique::Height() const {
    return Decoder(FOctets, FormatFichier()).height();
}

void TGraphique::Assign(const TGraphique& ASource) {
    if (&ASource == this) return;
    if (ASource.Empty() || std::string_view(ASource.FormatFichier()) == FormatFichier()) {
        FOctets = ASource.FOctets;
        return;
    }
    FOctets = Encoder(Decoder(ASource.FOctets, ASource.FormatFichier()), FormatFichier());
}

void TGraphique::LoadFromStream(TStream& AFlux) {
    const int64_t taille = AFlux.Size() - AFlux.Position();
    TBytes octets(size_t(std::max<int64_t>(taille, 0)));
    if (!octets.empty()) AFlux.ReadBuffer(octets.data(), int32_t(octets.size()));
    if (Decoder(octets, FormatFichier()).isNull()) throw EInvalidGraphic(u"Image invalide");
    FOctets = std::move(octets);
}

void TGraphique::SaveToStream(TStream& AFlux) const {
    if (!FOctets.empty()) AFlux.WriteBuffer(FOctets.data(), int32_t(FOctets.size()));
}

void TGraphique::Remplir(int32_t ALargeur, int32_t AHauteur, uint32_t ACouleurRGB) {
    QImage image(ALargeur, AHauteur, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(ACouleurRGB));
    FOctets = Encoder(image, FormatFichier());
}

TJPEGImage ImageEnJPEG(const TBytes& AOctets, const char* AFormat, int32_t AQualite) {
    const QImage image = Decoder(AOctets, AFormat);
    if (image.isNull()) throw EInvalidGraphic(u"Image invalide");
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!image.save(&tampon, "JPG", std::clamp(AQualite, 0, 100))) throw EInvalidGraphic(u"Image invalide");
    TMemoryStream flux;
    flux.WriteBuffer(octets.constData(), int32_t(octets.size()));
    flux.SetPosition(0);
    TJPEGImage jpeg;
    jpeg.LoadFromStream(flux);
    return jpeg;
}
