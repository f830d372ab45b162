#include "ui/shell/GestionSkinServeurGraphique.h"

#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqbsSkinData.h"

TLX_CLASS_IMPL(TGestionSkinBrivel)
TLX_CLASS_IMPL(TGestionSkinServeurGraphiqueTlx)

void TGestionSkinBrivel::InitialiserSkins() {
    for (int32_t numero : {0, 1}) {
        std::unique_ptr<TVqbsSkinData> skin = CreerSkinData();
        AjouterImagesSkin(skin.get(), numero);
        RemplacerSkinData(numero, std::move(skin));
    }
}

QStringList TGestionSkinServeurGraphiqueTlx::NomsImagesSkin(int32_t ANumeroSkin) {
    switch (ANumeroSkin) {
    case 0:
        return {QStringLiteral("+AjoutItem"), QStringLiteral("+AjoutItemSelection"), QStringLiteral("+RetraitItem"),
                QStringLiteral("BtnVide"), QStringLiteral("Btn3Points"), QStringLiteral("ModifEnMultiSelection"),
                QStringLiteral("FlecheVersLeHautPourListe"), QStringLiteral("FlecheVersLeBasPourListe"),
                QStringLiteral("crayon"), QStringLiteral("DeployerDetailLigne"), QStringLiteral("TriCurseur"),
                QStringLiteral("SystemeListe"), QStringLiteral("SystemeParametres")};
    case 1:
        return {QStringLiteral("+AjoutItem"), QStringLiteral("+AjoutItemSelection"), QStringLiteral("+RetraitItem"),
                QStringLiteral("BtnVide"), QStringLiteral("Btn3Points"), QStringLiteral("ModifEnMultiSelection"),
                QStringLiteral("TriCurseur"), QStringLiteral("FlecheVersLeHautPourListe"),
                QStringLiteral("FlecheVersLeBasPourListe"), QStringLiteral("AgrandissementFicheCours"),
                QStringLiteral("crayon"), QStringLiteral("DeployerDetailLigne"), QStringLiteral("Impportrait1TLX"),
                QStringLiteral("Impportrait2TLXHorizontal"), QStringLiteral("Impportrait2TLXVertical"),
                QStringLiteral("Impportrait3TLXHorizontal"), QStringLiteral("Impportrait3TLXVertical"),
                QStringLiteral("Impportrait4TLX"), QStringLiteral("Impportrait6TLXHorizontal"),
                QStringLiteral("Impportrait6TLXVertical"), QStringLiteral("ImpPaysage1TLX"),
                QStringLiteral("ImpPaysage2TLXHorizontal"), QStringLiteral("ImpPaysage2TLXVertical"),
                QStringLiteral("ImpPaysage3TLXHorizontal"), QStringLiteral("ImpPaysage3TLXVertical"),
                QStringLiteral("ImpPaysage4TLX"), QStringLiteral("ImpPaysage6TLXHorizontal"),
                QStringLiteral("ImpPaysage6TLXVertical"), QStringLiteral("DeployerPourListe"),
                QStringLiteral("choixFamille")};
    default:
        return {};
    }
}

void TGestionSkinServeurGraphiqueTlx::AjouterImagesSkin(TVqbsSkinData* ASkinData, int32_t ANumeroSkin) {
    if (!ASkinData) return;
    // Drawn in the reference colour set: they follow the skin's set as the other pictures do.
    for (const QString& nom : NomsImagesSkin(ANumeroSkin))
        ASkinData->EnregistrerImage(CreerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, nom), nom, true, nullptr);
}
