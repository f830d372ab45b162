// The image cache: one object for two requests, copies apart, one entry per class, treatments,
// the replacement texts in a list's copy as text.

#include "ui/shell/CacheImages.h"

#include "ui/controls/CanevasListe.h"
#include "ui/controls/VqSkinListe.h"
#include "ui/tests/ListeEssai.h"

#include <gtest/gtest.h>

namespace cache_images_essai {

class TTraitementCompte : public TTraitementImage {
public:
    explicit TTraitementCompte(int& AAppels) : FAppels(AAppels) {}
    QImage Traitement() override {
        ++FAppels;
        QImage image(9, 9, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        return image;
    }

private:
    int& FAppels;
};

TEST(CacheImages, OneObjectPerClassAndName) {
    TGestionCacheImages cache;
    const QImage* a = cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
    EXPECT_EQ(cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge")), a);
    EXPECT_FALSE(a->isNull());
    EXPECT_NE(cache.Image(TClasseGraphique::Bitmap, QStringLiteral("VerrouRouge")), a);
    EXPECT_EQ(cache.NombreImages(), 2);
    std::unique_ptr<QImage> c1 = cache.ImageCopie(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
    std::unique_ptr<QImage> c2 = cache.ImageCopie(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
    EXPECT_NE(c1.get(), c2.get());
    EXPECT_EQ(*c1, *a);
    EXPECT_EQ(TGestionCacheImages::Cle(QStringLiteral("CocheVerte"), TClasseGraphique::VqPngImage),
              QStringLiteral("TVqPngImage-#CocheVerte"));

    // A treatment makes its picture once, again after the cache is cleared.
    int appels = 0;
    cache.AjouterTraitement(TGestionCacheImages::Cle(QStringLiteral("CoursExportVACours"), TClasseGraphique::VqPngImage),
                            std::make_unique<TTraitementCompte>(appels));
    const QImage* t = cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("CoursExportVACours"));
    cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("CoursExportVACours"));
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(t->size(), QSize(9, 9));
    cache.ViderCache();
    EXPECT_EQ(cache.NombreImages(), 0);
    cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("CoursExportVACours"));
    EXPECT_EQ(appels, 2);

    // The pictures with a colour-blind variant go, the others stay.
    cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
    DeclarerVarianteDaltonien(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"));
    cache.OublierImagesDaltonien();
    EXPECT_EQ(cache.NombreImages(), 1);
}

TEST(CacheImages, TheListsMarksAreThePrograms) {
    TGestionCacheImages cache;
    for (const char* nom : {"CocheVerte", "CocheGrise", "CocheVerteAvecCadre", "CocheVideAvecCadre", "CocheCroixRouge",
                            "CocheCroixGrise"}) {
        const QImage* image = cache.Image(TClasseGraphique::VqPngImage, QString::fromLatin1(nom));
        EXPECT_EQ(image->size(), QSize(13, 13)) << nom << ": not the placeholder of a missing picture";
        EXPECT_TRUE(image->hasAlphaChannel()) << nom;
    }
    EXPECT_EQ(cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("RetaillageFenetre"))->size(), QSize(12, 12));
}

TEST(CacheImages, ReplacementTextsInAListCopy) {
    TGestionCacheImages cache;
    const QImage grise = *cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("CocheGrise"));
    EXPECT_EQ(cache.TexteRemplacement(grise), QStringLiteral("(X)"));
    EXPECT_EQ(cache.TexteRemplacement(*cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("VerrouRouge"))), QString());
    EXPECT_EQ(cache.TexteRemplacement(*cache.ImageCopie(TClasseGraphique::VqPngImage, QStringLiteral("CocheGrise"))),
              QString());
    QImage autre(4, 4, QImage::Format_ARGB32);
    EXPECT_EQ(cache.TexteRemplacement(autre), QString());

    // A list whose second column draws the grey check mark on even lines.
    TListeEssai l({QStringLiteral("Nom")}, 3);
    l.Liste->AjouterColonneObj(
        QStringLiteral("Coche"), 30, [](TTlxStringList*, int, int, QRect&, TListTlxDrawState) {}, {},
        [&cache](TTlxStringList* L, int, int ARow, QRect& R, TListTlxDrawState) {
            if ((ARow - L->FixedRows()) % 2 == 0)
                L->GetCanvasDessin()->Draw(R.x(), R.y(), *cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("CocheGrise")));
        },
        {});
    QStringList lignes;
    int colonnes = 0;
    ExporterListeEnTexte(*l.Liste, u'\t', l.Liste.get(), lignes, nullptr, colonnes, {}, &cache);
    ASSERT_GE(lignes.size(), 4);
    EXPECT_EQ(lignes[1], QStringLiteral("Nom1\t(X)"));
    EXPECT_EQ(lignes[2], QStringLiteral("Nom2\t"));
    EXPECT_EQ(lignes[3], QStringLiteral("Nom3\t(X)"));
}


// A change of language drops the pictures of the module being replaced, before and after.
TEST(CacheImages, AChangeOfLanguageLoadsThePicturesAgain) {
    TGestionCacheImages cache;
    int appels = 0;
    cache.AjouterTraitement(TGestionCacheImages::Cle(QStringLiteral("CoursExportVAService"), TClasseGraphique::VqPngImage),
                            std::make_unique<TTraitementCompte>(appels));
    cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("CocheGrise"));
    cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("CoursExportVAService"));
    ComPtr<INotifiableChangementDeLangue> langue(new TNotifiableGestionCacheImages(cache));
    EXPECT_TRUE(langue->PreparerChangementDeLangue(0));
    EXPECT_EQ(cache.NombreImages(), 0);
    cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("CoursExportVAService"));
    langue->AppliquerChangementDeLangue(0);
    EXPECT_EQ(cache.NombreImages(), 0);
    const QImage grise = *cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("CocheGrise"));
    EXPECT_EQ(cache.TexteRemplacement(grise), QStringLiteral("(X)"));
    cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("CoursExportVAService"));
    EXPECT_EQ(appels, 3);
}


// A skinned list copied as text asks the library's provider: the cache once set, at start-up.
TEST(CacheImages, ASkinnedListsCopyWritesTheCachesTexts) {
    TGestionCacheImages cache;
    TVqSkinListe liste;
    liste.AjouterColonne(QStringLiteral("Coche"), 30, {}, {},
                         [&cache](TTlxStringList* L, int32_t, int32_t, QRect& R, TListTlxDrawState) {
                             L->GetCanvasDessin()->Draw(R.x(), R.y(),
                                                        *cache.Image(TClasseGraphique::VqPngImage, QStringLiteral("CocheGrise")));
                         },
                         {});
    liste.DefinirNombreLignes(1, 2, -1);
    EXPECT_FALSE(liste.TexteListe(false).contains(QStringLiteral("(X)")));
    FournisseurTexteRemplacementGlobal() = &cache;
    EXPECT_TRUE(liste.TexteListe(false).contains(QStringLiteral("(X)")));
    FournisseurTexteRemplacementGlobal() = nullptr;
}

} // namespace cache_images_essai
