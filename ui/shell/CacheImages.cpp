#include "ui/shell/CacheImages.h"

TGestionCacheImages::TGestionCacheImages() {
    for (const auto& [nom, texte] : {std::pair{"CocheVerte", "X"}, std::pair{"CocheGrise", "(X)"},
                                     std::pair{"CocheCroixRouge", "X"}, std::pair{"CocheCroixGrise", "(X)"}})
        AjouterTexteRemplacement(QString::fromLatin1(texte), QString::fromLatin1(nom), TClasseGraphique::VqPngImage);
}

TGestionCacheImages::~TGestionCacheImages() = default;

QString TGestionCacheImages::Cle(const QString& ANom, TClasseGraphique AClasse) {
    return QStringLiteral("%1-#%2").arg(NomClasseGraphique(AClasse), ANom);
}

const QImage* TGestionCacheImages::Image(TClasseGraphique AClasse, const QString& ANom) {
    const QString cle = Cle(ANom, AClasse);
    auto it = FImages.find(cle);
    if (it == FImages.end()) {
        std::shared_ptr<TTraitementImage> traitement = FTraitements.value(cle);
        auto image = std::make_shared<QImage>(traitement ? traitement->Traitement()
                                                         : CreerGraphiqueDepuisRessource(AClasse, ANom));
        it = FImages.insert(cle, image);
        if (FTextesRemplacement.contains(cle)) FClesParImage.insert(image->cacheKey(), cle);
    }
    return it.value().get();
}

std::unique_ptr<QImage> TGestionCacheImages::ImageCopie(TClasseGraphique AClasse, const QString& ANom) {
    // A deep copy: its own data, no longer the cache's picture.
    return std::make_unique<QImage>(Image(AClasse, ANom)->copy());
}

void TGestionCacheImages::AjouterTraitement(const QString& ACle, std::unique_ptr<TTraitementImage> ATraitement) {
    if (ATraitement) FTraitements.insert(ACle, std::shared_ptr<TTraitementImage>(std::move(ATraitement)));
}

void TGestionCacheImages::ViderCache() {
    FClesParImage.clear();
    FImages.clear();
}

void TGestionCacheImages::OublierImagesDaltonien() {
    for (auto it = FImages.begin(); it != FImages.end();) {
        const QString& cle = it.key();
        const qsizetype separateur = cle.indexOf(QStringLiteral("-#"));
        bool variante = false;
        for (TClasseGraphique c : {TClasseGraphique::Bitmap, TClasseGraphique::Icon, TClasseGraphique::VqPngImage,
                                   TClasseGraphique::JPEGImage, TClasseGraphique::Autre})
            if (cle.left(separateur) == NomClasseGraphique(c) && ExisteVarianteDaltonien(c, cle.mid(separateur + 2)))
                variante = true;
        if (!variante) {
            ++it;
            continue;
        }
        FClesParImage.remove(it.value()->cacheKey());
        it = FImages.erase(it);
    }
}

QString TGestionCacheImages::TexteRemplacement(const QImage& AImage) const {
    if (AImage.isNull()) return {};
    const auto cle = FClesParImage.find(AImage.cacheKey());
    return cle == FClesParImage.end() ? QString() : FTextesRemplacement.value(cle.value());
}

void TGestionCacheImages::AjouterTexteRemplacement(const QString& ATexte, const QString& ANom, TClasseGraphique AClasse) {
    const QString cle = Cle(ANom, AClasse);
    FTextesRemplacement.insert(cle, ATexte);
    if (const auto it = FImages.find(cle); it != FImages.end()) FClesParImage.insert(it.value()->cacheKey(), cle);
}

bool TGestionCacheImages::TexteImage(const QImage& AGraphic, QString& ATexte) {
    ATexte = TexteRemplacement(AGraphic);
    return !ATexte.isEmpty();
}

TLX_CLASS_IMPL(TNotifiableGestionCacheImages)

bool TNotifiableGestionCacheImages::PreparerChangementDeLangue(platform::ModuleHandle) {
    FCache.ViderCache();
    return true;
}

void TNotifiableGestionCacheImages::AppliquerChangementDeLangue(platform::ModuleHandle) {
    FCache.ViderCache();
}

TGestionCacheImages& GetGestionCacheImages() {
    static TGestionCacheImages cache;
    return cache;
}

const QImage* ImageDuCache(const QString& ANom, TClasseGraphique AClasse) {
    return GetGestionCacheImages().Image(AClasse, ANom);
}
