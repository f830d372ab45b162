#include "tables/timetable/TableBrv_Alternance.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiAlternance_Base)
TLX_CLASS_IMPL(TXiAlternance)

namespace {
TLX_RESOURCESTRING(TableBrv_Alternance, RS_CodeAlternanceH, u"H")
TLX_RESOURCESTRING(TableBrv_Alternance, RS_CodeAlternanceQ, u"Q")
TLX_RESOURCESTRING(TableBrv_Alternance, RS_CodeAlternanceQ1, u"Q1")
TLX_RESOURCESTRING(TableBrv_Alternance, RS_CodeAlternanceQ2, u"Q2")
} // namespace

TXiAlternance_Base::TXiAlternance_Base() {
    IndexCode = DeclarerIndex(true, {u"Code"});
    IndexNumerateurCode = DeclarerIndex(false, {u"Numerateur", u"Code"});
    IndexDomaineCode = DeclarerIndex(false, {u"DomaineAlternance", u"Code"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

TypeModeIndexation TXiAlternance::FiltreIndex(const TypeAlternance& ARecord) {
    if (ARecord.OrigineCreation == OCA_Expl_Hebdo) return modeNonUnique;
    return ModeIndexOrigineCreation(ARecord.OrigineCreation);
}

void TXiAlternance::RemplirArticleDefaut(TypeAlternance& ARecord) {
    TXiAlternance_Base::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = OCA_Utilisateur;
    ARecord.ChoixFrequence = TypeChoixFrequencePlace{H};
}

bool TXiAlternance::EstModifiable(uint32_t ANumero) {
    return !EstAlternancePredefinie(ANumero);
}

bool TXiAlternance::EstSupprimable(uint32_t ANumero) {
    return !EstAlternancePredefinie(ANumero);
}

void TXiAlternance::Vider() {
    TXiAlternance_Base::Vider();
    FNumerosAlternancesPredefinies.fill(0);
}

uint32_t TXiAlternance::ChercherAlternanceParCode(const String& ACode) {
    TypeAlternance cle{};
    cle.Code = ACode;
    return IndexCode->ChercherPremier(cle, 1);
}

bool TXiAlternance::TryChercherAlternanceParCode(const String& ACode, uint32_t& ANumero) {
    ANumero = ChercherAlternanceParCode(ACode);
    return ANumero != 0;
}

uint32_t TXiAlternance::NumeroAlternanceDeLOrigine(TypeOrigineCreationAlternance AOrigine) {
    return ChercherParOrigine(IndexOrigine, AOrigine);
}

bool TXiAlternance::TryNumeroAlternanceDeLOrigine(TypeOrigineCreationAlternance AOrigine, uint32_t& ANumero) {
    ANumero = NumeroAlternanceDeLOrigine(AOrigine);
    return ANumero != 0;
}

bool TXiAlternance::EstAlternancePredefinie(uint32_t ANumero) const {
    if (!Existe(ANumero)) return false;
    for (uint32_t numero : FNumerosAlternancesPredefinies)
        if (numero == ANumero) return true;
    return false;
}

void TXiAlternance::CreerAlternancesInitiales(uint32_t ANombreSemaines) {
    const uint32_t quinzaine = (ANombreSemaines + 1) / 2;
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    struct TInitialeAlternance {
        TypeOrigineCreationAlternance Origine;
        String Code;
        uint32_t Numerateur;
        TypeChoixFrequencePlace Frequences;
        TypeDomaine Domaine;
    };
    const TInitialeAlternance initiales[] = {
        {OCA_Vide, String(), 0, {H}, TypeDomaine()},
        {OCA_Pre_H, RS_CodeAlternanceH, ANombreSemaines, {H}, annee},
        {OCA_Pre_Q, RS_CodeAlternanceQ, quinzaine, {QZ1, QZ2}, annee},
        {OCA_Pre_Q1, RS_CodeAlternanceQ1, quinzaine, {QZ1}, annee},
        {OCA_Pre_Q2, RS_CodeAlternanceQ2, quinzaine, {QZ2}, annee},
    };
    for (const TInitialeAlternance& initiale : initiales) {
        uint32_t numero = NumeroAlternanceDeLOrigine(initiale.Origine);
        if (numero == 0) {
            TypeAlternance alternance;
            RemplirArticleDefaut(alternance);
            alternance.OrigineCreation = initiale.Origine;
            alternance.Code = initiale.Code;
            alternance.Numerateur = initiale.Numerateur;
            alternance.ChoixFrequence = initiale.Frequences;
            alternance.DomaineAlternance = initiale.Domaine;
            numero = CreerArticle(alternance);
        }
        SetNumeroAlternancePredefinie(initiale.Origine, numero);
    }
}
