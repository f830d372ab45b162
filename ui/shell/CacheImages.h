#pragma once
// The image cache: each picture of the windows loaded once, by graphic class and name, kept for
// the program's run and handed to every caller as the same object (or a copy); some pictures
// made by a registered treatment instead; a replacement text for some, so that lists copy
// their cells as text. Cleared on a change of language; the pictures with a colour-blind
// variant can be dropped to load again in the variant of the current option. Main thread only.
//
//     const QImage* coche = ImageDuCache(QStringLiteral("CocheVerte"));

#include "foundation/objects/ObjetInterfacable.h"
#include "host/ChangementDeLangue.h"
#include "ui/controls/ExportListe.h"
#include "ui/controls/VqGraphicType.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <memory>

class TGestionCacheImages : public IConvertisseurImageTexte {
public:
    TGestionCacheImages();
    ~TGestionCacheImages();
    TGestionCacheImages(const TGestionCacheImages&) = delete;
    TGestionCacheImages& operator=(const TGestionCacheImages&) = delete;

    // The cache's picture, valid until the cache is cleared.
    const QImage* Image(TClasseGraphique AClasse, const QString& ANom);
    // A copy of it, the caller's.
    std::unique_ptr<QImage> ImageCopie(TClasseGraphique AClasse, const QString& ANom);
    // The cache takes the treatment; the picture of that key is made by it from now on.
    void AjouterTraitement(const QString& ACle, std::unique_ptr<TTraitementImage> ATraitement);
    static QString Cle(const QString& ANom, TClasseGraphique AClasse);
    void OublierImagesDaltonien();
    void ViderCache();
    int NombreImages() const { return int(FImages.size()); }

    // The replacement text of a picture handed out by the cache (or of a value copy of it);
    // empty for any other picture or a picture without one.
    QString TexteRemplacement(const QImage& AImage) const;
    void AjouterTexteRemplacement(const QString& ATexte, const QString& ANom, TClasseGraphique AClasse);
    // What the list's export asks.
    bool TexteImage(const QImage& AGraphic, QString& ATexte) override;

private:
    QHash<QString, std::shared_ptr<QImage>> FImages;
    QHash<QString, std::shared_ptr<TTraitementImage>> FTraitements;
    QHash<QString, QString> FTextesRemplacement;
    QHash<qint64, QString> FClesParImage; // by the picture's data, only keys with a text
};

// Clears the cache on both sides of a change of language: its pictures come from the resource
// module being replaced. The window module registers it with the language-change service.
class TNotifiableGestionCacheImages : public TObjetInterfacable, public virtual INotifiableChangementDeLangue {
    TLX_CLASS(TNotifiableGestionCacheImages, TObjetInterfacable)
    TLX_INTERFACES(INotifiableChangementDeLangue)
public:
    explicit TNotifiableGestionCacheImages(TGestionCacheImages& ACache) : TObjetInterfacable(true), FCache(ACache) {}
    bool PreparerChangementDeLangue(platform::ModuleHandle) override;
    void AppliquerChangementDeLangue(platform::ModuleHandle) override;

private:
    TGestionCacheImages& FCache;
};

// The program's cache, made on first use.
TGestionCacheImages& GetGestionCacheImages();
const QImage* ImageDuCache(const QString& ANom, TClasseGraphique AClasse = TClasseGraphique::VqPngImage);
