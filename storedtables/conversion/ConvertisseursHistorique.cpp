#include "storedtables/conversion/ConvertisseursHistorique.h"

TLX_CLASS_IMPL(TConvertisseurRessourceHistorique)
TLX_CLASS_IMPL(TConvertisseurClasseHistorique)
TLX_CLASS_IMPL(TConvertisseurEleveHistorique)

void TConvertisseurRessourceHistorique::AjouterTranslationAvecIndicateur(uint32_t AAncien, uint32_t ANouveau,
                                                                         bool AIndicateur) {
    AjouterTranslation(AAncien, ANouveau); // raises for an old ident already there
    FIndicateurs[AAncien] = AIndicateur;
}

void TConvertisseurRessourceHistorique::DefinirTranslationAvecIndicateur(uint32_t AAncien, uint32_t ANouveau,
                                                                         bool AIndicateur) {
    try {
        AjouterTranslation(AAncien, ANouveau);
    } catch (const EListError&) {
        // The base translator keeps its first value: the replacement is looked up first.
        FRemplacees[AAncien] = ANouveau;
    }
    FIndicateurs[AAncien] = AIndicateur;
}

uint32_t TConvertisseurRessourceHistorique::Translater(uint32_t AAncien) {
    if (AAncien == 0) return 0;
    const auto it = FRemplacees.find(AAncien);
    return it == FRemplacees.end() ? TTranslateurCardinal::Translater(AAncien) : it->second;
}

TConvertisseurRessourceHistorique::TypeTranslation
TConvertisseurRessourceHistorique::TranslaterAvecIndicateur(uint32_t AAncien) {
    const auto it = FIndicateurs.find(AAncien);
    if (it == FIndicateurs.end()) return {};
    return {Translater(AAncien), it->second};
}

void TConvertisseurClasseHistorique::AjouterNiveau(uint32_t AAncienneClasse, uint32_t ANiveau) {
    FNiveaux[AAncienneClasse] = ANiveau;
}

uint32_t TConvertisseurClasseHistorique::Niveau(uint32_t AAncienneClasse) const {
    const auto it = FNiveaux.find(AAncienneClasse);
    return it == FNiveaux.end() ? 0 : it->second;
}

void TConvertisseurEleveHistorique::AjouterInfos(uint32_t AAncienEleve, const TypeInfosEleveHistorique& AInfos) {
    FInfos[AAncienEleve] = AInfos;
}

bool TConvertisseurEleveHistorique::Infos(uint32_t AAncienEleve, TypeInfosEleveHistorique& AInfos) const {
    const auto it = FInfos.find(AAncienEleve);
    if (it == FInfos.end()) return false;
    AInfos = it->second;
    return true;
}

#include "storedtables/conversion/ConvertisseursFamille.h"

TLX_CLASS_IMPL(TConvertisseurRespAccepteEMailProf)
